/*
 * Checks the mark atlases and their manager on local files, without a network. The manager
 * creates, loads and registers an atlas when GetImage first asks for it; received blocks are
 * unpacked into it, and saving writes it under Data/mark. Tests compare whole atlases through
 * their lists of block checksums and read pixels back where the position matters.
 */
#include "gamedata/GuildMarkImage.h"
#include "base/tests/TestFolder.h"
#include "gamedata/GuildMarkManager.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "platform/gfx/ImageFile.h"

#include <gtest/gtest.h>

#include <lzo/lzo1x.h>

#include <filesystem>
#include <vector>

using namespace guildmark;

namespace
{
class GuildMarkImages : public ::testing::Test
{
protected:
    TestFolder folder;
    CLZO lzo;
    CGuildMarkManager manager;

    // Block pixels that differ from byte to byte.
    static std::vector<uint8_t> PatternBlock(uint8_t seed)
    {
        // A row of a block is 64 * 4 = 256 bytes, and i * 7 repeats after 256, so without i >> 8
        // all rows would be alike and a mixed-up row would go unnoticed. With seed 3, byte 0 is 3
        // and byte 256 is 4.
        std::vector<uint8_t> pixels(kBlockBytes);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
        return pixels;
    }

    static std::vector<uint8_t> Compressed(const std::vector<uint8_t>& bytes)
    {
        std::vector<uint8_t> out(bytes.size() + bytes.size() / 16 + 64 + 3);
        std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
        lzo_uint length = 0;
        EXPECT_EQ(lzo1x_1_compress(bytes.data(), bytes.size(), out.data(), &length, work.data()), LZO_E_OK);
        out.resize(length);
        return out;
    }

    static std::vector<uint32_t> CRCs(const CGuildMarkImage& image)
    {
        std::vector<uint32_t> crcs(kBlockCount);
        image.GetBlockCRCList(crcs.data());
        return crcs;
    }
};
} // namespace

TEST_F(GuildMarkImages, MissingAtlasIsCreatedTransparentAndLoaded)
{
    ASSERT_TRUE(manager.SetMarkPath("test"));
    CGuildMarkImage* image = manager.GetImage(1);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsLoaded());
    const std::string bytes = TestFolder::Read("Data/mark/test_1.tga");
    // A TGA header takes 18 bytes, so a longer file has data after it. Byte 2 is the image type
    // and byte 16 the bits per pixel.
    ASSERT_GT(bytes.size(), 18u);
    EXPECT_EQ(bytes[2], 2) << "an uncompressed true-colour TGA";
    EXPECT_EQ(static_cast<uint8_t>(bytes[16]), 32) << "with alpha";

    const std::vector<uint8_t> zeros(kBlockBytes, 0);
    const std::vector<uint32_t> expected(kBlockCount, GetCRC32(zeros.data(), zeros.size()));
    EXPECT_EQ(CRCs(*image), expected);
    EXPECT_FALSE(image->GetBlock(0).compressed.empty()) << "blocks are kept compressed";
    EXPECT_LE(image->GetBlock(0).GetCompressedLength(), kMaxCompressedBlockBytes);
    EXPECT_EQ(manager.GetMarkImageCount(), 1u);
    EXPECT_EQ(manager.GetImage(1), image) << "a registered atlas is not loaded again";
}

