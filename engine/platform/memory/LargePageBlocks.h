#pragma once

// Memory for pools of the objects a crowd is made of. Ten thousand characters hold tens of
// megabytes of them, touched one body after another: in pages of 4 KiB each body costs the
// processor several page-table walks besides its cache misses, while in large pages (2 MiB)
// the whole crowd is a few dozen translations. The system backs a block with large pages where
// it allows them (transparent huge pages on request); otherwise it is ordinary memory with the
// same alignment. Blocks come from the heap, so leak checks still see what objects in them own.

#include <cstddef>

namespace platform
{
inline constexpr std::size_t kLargePage = std::size_t(2) << 20;

// The size a block of at least this many bytes has: whole large pages.
constexpr std::size_t LargePageBlockSize(std::size_t bytes)
{
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

// A block of LargePageBlockSize(bytes) bytes aligned to a large page; null when the heap has
// none. Give it back with GiveLargePageBlock.
void* TakeLargePageBlock(std::size_t bytes);
void GiveLargePageBlock(void* block);
} // namespace platform
