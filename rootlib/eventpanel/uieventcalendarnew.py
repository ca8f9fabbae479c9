"""The event calendar: the client's copy of the server's event schedule, the month view with one
cell per day, the day cells whose icons fade from one event to the next, and the small floating
icon that cycles through the events that are running and opens the calendar."""
import time

import app
import dbg
import item
import player
import ui
import wndMgr

import constInfo
import localeInfo
import uiToolTip

IMG_DIR = "event_calendar/"
ICON_DIR_1 = "event_calendar/icons/ui_icon/"
ICON_DIR_2 = "event_calendar/icons/"

# Positions of the twelve values of a stored event entry.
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

# The server files every event once per day it covers; a schedule packet brings a month at most.
# Beyond this many entries the rest of a packet is refused, so a faulty packet cannot grow the
# store (and the per-day icon lists built from it) without bound.
_MAX_EVENT_ENTRIES = 31 * 32

events_default_data = {
    player.BONUS_EVENT: ["bonus_event", localeInfo.BONUS_EVENT],
    player.DOUBLE_BOSS_EVENT: ["x2_boss_event", localeInfo.DOUBLE_BOSS_EVENT],
    player.DOUBLE_VAREK_EVENT: ["x2_stone_event", localeInfo.DOUBLE_VAREK_EVENT],
    player.EXP_EVENT: ["exp_event", localeInfo.EXP_EVENT],
    player.DROP_EVENT: ["drop_event", localeInfo.DROP_EVENT],
    6: ["50011", localeInfo.S105("S105_TAKVIM_6", "Ayisigi Etkinligi")],
    7: ["balik_event", localeInfo.S105("S105_TAKVIM_7", "Balik Etkinligi")],
    8: ["lolipop_event", localeInfo.S105("S105_TAKVIM_8", "Lolipop Etkinligi")],
    9: ["50096", localeInfo.S105("S105_TAKVIM_9", "Futbol Etkinligi")],
    10: ["bulmaca_event", localeInfo.S105("S105_TAKVIM_10", "Bulmaca Etkinligi")],
    11: ["okey_event", localeInfo.S105("S105_TAKVIM_11", "Okey Etkinligi")],
    12: ["altigen_event", localeInfo.S105("S105_TAKVIM_12", "Altigen Sandigi")],
    13: ["leyla_event", localeInfo.S105("S105_TAKVIM_13", "Leyla K\u00f6y\u00fc")],
    15: ["arena_event", localeInfo.S105("S105_TAKVIM_15", "Sorel2 Arenas\u0131")],
    16: ["kacak_event", localeInfo.S105("S105_TAKVIM_16", "Ka\u00e7ak Etkinli\u011fi")],
}

# Day of the month -> (event id -> event entry).
server_event_data = {}

_refusedStore = []


def GetDropEventItemName(itemVnum):
    if itemVnum <= 0:
        return ""
    item.SelectItem(itemVnum)
    return item.GetItemName()


def CalculateDayCount(month, year):
    if month == 2:
        if year % 400 == 0 or (year % 4 == 0 and year % 100 != 0):
            return 29
        return 28
    if month in (1, 3, 5, 7, 8, 10, 12):
        return 31
    return 30


def SetEventStatus(eventID, eventStatus, endTime, endTimeText):
    # An event is filed under every day it covers: each of those entries follows the change.
    for eventList in server_event_data.values():
        if eventID in eventList:
            entry = eventList[eventID]
            entry[EVENT_IS_ACTIVE] = eventStatus
            entry[EVENT_END_TIME] = endTime
            entry[EVENT_END_TEXT] = endTimeText


def _StoredEntryCount():
    return sum(len(eventList) for eventList in server_event_data.values())


def SetServerData(dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                  startRealTime, endRealTime, isAlreadyStart):
    eventEntry = [dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                  startRealTime, endRealTime, isAlreadyStart]
    eventList = server_event_data.get(dayIndex)
    isNew = eventList is None or eventID not in eventList
    if isNew and _StoredEntryCount() >= _MAX_EVENT_ENTRIES:
        # One line per store: the store is replaced at the start of every schedule packet.
        if not _refusedStore or _refusedStore[0] is not server_event_data:
            _refusedStore[:] = [server_event_data]
            dbg.TraceError("uiEventCalendarNew.SetServerData: more than %d event entries, the rest is refused"
                           % _MAX_EVENT_ENTRIES)
        return
    if eventList is not None:
        eventList[eventID] = eventEntry
    else:
        server_event_data[dayIndex] = {eventID: eventEntry}


