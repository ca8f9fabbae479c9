/*
 * Exercises how skill records are built from three text sources and then how their formulas are
 * evaluated. The description file creates records, the skill table only overrides records that
 * exist, and a per-skill file adds a record only under a free index. The first fixture writes
 * these files to a temporary folder, loads them and inspects the records. The second fills records
 * by hand and supplies character points through a replaceable source. Both save and restore the
 * default code page, since it is shared state that changes which names and texts are chosen.
 */
#include "tables/PythonSkill.h"

#include "base/Charset.h"
#include "base/Poly.h"
#include "gamedata/PythonPlayer.h"
#include "graphics/GraphicSubImage.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include "tables/tests/GameDataTestSupport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A tab-separated line of columnCount columns with the given ones filled. A line's last column
// is never empty (the splitter drops an empty last field), so it holds "-" unless given.
std::string Line(std::size_t columnCount, const std::map<std::size_t, std::string>& columns)
{
    std::string line;
    // Line(3, {{0, "5"}}) gives "5", two tabs and "-", so the loader sees exactly three columns.
    for (std::size_t i = 0; i < columnCount; ++i)
    {
        if (i)
            line += '\t';
        const auto found = columns.find(i);
        if (found != columns.end())
            line += found->second;
        else if (i + 1 == columnCount)
            line += '-';
    }
    return line + "\n";
}

// Owns a resource manager and a skill table for one test. Loads made within a test accumulate in
// the same m_skill, which several tests depend on.
class PythonSkillTest : public GameDataTestBase
{
protected:
    void SetUp() override
    {
        GameDataTestBase::SetUp();
        // Icons are requested by names ending in "sub", so a creator for that type has to be
        // registered before a description is loaded.
        m_resources.RegisterResourceNewFunctionPointer(
            "sub", [](const char* name) { return std::make_unique<CGraphicSubImage>(name); });
        m_codePage = GetDefaultCodePage();
    }
    // The text loader and the code page outlive the fixture, so both are put back before the base
    // class cleans up.
    void TearDown() override
    {
        SetDefaultCodePage(m_codePage);
        CTextFileLoader::DestroySystem();
        GameDataTestBase::TearDown();
    }

    // Returns the loader's own result and hands over the logged errors if asked. Without a log
    // argument the errors are swallowed, so a test that expects a clean load has to check the
    // records.
    bool LoadDesc(const std::string& text, std::string* log = nullptr)
    {
        const std::string path = WriteFile("SkillDesc.txt", text);
        bool ok = false;
        const std::string errors = CaptureErrors([&] { ok = m_skill.RegisterSkillDesc(path.c_str()); });
        if (log)
            *log = errors;
        return ok;
    }

    bool LoadTable(const std::string& text)
    {
        const std::string path = WriteFile("SkillTable.txt", text);
        return m_skill.RegisterSkillTable(path.c_str());
    }

    // A missing record marks the test as failed but does not stop it, because ASSERT cannot be
    // used in a function that returns a value. The static default record keeps the returned
    // reference valid in that case.
    const SSkillRecord& Record(uint32_t index) const
    {
        const SSkillRecord* record = nullptr;
        EXPECT_TRUE(m_skill.GetSkillData(index, &record)) << index;
        static const SSkillRecord none;
        return record ? *record : none;
    }

    static std::string ImageName(const CGraphicImage* image) { return image ? image->GetFileName() : "(none)"; }

    // Declared before m_skill and therefore destroyed after it, so the records with their icon
    // pointers go first.
    CResourceManager m_resources;
    CPythonSkill m_skill;
    uint32_t m_codePage = 0;
};

