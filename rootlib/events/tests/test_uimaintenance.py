"""The maintenance countdown box and the game master's panel: the duration texts, the number
reading, the countdown's text, colour and end, the panel's presets and requests, and both
layouts' geometry."""
import unittest

import wndMgr
import sysdialogfixture as sx
from sysdialogfixture import overridden, uiScriptLocale

import uiMaintenance


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Clock(object):
    """The server clock as app.GetGlobalTimeStamp gives it."""

    def __init__(self, now):
        self.now = now

    def GetGlobalTimeStamp(self):
        return self.now


def fmt(key, *values):
    return getattr(uiScriptLocale, key) % values


class DurationTextTest(unittest.TestCase):
    def test_the_first_rule_that_holds_chooses_the_text(self):
        cases = [
            (0, fmt("MAINTENANCE_FMT_M", 0)), (59, fmt("MAINTENANCE_FMT_MS", 0, 59)),
            (60, fmt("MAINTENANCE_FMT_M", 1)), (3600, fmt("MAINTENANCE_FMT_H", 1)),
            (5400, fmt("MAINTENANCE_FMT_HM", 1, 30)), (3661, fmt("MAINTENANCE_FMT_HMS", 1, 1, 1)),
            (86400, fmt("MAINTENANCE_FMT_DHMS", 1, 0, 0, 0)), (-30, fmt("MAINTENANCE_FMT_HMS", 23, 59, 30)),
            ("1800", fmt("MAINTENANCE_FMT_M", 30)),
        ]
        for seconds, text in cases:
            with self.subTest(seconds=seconds):
                self.assertEqual(uiMaintenance.SureYazisi(seconds), text)

    def test_only_a_plain_run_of_digits_is_a_number(self):
        cases = [(" 42 ", 42), ("007", 7), ("", 0), ("4a", 0), ("-5", 0), ("+5", 0), ("1 2", 0), (None, 0), (12, 12),
                 ("\u0663", 0)]
        for text, number in cases:
            with self.subTest(text=text):
                self.assertEqual(uiMaintenance._Sayi(text), number)


class MaintenanceWindowTest(unittest.TestCase):
    def setUp(self):
        self.clock = Clock(1000000)
        self.context = overridden(uiMaintenance, app=self.clock)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.window = uiMaintenance.MaintenanceWindow()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def countdown(self):
        return self.window.textLine2.GetText()

    def test_the_box_stands_centred_at_the_top(self):
        self.assertEqual(tuple(self.window.GetGlobalPosition()), (sx.SCREEN_WIDTH // 2 - 128, 0))
        self.assertEqual(self.window.textLine1.GetText(), "")
        self.assertEqual(self.countdown(), "")

    def test_open_shows_the_countdown_and_the_duration(self):
        self.window.Open(str(self.clock.now + 300), "1800")
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.countdown(), "05:00")
        self.assertEqual(self.window.textLine1.GetText(),
                         uiScriptLocale.MAINTENANCE_INFO_DURATION % fmt("MAINTENANCE_FMT_M", 30))

    def test_the_countdown_text_and_its_colour_follow_the_clock(self):
        start = self.clock.now
        self.window.Open(start + 360000, 60)
        colours = []
        setColour = self.window.textLine2.SetPackedFontColor

        def recordColour(colour):
            colours.append(colour)
            setColour(colour)
        self.window.textLine2.SetPackedFontColor = recordColour
        cases = [(3600, "01:00:00", 0xFFFFD38C), (3599, "59:59", 0xFFFFD38C), (360000, "100:00:00", 0xFFFFD38C),
                 (31, "00:31", 0xFFFFD38C), (30, "00:30", 0xFFFF7766)]
        for left, text, colour in cases:
            with self.subTest(left=left):
                self.clock.now = start + 360000 - left
                self.window.OnUpdate()
                self.assertEqual(self.countdown(), text)
                self.assertEqual(colours[-1], colour)

    def test_the_box_hides_when_the_time_is_up_and_then_rests(self):
        self.window.Open(self.clock.now + 2, 60)
        self.clock.now += 2
        self.window.OnUpdate()
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.window.maintime, 0)
        self.clock.now -= 100
        self.window.OnUpdate()
        self.assertFalse(self.window.IsShow())

    def test_a_start_of_zero_or_in_the_past_shows_nothing(self):
        for start in (0, -5, self.clock.now - 1, self.clock.now):
            with self.subTest(start=start):
                self.window.Open(start, 60)
                self.assertFalse(self.window.IsShow())
                self.assertEqual(self.window.maintime, 0)

    def test_a_word_that_is_no_number_changes_nothing(self):
        self.window.Open(self.clock.now + 300, 60)
        with self.assertRaises(ValueError):
            self.window.Open("soon", 60)
        self.assertEqual(self.window.maintime, self.clock.now + 300)
        self.assertTrue(self.window.IsShow())

    def test_escape_does_not_hide_the_box(self):
        self.assertFalse(hasattr(self.window, "OnPressEscapeKey"))


