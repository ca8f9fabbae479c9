/*
 * Fixes the byte layout of the records as C++ structs, so that a receiver can copy stream bytes
 * straight into a struct and a sender can queue a struct as it stands. The first byte selects the
 * record; some records add a sub-header, a size or a count that governs what follows. One-byte
 * packing removes padding, and the static_assert sizes stop the build when a field, an array
 * length or an embedded record changes a checked layout. Small helpers at the point of use deal
 * with clock values, split money and fixed text fields.
 */
#pragma once

// Records of the game connection in both directions (packed, little-endian, header byte
// first) and the helpers that copy fixed text fields. The header map (PacketHeaderMap) gives
// the framing of the server's records; the records here are those the client reads or builds.
#include "base/PlayerSlotRecords.h"
#include "base/ShopRecords.h"
#include "base/SwitchbotRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A value means something only together with its direction: 1 is a character add here and a login
// in EClientHeader. The list is not in numeric order, so search all of it before adding a value.
enum EGameServerHeader : uint8_t
{
    HEADER_GC_CHARACTER_ADD = 1,
    HEADER_GC_CHARACTER_DEL = 2,
    HEADER_GC_MOVE = 3,
    HEADER_GC_MOVE_ACTORS = 5,
    HEADER_GC_CHARACTER_UPDATE = 19,
    HEADER_GC_ACTOR_POSITION = 62,
    HEADER_GC_CHARACTER_ADD2 = 120,
    HEADER_GC_CHAR_ADDITIONAL_INFO = 136,
    HEADER_GC_CHAR_ADDITIONAL_INFO2 = 241,
    HEADER_GC_LOGIN_SUCCESS3 = 6,
    HEADER_GC_LOGIN_FAILURE = 7,
    HEADER_GC_PLAYER_CREATE_SUCCESS = 8,
    HEADER_GC_PLAYER_CREATE_FAILURE = 9,
    HEADER_GC_PLAYER_DELETE_SUCCESS = 10,
    HEADER_GC_PLAYER_DELETE_WRONG_SOCIAL_ID = 11,
    HEADER_GC_MAIN_CHARACTER = 15,
    HEADER_GC_PLAYER_POINTS = 16,
    HEADER_GC_PLAYER_POINT_CHANGE = 17,
    HEADER_GC_SHOP = 38,
    HEADER_GC_SHOP_SIGN = 39,
    HEADER_GC_EXCHANGE = 42,
    HEADER_GC_LOGIN_SUCCESS5 = 32,
    HEADER_GC_PING = 44,
    HEADER_GC_REFINE_INFORMATION = 95,
    HEADER_GC_EQUIPMENT_VIEW = 99,
    HEADER_GC_EMPIRE = 90,
    HEADER_GC_CHANGE_NAME = 107,
    HEADER_GC_MAIN_CHARACTER2 = 113,
    HEADER_GC_LOGIN_KEY = 118,
    HEADER_GC_REFINE_INFORMATION_NEW = 119,
    HEADER_GC_MAIN_CHARACTER3 = 137,
    HEADER_GC_MAIN_CHARACTER4 = 138,
    HEADER_GC_AUTH_SUCCESS = 150,
    HEADER_GC_PANAMA_PACK = 151,
    HEADER_GC_HYBRIDCRYPT_KEYS = 152,
    HEADER_GC_HYBRIDCRYPT_SDB = 153,
    HEADER_GC_SWITCHBOT = 163,
    HEADER_GC_CHANNEL_STATUS = 210,
    HEADER_GC_EXCHANGE_LOG = 234,
    HEADER_GC_ITEM_SHOP = 235,
    HEADER_GC_CHANGE_LOOK = 239,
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
    HEADER_CG_SYNC_POSITION = 8,
    HEADER_CG_ENTERGAME = 10,
    HEADER_CG_WHISPER = 19,
    HEADER_CG_ON_CLICK = 26,
    HEADER_CG_EXCHANGE = 27,
    HEADER_CG_CHARACTER_POSITION = 28,
    HEADER_CG_SCRIPT_ANSWER = 29,
    HEADER_CG_FLY_TARGETING = 51,
    HEADER_CG_USE_SKILL = 52,
    HEADER_CG_ADD_FLY_TARGETING = 53,
    HEADER_CG_SHOOT = 54,
    HEADER_CG_MYSHOP = 55,
    HEADER_CG_TARGET = 61,
    HEADER_CG_SCRIPT_BUTTON = 66,
    HEADER_CG_FISHING = 82,
    HEADER_CG_GIVE_ITEM = 83,
    HEADER_CG_BULK_WHISPER = 84,
    HEADER_CG_EMPIRE = 90,
    HEADER_CG_REFINE = 96,
    HEADER_CG_CHANGE_NAME = 106,
    HEADER_CG_LOGIN3 = 111,
    HEADER_CG_SELECT_ITEM = 114,
    HEADER_CG_SWITCHBOT = 120,
    HEADER_CG_TARGET_INFO_LOAD = 122,
    HEADER_CG_DUNGEON_DROP_INFO_LOAD = 123,
    HEADER_CG_DRAGON_SOUL_REFINE = 205,
    HEADER_CG_STATE_CHECKER = 206,
    HEADER_CG_SKILL_CHOOSE_INFO = 208,
    HEADER_CG_EXT_BATTLE_PASS_ACTION = 209,
    HEADER_CG_ACCE = 211,
    HEADER_CG_CUBE_RENEWAL = 216,
    HEADER_CG_CHANGE_LOOK = 218,
    HEADER_CG_LOGIN_BY_KEY = 236,
    HEADER_CG_CLIENT_REPORT = 241,
    HEADER_CG_TIME_SYNC = 252,
    HEADER_CG_PONG = 254,
    // The same value as the server's handshake, and the same layout through the TPacketCGHandshake
    // alias.
    HEADER_CG_HANDSHAKE = 255,
};

