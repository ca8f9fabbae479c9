/*
 * Checks the switchbot's client state: which attribute set an item belongs to, the attributes
 * stored for a slot, and the maximum value of an attribute type within a set. The plain tests
 * drive a lone CPythonSwitchbot through its setters and read the result back. The fixture at the
 * end adds item tables and a player, because the set of a slot is found from the vnum lying there
 * and then from that item's type and sub type. A bad index is not an error here: writes are
 * dropped and reads give 0, false or -1.
 */
#include "gamedata/PythonSwitchbot.h"

#include "gamedata/PythonPlayer.h"
#include "tables/ItemTable.h"

#include "tables/tests/ItemTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The maximum is 32 bits wide, so a test can pass 40000, which does not fit the 16-bit sValue of
// an attribute.
TSwitchbotAttributeMax Maximum(uint8_t set, uint8_t type, int32_t value)
{
    TSwitchbotAttributeMax record{};
    record.attribute_set = set;
    record.apply_type = type;
    record.max_value = value;
    return record;
}

TEST(PythonSwitchbotTest, AttributeSetsFollowTheItemKind)
{
    struct Case
    {
        uint8_t type;
        uint8_t subType;
        int set;
    };
    // Sub types do not map in numeric order: armor 1 gives set 5, but armor 3 gives set 2.
    // Costumes 0 and 6 share sets 1 and 7 with armor, and -1 means no set.
    const Case cases[] = {
        {ITEM_TYPE_WEAPON, 0, 0},  {ITEM_TYPE_WEAPON, 5, 0},   {ITEM_TYPE_WEAPON, WEAPON_ARROW, -1},
        {ITEM_TYPE_ARMOR, 0, 1},   {ITEM_TYPE_ARMOR, 3, 2},    {ITEM_TYPE_ARMOR, 4, 3},
        {ITEM_TYPE_ARMOR, 5, 4},   {ITEM_TYPE_ARMOR, 1, 5},    {ITEM_TYPE_ARMOR, 2, 6},
        {ITEM_TYPE_ARMOR, 6, 7},   {ITEM_TYPE_ARMOR, 7, -1},   {ITEM_TYPE_COSTUME, 0, 1},
        {ITEM_TYPE_COSTUME, 6, 7}, {ITEM_TYPE_COSTUME, 9, -1}, {3, 0, -1},
    };
    // The message casts both bytes to int because a stream prints a uint8_t as a character.
    for (const Case& c : cases)
        EXPECT_EQ(CPythonSwitchbot::AttributeSetOf(c.type, c.subType), c.set) << int(c.type) << "/" << int(c.subType);
}

TEST(PythonSwitchbotTest, AttributesOnlyInsideTheTable)
{
    CPythonSwitchbot switchbot;
    // Slot 5, alternative 1 and attribute 4 are each the last valid index: 6, 2 and 5 are refused
    // below.
    switchbot.SetAttribute(5, 1, 4, 9, -300);
    EXPECT_EQ(+switchbot.GetAttribute(5, 1, 4).bType, 9);
    EXPECT_EQ(+switchbot.GetAttribute(5, 1, 4).sValue, -300);
    // Beyond the index, the alternative or the slot nothing changes and everything reads as 0.
    switchbot.SetAttribute(0, 0, 5, 1, 1);
    switchbot.SetAttribute(0, 2, 0, 1, 1);
    switchbot.SetAttribute(6, 0, 0, 1, 1);
    // With five attributes per alternative, a flat offset of 0 * 5 + 5 equals 1 * 5 + 0, so a
    // check on the total alone would let the write land in the neighbour.
    EXPECT_EQ(+switchbot.GetAttribute(0, 1, 0).bType, 0) << "index 5 of alternative 0 is not alternative 1";
    EXPECT_EQ(+switchbot.GetAttribute(1, 0, 0).bType, 0) << "alternative 2 of slot 0 is not slot 1";
    EXPECT_EQ(+switchbot.GetAttribute(6, 0, 0).bType, 0);
    EXPECT_EQ(+switchbot.GetAttribute(0, 0, 5).sValue, 0);
    EXPECT_FALSE(switchbot.IsActive(6));
    EXPECT_FALSE(switchbot.IsFinished(200));
}

