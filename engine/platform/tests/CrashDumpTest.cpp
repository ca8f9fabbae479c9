/*
 * Crashes child processes on purpose and reads the reports they leave behind. Each death test
 * moves into a fresh temporary folder, lets the child install the filter and raise a signal, then
 * looks from the parent for files under Temp/logs. The child inherits the working folder, which is
 * how both sides find the same relative path.
 */
#include "platform/crash/CrashDump.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Makes a new folder the working one for as long as the object lives, then returns to the previous
// one.
class CrashFolder
{
public:
    CrashFolder()
    {
        std::random_device random;
        m_previous = fs::current_path();
        m_path = fs::temp_directory_path() / ("client-crash-test-" + std::to_string(random()));
        fs::create_directories(m_path);
        fs::current_path(m_path);
    }
    ~CrashFolder()
    {
        std::error_code ignored;
        // Leaves the folder before deleting it. The error_code forms don't throw, which a
        // destructor must not do.
        fs::current_path(m_previous, ignored);
        fs::remove_all(m_path, ignored);
    }

private:
    fs::path m_previous;
    fs::path m_path;
};

// Puts the file name on the first line of each text, so one string serves for checks of name and
// content. No log folder gives an empty list.
std::vector<std::string> Reports()
{
    std::vector<std::string> texts;
    if (!fs::exists("Temp/logs"))
        return texts;
    for (const auto& entry : fs::directory_iterator("Temp/logs"))
    {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << entry.path().filename().string() << "\n" << file.rdbuf();
        texts.push_back(text.str());
    }
    return texts;
}

volatile int g_afterCrash = 0;

// Kept out of line so that it has a frame of its own, whose name the test looks for in the stack.
[[gnu::noinline]] void CrashInsideTheClient(int sig)
{
    platform::InstallCrashDumpFilter(40999);
    std::raise(sig);
    g_afterCrash = 1; // keeps this frame on the stack (no tail call into raise)
}
} // namespace

TEST(CrashDump, FileNameCarriesRevisionAndLocalTime)
{
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so month 11 appears as 12 in the name.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 17;
    tm.tm_hour = 1;
    tm.tm_min = 15;
    tm.tm_sec = 30;
    EXPECT_EQ(platform::CrashDumpFileName(40999, tm), "Temp/logs/varek2client_40999_20261217_011530.txt");
}

TEST(CrashDumpDeathTest, CrashingProcessLeavesAReport)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child keeps the working folder
    const struct
    {
        int sig;
        const char* name;
    } cases[] = {{SIGSEGV, "SIGSEGV"}, {SIGFPE, "SIGFPE"}};
    for (const auto& c : cases)
    {
        CrashFolder folder;
        // Only Temp is made here; the logs folder inside it is left to the crash handler.
        fs::create_directories("Temp");
        // The process must still die of the original signal after the report is written.
        EXPECT_EXIT(CrashInsideTheClient(c.sig), ::testing::KilledBySignal(c.sig), "");

        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << c.name;
        const std::string& report = reports[0];
        // Searching backwards from position 0 can match only at the start.
        EXPECT_EQ(report.rfind("varek2client_40999_", 0), 0u) << report;
        EXPECT_NE(report.find(std::string("(") + c.name + ")"), std::string::npos) << report;
        EXPECT_NE(report.find("stack:\n#0 0x"), std::string::npos) << report;
        EXPECT_NE(report.find("CrashInsideTheClient"), std::string::npos) << report;
    }
}

TEST(CrashDumpDeathTest, NoTempFolderMeansNoReport)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child keeps the working folder
    CrashFolder folder;
    EXPECT_EXIT(CrashInsideTheClient(SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "");
    EXPECT_FALSE(fs::exists("Temp"));
}
