#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Recycles raw storage the size of one T, so that small objects created and destroyed all the
// time never reach the general heap after warm-up. Alloc hands out the block freed last (or a
// new one); the pool never runs a constructor or destructor. Every block ever obtained is
// released when the pool is destroyed. Main thread only; no lock.
template <typename T>
class CDynamicPoolEx
{
public:
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "blocks come from the plain global allocation function");

    CDynamicPoolEx() = default;
    virtual ~CDynamicPoolEx()
    {
        for (void* block : m_all)
            ::operator delete(block);
    }

    CDynamicPoolEx(const CDynamicPoolEx&) = delete;
    CDynamicPoolEx& operator=(const CDynamicPoolEx&) = delete;

    void* Alloc()
    {
        if (!m_free.empty())
        {
            void* block = m_free.back();
            m_free.pop_back();
            return block;
        }
        void* block = ::operator new(sizeof(T));
        m_all.push_back(block);
        ++m_createdCount;
        return block;
    }

    void Free(void* block) { m_free.push_back(block); }

    uint32_t GetCreatedCount() const { return m_createdCount; }
    uint32_t GetFreeCount() const { return static_cast<uint32_t>(m_free.size()); }

private:
    std::vector<void*> m_all;
    std::vector<void*> m_free;
    uint32_t m_createdCount = 0;
};

// Base of a class whose objects take their storage from one static CDynamicPoolEx of that
// class. A derived class larger than T (which the pool's blocks could not hold) is given
// storage from the general heap instead, and its sized delete sends it back there.
template <typename T>
class CPooledObject
{
public:
    static void* operator new(std::size_t size)
    {
        if (size != sizeof(T))
            return ::operator new(size);
        return Pool().Alloc();
    }

    static void operator delete(void* object, std::size_t size)
    {
        if (!object)
            return;
        if (size != sizeof(T))
        {
            ::operator delete(object);
            return;
        }
        Pool().Free(object);
    }

    // Matches the placement form of new; the storage belongs to whoever placed the object.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    static CDynamicPoolEx<T>& Pool()
    {
        static CDynamicPoolEx<T> pool;
        return pool;
    }
};
