"""The character selection phase window: registered for the selection phase, it covers the screen
and waits."""
import app
import net
import ui
import wndMgr


class SelectCharacterWindow(ui.ScriptWindow):
    def __init__(self, stream):
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_SELECT, self)
        self.stream = stream

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.SetPhaseWindow(net.PHASE_WINDOW_SELECT, 0)
        ui.ScriptWindow.__del__(self)

    def Open(self):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.Show()
        app.ShowCursor()

    def Close(self):
        self.KillFocus()
        self.Hide()
        app.HideCursor()
