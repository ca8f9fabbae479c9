#pragma once

// The records every item window, the main character's quick slots and skill slots share, and
// the numbers that address them. TItemPos and TItemData travel in packets exactly as laid out
// here (packed, little-endian), so their sizes are fixed.
#include <cstdint>

// Item window types; the names are the player script module's constants.
enum EWindowType : uint8_t
{
    RESERVED_WINDOW = 0,
    INVENTORY = 1,
    EQUIPMENT = 2,
    SAFEBOX = 3,
    MALL = 4,
    DRAGON_SOUL_INVENTORY = 5,
    // 6 has no name and is never a valid window.
    UPGRADE_INVENTORY = 7,
    BOOK_INVENTORY = 8,
    STONE_INVENTORY = 9,
    CHANGE_INVENTORY = 10,
    GIFTBOX_INVENTORY = 11,
    SWITCHBOT = 12,
    GROUND = 13,
    ZUBSHOP_OFFLINESHOP = 14,
    ZUBSHOP_SAFEBOX = 15,
    ZUBSHOP_AUCTION = 16,
};

// Cell layout of the main character's windows.
enum EItemWindowLayout : uint32_t
{
    INVENTORY_PAGE_COLUMN = 5,
    INVENTORY_PAGE_ROW = 9,
    INVENTORY_PAGE_SIZE = INVENTORY_PAGE_COLUMN * INVENTORY_PAGE_ROW,
    INVENTORY_PAGE_COUNT = 4,
    EQUIPMENT_SLOT_START = INVENTORY_PAGE_SIZE * INVENTORY_PAGE_COUNT, // 180
    EQUIPMENT_SLOT_END = 222,                                          // first cell after the equipment cells
    EQUIPMENT_PAGE_COUNT = 12,
    NEW_EQUIPMENT_SLOT_START = 204,
    NEW_EQUIPMENT_SLOT_COUNT = 1,
    DRAGON_SOUL_EQUIPMENT_SLOT_START = 222,
    DRAGON_SOUL_EQUIPMENT_PAGE_COUNT = 2,
    DRAGON_SOUL_EQUIPMENT_FIRST_SIZE = 6,
    EQUIPMENT_WINDOW_CELL_COUNT = 234, // cells reachable as EQUIPMENT
    BELT_INVENTORY_SLOT_START = 252,
    BELT_INVENTORY_SLOT_END = 268,
    INVENTORY_SLOT_COUNT = 268,
    SPECIAL_PAGE_SIZE = 45,
    SPECIAL_PAGE_COUNT = 4,
    SPECIAL_SLOT_COUNT = SPECIAL_PAGE_SIZE * SPECIAL_PAGE_COUNT, // 180
    DRAGON_SOUL_PAGE_SIZE = 32,
    DRAGON_SOUL_PAGE_COUNT = 6,
    DRAGON_SOUL_STEP_COUNT = 5,
    DRAGON_SOUL_SLOT_COUNT = 1152,
    SWITCHBOT_SLOT_COUNT = 6,
};

// What a dragged slot or a quick slot refers to.
enum ESlotType : uint8_t
{
    SLOT_TYPE_NONE = 0,
    SLOT_TYPE_INVENTORY = 1,
    SLOT_TYPE_SKILL = 2,
    SLOT_TYPE_EMOTION = 3,
    SLOT_TYPE_SHOP = 4,
    SLOT_TYPE_EXCHANGE_OWNER = 5,
    SLOT_TYPE_EXCHANGE_TARGET = 6,
    SLOT_TYPE_QUICK_SLOT = 7,
    SLOT_TYPE_SAFEBOX = 8,
    SLOT_TYPE_PRIVATE_SHOP = 9,
    SLOT_TYPE_MALL = 10,
    SLOT_TYPE_DRAGON_SOUL_INVENTORY = 11,
    SLOT_TYPE_UPGRADE_INVENTORY = 12,
    SLOT_TYPE_BOOK_INVENTORY = 13,
    SLOT_TYPE_STONE_INVENTORY = 14,
    SLOT_TYPE_CHANGE_INVENTORY = 15,
    SLOT_TYPE_GIFTBOX_INVENTORY = 16,
    SLOT_TYPE_SWITCHBOT = 17,
    SLOT_TYPE_OFFLINESHOP = 18,
    SLOT_TYPE_MAX_NUM = 19,
};

