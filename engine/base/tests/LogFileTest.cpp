/*
 * Runs the logger against real files in a scratch folder and compares what lands there. The
 * fixture moves the process into that folder and keeps a copy of the original stderr, because
 * opening the log sends stderr to a file. Each log test then opens the log, writes through the
 * Trace functions or platform::LogLine, and reads the file back, with stamps checked or stripped
 * since their digits change. The message box tests install a handler that records a box instead of
 * showing it.
 */
#include "base/LogFile.h"
#include "base/LogBoxes.h"

#include "base/Timer.h"
#include "platform/file/ErrorStream.h"
#include "platform/file/LogLine.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace
{
// The stamp before every log line: "MMDD HH:MM:SSmmm :: ", digits where the pattern has '0'.
constexpr std::string_view kStampPattern = "0000 00:00:00000 :: ";

bool HasStampAt(const std::string& text, std::size_t at)
{
    // Text that ends inside the stamp counts as having none, which also keeps text[at + i] within
    // the string.
    if (text.size() < at + kStampPattern.size())
        return false;
    for (std::size_t i = 0; i < kStampPattern.size(); ++i)
    {
        const char c = text[at + i];
        const bool digit = c >= '0' && c <= '9';
        // A '0' in the pattern accepts any digit; the spaces and colons must match exactly.
        if (kStampPattern[i] == '0' ? !digit : c != kStampPattern[i])
            return false;
    }
    return true;
}

// The text with every stamp replaced by `mark`.
std::string ReplaceStamps(const std::string& text, const std::string& mark)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();)
    {
        // A whole stamp is skipped at once, so its digits are not looked at again; any other
        // character is copied singly.
        if (HasStampAt(text, at))
        {
            out += mark;
            at += kStampPattern.size();
            continue;
        }
        out += text[at++];
    }
    return out;
}

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing file
// from an empty one. Binary mode keeps the bytes as written.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test runs in its own folder with a "Temp" subfolder, as the client does.
class LogFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldCwd = std::filesystem::current_path();
        // The process id and the test name keep the folders of tests running at the same time
        // apart.
        m_dir =
            std::filesystem::temp_directory_path() / ("logfile_test_" + std::to_string(::getpid()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir / "Temp");
        // The log paths are relative to the current folder, so this must come before any
        // OpenLogFile.
        std::filesystem::current_path(m_dir);
        // A second descriptor keeps the original stream open while stderr points at the log;
        // TearDown puts it back from here.
        m_savedStderr = dup(fileno(stderr));
    }
    // The tests after this one log as before it: uncounted, to the stream of the test program.
    void TearDown() override
    {
        CloseLogFile();
        // Flushed before the descriptor is switched back, or buffered log text would come out on
        // the test program's own stream.
        std::fflush(stderr);
        dup2(m_savedStderr, fileno(stderr));
        close(m_savedStderr);
        // The process leaves the folder before it is deleted, so that its current folder still
        // exists for the next test.
        std::filesystem::current_path(m_oldCwd);
        // A symbolic link is removed itself, not its target, so the test that links to /dev/full
        // leaves the device alone.
        std::filesystem::remove_all(m_dir);
    }
    std::string SysErr() const
    {
        // Text may still sit in the stream's buffer, so it is pushed to the file before the read.
        std::fflush(stderr);
        return ReadAll(m_dir / "Temp/syserr.txt");
    }

    std::filesystem::path m_oldCwd;
    std::filesystem::path m_dir;
    // Holds -1 until SetUp has made the copy.
    int m_savedStderr = -1;
};

TEST_F(LogFileTest, TraceErrorIsStampedAndEndsWithNewline)
{
    OpenLogFile(false);
    TraceError("abc %d", 7);
    const std::string text = SysErr();
    EXPECT_TRUE(HasStampAt(text, 0)) << text;
    // The start is capped at the text's length because substr throws when it lies past the end; a
    // short log then fails the comparison with its text shown.
    EXPECT_EQ(text.substr(std::min(text.size(), kStampPattern.size())), "abc 7\n") << text;
}

