"""The socket-stone selection window: which stones it lists and in what rows, the answer it
sends through the real net module for a choice and for a close, and the tooltip forwarding."""
import types
import unittest

import app
import item
import player
import wndMgr

from configfixture import overridden
import sysdialogfixture as sx
import gamedatafixture as gd
from gamefixture import recordedEngineModule, RecordingStandIn

import uiSelectItem

STONE_0, STONE_2, STONE_3, POTION = 28030, 28232, 28330, 27001
BOARD_WIDTH = 184


def setUpModule():
    sx.startDevice()
    gd.loadItems([gd.itemRecord(STONE_0, "Stone of Might+0", item.ITEM_TYPE_VAREK),
                  gd.itemRecord(STONE_2, "Stone of Might+2", item.ITEM_TYPE_VAREK),
                  gd.itemRecord(STONE_3, "Stone of Might+3", item.ITEM_TYPE_VAREK),
                  gd.itemRecord(POTION, "Red potion")])


def tearDownModule():
    sx.stopDevice()


def stoneStorage():
    """The player module as the window sees it, with the stone storage served from the main
    inventory's cells (the test host seeds the main inventory only)."""
    view = types.ModuleType("player")
    view.__dict__.update({name: getattr(player, name) for name in dir(player) if not name.startswith("__")})

    def fromStorage(function):
        def read(*args):
            if len(args) >= 2 and args[0] == player.STONE_INVENTORY:
                args = args[1:]
            return function(*args)
        return read
    for name in ("GetItemIndex", "GetItemCount", "GetItemGrade"):
        setattr(view, name, fromStorage(getattr(player, name)))
    return view


class SelectItemWindowTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.seeded = {}
        self.window = uiSelectItem.SelectItemWindow()
        self.window.Hide()
        self.net = recordedEngineModule(uiSelectItem, "net")
        self.sent = self.net.__enter__()

    def tearDown(self):
        self.net.__exit__(None, None, None)
        for cell in self.seeded:
            player.SetItemData(cell, 0, 0)
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        self.pictures.__exit__(None, None, None)

    def seed(self, cells):
        for cell, (vnum, count) in cells.items():
            player.SetItemData(cell, vnum, count)
            self.seeded[cell] = vnum

    def openWithout(self):
        with overridden(app, QEL_ENABLE_SPECIAL_STORAGE=0):
            self.window.Open()

    def test_the_layout_at_its_fixed_place(self):
        self.assertEqual(tuple(self.window.GetGlobalPosition()), (100, 20))
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (BOARD_WIDTH, 332))
        self.assertEqual(tuple(self.window.itemSlot.GetLocalPosition()), (12, 34))

    def test_only_stones_up_to_grade_two_are_listed_in_cell_order(self):
        self.seed({3: (STONE_2, 4), 7: (POTION, 1), 9: (STONE_3, 1), 20: (STONE_0, 1), 40: (STONE_0, 2)})
        self.openWithout()
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.inventorySlotPosDict, {0: 3, 1: 20, 2: 40})
        self.assertEqual(self.window.GetHeight(), 172)

    def test_rows_and_heights(self):
        for listed, rows in ((0, 3), (14, 3), (15, 3), (16, 4), (45, 9), (60, 11)):
            with self.subTest(listed=listed):
                for cell in list(self.seeded):
                    player.SetItemData(cell, 0, 0)
                self.seeded.clear()
                self.seed({cell: (STONE_0, 1) for cell in range(listed)})
                self.openWithout()
                self.assertEqual(len(self.window.inventorySlotPosDict), min(listed, 55))
                self.assertEqual(self.window.GetHeight(), 76 + 32 * rows)
                self.assertEqual(self.window.board.GetHeight(), 76 + 32 * rows)

    def test_the_stone_storage_is_read_with_the_switch_on(self):
        self.seed({2: (STONE_0, 1), 50: (STONE_0, 1)})
        with overridden(uiSelectItem, player=stoneStorage()):
            self.window.Open()
        # The storage has one page of 45 cells: cell 50 lies beyond it.
        self.assertEqual(self.window.inventorySlotPosDict, {0: 2})

    def test_a_click_sends_the_cell_of_the_slot_once_and_hides(self):
        self.seed({5: (STONE_0, 1), 11: (STONE_2, 3)})
        self.openWithout()
        ignored = []
        with overridden(wndMgr, OnceIgnoreMouseLeftButtonUpEvent=lambda: ignored.append(1)):
            self.window.itemSlot.eventSelectItemSlot(1)
        self.assertEqual(self.sent.called("SendSelectItemPacket"), [(11,)])
        self.assertEqual(ignored, [1])
        self.assertFalse(self.window.IsShow())

    def test_closing_sends_zero(self):
        for close in (lambda: sx.clickAt(self.window.btnExit), self.window.Close):
            with self.subTest():
                del self.sent.calls[:]
                self.openWithout()
                close()
                self.assertEqual(self.sent.called("SendSelectItemPacket"), [(0,)])
                self.assertFalse(self.window.IsShow())

    def test_the_escape_key_is_not_taken(self):
        self.assertFalse(hasattr(self.window, "OnPressEscapeKey"))

    def test_the_tooltip_shows_the_listed_stone(self):
        self.seed({6: (STONE_0, 1)})
        self.openWithout()
        self.window.OverInItem(0)
        self.window.OverOutItem()
        tooltip = RecordingStandIn()
        self.window.SetItemToolTip(tooltip)
        with overridden(app, QEL_ENABLE_SPECIAL_STORAGE=0):
            self.window.OverInItem(0)
        self.window.OverInItem(0)
        self.window.OverOutItem()
        self.assertEqual(tooltip.calls, [("SetInventoryItem", 6), ("SetInventoryItem", 6, player.STONE_INVENTORY),
                                         ("HideToolTip",)])

    def test_a_missing_child_ends_the_program(self):
        aborted = []
        with overridden(app, Abort=lambda: aborted.append(True)), \
                overridden(uiSelectItem.ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["x"]):
            with self.assertRaises(SystemExit):
                uiSelectItem.SelectItemWindow()
        self.assertEqual(aborted, [True])


if __name__ == "__main__":
    unittest.main()