// The window type a slot type's items live in; 0 for slot types without one and for any value
// of SLOT_TYPE_MAX_NUM or more.
constexpr uint8_t SlotTypeToInvenType(uint32_t slotType)
{
    switch (slotType)
    {
    case SLOT_TYPE_INVENTORY: return INVENTORY;
    case SLOT_TYPE_DRAGON_SOUL_INVENTORY: return DRAGON_SOUL_INVENTORY;
    case SLOT_TYPE_UPGRADE_INVENTORY: return UPGRADE_INVENTORY;
    case SLOT_TYPE_BOOK_INVENTORY: return BOOK_INVENTORY;
    case SLOT_TYPE_STONE_INVENTORY: return STONE_INVENTORY;
    case SLOT_TYPE_CHANGE_INVENTORY: return CHANGE_INVENTORY;
    case SLOT_TYPE_GIFTBOX_INVENTORY: return GIFTBOX_INVENTORY;
    case SLOT_TYPE_SWITCHBOT: return SWITCHBOT;
    default: return RESERVED_WINDOW;
    }
}

enum EItemRecordLimits : uint32_t
{
    VAREK_SOCKET_MAX_NUM = 4,
    ATTRIBUTE_SLOT_NORM_START = 0,
    ATTRIBUTE_SLOT_NORM_END = 5,
    ATTRIBUTE_SLOT_NORM_NUM = 5,
    ATTRIBUTE_SLOT_RARE_START = 5,
    ATTRIBUTE_SLOT_RARE_END = 7,
    ATTRIBUTE_SLOT_RARE_NUM = 2,
    ATTRIBUTE_SLOT_MAX_NUM = 7,
    SKILL_SLOT_COUNT = 255,
    QUICKSLOT_MAX_NUM = 36,
};

enum ESkillGrade : int32_t
{
    SKILL_GRADE_NORMAL = 0,
    SKILL_GRADE_MASTER = 1,
    SKILL_GRADE_GRAND_MASTER = 2,
    SKILL_GRADE_PERFECT_MASTER = 3,
};

#pragma pack(push, 1)

// A window type plus a cell inside it. The default is no cell of the inventory.
struct TItemPos
{
    uint8_t window_type = INVENTORY;
    uint16_t cell = 65535;
};
static_assert(sizeof(TItemPos) == 3);

struct TItemAttribute
{
    uint8_t bType = 0; // apply type
    int16_t sValue = 0;
};
static_assert(sizeof(TItemAttribute) == 3);

// One item slot; copied whole from and into the item packets. vnum 0 is an empty slot.
struct TItemData
{
    uint32_t vnum = 0;
    uint32_t count = 0;
    uint32_t flags = 0;
    uint32_t anti_flags = 0;
    int32_t alSockets[VAREK_SOCKET_MAX_NUM] = {};
    TItemAttribute aAttr[ATTRIBUTE_SLOT_MAX_NUM] = {};
    uint32_t transmutation = 0; // the look the item is shown with; 0 for its own
};
static_assert(sizeof(TItemData) == 57);

// A quick slot: what it refers to (ESlotType, 0 = empty) and where (inventory cell, skill slot
// or emotion number).
struct TQuickSlot
{
    uint8_t type = SLOT_TYPE_NONE;
    uint8_t position = 0;
};
static_assert(sizeof(TQuickSlot) == 2);

#pragma pack(pop)

// One skill slot of the main character.
struct TSkillInstance
{
    uint32_t dwIndex = 0;               // skill bound to the slot, 0 for none
    int32_t iType = SKILL_GRADE_NORMAL; // grade; -1 after an old-style level update
    int32_t iLevel = 0;                 // level inside the grade
    float fcurEfficientPercentage = 0.0f;
    float fnextEfficientPercentage = 0.0f;
    uint32_t isCoolTime = 0;    // set and cleared by the server's cool-time messages
    float fCoolTime = 0.0f;     // seconds
    float fLastUsedTime = 0.0f; // game time (seconds) the cool time started
    uint32_t bActive = 0;       // a toggle skill is switched on
};
