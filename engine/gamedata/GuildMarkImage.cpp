/*
 * Keeps one guild-mark atlas as a pixel array plus a compressed copy and checksum of each block
 * cut from it. Loading decodes the file into the pixels and then derives the blocks from them. A
 * block arriving in compressed form goes the other way: it is unpacked, written into the pixels,
 * and its block record is updated to match. Rectangle access goes through one bounds check that
 * also fails while no pixels are loaded, so the pixels must be in place before blocks are
 * computed.
 */
#include "gamedata/GuildMarkImage.h"

#include "base/LogFile.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "platform/gfx/ImageFile.h"

#include <lzo/lzo1x.h>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace guildmark;

namespace
{
// Atlas files are 1 MiB of pixels and a header; anything much larger is not one.
constexpr std::streamoff kMaxAtlasFileBytes = 16 * 1024 * 1024;

bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes)
{
    // Opening at the end makes tellg report the file size; the seek back to 0 below is needed
    // before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    // Covers an empty file and the -1 that tellg returns on failure, so the cast to size_t below
    // cannot turn a negative size into a huge one.
    if (size <= 0 || size > kMaxAtlasFileBytes)
        return false;
    bytes->resize(static_cast<std::size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(bytes->data()), size));
}

bool DecodeAtlasFile(const char* path, platform::TImageInfo* info, std::vector<uint32_t>* pixels)
{
    std::vector<uint8_t> bytes;
    return ReadWholeFile(path, &bytes) && platform::DecodeImageFromMemory(bytes.data(), bytes.size(), info, pixels);
}
} // namespace

void SGuildMarkBlock::Compress(const uint8_t* pixels)
{
    crc = GetCRC32(pixels, kBlockBytes);
    CLZO* lzo = CLZO::InstancePtr();
    if (!lzo || !lzo->GetVuvaMemory())
    {
        TraceError("SGuildMarkBlock::Compress: no LZO work memory");
        // Dropping the old bytes keeps them from being paired with the new checksum; a compressed
        // length of 0 then marks the failure.
        compressed.clear();
        return;
    }
    // lzo1x_999 may write up to its bound, which is exactly the block buffer's size.
    std::vector<uint8_t> out(kMaxCompressedBlockBytes);
    lzo_uint length = 0;
    int result = LZO_E_ERROR;
    {
        // The work memory is shared, so the lock is held for the whole compression and released at
        // the end of this scope, before the result is examined.
        auto lock = lzo->LockWorkMemory();
        result = lzo1x_999_compress(pixels, kBlockBytes, out.data(), &length, lzo->GetVuvaMemory());
    }
    if (result != LZO_E_OK || length > kMaxCompressedBlockBytes)
    {
        TraceError("SGuildMarkBlock::Compress: Error! %u > %u", kBlockBytes, static_cast<unsigned>(length));
        compressed.clear();
        return;
    }
    out.resize(length);
    compressed = std::move(out);
}

CGuildMarkImage::CGuildMarkImage() = default;

bool CGuildMarkImage::Load(const char* path)
{
    m_pixels.clear();
    platform::TImageInfo info;
    std::vector<uint32_t> pixels;
    // Build runs only when the first decode fails, and the file is then decoded again. A readable
    // image of the wrong size is not rebuilt; it fails the side checks below and stays on disk
    // unchanged.
    if (!DecodeAtlasFile(path, &info, &pixels) && !(Build(path) && DecodeAtlasFile(path, &info, &pixels)))
    {
        TraceError("CGuildMarkImage: cannot open file for writing %s", path);
        return false;
    }
    if (info.width != kImageSide)
    {
        TraceError("CGuildMarkImage: %s width must be %u", path, kImageSide);
        return false;
    }
    if (info.height != kImageSide)
    {
        TraceError("CGuildMarkImage: %s height must be %u", path, kImageSide);
        return false;
    }
    // The pixels must be moved in before the blocks are compressed, because GetData refuses to
    // read while m_pixels is empty.
    m_pixels = std::move(pixels);
    CompressAllBlocks();
    return true;
}

bool CGuildMarkImage::Build(const char* path)
{
    std::vector<uint32_t> pixels;
    try
    {
        pixels.assign(static_cast<std::size_t>(kImageSide) * kImageSide, 0);
    }
    catch (const std::bad_alloc&)
    {
        TraceError("CGuildMarkImage: cannot initialize image");
        return false;
    }
    return platform::SaveImageToFile(path, platform::EImageFileFormat::Tga, pixels.data(), kImageSide, kImageSide);
}

