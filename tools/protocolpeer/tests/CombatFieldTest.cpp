// The fight on the session's field under a held clock: hits and damage numbers, the target
// board, a monster's chase and strikes, its death with experience and drop, the pick-up, the
// level up, the character's death and restart, wandering, the sync echo and the warp.
#include "PlayableSession.h"
#include "SessionRequests.h"

#include "GameRecordsCombat.h"
#include "GameRecordsMap.h"
#include "GameRecordsPoints.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace protocolpeer;

namespace
{
using namespace protocolpeer::testing;

Record Attack(uint32_t vid)
{
    return ByteWriter().U8(2).U8(0).U32(vid).U16(0).Bytes();
}

Record Move(int32_t x, int32_t y)
{
    return ByteWriter().U8(7).U8(1).U8(0).U8(0).I32(x).I32(y).U32(0).Bytes();
}

// The records about one character: adds (1), deletes (2) and moves (3).
std::vector<Record> About(const std::vector<Record>& records, uint32_t vid)
{
    std::vector<Record> about;
    for (const Record& record : records)
    {
        const std::size_t at = record[0] == 3 ? 4 : 1;
        if ((record[0] == 1 || record[0] == 2 || record[0] == 3) && record.size() >= at + 4 &&
            uint32_t(record[at] | record[at + 1] << 8 | record[at + 2] << 16 | uint32_t(record[at + 3]) << 24) == vid)
            about.push_back(record);
    }
    return about;
}

bool Has(const std::vector<Record>& records, const Record& wanted)
{
    return std::find(records.begin(), records.end(), wanted) != records.end();
}

constexpr uint32_t kHero = PlayableSession::kHeroVid;
constexpr uint32_t kDog = CombatField::kFirstMonsterVid;      // race 101, 100 HP, at (-400, 500)
constexpr uint32_t kBear = CombatField::kFirstMonsterVid + 2; // race 102, 180 HP

class CombatFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
        Answer(session, ByteWriter().U8(6).U8(0).Bytes());
        session.Tick(now);
        world = Answer(session, ByteWriter().U8(10).Bytes());
    }

    std::vector<Record> At(uint32_t time)
    {
        now = time;
        return session.Tick(now);
    }

    // Three hits kill a dog while the clock stands; its records.
    std::vector<Record> KillDog(uint32_t vid)
    {
        std::vector<Record> out;
        for (int i = 0; i < 4; ++i)
        {
            const std::vector<Record> hit = Answer(session, Attack(vid));
            out.insert(out.end(), hit.begin(), hit.end());
        }
        return out;
    }

    PlayableSession session{0, 0, 13000};
    uint32_t now = 1000;
    std::vector<Record> world;
};
} // namespace

// A monster's add record as the field sends it.
Record MonsterAdd(uint32_t vid, uint32_t race, int32_t x, int32_t y)
{
    records::Actor monster;
    monster.vid = vid;
    monster.race = race;
    monster.x = x;
    monster.y = y;
    return records::CharacterAdd(monster);
}

TEST_F(CombatFieldTest, TheMonstersStandSouthAndTheCharacterHasItsPoints)
{
    EXPECT_TRUE(Has(world, MonsterAdd(kDog, 101, -400, 500)));
    EXPECT_TRUE(Has(world, MonsterAdd(kBear, 102, 200, 500)));
    // Level 1, no experience of 100, 200 of 200 HP, 100 of 100 SP and the money.
    EXPECT_EQ(session.Combat().HeroPoints(),
              (std::vector<int64_t>{0, 1, 0, 0, 100, 200, 200, 100, 100, 0, 0, Purse::kStartMoney}));
}

