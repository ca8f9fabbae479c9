#include "platform/gfx/ImageFile.h"

#include "platform/file/LogLine.h"

#include <IL/il.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
void Put16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// An uncompressed true-colour TGA; `pixels` are ARGB rows, top row first.
std::vector<uint8_t> MakeTGA(uint16_t width, uint16_t height, const std::vector<uint32_t>& pixels, bool alpha,
                             bool topDown)
{
    std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Put16(bytes, width);
    Put16(bytes, height);
    bytes.push_back(alpha ? 32 : 24);
    bytes.push_back(static_cast<uint8_t>((alpha ? 8 : 0) | (topDown ? 0x20 : 0)));
    for (int row = 0; row < height; ++row)
    {
        const int source = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x)
        {
            const uint32_t p = pixels[source * width + x];
            bytes.push_back(static_cast<uint8_t>(p));
            bytes.push_back(static_cast<uint8_t>(p >> 8));
            bytes.push_back(static_cast<uint8_t>(p >> 16));
            if (alpha)
                bytes.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    return bytes;
}

std::vector<uint8_t> MakePicture(ILenum type, uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                                 ILenum stored = IL_BGRA);

std::vector<uint8_t> MakePNG(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                             ILenum stored = IL_BGRA)
{
    return MakePicture(IL_PNG, width, height, argb, stored);
}

// `stored`: the pixels the file holds (converted from the ARGB values before it is written).
std::vector<uint8_t> MakePicture(ILenum type, uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                                 ILenum stored)
{
    ILuint name = 0;
    ilInit();
    ilGenImages(1, &name);
    ilBindImage(name);
    // A new DevIL image has its origin at the lower left: its rows go in bottom first.
    std::vector<uint32_t> bottomUp;
    for (uint32_t row = height; row-- > 0;)
        bottomUp.insert(bottomUp.end(), argb.begin() + row * width, argb.begin() + (row + 1) * width);
    ilTexImage(width, height, 1, 4, IL_BGRA, IL_UNSIGNED_BYTE, bottomUp.data());
    if (stored != IL_BGRA)
        ilConvertImage(stored, IL_UNSIGNED_BYTE);
    const ILuint size = ilSaveL(type, nullptr, 0);
    std::vector<uint8_t> bytes(size);
    bytes.resize(ilSaveL(type, bytes.data(), size));
    ilDeleteImages(1, &name);
    return bytes;
}

const std::vector<uint32_t> kPixels = {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0xFFFF00FF};

struct TCase
{
    const char* name;
    std::vector<uint8_t> file;
    bool hasAlpha;
    uint32_t bits;
    std::vector<uint32_t> expected;
};

TEST(ImageFile, DecodesPicturesTopDown)
{
    std::vector<uint32_t> opaque = kPixels;
    opaque[2] |= 0xFF000000;
    const TCase cases[] = {
        {"tga 32 top-down", MakeTGA(2, 2, kPixels, true, true), true, 32, kPixels},
        {"tga 32 bottom-up", MakeTGA(2, 2, kPixels, true, false), true, 32, kPixels},
        {"tga 24", MakeTGA(2, 2, kPixels, false, false), false, 24, opaque},
        {"png", MakePNG(2, 2, kPixels), true, 32, kPixels},
        {"png 24", MakePNG(2, 2, kPixels, IL_RGB), false, 24, opaque},
        // Grey pixels reach the texture through the library's own conversion.
        {"png grey",
         MakePNG(2, 2, {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}, IL_LUMINANCE),
         false,
         8,
         {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        platform::TImageInfo info;
        ASSERT_TRUE(platform::GetImageInfoFromMemory(c.file.data(), c.file.size(), &info));
        EXPECT_EQ(info.width, 2u);
        EXPECT_EQ(info.height, 2u);
        EXPECT_EQ(info.hasAlpha, c.hasAlpha);
        EXPECT_EQ(info.bitsPerPixel, c.bits);
        EXPECT_EQ(info.mipLevels, 1u);
        std::vector<uint32_t> argb;
        ASSERT_TRUE(platform::DecodeImageFromMemory(c.file.data(), c.file.size(), &info, &argb));
        EXPECT_EQ(argb, c.expected);
    }
}

// Rows of three-byte pixels whose width is odd: each row starts where the one before ends.
TEST(ImageFile, DecodesRowsOfAnOddWidth)
{
    const std::vector<uint32_t> pixels = {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112};
    for (const auto& [name, file] :
         {std::pair{"tga 24", MakeTGA(3, 2, pixels, false, true)}, std::pair{"png 24", MakePNG(3, 2, pixels, IL_RGB)}})
    {
        SCOPED_TRACE(name);
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        ASSERT_TRUE(platform::DecodeImageFromMemory(file.data(), file.size(), &info, &argb));
        EXPECT_EQ(argb, pixels);
    }
}

// The pixels of a decoded picture as the image library itself gives them.
std::vector<uint32_t> DecodedByTheLibrary(const std::vector<uint8_t>& file)
{
    ilInit();
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
    ILuint name = 0;
    ilGenImages(1, &name);
    ilBindImage(name);
    std::vector<uint32_t> argb;
    if (ilLoadL(IL_TGA, file.data(), ILuint(file.size())) == IL_TRUE && ilConvertImage(IL_BGRA, IL_UNSIGNED_BYTE))
    {
        argb.resize(size_t(ilGetInteger(IL_IMAGE_WIDTH)) * size_t(ilGetInteger(IL_IMAGE_HEIGHT)));
        std::memcpy(argb.data(), ilGetData(), argb.size() * 4);
    }
    ilDeleteImages(1, &name);
    return argb;
}

// True-colour TGA files are read where their pixels lie rather than by the library's reader:
// each comes out as the library would give it.
TEST(ImageFile, TrueColourTgaPixelsAreTheLibrarysOwn)
{
    const std::vector<uint32_t> pixels = {0x11010203, 0x22040506, 0x33070809, 0x440A0B0C, 0x550D0E0F, 0x66101112};
    auto withId = [](std::vector<uint8_t> file) {
        file[0] = 3;
        file.insert(file.begin() + 18, {'a', 'b', 'c'});
        return file;
    };
    auto withoutAlphaBits = [](std::vector<uint8_t> file) {
        file[17] &= 0xF0;
        return file;
    };
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"32 top-down", MakeTGA(3, 2, pixels, true, true)},
        {"32 bottom-up", MakeTGA(3, 2, pixels, true, false)},
        {"24 top-down", MakeTGA(3, 2, pixels, false, true)},
        {"24 bottom-up", MakeTGA(3, 2, pixels, false, false)},
        {"an identification field", withId(MakeTGA(3, 2, pixels, true, false))},
        {"32 bits without alpha bits", withoutAlphaBits(MakeTGA(3, 2, pixels, true, true))},
    };
    for (const auto& [name, file] : cases)
    {
        SCOPED_TRACE(name);
        const std::vector<uint32_t> expected = DecodedByTheLibrary(file);
        ASSERT_EQ(expected.size(), pixels.size());
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        ASSERT_TRUE(platform::DecodeImageFromMemory(file.data(), file.size(), &info, &argb));
        EXPECT_EQ(argb, expected);
        EXPECT_EQ(info.width, 3u);
        EXPECT_EQ(info.height, 2u);
    }
}

TEST(ImageFile, ColourKeyMakesMagentaTransparent)
{
    const std::vector<uint8_t> file = MakeTGA(2, 2, kPixels, false, true);
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    ASSERT_TRUE(platform::DecodeImageFromMemory(file.data(), file.size(), &info, &argb, true));
    EXPECT_EQ(argb[3], 0u);
    EXPECT_EQ(argb[0], 0xFFFF0000u);
}

TEST(ImageFile, RefusesWhatIsNoPicture)
{
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    EXPECT_FALSE(platform::GetImageInfoFromMemory(garbage.data(), garbage.size(), &info));
    EXPECT_FALSE(platform::DecodeImageFromMemory(garbage.data(), garbage.size(), &info, &argb));
    EXPECT_FALSE(platform::DecodeImageFromMemory(nullptr, 0, &info, &argb));
    std::vector<uint8_t> truncated = MakePNG(2, 2, kPixels);
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(platform::DecodeImageFromMemory(truncated.data(), truncated.size(), &info, &argb));
}

// Kinds DevIL knows and the client never reads are refused unread: a one-pixel GIF, and an Apple
// icon file whose element of length 0 would keep DevIL's icon reader going round for ever.
TEST(ImageFile, RefusesKindsTheClientDoesNotRead)
{
    const std::vector<uint8_t> gif = {'G',  'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0,    0, 0, 0xFF, 0xFF,
                                      0xFF, 0x2C, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, 0x3B};
    std::vector<uint8_t> icon = {'i', 'c', 'n', 's', 0, 0, 0, 64, 'A', 'B', 'C', 'D', 0, 0, 0, 0};
    icon.resize(64, 0);
    for (const std::vector<uint8_t>* file : {&gif, static_cast<const std::vector<uint8_t>*>(&icon)})
    {
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        EXPECT_FALSE(platform::GetImageInfoFromMemory(file->data(), file->size(), &info));
        EXPECT_FALSE(platform::DecodeImageFromMemory(file->data(), file->size(), &info, &argb));
    }
}

// DevIL's JPEG reader never returns when the data ends before the picture does: a JPEG that is
// not whole is refused before it gets there.
TEST(ImageFile, RefusesJpegFilesCutShort)
{
    const std::vector<uint8_t> whole = MakePicture(IL_JPG, 2, 2, kPixels);
    ASSERT_GT(whole.size(), 100u);
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    ASSERT_TRUE(platform::DecodeImageFromMemory(whole.data(), whole.size(), &info, &argb));
    EXPECT_EQ(argb.size(), 4u);

    std::vector<uint8_t> trailing = whole;
    trailing.insert(trailing.end(), {'e', 'x', 't', 'r', 'a'});
    EXPECT_TRUE(platform::DecodeImageFromMemory(trailing.data(), trailing.size(), &info, &argb))
        << "bytes after the end marker are not read";

    const std::vector<uint8_t> headerOnly = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x47, 'I',  'F',  '8',  'J',
                                             'F',  'I',  'F',  0x00, 0x01, 0x01, 0xFF, 0xD8, 0x00, 0x00};
    EXPECT_FALSE(platform::DecodeImageFromMemory(headerOnly.data(), headerOnly.size(), &info, &argb));
    for (const size_t cut : {size_t(2), size_t(20), whole.size() / 2, whole.size() - 2})
    {
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        EXPECT_FALSE(platform::GetImageInfoFromMemory(part.data(), part.size(), &info)) << cut;
        EXPECT_FALSE(platform::DecodeImageFromMemory(part.data(), part.size(), &info, &argb)) << cut;
    }
}

