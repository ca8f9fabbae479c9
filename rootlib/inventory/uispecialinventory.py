"""The special storage window: a second inventory of five categories (upgrade materials, skill
books, stones, change items, gift boxes), each an engine window of 180 positions shown as four
pages of 45 slots. The window switches categories and pages, draws the stored items with their
marks and tooltips, picks items up, splits stacks and places items from the inventory, shops,
the safebox and the mall, moves items in from the inventory, uses items and items on items,
sells to an open shop, detaches stones and asks the server to sort."""
from math import fabs
import ui
import player
import mouseModule
import net
import app
import snd
import item
import chat
import grp
import uiScriptLocale
import uiRefine
import uiAttachVarek
import uiPickMoney
import uiCommon
import localeInfo
import constInfo
import ime
import dbg
import wndMgr
import uiToolTip
import game
import exchange
import uiPrivateShopBuilder
import chr
if app.ENABLE_CHEQUE_SYSTEM:
    import uiPickETC
if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
    import uiAttachBonus
import exception
if app.ENABLE_ACCE_SYSTEM:
    import acce
if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop

# Modules the window binds for the code that reaches them through this module.
_IMPORTED_ONLY = (fabs, grp, uiRefine, uiAttachVarek, dbg, uiToolTip, game, chr)

ITEM_FLAG_APPLICABLE = 1 << 14

# Scrolls that stack onto a stack of their own kind.
_SELF_STACK_SCROLLS = (71051, 71052, 71084, 71085) + tuple(range(888950, 888956)) + tuple(range(888960, 888966)) \
    + (888970, 888971)
# The item that changes the bonuses of dragon soul stones, and only of those.
_DRAGON_SOUL_CHANGE_ITEM = 71097
_ACCE_MATERIAL_COLOUR = (36.0 / 255.0, 222.0 / 255.0, 3.0 / 255.0, 1.0)
_GRID_WIDTH = 5
# The item that opens the bonus attach dialog when dropped on a stored item.
_BONUS_ATTACH_ITEM = 88898
# Skill-reading items and the reader mode each opens.
_SKILL_READER_ITEMS = {50300: "normal", 50513: "soul_stone", 50525: "blue_soul_stone"}
_PASSIVE_SKILL_READER_ITEMS = tuple(range(88800, 88808))
_SHOP_SKIN_ITEMS = (52000, 352000)
# Moves into the storage are sent at most every half second.
_MOVE_SPACING = 0.5
# Where a free block may not start for an item taller than one cell: the last three rows of a page.
_BOTTOM_BAND = tuple(range(30, 45)) + tuple(range(75, 90)) + tuple(range(120, 135)) + tuple(range(165, 180))
_INVENTORY_SLOT_TYPES = (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_UPGRADE_INVENTORY,
                         player.SLOT_TYPE_BOOK_INVENTORY, player.SLOT_TYPE_STONE_INVENTORY,
                         player.SLOT_TYPE_CHANGE_INVENTORY, player.SLOT_TYPE_GIFTBOX_INVENTORY)


def _IsBuildingPrivateShop():
    return uiPrivateShopBuilder.IsBuildingPrivateShop()


