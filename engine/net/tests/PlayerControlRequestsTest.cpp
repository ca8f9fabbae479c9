// The main character's control as the game-server peer receives it: the requests of walking
// (stepped frame by frame), targeting, attacking, hits that push victims, skills, picking up, the
// quick slots and the sash and crafting-cube windows, byte for byte.
#include "MainCharacterPeerFixture.h"

#include "actor/PythonCharacterManager.h"
#include "base/Timer.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/PythonSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

using namespace protocolpeer;

namespace
{
// Opens the ground press that mouse picking reaches.
class CPressablePlayer : public CPythonPlayer
{
public:
    using CPythonPlayer::__OnPressGround;
    using CPythonPlayer::__OnPressItem;
};

class PlayerControlRequests : public MainCharacterPeerFixture
{
protected:
    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_control = std::make_unique<CPressablePlayer>();
        m_skills = std::make_unique<CPythonSkill>();
        CPythonPlayerEventHandler::GetSingleton().ResetThrottles();
    }

    void TearDown() override
    {
        m_skills.reset();
        m_control.reset();
        MainCharacterPeerFixture::TearDown();
    }

    CInstanceBase* EnterMain(float x, float y)
    {
        CInstanceBase* main = CreateMainInstance(x, y);
        m_control->SetMainCharacterIndex(kMainVID);
        return main;
    }

    CInstanceBase* EnterMob(uint32_t vid, float x, float y)
    {
        CInstanceBase::SCreateData data = MakeData(vid, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY);
        data.m_lPosX = static_cast<int32_t>(x);
        data.m_lPosY = static_cast<int32_t>(y);
        return m_manager->CreateInstance(data);
    }

    std::unique_ptr<CPressablePlayer> m_control;
    std::unique_ptr<CPythonSkill> m_skills;
};

struct SRequestCase
{
    const char* name;
    std::function<bool(CPythonNetworkStream&)> send;
    std::vector<uint8_t> expected;
    bool gated;
};

std::vector<SRequestCase> RequestCases()
{
    return {
        {"pick up", [](auto& s) { return s.SendItemPickUpPacket(0x0A0B0C0D); },
         ByteWriter().U8(15).U32(0x0A0B0C0D).Bytes(), true},
        {"use",
         [](auto& s) {
             return s.SendItemUsePacket(TItemPos{1, 300});
         },
         ByteWriter().U8(11).U8(1).U16(300).Bytes(), true},
        {"quick add", [](auto& s) { return s.SendQuickSlotAddPacket(13, 2, 4); },
         ByteWriter().U8(16).U8(13).U8(2).U8(4).Bytes(), true},
        {"quick delete", [](auto& s) { return s.SendQuickSlotDelPacket(31); }, ByteWriter().U8(17).U8(31).Bytes(),
         true},
        {"quick swap", [](auto& s) { return s.SendQuickSlotSwapPacket(30, 9); },
         ByteWriter().U8(18).U8(30).U8(9).Bytes(), true},
        {"sash add",
         [](auto& s) {
             return s.SendAcceAddPacket(TItemPos{1, 7}, 1);
         },
         ByteWriter().U8(211).U8(1).U8(0).U32(0).U8(1).U8(1).U16(7).Zeros(12).Bytes(), true},
        {"sash refine", [](auto& s) { return s.SendAcceRefinePacket(); },
         ByteWriter().U8(211).U8(3).U8(0).U32(0).U8(0).U8(1).U16(0).Zeros(12).Bytes(), true},
        {"cube make", [](auto& s) { return s.CubeRenewalMakeItem(5, 2); },
         ByteWriter().U8(216).U8(4).I64(5).U32(2).Bytes(), true},
        {"cube close", [](auto& s) { return s.CubeRenewalClose(); }, ByteWriter().U8(216).U8(5).I64(0).U32(0).Bytes(),
         true},
        {"added fly target",
         [](auto& s) {
             return s.SendAddFlyTargetingPacket(6, TPixelPosition{10.8f, 20.2f, 0.0f});
         },
         ByteWriter().U8(53).U32(6).I32(10).I32(20).Bytes(), false},
        {"guild skill", [](auto& s) { return s.SendGuildUseSkillPacket(152, 0); },
         ByteWriter().U8(80).U8(9).U32(152).U32(0).Bytes(), false},
        {"sync",
         [](auto& s) {
             return s.SendSyncPositionPacket({{2, 100.5f, 200.9f}, {3, 101.0f, 201.0f}, {4, 102.0f, 202.0f}});
         },
         ByteWriter().U8(8).U16(39).U32(2).I32(100).I32(200).U32(3).I32(101).I32(201).U32(4).I32(102).I32(202).Bytes(),
         false},
    };
}
} // namespace

