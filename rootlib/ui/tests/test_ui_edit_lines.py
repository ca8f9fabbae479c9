"""Edit lines over the real window manager and the one input editor: focus hand-over, limits
in code-page bytes, number mode, keys, paste, the centred and hint-text variants and the
candidate and reading windows. Text comes in as the system's text events through imetest."""
import unittest

import app
import ime
import imetest
import wndMgr
import wndMgrTest
import controlfixture as fx
from uifixture import ui, freshUi, overridden

DEVICE_WIDTH, DEVICE_HEIGHT = 160, 120


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    ime.Enable()


def tearDownModule():
    ime.Disable()
    fx.stopDevice()


def editLine(cls=None, x=0, y=0, width=100, height=16, limit=None):
    line = (cls or ui.EditLine)()
    line.SetPosition(x, y)
    line.SetSize(width, height)
    if limit is not None:
        line.SetMax(limit)
    line.Show()
    return line


class EditLineTestCase(unittest.TestCase):
    def setUp(self):
        self.sounds = fx.SoundRecorder()
        self.soundPatch = overridden(ui.snd, PlaySound=self.sounds.PlaySound)
        self.soundPatch.__enter__()
        ime.SetText("")

    def tearDown(self):
        # The window manager hands the focus back to the window that held it before.
        for _ in range(8):
            wndMgr.KillFocus()
        wndMgrTest.Update()
        self.soundPatch.__exit__(None, None, None)
        fx.moveAway()


