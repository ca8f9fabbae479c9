"""The currency exchange window: the player types a number of cheques, sees their worth in gold,
and after a confirmation asks the server to sell or buy them."""
import net
import localeInfo
import ui
import uiCommon

import exception
from _weakref import proxy


class WonExchangeWindow(ui.ScriptWindow):
    WON_NAME_VALUE = 100000000
    TAX_NAME_MUL = 0

    PAGE_BUY = 0
    PAGE_SELL = 1

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.page = self.PAGE_BUY
        self.isLoaded = 0
        self.acceptButton = None
        self.__Initialize()
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()

    def __Initialize(self):
        self.interface = None
        self.tabDict = None
        self.tabButtonDict = None
        self.pageDict = None
        self.titleBarDict = None
        self.inputWon = None
        self.resultGold = None
        self.dlgQuestion = None

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1

        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/WonExchangeWindow.py")
        except BaseException:
            exception.Abort("WonExchangeWindow.__LoadWindow.LoadScriptFile.UIScript/WonExchangeWindow.py")

        try:
            self.__BindObject()
        except BaseException:
            exception.Abort("WonExchangeWindow.__LoadWindow.__BindObject.UIScript/WonExchangeWindow.py")

        try:
            self.__BindEvent()
        except BaseException:
            exception.Abort("WonExchangeWindow.__LoadWindow.__BindEvent.UIScript/WonExchangeWindow.py")

        self.SetPage(self.PAGE_SELL)

    def __BindObject(self):
        self.tabDict = {self.PAGE_SELL: self.GetChild("Tab_01"), self.PAGE_BUY: self.GetChild("Tab_02")}
        self.tabButtonDict = {self.PAGE_SELL: self.GetChild("Tab_Button_01"),
                              self.PAGE_BUY: self.GetChild("Tab_Button_02")}
        page = self.GetChild("CurrencyConverter_Page")
        self.pageDict = {self.PAGE_SELL: page, self.PAGE_BUY: page}
        self.titleBarDict = {self.PAGE_BUY: self.GetChild("BuyWon_TitleBar"),
                             self.PAGE_SELL: self.GetChild("SellWon_TitleBar")}

        self.inputWon = self.GetChild("Input")
        self.inputWon.SetEscapeEvent(ui.__mem_func__(self.Close))
        self.resultGold = self.GetChild("Result")
        self.acceptButton = self.GetChild("AcceptButton")

        if localeInfo.IsARABIC():
            for tab in self.tabDict.values():
                tab.SetScale(-1.0, 1.0)
                tab.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)

        self.dlgQuestion = uiCommon.QuestionDialog2()
        self.dlgQuestion.Close()

    def __BindEvent(self):
        for pageKey, button in self.tabButtonDict.items():
            button.SetEvent(ui.__mem_func__(self.__OnClickTabButton), pageKey)
        for titleBar in self.titleBarDict.values():
            titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.inputWon.OnIMEUpdate = ui.__mem_func__(self.__CustomeIMEUpdate)
        self.acceptButton.SetEvent(ui.__mem_func__(self.__OpenQuestionDialog))

    def __UnitPrice(self):
        if self.page == self.PAGE_BUY:
            return int(self.WON_NAME_VALUE * (1.0 + self.TAX_NAME_MUL / 100.0))
        return self.WON_NAME_VALUE

    def __GoldOf(self, text):
        return self.__UnitPrice() * int(text)

    def __CustomeIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self.inputWon)
        try:
            self.resultGold.SetText(localeInfo.MoneyFormat(self.__GoldOf(self.inputWon.GetText())))
        except Exception:
            self.resultGold.SetText("")

    def ClearCurrencyConverterPage(self, isFocus):
        self.inputWon.SetText("")
        self.resultGold.SetText("")
        if isFocus:
            self.inputWon.SetFocus()
        else:
            self.inputWon.KillFocus()

    def __OnClickTabButton(self, pageKey):
        self.ExternQuestionDialog_Close()
        self.ClearCurrencyConverterPage(True)
        self.SetPage(pageKey)

    def Open(self):
        self.__OnClickTabButton(self.PAGE_SELL)
        self.Show()

    def SetPage(self, pageKey):
        self.page = pageKey

        for key, button in self.tabButtonDict.items():
            if key != pageKey:
                button.SetUp()

        for tab in self.tabDict.values():
            tab.Hide()
        for page in self.pageDict.values():
            page.Hide()
        for titleBar in self.titleBarDict.values():
            titleBar.Hide()

        self.titleBarDict[pageKey].Show()
        self.tabDict[pageKey].Show()
        self.pageDict[pageKey].Show()

    def __OpenQuestionDialog(self):
        text = self.inputWon.GetText()
        if not text:
            return

        self.dlgQuestion.SetAcceptEvent(ui.__mem_func__(self.__Accept))
        self.dlgQuestion.SetCancelEvent(ui.__mem_func__(self.__Cancel))

        pair = (int(text), localeInfo.MoneyFormat(self.__GoldOf(text)))
        if self.page == self.PAGE_SELL:
            self.dlgQuestion.SetText1(localeInfo.WONEXCHANGE_CONFIRM_QUESTION_1 % pair)
        else:
            self.dlgQuestion.SetText1(localeInfo.WONEXCHANGE_CONFIRM_QUESTION_2 % pair)
        self.dlgQuestion.SetText2(localeInfo.WONEXCHANGE_CONFIRM_QUESTION_3)
        self.dlgQuestion.Open()

    def __Accept(self):
        text = self.inputWon.GetText()
        if not text:
            return

        self.dlgQuestion.Close()
        if self.page == self.PAGE_SELL:
            net.SendChatPacket("/won_exchange sell {}".format(text))
        else:
            net.SendChatPacket("/won_exchange buy {}".format(text))
        self.ClearCurrencyConverterPage(True)

    def __Cancel(self):
        self.dlgQuestion.Close()

    def BindInterface(self, interface):
        self.interface = proxy(interface)

    def Close(self):
        self.ExternQuestionDialog_Close()
        for _ in range(3):
            if self.inputWon:
                self.inputWon.KillFocus()
            self.KillFocus()
        self.Hide()

    def ExternQuestionDialog_Close(self):
        if self.dlgQuestion and self.dlgQuestion.IsShow():
            self.dlgQuestion.Close()

    def IsDlgQuestionShow(self):
        if self.dlgQuestion is None:
            return None
        return self.dlgQuestion.IsShow()

    def OnPressEscapeKey(self):
        self.Close()
        return True
