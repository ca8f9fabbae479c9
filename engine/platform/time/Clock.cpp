/*
 * Provides a wrapping millisecond clock that can be shifted or held, two processor-time counters
 * and a sleep; the shift and the hold are atomics, so threads may read the clock while they
 * change.
 */
#include "platform/time/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <time.h>

namespace platform
{
namespace
{
std::atomic<uint32_t> s_offset{0};
std::atomic<bool> s_held{false};
std::atomic<uint32_t> s_heldAt{0};

uint32_t SteadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}
} // namespace

uint32_t MillisecondClock()
{
    const uint32_t steady =
        s_held.load(std::memory_order_acquire) ? s_heldAt.load(std::memory_order_relaxed) : SteadyMilliseconds();
    return steady + s_offset.load(std::memory_order_relaxed);
}

void HoldMillisecondClock(bool held)
{
    // The held time is stored before the flag, whose release pairs with the acquire in
    // MillisecondClock: a reader that sees the flag also sees the time. Holding again while held
    // moves it to the present.
    if (held)
        s_heldAt.store(SteadyMilliseconds(), std::memory_order_relaxed);
    s_held.store(held, std::memory_order_release);
}

void SetMillisecondClockOffset(uint32_t offset)
{
    s_offset.store(offset, std::memory_order_relaxed);
}

void SleepMilliseconds(uint32_t ms)
{
    if (ms == 0)
    {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
namespace
{
uint64_t CpuNanoseconds(clockid_t clock)
{
    timespec time{};
    // A clock that cannot be read counts as 0.
    if (clock_gettime(clock, &time) != 0)
        return 0;
    return uint64_t(time.tv_sec) * 1000000000u + uint64_t(time.tv_nsec);
}
} // namespace

uint64_t ThreadCpuNanoseconds()
{
    return CpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

uint64_t ProcessCpuNanoseconds()
{
    return CpuNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}
} // namespace platform
