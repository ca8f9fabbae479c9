/*
 * Gives the byte layouts for a set of requests: a header value says which request it is, and in
 * some families a subheader value then picks the action. Each struct is laid out without padding,
 * so its sizeof is the number of bytes the record takes, and the static_assert after it stops the
 * build if a changed field or a changed TItemPos alters that number. Several headers share one
 * struct, so the header byte alone tells such requests apart. Families with arguments of varying
 * shape have just a head struct here, and their arguments follow it as separate pieces.
 */
#pragma once

// Records of the item, shop, safebox, quick-slot, guild, messenger, party, quest, ranking and
// treasure-hunt requests (packed, little-endian, header byte first).
#include "base/PlayerSlotRecords.h"

#include <cstdint>

// These numbers are part of the wire format, so renumbering one changes which request the receiver
// sees. The uint8_t base keeps a value at the one byte that the header fields hold.
enum ERequestHeader : uint8_t
{
    HEADER_CG_ITEM_USE = 11,
    HEADER_CG_ITEM_MOVE = 13,
    HEADER_CG_ITEM_PICKUP = 15,
    HEADER_CG_QUICKSLOT_ADD = 16,
    HEADER_CG_QUICKSLOT_DEL = 17,
    HEADER_CG_QUICKSLOT_SWAP = 18,
    HEADER_CG_ITEM_DESTROY = 21,
    HEADER_CG_ITEM_SELL = 22,
    HEADER_CG_QUEST_INPUT_STRING = 30,
    HEADER_CG_QUEST_CONFIRM = 31,
    HEADER_CG_SHOP = 50,
    HEADER_CG_ITEM_USE_TO_ITEM = 60,
    HEADER_CG_MESSENGER = 67,
    HEADER_CG_MALL_CHECKOUT = 69,
    HEADER_CG_SAFEBOX_CHECKIN = 70,
    HEADER_CG_SAFEBOX_CHECKOUT = 71,
    HEADER_CG_PARTY_INVITE = 72,
    HEADER_CG_PARTY_INVITE_ANSWER = 73,
    HEADER_CG_PARTY_REMOVE = 74,
    HEADER_CG_PARTY_SET_STATE = 75,
    HEADER_CG_PARTY_USE_SKILL = 76,
    HEADER_CG_SAFEBOX_ITEM_MOVE = 77,
    HEADER_CG_PARTY_PARAMETER = 78,
    HEADER_CG_GUILD = 80,
    HEADER_CG_ANSWER_MAKE_GUILD = 81,
    HEADER_CG_RANKING = 217,
    HEADER_CG_INSTANT_CHEST_OPEN = 219,
    HEADER_CG_TREASURE_HUNT = 233,
};

// Subheader numbers mean something only together with their family's header: 0 is END after
// HEADER_CG_SHOP but ADD_MEMBER after HEADER_CG_GUILD.
enum EShopRequest : uint8_t
{
    SHOP_SUBHEADER_CG_END = 0,
    SHOP_SUBHEADER_CG_BUY = 1,
    SHOP_SUBHEADER_CG_SELL = 2,
    SHOP_SUBHEADER_CG_SELL2 = 3,
};

enum EGuildRequest : uint8_t
{
    GUILD_SUBHEADER_CG_ADD_MEMBER = 0,
    GUILD_SUBHEADER_CG_REMOVE_MEMBER = 1,
    GUILD_SUBHEADER_CG_CHANGE_GRADE_NAME = 2,
    GUILD_SUBHEADER_CG_CHANGE_GRADE_AUTHORITY = 3,
    GUILD_SUBHEADER_CG_OFFER = 4,
    GUILD_SUBHEADER_CG_POST_COMMENT = 5,
    GUILD_SUBHEADER_CG_DELETE_COMMENT = 6,
    GUILD_SUBHEADER_CG_REFRESH_COMMENT = 7,
    GUILD_SUBHEADER_CG_CHANGE_MEMBER_GRADE = 8,
    GUILD_SUBHEADER_CG_USE_SKILL = 9,
    GUILD_SUBHEADER_CG_CHANGE_MEMBER_GENERAL = 10,
    GUILD_SUBHEADER_CG_GUILD_INVITE_ANSWER = 11,
    GUILD_SUBHEADER_CG_CHARGE_GSP = 12,
    GUILD_SUBHEADER_CG_DEPOSIT_MONEY = 13,
    GUILD_SUBHEADER_CG_WITHDRAW_MONEY = 14,
};

