"""The shop dialog and the safebox window in the game phase against the protocol peer: the
account logs in at the peer's game server, picks its character and enters the game through the
real network layer. A click on the peer's shopkeeper makes the peer send its shop, which the real
engine keeps and hands to the game window, and the dialog shows the shop's items from that state;
the safebox window's check-in, take-out and move reach the peer byte for byte. (Buying, selling
and ending a shop wait for a main character that can act, which the test host, without race
data, has not: those requests are checked with one at the network layer's own tests.)"""
import contextlib
import unittest

import configfixture
import sysdialogfixture as sx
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
import uiSafebox
import uiShop

_LOADED_FOR_THEIR_BODIES = (configfixture,)
SHOPKEEPER = 2000
CELL = 7


class GameWindow(object):
    """Stands in for the game window: writes down the engine's calls and forwards the shop's to
    the dialog, as the game window and the interface owner do."""

    def __init__(self):
        self.calls = []
        self.dialog = None

    def StartShop(self, vid):
        self.calls.append(("StartShop", vid))
        if self.dialog:
            self.dialog.Open(vid)

    def RefreshShop(self):
        self.calls.append(("RefreshShop",))
        if self.dialog:
            self.dialog.Refresh()

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _game, _contexts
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


def tearDownModule():
    net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _contexts.close()
    sx.stopDevice()


class StorageGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.mouse = RecordingStandIn(results={"isAttached": 0})

    def tearDown(self):
        _game.dialog = None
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

    def test_the_peers_shop_opens_the_dialog_with_its_items(self):
        # The shopkeeper has no character instance in the test host (no race data): the engine is
        # told what it would know of an NPC.
        self.stack.enter_context(overridden(chr, IsNPC=lambda vid: vid == SHOPKEEPER))
        dialog = uiShop.ShopDialog()
        dialog.LoadDialog()
        self.stack.callback(dialog.Destroy)
        self.stack.callback(shop.Close)
        _game.dialog = dialog
        net.SendOnClickPacket(SHOPKEEPER)
        self.assertEqual(_peer.next(), bytes((26,)) + SHOPKEEPER.to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: dialog.IsShow()))
        self.assertTrue(shop.IsOpen())
        self.assertFalse(shop.IsPrivateShop())
        self.assertEqual(self.drawn(dialog.itemSlotWindow), {0: (27001, 0), 1: (27004, 0), 2: (19, 0)})
        self.assertEqual([shop.GetItemPrice(index) for index in range(3)], [50, 100, 1000])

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