// The name, login and password limits leave out the terminating zero, so their fields add one: 24
// characters need 25 bytes. FILE_NAME_LEN, CLIENT_REPORT_FIELD_LEN and PRIVATE_CODE_LENGTH are
// used as whole field sizes instead.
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
    DRAGON_SOUL_REFINE_GRID_SIZE = 15,
    REFINE_MATERIAL_MAX_NUM = 10,
    EQUIPMENT_VIEW_SLOT_COUNT = 42,
};

// Sub-headers of the trade history (234) and item shop (235) records.
enum EExchangeLogSubHeader : uint8_t
{
    EXCHANGE_LOG_SUBHEADER_GC_LIST = 0,
    EXCHANGE_LOG_SUBHEADER_GC_ITEMS = 1,
};

// The values have gaps (2, 4 and 5 are not defined here), so handle them by value and have a path
// for unknown ones.
enum EItemShopSubHeader : uint8_t
{
    ITEM_SHOP_SUBHEADER_GC_MAIN_PAGE = 0,
    ITEM_SHOP_SUBHEADER_GC_PURCHASE_LOG = 1,
    ITEM_SHOP_SUBHEADER_GC_PURCHASE_RESULT = 3,
    ITEM_SHOP_SUBHEADER_GC_UPDATE_ITEM = 6,
};

// The category count of an item shop main page without categories.
constexpr uint32_t ITEM_SHOP_CATEGORY_COUNT_NONE = 9999;

// Sub-headers of the shop record (38).
enum EShopSubHeader : uint8_t
{
    SHOP_SUBHEADER_GC_START = 0,
    SHOP_SUBHEADER_GC_END = 1,
    SHOP_SUBHEADER_GC_UPDATE_ITEM = 2,
    SHOP_SUBHEADER_GC_UPDATE_PRICE = 3,
    SHOP_SUBHEADER_GC_NOT_ENOUGH_MONEY = 5,
    SHOP_SUBHEADER_GC_SOLDOUT = 6,
    SHOP_SUBHEADER_GC_INVENTORY_FULL = 7,
    SHOP_SUBHEADER_GC_INVALID_POS = 8,
    SHOP_SUBHEADER_GC_START_EX = 10,
    SHOP_SUBHEADER_GC_NOT_ENOUGH_MONEY_EX = 11,
    SHOP_SUBHEADER_GC_NOT_ENOUGH_ITEM = 12,
};

// Sub-headers of the trade request (27).
enum
{
    // The two directions agree only up to 4: a 5 cancels in a request but ends the trade in the
    // server's record.
    EXCHANGE_SUBHEADER_CG_START = 0,
    EXCHANGE_SUBHEADER_CG_ITEM_ADD = 1,
    EXCHANGE_SUBHEADER_CG_ITEM_DEL = 2,
    EXCHANGE_SUBHEADER_CG_ELK_ADD = 3,
    EXCHANGE_SUBHEADER_CG_ACCEPT = 4,
    EXCHANGE_SUBHEADER_CG_CANCEL = 5,
};

