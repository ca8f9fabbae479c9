#include "net/ConnectionStepDeadline.h"

void CConnectionStepDeadline::Await(EStep step, uint32_t now)
{
    m_step = step;
    m_since = now;
}

void CConnectionStepDeadline::Done(EStep step)
{
    if (m_step == step)
        m_step = EStep::None;
}

CConnectionStepDeadline::EStep CConnectionStepDeadline::TakeExpired(uint32_t now)
{
    // Measured as time since the wait began, which stays right when the clock wraps.
    if (m_step == EStep::None || now - m_since <= LimitMs(m_step))
        return EStep::None;
    const EStep expired = m_step;
    m_step = EStep::None;
    return expired;
}

uint32_t CConnectionStepDeadline::LimitMs(EStep step)
{
    // A server that answers at all answers within a second or two; these leave room for a slow
    // line and a busy server, and are still short enough that a player does not give up first.
    switch (step)
    {
    case EStep::Greeting: return 10000;
    case EStep::LoginAnswer: return 30000;
    case EStep::EnteringGame: return 30000;
    case EStep::None: break;
    }
    return 0;
}

const char* CConnectionStepDeadline::Describe(EStep step)
{
    switch (step)
    {
    case EStep::Greeting: return "greeting";
    case EStep::LoginAnswer: return "answer to the login";
    case EStep::EnteringGame: return "entry into the game";
    case EStep::None: break;
    }
    return "nothing";
}
