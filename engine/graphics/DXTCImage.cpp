/*
 * Reads DDS data holding DXT1, DXT3 or DXT5 blocks and hands out its mipmap levels, either still
 * compressed or as 32-bit pixels. LoadFromMemory checks the header and sets one pointer per level
 * into the caller's buffer, which must therefore outlive the image's use of it. Copy does the same
 * and then moves every level into storage of its own; LoadFromFile goes through Copy because its
 * file mapping is local. CopyLevel and Decompress read through the level pointers and don't care
 * who owns the bytes.
 */
#include "graphics/DXTCImage.h"

#include "base/LogFile.h"
#include "pack/MappedFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace
{
constexpr uint32_t kFlagPitch = 0x8;
constexpr uint32_t kFlagMipmapCount = 0x20000;

uint32_t ReadU32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

uint16_t ReadU16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

int FormatOfFourCC(uint32_t fourCC)
{
    if (fourCC == 0)
        return CDXTCImage::FORMAT_UNCOMPRESSED;
    const char text[4] = {static_cast<char>(fourCC), static_cast<char>(fourCC >> 8), static_cast<char>(fourCC >> 16),
                          static_cast<char>(fourCC >> 24)};
    // The first character sits in the lowest byte, and the digit itself becomes the format number:
    // "DXT5" gives 5. DXT2 and DXT4 are recognised here but refused by LoadFromMemory.
    if (text[0] == 'D' && text[1] == 'X' && text[2] == 'T' && text[3] >= '1' && text[3] <= '5')
        return text[3] - '0';
    return CDXTCImage::FORMAT_UNKNOWN;
}

// The number of levels a chain down to 1 x 1 has.
int FullChainLength(uint32_t width, uint32_t height)
{
    int levels = 1;
    // The longer side decides: 256 x 64 has 9 levels, as 256 halves eight times before it reaches
    // 1.
    for (uint32_t side = std::max(width, height); side > 1; side >>= 1)
        ++levels;
    return levels;
}

// Channels are widened by shifting alone, so the low bits stay zero: 0xFFFF becomes 0xFFF8FCF8.
// Alpha is set to opaque.
uint32_t Expand565(uint16_t colour)
{
    const uint32_t r = (colour >> 11) & 0x1F;
    const uint32_t g = (colour >> 5) & 0x3F;
    const uint32_t b = colour & 0x1F;
    return 0xFF000000u | (r << 3) << 16 | (g << 2) << 8 | (b << 3);
}

// Blends each colour channel separately and rounds down; alpha is always opaque. Channel values
// 248 and 0 with weights 2 and 1 over 3 give 165.
uint32_t Mix(uint32_t c0, uint32_t c1, uint32_t w0, uint32_t w1, uint32_t divisor)
{
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const uint32_t a = (c0 >> shift) & 0xFF;
        const uint32_t b = (c1 >> shift) & 0xFF;
        out |= ((w0 * a + w1 * b) / divisor) << shift;
    }
    return out;
}

// The sixteen colours of a colour block, row by row.
void DecodeColourBlock(const uint8_t* block, uint32_t out[16])
{
    const uint16_t raw0 = ReadU16(block);
    const uint16_t raw1 = ReadU16(block + 2);
    const uint32_t c0 = Expand565(raw0);
    const uint32_t c1 = Expand565(raw1);
    uint32_t palette[4] = {c0, c1, 0, 0};
    // The order of the two stored colours selects the block's mode: two blends at thirds, or one
    // halfway blend plus a transparent entry. The raw 16-bit values are compared, so swapping them
    // changes the meaning of the indices.
    if (raw0 > raw1)
    {
        palette[2] = Mix(c0, c1, 2, 1, 3);
        palette[3] = Mix(c0, c1, 1, 2, 3);
    }
    else
    {
        palette[2] = Mix(c0, c1, 1, 1, 2);
        palette[3] = 0; // transparent black
    }
    // Two bits per pixel, lowest bits first: pixel 5, the second one of the second row, uses bits
    // 10 and 11.
    const uint32_t indices = ReadU32(block + 4);
    for (int i = 0; i < 16; ++i)
        out[i] = palette[(indices >> (2 * i)) & 3];
}

void ApplyExplicitAlpha(const uint8_t* block, uint32_t pixels[16])
{
    for (int i = 0; i < 16; ++i)
    {
        // The even pixel of each pair takes the low half of the byte. Multiplying by 17 spreads 0
        // to 15 over 0 to 255, so 8 becomes 136 and 15 becomes 255.
        const uint32_t nibble = (block[i / 2] >> (4 * (i % 2))) & 0xF;
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | (nibble * 17) << 24;
    }
}

