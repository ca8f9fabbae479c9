/*
 * Checks the skill script module over two small tables that SetUp writes as text files and loads
 * through the engine's own parsers. The rows describe one active skill, 1, and one support skill,
 * 2, and most expected values can be traced back to a column or formula in them. Further skills
 * are registered by script from their own file. Unknown skills and bad arguments are covered as
 * well, since some calls raise and others give an empty answer.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonPlayer.h"
#include "resource/TextFileLoader.h"
#include "tables/PythonSkill.h"
#include "ui/GraphicScriptHandles.h"

#include <string>

namespace
{
// The skill module's calls, run in the embedded host over a skill table read from the
// fixture's description file (the working folder is the test folder).
class SkillModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        // Icon files ending in "sub" are created as test icons, so no real image is needed. The
        // loader is in place before the tables that name icons are read.
        m_resources->RegisterResourceNewFunctionPointer(
            "sub", [](const char* name) { return std::make_unique<CTestIcon>(name); });
        ImportModule("skill");

        // Columns are separated by tabs and found by position, so the empty ones have to stay: one
        // tab too few would move every later value into the wrong column.
        std::string sword = "1\tWARRIOR\tSword Spin\tSpin II\tSpin III\tSpins.\tNeeds a sword\t\t\t\tTOGGLE\t\tspin\t40"
                            "\t2\t\t\tDamage %.0f-%.0f\tk*2\tk*3";
        sword += std::string(10, '\t') + "1\t20\n";
        WriteText("SkillDesc.txt", sword + "2\tSUPPORT\tAura\t\t\t\t\t\t\t\t\t\taura\n");
        // The formulas take k from the call. The tests below read 10+k as the SP cost and 30-k as
        // the cool time.
        WriteText("SkillTable.txt", "1\t\t\t\t\t\t\tnumber(k*2,k*3)\t10+k\t\t\t30-k" + std::string(14, '\t') + "\tx\n");
        ASSERT_TRUE(m_skills.RegisterSkillDesc("SkillDesc.txt"));
        ASSERT_TRUE(m_skills.RegisterSkillTable("SkillTable.txt"));
    }

    void TearDown() override
    {
        CGraphicScriptHandles::Clear();
        CTextFileLoader::DestroySystem();
        CScriptModuleTest::TearDown();
    }

    CPythonPlayer m_player;
    CPythonSkill m_skills;
};

TEST_F(SkillModuleTest, TextsAndValues)
{
    // A grade beyond the known ones, or one that is not a number, falls back to the first name and
    // raises nothing.
    EXPECT_EQ(Repr("skill.GetSkillName(1), skill.GetSkillName(1, 5), skill.GetSkillName(1, 'x')"),
              "('Sword Spin', 'Sword Spin', 'Sword Spin')");
    EXPECT_EQ(Repr("skill.GetSkillName(1, 1)"), "'Spin II'");
    EXPECT_EQ(Repr("skill.GetSkillDescription(1), skill.GetSkillType(1), skill.GetSkillType(2)"), "('Spins.', 1, 2)");
    EXPECT_EQ(Repr("skill.GetSkillConditionDescriptionCount(1), skill.GetSkillConditionDescription(1, 0)"),
              "(1, 'Needs a sword')");
    // One condition is described, so only index 0 has a text; others give None.
    EXPECT_EQ(Repr("skill.GetSkillConditionDescription(1, 1), skill.GetSkillConditionDescription(1, -1)"),
              "(None, None)");
    // The level value 10.0 becomes k = 30 for this skill, and the formulas k*2 and k*3 then give
    // 60 and 90.
    EXPECT_EQ(Repr("skill.GetSkillAffectDescriptionCount(1), skill.GetSkillAffectDescription(1, 0, 10.0)"),
              "(1, 'Damage 60-90')")
        << "skill 1's point formula is tripled";
    EXPECT_EQ(Repr("skill.GetSkillAffectDescription(1, 1, 10.0)"), "None");
    // The cool time is 30 - 10 = 20. The SP cost is 10 + 2.5 = 12.5 and loses its fraction.
    EXPECT_EQ(Repr("skill.GetSkillCoolTime(1, 10), skill.GetSkillNeedSP(1, 2.5), skill.GetSkillContinuationSP(1, 1)"),
              "(20, 12, 0)");
    EXPECT_EQ(Repr("skill.GetDuration(1, 3)"), "0");
    EXPECT_EQ(Repr("skill.GetSkillMaxLevel(1), skill.GetSkillLevelUpPoint(1), skill.GetSkillLevelLimit(1)"),
              "(20, 1, 1)");
    EXPECT_EQ(Repr("skill.IsToggleSkill(1), skill.IsUseHPSkill(1), skill.IsStandingSkill(1), skill.CanUseSkill(1)"),
              "(1, 0, 0, 1)");
    // The row's 40 plus one grade gap of 25 gives 65 for grade 1. Grades run from 0 to 2, so 3
    // raises below.
    EXPECT_EQ(Repr("skill.GetGradeData(1, 1)"), "65");
    EXPECT_EQ(Error("skill.GetGradeData(1, 3)"), "'RuntimeError: Strange grade index [3]'");
    EXPECT_EQ(Repr("skill.SKILL_TYPE_MAX_NUM, skill.SKILL_GRADEGAP, skill.SKILL_EFFECT_COUNT"), "(5, 25, 4)");
}

TEST_F(SkillModuleTest, RequirementsAndLevelUp)
{
    EXPECT_EQ(Repr("skill.IsSkillRequirement(1), skill.CheckRequirementSueccess(1)"), "(0, 1)");
    // A skill without a required skill gives None as the name and 0 as the level.
    EXPECT_EQ(Repr("skill.GetSkillRequirementData(1)"), "(None, 0)");
    // A stat index out of range gives (0, 0), while the affect data call further down raises for
    // an index it lacks.
    EXPECT_EQ(Repr("skill.GetSkillRequireStatCount(1), skill.GetSkillRequireStatData(1, 9)"), "(0, (0, 0))");
    EXPECT_EQ(Repr("skill.GetNeedCharacterLevel(1), skill.IsLevelUpSkill(1)"), "(0, 1)");
    // 20 is the skill's maximum level, so it can rise from 19 but no further.
    EXPECT_EQ(Repr("skill.CanLevelUpSkill(1, 20), skill.CanLevelUpSkill(1, 19)"), "(0, 1)");
    EXPECT_EQ(Repr("skill.GetNewAffectDataCount(1)"), "0");
    EXPECT_EQ(Error("skill.GetNewAffectData(1, 0, 1.0)"),
              "'RuntimeError:  skill.GetNewAffectData - Strange AffectIndex 0'");
}

TEST_F(SkillModuleTest, Icons)
{
    EXPECT_EQ(Repr("skill.GetIconImage(1)"), "0") << "an active skill has grade icons only";
    // Python reads the chain as two comparisons: both handles are equal, and the second is not 0.
    // Grade 7 is cut to 2, the highest.
    EXPECT_EQ(Repr("skill.GetIconImageNew(1, 7) == skill.GetIconImageNew(1, 2) != 0"), "True");
    // Grade -3 is raised to 0, whose icon differs from that of grade 2.
    EXPECT_EQ(Repr("skill.GetIconImageNew(1, -3) == skill.GetIconImageNew(1, 0) != skill.GetIconImageNew(1, 2)"),
              "True");
    // The support skill has a single icon, which both calls return.
    EXPECT_EQ(Repr("skill.GetIconImage(2) == skill.GetIconImageNew(2, 1) != 0"), "True");
    // Icon lookups for an unknown skill give empty answers, but asking for an icon instance
    // raises, as the last check shows.
    EXPECT_EQ(Repr("skill.GetIconName(99), skill.GetIconImage(99), skill.GetIconImageNew(99, 0)"), "('', 0, 0)");
    Run("_icon = skill.GetIconInstanceNew(1, 2)");
    EXPECT_EQ(Repr("_icon > 0"), "True");
    // The instance was made for the script, which has to hand it back itself.
    Run("skill.DeleteIconInstance(_icon)");
    EXPECT_EQ(Error("skill.GetIconInstance(99)"), "'RuntimeError: skill.GetIconInstance - Failed to find skill by 99'");
}

TEST_F(SkillModuleTest, RegistrationAndUnknownSkills)
{
    WriteText("skill/fly.txt", "type\tSUPPORT\nname\tFly\niconfilename\tskill/fly.sub\n");
    Run("skill.SetPathName('skill/')");
    // The file name is joined to the path set just before; the error text for skill 201 shows the
    // joined name.
    Run("skill.RegisterSkill(200, 'fly.txt')");
    EXPECT_EQ(Repr("skill.GetSkillName(200), skill.GetIconName(200)"), "('Fly', 'd:/quor vuva/ui/skill/fly.sub')");
    EXPECT_EQ(Error("skill.RegisterSkill(201, 'none.txt')"),
              "'RuntimeError: skill.RegisterSkill - Failed to find skill data file : 201, skill/none.txt'");
    Run("skill.RegisterSkill(1, 'fly.txt')");
    EXPECT_EQ(Repr("skill.GetSkillName(1)"), "'Sword Spin'") << "a described skill is left as it is";
    Run("skill.LoadSkillData()");
    Run("skill.ClearSkillData()");
    // Neither call above empties the table: skill 2 from the description file is still known.
    EXPECT_EQ(Repr("skill.GetSkillType(2)"), "2");

    // Unlike the icon lookups, these getters raise for an unknown skill, and the wording differs
    // slightly from call to call.
    EXPECT_EQ(Error("skill.GetSkillType(99)"), "'RuntimeError: skill.GetSkillType - Failed to find skill by 99'");
    EXPECT_EQ(Error("skill.GetSkillNeedSP(99, 1)"), "'RuntimeError: skill.GetSkillNeedSP Failed to find skill by 99'");
    EXPECT_EQ(Error("skill.GetSkillConditionDescription(99, 0)"),
              "'RuntimeError: skill.GetSkillConditionDescription() - Failed to find skill by 99'");
    EXPECT_EQ(Error("skill.GetSkillType('a')"), "'TypeError: bad argument type for built-in operation'");
    EXPECT_EQ(Error("skill.GetSkillCoolTime(1)"), "'TypeError: bad argument type for built-in operation'");
}
} // namespace