TEST_F(PythonSkillTest, DescriptionLineFillsTheRecord)
{
    // Columns 2 to 4 are the grade names, 6 to 8 the conditions, 13 and 14 the motion index and
    // grade motion count. Affects come in groups of three columns from 17 on: description,
    // minimum, maximum. Column 9 is filled to show that it has no effect on the conditions.
    ASSERT_TRUE(LoadDesc(Line(32, {{0, "3"},
                                   {1, "WARRIOR"},
                                   {2, "Sword Spin"},
                                   {4, "Sword Spin M"},
                                   {5, "Spins."},
                                   {6, "Needs a sword"},
                                   {8, "Close range"},
                                   {9, "ignored"},
                                   {10, "ATTACK_SKILL|MELEE_ATTACK||\"NEED_TARGET\""},
                                   {11, "SWORD|TWO_HANDED"},
                                   {12, "spin"},
                                   {13, "40"},
                                   {14, "2"},
                                   {15, "1+k/10"},
                                   {16, "2"},
                                   {17, "Damage %.0f"},
                                   {18, "k*2"},
                                   {19, "k*3"},
                                   {23, "Stun %.0f%%"},
                                   {24, "5"},
                                   {29, "30"}})));
    const SSkillRecord& skill = Record(3);
    EXPECT_EQ(skill.index, 3u);
    EXPECT_EQ(skill.GetType(), SSkillRecord::SKILL_TYPE_ACTIVE);
    EXPECT_EQ(skill.GetName(), "Sword Spin");
    EXPECT_EQ(skill.grades[0].name, "Sword Spin");
    EXPECT_EQ(skill.grades[1].name, "Sword Spin") << "an empty grade name is the skill's name";
    EXPECT_EQ(skill.grades[2].name, "Sword Spin M");
    EXPECT_EQ(skill.description, "Spins.");
    EXPECT_EQ(skill.conditions, (std::vector<std::string>{"Needs a sword", "Close range"}));
    // The attribute column holds an empty piece between two bars and a quoted word; neither may
    // disturb the flags around it.
    EXPECT_TRUE(skill.IsAttackSkill());
    EXPECT_TRUE(skill.IsMeleeSkill());
    EXPECT_TRUE(skill.IsNeedTarget());
    EXPECT_FALSE(skill.IsToggleSkill());
    EXPECT_EQ(skill.needWeaponBits, SSkillRecord::SKILL_NEED_WEAPON_SWORD | SSkillRecord::SKILL_NEED_WEAPON_TWO_HANDED);
    // The path is built from the job's folder, the icon name and the grade number counted from 01,
    // so grades[2] ends in _03.
    EXPECT_EQ(ImageName(skill.grades[0].iconImage), "d:\\quor vuva\\ui\\skill\\warrior\\spin_01.sub");
    EXPECT_EQ(ImageName(skill.grades[2].iconImage), "d:\\quor vuva\\ui\\skill\\warrior\\spin_03.sub");
    EXPECT_EQ(skill.iconImage, nullptr);
    EXPECT_FALSE(skill.IsNoMotion());
    EXPECT_EQ(skill.motionIndex, 40);
    // A grade motion count of 2 covers grades 0 and 1, whose indexes step by 25: 40, then 65.
    // Grades beyond the count keep the base index 40.
    EXPECT_EQ(skill.grades[0].motionIndex, 40);
    EXPECT_EQ(skill.grades[1].motionIndex, 65);
    EXPECT_EQ(skill.grades[2].motionIndex, 40);
    EXPECT_EQ(skill.grades[3].motionIndex, 40);
    EXPECT_EQ(skill.targetCountFormula, "1+k/10");
    EXPECT_EQ(skill.motionLoopCountFormula, "2");
    // Columns 20 to 22 are blank, so that group is left out and the one at 23 becomes affects[1].
    ASSERT_EQ(skill.affects.size(), 2u);
    EXPECT_EQ(skill.affects[0].description, "Damage %.0f");
    EXPECT_EQ(skill.affects[0].minFormula, "k*2");
    EXPECT_EQ(skill.affects[0].maxFormula, "k*3");
    EXPECT_EQ(skill.affects[1].description, "Stun %.0f%%");
    EXPECT_EQ(skill.affects[1].maxFormula, "");
    EXPECT_EQ(skill.levelLimit, 30);
    EXPECT_EQ(skill.GetMaxLevel(), 30) << "an empty max level follows a level limit of 2 or more";
}

TEST_F(PythonSkillTest, IconsFollowTheJobWordAsWritten)
{
    ASSERT_TRUE(LoadDesc(Line(14, {{0, "1"}, {1, "warrior"}, {2, "A"}, {12, "a"}}) +
                         Line(14, {{0, "2"}, {1, "SUPPORT"}, {2, "B"}, {12, "b"}}) +
                         Line(14, {{0, "130"}, {1, "guild"}, {2, "Riding"}, {12, "ride"}}) +
                         Line(14, {{0, "4"}, {1, "NONE"}, {2, "D"}, {12, "d"}}) +
                         Line(15, {{0, "5"}, {1, "MOUNT_UPGRADE"}, {2, "E"}, {12, "e"}})));

    // The type lookup accepts lower case, but the icon folder lookup does not, so the record is
    // valid and merely has no picture.
    EXPECT_EQ(Record(1).GetType(), SSkillRecord::SKILL_TYPE_ACTIVE);
    EXPECT_EQ(Record(1).grades[0].iconImage, nullptr) << "the folder table is case-sensitive";

    const SSkillRecord& support = Record(2);
    EXPECT_EQ(support.GetType(), SSkillRecord::SKILL_TYPE_SUPPORT);
    // A support skill has one unnumbered image, stored on the record and shared with its grades,
    // but not with the fourth.
    EXPECT_EQ(ImageName(support.iconImage), "d:\\quor vuva\\ui\\skill\\common\\support\\b.sub");
    EXPECT_EQ(support.grades[2].iconImage, support.iconImage);
    EXPECT_EQ(support.grades[3].iconImage, nullptr);

    // Guild icons come from the support folder too, but with numbered grade files and no image on
    // the record itself.
    const SSkillRecord& riding = Record(130);
    EXPECT_EQ(riding.GetType(), SSkillRecord::SKILL_TYPE_GUILD);
    EXPECT_EQ(ImageName(riding.grades[1].iconImage), "d:\\quor vuva\\ui\\skill\\common\\support\\ride_02.sub");
    EXPECT_EQ(riding.iconImage, nullptr);

    EXPECT_EQ(Record(4).GetType(), SSkillRecord::SKILL_TYPE_NONE);
    EXPECT_EQ(Record(4).grades[0].iconImage, nullptr);
    EXPECT_EQ(Record(5).grades[0].iconImage, nullptr) << "a job word without a folder loads nothing";
    // This line has 15 columns, so the "-" filler lands in column 14 and column 13 stays empty. In
    // the 14-column lines the filler is the motion column.
    EXPECT_TRUE(Record(5).IsNoMotion()) << "an empty motion column";
}

