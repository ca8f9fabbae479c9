"""The small floating dialog in which the player types an amount of money (and, with the cheque
currency, of cheques) up to a maximum; the amount goes to the accept callable of the opener."""
import wndMgr
import ui
import ime
import localeInfo
import app


def _maxText(value):
    if localeInfo.IsARABIC():
        return "/" + str(value)
    return " / " + str(value)


def _digitAmount(text, maxValue):
    # An unreadable text counts as nothing; a huge digit text is still capped at the maximum.
    if not text or not text.isdigit() or not text.isascii():
        return 0
    return min(int(text), maxValue)


def _placeAbove(window):
    width = window.GetWidth()
    (mouseX, mouseY) = wndMgr.GetMousePosition()
    half = width // 2
    screenWidth = wndMgr.GetScreenWidth()
    if mouseX + half > screenWidth:
        xPos = screenWidth - width
    elif mouseX - half < 0:
        xPos = 0
    else:
        xPos = mouseX - half
    window.SetPosition(xPos, mouseY - window.GetHeight() - 20)


class PickMoneyDialog(ui.ScriptWindow):
    # Opener-owned: the inventory stores the picked slot here right after Open.
    itemGlobalSlotIndex = None

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.unitValue = 1
        self.maxValue = 0
        self.eventAccept = 0
        if app.ENABLE_CHEQUE_SYSTEM:
            self.chequeMaxValue = 0

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if app.ENABLE_CHEQUE_SYSTEM:
                pyScrLoader.LoadScriptFile(self, "UIScript/PickMoneyDialog_cheque.py")
            else:
                pyScrLoader.LoadScriptFile(self, "UIScript/PickMoneyDialog.py")
        except BaseException:
            import exception
            exception.Abort("MoneyDialog.LoadDialog.LoadScript")

        try:
            self.board = self.GetChild("board")
            self.maxValueTextLine = self.GetChild("max_value")
            self.pickValueEditLine = self.GetChild("money_value")
            self.acceptButton = self.GetChild("accept_button")
            self.cancelButton = self.GetChild("cancel_button")
            if app.ENABLE_CHEQUE_SYSTEM:
                self.maxChequeValueTextLine = self.GetChild("cheque_max_value")
                self.pickChequeValueEditLine = self.GetChild("cheque_value")
                self.pickChequeValueEditLine.OnMouseLeftButtonDown = ui.__mem_func__(self.__ClickChequeEditLine)
                self.pickValueEditLine.OnMouseLeftButtonDown = ui.__mem_func__(self.__ClickValueEditLine)
        except BaseException:
            import exception
            exception.Abort("MoneyDialog.LoadDialog.BindObject")

        self.pickValueEditLine.SetReturnEvent(ui.__mem_func__(self.OnAccept))
        self.pickValueEditLine.SetEscapeEvent(ui.__mem_func__(self.Close))
        self.acceptButton.SetEvent(ui.__mem_func__(self.OnAccept))
        self.cancelButton.SetEvent(ui.__mem_func__(self.Close))
        self.board.SetCloseEvent(ui.__mem_func__(self.Close))

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.eventAccept = 0
        self.maxValue = 0
        if app.ENABLE_CHEQUE_SYSTEM:
            self.chequeMaxValue = 0
        self.pickValueEditLine = 0
        self.acceptButton = 0
        self.cancelButton = 0
        self.board = None

    def SetTitleName(self, text):
        self.board.SetTitleName(text)

    def SetAcceptEvent(self, event):
        self.eventAccept = event

    def SetMax(self, max):
        self.pickValueEditLine.SetMax(max)

    if app.ENABLE_CHEQUE_SYSTEM:
        def SetMaxCheque(self, max):
            self.pickChequeValueEditLine.SetMax(max)

        def SetFocus(self, focus_idx):
            if focus_idx != 1:
                return
            self.pickChequeValueEditLine.SetText("")
            self.pickChequeValueEditLine.SetFocus()
            self.pickValueEditLine.SetText("0")

        def __ClickChequeEditLine(self):
            self.pickChequeValueEditLine.SetFocus()
            if not self.pickValueEditLine.GetText():
                self.pickValueEditLine.SetText("0")

        def __ClickValueEditLine(self):
            self.pickValueEditLine.SetFocus()
            if not self.pickChequeValueEditLine.GetText():
                self.pickChequeValueEditLine.SetText("0")

        def Open(self, maxValue, chequeMaxValue=0):
            _placeAbove(self)
            self.maxValueTextLine.SetText(_maxText(maxValue))
            self.maxChequeValueTextLine.SetText(_maxText(chequeMaxValue))
            self.pickChequeValueEditLine.SetText("0")
            self.pickValueEditLine.SetText("")
            self.pickValueEditLine.SetFocus()
            ime.SetCursorPosition(1)
            self.chequeMaxValue = chequeMaxValue
            self.maxValue = maxValue
            self.Show()
            self.SetTop()

        def OnAccept(self):
            money = _digitAmount(self.pickValueEditLine.GetText(), self.maxValue)
            cheque = _digitAmount(self.pickChequeValueEditLine.GetText(), self.chequeMaxValue)
            if self.eventAccept and (money > 0 or cheque > 0):
                self.eventAccept(money, cheque)
            self.Close()
    else:
        def Open(self, maxValue, unitValue=1):
            _placeAbove(self)
            self.maxValueTextLine.SetText(_maxText(maxValue))
            self.pickValueEditLine.SetText(str(unitValue))
            self.pickValueEditLine.SetFocus()
            ime.SetCursorPosition(1)
            self.unitValue = unitValue
            self.maxValue = maxValue
            self.Show()
            self.SetTop()

        def OnAccept(self):
            text = self.pickValueEditLine.GetText()
            if not text:
                self.Close()
                return

            if localeInfo.USE_MONEY_K_FORMAT:
                money = localeInfo.FormatMoneyToK(text)
            elif text.isdigit() and text.isascii():
                money = int(text)
            else:
                self.Close()
                return

            money = min(money, self.maxValue)
            if money > 0 and self.eventAccept:
                self.eventAccept(money)
            self.Close()

    def Close(self):
        for _ in range(3):
            if app.ENABLE_CHEQUE_SYSTEM and self.pickChequeValueEditLine.IsFocus():
                self.pickChequeValueEditLine.KillFocus()
            if self.pickValueEditLine.IsFocus():
                self.pickValueEditLine.KillFocus()
        self.Hide()
