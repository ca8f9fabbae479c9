"""The boss damage table's layout: the rank rows its row builder makes, where the table stands
on the screen, and the names its module leaves behind for the table window."""
import builtins
import importlib
import sys
import unittest

import rootlib

rootlib.moduleImport("_importorder").install()


def run(screenHeight=768):
    """The layout module run anew at a screen height."""
    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = 1024, screenHeight
    try:
        sys.modules.pop("boss_manager", None)
        return importlib.import_module("boss_manager")
    finally:
        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT
        sys.modules.pop("boss_manager", None)


class BossManagerLayoutTest(unittest.TestCase):
    def test_a_row_holds_its_eight_elements_in_order(self):
        module = run()
        cases = [(0, "1", 41), (7, "8", 251)]
        for index, n, y in cases:
            with self.subTest(index=index):
                row = module.MakeRow(index)
                self.assertEqual([element["name"] for element in row],
                                 ["bar" + n, "Image" + n + "_Emp", "Name" + n, "Image" + n, "Gauge" + n,
                                  "Point" + n, "disconnected_text" + n, "bar2_" + n])
                self.assertEqual([element["y"] for element in row], [y, y + 8, y + 5, y + 8, y + 9, y + 5, y + 5,
                                                                     y - 2])
                self.assertEqual([element["x"] for element in row], [12, 33, 77, 48, 202, 0, 257, 12])

    def test_the_board_holds_the_title_and_eight_ranks(self):
        board = run().window["children"][0]
        names = [element["name"] for element in board["children"]]
        self.assertEqual(len(names), 65)
        self.assertEqual(names[0], "Title")
        self.assertEqual(names[1::8], ["bar%d" % n for n in range(1, 9)])
        self.assertNotIn("bar0", names)
        self.assertNotIn("bar9", names)
        self.assertEqual(board["height"], 70)

    def test_the_table_stands_at_half_the_screen_height(self):
        for height, y in ((768, 354), (1049, 494)):
            with self.subTest(height=height):
                window = run(height).window
                self.assertEqual((window["x"], window["y"]), (20, y))

    def test_the_module_leaves_its_rows_and_the_last_rank_behind(self):
        module = run()
        self.assertEqual(module.i, 7)
        self.assertEqual(len(module.rows), 64)
        self.assertEqual(module.rows[-8:], module.MakeRow(7))


if __name__ == "__main__":
    unittest.main()
