/*
 * Drives a glide one Step at a time and checks when it arrives, where it stops and what a change
 * of target does on the way. The tests aim first, then start, then step, and Step answers true on
 * the step that arrives.
 */
#include "ui/MoveMotion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using UI::CMoveMotion;

// Returns the arriving step counted from 1, or -1 after 100 steps, so a glide that never arrives
// fails the test instead of hanging it.
int StepsToArrive(CMoveMotion& motion)
{
    for (int step = 1; step <= 100; ++step)
        if (motion.Step())
            return step;
    return -1;
}

TEST(MoveMotion, ArrivesOnTheStepThatReachesTheDistance)
{
    struct SCase
    {
        float x, y, speed;
        int steps;
    };
    // The step count is the distance over the speed, rounded up: 95 / 10 gives 10, and (30, 40) is
    // 50 long, so speed 5 gives 10 as well.
    const SCase cases[] = {
        {95, 0, 10, 10}, {100, 0, 10, 10}, {0, -30, 10, 3}, {30, 40, 5, 10}, {3, 0, 10, 1},
    };
    for (const SCase& c : cases)
    {
        CMoveMotion motion;
        motion.speed = c.speed;
        motion.Aim(0, 0, c.x, c.y);
        motion.Start();
        EXPECT_EQ(StepsToArrive(motion), c.steps) << c.x << "," << c.y;
        EXPECT_FALSE(motion.moving);
        // Compared exactly, because the last step must land on the target itself and not a
        // rounding error away.
        EXPECT_EQ(motion.current.x, c.x);
        EXPECT_EQ(motion.current.y, c.y);
    }
}

TEST(MoveMotion, TargetOnTheStartArrivesAtOnceWithoutDividingByZero)
{
    CMoveMotion motion;
    motion.Aim(20, 20, 20, 20);
    motion.Start();
    EXPECT_TRUE(motion.Step());
    EXPECT_FALSE(std::isnan(motion.current.x));
    EXPECT_EQ(motion.current.x, 20);
}

TEST(MoveMotion, ReAimingKeepsTheTravelledDistanceFromTheNewStart)
{
    CMoveMotion motion;
    EXPECT_FALSE(motion.Aim(0, 0, 100, 0)) << "current still on the start";
    EXPECT_FALSE(motion.Aim(0, 0, 100, 0)) << "same target: nothing changes";
    motion.Start();
    motion.Step();
    motion.Step();
    // 20 pixels done; aimed downwards from (0, 0): the glide goes on 20 pixels down the new way.
    EXPECT_TRUE(motion.Aim(0, 0, 0, 100));
    EXPECT_FLOAT_EQ(motion.current.x, 0.0f);
    EXPECT_FLOAT_EQ(motion.current.y, 20.0f);
}
} // namespace
