#include "platform/memory/SlotPool.h"

#include "platform/memory/LargePageBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
using platform::CSlotPool;

// A pool that ends with its test: its blocks go back to the heap with it.
class CTestPool : public CSlotPool
{
public:
    using CSlotPool::CSlotPool;
    CTestPool(const CTestPool&) = delete;
    CTestPool& operator=(const CTestPool&) = delete;
    ~CTestPool() { FreeBlocks(); }
};

struct alignas(64) SWideLine
{
    char bytes[80];
};

TEST(SlotPool, ABlocksSlotsLieSideBySideAndTheNextBlockStartsWhenTheyRunOut)
{
    CTestPool pool(24, 8, 4);
    std::vector<char*> slots;
    for (int i = 0; i < 4; ++i)
        slots.push_back(static_cast<char*>(pool.Take(24)));
    for (size_t i = 1; i < slots.size(); ++i)
        EXPECT_EQ(slots[i], slots[0] + i * pool.SlotSize()) << i;
    char* fifth = static_cast<char*>(pool.Take(24));
    for (char* slot : slots)
        EXPECT_NE(fifth, slot);
    // Every slot is usable storage of the full size at once.
    for (char* slot : slots)
        std::memset(slot, 0x5A, 24);
    std::memset(fifth, 0x5A, 24);
    for (char* slot : slots)
        pool.Give(slot, 24);
    pool.Give(fifth, 24);
}

TEST(SlotPool, SlotsGivenBackComeBackLastGivenFirst)
{
    CTestPool pool(sizeof(uint64_t), alignof(uint64_t), 8);
    void* a = pool.Take(sizeof(uint64_t));
    void* b = pool.Take(sizeof(uint64_t));
    void* c = pool.Take(sizeof(uint64_t));
    pool.Give(a, sizeof(uint64_t));
    pool.Give(c, sizeof(uint64_t));
    EXPECT_EQ(pool.Take(sizeof(uint64_t)), c);
    EXPECT_EQ(pool.Take(sizeof(uint64_t)), a);
    pool.Give(nullptr, sizeof(uint64_t)); // nothing
    for (void* slot : {a, b, c})
        pool.Give(slot, sizeof(uint64_t));
}

TEST(SlotPool, EverySlotKeepsTheClassAlignmentAcrossBlocks)
{
    CTestPool pool(sizeof(SWideLine), alignof(SWideLine), 3);
    EXPECT_EQ(pool.SlotSize() % alignof(SWideLine), 0u);
    std::vector<void*> slots;
    for (int i = 0; i < 7; ++i)
    {
        void* slot = pool.Take(sizeof(SWideLine));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(slot) % alignof(SWideLine), 0u) << i;
        slots.push_back(slot);
    }
    for (void* slot : slots)
        pool.Give(slot, sizeof(SWideLine));
}

// A derived class asks for more than a slot holds: it is served by the heap and given back
// there, never written over its neighbours in a block.
TEST(SlotPool, ALargerRequestGoesToTheHeapAndBack)
{
    CTestPool pool(16, 8, 2);
    void* small = pool.Take(16);
    void* large = pool.Take(64);
    std::memset(large, 0x7F, 64);
    void* next = pool.Take(16);
    EXPECT_EQ(static_cast<char*>(next), static_cast<char*>(small) + pool.SlotSize());
    pool.Give(large, 64);
    pool.Give(small, 16);
    pool.Give(next, 16);
    EXPECT_EQ(pool.Take(16), next);
    pool.Give(next, 16);
}

// A block of large pages is used to its end: the slots asked for per block are a minimum, and
// the block starts on a large page so that its pages can be large ones.
TEST(SlotPool, ALargePageBlockHoldsAsManySlotsAsItsPagesHaveRoomFor)
{
    constexpr size_t kSlot = 1000;
    CTestPool pool(kSlot, 8, 4, CSlotPool::EBlocks::LARGE_PAGES);
    ASSERT_EQ(pool.SlotSize(), kSlot);
    std::vector<char*> slots{static_cast<char*>(pool.Take(kSlot))};
    // The block's own link is the first 16 bytes.
    const uintptr_t block = reinterpret_cast<uintptr_t>(slots[0]) - 16;
    EXPECT_EQ(block % platform::kLargePage, 0u);
    const size_t perBlock = (platform::kLargePage - 16) / kSlot;
    while (slots.size() < perBlock + 1)
        slots.push_back(static_cast<char*>(pool.Take(kSlot)));
    for (size_t i = 1; i < perBlock; ++i)
        ASSERT_EQ(slots[i], slots[0] + i * kSlot) << i;
    // Every slot is usable storage of the full size, up to the block's last byte.
    for (size_t i = 0; i < perBlock; ++i)
        std::memset(slots[i], 0x3C, kSlot);
    const char* second = slots[perBlock];
    EXPECT_TRUE(second < slots[0] || second >= slots[0] + perBlock * kSlot);
    for (char* slot : slots)
        pool.Give(slot, kSlot);
    EXPECT_EQ(pool.Take(kSlot), slots.back());
    pool.Give(slots.back(), kSlot);
}

TEST(LargePageBlocks, BlocksAreWholeLargePagesStartingOnOne)
{
    using platform::LargePageBlockSize;
    const struct
    {
        size_t asked, size;
    } cases[] = {{1, platform::kLargePage},
                 {platform::kLargePage, platform::kLargePage},
                 {platform::kLargePage + 1, 2 * platform::kLargePage}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(LargePageBlockSize(c.asked), c.size) << c.asked;
        void* block = platform::TakeLargePageBlock(c.asked);
        ASSERT_NE(block, nullptr) << c.asked;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % platform::kLargePage, 0u) << c.asked;
        std::memset(block, 0x11, c.size);
        platform::GiveLargePageBlock(block);
    }
    EXPECT_EQ(platform::TakeLargePageBlock(0), nullptr);
    platform::GiveLargePageBlock(nullptr); // nothing
}
} // namespace
