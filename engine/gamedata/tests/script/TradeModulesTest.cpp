/*
 * Checks what Python scripts see of the trading state and what their calls send. Tests fill the
 * engine objects through C++ setters and compare the text of evaluated Python expressions, or run
 * statements and then read the engine object or the send buffer. Edge values show how wide a
 * number is and what an index out of range or a wrong argument gives: zeros, None or a TypeError,
 * depending on the call.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "net/PythonNetworkStream.h"
#include "tables/ItemTable.h"

#include <string>

namespace
{
// The exchange, shop, switchbot and changelook modules over engine state the test fills, with a
// game connection whose send buffer shows what the requests queued (nothing is connected).
class TradeModulesTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        m_stream.SetSendBufferSize(4096);
        ImportModule("exchange, shop, switchbot, changelook");
    }

    // Counts from the start of the test and is not reset, so later expectations add up, such as 7
    // + 37 after two requests.
    int Queued() const { return m_stream.GetSendPendingSize(); }

    CPythonNetworkStream m_stream;
    CPythonPlayer m_player;
    CPythonExchange m_exchange;
    CPythonShop m_shop;
    CPythonSwitchbot m_switchbot;
    CPythonChangeLook m_changeLook;
};

TEST_F(TradeModulesTest, ExchangeReadsBothSides)
{
    m_exchange.Start();
    m_exchange.SetTargetName("Partner");
    m_exchange.SetTargetLevel(4000000000u);
    m_exchange.SetItemToSelf(0, 19, 2);
    m_exchange.SetItemToTarget(3, 27, 5);
    m_exchange.SetItemVarekSocketToSelf(0, 3, -8);
    m_exchange.SetItemAttributeToTarget(3, 6, 250, -5);
    m_exchange.SetItemTransmutation(3, 555, false);
    m_exchange.SetElkToTarget(5'000'000'000LL);
    m_exchange.SetAcceptToTarget(true);

    EXPECT_EQ(Repr("exchange.isTrading(), exchange.GetNameFromTarget(), exchange.GetLevelFromTarget()"),
              "(1, 'Partner', 4000000000)");
    // Index 256 answers like 0, as it does when cut to 8 bits (256 - 256 = 0), while 24, one past
    // the last slot, gives 0 instead of an error.
    EXPECT_EQ(Repr("exchange.GetItemVnumFromSelf(0), exchange.GetItemCountFromSelf(0), "
                   "exchange.GetItemVnumFromSelf(256), exchange.GetItemVnumFromSelf(24)"),
              "(19, 2, 19, 0)");
    EXPECT_EQ(Repr("exchange.GetItemVnumFromTarget(3), exchange.GetItemCountFromTarget(3)"), "(27, 5)");
    EXPECT_EQ(Repr("exchange.GetItemVarekSocketFromSelf(0, 3), exchange.GetItemVarekSocketFromSelf(0, 4)"), "(-8, 0)");
    EXPECT_EQ(Repr("exchange.GetItemAttributeFromTarget(3, 6), exchange.GetItemAttributeFromSelf(30, 0)"),
              "((250, -5), (0, 0))");
    // The look was set with the flag false, which pairs with 0 here; side 1 has nothing in slot 3.
    EXPECT_EQ(Repr("exchange.GetItemTransmutation(3, 0), exchange.GetItemTransmutation(3, 1)"), "(555, 0)");
    EXPECT_EQ(Repr("exchange.GetElkFromTarget(), exchange.GetElkFromSelf()"), "(5000000000, 0)");
    EXPECT_EQ(Repr("exchange.GetAcceptFromTarget(), exchange.GetAcceptFromSelf()"), "(1, 0)");

    Run("exchange.InitTrading()");
    // InitTrading drops the trading flag but leaves the partner's name, so the name alone does not
    // show that a trade is running.
    EXPECT_EQ(Repr("exchange.isTrading(), exchange.GetNameFromTarget()"), "(0, 'Partner')");
}

TEST_F(TradeModulesTest, ExchangeArgumentErrors)
{
    // These calls turn a wrong or missing argument into None, whereas GetItemTransmutation below
    // raises.
    EXPECT_EQ(Repr("exchange.GetItemVnumFromSelf('x'), exchange.GetItemAttributeFromSelf(1), exchange.SetElkMode()"),
              "(None, None, None)");
    EXPECT_EQ(Error("exchange.GetItemTransmutation(1)"), "'TypeError: bad argument type for built-in operation'");
    Run("exchange.SetElkMode(7)");
    EXPECT_EQ(Repr("exchange.GetElkMode()"), "1");
    Run("exchange.SetElkMode(0)");
    EXPECT_EQ(Repr("exchange.GetElkMode(), exchange.EXCHANGE_ITEM_MAX_NUM"), "(0, 24)");
}

TEST_F(TradeModulesTest, ShopReadsTabsAndSlots)
{
    TShopItemData item{};
    item.item.vnum = 1001;
    item.item.count = 3;
    item.item.price = 3'000'000'000LL;
    item.item.priceItems[9] = TShopPriceItem{70, 2};
    item.alSockets[3] = 44;
    item.aAttr[6] = TItemAttribute{5, -20};
    m_shop.SetTabCount(2);
    m_shop.SetTabName(1, "Armour");
    m_shop.SetTabCoinType(1, SHOP_COIN_TYPE_SECONDARY_COIN);
    // SHOP_SLOT_COUNT is 40, so index 45 runs on past the first tab: 45 - 40 = 5 in tab 1.
    m_shop.SetItemData(45, item);

    EXPECT_EQ(Repr("shop.GetItemID(45), shop.GetItemCount(45), shop.GetItemPrice(45)"), "(1001, 3, 3000000000)");
    EXPECT_EQ(Repr("shop.GetItemVarekSocket(45, 3), shop.GetItemVarekSocket(45, 4), shop.GetItemVarekSocket(45, -1)"),
              "(44, 0, 0)");
    EXPECT_EQ(Repr("shop.GetItemAttribute(45, 6), shop.GetItemAttribute(45, 7)"), "((5, -20), (0, 0))");
    EXPECT_EQ(Repr("shop.GetBuyWithItem(45, 9), shop.GetBuyWithItem(45, 10), shop.GetBuyWithItem(45, -1)"),
              "((70, 2), (0, 0), (0, 0))");
    EXPECT_EQ(Repr("shop.GetTabCount(), shop.GetTabName(1), shop.GetTabCoinType(1)"), "(2, 'Armour', 1)");
    // With two tabs the valid numbers are 0 and 1; tab 2 has None for a name and 255 for a coin
    // type.
    EXPECT_EQ(Repr("shop.GetTabName(2), shop.GetTabCoinType(2)"), "(None, 255)");
    EXPECT_EQ(Repr("shop.GetItemID(120), shop.GetItemPrice(-1), shop.GetItemAttribute(200, 0)"), "(0, 0, (0, 0))");
    EXPECT_EQ(Repr("shop.GetItemID('x'), shop.GetTabName()"), "(None, None)");
}

TEST_F(TradeModulesTest, ShopOpensAndKeepsTheStock)
{
    Run("shop.Open()");
    EXPECT_EQ(Repr("shop.IsOpen(), shop.IsPrivateShop(), shop.IsMainPlayerPrivateShop()"), "(1, 0, 0)");
    Run("shop.Open(1, 1)");
    EXPECT_EQ(Repr("shop.IsPrivateShop(), shop.IsMainPlayerPrivateShop()"), "(1, 1)");
    Run("shop.Close()");
    EXPECT_EQ(Repr("shop.IsOpen(), shop.IsPrivateShop()"), "(0, 0)");

    Run("shop.AddPrivateShopItemStock(1, 4, 2, 5000000000)");
    Run("shop.AddPrivateShopItemStock(1, 65540, 3, 7)"); // the cell is read as 16 bits: cell 4 again
    // 65540 - 65536 = 4, so the second call replaced the price 5000000000 with 7 and the stock
    // still has one entry. The first number belongs to the key too: 2 with cell 4 finds nothing.
    EXPECT_EQ(Repr("shop.GetPrivateShopItemPrice(1, 4), shop.GetPrivateShopItemPrice(2, 4)"), "(7, 0)");
    EXPECT_EQ(m_shop.GetPrivateShopStock().size(), 1u);
    Run("shop.DelPrivateShopItemStock(1, 4)");
    EXPECT_EQ(Repr("shop.GetPrivateShopItemPrice(1, 4)"), "0");
    EXPECT_EQ(Repr("shop.AddPrivateShopItemStock(1, 4, 2), shop.SHOP_SLOT_COUNT"), "(None, 40)");
    EXPECT_TRUE(m_shop.GetPrivateShopStock().empty()) << "a missing price adds nothing";
}

TEST_F(TradeModulesTest, SwitchbotEditsItsCopyAndSendsStartAndStop)
{
    TSwitchbotTable table{};
    table.active[0] = 2;
    table.finished[5] = 1;
    m_switchbot.SetSwitchbotData(table);
    EXPECT_EQ(Repr("switchbot.IsActive(0), switchbot.IsFinished(5), switchbot.IsActive(5)"), "(2, 1, 0)");
    Run("switchbot.SetAttribute(1, 1, 4, 9, 70000)"); // the value is kept as 16 bits
    // 70000 - 65536 = 4464.
    EXPECT_EQ(Repr("switchbot.GetAttribute(1, 1, 4), switchbot.GetAttribute(1, 2, 0)"), "((9, 4464), (0, 0))");
    EXPECT_EQ(Repr("switchbot.IsActive(6), switchbot.IsFinished(6), switchbot.IsActive('x')"), "(0, 0, None)");
    EXPECT_EQ(Repr("switchbot.SLOT_COUNT, switchbot.ALTERNATIVE_COUNT"), "(5, 2)");

    // Start(6) and Stop(7) are refused without queueing a byte, while Stop(6) is sent.
    Run("switchbot.Start(6)");
    EXPECT_EQ(Queued(), 0);
    Run("switchbot.Stop(7)");
    EXPECT_EQ(Queued(), 0);
    Run("switchbot.Stop(6)");
    EXPECT_EQ(Queued(), 7);
    Run("switchbot.Start(1, True)");
    EXPECT_EQ(Queued(), 7 + 37);

    Run("switchbot.ClearSlot(1)");
    EXPECT_EQ(Repr("switchbot.GetAttribute(1, 1, 4)"), "(0, 0)");
}

TEST_F(TradeModulesTest, SwitchbotMaximaFollowTheItemInTheSlot)
{
    SItemTable sword = Record(100, "sword");
    sword.type = ITEM_TYPE_WEAPON;
    SItemTable ring = Record(400, "ring");
    ring.type = ITEM_TYPE_ARMOR;
    ring.subType = 7;
    WriteFile("item_proto", ProtoFile({sword, ring}));
    ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    TItemData data{};
    data.vnum = 100;
    // The cell in the SWITCHBOT window is the slot number the script asks for: cell 0 holds the
    // weapon and cell 1 the ring.
    m_player.SetItemData(TItemPos{SWITCHBOT, 0}, data);
    data.vnum = 400;
    m_player.SetItemData(TItemPos{SWITCHBOT, 1}, data);
    TSwitchbotAttributeMax record{};
    record.attribute_set = 0;
    record.apply_type = 3;
    record.max_value = 40000;
    m_switchbot.AddAttributeMaxValue(record);

    EXPECT_EQ(Repr("switchbot.GetAttributeMaxValue(0, 3), switchbot.GetAttributeMaxValue(0, 4)"), "(40000, 0)");
    // The list gives the maximum as signed 16 bits, 40000 - 65536 = -25536, while the single query
    // above gives 40000.
    EXPECT_EQ(Repr("switchbot.GetAttributesForSet(0)"), "[(3, -25536)]");
    // The ring belongs to no attribute set, so a query by slot gives 0 and an empty list; the
    // query by vnum marks the same case with -1.
    EXPECT_EQ(Repr("switchbot.GetAttributeMaxValue(1, 3), switchbot.GetAttributesForSet(1)"), "(0, [])");
    EXPECT_EQ(Repr("switchbot.GetVnumAttributeMaxValue(100, 3), switchbot.GetVnumAttributeMaxValue(400, 3)"),
              "(40000, -1)");
}

TEST_F(TradeModulesTest, ChangeLookRequestsWaitForTheServer)
{
    Run("changelook.Add(1, 4, 0)");
    EXPECT_EQ(Queued(), 10);
    // Add queues its request and leaves the local slot empty; the slot fills when AddMaterial is
    // called on the engine side below.
    EXPECT_EQ(Repr("changelook.GetAttachedItem(0)"), "(0, 0)");
    Run("changelook.Remove(0)");
    Run("changelook.SendCloseRequest()");
    Run("changelook.SendRefineRequest()");
    EXPECT_EQ(Queued(), 40);
    EXPECT_EQ(Repr("changelook.Add(1, 4)"), "None");
    EXPECT_EQ(Queued(), 40);

    m_changeLook.SetCost(25000);
    m_changeLook.AddMaterial(1, TItemPos{5, 12});
    // The second number of the pair is the cell, 12. The first is 1 and not the 5 given in the
    // position, while empty slots give 0 there.
    EXPECT_EQ(Repr("changelook.GetCost(), changelook.GetAttachedItem(1)"), "(25000, (1, 12))");
    // Valid slots are 0 to 2. 259 cut to 8 bits would be 3, which is out of range as well.
    EXPECT_EQ(Repr("changelook.GetAttachedItem(3), changelook.GetAttachedItem(259), changelook.GetAttachedItem(-1)"),
              "((0, 0), (0, 0), (0, 0))");
    EXPECT_EQ(Repr("changelook.WINDOW_MAX_MATERIALS, changelook.SCROLL_VNUM, changelook.CLEAN_ATTR_VALUE0"),
              "(3, 72326, 8)");
}
} // namespace
