"""The dragon soul windows: the dragon soul inventory (six kinds of six pages of 32 stones, two
decks of six worn stones, one of them activated) and the refine window that raises a stone's
grade, step or strength. Every change of an item is a request to the game server; the windows
redraw when the server's answer has refreshed the player's item data."""
import weakref

import app
import chat
import constInfo
import dbg
import exception
import item
import localeInfo
import mouseModule
import net
import player
import snd
import ui
import uiCommon
import uiPrivateShopBuilder
import uiScriptLocale
import _py2compat
import dragon_soul_refine_settings

# The window has two deck buttons.
_DECK_COUNT = 2

# Item kinds that may be used on a stone: extract items and the time-charge items.
_USABLE_ON_STONE_SUBTYPES = (item.USE_TIME_CHARGE_PER, item.USE_TIME_CHARGE_FIX)
_TIME_LIMITS = (item.LIMIT_REAL_TIME, item.LIMIT_REAL_TIME_START_FIRST_USE)
# The sale request carries the cell in one byte (the count in four).
_SALE_CELL_LIMIT = 255
# The refine stone drawn at half alpha in the empty stone slot of the strength mode.
_REFINE_STONE_PREVIEW = 100300
_PREVIEW_COLOUR = (1.0, 1.0, 1.0, 0.5)


def _IsUsableOnStone(itemVnum):
    item.SelectItem(itemVnum)
    itemType = item.GetItemType()
    if itemType == item.ITEM_TYPE_EXTRACT:
        return True
    return itemType == item.ITEM_TYPE_USE and item.GetItemSubType() in _USABLE_ON_STONE_SUBTYPES


def _IsExpiredStone(window, position):
    return player.GetItemVarekSocket(window, position, 0) == 0


