"""The team arena: teams queue alone or as a party, the server groups four teams into a match on
one map, and the match runs through timed stages. The main window (home and ranking pages), the
match display, the match-found question and the return question are built in code here; the
server drives them through its arena commands and they answer with arena chat commands."""
import app
import chat
import dbg
import net
import player
import snd
import ui
import wndMgr

import constInfo
import localeInfo
import uiCommon

# No arena window plays a sound; the sound module is imported with the other engine modules.
_IMPORTED_ONLY = (snd,)

IMG_DIR = "d:/quor vuva/ui/game/fatal_fury/"
RANK_IMG_DIR = IMG_DIR + "rank/"
WAR_PANEL_IMG_DIR = IMG_DIR + "war_panel/"

FATAL_FURY_INFO_TEXT = (
    "Kaos Arenasi, ayni haritada dort takim halinde 5 oyuncunun birbirine karsi mucadele ettigi hizli "
    "tempolu ve strateji odakli bir PvP savas sistemidir. Takimlar tek basina ya da grup olarak siraya "
    "girer, sunucu dort takimi ayni haritada bulusturur ve savas zamanli asamalar halinde ilerler.\n\n"
    "Asama 1 - Baslangic\n"
    "Savasin ilk asamasinda her oldurme takimina puan kazandirir. Takim arkadaslarinizla birlikte "
    "hareket edin, rakip takimlari tek tek avlayin ve erken puan farki yaratmaya calisin.\n\n"
    "Asama 2 - Kaos Modu\n"
    "Kaos modunda oldurmeler cok daha fazla puan degerindedir. Bu asamada siralama hizla degisebilir; "
    "geride kalan takimlar icin geri donus firsati, onde olanlar icin ise buyuk bir tehlike baslar.\n\n"
    "Asama 3 - Isaretli Av\n"
    "Son asamada her takimdan rastgele secilen bir oyuncu isaretlenir. Isaretli bir oyuncuyu olduren "
    "takim cok sayida puan kazanir ve isaret baska oyunculara gecmeye devam eder.\n\n"
    "Savasin sonunda en cok puani toplayan takim kazanir. Puanlar, oldurmeler ve olumler siralama "
    "tablosuna islenir; en iyi oyuncular siralama sayfasinda kategori kategori gosterilir.")

FATAL_FURY_INFO_SECTIONS = [
    (localeInfo.FATAL_FURY_INFO_T1, localeInfo.FATAL_FURY_INFO_B1),
    (localeInfo.FATAL_FURY_INFO_T2, localeInfo.FATAL_FURY_INFO_B2),
    (localeInfo.FATAL_FURY_INFO_T3, localeInfo.FATAL_FURY_INFO_B3),
    (localeInfo.FATAL_FURY_INFO_T4, localeInfo.FATAL_FURY_INFO_B4),
    (localeInfo.FATAL_FURY_INFO_T5, localeInfo.FATAL_FURY_INFO_B5),
    (localeInfo.FATAL_FURY_INFO_T6, localeInfo.FATAL_FURY_INFO_B6),
    (localeInfo.FATAL_FURY_INFO_T7, localeInfo.FATAL_FURY_INFO_B7),
]

rank_dict = {
    player.FATAL_FURY_RANK_TOTAL_WIN: localeInfo.FATAL_FURY_TOTAL_WIN,
    player.FATAL_FURY_RANK_TOTAL_LOSE: localeInfo.FATAL_FURY_TOTAL_LOSE,
    player.FATAL_FURY_RANK_TOTAL_KILL: localeInfo.FATAL_FURY_TOTAL_KILL,
    player.FATAL_FURY_RANK_TOTAL_DEATH: localeInfo.FATAL_FURY_TOTAL_DEATH,
}

RANK_TABLE_HEADER = ["#", localeInfo.FATAL_FURY_LOADING_NAME, localeInfo.FATAL_FURY_LEVEL,
                     localeInfo.FATAL_FURY_EMPIRE, localeInfo.FATAL_FURY_VALUE]
RANK_TABLE_WIDTHS = [36, 176, 88, 82, 122]

DESC_WRAP = 26
DESC_LINE_H = 19

FATAL_FURY_EMPIRE_NAMES = {
    1: localeInfo.FATAL_FURY_EMPIRE_1,
    2: localeInfo.FATAL_FURY_EMPIRE_2,
    3: localeInfo.FATAL_FURY_EMPIRE_3,
}

# The arena's own kind in the event calendar: the queue is open while it runs.
_ARENA_EVENT_INDEX = 15
_RANK_ROW_COUNT = 10
_RANK_CACHE_SECONDS = 30


def EmpireName(value):
    try:
        return FATAL_FURY_EMPIRE_NAMES[int(value)]
    except Exception:
        return "-"


def NumberToDecimalString(n):
    s = str(n)
    length = len(s)
    pieces = []
    for i in range(length % 3, length + 1, 3):
        if i == 0:
            continue
        pieces.append(s[i - 3:i] if i >= 3 else s[:i])
    return ".".join(pieces)


