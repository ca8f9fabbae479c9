/*
 * Drives a player object through the slots that hold its skills and checks what it stores, logs
 * and tells the game window. SetSkill first binds a skill to a slot; after that some calls name
 * the skill and others the slot, so several tests write through one and read through the other.
 * Refused input is caught as log text through ErrorsOf, and window calls are counted in m_window.
 * The last fixture adds a skill table, because emptying the slots depends on a skill's type.
 */
#include "PlayerTestSupport.h"
#include "tables/tests/GameDataTestSupport.h"

#include "base/Timer.h"
#include "tables/PythonSkill.h"

#include <gtest/gtest.h>

namespace
{
using P = CPythonPlayer;

// The level inside a grade is counted from where the grade starts: grade 1 subtracts 19, grade 2
// subtracts 29 and grade 3 subtracts 39, so raw level 35 in grade 2 is stored as level 6. The
// percentages follow the raw level instead, and the next one belongs to one raw level higher: 19
// shows 0.40 now and 0.50 next.
TEST_F(PlayerTest, SkillLevelsSplitIntoGradeAndLevel)
{
    struct Case
    {
        uint32_t grade;
        uint32_t rawLevel;
        int32_t storedGrade;
        int32_t level;
        float current;
        float next;
    };
    // Raw level 40 is the top, so its next value stays at 1.25. Raw level 41 is still stored as a
    // level but gets zero for both percentages.
    constexpr Case kCases[] = {
        {0, 0, 0, 0, 0.0f, 0.05f},   {0, 19, 0, 19, 0.40f, 0.50f}, {1, 20, 1, 1, 0.50f, 0.52f},
        {2, 35, 2, 6, 0.98f, 1.02f}, {3, 40, 3, 1, 1.25f, 1.25f},  {3, 39, 3, 0, 1.15f, 1.25f},
        {0, 41, 0, 41, 0.0f, 0.0f},
    };
    m_player.SetSkill(3, 17);
    for (const Case& c : kCases)
    {
        m_player.SetSkillLevel(17, c.grade, c.rawLevel);
        EXPECT_EQ(m_player.GetSkillGrade(3), c.storedGrade) << c.grade << "/" << c.rawLevel;
        EXPECT_EQ(m_player.GetSkillLevel(3), c.level) << c.grade << "/" << c.rawLevel;
        EXPECT_FLOAT_EQ(m_player.GetSkillCurrentEfficientPercentage(3), c.current) << c.grade << "/" << c.rawLevel;
        EXPECT_FLOAT_EQ(m_player.GetSkillNextEfficientPercentage(3), c.next) << c.grade << "/" << c.rawLevel;
    }
    // These getters take the skill number, not the slot, and still see the last row of the table.
    // Skill 18 is bound to no slot and reads as level 0.
    EXPECT_EQ(m_player.GetSkillGradeNew(17), 0);
    EXPECT_EQ(m_player.GetSkillLevelNew(17), 41);
    EXPECT_EQ(m_player.GetSkillLevelNew(18), 0);
}

TEST_F(PlayerTest, RawLevelsAboveFortyAreLoggedAndUnknownGradesKeepTheSlot)
{
    m_player.SetSkill(3, 17);
    m_player.SetSkillLevel(17, 1, 25);
    const std::string errors = ErrorsOf([&] { m_player.SetSkillLevel(17, 0, 45); });
    EXPECT_NE(errors.find("CPythonPlayer::SetSkillLevel(SlotIndex=3, SkillLevel=45)"), std::string::npos);
    EXPECT_FLOAT_EQ(m_player.GetSkillCurrentEfficientPercentage(3), 0.0f);

    m_player.SetSkillLevel(17, 1, 25);
    m_player.SetSkillLevel(17, 4, 30); // no such grade: grade and level stay
    EXPECT_EQ(m_player.GetSkillGrade(3), 1);
    EXPECT_EQ(m_player.GetSkillLevel(3), 6);
    // The percentage has moved on to raw level 30, while level 6 is left over from raw level 25
    // (25 - 19).
    EXPECT_FLOAT_EQ(m_player.GetSkillCurrentEfficientPercentage(3), 0.82f);

    m_player.SetSkillLevel(99, 0, 5); // a skill without a slot changes nothing
    EXPECT_EQ(m_player.GetSkillLevel(3), 6);
}

TEST_F(PlayerTest, OldStyleLevelsMarkTheGradeUnknown)
{
    m_player.SetSkillRawLevel(4, 12);
    EXPECT_EQ(m_player.GetSkillGrade(4), -1);
    EXPECT_EQ(m_player.GetSkillLevel(4), 12);
    // Slot 255 is one past the last slot, so nothing is stored and the getter answers 0, not the
    // -1 of an old-style level.
    m_player.SetSkillRawLevel(255, 12);
    EXPECT_EQ(m_player.GetSkillGrade(255), 0);
}

TEST_F(PlayerTest, SkillSlotsAreFoundThroughTheMapOrTheSlots)
{
    // Skill 5 sits in two slots at once. Slot 2 is both the latest bound and the lowest, so both
    // lookups give it; once slot 2 holds skill 6, the search still finds slot 9.
    m_player.SetSkill(9, 5);
    m_player.SetSkill(2, 5);
    uint32_t slot = 0;
    ASSERT_TRUE(m_player.GetSkillSlotIndex(5, &slot));
    EXPECT_EQ(slot, 2u);
    ASSERT_TRUE(m_player.FindSkillSlotIndex(5, &slot));
    EXPECT_EQ(slot, 2u);
    m_player.SetSkill(2, 6);
    ASSERT_TRUE(m_player.FindSkillSlotIndex(5, &slot));
    EXPECT_EQ(slot, 9u);
    EXPECT_FALSE(m_player.FindSkillSlotIndex(77, &slot));
    EXPECT_EQ(m_player.GetSkillIndex(255), 0u);
    EXPECT_FALSE(m_player.IsSkillActive(255));
}

TEST_F(PlayerTest, CoolTimeMarksNeedTheSkillsSlot)
{
    const std::string missing = ErrorsOf([&] { m_player.SetSkillCoolTime(40); });
    EXPECT_NE(missing.find("CPythonPlayer::SetSkillCoolTime(dwSkillIndex=40) - FIND SLOT ERROR"), std::string::npos);
    const std::string missingEnd = ErrorsOf([&] { m_player.EndSkillCoolTime(40); });
    EXPECT_NE(missingEnd.find("CPythonPlayer::EndSkillCoolTime(dwSkillIndex=40) - FIND SLOT ERROR"), std::string::npos);

    m_player.SetSkill(6, 40);
    m_player.SetSkillCoolTime(40);
    EXPECT_EQ(m_player.GetSkillInstance(6)->isCoolTime, 1u);
    m_player.EndSkillCoolTime(40);
    EXPECT_EQ(m_player.GetSkillInstance(6)->isCoolTime, 0u);
}

TEST_F(PlayerTest, EmptyAndMissingSlotsAreNeverCooling)
{
    // The test's own steps move the clock: the expected time is read after the call under test.
    CTimer timer;
    timer.UseFixedStep();
    // The clock has to leave zero first: an empty slot counts as last used at second 0, so its
    // elapsed time is the current time, which must differ from the 0 that slot 255 returns.
    for (int step = 0; step < 3; ++step)
        timer.Advance();
    EXPECT_FALSE(m_player.IsSkillCoolTime(0)); // a cool time of 0 never runs
    EXPECT_FLOAT_EQ(m_player.GetSkillElapsedCoolTime(0), timer.GetCurrentSecond());
    EXPECT_FALSE(m_player.IsSkillCoolTime(255));
    EXPECT_FLOAT_EQ(m_player.GetSkillElapsedCoolTime(255), 0.0f);
}

TEST_F(PlayerTest, TogglesNotifyTheSkillWindow)
{
    m_player.ActivavteSkill(12);
    EXPECT_TRUE(m_player.IsSkillActive(12));
    m_player.DeactivavteSkill(12);
    EXPECT_FALSE(m_player.IsSkillActive(12));
    ASSERT_EQ(m_window.Count("ActivateSkillSlot"), 1u);
    ASSERT_EQ(m_window.Count("DeactivateSkillSlot"), 1u);
    EXPECT_EQ(std::get<int64_t>(m_window.calls.back().args.at(0)), 12);

    const std::string errors = ErrorsOf([&] { m_player.ActivavteSkill(255); });
    EXPECT_NE(errors.find("CPythonPlayer::ActivavteSkill(dwSlotIndex=255/255) - OUT OF RANGE"), std::string::npos);
    const std::string offErrors = ErrorsOf([&] { m_player.DeactivavteSkill(300); });
    EXPECT_NE(offErrors.find("CPythonPlayer::DeactivavteSkill(dwSlotIndex=300/255) - OUT OF RANGE"), std::string::npos);
}

TEST_F(PlayerTest, ChecksToggleAndReportTheirNewValue)
{
    EXPECT_TRUE(m_player.IsCoolTimeCheck());
    EXPECT_FALSE(m_player.ToggleCoolTime());
    EXPECT_TRUE(m_player.ToggleCoolTime());
    // The level limit is left off here, unlike its starting value, so that the check after Clear
    // can tell a kept switch from a reset one.
    EXPECT_FALSE(m_player.ToggleLevelLimit());
    m_player.Clear();
    EXPECT_FALSE(m_player.IsLevelLimitCheck()); // Clear keeps the switches
}

TEST(PythonPlayerSkillPower, TableByRawLevel)
{
    struct Case
    {
        uint32_t level;
        uint32_t power;
    };
    // Raw level 41 repeats the 125 of level 40, and the levels tried from 42 on give 0. The huge
    // value would reach far outside a table if it were used as an index unchecked.
    for (const Case c : {Case{0, 0}, Case{1, 5}, Case{20, 50}, Case{29, 72}, Case{30, 82}, Case{39, 115}, Case{40, 125},
                         Case{41, 125}, Case{42, 0}, Case{49, 0}, Case{50, 0}, Case{4000000000u, 0}})
        EXPECT_EQ(CPythonPlayer::GetSkillPower(c.level), c.power) << c.level;
}

// A player beside a skill table with an active skill (1) and a support skill (2).
class PlayerSkillTableTest : public GameDataTestBase
{
protected:
    void SetUp() override
    {
        GameDataTestBase::SetUp();
        const std::string active =
            WriteFile("skill/active.txt", "type\tACTIVE\nname\tStrike\niconfilename\tskill/strike.sub\n");
        const std::string support =
            WriteFile("skill/support.txt", "type\tSUPPORT\nname\tAura\niconfilename\tskill/aura.sub\n");
        ASSERT_TRUE(m_skills.RegisterSkill(1, active.c_str()));
        ASSERT_TRUE(m_skills.RegisterSkill(2, support.c_str()));
        m_player.SetGameWindow(&m_window);
    }

