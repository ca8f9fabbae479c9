// The receivers of the party, guild, messenger and marriage, against the protocol peer's
// records.
#include "GameReceiverFixture.h"

#include "GameRecordsSocial.h"
#include "actor/InstanceBase.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonMessenger.h"
#include "gamedata/PythonMiniMap.h"

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
class SocialReceivers : public GameReceiverFixture
{
protected:
    void SetUp() override
    {
        GameReceiverFixture::SetUp();
        messenger.SetMessengerHandler(messengerHandler.Object());
        player.SetName("Hero");
    }
    void TearDown() override
    {
        // Lets go of the handler while messengerHandler still exists, and before the base fixture
        // is torn down.
        messenger.ReleaseScriptObjects();
        GameReceiverFixture::TearDown();
    }

    // A refresh is first noted as a flag and later turned into a window call. How far that has
    // gone depends on the passes run so far, so either form counts. The text matches a call
    // without arguments, such as ('RefreshGuildSkillPage',).
    bool Refreshed(CPythonNetworkStream::ERefreshFlag flag, const char* method)
    {
        return stream.IsRefreshRequested(flag) || Window(kGame).Received(std::string("('") + method + "',)");
    }

    std::string MemberName(uint32_t pid)
    {
        const CPythonGuild::SGuildMemberData* member = nullptr;
        // The marker tells a missing member apart from one that is present but has no name.
        return guild.GetMemberDataPtrByPID(pid, &member) ? member->strName : "<none>";
    }

    CPythonGuild guild;
    CPythonMessenger messenger;
    ScriptRecorder messengerHandler;
};
INSTANTIATE_RECORD_DELIVERIES(SocialReceivers);

rec::GuildMember Member(uint32_t pid, const char* name, uint8_t grade = 1)
{
    rec::GuildMember member;
    member.pid = pid;
    member.grade = grade;
    member.job = 2;
    member.level = 30;
    member.offer = 500;
    // A null name builds a record without the name part, which is not the same as sending a blank
    // one.
    member.withName = name != nullptr;
    member.name = name ? name : "";
    return member;
}
} // namespace

TEST_P(SocialReceivers, APartyFromInvitationToUnlink)
{
    // No instance has the id 404, so the invitation ends in a log line and the window is not
    // asked.
    std::string log = DeliverLogged(rec::PartyInvite(404));
    EXPECT_NE(log.find("RecvPartyInvite - Failed to find leader instance [404]"), std::string::npos) << log;

    // Must be set before the unlink records: an unlink naming 900, the own character, unlinks the
    // whole party, while 700 unlinks just member 11.
    player.SetMainCharacterIndex(900);
    // Member 11 is added, linked to 700 and updated twice. The first update brings new state
    // values and refreshes the target board of 700; the second changes the percentage from 80 to
    // 70 and leaves the board alone.
    ASSERT_TRUE(Deliver(Join({
        rec::PartyAdd(11, "Friend"),
        rec::PartyUpdate(99, 1, 50, {}), // not a member: nothing
        rec::PartyLink(11, 700),
        rec::PartyUpdate(11, 3, 80, {1, 2, 3, 4, 5, 6, -7}),
        rec::PartyUpdate(11, 3, 70, {}), // the same state: no target board
        rec::PartyParameter(2),
        rec::PartyUnlink(11, 700),
        rec::PartyUnlink(11, 900),
        rec::PartyRemove(11),
    })));
    TPartyMemberInfo* member = nullptr;
    // The member can still be looked up after PartyRemove, holding the 70 of the last update and
    // the id 0 left by the unlink.
    ASSERT_TRUE(player.GetPartyMemberPtr(11, &member));
    EXPECT_EQ(member->strName, "Friend");
    EXPECT_EQ(member->byHPPercentage, 70);
    EXPECT_EQ(member->dwVID, 0u);
    EXPECT_EQ(GameCalls(), "[('AddPartyMember', 11, 'Friend'), ('LinkPartyMember', 11, 700), "
                           "('UpdatePartyMemberInfo', 11), ('RefreshTargetBoardByVID', 700), "
                           "('UpdatePartyMemberInfo', 11), ('ChangePartyParameter', 2), "
                           "('UnlinkPartyMember', 11), ('UnlinkAllPartyMember',), ('RemovePartyMember', 11)]");
}