TEST(CombatFieldDistanceTest, TheFieldStandsAtTheDistanceSetWhenTheCharacterEnters)
{
    PlayableSession near{0, 0, 13000};
    near.SetFieldDistance(100);
    Answer(near, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(near, ByteWriter().U8(6).U8(0).Bytes());
    const std::vector<Record> world = Answer(near, ByteWriter().U8(10).Bytes());
    EXPECT_TRUE(Has(world, MonsterAdd(kDog, 101, -400, 100)));
    ASSERT_EQ(near.Combat().Monsters().size(), std::size_t(CombatField::kMonsterCount));
    for (const CombatField::Monster& monster : near.Combat().Monsters())
        EXPECT_EQ(monster.homeY, 100) << monster.vid;
}

TEST(CombatFieldDistanceTest, TheMonstersStandTheSpacingSetApartTheMiddleOneSouthWestOfTheCharacter)
{
    PlayableSession spread{0, 0, 13000};
    spread.SetFieldSpacing(1000);
    Answer(spread, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(spread, ByteWriter().U8(6).U8(0).Bytes());
    const std::vector<Record> world = Answer(spread, ByteWriter().U8(10).Bytes());
    EXPECT_TRUE(Has(world, MonsterAdd(kDog, 101, -1100, 500)));
    EXPECT_TRUE(Has(world, MonsterAdd(kDog + 1, 101, -100, 500)));
    EXPECT_TRUE(Has(world, MonsterAdd(kBear, 102, 900, 500)));
}

TEST_F(CombatFieldTest, HitsShowTheDamageAndTheTargetBoardAndAKillGivesExperienceAndADrop)
{
    EXPECT_EQ(Answer(session, ByteWriter().U8(61).U32(kDog).Bytes()),
              std::vector<Record>{records::Target(kDog, 100, 100, 100, "")});
    EXPECT_EQ(Answer(session, Attack(kDog)),
              (std::vector<Record>{records::DamageInfo(kDog, 1, 25), records::Target(kDog, 75, 75, 100, "")}));
    // A skill on the dog, an arrow at it.
    EXPECT_EQ(Answer(session, ByteWriter().U8(52).U32(3).U32(kDog).Bytes())[0], records::DamageInfo(kDog, 1, 45));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(51).U32(kDog).I32(0).I32(0).Bytes()).empty());
    EXPECT_EQ(Answer(session, ByteWriter().U8(54).U8(0).Bytes())[0], records::DamageInfo(kDog, 1, 20));
    // 10 HP left: the next hit kills it.
    records::GroundItem drop;
    drop.x = -400;
    drop.y = 500;
    drop.vid = CombatField::kFirstDropVid;
    drop.vnum = 30010;
    drop.count = 1;
    EXPECT_EQ(Answer(session, Attack(kDog)),
              (std::vector<Record>{records::DamageInfo(kDog, 1, 25), records::Target(kDog, 0, 0, 100, ""),
                                   records::VidRecord(14, kDog), records::PointChange(kHero, 3, 40, 40),
                                   records::ItemGroundAdd(drop), records::ItemOwnership(drop.vid, "Hero")}));
    // The dead are not hit; the NPCs and unknown VIDs neither.
    for (uint32_t vid : {kDog, PlayableSession::kShopkeeperVid, 77u})
        EXPECT_TRUE(Answer(session, Attack(vid)).empty());

    // The drop goes into the first free inventory cell (after the four start items).
    records::Item fang;
    fang.cell = 4;
    fang.vnum = 30010;
    fang.count = 1;
    EXPECT_EQ(Answer(session, ByteWriter().U8(15).U32(drop.vid).Bytes()),
              (std::vector<Record>{records::ItemGroundDel(drop.vid), records::ItemSetNew(fang)}));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(15).U32(drop.vid).Bytes()).empty());

    // The corpse leaves after 3 seconds and the dog comes back at its place after 10.
    EXPECT_EQ(About(At(now + 2999), kDog), std::vector<Record>{});
    EXPECT_EQ(About(At(now + 1), kDog), std::vector<Record>{records::CharacterDelete(kDog)});
    records::Actor dog;
    dog.vid = kDog;
    dog.race = 101;
    dog.x = -400;
    dog.y = 500;
    EXPECT_TRUE(About(At(10999), kDog).empty());
    EXPECT_EQ(About(At(11000), kDog), std::vector<Record>{records::CharacterAdd(dog)});
}

