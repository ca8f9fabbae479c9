#pragma once

#include <mutex>

// A recursive lock (the owning thread may enter again), used by the background file loader.
class CriticalSection
{
public:
    CriticalSection() { Initialize(); }
    ~CriticalSection() { Delete(); }

    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Initialize() {}
    void Delete() {}
    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};
