// The character instance: pooled creation, per-frame counters, affect flags and the effects they
// attach, server move states, battle rules, name colours and damage numbers.

#include "actor/InstanceBase.h"
#include "actor/AffectFlagContainer.h"
#include "actor/RaceManager.h"
#include "interface/AbstractNetworkStream.h"
#include "interface/tests/StubApplication.h"

#include "EffectScripts.h"
#include "InstanceFixture.h"

#include "base/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Adds nothing to the fixture. The plain TEST cases above and below it only use the flag container
// by itself or static functions, so they do without a fixture.
class InstanceBaseTest : public CInstanceFixture
{
};

TEST(AffectFlagContainerTest, CopyBitsSetsEightFlagsPerByteLowBitFirst)
{
    CAffectFlagContainer flags;
    // Flags 8 to 15 are all set first, so the zero bits of the copied byte must be seen to clear
    // flags and not merely leave them alone.
    for (uint32_t flag = 8; flag < 16; ++flag)
        flags.Set(flag, true);
    // Bits 0 and 7 of 0x81 are set: copied to position 8 they land on flags 8 and 15, and the six
    // zero bits between them clear flags 9 to 14.
    const uint8_t byte = 0x81;
    flags.CopyBits(8, 1, &byte);
    EXPECT_TRUE(flags.IsSet(8));
    EXPECT_TRUE(flags.IsSet(15));
    for (uint32_t flag = 9; flag < 15; ++flag)
        EXPECT_FALSE(flags.IsSet(flag)) << flag;
}

TEST(AffectFlagContainerTest, CopyBitsFromAPositionInsideAByteKeepsTheFlagsAroundIt)
{
    CAffectFlagContainer flags;
    flags.Set(3, true);
    flags.Set(20, true);
    // From position 4, 0xFF sets flags 4 to 11; the low bit of 0x01 sets flag 12 and its seven
    // zero bits fall on 13 to 19. Flags 3 and 20 lie just outside these 16 positions and must
    // survive.
    const uint8_t bytes[2] = {0xFF, 0x01};
    flags.CopyBits(4, 2, bytes);
    for (uint32_t flag = 0; flag < 24; ++flag)
        EXPECT_EQ(flags.IsSet(flag), flag == 3 || (flag >= 4 && flag <= 12) || flag == 20) << flag;

    // Whole bytes reaching past the end keep those inside and log the rest.
    const uint8_t last[2] = {0x80, 0xFF};
    ::testing::internal::CaptureStderr();
    // The first byte covers flags 88 to 95, so the top bit of 0x80 is flag 95, the last one there
    // is. The second byte would start at 96, and each of its bits is refused.
    flags.CopyBits(88, 2, last);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(flags.IsSet(95));
    EXPECT_FALSE(flags.IsSet(88));
    EXPECT_NE(log.find("CAffectFlagContainer::Set(uPos=96>96"), std::string::npos) << log;
}

TEST(AffectFlagContainerTest, PositionsPastTheEndAreLoggedAndIgnored)
{
    CAffectFlagContainer flags;
    // A copy taken beforehand lets the whole container be compared, which would also show a write
    // that landed on some other flag.
    const CAffectFlagContainer before = flags;
    ::testing::internal::CaptureStderr();
    // The container holds flags 0 to 95, so 96 is the first position outside it.
    flags.Set(96, true);
    // Reading past the end answers false and logs as well, so this call has to stay inside the
    // capture.
    EXPECT_FALSE(flags.IsSet(96));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(flags == before);
    EXPECT_NE(log.find("CAffectFlagContainer::Set(uPos=96>96, isSet=1"), std::string::npos) << log;
    EXPECT_NE(log.find("CAffectFlagContainer::IsSet(uPos=96>96"), std::string::npos) << log;
}

TEST(InstanceRulesTest, AlignmentGrades)
{
    // The values sit on both sides of the grade limits: 299999 is one short of grade 0, and zero
    // still belongs to grade 19 while -1 opens grade 20. On the negative side a limit belongs to
    // the worse grade, so -3999 is 20 and -4000 is 21. Beyond the outer limits the grade stays at
    // 0 or 23.
    const struct
    {
        int64_t alignment;
        int grade;
    } cases[] = {{300000, 0}, {299999, 1}, {1000, 18},  {999, 19},    {0, 19},      {-1, 20},
                 {-3999, 20}, {-4000, 21}, {-8000, 22}, {-11999, 22}, {-12000, 23}, {-900000, 23}};
    for (const auto& c : cases)
        EXPECT_EQ(CInstanceBase::GetAlignmentGradeOf(c.alignment), c.grade) << c.alignment;
}

