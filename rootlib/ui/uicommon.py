"""The common dialogs every game window opens: the message box, the yes/no questions, the text
inputs and the money amount input. The window that wants one keeps the dialog, sets its texts
and events and opens it; no dialog destroys itself."""
import ui
import localeInfo
import app
import ime
import uiScriptLocale

from _py2compat import py2_int


@ui.WindowDestroy
def _DestroyDialogWindows(dialog):
    dialog.ClearDictionary()


class PopupDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadDialog()
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.autocloseTime = None
        self.acceptEvent = lambda *arg: None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        try:
            PythonScriptLoader = ui.PythonScriptLoader()
            PythonScriptLoader.LoadScriptFile(self, "UIScript/PopupDialog.py")

            self.board = self.GetChild("board")
            self.message = self.GetChild("message")
            self.accceptButton = self.GetChild("accept")
            self.accceptButton.SetEvent(ui.__mem_func__(self.Close))
        except Exception:
            import exception
            exception.Abort("PopupDialog.LoadDialog.BindObject")

    def Open(self):
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.Hide()
        if self.acceptEvent:
            self.acceptEvent()

    def Destroy(self):
        # The owner's accept event runs before the window cleaner lets go of it.
        self.Close()
        _DestroyDialogWindows(self)

    def SetWidth(self, width):
        height = self.GetHeight()
        self.SetSize(width, height)
        self.board.SetSize(width, height)
        self.SetCenterPosition()
        self.UpdateRect()

    def SetText(self, text):
        self.message.SetText(text)

    def SetAcceptEvent(self, event):
        self.acceptEvent = event

    def SetButtonName(self, name):
        self.accceptButton.SetText(name)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnIMEReturn(self):
        self.Close()
        return True

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def SetAutoClose(self, seconds):
            self.autocloseTime = app.GetTime() + seconds

        def OnUpdate(self):
            if self.autocloseTime is None:
                return
            remaining = max(self.autocloseTime - app.GetTime(), 0)
            if remaining == 0:
                self.autocloseTime = None
                self.accceptButton.SetText(uiScriptLocale.OK)
                self.Close()
                return
            self.accceptButton.SetText(uiScriptLocale.OK + " ({:0.1f} s)".format(remaining))


class InputDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__CreateDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/inputdialog.py")

        getObject = self.GetChild
        self.board = getObject("Board")
        self.acceptButton = getObject("AcceptButton")
        self.cancelButton = getObject("CancelButton")
        self.inputSlot = getObject("InputSlot")
        self.inputValue = getObject("InputValue")

    def Open(self):
        self.inputValue.SetFocus()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        # The line gives its focus up before it goes: a secret (password, PIN) typed into it
        # then leaves the one input editor instead of waiting there for the next line.
        if self.inputValue is not None and self.inputValue.IsFocus():
            self.inputValue.KillFocus()
        self.ClearDictionary()
        self.board = None
        self.acceptButton = None
        self.cancelButton = None
        self.inputSlot = None
        self.inputValue = None
        self.Hide()

    def SetTitle(self, name):
        self.board.SetTitleName(name)

    def SetNumberMode(self):
        self.inputValue.SetNumberMode()

    def SetSecretMode(self):
        self.inputValue.SetSecret()

    def SetFocus(self):
        self.inputValue.SetFocus()

    def SetMaxLength(self, length):
        width = length * 6 + 10
        self.SetBoardWidth(max(width + 50, 160))
        self.SetSlotWidth(width)
        self.inputValue.SetMax(length)

    def SetSlotWidth(self, width):
        self.inputSlot.SetSize(width, self.inputSlot.GetHeight())
        self.inputValue.SetSize(width, self.inputValue.GetHeight())
        if self.IsRTL():
            self.inputValue.SetPosition(self.inputValue.GetWidth(), 0)

    def SetBoardWidth(self, width):
        self.SetSize(max(width + 50, 160), self.GetHeight())
        self.board.SetSize(max(width + 50, 160), self.GetHeight())
        if self.IsRTL():
            self.board.SetPosition(self.board.GetWidth(), 0)
        self.UpdateRect()

    def SetAcceptEvent(self, event):
        self.acceptButton.SetEvent(event)
        self.inputValue.OnIMEReturn = event

    def SetCancelEvent(self, event):
        self.board.SetCloseEvent(event)
        self.cancelButton.SetEvent(event)
        self.inputValue.OnPressEscapeKey = event

    def GetText(self):
        return self.inputValue.GetText()


