/*
 * Checks an interpolation that moves quickly at first and slows down, together with the free
 * functions for lerp, 2D distance and cell lookup. Setup starts a run, Interpolate advances it by
 * elapsed seconds, and the getters then give the current and the previous value.
 */
#include "world/EaseOutInterpolation.h"

#include <gtest/gtest.h>

namespace
{
TEST(EaseOutInterpolation, SlowsToTheEndAndThenStandsStill)
{
    CEaseOutInterpolation interpolation;
    ASSERT_TRUE(interpolation.Setup(0.0f, 100.0f, 1.0f));
    EXPECT_TRUE(interpolation.isPlaying());
    // The steps shrink evenly, 37.5, 25 and 12.5, as with a speed of 200 that drops by 50 before
    // each quarter-second move: 150 * 0.25 = 37.5.
    const float expected[] = {37.5f, 62.5f, 75.0f};
    float previous = 0.0f;
    for (const float value : expected)
    {
        interpolation.Interpolate(0.25f);
        EXPECT_FLOAT_EQ(interpolation.GetValue(), value);
        EXPECT_FLOAT_EQ(interpolation.GetPreviousValue(), previous);
        previous = value;
    }
    EXPECT_TRUE(interpolation.isPlaying());
    interpolation.Interpolate(0.25f);
    EXPECT_FALSE(interpolation.isPlaying());
    // A finished run reads 0, not the target 100, so the end value must not be taken from here.
    EXPECT_FLOAT_EQ(interpolation.GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(interpolation.GetPreviousValue(), 0.0f);
}

TEST(EaseOutInterpolation, ZeroDurationLastsAHundredthOfASecond)
{
    CEaseOutInterpolation zero;
    CEaseOutInterpolation hundredth;
    zero.Setup(10.0f, 20.0f, 0.0f);
    hundredth.Setup(10.0f, 20.0f, 0.01f);
    zero.Interpolate(0.004f);
    hundredth.Interpolate(0.004f);
    EXPECT_FLOAT_EQ(zero.GetValue(), hundredth.GetValue());
    EXPECT_TRUE(zero.isPlaying());
    // 0.004 + 0.006 uses up the hundredth of a second.
    zero.Interpolate(0.006f);
    EXPECT_FALSE(zero.isPlaying());

    zero.Setup(1.0f, 2.0f, 3.0f);
    zero.Clear();
    EXPECT_FALSE(zero.isPlaying());
    EXPECT_FLOAT_EQ(zero.GetValue(), 0.0f);
}

TEST(PositionFunctions, LerpDistanceAndCells)
{
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    // The factor is not clamped: 2 runs past the end value.
    EXPECT_FLOAT_EQ(Lerp(10.0f, 20.0f, 2.0f), 30.0f);

    // Differences 3.9 and 4.9 count as 3 and 4.
    EXPECT_FLOAT_EQ(GetPixelDistance2D({1.0f, 1.0f, 0.0f}, {4.9f, 5.9f, 100.0f}), 5.0f);
    // World-sized distances do not overflow.
    EXPECT_FLOAT_EQ(GetPixelDistance2D({0.0f, 0.0f, 0.0f}, {3000000.0f, 4000000.0f, 0.0f}), 5000000.0f);

    int x = 0;
    int y = 0;
    // Division by 50 truncates toward zero: -149.9 gives -2, not -3.
    PositionToCell50(149.9f, -149.9f, &x, &y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, -2);
}
} // namespace
