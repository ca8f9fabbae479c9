/*
 * Exercises opening, reading, writing, seeking and mapping on a real temporary file. The tests
 * build up state as they go: each read or seek starts from the position the call before it left,
 * so the order of lines matters.
 */
#include "platform/file/File.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <random>

namespace
{
class FileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_path = (std::filesystem::temp_directory_path() /
                  ("platform_file_test_" + std::to_string(std::random_device{}()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
    }
    // Removing a file that doesn't exist is no error here.
    void TearDown() override { std::filesystem::remove(m_path); }
    std::string m_path;
};

TEST_F(FileTest, WriteSeekReadAndSize)
{
    // Runs before the file exists and must not create it.
    EXPECT_EQ(platform::OpenFile(m_path.c_str(), platform::FileOpenMode::ReadExisting), platform::kNoFile);
    const platform::NativeFile file = platform::OpenFile(m_path.c_str(), platform::FileOpenMode::ReadWriteOrCreate);
    ASSERT_NE(file, platform::kNoFile);
    ASSERT_TRUE(platform::WriteFile(file, "0123456789", 10));
    EXPECT_EQ(platform::GetFileSize(file), 10);
    // Four before the end of ten bytes is position 6.
    EXPECT_EQ(platform::SeekFile(file, -4, platform::FileSeekOrigin::End), 6);
    // The zeros behind the four bytes read end the string for the comparison.
    char buf[8] = {};
    EXPECT_TRUE(platform::ReadFile(file, buf, 4));
    EXPECT_STREQ(buf, "6789");
    EXPECT_FALSE(platform::ReadFile(file, buf, 1)) << "end of file";
    // From position 10 this would land at -90, before the start, so it is refused.
    EXPECT_EQ(platform::SeekFile(file, -100, platform::FileSeekOrigin::Current), -1);
    EXPECT_EQ(platform::SeekFile(file, 2, platform::FileSeekOrigin::Begin), 2);
    EXPECT_TRUE(platform::CloseFile(file));
    EXPECT_FALSE(platform::CloseFile(platform::kNoFile));
}

TEST_F(FileTest, MapsAlignedViews)
{
    const std::size_t granularity = platform::GetAllocationGranularity();
    ASSERT_GT(granularity, 0u);
    const platform::NativeFile file = platform::OpenFile(m_path.c_str(), platform::FileOpenMode::ReadWriteOrCreate);
    ASSERT_NE(file, platform::kNoFile);
    // The marker is the first byte of the second granule, so it is found only if the view honours
    // its offset, which must be a multiple of the granularity.
    std::string bytes(granularity + 16, 'a');
    bytes[granularity] = 'Z';
    ASSERT_TRUE(platform::WriteFile(file, bytes.data(), bytes.size()));

    const platform::FileView view = platform::MapFileView(file, granularity, 16);
    ASSERT_NE(view.base, nullptr);
    platform::CloseFile(file); // the view outlives the handle
    EXPECT_EQ(static_cast<const char*>(view.base)[0], 'Z');
    EXPECT_TRUE(platform::UnmapFileView(view));

    EXPECT_EQ(platform::MapFileView(platform::kNoFile, 0, 16).base, nullptr);
    EXPECT_FALSE(platform::UnmapFileView({}));
}
} // namespace
