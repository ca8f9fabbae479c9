"""The panel shown after the player's own character died: restart on the spot or in town. The
server performs the restart and closes the panel with a server command."""
import dbg
import app
import net
import ui


class RestartDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/restartdialog.py")
        except Exception:
            return self.__Abort()

        try:
            self.restartHereButton = self.GetChild("restart_here_button")
            self.restartTownButton = self.GetChild("restart_town_button")
        except BaseException:
            return self.__Abort()

        self.restartHereButton.SetEvent(ui.__mem_func__(self.RestartHere))
        self.restartTownButton.SetEvent(ui.__mem_func__(self.RestartTown))
        return 1

    def __Abort(self):
        import sys
        (errorType, errorValue) = sys.exc_info()[:2]
        dbg.TraceError("RestartDialog.LoadDialog - %s:%s" % (errorType, errorValue))
        app.Abort()
        return 0

    @ui.WindowDestroy
    def Destroy(self):
        self.restartHereButton = 0
        self.restartTownButton = 0
        self.ClearDictionary()

    def OpenDialog(self):
        self.Show()

    def Close(self):
        self.Hide()
        return True

    def RestartHere(self):
        net.SendChatPacket("/restart_here")

    def RestartTown(self):
        net.SendChatPacket("/restart_town")

    def OnPressExitKey(self):
        return True

    def OnPressEscapeKey(self):
        return True
