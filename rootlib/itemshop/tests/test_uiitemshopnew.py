"""The item shop module over the real window manager and the sample data set's shop pictures:
the catalogue, purchase log and version fed by the server, the category and banner tables, the
money, search and clipping helpers, the frame board, the text block, the list box with its
scroll bar, and the framed web page window with its checked addresses."""
import os
import unittest


import configfixture
import sysdialogfixture as sx
from bootstrapfixture import SAMPLE
from gamefixture import RecordingStandIn, recordedEngineModule
from uifixture import ui, overridden, workingFolder

import localeInfo
import uiItemShopNew as shop

_LOADED_FOR_ITS_BODY = (configfixture,)


def setUpModule():
    global _folder
    _folder = workingFolder()
    _folder.__enter__()
    sx.startDevice()
    for name, data in SAMPLE.itemshop_samples.pictures().items():
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)


def tearDownModule():
    sx.stopDevice()
    _folder.__exit__(None, None, None)


def entry(itemID, vnum=1, cashOnly=0):
    return [itemID, vnum, 100, 0, 0, 0, 0, 0, 5, cashOnly]


class StoreTestCase(unittest.TestCase):
    def setUp(self):
        shop.ItemShopClear(-1)
        shop.ItemShopLogClear()

    def tearDown(self):
        shop.ItemShopClear(-1)
        shop.ItemShopLogClear()


class CatalogueTest(StoreTestCase):
    def test_a_category_gets_its_twelve_lists_once_and_keeps_earlier_entries(self):
        shop.ItemShopAppendItem(4, 2, 10, 11, 3000000000, 5, 0, 1, 7, 4000000000, 9)
        shop.ItemShopAppendItem(4, 2, 12, 13, 20, 0, 0, 2, 8, 0, 3, 1)
        self.assertEqual(len(shop.itemshopData[4]), 12)
        self.assertEqual(shop.itemshopData[4][2], [
            [10, 11, 3000000000, 5, 0, 1, 7, 4000000000, 9, 0],
            [12, 13, 20, 0, 0, 2, 8, 0, 3, 1]])

    def test_a_sub_category_outside_the_twelve_is_refused_with_a_log_line_but_the_new_category_stays(self):
        errors = []
        with overridden(shop.dbg, TraceError=errors.append):
            shop.ItemShopAppendItem(9, 12, 1, 1, 1, 0, 0, 0, 0, 0, 0)
            shop.ItemShopAppendItem(9, -1, 2, 1, 1, 0, 0, 0, 0, 0, 0)
        self.assertEqual(shop.itemshopData, {9: [[] for _ in range(12)]})
        self.assertEqual(len(errors), 2)

    def test_an_update_changes_the_first_stored_entry_in_place_and_keeps_cash_only(self):
        for (category, sub, itemID) in ((5, 0, 7), (2, 3, 7), (2, 1, 7), (2, 4, 8)):
            shop.ItemShopAppendItem(category, sub, itemID, 1, 100, 0, 0, 0, 0, 0, 5, 1)
        shown = shop.itemshopData[2][1][0]
        shop.ItemShopUpdateItem(7, 99, 50, 10, 60, 2, 3, 4, 6)
        self.assertIs(shop.itemshopData[2][1][0], shown)
        self.assertEqual(shown, [7, 99, 50, 10, 60, 2, 3, 4, 6, 1])
        for (category, sub) in ((2, 3), (5, 0)):
            self.assertEqual(shop.itemshopData[category][sub][0][1:], [1, 100, 0, 0, 0, 0, 0, 5, 1])
        before = [list(item) for lists in shop.itemshopData.values() for items in lists for item in items]
        shop.ItemShopUpdateItem(404, 1, 1, 1, 1, 1, 1, 1, 1)
        after = [list(item) for lists in shop.itemshopData.values() for items in lists for item in items]
        self.assertEqual(after, before)

    def test_clear_empties_the_catalogue_and_keeps_the_servers_version(self):
        shop.ItemShopAppendItem(1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0)
        shop.ItemShopClear(5)
        self.assertEqual((shop.itemshopData, shop.UPDATE_TIME), ({}, 5))

    def test_log_dates_turn_day_first_without_seconds(self):
        cases = (
            ("2024-03-07 12:34:56", "07/03/2024 12:34"),
            ("2024-03-07 12:34:56 extra words", "07/03/2024 12:34"),
            ("2024-03-07", "None"),
            ("2024/03/07 12:34:56", "None"),
            ("2024-03-07 12:34", "07/03/2024 "),
            ("2024-03-07  12:34:56", "07/03/2024 "),
            ("", "None"),
        )
        for (dateText, shown) in cases:
            with self.subTest(dateText=dateText):
                shop.ItemShopLogClear()
                shop.ItemShopAppendLog(dateText, 1700000000, "buyer", "10.0.0.1", 27001, 3, 5000000000)
                self.assertEqual(shop.playerLog, [[shown, 1700000000, "buyer", "10.0.0.1", 27001, 3, 5000000000]])

    def test_log_entries_add_up_until_cleared(self):
        shop.ItemShopAppendLog("2024-01-02 03:04:05", 1, "a", "ip", 1, 1, 1)
        shop.ItemShopAppendLog("2024-01-02 03:04:06", 2, "b", "ip", 2, 2, 2)
        self.assertEqual([row[shop.LOG_DATE] for row in shop.playerLog], [1, 2])
        shop.ItemShopLogClear()
        self.assertEqual(shop.playerLog, [])

    def test_the_category_table_in_its_order_with_its_borrowed_labels(self):
        table = shop.itemShopCategoryData
        self.assertEqual(list(table), [0, 1, 2, 3, 4, 7, 5, 6])
        self.assertEqual(table[7]["name"], localeInfo.CATEGORY_7_NAME)
        self.assertEqual([len(table[index]["subCategory"]) for index in table], [0, 9, 8, 0, 12, 10, 0, 0])
        self.assertEqual(
            table[2]["subCategory"][6:], [localeInfo.CATEGORY_2_SUB_7_NAME, localeInfo.CATEGORY_2_SUB_6_NAME]
        )
        self.assertEqual(table[7]["subCategory"], table[4]["subCategory"][:10])
        self.assertEqual(
            table[4]["subCategory"][10:], [localeInfo.CATEGORY_4_SUB_10_NAME, localeInfo.CATEGORY_4_SUB_11_NAME]
        )
        self.assertEqual(shop.eventCategory, [[["slider1.png", "slider1.png"], [0, 0]]])


