"""The basic controls of ui over the real window manager and drawing device: text and number
lines, buttons and their captions and tool tips, toggle, radio and drag buttons, radio groups,
image boxes, shapes, mark boxes and mini icons; mouse input goes through the window manager."""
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


class ButtonTest(unittest.TestCase):
    def setUp(self):
        self.sounds = fx.SoundRecorder()
        self.soundOverride = overridden(ui, snd=self.sounds)
        self.soundOverride.__enter__()
        self.recorder = fx.Recorder()
        self.button = shown(ui.Button(), 100, 100)
        self.button.SetUpVisual("up.tga")
        self.button.SetOverVisual("over.tga")
        self.button.SetDownVisual("down.tga")

    def tearDown(self):
        fx.moveAway()
        self.soundOverride.__exit__(None, None, None)

    def test_new_button(self):
        button = ui.Button()
        self.assertFalse(button.IsShow())
        self.assertEqual(button.TextChild, [])
        for name in ("eventFunc", "eventArgs", "ButtonText", "ToolTipText", "overFunc", "overArgs", "overOutFunc",
                     "overOutArgs", "showtooltipevent", "showtooltiparg", "hidetooltipevent", "hidetooltiparg"):
            self.assertIsNone(getattr(button, name), name)
        self.assertEqual(button.IsDown(), 0)
        self.assertEqual(button.GetText(), "")

    def test_images_size_the_button(self):
        button = ui.Button()
        button.SetUpVisual("big.tga")
        self.assertEqual((button.GetWidth(), button.GetHeight()), (88, 21))
        self.assertEqual(button.GetUpVisualFileName().lower(), "big.tga")
        button.SetDownVisual("up.tga")
        self.assertEqual((button.GetWidth(), button.GetHeight()), (40, 20))
        button.SetUpVisual(5)
        self.assertEqual(button.GetUpVisualFileName().lower(), "big.tga")

    def test_click_calls_the_event_with_its_arguments(self):
        cases = [((), ()), ((1, "a"), (1, "a"))]
        for args, expected in cases:
            with self.subTest(args=args):
                self.recorder.calls.clear()
                self.sounds.played.clear()
                self.button.SetEvent(self.recorder.callback("click"), *args)
                fx.click(110, 110)
                self.assertEqual(self.recorder.calls, [("click",) + expected])
                self.assertEqual(self.sounds.played, ["sound/ui/click.wav"])

    def test_click_without_event_plays_the_sound(self):
        self.button.SetEvent(None)
        fx.click(110, 110)
        self.assertEqual(self.sounds.played, ["sound/ui/click.wav"])

    def test_safe_event_passes_arguments_by_the_method_shape(self):
        self.button.SAFE_SetEvent(self.recorder.NoArgument, 3)
        fx.click(110, 110)
        self.button.SAFE_SetEvent(self.recorder.Method, 3)
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [("NoArgument",), ("Method", 3)])
        with self.assertRaises(AttributeError):
            self.button.SAFE_SetEvent(print)
        self.assertEqual(self.button.eventArgs, (3,))

    def test_press_move_off_release_is_no_click(self):
        self.button.SetEvent(self.recorder.callback("click"))
        self.button.SetOverOutEvent(self.recorder.callback("out"))
        self.button.SetHideToolTipEvent(self.recorder.callback("hide"))
        fx.press(110, 110)
        fx.moveAway()
        fx.release(799, 599)
        self.assertEqual(self.recorder.names(), ["out", "hide"])
        self.assertEqual(self.sounds.played, [])

    def test_hover_order_and_states(self):
        self.button.SetOverEvent(self.recorder.callback("over"), 1)
        self.button.SetOverOutEvent(self.recorder.callback("out"), 2)
        self.button.SetShowToolTipEvent(self.recorder.callback("show"))
        self.button.SetHideToolTipEvent(self.recorder.callback("hide"))
        fx.move(110, 110)
        fx.moveAway()
        self.assertEqual(self.recorder.calls, [("over", 1), ("show",), ("out", 2), ("hide",)])

    def test_window_over_setters_do_not_reach_a_button(self):
        self.button.SetOverInEvent(self.recorder.callback("window"))
        self.button.SetMouseOverInEvent(self.recorder.callback("window"))
        fx.move(110, 110)
        self.assertEqual(self.recorder.calls, [])

    def test_disable_and_enable(self):
        self.button.SetEvent(self.recorder.callback("click"))
        self.button.SetOverOutEvent(self.recorder.callback("out"))
        self.button.SetToolTipText("tip")
        self.button.Disable()
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [])
        self.assertFalse(self.button.ToolTipText.IsShow())
        fx.moveAway()
        self.button.Enable()
        self.assertEqual(self.recorder.names(), ["out"])

    def test_down_and_set_up(self):
        self.button.SetOverOutEvent(self.recorder.callback("out"))
        self.button.SetEvent(self.recorder.callback("click"))
        self.button.Down()
        self.assertEqual(self.button.IsDown(), 1)
        self.button.SetUp()
        self.assertEqual(self.button.IsDown(), 0)
        self.assertEqual(self.recorder.names(), ["out"])

    def test_remaining_forwarders(self):
        for name, args in [("Flash", ()), ("SetRenderingRect", (0.0, 0.0, -0.5, 0.0)), ("LeftRightReverse", ()),
                           ("SetDisableVisual", ("disable.tga",))]:
            with self.subTest(name=name):
                self.assertIsNone(getattr(self.button, name)(*args))

    def test_set_alpha_without_a_colour_method_notes_it_once(self):
        before = len(ui._NOTED)
        self.button.SetAlpha(0.5)
        self.button.SetAlpha(0.2)
        self.assertIn("ui.Button.SetAlpha is not available: the engine button takes no colour", ui._NOTED)
        self.assertLessEqual(len(ui._NOTED), before + 1)

        class Coloured(ui.Button):
            def SetButtonColor(self, *colour):
                self.colour = colour
        coloured = Coloured()
        coloured.SetAlpha(0.25)
        self.assertEqual(coloured.colour, (1.0, 1.0, 1.0, 0.25))

    def test_finaliser_drops_callbacks_and_keeps_texts(self):
        button = ui.Button()
        button.SetUpVisual("up.tga")
        button.SetText("A")
        button.AppendTextLine("B")
        button.SetEvent(self.recorder.callback("click"), 1)
        caption, children = button.ButtonText, button.TextChild
        handle = button.hWnd
        button.__del__()
        self.assertIsNone(wndMgr.IsShow(handle))
        self.assertIsNone(button.eventFunc)
        self.assertIsNone(button.eventArgs)
        self.assertIs(button.ButtonText, caption)
        self.assertIs(button.TextChild, children)

    def test_destroy_tears_down_texts_and_callbacks(self):
        button = ui.Button()
        button.SetText("A")
        button.SetToolTipText("tip")
        button.AppendTextLine("B")
        button.SetEvent(self.recorder.callback("click"), 1)
        children = button.TextChild
        button.Destroy()
        self.assertIsNone(button.ButtonText)
        self.assertIsNone(button.ToolTipText)
        self.assertIsNone(button.eventFunc)
        self.assertIs(button.TextChild, children)


