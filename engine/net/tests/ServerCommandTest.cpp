// The server's text commands: the game window's script sees each line first, then the engine's
// own command table handles what the script declines.
#include "ScriptObjects.h"

#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"
#include "platform/window/AppWindow.h"

#include <gtest/gtest.h>

namespace
{
// A script window whose BINARY_ServerCommand_Run records the line and answers a fixed value;
// every other method call is recorded as by the Recorder.
class CommandWindow
{
public:
    // The answer is Python source pasted into the constructor call: "True" becomes
    // CommandWindow(True), "0" becomes CommandWindow(0). Recorder must already be defined in
    // __main__, because the class derives from it.
    explicit CommandWindow(const char* answer)
    {
        // Both calls return borrowed references, so neither result is released.
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* defined = PyRun_String("class CommandWindow(Recorder):\n"
                                         "    def __init__(self, answer):\n"
                                         "        Recorder.__init__(self)\n"
                                         "        self.answer = answer\n"
                                         "    def BINARY_ServerCommand_Run(self, line):\n"
                                         "        self.calls.append(('Run', line))\n"
                                         "        return self.answer\n",
                                         Py_file_input, main, main);
        // ASSERT macros return from the function and cannot be used in a constructor, hence EXPECT
        // and a release that tolerates null.
        EXPECT_NE(defined, nullptr);
        Py_XDECREF(defined);
        const std::string expression = std::string("CommandWindow(") + answer + ")";
        // Evaluating an expression returns a new reference, which this object owns until its
        // destructor.
        m_object = PyRun_String(expression.c_str(), Py_eval_input, main, main);
        EXPECT_NE(m_object, nullptr);
    }
    ~CommandWindow() { Py_XDECREF(m_object); }

    // Lends the reference without raising its count; a caller that keeps it must take its own.
    PyObject* Object() const { return m_object; }
    // Returns the recorded calls as Python prints the list, for example "[('Run', 'QUIT')]", in
    // the order they were made. The result stays empty if the list cannot be read.
    std::string Calls() const
    {
        PyObject* calls = PyObject_GetAttrString(m_object, "calls");
        PyObject* text = calls ? PyObject_Repr(calls) : nullptr;
        std::string result;
        if (text)
            Py_TextToBytes(text, &result);
        Py_XDECREF(text);
        Py_XDECREF(calls);
        return result;
    }

private:
    PyObject* m_object = nullptr;
};

// Empties the message queue and reports whether a quit was in it, which GetMessage signals by
// answering false. The queue is used up, so a second call without a new quit answers false.
bool QuitWasPosted()
{
    MSG message{};
    bool quit = false;
    while (platform::PeekMessage(message))
    {
        if (!platform::GetMessage(message))
            quit = true;
    }
    platform::ClearMessageQueue();
    return quit;
}

// Gives the stream a game window that declines every line, so that commands go on to the engine's
// own table.
class ServerCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A quit left over from an earlier test would otherwise be taken for this one's.
        platform::ClearMessageQueue();
        stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, window.Object());
    }
    // The window is declared after the stream and so destroyed before it; the stream has to let go
    // of its script objects first.
    void TearDown() override { stream.ReleaseScriptObjects(); }

    // Runs the line and returns the error lines it logged.
    std::string Run(const char* line)
    {
        testing::internal::CaptureStderr();
        stream.ServerCommand(line);
        return testing::internal::GetCapturedStderr();
    }

    // Declared before the stream, so it exists first and outlives it. The commands change this
    // player although the tests never hand it to the stream.
    CPythonPlayer player;
    CPythonNetworkStream stream;
    // 0 counts as false in Python, so the script declines.
    CommandWindow window{"0"};
};
} // namespace

