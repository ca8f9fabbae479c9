"""Multi-line and counting text lines, moving text and image boxes, render-target windows and
the candidate list box over the real window manager."""
import unittest

import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi, overridden, localeInfo

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    fx.plainPicture("red10.tga", 10, 10, fx.RED)


def tearDownModule():
    fx.stopDevice()


class MultiTextLineTest(unittest.TestCase):
    def setUp(self):
        self.calls = []
        names = ("SetVerticalAlignTop", "SetVerticalAlignBottom", "SetVerticalAlignCenter", "SetHorizontalAlignLeft",
                 "SetHorizontalAlignRight", "SetHorizontalAlignCenter", "SetWindowHorizontalAlignCenter",
                 "SetWindowVerticalAlignCenter", "SetOutline", "SetFontColor", "SetPackedFontColor", "SetFontName")
        self.patches = [overridden(ui.TextLine, **{name: self.recorder(name) for name in names})]
        for patch in self.patches:
            patch.__enter__()

    def tearDown(self):
        for patch in self.patches:
            patch.__exit__(None, None, None)

    def recorder(self, name):
        original = getattr(ui.TextLine, name)

        def record(line, *args):
            # Every text line sets the default font when it is made.
            if (name, args) != ("SetFontName", (localeInfo.UI_DEF_FONT,)):
                self.calls.append((name,) + args)
            return original(line, *args)
        return record

    def test_new_widget_shows_nothing(self):
        widget = ui.MultiTextLine()
        self.assertEqual(widget.textRules, {"textRange": 15, "text": "", "textType": "", "fontName": "",
                                            "hexColor": 0, "fontColor": 0, "outline": 0})
        self.assertFalse(hasattr(widget, "children"))

    def test_lines_are_stacked(self):
        widget = ui.MultiTextLine()
        widget.SetText("one#two#three")
        self.assertEqual([line.GetText() for line in widget.children], ["one", "two", "three"])
        self.assertEqual([line.GetLocalPosition() for line in widget.children], [(0, 0), (0, 15), (0, 30)])
        self.assertTrue(all(line.IsShow() for line in widget.children))
        self.assertEqual(self.calls, [])
        widget.SetTextRange(20)
        self.assertEqual([line.GetLocalPosition()[1] for line in widget.children], [0, 20, 40])
        widget.SetText("a#")
        self.assertEqual([line.GetText() for line in widget.children], ["a", ""])
        old = widget.children
        widget.SetText("")
        self.assertIs(widget.children, old)

    def test_alignment_requests(self):
        cases = [
            ("horizontal#center?vertical#top", [("SetHorizontalAlignCenter",), ("SetVerticalAlignTop",)]),
            ("all_align#1", [("SetHorizontalAlignCenter",), ("SetVerticalAlignCenter",),
                             ("SetWindowHorizontalAlignCenter",), ("SetWindowVerticalAlignCenter",)]),
            ("horizontal#middle?vertical?all_align#2", []),
        ]
        for textType, expected in cases:
            with self.subTest(textType=textType):
                widget = ui.MultiTextLine()
                widget.SetTextType(textType)
                self.calls.clear()
                widget.SetText("x")
                self.assertEqual(self.calls, expected)

    def test_colours_font_and_outline(self):
        widget = ui.MultiTextLine()
        widget.SetPackedFontColor(fx.RED)
        widget.SetFontColor(1.0, 0.0, 0.0)
        widget.SetFontName("Tahoma:14")
        widget.SetOutline(1)
        self.calls.clear()
        widget.SetText("x")
        self.assertEqual(self.calls, [("SetFontName", "Tahoma:14"), ("SetPackedFontColor", fx.RED),
                                      ("SetFontColor", 1.0, 0.0, 0.0), ("SetOutline",)])
        widget.SetOutline(0)
        self.assertNotIn(("SetOutline",), self.calls[4:])

    def test_after_destroy(self):
        widget = ui.MultiTextLine()
        widget.SetText("a#b")
        widget.Destroy()
        self.assertEqual(widget.textRules, {})
        with self.assertRaises(KeyError):
            widget.SetTextRange(3)

    def test_bad_colour_rule(self):
        widget = ui.MultiTextLine()
        widget.textRules["fontColor"] = [1.0]
        with self.assertRaises(IndexError):
            widget.SetText("a#b")
        self.assertEqual(widget.children, [])


