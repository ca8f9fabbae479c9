#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <string>
#include <vector>

namespace
{
using Member = CPythonGuild::SGuildMemberData;

Member MakeMember(uint32_t pid, const char* name, uint8_t grade, uint8_t level = 10, uint32_t offer = 0)
{
    Member member;
    member.dwPID = pid;
    member.strName = name;
    member.byGrade = grade;
    member.byJob = 1;
    member.byLevel = level;
    member.dwOffer = offer;
    return member;
}

std::vector<uint32_t> Pids(const CPythonGuild& guild)
{
    std::vector<uint32_t> pids;
    const Member* member = nullptr;
    for (uint32_t i = 0; guild.GetMemberDataPtr(i, &member); ++i)
        pids.push_back(member->dwPID);
    return pids;
}

class GuildTest : public testing::Test
{
protected:
    CPythonGuild m_guild;
};
} // namespace

TEST_F(GuildTest, MembersAreSortedByGradeAndCounted)
{
    m_guild.RegisterMember(MakeMember(1, "Leader", 1, 30, 100));
    m_guild.RegisterMember(MakeMember(2, "Kara", 3, 20, 50));
    m_guild.RegisterMember(MakeMember(3, "Bora", 2, 11, 7));
    EXPECT_EQ(Pids(m_guild), (std::vector<uint32_t>{1, 3, 2}));
    EXPECT_EQ(m_guild.GetGuildMemberLevelSummary(), 61u);
    EXPECT_EQ(m_guild.GetGuildMemberLevelAverage(), 20u);
    EXPECT_EQ(m_guild.GetGuildExperienceSummary(), 157u);

    // A known PID takes grade, level, general flag and offer, keeps its name and job, and the
    // list is sorted again.
    Member update = MakeMember(2, "Other", 1, 21, 60);
    update.byJob = 3;
    update.byGeneralFlag = 1;
    m_guild.RegisterMember(update);
    const Member* kara = nullptr;
    ASSERT_TRUE(m_guild.GetMemberDataPtrByPID(2, &kara));
    EXPECT_EQ(kara->strName, "Kara");
    EXPECT_EQ(kara->byJob, 1);
    EXPECT_EQ(kara->byGrade, 1);
    EXPECT_EQ(kara->byLevel, 21);
    EXPECT_EQ(kara->byGeneralFlag, 1);
    EXPECT_EQ(kara->dwOffer, 60u);
    EXPECT_EQ(m_guild.GetMemberCount(), 3u);
    EXPECT_EQ(Pids(m_guild).back(), 3u);
    EXPECT_EQ(m_guild.GetGuildExperienceSummary(), 167u);
}

TEST_F(GuildTest, GradeChangesWaitForTheNextRegistrationToSort)
{
    m_guild.RegisterMember(MakeMember(1, "A", 1));
    m_guild.RegisterMember(MakeMember(2, "B", 2));
    m_guild.ChangeGuildMemberGrade(1, 5);
    m_guild.ChangeGuildMemberGrade(99, 1);
    EXPECT_EQ(Pids(m_guild), (std::vector<uint32_t>{1, 2}));
    m_guild.RegisterMember(MakeMember(3, "C", 3));
    EXPECT_EQ(Pids(m_guild), (std::vector<uint32_t>{2, 3, 1}));

    m_guild.ChangeGuildMemberGeneralFlag(2, 1);
    const Member* member = nullptr;
    ASSERT_TRUE(m_guild.GetMemberDataPtrByName("B", &member));
    EXPECT_EQ(member->byGeneralFlag, 1);
    EXPECT_FALSE(m_guild.GetMemberDataPtrByName("b", &member));

    m_guild.RemoveMember(3);
    m_guild.RemoveMember(42);
    EXPECT_EQ(Pids(m_guild), (std::vector<uint32_t>{2, 1}));
}

TEST_F(GuildTest, GradesAreChangedOnlyWhenKnown)
{
    m_guild.SetGradeData(1, CPythonGuild::AUTH_NOTICE, "Leader");
    m_guild.SetGradeName(1, "Chief");
    m_guild.SetGradeAuthority(1, CPythonGuild::AUTH_SKILL);
    m_guild.SetGradeName(2, "Nobody");
    m_guild.SetGradeAuthority(2, 0xFF);
    const CPythonGuild::SGuildGradeData* grade = nullptr;
    ASSERT_TRUE(m_guild.GetGradeDataPtr(1, &grade));
    EXPECT_EQ(grade->strName, "Chief");
    EXPECT_EQ(grade->byAuthorityFlag, CPythonGuild::AUTH_SKILL);
    EXPECT_FALSE(m_guild.HasGrade(2));
}

