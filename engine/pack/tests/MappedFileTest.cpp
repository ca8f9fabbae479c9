/*
 * Checks two file classes against known bytes: CMappedFile, which presents data to readers, and
 * CFileBase, which reads and writes through a file handle. A CMappedFile gets its data from a
 * mapped range of a file, from memory lent by the caller, or from an LZObject it takes over, and
 * size, position and reads are then checked on that data. Most expectations sit at the edges:
 * ranges past the end, seeks that must be clamped, short reads and names that are too long. Every
 * test works in its own temporary folder.
 */
#include "pack/MappedFile.h"

#include "base/FileBase.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "platform/file/File.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <random>

namespace
{
class MappedFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A random number plus the test name keeps runs at the same time out of each other's
        // folder, which matters because TearDown deletes it whole.
        m_dir = std::filesystem::temp_directory_path() /
                ("mappedfile_test_" + std::to_string(std::random_device{}()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const std::string path = (m_dir / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be mapped at once.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    // The i / 251 term breaks the 256-byte period of i * 7. Byte 0 is 0, but byte 4096 is 16, so
    // data taken from a wrong aligned offset does not compare equal.
    static std::vector<uint8_t> Pattern(std::size_t size)
    {
        std::vector<uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
        return bytes;
    }

    std::filesystem::path m_dir;
};

TEST_F(MappedFileTest, MapsWholeFileAndRanges)
{
    const std::size_t granularity = platform::GetAllocationGranularity();
    // Spans more than three granularity units, so the unaligned case starts inside the second unit
    // and not at the front of the file.
    const std::vector<uint8_t> bytes = Pattern(granularity * 3 + 100);
    const std::string path = WriteFile("data.bin", bytes);

    struct RangeCase
    {
        uint32_t offset, size, expected;
    };
    // An expected size of 0 means Create must fail. A requested size of 0 stands for the whole
    // file length, not for the rest after the offset, which is why offset 5 fails. In the last
    // case the sum wraps to 0x10, which would look like a valid end.
    const RangeCase cases[] = {
        {0, 0, uint32_t(bytes.size())},         // whole file
        {0, 10, 10},                            // start
        {uint32_t(granularity) + 13, 500, 500}, // unaligned offset
        {uint32_t(bytes.size()) - 7, 7, 7},     // tail
        {5, 0, 0},                              // whole size + offset exceeds
        {uint32_t(bytes.size()) - 7, 8, 0},     // past the end
        {0xFFFFFFF0u, 0x20, 0},                 // offset + size wraps in 32 bits
    };
    for (const RangeCase& c : cases)
    {
        CMappedFile file;
        const void* data = nullptr;
        const bool created = file.Create(path.c_str(), &data, c.offset, c.size);
        EXPECT_EQ(created, c.expected > 0) << c.offset << "+" << c.size;
        if (!created)
            continue;
        EXPECT_EQ(file.Size(), c.expected);
        EXPECT_EQ(file.GetData(), data);
        // The system maps only from aligned offsets, yet the returned pointer must be at the
        // requested byte.
        EXPECT_EQ(std::memcmp(data, bytes.data() + c.offset, c.expected), 0) << c.offset;
    }
}

TEST_F(MappedFileTest, EmptyOrMissingFileCannotBeMapped)
{
    const std::string empty = WriteFile("empty.bin", {});
    CMappedFile file;
    const void* data = nullptr;
    EXPECT_FALSE(file.Create(empty.c_str(), &data, 0, 0));
    EXPECT_FALSE(file.Create((m_dir / "missing.bin").string().c_str(), &data, 0, 0));
    // Neither failed attempt on this object may leave a size behind.
    EXPECT_EQ(file.Size(), 0u);
}

TEST_F(MappedFileTest, BackslashNamesOpen)
{
    std::filesystem::create_directories(m_dir / "sub");
    WriteFile("sub/a.txt", {'x', 'y'});
    // Where backslash is not a separator it is an ordinary character in a name, so the file is
    // found only if Create converts it.
    const std::string name = m_dir.string() + "\\sub\\a.txt";
    CMappedFile file;
    const void* data = nullptr;
    ASSERT_TRUE(file.Create(name.c_str(), &data, 0, 0));
    EXPECT_EQ(file.Size(), 2u);
}

TEST_F(MappedFileTest, SeekAndReadOnPresentedData)
{
    const std::vector<uint8_t> bytes = Pattern(10);
    CMappedFile file;
    // Presents the caller's memory without copying it, as the pointer checks below show, so bytes
    // has to outlive its use through file.
    file.SetData(10, bytes.data());

    struct SeekCase
    {
        uint32_t from;
        int64_t offset;
        int origin;
        uint32_t expected;
    };
    // Results are held between 0 and 10: 8 + 5 gives 10 and 2 - 9 gives 0. An offset from the end
    // counts backwards, so 3 gives 7 and -4 would give 14, held at 10. An unknown origin leaves
    // the position alone.
    const SeekCase cases[] = {
        {0, 20, CMappedFile::SEEK_TYPE_BEGIN, 10},  {0, 4, CMappedFile::SEEK_TYPE_BEGIN, 4},
        {8, 5, CMappedFile::SEEK_TYPE_CURRENT, 10}, {8, -3, CMappedFile::SEEK_TYPE_CURRENT, 5},
        {2, -9, CMappedFile::SEEK_TYPE_CURRENT, 0}, {0, 3, CMappedFile::SEEK_TYPE_END, 7},
        {0, 25, CMappedFile::SEEK_TYPE_END, 0},                   // further back than the data: clamped, no wrap
        {0, -4, CMappedFile::SEEK_TYPE_END, 10},    {6, 1, 7, 6}, // unknown origin
    };
    for (const SeekCase& c : cases)
    {
        // Puts the position at a known start, since a relative seek and the unknown origin both
        // depend on it.
        file.Seek(c.from, CMappedFile::SEEK_TYPE_BEGIN);
        EXPECT_EQ(file.Seek(c.offset, c.origin), c.expected) << c.from << " " << c.offset << " " << c.origin;
        EXPECT_EQ(file.GetCurrentSeekPoint(), bytes.data() + c.expected);
    }

    uint8_t out[4] = {};
    file.Seek(7);
    // Only three bytes remain after position 7. A read that cannot be met in full fails and does
    // not move the position.
    EXPECT_FALSE(file.Read(out, 4));
    EXPECT_EQ(file.GetPosition(), 7u);
    EXPECT_TRUE(file.Read(out, 3));
    EXPECT_EQ(std::memcmp(out, bytes.data() + 7, 3), 0);
    EXPECT_EQ(file.GetPosition(), 10u);
    // The position is at the end here, and reading nothing still succeeds.
    EXPECT_TRUE(file.Read(out, 0));
}

TEST_F(MappedFileTest, AppendDataBlockJoinsAndOwns)
{
    const std::vector<uint8_t> head = {1, 2, 3};
    const uint8_t tail[] = {4, 5};
    CMappedFile file;
    file.SetData(3, head.data());
    // The first three bytes are borrowed from head, so joining needs a buffer of the file's own
    // that holds both parts.
    const uint8_t* joined = file.AppendDataBlock(tail, 2);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(file.Size(), 5u);
    EXPECT_EQ(file.GetData(), joined);
    EXPECT_EQ(std::vector<uint8_t>(joined, joined + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    // This append starts from a buffer the file already owns. The earlier joined pointer is not
    // used after it, as the data may have moved.
    file.AppendDataBlock(tail, 1);
    EXPECT_EQ(file.Size(), 6u);
    file.Destroy();
    EXPECT_EQ(file.Size(), 0u);
}

TEST_F(MappedFileTest, BindsCompressedObjects)
{
    CLZO lzo;
    const std::vector<uint8_t> bytes = Pattern(3000);
    LZObject packed;
    ASSERT_TRUE(lzo.CompressMemory(packed, bytes.data(), uint32_t(bytes.size())));

    auto decoded = std::make_unique<LZObject>();
    ASSERT_TRUE(lzo.Decompress(*decoded, packed.GetBuffer(), packed.GetSize()));
    CMappedFile file;
    // Ownership moves into the file, and the size is that of the decompressed data, 3000 bytes.
    file.BindLZObject(std::move(decoded));
    ASSERT_EQ(file.Size(), bytes.size());
    EXPECT_EQ(std::memcmp(file.GetData(), bytes.data(), bytes.size()), 0);

    auto raw = std::make_unique<LZObject>();
    // Nothing is compressed or decoded here, so the size of 77 can only come from the allocated
    // buffer.
    raw->AllocBuffer(77);
    CMappedFile rawFile;
    rawFile.BindLZObjectBuffer(std::move(raw));
    EXPECT_EQ(rawFile.Size(), 77u);
}

TEST_F(MappedFileTest, FileBaseWritesReadsAndSeeks)
{
    const std::string path = (m_dir / "out.bin").string();
    CFileBase file;
    EXPECT_FALSE(file.Create(path.c_str(), CFileBase::FILEMODE_READ)); // read mode needs the file
    ASSERT_TRUE(file.Create(path.c_str(), CFileBase::FILEMODE_WRITE));
    EXPECT_STREQ(file.GetFileName(), path.c_str());
    EXPECT_EQ(file.Size(), 0u);
    ASSERT_TRUE(file.Write("hello world", 11));
    EXPECT_EQ(file.Size(), 11u);
    EXPECT_EQ(file.GetPosition(), 11u);

    // Seeking past the end stops at the file size instead of growing the file.
    EXPECT_EQ(file.SeekTo(100), 11u);
    EXPECT_EQ(file.SeekTo(6), 6u);
    // Six zeroed bytes leave a terminator after the five that are read, which the string
    // comparison needs.
    char word[6] = {};
    ASSERT_TRUE(file.Read(word, 5));
    EXPECT_STREQ(word, "world");
    EXPECT_EQ(file.SeekCurrent(-5), 6u);
    // Five bytes remain at position 6, one fewer than asked for.
    EXPECT_FALSE(file.Read(word, 6)) << "a short read is not a success";
    EXPECT_TRUE(file.Close());
    // Closing twice reports false, and the closed object refuses writes until Create opens it
    // again.
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(file.Write("x", 1));

    ASSERT_TRUE(file.Create(path.c_str(), CFileBase::FILEMODE_READ));
    EXPECT_EQ(file.Size(), 11u);
    EXPECT_FALSE(file.Write("x", 1)) << "read-only handle";
    EXPECT_EQ(file.Size(), 11u);
}

TEST_F(MappedFileTest, FileBaseKeepsATerminatedName)
{
    const std::string longName = (m_dir / std::string(200, 'n')).string() + "/" + std::string(100, 'm');
    // Guards the premise: a name that fits would make the check on the cut meaningless.
    ASSERT_GT(longName.size(), 260u);
    CFileBase file;
    EXPECT_FALSE(file.Create(longName.c_str(), CFileBase::FILEMODE_READ));
    // The name is kept even though opening failed, cut to 259 characters so that the terminator
    // fits in 260.
    EXPECT_EQ(std::string(file.GetFileName()), longName.substr(0, 259));
}

TEST_F(MappedFileTest, FileBaseRefusesFolders)
{
    CFileBase file;
    // POSIX systems can open a directory for reading, so a successful open alone does not prove
    // that the path is a file.
    EXPECT_FALSE(file.Create(m_dir.string().c_str(), CFileBase::FILEMODE_READ));
}
} // namespace
