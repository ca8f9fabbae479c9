/*
 * Measures milliseconds from a base and derives server time as the last server value plus the
 * local time passed since it was set. That local time comes from the CTimer instance if one
 * exists, else from the millisecond clock. The frame readers change only when TimerUpdateFrameMSec
 * or a new server time is set.
 */
#include "base/Timer.h"

#include "platform/time/Clock.h"

namespace
{
uint32_t s_timerBase = 0;
uint32_t s_frameTime = 0;
uint32_t s_serverBase = 0;
uint32_t s_serverSyncLocal = 0;

uint32_t CurrentGameMillisecond()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : TimerGetMSec();
}
} // namespace

bool TimerInit()
{
    s_timerBase = platform::MillisecondClock();
    return true;
}

uint32_t TimerGetMSec()
{
    return platform::MillisecondClock() - s_timerBase;
}

void TimerUpdateFrameMSec()
{
    s_frameTime = TimerGetMSec();
}

uint32_t TimerGetFrameMSec()
{
    return s_frameTime;
}

void TimerSetServerTime(uint32_t serverTime)
{
    // Zero is ignored and keeps the previous offset.
    if (serverTime == 0)
        return;
    s_serverBase = serverTime;
    s_serverSyncLocal = CurrentGameMillisecond();
}

void TimerSetServerTimeAt(uint32_t serverTime, uint32_t clockMSec)
{
    if (serverTime == 0)
        return;
    const CTimer* timer = CTimer::InstancePtr();
    s_serverBase = serverTime;
    // A fixed-step clock runs apart from the caller's reading, and TimerGetServerMSec must
    // subtract a value of the same clock.
    s_serverSyncLocal = timer && !timer->UsesRealTime() ? timer->GetCurrentMillisecond() : clockMSec;
}

uint32_t TimerGetServerMSec()
{
    // Server time 5000 set at 200 and read at 260 gives 5060; unsigned wrap-around cancels out.
    return s_serverBase + CurrentGameMillisecond() - s_serverSyncLocal;
}

uint32_t TimerGetServerFrameMSec()
{
    return s_frameTime + s_serverBase - s_serverSyncLocal;
}

CTimer::CTimer()
{
    // Moves the base, so earlier TimerGetMSec readings no longer compare with later ones.
    TimerInit();
}

void CTimer::UseFixedStep()
{
    m_useRealTime = false;
}

void CTimer::Advance()
{
    if (m_useRealTime)
    {
        const uint32_t now = TimerGetMSec();
        // On the first step, or after ResetCurrentTime, the elapsed time is 0 rather than
        // everything since the base.
        if (m_currentMs == 0)
            m_currentMs = now;
        m_elapsedMs = now - m_currentMs;
        m_currentMs = now;
        return;
    }
    // The phase runs -1, 0, -1, 0; its low bit makes the steps 17, 16, 17, 16.
    ++m_stepPhase;
    if (m_stepPhase == 1)
        m_stepPhase = -1;
    m_currentMs += GetElapsedMillisecond();
    m_currentSeconds = static_cast<float>(m_currentMs) / 1000.0f;
}

void CTimer::Adjust(int32_t ms)
{
    // A negative ms wraps in the cast and so subtracts. In real-time mode this alters only the
    // next elapsed time.
    m_currentMs += static_cast<uint32_t>(ms);
}

uint32_t CTimer::GetCurrentMillisecond() const
{
    return m_useRealTime ? TimerGetMSec() : m_currentMs;
}

float CTimer::GetCurrentSecond() const
{
    return m_useRealTime ? static_cast<float>(TimerGetMSec()) / 1000.0f : m_currentSeconds;
}

uint32_t CTimer::GetElapsedMillisecond() const
{
    if (m_useRealTime)
        return m_elapsedMs;
    return 16u + static_cast<uint32_t>(m_stepPhase & 1);
}

float CTimer::GetElapsedSecond() const
{
    return static_cast<float>(GetElapsedMillisecond()) / 1000.0f;
}

void CTimer::ResetCurrentTime()
{
    m_currentMs = 0;
}
