"""The basic controls of ui over the real window manager and drawing device: text and number
lines, image boxes, shapes, mark boxes and mini icons; mouse input goes through the window
manager."""
import gc
import io
import contextlib
import unittest
import weakref

import grp
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi, overridden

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


class ImageBoxTest(unittest.TestCase):
    def tearDown(self):
        fx.moveAway()

    def test_new_image_box(self):
        box = ui.ImageBox()
        self.assertFalse(box.IsShow())
        self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))
        self.assertEqual(box.eventFunc, {"mouse_click": None, "mouse_over_in": None, "mouse_over_out": None})
        self.assertEqual(box.eventArgs, box.eventFunc)
        with self.assertRaises(AttributeError):
            box.name

    def test_load_image_sizes_the_box(self):
        box = ui.ImageBox()
        box.LoadImage("red32x16.tga")
        self.assertEqual(box.name, "red32x16.tga")
        self.assertEqual((box.GetWidth(), box.GetHeight()), (32, 16))
        self.assertEqual((ui.Window.GetWidth(box), ui.Window.GetHeight(box)), (32, 16))

    def test_failed_loads_keep_the_size_and_are_logged(self):
        box = ui.ImageBox()
        box.LoadImage("red32x16.tga")
        for name in ("missing.tga", None, 5, ""):
            with self.subTest(name=name):
                box.LoadImage(name)
                self.assertEqual(box.name, name)
                self.assertEqual((ui.Window.GetWidth(box), ui.Window.GetHeight(box)), (32, 16))
        with open("Temp/syserr.txt", "rb") as log:
            self.assertIn(b"Failed to load image (filename: missing.tga)", log.read())

    def test_load_image_line_only_with_string_events(self):
        box = ui.ImageBox()
        with capturedOutput() as output:
            box.LoadImage("red32x16.tga")
        self.assertEqual(output.getvalue(), "")
        box.SetStringEvent("MOUSE_OVER_IN", print)
        with capturedOutput() as output:
            box.LoadImage("red32x16.tga")
        self.assertTrue(output.getvalue().startswith("('LOAD IMAGE', "))

    def test_named_events_through_the_window_manager(self):
        recorder = fx.Recorder()
        box = shown(ui.ImageBox(), 300, 300)
        box.LoadImage("red32x16.tga")
        box.SetEvent(recorder.callback("click"), "mouse_click", 7)
        box.SetEvent(recorder.callback("in"), "mouse_over_in")
        box.SetEvent(recorder.callback("out"), "mouse_over_out")
        fx.click(305, 305)
        fx.moveAway()
        self.assertEqual(recorder.calls, [("in", "mouse_over_in"), ("click", "mouse_click", 7),
                                          ("out", "mouse_over_out")])

    def test_unknown_event_name(self):
        box = ui.ImageBox()
        with capturedOutput() as output:
            box.SetEvent(print, "mouse_rclick")
        self.assertEqual(output.getvalue(), "[ERROR] ui SetEvent, Can`t Find has_key : mouse_rclick\n")
        self.assertNotIn("mouse_rclick", box.eventFunc)
        with self.assertRaises(IndexError):
            box.SetEvent(print)

    def test_named_event_first_then_string_event(self):
        recorder = fx.Recorder()
        box = ui.ImageBox()
        box.SetEvent(recorder.callback("named"), "mouse_over_in")
        box.SetStringEvent("MOUSE_OVER_IN", recorder.callback("string"), 1, 2)
        box.OnMouseOverIn()
        box.SetEvent(None, "mouse_over_in")
        box.OnMouseOverIn()
        self.assertEqual(recorder.calls, [("named", "mouse_over_in"), ("string", 1, 2)])

    def test_string_event_fallback_errors(self):
        box = ui.ImageBox()
        box.OnMouseOverIn()
        box.OnMouseOverOut()
        box.OnMouseLeftButtonUp()
        box.SetStringEvent("MOUSE_LEFT_BUTTON_UP", print)

        def missingKey():
            raise KeyError("inside")

        def other():
            raise ValueError("inside")
        box.SetStringEvent("MOUSE_OVER_IN", missingKey)
        box.OnMouseOverIn()
        box.SetStringEvent("MOUSE_OVER_OUT", other)
        with self.assertRaises(ValueError):
            box.OnMouseOverOut()
        box.DelStringEvent("MOUSE_OVER_OUT")
        box.DelStringEvent("MOUSE_OVER_OUT")
        box.OnMouseOverOut()

    def test_hidden_or_not_pick_box_gets_no_events(self):
        recorder = fx.Recorder()
        box = ui.ImageBox()
        box.SetPosition(300, 300)
        box.LoadImage("red32x16.tga")
        box.SetEvent(recorder.callback("in"), "mouse_over_in")
        fx.move(305, 305)
        box.Show()
        box.AddFlag("not_pick")
        fx.moveAway()
        fx.move(305, 305)
        self.assertEqual(recorder.calls, [])

    def test_finaliser(self):
        box = ui.ImageBox()
        box.SetStringEvent("X", print)
        box.__del__()
        self.assertIsNone(box.eventFunc)
        self.assertIsNone(box.eventArgs)
        self.assertIn("X", box.eventDict)


