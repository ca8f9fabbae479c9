"""The character selection phase window: the account's characters on a turning ring in front of
a full-screen background, a board with the selected character's values, and starting,
creating, deleting and renaming characters."""
import chr
import grp
import app
import math
import wndMgr
import snd
import net
import chat
import player
import systemSetting
import localeInfo
import ui
import uiScriptLocale
import musicInfo
import playerSettingModule
import constInfo

LEAVE_BUTTON_FOR_POTAL = False
NOT_NEED_DELETE_CODE = False
ENABLE_ENGNUM_DELETE_CODE = True


def _FrameStepFactor():
    """The factor of the per-frame easing steps: 1 unless the engine limits the frame rate, when
    the engine's app module, built with that limit, gives the ratio."""
    if not app.QEL_ENABLE_FPS_LIMIT:
        return 1.0
    return getattr(app, "GetFPSRatio")()


def _EaseAngle(cur, dest, fRatio):
    direction = app.GetRotatingDirection(dest, cur)
    rot = app.GetDegreeDifference(dest, cur)
    if direction == app.DEGREE_DIRECTION_RIGHT:
        cur += rot / 10.0 * fRatio
    elif direction == app.DEGREE_DIRECTION_LEFT:
        cur -= rot / 10.0 * fRatio
    return (cur + 360.0) % 360.0


def RenderCharacterScene():
    """The preview characters in their own viewport, light and camera; the interface draws on
    with the previous states."""
    grp.ClearDepthBuffer()
    grp.SetGameRenderState()
    grp.PushState()
    grp.SetOmniLight()

    screenWidth = wndMgr.GetScreenWidth()
    screenHeight = wndMgr.GetScreenHeight()
    # The characters are drawn right of the board's 270 pixel strip at the left edge.
    newScreenWidth = float(screenWidth - 270)
    newScreenHeight = float(screenHeight)

    grp.SetViewport(270.0 / screenWidth, 0.0, newScreenWidth / screenWidth,
                    newScreenHeight / screenHeight)

    app.SetCenterPosition(0.0, 0.0, 0.0)
    app.SetCamera(1550.0, 15.0, 180.0, 95.0)
    grp.SetPerspective(10.0, newScreenWidth / newScreenHeight, 1000.0, 3000.0)

    (x, y) = app.GetCursorPosition()
    grp.SetCursorPosition(x, y)

    chr.Deform()
    chr.Render()

    grp.RestoreViewport()
    grp.PopState()
    grp.SetInterfaceRenderState()


