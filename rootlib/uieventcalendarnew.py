"""The event calendar: the schedule of server events the server announces day by day, the
calendar board that shows the days of the current month with their events, and the small
floating event icon that counts down the running events and opens the calendar."""
import time

import app
import ui
import wndMgr

import constInfo
import uiScriptLocale

# Positions of the twelve announcement values in a stored event entry.
EVENT_DAY_INDEX = 0
EVENT_ID = 1
EVENT_INDEX = 2
EVENT_START_TEXT = 3
EVENT_END_TEXT = 4
EVENT_TYPE = 5
EVENT_VALUE = 6
EVENT_LEVEL_RANGE = 7
EVENT_PCT = 8
EVENT_START_TIME = 9
EVENT_END_TIME = 10
EVENT_IS_ACTIVE = 11

# Day of the month -> (event id -> the twelve announcement values).
server_event_data = {}


def SetServerData(dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                  startRealTime, endRealTime, isAlreadyStart):
    eventList = server_event_data.setdefault(dayIndex, {})
    eventList[eventID] = [dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                          startRealTime, endRealTime, isAlreadyStart]


def SetEventStatus(eventID, eventStatus, endTime, endTimeText):
    # One event is filed under every day it covers: each of those entries follows the change.
    for eventList in server_event_data.values():
        entry = eventList.get(eventID)
        if entry is None:
            continue
        entry[EVENT_IS_ACTIVE] = eventStatus
        entry[EVENT_END_TIME] = endTime
        entry[EVENT_END_TEXT] = endTimeText


MONTH_DAYS = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)


def DaysInMonth(year, month):
    if month == 2 and (year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)):
        return 29
    return MONTH_DAYS[month - 1]


def _Today():
    now = time.localtime(app.GetGlobalTimeStamp())
    return now.tm_year, now.tm_mon, now.tm_mday


COLUMNS = 7
CELL_WIDTH = 48
CELL_HEIGHT = 40
CELL_GAP = 2
GRID_LEFT = 12
GRID_TOP = 36
MARK_SIZE = 6
COLOR_TODAY = 0xFF3A6A2A
COLOR_EVENT_DAY = 0xFF6A4A1A
COLOR_PLAIN_DAY = 0xFF2A2A2A
COLOR_EVENT_MARK = 0xFFE8C040
COLOR_RUNNING_MARK = 0xFF40E040


class EventCalendarWindow(ui.BoardWithTitleBar):
    """The calendar board: one cell per day of the current month, coloured for today, for a
    day with events and for the rest, with one mark per event of the day."""

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.dayCells = []
        self.eventMarks = []
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetTitleName(uiScriptLocale.CALENDAR_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        rows = (31 + COLUMNS - 1) // COLUMNS
        self.SetSize(GRID_LEFT * 2 + COLUMNS * (CELL_WIDTH + CELL_GAP),
                     GRID_TOP + rows * (CELL_HEIGHT + CELL_GAP) + GRID_LEFT)
        for day in range(1, 32):
            cell = ui.Bar()
            cell.SetParent(self)
            cell.SetSize(CELL_WIDTH, CELL_HEIGHT)
            column, row = (day - 1) % COLUMNS, (day - 1) // COLUMNS
            cell.SetPosition(GRID_LEFT + column * (CELL_WIDTH + CELL_GAP), GRID_TOP + row * (CELL_HEIGHT + CELL_GAP))
            label = ui.TextLine()
            label.SetParent(cell)
            label.SetPosition(3, 2)
            label.SetText(str(day))
            label.Show()
            cell.label = label
            self.dayCells.append(cell)
        self.Hide()

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.eventMarks = []
        self.dayCells = []

    def Open(self):
        self.Show()
        self.Refresh()
        self.SetTop()

    def Close(self):
        self.Hide()

    def Refresh(self):
        for mark in self.eventMarks:
            mark.Hide()
        self.eventMarks = []
        if not self.dayCells:
            return
        year, month, today = _Today()
        dayCount = DaysInMonth(year, month)
        for day, cell in enumerate(self.dayCells, 1):
            if day > dayCount:
                cell.Hide()
                continue
            events = server_event_data.get(day, {})
            if day == today:
                cell.SetColor(COLOR_TODAY)
            elif events:
                cell.SetColor(COLOR_EVENT_DAY)
            else:
                cell.SetColor(COLOR_PLAIN_DAY)
            for position, entry in enumerate(events.values()):
                mark = ui.Bar()
                mark.SetParent(cell)
                mark.SetSize(MARK_SIZE, MARK_SIZE)
                mark.SetPosition((3 + position * (MARK_SIZE + 1)) % (CELL_WIDTH - MARK_SIZE),
                                 CELL_HEIGHT - MARK_SIZE - 3)
                mark.SetColor(COLOR_RUNNING_MARK if entry[EVENT_IS_ACTIVE] else COLOR_EVENT_MARK)
                mark.Show()
                self.eventMarks.append(mark)
            cell.Show()

    def OnPressEscapeKey(self):
        self.Close()
        return True


ICON_WIDTH = 64
ICON_HEIGHT = 36
ICON_SCREEN_RIGHT = 200


def _Remaining(seconds):
    seconds = max(0, int(seconds))
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


class MovableImage(ui.Bar):
    """The floating event icon: it shows the time left of the running event that ends first,
    and a double click on it opens the calendar."""

    def __init__(self):
        ui.Bar.__init__(self, "TOP_MOST")
        self.events = []
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetSize(ICON_WIDTH, ICON_HEIGHT)
        self.SetColor(COLOR_EVENT_DAY)
        self.SetPosition(max(0, wndMgr.GetScreenWidth() - ICON_WIDTH - ICON_SCREEN_RIGHT), ICON_HEIGHT)
        self.timeText = ui.TextLine()
        self.timeText.SetParent(self)
        self.timeText.SetPosition(0, ICON_HEIGHT // 2 - 6)
        self.timeText.SetWindowHorizontalAlignCenter()
        self.timeText.SetHorizontalAlignCenter()
        self.timeText.Show()
        self.Refresh()

    def __del__(self):
        ui.Bar.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.events = []
        self.timeText = None

    def Refresh(self):
        self.events = []
        seen = set()
        for eventList in server_event_data.values():
            for entry in eventList.values():
                if entry[EVENT_ID] in seen:
                    continue
                seen.add(entry[EVENT_ID])
                self.events.append((entry[EVENT_ID], entry[EVENT_START_TIME], entry[EVENT_END_TIME],
                                    entry[EVENT_IS_ACTIVE]))
        self.__UpdateTimeText()

    def __UpdateTimeText(self):
        if not self.timeText:
            return
        ends = [end for _, _, end, active in self.events if active and end]
        if not ends:
            self.timeText.SetText("")
            return
        self.timeText.SetText(_Remaining(min(ends) - app.GetGlobalTimeStamp()))

    def OnUpdate(self):
        self.__UpdateTimeText()

    def OnMouseLeftButtonDoubleClick(self):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.OpenEventCalendar()
        return True