bool CGuildMarkImage::Save(const char* path) const
{
    if (!IsLoaded())
        return false;
    return platform::SaveImageToFile(path, platform::EImageFileFormat::Tga, m_pixels.data(), kImageSide, kImageSide);
}

// Each extent is compared with the room left after the origin instead of adding the two, which
// could wrap around. With x = 500 the room is 12, so a width of 20 fails. The origin tests come
// first so that the subtractions cannot go below zero.
bool CGuildMarkImage::IsInside(uint32_t x, uint32_t y, uint32_t width, uint32_t height) const
{
    return IsLoaded() && x <= kImageSide && y <= kImageSide && width <= kImageSide - x && height <= kImageSide - y;
}

bool CGuildMarkImage::PutData(uint32_t x, uint32_t y, uint32_t width, uint32_t height, const void* pixels)
{
    if (!pixels || !IsInside(x, y, width, height))
        return false;
    const auto* source = static_cast<const uint8_t*>(pixels);
    // Source rows are packed without padding, while atlas rows are kImageSide pixels apart, so
    // each row is copied by itself. Block checksums are not touched here; a caller that changes
    // pixels has to update them.
    for (uint32_t row = 0; row < height; ++row)
        std::memcpy(&m_pixels[(y + row) * kImageSide + x], source + row * width * kBytesPerPixel,
                    width * kBytesPerPixel);
    return true;
}

bool CGuildMarkImage::GetData(uint32_t x, uint32_t y, uint32_t width, uint32_t height, void* pixels) const
{
    if (!pixels || !IsInside(x, y, width, height))
        return false;
    auto* target = static_cast<uint8_t*>(pixels);
    for (uint32_t row = 0; row < height; ++row)
        std::memcpy(target + row * width * kBytesPerPixel, &m_pixels[(y + row) * kImageSide + x],
                    width * kBytesPerPixel);
    return true;
}

// Blocks are numbered left to right, then top to bottom. Block 13 is column 5 of row 1, so its
// origin is x = 320, y = 48.
bool CGuildMarkImage::BlockOrigin(uint32_t blockIndex, uint32_t* x, uint32_t* y)
{
    if (blockIndex >= kBlockCount)
        return false;
    *x = kBlockWidth * (blockIndex % kBlocksPerRow);
    *y = kBlockHeight * (blockIndex / kBlocksPerRow);
    return true;
}

void CGuildMarkImage::CompressAllBlocks()
{
    std::vector<uint8_t> pixels(kBlockBytes);
    for (uint32_t block = 0; block < kBlockCount; ++block)
    {
        uint32_t x = 0, y = 0;
        BlockOrigin(block, &x, &y);
        GetData(x, y, kBlockWidth, kBlockHeight, pixels.data());
        m_blocks[block].Compress(pixels.data());
    }
}

bool CGuildMarkImage::CopyBlockFromCompressedData(uint32_t blockIndex, const void* data, std::size_t length)
{
    uint32_t x = 0, y = 0;
    if (!BlockOrigin(blockIndex, &x, &y) || !data)
        return false;
    std::vector<uint8_t> pixels(kBlockBytes);
    // Passes the buffer's capacity in and receives the number of bytes written; the safe
    // decompressor fails rather than write past that capacity.
    lzo_uint decompressed = kBlockBytes;
    const int result =
        lzo1x_decompress_safe(static_cast<const uint8_t*>(data), length, pixels.data(), &decompressed, nullptr);
    if (result != LZO_E_OK)
    {
        TraceError("CGuildMarkImage::CopyBlockFromCompressedData: cannot decompress, compressed size = %u",
                   static_cast<unsigned>(length));
        return false;
    }
    if (decompressed != kBlockBytes)
    {
        TraceError("CGuildMarkImage::CopyBlockFromCompressedData: image corrupted, decompressed size = %u",
                   static_cast<unsigned>(decompressed));
        return false;
    }
    if (!PutData(x, y, kBlockWidth, kBlockHeight, pixels.data()))
        return false;
    SGuildMarkBlock& block = m_blocks[blockIndex];
    // The checksum is taken from the unpacked pixels, as in Compress, so that received and locally
    // compressed blocks compare alike.
    block.crc = GetCRC32(pixels.data(), kBlockBytes);
    if (length <= kMaxCompressedBlockBytes)
        block.compressed.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
    return true;
}

// The caller's array must have room for kBlockCount values.
void CGuildMarkImage::GetBlockCRCList(uint32_t* crcs) const
{
    for (uint32_t block = 0; block < kBlockCount; ++block)
        crcs[block] = m_blocks[block].crc;
}
