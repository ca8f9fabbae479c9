/*
 * Defines the stored form of an item record and the numeric codes its fields carry. The reader
 * copies 212 raw bytes straight into the struct, so the packing, the field order and a
 * little-endian host are all part of the format. The enums give names to values already written in
 * data files; renumbering one would change the meaning of existing records without a compile
 * error. The assertions after the struct catch layout changes, but not changed codes.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// One item prototype record of the "item_proto" file, exactly as stored: 212 bytes, fields back
// to back, little-endian. The bytes at 108, 122 and 209 are not read by the client and stay as
// read.

#pragma pack(push, 1)
struct TItemLimit
{
    // With one-byte packing the value starts right behind this byte, giving 5 bytes a pair; normal
    // alignment would make it 8.
    uint8_t type; // ELimitTypes
    int32_t value;
};

// Same shape as TItemLimit but with separate numbering: type 3 is LIMIT_DEX there and APPLY_CON
// here.
struct TItemApply
{
    uint8_t type; // EApplyTypes
    int32_t value;
};

// These are array lengths inside the record, so changing any of them moves every later field and
// breaks the match with stored files.
enum
{
    ITEM_NAME_MAX_LEN = 49,
    LIMIT_MAX_NUM = 2,
    ITEM_APPLY_MAX_NUM = 3,
    ITEM_VALUES_MAX_NUM = 6,
    ITEM_SOCKET_MAX_NUM = 3,
};

// Fields are not naturally aligned: buyPrice, for one, begins at byte 126. Read them through the
// struct or copy them out; a plain pointer to a wider field may be misaligned. The struct has no
// pointers or constructors, so it can be filled by memcpy.
struct SItemTable
{
    uint32_t vnum;
    // A range of 1 adds nothing beyond vnum itself, which is found as an exact entry anyway.
    uint32_t vnumRange;           // 0, or how many consecutive vnums from vnum this record serves
    // Holds up to 48 characters plus the terminator. The table reader hashes this name to let
    // records of equal name share an icon.
    char name[ITEM_NAME_MAX_LEN]; // internal name, zero-terminated
    // May use all 49 bytes without a terminator, so readers have to bound its length by the field
    // size.
    char localeName[ITEM_NAME_MAX_LEN];
    uint8_t type; // EItemTypes
    // Its meaning depends on type, as the subtype enums reuse the same numbers: 3 is
    // WEAPON_TWO_HANDED for a weapon but ARMOR_WRIST for armor.
    uint8_t subType;
    uint8_t reserved108;
    uint8_t size;       // height in inventory cells
    // The three flag words have separate bit meanings: 0x40 is ITEM_ANTIFLAG_GET here,
    // ITEM_FLAG_UNIQUE in flags and WEARABLE_EAR in wearFlags.
    uint32_t antiFlags; // EItemAntiFlags
    uint32_t flags;     // EItemFlags
    uint32_t wearFlags; // EItemWearableFlags
    uint32_t reserved122;
    int64_t buyPrice;
    int64_t sellPrice;
    TItemLimit limits[LIMIT_MAX_NUM];
    TItemApply applies[ITEM_APPLY_MAX_NUM];
    int32_t values[ITEM_VALUES_MAX_NUM];
    int32_t sockets[ITEM_SOCKET_MAX_NUM];
    uint32_t refinedVnum; // next refine grade; 0 when the item cannot be refined
    uint16_t refineSet;
    uint8_t reserved209;
    uint8_t specular;           // specular power in percent
    uint8_t refineEffectOffset; // added to the refine level when choosing the refine glow
};
#pragma pack(pop)

// The pairs are checked first because an array of them would multiply any padding.
static_assert(sizeof(TItemLimit) == 5 && sizeof(TItemApply) == 5);
// Must equal CItemManager::kItemTableStride, the step by which the reader walks the records.
static_assert(sizeof(SItemTable) == 212);
// The two 49-byte names follow 8 bytes of numbers, so type lies at 8 + 98 = 106; four single bytes
// then lead to 110.
static_assert(offsetof(SItemTable, type) == 106 && offsetof(SItemTable, antiFlags) == 110);
static_assert(offsetof(SItemTable, buyPrice) == 126 && offsetof(SItemTable, limits) == 142);
// Three applies of 5 bytes take up 15, hence 152 + 15 = 167 for the values.
static_assert(offsetof(SItemTable, applies) == 152 && offsetof(SItemTable, values) == 167);
static_assert(offsetof(SItemTable, sockets) == 191 && offsetof(SItemTable, refinedVnum) == 203);
// The last three single bytes, 209 to 211, complete the 212.
static_assert(offsetof(SItemTable, refineSet) == 207 && offsetof(SItemTable, refineEffectOffset) == 211);

// Stored in one byte of the record, so a new code has to stay below 256.
enum EItemTypes
{
    ITEM_TYPE_NONE = 0,
    ITEM_TYPE_WEAPON = 1,
    ITEM_TYPE_ARMOR = 2,
    ITEM_TYPE_USE = 3,
    ITEM_TYPE_AUTOUSE = 4,
    ITEM_TYPE_MATERIAL = 5,
    ITEM_TYPE_SPECIAL = 6,
    ITEM_TYPE_TOOL = 7,
    ITEM_TYPE_LOTTERY = 8,
    ITEM_TYPE_ELK = 9,
    ITEM_TYPE_VAREK = 10,
    ITEM_TYPE_CONTAINER = 11,
    ITEM_TYPE_FISH = 12,
    ITEM_TYPE_ROD = 13,
    ITEM_TYPE_RESOURCE = 14,
    ITEM_TYPE_CAMPFIRE = 15,
    ITEM_TYPE_UNIQUE = 16,
    ITEM_TYPE_SKILLBOOK = 17,
    ITEM_TYPE_QUEST = 18,
    ITEM_TYPE_POLYMORPH = 19,
    ITEM_TYPE_TREASURE_BOX = 20,
    ITEM_TYPE_TREASURE_KEY = 21,
    ITEM_TYPE_SKILLFORGET = 22,
    ITEM_TYPE_GIFTBOX = 23,
    ITEM_TYPE_PICK = 24,
    ITEM_TYPE_HAIR = 25,
    ITEM_TYPE_TOTEM = 26,
    ITEM_TYPE_BLEND = 27,
    ITEM_TYPE_COSTUME = 28,
    ITEM_TYPE_DS = 29,
    ITEM_TYPE_SPECIAL_DS = 30,
    ITEM_TYPE_EXTRACT = 31,
    ITEM_TYPE_SECONDARY_COIN = 32,
    ITEM_TYPE_RING = 33,
    ITEM_TYPE_BELT = 34,
    ITEM_TYPE_PET = 35,
    // Named without TYPE, yet it belongs to the same numbering as its neighbours.
    ITEM_PVM_SHIELD = 36,
    ITEM_TYPE_MEDIUM = 37,
    ITEM_TYPE_GACHA = 38,
    ITEM_TYPE_SOUL = 39,
    ITEM_TYPE_PASSIVE = 40,
    ITEM_TYPE_SHINING = 41,
};

enum EWeaponSubTypes
{
    WEAPON_SWORD = 0,
    WEAPON_DAGGER = 1,
    WEAPON_BOW = 2,
    WEAPON_TWO_HANDED = 3,
    WEAPON_BELL = 4,
    WEAPON_FAN = 5,
    WEAPON_ARROW = 6,
    WEAPON_MOUNT_SPEAR = 7,
    WEAPON_QUIVER = 9,
    // One past the highest code, not the number of names: 8 is unused, so an array indexed by
    // weapon subtype needs 10 places.
    WEAPON_NUM_TYPES = 10,
};

enum EArmorSubTypes
{
    ARMOR_BODY = 0,
    ARMOR_HEAD = 1,
    ARMOR_SHIELD = 2,
    ARMOR_WRIST = 3,
    ARMOR_FOOTS = 4,
    ARMOR_NECK = 5,
    ARMOR_EAR = 6,
    ARMOR_PENDANT = 7,
    ARMOR_GLOVE = 8,
};

// The codes 17-22 and 29-32 have no name of their own; CItemData::GetUseTypeString names them.
enum EUseSubTypes
{
    USE_POTION = 0,
    USE_TALISMAN = 1,
    USE_TUNING = 2,
    USE_MOVE = 3,
    USE_TREASURE_BOX = 4,
    USE_MONEYBAG = 5,
    USE_BAIT = 6,
    USE_ABILITY_UP = 7,
    USE_AFFECT = 8,
    USE_CREATE_STONE = 9,
    USE_SPECIAL = 10,
    USE_POTION_NODELAY = 11,
    USE_CLEAR = 12,
    USE_INVISIBILITY = 13,
    USE_DETACHMENT = 14,
    // The numbers 15, 16 and 23 to 26 have no name in this enum either.
    USE_TIME_CHARGE_PER = 27,
    USE_TIME_CHARGE_FIX = 28,
};

// Only 5 to 7 are named, so a material subtype can hold values that match none of these.
enum EMaterialSubTypes
{
    MATERIAL_DS_REFINE_NORMAL = 5,
    MATERIAL_DS_REFINE_BLESSED = 6,
    MATERIAL_DS_REFINE_HOLLY = 7,
};

enum EVarekSubTypes
{
    VAREK_NORMAL = 0,
    VAREK_GOLD = 1,
};

enum ECostumeSubTypes
{
    COSTUME_TYPE_BODY = 0,
    COSTUME_TYPE_HAIR = 1,
    COSTUME_TYPE_MOUNT = 2,
    COSTUME_TYPE_ACCE = 3,
    COSTUME_TYPE_WEAPON = 4,
    COSTUME_TYPE_WING = 5,
    COSTUME_TYPE_PET = 6,
};

enum EPetSubTypes
{
    PET_EGG = 0,
    PET_UPBRINGING = 1,
    PET_BAG = 2,
    PET_FEEDSTUFF = 3,
    PET_SKILL = 4,
    PET_SKILL_DEL_BOOK = 5,
    PET_NAME_CHANGE = 6,
    PET_EXPFOOD = 7,
    PET_SKILL_ALL_DEL_BOOK = 8,
    PET_EXPFOOD_PER = 9,
    PET_ATTR_DETERMINE = 10,
    PET_ATTR_CHANGE = 11,
    PET_PAY = 12,
    PET_PRIMIUM_FEEDSTUFF = 13,
};

enum EShiningSubTypes
{
    SHINING_WEAPON = 0,
    SHINING_ARMOR = 1,
};

// Single bits to be combined and tested with &. The four class bits together make 0x4 + 0x8 + 0x10
// + 0x20 = 0x3C. The underlying type matches the 32-bit field.
enum EItemAntiFlags : uint32_t
{
    ITEM_ANTIFLAG_FEMALE = 0x1,
    ITEM_ANTIFLAG_MALE = 0x2,
    ITEM_ANTIFLAG_WARRIOR = 0x4,
    ITEM_ANTIFLAG_ASSASSIN = 0x8,
    ITEM_ANTIFLAG_SURA = 0x10,
    ITEM_ANTIFLAG_SHAMAN = 0x20,
    ITEM_ANTIFLAG_GET = 0x40,
    ITEM_ANTIFLAG_DROP = 0x80,
    ITEM_ANTIFLAG_SELL = 0x100,
    ITEM_ANTIFLAG_EMPIRE_A = 0x200,
    ITEM_ANTIFLAG_EMPIRE_B = 0x400,
    ITEM_ANTIFLAG_EMPIRE_R = 0x800,
    ITEM_ANTIFLAG_SAVE = 0x1000,
    ITEM_ANTIFLAG_GIVE = 0x2000,
    ITEM_ANTIFLAG_PKDROP = 0x4000,
    ITEM_ANTIFLAG_STACK = 0x8000,
    ITEM_ANTIFLAG_MYSHOP = 0x10000,
    ITEM_ANTIFLAG_SAFEBOX = 0x20000,
    // The bits 0x40000, 0x80000 and 0x100000 before this one have no name, so the next value
    // cannot be found by doubling the previous one.
    ITEM_ANTIFLAG_CHANGELOOK = 0x200000,
    ITEM_ANTIFLAG_REINFORCE = 0x400000,
    ITEM_ANTIFLAG_ENCHANT = 0x800000,
    ITEM_ANTIFLAG_ENERGY = 0x1000000,
    ITEM_ANTIFLAG_PETFEED = 0x2000000,
    ITEM_ANTIFLAG_APPLY = 0x4000000,
    ITEM_ANTIFLAG_ACCE = 0x8000000,
    ITEM_ANTIFLAG_MAIL = 0x10000000,
};

// The bits run without a gap from 0x1 to 0x4000. SAVE and UNIQUE also occur in other flag enums
// with different values, so a constant must be paired with its own field.
enum EItemFlags : uint32_t
{
    ITEM_FLAG_REFINEABLE = 0x1,
    ITEM_FLAG_SAVE = 0x2,
    ITEM_FLAG_STACKABLE = 0x4,
    ITEM_FLAG_COUNT_PER_1GOLD = 0x8,
    ITEM_FLAG_SLOW_QUERY = 0x10,
    ITEM_FLAG_RARE = 0x20,
    ITEM_FLAG_UNIQUE = 0x40,
    ITEM_FLAG_MAKECOUNT = 0x80,
    ITEM_FLAG_IRREMOVABLE = 0x100,
    ITEM_FLAG_CONFIRM_WHEN_USE = 0x200,
    ITEM_FLAG_QUEST_USE = 0x400,
    ITEM_FLAG_QUEST_USE_MULTIPLE = 0x800,
    ITEM_FLAG_QUEST_GIVE = 0x1000,
    ITEM_FLAG_LOG = 0x2000,
    ITEM_FLAG_APPLICABLE = 0x4000,
};

// A mask and not an index: a single record can set several of these bits at once.
enum EItemWearableFlags : uint32_t
{
    WEARABLE_BODY = 0x1,
    WEARABLE_HEAD = 0x2,
    WEARABLE_FOOTS = 0x4,
    WEARABLE_WRIST = 0x8,
    WEARABLE_WEAPON = 0x10,
    WEARABLE_NECK = 0x20,
    WEARABLE_EAR = 0x40,
    WEARABLE_UNIQUE = 0x80,
    WEARABLE_SHIELD = 0x100,
    WEARABLE_ARROW = 0x200,
    WEARABLE_HAIR = 0x400,
    WEARABLE_ABILITY = 0x800,
    WEARABLE_PENDANT = 0x1000,
    WEARABLE_GLOVE = 0x2000,
    WEARABLE_PVM_SHIELD = 0x4000,
};

enum ELimitTypes
{
    LIMIT_NONE = 0,
    LIMIT_LEVEL = 1,
    LIMIT_STR = 2,
    LIMIT_DEX = 3,
    LIMIT_INT = 4,
    LIMIT_CON = 5,
    LIMIT_PCBANG = 6,
    LIMIT_REAL_TIME = 7,
    LIMIT_REAL_TIME_START_FIRST_USE = 8,
    LIMIT_TIMER_BASED_ON_WEAR = 9,
    LIMIT_NEWWORLD_LEVEL = 10,
    // One past the last limit code, so valid types are 0 to 10. It is unrelated to LIMIT_MAX_NUM,
    // which is the number of limit slots in a record.
    LIMIT_TYPE_MAX_NUM = 11,
};

// The numbers missing from this list have no name.
enum EApplyTypes
{
    // An apply slot whose bytes are all zero reads as this code.
    APPLY_NONE = 0,
    APPLY_MAX_HP = 1,
    APPLY_MAX_SP = 2,
    APPLY_CON = 3,
    APPLY_INT = 4,
    APPLY_STR = 5,
    APPLY_DEX = 6,
    APPLY_ATT_SPEED = 7,
    APPLY_MOV_SPEED = 8,
    APPLY_CAST_SPEED = 9,
    APPLY_HP_REGEN = 10,
    APPLY_SP_REGEN = 11,
    APPLY_POISON_PCT = 12,
    APPLY_STUN_PCT = 13,
    APPLY_SLOW_PCT = 14,
    APPLY_CRITICAL_PCT = 15,
    APPLY_PENETRATE_PCT = 16,
    APPLY_ATTBONUS_HUMAN = 17,
    APPLY_ATTBONUS_ANIMAL = 18,
    APPLY_ATTBONUS_ORC = 19,
    APPLY_ATTBONUS_MILGYO = 20,
    APPLY_ATTBONUS_UNDEAD = 21,
    APPLY_ATTBONUS_DEVIL = 22,
    APPLY_STEAL_HP = 23,
    APPLY_STEAL_SP = 24,
    APPLY_MANA_BURN_PCT = 25,
    APPLY_DAMAGE_SP_RECOVER = 26,
    APPLY_BLOCK = 27,
    APPLY_DODGE = 28,
    APPLY_RESIST_SWORD = 29,
    APPLY_RESIST_TWOHAND = 30,
    APPLY_RESIST_DAGGER = 31,
    APPLY_RESIST_BELL = 32,
    APPLY_RESIST_FAN = 33,
    APPLY_RESIST_BOW = 34,
    APPLY_RESIST_FIRE = 35,
    APPLY_RESIST_ELEC = 36,
    APPLY_RESIST_MAGIC = 37,
    APPLY_RESIST_WIND = 38,
    APPLY_REFLECT_MELEE = 39,
    APPLY_REFLECT_CURSE = 40,
    APPLY_POISON_REDUCE = 41,
    APPLY_KILL_SP_RECOVER = 42,
    APPLY_EXP_DOUBLE_BONUS = 43,
    APPLY_GOLD_DOUBLE_BONUS = 44,
    APPLY_ITEM_DROP_BONUS = 45,
    APPLY_POTION_BONUS = 46,
    APPLY_KILL_HP_RECOVER = 47,
    APPLY_IMMUNE_STUN = 48,
    APPLY_IMMUNE_SLOW = 49,
    APPLY_IMMUNE_FALL = 50,
    APPLY_SKILL = 51,
    APPLY_BOW_DISTANCE = 52,
    APPLY_ATT_GRADE_BONUS = 53,
    APPLY_DEF_GRADE_BONUS = 54,
    APPLY_MAGIC_ATT_GRADE = 55,
    APPLY_MAGIC_DEF_GRADE = 56,
    // 57 is skipped just before this; 77, 83, 92 to 96, 98, 114 and 117 are absent further down.
    // Code that walks the range has to cope with such numbers.
    APPLY_MAX_STAMINA = 58,
    APPLY_ATTBONUS_WARRIOR = 59,
    APPLY_ATTBONUS_ASSASSIN = 60,
    APPLY_ATTBONUS_SURA = 61,
    APPLY_ATTBONUS_SHAMAN = 62,
    APPLY_ATTBONUS_MONSTER = 63,
    APPLY_MALL_ATTBONUS = 64,
    APPLY_MALL_DEFBONUS = 65,
    APPLY_MALL_EXPBONUS = 66,
    APPLY_MALL_ITEMBONUS = 67,
    APPLY_MALL_GOLDBONUS = 68,
    APPLY_MAX_HP_PCT = 69,
    APPLY_MAX_SP_PCT = 70,
    APPLY_SKILL_DAMAGE_BONUS = 71,
    APPLY_NORMAL_HIT_DAMAGE_BONUS = 72,
    APPLY_SKILL_DEFEND_BONUS = 73,
    APPLY_NORMAL_HIT_DEFEND_BONUS = 74,
    APPLY_PC_BANG_EXP_BONUS = 75,
    APPLY_PC_BANG_DROP_BONUS = 76,
    APPLY_RESIST_WARRIOR = 78,
    APPLY_RESIST_ASSASSIN = 79,
    APPLY_RESIST_SURA = 80,
    APPLY_RESIST_SHAMAN = 81,
    APPLY_ENERGY = 82,
    APPLY_COSTUME_ATTR_BONUS = 84,
    APPLY_MAGIC_ATTBONUS_PER = 85,
    APPLY_MELEE_MAGIC_ATTBONUS_PER = 86,
    APPLY_RESIST_ICE = 87,
    APPLY_RESIST_EARTH = 88,
    APPLY_RESIST_DARK = 89,
    APPLY_ANTI_CRITICAL_PCT = 90,
    APPLY_ANTI_PENETRATE_PCT = 91,
    APPLY_ACCEDRAIN_RATE = 97,
    APPLY_ENCHANT_ELECT = 99,
    APPLY_ENCHANT_FIRE = 100,
    APPLY_ENCHANT_ICE = 101,
    APPLY_ENCHANT_WIND = 102,
    APPLY_ENCHANT_EARTH = 103,
    APPLY_ENCHANT_DARK = 104,
    APPLY_ATTBONUS_CZ = 105,
    APPLY_ATTBONUS_INSECT = 106,
    APPLY_ATTBONUS_DESERT = 107,
    APPLY_ATTBONUS_SWORD = 108,
    APPLY_ATTBONUS_TWOHAND = 109,
    APPLY_ATTBONUS_DAGGER = 110,
    APPLY_ATTBONUS_BELL = 111,
    APPLY_ATTBONUS_FAN = 112,
    APPLY_ATTBONUS_BOW = 113,
    APPLY_RESIST_HUMAN = 115,
    APPLY_RESIST_MOUNT_FALL = 116,
    APPLY_MOUNT = 118,
    APPLY_ATTBONUS_STONE = 119,
    APPLY_ATTBONUS_BOSS = 120,
    APPLY_ATTBONUS_ELEMENTS = 121,
    APPLY_ENCHANT_ELEMENTS = 122,
    APPLY_ATTBONUS_CHARACTERS = 123,
    APPLY_ENCHANT_CHARACTERS = 124,
    APPLY_PVM_DAMAGE = 125,
    // The highest named code. A table indexed directly by apply type needs 127 places, gaps
    // included, and a bounds check, since the stored byte can reach 255.
    APPLY_EVOLUTION = 126,
};
