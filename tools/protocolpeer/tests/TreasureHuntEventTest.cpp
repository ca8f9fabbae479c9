/*
 * Drives the treasure-hunt event directly, without a session, by two-byte requests whose second
 * byte is the action. The first test checks the sizes and sub-headers of the answers, the second
 * plays a round: reveal the board, claim until the round is full, take the reward, then reveal and
 * reset. Requests that do not fit the current state return no record, so the order of calls is
 * itself under test.
 */
#include "TreasureHuntEvent.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

namespace
{
TreasureHuntEvent::Record Request(uint8_t code)
{
    return {233, code};
}

// Header, the whole record's size and the sub-header of a treasure-hunt record.
void ExpectRecord(const TreasureHuntEvent::Record& record, uint8_t subheader, std::size_t size)
{
    // A wrong size ends only this helper, which keeps the reads below within the record.
    ASSERT_EQ(record.size(), size);
    EXPECT_EQ(record[0], 247);
    // The size is stored low byte first: 1826 arrives as 34 and 7, and 34 + 7 * 256 gives 1826
    // again.
    EXPECT_EQ(record[1] | record[2] << 8, static_cast<int>(size));
    EXPECT_EQ(record[3], subheader);
}

int32_t I32At(const TreasureHuntEvent::Record& record, std::size_t offset)
{
    // The top byte is widened to unsigned before the shift, so a set high bit does not overflow an
    // int.
    return static_cast<int32_t>(record[offset] | record[offset + 1] << 8 | record[offset + 2] << 16 |
                                static_cast<uint32_t>(record[offset + 3]) << 24);
}
} // namespace

TEST(TreasureHuntEvent, TheRecordsHaveTheSizesTheClientChecks)
{
    TreasureHuntEvent event;
    const auto info = event.Answer(Request(0));
    ASSERT_EQ(info.size(), 1u);
    ExpectRecord(info[0], 1, 223);
    EXPECT_EQ(I32At(info[0], 5), TreasureHuntEvent::kStartGold);
    const auto rounds = event.Answer(Request(6));
    ASSERT_EQ(rounds.size(), 1u);
    ExpectRecord(rounds[0], 3, 1826);
    const auto left = event.Answer(Request(1));
    ASSERT_EQ(left.size(), 1u);
    ExpectRecord(left[0], 2, 30);
    for (uint8_t code : {2, 8, 9})
        EXPECT_TRUE(event.Answer(Request(code)).empty()) << int(code);
    EXPECT_TRUE(event.Answer({233}).empty());
}

TEST(TreasureHuntEvent, ARevealedBoardIsClaimedResetAndCompletesARound)
{
    TreasureHuntEvent event;
    EXPECT_TRUE(event.Answer(Request(5)).empty()); // nothing to claim before the reveal
    EXPECT_TRUE(event.Answer(Request(4)).empty());
    const auto revealed = event.Answer(Request(3));
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0][16], 1);
    EXPECT_EQ(I32At(revealed[0], 5), TreasureHuntEvent::kStartGold - TreasureHuntEvent::kRevealCost);
    EXPECT_TRUE(event.Answer(Request(3)).empty());
    // The claims take the normal list's cells in order: 0, 1, 2, 5 ...
    const uint8_t cells[] = {0, 1, 2, 5, 6, 7, 10, 11, 12};
    for (int claim = 0; claim < TreasureHuntEvent::kClaimsPerRound; ++claim)
    {
        const auto success = event.Answer(Request(5));
        ASSERT_EQ(success.size(), 1u) << claim;
        ExpectRecord(success[0], 5, 12);
        EXPECT_EQ(success[0][4], cells[claim]);
        // The first claim costs no key and each later one costs one: claim 0 leaves kStartKeys,
        // claim 3 leaves three fewer.
        EXPECT_EQ(success[0][11], TreasureHuntEvent::kStartKeys - (claim > 0 ? claim : 0));
    }
    EXPECT_TRUE(event.Answer(Request(5)).empty());
    const auto full = event.Answer(Request(0))[0];
    EXPECT_EQ(full[14], TreasureHuntEvent::kClaimsPerRound);
    EXPECT_EQ(full[18], 1); // the round reward waits
    EXPECT_EQ(I32At(full, 19), 0x1CE7);
    EXPECT_EQ(event.Answer(Request(6))[0][5], 1);
    // Taking the round reward raises the counter at offset 9 to 1 and covers the board again, so a
    // second request finds nothing to take.
    const auto next = event.Answer(Request(7));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(I32At(next[0], 9), 1);
    EXPECT_EQ(next[0][16], 0);
    EXPECT_TRUE(event.Answer(Request(7)).empty());
    // A reset needs a claim on a revealed board.
    event.Answer(Request(3));
    event.Answer(Request(5));
    const auto reset = event.Answer(Request(4));
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0][16], 0);
    // Offset 19 held the waiting reward of the full round above; after a reset nothing waits
    // there.
    EXPECT_EQ(I32At(reset[0], 19), 0);
}
