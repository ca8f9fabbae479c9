/*
 * Exercises the block grid through cell indices that run row by row, so an index is row * width +
 * column. FindBlank gives the first index where a block of the asked width and height fits, or -1.
 * Put takes those cells, or refuses if one is already taken.
 */
#include "base/Grid.h"

#include <gtest/gtest.h>

namespace
{
TEST(Grid, FindsAndPutsBlocks)
{
    CGrid grid(10, 8);
    EXPECT_EQ(grid.FindBlank(1, 3), 0);
    EXPECT_TRUE(grid.Put(0, 1, 3));
    EXPECT_EQ(grid.FindBlank(1, 3), 1);
    EXPECT_EQ(grid.FindBlank(1, 9), -1);
    EXPECT_EQ(grid.FindBlank(11, 1), -1);
    EXPECT_FALSE(grid.Put(0, 1, 1)); // taken
    // The block 1 wide and 3 high put at 0 holds cells 0, 10 and 20, so 30 is the first free cell
    // below it.
    EXPECT_FALSE(grid.IsEmpty(20, 1, 1));
    EXPECT_TRUE(grid.IsEmpty(30, 1, 1));

    grid.Clear();
    EXPECT_EQ(grid.FindBlank(1, 3), 0);
}

TEST(Grid, IsEmptyBounds)
{
    const CGrid grid(10, 8);
    EXPECT_FALSE(grid.IsEmpty(-1, 1, 1));
    EXPECT_FALSE(grid.IsEmpty(9, 2, 1));  // runs past the right edge
    EXPECT_FALSE(grid.IsEmpty(70, 1, 2)); // runs past the bottom
    EXPECT_TRUE(grid.IsEmpty(79, 1, 1));
    EXPECT_TRUE(grid.IsEmpty(5, 1, 0));           // no rows asked for
    EXPECT_FALSE(grid.IsEmpty(0, 1, 2147483647)); // no overflow of row + h
}

TEST(Grid, BlockOfManyCellsFillsRowMajor)
{
    CGrid grid(4, 4);
    EXPECT_TRUE(grid.Put(grid.FindBlank(2, 2), 2, 2));
    EXPECT_EQ(grid.FindBlank(2, 2), 2);
    EXPECT_TRUE(grid.Put(2, 2, 2));
    // Both blocks fill rows 0 and 1, so the next fit starts row 2, at 2 * 4 = 8.
    EXPECT_EQ(grid.FindBlank(2, 2), 8);
    EXPECT_EQ(grid.FindBlank(4, 3), -1);
}

TEST(Grid, EmptyOrNegativeSizesFindNothing)
{
    for (const auto& size : {std::pair{0, 0}, std::pair{-3, 4}, std::pair{4, -3}})
    {
        CGrid grid(size.first, size.second);
        EXPECT_EQ(grid.FindBlank(1, 1), -1);
        EXPECT_FALSE(grid.Put(0, 1, 1));
    }
}
} // namespace
