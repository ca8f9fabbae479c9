/*
 * Moves file reading off the calling thread by way of two queues, each under its own lock. Request
 * appends a name and signals the semaphore, Execute wakes on a signal and has ProcessRequest serve
 * the oldest name, and Fetch hands back the oldest finished item. Failed reads come back too, with
 * null data.
 */
#include "resource/FileLoaderThread.h"

#include "base/LogFile.h"
#include "pack/LumoPackManager.h"

#include <cstring>
#include <system_error>

CFileLoaderThread::~CFileLoaderThread()
{
    Shutdown();
}

bool CFileLoaderThread::Create(void* argument)
{
    if (m_thread.joinable())
        return false;
    m_argument = argument;
    m_shutdown = false;
    try
    {
        m_thread = std::thread(&CFileLoaderThread::Execute, this);
    }
    catch (const std::system_error& error)
    {
        TraceError("CFileLoaderThread::Create: %s", error.what());
        return false;
    }
    return true;
}

void CFileLoaderThread::Request(const std::string& fileName)
{
    auto item = std::make_unique<TData>();
    item->fileName = fileName;
    {
        const std::lock_guard guard(m_requestLock);
        m_requests.push_back(std::move(item));
    }
    // The semaphore has a maximum; beyond it the request waits for a later signal.
    if (m_pendingSignals.fetch_add(1) >= kMaxPendingSignals)
    {
        // Takes back the count just added, because no signal goes out for it; the item itself
        // stays queued.
        m_pendingSignals.fetch_sub(1);
        TraceError("CFileLoaderThread::Request: ReleaseSemaphore error");
        return;
    }
    m_semaphore.release();
}

bool CFileLoaderThread::Fetch(std::unique_ptr<TData>& out)
{
    const std::lock_guard guard(m_completionLock);
    if (m_completions.empty())
        return false;
    out = std::move(m_completions.front());
    m_completions.pop_front();
    return true;
}

void CFileLoaderThread::Shutdown()
{
    if (!m_thread.joinable())
        return;
    m_shutdown = true;
    // An idle worker sleeps in acquire, so this extra signal wakes it to see m_shutdown; without
    // it the join would not return.
    m_semaphore.release();
    m_thread.join();
}

void CFileLoaderThread::Execute()
{
    while (true)
    {
        m_semaphore.acquire();
        // Tested before any work, so names still queued at shutdown are left unread.
        if (m_shutdown)
            break;
        m_pendingSignals.fetch_sub(1);
        ProcessRequest();
    }
}

void CFileLoaderThread::ProcessRequest()
{
    std::unique_ptr<TData> item;
    {
        const std::lock_guard guard(m_requestLock);
        if (m_requests.empty())
            return;
        item = std::move(m_requests.front());
        m_requests.pop_front();
    }
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    const void* data = nullptr;
    if (manager && manager->Get(item->file, item->fileName.c_str(), &data))
    {
        item->size = item->file.Size();
        // An empty file still gets one byte, which keeps null data as the mark of a failed read.
        item->data = std::make_unique<uint8_t[]>(item->size ? item->size : 1);
        if (item->size)
            std::memcpy(item->data.get(), data, item->size);
    }
    // Given up only after the copy, since data was obtained through this file.
    item->file.Destroy();
    const std::lock_guard guard(m_completionLock);
    m_completions.push_back(std::move(item));
}