def ClearServerData():
    """Forgets the schedule; the interface owner calls it when it closes, so that a later game
    phase (another character, another server) never shows the schedule of the earlier one."""
    global server_event_data
    server_event_data = {}


def IsEventIDActive(eventID):
    for eventList in server_event_data.values():
        if eventID in eventList:
            return eventList[eventID][EVENT_IS_ACTIVE]
    return False


def IsEventIndexActive(eventIndex):
    for eventList in server_event_data.values():
        for entry in eventList.values():
            if entry[EVENT_IS_ACTIVE] and entry[EVENT_INDEX] == eventIndex:
                return True
    return False


def GetEventIndexData(eventIndex):
    for eventList in server_event_data.values():
        for entry in eventList.values():
            if entry[EVENT_INDEX] == eventIndex:
                return entry
    return None


def GetEventIDData(eventID):
    for eventList in server_event_data.values():
        if eventID in eventList:
            return eventList[eventID]
    return None


def _LocalDate():
    """Today on the client computer's own clock: (year, month, day of the month)."""
    now = time.localtime()
    return now.tm_year, now.tm_mon, now.tm_mday


class ImageBoxSpecial(ui.ImageBox):
    """The icon of one event out of a list of events; with two or more it fades from one to the
    next. A day cell of the calendar in cell mode, the floating icon's body in floating mode."""

    def __init__(self, isMiniIcon=False):
        ui.ImageBox.__init__(self)
        self.Destroy()
        self.isMiniIcon = isMiniIcon
        self.waitingTime = 2.0
        self.alphaValue = 0.3
        self.increaseValue = 0.05
        self.minAlpha = 0.3
        self.maxAlpha = 1.0
        if self.isMiniIcon:
            self.AddFlag("attach")
            self.AddFlag("movable")
            self.SetPosition(wndMgr.GetScreenWidth() - 116, 195)
            self.SetEvent(ui.__mem_func__(self.OnClickEventIcon), "mouse_click")
            self.SetMouseLeftButtonDoubleClickEvent(ui.__mem_func__(self.OnClickDouble))
            self.SetMouseRightButtonDownEvent(ui.__mem_func__(self.NextEventWithKey))

    def __del__(self):
        ui.ImageBox.__del__(self)

    def Destroy(self):
        self.isMiniIcon = False
        self.miniIcon = None
        self.eventList = []
        self.imageIndex = 0
        self.waitingTime = 0.0
        self.sleepTime = 0.0
        self.alphaValue = 0.0
        self.increaseValue = 0.0
        self.minAlpha = 0.0
        self.maxAlpha = 0.0
        self.alphaStatus = False

    def OnMoveWindow(self, x, y):
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()
        width, height = self.GetWidth(), self.GetHeight()
        if x < 0:
            x = 0
        elif x + width >= screenWidth - 70:
            x = screenWidth - 80 - width
        if y < 0:
            y = 0
        elif y + height >= screenHeight - 100:
            y = screenHeight - 100 - height
        self.SetPosition(x, y)

    def NextEventWithKey(self):
        if len(self.eventList) < 2:
            return
        self.sleepTime = 0
        self.alphaValue = self.maxAlpha
        self.alphaStatus = True

    def SetBackgroundImage(self, image):
        self.LoadImage(image)
        self.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem)
        self.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
        self.SetEvent(ui.__mem_func__(self.OnClickEventIcon), "mouse_click")

    def OnClickEventIcon(self):
        (position, eventID) = self.GetNextImage(self.imageIndex)
        entry = GetEventIDData(eventID)
        if entry is None or entry[EVENT_IS_ACTIVE] != 1:
            return
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "wndEventManager", None):
            interface.wndEventManager.OnClick(entry[EVENT_INDEX])

    def __IconFolder(self):
        return ICON_DIR_2 if self.isMiniIcon else ICON_DIR_1

    def __LoadIcon(self, path):
        if self.miniIcon is None:
            miniIcon = ui.ImageBox()
            miniIcon.SetParent(self)
            miniIcon.AddFlag("not_pick")
            self.miniIcon = miniIcon
        self.miniIcon.LoadImage(path)
        iconWidth, iconHeight = self.miniIcon.GetWidth(), self.miniIcon.GetHeight()
        if self.isMiniIcon:
            self.SetSize(iconWidth, iconHeight)
            self.miniIcon.SetPosition(0, 0)
        else:
            self.miniIcon.SetPosition((self.GetWidth() - iconWidth) // 2, (self.GetHeight() - iconHeight) // 2 + 1)
        self.miniIcon.Show()
        self.alphaValue = self.minAlpha
        self.alphaStatus = False

    def SetImage(self, folder):
        self.__LoadIcon(self.__IconFolder() + folder + ".png")

    def SetItemIcon(self, itemVnum):
        customPath = self.__IconFolder() + "%d.png" % itemVnum
        if not app.IsExistFile(customPath):
            customPath = self.__IconFolder() + "drop_event.png"
        self.__LoadIcon(customPath)

    def OnClickDouble(self):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.OpenEventCalendar()

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            interface.tooltipItem.HideToolTip()

    def OverInItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "wndEventManager", None):
            interface.wndEventManager.OverInItem(self.dayIndex)

    def Clear(self):
        if self.miniIcon:
            self.miniIcon.Hide()
        self.eventList = []
        if self.isMiniIcon:
            self.SetSize(0, 0)

    def DeleteImage(self, eventIndex):
        del self.eventList[eventIndex]
        if self.isMiniIcon and not self.eventList:
            self.SetSize(0, 0)

    def __ChooseIcon(self, eventID):
        entry = GetEventIDData(eventID)
        if entry is None:
            return
        kind = entry[EVENT_INDEX]
        if kind == player.DROP_EVENT and entry[EVENT_TYPE] > 0:
            self.SetItemIcon(entry[EVENT_TYPE])
        elif kind in events_default_data:
            self.SetImage(events_default_data[kind][0])

    def AppendImage(self, eventID):
        if eventID in self.eventList:
            return
        self.eventList.append(eventID)
        if len(self.eventList) == 1:
            self.imageIndex = 0
            self.__ChooseIcon(eventID)
        if self.isMiniIcon and self.miniIcon:
            self.SetSize(self.miniIcon.GetWidth(), self.miniIcon.GetHeight())

    def GetNextImage(self, listIndex):
        if listIndex < len(self.eventList):
            return (listIndex, self.eventList[listIndex])
        if self.eventList:
            return (0, self.eventList[0])
        return (0, 0)

    def OnUpdate(self):
        if len(self.eventList) < 2:
            self.imageIndex = 0
            return
        if self.sleepTime > app.GetTime():
            return
        if self.alphaStatus:
            self.alphaValue -= self.increaseValue
            if self.alphaValue < self.minAlpha:
                self.alphaValue = self.minAlpha
                self.alphaStatus = False
                (position, eventID) = self.GetNextImage(self.imageIndex + 1)
                self.__ChooseIcon(eventID)
                self.imageIndex = position
        else:
            self.alphaValue += self.increaseValue
            if self.alphaValue > self.maxAlpha:
                self.alphaStatus = True
                self.sleepTime = app.GetTime() + self.waitingTime
        if self.miniIcon:
            self.miniIcon.SetAlpha(self.alphaValue)


