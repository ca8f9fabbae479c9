"""The main character's inventory window and the side windows around it: the costume window,
the belt inventory, the side-button column, the bravery cape window with its tab and slider,
and the inventory tabs of the paged equipment panel."""
import ui
import _chatlink
import player
import mouseModule
import net
import app
import snd
import item
import chat
import uiScriptLocale
import uiRefine
import uiAttachVarek
import uiPickMoney
import uiCommon
import localeInfo
import constInfo
import ime
import wndMgr
import dbg
import _py2compat

if app.QEL_ENABLE_EVOLUTION_SYSTEM:
    import uiattachevolution
if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
    import changelook
if app.QEL_ENABLE_CHECKINOUT:
    import exchange
if app.QEL_ENABLE_SPLIT_ITEMS:
    import uiPickSplitItem
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import acce
if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop
if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
    import uiAttachBonus
if app.ENABLE_CHEQUE_SYSTEM:
    import uiToolTip
    import uiPickETC

import uiPrivateShopBuilder
import _fragment

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (uiRefine, uiAttachVarek, uiPickMoney, ime, dbg, _py2compat, _chatlink)
if app.QEL_ENABLE_EVOLUTION_SYSTEM:
    _FRAGMENT_NAMES += (uiattachevolution,)
if app.QEL_ENABLE_CHECKINOUT:
    _FRAGMENT_NAMES += (exchange,)
if app.QEL_ENABLE_SPLIT_ITEMS:
    _FRAGMENT_NAMES += (uiPickSplitItem,)
if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
    _FRAGMENT_NAMES += (uiAttachBonus,)
if app.ENABLE_CHEQUE_SYSTEM:
    _FRAGMENT_NAMES += (uiToolTip, uiPickETC)

# Imported for the modules' own set-up only.
_IMPORTED_ONLY = (uiScriptLocale, wndMgr)

ITEM_FLAG_APPLICABLE = 1 << 14

if app.QEL_ENABLE_NEW_BRAVE_CAPE:
    DISTANCE = 4000
    BRAVE_CAPE_ITEM_IDX = 199999
    BRAVE_CAPE_ENABLE_RANGE = True
    IMG_DIR = "bravery_cape/"


def _PlayerCheque():
    """The player's cheques; an engine built without the cheque store offers no player.GetCheque,
    and a player then holds none."""
    return getattr(player, "GetCheque", lambda: 0)()


_PICK_SOUND = "sound/ui/pick.wav"
_MONEY_SOUND = "sound/ui/money.wav"

_HIDDEN_LOOK = ("hidecostume/button_hide_0.tga", "hidecostume/button_hide_1.tga", "hidecostume/button_hide_0.tga")
_SHOWN_LOOK = ("hidecostume/button_show_0.tga", "hidecostume/button_show_1.tga", "hidecostume/button_show_0.tga")

_SAFEBOX_PAGE = "SafeBox"
_SELF_STACK_SCROLLS = (71052, 71051, 71084, 71085)
_BONUS_ITEMS = (88898, 88899, 88900, 88901, 88902, 88903)
_BONUS_CHANGERS = (71151, 76023, 71084, 88899, 88900, 88901, 88902, 88903, 88904, 88905, 88906, 88907, 88908)
_EVOLUTION_ITEM = 39092
_BONUS_ITEM = 88898
_REMOVE_SOCKET_ITEMS = (200059, 200060)
_ACCESSORY_SOCKET_ITEM = 200058
_SASH_MATERIAL_COLOUR = (36.0 / 255.0, 222.0 / 255.0, 3.0 / 255.0, 1.0)


def _IsBuildingPrivateShop():
    return uiPrivateShopBuilder.IsBuildingPrivateShop()


def _RememberRefine(scrollSlotPos, targetSlotPos):
    """Keeps the scroll and target of a refine request for the refine dialog to repeat."""
    if app.QEL_ENABLE_REFINE_RENEWAL:
        constInfo.AUTO_REFINE_TYPE = 1
        constInfo.AUTO_REFINE_DATA["ITEM"][0] = scrollSlotPos
        constInfo.AUTO_REFINE_DATA["ITEM"][1] = targetSlotPos


