"""The shop dialog and the safebox window in the game phase against the protocol peer: the
account logs in at the peer's game server, picks its character and enters the game through the
real network layer, over the sample data set's race data, so the main character exists and can
act. A click on the peer's shopkeeper makes the peer send its shop, which the real engine keeps
and hands to the game window, and the dialog shows the shop's items from that state; a purchase
and a sale from the dialog and its closing reach the peer byte for byte, and the peer's answers
(the bought item in the inventory, the sold item's cell emptied, the end of the visit) come back
through the real network layer. The password dialog's command opens the peer's safebox, whose
size opens the safebox window; its check-in, move and take-out reach the peer byte for byte and
the peer's answers move the item between the inventory and the safebox the window shows."""
import contextlib
import unittest

import configfixture
import sysdialogfixture as sx
import sampleracefixture as rx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import Cursor, RecordingStandIn, recordedEngineModule
from peerfixture import chat, leaveGame, pumpUntil, startGame

import app
import chr
import item
import net
import player
import safebox
import shop
import ui
import uiSafebox
import uiShop

_LOADED_FOR_THEIR_BODIES = (configfixture,)
SHOPKEEPER = 2000


class GameWindow(object):
    """Stands in for the game window: writes down the engine's calls and forwards the shop's and
    the safebox's to their windows, as the game window and the interface owner do."""

    def __init__(self):
        self.calls = []
        self.dialog = None
        self.safebox = None
        self.password = None

    def StartShop(self, vid):
        self.calls.append(("StartShop", vid))
        if self.dialog:
            self.dialog.Open(vid)

    def RefreshShop(self):
        self.calls.append(("RefreshShop",))
        if self.dialog:
            self.dialog.Refresh()

    def OpenSafeboxWindow(self, size):
        self.calls.append(("OpenSafeboxWindow", size))
        if self.safebox:
            self.password.CloseDialog()
            self.safebox.ShowWindow(size)

    def RefreshSafebox(self):
        self.calls.append(("RefreshSafebox",))
        if self.safebox:
            self.safebox.RefreshSafebox()

    def EndShop(self):
        self.calls.append(("EndShop",))
        if self.dialog:
            self.dialog.Close()

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _game, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    loadItems([itemRecord(27001, "Red potion"), itemRecord(27004, "Blue potion"),
               itemRecord(19, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3), itemRecord(11209, "Armour")])
    # The race data gives the main character its actor, without which no shop request goes out.
    rx.registerRaceData()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(rx.packsFromFolder())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _game = GameWindow()
    _peer = startGame(_contexts, _game)


def tearDownModule():
    leaveGame()
    _contexts.close()


class StorageGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        cursor = Cursor()
        self.stack.enter_context(overridden(app, SetCursor=cursor.SetCursor, GetCursor=cursor.GetCursor))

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

    def openShop(self):
        # The sample race data has no shape for the shopkeeper's race, so the client holds no
        # instance of him: the engine is told what it would know of an NPC.
        self.stack.enter_context(overridden(chr, IsNPC=lambda vid: vid == SHOPKEEPER))
        self.stack.enter_context(overridden(uiShop.mouseModule, mouseController=self.mouse))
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
        self.assertEqual(self.drawn(dialog.itemSlotWindow), {0: (27001, 0), 1: (27004, 0), 2: (19, 0), 3: (28030, 0)})
        self.assertEqual([shop.GetItemPrice(index) for index in range(3)], [50, 100, 1000])
        dialog.Close()
        self.assertEqual(_peer.next(), bytes((50, 0)))
        # The peer's end of the visit closes the dialog once more, which the peer leaves unanswered.
        self.assertEqual(_peer.next(), bytes((50, 0)))

    def test_buying_selling_and_leaving_the_shop(self):
        dialog = self.openShop()
        # A right click on the blue potions buys them at once; the first free cell takes them.
        self.assertEqual(player.GetItemIndex(4), 0)
        dialog.UnselectItemSlot(1)
        self.assertEqual(_peer.next(), bytes((50, 1, 1, 1)))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(4) == 27004))
        self.assertIn(("RefreshInventory",), _game.calls)
        # Buy mode asks first; the question's accept buys the sword into the first cell with
        # room for its two rows (5 and 6 lie under the sword and the armour of cells 0 and 1).
        dialog.OnBuy()
        dialog.AskBuyItem(2)
        sx.clickAt(dialog.itemBuyQuestionDialog.acceptButton)
        self.assertEqual(_peer.next(), bytes((50, 1, 1, 2)))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(7) == 19))
        dialog.CancelShopping()

        # The red potions of cell 2 dropped on the dialog are sold, the whole stack.
        self.assertEqual((player.GetItemIndex(2), player.GetItemCount(2)), (27001, 50))
        self.mouse.results.update(isAttached=1, GetAttachedType=player.SLOT_TYPE_INVENTORY, GetAttachedSlotNumber=2)
        dialog.SelectEmptySlot(10)
        self.assertEqual(_peer.next(), bytes((50, 3, player.INVENTORY, 2)) + (50).to_bytes(4, "little"))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(2) == 0))
        self.mouse.results["isAttached"] = 0

        # Escape leaves the shop; the peer's end closes the dialog through the game window.
        calls = len(_game.calls)
        self.assertTrue(dialog.OnPressEscapeKey())
        self.assertEqual(_peer.next(), bytes((50, 0)))
        self.assertTrue(pumpUntil(lambda: ("EndShop",) in _game.calls[calls:]))
        self.assertEqual(_peer.next(), bytes((50, 0)))
        self.assertFalse(dialog.IsShow())
        self.assertFalse(shop.IsOpen())

    def test_the_safebox_opens_with_the_password_and_keeps_what_is_checked_in(self):
        self.stack.enter_context(overridden(uiSafebox.mouseModule, mouseController=self.mouse))
        window = uiSafebox.SafeboxWindow()
        self.stack.callback(window.Destroy)
        password = uiSafebox.PasswordDialog()
        self.stack.callback(password.Destroy)
        _game.safebox, _game.password = window, password
        self.stack.callback(lambda: setattr(_game, "safebox", None))

        # The password dialog's accept sends the command; the peer's size opens the window.
        password.SetSendMessage("/safebox_password ")
        password.ShowDialog()
        password.passwordValue.SetText("1234")
        typed = password.passwordValue.GetText()
        sx.clickAt(password.acceptButton)
        self.assertEqual(_peer.next(), chat("/safebox_password " + typed))
        self.assertTrue(pumpUntil(window.IsShow))
        self.assertFalse(password.IsShow())

        # The blue potions of cell 3 carried onto position 3 leave the inventory for the safebox.
        self.assertEqual((player.GetItemIndex(3), player.GetItemCount(3)), (27004, 20))
        self.mouse.results.update(isAttached=1, GetAttachedType=player.SLOT_TYPE_INVENTORY, GetAttachedSlotNumber=3,
                                  GetAttachedItemIndex=27004)
        window.SelectEmptySlot(3)
        self.assertEqual(_peer.next(), bytes((70, 3, 1)) + (3).to_bytes(2, "little") + bytes((0,)))
        self.assertTrue(pumpUntil(lambda: safebox.GetItemID(3) == 27004))
        self.assertEqual(player.GetItemIndex(3), 0)
        self.assertEqual(self.drawn(window.wndItem).get(3), (27004, 20))

        # Moved to position 10 within the safebox.
        self.mouse.results.update(GetAttachedType=player.SLOT_TYPE_SAFEBOX, GetAttachedSlotNumber=3)
        window.SelectEmptySlot(10)
        self.assertEqual(_peer.next(), bytes((77, 1, 3, 0, 1, 10, 0, 0, 0, 0, 0)))
        self.assertTrue(pumpUntil(lambda: safebox.GetItemID(10) == 27004))
        self.assertEqual(safebox.GetItemID(3), 0)

        # Taken out: it comes back into the first free inventory cell.
        free = next(cell for cell in range(player.INVENTORY_PAGE_SIZE) if player.GetItemIndex(cell) == 0)
        self.mouse.results["isAttached"] = 0
        window.UseItemSlot(10)
        self.assertEqual(_peer.next(), bytes((71, 10, 1, 0xFF, 0xFF, 1)))
        self.assertTrue(pumpUntil(lambda: player.GetItemIndex(free) == 27004))
        self.assertEqual(player.GetItemCount(free), 20)
        self.assertEqual(safebox.GetItemID(10), 0)

        sx.clickAt(window.GetChild("ExitButton"))
        self.assertEqual(_peer.next(), chat("/safebox_close"))


if __name__ == "__main__":
    unittest.main()
