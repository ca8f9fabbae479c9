"""Selecting, moving and using items and putting one item onto another of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through the alias inv, so that a test that
replaces one there is seen here too.
"""
import uiinventory as inv


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    if inv.app.ENABLE_ZUBSHOP_RENEWAL:
        def ClickShopButton(self):
            self.interface.ToggleZubshopBusinessBoard()

    if inv.app.EXTEND_ZUBSHOP_PRO:
        def SetShopNotification(self, count):
            if not getattr(self, "shopNotifyIcon", None):
                return
            if count == 0:
                self.shopNotifyIcon.Hide()
            else:
                self.shopNotifyIcon.Show()

    def OpenPickMoneyDialog(self, focus_idx=0):
        mouse = inv.mouseModule.mouseController
        if mouse.isAttached():
            if mouse.GetAttachedType() == inv.player.SLOT_TYPE_SAFEBOX and \
                    mouse.GetAttachedItemIndex() == inv.player.ITEM_MONEY:
                inv.net.SendSafeboxWithdrawMoneyPacket(mouse.GetAttachedItemCount())
                inv.snd.PlaySound(inv._MONEY_SOUND)
            mouse.DeattachObject()
            return
        money = inv.player.GetElk()
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            second = inv._PlayerCheque()
            if money <= 0 and second <= 0:
                return
        else:
            second = 1
            if money <= 0:
                return
        self.dlgPickMoney.SetTitleName(inv.localeInfo.PICK_MONEY_TITLE)
        self.dlgPickMoney.SetAcceptEvent(inv.ui.__mem_func__(self.OnPickMoney))
        self.dlgPickMoney.Open(money, second)
        self.dlgPickMoney.SetMax(16 if inv.app.QEL_ENABLE_MAX_ZAVE_LL else 9)
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            self.dlgPickMoney.SetMaxCheque(3)
            self.dlgPickMoney.SetFocus(focus_idx)

    def OnPickMoney(self, money, cheque=0):
        inv.mouseModule.mouseController.AttachMoney(self, inv.player.SLOT_TYPE_INVENTORY, money, cheque)

    def OnPickItem(self, count):
        dialog = self.dlgPickETC if inv.app.ENABLE_CHEQUE_SYSTEM else self.dlgPickMoney
        self.__AttachPickedPart(dialog.itemGlobalSlotIndex, count)

    if inv.app.QEL_ENABLE_SPLIT_ITEMS:
        def OnPickSplitItem(self, count):
            self.__AttachPickedPart(self.dlgPickSplitItem.itemGlobalSlotIndex, count)

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __AttachPickedPart(self, slot, count):
            category = self.SLOT_WINDOW_TYPE[self.categoryPageIndex]
            itemIndex = inv.player.GetItemIndex(category["window"], slot)
            inv.mouseModule.mouseController.AttachObject(self, category["slot"], slot, itemIndex, count)

        def __ShownWindow(self):
            return self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["window"]

        def __ShownSlotType(self):
            return self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["slot"]
    else:
        # Without the storage categories the window shows the main inventory alone.
        def __AttachPickedPart(self, slot, count):
            itemIndex = inv.player.GetItemIndex(slot)
            inv.mouseModule.mouseController.AttachObject(
                self, inv.player.SLOT_TYPE_INVENTORY, slot, itemIndex, count)

        def __ShownWindow(self):
            return inv.player.INVENTORY

        def __ShownSlotType(self):
            return inv.player.SLOT_TYPE_INVENTORY

    def __InventoryLocalSlotPosToGlobalSlotPos(self, local):
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE and self.GetIsCategorySpecial():
            return self.inventoryPageIndex * inv.player.SPECIAL_PAGE_SIZE + local
        if inv.player.IsEquipmentSlot(local) or inv.player.IsCostumeSlot(local):
            return local
        if inv.app.ENABLE_NEW_EQUIPMENT_SYSTEM and inv.player.IsBeltInventorySlot(local):
            return local
        return self.inventoryPageIndex * inv.player.INVENTORY_PAGE_SIZE + local

    def InventoryLocalSlotPosToGlobalSlotPos(self, local):
        return self.__InventoryLocalSlotPosToGlobalSlotPos(local)

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __InventoryLocalSlotPosToGlobalSlotPosWithPage(self, page, local):
            if self.GetIsCategorySpecial():
                return page * inv.player.SPECIAL_PAGE_SIZE + local
            return page * inv.player.INVENTORY_PAGE_SIZE + local

        def GetPageSizeCategory(self):
            return (inv.player.SPECIAL_PAGE_SIZE if self.GetIsCategorySpecial()
                    else inv.player.INVENTORY_PAGE_SIZE)

        def GetIsCategorySpecial(self):
            return self.categoryPageIndex > 0

        def GetInventoryPageIndex(self):
            return self.inventoryPageIndex

        def __FillGrid(self, window, pageSize):
            """Marks which cells of the four pages of the shown window hold an item."""
            self.grid.reset()
            for page in range(4):
                for local in range(pageSize):
                    slot = self.__InventoryLocalSlotPosToGlobalSlotPosWithPage(page, local)
                    if inv.player.GetItemCount(window, slot) == 0:
                        continue
                    vnum = inv.player.GetItemIndex(window, slot)
                    if vnum == 0:
                        continue
                    if vnum > 0:
                        inv.item.SelectItem(vnum)
                    width, height = inv.item.GetItemSize()
                    self.grid.put(slot, width, height)

    def RefreshBagSlotWindow(self):
        getItemIndex = inv.player.GetItemIndex
        getItemCount = inv.player.GetItemCount
        setItemSlot = self.wndItem.SetItemSlot
        window = self.__ShownWindow()
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            pageSize = self.GetPageSizeCategory()
            self.__FillGrid(window, pageSize)
        else:
            pageSize = inv.player.INVENTORY_PAGE_SIZE

        for local in range(pageSize):
            slot = self.__InventoryLocalSlotPosToGlobalSlotPos(local)
            count = getItemCount(window, slot)
            if count == 0:
                self.wndItem.ClearSlot(local)
                continue
            vnum = getItemIndex(window, slot)
            setItemSlot(local, vnum, 0 if count == 1 else count)
            self.__MarkShopSlot(local, vnum)
            isAutoPotion = inv.constInfo.IS_AUTO_POTION(vnum)
            if isAutoPotion:
                self.__MarkAutoPotion(local, slot, vnum)
            if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__MarkSashMaterial(local, slot, isAutoPotion)
            elif inv.app.ENABLE_HIGHLIGHT_NEW_ITEM and not isAutoPotion and slot not in self.listHighlightedSlot:
                self.wndItem.DeactivateSlot(local)
            if inv.constInfo.ENABLE_ACTIVE_PET_SEAL_EFFECT and inv.constInfo.IS_PET_SEAL(vnum):
                if self.__Sockets(slot)[2] != 0:
                    self.wndItem.ActivateSlot(local)
                else:
                    self.wndItem.DeactivateSlot(local)

        self.wndItem.RefreshSlot()
        if inv.app.ENABLE_HIGHLIGHT_NEW_ITEM:
            self.__RefreshHighlights()
        if self.wndBelt:
            self.wndBelt.RefreshSlot()

    @staticmethod
    def __Sockets(slot):
        return [inv.player.GetItemVarekSocket(slot, j) for j in range(inv.player.VAREK_SOCKET_MAX_NUM)]

    def __MarkShopSlot(self, local, vnum):
        if not (inv.app.ENABLE_ZUBSHOP_RENEWAL and inv.app.EXTEND_ZUBSHOP_PRO):
            return
        self.wndItem.EnableSlot(local)
        board = inv.zubshop.GetBusinessBoard()
        if board is None or not (board.isBusinessOpen or board.IsCreatingAuction()):
            return
        inv.item.SelectItem(vnum)
        if inv.item.IsAntiFlag(inv.item.ANTIFLAG_GIVE) or inv.item.IsAntiFlag(inv.item.ANTIFLAG_MYSHOP):
            self.wndItem.DisableSlot(local)

    def __MarkAutoPotion(self, local, slot, vnum):
        sockets = self.__Sockets(slot)
        if sockets[0] == 0:
            self.wndItem.DeactivateSlot(local)
            return
        self.wndItem.ActivateSlot(local)
        if inv.constInfo.IS_AUTO_POTION_HP(vnum):
            potionType = inv.player.AUTO_POTION_TYPE_HP
        elif inv.constInfo.IS_AUTO_POTION_SP(vnum):
            potionType = inv.player.AUTO_POTION_TYPE_SP
        else:
            potionType = 0
        used, total = int(sockets[1]), int(sockets[2])
        inv.player.SetAutoPotionInfo(potionType, True, total - used, total,
                                     self.__InventoryLocalSlotPosToGlobalSlotPos(local))

    def __MarkSashMaterial(self, local, slot, isAutoPotion):
        if not isAutoPotion:
            if not (inv.app.ENABLE_HIGHLIGHT_NEW_ITEM and slot in self.listHighlightedSlot):
                self.wndItem.DeactivateSlot(local)
        matched = False
        for material in range(inv.acce.WINDOW_MAX_MATERIALS):
            held, cell = inv.acce.GetAttachedItem(material)
            if held:
                if cell == slot:
                    self.wndItem.ActivateSlot(local, *inv._SASH_MATERIAL_COLOUR)
                    if slot not in self.listHighlightedAcceSlot:
                        self.listHighlightedAcceSlot.append(slot)
                    matched = True
            elif slot in self.listHighlightedAcceSlot and not matched:
                self.wndItem.DeactivateSlot(local)
                self.listHighlightedAcceSlot.remove(slot)

    if inv.app.ENABLE_HIGHLIGHT_NEW_ITEM:
        def HighlightSlot(self, slot):
            if slot not in self.listHighlightedSlot:
                self.listHighlightedSlot.append(slot)

        def __RefreshHighlights(self):
            for local in range(inv.player.INVENTORY_PAGE_SIZE):
                if self.__InventoryLocalSlotPosToGlobalSlotPos(local) in self.listHighlightedSlot:
                    self.wndItem.ActivateSlot(local)

    def SetItemSlotVnum(self, slotNumber):
        count = inv.player.GetItemCount(slotNumber)
        self.wndEquip.SetItemSlot(slotNumber, inv.player.GetItemIndex(slotNumber), 0 if count <= 1 else count)

    if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def RefreshEquipSlotWindow(self):
            getItemIndex = inv.player.GetItemIndex
            getItemCount = inv.player.GetItemCount
            setItemSlot = self.wndEquip.SetItemSlot
            for cell in range(
                inv.player.EQUIPMENT_SLOT_START, inv.player.EQUIPMENT_SLOT_START + inv.player.EQUIPMENT_PAGE_COUNT
            ):
                count = getItemCount(cell)
                setItemSlot(cell, getItemIndex(cell), 0 if count <= 1 else count)
            cells = [inv.item.EQUIPMENT_BELT]
            if inv.app.ENABLE_PVM_SHIELD:
                cells.append(inv.item.EQUIPMENT_PVM_SHIELD)
            if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
                cells.append(inv.item.COSTUME_SLOT_ACCE)
            cells += [inv.item.EQUIPMENT_RING_10, inv.item.EQUIPMENT_RING_11]
            for cell in cells:
                setItemSlot(cell, getItemIndex(cell), 0)
            costumes = list(
                range(inv.item.COSTUME_SLOT_START, inv.item.COSTUME_SLOT_START + inv.item.COSTUME_SLOT_COUNT)
            )
            if self.wndUnique0:
                cells = list(costumes)
                if inv.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                    cells.append(inv.item.COSTUME_SLOT_WEAPON)
                if inv.app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                    cells.append(inv.item.COSTUME_SLOT_WING)
                if inv.app.QEL_ENABLE_COSTUME_PET_SYSTEM:
                    cells.append(inv.item.COSTUME_SLOT_PET)
                for cell in cells:
                    self.wndUnique0.SetItemSlot(cell, getItemIndex(cell), 0)
            if inv.app.ENABLE_NEW_EQUIPMENT_SYSTEM:
                for cell in range(
                    inv.player.NEW_EQUIPMENT_SLOT_START,
                    inv.player.NEW_EQUIPMENT_SLOT_START + inv.player.NEW_EQUIPMENT_SLOT_COUNT,
                ):
                    count = getItemCount(cell)
                    self.wndUnique1.SetItemSlot(cell, getItemIndex(cell), 0 if count <= 1 else count)
            for wndUnique in (self.wndUnique2, self.wndUnique3):
                if wndUnique:
                    for cell in costumes:
                        wndUnique.SetItemSlot(cell, getItemIndex(cell), 0)
            for slotWindow in (self.wndEquip, self.wndUnique0, self.wndUnique1, self.wndUnique2, self.wndUnique3):
                if slotWindow:
                    slotWindow.RefreshSlot()
    else:
        def RefreshEquipSlotWindow(self):
            for i in range(inv.player.EQUIPMENT_PAGE_COUNT):
                self.SetItemSlotVnum(inv.player.EQUIPMENT_SLOT_START + i)
            for switch, cell in ((inv.app.ENABLE_NEW_EQUIPMENT_SYSTEM, inv.item.EQUIPMENT_BELT),
                                 (inv.app.ENABLE_PENDANT_SYSTEM, inv.item.EQUIPMENT_PENDANT),
                                 (inv.app.ENABLE_GLOVE_SYSTEM, inv.item.EQUIPMENT_GLOVE),
                                 (inv.app.ENABLE_PVM_SHIELD, inv.item.EQUIPMENT_PVM_SHIELD)):
                if switch:
                    self.SetItemSlotVnum(cell)
            self.SetItemSlotVnum(inv.item.EQUIPMENT_RING_10)
            self.SetItemSlotVnum(inv.item.EQUIPMENT_RING_11)
            self.wndEquip.RefreshSlot()
            if self.wndCostume:
                self.wndCostume.RefreshCostumeSlot()

    def RefreshItemSlot(self):
        self.RefreshBagSlotWindow()
        self.RefreshEquipSlotWindow()

    def RefreshStatus(self):
        money = inv.player.GetElk()
        if inv.app.QEL_ENABLE_MAX_ZAVE_LL and self.__moneyCounts:
            self.wndMoney.SetType(2)
            self.wndMoney.SetText(money)
        elif inv.app.ENABLE_CHEQUE_SYSTEM:
            self.wndMoney.SetText(inv.localeInfo.NumberToString(money))
        else:
            self.wndMoney.SetText(inv.localeInfo.NumberToMoneyString(money))
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            cheque = inv._PlayerCheque()
            self.wndCheque.SetText(inv.localeInfo.NumberToGoldNotText(cheque))
        self.__UpdateBonusDialog()

    def __UpdateBonusDialog(self):
        if not inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            return
        dialog = getattr(self, "attachBonusDialog", None)
        if dialog and dialog.IsShow():
            dialog.Update()

    def OnUpdate(self):
        if inv.app.QEL_ENABLE_MAX_ZAVE_LL and self.wndMoney and self.__moneyCounts:
            self.wndMoney.OnUpdateCool()
        self.__UpdateBonusDialog()

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OnTop(self):
        if self.tooltipItem is not None:
            self.tooltipItem.SetTop()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnMoveWindow(self, x, y):
        if self.wndBelt:
            self.wndBelt.AdjustPositionAndSize()
        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape:
                self.wndBraveCape.AdjustPosition(x, y)
            if self.wndBraveCapeButton:
                self.wndBraveCapeButton.AdjustPosition()
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.SetPosition(x - 38, y)
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.SetPosition(x - 26, y + 32)

    def __UpdateSideButtonsPosition(self):
        if getattr(self, "wndSideButtons", None) is None:
            return
        x, y = self.GetGlobalPosition()
        self.wndSideButtons.SetPosition(x - 38, y)

    def SetDragonSoulRefineWindow(self, wndDragonSoulRefine):
        if inv.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoulRefine = wndDragonSoulRefine

    if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def SetAcceWindow(self, wndAcceCombine, wndAcceAbsorption):
            self.wndAcceCombine = wndAcceCombine
            self.wndAcceAbsorption = wndAcceAbsorption

        def isShowAcceWindow(self):
            if self.wndAcceCombine and self.wndAcceCombine.IsShow():
                return 1
            if self.wndAcceAbsorption and self.wndAcceAbsorption.IsShow():
                return 1
            return 0

    if inv.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def SetDeleteItemDlg(self, wndDeleteItem):
            self.wndDeleteItem = wndDeleteItem

        def isShowDeleteItemDlg(self):
            return 1 if self.wndDeleteItem and self.wndDeleteItem.IsShow() else 0

    if inv.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
        def ShortButtonClick(self):
            self.question = inv.uiCommon.QuestionDialog()
            self.question.SetCenterPosition()
            self.question.SetText(inv.localeInfo.SORT_QUESTION)
            self.question.SetAcceptEvent(inv.ui.__mem_func__(self.ClickSort))
            self.question.SetCancelEvent(inv.ui.__mem_func__(self.CloseSort))
            self.question.Open()

        def ClickSort(self):
            inv.net.SendChatPacket("/click_sort_items")
            if self.question:
                self.question.Close()

        def CloseSort(self):
            if self.question:
                self.question.Close()

    @staticmethod
    def __IsClickBlocked():
        if inv.constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return True
        return bool(getattr(inv.constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and
                    getattr(inv.constInfo, "IS_BONUS_CHANGER", False))

    def SelectItemSlot(self, itemSlotIndex):
        if self.__IsClickBlocked():
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(itemSlotIndex)
        window = self.__ShownWindow()
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE and self.__MoveToSpecialStorage(window, slot):
            return

        mouse = inv.mouseModule.mouseController
        if mouse.isAttached():
            attachedType = mouse.GetAttachedType()
            attachedSlot = mouse.GetAttachedSlotNumber()
            attachedVnum = mouse.GetAttachedItemIndex()
            if attachedType in self.__BagSlotTypes():
                attachedWindow = inv.player.SlotTypeToInvenType(attachedType)
                if inv.player.IsDSEquipmentSlot(attachedWindow, attachedSlot):
                    mouse.DeattachObject()
                    return
                if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
                    self.__DropSrcItemToDestItemInInventory(attachedVnum, attachedWindow, attachedSlot, slot,
                                                            attachedType)
                else:
                    self.__DropSrcItemToDestItemInInventory(attachedVnum, attachedSlot, slot)
            mouse.DeattachObject()
            return

        cursor = inv.app.GetCursor()
        if cursor == inv.app.SELL:
            self.__SellItem(slot)
        elif cursor == inv.app.BUY:
            inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.SHOP_BUY_INFO)
        elif inv.app.IsPressed(inv.app.DIK_LALT):
            inv.ime.PasteString(inv.player.GetItemLink(window, slot))
        elif inv.app.IsPressed(inv.app.DIK_LSHIFT):
            self.__OpenSplitDialog(window, slot)
        elif inv.app.IsPressed(inv.app.DIK_LCONTROL):
            vnum = inv.player.GetItemIndex(window, slot)
            if inv.app.QEL_ENABLE_SPECIAL_STORAGE and self.GetIsCategorySpecial():
                return
            if inv.item.CanAddToQuickSlotItem(vnum):
                inv.player.RequestAddToEmptyLocalQuickSlot(inv.player.SLOT_TYPE_INVENTORY, slot)
            else:
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.QUICKSLOT_REGISTER_DISABLE_ITEM)
        else:
            vnum = inv.player.GetItemIndex(window, slot)
            count = inv.player.GetItemCount(window, slot)
            mouse.AttachObject(self, self.__ShownSlotType(), slot, vnum, count)
            self.wndItem.SetUseMode(bool(self.__IsUsableItemToItem(vnum, slot)))
            inv.snd.PlaySound(inv._PICK_SOUND)

    @staticmethod
    def __BagSlotTypes():
        """The slot types from which a carried item counts as one of the bag's own."""
        if not inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            return (inv.player.SLOT_TYPE_INVENTORY,)
        return (inv.player.SLOT_TYPE_INVENTORY,
                inv.player.SLOT_TYPE_UPGRADE_INVENTORY,
                inv.player.SLOT_TYPE_BOOK_INVENTORY,
                inv.player.SLOT_TYPE_STONE_INVENTORY,
                inv.player.SLOT_TYPE_CHANGE_INVENTORY,
                inv.player.SLOT_TYPE_GIFTBOX_INVENTORY)

    def __MoveToSpecialStorage(self, window, slot):
        """A Ctrl click hands an item of a special storage category to the special storage
        window; the click ends there whether the window took it or not."""
        vnum = inv.player.GetItemIndex(window, slot)
        interface = getattr(self, "interface", None)
        if interface is None or not hasattr(interface, "SpecialInventoryPage") or \
                interface.SpecialInventoryPage() == inv._SAFEBOX_PAGE:
            movable = True
        else:
            movable = bool(inv.constInfo.SpecialInventoryItem(vnum))
        if not (inv.app.IsPressed(inv.app.DIK_LCONTROL)
                and interface and movable and not inv.player.IsEquipmentSlot(slot)):
            return False
        special = inv.constInfo.SpecialInventoryItem(vnum)
        category = -1 if special is False else special
        if hasattr(interface, "AttachInvenItemToOtherWindowSlot"):
            interface.AttachInvenItemToOtherWindowSlot(window, slot, category)
        return True

    def __OpenSplitDialog(self, window, slot):
        vnum = inv.player.GetItemIndex(window, slot)
        count = inv.player.GetItemCount(window, slot)
        if count <= 1:
            return
        if inv.app.QEL_ENABLE_SPLIT_ITEMS:
            dialog = self.dlgPickSplitItem
            dialog.SetTitleName(inv.localeInfo.PICK_ITEM_TITLE)
            dialog.SetAcceptEvent(inv.ui.__mem_func__(self.OnPickSplitItem))
            dialog.Open(vnum, count)
        else:
            dialog = self.dlgPickETC if inv.app.ENABLE_CHEQUE_SYSTEM else self.dlgPickMoney
            dialog.SetTitleName(inv.localeInfo.PICK_ITEM_TITLE)
            dialog.SetAcceptEvent(inv.ui.__mem_func__(self.OnPickItem))
            dialog.Open(count)
        dialog.itemGlobalSlotIndex = slot

    def SelectEmptySlot(self, selectedSlotPos):
        if self.__IsClickBlocked():
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(selectedSlotPos)
        mouse = inv.mouseModule.mouseController
        if not mouse.isAttached():
            return
        attachedType = mouse.GetAttachedType()
        attachedSlot = mouse.GetAttachedSlotNumber()
        attachedCount = mouse.GetAttachedItemCount()
        attachedVnum = mouse.GetAttachedItemIndex()
        if attachedType in self.__BagSlotTypes():
            if not self.__PlaceBagItem(attachedType, attachedSlot, attachedVnum, slot):
                mouse.DeattachObject()
                return
        elif attachedType == inv.player.SLOT_TYPE_PRIVATE_SHOP:
            mouse.RunCallBack("INVENTORY")
        elif attachedType == inv.player.SLOT_TYPE_SHOP:
            inv.net.SendShopBuyPacket(attachedSlot)
        elif attachedType == inv.player.SLOT_TYPE_SAFEBOX:
            if attachedVnum == inv.player.ITEM_MONEY:
                inv.net.SendSafeboxWithdrawMoneyPacket(attachedCount)
                inv.snd.PlaySound(inv._MONEY_SOUND)
            elif inv.app.QEL_ENABLE_SPECIAL_STORAGE:
                inv.net.SendSafeboxCheckoutPacket(attachedSlot, self.__ShownWindow(), slot)
            else:
                inv.net.SendSafeboxCheckoutPacket(attachedSlot, slot)
        elif attachedType == inv.player.SLOT_TYPE_MALL:
            inv.net.SendMallCheckoutPacket(attachedSlot, slot)
        mouse.DeattachObject()

    def __PlaceBagItem(self, attachedType, attachedSlot, attachedVnum, slot):
        """Sends the request that puts a carried bag item down on the empty cell; False when
        nothing may be sent."""
        window = inv.player.SlotTypeToInvenType(attachedType)
        if inv.player.IsDSEquipmentSlot(window, attachedSlot):
            return False
        shownWindow = self.__ShownWindow()
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE and window != shownWindow:
            inv.item.SelectItem(attachedVnum)
            width, height = inv.item.GetItemSize()
            grid = getattr(self, "grid", None)
            if grid and not grid.is_empty(slot, width, height):
                return False
        count = inv.mouseModule.mouseController.GetAttachedItemCount()
        if inv.app.QEL_ENABLE_SPLIT_ITEMS and self.dlgPickSplitItem and self.dlgPickSplitItem.IsSplitAll():
            inv.net.SendChatPacket("/split_items %d %d %d %d" % (attachedSlot, window, count, slot))
            self.dlgPickSplitItem.SplitClear()
        elif inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.__SendMoveItemPacket(window, attachedSlot, shownWindow, slot, count)
        else:
            self.__SendMoveItemPacket(attachedSlot, slot, count)
        if inv.item.IsRefineScroll(attachedVnum):
            self.wndItem.SetUseMode(False)
        return True

    def UseItemSlot(self, slotIndex):
        if inv.app.GetCursor() == inv.app.SELL:
            return
        if inv.constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            return
        if (getattr(inv.constInfo, "QEL_ENABLE_BONUS_CHANGER", False)
                and getattr(inv.constInfo, "IS_BONUS_CHANGER", False)):
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(slotIndex)
        if self.__OfferToOpenWindow(slot):
            return
        self.__UseItem(slot)
        inv.mouseModule.mouseController.DeattachObject()
        self.OverOutItem()

    def __OfferToOpenWindow(self, slot):
        """The rows of the use chain that hand the item to an open window or answer a key
        combination instead of using it; True when one of them took the use."""
        window = self.__ShownWindow()
        interface = getattr(self, "interface", None)
        ctrl = inv.app.IsPressed(inv.app.DIK_LCONTROL)
        alt = inv.app.IsPressed(inv.app.DIK_LALT)
        shift = inv.app.IsPressed(inv.app.DIK_LSHIFT)
        if inv.app.QEL_ENABLE_CHECKINOUT:
            if inv.exchange.isTrading() and slot < inv.player.EQUIPMENT_SLOT_START:
                inv.net.SendExchangeItemAddPacket(window, slot, -1)
                return True
            if interface and interface.SafeboxIsShow() and slot < inv.player.EQUIPMENT_SLOT_START:
                if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
                    inv.net.SendSafeboxCheckinPacket(window, slot, -1)
                else:
                    inv.net.SendSafeboxCheckinPacket(slot)
                return True
        if inv.app.QEL_ENABLE_RENDER_TARGET_SYSTEM and ctrl and alt:
            interface.OpenRenderTargetWindow(0, inv.player.GetItemIndex(window, slot))
            return True
        if inv.app.QEL_ENABLE_ALIGNMENT_SYSTEM and ctrl:
            vnum = inv.player.GetItemIndex(window, slot)
            if inv.constInfo.IsFastAlignmentItem(vnum):
                inv.net.SendChatPacket("/fast_alignment %d %d %d %d" %
                                       (inv.player.GetItemCount(window, slot), vnum, window, slot))
                return True
        if inv.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.isShowDeleteItemDlg():
            self.wndDeleteItem.AddItemWithoutMouse(inv.player.SlotTypeToInvenType(self.__ShownSlotType()), slot)
            return True
        if (inv.app.QEL_ENABLE_CHANGELOOK_SYSTEM and interface and getattr(interface, "wndChangeLook", None)
                and interface.wndChangeLook.isOpen):
            inv.changelook.Add(inv.player.INVENTORY, slot, 255)
            return True
        if inv.app.ENABLE_ZUBSHOP_RENEWAL and self.__OfferToOfflineShop(window, slot, interface, ctrl, alt, shift):
            return True
        refine = getattr(self, "wndDragonSoulRefine", None)
        if inv.app.ENABLE_DRAGON_SOUL_SYSTEM and refine and refine.IsShow():
            refine.AutoSetItem((window, slot), 1)
            return True
        if inv.app.ENABLE_ACCE_COSTUME_SYSTEM and self.isShowAcceWindow():
            inv.acce.Add(window, slot, 255)
            return True
        return False
