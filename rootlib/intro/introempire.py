"""The empire phase windows: choosing the account's empire on the atlas, with its description
text, and the re-selection variant that goes on to character creation instead."""
import app
import event
import exception
import localeInfo
import net
import ui
import uiScriptLocale
import wndMgr

# The text of a description waits for the player at the end of each page of this many lines.
DESCRIPTION_PAGE_LINES = 5
EMPIRE_IDS = (net.EMPIRE_A, net.EMPIRE_B, net.EMPIRE_C)


def _CycleEmpire(empireID, step):
    empireID += step
    if empireID < 1:
        return 3
    if empireID > 3:
        return 1
    return empireID


class SelectEmpireWindow(ui.ScriptWindow):
    EMPIRE_DESCRIPTION_TEXT_FILE_NAME = {
        net.EMPIRE_A: uiScriptLocale.EMPIREDESC_A,
        net.EMPIRE_B: uiScriptLocale.EMPIREDESC_B,
        net.EMPIRE_C: uiScriptLocale.EMPIREDESC_C,
    }

    class EmpireButton(ui.Window):
        def __init__(self, owner, arg):
            ui.Window.__init__(self)
            self.owner = owner
            self.arg = arg

        def OnMouseOverIn(self):
            self.owner.OnOverInEmpire(self.arg)

        def OnMouseOverOut(self):
            self.owner.OnOverOutEmpire(self.arg)

        def OnMouseLeftButtonDown(self):
            if self.owner.empireID != self.arg:
                self.owner.OnSelectEmpire(self.arg)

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

    def __init__(self, stream):
        print("NEW EMPIRE WINDOW  " + "-" * 76)
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_EMPIRE, self)
        self.stream = stream

        if app.QEL_ENABLE_DISABLE_YELLOW_EMPIRE:
            self.empireID = net.EMPIRE_C
        else:
            self.empireID = app.GetRandom(1, 3)
        self.descIndex = 0

        self.empireArea = {}
        self.empireAreaFlag = {}
        self.empireFlag = {}
        self.empireAreaButton = {}

        self.empireAreaCurAlpha = self.__NewAlphaMap()
        self.empireAreaDestAlpha = self.__NewAlphaMap()
        self.empireAreaFlagCurAlpha = self.__NewAlphaMap()
        self.empireAreaFlagDestAlpha = self.__NewAlphaMap()
        self.empireFlagCurAlpha = self.__NewAlphaMap()
        self.empireFlagDestAlpha = self.__NewAlphaMap()

        self.leftButton = None
        self.rightButton = None
        self.selectButton = None
        self.exitButton = None
        self.textBoard = None
        self.btnPrev = None
        self.btnNext = None
        self.descriptionBox = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_EMPIRE, self)
        print("-" * 76 + " DELETE EMPIRE WINDOW")

    @staticmethod
    def __NewAlphaMap():
        return {net.EMPIRE_A: 0.0, net.EMPIRE_B: 0.0, net.EMPIRE_C: 0.0}

    def Open(self):
        print("OPEN EMPIRE WINDOW " + "-" * 76)
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetWindowName("SelectEmpireWindow")
        self.Show()

        self.__LoadScript(uiScriptLocale.LOCALE_UISCRIPT_PATH + "SelectEmpireWindow.py")

        self.OnSelectEmpire(self.empireID)
        self.__CreateButtons()
        self.__CreateDescriptionBox()
        app.ShowCursor()

    def Close(self):
        print("-" * 76 + " CLOSE EMPIRE WINDOW")
        self.ClearDictionary()
        self.leftButton = None
        self.rightButton = None
        self.selectButton = None
        self.exitButton = None
        self.textBoard = None
        self.descriptionBox = None
        self.empireArea = None
        self.empireAreaButton = None
        self.btnPrev = None
        self.btnNext = None

        self.KillFocus()
        self.Hide()

        app.HideCursor()
        event.Destroy()

    def __LoadScript(self, fileName):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, fileName)
        except:
            exception.Abort("SelectEmpireWindow.__LoadScript.LoadObject")
            return 0

        try:
            GetObject = self.GetChild
            self.leftButton = GetObject("left_button")
            self.rightButton = GetObject("right_button")
            self.selectButton = GetObject("select_button")
            self.exitButton = GetObject("exit_button")
            self.textBoard = GetObject("text_board")
            for empireID, suffix in zip(EMPIRE_IDS, "ABC"):
                self.empireArea[empireID] = GetObject("EmpireArea_" + suffix)
            for empireID, suffix in zip(EMPIRE_IDS, "ABC"):
                self.empireAreaFlag[empireID] = GetObject("EmpireAreaFlag_" + suffix)
            for empireID, suffix in zip(EMPIRE_IDS, "ABC"):
                self.empireFlag[empireID] = GetObject("EmpireFlag_" + suffix)
            GetObject("prev_text_button").SetEvent(ui.__mem_func__(self.PrevDescriptionPage))
            GetObject("next_text_button").SetEvent(ui.__mem_func__(self.NextDescriptionPage))
            self.btnPrev = GetObject("prev_text_button")
            self.btnNext = GetObject("next_text_button")
        except:
            exception.Abort("SelectEmpireWindow.__LoadScript.BindObject")
            return 0

        self.selectButton.SetEvent(ui.__mem_func__(self.ClickSelectButton))
        self.exitButton.SetEvent(ui.__mem_func__(self.ClickExitButton))
        self.leftButton.SetEvent(ui.__mem_func__(self.ClickLeftButton))
        self.rightButton.SetEvent(ui.__mem_func__(self.ClickRightButton))

        for flag in self.empireAreaFlag.values():
            flag.SetAlpha(0.0)
        for flag in self.empireFlag.values():
            flag.SetAlpha(0.0)

        if app.QEL_ENABLE_DISABLE_YELLOW_EMPIRE:
            self.empireAreaFlag[net.EMPIRE_B].Hide()
            self.empireFlag[net.EMPIRE_B].Hide()

        return 1

    def __CreateButtons(self):
        for key, img in sorted(self.empireArea.items()):
            if app.QEL_ENABLE_DISABLE_YELLOW_EMPIRE and key == net.EMPIRE_B:
                continue

            img.SetAlpha(0.0)
            (x, y) = img.GetGlobalPosition()
            btn = self.EmpireButton(ui.proxy(self), key)
            btn.SetParent(self)
            btn.SetPosition(x, y)
            btn.SetSize(img.GetWidth(), img.GetHeight())
            btn.Show()
            self.empireAreaButton[key] = btn

    def __CreateDescriptionBox(self):
        self.descriptionBox = self.DescriptionBox()
        self.descriptionBox.Show()

    def OnOverInEmpire(self, arg):
        self.empireAreaDestAlpha[arg] = 1.0

    def OnOverOutEmpire(self, arg):
        if arg != self.empireID:
            self.empireAreaDestAlpha[arg] = 0.0

    def OnSelectEmpire(self, arg):
        for key in self.empireArea.keys():
            self.empireAreaDestAlpha[key] = 0.0
            self.empireAreaFlagDestAlpha[key] = 0.0
            self.empireFlagDestAlpha[key] = 0.0
        self.empireAreaDestAlpha[arg] = 1.0
        self.empireAreaFlagDestAlpha[arg] = 1.0
        self.empireFlagDestAlpha[arg] = 1.0
        self.empireID = arg

        event.ClearEventSet(self.descIndex)
        if arg in self.EMPIRE_DESCRIPTION_TEXT_FILE_NAME:
            self.descIndex = event.RegisterEventSet(self.EMPIRE_DESCRIPTION_TEXT_FILE_NAME[arg])
            event.SetFontColor(self.descIndex, 0.7843, 0.7843, 0.7843)
            if localeInfo.IsARABIC():
                event.SetEventSetWidth(self.descIndex, 170)
            else:
                event.SetRestrictedCount(self.descIndex, 35)

        if event.BOX_VISIBLE_LINE_COUNT >= event.GetTotalLineCount(self.descIndex):
            self.btnPrev.Hide()
            self.btnNext.Hide()
        else:
            self.btnPrev.Show()
            self.btnNext.Show()

    def PrevDescriptionPage(self):
        if event.IsWait(self.descIndex):
            startLine = event.GetVisibleStartLine(self.descIndex) - DESCRIPTION_PAGE_LINES
            if startLine >= 0:
                event.SetVisibleStartLine(self.descIndex, startLine)
                event.Skip(self.descIndex)
        else:
            event.Skip(self.descIndex)

    def NextDescriptionPage(self):
        if event.IsWait(self.descIndex):
            event.SetVisibleStartLine(self.descIndex,
                                      event.GetVisibleStartLine(self.descIndex) + DESCRIPTION_PAGE_LINES)
        event.Skip(self.descIndex)

    def __Cycle(self, step):
        self.empireID = _CycleEmpire(self.empireID, step)
        if app.QEL_ENABLE_DISABLE_YELLOW_EMPIRE and self.empireID == net.EMPIRE_B:
            self.empireID = _CycleEmpire(self.empireID, step)
        self.OnSelectEmpire(self.empireID)

    def ClickLeftButton(self):
        self.__Cycle(-1)

    def ClickRightButton(self):
        self.__Cycle(1)

    def ClickSelectButton(self):
        net.SendSelectEmpirePacket(self.empireID)
        self.stream.SetSelectCharacterPhase()
        self.Hide()

    def ClickExitButton(self):
        self.stream.SetLoginPhase()
        self.Hide()

    def OnUpdate(self):
        (xposEventSet, yposEventSet) = self.textBoard.GetGlobalPosition()
        event.UpdateEventSet(self.descIndex, xposEventSet + 7, -(yposEventSet + 7))
        self.descriptionBox.SetIndex(self.descIndex)

        self.__UpdateAlpha(self.empireArea, self.empireAreaCurAlpha, self.empireAreaDestAlpha)
        self.__UpdateAlpha(self.empireAreaFlag, self.empireAreaFlagCurAlpha, self.empireAreaFlagDestAlpha)
        self.__UpdateAlpha(self.empireFlag, self.empireFlagCurAlpha, self.empireFlagDestAlpha)

    def __UpdateAlpha(self, dict, curAlphaDict, destAlphaDict):
        for key, img in dict.items():
            curAlpha = curAlphaDict[key]
            destAlpha = destAlphaDict[key]

            if abs(destAlpha - curAlpha) / 10 > 0.0001:
                curAlpha += (destAlpha - curAlpha) / 7
            else:
                curAlpha = destAlpha

            curAlphaDict[key] = curAlpha
            img.SetAlpha(curAlpha)

    def OnPressEscapeKey(self):
        self.ClickExitButton()
        return True

    def OnPressExitKey(self):
        self.stream.SetLoginPhase()
        self.Hide()
        return True


class ReselectEmpireWindow(SelectEmpireWindow):
    def ClickSelectButton(self):
        net.SendSelectEmpirePacket(self.empireID)
        self.stream.SetCreateCharacterPhase()
        self.Hide()

    def ClickExitButton(self):
        self.stream.SetLoginPhase()
        self.Hide()
