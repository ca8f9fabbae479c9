"""The event calendar over the real toolkit: the schedule store that the server's entries fill
(with its cap), the month view's grid, backgrounds and day tooltip, the day cell's fade from one
event to the next, and the floating icon that sorts events into shown, waiting and dropped."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn

import app
import constInfo
import dbg
import player
import uiEventCalendarNew as calendar
import uiToolTip
import wndMgr

localeInfo = configfixture.localeInfo
NOW = 100000
GEM = 27001


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(GEM, "Gem")])


def tearDownModule():
    sx.stopDevice()


def entry(day, eventID, kind=player.DOUBLE_BOSS_EVENT, start="2024-05-10 18:00:00", end="2024-05-10 20:30:00",
          evType=0, evValue=0, startTime=0, endTime=0, active=0):
    calendar.SetServerData(day, eventID, kind, start, end, evType, evValue, 0, 100, startTime, endTime, active)


class CalendarCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.now = NOW
        self.clock = 10.0
        self.stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: self.now, GetTime=lambda: self.clock,
                                            QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(calendar, server_event_data={}))
        self.date = (2024, 6, 15)
        self.stack.enter_context(overridden(calendar, _LocalDate=lambda: self.date))
        self.log = []
        self.tooltip = RecordingStandIn(self.log, NEGATIVE_COLOR=1, TITLE_COLOR=2, NORMAL_COLOR=3, itemVnum=7)
        self.interface = RecordingStandIn(self.log, tooltipItem=self.tooltip, wndEventManager=None)
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.errors = []
        self.stack.enter_context(overridden(dbg, TraceError=self.errors.append))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Hide()
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def make(self, cls, *args):
        window = cls(*args)
        self.windows.append(window)
        return window


class ScheduleStoreTest(CalendarCase):
    def test_month_lengths(self):
        for month, year, days in ((2, 2000, 29), (2, 1900, 28), (2, 2024, 29), (2, 2023, 28), (4, 2024, 30),
                                  (12, 2024, 31), (13, 2024, 30), (0, 2024, 30), (1, 2023, 31)):
            with self.subTest(month=month, year=year):
                self.assertEqual(calendar.CalculateDayCount(month, year), days)

    def test_entries_are_filed_by_day_and_id_and_status_follows_every_day(self):
        entry(3, 7, startTime=1)
        entry(3, 7, startTime=2)
        self.assertEqual(len(calendar.server_event_data[3]), 1)
        self.assertEqual(calendar.server_event_data[3][7][calendar.EVENT_START_TIME], 2)
        for day in (4, 5):
            entry(day, 7, startTime=2)
        kept = calendar.GetEventIDData(7)
        calendar.SetEventStatus(7, 1, NOW + 50, "2024-05-11 02:00:00")
        for day in (3, 4, 5):
            stored = calendar.server_event_data[day][7]
            self.assertEqual(stored[calendar.EVENT_IS_ACTIVE:], [1])
            self.assertEqual((stored[calendar.EVENT_END_TIME], stored[calendar.EVENT_END_TEXT]),
                             (NOW + 50, "2024-05-11 02:00:00"))
            self.assertEqual(stored[calendar.EVENT_START_TIME], 2)
        # The lookups hand out the stored entry itself.
        self.assertIs(kept, calendar.server_event_data[3][7])

    def test_a_status_for_an_unknown_event_creates_nothing(self):
        entry(3, 7)
        calendar.SetEventStatus(99, 1, 0, "")
        self.assertEqual(list(calendar.server_event_data), [3])
        self.assertEqual(list(calendar.server_event_data[3]), [7])

    def test_running_queries(self):
        self.assertIs(calendar.IsEventIDActive(1), False)
        self.assertIsNone(calendar.GetEventIDData(1))
        self.assertIsNone(calendar.GetEventIndexData(15))
        entry(1, 1, kind=15, active=0)
        entry(2, 2, kind=15, active=0)
        self.assertEqual(calendar.IsEventIDActive(1), 0)
        self.assertFalse(calendar.IsEventIndexActive(15))
        self.assertEqual(calendar.GetEventIndexData(15)[calendar.EVENT_INDEX], 15)
        calendar.SetEventStatus(2, 1, 0, "")
        self.assertTrue(calendar.IsEventIndexActive(15))
        self.assertEqual(calendar.IsEventIDActive(2), 1)
        self.assertFalse(calendar.IsEventIndexActive(4))

    def test_drop_item_names(self):
        selected = []
        with overridden(calendar.item, SelectItem=selected.append):
            self.assertEqual(calendar.GetDropEventItemName(0), "")
            self.assertEqual(calendar.GetDropEventItemName(-5), "")
        self.assertEqual(selected, [])
        self.assertEqual(calendar.GetDropEventItemName(GEM), "Gem")

    def test_a_replaced_store_answers_as_empty_and_earlier_entries_keep_their_values(self):
        entry(1, 1, active=1)
        earlier = calendar.GetEventIDData(1)
        calendar.server_event_data = {}
        self.assertIsNone(calendar.GetEventIDData(1))
        self.assertIs(calendar.IsEventIDActive(1), False)
        self.assertEqual(earlier[calendar.EVENT_IS_ACTIVE], 1)

    def test_entries_beyond_the_cap_are_refused_with_one_line(self):
        for eventID in range(calendar._MAX_EVENT_ENTRIES):
            entry(eventID % 31 + 1, eventID)
        entry(1, 100000)
        entry(2, 100001)
        self.assertIsNone(calendar.GetEventIDData(100000))
        self.assertEqual(sum(len(day) for day in calendar.server_event_data.values()), calendar._MAX_EVENT_ENTRIES)
        self.assertEqual(len(self.errors), 1)
        # An entry the store already holds is still replaced.
        entry(1, 0, active=1)
        self.assertEqual(calendar.GetEventIDData(0)[calendar.EVENT_IS_ACTIVE], 1)
        # A new schedule starts a new count, and a new line if it overflows again.
        calendar.ClearServerData()
        self.assertEqual(calendar.server_event_data, {})
        entry(1, 100000)
        self.assertIsNotNone(calendar.GetEventIDData(100000))


class CalendarWindowTest(CalendarCase):
    def cell(self, window, day):
        return window.children["dayImages%d" % (day - 1)]

    def background(self, window, day):
        return self.cell(window, day).name

    def test_the_methods_are_declared_in_their_order(self):
        order = ["__del__", "Destroy", "__init__", "__LoadWindow", "Open", "Close", "OnPressEscapeKey", "OnUpdate",
                 "Refresh", "OnClick", "__GetBonusName", "__FormatTimeNoSeconds", "__CalculateTime", "OverInItem"]
        names = [name.replace("_EventCalendarWindow__", "__") for name in vars(calendar.EventCalendarWindow)]
        self.assertEqual([name for name in names if name in order], order)

    def test_the_grid_has_one_cell_per_day_eight_to_a_row(self):
        for date, count in (((2023, 2, 5), 28), ((2024, 1, 5), 31), ((2024, 4, 5), 30)):
            with self.subTest(date=date):
                self.date = date
                window = self.make(calendar.EventCalendarWindow)
                cells = [key for key in window.children if key.startswith("dayImages")]
                self.assertEqual(len(cells), count)
                self.assertEqual((window.currentYear, window.currentMonth), date[:2])
                for day, position in ((1, (10, 107)), (9, (10, 168)), (8, (437, 107)), (count, None)):
                    cell = self.cell(window, day)
                    self.assertEqual(cell.dayIndex, day)
                    if position:
                        self.assertEqual(cell.GetLocalPosition(), position)
                self.assertEqual(self.cell(window, count).GetLocalPosition()[1], 107 + 3 * 61)
                self.assertEqual(window.children["dayIndex%d" % (count - 1)].GetLocalPosition(), (11, 11))
                self.assertFalse(window.IsShow())
                self.assertEqual(window.GetHeight(), 398)
                self.assertEqual(window.GetWidth(), 18 + window.children["board"].GetWidth())

    def test_backgrounds_mark_today_and_the_days_with_events(self):
        entry(15, 1)
        entry(16, 2)
        entry(31, 3)
        entry(0, 4)
        window = self.make(calendar.EventCalendarWindow)
        self.assertEqual(self.background(window, 15), calendar.IMG_DIR + "today_bg2.png")
        self.assertEqual(self.background(window, 16), calendar.IMG_DIR + "blue_bg.png")
        self.assertEqual(self.background(window, 17), calendar.IMG_DIR + "black_bg.png")
        # June has 30 days: day 31 and day 0 of the store have no cell.
        self.assertNotIn("dayImages30", window.children)
        calendar.server_event_data = {}
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual(self.background(window, 16), calendar.IMG_DIR + "black_bg.png")
        self.assertEqual(self.background(window, 15), calendar.IMG_DIR + "today_bg2.png")
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_the_show_animation_follows_its_switch(self):
        added = []
        original = calendar.EventCalendarWindow.AddFlag
        with overridden(calendar.EventCalendarWindow,
                        AddFlag=lambda window, flag: (added.append(flag), original(window, flag))):
            for switch, flags in ((1, ["animate_down", "movable", "float", "attach"]),
                                  (0, ["movable", "float", "attach"])):
                with self.subTest(switch=switch), overridden(app, QEL_ENABLE_ANIMATED_WINDOW=switch):
                    del added[:]
                    self.make(calendar.EventCalendarWindow)
                    self.assertEqual(added, flags)

    def test_a_cell_shows_the_first_event_icon_of_its_day(self):
        entry(3, 1, kind=player.EXP_EVENT, evType=50)
        entry(3, 2, kind=player.BONUS_EVENT)
        window = self.make(calendar.EventCalendarWindow)
        cell = self.cell(window, 3)
        self.assertEqual(cell.eventList, [1, 2])
        self.assertEqual(cell.miniIcon.name, calendar.ICON_DIR_1 + "exp_event.png")
        self.assertTrue(cell.miniIcon.IsShow())

    def tooltipLines(self, window, day):
        del self.log[:]
        window.OverInItem(day)
        return [call for call in self.log if call[0] in ("ClearToolTip", "ShowToolTip", "AppendTextLine",
                                                         "AppendSpace")]

    def test_a_day_without_events_has_one_negative_line(self):
        window = self.make(calendar.EventCalendarWindow)
        self.assertEqual(self.tooltipLines(window, 4), [
            ("ClearToolTip",), ("ShowToolTip",), ("AppendTextLine", localeInfo.EVENT_TOOLTIP_DOESNT_HAVE_EVENT, 1)])
        self.assertEqual(self.tooltip.itemVnum, 0)

    def test_the_day_tooltip_names_each_event_with_its_time(self):
        bonusType = next(iter(uiToolTip.ItemToolTip.AFFECT_DICT))
        bonusText = uiToolTip.ItemToolTip.AFFECT_DICT[bonusType](12)
        entry(5, 1, kind=player.BONUS_EVENT, evType=bonusType, evValue=12)
        entry(5, 2, kind=14)
        entry(5, 3, kind=player.DROP_EVENT, evType=GEM, end="2024-05-11 02:00:00")
        entry(5, 4, kind=player.EXP_EVENT, evType=50, end="1970-01-01 00:00:00")
        window = self.make(calendar.EventCalendarWindow)
        span = localeInfo.NORMAL_EVENT_TIME % ("18:00", "20:30")
        self.assertEqual(self.tooltipLines(window, 5)[2:], [
            ("AppendTextLine", localeInfo.BONUS_EVENT + " " + bonusText, 2), ("AppendTextLine", span, 3),
            ("AppendSpace", 10),
            ("AppendTextLine", localeInfo.DROP_EVENT + " Gem", 2),
            ("AppendTextLine", localeInfo.NORMAL_EVENT_TIME % ("10/05 18:00", "11/05 02:00"), 3),
            ("AppendSpace", 10),
            ("AppendTextLine", localeInfo.EXP_EVENT % 50, 2),
            ("AppendTextLine", localeInfo.PVP_EVENT_TIME % "18:00", 3)])

    def test_event_names_by_kind(self):
        window = self.make(calendar.EventCalendarWindow)
        name = window._EventCalendarWindow__EventName
        unknownBonus = max(uiToolTip.ItemToolTip.AFFECT_DICT) + 1000
        cases = (
            ((player.BONUS_EVENT, 0, 5), localeInfo.BONUS_EVENT + " " + localeInfo.NONE_AFFECT),
            ((player.BONUS_EVENT, 5, 0), localeInfo.BONUS_EVENT + " " + localeInfo.NONE_AFFECT),
            ((player.BONUS_EVENT, unknownBonus, 5), localeInfo.BONUS_EVENT),
            ((player.DROP_EVENT, 0, 0), localeInfo.DROP_EVENT),
            ((15, 0, 0), calendar.events_default_data[15][1]),
            ((14, 0, 0), ""),
        )
        for (kind, evType, evValue), expected in cases:
            with self.subTest(kind=kind, evType=evType):
                self.assertEqual(name([1, 1, kind, "", "", evType, evValue, 0, 0, 0, 0, 0]), expected)

    def test_time_lines(self):
        window = self.make(calendar.EventCalendarWindow)
        timeLine = window._EventCalendarWindow__CalculateTime
        noSeconds = window._EventCalendarWindow__FormatTimeNoSeconds
        for start, end, expected in (
                ("2024-05-10 18:00:00", "2024-05-10 20:30:00", localeInfo.NORMAL_EVENT_TIME % ("18:00", "20:30")),
                ("2024-05-10 18:00:00", "2024-05-11 02:00:00",
                 localeInfo.NORMAL_EVENT_TIME % ("10/05 18:00", "11/05 02:00")),
                ("2024-05-10 18:00:00", "1970-01-01 03:00:00", localeInfo.PVP_EVENT_TIME % "18:00"),
                ("2024-05-10 18:00:00", "", localeInfo.PVP_EVENT_TIME % "18:00"),
                # A date without its day and month is shown as it came, never a script error.
                ("2024 18:00:00", "2025 19:00:00", localeInfo.NORMAL_EVENT_TIME % ("2024 18:00", "2025 19:00"))):
            with self.subTest(start=start, end=end):
                self.assertEqual(timeLine(1, start, end, 0), expected)
        for text, expected in (("", ""), ("18:30", "18:30"), ("2024-05-10 18", "18"),
                               ("2024-05-10 18:30:00", "18:30")):
            with self.subTest(text=text):
                self.assertEqual(noSeconds(text), expected)

    def test_no_interface_or_tooltip_leaves_the_hover_quiet(self):
        window = self.make(calendar.EventCalendarWindow)
        for interface in (None, RecordingStandIn(self.log, tooltipItem=None)):
            self.interface = interface
            del self.log[:]
            window.OverInItem(3)
            self.assertEqual(self.log, [])


class DayCellTest(CalendarCase):
    def test_three_events_cycle_by_frames_and_hold_two_seconds(self):
        for eventID, kind in ((1, player.BONUS_EVENT), (2, player.EXP_EVENT), (3, 7)):
            entry(1, eventID, kind=kind)
        cell = self.make(calendar.ImageBoxSpecial, False)
        cell.SetBackgroundImage(calendar.IMG_DIR + "black_bg.png")
        for eventID in (1, 2, 3):
            cell.AppendImage(eventID)
        cell.AppendImage(2)
        self.assertEqual(cell.eventList, [1, 2, 3])
        shown = [cell.miniIcon.name]
        for _ in range(4):
            # Fading in takes 14 frames, then the icon holds for two seconds.
            for _ in range(14):
                cell.OnUpdate()
            self.assertTrue(cell.alphaStatus)
            cell.OnUpdate()
            self.assertTrue(cell.alphaStatus)
            self.clock += 2.0
            for _ in range(13):
                cell.OnUpdate()
            self.assertEqual(cell.miniIcon.name, shown[-1])
            cell.OnUpdate()
            self.assertFalse(cell.alphaStatus)
            self.assertAlmostEqual(cell.alphaValue, cell.minAlpha)
            shown.append(cell.miniIcon.name)
        self.assertEqual(shown, [calendar.ICON_DIR_1 + name + ".png" for name in
                                 ("bonus_event", "exp_event", "balik_event", "bonus_event", "exp_event")])

    def test_one_event_does_not_fade(self):
        entry(1, 1)
        cell = self.make(calendar.ImageBoxSpecial, False)
        cell.AppendImage(1)
        cell.imageIndex = 3
        alpha = cell.alphaValue
        for _ in range(30):
            cell.OnUpdate()
        self.assertEqual((cell.imageIndex, cell.alphaValue), (0, alpha))
        cell.NextEventWithKey()
        self.assertFalse(cell.alphaStatus)

    def test_wrap_and_skip(self):
        cell = self.make(calendar.ImageBoxSpecial, True)
        self.assertEqual(cell.GetNextImage(0), (0, 0))
        for eventID in (4, 5):
            entry(1, eventID)
            cell.AppendImage(eventID)
        self.assertEqual(cell.GetNextImage(1), (1, 5))
        self.assertEqual(cell.GetNextImage(2), (0, 4))
        cell.NextEventWithKey()
        self.assertEqual((cell.alphaStatus, cell.alphaValue, cell.sleepTime), (True, cell.maxAlpha, 0))
        cell.OnUpdate()
        self.assertAlmostEqual(cell.alphaValue, cell.maxAlpha - cell.increaseValue)

    def test_a_click_reports_only_a_running_event(self):
        manager = RecordingStandIn(self.log)
        self.interface = RecordingStandIn(self.log, tooltipItem=self.tooltip, wndEventManager=manager)
        entry(1, 1, kind=5, active=0)
        entry(1, 2, kind=7, active=1)
        cell = self.make(calendar.ImageBoxSpecial, True)
        cell.AppendImage(1)
        cell.OnClickEventIcon()
        self.assertEqual(manager.named("OnClick"), [])
        cell.Clear()
        cell.AppendImage(2)
        cell.OnClickEventIcon()
        self.assertEqual(manager.named("OnClick"), [(7,)])
        cell.OnClickDouble()
        self.assertEqual(self.interface.named("OpenEventCalendar"), [()])

    def test_a_drop_event_without_its_own_icon_shows_the_drop_icon(self):
        entry(1, 1, kind=player.DROP_EVENT, evType=GEM)
        entry(1, 2, kind=player.DROP_EVENT, evType=0)
        for exists, expected in ((False, "drop_event.png"), (True, "%d.png" % GEM)):
            with self.subTest(exists=exists), overridden(app, IsExistFile=lambda name: int(exists)):
                cell = self.make(calendar.ImageBoxSpecial, False)
                cell.AppendImage(1)
                self.assertEqual(cell.miniIcon.name, calendar.ICON_DIR_1 + expected)
        cell = self.make(calendar.ImageBoxSpecial, False)
        cell.AppendImage(2)
        self.assertEqual(cell.miniIcon.name, calendar.ICON_DIR_1 + "drop_event.png")

    def test_the_floating_icon_stays_inside_the_screen(self):
        entry(1, 1)
        cell = self.make(calendar.ImageBoxSpecial, True)
        cell.AppendImage(1)
        width, height = cell.GetWidth(), cell.GetHeight()
        screenWidth, screenHeight = wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()
        self.assertEqual(cell.GetLocalPosition(), (screenWidth - 116, 195))
        for proposed, expected in (((-5, -7), (0, 0)), ((40, 50), (40, 50)),
                                   ((screenWidth - 70 - width, 10), (screenWidth - 80 - width, 10)),
                                   ((10, screenHeight - 100 - height), (10, screenHeight - 100 - height)),
                                   ((10, screenHeight - 50), (10, screenHeight - 100 - height))):
            with self.subTest(proposed=proposed):
                cell.OnMoveWindow(*proposed)
                self.assertEqual(cell.GetLocalPosition(), expected)
        cell.Clear()
        self.assertEqual((cell.GetWidth(), cell.GetHeight()), (0, 0))


class FloatingIconTest(CalendarCase):
    def icon(self):
        return self.make(calendar.MovableImage)

    def test_entries_are_sorted_into_shown_waiting_and_dropped(self):
        entry(1, 1, startTime=NOW - 10, endTime=0, active=1)          # running without end
        entry(1, 2, startTime=NOW - 10, endTime=NOW - 1, active=1)    # over
        entry(1, 3, startTime=NOW - 10, endTime=NOW + 60, active=1)   # running until its end
        entry(1, 4, startTime=NOW + 60, endTime=NOW + 120, active=0)  # not started
        entry(1, 5, startTime=NOW - 10, endTime=NOW + 60, active=0)   # started, not flagged
        entry(1, 6, startTime=0, endTime=0, active=1)                 # no times at all
        icon = self.icon()
        icon.Refresh()
        self.assertEqual(icon.eventList, [1, 3])
        self.assertEqual(icon.timeList, [[NOW - 10, 0, 2], [NOW - 10, NOW + 60, 1]])
        self.assertEqual([cached[0] for cached in icon.eventCache], [4, 5])
        self.assertTrue(icon.IsShow())

    def test_a_waiting_event_is_taken_up_when_it_starts(self):
        entry(1, 1, startTime=NOW + 60, endTime=NOW + 600, active=0)
        icon = self.icon()
        icon.Refresh()
        self.assertFalse(icon.IsShow())
        self.assertEqual(icon.eventList, [])
        # The server flags it running; the icon takes it up at its first update after the start.
        calendar.SetEventStatus(1, 1, NOW + 600, "")
        self.now = NOW + 61
        icon.Show()
        icon.OnUpdate()
        self.assertEqual(icon.eventList, [1])
        self.assertTrue(icon.IsShow())
        self.assertTrue(icon.timeText.IsShow())
        # The end rebuilds it again, and with nothing running it hides at 0 x 0.
        self.now = NOW + 600
        icon.OnUpdate()
        self.assertEqual(icon.eventList, [])
        self.assertFalse(icon.IsShow())
        self.assertEqual((icon.GetWidth(), icon.GetHeight()), (0, 0))

    def test_an_event_without_end_hides_the_time_line(self):
        entry(1, 1, startTime=NOW - 5, endTime=0, active=1)
        icon = self.icon()
        icon.Refresh()
        icon.OnUpdate()
        self.assertFalse(icon.timeText.IsShow())
        self.assertEqual(icon.eventList, [1])

    def test_an_event_listed_on_several_days_gets_one_icon_and_a_record_per_day(self):
        for day in (1, 2, 3):
            entry(day, 9, startTime=NOW - 5, endTime=NOW + 50, active=1)
        icon = self.icon()
        icon.Refresh()
        self.assertEqual(icon.eventList, [9])
        self.assertEqual(len(icon.timeList), 3)

    def test_time_texts(self):
        icon = self.icon()
        self.assertEqual(icon.FormatTime(0), "")
        self.assertEqual(icon.FormatTime(3725), localeInfo.S105("S105_TAKVIM_SURE", "%02d Dakika %02d Saniye") % (2, 5))

    def test_destroy_drops_the_children(self):
        icon = self.icon()
        icon.Destroy()
        self.assertEqual((icon.window, icon.timeText, icon.eventCache, icon.timeList), (None, None, [], []))


if __name__ == "__main__":
    unittest.main()
