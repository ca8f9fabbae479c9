#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads DDS files holding DXT1, DXT3 or DXT5 data: the header, the byte range of every mip
// level, and a decoder to 32-bit A8R8G8B8 pixels for devices without DXT support. Levels are
// checked against the data: only levels that lie wholly inside it are used, and a file whose
// first level does not fit is refused. Main thread only.
class CDXTCImage
{
public:
    static constexpr int kMaxLevels = 12;
    static constexpr size_t kHeaderSize = 128;

    enum EFormat
    {
        FORMAT_UNCOMPRESSED = 0,
        FORMAT_DXT1 = 1,
        FORMAT_DXT2 = 2,
        FORMAT_DXT3 = 3,
        FORMAT_DXT4 = 4,
        FORMAT_DXT5 = 5,
        FORMAT_UNKNOWN = 6,
    };

    struct TPixelFormat
    {
        uint32_t size = 0;
        uint32_t flags = 0;
        uint32_t fourCC = 0;
        uint32_t rgbBitCount = 0;
        uint32_t redMask = 0;
        uint32_t greenMask = 0;
        uint32_t blueMask = 0;
        uint32_t alphaMask = 0;
    };

    // Reads the header and points the levels into `data`, which must outlive their use.
    // False for anything but DXT1, DXT3 and DXT5 (those files are images for the general
    // loader) and for data too short for the first level.
    bool LoadFromMemory(const void* data, size_t size);
    // As LoadFromMemory, then copies the levels into buffers of this object.
    bool Copy(const void* data, size_t size);
    // A file whose name holds ".DDS" (any case), read from disk.
    bool LoadFromFile(const char* fileName);
    void Clear();

    // Copies one level's block rows to `destination`, one row every `pitch` bytes.
    bool CopyLevel(int level, void* destination, size_t pitch) const;
    // Decodes one level to A8R8G8B8 pixels, one row every `pitch` bytes (at least 4 x width).
    bool Decompress(int level, void* destination, size_t pitch) const;

    int GetFormat() const { return m_format; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    uint32_t GetLinearSize() const { return m_linearSize; }
    int GetLevelCount() const { return m_levelCount; }
    bool HasMipmaps() const { return m_hasMipmaps; }
    uint32_t GetLevelWidth(int level) const;
    uint32_t GetLevelHeight(int level) const;
    size_t GetLevelSize(int level) const;
    // Bytes of one row of 4 x 4 blocks, and the number of such rows.
    size_t GetBlockRowSize(int level) const;
    size_t GetBlockRowCount(int level) const;

private:
    size_t BlockBytes() const { return m_format == FORMAT_DXT1 ? 8 : 16; }
    bool IsValidLevel(int level) const { return level >= 0 && level < m_levelCount && m_levels[level]; }

    std::array<const uint8_t*, kMaxLevels> m_levels = {};
    std::array<std::vector<uint8_t>, kMaxLevels> m_ownedLevels;
    int m_format = FORMAT_UNKNOWN;
    uint32_t m_linearSize = 0;
    int m_levelCount = 0;
    bool m_hasMipmaps = false;
    uint32_t m_flags = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    TPixelFormat m_pixelFormat;
};
