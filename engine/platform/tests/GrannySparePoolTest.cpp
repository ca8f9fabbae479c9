#include "platform/granny/GrannySparePool.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using TPool = granny_internal::CGrannySparePool<std::unique_ptr<int>>;

// Peek shows the spares in the order Take hands them out, last given first, and nothing past
// the last one: a hint read from it must never reach beyond the spares there are.
TEST(GrannySparePool, PeekShowsTheSparesInTheOrderTakeHandsThemOut)
{
    TPool pool;
    EXPECT_EQ(pool.Peek(1), nullptr);
    for (int value : {1, 2, 3})
        pool.Give(std::make_unique<int>(value));
    pool.Give(nullptr); // an empty object is not kept
    ASSERT_EQ(pool.SpareCount(), 3u);

    EXPECT_EQ(pool.Peek(0), nullptr);
    EXPECT_EQ(pool.Peek(4), nullptr);
    const int* peeked[] = {pool.Peek(1)->get(), pool.Peek(2)->get(), pool.Peek(3)->get()};
    for (int i = 0; i < 3; ++i)
    {
        std::unique_ptr<int> taken = pool.Take();
        EXPECT_EQ(taken.get(), peeked[i]);
        EXPECT_EQ(*taken, 3 - i);
    }
    EXPECT_EQ(pool.Peek(1), nullptr);
    EXPECT_EQ(pool.Take(), nullptr);
}
} // namespace
