/*
 * Checks the dispatch by code page and the "@" plus four digits tags that name a code page inside
 * text. Page 1258 must reach the tone-composing converters, while 949 goes to the platform. Tags
 * are first located in a byte range, then read at the position found.
 */
#include "graphics/CodePageConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
TEST(CodePageConversion, UsesTheVietnameseConvertersForCodePage1258)
{
    char16_t wide[4] = {};
    EXPECT_EQ(ConvertToWide(1258, 0, "a\xEC", 2, wide, 4), 1);
    EXPECT_EQ(wide[0], 0x00E1);
    char narrow[4] = {};
    EXPECT_EQ(ConvertToNarrow(1258, 0, u"\u1EA0", 1, narrow, 4), 2);
    EXPECT_EQ(std::string(narrow, 2), "A\xF2");
}

TEST(CodePageConversion, UsesThePlatformForOtherCodePages)
{
    char16_t wide[4] = {};
    EXPECT_EQ(ConvertToWide(949, 0, "\xC7\xD1", 2, wide, 4), 1);
    EXPECT_EQ(wide[0], 0xD55C);
}

struct TTagCase
{
    std::string text;
    int position; // -1: none
    unsigned codePage;
};

TEST(CodePageConversion, FindsAndReadsCodePageTags)
{
    // In "a@@1252b" the first @ has no digits after it, so the tag starts at 2. Finding does not
    // validate the number: "@1234x" is found but reads as 0, and 9999 reads as 65001.
    const TTagCase cases[] = {
        {"ab@0949x", 2, 949},  {"@9999x", 0, 65001}, {"@0949", -1, 0}, // needs a byte after the digits
        {"@09a9xx", -1, 0},    {"@1234x", 0, 0},                       // not a code page the client knows
        {"a@@1252b", 2, 1252},
    };
    for (const TTagCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        const char* begin = c.text.data();
        const char* end = begin + c.text.size();
        const char* tag = FindCodePageTag(begin, end);
        EXPECT_EQ(tag == end ? -1 : static_cast<int>(tag - begin), c.position);
        // The end pointer means no tag, so there is nothing to read there.
        if (tag != end)
        {
            EXPECT_EQ(ReadCodePageTag(tag), c.codePage);
        }
    }
}
} // namespace
