/*
 * Drives a CServerStateChecker against a peer on loopback and compares the script calls it makes
 * with exact strings. A test lists channels, calls Request, then steps the checker's Update and
 * the peer's Pump in turn, since the loop has to move both ends. An answer, a failure or a timeout
 * ends the request by emptying the channel list, so a channel count of 0 serves as the sign of
 * completion.
 */
#include "ScriptObjects.h"

#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "PumpUntil.h"
#include "ServerRecords.h"
#include "net/ServerStateChecker.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
class StateChecker : public ::testing::Test
{
protected:
    StateChecker() : server(PeerRole::Channel) { checker.Create(handler.Object()); }
    void SetUp() override { ASSERT_TRUE(server.Listen()); }

    // Waits for the request byte, answers, and runs Update until the list is empty.
    void Answer(const std::vector<uint8_t>& answer, Delivery delivery)
    {
        std::vector<uint8_t> request;
        ASSERT_TRUE(PumpUntil(
            [&] {
                checker.Update();
                server.Pump();
            },
            [&] { return server.TakeRecord(&request); }));
        // The whole request is the single byte 206; comparing the full vector also catches extra
        // bytes.
        EXPECT_EQ(request, std::vector<uint8_t>{206});
        server.Send(answer, delivery);
        ASSERT_TRUE(PumpUntil(
            [&] {
                server.Pump();
                checker.Update();
            },
            [&] { return checker.GetChannelCount() == 0; }));
    }

    CServerStateChecker checker;
    ScriptRecorder handler;
    ProtocolPeer server;
};
} // namespace

TEST_F(StateChecker, ReportsEachListedChannelOnce)
{
    checker.AddChannel(1, "127.0.0.1", server.Port());
    checker.AddChannel(2, "127.0.0.1", 13002);
    checker.AddChannel(3, "127.0.0.1", 13002);
    checker.Request();
    // The answer pairs ports with states. Channels 2 and 3 share port 13002, and its state 3 goes
    // to channel 2, the first one listed; port 9 belongs to no listed channel and is passed over.
    Answer(rec::ChannelStatus({{server.Port(), 1}, {13002, 3}, {9, 2}}), Delivery::ByteByByte);
    EXPECT_EQ(handler.Calls(), "[('NotifyChannelState', 1, 1), ('NotifyChannelState', 2, 3)]");
}

TEST_F(StateChecker, EmptyListSendsNothing)
{
    checker.Request();
    // There is no event to wait for when nothing is sent, so a fixed 20 rounds give a connect the
    // chance to show up.
    for (int i = 0; i < 20; ++i)
    {
        checker.Update();
        server.Pump();
    }
    EXPECT_EQ(server.AcceptedCount(), 0);
    EXPECT_EQ(handler.Calls(), "[]");
}

TEST_F(StateChecker, AnswerWithCountZeroEmptiesTheListSilently)
{
    checker.AddChannel(1, "127.0.0.1", server.Port());
    checker.Request();
    Answer(rec::ChannelStatus({}), Delivery::Whole);
    EXPECT_EQ(handler.Calls(), "[]");
}

TEST_F(StateChecker, OtherHeaderLeavesTheListInPlace)
{
    checker.AddChannel(1, "127.0.0.1", server.Port());
    checker.Request();
    std::vector<uint8_t> request;
    ASSERT_TRUE(PumpUntil(
        [&] {
            checker.Update();
            server.Pump();
        },
        [&] { return server.TakeRecord(&request); }));
    // Five bytes like an answer with count zero, but headed 99 instead of 210, so the list must
    // survive it.
    server.Send({99, 0, 0, 0, 0});
    for (int i = 0; i < 50; ++i)
    {
        server.Pump();
        checker.Update();
    }
    EXPECT_EQ(checker.GetChannelCount(), 1u);
    checker.Initialize();
    EXPECT_EQ(checker.GetChannelCount(), 0u);
}

TEST_F(StateChecker, FailuresReportStateZeroForEveryChannel)
{
    // A connect that cannot start.
    checker.AddChannel(1, "|", 1);
    checker.AddChannel(2, "127.0.0.1", 2);
    checker.Request();
    // No Update has run: Request itself reports the failed connect, for channel 2 as well as for
    // the channel with the bad address.
    EXPECT_EQ(handler.Calls(), "[('NotifyChannelState', 1, 0), ('NotifyChannelState', 2, 0)]");
    EXPECT_EQ(checker.GetChannelCount(), 0u);

    // A server that closes without answering.
    handler.Forget();
    checker.AddChannel(5, "127.0.0.1", server.Port());
    checker.Request();
    ASSERT_TRUE(PumpUntil(
        [&] {
            checker.Update();
            server.Pump();
        },
        [&] { return server.IsConnected(); }));
    // Closed after the accept was seen, so the checker loses an established connection rather than
    // a pending one.
    server.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { checker.Update(); }, [&] { return checker.GetChannelCount() == 0; }));
    EXPECT_EQ(handler.Calls(), "[('NotifyChannelState', 5, 0)]");
}

TEST_F(StateChecker, NoAnswerInTimeReportsStateZero)
{
    checker.AddChannel(7, "127.0.0.1", server.Port());
    // Channels that were only listed are not waiting for an answer.
    platform::SetMillisecondClockOffset(60000);
    checker.Update();
    platform::SetMillisecondClockOffset(0);
    EXPECT_EQ(handler.Calls(), "[]");

    checker.Request();
    ASSERT_TRUE(PumpUntil(
        [&] {
            checker.Update();
            server.Pump();
        },
        [&] { return server.IsConnected(); }));
    checker.Update();
    EXPECT_EQ(handler.Calls(), "[]");
    // Six seconds ahead is enough for one Update to give up, whereas the Update just before, on
    // the real clock, reported nothing.
    platform::SetMillisecondClockOffset(6000);
    checker.Update();
    platform::SetMillisecondClockOffset(0);
    EXPECT_EQ(handler.Calls(), "[('NotifyChannelState', 7, 0)]");
    EXPECT_EQ(checker.GetChannelCount(), 0u);
}

TEST_F(StateChecker, AnswerWithAnImpossibleCountFailsTheRequest)
{
    checker.AddChannel(1, "127.0.0.1", 13000);
    const std::vector<uint8_t> answer = ByteWriter().U8(210).I32(-1).Bytes();
    // Feeds the bytes without a socket or a Request. The count of -1 is treated as a failure:
    // state 0 and an emptied list.
    checker.ReplayAnswer(answer.data(), static_cast<int>(answer.size()));
    EXPECT_EQ(handler.Calls(), "[('NotifyChannelState', 1, 0)]");
    EXPECT_EQ(checker.GetChannelCount(), 0u);
}