class HelperTest(unittest.TestCase):
    def test_money_is_grouped_by_thousands(self):
        for (value, text) in ((0, "0"), (-5, "0"), (7, "7"), (999, "999"), (1000, "1.000"), (100000, "100.000"),
                              (1234567, "1.234.567"), (12345678901, "12.345.678.901")):
            with self.subTest(value=value):
                self.assertEqual(shop.NumberToMoneyFormat(value), text)

    def test_search_texts_fold_turkish_capitals(self):
        for (text, folded) in (("ISIK", "\u0131s\u0131k"), ("\u0130STANBUL", "istanbul"),
                               ("\u00c7\u011e\u00d6\u015e\u00dc", "\u00e7\u011f\u00f6\u015f\u00fc"),
                               ("zaten k\u00fc\u00e7\u00fck", "zaten k\u00fc\u00e7\u00fck")):
            with self.subTest(text=text):
                self.assertEqual(shop.NormalizeSearchText(text), folded)

    def test_the_clipping_fraction_and_its_refused_divisors(self):
        for (args, result) in (((50, 100), -0.5), ((100, 100), 0.0), ((0, 100), -1.0), ((30, 0), 0.0),
                               ((150, 100), 0.5), (("x", 100), 0.0), ((None, 3), 0.0),
                               # An integer too large for a float cannot be converted either.
                               ((10 ** 400, 100), 0.0)):
            with self.subTest(args=args):
                self.assertEqual(shop.calculateRect(*args), result)


class WidgetTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()

    def tearDown(self):
        self.pictures.__exit__(None, None, None)


