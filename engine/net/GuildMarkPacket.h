#pragma once

// Records of the guild-mark server in both directions (packed, little-endian, header byte
// first). The handshake (255), phase (253) and ping (44) records are those of the game server
// (net/Packet.h); the client answers a ping with the game server's pong (254).
#include "gamedata/GuildMarkImage.h"

#include <cstdint>

namespace guildmark
{
enum EServerHeader : uint8_t
{
    HEADER_GC_MARK_BLOCK = 100,
    HEADER_GC_MARK_DIFF_DATA = 101,
    HEADER_GC_MARK_IDXLIST = 102,
    HEADER_GC_SYMBOL_DATA = 133,
};

enum EClientHeader : uint8_t
{
    HEADER_CG_MARK_LOGIN = 100,
    HEADER_CG_MARK_CRCLIST = 101,
    HEADER_CG_MARK_UPLOAD = 102,
    HEADER_CG_MARK_IDXLIST = 104,
    HEADER_CG_SYMBOL_UPLOAD = 112,
    HEADER_CG_SYMBOL_CRC = 113,
};

#pragma pack(push, 1)
// 100 to the server: the answer to the handshake.
struct TPacketCGMarkLogin
{
    uint8_t header;
    uint32_t handle;
    uint32_t randomKey;
};
static_assert(sizeof(TPacketCGMarkLogin) == 9);

// 101 to the server: the checksums of the client's copy of one atlas.
struct TPacketCGMarkCRCList
{
    uint8_t header;
    uint8_t imageIndex;
    uint32_t crclist[kBlockCount];
};
static_assert(sizeof(TPacketCGMarkCRCList) == 322);

// 102 to the server: one guild's new mark.
struct TPacketCGMarkUpload
{
    uint8_t header;
    uint32_t guildId;
    uint8_t image[kMarkBytes];
    uint32_t valueLow;
    uint32_t valueHigh;
};
static_assert(sizeof(TPacketCGMarkUpload) == 781);

// 112 to the server: the head of a symbol upload; length = file size + 15, the file follows.
struct TPacketCGSymbolUpload
{
    uint8_t header;
    uint16_t length;
    uint32_t guildId;
    uint32_t valueLow;
    uint32_t valueHigh;
};
static_assert(sizeof(TPacketCGSymbolUpload) == 15);

// 113 to the server: the client's copy of one guild's symbol (0, 0 when it has none).
struct TPacketCGSymbolCRC
{
    uint8_t header;
    uint32_t guildId;
    uint32_t crc;
    uint32_t size;
};
static_assert(sizeof(TPacketCGSymbolCRC) == 13);

// 102 from the server: count pairs of (guild id, mark id), 16 bits each, follow.
struct TPacketGCMarkIDXListHead
{
    uint8_t header;
    uint32_t length;
    uint16_t count;
};
static_assert(sizeof(TPacketGCMarkIDXListHead) == 7);

// 100 from the server: block count times (block index, compressed length, bytes) follow.
struct TPacketGCMarkBlockHead
{
    uint8_t header;
    uint32_t length;
    uint8_t imageIndex;
    uint32_t count;
};
static_assert(sizeof(TPacketGCMarkBlockHead) == 10);

struct TMarkBlockEntryHead
{
    uint8_t blockIndex;
    uint32_t compressedLength;
};
static_assert(sizeof(TMarkBlockEntryHead) == 5);

// 133 from the server: length - 7 bytes of the guild's symbol file follow.
struct TPacketGCSymbolDataHead
{
    uint8_t header;
    uint16_t length;
    uint32_t guildId;
};
static_assert(sizeof(TPacketGCSymbolDataHead) == 7);
#pragma pack(pop)

// The largest symbol file that fits an upload record's 16-bit length.
constexpr uint32_t kMaxSymbolFileBytes = 0xFFFF - sizeof(TPacketCGSymbolUpload);
} // namespace guildmark
