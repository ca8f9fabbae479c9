/*
 * Allocates one aligned block, constructs the nodes in place, and destroys them before freeing it.
 */
#include "graphics/SpherePackChunk.h"

#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace
{
size_t RoundUp(size_t value, size_t step)
{
    return (value + step - 1) / step * step;
}
} // namespace

SpherePackChunk::SpherePackChunk(uint32_t count) : m_count(count)
{
    const size_t bytes = size_t(count) * sizeof(SpherePack);
    // From half a large page upwards, the size is rounded to whole large pages.
    const bool large = bytes >= kLargePage / 2;
    const size_t alignment = large ? kLargePage : alignof(SpherePack) > 64 ? alignof(SpherePack) : 64;
    // The size is rounded up as aligned_alloc expects a multiple of the alignment; a count of 0
    // still requests memory.
    void* memory = std::aligned_alloc(alignment, RoundUp(bytes > 0 ? bytes : 1, alignment));
    if (!memory)
        throw std::bad_alloc();
    // Only a hint: where the system keeps no large pages the block stays on small ones.
    if (large)
        madvise(memory, RoundUp(bytes, kLargePage), MADV_HUGEPAGE);
    m_nodes = static_cast<SpherePack*>(memory);
    std::uninitialized_value_construct_n(m_nodes, count);
}

SpherePackChunk::~SpherePackChunk()
{
    std::destroy_n(m_nodes, m_count);
    std::free(m_nodes);
}