class BoardTest(WidgetTestCase):
    def test_the_frame_lays_out_for_the_size_given(self):
        board = shop.ItemShopBoard()
        self.assertEqual(board.Base.GetLocalPosition(), (7, 7))
        board.SetSize(300, 200)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (300, 200))
        self.assertEqual([corner.GetLocalPosition()
                         for corner in board.Corners], [(0, 0), (0, 193), (293, 0), (293, 193)])
        self.assertEqual([line.GetLocalPosition() for line in board.Lines], [(0, 7), (293, 7), (7, 0), (7, 193)])
        board.SetSize(10, 5)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (14, 14))
        self.assertEqual(board.Corners[board.RB].GetLocalPosition(), (7, 7))

    def test_edges_and_centre_stretch_by_fractions_of_their_own_size(self):
        board = shop.ItemShopBoard()
        rects = {}

        def record(image, *rect):
            rects[id(image)] = tuple(round(value, 9) for value in rect)

        # 300 x 200 leaves 286 x 186 between the corners: a 7-pixel piece grows by 279 or 179 of them.
        cases = (((10, 5), -1.0, -1.0), ((21, 21), 0.0, 0.0), ((300, 200), 279 / 7, 179 / 7))
        with overridden(ui.ExpandedImageBox, SetRenderingRect=record):
            for (size, across, down) in cases:
                with self.subTest(size=size):
                    rects.clear()
                    board.SetSize(*size)
                    (across, down) = (round(across, 9), round(down, 9))
                    self.assertEqual([rects[id(line)] for line in board.Lines],
                                     [(0, 0, 0, down), (0, 0, 0, down), (0, 0, across, 0), (0, 0, across, 0)])
                    self.assertEqual(rects[id(board.Base)], (0, 0, across, down))
                    self.assertNotIn(id(board.Corners[board.LT]), rects)

    def test_destroy_drops_the_pictures_and_shadows_the_constants_of_that_board_only(self):
        board = shop.ItemShopBoard()
        other = shop.ItemShopBoard()
        board.Destroy()
        board.Destroy()
        self.assertEqual((board.Base, board.Corners, board.Lines, board.CORNER_WIDTH, board.B), (0, 0, 0, 0, 0))
        self.assertEqual((other.CORNER_WIDTH, shop.ItemShopBoard.B), (7, 3))


class MultiTextLineTest(WidgetTestCase):
    def test_lines_stack_at_the_step_and_follow_a_new_step(self):
        block = shop.MultiTextLine()
        block.SetText("one\ntwo\nthree")
        self.assertEqual([line.GetLocalPosition() for line in block.children], [(0, 0), (0, 15), (0, 30)])
        self.assertEqual([line.GetText() for line in block.children], ["one", "two", "three"])
        block.SetTextRange(25)
        self.assertEqual([line.GetLocalPosition()[1] for line in block.children], [0, 25, 50])
        self.assertEqual(block.GetTextSize(3), (0, 0))
        self.assertEqual(block.GetTextSize(1), block.children[1].GetTextSize())

    def test_an_empty_text_is_one_line_and_a_text_type_needs_both_parts(self):
        block = shop.MultiTextLine()
        self.assertEqual(block.GetTextSize(), (0, 0))
        block.SetText("")
        self.assertEqual(len(block.children), 1)
        calls = RecordingStandIn()
        for (textType, expected) in (("horizontal", []), ("horizontal#center#x", [("SetHorizontalAlignCenter",)]),
                                     ("vertical#bottom", [("SetVerticalAlignBottom",)]), ("diagonal#left", [])):
            with self.subTest(textType=textType):
                del calls.calls[:]
                block.AddTextType(textType.split("#"), calls)
                self.assertEqual(calls.calls, expected)

    def test_a_colour_without_red_colours_nothing(self):
        block = shop.MultiTextLine()
        block.SetText("a\nb")
        recorded = [RecordingStandIn(), RecordingStandIn()]
        block.children = recorded
        block.SetFontColor(0, 200, 0)
        self.assertEqual([standIn.calls for standIn in recorded], [[], []])
        block.SetFontColor(1, 200, 0)
        self.assertEqual([standIn.calls for standIn in recorded], [[("SetFontColor", 1, 200, 0)]] * 2)
        self.assertEqual(block.rgb, (1, 200, 0))

    def test_outline_and_font_restyle_the_shown_lines_and_only_set_values_reach_new_ones(self):
        block = shop.MultiTextLine()
        block.SetText("a\nb")
        with recordedEngineModule(ui, "wndMgr") as wnd:
            old = [line.hWnd for line in block.children]
            block.SetOutline(True)
            block.SetOutline(False)
            block.SetFontName("Tahoma:13")
            block.SetFontName("")
            self.assertEqual([args for args in wnd.called("SetOutline") if args[0] in old],
                             [(old[0], True), (old[1], True)])
            self.assertEqual([args[1] for args in wnd.called("SetFontName") if args[0] == old[0]], ["Tahoma:13", ""])
            del wnd.calls[:]
            block.SetText("c")
            new = block.children[0].hWnd
            self.assertEqual([args for args in wnd.called("SetOutline") if args[0] == new], [])
            self.assertNotIn("", [args[1] for args in wnd.called("SetFontName") if args[0] == new])


