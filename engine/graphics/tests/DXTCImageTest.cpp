/*
 * Builds small DDS files in memory and checks which ones CDXTCImage accepts, how many mip levels
 * it keeps, and what the decoded pixels and copied rows hold. The usual path is MakeDDS, then
 * LoadFromMemory, then the level queries; Decode adds Decompress to that path for the pixel tests.
 * Expected pixels are 32-bit values with alpha in the top byte, then red, green and blue.
 */
#include "graphics/DXTCImage.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Set together with the mipmap-count flag in one case, where it must hold the image to level 0
// although the count says 4.
constexpr uint32_t kFlagPitch = 0x8;
constexpr uint32_t kFlagMipmapCount = fixtures::kDDSFlagMipmapCount;

using fixtures::MakeDDS;

// The acceptance cases depend on how many bytes follow the header, not on their contents, so data
// is given as a number of blocks.
std::vector<uint8_t> Repeat(const std::vector<uint8_t>& block, size_t count)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < count; ++i)
        out.insert(out.end(), block.begin(), block.end());
    return out;
}

// The level count is compared only for accepted files; the 0 in rejected rows is a filler.
struct TAcceptCase
{
    const char* name;
    std::vector<uint8_t> file;
    bool accepted;
    int levels;
};

TEST(DXTCImage, AcceptsOnlyDXT1DXT3AndDXT5ThatFitTheirData)
{
    const std::vector<uint8_t> block8(8, 0);
    const std::vector<uint8_t> block16(16, 0);
    // Magic and header of a DDS file take 4 + 124 = 128 bytes, so 127 leaves the header one byte
    // short.
    std::vector<uint8_t> short127 = MakeDDS("DXT1", 4, 4, 0, {});
    short127.resize(127);
    // An 8 x 8 DXT1 chain needs 4 + 1 + 1 + 1 = 7 blocks of 8 bytes, so 5 blocks hold two whole
    // levels. The 2048 x 1 chain has 12 levels, from width 2048 down to 1, in 512 + 256 + ... + 1
    // + 1 + 1 = 1025 blocks.
    const TAcceptCase cases[] = {
        {"DXT1", MakeDDS("DXT1", 4, 4, 0, block8), true, 1},
        {"DXT3", MakeDDS("DXT3", 4, 4, 0, block16), true, 1},
        {"DXT5", MakeDDS("DXT5", 4, 4, 0, block16), true, 1},
        {"DXT2", MakeDDS("DXT2", 4, 4, 0, block16), false, 0},
        {"DXT4", MakeDDS("DXT4", 4, 4, 0, block16), false, 0},
        {"uncompressed", MakeDDS(nullptr, 4, 4, 0, Repeat(block16, 4)), false, 0},
        {"127 bytes", short127, false, 0},
        {"no data for level 0", MakeDDS("DXT1", 8, 8, 0, block8), false, 0},
        {"zero width", MakeDDS("DXT1", 0, 4, 0, block8), false, 0},
        {"huge size", MakeDDS("DXT1", 0xFFFFFFFF, 0xFFFFFFFF, 12, block8), false, 0},
        {"mipmap count 20 stops at 12", MakeDDS("DXT1", 2048, 1, 20, Repeat(block8, 1025)), true, 12},
        {"chain stops at 1 x 1", MakeDDS("DXT1", 8, 8, 12, Repeat(block8, 7)), true, 4},
        {"mipmap count 0", MakeDDS("DXT1", 8, 8, 0, Repeat(block8, 4)), true, 1},
        {"pitch flag: level 0 only", MakeDDS("DXT1", 8, 8, 4, Repeat(block8, 6), kFlagMipmapCount | kFlagPitch), true,
         1},
        {"no mipmap-count flag", MakeDDS("DXT1", 8, 8, 4, Repeat(block8, 6), 0), true, 1},
        {"levels cut where the data ends", MakeDDS("DXT1", 8, 8, 4, Repeat(block8, 5)), true, 2},
    };
    for (const TAcceptCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDXTCImage image;
        EXPECT_EQ(image.LoadFromMemory(c.file.data(), c.file.size()), c.accepted);
        if (c.accepted)
        {
            EXPECT_EQ(image.GetLevelCount(), c.levels);
        }
    }
}

TEST(DXTCImage, ComputesLevelSizes)
{
    // DXT5 takes 16 bytes per 4 x 4 block: 16 x 8 is 4 x 2 = 8 blocks or 128 bytes, 8 x 4 is 2
    // blocks, and the smaller levels still take one each.
    const std::vector<uint8_t> file = MakeDDS("DXT5", 16, 8, 5, std::vector<uint8_t>(16 * (8 + 2 + 1 + 1 + 1)));
    CDXTCImage image;
    ASSERT_TRUE(image.LoadFromMemory(file.data(), file.size()));
    const size_t sizes[] = {128, 32, 16, 16, 16};
    ASSERT_EQ(image.GetLevelCount(), 5);
    for (int level = 0; level < 5; ++level)
        EXPECT_EQ(image.GetLevelSize(level), sizes[level]) << level;
    // Halving 8 four times would give 0, so the height is held at 1.
    EXPECT_EQ(image.GetLevelWidth(4), 1u);
    EXPECT_EQ(image.GetLevelHeight(4), 1u);
}

// Pixels start as 0x12345678 so that one left unwritten cannot pass for transparent black. The
// checks are EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
std::vector<uint32_t> Decode(const std::vector<uint8_t>& file, int level = 0)
{
    CDXTCImage image;
    EXPECT_TRUE(image.LoadFromMemory(file.data(), file.size()));
    std::vector<uint32_t> pixels(image.GetLevelWidth(level) * image.GetLevelHeight(level), 0x12345678);
    EXPECT_TRUE(image.Decompress(level, pixels.data(), image.GetLevelWidth(level) * 4));
    return pixels;
}

