/*
 * Checks that CGlyphTable keeps one record per pair of code page and character. Store returns a
 * reference to the record, making it if needed, and Find returns its address or null. Callers may
 * hold on to those addresses while the table grows.
 */
#include "graphics/GlyphTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(GlyphTable, FindsWhatWasStoredByCodePageAndCharacter)
{
    CGlyphTable table;
    EXPECT_EQ(table.Find(949, u'A'), nullptr);
    table.Store(949, u'A').advance = 7.0f;
    table.Store(1252, u'A').advance = 9.0f;

    ASSERT_NE(table.Find(949, u'A'), nullptr);
    EXPECT_EQ(table.Find(949, u'A')->advance, 7.0f);
    EXPECT_EQ(table.Find(1252, u'A')->advance, 9.0f);
    // Same block, neighbouring character, and another code page: not stored.
    EXPECT_EQ(table.Find(949, u'B'), nullptr);
    EXPECT_EQ(table.Find(65001, u'A'), nullptr);
    EXPECT_EQ(table.GetCount(), 2u);
}

TEST(GlyphTable, BlockEdgesAreTheirOwnCharacters)
{
    CGlyphTable table;
    // The pairs lie on either side of multiples of 0x100, so a mistake in splitting the character
    // code would make two of them share a record.
    const char16_t edges[] = {0x0000, 0x00FF, 0x0100, 0xFEFF, 0xFF00, 0xFFFF};
    // Widths count from 1, so a record with zero width cannot pass for a stored one.
    for (size_t i = 0; i < std::size(edges); ++i)
        table.Store(1252, edges[i]).width = static_cast<int16_t>(i + 1);
    for (size_t i = 0; i < std::size(edges); ++i)
    {
        const TCharacterInfo* info = table.Find(1252, edges[i]);
        ASSERT_NE(info, nullptr) << int(edges[i]);
        EXPECT_EQ(info->width, static_cast<int16_t>(i + 1)) << int(edges[i]);
    }
    EXPECT_EQ(table.Find(1252, 0x0001), nullptr);
    EXPECT_EQ(table.Find(1252, 0xFFFE), nullptr);
}

TEST(GlyphTable, StoringAgainKeepsTheRecordAndRecordsNeverMove)
{
    CGlyphTable table;
    TCharacterInfo& first = table.Store(932, u'x');
    first.height = 14;
    // A second Store must find the existing record, not reset it: same address, and the height is
    // kept.
    EXPECT_EQ(&table.Store(932, u'x'), &first);
    EXPECT_EQ(first.height, 14);

    // Many more glyphs over many blocks and code pages: the first record stays where it was.
    std::vector<const TCharacterInfo*> stored;
    // A step of 97 gives 676 characters per code page, 2704 in all, and lands in every run of 256.
    // It skips 'x' (120), whose record is followed separately.
    for (unsigned codePage : {932u, 936u, 949u, 950u})
        for (unsigned ch = 0; ch < 0x10000; ch += 97)
            stored.push_back(&table.Store(static_cast<uint16_t>(codePage), static_cast<char16_t>(ch)));
    EXPECT_EQ(table.Find(932, u'x'), &first);
    // Both loops repeat the storing order, so i pairs each lookup with its saved address.
    size_t i = 0;
    for (unsigned codePage : {932u, 936u, 949u, 950u})
        for (unsigned ch = 0; ch < 0x10000; ch += 97)
            EXPECT_EQ(table.Find(static_cast<uint16_t>(codePage), static_cast<char16_t>(ch)), stored[i++]);
}

TEST(GlyphTable, ClearForgetsEverything)
{
    CGlyphTable table;
    table.Store(1252, u'a');
    table.Store(949, u'b');
    table.Clear();
    EXPECT_EQ(table.Find(1252, u'a'), nullptr);
    EXPECT_EQ(table.Find(949, u'b'), nullptr);
    EXPECT_EQ(table.GetCount(), 0u);
    // A cleared table must take new glyphs again.
    table.Store(1252, u'a').advance = 3.0f;
    EXPECT_EQ(table.Find(1252, u'a')->advance, 3.0f);
}
} // namespace