// Sub-headers of the trade record (42).
enum EExchangeSubHeader : uint8_t
{
    EXCHANGE_SUBHEADER_GC_START = 0,
    EXCHANGE_SUBHEADER_GC_ITEM_ADD = 1,
    EXCHANGE_SUBHEADER_GC_ITEM_DEL = 2,
    EXCHANGE_SUBHEADER_GC_ELK_ADD = 3,
    EXCHANGE_SUBHEADER_GC_ACCEPT = 4,
    EXCHANGE_SUBHEADER_GC_END = 5,
    EXCHANGE_SUBHEADER_GC_ALREADY = 6,
    EXCHANGE_SUBHEADER_GC_LESS_ELK = 7,
};

// Sub-headers of the switchbot records (120 from the client, 163 from the server).
enum ESwitchbotSubHeader : uint8_t
{
    // Requests and server records reuse the same numbers: 0 starts in one direction and carries
    // the table in the other, so the direction must be known first.
    SWITCHBOT_SUBHEADER_CG_START = 0,
    SWITCHBOT_SUBHEADER_CG_STOP = 1,
    SWITCHBOT_SUBHEADER_CG_START_FORCED = 2,
    SWITCHBOT_SUBHEADER_GC_SEND_TABLE = 0,
    SWITCHBOT_SUBHEADER_GC_UPDATE_ITEM = 1,
    SWITCHBOT_SUBHEADER_GC_SEND_ATTRIBUTE_INFORMATION = 2,
};

// Sub-headers of the change-look records (218 from the client, 239 from the server).
enum EChangeLookSubHeader : uint8_t
{
    CHANGE_LOOK_SUBHEADER_OPEN = 0,
    CHANGE_LOOK_SUBHEADER_CLOSE = 1,
    CHANGE_LOOK_SUBHEADER_ADD = 2,
    CHANGE_LOOK_SUBHEADER_REMOVE = 3,
    CHANGE_LOOK_SUBHEADER_REFINE = 4,
};

#pragma pack(push, 1)

// Packing puts dwPlayMinutes at offset 31, where normal alignment would move it to 32. Multi-byte
// fields can therefore lie unaligned: copy their values out instead of binding pointers or
// references to them.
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
    // The prefix does not give the width: this and the other part fields are 32 bits. Go by the
    // declared type when reading or filling a record.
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
// 4 + 25 + 2 + 4 + 4 + 4 + 1 + 12 + 12 + 4 + 2 + 1 = 75. The login and create records embed this
// struct, so a change here moves their sizes too.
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
    // The unsigned cast makes the sum wrap instead of overflowing: time 1000 with delta -20 gives
    // 980, and time 0xFFFFFFF0 with delta 32 gives 16.
    return record.dwTime + static_cast<uint32_t>(record.lDelta);
}
inline uint32_t HandshakeAnswerTime(const TPacketGCHandshake& record)
{
    // Time 1000 with delta -20 gives 960. Doubling after the cast keeps a large delta within
    // wrapping arithmetic.
    return record.dwTime + 2u * static_cast<uint32_t>(record.lDelta);
}

// The fixed head of records 152 and 153; size - 7 data bytes follow.
struct TPacketGCHybridCryptHead
{
    uint8_t bHeader;
    // Counts this head as well: a size of 263 means 256 data bytes. A size below 7 cannot be valid
    // and has to be rejected before subtracting.
    uint16_t wDynamicPacketSize;
    uint32_t reserved;
};
static_assert(sizeof(TPacketGCHybridCryptHead) == 7);

// The three arrays share the slot index. The fields behind them move with Slots: handle is at
// offset 277 for three slots and at 461 for five, so the two forms cannot be read through one
// type.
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
// 1 + 3 x (75 + 4 + 13) + 8 = 285.
static_assert(sizeof(TPacketGCLoginSuccess3) == 285);
// 1 + 5 x (75 + 4 + 13) + 8 = 469.
static_assert(sizeof(TPacketGCLoginSuccess5) == 469);

