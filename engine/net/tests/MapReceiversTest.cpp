// The receivers of the world around the player: warp, clock, channel, minimap and atlas marks,
// compass and the guild mark upload values, against the protocol peer's records.
#include "GameReceiverFixture.h"

#include "GameRecordsMap.h"
#include "base/LogFile.h"
#include "base/tests/ScopedErrorLog.h"
#include "base/tests/TestFolder.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonMiniMap.h"
#include "world/PythonBackground.h"

#include "platform/time/Clock.h"

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
class MapReceivers : public GameReceiverFixture
{
protected:
    CPythonMiniMap minimap;
};
INSTANTIATE_RECORD_DELIVERIES(MapReceivers);
} // namespace

TEST_P(MapReceivers, ChannelClockAndUploadValues)
{
    ASSERT_TRUE(Deliver(Join({rec::CurrentChannel(4), rec::Time(123456), rec::MarkUploadValues(7, 9)})));
    EXPECT_EQ(GameCalls(), "[('BINARY_NEW_CurrentChannel', 4)]");
    uint32_t low = 0;
    uint32_t high = 0;
    stream.GetMarkUploadValues(&low, &high);
    EXPECT_EQ(low, 7u);
    EXPECT_EQ(high, 9u);
}

TEST_P(MapReceivers, CompassRecordsReadOnlyWhatTheirTypeCarries)
{
    ASSERT_TRUE(Deliver(rec::Compass(0)));
    EXPECT_FALSE(player.IsCompassActive());
    ASSERT_TRUE(Deliver(rec::Compass(1, 5000, 6000)));
    EXPECT_TRUE(player.IsCompassActive());

    bool reached = true;
    const std::string log = DeliverLogged(ByteWriter().U8(110).U16(8).U8(1).U32(5).Bytes(), &reached);
    EXPECT_TRUE(Refused(log, 110));
    EXPECT_NE(log.find("RecvCompassPacket: a record of 8 bytes has no position"), std::string::npos) << log;
}

// A server that floods a record the client refuses: the lines each copy logs reach the error log
// twice and are then only counted, so that no server can fill the disk with them.
TEST_P(MapReceivers, AFloodOfARefusedRecordIsLoggedTwiceAndThenCounted)
{
    TestFolder folder;
    {
        const ScopedErrorLog errorLog;
        constexpr int kCopies = 3000;
        const std::vector<uint8_t> refused = ByteWriter().U8(110).U16(8).U8(1).U32(5).Bytes();
        std::vector<uint8_t> flood;
        for (int copy = 0; copy < kCopies; ++copy)
            flood.insert(flood.end(), refused.begin(), refused.end());
        Feed(flood);
        TraceError("after the flood");
    }

    const std::string log = TestFolder::Read("Temp/syserr.txt");
    std::size_t copies = 0;
    const std::string line = "has no position";
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++copies;
    EXPECT_LE(copies, 3u) << log;
    EXPECT_NE(log.find("more times in all"), std::string::npos) << log;
    EXPECT_NE(log.find("after the flood"), std::string::npos) << log;
    EXPECT_LT(log.size(), 4096u) << log;
}

TEST_P(MapReceivers, NPCPositionsReplaceTheAtlasMarks)
{
    ASSERT_TRUE(
        Deliver(rec::NPCPositions({{1, "Old Man", 2560, 5120}, {3, "Gate north", 100, 200}, {1, "Smith", 7, 8}})));
    ASSERT_EQ(minimap.GetAtlasNPCMarks().size(), 2u);
    EXPECT_EQ(minimap.GetAtlasNPCMarks()[1].m_strText, "Smith");
    ASSERT_EQ(minimap.GetAtlasWarpMarks().size(), 1u);
    EXPECT_FLOAT_EQ(minimap.GetAtlasWarpMarks()[0].m_fY, 200.0f);

    ASSERT_TRUE(Deliver(rec::NPCPositions({})));
    EXPECT_TRUE(minimap.GetAtlasNPCMarks().empty()) << "a count of 0 clears the marks";
    EXPECT_TRUE(minimap.GetAtlasWarpMarks().empty());

    // A count beyond the record: the marks read before stay, the record is refused.
    bool reached = true;
    const std::string log = DeliverLogged(rec::NPCPositions({{1, "First", 1, 1}}, 3), &reached);
    EXPECT_TRUE(Refused(log, 115));
    EXPECT_NE(log.find("mark 1 of 3 runs past the record of 39 bytes"), std::string::npos) << log;
    EXPECT_EQ(minimap.GetAtlasNPCMarks().size(), 1u);
}