TEST_F(PythonSkillTest, BadDescriptionLinesAreLoggedAndSkipped)
{
    std::string log;
    ASSERT_TRUE(LoadDesc("\n"
                         "0\tWARRIOR\tZero\n"
                         "7\n"
                         "8\tWIZARD\tOdd\n"
                         "9\tWARRIOR\tNine\t\t\t\t\t\t\t\tTOGGLE|FLY\tBOW|STAFF\n",
                         &log));
    EXPECT_NE(log.find("SkillDesc.line(2).NO_INDEX_ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("SkillDesc.line(3).NO_JOB_ERROR"), std::string::npos) << log;
    // The type appears in lower case in the log although the file says WIZARD.
    EXPECT_NE(log.find("CPythonSkill::RegisterSkillDesc(dwSkillIndex=8, strType=wizard).STRANGE_SKILL_TYPE"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("CPythonSkill::RegisterSkillDesc(dwSkillIndex=9) - Strange Skill Attribute(FLY)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("CPythonSkill::RegisterSkillDesc(dwSkillIndex=9) - Strange Skill Need Weapon(STAFF)"),
              std::string::npos)
        << log;

    const SSkillRecord* record = nullptr;
    // Index and job errors are found before a record exists. The unknown type is found after,
    // which is why index 8 is present below.
    EXPECT_FALSE(m_skill.GetSkillData(0, &record));
    EXPECT_FALSE(m_skill.GetSkillData(7, &record));
    EXPECT_EQ(Record(8).GetName(), "") << "an unknown type leaves the new record at its defaults";
    EXPECT_EQ(Record(8).GetType(), SSkillRecord::SKILL_TYPE_ACTIVE);
    // An unknown attribute or weapon word is dropped by itself; TOGGLE and BOW from the same
    // columns still count.
    EXPECT_TRUE(Record(9).IsToggleSkill());
    EXPECT_EQ(Record(9).needWeaponBits, SSkillRecord::SKILL_NEED_WEAPON_BOW);
}

TEST_F(PythonSkillTest, SecondLineOfAnIndexUpdatesTheFirst)
{
    ASSERT_TRUE(LoadDesc(Line(20, {{0, "5"}, {1, "SURA"}, {2, "First"}, {10, "TOGGLE"}, {11, "SWORD"}, {17, "A"}}) +
                         Line(20, {{0, "5"}, {1, "SURA"}, {2, "Second"}, {10, "PASSIVE"}, {11, "FAN"}, {17, "B"}})));
    // Text and affects are replaced by the second line, but flag columns are added to the bits
    // already there. TOGGLE therefore survives, PASSIVE joins it, and both weapons are needed
    // bits.
    const SSkillRecord& skill = Record(5);
    EXPECT_EQ(skill.GetName(), "Second");
    EXPECT_TRUE(skill.IsToggleSkill());
    EXPECT_FALSE(skill.CanUseSkill());
    EXPECT_EQ(skill.needWeaponBits, SSkillRecord::SKILL_NEED_WEAPON_SWORD | SSkillRecord::SKILL_NEED_WEAPON_FAN);
    ASSERT_EQ(skill.affects.size(), 1u);
    EXPECT_EQ(skill.affects[0].description, "B");
}

TEST_F(PythonSkillTest, GradeMotionCountAboveFourEndsTheFile)
{
    std::string log;
    // The second line asks for five grade motions. Grades are numbered 0 to 3, so index 4 is the
    // one reported, loading returns false and the third line is not read.
    EXPECT_FALSE(LoadDesc(Line(15, {{0, "1"}, {1, "WARRIOR"}, {2, "One"}, {13, "10"}, {14, "-3"}}) +
                              Line(15, {{0, "2"}, {1, "WARRIOR"}, {2, "Two"}, {13, "10"}, {14, "5"}}) +
                              Line(15, {{0, "3"}, {1, "WARRIOR"}, {2, "Three"}}),
                          &log));
    EXPECT_NE(log.find("Two[5] Skill grade motion [4] Out Of Range."), std::string::npos) << log;
    EXPECT_EQ(Record(1).grades[1].motionIndex, 10) << "a negative count counts as 0";
    EXPECT_EQ(Record(2).GetName(), "Two") << "the records read so far stay";
    const SSkillRecord* record = nullptr;
    EXPECT_FALSE(m_skill.GetSkillData(3, &record));
}

TEST_F(PythonSkillTest, MaxLevelColumn)
{
    // An explicit maximum wins; otherwise a level limit of 2 or more is used, and failing that the
    // default of 20.
    const struct
    {
        const char* levelLimit;
        const char* maxLevel;
        int expected;
    } cases[] = {{"1", "", 20}, {"30", "", 30}, {"", "", 20}, {"30", "40", 40}};
    // A fresh index for each case keeps values from an earlier case out of the record, since a
    // repeated index updates the old one.
    uint32_t index = 1;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(
            LoadDesc(Line(32, {{0, std::to_string(index)}, {1, "SHAMAN"}, {29, c.levelLimit}, {30, c.maxLevel}})));
        EXPECT_EQ(Record(index).GetMaxLevel(), c.expected) << c.levelLimit << "/" << c.maxLevel;
        ++index;
    }
    // 29 columns end at index 28, so the level limit and max level columns do not exist at all.
    ASSERT_TRUE(LoadDesc(Line(29, {{0, "9"}, {1, "SHAMAN"}})));
    EXPECT_EQ(Record(9).GetMaxLevel(), 20) << "a short line keeps the default";
}

TEST_F(PythonSkillTest, SkillTableOverridesDescribedSkills)
{
    // Four starting points: skill 1 has everything to override, 2 has a minimum only, 34 keeps its
    // described formula, and 4 has no affect and a level limit of 1.
    ASSERT_TRUE(LoadDesc(Line(30, {{0, "1"}, {1, "WARRIOR"}, {17, "Damage"}, {18, "old"}, {19, "old"}, {29, "5"}}) +
                         Line(20, {{0, "2"}, {1, "WARRIOR"}, {17, "Damage"}, {18, "old"}}) +
                         Line(20, {{0, "34"}, {1, "WARRIOR"}, {17, "Damage"}, {18, "old"}}) +
                         Line(30, {{0, "4"}, {1, "WARRIOR"}, {29, "1"}})));
    // Only lines of exactly 27 columns are taken. Column 4 is the max level, 5 the level limit, 7
    // the affect formula, 8 to 11 the cost, duration, continuation cost and cool time, and 25 the
    // range.
    const std::string table = Line(27, {{0, "1"},
                                        {4, "30"},
                                        {5, "10"},
                                        {7, "atk*2+number(10,20)"},
                                        {8, "40+k"},
                                        {9, "k*3"},
                                        {10, "2"},
                                        {11, "20-k"},
                                        {25, "300"}}) +
                              Line(27, {{0, "2"}, {4, "1"}, {7, "mwep+number(1,2)"}}) +
                              Line(27, {{0, "34"}, {7, "atk"}}) + Line(27, {{0, "4"}, {5, "9"}, {7, "50+k"}}) +
                              Line(26, {{0, "4"}, {8, "wrong"}}) + Line(28, {{0, "4"}, {8, "wrong"}}) +
                              Line(27, {{0, "99"}, {8, "nobody"}});
    ASSERT_TRUE(LoadTable(table));

    const SSkillRecord& first = Record(1);
    EXPECT_EQ(first.needSPFormula, "40+k");
    EXPECT_EQ(first.durationFormula, "k*3");
    EXPECT_EQ(first.continuationSPFormula, "2");
    EXPECT_EQ(first.coolTimeFormula, "20-k");
    EXPECT_EQ(first.targetRange, 300u);
    EXPECT_EQ(first.GetMaxLevel(), 30);
    EXPECT_EQ(first.levelLimit, 10);
    // One table formula becomes two: atk turns into minatk or maxatk, and number( into min( or
    // max(. The trailing "* 3" is not in the table line and appears for skill 1 but not for skill
    // 2.
    EXPECT_EQ(first.affects[0].minFormula, "minatk*2+min(10,20)* 3");
    EXPECT_EQ(first.affects[0].maxFormula, "maxatk*2+max(10,20)* 3");

    const SSkillRecord& second = Record(2);
    EXPECT_EQ(second.affects[0].minFormula, "minmwep+min(1,2)");
    EXPECT_EQ(second.affects[0].maxFormula, "maxmwep+max(1,2)");
    EXPECT_EQ(second.GetMaxLevel(), 20) << "a max level of 1 is not taken";
    // The table line for 34 has a formula in column 7, yet the described one stays.
    EXPECT_EQ(Record(34).affects[0].minFormula, "old");

    const SSkillRecord& fourth = Record(4);
    // The formula "50+k" creates no affect where the description gave none.
    EXPECT_TRUE(fourth.affects.empty());
    EXPECT_EQ(fourth.needSPFormula, "") << "lines of 26 and 28 columns are skipped";
    EXPECT_EQ(fourth.levelLimit, 1) << "a level limit of 1 is not replaced";
    EXPECT_EQ(fourth.durationFormula, "");

    EXPECT_FALSE(m_skill.RegisterSkillTable(Path("none.txt").c_str()));
    const SSkillRecord* record = nullptr;
    // Index 99 occurs only in the table, and the table does not create records.
    EXPECT_FALSE(m_skill.GetSkillData(99, &record));
}

TEST_F(PythonSkillTest, PointFormulaWithoutBoundsIsTheMinimumOnly)
{
    // Both bounds start as "old" to show that the maximum is cleared, not left over, when the
    // formula has neither atk nor number.
    ASSERT_TRUE(LoadDesc(Line(20, {{0, "5"}, {1, "SURA"}, {17, "Heal"}, {18, "old"}, {19, "old"}})));
    ASSERT_TRUE(LoadTable(Line(27, {{0, "5"}, {7, "k*10+lv"}})));
    EXPECT_EQ(Record(5).affects[0].minFormula, "k*10+lv");
    EXPECT_EQ(Record(5).affects[0].maxFormula, "");
}

TEST_F(PythonSkillTest, PerSkillFileAddsOnlyNewIndices)
{
    // The code page number is the key prefix: under 1254 "1254name" is preferred to "name".
    SetDefaultCodePage(1254);
    // The attribute line has one unknown word, the affect line five tokens where groups of three
    // are expected, and the grade line five where pairs are expected.
    const std::string path = WriteFile("skill/fly.txt", "type\tSUPPORT\n"
                                                        "attribute\tTOGGLE\tHOVER\tCAN_USE_FOR_ME\n"
                                                        "needweapon\tBOW\n"
                                                        "name\tPlain\n"
                                                        "1254name\t\"Local Name\"\n"
                                                        "description\tFlies.\n"
                                                        "conditiondata\t\"Only outdoors\"\tDaytime\n"
                                                        "affectdata\tSpeed\tk\tk*2\tLeft\tover\n"
                                                        "1254gradedata\tG1\ta.sub\tG2\tb.sub\tG3\n"
                                                        "cooltimeformula\t30-k\n"
                                                        "range\t250\n"
                                                        "maxlevel\t40\n"
                                                        "motionindex\t7\n"
                                                        "iconfilename\tskill/fly.sub\n");
    // The unknown word and the odd grade count are logged, but the file is still accepted.
    std::string log = CaptureErrors([&] { EXPECT_TRUE(m_skill.RegisterSkill(200, path.c_str())); });
    EXPECT_NE(log.find("Strange Skill Attribute - CPythonSkill::RegisterSkill(dwSkillIndex=200"), std::string::npos);
    EXPECT_NE(log.find("Strange Grade Data Count"), std::string::npos) << log;

    const SSkillRecord& skill = Record(200);
    EXPECT_EQ(skill.GetType(), SSkillRecord::SKILL_TYPE_SUPPORT);
    EXPECT_TRUE(skill.IsToggleSkill());
    EXPECT_TRUE(skill.CanUseForMe());
    EXPECT_EQ(skill.needWeaponBits, SSkillRecord::SKILL_NEED_WEAPON_BOW);
    EXPECT_EQ(skill.GetName(), "Local Name");
    EXPECT_EQ(skill.description, "Flies.");
    // Quotes keep "Only outdoors" together as one token; without them the space would not be
    // protected.
    EXPECT_EQ(skill.conditions, (std::vector<std::string>{"Only outdoors", "Daytime"}));
    ASSERT_EQ(skill.affects.size(), 1u) << "an incomplete group of three is dropped";
    EXPECT_EQ(skill.affects[0].maxFormula, "k*2");
    EXPECT_EQ(skill.grades[0].name, "G1");
    EXPECT_EQ(ImageName(skill.grades[1].iconImage), "d:\\quor vuva\\ui\\b.sub");
    EXPECT_EQ(skill.grades[2].name, "") << "five tokens give two grades";
    EXPECT_EQ(skill.coolTimeFormula, "30-k");
    EXPECT_EQ(skill.targetRange, 250u);
    EXPECT_EQ(skill.GetMaxLevel(), 40);
    // The file has no key for this, so the record's default shows.
    EXPECT_EQ(skill.GetLevelUpPoint(), 1);
    EXPECT_EQ(skill.motionIndex, 7);
    EXPECT_EQ(skill.iconFileName, "d:/quor vuva/ui/skill/fly.sub");
    EXPECT_EQ(ImageName(skill.iconImage), "d:\\quor vuva\\ui\\skill\\fly.sub");

    const std::string other = WriteFile("skill/other.txt", "type\tACTIVE\nname\tOther\niconfilename\tx.sub\n");
    // Returning true does not mean the file was used: a taken index is a success that changes
    // nothing.
    EXPECT_TRUE(m_skill.RegisterSkill(200, other.c_str()));
    EXPECT_EQ(Record(200).GetName(), "Local Name") << "an existing index is left as it is";

    // The same file under another code page and a free index shows which keys fall back to a plain
    // name.
    SetDefaultCodePage(949);
    EXPECT_TRUE(m_skill.RegisterSkill(201, path.c_str()));
    EXPECT_EQ(Record(201).GetName(), "Plain") << "the plain key when the code page has none";
    EXPECT_EQ(Record(201).grades[0].name, "") << "grades have no plain key";

    const SSkillRecord* found = nullptr;
    ASSERT_TRUE(m_skill.GetSkillDataByName("Local Name", &found));
    EXPECT_EQ(found->index, 200u);
    // Lookup by name is case-sensitive.
    EXPECT_FALSE(m_skill.GetSkillDataByName("local name", &found));
}

TEST_F(PythonSkillTest, PerSkillFileRefusals)
{
    // Each text lacks or spoils one thing, and %s stands for the file path, which is known only at
    // run time.
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {nullptr, "CPythonSkill::RegisterSkill(dwSkillIndex=300, c_szFileName=%s) - Failed to find file"},
        {"name\tA\niconfilename\ta\n",
         "CPythonSkill::RegisterSkill(dwSkillIndex=300, c_szFileName=%s) - Failed to find key [type]"},
        {"type\tMAGE\nname\tA\niconfilename\ta\n",
         "Strange Skill Type - CPythonSkill::RegisterSkill(dwSkillIndex=300, c_szFileName=%s)"},
        {"type\tactive\niconfilename\ta\n",
         "CPythonSkill::RegisterSkill(dwSkillIndex=300, c_szFileName=%s) - Failed to find [949name]"},
        {"type\tactive\nname\tA\n",
         "CPythonSkill::RegisterSkill(dwSkillIndex=300, c_szFileName=%s) - Failed to find [iconfilename]"},
    };
    // The missing-name message includes the code page, so it must be 949 for [949name] to match.
    SetDefaultCodePage(949);
    for (const auto& c : cases)
    {
        const std::string path = c.text ? WriteFile("bad.txt", c.text) : Path("absent.txt");
        char expected[512];
        std::snprintf(expected, sizeof(expected), c.line, path.c_str());
        // Starts as true so that only the loader's own result can make the check below pass.
        bool ok = true;
        const std::string log = CaptureErrors([&] { ok = m_skill.RegisterSkill(300, path.c_str()); });
        EXPECT_FALSE(ok) << expected;
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        const SSkillRecord* record = nullptr;
        EXPECT_FALSE(m_skill.GetSkillData(300, &record));
        // Four of the cases write the same bad.txt, so the loader's shared state is dropped before
        // the next one is read.
        CTextFileLoader::DestroySystem();
    }
}

TEST_F(PythonSkillTest, TestDumpWritesOneLinePerRecord)
{
    // Skill 2 is loaded before skill 1, while the dump lists them by index.
    ASSERT_TRUE(LoadDesc(Line(20, {{0, "2"},
                                   {1, "WARRIOR"},
                                   {2, "Two"},
                                   {5, "Desc"},
                                   {6, "c1"},
                                   {10, "TOGGLE|NEED_TARGET"},
                                   {11, "DAGGER"},
                                   {13, "12"},
                                   {17, "A"},
                                   {18, "1"},
                                   {19, "2"}}) +
                         Line(2, {{0, "1"}, {1, "GUILD"}})));
    const std::string path = WriteFile("skill/one.txt", "type\tguild\nname\tOne\niconfilename\tskill/one.sub\n"
                                                        "motionindexforme\t3\n");
    ASSERT_TRUE(m_skill.RegisterSkill(3, path.c_str()));

    const std::filesystem::path previous = std::filesystem::current_path();
    // The dump goes to test.txt in the current directory, so the test moves into its own folder.
    // No ASSERT stands between the two changes, as an early return would leave the process there.
    std::filesystem::current_path(m_dir);
    m_skill.WriteTestDump();
    std::filesystem::current_path(previous);

    // Binary mode keeps line ends as written, so the comparison is exact.
    std::ifstream file(m_dir / "test.txt", std::ios::binary);
    std::stringstream dump;
    dump << file.rdbuf();
    // Flags are written in a fixed order, not in that of the file, and the single DAGGER comes out
    // under two names. The 3 after One's motion index is its motionindexforme, a column the other
    // lines do not have.
    EXPECT_EQ(dump.str(), "\t\t\t\t\t\t\t\t\t\t\t0\t\t\t\n"
                          "Two\t\t\tDesc\tc1\t\t\t\tNEED_TARGET|TOGGLE\tDAGGER|DOUBLE_SWORD\t\t12\tA\t1\t2\t\t\n"
                          "One\t\t\t\t\t\t\t\t\t\tone\t0\t3\t\t\t\n");
}

// Formulas read the main character's points through the status source.
class SkillFormulaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_codePage = GetDefaultCodePage();
        // The source is static and captures this fixture, so TearDown must remove it before the
        // fixture is gone. Points absent from m_points read as 0.
        CPythonSkill::SetStatusSource([this](uint32_t point) {
            const auto found = m_points.find(point);
            return found == m_points.end() ? int64_t(0) : found->second;
        });
    }
    void TearDown() override
    {
        CPythonSkill::SetStatusSource({});
        // This switch is static too; left on, it would change motion indexes in later tests.
        CPythonSkill::SetSkillEffectUpgradeEnable(false);
        SetDefaultCodePage(m_codePage);
    }

    std::map<uint32_t, int64_t> m_points;
    uint32_t m_codePage = 0;
};