struct TPacketGCLoginFailure
{
    uint8_t header;
    // Room for eight characters and a zero. ReadTextField also copes with a status that fills all
    // nine bytes.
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
// Without packing the key would start at offset 4 and the record would take 8 bytes.
static_assert(sizeof(TPacketGCLoginKey) == 5);

struct TPacketGCPlayerCreateSuccess
{
    uint8_t header;
    uint8_t bAccountCharacterSlot;
    // The same 75-byte struct as in the login list, so it can be assigned to a slot there without
    // conversion.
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

// The first of four forms of this record, each adding one field to the one before. The first 34
// bytes, through the name, agree in all four. The position starts at 34 in the first two, at 59 in
// the third and at 63 in the fourth.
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
    // Inserted ahead of bySkillGroup, which moves from offset 46 to 47.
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
    // The constant is the whole field, so a terminated name has at most 24 characters.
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
    // Sits between the name and the position and shifts lX from offset 59 to 63.
    float fBGMVol;
    int32_t lX, lY, lZ;
    uint8_t byEmpire;
    uint8_t bySkillGroup;
};
static_assert(sizeof(TPacketGCMainCharacter4) == 77);

struct TPacketGCPoints
{
    uint8_t header;
    // The table has a fixed length, so an index must be below 255. The record takes 1 + 255 x 8 =
    // 2041 bytes, and a receive buffer smaller than that could never hold it whole.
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
// 1 + 31 + 17 = 49: both texts have a spare byte for the zero.
static_assert(sizeof(TPacketCGLogin) == 49);

struct TPacketCGLoginByKey
{
    uint8_t header;
    char name[ID_MAX_NUM + 1];
    uint32_t login_key;
    uint32_t adwClientKey[4];
    uint8_t language;
};
// 1 + 31 + 4 + 16 + 1 = 53; the one-byte language comes last.
static_assert(sizeof(TPacketCGLoginByKey) == 53);

struct TPacketCGPlayerCreate
{
    uint8_t header;
    uint8_t index;
    char name[CHARACTER_NAME_MAX_LEN + 1];
    // Sixteen bits here, while TSimplePlayer keeps its byJob in one byte.
    uint16_t job;
    uint8_t shape;
    // These four bytes are not in the order of TSimplePlayer's byST, byHT, byDX and byIQ, so
    // assign them by name and never as a block.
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
    // Has no extra byte for a zero, unlike the name fields: a code that uses all eight bytes is
    // unterminated and needs a bounded read.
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
    // Two bytes more than the 511-character limit, so a text at the limit still ends in a zero.
    // The record has one fixed size, 1 + 513 = 514, however short the text is.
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
// 1 + 4 + 3 + 4 = 12: TItemPos takes three bytes, and byItemCount is a full 32-bit value.
static_assert(sizeof(TPacketCGGiveItem) == 12);

// A shared shape for requests that carry a single id; the header value alone tells them apart.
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

struct TPacketCGAttack
{
    uint8_t header;
    uint8_t bType;
    uint32_t dwVictimVID;
    uint16_t wTrailing;
};
static_assert(sizeof(TPacketCGAttack) == 8);

// Position in global map coordinates; rotation in units of 5 degrees.
struct TPacketCGMove
{
    uint8_t header;
    uint8_t bFunc;
    uint8_t bArg;
    // One byte is enough for a full turn: 360 / 5 = 72 steps, so 90 degrees is 18.
    uint8_t bRot;
    int32_t lX;
    int32_t lY;
    uint32_t dwTime;
};
static_assert(sizeof(TPacketCGMove) == 16);

// The head of a sync-position record; wSize counts the head and the elements after it.
struct TPacketCGSyncPosition
{
    uint8_t header;
    // Two elements give 3 + 2 x 12 = 27; in the other direction (wSize - 3) / 12 gives the element
    // count.
    uint16_t wSize;
};
static_assert(sizeof(TPacketCGSyncPosition) == 3);

struct TPacketCGSyncPositionElement
{
    uint32_t dwVID;
    int32_t lX;
    int32_t lY;
};
static_assert(sizeof(TPacketCGSyncPositionElement) == 12);

struct TPacketCGFlyTargeting
{
    uint8_t bHeader;
    uint32_t dwTargetVID;
    int32_t lX;
    int32_t lY;
};
static_assert(sizeof(TPacketCGFlyTargeting) == 13);

struct TPacketCGExchange
{
    uint8_t header;
    uint8_t subheader;
    // A single 64-bit value at offset 2, whereas TPacketGCExchange splits its 64-bit money into
    // two 32-bit halves.
    uint64_t arg1;
    uint8_t arg2;
    TItemPos Pos;
    uint8_t autoPos;
};
// 1 + 1 + 8 + 1 + 3 + 1 = 15.
static_assert(sizeof(TPacketCGExchange) == 15);

struct TPacketCGClientReport
{
    uint8_t header;
    // Filled through CopyTextField, each of the two fields keeps at most 32 characters and a zero.
    char programName[CLIENT_REPORT_FIELD_LEN];
    char buildId[CLIENT_REPORT_FIELD_LEN];
};
static_assert(sizeof(TPacketCGClientReport) == 67);

// Shop, trade, switchbot and change-look records of the server.
struct TPacketGCShop
{
    uint8_t header;
    // Includes this 4-byte head, so the body is size - 4 bytes; a body of 5484 bytes means a size
    // of 5488.
    uint16_t size; // the whole record
    uint8_t subheader;
};
static_assert(sizeof(TPacketGCShop) == 4);

struct TPacketGCShopStartBody
{
    uint32_t owner_vid;
    TShopItemData items[SHOP_HOST_ITEM_MAX_NUM];
};
// 4 bytes of vid and 5480 of items. The array has its full length whatever number of entries is
// filled.
static_assert(sizeof(TPacketGCShopStartBody) == 5484);

struct TPacketGCShopTab
{
    char name[SHOP_TAB_NAME_MAX];
    uint8_t coin_type;
    TShopItemData items[SHOP_HOST_ITEM_MAX_NUM];
};
// The same 5480 bytes of items plus the coin type leave 32 bytes for the name.
static_assert(sizeof(TPacketGCShopTab) == 5513);

struct TPacketGCShopSign
{
    uint8_t header;
    uint32_t vid;
    char sign[SHOP_SIGN_MAX_LEN + 1];
};
// 1 + 4 + 33 = 38, which makes the sign limit 32 characters.
static_assert(sizeof(TPacketGCShopSign) == 38);

// Characters around the player. Positions are global; the values without a role here are
// carried unchanged into the network actor record.
struct TPacketGCCharacterAdd
{
    uint8_t header;
    uint32_t dwVID;
    // A float here, unlike the one-byte rotation steps of the move records.
    float angle;
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t bType;
    uint32_t dwRace;
    uint16_t bMovingSpeed;
    uint16_t bAttackSpeed;
    uint8_t bStateFlag;
    uint32_t dwAffectFlag[3];
    uint8_t bExempt;
};
static_assert(sizeof(TPacketGCCharacterAdd) == 44);

// Not an extension at the end of TPacketGCCharacterAdd: the name comes at offset 5 and pushes
// angle from 5 to 30, so the two share only header and vid.
struct TPacketGCCharacterAdd2
{
    uint8_t header;
    uint32_t dwVID;
    char name[CHARACTER_NAME_MAX_LEN + 1];
    float angle;
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t bType;
    uint32_t dwRace;
    uint32_t dwArmor;
    uint32_t dwWeapon;
    uint32_t dwUnusedPart;
    uint32_t dwHair;
    uint32_t dwAcce;
    uint32_t dwWing;
    uint16_t bMovingSpeed;
    uint16_t bAttackSpeed;
    uint8_t bStateFlag;
    uint32_t dwAffectFlag[3];
    uint8_t bEmpire;
    uint32_t dwGuildID;
    uint32_t dwLevel;
    int32_t lAlignment;
    uint8_t bPKMode;
    uint32_t dwMountVnum;
    uint32_t dwArrow;
    uint8_t bExempt;
    uint8_t bRankTitle;
    uint8_t unused[4];
};
static_assert(sizeof(TPacketGCCharacterAdd2) == 120);

// Completes the actor of the last header 1; header 241 has one more (unused) byte.
struct TPacketGCCharacterAdditionalInfo
{
    uint8_t header;
    uint32_t dwVID;
    char name[CHARACTER_NAME_MAX_LEN + 1];
    // Filler that must stay in place: it puts dwArmor at offset 54.
    uint8_t unused[24];
    uint32_t dwArmor;
    uint32_t dwWeapon;
    uint32_t dwUnusedPart;
    uint32_t dwHair;
    uint32_t dwAcce;
    uint32_t dwWing;
    uint8_t bEmpire;
    uint32_t dwGuildID;
    uint32_t dwLevel;
    int32_t lAlignment;
    uint32_t dwReserved;
    uint8_t bPKMode;
    uint32_t dwMountVnum;
    uint32_t dwArrow;
    uint8_t bExempt;
    uint8_t bRankTitle;
    uint32_t dwWeaponEffectVariant;
    uint32_t dwWeaponEffectItem;
    uint32_t dwBodyEffectItem;
};
// Header 241 takes 119 bytes off the stream instead of 118; skipping the extra byte keeps the next
// record aligned with its header.
static_assert(sizeof(TPacketGCCharacterAdditionalInfo) == 118);

struct TPacketGCCharacterDelete
{
    uint8_t header;
    uint32_t dwVID;
};
static_assert(sizeof(TPacketGCCharacterDelete) == 5);

// Rotation in units of 5 degrees.
struct TPacketGCMove
{
    uint8_t bHeader;
    uint8_t bFunc;
    uint8_t bArg;
    uint8_t bRot;
    // Follows the same first four bytes as TPacketCGMove, but the vid inserted here moves lX from
    // offset 4 to 8.
    uint32_t dwVID;
    int32_t lX;
    int32_t lY;
    uint32_t dwTime;
    uint32_t dwDuration;
};
static_assert(sizeof(TPacketGCMove) == 24);

// The head of the move-actors record; wSize counts the head and the elements.
struct TPacketGCMoveActors
{
    uint8_t header;
    // Three elements give 3 + 3 x 12 = 39. Check it against the bytes present before walking the
    // elements.
    uint16_t wSize;
};
static_assert(sizeof(TPacketGCMoveActors) == 3);

struct TPacketGCMoveActorsElement
{
    uint32_t dwVID;
    int32_t lX;
    int32_t lY;
};
static_assert(sizeof(TPacketGCMoveActorsElement) == 12);

struct TPacketGCActorPosition
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t dwValue;
};
static_assert(sizeof(TPacketGCActorPosition) == 9);

// Holds no name, race, position or empire, so a receiver has to keep those from the record that
// added the character.
struct TPacketGCCharacterUpdate
{
    uint8_t header;
    uint32_t dwVID;
    uint32_t dwArmor;
    uint32_t dwWeapon;
    uint32_t dwUnusedPart;
    uint32_t dwHair;
    uint32_t dwAcce;
    uint32_t dwWing;
    uint16_t bMovingSpeed;
    uint16_t bAttackSpeed;
    uint8_t bStateFlag;
    uint32_t dwAffectFlag[3];
    uint32_t dwGuildID;
    uint32_t dwLevel;
    int32_t lAlignment;
    uint8_t bPKMode;
    // Stands where the add records have dwMountVnum. It must not be read as one, but its four
    // bytes keep dwArrow at offset 63.
    uint32_t dwReserved;
    uint32_t dwArrow;
    uint8_t bExempt;
    uint8_t bRankTitle;
    uint32_t dwWeaponEffectVariant;
    uint32_t dwWeaponEffectItem;
    uint32_t dwBodyEffectItem;
};
static_assert(sizeof(TPacketGCCharacterUpdate) == 81);

struct TPacketGCExchange
{
    uint8_t header;
    uint8_t subheader;
    uint8_t is_me;
    uint32_t arg1; // with arg2: the money of an elk notice, a signed 64-bit value
    uint32_t arg2;
    uint8_t arg3;
    uint16_t display_pos;
    uint32_t count;
    int32_t sockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute attributes[ATTRIBUTE_SLOT_MAX_NUM];
    uint8_t unused[8];
    uint32_t transmutation;