// The block actions repeat the three friend actions in the same order, 3 higher: ADD_BY_NAME is 1
// and ADD_BLOCK_BY_NAME is 4.
enum EMessengerRequest : uint8_t
{
    MESSENGER_SUBHEADER_CG_ADD_BY_VID = 0,
    MESSENGER_SUBHEADER_CG_ADD_BY_NAME = 1,
    MESSENGER_SUBHEADER_CG_REMOVE = 2,
    MESSENGER_SUBHEADER_CG_ADD_BLOCK_BY_VID = 3,
    MESSENGER_SUBHEADER_CG_ADD_BLOCK_BY_NAME = 4,
    MESSENGER_SUBHEADER_CG_REMOVE_BLOCK = 5,
};

enum ERankingRequest : uint8_t
{
    RANKING_SUBHEADER_CG_LOAD = 0,
    RANKING_SUBHEADER_CG_REWARD = 1,
};

enum ETreasureHuntRequest : uint8_t
{
    TREASURE_HUNT_SUBHEADER_CG_REQUEST_INFO = 0,
    TREASURE_HUNT_SUBHEADER_CG_LEAVE_DUNGEON = 1,
    TREASURE_HUNT_SUBHEADER_CG_GOBLIN_ARRIVED = 2,
    TREASURE_HUNT_SUBHEADER_CG_REWARD_SETTING = 3,
    TREASURE_HUNT_SUBHEADER_CG_REWARD_RESET = 4,
    TREASURE_HUNT_SUBHEADER_CG_CLAIM = 5,
    TREASURE_HUNT_SUBHEADER_CG_REQUEST_ACCUMULATED_INFO = 6,
    TREASURE_HUNT_SUBHEADER_CG_GET_ACCUMULATED_REWARD = 7,
    TREASURE_HUNT_SUBHEADER_CG_REQUEST_RANKING = 8,
};

// Widths in bytes of fixed text fields. A field takes its full width however short the text is, so
// changing a number here changes the record size: GUILD_NAME_FIELD 13 plus the header byte gives
// the 14 asserted for TPacketCGAnswerMakeGuild.
enum : std::size_t
{
    GUILD_GRADE_NAME_FIELD = 9,
    GUILD_NAME_FIELD = 13,
    MESSENGER_NAME_FIELD = 24,
    QUEST_INPUT_STRING_FIELD = 65,
};

#pragma pack(push, 1)

// Packing matters here: 1 + 3 + 3 puts count at offset 7. With normal alignment it would move to
// offset 8 and the record would grow from 11 to 12 bytes.
struct TPacketCGItemMove
{
    uint8_t header;
    TItemPos source;
    TItemPos target;
    uint32_t count;
};
static_assert(sizeof(TPacketCGItemMove) == 11);

// Item use and instant chest opening.
struct TPacketCGItemPos
{
    uint8_t header;
    TItemPos pos;
};
static_assert(sizeof(TPacketCGItemPos) == 4);

struct TPacketCGItemUseToItem
{
    uint8_t header;
    TItemPos source;
    TItemPos target;
};
static_assert(sizeof(TPacketCGItemUseToItem) == 7);

// Item destroy and sell: a zero byte before the position.
struct TPacketCGItemDrop
{
    uint8_t header;
    uint8_t zero;
    TItemPos pos;
};
static_assert(sizeof(TPacketCGItemDrop) == 5);

// vid lies at offset 1 and is therefore not aligned. Copy the value out instead of passing a
// uint32_t pointer to it.
struct TPacketCGItemPickUp
{
    uint8_t header;
    uint32_t vid;
};
static_assert(sizeof(TPacketCGItemPickUp) == 5);

