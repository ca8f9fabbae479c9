"""The built-in layouts of the empire, selection and creation screens: their placement values at
three screen sizes, the offsets inside their boards that do not scale, and a fresh dictionary
on every load."""
import builtins
import importlib
import sys
import unittest


# The real locale modules over the sample data set's texts, which the layouts read.
import configfixture  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)
SIZES = ((800, 600), (1024, 768), (1920, 1080))


def layout(name, width, height):
    """The layout module's body run for a screen of width x height."""
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = width, height
    try:
        sys.modules.pop(name, None)
        return importlib.import_module(name)
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT


def find(element, name):
    """The element the loader keeps under `name`: the one registered last."""
    found = None
    for child in element.get("children", ()):
        if child.get("name") == name:
            found = child
        below = find(child, name)
        if below is not None:
            found = below
    return found


def place(element, name):
    child = find(element, name)
    return child["x"], child["y"]


class CreationLayoutTest(unittest.TestCase):
    def test_placement_by_screen_size(self):
        cases = {(800, 600): (65, 215, (440, 510), 570), (1024, 768): (83, 275, (563, 652), 729),
                 (1920, 1080): (156, 387, (1056, 918), None)}
        for (width, height), (boardX, boardY, left, rightX) in cases.items():
            with self.subTest(size=(width, height)):
                module = layout("createcharacterwindow", width, height)
                self.assertEqual((module.BOARD_X, module.BOARD_Y), (boardX, boardY))
                self.assertEqual(place(module.window, "left_button"), left)
                if rightX is not None:
                    self.assertEqual(place(module.window, "right_button")[0], rightX)

    def test_the_reference_screen(self):
        window = layout("createcharacterwindow", 800, 600).window
        self.assertNotIn("type", window)
        for name in ("name_warrior", "name_assassin", "name_sura", "name_shaman"):
            self.assertEqual(place(window, name), (38, 66), name)
        self.assertEqual(place(window, "Bottom_Line")[1], 558)
        self.assertEqual(find(window, "BackGroundPattern")["rect"], (0.0, 0.0, 5.25, 3.03125))
        self.assertEqual(find(window, "Top_Line")["rect"][2], 15.0)
        alpha = find(window, "Alpha")
        self.assertEqual((alpha["x_scale"], alpha["y_scale"]), (8.0, 600 / 69.0))
        background = find(window, "BackGround")
        self.assertEqual((background["x_scale"], background["y_scale"]), (1.0, 1.0))
        # Two elements carry the name: the name row's value text comes later and is the one kept.
        self.assertIs(find(window, "character_name"), find(find(window, "character_board"), "character_name"))
        self.assertEqual(find(window, "character_name")["type"], "text")


class SelectionLayoutTest(unittest.TestCase):
    def test_placement_by_screen_size(self):
        cases = {(800, 600): (65, 220, (38, 71), (450, 505), (580, 505), (0.0, 0.0, 5.25, 3.03125), (1.0, 1.0)),
                 (1024, 768): (83, 281, (56, 132), (576, 646), (742, 646), (0.0, 0.0, 7.0, 4.34375), (1.28, 1.28)),
                 (1920, 1080): (156, 396, None, (1080, 909), (1392, 909), (0.0, 0.0, 14.0, 6.78125), None)}
        for (width, height), (boardX, boardY, names, left, right, rect, scale) in cases.items():
            with self.subTest(size=(width, height)):
                module = layout("selectcharacterwindow", width, height)
                self.assertEqual((module.BOARD_X, module.BOARD_Y), (boardX, boardY))
                self.assertEqual(place(module.window, "character_board"), (boardX, boardY))
                if names is not None:
                    self.assertEqual(place(module.window, "name_warrior"), names)
                self.assertEqual(place(module.window, "left_button"), left)
                self.assertEqual(place(module.window, "right_button"), right)
                self.assertEqual(find(module.window, "BackGroundPattern")["rect"], rect)
                if scale is not None:
                    background = find(module.window, "BackGround")
                    self.assertEqual((background["x_scale"], background["y_scale"]), scale)

    def test_the_board_rows_and_buttons_keep_their_offsets(self):
        rows = ("character_name", "character_level", "character_play_time", "character_hth", "character_int",
                "character_str", "character_dex")
        for width, height in SIZES:
            with self.subTest(size=(width, height)):
                board = find(layout("selectcharacterwindow", width, height).window, "character_board")
                self.assertEqual((board["width"], board["height"]), (208, 323))
                self.assertEqual([place(board, row)[1] for row in rows], [63, 89, 115, 141, 167, 193, 219])
                self.assertEqual([place(board, name) for name in ("start_button", "create_button", "delete_button",
                                                                  "exit_button")],
                                 [(14, 249), (14, 249), (14, 284), (105, 284)])

    def test_the_reference_screen(self):
        window = layout("selectcharacterwindow", 800, 600).window
        self.assertNotIn("type", window)
        self.assertEqual(place(window, "Bottom_Line")[1], 558)
        self.assertEqual(find(window, "Top_Line")["rect"][2], 15.0)
        alpha = find(window, "Alpha")
        self.assertEqual((alpha["x_scale"], round(alpha["y_scale"], 4)), (8.0, 8.6957))

    def test_every_load_is_a_fresh_dictionary_of_its_own_size(self):
        small = layout("selectcharacterwindow", 800, 600).window
        large = layout("selectcharacterwindow", 1024, 768).window
        self.assertIsNot(small, large)
        self.assertEqual((small["width"], large["width"]), (800, 1024))


class EmpireLayoutTest(unittest.TestCase):
    def test_placement_by_screen_size(self):
        cases = {(800, 600): (282, 170, (442, 510), (572, 510), (40, 211)),
                 (1024, 768): (360, 217, (520, 557), (650, 557), (51, 270)),
                 (1920, 1080): (676, 306, (836, 646), (966, 646), (96, 379))}
        for (width, height), (atlasX, atlasY, left, right, board) in cases.items():
            with self.subTest(size=(width, height)):
                module = layout("selectempirewindow", width, height)
                self.assertEqual((module.ATALS_X, module.ATALS_Y), (atlasX, atlasY))
                self.assertEqual(place(module.window, "left_button"), left)
                self.assertEqual(place(module.window, "right_button"), right)
                self.assertEqual(place(module.window, "empire_board"), board)
                inner = find(module.window, "empire_board")
                self.assertEqual(place(inner, "select_button"), (14, 277))
                self.assertEqual(place(inner, "exit_button"), (105, 277))

    def test_the_title_scales_with_the_screen(self):
        for (width, height), spot, scale in (((800, 600), (237, 46), 1.0), ((1024, 768), (303, 58), 1.28)):
            with self.subTest(size=(width, height)):
                title = find(layout("selectempirewindow", width, height).window, "Title")
                self.assertEqual(((title["x"], title["y"]), title["x_scale"], title["y_scale"]), (spot, scale, scale))

    def test_the_text_board_frame(self):
        window = layout("selectempirewindow", 800, 600).window
        self.assertEqual(window["name"], "SelectCharacterWindow")
        right, left = find(window, "right_line"), find(window, "left_line")
        self.assertEqual((right["y"], right["height"], left["height"]), (-1, 122, 121))


if __name__ == "__main__":
    unittest.main()
