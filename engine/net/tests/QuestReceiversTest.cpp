// The quest receivers: dialog scripts, questions, the quest list, the event calendar and the
// reward table, against the protocol peer's records.
#include "GameReceiverFixture.h"

#include "GameRecordsQuest.h"
#include "gamedata/PythonEventManager.h"
#include "gamedata/PythonQuest.h"

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Delivers encoded script, quest, calendar and reward records to the receivers, then checks three
// outcomes: the text of the game-window calls, the captured log, and the quest store. As a
// parameterised suite, it runs each test once for every delivery that the macro below the class
// instantiates, and the expected results are the same for all of them. Calls and quests add up
// within a test, so a later record acts on what the earlier ones left behind.
class QuestReceivers : public GameReceiverFixture
{
protected:
    // The store hands out quests by position while the records name them by index, so this walks
    // the positions and compares dwIndex. It gives null when no quest has the index, which the
    // tests use as proof that a quest was ended or never made.
    const CPythonQuest::SQuestInstance* Quest(uint32_t index)
    {
        for (int position = 0; position < quests.GetQuestCount(); ++position)
        {
            CPythonQuest::SQuestInstance* instance = nullptr;
            if (quests.GetQuestInstancePtr(position, &instance) && instance->dwIndex == index)
                return instance;
        }
        return nullptr;
    }

    CPythonQuest quests;
    CPythonEventManager events;
};
INSTANTIATE_RECORD_DELIVERIES(QuestReceivers);
} // namespace

TEST_P(QuestReceivers, ScriptsOpenTheQuestWindow)
{
    ASSERT_TRUE(Deliver(Join({rec::Script(2, "Hello[ENTER]there[DONE]"), rec::Script(0, "")})));
    const std::string calls = GameCalls();
    // Position 0 means the window opening with 2 is the very first call. The argument after it and
    // the calls for the second, empty script are left open.
    EXPECT_EQ(calls.find("[('OpenQuestWindow', 2, "), 0u) << calls;
}

TEST_P(QuestReceivers, AScriptRecordShorterThanItsHeadIsRefused)
{
    bool reached = true;
    // The announced length 5 equals the bytes written, 1 + 2 + 1 + 1, so the receiver is not
    // waiting for more: the record is whole and still too short for its head.
    const std::string log = DeliverLogged(ByteWriter().U8(45).U16(5).U8(1).U8(0).Bytes(), &reached);
    EXPECT_TRUE(Refused(log, 45));
    EXPECT_NE(log.find("RecvScriptPacket_SizeError"), std::string::npos) << log;
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(QuestReceivers, QuestionsPassMessageTimeoutAndAsker)
{
    // Eighty letters go in and 64 come out, so the text is cut on the way, while the two numbers
    // after it arrive unchanged.
    ASSERT_TRUE(Deliver(rec::QuestConfirm(std::string(80, 'q'), 30, 7001)));
    EXPECT_EQ(GameCalls(), "[('BINARY_OnQuestConfirm', '" + std::string(64, 'q') + "', 30, 7001)]");
}

TEST_P(QuestReceivers, TheQuestListIsMadeUpdatedAndEnded)
{
    rec::QuestInfoFields begin;
    begin.begin = 1;
    begin.title = "Wolves";
    begin.counterName = "left";
    begin.counterValue = 10;
    begin.iconFileName = "wolf.tga";
    // Five flag bits announce the five fields set above. 0x02 stands for the title and 0x20 for
    // the counter value, as the update further down shows.
    ASSERT_TRUE(Deliver(rec::QuestInfo(7, 0x01 | 0x02 | 0x10 | 0x20 | 0x40, begin)));
    const CPythonQuest::SQuestInstance* quest = Quest(7);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->strTitle, "Wolves");
    EXPECT_EQ(quest->strCounterName, "left");
    EXPECT_EQ(quest->iCounterValue, 10);
    EXPECT_EQ(quest->strIconFileName, "wolf.tga");

    // An update keeps what it does not carry; an empty text is not set.
    rec::QuestInfoFields update;
    update.counterValue = 3;
    update.title = "";
    ASSERT_TRUE(Deliver(rec::QuestInfo(7, 0x02 | 0x20, update)));
    // Looked up again, so the test does not rely on the earlier pointer surviving the update.
    quest = Quest(7);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->strTitle, "Wolves");
    EXPECT_EQ(quest->iCounterValue, 3);

    // Flags 0 make an unknown quest; a begin flag of 0 ends one.
    ASSERT_TRUE(Deliver(rec::QuestInfo(9, 0)));
    EXPECT_NE(Quest(9), nullptr);
    ASSERT_TRUE(Deliver(rec::QuestInfo(7, 0x01)));
    EXPECT_EQ(Quest(7), nullptr);
    // Making, updating, adding and ending a quest ask for one refresh each.
    EXPECT_EQ(GameCalls(), "[('RefreshQuest',), ('RefreshQuest',), ('RefreshQuest',), ('RefreshQuest',)]");
}

