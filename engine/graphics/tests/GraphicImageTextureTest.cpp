/*
 * Loads DDS and TGA bytes built in memory into textures, then reads the result back from the
 * device as level descriptions and raw pixels. Most tests follow one path: set the global switch
 * under test, create the texture, then ask Desc, FirstPixel or a lock for what was stored. DXT
 * decoding and low texture memory are set outside the texture object, so they must be in place
 * before the create call and must not leak into later tests. The rest covers empty textures,
 * refused input and textures shared between two objects.
 */
#include "graphics/GraphicImageTexture.h"

#include "DeviceFixture.h"
#include "ImageFixtures.h"

#include <cstring>

namespace
{
using namespace fixtures;

class ImageTexture : public CDeviceFixture
{
protected:
    // The texture must hold a device texture, since the pointer is used unchecked. The structure
    // starts zeroed, so a failed query reads as format 0 (D3DFMT_UNKNOWN) and size 0.
    static D3DSURFACE_DESC Desc(const CGraphicTexture& texture, uint32_t level = 0)
    {
        D3DSURFACE_DESC desc{};
        texture.GetD3DTexture()->GetLevelDesc(level, &desc);
        return desc;
    }

    // The first pixel of a level as its raw bytes (up to four).
    static uint32_t FirstPixel(const CGraphicTexture& texture, uint32_t level = 0)
    {
        int pitch = 0;
        void* bits = nullptr;
        EXPECT_TRUE(texture.Lock(level, &pitch, &bits));
        // Starting from zero keeps the upper half clear for 16-bit formats, so a pixel 0xFC00
        // compares equal to the plain number 0xFC00.
        uint32_t value = 0;
        const D3DFORMAT format = Desc(texture, level).Format;
        std::memcpy(&value, bits, format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 ? 4 : 2);
        texture.Unlock(level);
        return value;
    }
};

// One compression kind with the format expected when decoding is off, the format when it is on,
// and the 16-bit pixel the decoded texture must hold.
struct TDDSCase
{
    const char* fourCC;
    D3DFORMAT uploaded;
    D3DFORMAT decoded;
    uint32_t decodedPixel; // red, opaque
};

TEST_F(ImageTexture, DDSIsUploadedCompressedOrDecoded)
{
    // The blocks are filled with 0xF800, pure red in 5-6-5. With one alpha bit that becomes 0x8000
    // | 31 << 10 = 0xFC00; with four bits per channel it becomes 0xF000 | 0x0F00 = 0xFF00.
    const TDDSCase cases[] = {
        {"DXT1", D3DFMT_DXT1, D3DFMT_A1R5G5B5, 0xFC00},
        {"DXT3", D3DFMT_DXT3, D3DFMT_A4R4G4B4, 0xFF00},
        {"DXT5", D3DFMT_DXT5, D3DFMT_A4R4G4B4, 0xFF00},
    };
    for (const TDDSCase& c : cases)
    {
        SCOPED_TRACE(c.fourCC);
        // 8 x 8 with two levels: four blocks, then one.
        const std::vector<uint8_t> file = MakeDDS(c.fourCC, 8, 8, 2, Repeat(SolidBlock(c.fourCC, 0xF800), 5));
        for (const bool decode : {false, true})
        {
            // The switch is read while the texture is created, so it has to be set before the load
            // below.
            CGraphicImageTexture::SetDecodeDXT(decode);
            CGraphicImageTexture texture;
            ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(file.size()), file.data(), D3DFMT_UNKNOWN, 3));
            EXPECT_FALSE(texture.IsEmpty());
            EXPECT_EQ(texture.GetWidth(), 8);
            // The two levels of the file are kept as they are; a full chain for 8 x 8 would have
            // four.
            EXPECT_EQ(texture.GetD3DTexture()->GetLevelCount(), 2u);
            EXPECT_EQ(Desc(texture).Format, decode ? c.decoded : c.uploaded);
            // A locked DXT level yields compressed blocks instead of pixels, so colours are
            // compared for the decoded formats alone.
            if (decode)
            {
                EXPECT_EQ(FirstPixel(texture), c.decodedPixel);
                EXPECT_EQ(FirstPixel(texture, 1), c.decodedPixel);
            }
        }
        // The switch is static and would otherwise stay on for the tests that follow.
        CGraphicImageTexture::SetDecodeDXT(false);
    }
}

