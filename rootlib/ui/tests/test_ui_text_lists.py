"""The text lists, the combo boxes and the table over the real window manager: layout, the mouse
through the window manager's own picking, selection events and what each draws."""
import contextlib
import gc
import unittest
import weakref

import dbg
import grp
import wndMgr
import controlfixture as fx
from uifixture import ui, localeInfo, overridden

LEFT, TOP = 10, 10


def setUpModule():
    fx.startDevice(160, 120)
    fx.plainPicture("combo100x20.tga", 100, 20, fx.GREY)
    global _locale
    _locale = overridden(localeInfo, UI_ITEM="Choose")
    _locale.__enter__()


def tearDownModule():
    _locale.__exit__(None, None, None)
    gc.collect()
    fx.stopDevice()


class Drawing:
    """The grp calls of a block, in order; a colour call is ("colour", value)."""

    def __init__(self):
        self.calls = []

    def bars(self):
        return [call[1:] for call in self.calls if call[0] == "bar"]


@contextlib.contextmanager
def drawn():
    drawing = Drawing()
    with overridden(grp, SetColor=lambda colour: drawing.calls.append(("colour", colour)),
                    RenderBar=lambda *args: drawing.calls.append(("bar",) + args),
                    RenderLine=lambda *args: drawing.calls.append(("line",) + args)):
        yield drawing


class Events:
    def __init__(self):
        self.calls = []

    def __call__(self, *args):
        self.calls.append(args)


def textList(count=0, height=100, cls=None, numbers=None):
    box = (cls or ui.ListBox)()
    box.SetPosition(LEFT, TOP)
    box.SetSize(100, height)
    box.Show()
    for index in range(count):
        box.InsertItem(numbers[index] if numbers else index * 10, "line %d" % index)
    return box


def lineTops(box):
    """Local y of each shown line, None for a hidden one."""
    return [line.GetLocalPosition()[1] if line.IsShow() else None for line in box.itemList]


def hover(x, y):
    fx.move(x, y)
    fx.frame()


class TearDownMixin:
    def tearDown(self):
        fx.release(799, 599)
        fx.moveAway()
        gc.collect()


