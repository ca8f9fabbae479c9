/*
 * Fixes the values that the slot and item records must keep: which window a slot type belongs to,
 * where the fields of an item packet lie, and what an unset position holds. A change to the record
 * layout shows up here as a wrong offset or a wrongly read byte.
 */
#include "base/PlayerSlotRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace
{
TEST(PlayerSlotRecords, SlotTypeMapsToItsWindow)
{
    struct Case
    {
        uint32_t slotType;
        uint8_t window;
    };
    // Slot types without an inventory window give 0, and so does a number as far out as
    // 0xFFFFFFFF.
    constexpr Case kCases[] = {
        {SLOT_TYPE_NONE, 0},
        {SLOT_TYPE_INVENTORY, INVENTORY},
        {SLOT_TYPE_SKILL, 0},
        {SLOT_TYPE_SAFEBOX, 0},
        {SLOT_TYPE_DRAGON_SOUL_INVENTORY, DRAGON_SOUL_INVENTORY},
        {SLOT_TYPE_UPGRADE_INVENTORY, UPGRADE_INVENTORY},
        {SLOT_TYPE_GIFTBOX_INVENTORY, GIFTBOX_INVENTORY},
        {SLOT_TYPE_SWITCHBOT, SWITCHBOT},
        {SLOT_TYPE_OFFLINESHOP, 0},
        {19, 0},
        {0xFFFFFFFFu, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(SlotTypeToInvenType(c.slotType), c.window) << "slot type " << c.slotType;
}

TEST(PlayerSlotRecords, ItemRecordHasTheWireLayout)
{
    EXPECT_EQ(offsetof(TItemData, count), 4u);
    EXPECT_EQ(offsetof(TItemData, alSockets), 16u);
    EXPECT_EQ(offsetof(TItemData, aAttr), 32u);
    EXPECT_EQ(offsetof(TItemData, transmutation), 53u);

    // Little-endian bytes as they arrive in an item packet.
    unsigned char wire[57] = {};
    wire[0] = 0x39; // vnum 12345
    wire[1] = 0x30;
    wire[4] = 7;           // count
    // An attribute takes 3 bytes, type then 16-bit value, so number 6 starts at 32 + 18 = 50. The
    // value -2 is 0xFFFE, stored as FE, FF.
    wire[32 + 3 * 6] = 63; // rare attribute 6: type 63, value -2
    wire[32 + 3 * 6 + 1] = 0xFE;
    wire[32 + 3 * 6 + 2] = 0xFF;
    wire[53] = 1; // transmutation 1
    TItemData data;
    std::memcpy(&data, wire, sizeof(wire));
    EXPECT_EQ(uint32_t{data.vnum}, 12345u);
    EXPECT_EQ(uint32_t{data.count}, 7u);
    // Packed fields are read into locals: a reference to one would be misaligned.
    const int type = data.aAttr[6].bType;
    const int value = data.aAttr[6].sValue;
    EXPECT_EQ(type, 63);
    EXPECT_EQ(value, -2);
    EXPECT_EQ(uint32_t{data.transmutation}, 1u);
}

TEST(PlayerSlotRecords, DefaultPositionIsNoInventoryCell)
{
    const TItemPos pos;
    EXPECT_EQ(int{pos.window_type}, INVENTORY);
    // 65535 is the largest 16-bit value, used here as the mark for no cell.
    EXPECT_EQ(int{pos.cell}, 65535);
}
} // namespace
