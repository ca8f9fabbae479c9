"""The shop dialog, the trade window and the safebox window in the game phase against the
protocol peer: the
account logs in at the peer's game server, picks its character and enters the game through the
real network layer, with the sample data set's race registration, so that the character is made
and can act. A click on the peer's shopkeeper makes the peer send its shop, which the real engine
keeps and hands to the game window, and the dialog shows the shop's items from that state; a
purchase clicked in the dialog and a sale of an inventory item dropped on it reach the peer byte
for byte and the peer's answers fill and empty the inventory cell. A trade with the peer's
trader opens the trade window with his offer; the item dropped on the window and the accept
button reach the peer, and the trade's end moves the items. The safebox window's check-in,
take-out and move reach the peer byte for byte."""
import contextlib
import unittest

import configfixture
import sampleracefixture as rx
import sysdialogfixture as sx
from configfixture import freshModule
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from peerfixture import Peer, Phases, enterGame, logIn, pumpUntil

import app
import chr
import item
import net
import player
import shop
import ui
import exchange
import uiExchange
import uiSafebox
import uiShop

_LOADED_FOR_THEIR_BODIES = (configfixture,)
HERO = 1000
SHOPKEEPER = 2000
TRADER = 3000
CELL = 7
# The peer's start items fill cells 0 to 3: a purchase goes to the next one.
FREE_CELL = 4


class GameWindow(object):
    """Stands in for the game window: writes down the engine's calls and forwards the shop's to
    the dialog, as the game window and the interface owner do."""

    def __init__(self):
        self.calls = []
        self.dialog = None
        self.trade = None

    def StartShop(self, vid):
        self.calls.append(("StartShop", vid))
        if self.dialog:
            self.dialog.Open(vid)

    def RefreshShop(self):
        self.calls.append(("RefreshShop",))
        if self.dialog:
            self.dialog.Refresh()

    def StartExchange(self):
        self.calls.append(("StartExchange",))
        if self.trade:
            self.trade.OpenDialog()
            self.trade.Refresh()

    def RefreshExchange(self):
        if self.trade:
            self.trade.Refresh()

    def EndExchange(self):
        self.calls.append(("EndExchange",))
        if self.trade:
            self.trade.CloseDialog()

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _game, _contexts
    # The sample races: the peer's character (a warrior) is made when the client enters the game.
    rx.enterSampleFolder()
    with freshModule("playersettingmodule", QEL_ENABLE_OPTIMIZATION=0) as registration:
        for step in ("INIT", "WARRIOR"):
            registration.LoadGameData(step)
    sx.startDevice()
    loadItems([itemRecord(27001, "Red potion"), itemRecord(27004, "Blue potion"),
               itemRecord(19, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3)])
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = Peer()
    logIn(_peer, Phases())
    _game = GameWindow()
    enterGame(_peer, _game)
    if not chr.HasInstance(HERO):
        raise AssertionError("the peer's character was not made")


def tearDownModule():
    net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _contexts.close()
    sx.stopDevice()
    rx.leaveSampleFolder()


class StorageGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.mouse = RecordingStandIn(results={"isAttached": 0})

    def tearDown(self):
        _game.dialog = None
        _game.trade = None
        self.wnd = None
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def drawn(self, grid):
        shown = {}
        for name, args in self.wnd.calls:
            if not args or args[0] != grid.hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {slot: tuple(value) for slot, value in shown.items()}

    def openShop(self):
        # The shopkeeper has no character instance (the sample set has no model for him): the
        # engine is told what it would know of an NPC.
        self.stack.enter_context(overridden(chr, IsNPC=lambda vid: vid == SHOPKEEPER))
        dialog = uiShop.ShopDialog()
        dialog.LoadDialog()
        self.stack.callback(dialog.Destroy)
        self.stack.callback(shop.Close)
        _game.dialog = dialog
        net.SendOnClickPacket(SHOPKEEPER)
        self.assertEqual(_peer.next(), bytes((26,)) + SHOPKEEPER.to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: dialog.IsShow()))
        return dialog

    def test_the_peers_shop_opens_the_dialog_with_its_items(self):
        dialog = self.openShop()
        self.assertTrue(shop.IsOpen())
        self.assertFalse(shop.IsPrivateShop())
        self.assertEqual(self.drawn(dialog.itemSlotWindow), {0: (27001, 0), 1: (27004, 0), 2: (19, 0)})
        self.assertEqual([shop.GetItemPrice(index) for index in range(3)], [50, 100, 1000])

    def test_a_purchase_fills_the_next_cell_and_a_sale_empties_it(self):
        dialog = self.openShop()
        # The right button on the shop's second item buys it.
        dialog.UnselectItemSlot(1)
        self.assertEqual(_peer.next(), bytes((50, 1, 1, 1)))
        inventory = player.SlotTypeToInvenType(player.SLOT_TYPE_INVENTORY)
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(inventory, FREE_CELL) == 27004))
        # The bought item, picked up in the inventory and dropped on the shop, is sold.
        self.stack.enter_context(overridden(uiShop.mouseModule, mouseController=self.mouse))
        self.mouse.results.update(isAttached=1, GetAttachedType=player.SLOT_TYPE_INVENTORY,
                                  GetAttachedSlotNumber=FREE_CELL, GetAttachedItemIndex=27004)
        dialog.SelectEmptySlot(5)
        self.assertEqual(_peer.next(), bytes((50, 3, inventory, FREE_CELL)) + (1).to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(inventory, FREE_CELL) == 0))

    def test_a_trade_with_the_peers_trader(self):
        self.stack.enter_context(overridden(uiExchange.mouseModule, mouseController=self.mouse))
        trade = uiExchange.ExchangeDialog()
        trade.LoadDialog()
        self.stack.callback(trade.Destroy)
        _game.trade = trade
        # The trade request, as the target board sends it for the clicked trader.
        net.SendExchangeStartPacket(TRADER)
        # The argument is the trader; no item position (inventory, cell 0xFFFF) goes with it.
        NO_ITEM = bytes((1, 255, 255))
        self.assertEqual(_peer.next(), bytes((27, 0)) + TRADER.to_bytes(8, "little") + bytes((0,)) + NO_ITEM + bytes((0,)))
        self.assertTrue(pumpUntil(lambda: trade.IsShow() and exchange.GetItemVnumFromTarget(0) == 27004))
        self.assertEqual(exchange.GetNameFromTarget(), "Trader")
        self.assertEqual(exchange.GetItemCountFromTarget(0), 10)
        # The red potions of cell 2, picked up in the inventory and dropped on the window's
        # first place, are offered.
        inventory = player.SlotTypeToInvenType(player.SLOT_TYPE_INVENTORY)
        self.assertEqual(player.GetItemIndex(inventory, 2), 27001)
        self.mouse.results.update(isAttached=1, IsAttachedMoney=0, GetAttachedType=player.SLOT_TYPE_INVENTORY,
                                  GetAttachedSlotNumber=2, GetAttachedItemIndex=27001)
        trade.SelectOwnerEmptySlot(0)
        self.assertEqual(_peer.next(), bytes((27, 1)) + bytes(8) + bytes((0, inventory, 2, 0, 0)))
        self.assertTrue(pumpUntil(lambda: exchange.GetItemVnumFromSelf(0) == 27001))
        # Accepting: he accepts too, the trade ends and the window closes; the potions changed
        # hands.
        trade.AcceptExchange()
        self.assertEqual(_peer.next(), bytes((27, 4)) + bytes(9) + NO_ITEM + bytes((0,)))
        self.assertTrue(pumpUntil(lambda: not trade.IsShow() and player.GetItemIndex(inventory, 2) == 27004))
        self.assertEqual(player.GetItemCount(inventory, 2), 10)
        self.assertIn(("EndExchange",), _game.calls)

    def test_safebox_check_in_take_out_and_move(self):
        self.stack.enter_context(overridden(uiSafebox.mouseModule, mouseController=self.mouse))
        player.SetItemData(CELL, 27001, 3)
        self.stack.callback(player.SetItemData, CELL, 0, 0)
        window = uiSafebox.SafeboxWindow()
        self.stack.callback(window.Destroy)
        window.ShowWindow(9)
        self.mouse.results.update(isAttached=1, GetAttachedType=player.SLOT_TYPE_INVENTORY, GetAttachedSlotNumber=CELL,
                                  GetAttachedItemIndex=27001)
        window.SelectEmptySlot(3)
        self.assertEqual(_peer.next(), bytes((70, 3, 1)) + CELL.to_bytes(2, "little") + bytes((0,)))
        self.mouse.results.update(GetAttachedType=player.SLOT_TYPE_SAFEBOX, GetAttachedSlotNumber=3)
        window.SelectEmptySlot(10)
        self.assertEqual(_peer.next(), bytes((77, 1, 3, 0, 1, 10, 0, 0, 0, 0, 0)))
        self.mouse.results["isAttached"] = 0
        window.UseItemSlot(10)
        self.assertEqual(_peer.next(), bytes((71, 10, 1, 0xFF, 0xFF, 1)))


if __name__ == "__main__":
    unittest.main()
