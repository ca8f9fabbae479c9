/*
 * Checks the path helpers, first those that work on text alone and then those that touch the disk.
 * The text tests accept both slash and backslash and pin down whether an output string is appended
 * to, replaced or left alone. The disk tests run inside a temporary folder made the current
 * directory, so that they can use relative paths.
 */
#include "base/FilePath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

namespace
{
TEST(FilePath, GetFileExtension)
{
    const struct
    {
        const char* name;
        const char* extension;
    } cases[] = {
        {"x.tar.gz", "gz"}, {"a/b.x/d", ""},       {"a\\b.x\\d", ""}, {"noext", ""},
        {"trailing.", ""},  {"d:/x/y.TXT", "TXT"}, {"", ""},
    };
    for (const auto& c : cases)
    {
        // The extension is appended to what the string already holds. A dot counts only after the
        // last separator of either kind, so a/b.x/d has no extension.
        std::string out = "pre:";
        GetFileExtension(c.name, std::strlen(c.name), out);
        EXPECT_EQ(out, std::string("pre:") + c.extension) << c.name;
    }
}

TEST(FilePath, GetFileExtensionScansFromTheGivenLength)
{
    std::string out;
    GetFileExtension("a.bc.def", 4, out); // only "a.bc" is looked at
    EXPECT_EQ(out, "bc");
}

TEST(FilePath, GetFileDirectory)
{
    const struct
    {
        const char* path;
        const char* folder;
    } cases[] = {{"d:/x/y.txt", "d:/x/"}, {"y.txt", ""}, {"a\\b/c", "a\\b/"}, {"a/", "a/"}};
    for (const auto& c : cases)
    {
        // Unlike the extension, the folder replaces the old content. It keeps its final separator
        // and is empty when the path has none.
        std::string out = "junk";
        GetFileDirectory(c.path, out);
        EXPECT_EQ(out, c.folder) << c.path;
        EXPECT_STREQ(GetFileDirectoryStatic(c.path), c.folder) << c.path;
    }
}

TEST(FilePath, IsAbsolutePathLooksForAColon)
{
    EXPECT_TRUE(IsAbsolutePath("d:/x"));
    EXPECT_FALSE(IsAbsolutePath("/usr/x")); // the engine's own rule: only a drive counts
    EXPECT_FALSE(IsAbsolutePath("data/x"));
    EXPECT_FALSE(IsAbsolutePath(nullptr));
}

TEST(FilePath, NormalizePath)
{
    std::string out;
    NormalizePath("D:\\Ymir Work\\PC\\A.GR2", out);
    EXPECT_EQ(out, "d:/ymir work/pc/a.gr2");

    std::string text = "Pack\\\xC7\xD1Name";
    NormalizePathInPlace(text);
    EXPECT_EQ(text, "pack/\xC7\xD1name"); // bytes above 127 are left alone
}

TEST(FilePath, StripBasePath)
{
    std::string out = "untouched";
    // The base matches regardless of case and slash direction, while the remainder keeps the case
    // of the path.
    EXPECT_TRUE(StripBasePath("D:\\Data\\", "d:/data/Sub/File.txt", out));
    EXPECT_EQ(out, "Sub/File.txt");

    out = "untouched";
    EXPECT_FALSE(StripBasePath("d:/data/", "d:/data/", out)); // not shorter
    EXPECT_FALSE(StripBasePath("d:/other/", "d:/data/x", out));
    // A failed call leaves the output as it was.
    EXPECT_EQ(out, "untouched");
}

class FolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The current directory belongs to the whole process, so it is saved here before being
        // changed.
        m_oldCwd = std::filesystem::current_path();
        m_dir =
            std::filesystem::temp_directory_path() / ("filepath_test_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override
    {
        // Leaves the folder before deleting it; otherwise the process would be left with a current
        // directory that no longer exists.
        std::filesystem::current_path(m_oldCwd);
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_oldCwd;
    std::filesystem::path m_dir;
};

TEST_F(FolderTest, CreateDirectoryPathCreatesEachFolderBeforeASeparator)
{
    CreateDirectoryPath("Data/mark/10/");
    EXPECT_TRUE(std::filesystem::is_directory("Data/mark/10"));

    // Only text before a separator becomes a folder, so the file name at the end is not created.
    CreateDirectoryPath("Other\\x.txt");
    EXPECT_TRUE(std::filesystem::is_directory("Other"));
    EXPECT_FALSE(std::filesystem::exists("Other/x.txt"));

    // These calls have no result to check; they only have to return without harm, also for empty
    // and null paths.
    CreateDirectoryPath("Data/mark/10/"); // existing folders are fine
    CreateDirectoryPath("");
    CreateDirectoryPath(nullptr);
}

TEST_F(FolderTest, IsFileExist)
{
    EXPECT_FALSE(IsFileExist("missing.txt"));
    CreateDirectoryPath("Sub/");
    // A folder counts as existing too, with or without a trailing backslash.
    EXPECT_TRUE(IsFileExist("Sub"));
    EXPECT_TRUE(IsFileExist("Sub\\"));
}

TEST(FilePath, GetExecutablePathNamesThisProgram)
{
    std::string path;
    GetExecutablePath(path);
    // Tied to the name of the test program, so renaming that program means changing this line.
    EXPECT_EQ(std::filesystem::path(path).filename(), "base_tests");
}

TEST(FilePath, CreateTempFileNameMakesAnEmptyUniqueFile)
{
    const std::string first = CreateTempFileName();
    const std::string second = CreateTempFileName("lmbxyz");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second})
    {
        const std::filesystem::path path(name);
        // Searching backwards from position 0 makes this a test for the beginning of the name. It
        // looks at three letters only and holds for the default prefix as well.
        EXPECT_EQ(path.filename().string().rfind("lmb", 0), 0u) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
        // The call really creates the file, so the caller has to delete it.
        std::filesystem::remove(path);
    }
}
} // namespace