void ApplyInterpolatedAlpha(const uint8_t* block, uint32_t pixels[16])
{
    const uint32_t a0 = block[0];
    const uint32_t a1 = block[1];
    uint32_t palette[8] = {a0, a1};
    // The endpoint order again picks the mode. With 255 and 0 there are six blends, the first
    // being 6 * 255 / 7 = 218. With 0 and 255 there are four, the first being 255 / 5 = 51, and
    // the last two entries are fixed at 0 and 255.
    if (a0 > a1)
    {
        for (uint32_t k = 1; k <= 6; ++k)
            palette[1 + k] = ((7 - k) * a0 + k * a1) / 7;
    }
    else
    {
        for (uint32_t k = 1; k <= 4; ++k)
            palette[1 + k] = ((5 - k) * a0 + k * a1) / 5;
        palette[6] = 0;
        palette[7] = 255;
    }
    // The 3-bit indices cross byte boundaries (pixel 2 uses bits 6 to 8), so the six bytes are
    // joined into one number first.
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i)
        bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    for (int i = 0; i < 16; ++i)
        pixels[i] = (pixels[i] & 0x00FFFFFFu) | palette[(bits >> (3 * i)) & 7] << 24;
}
} // namespace

void CDXTCImage::Clear()
{
    m_levels.fill(nullptr);
    // Swapping with an empty vector releases the memory, which clear() would not do.
    for (std::vector<uint8_t>& level : m_ownedLevels)
        std::vector<uint8_t>().swap(level);
}

uint32_t CDXTCImage::GetLevelWidth(int level) const
{
    // Shifting a 32-bit value by 32 or more is undefined, hence the range check. The minimum of 1
    // serves non-square images: level 7 of 256 x 64 is 2 x 1.
    return level < 0 || level >= 32 ? 0 : std::max<uint32_t>(1, m_width >> level);
}

uint32_t CDXTCImage::GetLevelHeight(int level) const
{
    return level < 0 || level >= 32 ? 0 : std::max<uint32_t>(1, m_height >> level);
}

size_t CDXTCImage::GetBlockRowSize(int level) const
{
    // Partial blocks count as whole ones: a width of 10 needs 3 blocks. The sum is done in 64 bits
    // so that adding 3 can't wrap.
    return static_cast<size_t>((static_cast<uint64_t>(GetLevelWidth(level)) + 3) / 4) * BlockBytes();
}

size_t CDXTCImage::GetBlockRowCount(int level) const
{
    return static_cast<size_t>((static_cast<uint64_t>(GetLevelHeight(level)) + 3) / 4);
}

size_t CDXTCImage::GetLevelSize(int level) const
{
    return GetBlockRowSize(level) * GetBlockRowCount(level);
}

bool CDXTCImage::LoadFromMemory(const void* data, size_t size)
{
    // Frees the owned levels before the data is read, so the input must not point into this
    // image's own storage. With the count at 0, a failed load leaves no levels.
    Clear();
    m_levelCount = 0;
    if (!data || size < kHeaderSize)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);

    m_pixelFormat = {ReadU32(bytes + 76), ReadU32(bytes + 80), ReadU32(bytes + 84),  ReadU32(bytes + 88),
                     ReadU32(bytes + 92), ReadU32(bytes + 96), ReadU32(bytes + 100), ReadU32(bytes + 104)};
    m_format = FormatOfFourCC(m_pixelFormat.fourCC);
    if (m_format != FORMAT_DXT1 && m_format != FORMAT_DXT3 && m_format != FORMAT_DXT5)
        return false;

    m_flags = ReadU32(bytes + 8);
    m_height = ReadU32(bytes + 12);
    m_width = ReadU32(bytes + 16);
    m_linearSize = ReadU32(bytes + 20);
    const uint32_t mipmapCount = ReadU32(bytes + 28);
    m_hasMipmaps = mipmapCount != 0;
    if (m_width == 0 || m_height == 0)
    {
        TraceError("CDXTCImage::LoadFromMemory - DDS without a size (%u x %u)", m_width, m_height);
        return false;
    }

    // Only level 0 is present without a mipmap count; a chain never runs past 1 x 1.
    const bool chain = (m_flags & kFlagMipmapCount) && !(m_flags & kFlagPitch);
    // A count of zero with the flag set still means one level. Clamping before the cast keeps a
    // huge header value from turning negative.
    int wanted = chain ? static_cast<int>(std::clamp<uint32_t>(mipmapCount, 1, kMaxLevels)) : 1;
    wanted = std::min(wanted, FullChainLength(m_width, m_height));

    size_t offset = kHeaderSize;
    for (int level = 0; level < wanted; ++level)
    {
        const size_t rows = GetBlockRowCount(level);
        const size_t rowSize = GetBlockRowSize(level);
        // Dividing the remaining bytes avoids an overflow in rows * rowSize. The row size is never
        // zero here because level sides are at least 1. The first level that doesn't fit ends the
        // chain, and the complete ones before it are kept.
        if (rows > (size - offset) / rowSize)
            break;
        const size_t levelSize = rows * rowSize;
        if (levelSize > size - offset)
            break;
        m_levels[level] = bytes + offset;
        offset += levelSize;
        m_levelCount = level + 1;
    }
    if (m_levelCount == 0)
    {
        TraceError("CDXTCImage::LoadFromMemory - DDS data too short for %u x %u", m_width, m_height);
        return false;
    }
    // A shortened chain is logged but still counts as a successful load.
    if (m_levelCount < wanted)
        TraceError("CDXTCImage::LoadFromMemory - DDS data holds %d of %d levels", m_levelCount, wanted);
    return true;
}

