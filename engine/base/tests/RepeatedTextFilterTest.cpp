#include "base/RepeatedTextFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// What a writer that passes every text through the filter ends up with.
std::string Write(CRepeatedTextFilter& filter, const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += filter.Submit(text);
    return out;
}
} // namespace

TEST(RepeatedTextFilter, ATextRepeatedIsWrittenOnceAndCountedWhenAnotherComes)
{
    CRepeatedTextFilter filter("error");
    EXPECT_EQ(Write(filter, "A\n", 4), "A\n");
    EXPECT_EQ(filter.Submit("B\n"), "The error above was repeated 3 more times in all\nB\n");
    EXPECT_EQ(filter.Submit("A\n"), "A\n") << "a text seen before the last one is new again";
}

TEST(RepeatedTextFilter, DifferentTextsPassUnchanged)
{
    CRepeatedTextFilter filter("error");
    EXPECT_EQ(filter.Submit("A\n") + filter.Submit("B\n") + filter.Submit("A\n"), "A\nB\nA\n");
    EXPECT_EQ(filter.Flush(), "");
}

TEST(RepeatedTextFilter, ALongRunShowsItsCountAtEachPowerOfTen)
{
    CRepeatedTextFilter filter("script error");
    std::string out = Write(filter, "E\n", 1 + 1000);
    EXPECT_EQ(out, "E\n"
                   "The script error above was repeated 10 more times so far\n"
                   "The script error above was repeated 100 more times so far\n"
                   "The script error above was repeated 1000 more times so far\n");
    EXPECT_EQ(filter.Flush(), "") << "every repeat was reported";
    out = Write(filter, "E\n", 1 + 12);
    EXPECT_EQ(filter.Flush(), "The script error above was repeated 12 more times in all\n");
    EXPECT_EQ(filter.Submit("E\n"), "E\n") << "after a flush the text is written again";
}