class InputDialogWithDescription(InputDialog):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__CreateDialog()

    def __del__(self):
        InputDialog.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        if localeInfo.IsARABIC():
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "inputdialogwithdescription.py")
        else:
            pyScrLoader.LoadScriptFile(self, "uiscript/inputdialogwithdescription.py")

        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.acceptButton = getObject("AcceptButton")
            self.cancelButton = getObject("CancelButton")
            self.inputSlot = getObject("InputSlot")
            self.inputValue = getObject("InputValue")
            self.description = getObject("Description")
        except Exception:
            import exception
            exception.Abort("InputDialogWithDescription.LoadBoardDialog.BindObject")

    def SetDescription(self, text):
        self.description.SetText(text)


class InputDialogWithDescription2(InputDialog):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__CreateDialog()

    def __del__(self):
        InputDialog.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/inputdialogwithdescription2.py")

        try:
            getObject = self.GetChild
            self.board = getObject("Board")
            self.acceptButton = getObject("AcceptButton")
            self.cancelButton = getObject("CancelButton")
            self.inputSlot = getObject("InputSlot")
            self.inputValue = getObject("InputValue")
            self.description1 = getObject("Description1")
            self.description2 = getObject("Description2")
        except Exception:
            import exception
            exception.Abort("InputDialogWithDescription.LoadBoardDialog.BindObject")

    def SetDescription1(self, text):
        self.description1.SetText(text)

    def SetDescription2(self, text):
        self.description2.SetText(text)


class QuestionDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__CreateDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/questiondialog.py")

        self.board = self.GetChild("board")
        self.textLine = self.GetChild("message")
        self.acceptButton = self.GetChild("accept")
        self.cancelButton = self.GetChild("cancel")

    def Open(self):
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.Hide()

    def SetWidth(self, width):
        height = self.GetHeight()
        self.SetSize(width, height)
        self.board.SetSize(width, height)
        self.SetCenterPosition()
        self.UpdateRect()

    def SAFE_SetAcceptEvent(self, event):
        self.acceptButton.SAFE_SetEvent(event)

    def SAFE_SetCancelEvent(self, event):
        self.cancelButton.SAFE_SetEvent(event)

    def SetAcceptEvent(self, event):
        self.acceptButton.SetEvent(event)

    def SetCancelEvent(self, event):
        self.cancelButton.SetEvent(event)

    def SetText(self, text):
        self.textLine.SetText(text)

    def SetAcceptText(self, text):
        self.acceptButton.SetText(text)

    def SetCancelText(self, text):
        self.cancelButton.SetText(text)

    def OnPressEscapeKey(self):
        self.Close()
        return True


class QuestionDialog2(QuestionDialog):
    def __init__(self):
        QuestionDialog.__init__(self)
        self.__CreateDialog()

    def __del__(self):
        QuestionDialog.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/questiondialog2.py")

        self.board = self.GetChild("board")
        self.textLine1 = self.GetChild("message1")
        self.textLine2 = self.GetChild("message2")
        self.acceptButton = self.GetChild("accept")
        self.cancelButton = self.GetChild("cancel")

    def SetText1(self, text):
        self.textLine1.SetText(text)

    def SetText2(self, text):
        self.textLine2.SetText(text)


class QuestionDialogWithTimeLimit(QuestionDialog2):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__CreateDialog()
        self.endTime = 0

    def __del__(self):
        QuestionDialog2.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/questiondialog2.py")

        self.board = self.GetChild("board")
        self.textLine1 = self.GetChild("message1")
        self.textLine2 = self.GetChild("message2")
        self.acceptButton = self.GetChild("accept")
        self.cancelButton = self.GetChild("cancel")

    def Open(self, msg, timeout):
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

        self.SetText1(msg)
        self.endTime = app.GetTime() + timeout

    def OnUpdate(self):
        leftTime = max(0, self.endTime - app.GetTime())
        self.SetText2(localeInfo.UI_LEFT_TIME % (leftTime))


class MoneyInputDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.moneyHeaderText = localeInfo.MONEY_INPUT_DIALOG_SELLPRICE
        self.__CreateDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __CreateDialog(self):
        pyScrLoader = ui.PythonScriptLoader()
        if app.ENABLE_CHEQUE_SYSTEM:
            pyScrLoader.LoadScriptFile(self, "uiscript/moneyinputdialog_cheque.py")
        else:
            pyScrLoader.LoadScriptFile(self, "uiscript/moneyinputdialog.py")

        getObject = self.GetChild
        self.board = getObject("board")
        self.acceptButton = getObject("AcceptButton")
        self.cancelButton = getObject("CancelButton")
        self.inputValue = getObject("InputValue")
        self.inputValue.SetNumberMode()
        self.inputValue.OnIMEUpdate = ui.__mem_func__(self.__OnValueUpdate)
        self.moneyText = getObject("MoneyValue")

        if app.ENABLE_CHEQUE_SYSTEM:
            self.chequeText = getObject("ChequeValue")
            self.inputChequeValue = getObject("InputValue_Cheque")
            self.inputChequeValue.OnIMEUpdate = ui.__mem_func__(self.__OnValueUpdate)
            self.inputChequeValue.OnMouseLeftButtonDown = ui.__mem_func__(self.__ClickChequeEditLine)
            self.inputValue.OnMouseLeftButtonDown = ui.__mem_func__(self.__ClickValueEditLine)

        if app.ENABLE_ZUBSHOP_RENEWAL:
            # Owners read the text themselves (shorthands such as "5k" included).
            self.inputValue.numberMode = False
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.priceAverage = None

        if app.QEL_ENABLE_MAX_ZAVE_LL:
            self.SetMaxLength(16)
        else:
            self.SetMaxLength(9)

    def Open(self):
        self.inputValue.SetText("")
        self.inputValue.SetFocus()
        self.__OnValueUpdate()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.ClearDictionary()
        if app.ENABLE_CHEQUE_SYSTEM:
            self.inputChequeValue = None
        self.board = None
        self.acceptButton = None
        self.cancelButton = None
        self.inputValue = None
        if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE:
            if self.priceAverage:
                self.priceAverage.Hide()
                self.priceAverage.Destroy()
            self.priceAverage = None
        self.Hide()

    def SetTitle(self, name):
        self.board.SetTitleName(name)

    def SetFocus(self):
        self.inputValue.SetFocus()

    def SetMaxLength(self, length):
        length = min(22, length)
        self.inputValue.SetMax(length)

    def SetMoneyHeaderText(self, text):
        self.moneyHeaderText = text

    def SetAcceptEvent(self, event):
        self.acceptButton.SetEvent(event)
        self.inputValue.OnIMEReturn = event

    def SetCancelEvent(self, event):
        self.board.SetCloseEvent(event)
        self.cancelButton.SetEvent(event)
        self.inputValue.OnPressEscapeKey = event

    def SetValue(self, value):
        value = str(value)
        if app.ENABLE_ZUBSHOP_RENEWAL and not value:
            self.inputValue.SetText("")
            self.__OnValueUpdate()
            ime.SetCursorPosition(0)
            return
        self.inputValue.SetText(value)
        self.__OnValueUpdate()
        ime.SetCursorPosition(len(value))

    if app.ENABLE_ZUBSHOP_RENEWAL:
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            def SetPriceAverage(self, price):
                if self.priceAverage is None:
                    line = ui.TextLine()
                    line.SetParent(self)
                    line.SetPosition(self.GetWidth() // 2, 30)
                    line.SetHorizontalAlignCenter()
                    line.Show()
                    self.priceAverage = line

                    for child in self.board.Children:
                        x, y = child.GetLocalPosition()
                        child.SetPosition(x, y + 15)
                    self.SetSize(self.GetWidth(), self.GetHeight() + 15)
                    self.board.SetSize(self.board.GetWidth(), self.board.GetHeight() + 15)

                if price == -1:
                    self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_REQUESTING)
                elif price == 0:
                    self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE)
                else:
                    self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_VALUE %
                                              (localeInfo.NumberToMoneyString(price),))

        def SoftClose(self):
            self.Hide()
            for value in list(vars(self).values()):
                if isinstance(value, ui.EditLine) and value.IsFocus():
                    value.KillFocus()

    def GetText(self):
        return self.inputValue.GetText()

    if app.ENABLE_CHEQUE_SYSTEM:
        def HideCheque(self):
            chequeSlot = self.GetChild("InputSlot_Cheque")
            if not chequeSlot.IsShow():
                return
            chequeSlot.Hide()
            moneySlot = self.GetChild("InputSlot")
            _, y = moneySlot.GetLocalPosition()
            moneySlot.SetPosition(0, y)
            moneySlot.SetWindowHorizontalAlignCenter()
            self.chequeText.Hide()
            self.GetChild("SellInfoText").Hide()
            # The average-price line, once made, pushed everything 15 lower.
            shift = 15 if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE and self.priceAverage else 0
            self.moneyText.SetPosition(0, 59 + shift)
            for button in (self.acceptButton, self.cancelButton):
                button.SetPosition(button.GetLocalPosition()[0], 78 + shift)
            self.SetSize(200, 110 + shift)
            self.board.SetSize(200, 110 + shift)

        def ShowCheque(self):
            chequeSlot = self.GetChild("InputSlot_Cheque")
            if chequeSlot.IsShow():
                return
            chequeSlot.Show()
            moneySlot = self.GetChild("InputSlot")
            _, y = moneySlot.GetLocalPosition()
            moneySlot.SetPosition(90, y)
            moneySlot.SetWindowHorizontalAlignLeft()
            self.chequeText.Show()
            self.GetChild("SellInfoText").Show()
            shift = 15 if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE and self.priceAverage else 0
            self.moneyText.SetPosition(0, 100 + shift)
            for button in (self.acceptButton, self.cancelButton):
                button.SetPosition(button.GetLocalPosition()[0], 118 + shift)
            self.SetSize(200, 150 + shift)
            self.board.SetSize(200, 150 + shift)

        def SetCheque(self, cheque):
            if app.ENABLE_ZUBSHOP_RENEWAL and cheque == "":
                self.inputChequeValue.SetText("")
                self.__OnValueUpdate()
                ime.SetCursorPosition(0)
                return
            cheque = str(cheque)
            self.inputChequeValue.SetText(cheque)
            self.__OnValueUpdate()
            ime.SetCursorPosition(len(cheque) + 1)

        def GetTextCheque(self):
            return self.inputChequeValue.GetText()

        def __ClickChequeEditLine(self):
            self.inputChequeValue.SetFocus()
            if not self.inputValue.GetText():
                self.inputValue.SetText("0")

        def __ClickValueEditLine(self):
            self.inputValue.SetFocus()
            if not self.inputChequeValue.GetText():
                self.inputChequeValue.SetText("0")

        def GetCheque(self):
            return self.inputChequeValue.GetText()

        def __OnValueUpdate(self):
            if self.inputValue.IsFocus():
                ui.EditLine.OnIMEUpdate(self.inputValue)
            elif self.inputChequeValue.IsFocus():
                ui.EditLine.OnIMEUpdate(self.inputChequeValue)

            text = self.inputValue.GetText()
            chequeText = self.inputChequeValue.GetText()
            if app.ENABLE_ZUBSHOP_RENEWAL:
                text = text.lower().replace("k", "000")

            GOLD_MAX = 2000000000000000 if app.QEL_ENABLE_MAX_ZAVE_LL else 2000000000
            CHEQUE_MAX = 1000

            money = 0
            if text and text.isdigit():
                try:
                    money = py2_int(text)
                    if money >= GOLD_MAX:
                        money = GOLD_MAX - 1
                        self.inputValue.SetText(str(money))
                except ValueError:
                    money = 0

            cheque = 0
            if chequeText and chequeText.isdigit():
                try:
                    cheque = py2_int(chequeText)
                    if cheque >= CHEQUE_MAX:
                        cheque = 999
                        self.inputChequeValue.SetText(str(cheque))
                except ValueError:
                    cheque = 0

            self.chequeText.SetText(str(cheque) + " " + localeInfo.CHEQUE_SYSTEM_UNIT_WON)
            self.moneyText.SetText(localeInfo.NumberToGoldNotText(money) + " " + localeInfo.CHEQUE_SYSTEM_UNIT_ZAVE)
    else:
        def __OnValueUpdate(self):
            ui.EditLine.OnIMEUpdate(self.inputValue)

            text = self.inputValue.GetText()
            money = 0
            if text and text.isdigit():
                try:
                    money = py2_int(text)
                except ValueError:
                    money = 199999999

            self.moneyText.SetText(self.moneyHeaderText + localeInfo.NumberToMoneyString(money))