class Entry(ui.Window):
    def __init__(self, y):
        ui.Window.__init__(self)
        self.SetPosition(0, y, True)
        self.renders = 0
        self.destroyed = False

    def OnRender(self):
        self.renders += 1

    def Destroy(self):
        self.destroyed = True


class ListTestCase(WidgetTestCase):
    def setUp(self):
        WidgetTestCase.setUp(self)
        self.parent = ui.Window()
        self.parent.SetSize(400, 500)
        self.parent.Show()
        self.bar = shop.ScrollBar()
        self.bar.SetParent(self.parent)
        self.bar.SetPosition(300, 0)
        self.bar.SetScrollBarSize(435)
        self.bar.SetScrollStep(0.07)
        self.bar.Show()
        self.listBox = shop.ListBox()
        self.listBox.SetParent(self.parent)
        self.listBox.SetSize(250, 300)
        self.listBox.SetScrollBar(self.bar)
        self.listBox.Show()
        self.entries = []
        for y in (0, 130, 260):
            entry = Entry(y)
            entry.SetParent(self.listBox)
            entry.Show()
            self.listBox.AppendItem(entry)
            self.entries.append(entry)

    def positions(self):
        return [entry.GetLocalPosition()[1] for entry in self.entries]


class ScrollBarTest(ListTestCase):
    def test_the_handle_travels_the_bar_less_its_gaps_and_its_height(self):
        bar = self.bar
        handle = bar.middleBar.GetHeight()
        self.assertEqual(handle, 14)
        self.assertEqual((bar.GetWidth(), bar.GetHeight(), bar.pageSize), (13, 435, 435 - 4 - handle))
        bar.SetPos(0.07)
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, int(bar.pageSize * 0.07) + 2))
        self.assertEqual(bar.GetPos(), float(int(bar.pageSize * 0.07)) / bar.pageSize)
        self.assertEqual(bar.bottomImage.GetLocalPosition(), (0, 435 - 4))

    def test_the_middle_bar_centres_its_grip_in_the_free_space(self):
        middle = self.bar.middleBar
        middle.SetSize(21)
        self.assertEqual((middle.GetWidth(), middle.GetHeight()), (10, 21))
        self.assertEqual((middle.middle.GetLocalPosition(), middle.bottom.GetLocalPosition()), ((0, 7), (0, 17)))
        middle.SetSize(0)
        self.assertEqual(middle.GetHeight(), 14)

    def test_steps_clamp_and_report_and_a_silent_move_keeps_the_position(self):
        events = []
        bar = shop.ScrollBar()
        bar.SetScrollBarSize(435)
        bar.SetScrollEvent(lambda *args: events.append(args), 3, 4)
        bar.OnUp()
        self.assertEqual((bar.GetPos(), events), (0.0, [(3, 4)]))
        bar.SetPos(1.5)
        self.assertEqual(bar.GetPos(), 1.0)
        bar.OnDown()
        self.assertEqual((bar.GetPos(), len(events)), (1.0, 3))
        bar.SetPos(0.5, False)
        self.assertEqual((bar.GetPos(), len(events)), (1.0, 3))
        bar.LockScroll()
        bar.SetPos(0.25)
        self.assertEqual((bar.GetPos(), len(events)), (1.0, 3))
        bar.UnlockScroll()
        bar.Destroy()
        bar.OnUp()
        self.assertLess(bar.GetPos(), 1.0)
        self.assertEqual(len(events), 3)

    def test_a_new_bar_and_a_step_after_the_lock_starts_from_the_kept_position(self):
        bar = shop.ScrollBar()
        self.assertEqual((bar.GetPos(), bar.GetScrollStep(), bar.GetHeight()), (0.0, 0.03, 0))
        bar.SetScrollBarSize(435)
        bar.SetPos(0.5)
        kept = bar.GetPos()
        bar.LockScroll()
        bar.SetPos(0.9)
        self.assertEqual(bar.GetPos(), kept)
        bar.UnlockScroll()
        bar.OnMouseWheel(-120)
        step = int(bar.pageSize * (kept + 0.03))
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, step + 2))
        self.assertEqual(bar.GetPos(), float(step) / bar.pageSize)

    def test_a_click_on_the_track_jumps_by_the_whole_bar_height(self):
        jumps = []
        with overridden(self.bar, GetMouseLocalPosition=lambda: (5, 217), SetPos=lambda *args: jumps.append(args)):
            self.bar.OnMouseLeftButtonDown()
        self.assertEqual(jumps, [(217.0 / 435.0,)])

    def test_a_bar_without_height_or_track_picture_height_is_refused_not_divided_by(self):
        errors = []
        with overridden(shop.dbg, TraceError=errors.append):
            bar = shop.ScrollBar()
            jumps = []
            with overridden(bar, SetPos=lambda *args: jumps.append(args)):
                bar.OnMouseLeftButtonDown()
            self.assertEqual(jumps, [])
            with overridden(bar.middleImage, GetHeight=lambda: 0):
                bar.SetScrollBarSize(100)
        self.assertEqual((bar.GetHeight(), bar.pageSize), (100, 100 - 4 - 14))
        self.assertEqual(len(errors), 1)
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, 2))


