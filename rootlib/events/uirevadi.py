import ui
import guild
import localeInfo
import exception

MAX_RANK_COUNT = 8
ROW_HEIGHT = 30

NAME = 0
MARK = 1
GAUGE = 2
POINT = 3


class RevadiScoreBoard(ui.ScriptWindow):
    Y = -10

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.data = [[], [], [], []]
        self.damagelist = []
        self.barList = []
        self.Table = None
        self.title = None
        self.img_title = None
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        self.data = [[], [], [], []]
        self.damagelist = []
        self.barList = []
        self.Table = None
        self.title = None
        self.img_title = None

    def LoadWindow(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/revadi_manager.py")
        except:
            exception.Abort("RevadiScoreBoard.LoadWindow.LoadObject")

        try:
            self.Table = self.GetChild("Thinboard")
            self.title = self.GetChild("Title")
            for row in range(MAX_RANK_COUNT):
                n = str(row + 1)
                bar = self.GetChild("bar" + n)
                bar.SetColor(0x77000000)
                self.barList.append(bar)
                self.data[NAME].append(self.GetChild("Name" + n))
                self.data[MARK].append(self.GetChild("Mark" + n))
                self.data[GAUGE].append(self.GetChild("Gauge" + n))
                self.data[POINT].append(self.GetChild("Point" + n))
        except:
            exception.Abort("RevadiScoreBoard.LoadWindow.BindObject")

        self.img_title = ui.ImageBox()
        self.img_title.SetParent(self)
        self.img_title.LoadImage("d:/quor vuva/ui/seperator.tga")
        self.img_title.SetPosition(0, 6)
        self.img_title.SetWindowHorizontalAlignCenter()
        self.img_title.Show()

        self.title.SetText(localeInfo.REVADI_SCOREBOARD_TITLE)

    def ClearTable(self):
        self.damagelist = []
        for row in range(MAX_RANK_COUNT):
            self.damagelist.append(0)
            self.barList[row].Hide()
            for column in (NAME, MARK, GAUGE, POINT):
                self.data[column][row].Hide()

    def UpdateInfo(self, listIdx, guildID, damage, memberCount, memberLimit, bossMaxHP):
        if listIdx >= MAX_RANK_COUNT:
            return
        self.damagelist[listIdx] = int(damage)
        name = guild.GetGuildName(int(guildID))
        self.data[MARK][listIdx].SetIndex(int(guildID))
        nameLine = self.data[NAME][listIdx]
        nameLine.SetText("%s (%d/%d)" % (name, int(memberCount), int(memberLimit)))
        nameLine.SetPackedFontColor(0xFFFFB96D)
        self.data[GAUGE][listIdx].MakeGauge(110, "red")
        self.barList[listIdx].Show()
        for column in (MARK, NAME, GAUGE, POINT):
            self.data[column][listIdx].Show()

    def UpdateGauges(self):
        total = 0
        for damage in self.damagelist:
            total += damage
        if total <= 0:
            return
        for row in range(MAX_RANK_COUNT):
            damage = self.damagelist[row]
            if damage <= 0:
                continue
            percent = min(100, damage * 100 // total)
            self.data[GAUGE][row].SetPercentage(damage, total)
            point = self.data[POINT][row]
            point.SetPackedFontColor(0xFFFFFFFF)
            point.SetText("%%%d" % percent)

    def SetBoardSize(self, count):
        self.Table.SetSize(334, 85 + self.Y + ROW_HEIGHT * max(count - 1, 0))
