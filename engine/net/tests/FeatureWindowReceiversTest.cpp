// The receivers of the feature windows, against the protocol peer's records.
#include "GameReceiverFixture.h"

#include "GameRecordsFeatureWindows.h"
#include "gamedata/PythonAcce.h"
#include "gamedata/PythonCubeRenewal.h"

#include <cstring>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// The tests are parameterised by the way records are delivered, so each expectation has to hold
// for every delivery that the macro below sets up.
class FeatureWindowReceivers : public GameReceiverFixture
{
protected:
    // The cube state lets go of its script handler before the base fixture is taken down. The
    // recipe test hands it a recorder that is local to that test.
    void TearDown() override
    {
        cube.ReleaseScriptObjects();
        GameReceiverFixture::TearDown();
    }

    CPythonAcce acce;
    CPythonCubeRenewal cube;
};
INSTANTIATE_RECORD_DELIVERIES(FeatureWindowReceivers);

// Hit points above 32 bits show that the values are passed on whole. The fixed 1 and 2 reappear as
// the first and last values of the hit point call, which is how the tests tell these fields apart.
rec::TournamentFighter Fighter(uint32_t id, const char* name, uint8_t score)
{
    rec::TournamentFighter fighter;
    fighter.id = id;
    fighter.race = 3;
    fighter.name = name;
    fighter.value0 = 1;
    fighter.hp = 6'000'000'000LL;
    fighter.maxHp = 7'000'000'000LL;
    fighter.score = score;
    fighter.value1 = 2;
    return fighter;
}
} // namespace

TEST_P(FeatureWindowReceivers, FishingWithoutTheCharacterOrItemTable)
{
    // Five records go in together and one call comes out. The delivery still succeeds, so a record
    // that cannot be acted on is consumed and does not hold up those behind it.
    ASSERT_TRUE(Deliver(Join({rec::Fishing(0, 404, 10), rec::Fishing(4, 404, 0), rec::Fishing(5, 0, 0),
                              rec::Fishing(5, 27800, 0), rec::Fishing(9, 404, 0)})));
    EXPECT_EQ(GameCalls(), "[('OnFishingNotifyUnknown',)]");
}

TEST_P(FeatureWindowReceivers, ABossTableOfAnUnknownBossIsConsumed)
{
    // The table carries two rows; all of it has to be consumed although boss 404 is unknown and
    // nothing is shown.
    ASSERT_TRUE(Deliver(rec::BossDamageTable(404, 2, {{1, "Hero", 3, 4, 5000, 0}, {2, "Ann", 1, 1, 10, 0}})));
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(FeatureWindowReceivers, TheSashWindowFollowsTheServer)
{
    // Opens the window, then attaches the first material from cell 12 with a price of 25000 and
    // the second from cell 13 with the result item. The second record comes with the alert call.
    ASSERT_TRUE(Deliver(Join({
        rec::Acce(0, 1, 0, 0, 0, 0),
        rec::Acce(2, 1, 25000, 0, 1, 12),
        rec::Acce(2, 1, 0, 1, 1, 13, {85001, 10, 20}),
    })));
    uint8_t window = 0;
    uint16_t cell = 0;
    ASSERT_TRUE(acce.GetAttachedItem(1, &window, &cell));
    EXPECT_EQ(cell, 13);
    // The record of the second material carries a price of 0, yet the price given with the first
    // one is kept.
    EXPECT_EQ(acce.GetPrice(), 25000);
    uint32_t vnum = 0, minAbs = 0, maxAbs = 0;
    acce.GetResultItem(&vnum, &minAbs, &maxAbs);
    EXPECT_EQ(vnum, 85001u);
    EXPECT_EQ(maxAbs, 20u);

    // Removing the first material empties the second too.
    ASSERT_TRUE(Deliver(rec::Acce(3, 1, 0, 0, 0, 0)));
    // The query still succeeds for an emptied slot, so the cell of 0 is what shows that the
    // material is gone.
    ASSERT_TRUE(acce.GetAttachedItem(1, &window, &cell));
    EXPECT_EQ(cell, 0);

    bool reached = false;
    // Subheader 9 is unknown and stands between two valid ones. It is logged, and the close record
    // after it still arrives.
    const std::string log = DeliverLogged(
        Join({rec::Acce(4, 1, 0, 0, 0, 0, {1, 0, 0}), rec::Acce(9, 1, 0, 0, 0, 0), rec::Acce(1, 0, 0, 0, 0, 0)}),
        &reached);
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("CPythonNetworkStream::RecvAccePacket: unknown subheader 9"), std::string::npos) << log;
    // The window gets action numbers of its own: subheaders 0 to 3 arrive as 1 to 4, and subheader
    // 4 arrives as 4 as well.
    EXPECT_EQ(GameCalls(), "[('ActAcce', 1, 1), ('ActAcce', 3, 1), ('AlertAcce', 1), ('ActAcce', 3, 1), "
                           "('ActAcce', 4, 1), ('ActAcce', 4, 1), ('ActAcce', 2, 0)]");
}