def WrapTextLines(text, limit=38):
    lines = []
    for paragraph in text.split("\n"):
        if not paragraph:
            lines.append("")
            continue
        current = ""
        for word in paragraph.split(" "):
            candidate = word if not current else current + " " + word
            if len(candidate) > limit and current:
                lines.append(current)
                current = word
            else:
                current = candidate
        if current:
            lines.append(current)
    return lines


def WrapDesc(text, limit=26):
    return "\n".join(WrapTextLines(text, limit))


class ScrollTextLineItem(ui.ListBoxEx.Item):
    def __init__(self, text, width, color=0xFFEFE4D2, font="Tahoma:14"):
        ui.ListBoxEx.Item.__init__(self)
        self.textLine = _MakeRowText(self, text, font, color)
        self.SetSize(width, 18)

    def __del__(self):
        ui.ListBoxEx.Item.__del__(self)

    def GetText(self):
        return self.textLine.GetText()


class StyledInfoLineItem(ui.ListBoxEx.Item):
    def __init__(self, text, width, font, color, height=20, wheel_event=None):
        ui.ListBoxEx.Item.__init__(self)
        textLine = _MakeRowText(self, text, font, color)
        if app.ENABLE_MOUSEWHEEL_EVENT and wheel_event is not None:
            BindMouseWheel(self, wheel_event)
            BindMouseWheel(textLine, wheel_event)
        self.textLine = textLine
        self.SetSize(width, height)

    def __del__(self):
        ui.ListBoxEx.Item.__del__(self)

    def GetText(self):
        return self.textLine.GetText()


def _MakeRowText(row, text, font, color):
    textLine = ui.TextLine()
    textLine.SetParent(row)
    textLine.AddFlag("not_pick")
    textLine.SetPosition(0, 0)
    textLine.SetFontName(font)
    textLine.SetPackedFontColor(color)
    textLine.SetOutline()
    textLine.SetText(text)
    textLine.Show()
    return textLine


def _MakeFilled(widget, parent, pos, size, color):
    widget.SetParent(parent)
    widget.AddFlag("attach")
    widget.AddFlag("not_pick")
    widget.SetPosition(*pos)
    widget.SetSize(*size)
    widget.SetColor(color)
    widget.Show()
    return widget


def CreateBar(parent, pos, size, color):
    return _MakeFilled(ui.Bar(), parent, pos, size, color)


def CreateLine(parent, pos, size, color):
    return _MakeFilled(ui.Line(), parent, pos, size, color)


def BindMouseWheel(wnd, event):
    # Widgets offer different wheel hooks; each binding is tried on its own.
    try:
        wnd.SetMouseWheelScrollEvent(event)
    except Exception:
        pass
    try:
        wnd.SetOnRunMouseWheelEvent(event)
    except Exception:
        pass
    try:
        wnd.OnMouseWheel = ui.__mem_func__(event)
    except Exception:
        pass


def CreateRankTable(parent, x, y):
    table = ui.Table(504, 28, [0xFF6E5332, 0xCC120E0B, 0x6632271B])
    table.SetParent(parent)
    table.SetPosition(x, y)
    table.set_columns(RANK_TABLE_HEADER, RANK_TABLE_WIDTHS)
    table.Show()
    return table


def _Colored(textLine, color, outline=True):
    textLine.SetPackedFontColor(color)
    if outline:
        textLine.SetOutline()
    return textLine


def _TableCell(table, row, column):
    return table._Table__children["row_%d_t%d" % (row, column)]


def _ParseIntegers(pieces, what):
    """The integer values of a server list; None (with one log line) when one is not a number."""
    try:
        # Python 3's int also reads digit groups ("1_0"); the server's numbers are read as Python 2 read them.
        if any("_" in piece for piece in pieces):
            raise ValueError("digit groups")
        return [int(piece) for piece in pieces]
    except ValueError:
        dbg.TraceError("uiFatalFury.%s: refused a list with a value that is not a number: %r"
                       % (what, "?".join(pieces)[:64]))
        return None