TEST(SplitServerCommand, WordsQuotesAndFailures)
{
    struct Case
    {
        const char* text;
        bool ok;
        std::vector<std::string> words;
    };
    // Quotes keep blanks inside one word, and an empty pair still counts as a word. A line without
    // words fails, and so does an unclosed quote, but the words read before that quote remain in
    // the list.
    const Case cases[] = {
        {"cube open 5", true, {"cube", "open", "5"}},
        {"   lead  and   trail   ", true, {"lead", "and", "trail"}},
        {"say \"two words\" end", true, {"say", "two words", "end"}},
        {"\"\" empty", true, {"", "empty"}},
        {"", false, {}},
        {"     ", false, {}},
        {"first \"never closed", false, {"first"}},
    };
    for (const Case& c : cases)
    {
        // The old entry shows that the list is cleared even when the split fails.
        std::vector<std::string> words{"stale"};
        EXPECT_EQ(CPythonNetworkStream::SplitServerCommand(c.text, &words, " "), c.ok) << c.text;
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST_F(ServerCommands, TheScriptSeesEveryLineFirstAndATrueAnswerEndsIt)
{
    CommandWindow handling("True");
    // Replaces the fixture's window for the first half. This local window dies before TearDown, so
    // the fixture's own is put back below.
    stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, handling.Object());
    EXPECT_EQ(Run("QUIT"), "");
    // The script's true answer ended the line, so the engine's quit never ran.
    EXPECT_FALSE(QuitWasPosted());
    EXPECT_EQ(handling.Calls(), "[('Run', 'QUIT')]");

    // A false answer leaves the line to the engine: quit is matched without regard to case.
    stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, window.Object());
    Run("QuIt");
    EXPECT_TRUE(QuitWasPosted());
    // The script gets the line as it was sent, with its case unchanged.
    EXPECT_EQ(window.Calls(), "[('Run', 'QuIt')]");
}

TEST_F(ServerCommands, WithoutAGameWindowTheParserWindowIsAsked)
{
    // 1 is accepted like True: the answer is judged by its truth value.
    CommandWindow parser("1");
    // With the game window gone, the stream turns to the parser window set next.
    stream.ClearPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, window.Object());
    stream.SetServerCommandParserWindow(parser.Object());
    Run("quit");
    EXPECT_FALSE(QuitWasPosted());
    EXPECT_EQ(parser.Calls(), "[('Run', 'quit')]");
}

TEST_F(ServerCommands, WindowCommandsPassTheirWords)
{
    // 5000000000 does not fit into 32 bits and must arrive whole. In "cube r_list" the word after
    // the number is skipped. "ObserverTeamInfo", "BettingMoney" and "cube unknown" are here only
    // to show that they log nothing.
    const char* lines[] = {
        "gift",
        "cube open 7",
        "cube close",
        "cube info 5000000000 2 3",
        "cube success 4 5",
        "cube fail",
        "cube r_list 6 ignored list:text",
        "cube m_info 1 2 materials",
        "cube unknown",
        "ObserverCount 12",
        "ObserverMode 1",
        "ObserverTeamInfo a b c",
        "messenger_auth Friend",
        "setblockmode 9",
        "BettingMoney 100",
    };
    for (const char* line : lines)
        EXPECT_EQ(Run(line), "") << line;
    // "ObserverMode 1" sets the player's state as well as calling the window.
    EXPECT_TRUE(player.IsObserverMode());
    const std::string calls = window.Calls();
    // The list also holds a 'Run' entry for each line, so the calls are searched for in order
    // instead of comparing the whole text.
    const char* expected[] = {
        "('Gift_Show',)",
        "('BINARY_Cube_Open', 7)",
        "('BINARY_Cube_Close',)",
        "('BINARY_Cube_UpdateInfo', 5000000000, 2, 3)",
        "('BINARY_Cube_Succeed', 4, 5)",
        "('BINARY_Cube_Failed',)",
        "('BINARY_Cube_ResultList', 6, 'list:text')",
        "('BINARY_Cube_MaterialInfo', 1, 2, 'materials')",
        "('BINARY_BettingGuildWar_UpdateObserverCount', 12)",
        "('BINARY_BettingGuildWar_SetObserverMode', 1)",
        "('OnMessengerAddFriendQuestion', 'Friend')",
        "('OnBlockMode', 9)",
    };
    std::size_t from = 0;
    for (const char* call : expected)
    {
        const std::size_t at = calls.find(call, from);
        ASSERT_NE(at, std::string::npos) << call << " in order in " << calls;
        // The next search starts at this call, not behind it, which is enough because no two
        // expected calls are alike.
        from = at;
    }
    // "cube unknown" runs after "cube m_info", so a call it made would stand behind MaterialInfo.
    EXPECT_EQ(calls.find("Cube_", calls.find("MaterialInfo") + 1), std::string::npos) << "cube unknown does nothing";
}

