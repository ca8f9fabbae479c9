#include "platform/memory/LargePageBlocks.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform
{
void* TakeLargePageBlock(std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    const std::size_t size = LargePageBlockSize(bytes);
    void* block = std::aligned_alloc(kLargePage, size);
    if (!block)
        return nullptr;
    // A request only: where the system refuses, the block stays in small pages and works alike.
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void GiveLargePageBlock(void* block)
{
    std::free(block);
}
} // namespace platform
