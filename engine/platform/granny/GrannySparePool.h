#pragma once

// The runtime's objects that come and go with every character (model instances, poses, mesh
// bindings, animation controls): those given back are kept and handed out again, with the
// capacity of their lists, so a crowd made and cleared again and again costs no heap allocation
// once it has been made once, and the heap does not fragment under thousands of small pieces.
// T owns one object and is empty when moved from (a unique_ptr, a map's node handle); the
// caller makes a new one when Take gives an empty T, and resets what it takes. One pool per
// kind; main thread only, as the runtime is. The spares are deleted at exit, and an object given
// back after that (by a static that outlives the pool) is simply deleted.
#include "platform/memory/Prefetch.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace granny_internal
{
template <typename T>
class CGrannySparePool
{
public:
    CGrannySparePool() = default;
    ~CGrannySparePool() { s_closed = true; }

    CGrannySparePool(const CGrannySparePool&) = delete;
    CGrannySparePool& operator=(const CGrannySparePool&) = delete;

    T Take()
    {
        if (s_closed || m_spares.empty())
            return T{};
        T object = std::move(m_spares.back());
        m_spares.pop_back();
        if (m_spares.size() >= kPrefetchAhead)
            platform::PrefetchOwned(m_spares[m_spares.size() - kPrefetchAhead]);
        return object;
    }

    // The spare Take hands out ahead takes from now (1: the next one), or null when there are
    // not that many. For asking an owned block of it into the cache while its record comes.
    const T* Peek(size_t ahead) const
    {
        if (s_closed || ahead == 0 || m_spares.size() < ahead)
            return nullptr;
        return &m_spares[m_spares.size() - ahead];
    }

    void Give(T object)
    {
        if (object && !s_closed)
            m_spares.push_back(std::move(object));
    }

    size_t SpareCount() const { return s_closed ? 0 : m_spares.size(); }

private:
    // The spare handed out that many takes from now is asked into the cache: its lines come
    // while the characters before it are made.
    static constexpr std::size_t kPrefetchAhead = 4;
    // Outlives the pool (it has no destructor of its own), so a late Give finds it set.
    static inline bool s_closed = false;
    std::vector<T> m_spares;
};
} // namespace granny_internal
