#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// One record of the mob prototype table ("mob_proto"): 307 bytes, fields back to back,
// little-endian, exactly as the table stores them. The ranges the client does not read are
// kept as read.
#pragma pack(push, 1)
struct TMobTable
{
    enum
    {
        NAME_LENGTH = 49,
        RESIST_MAX_NUM = 11,
    };

    enum EType : uint8_t
    {
        TYPE_MONSTER = 0,
        TYPE_STONE = 2,
    };

    enum ERank : uint8_t
    {
        RANK_PAWN = 0,
        RANK_S_PAWN = 1,
        RANK_KNIGHT = 2,
        RANK_S_KNIGHT = 3,
        RANK_BOSS = 4,
        RANK_KING = 5,
    };

    enum EAIFlag : uint32_t
    {
        AIFLAG_AGGRESSIVE = 0x1,
    };

    uint32_t vnum;
    char name[NAME_LENGTH];       // zero-terminated when well formed
    char localeName[NAME_LENGTH]; // zero-terminated when well formed
    uint8_t type;
    uint8_t rank;
    uint8_t unread104;
    uint8_t level;
    uint8_t unread106;
    uint32_t goldMin;
    uint32_t goldMax;
    uint32_t exp;
    uint64_t maxHP;
    uint8_t regenCycle;
    uint8_t regenPercent;
    uint16_t defence;
    uint32_t aiFlags;
    uint32_t raceFlags;
    uint32_t immuneFlags;
    uint8_t st;
    uint8_t dx;
    uint8_t ht;
    uint8_t iq;
    uint32_t damageMin;
    uint32_t damageMax;
    uint8_t unread155[15];
    int8_t resists[RESIST_MAX_NUM];
    uint8_t unread181[9];
    uint8_t onClickType;
    uint8_t unread191[66];
    float damageMultiply;
    uint8_t unread261[8];
    uint32_t color;
    uint8_t unread273[34];

    // The texts end at their terminator or at the field's end, whichever comes first, so a
    // record without a terminator cannot make a reader run past it.
    std::string_view GetName() const { return {name, strnlen(name, NAME_LENGTH)}; }
    std::string_view GetLocaleName() const { return {localeName, strnlen(localeName, NAME_LENGTH)}; }
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "the table is read by copying little-endian records");
static_assert(sizeof(TMobTable) == 307);
static_assert(offsetof(TMobTable, localeName) == 53);
static_assert(offsetof(TMobTable, type) == 102);
static_assert(offsetof(TMobTable, level) == 105);
static_assert(offsetof(TMobTable, goldMin) == 107);
static_assert(offsetof(TMobTable, maxHP) == 119);
static_assert(offsetof(TMobTable, defence) == 129);
static_assert(offsetof(TMobTable, aiFlags) == 131);
static_assert(offsetof(TMobTable, st) == 143);
static_assert(offsetof(TMobTable, damageMin) == 147);
static_assert(offsetof(TMobTable, resists) == 170);
static_assert(offsetof(TMobTable, onClickType) == 190);
static_assert(offsetof(TMobTable, damageMultiply) == 257);
static_assert(offsetof(TMobTable, color) == 269);
static_assert(offsetof(TMobTable, unread273) == 273);
