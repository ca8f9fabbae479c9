"""The inventory window's layouts and those of its side windows: where they stand at the
reference screen sizes, the cells of their slot windows, the branches on the cheque switch and
on the glow positions, and every element the windows bind."""
import builtins
import importlib
import sys
import unittest

import rootlib

rootlib.moduleImport("_importorder").install()

import configfixture  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from uifixture import ui, overridden, MISSING  # noqa: E402
import app  # noqa: E402
import item  # noqa: E402
import wndMgr  # noqa: E402

localeInfo = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def describe(name, screen=(1024, 768)):
    """The layout dictionary a module builds at a screen size, run anew."""
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = screen
    try:
        sys.modules.pop(name, None)
        return importlib.import_module(name).window
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT
        sys.modules.pop(name, None)


def load(path, screen=(1024, 768)):
    window = ui.ScriptWindow()
    with overridden(wndMgr, GetScreenWidth=lambda: screen[0], GetScreenHeight=lambda: screen[1]):
        ui.PythonScriptLoader().LoadScriptFile(window, path)
    return window


def elements(element):
    for child in element.get("children", ()):
        yield child
        yield from elements(child)


def find(tree, name):
    return next(element for element in elements(tree) if element.get("name") == name)


def children(tree, name):
    return [child["name"] for child in find(tree, name)["children"]]


def cells(element):
    return [(cell["index"], cell["x"], cell["y"], cell["width"], cell["height"]) for cell in element["slot"]]


BOUND = {
    "UIScript/InventoryWindow.py":
        ["board", "TitleBar", "TitleName", "Equipment_Base", "EquipmentSlot", "Equipment_Tab_01",
         "Equipment_Tab_02", "Inventory_Tab_01", "Inventory_Tab_02", "ItemSlot", "Money_Slot", "Money_Icon", "Money"],
    "UIScript/InventoryWindowEx.py":
        ["board", "TitleBar", "TitleName", "ShortButton", "Equipment_Base", "Equipment_Slot", "DSSButton",
         "ShopButton", "MallButton", "CostumeButton", "Equipment_Tab_01", "Equipment_Tab_02", "ItemSlot",
         "Money_Slot", "Money_Icon", "Money"]
        + ["Unique%d_%s" % (page, kind) for page in range(4) for kind in ("Base", "Slot")]
        + ["Inventory_Tab_%02d" % page for page in range(1, 5)]
        + [part + "ToolTipButton" for part in ("Body", "Hair", "Weapon", "Acce", "Wing", "Pet", "Mount")],
    "UIScript/BeltInventoryWindow.py": ["ExpandBtn", "BeltInventoryLayer", "MinimizeBtn", "BeltInventoryBoard",
                                        "BeltInventorySlot"],
    "UIScript/CostumeWindow.py":
        ["TitleBar", "CostumeSlot", "GlowSlot"]
        + ["Costume%sToolTipButton" % part for part in ("Body", "Hair", "Acce", "Weapon", "Pet", "Wing", "Mount")],
    "UIScript/inventorysidebuttons.py": ["Board"] + ["SideButton_%02d" % n for n in range(1, 12)],
    "UIScript/InventoryTabsWindow.py": ["board"] + ["Inventory_Tab_%02d" % n for n in range(1, 6)],
}


class InventoryLayoutTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()

    def tearDown(self):
        self.pictures.__exit__(None, None, None)

    def test_every_bound_element_loads(self):
        for path, names in BOUND.items():
            with self.subTest(path=path):
                window = load(path)
                for name in names:
                    self.assertIsInstance(window.GetChild(name), ui.Window, name)

    def test_root_positions(self):
        cases = [("UIScript/InventoryWindow.py", (1024, 768), (648, 166)),
                 ("UIScript/InventoryWindow.py", (1024, 602), (648, 0)),
                 ("UIScript/InventoryWindowEx.py", (1024, 768), (848, 166)),
                 # Too short to stand below the minimap: at the top, left of it.
                 ("UIScript/InventoryWindowEx.py", (800, 600), (488, 0)),
                 ("UIScript/InventoryWindowEx.py", (1024, 739), (848, 137)),
                 ("UIScript/InventoryWindowEx.py", (1024, 738), (712, 0)),
                 ("UIScript/BeltInventoryWindow.py", (1024, 768), (700, 407)),
                 ("UIScript/CostumeWindow.py", (1024, 768), (717, 166)),
                 ("UIScript/InventoryTabsWindow.py", (1024, 768), (822, 188)),
                 ("UIScript/inventorysidebuttons.py", (1024, 768), (0, 0))]
        for path, screen, position in cases:
            with self.subTest(path=path, screen=screen):
                self.assertEqual(tuple(load(path, screen).GetLocalPosition()), position)

    def test_the_shop_dialog_stands_beside_the_inventory_and_its_side_buttons(self):
        for screen in ((1024, 768), (800, 600)):
            with self.subTest(screen=screen):
                inventory = load("UIScript/InventoryWindowEx.py", screen)
                shop = load("UIScript/ShopDialog.py", screen)
                shopRight = shop.GetLocalPosition()[0] + shop.GetWidth()
                self.assertLessEqual(shopRight, inventory.GetLocalPosition()[0] - 38)
                self.assertGreaterEqual(shop.GetLocalPosition()[0], 0)

    def test_the_windows_beside_the_inventory_move_in_with_it_on_a_short_screen(self):
        # Each layout places its window this far from the right edge, left of the inventory; the
        # dialogs of width 0 take their width when they open and grow to the right from there.
        # The cube's layout runs it 5 pixels under the inventory's left edge, on every screen.
        cases = (("UIScript/RefineDialog.py", 497, 0), ("UIScript/EvolutionDialog.py", 497, 0),
                 ("UIScript/BonusChanger.py", 400, 0), ("UIScript/CubeWindow.py", 456, 5),
                 ("UIScript/ChangeLookWindow.py", 473, 0))
        for path, distance, overlap in cases:
            with self.subTest(path=path):
                wideInventory = load("UIScript/InventoryWindowEx.py", (1024, 768)).GetLocalPosition()[0]
                wide = load(path, (1024, 768))
                self.assertEqual(wide.GetLocalPosition()[0], 1024 - distance)
                room = wideInventory - wide.GetLocalPosition()[0]
                self.assertEqual(max(0, wide.GetWidth() - room), overlap)

                inventory = load("UIScript/InventoryWindowEx.py", (800, 600)).GetLocalPosition()[0]
                window = load(path, (800, 600))
                left, top = window.GetLocalPosition()
                self.assertEqual(left, 800 - distance - 136)
                self.assertEqual(inventory - left, room)
                self.assertGreaterEqual(left, 0)
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(top + window.GetHeight(), 600)

    def test_root_sizes(self):
        cases = [("UIScript/InventoryWindow.py", (176, 565)), ("UIScript/InventoryWindowEx.py", (176, 565)),
                 ("UIScript/BeltInventoryWindow.py", (148, 139)), ("UIScript/CostumeWindow.py", (134, 369)),
                 ("UIScript/inventorysidebuttons.py", (45, 426)), ("UIScript/InventoryTabsWindow.py", (26, 110))]
        for path, size in cases:
            with self.subTest(path=path):
                window = load(path)
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)

    def test_the_money_field_stands_above_the_bottom_edge_centred_and_moved_right(self):
        for path in ("UIScript/InventoryWindow.py", "UIScript/InventoryWindowEx.py"):
            with self.subTest(path=path):
                window = load(path)
                money = window.GetChild("Money_Slot")
                x, y = money.GetGlobalPosition()
                rootX, rootY = window.GetGlobalPosition()
                self.assertEqual(y - rootY, 537)
                self.assertEqual(x - rootX, (176 - money.GetWidth()) // 2 + 8)

    def test_the_bag_grid_reports_the_page_cells_and_the_belt_grid_the_belt_positions(self):
        bag = find(describe("inventorywindowex"), "ItemSlot")
        self.assertEqual((bag["start_index"], bag["x_count"], bag["y_count"], bag["x_step"], bag["y_step"]),
                         (0, 5, 9, 32, 32))
        self.assertNotIn("x_blank", bag)
        belt = find(describe("beltinventorywindow"), "BeltInventorySlot")
        self.assertEqual((belt["start_index"], belt["x_count"], belt["y_count"]), (252, 4, 4))
        self.assertNotIn("type", find(describe("beltinventorywindow"), "BeltInventoryLayer"))


class InventoryWindowLayoutTreeTest(unittest.TestCase):
    def test_basic_layout_without_the_cheque_field(self):
        with overridden(app, ENABLE_CHEQUE_SYSTEM=0):
            tree = describe("inventorywindow")
        self.assertEqual(len(list(elements(tree))), 17)
        self.assertEqual(find(tree, "Money_Slot")["horizontal_align"], "center")
        self.assertEqual([cell[0] for cell in cells(find(tree, "EquipmentSlot"))], list(range(180, 191)))
        self.assertEqual(cells(find(tree, "EquipmentSlot"))[4], (184, 3, 3, 32, 96))

    def test_basic_layout_with_the_cheque_field(self):
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            tree = describe("inventorywindow")
        self.assertEqual(children(tree, "board")[-3:], ["Money_Icon", "Cheque_Icon", "Cheque_Slot"])
        self.assertEqual(len(children(tree, "board")), 9)
        money = find(tree, "Money_Slot")
        self.assertNotIn("horizontal_align", money)
        self.assertEqual([child["name"] for child in money["children"]], ["Money"])
        self.assertEqual(money["x"], 75)
        self.assertEqual(sum(1 for element in elements(tree) if element.get("name") == "Money_Icon"), 1)
        self.assertEqual(find(tree, "Cheque")["text"], "99")

    def test_extended_layout_tree(self):
        tree = describe("inventorywindowex")
        self.assertEqual(len(list(elements(tree))) + 1, 42)
        self.assertEqual(len(tree["children"]), 7)
        self.assertEqual(len(children(tree, "board")), 9)
        equipment = cells(find(tree, "Equipment_Slot"))
        costume = cells(find(tree, "Unique0_Slot"))
        self.assertEqual(len(equipment) + len(costume), 20)
        self.assertEqual([cell[0] for cell in equipment], list(range(180, 191)) + [204, 219, 220])
        self.assertEqual([cell[0] for cell in costume], [199, 200, 201, 203, 205, 208])
        self.assertNotIn(item.COSTUME_SLOT_ACCE, [cell[0] for cell in costume])
        for page in range(4):
            base = find(tree, "Unique%d_Base" % page)
            self.assertEqual((base["x"], base["y"]), (10, 33))
        for page in range(1, 4):
            self.assertEqual(find(tree, "Unique%d_Slot" % page)["slot"], ())
        self.assertEqual(find(tree, "Money")["type"], "cool_text")

    def test_costume_layout_with_and_without_glow_positions(self):
        tree = describe("costumewindow")
        self.assertEqual((tree["width"], tree["height"]), (134, 369))
        self.assertEqual(children(tree, "board"), ["TitleBar", "Costume_Base", "GlowSlot"])
        self.assertEqual([cell[0] for cell in cells(find(tree, "GlowSlot"))], [191, 192])
        slot = cells(find(tree, "CostumeSlot"))
        self.assertEqual([cell[0] for cell in slot], [199, 200, 201, 205, 208, 209] + list(range(210, 219)))
        self.assertEqual(slot[6][1:3], (6, 164))
        self.assertEqual(slot[14][1:3], (70, 240))
        with overridden(item, EQUIPMENT_GLOW_WEAPON=MISSING):
            tree = describe("costumewindow")
        self.assertEqual((tree["height"], tree["children"][0]["height"]), (331, 331))
        self.assertEqual(children(tree, "board"), ["TitleBar", "Costume_Base"])

    def test_side_buttons_rows_and_tooltips(self):
        tree = describe("inventorysidebuttons")
        buttons = find(tree, "Board")["children"]
        self.assertEqual([6 + 5 + button["y"] - 5 for button in buttons][-1], 371)
        self.assertEqual([button["y"] for button in buttons], [5 + 36 * n for n in range(11)])
        self.assertEqual(buttons[10]["default_image"], "inventory/menu/btn-11-n.png")
        self.assertEqual((buttons[7]["tooltip_text"], buttons[9]["tooltip_text"]), ("Wiki", "TV"))
        texts = {"S105_ENV_UZAK_MARKET": "Remote market"}
        if hasattr(localeInfo, "S105_ENV_LEYLA"):
            texts["S105_ENV_LEYLA"] = MISSING
        with overridden(localeInfo, **texts):
            buttons = find(describe("inventorysidebuttons"), "Board")["children"]
        self.assertEqual(buttons[10]["tooltip_text"], "Leyla (Dazada Koyu)")
        self.assertEqual(buttons[8]["tooltip_text"], "Remote market")

    def test_tab_strip(self):
        tree = describe("inventorytabswindow")
        tabs = find(tree, "board")["children"]
        self.assertEqual([tab["y"] for tab in tabs], [0, 22, 44, 66, 88])
        self.assertEqual(tabs[-1]["y"] + tabs[-1]["height"], tree["height"])
        self.assertEqual(describe("inventorytabswindow"), tree)


if __name__ == "__main__":
    unittest.main()