// Fill bytes may stand before any marker: the frame header behind them still states the size
// checked against the limit, and a JPEG whose frame header cannot be found is not decoded.
TEST(ImageFile, ReadsTheJpegSizeBehindFillBytes)
{
    const std::vector<uint8_t> whole = MakePicture(IL_JPG, 2, 2, kPixels);
    std::vector<uint8_t> filled = whole;
    filled.insert(filled.begin() + 2, 40, 0xFF);
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    EXPECT_TRUE(platform::DecodeImageFromMemory(filled.data(), filled.size(), &info, &argb));

    // The frame header (SOF0) states 2 x 2; make it state 40000 rows.
    for (size_t i = 2; i + 9 < filled.size(); ++i)
    {
        if (filled[i] == 0xFF && filled[i + 1] == 0xC0)
        {
            filled[i + 5] = 0x9C;
            filled[i + 6] = 0x40;
            break;
        }
    }
    EXPECT_FALSE(platform::GetImageInfoFromMemory(filled.data(), filled.size(), &info));
    EXPECT_FALSE(platform::DecodeImageFromMemory(filled.data(), filled.size(), &info, &argb));

    std::vector<uint8_t> noFrame = {0xFF, 0xD8, 0x12, 0x34};
    noFrame.insert(noFrame.end(), whole.begin() + 2, whole.end());
    EXPECT_FALSE(platform::DecodeImageFromMemory(noFrame.data(), noFrame.size(), &info, &argb));
}