TEST(InstanceRulesTest, PairKeysIgnoreTheOrder)
{
    // Both orders must give one key, because a fight between two characters may be entered, looked
    // up and removed with either of them named first.
    EXPECT_EQ(CInstanceBase::MakePairKey(7, 9), CInstanceBase::MakePairKey(9, 7));
    EXPECT_NE(CInstanceBase::MakePairKey(7, 9), CInstanceBase::MakePairKey(7, 10));
    // The key tables belong to the class and not to an instance, so entries outlive the characters
    // and have to be removed or cleared explicitly.
    CInstanceBase::InsertPVPKey(9, 7);
    EXPECT_TRUE(CInstanceBase::FindPVPKey(7, 9));
    CInstanceBase::RemovePVPKey(7, 9);
    EXPECT_FALSE(CInstanceBase::FindPVPKey(9, 7));
    CInstanceBase::InsertDUELKey(1, 2);
    // One call empties the duel keys along with the PVP keys.
    CInstanceBase::ClearPVPKeySystem();
    EXPECT_FALSE(CInstanceBase::FindDUELKey(1, 2));
}

TEST(InstanceRulesTest, RefineLevelCountsTheTableOffset)
{
    // The second argument is added to the last digit of the first: 19 with 0 gives 9, and 20019
    // with 1 gives 10. The digit sum is not the whole rule, since 10 with 0 gives 3 and not 0.
    EXPECT_EQ(CInstanceBase::GetRefineLevel(19, 0), 9u);
    EXPECT_EQ(CInstanceBase::GetRefineLevel(20019, 1), 10u);
    EXPECT_EQ(CInstanceBase::GetRefineLevel(10, 0), 3u);
}

TEST(InstanceRulesTest, StoneSmokeLevelFollowsTheHighestFlag)
{
    // The highest flag decides and lower ones add nothing: 1 and 7 together give level 3, just as
    // 1 and 5 give the level 2 that 6 gives alone. No flag means level 0.
    const struct
    {
        std::vector<uint32_t> set;
        int level;
    } cases[] = {{{}, 0}, {{2}, 1}, {{1, 5}, 2}, {{1, 7}, 3}, {{6}, 2}};
    for (const auto& c : cases)
    {
        CAffectFlagContainer flags;
        for (uint32_t flag : c.set)
            flags.Set(flag, true);
        EXPECT_EQ(CInstanceBase::GetStoneSmokeLevel(flags), c.level);
    }
}

TEST(InstanceRulesTest, DamageGlyphsRunFromTheLastDigitWithSeparators)
{
    const std::string folder = "d:/quor vuva/effect/affect/damagevalue/target_";
    std::vector<std::string> expected;
    // 1234567 is taken apart from its last digit, with a dot after every third one while digits
    // remain: 7 6 5, dot, 4 3 2, dot, 1, which makes nine files.
    for (const char* glyph : {"7", "6", "5", "dot", "4", "3", "2", "dot", "1"})
        expected.push_back(folder + glyph + ".dds");
    EXPECT_EQ(CInstanceBase::GetDamageGlyphFiles(1234567, "target_"), expected);
    // Exactly three digits end without a separator, as no digit follows the third.
    EXPECT_EQ(CInstanceBase::GetDamageGlyphFiles(999, "damage_").size(), 3u);
    // Zero and negative damage yield no glyphs at all, not a single "0".
    EXPECT_TRUE(CInstanceBase::GetDamageGlyphFiles(0, "damage_").empty());
    EXPECT_TRUE(CInstanceBase::GetDamageGlyphFiles(-5, "damage_").empty());
}

TEST(InstanceRulesTest, NameColoursOutsideTheTableAreWhite)
{
    // An index outside the table is answered with opaque white, so callers get a usable colour
    // without checking the range first.
    const D3DCOLORVALUE color = CInstanceBase::GetIndexedNameColor(41);
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 1.0f);
    EXPECT_EQ(color.b, 1.0f);
    EXPECT_EQ(color.a, 1.0f);
}

// Characters live in slots of large pages beside each other: one made where another was
// destroyed is a new character, with nothing of the other's.
TEST_F(InstanceBaseTest, AnInstanceInAReusedSlotStartsAsNew)
{
    auto first = std::make_unique<CInstanceBase>();
    first->SetVirtualID(77);
    first->SetVirtualNumber(101);
    // The address is kept only for comparison; after the reset it must not be dereferenced.
    const void* slot = first.get();
    // The first character has to be gone before the second is made, otherwise its slot is still
    // taken.
    first.reset();

    auto second = std::make_unique<CInstanceBase>();
    // This is the precondition of the checks below: in a different slot, zero values would say
    // nothing about leftovers from the first character.
    EXPECT_EQ(static_cast<const void*>(second.get()), slot);
    EXPECT_EQ(second->GetVirtualID(), 0u);
    EXPECT_EQ(second->GetVirtualNumber(), 0u);
}

