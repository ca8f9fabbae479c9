// The status-point, skill, affect and collection-quest records of the game phase reach the
// player state and the game window.
#include "RecordFeedFixture.h"

#include "GameRecordsPoints.h"

namespace rec = protocolpeer::records;

namespace
{
using Flag = CPythonNetworkStream::ERefreshFlag;

// The fixture makes character 7 the main one and gives the player object the same index, so
// records for 7 change the player's own state while others go to their character. Tests feed raw
// records through the stream, then read the player state, the refresh flags and the script calls,
// which Calls() returns as one text in the order they were made.
class PointsReceivers : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_own = MakePlayer(7);
        SetMain(m_own);
        m_pythonPlayer.SetMainCharacterIndex(7);
    }

    CInstanceBase* m_own = nullptr;
};
} // namespace

TEST_F(PointsReceivers, OwnPointChangesSetTheStatusAndCallThePickMethods)
{
    // The last number of each record is the new total and is stored as it stands: 10500, then
    // 10000. The number before it is the change, and only a gain is announced, so the -500 makes
    // no OnPickMoney call.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::PointChange(7, 11, 500, 10500),
        rec::PointChange(7, 11, -500, 10000),
        rec::PointChange(7, 3, 25, 1025),
    })));
    EXPECT_EQ(m_pythonPlayer.GetStatus(11), 10000);
    EXPECT_EQ(m_pythonPlayer.GetStatus(3), 1025);
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_STATUS, "RefreshStatus"));
    EXPECT_EQ(Calls(), "[('OnPickMoney', 500), ('OnPickExp', 25)]");
}

TEST_F(PointsReceivers, PointTypesMarkTheirWindows)
{
    struct Case
    {
        uint8_t type;
        bool status;
        bool skill;
    };
    // Types 1 and 13 mark both windows, 27 and 113 only the skill window, and 5 only the status
    // window.
    for (const Case& c : {Case{1, true, true}, Case{13, true, true}, Case{27, false, true}, Case{113, false, true},
                          Case{5, true, false}})
    {
        SCOPED_TRACE(int(c.type));
        // A new stream for each case keeps one type's flags from showing up in the next.
        CPythonNetworkStream fresh;
        fresh.SetRecvBufferSize(4096);
        fresh.SetSendBufferSize(4096);
        // The flags of a new stream start clear; the record sets exactly those of its type. The
        // receiver is reached through the loading phase, which runs no refresh step first.
        const std::vector<uint8_t> record = rec::PointChange(7, c.type, 1, 2);
        ASSERT_TRUE(fresh.PushRecvBytes(record.data(), int(record.size())));
        fresh.SetLoadingPhase();
        fresh.RunPhaseProcess();
        // An empty buffer shows that the record was consumed whole.
        EXPECT_EQ(fresh.GetRecvBufferSize(), 0);
        EXPECT_EQ(fresh.IsRefreshRequested(Flag::REFRESH_STATUS), c.status);
        EXPECT_EQ(fresh.IsRefreshRequested(Flag::REFRESH_SKILL), c.skill);
    }
}

TEST_F(PointsReceivers, TimedPointZeroClearsItsEndTimeAndOtherLevelsGoToTheirCharacter)
{
    // Starts from a nonzero end time, so the 0 read later must come from the record for point 128,
    // whose end time is kept in status 129.
    m_pythonPlayer.SetStatus(129, 99999);
    CInstanceBase* other = MakePlayer(8);
    ASSERT_TRUE(Feed(JoinRecords({rec::PointChange(7, 128, 0, 0), rec::PointChange(8, 1, 1, 42)})));
    EXPECT_EQ(m_pythonPlayer.GetStatus(129), 0);
    EXPECT_EQ(other->GetLevel(), 42u);
    EXPECT_EQ(m_pythonPlayer.GetStatus(1), 0) << "another character's level is not the player's";
}

TEST_F(PointsReceivers, SkillLevelsReachTheSlotsAndTheSupportSkillsTakeTheirSlots)
{
    // The record names skills, not slots: level 17 for skill 3 lands in slot 1 because that slot
    // holds skill 3.
    m_pythonPlayer.SetSkill(1, 3);
    ASSERT_TRUE(Feed(rec::SkillLevel({{3, 17}})));
    EXPECT_EQ(m_pythonPlayer.GetSkillLevel(1), 17);
    EXPECT_EQ(m_pythonPlayer.GetSkillGrade(1), -1);

    // 113 and 115 share slot 7, so the later 115 replaces 113, while 118 has slot 8 to itself.
    ASSERT_TRUE(Feed(rec::SkillLevelNew({{113, 1, 5}, {115, 2, 31}, {118, 0, 3}})));
    EXPECT_EQ(m_pythonPlayer.GetSkillIndex(7), 115u) << "a later support skill of the range wins";
    EXPECT_EQ(m_pythonPlayer.GetSkillIndex(8), 118u);
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_SKILL, "RefreshSkill"));
}

TEST_F(PointsReceivers, SkillGroupIsKeptAndMarksTheCharacterWindow)
{
    ASSERT_TRUE(Feed(rec::ChangeSkillGroup(2)));
    EXPECT_EQ(m_stream.GetMainActorSkillGroup(), 2u);
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_CHARACTER, "RefreshCharacter"));
}