// A small JPEG may state a huge picture within the side limit (16128 x 15239): its decoder would
// take seconds and gigabytes, so the area its header states is refused first.
TEST(ImageFile, RefusesAJpegWhoseStatedAreaIsTooLarge)
{
    const auto stating = [](uint16_t width, uint16_t height) {
        std::vector<uint8_t> file = MakePicture(IL_JPG, 2, 2, kPixels);
        for (size_t i = 2; i + 9 < file.size(); ++i)
            if (file[i] == 0xFF && file[i + 1] == 0xC0)
            {
                file[i + 5] = uint8_t(height >> 8);
                file[i + 6] = uint8_t(height);
                file[i + 7] = uint8_t(width >> 8);
                file[i + 8] = uint8_t(width);
                break;
            }
        return file;
    };
    for (const auto& [width, height] : {std::pair<uint16_t, uint16_t>{16128, 15239}, {4097, 4096}, {16384, 1025}})
    {
        const std::vector<uint8_t> file = stating(width, height);
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        EXPECT_FALSE(platform::GetImageInfoFromMemory(file.data(), file.size(), &info)) << width << "x" << height;
        EXPECT_FALSE(platform::DecodeImageFromMemory(file.data(), file.size(), &info, &argb)) << width << "x" << height;
    }
}