TEST_F(InstanceBaseTest, CreateWithoutRaceDataFails)
{
    CInstanceBase* instance = CInstanceBase::New();
    m_instances.push_back(instance);
    // No race data exists for 999, so Create fails, and it does so before the id 5 from the data
    // is stored: the instance still reads as a blank one.
    EXPECT_FALSE(instance->Create(MakeData(5, 999, CInstanceBase::INSTANCE_TYPE_ENEMY)));
    EXPECT_EQ(instance->GetVirtualID(), 0u);
    EXPECT_TRUE(instance->GetNameString().empty());
}

// The hold comes first, before the race is looked up: a creation that fails holds too.
TEST_F(InstanceBaseTest, CreationHoldsTheRenderLoadMeasureFor300Milliseconds)
{
    // The stub records each hold it is asked for, and it has to exist before the first character
    // is created.
    CStubApplication application;
    MakeMob(5);
    EXPECT_EQ(application.holds, std::vector<uint32_t>{300});

    CInstanceBase* unknown = CInstanceBase::New();
    m_instances.push_back(unknown);
    EXPECT_FALSE(unknown->Create(MakeData(6, 999, CInstanceBase::INSTANCE_TYPE_ENEMY)));
    EXPECT_EQ(application.holds, (std::vector<uint32_t>{300, 300}));
}

TEST_F(InstanceBaseTest, SpawnFlagPlaysTheSpawnMotionForMonstersOnly)
{
    CInstanceBase::SCreateData player = MakeData(1, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
    // Bit 1 of the state flags asks for the spawn motion. Both characters carry it, so the
    // different motions below come from the instance type alone.
    player.m_dwStateFlags = 1u << 1;
    CInstanceBase::SCreateData mob = MakeData(2, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY);
    mob.m_dwStateFlags = 1u << 1;
    EXPECT_EQ(Make(player)->GetGraphicThingInstanceRef().GetCurrentMotionIndex(), CInstanceBase::MOTION_WAIT);
    EXPECT_EQ(Make(mob)->GetGraphicThingInstanceRef().GetCurrentMotionIndex(), CInstanceBase::MOTION_SPAWN);
}

TEST_F(InstanceBaseTest, SpecialRacesStandAtTheHeightOfTheirAffectPoint)
{
    CInstanceBase::SCreateData data = MakeData(3, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC);
    // For this race the affect flags are not affects but two 32-bit numbers that describe its
    // height.
    data.m_dwRace = 20387;
    MakeRace(20387);
    data.m_lPosX = 500;
    data.m_lPosY = 700;
    // Two words, lowest byte first: 100 and 200. CopyBits then places the eight bytes on flags 0
    // to 63.
    const uint8_t words[8] = {100, 0, 0, 0, 200, 0, 0, 0};
    data.m_kAffectFlags.CopyBits(0, 8, words);
    CInstanceBase* instance = Make(data);
    TPixelPosition position;
    instance->GetPixelPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 500.0f);
    EXPECT_FLOAT_EQ(position.y, 700.0f);
    // The first word counts in tenths and the second in hundredths: 10 + 2 = 12.
    EXPECT_FLOAT_EQ(position.z, 100.0f / 10.0f + 200.0f / 100.0f);
    // 100 has bits 2, 5 and 6 set, so flag 2 would show up as an affect if the height words were
    // left in the flags.
    EXPECT_FALSE(instance->IsAffect(2));
}

TEST_F(InstanceBaseTest, SpeedsAboveTheLimitCountAsZero)
{
    CInstanceBase* instance = MakeMob(4);
    // 1100 is the highest speed accepted. One more is not cut down to the limit but becomes zero,
    // while 1100 itself is divided by 100 and gives 11.
    instance->SetMoveSpeed(1101);
    EXPECT_FLOAT_EQ(instance->GetGraphicThingInstanceRef().GetMoveSpeed(), 0.0f);
    instance->SetMoveSpeed(1100);
    EXPECT_FLOAT_EQ(instance->GetGraphicThingInstanceRef().GetMoveSpeed(), 11.0f);
}

