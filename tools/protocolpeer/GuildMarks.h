#pragma once

#include "ServerRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace protocolpeer
{
// What the guild-mark server keeps: every guild's mark in the atlases the client downloads
// (five atlases of 512 x 512 pixels, 4 bytes each in blue, green, red, alpha order; a mark of
// 16 x 12 pixels at mark id m lies in atlas m / 1280 at position m % 1280, 32 marks a row; an
// atlas travels as 80 blocks of 64 x 48 pixels, LZO1X-compressed), and who may use it:
// - a mark connection logs in with the handle and random key of a login the game server
//   answered (AddLogin);
// - a guild's mark is taken only with the upload values the game server gave its leader
//   (AllowUpload); its first mark takes the lowest free mark id, a later one replaces it.
// Atlases no mark has touched are all zero, as the client makes its own missing ones.
class GuildMarks
{
public:
    static constexpr std::size_t kMarkWidth = 16;
    static constexpr std::size_t kMarkHeight = 12;
    static constexpr std::size_t kMarkBytes = kMarkWidth * kMarkHeight * 4;
    static constexpr std::size_t kImageCount = 5;
    static constexpr std::size_t kMarksPerImage = 1280;
    static constexpr std::size_t kBlockCount = 80;
    static constexpr std::size_t kBlockBytes = 64 * 48 * 4;

    GuildMarks();

    void AddLogin(uint32_t handle, uint32_t randomKey);
    bool IsLogin(uint32_t handle, uint32_t randomKey) const;
    void AllowUpload(uint32_t guildId, uint32_t valueLow, uint32_t valueHigh);

    // Takes a guild's mark (kMarkBytes pixels); false, with a log line, for a guild without
    // those upload values or when every mark id is taken.
    bool Put(uint32_t guildId, const uint8_t* pixels, uint32_t valueLow, uint32_t valueHigh);
    // The mark id of a guild, or -1.
    int MarkId(uint32_t guildId) const;

    // The mark index: (guild id, mark id) of every guild with a mark, by guild id.
    std::vector<std::pair<uint16_t, uint16_t>> Index() const;
    // The blocks of an atlas whose checksum differs from the client's (80 checksums), in block
    // order, as many as one block record the client can take holds; the rest follow in a later
    // download.
    std::vector<records::MarkBlock> ChangedBlocks(uint8_t imageIndex, const uint32_t* clientChecksums) const;
    // A block's pixels as the client stores them (48 rows of 64 pixels).
    std::vector<uint8_t> BlockPixels(uint8_t imageIndex, std::size_t block) const;
    // The checksum the client computes for a block (CRC-32 of its pixels).
    static uint32_t Checksum(const std::vector<uint8_t>& pixels);

private:
    using Atlas = std::vector<uint8_t>;

    std::set<std::pair<uint32_t, uint32_t>> m_logins;
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> m_uploadValues; // by guild id
    std::map<uint32_t, uint16_t> m_markIds;                           // by guild id
    std::map<uint8_t, Atlas> m_atlases;                               // the atlases a mark touched
};
} // namespace protocolpeer
