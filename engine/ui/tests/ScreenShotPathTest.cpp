/*
 * Checks how screenshot names and folders are built and that a caller's prefix cannot lead out of
 * the pictures folder. The fixture points XDG_PICTURES_DIR at a temporary folder, which it removes
 * before and after each test. A fixed time keeps the expected names constant.
 */
#include "ui/ScreenShotPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
std::tm MarchThird()
{
    std::tm time{};
    // tm_mon counts from 0, so 2 is March and appears as 03 in the name.
    time.tm_mon = 2;
    time.tm_mday = 3;
    time.tm_hour = 14;
    time.tm_min = 5;
    time.tm_sec = 9;
    return time;
}

class ScreenShotPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("ui_screenshot_path_test_" + std::to_string(::getpid()));
        // Leftovers go, and the folder is not made again here, so the folder test sees it created
        // by the tested code.
        std::filesystem::remove_all(m_folder);
        setenv("XDG_PICTURES_DIR", m_folder.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_PICTURES_DIR");
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

TEST_F(ScreenShotPathTest, FileNameIsMonthDayAndTime)
{
    EXPECT_EQ(CScreenShotPath::MakeFileName(MarchThird()), "0303_140509.jpg");
}

TEST_F(ScreenShotPathTest, ScreenShotFolderIsCreatedInsideThePicturesFolder)
{
    std::string folder;
    ASSERT_TRUE(CScreenShotPath::GetScreenShotFolder(&folder));
    EXPECT_EQ(folder, m_folder.string() + "/VAREK2/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ScreenShotPathTest, RelativePicturesVariableFallsBackToHome)
{
    setenv("XDG_PICTURES_DIR", "relative/pictures", 1);
    std::string folder;
    ASSERT_TRUE(CScreenShotPath::GetPicturesFolder(&folder));
    // The test needs HOME to be set, because a std::string cannot be built from a null pointer.
    EXPECT_EQ(folder, std::string(std::getenv("HOME")) + "/Pictures/");
}

TEST_F(ScreenShotPathTest, PrefixStaysInsideThePicturesFolder)
{
    struct TCase
    {
        const char* prefix;
        bool accepted;
        const char* relative;
    };
    const TCase cases[] = {
        {"shot_", true, "shot_0303_140509.jpg"},
        {"album/", true, "album/0303_140509.jpg"},
        {"album\\x_", true, "album/x_0303_140509.jpg"},
        {"", true, "0303_140509.jpg"},
        {"/tmp/evil_", false, ""},
        {"../outside_", false, ""},
        {"a/../../b", false, ""},
        {"..\\up", false, ""},
    };
    for (const TCase& c : cases)
    {
        std::string path;
        EXPECT_EQ(CScreenShotPath::MakePrefixedPath(c.prefix, MarchThird(), &path), c.accepted) << c.prefix;
        if (c.accepted)
        {
            EXPECT_EQ(path, m_folder.string() + "/" + c.relative) << c.prefix;
        }
    }
}

TEST_F(ScreenShotPathTest, OverlongPathIsRefused)
{
    std::string path;
    // 600 characters of prefix already exceed the allowed length, and a refusal leaves the output
    // empty.
    EXPECT_FALSE(CScreenShotPath::MakePrefixedPath(std::string(600, 'a'), MarchThird(), &path));
    EXPECT_TRUE(path.empty());
}
} // namespace
