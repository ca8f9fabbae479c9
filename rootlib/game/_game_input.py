"""The mouse buttons and the item, money and cheque drops of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too.
"""
import game

from _py2compat import py2_int


def _ChequeName(module, name):
    """A cheque request or the cheque item number: the engine modules have them only when built with
    the second currency, and the cheque arms that ask for them run only with that switch on."""
    return getattr(module, name)


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    if game.app.QEL_ENABLE_ITEMSHOP:
        def RefreshCoins(self, ep, mp):
            if not self.interface:
                return
            if self.interface.wndItemShop:
                self.interface.wndItemShop.SetDragonCoin(py2_int(ep), py2_int(mp))
            if game.app.QEL_ENABLE_WHEEL_OF_FORTUNE and self.interface.wndMultiWheel:
                self.interface.wndMultiWheel.SetDragonCoin(py2_int(ep))

    if game.app.QEL_ENABLE_ANIMATED_WINDOW:
        def HideWindows(self):
            if self.interface:
                self.interface.HideWindows()
            if game.app.QEL_ENABLE_TELEPORT_DUNGEON and hasattr(self, "questionReJoinDialogDict"):
                for dialog in list(self.questionReJoinDialogDict.values()):
                    dialog.Hide()

    def ToggleChatSettings(self):
        if not self.interface.IsOpenChat():
            self.ShowMouseImage()
            return
        if game.systemSetting.GetChatStop():
            game.systemSetting.SetChatStop(0)
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.CHAT_START)
        else:
            game.systemSetting.SetChatStop(1)
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.CHAT_STOP)

    # -----------------------------------------------------------------------------------------
    # Mouse buttons and putting carried items on characters

    def OnMouseLeftButtonDown(self):
        if not self.interface:
            return None
        if self.interface.BUILD_OnMouseLeftButtonDown():
            return None
        if game.mouseModule.mouseController.isAttached():
            self.CheckFocus()
            return True
        if game.ui.GetHyperlink():
            return None
        self.CheckFocus()
        game.player.SetMouseState(game.player.MBT_LEFT, game.player.MBS_PRESS)
        return True

    def OnMouseLeftButtonUp(self):
        if not self.interface:
            return None
        if self.interface.BUILD_OnMouseLeftButtonUp():
            return None

        controller = game.mouseModule.mouseController
        if controller.isAttached():
            attachedType = controller.GetAttachedType()
            attachedItemIndex = controller.GetAttachedItemIndex()
            attachedItemSlotPos = controller.GetAttachedSlotNumber()
            attachedItemCount = controller.GetAttachedItemCount()
            attachedChequeCount = controller.GetAttachedChequeCount() if game.app.ENABLE_CHEQUE_SYSTEM else 0

            if attachedType == game.player.SLOT_TYPE_QUICK_SLOT:
                game.player.RequestDeleteGlobalQuickSlot(attachedItemSlotPos)
            elif attachedType == game.player.SLOT_TYPE_INVENTORY:
                if attachedItemIndex == game.player.ITEM_MONEY:
                    self.__PutMoney(attachedType, attachedItemCount, self.PickingCharacterIndex, attachedChequeCount)
                else:
                    self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                                   self.PickingCharacterIndex)
            elif attachedType == game.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
                self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                               self.PickingCharacterIndex)

            if game.app.QEL_ENABLE_SPECIAL_STORAGE and attachedType in self.__SpecialStorageSlotTypes():
                self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                               self.PickingCharacterIndex)

            controller.DeattachObject()
            return True

        hyperlink = game.ui.GetHyperlink()
        if hyperlink:
            if game.app.IsPressed(game.app.DIK_LALT):
                game.ime.PasteString(game.chat.GetLinkFromHyperlink(hyperlink))
            else:
                self.interface.MakeHyperlinkTooltip(hyperlink)
            return None

        game.player.SetMouseState(game.player.MBT_LEFT, game.player.MBS_CLICK)
        return True

    @staticmethod
    def __SpecialStorageSlotTypes():
        return (game.player.SLOT_TYPE_UPGRADE_INVENTORY, game.player.SLOT_TYPE_BOOK_INVENTORY,
                game.player.SLOT_TYPE_STONE_INVENTORY, game.player.SLOT_TYPE_CHANGE_INVENTORY,
                game.player.SLOT_TYPE_GIFTBOX_INVENTORY)

    def __IsPutItemSource(self, attachedType):
        if attachedType in (game.player.SLOT_TYPE_INVENTORY, game.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY):
            return True
        return bool(game.app.QEL_ENABLE_SPECIAL_STORAGE) and attachedType in self.__SpecialStorageSlotTypes()

    def __PutItem(self, attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount, dstChrID):
        if not self.__IsPutItemSource(attachedType):
            return
        attachedInvenType = game.player.SlotTypeToInvenType(attachedType)
        if game.chr.HasInstance(self.PickingCharacterIndex) and game.player.GetMainCharacterIndex() != dstChrID:
            if attachedType == game.player.SLOT_TYPE_INVENTORY and game.player.IsEquipmentSlot(attachedItemSlotPos):
                self.stream.popupWindow.Close()
                self.stream.popupWindow.Open(game.localeInfo.EXCHANGE_FAILURE_EQUIP_ITEM, 0, game.localeInfo.UI_OK)
            elif game.chr.IsNPC(dstChrID):
                game.net.SendGiveItemPacket(dstChrID, attachedInvenType, attachedItemSlotPos, attachedItemCount)
                if game.app.QEL_ENABLE_REFINE_RENEWAL:
                    game.constInfo.AUTO_REFINE_TYPE = 2
                    npcData = game.constInfo.AUTO_REFINE_DATA["NPC"]
                    npcData[0] = dstChrID
                    npcData[1] = attachedInvenType
                    npcData[2] = attachedItemSlotPos
                    npcData[3] = attachedItemCount
            else:
                game.net.SendExchangeStartPacket(dstChrID)
                game.net.SendExchangeItemAddPacket(attachedInvenType, attachedItemSlotPos, 0)
        else:
            self.__DropItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount)

    def __PutMoney(self, attachedType, attachedMoney, dstChrID, attachedChequeCount=0):
        if game.chr.HasInstance(dstChrID) and game.player.GetMainCharacterIndex() != dstChrID:
            game.net.SendExchangeStartPacket(dstChrID)
            game.net.SendExchangeElkAddPacket(attachedMoney)
            if game.app.ENABLE_CHEQUE_SYSTEM and attachedChequeCount:
                _ChequeName(game.net, "SendExchangeChequeAddPacket")(attachedChequeCount)
            return
        if game.app.ENABLE_CHEQUE_SYSTEM and attachedChequeCount > 0 and not attachedMoney:
            self.__DropCheque(attachedType, attachedChequeCount)
            return
        self.__DropMoney(attachedType, attachedMoney)

    def OnMouseRightButtonDown(self):
        self.CheckFocus()
        if game.mouseModule.mouseController.isAttached() == True:
            game.mouseModule.mouseController.DeattachObject()
        else:
            game.player.SetMouseState(game.player.MBT_RIGHT, game.player.MBS_PRESS)
        return True

    def OnMouseRightButtonUp(self):
        if game.mouseModule.mouseController.isAttached() == True:
            return True
        game.player.SetMouseState(game.player.MBT_RIGHT, game.player.MBS_CLICK)
        return True

    def OnMouseMiddleButtonDown(self):
        game.player.SetMouseMiddleButtonState(game.player.MBS_PRESS)

    def OnMouseMiddleButtonUp(self):
        game.player.SetMouseMiddleButtonState(game.player.MBS_CLICK)

    # -----------------------------------------------------------------------------------------
    # Dropping items, money and cheques

    def __RefusePrivateShopDrop(self):
        if game._IsBuildingPrivateShop():
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.DROP_ITEM_FAILURE_PRIVATE_SHOP)
            return True
        return False

    def __RefusalPopup(self, text):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(text, 0, game.localeInfo.UI_OK)

    def __OpenDropQuestion(self, text, **attributes):
        dialog = game.uiCommon.QuestionDialog()
        dialog.SetText(text)
        dialog.SetAcceptEvent(lambda arg=True: self.RequestDropItem(arg))
        dialog.SetCancelEvent(lambda arg=False: self.RequestDropItem(arg))
        dialog.Open()
        for name, value in attributes.items():
            setattr(dialog, name, value)
        self.itemDropQuestionDialog = dialog

    def __DropMoney(self, attachedType, attachedMoney):
        if self.__RefusePrivateShopDrop():
            return
        if attachedMoney >= game.ITEM_DROP_LIMIT:
            self.__RefusalPopup(game.localeInfo.DROP_MONEY_FAILURE_1000_OVER)
            return
        self.__OpenDropQuestion(game.localeInfo.DO_YOU_DROP_MONEY % attachedMoney,
                                dropType=attachedType, dropCount=attachedMoney, dropNumber=game.player.ITEM_MONEY)

    if game.app.ENABLE_CHEQUE_SYSTEM:
        def __DropCheque(self, attachedType, attachedMoney):
            if self.__RefusePrivateShopDrop():
                return
            if attachedMoney >= game.ITEM_DROP_LIMIT:
                self.__RefusalPopup(game.localeInfo.DROP_CHEQUE_FAILURE_1000_OVER)
                return
            self.__OpenDropQuestion(game.localeInfo.DO_YOU_DROP_CHEQUE % attachedMoney, dropType=attachedType,
                                    dropCount=attachedMoney, dropNumber=_ChequeName(game.player, "ITEM_CHEQUE"))

    def __DropItem(self, attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount):
        if self.__RefusePrivateShopDrop():
            return
        if attachedType == game.player.SLOT_TYPE_INVENTORY and game.player.IsEquipmentSlot(attachedItemSlotPos):
            self.__RefusalPopup(game.localeInfo.DROP_ITEM_FAILURE_EQUIP_ITEM)
            return

        if attachedType == game.player.SLOT_TYPE_INVENTORY:
            dropItemIndex = game.player.GetItemIndex(attachedItemSlotPos)
            handOverType = game.player.SlotTypeToInvenType(attachedType)
        elif attachedType == game.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
            dropItemIndex = game.player.GetItemIndex(game.player.DRAGON_SOUL_INVENTORY, attachedItemSlotPos)
            handOverType = game.player.DRAGON_SOUL_INVENTORY
        elif game.app.QEL_ENABLE_SPECIAL_STORAGE and attachedType in self.__SpecialStorageSlotTypes():
            handOverType = game.player.SlotTypeToInvenType(attachedType)
            dropItemIndex = game.player.GetItemIndex(handOverType, attachedItemSlotPos)
        else:
            return

        game.item.SelectItem(dropItemIndex)
        questionText = game.localeInfo.HOW_MANY_ITEM_DO_YOU_DROP(game.item.GetItemName(), attachedItemCount)

        if game.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.interface:
            self.interface.AddNewItem(handOverType, attachedItemSlotPos)
            return

        self.__OpenDropQuestion(questionText, dropType=attachedType, dropNumber=attachedItemSlotPos,
                                dropCount=attachedItemCount)
        game.constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def RequestDropItem(self, answer):
        if not self.itemDropQuestionDialog:
            return
        if answer:
            dropType = self.itemDropQuestionDialog.dropType
            dropCount = self.itemDropQuestionDialog.dropCount
            dropNumber = self.itemDropQuestionDialog.dropNumber
            if dropType == game.player.SLOT_TYPE_INVENTORY:
                if dropNumber == game.player.ITEM_MONEY:
                    game.net.SendGoldDropPacketNew(dropCount)
                    game.snd.PlaySound(game.MONEY_SOUND)
                elif (game.app.ENABLE_CHEQUE_SYSTEM and not game.app.DISABLE_CHEQUE_DROP
                      and dropNumber == _ChequeName(game.player, "ITEM_CHEQUE")):
                    _ChequeName(game.net, "SendGoldChequePacketNew")(dropCount)
                    game.snd.PlaySound(game.MONEY_SOUND)
                else:
                    self.__SendDropItemPacket(dropNumber, dropCount)
            elif dropType == game.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
                self.__SendDropItemPacket(dropNumber, dropCount, game.player.DRAGON_SOUL_INVENTORY)
            if game.app.QEL_ENABLE_SPECIAL_STORAGE and dropType in self.__SpecialStorageSlotTypes():
                self.__SendDropItemPacket(dropNumber, dropCount, game.player.SlotTypeToInvenType(dropType))

        self.itemDropQuestionDialog.Close()
        self.itemDropQuestionDialog = None
        game.constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def __SendDropItemPacket(self, itemVNum, itemCount, itemInvenType=game.player.INVENTORY):
        if game._IsBuildingPrivateShop():
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.DROP_ITEM_FAILURE_PRIVATE_SHOP)
            return
        game.net.SendItemDropPacketNew(itemInvenType, itemVNum, itemCount)