def _HiddenCostumeState(part):
    """The stored hidden state of a costume part as the server last reported it."""
    if part == 1:
        return constInfo.HIDDEN_BODY_COSTUME
    if part == 2:
        return constInfo.HIDDEN_HAIR_COSTUME
    if part == 3:
        return constInfo.HIDDEN_ACCE_COSTUME if app.ENABLE_ACCE_COSTUME_SYSTEM else 0
    if part == 4:
        return constInfo.HIDDEN_WEAPON_COSTUME if app.ENABLE_WEAPON_COSTUME_SYSTEM else 0
    if part == 5:
        return constInfo.HIDDEN_WING_COSTUME if app.QEL_ENABLE_WING_COSTUME_SYSTEM else 0
    return 0


def _SendHideCostume(part):
    # The request always asks for the opposite of the stored state; the server's report sets it.
    net.SendChatPacket("/hide_costume %d %d" % (part, 0 if _HiddenCostumeState(part) else 1))


def _SetHideLook(button, hide):
    up, over, down = _HIDDEN_LOOK if hide else _SHOWN_LOOK
    button.SetUpVisual(up)
    button.SetOverVisual(over)
    button.SetDownVisual(down)
    if hide:
        button.Down()
    else:
        button.SetUp()


def _BindSlotEvents(slotWindow, owner, emptySlotTooltip=False):
    slotWindow.SetSelectEmptySlotEvent(ui.__mem_func__(owner.SelectEmptySlot))
    slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(owner.SelectItemSlot))
    slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    slotWindow.SetUseSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    slotWindow.SetOverInItemEvent(ui.__mem_func__(owner.OverInItem))
    slotWindow.SetOverOutItemEvent(ui.__mem_func__(owner.OverOutItem))
    if emptySlotTooltip:
        slotWindow.SetOverEmptySlotEvent(ui.__mem_func__(owner.OnOverEmptySlot))


# The costume and belt windows and the side menu live in their own fragment.
_uiinventory_costume = _fragment.load("_uiinventory_costume")
CostumeWindow = _uiinventory_costume.CostumeWindow
BeltInventoryWindow = _uiinventory_costume.BeltInventoryWindow
if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
    InventorySideButtons = _uiinventory_costume.InventorySideButtons