    // Members are destroyed in reverse order, so the player goes before the window it points to.
    CPythonSkill m_skills;
    CRecordingGameWindow m_window;
    CPythonPlayer m_player;
};

TEST_F(PlayerSkillTableTest, ASkillGroupChangeDropsOnlyActiveSkills)
{
    m_player.SetSkill(1, 1);
    m_player.SetSkill(2, 2);
    m_player.SetSkill(3, 3); // no definition: kept
    m_player.SetSkillLevel(1, 0, 10);

    m_player.ClearSkillSlots(false);

    // The skill map and the slots follow different rules: GetSkillSlotIndex still answers for the
    // kept skills although their slots already hold 0.
    uint32_t slot = 0;
    EXPECT_FALSE(m_player.GetSkillSlotIndex(1, &slot));
    EXPECT_TRUE(m_player.GetSkillSlotIndex(2, &slot));
    EXPECT_TRUE(m_player.GetSkillSlotIndex(3, &slot));
    // Every slot is emptied either way.
    for (uint32_t index : {1u, 2u, 3u})
    {
        EXPECT_EQ(m_player.GetSkillIndex(index), 0u);
        EXPECT_FLOAT_EQ(m_player.GetSkillNextEfficientPercentage(index), 0.05f);
    }
    EXPECT_EQ(m_window.Count("BINARY_CheckGameButton"), 1u);

    m_player.ClearSkillSlots(true);
    EXPECT_FALSE(m_player.GetSkillSlotIndex(2, &slot));
}
} // namespace