TEST_F(GuildMarkImages, ReceivedBlockLandsInPlaceAndSurvivesSaving)
{
    ASSERT_TRUE(manager.SetMarkPath("srv"));
    const std::vector<uint8_t> pixels = PatternBlock(3);
    // Block 9 is the second block of the second block row: x 64, y 48.
    ASSERT_TRUE(manager.SaveBlockFromCompressedData(0, 9, Compressed(pixels).data(), Compressed(pixels).size()));
    CGuildMarkImage* image = manager.GetImage(0);
    std::vector<uint8_t> back(kBlockBytes);
    // With 8 blocks in a row, block 9 is row 1, column 1. Reading by pixel position checks this
    // mapping as well as the bytes.
    ASSERT_TRUE(image->GetData(64, 48, kBlockWidth, kBlockHeight, back.data()));
    EXPECT_EQ(back, pixels);
    EXPECT_EQ(CRCs(*image)[9], GetCRC32(pixels.data(), pixels.size()));

    // The mark at position 4 * 32 + 5 lies at (80, 48), inside block 9.
    std::vector<uint8_t> mark(kMarkBytes);
    ASSERT_TRUE(image->GetData(80, 48, kMarkWidth, kMarkHeight, mark.data()));
    EXPECT_EQ(mark[0], pixels[16 * kBytesPerPixel]);

    ASSERT_TRUE(manager.SaveMarkImage(0));
    CGuildMarkImage reloaded;
    ASSERT_TRUE(reloaded.Load("Data/mark/srv_0.tga"));
    EXPECT_EQ(CRCs(reloaded), CRCs(*image));
}

TEST_F(GuildMarkImages, BadBlocksAreRefusedAndLeaveTheAtlasUnchanged)
{
    CGuildMarkImage* image = manager.GetImage(0);
    ASSERT_NE(image, nullptr);
    const std::vector<uint32_t> before = CRCs(*image);
    // A block must unpack to exactly 12288 bytes: 12000 unpack but fall short, while 12289 do not
    // fit and fail during unpacking. Block numbers end at 79, so even good data is refused for
    // block 80.
    const std::vector<uint8_t> shortBlock = Compressed(std::vector<uint8_t>(12000, 0x55));
    const std::vector<uint8_t> longBlock = Compressed(std::vector<uint8_t>(kBlockBytes + 1, 0x55));
    const std::vector<uint8_t> garbage(100, 0xFF);
    const std::vector<uint8_t> good = Compressed(PatternBlock(1));
    struct Case
    {
        uint32_t block;
        const std::vector<uint8_t>* bytes;
        const char* logged;
    };
    const Case cases[] = {
        {0, &shortBlock, "image corrupted, decompressed size = 12000"},
        {0, &longBlock, "cannot decompress"},
        {0, &garbage, "cannot decompress, compressed size = 100"},
        {80, &good, ""},
    };
    for (const Case& c : cases)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(image->CopyBlockFromCompressedData(c.block, c.bytes->data(), c.bytes->size()));
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.logged), std::string::npos) << c.logged;
    }
    EXPECT_EQ(CRCs(*image), before);
    std::vector<uint8_t> corner(kBlockBytes);
    // Pixels are read as well as checksums, since a bad block could overwrite pixels without the
    // checksums being brought up to date.
    ASSERT_TRUE(image->GetData(0, 0, kBlockWidth, kBlockHeight, corner.data()));
    EXPECT_EQ(corner, std::vector<uint8_t>(kBlockBytes, 0));
}

TEST_F(GuildMarkImages, AtlasOfAnotherSizeIsRefused)
{
    const std::vector<uint32_t> pixels(256 * 512, 0);
    ASSERT_TRUE(
        platform::SaveImageToFile("Data/mark/_0.tga", platform::EImageFileFormat::Tga, pixels.data(), 256, 512));
    testing::internal::CaptureStderr();
    CGuildMarkImage* image = manager.GetImage(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("CGuildMarkImage: Data/mark/_0.tga width must be 512"),
              std::string::npos);
    // A pointer from GetImage does not mean usable pixels; IsLoaded tells. The checksum list can
    // still be asked for, but saving is refused.
    ASSERT_NE(image, nullptr) << "the atlas stays registered";
    EXPECT_FALSE(image->IsLoaded());
    uint32_t crcs[kBlockCount];
    EXPECT_TRUE(manager.GetBlockCRCList(0, crcs));
    EXPECT_FALSE(manager.SaveMarkImage(0));
}

