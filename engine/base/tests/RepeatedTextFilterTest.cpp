#include "base/RepeatedTextFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::string Joined(const std::vector<std::string>& entries)
{
    std::string out;
    for (const std::string& entry : entries)
        out += entry;
    return out;
}

// What a writer that passes every text through the filter ends up with.
std::string Write(CRepeatedTextFilter& filter, const std::vector<std::string>& texts, int times = 1)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        for (const std::string& text : texts)
            out += Joined(filter.Submit(text));
    return out;
}
} // namespace

TEST(RepeatedTextFilter, ATextRepeatedIsWrittenOnceAndCountedWhenAnotherComes)
{
    CRepeatedTextFilter filter("error");
    EXPECT_EQ(Write(filter, {"A\n"}, 4), "A\n");
    EXPECT_EQ(Write(filter, {"B\n"}), "The error above was repeated 3 more times in all\nB\n");
}

TEST(RepeatedTextFilter, DifferentTextsPassUnchanged)
{
    CRepeatedTextFilter filter("error");
    EXPECT_EQ(Write(filter, {"A\n", "B\n", "C\n"}), "A\nB\nC\n");
    EXPECT_EQ(Joined(filter.Flush()), "");
}

TEST(RepeatedTextFilter, ALongRunShowsItsCountAtEachPowerOfTen)
{
    CRepeatedTextFilter filter("script error");
    std::string out = Write(filter, {"E\n"}, 1 + 1000);
    EXPECT_EQ(out, "E\n"
                   "The script error above was repeated 10 more times so far\n"
                   "The script error above was repeated 100 more times so far\n"
                   "The script error above was repeated 1000 more times so far\n");
    EXPECT_EQ(Joined(filter.Flush()), "") << "every repeat was reported";
    out = Write(filter, {"E\n"}, 1 + 12);
    EXPECT_EQ(Joined(filter.Flush()), "The script error above was repeated 12 more times in all\n");
    EXPECT_EQ(Write(filter, {"E\n"}), "E\n") << "after a flush the text is written again";
}

// A failed lookup logs its line and then the script's call stack, for every record a server
// sends: the block is written twice (as it came), its further copies only counted.
TEST(RepeatedTextFilter, ARepeatedBlockOfTextsIsCountedFromItsThirdCopy)
{
    const std::vector<std::string> block = {"Cannot find item by 7\n", "filename=a.py, name=f, line=1\n",
                                            "filename=b.py, name=g, line=2\n"};
    CRepeatedTextFilter filter("error line");
    EXPECT_EQ(Write(filter, block, 2 + 100), Joined(block) + Joined(block) +
                                                 "The 3 error lines above were repeated 10 more times so far\n"
                                                 "The 3 error lines above were repeated 100 more times so far\n");
    std::string out = Write(filter, block, 5);
    out += Write(filter, {"other\n"});
    EXPECT_EQ(out, "The 3 error lines above were repeated 105 more times in all\nother\n");
}

// Texts that merely come back are written as they come; the texts held back as the start of
// another copy of a counted block are written, in order, when the block breaks off.
TEST(RepeatedTextFilter, OnlyACountedBlockHoldsTextsBackAndABreakWritesThem)
{
    const struct
    {
        std::vector<std::string> texts;
        const char* written;
    } cases[] = {
        {{"A\n", "B\n", "A\n", "C\n"}, "A\nB\nA\nC\n"},
        {{"load x\n", "ok\n", "load y\n", "ok\n", "load z\n", "ok\n"}, "load x\nok\nload y\nok\nload z\nok\n"},
        {{"A\n", "B\n", "A\n", "B\n", "A\n", "C\n"}, "A\nB\nA\nB\nA\nC\n"},
        {{"A\n", "B\n", "A\n", "B\n", "A\n", "B\n", "A\n", "C\n"},
         "A\nB\nA\nB\nThe 2 error lines above were repeated 1 more times in all\nA\nC\n"},
    };
    for (const auto& c : cases)
    {
        CRepeatedTextFilter filter("error line");
        std::string out = Write(filter, c.texts);
        out += Joined(filter.Flush());
        EXPECT_EQ(out, c.written);
    }
}

TEST(RepeatedTextFilter, ABlockLongerThanTheLimitIsNotFolded)
{
    std::vector<std::string> block;
    for (std::size_t i = 0; i <= CRepeatedTextFilter::kLongestBlock; ++i)
        block.push_back("line " + std::to_string(i) + "\n");
    const std::string once = Joined(block);
    CRepeatedTextFilter filter("error line");
    EXPECT_EQ(Write(filter, block, 3), once + once + once);
}