class EditLineTest(EditLineTestCase):
    def test_new_edit_line(self):
        line = ui.EditLine()
        self.assertFalse(line.IsShow())
        self.assertEqual((line.max, line.userMax, line.numberMode, line.useIME, line.bCodePage, line.eventTab),
                         (0, 0, False, True, False, None))
        self.assertIsNone(line.updateEvent)
        self.assertIsInstance(line.candidateWindow, ui.EmptyCandidateWindow)
        self.assertFalse(line.candidateWindow.IsShow())
        self.assertIsInstance(line.readingWnd, ui.ReadingWnd)
        self.assertFalse(line.readingWnd.IsShow())
        self.assertFalse(hasattr(line, "eventIMEUpdate"))

    def test_focus_hands_the_editor_between_lines(self):
        first = editLine(limit=20)
        second = editLine(y=20, limit=20)
        first.SetText("one")
        second.SetText("two")
        self.assertEqual(ime.GetText(), "")
        first.SetFocus()
        self.assertEqual(ime.GetText(), "one")
        imetest.Type("X")
        self.assertEqual(first.GetText(), "oneX")
        second.SetFocus()
        self.assertEqual(first.GetText(), "oneX")
        self.assertEqual(ime.GetText(), "two")
        imetest.Type("Y")
        self.assertEqual((first.GetText(), second.GetText()), ("oneX", "twoY"))
        wndMgr.KillFocus()
        self.assertTrue(first.IsFocus())
        self.assertEqual(ime.GetText(), "oneX")
        imetest.Type("Z")
        self.assertEqual((first.GetText(), second.GetText()), ("oneXZ", "twoY"))

    def test_set_text_reaches_the_editor_only_when_focused(self):
        line = editLine(limit=20)
        other = editLine(y=20, limit=20)
        other.SetFocus()
        line.SetText("abc")
        self.assertEqual(ime.GetText(), "")
        line.SetFocus()
        line.SetText("xyz")
        self.assertEqual(ime.GetText(), "xyz")

    def test_limits_in_code_page_bytes(self):
        # (max, userMax or None, typed, text)
        cases = [
            (10, None, "abcdefghijkl", "abcdefghij"),
            (10, 5, "abcdefgh", "abcde"),
            (10, 0, "abcdefghijkl", "abcdefghij"),
            (0, None, "abc", ""),
        ]
        for limit, userMax, typed, expected in cases:
            with self.subTest(limit=limit, userMax=userMax):
                line = editLine(limit=limit)
                if userMax is not None:
                    line.SetUserMax(userMax)
                line.SetFocus()
                imetest.Type(typed)
                self.assertEqual(line.GetText(), expected)
                wndMgr.KillFocus()

    def test_width_limit_stops_the_drawn_text(self):
        # The byte limit lets the whole text in; the width limit only stops its drawing.
        def litColumns(line):
            wndMgr.KillFocus()
            fx.frame()
            return [x for x in range(DEVICE_WIDTH)
                    if any(not fx.near(fx.pixel(x, y), 0xFF000000) for y in range(40, 56))]

        for widthLimit in (None, 30):
            with self.subTest(widthLimit=widthLimit):
                line = editLine(y=40, width=DEVICE_WIDTH, limit=40)
                if widthLimit is not None:
                    line.SetLimitWidth(widthLimit)
                line.SetFocus()
                imetest.Type("MMMMMMMMMMMM")
                self.assertEqual(line.GetText(), "MMMMMMMMMMMM")
                columns = litColumns(line)
                self.assertTrue(columns)
                if widthLimit is None:
                    self.assertGreater(max(columns), 40)
                else:
                    self.assertLessEqual(max(columns), widthLimit)
                line.Hide()

    def test_only_user_max_accepts_nothing(self):
        line = editLine()
        line.SetUserMax(5)
        line.SetFocus()
        imetest.Type("ab")
        self.assertEqual(line.GetText(), "")

    def test_focus_before_any_limit_works(self):
        line = editLine()
        line.SetFocus()
        imetest.Type("a")
        self.assertEqual(line.GetText(), "")

    def test_limits_count_code_page_bytes_not_characters(self):
        # Hangul takes two bytes in the Korean code page the tests run in.
        line = editLine(limit=3)
        line.SetFocus()
        imetest.Type("\uac00")
        imetest.Type("\ub098")
        imetest.Type("a")
        self.assertEqual(line.GetText(), "\uac00a")

    def test_number_mode_takes_digits_and_each_update_sounds(self):
        line = editLine(limit=10)
        line.SetNumberMode()
        line.SetFocus()
        imetest.Type("1a2")
        self.assertEqual(line.GetText(), "12")
        self.assertEqual(self.sounds.played, ["sound/ui/type.wav"] * 3)

    def test_string_mode_after_a_number_line(self):
        number = editLine(limit=10)
        number.SetNumberMode()
        text = editLine(y=20, limit=10)
        number.SetFocus()
        text.SetFocus()
        imetest.Type("a1")
        self.assertEqual(text.GetText(), "a1")

    def test_is_number_takes_ascii_digits_only(self):
        line = ui.EditLine()
        cases = [("12", True), (" -7 ", True), ("+3", True), ("", False), ("1a", False), ("1_000", False),
                 ("\u0661\u0662", False), ("\uff11", False), ("1.5", False), ("-", False), (5, True)]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertIs(line.IsNumber(text), expected)
        with self.assertRaises(TypeError):
            line.IsNumber(None)

    def test_is_include_code_page(self):
        line = ui.EditLine()
        cases = [("a@9490", True), ("@949x", True), ("@9490", True), ("@949", False), ("x@94a0", False),
                 ("@ 490", True), ("no marker", False), ("@12@1234", True), ("@\u0661\u0662\u06630", False)]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertIs(line.IsIncludeCodePage(text), expected)

    def test_key_down_and_up(self):
        line = editLine(limit=10)
        passKeys = [app.DIK_F1, app.DIK_F2, app.DIK_F3, app.DIK_F4, app.DIK_LALT, app.DIK_SYSRQ,
                    app.DIK_LCONTROL, app.DIK_LSHIFT]
        for key in passKeys:
            self.assertIs(line.OnKeyDown(key), False)
            self.assertIs(line.OnKeyUp(key), False)
        for key in (app.DIK_A, app.DIK_RETURN, app.DIK_RCONTROL):
            self.assertIs(line.OnKeyDown(key), True)
            self.assertIs(line.OnKeyUp(key), True)

    def test_paste_with_the_left_control_key_only(self):
        if not imetest.SetClipboard("pasted"):
            self.skipTest("no clipboard on this display")
        ime.EnablePaste(1)
        line = editLine(limit=20)
        line.SetFocus()
        pressed = set()
        with overridden(app, IsPressed=lambda key: int(key in pressed)):
            pressed.add(app.DIK_RCONTROL)
            self.assertIs(line.OnKeyDown(app.DIK_V), True)
            self.assertEqual(line.GetText(), "")
            pressed.add(app.DIK_LCONTROL)
            self.assertIs(line.OnKeyDown(app.DIK_V), True)
            self.assertEqual(line.GetText(), "pasted")
            imetest.SetClipboard("x" * 30)
            self.assertIs(line.OnKeyDown(app.DIK_V), True)
            self.assertEqual(line.GetText(), "pasted")

    def test_editor_keys(self):
        line = editLine(limit=20)
        line.SetText("abc")
        line.SetFocus()
        updates = []
        line.SetOnIMEUpdateEvent(lambda: updates.append(line.GetText()))
        for key in (app.VK_HOME, app.VK_RIGHT, app.VK_DELETE):
            self.assertIs(line.OnIMEKeyDown(key), True)
        self.assertEqual(line.GetText(), "ac")
        self.assertEqual(updates, [])
        for key in (app.VK_END, app.VK_LEFT):
            line.OnIMEKeyDown(key)
        imetest.Type("^")
        self.assertEqual(line.GetText(), "a^c")
        self.assertEqual(updates, ["a^c"])
        self.assertIs(line.OnIMEKeyDown(app.VK_UP), True)
        self.assertEqual(line.GetText(), "a^c")

    def test_tab_return_and_escape(self):
        recorder = fx.Recorder()
        line = editLine(limit=10)
        self.assertIs(line.OnIMETab(), False)
        line.SetTabEvent(recorder.callback("tab"))
        self.assertIs(line.OnIMETab(), True)
        self.assertIs(line.OnIMEReturn(), True)
        self.assertEqual(self.sounds.played, ["sound/ui/click.wav"])
        line.SetReturnEvent(recorder.callback("return"))
        line.SetEscapeEvent(recorder.callback("escape"))
        self.assertIs(line.OnPressEscapeKey(), False)
        line.SetFocus()
        imetest.Key(13)
        self.assertIs(line.OnPressEscapeKey(), True)
        self.assertEqual(recorder.names(), ["tab", "return", "escape"])

    def test_safe_return_event_holds_its_owner_weakly(self):
        import gc
        import weakref
        recorder = fx.Recorder()
        line = editLine(limit=10)
        line.SAFE_SetReturnEvent(recorder.NoArgument)
        line.OnIMEReturn()
        self.assertEqual(recorder.calls, [("NoArgument",)])
        watch = weakref.ref(recorder)
        del recorder
        gc.collect()
        self.assertIsNone(watch())

    def test_update_event_follows_the_focus(self):
        seen = []
        line = editLine(limit=10)
        line.SetUpdateEvent(seen.append)
        line.SetFocus()
        imetest.Type("a")
        wndMgr.KillFocus()
        self.assertEqual([bool(value) for value in seen], [True, True, False])

    def test_click_focuses_and_places_the_cursor(self):
        line = editLine(x=10, y=10, limit=20)
        line.SetText("abcdef")
        fx.click(105, 15)
        self.assertTrue(line.IsFocus())
        imetest.Type("^")
        self.assertEqual(line.GetText(), "abcdef^")
        fx.moveAway()
        self.assertIs(line.OnMouseLeftButtonDown(), False)

    def test_kill_focus_takes_the_text_and_releases_input(self):
        line = editLine(limit=10)
        line.SetFocus()
        imetest.Type("x")
        imetest.Compose("ab", 2, 0)
        wndMgr.KillFocus()
        self.assertEqual(line.GetText(), ime.GetText())
        self.assertTrue(line.GetText().startswith("x"))
        imetest.Type("z")
        self.assertNotIn("z", line.GetText())

    def test_password_is_kept_out_of_the_log_and_output(self):
        import io
        import contextlib
        import dbg
        logged = []
        line = editLine(limit=16)
        line.SetSecret()
        stream = io.StringIO()
        with contextlib.redirect_stdout(stream), contextlib.redirect_stderr(stream), \
                overridden(dbg, TraceError=logged.append, Tracen=logged.append, LogBox=logged.append):
            line.SetFocus()
            imetest.Type("hunter2")
            wndMgr.KillFocus()
        self.assertEqual(line.GetText(), "hunter2")
        self.assertEqual(ime.GetText(), "")
        self.assertNotIn("hunter2", stream.getvalue())
        self.assertFalse([entry for entry in logged if "hunter" in str(entry)])


