"""The slot-based crafting cube and its result window over the real window manager, layout
loader and item table: the layout, the result and material lists with scrolling and the
placement by item height, the grid drawn from the inventory, the "/cube" requests of drops,
clicks, accept and close, the automatic placement from a material slot, the tooltips and the
walk-away check."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from itemcellsfixture import ItemCells

import grp
import player
import ui
import uiScriptLocale
import uicube

L = configfixture.localeInfo
ONE, TWO, THREE, ORE, RESULT = 30001, 30002, 30003, 30004, 72723
ENOUGH, MISSING = grp.GenerateColor(*uicube._ENOUGH_COLOUR), grp.GenerateColor(*uicube._MISSING_COLOUR)


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(ONE, "One"), itemRecord(TWO, "Two", size=2), itemRecord(THREE, "Three", size=3),
               itemRecord(ORE, "Ore"), itemRecord(RESULT, "Result", size=2)])


def tearDownModule():
    sx.stopDevice()


class Mouse(RecordingStandIn):
    def carry(self, slotType, position):
        self.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position)

    def DeattachObject(self):
        self.calls.append(("DeattachObject",))
        self.results["isAttached"] = 0


class CubeCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.cells = ItemCells()
        self.mouse = Mouse(results={"isAttached": 0})
        self.position = [1000.0, 2000.0, 5.0]
        self.stack.enter_context(overridden(uicube, player=self.cells))
        self.stack.enter_context(overridden(self.cells, GetMainCharacterPosition=lambda: tuple(self.position)))
        self.stack.enter_context(overridden(uicube.mouseModule, mouseController=self.mouse))
        self.net = self.stack.enter_context(recordedEngineModule(uicube, "net"))
        self.snd = self.stack.enter_context(recordedEngineModule(uicube, "snd"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.tooltip = RecordingStandIn(results={"AppendTextLine": lambda *args: RecordingStandIn()})
        self.window = uicube.CubeWindow()
        self.window.LoadWindow()
        self.window.Hide()
        self.window.SetItemToolTip(self.tooltip)

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        self.stack.close()
        gc.collect()

    def sent(self):
        return [args[0] for name, args in self.net.calls if name == "SendChatPacket"]

    def private(self, name):
        return getattr(self.window, "_CubeWindow__" + name)

    def slotItems(self, grid):
        shown = {}
        for name, args in self.wnd.calls:
            if args and args[0] == grid.hWnd:
                if name == "SetSlot":
                    shown[args[1]] = args[2]
                elif name == "ClearSlot":
                    shown.pop(args[1], None)
        return shown

    def openWith(self, results, materials):
        self.window.Open()
        for vnum, count in results:
            self.window.AddCubeResultItem(vnum, count)
        for index, column, vnum, count in materials:
            self.window.AddMaterialInfo(index, column, vnum, count)
        self.window.Refresh()


class LayoutAndListsTest(CubeCase):
    def test_layout_children_and_constants(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (285, 521))
        self.assertEqual(window.cubeSlot.GetSlotCount(), 24)
        self.assertEqual(len(window.materialSlots), 3)
        self.assertEqual(window.materialSlots[2][4].hWnd, window.GetChild("material35").hWnd)
        self.assertEqual((window.RESULT_SLOT_COUNT, window.CUBE_SLOT_COUNTX, window.CUBE_SLOT_COUNTY), (3, 8, 3))
        self.assertEqual(window.needMoney.GetText(), L.NumberToMoneyString(0))

    def test_rows_pack_the_materials_and_place_slots_by_height(self):
        self.openWith([(RESULT, 1), (ONE, 2), (THREE, 1)],
                      [(0, 1, ONE, 2), (0, 1, TWO, 1), (0, 3, THREE, 1), (1, 0, TWO, 5)])
        window = self.window
        self.assertEqual(self.slotItems(window.resultSlots[0]), {0: RESULT})
        self.assertEqual(self.slotItems(window.materialSlots[0][0]), {0: ONE})
        self.assertEqual(self.slotItems(window.materialSlots[0][1]), {0: THREE})
        self.assertEqual(self.slotItems(window.materialSlots[0][2]), {})
        for slot, size, position in ((window.resultSlots[0], (32, 64), 16), (window.resultSlots[1], (32, 32), 32),
                                     (window.resultSlots[2], (32, 96), 0), (window.materialSlots[1][0], (32, 64), 16)):
            self.assertEqual((slot.GetWidth(), slot.GetHeight()), size)
            self.assertEqual(slot.GetLocalPosition()[1], position)
        self.assertEqual(window.materialSlots[0][1].GetLocalPosition()[0], 90)

    def test_scrolling_moves_the_first_row(self):
        self.openWith([(ONE, n) for n in range(1, 6)], [])
        window = self.window
        for position, first in ((0.4, 0), (0.5, 1), (0.99, 1), (1.0, 2), (0.0, 0)):
            window.contentScrollbar.SetPos(position)
            self.assertEqual(window.firstSlotIndex, first)
        self.window.Open()
        self.window.AddCubeResultItem(ONE, 1)
        window.contentScrollbar.SetPos(1.0)
        self.assertEqual(window.firstSlotIndex, 0)

    def test_money_open_close_and_clear(self):
        window = self.window
        window.Open()
        window.UpdateInfo(1234567890123, ONE, 1)
        self.assertEqual(window.needMoney.GetText(), L.NumberToMoneyString(1234567890123))
        window.AddMaterialInfo(0, 4, ORE, 1)
        self.assertEqual(window.cubeMaterialInfos, {0: [[], [], [], [], [(ORE, 1)]]})
        window.ClearCubeResultItem()
        self.assertIn(0, window.cubeMaterialInfos)
        window.Close()
        self.assertEqual((window.needMoney.GetText(), window.cubeMaterialInfos, window.IsShow()), ("0", {}, False))
        self.assertEqual(self.sent(), [])
        self.assertTrue(window.isUsable)


class RequestsTest(CubeCase):
    def test_drops_and_clicks_on_the_grid(self):
        window = self.window
        self.cells.put(player.INVENTORY, 12, ORE, 4)
        window.Open()
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 12)
        self.private("OnSelectEmptySlot")(3)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 12)
        self.private("OnSelectEmptySlot")(5)
        self.assertEqual(window.cubeItemInfo, {5: 12})
        self.mouse.carry(player.SLOT_TYPE_SAFEBOX, 2)
        self.private("OnSelectEmptySlot")(6)
        self.assertEqual(self.mouse.results["isAttached"], 0)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 1)
        self.private("OnSelectItemSlot")(5)
        self.assertEqual(window.cubeItemInfo, {5: 12})
        self.private("OnSelectItemSlot")(5)
        self.assertEqual(window.cubeItemInfo, {})
        self.assertEqual(self.sent(), ["/cube add 3 12", "/cube add 5 12", "/cube del 5 "])
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/loginfail.wav",), ("sound/ui/drop.wav",)])

    def test_accept_close_and_walk_away(self):
        window = self.window
        window.Open()
        self.private("OnAcceptButtonClick")()
        self.cells.put(player.INVENTORY, 12, ORE, 4)
        window.cubeItemInfo[0] = 12
        self.private("OnAcceptButtonClick")()
        self.position[0] += 1000
        self.position[1] -= 900
        window.OnUpdate()
        self.assertTrue(window.IsShow())
        self.position[0] += 0.5
        window.OnUpdate()
        self.assertFalse(window.IsShow())
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(self.sent(), ["/cube make", "/cube close"])
        window.Open()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(self.sent()[-1], "/cube close")

    def test_a_crafted_stack_drops_out_of_the_grid(self):
        self.cells.put(player.INVENTORY, 12, ORE, 4)
        self.cells.put(player.INVENTORY, 13, ONE, 2)
        self.window.Open()
        self.window.cubeItemInfo.update({0: 12, 1: 13})
        self.cells.cells.pop((player.INVENTORY, 12))
        self.window.Clear()
        self.assertEqual(self.window.cubeItemInfo, {1: 13})


class AutomaticPlacementTest(CubeCase):
    def place(self, vnum, count=1, column=0):
        self.window.cubeMaterialInfos = {0: [[] for _ in range(5)]}
        self.window.cubeMaterialInfos[0][column].append((vnum, count))
        del self.net.calls[:]
        self.private("OnSelectMaterialSlot")(0, 0, column)
        return self.sent()

    def test_cells_by_height(self):
        window = self.window
        self.cells.put(player.INVENTORY, 0, ONE)
        self.cells.put(player.INVENTORY, 1, TWO)
        self.cells.put(player.INVENTORY, 2, THREE)
        for vnum, position in ((ONE, 0), (TWO, 1), (THREE, 2)):
            with self.subTest(vnum=vnum):
                window.cubeItemInfo = {}
                self.assertEqual(self.place(vnum), ["/cube add 0 %d" % position])
        # A full top row of one-cell items sends a one-cell material to cell 8.
        for cell in range(8):
            self.cells.put(player.INVENTORY, 100 + cell, ORE)
        window.cubeItemInfo = {cell: 100 + cell for cell in range(8)}
        self.assertEqual(self.place(ONE), ["/cube add 8 0"])
        # Under a two-cell item a one-cell material is refused; the next column takes it.
        window.cubeItemInfo = {cell: 100 + cell for cell in range(8)}
        window.cubeItemInfo[0] = 1
        self.assertEqual(self.place(ONE), ["/cube add 9 0"])
        # A two-cell material never goes to row 2; in row 1 only under a one-cell item.
        window.cubeItemInfo = {cell: 100 + cell for cell in range(16)}
        self.assertEqual(self.place(TWO), [])
        window.cubeItemInfo = {cell: 100 + cell for cell in range(8)}
        window.cubeItemInfo[0] = 2
        self.assertEqual(self.place(TWO), ["/cube add 9 1"])

    def test_alternatives_stacks_and_the_tooltip(self):
        window = self.window
        self.cells.put(player.INVENTORY, 4, ORE, 3)
        self.cells.put(player.INVENTORY, 190, ORE, 3)
        window.cubeMaterialInfos = {0: [[(ORE, 5), (ONE, 1)], [], [], [], []]}
        self.private("OnSelectMaterialSlot")(0, 0, 0)
        self.assertEqual(self.sent(), [])
        self.private("OverInMaterialSlot")(0, 0, 0)
        lines = [call[1:] for call in self.tooltip.calls if call[0] == "AppendTextLine"]
        self.assertEqual(lines, [("Ore", ENOUGH), (uiScriptLocale.CUBE_REQUIRE_MATERIAL_OR,), ("One", MISSING)])
        self.assertEqual(self.tooltip.calls[:2], [("ClearToolTip",), ("SetCannotUseItemForceSetDisableColor", False)])
        self.assertEqual(self.place(ORE, 3), ["/cube add 0 4"])
        window.cubeMaterialInfos[0][0].append((ORE, 3))
        self.private("OnSelectMaterialSlot")(0, 0, 0)
        self.assertEqual(self.sent(), ["/cube add 0 4", "/cube add 1 190"])
        del self.tooltip.calls[:]
        self.private("OverInMaterialSlot")(0, 2, 0)
        self.assertEqual(self.tooltip.calls[-1][0], "SetCannotUseItemForceSetDisableColor")

    def test_result_and_grid_tooltips(self):
        window = self.window
        window.Open()
        window.AddCubeResultItem(RESULT, 1)
        self.private("OverInCubeResultSlot")(0, 0)
        self.private("OverInCubeResultSlot")(0, 2)
        self.private("OverOutMaterialSlot")()
        window.cubeItemInfo[3] = 12
        self.private("OnOverInItem")(3)
        self.private("OnOverInItem")(4)
        names = [call[0] for call in self.tooltip.calls]
        self.assertEqual(names.count("AddItemData"), 1)
        self.assertEqual(self.tooltip.named("AddItemData"), [(RESULT, [0] * 4, [(0, 0)] * 7)])
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(12,)])


class ResultWindowTest(unittest.TestCase):
    def test_item_tooltip_close_and_escape(self):
        with sx.pictures():
            window = uicube.CubeResultWindow()
            window.LoadWindow()
            window.Hide()
            tooltip = RecordingStandIn()
            window.SetItemToolTip(tooltip)
            window._CubeResultWindow__OnOverInItem(0)
            window.SetCubeResultItem(RESULT, 0)
            self.assertFalse(window.IsShow())
            window.Open()
            window._CubeResultWindow__OnOverInItem(0)
            self.assertEqual(tooltip.named("SetItemToolTip"), [(RESULT,)])
            self.assertTrue(window.OnPressEscapeKey())
            self.assertTrue(window.IsShow())
            sx.clickAt(window.btnClose)
            self.assertFalse(window.IsShow())
            window.Destroy()


if __name__ == "__main__":
    unittest.main()
