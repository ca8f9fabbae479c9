"""The lists of owner-made item windows over the real window manager: ListBoxEx in its row and
pixel layouts, the switchbot's list, the variable-height list, the window list and the input
method's candidate list. Scroll bars are the real ones or a stand-in with the bar's contract."""
import gc
import unittest
import weakref

import app
import dbg
import grp
import wndMgr
import controlfixture as fx
from uifixture import ui, localeInfo, overridden
from test_ui_scrollbars import subPicture, picture, PUBLIC, PATTERN


def setUpModule():
    fx.startDevice(160, 120)
    for kind in ("up", "down"):
        for state in (1, 2, 3):
            subPicture(PUBLIC + "scrollbar_%s_button_0%d.sub" % (kind, state), 17, 17, fx.GREY)
    for name in ("ScrollBar_Top", "ScrollBar_Bottom", "ScrollBar_Middle"):
        picture(PATTERN + name + ".tga", 10, 4, fx.YELLOW)


def tearDownModule():
    gc.collect()
    fx.stopDevice()


class StandInBar:
    """The scroll bar's contract as the lists use it: the position, the scroll event, the thumb
    size, the wheel steps and whether it is shown."""

    def __init__(self, pos=0.0, shown=True):
        self.pos = pos
        self.shown = shown
        self.event = None
        self.calls = []

    def SetScrollEvent(self, event):
        self.event = event

    def GetPos(self):
        return self.pos

    def SetPos(self, pos):
        self.calls.append(("SetPos", pos))
        self.pos = pos
        if self.event:
            self.event()

    def SetMiddleBarSize(self, size):
        self.calls.append(("SetMiddleBarSize", size))

    def IsShow(self):
        return self.shown

    def OnUp(self):
        self.calls.append(("OnUp",))

    def OnDown(self):
        self.calls.append(("OnDown",))


def shownList(cls, count):
    box = cls()
    box.SetPosition(10, 10)
    box.Show()
    items = []
    for _ in range(count):
        entry = cls.Item()
        box.AppendItem(entry)
        items.append(entry)
    return box, items


def places(items):
    """Local y of each shown item, None for a hidden one."""
    return [entry.GetLocalPosition()[1] if entry.IsShow() else None for entry in items]


class Recorder:
    def __init__(self):
        self.calls = []

    def __call__(self, *args):
        self.calls.append(args)

    def Method(self, *args):
        self.calls.append(args)


ROW_LISTS = (ui.ListBoxEx, ui.ListBoxExSwitchbot)


