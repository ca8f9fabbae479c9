/*
 * Tests the functions that read pipe tags in UTF-16 text: they classify a tag, count or strip
 * visible characters, map a visible index to a text position and find how far to skip from either
 * end. Text is passed as a pointer and a length. Skipping depends on the code page, which is an
 * argument in the table test and the process default in the last test.
 */
#include "graphics/TextTag.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
int Len(const std::u16string& s)
{
    return static_cast<int>(s.size());
}

struct TClassifyCase
{
    std::u16string text;
    int kind;
    int length;
};

TEST(TextTag, ClassifiesEachTag)
{
    const TClassifyCase cases[] = {
        {u"a", TEXT_TAG_PLAIN, 1},
        {u"|", TEXT_TAG_PLAIN, 1},
        {u"|x", TEXT_TAG_PLAIN, 1},
        {u"||", TEXT_TAG_TAG, 2},
        {u"|cFF00FF00x", TEXT_TAG_COLOR, 10},
        {u"|cFF00FF0", TEXT_TAG_PLAIN, 1}, // too short: shown as text
        {u"|H", TEXT_TAG_HYPERLINK_START, 2},
        {u"|h", TEXT_TAG_HYPERLINK_END, 2},
        {u"|r", TEXT_TAG_RESTORE_COLOR, 2},
        {u"|E", TEXT_TAG_EMOTICON_START, 2},
        {u"|e", TEXT_TAG_EMOTICON_END, 2},
    };
    for (const TClassifyCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        int length = 0;
        EXPECT_EQ(TextTag_Classify(c.text.data(), Len(c.text), &length), c.kind);
        EXPECT_EQ(length, c.length);
    }
    std::u16string digits;
    const std::u16string color = u"|cAABBCCDD";
    // The length output may be null. The digits output receives the eight characters after "|c".
    TextTag_Classify(color.data(), Len(color), nullptr, &digits);
    EXPECT_EQ(digits, u"AABBCCDD");
}

struct TVisibleCase
{
    std::u16string text;
    std::u16string visible;
};

TEST(TextTag, CountsAndStripsVisibleCharacters)
{
    // Text between "|H" and "|h" is hidden, and so is an emoticon's name. A "|H" that is not
    // closed hides all that follows, which leaves nothing visible.
    const TVisibleCase cases[] = {
        {u"a|Hlink|hb|hc", u"abc"},
        {u"x|Esmile|ey", u"xy"},
        {u"|cFFFF0000Red|r text", u"Red text"},
        {u"a||b", u"a|b"},
        {u"a|b", u"a|b"},
        {u"|Hhidden", u""},
        {u"", u""},
    };
    for (const TVisibleCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(TextTag_CountVisible(c.text.data(), Len(c.text)), Len(c.visible));
        EXPECT_EQ(TextTag_StripTags(c.text.data(), Len(c.text)), c.visible);
    }
}

TEST(TextTag, MapsVisibleIndexToPosition)
{
    const std::u16string text = u"ab|cFFFFFFFFcd|re";
    // The colour tag fills positions 2 to 11, "cd" 12 and 13, and "|r" 14 and 15. Indices 2 and 3
    // both map to the start of the coloured span, index 4 is the "e" at 16, and an index past the
    // end stays there.
    const struct
    {
        int index;
        int position;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 16}, {9, 16}};
    for (const auto& c : cases)
        EXPECT_EQ(TextTag_VisibleIndexToPosition(text.data(), Len(text), c.index), c.position) << c.index;
    EXPECT_EQ(TextTag_VisibleIndexToPosition(u"", 0, 3), 0);
}

struct TSkipCase
{
    std::u16string text;
    unsigned codePage;
    int forward;  // from the start
    int backward; // from the end
};

TEST(TextTag, SkipsWholeSpansAndEscapedPipes)
{
    // A complete span gives its length less one: 10 + 2 + 2 = 14 characters give 13, and an
    // escaped pipe gives 1. A span without its closing tag gives 0. Going backward, a closing pair
    // without an opening one gives the full length, so "ab|r" gives 4.
    const TSkipCase cases[] = {
        {u"|cFFFFFFFFab|r", 1252, 13, 13},
        {u"|cFFFFFFFFab", 1252, 0, 0},
        {u"||", 1252, 1, 1},
        {u"ab", 1252, 0, 0},
        {u"x||r", 1252, 0, 1}, // "||" before the closing letter is an escaped pipe
        {u"ab|r", 1252, 0, 4}, // closing pair without an opening one: the whole text
        {u"|hSword|h", 1256, 8, 8},
        {u"|h", 1256, 0, 2},
    };
    for (const TSkipCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(TextTag_GetSkipLength(c.text.data(), Len(c.text), c.codePage), c.forward);
        EXPECT_EQ(TextTag_GetSkipLengthBackward(c.text.data(), Len(c.text), c.codePage), c.backward);
    }
    // A lone pipe has no second character to form a pair with, so nothing is skipped.
    EXPECT_EQ(TextTag_GetSkipLengthBackward(u"|", 1, 1252), 0);
}
} // namespace

#include "base/Charset.h"

namespace
{
TEST(TextTag, SkipsUnderTheDefaultCodePage)
{
    const std::u16string link = u"|hSword|h";
    // Without a code page argument the functions use the process default. The same link is skipped
    // as one span under 1256 but not under 1252, and the default is set back to 0 at the end so
    // that it does not affect other tests.
    SetDefaultCodePage(1256);
    EXPECT_EQ(TextTag_GetSkipLength(link.data(), 9), 8);
    EXPECT_EQ(TextTag_GetSkipLengthBackward(link.data(), 9), 8);
    SetDefaultCodePage(1252);
    EXPECT_EQ(TextTag_GetSkipLength(link.data(), 9), 0);
    SetDefaultCodePage(0);
}
} // namespace
