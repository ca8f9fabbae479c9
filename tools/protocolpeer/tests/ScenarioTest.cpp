/*
 * Plays short scripts against a real peer over a local socket and checks how the runner ends:
 * done, or failed with a reason. Peer, runner and client share one thread, so nothing moves unless
 * StepUntil keeps stepping the runner while its condition polls the client or the runner.
 */
#include "Scenario.h"
#include "RawClient.h"
#include "ServerRecords.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using protocolpeer::testing::RawClient;

namespace
{
bool StepUntil(ScenarioRunner& runner, const std::function<bool()>& done)
{
    const uint32_t start = platform::MillisecondClock();
    while (!done())
    {
        // The unsigned difference stays right when the clock wraps; after five seconds the wait
        // gives up.
        if (platform::MillisecondClock() - start > 5000)
            return false;
        runner.Step();
        platform::SleepMilliseconds(1);
    }
    return true;
}
} // namespace

TEST(Scenario, PlaysSendsAndExpectsInOrder)
{
    ProtocolPeer peer(PeerRole::Game);
    ASSERT_TRUE(peer.Listen());
    ScenarioRunner runner(peer, Scenario()
                                    .Send(records::Phase(1), Delivery::ByteByByte)
                                    .Expect({254})
                                    .SkipUntil(10)
                                    .ExpectHeader(6)
                                    .Send(records::Ping()));
    RawClient client(peer.Port());
    // The phase record arrives byte by byte, so both bytes are awaited before comparing.
    ASSERT_TRUE(StepUntil(runner, [&] { return client.Received().size() == 2; }));
    EXPECT_EQ(client.Received(), records::Phase(1));
    // Eleven bytes make four records of 1, 7, 1 and 2 bytes; the chat states its length, 7, in its
    // second and third bytes.
    client.Send({254, 3, 7, 0, 0, 'a', 'b', 0, 10, 6, 1}); // pong, chat, enter game, select
    ASSERT_TRUE(StepUntil(runner, [&] { return runner.Done() || runner.Failed(); }));
    EXPECT_FALSE(runner.Failed()) << runner.Failure();
    // The ping adds one byte to the two received before.
    ASSERT_TRUE(StepUntil(runner, [&] { return client.Received().size() == 3; }));
    EXPECT_EQ(runner.Taken().size(), 3u);
}

TEST(Scenario, ReportsARecordThatDiffers)
{
    ProtocolPeer peer(PeerRole::Game);
    ASSERT_TRUE(peer.Listen());
    // The header agrees and only the second byte differs, 2 against 1.
    ScenarioRunner runner(peer, Scenario().Expect({6, 1}));
    RawClient client(peer.Port());
    client.Send({6, 2});
    ASSERT_TRUE(StepUntil(runner, [&] { return runner.Failed(); }));
    EXPECT_NE(runner.Failure().find("expected 06 01"), std::string::npos) << runner.Failure();
}

TEST(Scenario, ReportsARecordTheServerDoesNotKnow)
{
    ProtocolPeer peer(PeerRole::Account);
    ASSERT_TRUE(peer.Listen());
    ScenarioRunner runner(peer, Scenario().ExpectHeader(111));
    RawClient client(peer.Port());
    client.Send({1, 2, 3});
    ASSERT_TRUE(StepUntil(runner, [&] { return runner.Failed(); }));
}
