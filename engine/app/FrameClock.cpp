/*
 * Passes the frame clock's calls straight to the engine timer and platform sleep.
 */
#include "app/FrameClock.h"

#include "base/Timer.h"
#include "platform/time/Clock.h"

uint32_t CSystemFrameClock::Now()
{
    return TimerGetMSec();
}

void CSystemFrameClock::Sleep(uint32_t ms)
{
    platform::SleepMilliseconds(ms);
}
