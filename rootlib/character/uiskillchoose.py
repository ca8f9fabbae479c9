"""The skill group choice: when the server asks, the character picks one of the two skill
groups of its job; the choice goes to the server and the window closes."""
import app
import net
import ui
import uiScriptLocale
import exception

SKILL_NAMES = {
    0: [uiScriptLocale.SKILLCHOOSE_WARRIOR1, uiScriptLocale.SKILLCHOOSE_WARRIOR2],
    1: [uiScriptLocale.SKILLCHOOSE_NINJA1, uiScriptLocale.SKILLCHOOSE_NINJA2],
    2: [uiScriptLocale.SKILLCHOOSE_SURA1, uiScriptLocale.SKILLCHOOSE_SURA2],
    3: [uiScriptLocale.SKILLCHOOSE_SHAMAN1, uiScriptLocale.SKILLCHOOSE_SHAMAN2],
}
if app.ENABLE_WOLFMAN_CHARACTER:
    SKILL_NAMES[4] = [uiScriptLocale.SKILLCHOOSE_WOLFMAN1, ""]

JOB_IMAGE = {
    0: "skill/warrior.png",
    1: "skill/assassin.png",
    2: "skill/sura.png",
    3: "skill/shaman.png",
}


class SkillChoose(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        self.isLoaded = False
        self.isAlreadyCancel = False
        self.isAlreadyOpen = False

    def __del__(self):
        self.Destroy()
        ui.ScriptWindow.__del__(self)

    def Open(self, raceNum):
        if self.isAlreadyCancel:
            return
        if self.isAlreadyOpen:
            return

        self.isAlreadyCancel = False
        self.__LoadWindow(raceNum)

        if app.ENABLE_WOLFMAN_CHARACTER and raceNum == 4:
            self.selectbutton2.Hide()
            self.selectbutton2.SetEvent(None)
        else:
            self.selectbutton2.Show()

        self.SetCenterPosition()
        self.SetTop()
        self.Show()
        self.isAlreadyOpen = True

    def __LoadWindow(self, raceNum):
        if self.isLoaded:
            return
        self.isLoaded = True

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/skillchoosewindow.py")
        except BaseException:
            exception.Abort("SkillChoose.LoadWindow.LoadScript")

        try:
            self.__BindObjects()
        except BaseException:
            exception.Abort("SkillChoose.LoadWindow.BindObjects")

        self.__BindEvents(raceNum)

    def __BindObjects(self):
        self.selectbutton1 = self.GetChild("SelectButton1")
        self.selectbutton2 = self.GetChild("SelectButton2")
        self.jobImage = self.GetChild("JobImage")
        try:
            self.board = self.GetChild("Board")
            self.board.SetCloseEvent(self.CloseEx)
        except AttributeError:
            pass

    def __BindEvents(self, raceNum):
        self.selectbutton1.SetEvent(lambda arg=1: self.clickButtons(arg))
        self.selectbutton2.SetEvent(lambda arg=2: self.clickButtons(arg))

        self.selectbutton1.SetText(SKILL_NAMES[raceNum][0])
        self.selectbutton2.SetText(SKILL_NAMES[raceNum][1])

        if raceNum in JOB_IMAGE:
            self.jobImage.LoadImage(JOB_IMAGE[raceNum])
        else:
            self.jobImage.Hide()

    def clickButtons(self, arg):
        net.SendSkillChooseInfo(arg)
        self.Close()

    def Close(self):
        if not self.isAlreadyOpen:
            return
        self.isAlreadyOpen = False
        self.Hide()
        self.ClearDictionary()
        self.Destroy()

    def CloseEx(self):
        self.isAlreadyCancel = True
        self.Close()

    @ui.WindowDestroy
    def Destroy(self):
        self.isLoaded = False
        self.isAlreadyOpen = False
        self.isAlreadyCancel = False

        if getattr(self, "selectbutton1", None) is not None:
            self.selectbutton1.SetEvent(None)
            self.selectbutton1 = None
        if getattr(self, "selectbutton2", None) is not None:
            self.selectbutton2.SetEvent(None)
            self.selectbutton2 = None

        self.jobImage = None
        self.ClearDictionary()
        self.Hide()
        ui.ScriptWindow.Destroy(self)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnPressExitKey(self):
        self.Close()
        return True
