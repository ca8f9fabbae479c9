"""The character creation phase window: the playable races on a turntable per gender page, the
shape, the start stats, the name check and the create request sent after the intro motions."""
import chr
import app
import math
import event
import net
import snd
import systemSetting
import localeInfo
import ui
import uiScriptLocale
import musicInfo
import playerSettingModule
import introSelect

MAN = 0
WOMAN = 1
GENDER_LIST = (MAN, WOMAN)
SHAPE0 = 0
SHAPE1 = 1
PAGE_COUNT = 2

USE_WOLFMAN_CHARACTER = app.ENABLE_WOLFMAN_CHARACTER and not app.DISABLE_WOLFMAN_ON_CREATE
if USE_WOLFMAN_CHARACTER:
    SLOT_COUNT = (5, 4)
else:
    SLOT_COUNT = (4, 4)

BASE_CHR_ID = 3


def _FrameStepFactor():
    """The factor of the per-frame easing steps: 1 unless the engine limits the frame rate, when
    the engine's app module, built with that limit, gives the ratio."""
    if not app.QEL_ENABLE_FPS_LIMIT:
        return 1.0
    return getattr(app, "GetFPSRatio")()


def GetRealID(page):
    realID = 0
    for i in range(len(SLOT_COUNT)):
        if i >= page:
            break
        realID += SLOT_COUNT[i]
    return realID


def GetRealIDnSlot(page, slot):
    return GetRealID(page) + slot