class ButtonTextTest(unittest.TestCase):
    def test_caption_placement_by_first_setter(self):
        cases = [
            ("SetText", ("OK",), (50, 14)),
            ("SetListText", ("OK",), (8, 15)),
            ("SetListText", ("OK", 20, 3), (20, 3)),
            ("SetListTextY", ("OK", 6), (0, 6)),
            ("SetTextAddPos", ("OK", 2, -3), (52, 12)),
        ]
        for name, args, position in cases:
            with self.subTest(name=name, args=args):
                button = ui.Button()
                button.SetUpVisual("up.tga")
                button.SetUpVisual("big.tga")
                button.SetSize(100, 30)
                getattr(button, name)(*args)
                self.assertEqual(button.ButtonText.GetText(), "OK")
                self.assertTrue(button.ButtonText.IsShow())
                if name != "SetListTextY":
                    self.assertEqual(button.ButtonText.GetLocalPosition(), position)
                self.assertEqual(button.GetText(), "OK")

    def test_first_setter_fixes_the_caption(self):
        button = ui.Button()
        button.SetSize(100, 30)
        button.SetText("A")
        caption = button.ButtonText
        button.SetListText("B", 20)
        self.assertIs(button.ButtonText, caption)
        self.assertEqual(caption.GetLocalPosition(), (50, 14))
        self.assertEqual(button.GetText(), "B")

    def test_caption_is_placed_by_the_size_it_had_then(self):
        button = ui.Button()
        button.SetText("early")
        button.SetUpVisual("big.tga")
        self.assertEqual(button.ButtonText.GetLocalPosition(), (0, -1))

    def test_text_colour_needs_a_caption(self):
        button = ui.Button()
        button.SetTextColor(fx.RED)
        self.assertIsNone(button.ButtonText)
        button.SetText("x")
        button.SetTextColor(fx.RED)

    def test_appended_lines(self):
        button = ui.Button()
        button.SetUpVisual("big.tga")
        cases = [({}, (44, 10)), ({"pos_x": 0, "pos_y": 0}, (44, 10)), ({"pos_x": 3, "pos_y": 4}, (3, 4)),
                 ({"text_sort": "middle"}, (44, 10)), ({"text_sort": "right"}, (44, 10))]
        for index, (keywords, position) in enumerate(cases):
            with self.subTest(keywords=keywords):
                button.AppendTextLine("line%d" % index, **keywords)
                line = button.TextChild[-1]
                self.assertEqual(line.GetLocalPosition(), position)
                self.assertEqual(line.GetText(), "line%d" % index)
                self.assertTrue(line.IsShow())
        button.SetAppendTextChangeText(1, "changed")
        button.SetAppendTextColor(-1, fx.RED)
        self.assertEqual(button.TextChild[1].GetText(), "changed")
        with self.assertRaises(IndexError):
            button.SetAppendTextChangeText(9, "t")
        self.assertEqual(len(button.TextChild), len(cases))
        lines = button.TextChild
        button.AppendTextLineAllClear()
        self.assertEqual(button.TextChild, [])
        self.assertIsNot(button.TextChild, lines)
        button.SetAppendTextChangeText(5, "t")
        button.SetAppendTextColor(5, fx.RED)

    def test_tool_tip_shows_while_hovering(self):
        button = shown(ui.Button(), 200, 200)
        button.SetUpVisual("up.tga")
        button.SetToolTipText("Close")
        tip = button.ToolTipText
        self.assertIsInstance(tip, ui.TextLine)
        self.assertEqual(tip.GetLocalPosition(), (20, -19))
        self.assertFalse(tip.IsShow())
        fx.move(210, 210)
        self.assertTrue(tip.IsShow())
        fx.moveAway()
        self.assertFalse(tip.IsShow())
        button.SetToolTipText("b", 10, 10)
        self.assertIs(button.ToolTipText, tip)
        self.assertEqual(tip.GetText(), "b")
        self.assertEqual(tip.GetLocalPosition(), (20, -19))

    def test_a_tool_tip_stays_on_the_screen(self):
        # A close button 12 pixels below the top of a window at the screen's top: the text
        # would start 7 pixels above the screen.
        button = shown(ui.Button(), 256, 12)
        button.SetUpVisual("up.tga")
        button.SetToolTipText("Close")
        tip = button.ToolTipText
        (width, height) = tip.GetTextSize()
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()
        cases = (
            ("inside", (200, 200), (200 + 20, 200 - 19)),
            ("above the top", (256, 12), (256 + 20, 0)),
            ("past the left", (-30, 200), (width // 2, 200 - 19)),
            ("past the right", (screenWidth - 10, 200), (screenWidth - width + width // 2, 200 - 19)),
            ("past the bottom", (200, screenHeight + 30), (200 + 20, screenHeight - height)),
        )
        for name, (x, y), (tipX, tipTop) in cases:
            with self.subTest(name):
                button.SetPosition(x, y)
                button.ShowToolTip()
                self.assertTrue(tip.IsShow())
                # The text's middle and its top, on the screen.
                (globalX, globalY) = tip.GetGlobalPosition()
                self.assertEqual((globalX, globalY), (tipX, tipTop))
                button.HideToolTip()
        # Back where it fits, it is at its own place again.
        button.SetPosition(200, 200)
        button.ShowToolTip()
        self.assertEqual(tip.GetLocalPosition(), (20, -19))

    def test_an_attached_tool_tip_window_is_not_moved(self):
        button = shown(ui.Button(), 256, 2)
        button.SetUpVisual("up.tga")
        tip = ui.TextLine()
        tip.SetText("tip")
        tip.SetPosition(0, -19)
        button.SetToolTipWindow(tip)
        button.ShowToolTip()
        self.assertEqual(tip.GetLocalPosition(), (0, -19))

    def test_unknown_tool_tip_kind(self):
        button = ui.Button()
        with self.assertRaises(KeyError):
            button.SetFormToolTipText("NOPE", "x", 0, 0)
        self.assertIsNone(button.ToolTipText)

    def test_attached_tool_tip_window(self):
        button = shown(ui.Button(), 200, 200)
        button.SetUpVisual("up.tga")
        tip = ui.TextLine()
        button.SetToolTipWindow(tip)
        self.assertIs(tip.GetParentProxy().hWnd, button.hWnd)
        fx.move(210, 210)
        self.assertTrue(tip.IsShow())
        fx.moveAway()
        self.assertFalse(tip.IsShow())


class ToggleAndRadioTest(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()

    def tearDown(self):
        fx.moveAway()

    def makeToggle(self):
        toggle = shown(ui.ToggleButton(), 100, 100)
        toggle.SetUpVisual("up.tga")
        toggle.SetDownVisual("down.tga")
        toggle.SetToggleDownEvent(self.recorder.callback("down"))
        toggle.SetToggleUpEvent(self.recorder.callback("up"), 2)
        toggle.SetEvent(self.recorder.callback("click"))
        toggle.SetOverEvent(self.recorder.callback("over"))
        return toggle

    def test_toggle_flips_on_each_press(self):
        toggle = self.makeToggle()
        fx.click(110, 110)
        self.assertEqual(toggle.IsDown(), 1)
        fx.click(110, 110)
        self.assertEqual(toggle.IsDown(), 0)
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [("down",), ("up", 2), ("down",)])

    def test_double_click_flips_twice(self):
        toggle = self.makeToggle()
        fx.move(110, 110)
        wndMgrTest.LeftButtonDown(110, 110)
        wndMgrTest.LeftButtonUp(110, 110)
        wndMgrTest.LeftButtonDoubleClick(110, 110)
        wndMgrTest.LeftButtonUp(110, 110)
        self.assertEqual(self.recorder.names(), ["down", "up"])
        self.assertEqual(toggle.IsDown(), 0)

    def test_script_down_sends_no_toggle_event(self):
        toggle = self.makeToggle()
        toggle.Down()
        self.assertEqual(self.recorder.calls, [])
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [("up", 2)])

    def test_disabled_toggle_ignores_presses(self):
        toggle = self.makeToggle()
        toggle.Disable()
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [])

    def test_toggle_finaliser_clears_its_events(self):
        toggle = self.makeToggle()
        toggle.__del__()
        self.assertEqual((toggle.eventUp, toggle.eventDown, toggle.eventUpArgs, toggle.eventDownArgs),
                         (None, None, None, None))

    def test_radio_button_stays_down(self):
        radio = shown(ui.RadioButton(), 100, 100)
        radio.SetUpVisual("up.tga")
        radio.SetEvent(self.recorder.callback("click"))
        radio.SetOverEvent(self.recorder.callback("over"))
        fx.click(110, 110)
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [("click",)])
        self.assertEqual(radio.IsDown(), 1)
        radio.SetUp()
        fx.click(110, 110)
        self.assertEqual(self.recorder.calls, [("click",), ("click",)])


class RadioButtonGroupTest(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()
        self.buttons = []
        for index in range(3):
            button = shown(ui.RadioButton(), 100 + 50 * index, 100)
            button.SetUpVisual("up.tga")
            button.SetDownVisual("down.tga")
            self.buttons.append(button)

    def tearDown(self):
        fx.moveAway()

    def triples(self):
        return [(button, self.recorder.callback("show%d" % index), self.recorder.callback("hide%d" % index))
                for index, button in enumerate(self.buttons)]

    def states(self):
        return [button.IsDown() for button in self.buttons]

    def test_create_puts_the_last_member_up_then_selects_the_first(self):
        group = ui.RadioButtonGroup.Create(self.triples())
        self.assertEqual(self.recorder.names(), ["hide2", "show0"])
        self.assertEqual(self.states(), [1, 0, 0])
        self.assertEqual(group.selectedBtnIdx, 0)

    def test_pressing_a_member_moves_the_selection(self):
        group = ui.RadioButtonGroup.Create(self.triples())
        self.recorder.calls.clear()
        fx.click(160, 110)
        self.assertEqual(self.recorder.names(), ["hide0", "show1"])
        self.assertEqual(self.states(), [0, 1, 0])
        fx.click(160, 110)
        group.OnClick(1)
        self.assertEqual(self.recorder.names(), ["hide0", "show1"])

    def test_members_without_callbacks(self):
        group = ui.RadioButtonGroup.Create([(button, None, None) for button in self.buttons])
        group.OnClick(2)
        self.assertEqual(self.states(), [0, 0, 1])

    def test_a_single_member(self):
        group = ui.RadioButtonGroup.Create(self.triples()[:1])
        self.assertEqual(self.recorder.names(), ["hide0", "show0"])
        self.assertEqual(self.states()[:1], [1])
        self.assertEqual(group.selectedBtnIdx, 0)

    def test_first_click_on_a_built_group(self):
        group = ui.RadioButtonGroup()
        for button, select, unselect in self.triples():
            group.AddButton(button, select, unselect)
        self.assertEqual(group.selectedBtnIdx, -1)
        group.OnClick(1)
        self.assertEqual(self.recorder.names(), ["hide2", "show1"])
        self.assertEqual(self.states(), [0, 1, 0])

    def test_bad_index_changes_nothing(self):
        group = ui.RadioButtonGroup.Create(self.triples())
        self.recorder.calls.clear()
        for index in (3, -4, "1"):
            with self.subTest(index=index), self.assertRaises(IndexError):
                group.OnClick(index)
        self.assertEqual(group.selectedBtnIdx, 0)
        self.assertEqual(self.states(), [1, 0, 0])
        group.OnClick(2)
        self.assertEqual(self.recorder.names(), ["hide0", "show2"])

    def test_a_negative_index_counts_from_the_end(self):
        group = ui.RadioButtonGroup.Create(self.triples())
        self.recorder.calls.clear()
        group.OnClick(-2)
        self.assertEqual(group.selectedBtnIdx, -2)
        self.assertEqual(self.recorder.names(), ["hide0", "show1"])
        self.assertEqual(self.states(), [0, 1, 0])

    def test_empty_or_malformed_groups(self):
        with self.assertRaises(IndexError):
            ui.RadioButtonGroup.Create([])
        with self.assertRaises(ValueError):
            ui.RadioButtonGroup.Create([(self.buttons[0], None)])

    def test_failing_unselect_keeps_the_selection(self):
        def failing():
            raise RuntimeError("unselect")
        group = ui.RadioButtonGroup.Create([(self.buttons[0], None, failing), (self.buttons[1], None, None)])
        with self.assertRaises(RuntimeError):
            group.OnClick(1)
        self.assertEqual(group.selectedBtnIdx, 0)

    def test_text_show_hide_and_late_members(self):
        group = ui.RadioButtonGroup.Create(self.triples()[:2])
        group.SetText(5, "x")
        group.SetText(0, "first")
        group.SetText(-1, "last")
        self.assertEqual(self.buttons[0].GetText(), "first")
        self.assertEqual(self.buttons[1].GetText(), "last")
        group.Hide()
        self.assertEqual([button.IsShow() for button in self.buttons[:2]], [False, False])
        group.Show()
        self.assertEqual([button.IsShow() for button in self.buttons[:2]], [True, True])
        self.assertEqual(self.states()[:2], [1, 0])
        late = self.buttons[2]
        group.AddButton(late, self.recorder.callback("showLate"), None)
        self.assertEqual(late.IsDown(), 0)
        fx.click(210, 110)
        self.assertEqual(self.recorder.names()[-2:], ["hide0", "showLate"])
        self.assertEqual(self.states(), [0, 0, 1])

    def test_show_stops_at_a_malformed_entry(self):
        group = ui.RadioButtonGroup()
        group.buttonGroup = [[self.buttons[0], None, None], [self.buttons[1], None]]
        self.buttons[0].Hide()
        with self.assertRaises(ValueError):
            group.Show()
        self.assertTrue(self.buttons[0].IsShow())
        group.buttonGroup = []

    def test_destroy_and_finaliser_release_the_members(self):
        group = ui.RadioButtonGroup.Create(self.triples())
        handles = [button.hWnd for button in self.buttons]
        group.Destroy()
        self.assertIsNone(group.selectedBtnIdx)
        self.assertEqual(len(group.buttonGroup), 3)
        self.assertEqual([button.IsShow() for button in self.buttons], [False] * 3)
        group.__del__()
        group.__del__()
        self.assertTrue(all(wndMgr.IsShow(handle) is None for handle in handles))


class DragButtonTest(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()
        self.parent = shown(ui.Window(), 100, 100)
        self.parent.SetSize(200, 50)
        self.thumb = ui.DragButton()
        self.thumb.SetParent(self.parent)
        self.thumb.SetUpVisual("thumb.tga")
        self.thumb.SetPosition(0, 0)
        self.thumb.Show()

    def tearDown(self):
        fx.release(799, 599)
        fx.moveAway()

    def drag(self, start, end):
        fx.press(*start)
        wndMgrTest.MouseMove(*end)
        wndMgrTest.LeftButtonUp(*end)

    def test_new_drag_button(self):
        thumb = ui.DragButton()
        self.assertTrue(thumb.callbackEnable)
        self.assertIsNone(thumb.eventMove())

    def test_drag_is_clamped_and_reported(self):
        self.thumb.SetRestrictMovementArea(0, 0, 100, 10)
        self.thumb.SetMoveEvent(self.recorder.callback("move"))
        self.drag((105, 105), (400, 105))
        self.assertEqual(self.thumb.GetLocalPosition(), (80, 0))
        self.assertIn(("move",), self.recorder.calls)
        self.drag((185, 105), (20, 105))
        self.assertEqual(self.thumb.GetLocalPosition()[0], 0)

    def test_rectangle_narrower_than_the_button(self):
        cases = [((50, 0, 10, 10), 40), ((0, 0, 10, 10), 0)]
        for area, expected in cases:
            with self.subTest(area=area):
                self.thumb.SetRestrictMovementArea(*area)
                for x in (0, 45, 90):
                    self.thumb.SetPosition(x, 0)
                    self.assertEqual(self.thumb.GetLocalPosition()[0], expected)

    def test_script_moves_send_no_move_event(self):
        self.thumb.SetRestrictMovementArea(0, 0, 100, 10)
        self.thumb.SetMoveEvent(self.recorder.callback("move"))
        self.thumb.SetPosition(500, 0)
        self.assertEqual(self.thumb.GetLocalPosition(), (80, 0))
        self.assertEqual(self.recorder.calls, [])

    def test_callback_switch(self):
        self.thumb.SetRestrictMovementArea(0, 0, 100, 10)
        self.thumb.SetMoveEvent(self.recorder.callback("move"))
        self.thumb.TurnOffCallBack()
        self.drag((105, 105), (150, 105))
        self.assertEqual(self.recorder.calls, [])
        self.assertGreater(self.thumb.GetLocalPosition()[0], 0)
        self.thumb.TurnOnCallBack()
        self.drag((self.thumb.GetGlobalLeft() + 5, 105), (110, 105))
        self.assertIn(("move",), self.recorder.calls)

    def test_hover_callbacks_run_twice(self):
        self.thumb.SetOverEvent(self.recorder.callback("over"))
        self.thumb.SetOverOutEvent(self.recorder.callback("out"))
        fx.move(105, 105)
        fx.moveAway()
        self.assertEqual(self.recorder.names(), ["over", "over", "out", "out"])

    def test_finaliser_forgets_the_move_event(self):
        move = self.recorder.callback("move")
        self.thumb.SetMoveEvent(move)
        self.thumb.__del__()
        self.assertIsNot(self.thumb.eventMove, move)
        self.assertIsNone(self.thumb.eventMove())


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


class FactoryTest(unittest.TestCase):
    def test_the_centred_factory_reads_the_multi_line_switch(self):
        calls = []

        class EnterTokenLine(ui.TextLine):
            def DisableEnterToken(self):
                calls.append("DisableEnterToken")

        parent = shown(ui.Window(), 0, 0)
        # The app module has no such switch; the other build's switch name counts for nothing.
        self.assertFalse(hasattr(ui.app, "RX_MULTI_TEXTLINE"))
        for switches, expected in (({}, []), ({"RX_MULTI_TEXTLINE": 0}, []),
                                   ({"RX_MULTI_TEXTLINE": 1}, ["DisableEnterToken"])):
            calls.clear()
            with self.subTest(switches=switches), overridden(ui, TextLine=EnterTokenLine), \
                    overridden(ui.app, WJ_MULTI_TEXTLINE=1, **switches):
                line = ui.MakeNewTextLine(parent)
                self.assertTrue(line.IsShow())
                self.assertEqual(calls, expected)

    def test_factories_build_shown_parented_controls(self):
        parent = shown(ui.Window(), 0, 0)
        parent.SetSize(300, 200)
        line = ui.MakeTextLine(parent)
        self.assertTrue(line.IsShow())
        image = ui.MakeImageBox(parent, "red32x16.tga", 5, 6)
        self.assertEqual((image.GetLocalPosition(), image.GetWidth()), ((5, 6), 32))
        expanded = ui.MakeExpandedImageBox(parent, "green30x20.tga", 7, 8, "not_pick")
        self.assertEqual(expanded.GetLocalPosition(), (7, 8))
        text = ui.MakeTextLineNew(parent, 1, 2, "new")
        self.assertEqual((text.GetText(), text.GetLocalPosition()), ("new", (1, 2)))
        outlined = ui.AddTextLine(parent, 3, 4, "outlined", 1)
        self.assertEqual(outlined.GetText(), "outlined")
        centred = ui.MakeNewTextLine(parent, x=5, y=0)
        self.assertEqual(centred.GetLocalPosition(), (0, 0))
        coloured = ui.MakeText(None, "free", 9, 9, (1.0, 0.0, 0.0))
        self.assertEqual(coloured.GetText(), "free")
        button = ui.MakeButton(parent, 10, 20, "tip", "", "up.tga", "over.tga", "down.tga")
        self.assertEqual((button.GetWidth(), button.ToolTipText.GetText()), (40, "tip"))
        radio = ui.MakeRadioButton(parent, 10, 50, "", "up.tga", "over.tga", "down.tga")
        self.assertIsNone(radio.ToolTipText)
        slotBar = ui.MakeSlotBar(parent, 3, 4, 20, 10)
        self.assertEqual((slotBar.GetLocalPosition(), (slotBar.GetWidth(), slotBar.GetHeight())), ((3, 4), (20, 10)))
        # The round-cornered board is sized before its caption is made, so the caption stands
        # at the centre of the size asked for.
        circle = ui.MakeThinBoardCircle(parent, 5, 6, 60, 40, "bonus", 7)
        self.assertEqual((circle.GetLocalPosition(), (circle.GetWidth(), circle.GetHeight())), ((5, 6), (60, 40)))
        self.assertEqual((circle.GetText(), circle.ButtonText.GetLocalPosition(), circle.GetBonusId()),
                         ("bonus", (30, 20), 7))
        self.assertIsNone(ui.MakeThinBoardCircle(parent, 0, 0, 40, 40, "").GetBonusId())
        for control in (line, image, expanded, text, outlined, centred, coloured, button, radio, slotBar, circle):
            self.assertTrue(control.IsShow())

    def test_make_window_contents(self):
        cases = [
            (ui.TextLine, "hello", {"windowFontName": "Tahoma:14"}, lambda w: w.GetText() == "hello"),
            (ui.ImageBox, "red32x16.tga", {}, lambda w: w.GetWidth() == 32),
            (ui.ImageBox, "model.gr2", {}, lambda w: w.name == "icon/item/27995.tga"),
            (ui.Button, ["up.tga"], {}, lambda w: w.GetDownVisualFileName().lower() == "up.tga"),
            (ui.Button, ["up.tga", "over.tga", "down.tga", "disable.tga"], {},
             lambda w: w.GetDownVisualFileName().lower() == "down.tga"),
            (ui.Button, ("big.tga",), {}, lambda w: w.GetWidth() == 0),
            (ui.Bar, fx.RED, {"windowSize": (4, 4)}, lambda w: w.GetWidth() == 4),
            (ui.NumberLine, "12", {}, lambda w: w.IsShow()),
        ]
        for cls, argument, keywords, check in cases:
            with self.subTest(cls=cls.__name__, argument=argument):
                window = ui.MakeWindow(cls(), None, [], (1, 2), argument, **keywords)
                self.assertTrue(check(window))
                self.assertTrue(window.IsShow())

    def test_make_window_position_rules(self):
        parent = shown(ui.Window(), 0, 0)
        parent.SetSize(100, 100)
        for rule in ("horizontal", "horizontal:center:x", "Horizontal:center", "horizontal:middle"):
            with self.subTest(rule=rule):
                bar = ui.MakeWindow(ui.Bar(), parent, ["not_pick"], (0, 0), "", rule, (10, 10))
                self.assertEqual(bar.GetGlobalPosition(), (0, 0))
        bar = ui.MakeWindow(ui.Bar(), parent, [], (0, 0), "", "horizontal:center", (10, 10))
        self.assertEqual(bar.GetGlobalPosition(), (45, 0))
        line = ui.MakeWindow(ui.TextLine(), parent, [], (0, 0), "t", "all:x", windowColor=fx.RED,
                             windowIsOutline=True)
        self.assertEqual(line.GetText(), "t")
        with self.assertRaises(AttributeError):
            ui.MakeWindow(ui.Bar(), parent, [], (0, 0), "", "all:x")


if __name__ == "__main__":
    unittest.main()