class SelectCharacterWindow(ui.Window):
    if app.ENABLE_PLAYER_PER_ACCOUNT5:
        SLOT_ROTATION = [135.0, 207.0, 279.0, 351.0, 63.0]
        SLOT_COUNT = 5
    else:
        SLOT_ROTATION = [135.0, 225.0, 315.0, 45.0]
        SLOT_COUNT = 4

    if app.ENABLE_WOLFMAN_CHARACTER:
        CHARACTER_TYPE_COUNT = 5
    else:
        CHARACTER_TYPE_COUNT = 4

    EMPIRE_NAME = {
        net.EMPIRE_A: localeInfo.EMPIRE_A,
        net.EMPIRE_B: localeInfo.EMPIRE_B,
        net.EMPIRE_C: localeInfo.EMPIRE_C,
    }

    class CharacterRenderer(ui.Window):
        def OnRender(self):
            RenderCharacterScene()

    def __init__(self, stream):
        ui.Window.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_SELECT, self)

        self.stream = stream
        self.slot = self.stream.GetCharacterSlot()

        self.openLoadingFlag = False
        self.startIndex = -1
        self.startReservingTime = 0

        self.flagDict = {}
        self.curRotation = list(self.SLOT_ROTATION)
        self.destRotation = list(self.SLOT_ROTATION)
        self.curNameAlpha = [0.0] * self.CHARACTER_TYPE_COUNT
        self.destNameAlpha = [0.0] * self.CHARACTER_TYPE_COUNT
        self.curGauge = [0.0, 0.0, 0.0, 0.0]
        self.destGauge = [0.0, 0.0, 0.0, 0.0]

        self.dlgBoard = 0
        self.changeNameFlag = False
        self.nameInputBoard = None
        self.sendedChangeNamePacket = False
        self.isLoad = 0

        self.dlgQuestion = None
        self.privateInputBoard = None

    def __del__(self):
        ui.Window.__del__(self)
        # During the runtime's shutdown the engine modules may be gone already. A window
        # collected late never takes the registration of the select window that followed it.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_SELECT, self)

    def Open(self):
        if not self.__LoadBoardDialog(uiScriptLocale.LOCALE_UISCRIPT_PATH + "selectcharacterwindow.py"):
            import dbg
            dbg.TraceError("SelectCharacterWindow.Open - __LoadScript Error")
            return

        if not self.__LoadQuestionDialog("uiscript/questiondialog.py"):
            return

        playerSettingModule.LoadGameData("INIT")

        self.InitCharacterBoard()

        for button in self.__Buttons():
            button.Enable()

        self.dlgBoard.Show()
        self.SetWindowName("SelectCharacterWindow")
        self.Show()

        if self.slot >= 0:
            self.SelectSlot(self.slot)

        if musicInfo.selectMusic != "":
            snd.SetMusicVolume(systemSetting.GetMusicVolume())
            snd.FadeInMusic("Data/BGM/" + musicInfo.selectMusic)

        app.SetCenterPosition(0.0, 0.0, 0.0)
        app.SetCamera(1550.0, 15.0, 180.0, 95.0)

        self.isLoad = 1
        self.Refresh()

        if app.QEL_ENABLE_AUTO_HUNT and constInfo.AUTO_LOGIN:
            autoSlot = constInfo.AUTO_LOGIN_DATA[1]
            if autoSlot != -1:
                self.SelectSlot(autoSlot)
                self.StartGame()
                constInfo.AUTO_LOGIN_DATA[6] = app.GetTime() + 3

        if self.stream.isAutoSelect:
            chrSlot = self.stream.GetCharacterSlot()
            self.SelectSlot(chrSlot)
            self.StartGame()

        self.HideAllFlag()
        self.SetEmpire(net.GetEmpireID())

        app.ShowCursor()

    def Close(self):
        if musicInfo.selectMusic != "":
            snd.FadeOutMusic("Data/BGM/" + musicInfo.selectMusic)

        self.stream.popupWindow.Close()

        if self.dlgBoard:
            self.dlgBoard.ClearDictionary()

        self.empireName = None
        self.flagDict = {}
        self.dlgBoard = None
        self.btnStart = None
        self.btnCreate = None
        self.btnDelete = None
        self.btnExit = None
        self.btnLeft = None
        self.btnRight = None
        self.backGround = None

        # An Open that returned early built no question dialog.
        if self.dlgQuestion:
            self.dlgQuestion.ClearDictionary()
        self.dlgQuestion = None
        self.dlgQuestionText = None
        self.dlgQuestionAcceptButton = None
        self.dlgQuestionCancelButton = None
        self.privateInputBoard = None
        self.nameInputBoard = None

        for i in range(self.SLOT_COUNT):
            chr.DeleteInstance(i)

        # A closed window takes no more records: the account's next character list (after a
        # return to the login window) belongs to the select window that follows.
        self.isLoad = 0
        net.ClearPhaseWindow(net.PHASE_WINDOW_SELECT, self)

        self.Hide()
        self.KillFocus()
        app.HideCursor()

    def __Buttons(self):
        return (self.btnStart, self.btnCreate, self.btnDelete, self.btnExit, self.btnLeft, self.btnRight)

    def SetEmpire(self, id):
        self.empireName.SetText(self.EMPIRE_NAME.get(id, ""))
        if id in self.flagDict:
            self.flagDict[id].Show()

    def HideAllFlag(self):
        for flag in self.flagDict.values():
            flag.Hide()

    def Refresh(self):
        if not self.isLoad:
            return

        for index in range(self.SLOT_COUNT - 1, -1, -1):
            id = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_ID)
            race = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_RACE)
            form = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_FORM)
            name = net.GetAccountCharacterSlotDataString(index, net.ACCOUNT_CHARACTER_SLOT_NAME)
            hair = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_HAIR)
            acce = 0
            wing = 0
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                acce = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_ACCE)
            if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                wing = net.GetAccountCharacterSlotDataInteger(index, net.ACCOUNT_CHARACTER_SLOT_WING)

            if id:
                self.MakeCharacter(index, id, name, race, form, hair, acce, wing)
                self.SelectSlot(index)

        self.SelectSlot(self.slot)

    def GetCharacterSlotID(self, slotIndex):
        return net.GetAccountCharacterSlotDataInteger(slotIndex, net.ACCOUNT_CHARACTER_SLOT_ID)

    def __LoadQuestionDialog(self, fileName):
        self.dlgQuestion = ui.ScriptWindow()

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self.dlgQuestion, fileName)
        except:  # noqa: E722 - every failure of the layout ends the client with its report
            import exception
            exception.Abort("SelectCharacterWindow.LoadQuestionDialog.LoadScript")

        try:
            GetObject = self.dlgQuestion.GetChild
            self.dlgQuestionText = GetObject("message")
            self.dlgQuestionAcceptButton = GetObject("accept")
            self.dlgQuestionCancelButton = GetObject("cancel")
        except:  # noqa: E722
            import exception
            exception.Abort("SelectCharacterWindow.LoadQuestionDialog.BindObject")

        self.dlgQuestionText.SetText(localeInfo.SELECT_DO_YOU_DELETE_REALLY)
        self.dlgQuestionAcceptButton.SetEvent(ui.__mem_func__(self.RequestDeleteCharacter))
        self.dlgQuestionCancelButton.SetEvent(ui.__mem_func__(self.dlgQuestion.Hide))
        return 1

    def __LoadBoardDialog(self, fileName):
        self.dlgBoard = ui.ScriptWindow()

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self.dlgBoard, fileName)
        except:  # noqa: E722
            import exception
            exception.Abort("SelectCharacterWindow.LoadBoardDialog.LoadScript")

        try:
            GetObject = self.dlgBoard.GetChild

            self.btnStart = GetObject("start_button")
            self.btnCreate = GetObject("create_button")
            self.btnDelete = GetObject("delete_button")
            self.btnExit = GetObject("exit_button")

            self.CharacterName = GetObject("character_name_value")
            self.CharacterLevel = GetObject("character_level_value")
            self.PlayTime = GetObject("character_play_time_value")
            self.CharacterHTH = GetObject("character_hth_value")
            self.CharacterINT = GetObject("character_int_value")
            self.CharacterSTR = GetObject("character_str_value")
            self.CharacterDEX = GetObject("character_dex_value")
            self.GuildName = GetObject("GuildName")

            self.NameList = []
            self.NameList.append(GetObject("name_warrior"))
            self.NameList.append(GetObject("name_assassin"))
            self.NameList.append(GetObject("name_sura"))
            self.NameList.append(GetObject("name_shaman"))
            if app.ENABLE_WOLFMAN_CHARACTER:
                self.NameList.append(GetObject("name_wolfman"))

            self.GaugeList = []
            self.GaugeList.append(GetObject("gauge_hth"))
            self.GaugeList.append(GetObject("gauge_int"))
            self.GaugeList.append(GetObject("gauge_str"))
            self.GaugeList.append(GetObject("gauge_dex"))

            self.btnLeft = GetObject("left_button")
            self.btnRight = GetObject("right_button")

            self.empireName = GetObject("EmpireName")
            self.flagDict[net.EMPIRE_A] = GetObject("EmpireFlag_A")
            self.flagDict[net.EMPIRE_B] = GetObject("EmpireFlag_B")
            self.flagDict[net.EMPIRE_C] = GetObject("EmpireFlag_C")

            self.backGround = GetObject("BackGround")
        except:  # noqa: E722
            import exception
            exception.Abort("SelectCharacterWindow.LoadBoardDialog.BindObject")

        for name in self.NameList:
            name.SetAlpha(0.0)

        self.btnStart.SetEvent(ui.__mem_func__(self.StartGame))
        self.btnCreate.SetEvent(ui.__mem_func__(self.CreateCharacter))
        self.btnExit.SetEvent(ui.__mem_func__(self.ExitSelect))

        if NOT_NEED_DELETE_CODE:
            self.btnDelete.SetEvent(ui.__mem_func__(self.PopupDeleteQuestion))
        else:
            self.btnDelete.SetEvent(ui.__mem_func__(self.InputPrivateCode))

        self.btnLeft.SetEvent(ui.__mem_func__(self.DecreaseSlotIndex))
        self.btnRight.SetEvent(ui.__mem_func__(self.IncreaseSlotIndex))

        self.chrRenderer = self.CharacterRenderer()
        self.chrRenderer.SetParent(self.backGround)
        self.chrRenderer.Show()

        return 1

    def MakeCharacter(self, index, id, name, race, form, hair, acce=0, wing=0):
        if 0 == id:
            return

        chr.CreateInstance(index)
        chr.SelectInstance(index)
        chr.SetVirtualID(index)
        chr.SetNameString(name)

        chr.SetRace(race)
        chr.SetArmor(form)
        chr.SetHair(hair)
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            chr.SetAcce(acce)
        if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
            chr.SetWing(wing)

        chr.Refresh()
        chr.SetMotionMode(chr.MOTION_MODE_GENERAL)
        chr.SetLoopMotion(chr.MOTION_INTRO_WAIT)

        chr.SetRotation(0.0)

    def StartGame(self):
        if self.sendedChangeNamePacket:
            return

        if self.changeNameFlag:
            self.OpenChangeNameDialog()
            return

        if -1 != self.startIndex:
            return

        if musicInfo.selectMusic != "":
            snd.FadeLimitOutMusic("Data/BGM/" + musicInfo.selectMusic, systemSetting.GetMusicVolume() * 0.05)

        for button in self.__Buttons():
            button.SetUp()
        for button in self.__Buttons():
            button.Disable()

        self.dlgQuestion.Hide()

        self.stream.SetCharacterSlot(self.slot)
        if app.QEL_ENABLE_AUTO_HUNT:
            constInfo.AUTO_LOGIN_DATA[1] = self.slot

        self.startIndex = self.slot
        self.startReservingTime = app.GetTime()

        for i in range(self.SLOT_COUNT):
            if not chr.HasInstance(i):
                continue

            chr.SelectInstance(i)
            if i == self.slot:
                chr.PushOnceMotion(chr.MOTION_INTRO_SELECTED, 0.1)
            else:
                chr.PushOnceMotion(chr.MOTION_INTRO_NOT_SELECTED, 0.1)

    def OpenChangeNameDialog(self):
        import uiCommon
        nameInputBoard = uiCommon.InputDialogWithDescription()
        nameInputBoard.SetTitle(localeInfo.SELECT_CHANGE_NAME_TITLE)
        nameInputBoard.SetAcceptEvent(ui.__mem_func__(self.AcceptInputName))
        nameInputBoard.SetCancelEvent(ui.__mem_func__(self.CancelInputName))
        nameInputBoard.SetMaxLength(chr.PLAYER_NAME_MAX_LEN)
        nameInputBoard.SetBoardWidth(200)
        nameInputBoard.SetDescription(localeInfo.SELECT_INPUT_CHANGING_NAME)
        nameInputBoard.Open()
        nameInputBoard.slot = self.slot
        self.nameInputBoard = nameInputBoard

    def OnChangeName(self, id, name):
        self.SelectSlot(id)
        self.sendedChangeNamePacket = False
        self.PopupMessage(localeInfo.SELECT_CHANGED_NAME)

    def AcceptInputName(self):
        changeName = self.nameInputBoard.GetText()
        if not changeName:
            return

        self.sendedChangeNamePacket = True
        net.SendChangeNamePacket(self.nameInputBoard.slot, changeName)
        return self.CancelInputName()

    def CancelInputName(self):
        self.nameInputBoard.Close()
        self.nameInputBoard = None
        return True

    def OnCreateFailure(self, type):
        self.sendedChangeNamePacket = False
        if 0 == type:
            self.PopupMessage(localeInfo.SELECT_CHANGE_FAILURE_STRANGE_NAME)
        elif 1 == type:
            self.PopupMessage(localeInfo.SELECT_CHANGE_FAILURE_ALREADY_EXIST_NAME)
        elif 100 == type:
            self.PopupMessage(localeInfo.SELECT_CHANGE_FAILURE_STRANGE_INDEX)

    def CreateCharacter(self):
        id = self.GetCharacterSlotID(self.slot)
        if 0 != id:
            return

        self.stream.SetCharacterSlot(self.slot)

        if self.__AreAllSlotEmpty():
            self.stream.SetReselectEmpirePhase()
        else:
            self.stream.SetCreateCharacterPhase()

    def __AreAllSlotEmpty(self):
        for iSlot in range(self.SLOT_COUNT):
            if 0 != net.GetAccountCharacterSlotDataInteger(iSlot, net.ACCOUNT_CHARACTER_SLOT_ID):
                return 0
        return 1

    def PopupDeleteQuestion(self):
        id = self.GetCharacterSlotID(self.slot)
        if 0 == id:
            return

        self.dlgQuestion.Show()
        self.dlgQuestion.SetTop()

    def RequestDeleteCharacter(self):
        self.dlgQuestion.Hide()

        id = self.GetCharacterSlotID(self.slot)
        if 0 == id:
            self.PopupMessage(localeInfo.SELECT_EMPTY_SLOT)
            return

        # A placeholder instead of a typed code when the button only asks: the server judges it.
        net.SendDestroyCharacterPacket(self.slot, "1234567")
        self.PopupMessage(localeInfo.SELECT_DELEING)

    def InputPrivateCode(self):
        import uiCommon
        privateInputBoard = uiCommon.InputDialogWithDescription()
        privateInputBoard.SetTitle(localeInfo.INPUT_PRIVATE_CODE_DIALOG_TITLE)
        privateInputBoard.SetAcceptEvent(ui.__mem_func__(self.AcceptInputPrivateCode))
        privateInputBoard.SetCancelEvent(ui.__mem_func__(self.CancelInputPrivateCode))

        if not ENABLE_ENGNUM_DELETE_CODE:
            privateInputBoard.SetNumberMode()

        privateInputBoard.SetSecretMode()
        privateInputBoard.SetMaxLength(7)
        privateInputBoard.SetBoardWidth(250)
        privateInputBoard.SetDescription(localeInfo.INPUT_PRIVATE_CODE_DIALOG_DESCRIPTION)
        privateInputBoard.Open()
        self.privateInputBoard = privateInputBoard

    def AcceptInputPrivateCode(self):
        privateCode = self.privateInputBoard.GetText()
        if not privateCode:
            return

        id = self.GetCharacterSlotID(self.slot)
        if 0 == id:
            self.PopupMessage(localeInfo.SELECT_EMPTY_SLOT)
            return

        net.SendDestroyCharacterPacket(self.slot, privateCode)
        self.PopupMessage(localeInfo.SELECT_DELEING)

        self.CancelInputPrivateCode()
        return True

    def CancelInputPrivateCode(self):
        self.privateInputBoard = None
        return True

    def OnDeleteSuccess(self, slot):
        self.PopupMessage(localeInfo.SELECT_DELETED)
        self.DeleteCharacter(slot)

    def OnDeleteFailure(self):
        self.PopupMessage(localeInfo.SELECT_CAN_NOT_DELETE)

    def DeleteCharacter(self, index):
        chr.DeleteInstance(index)
        self.SelectSlot(self.slot)

    def ExitSelect(self):
        self.dlgQuestion.Hide()

        if LEAVE_BUTTON_FOR_POTAL and getattr(app, "loggined", False):
            self.stream.SetPhaseWindow(0)
        else:
            self.stream.SetLoginPhase()

        self.Hide()

    def GetSlotIndex(self):
        return self.slot

    def DecreaseSlotIndex(self):
        slotIndex = (self.GetSlotIndex() - 1 + self.SLOT_COUNT) % self.SLOT_COUNT
        self.SelectSlot(slotIndex)

    def IncreaseSlotIndex(self):
        slotIndex = (self.GetSlotIndex() + 1) % self.SLOT_COUNT
        self.SelectSlot(slotIndex)

    def SelectSlot(self, index):
        if index < 0:
            return
        if index >= self.SLOT_COUNT:
            return

        self.slot = index

        chr.SelectInstance(self.slot)

        for i in range(self.CHARACTER_TYPE_COUNT):
            self.destNameAlpha[i] = 0.0

        for i in range(self.SLOT_COUNT):
            self.destRotation[(i + self.slot) % self.SLOT_COUNT] = self.SLOT_ROTATION[i]

        self.destGauge = [0.0, 0.0, 0.0, 0.0]

        id = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_ID)
        if 0 != id:
            self.btnStart.Show()
            self.btnDelete.Show()
            self.btnCreate.Hide()

            playTime = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_PLAYTIME)
            level = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_LEVEL)
            race = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_RACE)
            valueHTH = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_HTH)
            valueINT = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_INT)
            valueSTR = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_STR)
            valueDEX = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_DEX)
            name = net.GetAccountCharacterSlotDataString(self.slot, net.ACCOUNT_CHARACTER_SLOT_NAME)
            guildName = net.GetAccountCharacterSlotDataString(self.slot, net.ACCOUNT_CHARACTER_SLOT_GUILD_NAME)
            self.changeNameFlag = net.GetAccountCharacterSlotDataInteger(
                self.slot, net.ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG)

            job = chr.RaceToJob(race)
            if job >= 0 and job < self.CHARACTER_TYPE_COUNT:
                self.destNameAlpha[job] = 1.0

            self.CharacterName.SetText(name)
            self.CharacterLevel.SetText(str(level))
            self.PlayTime.SetText(str(playTime))
            self.CharacterHTH.SetText(str(valueHTH))
            self.CharacterINT.SetText(str(valueINT))
            self.CharacterSTR.SetText(str(valueSTR))
            self.CharacterDEX.SetText(str(valueDEX))

            if guildName:
                self.GuildName.SetText(guildName)
            else:
                self.GuildName.SetText(localeInfo.SELECT_NOT_JOIN_GUILD)

            statesSummary = float(valueHTH + valueINT + valueSTR + valueDEX)
            if statesSummary > 0.0:
                self.destGauge = [
                    float(valueHTH) / statesSummary,
                    float(valueINT) / statesSummary,
                    float(valueSTR) / statesSummary,
                    float(valueDEX) / statesSummary,
                ]
        else:
            self.InitCharacterBoard()

    def InitCharacterBoard(self):
        self.btnStart.Hide()
        self.btnDelete.Hide()
        self.btnCreate.Show()

        self.CharacterName.SetText("")
        self.CharacterLevel.SetText("")
        self.PlayTime.SetText("")
        self.CharacterHTH.SetText("")
        self.CharacterINT.SetText("")
        self.CharacterSTR.SetText("")
        self.CharacterDEX.SetText("")
        self.GuildName.SetText(localeInfo.SELECT_NOT_JOIN_GUILD)

    def OnIMEReturn(self):
        id = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_ID)
        if 0 == id:
            self.CreateCharacter()
        else:
            self.StartGame()
        return True

    def OnPressEscapeKey(self):
        self.ExitSelect()
        return True

    def OnKeyDown(self, key):
        for i in range(self.SLOT_COUNT):
            if 2 + i == key:
                self.SelectSlot(i)

        if 203 == key:
            self.slot = (self.GetSlotIndex() - 1 + self.SLOT_COUNT) % self.SLOT_COUNT
            self.SelectSlot(self.slot)
        if 205 == key:
            self.slot = (self.GetSlotIndex() + 1) % self.SLOT_COUNT
            self.SelectSlot(self.slot)

        return True

    def OnUpdate(self):
        chr.Update()

        fRatio = _FrameStepFactor()

        for i in range(4):
            self.curGauge[i] += (self.destGauge[i] - self.curGauge[i]) / 10.0 * fRatio
            if abs(self.curGauge[i] - self.destGauge[i]) < 0.005:
                self.curGauge[i] = self.destGauge[i]
            self.GaugeList[i].SetPercentage(self.curGauge[i], 1.0)

        for i in range(self.CHARACTER_TYPE_COUNT):
            self.curNameAlpha[i] += (self.destNameAlpha[i] - self.curNameAlpha[i]) / 10.0 * fRatio
            self.NameList[i].SetAlpha(self.curNameAlpha[i])

        for i in range(self.SLOT_COUNT):
            if not chr.HasInstance(i):
                continue

            chr.SelectInstance(i)

            rotRadian = self.curRotation[i] * (math.pi * 2) / 360.0
            x = 50.0 * math.sin(rotRadian) + 50.0 * math.cos(rotRadian)
            y = 50.0 * math.cos(rotRadian) - 50.0 * math.sin(rotRadian)
            chr.SetPixelPosition(int(x), int(y), 30)

            self.curRotation[i] = _EaseAngle(self.curRotation[i], self.destRotation[i], fRatio)

        if -1 != self.startIndex:
            if app.GetTime() - self.startReservingTime > constInfo.SELECT_CHAR_NO_DELAY:
                if not self.openLoadingFlag:
                    chrSlot = self.stream.GetCharacterSlot()
                    net.DirectEnter(chrSlot)
                    self.openLoadingFlag = True

                    playTime = net.GetAccountCharacterSlotDataInteger(self.slot, net.ACCOUNT_CHARACTER_SLOT_PLAYTIME)
                    player.SetPlayTime(playTime)

                    chat.Clear()

    def EmptyFunc(self):
        pass

    def PopupMessage(self, msg, func=0):
        if not func:
            func = self.EmptyFunc

        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, func, localeInfo.UI_OK)

    def OnPressExitKey(self):
        self.ExitSelect()
        return True