TEST_F(InstanceBaseTest, DirectionsTurnToTheirHeadings)
{
    CInstanceBase* instance = MakeMob(5);
    // Each direction is 45 degrees less than the one before, starting at 180 and wrapping below
    // zero: direction 5 is -45, thus 315. There are eight directions, 0 to 7, and the last entry
    // shows that 8 falls back to heading 0.
    const float expected[] = {180, 135, 90, 45, 0, 315, 270, 225, 0};
    for (int direction = 0; direction <= 8; ++direction)
    {
        instance->SetDirection(direction);
        EXPECT_FLOAT_EQ(instance->GetRotation(), expected[direction]) << direction;
    }
}

TEST_F(InstanceBaseTest, AComboAttackTurnsAndPlaysItsMotionAtOnce)
{
    CInstanceBase* instance = MakeMob(5);
    instance->RunComboAttack(90.0f, 25);
    const CActorInstance& actor = instance->GetGraphicThingInstanceRef();
    EXPECT_EQ(actor.GetCurrentMotionIndex(), 25);
    EXPECT_FLOAT_EQ(actor.GetTargetRotation(), 90.0f);
    // The advancing rotation has to match at once too, without any update in between, or the
    // attack would still move along the old heading.
    EXPECT_FLOAT_EQ(actor.GetAdvancingRotation(), 90.0f);
}

TEST_F(InstanceBaseTest, AnAttackTowardsAnotherInstanceFacesIt)
{
    CRaceData* race = nullptr;
    // An assertion and not an expectation, because the pointer is dereferenced on the next line.
    ASSERT_TRUE(CRaceManager::Instance().GetRaceDataPointer(kMobRace, &race));
    // Room for one combo entry is reserved before motion 25 is registered at index 0; it is this
    // motion that the attack below is expected to play.
    race->ReserveComboAttack(kGeneral, 0, 1);
    race->RegisterCombo(kGeneral, 0, 0, 25);
    CInstanceBase* attacker = MakeMob(5);
    CInstanceBase* other = MakeMob(6);
    attacker->SetPixelPosition(TPixelPosition{1000.0f, 1000.0f, 0.0f});
    other->SetPixelPosition(TPixelPosition{1500.0f, 1000.0f, 0.0f});
    const TPixelPosition towards{1500.0f, 1000.0f, 0.0f};
    // The heading is worked out before the attack, from the same positions, so the check does not
    // depend on how degrees are laid out.
    const float expected = attacker->GetDegreeFromPosition(towards);
    EXPECT_TRUE(attacker->AttackToInstanceDirection(*other));
    EXPECT_EQ(attacker->GetGraphicThingInstanceRef().GetCurrentMotionIndex(), 25);
    EXPECT_FLOAT_EQ(attacker->GetGraphicThingInstanceRef().GetTargetRotation(), expected);
    // A target in another direction must give another heading; otherwise the comparison above
    // would pass whatever the attacker faced.
    EXPECT_NE(expected, attacker->GetDegreeFromPosition(TPixelPosition{1000.0f, 1500.0f, 0.0f}));
}

TEST_F(InstanceBaseTest, PoolInfoCountsUpdatesRendersAndPooledInstances)
{
    CInstanceBase* a = MakeMob(6);
    MakeMob(7);
    MakeMob(8);
    // Reset after the characters are made, so that only the five updates and two renders below are
    // counted.
    CInstanceBase::ResetPerformanceCounter();
    for (int i = 0; i < 5; ++i)
        a->Update();
    a->GetGraphicThingInstanceRef().Show();
    a->Render();
    a->Render();
    std::string text;
    CInstanceBase::DumpPoolInfo(&text);
    // The counters add up calls, while the pool figure counts instances: the two mobs that are
    // neither updated nor rendered still make it 3.
    EXPECT_EQ(text, "Inst - UC 5, RC 2 Pool - 3 ");
}

TEST_F(InstanceBaseTest, DeletedInstancesAreReusedInitialised)
{
    CInstanceBase* first = MakeMob(9);
    // Deleting through the manager gives the instance back to the pool, from which New hands out
    // the same address again.
    m_manager->DeleteCharacterInstance(9);
    CInstanceBase* again = CInstanceBase::New();
    m_instances.push_back(again);
    // With the same instance back in hand, the zeros below prove that the id 9 and the race were
    // wiped on the way.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetVirtualID(), 0u);
    EXPECT_EQ(again->GetRace(), 0u);
}

