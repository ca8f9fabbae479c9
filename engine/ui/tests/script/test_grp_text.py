"""The grpText script module: text instances by handle and the text-splitting functions."""
import unittest

import grpText
import grpTestDevice
import grp_fixture as fx

FONT = "DejaVu Sans:16"


def setUpModule():
    fx.start()


def tearDownModule():
    fx.stop()


def lit_pixels(x1, y1, x2, y2):
    return [fx.pixel(x, y) for y in range(y1, y2) for x in range(x1, x2) if fx.pixel(x, y) != fx.BLACK]


class SplitTest(unittest.TestCase):
    def test_line_count_and_lines(self):
        cases = [("abcdef", 4, ["abcd", "ef"]), ("ab|cd", 10, ["ab", "cd"]), ("|ab", 10, ["ab"]), ("ab|", 10, ["ab"]),
                 ("", 10, []), ("a\uac00\uac01", 3, ["a\uac00", "\uac01"])]
        for text, width, lines in cases:
            with self.subTest(text=text, width=width):
                self.assertEqual(grpText.GetSplitingTextLineCount(text, width), len(lines))
                for index, line in enumerate(lines):
                    self.assertEqual(grpText.GetSplitingTextLine(text, width, index), line)
                self.assertEqual(grpText.GetSplitingTextLine(text, width, len(lines)), "")

    def test_wrong_arguments_give_none(self):
        self.assertIsNone(grpText.GetSplitingTextLineCount("abc"))
        self.assertIsNone(grpText.GetSplitingTextLine(5, 10, 0))


class TextWidthTest(unittest.TestCase):
    def test_width_sums_the_default_fonts_advances(self):
        import app
        app.SetDefaultFontName(FONT)
        self.assertEqual(app.GetTextWidth(""), 0)
        one = app.GetTextWidth("m")
        self.assertGreater(one, 0)
        self.assertLessEqual(abs(app.GetTextWidth("mmmm") - 4 * one), 4)
        self.assertGreater(app.GetTextWidth("mmmm"), app.GetTextWidth("iiii"))
        self.assertIsNone(app.GetTextWidth(5))


class TextTest(unittest.TestCase):
    def setUp(self):
        grpTestDevice.Clear()
        self.text = grpText.Generate()
        self.assertNotEqual(self.text, 0)
        grpText.SetFontName(self.text, FONT)

    def tearDown(self):
        grpText.Destroy(self.text)

    def show(self, text, x=10, y=10):
        grpText.SetText(self.text, text)
        grpText.SetPosition(self.text, x, y)
        grpText.Update(self.text)
        grpText.Render(self.text)

    def test_text_is_drawn_in_its_colour(self):
        grpText.SetFontColor(self.text, 1.0, 0.0, 0.0)
        self.show("HELLO")
        width, height = grpText.GetSize(self.text)
        self.assertGreater(width, 20)
        self.assertGreater(height, 8)
        lit = lit_pixels(10, 10, 10 + width, 10 + height)
        self.assertTrue(lit)
        self.assertTrue(all((p & 0x00FF00FF) == 0 or p & 0xFF0000 for p in lit))
        self.assertEqual(lit_pixels(10 + width + 4, 10, 10 + width + 20, 10 + height), [])

    def test_colour_as_one_integer(self):
        grpText.SetFontColor(self.text, fx.GREEN)
        self.show("W")
        self.assertIn(fx.GREEN, lit_pixels(10, 10, 30, 30))

    def test_text_round_trips(self):
        grpText.SetText(self.text, "abc \uac00")
        self.assertEqual(grpText.GetText(self.text), "abc \uac00")

    def test_settings_are_accepted(self):
        self.show("abc")
        for call in (
            lambda: grpText.SetOutLineColor(
                self.text, 0.0, 0.0, 0.0, 1.0), lambda: grpText.SetOutline(
                self.text, True), lambda: grpText.SetSecret(
                self.text, 0), lambda: grpText.ShowCursor(
                    self.text), lambda: grpText.HideCursor(
                        self.text), lambda: grpText.SetHorizontalAlign(
                            self.text, 2), lambda: grpText.SetVerticalAlign(
                                self.text, 16), lambda: grpText.SetMax(
                                    self.text, 10)):
            with self.subTest(call=call):
                self.assertIsNone(call())
        self.assertIsInstance(grpText.PixelPositionToCharacterPosition(self.text, 5), int)

    def test_wrong_colour_argument_count_changes_nothing(self):
        self.assertIsNone(grpText.SetFontColor(self.text, 1.0, 0.5))
        self.assertIsNone(grpText.SetFontColor(self.text, "red"))

    def test_font_that_cannot_be_named_is_refused(self):
        name = "f" * 300
        grpText.SetFontName(self.text, name)
        self.assertIn(b"grpText.SetFontName(" + name.encode() + b") - not a font", fx.error_log())

    def test_destroyed_handle_is_stale(self):
        other = grpText.Generate()
        grpText.Destroy(other)
        self.assertIsNone(grpText.GetText(other))
        self.assertIsNone(grpText.SetText(other, "x"))
        self.assertIsNone(grpText.Render(0))
        self.assertIn(b"is not the handle of a live text", fx.error_log())


if __name__ == "__main__":
    unittest.main()
