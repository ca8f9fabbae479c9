"""The system menu dialog layout: a fixed board with a grey title bar and a column of ten menu
buttons, loaded through the layout loader at several screen sizes."""
import builtins
import gc
import importlib
import os
import sys
import unittest


import wndMgr  # noqa: E402
import configfixture  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
from bootstrapfixture import SAMPLE  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiScriptLocale = importlib.import_module("uiScriptLocale")
SELECT_BUTTON = "d:/quor vuva/ui/game/myshop_deco/select_btn_0%d.sub"


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    for name, content in SAMPLE.sample_images.system_dialog_pictures().items():
        if "myshop_deco" in name:
            os.makedirs(os.path.dirname(name), exist_ok=True)
            with open(name, "wb") as stream:
                stream.write(content)
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    fx.stopDevice()


def load(screen):
    wndMgr.SetScreenSize(*screen)
    try:
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, "UIScript/menusystemdialog.py")
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def placed(element, root):
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


class MenuSystemLayoutTest(unittest.TestCase):
    def test_the_board_the_title_bar_and_the_button_column(self):
        for screen in ((800, 600), (1024, 768)):
            with self.subTest(screen=screen):
                window = load(screen)
                self.assertEqual((window.GetWidth(), window.GetHeight()), (169, 320))
                board = window.GetChild("board")
                self.assertEqual((board.GetWidth(), board.GetHeight()), (169, 320))
                titlebar = window.GetChild("titlebar")
                self.assertIsInstance(titlebar, ui.TitleBar)
                self.assertEqual((placed(titlebar, window), titlebar.GetWidth()), ((8, 8), 153))
                self.assertEqual(window.GetChild("TitleName").GetText(), uiScriptLocale.FAST_MENU_TITLE)
                for number in range(1, 11):
                    button = window.GetChild("MenuButton%d" % number)
                    self.assertIsInstance(button, ui.Button)
                    self.assertEqual(placed(button, window), (10, 34 + 28 * (number - 1)))
                    self.assertEqual(button.GetText(), getattr(uiScriptLocale, "FAST_MENU_BUTTON_%d" % number))
                    self.assertEqual(button.GetUpVisualFileName().replace("\\", "/"), SELECT_BUTTON % 1)

    def test_the_module_constants_and_a_fresh_dictionary_per_load(self):
        sys.modules.pop("menusystemdialog", None)
        first = importlib.import_module("menusystemdialog")
        self.assertEqual((first.MAIN_WIDTH, first.MAIN_HEIGHT, first.BUTTON_Y, first.BUTTON_X), (169, 320, 10, 28))
        board = first.window["children"][0]
        self.assertEqual(board["style"], ("attach",))
        self.assertEqual(board["children"][0]["color"], "gray")
        self.assertEqual([child["name"] for child in board["children"]],
                         ["titlebar"] + ["MenuButton%d" % number for number in range(1, 11)])
        window = first.window
        sys.modules.pop("menusystemdialog", None)
        self.assertIsNot(importlib.import_module("menusystemdialog").window, window)


if __name__ == "__main__":
    unittest.main()