TEST_F(SkillFormulaTest, IntegerValuesTruncateTowardZero)
{
    m_points = {{204, 37}, {1, 50}, {29, 120}, {30, 180}};
    // A level of 10.5 gives 21 for k*2, so only the result is cut, not the level. The ar variable
    // is point 204 divided by 100, while HR reads it whole. Variable names ignore case, and
    // results too large for an int stop at its limits.
    const struct
    {
        const char* formula;
        float level;
        int expected;
    } cases[] = {
        {"k*2", 10.5f, 21},
        {"k/3", 10.0f, 3},
        {"0-k/3", 10.0f, -3},
        {"", 10.0f, 0},
        {"ar*100", 0.0f, 37},
        {"HR*100", 0.0f, 3700},
        {"JeungJiBonus+5", 0.0f, 5},
        {"SkillPoint+lv", 4.0f, 54},
        {"minatk+MaxATK", 0.0f, 300},
        {"min(k,5)+max(1,2)", 3.0f, 5},
        {"99999*99999*k", 1.0f, 2147483647},
        {"0-99999*99999*k", 1.0f, -2147483647 - 1},
    };
    for (const auto& c : cases)
    {
        SSkillRecord record;
        record.coolTimeFormula = c.formula;
        record.durationFormula = c.formula;
        // An empty log is part of the expectation: neither the empty formula nor the overflowing
        // ones count as errors.
        const std::string log = CaptureErrors([&] {
            EXPECT_EQ(record.GetSkillCoolTime(c.level), c.expected) << c.formula;
            EXPECT_EQ(record.GetDuration(c.level), c.expected) << c.formula;
        });
        EXPECT_EQ(log, "") << c.formula;
    }
}

