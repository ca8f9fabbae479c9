/*
 * Tests the guild script module by filling the guild object directly and reading it back through
 * script calls. Guild info, the member list, grades, skills, enemies and board comments are stored
 * separately, and several answers join them, such as the master's name, which is found by PID in
 * the member list. Authority goes further still, from the player's name to a member, then to a
 * grade and its flags. Skill indices are registered from script, and guild.Destroy clears them, so
 * the fixture calls it on both sides of each test.
 */
#include "ScriptModuleTest.h"

#include "config/LocaleService.h"
#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"

#include <cstdio>
#include <string>

namespace
{
// The guild module over a guild the test fills as the guild packets would.
class GuildModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("guild");
        // Clears what an earlier test may have left, such as skill indices, which would otherwise
        // win over new registrations.
        Run("guild.Destroy()");
    }

    void TearDown() override
    {
        // Has to run before the base tear-down, while script can still be executed.
        Run("guild.Destroy()");
        CScriptModuleTest::TearDown();
    }

    // The job is fixed at 2, which is the fourth number in the member tuples the tests expect.
    void AddMember(uint32_t pid, const char* name, uint8_t grade, uint8_t level, uint32_t offer)
    {
        CPythonGuild::SGuildMemberData member;
        member.dwPID = pid;
        member.strName = name;
        member.byGrade = grade;
        member.byJob = 2;
        member.byLevel = level;
        member.dwOffer = offer;
        m_guild.RegisterMember(member);
    }

    CPythonPlayer m_player;
    CPythonGuild m_guild;
};
} // namespace

TEST_F(GuildModuleTest, InfoNamesAndMembers)
{
    m_guild.EnableGuild();
    CPythonGuild::SGuildInfo& info = m_guild.GetGuildInfoRef();
    info.dwGuildID = 12;
    std::snprintf(info.szGuildName, sizeof(info.szGuildName), "Wolves");
    // Only the PID is stored here. The name comes from the member with PID 7, so Kara must be
    // registered for it to be found.
    info.dwMasterPID = 7;
    info.dwCurrentMemberCount = 2;
    info.dwMaxMemberCount = 32;
    // Too large for 32 bits, so a narrowed amount would fail the check.
    info.llGuildMoney = 5'000'000'000LL;
    info.bHasLand = 1;
    m_guild.RegisterGuildName(12, "Wolves");
    m_guild.RegisterGuildName(30, "Crows");
    // Bora is registered first, yet Kara is expected at index 0, so a member's index is not the
    // order of registration.
    AddMember(8, "Bora", 2, 40, 100);
    AddMember(7, "Kara", 1, 61, 900);

    EXPECT_EQ(Repr("guild.IsGuildEnable(), guild.GetGuildID(), guild.HasGuildLand(), guild.GetGuildMoney()"),
              "(1, 12, 1, 5000000000)");
    // Without an argument the name comes from the guild's own info; with one it comes from the
    // registered names, and an unknown id gives 'Noname'.
    EXPECT_EQ(Repr("guild.GetGuildName(), guild.GetGuildName(30), guild.GetGuildName(31)"),
              "('Wolves', 'Crows', 'Noname')");
    // The pair (2, 32) is copied from the info fields, whereas GetMemberCount below reports the
    // member list.
    EXPECT_EQ(Repr("guild.GetGuildMasterName(), guild.GetGuildMemberCount()"), "('Kara', (2, 32))");
    // An index past the end or below zero gives a filler tuple of the same length with PID -1, so
    // scripts can still unpack it.
    EXPECT_EQ(Repr("guild.GetMemberCount(), guild.GetMemberData(0), guild.GetMemberData(2), guild.GetMemberData(-1)"),
              "(2, (7, 'Kara', 1, 2, 61, 900, 0), (-1, '', 0, 0, 0, 0, 0), (-1, '', 0, 0, 0, 0, 0))");
    EXPECT_EQ(Repr("guild.MemberIndexToPID(1), guild.MemberIndexToPID(2), guild.IsMember(0), guild.IsMember(2), "
                   "guild.IsMember(-1)"),
              "(8, -1, 1, 0, 0)");
    EXPECT_EQ(Repr("guild.IsMemberByName('Bora'), guild.IsMemberByName('bora')"), "(1, 0)");
    // Levels 40 + 61 make 101, and the average is cut to a whole number: 101 / 2 gives 50. Offers
    // add up to 1000.
    EXPECT_EQ(Repr("guild.GetGuildMemberLevelSummary(), guild.GetGuildMemberLevelAverage(), "
                   "guild.GetGuildExperienceSummary()"),
              "(101, 50, 1000)");
}

TEST_F(GuildModuleTest, ExperienceToTheNextLevel)
{
    // Taken from the locale's own table, so the expected remainder follows that table instead of a
    // copied number.
    const int completesLevel3 = LocaleService_GetGuildExperience(3);
    ASSERT_GT(completesLevel3, 0);
    m_guild.SetGuildEXP(3, 40000);
    EXPECT_EQ(Repr("guild.GetGuildLevel(), guild.GetGuildExperience()"),
              "(3, (40000, " + std::to_string(completesLevel3 - 40000) + "))");
    // Level 20 reports nothing gained and nothing missing, although 40000 was stored.
    m_guild.SetGuildEXP(20, 40000);
    EXPECT_EQ(Repr("guild.GetGuildExperience()"), "(0, 0)");
}