class DragonSoulWindow(ui.ScriptWindow):
    KIND_TAP_TITLES = [uiScriptLocale.DRAGONSOUL_TAP_TITLE_1, uiScriptLocale.DRAGONSOUL_TAP_TITLE_2,
                       uiScriptLocale.DRAGONSOUL_TAP_TITLE_3, uiScriptLocale.DRAGONSOUL_TAP_TITLE_4,
                       uiScriptLocale.DRAGONSOUL_TAP_TITLE_5, uiScriptLocale.DRAGONSOUL_TAP_TITLE_6]

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.questionDialog = None
        self.tooltipItem = None
        self.sellingSlotNumber = -1
        self.isLoaded = 0
        self.isActivated = False
        self.DSKindIndex = 0
        self.tabDict = None
        self.tabButtonDict = None
        self.deckPageIndex = 0
        self.inventoryPageIndex = 0
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem = None
        self.SetWindowName("DragonSoulWindow")
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            pyScrLoader = ui.PythonScriptLoader()
            if app.ENABLE_DS_GRADE_MYTH:
                pyScrLoader.LoadScriptFile(self, "UIScript/dragonsoulwindow.py")
            else:
                pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "dragonsoulwindow.py")
        except Exception:
            exception.Abort("dragonsoulwindow.LoadWindow.LoadObject")
        try:
            if localeInfo.IsARABIC():
                for name in ["Equipment_Base"] + ["Tab_%02d" % (n + 1) for n in range(6)]:
                    image = self.GetChild(name)
                    image.SetScale(-1.0, 1.0)
                    image.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)
            wndItem = self.GetChild("ItemSlot")
            wndEquip = self.GetChild("EquipmentSlot")
            self.activateButton = self.GetChild("activate")
            self.deckTab = [self.GetChild("deck1"), self.GetChild("deck2")]
            self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
            self.inventoryTab = [self.GetChild("Inventory_Tab_{:02d}".format(n))
                                 for n in range(1, player.DRAGON_SOUL_PAGE_COUNT + 1)]
            self.tabDict = {kind: self.GetChild("Tab_%02d" % (kind + 1)) for kind in range(6)}
            self.tabButtonDict = {kind: self.GetChild("Tab_Button_%02d" % (kind + 1)) for kind in range(6)}
            self.tabText = self.GetChild("tab_text_area")
        except Exception:
            exception.Abort("InventoryWindow.LoadWindow.BindObject")

        for kind, button in self.tabButtonDict.items():
            button.SetEvent(ui.__mem_func__(self.SetDSKindIndex), kind)

        wndItem.SetOverInItemEvent(ui.__mem_func__(self.OverInItem))
        wndItem.SetOverOutItemEvent(ui.__mem_func__(self.OverOutItem))
        wndItem.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectItemSlot))
        wndItem.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptySlot))
        wndItem.SetUnselectItemSlotEvent(ui.__mem_func__(self.UseItemSlot))
        wndItem.SetUseSlotEvent(ui.__mem_func__(self.UseItemSlot))

        wndEquip.SetSelectEmptySlotEvent(ui.__mem_func__(self.SelectEmptyEquipSlot))
        wndEquip.SetSelectItemSlotEvent(ui.__mem_func__(self.SelectEquipItemSlot))
        wndEquip.SetUnselectItemSlotEvent(ui.__mem_func__(self.UseEquipItemSlot))
        wndEquip.SetUseSlotEvent(ui.__mem_func__(self.UseEquipItemSlot))
        wndEquip.SetOverInItemEvent(ui.__mem_func__(self.OverInEquipItem))
        wndEquip.SetOverOutItemEvent(ui.__mem_func__(self.OverOutEquipItem))

        # The deck and page buttons carry their number in a closure of a weak method reference.
        setDeck = ui.__mem_func__(self.SetDeckPage)
        deckDown = ui.__mem_func__(self.__DeckButtonDown)
        for deck, button in enumerate(self.deckTab):
            button.SetToggleDownEvent(lambda deck=deck: setDeck(deck))
            button.SetToggleUpEvent(lambda deck=deck: deckDown(deck))
        self.deckTab[0].Down()

        setPage = ui.__mem_func__(self.SetInventoryPage)
        for page, button in enumerate(self.inventoryTab):
            button.SetEvent(lambda page=page: setPage(page))
        self.inventoryTab[0].Down()

        self.wndItem = wndItem
        self.wndEquip = wndEquip

        self.dlgQuestion = uiCommon.QuestionDialog2()
        self.dlgQuestion.Close()

        self.activateButton.SetToggleDownEvent(ui.__mem_func__(self.ActivateButtonClick))
        self.activateButton.SetToggleUpEvent(ui.__mem_func__(self.ActivateButtonClick))
        self.wndPopupDialog = uiCommon.PopupDialog()
        self.listHighlightedSlot = []

        self.SetInventoryPage(0)
        self.RefreshItemSlot()
        self.RefreshEquipSlotWindow()
        self.RefreshBagSlotWindow()
        self.SetDSKindIndex(0)
        self.activateButton.Enable()
        self.deckTab[self.deckPageIndex].Down()
        self.activateButton.SetUp()

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = None
        self.wndItem = 0
        self.wndEquip = 0
        self.activateButton = 0
        self.questionDialog = None
        self.inventoryTab = []
        self.deckTab = []
        self.tabDict = None
        self.tabButtonDict = None

    def Close(self):
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()
        self.Hide()

    def __DeckButtonDown(self, deck):
        self.deckTab[deck].Down()

    def SetInventoryPage(self, page):
        if self.inventoryPageIndex != page:
            self.__HighlightSlot_ClearCurrentPage()
        self.inventoryPageIndex = page
        for i in range(1, player.DRAGON_SOUL_PAGE_COUNT):
            self.inventoryTab[(page + i) % player.DRAGON_SOUL_PAGE_COUNT].SetUp()
        self.RefreshBagSlotWindow()

    def __InventoryLocalSlotPosToGlobalSlotPos(self, window_type, local_slot_pos):
        if window_type == player.INVENTORY:
            return self.deckPageIndex * player.DRAGON_SOUL_EQUIPMENT_FIRST_SIZE + local_slot_pos
        return (self.DSKindIndex * player.DRAGON_SOUL_PAGE_COUNT * player.DRAGON_SOUL_PAGE_SIZE
                + self.inventoryPageIndex * player.DRAGON_SOUL_PAGE_SIZE + local_slot_pos)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnTop(self):
        if self.tooltipItem is not None:
            self.tooltipItem.SetTop()

    def SetDSKindIndex(self, kindIndex):
        if self.DSKindIndex != kindIndex:
            self.__HighlightSlot_ClearCurrentPage()
        self.DSKindIndex = kindIndex
        for kind, button in self.tabButtonDict.items():
            if kind != kindIndex:
                button.SetUp()
        for image in self.tabDict.values():
            image.Hide()
        self.tabDict[kindIndex].Show()
        self.tabText.SetText(DragonSoulWindow.KIND_TAP_TITLES[kindIndex])
        self.RefreshBagSlotWindow()

    def SetDeckPage(self, page):
        if page == self.deckPageIndex:
            return
        if self.isActivated:
            self.DeactivateDragonSoul()
            net.SendChatPacket("/dragon_soul deactivate")
        self.deckPageIndex = page
        self.deckTab[page].Down()
        self.deckTab[(page + 1) % _DECK_COUNT].SetUp()
        self.RefreshEquipSlotWindow()

    def OnMouseWheel(self, delta):
        for tab in self.inventoryTab:
            if tab.IsInPosition():
                return self.OnScrollWheelInventoryPage(delta)
        if self.wndItem.IsInPosition():
            return self.OnScrollWheelInventoryPage(delta)
        if self.GetChild("TabControl").IsInPosition():
            return self.OnScrollWheelInventoryKind(delta)
        return True

    def OnScrollWheelInventoryPage(self, delta):
        if delta < 0:
            page = min(player.DRAGON_SOUL_PAGE_COUNT - 1, self.inventoryPageIndex + 1)
        else:
            page = max(0, self.inventoryPageIndex - 1)
        self.SetInventoryPage(page)
        self.inventoryTab[page].Down()
        return True

    def OnScrollWheelInventoryKind(self, delta):
        if delta < 0:
            kind = min(len(self.tabButtonDict) - 1, self.DSKindIndex + 1)
        else:
            kind = max(0, self.DSKindIndex - 1)
        self.SetDSKindIndex(kind)
        self.tabButtonDict[kind].Down()
        return True

    # Slot refresh, highlight and tooltips

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def RefreshItemSlot(self):
        self.RefreshBagSlotWindow()
        self.RefreshEquipSlotWindow()

    def RefreshEquipSlotWindow(self):
        for i in range(player.DRAGON_SOUL_EQUIPMENT_FIRST_SIZE):
            slot = player.DRAGON_SOUL_EQUIPMENT_SLOT_START + i
            position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY, slot)
            itemVnum = player.GetItemIndex(position)
            self.wndEquip.SetItemSlot(slot, itemVnum, 0)
            self.wndEquip.EnableSlot(slot)
            if itemVnum != 0:
                item.SelectItem(itemVnum)
                for j in range(item.LIMIT_MAX_NUM):
                    (limitType, limitValue) = item.GetLimit(j)
                    remaining = 999
                    if limitType in _TIME_LIMITS:
                        remaining = player.GetItemVarekSocket(player.INVENTORY, position, 0) - app.GetGlobalTimeStamp()
                    elif limitType == item.LIMIT_TIMER_BASED_ON_WEAR:
                        remaining = player.GetItemVarekSocket(player.INVENTORY, position, 0)
                    if remaining <= 0:
                        self.wndEquip.DisableSlot(slot)
                        break
        self.wndEquip.RefreshSlot()

    def RefreshStatus(self):
        self.RefreshItemSlot()

    def RefreshBagSlotWindow(self):
        for i in range(player.DRAGON_SOUL_PAGE_SIZE):
            self.wndItem.EnableSlot(i)
            position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, i)
            count = player.GetItemCount(player.DRAGON_SOUL_INVENTORY, position)
            if count == 0:
                self.wndItem.ClearSlot(i)
                continue
            if count == 1:
                count = 0
            itemVnum = player.GetItemIndex(player.DRAGON_SOUL_INVENTORY, position)
            self.wndItem.SetItemSlot(i, itemVnum, count)
            if itemVnum != 0:
                item.SelectItem(itemVnum)
                for j in range(item.LIMIT_MAX_NUM):
                    (limitType, limitValue) = item.GetLimit(j)
                    remaining = 999
                    if limitType in _TIME_LIMITS + (item.LIMIT_TIMER_BASED_ON_WEAR,):
                        remaining = player.GetItemVarekSocket(player.DRAGON_SOUL_INVENTORY, position, 0)
                    if remaining <= 0:
                        self.wndItem.DisableSlot(i)
                        break
        self.__HighlightSlot_RefreshCurrentPage()
        self.wndItem.RefreshSlot()

    def ShowToolTip(self, window_type, slotIndex):
        if self.tooltipItem is None:
            return
        if window_type == player.INVENTORY:
            self.tooltipItem.SetInventoryItem(slotIndex)
        else:
            self.tooltipItem.SetInventoryItem(slotIndex, player.DRAGON_SOUL_INVENTORY)

    def OverOutItem(self):
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()

    def OverInItem(self, overSlotPos):
        self.wndItem.DeactivateSlot(overSlotPos)
        position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, overSlotPos)
        try:
            self.listHighlightedSlot.remove(position)
        except ValueError:
            pass
        self.wndItem.SetUsableItem(False)
        self.ShowToolTip(player.DRAGON_SOUL_INVENTORY, position)

    def OverOutEquipItem(self):
        self.OverOutItem()

    def OverInEquipItem(self, overSlotPos):
        position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY, overSlotPos)
        self.wndItem.SetUsableItem(False)
        self.ShowToolTip(player.INVENTORY, position)

    def __HighlightSlot_ClearCurrentPage(self):
        for i in range(self.wndItem.GetSlotCount()):
            position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, i)
            if position in self.listHighlightedSlot:
                self.wndItem.DeactivateSlot(i)
                self.listHighlightedSlot.remove(position)

    def __HighlightSlot_RefreshCurrentPage(self):
        for i in range(self.wndItem.GetSlotCount()):
            position = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, i)
            if position in self.listHighlightedSlot:
                self.wndItem.ActivateSlot(i)

    def HighlightSlot(self, slot):
        if slot not in self.listHighlightedSlot:
            self.listHighlightedSlot.append(slot)

    # Selecting, moving, equipping and using stones

    def __PickUp(self, slotType, window, position):
        mouseModule.mouseController.AttachObject(self, slotType, position, player.GetItemIndex(window, position),
                                                 player.GetItemCount(window, position))
        self.wndItem.SetUseMode(False)
        snd.PlaySound("sound/ui/pick.wav")

    def __AttachedItem(self):
        controller = mouseModule.mouseController
        slotType = controller.GetAttachedType()
        return slotType, controller.GetAttachedSlotNumber(), player.SlotTypeToInvenType(slotType)

    def SelectItemSlot(self, itemSlotIndex):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        itemSlotIndex = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, itemSlotIndex)
        controller = mouseModule.mouseController
        if controller.isAttached():
            attachedSlotType, attachedSlotPos, attachedInvenType = self.__AttachedItem()
            target = (player.DRAGON_SOUL_INVENTORY, itemSlotIndex)
            if attachedSlotType == player.SLOT_TYPE_INVENTORY:
                if player.IsDSEquipmentSlot(attachedInvenType, attachedSlotPos):
                    self.__OpenQuestionDialog(False, (attachedInvenType, attachedSlotPos), target)
                elif _IsUsableOnStone(controller.GetAttachedItemIndex()):
                    net.SendItemUseToItemPacket(attachedInvenType, attachedSlotPos, *target)
            elif attachedSlotType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
                net.SendItemUseToItemPacket(attachedInvenType, attachedSlotPos, *target)
            controller.DeattachObject()
            return
        curCursorNum = app.GetCursor()
        if curCursorNum == app.SELL:
            self.__SellItem(itemSlotIndex)
        elif curCursorNum == app.BUY:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
        else:
            self.__PickUp(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, player.DRAGON_SOUL_INVENTORY, itemSlotIndex)

    def SelectEmptySlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        selectedSlotPos = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, selectedSlotPos)
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        attachedSlotType, attachedSlotPos, attachedInvenType = self.__AttachedItem()
        if attachedSlotType == player.SLOT_TYPE_PRIVATE_SHOP:
            controller.RunCallBack("INVENTORY")
        elif attachedSlotType == player.SLOT_TYPE_SHOP:
            net.SendShopBuyPacket(attachedSlotPos)
        elif attachedSlotType == player.SLOT_TYPE_SAFEBOX:
            if controller.GetAttachedItemIndex() == player.ITEM_MONEY:
                net.SendSafeboxWithdrawMoneyPacket(controller.GetAttachedItemCount())
                snd.PlaySound("sound/ui/money.wav")
            else:
                net.SendSafeboxCheckoutPacket(attachedSlotPos, player.DRAGON_SOUL_INVENTORY, selectedSlotPos)
        elif attachedSlotType == player.SLOT_TYPE_MALL:
            net.SendMallCheckoutPacket(attachedSlotPos, player.DRAGON_SOUL_INVENTORY, selectedSlotPos)
        elif attachedSlotType == player.SLOT_TYPE_INVENTORY:
            if player.IsDSEquipmentSlot(attachedInvenType, attachedSlotPos):
                self.__OpenQuestionDialog(False, (attachedInvenType, attachedSlotPos),
                                          (player.DRAGON_SOUL_INVENTORY, selectedSlotPos))
        elif attachedSlotType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
            self.__SendMoveItemPacket(attachedInvenType, attachedSlotPos, player.DRAGON_SOUL_INVENTORY,
                                      selectedSlotPos, controller.GetAttachedItemCount())
        controller.DeattachObject()

    def UseItemSlot(self, slotIndex):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            return
        slotIndex = self.__InventoryLocalSlotPosToGlobalSlotPos(player.DRAGON_SOUL_INVENTORY, slotIndex)
        # A refine window never set, or one already destroyed, leaves the stone to the wear question.
        try:
            if self.wndDragonSoulRefine.IsShow():
                if uiPrivateShopBuilder.IsBuildingPrivateShop():
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
                    return
                self.wndDragonSoulRefine.AutoSetItem((player.DRAGON_SOUL_INVENTORY, slotIndex), 1)
                return
        except Exception:
            pass
        self.__UseItem(slotIndex)
        mouseModule.mouseController.DeattachObject()
        self.OverOutItem()

    def __UseItem(self, slotIndex):
        if (app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.wndDeleteItem is not None
                and self.wndDeleteItem.IsShow()):
            self.wndDeleteItem.AddItemWithoutMouse(player.DRAGON_SOUL_INVENTORY, slotIndex)
            return
        if _IsExpiredStone(player.DRAGON_SOUL_INVENTORY, slotIndex):
            self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_EXPIRED)
            self.wndPopupDialog.Open()
            return
        self.__EquipItem(slotIndex)

    def __EquipItem(self, slotIndex):
        item.SelectItem(player.GetItemIndex(player.DRAGON_SOUL_INVENTORY, slotIndex))
        subType = item.GetItemSubType()
        equipSlotPos = (player.DRAGON_SOUL_EQUIPMENT_SLOT_START
                        + self.deckPageIndex * player.DRAGON_SOUL_EQUIPMENT_FIRST_SIZE + subType)
        self.__OpenQuestionDialog(True, (player.DRAGON_SOUL_INVENTORY, slotIndex), (player.INVENTORY, equipSlotPos))

    def SelectEquipItemSlot(self, itemSlotIndex):
        curCursorNum = app.GetCursor()
        if curCursorNum == app.SELL:
            return
        if curCursorNum == app.BUY:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
            return
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        itemSlotIndex = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY, itemSlotIndex)
        controller = mouseModule.mouseController
        if controller.isAttached():
            attachedSlotType, attachedSlotPos, attachedInvenType = self.__AttachedItem()
            if attachedSlotType == player.SLOT_TYPE_INVENTORY and attachedSlotPos == itemSlotIndex:
                controller.DeattachObject()
                return
            if (attachedSlotType == player.SLOT_TYPE_INVENTORY
                    and _IsUsableOnStone(controller.GetAttachedItemIndex())):
                net.SendItemUseToItemPacket(attachedInvenType, attachedSlotPos, player.INVENTORY, itemSlotIndex)
            controller.DeattachObject()
            return
        self.__PickUp(player.SLOT_TYPE_INVENTORY, player.INVENTORY, itemSlotIndex)

    def SelectEmptyEquipSlot(self, selectedSlot):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        selectedSlotPos = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY, selectedSlot)
        controller = mouseModule.mouseController
        if not controller.isAttached():
            return
        attachedSlotType, attachedSlotPos, attachedInvenType = self.__AttachedItem()
        if attachedSlotType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
            if _IsExpiredStone(player.DRAGON_SOUL_INVENTORY, attachedSlotPos):
                self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_EXPIRED)
                self.wndPopupDialog.Open()
                return
            item.SelectItem(controller.GetAttachedItemIndex())
            subType = item.GetItemSubType()
            if subType != selectedSlot - player.DRAGON_SOUL_EQUIPMENT_SLOT_START:
                self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_UNMATCHED_SLOT)
                self.wndPopupDialog.Open()
            else:
                self.__OpenQuestionDialog(True, (player.DRAGON_SOUL_INVENTORY, attachedSlotPos),
                                          (player.INVENTORY, selectedSlotPos))
        controller.DeattachObject()

    def UseEquipItemSlot(self, slotIndex):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            return
        slotIndex = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY, slotIndex)
        self.__UseEquipItem(slotIndex)
        mouseModule.mouseController.DeattachObject()
        self.OverOutEquipItem()

    def __UseEquipItem(self, slotIndex):
        if uiPrivateShopBuilder.IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        self.__OpenQuestionDialog(False, (player.INVENTORY, slotIndex), (-1, -1))

    def __SendMoveItemPacket(self, srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount):
        if uiPrivateShopBuilder.IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemMovePacket(srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount)

    def __OpenQuestionDialog(self, Equip, srcItemPos, dstItemPos):
        self.srcItemPos = srcItemPos
        self.dstItemPos = dstItemPos
        self.dlgQuestion.SetAcceptEvent(ui.__mem_func__(self.__Accept))
        self.dlgQuestion.SetCancelEvent(ui.__mem_func__(self.__Cancel))
        if Equip:
            self.dlgQuestion.SetText1(localeInfo.DRAGON_SOUL_EQUIP_WARNING1)
            self.dlgQuestion.SetText2(localeInfo.DRAGON_SOUL_EQUIP_WARNING2)
        else:
            self.dlgQuestion.SetText1(localeInfo.DRAGON_SOUL_UNEQUIP_WARNING1)
            self.dlgQuestion.SetText2(localeInfo.DRAGON_SOUL_UNEQUIP_WARNING2)
        self.dlgQuestion.Open()

    def __Accept(self):
        if self.dstItemPos == (-1, -1):
            net.SendItemUsePacket(*self.srcItemPos)
        else:
            self.__SendMoveItemPacket(self.srcItemPos[0], self.srcItemPos[1], self.dstItemPos[0],
                                      self.dstItemPos[1], 0)
        self.dlgQuestion.Close()

    def __Cancel(self):
        self.srcItemPos = (0, 0)
        self.dstItemPos = (0, 0)
        self.dlgQuestion.Close()

    # Selling and the delete/sell hand-off

    def __SellItem(self, itemSlotPos):
        self.sellingSlotNumber = itemSlotPos
        itemIndex = player.GetItemIndex(player.DRAGON_SOUL_INVENTORY, itemSlotPos)
        itemCount = player.GetItemCount(player.DRAGON_SOUL_INVENTORY, itemSlotPos)
        item.SelectItem(itemIndex)
        # A cell the request cannot carry would sell another stone.
        unnamed = itemSlotPos > _SALE_CELL_LIMIT
        if unnamed:
            dbg.TraceError("DragonSoulWindow: the stone at cell %d (%d of them) cannot be named in a sale request"
                           % (itemSlotPos, itemCount))
        if unnamed or item.IsAntiFlag(item.ANTIFLAG_SELL):
            popup = uiCommon.PopupDialog()
            popup.SetText(localeInfo.SHOP_CANNOT_SELL_ITEM)
            popup.SetAcceptEvent(self.__OnClosePopupDialog)
            popup.Open()
            self.popup = popup
            return
        itemPrice = item.GetISellItemPrice()
        if item.Is1GoldItem():
            # A 1-gold item without a stored price cannot be priced: it is offered for nothing
            # rather than dividing by zero; the server still decides the sale.
            itemPrice = _py2compat.div(itemCount, itemPrice) if itemPrice else 0
        else:
            itemPrice = itemPrice * itemCount
        if not app.ENABLE_NO_SELL_PRICE_DIVIDED_BY_5:
            itemPrice = _py2compat.div(itemPrice, 5)
        itemName = item.GetItemName()
        questionDialog = uiCommon.QuestionDialog()
        questionDialog.SetText(localeInfo.DO_YOU_SELL_ITEM(itemName, itemCount, itemPrice))
        questionDialog.SetAcceptEvent(ui.__mem_func__(self.SellItem))
        questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        questionDialog.Open()
        questionDialog.count = itemCount
        self.questionDialog = questionDialog

    def SellItem(self):
        net.SendShopSellPacketNew(player.DRAGON_SOUL_INVENTORY, self.sellingSlotNumber, self.questionDialog.count)
        snd.PlaySound("sound/ui/money.wav")
        self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if self.questionDialog:
            self.questionDialog.Close()
        self.questionDialog = None

    def __OnClosePopupDialog(self):
        self.popup = None

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def SetDeleteItemDlg(self, wndDeleteItem):
            self.wndDeleteItem = wndDeleteItem

    # Deck activation

    def ActivateButtonClick(self):
        self.isActivated = self.isActivated ^ True
        if self.isActivated:
            if self.__CanActivateDeck():
                net.SendChatPacket("/dragon_soul activate " + str(self.deckPageIndex))
            else:
                self.isActivated = False
                self.activateButton.SetUp()
        else:
            net.SendChatPacket("/dragon_soul deactivate")

    def __CanActivateDeck(self):
        canActiveNum = 0
        for i in range(player.DRAGON_SOUL_EQUIPMENT_FIRST_SIZE):
            slotNumber = self.__InventoryLocalSlotPosToGlobalSlotPos(player.INVENTORY,
                                                                     player.DRAGON_SOUL_EQUIPMENT_SLOT_START + i)
            itemVnum = player.GetItemIndex(slotNumber)
            if itemVnum == 0:
                continue
            item.SelectItem(itemVnum)
            isNoLimit = True
            for j in range(item.LIMIT_MAX_NUM):
                (limitType, limitValue) = item.GetLimit(j)
                if limitType == item.LIMIT_TIMER_BASED_ON_WEAR:
                    isNoLimit = False
                    if player.GetItemVarekSocket(player.INVENTORY, slotNumber, 0) != 0:
                        canActiveNum += 1
                        break
            if isNoLimit:
                canActiveNum += 1
        return canActiveNum > 0

    def DeactivateDragonSoul(self):
        self.isActivated = False
        self.activateButton.SetUp()

    def ActivateDragonSoulByExtern(self, deck):
        self.isActivated = True
        self.activateButton.Down()
        self.deckPageIndex = deck
        self.deckTab[deck].Down()
        self.deckTab[(deck + 1) % _DECK_COUNT].SetUp()
        self.RefreshEquipSlotWindow()

    def SetDragonSoulRefineWindow(self, wndDragonSoulRefine):
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoulRefine = weakref.proxy(wndDragonSoulRefine)


