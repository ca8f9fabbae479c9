#include "platform/gfx/ImageFile.h"

#include <IL/il.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
void Put16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// An uncompressed true-colour TGA; `pixels` are ARGB rows, top row first.
std::vector<uint8_t> MakeTGA(uint16_t width, uint16_t height, const std::vector<uint32_t>& pixels, bool alpha, bool topDown)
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

std::vector<uint8_t> MakePNG(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb)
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
    const ILuint size = ilSaveL(IL_PNG, nullptr, 0);
    std::vector<uint8_t> bytes(size);
    bytes.resize(ilSaveL(IL_PNG, bytes.data(), size));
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

// A 24-bit BMP of 4 x 3 pixels whose header may state another height.
std::vector<uint8_t> MakeBMP(int32_t statedHeight)
{
    std::vector<uint8_t> bytes = {'B', 'M'};
    const auto put32 = [&bytes](uint32_t value) {
        Put16(bytes, static_cast<uint16_t>(value));
        Put16(bytes, static_cast<uint16_t>(value >> 16));
    };
    put32(54 + 48);
    put32(0);
    put32(54);
    put32(40);
    put32(4);
    put32(static_cast<uint32_t>(statedHeight));
    Put16(bytes, 1);
    Put16(bytes, 24);
    for (int i = 0; i < 6; ++i)
        put32(0);
    bytes.resize(bytes.size() + 48, 0x7F);
    return bytes;
}

// Sides past the limit are refused from the header, before anything is allocated for them: a
// hundred bytes stating millions of rows take no time and no memory.
TEST(ImageFile, RefusesPicturesWhoseHeaderStatesASideOverTheLimit)
{
    std::vector<uint8_t> wideTga = MakeTGA(2, 2, kPixels, true, true);
    wideTga[12] = 0x21; // 16385 wide
    wideTga[13] = 0x40;
    std::vector<uint8_t> tallPng = MakePNG(2, 2, kPixels);
    tallPng[20] = 0x01; // 16777218 rows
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
    };
    for (const auto& c : kCases)
    {
        platform::TImageInfo info;
        std::vector<uint32_t> argb;
        EXPECT_EQ(platform::GetImageInfoFromMemory(c.file.data(), c.file.size(), &info), c.decodes) << c.name;
        EXPECT_EQ(platform::DecodeImageFromMemory(c.file.data(), c.file.size(), &info, &argb), c.decodes) << c.name;
        if (c.decodes)
            EXPECT_EQ(argb.size(), 12u) << c.name;
    }
}
} // namespace