TEST_F(SkillFormulaTest, PointsComeFromTheMainPlayerWithoutASource)
{
    // Removing the source makes the record look for the main player. Constructing one is enough
    // for it to be found, and 12 * 10 + 7 gives 127.
    CPythonSkill::SetStatusSource({});
    SSkillRecord record;
    record.needSPFormula = "lv*10+str";
    EXPECT_EQ(record.GetNeedSP(1), 0) << "no main player: every point is 0";
    CPythonPlayer player;
    player.SetStatus(1, 12);
    player.SetStatus(12, 7);
    EXPECT_EQ(record.GetNeedSP(1), 127);
}

TEST_F(SkillFormulaTest, EveryIntegerQueryReadsItsOwnFormula)
{
    // Six different constants, so a getter that reads another getter's formula returns the wrong
    // number.
    SSkillRecord record;
    record.coolTimeFormula = "1";
    record.targetCountFormula = "2";
    record.motionLoopCountFormula = "3";
    record.needSPFormula = "4";
    record.continuationSPFormula = "5";
    record.durationFormula = "6";
    EXPECT_EQ(record.GetSkillCoolTime(1), 1);
    EXPECT_EQ(record.GetTargetCount(1), 2);
    EXPECT_EQ(record.GetMotionLoopCount(1), 3);
    EXPECT_EQ(record.GetNeedSP(1), 4);
    EXPECT_EQ(record.GetContinuationSP(1), 5);
    EXPECT_EQ(record.GetDuration(1), 6);
}