class ListBoxTest(ListTestCase):
    def test_the_scroll_position_moves_the_entries_up_to_the_last_ones_top(self):
        self.bar.pageSize = 400
        self.bar.SetPos(0.5)
        self.assertEqual(self.positions(), [-130, 0, 130])
        self.bar.SetPos(1.0)
        self.assertEqual(self.positions(), [-260, -130, 0])
        self.assertEqual([entry.renders for entry in self.entries], [2, 2, 2])

    def test_the_same_offset_renders_once_and_a_direct_render_leaves_the_offset(self):
        self.listBox.SetBasePos(130)
        self.listBox.SetBasePos(130)
        self.assertEqual([entry.renders for entry in self.entries], [1, 1, 1])
        self.listBox.Render(0)
        self.assertEqual((self.positions(), self.listBox.basePos), ([0, 130, 260], 130))

    def test_remove_all_destroys_the_entries_and_returns_the_bar_to_the_top(self):
        self.bar.pageSize = 400
        self.bar.SetPos(0.5)
        old = self.listBox.GetItems()
        self.listBox.RemoveAllItems()
        self.assertEqual([entry.destroyed for entry in self.entries], [True] * 3)
        self.assertEqual((self.listBox.GetItems(), len(old), self.bar.GetPos()), ([], 3, 0.0))
        self.assertEqual(self.listBox.basePos, 0)

    def test_the_wheel_moves_a_shown_bar_only(self):
        self.assertTrue(self.listBox.OnMouseWheel(-120))
        self.assertGreater(self.bar.GetPos(), 0.0)
        self.assertTrue(self.listBox.OnMouseWheel(120))
        self.assertEqual(self.bar.GetPos(), 0.0)
        self.bar.Hide()
        self.assertFalse(self.listBox.OnMouseWheel(-120))
        self.assertEqual(self.bar.GetPos(), 0.0)

    def test_a_horizontal_list_scrolls_along_x_and_an_empty_list_does_not_scroll(self):
        listBox = shop.ListBox(True)
        listBox.SetParent(self.parent)
        listBox.SetScrollBar(self.bar)
        entries = []
        for x in (0, 200, 400):
            entry = Entry(0)
            entry.SetParent(listBox)
            entry.SetPosition(x, 0, True)
            listBox.AppendItem(entry)
            entries.append(entry)
        self.bar.pageSize = 400
        self.bar.SetPos(1.0)
        self.assertEqual([entry.GetLocalPosition() for entry in entries], [(-400, 0), (-200, 0), (0, 0)])
        listBox.RemoveAllItems()
        self.bar.SetPos(1.0)
        self.assertEqual(listBox.basePos, 0)
        self.assertTrue(listBox.OnMouseWheel(120))
        self.assertAlmostEqual(self.bar.GetPos(), 0.93)

    def test_remove_all_on_an_empty_list_or_without_a_bar(self):
        empty = shop.ListBox()
        empty.SetScrollBar(self.bar)
        self.bar.pageSize = 400
        self.bar.SetPos(1.0)
        empty.RemoveAllItems()
        self.assertEqual((empty.GetItems(), self.bar.GetPos()), ([], 0.0))
        alone = shop.ListBox()
        entry = Entry(0)
        alone.AppendItem(entry)
        alone.RemoveAllItems()
        self.assertEqual((alone.GetItems(), entry.destroyed), ([], True))

    def test_remove_item_forgets_one_entry_without_destroying_it(self):
        self.listBox.RemoveItem(self.entries[1])
        self.assertEqual(self.listBox.GetItems(), [self.entries[0], self.entries[2]])
        self.assertFalse(self.entries[1].destroyed)
        with self.assertRaises(ValueError):
            self.listBox.RemoveItem(self.entries[1])