class CoolRefreshTextLineTest(unittest.TestCase):
    def setUp(self):
        formats = dict(MoneyFormat=lambda value: "M%d" % value, NumberToMoneyString=lambda value: "N%d" % value,
                       NumberToMoneyStringNew2=lambda value: "W%d" % value)
        self.patch = overridden(localeInfo, **formats)
        self.patch.__enter__()

    def tearDown(self):
        self.patch.__exit__(None, None, None)

    def count(self, line, times):
        shown = []
        for _ in range(times):
            line.OnUpdateCool()
            shown.append(line.GetText())
        return shown

    def test_first_number_shows_at_once(self):
        line = ui.CoolRefreshTextLine()
        line.SetText(5000)
        self.assertEqual((line.GetText(), line.status), ("M5000", False))
        self.assertEqual(self.count(line, 1), ["M5000"])

    def test_counting_up_and_down(self):
        cases = [(1000, 2600, ["M%d" % (1000 + 100 * step) for step in range(1, 17)] + ["M2600"]),
                 (2600, 1000, ["M%d" % (2600 - 100 * step) for step in range(1, 17)] + ["M1000"]),
                 (10, 15, ["M10"] * 16 + ["M15"])]
        for start, target, expected in cases:
            with self.subTest(start=start, target=target):
                line = ui.CoolRefreshTextLine()
                line.SetText(start)
                line.SetText(target)
                self.assertEqual(line.GetText(), "M%d" % start)
                self.assertEqual(self.count(line, 17), expected)
                self.assertFalse(line.status)

    def test_same_number_and_restart(self):
        line = ui.CoolRefreshTextLine()
        line.SetText(1000)
        line.SetText(1000)
        self.assertFalse(line.status)
        line.SetText(2600)
        self.count(line, 2)
        line.SetText(1200)
        self.assertEqual((line.currentValue, line.valueRange, line.perSize, line.status), (1200, 1600, 2, True))
        line.SetText(3200)
        self.assertEqual(line.valueRange, 2000)

    def test_text_inside_types(self):
        # (type, text, text written)
        cases = [(3, "1.250 Yang", "M1250 Yang"), (3, "1.250 Yang in bank", "M1250 Yang in bank"),
                 (3, " 12 x", " 12 x"), (3, "12a x", "12a x"), (3, "12.5", "M125"), (4, "7 pts", "W7 pts"),
                 (3, "\uff11\uff12 x", "\uff11\uff12 x"), (3, "1_000 x", "1_000 x"),
                 (1, 42, "N42"), (2, 42, "W42"), (0, "plain", "plain")]
        for kind, text, expected in cases:
            with self.subTest(kind=kind, text=text):
                line = ui.CoolRefreshTextLine()
                line.SetType(kind)
                line.SetText(text)
                self.assertEqual(line.GetText(), expected)

    def test_unknown_type_tracks_silently(self):
        line = ui.CoolRefreshTextLine()
        line.SetType(7)
        line.SetText(10)
        line.SetText(20)
        self.assertEqual(line.GetText(), "")
        self.count(line, 17)
        self.assertEqual(line.currentValue, 20)

    def test_set_type_redraws_nothing(self):
        line = ui.CoolRefreshTextLine()
        line.SetText(5)
        line.SetType("1")
        self.assertEqual((line.Type, line.GetText()), (1, "M5"))

    def test_text_during_a_count_is_overwritten(self):
        line = ui.CoolRefreshTextLine()
        line.SetText(1000)
        line.SetText(2600)
        line.SetText("busy")
        self.assertEqual(line.GetText(), "busy")
        self.assertEqual(self.count(line, 1), ["M1100"])


