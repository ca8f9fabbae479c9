"""The account's storage: the safebox window with its pages, the item mall's storage window, the
storage password dialog and the safebox password change dialog. Every move is a request to the
server; the windows redraw from the engine's safebox and mall slot tables alone. Typed passwords
live only in their edit lines, which are emptied whenever a dialog opens or closes."""
import ui
import mouseModule
import player
import net
import snd
import safebox
import chat
import app
import localeInfo
import uiScriptLocale

if app.QEL_ENABLE_CHEST_DROP_INFO:
    import item

_SLOT_BASE_IMAGE = "d:/quor vuva/ui/public/Slot_Base.sub"
_PAGE_BUTTON_IMAGES = ("d:/quor vuva/ui/game/windows/tab_button_middle_01.sub",
                       "d:/quor vuva/ui/game/windows/tab_button_middle_02.sub",
                       "d:/quor vuva/ui/game/windows/tab_button_middle_03.sub")


def _outOfRange(xStart, yStart):
    # How far the main character may move from where a storage window opened, on either axis.
    USE_SAFEBOX_LIMIT_RANGE = 1000
    (x, y, z) = player.GetMainCharacterPosition()
    return abs(x - xStart) > USE_SAFEBOX_LIMIT_RANGE or abs(y - yStart) > USE_SAFEBOX_LIMIT_RANGE


def _shownCount(count):
    # A single item shows no number; a slot past the storage's size has no count at all.
    if not count or count <= 1:
        return 0
    return count


def _itemShortcut(window, vnum):
    """The drop-information and item-search shortcuts of a storage slot's right click; True when
    the keys held select one of them (it then ends the click, whether or not it acted)."""
    if app.QEL_ENABLE_CHEST_DROP_INFO:
        if app.IsPressed(app.DIK_LALT) and not app.IsPressed(app.DIK_LSHIFT):
            if item.HasDropInfo(vnum, True) and window.interface:
                window.interface.OpenChestDropWindow(vnum, True)
            return True
        if app.IsPressed(app.DIK_LCONTROL) and app.IsPressed(app.DIK_LSHIFT):
            if item.HasDropInfo(vnum, False) and window.interface:
                window.interface.OpenChestDropWindow(vnum, False)
            return True
    if app.ENABLE_ZUBSHOP_RENEWAL and app.IsPressed(app.DIK_LALT) and app.IsPressed(app.DIK_LSHIFT):
        if vnum and getattr(window, "interface", None):
            item.SelectItem(vnum)
            window.interface.InstantSearch(item.GetItemName())
        return True
    return False


def _itemGrid(owner):
    """The item grid both storage windows put at (8, 35), wired to the owner's slot handlers."""
    wndItem = ui.GridSlotWindow()
    wndItem.SetParent(owner)
    wndItem.SetPosition(8, 35)
    wndItem.SetSelectEmptySlotEvent(ui.__mem_func__(owner.SelectEmptySlot))
    wndItem.SetSelectItemSlotEvent(ui.__mem_func__(owner.SelectItemSlot))
    wndItem.SetUnselectItemSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    wndItem.SetUseSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    wndItem.SetOverInItemEvent(ui.__mem_func__(owner.OverInItem))
    wndItem.SetOverOutItemEvent(ui.__mem_func__(owner.OverOutItem))
    wndItem.Show()
    return wndItem


class PasswordDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.passwordValue = None
        self.acceptButton = None
        self.cancelButton = None
        self.titleName = None
        self.__LoadDialog()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        self.sendMessage = "/safebox_password "

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "passworddialog.py")
        except BaseException:
            import exception
            exception.Abort("PasswordDialog.__LoadDialog.LoadObject")

        try:
            self.passwordValue = self.GetChild("password_value")
            self.acceptButton = self.GetChild("accept_button")
            self.cancelButton = self.GetChild("cancel_button")
            self.titleName = self.GetChild("TitleName")
            self.GetChild("titlebar").SetCloseEvent(ui.__mem_func__(self.CloseDialog))
        except BaseException:
            import exception
            exception.Abort("PasswordDialog.__LoadDialog.BindObject")

        self.passwordValue.OnIMEReturn = ui.__mem_func__(self.OnAccept)
        self.passwordValue.OnPressEscapeKey = ui.__mem_func__(self.OnCancel)
        self.acceptButton.SetEvent(ui.__mem_func__(self.OnAccept))
        self.cancelButton.SetEvent(ui.__mem_func__(self.OnCancel))

    @ui.WindowDestroy
    def Destroy(self):
        if self.passwordValue:
            self.passwordValue.SetText("")
        self.ClearDictionary()
        self.passwordValue = None
        self.acceptButton = None
        self.cancelButton = None
        self.titleName = None

    def SetTitle(self, title):
        self.titleName.SetText(title)

    def SetSendMessage(self, msg):
        self.sendMessage = msg

    def ShowDialog(self):
        self.passwordValue.SetText("")
        self.passwordValue.SetFocus()
        self.SetCenterPosition()
        self.Show()

    def CloseDialog(self):
        self.passwordValue.KillFocus()
        # The typed password is not kept once the dialog is gone.
        self.passwordValue.SetText("")
        self.Hide()

    def OnAccept(self):
        net.SendChatPacket(self.sendMessage + self.passwordValue.GetText())
        self.CloseDialog()
        return True

    def OnCancel(self):
        self.CloseDialog()
        return True


class ChangePasswordDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.dlgMessage = None
        self.oldPassword = None
        self.newPassword = None
        self.newPasswordCheck = None
        self.__LoadDialog()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        self.dlgMessage = ui.ScriptWindow()
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self.dlgMessage, "uiscript/popupdialog.py")
            self.dlgMessage.GetChild("message").SetText(localeInfo.SAFEBOX_WRONG_PASSWORD)
            self.dlgMessage.GetChild("accept").SetEvent(ui.__mem_func__(self.OnCloseMessageDialog))
        except BaseException:
            import exception
            exception.Abort("ChangePasswordDialog.__LoadDialog.LoadMessageDialog")

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/changepassworddialog.py")
        except BaseException:
            import exception
            exception.Abort("ChangePasswordDialog.LoadDialog.LoadObject")

        try:
            self.GetChild("accept_button").SetEvent(ui.__mem_func__(self.OnAccept))
            self.GetChild("cancel_button").SetEvent(ui.__mem_func__(self.OnCancel))
            self.GetChild("titlebar").SetCloseEvent(ui.__mem_func__(self.OnCancel))
            oldPassword = self.GetChild("old_password_value")
            newPassword = self.GetChild("new_password_value")
            newPasswordCheck = self.GetChild("new_password_check_value")
        except BaseException:
            import exception
            exception.Abort("ChangePasswordDialog.LoadDialog.BindObject")

        from _weakref import proxy

        def NextFocus(arg, dialog=proxy(self)):
            def move(dialog=dialog):
                dialog.OnNextFocus(arg)
            return move

        oldPassword.SetTabEvent(NextFocus(1))
        newPassword.SetTabEvent(NextFocus(2))
        newPasswordCheck.SetTabEvent(NextFocus(3))
        oldPassword.SetReturnEvent(NextFocus(1))
        newPassword.SetReturnEvent(NextFocus(2))
        newPasswordCheck.SetReturnEvent(ui.__mem_func__(self.OnAccept))
        oldPassword.OnPressEscapeKey = ui.__mem_func__(self.OnCancel)
        newPassword.OnPressEscapeKey = ui.__mem_func__(self.OnCancel)
        newPasswordCheck.OnPressEscapeKey = ui.__mem_func__(self.OnCancel)

        self.oldPassword = oldPassword
        self.newPassword = newPassword
        self.newPasswordCheck = newPasswordCheck

    def OnNextFocus(self, arg):
        ring = {1: (self.oldPassword, self.newPassword), 2: (self.newPassword, self.newPasswordCheck),
                3: (self.newPasswordCheck, self.oldPassword)}
        if arg not in ring:
            return
        (leaving, entering) = ring[arg]
        leaving.KillFocus()
        entering.SetFocus()

    @ui.WindowDestroy
    def Destroy(self):
        for field in (self.oldPassword, self.newPassword, self.newPasswordCheck):
            if field:
                field.SetText("")
        self.ClearDictionary()
        if self.dlgMessage:
            self.dlgMessage.ClearDictionary()
        self.oldPassword = None
        self.newPassword = None
        self.newPasswordCheck = None

    def Open(self):
        self.oldPassword.SetText("")
        self.newPassword.SetText("")
        self.newPasswordCheck.SetText("")
        self.oldPassword.SetFocus()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.oldPassword.SetText("")
        self.newPassword.SetText("")
        self.newPasswordCheck.SetText("")
        self.oldPassword.KillFocus()
        self.newPassword.KillFocus()
        self.newPasswordCheck.KillFocus()
        self.Hide()

    def OnAccept(self):
        oldPasswordText = self.oldPassword.GetText()
        newPasswordText = self.newPassword.GetText()
        newPasswordCheckText = self.newPasswordCheck.GetText()
        if newPasswordText != newPasswordCheckText:
            self.dlgMessage.SetCenterPosition()
            self.dlgMessage.SetTop()
            self.dlgMessage.Show()
            return True

        net.SendChatPacket("/safebox_change_password %s %s" % (oldPasswordText, newPasswordText))
        self.Close()
        return True

    def OnCancel(self):
        self.Close()
        return True

    def OnCloseMessageDialog(self):
        self.newPassword.SetText("")
        self.newPasswordCheck.SetText("")
        self.newPassword.SetFocus()
        self.dlgMessage.Hide()