TEST_F(GuildTest, TheFirstNameOfAGuildStays)
{
    m_guild.RegisterGuildName(7, "Wolves");
    m_guild.RegisterGuildName(7, "Sheep");
    m_guild.RegisterGuildName(8, "ThirteenChars");
    std::string name;
    ASSERT_TRUE(m_guild.GetGuildName(7, &name));
    EXPECT_EQ(name, "Wolves");
    ASSERT_TRUE(m_guild.GetGuildName(8, &name));
    EXPECT_EQ(name, "ThirteenChar");
    EXPECT_FALSE(m_guild.GetGuildName(9, &name));
}

TEST_F(GuildTest, SixEnemySlots)
{
    for (uint32_t id = 1; id <= 7; ++id)
        m_guild.InsertEnemyGuild(id);
    m_guild.InsertEnemyGuild(3);
    for (uint32_t slot = 0; slot < 6; ++slot)
        EXPECT_EQ(m_guild.GetEnemyGuildID(slot), slot + 1);
    EXPECT_EQ(m_guild.GetEnemyGuildID(6), 0u);
    EXPECT_TRUE(m_guild.HasEnemyGuild());

    m_guild.RemoveEnemyGuild(3);
    EXPECT_EQ(m_guild.GetEnemyGuildID(2), 0u);
    m_guild.InsertEnemyGuild(7);
    EXPECT_EQ(m_guild.GetEnemyGuildID(2), 7u);

    for (uint32_t id = 1; id <= 7; ++id)
        m_guild.RemoveEnemyGuild(id);
    EXPECT_FALSE(m_guild.HasEnemyGuild());
}

TEST_F(GuildTest, EmptyCommentsAreNotStored)
{
    m_guild.RegisterGuildBoardComment(1, "Kara", "hello");
    m_guild.RegisterGuildBoardComment(2, "Kara", "");
    ASSERT_EQ(m_guild.GetGuildBoardCommentVector().size(), 1u);
    EXPECT_EQ(m_guild.GetGuildBoardCommentVector()[0].strComment, "hello");
}

TEST_F(GuildTest, ClearForgetsTheGuildButNotTheComments)
{
    m_guild.EnableGuild();
    std::snprintf(m_guild.GetGuildInfoRef().szGuildName, sizeof(m_guild.GetGuildInfoRef().szGuildName), "Wolves");
    m_guild.GetGuildInfoRef().dwGuildID = 5;
    m_guild.GetGuildSkillDataRef().bySkillPoint = 3;
    m_guild.SetGradeData(1, 0, "Leader");
    m_guild.RegisterMember(MakeMember(1, "A", 1));
    m_guild.RegisterGuildName(5, "Wolves");
    m_guild.InsertEnemyGuild(9);
    m_guild.RegisterGuildBoardComment(1, "A", "text");
    EXPECT_EQ(m_guild.GetGuildInfoName(), "Wolves");

    m_guild.Destroy();
    std::string name;
    EXPECT_EQ(m_guild.IsGuildEnable(), 0);
    EXPECT_EQ(m_guild.GetGuildID(), 0u);
    EXPECT_EQ(m_guild.GetGuildInfoName(), "");
    EXPECT_EQ(m_guild.GetGuildSkillDataRef().bySkillPoint, 0);
    EXPECT_FALSE(m_guild.HasGrade(1));
    EXPECT_EQ(m_guild.GetMemberCount(), 0u);
    EXPECT_EQ(m_guild.GetGuildMemberLevelSummary(), 0u);
    EXPECT_FALSE(m_guild.GetGuildName(5, &name));
    EXPECT_FALSE(m_guild.HasEnemyGuild());
    EXPECT_EQ(m_guild.GetGuildBoardCommentVector().size(), 1u);
}

TEST_F(GuildTest, AnUnterminatedInfoNameStopsAtItsField)
{
    char* name = m_guild.GetGuildInfoRef().szGuildName;
    std::memset(name, 'x', sizeof(m_guild.GetGuildInfoRef().szGuildName));
    EXPECT_EQ(m_guild.GetGuildInfoName(), std::string(13, 'x'));
}

TEST(GuildMainPlayer, IsRecognisedByName)
{
    CPythonGuild guild;
    guild.RegisterMember(MakeMember(4, "Kara", 1));
    EXPECT_FALSE(guild.IsMainPlayer(4)) << "no player yet";
    CPythonPlayer player;
    player.SetName("Kara");
    EXPECT_TRUE(guild.IsMainPlayer(4));
    EXPECT_FALSE(guild.IsMainPlayer(5));
    player.SetName("Bora");
    EXPECT_FALSE(guild.IsMainPlayer(4));
}
