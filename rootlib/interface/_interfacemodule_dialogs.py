"""The skill and refresh calls, the exchange, party, shop, storage and system dialogs and the
window toggles of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface

PRIVATE_SHOP_NAME_LENGTH = 32


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    # Engine refresh callbacks, skills, exchange and party

    def OnUseSkill(self, slotIndex, coolTime):
        self.wndCharacter.OnUseSkill(slotIndex, coolTime)
        self.wndTaskBar.OnUseSkill(slotIndex, coolTime)
        self.wndGuild.OnUseSkill(slotIndex, coolTime)

    def OnActivateSkill(self, slotIndex):
        self.wndCharacter.OnActivateSkill(slotIndex)
        self.wndTaskBar.OnActivateSkill(slotIndex)

    def OnDeactivateSkill(self, slotIndex):
        self.wndCharacter.OnDeactivateSkill(slotIndex)
        self.wndTaskBar.OnDeactivateSkill(slotIndex)

    def OnChangeCurrentSkill(self, skillSlotNumber):
        self.wndTaskBar.OnChangeCurrentSkill(skillSlotNumber)

    def SelectMouseButtonEvent(self, dir, event):
        self.wndTaskBar.SelectMouseButtonEvent(dir, event)

    def RefreshAlignment(self):
        self.wndCharacter.RefreshAlignment()

    def __RefreshShownSkillReader(self):
        if iface.app.QEL_ENABLE_AUTO_SKILL_READER and self.wndAutoSkillReader and self.wndAutoSkillReader.IsShow():
            self.wndAutoSkillReader.Refresh()

    def RefreshStatus(self):
        self.wndTaskBar.RefreshStatus()
        self.wndCharacter.RefreshStatus()
        self.wndInventory.RefreshStatus()
        if self.wndEnergyBar:
            self.wndEnergyBar.RefreshStatus()
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.RefreshStatus()
        if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.RefreshStatus()
        self.__RefreshShownSkillReader()

    def RefreshStamina(self):
        self.wndTaskBar.RefreshStamina()

    def RefreshSkill(self):
        self.wndCharacter.RefreshSkill()
        self.wndTaskBar.RefreshSkill()

    if iface.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if self.wndInventory:
                self.wndInventory.RefreshVisibleCostume()

    def RefreshInventory(self):
        self.wndTaskBar.RefreshQuickSlot()
        self.wndInventory.RefreshItemSlot()
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.RefreshItemSlot()
        if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.RefreshItemSlot()
        if iface.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.wndInventory.RefreshVisibleCostume()
        self.__RefreshShownSkillReader()
        if (getattr(iface.constInfo, "QEL_ENABLE_BONUS_CHANGER", False)
                and getattr(iface.constInfo, "IS_BONUS_CHANGER", False)):
            self.UpdateBonusChanger()

    def RefreshCharacter(self):
        self.wndCharacter.RefreshCharacter()
        self.wndTaskBar.RefreshQuickSlot()

    def RefreshQuest(self):
        self.wndCharacter.RefreshQuest()

    def RefreshSafebox(self):
        self.wndSafebox.RefreshSafebox()

    def RefreshMall(self):
        self.wndMall.RefreshMall()

    def OpenItemMall(self):
        if not self.mallPageDlg:
            self.mallPageDlg = iface.uiShop.MallPageDialog()
        self.mallPageDlg.Open()

    def RefreshMessenger(self):
        self.wndMessenger.RefreshMessenger()

    def RefreshGuildInfoPage(self):
        self.wndGuild.RefreshGuildInfoPage()

    def RefreshGuildBoardPage(self):
        self.wndGuild.RefreshGuildBoardPage()

    def RefreshGuildMemberPage(self):
        self.wndGuild.RefreshGuildMemberPage()

    def RefreshGuildMemberPageGradeComboBox(self):
        self.wndGuild.RefreshGuildMemberPageGradeComboBox()

    def RefreshGuildSkillPage(self):
        self.wndGuild.RefreshGuildSkillPage()

    def RefreshGuildGradePage(self):
        self.wndGuild.RefreshGuildGradePage()

    def DeleteGuild(self):
        self.wndMessenger.ClearGuildMember()
        self.wndGuild.DeleteGuild()

    def StartExchange(self):
        self.dlgExchange.OpenDialog()
        self.dlgExchange.Refresh()

    def EndExchange(self):
        self.dlgExchange.CloseDialog()

    def RefreshExchange(self):
        self.dlgExchange.Refresh()

    def AddPartyMember(self, pid, name):
        self.wndParty.AddPartyMember(pid, name)
        self.__ArrangeQuestButton()

    def UpdatePartyMemberInfo(self, pid):
        self.wndParty.UpdatePartyMemberInfo(pid)

    def RemovePartyMember(self, pid):
        self.wndParty.RemovePartyMember(pid)
        self.__ArrangeQuestButton()

    def LinkPartyMember(self, pid, vid):
        self.wndParty.LinkPartyMember(pid, vid)

    def UnlinkPartyMember(self, pid):
        self.wndParty.UnlinkPartyMember(pid)

    def UnlinkAllPartyMember(self):
        self.wndParty.UnlinkAllPartyMember()

    def ExitParty(self):
        self.wndParty.ExitParty()
        self.__ArrangeQuestButton()

    def PartyHealReady(self):
        self.wndParty.PartyHealReady()

    def ChangePartyParameter(self, distributionMode):
        self.wndParty.ChangePartyParameter(distributionMode)

    # Safebox, mall, shops, refine, equipment view and small dialogs

    def OnBlockMode(self, mode):
        self.dlgSystem.OnBlockMode(mode)
        if iface.app.QEL_ENABLE_NEW_GAME_OPTIONS:
            iface.constInfo.blockMode = mode

    def OnChangePKMode(self):
        self.wndCharacter.RefreshAlignment()
        self.dlgSystem.OnChangePKMode()

    def OpenPointResetDialog(self):
        self.dlgPointReset.Show()
        self.dlgPointReset.SetTop()

    def ClosePointResetDialog(self):
        self.dlgPointReset.Close()

    def OpenShopDialog(self, vid):
        if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.wndDeleteItem and self.wndDeleteItem.IsShow():
            self.wndDeleteItem.Close()
        self.wndInventory.Show()
        self.wndInventory.SetTop()
        self.dlgShop.Open(vid)
        self.dlgShop.SetTop()

    def CloseShopDialog(self):
        self.dlgShop.Close()

    def RefreshShopDialog(self):
        self.dlgShop.Refresh()

    def __AskStoragePassword(self, storage, title, prefix):
        # The typed password goes straight into the one chat packet the dialog sends.
        if storage.IsShow():
            return
        self.dlgPassword.SetTitle(title)
        self.dlgPassword.SetSendMessage(prefix)
        self.dlgPassword.ShowDialog()

    def AskSafeboxPassword(self):
        self.__AskStoragePassword(self.wndSafebox, iface.localeInfo.PASSWORD_TITLE, "/safebox_password ")

    def OpenSafeboxWindow(self, size):
        self.dlgPassword.CloseDialog()
        self.wndSafebox.ShowWindow(size)

    def RefreshSafeboxMoney(self):
        self.wndSafebox.RefreshSafeboxMoney()

    def CommandCloseSafebox(self):
        self.wndSafebox.CommandCloseSafebox()

    if iface.app.QEL_ENABLE_CHECKINOUT:
        def SafeboxIsShow(self):
            return bool(self.wndSafebox and self.wndSafebox.IsShow())

    def AskMallPassword(self):
        self.__AskStoragePassword(self.wndMall, iface.localeInfo.MALL_PASSWORD_TITLE, "/mall_password ")

    def OpenMallWindow(self, size):
        self.dlgPassword.CloseDialog()
        self.wndMall.ShowWindow(size)

    def CommandCloseMall(self):
        self.wndMall.CommandCloseMall()

    def OpenRefineDialog(self, targetItemPos, nextGradeItemVnum, cost, prob, type):
        self.dlgRefineNew.Open(targetItemPos, nextGradeItemVnum, cost, prob, type)

    def AppendMaterialToRefineDialog(self, vnum, count):
        self.dlgRefineNew.AppendMaterial(vnum, count)

    if iface.app.QEL_ENABLE_REFINE_RENEWAL:
        def CheckRefineDialog(self, isFail):
            self.dlgRefineNew.CheckRefine(isFail)

    def ShowMouseImage(self):
        self.wndTaskBar.ShowMouseImage()

    def HideMouseImage(self):
        self.wndTaskBar.HideMouseImage()

    def OpenRestartDialog(self):
        self.dlgRestart.OpenDialog()
        self.dlgRestart.SetTop()

    def CloseRestartDialog(self):
        self.dlgRestart.Close()

    def ToggleSystemDialog(self):
        if self.dlgSystem.IsShow() == False:  # noqa: E712  (a shown flag of any kind closes)
            self.dlgSystem.OpenDialog()
            self.dlgSystem.SetTop()
        else:
            self.dlgSystem.Close()

    def OpenSystemDialog(self):
        self.dlgSystem.OpenDialog()
        self.dlgSystem.SetTop()

    def OpenHelpWindow(self):
        self.wndUICurtain.Show()
        self.wndHelp.Open()

    def CloseHelpWindow(self):
        self.wndUICurtain.Hide()
        self.wndHelp.Close()

    def CloseWbWindow(self):
        self.wndWeb.Close()

    def OpenPrivateShopInputNameDialog(self):
        inputDialog = iface.uiCommon.InputDialog()
        inputDialog.SetTitle(iface.localeInfo.PRIVATE_SHOP_INPUT_NAME_DIALOG_TITLE)
        inputDialog.SetMaxLength(PRIVATE_SHOP_NAME_LENGTH)
        inputDialog.SetAcceptEvent(iface.ui.__mem_func__(self.OpenPrivateShopBuilder))
        inputDialog.SetCancelEvent(iface.ui.__mem_func__(self.ClosePrivateShopInputNameDialog))
        inputDialog.Open()
        self.inputDialog = inputDialog

    def ClosePrivateShopInputNameDialog(self):
        self.inputDialog = None
        return True

    def OpenPrivateShopBuilder(self):
        if not self.inputDialog:
            return True
        if not len(self.inputDialog.GetText()):
            return True
        self.privateShopBuilder.Open(self.inputDialog.GetText())
        self.ClosePrivateShopInputNameDialog()
        return True

    def AppearPrivateShop(self, vid, text):
        board = iface.uiPrivateShopBuilder.PrivateShopAdvertisementBoard()
        board.Open(vid, text)
        self.privateShopAdvertisementBoardDict[vid] = board

    def DisappearPrivateShop(self, vid):
        if vid not in self.privateShopAdvertisementBoardDict:
            return
        del self.privateShopAdvertisementBoardDict[vid]
        iface.uiPrivateShopBuilder.DeleteADBoard(vid)

    def OpenEquipmentDialog(self, vid):
        dlg = iface.uiEquipmentDialog.EquipmentDialog()
        dlg.SetItemToolTip(self.tooltipItem)
        dlg.SetCloseEvent(iface.ui.__mem_func__(self.CloseEquipmentDialog))
        dlg.Open(vid)
        self.equipmentDialogDict[vid] = dlg

    def SetEquipmentDialogItem(self, vid, slotIndex, vnum, count):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogItem(slotIndex, vnum, count)

    def SetEquipmentDialogSocket(self, vid, slotIndex, socketIndex, value):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogSocket(slotIndex, socketIndex, value)

    def SetEquipmentDialogAttr(self, vid, slotIndex, attrIndex, type, value):
        if vid in self.equipmentDialogDict:
            self.equipmentDialogDict[vid].SetEquipmentDialogAttr(slotIndex, attrIndex, type, value)

    def CloseEquipmentDialog(self, vid):
        if vid in self.equipmentDialogDict:
            del self.equipmentDialogDict[vid]

    def BINARY_SetObserverMode(self, flag):
        self.wndGameButton.SetObserverMode(flag)

    def BINARY_OpenAtlasWindow(self):
        if self.wndMiniMap:
            self.wndMiniMap.ShowAtlas()

    def BINARY_OpenSelectItemWindow(self):
        self.wndItemSelect.Open()

    # Core window toggles

    def ToggleChat(self):
        if self.wndChat.IsEditMode():
            self.wndChat.CloseChat()
            return
        if iface.constInfo.QEL_ENABLE_TASKBAR_MENU:
            if self.wndExpandedTaskBar.IsShow():
                iface.constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 1
                self.wndExpandedTaskBar.Close()
            else:
                iface.constInfo.QEL_ENABLE_TASKBAR_MENU_WAS_OPEN = 0
        self.wndChat.OpenChat()

    def IsOpenChat(self):
        return self.wndChat.IsEditMode()

    def SetChatFocus(self):
        self.wndChat.SetChatFocus()

    def ToggleMessenger(self):
        if self.wndMessenger.IsShow():
            self.wndMessenger.Hide()
        else:
            self.wndMessenger.SetTop()
            self.wndMessenger.Show()

    def ToggleMiniMap(self):
        if iface.app.IsPressed(iface.app.DIK_LSHIFT) or iface.app.IsPressed(iface.app.DIK_RSHIFT):
            if self.wndMiniMap.isShowMiniMap() == False:  # noqa: E712
                self.wndMiniMap.ShowMiniMap()
                self.wndMiniMap.SetTop()
            else:
                self.wndMiniMap.HideMiniMap()
        else:
            self.wndMiniMap.ToggleAtlasWindow()

    def PressMKey(self):
        if iface.app.IsPressed(iface.app.DIK_LALT) or iface.app.IsPressed(iface.app.DIK_RALT):
            self.ToggleMessenger()
        else:
            self.ToggleMiniMap()

    def SetMapName(self, mapName):
        self.wndMiniMap.SetMapName(mapName)

    def MiniMapScaleUp(self):
        self.wndMiniMap.ScaleUp()

    def MiniMapScaleDown(self):
        self.wndMiniMap.ScaleDown()

    @staticmethod
    def __IsObserving():
        return iface.player.IsObserverMode() != False  # noqa: E712

    def ToggleCharacterWindow(self, state):
        if self.__IsObserving():
            return
        if self.wndCharacter.IsShow() == False:  # noqa: E712
            self.OpenCharacterWindowWithState(state)
        elif state == self.wndCharacter.GetState():
            self.wndCharacter.OverOutItem()
            self.wndCharacter.Hide()
        else:
            self.wndCharacter.SetState(state)

    def OpenCharacterWindowWithState(self, state):
        if self.__IsObserving():
            return
        self.wndCharacter.SetState(state)
        self.wndCharacter.Show()
        self.wndCharacter.SetTop()

    def ToggleCharacterWindowStatusPage(self):
        self.ToggleCharacterWindow("STATUS")

    def OpenCharacterWindowQuestPage(self):
        self.wndCharacter.Show()
        self.wndCharacter.SetState("QUEST")

    def ToggleInventoryWindow(self):
        if self.__IsObserving():
            return
        if self.wndInventory.IsShow() == False:  # noqa: E712
            self.wndInventory.Show()
            self.wndInventory.SetTop()
            if (iface.app.QEL_ENABLE_SPECIAL_STORAGE
                    and iface.constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY
                    and self.wndInventoryNew.IsShow() == False):  # noqa: E712
                self.wndInventoryNew.Show()
                self.wndInventoryNew.SetTop()
        else:
            self.wndInventory.OverOutItem()
            self.wndInventory.Close()

    def ToggleGuildWindow(self):
        if not self.wndGuild.IsShow():
            if self.wndGuild.CanOpen():
                self.wndGuild.Open()
            else:
                iface.chat.AppendChat(iface.chat.CHAT_TYPE_INFO, iface.localeInfo.GUILD_YOU_DO_NOT_JOIN)
        else:
            self.wndGuild.OverOutItem()
            self.wndGuild.Hide()

    def CheckGameButton(self):
        if self.wndGameButton:
            self.wndGameButton.CheckGameButton()

    def __OnClickStatusPlusButton(self):
        self.ToggleCharacterWindow("STATUS")

    def __OnClickSkillPlusButton(self):
        self.ToggleCharacterWindow("SKILL")

    def __OnClickQuestButton(self):
        self.ToggleCharacterWindow("QUEST")

    def __OnClickHelpButton(self):
        iface.player.SetPlayTime(1)
        self.CheckGameButton()
        self.OpenHelpWindow()

    def __OnClickBuildButton(self):
        self.BUILD_OpenWindow()
