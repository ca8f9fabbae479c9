#pragma once

#include <cstdint>

// The clock the main loop steps by: milliseconds since the timer base (32-bit, wrapping) and a
// sleep. The application uses the system's; tests hand it a clock they move themselves.
class IFrameClock
{
public:
    virtual ~IFrameClock() = default;
    virtual uint32_t Now() = 0;
    virtual void Sleep(uint32_t ms) = 0;
};

// TimerGetMSec and a real sleep.
class CSystemFrameClock : public IFrameClock
{
public:
    uint32_t Now() override;
    void Sleep(uint32_t ms) override;
};

// a - b as a signed difference: correct across the 32-bit wrap while the two lie less than
// 2^31 ms apart. Positive when a is later.
constexpr int32_t MillisecondsBetween(uint32_t a, uint32_t b)
{
    return static_cast<int32_t>(a - b);
}
