/*
 * Reads two separate storages, safebox and mall, through the safebox script module after filling
 * them directly in C++. SetUp opens both and puts nearly identical items in them, so the tests can
 * compare the two sets of getters field by field. The remaining tests fix how the getters answer
 * at the edges: large values, slots and indexes out of range, and arguments of the wrong type.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonSafeBox.h"

namespace
{
// The safebox module over storages the test fills as the storage packets would.
class SafeBoxModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("safebox");
        // Sizes are given in rows of five slots: 3 rows make safebox slots 0 to 14, and 1 row
        // makes mall slots 0 to 4. A storage is opened before items are put in it.
        m_safebox.OpenSafeBox(3);
        m_safebox.OpenMall(1);
        TItemData item;
        item.vnum = 19;
        item.count = 200;
        // The top bit is set, so the script sees the flags as a signed 32-bit number: 0x80000001
        // reads as -2147483647.
        item.flags = 0x80000001;
        item.alSockets[0] = -5;
        item.aAttr[6] = TItemAttribute{250, -30000};
        item.transmutation = 4711;
        m_safebox.SetItemData(2, item);
        // Only the vnum changes; count, flags, socket, attribute and transmutation are the same in
        // both storages.
        item.vnum = 27;
        m_safebox.SetMallItemData(4, item);
    }

    CPythonSafeBox m_safebox;
};
} // namespace

TEST_F(SafeBoxModuleTest, ReadsBothStorages)
{
    EXPECT_EQ(Repr("safebox.SAFEBOX_SLOT_X_COUNT, safebox.SAFEBOX_SLOT_Y_COUNT, safebox.SAFEBOX_PAGE_SIZE"),
              "(5, 9, 45)");
    EXPECT_EQ(Repr("safebox.GetCurrentSafeboxSize(), safebox.GetMallSize()"), "(15, 5)");
    EXPECT_EQ(Repr("safebox.GetItemID(2), safebox.GetItemCount(2), safebox.GetItemFlags(2), "
                   "safebox.GetItemTransmutation(2), safebox.GetItemID(0)"),
              "(19, 200, -2147483647, 4711, 0)");
    EXPECT_EQ(Repr("safebox.GetItemVarekSocket(2, 0), safebox.GetItemAttribute(2, 6)"), "(-5, (250, -30000))");
    EXPECT_EQ(Repr("safebox.GetMallItemID(4), safebox.GetMallItemCount(4), safebox.GetMallItemVarekSocket(4, 0), "
                   "safebox.GetMallItemAttribute(4, 6), safebox.GetMallItemTransmutation(4)"),
              "(27, 200, -5, (250, -30000), 4711)");
}

TEST_F(SafeBoxModuleTest, MoneyAboveTwoToThe31IsUnchanged)
{
    // The largest signed 32-bit number is 2147483647, so this amount survives only if the whole
    // path is wider.
    m_safebox.SetMoney(3'000'000'000LL);
    EXPECT_EQ(Repr("safebox.GetMoney()"), "3000000000");
}

TEST_F(SafeBoxModuleTest, BadSlotsAndIndexes)
{
    // Slot 20 is past the 15 safebox slots and slot 5 just past the 5 mall slots.
    EXPECT_EQ(Repr("safebox.GetItemID(20), safebox.GetMallItemCount(5), safebox.GetItemTransmutation(-1)"),
              "(None, None, None)");
    EXPECT_EQ(Repr("safebox.GetItemVarekSocket(0, 4), safebox.GetItemVarekSocket(0, -1), "
                   "safebox.GetMallItemVarekSocket(9, 0)"),
              "(None, None, None)");
    // Attributes differ from the other getters: a bad slot or index gives the pair (0, 0), not
    // None, so a script can unpack the answer unchecked.
    EXPECT_EQ(
        Repr("safebox.GetItemAttribute(0, 7), safebox.GetItemAttribute(20, 0), safebox.GetMallItemAttribute(4, -1)"),
        "((0, 0), (0, 0), (0, 0))");
}

TEST_F(SafeBoxModuleTest, BadArgumentsRaiseForItemGettersOnly)
{
    for (const char* call : {"safebox.GetItemID()", "safebox.GetItemCount('1')", "safebox.GetItemFlags(None)",
                             "safebox.GetItemVarekSocket(1)", "safebox.GetItemTransmutation()",
                             "safebox.GetMallItemID('0')", "safebox.GetMallItemCount()",
                             "safebox.GetMallItemVarekSocket(0, '1')", "safebox.GetMallItemTransmutation([])"})
        EXPECT_EQ(Error(call), "'TypeError: bad argument type for built-in operation'") << call;
    // The two attribute getters are the exception here as well: bad arguments give None and raise
    // nothing.
    EXPECT_EQ(Repr("safebox.GetItemAttribute(1), safebox.GetMallItemAttribute('1', 0)"), "(None, None)");
}
