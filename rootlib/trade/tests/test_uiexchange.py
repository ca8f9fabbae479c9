"""The trade window over the real window manager, item table, player items and trade module: its
layout, opening and closing, both sides' display, the distance watch, and the player's actions
(money entry, dropping money and items on the own grid, accepting)."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import app  # noqa: E402
import exchange  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import ui  # noqa: E402
import uiExchange  # noqa: E402

L = localeInfo = configfixture.localeInfo
POTION, SWORD, BOUND = 27001, 19, 72726


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(BOUND, "Bound", antiFlags=item.ANTIFLAG_GIVE)])


def tearDownModule():
    sx.stopDevice()


class Trade(object):
    """The running trade as the server's trade records leave it in the engine."""

    def __init__(self):
        self.own, self.target = {}, {}
        self.money = [0, 0]
        self.accepted = [0, 0]

    def readers(self):
        def slot(side, index, field):
            return side.get(index, (0, 0))[field]
        return dict(
            GetItemVnumFromSelf=lambda i: slot(self.own, i, 0),
            GetItemCountFromSelf=lambda i: slot(self.own, i, 1),
            GetItemVnumFromTarget=lambda i: slot(self.target, i, 0),
            GetItemCountFromTarget=lambda i: slot(self.target, i, 1),
            GetElkFromSelf=lambda: self.money[0],
            GetElkFromTarget=lambda: self.money[1],
            GetAcceptFromSelf=lambda: self.accepted[0],
            GetAcceptFromTarget=lambda: self.accepted[1],
            GetNameFromTarget=lambda: "Partner",
            GetLevelFromTarget=lambda: 42,
        )