TEST_F(PointsReceivers, AffectsAreKeptReplacedAndRemoved)
{
    // The leading numbers are the affect type, the point it applies to and the value; 60 is the
    // duration. The first two entries share type 5 and differ only in their point, so both are
    // kept.
    rec::Affect speed{5, 19, 30, 0, 60, 0};
    rec::Affect other{5, 20, 10, 0, 60, 0};
    rec::Affect mode{706, 0, 0, 0, 10, 0};
    ASSERT_TRUE(Feed(JoinRecords({rec::AffectAdd(speed), rec::AffectAdd(other), rec::AffectAdd(mode)})));
    EXPECT_EQ(m_pythonPlayer.GetModeByte(), 8);
    // The unary plus hands the check a plain value instead of a reference to the field.
    EXPECT_EQ(+m_pythonPlayer.GetAffectData(5, 19).lApplyValue, 30);
    speed.applyValue = 35;
    // Same type and point as an entry already held, so its value goes from 30 to 35 in place, yet
    // the script still gets another add call.
    ASSERT_TRUE(Feed(rec::AffectAdd(speed)));
    EXPECT_EQ(+m_pythonPlayer.GetAffectData(5, 19).lApplyValue, 35);

    // The point 0 in the second removal does not have to equal the entry's point: it takes the
    // type 5 entry for point 19 and leaves the one for point 20. Removing 706 also moves the mode
    // byte from 8 to 3.
    ASSERT_TRUE(Feed(JoinRecords({rec::AffectRemove(706, 0), rec::AffectRemove(5, 0)})));
    EXPECT_EQ(m_pythonPlayer.GetModeByte(), 3);
    // A removal takes the first entry that matches, not every one.
    EXPECT_LT(m_pythonPlayer.GetAffectDataIndex(5, 19), 0);
    EXPECT_EQ(+m_pythonPlayer.GetAffectData(5, 20).lApplyValue, 10);
    EXPECT_EQ(Calls(), "[('BINARY_NEW_AddAffect', 5, 19, 30, 60), ('BINARY_NEW_AddAffect', 5, 20, 10, 60), "
                       "('BINARY_NEW_AddAffect', 706, 0, 0, 10), ('BINARY_NEW_AddAffect', 5, 19, 35, 60), "
                       "('BINARY_NEW_RemoveAffect', 706, 0), ('BINARY_NEW_RemoveAffect', 5, 0)]");
}

TEST_F(PointsReceivers, ATimedAffectSetsItsEndTime)
{
    // The end time is the clock plus the duration, here 0 + 3600, stored in status 129 for point
    // 128.
    ASSERT_TRUE(Feed(rec::AffectAdd({900, 128, 1, 0, 3600, 0})));
    // Without an application the server clock reads 0.
    EXPECT_EQ(m_pythonPlayer.GetStatus(129), 3600);
}

TEST_F(PointsReceivers, SkillChoiceAndCollectionQuestReachTheScript)
{
    // Distinct values make a swapped argument visible. The script gets a reset, then one update
    // for each of the four point and value pairs, then the summary call, where b10 comes last,
    // after v25.
    rec::BiologAction action;
    action.first = 11;
    action.second = 22;
    action.b9 = 1;
    action.b10 = 2;
    action.b11 = 3;
    action.applyOn = {4, 5, 6, 7};
    action.applyValue = {100, 200, 300, 400};
    action.b24 = 9;
    action.v25 = 77;
    ASSERT_TRUE(Feed(JoinRecords({rec::SkillChoose(3), rec::Biolog(action)})));
    EXPECT_EQ(Calls(), "[('BINARY_SkillChoose', 3), ('Binary_BioAffReset',), ('Binary_BioAffUpdate', 4, 100), "
                       "('Binary_BioAffUpdate', 5, 200), ('Binary_BioAffUpdate', 6, 300), "
                       "('Binary_BioAffUpdate', 7, 400), ('Binary_BioUpdate', 11, 22, 1, 3, 9, 77, 2)]");
}

TEST_F(PointsReceivers, EveryRecordActsTheSameOneByteAtATime)
{
    // Feeds the same records whole and then in single bytes, so a receiver that acts before its
    // record is complete would change the calls. The two empty skill lists cover records without
    // entries.
    rec::BiologAction action;
    action.first = 1;
    const std::vector<uint8_t> records = JoinRecords({
        rec::PointChange(7, 11, 5, 5),
        rec::SkillLevel({}),
        rec::SkillLevelNew({}),
        rec::ChangeSkillGroup(1),
        rec::AffectAdd({1, 2, 3, 4, 5, 6}),
        rec::AffectRemove(1, 2),
        rec::SkillChoose(1),
        rec::Biolog(action),
    });
    ASSERT_TRUE(Feed(records));
    const std::string whole = Calls();
    // Drops the calls of the first pass, so the second text holds only those of the byte-by-byte
    // pass.
    m_game.Forget();
    ASSERT_TRUE(FeedByteByByte(records));
    EXPECT_EQ(Calls(), whole);
    // Without this check, two passes that called nothing would also compare equal.
    EXPECT_NE(whole, "[]");
}
