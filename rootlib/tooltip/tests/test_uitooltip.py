"""The tooltip board: how appended lines, gaps and separators stack and size the board, the
description wrapping rules, and where the board stands beside the pointer or an anchor."""
import unittest

import grpText
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, localeInfo

import uiToolTip


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class BoardTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.tip = uiToolTip.ToolTip()

    def tearDown(self):
        self.tip.HideToolTip()
        self.pictures.__exit__(None, None, None)
        fx.moveAway()

    def size(self):
        return (self.tip.GetWidth(), self.tip.GetHeight())


class ToolTipBoardTest(BoardTestCase):
    def test_the_palette(self):
        cases = {"TITLE_COLOR": 0xFFF1E6C0, "SPECIAL_TITLE_COLOR": 0xFFFFC700, "FONT_COLOR": 0xFFC1C1C1,
                 "MIDDLE_PRICE_COLOR": 0xFFD8D8D8, "LOW_PRICE_COLOR": 0xFFB2B2B2, "DISABLE_COLOR": 0xFFE57875,
                 "POSITIVE_COLOR": 0xFF89B88D, "SPECIAL_POSITIVE_COLOR": 0xFFB0DFB4,
                 "SPECIAL_POSITIVE_COLOR2": 0xFFE1FAE1, "SPECIAL_POSITIVE_COLOR5": 0xFFC7E5CC,
                 "PVM_DAMAGE_COLOR": 0xFF86CDFA, "HIGH_PRICE_COLOR": 0xFFFFC700, "CANNOT_LEVEL_UP_COLOR": 0xFFE57875}
        for name, colour in cases.items():
            with self.subTest(name=name):
                self.assertEqual(getattr(uiToolTip.ToolTip, name) & 0xFFFFFFFF, colour)

    def test_a_fresh_board_and_one_line(self):
        self.assertEqual(self.tip.toolTipHeight, 12)
        self.assertFalse(self.tip.IsShow())
        line = self.tip.AppendTextLine("Sword")
        self.assertEqual(self.size(), (220, 39))
        self.assertEqual(tuple(line.GetLocalPosition()), (110, 12))

    def test_lines_stack_17_apart_even_when_hidden(self):
        first = self.tip.AppendTextLine("one", show=False)
        second = self.tip.AppendTextLine("two", centerAlign=False)
        self.assertFalse(first.IsShow())
        self.assertTrue(second.IsShow())
        self.assertEqual(tuple(second.GetLocalPosition()), (10, 29))
        self.assertEqual(self.size(), (220, 10 + 12 + 34))

    def test_a_measured_line_widens_the_board_only_at_the_next_resize(self):
        text = "W" * 60
        line = self.tip.AutoAppendTextLine(text)
        (width, height) = line.GetTextSize()
        self.assertEqual(self.tip.toolTipWidth, max(220, width + 40))
        self.assertEqual(self.tip.toolTipHeight, 12 + height + 5)
        self.assertEqual(self.tip.GetWidth(), 0)
        self.tip.ResizeToolTip()
        self.assertEqual(self.tip.GetWidth(), self.tip.toolTipWidth)

    def test_a_new_width_may_narrow_the_board_and_recentres_everything(self):
        left = self.tip.AppendTextLine("left", centerAlign=False)
        line = self.tip.AutoAppendNewTextLineResize("ab", newWidth=True)
        width = line.GetTextSize()[0] + 30
        self.assertEqual(self.tip.toolTipWidth, width)
        self.assertEqual(self.size(), (width, 10 + 12 + 34))
        self.assertEqual(tuple(left.GetLocalPosition()), (width // 2, 12))

    def test_space_separator_and_thin_board_size(self):
        self.tip.AppendSpace(5)
        self.tip.AppendHorizontalLine()
        self.assertEqual(self.tip.toolTipHeight, 12 + 5 + 11)
        self.assertEqual(len(self.tip.childrenList), 2)
        self.tip.SetThinBoardSize(300)
        self.assertEqual((self.tip.toolTipWidth, self.tip.toolTipHeight), (300, 12))
        self.assertEqual(self.size(), (220, 10 + 12 + 16))

    def test_clear_forgets_the_contents_but_not_the_size_or_visibility(self):
        self.tip.AppendTextLine("x")
        self.tip.ShowToolTip()
        self.tip.ClearToolTip()
        self.assertEqual((self.tip.toolTipHeight, self.tip.childrenList), (12, []))
        self.assertTrue(self.tip.IsShow())
        self.assertEqual(self.size(), (220, 39))

    def test_the_value_colours(self):
        tip = self.tip
        self.assertEqual(tip.GetChangeTextLineColor(0), tip.NORMAL_COLOR)
        self.assertEqual(tip.GetChangeTextLineColor(3), tip.POSITIVE_COLOR)
        self.assertEqual(tip.GetChangeTextLineColor(3, True), tip.SPECIAL_POSITIVE_COLOR)
        self.assertEqual(tip.GetChangeTextLineColor(-1, True), tip.NEGATIVE_COLOR)
        self.assertEqual(tip.GetLimitTextLineColor(5, 5), tip.ENABLE_COLOR)
        self.assertEqual(tip.GetLimitTextLineColor(4, 5), tip.DISABLE_COLOR)

    def test_the_title_is_one_line_in_the_title_colour(self):
        colours = []
        with overridden(ui.TextLine, SetPackedFontColor=lambda line, colour: colours.append(colour)):
            self.tip.SetTitle("Name")
        self.assertEqual(colours, [uiToolTip.ToolTip.TITLE_COLOR])
        self.assertEqual(self.tip.toolTipHeight, 29)


class DescriptionTest(BoardTestCase):
    def test_the_western_rule(self):
        cases = [
            ("abcd efgh", 9, ["abcd efgh"]), ("abcd efgh", 8, ["abcd", "efgh"]),
            ("ab|cd ef", 40, ["ab", "cd ef"]), ("ab |cd", 40, ["ab ", "cd"]),
            ("abcdefghij k", 5, ["", "abcdefghij", "k"]), ("", 40, []), ("   ", 40, []),
            ("x" * 40, 40, ["x" * 40]),
            # Lengths count code-page bytes: each of these letters takes one byte in code page 1252.
            ("\u00e9\u00e9\u00e9\u00e9 \u00e9\u00e9\u00e9\u00e9", 9,
             ["\u00e9\u00e9\u00e9\u00e9 \u00e9\u00e9\u00e9\u00e9"]),
        ]
        for desc, limit, lines in cases:
            with self.subTest(desc=desc, limit=limit):
                self.assertEqual(uiToolTip.SplitDescription(desc, limit), lines)

    def test_chop(self):
        self.assertEqual(uiToolTip.chop(10), 9.5)
        self.assertEqual(uiToolTip.chop(2.37), 1.9)

    def test_western_locales_ignore_the_limit_and_add_a_space_first(self):
        with overridden(localeInfo, IsEUROPE=lambda: True):
            for limit in (3, 100):
                with self.subTest(limit=limit):
                    self.tip.ClearToolTip()
                    self.tip.AppendDescription("short text", limit)
                    self.assertEqual(self.tip.toolTipHeight, 12 + 5 + 17)
                    self.tip.ClearToolTip()
                    self.tip.AppendDescription("   ", limit)
                    self.assertEqual(self.tip.toolTipHeight, 12)

    def test_other_locales_use_the_engine_splitter(self):
        with overridden(localeInfo, IsEUROPE=lambda: False):
            self.tip.AppendDescription("abcdefgh", 4)
            self.assertEqual([line.GetText() for line in self.tip.childrenList], ["abcd", "efgh"])
            self.assertEqual(self.tip.toolTipHeight, 12 + 5 + 34)
            self.tip.ClearToolTip()
            self.tip.AppendDescription("||", 4)
            self.assertEqual(self.tip.toolTipHeight, 12)
        self.assertEqual(grpText.GetSplitingTextLineCount("ab||cd", 4), 2)


class PlacementTest(BoardTestCase):
    def setUp(self):
        BoardTestCase.setUp(self)
        self.tip.SetThinBoardSize(220, 46)
        self.tip.ResizeToolTip()

    def at(self, x, y):
        fx.move(x, y)
        self.tip.ShowToolTip()
        return tuple(self.tip.GetGlobalPosition())

    def test_following_the_pointer(self):
        cases = [((500, 300), (390, 224)), ((500, 200), (390, 240)), ((50, 100), (0, 140)),
                 ((790, 100), (580, 140))]
        for pointer, place in cases:
            with self.subTest(pointer=pointer):
                self.assertEqual(self.at(*pointer), place)

    def test_an_anchor_holds_the_board_whatever_the_pointer(self):
        self.tip.SetToolTipPosition(400, 300)
        self.assertEqual(self.at(10, 10), (290, 254))
        self.tip.SetToolTipPosition(-1, 200)
        self.assertEqual(self.at(10, 10), (0, 154))
        self.tip.SetToolTipPosition()
        self.assertEqual(self.at(500, 200), (390, 240))

    def test_a_board_that_does_not_follow_stays_put(self):
        self.tip.SetFollow(False)
        self.tip.SetPosition(7, 9)
        self.assertEqual(self.at(500, 200), (7, 9))

    def test_a_parent_proxy_keeps_the_screen_place(self):
        parent = ui.Window()
        parent.SetPosition(100, 50)
        parent.SetSize(400, 400)
        parent.Show()
        self.tip.SetParentProxy(parent)
        self.assertEqual(self.at(500, 200), (390, 240))
        self.assertEqual(tuple(self.tip.GetLocalPosition()), (290, 190))

    def test_hiding_keeps_the_contents_without_a_preview(self):
        self.tip.AppendTextLine("kept")
        self.tip.HideToolTip()
        self.assertEqual(len(self.tip.childrenList), 1)
        self.tip.isRenderTargetShow = True
        self.tip.HideToolTip()
        self.assertEqual((self.tip.childrenList, self.tip.toolTipHeight), ([], 12))


if __name__ == "__main__":
    unittest.main()
