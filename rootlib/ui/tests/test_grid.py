"""The two placement grids: grid.Grid of the grid module and the ui module's own ui.Grid. Both
find the first free place for a block of cells, take and free blocks; grid.Grid also keeps the
position each block was put for and prints its cells."""
import unittest

from uifixture import ui
import grid  # noqa: E402 - the fixture installs the importer of the built-in modules

GRIDS = (grid.Grid, ui.Grid)


def taken(placement):
    return [index for index, cell in enumerate(placement.grid) if cell]


class SharedPlacementTest(unittest.TestCase):
    """What both grids do alike."""

    def each(self, width=5, height=2):
        for cls in GRIDS:
            with self.subTest(grid=cls.__module__):
                yield cls(width, height)

    def test_size_and_first_fit(self):
        cases = [((1, 1), 0), ((5, 2), 0), ((6, 1), -1), ((1, 3), -1), ((2, 2), 0)]
        for placement in self.each():
            self.assertEqual(placement.get_size(), 10)
            self.assertEqual([placement.find_blank(*size) for size, _ in cases], [index for _, index in cases])

    def test_search_runs_along_the_top_row_first(self):
        for placement in self.each():
            self.assertTrue(placement.put(0, 1, 1))
            self.assertEqual(placement.find_blank(1, 2), 1)

    def test_blocks_that_would_leave_the_grid_are_refused(self):
        cases = [
            (4, 2, 1, False),   # past the right edge, though cell 5 is free
            (3, 2, 1, True),
            (5, 1, 2, False),   # below the last row
            (9, 1, 1, True),
            (-1, 1, 1, False),
            (10, 1, 1, False),  # at the end of the grid
        ]
        for placement in self.each():
            self.assertEqual([placement.is_empty(pos, w, h) for pos, w, h, _ in cases], [ok for *_, ok in cases])
            placement.put(0, 3, 1)
            self.assertEqual(placement.find_blank(3, 1), 5, "the next row, not a place that wraps")

    def test_put_takes_the_whole_block_or_nothing(self):
        for placement in self.each():
            self.assertTrue(placement.put(0, 2, 2))
            self.assertEqual(taken(placement), [0, 1, 5, 6])
            self.assertFalse(placement.put(1, 2, 1))
            self.assertEqual(taken(placement), [0, 1, 5, 6])
            self.assertIsNone(placement.clear(0, 2, 2))
            self.assertEqual(taken(placement), [])
            self.assertTrue(placement.is_empty(0, 2, 2))

    def test_a_page_fills_with_items_of_every_size(self):
        # Items one column wide and one to three rows high, and a two by two item, laid out in
        # turn as the item windows do: ask for a place, then take it.
        sizes = [(1, 3), (1, 2), (1, 1), (2, 2), (1, 1), (1, 3), (1, 1), (1, 2), (1, 1), (1, 1), (1, 1), (1, 1)]
        expected = [0, 1, 2, 3, 7, -1, 11, -1, 12, 13, 14, -1]
        for placement in self.each(5, 3):
            places = []
            for width, height in sizes:
                pos = placement.find_blank(width, height)
                places.append(pos)
                if pos != -1:
                    self.assertTrue(placement.put(pos, width, height))
            self.assertEqual(places, expected)
            self.assertEqual(taken(placement), list(range(15)))

    def test_clear_outside_the_grid_changes_nothing(self):
        for placement in self.each():
            placement.put(0, 5, 2)
            for pos in (-1, placement.get_size()):
                self.assertIsNone(placement.clear(pos, 1, 1))
            self.assertEqual(len(taken(placement)), 10)

    def test_clear_past_the_last_cell_frees_what_lies_inside(self):
        for placement in self.each():
            placement.put(0, 5, 2)
            placement.clear(8, 3, 2)
            self.assertEqual(taken(placement), [0, 1, 2, 3, 4, 5, 6, 7])
            self.assertEqual(len(placement.grid), 10)

    def test_clear_of_a_block_past_the_row_end_frees_the_next_row(self):
        for placement in self.each():
            placement.put(0, 5, 2)
            placement.clear(3, 3, 1)
            self.assertEqual(taken(placement), [0, 1, 2, 6, 7, 8, 9])

    def test_empty_blocks_are_free_without_reading_cells(self):
        for placement in self.each():
            placement.put(0, 5, 2)
            self.assertTrue(placement.is_empty(3, 1, 0))
            self.assertTrue(placement.put(3, 1, 0))
            self.assertEqual(len(taken(placement)), 10)

    def test_reset_frees_every_cell_and_keeps_the_size(self):
        for placement in self.each():
            placement.put(0, 2, 2)
            placement.put(3, 2, 1)
            self.assertIsNone(placement.reset())
            self.assertEqual((placement.width, placement.height), (5, 2))
            self.assertEqual(placement.find_blank(5, 2), 0)
            placement.width = 3
            self.assertEqual(len(placement.grid), 10, "the cells follow the size at the next reset")
            placement.reset()
            self.assertEqual(len(placement.grid), 6)

    def test_grid_without_columns_holds_nothing(self):
        for placement in self.each(0, 3):
            self.assertEqual(placement.find_blank(1, 1), -1)
            self.assertFalse(placement.is_empty(0, 1, 1))
            self.assertFalse(placement.put(0, 1, 1))
            self.assertEqual(placement.get_size(), 0)

    def test_wrong_argument_counts(self):
        for placement in self.each():
            for method, arguments in (("find_blank", (1,)), ("put", (0, 1)), ("clear", (0,)), ("is_empty", ())):
                with self.assertRaises(TypeError) as caught:
                    getattr(placement, method)(*arguments)
                self.assertIn(method, str(caught.exception))
            self.assertEqual(taken(placement), [])