TEST_F(SkillFormulaTest, UnparsableFormulaIsLoggedWithTheSkillName)
{
    SSkillRecord record;
    record.name = "Broken";
    record.needSPFormula = "3*(k+";
    // Starts at -1 to show that the 0 is really returned by the failed evaluation.
    int value = -1;
    const std::string log = CaptureErrors([&] { value = record.GetNeedSP(5); });
    EXPECT_EQ(value, 0);
    EXPECT_NE(log.find("skillGetAffect - Strange Formula [Broken]"), std::string::npos) << log;
}

TEST_F(SkillFormulaTest, VariableTableOutOfRangeGivesZero)
{
    SSkillRecord record;
    int64_t value = 9;
    EXPECT_FALSE(record.ResolveFormulaVariable("lv", value, 3));
    CPoly point;
    point.SetStr("lv+1");
    // The unresolved lv makes the whole result 0; treating it as 0 inside the formula would have
    // given 1.
    EXPECT_FLOAT_EQ(record.skillGetAffect(point, 1.0f, 3), 0.0f);
    CPoly level;
    level.SetStr("k+1");
    EXPECT_FLOAT_EQ(record.skillGetAffect(level, 1.0f, 3), 2.0f) << "the level needs no table";
}

TEST_F(SkillFormulaTest, AffectDescriptionFillsTheTemplate)
{
    SSkillRecord record;
    // "0-12.7" evaluates to -12.7 but is shown without its sign. In templates containing %.0f the
    // values are cut, not rounded, so 12.7 prints as 12 and 1.5 under %5.2f as 1.00. The last
    // entry gives its length explicitly because the text contains a zero byte.
    record.affects = {{"Damage %.0f-%.0f", "0-12.7", "30.2"},
                      {"Damage %.1f-%.1f", "0-12.7", "30.2"},
                      {"Odd %s %n %d %5.2f %% %.0f", "1.5", "2"},
                      {std::string(100, 'x') + "%.0f", "1", "2"},
                      {"Only %.0f", "", "k"},
                      {std::string("Cut %.\0f %5", 12), "1", "2"}};
    SetDefaultCodePage(949);
    EXPECT_STREQ(record.GetAffectDescription(0, 1), "Damage 12-30");
    EXPECT_STREQ(record.GetAffectDescription(1, 1), "Damage 12.7-30.2");
    EXPECT_STREQ(record.GetAffectDescription(2, 1), "Odd %s %n %d  1.00 % 2") << "only value conversions take values";
    // The result holds at most 63 characters, and longer text is cut there.
    EXPECT_EQ(std::string(record.GetAffectDescription(3, 1)), std::string(63, 'x'));
    EXPECT_STREQ(record.GetAffectDescription(4, 7), "Only 0");
    EXPECT_EQ(std::string(record.GetAffectDescription(5, 1), 12), std::string("Cut %.\0f %5", 12))
        << "a zero byte ends no conversion";
    // Six affects are numbered 0 to 5, so 6 is the first index without a description.
    EXPECT_EQ(record.GetAffectDescription(6, 1), nullptr);

    // Under this code page the %.0f places are still filled, but the %.1f template comes back
    // unchanged.
    SetDefaultCodePage(1256);
    EXPECT_STREQ(record.GetAffectDescription(0, 1), "Damage 12-30");
    EXPECT_STREQ(record.GetAffectDescription(1, 1), "Damage %.1f-%.1f");
    EXPECT_STREQ(record.GetAffectDescription(4, 7), "Only 0") << "one conversion gets the minimum";
}