class SafeboxWindow(ui.ScriptWindow):
    BOX_WIDTH = 176

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = None
        self.pageButtonList = []
        self.curPageIndex = 0
        self.isLoaded = 0
        self.xSafeBoxStart = 0
        self.ySafeBoxStart = 0
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.interface = None
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_left")
        self.wndItem = None
        self.wndBoard = None
        self.dlgPickMoney = None
        self.dlgChangePassword = None
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        if self.dlgPickMoney:
            self.dlgPickMoney.Destroy()
            self.dlgPickMoney = None
        if self.dlgChangePassword:
            self.dlgChangePassword.Destroy()
            self.dlgChangePassword = None
        self.tooltipItem = None
        self.wndBoard = None
        self.wndItem = None
        self.pageButtonList = []

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1

        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "UIScript/SafeboxWindow.py")

        wndItem = _itemGrid(self)

        import uiPickMoney
        dlgPickMoney = uiPickMoney.PickMoneyDialog()
        dlgPickMoney.LoadDialog()
        dlgPickMoney.SetAcceptEvent(ui.__mem_func__(self.OnPickMoney))
        dlgPickMoney.Hide()

        dlgChangePassword = ChangePasswordDialog()
        dlgChangePassword.LoadDialog()
        dlgChangePassword.Hide()

        self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
        self.GetChild("ChangePasswordButton").SetEvent(ui.__mem_func__(self.OnChangePassword))
        self.GetChild("ExitButton").SetEvent(ui.__mem_func__(self.Close))

        self.wndItem = wndItem
        self.dlgPickMoney = dlgPickMoney
        self.dlgChangePassword = dlgChangePassword
        self.wndBoard = self.GetChild("board")

        self.SetTableSize(3)
        self.RefreshSafeboxMoney()

    def OpenPickMoneyDialog(self):
        if mouseModule.mouseController.isAttached():
            attachedSlotType = mouseModule.mouseController.GetAttachedType()
            attachedItemIndex = mouseModule.mouseController.GetAttachedItemIndex()
            if attachedSlotType == player.SLOT_TYPE_INVENTORY and attachedItemIndex == player.ITEM_MONEY:
                net.SendSafeboxSaveMoneyPacket(mouseModule.mouseController.GetAttachedItemCount())
                snd.PlaySound("sound/ui/money.wav")
            mouseModule.mouseController.DeattachObject()
            return

        curMoney = safebox.GetMoney()
        if curMoney <= 0:
            return
        self.dlgPickMoney.Open(curMoney)

    def ShowWindow(self, size):
        (self.xSafeBoxStart, self.ySafeBoxStart, z) = player.GetMainCharacterPosition()
        self.SetTableSize(size)
        self.Show()

    def __MakePageButton(self, pageCount):
        from _weakref import proxy
        self.curPageIndex = 0
        for button in self.pageButtonList:
            button.Hide()
            button.Destroy()
        self.pageButtonList = []

        pos = -int(float(pageCount - 1) / 2 * 52)
        text = "I"
        for i in range(pageCount):
            button = ui.RadioButton()
            button.SetParent(self)
            button.SetUpVisual(_PAGE_BUTTON_IMAGES[0])
            button.SetOverVisual(_PAGE_BUTTON_IMAGES[1])
            button.SetDownVisual(_PAGE_BUTTON_IMAGES[2])
            button.SetWindowHorizontalAlignCenter()
            button.SetWindowVerticalAlignBottom()
            button.SetPosition(pos, 85)
            button.SetText(text)
            button.SetEvent(lambda page=i, window=proxy(self): window.SelectPage(page))
            button.Show()
            self.pageButtonList.append(button)

            pos += 52
            text += "I"

        self.pageButtonList[0].Down()

    def SelectPage(self, index):
        self.curPageIndex = index
        for button in self.pageButtonList:
            button.SetUp()
        self.pageButtonList[index].Down()
        self.RefreshSafebox()

    def __LocalPosToGlobalPos(self, local):
        return self.curPageIndex * safebox.SAFEBOX_PAGE_SIZE + local

    def SetTableSize(self, size):
        pageCount = max(1, size // safebox.SAFEBOX_SLOT_Y_COUNT)
        pageCount = min(3, pageCount)
        size = safebox.SAFEBOX_SLOT_Y_COUNT

        self.__MakePageButton(pageCount)

        self.wndItem.ArrangeSlot(0, safebox.SAFEBOX_SLOT_X_COUNT, size, 32, 32, 0, 0)
        self.wndItem.RefreshSlot()
        self.wndItem.SetSlotBaseImage(_SLOT_BASE_IMAGE, 1.0, 1.0, 1.0, 1.0)

        wnd_height = 130 + 32 * size
        self.wndBoard.SetSize(self.BOX_WIDTH, wnd_height)
        self.SetSize(self.BOX_WIDTH, wnd_height)
        self.UpdateRect()

    def RefreshSafebox(self):
        getItemID = safebox.GetItemID
        getItemCount = safebox.GetItemCount
        setItemID = self.wndItem.SetItemSlot

        for i in range(safebox.SAFEBOX_PAGE_SIZE):
            slotIndex = self.__LocalPosToGlobalPos(i)
            setItemID(i, getItemID(slotIndex), _shownCount(getItemCount(slotIndex)))

        self.wndItem.RefreshSlot()

    def RefreshSafeboxMoney(self):
        # The window shows no money.
        return None

    def SetItemToolTip(self, tooltip):
        self.tooltipItem = tooltip

    def Close(self):
        net.SendChatPacket("/safebox_close")
        self.Hide()

    def CommandCloseSafebox(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        if self.dlgPickMoney:
            self.dlgPickMoney.Close()
        if self.dlgChangePassword:
            self.dlgChangePassword.Close()
        self.Hide()

    def SelectEmptySlot(self, selectedSlotPos):
        selectedSlotPos = self.__LocalPosToGlobalPos(selectedSlotPos)

        if not mouseModule.mouseController.isAttached():
            return

        attachedSlotType = mouseModule.mouseController.GetAttachedType()
        attachedSlotPos = mouseModule.mouseController.GetAttachedSlotNumber()

        if player.SLOT_TYPE_SAFEBOX == attachedSlotType:
            net.SendSafeboxItemMovePacket(attachedSlotPos, selectedSlotPos, 0)
        else:
            attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
            if player.RESERVED_WINDOW == attachedInvenType:
                return

            if player.ITEM_MONEY == mouseModule.mouseController.GetAttachedItemIndex():
                net.SendSafeboxSaveMoneyPacket(mouseModule.mouseController.GetAttachedItemCount())
                snd.PlaySound("sound/ui/money.wav")
            elif app.QEL_ENABLE_ITEMSHOP_FLAG and player.IsAntiFlagBySlot(attachedSlotPos, item.ANTIFLAG_SAFEBOX):
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SAFEBOX_ANTIFLAG)
                mouseModule.mouseController.DeattachObject()
                return
            else:
                net.SendSafeboxCheckinPacket(attachedInvenType, attachedSlotPos, selectedSlotPos)

        mouseModule.mouseController.DeattachObject()

    def SelectItemSlot(self, selectedSlotPos):
        selectedSlotPos = self.__LocalPosToGlobalPos(selectedSlotPos)

        if mouseModule.mouseController.isAttached():
            attachedSlotType = mouseModule.mouseController.GetAttachedType()
            if player.SLOT_TYPE_INVENTORY == attachedSlotType:
                if player.ITEM_MONEY == mouseModule.mouseController.GetAttachedItemIndex():
                    net.SendSafeboxSaveMoneyPacket(mouseModule.mouseController.GetAttachedItemCount())
                    snd.PlaySound("sound/ui/money.wav")
            mouseModule.mouseController.DeattachObject()
            return

        curCursorNum = app.GetCursor()
        if app.SELL == curCursorNum:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SAFEBOX_SELL_DISABLE_SAFEITEM)
        elif app.BUY == curCursorNum:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
        else:
            selectedItemID = safebox.GetItemID(selectedSlotPos)
            mouseModule.mouseController.AttachObject(self, player.SLOT_TYPE_SAFEBOX, selectedSlotPos, selectedItemID)
            snd.PlaySound("sound/ui/pick.wav")

    def UseItemSlot(self, slotIndex):
        slotIndex = self.__LocalPosToGlobalPos(slotIndex)
        mouseModule.mouseController.DeattachObject()

        if _itemShortcut(self, safebox.GetItemID(slotIndex)):
            return

        if app.QEL_ENABLE_CHECKINOUT:
            net.SendSafeboxCheckoutPacket(slotIndex)

    def __ShowToolTip(self, slotIndex):
        if self.tooltipItem:
            self.tooltipItem.SetSafeBoxItem(slotIndex)

    def OverInItem(self, slotIndex):
        slotIndex = self.__LocalPosToGlobalPos(slotIndex)
        self.wndItem.SetUsableItem(False)
        self.__ShowToolTip(slotIndex)

    def OverOutItem(self):
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnPickMoney(self, money):
        mouseModule.mouseController.AttachMoney(self, player.SLOT_TYPE_SAFEBOX, money)

    def OnChangePassword(self):
        self.dlgChangePassword.Open()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def BindInterface(self, interface):
            from _weakref import proxy
            self.interface = proxy(interface)

    def OnUpdate(self):
        if _outOfRange(self.xSafeBoxStart, self.ySafeBoxStart):
            self.Close()