TEST_F(InstanceBaseTest, UnknownEffectTypesAndAffectsAreRefused)
{
    ::testing::internal::CaptureStderr();
    // An effect type out of range is refused by the return value alone, with nothing logged,
    // unlike an affect out of range further down.
    EXPECT_FALSE(CInstanceBase::RegisterEffect(353, "", "light.mse", false));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    CInstanceBase* instance = MakeMob(10);
    ::testing::internal::CaptureStderr();
    // Affects run from 0 to 95. Setting and querying 96 each write their own line, so both calls
    // come before the captured log is read.
    instance->SetAffect(96, true);
    EXPECT_EQ(instance->HasAffect(96), 0u);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CInstanceBase[VID:10]::SetAffect(eAffect:96<AFFECT_NUM:96, isVisible=1)"), std::string::npos);
    EXPECT_NE(log.find("CInstanceBase[VID:10]::HasAffect(index = 96)"), std::string::npos);
}

TEST_F(InstanceBaseTest, TypeMapAttachesATypeOnceAndNothingWhileInvisible)
{
    CInstanceBase* instance = MakeMob(11);
    instance->AttachEffectByType(CInstanceBase::EFFECT_STONE_QUQUE);
    // The type is already attached, so the second call attaches nothing and returns 0 instead of a
    // new effect's id.
    EXPECT_EQ(instance->AttachEffectByType(CInstanceBase::EFFECT_STONE_QUQUE), 0u);
    EXPECT_TRUE(instance->HasEffectOfType(CInstanceBase::EFFECT_STONE_QUQUE));
    instance->DetachEffectByType(CInstanceBase::EFFECT_STONE_QUQUE);
    EXPECT_FALSE(instance->HasEffectOfType(CInstanceBase::EFFECT_STONE_QUQUE));

    CAffectFlagContainer flags;
    // Invisibility arrives in the same container as affect 3, and it wins: the effect of affect 3
    // is not attached, and neither is a special effect asked for afterwards.
    flags.Set(CInstanceBase::AFFECT_INVISIBILITY, true);
    flags.Set(3, true);
    instance->SetAffectFlagContainer(flags);
    EXPECT_EQ(instance->HasAffect(3), 0u);
    EXPECT_EQ(instance->AttachSpecialEffect(11), 0u);
    EXPECT_FALSE(instance->IsVisible());
}

TEST_F(InstanceBaseTest, NetworkDelayIsSmoothed)
{
    CInstanceBase* instance = MakeMob(12);
    // The server time is set first and then taken over into the frame time. No later frame update
    // follows, so each delay below is measured against the same instant.
    TimerSetServerTime(1000000);
    TimerUpdateFrameMSec();
    const uint32_t now = TimerGetServerFrameMSec();
    TPixelPosition position;
    // Each new delay counts for 30 percent and the old value for 70, in whole numbers. Starting
    // from zero, 334 ms gives 334 * 30 / 100 = 100, and 200 ms then gives (100 * 70 + 200 * 30) /
    // 100 = 130.
    instance->PushTCPState(now - 334, position, 0.0f, CInstanceBase::FUNC_WAIT, 0);
    EXPECT_EQ(instance->GetNetworkDelay(), 100);
    instance->PushTCPState(now - 200, position, 0.0f, CInstanceBase::FUNC_WAIT, 0);
    EXPECT_EQ(instance->GetNetworkDelay(), 130);
    // A state dated in the future counts as a negative delay and may pull the average below zero:
    // (9100 - 30000) / 100 = -209.
    instance->PushTCPState(now + 1000, position, 0.0f, CInstanceBase::FUNC_WAIT, 0);
    EXPECT_EQ(instance->GetNetworkDelay(), (130 * 70 - 1000 * 30) / 100);
}

