/*
 * Checks how a command line is cut into arguments at white space and quotes, and that the
 * resulting array ends with a null pointer.
 */
#include "base/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Split(const char* text)
{
    int count = -1;
    const CommandLineArgs args = SplitCommandLine(text, &count);
    std::vector<std::string> out;
    // A null result and an empty list look alike to the table, so null text has its own test
    // below.
    if (!args)
        return out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(args[i]);
    // The array has one element past the count, a null as in argv.
    EXPECT_EQ(args[count], nullptr);
    return out;
}

TEST(CommandLine, Splits)
{
    using Args = std::vector<std::string>;
    const struct
    {
        const char* text;
        Args args;
    } cases[] = {
        {"a \"x y\" z", {"a", "x y", "z"}},
        {"  a\t\tb\r\nc  ", {"a", "b", "c"}},
        {"\"x y\"z", {"x yz"}}, // text after a closing quote continues the argument
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\" b", {"", "b"}}, // an empty pair of quotes is an empty argument
        {"a \"open run", {"a", "open run"}},
        {"", {}},
        {" \t ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text), c.args) << c.text;
}

TEST(CommandLine, NullTextGivesNoArguments)
{
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int count = -1;
    const CommandLineArgs args = SplitCommandLine(nullptr, &count);
    ASSERT_TRUE(args);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(args[0], nullptr);
}
} // namespace
