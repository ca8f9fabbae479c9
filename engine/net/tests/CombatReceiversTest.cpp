// The fight, duel, projectile, target-board and character-state records of the game phase.
#include "RecordFeedFixture.h"

#include "GameRecordsCombat.h"
#include "config/PythonSystem.h"

namespace rec = protocolpeer::records;

namespace
{
class CombatReceivers : public RecordFeedFixture
{
protected:
    // The own character is set both as the main instance and by its index in the player state.
    // Players 7 and 8 and monster 9 exist in each test, while 4444 serves as a VID that nobody
    // has.
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_own = MakePlayer(7);
        SetMain(m_own);
        m_pythonPlayer.SetMainCharacterIndex(7);
        m_other = MakePlayer(8);
        m_mob = MakeMob(9);
    }

    CInstanceBase* m_own = nullptr;
    CInstanceBase* m_other = nullptr;
    CInstanceBase* m_mob = nullptr;
};
} // namespace

TEST_F(CombatReceivers, DeathEndsTheGameOutsideADuelOnly)
{
    // Mode 2 is what a duel start with opponents sets, so the own character dies here as a
    // duellist.
    m_own->SetDuelMode(2);
    ASSERT_TRUE(Feed(rec::VidRecord(14, 7)));
    EXPECT_TRUE(m_own->IsDead());
    EXPECT_EQ(Calls(), "[]") << "a death in a duel is no game over";

    // The second record names an unknown VID and must be passed over without failing the feed.
    ASSERT_TRUE(Feed(JoinRecords({rec::VidRecord(14, 9), rec::VidRecord(14, 4444)})));
    EXPECT_TRUE(m_mob->IsDead());
    m_own->SetDuelMode(0);
    // The own character is already dead from the first record. Outside the duel a further death
    // record still reports the end of the game, once.
    ASSERT_TRUE(Feed(rec::VidRecord(14, 7)));
    EXPECT_EQ(Calls(), "[('OnGameOver',)]");
}

TEST_F(CombatReceivers, AStunnedPlayerDiesAndOthersAreStunned)
{
    // The same record has two outcomes: for player 8 it is no death, for the own character it is.
    // The unknown VID at the end changes nothing.
    ASSERT_TRUE(Feed(JoinRecords({rec::VidRecord(13, 8), rec::VidRecord(13, 7), rec::VidRecord(13, 4444)})));
    EXPECT_FALSE(m_other->IsDead());
    EXPECT_TRUE(m_own->IsDead());
}

TEST_F(CombatReceivers, ADuelStartPairsTheOwnCharacterWithEachVid)
{
    // Opponents in the list give mode 2 and a pair with the own character for each of them. The
    // empty list below gives mode 1, and both starts close the target board.
    ASSERT_TRUE(Feed(rec::DuelStart({8, 9})));
    EXPECT_EQ(m_own->GetDuelMode(), 2u);
    EXPECT_TRUE(CInstanceBase::FindDUELKey(7, 8));
    EXPECT_TRUE(CInstanceBase::FindDUELKey(7, 9));
    ASSERT_TRUE(Feed(rec::DuelStart({})));
    EXPECT_EQ(m_own->GetDuelMode(), 1u);
    EXPECT_EQ(Calls(), "[('CloseTargetBoard',), ('CloseTargetBoard',)]");
}

TEST_F(CombatReceivers, ADuelStartWithoutTheOwnCharacterIsRefused)
{
    // Only the main instance is taken away; the index in the player state stays at 7. The receiver
    // then logs and leaves the target board alone.
    SetMain(nullptr);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Feed(rec::DuelStart({8})));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("RecvDuelStartPacket - MainCharacter is Null"),
              std::string::npos);
    EXPECT_EQ(Calls(), "[]");
}

TEST_F(CombatReceivers, PvpModesMoveTheMarksAndThePairs)
{
    // Mode 1 depends on the direction: from 8 to the own character it marks 8 as a challenger,
    // while from the own character to 9, further down, it marks 9 as one that cannot be fought.
    ASSERT_TRUE(Feed(rec::PVP(8, 7, 1)));
    EXPECT_TRUE(m_pythonPlayer.IsChallengeInstance(8));
    // Mode 3 replaces the challenge mark with the revenge mark, so the two do not stay set
    // together.
    ASSERT_TRUE(Feed(rec::PVP(8, 7, 3)));
    EXPECT_FALSE(m_pythonPlayer.IsChallengeInstance(8));
    EXPECT_TRUE(m_pythonPlayer.IsRevengeInstance(8));
    ASSERT_TRUE(Feed(rec::PVP(7, 9, 1)));
    EXPECT_TRUE(m_pythonPlayer.IsCantFightInstance(9));

    // Mode 2 registers the fighting pair and removes the revenge mark left by the step before.
    ASSERT_TRUE(Feed(rec::PVP(8, 7, 2)));
    EXPECT_TRUE(CInstanceBase::FindPVPKey(8, 7));
    EXPECT_FALSE(m_pythonPlayer.IsRevengeInstance(8));
    // Mode 0 takes back the pair and the mark. The last record has an unused mode and VIDs without
    // a character, and still asks for a board refresh for both VIDs.
    ASSERT_TRUE(Feed(JoinRecords({rec::PVP(8, 7, 0), rec::PVP(7, 9, 0), rec::PVP(1, 2, 9)})));
    EXPECT_FALSE(CInstanceBase::FindPVPKey(8, 7));
    EXPECT_FALSE(m_pythonPlayer.IsCantFightInstance(9));
    EXPECT_NE(Calls().find("('RefreshTargetBoardByVID', 1), ('RefreshTargetBoardByVID', 2)"), std::string::npos);
}

