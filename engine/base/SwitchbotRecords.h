#pragma once

// The switchbot state as the server sends it (packed, little-endian): the whole table and the
// records of the attribute maxima.
#include "base/PlayerSlotRecords.h"

#include <cstdint>

enum ESwitchbotLimits : uint32_t
{
    SWITCHBOT_TABLE_SLOT_COUNT = 6,  // slots the state holds (the window shows 0-4)
    SWITCHBOT_WINDOW_SLOT_COUNT = 5, // the module's SLOT_COUNT
    SWITCHBOT_ALTERNATIVE_COUNT = 2,
    SWITCHBOT_ATTRIBUTE_COUNT = 5, // wanted attributes per alternative
};

using TSwitchbotAttribute = TItemAttribute;

#pragma pack(push, 1)

// One wanted set: five attributes.
struct TSwitchbotAttributeAlternative
{
    TSwitchbotAttribute attributes[SWITCHBOT_ATTRIBUTE_COUNT] = {};
};
static_assert(sizeof(TSwitchbotAttributeAlternative) == 15);

struct TSwitchbotTable
{
    uint32_t player_id = 0;
    uint8_t active[SWITCHBOT_TABLE_SLOT_COUNT] = {};
    uint8_t finished[SWITCHBOT_TABLE_SLOT_COUNT] = {};
    uint32_t items[SWITCHBOT_TABLE_SLOT_COUNT] = {};
    TSwitchbotAttributeAlternative alternatives[SWITCHBOT_TABLE_SLOT_COUNT][SWITCHBOT_ALTERNATIVE_COUNT] = {};
};
static_assert(sizeof(TSwitchbotTable) == 220);

// The highest value an attribute type reaches on one kind of item (attribute set). The type is
// a byte followed by three bytes nobody reads.
struct TSwitchbotAttributeMax
{
    uint8_t attribute_set = 0;
    uint8_t apply_type = 0;
    uint8_t unused[3] = {};
    int32_t max_value = 0;
};
static_assert(sizeof(TSwitchbotAttributeMax) == 9);

#pragma pack(pop)
