#pragma once

// Server records of chat lines, whispers and bulk whispers.
#include <cstdint>

enum EChatServerHeader : uint8_t
{
    HEADER_GC_CHAT = 4,
    HEADER_GC_WHISPER = 34,
    HEADER_GC_BULK_WHISPER = 139,
};

enum EWhisperType : uint8_t
{
    WHISPER_TYPE_CHAT = 0,
    WHISPER_TYPE_SYSTEM = 4,
    WHISPER_TYPE_GM = 5,
    WHISPER_TYPE_SYSTEM_NOTICE = 255,
};

enum
{
    CHAT_TEXT_MAX_LEN = 8192,
    WHISPER_TEXT_MAX_LEN = 512,
    BULK_WHISPER_TEXT_MAX_LEN = 1024,
    WHISPER_LINE_BUFFER_LEN = 256,
    WHISPER_NAME_LEN = 25,
    // Empires 1-3: 26 upper-case and 26 lower-case replacements, then two bytes for each
    // two-byte character of lead 176-200 and trail 161-254.
    EMPIRE_TEXT_TABLE_LEAD_FIRST = 176,
    EMPIRE_TEXT_TABLE_LEAD_LAST = 200,
    EMPIRE_TEXT_TABLE_TRAIL_FIRST = 161,
    EMPIRE_TEXT_TABLE_TRAIL_LAST = 254,
    EMPIRE_TEXT_TABLE_SIZE = 52 + 2 * 25 * 94,
};

#pragma pack(push, 1)

// The text follows (size - 9 bytes, not terminated).
struct TPacketGCChat
{
    uint8_t header;
    uint16_t size;
    uint8_t type;
    uint32_t vid;
    uint8_t unused;
};
static_assert(sizeof(TPacketGCChat) == 9);

// The message follows (size - 29 bytes, not terminated).
struct TPacketGCWhisper
{
    uint8_t header;
    uint16_t size;
    uint8_t type;
    char nameFrom[WHISPER_NAME_LEN];
};
static_assert(sizeof(TPacketGCWhisper) == 29);

struct TPacketGCBulkWhisper
{
    uint8_t header;
    uint16_t size;
};
static_assert(sizeof(TPacketGCBulkWhisper) == 3);

#pragma pack(pop)
