/*
 * Lays out, byte for byte, what the server sends about fights, targets and character states. The
 * header byte picks the struct that a received record is read into, and one-byte packing lets the
 * struct match the wire without padding. Each static_assert pins a record's length, so a field
 * cannot change size unnoticed.
 */
#pragma once

// Server records of fights, duels, projectiles, the target board and character states.
#include <cstdint>

enum ECombatServerHeader : uint8_t
{
    HEADER_GC_STUN = 13,
    HEADER_GC_DEAD = 14,
    HEADER_GC_SPEED = 18,
    HEADER_GC_VID_PAIR = 36,
    HEADER_GC_DUEL_START = 40,
    HEADER_GC_PVP = 41,
    HEADER_GC_VID_NOTICE = 43,
    HEADER_GC_MOUNT = 61,
    HEADER_GC_TARGET = 63,
    HEADER_GC_ADD_FLY_TARGETING = 69,
    HEADER_GC_CREATE_FLY = 70,
    HEADER_GC_FLY_TARGETING = 71,
    HEADER_GC_WALK_MODE = 111,
    HEADER_GC_DIG_MOTION = 134,
    HEADER_GC_DAMAGE_INFO = 135,
    HEADER_GC_TARGET_DROP_INFO = 160,
};

enum EPVPMode : uint8_t
{
    PVP_MODE_NONE = 0,
    PVP_MODE_AGREE = 1,
    PVP_MODE_FIGHT = 2,
    PVP_MODE_REVENGE = 3,
};

enum
{
    // Part of the record's length: 22 bytes of other fields plus these 256 make the 278 asserted
    // for TPacketGCTarget.
    TARGET_COSTUME_TEXT_LEN = 256,
    MOTION_DIG = 325,
    // Duel states of a character: none, waiting, fighting.
    DUEL_MODE_NONE = 0,
    DUEL_MODE_WAITING = 1,
    DUEL_MODE_FIGHTING = 2,
};

#pragma pack(push, 1)

struct TPacketGCVID
{
    uint8_t header;
    uint32_t vid;
};
static_assert(sizeof(TPacketGCVID) == 5);

struct TPacketGCSpeed
{
    uint8_t header;
    uint32_t vid;
    // These bytes are part of the record although nothing is named in them: without them a read
    // would stop two bytes short and the next header would be taken from the wrong place.
    uint8_t unused[2];
};
static_assert(sizeof(TPacketGCSpeed) == 7);

struct TPacketGCVIDPair
{
    uint8_t header;
    uint32_t vid;
    uint32_t otherVid;
    uint8_t unused[2];
};
static_assert(sizeof(TPacketGCVIDPair) == 11);

// (size - 3) / 4 VIDs follow.
struct TPacketGCDuelStart
{
    uint8_t header;
    // Counts the three bytes of this struct too: a size of 11 means (11 - 3) / 4 = 2 VIDs follow.
    uint16_t size;
};
static_assert(sizeof(TPacketGCDuelStart) == 3);

struct TPacketGCPVP
{
    uint8_t header;
    uint32_t vidSrc;
    uint32_t vidDst;
    uint8_t mode;
};
static_assert(sizeof(TPacketGCPVP) == 10);

struct TPacketGCVIDNotice
{
    uint8_t header;
    uint32_t vid;
    uint8_t unused;
};
static_assert(sizeof(TPacketGCVIDNotice) == 6);

struct TPacketGCMount
{
    uint8_t header;
    uint32_t vid;
    uint8_t unused[13];
};
static_assert(sizeof(TPacketGCMount) == 18);

struct TPacketGCTarget
{
    uint8_t header;
    uint32_t vid;
    uint8_t hpPercent;
    // Packing puts hp at offset 6 and maxHp at 14, so neither is aligned; copy the values out
    // instead of taking pointers to them.
    int64_t hp;
    int64_t maxHp;
    char costumeText[TARGET_COSTUME_TEXT_LEN];
};
static_assert(sizeof(TPacketGCTarget) == 278);

struct TPacketGCFlyTargeting
{
    uint8_t header;
    uint32_t shooterVid;
    uint32_t targetVid;
    int32_t x, y;
};
static_assert(sizeof(TPacketGCFlyTargeting) == 17);

struct TPacketGCCreateFly
{
    uint8_t header;
    uint8_t type;
    uint32_t startVid;
    uint32_t endVid;
};
static_assert(sizeof(TPacketGCCreateFly) == 10);

struct TPacketGCWalkMode
{
    uint8_t header;
    uint32_t vid;
    uint8_t mode;
};
static_assert(sizeof(TPacketGCWalkMode) == 6);

struct TPacketGCDigMotion
{
    uint8_t header;
    uint32_t vid;
    uint32_t targetVid;
    uint8_t count;
};
static_assert(sizeof(TPacketGCDigMotion) == 10);

struct TPacketGCDamageInfo
{
    uint8_t header;
    uint32_t vid;
    uint8_t flag;
    int64_t damage;
};
static_assert(sizeof(TPacketGCDamageInfo) == 14);

struct TPacketGCTargetDropInfo
{
    uint8_t header;
    uint32_t vid;
    int32_t values[3];
};
static_assert(sizeof(TPacketGCTargetDropInfo) == 17);

#pragma pack(pop)
