/*
 * Builds a list of connection steps and plays it against a peer. The builder calls append steps
 * and return the scenario for chaining; the runner works through them in order, holding at a step
 * that cannot run yet and trying it again on the next call. The first failure text stops the run
 * for good, as nothing here clears it.
 */
#include "Scenario.h"

#include <cstdio>

namespace protocolpeer
{
Scenario& Scenario::Send(const std::vector<uint8_t>& bytes, Delivery delivery)
{
    m_steps.push_back({Step::Kind::Send, bytes, 0, delivery});
    return *this;
}

Scenario& Scenario::Expect(const std::vector<uint8_t>& bytes)
{
    // An empty expectation gets header 0, which avoids reading bytes[0] of an empty vector.
    m_steps.push_back({Step::Kind::Expect, bytes, bytes.empty() ? uint8_t(0) : bytes[0], Delivery::Whole});
    return *this;
}

Scenario& Scenario::ExpectHeader(uint8_t header)
{
    m_steps.push_back({Step::Kind::ExpectHeader, {}, header, Delivery::Whole});
    return *this;
}

Scenario& Scenario::SkipUntil(uint8_t header)
{
    m_steps.push_back({Step::Kind::SkipUntil, {}, header, Delivery::Whole});
    return *this;
}

Scenario& Scenario::Close()
{
    m_steps.push_back({Step::Kind::Close, {}, 0, Delivery::Whole});
    return *this;
}

std::string HexText(const std::vector<uint8_t>& bytes)
{
    std::string text;
    // Two digits, a space and the closing zero fill the four bytes; the returned text therefore
    // ends in a space.
    char part[4];
    for (const uint8_t byte : bytes)
    {
        std::snprintf(part, sizeof(part), "%02x ", byte);
        text += part;
    }
    return text;
}

void ScenarioRunner::Step()
{
    m_peer.Pump();
    // m_next moves on only after a step has succeeded, so it still points at the step that failed
    // or waits.
    while (!Failed() && m_next < m_scenario.Steps().size() && RunStep(m_scenario.Steps()[m_next]))
        ++m_next;
    m_peer.Pump();
    // An earlier failure text is kept rather than replaced by this one.
    if (m_peer.HasUnframedInput() && !Failed())
        m_failure = "the client sent a record this server does not know";
}

bool ScenarioRunner::RunStep(const Scenario::Step& step)
{
    using Kind = Scenario::Step::Kind;
    switch (step.kind)
    {
    case Kind::Send:
        if (!m_peer.IsConnected())
            return false;
        m_peer.Send(step.bytes, step.delivery);
        return true;
    case Kind::Close:
        // Closing waits until the output of earlier Send steps has gone.
        if (m_peer.HasPendingOutput())
            return false;
        m_peer.CloseClient();
        return true;
    case Kind::Expect:
    case Kind::ExpectHeader:
    case Kind::SkipUntil: {
        std::vector<uint8_t> record;
        while (m_peer.TakeRecord(&record))
        {
            if (step.kind == Kind::SkipUntil && record[0] != step.header)
                continue;
            if (step.kind == Kind::Expect && record != step.bytes)
                m_failure = "expected " + HexText(step.bytes) + "\n     got " + HexText(record);
            else if (step.kind == Kind::ExpectHeader && record[0] != step.header)
                m_failure = "expected header " + std::to_string(step.header) + ", got " + HexText(record);
            // A mismatched record is kept too, while records dropped by SkipUntil are not.
            m_taken.push_back(record);
            return !Failed();
        }
        return false;
    }
    }
    return false;
}
} // namespace protocolpeer
