import ui
import localeInfo
import net
import uiToolTip
import player
import wndMgr
import item
import constInfo
import chat
import app
import chr
import uirendertarget
import dbg
import exception

from _py2compat import py2_int

ADRESS_GUI = "ranking/"

EP_KUPON = {
    80010: 150,
    80011: 250,
    80012: 300,
    80014: 100,
    80015: 500,
    80016: 1000,
    80017: 50,
}

RANK_ODUL = {}
RANK_KAZANAN = {}

ODUL_YOK = localeInfo.S105("S105_RANK_ODUL_YOK", "Bu sıralamanın haftalık ödülü yok.")

TAG_ADI = {
    0: localeInfo.S105("S105_RANK_UNVAN_0", "SEVİYE HAKİMİ"),
    1: localeInfo.S105("S105_RANK_UNVAN_1", "EMEKTAR"),
    2: localeInfo.S105("S105_RANK_UNVAN_2", "VAREK YIKICI"),
    3: localeInfo.S105("S105_RANK_UNVAN_3", "PATRON YIKICI"),
    4: localeInfo.S105("S105_RANK_UNVAN_4", "SAVAŞ LORDU"),
    5: localeInfo.S105("S105_RANK_UNVAN_5", "VAREK HAKİMİ"),
    6: localeInfo.S105("S105_RANK_UNVAN_6", "BOSS HAKİMİ"),
    9: localeInfo.S105("S105_RANK_UNVAN_9", "ORK HAKİMİ"),
    10: localeInfo.S105("S105_RANK_UNVAN_10", "LUSİFER HAKİMİ"),
    11: localeInfo.S105("S105_RANK_UNVAN_11", "AZRAİL HAKİMİ"),
    12: localeInfo.S105("S105_RANK_UNVAN_12", "BARONES HAKİMİ"),
    13: localeInfo.S105("S105_RANK_UNVAN_13", "BERAN HAKİMİ"),
    14: localeInfo.S105("S105_RANK_UNVAN_14", "REZOREV HAKİMİ"),
    15: localeInfo.S105("S105_RANK_UNVAN_15", "DADOZU HAKİMİ"),
    16: localeInfo.S105("S105_RANK_UNVAN_16", "HİDRA HAKİMİ"),
    17: localeInfo.S105("S105_RANK_UNVAN_17", "TOSİKA HAKİMİ"),
    18: localeInfo.S105("S105_RANK_UNVAN_18", "JOTUN HAKİMİ"),
    19: localeInfo.S105("S105_RANK_UNVAN_19", "BARONES TAŞI AVCISI"),
    20: localeInfo.S105("S105_RANK_UNVAN_20", "REZOREV TAŞI AVCISI"),
    21: localeInfo.S105("S105_RANK_UNVAN_21", "HİDRA TAŞI AVCISI"),
    22: localeInfo.S105("S105_RANK_UNVAN_22", "DADOZU TAŞI AVCISI"),
}


def OdulMetni(vnum, count):
    if vnum in EP_KUPON:
        return "%d EP" % (EP_KUPON[vnum] * count if count > 1 else EP_KUPON[vnum] * 1)
    item.SelectItem(vnum)
    name = item.GetItemName()
    if count > 1:
        return "%s x%d" % (name, count)
    return name


if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
    BOSS_VNUM_MAP = {
        9: 693,
        10: 1093,
        11: 2598,
        12: 2092,
        13: 2493,
        14: 6091,
        15: 6191,
        16: 3957,
        17: 6193,
        18: 6192,
        19: 8036,
        20: 8037,
        21: 8040,
        22: 8054,
    }

