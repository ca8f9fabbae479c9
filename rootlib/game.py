"""The game phase window: registered for the game phase, it covers the screen and waits."""
import app
import net
import ui
import wndMgr


class GameWindow(ui.ScriptWindow):
    def __init__(self, stream):
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, self)
        self.stream = stream

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
        ui.ScriptWindow.__del__(self)

    def Open(self):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.Show()
        app.ShowCursor()

    def Close(self):
        self.KillFocus()
        self.Hide()
        app.HideCursor()
