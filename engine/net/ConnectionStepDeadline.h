#pragma once

#include <cstdint>

// The step of a connection on which the client waits for the server (its greeting after the
// connect, the answer to the login, the entry into the game once the client asked for it) and
// the moment the client stops waiting. Only an awaited step has a deadline: a connection that
// stands in a phase waits for nothing. Times are the millisecond clock (TimerGetMSec).
class CConnectionStepDeadline
{
public:
    enum class EStep
    {
        None,
        Greeting,
        LoginAnswer,
        EnteringGame,
    };

    // Waits for the step from now on (a step awaited before is no longer).
    void Await(EStep step, uint32_t now);
    // The step is done (or the connection gone) when it is the one awaited.
    void Done(EStep step);
    void Clear() { m_step = EStep::None; }
    EStep Awaited() const { return m_step; }
    // The step whose time is over at now, which then is no longer awaited; None otherwise.
    EStep TakeExpired(uint32_t now);

    static uint32_t LimitMs(EStep step);
    // What the server did not send, for the log line ("greeting", ...).
    static const char* Describe(EStep step);

private:
    EStep m_step = EStep::None;
    uint32_t m_since = 0;
};