TEST_F(CombatFieldTest, AHitMonsterChasesStrikesAndKillsTheCharacterWhoRestarts)
{
    Answer(session, Move(-400, 300)); // 200 units north of the dog
    Answer(session, Attack(kDog));
    // It walks up to 100 units from the character (100 units, 833 ms) and, chasing, strikes there
    // without a wait first, then once a second.
    EXPECT_EQ(About(At(now), kDog), std::vector<Record>{records::CharacterMove(kDog, 1, 0, 36, -400, 400, 1000, 833)});
    EXPECT_TRUE(About(At(1832), kDog).empty());
    const std::vector<Record> strike = About(At(1833), kDog);
    EXPECT_EQ(strike, (std::vector<Record>{records::CharacterMove(kDog, 2, 0, 36, -400, 400, 1833, 0)}));
    EXPECT_EQ(session.Combat().HeroPoints()[5], 192);
    // 25 strikes of 8 take the 200 HP: the last one kills.
    for (uint32_t t = 2833; t < 1833 + 24 * 1000; t += 1000)
        EXPECT_FALSE(Has(At(t), records::VidRecord(14, kHero)));
    EXPECT_FALSE(session.Combat().HeroDead());
    const std::vector<Record> last = At(1833 + 24 * 1000);
    EXPECT_TRUE(Has(last, records::PointChange(kHero, 5, -8, 0)));
    EXPECT_TRUE(Has(last, records::VidRecord(14, kHero)));
    EXPECT_TRUE(session.Combat().HeroDead());
    // Nothing strikes the dead; the dog wanders again.
    const std::vector<Record> after = About(At(now + 1000), kDog);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0][1], 1); // a walk
    EXPECT_FALSE(Has(At(now + 1000), records::DamageInfo(kHero, 1, 8)));
    EXPECT_TRUE(Answer(session, Attack(kDog)).empty());

    // A trade the character fell in ends with the restart, which closes the client's trade window.
    ASSERT_EQ(Answer(session, ByteWriter().U8(27).U8(0).U64(TradePartner::kVid).Zeros(5).Bytes()).size(), 2u);
    const std::vector<Record> restart = Answer(session, ChatCommand("/restart_here"));
    ASSERT_EQ(restart.size(), 5u);
    EXPECT_EQ(restart[0][0], 1);
    EXPECT_EQ(restart[1][0], 136);
    EXPECT_EQ(restart[2], records::PointChange(kHero, 5, 200, 200));
    EXPECT_EQ(restart[3], records::Chat(5, 0, "CloseRestartWindow"));
    EXPECT_EQ(restart[4], records::Exchange(5, false, 0));
    EXPECT_FALSE(session.Trade().IsOpen());
    EXPECT_TRUE(Answer(session, ChatCommand("/restart_town")).empty());
}

TEST_F(CombatFieldTest, MonstersWalkStepsAroundTheirPlaceEachEndingWithAWaitUntilHit)
{
    // Every monster walks: its walk mode follows its add record.
    EXPECT_TRUE(Has(world, records::WalkMode(kDog, 0)));
    EXPECT_TRUE(Has(world, records::WalkMode(kBear, 0)));
    // The first step: 100 units east of its place (833 ms at the walking pace), then south, west
    // and north, one every 4 s; each ends with a wait where it ends, at the time it ends.
    std::vector<Record> first = At(now);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], records::CharacterMove(kDog, 1, 0, 18, -300, 500, 1000, 833));
    EXPECT_TRUE(About(At(1832), kDog).empty());
    EXPECT_EQ(About(At(1833), kDog), std::vector<Record>{records::CharacterMove(kDog, 0, 0, 18, -300, 500, 1833, 0)});
    EXPECT_TRUE(At(4999).empty());
    EXPECT_EQ(About(At(5000), kDog),
              std::vector<Record>{records::CharacterMove(kDog, 1, 0, 63, -400, 600, 5000, 1175)});
    // A late tick still sends the wait with the step's own end time.
    EXPECT_EQ(About(At(7000), kDog), std::vector<Record>{records::CharacterMove(kDog, 0, 0, 63, -400, 600, 6175, 0)});
    // A hit monster chases: its steps end without a wait.
    Answer(session, Move(-400, 1000));
    Answer(session, Attack(kDog));
    const std::vector<Record> chase = About(At(9000), kDog);
    ASSERT_EQ(chase.size(), 1u);
    EXPECT_EQ(chase[0][1], 1);
    for (uint32_t t = 9001; t < 12000; t += 100)
        for (const Record& record : About(At(t), kDog))
            EXPECT_NE(record[1], 0) << t;
}