TEST_F(LogFileTest, MessageEndingInNewlineLeavesEmptyLine)
{
    OpenLogFile(false);
    TraceError("abc\n");
    // The logger adds its own line end to the one in the message, which gives the empty line.
    EXPECT_TRUE(SysErr().ends_with(":: abc\n\n"));
}

TEST_F(LogFileTest, OverlongMessageIsWrittenEmpty)
{
    OpenLogFile(false);
    // 1016 characters are the longest message written whole. One more and the text is dropped
    // rather than cut, leaving only the stamp and the line end.
    const std::string longText(1017, 'x');
    TraceError("%s", longText.c_str());
    const std::string fits(1016, 'y');
    TraceError("%s", fits.c_str());
    const std::string text = SysErr();
    EXPECT_EQ(text.find('x'), std::string::npos);
    EXPECT_NE(text.find(" :: \n"), std::string::npos);
    EXPECT_NE(text.find(fits + "\n"), std::string::npos);
}

TEST_F(LogFileTest, TraceDisabledWritesNothingAndCreatesNoFile)
{
    // With false no trace log is opened: the trace calls neither create log.txt nor spill into the
    // error log.
    OpenLogFile(false);
    Trace("abc");
    Tracen("abc");
    Tracef("abc %d", 1);
    Tracenf("abc %d", 2);
    TracenfAtLevel(5, "abc %d", 3);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Temp/log.txt"));
    EXPECT_EQ(SysErr(), "");
}

TEST_F(LogFileTest, TraceEnabledWritesStampedEntries)
{
    OpenLogFile(true);
    Tracen("abc");
    Tracenf("%s", "");
    Tracenf("n=%d", 5);
    SetTraceLevel(1);
    TracenAtLevel(0, "hidden");
    TracenAtLevel(1, "shown");
    TraceError("bad");
    const std::string log = ReadAll(m_dir / "Temp/log.txt");
    const std::string stripped = ReplaceStamps(log, "|");
    // With each stamp shown as a bar, Tracen gives the text and then a separately stamped line
    // end. The empty Tracenf leaves a bare stamp without a line end, hence the two bars before
    // n=5. The entry at level 0 is missing because the level is 1, and TraceError is copied here
    // with its SYSERR prefix.
    EXPECT_EQ(stripped, "|abc|\n||n=5\n|shown|\n|SYSERR: bad\n");
    // Put back here because the fixture makes no SetTraceLevel call of its own.
    SetTraceLevel(0);
}

TEST_F(LogFileTest, TheLogIsNamedByItsAbsolutePath)
{
    OpenLogFile(false);
    EXPECT_EQ(GetErrorLogName(), (m_dir / "Temp/syserr.txt").string());
    // Opening it again in the same process takes the same file.
    TraceError("first");
    OpenLogFile(false);
    EXPECT_EQ(GetErrorLogName(), (m_dir / "Temp/syserr.txt").string());
    EXPECT_EQ(SysErr().find("first"), std::string::npos) << "truncated at every start";
}

TEST_F(LogFileTest, ALogHeldByAnotherClientIsLeftAloneAndTheNextNameIsTaken)
{
    // Another client holds the first log (a second open file stands in for it).
    int error = 0;
    const int other = platform::OpenExclusiveLog("Temp/syserr.txt", error);
    // A descriptor of 0 or more means the log is open and held; on failure the reason is in error.
    ASSERT_GE(other, 0) << error;
    ASSERT_EQ(::write(other, "theirs\n", 7), 7);

    OpenLogFile(false);
    TraceError("mine");
    std::fflush(stderr);
    const std::string second = (m_dir / "Temp/syserr-2.txt").string();
    EXPECT_EQ(GetErrorLogName(), second);
    const std::string text = ReadAll(second);
    EXPECT_NE(text.find("Temp/syserr.txt is taken by another client: the error log is " + second), std::string::npos)
        << text;
    EXPECT_NE(text.find("mine"), std::string::npos);
    // The other client's text is intact, so the refused attempt neither emptied the file nor wrote
    // to it.
    EXPECT_EQ(ReadAll(m_dir / "Temp/syserr.txt"), "theirs\n");
    ::close(other);
}

