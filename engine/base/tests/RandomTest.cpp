/*
 * Checks the generator against known values and its range functions against their limits. The seed
 * is state shared by all calls, so each test sets it first. Each value is the previous one times
 * 16807, modulo 2147483647.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
TEST(Random, MinimalStandardSequenceFromSeedOne)
{
    SetRandomSeed(1);
    const uint32_t expected[] = {16807u, 282475249u, 1622650073u, 984943658u, 1144108930u};
    for (uint32_t value : expected)
        EXPECT_EQ(RandomNext(), value);
}

TEST(Random, TheTenThousandthValueIsTheKnownCheck)
{
    // Park and Miller's own check: seed 1, the 10,000th value is 1,043,618,065.
    SetRandomSeed(1);
    uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = RandomNext();
    EXPECT_EQ(value, 1043618065u);
}

TEST(Random, DegenerateSeedsStayAtModulus)
{
    // Both seeds are 0 modulo 2147483647, so multiplying never leads away from them.
    for (int32_t seed : {0, 2147483647})
    {
        SetRandomSeed(seed);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(RandomNext(), 2147483647u) << "seed " << seed;
    }
}

TEST(Random, IntRanges)
{
    SetRandomSeed(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomInt(5, 5), 5u);
    std::set<uint32_t> seen;
    for (int i = 0; i < 1000; ++i)
    {
        const uint32_t v = RandomInt(0, 9);
        ASSERT_LE(v, 9u);
        seen.insert(v);
    }
    // Both ends of the range can be drawn, so 0 to 9 gives ten values.
    EXPECT_EQ(seen.size(), 10u);
}

TEST(Random, FullRangeDoesNotDivideByZero)
{
    SetRandomSeed(7);
    // The count of values, 0xFFFFFFFF - 0 + 1, wraps to 0 in 32 bits, so the plain next value is
    // expected instead of a remainder.
    const uint32_t first = RandomInt(0, 0xFFFFFFFFu);
    SetRandomSeed(7);
    EXPECT_EQ(first, RandomNext());
}

TEST(Random, FloatStaysInRange)
{
    SetRandomSeed(3);
    for (int i = 0; i < 1000; ++i)
    {
        const float v = RandomFloat(-2.0f, 3.0f);
        EXPECT_GE(v, -2.0f);
        EXPECT_LE(v, 3.0f);
    }
}
} // namespace