class MaintenanceDialogTest(unittest.TestCase):
    def setUp(self):
        self.net, self.chat = sx.Net(), sx.Chat()
        self.context = overridden(uiMaintenance, net=self.net, chat=self.chat)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.dialog = uiMaintenance.MaintenanceDialog()
        self.dialog.Show()

    def tearDown(self):
        self.dialog.Destroy()
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def test_start_with_the_initial_texts_sends_seconds(self):
        self.assertEqual((self.dialog.inputValue.GetText(), self.dialog.inputValue2.GetText()), ("5", "30"))
        sx.clickAt(self.dialog.startButton)
        self.assertEqual(self.net.texts(), ["/start_maintenance 300 1800"])
        self.assertFalse(self.dialog.IsShow())

    def test_a_preset_writes_only_the_time_field(self):
        self.dialog.inputValue2.SetText("45")
        sx.clickAt(self.dialog.GetChild("preset4"))
        self.assertEqual((self.dialog.inputValue.GetText(), self.dialog.inputValue2.GetText()), ("60", "45"))
        self.dialog.StartMaintenance()
        self.assertEqual(self.net.texts(), ["/start_maintenance 3600 2700"])

    def test_the_preset_buttons_stand_in_one_row(self):
        self.assertEqual([tuple(button.GetLocalPosition()) for button in self.dialog.presetButtons],
                         [(10, 128), (77, 128), (144, 128), (211, 128), (278, 128)])

    def test_invalid_fields_write_the_error_line_and_send_nothing(self):
        for time, duration in (("", "30"), ("0", "30"), ("5", "0"), ("5", "")):
            with self.subTest(time=time, duration=duration):
                self.dialog.inputValue.SetText(time)
                self.dialog.inputValue2.SetText(duration)
                self.dialog.StartMaintenance()
                self.assertEqual(self.chat.lines[-1], (1, uiScriptLocale.MAINTENANCE_ERR_NUMBER))
                self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_the_largest_input_goes_out_in_seconds(self):
        self.dialog.inputValue.SetText("99999")
        self.dialog.inputValue2.SetText("99999")
        self.dialog.StartMaintenance()
        self.assertEqual(self.net.texts(), ["/start_maintenance 5999940 5999940"])

    def test_cancel_hides_and_sends_at_once(self):
        sx.clickAt(self.dialog.cancelButton)
        self.assertEqual(self.net.texts(), ["/cancel_maintenance"])
        self.assertFalse(self.dialog.IsShow())

    def test_escape_and_the_title_close_hide_and_send_nothing(self):
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow())
        self.dialog.Show()
        self.assertIs(self.dialog.OnCancel(), True)
        self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_typed_values_stay_across_hiding(self):
        self.dialog.inputValue.SetText("12")
        self.dialog.Hide()
        self.dialog.Show()
        self.assertEqual(self.dialog.inputValue.GetText(), "12")

    def test_a_missing_preset_is_skipped(self):
        realGetChild = sx.ui.ScriptWindow.GetChild

        def getChild(window, name):
            if name == "preset2":
                raise KeyError(name)
            return realGetChild(window, name)
        with overridden(sx.ui.ScriptWindow, GetChild=getChild):
            dialog = uiMaintenance.MaintenanceDialog()
        self.assertEqual(len(dialog.presetButtons), 4)
        dialog.Destroy()


class MaintenanceLayoutTest(unittest.TestCase):
    def test_the_box_is_centred_with_integer_halves(self):
        for width, x in ((1024, 384), (800, 272), (1366, 555)):
            with self.subTest(width=width), sx.pictures():
                wndMgr.SetScreenSize(width, 768)
                try:
                    window = uiMaintenance.MaintenanceWindow()
                finally:
                    wndMgr.SetScreenSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)
                self.assertEqual(tuple(window.GetLocalPosition()), (x, 0))
                window.Destroy()

    def test_the_fallback_captions_without_locale_texts(self):
        with sx.pictures():
            window = uiMaintenance.MaintenanceWindow()
        self.assertEqual(window.GetChild("maintitle").GetText(), "PLANLI BAKIM")
        self.assertEqual(window.GetChild("remaining_label").GetText(), "BAKIMA KALAN")
        window.Destroy()


if __name__ == "__main__":
    unittest.main()