TEST_F(SkillFormulaTest, SecondListBoundsUseTheBoundTables)
{
    m_points = {{29, 100}, {30, 200}, {1, 10}};
    SSkillRecord record;
    // Here one formula serves both bounds and is evaluated twice: 10 + 100 + 10 for the minimum
    // and 20 + 200 + 10 for the maximum.
    record.newAffects = {{"Bonus", "number(10,20)+atk+lv"}};
    float minimum = 0, maximum = 0;
    ASSERT_TRUE(record.GetNewAffectDataBounds(0, 1, minimum, maximum));
    EXPECT_FLOAT_EQ(minimum, 120.0f);
    EXPECT_FLOAT_EQ(maximum, 230.0f);
    EXPECT_FALSE(record.GetNewAffectDataBounds(1, 1, minimum, maximum));
}

TEST_F(SkillFormulaTest, RangeMotionAndWeaponQueries)
{
    SSkillRecord record;
    record.targetRange = 300;
    EXPECT_EQ(record.GetTargetRange(), 300u);
    // Either of the two close-combat flags replaces the stored range of 300 with a fixed 170.
    record.attributeFlags = SSkillRecord::SKILL_ATTRIBUTE_MELEE_ATTACK;
    EXPECT_EQ(record.GetTargetRange(), 170u);
    record.attributeFlags = SSkillRecord::SKILL_ATTRIBUTE_CHARGE_ATTACK;
    EXPECT_EQ(record.GetTargetRange(), 170u);

    record.motionIndex = 40;
    record.grades[2].motionIndex = 90;
    // Grade motions count only while the static upgrade switch is on. Grades outside 0 to 3 fall
    // back to the skill's own index.
    EXPECT_EQ(record.GetMotionIndex(2), 40);
    CPythonSkill::SetSkillEffectUpgradeEnable(true);
    EXPECT_EQ(record.GetMotionIndex(2), 90);
    EXPECT_EQ(record.GetMotionIndex(-1), 40);
    EXPECT_EQ(record.GetMotionIndex(4), 40);

    // Without the weapon limitation attribute the weapon bits are not consulted, so type 3 passes
    // with no bits set.
    EXPECT_TRUE(record.CanUseWithWeapon(3));
    EXPECT_FALSE(record.IsNeedBow());
    record.attributeFlags = SSkillRecord::SKILL_ATTRIBUTE_WEAPON_LIMITATION;
    record.needWeaponBits = SSkillRecord::SKILL_NEED_WEAPON_BOW | SSkillRecord::SKILL_NEED_WEAPON_EMPTY_HAND;
    EXPECT_TRUE(record.IsNeedBow());
    EXPECT_TRUE(record.CanUseWithWeapon(2));
    EXPECT_TRUE(record.CanUseWithWeapon(11));
    EXPECT_FALSE(record.CanUseWithWeapon(0));
    EXPECT_FALSE(record.CanUseWithWeapon(40));
}
} // namespace
