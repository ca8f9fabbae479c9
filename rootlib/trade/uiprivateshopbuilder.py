"""The player's private shop: the builder window in which items are priced and the shop opened,
the registry of remembered prices and the building flag that other windows consult, and the
advertisement boards shown above the owners of private shops."""
import ui
import snd
import shop
import mouseModule
import player
import chr
import net
import uiCommon
import localeInfo
import chat
import item
import systemSetting
import app

from _py2compat import byte_length, cut_bytes

g_isBuildingPrivateShop = False

g_itemPriceDict = {}

if app.ENABLE_CHEQUE_SYSTEM:
    g_itemChequeDict = {}

g_privateShopAdvertisementBoardDict = {}

_TITLE_SHOWN_BYTES = 25
_TITLE_CUT_BYTES = 22
_ADVERTISEMENT_HEIGHT = 220


def Clear():
    global g_itemPriceDict
    global g_isBuildingPrivateShop
    global g_privateShopAdvertisementBoardDict
    if app.ENABLE_CHEQUE_SYSTEM:
        global g_itemChequeDict
        g_itemChequeDict = {}
    g_itemPriceDict = {}
    g_isBuildingPrivateShop = False
    g_privateShopAdvertisementBoardDict = {}


def IsPrivateShopItemPriceList():
    return bool(g_itemPriceDict)


if app.ENABLE_CHEQUE_SYSTEM:
    def IsPrivateShopItemChequeList():
        return bool(g_itemChequeDict)


def IsBuildingPrivateShop():
    if player.IsOpenPrivateShop():
        return True
    return g_isBuildingPrivateShop


def _amount(value):
    """A remembered price as a gold amount; the server's price list sends it as text, and a text
    that is no number is not remembered."""
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def SetPrivateShopItemPrice(itemVNum, itemPrice):
    vnum, price = _amount(itemVNum), _amount(itemPrice)
    if vnum is None or price is None:
        import dbg
        dbg.TraceError("uiprivateshopbuilder: price list entry refused: %r %r" % (itemVNum, itemPrice))
        return
    g_itemPriceDict[vnum] = price


def GetPrivateShopItemPrice(itemVNum):
    return g_itemPriceDict.get(itemVNum, 0)


if app.ENABLE_CHEQUE_SYSTEM:
    def SetPrivateShopItemCheque(itemVNum, itemPrice):
        g_itemChequeDict[int(itemVNum)] = itemPrice

    def GetPrivateShopItemCheque(itemVNum):
        return g_itemChequeDict.get(itemVNum, 0)


def UpdateADBoard():
    for key in list(g_privateShopAdvertisementBoardDict.keys()):
        g_privateShopAdvertisementBoardDict[key].Show()


def DeleteADBoard(vid):
    if vid not in g_privateShopAdvertisementBoardDict:
        return
    del g_privateShopAdvertisementBoardDict[vid]


def _shownTitle(title):
    if byte_length(title) > _TITLE_SHOWN_BYTES:
        return cut_bytes(title, _TITLE_CUT_BYTES) + "..."
    return title


def _isAllDigits(text):
    return bool(text) and text.isdigit() and text.isascii()