// DevIL hands out a 16-bit TGA picture smaller than the size it reports when the file ends
// before the last pixel: a TGA must hold every pixel, run-length coded or not.
TEST(ImageFile, RefusesTgaFilesCutShort)
{
    // 2 x 2 pixels of 16 bits: plain, and as one run of four.
    const std::vector<uint8_t> header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 16, 0x20};
    std::vector<uint8_t> plain = header;
    for (int i = 0; i < 4; ++i)
        plain.insert(plain.end(), {0x1F, 0x7C});
    std::vector<uint8_t> runs = header;
    runs[2] = 10;
    runs.insert(runs.end(), {0x83, 0x1F, 0x7C});
    for (const auto* whole : {&plain, &runs})
    {
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        ASSERT_TRUE(platform::DecodeImageFromMemory(whole->data(), whole->size(), &info, &argb));
        EXPECT_EQ(argb.size(), 4u);
        const std::vector<uint8_t> cut(whole->begin(), whole->end() - 1);
        EXPECT_FALSE(platform::GetImageInfoFromMemory(cut.data(), cut.size(), &info));
        EXPECT_FALSE(platform::DecodeImageFromMemory(cut.data(), cut.size(), &info, &argb));
    }
    // A header stating 80 x 128 pixels and nothing after it.
    const std::vector<uint8_t> empty = {0x00, 0x00, 0x02, 0x00, 0x00, 0x04, 0x00, 0xF8, 0x00, 0x20, 0x00, 0x00,
                                        0x50, 0x00, 0x80, 0x00, 0x10, 0x2C, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01};
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    EXPECT_FALSE(platform::DecodeImageFromMemory(empty.data(), empty.size(), &info, &argb));
}

