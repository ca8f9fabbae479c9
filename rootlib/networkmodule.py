"""The phase machine: the network handler that shows one phase window at a time (logo, login,
empire, character selection and creation, loading, game) and switches them behind a fading
curtain; its shared popup dialog; and the developers' layout workbench that can take the login
window's place."""
import gc

import app
import chr
import dbg
import net
import snd
import chrmgr
import background
import player
import playerSettingModule
import ui
import uiPhaseCurtain
import localeInfo

# Imported for their module bodies, which register what the later phases need.
_LOADED_FOR_THEIR_BODIES = (chr, snd, chrmgr, background, player, playerSettingModule)


def _MadeWithoutCollector(make):
    """The game window builds the whole in-game interface in one step: tens of thousands of
    objects, all of which live on. The collector's many passes while they pile up find nothing
    to free, so it waits for the build and takes them in one pass afterwards."""
    wasEnabled = gc.isenabled()
    gc.disable()
    try:
        return make()
    finally:
        if wasEnabled:
            gc.enable()


class PopupDialog(ui.ScriptWindow):
    def __init__(self):
        print("NEW POPUP DIALOG " + "-" * 76)
        ui.ScriptWindow.__init__(self)
        self.CloseEvent = 0

    def __del__(self):
        print("-" * 76 + " DELETE POPUP DIALOG ")
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        PythonScriptLoader = ui.PythonScriptLoader()
        PythonScriptLoader.LoadScriptFile(self, "UIScript/PopupDialog.py")

    def Open(self, Message, event=0, ButtonName=localeInfo.UI_CANCEL):
        if True == self.IsShow():
            self.Close()

        self.Lock()
        self.SetTop()
        self.CloseEvent = event

        AcceptButton = self.GetChild("accept")
        AcceptButton.SetText(ButtonName)
        AcceptButton.SetEvent(ui.__mem_func__(self.Close))

        self.GetChild("message").SetText(Message)
        self.Show()

    def Close(self):
        if not self.IsShow():
            self.CloseEvent = 0
            return

        self.Unlock()
        self.Hide()

        if self.CloseEvent:
            self.CloseEvent()
        self.CloseEvent = 0

    @ui.WindowDestroy
    def Destroy(self):
        self.Close()
        self.ClearDictionary()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnIMEReturn(self):
        self.Close()
        return True