class CandidateAndReadingTest(EditLineTestCase):
    def test_candidate_class_by_code_page(self):
        class Candidates(ui.EmptyCandidateWindow):
            loads = 0

            def Load(self):
                Candidates.loads += 1

        line = ui.EditLine()
        first = line.candidateWindow
        line.SetCodePage(123456)
        self.assertIs(line.candidateWindow, first)
        saved = dict(ui.EditLine.candidateWindowClassDict)
        try:
            ui.RegisterCandidateWindowClass(123456, ui.EmptyCandidateWindow)
            ui.RegisterCandidateWindowClass(123456, Candidates)
            self.assertIs(ui.EditLine.candidateWindowClassDict[123456], Candidates)
            line.SetCodePage(123456)
            self.assertIsInstance(line.candidateWindow, Candidates)
            self.assertFalse(line.candidateWindow.IsShow())
            line.SetCodePage(123456)
            self.assertEqual(Candidates.loads, 1)
        finally:
            ui.EditLine.candidateWindowClassDict.clear()
            ui.EditLine.candidateWindowClassDict.update(saved)

    def test_candidate_protocol(self):
        calls = []

        class Candidates(ui.EmptyCandidateWindow):
            def Clear(self):
                calls.append("Clear")

            def Refresh(self):
                calls.append("Refresh")

            def SetCandidatePosition(self, x, y, textCount):
                calls.append((x, y, textCount))

        saved = dict(ui.EditLine.candidateWindowClassDict)
        try:
            ui.RegisterCandidateWindowClass(654321, Candidates)
            line = editLine(x=30, y=40, limit=10)
            line.SetCodePage(654321)
            line.SetText("abcd")
            self.assertIs(line.OnIMEOpenCandidateList(), True)
            self.assertTrue(line.candidateWindow.IsShow())
            self.assertEqual(calls, ["Clear", "Refresh", (30, 40, 4)])
            self.assertIs(line.OnIMECloseCandidateList(), True)
            self.assertFalse(line.candidateWindow.IsShow())
        finally:
            ui.EditLine.candidateWindowClassDict.clear()
            ui.EditLine.candidateWindowClassDict.update(saved)

    def test_empty_candidate_window_takes_its_arguments(self):
        window = ui.EmptyCandidateWindow()
        for call in (window.Load, window.Clear, window.Refresh, window.Select):
            self.assertIsNone(call())
        self.assertIsNone(window.SetCandidatePosition(1, 2, 3))
        self.assertIsNone(window.Append("x"))
        with self.assertRaises(TypeError):
            window.SetCandidatePosition(1, 2)

    def test_reading_window_placement(self):
        line = editLine(x=100, y=200, limit=10)
        line.SetText("abcd")
        for error, colour in ((0, fx.WHITE), (1, fx.RED)):
            with self.subTest(error=error), overridden(ime, GetReading=lambda: "xyz", GetReadingError=lambda: error):
                colours = []
                with overridden(line.readingWnd, SetTextColor=colours.append):
                    self.assertIs(line.OnIMEOpenReadingWnd(), True)
                self.assertEqual(colours, [colour])
                self.assertEqual(line.readingWnd.GetLocalPosition(), (72, 179))
                self.assertEqual((line.readingWnd.GetWidth(), line.readingWnd.GetHeight()), (22, 19))
                self.assertEqual(line.readingWnd.text.GetText(), "xyz")
                self.assertTrue(line.readingWnd.IsShow())
        self.assertIs(line.OnIMECloseReadingWnd(), True)
        self.assertFalse(line.readingWnd.IsShow())

    def test_new_reading_window(self):
        window = ui.ReadingWnd()
        self.assertTrue(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (80, 19))
        self.assertEqual(window.text.GetLocalPosition(), (4, 3))
        window.SetReadingPosition(10, 100)
        self.assertEqual(window.GetLocalPosition(), (12, 79))


