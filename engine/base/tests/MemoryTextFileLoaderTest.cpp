/*
 * Feeds small texts to the loader and checks both of its stages: Bind cuts a memory block into
 * lines, then the splitters cut one line, chosen by index, into tokens. SplitLineWithStatus and
 * SplitLine honour quotes and the given separators, while SplitLineByTab keeps empty fields. Input
 * over the line or token bound is refused with a message on stderr, which the tests capture.
 */
#include "base/MemoryTextFileLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;

// The length is passed explicitly, so the text needs no terminating zero and may hold any byte.
Lines BindLines(const std::string& text)
{
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(text.size()), text.data());
    Lines lines;
    for (std::size_t i = 0; i < loader.GetLineCount(); ++i)
        lines.push_back(loader.GetLineString(i));
    return lines;
}

TEST(MemoryTextFileLoader, BindSplitsLines)
{
    struct BindCase
    {
        std::string text;
        Lines lines;
    };
    // Two line end characters in a row, alike or mixed, count as one line end. Three line feeds
    // are therefore one pair and one single, giving one empty line between a and b. A line end at
    // the very end opens a last empty line.
    const BindCase cases[] = {
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\n\nb", {"a", "b"}},
        {"a\n\n\nb", {"a", "", "b"}},
        {"a\rb\n", {"a", "b", ""}},
        {"", {""}},
        {"\n", {"", ""}},
        {"one line", {"one line"}},
        // A double-byte character whose trail byte is a line feed stays inside its line.
        {std::string("x\x81\ny\nz"), {std::string("x\x81\ny"), "z"}},
        // A lead byte as the very last byte is kept alone.
        {std::string("ab\xB0"), {std::string("ab\xB0")}},
    };
    for (const BindCase& c : cases)
        EXPECT_EQ(BindLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(MemoryTextFileLoader, BindOfNothingGivesOneEmptyLine)
{
    CMemoryTextFileLoader loader;
    // A negative length and a null pointer are both taken as empty text, which succeeds and still
    // has one line.
    EXPECT_TRUE(loader.Bind(-5, "abc"));
    EXPECT_EQ(loader.GetLineCount(), 1u);
    EXPECT_TRUE(loader.Bind(3, nullptr));
    EXPECT_EQ(loader.GetLineCount(), 1u);
}

TEST(MemoryTextFileLoader, BindRefusesTooManyLines)
{
    // Each pair of line feeds is one line end, so this makes kMaxLines + 1 line ends, more than
    // the bound allows.
    const std::string text(CMemoryTextFileLoader::kMaxLines * 2 + 2, '\n');
    CMemoryTextFileLoader loader;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loader.Bind(static_cast<int>(text.size()), text.data()));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("lines; refused"), std::string::npos);
    // After a refusal the loader is left as for empty text, not with part of the lines.
    EXPECT_EQ(loader.GetLineCount(), 1u);

    // Exactly at the bound is accepted.
    const std::string atBound((CMemoryTextFileLoader::kMaxLines - 1) * 2, '\n');
    EXPECT_TRUE(loader.Bind(static_cast<int>(atBound.size()), atBound.data()));
    EXPECT_EQ(loader.GetLineCount(), CMemoryTextFileLoader::kMaxLines);
}

TEST(MemoryTextFileLoader, SplitLineTokens)
{
    struct SplitCase
    {
        std::string line;
        int status;
        Lines tokens;
    };
    // Status 0 means tokens were found, -1 that the line has none, and -2 that a quote is never
    // closed; in that last case the tokens before the quote are kept. A closing quote ends a token
    // even without a separator, so "abc"def gives two.
    const SplitCase cases[] = {
        {"key  \"1 2\"", 0, {"key", "1 2"}},
        {"\"abc\"def", 0, {"abc", "def"}},
        {"  a\tb  c  ", 0, {"a", "b", "c"}},
        {"\"\"", 0, {""}},
        {"a \"\" b", 0, {"a", "", "b"}},
        {"\"x\"", 0, {"x"}},
        {"", -1, {}},
        {" \t \t", -1, {}},
        {"\"open text", -2, {}},
        {"a b \"", -2, {"a", "b"}},
        {"a \"b c", -2, {"a"}},
    };
    for (const SplitCase& c : cases)
    {
        CMemoryTextFileLoader loader;
        loader.Bind(static_cast<int>(c.line.size()), c.line.data());
        // The old entry must be gone afterwards, even when the line yields nothing.
        TTokenVector tokens{"stale"};
        EXPECT_EQ(loader.SplitLineWithStatus(0, tokens, " \t"), c.status) << c.line;
        EXPECT_EQ(tokens, c.tokens) << c.line;
        EXPECT_EQ(loader.SplitLine(0, tokens, " \t"), c.status == 0) << c.line;
    }
}

TEST(MemoryTextFileLoader, SplitLineByTabKeepsEmptyFields)
{
    struct TabCase
    {
        std::string line;
        bool ok;
        Lines fields;
    };
    // A tab ends a field, so a leading tab gives an empty first field, but nothing is added after
    // a trailing one.
    const TabCase cases[] = {
        {"a\t\tb", true, {"a", "", "b"}}, {"a\t", true, {"a"}},         {"\ta", true, {"", "a"}},
        {"a b\tc", true, {"a b", "c"}},   {"single", true, {"single"}}, {"", false, {}},
    };
    for (const TabCase& c : cases)
    {
        CMemoryTextFileLoader loader;
        loader.Bind(static_cast<int>(c.line.size()), c.line.data());
        TTokenVector fields{"stale"};
        EXPECT_EQ(loader.SplitLineByTab(0, fields), c.ok) << c.line;
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

TEST(MemoryTextFileLoader, SplittersRefuseTooManyTokens)
{
    std::string line;
    // The <= makes kMaxTokens + 1 fields, one over the bound.
    for (std::size_t i = 0; i <= CMemoryTextFileLoader::kMaxTokens; ++i)
        line += "x\t";
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(line.size()), line.data());
    TTokenVector tokens;

    testing::internal::CaptureStderr();
    EXPECT_EQ(loader.SplitLineWithStatus(0, tokens, " \t"), -1);
    EXPECT_TRUE(tokens.empty());
    EXPECT_FALSE(loader.SplitLineByTab(0, tokens));
    EXPECT_TRUE(tokens.empty());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("tokens; refused"), std::string::npos);
}
} // namespace
