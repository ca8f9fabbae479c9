"""The web page window: a movable game window over whose inner area the engine shows a web
page, kept aligned with the window while it moves. The address comes from the server; the page
opens only for a checked web address and only after the player agrees to open it."""
import app
import dbg

import _py2compat
import constInfo
import exception
import localeInfo
import ui
import uiScriptLocale


class WebWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self, "TOP_MOST")
        self.oldPos = None
        self.titleBar = None
        self.question = None
        self.pendingUrl = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if constInfo.IN_GAME_SHOP_ENABLE:
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "WebWindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/WebWindow.py")
        except Exception:
            exception.Abort("WebWindow.LoadDialog.LoadScript")

        try:
            self.titleBar = self.GetChild("TitleBar")
        except Exception:
            exception.Abort("WebWindow.LoadDialog.BindObject")

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.__OnCloseButtonClick))

    @ui.WindowDestroy
    def Destroy(self):
        self.__CloseQuestion()
        app.HideWebPage()
        self.ClearDictionary()
        self.titleBar = None

    def __PageRect(self):
        # The page leaves the title bar and a 10-pixel frame of the board visible.
        x, y = self.GetGlobalPosition()
        left = x + 10
        top = y + 30
        return (left, top, left + self.GetWidth() - 20, top + self.GetHeight() - 40)

    def Open(self, url):
        if not _py2compat.is_web_address(url):
            dbg.TraceError("WebWindow.Open: refused page address")
            return
        self.__Ask(url)

    def __Ask(self, url):
        # The address came from the server: the player decides whether the page opens. The
        # question comes first, as the window would cover it.
        import uiCommon
        self.__CloseQuestion()
        self.pendingUrl = url
        self.question = uiCommon.QuestionDialog()
        self.question.SetText(localeInfo.WEB_WINDOW_OPEN_PAGE_QUESTION)
        self.question.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptPage))
        self.question.SetCancelEvent(ui.__mem_func__(self.__CloseQuestion))
        self.question.Open()

    def __OnAcceptPage(self):
        url = self.pendingUrl
        self.__CloseQuestion()
        if url is None:
            return
        self.Refresh()
        self.Show()
        self.SetCenterPosition()
        app.ShowWebPage(url, self.__PageRect())

    def __CloseQuestion(self):
        if self.question:
            self.question.Close()
        self.question = None
        self.pendingUrl = None

    def Close(self):
        self.__CloseQuestion()
        app.HideWebPage()
        self.Hide()

    def Clear(self):
        self.Refresh()

    def Refresh(self):
        pass

    def __OnCloseButtonClick(self):
        print("close_web:click_close_button")
        self.Close()

    def OnPressEscapeKey(self):
        print("close_web:esc_key")
        self.Close()
        return True

    def OnUpdate(self):
        position = self.GetGlobalPosition()
        if position == self.oldPos:
            return
        self.oldPos = position
        app.MoveWebPage(self.__PageRect())
