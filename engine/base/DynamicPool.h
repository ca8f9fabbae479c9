#pragma once

#include "platform/memory/Prefetch.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Recycles whole objects of a class that is created and destroyed often. Alloc hands out the
// object freed last (or a new default-constructed one); Free takes an object back without
// resetting it, so the pooled class resets itself before Free or right after Alloc. The pool
// owns every object it created; only Destroy deletes them. Main thread only; no lock.
template <typename T>
class CDynamicPool
{
public:
    CDynamicPool() = default;
    // Releases the two lists only: objects still owned are deleted by Destroy, not here.
    virtual ~CDynamicPool() = default;

    CDynamicPool(const CDynamicPool&) = delete;
    CDynamicPool& operator=(const CDynamicPool&) = delete;

    void Create(uint32_t capacity)
    {
        m_initCapacity = capacity;
        m_all.reserve(capacity);
        m_free.reserve(capacity);
    }

    T* Alloc()
    {
        if (!m_free.empty())
        {
            T* object = m_free.back();
            m_free.pop_back();
            if (m_free.size() >= kPrefetchAhead)
                platform::PrefetchForWrite(m_free[m_free.size() - kPrefetchAhead], sizeof(T));
            return object;
        }
        T* object = new T;
        m_all.push_back(object);
        ++m_createdCount;
        return object;
    }

    void Free(T* object) { m_free.push_back(object); }

    // The object Alloc hands out ahead allocations from now (1: the next one), or null when fewer
    // are free. Its record was asked into the cache at an earlier Alloc, so a class can ask for
    // the blocks it owns from it.
    const T* Peek(std::size_t ahead) const
    {
        return ahead == 0 || ahead > m_free.size() ? nullptr : m_free[m_free.size() - ahead];
    }

    void Destroy()
    {
        for (T* object : m_all)
            delete object;
        m_all.clear();
        m_free.clear();
    }

    uint32_t GetCapacity() const { return static_cast<uint32_t>(m_all.size()); }
    uint32_t GetCreatedCount() const { return m_createdCount; }
    uint32_t GetFreeCount() const { return static_cast<uint32_t>(m_free.size()); }

private:
    // A freed object is usually out of the cache by the time a crowd takes it again: the one
    // handed out that many allocations from now is asked in while the ones before it are set up.
    static constexpr std::size_t kPrefetchAhead = 4;
    std::vector<T*> m_all;
    std::vector<T*> m_free;
    uint32_t m_initCapacity = 0;
    uint32_t m_createdCount = 0;
};