TEST_F(ImageTexture, LowTextureMemoryDropsTheLargestDDSLevel)
{
    // Declared before the loads and kept to the end of the test, so both files are read under the
    // low memory setting.
    const TLowTextureMemory low(true);
    const std::vector<uint8_t> chain = MakeDDS("DXT1", 8, 8, 2, Repeat(SolidBlock("DXT1", 0xF800), 5));
    CGraphicImageTexture texture;
    ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(chain.size()), chain.data(), D3DFMT_UNKNOWN, 3));
    // The reported width follows the level that was uploaded, 4, and not the 8 in the file's
    // header.
    EXPECT_EQ(texture.GetWidth(), 4);
    EXPECT_EQ(Desc(texture).Width, 4u);
    EXPECT_EQ(texture.GetD3DTexture()->GetLevelCount(), 1u);

    // With a single level there is nothing smaller to fall back on, so the full 8 x 8 is kept. The
    // load also replaces what the texture held before.
    const std::vector<uint8_t> single = MakeDDS("DXT1", 8, 8, 0, Repeat(SolidBlock("DXT1", 0xF800), 4));
    ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(single.size()), single.data(), D3DFMT_UNKNOWN, 3));
    EXPECT_EQ(texture.GetWidth(), 8);
}

TEST_F(ImageTexture, PicturesGetAFullMipChainAndTheColourKey)
{
    std::vector<uint32_t> pixels = Solid(8 * 4, 0xFF00FF00);
    pixels[0] = 0xFFFF00FF; // magenta
    // The last argument says whether the picture carries alpha; without it the texture comes out
    // as X8R8G8B8.
    const std::vector<uint8_t> file = MakeTGA(8, 4, pixels, false);
    CGraphicImageTexture texture;
    ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(file.size()), file.data(), D3DFMT_UNKNOWN, 3));
    EXPECT_EQ(texture.GetWidth(), 8);
    EXPECT_EQ(texture.GetHeight(), 4);
    EXPECT_EQ(texture.GetD3DTexture()->GetLevelCount(), 4u); // 8x4, 4x2, 2x1, 1x1
    EXPECT_EQ(Desc(texture).Format, D3DFMT_X8R8G8B8);
    // The top byte of an X8 format carries no meaning, so it is masked off before the comparison.
    EXPECT_EQ(FirstPixel(texture) & 0x00FFFFFF, 0u); // keyed to transparent black
}

TEST_F(ImageTexture, EachLevelBelowTheTopIsTheRoundedMeanOfTheFourPixelsAboveIt)
{
    // Two rows of four pixels, top row first. Level 1 averages 2 x 2 squares: the right one gives
    // (0xFF + 0x01 + 0x00 + 0x02 + 2) / 4 = 0x41 in alpha, and the same sum in the other channels.
    const std::vector<uint32_t> pixels = {0x10203040, 0x20304050, 0xFF000000, 0x01010101,
                                          0x30405060, 0x40506072, 0x00FFFFFF, 0x02020202};
    const std::vector<uint8_t> file = MakeTGA(4, 2, pixels, true);
    CGraphicImageTexture texture;
    ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(file.size()), file.data(), D3DFMT_UNKNOWN, 3));
    ASSERT_EQ(texture.GetD3DTexture()->GetLevelCount(), 3u); // 4x2, 2x1, 1x1
    // Reads pixels from the first row, so the pitch is not needed. The texture is captured by
    // reference, which lets the same helper serve the second picture loaded below.
    auto level = [&](uint32_t index, size_t count) {
        int pitch = 0;
        void* bits = nullptr;
        EXPECT_TRUE(texture.Lock(index, &pitch, &bits));
        std::vector<uint32_t> values(count);
        std::memcpy(values.data(), bits, count * 4);
        texture.Unlock(index);
        return values;
    };
    // The top level must arrive unchanged; filtering starts below it.
    EXPECT_EQ(level(0, 4), std::vector<uint32_t>(pixels.begin(), pixels.begin() + 4));
    // Blue of the first: (0x40 + 0x50 + 0x60 + 0x72 + 2) / 4 = 0x59, rounded up from 88.5.
    EXPECT_EQ(level(1, 2), (std::vector<uint32_t>{0x28384859, 0x41414141}));
    // A level one pixel high takes its one row twice.
    EXPECT_EQ(level(2, 1), (std::vector<uint32_t>{0x353D454D}));

    // One pixel wide, the column stands for both; three high, the last row is left out.
    const std::vector<uint8_t> column = MakeTGA(1, 3, {0xFF000000, 0xFF0000FF, 0xFFFFFFFF}, true);
    ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(column.size()), column.data(), D3DFMT_UNKNOWN, 3));
    ASSERT_EQ(texture.GetD3DTexture()->GetLevelCount(), 2u); // 1x3, 1x1
    // Blue is (0 + 0 + 0xFF + 0xFF + 2) / 4 = 0x80. Red and green stay 0, which shows that the
    // white third row did not enter.
    EXPECT_EQ(level(1, 1), (std::vector<uint32_t>{0xFF000080}));
}

