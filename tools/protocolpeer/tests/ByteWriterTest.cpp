// The fixed text fields of the peer's records: at most one byte short of the field, zero-padded,
// and a field of no size adds nothing (it once wrote a whole text's worth past the record).
#include "ByteWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using protocolpeer::ByteWriter;

TEST(ByteWriterTest, ATextFieldHoldsOneByteLessThanItsSizeAndIsZeroPadded)
{
    struct Case
    {
        std::string text;
        std::size_t size;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"abc", 0, {0xEE}},
        {"abc", 1, {0xEE, 0}},
        {"abc", 2, {0xEE, 'a', 0}},
        {"abc", 3, {0xEE, 'a', 'b', 0}},
        {"abcdef", 4, {0xEE, 'a', 'b', 'c', 0}},
        {"a", 3, {0xEE, 'a', 0, 0}},
        {"", 2, {0xEE, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text + " in " + std::to_string(c.size));
        EXPECT_EQ(ByteWriter().U8(0xEE).Text(c.text, c.size).Bytes(), c.bytes);
    }
}