class DragonSoulRefineWindow(ui.ScriptWindow):
    REFINE_TYPE_GRADE, REFINE_TYPE_STEP, REFINE_TYPE_STRENGTH = range(3)
    DS_SUB_HEADER_DIC = {
        REFINE_TYPE_GRADE: player.DS_SUB_HEADER_DO_UPGRADE,
        REFINE_TYPE_STEP: player.DS_SUB_HEADER_DO_IMPROVEMENT,
        REFINE_TYPE_STRENGTH: player.DS_SUB_HEADER_DO_REFINE,
    }
    REFINE_STONE_SLOT, DRAGON_SOUL_SLOT = range(2)
    INVALID_DRAGON_SOUL_INFO = -1

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.tooltipItem = None
        self.isLoaded = 0
        self.refineChoiceButtonDict = None
        self.doRefineButton = None
        self.wndMoney = None
        self.SetWindowName("DragonSoulRefineWindow")
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, uiScriptLocale.LOCALE_UISCRIPT_PATH + "dragonsoulrefinewindow.py")
        except Exception:
            exception.Abort("dragonsoulrefinewindow.LoadWindow.LoadObject")
        try:
            if localeInfo.IsARABIC():
                baseImage = self.GetChild("DragonSoulRefineWindowBaseImage")
                baseImage.SetScale(-1.0, 1.0)
                baseImage.SetRenderingRect(-1.0, 0.0, 1.0, 0.0)
            wndRefineSlot = self.GetChild("RefineSlot")
            wndResultSlot = self.GetChild("ResultSlot")
            self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
            self.refineChoiceButtonDict = {
                self.REFINE_TYPE_GRADE: self.GetChild("GradeButton"),
                self.REFINE_TYPE_STEP: self.GetChild("StepButton"),
                self.REFINE_TYPE_STRENGTH: self.GetChild("StrengthButton"),
            }
            self.doRefineButton = self.GetChild("DoRefineButton")
            self.wndMoney = self.GetChild("Money_Slot")
        except Exception:
            exception.Abort("DragonSoulRefineWindow.LoadWindow.BindObject")

        wndRefineSlot.SetOverInItemEvent(ui.__mem_func__(self.__OverInRefineItem))
        wndRefineSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OverOutItem))
        wndRefineSlot.SetSelectEmptySlotEvent(ui.__mem_func__(self.__SelectRefineEmptySlot))
        wndRefineSlot.SetSelectItemSlotEvent(ui.__mem_func__(self.__SelectRefineItemSlot))
        wndRefineSlot.SetUseSlotEvent(ui.__mem_func__(self.__SelectRefineItemSlot))
        wndRefineSlot.SetUnselectItemSlotEvent(ui.__mem_func__(self.__SelectRefineItemSlot))
        wndResultSlot.SetOverInItemEvent(ui.__mem_func__(self.__OverInResultItem))
        wndResultSlot.SetOverOutItemEvent(ui.__mem_func__(self.__OverOutItem))
        self.wndRefineSlot = wndRefineSlot
        self.wndResultSlot = wndResultSlot

        toggleDown = {
            self.REFINE_TYPE_GRADE: self.__ToggleDownGradeButton,
            self.REFINE_TYPE_STEP: self.__ToggleDownStepButton,
            self.REFINE_TYPE_STRENGTH: self.__ToggleDownStrengthButton,
        }
        toggleUp = ui.__mem_func__(self.__ToggleUpButton)
        for refineType, button in self.refineChoiceButtonDict.items():
            button.SetToggleDownEvent(toggleDown[refineType])
            button.SetToggleUpEvent(lambda refineType=refineType: toggleUp(refineType))
        self.doRefineButton.SetEvent(self.__PressDoRefineButton)

        self.wndPopupDialog = uiCommon.PopupDialog()
        self.currentRefineType = self.REFINE_TYPE_GRADE
        self.refineItemInfo = {}
        self.resultItemInfo = {}
        self.currentRecipe = {}
        self.__ShowFee(0)
        self.refineChoiceButtonDict[self.REFINE_TYPE_GRADE].Down()
        self.__Initialize()

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.tooltipItem = None
        self.wndInventory = None
        self.wndDragonSoul = None

    def Close(self):
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()
        self.__FlushRefineItemSlot()
        player.SendDragonSoulRefine(player.DRAGON_SOUL_REFINE_CLOSE)
        self.Hide()

    def Show(self):
        self.currentRefineType = self.REFINE_TYPE_GRADE
        self.__ShowFee(0)
        self.refineChoiceButtonDict[self.REFINE_TYPE_GRADE].Down()
        self.refineChoiceButtonDict[self.REFINE_TYPE_STEP].SetUp()
        self.refineChoiceButtonDict[self.REFINE_TYPE_STRENGTH].SetUp()
        self.Refresh()
        ui.ScriptWindow.Show(self)

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def __ShowFee(self, fee):
        self.wndMoney.SetText(localeInfo.NumberToMoneyString(fee))

    def __Initialize(self):
        self.currentRecipe = {}
        self.refineItemInfo = {}
        self.resultItemInfo = {}
        if self.currentRefineType == self.REFINE_TYPE_STRENGTH:
            self.refineSlotLockStartIndex = 2
        else:
            self.refineSlotLockStartIndex = 1
        for i in range(min(self.refineSlotLockStartIndex, self.wndRefineSlot.GetSlotCount())):
            self.wndRefineSlot.HideSlotBaseImage(i)
        self.__ShowFee(0)

    @staticmethod
    def __GiveBack(record):
        (invenType, invenPos, itemCount) = record
        player.SetItemCount(invenType, invenPos, player.GetItemCount(invenType, invenPos) + itemCount)

    def __FlushRefineItemSlot(self):
        for record in self.refineItemInfo.values():
            self.__GiveBack(record)
        self.__Initialize()

    def __ToggleUpButton(self, idx):
        self.refineChoiceButtonDict[idx].Down()

    def __ToggleDown(self, refineType):
        if self.currentRefineType == refineType:
            return
        self.refineChoiceButtonDict[self.currentRefineType].SetUp()
        self.currentRefineType = refineType
        self.__FlushRefineItemSlot()
        self.Refresh()

    def __ToggleDownGradeButton(self):
        self.__ToggleDown(self.REFINE_TYPE_GRADE)

    def __ToggleDownStepButton(self):
        self.__ToggleDown(self.REFINE_TYPE_STEP)

    def __ToggleDownStrengthButton(self):
        self.__ToggleDown(self.REFINE_TYPE_STRENGTH)

    def __PopUp(self, message):
        self.wndPopupDialog.SetText(message)
        self.wndPopupDialog.Open()

    # Refine rules

    def __SetItem(self, inven, dstSlotIndex, itemCount):
        (invenType, invenPos) = inven
        if dstSlotIndex >= self.refineSlotLockStartIndex:
            return False
        itemVnum = player.GetItemIndex(invenType, invenPos)
        maxCount = player.GetItemCount(invenType, invenPos)
        if itemCount > maxCount:
            raise ValueError("Invalid attachedItemCount(%d). (base pos (%d, %d), base itemCount(%d))"
                             % (itemCount, invenType, invenPos, maxCount))
        if self.currentRefineType == self.REFINE_TYPE_STRENGTH:
            dstSlotIndex = self.DRAGON_SOUL_SLOT if self.__IsDragonSoul(itemVnum) else self.REFINE_STONE_SLOT
        if dstSlotIndex in self.refineItemInfo:
            return False
        if self.__CheckCanRefine(itemVnum) is False:
            return False
        player.SetItemCount(invenType, invenPos, maxCount - itemCount)
        self.refineItemInfo[dstSlotIndex] = (invenType, invenPos, itemCount)
        self.Refresh()
        return True

    def __CheckCanRefine(self, vnum):
        if self.currentRefineType == self.REFINE_TYPE_GRADE:
            return self.__CanRefineGrade(vnum)
        if self.currentRefineType == self.REFINE_TYPE_STEP:
            return self.__CanRefineStep(vnum)
        if self.currentRefineType == self.REFINE_TYPE_STRENGTH:
            return self.__CanRefineStrength(vnum)
        return False

    def __CanRefineByRecipe(self, vnum, matchedParts, getRecipe):
        """The grade and step checks: the first stone chooses the recipe, later stones must match
        its first `matchedParts` parts of the type info."""
        ds_info = self.__GetDragonSoulTypeInfo(vnum)
        if ds_info == self.INVALID_DRAGON_SOUL_INFO:
            self.__PopUp(localeInfo.DRAGON_SOUL_IS_NOT_DRAGON_SOUL)
            return False
        if self.currentRecipe:
            if ds_info[:matchedParts] == self.currentRecipe["ds_info"][:matchedParts]:
                return None
            self.__PopUp(localeInfo.DRAGON_SOUL_INVALID_DRAGON_SOUL)
            return False
        self.currentRecipe = getRecipe(vnum)
        if self.currentRecipe:
            self.refineSlotLockStartIndex = self.currentRecipe["need_count"]
            self.wndMoney.SetText(localeInfo.NumberToMoneyString(self.currentRecipe["fee"]))
            return True
        self.__PopUp(localeInfo.DRAGON_SOUL_CANNOT_REFINE)
        return False

    def __CanRefineGrade(self, vnum):
        return self.__CanRefineByRecipe(vnum, 2, self.__GetRefineGradeRecipe)

    def __CanRefineStep(self, vnum):
        return self.__CanRefineByRecipe(vnum, 3, self.__GetRefineStepRecipe)

    def __CanRefineStrength(self, vnum):
        if self.__IsDragonSoul(vnum):
            (ds_type, grade, step, strength) = self.__GetDragonSoulTypeInfo(vnum)
            refineInfo = dragon_soul_refine_settings.dragon_soul_refine_info[ds_type]
            if strength >= refineInfo["strength_max_table"][grade][step]:
                self.__PopUp(localeInfo.DRAGON_SOUL_CANNOT_REFINE_MORE)
                return False
            return True
        if self.currentRecipe:
            self.__PopUp(localeInfo.DRAGON_SOUL_IS_NOT_DRAGON_SOUL)
            return False
        refineInfo = self.__GetRefineStrengthInfo(vnum)
        if refineInfo:
            self.currentRecipe = refineInfo
            self.wndMoney.SetText(localeInfo.NumberToMoneyString(refineInfo["fee"]))
            return True
        self.__PopUp(localeInfo.DRAGON_SOUL_NOT_DRAGON_SOUL_REFINE_STONE)
        return False

    def __GetRefineRecipe(self, vnum, countKey, feeKey, part):
        ds_info = self.__GetDragonSoulTypeInfo(vnum)
        # Missing settings, an unknown kind or a grade or step past the tables give no recipe.
        try:
            info = dragon_soul_refine_settings.dragon_soul_refine_info[ds_info[0]]
            return {"ds_info": ds_info, "need_count": info[countKey][ds_info[part]], "fee": info[feeKey][ds_info[part]]}
        except Exception:
            return None

    def __GetRefineGradeRecipe(self, vnum):
        return self.__GetRefineRecipe(vnum, "grade_need_count", "grade_fee", 1)

    def __GetRefineStepRecipe(self, vnum):
        return self.__GetRefineRecipe(vnum, "step_need_count", "step_fee", 2)

    @staticmethod
    def __IsRefineStone(itemVnum):
        item.SelectItem(itemVnum)
        return (item.GetItemType() == item.ITEM_TYPE_MATERIAL
                and item.MATERIAL_DS_REFINE_NORMAL <= item.GetItemSubType() <= item.MATERIAL_DS_REFINE_HOLLY)

    def __GetRefineStrengthInfo(self, itemVnum):
        try:
            if not self.__IsRefineStone(itemVnum):
                return None
            return {"fee": dragon_soul_refine_settings.strength_fee[item.GetItemSubType()]}
        except Exception:
            return None

    def __IsDragonSoul(self, vnum):
        item.SelectItem(vnum)
        return item.GetItemType() == item.ITEM_TYPE_DS

    def __GetDragonSoulTypeInfo(self, vnum):
        if not self.__IsDragonSoul(vnum):
            return self.INVALID_DRAGON_SOUL_INFO
        return (vnum // 10000, vnum % 10000 // 1000, vnum % 1000 // 100, vnum % 100 // 10)

    def __MakeDragonSoulVnum(self, ds_type, grade, step, strength):
        return ds_type * 10000 + grade * 1000 + step * 100 + strength * 10

    def __AttachedRefineSource(self):
        """Releases the cursor item and answers its (window type, position, count), or None when
        it may not be placed: a private shop is being set up (with its chat line), a worn item, or
        an item of another window than the two inventories."""
        controller = mouseModule.mouseController
        attachedSlotType = controller.GetAttachedType()
        attachedSlotPos = controller.GetAttachedSlotNumber()
        attachedItemCount = controller.GetAttachedItemCount()
        controller.DeattachObject()
        if uiPrivateShopBuilder.IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
            return None
        attachedInvenType = player.SlotTypeToInvenType(attachedSlotType)
        if attachedInvenType == player.INVENTORY and player.IsEquipmentSlot(attachedSlotPos):
            return None
        if attachedInvenType not in (player.INVENTORY, player.DRAGON_SOUL_INVENTORY):
            return None
        return attachedInvenType, attachedSlotPos, attachedItemCount

    def __SelectRefineEmptySlot(self, selectedSlotPos):
        try:
            if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
                return
            if selectedSlotPos >= self.refineSlotLockStartIndex:
                return
            if not mouseModule.mouseController.isAttached():
                return
            source = self.__AttachedRefineSource()
            if source is None:
                return
            if self.__SetItem(source[:2], selectedSlotPos, source[2]):
                self.Refresh()
        except Exception as error:
            dbg.TraceError("Exception : __SelectRefineEmptySlot, %s" % error)

    def __SelectRefineItemSlot(self, selectedSlotPos):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return
        try:
            if selectedSlotPos not in self.refineItemInfo:
                if mouseModule.mouseController.isAttached():
                    source = self.__AttachedRefineSource()
                    if source is not None:
                        self.AutoSetItem(source[:2], 1)
                return
            if mouseModule.mouseController.isAttached():
                return
            (invenType, invenPos, itemCount) = self.refineItemInfo[selectedSlotPos]
            selectedItemVnum = player.GetItemIndex(invenType, invenPos)
            self.__GiveBack((invenType, invenPos, itemCount))
            del self.refineItemInfo[selectedSlotPos]
            if not self.refineItemInfo:
                self.__Initialize()
            elif self.__IsRefineStone(selectedItemVnum):
                self.currentRecipe = {}
                self.wndMoney.SetText(localeInfo.NumberToMoneyString(0))
        except Exception as error:
            dbg.TraceError("Exception : __SelectRefineItemSlot, %s" % error)
        self.Refresh()

    def __OverInRefineItem(self, slotIndex):
        if slotIndex in self.refineItemInfo:
            (invenType, invenPos, itemCount) = self.refineItemInfo[slotIndex]
            self.tooltipItem.SetInventoryItem(invenPos, invenType)

    def __OverInResultItem(self, slotIndex):
        if slotIndex in self.resultItemInfo:
            (invenType, invenPos, itemCount) = self.resultItemInfo[slotIndex]
            self.tooltipItem.SetInventoryItem(invenPos, invenType)

    def __OverOutItem(self):
        if self.tooltipItem:
            self.tooltipItem.HideToolTip()

    def __PressDoRefineButton(self):
        for i in range(self.refineSlotLockStartIndex):
            if i not in self.refineItemInfo:
                self.wndPopupDialog.SetText(localeInfo.DRAGON_SOUL_NOT_ENOUGH_MATERIAL)
                self.wndPopupDialog.Open()
                return
        player.SendDragonSoulRefine(self.DS_SUB_HEADER_DIC[self.currentRefineType], self.refineItemInfo)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Refresh(self):
        self.__RefreshRefineItemSlot()
        self.__ClearResultItemSlot()

    def __PreviewVnum(self, slotPos):
        if self.currentRefineType == self.REFINE_TYPE_STRENGTH:
            return _REFINE_STONE_PREVIEW if slotPos == self.REFINE_STONE_SLOT else 0
        return self.__MakeDragonSoulVnum(*self.currentRecipe["ds_info"])

    def __RefreshRefineItemSlot(self):
        try:
            slots = self.wndRefineSlot
            for slotPos in range(slots.GetSlotCount()):
                slots.ClearSlot(slotPos)
                if slotPos < self.refineSlotLockStartIndex:
                    if slotPos in self.refineItemInfo:
                        (invenType, invenPos, itemCount) = self.refineItemInfo[slotPos]
                        itemVnum = player.GetItemIndex(invenType, invenPos)
                        if itemVnum:
                            slots.SetItemSlot(slotPos, itemVnum, itemCount)
                        else:
                            del self.refineItemInfo[slotPos]
                    if slotPos not in self.refineItemInfo:
                        # No recipe chosen yet: no preview.
                        try:
                            previewVnum = self.__PreviewVnum(slotPos)
                            if previewVnum:
                                item.SelectItem(previewVnum)
                                icon = item.GetIconImage()
                                (width, height) = item.GetItemSize()
                                slots.SetSlot(slotPos, 0, width, height, icon, _PREVIEW_COLOUR)
                                slots.SetSlotCount(slotPos, 0)
                        except Exception:
                            pass
                    slots.HideSlotBaseImage(slotPos)
                else:
                    if slotPos in self.refineItemInfo:
                        self.__GiveBack(self.refineItemInfo[slotPos])
                        del self.refineItemInfo[slotPos]
                    slots.ShowSlotBaseImage(slotPos)
            if not self.refineItemInfo:
                self.__Initialize()
            slots.RefreshSlot()
        except Exception as error:
            dbg.TraceError("Exception : __RefreshRefineItemSlot, %s" % error)

    def __GetEmptySlot(self, itemVnum=0):
        if self.currentRefineType == self.REFINE_TYPE_STRENGTH:
            if itemVnum == 0:
                return -1
            slot = self.DRAGON_SOUL_SLOT if self.__IsDragonSoul(itemVnum) else self.REFINE_STONE_SLOT
            return -1 if slot in self.refineItemInfo else slot
        for slot in range(self.wndRefineSlot.GetSlotCount()):
            if slot not in self.refineItemInfo:
                return slot
        return -1

    def AutoSetItem(self, inven, itemCount):
        (invenType, invenPos) = inven
        itemVnum = player.GetItemIndex(invenType, invenPos)
        slot = self.__GetEmptySlot(itemVnum)
        if slot == -1:
            return
        self.__SetItem((invenType, invenPos), slot, itemCount)

    def __ClearResultItemSlot(self):
        self.wndResultSlot.ClearSlot(0)
        self.resultItemInfo = {}

    def __ShowResult(self, inven_type, inven_pos):
        self.__Initialize()
        self.Refresh()
        count = player.GetItemCount(inven_type, inven_pos)
        if count > 0:
            self.resultItemInfo[0] = (inven_type, inven_pos, count)
            self.wndResultSlot.SetItemSlot(0, player.GetItemIndex(inven_type, inven_pos), count)

    def RefineSucceed(self, inven_type, inven_pos):
        self.__ShowResult(inven_type, inven_pos)

    def RefineFail(self, reason, inven_type, inven_pos):
        if reason == net.DS_SUB_HEADER_REFINE_FAIL:
            self.__ShowResult(inven_type, inven_pos)
        else:
            self.Refresh()

    def SetInventoryWindows(self, wndInventory, wndDragonSoul):
        self.wndInventory = wndInventory
        self.wndDragonSoul = wndDragonSoul