// A server that dates its states far ahead (or sends them faster than they come due) fills the
// queue no further than its bound: the oldest state goes, with a line in the log.
TEST_F(InstanceBaseTest, ServerStatesWaitingOnACharacterAreBounded)
{
    CInstanceBase* instance = MakeMob(21);
    TimerSetServerTime(1000000);
    TimerUpdateFrameMSec();
    // Over a day ahead, so none of the states comes due while the test runs.
    const uint32_t ahead = TimerGetServerFrameMSec() + 100000000u;
    ::testing::internal::CaptureStderr();
    // With a bound of 128 this sends 384 states: the first 128 fill the queue, and each later one
    // pushes out the oldest.
    for (std::size_t sent = 0; sent < 3 * CInstanceBase::kMaxServerStates; ++sent)
        instance->PushTCPState(ahead, TPixelPosition(), 0.0f, CInstanceBase::FUNC_WAIT, 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(instance->GetCommandCount(), CInstanceBase::kMaxServerStates);
    EXPECT_NE(log.find("CInstanceBase::PushTCPState - vid 21 has 128 server states waiting; the oldest is dropped"),
              std::string::npos)
        << log;
}

TEST_F(InstanceBaseTest, MainInstanceRefusesServerStates)
{
    CInstanceBase* instance = MakePlayer(13);
    // The main character is moved by its own player and not by the server, so a state pushed to it
    // is logged and leaves the queue empty.
    SetMain(instance);
    ::testing::internal::CaptureStderr();
    instance->PushTCPState(0, TPixelPosition(), 0.0f, CInstanceBase::FUNC_WAIT, 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(instance->GetCommandCount(), 0u);
    EXPECT_NE(log.find("CInstanceBase::PushTCPState You can't send move packets to yourself!"), std::string::npos);
}

TEST_F(InstanceBaseTest, StatesWalkOnlyBeyondTheirFunctionsDistance)
{
    // Waiting tolerates a small offset, 0.5 but not 1.5, before the character walks to the spot.
    // An attack walks from exactly 50 upwards, and a skill, whose number is added to FUNC_SKILL,
    // walks at 50 too. A move walks even over no distance.
    const struct
    {
        uint32_t func;
        float distance;
        bool walks;
    } cases[] = {{CInstanceBase::FUNC_WAIT, 0.5f, false},   {CInstanceBase::FUNC_WAIT, 1.5f, true},
                 {CInstanceBase::FUNC_ATTACK, 50.0f, true}, {CInstanceBase::FUNC_ATTACK, 49.9f, false},
                 {CInstanceBase::FUNC_MOVE, 0.0f, true},    {CInstanceBase::FUNC_SKILL + 3, 50.0f, true}};
    TimerSetServerTime(1000000);
    uint32_t vid = 100;
    for (const auto& c : cases)
    {
        // A new character for each case, so that a walk begun in one case cannot show up in the
        // next.
        CInstanceBase* instance = MakeMob(vid++);
        // Standing at the origin makes the target's x equal to the distance being tested.
        instance->SetPixelPosition(TPixelPosition());
        TPixelPosition target;
        target.x = c.distance;
        TimerUpdateFrameMSec();
        // Dated 100 ms back, the state is already due, so the single StateProcess call takes it
        // off the queue.
        instance->PushLocalState(TimerGetServerFrameMSec() - 100, target, 0.0f, c.func, 0, 0);
        instance->StateProcess();
        EXPECT_EQ(instance->GetCommandCount(), 0u);
        EXPECT_EQ(instance->IsGoing(), c.walks) << c.func << " at " << c.distance;
    }
}

TEST_F(InstanceBaseTest, UnknownStateFunctionsAreDropped)
{
    CInstanceBase* instance = MakeMob(20);
    TimerSetServerTime(1000000);
    TPixelPosition target;
    target.x = 500.0f;
    TimerUpdateFrameMSec();
    // No function has the number 6. The target is 500 away, far enough for the known functions to
    // walk, so standing still shows that the state was discarded and not just postponed.
    instance->PushLocalState(TimerGetServerFrameMSec() - 100, target, 0.0f, 6, 0, 0);
    instance->StateProcess();
    EXPECT_EQ(instance->GetCommandCount(), 0u);
    EXPECT_FALSE(instance->IsGoing());
}

TEST_F(InstanceBaseTest, PlayersOfOneEmpireInPeaceCannotFight)
{
    CInstanceBase* a = MakePlayer(30, 1);
    CInstanceBase* b = MakePlayer(31, 1);
    CInstanceBase* c = MakePlayer(32, 2);
    CInstanceBase* mob = MakeMob(33);
    // Of the players, only a and b share an empire. The peace rule spares them from each other,
    // but neither a foreign player nor a monster, in either direction.
    EXPECT_FALSE(a->IsAttackableInstance(*b));
    EXPECT_TRUE(a->IsAttackableInstance(*c));
    EXPECT_TRUE(a->IsAttackableInstance(*mob));
    EXPECT_TRUE(mob->IsAttackableInstance(*a));
    EXPECT_FALSE(a->IsAttackableInstance(*a));
    // A PVP key between the two ids overrides the peace of their common empire.
    CInstanceBase::InsertPVPKey(30, 31);
    EXPECT_TRUE(a->IsAttackableInstance(*b));
}

TEST_F(InstanceBaseTest, GuildModeSparesTheOwnGuildEvenWithThePKFlag)
{
    CInstanceBase::SCreateData data = MakeData(40, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
    data.m_dwGuildID = 7;
    data.m_dwEmpireID = 1;
    data.m_byPKMode = CInstanceBase::PK_MODE_GUILD;
    CInstanceBase* attacker = Make(data);
    // The same data is reused with a new id, so the second player keeps guild 7 and empire 1 and
    // differs only in mode and flags.
    data.m_dwVID = 41;
    data.m_byPKMode = CInstanceBase::PK_MODE_PEACE;
    // Bit 3 of the state flags is the PK flag, which marks a player as a target for others;
    // membership of the attacker's own guild outweighs it.
    data.m_dwStateFlags = 1u << 3;
    CInstanceBase* member = Make(data);
    EXPECT_TRUE(member->IsPKFlag());
    EXPECT_FALSE(attacker->IsAttackableInstance(*member));
}

TEST_F(InstanceBaseTest, ArenaTeamsDecideBetweenPlayersThatBothHaveOne)
{
    CInstanceBase* a = MakePlayer(70, 1);
    CInstanceBase* b = MakePlayer(71, 1);
    CInstanceBase* stranger = MakePlayer(72, 2);
    // Without teams, two players of one empire in peace cannot fight, so the one true row can only
    // come from their teams. Team 0 means none, and the rule needs team mode on and a team on both
    // sides.
    const struct
    {
        const char* name;
        bool teamMode;
        uint32_t teamA;
        uint32_t teamB;
        bool attackable; // a against b, two players of one empire in peace
    } cases[] = {
        {"no team mode", false, 1, 2, false},       {"different teams", true, 1, 2, true},
        {"same team", true, 3, 3, false},           {"one without a team", true, 1, 0, false},
        {"neither with a team", true, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        m_player.teamMode = c.teamMode;
        m_player.teams = {{70, c.teamA}, {71, c.teamB}};
        EXPECT_EQ(a->IsAttackableInstance(*b), c.attackable) << c.name;
        // Asked from both sides, as the answer must not depend on who attacks.
        EXPECT_EQ(b->IsAttackableInstance(*a), c.attackable) << c.name;
    }
    // Two team mates of different empires are spared as well.
    m_player.teamMode = true;
    m_player.teams = {{70, 4}, {72, 4}};
    EXPECT_FALSE(a->IsAttackableInstance(*stranger));
    // With 72 out of any team the team rule no longer applies, and the two are enemies by empire
    // again.
    m_player.teams = {{70, 4}};
    EXPECT_TRUE(a->IsAttackableInstance(*stranger));
}

TEST_F(InstanceBaseTest, AnObservingMainCharacterAttacksNobody)
{
    CInstanceBase* main = MakePlayer(80, 1);
    CInstanceBase* enemy = MakePlayer(81, 2);
    CInstanceBase* mob = MakeMob(82);
    SetMain(main);
    // Observing is a state of the player behind the main character, so it can only hold back the
    // main character's own attacks.
    m_player.observer = true;
    EXPECT_FALSE(main->IsAttackableInstance(*enemy));
    EXPECT_FALSE(main->IsAttackableInstance(*mob));
    // Only the watching main character is held back.
    EXPECT_TRUE(enemy->IsAttackableInstance(*main));
    m_player.observer = false;
    EXPECT_TRUE(main->IsAttackableInstance(*mob));
    SetMain(nullptr);
}

TEST_F(InstanceBaseTest, ArenaMarkedPlayersHaveTheMarkColour)
{
    SetMain(MakePlayer(89, 1));
    CInstanceBase* player = MakePlayer(90, 1);
    // The colour before marking is kept to compare with the one after the mark is cleared: the
    // mark is looked up on each call, so nothing has to be refreshed.
    const D3DCOLORVALUE unmarked = player->GetNameColor();
    m_player.marked.insert(90);
    const D3DCOLORVALUE marked = player->GetNameColor();
    EXPECT_FLOAT_EQ(marked.r, 1.0f);
    EXPECT_FLOAT_EQ(marked.g, 0.1f);
    EXPECT_FLOAT_EQ(marked.b, 0.1f);
    EXPECT_FLOAT_EQ(marked.a, 1.0f);
    m_player.marked.clear();
    EXPECT_FLOAT_EQ(player->GetNameColor().r, unmarked.r);
    EXPECT_FLOAT_EQ(player->GetNameColor().g, unmarked.g);

    // Monsters never carry the mark colour.
    CInstanceBase* mob = MakeMob(91);
    const D3DCOLORVALUE mobColour = mob->GetNameColor();
    // The id of a monster is put among the marked ones as well, to show that the type is checked
    // and not just the id.
    m_player.marked.insert(91);
    EXPECT_FLOAT_EQ(mob->GetNameColor().g, mobColour.g);
    SetMain(nullptr);
}

TEST_F(InstanceBaseTest, ARevivedPlayerGetsItsArenaMarkerBackByTheMark)
{
    // The marker's effect script has to exist before the marker is set, or there would be nothing
    // to attach and count.
    WriteText("d:/quor vuva/effect/etc/direction/direction_land.mse", kLightEffect);
    CInstanceBase* marked = MakePlayer(95, 1);
    CInstanceBase* plain = MakePlayer(96, 1);
    m_player.marked.insert(95);
    marked->SetDirectionMarker(true);
    const size_t before = marked->GetGraphicThingInstanceRef().GetAttachingEffects().size();
    // Stops the test if no marker was attached; the unsigned before - 1 below would otherwise wrap
    // around.
    ASSERT_GT(before, 0u);

    marked->Die();
    EXPECT_EQ(marked->GetGraphicThingInstanceRef().GetAttachingEffects().size(), before - 1);
    // Death took the marker off, and nobody sets it again here: reviving finds 95 among the marked
    // players and attaches it by itself.
    marked->Revive();
    EXPECT_EQ(marked->GetGraphicThingInstanceRef().GetAttachingEffects().size(), before);

    // The unmarked player goes through the same death and revival, which must not give it a
    // marker.
    const size_t plainBefore = plain->GetGraphicThingInstanceRef().GetAttachingEffects().size();
    plain->Die();
    plain->Revive();
    EXPECT_EQ(plain->GetGraphicThingInstanceRef().GetAttachingEffects().size(), plainBefore);
}

TEST_F(InstanceBaseTest, EmpireNameModeColoursPlayersByEmpire)
{
    // Each colour carries its own index as red, so the red value of a name tells which table entry
    // was used.
    for (uint32_t index = 0; index <= 40; ++index)
        CInstanceBase::RegisterNameColor(index, index, 0, 0);
    CInstanceBase* players[] = {MakePlayer(51, 1), MakePlayer(52, 2), MakePlayer(53, 3)};

    // Each player is looked at as the main character itself. With the mode off all three use entry
    // 9; with it on, the entry is 16 plus the empire, from 17 to 19.
    const struct
    {
        bool mode;
        float red[3];
    } cases[] = {{false, {9, 9, 9}}, {true, {17, 18, 19}}};
    for (const auto& c : cases)
    {
        CInstanceBase::SetEmpireNameMode(c.mode);
        for (int i = 0; i < 3; ++i)
        {
            SetMain(players[i]);
            EXPECT_FLOAT_EQ(players[i]->GetNameColor().r, c.red[i] / 255.0f) << c.mode << " " << i;
        }
    }
    // Seen from the first empire, a player of the second is an enemy.
    SetMain(players[0]);
    // The mode is still on from the last case, yet a player of another empire gets the enemy entry
    // 23 and not the colour of empire 2.
    EXPECT_EQ(players[1]->GetNameColorIndex(), 23);
    SetMain(nullptr);
    // The mode belongs to the class, so it is switched off again for whatever runs next.
    CInstanceBase::SetEmpireNameMode(false);
}

TEST_F(InstanceBaseTest, PartyMembersAndPKPlayersHaveTheirOwnColours)
{
    SetMain(MakePlayer(60, 1));
    CInstanceBase* friendly = MakePlayer(61, 1);
    m_player.party.insert(61);
    EXPECT_EQ(friendly->GetNameColorIndex(), 24);
    // The player is still in the party, so the change from 24 to 22 shows that the PK flag comes
    // before party membership.
    friendly->SetPKFlag(true);
    EXPECT_EQ(friendly->GetNameColorIndex(), 22);
    EXPECT_EQ(MakeMob(62)->GetNameColorIndex(), 0);
    SetMain(nullptr);
}

TEST_F(InstanceBaseTest, SecondEmoticonWithinASecondIsRefused)
{
    CInstanceBase* instance = MakeMob(70);
    // Emoticons need a second since the clock started.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ::testing::internal::CaptureStderr();
    // Emoticon 128 is out of range. Its refusal does not start the waiting time, since 3 is
    // accepted right after it, and only then is 4 too early.
    EXPECT_FALSE(instance->SetEmoticon(128));
    EXPECT_TRUE(instance->SetEmoticon(3));
    EXPECT_FALSE(instance->SetEmoticon(4));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("ELTimer_GetMSec() - m_dwEmoticonTime"), std::string::npos) << log;
}
} // namespace