class ExchangeCase(unittest.TestCase):
    # The module under test; a case may load it anew under other switches.
    module = uiExchange

    def setUp(self):
        M = self.module
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.trade = Trade()
        self.position = [5000.0, 7000.0, 0.0]
        self.stack.enter_context(overridden(exchange, **self.trade.readers()))
        self.stack.enter_context(overridden(player, GetMainCharacterPosition=lambda: tuple(self.position)))
        self.net = self.stack.enter_context(recordedEngineModule(M, "net"))
        self.wndMgr = self.stack.enter_context(recordedEngineModule(M, "wndMgr"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.mouse = RecordingStandIn(results={"isAttached": 0, "IsAttachedMoney": 0, "GetAttachedItemIndex": 0})
        self.stack.enter_context(overridden(M, chat=self.chat))
        self.stack.enter_context(overridden(M.mouseModule, mouseController=self.mouse))
        self.cells = set()
        self.tooltip = RecordingStandIn()
        self.dialog = M.ExchangeDialog()
        self.dialog.LoadDialog()
        self.dialog.SetCenterPosition()
        self.dialog.Hide()
        self.dialog.SetItemToolTip(self.tooltip)

    def tearDown(self):
        self.dialog.Destroy()
        self.dialog = None
        self.wnd = None
        for cell in self.cells:
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()

    def open(self):
        self.dialog.OpenDialog()
        self.dialog.Refresh()

    def drawn(self, grid):
        hWnd, shown = grid.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {slot: tuple(value) for slot, value in shown.items()}

    def enabled(self, button):
        """Whether the window manager was last told to enable the button (or never to disable it)."""
        states = [name == "Enable" for name, args in self.wnd.calls
                  if name in ("Enable", "Disable") and args and args[0] == button.hWnd]
        return states[-1] if states else True

    def carry(self, cell, vnum, slotType):
        if slotType == player.SLOT_TYPE_INVENTORY:
            player.SetItemData(cell, vnum, 1)
            self.cells.add(cell)
        self.mouse.results.update(isAttached=1, IsAttachedMoney=0, GetAttachedType=slotType,
                                  GetAttachedSlotNumber=cell, GetAttachedItemIndex=vnum)


class ExchangeWindowTest(ExchangeCase):
    def test_the_gold_layout_with_two_grids_of_24(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (418, 198))
        for grid in (self.dialog.OwnerSlot, self.dialog.TargetSlot):
            self.assertEqual(grid.GetSlotCount(), 24)
        self.assertGreater(self.dialog.OwnerSlot.GetGlobalPosition()[0], self.dialog.TargetSlot.GetGlobalPosition()[0])
        self.assertFalse(hasattr(self.dialog, "OwnerCheque"))

    def test_opening_shows_the_partner_and_an_empty_trade(self):
        self.open()
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.dialog.TitleName.GetText(), L.EXCHANGE_TITLE % ("Partner", 42))
        self.assertEqual((self.dialog.xStart, self.dialog.yStart), (5000.0, 7000.0))
        self.assertEqual((self.drawn(self.dialog.OwnerSlot), self.drawn(self.dialog.TargetSlot)), ({}, {}))
        self.assertEqual(self.dialog.OwnerMoney.GetText(), L.NumberToMoneyStringNew2(0))
        self.assertEqual(self.dialog.TargetMoney.GetText(), L.NumberToMoneyStringNew2(0))
        self.assertTrue(self.enabled(self.dialog.AcceptButton))

    def test_both_sides_show_their_items_and_money(self):
        self.trade.own.update({0: (POTION, 1), 7: (POTION, 2)})
        self.trade.target.update({23: (SWORD, 1)})
        self.trade.money[:] = [1500, 7000000000]
        self.open()
        self.assertEqual(self.drawn(self.dialog.OwnerSlot), {0: (POTION, 0), 7: (POTION, 2)})
        self.assertEqual(self.drawn(self.dialog.TargetSlot), {23: (SWORD, 0)})
        self.assertEqual(self.dialog.OwnerMoney.GetText(), L.NumberToMoneyStringNew2(1500))
        self.assertEqual(self.dialog.TargetMoney.GetText(), L.NumberToMoneyStringNew2(7000000000))
        with overridden(app, QEL_ENABLE_MAX_ZAVE_LL=0):
            self.dialog.Refresh()
        self.assertEqual(self.dialog.TargetMoney.GetText(), "7000000000")

    def test_the_accept_lamps_and_button(self):
        self.open()
        self.dialog.AcceptButton.Down()
        self.dialog.AcceptExchange()
        self.assertEqual(self.net.called("SendExchangeAcceptPacket"), [()])
        self.assertFalse(self.enabled(self.dialog.AcceptButton))
        # own flag, partner flag -> own lamp, partner lamp, own button usable
        cases = [((1, 0), (True, False, False)), ((1, 1), (True, True, False)), ((0, 1), (False, True, True)),
                 ((0, 0), (False, False, True))]
        for flags, (ownLit, targetLit, usable) in cases:
            with self.subTest(flags=flags):
                self.trade.accepted[:] = flags
                self.dialog.Refresh()
                self.assertEqual(bool(self.dialog.OwnerAcceptLight.IsDown()), ownLit)
                self.assertEqual(bool(self.dialog.TargetAcceptLight.IsDown()), targetLit)
                self.assertEqual(bool(self.enabled(self.dialog.AcceptButton)), usable)
                if usable:
                    self.assertFalse(self.dialog.AcceptButton.IsDown())

    def test_the_distance_watch(self):
        self.open()
        # (dx, dy, dz) from the start -> exit requests so far
        cases = [((1000, 0, 0), 0), ((0, -1000, 0), 0), ((0, 0, 5000), 0), ((1000.5, 0, 0), 1), ((1000.5, 0, 0), 1),
                 ((2000, 0, 0), 1), ((2001, 0, 0), 2)]
        for (dx, dy, dz), sent in cases:
            with self.subTest(move=(dx, dy, dz)):
                self.position[:] = [5000.0 + dx, 7000.0 + dy, dz]
                self.dialog.OnUpdate()
                self.assertEqual(len(self.net.called("SendExchangeExitPacket")), sent)
        self.assertTrue(self.dialog.IsShow())

    def test_the_title_bar_asks_and_the_server_closes(self):
        self.open()
        self.dialog.OpenPickMoneyDialog()
        self.assertTrue(self.dialog.dlgPickMoney.IsShow())
        sx.clickAt(self.dialog.GetChild("TitleBar").btnClose)
        self.assertEqual(self.net.called("SendExchangeExitPacket"), [()])
        self.assertTrue(self.dialog.IsShow())
        self.dialog.CloseDialog()
        self.assertFalse(self.dialog.IsShow() or self.dialog.dlgPickMoney.IsShow())
        self.assertEqual(self.wndMgr.called("OnceIgnoreMouseLeftButtonUpEvent"), [()])
        self.assertEqual(self.tooltip.named("HideToolTip"), [()])
        self.assertEqual(len(self.net.called("SendExchangeExitPacket")), 1)

    def test_tooltips_of_both_sides(self):
        self.dialog.OverInOwnerItem(3)
        self.dialog.OverInTargetItem(4)
        self.dialog.OverOutItem()
        self.dialog.OnTop()
        self.assertEqual(self.tooltip.calls, [("SetExchangeOwnerItem", 3), ("SetExchangeTargetItem", 4),
                                              ("HideToolTip",), ("SetTop",)])
        self.dialog.SetItemToolTip(0)
        self.dialog.OverInOwnerItem(3)
        self.dialog.CloseDialog()


class ExchangeActionsTest(ExchangeCase):
    def setUp(self):
        super().setUp()
        self.open()

    def test_the_money_field(self):
        self.trade.money[0] = 10
        self.dialog.OpenPickMoneyDialog()
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.EXCHANGE_CANT_EDIT_MONEY)])
        self.assertFalse(self.dialog.dlgPickMoney.IsShow())
        self.trade.money[0] = 0
        sx.clickAt(self.dialog.OwnerMoneyButton)
        self.assertTrue(self.dialog.dlgPickMoney.IsShow())
        self.dialog.OnPickMoney(250)
        self.assertEqual(self.net.called("SendExchangeElkAddPacket"), [(250,)])

    def test_drops_on_an_empty_own_slot(self):
        special = [
            player.SLOT_TYPE_UPGRADE_INVENTORY,
            player.SLOT_TYPE_BOOK_INVENTORY,
            player.SLOT_TYPE_CHANGE_INVENTORY,
            player.SLOT_TYPE_GIFTBOX_INVENTORY,
            player.SLOT_TYPE_STONE_INVENTORY]
        for slotType in [player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY] + special:
            with self.subTest(slotType=slotType):
                self.net.calls[:] = []
                self.mouse.calls[:] = []
                self.carry(9, POTION, slotType)
                with overridden(player, GetItemIndex=lambda window, cell: POTION if cell == 9 else 0):
                    self.dialog.SelectOwnerEmptySlot(17)
                self.assertEqual(self.net.called("SendExchangeItemAddPacket"),
                                 [(player.SlotTypeToInvenType(slotType), 9, 17)])
                self.assertEqual(self.mouse.named("DeattachObject"), [()])

    def test_special_storage_items_stay_out_with_that_switch_off(self):
        with overridden(uiExchange.app, QEL_ENABLE_SPECIAL_STORAGE=0):
            for slotType in (player.SLOT_TYPE_UPGRADE_INVENTORY, player.SLOT_TYPE_STONE_INVENTORY):
                with self.subTest(slotType=slotType):
                    self.carry(9, POTION, slotType)
                    self.dialog.SelectOwnerEmptySlot(17)
            self.carry(9, POTION, player.SLOT_TYPE_INVENTORY)
            self.dialog.SelectOwnerEmptySlot(17)
        self.assertEqual(self.net.called("SendExchangeItemAddPacket"), [(player.INVENTORY, 9, 17)])
        self.assertEqual(len(self.mouse.named("DeattachObject")), 3)

    def test_refused_and_other_drops(self):
        self.carry(9, BOUND, player.SLOT_TYPE_INVENTORY)
        self.dialog.SelectOwnerEmptySlot(2)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.EXCHANGE_CANNOT_GIVE)])
        self.carry(1, 0, player.SLOT_TYPE_SKILL)
        self.dialog.SelectOwnerEmptySlot(2)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 2)
        self.mouse.results["isAttached"] = 0
        self.dialog.SelectOwnerEmptySlot(2)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 2)
        self.assertEqual(self.net.calls, [])

    def test_money_on_the_cursor(self):
        self.mouse.results.update(isAttached=1, IsAttachedMoney=1, GetAttachedMoneyAmount=900,
                                  GetAttachedItemIndex=player.ITEM_MONEY, GetAttachedItemCount=900)
        self.dialog.SelectOwnerItemSlot(4)
        self.assertEqual(self.mouse.named("DeattachObject"), [])
        self.dialog.SelectOwnerEmptySlot(5)
        self.assertEqual(self.net.called("SendExchangeElkAddPacket"), [(900,), (900,)])
        self.assertEqual(self.mouse.named("DeattachObject"), [()])
        self.carry(9, POTION, player.SLOT_TYPE_INVENTORY)
        self.dialog.SelectOwnerItemSlot(4)
        self.assertEqual(self.net.called("SendExchangeItemAddPacket"), [])


