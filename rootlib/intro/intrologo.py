"""The logo phase: plays the intro videos one after the other, then asks for the login phase."""
import app
import net
import ui
import wndMgr

# Until the login phase names the chosen server's guild marks, mark files carry this name.
app.SetGuildMarkPath("test")


class LogoWindow(ui.ScriptWindow):
    videoList = []

    def __init__(self, stream):
        print("NEW LOGO WINDOW  " + "-" * 76)
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_LOGO, self)

        self.stream = stream
        self.playingVideo = 0
        self.bNeedUpdate = True
        self.nextLogoIndex = 0
        self.videoList = ["logo1.avi", "logo2.avi"]

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_LOGO, self)
        print("-" * 76 + " DELETE LOGO WINDOW")

    def Open(self):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetWindowName("SelectLogoWindow")
        self.Show()

        self.LoadNextVideo()

        app.ShowCursor()
        print("OPEN LOGO WINDOW  " + "-" * 76)

    def Close(self):
        print("-" * 63 + "CLOSE LOGO WINDOW")
        app.OnLogoClose()
        self.KillFocus()
        self.Hide()
        app.HideCursor()

    def OnUpdate(self):
        if not self.bNeedUpdate:
            return

        if self.playingVideo:
            self.playingVideo = app.OnLogoUpdate()
            return

        if self.nextLogoIndex < len(self.videoList):
            self.CloseVideo()
            self.LoadNextVideo()
            return

        self.bNeedUpdate = False
        self.stream.SetLoginPhase()

    def OnRender(self):
        if self.playingVideo:
            app.OnLogoRender()

    def LoadNextVideo(self):
        if self.nextLogoIndex < len(self.videoList):
            self.playingVideo = app.OnLogoOpen(self.videoList[self.nextLogoIndex])
            self.nextLogoIndex += 1

    def CloseVideo(self):
        app.OnLogoClose()
