"""The guild war windows: the declare and accept dialogs and the score board.

A fragment of uiguild: uiguild imports it where these names stood and re-exports every one, so
scripts import them through uiguild; its classes keep uiguild as their module. Its code reaches the
engine modules and every name of uiguild through uiguild, so that a test that replaces one there is
seen here too.
"""
import uiguild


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
    for key in uiguild._WAR_CLASS_KEYS:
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


class DeclareGuildWarDialog(uiguild.ui.ScriptWindow):
    __module__ = "uiguild"

    def __init__(self):
        uiguild.ui.ScriptWindow.__init__(self)
        self.type = 0
        self.warOptionStatus = dict((key, True) for key in uiguild._WAR_CLASS_KEYS)
        self.__CreateDialog()

    def __del__(self):
        uiguild.ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        try:
            if uiguild.localeInfo.IsVIETNAM():
                path = uiguild.uiScriptLocale.LOCALE_UISCRIPT_PATH + "declareguildwardialog.py"
            else:
                path = "uiscript/declareguildwardialog.py"
            uiguild.ui.PythonScriptLoader().LoadScriptFile(self, path)
        except Exception:
            uiguild.exception.Abort("DeclareGuildWarWindow.__CreateDialog - LoadScript")
        try:
            typeRow = uiguild._BindWarDialogChildren(self)
            if uiguild.app.QEL_ENABLE_GUILD_WAR_OPTION:
                self.inputValueScore = self.GetChild("InputValueScore")
                self.inputValueScore.SetText("100")
                self.inputValueUser = self.GetChild("InputValueUser")
                self.inputValueUser.SetText("20")
                self.inputValueMinSeviye = self.GetChild("InputValueMinSeviye")
                self.inputValueMinSeviye.SetText("1")
                uiguild._BindClassButtons(self)
                handlers = ((self.__OnClickWarriorOn, self.__OnClickWarriorOff),
                            (self.__OnClickAssassinOn, self.__OnClickAssassinOff),
                            (self.__OnClickSuraOn, self.__OnClickSuraOff),
                            (self.__OnClickShamanOn, self.__OnClickShamanOff))
                for key, (onHandler, offHandler) in zip(uiguild._WAR_CLASS_KEYS, handlers):
                    getattr(self, key + "OnBtn").SAFE_SetEvent(onHandler)
                    getattr(self, key + "OffBtn").SAFE_SetEvent(offHandler)
                for key in uiguild._WAR_CLASS_KEYS:
                    getattr(self, key + "OnBtn").Down()
        except Exception:
            uiguild.exception.Abort("DeclareGuildWarWindow.__CreateDialog - BindObject")
        if uiguild.constInfo.GUILD_WAR_TYPE_SELECT_ENABLE == 0:
            typeRow.Hide()
        if uiguild.app.QEL_ENABLE_GUILD_WAR_ARENA_ONLY:
            uiguild._ArenaOnlyTypeRow(self)
            uiguild._ClickRadioButton(self.typeButtonList, 1)
            self.type = 1
        else:
            self.typeButtonList[0].SAFE_SetEvent(self.__OnClickTypeButtonNormal)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            self.typeButtonList[2].SAFE_SetEvent(self.__OnClickTypeButtonCTF)
            uiguild._ClickRadioButton(self.typeButtonList, 0)
        self.SetAcceptEvent(uiguild.ui.__mem_func__(self.__OnOK))
        self.SetCancelEvent(uiguild.ui.__mem_func__(self.__OnCancel))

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
        uiguild._ShowClassPair(getattr(self, cls + "OnBtn"), getattr(self, cls + "OffBtn"), status)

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
        if uiguild.app.QEL_ENABLE_GUILD_WAR_OPTION:
            score = self.inputValueScore.GetText()
            minLevel = self.inputValueMinSeviye.GetText()
            maxPlayer = self.inputValueUser.GetText()
            flags = ["y" if self.warOptionStatus[key] else "n" for key in uiguild._WAR_CLASS_KEYS]
            uiguild.net.SendChatPacket("/war %s %d %s %s %s %s %s %s %s" %
                                       tuple([text, type, score, minLevel, maxPlayer] + flags))
        else:
            uiguild.net.SendChatPacket("/war %s %d" % (text, type))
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
        uiguild._ClickRadioButton(self.typeButtonList, type)
        self.type = type

    def __ClickRadioButton(self, buttonList, buttonIndex):
        uiguild._ClickRadioButton(buttonList, buttonIndex)