class MallWindow(ui.ScriptWindow):
    BOX_WIDTH = 176

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = None
        self.isLoaded = 0
        self.xSafeBoxStart = 0
        self.ySafeBoxStart = 0
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.interface = None
        self.wndItem = None
        self.wndBoard = None
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = None
        self.wndBoard = None
        self.wndItem = None

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1

        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "UIScript/MallWindow.py")

        wndItem = _itemGrid(self)

        self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
        self.GetChild("ExitButton").SetEvent(ui.__mem_func__(self.Close))

        self.wndItem = wndItem
        self.wndBoard = self.GetChild("board")

        self.SetTableSize(3)

    def ShowWindow(self, size):
        (self.xSafeBoxStart, self.ySafeBoxStart, z) = player.GetMainCharacterPosition()
        self.SetTableSize(size)
        self.Show()

    def SetTableSize(self, size):
        size = safebox.SAFEBOX_SLOT_Y_COUNT

        self.wndItem.ArrangeSlot(0, safebox.SAFEBOX_SLOT_X_COUNT, size, 32, 32, 0, 0)
        self.wndItem.RefreshSlot()
        self.wndItem.SetSlotBaseImage(_SLOT_BASE_IMAGE, 1.0, 1.0, 1.0, 1.0)

        self.wndBoard.SetSize(self.BOX_WIDTH, 82 + 32 * size)
        self.SetSize(self.BOX_WIDTH, 85 + 32 * size)
        self.UpdateRect()

    def RefreshMall(self):
        getItemID = safebox.GetMallItemID
        getItemCount = safebox.GetMallItemCount
        setItemID = self.wndItem.SetItemSlot

        for i in range(safebox.GetMallSize()):
            setItemID(i, getItemID(i), _shownCount(getItemCount(i)))

        self.wndItem.RefreshSlot()

    def SetItemToolTip(self, tooltip):
        self.tooltipItem = tooltip

    def Close(self):
        net.SendChatPacket("/mall_close")
        self.Hide()

    def CommandCloseMall(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()

    def SelectEmptySlot(self, selectedSlotPos):
        if mouseModule.mouseController.isAttached():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MALL_CANNOT_INSERT)
            mouseModule.mouseController.DeattachObject()

    def SelectItemSlot(self, selectedSlotPos):
        if mouseModule.mouseController.isAttached():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MALL_CANNOT_INSERT)
            mouseModule.mouseController.DeattachObject()
            return

        selectedItemID = safebox.GetMallItemID(selectedSlotPos)
        mouseModule.mouseController.AttachObject(self, player.SLOT_TYPE_MALL, selectedSlotPos, selectedItemID)
        snd.PlaySound("sound/ui/pick.wav")

    def UseItemSlot(self, slotIndex):
        mouseModule.mouseController.DeattachObject()

        if _itemShortcut(self, safebox.GetMallItemID(slotIndex)):
            return

        if app.QEL_ENABLE_CHECKINOUT:
            net.SendMallCheckoutPacket(slotIndex)

    def __ShowToolTip(self, slotIndex):
        if self.tooltipItem:
            self.tooltipItem.SetMallItem(slotIndex)

    def OverInItem(self, slotIndex):
        self.__ShowToolTip(slotIndex)

    def OverOutItem(self):
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        if _outOfRange(self.xSafeBoxStart, self.ySafeBoxStart):
            self.Close()
