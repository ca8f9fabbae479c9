/*
 * Checks that a buffer starts out filled with zeros, that moving it hands over the same memory
 * block, and that a buffer of no elements has no block.
 */
#include "platform/memory/ZeroedBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace
{
using platform::ZeroedBuffer;

TEST(ZeroedBuffer, HoldsZerosOfEverySizeAndMovesItsBlock)
{
    // The sizes run from one element to 1048576, which is 4 MiB of uint32_t.
    for (const std::size_t count : {std::size_t(1), std::size_t(1000), std::size_t(1) << 20})
    {
        ZeroedBuffer<uint32_t> buffer(count);
        ASSERT_EQ(buffer.size(), count);
        ASSERT_NE(buffer.data(), nullptr);
        EXPECT_TRUE(std::all_of(buffer.data(), buffer.data() + count, [](uint32_t v) { return v == 0; })) << count;
        buffer[count - 1] = 7;

        // The address is noted before the move, since the source is empty afterwards; an equal
        // address proves nothing was copied.
        const uint32_t* block = buffer.data();
        ZeroedBuffer<uint32_t> moved = std::move(buffer);
        EXPECT_EQ(moved.data(), block);
        EXPECT_EQ(moved[count - 1], 7u);
        EXPECT_TRUE(buffer.empty()); // NOLINT(bugprone-use-after-move): a moved-from buffer is empty
        // A moved-from buffer can be assigned again and then holds fresh zeros.
        buffer = ZeroedBuffer<uint32_t>(2);
        EXPECT_EQ(buffer[1], 0u);
    }
}

TEST(ZeroedBuffer, OfNoElementsHoldsNoBlock)
{
    const ZeroedBuffer<uint8_t> none(0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.data(), nullptr);
    const ZeroedBuffer<uint8_t> unset;
    EXPECT_EQ(unset.size(), 0u);
}
} // namespace
