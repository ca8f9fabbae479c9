"""The guild module: the guild window with its six pages, the war declaration and acceptance
dialogs, the war score boards and statistics table, the guild building window with its
placement preview, and the small widgets the pages share. Every guild action is a request to
the server; a page shows its result only when the engine's guild data change and the page is
refreshed."""
import app
import ui
import guild
import net
import wndMgr
import grp
import grpText
import uiPickMoney
import localeInfo
import player
import skill
import mouseModule
import uiUploadMark
import uiCommon
import uiToolTip
import playerSettingModule
import constInfo
import background
import miniMap
import chr
import uiScriptLocale
from _weakref import proxy

import dbg
import debugInfo
import exception
from _py2compat import safe_file_name

if app.ENABLE_CHEQUE_SYSTEM:
    import uiPickETC

# The skill tooltip the interface hands to the guild window is one of this module's.
_TOOLTIP_MODULE = uiToolTip

DISABLE_GUILD_SKILL = False
DISABLE_DECLARE_WAR = False


def _GeneralMoneyString(n):
    return localeInfo.NumberToMoneyString(n)


def _GroupedNumberString(n):
    """The digits in groups of three joined by ","; "0" for an amount of 0 or less."""
    if not isinstance(n, str) and n <= 0:
        return "0"
    digits = str(n)
    head = len(digits) % 3
    groups = [digits[:head]] if head else []
    groups += [digits[i:i + 3] for i in range(head, len(digits), 3)]
    return ",".join(groups)


# The form is chosen once, at import.
NumberToMoneyString = _GeneralMoneyString
if localeInfo.IsEUROPE() and app.GetLocalePath() != "locale/br":
    NumberToMoneyString = _GroupedNumberString

MATERIAL_STONE_INDEX = 0
MATERIAL_LOG_INDEX = 1
MATERIAL_PLYWOOD_INDEX = 2

MATERIAL_STONE_ID = 90010
MATERIAL_LOG_ID = 90011
MATERIAL_PLYWOOD_ID = 90012

# Replaced and filled by playersettingmodule.LoadGuildBuildingList; readers go through the module.
BUILDING_DATA_LIST = []


def GetGVGKey(srcGuildID, dstGuildID):
    """One key for the pair, whichever guild is named first."""
    minID = min(srcGuildID, dstGuildID)
    maxID = max(srcGuildID, dstGuildID)
    return minID * 1000 + maxID


def unsigned32(n):
    return n & 0xFFFFFFFF


def DamageNumberToString(n):
    return _GroupedNumberString(n)


GUILD_WAR_SCORE_TABLE_GAME_REQUEST = False

UPLOAD_FOLDER = "Data/upload/"
PUBLIC_PATH = "d:/quor vuva/ui/public/"
WAR_ARENA_MAP = "varek2_map_t3"
LINE_HYPHENS = "-" * 76


def _DoNothing(*args):
    pass


def _UploadName(fileName):
    """The upload folder's file that a chooser handed over, or None (logged) for a name that is
    not a plain file name of that folder."""
    name = safe_file_name(fileName)
    if name is None or "/" in name:
        dbg.TraceError("GuildWindow: refused the upload file name %r; only files of %s are sent"
                       % (fileName, UPLOAD_FOLDER))
        return None
    return UPLOAD_FOLDER + name


# ---------------------------------------------------------------------------------------------
# War statistics table

if app.QEL_ENABLE_GUILD_STATISTICS:
    class GuildWarScoreRankTable(ui.ScriptWindow):
        MIN_SCROLLBAR_LIST = 12
        ENTRY_START_Y = 34
        ENTRY_HEIGHT = 22

        def __init__(self):
            ui.ScriptWindow.__init__(self)
            self.rankEntriesDict = {}
            self.rankEntryPos = self.ENTRY_START_Y
            self.orderPos = 0
            self.last_send_net_packet_time = 0
            self.scrollbar = None
            self.board = None
            self.__LoadDialog()

        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def __LoadDialog(self):
            try:
                ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/guildwarscoreranktable.py")
            except Exception:
                exception.Abort("GuildWarScoreRankTable.__LoadDialog - LoadScript")
            try:
                self.board = self.GetChild("Board")
            except Exception:
                exception.Abort("GuildWarScoreRankTable.__LoadDialog - BindObject")
            scrollbar = ui.ScrollBarBrown()
            scrollbar.SetParent(self)
            scrollbar.SetPosition(self.GetWidth() - 20, 10)
            scrollbar.SetScrollBarSize(self.MIN_SCROLLBAR_LIST * self.ENTRY_HEIGHT + 22)
            scrollbar.SetScrollEvent(self.__OnScroll)
            scrollbar.Hide()
            self.scrollbar = scrollbar

        def Open(self):
            global GUILD_WAR_SCORE_TABLE_GAME_REQUEST
            GUILD_WAR_SCORE_TABLE_GAME_REQUEST = True
            self.SetCenterPosition()
            self.SetTop()
            self.Show()
            net.SendChatPacket("/lonca_istatistik")

        def OnUpdate(self):
            if not GUILD_WAR_SCORE_TABLE_GAME_REQUEST:
                return
            if self.last_send_net_packet_time + 3 < app.GetTime():
                net.SendChatPacket("/lonca_istatistik")
                self.last_send_net_packet_time = app.GetTime()

        def Close(self):
            for entry in self.rankEntriesDict.values():
                entry.Hide()
            self.Hide()

        def Destroy(self):
            global GUILD_WAR_SCORE_TABLE_GAME_REQUEST
            GUILD_WAR_SCORE_TABLE_GAME_REQUEST = False
            self.ClearEntries()
            self.ClearDictionary()
            self.Hide()

        def OnPressEscapeKey(self):
            self.Close()
            return True

        def ClearEntries(self):
            self.rankEntriesDict = {}
            self.rankEntryPos = self.ENTRY_START_Y
            self.orderPos = 0

        def RefreshScroll(self):
            if len(self.rankEntriesDict) > self.MIN_SCROLLBAR_LIST:
                self.scrollbar.Show()
            else:
                self.scrollbar.Hide()
            for i, rank in enumerate(sorted(self.rankEntriesDict)):
                entry = self.rankEntriesDict[rank]
                if self.orderPos <= i < self.orderPos + self.MIN_SCROLLBAR_LIST:
                    entry.SetPosition(10, self.ENTRY_START_Y + (i - self.orderPos) * self.ENTRY_HEIGHT)
                    entry.Show()
                else:
                    entry.Hide()

        def __OnScroll(self):
            count = len(self.rankEntriesDict)
            if count > self.MIN_SCROLLBAR_LIST:
                self.orderPos = int(self.scrollbar.GetPos() * (count - self.MIN_SCROLLBAR_LIST))
            else:
                self.orderPos = 0
            self.RefreshScroll()

        def OnMouseWheel(self, nLen):
            if not self.scrollbar or not self.scrollbar.IsShow():
                return False
            if nLen > 0:
                self.scrollbar.OnUp()
            else:
                self.scrollbar.OnDown()
            return True

        def UpdateRankEntry(self, rank, race, name, kill, death, asist, damage, selfCharacter):
            if selfCharacter:
                for entry in self.rankEntriesDict.values():
                    if entry.playerName == name:
                        entry.SetData(rank, race, name, kill, death, asist, damage)
                return
            if rank == 0:
                self.ClearEntries()
            rank = int(rank)
            if rank in self.rankEntriesDict:
                self.rankEntriesDict[rank].SetData(rank, race, name, kill, death, asist, damage)
            elif rank == 250:
                return
            else:
                entry = GuildWarScoreRankTableEntry()
                entry.SetParent(self)
                entry.SetData(rank, race, name, kill, death, asist, damage)
                entry.SetPosition(10, self.rankEntryPos)
                self.rankEntryPos += self.ENTRY_HEIGHT
                self.rankEntriesDict[rank] = entry
            self.RefreshScroll()

    class GuildWarScoreRankTableEntry(ui.ScriptWindow):
        FACE_IMAGE_DICT = {
            0: "icon/emoji/warrior_m.tga", 1: "icon/emoji/warrior_m.tga",
            2: "icon/emoji/assassin_w.tga", 3: "icon/emoji/assassin_w.tga",
            4: "icon/emoji/sura_m.tga", 5: "icon/emoji/sura_m.tga",
            6: "icon/emoji/shaman_w.tga", 7: "icon/emoji/shaman_w.tga",
        }
        OWN_COLOR = 0xFFF4F30A

        def __init__(self):
            ui.ScriptWindow.__init__(self)
            self.playerName = ""
            self.__LoadDialog()

        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def __LoadDialog(self):
            try:
                ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/guildwarscoreranktablentry.py")
            except Exception:
                exception.Abort("GuildWarScoreRankTableEntry.__LoadDialog - LoadScript")
            try:
                self.rankText = self.GetChild("rank_text")
                self.nameText = self.GetChild("name_text")
                self.killText = self.GetChild("kill_text")
                self.deathText = self.GetChild("death_text")
                self.asistText = self.GetChild("asist_text")
                self.damageText = self.GetChild("damage_text")
                self.kdaText = self.GetChild("kda_text")
                self.characterIcon = self.GetChild("character_icon")
            except Exception:
                exception.Abort("GuildWarScoreRankTableEntry.__LoadDialog - BindObject")

        def CalculateKDA(self, kill, death, asist):
            if death == 0:
                return float(2 * kill + asist)
            return float(2 * kill + asist) / float(death)

        def SetData(self, rank, race, name, kill, death, asist, damage):
            self.playerName = name
            self.rankText.SetText("%d." % (rank + 1))
            self.nameText.SetText(name)
            self.killText.SetText(str(kill))
            self.deathText.SetText(str(death))
            self.asistText.SetText(str(asist))
            self.damageText.SetText(DamageNumberToString(damage))
            self.kdaText.SetText("%.1f" % self.CalculateKDA(kill, death, asist))
            if race in self.FACE_IMAGE_DICT:
                self.characterIcon.LoadImage(self.FACE_IMAGE_DICT[race])
            if name == player.GetName():
                for text in (self.nameText, self.killText, self.deathText, self.asistText):
                    text.SetPackedFontColor(self.OWN_COLOR)


# ---------------------------------------------------------------------------------------------
# War declaration and acceptance dialogs: members both dialogs share, bound by name in both

WAR_CLASS_KEYS = ("warrior", "assassin", "sura", "shaman")


def _BindWarDialogChildren(window):
    window.board = window.GetChild("Board")
    window.typeButtonList = [window.GetChild("NormalButton"), window.GetChild("WarpButton"),
                             window.GetChild("CTFButton")]
    window.acceptButton = window.GetChild("AcceptButton")
    window.cancelButton = window.GetChild("CancelButton")
    window.inputSlot = window.GetChild("InputSlot")
    window.inputValue = window.GetChild("InputValue")
    return window.GetChild("GameType")


def _BindClassButtons(window):
    for key in WAR_CLASS_KEYS:
        setattr(window, key + "OnBtn", window.GetChild(key + "_on_button"))
        setattr(window, key + "OffBtn", window.GetChild(key + "_off_button"))


def _ShowClassPair(onButton, offButton, status):
    if status:
        onButton.Down()
        offButton.SetUp()
    else:
        onButton.SetUp()
        offButton.Down()


def _ClickRadioButton(buttonList, buttonIndex):
    try:
        selected = buttonList[buttonIndex]
    except IndexError:
        return
    for button in buttonList:
        button.SetUp()
    selected.Down()


