"""The quantity pick layouts (item count, money with and without cheques, stack split) and the
loading window layout: each loads through the layout loader from its built-in module with the
elements its window binds, placed where that window expects them at several screen sizes."""
import builtins
import gc
import importlib
import os
import sys
import unittest


import app  # noqa: E402
import wndMgr  # noqa: E402
import configfixture  # noqa: E402
import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
from bootstrapfixture import SAMPLE  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiScriptLocale = importlib.import_module("uiScriptLocale")
localeInfo = importlib.import_module("localeInfo")

SCREENS = ((800, 600), (1024, 768))


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    # The pictures these layouts name that the dialog fixture does not draw, from the sample
    # data set's own generator.
    pictures = dict(SAMPLE.sample_images.login_extra_pictures("locale/en"))
    pictures.update(SAMPLE.sample_images.common_dialog_pictures())
    pictures.update(SAMPLE.sample_images.taskbar_pictures())
    pictures.update(SAMPLE.intro_pictures())
    for name, content in pictures.items():
        path = name.lower()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(content if isinstance(content, bytes) else content.encode("ascii"))
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1),
                 overridden(uiScriptLocale, LOCALE_UISCRIPT_PATH="locale/en/ui/")]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
    gc.collect()
    fx.stopDevice()


def load(path, screen=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    wndMgr.SetScreenSize(*screen)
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


def layoutModule(name, screen=(SCREEN_WIDTH, SCREEN_HEIGHT)):
    sys.modules.pop(name, None)
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = screen
    try:
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


# Element, place inside the root, text (None: not a text element).
SMALL_BOARD = (
    ("board", (0, 0), None), ("money_slot", (20, 34), None), ("money_value", (23, 36), "1"),
    ("max_value", (83, 37), "/ 999999"), ("accept_button", (19, 58), "OK"), ("cancel_button", (90, 58), "CANCEL"),
)
CHEQUE_BOARD = (
    ("board", (0, 0), None), ("cheque_slot", (35, 34), None), ("Cheque_Icon", (13, 36), None),
    ("cheque_value", (38, 36), "0"), ("cheque_max_value", (98, 37), "/ 99"), ("money_slot", (35, 56), None),
    ("Money_Icon", (13, 58), None), ("money_value", (38, 58), "1"), ("max_value", (98, 59), "/ 999999"),
    ("accept_button", (29, 80), "OK"), ("cancel_button", (100, 80), "CANCEL"),
)
SPLIT_BOARD = (
    ("board", (0, 0), None), ("RewardSlots", (15, 36), None), ("money_slot", (52, 35), None),
    ("money_value", (55, 37), ""), ("accept_button", (27, 75), "OK"), ("cancel_button", (90, 75), "CANCEL"),
)


class PickLayoutTest(unittest.TestCase):
    def check(self, window, elements):
        for name, place, text in elements:
            element = window.GetChild(name)
            self.assertEqual(placed(element, window), place, name)
            if text in ("OK", "CANCEL"):
                self.assertEqual(element.GetText(), getattr(uiScriptLocale, text), name)
            elif text is not None:
                self.assertEqual(element.GetText(), text, name)

    def test_the_boards_at_every_screen_size(self):
        cases = (("UIScript/PickETCDialog.py", (100, 100), (170, 90), SMALL_BOARD),
                 ("UIScript/PickMoneyDialog_cheque.py", (100, 100), (170, 90), SMALL_BOARD),
                 ("UIScript/PickSplitItemDialog.py", (0, 0), (170, 110), SPLIT_BOARD))
        for screen in SCREENS:
            for path, place, board, elements in cases:
                with self.subTest(screen=screen, path=path):
                    window = load(path, screen)
                    self.assertEqual((tuple(window.GetLocalPosition()), size(window)), (place, board))
                    self.assertEqual(size(window.GetChild("board")), board)
                    self.check(window, elements)
                    # The 61-pixel middle buttons: 10 pixels apart on the small boards, 2 on the
                    # split board.
                    accept, cancel = window.GetChild("accept_button"), window.GetChild("cancel_button")
                    gap = 2 if path.endswith("SplitItemDialog.py") else 10
                    self.assertEqual(accept.GetWidth(), 61)
                    self.assertEqual(placed(cancel, window)[0] - placed(accept, window)[0] - accept.GetWidth(), gap)

    def test_fields_limit_their_input_and_take_digits_only(self):
        etc = load("UIScript/PickETCDialog.py")
        split = load("UIScript/PickSplitItemDialog.py")
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            cheque = load("UIScript/PickMoneyDialog_cheque.py")
        for window, name, limit in ((etc, "money_value", 6), (split, "money_value", 6), (cheque, "money_value", 6),
                                    (cheque, "cheque_value", 2)):
            field = window.GetChild(name)
            self.assertEqual((field.max, field.numberMode), (limit, True), name)
        value = split.GetChild("money_value")
        self.assertIsInstance(value, ui.EditLineNew)
        self.assertEqual((value.GetText(), value.backText.GetText()), ("", " "))
        slots = split.GetChild("RewardSlots")
        self.assertEqual((size(slots), slots.GetSlotCount()), ((32, 32), 1))

    def test_the_cheque_board_and_its_plain_arm(self):
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            module = layoutModule("pickmoneydialog_cheque")
            window = load("UIScript/PickMoneyDialog_cheque.py")
        self.assertEqual((module.BOARD_WIDTH, module.BOARD_HEIGHT), (190, 112))
        self.assertEqual((size(window), size(window.GetChild("board"))), ((190, 112), (190, 112)))
        self.check(window, CHEQUE_BOARD)
        plain, etc = layoutModule("pickmoneydialog_cheque"), layoutModule("picketcdialog")
        self.assertFalse(hasattr(plain, "BOARD_WIDTH") or hasattr(plain, "BOARD_HEIGHT"))
        self.assertEqual(dict(plain.window, name="PickETCDialog"), etc.window)
        self.assertEqual(plain.window["name"], "PickMoneyDialog")

    def test_titles(self):
        self.assertEqual(layoutModule("picketcdialog").window["children"][0]["title"], uiScriptLocale.PICK_MONEY_TITLE)
        self.assertEqual(layoutModule("picksplititemdialog").window["children"][0]["title"], localeInfo.PICK_ITEM_TITLE)
        self.assertEqual(layoutModule("picksplititemdialog").ROOT_PATH, "d:/quor vuva/ui/public/")


class LoadingLayoutTest(unittest.TestCase):
    def test_the_gauge_board_stands_centred_near_the_bottom(self):
        cases = {(800, 600): (200, 500), (1024, 768): (312, 640), (1920, 1080): (760, 900), (1366, 768): (483, 640),
                 (1365, 767): (482, 639)}
        for screen, place in cases.items():
            with self.subTest(screen=screen):
                window = load("UIScript/LoadingWindow.py", screen)
                self.assertEqual(size(window), screen)
                board = window.GetChild("GageBoard")
                self.assertEqual((placed(board, window), size(board)), (place, (400, 80)))
                for name in ("BackGage", "FullGage"):
                    gauge = window.GetChild(name)
                    self.assertEqual(placed(gauge, board), (40, 25), name)
                    # The sample gauge pictures load and give the gauge its size.
                    self.assertEqual(size(gauge), (320, 16), name)
                self.assertEqual(placed(window.GetChild("BackGround"), window), (0, 0))
                error = window.GetChild("ErrorMessage")
                self.assertEqual((placed(error, window), error.GetText()), ((10, 10), uiScriptLocale.LOAD_ERROR))

    def test_each_load_computes_its_own_dictionary(self):
        small = layoutModule("loadingwindow", (800, 600)).window
        large = layoutModule("loadingwindow", (1024, 768)).window
        self.assertNotIn("name", small)
        self.assertEqual((small["children"][0]["x_scale"], small["children"][0]["y_scale"]), (1.0, 1.0))
        self.assertEqual((large["children"][0]["x_scale"], large["children"][0]["y_scale"]), (1.28, 1.28))
        self.assertEqual((small["children"][2]["x"], large["children"][2]["x"]), (200.0, 312.0))
        self.assertEqual(small["children"][2]["style"], ("ltr",))
        gauges = [child["image"] for child in small["children"][2]["children"]]
        self.assertEqual(gauges, ["locale/en/ui/loading/gauge_empty.dds", "locale/en/ui/loading/gauge_full.dds"])


def pictures(element):
    for key, value in element.items():
        if key in ("image", "default_image", "over_image", "down_image"):
            yield value
    for child in element.get("children", ()):
        yield from pictures(child)


class SampleDataTest(unittest.TestCase):
    def test_the_sample_data_holds_every_picture_of_these_layouts(self):
        files = {}
        for pictures_of in (
            SAMPLE.interface_pictures,
            SAMPLE.intro_pictures,
            SAMPLE.sample_images.common_dialog_pictures,
            SAMPLE.sample_images.taskbar_pictures,
            lambda: SAMPLE.sample_images.login_extra_pictures("locale/en"),
        ):
            files.update(pictures_of())
        with overridden(app, ENABLE_CHEQUE_SYSTEM=1):
            cheque = layoutModule("pickmoneydialog_cheque").window
        windows = (layoutModule("picketcdialog").window, cheque, layoutModule("picksplititemdialog").window,
                   layoutModule("loadingwindow").window)
        for window in windows:
            for path in pictures(window):
                with self.subTest(path=path):
                    self.assertIn(path.lower(), files)
                    if path.endswith(".sub"):
                        self.assertIn(path.lower().replace(".sub", ".tga"), files)
        for code in SAMPLE.sample_images.LANGUAGE_FLAGS:
            for state in "nhd":
                self.assertIn("locale/common/ui/bayrak/%s_%s.png" % (code, state), files)


if __name__ == "__main__":
    unittest.main()
