"""The basic controls of ui over the real window manager and drawing device: text and number
lines and shapes; mouse input goes through the window manager."""
import gc
import io
import contextlib
import unittest
import weakref

import grp
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    fx.plainPicture("red32x16.tga", 32, 16, fx.RED)
    fx.plainPicture("green30x20.tga", 30, 20, fx.GREEN)
    fx.plainPicture("blue40x10.tga", 40, 10, fx.BLUE)
    fx.framedPicture("up.tga", 40, 20, fx.GREY, fx.WHITE)
    fx.framedPicture("over.tga", 40, 20, fx.CYAN, fx.WHITE)
    fx.framedPicture("down.tga", 40, 20, fx.BLUE, fx.WHITE)
    fx.framedPicture("disable.tga", 40, 20, fx.BLACK, fx.GREY)
    fx.framedPicture("big.tga", 88, 21, fx.GREY, fx.WHITE)
    fx.framedPicture("thumb.tga", 20, 10, fx.YELLOW, fx.WHITE)
    fx.halvesPicture("halves64.tga", 64, 8, fx.RED, fx.GREEN)


def tearDownModule():
    fx.stopDevice()


def shown(control, x=0, y=0):
    control.SetPosition(x, y)
    control.Show()
    return control


@contextlib.contextmanager
def capturedOutput():
    stream = io.StringIO()
    with contextlib.redirect_stdout(stream):
        yield stream


class TextLineTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()

    def test_new_text_line(self):
        line = ui.TextLine()
        self.assertFalse(line.IsShow())
        self.assertEqual(line.GetText(), "")
        self.assertEqual((line.max, line.eventDict, line.argDict), (0, {}, {}))
        line.SetMax(20)
        self.assertEqual(line.max, 0)

    def test_text_and_its_size(self):
        line = ui.TextLine()
        line.SetText("abc")
        self.assertEqual(line.GetText(), "abc")
        width, height = line.GetTextSize()
        self.assertGreater(width, 0)
        self.assertGreater(height, 0)
        line.SetText(5)
        self.assertEqual(line.GetText(), "abc")
        line.FitText()
        self.assertEqual((line.GetWidth(), line.GetHeight()), (width, height))

    def test_settings_accept_their_documented_arguments(self):
        line = ui.TextLine()
        calls = [("SetLimitWidth", (50,)), ("SetMultiLine", ()), ("SetSecret", ()), ("SetSecret", (False,)),
                 ("SetOutline", ()), ("SetOutline", (False,)), ("SetFeather", ()), ("SetFeather", (False,)),
                 ("SetFontName", ("Tahoma:14",)), ("SetDefaultFontName", ()), ("SetFontColor", (1.0, 0.5, 0.0)),
                 ("SetPackedFontColor", (fx.RED,)), ("SetHorizontalAlignArabic", ()),
                 ("SetHorizontalAlignLeft", ()), ("SetHorizontalAlignRight", ()), ("SetHorizontalAlignCenter", ()),
                 ("SetVerticalAlignTop", ()), ("SetVerticalAlignBottom", ()), ("SetVerticalAlignCenter", ())]
        for name, args in calls:
            with self.subTest(name=name, args=args):
                self.assertIsNone(getattr(line, name)(*args))

    def test_secret_text_keeps_its_real_text(self):
        line = ui.TextLine()
        line.SetText("pass")
        plainWidth = line.GetTextSize()[0]
        line.SetSecret()
        self.assertEqual(line.GetText(), "pass")
        self.assertGreater(plainWidth, 0)

    def test_string_events_through_the_window_manager(self):
        recorder = fx.Recorder()
        line = shown(ui.TextLine(), 10, 10)
        line.SetText("Hover me")
        line.FitText()
        line.SetStringEvent("MOUSE_OVER_IN", recorder.callback("in"))
        line.SetStringEvent("MOUSE_OVER_OUT", recorder.callback("out"), 7, "x")
        line.SetStringEvent("MOUSE_LEFT_BUTTON_UP", recorder.callback("up"))
        line.SetStringEvent("OTHER", recorder.callback("never"))
        fx.click(12, 12)
        fx.moveAway()
        self.assertEqual(recorder.calls, [("in",), ("up",), ("out", 7, "x")])

    def test_registering_again_replaces_function_and_arguments(self):
        recorder = fx.Recorder()
        line = ui.TextLine()
        line.SetStringEvent("MOUSE_OVER_IN", recorder.callback("first"), 1)
        line.SetStringEvent("MOUSE_OVER_IN", recorder.callback("second"))
        line.OnMouseOverIn()
        self.assertEqual(recorder.calls, [("second",)])

    def test_missing_events_and_key_errors_are_quiet(self):
        line = ui.TextLine()
        line.OnMouseOverIn()
        line.DelStringEvent("MOUSE_OVER_IN")

        def missingKey():
            raise KeyError("inside")

        def other():
            raise ValueError("inside")
        line.SetStringEvent("MOUSE_OVER_IN", missingKey)
        self.assertIsNone(line.OnMouseOverIn())
        line.SetStringEvent("MOUSE_OVER_OUT", other)
        with self.assertRaises(ValueError):
            line.OnMouseOverOut()
        line.SetStringEvent("MOUSE_LEFT_BUTTON_UP", None)
        with self.assertRaises(TypeError):
            line.OnMouseLeftButtonUp()
        line.DelStringEvent("MOUSE_OVER_OUT")
        self.assertNotIn("MOUSE_OVER_OUT", line.eventDict)
        self.assertNotIn("MOUSE_OVER_OUT", line.argDict)
        line.OnMouseOverOut()

    def test_window_over_setters_do_not_reach_a_text_line(self):
        recorder = fx.Recorder()
        line = ui.TextLine()
        line.SetOverInEvent(recorder.callback("window"))
        line.OnMouseOverIn()
        self.assertEqual(recorder.calls, [])

    def test_safe_string_event_holds_its_owner_weakly(self):
        recorder = fx.Recorder()
        line = ui.TextLine()
        line.SAFE_SetStringEvent("MOUSE_OVER_IN", recorder.Method, 3)
        line.OnMouseOverIn()
        self.assertEqual(recorder.calls, [("Method", 3)])
        owner = weakref.ref(recorder)
        del recorder
        gc.collect()
        self.assertIsNone(owner())

    def test_freed_text_line_destroys_its_window(self):
        line = ui.TextLine()
        handle = line.hWnd
        del line
        gc.collect()
        self.assertIsNone(wndMgr.IsShow(handle))


