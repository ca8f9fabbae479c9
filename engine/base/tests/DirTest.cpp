/*
 * Checks the folder walker by recording its callbacks in order and comparing them with a small
 * tree built on disk. The walker itself does not descend: the test's folder callback starts a
 * nested walk with the same filter, and a false from any callback travels back up through those
 * nested walks. Each test gets its own temporary tree, removed afterwards.
 */
#include "base/Dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
// Records every visit; recurses into folders as the property loader does.
class RecordingDir : public CDir
{
public:
    explicit RecordingDir(std::vector<std::string>& visits, const std::string& stopAt = "")
        : m_visits(visits), m_stopAt(stopAt)
    {
    }

protected:
    bool OnFolder(const char* filter, const char* path, const char* name) override
    {
        m_visits.push_back(std::string("D ") + path + name + " " + filter);
        RecordingDir sub(m_visits, m_stopAt);
        // Passing on the nested result is what lets a stop inside a subfolder end the outer walk
        // too. The path already ends in a separator, so the name is simply appended.
        return sub.Create(filter, (std::string(path) + name).c_str());
    }
    bool OnFile(const char* path, const char* name) override
    {
        m_visits.push_back(std::string("F ") + path + name);
        // With the default empty stop name no file matches, and the walk runs to its end.
        return name != m_stopAt;
    }

private:
    // A reference shared with the nested walkers, which keeps all visits in one list; the list
    // must outlive them.
    std::vector<std::string>& m_visits;
    std::string m_stopAt;
};

class DirTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root =
            std::filesystem::temp_directory_path() / ("dir_test_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // Creates the root and sub together, before the loop writes sub/b.prt.
        std::filesystem::create_directories(m_root / "sub");
        for (const char* name : {"a.prt", "README", ".hidden.prt", "sub/b.prt", "z.prt"})
            std::ofstream(m_root / name) << "x";
        std::filesystem::create_directories(m_root / ".svn");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path m_root;
};

TEST_F(DirTest, WalksFilesWithADotAndFoldersNotBeginningWithOne)
{
    std::vector<std::string> visits;
    RecordingDir dir(visits);
    EXPECT_TRUE(dir.Create("*.prt", m_root.c_str()));

    // The walker joins with a backslash, even on a file system that uses slashes.
    const std::string base = m_root.string() + "\\";
    const std::vector<std::string> expected = {
        "F " + base + "a.prt",
        "D " + base + "sub *.prt",
        "F " + base + "sub\\b.prt",
        "F " + base + "z.prt",
    };
    EXPECT_EQ(visits, expected);
}

TEST_F(DirTest, CallbackFalseStopsTheWalk)
{
    std::vector<std::string> visits;
    RecordingDir dir(visits, "b.prt");
    // The given path already ends in a slash and still gets a backslash, hence the doubled
    // separator expected below. The three visits are a.prt, the folder sub and b.prt.
    EXPECT_FALSE(dir.Create("", (m_root.string() + "/").c_str()));
    EXPECT_EQ(visits.back(), "F " + m_root.string() + "/\\sub\\b.prt");
    EXPECT_EQ(visits.size(), 3u); // z.prt was never reached
}

TEST_F(DirTest, MissingFolderIsNotAnError)
{
    std::vector<std::string> visits;
    RecordingDir dir(visits);
    // The result is true as for an empty folder, so callers cannot tell the two apart by it.
    EXPECT_TRUE(dir.Create("", (m_root / "missing").c_str()));
    EXPECT_TRUE(visits.empty());
}
} // namespace