class CreateCharacterWindow(ui.Window):
    if USE_WOLFMAN_CHARACTER:
        SLOT_ROTATION = [[135.0, 207.0, 279.0, 351.0, 63.0], [135.0, 225.0, 315.0, 45.0]]
    else:
        SLOT_ROTATION = [[135.0, 225.0, 315.0, 45.0], [135.0, 225.0, 315.0, 45.0]]

    CREATE_STAT_POINT = 0

    STAT_CON = 0
    STAT_INT = 1
    STAT_STR = 2
    STAT_DEX = 3

    STAT_DESCRIPTION = {
        STAT_CON: localeInfo.STAT_TOOLTIP_CON,
        STAT_INT: localeInfo.STAT_TOOLTIP_INT,
        STAT_STR: localeInfo.STAT_TOOLTIP_STR,
        STAT_DEX: localeInfo.STAT_TOOLTIP_DEX,
    }

    START_STAT = (
        [4, 3, 6, 3],
        [3, 3, 4, 6],
        [3, 5, 5, 3],
        [4, 6, 3, 3],
        [4, 3, 6, 3],
        [3, 3, 4, 6],
        [3, 5, 5, 3],
        [4, 6, 3, 3],
    )
    if USE_WOLFMAN_CHARACTER:
        START_STAT = list(START_STAT)
        START_STAT.insert(GetRealIDnSlot(MAN, 4), [6, 2, 2, 6])
        START_STAT = tuple(START_STAT)

    DESCRIPTION_FILE_NAME = (
        uiScriptLocale.JOBDESC_WARRIOR_PATH,
        uiScriptLocale.JOBDESC_ASSASSIN_PATH,
        uiScriptLocale.JOBDESC_SURA_PATH,
        uiScriptLocale.JOBDESC_SHAMAN_PATH,
    )
    if USE_WOLFMAN_CHARACTER:
        # The locale module has the wolfman's description only in builds with the wolfman.
        DESCRIPTION_FILE_NAME += (getattr(uiScriptLocale, "JOBDESC_WOLFMAN_PATH"),)

    class DescriptionBox(ui.Window):
        def __init__(self):
            ui.Window.__init__(self)
            self.descIndex = 0

        def __del__(self):
            ui.Window.__del__(self)

        def SetIndex(self, index):
            self.descIndex = index

        def OnRender(self):
            event.RenderEventSet(self.descIndex)

    class CharacterRenderer(ui.Window):
        def OnRender(self):
            introSelect.RenderCharacterScene()

    def __init__(self, stream):
        print("NEW CREATE WINDOW " + "-" * 76)
        ui.Window.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_CREATE, self)
        self.stream = stream

    def __del__(self):
        print("-" * 76 + " DELETE CREATE WINDOW")
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_CREATE, self)
        ui.Window.__del__(self)

    def Open(self):
        print("OPEN CREATE WINDOW " + "-" * 76)

        playerSettingModule.LoadGameData("INIT")

        self.reservingRaceIndex = -1
        self.reservingShapeIndex = -1
        self.reservingStartTime = 0
        self.stat = [0, 0, 0, 0]
        self.lastStatPoint = self.CREATE_STAT_POINT

        self.gender = 0
        self.slot = -1
        self.instanceIDs = []
        self.shapeList = [[0] * SLOT_COUNT[page] for page in range(PAGE_COUNT)]

        self.descIndex = 0

        try:
            dlgBoard = ui.ScriptWindow()
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(dlgBoard, uiScriptLocale.LOCALE_UISCRIPT_PATH + "createcharacterwindow.py")
        except:  # noqa: E722 - every failure of the layout ends the client with its report
            import exception
            exception.Abort("CreateCharacterWindow.Open.LoadObject")

        try:
            getChild = dlgBoard.GetChild

            self.NameList = {}
            self.NameList[MAN] = []
            self.NameList[MAN].append(getChild("name_warrior"))
            self.NameList[MAN].append(getChild("name_assassin"))
            self.NameList[MAN].append(getChild("name_sura"))
            self.NameList[MAN].append(getChild("name_shaman"))
            if USE_WOLFMAN_CHARACTER:
                self.NameList[MAN].append(getChild("name_wolfman"))

            self.NameList[WOMAN] = []
            self.NameList[WOMAN].append(getChild("name_warrior"))
            self.NameList[WOMAN].append(getChild("name_assassin"))
            self.NameList[WOMAN].append(getChild("name_sura"))
            self.NameList[WOMAN].append(getChild("name_shaman"))

            self.GaugeList = []
            self.GaugeList.append(getChild("hth_gauge"))
            self.GaugeList.append(getChild("int_gauge"))
            self.GaugeList.append(getChild("str_gauge"))
            self.GaugeList.append(getChild("dex_gauge"))

            self.btnCreate = getChild("create_button")
            self.btnCancel = getChild("cancel_button")
            self.btnPrev = getChild("prev_button")
            self.btnNext = getChild("next_button")
            self.btnLeft = getChild("left_button")
            self.btnRight = getChild("right_button")
            self.textBoard = getChild("text_board")

            self.genderButtonList = []
            self.genderButtonList.append(getChild("gender_button_01"))
            self.genderButtonList.append(getChild("gender_button_02"))

            self.shapeButtonList = []
            self.shapeButtonList.append(getChild("shape_button_01"))
            self.shapeButtonList.append(getChild("shape_button_02"))

            self.editCharacterName = getChild("character_name_value")

            self.statValue = []
            self.statValue.append(getChild("hth_value"))
            self.statValue.append(getChild("int_value"))
            self.statValue.append(getChild("str_value"))
            self.statValue.append(getChild("dex_value"))

            for name, stat in (("hth_button", self.STAT_CON), ("int_button", self.STAT_INT),
                               ("str_button", self.STAT_STR), ("dex_button", self.STAT_DEX)):
                button = getChild(name)
                button.ShowToolTip = lambda arg=stat: self.OverInStatButton(arg)
                button.HideToolTip = lambda arg=stat: self.OverOutStatButton()

            for name in ("hth_button", "int_button", "str_button", "dex_button"):
                getChild(name).Hide()

            self.backGround = getChild("BackGround")
        except:  # noqa: E722
            import exception
            exception.Abort("CreateCharacterWindow.Open.BindObject")

        self.btnCreate.SetEvent(ui.__mem_func__(self.CreateCharacter))
        self.btnCancel.SetEvent(ui.__mem_func__(self.CancelCreate))
        self.btnPrev.SetEvent(ui.__mem_func__(self.PrevDescriptionPage))
        self.btnNext.SetEvent(ui.__mem_func__(self.NextDescriptionPage))
        self.btnLeft.SetEvent(ui.__mem_func__(self.__DecreaseSlotIndex))
        self.btnRight.SetEvent(ui.__mem_func__(self.__IncreaseSlotIndex))

        self.genderButtonList[0].SetEvent(ui.__mem_func__(self.__SelectGender), MAN)
        self.genderButtonList[1].SetEvent(ui.__mem_func__(self.__SelectGender), WOMAN)

        self.shapeButtonList[0].SetEvent(ui.__mem_func__(self.__SelectShape), SHAPE0)
        self.shapeButtonList[1].SetEvent(ui.__mem_func__(self.__SelectShape), SHAPE1)
        self.editCharacterName.SetReturnEvent(ui.__mem_func__(self.CreateCharacter))
        self.editCharacterName.SetEscapeEvent(ui.__mem_func__(self.CancelCreate))
        self.dlgBoard = dlgBoard

        self.curRotation = list(self.SLOT_ROTATION[self.gender])
        self.destRotation = list(self.SLOT_ROTATION[self.gender])
        self.curNameAlpha = [0.0, 0.0, 0.0, 0.0, 0.0]
        self.destNameAlpha = [0.0, 0.0, 0.0, 0.0, 0.0]
        self.curGauge = [0.0, 0.0, 0.0, 0.0]
        self.destGauge = [0.0, 0.0, 0.0, 0.0]

        self.descriptionBox = self.DescriptionBox()
        self.descriptionBox.Show()

        self.chrRenderer = self.CharacterRenderer()
        self.chrRenderer.SetParent(self.backGround)
        self.chrRenderer.Show()

        self.toolTip = self.__MakeToolTip()

        self.editCharacterName.SetText("")

        self.EnableWindow()
        self.__SelectSlot(0)

        app.SetCamera(500.0, 10.0, 180.0, 95.0)

        self.__MakeCharacter(MAN, 0, playerSettingModule.RACE_WARRIOR_M)
        self.__MakeCharacter(MAN, 1, playerSettingModule.RACE_ASSASSIN_M)
        self.__MakeCharacter(MAN, 2, playerSettingModule.RACE_SURA_M)
        self.__MakeCharacter(MAN, 3, playerSettingModule.RACE_SHAMAN_M)
        if USE_WOLFMAN_CHARACTER:
            self.__MakeCharacter(MAN, 4, playerSettingModule.RACE_WOLFMAN_M)

        self.__MakeCharacter(WOMAN, 0, playerSettingModule.RACE_WARRIOR_W)
        self.__MakeCharacter(WOMAN, 1, playerSettingModule.RACE_ASSASSIN_W)
        self.__MakeCharacter(WOMAN, 2, playerSettingModule.RACE_SURA_W)
        self.__MakeCharacter(WOMAN, 3, playerSettingModule.RACE_SHAMAN_W)

        self.__SelectGender(app.GetRandom(MAN, WOMAN))
        self.__SelectShape(0)
        self.__SelectSlot(app.GetRandom(0, SLOT_COUNT[self.gender] - 1))

        self.dlgBoard.Show()
        self.Show()

        if musicInfo.createMusic != "":
            snd.SetMusicVolume(systemSetting.GetMusicVolume())
            snd.FadeInMusic("Data/BGM/" + musicInfo.createMusic)

        app.ShowCursor()

    @staticmethod
    def __MakeToolTip():
        import uiToolTip
        toolTip = uiToolTip.ToolTip()
        toolTip.ClearToolTip()
        return toolTip

    def Close(self):
        print("-" * 76 + " CLOSE CREATE WINDOW")

        self.editCharacterName.Enable()
        self.dlgBoard.ClearDictionary()
        self.stream = 0
        self.shapeButtonList = []
        self.genderButtonList = []
        self.btnCreate = 0
        self.btnCancel = 0
        self.btnPrev = 0
        self.btnNext = 0
        self.btnLeft = 0
        self.btnRight = 0
        self.textBoard = 0
        self.editCharacterName = 0
        self.backGround = None

        if musicInfo.createMusic != "":
            snd.FadeOutMusic("Data/BGM/" + musicInfo.createMusic)

        for id in self.instanceIDs:
            chr.DeleteInstance(id)

        self.dlgBoard.Hide()
        self.Hide()

        app.HideCursor()
        event.Destroy()

    def __Buttons(self):
        return (self.btnCreate, self.btnCancel, self.btnPrev, self.btnNext, self.btnLeft, self.btnRight)

    def EnableWindow(self):
        self.reservingRaceIndex = -1
        self.reservingShapeIndex = -1
        for button in self.__Buttons():
            button.Enable()
        self.editCharacterName.SetFocus()
        self.editCharacterName.Enable()

        for page in range(PAGE_COUNT):
            for slot in range(SLOT_COUNT[page]):
                chr.SelectInstance(self.__GetSlotChrID(page, slot))
                chr.BlendLoopMotion(chr.MOTION_INTRO_WAIT, 0.1)

    def DisableWindow(self):
        for button in self.__Buttons():
            button.Disable()
        self.editCharacterName.Disable()
        self.btnCreate.SetUp()

    def __GetSlotChrID(self, page, slot):
        return BASE_CHR_ID + GetRealIDnSlot(page, slot)

    def __MakeCharacter(self, page, slot, race):
        chrID = self.__GetSlotChrID(page, slot)

        chr.CreateInstance(chrID)
        chr.SelectInstance(chrID)
        chr.SetVirtualID(chrID)
        self.instanceIDs.append(chrID)

        chr.SetRace(race)
        chr.SetArmor(0)
        chr.SetHair(0)

        chr.Refresh()
        chr.SetMotionMode(chr.MOTION_MODE_GENERAL)
        chr.SetLoopMotion(chr.MOTION_INTRO_WAIT)

        chr.SetRotation(0.0)
        chr.Hide()

    def __SelectGender(self, gender):
        for button in self.genderButtonList:
            button.SetUp()
        self.genderButtonList[gender].Down()

        oldGender = self.gender
        self.gender = gender

        for page in GENDER_LIST:
            for slot in range(SLOT_COUNT[page]):
                chr.SelectInstance(self.__GetSlotChrID(page, slot))
                if page == self.gender:
                    chr.Show()
                else:
                    chr.Hide()

        self.__ResetNameList(oldGender)

        if self.slot >= SLOT_COUNT[self.gender]:
            self.__SelectSlot(app.GetRandom(0, SLOT_COUNT[self.gender] - 1))
        else:
            self.__UpdateScene()

    def __SelectShape(self, shape):
        self.shapeList[self.gender][self.slot] = shape

        for button in self.shapeButtonList:
            button.SetUp()
        self.shapeButtonList[shape].Down()

        chr.SelectInstance(self.__GetSlotChrID(self.gender, self.slot))
        chr.ChangeShape(shape)
        chr.SetMotionMode(chr.MOTION_MODE_GENERAL)
        chr.SetLoopMotion(chr.MOTION_INTRO_WAIT)

    def GetSlotIndex(self):
        return self.slot

    def RefreshStat(self):
        statSummary = float(sum(self.stat))
        self.destGauge = tuple(float(value) / statSummary for value in self.stat)

        for i in range(4):
            self.statValue[i].SetText(str(self.stat[i]))

    def __ResetNameList(self, oldGender):
        for i in range(SLOT_COUNT[oldGender]):
            self.destNameAlpha[i] = 0.0
            self.NameList[oldGender][i].SetAlpha(0.0)

    def __UpdateScene(self):
        slotCount = SLOT_COUNT[self.gender]
        for i in range(slotCount):
            self.destNameAlpha[i] = 0.0
        self.destNameAlpha[self.slot] = 1.0

        for i in range(slotCount):
            self.destRotation[(i + self.slot) % slotCount] = self.SLOT_ROTATION[self.gender][i]

        if self.IsShow():
            snd.PlaySound("sound/ui/click.wav")

        event.ClearEventSet(self.descIndex)
        self.descIndex = event.RegisterEventSet(self.DESCRIPTION_FILE_NAME[self.slot])

        if localeInfo.IsARABIC():
            event.SetEventSetWidth(self.descIndex, 170)

        chrID = self.__GetSlotChrID(self.gender, self.slot)
        if chr.HasInstance(chrID):
            chr.SelectInstance(chrID)
            self.__SelectShape(self.shapeList[self.gender][self.slot])

    def __SelectSlot(self, slot):
        if slot < 0:
            return
        if slot >= SLOT_COUNT[self.gender]:
            return
        if self.slot == slot:
            return

        self.slot = slot
        self.ResetStat()
        self.__UpdateScene()

    def CreateCharacter(self):
        if -1 != self.reservingRaceIndex:
            return

        textName = self.editCharacterName.GetText()
        if not self.__CheckCreateCharacter(textName):
            return

        if musicInfo.selectMusic != "":
            snd.FadeLimitOutMusic("Data/BGM/" + musicInfo.selectMusic, systemSetting.GetMusicVolume() * 0.05)

        self.DisableWindow()

        chrID = self.__GetSlotChrID(self.gender, self.slot)
        chr.SelectInstance(chrID)

        self.reservingRaceIndex = chr.GetRace()
        self.reservingShapeIndex = self.shapeList[self.gender][self.slot]
        self.reservingStartTime = app.GetTime()

        for eachSlot in range(SLOT_COUNT[self.gender]):
            chr.SelectInstance(self.__GetSlotChrID(self.gender, eachSlot))
            if eachSlot == self.slot:
                chr.PushOnceMotion(chr.MOTION_INTRO_SELECTED)
            else:
                chr.PushOnceMotion(chr.MOTION_INTRO_NOT_SELECTED)

    def CancelCreate(self):
        self.stream.SetSelectCharacterPhase()

    def __DecreaseSlotIndex(self):
        slotCount = SLOT_COUNT[self.gender]
        self.__SelectSlot((self.GetSlotIndex() - 1 + slotCount) % slotCount)

    def __IncreaseSlotIndex(self):
        slotCount = SLOT_COUNT[self.gender]
        self.__SelectSlot((self.GetSlotIndex() + 1) % slotCount)

    def PrevDescriptionPage(self):
        if event.IsWait(self.descIndex):
            startLine = event.GetVisibleStartLine(self.descIndex) - event.BOX_VISIBLE_LINE_COUNT
            if startLine >= 0:
                event.SetVisibleStartLine(self.descIndex, startLine)
                event.Skip(self.descIndex)
        else:
            event.Skip(self.descIndex)

    def NextDescriptionPage(self):
        if event.IsWait(self.descIndex):
            event.SetVisibleStartLine(self.descIndex,
                                      event.GetVisibleStartLine(self.descIndex) + event.BOX_VISIBLE_LINE_COUNT)
        event.Skip(self.descIndex)

    def __CheckCreateCharacter(self, name):
        if not name:
            self.PopupMessage(localeInfo.CREATE_INPUT_NAME, self.EnableWindow)
            return False

        if name.find(localeInfo.CREATE_GM_NAME) != -1:
            self.PopupMessage(localeInfo.CREATE_ERROR_GM_NAME, self.EnableWindow)
            return False

        if net.IsInsultIn(name):
            self.PopupMessage(localeInfo.CREATE_ERROR_INSULT_NAME, self.EnableWindow)
            return False

        return True

    def ResetStat(self):
        realID = GetRealIDnSlot(self.gender, self.slot)
        for i in range(4):
            self.stat[i] = self.START_STAT[realID][i]
        self.lastStatPoint = self.CREATE_STAT_POINT
        self.RefreshStat()

    def OnCreateSuccess(self):
        self.stream.SetSelectCharacterPhase()

    def OnCreateFailure(self, type):
        if 1 == type:
            self.PopupMessage(localeInfo.CREATE_EXIST_SAME_NAME, self.EnableWindow)
        elif 7 == type:
            self.PopupMessage(localeInfo.S105("S105_GM_KARAKTER_YOK", "[GM Kontrolü] - GM karakter oluşturamaz."),
                              self.EnableWindow)
        else:
            self.PopupMessage(localeInfo.CREATE_FAILURE, self.EnableWindow)

    def OnKeyDown(self, key):
        for i in range(SLOT_COUNT[self.gender]):
            if key == 2 + i:
                self.__SelectSlot(i)

        if 203 == key:
            self.__DecreaseSlotIndex()
        if 205 == key:
            self.__IncreaseSlotIndex()

        if 59 == key:
            self.__SelectGender(MAN)
        if 60 == key:
            self.__SelectGender(WOMAN)

        return True

    def OnUpdate(self):
        chr.Update()

        (xposEventSet, yposEventSet) = self.textBoard.GetGlobalPosition()
        event.UpdateEventSet(self.descIndex, xposEventSet + 7, -(yposEventSet + 7))
        self.descriptionBox.SetIndex(self.descIndex)

        fRatio = _FrameStepFactor()

        for i in range(SLOT_COUNT[self.gender]):
            self.curNameAlpha[i] += (self.destNameAlpha[i] - self.curNameAlpha[i]) / 10.0 * fRatio
            self.NameList[self.gender][i].SetAlpha(self.curNameAlpha[i])

        curGauge = list(self.curGauge)
        for i in range(4):
            curGauge[i] += (self.destGauge[i] - curGauge[i]) / 10.0 * fRatio
            if abs(curGauge[i] - self.destGauge[i]) < 0.005:
                curGauge[i] = self.destGauge[i]
            self.GaugeList[i].SetPercentage(curGauge[i], 1.0)
        self.curGauge = curGauge

        for page in range(PAGE_COUNT):
            for s in range(SLOT_COUNT[page]):
                chr.SelectInstance(self.__GetSlotChrID(page, s))

                rotRadian = self.curRotation[s] * (math.pi * 2) / 360.0
                x = 50.0 * math.sin(rotRadian) + 50.0 * math.cos(rotRadian)
                y = 50.0 * math.cos(rotRadian) - 50.0 * math.sin(rotRadian)
                chr.SetPixelPosition(int(x), int(y), 30)

                if abs(self.destRotation[s] - self.curRotation[s]) < 1.0:
                    self.curRotation[s] = self.destRotation[s]

                direction = app.GetRotatingDirection(self.destRotation[s], self.curRotation[s])
                rot = app.GetDegreeDifference(self.destRotation[s], self.curRotation[s])
                if direction == app.DEGREE_DIRECTION_RIGHT:
                    self.curRotation[s] += rot / 10.0 * fRatio
                elif direction == app.DEGREE_DIRECTION_LEFT:
                    self.curRotation[s] -= rot / 10.0 * fRatio

                self.curRotation[s] = (self.curRotation[s] + 360.0) % 360.0

        if -1 != self.reservingRaceIndex:
            # The intro motions play one and a half seconds before the request leaves.
            if app.GetTime() - self.reservingStartTime >= 1.5:
                chrSlot = self.stream.GetCharacterSlot()
                textName = self.editCharacterName.GetText()
                raceIndex = self.reservingRaceIndex
                shapeIndex = self.reservingShapeIndex

                startStat = self.START_STAT[GetRealIDnSlot(self.gender, self.slot)]
                statCon = self.stat[0] - startStat[0]
                statInt = self.stat[1] - startStat[1]
                statStr = self.stat[2] - startStat[2]
                statDex = self.stat[3] - startStat[3]

                net.SendCreateCharacterPacket(chrSlot, textName, raceIndex, shapeIndex, statCon, statInt, statStr,
                                              statDex)

                self.reservingRaceIndex = -1

    def EmptyFunc(self):
        pass

    def PopupMessage(self, msg, func=0):
        if not func:
            func = self.EmptyFunc

        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, func, localeInfo.UI_OK)

    def OnPressExitKey(self):
        self.CancelCreate()
        return True

    def OverInStatButton(self, stat):
        if stat not in self.STAT_DESCRIPTION:
            return

        self.toolTip.ClearToolTip()
        self.toolTip.AppendTextLine(self.STAT_DESCRIPTION[stat])
        self.toolTip.Show()

    def OverOutStatButton(self):
        self.toolTip.Hide()
