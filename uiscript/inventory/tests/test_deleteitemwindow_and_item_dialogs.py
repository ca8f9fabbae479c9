"""The layouts of the item dialogs: where the screen-dependent ones stand at the reference
screen sizes, and the sizes and grids the dialogs start from."""
import unittest

import rootlib

rootlib.moduleImport("_importorder").install()

import sysdialogfixture as sx  # noqa: E402
from uifixture import ui, overridden  # noqa: E402
import wndMgr  # noqa: E402


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def load(path, screen=None):
    window = ui.ScriptWindow()
    if screen is None:
        ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    with overridden(wndMgr, GetScreenWidth=lambda: screen[0], GetScreenHeight=lambda: screen[1]):
        ui.PythonScriptLoader().LoadScriptFile(window, path)
    return window


class ItemDialogLayoutTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()

    def tearDown(self):
        self.pictures.__exit__(None, None, None)

    def test_screen_dependent_positions(self):
        cases = [("uiscript/refinedialog.py", (1024, 768), (527, 70)),
                 ("uiscript/refinedialog.py", (1920, 1080), (1423, 50)),
                 ("uiscript/evolutiondialog.py", (1024, 768), (527, 70)),
                 ("UIScript/SelectBonusListWindow.py", (1024, 768), (637, 154)),
                 ("UIScript/SelectBonusListWindow.py", (1920, 1080), (1085, 310)),
                 ("UIScript/selectitemwindow.py", (1920, 1080), (100, 20)),
                 ("UIScript/DeleteItemWindow.py", (1024, 768), (0, 0))]
        for path, screen, position in cases:
            with self.subTest(path=path, screen=screen):
                window = load(path, screen)
                self.assertEqual(tuple(window.GetGlobalPosition()), position)

    def test_a_screen_without_height_places_the_height_divided_layouts_at_the_top(self):
        for path in ("uiscript/refinedialog.py", "uiscript/evolutiondialog.py", "uiscript/bonuschanger.py"):
            with self.subTest(path=path):
                self.assertEqual(load(path, (1024, 0)).GetGlobalPosition()[1], 0)

    def test_start_sizes(self):
        cases = [("uiscript/refinedialog.py", (0, 31)), ("uiscript/evolutiondialog.py", (0, 31)),
                 ("UIScript/selectitemwindow.py", (184, 332)), ("UIScript/DeleteItemWindow.py", (373, 362)),
                 ("UIScript/SelectBonusListWindow.py", (180, 300)), ("UIScript/PickETCDialog.py", (170, 90)),
                 ("UIScript/PickSplitItemDialog.py", (170, 110)), ("UIScript/menusystemdialog.py", (169, 320))]
        for path, size in cases:
            with self.subTest(path=path):
                window = load(path)
                self.assertEqual((window.GetWidth(), window.GetHeight()), size)

    def test_grids(self):
        for path, slots in (("UIScript/selectitemwindow.py", 40), ("UIScript/DeleteItemWindow.py", 99)):
            with self.subTest(path=path):
                grid = load(path).GetChild("ItemSlot")
                self.assertEqual(grid.GetSlotCount(), slots)

    def test_the_bonus_list_scroll_bar_hangs_from_the_right_edge(self):
        window = load("UIScript/SelectBonusListWindow.py", (1024, 768))
        self.assertEqual(window.GetChild("ScrollBar").GetGlobalPosition()[0] - window.GetGlobalPosition()[0], 153)

    def test_the_deletion_price_reads_zero(self):
        self.assertEqual(load("UIScript/DeleteItemWindow.py").GetChild("TotalPriceText").GetText(), "0 Zave")


if __name__ == "__main__":
    unittest.main()
