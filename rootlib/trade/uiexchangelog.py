"""The trade log: the player's past trades as the server keeps them, nine rows a page, a detail
window that shows one trade laid out like the trade window, and deletion of selected or all logs
after the private code. The typed code lives only in its dialog, which is released on every
outcome and when the window closes."""
import ui
import _weakref
import localeInfo
import math
import constInfo
import app
import uiCommon
import net
import player

IMG_DIR = "exchange_log/"

_PAGE_BUTTONS = 5
_ROW_STEP = 35
_CODE_LENGTH = 7
_COMMAND_LIMIT = 120
_DOT_STEP_SECONDS = 0.2


def _sortKey(record):
    return (record["date"], record["ip"], record["isSelected"], record["itemsLoaded"], record["logID"])


def _shownCount(count):
    return count if count > 1 else 0


class ExchangeLog(ui.ScriptWindow):
    class ExchangeWindow(ui.ScriptWindow):
        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def Destroy(self):
            self.ClearDictionary()
            self.logData = {}
            self.isOpened = False

        def __init__(self):
            ui.ScriptWindow.__init__(self)
            self.Destroy()
            self.__LoadWindow()

        def __LoadWindow(self):
            try:
                pyScrLoader = ui.PythonScriptLoader()
                pyScrLoader.LoadScriptFile(self, "uiscript/exchange_log/fake_exchange.py")
                self.GetChild("owner_slot").SetOverInItemEvent(ui.__mem_func__(self.OverInOwnerItem))
                self.GetChild("target_slot").SetOverInItemEvent(ui.__mem_func__(self.OverInTargetItem))
                self.GetChild("owner_slot").SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
                self.GetChild("target_slot").SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
                self.GetChild("board").SetCloseEvent(self.Hide)
            except BaseException:
                import exception
                exception.Abort("ExchangeLog.ExchangeWindow.Initialize.__LoadWindow")

        def __ToolTip(self):
            interface = constInfo.GetInterfaceInstance()
            if interface is None or not getattr(interface, "tooltipItem", None):
                return None
            return interface.tooltipItem

        def __OverInItem(self, items, slotIndex):
            tooltip = self.__ToolTip()
            if tooltip is None or slotIndex not in items:
                return
            entry = items[slotIndex]
            tooltip.ClearToolTip()
            tooltip.AddItemData(entry["itemVnum"], entry["varekSlot"], entry["attrSlot"])

        def OverInTargetItem(self, slotIndex):
            self.__OverInItem(self.logData["target_items"], slotIndex)

        def OverInOwnerItem(self, slotIndex):
            self.__OverInItem(self.logData["owner_items"], slotIndex)

        def OverOutItem(self):
            tooltip = self.__ToolTip()
            if tooltip is not None:
                tooltip.HideToolTip()

        def Refresh(self):
            ownerSlot = self.GetChild("owner_slot")
            targetSlot = self.GetChild("target_slot")
            ownerItems = self.logData["owner_items"]
            targetItems = self.logData["target_items"]

            for i in range(24):
                ownerSlot.ClearSlot(i)
                targetSlot.ClearSlot(i)
                if i in ownerItems:
                    ownerSlot.SetItemSlot(i, ownerItems[i]["itemVnum"], _shownCount(ownerItems[i]["itemCount"]))
                if i in targetItems:
                    targetSlot.SetItemSlot(i, targetItems[i]["itemVnum"], _shownCount(targetItems[i]["itemCount"]))

            ownerSlot.RefreshSlot()
            targetSlot.RefreshSlot()

            self.GetChild("owner_gold").SetText(localeInfo.NumberToMoneyStringNew2(self.logData["owner_gold"]))
            self.GetChild("target_gold").SetText(localeInfo.NumberToMoneyStringNew2(self.logData["target_gold"]))

        def SetLoadingStatus(self, bStatus):
            loadingText = self.GetChild("loadingText")
            loadingText.nextTime = 0
            loadingText.dotCount = 0
            loadingText.dotIncrease = 1
            if bStatus:
                loadingText.Show()
            else:
                loadingText.Hide()
            for name in ("owner_slot", "target_slot", "direction"):
                if bStatus:
                    self.GetChild(name).Hide()
                else:
                    self.GetChild(name).Show()

        def SetLog(self, logData):
            self.logData = logData
            self.GetChild("board").SetTitleName(
                localeInfo.EXCHANGELOG_FAKETITLE %
                (logData["owner"], logData["target"]))
            if logData["itemsLoaded"]:
                self.SetLoadingStatus(False)
                self.Refresh()
            else:
                self.SetLoadingStatus(True)
                net.SendChatPacket("/ex_log load_item {}".format(logData["logID"]))
            self.Show()
            self.SetTop()

        def OnPressEscapeKey(self):
            self.Hide()
            return True

        def OnUpdate(self):
            if not self.IsChild("loadingText"):
                return
            loadingText = self.GetChild("loadingText")
            if not loadingText.IsShow() or app.GetTime() <= loadingText.nextTime:
                return
            loadingText.SetText("." * loadingText.dotCount)
            dotCount = loadingText.dotCount + 1
            dotIncrease = loadingText.dotIncrease
            if dotIncrease == dotCount:
                dotIncrease += 1
                if dotIncrease == 10:
                    dotIncrease = 1
                dotCount = 0
            loadingText.dotCount = dotCount
            loadingText.dotIncrease = dotIncrease
            loadingText.nextTime = app.GetTime() + _DOT_STEP_SECONDS

    class LogItem(ui.ScriptWindow):
        def __del__(self):
            ui.ScriptWindow.__del__(self)

        def Destroy(self):
            self.ClearDictionary()
            self.logData = {}
            self.guiWnd = None

        def __init__(self, parent, guiWnd, logData):
            ui.ScriptWindow.__init__(self)
            self.SetParent(parent)
            self.Destroy()
            self.guiWnd = guiWnd
            self.__LoadLog(logData)

        def __LoadLog(self, logData):
            self.logData = logData
            try:
                pyScrLoader = ui.PythonScriptLoader()
                pyScrLoader.LoadScriptFile(self, "uiscript/exchange_log/log.py")
                self.GetChild("owner").SetText(logData["owner"])
                self.GetChild("target").SetText(logData["target"])
                date = logData["date"]
                if " - " in date:
                    pieces = date.split(" - ")
                    date = pieces[0][:5] + " - " + pieces[1][:5]
                self.GetChild("date").SetText(date)
                self.GetChild("ip").SetText(logData["ip"])
                self.GetChild("gold").SetText(localeInfo.NumberToMoneyStringNew2(logData["owner_gold"] +
                                                                                 logData["target_gold"]))
                selectButton = self.GetChild("select_btn")
                selectButton.LoadImage(IMG_DIR + ("selected.png" if logData["isSelected"] else "not_selected.png"))
                selectButton.SetPosition(11, 7)
                selectButton.Show()
                selectButton.SetEvent(ui.__mem_func__(self.SetSelected), "mouse_click")
                self.GetChild("board").SetEvent(ui.__mem_func__(self.SetSelected), "mouse_click")
                self.GetChild("content").SetEvent(ui.__mem_func__(self.__ClickContent), "mouse_click")
            except BaseException:
                import exception
                exception.Abort("ExchangeLog.LogItem.Initialize.__LoadLog")
            self.Show()

        def __ClickContent(self):
            self.guiWnd.SetFakeExchangeData(self.logData)

        def SetSelected(self, emptyArg):
            wasSelected = self.logData["isSelected"]
            selectButton = self.GetChild("select_btn")
            selectButton.LoadImage(IMG_DIR + ("not_selected.png" if wasSelected else "selected.png"))
            selectButton.SetPosition(11, 7)
            self.logData["isSelected"] = not wasSelected

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Destroy(self):
        if self.IsChild("listbox"):
            listBox = self.GetChild("listbox")
            for row in listBox.itemList:
                row.Destroy()
            listBox.itemList = []
        if self.IsChild("exchangeWindow"):
            self.GetChild("exchangeWindow").Destroy()
        self.ClearDictionary()
        self.logDataDict = {}
        self.currentPage = 0
        self.pageCount = 0
        self.perPage = 0
        self.privateCode = "NONE"
        self.packetLoaded = False

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.Destroy()
        self.perPage = 9
        self.__LoadWindow()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")

    def __LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/exchange_log/window.py")
            self.GetChild("next_button").SetEvent(ui.__mem_func__(self.NextPage))
            self.GetChild("prev_button").SetEvent(ui.__mem_func__(self.PrevPage))
            self.GetChild("first_prev_button").SetEvent(ui.__mem_func__(self.FirstPage))
            self.GetChild("last_next_button").SetEvent(ui.__mem_func__(self.LastPage))
            self.GetChild("delete_selected").SAFE_SetEvent(self.__ClickDelete, False)
            self.GetChild("delete_all").SAFE_SetEvent(self.__ClickDelete, True)
            self.GetChild("board").SetCloseEvent(ui.__mem_func__(self.Close))
        except BaseException:
            import exception
            exception.Abort("ExchangeLogWindow.Initialize.__LoadWindow")

        self.ElementDictionary["exchangeWindow"] = self.ExchangeWindow()
        self.ElementDictionary["InputBoard"] = None

        self.SetCenterPosition()
        self.OnMoveWindow(*self.GetGlobalPosition())

        self.Simulation()
        self.GotoPage(1)

    def GetInputBoard(self):
        board = self.ElementDictionary.get("InputBoard")
        if board:
            return board
        board = uiCommon.InputDialogWithDescription()
        board.SetTitle(localeInfo.EXCHANGELOG_INPUTTITLE)
        board.SetAcceptEvent(ui.__mem_func__(self.AcceptInputPrivateCode))
        board.SetCancelEvent(ui.__mem_func__(self.CancelInputPrivateCode))
        board.SetNumberMode()
        board.SetSecretMode()
        board.SetMaxLength(16 if app.QEL_ENABLE_MAX_ZAVE_LL else _CODE_LENGTH)
        board.SetBoardWidth(150)
        board.SetDescription(localeInfo.EXCHANGELOG_INPUTDESC)
        self.ElementDictionary["InputBoard"] = board
        return board

    def __ClickDelete(self, deleteType):
        if deleteType:
            if not self.logDataDict:
                self.PopupNotifyMessage(localeInfo.EXCHANGELOG_INPUT_NOT_HAS_LOG)
                return
        elif not any(record["isSelected"] for record in self.logDataDict.values()):
            self.PopupNotifyMessage(localeInfo.EXCHANGELOG_INPUT_NOT_HAS_LOG)
            return

        board = self.GetInputBoard()
        board.deleteType = deleteType
        board.Open()

    def Open(self):
        self.GetChild("board").SetTitleName(localeInfo.EXCHANGELOG_TITLE + " (" + player.GetName() + ")")
        exchangeWindow = self.GetChild("exchangeWindow")
        if exchangeWindow.isOpened:
            exchangeWindow.Show()
            exchangeWindow.SetTop()
        self.Show()
        self.SetTop()
        if not self.packetLoaded:
            self.packetLoaded = True
            net.SendChatPacket("/ex_log load")

    def Close(self):
        self.__ReleaseInputBoard()
        exchangeWindow = self.GetChild("exchangeWindow")
        exchangeWindow.isOpened = bool(exchangeWindow.IsShow())
        exchangeWindow.Hide()
        self.Hide()

    def __ReleaseInputBoard(self):
        # The typed code is not kept: the dialog gives the editor up and goes.
        board = self.ElementDictionary.get("InputBoard")
        self.ElementDictionary["InputBoard"] = None
        if board:
            board.Close()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def CancelInputPrivateCode(self):
        self.__ReleaseInputBoard()

    def EmptyFunc(self):
        return None

    def PopupNotifyMessage(self, msg, func=0):
        if not func:
            func = self.EmptyFunc
        game = constInfo.GetGameInstance()
        if not game:
            return
        game.stream.popupWindow.Close()
        game.stream.popupWindow.Open(msg, func, localeInfo.UI_OK)

    def AcceptInputPrivateCode(self):
        board = self.GetInputBoard()
        deleteType = board.deleteType
        code = board.GetText()
        self.__ReleaseInputBoard()

        if not code or not (code.isdigit() and code.isascii()):
            self.PopupNotifyMessage(localeInfo.EXCHANGELOG_INPUT_NOT_NUMBER)
            return
        if len(code) != _CODE_LENGTH:
            self.PopupNotifyMessage(localeInfo.EXCHANGELOG_INPUT_NOT_ENOUGHT_SIZE)
            return
        if code != self.privateCode:
            self.PopupNotifyMessage(localeInfo.EXCHANGELOG_INPUT_NOT_SAME_CODE)
            return

        exchangeWindow = self.GetChild("exchangeWindow")
        if deleteType:
            if exchangeWindow.IsShow():
                exchangeWindow.Hide()
            net.SendChatPacket("/ex_log delete {} all".format(code))
            self.logDataDict = {}
        else:
            command = "/ex_log delete {}".format(code)
            deleted = []
            for logID in sorted(self.logDataDict):
                if not self.logDataDict[logID]["isSelected"]:
                    continue
                command += " {}".format(logID)
                deleted.append(logID)
                if len(command) > _COMMAND_LIMIT:
                    break
                if exchangeWindow.IsShow() and exchangeWindow.logData.get("logID") == logID:
                    exchangeWindow.Hide()
            for logID in deleted:
                del self.logDataDict[logID]
            net.SendChatPacket(command)
        self.Refresh()

    def SetFakeExchangeData(self, logData):
        self.GetChild("exchangeWindow").SetLog(logData)

    def OnMoveWindow(self, x, y):
        if self.IsChild("exchangeWindow"):
            self.GetChild("exchangeWindow").SetCenterPosition()

    def Refresh(self):
        listBox = self.GetChild("listbox")
        for row in listBox.itemList:
            row.Destroy()
        listBox.itemList = []

        records = sorted(self.logDataDict.values(), key=_sortKey, reverse=True)
        self.pageCount = int(math.ceil(float(len(records)) / self.perPage))
        self.RefreshPaginationButtons()

        start = (self.currentPage - 1) * self.perPage
        # A page before the first shows nothing rather than rows counted from the list's end.
        shown = records[start:start + self.perPage] if start >= 0 else []
        for record in shown:
            row = self.LogItem(_weakref.proxy(listBox), _weakref.proxy(self), record)
            row.SetPosition(0, len(listBox.itemList) * _ROW_STEP, True)
            listBox.AppendItem(row)

    def RefreshPaginationButtons(self):
        group = int(math.ceil(float(self.currentPage) / _PAGE_BUTTONS))
        shown = min(self.pageCount - _PAGE_BUTTONS * (group - 1), _PAGE_BUTTONS)
        buttons = [self.GetChild("page_{}".format(i)) for i in range(_PAGE_BUTTONS)]
        for i, button in enumerate(buttons):
            number = (group - 1) * _PAGE_BUTTONS + i + 1
            button.SetUp()
            button.SetText(str(number))
            button.SetEvent(lambda page=number, window=_weakref.proxy(self): window.GotoPage(page))
        for button in buttons:
            button.Hide()
            button.Enable()
        for button in buttons[:max(shown, 0)]:
            button.Show()
        current = buttons[self.currentPage - (group - 1) * _PAGE_BUTTONS - 1]
        current.Down()
        current.Disable()

    def GotoPage(self, page):
        self.currentPage = page
        self.Refresh()

    def FirstPage(self):
        self.GotoPage(1)

    def LastPage(self):
        self.GotoPage(self.pageCount)

    def NextPage(self):
        if self.currentPage < self.pageCount:
            self.GotoPage(self.currentPage + 1)

    def PrevPage(self):
        if self.currentPage > 1:
            self.GotoPage(self.currentPage - 1)

    def OnMouseWheel(self, nLen):
        if nLen > 0:
            self.PrevPage()
        else:
            self.NextPage()
        return True

    def RefreshItems(self, logID):
        if logID not in self.logDataDict:
            return
        self.logDataDict[logID]["itemsLoaded"] = True
        exchangeWindow = self.GetChild("exchangeWindow")
        if exchangeWindow.logData and exchangeWindow.logData.get("logID") == logID:
            exchangeWindow.SetLoadingStatus(False)
            exchangeWindow.Refresh()

    def Clear(self, playerCode):
        self.privateCode = str(playerCode)
        self.logDataDict = {}
        self.Refresh()

    def ExchangeLogItemAppend(self, logID, itemPos, itemVnum, itemCount, varekSlot, attrType, attrValue, isOwnerItem):
        if logID not in self.logDataDict:
            return
        attrSlot = [[attrType[i], attrValue[i]] for i in range(len(attrType))]
        record = {"itemVnum": itemVnum, "itemCount": itemCount, "varekSlot": list(varekSlot), "attrSlot": attrSlot}
        side = "owner_items" if isOwnerItem else "target_items"
        self.logDataDict[logID][side][itemPos] = record

    def ExchangeLogAppend(self, logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date):
        self.logDataDict[logID] = {
            "logID": logID,
            "owner": ownerName,
            "owner_gold": ownerGold,
            "owner_items": {},
            "target": targetName,
            "target_gold": targetGold,
            "target_items": {},
            "date": date,
            "ip": ownerIP if player.GetName() == ownerName else targetIP,
            "isSelected": False,
            "itemsLoaded": False,
        }

    def Simulation(self):
        self.logDataDict = {}
        for i in range(25):
            self.logDataDict[i] = {
                "logID": i,
                "owner": "OwnerPlayer{}".format(i + 1),
                "owner_gold": 1000,
                "owner_items": {},
                "target": "TargetPlayer{}".format(i + 1),
                "target_gold": 1000,
                "target_items": {},
                "date": "2022-05-06 21:47:31",
                "ip": "127.0.0.1",
                "isSelected": False,
                "itemsLoaded": False,
            }
