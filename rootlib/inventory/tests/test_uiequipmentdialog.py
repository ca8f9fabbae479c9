"""The equipment view dialog over the real window manager and item table: its layout and
bindings, the records of one equipment packet (items, counts, sockets, attributes), the
tooltip it fills from them, closing by button and Escape, destruction, and the owner's map of
one dialog per viewed character."""
import contextlib
import gc
import io
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import item  # noqa: E402
import player  # noqa: E402
import uiEquipmentDialog  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window modules.
LOCALE = configfixture.localeInfo
WEAPON, ARMOUR, RING, ARROW = 19, 11209, 71135, 8000
VIEWED, OTHER = 4711, 4712
CELLS = [(0, 39, 37, 32, 64), (1, 39, 2, 32, 32), (2, 39, 145, 32, 32), (3, 75, 67, 32, 32), (4, 3, 3, 32, 96),
         (5, 114, 67, 32, 32), (6, 114, 35, 32, 32), (7, 2, 145, 32, 32), (8, 75, 145, 32, 32),
         (9, 114, 2, 32, 32), (10, 75, 35, 32, 32), (23, 39, 106, 32, 32)]


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(WEAPON, "Sword+9", itemType=item.ITEM_TYPE_WEAPON, size=2),
               itemRecord(ARMOUR, "Armour", itemType=item.ITEM_TYPE_ARMOR, size=2),
               itemRecord(RING, "Ring"), itemRecord(ARROW, "Arrow")])


def tearDownModule():
    sx.stopDevice()


class Names(object):
    """The character names the client knows: an unknown VID reads as the engine gives it."""

    def __init__(self, names):
        self.names = names

    def GetNameByVID(self, vid):
        return self.names.get(vid, "None")


class OwnerStandIn(object):
    """The interface owner's part in the dialog's life: its map from VID to dialog, the calls
    it passes on and its close event, as the interface does them."""

    def __init__(self, tooltip):
        self.tooltip = tooltip
        self.equipmentDialogDict = {}

    def OpenEquipmentDialog(self, vid):
        dialog = uiEquipmentDialog.EquipmentDialog()
        dialog.SetItemToolTip(self.tooltip)
        dialog.SetCloseEvent(ui.__mem_func__(self.CloseEquipmentDialog))
        dialog.Open(vid)
        self.equipmentDialogDict[vid] = dialog

    def SetEquipmentDialogItem(self, vid, *args):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogItem(*args)

    def CloseEquipmentDialog(self, vid):
        self.equipmentDialogDict.pop(vid, None)

    def Close(self):
        for dialog in self.equipmentDialogDict.values():
            dialog.Destroy()
        self.equipmentDialogDict = {}


class EquipmentDialogTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(uiEquipmentDialog, chr=Names({VIEWED: "Viewed", OTHER: "Other"})))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.tooltip = RecordingStandIn()
        self.closed = []
        self.dialog = uiEquipmentDialog.EquipmentDialog()
        self.dialog.SetItemToolTip(self.tooltip)
        self.dialog.SetCloseEvent(self.closed.append)

    def tearDown(self):
        if self.dialog.board is not None:
            self.dialog.Destroy()
        self.dialog = None
        gc.collect()
        self.stack.close()

    def slotCalls(self, cell):
        hWnd = self.dialog.slotWindow.hWnd
        return [(name, args[2:]) for name, args in self.wnd.calls
                if name in ("SetSlot", "SetSlotCount", "ClearSlot") and args[:2] == (hWnd, cell)]

    def test_the_layout_holds_the_twelve_cells_and_centres_the_picture(self):
        with recordedEngineModule(ui, "wndMgr") as wnd:
            dialog = uiEquipmentDialog.EquipmentDialog()
        appended = [args[1:] for name, args in wnd.calls
                    if name == "AppendSlot" and args[0] == dialog.slotWindow.hWnd]
        self.assertEqual(appended, CELLS)
        self.assertEqual((dialog.GetWidth(), dialog.GetHeight()), (180, 230))
        self.assertFalse(dialog.IsShow())
        slotWindow = dialog.slotWindow
        self.assertEqual((slotWindow.GetWidth(), slotWindow.GetHeight()), (150, 182))
        self.assertEqual(tuple(slotWindow.GetLocalPosition()), (3, 3))
        picture = dialog.GetChild("EquipmentBaseImage")
        board = dialog.board
        boardX, boardY = board.GetGlobalPosition()
        pictureX, pictureY = picture.GetGlobalPosition()
        self.assertEqual((pictureX - boardX, pictureY - boardY),
                         ((board.GetWidth() - picture.GetWidth()) // 2,
                          (board.GetHeight() - picture.GetHeight()) // 2 + 9))
        dialog.Destroy()

    def test_open_titles_centres_raises_and_shows(self):
        for vid, title in ((VIEWED, "Viewed"), (99, "None")):
            with self.subTest(vid=vid):
                self.dialog.itemDataDict = {1: (RING, 0, [0] * 4, [(0, 0)] * 7)}
                self.dialog.Open(vid)
                self.assertEqual(self.dialog.vid, vid)
                self.assertEqual(self.dialog.itemDataDict, {})
                self.assertEqual(self.dialog.board.titleName.GetText(), title)
                self.assertTrue(self.dialog.IsShow())
                self.assertEqual(tuple(self.dialog.GetGlobalPosition()),
                                 ((sx.SCREEN_WIDTH - 180) // 2, (sx.SCREEN_HEIGHT - 230) // 2))

    def test_counts_of_one_or_less_show_no_number(self):
        self.dialog.Open(VIEWED)
        for cell, count, shown in ((9, 2, 2), (9, 1, 0), (9, 0, 0), (9, 200, 200)):
            with self.subTest(count=count):
                del self.wnd.calls[:]
                self.dialog.SetEquipmentDialogItem(cell, ARROW, count)
                self.assertEqual(self.slotCalls(cell)[-1], ("SetSlotCount", (shown,)))
                self.assertEqual(self.dialog.itemDataDict[cell], (ARROW, shown, [0] * 4, [(0, 0)] * 7))

    def test_a_vnum_of_0_clears_the_cell_and_shows_no_tooltip(self):
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogItem(1, 0, 1)
        self.assertEqual(self.slotCalls(1), [("ClearSlot", ())])
        self.dialog.OverInItem(1)
        self.assertEqual(self.tooltip.calls, [])

    def test_sockets_and_attributes_are_stored_in_range_only(self):
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogSocket(4, 0, 28030)
        self.dialog.SetEquipmentDialogAttr(4, 0, 1, 500)
        self.assertNotIn(4, self.dialog.itemDataDict)
        self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
        for socketIndex in (-1, player.VAREK_SOCKET_MAX_NUM):
            self.dialog.SetEquipmentDialogSocket(4, socketIndex, 5)
        for attrIndex in (-1, player.ATTRIBUTE_SLOT_MAX_NUM):
            self.dialog.SetEquipmentDialogAttr(4, attrIndex, 1, 5)
        self.assertEqual(self.dialog.itemDataDict[4], (WEAPON, 0, [0] * 4, [(0, 0)] * 7))
        self.dialog.SetEquipmentDialogSocket(4, 3, 28030)
        self.dialog.SetEquipmentDialogAttr(4, 6, 1, 500)
        self.assertEqual(self.dialog.itemDataDict[4], (WEAPON, 0, [0, 0, 0, 28030], [(0, 0)] * 6 + [(1, 500)]))
        # A later item call starts the record afresh, and records never share their lists.
        self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
        self.dialog.SetEquipmentDialogItem(0, ARMOUR, 1)
        self.dialog.SetEquipmentDialogSocket(0, 0, 7)
        self.assertEqual(self.dialog.itemDataDict[4], (WEAPON, 0, [0] * 4, [(0, 0)] * 7))
        self.assertEqual(self.dialog.itemDataDict[0][2], [7, 0, 0, 0])

    def test_a_record_without_a_cell_is_stored_and_shown_nowhere(self):
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogItem(15, RING, 1)
        self.assertIn(15, self.dialog.itemDataDict)
        self.assertFalse(self.dialog.slotWindow.HasSlot(15))

    def test_the_tooltip_shows_the_sent_sockets_and_attributes(self):
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
        self.dialog.SetEquipmentDialogSocket(4, 0, 28030)
        self.dialog.SetEquipmentDialogAttr(4, 0, 1, 500)
        self.dialog.OverInItem(4)
        self.assertEqual(self.tooltip.calls,
                         [("ClearToolTip",), ("AddItemData", WEAPON, [28030, 0, 0, 0], [(1, 500)] + [(0, 0)] * 6),
                          ("ShowToolTip",)])
        self.dialog.OverOutItem()
        self.assertEqual(self.tooltip.calls[-1], ("HideToolTip",))
        del self.tooltip.calls[:]
        self.dialog.OverInItem(2)
        self.assertEqual(self.tooltip.calls, [])

    def test_the_real_item_tooltip_takes_the_record(self):
        import uiToolTip
        tooltip = uiToolTip.ItemToolTip()
        self.dialog.SetItemToolTip(tooltip)
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
        self.dialog.OverInItem(4)
        self.assertTrue(tooltip.IsShow())
        self.dialog.OverOutItem()
        self.assertFalse(tooltip.IsShow())

    def test_close_button_and_escape_close_and_tell_the_vid(self):
        for close in (lambda: sx.clickAt(self.dialog.board.titleBar.btnClose, 2, 2), self.dialog.OnPressEscapeKey):
            with self.subTest(close=close):
                self.closed[:] = []
                self.dialog.SetItemToolTip(self.tooltip)
                self.dialog.Open(VIEWED)
                self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
                close()
                self.assertEqual(self.closed, [VIEWED])
                self.assertFalse(self.dialog.IsShow())
                self.assertEqual((self.dialog.itemDataDict, self.dialog.tooltipItem), ({}, None))
                self.dialog.OverInItem(4)
        self.assertTrue(self.dialog.OnPressEscapeKey())
        self.assertEqual([call for call in self.tooltip.calls if call[0] == "HideToolTip"], [])

    def test_destroy_tells_nobody_and_drops_the_children(self):
        self.dialog.Open(VIEWED)
        self.dialog.Destroy()
        self.assertEqual(self.closed, [])
        self.assertEqual((self.dialog.board, self.dialog.slotWindow), (None, None))

    def test_construction_and_release_write_their_trace_lines(self):
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            dialog = uiEquipmentDialog.EquipmentDialog()
            dialog.Destroy()
            # The recorded window manager calls name the window: they go before it can be released.
            del self.wnd.calls[:]
            del dialog
            gc.collect()
        self.assertEqual([line for line in output.getvalue().splitlines() if "EQUIPMENT DIALOG" in line],
                         ["NEW EQUIPMENT DIALOG " + "-" * 76, "-" * 76 + " DELETE EQUIPMENT DIALOG "])

    def test_the_owner_keeps_one_dialog_per_viewed_character(self):
        owner = OwnerStandIn(self.tooltip)
        owner.OpenEquipmentDialog(VIEWED)
        owner.SetEquipmentDialogItem(VIEWED, 4, WEAPON, 1)
        owner.OpenEquipmentDialog(VIEWED)
        owner.SetEquipmentDialogItem(VIEWED, 0, ARMOUR, 1)
        owner.OpenEquipmentDialog(OTHER)
        self.assertEqual(sorted(owner.equipmentDialogDict), [VIEWED, OTHER])
        self.assertEqual(list(owner.equipmentDialogDict[VIEWED].itemDataDict), [0])
        gc.collect()
        shown = [window for window in owner.equipmentDialogDict.values() if window.IsShow()]
        self.assertEqual(len(shown), 2)
        owner.equipmentDialogDict[OTHER].OnPressEscapeKey()
        self.assertEqual(list(owner.equipmentDialogDict), [VIEWED])
        closed = []
        owner.equipmentDialogDict[VIEWED].SetCloseEvent(closed.append)
        owner.Close()
        self.assertEqual((owner.equipmentDialogDict, closed), ({}, []))

    def test_destroy_leaves_the_shared_tooltip_to_its_owner(self):
        import uiToolTip
        tooltip = uiToolTip.ItemToolTip()
        self.dialog.SetItemToolTip(tooltip)
        self.dialog.Open(VIEWED)
        self.dialog.SetEquipmentDialogItem(4, WEAPON, 1)
        self.dialog.OverInItem(4)
        self.dialog.Destroy()
        self.assertFalse(getattr(tooltip, "WocIsDestroyed", False))
        tooltip.ClearToolTip()
        tooltip.SetItemToolTip(WEAPON)
        self.assertTrue(tooltip.IsShow())
        tooltip.HideToolTip()


if __name__ == "__main__":
    unittest.main()
