/*
 * Exercises the shop's item grid, its tab properties, its open flags and the private shop stock.
 * The grid and tabs are addressed by index and refuse bad ones with a log line, while the stock is
 * a separate map keyed by item position. Closing resets only the flags, whereas clearing also
 * empties the grid, the tabs and the stock.
 */
#include "gamedata/PythonShop.h"

#include "tables/tests/GameDataTestSupport.h"

#include <gtest/gtest.h>

namespace
{
TShopItemData Item(uint32_t vnum, int64_t price = 0)
{
    TShopItemData item{};
    item.item.vnum = vnum;
    item.item.count = 1;
    item.item.price = price;
    return item;
}

// Folds a refused position and an empty slot into the same 0, so callers use it only where that
// difference does not matter.
uint32_t VnumAt(const CPythonShop& shop, uint32_t position)
{
    const TShopItemData* item = nullptr;
    return shop.GetItemData(position, &item) ? item->item.vnum : 0;
}

TEST(PythonShopTest, FlatPositionsAddressTabsOfFortySlots)
{
    CPythonShop shop;
    // A flat position is tab * 40 + slot: 45 is tab 1, slot 5, and tab 2, slot 39 is 119.
    shop.SetItemData(45, Item(1001));
    shop.SetItemData(uint8_t(2), 39, Item(1002));
    EXPECT_EQ(VnumAt(shop, 45), 1001u);
    const TShopItemData* item = nullptr;
    ASSERT_TRUE(shop.GetItemData(uint8_t(1), 5, &item));
    EXPECT_EQ(+item->item.vnum, 1001u);
    EXPECT_EQ(VnumAt(shop, 119), 1002u);
}

TEST(PythonShopTest, BadTabsAndSlotsAreLoggedAndChangeNothing)
{
    CPythonShop shop;
    // 120 is the first position past three tabs of 40, so it splits into tab 3, slot 0.
    const std::string setLog = CaptureErrors([&] { shop.SetItemData(120, Item(5)); });
    EXPECT_NE(setLog.find("Out of Index. tabIdx(3) must be less than 3. dwSlotPos(0) must be less than 40"),
              std::string::npos)
        << setLog;
    const TShopItemData* item = nullptr;
    const std::string getLog = CaptureErrors([&] { EXPECT_FALSE(shop.GetItemData(uint8_t(0), 40, &item)); });
    EXPECT_NE(getLog.find("tabIdx(0) must be less than 3. dwSlotPos(40) must be less than 40"), std::string::npos);

    // With two tabs set, tab 2 is refused, yet the logged text still gives the limit as 3.
    shop.SetTabCount(2);
    const std::string tabLog = CaptureErrors([&] {
        EXPECT_EQ(shop.GetTabName(2), nullptr);
        EXPECT_EQ(shop.GetTabCoinType(2), 255);
        shop.SetTabName(5, "never");
    });
    EXPECT_NE(tabLog.find("Out of Index. tabIdx(2) must be less than 3."), std::string::npos) << tabLog;
    EXPECT_NE(tabLog.find("Out of Index. tabIdx(5) must be less than 3."), std::string::npos) << tabLog;

    // More tabs than the shop holds: the count is kept, the fourth tab stays out of reach.
    shop.SetTabCount(5);
    CaptureErrors([&] { EXPECT_EQ(shop.GetTabName(3), nullptr); });
}

TEST(PythonShopTest, CloseKeepsTheContentsAndClearEmptiesEverything)
{
    CPythonShop shop;
    shop.SetTabCount(2);
    shop.SetTabName(1, "Weapons");
    shop.SetTabCoinType(1, SHOP_COIN_TYPE_SECONDARY_COIN);
    shop.SetItemData(3, Item(7));
    shop.AddPrivateShopItemStock(TItemPos{1, 4}, 0, 10);
    shop.Open(1, 1);
    // The sum reaches 3 only if all three flags are set, and 0 below only if none is.
    EXPECT_EQ(shop.IsOpen() + shop.IsPrivateShop() + shop.IsMainPlayerPrivateShop(), 3);

    shop.Close();
    EXPECT_EQ(shop.IsOpen() + shop.IsPrivateShop() + shop.IsMainPlayerPrivateShop(), 0);
    EXPECT_STREQ(shop.GetTabName(1), "Weapons");
    EXPECT_EQ(VnumAt(shop, 3), 7u);

    shop.Clear();
    // A cleared shop goes back to one unnamed gold tab, not to zero tabs.
    EXPECT_EQ(shop.GetTabCount(), 1);
    EXPECT_STREQ(shop.GetTabName(0), "");
    EXPECT_EQ(shop.GetTabCoinType(0), SHOP_COIN_TYPE_GOLD);
    EXPECT_EQ(VnumAt(shop, 3), 0u);
    EXPECT_TRUE(shop.GetPrivateShopStock().empty());
}

TEST(PythonShopTest, StockRecordsReplaceEachOtherByPosition)
{
    CPythonShop shop;
    shop.AddPrivateShopItemStock(TItemPos{1, 4}, 7, 100);
    // Same position as the line before, so price and display position are overwritten and the map
    // ends with two records, not three.
    shop.AddPrivateShopItemStock(TItemPos{1, 4}, 2, 250);
    shop.AddPrivateShopItemStock(TItemPos{2, 4}, 1, 5);
    ASSERT_EQ(shop.GetPrivateShopStock().size(), 2u);
    const TShopItemTable& record = shop.GetPrivateShopStock().at(TItemPos{1, 4});
    EXPECT_EQ(+record.price, 250);
    EXPECT_EQ(+record.display_pos, 2);
    EXPECT_EQ(+record.vnum, 0u);
    EXPECT_EQ(+record.pos.window_type, 1);
    EXPECT_EQ(+record.pos.cell, 4);
    EXPECT_EQ(shop.GetPrivateShopItemPrice(TItemPos{1, 4}), 250);
    EXPECT_EQ(shop.GetPrivateShopItemPrice(TItemPos{1, 5}), 0);

    shop.DelPrivateShopItemStock(TItemPos{1, 4});
    // Deleting a position that has no record must leave the others alone.
    shop.DelPrivateShopItemStock(TItemPos{9, 9});
    EXPECT_EQ(shop.GetPrivateShopItemPrice(TItemPos{1, 4}), 0);
    EXPECT_EQ(shop.GetPrivateShopItemPrice(TItemPos{2, 4}), 5);
    shop.ClearPrivateShopStock();
    EXPECT_TRUE(shop.GetPrivateShopStock().empty());
}
} // namespace
