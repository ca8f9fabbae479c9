/*
 * Exercises the player object as a store of character state: status points, weapon power, mouse
 * functions, stamina and the link to the main character. Some points are set from outside, while
 * others, such as hit rate, evade rate and attack, are worked out from them and from race and
 * weapon, so tests set the inputs and read the derived points. Other tests follow the effects of
 * Clear, ClearSkillDict and the per-frame Update, or watch the calls that reach the recording game
 * window. The player is also published through a singleton pointer.
 */
#include "PlayerTestSupport.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "interface/AbstractCharacterManager.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
using P = CPythonPlayer;

TEST_F(PlayerTest, StatusKeepsWholeValuesAndRefusesIndicesOutOfRange)
{
    m_player.SetStatus(P::POINT_HP, 99);
    // Index 254 is the last valid one, and the value does not fit into 32 bits, so any narrowing
    // on the way would show.
    m_player.SetStatus(254, -5000000000LL);
    const std::string setErrors = ErrorsOf([&] { m_player.SetStatus(255, 7); });
    EXPECT_NE(setErrors.find("CPythonPlayer::SetStatus - Set Status Type Error"), std::string::npos);
    EXPECT_EQ(m_player.GetStatus(P::POINT_HP), 99);
    EXPECT_EQ(m_player.GetStatus(254), -5000000000LL);
    // Starting from -1 makes the returned 0 visible.
    int64_t outOfRange = -1;
    const std::string getErrors = ErrorsOf([&] { outOfRange = m_player.GetStatus(255); });
    EXPECT_EQ(outOfRange, 0);
    EXPECT_NE(getErrors.find("CPythonPlayer::GetStatus - Get Status Type Error"), std::string::npos);
}

// The values fit 30 * (2 * DX + 5) / (DX + 95), rounded down: DX 0 gives 150 / 95 = 1 and DX 100
// gives 6150 / 195 = 31.
TEST_F(PlayerTest, EvadeRateFollowsDexterity)
{
    struct Case
    {
        int64_t dx;
        int64_t evade;
    };
    for (const Case c : {Case{0, 1}, Case{100, 31}, Case{1, 2}})
    {
        m_player.SetStatus(P::POINT_DX, c.dx);
        EXPECT_EQ(m_player.GetStatus(P::POINT_EVADE_RATE), c.evade) << "DX " << c.dx;
    }
}

// The values fit (210 + min(90, (2 * LEVEL + 4 * DX) / 6)) / 3 in whole numbers. LEVEL 3 with DX 0
// gives 211 / 3 = 70, the same as no level at all, and LEVEL 270 alone gives 300 / 3 = 100.
TEST_F(PlayerTest, HitRateIsCappedAtOneHundred)
{
    struct Case
    {
        int64_t level;
        int64_t dx;
        int64_t hitRate;
    };
    for (const Case c : {Case{1, 1, 70}, Case{90, 90, 100}, Case{270, 0, 100}, Case{3, 0, 70}, Case{0, 0, 70}})
    {
        m_player.SetStatus(P::POINT_LEVEL, c.level);
        m_player.SetStatus(P::POINT_DX, c.dx);
        EXPECT_EQ(m_player.GetStatus(P::POINT_HIT_RATE), c.hitRate) << "level " << c.level << " DX " << c.dx;
    }
}

// The values fit (stat + 2 * (weapon + 3)) * hit rate / 100 + 2 * LEVEL. For race 0 the stat is 2
// * ST = 40, so the minimum is 66 * 72 / 100 = 47, plus 20 = 67. Race 1 mixes in DX, (80 + 10) / 3
// = 30, and race 3 mixes in IQ, (80 + 14) / 3 = 31. A race and the one four higher share their
// results.
TEST_F(PlayerTest, TotalAttackUsesTheRaceStat)
{
    struct Case
    {
        uint32_t race;
        int64_t attMin;
        int64_t attMax;
    };
    // LEVEL 10, ST 20, DX 5, IQ 7: hit rate 72; weapon 10-20 plus 3.
    for (const Case c :
         {Case{0, 67, 81}, Case{4, 67, 81}, Case{1, 60, 74}, Case{5, 60, 74}, Case{3, 61, 75}, Case{7, 61, 75}})
    {
        m_player.SetRace(c.race);
        m_player.SetStatus(P::POINT_LEVEL, 10);
        m_player.SetStatus(P::POINT_ST, 20);
        m_player.SetStatus(P::POINT_DX, 5);
        m_player.SetStatus(P::POINT_IQ, 7);
        m_player.SetWeaponPower(10, 20, 30, 40, 3);
        EXPECT_EQ(m_player.GetStatus(P::POINT_HIT_RATE), 72);
        EXPECT_EQ(m_player.GetStatus(P::POINT_ATT_MIN), c.attMin) << "race " << c.race;
        EXPECT_EQ(m_player.GetStatus(P::POINT_ATT_MAX), c.attMax) << "race " << c.race;
        // The extra 3 is added to both ends of the physical and of the magic range.
        EXPECT_EQ(m_player.GetStatus(P::POINT_MIN_WEP), 13);
        EXPECT_EQ(m_player.GetStatus(P::POINT_MAX_WEP), 23);
        EXPECT_EQ(m_player.GetStatus(P::POINT_MIN_MAGIC_WEP), 33);
        EXPECT_EQ(m_player.GetStatus(P::POINT_MAX_MAGIC_WEP), 43);
    }
}

