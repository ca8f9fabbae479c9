"""The treasure-hunt main window layout through the layout loader: a centred, unclamped window
with one titled board, the children where the layout puts them, the slot grid, the counters'
first texts and the buttons' pictures (the off buttons pressed in every state)."""
import importlib
import unittest

import controlfixture as fx
import phasefixture as px
import sysdialogfixture as sx

import uiScriptLocale

LAYOUT = "uiscript/treasurehuntwindow.py"
PUBLIC = "d:/quor vuva/ui/public/"
LARGE = tuple(PUBLIC + "large_button_0%d.sub" % state for state in (1, 2, 3))


def setUpModule():
    sx.startDevice()
    # Drawn under their own names, so that a button keeps the names it was given.
    for name in LARGE:
        px.subPicture(name, 16, 16, fx.GREY, fx.WHITE)


def tearDownModule():
    sx.stopDevice()


def load(width, height):
    return sx.loadLayout(LAYOUT, (width, height))


class MainWindowLayoutTest(unittest.TestCase):
    def test_the_window_is_centred_by_halves_and_not_clamped(self):
        cases = (((1024, 768), (355, 248)), ((800, 600), (243, 164)), ((1366, 768), (526, 248)),
                 ((1921, 1081), (803, 404)), ((300, 200), (-7, -36)))
        for screen, place in cases:
            with self.subTest(screen=screen):
                window = load(*screen)
                self.assertEqual(tuple(window.GetLocalPosition()), place)
                self.assertEqual((window.GetWidth(), window.GetHeight()), (314, 272))

    def test_the_board_children_stand_where_the_layout_puts_them(self):
        window = load(800, 600)
        board = window.GetChild("board")
        self.assertEqual((tuple(board.GetLocalPosition()), board.GetWidth(), board.GetHeight()), ((0, 0), 314, 272))
        cases = (("outline_window", (10, 32)), ("desc_window_background", (0, 0)), ("reward_bg", (13, 34)),
                 ("reward_slot_bg", (20, 62)), ("reward_slot", (1, 1)), ("gold_bg", (192, 34)),
                 ("gold_icon_bg", (211, 66)), ("gold_count_bg", (234, 67)), ("reward_set_button", (202, 97)),
                 ("reward_set_button_off", (202, 97)), ("accumulate_count_bg", (192, 132)),
                 ("accumulate_count_help_button", (216, 167)), ("accumulate_count_text_bg", (236, 166)),
                 ("accumulate_reward_list_button", (202, 197)), ("main_bg_line", (189, 32)),
                 ("reward_button", (7, 238)), ("reward_off_button", (7, 238)), ("key_img", (93, 240)),
                 ("key_count_text_bg", (113, 240)), ("reset_button", (145, 239)), ("reset_off_button", (145, 239)))
        for name, place in cases:
            with self.subTest(child=name):
                self.assertEqual(tuple(window.GetChild(name).GetLocalPosition()), place)
        outline = window.GetChild("outline_window")
        self.assertEqual((outline.GetWidth(), outline.GetHeight()), (292, 202))
        for name in ("gold_count_text", "accumulate_count_text", "key_count_text"):
            self.assertEqual(window.GetChild(name).GetText(), "0")

    def test_the_slot_grid_is_five_by_five_from_the_top_left(self):
        window = load(800, 600)
        slot = window.GetChild("reward_slot")
        self.assertEqual((slot.GetWidth(), slot.GetHeight()), (160, 160))
        self.assertEqual(tuple(slot.GetGlobalPosition()), tuple(a + b for a, b in zip(
            window.GetGlobalPosition(), (21, 63))))
        module = importlib.import_module("treasurehuntwindow")
        entries = {entry["index"]: (entry["x"], entry["y"], entry["width"], entry["height"])
                   for entry in module.window["children"][0]["children"][2]["children"][0]["slot"]}
        self.assertEqual(sorted(entries), list(range(25)))
        self.assertEqual((entries[7], entries[24]), ((64, 32, 32, 32), (128, 128, 32, 32)))
        self.assertEqual((module.MAIN_WINDOW_PATTERN_X_COUNT, module.MAIN_WINDOW_PATTERN_Y_COUNT), (16, 10))

    def test_the_buttons_pictures_and_texts(self):
        window = load(800, 600)
        off = (LARGE[2],) * 3
        cases = (("reward_set_button", LARGE, uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD),
                 ("reward_set_button_off", off, uiScriptLocale.TREASURE_HUNT_BTN_SET_REWARD),
                 ("accumulate_reward_list_button", LARGE, uiScriptLocale.TREASURE_HUNT_BTN_ROUND_LIST),
                 ("reward_button", LARGE, uiScriptLocale.TREASURE_HUNT_BTN_SEARCH),
                 ("reward_off_button", off, uiScriptLocale.TREASURE_HUNT_BTN_SEARCH),
                 ("reset_button", LARGE, uiScriptLocale.TREASURE_HUNT_BTN_RESET),
                 ("reset_off_button", off, uiScriptLocale.TREASURE_HUNT_BTN_RESET))
        for name, pictures, text in cases:
            with self.subTest(button=name):
                button = window.GetChild(name)
                self.assertEqual(tuple(picture.replace("\\", "/") for picture in (
                    button.GetUpVisualFileName(), button.GetOverVisualFileName(), button.GetDownVisualFileName())),
                    pictures)
                self.assertEqual(button.GetText(), text)
        self.assertEqual(window.GetChild("accumulate_count_help_button").GetText(), "")


if __name__ == "__main__":
    unittest.main()
