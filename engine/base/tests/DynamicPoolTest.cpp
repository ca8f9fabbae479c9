#include "base/DynamicPool.h"
#include "base/DynamicPoolEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
struct SCounted
{
    static inline int s_live = 0;
    SCounted() { ++s_live; }
    virtual ~SCounted() { --s_live; }
    int value = 0;
};

// Peek shows the free objects in the order Alloc hands them out and nothing past the last: the
// pooled classes read the next one's lists from it to ask them into the cache.
TEST(DynamicPool, PeekShowsWhatAllocHandsOutNext)
{
    CDynamicPool<SCounted> pool;
    pool.Create(4);
    EXPECT_EQ(pool.Peek(1), nullptr);
    SCounted* first = pool.Alloc();
    SCounted* second = pool.Alloc();
    pool.Free(first);
    pool.Free(second);
    EXPECT_EQ(pool.Peek(0), nullptr);
    EXPECT_EQ(pool.Peek(1), second);
    EXPECT_EQ(pool.Peek(2), first);
    EXPECT_EQ(pool.Peek(3), nullptr);
    EXPECT_EQ(pool.Alloc(), second);
    EXPECT_EQ(pool.Peek(1), first);
    EXPECT_EQ(pool.Alloc(), first);
    EXPECT_EQ(pool.Peek(1), nullptr);
    EXPECT_EQ(pool.GetCreatedCount(), 2u);
    pool.Destroy();
}

TEST(DynamicPool, FreedObjectIsHandedOutFirst)
{
    CDynamicPool<SCounted> pool;
    pool.Create(8);
    SCounted* first = pool.Alloc();
    SCounted* second = pool.Alloc();
    EXPECT_EQ(pool.GetCreatedCount(), 2u);
    first->value = 7;
    pool.Free(first);
    pool.Free(second);
    // Last in, first out; a reused object keeps its state until its class resets it.
    EXPECT_EQ(pool.Alloc(), second);
    SCounted* again = pool.Alloc();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->value, 7);
    EXPECT_EQ(pool.GetCreatedCount(), 2u);

    pool.Destroy();
    EXPECT_EQ(SCounted::s_live, 0);
    EXPECT_EQ(pool.GetCapacity(), 0u);
    EXPECT_NE(pool.Alloc(), nullptr);
    EXPECT_EQ(pool.GetCreatedCount(), 3u);
    EXPECT_EQ(pool.GetCapacity(), 1u);
    pool.Destroy();
}

TEST(DynamicPool, ACrowdFreedComesBackInReverseWithoutNewObjects)
{
    // More objects than the pool looks ahead when it hands one out.
    constexpr int kCrowd = 12;
    CDynamicPool<SCounted> pool;
    pool.Create(kCrowd);
    std::vector<SCounted*> crowd;
    for (int i = 0; i < kCrowd; ++i)
    {
        crowd.push_back(pool.Alloc());
        crowd.back()->value = i;
    }
    for (SCounted* object : crowd)
        pool.Free(object);
    EXPECT_EQ(pool.GetFreeCount(), uint32_t(kCrowd));
    for (int i = kCrowd - 1; i >= 0; --i)
    {
        SCounted* again = pool.Alloc();
        ASSERT_EQ(again, crowd[size_t(i)]);
        EXPECT_EQ(again->value, i);
    }
    EXPECT_EQ(pool.GetCreatedCount(), uint32_t(kCrowd));
    EXPECT_EQ(pool.GetFreeCount(), 0u);
    pool.Destroy();
    EXPECT_EQ(SCounted::s_live, 0);
}

struct SSmall : CPooledObject<SSmall>
{
    virtual ~SSmall() = default;
    int value = 0;
};

struct SLarger : SSmall
{
    double extra[8] = {};
};

TEST(DynamicPoolEx, PooledObjectsReuseTheirStorage)
{
    // The pool is static and outlives the test: count from where it stands, so a repeat of the
    // test in the same process finds what the first run left behind.
    auto& pool = SSmall::Pool();
    const uint32_t free = pool.GetFreeCount();
    auto* first = new SSmall;
    const uint32_t created = pool.GetCreatedCount();
    delete first;
    EXPECT_EQ(pool.GetFreeCount(), std::max(free, 1u));
    auto* second = new SSmall;
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(pool.GetCreatedCount(), created);
    delete second;
}

TEST(DynamicPoolEx, LargerDerivedObjectsUseTheGeneralHeap)
{
    auto& pool = SSmall::Pool();
    const uint32_t created = pool.GetCreatedCount();
    const uint32_t free = pool.GetFreeCount();
    std::unique_ptr<SSmall> larger = std::make_unique<SLarger>();
    larger->value = 3;
    static_cast<SLarger*>(larger.get())->extra[7] = 1.0;
    larger.reset();
    EXPECT_EQ(pool.GetCreatedCount(), created);
    EXPECT_EQ(pool.GetFreeCount(), free);
}

TEST(DynamicPoolEx, BlocksAreRawStorage)
{
    CDynamicPoolEx<SCounted> pool;
    void* block = pool.Alloc();
    EXPECT_EQ(SCounted::s_live, 0);
    pool.Free(block);
    EXPECT_EQ(pool.Alloc(), block);
    EXPECT_EQ(pool.GetCreatedCount(), 1u);
}
} // namespace
