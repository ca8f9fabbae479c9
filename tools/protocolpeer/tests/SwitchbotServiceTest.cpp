// The game server's switchbot: a start or stop request comes back as the whole switchbot state
// (163/0), with the slot's active flag and wanted bonuses, and a chat line; requests of another
// form are refused, and a new entry into the world ends every slot.
#include "GameRecordsChat.h"
#include "GameRecordsTrade.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
// A start request: length 37, sub-header 0 (2 forced), the slot and its two alternatives.
Record Start(uint8_t slot, uint8_t subheader = 0)
{
    ByteWriter request;
    request.U8(120).U32(37).U8(subheader).U8(slot);
    for (uint8_t i = 0; i < 30; ++i)
        request.U8(uint8_t(i + 1));
    return request.Bytes();
}

Record Stop(uint8_t slot)
{
    return ByteWriter().U8(120).U32(7).U8(1).U8(slot).Bytes();
}

Record Info(const std::string& text)
{
    return records::Chat(1, 0, text);
}

// The state record's body: after the 7-byte head.
std::vector<uint8_t> Table(const Record& state)
{
    return std::vector<uint8_t>(state.begin() + 7, state.end());
}
} // namespace

TEST(SwitchbotServiceTest, StartAndStopComeBackAsTheSlotsStateAndAChatLine)
{
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    const std::vector<Record> started = Answer(session, Start(2));
    ASSERT_EQ(started.size(), 2u);
    ASSERT_EQ(started[0].size(), 227u);
    EXPECT_EQ(started[0][0], 163);
    EXPECT_EQ(started[0][5], 0); // the state
    const std::vector<uint8_t> table = Table(started[0]);
    EXPECT_EQ(table[4 + 2], 1) << "slot 2 is active";
    EXPECT_EQ(table[4 + 1], 0);
    EXPECT_EQ(table[10 + 2], 0) << "and not finished";
    for (uint8_t i = 0; i < 30; ++i)
        EXPECT_EQ(table[40 + 30 * 2 + i], i + 1) << "wanted byte " << int(i);
    EXPECT_EQ(started[1], Info("Switchbot slot 3 started."));

    const std::vector<Record> forced = Answer(session, Start(0, 2));
    ASSERT_EQ(forced.size(), 2u);
    EXPECT_EQ(Table(forced[0])[4], 1);
    EXPECT_EQ(Table(forced[0])[4 + 2], 1) << "the other slot runs on";

    const std::vector<Record> stopped = Answer(session, Stop(2));
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(Table(stopped[0])[4 + 2], 0);
    EXPECT_EQ(stopped[1], Info("Switchbot slot 3 stopped."));
}

TEST(SwitchbotServiceTest, RequestsOfAnotherFormOrSlotAreRefusedAndAnEntryEndsEverySlot)
{
    PlayableSession session(0, 0, 13000);
    Record shortStart = Start(1);
    shortStart.resize(20);
    shortStart[1] = 20;
    Record wrongLength = Stop(1);
    wrongLength[1] = 8;
    EXPECT_TRUE(Answer(session, Start(1)).empty()) << "outside the world";
    EnterAsHero(session);
    for (const Record& request :
         {Start(6), Stop(6), shortStart, wrongLength, ByteWriter().U8(120).U32(7).U8(3).U8(0).Bytes()})
        EXPECT_TRUE(Answer(session, request).empty());
    ASSERT_EQ(Answer(session, Start(4)).size(), 2u);
    EXPECT_TRUE(session.Switchbot().Active(4));
    Answer(session, ByteWriter().U8(3).U16(18).U8(0).Raw("/phase_select").U8(0).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    Answer(session, ByteWriter().U8(10).Bytes());
    EXPECT_FALSE(session.Switchbot().Active(4));
}