// DevIL reads the colour map of a colour-mapped TGA whatever its map-type byte says, and takes
// the map's length as signed: a length of 32768 or more made it ask for four gigabytes before it
// read a byte of the map. Such a file is refused before DevIL sees it; a sound palette TGA is not.
TEST(ImageFile, RefusesATgaColourMapWhoseLengthDevilReadsAsNegative)
{
    // 2 x 1 pixels of 8-bit indices into a map of two 24-bit colours (blue, then red).
    const std::vector<uint8_t> sound = {0, 1, 1, 0, 0,    2,    0, 24, 0, 0, 0,    0, 2,
                                        0, 1, 0, 8, 0x20, 0xFF, 0, 0,  0, 0, 0xFF, 1, 0};
    // The fuzzer's find: run-length coded and colour-mapped, "no map", a map length of 0xDA4D.
    const std::vector<uint8_t> negative = {0x00, 0x00, 0x09, 0x07, 0x42, 0x4D, 0xDA, 0x20, 0x00, 0x00, 0x00, 0x00,
                                           0x04, 0x00, 0x03, 0x00, 0x20, 0x00, 0xFF, 0xFF, 0x00, 0x0F, 0x00, 0x00,
                                           0x00, 0x80, 0xAF, 0x75, 0x80, 0xFF, 0x02, 0x00, 0x00, 0x00, 0x80};
    static std::vector<std::string> lines;
    lines.clear();
    platform::SetLogLineSink([](const char* line) { lines.emplace_back(line); });
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    const bool soundDecodes = platform::DecodeImageFromMemory(sound.data(), sound.size(), &info, &argb);
    const bool negativeRead = platform::GetImageInfoFromMemory(negative.data(), negative.size(), &info);
    platform::SetLogLineSink(nullptr);
    ASSERT_TRUE(soundDecodes);
    EXPECT_EQ(argb, (std::vector<uint32_t>{0xFFFF0000u, 0xFF0000FFu}));
    EXPECT_FALSE(negativeRead);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("colour map of more than 32767 entries"), std::string::npos) << lines[0];
}

// A 24-bit BMP of 4 x 3 pixels whose header may state another height, pixel offset or palette
// colour count.
std::vector<uint8_t> MakeBMP(int32_t statedHeight, uint32_t pixelOffset = 54, uint32_t paletteColours = 0)
{
    std::vector<uint8_t> bytes = {'B', 'M'};
    const auto put32 = [&bytes](uint32_t value) {
        Put16(bytes, static_cast<uint16_t>(value));
        Put16(bytes, static_cast<uint16_t>(value >> 16));
    };
    put32(54 + 48);
    put32(0);
    put32(pixelOffset);
    put32(40);
    put32(4);
    put32(static_cast<uint32_t>(statedHeight));
    Put16(bytes, 1);
    Put16(bytes, 24);
    for (int i = 0; i < 4; ++i)
        put32(0);
    put32(paletteColours);
    put32(0);
    bytes.resize(bytes.size() + 48, 0x7F);
    return bytes;
}

