#include "graphics/SpherePackChildArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
constexpr size_t kLine = 64;

size_t RoundUp(size_t value, size_t step)
{
    return (value + step - 1) / step * step;
}

void* AlignedOrThrow(size_t alignment, size_t bytes)
{
    void* memory = std::aligned_alloc(alignment, RoundUp(bytes, alignment));
    if (!memory)
        throw std::bad_alloc();
    return memory;
}
} // namespace

SpherePackChildArena::~SpherePackChildArena()
{
    for (void* slab : m_slabs)
        std::free(slab);
    for (void* block : m_large)
        std::free(block);
}

void* SpherePackChildArena::Allocate(uint32_t sizeClass)
{
    if (sizeClass >= kClasses)
        throw std::bad_alloc();
    const size_t bytes = GetBlockBytes(sizeClass);
    if (bytes > kLargestSlabBlock)
    {
        m_large.reserve(m_large.size() + 1);
        void* block = AlignedOrThrow(kLine, bytes);
        m_large.push_back(block);
        return block;
    }
    if (SFreeBlock* block = m_free[sizeClass])
    {
        m_free[sizeClass] = block->next;
        return block;
    }
    return TakeFromSlab(bytes);
}

void SpherePackChildArena::Free(void* block, uint32_t sizeClass)
{
    if (!block)
        return;
    if (GetBlockBytes(sizeClass) > kLargestSlabBlock)
    {
        const auto found = std::find(m_large.begin(), m_large.end(), block);
        if (found != m_large.end())
        {
            *found = m_large.back();
            m_large.pop_back();
            std::free(block);
        }
        return;
    }
    auto* freed = static_cast<SFreeBlock*>(block);
    freed->next = m_free[sizeClass];
    m_free[sizeClass] = freed;
}

// Slabs double from a small first one up to a large page, so a small scene's arrays stay small.
// What is left of a slab when a block does not fit stays unused: at most one largest block's
// worth per slab.
void* SpherePackChildArena::TakeFromSlab(size_t bytes)
{
    const size_t rounded = RoundUp(bytes, kLine);
    if (rounded > m_slabLeft)
    {
        const size_t slabBytes =
            std::max(std::clamp(m_slabBytesTotal, kFirstSlabBytes, kSlabBytes), RoundUp(rounded, kFirstSlabBytes));
        const bool large = slabBytes >= kSlabBytes;
        m_slabs.reserve(m_slabs.size() + 1);
        void* slab = AlignedOrThrow(large ? kSlabBytes : kLine, slabBytes);
        // Only a hint: where the system keeps no large pages the slab stays on small ones.
        if (large)
            madvise(slab, slabBytes, MADV_HUGEPAGE);
        m_slabs.push_back(slab);
        m_slabBytesTotal += slabBytes;
        m_slabNext = static_cast<char*>(slab);
        m_slabLeft = slabBytes;
    }
    void* block = m_slabNext;
    m_slabNext += rounded;
    m_slabLeft -= rounded;
    return block;
}
