/*
 * Checks how the player object stores, refuses, moves, counts and classifies item records
 * addressed by a window and a cell. The fixture adds an item manager with three prototypes to the
 * shared player fixture, because a record is accepted only if its vnum has a prototype. Tests
 * write through the player's setters and read back through its getters; expected log text is
 * captured with ErrorsOf, and interface refreshes are counted on m_window. The inventory and
 * equipment windows address one array, so several tests write through one window and read through
 * the other.
 */
#include "PlayerTestSupport.h"

#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kSword = 11;
constexpr uint32_t kArmour = 12;
constexpr uint32_t kPotion = 27001;

// A player plus an item table with a sword, an armour and a potion.
class PlayerItemTest : public PlayerTest
{
protected:
    // The prototypes must be registered before a test stores its first record, since SetItemData
    // refuses vnums it can't look up.
    void SetUp() override
    {
        PlayerTest::SetUp();
        m_items = std::make_unique<CItemManager>();
        AddPrototype(kSword, ITEM_TYPE_WEAPON);
        AddPrototype(kArmour, ITEM_TYPE_ARMOR);
        // Type 3 stands for an item that IsEquipItem must reject, even when it lies in an
        // equipment cell.
        AddPrototype(kPotion, 3);
    }

    // The manager is released first, so it is already gone when CItemData's shared state is
    // destroyed.
    void TearDown() override
    {
        m_items.reset();
        CItemData::DestroySystem();
    }

    // Only vnum and type are filled in; a test that depends on another prototype field has to
    // extend this helper.
    void AddPrototype(uint32_t vnum, uint8_t type)
    {
        SItemTable table{};
        table.vnum = vnum;
        table.type = type;
        m_items->MakeItemData(vnum)->SetItemTableData(table);
    }

    // Only the first socket can be chosen, which is what the socket-filtered count test needs.
    static TItemData Item(uint32_t vnum, uint32_t count = 1, int32_t socket0 = 0)
    {
        TItemData data;
        data.vnum = vnum;
        data.count = count;
        data.alSockets[0] = socket0;
        return data;
    }

    // Never handed to m_player, yet the player's prototype lookups depend on it, so it has to live
    // through the whole test body.
    std::unique_ptr<CItemManager> m_items;
};

// The rows sit on both sides of each limit: inventory cell 267 is the last valid one and 268 the
// first invalid one, and the switchbot window ends at cell 5. Cell 65535 and window 255 probe the
// extremes of the two field types.
TEST_F(PlayerItemTest, PositionsAreValidOnlyInsideTheMainCharactersWindows)
{
    struct Case
    {
        uint8_t window;
        uint16_t cell;
        bool valid;
    };
    constexpr Case kCases[] = {
        {INVENTORY, 0, true},
        {INVENTORY, 267, true},
        {INVENTORY, 268, false},
        {EQUIPMENT, 233, true},
        {EQUIPMENT, 234, false},
        {DRAGON_SOUL_INVENTORY, 1151, true},
        {DRAGON_SOUL_INVENTORY, 1152, false},
        {UPGRADE_INVENTORY, 179, true},
        {GIFTBOX_INVENTORY, 180, false},
        {SWITCHBOT, 5, true},
        {SWITCHBOT, 6, false},
        {RESERVED_WINDOW, 0, false},
        {SAFEBOX, 0, false},
        {MALL, 0, false},
        {6, 0, false},
        {GROUND, 0, false},
        {ZUBSHOP_AUCTION, 0, false},
        {255, 0, false},
        {INVENTORY, 65535, false},
    };
    for (const Case& c : kCases)
    {
        // Each row also attempts a write. At an invalid position the write must vanish: index and
        // count read 0 and the record pointer is null. The int{} conversion makes the window print
        // as a number, since a uint8_t would be streamed as a character.
        const TItemPos pos{c.window, c.cell};
        EXPECT_EQ(m_player.IsValidItemPosition(pos), c.valid) << int{c.window} << "/" << c.cell;
        m_player.SetItemData(pos, Item(kPotion, 3));
        EXPECT_EQ(m_player.GetItemIndex(pos), c.valid ? kPotion : 0u) << int{c.window} << "/" << c.cell;
        EXPECT_EQ(m_player.GetItemCount(pos), c.valid ? 3u : 0u);
        EXPECT_EQ(m_player.GetItemData(pos) != nullptr, c.valid);
    }
}

// Comparing the pointers demands one shared record rather than two equal copies, and the count of
// 4 rules out a match between two nulls.
TEST_F(PlayerItemTest, EquipmentSharesTheInventoryArray)
{
    m_player.SetItemData({EQUIPMENT, 100}, Item(kPotion, 4));
    EXPECT_EQ(m_player.GetItemData({INVENTORY, 100}), m_player.GetItemData({EQUIPMENT, 100}));
    EXPECT_EQ(m_player.GetItemCount({INVENTORY, 100}), 4u);
}