class PrivateShopAdvertisementBoard(ui.ThinBoard):
    def __init__(self):
        ui.ThinBoard.__init__(self, "UI_BOTTOM")
        self.vid = None
        self.__MakeTextLine()

    def __del__(self):
        ui.ThinBoard.__del__(self)

    def __MakeTextLine(self):
        self.textLine = ui.TextLine()
        self.textLine.SetParent(self)
        self.textLine.SetWindowHorizontalAlignCenter()
        self.textLine.SetWindowVerticalAlignCenter()
        self.textLine.SetHorizontalAlignCenter()
        self.textLine.SetVerticalAlignCenter()
        self.textLine.Show()

    def Open(self, vid, text):
        self.vid = vid
        self.textLine.SetText(text)
        self.textLine.UpdateRect()
        self.SetSize(6 * byte_length(text) + 20, 20)
        self.Show()
        g_privateShopAdvertisementBoardDict[vid] = self

    def OnMouseLeftButtonUp(self):
        if not self.vid:
            return None
        net.SendOnClickPacket(self.vid)
        return True

    def __CentreOn(self, vid):
        (x, y) = chr.GetProjectPosition(vid, _ADVERTISEMENT_HEIGHT)
        self.SetPosition(x - self.GetWidth() // 2, y - self.GetHeight() // 2)

    def OnUpdate(self):
        if not self.vid:
            return

        if systemSetting.IsShowSalesText():
            self.Show()
            self.__CentreOn(self.vid)
            return

        mainVid = player.GetMainCharacterIndex()
        for key in list(g_privateShopAdvertisementBoardDict.keys()):
            board = g_privateShopAdvertisementBoardDict.get(key)
            if board is None:
                continue
            if mainVid == key:
                board.Show()
                board.__CentreOn(mainVid)
            else:
                board.Hide()


class PrivateShopBuilder(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadWindow()
        self.itemStock = {}
        self.tooltipItem = None
        self.priceInputBoard = None
        self.title = ""

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/PrivateShopBuilder.py")
        except BaseException:
            import exception
            exception.Abort("PrivateShopBuilderWindow.LoadWindow.LoadObject")

        try:
            GetObject = self.GetChild
            self.nameLine = GetObject("NameLine")
            self.itemSlot = GetObject("ItemSlot")
            self.btnOk = GetObject("OkButton")
            self.btnClose = GetObject("CloseButton")
            self.titleBar = GetObject("TitleBar")
        except BaseException:
            import exception
            exception.Abort("PrivateShopBuilderWindow.LoadWindow.BindObject")

        self.btnOk.SetEvent(ui.__mem_func__(self.OnOk))
        self.btnClose.SetEvent(ui.__mem_func__(self.OnClose))
        self.titleBar.SetCloseEvent(ui.__mem_func__(self.OnClose))

        self.itemSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.OnSelectEmptySlot))
        self.itemSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.OnSelectItemSlot))
        self.itemSlot.SetOverInItemEvent(ui.__mem_func__(self.OnOverInItem))
        self.itemSlot.SetOverOutItemEvent(ui.__mem_func__(self.OnOverOutItem))

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.nameLine = None
        self.itemSlot = None
        self.btnOk = None
        self.btnClose = None
        self.titleBar = None
        self.priceInputBoard = None

    def Open(self, title):
        global g_isBuildingPrivateShop

        self.title = title
        self.itemStock = {}
        shop.ClearPrivateShopStock()
        self.nameLine.SetText(_shownTitle(title))
        self.SetCenterPosition()
        self.Refresh()
        self.Show()

        g_isBuildingPrivateShop = True

    def Close(self):
        global g_isBuildingPrivateShop
        g_isBuildingPrivateShop = False

        self.title = ""
        self.itemStock = {}
        shop.ClearPrivateShopStock()
        self.Hide()

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def Refresh(self):
        getitemVNum = player.GetItemIndex
        getItemCount = player.GetItemCount
        setitemVNum = self.itemSlot.SetItemSlot
        delItem = self.itemSlot.ClearSlot

        for i in range(shop.SHOP_SLOT_COUNT):
            if i not in self.itemStock:
                delItem(i)
                continue

            pos = self.itemStock[i]
            itemCount = getItemCount(*pos)
            if itemCount <= 1:
                itemCount = 0
            setitemVNum(i, getitemVNum(*pos), itemCount)

        self.itemSlot.RefreshSlot()

    def __AcceptedSlotTypes(self):
        slotTypes = [player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY]
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            slotTypes += [player.SLOT_TYPE_UPGRADE_INVENTORY, player.SLOT_TYPE_GIFTBOX_INVENTORY,
                          player.SLOT_TYPE_BOOK_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                          player.SLOT_TYPE_STONE_INVENTORY]
        return slotTypes

    def OnSelectEmptySlot(self, selectedSlotPos):
        isAttached = mouseModule.mouseController.isAttached()
        if not isAttached:
            return

        attachedSlotType = mouseModule.mouseController.GetAttachedType()
        attachedSlotPos = mouseModule.mouseController.GetAttachedSlotNumber()
        mouseModule.mouseController.DeattachObject()

        if attachedSlotType not in self.__AcceptedSlotTypes():
            return

        attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
        itemVNum = player.GetItemIndex(attachedInvenType, attachedSlotPos)
        item.SelectItem(itemVNum)

        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.PRIVATE_SHOP_CANNOT_SELL_ITEM)
            return

        priceInputBoard = uiCommon.MoneyInputDialog()
        priceInputBoard.SetTitle(localeInfo.PRIVATE_SHOP_INPUT_PRICE_DIALOG_TITLE)
        priceInputBoard.SetAcceptEvent(ui.__mem_func__(self.AcceptInputPrice))
        priceInputBoard.SetCancelEvent(ui.__mem_func__(self.CancelInputPrice))
        priceInputBoard.Open()

        itemPrice = GetPrivateShopItemPrice(itemVNum)
        if itemPrice > 0:
            priceInputBoard.SetValue(itemPrice)
        if app.ENABLE_CHEQUE_SYSTEM:
            itemCheque = GetPrivateShopItemCheque(itemVNum)
            if itemCheque > 0:
                priceInputBoard.SetCheque(itemCheque)

        self.priceInputBoard = priceInputBoard
        self.priceInputBoard.itemVNum = itemVNum
        self.priceInputBoard.sourceWindowType = attachedInvenType
        self.priceInputBoard.sourceSlotPos = attachedSlotPos
        self.priceInputBoard.targetSlotPos = selectedSlotPos

    def OnSelectItemSlot(self, selectedSlotPos):
        isAttached = mouseModule.mouseController.isAttached()
        if isAttached:
            snd.PlaySound("sound/ui/loginfail.wav")
            mouseModule.mouseController.DeattachObject()
            return

        if selectedSlotPos not in self.itemStock:
            return

        invenType, invenPos = self.itemStock[selectedSlotPos]
        shop.DelPrivateShopItemStock(invenType, invenPos)
        snd.PlaySound("sound/ui/drop.wav")

        del self.itemStock[selectedSlotPos]

        self.Refresh()

    def AcceptInputPrice(self):
        if not self.priceInputBoard:
            return True

        text = self.priceInputBoard.GetText()
        if app.ENABLE_CHEQUE_SYSTEM:
            # Either amount may be 0, not both.
            chequeText = self.priceInputBoard.GetTextCheque()
            if not _isAllDigits(text) or not _isAllDigits(chequeText):
                return
            if int(text) == 0 and int(chequeText) == 0:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHEQUE_NO_ADD_SALE_PRICE)
                return
        else:
            if not _isAllDigits(text):
                return True
            if int(text) <= 0:
                return True

        attachedInvenType = self.priceInputBoard.sourceWindowType
        sourceSlotPos = self.priceInputBoard.sourceSlotPos
        targetSlotPos = self.priceInputBoard.targetSlotPos

        for privatePos, (itemWindowType, itemSlotIndex) in list(self.itemStock.items()):
            if itemWindowType == attachedInvenType and itemSlotIndex == sourceSlotPos:
                shop.DelPrivateShopItemStock(itemWindowType, itemSlotIndex)
                del self.itemStock[privatePos]

        price = int(self.priceInputBoard.GetText())

        if IsPrivateShopItemPriceList():
            SetPrivateShopItemPrice(self.priceInputBoard.itemVNum, price)

        if app.ENABLE_CHEQUE_SYSTEM:
            cheque = int(self.priceInputBoard.GetTextCheque())
            if IsPrivateShopItemChequeList():
                SetPrivateShopItemCheque(self.priceInputBoard.itemVNum, cheque)
            shop.AddPrivateShopItemStock(attachedInvenType, sourceSlotPos, targetSlotPos, price, cheque)
        else:
            shop.AddPrivateShopItemStock(attachedInvenType, sourceSlotPos, targetSlotPos, price)
        self.itemStock[targetSlotPos] = (attachedInvenType, sourceSlotPos)
        snd.PlaySound("sound/ui/drop.wav")

        self.Refresh()

        self.priceInputBoard = None
        return True

    def CancelInputPrice(self):
        self.priceInputBoard = None
        return True

    def OnOk(self):
        if not self.title:
            return

        if len(self.itemStock) == 0:
            return

        shop.BuildPrivateShop(self.title)
        self.Close()

    def OnClose(self):
        self.Close()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnOverInItem(self, slotIndex):
        if not self.tooltipItem:
            return
        if slotIndex not in self.itemStock:
            return
        invenType, invenPos = self.itemStock[slotIndex]
        self.tooltipItem.SetPrivateShopBuilderItem(invenType, invenPos, slotIndex)

    def OnOverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()