def _ArenaOnlyTypeRow(window):
    """Only the warp war is offered: the warp button stands in the normal button's place."""
    window.typeButtonList[0].Hide()
    window.typeButtonList[2].Hide()
    window.typeButtonList[1].SetPosition(65, 0)


def _WarDialogClose(self):
    self.ClearDictionary()
    self.board = None
    self.acceptButton = None
    self.cancelButton = None
    self.inputSlot = None
    self.inputValue = None
    self.Hide()


def _WarDialogSetTitle(self, name):
    self.board.SetTitleName(name)


def _WarDialogSetNumberMode(self):
    self.inputValue.SetNumberMode()


def _WarDialogSetSecretMode(self):
    self.inputValue.SetSecret()


def _WarDialogSetFocus(self):
    self.inputValue.SetFocus()


def _WarDialogSetMaxLength(self, length):
    width = length * 6 + 10
    self.inputValue.SetMax(length)
    self.SetSlotWidth(width)
    self.SetBoardWidth(max(width + 50, 160))


def _WarDialogSetSlotWidth(self, width):
    self.inputSlot.SetSize(width, self.inputSlot.GetHeight())
    self.inputValue.SetSize(width, self.inputValue.GetHeight())


def _WarDialogSetBoardWidth(self, width):
    width = max(width + 50, 160)
    self.board.SetSize(width, self.GetHeight())
    self.SetSize(width, self.GetHeight())
    self.UpdateRect()


def _WarDialogSetAcceptEvent(self, event):
    self.acceptButton.SetEvent(event)
    self.inputValue.OnIMEReturn = event


def _WarDialogSetCancelEvent(self, event):
    self.board.SetCloseEvent(event)
    self.cancelButton.SetEvent(event)
    self.inputValue.OnPressEscapeKey = event


def _WarDialogGetType(self):
    return self.type


def _WarDialogGetText(self):
    return self.inputValue.GetText()


class DeclareGuildWarDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.type = 0
        self.warOptionStatus = dict((key, True) for key in WAR_CLASS_KEYS)
        self.__CreateDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        try:
            if localeInfo.IsVIETNAM():
                path = uiScriptLocale.LOCALE_UISCRIPT_PATH + "declareguildwardialog.py"
            else:
                path = "uiscript/declareguildwardialog.py"
            ui.PythonScriptLoader().LoadScriptFile(self, path)
        except Exception:
            exception.Abort("DeclareGuildWarWindow.__CreateDialog - LoadScript")
        try:
            typeRow = _BindWarDialogChildren(self)
            if app.QEL_ENABLE_GUILD_WAR_OPTION:
                self.inputValueScore = self.GetChild("InputValueScore")
                self.inputValueScore.SetText("100")
                self.inputValueUser = self.GetChild("InputValueUser")
                self.inputValueUser.SetText("20")
                self.inputValueMinSeviye = self.GetChild("InputValueMinSeviye")
                self.inputValueMinSeviye.SetText("1")
                _BindClassButtons(self)
                handlers = ((self.__OnClickWarriorOn, self.__OnClickWarriorOff),
                            (self.__OnClickAssassinOn, self.__OnClickAssassinOff),
                            (self.__OnClickSuraOn, self.__OnClickSuraOff),
                            (self.__OnClickShamanOn, self.__OnClickShamanOff))
                for key, (onHandler, offHandler) in zip(WAR_CLASS_KEYS, handlers):
                    getattr(self, key + "OnBtn").SAFE_SetEvent(onHandler)
                    getattr(self, key + "OffBtn").SAFE_SetEvent(offHandler)
                for key in WAR_CLASS_KEYS:
                    getattr(self, key + "OnBtn").Down()
        except Exception:
            exception.Abort("DeclareGuildWarWindow.__CreateDialog - BindObject")
        if constInfo.GUILD_WAR_TYPE_SELECT_ENABLE == 0:
            typeRow.Hide()
        if app.QEL_ENABLE_GUILD_WAR_ARENA_ONLY:
            _ArenaOnlyTypeRow(self)
            _ClickRadioButton(self.typeButtonList, 1)
            self.type = 1
        else:
            self.typeButtonList[0].SAFE_SetEvent(self.__OnClickTypeButtonNormal)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            self.typeButtonList[2].SAFE_SetEvent(self.__OnClickTypeButtonCTF)
            _ClickRadioButton(self.typeButtonList, 0)
        self.SetAcceptEvent(ui.__mem_func__(self.__OnOK))
        self.SetCancelEvent(ui.__mem_func__(self.__OnCancel))

    def Open(self):
        self.inputValue.SetFocus()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    Close = _WarDialogClose
    SetTitle = _WarDialogSetTitle
    SetNumberMode = _WarDialogSetNumberMode
    SetSecretMode = _WarDialogSetSecretMode
    SetFocus = _WarDialogSetFocus
    SetMaxLength = _WarDialogSetMaxLength
    SetSlotWidth = _WarDialogSetSlotWidth
    SetBoardWidth = _WarDialogSetBoardWidth
    SetAcceptEvent = _WarDialogSetAcceptEvent
    SetCancelEvent = _WarDialogSetCancelEvent
    GetType = _WarDialogGetType
    GetText = _WarDialogGetText

    def __SetClassStatus(self, cls, status):
        self.warOptionStatus[cls] = status
        _ShowClassPair(getattr(self, cls + "OnBtn"), getattr(self, cls + "OffBtn"), status)

    def __OnClickWarriorOn(self):
        self.__SetClassStatus("warrior", True)

    def __OnClickWarriorOff(self):
        self.__SetClassStatus("warrior", False)

    def __OnClickAssassinOn(self):
        self.__SetClassStatus("assassin", True)

    def __OnClickAssassinOff(self):
        self.__SetClassStatus("assassin", False)

    def __OnClickSuraOn(self):
        self.__SetClassStatus("sura", True)

    def __OnClickSuraOff(self):
        self.__SetClassStatus("sura", False)

    def __OnClickShamanOn(self):
        self.__SetClassStatus("shaman", True)

    def __OnClickShamanOff(self):
        self.__SetClassStatus("shaman", False)

    def __OnOK(self):
        text = self.GetText()
        type = self.GetType()
        if "" == text:
            return None
        if app.QEL_ENABLE_GUILD_WAR_OPTION:
            score = self.inputValueScore.GetText()
            minLevel = self.inputValueMinSeviye.GetText()
            maxPlayer = self.inputValueUser.GetText()
            flags = ["y" if self.warOptionStatus[key] else "n" for key in WAR_CLASS_KEYS]
            net.SendChatPacket("/war %s %d %s %s %s %s %s %s %s" % tuple([text, type, score, minLevel, maxPlayer] + flags))
        else:
            net.SendChatPacket("/war %s %d" % (text, type))
        self.Close()
        return 1

    def __OnCancel(self):
        self.Close()
        return 1

    def __OnClickTypeButtonNormal(self):
        self.__ClickTypeRadioButton(0)

    def __OnClickTypeButtonWarp(self):
        self.__ClickTypeRadioButton(1)

    def __OnClickTypeButtonCTF(self):
        self.__ClickTypeRadioButton(2)

    def __ClickTypeRadioButton(self, type):
        _ClickRadioButton(self.typeButtonList, type)
        self.type = type

    def __ClickRadioButton(self, buttonList, buttonIndex):
        _ClickRadioButton(buttonList, buttonIndex)


class AcceptGuildWarDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.type = 0
        self.guildName = ""
        self.warType = 0
        self.savedClassStatus = (True, True, True, True)
        self.__CreateDialog()

    def __del__(self):
        print(LINE_HYPHENS + " DELETE AcceptGuildWarDialog")
        ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/acceptguildwardialog.py")
        except Exception:
            exception.Abort("AcceptGuildWarWindow.__CreateDialog - LoadScript")
        try:
            typeRow = _BindWarDialogChildren(self)
            self.optionScoreText = None
            self.optionUserText = None
            self.optionLevelText = None
            for key in WAR_CLASS_KEYS:
                setattr(self, key + "OnBtn", None)
                setattr(self, key + "OffBtn", None)
            if app.QEL_ENABLE_GUILD_WAR_OPTION:
                self.optionScoreText = self.GetChild("InputValueScore")
                self.optionUserText = self.GetChild("InputValueUser")
                self.optionLevelText = self.GetChild("InputValueMinSeviye")
                _BindClassButtons(self)
        except Exception:
            exception.Abort("AcceptGuildWarWindow.__CreateDialog - BindObject")
        if constInfo.GUILD_WAR_TYPE_SELECT_ENABLE == 0:
            typeRow.Hide()
        if app.QEL_ENABLE_GUILD_WAR_ARENA_ONLY:
            _ArenaOnlyTypeRow(self)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            _ClickRadioButton(self.typeButtonList, 1)
        else:
            self.typeButtonList[0].SAFE_SetEvent(self.__OnClickTypeButtonNormal)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            self.typeButtonList[2].SAFE_SetEvent(self.__OnClickTypeButtonCTF)
            _ClickRadioButton(self.typeButtonList, 0)

    def Open(self, guildName, warType):
        self.guildName = guildName
        self.warType = warType
        self.__ClickSelectedTypeRadioButton()
        self.inputValue.SetText(guildName)
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def SetWarOptionInfo(self, score, minLevel, maxPlayer, warrior, assassin, sura, shaman):
        self.savedClassStatus = (warrior, assassin, sura, shaman)
        if self.optionScoreText:
            self.optionScoreText.SetText(str(score))
        if self.optionUserText:
            self.optionUserText.SetText(str(maxPlayer))
        if self.optionLevelText:
            self.optionLevelText.SetText(str(minLevel))
        self.__ApplyClassButtons()
        for key in WAR_CLASS_KEYS:
            for suffix in ("OnBtn", "OffBtn"):
                button = getattr(self, key + suffix)
                if button:
                    button.SAFE_SetEvent(self.__ApplyClassButtons)

    def __ApplyClassButtons(self):
        for key, status in zip(WAR_CLASS_KEYS, self.savedClassStatus):
            onButton = getattr(self, key + "OnBtn")
            offButton = getattr(self, key + "OffBtn")
            if onButton and offButton:
                _ShowClassPair(onButton, offButton, status)

    def GetGuildName(self):
        return self.guildName

    def SAFE_SetAcceptEvent(self, event):
        self.SetAcceptEvent(ui.__mem_func__(event))

    def SAFE_SetCancelEvent(self, event):
        self.SetCancelEvent(ui.__mem_func__(event))

    Close = _WarDialogClose
    SetTitle = _WarDialogSetTitle
    SetNumberMode = _WarDialogSetNumberMode
    SetSecretMode = _WarDialogSetSecretMode
    SetFocus = _WarDialogSetFocus
    SetMaxLength = _WarDialogSetMaxLength
    SetSlotWidth = _WarDialogSetSlotWidth
    SetBoardWidth = _WarDialogSetBoardWidth
    SetAcceptEvent = _WarDialogSetAcceptEvent
    SetCancelEvent = _WarDialogSetCancelEvent
    GetType = _WarDialogGetType
    GetText = _WarDialogGetText

    def __ClickSelectedTypeRadioButton(self):
        self.__ClickTypeRadioButton(self.warType)

    # The kind of war is the declaring guild's choice: every type button shows it again.
    def __OnClickTypeButtonNormal(self):
        self.__ClickSelectedTypeRadioButton()

    def __OnClickTypeButtonWarp(self):
        self.__ClickSelectedTypeRadioButton()

    def __OnClickTypeButtonCTF(self):
        self.__ClickSelectedTypeRadioButton()

    def __ClickTypeRadioButton(self, type):
        _ClickRadioButton(self.typeButtonList, type)
        self.type = type

    def __ClickRadioButton(self, buttonList, buttonIndex):
        _ClickRadioButton(buttonList, buttonIndex)