TEST_F(GuildMarkImages, RectanglesOutsideTheAtlasAreRefused)
{
    CGuildMarkImage* image = manager.GetImage(0);
    std::vector<uint8_t> pixels(kBlockBytes);
    // 448 + 64 and 464 + 48 both reach 512, the last place that fits; 449 and 465 go one too far.
    // 0xFFFFFFF0 + 32 wraps round to 16 in 32 bits, so a check that compares only the sum would
    // let it through.
    EXPECT_TRUE(image->PutData(448, 464, kBlockWidth, kBlockHeight, pixels.data()));
    EXPECT_FALSE(image->PutData(449, 0, kBlockWidth, 1, pixels.data()));
    EXPECT_FALSE(image->GetData(0, 465, 1, kBlockHeight, pixels.data()));
    EXPECT_FALSE(image->GetData(0xFFFFFFF0u, 0, 32, 1, pixels.data()));
    CGuildMarkImage empty;
    EXPECT_FALSE(empty.PutData(0, 0, 1, 1, pixels.data()));
}

TEST_F(GuildMarkImages, MarkIdsBindGuildsOnce)
{
    // Five atlases of 1280 marks give the ids 0 to 6399, so 6400 is the first one refused.
    EXPECT_EQ(manager.GetFreeMarkIDCount(), kMaxMarkId + 1);
    EXPECT_TRUE(manager.AddMarkIDByGuildID(10, 1281));
    EXPECT_TRUE(manager.AddMarkIDByGuildID(10, 5)) << "a guild keeps its first mark id";
    EXPECT_EQ(manager.GetMarkID(10), 1281);
    EXPECT_FALSE(manager.AddMarkIDByGuildID(11, 6400));
    EXPECT_TRUE(manager.AddMarkIDByGuildID(12, 6399));
    EXPECT_EQ(manager.GetMarkID(11), -1);
    // Three ids have left the free set for two bound guilds: 1281, 6399 and also 5, which was
    // offered for guild 10 but not bound to it.
    EXPECT_EQ(manager.GetFreeMarkIDCount(), kMaxMarkId + 1 - 3);

    // Marks in atlases 1 and 4 load exactly those two.
    manager.LoadMarkImages();
    // 1281 / 1280 is 1 and 6399 / 1280 is 4. Atlas 0 was never registered, so its checksum list is
    // refused below.
    EXPECT_EQ(manager.GetMarkImageCount(), 2u);
    uint32_t crcs[kBlockCount];
    EXPECT_TRUE(manager.GetBlockCRCList(1, crcs));
    EXPECT_TRUE(manager.GetBlockCRCList(4, crcs));
    EXPECT_FALSE(manager.GetBlockCRCList(0, crcs));
    EXPECT_EQ(manager.GetImage(5), nullptr);
}

TEST_F(GuildMarkImages, FileNamesStayInsideTheMarkFolder)
{
    std::string name;
    EXPECT_TRUE(manager.GetMarkImageFilename(4, &name));
    EXPECT_EQ(name, "Data/mark/_4.tga");
    EXPECT_FALSE(manager.GetMarkImageFilename(5, &name));
    EXPECT_TRUE(std::filesystem::is_directory("Data/mark"));

    ASSERT_TRUE(manager.SetMarkPath("10"));
    EXPECT_TRUE(manager.GetMarkImageFilename(0, &name));
    EXPECT_EQ(name, "Data/mark/10_0.tga");
    // Separators, a drive colon and a double dot could lead out of Data/mark, and 256 characters
    // are too long. A refused word leaves the earlier one, 10, in force.
    const std::vector<std::string> refusedWords = {"../x", "a/b", "a\\b", "c:x", "..", std::string(256, 'a')};
    for (const std::string& refused : refusedWords)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(manager.SetMarkPath(refused)) << refused;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos);
    }
    EXPECT_EQ(manager.GetMarkPath(), "10");
}
