/*
 * Lays out the records that set points, skill levels, skill groups, affects and quest state. Each
 * begins with its header byte and has a fixed length; the skill tables carry all 255 entries
 * instead of a count. TAffectData comes from a shared header and adds 21 bytes to its record.
 */
#pragma once

// Server records of the player's status points, skills, affects and the collection quest.
#include "gamedata/PythonPlayer.h"
#include "net/Packet.h"

#include <cstdint>

enum EPointsServerHeader : uint8_t
{
    HEADER_GC_SKILL_LEVEL = 72,
    HEADER_GC_SKILL_LEVEL_NEW = 76,
    HEADER_GC_CHANGE_SKILL_GROUP = 112,
    HEADER_GC_AFFECT_ADD = 126,
    HEADER_GC_AFFECT_REMOVE = 127,
    HEADER_GC_SKILL_CHOOSE = 155,
    HEADER_GC_BIOLOG_ACTION = 211,
};

enum
{
    SKILL_LEVEL_RECORD_COUNT = 255,
    BIOLOG_AFFECT_COUNT = 4,
};

#pragma pack(push, 1)

struct TPacketGCPointChange
{
    uint8_t header;
    uint8_t unused[3];
    uint32_t vid;
    uint8_t type;
    int64_t amount;
    int64_t value;
};
static_assert(sizeof(TPacketGCPointChange) == 25);

struct TPacketGCSkillLevel
{
    uint8_t header;
    uint8_t levels[SKILL_LEVEL_RECORD_COUNT];
};
static_assert(sizeof(TPacketGCSkillLevel) == 256);

struct TPlayerSkillLevel
{
    uint8_t grade;
    uint8_t level;
    // Brings an entry to 6 bytes, which gives the full table its 1 + 255 * 6 = 1531 bytes.
    uint8_t unused[4];
};

struct TPacketGCSkillLevelNew
{
    uint8_t header;
    TPlayerSkillLevel skills[SKILL_LEVEL_RECORD_COUNT];
};
static_assert(sizeof(TPacketGCSkillLevelNew) == 1531);

struct TPacketGCChangeSkillGroup
{
    uint8_t header;
    uint8_t skillGroup;
};

struct TPacketGCAffectAdd
{
    uint8_t header;
    TAffectData affect;
};
static_assert(sizeof(TPacketGCAffectAdd) == 22);

struct TPacketGCAffectRemove
{
    uint8_t header;
    uint32_t type;
    uint8_t applyOn;
};
static_assert(sizeof(TPacketGCAffectRemove) == 6);

struct TPacketGCSkillChoose
{
    uint8_t header;
    uint16_t value;
};
static_assert(sizeof(TPacketGCSkillChoose) == 3);

struct TPacketGCBiologAction
{
    uint8_t header;
    uint32_t firstValue;
    uint32_t secondValue;
    // byte9 to byte11, byte24 and value25 are named after their offset in the packed record: the
    // header and two 32-bit values fill offsets 0 to 8.
    uint8_t byte9;
    uint8_t byte10;
    uint8_t byte11;
    uint8_t applyOn[BIOLOG_AFFECT_COUNT];
    uint16_t applyValue[BIOLOG_AFFECT_COUNT];
    uint8_t byte24;
    uint32_t value25;
};
static_assert(sizeof(TPacketGCBiologAction) == 29);

#pragma pack(pop)