CATEGORY_TEXT = [
    [localeInfo.NEW_RANKING_LEVEL],
    [localeInfo.NEW_RANKING_PLAYTIME],
    [localeInfo.NEW_RANKING_STONE_DMG],
    [localeInfo.NEW_RANKING_BOSS_DMG],
    [localeInfo.NEW_RANKING_PLAYER_DMG],
    [localeInfo.NEW_RANKING_DESTROYED_STONE],
    [localeInfo.S105("S105_RANK_ALAN_BOSSU", "Kesilen Alan Bossu")],
    [localeInfo.NEW_RANKING_FISH],
    [localeInfo.NEW_RANKING_MINING],
    [localeInfo.NEW_RANKING_ORK],
    [localeInfo.NEW_RANKING_LUSIFER],
    [localeInfo.NEW_RANKING_AZRAIL],
    [localeInfo.NEW_RANKING_BARONES],
    [localeInfo.NEW_RANKING_BERAN],
    [localeInfo.NEW_RANKING_REZOREV],
    [localeInfo.NEW_RANKING_DADOZU],
    [localeInfo.NEW_RANKING_HIDRA],
    [localeInfo.NEW_RANKING_TOSIKA],
    [localeInfo.NEW_RANKING_JOTUN],
    [localeInfo.S105("S105_RANK_TAS_19", "Barones Taşı")],
    [localeInfo.S105("S105_RANK_TAS_20", "Rezorev Taşı")],
    [localeInfo.S105("S105_RANK_TAS_21", "Hidra Taşı")],
    [localeInfo.S105("S105_RANK_TAS_22", "Dadozu Taşı")],
]

CATEGORY_GROUPS = [
    (localeInfo.NEW_RANKING_CAT_FIXED, [0, 1]),
    (localeInfo.NEW_RANKING_CAT_GENERAL, [2, 3, 4, 5, 6]),
    (localeInfo.S105("S105_RANK_GRUP_ADA", "Varek Adası"), [22, 20, 21, 19]),
    (localeInfo.S105("S105_RANK_GRUP_ZINDAN", "Zindan Bossları"), [9, 10, 11, 12, 13, 14, 15, 16, 17, 18]),
]

WINNER_ITEM = {}
WINNER_NAME = {}

# The categories whose values other players do not see.
_HIDDEN_VALUE_CATEGORIES = (2, 3)
_LIST_ROW_PITCH = 21
_PLACE_COLOURS = {1: "|cffffcc00", 2: "|cFFB0C4DE", 3: "|cFF8B4513"}
_OTHER_PLACE_COLOUR = "|cFFACACAC"
_PLAYER_COLOUR = "|cffffcc00"
_NAME_COLOUR = 0xFFF1E6C0
_LOCK_IMAGE = "d:/quor vuva/ui/pet/skill_button/skill_enable_button.sub"
# An answer is ten rows and the player's own; rows that keep coming without a new first row are
# refused past this many rather than kept without end.
_MAX_RANK_ROWS = 64


def _integers(fields):
    """The record's fields as decimal integers (as Python 2 read them), or None when one is not."""
    try:
        return [py2_int(field) for field in fields]
    except ValueError:
        return None