TEST_P(FeatureWindowReceivers, CubeRecipesAreKeptWhole)
{
    ScriptRecorder handler;
    cube.SetCubeRenewalHandler(handler.Object());
    std::vector<uint8_t> recipe(257, 0);
    // The reward is an 8-byte number, a 4-byte count and one more byte, written at offset 8 of the
    // recipe; the category text starts at offset 157. A shift in the record layout would show up
    // in the fields checked below.
    const ByteWriter reward = ByteWriter().I64(71084).U32(3).U8(1);
    std::memcpy(recipe.data() + 8, reward.Bytes().data(), reward.Size());
    std::memcpy(recipe.data() + 157, "Weapons", 7);
    // Subheader 1 starts an empty list and each 2 adds a recipe. The three records after them give
    // two calls in all, one on the cube handler and one on the game window.
    ASSERT_TRUE(Deliver(Join({rec::CubeRenewal(1), rec::CubeRenewal(2, recipe), rec::CubeRenewal(2, recipe),
                              rec::CubeRenewal(3), rec::CubeRenewal(0), rec::CubeRenewal(8)})));
    ASSERT_EQ(cube.CountDates(), 2u);
    // Entry 1 is the second copy, so identical recipes are both kept, and the second is read at
    // the right place.
    const int64_t vnum = cube.GetDates()[1].vnum_reward;
    const uint32_t count = cube.GetDates()[1].count_reward;
    EXPECT_EQ(vnum, 71084);
    EXPECT_EQ(count, 3u);
    EXPECT_STREQ(cube.GetDates()[1].category, "Weapons");
    EXPECT_EQ(handler.Calls(), "[('BINARY_CUBE_RENEWAL_LOADING',)]");
    EXPECT_EQ(GameCalls(), "[('BINARY_CUBE_RENEWAL_OPEN',)]");

    // A new start drops the recipes received so far, so lists do not add up from one opening to
    // the next.
    ASSERT_TRUE(Deliver(rec::CubeRenewal(1)));
    EXPECT_EQ(cube.CountDates(), 0u);
}