class ExpandedImageBoxTest(unittest.TestCase):
    def test_scale_reports_the_window_size(self):
        box = ui.ExpandedImageBox()
        box.LoadImage("green30x20.tga")
        box.SetScale(2.0, 0.5)
        self.assertEqual((box.GetWidth(), box.GetHeight()), (60, 10))
        self.assertEqual(ui.ImageBox.GetWidth(box), 30)
        box.SetRotation(30)
        box.SetRenderingRect(-0.5, 0.0, 0.0, 0.0)
        box.LoadImage("green30x20.tga")
        self.assertEqual((box.GetWidth(), box.GetHeight()), (30, 20))

    def test_percentage_fills_from_the_left(self):
        box = shown(ui.ExpandedImageBox(), 10, 10)
        box.LoadImage("halves64.tga")
        cases = [((0, 0), fx.GREEN), ((10, 10), fx.GREEN), ((5, 10), fx.BLACK), ((0, 10), fx.BLACK)]
        for (current, maximum), rightHalf in cases:
            with self.subTest(current=current, maximum=maximum):
                box.SetPercentage(current, maximum)
                fx.frame()
                self.assertTrue(fx.near(fx.pixel(60, 14), rightHalf), hex(fx.pixel(60, 14)))
        box.SetPercentage(5, 10)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 14), fx.RED))
        with self.assertRaises(ValueError):
            box.SetPercentage("a", 10)
        box.Hide()

    def test_percentage_goes_through_the_instance(self):
        class Recording(ui.ExpandedImageBox):
            def SetRenderingRect(self, *rect):
                self.rect = rect
        box = Recording()
        box.SetPercentage(15, 10)
        self.assertEqual(box.rect, (0.0, 0.0, 0.5, 0.0))
        box.SetPercentage(3, None)
        self.assertEqual(box.rect, (0.0, 0.0, 0.0, 0.0))

    def test_clip_rect_hides_the_upper_rows(self):
        box = shown(ui.ExpandedImageBox(), 10, 10)
        box.LoadImage("green30x20.tga")
        box.SetClipRect(0, 15, 800, 600)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 12), fx.BLACK), hex(fx.pixel(20, 12)))
        self.assertTrue(fx.near(fx.pixel(20, 20), fx.GREEN), hex(fx.pixel(20, 20)))
        box.SetClipRect(0.0, 0, 0.0, 600, True)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 12), fx.GREEN))
        box.SetOrigin(0, 0)
        box.SetRenderingMode(wndMgr.RENDERING_MODE_MODULATE)
        box.Hide()


class AniImageBoxTest(unittest.TestCase):
    def test_frames_advance_while_shown_and_loops_end(self):
        ends = []

        class Counting(ui.AniImageBox):
            def OnEndFrame(self):
                ends.append(True)
        box = Counting()
        box.SetDelay(4)
        for name in ("red32x16.tga", "green30x20.tga", "blue40x10.tga", "missing.tga"):
            box.AppendImage(name)
        box.SetSize(40, 20)
        for update in range(12):
            wndMgrTest.Update()
        self.assertEqual(ends, [])
        box.Show()
        for update in range(24):
            wndMgrTest.Update()
        self.assertEqual(len(ends), 2)

    def test_percentage_guards_a_zero_maximum(self):
        box = shown(ui.AniImageBox(), 10, 10)
        box.AppendImage("halves64.tga")
        box.SetSize(64, 8)
        box.SetPercentage(1, 2)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 12), fx.RED))
        self.assertTrue(fx.near(fx.pixel(60, 12), fx.BLACK))
        box.SetPercentageReverse(1, 2)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(20, 12), fx.BLACK))
        self.assertTrue(fx.near(fx.pixel(60, 12), fx.GREEN))
        for method in (box.SetPercentage, box.SetPercentageReverse):
            with self.subTest(method=method.__name__):
                method(1, 0)
                fx.frame()
                self.assertTrue(fx.near(fx.pixel(20, 12), fx.RED))
                self.assertTrue(fx.near(fx.pixel(60, 12), fx.GREEN))
        with self.assertRaises(ValueError):
            box.SetPercentage("a", 2)
        self.assertIsNone(box.OnEndFrame())
        box.Hide()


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


