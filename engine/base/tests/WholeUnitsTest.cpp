/*
 * Checks 32-bit sums, differences and negation that stop at the ends of the range instead of
 * overflowing, which for signed integers is undefined behaviour.
 */
#include "base/WholeUnits.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

struct SCase
{
    int32_t a;
    int32_t b;
    int32_t difference;
    int32_t sum;
};
} // namespace

TEST(WholeUnits, SumsAndDifferencesStopAtTheEdgeOfTheRange)
{
    // Rows mix plain results with ones held at an end: kMin - 256000 stays kMin, while kMin +
    // 256000 fits and is exact.
    const SCase cases[] = {
        {300, 256000, -255700, 256300},
        {kMin, 256000, kMin, kMin + 256000},
        {kMax, -256000, kMax, kMax - 256000},
        {kMax, 256000, kMax - 256000, kMax},
        {kMin, kMax, kMin, -1},
        {kMax, kMin, kMax, -1},
        {kMin, kMin, 0, kMin},
    };
    for (const SCase& c : cases)
    {
        EXPECT_EQ(whole_units::Difference(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(whole_units::Sum(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST(WholeUnits, TheLowestValueNegatesToTheHighest)
{
    // The range has one more negative value than positive ones, so -kMin does not fit and becomes
    // kMax.
    EXPECT_EQ(whole_units::Negated(kMin), kMax);
    EXPECT_EQ(whole_units::Negated(kMax), kMin + 1);
    EXPECT_EQ(whole_units::Negated(-7), 7);
}