class EventCalendarWindow(ui.BoardWithTitleBar):
    """The month view: one cell per day of the month that was current when the window was made,
    today and the days with events marked, and a tooltip per day."""

    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        self.children = {}
        self.currentMonth = 0
        self.currentYear = 0

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.Destroy()
        self.__LoadWindow()

    def __LoadWindow(self):
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")
        year, month, today = _LocalDate()
        self.currentMonth = month
        self.currentYear = year
        dayCount = CalculateDayCount(self.currentMonth, self.currentYear)

        board = ui.ImageBox()
        board.SetParent(self)
        board.AddFlag("not_pick")
        board.SetPosition(8, 31)
        board.LoadImage(IMG_DIR + "base.png")
        board.Show()
        self.children["board"] = board

        self.SetSize(18 + board.GetWidth(), 398)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.AddFlag("attach")
        self.SetTitleName(localeInfo.EVENT_MANAGER_WINDOW_TITLE)
        self.SetCloseEvent(ui.__mem_func__(self.Close))
        self.SetCenterPosition()

        for n in range(dayCount):
            row = n // 8
            column = n - row * 8
            cell = ImageBoxSpecial(False)
            cell.SetParent(board)
            cell.SetBackgroundImage(IMG_DIR + ("today_bg2.png" if today == n + 1 else "black_bg.png"))
            cell.SetPosition(10 + column * 61, 107 + row * 61)
            cell.dayIndex = n + 1
            cell.Show()
            self.children["dayImages%d" % n] = cell
            number = ui.NumberLine()
            number.SetParent(cell)
            number.SetNumber(str(n + 1))
            number.SetPosition(11, 11)
            number.Show()
            self.children["dayIndex%d" % n] = number
        self.Refresh()

    def Open(self):
        self.Show()
        self.Refresh()
        self.SetTop()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def __Cells(self):
        for n in range(31):
            cell = self.children.get("dayImages%d" % n)
            if cell is not None:
                yield n, cell

    def OnUpdate(self):
        for n, cell in self.__Cells():
            cell.OnUpdate()

    def Refresh(self):
        today = _LocalDate()[2]
        for n, cell in self.__Cells():
            cell.Clear()
            dayData = server_event_data.get(n + 1)
            if today == n + 1:
                cell.SetBackgroundImage(IMG_DIR + "today_bg2.png")
            elif dayData is not None:
                cell.SetBackgroundImage(IMG_DIR + "blue_bg.png")
            else:
                cell.SetBackgroundImage(IMG_DIR + "black_bg.png")
            if dayData is not None:
                for eventID in dayData:
                    cell.AppendImage(eventID)
            cell.Show()

    def OnClick(self, eventIndex):
        pass

    def __GetBonusName(self, affect, value):
        bonusText = uiToolTip.ItemToolTip.AFFECT_DICT.get(affect)
        if bonusText is None:
            # A bonus the client has no text for: the event is named without it.
            return ""
        return bonusText(value)

    def __FormatTimeNoSeconds(self, timeStr):
        if not timeStr or " " not in timeStr:
            return timeStr
        clock = timeStr.split(" ")[1]
        pieces = clock.split(":")
        if len(pieces) >= 2:
            return pieces[0] + ":" + pieces[1]
        return pieces[0]

    @staticmethod
    def __DayAndMonth(date):
        pieces = date.split("-")
        if len(pieces) < 3:
            # The server's date has no day and month to take: it is shown as it came.
            return date
        return pieces[2] + "/" + pieces[1]

    def __CalculateTime(self, eventIndex, startTimeText, endTimeText, endTime):
        if endTimeText in ("1970-01-01 03:00:00", "1970-01-01 02:00:00", "1970-01-01 01:00:00",
                           "1970-01-01 00:00:00", ""):
            return localeInfo.PVP_EVENT_TIME % self.__FormatTimeNoSeconds(startTimeText)
        startDate = startTimeText.split(" ")[0]
        endDate = endTimeText.split(" ")[0]
        startClock = self.__FormatTimeNoSeconds(startTimeText)
        endClock = self.__FormatTimeNoSeconds(endTimeText)
        if startDate != endDate:
            startPart = self.__DayAndMonth(startDate) + " " + startClock
            endPart = self.__DayAndMonth(endDate) + " " + endClock
        else:
            startPart, endPart = startClock, endClock
        return localeInfo.NORMAL_EVENT_TIME % (startPart, endPart)

    def __EventName(self, entry):
        kind = entry[EVENT_INDEX]
        if kind not in events_default_data:
            return ""
        name = events_default_data[kind][1]
        if kind == player.BONUS_EVENT:
            if entry[EVENT_TYPE] > 0 and entry[EVENT_VALUE] > 0:
                bonus = self.__GetBonusName(entry[EVENT_TYPE], entry[EVENT_VALUE])
                return name + " " + bonus if bonus else name
            return name + " " + localeInfo.NONE_AFFECT
        if kind == player.EXP_EVENT:
            return name % entry[EVENT_TYPE]
        if kind == player.DROP_EVENT:
            itemName = GetDropEventItemName(entry[EVENT_TYPE])
            return name + " " + itemName if itemName else name
        return name

    def OverInItem(self, dayIndex):
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return
        tooltip = getattr(interface, "tooltipItem", None)
        if not tooltip:
            return
        tooltip.ClearToolTip()
        if hasattr(tooltip, "itemVnum"):
            tooltip.itemVnum = 0
        tooltip.ShowToolTip()
        dayData = server_event_data.get(dayIndex)
        if dayData is None:
            tooltip.AppendTextLine(localeInfo.EVENT_TOOLTIP_DOESNT_HAVE_EVENT, tooltip.NEGATIVE_COLOR)
            return
        hasEvent = False
        for entry in dayData.values():
            name = self.__EventName(entry)
            if not name:
                continue
            if hasEvent:
                tooltip.AppendSpace(10)
            tooltip.AppendTextLine(name, tooltip.TITLE_COLOR)
            tooltip.AppendTextLine(self.__CalculateTime(entry[EVENT_INDEX], entry[EVENT_START_TEXT],
                                                        entry[EVENT_END_TEXT], entry[EVENT_END_TIME]),
                                   tooltip.NORMAL_COLOR)
            hasEvent = True


