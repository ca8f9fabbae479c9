/*
 * Checks the angle helpers in degrees: difference, turning direction, interpolation, mirroring and
 * the angle of a direction vector. The tables concentrate on pairs on either side of 0, where
 * plain subtraction would go the long way round.
 */
#include "base/Degree.h"

#include <gtest/gtest.h>

namespace
{
TEST(Degree, Difference)
{
    // The shorter arc counts, so the result stays within 180: 350 - 10 = 340 becomes 360 - 340 =
    // 20.
    const struct
    {
        float a, b, difference;
    } cases[] = {{10, 350, 20}, {350, 10, 20}, {90, 270, 180}, {200, 190, 10},
                 {0, 0, 0},     {180, 0, 180}, {10, 100, 90},  {300, 350, 50}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetDegreeDifference(c.a, c.b), c.difference) << c.a << " " << c.b;
}

TEST(Degree, RotatingDirection)
{
    // Falling angles are RIGHT and rising ones LEFT, also across 0. Equal angles still yield a
    // direction, and not the same one at 200 as at 50.
    const struct
    {
        float a, b;
        int direction;
    } cases[] = {{10, 350, DEGREE_DIRECTION_RIGHT},  {350, 10, DEGREE_DIRECTION_LEFT},
                 {90, 100, DEGREE_DIRECTION_LEFT},   {100, 90, DEGREE_DIRECTION_RIGHT},
                 {200, 200, DEGREE_DIRECTION_RIGHT}, {50, 50, DEGREE_DIRECTION_LEFT}};
    for (const auto& c : cases)
        EXPECT_EQ(GetRotatingDirection(c.a, c.b), c.direction) << c.a << " " << c.b;
}

TEST(Degree, InterpolatedRotationTakesTheShorterWay)
{
    // The smaller angle is raised by 360 when the short way crosses 0: from 10 to 350 at 0.25 is
    // 370 - 20 * 0.25 = 365.
    const struct
    {
        float a, b, t, result;
    } cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 360},  {10, 20, 0.5f, 15},
                 {20, 10, 0.5f, 15},   {350, 10, 0.25f, 355}, {10, 350, 0.25f, 365}, // not brought back below 360
                 {0, 180, 0.5f, 90},   {10, 20, 0, 10},       {10, 20, 1, 20}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GetInterpolatedRotation(c.a, c.b, c.t), c.result) << c.a << " " << c.b << " " << c.t;
}

TEST(Degree, Mirror)
{
    // The mirrored angle is 180 minus the angle, brought back into range: 180 - 270 = -90 gives
    // 270.
    const struct
    {
        float angle, mirrored;
    } cases[] = {{90, 90}, {0, 180}, {180, 0}, {270, 270}, {45, 135}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MirrorRotationDegree(c.angle), c.mirrored) << c.angle;
}

TEST(Degree, FromDirection)
{
    // Zero points to negative y and angles grow towards positive x; a zero vector gives 90.
    const struct
    {
        float x, y, degree;
    } cases[] = {{0, -1, 0},  {1, 0, 90},    {0, 1, 180}, {-1, 0, 270}, {0.5f, -3, 0}, // floored to (0, -3)
                 {5, -5, 45}, {-5, -5, 315}, {0, 0, 90}};
    for (const auto& c : cases)
        EXPECT_NEAR(GetDegreeFromDirection(c.x, c.y), c.degree, 1e-3) << c.x << " " << c.y;

    EXPECT_NEAR(GetDegreeFromPositions(100, 100, 200, 100), 90, 1e-3);
}
} // namespace