class GuildStandIn:
    """The guild module as a guild with mark 1300, another without a mark, and bad input."""

    def GuildIDToMarkID(self, guildID):
        return {1: 1300, 2: -1}.get(guildID)

    def GetMarkImageFilenameByMarkID(self, markID):
        return "mark_%d.tga" % (markID // 1280)

    def GetMarkIndexByMarkID(self, markID):
        return markID % 1280


class MarkBoxTest(unittest.TestCase):
    def setUp(self):
        fx.writePicture("mark_1.tga", 64, 72, lambda x, y: fx.RED if (x // 16, y // 12) == (0, 5) else fx.BLUE)
        self.override = overridden(ui, guild=GuildStandIn())
        self.override.__enter__()

    def tearDown(self):
        self.override.__exit__(None, None, None)

    def test_mark_of_a_guild(self):
        box = shown(ui.MarkBox(), 10, 10)
        box.SetIndex(1)
        self.assertEqual((box.GetWidth(), box.GetHeight()), (16, 12))
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(15, 15), fx.RED), hex(fx.pixel(15, 15)))
        box.SetScale(2.0)
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(38, 30), fx.RED), hex(fx.pixel(38, 30)))
        self.assertEqual((box.GetWidth(), box.GetHeight()), (16, 12))
        box.SetIndex(1)
        box.SetAlpha(0.0)
        box.Load()
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(15, 15), fx.BLACK), hex(fx.pixel(15, 15)))
        box.Hide()

    def test_guild_without_mark_selects_nothing(self):
        box = shown(ui.MarkBox(), 10, 10)
        box.SetIndex(1)
        for guildID in (2, 3, "x"):
            with self.subTest(guildID=guildID):
                box.SetIndex(guildID)
                self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))
                fx.frame()
                self.assertTrue(fx.near(fx.pixel(15, 15), fx.BLACK))
        box.Hide()

    def test_new_mark_box_draws_nothing(self):
        box = shown(ui.MarkBox(), 10, 10)
        box.SetScale(2.0)
        box.SetAlpha(0.5)
        box.Load()
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(15, 15), fx.BLACK))
        box.Hide()

    def test_missing_mark_file(self):
        with overridden(GuildStandIn, GetMarkImageFilenameByMarkID=lambda self, markID: "absent.tga"):
            box = ui.MarkBox()
            box.SetIndex(1)
        self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))


class MarkBoxRealGuildTest(unittest.TestCase):
    def test_a_player_without_guild_marks(self):
        box = ui.MarkBox()
        box.SetIndex(5)
        self.assertEqual((box.GetWidth(), box.GetHeight()), (0, 0))


class MiniIconTest(unittest.TestCase):
    def tearDown(self):
        fx.release(799, 599)
        fx.moveAway()

    def test_mini_icon_is_a_movable_image_box(self):
        recorder = fx.Recorder()
        icon = shown(ui.MiniIcon(), 300, 300)
        icon.LoadImage("red32x16.tga")
        self.assertEqual((icon.GetWidth(), icon.GetHeight()), (32, 16))
        icon.SetEvent(recorder.callback("in"), "mouse_over_in")
        icon.SetAlpha(0.5)
        fx.press(305, 305)
        wndMgrTest.MouseMove(345, 325)
        fx.release(345, 325)
        self.assertEqual(icon.GetLocalPosition(), (340, 320))
        self.assertEqual(recorder.calls[0], ("in", "mouse_over_in"))
        self.assertFalse(hasattr(icon, "SetScale"))


if __name__ == "__main__":
    unittest.main()
