/*
 * Checks how a log filter folds lines that keep coming back even with other lines between them.
 * Submit returns the entries to write now, which may be none, and Flush returns the totals still
 * owed. The tests join those entries and compare the whole text, so the order of count lines and
 * new lines is checked too.
 */
#include "base/RecurringLineFilter.h"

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
} // namespace

TEST(RecurringLineFilter, ALineEveryFrameBetweenOthersIsWrittenOnceAndCounted)
{
    CRecurringLineFilter filter;
    std::string out;
    for (int frame = 0; frame < 120; ++frame)
    {
        out += Joined(filter.Submit("no environment\n"));
        if (frame % 40 == 0)
            out += Joined(filter.Submit("a click " + std::to_string(frame) + "\n"));
        out += Joined(filter.Submit("sound missing\n"));
    }
    // Both lines are submitted 120 times: the first is written and the other 119 are repeats.
    // Running counts come at repeat 10 (frame 10) and repeat 100 (frame 100), which places them
    // around the clicks of frames 40 and 80.
    EXPECT_EQ(out, "no environment\na click 0\nsound missing\n"
                   "The line \"no environment\" was repeated 10 more times so far\n"
                   "The line \"sound missing\" was repeated 10 more times so far\n"
                   "a click 40\n"
                   "a click 80\n"
                   "The line \"no environment\" was repeated 100 more times so far\n"
                   "The line \"sound missing\" was repeated 100 more times so far\n");
    EXPECT_EQ(Joined(filter.Flush()), "The line \"no environment\" was repeated 119 more times in all\n"
                                      "The line \"sound missing\" was repeated 119 more times in all\n");
}

TEST(RecurringLineFilter, ALineGoneFromTheRecentOnesIsWrittenAgainAfterItsCount)
{
    CRecurringLineFilter filter;
    EXPECT_EQ(Joined(filter.Submit("old\n")) + Joined(filter.Submit("old\n")), "old\n");
    std::string out;
    for (std::size_t i = 0; i < CRecurringLineFilter::kRecentLines; ++i)
        out += Joined(filter.Submit("line " + std::to_string(i) + "\n"));
    // The last of the new lines pushes "old" out of the recent ones: its count comes first.
    EXPECT_TRUE(out.ends_with("line 30\nThe line \"old\" was repeated 1 more times in all\nline 31\n")) << out;
    // Once pushed out, the line counts as new and is written in full.
    EXPECT_EQ(Joined(filter.Submit("old\n")), "old\n");
}

TEST(RecurringLineFilter, ACountLineQuotesTheFirstLineOfALongEntry)
{
    CRecurringLineFilter filter;
    const std::string entry = std::string(200, 'x') + "\nsecond line\n";
    // Twelve submits make 11 repeats; the count line that falls due at repeat 10 is discarded
    // here.
    for (int i = 0; i < 12; ++i)
        filter.Submit(entry);
    // The quote ends at the first newline and is cut to 120 characters, with dots marking the cut.
    EXPECT_EQ(Joined(filter.Flush()), "The line \"" + std::string(120, 'x') + "...\" was repeated 11 more times in all\n");
    EXPECT_TRUE(filter.Flush().empty());
}