TEST_F(PlayerItemTest, RecordsOfUnknownItemsAreRefused)
{
    m_player.SetItemData({INVENTORY, 3}, Item(kPotion, 2));
    // No prototype exists for 999, so the call must log and leave the two potions already in cell
    // 3 untouched.
    const std::string errors = ErrorsOf([&] { m_player.SetItemData({INVENTORY, 3}, Item(999, 5)); });
    EXPECT_NE(errors.find("CPythonPlayer::SetItemData(window_type : 1, dwSlotIndex=3, itemIndex=999) - Failed to item "
                          "data"),
              std::string::npos);
    EXPECT_EQ(m_player.GetItemIndex({INVENTORY, 3}), kPotion);
    EXPECT_EQ(m_player.GetItemCount({INVENTORY, 3}), 2u);

    m_player.SetItemData({INVENTORY, 3}, TItemData{}); // empty records always clear
    EXPECT_FALSE(m_player.IsItem({INVENTORY, 3}));
}

TEST_F(PlayerItemTest, PartsOfARecordChangeInPlace)
{
    const TItemPos pos{BOOK_INVENTORY, 7};
    m_player.SetItemData(pos, Item(kPotion));
    m_player.SetItemVarekSocket(pos, 3, -9);
    m_player.SetItemVarekSocket(pos, 4, 1); // no such socket
    m_player.SetItemAttribute(pos, 6, 63, -2);
    m_player.SetItemAttribute(pos, 7, 1, 1); // no such attribute
    m_player.SetItemTransmutation(pos, kSword);
    EXPECT_EQ(m_player.GetItemVarekSocket(pos, 3), -9);
    EXPECT_EQ(m_player.GetItemVarekSocket(pos, 4), 0);
    EXPECT_EQ(m_player.GetItemTransmutation(pos), kSword);

    // The outputs start nonzero, so a getter that left them alone would fail. For the missing
    // attribute 7 it must overwrite the 63 and -2 from the previous read with zeros.
    uint8_t type = 9;
    int16_t value = 9;
    m_player.GetItemAttribute(pos, 6, &type, &value);
    EXPECT_EQ(type, 63);
    EXPECT_EQ(value, -2);
    m_player.GetItemAttribute(pos, 7, &type, &value);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(value, 0);
    m_player.GetItemAttribute({SAFEBOX, 7}, 0, &type, &value);
    EXPECT_EQ(type, 0);
}

// Neither storing the records nor changing an inventory count triggers a refresh. The dragon soul
// change adds exactly one, and the out-of-range cell 1152 adds none.
TEST_F(PlayerItemTest, CountChangesOfDragonSoulsRefreshTheInventory)
{
    m_player.SetItemData({DRAGON_SOUL_INVENTORY, 2}, Item(kPotion));
    m_player.SetItemData({INVENTORY, 2}, Item(kPotion));
    m_player.SetItemCount({INVENTORY, 2}, 5);
    EXPECT_EQ(m_window.Count("RefreshInventory"), 0u);
    m_player.SetItemCount({DRAGON_SOUL_INVENTORY, 2}, 5);
    EXPECT_EQ(m_window.Count("RefreshInventory"), 1u);
    EXPECT_EQ(m_player.GetItemCount({DRAGON_SOUL_INVENTORY, 2}), 5u);
    m_player.SetItemCount({DRAGON_SOUL_INVENTORY, 1152}, 5);
    EXPECT_EQ(m_window.Count("RefreshInventory"), 1u);
}

// Stack sizes are powers of two, so a total reveals which stacks were added: 31 is 1+2+4+8+16,
// leaving out the dragon soul (32) and switchbot (64) stacks.
TEST_F(PlayerItemTest, CountsByVnumCoverInventoryEquipmentAndSpecialStorages)
{
    m_player.SetItemData({INVENTORY, 0}, Item(kPotion, 1, 5));
    m_player.SetItemData({EQUIPMENT, 190}, Item(kPotion, 2));
    m_player.SetItemData({UPGRADE_INVENTORY, 0}, Item(kPotion, 4));
    m_player.SetItemData({BOOK_INVENTORY, 179}, Item(kPotion, 8, 5));
    m_player.SetItemData({GIFTBOX_INVENTORY, 3}, Item(kPotion, 16));
    m_player.SetItemData({DRAGON_SOUL_INVENTORY, 0}, Item(kPotion, 32));
    m_player.SetItemData({SWITCHBOT, 0}, Item(kPotion, 64));
    EXPECT_EQ(m_player.GetItemCountByVnum(kPotion), 31u);
    EXPECT_EQ(m_player.GetItemCountByVnum(kSword), 0u);
    // Filtering by first socket value 5 finds the inventory and book stacks, 1+8=9. For value 0
    // only the equipment stack of 2 counts, although the upgrade and gift box stacks also have a
    // zero socket.
    EXPECT_EQ(m_player.GetItemCountByVnumNew(kPotion, 5), 9u);
    EXPECT_EQ(m_player.GetItemCountByVnumNew(kPotion, 0), 2u);
}