TEST_F(CombatReceivers, TheTargetBoardShowsPlayersMonstersOrNothing)
{
    // The hit points of the monster, 5000000000 of 25000000000, do not fit in 32 bits and must
    // reach the board whole. Player 8 also gets a second call with the extra name.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Target(8, 50, 500, 1000, "hidden"),
        rec::Target(9, 20, 5'000'000'000LL, 25'000'000'000LL, ""),
        rec::Target(4444, 0, 0, 0, ""),
    })));
    EXPECT_EQ(Calls(), "[('SetPCTargetBoard', 8, 'name8', 50, 500, 1000), "
                       "('SetHideCostumeTargetBoard', 8, 'hidden'), "
                       "('SetHPTargetBoard', 9, 20, 5000000000, 25000000000), ('CloseTargetBoard',)]");
    EXPECT_EQ(m_stream.GetTargetVID(), 9u) << "an unknown target keeps the one remembered";
}

TEST_F(CombatReceivers, ADeadTargetLeavesTheBoardAndTheRememberedTarget)
{
    // Target 8 is remembered first and monster 9 is killed afterwards, so the records below point
    // at a dead character.
    ASSERT_TRUE(Feed(JoinRecords({rec::Target(8, 50, 500, 1000, ""), rec::VidRecord(14, 9)})));
    m_game.Forget();
    ASSERT_TRUE(Feed(JoinRecords({rec::Target(9, 0, 0, 100, ""), rec::TargetDropInfo(9, 1, 2, 3)})));
    EXPECT_EQ(Calls(), "[]");
    // The record for the dead monster neither opened the board nor replaced 8 as the target.
    EXPECT_EQ(m_stream.GetTargetVID(), 8u);
}

TEST_F(CombatReceivers, DropInfoGoesToTheBoardOfAMonster)
{
    // VID 0 adds a drop without a refresh, and VID 9 adds one and refreshes with the first value
    // of the drop, 4, not with the VID. Player 8 is no monster, so the board is closed.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::TargetDropInfo(0, 1, 2, 3),
        rec::TargetDropInfo(9, 4, 5, 6),
        rec::TargetDropInfo(8, 7, 8, 9),
    })));
    EXPECT_EQ(Calls(), "[('BINARY_AddTargetMonsterDropInfo', 1, 2, 3), "
                       "('BINARY_AddTargetMonsterDropInfo', 4, 5, 6), ('BINARY_RefreshTargetMonsterDropInfo', 4), "
                       "('CloseTargetBoard',)]");
}

TEST_F(CombatReceivers, AnUnknownShooterIsLogged)
{
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Feed(JoinRecords({rec::FlyTargeting(69, 4444, 0, 10, 10), rec::FlyTargeting(71, 4444, 9, 0, 0)})));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("RecvFlyTargetingPacket() - dwShooterVID[4444] NOT EXIST"),
              std::string::npos);
}

TEST_F(CombatReceivers, ADigQueuesItsMotionPerCountAndAZeroDamageIsShown)
{
    CRaceData* race = nullptr;
    ASSERT_TRUE(m_races->GetRaceDataPointer(kPlayerRace, &race));
    // The dig motion is added to the race before the miner is made and the record is fed, as the
    // queue is filled from the motions of the race.
    AddMotion(race, kGeneral, CInstanceBase::MOTION_DIG, 1.0f);
    CInstanceBase* miner = MakePlayer(10);
    // Motions may already be reserved on a new character, so the test counts from here: a count of
    // 3 must add exactly three.
    const std::size_t queued = miner->GetGraphicThingInstanceRef().GetReservedMotionCount();
    ASSERT_TRUE(Feed(rec::DigMotion(10, 9, 3)));
    EXPECT_EQ(miner->GetGraphicThingInstanceRef().GetReservedMotionCount(), queued + 3);

    CPythonSystem system;
    system.SetShowDamageFlag(1);
    ASSERT_TRUE(Feed(rec::DamageInfo(9, 0, 0)));
    EXPECT_EQ(m_mob->GetDamageQueueSize(), 1u) << "a zero is a number to show";
    // The queue stays at the one entry left by the zero damage.
    ASSERT_TRUE(Feed(rec::DamageInfo(9, 0, -1)));
    EXPECT_EQ(m_mob->GetDamageQueueSize(), 1u) << "a negative damage shows nothing";
}

TEST_F(CombatReceivers, EveryRecordActsTheSameOneByteAtATime)
{
    // The stun and death records come last, so in the first pass the other records meet player 8
    // before the stun.
    const std::vector<uint8_t> records = JoinRecords({
        rec::Speed(8),
        rec::VidPair(8, 9),
        rec::VidNotice(8),
        rec::Mount(8),
        rec::Target(9, 1, 2, 3, ""),
        rec::FlyTargeting(69, 8, 9, 0, 0),
        rec::CreateFly(1, 8, 9),
        rec::FlyTargeting(71, 8, 0, 100, 100),
        rec::WalkMode(8, 0),
        rec::WalkMode(8, 1),
        rec::DigMotion(8, 9, 3),
        rec::DamageInfo(9, 1, 10),
        rec::DamageInfo(9, 0, -1),
        rec::TargetDropInfo(9, 1, 2, 3),
        rec::PVP(8, 7, 1),
        rec::DuelStart({8}),
        rec::VidRecord(13, 8),
        rec::VidRecord(14, 4444),
    });
    ASSERT_TRUE(Feed(records));
    const std::string whole = Calls();
    m_game.Forget();
    ASSERT_TRUE(FeedByteByByte(records));
    EXPECT_EQ(Calls(), whole);
    // Two empty lists would also be equal; this makes sure the records caused calls at all.
    EXPECT_NE(whole, "[]");
}
