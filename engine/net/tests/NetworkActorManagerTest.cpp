// The network actor manager: records for every character the server reports, instances only for
// those near the main character or always shown, moves that keep interpolating without an
// instance, removal by fade, and the main actor sent again.
#include "net/NetworkActorManager.h"

#include "actor/tests/InstanceFixture.h"

#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonItem.h"
#include "pack/LZO.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"
#include "tables/tests/MobProtoWriter.h"

#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace
{
class NetworkActorManagerTest : public CInstanceFixture
{
protected:
    static constexpr uint32_t kMainVID = 1;

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // The moves are stepped by the test alone: a loaded machine must not move the actors on.
        platform::HoldMillisecondClock(true);
        platform::SetMillisecondClockOffset(0);
        m_range = m_manager->GetViewRange();
    }

    void TearDown() override
    {
        platform::SetMillisecondClockOffset(0);
        platform::HoldMillisecondClock(false);
        m_actors.Destroy();
        CInstanceFixture::TearDown();
    }

    static SNetworkActorData Actor(uint32_t vid, int32_t x, int32_t y, uint32_t race = kMobRace,
                                   uint8_t type = CInstanceBase::INSTANCE_TYPE_ENEMY)
    {
        SNetworkActorData data;
        data.m_dwVID = vid;
        data.m_dwRace = race;
        data.m_bType = type;
        data.m_lCurX = data.m_lSrcX = data.m_lDstX = x;
        data.m_lCurY = data.m_lSrcY = data.m_lDstY = y;
        data.m_dwMovSpd = 100;
        data.m_dwAtkSpd = 100;
        data.m_stName = "actor" + std::to_string(vid);
        return data;
    }

    // The main character at (x, y), registered as the main instance.
    CInstanceBase* EnterMain(int32_t x = 0, int32_t y = 0)
    {
        m_actors.SetMainActor(kMainVID);
        m_actors.AppendActor(Actor(kMainVID, x, y, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER));
        CInstanceBase* main = m_manager->GetInstancePtr(kMainVID);
        EXPECT_NE(main, nullptr);
        if (main)
            SetMain(main);
        return main;
    }

    bool HasInstance(uint32_t vid) { return m_manager->GetInstancePtr(vid) != nullptr; }

    void AdvanceClock(uint32_t ms)
    {
        m_clock += ms;
        platform::SetMillisecondClockOffset(m_clock);
    }

    CNetworkActorManager m_actors;
    int32_t m_range = 0;
    uint32_t m_clock = 0;
};
} // namespace

TEST_F(NetworkActorManagerTest, ActorsNearTheMainCharacterOrAlwaysShownGetInstances)
{
    ASSERT_NE(EnterMain(), nullptr);
    EXPECT_TRUE(m_actors.IsMainActor(kMainVID));

    struct SCase
    {
        const char* what;
        SNetworkActorData data;
        bool shown;
    };
    SNetworkActorData flagged = Actor(13, m_range + 1000, 0);
    flagged.m_kAffectFlags.Set(CInstanceBase::AFFECT_SHOW_ALWAYS, true);
    const SCase cases[] = {
        {"near", Actor(10, 1000, 0), true},
        {"just inside", Actor(11, 0, m_range - 1), true},
        {"at the range", Actor(12, m_range, 0), false},
        {"far but flagged", flagged, true},
        {"far of an always-shown race", Actor(14, m_range * 3, m_range * 3, 20375), true},
    };
    for (const SCase& c : cases)
    {
        if (c.data.m_dwRace == 20375)
        {
            CRaceData* race = MakeRace(20375);
            AddMotion(race, kGeneral, 1, 1.0f);
        }
        m_actors.AppendActor(c.data);
        EXPECT_EQ(HasInstance(c.data.m_dwVID), c.shown) << c.what;
        EXPECT_NE(m_actors.FindActor(c.data.m_dwVID), nullptr) << c.what;
    }

    // The far one appears once the main character comes close.
    m_manager->GetInstancePtr(kMainVID)->SetPixelPosition(TPixelPosition{float(m_range) - 500.0f, 0.0f, 0.0f});
    m_actors.Update();
    EXPECT_TRUE(HasInstance(12));
}