TEST_F(GuildModuleTest, SkillsByIndexAndById)
{
    CPythonGuild::SGuildSkillData& skills = m_guild.GetGuildSkillDataRef();
    skills.bySkillPoint = 4;
    skills.bySkillLevel[0] = 3;
    skills.bySkillLevel[11] = 9;
    skills.wGuildPoint = 700;
    skills.wMaxGuildPoint = 900;
    // The first registration stands: after both calls skill 152 keeps index 11, so its level is
    // the 9 stored there and not the 3 at index 0.
    Run("guild.SetSkillIndex(152, 11)");
    Run("guild.SetSkillIndex(152, 0)");
    // Index 40 is beyond the twelve skill levels, so the level of 153 must read as 0 rather than
    // from outside the array.
    Run("guild.SetSkillIndex(153, 40)");

    EXPECT_EQ(Repr("guild.GetGuildSkillPoint(), guild.GetDragonPowerPoint()"), "(4, (700, 900))");
    EXPECT_EQ(Repr("guild.GetGuildSkillLevel(0), guild.GetGuildSkillLevel(11), guild.GetGuildSkillLevel(12), "
                   "guild.GetGuildSkillLevel(-1)"),
              "(3, 9, 0, 0)");
    EXPECT_EQ(Repr("guild.GetSkillIndex(152), guild.GetSkillLevel(152), guild.GetSkillMaxLevelNew(152)"), "(11, 9, 9)");
    EXPECT_EQ(Repr("guild.GetSkillLevel(153), guild.GetSkillLevel(999), guild.GetSkillIndex(999)"), "(0, 0, 0)");

    Run("guild.Destroy()");
    EXPECT_EQ(Repr("guild.GetSkillIndex(152), guild.GetGuildSkillPoint()"), "(0, 0)");
}

TEST_F(GuildModuleTest, GradesAndTheMainPlayersAuthority)
{
    m_guild.SetGradeData(1, CPythonGuild::AUTH_NOTICE | CPythonGuild::AUTH_SKILL, "Leader");
    m_guild.SetGradeData(2, CPythonGuild::AUTH_NOTICE, "Member");
    AddMember(7, "Kara", 2, 10, 0);
    m_player.SetName("Kara");

    // 257 would become 1 if cut to a byte and return the leader's grade. It is treated as unknown
    // instead.
    EXPECT_EQ(Repr("guild.GetGradeData(1), guild.GetGradeData(3), guild.GetGradeData(257)"),
              "(('Leader', 12), ('?', 0), ('?', 0))");
    EXPECT_EQ(Repr("guild.GetGradeName(2), guild.GetGradeName(9)"), "('Member', '?')");
    // A combined mask needs all its flags. Kara's grade 2 has only the notice right, so asking for
    // both fails.
    EXPECT_EQ(Repr("guild.MainPlayerHasAuthority(guild.AUTH_NOTICE), "
                   "guild.MainPlayerHasAuthority(guild.AUTH_NOTICE | guild.AUTH_SKILL)"),
              "(1, 0)");
    m_guild.ChangeGuildMemberGrade(7, 1);
    EXPECT_EQ(Repr("guild.MainPlayerHasAuthority(guild.AUTH_NOTICE | guild.AUTH_SKILL)"), "1");
    // The player is matched to a member by name. No member is called Bora here, so even a single
    // right is refused.
    m_player.SetName("Bora");
    EXPECT_EQ(Repr("guild.MainPlayerHasAuthority(guild.AUTH_NOTICE)"), "0");
}

TEST_F(GuildModuleTest, EnemiesAndBoardComments)
{
    m_guild.RegisterGuildName(30, "Crows");
    m_guild.InsertEnemyGuild(30);
    // Guild 31 is an enemy without a registered name, so its entry reads as empty text, just like
    // an index out of range.
    m_guild.InsertEnemyGuild(31);
    m_guild.RegisterGuildBoardComment(5, "Kara", "meet at nine");

    EXPECT_EQ(Repr("guild.GetEnemyGuildName(0), guild.GetEnemyGuildName(1), guild.GetEnemyGuildName(2), "
                   "guild.GetEnemyGuildName(6), guild.GetEnemyGuildName(-1), guild.GetEnemyGuildName()"),
              "('Crows', '', '', '', '', '')");
    EXPECT_EQ(Repr("guild.GetGuildBoardCommentCount(), guild.GetGuildBoardCommentData(0), "
                   "guild.GetGuildBoardCommentData(1)"),
              "(1, (5, 'Kara', 'meet at nine'), (0, 'Noname', 'Noname'))");
}

TEST_F(GuildModuleTest, MarkIdsAndImages)
{
    CGuildMarkManager marks;
    // Mark ids count 1280 marks to an image: 2561 = 2 * 1280 + 1, which is mark 1 in image 2.
    ASSERT_TRUE(marks.AddMarkIDByGuildID(12, 2561));
    EXPECT_EQ(Repr("guild.GuildIDToMarkID(12), guild.GuildIDToMarkID(13)"), "(2561, -1)");
    std::string image;
    // The expected file name is asked from the manager, so the check does not depend on where mark
    // images are kept.
    ASSERT_TRUE(marks.GetMarkImageFilename(2, &image));
    EXPECT_EQ(Repr("guild.GetMarkIndexByMarkID(2561), guild.GetMarkImageFilenameByMarkID(2561)"),
              "(1, '" + image + "')");
    // This id belongs to image 5, for which no file name is given.
    EXPECT_EQ(Repr("guild.GetMarkImageFilenameByMarkID(1280 * 5)"), "''");
}

TEST_F(GuildModuleTest, BadArgumentsAnswerNone)
{
    // A text where a number is expected answers None. GetEnemyGuildName with no argument gives
    // empty text instead, as the enemy test shows.
    EXPECT_EQ(Repr("guild.GetGuildName('12'), guild.GetGradeData(), guild.GetMemberData(None), "
                   "guild.IsMemberByName(3), guild.SetSkillIndex(1), guild.GetEnemyGuildName('0')"),
              "(None, None, None, None, None, None)");
}