TEST_F(ImageTexture, LowTextureMemoryConvertsPicturesTo16Bits)
{
    const TLowTextureMemory low(true);
    // Pictures without alpha go to the format with one alpha bit, those with alpha to the one with
    // four.
    const struct
    {
        bool alpha;
        D3DFORMAT format;
    } cases[] = {{false, D3DFMT_A1R5G5B5}, {true, D3DFMT_A4R4G4B4}};
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> file = MakeTGA(16, 16, Solid(256, 0xFFFF0000), c.alpha);
        CGraphicImageTexture texture;
        ASSERT_TRUE(texture.CreateFromMemoryFile(uint32_t(file.size()), file.data(), D3DFMT_UNKNOWN, 3));
        EXPECT_EQ(Desc(texture).Format, c.format);
        // Unlike a DDS with several levels, a picture keeps its size here; the saving comes from
        // the smaller pixels.
        EXPECT_EQ(texture.GetWidth(), 16);
    }
}

TEST_F(ImageTexture, EmptyTexturesAreDynamicOnlyForTheFormatsFilledByTheCPU)
{
    const struct
    {
        D3DFORMAT format;
        uint32_t usage;
    } cases[] = {{D3DFMT_A8R8G8B8, D3DUSAGE_DYNAMIC}, {D3DFMT_A4R4G4B4, D3DUSAGE_DYNAMIC}, {D3DFMT_R5G6B5, 0}};
    for (const auto& c : cases)
    {
        CGraphicImageTexture texture;
        ASSERT_TRUE(texture.Create(32, 16, c.format));
        // The whole usage value is compared, so an extra flag would fail as well.
        EXPECT_EQ(Desc(texture).Usage, c.usage);
        EXPECT_EQ(texture.GetWidth(), 32);
        texture.Destroy();
        EXPECT_TRUE(texture.IsEmpty());
        EXPECT_EQ(texture.GetD3DTexture(), nullptr);
    }
}

TEST_F(ImageTexture, RefusesWhatIsNoPicture)
{
    const char garbage[] = "not a picture at all";
    CGraphicImageTexture texture;
    // The size includes the terminating zero of the string, which makes 21 bytes.
    EXPECT_FALSE(texture.CreateFromMemoryFile(sizeof(garbage), garbage, D3DFMT_UNKNOWN, 3));
    EXPECT_TRUE(texture.IsEmpty());
    // A DDS whose data stops inside its first level is no DDS and no picture either.
    const std::vector<uint8_t> cut = MakeDDS("DXT1", 64, 64, 0, SolidBlock("DXT1", 0));
    // 64 x 64 needs 16 * 16 = 256 blocks, and the file carries one.
    EXPECT_FALSE(texture.CreateFromMemoryFile(uint32_t(cut.size()), cut.data(), D3DFMT_UNKNOWN, 3));
    EXPECT_FALSE(texture.CreateFromNamedFile("missing.tga", D3DFMT_UNKNOWN, 3));
}

TEST_F(ImageTexture, SharingTakesAReferenceAndTheSize)
{
    CGraphicImageTexture parent;
    ASSERT_TRUE(parent.Create(16, 8, D3DFMT_A8R8G8B8));
    CGraphicImageTexture view;
    view.ShareTexture(parent);
    EXPECT_EQ(view.GetD3DTexture(), parent.GetD3DTexture());
    EXPECT_EQ(view.GetWidth(), 16);
    // Destroying the parent gives up its own reference; the one taken by the view must keep the
    // device texture alive.
    parent.Destroy();
    D3DSURFACE_DESC desc{};
    EXPECT_EQ(view.GetD3DTexture()->GetLevelDesc(0, &desc), D3D_OK); // still alive
}
} // namespace