class War(ui.ImageBox):
    """The match display at the bottom left of the screen: the stage clock, the phase with its
    own clock and one score row per team; it hands the teams' members to the player module."""

    def __init__(self):
        ui.ImageBox.__init__(self)
        self.__LoadWindow()

    def __del__(self):
        ui.ImageBox.__del__(self)

    def Destroy(self):
        self.__children = {}
        self.Hide()

    def __LoadWindow(self):
        self.Destroy()
        self.AddFlag("float")
        self.AddFlag("attach")
        self.LoadImage(WAR_PANEL_IMG_DIR + "bg.png")
        children = self.__children
        children["logo"] = CreateWindow(ui.ImageBox(), self, ["not_pick"], (34, 47),
                                        WAR_PANEL_IMG_DIR + "text_marker_logo.png")
        children["clock_icon"] = CreateWindow(ui.ImageBox(), self, ["not_pick"], (189, 15),
                                              WAR_PANEL_IMG_DIR + "clock.png")
        emptyWindow = CreateWindow(ui.Window(), self, ["not_pick"], (0, 0))
        children["emptyWindow"] = emptyWindow
        emptyWindow.OnUpdate = ui.__mem_func__(self.OnUpdate)
        for key, y, text, color in (
                ("timeText", 27, "59:59", 0xFFE6C6A7),
                ("phaseInfo", 65, self.__PhaseClock() % (0, 0), 0xFFE6C6A7),
                ("phaseName", 95, localeInfo.FATAL_FURY_PHASE_NONE, 0xFFE5BE38)):
            children[key] = _Colored(CreateWindow(ui.TextLine(), self, ["not_pick"], (257, y), text,
                                                  "horizontal:center", windowFontName="Times New Roman:20"), color)
        titleBg = CreateWindow(ui.ImageBox(), self, ["not_pick"], (30, 139), WAR_PANEL_IMG_DIR + "title_bg.png")
        children["title_bg"] = titleBg
        for key, x, text in (("team_text", 22, localeInfo.FATAL_FURY_TEAM),
                             ("total_point_text", 88, localeInfo.FATAL_TOTAL_POINT),
                             ("total_kill_text", 168, localeInfo.FATAL_FURY_TOTAL_KILL),
                             ("total_death_text", 243, localeInfo.FATAL_FURY_TOTAL_DEATH)):
            children[key] = _Colored(CreateWindow(ui.TextLine(), titleBg, ["not_pick"], (x, 3), text,
                                                  "horizontal:center"), 0xFFDEBFA0, outline=False)
        self.SetPosition(40, wndMgr.GetScreenHeight() - (self.GetHeight() + 70))

    @staticmethod
    def __PhaseClock():
        return localeInfo.S105("S105_ARENA_ASAMA", "Asama: %02d:%02d")

    def Set(self, team_index, stage, stage_time, cmd, vid_cmd):
        """Takes a match state from the server; a list with a value that is not a number is
        refused whole (one log line, the state kept) and gives False, so that no caller shows
        the panel on it."""
        dataList = []
        if cmd != "-":
            for piece in cmd.split("#"):
                parts = piece.split("?")
                if len(parts) != 3:
                    continue
                values = _ParseIntegers(parts, "War.Set")
                if values is None:
                    return False
                dataList.append(values)
        vidList = []
        if vid_cmd != "-":
            for piece in vid_cmd.split("#"):
                values = _ParseIntegers(piece.split("?"), "War.Set")
                if values is None:
                    return False
                vidList.append(values)
        children = self.__children
        children["vidList"] = vidList
        children["team_index"] = team_index
        children["stage"] = stage
        children["dataList"] = dataList
        children["stage_time"] = app.GetGlobalTimeStamp() + stage_time
        self.Refresh()
        return True

    def GetPhaseName(self, stage_index, time):
        if stage_index == player.FATAL_FURY_STAGE_NONE:
            return localeInfo.FATAL_FURY_PHASE_NONE, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_DELETE:
            return localeInfo.FATAL_FURY_PHASE_DELETE, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_CREATE:
            return localeInfo.FATAL_FURY_PHASE_CREATE, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_WAIT_PLAYER:
            return localeInfo.FATAL_FURY_PHASE_WAIT, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_FIGHT:
            if time > 900:
                return localeInfo.FATAL_FURY_POINT_PHASE, time - 900
            if time > 600:
                return localeInfo.FATAL_FURY_MODE_FURY, time - 600
            return localeInfo.FATAL_FURY_HUNT_PHASE, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_DONE:
            return localeInfo.FATAL_FURY_PHASE_DONE, time
        if stage_index == player.FATAL_FURY_STAGE_MAP_CLOSE:
            return localeInfo.FATAL_FURY_PHASE_CLOSE, time
        return localeInfo.FATAL_FURY_PHASE_UNKNOWN, time

    def Refresh(self):
        children = self.__children
        dataList = children["dataList"]
        teamIndex = children["team_index"]
        fight = children["stage"] == player.FATAL_FURY_STAGE_MAP_FIGHT
        for team, vids in enumerate(children["vidList"]):
            for vid in vids:
                player.SetFFTeamIndex(vid, team + 1, fight)
        player.SetFFRefreshTextailPC()
        for j, (points, kills, deaths) in enumerate(dataList):
            values = (NumberToDecimalString(points), NumberToDecimalString(kills), NumberToDecimalString(deaths))
            if "total_point_text%d" % j in children:
                for key, value in zip(("total_point_text", "total_kill_text", "total_death_text"), values):
                    children[key + "%d" % j].SetText(value)
                continue
            color = 0xFFE5BE38 if j == teamIndex else 0xFFE6C6A7
            rowBg = CreateWindow(ui.ImageBox(), self, ["not_pick"], (30, 164 + 22 * j),
                                 WAR_PANEL_IMG_DIR + "title_bg.png")
            children["title_bg%d" % j] = rowBg
            children["team_text%d" % j] = CreateWindow(ui.ImageBox(), rowBg, ["not_pick"], (15, 2),
                                                       IMG_DIR + "team_%d_mini.dds" % (j + 1))
            for key, x, value in zip(("total_point_text", "total_kill_text", "total_death_text"), (88, 168, 243),
                                     values):
                children[key + "%d" % j] = _Colored(CreateWindow(ui.TextLine(), rowBg, ["not_pick"], (x, 3), value,
                                                                 "horizontal:center"), color, outline=False)

    def OnUpdate(self):
        children = self.__children
        if "stage_time" not in children:
            return
        left = children["stage_time"] - app.GetGlobalTimeStamp()
        if left <= 0:
            left = 0
        children["timeText"].SetText("%02d:%02d" % ((left // 60) % 60, left % 60))
        phaseName, phaseLeft = self.GetPhaseName(children["stage"], left)
        children["phaseName"].SetText(phaseName)
        children["phaseInfo"].SetText(self.__PhaseClock() % ((phaseLeft // 60) % 60, phaseLeft % 60))

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def Temizle(self):
        for vids in self.__children.get("vidList", ()):
            for vid in vids:
                player.SetFFTeamIndex(vid, 0, False)
        self.__children["vidList"] = []
        player.ClearFFTeamIndex()
        player.ClearFFMarked()
        player.SetFFRefreshTextailPC()
        self.Close()


def _QuestionButton(dialog, x, y, images, event, caption):
    button = CreateWindow(ui.Button(), dialog, [], (x, y), images)
    button.SAFE_SetEvent(event)
    text = _Colored(CreateWindow(ui.TextLine(), button, ["not_pick"], (button.GetWidth() // 2, 8), caption,
                                 "horizontal:center"), 0xFFCCAD8D)
    return button, text


def _QuestionText(dialog, x, y, text):
    return _Colored(CreateWindow(ui.TextLine(), dialog, ["not_pick"], (x, y), text, "horizontal:center"), 0xFFCCAD8D)


_CLOSE_IMAGES = [IMG_DIR + "close_btn_0.png", IMG_DIR + "close_btn_1.png", IMG_DIR + "close_btn_2.png"]
_QUEUE_IMAGES = [IMG_DIR + "queue_btn_0.png", IMG_DIR + "queue_btn_1.png", IMG_DIR + "queue_btn_2.png"]


class BackWarQuestion(ui.girisBoardINLogin):
    """Offers the player to return to a match that is still running."""

    def __init__(self):
        ui.girisBoardINLogin.__init__(self)
        self.__LoadWindow()

    def __del__(self):
        ui.girisBoardINLogin.__del__(self)

    def Destroy(self):
        self.__children = {}
        self.Hide()

    def __LoadWindow(self):
        self.Destroy()
        self.AddFlag("float")
        self.AddFlag("attach")
        self.SetSize(360, 120)
        children = self.__children
        width = self.GetWidth()
        closeButton = CreateWindow(ui.Button(), self, [], (width - 30, 5), list(_CLOSE_IMAGES))
        closeButton.SAFE_SetEvent(self.__ClickCancel)
        children["close_btn"] = closeButton
        children["text1"] = _QuestionText(self, width // 2, 30, localeInfo.FATAL_FURY_REJOIN_TEXT)
        children["btn1"], children["btn1Text"] = _QuestionButton(self, 95, 70, list(_QUEUE_IMAGES),
                                                                 self.__ClickAccept, localeInfo.FATAL_FURY_ACCEPT)
        children["btn2"], children["btn2Text"] = _QuestionButton(self, 200, 70, list(_QUEUE_IMAGES),
                                                                 self.__ClickCancel, localeInfo.FATAL_FURY_CANCEL)

    def __ClickAccept(self):
        net.SendChatPacket("/ff b %d" % self.__children["id"])
        self.Close()

    def __ClickCancel(self):
        self.Close()

    def Open(self, id):
        self.__children["id"] = id
        self.Show()
        self.SetTop()
        self.SetCenterPosition()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.__ClickCancel()
        return True


class QueueQuestion(ui.girisBoardINLogin):
    """The server found a match: the player accepts or declines it while the time runs down."""

    def __init__(self):
        ui.girisBoardINLogin.__init__(self)
        self.__LoadWindow()

    def __del__(self):
        ui.girisBoardINLogin.__del__(self)

    def Destroy(self):
        self.__children = {}
        self.Hide()

    def __LoadWindow(self):
        self.Destroy()
        self.AddFlag("float")
        self.AddFlag("attach")
        self.SetSize(260, 120)
        children = self.__children
        width = self.GetWidth()
        closeButton = CreateWindow(ui.Button(), self, [], (width - 30, 5), list(_CLOSE_IMAGES))
        closeButton.SAFE_SetEvent(self.__ClickCancel)
        children["close_btn"] = closeButton
        children["text1"] = _QuestionText(self, width // 2, 15, localeInfo.FATAL_FURY_QUEUE_TEXT)
        children["btn1"], children["btn1Text"] = _QuestionButton(self, 45, 70, list(_QUEUE_IMAGES),
                                                                 self.__ClickAccept, localeInfo.FATAL_FURY_ACCEPT)
        children["text2"] = _QuestionText(self, width // 2, 40, localeInfo.UI_LEFT_TIME % 0)
        children["btn2"], children["btn2Text"] = _QuestionButton(self, 150, 70, list(_QUEUE_IMAGES),
                                                                 self.__ClickCancel, localeInfo.FATAL_FURY_CANCEL)
        emptyWindow = CreateWindow(ui.Window(), self, ["not_pick"], (0, 0))
        emptyWindow.OnUpdate = ui.__mem_func__(self.OnUpdate)
        children["emptyWindow"] = emptyWindow
        children["endTime"] = 0

    def Set(self, status, time):
        if not status:
            self.Close()
            return
        self.__children["endTime"] = app.GetGlobalTimeStamp() + time
        self.Open()

    def __ClickAccept(self):
        net.SendChatPacket("/ff a")
        self.Close()

    def __ClickCancel(self):
        net.SendChatPacket("/ff c")
        self.Close()

    def OnUpdate(self):
        children = self.__children
        if "text2" not in children:
            return
        left = children["endTime"] - app.GetGlobalTimeStamp()
        if left <= 0:
            left = 0
        children["text2"].SetText(localeInfo.UI_LEFT_TIME % left)

    def Open(self):
        self.Show()
        self.SetTop()
        self.SetCenterPosition()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.__ClickCancel()
        return True


class Window(ui.girisBoardINLogin):
    """The arena's main window: the home page with the queue panels and the rules, and the
    ranking page with four categories, the top ten and the player's own line."""

    __children = {}

    def __init__(self):
        ui.girisBoardINLogin.__init__(self)
        self.__LoadWindow()

    def __del__(self):
        ui.girisBoardINLogin.__del__(self)

    def Destroy(self):
        question = self.__children.get("queue_question")
        if question:
            question.Hide()
        self.__children = {}
        self.Hide()

    def __Text(self, key, parent, pos, text, font, color, flags=("not_pick",)):
        self.__children[key] = _Colored(CreateWindow(ui.TextLine(), parent, list(flags), pos, text,
                                                     windowFontName=font), color)
        return self.__children[key]

    def __LoadWindow(self):
        self.Destroy()
        children = self.__children
        self.AddFlag("float")
        self.AddFlag("attach")
        self.AddFlag("movable")
        self.SetSize(860, 432)

        titleLogo = CreateWindow(ui.ImageBox(), self, ["not_pick"], (0, 2), IMG_DIR + "sorel2_baslik.png")
        titleLogo.SetPosition((self.GetWidth() - titleLogo.GetWidth()) // 2, 2)
        children["titleLogo"] = titleLogo
        closeButton = CreateWindow(ui.Button(), self, [], (832, 19),
                                   [IMG_DIR + "gui_close_btn_0.png", IMG_DIR + "gui_close_btn_1.png",
                                    IMG_DIR + "gui_close_btn_2.png"])
        closeButton.SAFE_SetEvent(self.Close)
        children["close_btn"] = closeButton

        mainWindow = CreateWindow(ui.Window(), self, ["not_pick"], (0, 50), windowSize=(820, 290))
        children["main_window"] = mainWindow
        self.__Text("header_kicker", mainWindow, (36, 0), localeInfo.FATAL_FURY_HOME_KICKER, "Tahoma:15b", 0xFFE5BE38)
        self.__Text("header_title", mainWindow, (36, 20), localeInfo.FATAL_FURY_HOME_TITLE, "Tahoma:24", 0xFFF1E2C8)
        self.__Text("header_desc", mainWindow, (36, 58), localeInfo.FATAL_FURY_HOME_DESC, "Tahoma:17", 0xFFE1D1B8)
        children["top_divider"] = CreateLine(mainWindow, (36, 90), (748, 0), 0x335A4A35)

        for prefix, x, accent, lockPos, lockFont, lockColor, buttonX, title, tag, desc, lock in (
                ("solo", 36, 0xFFC68A2B, (18, 132), "Tahoma:14", 0xFF7F6A54, 75, localeInfo.FATAL_FURY_SOLO_TITLE,
                 localeInfo.FATAL_FURY_SOLO_TAG, localeInfo.FATAL_FURY_SOLO_DESC, localeInfo.FATAL_FURY_SOLO_LOCK),
                ("party", 282, 0xFFB06B2A, (22, 152), "Tahoma:15", 0xFFE5BE38, 55, localeInfo.FATAL_FURY_PARTY_TITLE,
                 localeInfo.FATAL_FURY_PARTY_TAG, localeInfo.FATAL_FURY_PARTY_DESC,
                 localeInfo.FATAL_FURY_PARTY_LOCK)):
            panel = CreateBar(mainWindow, (x, 110), (220, 170), 0x44131210)
            children[prefix + "_bg"] = panel
            children[prefix + "_topline"] = CreateBar(panel, (0, 0), (220, 3), accent)
            self.__Text(prefix + "_title", panel, (18, 18), title, "Tahoma:20", 0xFFF3DEC0)
            self.__Text(prefix + "_tag", panel, (18, 50), tag, "Tahoma:15", 0xFFE5BE38)
            for i, line in enumerate(WrapTextLines(desc, DESC_WRAP)):
                self.__Text(prefix + "_desc%d" % i, panel, (18, 78 + i * DESC_LINE_H), line, "Tahoma:17", 0xFFE8DCC8)
            lockText = self.__Text(prefix + "_lock", panel, lockPos, lock, lockFont, lockColor, flags=())
            lockText.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OnOverInLock, prefix)
            lockText.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OnOverOutLock)
            button = CreateWindow(ui.Button(), panel, [], (buttonX, 142),
                                  [IMG_DIR + "btn_0.png", IMG_DIR + "btn_1.png", IMG_DIR + "btn_2.png",
                                   IMG_DIR + "btn_2.png"])
            children[prefix + "_btn"] = button
            self.__Text(prefix + "_text", button, (0, 0), localeInfo.FATAL_FURY_START, "Tahoma:17", 0xFFCCAD8D)
            _ApplyPositionRule(children[prefix + "_text"], "all:1")

        infoBg = CreateBar(mainWindow, (516, 0), (320, 360), 0xBB090807)
        children["info_bg"] = infoBg
        children["info_topline"] = CreateBar(infoBg, (0, 0), (320, 4), 0xFFC68A2B)
        self.__Text("info_title", infoBg, (18, 16), localeInfo.FATAL_FURY_TITLE, "Tahoma:20", 0xFFE5BE38)
        self.__Text("info_subtitle", infoBg, (18, 42), localeInfo.FATAL_FURY_SUBTITLE, "Tahoma:16", 0xFFBFA88A)
        infoList = ui.ListBoxEx()
        infoList.SetParent(infoBg)
        infoList.AddFlag("not_pick")
        infoList.SetPosition(18, 72)
        infoList.SetViewItemCount(13)
        infoList.SetItemSize(262, 18)
        infoList.SetItemStep(20)
        infoList.Show()
        children["info_list"] = infoList
        infoScroll = ui.MakeNewScrollBar(infoBg, 286, 72, 276)
        infoScroll.SetScrollStep(0.1)
        children["info_scroll"] = infoScroll
        infoList.SetScrollBar(infoScroll)
        for key in ("info_bg", "info_list", "info_title", "info_subtitle"):
            BindMouseWheel(children[key], self.OnInfoMouseWheelScroll)
        wheel = self.OnInfoMouseWheelScroll if app.ENABLE_MOUSEWHEEL_EVENT else None
        lastSection = len(FATAL_FURY_INFO_SECTIONS) - 1
        for idx, (title, body) in enumerate(FATAL_FURY_INFO_SECTIONS):
            infoList.AppendItem(StyledInfoLineItem(title, 262, "Tahoma:16", 0xFFF0C35A, 22, wheel))
            for line in WrapTextLines(body, 35):
                infoList.AppendItem(StyledInfoLineItem(line, 262, "Tahoma:15", 0xFFF1E8D7, 18, wheel))
            if idx != lastSection:
                infoList.AppendItem(StyledInfoLineItem(" ", 262, "Tahoma:12", 0x00000000, 10, wheel))

        rankWindow = CreateWindow(ui.Window(), self, ["not_pick"], (20, 52), windowSize=(820, 360))
        rankWindow.OnUpdate = ui.__mem_func__(self.OnUpdateRank)
        children["rank_window"] = rankWindow
        children["rank_panel"] = CreateBar(rankWindow, (0, 0), (820, 360), 0xEE0F0C0A)
        children["rank_menu_line"] = CreateLine(rankWindow, (126, 52), (0, 286), 0x445A4A35)
        for category, caption in rank_dict.items():
            rankButton = CreateWindow(ui.RadioButton(), rankWindow, [], (18, 90 + category * 54),
                                      [RANK_IMG_DIR + "category_button_0.png", RANK_IMG_DIR + "category_button_1.png",
                                       RANK_IMG_DIR + "category_button_2.png"])
            rankButton.SAFE_SetEvent(self.ClickRank, category)
            children["rankBtn%d" % category] = rankButton
            children["rankBtnName%d" % category] = _Colored(
                CreateWindow(ui.TextLine(), rankButton, ["not_pick"], (rankButton.GetWidth() // 2, 8), caption,
                             "horizontal:center", windowFontName="Tahoma:13"), 0xFFCCAD8D)
        rankTable = CreateRankTable(rankWindow, 230, 2)
        for row in range(_RANK_ROW_COUNT):
            rankTable.add_row([""] * 5, 26)
        children["rank_table"] = rankTable
        self.__Text("self_player_title", rankWindow, (230, 293), localeInfo.FATAL_FURY_MY_RANK, "Tahoma:15",
                    0xFFE5BE38)
        selfTable = ui.Table(504, 22, [0xFF6E5332, 0xCC120E0B, 0x88413528])
        selfTable.SetParent(rankWindow)
        selfTable.SetPosition(230, 317)
        selfTable.set_columns(RANK_TABLE_HEADER, RANK_TABLE_WIDTHS)
        selfTable.add_row([""] * 5, 26)
        selfTable.Show()
        children["self_rank_table"] = selfTable
        loading = CreateWindow(ui.ExpandedImageBox(), rankWindow, ["not_pick"], (422, 170),
                               RANK_IMG_DIR + "loading.tga")
        loading.Hide()
        children["loading_image"] = loading
        children["loading_rotation"] = 0

        homeButton = CreateWindow(ui.RadioButton(), self, [], (54, 60),
                                  [IMG_DIR + "home_page_0.png", IMG_DIR + "home_page_1.png",
                                   IMG_DIR + "home_page_2.png"])
        homeButton.SAFE_SetEvent(self.SetPage, 0)
        children["homePageBtn"] = homeButton
        rankPageButton = CreateWindow(ui.RadioButton(), self, [], (110, 60),
                                      [IMG_DIR + "rank_btn_0.png", IMG_DIR + "rank_btn_1.png",
                                       IMG_DIR + "rank_btn_2.png"])
        rankPageButton.SAFE_SetEvent(self.SetPage, 1)
        children["rankPageBtn"] = rankPageButton

        children["data"] = {}
        children["self_data"] = {}
        children["queue_status"] = 0
        children["queue_question_status"] = 0
        self.SetPage(0)
        self.SetCenterPosition()

    def SetMain(self, queue_status, queue_question_status, queue_question_time):
        children = self.__children
        children["queue_status"] = queue_status
        children["queue_question_status"] = queue_question_status
        self.RefreshMain()
        question = children.get("queue_question")
        if question is None:
            question = children["queue_question"] = QueueQuestion()
        question.Set(queue_question_status, queue_question_time)

    def SoruyuGoster(self):
        question = self.__children.get("queue_question")
        if question:
            question.Open()

    def RefreshMain(self):
        children = self.__children
        vid = player.GetMainCharacterIndex()
        isMember = player.IsPartyMember(vid)
        isLeader = player.IsPartyLeader(vid)
        current, opposite = ("party", "solo") if isMember else ("solo", "party")
        button = children[current + "_btn"]
        caption = children[current + "_text"]
        lockedOut = isMember and not isLeader
        if children["queue_question_status"]:
            button.SAFE_SetEvent(self.SoruyuGoster)
            button.Enable()
            caption.SetText(localeInfo.FATAL_FURY_MATCH_FOUND)
        else:
            if children["queue_status"]:
                images, event, text = ("queue_0.png", "queue_1.png", "queue_1.png"), self.CancelQueue, \
                    localeInfo.FATAL_FURY_IN_QUEUE
            else:
                images, event, text = ("btn_0.png", "btn_1.png", "btn_2.png"), self.StartQueue, \
                    localeInfo.FATAL_FURY_START
            button.SetUpVisual(IMG_DIR + images[0])
            button.SetOverVisual(IMG_DIR + images[1])
            button.SetDownVisual(IMG_DIR + images[2])
            if lockedOut:
                button.Disable()
            else:
                button.SAFE_SetEvent(event)
                button.Enable()
            caption.SetText(text)
        button.Show()
        children[current + "_lock"].Hide()
        children[opposite + "_btn"].Hide()
        children[opposite + "_lock"].Show()

    def StartQueue(self):
        try:
            import uieventcalendarnew
            isOpen = uieventcalendarnew.IsEventIndexActive(_ARENA_EVENT_INDEX)
        except Exception:
            isOpen = True
        if not isOpen:
            if not hasattr(self, "kapaliKutu"):
                self.kapaliKutu = uiCommon.PopupDialog()
            self.kapaliKutu.SetText(
                localeInfo.S105("S105_ARENA_KAPALI", "Sorel2 Arenas\u0131 \u015fu an aktif de\u011fil.")
            )
            self.kapaliKutu.Open()
            return
        net.SendChatPacket("/ff j")

    def CancelQueue(self):
        net.SendChatPacket("/ff e")

    def __LockToolTip(self):
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return None
        return getattr(interface, "tooltipItem", None)

    def OnOverInLock(self, tooltip_type):
        tooltip = self.__LockToolTip()
        if not tooltip:
            return
        tooltip.ClearToolTip()
        if tooltip_type == "party":
            tooltip.AutoAppendNewTextLineResize(localeInfo.FATAL_FURY_TOOLTIP_PARTY)
        elif tooltip_type == "solo":
            tooltip.AutoAppendNewTextLineResize(localeInfo.FATAL_FURY_TOOLTIP_SOLO)
        tooltip.ShowToolTip()

    def OnOverOutLock(self):
        tooltip = self.__LockToolTip()
        if tooltip:
            tooltip.HideToolTip()

    def SetRank(self, rank_idx, cmd, level, empire, value):
        children = self.__children
        children["loading_image"].Hide()
        rows = []
        if cmd != "-":
            for piece in cmd.split("?"):
                fields = piece.split("#")
                if len(fields) != 4:
                    continue
                numbers = _ParseIntegers(fields[1:], "SetRank")
                if numbers is None:
                    return
                rows.append([fields[0]] + numbers)
        children["data"][rank_idx] = [app.GetGlobalTimeStamp() + _RANK_CACHE_SECONDS, rows]
        children["self_data"][rank_idx] = [player.GetName(), level, empire, value]
        if children.get("selected_page") == 1:
            self.RefreshRank()

    def RefreshRank(self):
        children = self.__children
        selected = children.get("selectedRank", player.FATAL_FURY_RANK_TOTAL_WIN)
        rows = children["data"].get(selected, [0, []])[1]
        own = children["self_data"].get(selected)
        for category in rank_dict:
            if category == selected:
                children["rankBtn%d" % category].Down()
            else:
                children["rankBtn%d" % category].SetUp()
        rankTable = children["rank_table"]
        for j in range(_RANK_ROW_COUNT):
            if j + 1 > len(rows):
                values = [j + 1, "-", "-", "-", "-"]
            else:
                name, level, empire, value = rows[j]
                values = [j + 1, name, level, EmpireName(empire), NumberToDecimalString(value)]
            for column, value in enumerate(values):
                _TableCell(rankTable, j, column).SetText(str(value))
        if not own:
            values = ["-"] * 5
        else:
            name, level, empire, value = own
            values = ["*", name, level, EmpireName(empire), NumberToDecimalString(value)]
        for column, value in enumerate(values):
            _TableCell(children["self_rank_table"], 0, column).SetText(str(value))

    def OnUpdateRank(self):
        children = self.__children
        loading = children.get("loading_image")
        if not loading or not loading.IsShow():
            return
        loading.SetRotation(children["loading_rotation"])
        children["loading_rotation"] += 15
        if children["loading_rotation"] > 360:
            children["loading_rotation"] = 0

    def ClickRank(self, selectedRank):
        children = self.__children
        if children["loading_image"].IsShow():
            chat.AppendChat(1, localeInfo.FATAL_FURY_LOADING_WAIT_RANKS)
        else:
            children["selectedRank"] = selectedRank
            entry = children["data"].get(selectedRank, [0, []])
            if entry[0] < app.GetGlobalTimeStamp():
                children["data"][selectedRank] = [0, []]
                children["self_data"][selectedRank] = []
                children["loading_image"].Show()
                net.SendChatPacket("/ff r %d" % selectedRank)
        self.RefreshRank()

    def SetPage(self, page_index):
        children = self.__children
        children["selected_page"] = page_index
        home, rank = children["homePageBtn"], children["rankPageBtn"]
        if page_index == 0:
            home.Down()
            rank.SetUp()
            home.SetPosition(414, 60)
            rank.SetPosition(465, 60)
            children["main_window"].Show()
            children["rank_window"].Hide()
            self.RefreshMain()
        elif page_index == 1:
            home.SetUp()
            rank.Down()
            home.SetPosition(18, 44)
            rank.SetPosition(74, 44)
            children["main_window"].Hide()
            children["rank_window"].Show()
            if "rank_first_request" not in children:
                children["rank_first_request"] = 0
                self.ClickRank(player.FATAL_FURY_RANK_TOTAL_WIN)

    def __IsMouseWheelDown(self, nLen):
        if isinstance(nLen, str):
            return nLen == "DOWN"
        if isinstance(nLen, bool):
            return not nLen
        return nLen > 0

    def OnInfoMouseWheelScroll(self, nLen):
        scroll = self.__children.get("info_scroll")
        if not scroll:
            return False
        if self.__IsMouseWheelDown(nLen):
            scroll.OnDown()
        else:
            scroll.OnUp()
        return True

    def Open(self):
        self.Show()
        self.SetTop()
        self.SetCenterPosition()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True


_ApplyPositionRule = ui._ApplyPositionRule


def CreateWindow(window, parent, windowFlags, windowPos, windowArgument="", windowPositionRule="",
                 windowSize=(-1, -1), windowFontName=-1):
    window.SetParent(parent)
    for flag in windowFlags:
        window.AddFlag(flag)
    window.SetPosition(windowPos[0], windowPos[1])
    if windowSize != (-1, -1):
        window.SetSize(windowSize[0], windowSize[1])
    if windowPositionRule:
        _ApplyPositionRule(window, windowPositionRule)
    # Filled shapes take no content here: their colour is their own setting.
    if windowArgument and not isinstance(window, (ui.Bar, ui.Line, ui.Box)):
        ui._ApplyWindowArgument(window, windowArgument, windowFontName)
    window.Show()
    return window
