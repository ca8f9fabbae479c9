"""The dragon soul window's layout in both page-button forms and the two crafting cubes' layouts:
root positions by screen size, the children the windows bind, the equipment slot numbers and the
list frame's pattern counts."""
import builtins
import importlib
import sys
import unittest

import app

import configfixture  # noqa: E402
from uifixture import overridden  # noqa: E402

# The locale texts the layouts read come with the configuration fixture's locale modules.
_LOADED_FOR_THEIR_BODIES = (configfixture,)


def load(name, width=1024, height=768, **switches):
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = width, height
    builtins.DRAGON_SOUL_EQUIPMENT_SLOT_START = 222
    try:
        with overridden(app, **switches):
            sys.modules.pop(name, None)
            return importlib.import_module(name).window
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT, builtins.DRAGON_SOUL_EQUIPMENT_SLOT_START


def children(element):
    return {child["name"]: child for child in element.get("children", ())}


class DragonSoulLayoutTest(unittest.TestCase):
    def test_both_page_button_forms(self):
        for switch, root, count, pages in ((1, (562, 166, 525), 15, 6), (0, (551, 226, 505), 14, 5)):
            with self.subTest(switch=switch):
                window = load("dragonsoulwindow", ENABLE_DS_GRADE_MYTH=switch)
                self.assertEqual((window["x"], window["y"], window["height"]), root)
                self.assertEqual(window["name"], "InventoryWindow")
                board = window["children"][0]
                self.assertEqual(len(board["children"]), count)
                tabs = [child for child in board["children"] if child["name"].startswith("Inventory_Tab_")]
                self.assertEqual([tab["name"] for tab in tabs], ["Inventory_Tab_%02d" % n for n in range(1, pages + 1)])
                self.assertEqual([len(tab.get("children", ())) for tab in tabs], [0 if switch else 1] * pages)
                named = children(board)
                self.assertEqual([slot["index"] for slot in named["EquipmentSlot"]["slot"]], list(range(222, 228)))
                self.assertEqual([child["name"] for child in named["TabControl"]["children"]],
                                 ["Tab_%02d" % n for n in range(1, 7)] + ["Tab_Button_%02d" % n for n in range(1, 7)])


class CubeLayoutsTest(unittest.TestCase):
    def test_cube_window_root_and_rows(self):
        # An 800 x 600 screen has the inventory, and the cube left of it, move in by the minimap's width.
        for size, position in (((1024, 768), (568, 168)), ((800, 600), (344 - 136, 0))):
            window = load("cubewindow", *size)
            self.assertEqual((window["x"], window["y"]), position)
        board = children(window)["board"]
        rows = [children(board)["result%dboard" % n] for n in (1, 2, 3)]
        self.assertEqual([row["y"] for row in rows], [41, 147, 253])
        self.assertEqual([child["x"] for child in rows[2]["children"]], [0, 57, 90, 123, 156, 189])
        self.assertEqual(children(board)["NeedMoney"]["horizontal_align"], "right")

    def test_renewed_cube_constants_and_holders(self):
        load("cuberenewalwindow")
        module = sys.modules["cuberenewalwindow"]
        self.assertEqual((module.LIST_WINDOW_PATTERN_X_COUNT, module.LIST_WINDOW_PATTERN_Y_COUNT), (32, 13))
        slot = children(children(module.window)["board"])["item_slot"]
        holders = [child for child in slot["children"] if child["name"].startswith("material_qty_window_")]
        self.assertEqual([holder["x"] for holder in holders], [80 + 46 * k for k in range(10)])
        quantity = children(children(slot)["result_qty_window"])["result_qty"]
        self.assertEqual((quantity["input_limit"], quantity["only_number"]), (4, 1))


if __name__ == "__main__":
    unittest.main()
