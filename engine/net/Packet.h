#pragma once

// Records of the game connection in both directions (packed, little-endian, header byte
// first) and the helpers that copy fixed text fields. The header map (PacketHeaderMap) gives
// the framing of the server's records; the records here are those the client reads or builds.
#include "base/PlayerSlotRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

enum EGameServerHeader : uint8_t
{
    HEADER_GC_LOGIN_SUCCESS3 = 6,
    HEADER_GC_LOGIN_FAILURE = 7,
    HEADER_GC_PLAYER_CREATE_SUCCESS = 8,
    HEADER_GC_PLAYER_CREATE_FAILURE = 9,
    HEADER_GC_PLAYER_DELETE_SUCCESS = 10,
    HEADER_GC_PLAYER_DELETE_WRONG_SOCIAL_ID = 11,
    HEADER_GC_MAIN_CHARACTER = 15,
    HEADER_GC_PLAYER_POINTS = 16,
    HEADER_GC_PLAYER_POINT_CHANGE = 17,
    HEADER_GC_LOGIN_SUCCESS5 = 32,
    HEADER_GC_PING = 44,
    HEADER_GC_EMPIRE = 90,
    HEADER_GC_CHANGE_NAME = 107,
    HEADER_GC_MAIN_CHARACTER2 = 113,
    HEADER_GC_LOGIN_KEY = 118,
    HEADER_GC_MAIN_CHARACTER3 = 137,
    HEADER_GC_MAIN_CHARACTER4 = 138,
    HEADER_GC_AUTH_SUCCESS = 150,
    HEADER_GC_PANAMA_PACK = 151,
    HEADER_GC_HYBRIDCRYPT_KEYS = 152,
    HEADER_GC_HYBRIDCRYPT_SDB = 153,
    HEADER_GC_CHANNEL_STATUS = 210,
    HEADER_GC_HANDSHAKE_OK = 252,
    HEADER_GC_PHASE = 253,
    HEADER_GC_HANDSHAKE = 255,
};

enum EClientHeader : uint8_t
{
    HEADER_CG_LOGIN = 1,
    HEADER_CG_ATTACK = 2,
    HEADER_CG_CHAT = 3,
    HEADER_CG_PLAYER_CREATE = 4,
    HEADER_CG_PLAYER_DELETE = 5,
    HEADER_CG_PLAYER_SELECT = 6,
    HEADER_CG_MOVE = 7,
    HEADER_CG_ENTERGAME = 10,
    HEADER_CG_WHISPER = 19,
    HEADER_CG_ON_CLICK = 26,
    HEADER_CG_EXCHANGE = 27,
    HEADER_CG_CHARACTER_POSITION = 28,
    HEADER_CG_FLY_TARGETING = 51,
    HEADER_CG_USE_SKILL = 52,
    HEADER_CG_SHOOT = 54,
    HEADER_CG_TARGET = 61,
    HEADER_CG_FISHING = 82,
    HEADER_CG_GIVE_ITEM = 83,
    HEADER_CG_BULK_WHISPER = 84,
    HEADER_CG_EMPIRE = 90,
    HEADER_CG_REFINE = 96,
    HEADER_CG_CHANGE_NAME = 106,
    HEADER_CG_LOGIN3 = 111,
    HEADER_CG_SELECT_ITEM = 114,
    HEADER_CG_TARGET_INFO_LOAD = 122,
    HEADER_CG_DUNGEON_DROP_INFO_LOAD = 123,
    HEADER_CG_STATE_CHECKER = 206,
    HEADER_CG_SKILL_CHOOSE_INFO = 208,
    HEADER_CG_EXT_BATTLE_PASS_ACTION = 209,
    HEADER_CG_LOGIN_BY_KEY = 236,
    HEADER_CG_CLIENT_REPORT = 241,
    HEADER_CG_TIME_SYNC = 252,
    HEADER_CG_PONG = 254,
    HEADER_CG_HANDSHAKE = 255,
};

enum
{
    PLAYER_PER_ACCOUNT3 = 3,
    PLAYER_PER_ACCOUNT5 = 5,
    CHARACTER_NAME_MAX_LEN = 24,
    GUILD_NAME_MAX_LEN = 12,
    ID_MAX_NUM = 30,
    PASS_MAX_NUM = 16,
    LOGIN_STATUS_MAX_LEN = 8,
    PRIVATE_CODE_LENGTH = 8,
    POINT_MAX_NUM = 255,
    CHAT_MAX_LEN = 512,
    WHISPER_MESSAGE_MAX_LEN = 254,
    BULK_WHISPER_MAX_LEN = 511,
    CLIENT_REPORT_FIELD_LEN = 33,
    FILE_NAME_LEN = 25,
};

