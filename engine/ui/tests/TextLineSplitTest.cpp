#include "ui/TextLineSplit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
struct TSplitCase
{
    std::string text;
    int width;
    std::vector<std::string> lines;
};

void PrintTo(const TSplitCase& c, std::ostream* out)
{
    *out << '"' << c.text << "\" width " << c.width;
}

class TextLineSplitTest : public ::testing::TestWithParam<TSplitCase>
{
};

TEST_P(TextLineSplitTest, CountsAndCutsLines)
{
    const TSplitCase& c = GetParam();
    ASSERT_EQ(CTextLineSplit::CountLines(c.text, c.width), int(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(CTextLineSplit::GetLine(c.text, c.width, int(i)), c.lines[i]) << "line " << i;
    EXPECT_EQ(CTextLineSplit::GetLine(c.text, c.width, int(c.lines.size())), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLineSplitTest,
    ::testing::Values(TSplitCase{"abcdef", 4, {"abcd", "ef"}}, TSplitCase{"ab|cd", 10, {"ab", "cd"}},
                      TSplitCase{"|ab", 10, {"ab"}}, TSplitCase{"ab|", 10, {"ab"}}, TSplitCase{"", 10, {}},
                      TSplitCase{"a||b", 10, {"a", "b"}},
                      // One one-byte character and two two-byte ones: the break falls after 1 + 2 columns.
                      TSplitCase{"a\xb0\xa1\xb0\xa2", 3, {"a\xb0\xa1", "\xb0\xa2"}},
                      // A two-byte character is never split, even when it overshoots the width.
                      TSplitCase{"ab\xb0\xa1", 3, {"ab\xb0\xa1"}},
                      // A lead byte at the very end counts only itself.
                      TSplitCase{"ab\xb0", 10, {"ab\xb0"}},
                      // A width of 0 or below breaks after every character.
                      TSplitCase{"abc", 0, {"a", "b", "c"}}, TSplitCase{"ab", -5, {"a", "b"}}));
} // namespace
