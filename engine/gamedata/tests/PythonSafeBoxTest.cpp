/*
 * Exercises the item storage and the mall storage that one CPythonSafeBox holds side by side.
 * Opening either one sets its size at five slots per unit asked for, and item slots can be
 * written, read and emptied only after that. The tests share a fixture object that starts
 * unopened, so they open the storage they need first. Errors are observed through the text that
 * CaptureErrors collects.
 */
#include "gamedata/PythonSafeBox.h"

#include "tables/tests/GameDataTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Fills an element deep in both arrays, with negative values, so that a copy which stops early or
// loses the sign is noticed.
TItemData Item(uint32_t vnum, uint32_t count = 1)
{
    TItemData item;
    item.vnum = vnum;
    item.count = count;
    item.alSockets[3] = -7;
    item.aAttr[6] = TItemAttribute{9, -300};
    item.transmutation = 12345;
    return item;
}

class SafeBoxTest : public testing::Test
{
protected:
    CPythonSafeBox m_safebox;
};
} // namespace

TEST_F(SafeBoxTest, OpeningReplacesTheTableByEmptySlotsAndTheMoneyByZero)
{
    // Size 9 gives 45 slots, so 44 is the last one. Reopening at size 3 must leave 15 slots with
    // nothing carried over.
    m_safebox.OpenSafeBox(9);
    m_safebox.SetItemData(44, Item(19));
    m_safebox.SetMoney(5000);

    m_safebox.OpenSafeBox(3);
    EXPECT_EQ(m_safebox.GetCurrentSafeboxSize(), 15u);
    EXPECT_EQ(m_safebox.GetMoney(), 0);
    for (uint32_t slot = 0; slot < 15; ++slot)
    {
        // Starts at a value no slot holds, so a getter that returns true without writing fails the
        // check.
        uint32_t vnum = 99;
        ASSERT_TRUE(m_safebox.GetSlotItemID(slot, &vnum));
        EXPECT_EQ(vnum, 0u) << slot;
    }
}

TEST_F(SafeBoxTest, OpeningTheMallKeepsTheMoney)
{
    m_safebox.OpenSafeBox(1);
    // Larger than a signed 32-bit integer can hold, which catches narrowing on the way in or out.
    m_safebox.SetMoney(3'000'000'000LL);
    m_safebox.OpenMall(2);
    EXPECT_EQ(m_safebox.GetMoney(), 3'000'000'000LL);
    EXPECT_EQ(m_safebox.GetMallSize(), 10u);
    EXPECT_EQ(m_safebox.GetCurrentSafeboxSize(), 5u);
}

TEST_F(SafeBoxTest, SlotsAreCopiedWholeAndCleared)
{
    m_safebox.OpenSafeBox(1);
    m_safebox.OpenMall(1);
    m_safebox.SetItemData(4, Item(19, 3));
    m_safebox.SetMallItemData(0, Item(27));

    const TItemData* item = nullptr;
    ASSERT_TRUE(m_safebox.GetItemData(4, &item));
    EXPECT_EQ(uint32_t{item->count}, 3u);
    EXPECT_EQ(int32_t{item->alSockets[3]}, -7);
    EXPECT_EQ(int{item->aAttr[6].sValue}, -300);
    EXPECT_EQ(uint32_t{item->transmutation}, 12345u);
    uint32_t vnum = 0;
    ASSERT_TRUE(m_safebox.GetMallSlotItemID(0, &vnum));
    EXPECT_EQ(vnum, 27u);

    m_safebox.DelItemData(4);
    m_safebox.DelMallItemData(0);
    // An emptied slot still reads successfully and reports vnum 0; false is kept for indexes
    // outside the storage.
    ASSERT_TRUE(m_safebox.GetItemData(4, &item));
    EXPECT_EQ(uint32_t{item->vnum}, 0u);
    EXPECT_EQ(uint32_t{item->transmutation}, 0u);
    ASSERT_TRUE(m_safebox.GetMallItemData(0, &item));
    EXPECT_EQ(uint32_t{item->vnum}, 0u);
}

TEST_F(SafeBoxTest, StrangeSlotIndexesAreLoggedAndChangeNothing)
{
    m_safebox.OpenSafeBox(3);
    m_safebox.OpenMall(1);
    const TItemData* item = nullptr;
    uint32_t vnum = 0;
    // With 15 and 5 slots open, indexes 15 and 5 are the first invalid ones. The log prints the
    // index as signed, hence -1 for 0xFFFFFFFF.
    const struct
    {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { m_safebox.SetItemData(15, Item(1)); },
         "CPythonSafeBox::SetItemData(dwSlotIndex=15) - Strange slot index"},
        {[&] { m_safebox.DelItemData(16); }, "CPythonSafeBox::DelItemData(dwSlotIndex=16) - Strange slot index"},
        {[&] { EXPECT_FALSE(m_safebox.GetItemData(20, &item)); },
         "CPythonSafeBox::GetItemData(dwSlotIndex=20) - Strange slot index"},
        {[&] { EXPECT_FALSE(m_safebox.GetSlotItemID(0xFFFFFFFF, &vnum)); },
         "CPythonSafeBox::GetSlotItemID(dwSlotIndex=-1) - Strange slot index"},
        {[&] { m_safebox.SetMallItemData(5, Item(1)); },
         "CPythonSafeBox::SetMallItemData(dwSlotIndex=5) - Strange slot index"},
        {[&] { m_safebox.DelMallItemData(5); }, "CPythonSafeBox::DelMallItemData(dwSlotIndex=5) - Strange slot index"},
        {[&] { EXPECT_FALSE(m_safebox.GetMallItemData(5, &item)); },
         "CPythonSafeBox::GetMallItemData(dwSlotIndex=5) - Strange slot index"},
        {[&] { EXPECT_FALSE(m_safebox.GetMallSlotItemID(5, &vnum)); },
         "CPythonSafeBox::GetMallSlotItemID(dwSlotIndex=5) - Strange slot index"},
    };
    for (const auto& c : cases)
        EXPECT_NE(CaptureErrors(c.call).find(c.line), std::string::npos) << c.line;
    EXPECT_EQ(m_safebox.GetCurrentSafeboxSize(), 15u);
    EXPECT_EQ(m_safebox.GetMallSize(), 5u);
}

TEST_F(SafeBoxTest, ANegativeSizeOpensAnEmptyStorage)
{
    m_safebox.OpenSafeBox(-1);
    m_safebox.OpenMall(-5);
    EXPECT_EQ(m_safebox.GetCurrentSafeboxSize(), 0u);
    EXPECT_EQ(m_safebox.GetMallSize(), 0u);
}