class FreeCellGridTest(unittest.TestCase):
    """What only grid.Grid does."""

    def test_block_of_width_zero_takes_no_cell(self):
        placement = grid.Grid(5, 2)
        self.assertTrue(placement.put(3, 0, 2))
        self.assertEqual(taken(placement), [])

    def test_put_remembers_the_real_position(self):
        placement = grid.Grid(5, 3)
        self.assertTrue(placement.put(1, 2, 3, 7))
        cells = [1, 2, 6, 7, 11, 12]
        self.assertEqual(taken(placement), cells)
        self.assertEqual([placement.getRealPos(cell) for cell in cells], [7] * 6)
        self.assertTrue(placement.put(3, 1, 1))
        self.assertEqual(placement.getRealPos(3), 0)
        placement.clear(1, 2, 3)
        self.assertEqual([placement.getRealPos(cell) for cell in cells], [0] * 6)
        self.assertTrue(placement.is_empty(1, 2, 3))

    def test_refused_put_changes_neither_list(self):
        placement = grid.Grid(5, 2)
        placement.put(6, 1, 1, 4)
        before = (list(placement.grid), list(placement.itemPos))
        self.assertFalse(placement.put(0, 2, 2, 9))
        self.assertEqual((placement.grid, placement.itemPos), before)

    def test_real_position_outside_the_grid_is_zero(self):
        placement = grid.Grid(2, 2)
        placement.put(0, 2, 2, 5)
        self.assertEqual([placement.getRealPos(pos) for pos in (-1, 0, 3, 4, 100)], [0, 5, 5, 0, 0])

    def test_text(self):
        placement = grid.Grid(2, 1)
        placement.put(1, 1, 1)
        self.assertEqual(str(placement), "Grid 2x1 Information\nStatus 0: Empty, Status 1: Full, \n")
        self.assertEqual(str(grid.Grid(1, 1)), "Grid 1x1 Information\nStatus 0: Empty, \n")


class UiGridTest(unittest.TestCase):
    """What only ui.Grid does."""

    def test_block_of_width_zero_is_one_column_wide(self):
        placement = ui.Grid(5, 2)
        self.assertTrue(placement.put(3, 0, 2))
        self.assertEqual(taken(placement), [3, 8])
        self.assertFalse(placement.is_empty(3, 0, 1))
        placement.clear(3, 0, 2)
        self.assertEqual(taken(placement), [])

    def test_has_no_real_positions(self):
        placement = ui.Grid(5, 3)
        self.assertFalse(hasattr(placement, "itemPos"))
        self.assertFalse(hasattr(placement, "getRealPos"))
        self.assertEqual(len(placement.grid), 15)

    def test_reset_through_the_instance(self):
        class Counting(ui.Grid):
            resets = 0

            def reset(self):
                Counting.resets += 1
                ui.Grid.reset(self)

            def is_empty(self, pos, width, height):
                return pos == 2

        placement = Counting(4, 1)
        self.assertEqual(Counting.resets, 1)
        self.assertEqual(placement.find_blank(1, 1), 2)
        self.assertFalse(placement.put(0, 1, 1))


if __name__ == "__main__":
    unittest.main()
