"""Refining, stones, evolution, selling and the slot tooltips of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through the alias inv, so that a test that
replaces one there is seen here too.
"""
import chr

import uiinventory as inv


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    def __UseItem(self, slotIndex):
        window = self.__ShownWindow()
        vnum = inv.player.GetItemIndex(window, slotIndex)
        inv.item.SelectItem(vnum)
        ctrl = inv.app.IsPressed(inv.app.DIK_LCONTROL)
        alt = inv.app.IsPressed(inv.app.DIK_LALT)
        shift = inv.app.IsPressed(inv.app.DIK_LSHIFT)
        if inv.app.QEL_ENABLE_CHEST_DROP_INFO and (alt or (ctrl and shift)):
            interface = getattr(self, "interface", None)
            if inv.item.HasDropInfo(vnum, bool(alt)) and interface:
                interface.OpenChestDropWindow(vnum, bool(alt), window, slotIndex)
            return
        if inv.app.QEL_ENABLE_MULTI_CHEST and ctrl and not shift and not alt and \
                inv.item.GetItemType() == inv.item.ITEM_TYPE_GIFTBOX:
            if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
                inv.net.SendInstantChestOpenPacket(window, slotIndex)
            else:
                inv.net.SendInstantChestOpenPacket(slotIndex)
            return
        if inv.app.QEL_ENABLE_TITLE_SYSTEM and 200116 <= vnum <= 200123 and \
                inv.player.CheckAffect(chr.NEW_AFFECT_TITLE_SYSTEM, 0):
            self.__OpenTitleConfirm(slotIndex)
            return
        if inv.app.QEL_ENABLE_AUTO_SKILL_READER:
            if vnum in (50300, 50513):
                self.interface.OpenAutoSkillReader("soul_stone" if vnum == 50513 else "normal", 0)
                return
            if vnum == 50525:
                self.interface.OpenAutoSkillReader("blue_soul_stone", 0)
                return
            if inv.app.QEL_ENABLE_PASSIVE_SKILL and 88800 <= vnum <= 88807:
                self.interface.OpenAutoSkillReader("normal", 1)
                return
        if inv.app.QEL_ENABLE_BIOLOG_SYSTEM and 71202 <= vnum <= 71214:
            self.__OpenBiologFinisherConfirm(slotIndex)
            return
        if inv.item.IsFlag(inv.item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.__OpenUseConfirm(slotIndex)
            return
        self.__SendUseItemPacket(slotIndex)

    def __OpenTitleConfirm(self, slotIndex):
        self.titleConfirmDialog = inv.uiCommon.QuestionDialog2()
        self.titleConfirmDialog.SetText1(inv.localeInfo.TITLE_SYSTEM_CONFIRM_1)
        self.titleConfirmDialog.SetText2(inv.localeInfo.TITLE_SYSTEM_CONFIRM_2)
        self.titleConfirmDialog.SetAcceptEvent(inv.ui.__mem_func__(self.__OnTitleConfirmAccept))
        self.titleConfirmDialog.SetCancelEvent(inv.ui.__mem_func__(self.__OnTitleConfirmCancel))
        self.titleConfirmDialog.Open()
        self.titleConfirmDialog.slotIndex = slotIndex

    def __OpenBiologFinisherConfirm(self, slotIndex):
        name = inv.item.GetItemName()
        self.biologFinisherDialog = inv.uiCommon.QuestionDialog()
        self.biologFinisherDialog.SetText(inv.localeInfo.BIOLOG_FINISHER_CONFIRM % name)
        self.biologFinisherDialog.SetWidth(380)
        self.biologFinisherDialog.SetAcceptEvent(inv.ui.__mem_func__(self.__OnBiologFinisherAccept))
        self.biologFinisherDialog.SetCancelEvent(inv.ui.__mem_func__(self.__OnBiologFinisherCancel))
        self.biologFinisherDialog.Open()
        self.biologFinisherDialog.slotIndex = slotIndex

    def __OpenUseConfirm(self, slotIndex):
        self.questionDialog = inv.uiCommon.QuestionDialog()
        self.questionDialog.SetText(inv.localeInfo.INVENTORY_REALLY_USE_ITEM)
        self.questionDialog.SetAcceptEvent(inv.ui.__mem_func__(self.__UseItemQuestionDialog_OnAccept))
        self.questionDialog.SetCancelEvent(inv.ui.__mem_func__(self.__UseItemQuestionDialog_OnCancel))
        self.questionDialog.Open()
        self.questionDialog.slotIndex = slotIndex
        inv.constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def __SendUseItemPacket(self, slotPos):
        if inv._IsBuildingPrivateShop():
            inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            inv.net.SendItemUsePacket(self.__ShownWindow(), slotPos)
        else:
            inv.net.SendItemUsePacket(slotPos)

    def __UseItemQuestionDialog_OnAccept(self):
        self.__SendUseItemPacket(self.questionDialog.slotIndex)
        self.OnCloseQuestionDialog()

    def __UseItemQuestionDialog_OnCancel(self):
        self.OnCloseQuestionDialog()

    if inv.app.QEL_ENABLE_BIOLOG_SYSTEM:
        def __OnBiologFinisherAccept(self):
            self.__SendUseItemPacket(self.biologFinisherDialog.slotIndex)
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

        def __OnBiologFinisherCancel(self):
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

    if inv.app.QEL_ENABLE_TITLE_SYSTEM:
        def __OnTitleConfirmAccept(self):
            self.__SendUseItemPacket(self.titleConfirmDialog.slotIndex)
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

        def __OnTitleConfirmCancel(self):
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

    if getattr(inv.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def IsChanger(self, itemVnum, destItemType, destItemSubType):
            return itemVnum in inv._BONUS_CHANGERS

    def __IsUseItem(self, vnum):
        return inv.item.GetUseType(vnum) in self.USE_TYPE_TUPLE or vnum in self.ESYA_KILIT_VNUMS

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemInv, srcItemSlotPos, dstItemSlotPos,
                                               attachedSlotType):
            dstWindow = self.__ShownWindow()
            destItemVnum = inv.player.GetItemIndex(dstWindow, dstItemSlotPos)
            if destItemVnum > 0:
                inv.item.SelectItem(destItemVnum)
            destItemType, destItemSubType = inv.item.GetItemType(), inv.item.GetItemSubType()

            if attachedSlotType == inv.player.SLOT_TYPE_INVENTORY and self.__IsUseItem(srcItemVID) and \
                    inv.constInfo.ENABLE_SELF_STACK_SCROLLS and destItemVnum == srcItemVID:
                self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
                return
            if getattr(inv.constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and destItemVnum > 0 and \
                    self.IsChanger(srcItemVID, destItemType, destItemSubType):
                self.interface.AddToBonusChange(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, srcItemVID)
                return
            if srcItemSlotPos == dstItemSlotPos:
                if attachedSlotType not in (
                    inv.player.SLOT_TYPE_STONE_INVENTORY,
                    inv.player.SLOT_TYPE_CHANGE_INVENTORY,
                ):
                    return
                if inv.item.IsVarek(srcItemVID) and self.GetIsCategorySpecial() and \
                        attachedSlotType == inv.player.SLOT_TYPE_STONE_INVENTORY:
                    return
                if inv.item.GetUseType(srcItemVID) == "USE_CHANGE_ATTRIBUTE" and \
                        self.GetIsCategorySpecial() and \
                        attachedSlotType == inv.player.SLOT_TYPE_CHANGE_INVENTORY:
                    return
            if inv.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVID == inv._EVOLUTION_ITEM:
                inv.mouseModule.mouseController.DeattachObject()
                self.AttachEvolutionToItem(dstWindow, dstItemSlotPos)
                return
            if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == inv._BONUS_ITEM:
                self.AttachBonusToItem(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos)
                return
            if attachedSlotType == inv.player.SLOT_TYPE_CHANGE_INVENTORY and self.__IsUseItem(srcItemVID):
                self.__SendUseItemToItemPacketAttr(srcItemSlotPos, dstItemSlotPos, srcItemVID)
                return
            self.__DropByItemKind(srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum)

    else:
        def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemSlotPos, dstItemSlotPos):
            # Every position lies in the main inventory.
            if srcItemSlotPos == dstItemSlotPos:
                return
            inventory = inv.player.INVENTORY
            destItemVnum = 0
            if getattr(inv.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
                destItemVnum = inv.player.GetItemIndex(dstItemSlotPos)
                if destItemVnum > 0:
                    inv.item.SelectItem(destItemVnum)
                    destItemType, destItemSubType = inv.item.GetItemType(), inv.item.GetItemSubType()
                    if self.IsChanger(srcItemVID, destItemType, destItemSubType):
                        self.interface.AddToBonusChange(inventory, srcItemSlotPos, inventory, dstItemSlotPos,
                                                        srcItemVID)
                        return
            if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == inv._BONUS_ITEM:
                self.AttachBonusToItem(inventory, srcItemSlotPos, inventory, dstItemSlotPos)
                return
            self.__DropByItemKind(srcItemVID, inventory, srcItemSlotPos, inventory, dstItemSlotPos, destItemVnum)

    def __DropByItemKind(self, srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum):
        selfStack = inv.constInfo.ENABLE_SELF_STACK_SCROLLS
        special = inv.app.QEL_ENABLE_SPECIAL_STORAGE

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

        # The item module gains its seal-scroll test with the soul binding system.
        if inv.app.ENABLE_SOULBIND_SYSTEM and getattr(inv.item, "IsSealScroll")(srcItemVID):
            useOnTarget()
        elif inv.item.IsRefineScroll(srcItemVID):
            if selfStack and inv.player.GetItemIndex(srcItemInv, srcItemSlotPos) == \
                    inv.player.GetItemIndex(dstWindow, dstItemSlotPos):
                moveOntoTarget()
            else:
                withSource(self.RefineItem)
                self.wndItem.SetUseMode(False)
        elif inv.item.IsVarek(srcItemVID):
            source = inv.player.GetItemIndex(srcItemInv, srcItemSlotPos)
            target = inv.player.GetItemIndex(dstWindow, dstItemSlotPos)
            if special and selfStack and source == target and inv.item.IsVarek(source) and inv.item.IsVarek(target):
                moveOntoTarget()
            else:
                withSource(self.AttachVarekToItem)
        elif inv.item.IsDetachScroll(srcItemVID):
            withSource(self.DetachVarekFromItem)
        elif inv.item.IsKey(srcItemVID):
            useOnTarget()
        elif (inv.player.GetItemFlags(srcItemSlotPos) & inv.ITEM_FLAG_APPLICABLE) == inv.ITEM_FLAG_APPLICABLE:
            useOnTarget()
        elif self.__IsUseItem(srcItemVID):
            if inv.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and srcItemVID in inv._REMOVE_SOCKET_ITEMS:
                self.removeSocketSrcInv = srcItemInv
                self.removeSocketSrcSlot = srcItemSlotPos
                self.removeSocketDstSlot = dstItemSlotPos
                self.__OpenRemoveSocketDialog()
            else:
                useOnTarget()
        elif selfStack and srcItemVID in inv._SELF_STACK_SCROLLS:
            useOnTarget()
        elif inv.player.IsEquipmentSlot(dstItemSlotPos):
            if inv.item.IsEquipmentVID(srcItemVID):
                self.__UseItem(srcItemSlotPos)
        elif not special:
            moveOntoTarget()
        elif srcItemInv != dstWindow and destItemVnum > 0:
            return
        else:
            inv.net.SendItemMovePacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __SendMoveItemPacket(self, srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount):
            if inv._IsBuildingPrivateShop():
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            inv.net.SendItemMovePacket(srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount)

    else:
        def __SendMoveItemPacket(self, srcSlotPos, dstSlotPos, srcItemCount):
            if inv._IsBuildingPrivateShop():
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            inv.net.SendItemMovePacket(srcSlotPos, dstSlotPos, srcItemCount)

    def __IsUsableItemToItem(self, srcItemVNum, srcSlotPos):
        if (inv.item.IsRefineScroll(srcItemVNum) or inv.item.IsVarek(srcItemVNum)
                or inv.item.IsDetachScroll(srcItemVNum) or inv.item.IsKey(srcItemVNum)):
            return True
        if (inv.player.GetItemFlags(srcSlotPos) & inv.ITEM_FLAG_APPLICABLE) == inv.ITEM_FLAG_APPLICABLE:
            return True
        if inv.constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in inv._SELF_STACK_SCROLLS:
            return True
        if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in inv._BONUS_ITEMS:
            return True
        if inv.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == inv._EVOLUTION_ITEM:
            return True
        return self.__IsUseItem(srcItemVNum)

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        def __SendUseItemToItemPacket(self, srcInv, srcSlotPos, dstSlotPos, srcItemVID=-1):
            if inv._IsBuildingPrivateShop():
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            dstWindow = self.__ShownWindow()
            dstItemVNum = inv.player.GetItemIndex(dstWindow, dstSlotPos)
            srcItemVNum = inv.player.GetItemIndex(srcInv, srcSlotPos)
            if inv.constInfo.ENABLE_SELF_STACK_SCROLLS and dstItemVNum == srcItemVNum:
                self.__SendMoveItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos, 0)
                return
            inv.net.SendItemUseToItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos)

        def __SendUseItemToItemPacketAttr(self, srcSlotPos, dstSlotPos, srcItemVID):
            if inv._IsBuildingPrivateShop():
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            inv.net.SendItemUseToItemPacket(inv.player.CHANGE_INVENTORY, srcSlotPos, inv.player.INVENTORY, dstSlotPos)

    else:
        def __SendUseItemToItemPacket(self, srcSlotPos, dstSlotPos):
            if inv._IsBuildingPrivateShop():
                inv.chat.AppendChat(inv.chat.CHAT_TYPE_INFO, inv.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
                return
            dstItemVNum = inv.player.GetItemIndex(dstSlotPos)
            srcItemVNum = inv.player.GetItemIndex(srcSlotPos)
            if inv.constInfo.ENABLE_SELF_STACK_SCROLLS and dstItemVNum == srcItemVNum:
                self.__SendMoveItemPacket(srcSlotPos, dstSlotPos, 0)
                return
            inv.net.SendItemUseToItemPacket(srcSlotPos, dstSlotPos)

    def __TargetVnum(self, dstSlotPos):
        return inv.player.GetItemIndex(self.__ShownWindow(), dstSlotPos)

    def __CanUseSrcItemToDstItem(self, srcItemVNum, srcSlotPos, dstSlotPos, srcSlotType=None):
        if not inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            if srcSlotPos == dstSlotPos:
                return False
        else:
            if srcSlotType is None:
                sameInventory = True
            else:
                sameInventory = inv.player.SlotTypeToInvenType(srcSlotType) == self.__ShownWindow()
            if sameInventory and srcSlotPos == dstSlotPos and not inv.item.IsVarek(srcItemVNum) and \
                    inv.item.GetUseType(srcItemVNum) != "USE_CHANGE_ATTRIBUTE":
                return False
            if inv.item.IsVarek(srcItemVNum):
                return True
        if inv.item.IsRefineScroll(srcItemVNum):
            if inv.player.CanRefine(srcItemVNum, dstSlotPos) == inv.player.REFINE_OK:
                return True
            return (bool(inv.constInfo.ENABLE_SELF_STACK_SCROLLS and self.__TargetVnum(dstSlotPos)
                    == srcItemVNum))
        # Reached only without the storage categories, which take every stone above.
        if inv.item.IsVarek(srcItemVNum):
            return inv.player.CanAttachVarek(srcItemVNum, dstSlotPos) == inv.player.ATTACH_VAREK_OK
        if inv.item.IsDetachScroll(srcItemVNum):
            return inv.player.CanDetach(srcItemVNum, dstSlotPos) == inv.player.DETACH_VAREK_OK
        if inv.item.IsKey(srcItemVNum):
            return bool(inv.player.CanUnlock(srcItemVNum, dstSlotPos))
        if (inv.player.GetItemFlags(srcSlotPos) & inv.ITEM_FLAG_APPLICABLE) == inv.ITEM_FLAG_APPLICABLE:
            return True
        if inv.constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in inv._SELF_STACK_SCROLLS:
            return True
        if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in inv._BONUS_ITEMS:
            return self.__TargetType(dstSlotPos) in (inv.item.ITEM_TYPE_WEAPON, inv.item.ITEM_TYPE_ARMOR)
        if inv.app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == inv._EVOLUTION_ITEM:
            return self.__TargetType(dstSlotPos) == inv.item.ITEM_TYPE_WEAPON and \
                inv.item.GetItemSubType() != inv.item.WEAPON_ARROW
        if srcItemVNum in self.ESYA_KILIT_VNUMS:
            return True
        return self.__CanUseByUseType(srcItemVNum, dstSlotPos)

    def __TargetType(self, dstSlotPos):
        vnum = self.__TargetVnum(dstSlotPos)
        if vnum == 0:
            return None
        inv.item.SelectItem(vnum)
        return inv.item.GetItemType()

    def __CanUseByUseType(self, srcItemVNum, dstSlotPos):
        useType = inv.item.GetUseType(srcItemVNum)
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
            return self.__TargetType(dstSlotPos) == inv.item.ITEM_TYPE_BELT
        if inv.app.ENABLE_USE_COSTUME_ATTR and useType in ("USE_CHANGE_COSTUME_ATTR", "USE_RESET_COSTUME_ATTR"):
            return self.__CanChangeCostumeAttrList(dstSlotPos)
        return False
