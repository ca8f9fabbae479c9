"""The in-game reminder buttons: status points, skill points, quest, help, guild building and
leaving observer mode. The interface owner binds their events; the window itself decides when
the status, skill and help buttons show."""
import app
import ui
import player
import net


class GameButtonWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        # Destroy may follow a build that failed before the buttons were bound.
        self.gameButtonDict = {}
        self.__LoadWindow("UIScript/gamewindow.py")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadWindow(self, filename):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, filename)
        except Exception as msg:
            import dbg
            dbg.TraceError("GameButtonWindow.LoadScript - %s" % (msg,))
            app.Abort()
            return False

        try:
            self.gameButtonDict = {
                "STATUS": self.GetChild("StatusPlusButton"),
                "SKILL": self.GetChild("SkillPlusButton"),
                "QUEST": self.GetChild("QuestButton"),
                "HELP": self.GetChild("HelpButton"),
                "BUILD": self.GetChild("BuildGuildBuilding"),
                "EXIT_OBSERVER": self.GetChild("ExitObserver"),
            }
            self.gameButtonDict["EXIT_OBSERVER"].SetEvent(ui.__mem_func__(self.__OnClickExitObserver))
        except Exception as msg:
            import dbg
            dbg.TraceError("GameButtonWindow.LoadScript - %s" % (msg,))
            app.Abort()
            return False

        self.__HideAllGameButton()
        self.SetObserverMode(player.IsObserverMode())
        return True

    @ui.WindowDestroy
    def Destroy(self):
        if not self.gameButtonDict:
            return
        for button in self.gameButtonDict.values():
            button.SetEvent(0)
        self.gameButtonDict = {}

    def SetButtonEvent(self, name, event):
        try:
            self.gameButtonDict[name].SetEvent(event)
        except Exception as msg:
            print("GameButtonWindow.LoadScript - %s" % (msg,))
            app.Abort()

    def ShowBuildButton(self):
        self.gameButtonDict["BUILD"].Show()

    def HideBuildButton(self):
        self.gameButtonDict["BUILD"].Hide()

    def CheckGameButton(self):
        if not self.IsShow():
            return

        statusPlusButton = self.gameButtonDict["STATUS"]
        skillPlusButton = self.gameButtonDict["SKILL"]
        helpButton = self.gameButtonDict["HELP"]

        if player.GetStatus(player.STAT) > 0:
            statusPlusButton.Show()
        else:
            statusPlusButton.Hide()

        if self.__IsSkillStat():
            skillPlusButton.Show()
        else:
            skillPlusButton.Hide()

        if player.GetPlayTime() == 0:
            helpButton.Show()
        else:
            helpButton.Hide()

    def __IsSkillStat(self):
        return player.GetStatus(player.SKILL_ACTIVE) > 0

    def __OnClickExitObserver(self):
        net.SendChatPacket("/observer_exit")

    def __HideAllGameButton(self):
        for button in self.gameButtonDict.values():
            button.Hide()

    def SetObserverMode(self, isEnable):
        if isEnable:
            self.gameButtonDict["EXIT_OBSERVER"].Show()
        else:
            self.gameButtonDict["EXIT_OBSERVER"].Hide()
