"""The quest dialog frame and the three biologist layouts: their trees as the windows bind
them, the sizes they give, and the sample data set's pictures for every picture they name."""
import builtins
import gc
import importlib
import sys
import unittest


import configfixture  # noqa: E402
import controlfixture as fx  # noqa: E402
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    gc.collect()
    fx.stopDevice()


def layoutModule(name):
    sys.modules.pop(name, None)
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = SCREEN_WIDTH, SCREEN_HEIGHT
    try:
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


def load(path):
    window = ui.ScriptWindow()
    ui.PythonScriptLoader().LoadScriptFile(window, path)
    return window


def pictures(element):
    for key, value in element.items():
        if key in ("image", "default_image", "over_image", "down_image", "disable_image"):
            yield value
    for child in element.get("children", ()):
        yield from pictures(child)


def offset(window, child):
    (cx, cy), (wx, wy) = window.GetChild(child).GetGlobalPosition(), window.GetGlobalPosition()
    return (cx - wx, cy - wy)


class QuestBiologLayoutTest(unittest.TestCase):
    def test_the_quest_frame_centres_its_board(self):
        window = load("uiscript/questdialog.py")
        self.assertEqual((window.GetWidth(), window.GetHeight()), (800, 450))
        board = window.GetChild("board")
        self.assertEqual((board.GetWidth(), board.GetHeight()), (350, 300))
        self.assertEqual(offset(window, "board"), (225, 75))
        window.SetSize(700, 450)
        window.UpdateRect()
        self.assertEqual(offset(window, "board"), (175, 75))

    def test_the_biologist_window(self):
        window = load("UIScript/newbiolog.py")
        self.assertEqual((window.GetWidth(), window.GetHeight()), (270, 314))
        for name, place in (("itemIcon", (44, 72)), ("EkItem_0", (120, 72)), ("EkItem_1", (196, 72)),
                            ("AdditionalCheckbox_0", (146, 65)), ("SubmitButton", (21, 146)),
                            ("Shop", (99, 146)), ("CheckBoxReminder", (177, 146))):
            self.assertEqual(offset(window, name), place, name)
        rewards = [offset(window, "odulOzellik_%d" % i)[1] for i in range(4)]
        self.assertEqual(rewards, [207, 230, 253, 276])
        module = layoutModule("newbiolog")
        self.assertEqual([child["name"] for child in module.window["children"]], ["board", "Text_1", "Text_2"])

    def test_the_bonus_choice_dialog(self):
        module = layoutModule("biyolog_bonusselect_dialog")
        self.assertEqual((module.window["width"], module.window["height"]), (181, 164))
        window = load("uiscript/biyolog_bonusselect_dialog.py")
        self.assertEqual(window.GetChild("board").GetHeight(), 161)
        self.assertEqual(offset(window, "TitleName")[0], 8 + 83)
        self.assertEqual(window.GetChild("BlackBoard").GetHeight(), 91)
        accept = window.GetChild("AcceptButton")
        self.assertEqual(offset(window, "AcceptButton")[0], (181 - accept.GetWidth()) // 2)

    def test_the_level_bonus_board(self):
        module = layoutModule("biolog_level_bonus_board")
        self.assertEqual((module.BOARD_WIDTH, module.SCROLL_HEIGHT, module.CONTENT_Y), (260, 270, 34))
        window = load("uiscript/biolog_level_bonus_board.py")
        self.assertEqual((window.GetWidth(), window.GetHeight()), (260, 314))
        self.assertEqual(offset(window, "Content"), (10, 34))
        self.assertEqual(window.GetChild("Content").GetHeight(), 270)
        self.assertEqual(offset(window, "ScrollBar"), (240, 34))

    def test_the_sample_data_holds_every_picture(self):
        from bootstrapfixture import SAMPLE
        # The level board's toggles are the belt inventory's buttons, which the inventory gives.
        files = {name.lower() for name in {**SAMPLE.sample_images.quest_biolog_pictures(),
                                           **SAMPLE.sample_images.inventory_pictures()}}
        paths = [path for name in ("newbiolog", "biyolog_bonusselect_dialog")
                 for path in pictures(layoutModule(name).window)]
        import uinewbiolog
        paths += [uinewbiolog.BIOLOG_IMAGE_LEVEL_TITLEBAR] + [
            uinewbiolog.BIOLOG_IMAGE_LEVEL_VALUE_BG_PATTERN % n for n in range(1, 5)] + [
            uinewbiolog._LEVEL_BUTTON_PATH + "btn_%s_%s.tga" % (kind, state)
            for kind in ("minimize", "expand") for state in ("normal", "over", "down")]
        for path in paths:
            with self.subTest(path=path):
                self.assertIn(path.lower(), files)


if __name__ == "__main__":
    unittest.main()