TEST(CombatFieldStillTest, MonstersKeptStillStayAtTheirPlacesUntilHit)
{
    PlayableSession session{0, 0, 13000};
    session.SetStillMonsters(true);
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    session.Tick(1000);
    const std::vector<Record> world = Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_TRUE(Has(world, MonsterAdd(kDog, 101, -400, 500)));
    std::vector<Record> later;
    for (uint32_t t = 1000; t <= 21000; t += 500)
    {
        const std::vector<Record> tick = session.Tick(t);
        later.insert(later.end(), tick.begin(), tick.end());
    }
    EXPECT_TRUE(About(later, kDog).empty());
    EXPECT_TRUE(About(later, kBear).empty());
    // Hit, it chases the character as any monster does.
    Answer(session, Move(-400, 1000));
    Answer(session, Attack(kDog));
    const std::vector<Record> chase = About(session.Tick(21500), kDog);
    ASSERT_EQ(chase.size(), 1u);
    EXPECT_EQ(chase[0][1], 1);
}

TEST_F(CombatFieldTest, ThreeKillsBringTheNextLevelWithThePointsRecord)
{
    KillDog(kDog);
    KillDog(kDog + 1);
    // 80 of 100: the bear (90 experience) brings level 2 with 70 over, and full HP of 220.
    std::vector<Record> out;
    for (int i = 0; i < 8; ++i)
    {
        const std::vector<Record> hit = Answer(session, Attack(kBear));
        out.insert(out.end(), hit.begin(), hit.end());
    }
    EXPECT_TRUE(Has(out, records::PointChange(kHero, 3, 90, 170)));
    EXPECT_TRUE(Has(out, records::PointChange(kHero, 1, 1, 2)));
    EXPECT_TRUE(Has(out, records::Points({0, 2, 0, 70, 200, 220, 220, 100, 100, 0, 0, Purse::kStartMoney})));
    // The level stays with the character: the next selection shows it.
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[2], records::Points({0, 2, 0, 0, 200, 220, 220, 100, 100, 0, 0, Purse::kStartMoney}));
}

TEST_F(CombatFieldTest, PositionSyncsComeBackAsTheServersAndBadFightRequestsAreRefused)
{
    const Record sync = ByteWriter().U8(8).U16(27).U32(kDog).I32(-420).I32(480).U32(kBear).I32(210).I32(520).Bytes();
    EXPECT_EQ(Answer(session, sync),
              std::vector<Record>{records::MoveActors(27, {{int32_t(kDog), -420, 480}, {int32_t(kBear), 210, 520}})});
    for (const Record& bad :
         {ByteWriter().U8(8).U16(10).U32(kDog).Bytes(), ByteWriter().U8(2).U8(0).Bytes(), ByteWriter().U8(15).Bytes(),
          ByteWriter().U8(61).Bytes(), ByteWriter().U8(7).U8(1).Bytes()})
        EXPECT_TRUE(Answer(session, bad).empty());
}

TEST_F(CombatFieldTest, AWarpTakesTheCharacterToTheOtherPlaceAndBack)
{
    session.SetWarpPosition(5000, 6000);
    EXPECT_EQ(Answer(session, ChatCommand("/warp")), std::vector<Record>{records::Warp(5000, 6000, 0x0100007f, 13000)});
    // The client logs in again and enters directly: the loading phase names the new place.
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    const std::vector<Record> select = Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    ASSERT_EQ(select.size(), 3u);
    EXPECT_EQ(select[1], records::MainCharacter4(kHero, 0, "Hero", "", 1.0f, 5000, 6000, 0, 1, 0));
    EXPECT_TRUE(At(now + 5000).empty()); // nothing happens on the field before the world is entered
    const std::vector<Record> there = Answer(session, ByteWriter().U8(10).Bytes());
    records::Actor dog;
    dog.vid = kDog;
    dog.race = 101;
    dog.x = 4600;
    dog.y = 6500;
    EXPECT_TRUE(Has(there, records::CharacterAdd(dog)));
    EXPECT_EQ(Answer(session, ChatCommand("/warp")), std::vector<Record>{records::Warp(0, 0, 0x0100007f, 13000)});
}