TEST(DXTCImage, DecodesColourBlocks)
{
    // Red (0xF800) and blue (0x001F); pixel i uses index i % 4.
    const std::vector<uint8_t> fourColour = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};
    // 0xE4 is 11 10 01 00 in binary, read from the low bits as 0, 1, 2, 3. The first colour is the
    // larger number, which selects the four-colour mode.
    const std::vector<uint32_t> opaque = Decode(MakeDDS("DXT1", 4, 4, 0, fourColour));
    EXPECT_EQ(opaque[0], 0xFFF80000u);
    EXPECT_EQ(opaque[1], 0xFF0000F8u);
    // Five-bit 31 widens to 31 * 8 = 248 (0xF8), and division truncates: 2 * 248 / 3 = 165 (0xA5),
    // 248 / 3 = 82 (0x52).
    EXPECT_EQ(opaque[2], 0xFFA50052u); // (2 c0 + c1) / 3
    EXPECT_EQ(opaque[3], 0xFF5200A5u); // (c0 + 2 c1) / 3

    // The same two colours swapped: first not larger than second selects three colours plus
    // transparent.
    const std::vector<uint8_t> threeColour = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4};
    const std::vector<uint32_t> keyed = Decode(MakeDDS("DXT1", 4, 4, 0, threeColour));
    EXPECT_EQ(keyed[2], 0xFF7C007Cu); // (c0 + c1) / 2
    EXPECT_EQ(keyed[3], 0x00000000u); // transparent black
}

TEST(DXTCImage, DecodesAlphaBlocks)
{
    const std::vector<uint8_t> white = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    // Alpha is four bits per pixel, low half first: 0x1F gives 15 and 1, widened by 17 to 255 and
    // 17.
    std::vector<uint8_t> dxt3 = {0x1F, 0, 0, 0, 0, 0, 0, 0};
    dxt3.insert(dxt3.end(), white.begin(), white.end());
    const std::vector<uint32_t> explicitAlpha = Decode(MakeDDS("DXT3", 4, 4, 0, dxt3));
    EXPECT_EQ(explicitAlpha[0] >> 24, 0xFFu);
    EXPECT_EQ(explicitAlpha[1] >> 24, 17u);
    EXPECT_EQ(explicitAlpha[2] >> 24, 0u);

    // Indices of pixels 0..3: 0, 1, 2, 7 (3 bits each, low first).
    const uint64_t indices = 0 | 1 << 3 | 2 << 6 | 7 << 9;
    // The 48 index bits go out low byte first: 0xE88 becomes 0x88, 0x0E and four zero bytes.
    auto dxt5 = [&](uint8_t a0, uint8_t a1) {
        std::vector<uint8_t> block = {a0, a1};
        for (int i = 0; i < 6; ++i)
            block.push_back(static_cast<uint8_t>(indices >> (8 * i)));
        block.insert(block.end(), white.begin(), white.end());
        return Decode(MakeDDS("DXT5", 4, 4, 0, block));
    };
    const std::vector<uint32_t> eight = dxt5(255, 0);
    EXPECT_EQ(eight[0] >> 24, 255u);
    EXPECT_EQ(eight[1] >> 24, 0u);
    EXPECT_EQ(eight[2] >> 24, 218u); // (6 * 255 + 0) / 7
    EXPECT_EQ(eight[3] >> 24, 36u);  // (255 + 6 * 0) / 7
    // With the first alpha not above the second, only four values are interpolated, and index 7
    // means a fixed 255.
    const std::vector<uint32_t> six = dxt5(0, 255);
    EXPECT_EQ(six[2] >> 24, 51u);  // (4 * 0 + 255) / 5
    EXPECT_EQ(six[3] >> 24, 255u); // index 7
}

TEST(DXTCImage, DecodesLevelsSmallerThanABlock)
{
    // A 2 x 1 level is still stored as a whole block, but only its two visible pixels may be
    // written, as the output holds no more.
    const std::vector<uint8_t> red = {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0};
    const std::vector<uint32_t> pixels = Decode(MakeDDS("DXT1", 2, 1, 0, red));
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFFF80000u, 0xFFF80000u}));
}

TEST(DXTCImage, CopiesLevelsByRowPitch)
{
    // Four 8-byte blocks make two block rows of 16 bytes. The values run from 1 to 32, so none
    // equals the 0xEE filler.
    std::vector<uint8_t> data(32);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i + 1);
    const std::vector<uint8_t> file = MakeDDS("DXT1", 8, 8, 0, data);
    CDXTCImage image;
    ASSERT_TRUE(image.Copy(file.data(), file.size()));
    std::vector<uint8_t> out(64, 0xEE);
    // The pitch steps from one row of blocks to the next, not one row of pixels: the second row
    // lands at byte 32 and the gap from 16 to 31 stays untouched.
    ASSERT_TRUE(image.CopyLevel(0, out.data(), 32));
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 16),
              std::vector<uint8_t>(data.begin(), data.begin() + 16));
    EXPECT_EQ(out[16], 0xEE);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 32, out.begin() + 48),
              std::vector<uint8_t>(data.begin() + 16, data.end()));
    EXPECT_FALSE(image.CopyLevel(0, out.data(), 8)); // pitch smaller than a row
    EXPECT_FALSE(image.CopyLevel(1, out.data(), 32));
}

TEST(DXTCImage, LoadFromFileWantsADDSName)
{
    CDXTCImage image;
    EXPECT_FALSE(image.LoadFromFile("picture.tga"));
    EXPECT_FALSE(image.LoadFromFile("missing.dds"));
}
} // namespace