TEST_F(ServerCommands, WrongWordCountsLogTheStrangeCountLine)
{
    struct Case
    {
        const char* line;
        const char* log;
    };
    // The count includes the command word, so "cube info 1 2" logs 4. The two list commands log 5,
    // the number of words they take, whatever was sent: "cube m_info 1" has only three.
    const Case cases[] = {
        {"cube info 1 2", "(c_szCommand=cube info 1 2) - Strange Parameter Count : 4"},
        {"cube r_list 1 2", "(c_szCommand=cube r_list 1 2) - Strange Parameter Count : 5"},
        {"cube m_info 1", "(c_szCommand=cube m_info 1) - Strange Parameter Count : 5"},
        {"cube", "(c_szCommand=cube) - Strange Parameter Count : 1"},
        {"cube open", "(c_szCommand=cube open) - Strange Parameter Count : 2"},
        {"cube success 1", "(c_szCommand=cube success 1) - Strange Parameter Count : 3"},
        {"BettingMoney", "(c_szCommand=BettingMoney) - Strange Parameter Count : 1"},
        {"ObserverCount 1 2", "Strange Parameter Count : 3"},
        {"ObserverMode", "Strange Parameter Count : 1"},
        {"StoneDetect 1 2", "Strange Parameter Count : 3"},
        {"StartStaminaConsume 1", "Strange Parameter Count : 2"},
        {"StopStaminaConsume 1 2", "Strange Parameter Count : 3"},
    };
    for (const Case& c : cases)
        EXPECT_NE(Run(c.line).find(c.log), std::string::npos) << c.line;
    // A line with the wrong count must leave the player as it was.
    EXPECT_FALSE(player.IsObserverMode());
    EXPECT_FALSE(player.IsStaminaConsuming());
    // The command method records itself as 'Run', so "BINARY_" would appear only if another window
    // method had been called.
    EXPECT_EQ(window.Calls().find("BINARY_"), std::string::npos) << window.Calls();
}

TEST_F(ServerCommands, PlayerStateCommands)
{
    Run("StartStaminaConsume 10 500");
    EXPECT_TRUE(player.IsStaminaConsuming());
    // The number sent with the stop becomes the player's stamina, here 250.
    Run("StopStaminaConsume 250");
    EXPECT_FALSE(player.IsStaminaConsuming());
    EXPECT_FLOAT_EQ(player.GetStamina(), 250.0f);

    // This flag is kept by the stream, not by the player.
    Run("combo 1");
    EXPECT_TRUE(stream.IsComboSkillFlag());
    Run("combo 0");
    EXPECT_FALSE(stream.IsComboSkillFlag());

    Run("auto_hunt distance 1");
    EXPECT_TRUE(player.IsAutoHuntStayNearStart());
}

TEST_F(ServerCommands, UnknownCommandsAndMissingCharacters)
{
    // "dance3 5" below is known and stays silent, while "Dance3" is not found; quit, by contrast,
    // ignores case.
    EXPECT_NE(Run("Dance3 5").find("Unknown Server Command Dance3 5 | Dance3"), std::string::npos)
        << "the emotion table is case-sensitive";
    EXPECT_NE(Run("teleport 1 2").find("Unknown Server Command teleport 1 2 | teleport"), std::string::npos);
    // Four words pass the count check, so the command gets as far as looking for character 10 and
    // logs that it is missing.
    EXPECT_NE(Run("StoneDetect 10 2 90").find("(c_szCommand=StoneDetect 10 2 90) - Not Exist Instance"),
              std::string::npos);
    // Commands whose characters do not exist, or that lack words, do nothing.
    for (const char* line : {"dance3 5", "clap", "clap 5", "kiss 1", "slap 1 2", "   ", "say \"open"})
        EXPECT_EQ(Run(line), "") << line;
    // Checked once for all the lines above, including the blank one and the unclosed quote, which
    // do not split into a command.
    EXPECT_FALSE(QuitWasPosted());
}