class ChequeExchangeTest(ExchangeCase):
    """The window with the cheque switch on: the cheque layout and its three cheque names. The
    engine keeps no cheques, so both cheque fields read 0 and none can be offered."""

    def setUp(self):
        self.freshStack = contextlib.ExitStack()
        self.addCleanup(self.freshStack.close)
        self.freshStack.enter_context(configfixture.freshModule("uiPickMoney", ENABLE_CHEQUE_SYSTEM=1))
        self.module = self.freshStack.enter_context(configfixture.freshModule("uiExchange", ENABLE_CHEQUE_SYSTEM=1))
        self.freshStack.enter_context(overridden(app, ENABLE_CHEQUE_SYSTEM=1))
        super().setUp()
        self.open()

    def test_the_cheque_layout_with_two_grids_of_12(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (290, 189))
        for grid in (self.dialog.OwnerSlot, self.dialog.TargetSlot):
            self.assertEqual(grid.GetSlotCount(), 12)
        self.assertEqual(self.dialog.OwnerCheque.GetText(), "0")
        self.assertEqual(self.dialog.TargetCheque.GetText(), "0")
        self.assertIs(self.dialog.OwnerChequeButton, self.dialog.GetChild("Owner_Cheque"))

    def test_the_cheque_field_opens_the_amount_dialog_on_its_cheque_line(self):
        sx.clickAt(self.dialog.OwnerChequeButton)
        board = self.dialog.dlgPickMoney
        self.assertTrue(board.IsShow())
        self.assertTrue(board.pickChequeValueEditLine.IsFocus())
        self.assertEqual(board.chequeMaxValue, 0)
        # A cheque amount is held to the maximum of 0: nothing is offered.
        board.pickChequeValueEditLine.SetText("5")
        board.OnAccept()
        self.assertEqual(self.net.calls, [])

    def test_money_entered_with_the_cheque_layout_is_offered(self):
        self.trade.money[0] = 0
        with overridden(player, GetElk=lambda: 1000):
            sx.clickAt(self.dialog.OwnerMoneyButton)
        board = self.dialog.dlgPickMoney
        board.pickValueEditLine.SetText("250")
        board.OnAccept()
        self.assertEqual(self.net.called("SendExchangeElkAddPacket"), [(250,)])
        self.assertFalse(board.IsShow())


if __name__ == "__main__":
    unittest.main()
