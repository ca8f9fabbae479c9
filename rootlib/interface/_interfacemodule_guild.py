"""The guild war and guild building calls of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface

DUEL_MAP_NAME = "varek2_map_t3"


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    # Guild war and guild building placement

    def IsInDuelMap(self):
        return iface.background.GetCurrentMapName() == DUEL_MAP_NAME

    def OnStartGuildWar(self, guildSelf, guildOpp):
        self.wndGuild.OnStartGuildWar(guildSelf, guildOpp)
        key = iface.uiGuild.GetGVGKey(guildSelf, guildOpp)
        if key not in self.guildScoreBoardDict:
            board = iface.uiGuild.GuildWarScoreBoard()
            board.Open(guildSelf, guildOpp)
            board.Show()
            self.guildScoreBoardDict[key] = board
        if iface.app.QEL_ENABLE_GUILD_STATISTICS:
            if self.wndGuildWarScoreRank:
                self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = iface.uiGuild.GuildWarScoreRankTable()

    def OnEndGuildWar(self, guildSelf, guildOpp):
        self.wndGuild.OnEndGuildWar(guildSelf, guildOpp)
        key = iface.uiGuild.GetGVGKey(guildSelf, guildOpp)
        if key not in self.guildScoreBoardDict:
            return
        self.guildScoreBoardDict[key].Destroy()
        del self.guildScoreBoardDict[key]
        if iface.app.QEL_ENABLE_GUILD_STATISTICS and self.wndGuildWarScoreRank:
            self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = None

    def UpdateMemberCount(self, gulidID1, memberCount1, guildID2, memberCount2):
        key = iface.uiGuild.GetGVGKey(gulidID1, guildID2)
        if key in self.guildScoreBoardDict:
            self.guildScoreBoardDict[key].UpdateMemberCount(gulidID1, memberCount1, guildID2, memberCount2)

    def OnRecvGuildWarPoint(self, gainGuildID, opponentGuildID, point):
        key = iface.uiGuild.GetGVGKey(gainGuildID, opponentGuildID)
        if key in self.guildScoreBoardDict:
            self.guildScoreBoardDict[key].SetScore(gainGuildID, opponentGuildID, point)

    def BULID_EnterGuildArea(self, areaID):
        if iface.player.GetMainCharacterName() != iface.guild.GetGuildMasterName():
            return
        if areaID != iface.player.GetGuildID():
            return
        self.wndGameButton.ShowBuildButton()

    def BULID_ExitGuildArea(self, areaID):
        self.wndGameButton.HideBuildButton()

    def BUILD_OpenWindow(self):
        self.wndGuildBuilding = iface.uiGuild.BuildGuildBuildingWindow()
        self.wndGuildBuilding.Open()
        self.wndGuildBuilding.wnds = self.__HideWindows()
        self.wndGuildBuilding.SetCloseEvent(iface.ui.__mem_func__(self.BUILD_CloseWindow))

    def BUILD_CloseWindow(self):
        self.__ShowWindows(self.wndGuildBuilding.wnds)
        self.wndGuildBuilding = None

    def BUILD_OnUpdate(self):
        if not self.wndGuildBuilding:
            return
        if self.wndGuildBuilding.IsPositioningMode():
            import background
            x, y, z = background.GetPickingPoint()
            self.wndGuildBuilding.SetBuildingPosition(x, y, z)

    def BUILD_OnMouseLeftButtonDown(self):
        if not self.wndGuildBuilding:
            return None
        if self.wndGuildBuilding.IsPositioningMode():
            self.wndGuildBuilding.SettleCurrentPosition()
            return True
        if self.wndGuildBuilding.IsPreviewMode():
            return False
        return True

    def BUILD_OnMouseLeftButtonUp(self):
        if iface.app.QEL_ENABLE_ALIGNMENT_SYSTEM and self.wndCharacter and self.wndCharacter.IsShow():
            isOnSlot = getattr(self.wndCharacter, "IsClickOnAlignmentNameSlot", None)
            if isOnSlot and isOnSlot():
                openBoard = getattr(self.wndCharacter, "OpenAlignmentBonusBoard", None)
                if openBoard:
                    openBoard()
                return True
        if not self.wndGuildBuilding:
            return None
        if self.wndGuildBuilding.IsPreviewMode():
            return False
        return True

    # Item routing between inventory windows

    if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
        def AttachInvenItemToOtherWindowSlot(self, slotWindow, slotIndex, pages):
            import exchange
            if exchange.isTrading():
                return False
            if not self.wndInventoryNew or not self.wndInventoryNew.IsShow():
                return False
            if self.wndInventoryNew.categoryPageIndex > 5:
                return False
            if pages in (1, 2, 3, 4, 5):
                self.wndInventoryNew.SetCategoryPage(pages)
            return self.wndInventoryNew.AttachItemFromInventoryToSpecial(slotWindow, slotIndex)

        def AttachSpecialToInv(self, slotWindow, slotIndex):
            if self.wndInventory and self.wndInventory.IsShow():
                self.wndInventory.AttachSpecialToInv(slotWindow, slotIndex)
            return True

        def AttachItemFromSafebox(self, slotIndex, item_type, itemIndex):
            # The special storage is the window that takes an item out of the safebox into a
            # free cell; it is offered the item while the inventory beside it is open.
            if self.wndInventory and self.wndInventory.IsShow() and self.wndInventoryNew:
                self.wndInventoryNew.AttachItemFromSafebox(slotIndex, item_type, itemIndex)
            return True

        def GetNEWInventoryWindow(self):
            return bool(self.wndInventoryNew and self.wndInventoryNew.IsShow())

        def GetSpecialStoragePtr(self):
            if self.wndInventoryNew:
                return self.wndInventoryNew
            return None

        def SpecialInventoryIsShow(self):
            return bool(self.wndInventoryNew and self.wndInventory
                        and self.wndInventoryNew.IsShow() and self.wndInventory.IsShow())

        def SpecialInventoryPage(self):
            return None

        def ToggleInventoryNewWindow(self):
            if iface.player.IsObserverMode() != False:  # noqa: E712
                return
            if self.wndInventoryNew.IsShow() == False:  # noqa: E712
                self.wndInventoryNew.Show()
                self.wndInventoryNew.SetTop()
            else:
                self.wndInventoryNew.OverOutItem()
                self.wndInventoryNew.Close()

    if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def AddNewItem(self, inv, slot):
            if self.wndDeleteItem.IsShow() == False:  # noqa: E712
                self.wndDeleteItem.Open()
            if self.wndDeleteItem and self.wndDeleteItem.IsShow():
                self.wndDeleteItem.AddItemWithoutMouse(inv, slot)
