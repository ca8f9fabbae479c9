#pragma once

// Asks the processor for an object's cache lines ahead of its use. Pools hand out objects that
// were last touched when they were given back, often long before: a crowd of thousands leaves
// its objects out of the cache, and each line of each one would otherwise be a wait on memory
// in the middle of building a character. A pool that knows which object it hands out a few
// takes from now asks for it here, so its lines arrive while the objects before it are built.
// A hint only: it never faults, whatever the address, and changes no result.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace platform
{
// Lines asked for per object at most: a hint for more would only push out what is in use.
inline constexpr std::size_t kPrefetchLimit = 4096;
inline constexpr std::size_t kCacheLine = 64;

inline void PrefetchForWrite(const void* at, std::size_t bytes)
{
    if (!at)
        return;
    const char* first = static_cast<const char*>(at);
    const std::size_t end = bytes < kPrefetchLimit ? bytes : kPrefetchLimit;
    for (std::size_t offset = 0; offset < end; offset += kCacheLine)
        __builtin_prefetch(first + offset, 1, 3);
}

// The whole storage a list holds, used or not: a reused object's list is filled again from its
// start, up to what it held before.
template <typename TList>
void PrefetchStorage(const TList& list)
{
    PrefetchForWrite(list.data(), std::span(list.data(), list.capacity()).size_bytes());
}

// The object a pooled handle owns: a unique_ptr's object, or the node of a map's node handle
// (its key and value, and the tree links the insert writes just before them).
template <typename T>
void PrefetchOwned(const T& owner)
{
    if constexpr (requires { owner.get(); })
    {
        using TObject = std::remove_cvref_t<decltype(*owner.get())>;
        PrefetchForWrite(owner.get(), sizeof(TObject));
    }
    else if constexpr (requires {
                           owner.key();
                           owner.mapped();
                       })
    {
        constexpr std::size_t kTreeLinks = 4 * sizeof(void*);
        if (owner.empty())
            return;
        using TValue =
            std::pair<std::remove_cvref_t<decltype(owner.key())>, std::remove_cvref_t<decltype(owner.mapped())>>;
        const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(std::addressof(owner.key()));
        PrefetchForWrite(reinterpret_cast<const void*>(key - kTreeLinks), kTreeLinks + sizeof(TValue));
    }
}
} // namespace platform