class MovableImage(ImageBoxSpecial):
    """The floating event icon: cycles through the running events, keeps the events that have not
    started in a waiting list and rebuilds itself from the store when one starts or ends."""

    def __init__(self):
        self.Destroy()
        ImageBoxSpecial.__init__(self, True)
        window = ui.Window()
        window.SetParent(self)
        window.AddFlag("not_pick")
        window.OnUpdate = ui.__mem_func__(self.OnUpdate)
        window.Show()
        self.window = window
        timeText = ui.TextLine()
        timeText.SetParent(self)
        timeText.AddFlag("not_pick")
        timeText.SetHorizontalAlignCenter()
        timeText.SetPosition(55, 75)
        timeText.SetOutline()
        timeText.Show()
        self.timeText = timeText

    def __del__(self):
        ImageBoxSpecial.__del__(self)

    def Destroy(self):
        self.window = None
        self.timeText = None
        self.eventCache = []
        self.timeList = []
        ImageBoxSpecial.Destroy(self)

    def Clear(self):
        self.eventCache = []
        self.timeList = []
        if self.timeText:
            self.timeText.SetText("")
        ImageBoxSpecial.Clear(self)
        self.Hide()

    def Refresh(self):
        self.Clear()
        for eventList in server_event_data.values():
            for entry in eventList.values():
                self.AppendEvent(entry[EVENT_ID], entry[EVENT_START_TIME], entry[EVENT_END_TIME],
                                 entry[EVENT_IS_ACTIVE])

    def LoadTime(self, eventID, startTime, endTime, isAlreadyStart):
        self.AppendImage(eventID)
        self.timeList.append([startTime, endTime, isAlreadyStart])
        self.Show()

    def CheckCacheEvent(self):
        if not self.eventCache:
            return
        now = app.GetGlobalTimeStamp()
        for eventID, startTime, endTime, isAlreadyStart in self.eventCache:
            if startTime - now <= 0 and (endTime == 0 or endTime - now > 0):
                self.Refresh()
                return

    def CheckEventEnded(self):
        now = app.GetGlobalTimeStamp()
        for startTime, endTime, status in self.timeList:
            if endTime != 0 and endTime - now <= 0:
                self.Refresh()
                return

    def AppendEvent(self, eventID, startTime, endTime, isAlreadyStart):
        now = app.GetGlobalTimeStamp()
        untilStart = startTime - now if startTime != 0 else 0
        untilEnd = endTime - now if endTime != 0 else 0
        if startTime != 0 and untilStart <= 0 and (endTime == startTime or endTime == 0) and isAlreadyStart == 1:
            self.LoadTime(eventID, startTime, endTime, 2)
        elif untilStart <= 0 and untilEnd <= 0:
            return
        elif untilEnd > 0 and isAlreadyStart == 1:
            self.LoadTime(eventID, startTime, endTime, 1)
        else:
            self.eventCache.append([eventID, startTime, endTime, isAlreadyStart])

    def DeleteEvent(self, index):
        self.DeleteImage(index)
        del self.timeList[index]

    def FormatTime(self, seconds):
        if seconds == 0:
            return ""
        return localeInfo.S105("S105_TAKVIM_SURE", "%02d Dakika %02d Saniye") % ((seconds // 60) % 60, seconds % 60)

    def OnUpdate(self):
        ImageBoxSpecial.OnUpdate(self)
        self.CheckCacheEvent()
        self.CheckEventEnded()
        if self.imageIndex < len(self.timeList) and self.timeText:
            startTime, endTime, status = self.timeList[self.imageIndex]
            if status == 1 and endTime - app.GetGlobalTimeStamp() > 0:
                self.timeText.SetText("")
                if not self.timeText.IsShow():
                    self.timeText.Show()
            elif status == 2:
                if self.timeText.IsShow():
                    self.timeText.Hide()