#pragma pack(push, 1)

struct TSimplePlayer
{
    uint32_t dwID;
    char szName[CHARACTER_NAME_MAX_LEN + 1];
    uint8_t byJob;
    uint8_t byLevel;
    uint32_t dwPlayMinutes;
    uint8_t byST;
    uint8_t byHT;
    uint8_t byDX;
    uint8_t byIQ;
    uint32_t wMainPart;
    uint8_t bChangeName;
    uint32_t wHairPart;
    uint32_t wAccePart;
    uint32_t wWingPart;
    uint8_t reserved[12];
    uint32_t lAddr;
    uint16_t wPort;
    uint8_t skill_group;
};
static_assert(sizeof(TSimplePlayer) == 75);

struct TPacketGCPhase
{
    uint8_t header;
    uint8_t phase;
};

struct TPacketGCHandshake
{
    uint8_t bHeader;
    uint32_t dwHandshake;
    uint32_t dwTime;
    int32_t lDelta;
};
static_assert(sizeof(TPacketGCHandshake) == 13);
using TPacketCGHandshake = TPacketGCHandshake;

// Clock values of a handshake, in the wrapping 32-bit millisecond arithmetic of the clocks:
// the server's time is time + delta, the answer carries time + 2 x delta.
inline uint32_t HandshakeServerTime(const TPacketGCHandshake& record)
{
    return record.dwTime + static_cast<uint32_t>(record.lDelta);
}
inline uint32_t HandshakeAnswerTime(const TPacketGCHandshake& record)
{
    return record.dwTime + 2u * static_cast<uint32_t>(record.lDelta);
}

// The fixed head of records 152 and 153; size - 7 data bytes follow.
struct TPacketGCHybridCryptHead
{
    uint8_t bHeader;
    uint16_t wDynamicPacketSize;
    uint32_t reserved;
};
static_assert(sizeof(TPacketGCHybridCryptHead) == 7);

template <int Slots>
struct TPacketGCLoginSuccess
{
    uint8_t bHeader;
    TSimplePlayer players[Slots];
    uint32_t guild_id[Slots];
    char guild_name[Slots][GUILD_NAME_MAX_LEN + 1];
    uint32_t handle;
    uint32_t random_key;
};
using TPacketGCLoginSuccess3 = TPacketGCLoginSuccess<PLAYER_PER_ACCOUNT3>;
using TPacketGCLoginSuccess5 = TPacketGCLoginSuccess<PLAYER_PER_ACCOUNT5>;
static_assert(sizeof(TPacketGCLoginSuccess3) == 285);
static_assert(sizeof(TPacketGCLoginSuccess5) == 469);

struct TPacketGCLoginFailure
{
    uint8_t header;
    char szStatus[LOGIN_STATUS_MAX_LEN + 1];
};
static_assert(sizeof(TPacketGCLoginFailure) == 10);

struct TPacketGCEmpire
{
    uint8_t bHeader;
    uint8_t bEmpire;
};

struct TPacketGCLoginKey
{
    uint8_t bHeader;
    uint32_t dwLoginKey;
};
static_assert(sizeof(TPacketGCLoginKey) == 5);

struct TPacketGCPlayerCreateSuccess
{
    uint8_t header;
    uint8_t bAccountCharacterSlot;
    TSimplePlayer kSimplePlayerInfomation;
};
static_assert(sizeof(TPacketGCPlayerCreateSuccess) == 77);

struct TPacketGCCreateFailure
{
    uint8_t header;
    uint8_t bType;
};

struct TPacketGCDestroyCharacterSuccess
{
    uint8_t header;
    uint8_t account_index;
};

struct TPacketGCChangeName
{
    uint8_t header;
    uint32_t pid;
    char name[CHARACTER_NAME_MAX_LEN + 1];
};
static_assert(sizeof(TPacketGCChangeName) == 30);

struct TPacketGCMainCharacter
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t wRaceNum;
    char szName[CHARACTER_NAME_MAX_LEN + 1];
    int32_t lX, lY, lZ;
    uint8_t bySkillGroup;
};
static_assert(sizeof(TPacketGCMainCharacter) == 47);

struct TPacketGCMainCharacter2
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t wRaceNum;
    char szName[CHARACTER_NAME_MAX_LEN + 1];
    int32_t lX, lY, lZ;
    uint8_t byEmpire;
    uint8_t bySkillGroup;
};
static_assert(sizeof(TPacketGCMainCharacter2) == 48);

