"""The phase curtain: a black bar over every window that fades in and out one step per frame,
hiding the moment one set of windows is swapped for another."""
import app
import grp
import ui
import wndMgr


class PhaseCurtain(ui.Bar):
    def __init__(self):
        ui.Bar.__init__(self, "CURTAIN")
        if app.QEL_ENABLE_OPTIMIZATION:
            self.speed = 0.15
        else:
            self.speed = 0.1
        self.curAlpha = 0.0
        self.event = 0
        self.args = -1
        self.FadeInFlag = False
        self.SetWindowName("PhaseCurtain")
        self.AddFlag("float")

    def __del__(self):
        ui.Bar.__del__(self)

    def SAFE_FadeOut(self, event, args=-1):
        self.FadeOut(ui.__mem_func__(event), args)

    def FadeOut(self, event, args=-1):
        self.curAlpha = 0.0
        self.SetAlpha(self.curAlpha)
        self.Show()
        self.event = event
        self.args = args

    def FadeIn(self):
        self.event = 0
        self.FadeInFlag = True

    def SetAlpha(self, alpha):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetColor(grp.GenerateColor(0.0, 0.0, 0.0, alpha))

    def OnUpdate(self):
        if 0 != self.event:
            self.curAlpha += self.speed
            if self.curAlpha >= 1.0:
                self.curAlpha = 1.0
                event = self.event
                self.event = 0
                if -1 != self.args:
                    event(self.args)
                else:
                    event()
        elif self.FadeInFlag:
            self.curAlpha -= self.speed
            if self.curAlpha <= 0.0:
                self.curAlpha = 0.0
                self.FadeInFlag = False
                self.Hide()
        self.SetAlpha(self.curAlpha)
