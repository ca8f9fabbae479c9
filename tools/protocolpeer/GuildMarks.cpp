/*
 * Keeps guild marks as pixels in large atlas images and works out which parts a client needs to
 * download. An upload must first be allowed through AllowUpload; Put then checks its values,
 * assigns a mark id and copies the pixels into the atlas that the id selects. For downloads,
 * ChangedBlocks cuts an atlas into blocks, compares their checksums with the client's and
 * compresses those that differ. Marks and blocks are two different grids over the same pixels.
 */
#include "GuildMarks.h"

#include <lzo/lzo1x.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace protocolpeer
{
namespace
{
constexpr std::size_t kAtlasWidth = 512;
// Four bytes per pixel, so one atlas takes 1,048,576 bytes.
constexpr std::size_t kAtlasBytes = kAtlasWidth * kAtlasWidth * 4;
constexpr std::size_t kMarksPerRow = 32;
constexpr std::size_t kBlockWidth = 64;
constexpr std::size_t kBlockHeight = 48;
constexpr std::size_t kBlocksPerRow = 8;
// LZO1X's worst case for a block, which is also the most the client takes for one.
constexpr std::size_t kMaxCompressedBytes = GuildMarks::kBlockBytes + GuildMarks::kBlockBytes / 16 + 64 + 3;
// The downloader's receive buffer: a longer block record could never arrive whole.
constexpr std::size_t kClientReceiveBuffer = 655360;
constexpr std::size_t kBlockRecordHead = 10;
constexpr std::size_t kBlockEntryHead = 5;

// A rectangle of an atlas and the same pixels as rows of their own.
void PutRectangle(uint8_t* atlas, std::size_t x, std::size_t y, std::size_t width, std::size_t height,
                  const uint8_t* rows)
{
    // Atlas rows are 512 pixels apart while the source rows are packed, so each row is copied
    // separately. For x = 16 and y = 12 the first row lands at byte (12 * 512 + 16) * 4 = 24640.
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(atlas + ((y + row) * kAtlasWidth + x) * 4, rows + row * width * 4, width * 4);
}

void GetRectangle(const uint8_t* atlas, std::size_t x, std::size_t y, std::size_t width, std::size_t height,
                  uint8_t* rows)
{
    for (std::size_t row = 0; row < height; ++row)
        std::memcpy(rows + row * width * 4, atlas + ((y + row) * kAtlasWidth + x) * 4, width * 4);
}

// Returns an empty vector when LZO reports an error; ChangedBlocks relies on that to detect
// failure. The output starts at worst-case size because LZO doesn't check the room left, and is
// then cut to the real length.
std::vector<uint8_t> Compress(const std::vector<uint8_t>& pixels)
{
    std::vector<uint8_t> out(kMaxCompressedBytes);
    std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint length = 0;
    if (lzo1x_1_compress(pixels.data(), pixels.size(), out.data(), &length, work.data()) != LZO_E_OK)
        return {};
    out.resize(length);
    return out;
}
} // namespace

GuildMarks::GuildMarks()
{
    // LZO requires this call before its other functions are used.
    lzo_init();
}

void GuildMarks::AddLogin(uint32_t handle, uint32_t randomKey)
{
    m_logins.emplace(handle, randomKey);
}

bool GuildMarks::IsLogin(uint32_t handle, uint32_t randomKey) const
{
    // Handle and key are looked up as one pair, so a known handle with another key doesn't match.
    return m_logins.count({handle, randomKey}) != 0;
}

void GuildMarks::AllowUpload(uint32_t guildId, uint32_t valueLow, uint32_t valueHigh)
{
    // A later call for the same guild replaces its values. Put doesn't use them up, so they stay
    // valid for further uploads.
    m_uploadValues[guildId] = {valueLow, valueHigh};
}

bool GuildMarks::Put(uint32_t guildId, const uint8_t* pixels, uint32_t valueLow, uint32_t valueHigh)
{
    const auto allowed = m_uploadValues.find(guildId);
    if (allowed == m_uploadValues.end() || allowed->second != std::make_pair(valueLow, valueHigh))
    {
        std::fprintf(stderr, "protocolpeer: a mark upload for guild %u without its upload values is refused\n",
                     guildId);
        return false;
    }
    // Only a guild without a mark gets a new id, the lowest one unused: with 0, 1 and 3 taken it
    // gets 2. A repeated upload keeps its id and overwrites the old pixels.
    if (!m_markIds.count(guildId))
    {
        std::set<uint16_t> taken;
        for (const auto& [guild, markId] : m_markIds)
            taken.insert(markId);
        uint16_t free = 0;
        while (taken.count(free))
            ++free;
        if (free >= kImageCount * kMarksPerImage)
        {
            std::fprintf(stderr, "protocolpeer: no mark id is free for guild %u\n", guildId);
            return false;
        }
        m_markIds[guildId] = free;
    }
    const uint16_t markId = m_markIds[guildId];
    Atlas& atlas = m_atlases[uint8_t(markId / kMarksPerImage)];
    // Fills a new atlas with zeros; on an existing one it changes nothing, so the other marks
    // stay.
    atlas.resize(kAtlasBytes);
    // Position within the atlas, counted row by row: 33 is column 1 of row 1.
    const std::size_t position = markId % kMarksPerImage;
    PutRectangle(atlas.data(), kMarkWidth * (position % kMarksPerRow), kMarkHeight * (position / kMarksPerRow),
                 kMarkWidth, kMarkHeight, pixels);
    return true;
}

int GuildMarks::MarkId(uint32_t guildId) const
{
    const auto found = m_markIds.find(guildId);
    // -1 can't clash with a mark id, as those are unsigned.
    return found == m_markIds.end() ? -1 : found->second;
}

std::vector<std::pair<uint16_t, uint16_t>> GuildMarks::Index() const
{
    std::vector<std::pair<uint16_t, uint16_t>> index;
    for (const auto& [guildId, markId] : m_markIds)
        index.emplace_back(uint16_t(guildId), markId);
    return index;
}

// An image without an atlas, or a block out of range, yields all-zero pixels, so callers get a
// full-sized block in every case. Block 9 starts at x = 64, y = 48.
std::vector<uint8_t> GuildMarks::BlockPixels(uint8_t imageIndex, std::size_t block) const
{
    std::vector<uint8_t> pixels(kBlockBytes);
    const auto atlas = m_atlases.find(imageIndex);
    if (atlas == m_atlases.end() || block >= kBlockCount)
        return pixels;
    GetRectangle(atlas->second.data(), kBlockWidth * (block % kBlocksPerRow), kBlockHeight * (block / kBlocksPerRow),
                 kBlockWidth, kBlockHeight, pixels.data());
    return pixels;
}

uint32_t GuildMarks::Checksum(const std::vector<uint8_t>& pixels)
{
    return uint32_t(crc32(0, pixels.data(), uInt(pixels.size())));
}

// clientChecksums must hold kBlockCount values, indexed by block. The checksums cover uncompressed
// pixels, so unchanged blocks are skipped before any compression is done.
std::vector<records::MarkBlock> GuildMarks::ChangedBlocks(uint8_t imageIndex, const uint32_t* clientChecksums) const
{
    std::vector<records::MarkBlock> blocks;
    std::size_t length = kBlockRecordHead;
    for (std::size_t block = 0; block < kBlockCount; ++block)
    {
        const std::vector<uint8_t> pixels = BlockPixels(imageIndex, block);
        if (Checksum(pixels) == clientChecksums[block])
            continue;
        std::vector<uint8_t> compressed = Compress(pixels);
        // Stops at the first block that fails to compress or would overflow the client's buffer,
        // so the result may hold just the leading changed blocks. The running length includes the
        // heads: three blocks of 1000 bytes count as 10 + 3 * 1005 = 3025.
        if (compressed.empty() || length + kBlockEntryHead + compressed.size() > kClientReceiveBuffer)
            break;
        length += kBlockEntryHead + compressed.size();
        blocks.push_back({uint8_t(block), std::move(compressed)});
    }
    return blocks;
}
} // namespace protocolpeer