class InventoryWindow(ui.ScriptWindow):

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if self.visibleBtnList:
                self.__SetHideEvent(0, constInfo.HIDDEN_BODY_COSTUME)
                self.__SetHideEvent(1, constInfo.HIDDEN_HAIR_COSTUME)
                if app.ENABLE_ACCE_COSTUME_SYSTEM:
                    self.__SetHideEvent(2, constInfo.HIDDEN_ACCE_COSTUME)
                if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                    self.__SetHideEvent(5, constInfo.HIDDEN_WING_COSTUME)
                if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                    self.__SetHideEvent(3, constInfo.HIDDEN_WEAPON_COSTUME)
            if self.wndCostume:
                self.wndCostume.RefreshVisibleCostume()

        def __SetHideEvent(self, slot, hide=False):
            if slot >= len(self.visibleBtnList):
                return
            _SetHideLook(self.visibleBtnList[slot], hide)

        def __VisibleCostume(self, part, hidden):
            _SendHideCostume(part)

    def __OfferToOfflineShop(self, window, slot, interface, ctrl, alt, shift):
        if alt and shift:
            vnum = player.GetItemIndex(window, slot)
            if vnum != 0:
                item.SelectItem(vnum)
                interface.InstantSearch(item.GetItemName())
            return True
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            vnum = player.GetItemIndex(window, slot)
            if vnum == 200026:
                board = zubshop.GetShopSkinBoard()
                if board:
                    board.Open()
                return True
            if vnum == 200025:
                if ctrl or app.IsPressed(app.DIK_RCONTROL):
                    for _ in range(min(player.GetItemCount(window, slot), 10)):
                        self.__UseItem(slot)
                    self.OverOutItem()
                    return True
            elif vnum == 50400:
                interface.ToggleZubshopBusinessBoard()
                return True
        board = zubshop.GetBusinessBoard()
        if board is None:
            return False
        item.SelectItem(player.GetItemIndex(window, slot))
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            return False
        if board.IsCreatingAuction():
            zubshop.AddItemOnAuction(window, slot)
            return True
        if board.IsShow():
            zubshop.AddItemOnShop(window, slot)
            return True
        return False

    def __SelectedTarget(self, dstSlotPos):
        """The target's item number with its prototype selected, or 0 for an empty cell."""
        vnum = self.__TargetVnum(dstSlotPos)
        if vnum != 0:
            item.SelectItem(vnum)
        return vnum

    @staticmethod
    def __AttributeTypes(dstSlotPos):
        return [player.GetItemAttribute(dstSlotPos, index)[0] for index in range(4)]

    def __CanCleanBrokenVarekStone(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_WEAPON:
            return False
        return any(player.GetItemVarekSocket(dstSlotPos, index) == constInfo.ERROR_VAREK_STONE for index in range(4))

    def __CanChangeItemAttrList(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos):
            return False
        if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return any(attrType != 0 for attrType in self.__AttributeTypes(dstSlotPos))

    def __CanAddItemAttr(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos):
            return False
        if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return sum(1 for attrType in self.__AttributeTypes(dstSlotPos) if attrType != 0) < 4

    if app.ENABLE_USE_COSTUME_ATTR:
        def __CanChangeCostumeAttrList(self, dstSlotPos):
            if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_COSTUME:
                return False
            return any(attrType != 0 for attrType in self.__AttributeTypes(dstSlotPos))

        def __CanResetCostumeAttr(self, dstSlotPos):
            return self.__CanChangeCostumeAttrList(dstSlotPos)

    def __IsAccessoryTarget(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_ARMOR:
            return False
        return item.GetItemSubType() in (item.ARMOR_WRIST, item.ARMOR_NECK, item.ARMOR_EAR)

    def __CanAddAccessorySocket(self, dstSlotPos):
        if not self.__IsAccessoryTarget(dstSlotPos):
            return False
        maxCount = player.GetItemVarekSocket(dstSlotPos, 1)
        limit = 3
        if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and \
                mouseModule.mouseController.GetAttachedItemIndex() == _ACCESSORY_SOCKET_ITEM:
            limit = 4
        return maxCount < limit

    def __CanPutAccessorySocket(self, dstSlotPos, mtrlVnum):
        if not self.__IsAccessoryTarget(dstSlotPos):
            return False
        curCount = player.GetItemVarekSocket(dstSlotPos, 0)
        maxCount = player.GetItemVarekSocket(dstSlotPos, 1)
        if mtrlVnum != constInfo.GET_ACCESSORY_MATERIAL_VNUM(self.__TargetVnum(dstSlotPos), item.GetItemSubType()):
            return False
        return curCount < maxCount

    def __CanAttachVarekReported(self, varekIndex, targetSlotPos, itemName):
        """Whether the stone fits the target; each refusal the engine names is said in the chat."""
        result = player.CanAttachVarek(varekIndex, targetSlotPos)
        if result == player.ATTACH_VAREK_NOT_MATCHABLE_ITEM:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_CAN_NOT_ATTACH(itemName))
        if result == player.ATTACH_VAREK_NO_MATCHABLE_SOCKET:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_NO_SOCKET(itemName))
        elif result == player.ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_NO_GOLD_SOCKET(itemName))
        elif result == player.ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_EQUIP_ITEM)
        return result == player.ATTACH_VAREK_OK

    def __OpenDetachQuestion(self, scrollIndex, targetIndex, selects):
        """Opens the detach question; `selects` says which item numbers have their prototype
        selected before it is read."""
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.REFINE_DO_YOU_SEPARATE_VAREK)
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            if selects(targetIndex):
                item.SelectItem(targetIndex)
            if item.GetItemType() == item.ITEM_TYPE_COSTUME and item.GetItemSubType() == item.COSTUME_TYPE_ACCE:
                if selects(scrollIndex):
                    item.SelectItem(scrollIndex)
                if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                    self.questionDialog.SetText(localeInfo.ACCE_DO_YOU_CLEAN)
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.OnDetachVarekFromItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def RefineItem(self, scrollInv, scrollSlotPos, targetSlotPos):
            scrollIndex = player.GetItemIndex(scrollInv, scrollSlotPos)
            if player.CanRefine(scrollIndex, targetSlotPos) != player.REFINE_OK:
                return
            _RememberRefine(scrollSlotPos, targetSlotPos)
            self.__SendUseItemToItemPacket(scrollInv, scrollSlotPos, targetSlotPos)

        def AttachVarekToItem(self, varekInv, varekSlotPos, targetSlotPos):
            varekIndex = player.GetItemIndex(varekInv, varekSlotPos)
            if varekIndex > 0:
                item.SelectItem(varekIndex)
            if not self.__CanAttachVarekReported(varekIndex, targetSlotPos, item.GetItemName()):
                return
            self.attachVarekDialog.SetVarekInv(varekInv)
            self.attachVarekDialog.Open(varekSlotPos, targetSlotPos)

        def DetachVarekFromItem(self, scroolInv, scrollSlotPos, targetSlotPos):
            scrollIndex = player.GetItemIndex(scroolInv, scrollSlotPos)
            targetIndex = player.GetItemIndex(self.__ShownWindow(), targetSlotPos)
            if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
                if scrollIndex > 0:
                    item.SelectItem(scrollIndex)
                if item.GetValue(0) == changelook.CLEAN_ATTR_VALUE0:
                    self.__SendUseItemToItemPacket(scroolInv, scrollSlotPos, targetSlotPos)
                    return
            if not player.CanDetach(scrollIndex, targetSlotPos):
                text = localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM
                if app.ENABLE_ACCE_COSTUME_SYSTEM:
                    if scrollIndex > 0:
                        item.SelectItem(scrollIndex)
                    if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                        text = localeInfo.ACCE_FAILURE_CLEAN
                chat.AppendChat(chat.CHAT_TYPE_INFO, text)
                return
            self.__OpenDetachQuestion(scrollIndex, targetIndex, lambda index: index > 0)
            self.questionDialog.sourceInv = scroolInv
            self.questionDialog.sourcePos = scrollSlotPos
            self.questionDialog.targetPos = targetSlotPos

    else:
        # Without the storage categories every position lies in the main inventory.
        def RefineItem(self, scrollSlotPos, targetSlotPos):
            scrollIndex = player.GetItemIndex(scrollSlotPos)
            if player.CanRefine(scrollIndex, targetSlotPos) != player.REFINE_OK:
                return
            _RememberRefine(scrollSlotPos, targetSlotPos)
            self.__SendUseItemToItemPacket(scrollSlotPos, targetSlotPos)

        def AttachVarekToItem(self, varekSlotPos, targetSlotPos):
            varekIndex = player.GetItemIndex(varekSlotPos)
            item.SelectItem(varekIndex)
            if self.__CanAttachVarekReported(varekIndex, targetSlotPos, item.GetItemName()):
                self.attachVarekDialog.Open(varekSlotPos, targetSlotPos)

        def DetachVarekFromItem(self, scrollSlotPos, targetSlotPos):
            scrollIndex = player.GetItemIndex(scrollSlotPos)
            targetIndex = player.GetItemIndex(targetSlotPos)
            if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
                if scrollIndex > 0:
                    item.SelectItem(scrollIndex)
                if item.GetValue(0) == changelook.CLEAN_ATTR_VALUE0:
                    self.__SendUseItemToItemPacket(scrollSlotPos, targetSlotPos)
                    return
            if not player.CanDetach(scrollIndex, targetSlotPos):
                text = localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM
                if app.ENABLE_ACCE_COSTUME_SYSTEM:
                    item.SelectItem(scrollIndex)
                    if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                        text = localeInfo.ACCE_FAILURE_CLEAN
                chat.AppendChat(chat.CHAT_TYPE_INFO, text)
                return
            self.__OpenDetachQuestion(scrollIndex, targetIndex, lambda index: True)
            self.questionDialog.sourcePos = scrollSlotPos
            self.questionDialog.targetPos = targetSlotPos

    def OnDetachVarekFromItem(self):
        if self.questionDialog is None:
            return
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.__SendUseItemToItemPacket(self.questionDialog.sourceInv, self.questionDialog.sourcePos,
                                           self.questionDialog.targetPos)
        else:
            self.__SendUseItemToItemPacket(self.questionDialog.sourcePos, self.questionDialog.targetPos)
        self.OnCloseQuestionDialog()

    if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE:
        def __OpenRemoveSocketDialog(self):
            dlg = uiCommon.QuestionDialog2()
            dlg.SetText1(localeInfo.ACCESSORY_REMOVE_SOCKET_LINE1)
            dlg.SetText2(localeInfo.ACCESSORY_REMOVE_SOCKET_LINE2)
            dlg.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptRemoveSocket))
            dlg.SetCancelEvent(ui.__mem_func__(self.__OnCancelRemoveSocket))
            dlg.Open()
            self.removeSocketDialog = dlg

        def __OnAcceptRemoveSocket(self):
            if app.QEL_ENABLE_SPECIAL_STORAGE:
                self.__SendUseItemToItemPacket(self.removeSocketSrcInv, self.removeSocketSrcSlot,
                                               self.removeSocketDstSlot)
            else:
                self.__SendUseItemToItemPacket(self.removeSocketSrcSlot, self.removeSocketDstSlot)
            self.removeSocketDialog.Close()
            self.removeSocketDialog = None

        def __OnCancelRemoveSocket(self):
            self.removeSocketDialog.Close()
            self.removeSocketDialog = None

    if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
        def AttachBonusToItem(self, sourceWindowType, sourceSlotPos, targetWindowType, targetSlotPos):
            item.SelectItem(player.GetItemIndex(targetWindowType, targetSlotPos))
            itemType = item.GetItemType()
            if itemType not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
                return False
            if itemType == item.ITEM_TYPE_WEAPON:
                refused = (item.APPLY_NORMAL_HIT_DAMAGE_BONUS, item.APPLY_SKILL_DAMAGE_BONUS)
                for index in (0, 1):
                    if player.GetItemAttribute(targetWindowType, targetSlotPos, index)[0] in refused:
                        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NEW_ATTRIBUTE_TEXT_6)
                        return False
            if self.attachBonusDialog is not None:
                self.attachBonusDialog.inventoryRef = self
                self.attachBonusDialog.Open(sourceSlotPos, targetSlotPos, sourceWindowType, targetWindowType)
            return None

    def AttachEvolutionToItem(self, targetWindowType, targetSlotPos):
        item.SelectItem(player.GetItemIndex(targetWindowType, targetSlotPos))
        if item.GetItemType() != item.ITEM_TYPE_WEAPON or item.GetItemSubType() == item.WEAPON_ARROW:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EVOLUTION_WEAPON_ONLY)
            return False
        self.attachEvolutionDialog.EvolutionQuestion(targetWindowType, targetSlotPos)
        return None

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def AttachSpecialToInv(self, window, index):
            itemVnum = player.GetItemIndex(window, index)
            if itemVnum > 0:
                item.SelectItem(itemVnum)
            width, height = item.GetItemSize()
            pos = self.grid.find_blank(width, height)
            if pos == -1:
                return False
            if self.MoveTime > app.GetTime():
                chat.AppendChat(chat.CHAT_TYPE_INFO, getattr(localeInfo, "FAST_MOVE_TIME", "Too fast!"))
                return None
            self.MoveTime = app.GetTime() + 0.5
            self.__SendMoveItemPacket(window, index, self.__ShownWindow(), pos, player.GetItemCount(window, index))
            return True

    def __SellItem(self, itemSlotPos):
        if player.IsEquipmentSlot(itemSlotPos):
            return
        self.sellingSlotNumber = itemSlotPos
        window = self.__ShownWindow()
        itemIndex = player.GetItemIndex(window, itemSlotPos)
        itemCount = player.GetItemCount(window, itemSlotPos)
        self.sellingSlotitemIndex = itemIndex
        self.sellingSlotitemCount = itemCount
        item.SelectItem(itemIndex)
        if item.IsAntiFlag(item.ANTIFLAG_SELL):
            popup = uiCommon.PopupDialog()
            popup.SetText(localeInfo.SHOP_CANNOT_SELL_ITEM)
            popup.SetAcceptEvent(ui.__mem_func__(self.__OnClosePopupDialog))
            popup.Open()
            self.popup = popup
            return
        price = item.GetISellItemPrice()
        if item.Is1GoldItem():
            # A sale price of none per gold has no value: nothing is paid for it.
            price = itemCount // price if price > 0 else 0
        else:
            price = price * itemCount
        if not app.ENABLE_NO_SELL_PRICE_DIVIDED_BY_5:
            price //= 5
        itemName = item.GetItemName()
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.DO_YOU_SELL_ITEM(itemName, itemCount, price))
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.SellItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()
        self.questionDialog.count = itemCount
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        def SellItem(self):
            window = self.__ShownWindow()
            if self.sellingSlotitemIndex == player.GetItemIndex(window, self.sellingSlotNumber) and \
                    self.sellingSlotitemCount == player.GetItemCount(window, self.sellingSlotNumber):
                net.SendShopSellPacketNew(window, self.sellingSlotNumber, self.questionDialog.count)
                snd.PlaySound(_MONEY_SOUND)
            self.OnCloseQuestionDialog()
    else:
        def SellItem(self):
            if self.sellingSlotitemIndex == player.GetItemIndex(self.sellingSlotNumber) and \
                    self.sellingSlotitemCount == player.GetItemCount(self.sellingSlotNumber):
                net.SendShopSellPacketNew(player.INVENTORY, self.sellingSlotNumber, self.questionDialog.count)
                snd.PlaySound(_MONEY_SOUND)
            self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if not self.questionDialog:
            return
        self.questionDialog.Close()
        self.questionDialog = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def __OnClosePopupDialog(self):
        self.popup = None

    def OverInItem(self, overSlotPos):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.tooltipItem.IsInventory = True
            if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
                interface.tooltipItem.IsRenderTarget = True
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(overSlotPos)
        self.wndItem.SetUsableItem(False)
        if app.ENABLE_HIGHLIGHT_NEW_ITEM and slot in self.listHighlightedSlot:
            self.listHighlightedSlot.remove(slot)
            self.wndItem.DeactivateSlot(overSlotPos)
        mouse = mouseModule.mouseController
        if mouse.isAttached():
            attachedType = mouse.GetAttachedType()
            if attachedType in self.__BagSlotTypes():
                attachedSlot = mouse.GetAttachedSlotNumber()
                attachedVnum = mouse.GetAttachedItemIndex()
                if attachedVnum != player.ITEM_MONEY and self.__CanUseCarriedItemOn(attachedVnum, attachedSlot,
                                                                                    slot, attachedType):
                    self.wndItem.SetUsableItem(True)
                    # Without the storage categories an applicable hover only marks the slot.
                    if app.QEL_ENABLE_SPECIAL_STORAGE:
                        self.wndItem.SetUseMode(True)
                    self.ShowToolTip(slot)
                    return
        self.ShowToolTip(slot)

    def __CanUseCarriedItemOn(self, attachedVnum, attachedSlot, slot, attachedType):
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            return self.__CanUseSrcItemToDstItem(attachedVnum, attachedSlot, slot, attachedType)
        return self.__CanUseSrcItemToDstItem(attachedVnum, attachedSlot, slot)

    def ShowToolTip(self, slotIndex):
        if self.tooltipItem is None:
            return
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.tooltipItem.SetInventoryItem(slotIndex, self.__ShownWindow())
        else:
            self.tooltipItem.SetInventoryItem(slotIndex)

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.tooltipItem.IsInventory = False
            if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
                interface.tooltipItem.IsRenderTarget = False
            if app.QEL_ENABLE_AUTO_SKILL_READER:
                interface.tooltipItem.item_skillbooks = False
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()

    if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        EQUIPMENT_SLOT_NAMES = {}

        def __BuildSlotNames(self):
            if self.EQUIPMENT_SLOT_NAMES:
                return
            names = {
                item.EQUIPMENT_BODY: uiScriptLocale.SLOT_EQUIPMENT_BODY,
                item.EQUIPMENT_HEAD: uiScriptLocale.SLOT_EQUIPMENT_HEAD,
                item.EQUIPMENT_SHOES: uiScriptLocale.SLOT_EQUIPMENT_SHOES,
                item.EQUIPMENT_WRIST: uiScriptLocale.SLOT_EQUIPMENT_WRIST,
                item.EQUIPMENT_WEAPON: uiScriptLocale.SLOT_EQUIPMENT_WEAPON,
                item.EQUIPMENT_NECK: uiScriptLocale.SLOT_EQUIPMENT_NECK,
                item.EQUIPMENT_EAR: uiScriptLocale.SLOT_EQUIPMENT_EAR,
                item.EQUIPMENT_ARROW: uiScriptLocale.SLOT_EQUIPMENT_ARROW,
                item.EQUIPMENT_SHIELD: uiScriptLocale.SLOT_EQUIPMENT_SHIELD,
                item.EQUIPMENT_UNIQUE1: uiScriptLocale.SLOT_EQUIPMENT_UNIQUE1,
                item.EQUIPMENT_UNIQUE2: uiScriptLocale.SLOT_EQUIPMENT_UNIQUE2,
                item.EQUIPMENT_BELT: uiScriptLocale.SLOT_EQUIPMENT_BELT,
                item.EQUIPMENT_PENDANT: uiScriptLocale.SLOT_EQUIPMENT_PENDANT,
                item.EQUIPMENT_GLOVE: uiScriptLocale.SLOT_EQUIPMENT_GLOVE,
                item.EQUIPMENT_PVM_SHIELD: uiScriptLocale.SLOT_EQUIPMENT_PVM_SHIELD,
                item.EQUIPMENT_RING_1: uiScriptLocale.SLOT_EQUIPMENT_RING_1,
                item.EQUIPMENT_RING_2: uiScriptLocale.SLOT_EQUIPMENT_RING_2,
                item.EQUIPMENT_RING_3: uiScriptLocale.SLOT_EQUIPMENT_RING_3,
                item.EQUIPMENT_RING_4: uiScriptLocale.SLOT_EQUIPMENT_RING_4,
                item.EQUIPMENT_RING_5: uiScriptLocale.SLOT_EQUIPMENT_RING_5,
                item.EQUIPMENT_RING_6: uiScriptLocale.SLOT_EQUIPMENT_RING_6,
                item.EQUIPMENT_RING_7: uiScriptLocale.SLOT_EQUIPMENT_RING_7,
                item.EQUIPMENT_RING_8: uiScriptLocale.SLOT_EQUIPMENT_RING_8,
                item.EQUIPMENT_RING_9: uiScriptLocale.SLOT_EQUIPMENT_RING_9,
                item.EQUIPMENT_RING_10: uiScriptLocale.SLOT_EQUIPMENT_RING_10,
                item.EQUIPMENT_RING_11: uiScriptLocale.SLOT_EQUIPMENT_RING_11,
                item.COSTUME_SLOT_BODY: uiScriptLocale.SLOT_COSTUME_BODY,
                item.COSTUME_SLOT_HAIR: uiScriptLocale.SLOT_COSTUME_HAIR,
                item.COSTUME_SLOT_MOUNT: uiScriptLocale.SLOT_COSTUME_MOUNT,
                item.COSTUME_SLOT_WEAPON: uiScriptLocale.SLOT_COSTUME_WEAPON,
                item.COSTUME_SLOT_ACCE: uiScriptLocale.SLOT_COSTUME_ACCE,
                item.COSTUME_SLOT_PET: uiScriptLocale.SLOT_COSTUME_PET,
            }
            if hasattr(item, "EQUIPMENT_GLOW_WEAPON"):
                names[item.EQUIPMENT_GLOW_WEAPON] = getattr(uiScriptLocale, "SLOT_GLOW_WEAPON", "")
                names[item.EQUIPMENT_GLOW_ARMOR] = getattr(uiScriptLocale, "SLOT_GLOW_ARMOR", "")
            self.EQUIPMENT_SLOT_NAMES = names

        def OnOverEmptySlot(self, slotIndex):
            self.__BuildSlotNames()
            tooltip = self.tooltipItem
            if slotIndex == item.EQUIPMENT_BELT:
                if tooltip:
                    tooltip.HideToolTip()
                return
            name = self.EQUIPMENT_SLOT_NAMES.get(slotIndex, "")
            if not tooltip:
                return
            if not name:
                tooltip.HideToolTip()
                return
            tooltip.ClearToolTip()
            tooltip.toolTipWidth = 0
            tooltip.AutoAppendNewTextLineResize(name, tooltip.NORMAL_COLOR)
            tooltip.AlignHorizonalCenter()
            tooltip.ShowToolTip()

    if app.ENABLE_CHEQUE_SYSTEM:
        def OverInToolTip(self, arg):
            (x, y) = wndMgr.GetMousePosition()
            self.toolTip.ClearToolTip()
            self.toolTip.SetThinBoardSize(11 * len(arg))
            self.toolTip.SetToolTipPosition(x + 5, y - 5)
            self.toolTip.AppendTextLine(arg, 0xFFFFFF00)
            self.toolTip.Show()

        def OverOutToolTip(self):
            self.toolTip.Hide()

        def EventProgress(self, event_type, idx):
            if "mouse_over_in" == str(event_type):
                if idx == 0:
                    self.OverInToolTip(localeInfo.CHEQUE_SYSTEM_UNIT_ZAVE)
                elif idx == 1:
                    self.OverInToolTip(localeInfo.CHEQUE_SYSTEM_UNIT_WON)
            elif "mouse_over_out" == str(event_type):
                self.OverOutToolTip()