class MainStream(ui.NoWindow):
    isChrData = 0

    def __init__(self):
        print("NEWMAIN STREAM " + "-" * 76)
        net.SetHandler(self)
        net.SetTCPRecvBufferSize(128 * 1024)
        net.SetTCPSendBufferSize(4096)

        self.id = ""
        self.pwd = ""
        self.addr = ""
        self.port = 0
        self.account_addr = 0
        self.account_port = 0
        self.slot = 0
        self.isAutoSelect = 0
        self.isAutoLogin = 0

        self.curtain = 0
        self.curPhaseWindow = 0
        self.newPhaseWindow = 0

    def __del__(self):
        print("-" * 76 + " DELETE MAIN STREAM ")
        if ui is not None and ui.WOC_ENABLE_PRINT_DEL_DEBUG:
            dbg.TraceError("{} __del__ called".format(self.__class__.__name__))

    def Destroy(self):
        # The phase windows are closed first: the window cleaner of the destroy wrapper would
        # otherwise destroy them without their Close, which releases what each window holds.
        if self.curPhaseWindow:
            self.curPhaseWindow.Close()
            self.curPhaseWindow = 0

        if self.newPhaseWindow:
            self.newPhaseWindow.Close()
            self.newPhaseWindow = 0

        self.__DestroyDialogs()

    @ui.WindowDestroy
    def __DestroyDialogs(self):
        if self.popupWindow:
            self.popupWindow.Destroy()
            self.popupWindow = 0

        self.curtain = 0

        if ui.WOC_ENABLE_PRINT_REGISTERS:
            ui.WocDumpRegisters()

    def Create(self):
        self.CreatePopupDialog()

        self.curtain = uiPhaseCurtain.PhaseCurtain()

    def SetPhaseWindow(self, newPhaseWindow):
        if self.newPhaseWindow:
            self.__ChangePhaseWindow()

        self.newPhaseWindow = newPhaseWindow

        if self.curPhaseWindow:
            self.curtain.FadeOut(self.__ChangePhaseWindow)
        else:
            self.__ChangePhaseWindow()

    def __ChangePhaseWindow(self):
        oldPhaseWindow = self.curPhaseWindow
        newPhaseWindow = self.newPhaseWindow
        self.curPhaseWindow = 0
        self.newPhaseWindow = 0

        if oldPhaseWindow:
            oldPhaseWindow.Close()

        if newPhaseWindow:
            newPhaseWindow.Open()

        self.curPhaseWindow = newPhaseWindow

        if self.curPhaseWindow:
            self.curtain.FadeIn()
        else:
            app.Exit()

    def CreatePopupDialog(self):
        self.popupWindow = PopupDialog()
        self.popupWindow.LoadDialog()
        self.popupWindow.SetCenterPosition()
        self.popupWindow.Hide()

    def SetLogoPhase(self):
        net.Disconnect()

        import introLogo
        self.SetPhaseWindow(introLogo.LogoWindow(self))

    def SetLoginPhase(self):
        net.Disconnect()

        if constInfo.ENABLE_UI_DEBUG_WINDOW:
            self.SetPhaseWindow(DebugWindow(self))
        else:
            import introLogin
            self.SetPhaseWindow(introLogin.LoginWindow(self))

    def SetSelectEmpirePhase(self):
        try:
            import introEmpire
            self.SetPhaseWindow(introEmpire.SelectEmpireWindow(self))
        except:  # noqa: E722 - every failure of the phase ends the client with its report
            import exception
            exception.Abort("networkModule.SetSelectEmpirePhase")

    def SetReselectEmpirePhase(self):
        try:
            import introEmpire
            self.SetPhaseWindow(introEmpire.ReselectEmpireWindow(self))
        except:  # noqa: E722
            import exception
            exception.Abort("networkModule.SetReselectEmpirePhase")

    def SetSelectCharacterPhase(self):
        try:
            localeInfo.LoadLocaleData()
            import introSelect
            self.popupWindow.Close()
            self.SetPhaseWindow(introSelect.SelectCharacterWindow(self))
        except:  # noqa: E722
            import exception
            exception.Abort("networkModule.SetSelectCharacterPhase")

    def SetCreateCharacterPhase(self):
        try:
            import introCreate
            self.SetPhaseWindow(introCreate.CreateCharacterWindow(self))
        except:  # noqa: E722
            import exception
            exception.Abort("networkModule.SetCreateCharacterPhase")

    def SetTestGamePhase(self, x, y):
        try:
            import introLoading
            loadingPhaseWindow = introLoading.LoadingWindow(self)
            loadingPhaseWindow.LoadData(x, y)
            self.SetPhaseWindow(loadingPhaseWindow)
        except:  # noqa: E722
            import exception
            exception.Abort("networkModule.SetLoadingPhase")

    def SetLoadingPhase(self):
        try:
            import introLoading
            self.SetPhaseWindow(introLoading.LoadingWindow(self))
        except:  # noqa: E722
            import exception
            exception.Abort("networkModule.SetLoadingPhase")

    def SetGamePhase(self):
        import game
        self.popupWindow.Close()
        self.SetPhaseWindow(_MadeWithoutCollector(lambda: game.GameWindow(self)))

    def Connect(self):
        import constInfo
        if constInfo.KEEP_ACCOUNT_CONNETION_ENABLE:
            net.ConnectToAccountServer(self.addr, self.port, self.account_addr, self.account_port)
        else:
            net.ConnectTCP(self.addr, self.port)

    def SetConnectInfo(self, addr, port, account_addr=0, account_port=0):
        self.addr = addr
        self.port = port
        self.account_addr = account_addr
        self.account_port = account_port

    def GetConnectAddr(self):
        return self.addr

    # The password goes to the engine only: the phase machine outlives the login window, and a
    # typed password is not kept once that window has closed (pwd stays empty).
    if app.QEL_ENABLE_VERSION_AND_LOGIN_STATUS and app.QEL_ENABLE_PIN_SYSTEM:
        def SetLoginInfo(self, id, pwd, cv, pin):
            self.id = id
            import serverInfo
            self.cv = serverInfo.CLIENT_VERSION
            net.SetLoginInfo(id, pwd, cv, pin)
    elif app.QEL_ENABLE_VERSION_AND_LOGIN_STATUS:
        def SetLoginInfo(self, id, pwd, cv):
            self.id = id
            import serverInfo
            self.cv = serverInfo.CLIENT_VERSION
            net.SetLoginInfo(id, pwd, cv)
    else:
        def SetLoginInfo(self, id, pwd):
            self.id = id
            net.SetLoginInfo(id, pwd)

    def SetCharacterSlot(self, slot):
        self.slot = slot

    def GetCharacterSlot(self):
        return self.slot

    def Hide(self):
        pass

    def CancelEnterGame(self):
        pass

    def EmptyFunction(self):
        pass


