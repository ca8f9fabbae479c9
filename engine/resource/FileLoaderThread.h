#pragma once

#include "pack/MappedFile.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>

// Reads files on a worker thread so the main thread can ask for them ahead of use. The main
// thread queues names with Request and collects finished items with Fetch; the worker reads
// each through the pack manager into a private copy and never touches any other engine object.
//
// The semaphore exists from construction, so requests made before the worker starts are served
// once it runs. Shutdown (also run by the destructor) stops and joins the worker.
class CFileLoaderThread
{
public:
    static constexpr std::ptrdiff_t kMaxPendingSignals = 65535;

    struct TData
    {
        std::string fileName;
        CMappedFile file;
        std::unique_ptr<uint8_t[]> data; // null when the read failed
        uint32_t size = 0;
    };

    CFileLoaderThread() = default;
    ~CFileLoaderThread();

    CFileLoaderThread(const CFileLoaderThread&) = delete;
    CFileLoaderThread& operator=(const CFileLoaderThread&) = delete;

    // Starts the worker; false when it is already running or cannot be started.
    bool Create(void* argument = nullptr);
    void Request(const std::string& fileName);
    // The oldest finished item; false (out untouched) when none is ready.
    bool Fetch(std::unique_ptr<TData>& out);
    void Shutdown();
    bool IsRunning() const { return m_thread.joinable(); }

private:
    void Execute();
    void ProcessRequest();

    std::thread m_thread;
    void* m_argument = nullptr;
    std::deque<std::unique_ptr<TData>> m_requests;
    std::mutex m_requestLock;
    std::deque<std::unique_ptr<TData>> m_completions;
    std::mutex m_completionLock;
    std::counting_semaphore<kMaxPendingSignals> m_semaphore{0};
    std::atomic<std::ptrdiff_t> m_pendingSignals = 0;
    std::atomic<bool> m_shutdown = false;
};
