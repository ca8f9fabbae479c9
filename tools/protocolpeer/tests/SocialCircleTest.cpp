// The party with the trading partner, the friend and block lists, the sample guild and the
// quest letter, through the session, byte for byte.
#include "PlayableSession.h"
#include "SessionRequests.h"

#include "GameRecordsQuest.h"
#include "GameRecordsSocial.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace protocolpeer;

namespace
{
using namespace protocolpeer::testing;

// The pid names a character in the party and guild records; the vid names it in the world. The
// tests need both, since an invitation carries a vid while a removal carries a pid.
constexpr uint32_t kHeroPid = 1; // the sample account's Hero
constexpr uint32_t kPartnerPid = SocialCircle::kPartnerPid;

// Builds a request that names a character by text. In the friend and block requests, sub-headers
// 1, 2, 4 and 5 take such a name, while 0 and 3 take a vid.
Record Named(uint8_t header, uint8_t subheader, const std::string& name, std::size_t size)
{
    return ByteWriter().U8(header).U8(subheader).Text(name, size).Bytes();
}

// Each test gets its own fixture object, so a party, friend or guild comment made in one test does
// not reach the next. SetUp has already entered the world; its records stay in world for tests
// that look at what the entry brings.
class SocialCircleTest : public ::testing::Test
{
protected:
    void SetUp() override { world = EnterAsHero(session); }

    PlayableSession session{0, 0, 13000};
    std::vector<Record> world;
};
} // namespace

// The requests form one story and their order matters: each expected answer depends on the party
// state the request before it left behind.
TEST_F(SocialCircleTest, APartyWithThePartnerIsMadeLedAndLeft)
{
    // The shopkeeper cannot be invited. The request must also leave no party behind, which the
    // next line checks by sending a setting that only an existing party answers.
    EXPECT_TRUE(Answer(session, ByteWriter().U8(72).U32(PlayableSession::kShopkeeperVid).Bytes()).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(78).U8(1).Bytes()).empty()); // no party yet
    // The partner joins at once, with no separate acceptance. Whole vectors are compared, so the
    // order counts too: both members are added, then both linked to their vids, then both updated,
    // with 1 for the hero and 0 for the partner.
    EXPECT_EQ(Answer(session, ByteWriter().U8(72).U32(TradePartner::kVid).Bytes()),
              (std::vector<Record>{records::PartyAdd(kHeroPid, "Hero"), records::PartyAdd(kPartnerPid, "Trader"),
                                   records::PartyLink(kHeroPid, PlayableSession::kHeroVid),
                                   records::PartyLink(kPartnerPid, TradePartner::kVid),
                                   records::PartyUpdate(kHeroPid, 1, 100, {}),
                                   records::PartyUpdate(kPartnerPid, 0, 100, {})}));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(72).U32(TradePartner::kVid).Bytes()).empty()); // already
    EXPECT_EQ(Answer(session, ByteWriter().U8(78).U8(2).Bytes()), std::vector<Record>{records::PartyParameter(2)});
    // The 3 from the request comes back in the place where the partner's first update held 0.
    EXPECT_EQ(Answer(session, ByteWriter().U8(75).U32(kPartnerPid).U8(3).U8(1).Bytes()),
              std::vector<Record>{records::PartyUpdate(kPartnerPid, 3, 100, {})});
    // Pid 77 belongs to no member. The party must survive this request, or the removal below would
    // have nothing to answer.
    EXPECT_TRUE(Answer(session, ByteWriter().U8(74).U32(77).Bytes()).empty());
    // When the hero leaves, the party of two ends altogether: the partner is unlinked and removed,
    // then the hero is removed without an unlink record of its own.
    const std::vector<Record> left{records::PartyUnlink(kPartnerPid, TradePartner::kVid),
                                   records::PartyRemove(kPartnerPid), records::PartyRemove(kHeroPid)};
    EXPECT_EQ(Answer(session, ByteWriter().U8(74).U32(kHeroPid).Bytes()), left);
    EXPECT_TRUE(Answer(session, ByteWriter().U8(74).U32(kHeroPid).Bytes()).empty());
    // An invitation answer without an invitation and short records are ignored.
    EXPECT_TRUE(Answer(session, ByteWriter().U8(73).U32(TradePartner::kVid).U8(1).Bytes()).empty());
    // One byte follows the header where the vid needs four.
    EXPECT_TRUE(Answer(session, ByteWriter().U8(72).U8(1).Bytes()).empty());
}

