#pragma once

#include "platform/time/Clock.h"

#include <chrono>
#include <functional>

// Runs step until done() holds or the time limit passes; true when done() held. The limit only
// guards against a hang: a loaded machine may take seconds for what takes milliseconds alone.
// It is measured on the machine's own steady clock, not the game clock, which tests may hold or
// shift.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, uint32_t limitMs = 60000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        step();
        platform::SleepMilliseconds(1);
    }
    return true;
}
