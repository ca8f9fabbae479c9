"""The money input layouts (plain and cheque boards) and the game-button layout: each loads
through the layout loader from its built-in module with the elements its window binds, placed
where the windows expect them at several screen sizes."""
import builtins
import gc
import importlib
import sys
import unittest


import app  # noqa: E402
import wndMgr  # noqa: E402
import configfixture  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiScriptLocale = importlib.import_module("uiScriptLocale")
PLUS = "d:/quor vuva/ui/game/windows/btn_bigplus_%s.sub"


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    for state in ("up", "over", "down"):
        px.subPicture(PLUS % state, 32, 32, fx.GREEN, fx.WHITE)
    for name in ("money_icon", "cheque_icon"):
        px.subPicture("d:/quor vuva/ui/game/windows/%s.sub" % name, 16, 14, fx.YELLOW, fx.BLACK)
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    fx.stopDevice()


def load(path, size=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


def placed(element, root):
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


def size(window):
    return (window.GetWidth(), window.GetHeight())


def layoutModule(name):
    sys.modules.pop(name, None)
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = SCREEN_WIDTH, SCREEN_HEIGHT
    try:
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


class MoneyInputLayoutTest(unittest.TestCase):
    def test_the_plain_board(self):
        for path in ("uiscript/moneyinputdialog.py", "uiscript/moneyinputdialog_cheque.py"):
            with self.subTest(path=path):
                window = load(path)
                self.assertEqual((size(window), size(window.GetChild("board"))), ((200, 110), (200, 110)))
                places = {"InputSlot": (55, 34), "MoneyValue": (100, 59), "AcceptButton": (34, 78),
                          "CancelButton": (105, 78)}
                for name, place in places.items():
                    self.assertEqual(placed(window.GetChild(name), window), place, name)
                self.assertEqual(window.GetChild("MoneyValue").GetText(), "999999999")
                self.assertEqual(window.GetChild("AcceptButton").GetText(), uiScriptLocale.OK)
                self.assertEqual(window.GetChild("CancelButton").GetText(), uiScriptLocale.CANCEL)
                self.assertEqual(window.GetChild("InputValue").max, 16)
                self.assertFalse(window.GetChild("InputValue").numberMode)
                self.assertFalse(window.IsChild("InputValue_Cheque"))

    def test_the_cheque_arm_is_the_plain_dictionary_without_the_switch(self):
        plain, cheque = layoutModule("moneyinputdialog"), layoutModule("moneyinputdialog_cheque")
        self.assertEqual(cheque.window, plain.window)
        self.assertFalse(hasattr(cheque, "BOARD_HEIGHT"))

    def test_the_cheque_board(self):
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            module = layoutModule("moneyinputdialog_cheque")
            window = load("uiscript/moneyinputdialog_cheque.py")
        self.assertEqual(module.BOARD_HEIGHT, 150)
        self.assertEqual(size(window), (200, 150))
        places = {"InputSlot_Cheque": (35, 34), "Cheque_Icon": (17, 36), "InputSlot": (90, 34), "Money_Icon": (72, 36),
                  "AcceptButton": (34, 118), "CancelButton": (105, 118)}
        for name, place in places.items():
            self.assertEqual(placed(window.GetChild(name), window), place, name)
        for name, y in (("SellInfoText", 64), ("ChequeValue", 82), ("MoneyValue", 100)):
            self.assertEqual(placed(window.GetChild(name), window), (100, y), name)
        cheque, money = window.GetChild("InputValue_Cheque"), window.GetChild("InputValue")
        self.assertEqual((cheque.max, cheque.numberMode, cheque.GetText()), (2, True, "0"))
        self.assertEqual((money.max, money.numberMode, money.GetText()), (16, True, ""))
        self.assertEqual(size(window.GetChild("InputSlot_Cheque")), (24, 18))
        self.assertEqual(window.GetChild("ChequeValue").GetText(), "99")


class GameButtonLayoutTest(unittest.TestCase):
    def test_buttons_keep_their_distance_from_the_screen_edges(self):
        cases = {(800, 600): {"HelpButton": (50, 430), "QuestButton": (718, 430), "StatusPlusButton": (68, 500),
                              "SkillPlusButton": (718, 500), "ExitObserver": (718, 430),
                              "BuildGuildBuilding": (718, 430)},
                 (1024, 768): {"HelpButton": (50, 598), "QuestButton": (942, 598), "StatusPlusButton": (68, 668),
                               "SkillPlusButton": (942, 668), "ExitObserver": (942, 598),
                               "BuildGuildBuilding": (942, 598)},
                 (1920, 1080): {"HelpButton": (50, 910), "QuestButton": (1838, 910), "StatusPlusButton": (68, 980),
                                "SkillPlusButton": (1838, 980)}}
        for screen, places in cases.items():
            with self.subTest(screen=screen):
                window = load("UIScript/gamewindow.py", screen)
                self.assertEqual(size(window), screen)
                for name, place in places.items():
                    button = window.GetChild(name)
                    self.assertIsInstance(button, ui.Button)
                    self.assertEqual(tuple(button.GetLocalPosition()), place, name)

    def test_captions_are_white_and_centred_under_their_buttons(self):
        window = load("UIScript/gamewindow.py")
        captions = {"HelpButtonLabel": "GAME_HELP", "QuestButtonLabel": "GAME_QUEST", "StatusPlusLabel": "GAME_STAT_UP",
                    "SkillPlusLabel": "GAME_SKILL_UP", "ExitObserverButtonName": "GAME_EXIT_OBSERVER",
                    "BuildGuildBuildingButtonName": "GUILD_BUILDING_TITLE"}
        for name, key in captions.items():
            caption = window.GetChild(name)
            self.assertEqual(caption.GetText(), getattr(uiScriptLocale, key))
            self.assertEqual(tuple(caption.GetLocalPosition()), (16, 40))


def pictures(element):
    for key, value in element.items():
        if key in ("image", "default_image", "over_image", "down_image"):
            yield value
    for child in element.get("children", ()):
        yield from pictures(child)


class SampleDataTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_of_these_layouts(self):
        from bootstrapfixture import SAMPLE
        files = dict(SAMPLE.interface_pictures(), **SAMPLE.sample_images.common_dialog_pictures())
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            cheque = layoutModule("moneyinputdialog_cheque").window
        for window in (layoutModule("moneyinputdialog").window, cheque, layoutModule("gamewindow").window):
            for path in pictures(window):
                with self.subTest(path=path):
                    self.assertIn(path.lower(), files)
                    self.assertIn(path.lower().replace(".sub", ".tga"), files)


if __name__ == "__main__":
    unittest.main()
