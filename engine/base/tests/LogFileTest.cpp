#include "base/LogFile.h"

#include "base/Timer.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace
{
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
        m_dir = std::filesystem::temp_directory_path() /
                ("logfile_test_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir / "Temp");
        std::filesystem::current_path(m_dir);
        m_savedStderr = dup(fileno(stderr));
    }
    void TearDown() override
    {
        std::fflush(stderr);
        dup2(m_savedStderr, fileno(stderr));
        close(m_savedStderr);
        std::filesystem::current_path(m_oldCwd);
        std::filesystem::remove_all(m_dir);
    }
    std::string SysErr() const
    {
        std::fflush(stderr);
        return ReadAll(m_dir / "Temp/syserr.txt");
    }

    std::filesystem::path m_oldCwd;
    std::filesystem::path m_dir;
    int m_savedStderr = -1;
};

TEST_F(LogFileTest, TraceErrorIsStampedAndEndsWithNewline)
{
    OpenLogFile(false);
    TraceError("abc %d", 7);
    const std::string text = SysErr();
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4} \d{2}:\d{2}:\d{5} :: abc 7\n)"))) << text;
}

TEST_F(LogFileTest, MessageEndingInNewlineLeavesEmptyLine)
{
    OpenLogFile(false);
    TraceError("abc\n");
    EXPECT_TRUE(SysErr().ends_with(":: abc\n\n"));
}

TEST_F(LogFileTest, OverlongMessageIsWrittenEmpty)
{
    OpenLogFile(false);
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
    OpenLogFile(false);
    Trace("abc");
    Tracen("abc");
    Tracef("abc %d", 1);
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
    const std::regex entry(R"(\d{4} \d{2}:\d{2}:\d{5} :: )");
    const std::string stripped = std::regex_replace(log, entry, "|");
    EXPECT_EQ(stripped, "|abc|\n||n=5\n|shown|\n|SYSERR: bad\n");
    SetTraceLevel(0);
}

TEST_F(LogFileTest, LogBoxDefaultsCaptionToLog)
{
    std::string caption;
    std::string text;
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
    platform::SetMessageBoxHandler({});
}
} // namespace
