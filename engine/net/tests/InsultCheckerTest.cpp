/*
 * Checks how a list of words is searched for and masked in a text, and how that list is read from
 * a file. Two helpers build a checker from words and mask a copy of a text, so each row of the
 * case table goes through both the search and the masking. Matching ignores letter case, and the
 * length passed in bounds it rather than a closing zero.
 */
#include "net/InsultChecker.h"
#include "base/tests/TestFolder.h"
#include "pack/LumoPackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
CInsultChecker CheckerOf(const std::vector<std::string>& words)
{
    CInsultChecker checker;
    for (const std::string& word : words)
        checker.AppendInsult(word);
    return checker;
}

std::string Filtered(const CInsultChecker& checker, std::string text)
{
    // The text came in by value, so masking in place changes this copy only and the table row
    // stays as written.
    checker.FilterInsult(text.data(), text.size());
    return text;
}
} // namespace

TEST(InsultChecker, FindsAndMasksWordsAtCharacterStarts)
{
    struct Case
    {
        std::vector<std::string> words;
        std::string text;
        bool found;
        std::string filtered;
    };
    // One asterisk replaces each byte of a match. The double-byte literals are split in two
    // because A is a hex digit: written in one piece, the escape \x81 would swallow it.
    const std::vector<Case> cases = {
        {{"bad"}, "BadWord", true, "***Word"},
        {{"bad"}, "so bad, so BAD", true, "so ***, so ***"},
        {{"ab", "abc"}, "abcd", true, "**cd"}, // the first word of the list wins
        {{"abc", "ab"}, "abcd", true, "***d"},
        {{"bad"}, "ba", false, "ba"}, // a word longer than the rest of the text
        {{"bad"}, "", false, ""},
        {{}, "anything", false, "anything"},
        // The trail byte of a double-byte character is never a character start.
        {{"A"},
         "\x81"
         "A",
         false,
         "\x81"
         "A"},
        {{"A"},
         "\x81"
         "AA",
         true,
         "\x81"
         "A*"},
        // A lead byte at the very end does not read past the text.
        {{"A"}, "x\x81", false, "x\x81"},
    };
    for (const Case& c : cases)
    {
        const CInsultChecker checker = CheckerOf(c.words);
        EXPECT_EQ(checker.IsInsultIn(c.text.data(), c.text.size()), c.found) << c.text;
        EXPECT_EQ(Filtered(checker, c.text), c.filtered) << c.text;
    }
}

TEST(InsultChecker, LengthLimitsTheSearch)
{
    const CInsultChecker checker = CheckerOf({"bad"});
    const std::string text = "a bad";
    // Four characters give "a ba", which cuts the word before its last letter.
    EXPECT_FALSE(checker.IsInsultIn(text.data(), 4));
    std::string masked = text;
    checker.FilterInsult(masked.data(), 4);
    EXPECT_EQ(masked, "a bad");
}

TEST(InsultChecker, EmptyWordsAreIgnored)
{
    CInsultChecker checker;
    checker.AppendInsult("");
    EXPECT_EQ(checker.GetInsultCount(), 0u);
    EXPECT_FALSE(checker.IsInsultIn("text", 4));
}

TEST(InsultChecker, LoadReplacesTheListWithTheFileLines)
{
    TestFolder folder;
    CLumoPackManager packs;
    // Mixes both kinds of line end, has two empty lines and no line end after the last word, which
    // must still be added.
    TestFolder::Write("locale/insult.txt", "bad\r\n\r\n\nugly\nworse");
    CInsultChecker checker = CheckerOf({"old"});

    ASSERT_TRUE(checker.LoadInsultList("locale/insult.txt"));
    EXPECT_EQ(checker.GetInsultCount(), 3u) << "empty lines add no word";
    EXPECT_TRUE(checker.IsInsultIn("UGLY", 4));
    EXPECT_TRUE(checker.IsInsultIn("worse", 5));
    EXPECT_FALSE(checker.IsInsultIn("old", 3));

    EXPECT_FALSE(checker.LoadInsultList("locale/missing.txt"));
    EXPECT_EQ(checker.GetInsultCount(), 3u) << "a missing file keeps the list";
}