# ---------------------------------------------------------------------------------------------
# War score board


class GuildWarScoreBoard(ui.ThinBoard):
    def __init__(self):
        ui.ThinBoard.__init__(self)
        self.Initialize()

    def __del__(self):
        ui.ThinBoard.__del__(self)

    def Initialize(self):
        self.allyGuildID = 0
        self.enemyGuildID = 0
        self.allyDataDict = {}
        self.enemyDataDict = {}
        self.readyButton = None
        self.readyWnd = None
        self.readyClicked = False

    def Open(self, allyGuildID, enemyGuildID):
        self.allyGuildID = allyGuildID
        self.enemyGuildID = enemyGuildID
        self.SetPosition(10, wndMgr.GetScreenHeight() - 100)
        self.AddFlag("float")
        self.AddFlag("movable")
        if app.QEL_ENABLE_GUILD_FENCE:
            self.__MakeReadyWindow()
        self.allyDataDict = self.__MakeSide(allyGuildID, 9, guild.GetGuildName() or "")
        self.enemyDataDict = self.__MakeSide(enemyGuildID, 27, self.__KnownEnemyName() or "")
        self.__RefreshName()

    def __MakeReadyWindow(self):
        readyWnd = ui.ScriptWindow()
        readyWnd.SetSize(61, 21)
        readyWnd.AddFlag("float")
        readyWnd.Hide()
        self.readyWnd = readyWnd
        button = ui.Button()
        button.SetParent(readyWnd)
        button.SetUpVisual(PUBLIC_PATH + "Middle_Button_01.sub")
        button.SetOverVisual(PUBLIC_PATH + "Middle_Button_02.sub")
        button.SetDownVisual(PUBLIC_PATH + "Middle_Button_03.sub")
        button.SetText(uiScriptLocale.GUILD_WAR_READY)
        button.SetPosition(0, 0)
        button.SetEvent(ui.__mem_func__(self.__OnClickReady))
        button.Show()
        self.readyButton = button
        self.readyClicked = False

    def __MakeSide(self, guildID, y, name):
        mark = ui.MarkBox()
        mark.SetParent(self)
        mark.SetIndex(guildID)
        mark.SetPosition(10, y)
        mark.Show()
        text = ui.TextLine()
        text.SetParent(self)
        text.SetPosition(30, y)
        text.SetHorizontalAlignLeft()
        text.Show()
        return {"NAME": name, "SCORE": 0, "MEMBER_COUNT": -1, "MARK": mark, "TEXT": text}

    def __KnownEnemyName(self):
        name = guild.GetGuildName(self.enemyGuildID)
        if name and name != "Noname":
            return name
        return None

    def __GetDataDict(self, ID):
        if ID == self.allyGuildID:
            return self.allyDataDict
        if ID == self.enemyGuildID:
            return self.enemyDataDict
        return None

    def __RefreshName(self):
        ownName = guild.GetGuildName()
        if ownName:
            self.allyDataDict["NAME"] = ownName
        enemyName = self.__KnownEnemyName()
        if enemyName:
            self.enemyDataDict["NAME"] = enemyName
        allyName = self.allyDataDict["NAME"] or "..."
        enemyName = self.enemyDataDict["NAME"] or "..."
        longest = max(len(allyName), len(enemyName))
        if -1 in (self.allyDataDict["MEMBER_COUNT"], self.enemyDataDict["MEMBER_COUNT"]):
            self.SetSize(30 + 6 * longest + 40, 50)
            for side, name in ((self.allyDataDict, allyName), (self.enemyDataDict, enemyName)):
                side["TEXT"].SetText("%s %d" % (name, side["SCORE"]))
        else:
            self.SetSize(30 + 6 * longest + 40 + 15, 50)
            for side, name in ((self.allyDataDict, allyName), (self.enemyDataDict, enemyName)):
                side["TEXT"].SetText("%s (%d) %d" % (name, side["MEMBER_COUNT"], side["SCORE"]))
        if self.readyWnd and not self.readyClicked:
            if background.GetCurrentMapName() == WAR_ARENA_MAP:
                x, y = self.GetGlobalPosition()
                self.readyWnd.SetPosition(x, y - 23)
                self.readyWnd.Show()
            else:
                self.readyWnd.Hide()

    def __OnClickReady(self):
        net.SendChatPacket("/war_ready")
        self.readyClicked = True
        if self.readyWnd:
            self.readyWnd.Hide()

    def SetScore(self, gainGuildID, opponetGuildID, point):
        side = self.__GetDataDict(gainGuildID)
        if not side:
            return
        side["SCORE"] = point
        self.__RefreshName()

    def UpdateMemberCount(self, guildID1, memberCount1, guildID2, memberCount2):
        side1 = self.__GetDataDict(guildID1)
        side2 = self.__GetDataDict(guildID2)
        if side1:
            side1["MEMBER_COUNT"] = memberCount1
        if side2:
            side2["MEMBER_COUNT"] = memberCount2
        self.__RefreshName()


# ---------------------------------------------------------------------------------------------
# Widgets of the pages


class MouseReflector(ui.Window):
    def __init__(self, parent):
        ui.Window.__init__(self)
        self.SetParent(parent)
        self.AddFlag("not_pick")
        self.isDown = False

    def Down(self):
        self.isDown = True

    def Up(self):
        self.isDown = False

    def OnRender(self):
        if self.isDown:
            grp.SetColor(ui.WHITE_COLOR)
        else:
            grp.SetColor(ui.HALF_WHITE_COLOR)
        x, y = self.GetGlobalPosition()
        grp.RenderBar(x + 2, y + 2, self.GetWidth() - 4, self.GetHeight() - 4)


class EditableTextSlot(ui.ImageBox):
    def __init__(self, parent, x, y):
        ui.ImageBox.__init__(self)
        self.SetParent(parent)
        self.SetPosition(x, y)
        self.LoadImage(PUBLIC_PATH + "Parameter_Slot_02.sub")
        self.mouseReflector = MouseReflector(self)
        self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())
        self.Enable = True
        self.textLine = ui.MakeTextLine(self)
        self.event = _DoNothing
        self.arg = 0
        self.Show()
        self.mouseReflector.UpdateRect()

    def __del__(self):
        ui.ImageBox.__del__(self)

    def SetText(self, text):
        self.textLine.SetText(text)

    def SetEvent(self, event, arg):
        self.event = event
        self.arg = arg

    def Disable(self):
        self.Enable = False

    def OnMouseOverIn(self):
        if self.Enable:
            self.mouseReflector.Show()

    def OnMouseOverOut(self):
        if self.Enable:
            self.mouseReflector.Hide()

    def OnMouseLeftButtonDown(self):
        if self.Enable:
            self.mouseReflector.Down()

    def OnMouseLeftButtonUp(self):
        if self.Enable:
            self.mouseReflector.Up()
            self.event(self.arg)


class CheckBox(ui.ImageBox):
    def __init__(self, parent, x, y, event, filename=PUBLIC_PATH + "Parameter_Slot_01.sub"):
        ui.ImageBox.__init__(self)
        self.SetParent(parent)
        self.SetPosition(x, y)
        self.LoadImage(filename)
        self.mouseReflector = MouseReflector(self)
        self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())
        image = ui.MakeImageBox(self, PUBLIC_PATH + "check_image.sub", 0, 0)
        image.AddFlag("not_pick")
        image.SetWindowHorizontalAlignCenter()
        image.SetWindowVerticalAlignCenter()
        image.Hide()
        self.Enable = True
        self.image = image
        self.event = event
        self.Show()
        self.mouseReflector.UpdateRect()

    def __del__(self):
        ui.ImageBox.__del__(self)

    def SetCheck(self, flag):
        if flag:
            self.image.Show()
        else:
            self.image.Hide()

    def Disable(self):
        self.Enable = False

    def OnMouseOverIn(self):
        if not self.Enable:
            return
        self.mouseReflector.Show()

    def OnMouseOverOut(self):
        if not self.Enable:
            return
        self.mouseReflector.Hide()

    def OnMouseLeftButtonDown(self):
        if not self.Enable:
            return
        self.mouseReflector.Down()

    def OnMouseLeftButtonUp(self):
        if not self.Enable:
            return
        self.mouseReflector.Up()
        self.event()


class ChangeGradeNameDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.gradeNameSlot = None
        self.gradeNumber = 0

    def Open(self):
        self.gradeNameSlot.SetText("")
        self.gradeNameSlot.SetFocus()
        xMouse, yMouse = wndMgr.GetMousePosition()
        self.SetPosition(xMouse - self.GetWidth() // 2, yMouse + 50)
        self.SetTop()
        self.Show()

    def Close(self):
        self.gradeNameSlot.KillFocus()
        self.Hide()
        return True

    def SetGradeNumber(self, gradeNumber):
        self.gradeNumber = gradeNumber

    def GetGradeNumber(self):
        return self.gradeNumber

    def GetGradeName(self):
        return self.gradeNameSlot.GetText()

    def OnPressEscapeKey(self):
        self.Close()
        return True


class CommentSlot(ui.Window):
    TEXT_LIMIT = 35

    def __init__(self):
        ui.Window.__init__(self)
        self.slotImage = ui.MakeImageBox(self, PUBLIC_PATH + "Parameter_Slot_06.sub", 0, 0)
        self.slotImage.AddFlag("not_pick")
        self.slotSimpleText = ui.MakeTextLine(self)
        self.slotSimpleText.SetPosition(4, -1)
        if localeInfo.IsARABIC():
            self.slotSimpleText.SetWindowHorizontalAlignCenter()
            self.slotSimpleText.SetHorizontalAlignCenter()
        else:
            self.slotSimpleText.SetWindowHorizontalAlignLeft()
            self.slotSimpleText.SetHorizontalAlignLeft()
        self.bar = ui.SlotBar()
        self.bar.SetParent(self)
        self.bar.AddFlag("not_pick")
        self.bar.Hide()
        self.slotFullText = ui.MakeTextLine(self)
        self.slotFullText.SetPosition(2, 0)
        self.slotFullText.SetWindowHorizontalAlignLeft()
        self.slotFullText.SetHorizontalAlignLeft()
        self.SetSize(self.slotImage.GetWidth(), self.slotImage.GetHeight())
        self.len = 0

    def SetText(self, text):
        self.len = len(text)
        if len(text) > self.TEXT_LIMIT:
            limitText = grpText.GetSplitingTextLine(text, self.TEXT_LIMIT - 3, 0)
            self.slotSimpleText.SetText(limitText + "...")
            self.bar.SetSize(self.len * 6 + 5, 17)
        else:
            self.slotSimpleText.SetText(text)
        self.slotFullText.SetText(text)
        self.slotFullText.SetPosition(2, 0)
        self.slotFullText.Hide()

    def OnMouseOverIn(self):
        if self.len > self.TEXT_LIMIT:
            self.bar.Show()
            self.slotFullText.Show()

    def OnMouseOverOut(self):
        if self.len > self.TEXT_LIMIT:
            self.bar.Hide()
            self.slotFullText.Hide()


# ---------------------------------------------------------------------------------------------
# The guild window

PAGE_TABLE = (
    ("GUILD_INFO", "uiscript/guildwindow_guildinfopage.py", "GUILD_TILE_INFO", "Tab_01", "Tab_Button_01"),
    ("BOARD", "uiscript/guildwindow_boardpage.py", "GUILD_TILE_BOARD", "Tab_02", "Tab_Button_02"),
    ("MEMBER", "uiscript/guildwindow_memberpage.py", "GUILD_TILE_MEMBER", "Tab_03", "Tab_Button_03"),
    ("BASE_INFO", "uiscript/guildwindow_baseinfopage.py", "GUILD_TILE_BASEINFO", "Tab_04", "Tab_Button_04"),
    ("SKILL", "uiscript/guildwindow_guildskillpage.py", "GUILD_TILE_SKILL", "Tab_05", "Tab_Button_05"),
    ("GRADE", "uiscript/guildwindow_gradepage.py", "GUILD_TILE_GRADE", "Tab_06", "Tab_Button_06"),
)
PAGE_TITLES = {"GUILD_TILE_INFO": lambda: localeInfo.GUILD_TILE_INFO,
               "GUILD_TILE_BOARD": lambda: localeInfo.GUILD_TILE_BOARD,
               "GUILD_TILE_MEMBER": lambda: localeInfo.GUILD_TILE_MEMBER,
               "GUILD_TILE_BASEINFO": lambda: localeInfo.GUILD_TILE_BASEINFO,
               "GUILD_TILE_SKILL": lambda: localeInfo.GUILD_TILE_SKILL,
               "GUILD_TILE_GRADE": lambda: localeInfo.GUILD_TILE_GRADE}
INFO_PAGE_CHILDREN = (
    ("nameSlot", "GuildNameValue"), ("masterNameSlot", "GuildMasterNameValue"), ("guildLevelSlot", "GuildLevelValue"),
    ("curExpSlot", "CurrentExperienceValue"), ("lastExpSlot", "LastExperienceValue"),
    ("memberCountSlot", "GuildMemberCountValue"), ("levelAverageSlot", "GuildMemberLevelAverageValue"),
    ("uploadMarkButton", "UploadGuildMarkButton"), ("uploadSymbolButton", "UploadGuildSymbolButton"),
    ("declareWarButton", "DeclareWarButton"),
)
SKILL_PAGE_CHILDREN = (
    ("skillPoint", "Skill_Plus_Value"), ("passiveSlot", "Passive_Skill_Slot_Table"),
    ("activeSlot", "Active_Skill_Slot_Table"), ("affectSlot", "Affect_Slot_Table"),
    ("gpGauge", "Dragon_God_Power_Gauge"), ("gpValue", "Dragon_God_Power_Value"), ("btnHealGSP", "Heal_GSP_Button"),
)
PLUS_BUTTON_IMAGES = ("d:/quor vuva/ui/game/windows/btn_plus_up.sub", "d:/quor vuva/ui/game/windows/btn_plus_over.sub",
                      "d:/quor vuva/ui/game/windows/btn_plus_down.sub")
BOARD_LINE_COUNT = 12
UNLIMITED_MEMBERS = 0xffff
KEY_F5 = 63


class GuildWindow(ui.ScriptWindow):
    JOB_NAME = {0: localeInfo.JOB_WARRIOR, 1: localeInfo.JOB_ASSASSIN, 2: localeInfo.JOB_SURA, 3: localeInfo.JOB_SHAMAN}
    if app.ENABLE_WOLFMAN_CHARACTER:
        JOB_NAME.update({4: localeInfo.JOB_WOLFMAN})

    GUILD_SKILL_PASSIVE_SLOT = 0
    GUILD_SKILL_ACTIVE_SLOT = 1
    GUILD_SKILL_AFFECT_SLOT = 2

    GRADE_SLOT_NAME = 0
    GRADE_ADD_MEMBER_AUTHORITY = 1
    GRADE_REMOVE_MEMBER_AUTHORITY = 2
    GRADE_NOTICE_AUTHORITY = 3
    GRADE_SKILL_AUTHORITY = 4

    MEMBER_LINE_COUNT = 13

    class PageWindow(ui.ScriptWindow):
        def __init__(self, parent, filename):
            ui.ScriptWindow.__init__(self)
            self.SetParent(parent)
            self.filename = filename

        def GetScriptFileName(self):
            return self.filename

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" ==================================== DESTROYED GUILD WINDOW")

    def __Initialize(self):
        self.board = None
        self.pageName = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pickDialog = None
        self.questionDialog = None
        self.offerDialog = None
        self.popupDialog = None
        self.moneyDialog = None
        self.changeGradeNameDialog = None
        self.popup = None
        self.popupMessage = None
        self.commentSlot = None
        self.pageWindow = None
        self.tooltipSkill = None
        self.memberLinePos = 0
        self.enemyGuildNameList = []

    def Destroy(self):
        self.ClearDictionary()
        self.board = None
        self.pageName = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pickDialog = None
        self.questionDialog = None
        self.markSelectDialog = None
        self.symbolSelectDialog = None
        if self.offerDialog:
            self.offerDialog.Destroy()
            self.offerDialog = None
        if self.popupDialog:
            self.popupDialog.ClearDictionary()
            self.popupDialog = None
        if self.changeGradeNameDialog:
            self.changeGradeNameDialog.ClearDictionary()
            self.changeGradeNameDialog = None
        self.popupMessage = None
        self.commentSlot = None
        if self.pageWindow:
            for page in self.pageWindow.values():
                page.ClearDictionary()
        self.pageWindow = None
        self.tooltipSkill = None
        self.moneyDialog = None
        self.enemyGuildNameList = []
        self.ClearDictionary()
        self.__Initialize()

    Destroy = ui.WindowDestroy(Destroy)

    # -- frame ------------------------------------------------------------------------------

    def CanOpen(self):
        return guild.IsGuildEnable()

    def Show(self):
        if self.isLoaded == 0:
            self.isLoaded = 1
            self.__LoadWindow()
        self.RefreshGuildInfoPage()
        self.RefreshGuildBoardPage()
        self.RefreshGuildMemberPage()
        self.RefreshGuildSkillPage()
        self.RefreshGuildGradePage()
        ui.ScriptWindow.Show(self)

    def Open(self):
        self.Show()
        self.SetCenterPosition()
        self.SetTop()
        self.largeMarkBox.SetIndex(net.GetGuildID())
        self.largeMarkBox.SetScale(3)
        if localeInfo.IsARABIC():
            self.largeMarkBox.SetPosition(self.largeMarkBox.GetWidth() + 32, 1)

    def Close(self):
        self.__CloseAllGuildMemberPageGradeComboBox()
        # The interface may close a window it never showed: there are no dialogs yet then.
        if self.offerDialog:
            self.offerDialog.Close()
        if self.popupDialog:
            self.popupDialog.Hide()
        if self.changeGradeNameDialog:
            self.changeGradeNameDialog.Hide()
        self.Hide()
        if self.tooltipSkill:
            self.tooltipSkill.Hide()
        self.pickDialog = None
        self.questionDialog = None
        self.moneyDialog = None

    def DeleteGuild(self):
        self.RefreshGuildInfoPage()
        self.RefreshGuildBoardPage()
        self.RefreshGuildMemberPage()
        self.RefreshGuildSkillPage()
        self.RefreshGuildGradePage()
        self.Hide()

    def SetSkillToolTip(self, tooltipSkill):
        self.tooltipSkill = tooltipSkill

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def SelectPage(self, arg):
        if "BOARD" == arg:
            self.OnRefreshComments()
        for key, button in self.tabButtonDict.items():
            if arg != key:
                button.SetUp()
        for key, image in self.tabDict.items():
            if arg == key:
                image.Show()
            else:
                image.Hide()
        for key, page in self.pageWindow.items():
            if arg == key:
                page.Show()
            else:
                page.Hide()
        self.board.SetTitleName(self.pageName[arg])
        self.__CloseAllGuildMemberPageGradeComboBox()

    def __CloseAllGuildMemberPageGradeComboBox(self):
        if not self.pageWindow:
            return
        page = self.pageWindow["MEMBER"]
        for slotList in getattr(page, "memberDict", {}).values():
            slotList[1].CloseListBox()

    def __PopupMessage(self, msg):
        self.popupMessage.SetText(msg)
        self.popupDialog.SetCenterPosition()
        self.popupDialog.SetTop()
        self.popupDialog.Show()

    def __LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsARABIC():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "guildwindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, "uiscript/guildwindow.py")
            self.popupDialog = ui.ScriptWindow()
            pyScrLoader.LoadScriptFile(self.popupDialog, "UIScript/PopupDialog.py")
            self.changeGradeNameDialog = ChangeGradeNameDialog()
            pyScrLoader.LoadScriptFile(self.changeGradeNameDialog, "uiscript/changegradenamedialog.py")
            self.pageWindow = {}
            for key, fileName, titleKey, tabName, buttonName in PAGE_TABLE:
                self.pageWindow[key] = self.PageWindow(self, fileName)
            for page in self.pageWindow.values():
                pyScrLoader.LoadScriptFile(page, page.GetScriptFileName())
        except Exception:
            exception.Abort("GuildWindow.__LoadWindow.LoadScript")

        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.pageName = dict((key, PAGE_TITLES[titleKey]()) for key, fileName, titleKey, tabName, buttonName
                                 in PAGE_TABLE)
            self.tabDict = dict((key, getObject(tabName)) for key, fileName, titleKey, tabName, buttonName
                                in PAGE_TABLE)
            self.tabButtonDict = dict((key, getObject(buttonName)) for key, fileName, titleKey, tabName, buttonName
                                      in PAGE_TABLE)
            self.popupMessage = self.popupDialog.GetChild("message")
            self.popupDialog.GetChild("accept").SetEvent(ui.__mem_func__(self.popupDialog.Hide))
            gradeDialog = self.changeGradeNameDialog
            gradeDialog.GetChild("AcceptButton").SetEvent(ui.__mem_func__(self.OnChangeGradeName))
            gradeDialog.GetChild("CancelButton").SetEvent(ui.__mem_func__(gradeDialog.Hide))
            gradeDialog.GetChild("Board").SetCloseEvent(ui.__mem_func__(gradeDialog.Hide))
            gradeDialog.gradeNameSlot = gradeDialog.GetChild("GradeNameValue")
            gradeDialog.gradeNameSlot.OnIMEReturn = ui.__mem_func__(self.OnChangeGradeName)
            gradeDialog.gradeNameSlot.OnPressEscapeKey = ui.__mem_func__(gradeDialog.Close)
            boardPage = self.pageWindow["BOARD"]
            self.commentSlot = boardPage.GetChild("CommentValue")
            self.commentSlot.OnIMEReturn = ui.__mem_func__(self.OnPostComment)
            self.commentSlot.OnKeyDown = lambda key, argSelf=self: argSelf.OnKeyDownInBoardPage(key)
            boardPage.GetChild("RefreshButton").SetEvent(ui.__mem_func__(self.OnRefreshComments))
            memberPage = self.pageWindow["MEMBER"]
            scrollBar = memberPage.GetChild("ScrollBar")
            scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScrollMemberLine))
            memberPage.scrollBar = scrollBar
        except Exception:
            exception.Abort("GuildWindow.__LoadWindow.BindObject")

        self.__MakeInfoPage()
        self.__MakeBoardPage()
        self.__MakeMemberPage()
        self.__MakeBaseInfoPage()
        self.__MakeSkillPage()
        self.__MakeGradePage()

        for page in self.pageWindow.values():
            page.UpdateRect()
        for key, button in self.tabButtonDict.items():
            button.SetEvent(self.SelectPage, key)
        self.tabButtonDict["BASE_INFO"].Disable()
        if DISABLE_GUILD_SKILL:
            self.tabButtonDict["SKILL"].Disable()
        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        self.board.SetTitleColor(0xffffffff)
        self.SelectPage("GUILD_INFO")

        self.offerDialog = self.__MakeAmountDialog()
        self.offerDialog.LoadDialog()
        self.offerDialog.SetMax(9)
        self.offerDialog.SetTitleName(localeInfo.GUILD_OFFER_EXP)
        self.offerDialog.SetAcceptEvent(ui.__mem_func__(self.OnOffer))

    def __MakeAmountDialog(self):
        if app.ENABLE_CHEQUE_SYSTEM:
            return uiPickETC.PickETCDialog()
        return uiPickMoney.PickMoneyDialog()

    # -- information page --------------------------------------------------------------------

    def __MakeInfoPage(self):
        page = self.pageWindow["GUILD_INFO"]
        try:
            for attribute, childName in INFO_PAGE_CHILDREN:
                setattr(page, attribute, page.GetChild(childName))
            try:
                page.guildMoneySlot = page.GetChild("GuildMoneyValue")
            except KeyError:
                page.guildMoneySlot = None
            try:
                page.GetChild("DepositButton").SetEvent(ui.__mem_func__(self.__OnClickDepositButton))
                page.GetChild("WithdrawButton").SetEvent(ui.__mem_func__(self.__OnClickWithdrawButton))
            except KeyError:
                pass
            page.uploadMarkButton.SetEvent(ui.__mem_func__(self.__OnClickSelectGuildMarkButton))
            page.uploadSymbolButton.SetEvent(ui.__mem_func__(self.__OnClickSelectGuildSymbolButton))
            page.declareWarButton.SetEvent(ui.__mem_func__(self.__OnClickDeclareWarButton))
            page.GetChild("OfferButton").SetEvent(ui.__mem_func__(self.__OnClickOfferButton))
            for number in range(1, 7):
                page.GetChild("EnemyGuildCancel%d" % number).Hide()
            for number in range(1, 7):
                self.enemyGuildNameList.append(page.GetChild("EnemyGuildName%d" % number))
            self.largeMarkBox = page.GetChild("LargeGuildMark")
        except Exception:
            exception.Abort("GuildWindow.__MakeInfoPage")
        self.largeMarkBox.AddFlag("not_pick")
        self.markSelectDialog = uiUploadMark.MarkSelectDialog()
        self.markSelectDialog.SAFE_SetSelectEvent(self.__OnSelectMark)
        self.symbolSelectDialog = uiUploadMark.SymbolSelectDialog()
        self.symbolSelectDialog.SAFE_SetSelectEvent(self.__OnSelectSymbol)

    def RefreshGuildInfoPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["GUILD_INFO"]
        page.nameSlot.SetText(guild.GetGuildName())
        page.masterNameSlot.SetText(guild.GetGuildMasterName())
        page.guildLevelSlot.SetText(str(guild.GetGuildLevel()))
        if page.guildMoneySlot:
            page.guildMoneySlot.SetText(str(guild.GetGuildMoney()))
        curExp, lastExp = guild.GetGuildExperience()
        page.curExpSlot.SetText(str(curExp * 100))
        page.lastExpSlot.SetText(str(lastExp * 100))
        curMemberCount, maxMemberCount = guild.GetGuildMemberCount()
        if maxMemberCount == UNLIMITED_MEMBERS:
            page.memberCountSlot.SetText("%d / %s " % (curMemberCount, localeInfo.GUILD_MEMBER_COUNT_INFINITY))
        else:
            page.memberCountSlot.SetText("%d / %d" % (curMemberCount, maxMemberCount))
        page.levelAverageSlot.SetText(str(guild.GetGuildMemberLevelAverage()))
        if player.GetMainCharacterName() == guild.GetGuildMasterName():
            page.uploadMarkButton.Show()
            if DISABLE_DECLARE_WAR:
                page.declareWarButton.Hide()
            else:
                page.declareWarButton.Show()
            if guild.HasGuildLand():
                page.uploadSymbolButton.Show()
            else:
                page.uploadSymbolButton.Hide()
        else:
            page.uploadMarkButton.Hide()
            page.declareWarButton.Hide()
            page.uploadSymbolButton.Hide()
        for i in range(guild.ENEMY_GUILD_SLOT_MAX_COUNT):
            name = guild.GetEnemyGuildName(i)
            self.enemyGuildNameList[i].SetText(name if name else localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)

    def __OnClickSelectGuildMarkButton(self):
        if guild.GetGuildLevel() < int(localeInfo.GUILD_MARK_MIN_LEVEL):
            self.__PopupMessage(localeInfo.GUILD_MARK_NOT_ENOUGH_LEVEL)
        elif not guild.MainPlayerHasAuthority(guild.AUTH_NOTICE):
            self.__PopupMessage(localeInfo.GUILD_NO_NOTICE_PERMISSION)
        else:
            self.markSelectDialog.Open()

    def __OnClickSelectGuildSymbolButton(self):
        if guild.MainPlayerHasAuthority(guild.AUTH_NOTICE):
            self.symbolSelectDialog.Open()
        else:
            self.__PopupMessage(localeInfo.GUILD_NO_NOTICE_PERMISSION)

    def __OnClickDeclareWarButton(self):
        inputDialog = DeclareGuildWarDialog()
        inputDialog.Open()
        self.inputDialog = inputDialog

    def __OnSelectMark(self, markFileName):
        path = _UploadName(markFileName)
        if path is None:
            return None
        ret = net.UploadMark(path)
        if net.ERROR_MARK_UPLOAD_NEED_RECONNECT == ret:
            self.__PopupMessage(localeInfo.UPLOAD_MARK_UPLOAD_NEED_RECONNECT)
        return ret

    def __OnSelectSymbol(self, symbolFileName):
        path = _UploadName(symbolFileName)
        if path is not None:
            net.UploadSymbol(path)

    def __OnClickOfferButton(self):
        curEXP = unsigned32(player.GetStatus(player.EXP))
        if curEXP <= 100:
            self.__PopupMessage(localeInfo.GUILD_SHORT_EXP)
            return
        self.offerDialog.Open(curEXP, 100)

    def __OnClickDepositButton(self):
        self.moneyDialog = self.__OpenMoneyDialog(localeInfo.GUILD_DEPOSIT, self.OnDeposit, player.GetMoney())

    def __OnClickWithdrawButton(self):
        self.moneyDialog = self.__OpenMoneyDialog(localeInfo.GUILD_WITHDRAW, self.OnWithdraw, guild.GetGuildMoney())

    def __OpenMoneyDialog(self, title, event, maxValue):
        moneyDialog = uiPickMoney.PickMoneyDialog()
        moneyDialog.LoadDialog()
        moneyDialog.SetMax(6)
        moneyDialog.SetTitleName(title)
        moneyDialog.SetAcceptEvent(ui.__mem_func__(event))
        moneyDialog.Open(maxValue)
        return moneyDialog

    def OnOffer(self, exp):
        net.SendGuildOfferPacket(exp)

    def OnDeposit(self, money):
        net.SendGuildDepositMoneyPacket(money)

    def OnWithdraw(self, money):
        net.SendGuildWithdrawMoneyPacket(money)

    def __IsOwnWar(self, guildSelf):
        return self.isLoaded != 0 and guild.GetGuildID() == guildSelf

    def OnStartGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return
        guildName = guild.GetGuildName(guildOpp)
        for guildNameTextLine in self.enemyGuildNameList:
            if localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY == guildNameTextLine.GetText():
                guildNameTextLine.SetText(guildName)
                return

    def OnEndGuildWar(self, guildSelf, guildOpp):
        if not self.__IsOwnWar(guildSelf):
            return
        guildName = guild.GetGuildName(guildOpp)
        for guildNameTextLine in self.enemyGuildNameList:
            if guildName == guildNameTextLine.GetText():
                guildNameTextLine.SetText(localeInfo.GUILD_INFO_ENEMY_GUILD_EMPTY)
                return

    # -- dragon-god power recovery -----------------------------------------------------------

    def __OnOpenHealGSPBoard(self):
        curPoint, maxPoint = guild.GetDragonPowerPoint()
        if maxPoint - curPoint <= 0:
            self.__PopupMessage(localeInfo.GUILD_CANNOT_HEAL_GSP_ANYMORE)
            return
        pickDialog = self.__MakeAmountDialog()
        pickDialog.LoadDialog()
        pickDialog.SetMax(9)
        pickDialog.SetTitleName(localeInfo.GUILD_HEAL_GSP)
        pickDialog.SetAcceptEvent(ui.__mem_func__(self.__OnOpenHealGSPQuestionDialog))
        pickDialog.Open(maxPoint - curPoint, 1)
        self.pickDialog = pickDialog

    def __OnOpenHealGSPQuestionDialog(self, healGSP):
        money = healGSP * constInfo.GUILD_MONEY_PER_GSP
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(localeInfo.GUILD_DO_YOU_HEAL_GSP % (money, healGSP))
        questionDialog.SetAcceptEvent(ui.__mem_func__(self.__OnHealGSP))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.__OnCloseQuestionDialog))
        questionDialog.SetWidth(400)
        questionDialog.Open()
        questionDialog.healGSP = healGSP
        self.questionDialog = questionDialog

    def __OnHealGSP(self):
        net.SendGuildChargeGSPPacket(self.questionDialog.healGSP)
        self.__OnCloseQuestionDialog()

    def __OnCloseQuestionDialog(self):
        if self.questionDialog:
            self.questionDialog.Close()
        self.questionDialog = None

    # -- board page --------------------------------------------------------------------------

    def __MakeBoardPage(self):
        page = self.pageWindow["BOARD"]
        page.boardDict = {}
        japan = localeInfo.IsJAPAN()
        arabic = localeInfo.IsARABIC()
        for i in range(BOARD_LINE_COUNT):
            yPos = 25 + 20 * i
            noticeMarkImage = ui.MakeImageBox(page, "d:/quor vuva/ui/game/guild/notice_mark.sub", 15 if japan else 5,
                                              yPos + 3)
            noticeMarkImage.Hide()
            page.Children.append(noticeMarkImage)
            if japan:
                nameSlotImage = ui.MakeImageBox(page, PUBLIC_PATH + "Parameter_Slot_100x18.sub", 9, yPos)
            elif arabic:
                nameSlotImage = ui.MakeImageBox(page, PUBLIC_PATH + "Parameter_Slot_03.sub", 255, yPos)
            else:
                nameSlotImage = ui.MakeImageBox(page, PUBLIC_PATH + "Parameter_Slot_03.sub", 15, yPos)
            nameSlot = ui.MakeTextLine(nameSlotImage)
            nameSlot.SetPosition(0, -1)
            page.Children.append(nameSlotImage)
            page.Children.append(nameSlot)
            deleteButton = ui.MakeButton(page, 3 if arabic else 340, yPos + 3, localeInfo.GUILD_DELETE, PUBLIC_PATH,
                                         "close_button_01.sub", "close_button_02.sub", "close_button_03.sub")
            deleteButton.SetEvent(ui.__mem_func__(self.OnDeleteComment), i)
            page.Children.append(deleteButton)
            commentSlot = CommentSlot()
            commentSlot.SetParent(page)
            commentSlot.SetPosition(25 if arabic else 114, yPos)
            commentSlot.Show()
            page.Children.append(commentSlot)
            page.boardDict[i] = [noticeMarkImage, nameSlot, commentSlot]
        postCommentButton = ui.MakeButton(page, 3 if arabic else 337, 273, localeInfo.GUILD_COMMENT,
                                          "d:/quor vuva/ui/game/taskbar/", "Send_Chat_Button_01.sub",
                                          "Send_Chat_Button_02.sub", "Send_Chat_Button_03.sub")
        postCommentButton.SetEvent(ui.__mem_func__(self.OnPostComment))
        page.Children.append(postCommentButton)

    def __GetGuildBoardCommentData(self, index):
        commentID, chrName, comment = guild.GetGuildBoardCommentData(index)
        if 0 == commentID:
            if "" == chrName:
                chrName = localeInfo.UI_NONAME
            if "" == comment:
                comment = localeInfo.UI_NOCONTENTS
        return commentID, chrName, comment

    def RefreshGuildBoardPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["BOARD"]
        self.BOARD_LINE_MAX_NUM = BOARD_LINE_COUNT
        lineIndex = 0
        for i in range(guild.GetGuildBoardCommentCount()):
            if lineIndex >= self.BOARD_LINE_MAX_NUM:
                break
            commentID, chrName, comment = self.__GetGuildBoardCommentData(i)
            if not comment:
                continue
            slotList = page.boardDict[lineIndex]
            if "!" == comment[0]:
                slotList[0].Show()
                slotList[1].SetText(chrName)
                slotList[2].SetText(comment[1:])
            else:
                slotList[0].Hide()
                slotList[1].SetText(chrName)
                slotList[2].SetText(comment)
            lineIndex += 1
        for j in range(lineIndex, self.BOARD_LINE_MAX_NUM):
            slotList = page.boardDict[j]
            slotList[0].Hide()
            slotList[1].SetText("")
            slotList[2].SetText("")

    def OnPostComment(self):
        text = self.commentSlot.GetText()
        if not text:
            return False
        net.SendGuildPostCommentPacket(text[:50])
        self.commentSlot.SetText("")
        return True

    def OnDeleteComment(self, index):
        commentID, chrName, comment = self.__GetGuildBoardCommentData(index)
        net.SendGuildDeleteCommentPacket(commentID)

    def OnRefreshComments(self):
        net.SendGuildRefreshCommentsPacket(0)

    def OnKeyDownInBoardPage(self, key):
        if key == KEY_F5:
            self.OnRefreshComments()
        return True

    # -- member page -------------------------------------------------------------------------

    def __MakeMemberPage(self):
        page = self.pageWindow["MEMBER"]
        page.memberDict = {}
        if localeInfo.IsJAPAN():
            nameX, nameImage, columns = 15, "Parameter_Slot_100x18.sub", (117, 181, 221, 261, 307)
        elif localeInfo.IsARABIC():
            nameX, nameImage, columns = 255, "Parameter_Slot_100x18.sub", (192, 145, 106, 66, 22)
        else:
            nameX, nameImage, columns = 10, "Parameter_Slot_03.sub", (101, 170, 210, 250, 297)
        gradeX, jobX, levelX, offerX, generalX = columns
        lineStep = 20
        for i in range(self.MEMBER_LINE_COUNT):
            inverseLineIndex = self.MEMBER_LINE_COUNT - i - 1
            yPos = 28 + inverseLineIndex * lineStep
            nameSlot = self.__MakeFieldText(page, PUBLIC_PATH + nameImage, nameX, yPos)
            gradeSlot = ui.ComboBox()
            gradeSlot.SetParent(page)
            gradeSlot.SetPosition(gradeX, yPos - 1)
            gradeSlot.SetSize(61, 18)
            gradeSlot.SetEvent(lambda gradeNumber, lineIndex=inverseLineIndex, argSelf=proxy(self):
                               argSelf.OnChangeMemberGrade(lineIndex, gradeNumber))
            gradeSlot.Show()
            page.Children.append(gradeSlot)
            jobSlot = self.__MakeFieldText(page, PUBLIC_PATH + "Parameter_Slot_00.sub", jobX, yPos)
            levelSlot = self.__MakeFieldText(page, PUBLIC_PATH + "Parameter_Slot_00.sub", levelX, yPos)
            offerSlot = self.__MakeFieldText(page, PUBLIC_PATH + "Parameter_Slot_00.sub", offerX, yPos)
            event = lambda argSelf=proxy(self), argIndex=inverseLineIndex: argSelf.OnEnableGeneral(argIndex)
            generalCheckBox = CheckBox(page, generalX, yPos, event, PUBLIC_PATH + "Parameter_Slot_00.sub")
            page.Children.append(generalCheckBox)
            page.memberDict[inverseLineIndex] = [nameSlot, gradeSlot, jobSlot, levelSlot, offerSlot, generalCheckBox]

    def __MakeFieldText(self, page, image, x, y):
        fieldImage = ui.MakeImageBox(page, image, x, y)
        textLine = ui.MakeTextLine(fieldImage)
        textLine.SetPosition(0, -1)
        page.Children.append(fieldImage)
        page.Children.append(textLine)
        return textLine

    def OnScrollMemberLine(self):
        scrollBar = self.pageWindow["MEMBER"].scrollBar
        pos = scrollBar.GetPos()
        count = guild.GetMemberCount()
        newLinePos = int(float(count - self.MEMBER_LINE_COUNT) * pos)
        if newLinePos != self.memberLinePos:
            self.memberLinePos = newLinePos
            self.RefreshGuildMemberPageMemberList()
            self.__CloseAllGuildMemberPageGradeComboBox()

    def GetMemberData(self, localPos):
        return guild.GetMemberData(localPos + self.memberLinePos)

    def RefreshGuildMemberPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        count = guild.GetMemberCount()
        if count > self.MEMBER_LINE_COUNT:
            page.scrollBar.SetMiddleBarSize(float(self.MEMBER_LINE_COUNT) / float(count))
            page.scrollBar.Show()
        else:
            page.scrollBar.Hide()
        self.RefreshGuildMemberPageGradeComboBox()
        self.RefreshGuildMemberPageMemberList()

    def RefreshGuildMemberPageGradeComboBox(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        self.CAN_CHANGE_GRADE_COUNT = 15 - 1
        for key, slotList in page.memberDict.items():
            gradeComboBox = slotList[1]
            gradeComboBox.Disable()
            if not guild.IsMember(key + self.memberLinePos):
                continue
            pid, name, grade, job, level, offer, general = self.GetMemberData(key)
            if pid < 0:
                continue
            gradeComboBox.ClearItem()
            for i in range(self.CAN_CHANGE_GRADE_COUNT):
                gradeComboBox.InsertItem(i + 2, guild.GetGradeName(i + 2))
            gradeComboBox.SetCurrentItem(guild.GetGradeName(grade))
            if 1 != grade:
                gradeComboBox.Enable()

    def RefreshGuildMemberPageMemberList(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["MEMBER"]
        for line, slotList in page.memberDict.items():
            gradeComboBox = slotList[1]
            gradeComboBox.Disable()
            if not guild.IsMember(line + self.memberLinePos):
                for position in (0, 2, 3, 4):
                    slotList[position].SetText("")
                slotList[5].SetCheck(False)
                continue
            pid, name, grade, race, level, offer, general = self.GetMemberData(line)
            if pid < 0:
                continue
            job = chr.RaceToJob(race)
            guildExperienceSummary = guild.GetGuildExperienceSummary()
            offerPercentage = 0
            if guildExperienceSummary > 0:
                offerPercentage = int(float(offer) / float(guildExperienceSummary) * 100.0)
            slotList[0].SetText(name)
            slotList[2].SetText(self.JOB_NAME.get(job, "?"))
            slotList[3].SetText(str(level))
            slotList[4].SetText(str(offerPercentage) + "%")
            slotList[5].SetCheck(general != 0)
            gradeComboBox.SetCurrentItem(guild.GetGradeName(grade))
            if 1 != grade:
                gradeComboBox.Enable()

    def OnChangeMemberGrade(self, lineIndex, gradeNumber):
        PID = guild.MemberIndexToPID(lineIndex + self.memberLinePos)
        net.SendGuildChangeMemberGradePacket(PID, gradeNumber)

    def OnEnableGeneral(self, lineIndex):
        if not guild.IsMember(lineIndex + self.memberLinePos):
            return
        pid, name, grade, job, level, offer, general = self.GetMemberData(lineIndex)
        if pid < 0:
            return
        net.SendGuildChangeMemberGeneralPacket(pid, 1 - general)

    # -- base-info page ----------------------------------------------------------------------

    def __MakeBaseInfoPage(self):
        page = self.pageWindow["BASE_INFO"]
        GUILD_BUILDING_MAX_NUM = 7
        RESOURCE_MAX_NUM = 6
        lineStep = 20
        yPos = 130
        for i in range(GUILD_BUILDING_MAX_NUM):
            self.__MakeBarText(page, 15, yPos, 78, localeInfo.GUILD_BUILDING_NAME)
            self.__MakeBarText(page, 99, yPos, 26, localeInfo.GUILD_BUILDING_GRADE)
            for j in range(RESOURCE_MAX_NUM):
                self.__MakeBarText(page, 131 + 29 * j, yPos, 26, localeInfo.GUILD_GEM)
            powerSlot = CheckBox(page, 308, yPos, _DoNothing, PUBLIC_PATH + "Parameter_Slot_00.sub")
            page.Children.append(powerSlot)
            yPos += lineStep

    def __MakeBarText(self, page, x, y, width, text):
        slotImage = ui.MakeSlotBar(page, x, y, width, 17)
        textLine = ui.MakeTextLine(slotImage)
        textLine.SetPosition(0, -1)
        page.Children.append(slotImage)
        page.Children.append(textLine)
        textLine.SetText(text)

    # -- skill page --------------------------------------------------------------------------

    def __MakeSkillPage(self):
        page = self.pageWindow["SKILL"]
        for attribute, childName in SKILL_PAGE_CHILDREN:
            setattr(page, attribute, page.GetChild(childName))
        hidden = constInfo.QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS
        self.__WireSkillTable(page.activeSlot, self.GUILD_SKILL_ACTIVE_SLOT, not hidden, not hidden)
        self.__WireSkillTable(page.passiveSlot, self.GUILD_SKILL_PASSIVE_SLOT, False, True)
        self.__WireSkillTable(page.affectSlot, self.GUILD_SKILL_AFFECT_SLOT, False, False)
        page.btnHealGSP.SetEvent(ui.__mem_func__(self.__OnOpenHealGSPBoard))
        if hidden:
            return
        passiveCount = len(playerSettingModule.PASSIVE_GUILD_SKILL_INDEX_LIST)
        for i, skillIndex in enumerate(playerSettingModule.ACTIVE_GUILD_SKILL_INDEX_LIST):
            slotIndex = page.activeSlot.GetStartIndex() + i
            page.activeSlot.SetSkillSlot(slotIndex, skillIndex, 0)
            page.activeSlot.SetCoverButton(slotIndex)
            page.activeSlot.RefreshSlot()
            guild.SetSkillIndex(slotIndex, passiveCount + i)

    def __WireSkillTable(self, slotTable, type, actions, plusButton):
        slotTable.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        slotTable.SetOverInItemEvent(lambda slotNumber, type=type: self.OverInItem(slotNumber, type))
        slotTable.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        if actions:
            slotTable.SetSelectItemSlotEvent(lambda slotNumber, type=type: self.OnPickUpGuildSkill(slotNumber, type))
            slotTable.SetUnselectItemSlotEvent(lambda slotNumber, type=type: self.OnUseGuildSkill(slotNumber, type))
        if plusButton:
            slotTable.SetPressedSlotButtonEvent(lambda slotNumber, type=type: self.OnUpGuildSkill(slotNumber, type))
            slotTable.AppendSlotButton(*PLUS_BUTTON_IMAGES)

    def RefreshGuildSkillPage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["SKILL"]
        curPoint, maxPoint = guild.GetDragonPowerPoint()
        maxPoint = max(maxPoint, 1)
        page.gpValue.SetText(str(curPoint) + " / " + str(maxPoint))
        percentage = (float(curPoint) / float(maxPoint) * 100) * (173.0 / 95.0)
        page.gpGauge.SetPercentage(int(percentage), 100)
        skillPoint = guild.GetGuildSkillPoint()
        page.skillPoint.SetText(str(skillPoint))
        page.passiveSlot.HideAllSlotButton()
        page.activeSlot.HideAllSlotButton()
        if constInfo.QEL_ENABLE_HIDE_GUILD_ACTIVE_SKILLS:
            return
        for i, skillIndex in enumerate(playerSettingModule.ACTIVE_GUILD_SKILL_INDEX_LIST):
            slotIndex = page.activeSlot.GetStartIndex() + i
            skillLevel = guild.GetSkillLevel(slotIndex)
            skillMaxLevel = skill.GetSkillMaxLevel(skillIndex)
            page.activeSlot.SetSlotCount(slotIndex, skillLevel)
            if skillLevel <= 0:
                page.activeSlot.DisableCoverButton(slotIndex)
            else:
                page.activeSlot.EnableCoverButton(slotIndex)
            if skillPoint > 0 and skillLevel < skillMaxLevel:
                page.activeSlot.ShowSlotButton(slotIndex)

    def OverInItem(self, slotNumber, type):
        if mouseModule.mouseController.isAttached():
            return
        if self.tooltipSkill is None:
            return
        skillIndex = player.GetSkillIndex(slotNumber)
        skillLevel = guild.GetSkillLevel(slotNumber)
        self.tooltipSkill.SetSkill(skillIndex, skillLevel)

    def OverOutItem(self):
        if self.tooltipSkill is not None:
            self.tooltipSkill.HideToolTip()

    def OnPickUpGuildSkill(self, skillSlotIndex, type):
        mouseController = mouseModule.mouseController
        if mouseController.isAttached():
            mouseController.DeattachObject()
            return
        skillIndex = player.GetSkillIndex(skillSlotIndex)
        skillLevel = guild.GetSkillLevel(skillSlotIndex)
        if not skill.CanUseSkill(skillIndex) or skillLevel <= 0:
            return
        if app.IsPressed(app.DIK_LCONTROL):
            player.RequestAddToEmptyLocalQuickSlot(player.SLOT_TYPE_SKILL, skillSlotIndex)
            return
        mouseController.AttachObject(self, player.SLOT_TYPE_SKILL, skillSlotIndex, skillIndex)

    def OnUseGuildSkill(self, slotNumber, type):
        skillLevel = guild.GetSkillLevel(slotNumber)
        if skillLevel <= 0:
            return
        player.UseGuildSkill(slotNumber)

    def OnUpGuildSkill(self, slotNumber, type):
        skillIndex = player.GetSkillIndex(slotNumber)
        net.SendChatPacket("/gskillup " + str(skillIndex))

    def OnUseSkill(self, slotNumber, coolTime):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["SKILL"]
        if page.activeSlot.HasSlot(slotNumber):
            page.activeSlot.SetSlotCoolTime(slotNumber, coolTime)

    # -- grade page --------------------------------------------------------------------------

    def __MakeGradePage(self):
        page = self.pageWindow["GRADE"]
        page.gradeDict = {}
        if localeInfo.IsARABIC():
            numberX, nameX, boxXs = 310, 242, (185, 128, 71, 14)
        else:
            numberX, nameX, boxXs = 14, 58, (124, 181, 238, 295)
        authorities = (guild.AUTH_ADD_MEMBER, guild.AUTH_REMOVE_MEMBER, guild.AUTH_NOTICE, guild.AUTH_SKILL)
        for i in range(15):
            index = i + 1
            yPos = 22 + i * 18
            gradeNumberSlotImage = ui.MakeImageBox(page, PUBLIC_PATH + "Parameter_Slot_00.sub", numberX, yPos)
            page.Children.append(gradeNumberSlotImage)
            gradeNumberSlot = ui.MakeTextLine(gradeNumberSlotImage)
            gradeNumberSlot.SetPosition(0, -1)
            gradeNumberSlot.SetText(str(index))
            page.Children.append(gradeNumberSlot)
            gradeNameSlot = EditableTextSlot(page, nameX, yPos)
            gradeNameSlot.SetEvent(ui.__mem_func__(self.OnOpenChangeGradeName), index)
            page.Children.append(gradeNameSlot)
            line = [gradeNameSlot]
            for x, authority in zip(boxXs, authorities):
                event = (lambda argSelf=proxy(self), argIndex=index, argAuthority=authority:
                         argSelf.OnCheckAuthority(argIndex, argAuthority))
                checkBox = CheckBox(page, x, yPos, event)
                page.Children.append(checkBox)
                line.append(checkBox)
            page.gradeDict[index] = line
        for widget in page.gradeDict[1]:
            widget.Disable()

    def RefreshGuildGradePage(self):
        if self.isLoaded == 0:
            return
        page = self.pageWindow["GRADE"]
        for key, slotList in page.gradeDict.items():
            name, authority = guild.GetGradeData(int(key))
            slotList[self.GRADE_SLOT_NAME].SetText(name)
            slotList[self.GRADE_ADD_MEMBER_AUTHORITY].SetCheck(authority & guild.AUTH_ADD_MEMBER)
            slotList[self.GRADE_REMOVE_MEMBER_AUTHORITY].SetCheck(authority & guild.AUTH_REMOVE_MEMBER)
            slotList[self.GRADE_NOTICE_AUTHORITY].SetCheck(authority & guild.AUTH_NOTICE)
            slotList[self.GRADE_SKILL_AUTHORITY].SetCheck(authority & guild.AUTH_SKILL)

    def OnCheckAuthority(self, argIndex, argAuthority):
        name, authority = guild.GetGradeData(argIndex)
        net.SendGuildChangeGradeAuthorityPacket(argIndex, authority ^ argAuthority)

    def OnOpenChangeGradeName(self, arg):
        self.changeGradeNameDialog.SetGradeNumber(arg)
        self.changeGradeNameDialog.Open()

    def OnChangeGradeName(self):
        self.changeGradeNameDialog.Hide()
        gradeNumber = self.changeGradeNameDialog.GetGradeNumber()
        gradeName = self.changeGradeNameDialog.GetGradeName()
        if len(gradeName) == 0:
            gradeName = localeInfo.GUILD_DEFAULT_GRADE
        net.SendGuildChangeGradeNamePacket(gradeNumber, gradeName)
        return True


# ---------------------------------------------------------------------------------------------
# Guild building window


class BuildGuildBuildingWindow(ui.ScriptWindow):
    GUILD_CATEGORY_LIST = (
        ("HEADQUARTER", localeInfo.GUILD_HEADQUARTER),
        ("FACILITY", localeInfo.GUILD_FACILITY),
        ("OBJECT", localeInfo.GUILD_OBJECT),
    )

    MODE_VIEW = 0
    MODE_POSITIONING = 1
    MODE_PREVIEW = 2

    BUILDING_ALPHA = 0.55

    ENABLE_COLOR = grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0)
    DISABLE_COLOR = grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0)

    START_INSTANCE_INDEX = 123450

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadWindow()
        self.closeEvent = None
        self.popup = None
        self.mode = self.MODE_VIEW
        self.race = 0
        self.x = 0
        self.y = 0
        self.z = 0
        self.rot_x = 0
        self.rot_y = 0
        self.rot_z = 0
        self.rot_x_limit = 0
        self.rot_y_limit = 0
        self.rot_z_limit = 0
        self.needMoney = 0
        self.needStoneCount = 0
        self.needLogCount = 0
        self.needPlywoodCount = 0
        self.indexList = []
        self.posList = []
        for index, (key, text) in enumerate(self.GUILD_CATEGORY_LIST):
            self.categoryList.InsertItem(index, text)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadWindow(self):
        try:
            if localeInfo.IsARABIC() or localeInfo.IsVIETNAM():
                path = uiScriptLocale.LOCALE_UISCRIPT_PATH + "buildguildbuildingwindow.py"
            else:
                path = "uiscript/buildguildbuildingwindow.py"
            ui.PythonScriptLoader().LoadScriptFile(self, path)
        except Exception:
            exception.Abort("BuildGuildBuildingWindow.__LoadWindow - LoadScript")
        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.categoryList = getObject("CategoryList")
            self.buildingList = getObject("BuildingList")
            self.listScrollBar = getObject("ListScrollBar")
            self.positionButton = getObject("PositionButton")
            self.previewButton = getObject("PreviewButton")
            self.posValueX = getObject("BuildingPositionXValue")
            self.posValueY = getObject("BuildingPositionYValue")
            self.ctrlRotationX = getObject("BuildingRotationX")
            self.ctrlRotationY = getObject("BuildingRotationY")
            self.ctrlRotationZ = getObject("BuildingRotationZ")
            self.buildingPriceValue = getObject("BuildingPriceValue")
            self.buildingMaterialStoneValue = getObject("BuildingMaterialStoneValue")
            self.buildingMaterialLogValue = getObject("BuildingMaterialLogValue")
            self.buildingMaterialPlywoodValue = getObject("BuildingMaterialPlywoodValue")
            self.positionButton.SetEvent(ui.__mem_func__(self.__OnSelectPositioningMode))
            self.previewButton.SetToggleDownEvent(ui.__mem_func__(self.__OnEnterPreviewMode))
            self.previewButton.SetToggleUpEvent(ui.__mem_func__(self.__OnLeavePreviewMode))
            self.ctrlRotationX.SetEvent(ui.__mem_func__(self.__OnChangeRotation))
            self.ctrlRotationY.SetEvent(ui.__mem_func__(self.__OnChangeRotation))
            self.ctrlRotationZ.SetEvent(ui.__mem_func__(self.__OnChangeRotation))
            self.listScrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScrollBuildingList))
            getObject("CategoryList").SetEvent(ui.__mem_func__(self.__OnSelectCategory))
            getObject("BuildingList").SetEvent(ui.__mem_func__(self.__OnSelectBuilding))
            getObject("AcceptButton").SetEvent(ui.__mem_func__(self.Build))
            getObject("CancelButton").SetEvent(ui.__mem_func__(self.Close))
            self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        except Exception:
            exception.Abort("BuildGuildBuildingWindow.__LoadWindow - BindObject")

    def __CreateInstance(self, race):
        self.__DeleteInstance()
        self.race = race
        idx = self.START_INSTANCE_INDEX
        self.indexList.append(idx)
        self.posList.append((0, 0))
        chr.CreateInstance(idx)
        chr.SelectInstance(idx)
        chr.SetVirtualID(idx)
        chr.SetInstanceType(chr.INSTANCE_TYPE_OBJECT)
        chr.SetRace(race)
        chr.SetArmor(0)
        chr.Refresh()
        chr.SetLoopMotion(chr.MOTION_WAIT)
        chr.SetBlendRenderMode(idx, self.BUILDING_ALPHA)
        self.SetBuildingPosition(int(self.x), int(self.y), 0)
        self.ctrlRotationX.SetSliderPos(0.5)
        self.ctrlRotationY.SetSliderPos(0.5)
        self.ctrlRotationZ.SetSliderPos(0.5)

    def __DeleteInstance(self):
        if not self.indexList:
            return
        for index in self.indexList:
            chr.DeleteInstance(index)
        self.indexList = []
        self.posList = []

    def Destroy(self):
        self.Close()
        self.ClearDictionary()
        self.board = None
        self.categoryList = None
        self.buildingList = None
        self.listScrollBar = None
        self.positionButton = None
        self.previewButton = None
        self.posValueX = None
        self.posValueY = None
        self.ctrlRotationX = None
        self.ctrlRotationY = None
        self.ctrlRotationZ = None
        self.buildingPriceValue = None
        self.buildingMaterialStoneValue = None
        self.buildingMaterialLogValue = None
        self.buildingMaterialPlywoodValue = None
        self.closeEvent = None

    def Open(self):
        x, y, z = player.GetMainCharacterPosition()
        app.SetCameraSetting(int(x), int(-y), int(z), 3000, 0, 30)
        background.VisibleGuildArea()
        self.x = x
        self.y = y
        self.z = z
        self.categoryList.SelectItem(0)
        self.buildingList.SelectItem(0)
        self.SetTop()
        self.Show()
        self.__DisablePCBlocker()
        if debugInfo.IsDebugMode():
            self.categoryList.SelectItem(2)
            self.buildingList.SelectItem(0)

    def SetCloseEvent(self, event):
        self.closeEvent = event

    def Close(self):
        self.__DeleteInstance()
        background.DisableGuildArea()
        self.Hide()
        self.__OnClosePopupDialog()
        self.__EnablePCBlocker()
        self.__UnlockCameraMoving()
        if self.closeEvent:
            self.closeEvent()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def __PopupDialog(self, text):
        popup = uiCommon.PopupDialog()
        popup.SetText(text)
        popup.SetAcceptEvent(self.__OnClosePopupDialog)
        popup.Open()
        self.popup = popup

    def __OnClosePopupDialog(self):
        self.popup = None

    def __IsEnoughMoney(self):
        if app.IsEnableTestServerFlag():
            return True
        return player.GetMoney() >= self.needMoney

    def __IsEnoughMaterialStone(self):
        if app.IsEnableTestServerFlag():
            return True
        return player.GetItemCountByVnum(MATERIAL_STONE_ID) >= self.needStoneCount

    def __IsEnoughMaterialLog(self):
        if app.IsEnableTestServerFlag():
            return True
        return player.GetItemCountByVnum(MATERIAL_LOG_ID) >= self.needLogCount

    def __IsEnoughMaterialPlywood(self):
        if app.IsEnableTestServerFlag():
            return True
        return player.GetItemCountByVnum(MATERIAL_PLYWOOD_ID) >= self.needPlywoodCount

    def __GetCategoryKey(self):
        category = self.categoryList.GetSelectedItem()
        if category >= len(self.GUILD_CATEGORY_LIST):
            return None
        return self.GUILD_CATEGORY_LIST[category][0]

    def __OnSelectCategory(self):
        self.listScrollBar.SetPos(0.0)
        self.__RefreshItem()

    def __RefreshItem(self):
        self.buildingList.ClearItem()
        key = self.__GetCategoryKey()
        if key is None:
            return
        index = 0
        for data in BUILDING_DATA_LIST:
            if key != data["TYPE"]:
                continue
            if data["SHOW"]:
                self.buildingList.InsertItem(index, data["LOCAL_NAME"])
            index += 1
        self.buildingList.SelectItem(0)
        if self.buildingList.GetItemCount() < self.buildingList.GetViewItemCount():
            self.buildingList.SetSize(120, self.buildingList.GetHeight())
            self.buildingList.LocateItem()
            self.listScrollBar.Hide()
        else:
            self.buildingList.SetSize(105, self.buildingList.GetHeight())
            self.buildingList.LocateItem()
            self.listScrollBar.Show()

    def __OnScrollBuildingList(self):
        viewCount = self.buildingList.GetViewItemCount()
        itemCount = self.buildingList.GetItemCount()
        pos = self.listScrollBar.GetPos() * (itemCount - viewCount)
        self.buildingList.SetBasePos(int(pos))

    def __OnSelectBuilding(self):
        buildingIndex = self.buildingList.GetSelectedItem()
        if buildingIndex >= len(BUILDING_DATA_LIST):
            return
        key = self.__GetCategoryKey()
        if key is None:
            return
        index = 0
        for data in BUILDING_DATA_LIST:
            if key != data["TYPE"]:
                continue
            if index == buildingIndex and self.__HasNumberCosts(data):
                self.__CreateInstance(data["VNUM"])
                self.__SetBuildingData(data)
            index += 1

    def __HasNumberCosts(self, data):
        """The catalogue is read from a data file: a price or material count that is no number
        makes the building unselectable instead of failing the selection."""
        for text in [data["PRICE"]] + list(data["MATERIAL"]):
            if not (isinstance(text, str) and text.isdigit() and text.isascii()):
                dbg.TraceError("BuildGuildBuildingWindow: the building %s has the cost %r, which is no number; "
                               "it cannot be chosen" % (data["VNUM"], text))
                return False
        return True

    def __SetBuildingData(self, data):
        self.buildingPriceValue.SetText(NumberToMoneyString(data["PRICE"]))
        self.needMoney = int(data["PRICE"])
        materialList = data["MATERIAL"]
        self.needStoneCount = int(materialList[MATERIAL_STONE_INDEX])
        self.needLogCount = int(materialList[MATERIAL_LOG_INDEX])
        self.needPlywoodCount = int(materialList[MATERIAL_PLYWOOD_INDEX])
        materialLines = (self.buildingMaterialStoneValue, self.buildingMaterialLogValue,
                         self.buildingMaterialPlywoodValue)
        if localeInfo.IsEUROPE() and app.GetLocalePath() not in ("locale/ca", "locale/br"):
            for line, count in zip(materialLines, materialList):
                line.SetText(count)
        else:
            for line, count in zip(materialLines, materialList):
                line.SetText(count + localeInfo.THING_COUNT)
        for line, enough in ((self.buildingPriceValue, self.__IsEnoughMoney()),
                             (self.buildingMaterialStoneValue, self.__IsEnoughMaterialStone()),
                             (self.buildingMaterialLogValue, self.__IsEnoughMaterialLog()),
                             (self.buildingMaterialPlywoodValue, self.__IsEnoughMaterialPlywood())):
            line.SetPackedFontColor(self.ENABLE_COLOR if enough else self.DISABLE_COLOR)
        self.rot_x_limit = data["X_ROT_LIMIT"]
        self.rot_y_limit = data["Y_ROT_LIMIT"]
        self.rot_z_limit = data["Z_ROT_LIMIT"]
        for slider, limit in ((self.ctrlRotationX, self.rot_x_limit), (self.ctrlRotationY, self.rot_y_limit),
                              (self.ctrlRotationZ, self.rot_z_limit)):
            slider.Enable()
        for slider, limit in ((self.ctrlRotationX, self.rot_x_limit), (self.ctrlRotationY, self.rot_y_limit),
                              (self.ctrlRotationZ, self.rot_z_limit)):
            if 0 == limit:
                slider.Disable()

    def Build(self):
        if not self.__IsEnoughMoney():
            self.__PopupDialog(localeInfo.GUILD_NOT_ENOUGH_MONEY)
            return
        if not self.__IsEnoughMaterialStone():
            self.__PopupDialog(localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        if not self.__IsEnoughMaterialLog():
            self.__PopupDialog(localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        if not self.__IsEnoughMaterialPlywood():
            self.__PopupDialog(localeInfo.GUILD_NOT_ENOUGH_MATERIAL)
            return
        net.SendChatPacket("/build c %d %d %d %d %d %d" % (self.race, int(self.x), int(self.y), int(self.rot_x),
                                                           int(self.rot_y), int(self.rot_z)))
        self.Close()

    # -- placement ---------------------------------------------------------------------------

    def SetBuildingPosition(self, x, y, z):
        self.x = x
        self.y = y
        self.posValueX.SetText(str(int(x)))
        self.posValueY.SetText(str(int(y)))
        for i in range(len(self.indexList)):
            idx = self.indexList[i]
            xPos, yPos = self.posList[i]
            chr.SelectInstance(idx)
            if 0 != z:
                self.z = z
                chr.SetPixelPosition(int(x + xPos), int(y + yPos), int(z))
            else:
                chr.SetPixelPosition(int(x + xPos), int(y + yPos))

    def IsPositioningMode(self):
        return self.MODE_POSITIONING == self.mode

    def IsPreviewMode(self):
        return self.MODE_PREVIEW == self.mode

    def SettleCurrentPosition(self):
        guildID = miniMap.GetGuildAreaID(self.x, self.y)
        if debugInfo.IsDebugMode():
            guildID = player.GetGuildID()
        if guildID != player.GetGuildID():
            return
        self.__RestoreViewMode()
        self.Show()

    def __OnSelectPositioningMode(self):
        if self.MODE_PREVIEW == self.mode:
            self.positionButton.SetUp()
            return
        self.mode = self.MODE_POSITIONING
        self.Hide()

    def __OnEnterPreviewMode(self):
        if self.MODE_POSITIONING == self.mode:
            self.previewButton.SetUp()
            return
        self.mode = self.MODE_PREVIEW
        self.positionButton.SetUp()
        self.__UnlockCameraMoving()
        self.__EnablePCBlocker()

    def __OnLeavePreviewMode(self):
        self.__RestoreViewMode()

    def __RestoreViewMode(self):
        self.__DisablePCBlocker()
        self.__LockCameraMoving()
        self.mode = self.MODE_VIEW
        self.positionButton.SetUp()
        self.previewButton.SetUp()

    def __OnChangeRotation(self):
        self.rot_x = self.ctrlRotationX.GetSliderPos() * self.rot_x_limit - self.rot_x_limit // 2
        self.rot_y = self.ctrlRotationY.GetSliderPos() * self.rot_y_limit - self.rot_y_limit // 2
        self.rot_z = (self.ctrlRotationZ.GetSliderPos() * 360 + 180) % 360
        chr.SetRotationAll(self.rot_x, self.rot_y, self.rot_z)

    def __LockCameraMoving(self):
        app.SetCameraSetting(int(self.x), int(-self.y), int(self.z), 3000, 0, 30)

    def __UnlockCameraMoving(self):
        app.SetDefaultCamera()

    def __EnablePCBlocker(self):
        chr.SetInstanceType(chr.INSTANCE_TYPE_BUILDING)
        for idx in self.indexList:
            chr.SetBlendRenderMode(idx, 1.0)

    def __DisablePCBlocker(self):
        chr.SetInstanceType(chr.INSTANCE_TYPE_OBJECT)
        for idx in self.indexList:
            chr.SetBlendRenderMode(idx, self.BUILDING_ALPHA)
