/*
 * Checks the millisecond clock against sleeps, offsets and holding, and the processor-time
 * counters against a busy second thread. The offset and the hold outlast a single call, so the
 * tests that set them put them back before they end. Comparisons use lower bounds because a sleep
 * may take longer than asked.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
TEST(Clock, AdvancesWithSleep)
{
    const uint32_t before = platform::MillisecondClock();
    platform::SleepMilliseconds(5);
    EXPECT_GE(platform::MillisecondClock() - before, 5u);
}

TEST(Clock, OffsetWrapsAndDifferencesSurvive)
{
    const uint32_t now = platform::MillisecondClock();
    // Put the clock 3 ms before the wrap.
    platform::SetMillisecondClockOffset(0u - now - 3u);
    const uint32_t beforeWrap = platform::MillisecondClock();
    platform::SleepMilliseconds(10);
    const uint32_t afterWrap = platform::MillisecondClock();
    // Put back at once, as later tests read the same clock.
    platform::SetMillisecondClockOffset(0);
    EXPECT_GT(beforeWrap, 0xFFFF0000u);
    EXPECT_LT(afterWrap, 0x10000u);
    // Unsigned subtraction carries across the wrap: from 0xFFFFFFFD, ten milliseconds lead to 7,
    // and 7 - 0xFFFFFFFD is 10.
    EXPECT_GE(afterWrap - beforeWrap, 10u);
}
} // namespace

namespace
{
TEST(Clock, AHeldClockMovesOnlyWithItsOffset)
{
    platform::HoldMillisecondClock(true);
    const uint32_t held = platform::MillisecondClock();
    platform::SleepMilliseconds(20);
    EXPECT_EQ(platform::MillisecondClock(), held);
    platform::SetMillisecondClockOffset(250);
    EXPECT_EQ(platform::MillisecondClock(), held + 250u);
    platform::SetMillisecondClockOffset(0);
    platform::HoldMillisecondClock(false);
    platform::SleepMilliseconds(5);
    // The 20 ms slept while held may count here too, so only the lower bound is tested.
    EXPECT_GE(platform::MillisecondClock() - held, 5u);
}
// The work of another thread counts in the process's processor time and not in the waiting
// thread's own.
TEST(Clock, AnotherThreadsWorkCountsForTheProcessOnly)
{
    constexpr uint64_t kWork = 20000000; // 20 ms of the other thread's own processor time
    const uint64_t processBefore = platform::ProcessCpuNanoseconds();
    const uint64_t threadBefore = platform::ThreadCpuNanoseconds();
    std::thread worker([] {
        const uint64_t start = platform::ThreadCpuNanoseconds();
        // Spins because a sleeping thread would use hardly any processor time.
        while (platform::ThreadCpuNanoseconds() - start < kWork)
        {
        }
    });
    worker.join();
    const uint64_t process = platform::ProcessCpuNanoseconds() - processBefore;
    const uint64_t thread = platform::ThreadCpuNanoseconds() - threadBefore;
    EXPECT_GE(process, kWork + thread);
    EXPECT_LT(thread, kWork);
}
} // namespace