class DialogTest(WidgetTestCase):
    def sized(self, dialog, firstLineWidth, text="line"):
        with overridden(dialog.children[dialog._TEXT_KEY], GetTextSize=lambda index=0: (firstLineWidth, 13)):
            dialog.SetText(text)
        return (dialog.GetWidth(), dialog.GetHeight())

    def test_the_dialogs_take_their_width_from_the_first_line_and_keep_their_height(self):
        for (kind, height) in ((shop.BuyWindow, 115), (shop.InfoWindow, 120)):
            for (lineWidth, width) in ((0, 256), (100, 256), (216, 256), (217, 258), (301, 342)):
                with self.subTest(kind=kind.__name__, lineWidth=lineWidth):
                    self.assertEqual(self.sized(kind(), lineWidth, "a\nmuch longer second line\nc"), (width, height))

    def test_the_buttons_stand_about_the_centre_line(self):
        buy = shop.BuyWindow()
        self.sized(buy, 100)
        self.assertEqual(buy.children["cancelBtn"].GetWidth(), 60)
        self.assertEqual((buy.children["cancelBtn"].GetLocalPosition(), buy.children["yesBtn"].GetLocalPosition(),
                          buy.children["buyText"].GetLocalPosition()), ((143, 73), (53, 73), (128, 17)))
        self.assertEqual(buy.children["yesBtn"].GetText(), localeInfo.ITEMSHOP_YES)
        info = shop.InfoWindow()
        self.sized(info, 301)
        self.assertEqual((info.children["closeBtn"].GetLocalPosition(), info.children["infoText"].GetLocalPosition()),
                         ((171 - 30, 80), (171, 28)))
        self.assertEqual(info.children["closeBtn"].GetText(), localeInfo.UI_CLOSE)

    def test_escape_fires_cancel_or_close_and_is_always_consumed(self):
        events = []
        buy = shop.BuyWindow()
        buy.SetAcceptEvent(lambda: events.append("yes"))
        self.assertTrue(buy.OnPressEscapeKey())
        buy.SetCancelEvent(lambda: events.append("cancel"))
        self.assertTrue(buy.OnPressEscapeKey())
        info = shop.InfoWindow()
        info.SetCloseEvent(lambda: events.append("close"))
        self.assertTrue(info.OnPressEscapeKey())
        click(buy.children["yesBtn"])
        self.assertEqual(events, ["cancel", "close", "yes"])
        buy.Destroy()
        self.assertEqual(buy.children, {})


class ImageBoxSpecialTest(WidgetTestCase):
    def test_pictures_are_kept_once_and_the_first_is_shown(self):
        box = shop.ImageBoxSpecial()
        box.LoadImage("ishop/coin.tga", 1, 2)
        box.LoadImage("ishop/coin.tga", 1, 2)
        box.LoadImage("ishop/line.tga", 3, 4)
        self.assertEqual(box.imageList, [["ishop/coin.tga", 1, 2], ["ishop/line.tga", 3, 4]])
        self.assertEqual((box.img.GetWidth(), box.numberText.GetLocalPosition()), (10, (20, 20)))
        self.assertEqual(box.GetNextImage(5), (0, "ishop/coin.tga", 1, 2))
        box.Clear()
        self.assertEqual(box.GetNextImage(0), (0, "", 0, 0))

    def test_the_picture_fades_in_holds_fades_out_and_turns_to_the_next(self):
        now = [10.0]
        box = shop.ImageBoxSpecial()
        box.LoadImage("ishop/coin.tga", 1, 2)
        box.LoadImage("ishop/line.tga", 3, 4)
        # A step that does not divide the way up shows the overshoot past the top kept.
        box.increaseValue = 0.3
        with overridden(shop.app, GetTime=lambda: now[0]):
            for _ in range(4):
                box.OnUpdate()
            self.assertTrue(box.alphaStatus)
            self.assertAlmostEqual(box.alphaValue, 1.2)
            self.assertEqual(box.sleepTime, 12.0)
            box.OnUpdate()
            self.assertAlmostEqual(box.alphaValue, 1.2)
            now[0] = 12.5
            while box.alphaStatus:
                box.OnUpdate()
        self.assertEqual((box.imageIndex, box.alphaValue, box.img.GetWidth()), (1, 0.3, 10))

    def test_hovering_shows_the_shown_items_tooltip_through_the_interface(self):
        toolTip = RecordingStandIn()
        box = shop.ImageBoxSpecial()
        box.LoadImage("ishop/coin.tga", 27001, 2)
        with overridden(shop.constInfo, GetInterfaceInstance=lambda: RecordingStandIn(tooltipItem=toolTip)):
            box.img.eventFunc["mouse_over_in"](*box.img.eventArgs["mouse_over_in"])
            box.img.eventFunc["mouse_over_out"](*box.img.eventArgs["mouse_over_out"])
        with overridden(shop.constInfo, GetInterfaceInstance=lambda: None):
            box.OverInItem()
        self.assertEqual(toolTip.calls, [("SetItemToolTip", 27001), ("HideToolTip",)])


