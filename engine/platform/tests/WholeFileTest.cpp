/*
 * Checks reading a whole file into memory, with the outcome carried in the returned object. Write
 * puts a file into the fixture's own folder and hands back its path, which goes straight to
 * WholeFile::Read. The tests then compare the bytes or, for a failure, the missing flag and the
 * reason text.
 */
#include "platform/file/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <sys/stat.h>

namespace
{
class WholeFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder =
            std::filesystem::temp_directory_path() / ("platform_whole_file_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Any subfolder in the name must exist beforehand, because the stream does not create folders.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const auto path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path m_folder;
};

TEST_F(WholeFileTest, ReadsEveryByte)
{
    // The NUL at the start would cut short a read that treats the bytes as C text, and the 'z' at
    // the end exposes a lost tail.
    std::string bytes(200000, 'x');
    bytes[0] = '\0';
    bytes.back() = 'z';
    platform::WholeFile file = platform::WholeFile::Read(Write("big.bin", bytes));
    ASSERT_TRUE(file.IsRead()) << file.Reason();
    EXPECT_EQ(file.Bytes(), bytes);
    EXPECT_EQ(file.TakeBytes(), bytes);
}

TEST_F(WholeFileTest, AnEmptyFileIsReadAsNoBytes)
{
    const platform::WholeFile file = platform::WholeFile::Read(Write("empty.txt", ""));
    EXPECT_TRUE(file.IsRead());
    EXPECT_TRUE(file.Bytes().empty());
}

TEST_F(WholeFileTest, BackslashesSeparateFolders)
{
    std::filesystem::create_directories(m_folder / "sub");
    Write("sub/a.txt", "abc");
    // On POSIX systems a backslash is an ordinary file name character, so this path opens only if
    // Read turns it into a slash.
    const std::string name = m_folder.string() + "\\sub\\a.txt";
    EXPECT_EQ(platform::WholeFile::Read(name).Bytes(), "abc");
}

// What cannot be read comes back as a reason, never as an exception or a hang.
TEST_F(WholeFileTest, FailuresAreReportedByValue)
{
    std::filesystem::create_directories(m_folder / "folder");
    // Opening a FIFO for reading normally blocks until a writer appears, so Read has to recognise
    // its type without waiting.
    const std::string fifo = (m_folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case
    {
        std::string path;
        bool missing;
        std::string reason;
    };
    // Missing covers an absent parent folder as well as an absent file. A path below the regular
    // file "plain" fails differently, with "Not a directory", and does not count as missing.
    const Case cases[] = {
        {(m_folder / "missing.cfg").string(), true, "does not exist"},
        {(m_folder / "folder").string(), false, "is a folder"},
        {fifo, false, "is not a regular file"},
        {"/dev/null", false, "is not a regular file"},
        {(m_folder / "missing" / "below.cfg").string(), true, "does not exist"},
        {Write("plain", "x") + "/below.cfg", false, "cannot be read: Not a directory"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const platform::WholeFile file = platform::WholeFile::Read(c.path);
        EXPECT_FALSE(file.IsRead());
        EXPECT_EQ(file.IsMissing(), c.missing);
        EXPECT_EQ(file.Reason(), c.reason);
        EXPECT_TRUE(file.Bytes().empty());
    }
}
} // namespace
