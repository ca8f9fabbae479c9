#include "graphics/SpherePackChildArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace
{
constexpr size_t kEntryBytes = 32;

struct Block
{
    void* memory;
    uint32_t sizeClass;
    unsigned char fill;
};

// Blocks of every size, from slabs and from the heap, are each the block's own: filled whole,
// none overwrites another, and each starts on a cache line.
TEST(SpherePackChildArena, BlocksOfEverySizeAreTheirOwn)
{
    SpherePackChildArena arena(kEntryBytes);
    std::vector<Block> blocks;
    const uint32_t largest = 14; // 512 KiB: past what a slab gives
    ASSERT_GT(arena.GetBlockBytes(largest), SpherePackChildArena::kLargestSlabBlock);
    for (int round = 0; round < 8; ++round)
        for (uint32_t sizeClass = 0; sizeClass <= largest; sizeClass += 1 + round % 3)
        {
            void* memory = arena.Allocate(sizeClass);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(memory) % 64, 0u);
            const auto fill = static_cast<unsigned char>(blocks.size() * 7 + 1);
            std::memset(memory, fill, arena.GetBlockBytes(sizeClass));
            blocks.push_back({memory, sizeClass, fill});
        }
    for (const Block& block : blocks)
    {
        const auto* bytes = static_cast<const unsigned char*>(block.memory);
        const size_t size = arena.GetBlockBytes(block.sizeClass);
        ASSERT_EQ(bytes[0], block.fill);
        ASSERT_EQ(bytes[size / 2], block.fill);
        ASSERT_EQ(bytes[size - 1], block.fill);
    }
    // Half are given back; the rest, large ones too, go with the arena.
    for (size_t i = 0; i < blocks.size(); i += 2)
        arena.Free(blocks[i].memory, blocks[i].sizeClass);
}

TEST(SpherePackChildArena, AGivenBackBlockIsTakenAgainBySameSize)
{
    SpherePackChildArena arena(kEntryBytes);
    void* small = arena.Allocate(2);
    void* other = arena.Allocate(3);
    arena.Free(small, 2);
    EXPECT_NE(arena.Allocate(3), small); // another size does not take it
    EXPECT_EQ(arena.Allocate(2), small);
    arena.Free(other, 3);
    EXPECT_EQ(arena.Allocate(3), other);
    arena.Free(nullptr, 2); // nothing to give back
}

TEST(SpherePackChildArena, ASizeBeyondItsClassesIsRefused)
{
    SpherePackChildArena arena(kEntryBytes);
    EXPECT_THROW(arena.Allocate(SpherePackChildArena::kClasses), std::bad_alloc);
}
} // namespace
