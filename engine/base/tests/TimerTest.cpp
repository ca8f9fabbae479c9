/*
 * Exercises the game clock in its two modes, real time and fixed step, together with the free
 * functions for server and frame time. A CTimer is the published instance while it lives, so tests
 * build one locally and the free functions then follow it. Fixed-step results are exact; real-time
 * ones need a held clock or a lower bound.
 */
#include "base/Timer.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

namespace
{
TEST(Timer, FixedStepAlternates17And16)
{
    CTimer timer;
    timer.UseFixedStep();
    EXPECT_EQ(timer.GetElapsedMillisecond(), 16u);
    // Steps of 17 and 16 in turn add up to 17, 33, 50, 66, 83.
    const uint32_t expectedMs[] = {17, 33, 50, 66, 83};
    const uint32_t expectedStep[] = {17, 16, 17, 16, 17};
    for (int i = 0; i < 5; ++i)
    {
        timer.Advance();
        EXPECT_EQ(timer.GetCurrentMillisecond(), expectedMs[i]) << "step " << i;
        EXPECT_EQ(timer.GetElapsedMillisecond(), expectedStep[i]) << "step " << i;
        EXPECT_FLOAT_EQ(timer.GetCurrentSecond(), expectedMs[i] / 1000.0f);
    }
}

TEST(Timer, AdjustAndResetInFixedStep)
{
    CTimer timer;
    timer.UseFixedStep();
    timer.Advance();
    timer.Adjust(100);
    // 17 from the one step plus the adjustment of 100.
    EXPECT_EQ(timer.GetCurrentMillisecond(), 117u);
    timer.ResetCurrentTime();
    EXPECT_EQ(timer.GetCurrentMillisecond(), 0u);
}

TEST(Timer, RealTimeFirstAdvanceHasNoElapsedTime)
{
    CTimer timer;
    timer.Advance();
    EXPECT_EQ(timer.GetElapsedMillisecond(), 0u);
}

TEST(Timer, SingletonIsPublishedAndCleared)
{
    {
        CTimer timer;
        EXPECT_EQ(CTimer::InstancePtr(), &timer);
    }
    EXPECT_EQ(CTimer::InstancePtr(), nullptr);
}

TEST(Timer, ServerTimeZeroChangesNothing)
{
    CTimer timer;
    timer.UseFixedStep();
    timer.Advance(); // 17
    TimerSetServerTime(1000);
    EXPECT_EQ(TimerGetServerMSec(), 1000u);
    timer.Advance(); // 33
    // Server time 1000 was tied to game time 17, so at 33 it has moved on by 16.
    EXPECT_EQ(TimerGetServerMSec(), 1016u);
    TimerSetServerTime(0);
    EXPECT_EQ(TimerGetServerMSec(), 1016u);
}

// A caller's clock reading stands for the real-time game clock; a fixed-step game clock is its
// own time whatever the caller read.
TEST(Timer, ServerTimeAtAClockReading)
{
    // With the clock held, the reading below and the later server time query see the same moment,
    // which makes 5040 exact.
    platform::HoldMillisecondClock(true);
    {
        CTimer timer;
        const uint32_t now = TimerGetMSec();
        // The server time belongs to a reading 40 ms ago, so now it is 5000 + 40.
        TimerSetServerTimeAt(5000, now - 40);
        EXPECT_EQ(TimerGetServerMSec(), 5040u);
        timer.UseFixedStep();
        timer.Advance(); // 17
        TimerSetServerTimeAt(7000, now + 999);
        timer.Advance(); // 33
        // The reading of now + 999 plays no part: 7000 is tied to step time 17, and 33 gives 7016.
        EXPECT_EQ(TimerGetServerMSec(), 7016u);
        TimerSetServerTimeAt(0, now);
        EXPECT_EQ(TimerGetServerMSec(), 7016u);
    }
    platform::HoldMillisecondClock(false);
}

TEST(Timer, FrameTimeIsStoredAtUpdate)
{
    TimerInit();
    TimerUpdateFrameMSec();
    const uint32_t frame = TimerGetFrameMSec();
    platform::SleepMilliseconds(3);
    EXPECT_EQ(TimerGetFrameMSec(), frame);
    // The live clock moves on during the sleep while the frame time stays as stored; only a lower
    // bound is checked because a sleep may last longer.
    EXPECT_GE(TimerGetMSec() - frame, 3u);
}
} // namespace
