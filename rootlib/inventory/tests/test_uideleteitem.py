"""The bulk delete and sell window over the real window manager, item table, player item data
and occupancy grid: its layout, storing items from the mouse and without it with the acceptance
rules, taking them out, the summed sale value, the cells it draws and the question with the
requests it sends."""
import contextlib
import gc
import struct
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import app  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import uiDeleteItem  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
L = localeInfo = configfixture.localeInfo
POTION, SWORD, REFUSED, OTHER_REFUSED = 27001, 19, 72726, 72730
CELLS = {2: (POTION, 5), 3: (SWORD, 1), 4: (REFUSED, 1), 6: (POTION, 1), 8: (OTHER_REFUSED, 1)}


def priced(record, price):
    """An item_proto record with its shop sale price."""
    record = bytearray(record)
    struct.pack_into("<q", record, 134, price)
    return bytes(record)


def setUpModule():
    sx.startDevice()
    loadItems([priced(itemRecord(POTION, "Potion"), 100),
               priced(itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3), 2000),
               itemRecord(REFUSED, "Refused"), itemRecord(OTHER_REFUSED, "Refused too")])


def tearDownModule():
    sx.stopDevice()


class DeleteItemTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = RecordingStandIn()
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.stack.enter_context(overridden(uiDeleteItem, net=self.net, chat=self.chat))
        self.stack.enter_context(overridden(uiDeleteItem.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(constInfo, ITEM_DELETE_LIST={"stale": 1}))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        for cell, (vnum, count) in CELLS.items():
            player.SetItemData(cell, vnum, count)
        self.window = uiDeleteItem.DeleteItem()
        self.window.Hide()
        self.window.Open()

    def tearDown(self):
        if self.window.questionDialog:
            self.window.questionDialog.Close()
        self.window.Destroy()
        self.window = None
        # The recorded window manager calls name the window: they go before it can be released.
        self.wnd = None
        for cell in CELLS:
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()

    def drop(self, cell, slotType, position):
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position)
        self.window.OnSelectEmptySlot(cell)

    def drawn(self):
        """The cells drawn by the last redraw: cell -> (item number, count)."""
        hWnd, shown = self.window.itemSlot.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {cell: tuple(value) for cell, value in shown.items()}

    def test_the_layout_and_an_empty_opening(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (21 + 11 * 32, 74 + 9 * 32))
        self.assertEqual(self.window.itemSlot.GetSlotCount(), 99)
        self.assertEqual(constInfo.ITEM_DELETE_LIST, {})
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.window.Close()
        self.assertFalse(self.window.IsShow())
        self.assertEqual((self.window.itemStock, self.window.money, constInfo.ITEM_DELETE_LIST), ({}, 0, {}))
        self.window.Open()
        self.assertEqual(self.drawn(), {})
        self.window.OnUpdate()
        self.assertEqual(self.window.totalPriceText.GetText(), L.NumberToMoneyStringNew2(0))

    def test_storing_without_the_mouse_takes_the_first_free_place(self):
        self.window.AddItemWithoutMouse(player.INVENTORY, 6)
        self.window.AddItemWithoutMouse(player.INVENTORY, 3)
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.window.AddItemWithoutMouse(player.INVENTORY, 7)
        self.assertEqual(self.window.itemStock, {0: (player.INVENTORY, 6), 1: (player.INVENTORY, 3),
                                                 2: (player.INVENTORY, 2)})
        self.assertEqual(constInfo.ITEM_DELETE_LIST, self.window.itemStock)
        self.assertFalse(self.window.grid.is_empty(23, 1, 1))
        self.assertEqual(self.drawn(), {0: (POTION, 0), 1: (SWORD, 0), 2: (POTION, 5)})
        self.assertEqual(self.window.money, 100 + 2000 + 500)
        self.window.OnUpdate()
        self.assertEqual(self.window.totalPriceText.GetText(), L.NumberToMoneyStringNew2(2600))

    def test_a_full_grid_stores_nothing_and_says_nothing(self):
        self.window.grid.put(0, 11, 9)
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.assertEqual((self.window.itemStock, self.chat.calls), ({}, []))

    def test_the_acceptance_rules(self):
        cases = [(player.INVENTORY, 180, [L.DELETE_ITEM_ERROR_1]), (player.INVENTORY, 4, [L.DELETE_ITEM_ERROR_4]),
                 (player.INVENTORY, 8, [L.DELETE_ITEM_ERROR_4])]
        for invenType, position, lines in cases:
            with self.subTest(position=position):
                self.chat.calls[:] = []
                player.SetItemData(180, POTION, 1)
                try:
                    self.window.AddItemWithoutMouse(invenType, position)
                finally:
                    player.SetItemData(180, 0, 0)
                self.assertEqual(self.chat.calls, [("AppendChat", 1, line) for line in lines])
                self.assertEqual(self.window.itemStock, {})
        self.assertTrue(self.window._DeleteItem__CanProcessItem(POTION, player.DRAGON_SOUL_INVENTORY, 180))

    def test_drops_from_the_mouse(self):
        self.drop(12, player.SLOT_TYPE_INVENTORY, 3)
        self.assertEqual(self.window.itemStock, {12: (player.INVENTORY, 3)})
        # Below the sword, past the last row, the same item again, a foreign slot type: all release only.
        for cell, slotType, position in ((23, player.SLOT_TYPE_INVENTORY, 2), (88, player.SLOT_TYPE_INVENTORY, 3),
                                         (90, player.SLOT_TYPE_INVENTORY, 3), (0, player.SLOT_TYPE_INVENTORY, 3),
                                         (0, player.SLOT_TYPE_QUICK_SLOT, 2), (12, player.SLOT_TYPE_INVENTORY, 2)):
            with self.subTest(cell=cell, slotType=slotType):
                self.mouse.calls[:] = []
                self.drop(cell, slotType, position)
                self.assertEqual(self.mouse.named("DeattachObject"), [()])
                self.assertEqual(self.window.itemStock, {12: (player.INVENTORY, 3)})
        self.assertEqual(self.chat.calls, [])
        self.mouse.results["isAttached"] = 0
        self.window.OnSelectEmptySlot(0)
        self.assertEqual(self.window.itemStock, {12: (player.INVENTORY, 3)})

    def test_the_book_page_passes_only_with_special_storage(self):
        stored = []
        with overridden(player, SlotTypeToInvenType=lambda slotType: player.INVENTORY):
            for switch in (1, 0):
                with overridden(app, QEL_ENABLE_SPECIAL_STORAGE=switch):
                    self.window.ClearAll()
                    self.drop(0, player.SLOT_TYPE_BOOK_INVENTORY, 2)
                    stored.append(dict(self.window.itemStock))
        self.assertEqual(stored, [{0: (player.INVENTORY, 2)}, {}])

    def test_taking_out_subtracts_the_price_now_with_a_floor(self):
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.window.AddItemWithoutMouse(player.INVENTORY, 3)
        self.mouse.results["isAttached"] = 1
        self.window.OnSelectItemSlot(0)
        self.assertEqual((len(self.window.itemStock), self.mouse.named("DeattachObject")), (2, [()]))
        self.mouse.results["isAttached"] = 0
        player.SetItemData(2, POTION, 2)
        self.window.OnSelectItemSlot(0)
        self.assertEqual(self.window.money, 500 + 2000 - 200)
        self.assertEqual(self.window.itemStock, {1: (player.INVENTORY, 3)})
        self.assertEqual(constInfo.ITEM_DELETE_LIST, {1: (player.INVENTORY, 3)})
        self.assertTrue(self.window.grid.is_empty(0, 1, 1))
        self.window.money = 10
        self.window.OnSelectItemSlot(1)
        self.window.OnSelectItemSlot(50)
        self.assertEqual((self.window.money, self.window.itemStock), (0, {}))
        self.assertTrue(self.window.grid.is_empty(1, 1, 3))
        self.assertEqual(self.drawn(), {})

    def test_an_emptied_inventory_cell_stays_held(self):
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        player.SetItemData(2, 0, 0)
        self.window.Refresh()
        self.assertEqual(self.drawn(), {})
        self.assertEqual(self.window.itemStock, {0: (player.INVENTORY, 2)})

    def test_an_empty_window_asks_nothing(self):
        self.window.OnDeleteRequest()
        self.window.OnSellRequest()
        self.assertEqual(self.chat.calls, [("AppendChat", 1, L.DELETE_ITEM_ERROR_3),
                                           ("AppendChat", 1, L.DELETE_ITEM_ERROR_2)])
        self.assertIsNone(self.window.questionDialog)

    def test_the_question_sends_one_request_per_item_or_nothing(self):
        for cell in (2, 3, 6):
            self.window.AddItemWithoutMouse(player.INVENTORY, cell)
        cases = [(self.window.OnDeleteRequest, L.DELETE_ITEM_DELETE_CHECK, "SendItemDestroyPacket"),
                 (self.window.OnSellRequest, L.DELETE_ITEM_SELL_CHECK, "SendItemSellPacket")]
        for ask, text, request in cases:
            with self.subTest(request=request):
                ask()
                question = self.window.questionDialog
                self.assertEqual(question.textLine.GetText(), text % 3)
                sx.clickAt(question.cancelButton, 2, 2)
                self.assertEqual((self.net.calls, len(self.window.itemStock)), ([], 3))
                self.assertIsNone(self.window.questionDialog)
        self.window.OnDeleteRequest()
        question = self.window.questionDialog
        sx.clickAt(question.acceptButton, 2, 2)
        self.assertFalse(question.IsShow())
        self.assertEqual(
            sorted(
                self.net.calls), [
                ("SendItemDestroyPacket", cell, player.INVENTORY) for cell in (
                    2, 3, 6)])
        self.assertEqual((self.window.itemStock, self.window.money, self.window.questionDialog), ({}, 0, None))
        self.assertTrue(self.window.IsShow())
        for cell in (2, 3):
            self.window.AddItemWithoutMouse(player.INVENTORY, cell)
        self.net.calls[:] = []
        self.window.OnSellRequest()
        self.window.ExecuteAction(True, uiDeleteItem._ACTION_SELL)
        self.assertEqual(sorted(self.net.calls), [("SendItemSellPacket", cell, player.INVENTORY) for cell in (2, 3)])
        self.window.ExecuteAction(True, uiDeleteItem._ACTION_SELL)
        self.assertEqual(len(self.net.calls), 2)

    def test_a_question_text_without_its_number_is_shown_as_it_stands(self):
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        with overridden(uiDeleteItem.localeInfo, DELETE_ITEM_DELETE_CHECK="Delete them all?"):
            self.window.OnDeleteRequest()
        self.assertEqual(self.window.questionDialog.textLine.GetText(), "Delete them all?")

    def test_the_tooltip_and_escape(self):
        tooltip = RecordingStandIn()
        self.window.SetItemToolTip(tooltip)
        self.window.AddItemWithoutMouse(player.INVENTORY, 2)
        self.window.OnOverInItem(0)
        self.window.OnOverInItem(1)
        self.window.OnOverOutItem()
        self.assertEqual(tooltip.calls, [("SetDeleteItem", player.INVENTORY, 2, 0), ("HideToolTip",)])
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.window.GetAttributeCount(player.INVENTORY, 2), 0)


if __name__ == "__main__":
    unittest.main()
