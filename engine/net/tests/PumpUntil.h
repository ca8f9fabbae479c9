#pragma once

#include "platform/time/Clock.h"

#include <functional>

// Runs step until done() holds or the time limit passes; true when done() held. The limit only
// guards against a hang: a loaded machine may take seconds for what takes milliseconds alone.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, uint32_t limitMs = 60000)
{
    const uint32_t start = platform::MillisecondClock();
    while (!done())
    {
        if (platform::MillisecondClock() - start > limitMs)
            return false;
        step();
        platform::SleepMilliseconds(1);
    }
    return true;
}
