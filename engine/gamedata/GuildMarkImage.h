#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Geometry of the guild-mark atlases. A mark is 16 x 12 pixels of 4 bytes (blue, green, red,
// alpha); an atlas is 512 x 512 pixels whose top 480 rows hold 32 x 40 marks; the atlas is cut
// into 8 x 10 blocks of 64 x 48 pixels (4 x 4 marks) that client and server compare by CRC-32.
namespace guildmark
{
constexpr uint32_t kMarkWidth = 16;
constexpr uint32_t kMarkHeight = 12;
constexpr uint32_t kBytesPerPixel = 4;
constexpr uint32_t kMarkBytes = kMarkWidth * kMarkHeight * kBytesPerPixel; // 768
constexpr uint32_t kImageSide = 512;
constexpr uint32_t kMarksPerRow = kImageSide / kMarkWidth; // 32
constexpr uint32_t kMarkRows = 40;
constexpr uint32_t kMarksPerImage = kMarksPerRow * kMarkRows; // 1280
constexpr uint32_t kImageCount = 5;
constexpr uint32_t kMaxMarkId = kMarksPerImage * kImageCount - 1; // 6399
constexpr uint32_t kBlockWidth = 64;
constexpr uint32_t kBlockHeight = 48;
constexpr uint32_t kBlocksPerRow = kImageSide / kBlockWidth; // 8
constexpr uint32_t kBlockRows = 10;
constexpr uint32_t kBlockCount = kBlocksPerRow * kBlockRows;                  // 80
constexpr uint32_t kBlockBytes = kBlockWidth * kBlockHeight * kBytesPerPixel; // 12288
// The LZO1X bound for a block: 12288 + 12288 / 16 + 64 + 3.
constexpr uint32_t kMaxCompressedBlockBytes = 13123;
} // namespace guildmark

// One block of an atlas: its LZO1X-compressed pixels and the CRC-32 of the uncompressed ones.
struct SGuildMarkBlock
{
    std::vector<uint8_t> compressed; // at most kMaxCompressedBlockBytes
    uint32_t crc = 0;

    // Compresses kBlockBytes pixel bytes with the shared LZO work memory and takes their CRC-32.
    // The checksum is taken even when the compression fails.
    void Compress(const uint8_t* pixels);
    uint32_t GetCompressedLength() const { return static_cast<uint32_t>(compressed.size()); }
};

// One 512 x 512 atlas of guild marks, kept in memory in the 4-byte pixel format, with its 80
// blocks. Files are uncompressed 32-bit TGA images. Main thread only.
class CGuildMarkImage
{
public:
    CGuildMarkImage();
    virtual ~CGuildMarkImage() = default;
    CGuildMarkImage(const CGuildMarkImage&) = delete;
    CGuildMarkImage& operator=(const CGuildMarkImage&) = delete;

    // Loads the atlas file, building a transparent one first when it cannot be read, and
    // recomputes every block. False (logged) when it still cannot be read or is not 512 x 512.
    bool Load(const char* path);
    // Writes a new all-zero 512 x 512 atlas file (replacing one that exists).
    static bool Build(const char* path);
    bool Save(const char* path) const;
    bool IsLoaded() const { return !m_pixels.empty(); }

    // A rectangle of the atlas in the 4-byte pixel format, rows top-down. False when no image is
    // loaded or the rectangle leaves the atlas.
    bool PutData(uint32_t x, uint32_t y, uint32_t width, uint32_t height, const void* pixels);
    bool GetData(uint32_t x, uint32_t y, uint32_t width, uint32_t height, void* pixels) const;

    // Decompresses a block received from the mark server into its place. False (logged) for a
    // block index of 80 or more, data that does not decompress, or anything but 12288 bytes.
    bool CopyBlockFromCompressedData(uint32_t blockIndex, const void* data, std::size_t length);
    void GetBlockCRCList(uint32_t* crcs) const;
    const SGuildMarkBlock& GetBlock(uint32_t blockIndex) const { return m_blocks[blockIndex]; }

private:
    static bool BlockOrigin(uint32_t blockIndex, uint32_t* x, uint32_t* y);
    bool IsInside(uint32_t x, uint32_t y, uint32_t width, uint32_t height) const;
    void CompressAllBlocks();

    std::array<SGuildMarkBlock, guildmark::kBlockCount> m_blocks;
    std::vector<uint32_t> m_pixels; // kImageSide x kImageSide little-endian ARGB (bytes B, G, R, A); empty: none
};
