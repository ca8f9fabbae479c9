"""The event calendar over the real toolkit: the schedule store the server's announcements fill,
the calendar board's day cells and event marks, and the floating icon's countdown and double
click."""
import contextlib
import gc
import time
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn

import app
import constInfo
import uiEventCalendarNew as calendar
import wndMgrTest

import uiScriptLocale  # noqa: E402  (after the fixture has written the locale texts)

localeInfo = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


# A day in the middle of a 30-day month, at noon local time.
NOW = int(time.mktime((2026, 6, 15, 12, 0, 0, 0, 0, -1)))


def announce(day, eventID, active=0, end=0):
    calendar.SetServerData(day, eventID, 3, "start", "end", 1, 2, 0, 50, 0, end, active)


class EventCalendarCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: NOW))
        self.stack.enter_context(overridden(calendar, server_event_data={}))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def make(self, cls):
        window = cls()
        self.windows.append(window)
        return window

    def test_store_files_announcements_by_day_and_id(self):
        announce(3, 7)
        announce(3, 7, active=1)
        announce(4, 7)
        announce(4, 8)
        self.assertEqual(sorted(calendar.server_event_data), [3, 4])
        self.assertEqual(len(calendar.server_event_data[3]), 1)
        self.assertEqual(calendar.server_event_data[3][7],
                         [3, 7, 3, "start", "end", 1, 2, 0, 50, 0, 0, 1])
        calendar.SetEventStatus(7, 1, 5000, "later")
        for day in (3, 4):
            entry = calendar.server_event_data[day][7]
            self.assertEqual(entry[calendar.EVENT_IS_ACTIVE:], [1])
            self.assertEqual(entry[calendar.EVENT_END_TIME], 5000)
            self.assertEqual(entry[calendar.EVENT_END_TEXT], "later")
        self.assertEqual(calendar.server_event_data[4][8][calendar.EVENT_IS_ACTIVE], 0)
        calendar.SetEventStatus(99, 1, 1, "x")
        self.assertNotIn(99, calendar.server_event_data[3])

    def test_days_in_month(self):
        for year, month, days in ((2026, 2, 28), (2024, 2, 29), (1900, 2, 28), (2000, 2, 29), (2026, 6, 30),
                                  (2026, 12, 31)):
            with self.subTest(year=year, month=month):
                self.assertEqual(calendar.DaysInMonth(year, month), days)

    def test_calendar_board_draws_the_month(self):
        window = self.make(calendar.EventCalendarWindow)
        self.assertFalse(window.IsShow())
        self.assertEqual(window.titleName.GetText(), uiScriptLocale.CALENDAR_TITLE)
        announce(2, 1)
        announce(2, 5, active=1)
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual([bool(cell.IsShow()) for cell in window.dayCells].count(True), 30)
        self.assertFalse(window.dayCells[30].IsShow())
        self.assertEqual(len(window.eventMarks), 2)
        announce(20, 9)
        window.Refresh()
        self.assertEqual(len(window.eventMarks), 3)
        window.Close()
        self.assertFalse(window.IsShow())

    def test_icon_counts_down_the_first_ending_running_event(self):
        icon = self.make(calendar.MovableImage)
        self.assertEqual(icon.timeText.GetText(), "")
        announce(15, 1, active=1, end=NOW + 3725)
        announce(16, 1, active=1, end=NOW + 3725)
        announce(15, 2, active=1, end=NOW + 7200)
        announce(15, 3, active=0, end=NOW + 10)
        icon.Refresh()
        self.assertEqual(sorted(entry[0] for entry in icon.events), [1, 2, 3])
        self.assertEqual(icon.timeText.GetText(), "01:02:05")

    def test_double_click_opens_the_calendar(self):
        icon = self.make(calendar.MovableImage)
        interface = RecordingStandIn()
        icon.SetPosition(100, 100)
        icon.Show()
        with overridden(constInfo, _interface_instance=interface):
            wndMgrTest.MouseMove(110, 110)
            wndMgrTest.LeftButtonDoubleClick(110, 110)
        wndMgrTest.MouseMove(0, 0)
        self.assertEqual(interface.named("OpenEventCalendar"), [()])


if __name__ == "__main__":
    unittest.main()