class Piece(object):
    """A list child's text or picture at a global position, recording what the cut does."""

    def __init__(self, y, height=0):
        self.y = y
        self.height = height
        self.calls = []

    def GetGlobalPosition(self):
        return (0, self.y)

    def GetHeight(self):
        return self.height

    def Show(self):
        self.calls.append("Show")

    def Hide(self):
        self.calls.append("Hide")

    def SetRenderingRect(self, *rect):
        self.calls.append(tuple(round(value, 9) for value in rect))


class CutModeTest(unittest.TestCase):
    def test_texts_show_by_their_top_and_pictures_are_cut_at_one_edge(self):
        listBox = Piece(100, 300)
        texts = [Piece(y) for y in (99, 100, 375, 376)]
        images = [Piece(90, 40), Piece(360, 40), Piece(352, 40), Piece(40, 400), Piece(200, 0)]
        shop._ClipToList(listBox, texts, images, 25, 8)
        self.assertEqual([text.calls for text in texts], [["Hide"], ["Show"], ["Show"], ["Hide"]])
        self.assertEqual([image.calls for image in images],
                         [[(0, -0.25, 0, 0)], [(0.0, 0.0, 0.0, -0.2)], [(0, 0, 0, 0)], [(0, -0.15, 0, 0)],
                          [(0, 0, 0, 0)]])

    def test_mask_mode_list_children_cut_nothing(self):
        listBox = Piece(100, 300)
        card = shop.ItemShopItem.__new__(shop.ItemShopItem)
        card.childrenTextLine = {"a": Piece(0)}
        card.childrenImages = {"b": Piece(0, 10)}
        card.OnRender(listBox)
        self.assertEqual([card.childrenTextLine["a"].calls, card.childrenImages["b"].calls], [[], []])
        with overridden(shop.app, __KW_CLIP_MASK__=0):
            card.OnRender(listBox)
        self.assertEqual([card.childrenTextLine["a"].calls, card.childrenImages["b"].calls],
                         [["Hide"], [(0, -10.0, 0, 0)]])

    def test_a_card_passes_the_wheel_to_a_parent_proxy_only(self):
        card = shop.ItemShopItem.__new__(shop.ItemShopItem)
        self.assertFalse(card.OnMouseWheel(120))
        card.parentWindow = 0
        self.assertFalse(card.OnMouseWheel(120))
        card.parentWindow = RecordingStandIn(results={"OnMouseWheel": lambda nLen: "scrolled %d" % nLen})
        self.assertEqual(card.OnMouseWheel(-120), "scrolled -120")


