// Records of the party, guild, quests and feature windows sent by the game-server peer over a
// real connection, whole and one byte per frame.
#include "SessionFixture.h"

#include "GameRecordsFeatureWindows.h"
#include "GameRecordsQuest.h"
#include "GameRecordsSocial.h"
#include "gamedata/PythonGuild.h"
#include "platform/time/Clock.h"

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
class GameRecordsOverTheWire : public SessionFixture, public ::testing::WithParamInterface<Delivery>
{
protected:
    void TearDown() override { stream.ReleaseScriptObjects(); }

    CPythonGuild guild;
};

struct ClockHold
{
    ClockHold() { platform::HoldMillisecondClock(true); }
    ~ClockHold() { platform::HoldMillisecondClock(false); }
};

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(Deliveries, GameRecordsOverTheWire, ::testing::Values(Delivery::Whole, Delivery::ByteByByte),
                         [](const ::testing::TestParamInfo<Delivery>& info) {
                             return info.param == Delivery::Whole ? "Whole" : "ByteByByte";
                         });
} // namespace

TEST_P(GameRecordsOverTheWire, FixedSizedAndSubHeaderRecordsArriveWhole)
{
    ConnectGame();
    stream.SetGamePhase();
    Window(CPythonNetworkStream::PHASE_WINDOW_GAME).Forget();
    // The guild record's page refreshes wait for the refresh interval. Delivered a byte a frame,
    // the records after it would take longer than the interval on a slow machine and the
    // refreshes would come between them: no time passes while they arrive.
    const ClockHold clock;
    rec::RewardEntry reward;
    reward.text0 = "Boss";
    game.Send(Join({
                  rec::PartyAdd(11, "Friend"),
                  rec::Guild(3, ByteWriter().U8(1).U8(2).Text("Recruit", 9).U8(1).Bytes()),
                  rec::Reward({reward}),
                  rec::TreasureHunt(0, ByteWriter().U8(1).U8(2).I32(-3).Bytes()),
                  rec::Ping(),
              }),
              GetParam());
    EXPECT_EQ(NextRecord(), std::vector<uint8_t>{HEADER_CG_PONG});
    const CPythonGuild::SGuildGradeData* grade = nullptr;
    ASSERT_TRUE(guild.GetGradeDataPtr(2, &grade));
    EXPECT_EQ(grade->strName, "Recruit");
    const std::string calls = Window(CPythonNetworkStream::PHASE_WINDOW_GAME).Calls();
    EXPECT_NE(calls.find("('AddPartyMember', 11, 'Friend'), ('reward_clear',), "
                         "('reward_insert', 0, 0, 'Boss', '', 0, 0, 0, 0, 0, 0, 0, 0), ('reward_update',), "
                         "('TreasureHuntProcess', 0, (1, 2, -3))"),
              std::string::npos)
        << calls;
}
