/*
 * Checks how the peer cuts a client's byte stream into records. The role and the first byte select
 * the rule for the size: fixed, read from a length field, or dependent on a sub-header. The answer
 * tells a whole record from one that needs more bytes, one that is not known and one that is too
 * long. Each row of the table is framed by itself, with no state carried over.
 */
#include "ClientRecordTable.h"
#include "ByteWriter.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

// The role matters as much as the header: 111 is unknown to the game peer but starts a record of
// 183 bytes for the account peer.
TEST(ClientRecordTable, FramesFixedAndSizePrefixedRecords)
{
    struct Case
    {
        PeerRole role;
        std::vector<uint8_t> bytes;
        FrameResult result;
        // The record's full size when whole, the announced length when oversized; in the other
        // rows the 0 is only a filler and is not compared.
        std::size_t size;
    };
    // Length fields count the whole record, header included: the chat row has 1 + 2 + 1 + 3 + 1 =
    // 8 bytes. A length of 2 cannot even cover the header and the field itself, so it is unknown,
    // not partial. A lone 80 is partial because its sub-header has yet to come; in its sub-header
    // 5 the length byte 3 counts "hi" and the ending zero, which makes 6 bytes in all.
    const std::vector<Case> cases = {
        {PeerRole::Game, ByteWriter().U8(1).Zeros(48).Bytes(), FrameResult::Whole, 49},
        {PeerRole::Game, ByteWriter().U8(1).Zeros(47).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(3).U16(8).U8(0).Raw("abc").U8(0).Bytes(), FrameResult::Whole, 8},
        {PeerRole::Game, ByteWriter().U8(3).U16(9).U8(0).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(3).U16(2).Bytes(), FrameResult::Unknown, 0},
        {PeerRole::Game, ByteWriter().U8(111).Bytes(), FrameResult::Unknown, 0},
        {PeerRole::Account, ByteWriter().U8(111).Zeros(182).Bytes(), FrameResult::Whole, 183},
        {PeerRole::Channel, ByteWriter().U8(206).Bytes(), FrameResult::Whole, 1},
        {PeerRole::Mark, ByteWriter().U8(101).U8(0).Zeros(320).Bytes(), FrameResult::Whole, 322},
        {PeerRole::Mark, ByteWriter().U8(112).U16(17).Zeros(14).Bytes(), FrameResult::Whole, 17},
        {PeerRole::Mark, ByteWriter().U8(112).U16(17).Zeros(13).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Mark, ByteWriter().U8(1).Bytes(), FrameResult::Unknown, 0},
        // Families sized by their sub-header.
        {PeerRole::Game, ByteWriter().U8(50).U8(1).U8(1).U8(7).Bytes(), FrameResult::Whole, 4},
        {PeerRole::Game, ByteWriter().U8(50).U8(3).Zeros(5).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(50).U8(4).Bytes(), FrameResult::Unknown, 0},
        {PeerRole::Game, ByteWriter().U8(67).U8(1).Zeros(24).Bytes(), FrameResult::Whole, 26},
        {PeerRole::Game, ByteWriter().U8(67).U8(3).U32(9).Bytes(), FrameResult::Whole, 6},
        {PeerRole::Game, ByteWriter().U8(80).U8(7).Bytes(), FrameResult::Whole, 2},
        {PeerRole::Game, ByteWriter().U8(80).U8(5).U8(3).Raw("hi").U8(0).Bytes(), FrameResult::Whole, 6},
        {PeerRole::Game, ByteWriter().U8(80).U8(5).U8(3).Raw("hi").Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(80).U8(15).Bytes(), FrameResult::Unknown, 0},
        {PeerRole::Game, ByteWriter().U8(80).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(217).U16(5).U8(0).U8(2).Bytes(), FrameResult::Whole, 5},
        {PeerRole::Game, ByteWriter().U8(119).U16(8).U8(1).U32(9).Bytes(), FrameResult::Whole, 8},
        {PeerRole::Game, ByteWriter().U8(211).Zeros(22).Bytes(), FrameResult::Whole, 23},
        {PeerRole::Game, ByteWriter().U8(216).Zeros(12).Bytes(), FrameResult::Partial, 0},
        {PeerRole::Game, ByteWriter().U8(80).U8(9).U32(1).U32(2).Bytes(), FrameResult::Whole, 10},
        {PeerRole::Game, ByteWriter().U8(80).U8(9).U32(1).Bytes(), FrameResult::Partial, 0},
        // The switchbot's 32-bit length: its start is the longest form, anything longer is refused
        // before a byte of it is waited for.
        {PeerRole::Game, ByteWriter().U8(120).U32(37).U8(0).U8(1).Zeros(30).Bytes(), FrameResult::Whole, 37},
        {PeerRole::Game, ByteWriter().U8(120).U32(38).Bytes(), FrameResult::Oversized, 38},
        {PeerRole::Game, ByteWriter().U8(120).U32(0xFFFFFFFF).Bytes(), FrameResult::Oversized, 0xFFFFFFFF},
    };
    for (const Case& c : cases)
    {
        std::size_t size = 0;
        EXPECT_EQ(FrameClientRecord(c.role, c.bytes.data(), c.bytes.size(), &size), c.result);
        // An oversized record reports its length too, although only 5 of its bytes are there; for
        // the two other results the test asks nothing of the size.
        if (c.result == FrameResult::Whole || c.result == FrameResult::Oversized)
        {
            EXPECT_EQ(size, c.size);
        }
    }
}
