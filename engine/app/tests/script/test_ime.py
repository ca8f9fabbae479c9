"""The ime module seen from a script: the calls an edit line makes, the text it reads back and
the OnIME... events its window receives. The host feeds the editor the window's text events
through imetest (typing, composing, keys) and hands the editor's events to a recording handler
the way the window toolkit hands them to the focused window."""
import unittest

import ime
import imetest


class Recorder:
    """Writes down every event; OnIMETab and OnIMEReturn answer `taken`."""

    def __init__(self):
        self.events = []
        self.taken = True

    def __getattr__(self, name):
        if not name.startswith("OnIME"):
            raise AttributeError(name)

        def record():
            self.events.append(name[5:])
            return self.taken

        return record


class EditorTest(unittest.TestCase):
    def setUp(self):
        self.recorder = Recorder()
        imetest.SetHandler(self.recorder)
        imetest.Compose("", 0, 0)
        ime.Enable()
        ime.SetText("")
        ime.MoveHome()
        ime.SetMax(100)
        ime.SetUserMax(0)
        ime.SetStringMode()
        ime.ClearExceptKey()
        ime.EnablePaste(0)
        ime.EnableCaptureInput()
        self.recorder.events.clear()

    def tearDown(self):
        imetest.SetHandler(None)
        ime.Disable()

    def events(self):
        events = list(self.recorder.events)
        self.recorder.events.clear()
        return events

    def test_typing_table(self):
        # (calls before typing, typed text, text read back); each typed character raises one
        # OnIMEUpdate, except text the input method delivers whole (Korean here), which raises one.
        cases = [
            ([], "abc", "abc"),
            ([], "a|b", "a||b"),
            ([("SetMax", 2)], "abc", "ab"),
            ([("SetMax", 0)], "abc", ""),
            ([("SetNumberMode",)], "1a2", "12"),
            ([("SetNumberMode",), ("SetStringMode",)], "1a2", "1a2"),
            ([("AddExceptKey", ord("-"))], "a-b", "ab"),
            ([("AddExceptKey", 0x1002D)], "a-b", "ab"),  # the low 16 bits
            ([("SetText", "|cFFFF0000xy|r"), ("MoveEnd",), ("SetMax", 40), ("SetUserMax", 3)],
             "abc", "|cFFFF0000xy|ra"),
            ([], "가나", "가나"),
            ([("SetMax", 2)], "가나", ""),
        ]
        for calls, typed, expected in cases:
            with self.subTest(calls=calls, typed=typed):
                self.setUp()
                for call in calls:
                    getattr(ime, call[0])(*call[1:])
                imetest.Type(typed)
                self.assertEqual(ime.GetText(), expected)
                updates = 1 if typed.startswith("가") else len(typed)
                self.assertEqual(self.events(), ["Update"] * updates)

    def test_cursor_table(self):
        # (text, calls, text read back, visible cursor index checked by typing "^")
        cases = [
            ("abc", [("MoveHome",)], "^abc"),
            ("abc", [("MoveEnd",), ("MoveLeft",)], "ab^c"),
            ("abc", [("MoveHome",), ("MoveRight",), ("Delete",)], "a^c"),
            ("a||b", [("MoveHome",), ("MoveRight",), ("MoveRight",)], "a||^b"),
            ("a||b", [("MoveHome",), ("MoveRight",), ("Delete",)], "a^b"),
            ("x|cFFFFFFFFab|ry", [("MoveHome",), ("MoveRight",), ("Delete",)], "x^y"),
            ("abc", [("SetCursorPosition", 1)], "a^bc"),
            ("abc", [("SetCursorPosition", 7)], "abc^"),
            ("abc", [("SetCursorPosition", -1)], "abc^"),
            ("abc", [("MoveEnd",), ("PasteBackspace",)], "ab^"),
        ]
        for text, calls, expected in cases:
            with self.subTest(text=text, calls=calls):
                ime.SetText(text)
                for call in calls:
                    getattr(ime, call[0])(*call[1:])
                imetest.Type("^")
                self.assertEqual(ime.GetText(), expected)

    def test_moves_and_delete_send_no_event(self):
        ime.SetText("abc")
        for name in ("MoveLeft", "MoveRight", "MoveHome", "MoveEnd", "Delete"):
            getattr(ime, name)()
        ime.SetCursorPosition(1)
        self.assertEqual(self.events(), [])

    def test_keys(self):
        # (capture on, key, events, text after typing "a" then the key)
        cases = [
            (False, 9, [], ""),
            (True, 9, ["Update", "Tab"], "a"),
            (False, 13, ["Return"], ""),
            (True, 13, ["Update", "Return"], "a"),
            (True, 27, ["Update"], "a"),
            (False, 27, [], ""),
            (True, 8, ["Update", "Update"], ""),
            (False, 8, [], ""),
        ]
        for capture, key, events, text in cases:
            with self.subTest(capture=capture, key=key):
                self.setUp()
                if not capture:
                    ime.DisableCaptureInput()
                imetest.Type("a")
                imetest.Key(key)
                self.assertEqual(self.events(), events)
                self.assertEqual(ime.GetText(), text)

    def test_paste_return_reaches_the_window_even_without_capture(self):
        ime.DisableCaptureInput()
        ime.PasteReturn()
        self.assertEqual(self.events(), ["Return"])

    def test_paste_string(self):
        ime.SetMax(5)
        ime.PasteString("abc")
        ime.PasteString("def")  # does not fit: nothing goes in, the window still hears of it
        ime.SetNumberMode()
        ime.PasteString("x|")
        self.assertEqual(ime.GetText(), "abcx|")
        self.assertEqual(self.events(), ["Update"] * 3)

    def test_paste_from_clipboard(self):
        if not imetest.SetClipboard("clip가"):
            self.skipTest("no display")
        ime.PasteTextFromClipBoard()
        self.assertEqual(ime.GetText(), "")
        ime.EnablePaste(1)
        ime.PasteTextFromClipBoard()
        self.assertEqual(ime.GetText(), "clip가")
        self.assertEqual(self.events(), ["Update"])

    def test_composition_stands_at_the_cursor(self):
        imetest.Type("ab")
        ime.MoveLeft()
        imetest.Compose("가나", 1, 1)
        self.assertEqual(ime.GetText(), "a가나b")
        imetest.Type("다")
        self.assertEqual(ime.GetText(), "a다b")
        self.assertEqual(self.events(), ["Update"] * 5)

    def test_keymap_change_and_code_page(self):
        self.assertEqual(ime.GetCodePage(), 949)
        imetest.SwitchKeymap()
        self.assertIn("ChangeCodePage", self.events())

    def test_candidate_list_events(self):
        imetest.Notify(5)  # open
        imetest.Notify(4)  # close
        self.assertEqual(self.events(), ["OpenCandidateList", "Update", "CloseCandidateList", "Update"])
        self.assertEqual(ime.GetCandidateCount(), 0)
        for index in (0, 9, 10, -1):
            self.assertEqual(ime.GetCandidate(index), ("", 0))
        self.assertEqual(ime.GetReading(), "")
        self.assertEqual(ime.GetReadingError(), 0)

    def test_capture_off_ignores_notifications(self):
        ime.DisableCaptureInput()
        imetest.Notify(5)
        self.assertEqual(self.events(), [])

    def test_conversion_mode_is_left_to_the_input_method(self):
        ime.SetInputMode(8)
        self.assertEqual(ime.GetInputMode(), 0)

    def test_optional_and_missing_arguments(self):
        ime.SetText("abc")
        self.assertEqual(ime.GetText(), "abc")
        self.assertEqual(ime.GetText(1), "abc")
        self.assertIsNone(ime.GetCandidate())
        # A wrong argument changes nothing and raises nothing.
        ime.SetMax(3)
        self.assertIsNone(ime.SetMax("10"))
        imetest.Type("defg")
        self.assertEqual(ime.GetText(), "abc")
        for name in ("SetUserMax", "AddExceptKey", "EnablePaste", "SetText", "PasteString",
                     "SetCursorPosition", "SetInputMode"):
            with self.subTest(name=name):
                self.assertIsNone(getattr(ime, name)())
        self.assertEqual(ime.GetText(), "abc")

    def test_enable_twice_and_disable_twice(self):
        ime.Enable()
        ime.Disable()
        ime.Disable()
        ime.Enable()
        imetest.Type("a")
        self.assertEqual(ime.GetText(), "a")


if __name__ == "__main__":
    unittest.main()