import ime  # noqa: E402 - the workbench's modules load after the phase machine's
import time  # noqa: E402
import constInfo  # noqa: E402
import wndMgr  # noqa: E402
import _py2compat  # noqa: E402

# The workbench reads its layout file from the client's working folder; only development builds
# run code from a file on disk.
DEBUG_WINDOW_LAYOUT_FILE = "DebugWindow.py"


def _ReadLayoutFile():
    """The layout file's text, read from the working folder (never from the packs)."""
    import builtins
    import os
    if not app.DEVELOPMENT_BUILD:
        raise RuntimeError("layout files on disk are read by development builds only")
    folder = os.path.realpath(os.getcwd())
    path = _py2compat.path_inside(folder, DEBUG_WINDOW_LAYOUT_FILE)
    if path is None or os.path.dirname(path) != folder:
        raise IOError("%s lies outside the client folder" % DEBUG_WINDOW_LAYOUT_FILE)
    diskOpen = getattr(builtins, "old_open", builtins.open)
    with diskOpen(path, "rb") as layoutFile:
        return layoutFile.read()


class DebugWindow(ui.ScriptWindow):
    def __init__(self, stream):
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
        net.SetAccountConnectorHandler(self)

        self.stream = stream
        self.autoUpdate = True
        self.lastUpdate = 0
        self.debugUpdate = 0
        self.hideTipUI = False
        self.squares = [[0, 0], [0, 0]]
        self.mousePress = False

    def __del__(self):
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
            net.SetAccountConnectorHandler(0)
        ui.ScriptWindow.__del__(self)

    def LoadDefaultWindow(self):
        screenWidth = wndMgr.GetScreenWidth()
        screenHeight = wndMgr.GetScreenHeight()

        self.blackboard = ui.Bar("GAME")
        self.blackboard.AddFlag("attach")
        self.blackboard.SetPosition(0, 0)
        self.blackboard.SetSize(screenWidth, screenHeight)
        self.blackboard.SetColor(0xFF7F7F7F)
        self.blackboard.Show()

        self.infotips = self.__MakeTip(
            0xFFFFAAAA,
            "Arial:24",
            "F5 MANUAL-REFRESH - F6 AUTOMATIC-REFRESH - F7 HIDE TIPS",
            20)
        self.updatetips = self.__MakeTip(0xFFFF6666, "Arial:20", self.__AutoUpdateStatusText(), 40)
        self.debugtips = self.__MakeTip(
            0xFF66FF66,
            "Arial:20",
            "ScreenWidth {}, ScreenHeight {}, MouseX {}, MouseY {}",
            60)
        self.squaretips = self.__MakeTip(
            0xFF6666FF,
            "Arial:20",
            "Selected Box: Pos [xxx,xxx],[xxx,xxx] Size [xxx,xxx]",
            80,
            show=False)

        self.squarebox = ui.Box("CURTAIN")
        self.squarebox.AddFlag("attach")
        self.squarebox.SetPosition(0, 0)
        self.squarebox.SetSize(10, 10)
        self.squarebox.SetColor(0xFF6666FF)
        self.squarebox.Hide()

        self.blackboard.OnMouseLeftButtonDown = self.OnMouseLeftButtonDown
        self.blackboard.OnMouseLeftButtonUp = self.OnMouseLeftButtonUp

    def __MakeTip(self, color, font, text, y, show=True):
        tip = ui.TextLine()
        tip.SetParent(self.blackboard)
        tip.SetPackedFontColor(color)
        tip.SetOutline()
        tip.SetFontName(font)
        tip.SetText(text)
        tip.SetPosition(wndMgr.GetScreenWidth() // 2 - tip.GetTextSize()[0] // 2, y)
        if show:
            tip.Show()
        else:
            tip.Hide()
        return tip

    def __AutoUpdateStatusText(self):
        return "AUTOREFRESH STATUS: {}".format("ON" if self.autoUpdate else "OFF")

    def __MousePoint(self):
        (mouseX, mouseY) = wndMgr.GetMousePosition()
        (boardX, boardY) = self.blackboard.GetGlobalPosition()
        return [mouseX - boardX, mouseY - boardY]

    def __IsInScreen(self, point):
        return 0 <= point[0] <= wndMgr.GetScreenWidth() and 0 <= point[1] <= wndMgr.GetScreenHeight()

    def OnMouseLeftButtonDown(self):
        point = self.__MousePoint()
        if not self.__IsInScreen(point):
            return False
        self.squares[0] = point
        self.squares[1] = [0, 0]
        self.mousePress = True

    def OnMouseLeftButtonUp(self):
        def run():
            point = self.__MousePoint()
            if not self.__IsInScreen(point):
                self.squares[1] = [0, 0]
                return
            self.squares[1] = point
            if self.squares[0] == self.squares[1]:
                self.squares[1] = [0, 0]

        run()
        self.mousePress = False
        self.RefreshSquareBox()

    def RefreshDebugInfo(self):
        point = self.__MousePoint()
        self.debugtips.SetText("ScreenWidth {}, ScreenHeight {}, X {}, Y {}".format(
            wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight(), point[0], point[1]))

    def RefreshSquareBox(self):
        points = [self.squares[0], self.squares[1]]
        if [0, 0] in points:
            self.squarebox.Hide()
            self.squaretips.Hide()
            return

        if points[0] > points[1]:
            points = [points[1], points[0]]

        size = [points[1][0] - points[0][0], points[1][1] - points[0][1]]
        self.squarebox.SetPosition(points[0][0], points[0][1])
        self.squarebox.SetSize(size[0], size[1])
        self.squarebox.Show()

        self.squaretips.SetText("Selected Box: Pos {} Des {} Size {}".format(points[0], points[1], size))
        self.squaretips.Show()

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptData(self, _ReadLayoutFile())
        except Exception as error:
            dbg.TraceError("MakeWindow::LoadWindow Error: {}".format(error))

    def Open(self):
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetWindowName("MakeWindow")
        self.LoadDefaultWindow()
        self.LoadWindow()
        self.Show()
        app.ShowCursor()

    def Close(self):
        ime.ClearExceptKey()
        app.HideCursor()

    def OnPressExitKey(self):
        if self.stream.popupWindow:
            self.stream.popupWindow.Close()
        self.stream.SetPhaseWindow(0)
        return True

    def Refresh(self):
        def SetOnMouseChildren(child):
            # A layout type the loader does not know leaves a number in the children list.
            if not isinstance(child, ui.Window):
                return
            child.OnMouseLeftButtonDown = self.OnMouseLeftButtonDown
            child.OnMouseLeftButtonUp = self.OnMouseLeftButtonUp
            children = getattr(child, "Children", None)
            if isinstance(children, list):
                for grandChild in children:
                    SetOnMouseChildren(grandChild)

        self.ClearDictionary()
        del self.Children
        self.LoadWindow()
        SetOnMouseChildren(self)

    def OnKeyDown(self, key):
        if key == app.DIK_F5:
            self.Refresh()
        elif key == app.DIK_F6:
            self.autoUpdate = not self.autoUpdate
            self.updatetips.SetText(self.__AutoUpdateStatusText())
            dbg.LogBox("AutoUpdate {}".format("activated" if self.autoUpdate else "disabled"))
        elif key == app.DIK_F7:
            self.hideTipUI = not self.hideTipUI
            for tip in (self.infotips, self.updatetips, self.debugtips, self.squaretips):
                if self.hideTipUI:
                    tip.Hide()
                else:
                    tip.Show()
        return True

    def OnUpdate(self):
        if self.autoUpdate and self.lastUpdate < time.perf_counter():
            self.Refresh()
            self.lastUpdate = time.perf_counter() + 1

        if self.debugUpdate < time.perf_counter():
            self.debugUpdate = time.perf_counter() + 0.05
            self.RefreshDebugInfo()
            if self.mousePress:
                self.squares[1] = self.__MousePoint()
                self.RefreshSquareBox()
        return True