class EditLineVariantTest(EditLineTestCase):
    def test_centred_line(self):
        line = editLine(ui.EditLineCentered, limit=20)
        line.SetPosition(10, 5)
        self.assertEqual(line.basePos, (10, 5))
        self.assertEqual(line.GetLocalPosition(), (60, 5))
        line.SetText("abc")
        textWidth = line.GetTextSize()[0]
        self.assertEqual(line.GetLocalPosition(), (10 + 50 - textWidth // 2, 5))
        line.SetText("")
        line.SetFocus()
        imetest.Type("ab")
        self.assertEqual(line.GetLocalPosition(), (10 + 50 - line.GetTextSize()[0] // 2, 5))
        fx.moveAway()
        self.assertIsNone(line.OnMouseLeftButtonDown())
        ui.EditLineCentered.__del__(line)
        self.assertFalse(hasattr(line, "basePos"))

    def test_hint_line(self):
        line = editLine(ui.EditLineNew, limit=20)
        self.assertFalse(line.backText.IsShow())
        self.assertEqual(line.backText.GetLocalPosition(), (0, -1))
        line.SetInfoMessage("type here")
        self.assertTrue(line.backText.IsShow())
        line.SetFocus()
        imetest.Type("a")
        self.assertFalse(line.backText.IsShow())
        imetest.Key(8)
        self.assertTrue(line.backText.IsShow())
        line.SetText("x")
        self.assertFalse(line.backText.IsShow())
        ui.SetText(line, "")
        self.assertTrue(line.backText.IsShow())
        ui.SetText(line, 0)
        self.assertFalse(line.backText.IsShow())

    def test_without_the_update_event_switch(self):
        with freshUi({"ENABLE_ZUBSHOP_RENEWAL": 0}) as fresh:
            line = fresh.EditLine()
            line.SetSize(100, 16)
            line.SetMax(10)
            line.Show()
            self.assertFalse(hasattr(line, "updateEvent"))
            self.assertFalse(hasattr(fresh.EditLine, "SetUpdateEvent"))
            line.SetFocus()
            imetest.Type("ab")
            wndMgr.KillFocus()
            self.assertEqual(line.GetText(), "ab")


class ModuleHookTest(EditLineTestCase):
    def test_enable_paste_switches_clipboard_paste(self):
        if not imetest.SetClipboard("clip"):
            self.skipTest("no clipboard on this display")
        line = editLine(limit=20)
        line.SetFocus()
        with overridden(app, IsPressed=lambda key: int(key == app.DIK_LCONTROL)):
            ui.EnablePaste(0)
            line.OnKeyDown(app.DIK_V)
            self.assertEqual(line.GetText(), "")
            ui.EnablePaste(1)
            line.OnKeyDown(app.DIK_V)
            self.assertEqual(line.GetText(), "clip")

    def test_hyperlink_is_empty_without_one(self):
        self.assertEqual(ui.GetHyperlink(), "")
        with self.assertRaises(TypeError):
            ui.EnablePaste()

    def test_tool_tip_registry(self):
        saved = dict(ui.createToolTipWindowDict)
        try:
            self.assertIs(saved["TEXT"], ui.TextLine)
            ui.RegisterToolTipWindow(type="KIND", createToolTipWindow=ui.TextLine)
            ui.RegisterToolTipWindow("KIND", ui.Window)
            self.assertIs(ui.createToolTipWindowDict["KIND"], ui.Window)
        finally:
            ui.createToolTipWindowDict.clear()
            ui.createToolTipWindowDict.update(saved)

    def test_class_registered_after_a_switch_counts_at_the_next_one(self):
        class Candidates(ui.EmptyCandidateWindow):
            pass

        saved = dict(ui.EditLine.candidateWindowClassDict)
        try:
            line = ui.EditLine()
            line.SetCodePage(777)
            ui.RegisterCandidateWindowClass(codePage=777, candidateWindowClass=Candidates)
            self.assertIs(type(line.candidateWindow), ui.EmptyCandidateWindow)
            line.SetCodePage(777)
            self.assertIs(type(line.candidateWindow), Candidates)
        finally:
            ui.EditLine.candidateWindowClassDict.clear()
            ui.EditLine.candidateWindowClassDict.update(saved)


if __name__ == "__main__":
    unittest.main()