TEST_P(SocialReceivers, GuildNameQuestionMarriageAndWarRanks)
{
    // The first argument of GuildWarRank picks the call: 0 gives the rank update, 1 the damage
    // update, and 2 gives none. The 64-bit amount moves to the end of the script arguments;
    // 5000000000 and -5 show that neither its upper half nor its sign is lost.
    ASSERT_TRUE(Deliver(Join({
        rec::RequestMakeGuild(),
        rec::LoverInfo("Beloved", 88),
        rec::LovePointUpdate(90),
        rec::GuildWarRank(0, "Knights", 5'000'000'000LL, 1, 300, 2, 3, 4),
        rec::GuildWarRank(1, "", -5, 0, 0, 6, 7, 8),
        rec::GuildWarRank(2, "ignored", 1, 1, 1, 1, 1, 1),
    })));
    EXPECT_EQ(GameCalls(), "[('AskGuildName',), ('BINARY_LoverInfo', 'Beloved', 88), ('BINARY_UpdateLovePoint', 90), "
                           "('GuildWarRankUpdate', 1, 'Knights', 300, 2, 3, 4, 5000000000), "
                           "('GuildWarDamageUpdate', 6, 7, 8, -5)]");
}

TEST_P(SocialReceivers, MessengerListsAndNames)
{
    // The two lists use different script groups: sub-header 0 reports under group 0, sub-header 4
    // under group 2. In the lists, state 1 or 3 becomes OnLogin and 0 becomes OnLogout. The name
    // records then log Ann out, log Bob in and remove him, and sub-header 3 causes no call.
    ASSERT_TRUE(Deliver(Join({
        rec::MessengerList(0, {{1, "Ann"}, {0, "Bob"}}),
        rec::MessengerList(4, {{3, "Troll"}}),
        rec::MessengerName(2, "Ann"),
        rec::MessengerName(1, "Bob"),
        rec::MessengerName(7, "Bob"),
        rec::Messenger(3, {9, 9}),
    })));
    EXPECT_TRUE(messenger.IsBlockByName("Troll"));
    EXPECT_FALSE(messenger.IsFriendByName("Bob"));
    EXPECT_EQ(messengerHandler.Calls(), "[('OnLogin', 0, 'Ann'), ('OnLogout', 0, 'Bob'), ('OnLogin', 2, 'Troll'), "
                                        "('OnLogout', 0, 'Ann'), ('OnLogin', 0, 'Bob'), ('OnRemoveList', 0, 'Bob')]");
    // Of all these records, just the removal of Bob touches the game window, because a target
    // board showing him has to change.
    EXPECT_EQ(GameCalls(), "[('RefreshTargetBoardByName', 'Bob')]");
}

TEST_P(SocialReceivers, MessengerNamesLongerThanACharacterNameOrBeyondTheRecordAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> record;
        const char* log;
    };
    // The first name is one byte over the limit of 24. The second entry announces 10 bytes and
    // brings 2, and the third record ends before its length byte.
    const Case cases[] = {
        {"25-byte name", rec::MessengerName(1, std::string(25, 'x')), "a name of 25 bytes is longer than 24"},
        {"list entry cut short", rec::Messenger(0, {1, 10, 'A', 'n'}), "a name runs past the record"},
        {"no length", rec::Messenger(5, {}), "a name runs past the record"},
    };
    for (const Case& c : cases)
    {
        bool reached = true;
        const std::string log = DeliverLogged(c.record, &reached);
        EXPECT_TRUE(Refused(log, 74)) << c.name;
        EXPECT_NE(log.find(c.log), std::string::npos) << c.name << log;
    }
    // Checked after the loop, so one stray call from any of the three records would show.
    EXPECT_EQ(messengerHandler.Calls(), "[]");
}