// Walks the partner through both lists, by vid and by name in turn, so the two ways of naming must
// lead to the same entry.
TEST_F(SocialCircleTest, ThePartnerBecomesAFriendOnlineIsRemovedAndBlocked)
{
    // Expected three times below: after adding by vid, on entering the world again, and after
    // adding by name.
    const Record online = records::MessengerList(0, {{1, "Trader"}});
    EXPECT_EQ(Answer(session, ByteWriter().U8(67).U8(0).U32(TradePartner::kVid).Bytes()), std::vector<Record>{online});
    EXPECT_TRUE(Answer(session, Named(67, 1, "Trader", 24)).empty()); // already a friend
    EXPECT_TRUE(Answer(session, Named(67, 1, "Nobody", 24)).empty());
    // The friend list comes with the world again.
    const std::vector<Record> again = Answer(session, ByteWriter().U8(10).Bytes());
    // Searched for rather than compared with the whole answer, because the entry brings other
    // records as well.
    EXPECT_NE(std::find(again.begin(), again.end(), online), again.end());
    EXPECT_EQ(Answer(session, Named(67, 2, "Trader", 24)), std::vector<Record>{records::MessengerName(7, "Trader")});
    EXPECT_TRUE(Answer(session, Named(67, 2, "Trader", 24)).empty());
    // Gets the full answer again, which shows that the removal really cleared the entry; a friend
    // still listed would give no record, as above.
    EXPECT_EQ(Answer(session, Named(67, 1, "Trader", 24)), std::vector<Record>{online});
    // The block list uses the same entry form under 4 instead of 0.
    EXPECT_EQ(Answer(session, Named(67, 4, "Trader", 24)),
              std::vector<Record>{records::MessengerList(4, {{1, "Trader"}})});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(67).U8(3).U32(TradePartner::kVid).Bytes()).empty()); // already
    // Unblocking is silent, unlike removing a friend, which is answered with a 7 record. The block
    // on the next line proves that it worked, since a partner still blocked would give an empty
    // answer.
    EXPECT_TRUE(Answer(session, Named(67, 5, "Trader", 24)).empty());
    EXPECT_EQ(Answer(session, ByteWriter().U8(67).U8(3).U32(TradePartner::kVid).Bytes()).size(), 1u);
    EXPECT_TRUE(Answer(session, ByteWriter().U8(67).U8(1).Bytes()).empty()); // cut short
}