TEST_P(FeatureWindowReceivers, BattlePassRanksAndKillFeed)
{
    rec::BattlePassMission mission;
    mission.value0 = 1;
    mission.value1 = 2;
    mission.value2 = 3;
    mission.value3 = 4;
    mission.value4 = 5;
    // Only the first reward is filled in. The empty ones are passed on too, as calls with three
    // zeros.
    mission.rewards[0] = {9, 100, 200};
    std::array<rec::RankEntry, 10> ranks;
    ranks[0] = {"Best", 7, 10'000'000'000ULL};
    ASSERT_TRUE(Deliver(Join({
        rec::BattlePassOpen(),
        rec::BattlePassMissions({mission}),
        rec::BattlePassUpdate(1, 2, -3),
        rec::RankList(ranks, 42, 5),
        rec::RankListSub(1, {1, 2, 3}),
        rec::KillInfo(1, 2, 3, "Killer", "Victim"),
    })));
    const std::string calls = GameCalls();
    // Compares the start of the list only, so the test does not depend on how many empty rewards
    // follow.
    EXPECT_EQ(calls.find("[('BINARY_ExtOpenBattlePass',), ('BINARY_ExtBattlePassAddMission', 1, 2, 3, 4, 5), "
                         "('BINARY_ExtBattlePassAddMissionReward', 1, 2, 9, 100, 200), "
                         "('BINARY_ExtBattlePassAddMissionReward', 1, 2, 0, 0, 0), "),
              0u)
        << calls;
    // The open call comes a second time directly after the last reward of the mission list. Ranks
    // follow in order from place 0, and places without a name are sent as empty rows.
    EXPECT_NE(
        calls.find("('BINARY_ExtBattlePassAddMissionReward', 1, 2, 0, 0, 0), ('BINARY_ExtOpenBattlePass',), "
                   "('BINARY_ExtBattlePassUpdate', 1, 2, -3), ('BINARY_UpdateRankList', 0, 'Best', 7, 10000000000), "
                   "('BINARY_UpdateRankList', 1, '', 0, 0)"),
        std::string::npos)
        << calls;
    // The second rank list record leaves no call between the rank of the player and the kill. The
    // kill passes its last two numbers in swapped order: 1, 2, 3 arrives as 1, 3, 2.
    EXPECT_NE(calls.find("('BINARY_UpdateRankList', 9, '', 0, 0), ('BINARY_UpdatePlayerRank', 42, 5), "
                         "('AddKillInfo', 'Killer', 'Victim', 1, 3, 2)]"),
              std::string::npos)
        << calls;

    Window(kGame).Forget();
    bool reached = true;
    // A list of 351 bytes behind a head of 4 gives the record of 355 bytes named in the log. It is
    // refused as a whole, and no row reaches the window.
    const std::string log = DeliverLogged(rec::RankListSub(0, std::vector<uint8_t>(351, 0)), &reached);
    EXPECT_TRUE(Refused(log, 225));
    EXPECT_NE(log.find("RecvRankListPacket: the list runs past the record of 355 bytes"), std::string::npos) << log;
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(FeatureWindowReceivers, TerritoryBoard)
{
    // Every record clears the board before its rows are added, so the empty one only clears. Rows
    // are numbered by their place in the record, and the values include a negative number and one
    // above 32 bits.
    ASSERT_TRUE(Deliver(Join({rec::Revadi({}), rec::Revadi({{1, -2, 3, 4, 5'000'000'000LL}, {6, 7, 8, 9, 10}})})));
    EXPECT_EQ(GameCalls(), "[('BINARY_RevadiUpdateClear',), ('BINARY_RevadiUpdateClear',), "
                           "('BINARY_RevadiUpdateInfo', 0, 1, -2, 3, 4, 5000000000), "
                           "('BINARY_RevadiUpdateInfo', 1, 6, 7, 8, 9, 10)]");
}

TEST_P(FeatureWindowReceivers, PvPTournamentBoard)
{
    // The first byte is the number of matches and the second the arena. Arenas count from 1 in the
    // record and from 0 in the window, so arena 2 appears as 1 in each call.
    const std::vector<uint8_t> match =
        Join({ByteWriter().U8(1).U8(2).U32(600).Bytes(), rec::TournamentFighterBytes(Fighter(5, "Left", 1)),
              rec::TournamentFighterBytes(Fighter(6, "Right", 2))});
    ASSERT_TRUE(Deliver(rec::PvPTournament(0, match)));
    EXPECT_EQ(GameCalls(), "[('SetPvPTournamentStartTime', 1, 600), ('SetPvPTournamentRace', 1, 0, 3), "
                           "('SetPvPTournamentScore', 1, 0, 1), ('SetPvPTournamentName', 1, 0, 'Left'), "
                           "('SetPvPTournamentHP', 1, 0, 1, 6000000000, 7000000000, 2), "
                           "('SetPvPTournamentRace', 1, 1, 3), ('SetPvPTournamentScore', 1, 1, 2), "
                           "('SetPvPTournamentName', 1, 1, 'Right'), "
                           "('SetPvPTournamentHP', 1, 1, 1, 6000000000, 7000000000, 2)]");

    Window(kGame).Forget();
    // The first fighter has id 0, so arena 4 has no full match and is cleared as index 3; the
    // fighter on the other side is not shown.
    const std::vector<uint8_t> emptyMatch =
        Join({ByteWriter().U8(1).U8(4).U32(0).Bytes(), rec::TournamentFighterBytes(Fighter(0, "", 0)),
              rec::TournamentFighterBytes(Fighter(7, "Alone", 0))});
    // After the two match records come the other kinds: clear arena 3, start time 90 for arena 8,
    // scores 5 and 6 for arena 1, and its hit points for both sides. Subheader 9 leaves no call.
    ASSERT_TRUE(Deliver(Join({
        rec::PvPTournament(0, ByteWriter().U8(0).Bytes()),
        rec::PvPTournament(0, emptyMatch),
        rec::PvPTournament(3, {3}),
        rec::PvPTournament(4, ByteWriter().U8(8).U32(90).Bytes()),
        rec::PvPTournament(2, {1, 5, 6}),
        rec::PvPTournament(1, ByteWriter().U8(1).U8(1).I64(10).I64(20).U8(2).U8(3).I64(30).I64(40).U8(4).Bytes()),
        rec::PvPTournament(9, {}),
    })));
    std::string clearAll;
    // Builds the eight clear calls, each ending in a comma and a blank; the check that uses them
    // alone cuts off these last two characters.
    for (int arena = 0; arena < 8; ++arena)
        clearAll += "('SetPvPTournamentClear', " + std::to_string(arena) + "), ";
    EXPECT_EQ(GameCalls(), "[" + clearAll +
                               "('SetPvPTournamentClear', 3), ('SetPvPTournamentClear', 2), "
                               "('SetPvPTournamentStartTime', 7, 90), ('SetPvPTournamentScore', 0, 0, 5), "
                               "('SetPvPTournamentScore', 0, 1, 6), ('SetPvPTournamentHP', 0, 0, 1, 10, 20, 2), "
                               "('SetPvPTournamentHP', 0, 1, 3, 30, 40, 4)]")
        << "a count of 0 clears all arenas, a match without two fighters clears its arena";

    Window(kGame).Forget();
    bool reached = false;
    // Arena 0 stands for all of them here, just as a match count of 0 does.
    std::string log = DeliverLogged(rec::PvPTournament(3, {0}), &reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(GameCalls(), "[" + clearAll.substr(0, clearAll.size() - 2) + "]");
    Window(kGame).Forget();
    // An arena number past the last is logged and skipped and reading goes on, unlike the cut-off
    // match below, which is refused.
    log = DeliverLogged(rec::PvPTournament(3, {9}), &reached);
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("arena 9 is not one of the 8 arenas"), std::string::npos) << log;
    // The count promises one match, but the record ends after the start time with no fighters in
    // it.
    log = DeliverLogged(rec::PvPTournament(0, ByteWriter().U8(1).U8(1).U32(0).Bytes()), &reached);
    EXPECT_TRUE(Refused(log, 237));
    EXPECT_NE(log.find("sub-header 0 runs past the record"), std::string::npos) << log;
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(FeatureWindowReceivers, TreasureHuntRecordsOfTheirSize)
{
    // Two head bytes are followed by ten groups of two bytes and 15 entries. An entry takes 4 + 2
    // + 1 + 1 + 4 = 12 bytes, so the block is 2 + 10 * 182 = 1822 bytes whatever the counts say.
    ByteWriter groups;
    groups.U8(7).U8(8);
    for (int group = 0; group < 10; ++group)
    {
        // Group 0 uses two of its entries, group 1 claims 40 although only 15 are there, and the
        // others claim none. The claim of 40 must not lead the reader into the next group.
        groups.U8(group == 0 ? 2 : (group == 1 ? 40 : 0)).U8(group);
        for (int entry = 0; entry < 15; ++entry)
            groups.I32(entry + 1).U16(2).U8(3).U8(4).I32(-5);
    }
    ASSERT_TRUE(Deliver(Join({
        rec::TreasureHunt(0, ByteWriter().U8(1).U8(2).I32(-3).Bytes()),
        rec::TreasureHunt(
            2, ByteWriter().U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).I32(7).I32(8).I32(9).I32(10).I32(11).Bytes()),
        rec::TreasureHunt(5, ByteWriter().U8(1).I32(2).U16(3).U8(4).Bytes()),
        rec::TreasureHunt(3, groups.Bytes()),
        rec::TreasureHunt(6, {1, 2}),
    })));
    const std::string calls = GameCalls();
    // Values are handed over in a different order from the record: for subheader 2 the numbers 7
    // and 8 move ahead of 4, and the byte with 5 is left out.
    EXPECT_EQ(calls.find("[('TreasureHuntProcess', 0, (1, 2, -3)), "
                         "('TreasureHuntProcess', 2, (1, 2, 3, 7, 8, 4, 9, 6, 10, 11)), "
                         "('TreasureHuntProcess', 5, (1, 2, 3, 4)), "
                         "('TreasureHuntProcess', 3, (7, 8, [(0, [(1, 2, 3, 4, -5), (2, 2, 3, 4, -5)]), (1, [(1, "),
              0u)
        << calls;
    EXPECT_NE(calls.find("(15, 2, 3, 4, -5)]), (2, []),"), std::string::npos)
        << "at most 15 entries a group: " << calls;

    Window(kGame).Forget();
    ByteWriter list;
    // The head takes 19 bytes and the 25 entries take 8 each. All 25 are passed on, which the
    // check for entry 24 at the end of the call confirms.
    list.U8(1).I32(2).I32(3).U8(4).U8(5).U8(6).U8(7).U8(8).U8(9).I32(10);
    for (int entry = 0; entry < 25; ++entry)
        list.I32(entry).U16(1).U8(2).U8(3);
    ASSERT_TRUE(Deliver(rec::TreasureHunt(1, list.Bytes())));
    EXPECT_EQ(GameCalls().find("[('TreasureHuntProcess', 1, (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, [(0, 1, 2, 3), "), 0u);
    EXPECT_NE(GameCalls().find("(24, 1, 2, 3)]))]"), std::string::npos);

    Window(kGame).Forget();
    bool reached = false;
    // The first record is one byte too long: 4 bytes of head and 27 of content make 31, where 30
    // are expected. The second has only its header and size, so there is no subheader to read.
    const std::string log = DeliverLogged(
        Join({rec::TreasureHunt(2, std::vector<uint8_t>(27, 0)), ByteWriter().U8(247).U16(3).Bytes()}), &reached);
    // Both records are logged and consumed without a call, and reading goes on past them.
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("RecvTreasureHuntPacket: subheader 2 size 31, expected 30"), std::string::npos) << log;
    EXPECT_NE(log.find("RecvTreasureHuntPacket: no subheader (size 3)"), std::string::npos) << log;
    EXPECT_EQ(GameCalls(), "[]");
}