class ListBoxTest(TearDownMixin, unittest.TestCase):
    def test_new_list(self):
        box = ui.ListBox()
        self.assertFalse(box.IsShow())
        self.assertEqual((box.overLine, box.selectedLine, box.width, box.height, box.stepSize, box.basePos,
                          box.showLineCount, box.itemCenterAlign), (-1, -1, 0, 0, 17, 0, 0, True))
        self.assertEqual((box.itemList, box.keyDict, box.textDict), ([], {}, {}))
        self.assertEqual((box.GetItemCount(), box.GetSelectedItem()), (0, 0))
        self.assertIsNone(box.event(1, "x"))
        with self.assertRaises(TypeError):
            box.event(number=1)

    def test_an_empty_list_hovers_and_selects_nothing(self):
        box = textList(0)
        events = Events()
        box.SetEvent(events)
        hover(LEFT + 5, TOP + 5)
        self.assertEqual(box.overLine, -1)
        fx.click(LEFT + 5, TOP + 5)
        self.assertEqual((box.selectedLine, events.calls), (-1, []))

    def test_lines_that_fit_are_shown(self):
        # height, base position, line count, tops of the lines, shown count
        cases = [
            (100, 0, 10, [3, 20, 37, 54, 71, None, None, None, None, None], 5),
            (100, 3, 10, [None, None, None, 3, 20, 37, 54, 71, None, None], 5),
            (40, 2, 5, [None, None, 3, 20, None], 2),
            (100, None, 2, [3, 20], 2),
        ]
        for height, base, count, tops, shown in cases:
            with self.subTest(height=height, base=base):
                box = textList(count, height)
                box.SetBasePos(base)
                self.assertEqual(lineTops(box), tops)
                self.assertEqual(box.showLineCount, shown)
        box = textList(5, 40)
        box.SetBasePos(2)
        self.assertEqual(box.itemList[4].GetLocalPosition(), (0, 37))

    def test_centred_and_left_lines(self):
        box = textList(1)
        box.SetTextCenterAlign(False)
        box.InsertItem(1, "left")
        # Only lines inserted afterwards follow the setting.
        self.assertEqual(wndMgr.GetWindowRect(box.itemList[0].hWnd)[0], LEFT + 50)
        self.assertEqual(wndMgr.GetWindowRect(box.itemList[1].hWnd)[0], LEFT)

    def test_arabic_lines_start_after_their_text(self):
        box = textList(0)
        box.SetTextCenterAlign(False)
        with overridden(localeInfo, IsARABIC=lambda: True):
            box.InsertItem(1, "right to left")
        width, height = box.itemList[0].GetTextSize()
        self.assertGreater(width, 0)
        self.assertEqual(box.itemList[0].GetLocalPosition(), (width + 10, 3))

    def test_the_mouse_picks_a_row_and_a_click_selects_it(self):
        box = textList(10, numbers=[100 + index for index in range(10)])
        events = Events()
        box.SetEvent(events)
        box.SetBasePos(3)
        hover(LEFT + 5, TOP + 40)
        self.assertEqual(box.overLine, 2)
        fx.click(LEFT + 5, TOP + 40)
        self.assertEqual(box.selectedLine, 5)
        self.assertEqual(events.calls, [(105, "line 5")])
        self.assertEqual(box.GetSelectedItem(), 105)
        fx.click(LEFT + 5, TOP + 40)
        self.assertEqual(len(events.calls), 1)
        # The press alone does nothing.
        fx.press(LEFT + 5, TOP + 60)
        self.assertEqual(box.selectedLine, 5)

    def test_rows_under_the_mouse(self):
        # mouse y below the list's top, line count, row
        cases = [(0, 10, 0), (16, 10, 0), (17, 10, 1), (98, 10, 5), (99, 10, -1), (40, 2, -1)]
        for below, count, row in cases:
            with self.subTest(below=below, count=count):
                box = textList(count)
                hover(LEFT + 5, TOP + below)
                self.assertEqual(box.overLine, row)

    def test_select_item(self):
        box = textList(3)
        events = Events()
        box.SetEvent(events)
        for line in (7, 1, 1, -1, "x"):
            box.SelectItem(line)
        self.assertEqual(events.calls, [(10, "line 1")])
        self.assertEqual(box.selectedLine, 1)

    def test_an_event_error_leaves_the_line_selected(self):
        box = textList(2)

        def failing(number, text):
            raise RuntimeError("owner")
        box.SetEvent(failing)
        with self.assertRaises(RuntimeError):
            box.SelectItem(1)
        self.assertEqual(box.selectedLine, 1)

    def test_bars(self):
        half, select = ui.HALF_WHITE_COLOR, ui.SELECT_COLOR
        top = TOP - 3 + 4
        # over line, selected line, base position, shown count, bars (colour, left, top, width, height)
        cases = [
            (-1, -1, 0, 5, []),
            (2, -1, 0, 5, [(half, LEFT + 2, top + 34, 97, 17)]),
            (-1, 3, 1, 5, [(select, LEFT + 2, top + 34, 97, 17)]),
            (-1, 0, 1, 5, []),
            (-1, 6, 1, 5, []),
            (1, 1, 0, 5, [(half, LEFT + 2, top + 17, 97, 17), (select, LEFT + 2, top + 17, 97, 17)]),
        ]
        for over, selected, base, shown, expected in cases:
            with self.subTest(over=over, selected=selected, base=base):
                box = textList(8)
                box.overLine, box.selectedLine, box.basePos, box.showLineCount = over, selected, base, shown
                with drawn() as drawing:
                    box.OnRender()
                colours = [call[1] for call in drawing.calls if call[0] == "colour"]
                self.assertEqual([(colour,) + bar for colour, bar in zip(colours, drawing.bars())], expected)

    def test_one_edition_draws_no_bar_over_a_line_numbered_minus_one(self):
        for edition, bars in ((False, 2), (True, 0)):
            with self.subTest(edition=edition), overridden(localeInfo, IsDORV10=lambda: edition):
                box = textList(2, numbers=[-1, 5])
                box.overLine, box.selectedLine = 0, 0
                with drawn() as drawing:
                    box.OnRender()
                self.assertEqual(len(drawing.bars()), bars)
        with overridden(localeInfo, IsDORV10=lambda: True):
            box = textList(2, numbers=[3, 5])
            box.overLine = 4
            with drawn(), self.assertRaises(KeyError):
                box.OnRender()

    def test_clear_keeps_the_base_position(self):
        box = textList(5)
        box.SelectItem(2)
        box.SetBasePos(2)
        box.ClearItem()
        self.assertEqual((box.GetItemCount(), box.GetSelectedItem(), box.selectedLine, box.overLine), (0, 0, -1, -1))
        self.assertEqual((box.basePos, box.showLineCount), (2, 3))
        for index in range(3):
            box.InsertItem(index, "again")
        self.assertEqual(lineTops(box), [None, None, 3])

    def test_change_item(self):
        box = textList(3, numbers=[100, 200, 300])
        box.ChangeItem(200, "two hundred")
        box.ChangeItem(999, "none")
        self.assertEqual(box.textDict, {0: "line 0", 1: "two hundred", 2: "line 2"})
        self.assertEqual(box.itemList[1].GetText(), "two hundred")

    def test_arrange_and_view_count(self):
        box = textList(3, height=100)
        self.assertEqual(box.GetViewItemCount(), 5)
        box.ArrangeItem()
        self.assertEqual((box.GetHeight(), box.height, box.GetViewItemCount()), (51, 51, 3))
        self.assertEqual(lineTops(box), [3, 20, 37])
        box.ClearItem()
        box.ArrangeItem()
        self.assertEqual(box.GetHeight(), 0)
        box.SetWidth(60)
        self.assertEqual((box.GetWidth(), box.width, box.height), (60, 60, 0))