TEST_P(QuestReceivers, QuestFieldsBeyondTheRecordAreRefused)
{
    // The flags announce a title the record does not hold.
    bool reached = true;
    // The length 8 is honest (1 + 2 + 2 + 1 + 2), so the missing title is found while reading the
    // fields, not from the record's size. Quest 4 must not be left half made.
    const std::string log = DeliverLogged(ByteWriter().U8(81).U16(8).U16(4).U8(0x02).U16(0).Bytes(), &reached);
    EXPECT_TRUE(Refused(log, 81));
    EXPECT_NE(log.find("Recv Quest Info Packet Error #2"), std::string::npos) << log;
    EXPECT_EQ(Quest(4), nullptr);
    EXPECT_EQ(GameCalls(), "[]");
}

TEST_P(QuestReceivers, TheEventCalendarCountsFromTheServerTime)
{
    rec::CalendarEvent open;
    open.id = 3;
    open.type = 2;
    open.startTime = 900;
    open.endTime = 0;
    open.values[0] = 11;
    open.values[3] = 44;
    open.value4 = 5;
    open.name = "Fishing";
    open.description = "Catch";
    // Only the id and the times differ from the first event, so the other arguments of both
    // AppendEvent calls must agree.
    rec::CalendarEvent timed = open;
    timed.id = 4;
    timed.startTime = 1100;
    timed.endTime = 2000;
    ASSERT_TRUE(Deliver(Join({
        rec::EventCalendar(1000, {{1, {open}}, {6, {timed}}}),
        rec::EventStatus(4, 1, 1500, "Fishing", 1000),
        rec::EventStatus(5, 0, 0, "Open", 1000),
        rec::EventManager(9, {1, 2, 3}),
    })));
    // Times are passed relative to the server time 1000: 900 becomes -100, 1100 becomes 100, 2000
    // becomes 1000 and 1500 becomes 500. An end time of 0 stays 0 instead of turning into -1000.
    // The last record delivered adds no call.
    EXPECT_EQ(GameCalls(), "[('ClearEventManager',), "
                           "('AppendEvent', 1, 3, 2, 'Fishing', 'Catch', 11, 0, 0, 44, -100, 0, 5), "
                           "('AppendEvent', 6, 4, 2, 'Fishing', 'Catch', 11, 0, 0, 44, 100, 1000, 5), "
                           "('RefreshEventManager',), ('RefreshEventStatus', 4, 1, 500, 'Fishing'), "
                           "('RefreshEventStatus', 5, 0, 0, 'Open')]");
}

TEST_P(QuestReceivers, CalendarDaysBeyondTheRecordAreRefused)
{
    bool reached = true;
    const std::string log = DeliverLogged(rec::EventCalendar(1000, {{1, {}}}, 3), &reached);
    EXPECT_TRUE(Refused(log, 221));
    EXPECT_NE(log.find("day 1 of 3 runs past the record"), std::string::npos) << log;
    // The old calendar is cleared before the days are read, so a refusal leaves it cleared and
    // without the closing refresh.
    EXPECT_EQ(GameCalls(), "[('ClearEventManager',)]");
}

TEST_P(QuestReceivers, RewardsAreListedInTheScriptsOrder)
{
    rec::RewardEntry entry;
    entry.value0 = 1;
    entry.value1 = 2;
    entry.text0 = "Boss";
    entry.text1 = "First kill";
    for (int i = 0; i < 8; ++i)
        entry.numbers[i] = 100 + i;
    ASSERT_TRUE(Deliver(Join({rec::Reward({}), rec::Reward({entry})})));
    // The numbers 100 to 107 show the order of the arguments: entries 0, 1, 2, 5, 3, 6, 4, 7. An
    // empty table still clears and updates.
    EXPECT_EQ(GameCalls(), "[('reward_clear',), ('reward_update',), ('reward_clear',), "
                           "('reward_insert', 1, 2, 'Boss', 'First kill', 100, 101, 102, 105, 103, 106, 104, 107), "
                           "('reward_update',)]");

    // Drops the calls from above, or the search for reward_insert below would find the earlier
    // one.
    Window(kGame).Forget();
    bool reached = false;
    const std::string log = DeliverLogged(rec::Reward({entry}, {9, 9, 9}), &reached);
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("3 bytes after the last whole entry are ignored"), std::string::npos) << log;
    EXPECT_NE(GameCalls().find("('reward_insert', 1, 2,"), std::string::npos);
}