TEST_F(NetworkActorManagerTest, AMoveOutOfSightUpdatesTheRecordUntilTheActorWalksIntoRange)
{
    ASSERT_NE(EnterMain(), nullptr);
    const int32_t far = m_range * 2;
    m_actors.AppendActor(Actor(20, -far, 0));
    ASSERT_FALSE(HasInstance(20));

    // Across the main character's place to the far side: both ends out of sight.
    SNetworkMoveActorData move;
    move.m_dwVID = 20;
    move.m_lPosX = far;
    move.m_lPosY = 0;
    move.m_fRot = 90.0f;
    move.m_dwFunc = 1;
    move.m_dwDuration = 1000;
    m_actors.MoveActor(move);
    EXPECT_FALSE(HasInstance(20));
    const SNetworkActorData* record = m_actors.FindActor(20);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_lSrcX, -far);
    EXPECT_EQ(record->m_lDstX, far);
    EXPECT_FLOAT_EQ(record->m_fRot, 90.0f);

    // A quarter of the way it is still out of range; half way it passes the main character
    // and gets its instance, which takes the rest of the move.
    AdvanceClock(250);
    m_actors.Update();
    EXPECT_NEAR(record->m_lCurX, -m_range, 2);
    EXPECT_FALSE(HasInstance(20));
    AdvanceClock(250);
    m_actors.Update();
    EXPECT_NEAR(record->m_lCurX, 0, 2);
    EXPECT_TRUE(HasInstance(20));
    AdvanceClock(1000);
    m_actors.Update();
    EXPECT_EQ(record->m_lCurX, far);

    // A move that ends in sight shows the actor at once.
    m_actors.AppendActor(Actor(21, -far, 0));
    move.m_dwVID = 21;
    move.m_lPosX = 100;
    m_actors.MoveActor(move);
    EXPECT_TRUE(HasInstance(21));
}

TEST_F(NetworkActorManagerTest, RemovingFadesOthersOutDeletesTheMainAtOnceAndIgnoresStrangers)
{
    ASSERT_NE(EnterMain(), nullptr);
    m_actors.AppendActor(Actor(30, 100, 0));
    m_actors.AppendActor(Actor(31, m_range * 2, 0));
    ASSERT_TRUE(HasInstance(30));

    m_actors.RemoveActor(999);
    EXPECT_EQ(m_actors.GetActorCount(), 3u);

    m_actors.RemoveActor(30);
    EXPECT_FALSE(HasInstance(30));
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 1u);
    m_actors.RemoveActor(31);
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 1u);
    m_actors.RemoveActor(kMainVID);
    EXPECT_FALSE(HasInstance(kMainVID));
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 1u);
    EXPECT_EQ(m_actors.GetActorCount(), 0u);
}

TEST_F(NetworkActorManagerTest, TheMainActorSentAgainClearsTheDeadUnlessOnlyItsMountChanged)
{
    CRaceData* mount = MakeRace(20101);
    AddMotion(mount, kGeneral, 1, 1.0f);
    ASSERT_NE(EnterMain(), nullptr);
    m_actors.AppendActor(Actor(40, 100, 0));
    m_manager->GetInstancePtr(40)->GetGraphicThingInstanceRef().Die();
    m_actors.AppendActor(Actor(41, 200, 0));
    m_actors.RemoveActor(41);
    ASSERT_EQ(m_manager->GetDeadInstanceCount(), 1u) << "fading out";

    // A ground item lying next to them.
    CItemManager itemTable;
    CItemData* itemData = itemTable.MakeItemData(27001);
    SItemTable table{};
    table.vnum = 27001;
    itemData->SetItemTableData(table);
    itemData->SetDefaultItemData("icon.tga", "body.gr2");
    CPythonItem groundItems;
    groundItems.CreateItem(900, 27001, 50.0f, 50.0f, 0.0f, false);
    ASSERT_NE(groundItems.GetGroundItem(900), nullptr);

    // A changed mount: the dead stay and the new instance keeps where the old one stood.
    m_manager->GetInstancePtr(kMainVID)->SetPixelPosition(TPixelPosition{300.0f, 400.0f, 0.0f});
    SNetworkActorData mounted = Actor(kMainVID, 0, 0, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
    mounted.m_dwMountVnum = 20101;
    m_actors.AppendActor(mounted);
    CInstanceBase* main = m_manager->GetInstancePtr(kMainVID);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsMountingHorse());
    TPixelPosition position;
    main->GetPixelPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 300.0f);
    EXPECT_FLOAT_EQ(position.y, 400.0f);
    EXPECT_TRUE(HasInstance(40));
    EXPECT_NE(groundItems.GetGroundItem(900), nullptr);
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 1u);
    SetMain(main);

    // The same mount state again: the dead character, its record and the ground items go.
    m_actors.AppendActor(mounted);
    EXPECT_FALSE(HasInstance(40));
    EXPECT_EQ(m_actors.FindActor(40), nullptr);
    EXPECT_EQ(groundItems.GetGroundItem(900), nullptr);
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 0u) << "the fading characters go at once";
}

