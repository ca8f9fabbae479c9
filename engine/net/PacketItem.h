/*
 * Gives the packed wire layout of the records that fill, change and empty item slots, whether
 * carried, stored or lying on the ground, and that start effects. One header byte tells the
 * records apart, and several headers can share a struct, as the safebox and mall slots do.
 * Inventory records address their slot with TItemPos, which takes three bytes here, and repeat the
 * same socket and attribute arrays.
 */
#pragma once

// Server records of the player's item and quick slots, ground items, the safebox, the item
// mall, dragon-soul refining and the effects the server plays on characters.
#include "base/PlayerSlotRecords.h"

#include <cstdint>

enum EItemServerHeader : uint8_t
{
    HEADER_GC_ITEM_SET = 20,
    HEADER_GC_ITEM_SET_NEW = 21,
    HEADER_GC_ITEM_USE = 22,
    HEADER_GC_ITEM_UPDATE = 25,
    HEADER_GC_ITEM_GROUND_ADD = 26,
    HEADER_GC_ITEM_GROUND_DEL = 27,
    HEADER_GC_QUICKSLOT_ADD = 28,
    HEADER_GC_QUICKSLOT_DEL = 29,
    HEADER_GC_QUICKSLOT_SWAP = 30,
    HEADER_GC_ITEM_OWNERSHIP = 31,
    HEADER_GC_SAFEBOX_MONEY_CHANGE = 84,
    HEADER_GC_SAFEBOX_SET = 85,
    HEADER_GC_SAFEBOX_DEL = 86,
    HEADER_GC_SAFEBOX_WRONG_PASSWORD = 87,
    HEADER_GC_SAFEBOX_SIZE = 88,
    HEADER_GC_SPECIAL_EFFECT = 114,
    HEADER_GC_MALL_OPEN = 122,
    HEADER_GC_MALL_SET = 128,
    HEADER_GC_MALL_DEL = 129,
    HEADER_GC_SPECIAL_EFFECT_FILE = 208,
    HEADER_GC_DRAGON_SOUL_REFINE = 209,
};

// The numbers are wire values with gaps between them, so an enumerator added here needs its own
// explicit number.
enum EDragonSoulRefineSubHeader : uint8_t
{
    DS_SUB_HEADER_OPEN = 0,
    DS_SUB_HEADER_REFINE_FAIL = 5,
    DS_SUB_HEADER_REFINE_FAIL_TOO_MUCH_MATERIAL = 10,
    DS_SUB_HEADER_REFINE_SUCCEED = 11,
};

enum
{
    // The window of the switchbot's slots: its item records refresh the switchbot window.
    SWITCHBOT_WINDOW_TYPE = 12,
    // The effect slot every effect-file record registers its file under.
    SPECIAL_EFFECT_FILE_SLOT = 346,
    SPECIAL_EFFECT_FILE_NAME_LEN = 128,
    ITEM_OWNER_NAME_LEN = 25,
};

#pragma pack(push, 1)

struct TPacketGCItemSet
{
    uint8_t header;
    TItemPos pos;
    uint32_t vnum;
    uint32_t count;
    int32_t alSockets[VAREK_SOCKET_MAX_NUM];
    // Sockets and attributes fill 37 of the 49 bytes (1 + 3 + 4 + 4 come before them), so changing
    // either slot count breaks the assert below and the match with the server.
    TItemAttribute aAttr[ATTRIBUTE_SLOT_MAX_NUM];
};
static_assert(sizeof(TPacketGCItemSet) == 49);

// Also the safebox and mall slot records (85, 128), whose window type and highlight are unused.
struct TPacketGCItemSetNew
{
    uint8_t header;
    TItemPos pos;
    uint32_t vnum;
    uint32_t count;
    uint32_t flags;
    uint32_t anti_flags;
    uint8_t highlight;
    int32_t alSockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute aAttr[ATTRIBUTE_SLOT_MAX_NUM];
    uint32_t transmutation;
};
static_assert(sizeof(TPacketGCItemSetNew) == 62);

struct TPacketGCItemUpdate
{
    uint8_t header;
    TItemPos pos;
    uint32_t count;
    int32_t alSockets[VAREK_SOCKET_MAX_NUM];
    TItemAttribute aAttr[ATTRIBUTE_SLOT_MAX_NUM];
    // anti_flags comes before flags here, the reverse of TPacketGCItemSetNew. Both are 32 bits
    // wide, so swapping them would pass the assert and silently exchange their values.
    uint32_t anti_flags;
    uint32_t flags;
    uint32_t transmutation;
};
static_assert(sizeof(TPacketGCItemUpdate) == 57);

struct TPacketGCItemUse
{
    uint8_t header;
    TItemPos pos;
    // Twelve bytes that still have to be read with the record: 1 + 3 + 12 = 16.
    uint8_t unused[12];
};
static_assert(sizeof(TPacketGCItemUse) == 16);

struct TPacketGCItemGroundAdd
{
    uint8_t header;
    int32_t x, y, z;
    uint32_t vid;
    uint32_t vnum;
    uint32_t count;
    int32_t valuesA[4];
    int32_t valuesB[4];
    int32_t value;
    uint8_t byteValue;
};
static_assert(sizeof(TPacketGCItemGroundAdd) == 62);

struct TPacketGCItemGroundDel
{
    uint8_t header;
    uint32_t vid;
};
static_assert(sizeof(TPacketGCItemGroundDel) == 5);

struct TPacketGCItemOwnership
{
    uint8_t header;
    uint32_t vid;
    char name[ITEM_OWNER_NAME_LEN];
};
static_assert(sizeof(TPacketGCItemOwnership) == 30);

struct TPacketGCQuickSlotAdd
{
    uint8_t header;
    uint8_t pos;
    uint8_t type;
    uint8_t slotPos;
};
static_assert(sizeof(TPacketGCQuickSlotAdd) == 4);

struct TPacketGCQuickSlotDel
{
    uint8_t header;
    uint8_t pos;
};

struct TPacketGCQuickSlotSwap
{
    uint8_t header;
    uint8_t pos;
    uint8_t changePos;
};
static_assert(sizeof(TPacketGCQuickSlotSwap) == 3);

struct TPacketGCSafeboxMoneyChange
{
    uint8_t header;
    int64_t money;
};
static_assert(sizeof(TPacketGCSafeboxMoneyChange) == 9);

// Safebox and mall: a slot number, or the size in rows of five slots.
struct TPacketGCStorageByte
{
    uint8_t header;
    // As a size, a value of 9 means 9 rows of 5, or 45 slots; as a slot number it is a single
    // position. The header decides which.
    uint8_t value;
};

struct TPacketGCSpecialEffect
{
    uint8_t header;
    uint8_t type;
    uint32_t vid;
};
static_assert(sizeof(TPacketGCSpecialEffect) == 6);

struct TPacketGCSpecialEffectFile
{
    uint8_t header;
    uint32_t vid;
    // The field takes its full 128 bytes on the wire however short the name is, which keeps the
    // record fixed at 1 + 4 + 128 = 133.
    char fileName[SPECIAL_EFFECT_FILE_NAME_LEN];
};
static_assert(sizeof(TPacketGCSpecialEffectFile) == 133);

struct TPacketGCDragonSoulRefine
{
    uint8_t header;
    uint8_t subheader;
    TItemPos pos;
};
static_assert(sizeof(TPacketGCDragonSoulRefine) == 5);

#pragma pack(pop)
