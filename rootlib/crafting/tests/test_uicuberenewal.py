"""The categorised crafting cube over the real window manager, layout loader and item table, with
the engine's recipe list given record by record: the module body, the record accessor, the tree
of category, reward and recipe rows, the list with scrolling and search, the selection with its
material counters and gold, the quantity field, the make and close requests, the tooltips and
the right-click and game-master shortcuts."""
import contextlib
import gc
import types
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from itemcellsfixture import ItemCells

import app
import grp
import ime
import item
import player
import ui
import uicuberenewal

L = configfixture.localeInfo
RING, NECKLACE, BOX, ORE, WOOD = 40001, 40002, 40003, 30001, 30002
GREEN, RED = grp.GenerateColor(*uicuberenewal._ENOUGH_COLOUR), grp.GenerateColor(*uicuberenewal._MISSING_COLOUR)


def setUpModule():
    sx.startDevice()
    # The quantity field's focus goes through the input editor.
    ime.Enable()
    loadItems([itemRecord(RING, "Silver ring"), itemRecord(NECKLACE, "Necklace"),
               itemRecord(BOX, "Gift box", itemType=item.ITEM_TYPE_GIFTBOX), itemRecord(ORE, "Ore"),
               itemRecord(WOOD, "Wood", limits=((item.LIMIT_REAL_TIME, 600),))])


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


def record(reward, count=1, stackable=1, materials=(), gold=0, percent=100, category="OT"):
    values = [reward, count, stackable]
    for k in range(10):
        values.extend(materials[k] if k < len(materials) else (0, 0))
    return tuple(values + [gold, percent, category])


class Recipes(types.ModuleType):
    """The engine's crafting-cube state as the window sees it: the recipe list given by the
    test; the requests and the handler registration are written down."""

    def __init__(self):
        super().__init__("cube_renewal")
        self.records = []
        self.calls = []

    def CountDates(self):
        return len(self.records)

    def GetDates(self, index):
        if 0 <= index < len(self.records):
            return self.records[index]
        return (0,) * 25 + ("None",)

    def SetCubeRenewalHandler(self, handler):
        self.calls.append(("SetCubeRenewalHandler", handler))

    def CubeRenewalMakeItem(self, index, count):
        self.calls.append(("CubeRenewalMakeItem", index, count))

    def CubeRenewalClose(self):
        self.calls.append(("CubeRenewalClose",))


class CubeRenewalCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.recipes = Recipes()
        self.cells = ItemCells()
        self.gameMaster = 0
        self.keys = set()
        self.stack.enter_context(overridden(uicuberenewal, cube_renewal=self.recipes, player=self.cells))
        self.stack.enter_context(overridden(uicuberenewal.chr, IsGameMaster=lambda vid: self.gameMaster))
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0,
                                            IsPressed=lambda key: int(key in self.keys)))
        self.net = self.stack.enter_context(recordedEngineModule(uicuberenewal, "net"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.tooltip = RecordingStandIn(NORMAL_COLOR=7)
        self.interface = RecordingStandIn()
        self.window = uicuberenewal.CubeRenewalWindows()
        self.window.BindToolTipItem(self.tooltip)
        self.window.BindInterface(self.interface)
        self.window.Hide()

    def tearDown(self):
        self.window.result_qty.KillFocus()
        ime.SetText("")
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def load(self, *records):
        self.recipes.records = list(records)
        self.window.BINARY_CUBE_RENEWAL_LOADING()

    def shown(self):
        """The rows of the visible list: (kind, name) in display order."""
        return [(row.GetType(), row.GetName()) for row in self.window.showingItemList if row.IsShow()]

    def recipeRows(self):
        return [row for row in self.window.showingItemList if row.GetType() == 3]


class ModuleAndTreeTest(CubeRenewalCase):
    def test_module_body_and_record_accessor(self):
        self.assertEqual(uicuberenewal.CubeRenewalWindows.__bases__, (ui.ScriptWindow,))
        for cls in (uicuberenewal.CubeRenewalCategoriaItem, uicuberenewal.CubeRenewalSubCategoriaItem,
                    uicuberenewal.CubeRenewalSubCategoriaObjects):
            self.assertEqual(cls.__bases__, (uicuberenewal.CubeRenewalItem,))
        self.assertEqual(sorted(name for name in vars(uicuberenewal.CubeRenewalSubCategoriaObjects)
                                if not name.startswith("__") or name == "__init__"),
                         sorted(["__init__", "LoadInfo", "CountTotal", "UnSelect", "SetSelect", "Select"]))
        self.assertTrue(hasattr(uicuberenewal.CubeRenewalWindows, "OnMouseWheel"))
        self.assertEqual(self.recipes.calls, [("SetCubeRenewalHandler", self.window)])
        self.recipes.records = [record(RING, materials=[(ORE, 2), (WOOD, 3), (ORE, 7)], category="TAS")]
        with overridden(uicuberenewal, cube_renewal=self.recipes):
            self.assertEqual(uicuberenewal.FReturnInfo("count_material_3", 0), 7)
            self.assertEqual(uicuberenewal.FReturnInfo("category", 0), "TAS")
            self.assertEqual(uicuberenewal.FReturnInfo("category", 5), "None")

    def test_the_switched_methods_come_only_with_their_switches_in_their_place(self):
        for wheel in (0, 1):
            for dropInfo in (0, 1):
                with self.subTest(wheel=wheel, dropInfo=dropInfo), configfixture.freshModule(
                        "uicuberenewal", ENABLE_MOUSEWHEEL_EVENT=wheel, QEL_ENABLE_CHEST_DROP_INFO=dropInfo) as module:
                    methods = [name for name, value in vars(module.CubeRenewalWindows).items()
                               if isinstance(value, types.FunctionType) and not name.startswith("_")]
                    self.assertEqual(methods[methods.index("OnClickItemSlot"):],
                                     ["OnClickItemSlot"] + ["OnMouseWheel"] * wheel + ["Close"]
                                     + ["BindInterface"] * dropInfo)

    def test_categories_rewards_and_recipes(self):
        self.load(
            record(
                RING, category="OT"), record(
                NECKLACE, category="TAS"), record(
                RING, percent=99, category="OT"), record(
                    RING, category="TAS"), record(
                        BOX, category="None"), record(
                            BOX, category="ot"))
        window = self.window
        self.assertEqual([row.GetName() for row in window.categoria_list], [L.CUBE_CATEGORY_13, L.CUBE_CATEGORY_9])
        ot = window.categoria_list[0]
        self.assertEqual([sub.GetName() for sub in ot.GetListSubCategorias()], ["Silver ring"])
        self.assertEqual([row.GetIndex() for row in ot.GetListSubCategorias()[0].GetListSubCategoriasObjects()], [0, 2])
        self.assertIs(ot.FindVnumSubCategoria(RING), ot.GetListSubCategorias()[0])
        self.assertIsNone(ot.FindVnumSubCategoria(BOX))
        self.assertEqual(self.shown(), [(1, L.CUBE_CATEGORY_13), (1, L.CUBE_CATEGORY_9)])
        ot.Select()
        self.assertEqual([kind for kind, name in self.shown()], [1, 2, 1])
        ot.GetListSubCategorias()[0].Select()
        names = [name for kind, name in self.shown()]
        self.assertEqual(names[2:4], ["Silver ring (100%)", "Silver ring (|cFFFF6666" + "99%|r)"])
        ot.Select()
        self.assertEqual(self.shown(), [(1, L.CUBE_CATEGORY_13), (1, L.CUBE_CATEGORY_9)])

    def test_an_empty_list_and_the_scroll_bar(self):
        self.load()
        self.assertEqual((self.window.showingItemList, self.window.cube_list_scroll_bar.IsShow()), ([], False))
        self.load(*[record(RING) for _ in range(10)])
        window = self.window
        # Opening the category flips its (new, open) reward row closed; a click opens it again.
        window.categoria_list[0].Select()
        window.categoria_list[0].GetListSubCategorias()[0].Select()
        self.assertEqual(len(window.showingItemList), 12)
        self.assertFalse(window.cube_list_scroll_bar.IsShow())
        self.load(*[record(RING) for _ in range(11)])
        window.categoria_list[0].Select()
        window.categoria_list[0].GetListSubCategorias()[0].Select()
        self.assertEqual(len(window.showingItemList), 13)
        self.assertTrue(window.cube_list_scroll_bar.IsShow())
        window.cube_list_scroll_bar.SetPos(1.0)
        self.assertEqual(window.startLine, 1)
        self.assertEqual(len(self.shown()), 12)
        self.assertFalse(window.showingItemList[0].IsShow())
        self.assertEqual(window.showingItemList[1].GetLocalPosition(), (21, 7))
        self.assertEqual(window.showingItemList[2].GetLocalPosition(), (41, 27))
        self.assertFalse(window.OnMouseWheel(0))
        self.assertTrue(window.OnMouseWheel(1))
        self.assertLess(window.cube_list_scroll_bar.GetPos(), 1.0)

    def test_search(self):
        self.load(record(RING, category="OT"), record(NECKLACE, category="TAS"), record(RING, category="TAS"))
        window = self.window
        for text, expected in (("RING", [(2, "Silver ring"), (3, "Silver ring (100%)"), (2, "Silver ring"),
                                         (3, "Silver ring (100%)")]),
                               ("   ", [(1, L.CUBE_CATEGORY_13), (1, L.CUBE_CATEGORY_9)]),
                               ("lace", [(2, "Necklace"), (3, "Necklace (100%)")]), ("nothing", [])):
            with self.subTest(text=text):
                window.search_editline.SetText(text)
                window.OnSearchButtonClick()
                self.assertEqual(self.shown(), expected)
        self.assertFalse(window.cube_list_scroll_bar.IsShow())


class CraftingTest(CubeRenewalCase):
    def select(self, *records):
        self.load(*records)
        self.window.categoria_list[0].Select()
        self.window.categoria_list[0].GetListSubCategorias()[0].Select()
        recipe = self.recipeRows()[0]
        recipe.Select()
        return recipe

    def counters(self):
        return {i: (line.GetText(), line.IsShow()) for i in range(1, 4)
                for line in [self.window.cube_elements["count_elements_%d" % i]]}

    def test_selection_fills_the_detail_area_for_one_craft(self):
        self.cells.put(player.INVENTORY, 0, ORE, 5)
        recipe = self.select(record(RING, 3, materials=[(ORE, 2), (WOOD, 1)], gold=1000))
        window = self.window
        self.assertEqual(window.result_qty.GetText(), "3")
        self.assertEqual(window.count_item_reward, 3)
        self.assertEqual(self.counters(), {1: ("5/2", True), 2: ("0/1", True), 3: ("", False)})
        self.assertEqual(window.zave_text.GetText(), L.NumberToMoneyStringNew2(1000))
        self.assertTrue(recipe.button.IsDown())
        self.assertEqual(recipe.GetCount(), 0)

    def test_counter_colours_at_the_limit(self):
        self.cells.put(player.INVENTORY, 0, ORE, 2)
        self.select(record(RING, materials=[(ORE, 2)]))
        line = self.window.cube_elements["count_elements_1"]
        coloured = []
        with overridden(line, SetPackedFontColor=coloured.append):
            self.window.UpdateMaterialCount()
            self.cells.put(player.INVENTORY, 0, ORE, 1)
            self.window.OnUpdate()
        self.assertEqual(coloured, [GREEN, RED])

    def test_quantity_rounds_to_whole_crafts(self):
        self.cells.put(player.INVENTORY, 0, ORE, 8)
        self.select(record(RING, 3, materials=[(ORE, 2)], gold=10))
        window = self.window
        for typed, expected in (("10", "9"), ("2", "3"), ("3", "3")):
            with self.subTest(typed=typed):
                window.result_qty.SetText(typed)
                window.AceptInputItem()
                self.assertEqual(window.result_qty.GetText(), expected)
        window.result_qty.SetText("10")
        window.AceptInputItem()
        window.OnUpdate()
        self.assertEqual(self.counters()[1], ("8/6", True))
        self.assertEqual(window.zave_text.GetText(), L.NumberToMoneyStringNew2(30))
        # A field without a decimal number keeps the last confirmed quantity; superscript
        # digits of the code page are no number.
        for text in ("", "\u00b2", "1\u00b3"):
            with self.subTest(text=text):
                window.result_qty.SetText(text)
                window.AceptInputItem()
                self.assertEqual(window.count_item_reward, 9)
        window.AceptCube()
        self.assertEqual(self.recipes.calls[-1], ("CubeRenewalMakeItem", 0, 3))

    def test_plus_minus_and_a_reward_that_does_not_stack(self):
        self.cells.put(player.INVENTORY, 0, ORE, 8)
        self.select(record(RING, 2, materials=[(ORE, 2)]))
        window = self.window
        window.QtyAddButton()
        self.assertEqual(window.result_qty.GetText(), "8")
        window.QtySubButton()
        self.assertEqual(window.result_qty.GetText(), "2")
        self.cells.cells.clear()
        window.UpdateCountSubCategoria()
        window.QtyAddButton()
        self.assertEqual(window.result_qty.GetText(), "2")
        self.select(record(RING, 2, stackable=0, materials=[(ORE, 2)]))
        self.assertTrue(window.result_qty_blocker.IsShow())
        window.result_qty.SetText("6")
        window.QtyAddButton()
        self.assertEqual(window.result_qty.GetText(), "6")
        window.AceptCube()
        self.assertEqual(self.recipes.calls[-1], ("CubeRenewalMakeItem", 0, 1))

    def test_pending_input_is_discarded_by_the_craft_button(self):
        self.select(record(RING, 3, materials=[(ORE, 2)]))
        window = self.window
        window.result_qty.SetFocus()
        window.result_qty.SetText("10")
        window.AceptCube()
        self.assertEqual(window.result_qty.GetText(), "3")
        self.assertEqual(self.recipes.calls[-1], ("CubeRenewalMakeItem", 0, 1))

    def test_craftable_counts(self):
        self.cells.put(player.INVENTORY, 0, ORE, 10)
        self.cells.put(player.INVENTORY, 1, WOOD, 3)
        recipe = self.select(record(RING, 2, materials=[(ORE, 2), (WOOD, 1)]))
        self.assertEqual(recipe.GetCount(), 3)
        self.assertEqual(recipe.count_total.GetText(), "[6]")
        self.cells.cells.pop((player.INVENTORY, 1))
        recipe.CountTotal()
        self.assertEqual((recipe.GetCount(), recipe.count_total.IsShow()), (0, False))
        self.assertEqual(recipe.text.GetLocalPosition(), (17, 2))

    def test_close_escape_and_a_new_list(self):
        self.select(record(RING, 3, materials=[(ORE, 2)]))
        window = self.window
        self.load(record(NECKLACE))
        self.assertIsNotNone(window.selectedItem)
        self.assertFalse(window.zave_text.IsShow())
        window.OnUpdate()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual(self.recipes.calls[-1], ("CubeRenewalClose",))
        self.assertIsNone(window.selectedItem)
        window.AceptCube()
        window.QtyAddButton()
        window.OverInItem(0)
        self.assertEqual(self.recipes.calls[-1], ("CubeRenewalClose",))


class ShortcutsTest(CubeRenewalCase):
    def setUp(self):
        CubeRenewalCase.setUp(self)
        self.load(record(BOX, 9, materials=[(ORE, 1), (WOOD, 5)]))
        self.window.categoria_list[0].Select()
        self.window.categoria_list[0].GetListSubCategorias()[0].Select()
        self.recipeRows()[0].Select()
        self.window.result_qty.SetText("27")
        self.window.AceptInputItem()

    def test_tooltip_lines(self):
        with overridden(uicuberenewal.item, HasDropInfo=lambda vnum, chest: 1):
            self.gameMaster = 1
            self.window.OverInItem(0)
        lines = [call[1] for call in self.tooltip.calls if call[0] == "AppendTextLine"]
        self.assertEqual(lines, [L.CHEST_DROP_INFO, L.CHEST_BASE_DROP_INFO, L.ZUBRAK_INFO, L.GM_DROP_TOOLTIP])
        del self.tooltip.calls[:]
        self.window.OverInItem(2)
        self.assertEqual(self.tooltip.named("AddItemData"), [(WOOD, [600, 0, 0, 0])])
        del self.tooltip.calls[:]
        self.window.OverInItem(5)
        self.assertEqual(self.tooltip.calls, [("ClearToolTip",)])

    def test_right_click_shortcuts(self):
        cases = ((set(), []), ({app.DIK_LALT}, [("OpenChestDropWindow", BOX, True)]),
                 ({app.DIK_LCONTROL, app.DIK_LSHIFT}, [("OpenChestDropWindow", BOX, False)]),
                 ({app.DIK_LALT, app.DIK_LSHIFT}, [("InstantSearch", "Gift box")]))
        with overridden(uicuberenewal.item, HasDropInfo=lambda vnum, chest: 1):
            for keys, expected in cases:
                with self.subTest(keys=keys):
                    self.keys = keys
                    del self.interface.calls[:]
                    self.window.OnRightClickItemSlot(0)
                    self.assertEqual(self.interface.calls, expected)

    def test_game_master_click(self):
        self.window.OnClickItemSlot(0)
        self.assertEqual(self.net.called("SendChatPacket"), [])
        self.gameMaster = 1
        self.window.OnClickItemSlot(0)
        self.window.OnClickItemSlot(2)
        self.window.OnClickItemSlot(4)
        self.assertEqual(self.net.called("SendChatPacket"), [("/i %d 27" % BOX,), ("/i %d 15" % WOOD,)])


if __name__ == "__main__":
    unittest.main()