class InventoryWindowNew(ui.ScriptWindow):
    listHighlightedSlot = []
    USE_TYPE_TUPLE = ("USE_SPECIAL", "USE_CLEAN_SOCKET", "USE_ADD_ACCESSORY_SOCKET", "USE_PUT_INTO_ACCESSORY_SOCKET",
                      "USE_PUT_INTO_BELT_SOCKET", "USE_PUT_INTO_RING_SOCKET", "USE_CHANGE_COSTUME_ATTR",
                      "USE_RESET_COSTUME_ATTR")
    UPGRADE_TYPE = 1
    BOOK_TYPE = 2
    STONE_TYPE = 3
    CHANGE_TYPE = 4
    GIFTBOX_TYPE = 5
    SLOT_WINDOW_TYPE = {
        UPGRADE_TYPE: {"name": uiScriptLocale.STORAGE_1, "window": player.UPGRADE_INVENTORY,
                       "slot": player.SLOT_TYPE_UPGRADE_INVENTORY},
        BOOK_TYPE: {"name": uiScriptLocale.STORAGE_2, "window": player.BOOK_INVENTORY,
                    "slot": player.SLOT_TYPE_BOOK_INVENTORY},
        STONE_TYPE: {"name": uiScriptLocale.STORAGE_3, "window": player.STONE_INVENTORY,
                     "slot": player.SLOT_TYPE_STONE_INVENTORY},
        CHANGE_TYPE: {"name": uiScriptLocale.STORAGE_4, "window": player.CHANGE_INVENTORY,
                      "slot": player.SLOT_TYPE_CHANGE_INVENTORY},
        GIFTBOX_TYPE: {"name": uiScriptLocale.STORAGE_5, "window": player.GIFTBOX_INVENTORY,
                       "slot": player.SLOT_TYPE_GIFTBOX_INVENTORY},
    }
    questionDialog = None
    tooltipItem = None
    dlgPickMoney = None
    sellingSlotNumber = -1
    if app.ENABLE_CHEQUE_SYSTEM:
        dlgPickETC = None
    isLoaded = 0
    interface = None

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.categoryPageIndex = 1
        self.inventoryPageIndex = 0
        self.MoveTime = 0.0
        self.grid = ui.Grid(width=_GRID_WIDTH, height=36)
        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.question = None
            self.ShortButton = None
        if app.ENABLE_ACCE_SYSTEM:
            self.listAttachedAcces = []
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem = None
        self.pendingClose = False
        self.children = {}
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        self.children = {}

    def BindInterfaceClass(self, interface):
        self.interface = interface

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1

        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/InventoryWindowNew.py")
        except BaseException:
            exception.Abort("InventoryWindow.LoadWindow.LoadObject")

        try:
            self.__BindObjects()
        except BaseException:
            exception.Abort("InventoryWindow.LoadWindow.BindObject")

        self.wndItem.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptySlot))
        self.wndItem.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectItemSlot))
        self.wndItem.SetUnselectItemSlotEvent(ui.__mem_func__(self.UseItemSlot))
        self.wndItem.SetUseSlotEvent(ui.__mem_func__(self.UseItemSlot))
        self.wndItem.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        self.wndItem.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))

        self.SetInventoryPage(0)
        self.SetCategoryPage(1)
        self.RefreshStatus()

    def __BindObjects(self):
        self.wndItem = self.GetChild("ItemSlot")
        self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
        self.wndBoard = self.GetChild("board")

        self.inventory_special = []
        for category in sorted(self.SLOT_WINDOW_TYPE):
            button = self.GetChild("Inventory_Special_%d" % category)
            button.SetEvent(lambda arg=category: self.SetCategoryPage(arg))
            button.SetToolTipText(self.SLOT_WINDOW_TYPE[category]["name"])
            self.inventory_special.append(button)

        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = self.GetChild("ShortButton")
            self.ShortButton.SetEvent(self.ShortButtonClick)

        checkBox = ui.checkBoxRefine()
        checkBox.SetParent(self.wndBoard)
        checkBox.SetPosition(23, 391)
        checkBox.SetEvent(ui.__mem_func__(self.OnCheckOpenWithInventory), "ON_CHECK", True)
        checkBox.SetEvent(ui.__mem_func__(self.OnCheckOpenWithInventory), "ON_UNCHECK", False)
        checkBox.SetCheckStatus(constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY)
        checkBox.SetTextInfo(localeInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY)
        checkBox.Show()
        self.checkBoxOpenWithInventory = checkBox

        self.inventoryTab = []
        for page in range(player.INVENTORY_PAGE_COUNT):
            tab = self.GetChild("Inventory_Tab_%02d" % (page + 1))
            tab.SetEvent(lambda arg=page: self.SetInventoryPage(arg))
            self.inventoryTab.append(tab)

        self.dlgPickMoney = uiPickMoney.PickMoneyDialog()
        self.dlgPickMoney.LoadDialog()
        self.dlgPickMoney.Hide()
        if app.ENABLE_CHEQUE_SYSTEM:
            self.dlgPickETC = uiPickETC.PickETCDialog()
            self.dlgPickETC.LoadDialog()
            self.dlgPickETC.Hide()
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            self.attachBonusDialog = uiAttachBonus.AttachBonusDialog()
            self.attachBonusDialog.Hide()
        else:
            self.attachBonusDialog = None

    if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
        def ShortButtonClick(self):
            self.question = uiCommon.QuestionDialog()
            self.question.SetCenterPosition()
            self.question.SetText(localeInfo.SORT_QUESTION)
            self.question.SetAcceptEvent(ui.__mem_func__(self.ClickSort))
            self.question.SetCancelEvent(ui.__mem_func__(self.CloseQuestion))
            self.question.SetAcceptText(uiScriptLocale.YES)
            self.question.SetCancelText(uiScriptLocale.NO)
            self.question.Open()

        def ClickSort(self):
            category = self.GetCategoryIndex()
            if category != 0:
                net.SendChatPacket("/click_sort_special_storage %d" % category)
            if self.question:
                self.question.Close()

        def CloseQuestion(self):
            if self.question:
                self.question.Close()

    def OnCheckOpenWithInventory(self, eventType, flag):
        constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY = flag

    def GetPageSizeCategory(self):
        if self.GetIsCategorySpecial():
            return player.SPECIAL_PAGE_SIZE
        return player.INVENTORY_PAGE_SIZE

    def GetPageCountCategory(self):
        if self.GetIsCategorySpecial():
            return 4
        return player.INVENTORY_PAGE_COUNT

    def GetIsCategorySpecial(self):
        return self.categoryPageIndex > 0

    def Destroy(self):
        self.ClearDictionary()
        if self.grid:
            self.grid.reset()
            self.grid = None
        if self.dlgPickMoney:
            self.dlgPickMoney.Destroy()
        self.dlgPickMoney = 0
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and getattr(self, "attachBonusDialog", None):
            self.attachBonusDialog.Destroy()
            self.attachBonusDialog = 0
        self.tooltipItem = None
        self.wndItem = 0
        self.questionDialog = None
        self.dlgQuestion = None
        self.interface = None
        self.inventoryTab = []
        self.checkBoxOpenWithInventory = None
        if app.ENABLE_CHEQUE_SYSTEM and self.dlgPickETC:
            self.dlgPickETC.Destroy()
            self.dlgPickETC = 0
        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.question = None
            self.ShortButtonImage = None
            self.ShortButton = None
        self.children = {}
        self.Hide()

    def Hide(self):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            self.OnCloseQuestionDialog()
            return
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()
        if self.dlgPickMoney:
            self.dlgPickMoney.Close()
        if app.ENABLE_CHEQUE_SYSTEM and self.dlgPickETC:
            self.dlgPickETC.Close()
        wndMgr.Hide(self.hWnd)

    def Close(self):
        self.Hide()

    def __CategoryWindow(self):
        return self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["window"]

    def __InventoryLocalSlotPosToGlobalSlotPos(self, local):
        return self.__InventoryLocalSlotPosToGlobalSlotPosWithPage(self.inventoryPageIndex, local)

    def InventoryLocalSlotPosToGlobalSlotPos(self, local):
        return self.__InventoryLocalSlotPosToGlobalSlotPos(local)

    def __InventoryLocalSlotPosToGlobalSlotPosWithPage(self, page, local):
        if self.GetIsCategorySpecial():
            return page * player.SPECIAL_PAGE_SIZE + local
        if player.IsEquipmentSlot(local) or player.IsCostumeSlot(local):
            return local
        if app.ENABLE_NEW_EQUIPMENT_SYSTEM and player.IsBeltInventorySlot(local):
            return local
        return page * player.INVENTORY_PAGE_SIZE + local

    def GetInventoryPageIndex(self):
        return self.inventoryPageIndex

    def GetCategoryIndex(self):
        return self.categoryPageIndex

    def SetCategoryPage(self, index):
        self.categoryPageIndex = index
        for button in self.inventory_special:
            button.SetUp()
        self.inventory_special[index - 1].Down()
        self.wndItem.Show()
        for tab in self.inventoryTab:
            tab.Show()
        self.RefreshItemSlot()

    def SetInventoryPage(self, page):
        self.inventoryPageIndex = page
        for tab in self.inventoryTab:
            tab.SetUp()
        self.inventoryTab[page].Down()
        self.RefreshBagSlotWindow()

    def ClearSlot(self):
        for local in range(self.GetPageSizeCategory()):
            self.wndItem.ClearSlot(local)
        self.wndItem.Hide()

    def RefreshBagSlotWindow(self):
        self.grid.reset()
        for page in range(self.GetPageCountCategory()):
            for local in range(self.GetPageSizeCategory()):
                position = self.__InventoryLocalSlotPosToGlobalSlotPosWithPage(page, local)
                if player.GetItemCount(self.__CategoryWindow(), position) == 0:
                    continue
                vnum = player.GetItemIndex(self.__CategoryWindow(), position)
                if vnum == 0:
                    continue
                item.SelectItem(vnum)
                (width, height) = item.GetItemSize()
                self.grid.put(position, width, height)

        for local in range(self.GetPageSizeCategory()):
            position = self.__InventoryLocalSlotPosToGlobalSlotPos(local)
            count = player.GetItemCount(self.__CategoryWindow(), position)
            if count == 0:
                self.wndItem.ClearSlot(local)
                continue
            if count == 1:
                count = 0
            vnum = player.GetItemIndex(self.__CategoryWindow(), position)
            self.wndItem.SetItemSlot(local, vnum, count)
            if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_PRO:
                self.__MarkShopSlot(local, vnum)
            if app.ENABLE_ACCE_SYSTEM:
                self.__MarkAcceMaterial(local, position, vnum)

        self.__HighlightSlot_RefreshCurrentPage()
        self.wndItem.RefreshSlot()

    def __MarkShopSlot(self, local, vnum):
        # While the owner's shop board is open, what may not be given or sold in a shop is
        # shown as unusable.
        self.wndItem.EnableSlot(local)
        board = zubshop.GetBusinessBoard()
        if board is None or not (board.IsShow() or board.IsCreatingAuction()):
            return
        item.SelectItem(vnum)
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            self.wndItem.DisableSlot(local)

    def __MarkAcceMaterial(self, local, position, vnum):
        matched = False
        if not constInfo.IS_AUTO_POTION(vnum):
            self.wndItem.DeactivateSlot(local)
        for material in range(acce.WINDOW_MAX_MATERIALS):
            (isHere, cell) = acce.GetAttachedItem(material)
            if isHere:
                if cell == position:
                    self.wndItem.ActivateSlot(local, *_ACCE_MATERIAL_COLOUR)
                    if position not in self.listAttachedAcces:
                        self.listAttachedAcces.append(position)
                    matched = True
            elif position in self.listAttachedAcces and not matched:
                self.wndItem.DeactivateSlot(local)
                self.listAttachedAcces.remove(position)

    def inven_type(self, inven_type):
        return inven_type == self.__CategoryWindow()

    def __HighlightSlot_RefreshCurrentPage(self):
        windowType = self.__CategoryWindow()
        for local in range(self.wndItem.GetSlotCount()):
            if [windowType, self.__InventoryLocalSlotPosToGlobalSlotPos(local)] in self.listHighlightedSlot:
                self.wndItem.ActivateSlot(local)

    def HighlightSlot(self, inven_type, slot):
        if [inven_type, slot] not in self.listHighlightedSlot:
            self.listHighlightedSlot.append([inven_type, slot])

    def RefreshItemSlot(self):
        self.RefreshBagSlotWindow()

    def RefreshStatus(self):
        self.RefreshBagSlotWindow()

    def OnUpdate(self):
        if self.pendingClose:
            self.pendingClose = False
            self.OverOutItem()
            self.Close()
            return
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            dialog = getattr(self, "attachBonusDialog", None)
            if dialog and dialog.IsShow():
                dialog.Update()

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def SellItem(self):
        window = self.__CategoryWindow()
        if self.sellingSlotitemIndex == player.GetItemIndex(window, self.sellingSlotNumber) \
                and self.sellingSlotitemCount == player.GetItemCount(window, self.sellingSlotNumber):
            net.SendShopSellPacketNew(window, self.sellingSlotNumber, self.questionDialog.count)
        self.OnCloseQuestionDialog()

    def OnDetachVarekFromItem(self):
        if self.questionDialog is None:
            return
        self.__SendUseItemToItemPacket(self.questionDialog.sourcePos, self.questionDialog.targetPos)
        self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if not self.questionDialog:
            return
        self.questionDialog.Close()
        self.questionDialog = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def __OpenQuestionDialog(self, srcItemPos, dstItemPos):
        self.dlgQuestion = uiCommon.QuestionDialog2()
        self.dlgQuestion.SetAcceptEvent(lambda arg=srcItemPos, arg1=dstItemPos: self.__Accept(arg, arg1))
        self.dlgQuestion.SetCancelEvent(ui.__mem_func__(self.__Cancel))
        self.dlgQuestion.SetText1(localeInfo.DRAGON_SOUL_UNEQUIP_WARNING1)
        self.dlgQuestion.SetText2(localeInfo.DRAGON_SOUL_UNEQUIP_WARNING2)
        self.dlgQuestion.Open()

    def __Accept(self, srcItemPos, dstItemSlotPos):
        (srcWindow, srcSlot) = srcItemPos
        (dstWindow, dstSlot, count) = dstItemSlotPos
        self.__SendMoveItemPacket(srcWindow, srcSlot, dstWindow, dstSlot, count)
        self.dlgQuestion.Close()

    def __Cancel(self):
        self.dlgQuestion.Close()

    def SelectEmptySlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        attachedSlotType = controller.GetAttachedType()
        attachedSlotPos = controller.GetAttachedSlotNumber()
        attachedItemIndex = controller.GetAttachedItemIndex()
        selectedSlotPos = self.__InventoryLocalSlotPosToGlobalSlotPos(selectedSlotPos)
        window = self.__CategoryWindow()

        if attachedSlotType in _INVENTORY_SLOT_TYPES:
            sourceWindow = player.SlotTypeToInvenType(attachedSlotType)
            attachedCount = controller.GetAttachedItemCount()
            splitDialog = self.__SplitDialog()
            if player.IsDSEquipmentSlot(sourceWindow, attachedSlotPos):
                self.__OpenQuestionDialog((sourceWindow, attachedSlotPos), (window, selectedSlotPos, attachedCount))
            elif app.QEL_ENABLE_SPLIT_ITEMS and splitDialog and splitDialog.IsSplitAll():
                net.SendChatPacket("/split_items %d %d %d %d"
                                   % (attachedSlotPos, sourceWindow, attachedCount, selectedSlotPos))
                splitDialog.SplitClear()
            else:
                self.__SendMoveItemPacket(sourceWindow, attachedSlotPos, window, selectedSlotPos, attachedCount)
            if item.IsRefineScroll(attachedItemIndex):
                self.wndItem.SetUseMode(False)

        if attachedSlotType == player.SLOT_TYPE_PRIVATE_SHOP:
            controller.RunCallBack("INVENTORY")
        elif attachedSlotType == player.SLOT_TYPE_SHOP:
            net.SendShopBuyPacket(attachedSlotPos)
        elif attachedSlotType == player.SLOT_TYPE_SAFEBOX:
            if attachedItemIndex == player.ITEM_MONEY:
                net.SendSafeboxWithdrawMoneyPacket(controller.GetAttachedItemCount())
            else:
                net.SendSafeboxCheckoutPacket(attachedSlotPos, window, selectedSlotPos)
        elif attachedSlotType == player.SLOT_TYPE_MALL:
            net.SendMallCheckoutPacket(attachedSlotPos, selectedSlotPos)
        controller.DeattachObject()

    def __SplitDialog(self):
        """The ordinary inventory's split dialog, when the owner, its inventory and the dialog exist."""
        if not app.QEL_ENABLE_SPLIT_ITEMS or not self.interface:
            return None
        inventory = getattr(self.interface, "wndInventory", None)
        if not inventory:
            return None
        return getattr(inventory, "dlgPickSplitItem", None) or None

    def AttachItemFromInventoryToSpecial(self, slotWindow, slotIndex):
        item.SelectItem(player.GetItemIndex(slotWindow, slotIndex))
        (width, height) = item.GetItemSize()
        position = self.grid.find_blank(width, height)
        if height > 1 and position in _BOTTOM_BAND:
            return False
        if position == -1:
            return False
        if self.MoveTime > app.GetTime():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.FAST_MOVE_TIME)
            return None
        self.MoveTime = app.GetTime() + _MOVE_SPACING
        self.__SendMoveItemPacket(slotWindow, slotIndex, self.__CategoryWindow(), position,
                                  player.GetItemCount(slotWindow, slotIndex))
        return True

    def SelectItemSlot(self, itemSlotIndex):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        itemSlotIndex = self.__InventoryLocalSlotPosToGlobalSlotPos(itemSlotIndex)
        window = self.__CategoryWindow()
        if app.IsPressed(app.DIK_LCONTROL) and not exchange.isTrading() and self.interface:
            if self.interface.AttachSpecialToInv(window, itemSlotIndex):
                return

        controller = mouseModule.mouseController
        if controller.isAttached():
            attachedSlotType = controller.GetAttachedType()
            attachedSlotPos = controller.GetAttachedSlotNumber()
            attachedItemVID = controller.GetAttachedItemIndex()
            if attachedSlotType in _INVENTORY_SLOT_TYPES:
                self.__DropSrcItemToDestItemInInventory(attachedItemVID, attachedSlotPos, itemSlotIndex,
                                                        attachedSlotType)
            controller.DeattachObject()
            return

        cursor = app.GetCursor()
        if cursor == app.SELL:
            self.__SellItem(itemSlotIndex)
        elif cursor == app.BUY:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
        elif app.IsPressed(app.DIK_LALT):
            ime.PasteString(player.GetItemLink(window, itemSlotIndex))
        elif app.IsPressed(app.DIK_LSHIFT):
            self.__SplitStack(window, itemSlotIndex)
        elif app.IsPressed(app.DIK_LCONTROL):
            return
        else:
            itemIndex = player.GetItemIndex(window, itemSlotIndex)
            itemCount = player.GetItemCount(window, itemSlotIndex)
            controller.AttachObject(self, self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["slot"], itemSlotIndex,
                                    itemIndex, itemCount)
            self.wndItem.SetUseMode(bool(self.__IsUsableItemToItem(itemIndex, window, itemSlotIndex)))
            snd.PlaySound("sound/ui/pick.wav")

    def __SplitStack(self, window, itemSlotIndex):
        itemCount = player.GetItemCount(window, itemSlotIndex)
        if not itemCount > 1:
            return
        if app.QEL_ENABLE_SPLIT_ITEMS:
            dialog = self.__SplitDialog()
            if not dialog:
                return
            dialog.SetTitleName(localeInfo.PICK_ITEM_TITLE)
            dialog.SetAcceptEvent(ui.__mem_func__(self.OnPickSplitItem))
            dialog.Open(player.GetItemIndex(window, itemSlotIndex), itemCount)
            dialog.itemGlobalSlotIndex = itemSlotIndex
            return
        dialog = self.dlgPickETC if app.ENABLE_CHEQUE_SYSTEM else self.dlgPickMoney
        dialog.SetTitleName(localeInfo.PICK_ITEM_TITLE)
        dialog.SetAcceptEvent(ui.__mem_func__(self.OnPickItem))
        dialog.Open(itemCount)
        dialog.itemGlobalSlotIndex = itemSlotIndex

    def OnPickItem(self, count):
        dialog = self.dlgPickETC if app.ENABLE_CHEQUE_SYSTEM else self.dlgPickMoney
        self.__AttachPart(dialog.itemGlobalSlotIndex, count)

    if app.QEL_ENABLE_SPLIT_ITEMS:
        def OnPickSplitItem(self, count):
            self.__AttachPart(self.interface.wndInventory.dlgPickSplitItem.itemGlobalSlotIndex, count)

    def __AttachPart(self, position, count):
        itemIndex = player.GetItemIndex(self.__CategoryWindow(), position)
        mouseModule.mouseController.AttachObject(self, self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["slot"],
                                                 position, itemIndex, count)

    def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemSlotPos, dstItemSlotPos, attachedSlotType):
        window = self.__CategoryWindow()
        item.SelectItem(player.GetItemIndex(window, dstItemSlotPos))
        controller = mouseModule.mouseController
        attachedCount = controller.GetAttachedItemCount()
        attachedSlotNumber = controller.GetAttachedSlotNumber()

        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == _BONUS_ATTACH_ITEM:
            self.AttachBonusToItem(attachedSlotType, srcItemSlotPos, dstItemSlotPos)
            return
        if constInfo.ENABLE_SELF_STACK_SCROLLS and attachedSlotType == player.SLOT_TYPE_STONE_INVENTORY \
                and item.IsVarek(srcItemVID):
            source = player.GetItemIndex(player.STONE_INVENTORY, srcItemSlotPos)
            target = player.GetItemIndex(player.STONE_INVENTORY, dstItemSlotPos)
            if source == target and item.IsVarek(source) and item.IsVarek(target):
                self.__SendMoveItemPacket(window, attachedSlotNumber, window, dstItemSlotPos, attachedCount)
                return

        samePlace = srcItemSlotPos == dstItemSlotPos
        if samePlace and attachedSlotType not in (player.SLOT_TYPE_STONE_INVENTORY,
                                                  player.SLOT_TYPE_CHANGE_INVENTORY):
            return
        if samePlace and item.IsVarek(srcItemVID) and self.GetIsCategorySpecial() \
                and attachedSlotType == player.SLOT_TYPE_STONE_INVENTORY:
            return
        if samePlace and item.GetUseType(srcItemVID) in ("USE_CHANGE_ATTRIBUTE", "USE_CHANGE_ATTRIBUTE2") \
                and self.GetIsCategorySpecial() and attachedSlotType == player.SLOT_TYPE_CHANGE_INVENTORY:
            return
        if app.ENABLE_SOULBIND_SYSTEM:
            # The item module gains its seal-scroll test with the soul binding system.
            isSealScroll = getattr(item, "IsSealScroll", None)
            if isSealScroll is not None and isSealScroll(srcItemVID):
                self.__SendUseItemToItemPacket(srcItemSlotPos, dstItemSlotPos)
                return

        if item.IsRefineScroll(srcItemVID):
            return
        if item.IsVarek(srcItemVID):
            self.AttachVarekToItem(srcItemSlotPos, dstItemSlotPos)
        elif item.IsDetachScroll(srcItemVID):
            self.DetachVarekFromItem(srcItemSlotPos, dstItemSlotPos)
        elif item.IsKey(srcItemVID):
            self.__SendUseItemToItemPacket(srcItemSlotPos, dstItemSlotPos)
        elif player.GetItemFlags(srcItemSlotPos) & ITEM_FLAG_APPLICABLE == ITEM_FLAG_APPLICABLE:
            self.__SendUseItemToItemPacket(srcItemSlotPos, dstItemSlotPos)
        elif item.GetUseType(srcItemVID) in self.USE_TYPE_TUPLE:
            self.__SendUseItemToItemPacket(srcItemSlotPos, dstItemSlotPos, srcItemVID, attachedSlotType)
        elif player.IsEquipmentSlot(dstItemSlotPos):
            if item.IsEquipmentVID(srcItemVID):
                self.__UseItem(srcItemSlotPos)
        else:
            net.SendItemMovePacket(window, srcItemSlotPos, window, dstItemSlotPos, 0)

    def __SellItem(self, itemSlotPos):
        if player.IsEquipmentSlot(itemSlotPos):
            return
        window = self.__CategoryWindow()
        self.sellingSlotNumber = itemSlotPos
        itemIndex = player.GetItemIndex(window, itemSlotPos)
        itemCount = player.GetItemCount(window, itemSlotPos)
        self.sellingSlotitemIndex = itemIndex
        self.sellingSlotitemCount = itemCount
        item.SelectItem(itemIndex)
        if item.IsAntiFlag(item.ANTIFLAG_SELL):
            popup = uiCommon.PopupDialog()
            popup.SetText(localeInfo.SHOP_CANNOT_SELL_ITEM)
            popup.SetAcceptEvent(self.__OnClosePopupDialog)
            popup.SetAutoClose(constInfo.PopupDialogTime)
            popup.Open()
            self.popup = popup
            return
        price = item.GetISellItemPrice()
        if item.Is1GoldItem():
            # A stored value of 0 names no price per piece: nothing is worth offering for it.
            price = itemCount // price if price else 0
        else:
            price = price * itemCount
        itemName = item.GetItemName()
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.DO_YOU_SELL_ITEM(itemName, itemCount, price))
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.SellItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()
        self.questionDialog.count = itemCount
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def __OnClosePopupDialog(self):
        self.popup = None

    def RefineItem(self, scrollSlotPos, targetSlotPos):
        scrollIndex = player.GetItemIndex(self.__CategoryWindow(), scrollSlotPos)
        if player.CanRefine(scrollIndex, targetSlotPos) != player.REFINE_OK:
            return
        self.__SendUseItemToItemPacket(scrollSlotPos, targetSlotPos)

    def DetachVarekFromItem(self, scrollSlotPos, targetSlotPos):
        scrollIndex = player.GetItemIndex(self.__CategoryWindow(), scrollSlotPos)
        targetIndex = player.GetItemIndex(self.__CategoryWindow(), targetSlotPos)
        if not player.CanDetach(scrollIndex, targetSlotPos):
            if app.ENABLE_ACCE_SYSTEM:
                item.SelectItem(scrollIndex)
                if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.ACCE_FAILURE_CLEAN)
                else:
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM)
            else:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM)
            return

        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.REFINE_DO_YOU_SEPARATE_VAREK)
        if app.ENABLE_ACCE_SYSTEM:
            item.SelectItem(targetIndex)
            if item.GetItemType() == item.ITEM_TYPE_COSTUME and item.GetItemSubType() == item.COSTUME_TYPE_ACCE:
                item.SelectItem(scrollIndex)
                if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                    self.questionDialog.SetText(localeInfo.ACCE_DO_YOU_CLEAN)
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.OnDetachVarekFromItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()
        self.questionDialog.sourcePos = scrollSlotPos
        self.questionDialog.targetPos = targetSlotPos

    def AttachVarekToItem(self, varekSlotPos, targetSlotPos):
        # A stone dropped on a stored item changes nothing: stones are set from the inventory.
        return None

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and interface is not None:
            interface.tooltipItem.IsRenderTarget = False
        if interface is not None:
            interface.tooltipItem.IsSpecialInventory = False
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()

    def OverInItem(self, overSlotPos):
        interface = constInfo.GetInterfaceInstance()
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and interface is not None:
            interface.tooltipItem.IsRenderTarget = True
        windowType = self.__CategoryWindow()
        if interface is not None:
            interface.tooltipItem.IsSpecialInventory = True
        position = self.__InventoryLocalSlotPosToGlobalSlotPos(overSlotPos)
        self.wndItem.SetUsableItem(False)
        self.wndItem.DeactivateSlot(overSlotPos)
        try:
            self.listHighlightedSlot.remove([windowType, position])
        except Exception:
            pass

        controller = mouseModule.mouseController
        if controller.isAttached():
            attachedType = controller.GetAttachedType()
            if attachedType in (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_STONE_INVENTORY,
                                player.SLOT_TYPE_CHANGE_INVENTORY):
                attachedSlotPos = controller.GetAttachedSlotNumber()
                attachedVnum = controller.GetAttachedItemIndex()
                if attachedVnum != player.ITEM_MONEY and self.__CanUseSrcItemToDstItem(
                        attachedVnum, player.SlotTypeToInvenType(attachedType), attachedSlotPos, position):
                    self.wndItem.SetUsableItem(True)
                    self.ShowToolTip(position)
                    return
        self.ShowToolTip(position)

    def __Target(self, dstSlotPos):
        """The target's item number, its prototype selected when there is one."""
        vnum = player.GetItemIndex(self.__CategoryWindow(), dstSlotPos)
        if vnum != 0:
            item.SelectItem(vnum)
        return vnum

    def __Sockets(self, dstSlotPos):
        return [player.GetItemVarekSocket(self.__CategoryWindow(), dstSlotPos, index)
                for index in range(player.VAREK_SOCKET_MAX_NUM)]

    def __AttributesInUse(self, dstSlotPos):
        return sum(1 for index in range(player.VAREK_SOCKET_MAX_NUM)
                   if player.GetItemAttribute(self.__CategoryWindow(), dstSlotPos, index)[0] != 0)

    def __IsUsableItemToItem(self, srcItemVNum, srcSlotType, srcSlotPos):
        if item.IsRefineScroll(srcItemVNum) or item.IsVarek(srcItemVNum) or item.IsDetachScroll(srcItemVNum) \
                or item.IsKey(srcItemVNum):
            return True
        if player.GetItemFlags(srcSlotPos) & ITEM_FLAG_APPLICABLE == ITEM_FLAG_APPLICABLE:
            return True
        if constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in _SELF_STACK_SCROLLS:
            return True
        return item.GetUseType(srcItemVNum) in self.USE_TYPE_TUPLE

    def __CanUseSrcItemToDstItem(self, srcItemVNum, srcSlotType, srcSlotPos, dstSlotPos):
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            if srcSlotPos == dstSlotPos and not item.IsVarek(srcItemVNum) \
                    and item.GetUseType(srcItemVNum) != "USE_CHANGE_ATTRIBUTE":
                return False
            if item.IsVarek(srcItemVNum):
                return True
        elif srcSlotPos == dstSlotPos:
            return False

        windowType = self.__CategoryWindow()
        if item.IsRefineScroll(srcItemVNum):
            if player.CanRefine(srcItemVNum, windowType, dstSlotPos) == player.REFINE_OK:
                return True
            return bool(constInfo.ENABLE_SELF_STACK_SCROLLS
                        and player.GetItemIndex(windowType, dstSlotPos) == srcItemVNum)
        if item.IsVarek(srcItemVNum):
            return player.CanAttachVarek(srcItemVNum, windowType, dstSlotPos) == player.ATTACH_VAREK_OK
        if item.IsDetachScroll(srcItemVNum):
            return player.CanDetach(srcItemVNum, windowType, dstSlotPos) == player.DETACH_VAREK_OK
        if item.IsKey(srcItemVNum):
            return bool(player.CanUnlock(srcItemVNum, windowType, dstSlotPos))
        if player.GetItemFlags(srcSlotPos) & ITEM_FLAG_APPLICABLE == ITEM_FLAG_APPLICABLE:
            return True
        if constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in _SELF_STACK_SCROLLS:
            return True

        useType = item.GetUseType(srcItemVNum)
        if useType == "USE_CLEAN_SOCKET":
            return self.__CanCleanBrokenVarekStone(dstSlotPos)
        if useType == "USE_CHANGE_ATTRIBUTE":
            return self.__CanChangeItemAttrList(dstSlotPos, srcItemVNum)
        if useType in ("USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2"):
            return self.__CanAddItemAttr(dstSlotPos)
        if useType == "USE_ADD_ACCESSORY_SOCKET":
            return self.__CanAddAccessorySocket(dstSlotPos)
        if useType == "USE_PUT_INTO_ACCESSORY_SOCKET":
            return self.__CanPutAccessorySocket(dstSlotPos, srcItemVNum)
        if useType == "USE_PUT_INTO_BELT_SOCKET":
            dstItemVNum = player.GetItemIndex(windowType, dstSlotPos)
            print("USE_PUT_INTO_BELT_SOCKET", srcItemVNum, dstItemVNum)
            item.SelectItem(dstItemVNum)
            return item.GetItemType() == item.ITEM_TYPE_BELT
        if app.ENABLE_USE_COSTUME_ATTR:
            if useType == "USE_CHANGE_COSTUME_ATTR":
                return self.__CanChangeCostumeAttrList(dstSlotPos)
            if useType == "USE_RESET_COSTUME_ATTR":
                return self.__CanResetCostumeAttr(dstSlotPos)
        return False

    def __CanCleanBrokenVarekStone(self, dstSlotPos):
        if self.__Target(dstSlotPos) == 0:
            return False
        if item.GetItemType() != item.ITEM_TYPE_WEAPON:
            return False
        return constInfo.ERROR_VAREK_STONE in self.__Sockets(dstSlotPos)

    def __CanChangeItemAttrList(self, dstSlotPos, srcItemVNum):
        if self.__Target(dstSlotPos) == 0:
            return False
        itemType = item.GetItemType()
        if itemType == item.ITEM_TYPE_DS and srcItemVNum != _DRAGON_SOUL_CHANGE_ITEM:
            return False
        if srcItemVNum == _DRAGON_SOUL_CHANGE_ITEM and itemType != item.ITEM_TYPE_DS:
            return False
        if itemType not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return self.__AttributesInUse(dstSlotPos) > 0

    if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
        def AttachBonusToItem(self, sourceSlotType, sourceSlotPos, targetSlotPos):
            sourceWindow = player.SlotTypeToInvenType(sourceSlotType)
            targetWindow = self.__CategoryWindow()
            item.SelectItem(player.GetItemIndex(targetWindow, targetSlotPos))
            if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
                return False
            if self.attachBonusDialog:
                self.attachBonusDialog.inventoryRef = self
                self.attachBonusDialog.Open(sourceSlotPos, targetSlotPos, sourceWindow, targetWindow)
            return None

    def __CanChangeCostumeAttrList(self, dstSlotPos):
        if self.__Target(dstSlotPos) == 0:
            return False
        if item.GetItemType() != item.ITEM_TYPE_COSTUME:
            return False
        return self.__AttributesInUse(dstSlotPos) > 0

    def __CanResetCostumeAttr(self, dstSlotPos):
        return self.__CanChangeCostumeAttrList(dstSlotPos)

    def __AccessorySubTypes(self):
        # The client has no new-accessory switch: its absence means the earlier accessories.
        if getattr(app, "ENABLE_NEW_ACCESSORY", 0):
            return (item.ARMOR_WRIST, item.ARMOR_NECK, item.ARMOR_EAR, item.ARMOR_HEAD, item.ARMOR_FOOTS,
                    item.ARMOR_SHIELD)
        return (item.ARMOR_WRIST, item.ARMOR_NECK, item.ARMOR_EAR)

    def __CanPutAccessorySocket(self, dstSlotPos, mtrlVnum):
        dstItemVNum = self.__Target(dstSlotPos)
        if dstItemVNum == 0:
            return False
        if item.GetItemType() != item.ITEM_TYPE_ARMOR:
            return False
        subType = item.GetItemSubType()
        if subType not in self.__AccessorySubTypes():
            return False
        sockets = self.__Sockets(dstSlotPos)
        (current, maximum) = (sockets[0], sockets[1])
        fitting = constInfo.GET_ACCESSORY_MATERIAL_VNUM(dstItemVNum, subType)
        if getattr(app, "ENABLE_NEW_ACCESSORY", 0):
            if int(sockets[2]) > 0:
                if mtrlVnum != fitting:
                    return False
            elif mtrlVnum != fitting + 1000:
                return False
        elif mtrlVnum != fitting:
            return False
        return current < maximum

    def __CanAddAccessorySocket(self, dstSlotPos):
        if self.__Target(dstSlotPos) == 0:
            return False
        if item.GetItemType() != item.ITEM_TYPE_ARMOR:
            return False
        if item.GetItemSubType() not in self.__AccessorySubTypes():
            return False
        limit = 10 if getattr(app, "ENABLE_NEW_ACCESSORY", 0) else 3
        return not self.__Sockets(dstSlotPos)[1] > limit

    def __CanAddItemAttr(self, dstSlotPos):
        if self.__Target(dstSlotPos) == 0:
            return False
        if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return self.__AttributesInUse(dstSlotPos) < 4

    def ShowToolTip(self, slotIndex):
        if self.tooltipItem is not None:
            self.tooltipItem.SetInventoryItem(slotIndex, self.__CategoryWindow())

    def OnTop(self):
        if self.tooltipItem is not None:
            self.tooltipItem.SetTop()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def UseItemSlot(self, slotIndex):
        if app.GetCursor() == app.SELL:
            return
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            return
        window = self.__CategoryWindow()
        cell = self.__InventoryLocalSlotPosToGlobalSlotPos(slotIndex)
        if app.QEL_ENABLE_CHECKINOUT:
            if exchange.isTrading():
                net.SendExchangeItemAddPacket(window, cell, -1)
                mouseModule.mouseController.DeattachObject()
                self.OverOutItem()
                return
            if self.interface and self.interface.SafeboxIsShow():
                net.SendSafeboxCheckinPacket(window, cell, -1)
                return
        vnum = player.GetItemIndex(window, cell)
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.isShowDeleteItemDlg():
            self.wndDeleteItem.AddItemWithoutMouse(window, cell)
            return
        alt = app.IsPressed(app.DIK_LALT)
        shift = app.IsPressed(app.DIK_LSHIFT)
        control = app.IsPressed(app.DIK_LCONTROL)
        if app.ENABLE_ZUBSHOP_RENEWAL:
            if alt and shift:
                if player.GetItemIndex(window, cell) != 0:
                    item.SelectItem(player.GetItemIndex(window, cell))
                    self.interface.InstantSearch(item.GetItemName())
                return
            if app.EXTEND_ZUBSHOP_ULTIMATE and player.GetItemIndex(window, cell) in _SHOP_SKIN_ITEMS:
                board = zubshop.GetShopSkinBoard()
                if board:
                    board.Open()
                return
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            if alt:
                if item.HasDropInfo(vnum, True) and self.interface:
                    self.interface.OpenChestDropWindow(vnum, True, window, cell)
                return
            if control and shift:
                if item.HasDropInfo(vnum, False) and self.interface:
                    self.interface.OpenChestDropWindow(vnum, False, window, cell)
                return
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and control and alt:
            if self.interface:
                self.interface.OpenRenderTargetWindow(0, vnum)
            return
        if item.GetItemType() == item.ITEM_TYPE_GIFTBOX and control and not shift and not alt:
            if app.QEL_ENABLE_MULTI_CHEST:
                if app.QEL_ENABLE_SPECIAL_STORAGE:
                    net.SendInstantChestOpenPacket(window, cell)
                else:
                    net.SendInstantChestOpenPacket(cell)
            elif app.QEL_ENABLE_SPECIAL_STORAGE:
                net.SendChatPacket("/chest_drop %d %d %d" % (window, cell, player.GetItemCount(window, cell)))
            else:
                net.SendChatPacket("/chest_drop %d %d %d" % (1, cell, player.GetItemCount(1, cell)))
            return
        if app.ENABLE_ZUBSHOP_RENEWAL:
            board = zubshop.GetBusinessBoard()
            if board:
                item.SelectItem(player.GetItemIndex(window, cell))
                if not item.IsAntiFlag(item.ANTIFLAG_GIVE) and not item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
                    if board.IsCreatingAuction():
                        zubshop.AddItemOnAuction(window, cell)
                        return
                    if board.IsShow():
                        zubshop.AddItemOnShop(window, cell)
                        return
        if app.ENABLE_ACCE_SYSTEM and self.isShowAcceWindow() == 1:
            acce.Add(window, cell, 255)
            return
        self.__UseItem(cell)
        mouseModule.mouseController.DeattachObject()
        self.OverOutItem()

    def __GetCurrentItemGrid(self):
        itemGrid = [[False] * self.GetPageSizeCategory() for _ in range(self.GetPageCountCategory())]
        for page in range(self.GetPageCountCategory()):
            for cell in range(self.GetPageSizeCategory()):
                vnum = player.GetItemIndex(self.__CategoryWindow(), cell + page * self.GetPageSizeCategory())
                if vnum > 0:
                    item.SelectItem(vnum)
                    (_, size) = item.GetItemSize()
                    for row in range(size):
                        # An item reaching past the page's last row covers nothing there.
                        if cell + row * _GRID_WIDTH < len(itemGrid[page]):
                            itemGrid[page][cell + row * _GRID_WIDTH] = True
        return itemGrid

    def __FindEmptyCellForSize(self, itemGrid, size):
        for page in range(self.GetPageCountCategory()):
            for cell in range(self.GetPageSizeCategory()):
                if itemGrid[page][cell] is not False:
                    continue
                fits = True
                for row in range(size):
                    try:
                        if itemGrid[page][cell + row * _GRID_WIDTH] is True:
                            fits = False
                            break
                    except IndexError:
                        fits = False
                        break
                if fits:
                    return cell + page * self.GetPageSizeCategory()
        return -1

    def AttachItemFromSafebox(self, slotIndex, item_type, itemIndex):
        itemGrid = self.__GetCurrentItemGrid()
        item.SelectItem(itemIndex)
        if item.GetItemType() == item.ITEM_TYPE_DS:
            return None
        cell = self.__FindEmptyCellForSize(itemGrid, item.GetItemSize()[1])
        if cell != -1:
            net.SendSafeboxCheckoutPacket(slotIndex, item_type, cell)
        return True

    def __UseItem(self, slotIndex):
        vnum = player.GetItemIndex(self.__CategoryWindow(), slotIndex)
        item.SelectItem(vnum)
        if app.QEL_ENABLE_AUTO_SKILL_READER:
            if vnum in _SKILL_READER_ITEMS:
                self.interface.OpenAutoSkillReader(_SKILL_READER_ITEMS[vnum], 0)
                return
            if app.QEL_ENABLE_PASSIVE_SKILL and vnum in _PASSIVE_SKILL_READER_ITEMS:
                self.interface.OpenAutoSkillReader("normal", 1)
                return
        if item.IsFlag(item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.questionDialog = uiCommon.QuestionDialog()
            self.questionDialog.SetText(localeInfo.INVENTORY_REALLY_USE_ITEM)
            self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.__UseItemQuestionDialog_OnAccept))
            self.questionDialog.SetCancelEvent(ui.__mem_func__(self.__UseItemQuestionDialog_OnCancel))
            self.questionDialog.Open()
            self.questionDialog.slotIndex = slotIndex
            constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
            return
        # The client has no pet naming window: a pet is used like any other item.
        self.__SendUseItemPacket(slotIndex)

    def __UseItemQuestionDialog_OnCancel(self):
        self.OnCloseQuestionDialog()

    def __UseItemQuestionDialog_OnAccept(self):
        self.__SendUseItemPacket(self.questionDialog.slotIndex)
        self.OnCloseQuestionDialog()

    def __SendUseItemToItemPacket(self, srcSlotPos, dstSlotPos, srcItemVID=-1, srcInvType=-1):
        window = self.__CategoryWindow()
        sourceWindow = player.SlotTypeToInvenType(srcInvType) if srcInvType != -1 else window
        net.SendItemUseToItemPacket(sourceWindow, srcSlotPos, window, dstSlotPos)

    def __SendUseItemPacket(self, slotPos):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemUsePacket(self.__CategoryWindow(), slotPos)

    def __SendMoveItemPacket(self, srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount):
        net.SendItemMovePacket(srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount)

    if app.ENABLE_ACCE_SYSTEM:
        def SetAcceWindow(self, wndAcceCombine, wndAcceAbsorption):
            self.wndAcceCombine = wndAcceCombine
            self.wndAcceAbsorption = wndAcceAbsorption

        def isShowAcceWindow(self):
            if getattr(self, "wndAcceCombine", None) and self.wndAcceCombine.IsShow():
                return 1
            if getattr(self, "wndAcceAbsorption", None) and self.wndAcceAbsorption.IsShow():
                return 1
            return 0

    def SetDeleteItemDlg(self, wndDeleteItem):
        self.wndDeleteItem = wndDeleteItem

    def isShowDeleteItemDlg(self):
        if not getattr(self, "wndDeleteItem", None):
            return 0
        return 1 if self.wndDeleteItem.IsShow() else 0

    def OnMouseWheel(self, delta):
        if self.categoryPageIndex > 5:
            return True
        pageCount = player.INVENTORY_PAGE_COUNT
        if delta > 0:
            page = self.inventoryPageIndex - 1
            if page < 0:
                page = pageCount - 1
        else:
            page = self.inventoryPageIndex + 1
            if page >= pageCount:
                page = 0
        if page != self.inventoryPageIndex:
            self.SetInventoryPage(page)
        return True
