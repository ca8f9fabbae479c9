#pragma once

#include "base/Singleton.h"

#include <cstdint>

// Millisecond clock relative to the timer base, and the server-time offset. Main thread only.
bool TimerInit();
uint32_t TimerGetMSec();
void TimerUpdateFrameMSec();
uint32_t TimerGetFrameMSec();
void TimerSetServerTime(uint32_t serverTime);
// The same with the millisecond clock already read by the caller (TimerGetMSec): a real-time
// game clock takes that reading instead of reading the clock again.
void TimerSetServerTimeAt(uint32_t serverTime, uint32_t clockMSec);
uint32_t TimerGetServerMSec();
uint32_t TimerGetServerFrameMSec();

// The game clock. Real-time mode follows the millisecond clock; fixed-step mode advances by
// 17 and 16 ms alternately per step, however long a frame really takes.
class CTimer : public CSingleton<CTimer>
{
public:
    CTimer();
    ~CTimer() override = default;

    void UseFixedStep();
    void Advance();
    void Adjust(int32_t ms);
    uint32_t GetCurrentMillisecond() const;
    bool UsesRealTime() const { return m_useRealTime; }
    float GetCurrentSecond() const;
    uint32_t GetElapsedMillisecond() const;
    float GetElapsedSecond() const;
    void ResetCurrentTime();

private:
    bool m_useRealTime = true;
    uint32_t m_currentMs = 0;
    float m_currentSeconds = 0.0f;
    uint32_t m_elapsedMs = 0;
    int32_t m_stepPhase = 0;
};