TEST(PythonSwitchbotTest, ClearSlotKeepsTheFinishedFlag)
{
    TSwitchbotTable table{};
    table.active[2] = 1;
    table.finished[2] = 1;
    table.items[2] = 77;
    table.alternatives[2][1].attributes[3] = TSwitchbotAttribute{4, 40};
    table.alternatives[3][0].attributes[0] = TSwitchbotAttribute{5, 50};
    CPythonSwitchbot switchbot;
    switchbot.SetSwitchbotData(table);
    EXPECT_TRUE(switchbot.IsActive(2));

    switchbot.ClearSlot(2);
    EXPECT_FALSE(switchbot.IsActive(2));
    EXPECT_TRUE(switchbot.IsFinished(2));
    EXPECT_EQ(+switchbot.GetSwitchbotData().items[2], 0u);
    EXPECT_EQ(+switchbot.GetAttribute(2, 1, 3).bType, 0);
    EXPECT_EQ(+switchbot.GetAttribute(3, 0, 0).sValue, 50) << "other slots stay";

    std::vector<TSwitchbotAttributeAlternative> alternatives;
    switchbot.GetSlotAlternatives(3, alternatives);
    ASSERT_EQ(alternatives.size(), 2u);
    EXPECT_EQ(+alternatives[0].attributes[0].bType, 5);
    // A slot out of range leaves the two entries of the previous call in place, so the size does
    // not tell a caller that nothing was read.
    switchbot.GetSlotAlternatives(6, alternatives);
    EXPECT_EQ(alternatives.size(), 2u);

    switchbot.Clear();
    EXPECT_FALSE(switchbot.IsFinished(2));
}

TEST(PythonSwitchbotTest, MaximaReplaceEachOtherAndNarrowOnlyInTheList)
{
    CPythonSwitchbot switchbot;
    switchbot.AddAttributeMaxValue(Maximum(1, 7, 10));
    switchbot.AddAttributeMaxValue(Maximum(1, 7, 40000));
    // Type 2 is added after type 7 yet comes first in the list below, which is ordered by type and
    // not by insertion.
    switchbot.AddAttributeMaxValue(Maximum(1, 2, 15));
    switchbot.AddAttributeMaxValue(Maximum(0, 9, 3));
    EXPECT_EQ(switchbot.GetAttributeMaxValue(1, 7), 40000);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(1, 8), 0);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(-1, 7), 0);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(4, 7), 0);

    std::vector<TSwitchbotAttribute> list;
    switchbot.GetAttributesForSet(1, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(+list[0].bType, 2);
    EXPECT_EQ(+list[0].sValue, 15);
    EXPECT_EQ(+list[1].bType, 7);
    EXPECT_EQ(+list[1].sValue, int16_t(40000 - 65536));
    // The vector is emptied by hand so that finding it empty afterwards proves that neither bad
    // set added anything.
    list.clear();
    switchbot.GetAttributesForSet(-1, list);
    switchbot.GetAttributesForSet(5, list);
    EXPECT_TRUE(list.empty());

    switchbot.ClearAttributeMaxValues();
    EXPECT_EQ(switchbot.GetAttributeMaxValue(1, 7), 0);
}

// The set of the item lying in the switchbot window, and of a vnum.
class SwitchbotItemsTest : public ItemTablesTest
{
protected:
    void SetUp() override
    {
        ItemTablesTest::SetUp();
        SItemTable sword = Record(100, "sword");
        sword.type = ITEM_TYPE_WEAPON;
        SItemTable arrow = Record(200, "arrow");
        arrow.type = ITEM_TYPE_WEAPON;
        arrow.subType = WEAPON_ARROW;
        SItemTable helmet = Record(300, "helmet");
        helmet.type = ITEM_TYPE_ARMOR;
        helmet.subType = 1;
        WriteFile("item_proto", ProtoFile({sword, arrow, helmet}));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a table that did not load.
        ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    }

    void PutIntoSwitchbot(uint16_t cell, uint32_t vnum)
    {
        TItemData data{};
        data.vnum = vnum;
        data.count = 1;
        m_player.SetItemData(TItemPos{SWITCHBOT, cell}, data);
    }

    CPythonPlayer m_player;
    CPythonSwitchbot m_switchbot;
};

TEST_F(SwitchbotItemsTest, SetOfTheItemInASlot)
{
    PutIntoSwitchbot(0, 300);
    PutIntoSwitchbot(1, 200);
    PutIntoSwitchbot(5, 100);
    EXPECT_EQ(m_switchbot.GetAttributeSetIndex(0), 5);
    EXPECT_EQ(m_switchbot.GetAttributeSetIndex(1), -1) << "arrows have no set";
    EXPECT_EQ(m_switchbot.GetAttributeSetIndex(2), -1) << "empty slot";
    EXPECT_EQ(m_switchbot.GetAttributeSetIndex(5), 0);
    EXPECT_EQ(m_switchbot.GetAttributeSetIndex(6), -1);
}

TEST_F(SwitchbotItemsTest, SetOfAVnumSelectsIt)
{
    EXPECT_EQ(m_switchbot.GetVnumAttributeSetIndex(300), 5);
    ASSERT_NE(m_items->GetSelectedItemDataPointer(), nullptr);
    EXPECT_EQ(m_items->GetSelectedItemDataPointer()->GetIndex(), 300u);
    // An unknown vnum and the known arrow both give -1, so the result alone does not tell a
    // missing item from one without a set.
    EXPECT_EQ(m_switchbot.GetVnumAttributeSetIndex(999), -1);
    EXPECT_EQ(m_switchbot.GetVnumAttributeSetIndex(200), -1);
}
} // namespace