class AcceptGuildWarDialog(uiguild.ui.ScriptWindow):
    __module__ = "uiguild"

    def __init__(self):
        uiguild.ui.ScriptWindow.__init__(self)
        self.type = 0
        self.guildName = ""
        self.warType = 0
        self.savedClassStatus = (True, True, True, True)
        self.__CreateDialog()

    def __del__(self):
        print(uiguild._LINE_HYPHENS + " DELETE AcceptGuildWarDialog")
        uiguild.ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        try:
            uiguild.ui.PythonScriptLoader().LoadScriptFile(self, "uiscript/acceptguildwardialog.py")
        except Exception:
            uiguild.exception.Abort("AcceptGuildWarWindow.__CreateDialog - LoadScript")
        try:
            typeRow = uiguild._BindWarDialogChildren(self)
            self.optionScoreText = None
            self.optionUserText = None
            self.optionLevelText = None
            for key in uiguild._WAR_CLASS_KEYS:
                setattr(self, key + "OnBtn", None)
                setattr(self, key + "OffBtn", None)
            if uiguild.app.QEL_ENABLE_GUILD_WAR_OPTION:
                self.optionScoreText = self.GetChild("InputValueScore")
                self.optionUserText = self.GetChild("InputValueUser")
                self.optionLevelText = self.GetChild("InputValueMinSeviye")
                uiguild._BindClassButtons(self)
        except Exception:
            uiguild.exception.Abort("AcceptGuildWarWindow.__CreateDialog - BindObject")
        if uiguild.constInfo.GUILD_WAR_TYPE_SELECT_ENABLE == 0:
            typeRow.Hide()
        if uiguild.app.QEL_ENABLE_GUILD_WAR_ARENA_ONLY:
            uiguild._ArenaOnlyTypeRow(self)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            uiguild._ClickRadioButton(self.typeButtonList, 1)
        else:
            self.typeButtonList[0].SAFE_SetEvent(self.__OnClickTypeButtonNormal)
            self.typeButtonList[1].SAFE_SetEvent(self.__OnClickTypeButtonWarp)
            self.typeButtonList[2].SAFE_SetEvent(self.__OnClickTypeButtonCTF)
            uiguild._ClickRadioButton(self.typeButtonList, 0)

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
        for key in uiguild._WAR_CLASS_KEYS:
            for suffix in ("OnBtn", "OffBtn"):
                button = getattr(self, key + suffix)
                if button:
                    button.SAFE_SetEvent(self.__ApplyClassButtons)

    def __ApplyClassButtons(self):
        for key, status in zip(uiguild._WAR_CLASS_KEYS, self.savedClassStatus):
            onButton = getattr(self, key + "OnBtn")
            offButton = getattr(self, key + "OffBtn")
            if onButton and offButton:
                uiguild._ShowClassPair(onButton, offButton, status)

    def GetGuildName(self):
        return self.guildName

    def SAFE_SetAcceptEvent(self, event):
        self.SetAcceptEvent(uiguild.ui.__mem_func__(event))

    def SAFE_SetCancelEvent(self, event):
        self.SetCancelEvent(uiguild.ui.__mem_func__(event))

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
        uiguild._ClickRadioButton(self.typeButtonList, type)
        self.type = type

    def __ClickRadioButton(self, buttonList, buttonIndex):
        uiguild._ClickRadioButton(buttonList, buttonIndex)


# ---------------------------------------------------------------------------------------------
# War score board


