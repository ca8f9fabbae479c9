/*
 * Checks listing, creating and probing folders, and the making of temporary files, against the
 * real file system. The folder tests work below a root of their own that is removed afterwards.
 * Several paths are given with backslashes, which the platform functions must accept alongside
 * forward slashes.
 */
#include "platform/file/Directory.h"
#include "platform/file/TempFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
class DirectoryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random number separates parallel runs and the test name separates tests within one
        // run.
        m_root =
            std::filesystem::temp_directory_path() / ("directory_test_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path m_root;
};

TEST_F(DirectoryTest, ListsEntriesSortedWithTheirKind)
{
    // Created out of order and with the folder in the middle by name, so neither creation order
    // nor grouping by kind would pass.
    std::filesystem::create_directories(m_root / "b_folder");
    std::ofstream(m_root / "c.txt") << "x";
    std::ofstream(m_root / "a.txt") << "x";

    std::vector<platform::DirectoryEntry> entries;
    ASSERT_TRUE(platform::ListDirectory((m_root.string() + "\\").c_str(), entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "a.txt");
    EXPECT_FALSE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, "b_folder");
    EXPECT_TRUE(entries[1].isFolder);
    EXPECT_EQ(entries[2].name, "c.txt");
}

TEST_F(DirectoryTest, MissingFolderIsAFailure)
{
    // Starts with an old entry to prove that a failed listing clears the result.
    std::vector<platform::DirectoryEntry> entries{{"stale", false}};
    EXPECT_FALSE(platform::ListDirectory((m_root / "missing").c_str(), entries));
    EXPECT_TRUE(entries.empty());
}

TEST_F(DirectoryTest, CreateFolderAndPathExists)
{
    const std::string folder = m_root.string() + "\\new";
    EXPECT_FALSE(platform::PathExists(folder.c_str()));
    EXPECT_TRUE(platform::CreateFolder(folder.c_str()));
    EXPECT_TRUE(platform::PathExists(folder.c_str()));
    EXPECT_FALSE(platform::CreateFolder(folder.c_str())); // exists already
    // Only the last part of a path is created, so a missing parent is a failure.
    EXPECT_FALSE(platform::CreateFolder((m_root / "no/parent").c_str()));
    EXPECT_FALSE(platform::PathExists(""));
}

TEST(TempFile, IsPrivateAndUnique)
{
    std::string first;
    std::string second;
    ASSERT_TRUE(platform::CreateUniqueTempFile("tst", first));
    // The same prefix again, so the difference must come from the function.
    ASSERT_TRUE(platform::CreateUniqueTempFile("tst", second));
    EXPECT_NE(first, second);
    const auto perms = std::filesystem::status(first).permissions();
    // Masks out the owner's bits; group and others must have no access.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    EXPECT_EQ(std::filesystem::path(first).extension(), ".tmp");
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}
} // namespace