class ListBox2Test(TearDownMixin, unittest.TestCase):
    def columns(self, count, width=300, rowCount=10):
        box = ui.ListBox2()
        box.SetRowCount(rowCount)
        box.SetPosition(LEFT, TOP)
        box.SetSize(width, 170)
        box.Show()
        for index in range(count):
            box.InsertItem(index, "cell %d" % index)
        return box

    def test_new_list(self):
        box = ui.ListBox2("UI")
        self.assertEqual((box.rowCount, box.barWidth, box.colCount, box.stepSize), (10, 0, 0, 17))

    def test_columns_share_the_width(self):
        # line count, rows per column, width, columns, column width
        cases = [(0, 10, 200, 0, 200), (25, 10, 300, 3, 100), (20, 10, 300, 2, 150), (7, 3, 90, 3, 30),
                 (6, 3, 90, 2, 45)]
        for count, rowCount, width, colCount, barWidth in cases:
            with self.subTest(count=count, rowCount=rowCount):
                box = self.columns(count, width, rowCount)
                self.assertEqual((box.colCount, box.barWidth), (colCount, barWidth))

    def test_lines_fill_columns_top_down(self):
        box = self.columns(25)
        box.LocateItem()
        self.assertEqual(box.itemList[12].GetLocalPosition(), (100, 37))
        self.assertEqual(box.itemList[0].GetLocalPosition(), (0, 3))
        self.assertTrue(all(line.IsShow() for line in box.itemList))
        self.assertEqual(box.showLineCount, 25)

    def test_a_new_column_moves_lines_at_the_next_layout(self):
        box = self.columns(10)
        box.InsertItem(10, "eleventh")
        self.assertEqual(box.itemList[10].GetLocalPosition(), (300, 3))
        self.assertEqual((box.colCount, box.barWidth), (2, 150))
        box.LocateItem()
        self.assertEqual(box.itemList[10].GetLocalPosition(), (150, 3))

    def test_the_cell_under_the_mouse(self):
        # local mouse position, line count, index
        cases = [((150, 40), 25, 12), ((150, 170), 25, -1), ((250, 100), 25, -1), ((5, 5), 25, 0),
                 ((5, 5), 0, -1)]
        for (x, y), count, index in cases:
            with self.subTest(x=x, y=y, count=count):
                box = self.columns(count)
                hover(LEFT + x, TOP + y)
                self.assertEqual(box.overLine, index)
        box = self.columns(25)
        fx.moveAway()
        self.assertEqual(box._CalcPointIndex((LEFT + 150, TOP + 40)), -1)

    def test_a_click_selects_the_cell(self):
        box = self.columns(25)
        events = Events()
        box.SetEvent(events)
        hover(LEFT + 150, TOP + 40)
        fx.click(LEFT + 150, TOP + 40)
        self.assertEqual(events.calls, [(12, "cell 12")])

    def test_bars_cover_one_cell(self):
        box = self.columns(25)
        box.overLine, box.selectedLine = 12, 3
        with drawn() as drawing:
            box.OnRender()
        self.assertEqual(drawing.calls, [
            ("colour", ui.HALF_WHITE_COLOR), ("bar", LEFT + 2 + 100, TOP + 2 + 34, 97, 17),
            ("colour", ui.SELECT_COLOR), ("bar", LEFT + 2, TOP + 2 + 51, 97, 17)])

    def test_no_rows_fails_the_layout(self):
        box = self.columns(4)
        box.SetRowCount(0)
        with self.assertRaises(ZeroDivisionError):
            box.ClearItem()
        self.assertEqual((box.colCount, box.barWidth), (1, 300))