    // arg2 is widened before the shift, since shifting a 32-bit value by 32 is undefined. With
    // arg1 = 5 and arg2 = 1 the result is 4294967301; with all bits set in both it is -1.
    int64_t Money() const { return static_cast<int64_t>(uint64_t(arg1) | (uint64_t(arg2) << 32)); }
};
// 18 + 37 + 8 + 4 = 67, where 37 is the sockets and attributes together. TPacketGCSwitchbotItem,
// TEquipmentViewItem and TExchangeLogItem contain the same pair, so changing either maximum breaks
// all four sizes.
static_assert(sizeof(TPacketGCExchange) == 67);

struct TPacketGCSwitchbot
{
    uint8_t header;
    uint16_t size; // the whole record
    uint16_t unused;
    // At offset 5, behind the unused bytes, not at 3 as in TPacketGCShop.
    uint8_t subheader;
    uint8_t unused2;
};
static_assert(sizeof(TPacketGCSwitchbot) == 7);

// Body of a switchbot item update: the item in the player's SWITCHBOT window at the slot.
struct TPacketGCSwitchbotItem
{
    uint8_t slot;
    uint8_t unused[4];
    uint32_t count;
    int32_t sockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute attributes[ATTRIBUTE_SLOT_MAX_NUM];
};
// 1 + 4 + 4 + 37 = 46; behind the 7-byte head this makes 53 bytes.
static_assert(sizeof(TPacketGCSwitchbotItem) == 46);

// Field for field the same layout as the client's TPacketCGChangeLook.
struct TPacketGCChangeLook
{
    uint8_t header;
    uint8_t subheader;
    uint32_t cost;
    uint8_t slot;
    TItemPos pos;
};
static_assert(sizeof(TPacketGCChangeLook) == 10);

// Refine dialog, equipment view, trade history and item shop records of the server.
struct TRefineMaterial
{
    uint32_t vnum;
    uint32_t count;
};
static_assert(sizeof(TRefineMaterial) == 8);

struct TPacketGCRefineInformation
{
    uint8_t header;
    uint8_t cell;
    uint8_t unused[4];
    uint32_t result_vnum;
    // The array has ten entries whatever this says, so a loop over it must stop at the smaller of
    // this count and REFINE_MATERIAL_MAX_NUM.
    uint8_t material_count;
    int64_t cost;
    int32_t probability;
    TRefineMaterial materials[REFINE_MATERIAL_MAX_NUM];
};
static_assert(sizeof(TPacketGCRefineInformation) == 103);

struct TPacketGCRefineInformationNew
{
    uint8_t header;
    // Inserted ahead of cell, so later fields sit one byte further on than in
    // TPacketGCRefineInformation: cost moves from offset 11 to 12.
    uint8_t refine_type;
    uint8_t cell;
    uint8_t unused[4];
    uint32_t result_vnum;
    uint8_t material_count;
    int64_t cost;
    int32_t probability;
    TRefineMaterial materials[REFINE_MATERIAL_MAX_NUM];
};
static_assert(sizeof(TPacketGCRefineInformationNew) == 104);

struct TEquipmentViewItem
{
    uint32_t vnum;
    uint32_t count;
    int32_t sockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute attributes[ATTRIBUTE_SLOT_MAX_NUM];
};
static_assert(sizeof(TEquipmentViewItem) == 45);

struct TPacketGCEquipmentView
{
    uint8_t header;
    uint32_t vid;
    TEquipmentViewItem items[EQUIPMENT_VIEW_SLOT_COUNT];
};
// 1 + 4 + 42 x 45 = 1895. An item's place in the array is its only slot information.
static_assert(sizeof(TPacketGCEquipmentView) == 1895);

// The head of the trade history record; a sub-header and its body follow.
struct TPacketGCExchangeLog
{
    uint8_t header;
    uint16_t size; // the whole record
    uint8_t unused[2];
};
static_assert(sizeof(TPacketGCExchangeLog) == 5);

struct TExchangeLogListHead
{
    char text[19];
    uint8_t clear;
    // At 132 bytes an entry, a record whose 16-bit size tops out at 65535 holds at most 496
    // entries, so a larger count cannot be genuine.
    uint16_t count;
};
static_assert(sizeof(TExchangeLogListHead) == 22);

struct TExchangeLogEntry
{
    char text0[29];
    int64_t value0;
    char text1[16];
    char text2[29];
    int64_t value1;
    char text3[16];
    char text4[26];
};
// 29 + 8 + 16 + 29 + 8 + 16 + 26 = 132. The odd text lengths leave value0 at offset 29 and value1
// at 82, both unaligned.
static_assert(sizeof(TExchangeLogEntry) == 132);

struct TExchangeLogItemsHead
{
    uint16_t count;
    uint32_t log_id;
};
static_assert(sizeof(TExchangeLogItemsHead) == 6);

struct TExchangeLogItem
{
    uint8_t value0;
    uint32_t value1;
    uint32_t value2;
    int32_t sockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute attributes[ATTRIBUTE_SLOT_MAX_NUM];
    uint8_t value3;
};
// 1 + 4 + 4 + 37 + 1 = 47, with a last byte behind the attributes that TEquipmentViewItem does not
// have.
static_assert(sizeof(TExchangeLogItem) == 47);

// The head of the item shop record; a sub-header and its body follow.
struct TPacketGCItemShop
{
    uint8_t header;
    // This head stops before the sub-header, so what follows it is size - 3 bytes with the
    // sub-header included; TPacketGCShop counts its sub-header in the head.
    uint16_t size; // the whole record
};
static_assert(sizeof(TPacketGCItemShop) == 3);

struct TItemShopItem
{
    uint32_t value0; // +0
    uint32_t value1; // +4
    int64_t value2;  // +8
    uint32_t value3; // +16
    uint8_t value4;  // +20
    uint32_t value5; // +21
    uint32_t value6; // +25
    int64_t value7;  // +29
    // Occupies offsets 37 to 44; removing it would make value8 read the wrong bytes.
    uint8_t unused[8];
    uint32_t value8; // +45
    uint8_t value9;  // +49
};
static_assert(sizeof(TItemShopItem) == 50);

struct TItemShopLogEntry
{
    uint8_t unused[4];
    char text0[25];  // +4
    char text1[21];  // +29
    uint32_t value0; // +50
    char text2[20];  // +54
    uint32_t value1; // +74
    uint32_t value2; // +78
    int64_t value3;  // +82
};
static_assert(sizeof(TItemShopLogEntry) == 90);

// Shop, switchbot, change-look and dragon-soul requests of the client.
struct TPacketCGMyShop
{
    uint8_t header;
    char sign[SHOP_SIGN_MAX_LEN + 1];
    // One byte, so at most 255 entries; they come after these 35 bytes and are not part of the
    // struct.
    uint8_t count; // stock entries that follow
};
static_assert(sizeof(TPacketCGMyShop) == 35);

struct TPacketCGSwitchbot
{
    uint8_t header;
    // 32 bits wide, while the server's record has a 16-bit size and two unused bytes. Both forms
    // end up with the sub-header at offset 5.
    uint32_t size; // the whole record
    uint8_t subheader;
    uint8_t slot;
};
static_assert(sizeof(TPacketCGSwitchbot) == 7);

struct TPacketCGChangeLook
{
    uint8_t header;
    uint8_t subheader;
    uint32_t cost;
    uint8_t slot;
    TItemPos pos;
};
static_assert(sizeof(TPacketCGChangeLook) == 10);

// The quest dialog's answer to a question, and a click on a quest button of the quest list.
struct TPacketCGScriptAnswer
{
    uint8_t header;
    uint8_t answer;
};
static_assert(sizeof(TPacketCGScriptAnswer) == 2);

struct TPacketCGScriptButton
{
    uint8_t header;
    uint32_t questIndex;
};
static_assert(sizeof(TPacketCGScriptButton) == 5);

// Close is 0, so a zero-filled TPacketCGAcce whose sub-header was never set reads as a close
// request.
enum EAcceSubHeader : uint8_t
{
    ACCE_SUBHEADER_CG_CLOSE = 0,
    ACCE_SUBHEADER_CG_ADD = 1,
    ACCE_SUBHEADER_CG_REMOVE = 2,
    ACCE_SUBHEADER_CG_REFINE = 3,
};

// The sash window's requests; the result fields are the server's and stay zero.
struct TPacketCGAcce
{
    uint8_t header;
    uint8_t subheader;
    uint8_t window;
    uint32_t price;
    uint8_t slot;
    TItemPos pos;
    // Still part of the record: without these 12 bytes it would be 11 long instead of 23.
    uint32_t result[3];
};
static_assert(sizeof(TPacketCGAcce) == 23);

// Neither value is 0, so a zeroed sub-header matches no request defined here.
enum ECubeRenewalSubHeader : uint8_t
{
    CUBE_RENEWAL_SUBHEADER_CG_MAKE = 4,
    CUBE_RENEWAL_SUBHEADER_CG_CLOSE = 5,
};

struct TPacketCGCubeRenewal
{
    uint8_t header;
    uint8_t subheader;
    int64_t index;
    uint32_t count;
};
static_assert(sizeof(TPacketCGCubeRenewal) == 14);

struct TPacketCGDragonSoulRefine
{
    uint8_t header;
    uint8_t subheader;
    // All 15 cells travel each time, 2 + 15 x 3 = 47, so cells without an item need a defined
    // value too.
    TItemPos grid[DRAGON_SOUL_REFINE_GRID_SIZE];
};
static_assert(sizeof(TPacketCGDragonSoulRefine) == 47);

#pragma pack(pop)

// Copies text into a fixed field of N bytes: at most N - 1 characters, zero-padded.
template <std::size_t N>
void CopyTextField(char (&field)[N], std::string_view text)
{
    // Clearing first supplies the terminator and keeps leftover memory out of the record. In a
    // 25-byte field a 30-character text is cut to 24; the cut counts bytes, so it can split a
    // multi-byte character.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Reads a fixed text field that may lack its terminating zero: never beyond the field.
template <std::size_t N>
std::string ReadTextField(const char (&field)[N])
{
    // A string built from the pointer alone would read on past a field with no zero in it; strnlen
    // stops at N, so a full field gives all N characters.
    return std::string(field, strnlen(field, N));
}
