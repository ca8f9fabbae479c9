"""Refining, stones, evolution, selling and the slot tooltips of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through uiinventory, so that a test that
replaces one there is seen here too.
"""
import uiinventory


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    def __UseItem(self, slotIndex):
        window = self.__ShownWindow()
        vnum = uiinventory.player.GetItemIndex(window, slotIndex)
        uiinventory.item.SelectItem(vnum)
        ctrl = uiinventory.app.IsPressed(uiinventory.app.DIK_LCONTROL)
        alt = uiinventory.app.IsPressed(uiinventory.app.DIK_LALT)
        shift = uiinventory.app.IsPressed(uiinventory.app.DIK_LSHIFT)
        if uiinventory.app.QEL_ENABLE_CHEST_DROP_INFO and (alt or (ctrl and shift)):
            interface = getattr(self, "interface", None)
            if uiinventory.item.HasDropInfo(vnum, bool(alt)) and interface:
                interface.OpenChestDropWindow(vnum, bool(alt), window, slotIndex)
            return
        if uiinventory.app.QEL_ENABLE_MULTI_CHEST and ctrl and not shift and not alt and \
                uiinventory.item.GetItemType() == uiinventory.item.ITEM_TYPE_GIFTBOX:
            if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
                uiinventory.net.SendInstantChestOpenPacket(window, slotIndex)
            else:
                uiinventory.net.SendInstantChestOpenPacket(slotIndex)
            return
        if uiinventory.app.QEL_ENABLE_TITLE_SYSTEM and 200116 <= vnum <= 200123 and \
                uiinventory.player.CheckAffect(uiinventory.chr.NEW_AFFECT_TITLE_SYSTEM, 0):
            self.__OpenTitleConfirm(slotIndex)
            return
        if uiinventory.app.QEL_ENABLE_AUTO_SKILL_READER:
            if vnum in (50300, 50513):
                self.interface.OpenAutoSkillReader("soul_stone" if vnum == 50513 else "normal", 0)
                return
            if vnum == 50525:
                self.interface.OpenAutoSkillReader("blue_soul_stone", 0)
                return
            if uiinventory.app.QEL_ENABLE_PASSIVE_SKILL and 88800 <= vnum <= 88807:
                self.interface.OpenAutoSkillReader("normal", 1)
                return
        if uiinventory.app.QEL_ENABLE_BIOLOG_SYSTEM and 71202 <= vnum <= 71214:
            self.__OpenBiologFinisherConfirm(slotIndex)
            return
        if uiinventory.item.IsFlag(uiinventory.item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.__OpenUseConfirm(slotIndex)
            return
        self.__SendUseItemPacket(slotIndex)

    def __OpenTitleConfirm(self, slotIndex):
        self.titleConfirmDialog = uiinventory.uiCommon.QuestionDialog2()
        self.titleConfirmDialog.SetText1(uiinventory.localeInfo.TITLE_SYSTEM_CONFIRM_1)
        self.titleConfirmDialog.SetText2(uiinventory.localeInfo.TITLE_SYSTEM_CONFIRM_2)
        self.titleConfirmDialog.SetAcceptEvent(uiinventory.ui.__mem_func__(self.__OnTitleConfirmAccept))
        self.titleConfirmDialog.SetCancelEvent(uiinventory.ui.__mem_func__(self.__OnTitleConfirmCancel))
        self.titleConfirmDialog.Open()
        self.titleConfirmDialog.slotIndex = slotIndex

    def __OpenBiologFinisherConfirm(self, slotIndex):
        name = uiinventory.item.GetItemName()
        self.biologFinisherDialog = uiinventory.uiCommon.QuestionDialog()
        self.biologFinisherDialog.SetText(uiinventory.localeInfo.BIOLOG_FINISHER_CONFIRM % name)
        self.biologFinisherDialog.SetWidth(380)
        self.biologFinisherDialog.SetAcceptEvent(uiinventory.ui.__mem_func__(self.__OnBiologFinisherAccept))
        self.biologFinisherDialog.SetCancelEvent(uiinventory.ui.__mem_func__(self.__OnBiologFinisherCancel))
        self.biologFinisherDialog.Open()
        self.biologFinisherDialog.slotIndex = slotIndex

    def __OpenUseConfirm(self, slotIndex):
        self.questionDialog = uiinventory.uiCommon.QuestionDialog()
        self.questionDialog.SetText(uiinventory.localeInfo.INVENTORY_REALLY_USE_ITEM)
        self.questionDialog.SetAcceptEvent(uiinventory.ui.__mem_func__(self.__UseItemQuestionDialog_OnAccept))
        self.questionDialog.SetCancelEvent(uiinventory.ui.__mem_func__(self.__UseItemQuestionDialog_OnCancel))
        self.questionDialog.Open()
        self.questionDialog.slotIndex = slotIndex
        uiinventory.constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def __SendUseItemPacket(self, slotPos):
        if uiinventory._IsBuildingPrivateShop():
            uiinventory.chat.AppendChat(
                uiinventory.chat.CHAT_TYPE_INFO,
                uiinventory.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
            uiinventory.net.SendItemUsePacket(self.__ShownWindow(), slotPos)
        else:
            uiinventory.net.SendItemUsePacket(slotPos)

    def __UseItemQuestionDialog_OnAccept(self):
        self.__SendUseItemPacket(self.questionDialog.slotIndex)
        self.OnCloseQuestionDialog()

    def __UseItemQuestionDialog_OnCancel(self):
        self.OnCloseQuestionDialog()

    if uiinventory.app.QEL_ENABLE_BIOLOG_SYSTEM:
        def __OnBiologFinisherAccept(self):
            self.__SendUseItemPacket(self.biologFinisherDialog.slotIndex)
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

        def __OnBiologFinisherCancel(self):
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

    if uiinventory.app.QEL_ENABLE_TITLE_SYSTEM:
        def __OnTitleConfirmAccept(self):
            self.__SendUseItemPacket(self.titleConfirmDialog.slotIndex)
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

        def __OnTitleConfirmCancel(self):
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

    def IsChanger(self, itemVnum, destItemType, destItemSubType):
        return itemVnum in uiinventory._BONUS_CHANGERS

    def __IsUseItem(self, vnum):
        return uiinventory.item.GetUseType(vnum) in self.USE_TYPE_TUPLE or vnum in self.ESYA_KILIT_VNUMS

    if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemInv, srcItemSlotPos, dstItemSlotPos,
                                               attachedSlotType):
            dstWindow = self.__ShownWindow()
            destItemVnum = uiinventory.player.GetItemIndex(dstWindow, dstItemSlotPos)
            if destItemVnum > 0:
                uiinventory.item.SelectItem(destItemVnum)
            destItemType, destItemSubType = uiinventory.item.GetItemType(), uiinventory.item.GetItemSubType()

            if attachedSlotType == uiinventory.player.SLOT_TYPE_INVENTORY and self.__IsUseItem(srcItemVID) and \
                    uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and destItemVnum == srcItemVID:
                self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
                return
            if getattr(uiinventory.constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and destItemVnum > 0 and \
                    self.IsChanger(srcItemVID, destItemType, destItemSubType):
                self.interface.AddToBonusChange(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, srcItemVID)
                return
            if srcItemSlotPos == dstItemSlotPos:
                if attachedSlotType not in (
                    uiinventory.player.SLOT_TYPE_STONE_INVENTORY,
                    uiinventory.player.SLOT_TYPE_CHANGE_INVENTORY):
                    return
                if uiinventory.item.IsVarek(srcItemVID) and self.GetIsCategorySpecial() and \
                        attachedSlotType == uiinventory.player.SLOT_TYPE_STONE_INVENTORY:
                    return
                if uiinventory.item.GetUseType(srcItemVID) == "USE_CHANGE_ATTRIBUTE" and \
                        self.GetIsCategorySpecial() and \
                        attachedSlotType == uiinventory.player.SLOT_TYPE_CHANGE_INVENTORY:
                    return
            if uiinventory.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVID == uiinventory._EVOLUTION_ITEM:
                uiinventory.mouseModule.mouseController.DeattachObject()
                self.AttachEvolutionToItem(dstWindow, dstItemSlotPos)
                return
            if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == uiinventory._BONUS_ITEM:
                self.AttachBonusToItem(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos)
                return
            if attachedSlotType == uiinventory.player.SLOT_TYPE_CHANGE_INVENTORY and self.__IsUseItem(srcItemVID):
                self.__SendUseItemToItemPacketAttr(srcItemSlotPos, dstItemSlotPos, srcItemVID)
                return
            self.__DropByItemKind(srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum)

    else:
        def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemSlotPos, dstItemSlotPos):
            # Every position lies in the main inventory.
            if srcItemSlotPos == dstItemSlotPos:
                return
            inventory = uiinventory.player.INVENTORY
            destItemVnum = 0
            if getattr(uiinventory.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
                destItemVnum = uiinventory.player.GetItemIndex(dstItemSlotPos)
                if destItemVnum > 0:
                    uiinventory.item.SelectItem(destItemVnum)
                    destItemType, destItemSubType = uiinventory.item.GetItemType(), uiinventory.item.GetItemSubType()
                    if self.IsChanger(srcItemVID, destItemType, destItemSubType):
                        self.interface.AddToBonusChange(inventory, srcItemSlotPos, inventory, dstItemSlotPos,
                                                        srcItemVID)
                        return
            if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == uiinventory._BONUS_ITEM:
                self.AttachBonusToItem(inventory, srcItemSlotPos, inventory, dstItemSlotPos)
                return
            self.__DropByItemKind(srcItemVID, inventory, srcItemSlotPos, inventory, dstItemSlotPos, destItemVnum)

    def __DropByItemKind(self, srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum):
        selfStack = uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS
        special = uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE

        # Without the storage categories the requests take the main-inventory forms.
        def useOnTarget():
            if special:
                self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
            else:
                self.__SendUseItemToItemPacket(srcItemSlotPos, dstItemSlotPos)

        def moveOntoTarget():
            if special:
                self.__SendMoveItemPacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)
            else:
                self.__SendMoveItemPacket(srcItemSlotPos, dstItemSlotPos, 0)

        def withSource(method):
            if special:
                method(srcItemInv, srcItemSlotPos, dstItemSlotPos)
            else:
                method(srcItemSlotPos, dstItemSlotPos)

        if uiinventory.item.IsRefineScroll(srcItemVID):
            if selfStack and uiinventory.player.GetItemIndex(srcItemInv, srcItemSlotPos) == \
                    uiinventory.player.GetItemIndex(dstWindow, dstItemSlotPos):
                moveOntoTarget()
            else:
                withSource(self.RefineItem)
                self.wndItem.SetUseMode(False)
        elif uiinventory.item.IsVarek(srcItemVID):
            source = uiinventory.player.GetItemIndex(srcItemInv, srcItemSlotPos)
            target = uiinventory.player.GetItemIndex(dstWindow, dstItemSlotPos)
            if special and selfStack and source == target and uiinventory.item.IsVarek(source) and \
                    uiinventory.item.IsVarek(target):
                moveOntoTarget()
            else:
                withSource(self.AttachVarekToItem)
        elif uiinventory.item.IsDetachScroll(srcItemVID):
            withSource(self.DetachVarekFromItem)
        elif uiinventory.item.IsKey(srcItemVID):
            useOnTarget()
        elif ((uiinventory.player.GetItemFlags(srcItemSlotPos) & uiinventory.ITEM_FLAG_APPLICABLE)
              == uiinventory.ITEM_FLAG_APPLICABLE):
            useOnTarget()
        elif self.__IsUseItem(srcItemVID):
            if uiinventory.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and srcItemVID in uiinventory._REMOVE_SOCKET_ITEMS:
                self.removeSocketSrcInv = srcItemInv
                self.removeSocketSrcSlot = srcItemSlotPos
                self.removeSocketDstSlot = dstItemSlotPos
                self.__OpenRemoveSocketDialog()
            else:
                useOnTarget()
        elif selfStack and srcItemVID in uiinventory._SELF_STACK_SCROLLS:
            useOnTarget()
        elif uiinventory.player.IsEquipmentSlot(dstItemSlotPos):
            if uiinventory.item.IsEquipmentVID(srcItemVID):
                self.__UseItem(srcItemSlotPos)
        elif not special:
            moveOntoTarget()
        elif srcItemInv != dstWindow and destItemVnum > 0:
            return
        else:
            uiinventory.net.SendItemMovePacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)

    if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __SendMoveItemPacket(self, srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount):
            if uiinventory._IsBuildingPrivateShop():
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            uiinventory.net.SendItemMovePacket(srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount)

    else:
        def __SendMoveItemPacket(self, srcSlotPos, dstSlotPos, srcItemCount):
            if uiinventory._IsBuildingPrivateShop():
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            uiinventory.net.SendItemMovePacket(srcSlotPos, dstSlotPos, srcItemCount)

    def __IsUsableItemToItem(self, srcItemVNum, srcSlotPos):
        if uiinventory.item.IsRefineScroll(srcItemVNum) or uiinventory.item.IsVarek(
            srcItemVNum) or uiinventory.item.IsDetachScroll(srcItemVNum) or uiinventory.item.IsKey(srcItemVNum):
            return True
        if (uiinventory.player.GetItemFlags(srcSlotPos) &
                uiinventory.ITEM_FLAG_APPLICABLE) == uiinventory.ITEM_FLAG_APPLICABLE:
            return True
        if uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in uiinventory._SELF_STACK_SCROLLS:
            return True
        if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in uiinventory._BONUS_ITEMS:
            return True
        if uiinventory.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == uiinventory._EVOLUTION_ITEM:
            return True
        return self.__IsUseItem(srcItemVNum)

    if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __SendUseItemToItemPacket(self, srcInv, srcSlotPos, dstSlotPos, srcItemVID=-1):
            if uiinventory._IsBuildingPrivateShop():
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            dstWindow = self.__ShownWindow()
            dstItemVNum = uiinventory.player.GetItemIndex(dstWindow, dstSlotPos)
            srcItemVNum = uiinventory.player.GetItemIndex(srcInv, srcSlotPos)
            if uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and dstItemVNum == srcItemVNum:
                self.__SendMoveItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos, 0)
                return
            uiinventory.net.SendItemUseToItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos)

        def __SendUseItemToItemPacketAttr(self, srcSlotPos, dstSlotPos, srcItemVID):
            if uiinventory._IsBuildingPrivateShop():
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            uiinventory.net.SendItemUseToItemPacket(
                uiinventory.player.CHANGE_INVENTORY,
                srcSlotPos,
                uiinventory.player.INVENTORY,
                dstSlotPos)

    else:
        def __SendUseItemToItemPacket(self, srcSlotPos, dstSlotPos):
            if uiinventory._IsBuildingPrivateShop():
                uiinventory.chat.AppendChat(
                    uiinventory.chat.CHAT_TYPE_INFO,
                    uiinventory.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            dstItemVNum = uiinventory.player.GetItemIndex(dstSlotPos)
            srcItemVNum = uiinventory.player.GetItemIndex(srcSlotPos)
            if uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and dstItemVNum == srcItemVNum:
                self.__SendMoveItemPacket(srcSlotPos, dstSlotPos, 0)
                return
            uiinventory.net.SendItemUseToItemPacket(srcSlotPos, dstSlotPos)

    def __TargetVnum(self, dstSlotPos):
        return uiinventory.player.GetItemIndex(self.__ShownWindow(), dstSlotPos)

    def __CanUseSrcItemToDstItem(self, srcItemVNum, srcSlotPos, dstSlotPos, srcSlotType=None):
        if not uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE:
            if srcSlotPos == dstSlotPos:
                return False
        else:
            if srcSlotType is None:
                sameInventory = True
            else:
                sameInventory = uiinventory.player.SlotTypeToInvenType(srcSlotType) == self.__ShownWindow()
            if sameInventory and srcSlotPos == dstSlotPos and not uiinventory.item.IsVarek(srcItemVNum) and \
                    uiinventory.item.GetUseType(srcItemVNum) != "USE_CHANGE_ATTRIBUTE":
                return False
            if uiinventory.item.IsVarek(srcItemVNum):
                return True
        if uiinventory.item.IsRefineScroll(srcItemVNum):
            if uiinventory.player.CanRefine(srcItemVNum, dstSlotPos) == uiinventory.player.REFINE_OK:
                return True
            return (bool(uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and self.__TargetVnum(dstSlotPos)
                    == srcItemVNum))
        # Reached only without the storage categories, which take every stone above.
        if uiinventory.item.IsVarek(srcItemVNum):
            return uiinventory.player.CanAttachVarek(srcItemVNum, dstSlotPos) == uiinventory.player.ATTACH_VAREK_OK
        if uiinventory.item.IsDetachScroll(srcItemVNum):
            return uiinventory.player.CanDetach(srcItemVNum, dstSlotPos) == uiinventory.player.DETACH_VAREK_OK
        if uiinventory.item.IsKey(srcItemVNum):
            return bool(uiinventory.player.CanUnlock(srcItemVNum, dstSlotPos))
        if (uiinventory.player.GetItemFlags(srcSlotPos) &
                uiinventory.ITEM_FLAG_APPLICABLE) == uiinventory.ITEM_FLAG_APPLICABLE:
            return True
        if uiinventory.constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in uiinventory._SELF_STACK_SCROLLS:
            return True
        if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in uiinventory._BONUS_ITEMS:
            return self.__TargetType(dstSlotPos) in (
                uiinventory.item.ITEM_TYPE_WEAPON,
                uiinventory.item.ITEM_TYPE_ARMOR)
        if uiinventory.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == uiinventory._EVOLUTION_ITEM:
            return self.__TargetType(dstSlotPos) == uiinventory.item.ITEM_TYPE_WEAPON and \
                uiinventory.item.GetItemSubType() != uiinventory.item.WEAPON_ARROW
        if srcItemVNum in self.ESYA_KILIT_VNUMS:
            return True
        return self.__CanUseByUseType(srcItemVNum, dstSlotPos)

    def __TargetType(self, dstSlotPos):
        vnum = self.__TargetVnum(dstSlotPos)
        if vnum == 0:
            return None
        uiinventory.item.SelectItem(vnum)
        return uiinventory.item.GetItemType()

    def __CanUseByUseType(self, srcItemVNum, dstSlotPos):
        useType = uiinventory.item.GetUseType(srcItemVNum)
        if useType == "USE_CLEAN_SOCKET":
            return self.__CanCleanBrokenVarekStone(dstSlotPos)
        if useType == "USE_CHANGE_ATTRIBUTE":
            return self.__CanChangeItemAttrList(dstSlotPos)
        if useType in ("USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2"):
            return self.__CanAddItemAttr(dstSlotPos)
        if useType == "USE_ADD_ACCESSORY_SOCKET":
            return self.__CanAddAccessorySocket(dstSlotPos)
        if useType == "USE_PUT_INTO_ACCESSORY_SOCKET":
            return self.__CanPutAccessorySocket(dstSlotPos, srcItemVNum)
        if useType == "USE_PUT_INTO_BELT_SOCKET":
            print(("USE_PUT_INTO_BELT_SOCKET", srcItemVNum, self.__TargetVnum(dstSlotPos)))
            return self.__TargetType(dstSlotPos) == uiinventory.item.ITEM_TYPE_BELT
        if uiinventory.app.ENABLE_USE_COSTUME_ATTR and useType in ("USE_CHANGE_COSTUME_ATTR", "USE_RESET_COSTUME_ATTR"):
            return self.__CanChangeCostumeAttrList(dstSlotPos)
        return False
