/*
 * Checks the text helpers for lowering case, formatting, storing, splitting, trimming and hex
 * parsing, mostly at their edges. The two splitters differ in ways a caller must know:
 * SplitQuotedString replaces the output list and returns success, while SplitByString appends to
 * it and returns how many separators it found.
 */
#include "base/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Tokens = std::vector<std::string>;

TEST(StringUtil, LowerCaseTouchesOnlyAsciiLetters)
{
    // '[' and '@' are the neighbours of the range A to Z, and the two high bytes are not ASCII, so
    // an off-by-one bound or a locale-aware conversion would show here.
    char text[] = "AbZ[@\xC0\xDF";
    StringToLower(text);
    EXPECT_STREQ(text, "abz[@\xC0\xDF");
}

TEST(StringUtil, FormatStaticCutsAt255)
{
    EXPECT_STREQ(FormatStatic("%d-%s", 7, "x"), "7-x");
    const std::string longText(400, 'a');
    EXPECT_EQ(std::string(FormatStatic("%s", longText.c_str())), std::string(255, 'a'));
}

TEST(StringUtil, StoredStringsStayValid)
{
    // The reference must survive 1000 further stores, so the storage may not move its strings as
    // it grows.
    const std::string& first = StoreStaticString("first");
    for (int i = 0; i < 1000; ++i)
        StoreStaticString("filler");
    EXPECT_EQ(first, "first");
}

TEST(StringUtil, SplitQuotedString)
{
    const struct
    {
        const char* text;
        bool result;
        Tokens tokens;
    } cases[] = {
        {"a b  c", true, {"a", "b", "c"}},
        {"a \"x y\" z", true, {"a", "x y", "z"}},
        {"\"x y\"", true, {"x y"}},
        {"a b ", false, {"a", "b"}}, // ends with a delimiter
        {"", false, {}},
        {"   ", false, {}},
        {"a \"open", false, {"a"}}, // never closed
        {"a \"", false, {"a"}},     // a quote as the last character
        {"\"\" b", true, {"", "b"}},
    };
    for (const auto& c : cases)
    {
        // The old entry must be gone even when the call fails; on failure the tokens read so far
        // are still left in the list.
        Tokens out{"stale"};
        EXPECT_EQ(SplitQuotedString(c.text, " ", out), c.result) << c.text;
        EXPECT_EQ(out, c.tokens) << c.text;
    }
}

TEST(StringUtil, SplitByString)
{
    const struct
    {
        const char* text;
        const char* separator;
        bool keepEmpty;
        std::size_t count;
        Tokens pieces;
    } cases[] = {
        {"a--b--", "--", false, 2, {"a", "b"}},
        {"a--b--", "--", true, 2, {"a", "b", ""}},
        {"--a", "--", true, 1, {"", "a"}},
        {"a---b", "--", true, 1, {"a", "-b"}}, // occurrences do not overlap
        {"abc", "--", true, 0, {}},
        {"", "--", true, 0, {}},
        {"abc", "", true, 0, {}},
    };
    for (const auto& c : cases)
    {
        Tokens out;
        EXPECT_EQ(SplitByString(c.text, c.separator, out, c.keepEmpty), c.count) << c.text;
        EXPECT_EQ(out, c.pieces) << c.text;
    }
}

TEST(StringUtil, SplitByStringAppends)
{
    Tokens out{"kept"};
    SplitByString("x,y", ",", out, false);
    EXPECT_EQ(out, (Tokens{"kept", "x", "y"}));
}
TEST(StringUtil, TrimBlanksAndHexBytes)
{
    EXPECT_EQ(TrimBlanks(" \t key = 1 \r\n"), "key = 1");
    EXPECT_EQ(TrimBlanks(" \t\r\n"), "");

    uint8_t bytes[3] = {};
    // Three bytes need exactly six digits, in either case: "0aFf10" becomes 0x0a, 0xff, 0x10.
    ASSERT_TRUE(ParseHexBytes("0aFf10", bytes, 3));
    EXPECT_EQ(bytes[0], 0x0a);
    EXPECT_EQ(bytes[1], 0xff);
    EXPECT_EQ(bytes[2], 0x10);
    EXPECT_FALSE(ParseHexBytes("0aFf1", bytes, 3)) << "one digit short";
    EXPECT_FALSE(ParseHexBytes("0aFg10", bytes, 3)) << "no hex digit";
}
} // namespace
