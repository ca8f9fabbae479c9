"""The shop dialog (NPC shops, other players' private shops and the player's own) and the item
mall's web page board."""
import net
import player
import item
import snd
import shop
import wndMgr
import app
import chat
import ui
import uiCommon
import mouseModule
import localeInfo
import constInfo
import _py2compat
from _weakref import proxy

# The item mall's page: a deployment setting, refused unless it is a plain web address.
_MALL_PAGE_ADDRESS = _py2compat.setting("CLIENT_ITEM_MALL_PAGE", "https://localhost/08_mall/game_mall/login_fail.htm",
                                        _py2compat.is_web_address)

_SELLABLE_SLOT_TYPES = (
    player.SLOT_TYPE_INVENTORY,
    player.SLOT_TYPE_DRAGON_SOUL_INVENTORY,
    player.SLOT_TYPE_UPGRADE_INVENTORY,
    player.SLOT_TYPE_BOOK_INVENTORY,
    player.SLOT_TYPE_STONE_INVENTORY,
    player.SLOT_TYPE_CHANGE_INVENTORY,
    player.SLOT_TYPE_GIFTBOX_INVENTORY,
)


def _shownSellPrice(count):
    """The price a sell question names for `count` of the selected prototype."""
    unit = item.GetISellItemPrice()
    if item.Is1GoldItem():
        # The prototype gives items per gold; a zero there would divide by nothing, so such an
        # item is shown as worth nothing rather than breaking the sale.
        price = count // unit if unit > 0 else 0
    else:
        price = unit * max(count, 1)
    if not app.ENABLE_NO_SELL_PRICE_DIVIDED_BY_5:
        price //= 5
    return price


class ShopDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = 0
        self.questionDialog = None
        self.popup = None
        self.itemBuyQuestionDialog = None
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            self.interface = None
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_up")
        self.itemSlotWindow = 0
        self.btnBuy = 0
        self.btnSell = 0
        self.btnClose = 0
        self.titleBar = 0
        self.smallRadioButtonGroup = None
        self.middleRadioButtonGroup = None
        self.tabIdx = 0

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __GetRealIndex(self, i):
        return self.tabIdx * shop.SHOP_SLOT_COUNT + i

    def Refresh(self):
        for i in range(shop.SHOP_SLOT_COUNT):
            index = self.__GetRealIndex(i)
            itemCount = shop.GetItemCount(index)
            if itemCount <= 1:
                itemCount = 0
            self.itemSlotWindow.SetItemSlot(i, shop.GetItemID(index), itemCount)
        wndMgr.RefreshSlot(self.itemSlotWindow.GetWindowHandle())

    def SetItemData(self, pos, itemID, itemCount, itemPrice):
        # The engine's shop state is filled by the server's shop records alone; a window never
        # writes into it.
        return None

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/shopdialog.py")
        except BaseException:
            import exception
            exception.Abort("ShopDialog.LoadDialog.LoadObject")

        try:
            GetObject = self.GetChild
            self.itemSlotWindow = GetObject("ItemSlot")
            self.btnBuy = GetObject("BuyButton")
            self.btnSell = GetObject("SellButton")
            self.btnClose = GetObject("CloseButton")
            self.titleBar = GetObject("TitleBar")
            middleTab1 = GetObject("MiddleTab1")
            middleTab2 = GetObject("MiddleTab2")
            smallTab1 = GetObject("SmallTab1")
            smallTab2 = GetObject("SmallTab2")
            smallTab3 = GetObject("SmallTab3")
        except BaseException:
            import exception
            exception.Abort("ShopDialog.LoadDialog.BindObject")

        self.itemSlotWindow.SetSlotStyle(wndMgr.SLOT_STYLE_NONE)
        self.itemSlotWindow.SAFE_SetButtonEvent("LEFT", "EMPTY", self.SelectEmptySlot)
        self.itemSlotWindow.SAFE_SetButtonEvent("LEFT", "EXIST", self.SelectItemSlot)
        self.itemSlotWindow.SAFE_SetButtonEvent("RIGHT", "EXIST", self.UnselectItemSlot)

        self.itemSlotWindow.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.itemSlotWindow.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

        self.btnBuy.SetToggleUpEvent(ui.__mem_func__(self.CancelShopping))
        self.btnBuy.SetToggleDownEvent(ui.__mem_func__(self.OnBuy))

        self.btnSell.SetToggleUpEvent(ui.__mem_func__(self.CancelShopping))
        self.btnSell.SetToggleDownEvent(ui.__mem_func__(self.OnSell))

        self.btnClose.SetEvent(ui.__mem_func__(self.AskClosePrivateShop))

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

        def MakeTabSelector(tab, window=proxy(self)):
            def select(window=window):
                window.OnClickTabButton(tab)
            return select

        self.smallRadioButtonGroup = ui.RadioButtonGroup.Create([
            (smallTab1, MakeTabSelector(0), None),
            (smallTab2, MakeTabSelector(1), None),
            (smallTab3, MakeTabSelector(2), None),
        ])
        self.middleRadioButtonGroup = ui.RadioButtonGroup.Create([
            (middleTab1, MakeTabSelector(0), None),
            (middleTab2, MakeTabSelector(1), None),
        ])

        self.__HideMiddleTabs()
        self.__HideSmallTabs()

        self.tabIdx = 0
        self.Refresh()

    def __ShowBuySellButton(self):
        self.btnBuy.Show()
        self.btnSell.Show()

    def __ShowMiddleTabs(self):
        self.middleRadioButtonGroup.Show()

    def __ShowSmallTabs(self):
        self.smallRadioButtonGroup.Show()

    def __HideBuySellButton(self):
        self.btnBuy.Hide()
        self.btnSell.Hide()

    def __HideMiddleTabs(self):
        if self.middleRadioButtonGroup:
            self.middleRadioButtonGroup.Hide()

    def __HideSmallTabs(self):
        if self.smallRadioButtonGroup:
            self.smallRadioButtonGroup.Hide()

    def __SetTabNames(self):
        tabCount = shop.GetTabCount()
        if tabCount == 2:
            self.middleRadioButtonGroup.SetText(0, shop.GetTabName(0))
            self.middleRadioButtonGroup.SetText(1, shop.GetTabName(1))
        elif tabCount == 3:
            self.smallRadioButtonGroup.SetText(0, shop.GetTabName(0))
            self.smallRadioButtonGroup.SetText(1, shop.GetTabName(1))
            self.smallRadioButtonGroup.SetText(2, shop.GetTabName(2))

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = 0
        self.itemSlotWindow = 0
        self.btnBuy = 0
        self.btnSell = 0
        self.btnClose = 0
        self.titleBar = 0
        self.questionDialog = None
        self.popup = None
        self.smallRadioButtonGroup = None
        self.middleRadioButtonGroup = None

    def Open(self, vid):
        # The module binds only the modules the shop names; the character query is this one's alone.
        import chr
        isPrivateShop = not chr.IsNPC(vid)
        isMainPlayerPrivateShop = bool(player.IsMainCharacterIndex(vid))

        if isMainPlayerPrivateShop:
            self.btnBuy.Hide()
            self.btnSell.Hide()
            self.btnClose.Show()
        else:
            self.btnBuy.Show()
            self.btnSell.Show()
            self.btnClose.Hide()

        shop.Open(isPrivateShop, isMainPlayerPrivateShop)

        self.tabIdx = 0

        if isPrivateShop:
            self.__HideMiddleTabs()
            self.__HideSmallTabs()
        else:
            tabCount = shop.GetTabCount()
            if tabCount == 1:
                self.__ShowBuySellButton()
                self.__HideMiddleTabs()
                self.__HideSmallTabs()
            elif tabCount == 2:
                self.__HideBuySellButton()
                self.__ShowMiddleTabs()
                self.__HideSmallTabs()
                self.__SetTabNames()
                self.middleRadioButtonGroup.OnClick(0)
            elif tabCount == 3:
                self.__HideBuySellButton()
                self.__HideMiddleTabs()
                self.__ShowSmallTabs()
                self.__SetTabNames()
                self.smallRadioButtonGroup.OnClick(0)

        self.Refresh()
        self.SetTop()
        self.Show()

    def Close(self):
        if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
            constInfo.IS_RANGE_NPC_SHOP = False
        if self.itemBuyQuestionDialog:
            self.itemBuyQuestionDialog.Close()
            self.itemBuyQuestionDialog = None
            constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        if self.questionDialog:
            self.OnCloseQuestionDialog()
        shop.Close()
        net.SendShopEndPacket()
        self.CancelShopping()
        self.__DropCarriedShopItem()
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
        self.Hide()

    @staticmethod
    def __DropCarriedShopItem():
        # An item picked up from the shop means nothing once the shop is gone: left on the cursor,
        # a later drop on the inventory would ask to buy it from the emptied shop state.
        mouse = mouseModule.mouseController
        if mouse.isAttached() and mouse.GetAttachedType() in (player.SLOT_TYPE_SHOP, player.SLOT_TYPE_PRIVATE_SHOP):
            mouse.DeattachObject()

    def GetIndexFromSlotPos(self, slotPos):
        return self.__GetRealIndex(slotPos)

    def OnClickTabButton(self, idx):
        self.tabIdx = idx
        self.Refresh()

    def AskClosePrivateShop(self):
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(localeInfo.PRIVATE_SHOP_CLOSE_QUESTION)
        questionDialog.SetAcceptEvent(ui.__mem_func__(self.OnClosePrivateShop))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        questionDialog.Open()
        self.questionDialog = questionDialog
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        return True

    def OnClosePrivateShop(self):
        net.SendChatPacket("/close_shop")
        self.OnCloseQuestionDialog()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnPressExitKey(self):
        self.Close()
        return True

    def OnBuy(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
        app.SetCursor(app.BUY)
        self.btnSell.SetUp()

    def OnSell(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_SELL_INFO)
        app.SetCursor(app.SELL)
        self.btnBuy.SetUp()

    def CancelShopping(self):
        self.btnBuy.SetUp()
        self.btnSell.SetUp()
        app.SetCursor(app.NORMAL)

    def __OnClosePopupDialog(self):
        self.popup = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def SellAttachedItem(self):
        if shop.IsPrivateShop():
            mouseModule.mouseController.DeattachObject()
            return

        attachedSlotType = mouseModule.mouseController.GetAttachedType()
        attachedSlotPos = mouseModule.mouseController.GetAttachedSlotNumber()

        if attachedSlotType not in _SELLABLE_SLOT_TYPES:
            snd.PlaySound("sound/ui/loginfail.wav")
            mouseModule.mouseController.DeattachObject()
            return

        attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
        itemIndex = player.GetItemIndex(attachedInvenType, attachedSlotPos)
        attachedCount = player.GetItemCount(attachedInvenType, attachedSlotPos)
        if itemIndex <= 0:
            return

        item.SelectItem(itemIndex)

        if item.IsAntiFlag(item.ANTIFLAG_SELL):
            popup = uiCommon.PopupDialog()
            popup.SetText(localeInfo.SHOP_CANNOT_SELL_ITEM)
            popup.SetAcceptEvent(self.__OnClosePopupDialog)
            popup.SetAutoClose(constInfo.PopupDialogTime)
            popup.Open()
            self.popup = popup
            mouseModule.mouseController.DeattachObject()
            return

        if not player.IsValuableItem(attachedInvenType, attachedSlotPos):
            self.OnSellItem(attachedInvenType, attachedSlotPos, attachedCount)
        else:
            price = _shownSellPrice(attachedCount)
            itemDropQuestionDialog = uiCommon.QuestionDialog()
            itemDropQuestionDialog.SetText(localeInfo.DO_YOU_SELL_ITEM(item.GetItemName(), attachedCount, price))

            def accept(window=proxy(self), invenType=attachedInvenType, slotPos=attachedSlotPos,
                       count=attachedCount):
                window.OnSellItem(invenType, slotPos, count)

            itemDropQuestionDialog.SetAcceptEvent(accept)
            itemDropQuestionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
            itemDropQuestionDialog.Open()
            self.questionDialog = itemDropQuestionDialog
            constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

        mouseModule.mouseController.DeattachObject()

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def OnSellItem(self, slotInv, slotPos, count):
            net.SendShopSellPacketNew(slotInv, slotPos, count)
            snd.PlaySound("sound/ui/money.wav")
            self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if not self.questionDialog:
            return
        self.questionDialog.Close()
        self.questionDialog = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def SelectEmptySlot(self, selectedSlotPos):
        if mouseModule.mouseController.isAttached():
            self.SellAttachedItem()

    def UnselectItemSlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return

        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if app.IsPressed(app.DIK_LALT) and not app.IsPressed(app.DIK_LSHIFT):
                self.__OpenChestDropWindow(selectedSlotPos, True)
                return
            if app.IsPressed(app.DIK_LCONTROL) and app.IsPressed(app.DIK_LSHIFT):
                self.__OpenChestDropWindow(selectedSlotPos, False)
                return

        if app.ENABLE_ZUBSHOP_RENEWAL and app.IsPressed(app.DIK_LALT) and app.IsPressed(app.DIK_LSHIFT):
            itemIndex = shop.GetItemID(self.__GetRealIndex(selectedSlotPos))
            if itemIndex != 0:
                item.SelectItem(itemIndex)
                if getattr(self, "interface", None):
                    self.interface.InstantSearch(item.GetItemName())
            return

        if shop.IsPrivateShop():
            self.AskBuyItem(selectedSlotPos)
        else:
            net.SendShopBuyPacket(self.__GetRealIndex(selectedSlotPos))

    def __OpenChestDropWindow(self, selectedSlotPos, isMain):
        # The slot position of the shown tab, like every other look-up of the grid.
        itemIndex = shop.GetItemID(self.__GetRealIndex(selectedSlotPos))
        if item.HasDropInfo(itemIndex, isMain) and self.interface:
            self.interface.OpenChestDropWindow(itemIndex, isMain)

    def SelectItemSlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return

        isAttached = mouseModule.mouseController.isAttached()
        selectedSlotPos = self.__GetRealIndex(selectedSlotPos)
        if isAttached:
            self.SellAttachedItem()
            return

        if shop.IsMainPlayerPrivateShop():
            return

        curCursorNum = app.GetCursor()
        if app.BUY == curCursorNum:
            self.AskBuyItem(selectedSlotPos)
        elif app.SELL == curCursorNum:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_SELL_INFO)
        else:
            selectedItemID = shop.GetItemID(selectedSlotPos)
            itemCount = shop.GetItemCount(selectedSlotPos)

            slotType = player.SLOT_TYPE_PRIVATE_SHOP if shop.IsPrivateShop() else player.SLOT_TYPE_SHOP

            mouseModule.mouseController.AttachObject(self, slotType, selectedSlotPos, selectedItemID, itemCount)
            mouseModule.mouseController.SetCallBack("INVENTORY", ui.__mem_func__(self.DropToInventory))
            snd.PlaySound("sound/ui/pick.wav")

    def DropToInventory(self):
        attachedSlotPos = mouseModule.mouseController.GetAttachedSlotNumber()
        self.AskBuyItem(attachedSlotPos)

    def AskBuyItem(self, slotPos):
        itemIndex = shop.GetItemID(slotPos)
        itemPrice = shop.GetItemPrice(slotPos)
        itemCount = shop.GetItemCount(slotPos)

        item.SelectItem(itemIndex)
        itemName = item.GetItemName()

        if app.QEL_ENABLE_RANGE_NPC_SYSTEM and constInfo.IS_RANGE_NPC_SHOP:
            net.SendShopBuyPacket(slotPos)
            return

        # A question still open from the pick-up path is closed first, so no question is left
        # on screen without a window that answers it.
        if self.itemBuyQuestionDialog:
            self.itemBuyQuestionDialog.Close()
            self.itemBuyQuestionDialog = None

        itemBuyQuestionDialog = uiCommon.QuestionDialog()
        itemBuyQuestionDialog.SetText(localeInfo.DO_YOU_BUY_ITEM(itemName, itemCount,
                                                                 localeInfo.NumberToMoneyString(itemPrice)))
        itemBuyQuestionDialog.SetAcceptEvent(lambda window=proxy(self): window.AnswerBuyItem(True))
        itemBuyQuestionDialog.SetCancelEvent(lambda window=proxy(self): window.AnswerBuyItem(False))
        itemBuyQuestionDialog.Open()
        itemBuyQuestionDialog.pos = slotPos
        self.itemBuyQuestionDialog = itemBuyQuestionDialog

        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def AnswerBuyItem(self, flag):
        if flag:
            pos = self.itemBuyQuestionDialog.pos
            net.SendShopBuyPacket(pos)

        self.itemBuyQuestionDialog.Close()
        self.itemBuyQuestionDialog = None

        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OverInItem(self, slotIndex):
        slotIndex = self.__GetRealIndex(slotIndex)
        if mouseModule.mouseController.isAttached():
            return

        if not self.tooltipItem:
            return

        if shop.GetTabCoinType(self.tabIdx) == shop.SHOP_COIN_TYPE_GOLD:
            self.tooltipItem.SetShopItem(slotIndex)
        else:
            self.tooltipItem.SetShopItemBySecondaryCoin(slotIndex)

        if app.QEL_ENABLE_CHEST_DROP_INFO:
            itemVnum = shop.GetItemID(slotIndex)
            if itemVnum > 0:
                item.SelectItem(itemVnum)
                if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA):
                    if item.HasDropInfo(itemVnum, True):
                        self.tooltipItem.AppendSpace(10)
                        self.tooltipItem.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.tooltipItem.NORMAL_COLOR)
                if item.HasDropInfo(itemVnum, False):
                    self.tooltipItem.AppendSpace(10)
                    self.tooltipItem.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, self.tooltipItem.NORMAL_COLOR)

        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.tooltipItem.AppendSpace(5)
            self.tooltipItem.AppendTextLine(localeInfo.ZUBRAK_INFO)

    def OverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def BindInterface(self, interface):
            self.interface = proxy(interface)

        def AppendChestDropInfo(self, itemVnum):
            if not self.tooltipItem:
                return
            if item.HasDropInfo(itemVnum, True):
                self.tooltipItem.AppendSpace(10)
                self.tooltipItem.AppendTextLine(localeInfo.CHEST_DROP_INFO, self.tooltipItem.NORMAL_COLOR)
            if item.HasDropInfo(itemVnum, False):
                self.tooltipItem.AppendSpace(10)
                self.tooltipItem.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, self.tooltipItem.NORMAL_COLOR)


class MallPageDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()

    def Open(self):
        scriptLoader = ui.PythonScriptLoader()
        scriptLoader.LoadScriptFile(self, "uiscript/mallpagedialog.py")

        self.GetChild("titlebar").SetCloseEvent(ui.__mem_func__(self.Close))

        (x, y) = self.GetGlobalPosition()
        x += 10
        y += 30

        app.ShowWebPage(_MALL_PAGE_ADDRESS, (x, y, x + 600, y + 480))

        self.Lock()
        self.Show()

    def Close(self):
        app.HideWebPage()
        self.Unlock()
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True
