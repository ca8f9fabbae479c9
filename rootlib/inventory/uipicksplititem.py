"""The small dialog in which the player chooses how many items to take off a stack, and whether
the whole stack is to be split; the opener reads the split-all flag back."""
import wndMgr
import ui
import ime
import uiToolTip
import player
import chat
import uiscriptlocale


MIN_VALUE_COUNT = 1


class PickSplitItemDialog(ui.ScriptWindow):
    # Opener-owned: the inventory stores the picked slot here right after Open.
    itemGlobalSlotIndex = None

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.unitValue = 1
        self.maxValue = 0
        self.eventAccept = 0
        self.doAll = False
        self.tooltipItem = None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/PickSplitItemDialog.py")
        except BaseException:
            import exception
            exception.Abort("PickSplitItemDialog.LoadDialog.LoadScript")

        try:
            self.board = self.GetChild("board")
            self.pickValueEditLine = self.GetChild("money_value")
            self.acceptButton = self.GetChild("accept_button")
            self.cancelButton = self.GetChild("cancel_button")
            self.itemSlot = self.GetChild("RewardSlots")
        except BaseException:
            import exception
            exception.Abort("PickSplitItemDialog.LoadDialog.BindObject")

        self.AddFlag("float")
        self.board.SetCloseEvent(ui.__mem_func__(self.Close))
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))
        self.pickValueEditLine.SetReturnEvent(ui.__mem_func__(self.OnAccept))
        self.pickValueEditLine.SetEscapeEvent(ui.__mem_func__(self.Close))
        self.acceptButton.SetEvent(ui.__mem_func__(self.OnAccept))
        self.cancelButton.SetEvent(ui.__mem_func__(self.Close))

        self.tooltipItem = uiToolTip.ItemToolTip()
        self.tooltipItem.Hide()

        self.checkBox = ui.checkBoxRefine()
        self.checkBox.SetParent(self)
        self.checkBox.SetPosition(0, 57)
        self.checkBox.SetWindowHorizontalAlignCenter()
        self.checkBox.SetEvent(ui.__mem_func__(self.SetSplitFunction), "ON_CHECK", True)
        self.checkBox.SetEvent(ui.__mem_func__(self.SetSplitFunction), "ON_UNCHECK", False)
        self.checkBox.SetCheckStatus(self.doAll)
        self.checkBox.SetTextInfo(uiscriptlocale.SPLIT_ITEMS)
        self.checkBox.Show()

    def Destroy(self):
        self.ClearDictionary()
        self.eventAccept = 0
        self.maxValue = 0
        self.pickValueEditLine = 0
        self.acceptButton = 0
        self.cancelButton = 0
        self.board = None
        self.doAll = False
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def SetTitleName(self, text):
        self.board.SetTitleName(text)

    def SetAcceptEvent(self, event):
        self.eventAccept = event

    def SetMax(self, max):
        self.pickValueEditLine.SetMax(max)

    def Open(self, unitValue, maxValue):
        width = self.GetWidth()
        (mouseX, mouseY) = wndMgr.GetMousePosition()
        half = width // 2
        screenWidth = wndMgr.GetScreenWidth()
        if mouseX + half > screenWidth:
            xPos = screenWidth - width
        elif mouseX - half < 0:
            xPos = 0
        else:
            xPos = mouseX - half
        self.SetPosition(xPos, mouseY - self.GetHeight() - 20)

        self.pickValueEditLine.SetText("1")
        self.pickValueEditLine.SetInfoMessage(uiscriptlocale.SPLIT_ITEM_COUNT)
        self.pickValueEditLine.SetFocus()
        self.itemSlot.SetItemSlot(0, unitValue, maxValue)
        ime.SetCursorPosition(1)

        self.unitValue = unitValue
        self.maxValue = maxValue
        self.Show()
        self.SetTop()

    def OnOverInItem(self, slotIndex):
        if not self.tooltipItem or not self.unitValue:
            return
        varekSlot = [0] * player.VAREK_SOCKET_MAX_NUM
        self.tooltipItem.ClearToolTip()
        self.tooltipItem.AddItemData(self.unitValue, varekSlot)

    def OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def SetSplitFunction(self, checkType, autoFlag):
        self.doAll = autoFlag

    def OnAccept(self):
        text = self.pickValueEditLine.GetText()
        if not text:
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiscriptlocale.SPLIT_ITEMS_ERR)
            return

        # The field admits digits only; anything else is closed on without a count.
        isNumber = text.isdigit() and text.isascii()
        if isNumber and int(text) < MIN_VALUE_COUNT and self.doAll:
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiscriptlocale.SPLIT_ITEMS_MAX % MIN_VALUE_COUNT)
            return

        if isNumber:
            count = min(int(text), self.maxValue)
            if count > 0 and self.eventAccept:
                self.eventAccept(count)
        self.Close()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Close(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.pickValueEditLine.KillFocus()
        self.Hide()

    def IsSplitAll(self):
        return self.doAll

    def SplitClear(self):
        self.doAll = False
        self.checkBox.SetCheckStatus(self.doAll)
