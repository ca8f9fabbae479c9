/*
 * Runs event script text through CEventScriptParser and compares the return value and the queued
 * commands with what is expected. Parse fills the queue, GetCommand takes from its front and
 * PeekCommand only looks. Plain characters become LETTER commands, bracketed text becomes a named
 * command with arguments, and the code page given to the constructor decides which bytes belong
 * together.
 */
#include "graphics/EventScriptParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A command written as NAME(arg=value,...), for comparing whole queues.
std::vector<std::string> Drain(CEventScriptParser& parser)
{
    // Taking commands until GetCommand fails leaves the queue empty, so the result is the whole
    // queue in order.
    std::vector<std::string> out;
    TEventScriptCommand command;
    while (parser.GetCommand(command))
    {
        std::string text = command.name + "(";
        for (size_t i = 0; i < command.arguments.size(); ++i)
            text += (i ? "," : "") + command.arguments[i].name + "=" + command.arguments[i].value;
        out.push_back(text + ")");
    }
    return out;
}

// The result is what Parse returns, which is not the number of commands: the first case below
// queues three and returns 1. Failure is -1.
struct TCase
{
    const char* name;
    std::string source;
    unsigned codePage;
    int result;
    std::vector<std::string> commands;
};

TEST(EventScriptParser, ParsesCommandsAndLetters)
{
    // In code page 932, 0x81 starts a two-byte character, so in "\x81]]" the first bracket is its
    // second byte and only the next one closes the command. A lead byte with nothing after it
    // becomes a letter by itself.
    const TCase cases[] = {
        {"letters and a command",
         "Hi[DELAY value;5]\n",
         1252,
         1,
         {"LETTER(value=H)", "LETTER(value=i)", "DELAY(value=5)"}},
        {"command alone", "[WAIT]", 1252, 1, {"WAIT()"}},
        {"two arguments", "[MOVE x;10|y;20]", 1252, 1, {"MOVE(x=10,y=20)"}},
        {"names trimmed, values only at the right",
         "[  SAY  name ; Bob  |  text;hi  ]",
         1252,
         1,
         {"SAY(name= Bob,text=hi)"}},
        {"line breaks make no command", "a\r\nb\n", 1252, 2, {"LETTER(value=a)", "LETTER(value=b)"}},
        {"final pair without a name dropped", "[X a;1|;2]", 1252, 1, {"X(a=1)"}},
        {"double-byte letter stays whole", "\xB0\xA1[A]", 949, 1, {"LETTER(value=\xB0\xA1)", "A()"}},
        {"trail byte is not a bracket", "[A v;\x81]]", 932, 1, {"A(v=\x81])"}},
        {"lead byte at the end", "a\x81", 932, 1, {"LETTER(value=a)", "LETTER(value=\x81)"}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CEventScriptParser parser(c.codePage);
        EXPECT_EQ(parser.Parse(c.source), c.result);
        EXPECT_EQ(Drain(parser), c.commands);
    }
}

TEST(EventScriptParser, FailsOnBadSyntaxKeepingEarlierCommands)
{
    // An error does not undo what was queued before it: the first case still yields its three
    // letters. The zero-byte source needs an explicit length, since a string built from the
    // literal alone would stop at the zero and be empty.
    const TCase cases[] = {
        {"no closing bracket", "abc[DELAY", 1252, -1, {"LETTER(value=a)", "LETTER(value=b)", "LETTER(value=c)"}},
        {"pair without a name", "[X ;1|]", 1252, -1, {}},
        {"name of 32 bytes", "[X " + std::string(32, 'n') + ";1]", 1252, -1, {}},
        {"value of 64 bytes", "[X n;" + std::string(64, 'v') + "]", 1252, -1, {}},
        {"command of 1024 bytes", "[" + std::string(1024, 'C') + "]", 1252, -1, {}},
        {"empty source", "", 1252, -1, {}},
        {"zero first byte", std::string("\0abc", 4), 1252, -1, {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CEventScriptParser parser(c.codePage);
        EXPECT_EQ(parser.Parse(c.source), c.result);
        EXPECT_EQ(Drain(parser), c.commands);
    }
}

TEST(EventScriptParser, LimitsAreExclusive)
{
    CEventScriptParser parser(1252);
    // One byte below the refused sizes of 32 and 64, both name and value still pass.
    EXPECT_EQ(parser.Parse("[X " + std::string(31, 'n') + ";" + std::string(63, 'v') + "]"), 1);
    EXPECT_EQ(parser.GetCommandCount(), 1u);
}

TEST(EventScriptParser, PeekLeavesTheCommandQueued)
{
    CEventScriptParser parser(1252);
    parser.Parse("[A][B]");
    TEventScriptCommand command;
    ASSERT_TRUE(parser.PeekCommand(command));
    EXPECT_EQ(command.name, "A");
    // Gets A a second time, which shows that the peek did not remove it.
    ASSERT_TRUE(parser.GetCommand(command));
    EXPECT_EQ(command.name, "A");
    ASSERT_TRUE(parser.GetCommand(command));
    EXPECT_EQ(command.name, "B");
    EXPECT_FALSE(parser.GetCommand(command));
    EXPECT_FALSE(parser.PeekCommand(command));
}

TEST(EventScriptParser, ParseEmptiesTheQueueFirst)
{
    CEventScriptParser parser(1252);
    parser.Parse("[A]");
    // Without the emptying, A() would come out ahead of B().
    parser.Parse("[B]");
    EXPECT_EQ(Drain(parser), std::vector<std::string>{"B()"});
}
} // namespace
