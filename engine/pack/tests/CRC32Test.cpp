/*
 * Checks the CRC functions against known check values, a slow bit-by-bit reference and each other
 * with folded case. The reference gets the same pointer and length as the fast form, so one
 * comparison covers one slice of a shared random buffer. The file functions are checked on small
 * files made in a temporary folder.
 */
#include "pack/CRC32.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <random>

namespace
{
struct CrcCase
{
    std::string_view text;
    uint32_t crc;
};

// Check values of the zlib CRC-32.
constexpr CrcCase kCases[] = {
    {"", 0},
    {"a", 0xE8B7BE43},
    {"abc", 0x352441C2},
    {"ABC", 0xA3830348},
    {"123456789", 3421780262u},
    {"The quick brown fox jumps over the lazy dog", 0x414FA339},
};

TEST(CRC32, CheckValues)
{
    for (const CrcCase& c : kCases)
        EXPECT_EQ(GetCRC32(c.text.data(), c.text.size()), c.crc) << c.text;
}

// The CRC one bit at a time, as the polynomial defines it: the reference for the fast form.
uint32_t ReferenceCrc(const uint8_t* p, size_t n, bool foldCase)
{
    // Starting from all ones and inverting at the end makes empty input give 0, which agrees with
    // the first check value.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
    {
        const uint8_t byte = foldCase && p[i] >= 'a' && p[i] <= 'z' ? uint8_t(p[i] - 'a' + 'A') : p[i];
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// Random buffers of every length 0..4096, starting at every alignment.
TEST(CRC32, MatchesTheBitwiseFormForEveryLengthAndAlignment)
{
    std::mt19937 random(4096);
    // The 8 spare bytes leave room for the shifted start: length 4095 starts at offset 7 and ends
    // at 4102.
    std::vector<uint8_t> bytes(4096 + 8);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    for (size_t size = 0; size <= 4096; ++size)
    {
        const uint8_t* p = bytes.data() + size % 8;
        ASSERT_EQ(GetCRC32(p, size), ReferenceCrc(p, size, false)) << size;
        ASSERT_EQ(GetCaseCRC32(p, size), ReferenceCrc(p, size, true)) << size;
    }
}

TEST(CRC32, CaseCrcFoldsLowerCaseLetters)
{
    const std::string_view lower = "d:/ymir work/pc/warrior.gr2";
    const std::string_view upper = "D:/YMIR WORK/PC/WARRIOR.GR2";
    EXPECT_EQ(GetCaseCRC32("abc", 3), GetCaseCRC32("ABC", 3));
    // Equality with the plain CRC of ABC fixes the direction of the fold: to upper case, not to
    // lower.
    EXPECT_EQ(GetCaseCRC32("abc", 3), GetCRC32("ABC", 3));
    EXPECT_EQ(GetCaseCRC32(lower.data(), lower.size()), GetCRC32(upper.data(), upper.size()));
    // Only a-z fold: bytes beyond ASCII stay as they are.
    EXPECT_NE(GetCaseCRC32("\xE4", 1), GetCRC32("\xC4", 1));
    // Longer than the internal chunk.
    const std::string longLower(1000, 'q'), longUpper(1000, 'Q');
    EXPECT_EQ(GetCaseCRC32(longLower.data(), longLower.size()), GetCRC32(longUpper.data(), longUpper.size()));
}

TEST(CRC32, FileCrcAndSize)
{
    const auto dir = std::filesystem::temp_directory_path() / ("crc32_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string full = (dir / "digits.txt").string();
    const std::string empty = (dir / "empty.txt").string();
    // The temporary stream is destroyed at the end of the statement, so the file is written out
    // and closed before it is read below.
    std::ofstream(full, std::ios::binary) << "123456789";
    std::ofstream(empty, std::ios::binary).flush();

    EXPECT_EQ(GetFileCRC32(full.c_str()), 3421780262u);
    EXPECT_EQ(GetFileSizeByName(full.c_str()), 9u);
    EXPECT_EQ(GetFileCRC32(empty.c_str()), 0u);
    EXPECT_EQ(GetFileSizeByName(empty.c_str()), 0u);
    // A missing file gives 0 for CRC and size, as an empty one does, so these results can't tell
    // the two apart.
    EXPECT_EQ(GetFileCRC32((dir / "missing").string().c_str()), 0u);
    EXPECT_EQ(GetFileSizeByName((dir / "missing").string().c_str()), 0u);
    std::filesystem::remove_all(dir);
}
} // namespace