class GuildWarScoreBoard(uiguild.ui.ThinBoard):
    __module__ = "uiguild"

    def __init__(self):
        uiguild.ui.ThinBoard.__init__(self)
        self.Initialize()

    def __del__(self):
        uiguild.ui.ThinBoard.__del__(self)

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
        self.SetPosition(10, uiguild.wndMgr.GetScreenHeight() - 100)
        self.AddFlag("float")
        self.AddFlag("movable")
        if uiguild.app.QEL_ENABLE_GUILD_FENCE:
            self.__MakeReadyWindow()
        self.allyDataDict = self.__MakeSide(allyGuildID, 9, uiguild.guild.GetGuildName() or "")
        self.enemyDataDict = self.__MakeSide(enemyGuildID, 27, self.__KnownEnemyName() or "")
        self.__RefreshName()

    def __MakeReadyWindow(self):
        readyWnd = uiguild.ui.ScriptWindow()
        readyWnd.SetSize(61, 21)
        readyWnd.AddFlag("float")
        readyWnd.Hide()
        self.readyWnd = readyWnd
        button = uiguild.ui.Button()
        button.SetParent(readyWnd)
        button.SetUpVisual(uiguild._PUBLIC_PATH + "Middle_Button_01.sub")
        button.SetOverVisual(uiguild._PUBLIC_PATH + "Middle_Button_02.sub")
        button.SetDownVisual(uiguild._PUBLIC_PATH + "Middle_Button_03.sub")
        button.SetText(uiguild.uiScriptLocale.GUILD_WAR_READY)
        button.SetPosition(0, 0)
        button.SetEvent(uiguild.ui.__mem_func__(self.__OnClickReady))
        button.Show()
        self.readyButton = button
        self.readyClicked = False

    def __MakeSide(self, guildID, y, name):
        mark = uiguild.ui.MarkBox()
        mark.SetParent(self)
        mark.SetIndex(guildID)
        mark.SetPosition(10, y)
        mark.Show()
        text = uiguild.ui.TextLine()
        text.SetParent(self)
        text.SetPosition(30, y)
        text.SetHorizontalAlignLeft()
        text.Show()
        return {"NAME": name, "SCORE": 0, "MEMBER_COUNT": -1, "MARK": mark, "TEXT": text}

    def __KnownEnemyName(self):
        name = uiguild.guild.GetGuildName(self.enemyGuildID)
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
        ownName = uiguild.guild.GetGuildName()
        if ownName:
            self.allyDataDict["NAME"] = ownName
        enemyName = self.__KnownEnemyName()
        if enemyName:
            self.enemyDataDict["NAME"] = enemyName
        allyName = self.allyDataDict["NAME"] or "..."
        enemyName = self.enemyDataDict["NAME"] or "..."
        # The width counts the names' code-page bytes, as the engine's text lines lay them out.
        longest = max(uiguild._py2compat.byte_length(allyName), uiguild._py2compat.byte_length(enemyName))
        if -1 in (self.allyDataDict["MEMBER_COUNT"], self.enemyDataDict["MEMBER_COUNT"]):
            self.SetSize(30 + 6 * longest + 40, 50)
            for side, name in ((self.allyDataDict, allyName), (self.enemyDataDict, enemyName)):
                side["TEXT"].SetText("%s %d" % (name, side["SCORE"]))
        else:
            self.SetSize(30 + 6 * longest + 40 + 15, 50)
            for side, name in ((self.allyDataDict, allyName), (self.enemyDataDict, enemyName)):
                side["TEXT"].SetText("%s (%d) %d" % (name, side["MEMBER_COUNT"], side["SCORE"]))
        if self.readyWnd and not self.readyClicked:
            if uiguild.background.GetCurrentMapName() == uiguild._WAR_ARENA_MAP:
                x, y = self.GetGlobalPosition()
                self.readyWnd.SetPosition(x, y - 23)
                self.readyWnd.Show()
            else:
                self.readyWnd.Hide()

    def __OnClickReady(self):
        uiguild.net.SendChatPacket("/war_ready")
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
