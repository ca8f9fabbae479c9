"""The layouts of the special storage, the loot filter, the auto hunt and the auto-sell list
windows: where they stand at the reference screen sizes, their element trees, the sizes that
follow from their constants, and the sample data set's pictures for every image they name."""
import builtins
import importlib
import sys
import unittest

import rootlib

rootlib.moduleImport("_importorder").install()

import configfixture  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from bootstrapfixture import SAMPLE  # noqa: E402
from uifixture import ui, overridden  # noqa: E402
import wndMgr  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)
IMAGE_KEYS = ("image", "default_image", "over_image", "down_image", "disable_image")


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def describe(name, screen=(1024, 768)):
    """The layout dictionary a module builds at a screen size, run anew."""
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = screen
    try:
        sys.modules.pop(name, None)
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


def elements(element):
    for child in element.get("children", ()):
        yield child
        yield from elements(child)


def find(tree, name):
    return next(element for element in elements(tree) if element.get("name") == name)


def load(path, screen=(1024, 768)):
    window = ui.ScriptWindow()
    with overridden(wndMgr, GetScreenWidth=lambda: screen[0], GetScreenHeight=lambda: screen[1]), sx.pictures():
        ui.PythonScriptLoader().LoadScriptFile(window, path)
    return window


class LayoutPlacesTest(unittest.TestCase):
    def test_the_windows_stand_where_the_screen_size_puts_them(self):
        cases = [("inventorywindownew", (1024, 768), (566, 206)), ("inventorywindownew", (800, 600), (342, 38)),
                 ("lootingsystem", (1024, 768), (354, 153)), ("lootingsystem", (800, 600), (242, 69)),
                 ("autohunt", (1024, 768), (376, 239)), ("autohunt", (1366, 768), (547, 239)),
                 ("autoselllistwindow", (1024, 768), (0, 0))]
        for name, screen, place in cases:
            with self.subTest(name, screen=screen):
                window = describe(name, screen).window
                self.assertEqual((window["x"], window["y"]), place)

    def test_the_special_storage_tree(self):
        module = describe("inventorywindownew")
        board = module.window["children"][0]
        self.assertEqual([child["name"] for child in board["children"]],
                         ["TitleBar", "ShortButton", "thinboard", "ItemSlot"]
                         + ["Inventory_Tab_%02d" % n for n in range(1, 5)]
                         + ["Inventory_Special_%d" % n for n in range(1, 6)])
        self.assertEqual([(find(board, "Inventory_Tab_%02d" % n)["x"], find(board, "Inventory_Special_%d" % n)["x"])
                          for n in range(1, 5)], [(18, 17), (58, 50), (98, 83), (138, 116)])
        self.assertEqual([find(board, "Inventory_Tab_%02d_Print" % n)["text"] for n in range(1, 5)],
                         ["I", "II", "III", "IV"])
        self.assertEqual(find(board, "Inventory_Special_4")["down_image"], "specialstorage/enchant_d.png")
        self.assertNotIn("tooltip_text", find(board, "Inventory_Special_1"))
        slots = find(board, "ItemSlot")
        self.assertEqual((slots["x_count"], slots["y_count"], slots["start_index"]), (5, 9, 0))

        window = load("UIScript/InventoryWindowNew.py")
        self.assertEqual(window.GetChild("ItemSlot").GetSlotCount(), 45)
        self.assertEqual((window.GetChild("board").GetWidth(), window.GetChild("board").GetHeight()), (197, 421))

    def test_the_auto_hunt_tree(self):
        module = describe("autohunt")
        board = module.window["children"][0]
        self.assertEqual(len(list(elements(module.window))), 17)
        self.assertEqual(len(board["children"]), 16)
        self.assertEqual((find(board, "detailTextValue1")["color"], find(board, "detailTextValue3")["color"]),
                         (3874678977, 4287743349))
        self.assertEqual([find(board, name)["text"] for name in ("AutoLoginBtn", "DistanceBtn")],
                         [configfixture.localeInfo.AUTO_TOOLTIP_LINE11] * 2)
        window = load("UIScript/autohunt.py")
        for name in ("board", "startBtn", "stopBtn", "AutoLoginBtn", "AutoLoginBtn2", "DistanceBtn", "DistanceBtn2",
                     "detailTextValue1", "detailTextValue3", "settingsTitle2"):
            self.assertIsNotNone(window.GetChild(name), name)

    def test_the_auto_sell_list_tree(self):
        module = describe("autoselllistwindow")
        self.assertEqual((module.BOARD_WIDTH, module.BOARD_HEIGHT, module.BUTON_Y), (469, 470, 436))
        self.assertEqual((module.BUTON_X1, module.BUTON_X2, module.BUTON_X3), (122, 200, 278))
        board = module.window["children"][0]
        self.assertNotIn("style", board)
        self.assertEqual(find(board, "TitleName")["text"], configfixture.localeInfo.S105("S105_OTOSAT_BASLIK", ""))
        window = load("UIScript/AutoSellListWindow.py")
        self.assertEqual(window.GetChild("ItemSlot").GetSlotCount(), 168)
        for name in ("TitleBar", "StartButton", "StopButton", "ClearButton"):
            self.assertIsNotNone(window.GetChild(name), name)

    def test_the_loot_filter_tiles_take_whole_counts(self):
        module = describe("lootingsystem")
        tiles = {tile["name"]: tile for tile in elements(module.window) if "rect" in tile}
        self.assertEqual(sorted(tiles), sorted(["pattern_top_cetner_img", "pattern_left_center_img",
                                                "pattern_right_center_img", "pattern_bottom_center_img",
                                                "pattern_center_img"]))
        for tile in tiles.values():
            self.assertEqual([type(value) for value in tile["rect"]], [float, float, int, int])
        self.assertEqual(tiles["pattern_bottom_center_img"]["y"], 374)


class SamplePicturesTest(unittest.TestCase):
    def test_the_sample_pack_holds_every_picture_the_layouts_name(self):
        files = {name.lower() for name in SAMPLE.sample_pack_files()}
        for name in ("inventorywindownew", "lootingsystem", "autohunt", "autoselllistwindow"):
            window = describe(name).window
            names = {element[key] for element in elements(window) for key in IMAGE_KEYS if key in element}
            with self.subTest(name):
                self.assertEqual(sorted(image for image in names if image.lower() not in files), [])


if __name__ == "__main__":
    unittest.main()