TEST_F(SocialCircleTest, TheWorldBringsTheSampleGuildAndItsBoardTakesComments)
{
    // The record is compared as a whole, so the fields left at their defaults are part of the
    // expectation too.
    records::GuildInfo info;
    info.memberCount = 2;
    info.maxMemberCount = 32;
    info.guildId = 10;
    info.masterPid = kHeroPid;
    info.level = 3;
    info.name = "Heroes";
    EXPECT_NE(std::find(world.begin(), world.end(), records::GuildInfoRecord(info)), world.end());
    const Record members = records::GuildMemberList(
        {{kHeroPid, 1, 1, 0, 1, 0, true, "Hero"}, {kPartnerPid, 2, 0, 0, 1, 0, true, "Trader"}});
    EXPECT_NE(std::find(world.begin(), world.end(), members), world.end());
    // The hero's additional record names the guild.
    const Record hero = HeroInfo(world);
    // Stops the test before the slice below if the record is missing, as HeroInfo then returns an
    // empty one.
    ASSERT_EQ(hero.size(), 118u);
    // Bytes 79 to 82 hold the guild id, the same 10 as in info.
    EXPECT_EQ(Record(hero.begin() + 79, hero.begin() + 83), ByteWriter().U32(10).Bytes());

    // An empty board is answered with a single count byte of 0.
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(7).Bytes()), std::vector<Record>{records::Guild(9, {0})});
    // The 6 is the text length with its zero byte: five letters of hello and one more.
    const Record post = ByteWriter().U8(80).U8(5).U8(6).Raw("hello").U8(0).Bytes();
    // Posting returns the whole board: one comment with id 1, its writer and its text. The
    // deletion below uses that id and brings the count back to 0.
    EXPECT_EQ(Answer(session, post), std::vector<Record>{records::Guild(
                                         9, ByteWriter().U8(1).U32(1).Text("Hero", 25).Text("hello", 51).Bytes())});
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(6).U32(1).Bytes()), std::vector<Record>{records::Guild(9, {0})});
    // Accepted changes come back with the request's own fields under another sub-header: 2 returns
    // as 6, 3 as 7, 8 as 11 and 10 as 13.
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(2).U8(2).Text("Friends", 9).Bytes()),
              std::vector<Record>{records::Guild(6, ByteWriter().U8(2).Text("Friends", 9).Bytes())});
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(3).U8(2).U8(5).Bytes()),
              std::vector<Record>{records::Guild(7, ByteWriter().U8(2).U8(5).Bytes())});
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(4).U32(300).Bytes()),
              std::vector<Record>{records::Guild(10, ByteWriter().U8(3).U32(300).Bytes())});
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(8).U32(kPartnerPid).U8(1).Bytes()),
              std::vector<Record>{records::Guild(11, ByteWriter().U32(kPartnerPid).U8(1).Bytes())});
    EXPECT_EQ(Answer(session, ByteWriter().U8(80).U8(10).U32(kPartnerPid).U8(1).Bytes()),
              std::vector<Record>{records::Guild(13, ByteWriter().U32(kPartnerPid).U8(1).Bytes())});
    // None of these may change or answer anything: a name for entry 9, a pid that is no member, a
    // comment that claims 40 bytes but carries none, and sub-header 14.
    for (const Record& ignored :
         {ByteWriter().U8(80).U8(2).U8(9).Text("X", 9).Bytes(), ByteWriter().U8(80).U8(8).U32(77).U8(1).Bytes(),
          ByteWriter().U8(80).U8(5).U8(40).Bytes(), ByteWriter().U8(80).U8(14).Bytes()})
        EXPECT_TRUE(Answer(session, ignored).empty());
}

// An answer counts only while a question is open, so the test sends one before the letter is
// opened and another after its closing text.
TEST_F(SocialCircleTest, TheQuestLetterAsksAndTakesTheAnswer)
{
    const std::string question = "A letter for Hero[ENTER][ENTER]The village elder asks for you.[ENTER]Will you go and "
                                 "see him?[ENTER][QUESTION 1;Yes|2;No]";
    EXPECT_TRUE(Answer(session, ByteWriter().U8(29).U8(0).Bytes()).empty()); // nothing asked yet
    EXPECT_EQ(Answer(session, ByteWriter().U8(66).U32(1).Bytes()), std::vector<Record>{records::Script(1, question)});
    // The answer byte counts from 0 while the labels in the question count from 1: 0 picks
    // "1;Yes", and the 1 sent further down picks "2;No".
    EXPECT_EQ(Answer(session, ByteWriter().U8(29).U8(0).Bytes()),
              std::vector<Record>{records::Script(1, "The elder will be glad to see you.[ENTER][DONE]")});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(29).U8(254).Bytes()).empty()); // the dialog's end
    // From the character window's quest list (its flag bit set), and the other answer.
    EXPECT_EQ(Answer(session, ByteWriter().U8(66).U32(0x80000001u).Bytes()).size(), 1u);
    EXPECT_EQ(Answer(session, ByteWriter().U8(29).U8(1).Bytes()),
              std::vector<Record>{records::Script(1, "Come back when you are ready.[ENTER][DONE]")});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(66).U32(2).Bytes()).empty());
}
