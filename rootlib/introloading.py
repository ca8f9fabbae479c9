"""The loading phase window: registered for the loading phase, it keeps the position the player
enters the world at, covers the screen and waits."""
import app
import net
import ui
import wndMgr


class LoadingWindow(ui.ScriptWindow):
    def __init__(self, stream):
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_LOAD, self)
        self.stream = stream
        self.playerX = 0
        self.playerY = 0

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.SetPhaseWindow(net.PHASE_WINDOW_LOAD, 0)
        ui.ScriptWindow.__del__(self)

    def LoadData(self, playerX, playerY):
        self.playerX = playerX
        self.playerY = playerY

    def Open(self):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.Show()
        app.ShowCursor()

    def Close(self):
        self.KillFocus()
        self.Hide()
        app.HideCursor()