TEST_P(MapReceivers, TargetMarksAndTheirGroundEffects)
{
    CPythonBackground background;
    ASSERT_TRUE(Deliver(Join({rec::TargetCreate(5, "Chest", 0, 1), rec::TargetCreate(6, "Guard", 900, 0)})));
    ASSERT_EQ(minimap.GetWayPoints().size(), 2u);
    EXPECT_EQ(minimap.GetWayPoints()[0].m_strText, "Chest");
    EXPECT_EQ(minimap.GetWayPoints()[1].m_dwChrVID, 900u);
    EXPECT_EQ(background.GetTargetEffects().count(5), 0u) << "a named mark has no ground effect";
    EXPECT_EQ(background.GetTargetEffects().count(6), 1u);
    EXPECT_EQ(GameCalls(), "[('BINARY_OpenAtlasWindow',), ('BINARY_OpenAtlasWindow',)]");

    ASSERT_TRUE(Deliver(Join({rec::TargetUpdate(5, 300, 400), rec::TargetDelete(6)})));
    EXPECT_EQ(background.GetTargetEffects().count(6), 0u);
    ASSERT_EQ(minimap.GetWayPoints().size(), 1u);
    EXPECT_EQ(minimap.GetWayPoints()[0].m_dwID, 5u);
}

// A warp to an address no connection can even be tried to (the broadcast address) is logged and
// goes back to the login window, as a lost connection does; the client never stays in a game
// without a server.
TEST_P(MapReceivers, AWarpThatCannotConnectGoesBackToTheLogin)
{
    CPythonSystem system;
    ConnectGame();
    ::testing::internal::CaptureStderr();
    Feed(rec::Warp(1000, 2000, 0xFFFFFFFFu, game.Port()));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the game server at 255.255.255.255:" + std::to_string(game.Port()) +
                       " cannot be reached; back to the login window"),
              std::string::npos)
        << log;
    EXPECT_TRUE(handler.Received("('SetLoginPhase',)")) << handler.Calls();
    EXPECT_FALSE(stream.IsOnline());
}

// A server that takes the warp's connection and then says nothing: once the greeting is overdue
// the client logs why and goes back to the login window, as for a warp it cannot connect.
TEST_P(MapReceivers, AWarpToAServerThatNeverGreetsGoesBackToTheLogin)
{
    CPythonSystem system;
    ConnectGame();
    platform::SetMillisecondClockOffset(0);
    platform::HoldMillisecondClock(true);
    Feed(rec::Warp(1000, 2000, 0x0100007f, game.Port()));
    ASSERT_TRUE(PumpUntilTrue([&] { return game.AcceptedCount() == 2 && stream.IsOnline(); }));
    platform::SetMillisecondClockOffset(10000);
    Pump();
    EXPECT_TRUE(stream.IsOnline()) << "still within the time";
    EXPECT_FALSE(handler.Received("('SetLoginPhase',)")) << handler.Calls();

    ::testing::internal::CaptureStderr();
    platform::SetMillisecondClockOffset(10001);
    Pump();
    const std::string log = ::testing::internal::GetCapturedStderr();
    platform::HoldMillisecondClock(false);
    platform::SetMillisecondClockOffset(0);
    EXPECT_NE(log.find("the server at 127.0.0.1:" + std::to_string(game.Port()) +
                       " sent no greeting within 10 seconds; back to the login window"),
              std::string::npos)
        << log;
    EXPECT_TRUE(handler.Received("('SetLoginPhase',)")) << handler.Calls();
    EXPECT_FALSE(stream.IsOnline());
}

TEST_P(MapReceivers, AWarpConnectsToTheNextServerAndEntersDirectly)
{
    CPythonSystem system;
    ConnectGame();
    ASSERT_EQ(game.AcceptedCount(), 1);
    Feed(rec::Warp(1000, 2000, 0x0100007f, game.Port()));
    EXPECT_TRUE(system.IsWarping());
    EXPECT_TRUE(stream.IsDirectEnter());
    EXPECT_EQ(GameCalls(), "[('HideWindows',)]");
    ASSERT_TRUE(PumpUntilTrue([&] { return game.AcceptedCount() == 2 && stream.IsOnline(); }));
}