bool CDXTCImage::Copy(const void* data, size_t size)
{
    if (!LoadFromMemory(data, size))
        return false;
    for (int level = 0; level < m_levelCount; ++level)
    {
        // The level pointer still refers to the source here, so the bytes must be copied before it
        // is redirected.
        m_ownedLevels[level].assign(m_levels[level], m_levels[level] + GetLevelSize(level));
        m_levels[level] = m_ownedLevels[level].data();
    }
    return true;
}

bool CDXTCImage::LoadFromFile(const char* fileName)
{
    std::string upper = fileName ? fileName : "";
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // A null name became an empty string above and is turned away here, so Create doesn't receive
    // it.
    if (upper.find(".DDS") == std::string::npos)
    {
        TraceError("Unknown file format encountered! [%s]\n", fileName ? fileName : "");
        return false;
    }
    CMappedFile file;
    const void* data = nullptr;
    if (!file.Create(fileName, &data, 0, 0))
    {
        TraceError("Can't open file for reading! [%s]\n", fileName);
        return false;
    }
    return Copy(data, file.Size());
}

bool CDXTCImage::CopyLevel(int level, void* destination, size_t pitch) const
{
    if (!IsValidLevel(level) || !destination)
        return false;
    const size_t rowSize = GetBlockRowSize(level);
    // The pitch is the byte distance between rows of blocks, not rows of pixels; a larger one
    // leaves the gap bytes untouched.
    if (pitch < rowSize)
        return false;
    auto* out = static_cast<uint8_t*>(destination);
    for (size_t row = 0; row < GetBlockRowCount(level); ++row)
        std::memcpy(out + row * pitch, m_levels[level] + row * rowSize, rowSize);
    return true;
}

bool CDXTCImage::Decompress(int level, void* destination, size_t pitch) const
{
    if (!IsValidLevel(level) || !destination)
        return false;
    const uint32_t width = GetLevelWidth(level);
    const uint32_t height = GetLevelHeight(level);
    if (pitch < static_cast<size_t>(width) * 4)
        return false;

    auto* out = static_cast<uint8_t*>(destination);
    const uint8_t* block = m_levels[level];
    const size_t blockBytes = BlockBytes();
    // The 64-bit counters can't wrap when stepping by 4 near the 32-bit limit. Source blocks are
    // packed without gaps, so the block pointer simply moves on.
    for (uint64_t by = 0; by < height; by += 4)
        for (uint64_t bx = 0; bx < width; bx += 4, block += blockBytes)
        {
            uint32_t pixels[16];
            // DXT3 and DXT5 blocks store 8 bytes of alpha before the colour part. Colour must be
            // decoded first, since the alpha step then replaces only the top byte of each pixel.
            const uint8_t* colour = m_format == FORMAT_DXT1 ? block : block + 8;
            DecodeColourBlock(colour, pixels);
            if (m_format == FORMAT_DXT3)
                ApplyExplicitAlpha(block, pixels);
            else if (m_format == FORMAT_DXT5)
                ApplyInterpolatedAlpha(block, pixels);
            // Blocks of levels smaller than 4 pixels are cut to the level.
            for (uint32_t y = 0; y < 4 && by + y < height; ++y)
            {
                uint8_t* row = out + (by + y) * pitch;
                for (uint32_t x = 0; x < 4 && bx + x < width; ++x)
                    std::memcpy(row + (bx + x) * 4, &pixels[4 * y + x], 4);
            }
        }
    return true;
}