TEST_F(PlayerControlRequests, TheControlsRequestsMatchTheirLayouts)
{
    ASSERT_NE(EnterMain(1000.0f, 2000.0f), nullptr);
    for (const SRequestCase& c : RequestCases())
    {
        EXPECT_TRUE(c.send(m_stream)) << c.name;
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
    // An empty sync sends nothing.
    EXPECT_TRUE(m_stream.SendSyncPositionPacket({}));
    ExpectOnlyTheMarkerArrives();
}

TEST_F(PlayerControlRequests, ItemQuickSlotSashAndCubeRequestsWaitForACharacterThatCanAct)
{
    for (const SRequestCase& c : RequestCases())
    {
        if (c.gated)
        {
            EXPECT_TRUE(c.send(m_stream)) << c.name;
        }
    }
    ExpectOnlyTheMarkerArrives();
}

TEST_F(PlayerControlRequests, TheMainCharacterWalksTargetsAttacksAndUsesASkill)
{
    CInstanceBase* main = EnterMain(1000.0f, 2000.0f);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(EnterMob(5, 1100.0f, 2000.0f), nullptr);

    // A press on the ground walks there: the actor's walk start goes out as a move state.
    uint32_t before = TimerGetServerMSec();
    m_control->__OnPressGround(*main, TPixelPosition{1500.0f, 2000.0f, 0.0f});
    uint32_t after = TimerGetServerMSec();
    ASSERT_TRUE(main->IsWalking());
    std::vector<uint8_t> record = NextRecord();
    ASSERT_EQ(record.size(), 16u);
    uint32_t time = 0;
    std::memcpy(&time, record.data() + 12, sizeof(time));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(record, ByteWriter().U8(7).U8(1).U8(0).U8(0).I32(1000).I32(2000).U32(time).Bytes());

    // Choosing the monster names it to the server.
    m_control->NEW_Stop();
    m_stream.ResetMoveLimits();
    m_control->SetTarget(5, true);
    record = NextRecord();
    if (record[0] == 7) // the stop's wait state comes first
        record = NextRecord();
    EXPECT_EQ(record, ByteWriter().U8(61).U32(5).Bytes());

    // The actor turns and strikes: the attack state, then the hit with the victim.
    CPythonPlayerEventHandler& handler = CPythonPlayerEventHandler::GetSingleton();
    CActorInstance::SActorEventState state;
    state.position = TPixelPosition{1000.0f, 2000.0f, 0.0f};
    state.rotation = 90.0f;
    before = TimerGetServerMSec();
    handler.OnAttack(state, 4);
    after = TimerGetServerMSec();
    record = NextRecord();
    ASSERT_EQ(record.size(), 16u);
    std::memcpy(&time, record.data() + 12, sizeof(time));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(record, ByteWriter().U8(7).U8(3).U8(4).U8(18).I32(1000).I32(2000).U32(time).Bytes());
    handler.OnHit(1, m_manager->GetInstancePtr(5)->GetGraphicThingInstanceRef(), true);
    EXPECT_EQ(NextRecord(), ByteWriter().U8(2).U8(1).U32(5).U16(0).Bytes());

    // A skill on the target.
    WriteText("skill/41.txt", "type\tACTIVE\nname\tStrike\niconfilename\ti.sub\nattribute\tNEED_TARGET\n"
                              "needspformula\t5\nrange\t500\n");
    ASSERT_TRUE(m_skills->RegisterSkill(41, "skill/41.txt"));
    m_control->SetSkill(2, 41);
    m_control->SetSkillLevel(41, 0, 10);
    m_control->SetStatus(CPythonPlayer::POINT_SP, 50);
    m_control->ClickSkillSlot(2);
    record = NextRecord();
    while (record[0] == 7) // the skill motion's state
        record = NextRecord();
    EXPECT_EQ(record, ByteWriter().U8(52).U32(41).U32(5).Bytes());
}

TEST_F(PlayerControlRequests, TheAttackKeyStrikesAndTheServerSeesTheComboStep)
{
    // The player's race fights in a chain of two strikes.
    constexpr uint16_t kFirstStrike = 4;
    constexpr uint16_t kSecondStrike = 5;
    const std::string window =
        "Group ComboInputData\n{\nPreInputTime 0.1\nDirectInputTime 0.3\nInputLimitTime 0.8\n}\n";
    m_races->SelectRace(kPlayerRace);
    CRaceData* race = m_races->GetSelectRaceDataPointer();
    AddMotion(race, kGeneral, kFirstStrike, 1.0f, window);
    AddMotion(race, kGeneral, kSecondStrike, 1.0f, window);
    race->ReserveComboAttack(kGeneral, 0, 2);
    race->RegisterCombo(kGeneral, 0, 0, kFirstStrike);
    race->RegisterCombo(kGeneral, 0, 1, kSecondStrike);

    CInstanceBase* main = EnterMain(1000.0f, 2000.0f);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(EnterMob(5, 1100.0f, 2000.0f), nullptr);
    main->SetRotation(90.0f);
    m_control->SetTarget(5, true);
    EXPECT_EQ(NextRecord(), ByteWriter().U8(61).U32(5).Bytes());

    // The key starts the first strike where the character stands, facing the monster (90 / 5).
    uint32_t before = TimerGetServerMSec();
    m_control->NEW_Attack();
    uint32_t after = TimerGetServerMSec();
    EXPECT_EQ(main->GetGraphicThingInstanceRef().GetCurrentMotionIndex(), kFirstStrike);
    std::vector<uint8_t> record = NextRecord();
    ASSERT_EQ(record.size(), 16u);
    uint32_t time = 0;
    std::memcpy(&time, record.data() + 12, sizeof(time));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(record, ByteWriter().U8(7).U8(3).U8(kFirstStrike).U8(18).I32(1000).I32(2000).U32(time).Bytes());

    // Pressed again inside the input window, the chain goes on and its second step is sent.
    for (int frame = 0; frame < 20; ++frame)
    {
        m_timer.Advance();
        m_manager->Update();
    }
    m_stream.ResetMoveLimits();
    before = TimerGetServerMSec();
    m_control->NEW_Attack();
    after = TimerGetServerMSec();
    EXPECT_EQ(main->GetGraphicThingInstanceRef().GetCurrentMotionIndex(), kSecondStrike);
    record = NextRecord();
    ASSERT_EQ(record.size(), 16u);
    std::memcpy(&time, record.data() + 12, sizeof(time));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(record, ByteWriter().U8(7).U8(3).U8(kSecondStrike).U8(18).I32(1000).I32(2000).U32(time).Bytes());
    ExpectOnlyTheMarkerArrives();
}

TEST_F(PlayerControlRequests, AGuildSkillIsAskedOfTheServerWithoutATarget)
{
    ASSERT_NE(EnterMain(1000.0f, 2000.0f), nullptr);
    WriteText("skill/152.txt", "type\tGUILD\nname\tBlessing\niconfilename\ti.sub\n");
    WriteText("skill/153.txt", "type\tGUILD\nname\tWar cry\niconfilename\ti.sub\nattribute\tONLY_FOR_GUILD_WAR\n");
    ASSERT_TRUE(m_skills->RegisterSkill(152, "skill/152.txt"));
    ASSERT_TRUE(m_skills->RegisterSkill(153, "skill/153.txt"));
    m_control->SetSkill(3, 152);
    m_control->SetSkill(4, 153);

    // A war skill without an enemy guild is refused here (it would arrive first); the other
    // goes to the server.
    m_control->UseGuildSkill(4);
    m_control->UseGuildSkill(3);
    std::vector<uint8_t> record = NextRecord();
    while (record[0] == 7) // the skill motion's state
        record = NextRecord();
    EXPECT_EQ(record, ByteWriter().U8(80).U8(9).U32(152).U32(0).Bytes());
}

namespace
{
class PlayerWalkFrames : public PlayerControlRequests
{
protected:
    static constexpr uint32_t kWalkerRace = 4;
    static constexpr float kSpeed = 300.0f;

    void SetUp() override
    {
        PlayerControlRequests::SetUp();
        CRaceData* data = MakeRace(kWalkerRace);
        AddMotion(data, kGeneral, 1, 1.0f);
        for (uint16_t motion : {2, 3})
            AddWalkMotion(data, motion);
    }

    // A motion whose root moves along the body's front (-y) for ten seconds.
    void AddWalkMotion(CRaceData* race, uint16_t motion)
    {
        modelwriter::SScene scene = modelwriter::MakeSkinnedModel("hero", "hero.dds");
        modelwriter::SChannel walk;
        walk.node = 0;
        walk.path = "translation";
        walk.times = {0.0f, 10.0f};
        walk.values = {0, 0, 0, 0, -10.0f * kSpeed, 0};
        scene.animations[0].channels = {walk};
        const std::string base = "walk_" + std::to_string(motion);
        WriteFile(base + ".gr2", modelwriter::WriteModel(scene));
        WriteText(base + ".msa", "ScriptType MotionData\nMotionFileName \"" + base + ".gr2\"\nMotionDuration 10\n");
        ASSERT_NE(race->RegisterMotionData(kGeneral, motion, (base + ".msa").c_str(), 100), nullptr);
    }

    CInstanceBase* EnterWalker(float x, float y)
    {
        CInstanceBase::SCreateData data = MakeData(kMainVID, kWalkerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_lPosX = static_cast<int32_t>(x);
        data.m_lPosY = static_cast<int32_t>(y);
        CInstanceBase* main = m_manager->CreateInstance(data);
        EXPECT_NE(main, nullptr);
        EXPECT_TRUE(m_manager->SetMainInstance(kMainVID));
        m_control->SetMainCharacterIndex(kMainVID);
        return main;
    }

    // One game frame of the characters; the send limits of the wall clock are lifted so that
    // every state the frames produce reaches the peer.
    void Frame()
    {
        m_timer.Advance();
        m_stream.ResetMoveLimits();
        m_manager->Update();
    }

    // The move records that arrive until the first of the function, that one included.
    std::vector<std::vector<uint8_t>> MovesUntil(uint8_t function)
    {
        std::vector<std::vector<uint8_t>> moves;
        do
            moves.push_back(NextRecord());
        while (!moves.back().empty() && !(moves.back().size() == 16 && moves.back()[1] == function));
        return moves;
    }
};
} // namespace

TEST_F(PlayerWalkFrames, TheMainCharacterTurnsAndWalksToAClickedPointFrameByFrame)
{
    CInstanceBase* main = EnterWalker(1000.0f, 2000.0f);
    ASSERT_NE(main, nullptr);
    ASSERT_FLOAT_EQ(main->GetRotation(), 0.0f);

    // The press starts the walk: the move state leaves with the place and the rotation the
    // character had when it set off, stamped with the server clock.
    const uint32_t before = TimerGetServerMSec();
    m_control->__OnPressGround(*main, TPixelPosition{1600.0f, 2000.0f, 0.0f});
    const uint32_t after = TimerGetServerMSec();
    ASSERT_TRUE(main->IsWalking());
    std::vector<uint8_t> record = NextRecord();
    ASSERT_EQ(record.size(), 16u);
    uint32_t time = 0;
    std::memcpy(&time, record.data() + 12, sizeof(time));
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
    EXPECT_EQ(record, ByteWriter().U8(7).U8(1).U8(0).U8(0).I32(1000).I32(2000).U32(time).Bytes());

    // Frame by frame. The turn towards east (90) runs at 1200 degrees a second while more than
    // 45 degrees remain, then at 5/12 of that. The body goes straight towards the point: its
    // motion blends in over 0.15 s and then carries it 300 units a second, each frame by the
    // step of the frame before (the motion's own clock). The walk ends on the first frame that
    // starts at or past the point, and that frame's movement is dropped.
    float rotation = 0.0f;
    float walked = 0.0f;
    float previousStep = 0.0f;
    float previousMove = 0.0f;
    TPixelPosition previous;
    main->GetPixelPosition(&previous);
    int frames = 0;
    while (main->IsWalking() && frames < 1000)
    {
        Frame();
        ++frames;
        const float step = m_timer.GetElapsedSecond();
        const float turnSpeed = 90.0f - rotation > 45.0f ? 1200.0f : 1200.0f * 5.0f / 12.0f;
        rotation = std::min(90.0f, rotation + turnSpeed * step);
        EXPECT_NEAR(main->GetRotation(), rotation, 1e-3f) << "frame " << frames;

        TPixelPosition position;
        main->GetPixelPosition(&position);
        EXPECT_NEAR(position.y, 2000.0f, 1e-2f) << "frame " << frames;
        const float move = position.x - previous.x;
        if (!main->IsWalking())
        {
            EXPECT_GE(previous.x, 1600.0f - 1e-2f);
            EXPECT_FLOAT_EQ(move, 0.0f) << "the arrival frame moves no further";
        }
        else if (walked < 0.15f)
        {
            EXPECT_GE(move, previousMove) << "frame " << frames;
        }
        else if (walked > 0.2f)
        {
            EXPECT_NEAR(move, kSpeed * previousStep, 0.01f) << "frame " << frames;
        }
        walked += step;
        previousStep = step;
        previousMove = move;
        previous = position;
    }
    EXPECT_FALSE(main->IsWalking());
    EXPECT_FALSE(main->IsGoing());
    EXPECT_LT(previous.x, 1600.0f + kSpeed * 0.017f);
    EXPECT_FLOAT_EQ(main->GetRotation(), 90.0f);

    // On the way the moving states carry the new heading (90 / 5); the stop is a wait state
    // where the character stands.
    const std::vector<std::vector<uint8_t>> moves = MovesUntil(0);
    ASSERT_GE(moves.size(), 2u);
    int32_t lastX = 1000;
    for (const std::vector<uint8_t>& move : moves)
    {
        ASSERT_EQ(move.size(), 16u);
        EXPECT_EQ(move[0], 7);
        EXPECT_EQ(move[3], 18);
        int32_t x = 0;
        int32_t y = 0;
        std::memcpy(&x, move.data() + 4, sizeof(x));
        std::memcpy(&y, move.data() + 8, sizeof(y));
        EXPECT_GE(x, lastX);
        EXPECT_EQ(y, 2000);
        lastX = x;
    }
    const std::vector<uint8_t>& stop = moves.back();
    std::memcpy(&time, stop.data() + 12, sizeof(time));
    EXPECT_EQ(stop,
              ByteWriter().U8(7).U8(0).U8(0).U8(18).I32(static_cast<int32_t>(previous.x)).I32(2000).U32(time).Bytes());
    ExpectOnlyTheMarkerArrives();
}

TEST_F(PlayerControlRequests, TheMainCharacterPicksUpAnItemBesideIt)
{
    WriteModel("drop.gr2", 1.0f);
    CItemManager itemTable;
    SItemTable table{};
    table.vnum = 100;
    table.type = ITEM_TYPE_WEAPON;
    CItemData* sword = itemTable.MakeItemData(100);
    sword->SetItemTableData(table);
    sword->SetDefaultItemData("icon.tga", "drop.gr2");
    CPythonItem ground;
    ground.Create();
    ground.CreateItem(0x0102, 100, 1050.0f, 2000.0f, 0.0f, false);

    CInstanceBase* main = EnterMain(1000.0f, 2000.0f);
    ASSERT_NE(main, nullptr);
    m_control->__OnPressItem(*main, 0x0102);
    std::vector<uint8_t> record = NextRecord();
    while (record[0] == 7) // the stop's wait state
        record = NextRecord();
    EXPECT_EQ(record, ByteWriter().U8(15).U32(0x0102).Bytes());
    ground.DeleteAllItems();
}