TEST_P(SocialReceivers, GuildMembersGradesInfoAndBoard)
{
    ASSERT_TRUE(Deliver(rec::GuildMemberList({Member(1, "Hero", 1), Member(2, "Ann", 2), Member(3, nullptr)})));
    EXPECT_EQ(MemberName(2), "Ann");
    EXPECT_EQ(MemberName(3), "") << "an unknown member without a name gets an empty one";
    // A known member sent without a name keeps the name the guild holds.
    ASSERT_TRUE(Deliver(rec::GuildMemberList({Member(2, nullptr, 3)})));
    EXPECT_EQ(MemberName(2), "Ann");
    // Being listed as a member does not make Ann online; the later record with sub-header 0 and
    // her pid does.
    EXPECT_FALSE(messenger.IsGuildMemberOnline("Ann"));

    ByteWriter grades;
    // A count of 2, then two grades of number, nine-byte name and authority.
    grades.U8(2).U8(1).Text("Leader", 9).U8(15).U8(2).Text("Member", 9).U8(1);
    ByteWriter comments;
    comments.U8(1).U32(77).Text("Ann", 25).Text("Hello guild", 51);
    rec::GuildInfo info;
    info.memberCount = 2;
    info.maxMemberCount = 20;
    info.guildId = 55;
    info.masterPid = 1;
    info.experience = 1234;
    info.level = 7;
    info.name = "Knights";
    info.value30 = 1;
    info.value34 = 2;
    info.value38 = 1;
    // The order matters. Sub-headers 6 and 7 rename and re-authorise grade 2, which 3 has just
    // created, so Member with 1 ends as Recruit with 3. Sub-header 10 comes after the guild info
    // and replaces level 7 and experience 1234 with 8 and 4321.
    ASSERT_TRUE(Deliver(Join({
        rec::Guild(3, grades.Bytes()),
        rec::Guild(6, ByteWriter().U8(2).Text("Recruit", 9).Bytes()),
        rec::Guild(7, ByteWriter().U8(2).U8(3).Bytes()),
        rec::GuildInfoRecord(info),
        rec::Guild(9, comments.Bytes()),
        rec::Guild(10, ByteWriter().U8(8).U32(4321).Bytes()),
        rec::Guild(11, ByteWriter().U32(2).U8(1).Bytes()),
        rec::Guild(13, ByteWriter().U32(2).U8(1).Bytes()),
        rec::Guild(12, ByteWriter().U8(4).Raw(std::vector<uint8_t>(12, 1)).U16(30).U16(90).Bytes()),
        rec::Guild(20, ByteWriter().I64(9'000'000'000LL).Bytes()),
        rec::Guild(0, ByteWriter().U32(2).Bytes()),
        rec::Guild(4, {1, 2, 3}),
    })));
    const CPythonGuild::SGuildGradeData* grade = nullptr;
    ASSERT_TRUE(guild.GetGradeDataPtr(2, &grade));
    EXPECT_EQ(grade->strName, "Recruit");
    EXPECT_EQ(grade->byAuthorityFlag, 3);
    EXPECT_EQ(guild.GetGuildID(), 55u);
    EXPECT_EQ(guild.GetGuildInfoName(), "Knights");
    EXPECT_EQ(guild.GetGuildInfoRef().dwGuildLevel, 8u);
    EXPECT_EQ(guild.GetGuildInfoRef().dwCurrentExperience, 4321u);
    EXPECT_EQ(guild.GetGuildInfoRef().llGuildMoney, 9'000'000'000LL);
    EXPECT_EQ(guild.HasGuildLand(), 1u);
    ASSERT_EQ(guild.GetGuildBoardCommentVector().size(), 1u);
    EXPECT_EQ(guild.GetGuildBoardCommentVector()[0].strComment, "Hello guild");
    EXPECT_EQ(guild.GetGuildSkillDataRef().wMaxGuildPoint, 90);
    const CPythonGuild::SGuildMemberData* ann = nullptr;
    ASSERT_TRUE(guild.GetMemberDataPtrByPID(2, &ann));
    // Sub-headers 11 and 13 have the same body, pid 2 and value 1. Between them they set the
    // grade, which was 3 before, and the general flag.
    EXPECT_EQ(ann->byGrade, 1);
    EXPECT_EQ(ann->byGeneralFlag, 1);
    EXPECT_TRUE(messenger.IsGuildMemberOnline("Ann"));
    EXPECT_TRUE(Refreshed(CPythonNetworkStream::REFRESH_GUILD_GRADE_PAGE, "RefreshGuildGradePage"));
    EXPECT_TRUE(Refreshed(CPythonNetworkStream::REFRESH_GUILD_SKILL_PAGE, "RefreshGuildSkillPage"));
    EXPECT_TRUE(Refreshed(CPythonNetworkStream::REFRESH_GUILD_BOARD_PAGE, "RefreshGuildBoardPage"));
    // The change of a single grade is looked for as a direct call, twice in a row, with no pending
    // flag accepted in its place.
    EXPECT_TRUE(Window(kGame).Received("('RefreshGuildGrade',), ('RefreshGuildGrade',)"));
}

TEST_P(SocialReceivers, RemovingTheOwnCharacterDeletesTheGuild)
{
    stream.SetGuildID(55);
    // Splits into the halves 1 and 2, both non-zero, so the reset has to clear both.
    stream.SetMarkUploadValues(0x100000002ULL);
    ASSERT_TRUE(Deliver(Join({rec::GuildMemberList({Member(1, "Hero"), Member(2, "Ann"), Member(3, "Bob")}),
                              rec::Guild(5, ByteWriter().U32(3).Bytes())})));
    EXPECT_EQ(MemberName(3), "<none>");
    EXPECT_TRUE(messengerHandler.Received("('OnRemoveList', 1, 'Bob')"));

    // SetUp named the player Hero, the name of pid 1. Removing Bob took out one member; removing
    // Hero drops the whole guild, its id and the mark values.
    ASSERT_TRUE(Deliver(rec::Guild(5, ByteWriter().U32(1).Bytes())));
    EXPECT_EQ(guild.GetMemberCount(), 0u);
    EXPECT_EQ(stream.GetGuildID(), 0u);
    // Both start at 1, so a zero sum can come only from values that were written.
    uint32_t low = 1;
    uint32_t high = 1;
    stream.GetMarkUploadValues(&low, &high);
    EXPECT_EQ(low + high, 0u);
    EXPECT_TRUE(messengerHandler.Received("('OnRemoveAllList', 1)"));
    EXPECT_TRUE(Window(kGame).Received("('DeleteGuild',), ('RefreshTargetBoard',)"));
}

TEST_P(SocialReceivers, GuildWarsInvitationsAndNames)
{
    // The fourth argument of GuildWar is the stage: 1 and 3 give the sent and the received
    // declaration, 6 the start, and 2 adds no call. The received flags 1, 0, 2, 0 reach the script
    // as 1, 0, 1, 0, so a non-zero flag is passed on as 1.
    ASSERT_TRUE(Deliver(Join({
        rec::GuildWar(55, 66, 1, 1, {}, {}),
        rec::GuildWar(55, 66, 2, 3, {10, 20, 30}, {1, 0, 2, 0}),
        rec::GuildWar(55, 66, 2, 2, {}, {}),
        rec::GuildWar(55, 66, 2, 6, {}, {}),
        rec::Guild(19, ByteWriter().U32(5).U32(6).U32(7).Bytes()),
        rec::Guild(14, ByteWriter().U32(77).Text("Inviters", 12).Bytes()),
        rec::Guild(16, ByteWriter().U32(66).Text("Rivals", 12).U32(67).Text("Others", 12).Bytes()),
        rec::Guild(17, ByteWriter().U32(55).U32(66).Bytes()),
    })));
    EXPECT_TRUE(guild.HasEnemyGuild());
    // The key is looked up through the class, not through an instance, so it outlives this test
    // unless it is removed again, as the second delivery does.
    EXPECT_TRUE(CInstanceBase::FindGVGKey(55, 66));
    std::string name;
    ASSERT_TRUE(guild.GetGuildName(67, &name));
    EXPECT_EQ(name, "Others");
    EXPECT_EQ(GameCalls(), "[('BINARY_GuildWar_OnSendDeclare', 66), "
                           "('BINARY_GuildWar_OnRecvDeclare', 66, 2, 10, 20, 30, 1, 0, 1, 0), "
                           "('BINARY_GuildWar_OnStart', 55, 66), ('BINARY_GuildWar_OnRecvPoint', 5, 6, 7), "
                           "('RecvGuildInviteQuestion', 77, 'Inviters')]");

    Window(kGame).Forget();
    // Stage 7 ends the war and sub-header 18 takes back the pair given by 17. The window hears of
    // the end alone.
    ASSERT_TRUE(
        Deliver(Join({rec::GuildWar(55, 66, 2, 7, {}, {}), rec::Guild(18, ByteWriter().U32(55).U32(66).Bytes())})));
    EXPECT_FALSE(guild.HasEnemyGuild());
    EXPECT_FALSE(CInstanceBase::FindGVGKey(55, 66));
    EXPECT_EQ(GameCalls(), "[('BINARY_GuildWar_OnEnd', 55, 66)]");
}

TEST_P(SocialReceivers, GuildBodiesBeyondTheRecordAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> record;
    };
    // In these cases the record's own length is consistent, but its body ends before what a count,
    // a flag or the fixed layout announces: three grades with one present, 200 comments with none,
    // one id of a pair.
    const Case cases[] = {
        {"grade count beyond the body", rec::Guild(3, ByteWriter().U8(3).U8(1).Text("Leader", 9).U8(1).Bytes())},
        {"member name cut short",
         rec::Guild(2, ByteWriter().U32(9).U8(1).U8(0).U8(0).U8(1).U32(0).U8(1).Text("x", 10).Bytes())},
        {"comment count beyond the body", rec::Guild(9, ByteWriter().U8(200).Bytes())},
        {"info cut short", rec::Guild(8, ByteWriter().U16(1).Bytes())},
        {"war pair cut short", rec::Guild(17, ByteWriter().U32(1).Bytes())},
        {"no sub-header", ByteWriter().U8(75).U16(3).Bytes()},
    };
    for (const Case& c : cases)
    {
        bool reached = true;
        const std::string log = DeliverLogged(c.record, &reached);
        EXPECT_TRUE(Refused(log, 75)) << c.name;
        EXPECT_NE(log.find("CPythonNetworkStream::RecvGuild"), std::string::npos) << c.name << log;
    }
    EXPECT_EQ(guild.GetMemberCount(), 0u);
    // Grade 1 was complete in the first case. Its absence shows that the body is measured before
    // anything is stored.
    EXPECT_FALSE(guild.HasGrade(1));
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(SocialReceivers, GuildLandIsListedOnTheMinimap)
{
    CPythonMiniMap minimap;
    ASSERT_TRUE(Deliver(rec::GuildAreaList({{1, 100, 200, 300, 400, 55}, {2, 0, 0, 10, 10, 0}})));
    ASSERT_EQ(minimap.GetGuildAreas().size(), 2u);
    EXPECT_EQ(minimap.GetGuildAreas()[0].dwGuildID, 55u);
    EXPECT_EQ(minimap.GetGuildAreas()[0].lwidth, 300u);
    // The first area starts at 100, 200 and is 300 by 400, so the point 150, 250 lies inside it
    // and yields its guild, 55.
    EXPECT_EQ(minimap.GetGuildAreaID(150, 250), 55);
    // A list replaces the previous one, so one without entries clears the map.
    ASSERT_TRUE(Deliver(rec::GuildAreaList({})));
    EXPECT_TRUE(minimap.GetGuildAreas().empty());
}