TEST_F(NetworkActorManagerTest, UpdatesSyncsAndValuesReachRecordAndInstance)
{
    ASSERT_NE(EnterMain(), nullptr);
    m_actors.AppendActor(Actor(50, 100, 0));
    m_actors.AppendActor(Actor(51, m_range * 2, 0));

    SNetworkUpdateActorData update;
    update.m_dwVID = 50;
    update.m_dwMovSpd = 150;
    update.m_dwAtkSpd = 120;
    update.m_dwLevel = 42;
    update.m_dwGuildID = 7;
    m_actors.UpdateActor(update);
    EXPECT_EQ(m_manager->GetInstancePtr(50)->GetLevel(), 42u);
    EXPECT_EQ(m_manager->GetInstancePtr(50)->GetGuildID(), 7u);
    EXPECT_EQ(m_actors.FindActor(50)->m_dwMovSpd, 150u);

    // Out of sight only the record changes.
    update.m_dwVID = 51;
    m_actors.UpdateActor(update);
    EXPECT_FALSE(HasInstance(51));
    EXPECT_EQ(m_actors.FindActor(51)->m_dwLevel, 42u);

    m_actors.SetActorValue(50, 77);
    EXPECT_EQ(m_manager->GetInstancePtr(50)->GetGraphicThingInstanceRef().GetTimedValue(), 77u);
    EXPECT_EQ(m_actors.FindActor(50)->m_dwActorValue, 77u);

    // A sync into range puts the record at the new place; the next frame shows the actor.
    m_actors.SyncActor(51, 200, 0);
    const SNetworkActorData* record = m_actors.FindActor(51);
    EXPECT_EQ(record->m_lCurX, 200);
    EXPECT_EQ(record->m_lSrcX, 200);
    EXPECT_EQ(record->m_lDstX, 200);
    EXPECT_FALSE(HasInstance(51));
    m_actors.Update();
    EXPECT_TRUE(HasInstance(51));

    // Strangers are ignored.
    m_actors.SyncActor(999, 0, 0);
    m_actors.SetActorValue(999, 1);
    update.m_dwVID = 999;
    m_actors.UpdateActor(update);
    EXPECT_EQ(m_actors.FindActor(999), nullptr);
}

TEST_F(NetworkActorManagerTest, DestroyAndANewMainActorDropEveryRecord)
{
    ASSERT_NE(EnterMain(), nullptr);
    m_actors.AppendActor(Actor(60, 100, 0));
    m_actors.SetMainActor(2);
    EXPECT_EQ(m_actors.GetActorCount(), 0u);
    EXPECT_TRUE(m_actors.IsMainActor(2));
    m_actors.AppendActor(Actor(61, 100, 0));
    m_actors.Destroy();
    EXPECT_EQ(m_actors.GetActorCount(), 0u);
    EXPECT_EQ(m_actors.GetMainActorVID(), 0u);
}

// Records gone are kept for the next actors, in this manager or a later one: each must hold what
// its own actor was sent with, whatever the last one left.
TEST_F(NetworkActorManagerTest, RecordsOfActorsGoneComeBackWithTheNewActorsData)
{
    ASSERT_NE(EnterMain(), nullptr);
    SNetworkActorData first = Actor(70, 100, 0);
    first.m_dwLevel = 90;
    first.m_dwGuildID = 7;
    m_actors.AppendActor(first);
    m_actors.AppendActor(Actor(71, 200, 0));
    m_actors.RemoveActor(70);
    m_actors.RemoveActor(71);
    ASSERT_EQ(m_actors.FindActor(70), nullptr);

    const struct
    {
        uint32_t vid;
        int32_t x;
    } cases[] = {{72, 300}, {73, m_range * 2}, {70, 400}};
    for (const auto& c : cases)
    {
        m_actors.AppendActor(Actor(c.vid, c.x, 0));
        const SNetworkActorData* stored = m_actors.FindActor(c.vid);
        ASSERT_NE(stored, nullptr) << c.vid;
        EXPECT_EQ(stored->m_dwVID, c.vid);
        EXPECT_EQ(stored->m_lCurX, c.x) << c.vid;
        EXPECT_EQ(stored->m_stName, "actor" + std::to_string(c.vid));
        EXPECT_EQ(stored->m_dwLevel, 0u) << c.vid;
        EXPECT_EQ(stored->m_dwGuildID, 0u) << c.vid;
    }
    EXPECT_EQ(m_actors.GetActorCount(), 4u);
    EXPECT_TRUE(HasInstance(70));
    EXPECT_FALSE(HasInstance(73));

    // A later manager (the next stream's) takes over the records this one let go.
    m_actors.Destroy();
    CNetworkActorManager later;
    later.SetMainActor(kMainVID);
    later.AppendActor(Actor(80, m_range * 2, 0));
    const SNetworkActorData* stored = later.FindActor(80);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_stName, "actor80");
    EXPECT_EQ(later.GetActorCount(), 1u);
}