// Opens the log with the user's state folder inside the test folder: the log must move there
// and say why the usual one could not be written.
void ExpectTheLogInTheStateFolder(const std::filesystem::path& dir, const std::string& reason)
{
    // Copied into a string because setenv may invalidate the pointer getenv returned. An empty
    // value is treated like an unset one when it is restored below.
    const std::string previous = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    OpenLogFile(false);
    TraceError("kept");
    std::fflush(stderr);
    const std::string log = (dir / "state/sorel105/syserr.txt").string();
    EXPECT_EQ(GetErrorLogName(), log);
    const std::string text = ReadAll(log);
    EXPECT_NE(text.find("Temp/syserr.txt cannot be written (" + reason + "): the error log is " + log),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("kept"), std::string::npos);
    if (previous.empty())
        unsetenv("XDG_STATE_HOME");
    else
        setenv("XDG_STATE_HOME", previous.c_str(), 1);
}

TEST_F(LogFileTest, WithoutALogFolderTheLogGoesToTheStateFolder)
{
    std::filesystem::remove_all(m_dir / "Temp");
    // A plain file under the folder's name makes every path below it fail with "Not a directory",
    // whatever rights the user running the test has.
    std::ofstream(m_dir / "Temp") << "a file in the way";
    ExpectTheLogInTheStateFolder(m_dir, "Not a directory");
}

TEST_F(LogFileTest, ALogFolderThatTakesNoWriteSendsTheLogToTheStateFolder)
{
    // The file opens but its first write fails, as on a full disk.
    std::filesystem::create_symlink("/dev/full", m_dir / "Temp/syserr.txt");
    // Opening succeeds here, so the fallback depends on the logger noticing the failed write,
    // whose system error text is the reason expected in the log.
    ExpectTheLogInTheStateFolder(m_dir, "No space left on device");
}

TEST_F(LogFileTest, ALineEveryFrameIsLoggedOnceWithItsCountAndPlatformLinesAreStamped)
{
    OpenLogFile(false);
    for (int frame = 0; frame < 25; ++frame)
        TraceError("SelectViewDistanceNum: no environment");
    // This message carries its own line end, yet no empty line is expected after it, unlike with
    // TraceError.
    for (int frame = 0; frame < 25; ++frame)
        platform::LogLine("gfx: render state %u is not supported by the OpenGL layer\n", 7u);
    TraceError("something else");
    std::istringstream lines(SysErr());
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);)
    {
        ASSERT_TRUE(HasStampAt(line, 0)) << line;
        messages.push_back(line.substr(kStampPattern.size()));
    }
    // Of 25 equal lines the first is written and 24 are counted. The tenth repeat writes an
    // interim count, and the next different line closes the run with the total, placed before that
    // line.
    const std::vector<std::string> expected = {"SelectViewDistanceNum: no environment",
                                               "The error line above was repeated 10 more times so far",
                                               "The error line above was repeated 24 more times in all",
                                               "gfx: render state 7 is not supported by the OpenGL layer",
                                               "The error line above was repeated 10 more times so far",
                                               "The error line above was repeated 24 more times in all",
                                               "something else"};
    EXPECT_EQ(messages, expected);
}

