"""The text controls of ui: TextLine, the empty candidate window and EditLine.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class TextLine(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)
        self.max = 0
        self.SetFontName(ui.localeInfo.UI_DEF_FONT)
        self.eventDict = {}
        self.argDict = {}

    def __del__(self):
        ui.Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterTextLine(self, layer)

    def SetMax(self, max):
        ui.wndMgr.SetMax(self.hWnd, max)

    def SetLimitWidth(self, width):
        ui.wndMgr.SetLimitWidth(self.hWnd, width)

    def SetMultiLine(self):
        ui.wndMgr.SetMultiLine(self.hWnd, True)

    def SetHorizontalAlignArabic(self):
        # The engine knows no right-to-left alignment of its own: right-to-left text is set
        # against the right edge.
        ui.wndMgr.SetHorizontalAlign(self.hWnd, ui.wndMgr.TEXT_HORIZONTAL_ALIGN_RIGHT)

    def SetHorizontalAlignLeft(self):
        ui.wndMgr.SetHorizontalAlign(self.hWnd, ui.wndMgr.TEXT_HORIZONTAL_ALIGN_LEFT)

    def SetHorizontalAlignRight(self):
        ui.wndMgr.SetHorizontalAlign(self.hWnd, ui.wndMgr.TEXT_HORIZONTAL_ALIGN_RIGHT)

    def SetHorizontalAlignCenter(self):
        ui.wndMgr.SetHorizontalAlign(self.hWnd, ui.wndMgr.TEXT_HORIZONTAL_ALIGN_CENTER)

    def SetVerticalAlignTop(self):
        ui.wndMgr.SetVerticalAlign(self.hWnd, ui.wndMgr.TEXT_VERTICAL_ALIGN_TOP)

    def SetVerticalAlignBottom(self):
        ui.wndMgr.SetVerticalAlign(self.hWnd, ui.wndMgr.TEXT_VERTICAL_ALIGN_BOTTOM)

    def SetVerticalAlignCenter(self):
        ui.wndMgr.SetVerticalAlign(self.hWnd, ui.wndMgr.TEXT_VERTICAL_ALIGN_CENTER)

    def SetSecret(self, Value=True):
        ui.wndMgr.SetSecret(self.hWnd, Value)

    def SetOutline(self, Value=True):
        ui.wndMgr.SetOutline(self.hWnd, Value)

    def SetFeather(self, value=True):
        ui.wndMgr.SetFeather(self.hWnd, value)

    def SetFontName(self, fontName):
        ui.wndMgr.SetFontName(self.hWnd, fontName)

    def SetDefaultFontName(self):
        ui.wndMgr.SetFontName(self.hWnd, ui.localeInfo.UI_DEF_FONT)

    def SetFontColor(self, red, green, blue):
        ui.wndMgr.SetFontColor(self.hWnd, red, green, blue)

    def SetPackedFontColor(self, color):
        ui.wndMgr.SetFontColor(self.hWnd, color)

    def SetText(self, text):
        ui.wndMgr.SetText(self.hWnd, text)

    def GetText(self):
        return ui.wndMgr.GetText(self.hWnd)

    def GetTextSize(self):
        return ui.wndMgr.GetTextSize(self.hWnd)

    if ui.app.ENABLE_ZUBSHOP_RENEWAL:
        def FitText(self):
            self.SetSize(*self.GetTextSize())

    def SetStringEvent(self, event, func, *args):
        self.eventDict[event] = func
        self.argDict[event] = args

    def SAFE_SetStringEvent(self, event, func, *args):
        self.eventDict[event] = ui.__mem_func__(func)
        self.argDict[event] = args

    def DelStringEvent(self, event):
        self.eventDict.pop(event, None)
        self.argDict.pop(event, None)

    def __FireStringEvent(self, event):
        # An event nobody registered is no error; a missing key inside the callback ends the
        # handler the same way.
        try:
            self.eventDict[event](*self.argDict[event])
        except KeyError:
            pass

    def OnMouseOverIn(self):
        self.__FireStringEvent("MOUSE_OVER_IN")

    def OnMouseOverOut(self):
        self.__FireStringEvent("MOUSE_OVER_OUT")

    def OnMouseLeftButtonUp(self):
        self.__FireStringEvent("MOUSE_LEFT_BUTTON_UP")


class EmptyCandidateWindow(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)

    def __del__(self):
        ui.Window.__del__(self)

    def Load(self):
        pass

    def SetCandidatePosition(self, x, y, textCount):
        pass

    def Clear(self):
        pass

    def Append(self, text):
        pass

    def Refresh(self):
        pass

    def Select(self):
        pass


# Python 3's int() also takes digits of other scripts and "_" between digits; the number fields
# take what the Python 2 scripts took: blanks, an optional sign and ASCII digits.
def _IsAsciiInteger(text):
    digits = text.strip(" \t\n\r\f\v")
    if digits[:1] in ("+", "-"):
        digits = digits[1:]
    return digits != "" and all("0" <= character <= "9" for character in digits)


# Keys that pass through a focused edit line to the other windows.
_EDIT_LINE_PASS_KEYS = ("DIK_F1", "DIK_F2", "DIK_F3", "DIK_F4", "DIK_LALT", "DIK_SYSRQ", "DIK_LCONTROL", "DIK_LSHIFT")


def _IsPassKey(key):
    for name in ui._EDIT_LINE_PASS_KEYS:
        if key == getattr(ui.app, name):
            return True
    return False


class EditLine(TextLine):
    __module__ = "ui"

    candidateWindowClassDict = {}

    def __init__(self):
        ui.TextLine.__init__(self)
        self.eventReturn = ui.Window.NoneMethod
        self.eventEscape = ui.Window.NoneMethod
        self.eventTab = None
        self.numberMode = False
        self.useIME = True
        self.bCodePage = False
        if ui.app.ENABLE_ZUBSHOP_RENEWAL:
            self.updateEvent = None
        # Lines built outside a layout may take the focus before any limit is set; 0 is "no
        # second limit" to the editor.
        self.userMax = 0
        self.candidateWindowClass = None
        self.candidateWindow = None
        self.SetCodePage(ui.app.GetDefaultCodePage())
        self.readingWnd = ui.ReadingWnd()
        self.readingWnd.Hide()

    def __del__(self):
        ui.TextLine.__del__(self)
        self.eventReturn = ui.Window.NoneMethod
        self.eventEscape = ui.Window.NoneMethod
        self.eventTab = None

    def SetCodePage(self, codePage):
        candidateWindowClass = ui.EditLine.candidateWindowClassDict.get(codePage, ui.EmptyCandidateWindow)
        self.__SetCandidateClass(candidateWindowClass)

    def __SetCandidateClass(self, candidateWindowClass):
        if self.candidateWindowClass == candidateWindowClass:
            return
        self.candidateWindowClass = candidateWindowClass
        self.candidateWindow = self.candidateWindowClass()
        self.candidateWindow.Load()
        self.candidateWindow.Hide()

    def SetReturnEvent(self, event):
        self.eventReturn = event

    def SAFE_SetReturnEvent(self, event):
        self.eventReturn = ui.__mem_func__(event)

    def SetEscapeEvent(self, event):
        self.eventEscape = event

    def SetTabEvent(self, event):
        self.eventTab = event

    if ui.app.ENABLE_ZUBSHOP_RENEWAL:
        def SetUpdateEvent(self, event):
            self.updateEvent = event

    def SetOnIMEUpdateEvent(self, event):
        self.eventIMEUpdate = event

    def SetMax(self, max):
        self.max = max
        ui.wndMgr.SetMax(self.hWnd, self.max)
        ui.ime.SetMax(self.max)
        self.SetUserMax(self.max)

    def SetUserMax(self, max):
        self.userMax = max
        ui.ime.SetUserMax(self.userMax)

    def SetNumberMode(self):
        self.numberMode = True

    def SetIMEFlag(self, flag):
        self.useIME = flag

    def CanEdit(self, flag):
        self.CanClick = flag

    def SetText(self, text):
        ui.wndMgr.SetText(self.hWnd, text)
        if self.IsFocus():
            ui.ime.SetText(text)

    def SetSecret(self, Value=True):
        ui.TextLine.SetSecret(self, Value)
        self.__secret = bool(Value)

    def Enable(self):
        ui.wndMgr.ShowCursor(self.hWnd)

    def Disable(self):
        ui.wndMgr.HideCursor(self.hWnd)

    def SetEndPosition(self):
        ui.ime.MoveEnd()

    def OnSetFocus(self):
        Text = self.GetText()
        ui.ime.SetText(Text)
        ui.ime.SetMax(self.max)
        ui.ime.SetUserMax(self.userMax)
        ui.ime.SetCursorPosition(-1)
        if self.numberMode:
            ui.ime.SetNumberMode()
        else:
            ui.ime.SetStringMode()
        ui.ime.EnableCaptureInput()
        if self.useIME:
            ui.ime.EnableIME()
        else:
            ui.ime.DisableIME()
        ui.wndMgr.ShowCursor(self.hWnd, True)
        if ui.app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(True)

    def OnKillFocus(self):
        self.SetText(ui.ime.GetText(self.bCodePage))
        self.OnIMECloseCandidateList()
        self.OnIMECloseReadingWnd()
        ui.ime.DisableIME()
        ui.ime.DisableCaptureInput()
        ui.wndMgr.HideCursor(self.hWnd)
        if getattr(self, "_EditLine__secret", False):
            # The one editor outlives the window: a password must not wait in it for the next
            # line that takes the focus.
            ui.ime.SetText("")
        if ui.app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(False)

    def OnIMEChangeCodePage(self):
        self.SetCodePage(ui.ime.GetCodePage())

    def OnIMEOpenCandidateList(self):
        self.candidateWindow.Show()
        self.candidateWindow.Clear()
        self.candidateWindow.Refresh()
        gx, gy = self.GetGlobalPosition()
        self.candidateWindow.SetCandidatePosition(gx, gy, len(self.GetText()))
        return True

    def OnIMECloseCandidateList(self):
        self.candidateWindow.Hide()
        return True

    def OnIMEOpenReadingWnd(self):
        gx, gy = self.GetGlobalPosition()
        textlen = len(self.GetText()) - 2
        reading = ui.ime.GetReading()
        readinglen = len(reading)
        self.readingWnd.SetReadingPosition(gx + textlen * 6 - 24 - readinglen * 6, gy)
        self.readingWnd.SetText(reading)
        if ui.ime.GetReadingError() == 0:
            self.readingWnd.SetTextColor(0xffffffff)
        else:
            self.readingWnd.SetTextColor(0xffff0000)
        self.readingWnd.SetSize(readinglen * 6 + 4, 19)
        self.readingWnd.Show()
        return True

    def OnIMECloseReadingWnd(self):
        self.readingWnd.Hide()
        return True

    def OnIMEUpdate(self):
        ui.snd.PlaySound("sound/ui/type.wav")
        ui.TextLine.SetText(self, ui.ime.GetText(self.bCodePage))
        if ui.app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(self.IsFocus())
        if hasattr(self, "eventIMEUpdate"):
            self.eventIMEUpdate()

    def OnIMETab(self):
        if self.eventTab:
            self.eventTab()
            return True
        return False

    def OnIMEReturn(self):
        ui.snd.PlaySound("sound/ui/click.wav")
        self.eventReturn()
        return True

    def OnPressEscapeKey(self):
        if not self.IsFocus():
            return False
        self.eventEscape()
        return True

    def OnKeyDown(self, key):
        if ui._IsPassKey(key):
            return False
        if key == ui.app.DIK_V and ui.app.IsPressed(ui.app.DIK_LCONTROL):
            ui.ime.PasteTextFromClipBoard()
        return True

    def OnKeyUp(self, key):
        if ui._IsPassKey(key):
            return False
        return True

    def OnIMEKeyDown(self, key):
        if key == ui.app.VK_LEFT:
            ui.ime.MoveLeft()
        elif key == ui.app.VK_RIGHT:
            ui.ime.MoveRight()
        elif key == ui.app.VK_HOME:
            ui.ime.MoveHome()
        elif key == ui.app.VK_END:
            ui.ime.MoveEnd()
        elif key == ui.app.VK_DELETE:
            ui.ime.Delete()
            ui.TextLine.SetText(self, ui.ime.GetText(self.bCodePage))
        return True

    def OnMouseLeftButtonDown(self):
        if not self.IsIn():
            return False
        self.SetFocus()
        ui.ime.SetCursorPosition(ui.wndMgr.GetCursorPosition(self.hWnd))

    def IsNumber(self, text):
        if isinstance(text, str):
            return ui._IsAsciiInteger(text)
        try:
            int(text)
        except ValueError:
            return False
        return True

    def IsIncludeCodePage(self, text):
        n = len(text)
        i = 0
        while i < n:
            p = text.find("@", i)
            if p < 0:
                break
            if p + 4 < n and self.IsNumber(text[p + 1:p + 4]):
                return True
            i = p + 1
        return False


_NOTED = set()


def _NoteOnce(text):
    """Writes a note about a call that cannot work here to the error log once per run."""
    if text in ui._NOTED:
        return
    ui._NOTED.add(text)
    ui.dbg.TraceError(text)