// A value written to a derived point does not survive: the point is worked out again from LEVEL,
// ST, DX and the weapon. The evade rate of 4 is that of DX 5, 450 / 100 rounded down.
TEST_F(PlayerTest, ServerValuesOfDerivedPointsAreReplaced)
{
    m_player.SetStatus(P::POINT_LEVEL, 10);
    m_player.SetStatus(P::POINT_ST, 20);
    m_player.SetStatus(P::POINT_DX, 5);
    m_player.SetWeaponPower(10, 20, 0, 0, 3);
    const int64_t attMin = m_player.GetStatus(P::POINT_ATT_MIN);
    m_player.SetStatus(P::POINT_ATT_MIN, 12345);
    EXPECT_EQ(m_player.GetStatus(P::POINT_ATT_MIN), attMin);
    m_player.SetStatus(P::POINT_EVADE_RATE, 999);
    EXPECT_EQ(m_player.GetStatus(P::POINT_EVADE_RATE), 4);
}

TEST_F(PlayerTest, HostileStatValuesNeitherCrashNorOverflow)
{
    // DX -95 would divide by zero; the extremes would overflow the products.
    for (const int64_t dx : {int64_t{-95}, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
    {
        m_player.SetStatus(P::POINT_LEVEL, std::numeric_limits<int64_t>::max());
        m_player.SetStatus(P::POINT_ST, std::numeric_limits<int64_t>::min());
        m_player.SetStatus(P::POINT_DX, dx);
    }
    m_player.SetStatus(P::POINT_LEVEL, 1);
    m_player.SetStatus(P::POINT_DX, -95);
    // Where the divisor DX + 95 becomes zero, the evade rate is expected to be 0.
    EXPECT_EQ(m_player.GetStatus(P::POINT_EVADE_RATE), 0);
}

TEST_F(PlayerTest, IsPublishedAsTheMainPlayerInterface)
{
    EXPECT_EQ(IAbstractPlayer::GetSingletonPtr(), static_cast<IAbstractPlayer*>(&m_player));
    EXPECT_EQ(CPythonPlayer::InstancePtr(), &m_player);
    {
        // The newest player takes over the published pointer. Its destructor clears the pointer
        // and does not hand it back, so afterwards it is null although m_player still lives.
        CPythonPlayer other;
        EXPECT_EQ(IAbstractPlayer::GetSingletonPtr(), static_cast<IAbstractPlayer*>(&other));
    }
    EXPECT_EQ(IAbstractPlayer::GetSingletonPtr(), nullptr);
}

// Each value is first moved away from its default, so that after Clear a kept value can be told
// from a reset one.
TEST_F(PlayerTest, ClearKeepsCameraModeMouseFunctionsAndPlayTime)
{
    m_player.SetCameraMode(true);
    ASSERT_TRUE(m_player.SetMouseFunc(P::MBT_LEFT, P::MBF_ATTACK));
    m_player.SetPlayTime(321);
    m_player.SetName("Hero");
    m_player.SetRace(3);
    m_player.SetMainCharacterIndex(42);
    m_player.SetStatus(P::POINT_HP, 8);
    m_player.SetQuickSlot(5, SLOT_TYPE_SKILL, 3);
    m_player.SetSkill(2, 122);
    m_player.SetObserverMode(true);
    m_player.OpenPrivateShop();
    m_player.AppendPartyMember(7, "Ann");
    m_player.AddAffect(TAffectData{.dwType = 9});
    m_player.SetModeByte(8);

    m_player.Clear();

    // From here to the mode byte come the values that outlive Clear; the right button simply still
    // has its default function. The rest must be back at its starting value.
    EXPECT_TRUE(m_player.GetCameraMode());
    EXPECT_EQ(m_player.GetMouseFunc(P::MBT_LEFT), uint32_t{P::MBF_ATTACK});
    EXPECT_EQ(m_player.GetMouseFunc(P::MBT_RIGHT), uint32_t{P::MBF_CAMERA});
    EXPECT_EQ(m_player.GetPlayTime(), 321u);
    EXPECT_EQ(m_player.GetModeByte(), 8);
    EXPECT_STREQ(m_player.GetName(), "");
    EXPECT_EQ(m_player.GetRace(), 0u);
    EXPECT_EQ(m_player.GetMainCharacterIndex(), 0u);
    EXPECT_EQ(m_player.GetStatus(P::POINT_HP), 0);
    // Both start at a value other than 0, so the cleared quick slot has to write the type for the
    // test to pass.
    uint32_t type = 9;
    uint32_t position = 9;
    m_player.GetGlobalQuickSlot(5, &type, &position);
    EXPECT_EQ(type, 0u);
    uint32_t slot = 0;
    EXPECT_FALSE(m_player.GetSkillSlotIndex(122, &slot));
    EXPECT_FLOAT_EQ(m_player.GetSkillInstance(2)->fnextEfficientPercentage, 0.05f);
    EXPECT_EQ(m_player.GetSkillInstance(2)->dwIndex, 0u);
    EXPECT_FALSE(m_player.IsObserverMode());
    EXPECT_FALSE(m_player.IsOpenPrivateShop());
    EXPECT_EQ(m_player.GetPartyMemberCount(), 0u);
    EXPECT_EQ(m_player.GetAffectDataIndex(9, 0), -1);
    EXPECT_EQ(m_player.GetGuildAreaID(), -1);
    EXPECT_GE(m_window.Count("BINARY_CheckGameButton"), 1u);
}

// ClearSkillDict resets more than skills. Unlike Clear, which keeps a mode byte of 8, it puts it
// back to 3, and it also ends observer mode and the stamina drain.
TEST_F(PlayerTest, ClearSkillDictResetsTheQueueLimitAndModes)
{
    m_player.SetSkill(4, 122);
    m_player.SetModeByte(8);
    m_player.SetObserverMode(true);
    m_player.StartStaminaConsume(5, 100);
    m_player.ClearSkillDict();
    uint32_t slot = 0;
    EXPECT_FALSE(m_player.GetSkillSlotIndex(122, &slot));
    EXPECT_EQ(m_player.GetModeByte(), 3);
    EXPECT_FALSE(m_player.IsObserverMode());
    EXPECT_FALSE(m_player.IsStaminaConsuming());
    EXPECT_FLOAT_EQ(m_player.GetStamina(), 0.0f);
}

TEST_F(PlayerTest, MouseFunctionsRefuseButtonsAboveMiddle)
{
    // Button 3 is one past the middle button: setting it fails and reading it gives 0.
    EXPECT_FALSE(m_player.SetMouseFunc(3, P::MBF_MOVE));
    EXPECT_EQ(m_player.GetMouseFunc(3), 0u);
    EXPECT_EQ(m_player.GetMouseFunc(P::MBT_LEFT), uint32_t{P::MBF_SMART});
    EXPECT_EQ(m_player.GetMouseFunc(P::MBT_MIDDLE), uint32_t{P::MBF_CAMERA});
}

// Stamina falls by 4 per second. Ten frames of 0.1 seconds make one second, so 10 goes down to 6,
// with one window refresh per frame.
TEST_F(PlayerTest, StaminaRunsDownEachFrame)
{
    CStubApplication application;
    application.elapsed = 0.1f;
    m_player.StartStaminaConsume(4, 10);
    EXPECT_EQ(m_player.GetStatus(P::POINT_STAMINA), 10);
    for (int frame = 0; frame < 10; ++frame)
        m_player.Update();
    EXPECT_EQ(m_player.GetStatus(P::POINT_STAMINA), 6);
    EXPECT_EQ(m_window.Count("RefreshStamina"), 10u);

    // Stopping stores the given amount, and the next frame neither lowers it nor refreshes the
    // window.
    m_player.StopStaminaConsume(30);
    m_player.Update();
    EXPECT_EQ(m_player.GetStatus(P::POINT_STAMINA), 30);
    EXPECT_EQ(m_window.Count("RefreshStamina"), 10u);
}

// Update treats 3 as a lower bound: 1 is raised to it, while 8 is left alone.
TEST_F(PlayerTest, UpdateRaisesTheAttackQueueLimitToThree)
{
    m_player.SetModeByte(1);
    m_player.Update();
    EXPECT_EQ(m_player.GetModeByte(), 3);
    m_player.SetModeByte(8);
    m_player.Update();
    EXPECT_EQ(m_player.GetModeByte(), 8);
}

// Only the death of the main character itself resets the index to 0; number 41 is ignored.
TEST_F(PlayerTest, MainCharacterNotifications)
{
    m_player.SetMainCharacterIndex(42);
    EXPECT_TRUE(m_player.IsMainCharacterIndex(42));
    m_player.NotifyCharacterDead(41);
    EXPECT_EQ(m_player.GetMainCharacterIndex(), 42u);
    m_player.NotifyCharacterDead(42);
    EXPECT_EQ(m_player.GetMainCharacterIndex(), 0u);

    m_player.NotifyChangePKMode();
    EXPECT_EQ(m_window.Count("OnChangePKMode"), 1u);
}

TEST_F(PlayerTest, GuildAndPKModeAreTheMainCharacters)
{
    // Without a main instance the guild reads as the largest 32-bit number, not 0, and the PK mode
    // as 0.
    EXPECT_EQ(m_player.GetGuildID(), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(m_player.GetPKMode(), 0);
    CPythonCharacterManager characters;
    CInstanceBase* main = characters.RegisterInstance(42);
    ASSERT_NE(main, nullptr);
    main->ChangeGuild(7);
    main->SetPKMode(2);
    m_player.SetMainCharacterIndex(42);
    EXPECT_EQ(m_player.GetGuildID(), 7u);
    EXPECT_EQ(m_player.GetPKMode(), 2);
}

TEST_F(PlayerTest, WithoutAMainInstanceTheTargetBoardCloses)
{
    EXPECT_EQ(m_player.GetMainInstance(), nullptr);
    // No target is set, so 0 counts as the current target and the update goes through; with no
    // main instance it closes the board. An update for 77 is dropped before that.
    m_player.NotifyCharacterUpdate(0);
    EXPECT_EQ(m_window.Count("CloseTargetBoard"), 1u);
    m_player.NotifyCharacterUpdate(77); // not the target
    EXPECT_EQ(m_window.Count("CloseTargetBoard"), 1u);
}

TEST_F(PlayerTest, EmotionProcessClearsTheAutoAttack)
{
    m_player.StartEmotionProcess();
    EXPECT_TRUE(m_player.IsEmotionProcess());
    EXPECT_EQ(m_player.GetReservedAction(), P::RESERVED_ACTION_NONE);
    EXPECT_EQ(m_player.GetAutoAttackTargetVID(), 0u);
    m_player.EndEmotionProcess();
    EXPECT_FALSE(m_player.IsEmotionProcess());
}

// The two conditions are checked in order: first skill 122 needs a slot, then that slot needs a
// level above 0. Binding the skill alone leaves the level at 0, which gives the second message.
TEST_F(PlayerTest, ComboSkillFlagNeedsTheComboSkillLearnt)
{
    const std::string noSlot = ErrorsOf([&] { m_player.SetComboSkillFlag(true); });
    EXPECT_NE(noSlot.find("CPythonPlayer::SetComboSkillFlag(killIndex=122) - Can't Find Slot Index"),
              std::string::npos);
    m_player.SetSkill(9, 122);
    const std::string noLevel = ErrorsOf([&] { m_player.SetComboSkillFlag(true); });
    EXPECT_NE(
        noLevel.find("CPythonPlayer::SetComboSkillFlag(skillIndex=122, skillLevel=0) - Invalid Combo Skill Level"),
        std::string::npos);
}

TEST_F(PlayerTest, SkillSlotsBindBelowTheSlotCount)
{
    m_player.SetSkill(254, 7);
    // Binding to slot 255 is ignored as a whole: the skill does not enter the lookup map either,
    // so no entry can point past the slots.
    m_player.SetSkill(255, 8);
    uint32_t slot = 0;
    ASSERT_TRUE(m_player.GetSkillSlotIndex(7, &slot));
    EXPECT_EQ(slot, 254u);
    EXPECT_FALSE(m_player.GetSkillSlotIndex(8, &slot));
    EXPECT_EQ(m_player.GetSkillInstance(255), nullptr);
}

TEST_F(PlayerTest, CallsIntoTheGameWindowAreSkippedWithoutOne)
{
    // The recording window still exists but is detached, so its empty list shows that the calls
    // went nowhere, and reaching the last line shows that the null pointer was not used.
    m_player.SetGameWindow(nullptr);
    m_player.NotifyChangePKMode();
    m_player.RefreshInventory();
    EXPECT_TRUE(m_window.calls.empty());
}
} // namespace
