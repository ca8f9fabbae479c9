#pragma once

// Small picture files built in memory for the texture and image tests.

#include <cstdint>
#include <cstring>
#include <vector>

namespace fixtures
{
inline void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline constexpr uint32_t kDDSFlagMipmapCount = 0x20000;

// A DDS file (by default with a mipmap count): the 128-byte header, then `data`. A null
// `fourCC` leaves the pixel format's code empty.
inline std::vector<uint8_t> MakeDDS(const char* fourCC, uint32_t width, uint32_t height, uint32_t mipmaps,
                                    const std::vector<uint8_t>& data, uint32_t flags = kDDSFlagMipmapCount)
{
    std::vector<uint8_t> header(128, 0);
    std::memcpy(header.data(), "DDS ", 4);
    PutU32(header, 8, flags);
    PutU32(header, 12, height);
    PutU32(header, 16, width);
    PutU32(header, 28, mipmaps);
    PutU32(header, 76, 32);
    if (fourCC)
        std::memcpy(header.data() + 84, fourCC, 4);
    // One allocation of the whole size and plain copies: GCC 12 misreads an insert behind the
    // header as a write past it (-Warray-bounds in optimised builds).
    std::vector<uint8_t> bytes(header.size() + data.size());
    std::memcpy(bytes.data(), header.data(), header.size());
    if (!data.empty())
        std::memcpy(bytes.data() + header.size(), data.data(), data.size());
    return bytes;
}

// One DXT block of a single colour (RGB 5:6:5) for every pixel, with full alpha for DXT3/DXT5.
inline std::vector<uint8_t> SolidBlock(const char* fourCC, uint16_t rgb565, uint8_t alpha = 0xFF)
{
    // The block is sized once and written in place: GCC 12 misreads an insert behind the alpha
    // half as a write past it (-Wstringop-overflow in optimised builds, depending on inlining).
    const bool hasAlpha = fourCC[3] == '3' || fourCC[3] == '5';
    std::vector<uint8_t> block(hasAlpha ? 16 : 8, 0);
    if (fourCC[3] == '3')
        std::memset(block.data(), (alpha >> 4) * 0x11, 8);
    else if (fourCC[3] == '5')
        block[0] = block[1] = alpha;
    uint8_t* const colour = block.data() + block.size() - 8;
    colour[0] = static_cast<uint8_t>(rgb565);
    colour[1] = static_cast<uint8_t>(rgb565 >> 8);
    return block;
}

inline std::vector<uint8_t> Repeat(const std::vector<uint8_t>& block, size_t count)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < count; ++i)
        out.insert(out.end(), block.begin(), block.end());
    return out;
}

// An uncompressed top-down TGA of ARGB pixels (32-bit with alpha, else 24-bit).
inline std::vector<uint8_t> MakeTGA(uint16_t width, uint16_t height, const std::vector<uint32_t>& pixels, bool alpha)
{
    std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bytes.push_back(static_cast<uint8_t>(width));
    bytes.push_back(static_cast<uint8_t>(width >> 8));
    bytes.push_back(static_cast<uint8_t>(height));
    bytes.push_back(static_cast<uint8_t>(height >> 8));
    bytes.push_back(alpha ? 32 : 24);
    bytes.push_back(static_cast<uint8_t>((alpha ? 8 : 0) | 0x20));
    for (const uint32_t p : pixels)
    {
        bytes.push_back(static_cast<uint8_t>(p));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
        bytes.push_back(static_cast<uint8_t>(p >> 16));
        if (alpha)
            bytes.push_back(static_cast<uint8_t>(p >> 24));
    }
    return bytes;
}

inline std::vector<uint32_t> Solid(size_t count, uint32_t argb)
{
    return std::vector<uint32_t>(count, argb);
}
} // namespace fixtures