class RowTest(WidgetTestCase):
    def test_a_row_masks_what_it_takes_and_passes_updates_and_the_wheel_on(self):
        listBox = shop.ListBox()
        row = shop.ItemWindow(listBox)
        self.assertEqual((row.GetWidth(), row.GetHeight()), (750, 122))
        masked = RecordingStandIn(childrenImages={"self": RecordingStandIn()}, childrenTextLine={})
        failing = RecordingStandIn(results={"SetClippingMaskWindow": lambda window: 1 / 0},
                                   childrenTextLine={"t": RecordingStandIn()})
        row.AppendWindow(masked)
        row.AppendWindow(failing)
        self.assertEqual(row.children, [masked, failing])
        self.assertEqual(len(masked.childrenImages["self"].named("SetClippingMaskWindow")), 1)
        self.assertEqual(failing.childrenTextLine["t"].calls, [])
        row.OnUpdate()
        row.OnRender()
        self.assertEqual([call[0] for call in masked.calls], ["SetClippingMaskWindow", "OnUpdate"])
        self.assertFalse(row.OnMouseWheel(120))
        row.Destroy()
        row.Destroy()
        self.assertEqual((row.children, row.parent, masked.calls[-1]), ([], None, ("Destroy",)))
        self.assertFalse(row.OnMouseWheel(120))

    def test_in_cut_mode_each_new_window_renders_the_whole_row(self):
        listBox = shop.ListBox()
        row = shop.ItemWindow(listBox)
        first, second = RecordingStandIn(), RecordingStandIn()
        with overridden(shop.app, __KW_CLIP_MASK__=0):
            row.AppendWindow(first)
            row.AppendWindow(second)
        self.assertEqual((len(first.named("OnRender")), len(second.named("OnRender"))), (2, 1))
        self.assertEqual(first.named("SetClippingMaskWindow"), [])


class Owner(object):
    def __init__(self):
        self.closed = 0

    def CloseWeb(self):
        self.closed += 1


def click(button):
    button.eventFunc(*button.eventArgs)


class WebWindowTest(WidgetTestCase):
    def setUp(self):
        WidgetTestCase.setUp(self)
        self.app = RecordingStandIn()
        self.errors = []
        self.contexts = [overridden(shop, app=self.app), overridden(shop.dbg, TraceError=self.errors.append)]
        for context in self.contexts:
            context.__enter__()
        self.owner = Owner()
        self.window = shop.WebWindow(self.owner)

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        WidgetTestCase.tearDown(self)

    def test_construction_frames_900_by_450_with_the_close_button_at_the_top_right(self):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), (900, 450))
        self.assertEqual(window.closeBtn.GetLocalPosition(), (900 - window.closeBtn.GetWidth(), 0))
        self.assertFalse(window.IsShow())
        click(window.closeBtn)
        self.assertEqual(self.owner.closed, 1)

    def test_a_checked_address_opens_over_the_inside_only_after_the_player_agrees(self):
        self.window.Open("https://shop.example/coins")
        self.assertEqual(self.app.calls, [])
        self.assertTrue(self.window.question.IsShow())
        self.assertEqual(self.window.question.textLine.GetText(), localeInfo.WEB_WINDOW_OPEN_PAGE_QUESTION)
        click(self.window.question.acceptButton)
        self.assertIsNone(self.window.question)
        (x, y) = self.window.GetGlobalPosition()
        self.assertTrue(self.window.IsShow())
        self.assertEqual(
            self.app.named("ShowWebPage"), [
                ("https://shop.example/coins", (x + 10, y + 30, x + 890, y + 440))])

    def test_refused_addresses_open_nothing(self):
        for address in ("javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b.example/",
                        "https://shop.example/" + "a" * 2100, "ftp://shop.example/"):
            with self.subTest(address=address[:40]):
                self.window.Open(address)
                self.assertIsNone(self.window.question)
        self.assertEqual(self.app.calls, [])
        self.assertEqual(len(self.errors), 6)

    def test_a_declined_question_opens_nothing(self):
        self.window.Open("https://shop.example/")
        click(self.window.question.cancelButton)
        self.assertIsNone(self.window.question)
        self.assertEqual(self.app.named("ShowWebPage"), [])
        self.assertFalse(self.window.IsShow())

    def test_the_page_follows_the_window_once_per_move(self):
        self.window.SetPosition(100, 50)
        self.window.OnUpdate()
        self.window.OnUpdate()
        self.window.SetPosition(105, 50)
        self.window.OnUpdate()
        self.assertEqual(self.app.named("MoveWebPage"), [((110, 80, 990, 490),), ((115, 80, 995, 490),)])

    def test_close_hides_the_page_and_the_window_and_destroy_drops_the_references(self):
        self.window.Open("https://shop.example/")
        click(self.window.question.acceptButton)
        self.window.Close()
        self.assertEqual(self.app.named("HideWebPage"), [()])
        self.assertFalse(self.window.IsShow())
        self.window.Destroy()
        self.assertEqual((self.window.oldPos, self.window.closeBtn, self.window.parent), ((0, 0), None, None))


if __name__ == "__main__":
    unittest.main()