struct TPacketGCMainCharacter3
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t wRaceNum;
    char szName[CHARACTER_NAME_MAX_LEN + 1];
    char szBGMName[FILE_NAME_LEN];
    int32_t lX, lY, lZ;
    uint8_t byEmpire;
    uint8_t bySkillGroup;
};
static_assert(sizeof(TPacketGCMainCharacter3) == 73);

struct TPacketGCMainCharacter4
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t wRaceNum;
    char szName[CHARACTER_NAME_MAX_LEN + 1];
    char szBGMName[FILE_NAME_LEN];
    float fBGMVol;
    int32_t lX, lY, lZ;
    uint8_t byEmpire;
    uint8_t bySkillGroup;
};
static_assert(sizeof(TPacketGCMainCharacter4) == 77);

struct TPacketGCPoints
{
    uint8_t header;
    int64_t points[POINT_MAX_NUM];
};
static_assert(sizeof(TPacketGCPoints) == 2041);

// Client records.
struct TPacketCGLogin
{
    uint8_t header;
    char name[ID_MAX_NUM + 1];
    char pwd[PASS_MAX_NUM + 1];
};
static_assert(sizeof(TPacketCGLogin) == 49);

struct TPacketCGLoginByKey
{
    uint8_t header;
    char name[ID_MAX_NUM + 1];
    uint32_t login_key;
    uint32_t adwClientKey[4];
    uint8_t language;
};
static_assert(sizeof(TPacketCGLoginByKey) == 53);

struct TPacketCGPlayerCreate
{
    uint8_t header;
    uint8_t index;
    char name[CHARACTER_NAME_MAX_LEN + 1];
    uint16_t job;
    uint8_t shape;
    uint8_t con;
    uint8_t intel;
    uint8_t str;
    uint8_t dex;
};
static_assert(sizeof(TPacketCGPlayerCreate) == 34);

struct TPacketCGPlayerDelete
{
    uint8_t header;
    uint8_t index;
    char private_code[PRIVATE_CODE_LENGTH];
};
static_assert(sizeof(TPacketCGPlayerDelete) == 10);

struct TPacketCGPlayerSelect
{
    uint8_t header;
    uint8_t index;
};

struct TPacketCGEmpire
{
    uint8_t bHeader;
    uint8_t bEmpire;
};

struct TPacketCGChangeName
{
    uint8_t header;
    uint8_t index;
    char name[CHARACTER_NAME_MAX_LEN + 1];
};
static_assert(sizeof(TPacketCGChangeName) == 27);

struct TPacketCGChat
{
    uint8_t header;
    uint16_t length;
    uint8_t type;
};
static_assert(sizeof(TPacketCGChat) == 4);

struct TPacketCGWhisper
{
    uint8_t bHeader;
    uint16_t wSize;
    char szNameTo[CHARACTER_NAME_MAX_LEN + 1];
};
static_assert(sizeof(TPacketCGWhisper) == 28);

struct TPacketCGBulkWhisper
{
    uint8_t header;
    char szText[BULK_WHISPER_MAX_LEN + 2];
};
static_assert(sizeof(TPacketCGBulkWhisper) == 514);

struct TPacketCGGiveItem
{
    uint8_t byHeader;
    uint32_t dwTargetVID;
    TItemPos ItemPos;
    uint32_t byItemCount;
};
static_assert(sizeof(TPacketCGGiveItem) == 12);

struct TPacketCGVid
{
    uint8_t header;
    uint32_t vid;
};
static_assert(sizeof(TPacketCGVid) == 5);

struct TPacketCGByte
{
    uint8_t header;
    uint8_t value;
};

struct TPacketCGRefine
{
    uint8_t header;
    uint8_t pos;
    uint8_t type;
    uint8_t third;
};

struct TPacketCGUseSkill
{
    uint8_t header;
    uint32_t dwVnum;
    uint32_t dwVID;
};
static_assert(sizeof(TPacketCGUseSkill) == 9);

struct TPacketCGClientReport
{
    uint8_t header;
    char programName[CLIENT_REPORT_FIELD_LEN];
    char buildId[CLIENT_REPORT_FIELD_LEN];
};
static_assert(sizeof(TPacketCGClientReport) == 67);

#pragma pack(pop)

// Copies text into a fixed field of N bytes: at most N - 1 characters, zero-padded.
template <std::size_t N>
void CopyTextField(char (&field)[N], std::string_view text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Reads a fixed text field that may lack its terminating zero: never beyond the field.
template <std::size_t N>
std::string ReadTextField(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
