import app
import ui
import player
import localeInfo
import exception

MAX_RANK_COUNT = 8
DISCONNECT_TIMEOUT = 1.5

NAME = 0
IMAGE = 1
GAUGE = 2
POINT = 3
IMAGE_EMP = 4

ROW_HEIGHT = 30

_CONNECTED_NAME_COLOR = 0xFFFFB96D
_GREY_COLOR = 0xFF808080
_WHITE_COLOR = 0xFFFFFFFF
_UNKNOWN_FACE_IMAGE = "icon/item/70104_rank.png"


class DamageTable(ui.ScriptWindow):
    X = 32
    Y = -10

    FACE_IMAGE_DICT = {
        player.MAIN_RACE_WARRIOR_M: "warrior_m",
        player.MAIN_RACE_ASSASSIN_W: "assassin_w",
        player.MAIN_RACE_SURA_M: "sura_m",
        player.MAIN_RACE_SHAMAN_W: "shaman_w",
        player.MAIN_RACE_WARRIOR_W: "warrior_w",
        player.MAIN_RACE_ASSASSIN_M: "assassin_m",
        player.MAIN_RACE_SURA_W: "sura_w",
        player.MAIN_RACE_SHAMAN_M: "shaman_m",
    }

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.data = [[], [], [], [], []]
        self.damagelist = []
        self.dclist = []
        self.barList = []
        self.disconnectedBarList = []
        self.disconnectedText = []
        self.end_time = 0
        self.img_title = None
        self.no_record_text = None
        self.Table = None
        self.title = None
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        self.data = [[], [], [], [], []]
        self.damagelist = []
        self.barList = []
        self.disconnectedBarList = []
        self.disconnectedText = []
        self.img_title = None
        self.no_record_text = None
        self.Table = None
        self.title = None

    def LoadWindow(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/boss_manager.py")
        except:
            exception.Abort("DamageTable.LoadWindow.LoadObject")

        try:
            self.Table = self.GetChild("Thinboard")
            self.title = self.GetChild("Title")
            for i in range(MAX_RANK_COUNT):
                n = str(i + 1)
                bar = self.GetChild("bar" + n)
                bar.SetColor(0x77000000)
                self.barList.append(bar)
                darkBar = self.GetChild("bar2_" + n)
                darkBar.SetColor(0xCC000000)
                darkBar.Hide()
                self.disconnectedBarList.append(darkBar)
                self.disconnectedText.append(self.GetChild("disconnected_text" + n))
                self.data[NAME].append(self.GetChild("Name" + n))
                self.data[IMAGE].append(self.GetChild("Image" + n))
                self.data[GAUGE].append(self.GetChild("Gauge" + n))
                self.data[POINT].append(self.GetChild("Point" + n))
                self.data[IMAGE_EMP].append(self.GetChild("Image" + n + "_Emp"))
        except:
            exception.Abort("DamageTable.LoadWindow.BindObject")

        self.img_title = ui.ImageBox()
        self.img_title.SetParent(self)
        self.img_title.LoadImage("d:/quor vuva/ui/seperator.tga")
        self.img_title.SetPosition(0, 6)
        self.img_title.SetWindowHorizontalAlignCenter()
        self.img_title.Show()

        self.no_record_text = ui.TextLine()
        self.no_record_text.SetParent(self)
        self.no_record_text.SetPosition(0, 45)
        self.no_record_text.SetHorizontalAlignCenter()
        self.no_record_text.SetWindowHorizontalAlignCenter()
        self.no_record_text.SetText(localeInfo.FIELD_BOSS_DAMAGE_WND_NO_RECORD)
        self.no_record_text.SetPackedFontColor(0xFFBEB47D)
        self.no_record_text.Hide()

    def UpdateTable(self, boss_name, damager_list):
        if not self.IsShow():
            self.Show()

        self.title.SetText(localeInfo.FIELD_BOSS_DAMAGE_WND_TITLE % boss_name)
        self.ClearTable()

        count = min(len(damager_list), MAX_RANK_COUNT)
        self.Table.SetSize(334, 85 + self.Y + ROW_HEIGHT * max(count - 1, 0))
        if count == 0:
            self.no_record_text.Show()
            self.end_time = app.GetTime() + DISCONNECT_TIMEOUT
            return

        self.no_record_text.Hide()
        for i in range(count):
            entry = damager_list[i]
            self.SetRank(i, entry[0], entry[1], entry[2], entry[3], entry[4])

        self.UpdateGaugeList(count)
        self.end_time = app.GetTime() + DISCONNECT_TIMEOUT

    def SetRank(self, rank, name, damage, character_race, empire, entry_expire_time):
        self.damagelist[rank] = int(damage)

        gauge = self.data[GAUGE][rank]
        gauge.MakeGauge(110, "red")

        countdown = self.disconnectedText[rank]
        nameLine = self.data[NAME][rank]
        if entry_expire_time != 0:
            remaining = max(entry_expire_time - app.GetGlobalTimeStamp(), 0)
            self.dclist[rank] = True
            nameLine.SetPackedFontColor(_GREY_COLOR)
            countdown.SetText(localeInfo.S105("S105_BOSS_SN", "%d Sn.") % remaining)
            countdown.SetPackedFontColor(_GREY_COLOR)
            countdown.SetOutline()
            countdown.Show()
        else:
            self.dclist[rank] = False
            nameLine.SetPackedFontColor(_CONNECTED_NAME_COLOR)
            countdown.Hide()

        flag = self.data[IMAGE_EMP][rank]
        flag.LoadImage("d:/quor vuva/ui/public/emp" + str(empire) + ".tga")
        flag.SetPosition(17, 56 + self.Y + ROW_HEIGHT * rank)

        nameLine.SetText(name)

        race = int(character_race)
        face = self.data[IMAGE][rank]
        if race in self.FACE_IMAGE_DICT:
            face.LoadImage("icon/emoji/" + self.FACE_IMAGE_DICT[race] + ".tga")
        else:
            face.LoadImage(_UNKNOWN_FACE_IMAGE)
        face.SetPosition(19 + self.X, 53 + self.Y + ROW_HEIGHT * rank)
        face.SetScale(1.0, 1.0)

        self.ShowRankRow(rank)

    def ShowRankRow(self, rank):
        self.barList[rank].Show()
        for kind in (NAME, IMAGE, IMAGE_EMP, GAUGE, POINT):
            self.data[kind][rank].Show()

    def GetTotalDmg(self):
        total = 0
        for damage in self.damagelist:
            total += damage
        return total

    def UpdateGaugeList(self, count):
        total = self.GetTotalDmg()
        if total <= 0:
            return

        for i in range(count):
            damage = self.damagelist[i]
            percent = min(damage * 100 // total, 100)
            gauge = self.data[GAUGE][i]
            point = self.data[POINT][i]
            if self.dclist[i]:
                gauge.Hide()
                point.SetPackedFontColor(_GREY_COLOR)
            else:
                gauge.MakeGauge(110, "red")
                gauge.SetPercentage(damage, total)
                gauge.Show()
                point.SetPackedFontColor(_WHITE_COLOR)
            point.SetText("%%%d" % percent)

    def ClearTable(self):
        self.damagelist = [0] * MAX_RANK_COUNT
        self.dclist = [False] * MAX_RANK_COUNT
        for i in range(MAX_RANK_COUNT):
            self.barList[i].Hide()
            self.disconnectedBarList[i].Hide()
            self.disconnectedText[i].Hide()
            for kind in (NAME, IMAGE, IMAGE_EMP, GAUGE, POINT):
                self.data[kind][i].Hide()

    def FormatNumber(self, number):
        n = str(int(number))
        if len(n) <= 3:
            return n
        parts = []
        while len(n) > 3:
            parts.insert(0, n[-3:])
            n = n[:-3]
        if n:
            parts.insert(0, n)
        return ".".join(parts)

    def OnUpdate(self):
        if self.end_time > 0 and app.GetTime() > self.end_time:
            self.Hide()
