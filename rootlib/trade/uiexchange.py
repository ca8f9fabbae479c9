"""The trade window between the player (the owner, on the right) and one other player (the
target, on the left): both sides' items, money and acceptance, shown from the engine's trade
state; every action of the player is a request to the server. With the cheque switch on, the
window takes the layout with a cheque field beside the money on each side."""
import player
import exchange
import net
import localeInfo
import chat
import item
import app
import wndMgr

import ui
import mouseModule
import uiPickMoney

# How far the main character may move from where the trade opened, on either axis.
USE_EXCHANGE_LIMIT_RANGE = 1000

_OFFERABLE_SLOT_TYPES = (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY)
_SPECIAL_STORAGE_SLOT_TYPES = (
    player.SLOT_TYPE_UPGRADE_INVENTORY,
    player.SLOT_TYPE_BOOK_INVENTORY,
    player.SLOT_TYPE_CHANGE_INVENTORY,
    player.SLOT_TYPE_GIFTBOX_INVENTORY,
    player.SLOT_TYPE_STONE_INVENTORY,
)


def _moneyText(amount):
    if app.QEL_ENABLE_MAX_ZAVE_LL:
        return localeInfo.NumberToMoneyStringNew2(amount)
    return str(amount)


if app.ENABLE_CHEQUE_SYSTEM:
    # The engine of this client keeps no cheques: it has no cheque amount of the player, no
    # cheque side of the trade and no request to offer one. Both sides therefore show 0 cheques,
    # and the cheque field of the amount dialog offers at most 0.
    _CHEQUES_HELD = 0
    _CHEQUES_OFFERED = 0


class ExchangeDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.TitleName = 0
        self.tooltipItem = 0
        self.xStart = 0
        self.yStart = 0
        self.dlgPickMoney = 0

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        PythonScriptLoader = ui.PythonScriptLoader()
        if app.ENABLE_CHEQUE_SYSTEM:
            PythonScriptLoader.LoadScriptFile(self, "UIScript/exchangedialog_cheque.py")
        else:
            PythonScriptLoader.LoadScriptFile(self, "UIScript/exchangedialog.py")

        self.OwnerSlot = self.GetChild("Owner_Slot")
        self.OwnerSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectOwnerEmptySlot))
        self.OwnerSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectOwnerItemSlot))
        self.OwnerSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInOwnerItem))
        self.OwnerSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.OwnerMoney = self.GetChild("Owner_Money_Value")
        self.OwnerAcceptLight = self.GetChild("Owner_Accept_Light")
        self.OwnerAcceptLight.Disable()
        self.OwnerMoneyButton = self.GetChild("Owner_Money")
        self.OwnerMoneyButton.SetEvent(ui.__mem_func__(self.OpenPickMoneyDialog))
        if app.ENABLE_CHEQUE_SYSTEM:
            self.OwnerCheque = self.GetChild("Owner_Cheque_Value")
            self.OwnerChequeButton = self.GetChild("Owner_Cheque")
            self.OwnerChequeButton.SetEvent(ui.__mem_func__(self.OpenPickChequeDialog))

        self.TargetSlot = self.GetChild("Target_Slot")
        self.TargetSlot.SetOverInItemEvent(ui.__mem_func__(self.OverInTargetItem))
        self.TargetSlot.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        self.TargetMoney = self.GetChild("Target_Money_Value")
        self.TargetAcceptLight = self.GetChild("Target_Accept_Light")
        self.TargetAcceptLight.Disable()
        if app.ENABLE_CHEQUE_SYSTEM:
            self.TargetCheque = self.GetChild("Target_Cheque_Value")

        dlgPickMoney = uiPickMoney.PickMoneyDialog()
        dlgPickMoney.LoadDialog()
        dlgPickMoney.SetAcceptEvent(ui.__mem_func__(self.OnPickMoney))
        dlgPickMoney.SetTitleName(localeInfo.EXCHANGE_MONEY)
        dlgPickMoney.SetMax(22)
        if app.ENABLE_CHEQUE_SYSTEM:
            dlgPickMoney.SetMaxCheque(3)
        dlgPickMoney.Hide()
        self.dlgPickMoney = dlgPickMoney

        self.AcceptButton = self.GetChild("Owner_Accept_Button")
        self.AcceptButton.SetToggleDownEvent(ui.__mem_func__(self.AcceptExchange))

        self.TitleName = self.GetChild("TitleName")
        self.GetChild("TitleBar").SetCloseEvent(net.SendExchangeExitPacket)

    @ui.WindowDestroy
    def Destroy(self):
        print("---------------------------------------------------------------------------- DESTROY EXCHANGE")
        self.ClearDictionary()
        if self.dlgPickMoney:
            self.dlgPickMoney.Destroy()
            self.dlgPickMoney = 0
        self.OwnerSlot = 0
        self.OwnerMoney = 0
        self.OwnerAcceptLight = 0
        self.OwnerMoneyButton = 0
        if app.ENABLE_CHEQUE_SYSTEM:
            self.OwnerCheque = 0
            self.OwnerChequeButton = 0
            self.TargetCheque = 0
        self.TargetSlot = 0
        self.TargetMoney = 0
        self.TargetAcceptLight = 0
        self.TitleName = 0
        self.AcceptButton = 0
        self.tooltipItem = 0

    def OpenDialog(self):
        if app.ENABLE_LEVEL_IN_TRADE:
            self.TitleName.SetText(localeInfo.EXCHANGE_TITLE % (exchange.GetNameFromTarget(),
                                                                exchange.GetLevelFromTarget()))
        else:
            self.TitleName.SetText(localeInfo.EXCHANGE_TITLE % exchange.GetNameFromTarget())
        self.AcceptButton.Enable()
        self.AcceptButton.SetUp()
        self.Show()

        (self.xStart, self.yStart, z) = player.GetMainCharacterPosition()

    def CloseDialog(self):
        wndMgr.OnceIgnoreMouseLeftButtonUpEvent()

        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

        self.dlgPickMoney.Close()
        self.Hide()

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OpenPickMoneyDialog(self):
        if exchange.GetElkFromSelf() > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EXCHANGE_CANT_EDIT_MONEY)
            return

        self.dlgPickMoney.Open(player.GetElk())

    if app.ENABLE_CHEQUE_SYSTEM:
        def OpenPickChequeDialog(self):
            if _CHEQUES_OFFERED > 0:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EXCHANGE_CANT_EDIT_MONEY)
                return

            self.dlgPickMoney.Open(player.GetElk(), _CHEQUES_HELD)
            self.dlgPickMoney.SetFocus(1)

        def OnPickMoney(self, money, cheque):
            # A cheque amount never reaches here above the dialog's cheque maximum of 0.
            if money > 0:
                net.SendExchangeElkAddPacket(money)
    else:
        def OnPickMoney(self, money):
            net.SendExchangeElkAddPacket(money)

    def AcceptExchange(self):
        net.SendExchangeAcceptPacket()
        self.AcceptButton.Disable()

    def SelectOwnerEmptySlot(self, SlotIndex):
        if not mouseModule.mouseController.isAttached():
            return

        if mouseModule.mouseController.IsAttachedMoney():
            net.SendExchangeElkAddPacket(mouseModule.mouseController.GetAttachedMoneyAmount())
        else:
            attachedSlotType = mouseModule.mouseController.GetAttachedType()
            offerable = attachedSlotType in _OFFERABLE_SLOT_TYPES
            if app.QEL_ENABLE_SPECIAL_STORAGE and attachedSlotType in _SPECIAL_STORAGE_SLOT_TYPES:
                offerable = True
            if offerable and not self.__OfferAttachedItem(attachedSlotType, SlotIndex):
                return

        mouseModule.mouseController.DeattachObject()

    def __OfferAttachedItem(self, attachedSlotType, DstSlotNumber):
        """Sends the offer of the carried item; False when the item may not be given, after
        saying so and emptying the cursor."""
        attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
        SrcSlotNumber = mouseModule.mouseController.GetAttachedSlotNumber()

        itemID = player.GetItemIndex(attachedInvenType, SrcSlotNumber)
        item.SelectItem(itemID)

        refused = item.IsAntiFlag(item.ANTIFLAG_GIVE)
        if app.QEL_ENABLE_ITEMSHOP_FLAG and player.IsAntiFlagBySlot(SrcSlotNumber, item.ANTIFLAG_GIVE):
            refused = True
        if refused:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EXCHANGE_CANNOT_GIVE)
            mouseModule.mouseController.DeattachObject()
            return False

        net.SendExchangeItemAddPacket(attachedInvenType, SrcSlotNumber, DstSlotNumber)
        return True

    def SelectOwnerItemSlot(self, SlotIndex):
        if player.ITEM_MONEY == mouseModule.mouseController.GetAttachedItemIndex():
            money = mouseModule.mouseController.GetAttachedItemCount()
            net.SendExchangeElkAddPacket(money)

    def RefreshOwnerSlot(self):
        for i in range(exchange.EXCHANGE_ITEM_MAX_NUM):
            itemIndex = exchange.GetItemVnumFromSelf(i)
            itemCount = exchange.GetItemCountFromSelf(i)
            if 1 == itemCount:
                itemCount = 0
            self.OwnerSlot.SetItemSlot(i, itemIndex, itemCount)
        self.OwnerSlot.RefreshSlot()

    def RefreshTargetSlot(self):
        for i in range(exchange.EXCHANGE_ITEM_MAX_NUM):
            itemIndex = exchange.GetItemVnumFromTarget(i)
            itemCount = exchange.GetItemCountFromTarget(i)
            if 1 == itemCount:
                itemCount = 0
            self.TargetSlot.SetItemSlot(i, itemIndex, itemCount)
        self.TargetSlot.RefreshSlot()

    def Refresh(self):
        self.RefreshOwnerSlot()
        self.RefreshTargetSlot()

        self.OwnerMoney.SetText(_moneyText(exchange.GetElkFromSelf()))
        self.TargetMoney.SetText(_moneyText(exchange.GetElkFromTarget()))
        if app.ENABLE_CHEQUE_SYSTEM:
            self.OwnerCheque.SetText(str(_CHEQUES_OFFERED))
            self.TargetCheque.SetText(str(_CHEQUES_OFFERED))

        if exchange.GetAcceptFromSelf() == 1:
            self.OwnerAcceptLight.Down()
        else:
            self.AcceptButton.Enable()
            self.AcceptButton.SetUp()
            self.OwnerAcceptLight.SetUp()

        if exchange.GetAcceptFromTarget() == 1:
            self.TargetAcceptLight.Down()
        else:
            self.TargetAcceptLight.SetUp()

    def OverInOwnerItem(self, slotIndex):
        if self.tooltipItem:
            self.tooltipItem.SetExchangeOwnerItem(slotIndex)

    def OverInTargetItem(self, slotIndex):
        if self.tooltipItem:
            self.tooltipItem.SetExchangeTargetItem(slotIndex)

    def OverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def OnTop(self):
        if self.tooltipItem:
            self.tooltipItem.SetTop()

    def OnUpdate(self):
        (x, y, z) = player.GetMainCharacterPosition()
        if abs(x - self.xStart) > USE_EXCHANGE_LIMIT_RANGE or abs(y - self.yStart) > USE_EXCHANGE_LIMIT_RANGE:
            (self.xStart, self.yStart, z) = player.GetMainCharacterPosition()
            net.SendExchangeExitPacket()