// Sides past the limit are refused from the header, before anything is allocated for them (a
// hundred bytes stating millions of rows take no time and no memory), and so is a BMP whose
// pixels would be read from outside the file or whose run-length coding does not fit its depth.
TEST(ImageFile, RefusesPicturesWhoseHeaderStatesTooMuchOrPointsOutside)
{
    std::vector<uint8_t> wideTga = MakeTGA(2, 2, kPixels, true, true);
    wideTga[12] = 0x21; // 16385 wide
    wideTga[13] = 0x40;
    std::vector<uint8_t> tallPng = MakePNG(2, 2, kPixels);
    tallPng[20] = 0x01; // 16777218 rows
    std::vector<uint8_t> rle8With24Bits = MakeBMP(3);
    rle8With24Bits[30] = 1; // run-length coded as 8-bit, yet 24 bits a pixel
    std::vector<uint8_t> rle4With24Bits = MakeBMP(3);
    rle4With24Bits[30] = 2;
    std::vector<uint8_t> cutHeader = MakeBMP(3);
    cutHeader.resize(38); // the 40-byte header ends at byte 54
    const struct
    {
        const char* name;
        std::vector<uint8_t> file;
        bool decodes;
    } kCases[] = {
        {"BMP as stated", MakeBMP(3), true},
        {"BMP top-down", MakeBMP(-3), true},
        {"BMP with 67 million rows", MakeBMP(0x04010003), false},
        {"BMP with 67 million rows top-down", MakeBMP(-0x04010003), false},
        {"TGA one pixel too wide", wideTga, false},
        {"PNG with 16 million rows", tallPng, false},
        {"BMP whose pixels start before the file", MakeBMP(3, 0xFFFD0036u), false},
        {"BMP whose pixels start past its end", MakeBMP(3, 4096), false},
        {"BMP with a palette of a billion colours", MakeBMP(3, 54, 0xFF005000u), false},
        {"BMP run-length coded as 8-bit with 24 bits a pixel", rle8With24Bits, false},
        {"BMP run-length coded as 4-bit with 24 bits a pixel", rle4With24Bits, false},
        {"BMP whose header is cut short", cutHeader, false},
    };
    for (const auto& c : kCases)
    {
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        EXPECT_EQ(platform::GetImageInfoFromMemory(c.file.data(), c.file.size(), &info), c.decodes) << c.name;
        EXPECT_EQ(platform::DecodeImageFromMemory(c.file.data(), c.file.size(), &info, &argb), c.decodes) << c.name;
        if (c.decodes)
        {
            EXPECT_EQ(argb.size(), 12u) << c.name;
        }
    }
}
} // namespace

namespace
{
// An uncompressed 8-bit BMP, 4 x 2, with a palette of `colours` entries (blue, green, red, x)
// and the given indices, bottom row first.
std::vector<uint8_t> MakePaletteBMP(const std::vector<uint32_t>& palette, const std::vector<uint8_t>& indices)
{
    std::vector<uint8_t> bytes = {'B', 'M'};
    const auto put32 = [&bytes](uint32_t value) {
        Put16(bytes, static_cast<uint16_t>(value));
        Put16(bytes, static_cast<uint16_t>(value >> 16));
    };
    const uint32_t pixelOffset = 54 + static_cast<uint32_t>(palette.size()) * 4;
    put32(pixelOffset + static_cast<uint32_t>(indices.size()));
    put32(0);
    put32(pixelOffset);
    put32(40);
    put32(4);
    put32(2);
    Put16(bytes, 1);
    Put16(bytes, 8);
    for (int i = 0; i < 4; ++i)
        put32(0);
    put32(static_cast<uint32_t>(palette.size()));
    put32(0);
    for (const uint32_t colour : palette)
        put32(colour);
    bytes.insert(bytes.end(), indices.begin(), indices.end());
    return bytes;
}

// A palette picture is converted by DevIL without looking at its indices: one that points past
// the palette is refused instead of read from memory after it.
TEST(ImageFile, RefusesPalettePicturesWithIndicesOutsideThePalette)
{
    const std::vector<uint32_t> palette = {0x000000FF, 0x0000FF00};
    platform::TImageInfo info;
    std::vector<uint32_t> argb;
    const std::vector<uint8_t> inside = MakePaletteBMP(palette, {0, 1, 0, 1, 1, 1, 0, 0});
    ASSERT_TRUE(platform::DecodeImageFromMemory(inside.data(), inside.size(), &info, &argb));
    ASSERT_EQ(argb.size(), 8u);
    EXPECT_EQ(argb[0] & 0xFFFFFFu, 0x00FF00u); // top row first: the file's second row
    EXPECT_EQ(argb[2] & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(argb[4] & 0xFFFFFFu, 0x0000FFu);

    const std::vector<uint8_t> outside = MakePaletteBMP(palette, {0, 1, 0, 1, 1, 200, 0, 0});
    EXPECT_FALSE(platform::DecodeImageFromMemory(outside.data(), outside.size(), &info, &argb));
}
} // namespace
