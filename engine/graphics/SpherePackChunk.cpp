#include "graphics/SpherePackChunk.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <new>

namespace
{
size_t RoundUp(size_t value, size_t step)
{
    return (value + step - 1) / step * step;
}

void* MapAnonymous(size_t bytes)
{
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return memory;
}

// Maps more than asked and gives back the parts before the first boundary and after the block.
void* MapOnLargePageBoundary(size_t bytes)
{
    const size_t page = SpherePackChunk::kLargePage;
    char* const reserved = static_cast<char*>(MapAnonymous(bytes + page));
    char* const start = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(reserved), page));
    if (start > reserved)
        munmap(reserved, size_t(start - reserved));
    const size_t tail = size_t(reserved + bytes + page - (start + bytes));
    if (tail > 0)
        munmap(start + bytes, tail);
    // Only a hint: where the system keeps no large pages the block stays on small ones.
    madvise(start, bytes, MADV_HUGEPAGE);
    return start;
}
} // namespace

SpherePackChunk::SpherePackChunk(uint32_t count) : m_count(count)
{
    const size_t bytes = size_t(count) * sizeof(SpherePack);
    const size_t smallPage = size_t(sysconf(_SC_PAGESIZE));
    void* memory = nullptr;
    if (bytes >= kLargePage / 2)
    {
        m_mappedBytes = RoundUp(bytes, kLargePage);
        memory = MapOnLargePageBoundary(m_mappedBytes);
    }
    else
    {
        m_mappedBytes = RoundUp(bytes > 0 ? bytes : 1, smallPage);
        memory = MapAnonymous(m_mappedBytes);
    }
    m_nodes = static_cast<SpherePack*>(memory);
    std::uninitialized_value_construct_n(m_nodes, count);
}

SpherePackChunk::~SpherePackChunk()
{
    std::destroy_n(m_nodes, m_count);
    munmap(m_nodes, m_mappedBytes);
}
