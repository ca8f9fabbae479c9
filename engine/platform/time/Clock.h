#pragma once

#include <cstdint>

namespace platform
{
// Milliseconds of a steady clock, truncated to 32 bits: the value wraps to 0 after 2^32 ms,
// exactly like the multimedia timer the engine was written against. Callers subtract in
// unsigned arithmetic, which stays correct across the wrap. Any thread.
uint32_t MillisecondClock();

// Shifts every later MillisecondClock() result by offset (wrapping). Tests use it to reach the
// 32-bit wrap without waiting 49 days; the client never calls it.
void SetMillisecondClockOffset(uint32_t offset);

// While held, MillisecondClock() stands at the moment the hold began (plus the offset), so a
// test that steps time with the offset is not moved on by the time its machine takes. The client
// never calls it.
void HoldMillisecondClock(bool held);

// The processor time the calling thread has used so far, in nanoseconds: unlike a wall clock it
// does not run on while the thread waits or another program has the processor.
uint64_t ThreadCpuNanoseconds();
// The processor time all threads of the process have used so far, in nanoseconds (those of the
// libraries too, such as a software renderer's own).
uint64_t ProcessCpuNanoseconds();

// Sleeps the calling thread for at least ms milliseconds; 0 yields the time slice.
void SleepMilliseconds(uint32_t ms);
} // namespace platform
