"""The treasure-hunt reward list layout through the layout loader: a centred window with one
titled board, its children where the layout puts them, the two claim buttons on one spot and the
pictures taken by their exact names."""
import unittest


import controlfixture as fx  # noqa: E402
import phasefixture as px  # noqa: E402
import sysdialogfixture as sx  # noqa: E402

LAYOUT = "uiscript/treasurehuntrewardlistwindow.py"
ROOT = "d:/quor vuva/ui/game/treasure_hunt/event/reward_list/"
# Drawn under their own names, so that a button keeps the names it was given.
BUTTON_PICTURES = ("reward_off_btn_default.sub", "accumulate_reward_list_prev_default.sub",
                   "accumulated_reward_list_prev_down.sub", "accumulate_reward_list_next_default.sub",
                   "accumulate_reward_list_next_down.sub")


def setUpModule():
    sx.startDevice()
    for name in BUTTON_PICTURES:
        px.subPicture(ROOT + name, 16, 16, fx.GREY, fx.WHITE)


def tearDownModule():
    sx.stopDevice()


def load(width, height):
    return sx.loadLayout(LAYOUT, (width, height))


class RewardListLayoutTest(unittest.TestCase):
    def test_the_window_is_centred_on_the_screen(self):
        for width, height, place in ((800, 600, (275, 148)), (1024, 768, (387, 232))):
            with self.subTest(width=width):
                window = load(width, height)
                self.assertEqual(tuple(window.GetLocalPosition()), place)
                self.assertEqual((window.GetWidth(), window.GetHeight()), (250, 304))
                board = window.GetChild("board")
                self.assertEqual((tuple(board.GetLocalPosition()), board.GetWidth(), board.GetHeight()),
                                 ((0, 0), 250, 304))

    def test_the_board_children_stand_where_the_layout_puts_them(self):
        window = load(800, 600)
        cases = [("outline_window", (0, 0)), ("desc_background_window", (10, 32)), ("reward_slots_bg", (12, 160)),
                 ("reward_slots", (18, 167)), ("accumulate_count_bg", (19, 41)),
                 ("accumulate_count_text_bg", (162, 40)), ("accumulate_prev_bt", (138, 42)),
                 ("accumulate_next_bt", (210, 42)), ("accumulate_reward_bt", (19, 135)),
                 ("accumulate_reward_off_bt", (19, 135)), ("desc_prev_bt", (158, 137)), ("desc_next_bt", (200, 137))]
        for name, place in cases:
            with self.subTest(child=name):
                self.assertEqual(tuple(window.GetChild(name).GetLocalPosition()), place)
        self.assertEqual(window.GetChild("accumulate_count_text").GetText(), "1")

    def test_the_buttons_take_their_pictures_by_their_exact_names(self):
        window = load(800, 600)
        cases = [("accumulate_reward_off_bt", "reward_off_btn_default.sub", "reward_off_btn_default.sub"),
                 ("desc_prev_bt", "accumulate_reward_list_prev_default.sub", "accumulated_reward_list_prev_down.sub"),
                 ("desc_next_bt", "accumulate_reward_list_next_default.sub", "accumulate_reward_list_next_down.sub")]
        for name, up, down in cases:
            with self.subTest(button=name):
                button = window.GetChild(name)
                self.assertEqual(button.GetUpVisualFileName().replace("\\", "/"), ROOT + up)
                self.assertEqual(button.GetDownVisualFileName().replace("\\", "/"), ROOT + down)


if __name__ == "__main__":
    unittest.main()
