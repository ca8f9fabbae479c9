// Where the bag has room: an item stands in its cell and the cells below it on its page, so the
// first free cell is the first one whose whole column piece is empty.
#include "InventoryGrid.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
constexpr uint32_t kSword = 19; // two rows
constexpr uint32_t kPotion = 27001;

InventoryGrid::Cells Bag(std::initializer_list<std::pair<uint16_t, uint32_t>> items)
{
    InventoryGrid::Cells cells;
    for (const auto& [cell, vnum] : items)
        cells[cell] = records::ItemAt(1, cell, vnum, 1);
    return cells;
}
} // namespace

TEST(InventoryGridTest, TheFirstFreeCellLeavesRoomForTheItemsHeight)
{
    InventoryGrid::Cells full;
    for (uint16_t cell = 0; cell < InventoryGrid::kBagCells; ++cell)
        full[cell] = records::ItemAt(1, cell, kPotion, 1);
    InventoryGrid::Cells lastRowsFree = full;
    lastRowsFree.erase(44); // the last cell of the first page: no row below it there
    lastRowsFree.erase(45); // the first cell of the second page, with 50 still taken
    struct Case
    {
        const char* what;
        InventoryGrid::Cells cells;
        uint32_t vnum;
        std::optional<uint16_t> cell;
    };
    const Case cases[] = {
        {"an empty bag", {}, kSword, 0},
        {"under a sword", Bag({{0, kSword}, {1, kPotion}, {2, kPotion}, {3, kPotion}, {4, kPotion}}), kPotion, 6},
        {"a sword beside a sword", Bag({{0, kSword}}), kSword, 1},
        {"a sword above a potion",
         Bag({{0, kPotion}, {1, kPotion}, {2, kPotion}, {3, kPotion}, {4, kPotion}, {10, kPotion}}), kSword, 6},
        {"a potion in a full bag", full, kPotion, std::nullopt},
        {"a sword in the last cells of pages", lastRowsFree, kSword, std::nullopt},
        {"a potion in the last cells of pages", lastRowsFree, kPotion, 44},
    };
    for (const Case& test : cases)
        EXPECT_EQ(InventoryGrid::FirstFree(test.cells, test.vnum), test.cell) << test.what;
}

TEST(InventoryGridTest, AnItemFitsOnlyWithinItsPageAndTheBag)
{
    const InventoryGrid::Cells empty;
    EXPECT_TRUE(InventoryGrid::Fits(empty, 35, 2));  // rows 7 and 8 of the first page
    EXPECT_FALSE(InventoryGrid::Fits(empty, 40, 2)); // row 8 would reach into the next page
    EXPECT_TRUE(InventoryGrid::Fits(empty, 40, 1));
    EXPECT_FALSE(InventoryGrid::Fits(empty, InventoryGrid::kBagCells, 1));
    EXPECT_FALSE(InventoryGrid::Fits(empty, 0, 0));
    // A sword at the foot of a page takes nothing of the next page.
    EXPECT_TRUE(InventoryGrid::Fits(Bag({{35, kSword}}), 45, 1));
    EXPECT_FALSE(InventoryGrid::Fits(Bag({{35, kSword}}), 40, 1));
}

TEST(InventoryGridTest, APurchasedPotionDoesNotGoUnderTheHerosSword)
{
    // The hero starts with the sword in cell 0 and the armour in cell 1, both two rows high,
    // and potions in cells 2 and 3.
    PlayableSession session(0, 0, 13000);
    EnterAsHero(session);
    EXPECT_EQ(Answer(session, ChatCommand("/ishop buy 1 1 2"))[0],
              records::ItemSetNew(records::ItemAt(1, 4, kPotion, 1)));
    EXPECT_EQ(Answer(session, ChatCommand("/ishop buy 1 1 2"))[0],
              records::ItemSetNew(records::ItemAt(1, 7, kPotion, 1)));
}
