#pragma once

#include "ProtocolPeer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocolpeer
{
// What the peer does on one connection, in order: records to send, records to expect (the
// whole record byte for byte, or only its header), skipping, closing.
class Scenario
{
public:
    struct Step
    {
        enum class Kind
        {
            Send,
            Expect,       // the next record equals bytes exactly
            ExpectHeader, // the next record has this header
            SkipUntil,    // records are dropped until one with this header, which is taken
            Close,
        };
        Kind kind;
        std::vector<uint8_t> bytes;
        uint8_t header = 0;
        Delivery delivery = Delivery::Whole;
    };

    Scenario& Send(const std::vector<uint8_t>& bytes, Delivery delivery = Delivery::Whole);
    Scenario& Expect(const std::vector<uint8_t>& bytes);
    Scenario& ExpectHeader(uint8_t header);
    Scenario& SkipUntil(uint8_t header);
    Scenario& Close();

    const std::vector<Step>& Steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;
};

// Plays a scenario on a peer. Step() pumps the peer once and runs every step that can run
// now; a record that differs from the expected one ends the run with a failure text.
class ScenarioRunner
{
public:
    ScenarioRunner(ProtocolPeer& peer, Scenario scenario) : m_peer(peer), m_scenario(std::move(scenario)) {}

    void Step();
    bool Done() const { return m_next >= m_scenario.Steps().size() && !m_peer.HasPendingOutput(); }
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }
    // The records taken by Expect, ExpectHeader and SkipUntil steps, in order.
    const std::vector<std::vector<uint8_t>>& Taken() const { return m_taken; }

private:
    bool RunStep(const Scenario::Step& step);

    ProtocolPeer& m_peer;
    Scenario m_scenario;
    std::size_t m_next = 0;
    std::string m_failure;
    std::vector<std::vector<uint8_t>> m_taken;
};

// Hex text of bytes ("01 ff 2a"), for failure messages.
std::string HexText(const std::vector<uint8_t>& bytes);
} // namespace protocolpeer