# The loading, binding, showing and closing of the window of InventoryWindow live in their own fragment.
_uiinventory_layout = _fragment.load("_uiinventory_layout")
_fragment.adopt(InventoryWindow, _uiinventory_layout.InventoryWindow)

# The pages, the bag slots, their marks and the window's moves of InventoryWindow live in their own fragment.
_uiinventory_slots = _fragment.load("_uiinventory_slots")
_fragment.adopt(InventoryWindow, _uiinventory_slots.InventoryWindow)

# Selecting, moving and using items and putting one item onto another of InventoryWindow live in their own fragment.
_uiinventory_use = _fragment.load("_uiinventory_use")
_fragment.adopt(InventoryWindow, _uiinventory_use.InventoryWindow)

# Refining, stones, evolution, selling and the slot tooltips of InventoryWindow live in their own fragment.
_uiinventory_attach = _fragment.load("_uiinventory_attach")
_fragment.adopt(InventoryWindow, _uiinventory_attach.InventoryWindow)


# The brave cape window and the page buttons live in their own fragment.
_uiinventory_extra = _fragment.load("_uiinventory_extra")
if app.QEL_ENABLE_NEW_BRAVE_CAPE:
    _CreateWindow = _uiinventory_extra._CreateWindow
    _RoundedRange = _uiinventory_extra._RoundedRange
    BraveCapeButtonWindow = _uiinventory_extra.BraveCapeButtonWindow
    BraveCapeWindow = _uiinventory_extra.BraveCapeWindow
if constInfo.QEL_ENABLE_INVENTORY_PAGES:
    InventoryTabsWindow = _uiinventory_extra.InventoryTabsWindow
