"""The full-screen help page: locks the input to itself while open, swallows every key, and
hands the close button, Escape, the exit key and H to its owner's close event."""
import app
import ui
import localeInfo
import uiScriptLocale
import exception

ENABLE_HELP_MULTIPAGE = 0


class HelpWindow(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self, "TOP_MOST")
        self.eventClose = 0

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        if ENABLE_HELP_MULTIPAGE:
            self.LoadDialogMultiPage()
        else:
            self.LoadDialogSinglePage()

    def LoadDialogSinglePage(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if localeInfo.IsARABIC():
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "HelpWindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/HelpWindow.py")
        except BaseException:
            exception.Abort("HelpWindow.LoadDialogSinglePage.LoadScript")

        try:
            self.btnClose = self.GetChild("close_button")
        except BaseException:
            exception.Abort("DialogWindow.LoadDialogSinglePage.BindObject")

    def LoadDialogMultiPage(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/HelpWindow2.py")
        except BaseException:
            exception.Abort("HelpWindow.LoadDialogMultiPage.LoadScript")

        try:
            GetObject = self.GetChild
            self.btnClose = GetObject("close_button")
            self.pages = {}
            self.btnPages = {}
            self.pages[0] = GetObject("page_1")
            self.pages[1] = GetObject("page_2")
            self.btnPages[0] = GetObject("page_1_button")
            self.btnPages[1] = GetObject("page_2_button")
            self.btnPages[0].SAFE_SetEvent(self.__OnClickPage1)
            self.btnPages[1].SAFE_SetEvent(self.__OnClickPage2)
            self.__SelectPage(0)
        except BaseException:
            exception.Abort("DialogWindow.LoadDialogMultiPage.BindObject")

    def __OnClickPage1(self):
        self.__SelectPage(0)

    def __OnClickPage2(self):
        self.__SelectPage(1)

    def __SelectPage(self, pageIndex):
        for page in self.pages.values():
            page.Hide()
        for btn in self.btnPages.values():
            btn.SetUp()
        self.pages[pageIndex].Show()
        self.btnPages[pageIndex].Down()

    @ui.WindowDestroy
    def Destroy(self):
        self.eventClose = 0
        self.btnClose = 0
        self.pages = {}
        self.btnPages = {}

    def SetCloseEvent(self, event):
        self.eventClose = event
        self.btnClose.SetEvent(event)

    def Open(self):
        self.Lock()
        self.Show()

    def Close(self):
        self.Unlock()
        self.Hide()

    def OnKeyDown(self, key):
        if key == app.DIK_H and self.eventClose:
            self.eventClose()
        return True

    def OnIMEReturn(self):
        return True

    def OnPressEscapeKey(self):
        if self.eventClose:
            self.eventClose()
        return True

    def OnPressExitKey(self):
        if self.eventClose:
            self.eventClose()
        return True