def combo(cls=ui.ComboBox, lines=()):
    if cls is ui.ComboBox:
        box = ui.ComboBox()
        box.SetPosition(LEFT, TOP)
        box.SetSize(100, 18)
    else:
        parent = ui.Window()
        parent.SetSize(800, 600)
        parent.Show()
        box = ui.ComboBoxImage(parent, "combo100x20.tga", LEFT - 1, TOP - 1)
        box.SetSize(100, 18)
        box.testParent = parent
    box.Show()
    for index, name in lines:
        box.InsertItem(index, name)
    return box


def clickCombo():
    fx.click(LEFT + 5, TOP + 5)


def clickLine(row):
    """A click on a line of the open drop-down, which lies 23 pixels under the bar's top."""
    y = TOP + 23 + row * 17 + 5
    hover(LEFT + 5, y)
    fx.click(LEFT + 5, y)


COMBOS = (ui.ComboBox, ui.ComboBoxImage)
LINES = ((7, "seven"), (9, "nine"))


class ComboBoxTest(TearDownMixin, unittest.TestCase):
    def test_new_control(self):
        box = ui.ComboBox()
        self.assertFalse(box.IsShow())
        self.assertEqual((box.x, box.y, box.width, box.height), (0, 0, 0, 0))
        self.assertEqual((box.isSelected, box.isOver, box.isListOpened, box.enable), (False, False, False, True))
        self.assertEqual(box.textLine.GetText(), "Choose")
        self.assertIsInstance(box.listBox, ui.ComboBox.ListBoxWithBoard)
        self.assertFalse(box.listBox.IsShow())
        self.assertIsNone(box.event(1, 2))
        with self.assertRaises(TypeError):
            box.event(index=1)

    def test_an_empty_list_does_not_open(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls)
                clickCombo()
                self.assertFalse(box.isListOpened)
                self.assertFalse(box.listBox.IsShow())
                self.assertFalse(box.isSelected)

    def test_each_release_toggles_the_list(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                events = Events()
                box.SetEvent(events)
                fx.press(LEFT + 5, TOP + 5)
                self.assertTrue(box.isSelected)
                fx.release(LEFT + 5, TOP + 5)
                self.assertEqual((box.isSelected, box.isListOpened), (False, True))
                self.assertTrue(box.listBox.IsShow())
                self.assertEqual(box.listBox.GetLocalPosition(), (0, 23))
                self.assertEqual((box.listBox.GetWidth(), box.listBox.GetHeight()), (100, 34))
                clickCombo()
                self.assertFalse(box.isListOpened)
                self.assertEqual(events.calls, [])

    def test_choosing_a_line(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                events = Events()
                box.SetEvent(events)
                clickCombo()
                clickLine(0)
                self.assertEqual(events.calls, [(7,)])
                self.assertFalse(box.isListOpened)
                self.assertFalse(box.listBox.IsShow())
                self.assertEqual(box.textLine.GetText(), "Choose")
                box.SetCurrentItem("seven")
                self.assertEqual(box.textLine.GetText(), "seven")
                # The chosen line stays selected: choosing it again reports nothing and the list
                # stays open until the next release on the bar.
                clickCombo()
                clickLine(0)
                self.assertEqual(events.calls, [(7,)])
                self.assertTrue(box.isListOpened)
                box.SelectItem(0)
                self.assertEqual(events.calls, [(7,)])
                box.SelectItem(1)
                self.assertEqual(events.calls, [(7,), (9,)])
                self.assertFalse(box.isListOpened)

    def test_disabled_control(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                hover(LEFT + 5, TOP + 5)
                self.assertTrue(box.isOver)
                clickCombo()
                box.Disable()
                self.assertEqual((box.enable, box.isListOpened, box.textLine.GetText()), (False, False, ""))
                self.assertFalse(box.listBox.IsShow())
                fx.press(LEFT + 5, TOP + 5)
                self.assertFalse(box.isSelected)
                fx.release(LEFT + 5, TOP + 5)
                self.assertFalse(box.isListOpened)
                hover(150, 110)
                self.assertTrue(box.isOver)
                box.Enable()
                self.assertEqual(box.textLine.GetText(), "")
                hover(150, 110)
                self.assertFalse(box.isOver)

    def test_clear_while_open(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                clickCombo()
                box.ClearItem()
                self.assertFalse(box.isListOpened)
                self.assertEqual(box.listBox.GetItemCount(), 0)
                clickCombo()
                self.assertFalse(box.isListOpened)

    def test_size_places_the_list_and_the_hover_bar(self):
        box = combo(ui.ComboBox, LINES)
        box.SetSize(120, 18)
        self.assertEqual(box.listBox.GetLocalPosition(), (0, 23))
        self.assertEqual((box.listBox.GetWidth(), box.listBox.width), (120, 120))
        box.isOver = True
        box.isSelected = True
        with drawn() as drawing:
            box.OnRender()
        x, y = LEFT, TOP
        self.assertEqual(drawing.calls, [
            ("colour", ui.BACKGROUND_COLOR), ("bar", x, y, 120, 18),
            ("colour", ui.DARK_COLOR), ("line", x, y, 120, 0), ("line", x, y, 0, 18),
            ("colour", ui.BRIGHT_COLOR), ("line", x, y + 18, 120, 0), ("line", x + 120, y, 0, 18),
            ("colour", ui.HALF_WHITE_COLOR), ("bar", x + 2, y + 3, 117, 13),
            ("colour", ui.WHITE_COLOR), ("bar", x + 2, y + 3, 117, 13)])
        self.assertEqual((box.x, box.y), (x, y))

    def test_the_pressed_look_needs_the_mouse_over(self):
        box = combo(ui.ComboBox)
        box.isSelected = True
        with drawn() as drawing:
            box.OnRender()
        self.assertEqual(len(drawing.bars()), 1)

    def test_the_drop_down_board(self):
        for cls, lines in ((ui.ComboBox, 4), (ui.ComboBoxImage, 2)):
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                box.listBox.Show()
                with drawn() as drawing:
                    box.listBox.OnRender()
                x, y = LEFT, TOP + 23 - 3
                self.assertEqual(drawing.calls[:2], [("colour", ui.BACKGROUND_COLOR), ("bar", x, y, 100, 40)])
                self.assertEqual(len([call for call in drawing.calls if call[0] == "line"]), lines)

    def test_destroy(self):
        box = combo(ui.ComboBox, LINES)
        box.Destroy()
        self.assertEqual((box.textLine, box.listBox), (None, None))
        self.assertFalse(box.IsShow())
        with self.assertRaises(AttributeError):
            box.InsertItem(1, "late")

    def test_the_list_does_not_keep_the_control(self):
        for cls in COMBOS:
            with self.subTest(cls=cls.__name__):
                box = combo(cls, LINES)
                watcher = weakref.ref(box)
                del box
                gc.collect()
                self.assertIsNone(watcher())


class ComboBoxImageTest(TearDownMixin, unittest.TestCase):
    def test_the_control_lies_inside_its_picture(self):
        parent = ui.Window()
        parent.SetSize(160, 120)
        parent.Show()
        box = ui.ComboBoxImage(parent, "combo100x20.tga", 10, 10)
        self.assertFalse(box.IsShow())
        self.assertEqual(box.GetLocalPosition(), (11, 11))
        self.assertEqual((box.x, box.y, box.GetWidth(), box.GetHeight()), (11, 11, 97, 17))
        self.assertEqual(box.imagebox.GetLocalPosition(), (10, 10))
        self.assertEqual(parent.GetChildCount(), 2)
        self.assertEqual(box.listBox.GetLocalPosition(), (0, 22))
        box.SetPosition(10, 10)
        self.assertEqual((box.GetLocalPosition(), box.imagebox.GetLocalPosition()), ((10, 10), (10, 10)))

    def test_only_the_hover_bars_are_drawn(self):
        box = combo(ui.ComboBoxImage)
        with drawn() as drawing:
            box.OnRender()
        self.assertEqual(drawing.calls, [])
        box.isOver = True
        with drawn() as drawing:
            box.OnRender()
        self.assertEqual(drawing.calls, [("colour", ui.HALF_WHITE_COLOR), ("bar", LEFT + 2, TOP + 3, 97, 13)])

    def test_destroy_is_plain(self):
        box = combo(ui.ComboBoxImage)
        box.Destroy()
        self.assertEqual((box.textLine, box.listBox, box.imagebox), (None, None, None))
        self.assertTrue(box.IsShow())


COLOURS = (fx.WHITE, fx.GREY, fx.BLACK)


class TableTest(TearDownMixin, unittest.TestCase):
    def table(self, widths=(100, 100, 100), rows=()):
        table = ui.Table(300, 20, COLOURS)
        table.SetPosition(LEFT, TOP)
        table.Show()
        table.set_columns(["h%d" % index for index in range(len(widths))], list(widths))
        for data, height in rows:
            table.add_row(data, height)
        return table

    def child(self, table, key):
        return table._Table__children[key]

    def test_new_table(self):
        table = ui.Table(300, 20, COLOURS)
        self.assertEqual((table.GetWidth(), table.GetHeight(), table.table_height, table.row_heights),
                         (300, 20, 20, []))
        self.assertEqual(table._Table__children, {})

    def test_title_row(self):
        table = self.table()
        for index, x in enumerate((0, 100, 200)):
            column = self.child(table, "title_w%d" % index)
            self.assertEqual(column.GetLocalPosition(), (x, 0))
            self.assertEqual((column.GetWidth(), column.GetHeight()), (100, 20))
            self.assertEqual(self.child(table, "title_t%d" % index).GetText(), "h%d" % index)
        self.assertEqual(sorted(key for key in table._Table__children if key.startswith("title_s")),
                         ["title_s0", "title_s1"])
        self.assertEqual(self.child(table, "title_s0").GetLocalPosition(), (100, 0))
        self.assertEqual(self.child(table, "title_bl").GetLocalPosition(), (0, 20))
        self.assertEqual(self.child(table, "title_rl").GetLocalPosition(), (300, 0))
        # Header texts stand in the middle of their columns.
        self.assertEqual(wndMgr.GetWindowRect(self.child(table, "title_t1").hWnd)[:2], (LEFT + 150, TOP + 10))

    def test_mismatched_columns(self):
        boxes = []
        table = ui.Table(300, 20, COLOURS)
        with overridden(dbg, LogBox=boxes.append):
            table.set_columns(["a", "b", "c"], [100, 100])
        self.assertEqual(boxes, ["set_columns len(headers) != len(widths)"])
        self.assertEqual(table._Table__children, {})
        self.assertFalse(hasattr(table, "widths"))
        with self.assertRaises(AttributeError):
            table.add_row([1, 2, 3], 18)

    def test_rows(self):
        table = self.table(rows=[([1, 2, 3], 18), ([4, 5, 6], 30)])
        self.assertEqual((table.row_heights, table.table_height, table.GetHeight()), ([18, 30], 68, 68))
        self.assertEqual(self.child(table, "row_0_c1").GetLocalPosition(), (100, 20))
        self.assertEqual(self.child(table, "row_1_c2").GetLocalPosition(), (200, 38))
        self.assertEqual((self.child(table, "row_1_c2").GetWidth(), self.child(table, "row_1_b2").GetHeight()),
                         (100, 30))
        self.assertEqual(self.child(table, "row_0_hline").GetLocalPosition(), (0, 38))
        self.assertEqual(self.child(table, "row_1_hline").GetLocalPosition(), (0, 68))
        self.assertEqual(self.child(table, "row_1_hline").GetWidth(), 300)
        for side in ("title_ll", "title_rl"):
            self.assertEqual(self.child(table, side).GetHeight(), 68)
        self.assertEqual(sorted(key for key in table._Table__children if key.startswith("row_1_s")),
                         ["row_1_s0", "row_1_s1"])

    def test_values_are_written_as_the_old_runtime_wrote_them(self):
        cases = [(5, "5"), ("text", "text"), (0.1 + 0.2, "0.3"), (2.0, "2.0"), (1e16, "1e+16"), (None, "None")]
        table = self.table(widths=(100,))
        for row, (value, text) in enumerate(cases):
            with self.subTest(value=value):
                table.add_row([value], 18)
                self.assertEqual(self.child(table, "row_%d_t0" % row).GetText(), text)

    def test_a_row_of_the_wrong_length(self):
        boxes = []
        table = self.table(rows=[([1, 2, 3], 18)])
        with overridden(dbg, LogBox=boxes.append):
            table.add_row([1, 2], 18)
        self.assertEqual(boxes, ["add_row: Data length does not match column count"])
        self.assertEqual((table.row_heights, table.table_height), ([18], 38))

    def test_the_width_is_the_tables_own(self):
        table = self.table(widths=(200, 200), rows=[(["a", "b"], 18)])
        self.assertEqual(self.child(table, "title_base").GetWidth(), 300)
        self.assertEqual(self.child(table, "row_0_hline").GetWidth(), 300)
        self.assertEqual(self.child(table, "row_0_c1").GetLocalPosition(), (200, 20))

    def test_the_title_row_lets_the_mouse_through_to_the_table(self):
        table = self.table(rows=[([1, 2, 3], 18)])
        hover(LEFT + 50, TOP + 10)
        self.assertTrue(table.IsIn())
        hover(LEFT + 50, TOP + 30)
        self.assertFalse(table.IsIn())
        self.assertTrue(self.child(table, "row_0_c0").IsIn())

    def test_destroy_releases_the_children(self):
        table = self.table(rows=[([1, 2, 3], 18)])
        watcher = weakref.ref(self.child(table, "row_0_t1"))
        table.Destroy()
        gc.collect()
        self.assertIsNone(watcher())
        self.assertEqual((table.row_heights, table.table_height), ([18], 38))


if __name__ == "__main__":
    unittest.main()