// Mall check-out, safebox check-in and check-out.
struct TPacketCGSafeboxSlot
{
    uint8_t header;
    uint8_t slot;
    TItemPos pos;
    uint8_t value;
};
static_assert(sizeof(TPacketCGSafeboxSlot) == 6);

struct TPacketCGQuickSlotAdd
{
    uint8_t header;
    uint8_t index;
    uint8_t type;
    uint8_t position;
};
static_assert(sizeof(TPacketCGQuickSlotAdd) == 4);

struct TPacketCGQuickSlotDel
{
    uint8_t header;
    uint8_t index;
};
static_assert(sizeof(TPacketCGQuickSlotDel) == 2);

struct TPacketCGQuickSlotSwap
{
    uint8_t header;
    uint8_t index;
    uint8_t other;
};
static_assert(sizeof(TPacketCGQuickSlotSwap) == 3);

// The 2-byte head of the request families sent in pieces (shop, guild, messenger).
struct TPacketCGSubHead
{
    uint8_t header;
    uint8_t subheader;
};
static_assert(sizeof(TPacketCGSubHead) == 2);

struct TPacketCGAnswerMakeGuild
{
    uint8_t header;
    // All 13 bytes belong to the record, so clear the array before copying in a shorter name, or
    // the tail carries stale memory.
    char guildName[GUILD_NAME_FIELD];
};
static_assert(sizeof(TPacketCGAnswerMakeGuild) == 14);

struct TPacketCGPartyInvite
{
    uint8_t header;
    uint32_t vid;
};
static_assert(sizeof(TPacketCGPartyInvite) == 5);

struct TPacketCGPartyInviteAnswer
{
    uint8_t header;
    uint32_t leaderVid;
    uint8_t accept;
};
static_assert(sizeof(TPacketCGPartyInviteAnswer) == 6);

// Byte for byte the same shape as TPacketCGPartyInvite, but with a pid in place of a vid. The size
// check cannot notice if the two are mixed up.
struct TPacketCGPartyRemove
{
    uint8_t header;
    uint32_t pid;
};
static_assert(sizeof(TPacketCGPartyRemove) == 5);

// The one-byte fields follow the pid here, whereas TPacketCGPartyUseSkill puts its byte before the
// vid. Keep the declaration order, because it is the wire order.
struct TPacketCGPartySetState
{
    uint8_t header;
    uint32_t pid;
    uint8_t role;
    uint8_t flag;
};
static_assert(sizeof(TPacketCGPartySetState) == 7);

struct TPacketCGPartyUseSkill
{
    uint8_t header;
    uint8_t skill;
    uint32_t vid;
};
static_assert(sizeof(TPacketCGPartyUseSkill) == 6);

struct TPacketCGPartyParameter
{
    uint8_t header;
    uint8_t distributeMode;
};
static_assert(sizeof(TPacketCGPartyParameter) == 2);

struct TPacketCGQuestInputString
{
    uint8_t header;
    char text[QUEST_INPUT_STRING_FIELD];
};
static_assert(sizeof(TPacketCGQuestInputString) == 66);

// Has the same field widths as TPacketCGPartyUseSkill, so the assert would still pass if one were
// used for the other.
struct TPacketCGQuestConfirm
{
    uint8_t header;
    uint8_t answer;
    uint32_t requestPid;
};
static_assert(sizeof(TPacketCGQuestConfirm) == 6);

// The ranking head: the kind byte follows as a second piece.
struct TPacketCGRankingHead
{
    uint8_t header;
    uint16_t size;
    uint8_t subheader;
};
// size sits between the two bytes, which puts subheader at offset 3, not at 1 as in
// TPacketCGSubHead. The two heads are not interchangeable.
static_assert(sizeof(TPacketCGRankingHead) == 4);

// Same two-byte layout as TPacketCGSubHead. The subheader holds an ETreasureHuntRequest value, and
// the struct has no room for arguments.
struct TPacketCGTreasureHunt
{
    uint8_t header;
    uint8_t subheader;
};
static_assert(sizeof(TPacketCGTreasureHunt) == 2);

#pragma pack(pop)