TEST_F(PlayerItemTest, EquipItemsAreWeaponsAndArmourInEquipmentCells)
{
    m_player.SetItemData({EQUIPMENT, 180}, Item(kSword));
    // Written through the inventory window but queried below through the equipment window, which
    // works because both share cells.
    m_player.SetItemData({INVENTORY, 181}, Item(kArmour));
    m_player.SetItemData({INVENTORY, 182}, Item(kPotion));
    m_player.SetItemData({INVENTORY, 5}, Item(kSword));
    EXPECT_TRUE(m_player.IsEquipItem({EQUIPMENT, 180}));
    EXPECT_TRUE(m_player.IsEquipItem({EQUIPMENT, 181}));
    EXPECT_FALSE(m_player.IsEquipItem({EQUIPMENT, 182}));
    EXPECT_FALSE(m_player.IsEquipItem({INVENTORY, 5}));
    EXPECT_FALSE(m_player.IsEquipItem({DRAGON_SOUL_INVENTORY, 180}));

    // Starts as true so that the false result must come from the call. Cell 221 is an equipment
    // cell holding no item, which is logged as well as answered with false.
    bool equipped = true;
    const std::string errors = ErrorsOf([&] { equipped = m_player.IsEquipItem({EQUIPMENT, 221}); });
    EXPECT_FALSE(equipped);
    EXPECT_NE(errors.find("Failed to find ItemData - CPythonPlayer::IsEquipItem(window_type=2, iSlotindex=221)"),
              std::string::npos);
}

TEST_F(PlayerItemTest, SlotKinds)
{
    struct Case
    {
        uint8_t window;
        uint16_t cell;
        bool equipment;
        bool belt;
    };
    // Equipment cells run from 180 to 221 and belt cells from 252 to 267, through either window of
    // the shared array. The belt answer for book cell 260 is also true, whereas dragon soul cell
    // 200 is not an equipment slot.
    constexpr Case kCases[] = {
        {INVENTORY, 179, false, false},     {INVENTORY, 180, true, false},
        {EQUIPMENT, 221, true, false},      {EQUIPMENT, 222, false, false},
        {INVENTORY, 252, false, true},      {INVENTORY, 267, false, true},
        {INVENTORY, 268, false, false},     {DRAGON_SOUL_INVENTORY, 200, false, false},
        {BOOK_INVENTORY, 260, false, true},
    };
    for (const Case& c : kCases)
    {
        EXPECT_EQ(m_player.IsEquipmentSlot({c.window, c.cell}), c.equipment) << int{c.window} << "/" << c.cell;
        EXPECT_EQ(m_player.IsBeltInventorySlot({c.window, c.cell}), c.belt) << int{c.window} << "/" << c.cell;
    }
}

TEST_F(PlayerItemTest, MoveSwapsTwoValidSlots)
{
    m_player.SetItemData({INVENTORY, 1}, Item(kSword));
    m_player.SetItemData({STONE_INVENTORY, 9}, Item(kPotion, 6));
    m_player.MoveItemData({INVENTORY, 1}, {STONE_INVENTORY, 9});
    EXPECT_EQ(m_player.GetItemIndex({INVENTORY, 1}), kPotion);
    EXPECT_EQ(m_player.GetItemCount({INVENTORY, 1}), 6u);
    EXPECT_EQ(m_player.GetItemIndex({STONE_INVENTORY, 9}), kSword);

    // An invalid target cancels the whole move, so the source keeps its potion.
    m_player.MoveItemData({INVENTORY, 1}, {SAFEBOX, 0});
    EXPECT_EQ(m_player.GetItemIndex({INVENTORY, 1}), kPotion);
}

// Uses the last valid cell of two windows, so a clear that stops one cell short would be noticed.
TEST_F(PlayerItemTest, ClearEmptiesEverySlot)
{
    m_player.SetItemData({SWITCHBOT, 5}, Item(kPotion));
    m_player.SetItemData({INVENTORY, 267}, Item(kPotion));
    m_player.Clear();
    EXPECT_FALSE(m_player.IsItem({SWITCHBOT, 5}));
    EXPECT_FALSE(m_player.IsItem({INVENTORY, 267}));
}

// Needs no fixture because the function is static. A name without a final digit, an empty name and
// a null pointer all give grade 0, and "9" shows that no plus sign is required.
TEST(PythonPlayerItemGrade, GradeIsTheLastDigitOfTheName)
{
    struct Case
    {
        const char* name;
        uint32_t grade;
    };
    for (const Case c :
         {Case{"Sword+7", 7}, Case{"Sword+0", 0}, Case{"Sword", 0}, Case{"", 0}, Case{"9", 9}, Case{nullptr, 0}})
        EXPECT_EQ(CPythonPlayer::GetItemGradeFromName(c.name), c.grade) << (c.name ? c.name : "(null)");
}
} // namespace
