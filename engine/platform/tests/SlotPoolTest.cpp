#include "platform/memory/SlotPool.h"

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
} // namespace