class MovingTest(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()

    def updates(self, widget, limit=100):
        for count in range(1, limit + 1):
            wndMgrTest.Update()
            if not widget.GetMove():
                return count
        return None

    def test_text_line_arrives_at_the_twentieth_update(self):
        line = ui.MoveTextLine()
        line.SetPosition(100, 100)
        line.SetText("go")
        line.Show()
        line.SetMovePosition(300, 100)
        line.SetMoveSpeed(10.0)
        line.SetEndMoveEvent(self.recorder.callback("end"), 1, "a")
        line.MoveStart()
        self.assertEqual(line.GetMove(), 1)
        self.assertEqual(self.updates(line), 20)
        self.assertEqual(self.recorder.calls, [("end", 1, "a")])
        self.assertEqual(line.GetLocalPosition(), (100, 100))

    def test_end_event_forms(self):
        line = ui.MoveTextLine()
        self.assertEqual((line.end_move_event_func, line.end_move_event_args), (None, None))
        line.SetEndMoveEvent(self.recorder.callback("end"))
        line.OnEndMove()
        line.SetEndMoveEvent(None)
        line.OnEndMove()
        self.assertEqual(self.recorder.calls, [("end",)])
        box = ui.MoveImageBox()
        box.SetEndMoveEvent(self.recorder.callback("box"))
        box.OnEndMove()
        self.assertEqual(self.recorder.calls[-1], ("box",))
        with self.assertRaises(TypeError):
            box.SetEndMoveEvent(print, 1)

    def test_image_travels_and_stops(self):
        box = ui.MoveImageBox()
        box.SetPosition(10, 10)
        box.LoadImage("red10.tga")
        box.Show()
        box.SetMovePosition(70, 10)
        box.SetMoveSpeed(3.0)
        box.SetEndMoveEvent(self.recorder.callback("end"))
        box.MoveStart()
        for _ in range(10):
            wndMgrTest.Update()
        box.MoveStop()
        self.assertEqual(box.GetMove(), 0)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(45, 15), fx.RED))
        self.assertFalse(fx.near(fx.pixel(12, 15), fx.RED))
        box.MoveStart()
        self.assertEqual(self.updates(box), 20)
        fx.grpTestDevice.Clear()
        wndMgrTest.Render()
        self.assertTrue(fx.near(fx.pixel(75, 15), fx.RED))
        self.assertEqual(self.recorder.calls, [("end",)])

    def test_without_image_nothing_moves(self):
        box = ui.MoveImageBox()
        box.Show()
        box.SetMovePosition(50, 0)
        box.MoveStart()
        self.assertIsNone(self.updates(box, 30))
        self.assertEqual(box.GetMove(), 1)

    def test_hidden_window_pauses(self):
        box = ui.MoveImageBox()
        box.LoadImage("red10.tga")
        box.Show()
        box.SetMovePosition(30, 0)
        box.MoveStart()
        box.Hide()
        for _ in range(20):
            wndMgrTest.Update()
        self.assertEqual(box.GetMove(), 1)
        box.Show()
        self.assertEqual(self.updates(box), 3)

    def test_scale_box_forwards(self):
        box = ui.MoveScaleImageBox()
        box.LoadImage("red10.tga")
        box.Show()
        box.SetMovePosition(200, 0)
        box.SetMoveSpeed(10.0)
        box.SetMaxScale(2.0)
        box.SetMaxScaleRate(0.25)
        box.SetScalePivotCenter(True)
        box.SetEndMoveEvent(self.recorder.callback("end"))
        box.MoveStart()
        self.assertEqual(self.updates(box), 20)
        self.assertEqual(self.recorder.calls, [("end",)])

    def test_switch_off(self):
        with freshUi({"ENABLE_UI_MOVING": 0}) as fresh:
            for name in ("MoveTextLine", "MoveImageBox", "MoveScaleImageBox"):
                self.assertFalse(hasattr(fresh, name))


class RenderTargetTest(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()

    def test_events(self):
        window = ui.RenderTarget()
        self.assertFalse(window.IsShow())
        window.SetPosition(20, 20)
        window.SetSize(40, 40)
        window.Show()
        window.SetEvent(self.recorder.callback("click"), "mouse_click", 7)
        window.SetEvent(self.recorder.callback("over"), "mouse_over_in")
        window.SetEvent(self.recorder.callback("other"), "mouse_drag")
        fx.click(30, 30)
        fx.moveAway()
        self.assertEqual(self.recorder.calls, [("over", "mouse_over_in"), ("click", "mouse_click", 7)])
        window.SetEvent(None, "mouse_click")
        window.OnMouseLeftButtonUp()
        window.OnMouseOverOut()
        window.OnMouseRightButtonDown()
        self.assertEqual(len(self.recorder.calls), 2)
        with self.assertRaises(IndexError):
            window.SetEvent(print)

    def test_destroy_drops_the_callbacks(self):
        window = ui.RenderTarget()
        window.SetEvent(print, "mouse_over_in")
        window.Destroy()
        self.assertEqual((window.eventDict, window.eventFunc, window.eventArgs), ({}, 0, 0))
        window.eventFunc = {}
        self.assertIsNone(window.OnMouseOverIn())

    def test_binding_an_index(self):
        window = ui.RenderTarget()
        window.SetSize(32, 32)
        self.assertIsNone(window.SetRenderTarget(3))
        self.assertIsNone(window.SetRenderingRect(0.0, 0.0, 0.0, 0.0))


class CandidateListBoxTest(unittest.TestCase):
    def bare(self, mode):
        box = ui.CandidateListBox(mode)
        box.basePos = 3
        return box

    def test_item_places(self):
        cases = [(0, 5, (40, 0)), (0, 3, (0, 0)), (0, 1, (-40, 0)), (1, 5, (0, 40)), (2, 5, None)]
        for mode, pos, expected in cases:
            with self.subTest(mode=mode, pos=pos):
                self.assertEqual(self.bare(mode).GetItemViewCoord(pos, 32), expected)


if __name__ == "__main__":
    unittest.main()