class RankingGUI(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self.RenderTargetPreview = None
        self.Initialize()
        self.LoadDialog()
        self.playerInfo = None
        self.childs = {}

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP and self.RenderTargetPreview:
            self.RenderTargetPreview.Destroy()
            self.RenderTargetPreview = None
        if hasattr(self, "playerInfo"):
            del self.playerInfo
        self.childs = {}
        self.allItems = {}
        self.categoryHeaders = {}
        self.categoryExpanded = {}

    def Initialize(self):
        self.Index = 0
        self.lastOpenTime = 0
        self.lastLoadTime = 0

    def LoadDialog(self):
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/ranking.py")
        except:
            exception.Abort("RankingGUI.LoadDialog.LoadScript")

        try:
            self.eventBoard = self.GetChild("EventBoard")
            self.ListBoxNew = self.GetChild("ListBoxNEW")
            self.EventBoardTitleBar = self.GetChild("EventBoardTitleBar")
            self.TimeText = self.GetChild("TimeText")
            self.WinnerText = self.GetChild("WinnerText")
            self.TextImg = self.GetChild("TextImg")
            self.rewardItems = self.GetChild("rewardItems")
            self.RewardButton = self.GetChild("RewardButton")
            self.InfoButton = self.GetChild("InfoButton")
            self.titleText = self.GetChild("title_text")
        except:
            exception.Abort("RankingGUI.LoadDialog.GetChild")

        self.RewardButton.SetToolTipText(localeInfo.NEW_RANKING_CLAIM)
        self.RewardButton.SetEvent(ui.__mem_func__(self.SendRewardRequest))

        titleWidth = self.titleText.GetTextSize()[0]
        titleX = self.titleText.GetLeft() - self.EventBoardTitleBar.GetLeft()
        self.InfoButton.SetPosition(titleX + titleWidth // 2 + 7, 2)
        self.InfoButton.SetOverEvent(ui.__mem_func__(self.OnInfoButtonOverIn))
        self.InfoButton.SetOverOutEvent(ui.__mem_func__(self.OnInfoButtonOverOut))

        self.infoToolTip = uiToolTip.ToolTip()
        self.infoToolTip.AppendTextLine(localeInfo.NEW_RANKING_INFO)
        self.infoToolTip.ResizeToolTip()

        self.WinnerNameText = ui.TextLine()
        self.WinnerNameText.SetParent(self.TextImg)
        self.WinnerNameText.SetPosition(25, 31)
        self.WinnerNameText.SetOutline()
        self.WinnerNameText.Show()

        self.odulYazi = []
        for x, colour in ((25, 0xFFFFCC00), (340, 0xFFB0C4DE), (590, 0xFFCD7F32)):
            line = ui.TextLine()
            line.SetParent(self)
            line.SetPosition(x, 358)
            line.SetPackedFontColor(colour)
            line.SetOutline()
            line.Show()
            self.odulYazi.append(line)

        self.ScrollBar = ui.ScrollBarBrown()
        self.ScrollBar.SetParent(self)

        self.ListBox = ui.ListBoxEx()
        self.ListBox.SetParent(self)
        self.ListBox.SetPosition(15, 39)
        self.ListBox.SetItemStep(_LIST_ROW_PITCH)
        self.ListBox.SetViewItemCount(15)
        self.ListBox.SetItemSize(203, 21)
        self.ListBox.SetScrollBar(self.ScrollBar)
        self.ScrollBar.SetScrollEvent(ui.__mem_func__(self.OnListScroll))
        # The list is as high as its rows and gaps make it; the category column is 312 high.
        self.ListBox.SetSize(203, 312)
        self.ListBox.Show()

        self.ScrollBar.SetPosition(7 + self.ListBox.GetWidth() + 9, 39)
        self.ScrollBar.SetScrollBarSize(self.ListBox.GetHeight())
        self.ScrollBar.Show()

        self.categoryExpanded = {0: True, 1: True, 2: True, 3: True}
        self.allItems = {}
        self.categoryHeaders = {}
        self.CreateAllItems()
        self.BuildListBox()

        self.ListBoxNew.SetViewItemCount(11)
        self.ListBoxNew.SetItemStep(26)
        self.ListBoxNew.SetItemSize(400, 30)

        self.EventBoardTitleBar.SetCloseEvent(self.Close)

        self.rewardItems.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        self.rewardItems.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.rewardItems.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self.GetChild("RenderImg").Hide()
            preview = uirendertarget.RenderTargetPreview(200, 257)
            preview.SetParent(self)
            preview.SetPosition(612, 95)
            preview.SetBackground(ADRESS_GUI + "render.png")
            preview.SetAutoRotate(True)
            preview.SetModel(player.GetRace())
            preview.Show()
            self.RenderTargetPreview = preview

    def Destroy(self):
        self.ClearDictionary()
        self.Initialize()

    # Category list

    def CreateAllItems(self):
        for index in range(len(CATEGORY_TEXT)):
            self.allItems[index] = Item(self, index)
        for groupIndex, (title, indices) in enumerate(CATEGORY_GROUPS):
            self.categoryHeaders[groupIndex] = CategoryHeader(self, groupIndex, title)

    def BuildListBox(self):
        currentIndex = self.Index
        self.ListBox.RemoveAllItems()
        for groupIndex, (title, indices) in enumerate(CATEGORY_GROUPS):
            self.ListBox.AppendItem(self.categoryHeaders[groupIndex])
            if self.categoryExpanded.get(groupIndex):
                for index in indices:
                    self.ListBox.AppendItem(self.allItems[index])

        itemCount = self.ListBox.GetItemCount()
        viewCount = self.ListBox.GetHeight() // _LIST_ROW_PITCH
        if itemCount > viewCount:
            self.ScrollBar.SetMiddleBarSize(float(viewCount) / itemCount)
        else:
            self.ScrollBar.SetMiddleBarSize(1.0)
        self.ScrollBar.SetPos(0)
        self.OnListScroll()
        self.RestoreSelection(currentIndex)

    def ToggleCategory(self, groupIndex):
        expanded = not self.categoryExpanded.get(groupIndex)
        self.categoryExpanded[groupIndex] = expanded
        self.categoryHeaders[groupIndex].UpdateVisual(expanded)
        self.BuildListBox()

    def RestoreSelection(self, rankingIndex):
        entry = self.allItems.get(rankingIndex)
        if entry is not None and entry in self.ListBox.GetItems():
            entry.Image.Down()

    def OnListScroll(self):
        itemCount = self.ListBox.GetItemCount()
        if itemCount <= 0:
            return
        scrollPos = self.ScrollBar.GetPos()
        viewHeight = self.ListBox.GetHeight()
        if app.__KW_CLIP_MASK__:
            maxScroll = max(itemCount * _LIST_ROW_PITCH - viewHeight, 0)
        else:
            maxScroll = max(itemCount - viewHeight // _LIST_ROW_PITCH, 0)
        self.ListBox.SetBasePos(int(scrollPos * maxScroll))

    def OnMouseWheel(self, nLen):
        if not self.ScrollBar:
            return False
        if nLen > 0:
            self.ScrollBar.OnUp()
        else:
            self.ScrollBar.OnDown()
        return True

    # Loading a category and its rows

    def LoadInfo(self, index):
        curTime = app.GetGlobalTimeStamp()
        remaining = 1 - (curTime - self.lastLoadTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return False
        self.lastLoadTime = curTime

        net.SendLoadRankingPacket(index)
        self.Index = int(index)
        for entry in self.allItems.values():
            entry.UpButton()

        winnerName = WINNER_NAME.get(self.Index)
        if winnerName:
            self.__ShowWinner(winnerName, 0xFFFFCC00)
        elif self.Index > 1:
            self.__ShowWinner(localeInfo.NEW_RANKING_NO_WINNER, 0xFFE67976)
        else:
            self.WinnerText.SetText("")
            self.WinnerNameText.SetText("")

        self.rewardItems.SetItemSlot(0, 0, 0)
        self.rewardItems.RefreshSlot()
        self.rewardItems.Show()

        reward = WINNER_ITEM.get(self.Index)
        if index > 1 and reward and reward[0][0] > 0:
            (vnum, count) = (reward[0][0], reward[0][1])
            item.SelectItem(vnum)
            self.rewardItems.SetItemSlot(0, vnum, count)
            self.rewardItems.RefreshSlot()
            lock = self.childs.get("HideSlot0")
            if lock:
                lock.Hide()
            self.RewardButton.Show()
        else:
            lock = ui.ExpandedImageBox()
            lock.SetParent(self.rewardItems)
            lock.LoadImage(_LOCK_IMAGE)
            lock.AddFlag("not_pick")
            lock.SetPosition(0, 0)
            lock.Show()
            self.childs["HideSlot0"] = lock
            self.RewardButton.Hide()

        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self._UpdateRenderTarget(self.Index)
        self.YenileOdulBilgi()
        return None

    def __ShowWinner(self, name, colour):
        self.WinnerText.SetText(localeInfo.NEW_RANKING_WINNER)
        self.WinnerNameText.SetPosition(25 + self.WinnerText.GetTextSize()[0] + 3, 31)
        self.WinnerNameText.SetPackedFontColor(colour)
        self.WinnerNameText.SetText(name)

    def __IsListFull(self):
        if self.ListBoxNew.GetItemCount() < _MAX_RANK_ROWS:
            return False
        dbg.TraceError("RankingGUI: more than %d ranking rows without a new answer, row refused" % _MAX_RANK_ROWS)
        return True

    def AppendInfo(self, idx, name, empire, value):
        if idx == 0:
            self.ClearRanks()
        if self.__IsListFull():
            return
        row = ItemNEW(self, idx + 1, name, empire, value)
        row.Show()
        self.ListBoxNew.AppendItem(row)

    def UpdatePlayerInfo(self, rank, value):
        if self.__IsListFull():
            return
        self.playerInfo = ItemNEW(self, rank, player.GetName(), net.GetEmpireID(), value, player=True)
        self.playerInfo.Show()
        self.ListBoxNew.AppendItem(self.playerInfo)

    def ClearRanks(self):
        self.ListBoxNew.RemoveAllItems()
        self.playerInfo = None

    # Weekly rewards

    def UpdateRewardItem(self, cmd):
        fields = cmd.split("|")
        if fields[0] == "R":
            if len(fields) != 11:
                return
            numbers = _integers(fields[1:8])
            if numbers is None:
                return
            category = numbers[0]
            RANK_ODUL[category] = [(numbers[1 + 2 * i], numbers[2 + 2 * i]) for i in range(3)]
            RANK_KAZANAN[category] = ["" if name == "-" else name for name in fields[8:11]]
            if category == self.Index:
                self.YenileOdulBilgi()
            return

        if len(fields) != 3:
            return
        numbers = _integers(fields)
        if numbers is None:
            # A server record must not raise into the command dispatcher: it is refused with a
            # line instead, and nothing is stored.
            dbg.TraceError("RankingGUI.UpdateRewardItem: a winner item with a field that is no number is refused: %s"
                           % cmd)
            return
        (category, vnum, count) = numbers
        WINNER_ITEM[category] = [[vnum, 0 if count == 1 else count]]

    def UpdateWinnerName(self, cmd):
        parts = cmd.split("|", 1)
        if len(parts) != 2:
            return
        numbers = _integers(parts[:1])
        if numbers is None:
            # Refused with a line rather than raised into the command dispatcher; nothing stored.
            dbg.TraceError("RankingGUI.UpdateWinnerName: a winner name without a category number is refused: %s"
                           % cmd)
            return
        WINNER_NAME[numbers[0]] = parts[1]

    def YenileOdulBilgi(self):
        idx = self.Index
        for line in self.odulYazi:
            line.SetText("")
        if idx not in RANK_ODUL:
            return

        odul = RANK_ODUL[idx]
        adlar = RANK_KAZANAN.get(idx, ["", "", ""])
        tagAdi = TAG_ADI.get(idx, "")

        if not any(vnum > 0 for vnum, count in odul):
            if tagAdi:
                name = adlar[0] if adlar and adlar[0] else localeInfo.NEW_RANKING_NO_WINNER
                self.odulYazi[0].SetText("1. %s  -  TAG: %s" % (name, tagAdi))
            else:
                self.odulYazi[0].SetText(ODUL_YOK)
            return

        for i in range(3):
            (vnum, count) = odul[i]
            if vnum <= 0:
                continue
            name = adlar[i] if i < len(adlar) and adlar[i] else localeInfo.NEW_RANKING_NO_WINNER
            text = "%d. %s  -  %s" % (i + 1, name, OdulMetni(vnum, count))
            if i == 0 and tagAdi:
                text += " + " + tagAdi
            self.odulYazi[i].SetText(text)

    def SendRewardRequest(self):
        if self.Index > 1:
            net.SendRankingRewardPacket(self.Index)

    def _UpdateRenderTarget(self, index):
        if not app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            return
        if index in BOSS_VNUM_MAP:
            self.RenderTargetPreview.SetModel(BOSS_VNUM_MAP[index])
        else:
            self.RenderTargetPreview.SetModel(player.GetRace())

    # Opening and closing

    def Open(self):
        now = app.GetGlobalTimeStamp()
        remaining = 3 - (now - self.lastOpenTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        self.lastOpenTime = now
        net.SendChatPacket("/rewardupdate")
        if self.Index in self.allItems:
            self.allItems[self.Index].ButtonAction()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        text = localeInfo.SecondToDHMS(app.GetGlobalDays(0, 23, 59))
        if text:
            self.TimeText.SetText(text)

    def OnInfoButtonOverIn(self):
        self.infoToolTip.ShowToolTip()

    def OnInfoButtonOverOut(self):
        self.infoToolTip.HideToolTip()

    def OverInItem(self, index):
        interface = constInfo.GetInterfaceInstance()
        if not interface or not getattr(interface, "tooltipItem", None):
            return
        records = WINNER_ITEM.get(self.Index)
        if not records or index >= len(records):
            return
        interface.tooltipItem.SetItemToolTip(records[index][0])

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            interface.tooltipItem.HideToolTip()


class Item(ui.Window):
    def __init__(self, parent, index):
        ui.Window.__init__(self)
        self.parent = parent
        self.SetParent(parent)
        self.Index = int(index)
        self.SetSize(169, 44)
        self.InitItem()

    def __del__(self):
        ui.Window.__del__(self)
        self.parent = None
        self.Index = None
        self.Image = None
        self.text_title = None

    def InitItem(self):
        button = ui.RadioButton()
        button.SetParent(self)
        button.SetUpVisual(ADRESS_GUI + "min-btn-n.png")
        button.SetOverVisual(ADRESS_GUI + "min-btn-h.png")
        button.SetDownVisual(ADRESS_GUI + "min-btn-d.png")
        button.SetEvent(lambda: self.ButtonAction())
        button.SetPosition(13, 0)
        button.Show()
        self.Image = button

        text = ui.TextLine()
        text.SetParent(self)
        text.SetPosition(27, 2)
        text.SetDefaultFontName()
        text.SetText(CATEGORY_TEXT[self.Index][0])
        text.SetPackedFontColor(_NAME_COLOUR)
        text.SetOutline()
        text.Show()
        self.text_title = text

    def UpButton(self):
        self.Image.SetUp()

    def ButtonAction(self):
        result = self.parent.LoadInfo(self.Index)
        if result is False:
            self.Image.SetUp()
        else:
            self.Image.Down()


class CategoryHeader(ui.Window):
    def __init__(self, parent, groupIndex, title):
        ui.Window.__init__(self)
        self.parent = parent
        self.groupIndex = groupIndex
        self.title = title
        self.isExpanded = True
        self.SetSize(203, 21)
        self.InitHeader()

    def __del__(self):
        ui.Window.__del__(self)
        self.parent = None
        self.headerButton = None
        self.text_title = None

    def InitHeader(self):
        button = ui.Button()
        button.SetParent(self)
        for setVisual in (button.SetUpVisual, button.SetOverVisual, button.SetDownVisual):
            setVisual(ADRESS_GUI + "menu-title.png")
        button.SetEvent(lambda: self.ToggleCategory())
        button.SetPosition(2, 0)
        button.Show()
        self.headerButton = button

        text = ui.TextLine()
        text.SetParent(self)
        text.SetPosition(9, 2)
        text.SetDefaultFontName()
        text.SetText(self.title)
        text.SetPackedFontColor(_NAME_COLOUR)
        text.SetOutline()
        text.Show()
        self.text_title = text

    def ToggleCategory(self):
        self.parent.ToggleCategory(self.groupIndex)

    def UpdateVisual(self, expanded):
        self.isExpanded = expanded


class ItemNEW(ui.Window):
    def __init__(self, parent, index, name, empire, value, player=False):
        ui.Window.__init__(self)
        self.childs = {}
        self.childs["parent"] = parent
        self.SetParent(parent)
        self.childs["Index"] = int(index)
        self.childs["name"] = str(name)
        self.childs["empire"] = int(empire)
        self.childs["value"] = int(value)
        self.player = player
        self.SetSize(500, 30)
        self.InitItem()

    def __del__(self):
        ui.Window.__del__(self)
        for key in [key for key in self.childs if key]:
            del self.childs[key]
        self.childs = None

    def __Text(self, x, text):
        line = ui.TextLine()
        line.SetParent(self)
        line.SetPosition(x, 4)
        line.SetText(text)
        line.SetHorizontalAlignCenter()
        line.Show()
        return line

    def InitItem(self):
        place = self.childs["Index"]
        colour = _PLACE_COLOURS.get(place, _OTHER_PLACE_COLOUR)
        if self.player is True:
            colour = _PLAYER_COLOUR

        self.childs["rankText"] = self.__Text(18, "%s%s" % (colour, str(place)))
        self.childs["NameText"] = self.__Text(93, "%s%s" % (colour, self.childs["name"]))

        flag = ui.ImageBox()
        flag.SetParent(self)
        flag.LoadImage(ADRESS_GUI + "flag/%d.png" % self.childs["empire"])
        flag.SetPosition(201, 6)
        flag.Show()
        self.childs["EmpireImage"] = flag

        rankingIndex = getattr(self.childs["parent"], "Index", -1)
        isGM = chr.IsGameMaster(player.GetMainCharacterIndex())
        if not self.player and rankingIndex in _HIDDEN_VALUE_CATEGORIES and not isGM:
            valueText = localeInfo.NEW_RANKING_HIDDEN_VALUE
        else:
            valueText = localeInfo.NumberToStringDotted(self.childs["value"])
        self.childs["ValueText"] = self.__Text(320, "%s%s" % (colour, valueText))