class ItemListTest(unittest.TestCase):
    """What ListBoxEx (in row mode) and the switchbot's list have in common."""

    def setUp(self):
        self.rows = overridden(app, __KW_CLIP_MASK__=0)
        self.rows.__enter__()

    def tearDown(self):
        self.rows.__exit__(None, None, None)
        fx.moveAway()
        gc.collect()

    def test_new_list(self):
        for cls in ROW_LISTS:
            for isArabic, width in ((False, 100), (True, 130)):
                with self.subTest(cls=cls.__name__, arabic=isArabic), \
                        overridden(localeInfo, IsARABIC=lambda: isArabic):
                    box = cls()
                    self.assertFalse(box.IsShow())
                    self.assertEqual((box.GetWidth(), box.GetHeight()), (width, 200))
                    self.assertEqual((box.viewItemCount, box.basePos, box.itemHeight, box.itemStep), (10, 0, 16, 20))
                    self.assertEqual((box.GetSelectedItem(), box.IsEmpty(), box.GetFirstItem()), (0, 1, False))
                    self.assertIsNone(box.scrollBar)
                    self.assertIsNone(box.onSelectItemEvent(1, 2))
                    with self.assertRaises(TypeError):
                        box.onSelectItemEvent(item=1)

    def test_size_follows_step_and_item_size_only(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box = cls()
                box.SetViewItemCount(5)
                self.assertEqual(box.GetHeight(), 200)
                box.SetItemStep(30)
                self.assertEqual(box.GetHeight(), 150)
                box.SetItemSize(60, 25)
                self.assertEqual((box.GetWidth(), box.GetHeight()), (60, 150))

    def test_appended_items_take_the_item_size_and_their_row(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box, items = shownList(cls, 12)
                self.assertEqual([(entry.GetWidth(), entry.GetHeight()) for entry in items], [(100, 16)] * 12)
                self.assertEqual(places(items), [20 * row for row in range(10)] + [None, None])
                self.assertTrue(all(entry.parent == box for entry in items))
                self.assertEqual((box.IsEmpty(), box.GetItemCount(), box.GetFirstItem()), (0, 12, items[0]))
                self.assertIs(box.GetItems(), box.itemList)
                self.assertEqual(box.GetItemIndex(items[3]), 3)

    def test_scrolling_by_rows(self):
        # bar position, item count, base position, shown rows (index, y)
        cases = [(0.5, 15, 2, range(2, 12)), (1.0, 15, 5, range(5, 15)), (1.0, 8, 0, range(0, 8)),
                 (0.0, 15, 0, range(0, 10))]
        for cls in ROW_LISTS:
            for pos, count, base, shown in cases:
                with self.subTest(cls=cls.__name__, pos=pos, count=count):
                    box, items = shownList(cls, count)
                    bar = StandInBar()
                    box.SetScrollBar(bar)
                    self.assertIs(box.scrollBar, bar)
                    bar.SetPos(pos)
                    self.assertEqual(box.basePos, base)
                    expected = [None] * count
                    for row, index in enumerate(shown):
                        expected[index] = 20 * row
                    self.assertEqual(places(items), expected)

    def test_items_outside_both_ranges_keep_their_visibility(self):
        box, items = shownList(ui.ListBoxExSwitchbot, 15)
        box.SetBasePos(1)
        self.assertEqual(places(items)[:2], [None, 0])
        items[0].Show()
        box.SetBasePos(3)
        self.assertTrue(items[0].IsShow())
        self.assertEqual(places(items)[3], 0)

    def test_append_while_scrolled_follows_the_row_rule(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box, items = shownList(cls, 12)
                box.SetBasePos(3)
                later = [cls.Item(), cls.Item()]
                for entry in later:
                    box.AppendItem(entry)
                self.assertEqual(places(later), [180, None])

    def test_click_selects_and_draws_the_selection_bar(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box, items = shownList(cls, 3)
                events = Recorder()
                box.SetSelectEvent(events)
                fx.click(15, 10 + 20 + 5)
                self.assertIs(box.GetSelectedItem(), items[1])
                self.assertEqual(events.calls, [(items[1],)])
                bars, colours = [], []
                with overridden(grp, RenderBar=lambda *args: bars.append(args), SetColor=colours.append):
                    fx.frame()
                self.assertEqual(bars, [(10, 30, 100, 16)])
                self.assertEqual(colours, [grp.GenerateColor(0.0, 0.0, 0.7, 0.7)])
                # Selecting the selected item reports it again.
                box.SelectItem(items[1])
                self.assertEqual(events.calls, [(items[1],)] * 2)

    def test_item_events_of_the_base_window_are_never_called(self):
        box, items = shownList(ui.ListBoxEx, 1)
        events = Recorder()
        items[0].SetMouseLeftButtonDownEvent(events)
        items[0].SAFE_SetRenderEvent(events.Method)
        fx.click(15, 15)
        fx.frame()
        self.assertEqual(events.calls, [])

    def test_select_index(self):
        # index, the index of the item selected afterwards (None: none; "kept": as before)
        cases = [(0, 0), (2, 2), (-1, None), (3, None), (None, None), ("1", None), (1.0, "kept")]
        for cls in ROW_LISTS:
            for index, expected in cases:
                with self.subTest(cls=cls.__name__, index=index):
                    box, items = shownList(cls, 3)
                    before = cls.Item()
                    box.SelectItem(before)
                    events = Recorder()
                    box.SetSelectEvent(events)
                    box.SelectIndex(index)
                    if expected == "kept":
                        self.assertIs(box.GetSelectedItem(), before)
                    elif expected is None:
                        self.assertIsNone(box.GetSelectedItem())
                    else:
                        self.assertIs(box.GetSelectedItem(), items[expected])
                    self.assertEqual(events.calls, [])

    def test_item_with_index(self):
        box, items = shownList(ui.ListBoxEx, 3)
        cases = [(0, items[0]), (2, items[2]), (3, None), (-1, items[2]), (-3, items[0]), ("x", None)]
        for index, expected in cases:
            with self.subTest(index=index):
                self.assertIs(box.GetItemWithIndex(index), expected)
        with self.assertRaises(IndexError):
            box.GetItemWithIndex(-4)

    def test_removing(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box, items = shownList(cls, 4)
                box.SelectItem(items[1])
                box.RemoveItem(items[2])
                self.assertIs(box.GetSelectedItem(), items[1])
                self.assertTrue(items[2].IsShow())
                self.assertEqual(places(items[3:]), [60])
                box.RemoveItem(items[1])
                self.assertIsNone(box.GetSelectedItem())
                with self.assertRaises(ValueError):
                    box.RemoveItem(items[1])
                with self.assertRaises(ValueError):
                    box.GetItemIndex(items[1])

                box.SetBasePos(1)
                box.RemoveAllItems()
                self.assertEqual(box.basePos, 1)
                self.assertEqual((box.GetItemCount(), box.GetSelectedItem()), (0, None))
                self.assertFalse(items[0].IsShow() or items[3].IsShow())
                self.assertEqual(wndMgr.GetChildCount(box.hWnd), 4)

    def test_remove_all_moves_an_attached_bar_to_the_top(self):
        box, items = shownList(ui.ListBoxExSwitchbot, 15)
        bar = StandInBar()
        box.SetScrollBar(bar)
        bar.SetPos(1.0)
        box.RemoveAllItems()
        self.assertEqual(bar.calls[-1], ("SetPos", 0))
        self.assertEqual(box.basePos, 0)

    def test_row_base_must_be_an_integer(self):
        box, items = shownList(ui.ListBoxExSwitchbot, 3)
        with self.assertRaises(TypeError):
            box.SetBasePos(1.5)

    def test_arabic_rows_stand_at_the_right_edge(self):
        with overridden(localeInfo, IsARABIC=lambda: True):
            box, items = shownList(ui.ListBoxExSwitchbot, 2)
            self.assertEqual(box.GetItemViewCoord(1, 80), (130 - 80 - 10, 20))
            self.assertEqual(items[0].GetLocalPosition(), (-10, 0))

    def test_items_hold_their_list_weakly(self):
        for cls in ROW_LISTS:
            with self.subTest(cls=cls.__name__):
                box, items = shownList(cls, 1)
                bar = StandInBar()
                box.SetScrollBar(bar)
                watcher = weakref.ref(box)
                del box
                gc.collect()
                self.assertIsNone(watcher())
                with self.assertRaises(ReferenceError):
                    items[0].OnMouseLeftButtonDown()

    def test_destroying_an_item_leaves_its_list(self):
        for cls in ROW_LISTS + (ui.ListBoxExNew,):
            with self.subTest(cls=cls.__name__):
                if cls is ui.ListBoxExNew:
                    box = cls(10, 4)
                    box.Show()
                    entry = cls.Item()
                    entry.SetSize(100, 20)
                    box.AppendItem(entry)
                else:
                    box, (entry, other) = shownList(cls, 2)
                box.RemoveItem(entry)
                entry.Destroy()
                self.assertFalse(entry.IsShow())
                self.assertTrue(box.IsShow())
                self.assertFalse(getattr(box, "WocIsDestroyed", False))
                self.assertIsNotNone(box.itemList)
                # Once the list is gone, destroying a leftover item is still quiet.
                leftover = cls.Item()
                leftover.SetParent(box)
                del box
                gc.collect()
                leftover.Destroy()

    def test_a_real_scroll_bar_drives_the_list(self):
        box, items = shownList(ui.ListBoxExSwitchbot, 15)
        bar = ui.ScrollBar()
        bar.SetScrollBarSize(120)
        bar.SetPosition(120, 0)
        bar.Show()
        box.SetScrollBar(bar)
        bar.SetPos(1.0)
        self.assertEqual(box.basePos, 5)
        bar.SetPos(0.0)
        self.assertEqual(box.basePos, 0)


class PixelScrollingTest(unittest.TestCase):
    """ListBoxEx with the clip mask on, as the engine sets it."""

    def tearDown(self):
        gc.collect()

    def test_the_flag_is_on(self):
        self.assertTrue(app.__KW_CLIP_MASK__)

    def test_the_bar_scrolls_by_pixels(self):
        box, items = shownList(ui.ListBoxEx, 15)
        bar = StandInBar()
        box.SetScrollBar(bar)
        bar.SetPos(1.0)
        self.assertEqual(box.basePos, 280)
        self.assertEqual(places(items), [None] * 13 + [-20, 0])
        bar.SetPos(0.5)
        self.assertEqual(box.basePos, 140)
        # The switchbot's list keeps to rows whatever the flag says.
        other, otherItems = shownList(ui.ListBoxExSwitchbot, 15)
        otherBar = StandInBar()
        other.SetScrollBar(otherBar)
        otherBar.SetPos(1.0)
        self.assertEqual(other.basePos, 5)

    def test_items_that_touch_the_view_are_shown(self):
        # item count, base position, stored base, local y of each item (None: hidden)
        cases = [
            (5, 60, 60, [0, 20, 40, 60, 80]),
            (10, 20, 20, [-20, 0, 20, 40, 60, 80, 100, 120, 140, 160]),
            (12, 20, 20, [-20, 0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200]),
            (12, 40, 40, [None, -20, 0, 20, 40, 60, 80, 100, 120, 140, 160, 180]),
        ]
        for count, base, stored, expected in cases:
            with self.subTest(count=count, base=base):
                box, items = shownList(ui.ListBoxEx, count)
                box.SetBasePos(base)
                self.assertEqual(box.basePos, stored)
                self.assertEqual(places(items), expected)
                hidden = [entry for entry in items if not entry.IsShow()]
                self.assertTrue(all(entry.GetLocalPosition()[1] < 0 for entry in hidden))

    def test_arabic_items_stand_at_the_right_edge(self):
        with overridden(localeInfo, IsARABIC=lambda: True):
            box, items = shownList(ui.ListBoxEx, 1)
            items[0].SetSize(80, 16)
            box.SetBasePos(0)
        self.assertEqual(items[0].GetLocalPosition(), (40, 0))

    def test_appended_items_are_clipped_to_the_list(self):
        masks = []
        with overridden(wndMgr, SetClippingMaskWindow=lambda *handles: masks.append(handles)):
            box, items = shownList(ui.ListBoxEx, 2)
            switchbot, others = shownList(ui.ListBoxExSwitchbot, 1)
        self.assertEqual(masks, [(items[0].hWnd, box.hWnd), (items[1].hWnd, box.hWnd),
                                 (others[0].hWnd, switchbot.hWnd)])

    def test_clipped_item_draws_only_inside_the_list(self):
        box = ui.ListBoxEx()
        box.SetItemStep(20)
        box.SetViewItemCount(2)
        box.SetItemSize(40, 20)
        box.SetPosition(10, 10)
        box.Show()
        items = []
        for colour in (fx.RED, fx.GREEN, fx.BLUE):
            entry = ui.ListBoxEx.Item()
            bar = ui.Bar()
            bar.SetParent(entry)
            bar.SetSize(40, 20)
            bar.SetColor(colour)
            bar.Show()
            entry.bar = bar
            box.AppendItem(entry)
            items.append(entry)
        box.SetBasePos(10)
        fx.moveAway()
        fx.frame()
        # Half of the first item is scrolled away; the third is cut at the list's bottom.
        self.assertTrue(fx.near(fx.pixel(20, 10), fx.RED))
        self.assertTrue(fx.near(fx.pixel(20, 25), fx.GREEN))
        self.assertTrue(fx.near(fx.pixel(20, 45), fx.BLUE))
        self.assertFalse(fx.near(fx.pixel(20, 52), fx.BLUE))
        self.assertFalse(fx.near(fx.pixel(20, 5), fx.RED))


class VariableHeightListTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()

    def make(self, heights, stepSize=10, viewSteps=4):
        box = ui.ListBoxExNew(stepSize, viewSteps)
        box.SetSize(100, stepSize * viewSteps)
        box.SetPosition(5, 5)
        box.Show()
        items = []
        for height in heights:
            entry = ui.ListBoxExNew.Item()
            entry.SetSize(100, height)
            box.AppendItem(entry)
            items.append(entry)
        return box, items

    def view(self, items):
        """(y, current height, removeTop, removeBottom) of each shown item, None for a hidden one."""
        return [(entry.GetLocalPosition()[1], entry.GetCurrentHeight(), entry.removeTop, entry.removeBottom)
                if entry.IsShow() else None for entry in items]

    def test_new_list_and_item(self):
        box, items = self.make([])
        self.assertEqual((box.IsEmpty(), box.GetItemCount(), box._ListBoxExNew__GetScrollLen()), (1, 0, 0))
        self.assertEqual(wndMgr.GetName(box.hWnd), "NONAME_ListBoxEx")
        self.assertEqual((box.GetSelectedItem(), box.GetSelectedItemIndex()), (None, None))
        box.SetBasePos(0)
        self.assertEqual((box.baseIndex, box.viewItemCount), (0, 0))
        entry = ui.ListBoxExNew.Item()
        self.assertEqual((entry.realWidth, entry.realHeight, entry.removeTop, entry.removeBottom), (0, 0, 0, 0))
        self.assertEqual(wndMgr.GetName(entry.hWnd), "NONAME_ListBoxExNew_Item")
        entry.SetSize(30, 40)
        entry.SetCurrentHeight(12)
        self.assertEqual((entry.GetHeight(), entry.GetCurrentHeight(), entry.realHeight), (40, 12, 40))

    def test_views(self):
        # heights, base position, view of each item, first index, item count of the view
        cases = [
            ([30, 20], 0, [(0, 30, 0, 0), (30, 10, 0, 10)], 0, 2),
            ([30, 20], 1, [(0, 10, 20, 0), (10, 20, 0, 0)], 0, 2),
            ([20, 20, 20], 2, [None, (0, 20, 0, 0), (20, 20, 0, 0)], 1, 2),
            ([20, 20, 20, 20], 0, [(0, 20, 0, 0), (20, 20, 0, 0), None, None], 0, 2),
            ([10, 10], 0, [(0, 10, 0, 0), (10, 10, 0, 0)], 0, 2),
            ([20, 20], 9, [None, None], 2, 0),
        ]
        for heights, base, expected, baseIndex, count in cases:
            with self.subTest(heights=heights, base=base):
                box, items = self.make(heights)
                box.SetBasePos(base)
                self.assertEqual(self.view(items), expected)
                self.assertEqual((box.basePos, box.baseIndex, box.viewItemCount), (base, baseIndex, count))

    def test_the_previous_view_is_reset_and_hidden(self):
        box, items = self.make([30, 20, 30])
        box.SetBasePos(0)
        box.SetBasePos(3)
        self.assertEqual(self.view(items), [None, (0, 20, 0, 0), (20, 20, 0, 10)])
        self.assertEqual(items[0].GetCurrentHeight(), 30)
        self.assertEqual(items[0].removeBottom, 0)

    def test_force_refresh(self):
        box, items = self.make([30, 20])
        box.SetBasePos(1)
        items[1].Hide()
        box.SetBasePos(1, 0)
        self.assertFalse(items[1].IsShow())
        box.SetBasePos(1)
        self.assertTrue(items[1].IsShow())

    def test_scrolling(self):
        box, items = self.make([20, 20, 20, 20, 20])
        bar = StandInBar()
        box.SetScrollBar(bar)
        self.assertEqual(box.maxSteps, 10)
        bar.pos = 0.5
        bar.event()
        self.assertEqual((box.basePos, box.baseIndex), (3, 1))
        self.assertEqual(items[1].removeTop, 10)
        box.RemoveAllItems()
        self.assertEqual((box.maxSteps, box.basePos, box.GetItemCount()), (0, 0, 0))
        self.assertEqual(bar.calls, [("SetPos", 0)])
        # The removed items are neither hidden nor detached by the list.
        self.assertTrue(items[1].IsShow())

    def test_a_height_off_the_step_is_refused(self):
        box, items = self.make([])
        odd = ui.ListBoxExNew.Item()
        odd.SetSize(100, 25)
        errors = []
        with overridden(dbg, TraceError=errors.append):
            box.AppendItem(odd)
        self.assertEqual(errors, ["Invalid AppendItem height 25 stepSize 10"])
        self.assertEqual((box.GetItemCount(), box.maxSteps), (0, 0))

    def test_removing_an_item(self):
        box, items = self.make([20, 30])
        box.RemoveItem(items[0])
        self.assertEqual((box.maxSteps, box.GetItemIndex(items[1])), (3, 0))
        with self.assertRaises(ValueError):
            box.RemoveItem(items[0])
        self.assertEqual(box.maxSteps, 1)

    def test_check_base_pos(self):
        check = ui.ListBoxExNew._ListBoxExNew__CheckBasePos
        cases = [([20, 20, 20], 0, True, 2), ([20, 20, 20], 1, True, 2), ([20, 20, 20], 2, False, 1),
                 ([10], 0, True, 1), ([30, 30], 0, False, 2)]
        for heights, pos, expected, count in cases:
            with self.subTest(heights=heights, pos=pos):
                box, items = self.make(heights)
                self.assertIs(check(box, pos), expected)
                self.assertEqual(box.viewItemCount, count)


class WindowListTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()

    def make(self, places, horizontal=False):
        box = ui.ListBoxNew(horizontal) if horizontal else ui.ListBoxNew()
        box.SetSize(100, 100)
        box.Show()
        items = []
        for x, y in places:
            entry = ui.Window()
            entry.SetParent(box)
            entry.SetPosition(x, y, True)
            entry.SetSize(10, 10)
            entry.Show()
            box.AppendItem(entry)
            items.append(entry)
        return box, items

    def test_new_list(self):
        box = ui.ListBoxNew()
        self.assertEqual((box.GetItems(), box.basePos, box.scrollLen, box.scrollLenExtra), ([], 0, 0, 0))
        self.assertIs(box.isHorizontal, False)
        self.assertIsNone(box.GetItemWithIndex(0))
        self.assertIs(ui.ListBoxNew(True).isHorizontal, True)

    def test_item_with_index(self):
        box, items = self.make([(0, 0), (0, 40)])
        cases = [(2, None), (1, items[1]), (-1, items[1]), ("x", None)]
        for index, expected in cases:
            with self.subTest(index=index):
                self.assertIs(box.GetItemWithIndex(index), expected)
        with self.assertRaises(IndexError):
            box.GetItemWithIndex(-3)
        with self.assertRaises(TypeError):
            box.GetItemWithIndex(None)

    def test_refresh_all(self):
        # layout y of the items, extra length, scroll length, thumb size
        cases = [([0, 40, 80], 0, 7, 1.0), ([0, 100, 200], 30, 130, 95 / 200), ([], 0, 7, 1.0),
                 ([0, None, 150], 0, 50, 95 / 150)]
        for ys, extra, scrollLen, thumb in cases:
            with self.subTest(ys=ys):
                box, items = self.make([(0, y) for y in ys])
                bar = StandInBar()
                box.SetScrollBar(bar)
                box.scrollLen = 7
                box.SetExtraScrollLen(extra)
                box.RefreshAll()
                self.assertEqual(box.scrollLen, scrollLen)
                self.assertEqual(bar.calls, [("SetMiddleBarSize", thumb)])

    def test_scrolling_moves_every_item(self):
        for horizontal, expected in ((False, (10, 35)), (True, (-55, 100))):
            with self.subTest(horizontal=horizontal):
                box, items = self.make([(10, 100), (0, 200)], horizontal)
                renders = Recorder()
                items[0].SAFE_SetRenderEvent(renders.Method)
                bar = StandInBar()
                box.SetScrollBar(bar)
                box.RefreshAll()
                box.scrollLen = 130
                bar.pos = 0.5
                bar.event()
                self.assertEqual(box.basePos, 65)
                self.assertEqual(items[0].GetLocalPosition(), expected)
                self.assertEqual(items[0].exPos, (10, 100))
                self.assertEqual(len(renders.calls), 1)
                box.SetBasePos(65)
                self.assertEqual(len(renders.calls), 1)
                # Scrolled out of the list, an item stays shown.
                self.assertTrue(items[0].IsShow())

    def test_the_wheel(self):
        # bar shown, wheel length, handled, bar calls
        cases = [(True, 120, True, [("OnUp",)]), (True, -120, True, [("OnDown",)]), (True, 0, True, [("OnDown",)]),
                 (False, 120, False, []), (None, 120, False, [])]
        for shown, length, handled, calls in cases:
            with self.subTest(shown=shown, length=length):
                box, items = self.make([])
                bar = StandInBar(shown=shown)
                if shown is not None:
                    box.SetScrollBar(bar)
                self.assertIs(box.OnMouseWheel(length), handled)
                self.assertEqual(bar.calls, calls)

    def test_remove_all_destroys_the_items(self):
        box, items = self.make([(0, 0), (0, 300)])
        bar = StandInBar()
        box.SetScrollBar(bar)
        box.RefreshAll()
        bar.SetPos(1.0)
        box.RemoveAllItems()
        self.assertEqual(box.GetItems(), [])
        self.assertFalse(any(entry.IsShow() for entry in items))
        self.assertEqual(bar.calls[-2:], [("SetPos", 0), ("SetMiddleBarSize", 1.0)])
        self.assertEqual(box.basePos, 0)

    def test_remove_all_without_a_scroll_bar(self):
        box, items = self.make([(0, 0), (0, 300)])
        box.RemoveAllItems()
        self.assertEqual(box.GetItems(), [])
        self.assertEqual(box.scrollLen, 0)

    def test_destroy(self):
        box, items = self.make([(0, 0)])
        box.SetScrollBar(StandInBar())
        box.SetBasePos(5)
        box.Destroy()
        self.assertEqual((box.itemList, box.scrollBar, box.basePos, box.isHorizontal), ([], None, 0, 0))
        self.assertFalse(items[0].IsShow())


class CandidateListTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()

    def test_candidates_run_along_the_mode(self):
        # mode, positions of three candidates
        cases = [(ui.CandidateListBox.HORIZONTAL_MODE, [(0, 0), (20, 0), (40, 0)]),
                 (ui.CandidateListBox.VERTICAL_MODE, [(0, 0), (0, 20), (0, 40)])]
        for mode, expected in cases:
            with self.subTest(mode=mode):
                box = ui.CandidateListBox(mode)
                self.assertEqual((box.itemWidth, box.itemHeight, box.mode), (32, 32, mode))
                items = [ui.CandidateListBox.Item(text) for text in ("a", "b", "c")]
                for entry in items:
                    box.AppendItem(entry)
                self.assertEqual([entry.GetLocalPosition() for entry in items], expected)
                self.assertEqual([(entry.GetWidth(), entry.GetHeight()) for entry in items], [(32, 32)] * 3)
                self.assertEqual(items[1].textBox.GetText(), "b")
                self.assertTrue(items[1].textBox.IsShow())

    def test_another_mode_places_nothing(self):
        box = ui.CandidateListBox(2)
        with self.assertRaises(TypeError):
            box.AppendItem(ui.CandidateListBox.Item("x"))
        self.assertIsNone(box.GetItemViewCoord(0, 32))

    def test_frame_pieces(self):
        entry = ui.CandidateListBox.Item("x")
        entry.SetSize(32, 32)
        with self.assertRaises(AttributeError):
            entry.ShowCorner(0)
        entry.Corners = [ui.Window() for _ in range(4)]
        entry.Lines = [ui.Window() for _ in range(4)]
        for piece in entry.Corners + entry.Lines:
            piece.SetParent(entry)
        entry.ShowCorner(1)
        entry.ShowLine(2)
        self.assertEqual([piece.IsShow() for piece in entry.Corners + entry.Lines],
                         [False, True, False, False, False, False, True, False])
        entry.HideCorners(1)
        entry.HideLine(2)
        self.assertFalse(any(piece.IsShow() for piece in entry.Corners + entry.Lines))
        self.assertEqual((entry.GetWidth(), entry.GetHeight()), (32, 32))


if __name__ == "__main__":
    unittest.main()