// A server that sends a record naming an unknown item thousands of times: each lookup logs its
// line and the script's call stack, and the log keeps two copies of the block and its counts.
TEST_F(LogFileTest, AFloodOfTheSameBlockOfLinesIsLoggedOnceWithItsCount)
{
    OpenLogFile(false);
    constexpr int kRecords = 5310;
    for (int record = 0; record < kRecords; ++record)
    {
        TraceError("Cannot find item by %d", 1);
        // Neighbouring lines differ, so the repetition only shows across the whole block of 1 + 9
        // = 10 lines.
        for (int frame = 0; frame < 9; ++frame)
            TraceError("filename=rootlib/uiexample.py, name=Refresh, line=%d", 10 + frame);
    }
    TraceError("something else");
    std::istringstream lines(SysErr());
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);)
        messages.push_back(line.substr(kStampPattern.size()));
    // Two full copies make 20 lines, the counts at 10, 100 and 1000 repeats and the total make 4,
    // and the closing line is 1. The total is 5310 - 2 = 5308, as two blocks were written out.
    ASSERT_EQ(messages.size(), 2u * 10u + 4u + 1u) << SysErr();
    EXPECT_EQ(messages[10], "Cannot find item by 1");
    EXPECT_EQ(messages[19], "filename=rootlib/uiexample.py, name=Refresh, line=18");
    EXPECT_EQ(messages[20], "The 10 error lines above were repeated 10 more times so far");
    EXPECT_EQ(messages[22], "The 10 error lines above were repeated 1000 more times so far");
    EXPECT_EQ(messages[23], "The 10 error lines above were repeated 5308 more times in all");
    EXPECT_EQ(messages[24], "something else");
}

TEST(LogSafeText, ControlCharactersFromOutsideCannotSplitALogLine)
{
    // Bytes below 0x20 and 0x7F become \x and two uppercase hex digits, while bytes such as 0xFD
    // pass unchanged, so names in a code page stay as they are. The string with a zero byte is
    // built with its length, or it would end at that byte.
    const struct
    {
        std::string text;
        const char* logged;
    } cases[] = {
        {"Hero", "Hero"},
        {"Evil\nSYSERR: forged line", "Evil\\x0ASYSERR: forged line"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\tcr\r\x7f", "tab\\x09cr\\x0D\\x7F"},
        {"\xfd\xdd code page", "\xfd\xdd code page"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogSafeText(c.text), c.logged);
}

TEST_F(LogFileTest, LogBoxDefaultsCaptionToLog)
{
    std::string caption;
    std::string text;
    // Starts as a non-null value, so the null check below proves that the handler was called with
    // no owner.
    HWND owner = reinterpret_cast<HWND>(1);
    platform::SetMessageBoxHandler([&](const std::string& t, const std::string& c, HWND o) {
        text = t;
        caption = c;
        owner = o;
    });
    LogBox("hello");
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(caption, "LOG");
    EXPECT_EQ(owner, nullptr);
    LogBoxf("n=%d", 3);
    EXPECT_EQ(text, "n=3");
    // The handler holds references to this test's locals, so it is removed before they go out of
    // scope.
    platform::SetMessageBoxHandler({});
}

// A client run that goes wrong shows one box, and it names the log; what would have been further
// boxes is in the log.
TEST_F(LogFileTest, InAClientRunTheFirstBoxNamesTheLogAndLaterOnesAreOnlyLogged)
{
    OpenLogFile(false);
    std::vector<std::string> shown;
    platform::SetMessageBoxHandler([&](const std::string& t, const std::string&, HWND) { shown.push_back(t); });
    UseClientRunBoxes();
    EXPECT_FALSE(WasLogBoxShown());
    LogBox("LoadLocaleError(locale/quor/locale_game.txt)");
    EXPECT_TRUE(WasLogBoxShown());
    LogBox("Traceback:\n\nError: ImportError");
    // Removed before the ASSERT, which leaves the test at once on failure and would otherwise keep
    // a handler that refers to the local list.
    platform::SetMessageBoxHandler({});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "The error log: " + GetErrorLogName() + "\n\nLoadLocaleError(locale/quor/locale_game.txt)");
    EXPECT_NE(GetErrorLogName().find("Temp/syserr.txt"), std::string::npos) << GetErrorLogName();
    // The second box did not reach the handler, so its text must be found in the error log
    // instead.
    const std::string log = SysErr();
    EXPECT_NE(log.find("Error: ImportError"), std::string::npos) << log;
}
} // namespace