// Records arrive in any VID order: each new one is kept under its own VID wherever it falls (past
// the last, before the first, between two), and a VID sent again updates its record at each of
// those places instead of adding a second one.
TEST_F(NetworkActorManagerTest, RecordsSentInAnyVIDOrderAreKeptOnceUnderTheirOwnVID)
{
    ASSERT_NE(EnterMain(), nullptr);
    const uint32_t arrivals[] = {500, 300, 700, 400, 900, 100, 600};
    for (uint32_t vid : arrivals)
        m_actors.AppendActor(Actor(vid, int32_t(vid / 10), 0));
    const uint32_t again[] = {1, 100, 400, 900};
    for (uint32_t vid : again)
        m_actors.AppendActor(
            Actor(vid, int32_t(vid / 10) + 5, 0, vid == kMainVID ? kPlayerRace : kMobRace,
                  vid == kMainVID ? CInstanceBase::INSTANCE_TYPE_PLAYER : CInstanceBase::INSTANCE_TYPE_ENEMY));

    EXPECT_EQ(m_actors.GetActorCount(), std::size(arrivals) + 1);
    for (uint32_t vid : arrivals)
    {
        const SNetworkActorData* stored = m_actors.FindActor(vid);
        ASSERT_NE(stored, nullptr) << vid;
        EXPECT_EQ(stored->m_dwVID, vid);
        EXPECT_EQ(stored->m_stName, "actor" + std::to_string(vid));
        const bool sentAgain = std::find(std::begin(again), std::end(again), vid) != std::end(again);
        EXPECT_EQ(stored->m_lCurX, int32_t(vid / 10) + (sentAgain ? 5 : 0)) << vid;
        EXPECT_TRUE(HasInstance(vid)) << vid;
    }
    for (uint32_t stranger : {0u, 50u, 350u, 800u, 1000u})
        EXPECT_EQ(m_actors.FindActor(stranger), nullptr) << stranger;
}

TEST_F(NetworkActorManagerTest, LowRankMonstersTakeTheModeValueWhileTheOptionIsOn)
{
    CLZO lzo;
    CPythonNonPlayer mobs;
    const std::vector<uint8_t> proto = MobProtoWriter::File({MobProtoWriter::MakeMob(kPlayerRace, "pawn", 0, 1)});
    ASSERT_TRUE(mobs.LoadNonPlayerDataFromMemory("mob_proto", proto.data(), proto.size()));
    CPythonSystem system;
    ASSERT_NE(EnterMain(), nullptr);

    m_actors.AppendActor(Actor(2, 100, 0, kPlayerRace));
    ASSERT_TRUE(HasInstance(2));
    EXPECT_EQ(m_manager->GetInstancePtr(2)->GetModeValue(), 0u);
    EXPECT_EQ(m_manager->GetInstancePtr(2)->GetRace(), kPlayerRace);

    system.SetDogMode(1);
    m_actors.AppendActor(Actor(3, 100, 0, kPlayerRace));
    ASSERT_TRUE(HasInstance(3));
    EXPECT_EQ(m_manager->GetInstancePtr(3)->GetModeValue(), CNetworkActorManager::kModeValue);
    EXPECT_EQ(m_manager->GetInstancePtr(3)->GetRace(), kMobRace);
    // Players keep their own look.
    m_actors.AppendActor(Actor(4, 100, 0, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER));
    ASSERT_TRUE(HasInstance(4));
    EXPECT_EQ(m_manager->GetInstancePtr(4)->GetModeValue(), 0u);
}

TEST(NetworkActorPosition, AMoveAcrossTheWholeRangeInterpolatesWithoutOverflow)
{
    SNetworkActorData actor;
    actor.m_lSrcX = INT32_MIN;
    actor.m_lDstX = INT32_MAX;
    actor.m_lSrcY = INT32_MAX;
    actor.m_lDstY = INT32_MAX;
    actor.m_dwClientSrcTime = 1000;
    actor.m_dwDuration = 1000;

    actor.UpdatePosition(1500);
    EXPECT_NEAR(actor.m_lCurX, 0, 1);
    EXPECT_EQ(actor.m_lCurY, INT32_MAX);
    actor.UpdatePosition(1999);
    EXPECT_GT(actor.m_lCurX, INT32_MAX - 5000000);
    actor.UpdatePosition(2000);
    EXPECT_EQ(actor.m_lCurX, INT32_MAX);
}