class NumberLineTest(unittest.TestCase):
    def test_settings_forward_without_error(self):
        number = ui.NumberLine()
        self.assertFalse(number.IsShow())
        for name, args in [("SetPath", ("d:/quor vuva/ui/game/taskbar/",)), ("SetNumber", ("12",)),
                           ("SetNumber", (12,)), ("SetHorizontalAlignCenter", ()), ("SetHorizontalAlignRight", ())]:
            with self.subTest(name=name, args=args):
                self.assertIsNone(getattr(number, name)(*args))

    def test_number_line_in_another_layer(self):
        number = ui.NumberLine("TOP_MOST")
        self.assertTrue(number.hWnd)


class ShapeTest(unittest.TestCase):
    def test_shapes_draw_in_their_colours(self):
        bar = shown(ui.Bar(), 10, 10)
        bar.SetSize(20, 20)
        box = shown(ui.Box(), 40, 10)
        box.SetSize(20, 20)
        line = shown(ui.Line(), 70, 10)
        line.SetSize(20, 0)
        bar3d = shown(ui.Bar3D(), 100, 10)
        bar3d.SetSize(20, 20)
        circle = shown(ui.Circle(), 10, 40)
        circle.SetSize(40, 10)
        for shape in (bar, box, line, circle):
            shape.SetColor(fx.WHITE)
        bar3d.SetColor(fx.RED, fx.GREEN, fx.BLUE)
        fx.frame()
        expectations = [((20, 20), fx.WHITE), ((50, 20), fx.BLACK), ((40, 20), fx.WHITE), ((80, 10), fx.WHITE),
                        ((110, 20), fx.BLUE), ((30, 40), fx.WHITE), ((30, 80), fx.WHITE)]
        for (x, y), colour in expectations:
            with self.subTest(x=x, y=y):
                self.assertTrue(fx.near(fx.pixel(x, y), colour), hex(fx.pixel(x, y)))
        for shape in (bar, box, line, bar3d, circle):
            shape.Hide()

    def test_default_black_and_half_transparent_red(self):
        back = shown(ui.Bar(), 0, 0)
        back.SetSize(60, 60)
        back.SetColor(fx.WHITE)
        bar = shown(ui.Bar(), 10, 10)
        bar.SetSize(20, 20)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 20), fx.BLACK))
        bar.SetColor(grp.GenerateColor(1.0, 0.0, 0.0, 0.5))
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 20), 0xFFFF7F7F), hex(fx.pixel(20, 20)))
        bar.Hide()
        back.Hide()

    def test_layers_and_constructor_arguments(self):
        self.assertTrue(ui.Bar("TOP_MOST").hWnd)
        self.assertTrue(ui.Box("GAME").hWnd)
        with self.assertRaises(TypeError):
            ui.Bar3D("TOP_MOST")
        with self.assertRaises(TypeError):
            ui.Circle("TOP_MOST")
        with self.assertRaises(TypeError):
            ui.Bar3D().SetColor(fx.RED, fx.GREEN)

    def test_circle_keeps_its_colour(self):
        circle = ui.Circle()
        self.assertEqual(circle.color, 4278190080)
        circle.SetColor(0xFF00FF00)
        self.assertEqual(circle.color, 0xFF00FF00)

    def test_without_the_circle_switch(self):
        with freshUi({"ENABLE_UI_CIRCLE": 0, "QEL_ENABLE_WHEEL_OF_FORTUNE": 0}) as fresh:
            self.assertFalse(hasattr(fresh, "Circle"))
            self.assertFalse(hasattr(fresh, "MiniIcon"))

    def test_shapes_call_on_update_of_subclasses(self):
        updates = []

        class Ticking(ui.Bar):
            def OnUpdate(self):
                updates.append(True)
        bar = shown(Ticking(), 0, 0)
        wndMgrTest.Update()
        self.assertEqual(len(updates), 1)
        bar.Hide()


if __name__ == "__main__":
    unittest.main()
