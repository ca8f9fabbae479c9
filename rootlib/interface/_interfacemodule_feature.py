"""The expanded task bar, the dragon soul, the crafting cube, the tournament and the switch-gated
windows of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    def GetInventoryWindow(self):
        if self.wndInventory:
            return bool(self.wndInventory.IsShow())
        return None

    # Chat side windows and small toggles

    def ToggleExpandedButton(self):
        if iface.player.IsObserverMode() != False:  # noqa: E712
            return
        if self.wndExpandedTaskBar.IsShow() == False:  # noqa: E712
            self.wndExpandedTaskBar.Show()
            self.wndExpandedTaskBar.SetTop()
            if iface.constInfo.QEL_ENABLE_TASKBAR_MENU:
                iface.constInfo.QEL_ENABLE_TASKBAR_MENU_WARP = 1
        else:
            self.wndExpandedTaskBar.Close()
            if iface.constInfo.QEL_ENABLE_TASKBAR_MENU:
                iface.constInfo.QEL_ENABLE_TASKBAR_MENU_WARP = 0

    if iface.app.ENABLE_ZUBSHOP_RENEWAL:
        def ToggleZubshopBusinessBoard(self):
            if self.wndZubshopBusiness:
                self.wndZubshopBusiness.Toggle()

        def ToggleZubshopSearchShopBoard(self):
            if self.wndZubshopSearchShop:
                self.wndZubshopSearchShop.Toggle()

        def ZubshopBusinessIsShow(self):
            return bool(self.wndZubshopBusiness and self.wndZubshopBusiness.IsShow())

        def InstantSearch(self, name):
            if self.wndZubshopSearchShop:
                self.wndZubshopSearchShop.InstantSearch(name)

        def RefreshZubrakBoard(self):
            if not (self.wndZubshopSearchShop and self.wndZubshopSearchShop.IsShow()):
                return
            self.wndZubshopSearchShop.Hide()
            self.wndZubshopSearchShop.Destroy()
            self.wndZubshopSearchShop = None
            self.wndZubshopSearchShop = iface.uizubshop.ZubrakSearchShopBoard()
            if iface.app.EXTEND_ZUBSHOP_PRO:
                self.wndZubshopSearchShop.SetOpenWhisper(self.__WeakWhisperOpener())
            self.wndZubshopSearchShop.Toggle()
            # The affect display of the game window that shows this interface would otherwise
            # keep calling the destroyed board.
            game = iface.constInfo.GetGameInstance()
            affectShower = getattr(game, "affectShower", None) if getattr(game, "interface", None) is self else None
            if affectShower:
                affectShower.SetSearchShopBoard(self.wndZubshopSearchShop)

        if iface.app.QEL_ZUBSHOP_SEARCH_PREMIUM:
            def RefreshSearchShopStat(self, stat):
                iface.constInfo.premiumTicaretCami = 1 if int(stat) == 1 else 0
                if self.wndZubshopSearchShop:
                    self.wndZubshopSearchShop.Toggle()

    def ToggleChatLogWindow(self):
        if self.wndChatLog.IsShow():
            self.wndChatLog.Hide()
        else:
            self.wndChatLog.Show()

    if iface.app.QEL_ENABLE_CHAT_STOP:
        def ToggleChatStopEvent(self):
            if iface.systemSetting.GetChatStop():
                iface.systemSetting.SetChatStop(0)
                iface.chat.AppendChat(iface.chat.CHAT_TYPE_INFO, iface.localeInfo.CHAT_START)
            else:
                iface.systemSetting.SetChatStop(1)
                iface.chat.AppendChat(iface.chat.CHAT_TYPE_INFO, iface.localeInfo.CHAT_STOP)

    if iface.app.ENABLE_MOVE_CHANNEL:
        def ToggleMoveChannelWindow(self):
            if iface.player.IsObserverMode():
                return
            if self.wndMoveChannel.IsShow():
                self.wndMoveChannel.Hide()
            else:
                self.wndMoveChannel.Open()

    if iface.app.ENABLE_WON_EXCHANGE_WINDOW:
        def ToggleWonExchangeWindow(self):
            if iface.player.IsObserverMode():
                return
            if self.wndWonExchange.IsShow():
                self.wndWonExchange.Close()
            else:
                self.wndWonExchange.Open()
                self.wndWonExchange.SetTop()

    # Dragon soul windows

    def DragonSoulActivate(self, deck):
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.ActivateDragonSoulByExtern(deck)

    def DragonSoulDeactivate(self):
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.DeactivateDragonSoul()

    def Highligt_Item(self, inven_type, inven_pos):
        if inven_type == iface.player.DRAGON_SOUL_INVENTORY:
            if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
                self.wndDragonSoul.HighlightSlot(inven_pos)
        elif iface.app.ENABLE_HIGHLIGHT_NEW_ITEM and inven_type == iface.player.SLOT_TYPE_INVENTORY:
            self.wndInventory.HighlightSlot(inven_pos)
        elif iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.HighlightSlot(inven_type, inven_pos)

    def DragonSoulGiveQuilification(self):
        self.DRAGON_SOUL_IS_QUALIFIED = True
        if self.wndExpandedTaskBar:
            self.wndExpandedTaskBar.SetToolTipText(iface.uiTaskBar.ExpandedTaskBar.BUTTON_DRAGON_SOUL,
                                                   iface.uiScriptLocale.TASKBAR_DRAGON_SOUL)

    def __CanUseDragonSoul(self):
        observing = iface.player.IsObserverMode()
        return observing == False and iface.app.ENABLE_DRAGON_SOUL_SYSTEM  # noqa: E712

    def __ToggleDragonSoul(self, tellWhyNot):
        if not self.__CanUseDragonSoul():
            return
        if self.wndDragonSoul.IsShow() == False:  # noqa: E712
            if self.DRAGON_SOUL_IS_QUALIFIED:
                self.wndDragonSoul.Show()
            elif tellWhyNot:
                self.__TellDragonSoulUnqualified()
        else:
            self.wndDragonSoul.Close()

    def __TellDragonSoulUnqualified(self):
        try:
            self.wndPopupDialog.SetText(iface.localeInfo.DRAGON_SOUL_UNQUALIFIED)
            self.wndPopupDialog.Open()
        except Exception:
            # The popup is made on first need.
            self.wndPopupDialog = iface.uiCommon.PopupDialog()
            self.wndPopupDialog.SetText(iface.localeInfo.DRAGON_SOUL_UNQUALIFIED)
            self.wndPopupDialog.Open()

    def ToggleDragonSoulWindow(self):
        self.__ToggleDragonSoul(True)

    def ToggleDragonSoulWindowWithNoInfo(self):
        self.__ToggleDragonSoul(False)

    def OpenDragonSoulRefineWindow(self):
        if not self.__CanUseDragonSoul():
            return
        if self.wndDragonSoulRefine.IsShow() == False:  # noqa: E712
            self.wndDragonSoulRefine.Show()
            if self.wndDragonSoul is not None and self.wndDragonSoul.IsShow() == False:  # noqa: E712
                self.wndDragonSoul.Show()

    def __IsDragonSoulRefineShown(self):
        return self.__CanUseDragonSoul() and self.wndDragonSoulRefine.IsShow() == True  # noqa: E712

    def CloseDragonSoulRefineWindow(self):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.Close()

    def FailDragonSoulRefine(self, reason, inven_type, inven_pos):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.RefineFail(reason, inven_type, inven_pos)

    def SucceedDragonSoulRefine(self, inven_type, inven_pos):
        if self.__IsDragonSoulRefineShown():
            self.wndDragonSoulRefine.RefineSucceed(inven_type, inven_pos)

    # Crafting cube, sash, bonus changer and change look

    def OpenCubeWindow(self):
        self.wndCube.Open()
        if self.wndInventory.IsShow() == False:  # noqa: E712
            self.wndInventory.Show()

    def UpdateCubeInfo(self, gold, itemVnum, count):
        self.wndCube.UpdateInfo(gold, itemVnum, count)

    def CloseCubeWindow(self):
        self.wndCube.Close()

    def FailedCubeVuva(self):
        self.wndCube.Refresh()

    def SucceedCubeVuva(self, itemVnum, count):
        self.wndCube.Clear()

    if iface.app.QEL_ENABLE_CUBE_RENEWAL:
        def BINARY_CUBE_RENEWAL_OPEN(self):
            self.wndCubeRenewal.Show()

    if iface.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def ActAcce(self, iAct, bWindow):
            index = int(bWindow)
            # The flag comes from the server: a negative one must not pick a window from the end.
            if index not in (0, 1):
                raise IndexError("ActAcce: no sash window %d" % index)
            board = (self.wndAcceAbsorption, self.wndAcceCombine)[index]
            if iAct == 1:
                self.ActAcceOpen(board)
            elif iAct == 2:
                self.ActAcceClose(board)
            elif iAct == 3 or iAct == 4:
                self.ActAcceRefresh(board, iAct)

        def ActAcceOpen(self, board):
            if not board.IsOpened():
                board.Open()
            if not self.wndInventory.IsShow():
                self.wndInventory.Show()
            self.wndInventory.RefreshBagSlotWindow()

        def ActAcceClose(self, board):
            if board.IsOpened():
                board.Close()
            self.wndInventory.RefreshBagSlotWindow()

        def ActAcceRefresh(self, board, iAct):
            if board.IsOpened():
                board.Refresh(iAct)
            self.wndInventory.RefreshBagSlotWindow()

    if getattr(iface.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def UpdateBonusChanger(self):
            if self.wndChangerWindow:
                self.wndChangerWindow.OnUpdate()

        def AddToBonusChange(self, inv1, srcSlotPos, inv2, dstSlotPos, srcItemVID):
            if self.wndChangerWindow:
                self.wndChangerWindow.AddItems(inv1, srcSlotPos, inv2, dstSlotPos, srcItemVID)

    if iface.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
        def ChangeLookOpen(self):
            if not self.wndChangeLook:
                self.wndChangeLook = iface.uichangelook.ChangeLookWindow()
                self.wndChangeLook.SetItemToolTip(self.tooltipItem)
            self.wndChangeLook.Open()
            if not self.wndInventory.IsShow():
                self.wndInventory.Show()
            self.wndInventory.RefreshBagSlotWindow()

        def __ChangeLookCall(self, operation, *args):
            if self.wndChangeLook:
                getattr(self.wndChangeLook, operation)(*args)
            self.wndInventory.RefreshBagSlotWindow()

        def ChangeLookClose(self):
            self.__ChangeLookCall("Close")

        def ChangeLookAdd(self, bPos):
            self.__ChangeLookCall("AddMaterial", bPos)

        def ChangeLookRemove(self, bPos):
            self.__ChangeLookCall("RemoveMaterial", bPos)

        def ChangeLookRefine(self):
            self.__ChangeLookCall("RefineSuccess")

    # Event calendar, event icons, switchbot and biologist

    if iface.app.QEL_ENABLE_EVENT_MANAGER:
        def MakeEventIcon(self):
            if self.wndEventIcon == None:  # noqa: E711
                self.wndEventIcon = iface.uiEventCalendarNew.MovableImage()
                self.wndEventIcon.Show()

        def MakeEventCalendar(self):
            if self.wndEventManager == None:  # noqa: E711
                self.wndEventManager = iface.uiEventCalendarNew.EventCalendarWindow()

        def OpenEventCalendar(self):
            self.MakeEventCalendar()
            if self.wndEventManager.IsShow():
                self.wndEventManager.Close()
            else:
                self.wndEventManager.Open()

        def AppendEvent(self, dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                        startRealTime, endRealTime, isAlreadyStart):
            self.MakeEventCalendar()
            self.MakeEventIcon()
            if startRealTime != 0:
                startRealTime += iface.app.GetGlobalTimeStamp()
            if endRealTime != 0:
                endRealTime += iface.app.GetGlobalTimeStamp()
            iface.uiEventCalendarNew.SetServerData(
                dayIndex,
                eventID,
                eventIndex,
                startTime,
                endTime,
                evType,
                evValue,
                levelRange,
                pct,
                startRealTime,
                endRealTime,
                isAlreadyStart)

        def RefreshEventStatus(self, eventID, eventStatus, eventendTime, eventEndTimeText):
            if eventendTime != 0:
                eventendTime += iface.app.GetGlobalTimeStamp()
            iface.uiEventCalendarNew.SetEventStatus(eventID, eventStatus, eventendTime, eventEndTimeText)
            self.RefreshEventManager()

        def ClearEventManager(self):
            iface.uiEventCalendarNew.server_event_data = {}

        def RefreshEventManager(self):
            if self.wndEventManager:
                self.wndEventManager.Refresh()
            if self.wndEventIcon:
                self.wndEventIcon.Refresh()

    if iface.app.QEL_ENABLE_SWITCHBOT:
        def RecreateSwitchbotWindow(self):
            if self.wndSwitchbot:
                self.wndSwitchbot.Destroy()
            self.wndSwitchbot = iface.uiSwitchbot.SwitchbotWindow()
            self.wndSwitchbot.SetItemToolTip(self.tooltipItem)

        def ToggleSwitchbotWindow(self):
            if self.wndSwitchbot.IsShow():
                self.wndSwitchbot.Close()
            else:
                self.wndSwitchbot.Open()

        def RefreshSwitchbotWindow(self):
            if self.wndSwitchbot and self.wndSwitchbot.IsShow():
                self.wndSwitchbot.RefreshSwitchbotWindow()

        def RefreshSwitchbotItem(self, slot):
            if self.wndSwitchbot and self.wndSwitchbot.IsShow():
                self.wndSwitchbot.RefreshSwitchbotItem(slot)

    if iface.app.QEL_ENABLE_BIOLOG_SYSTEM:
        def OpenBiologWindow(self):
            if self.wndBioWindow.IsShow():
                self.wndBioWindow.Close()
            else:
                self.wndBioWindow.Open()

        def CloseBiologWindow(self):
            if self.wndBioWindow.IsShow():
                self.wndBioWindow.Close()

        def UpdateBiologInfo(self, needitem, soulvnum, givecount, reqcount, chance, time, state):
            if self.wndBioWindow:
                self.wndBioWindow.UpdateInfo(needitem, soulvnum, givecount, reqcount, chance, time, state)

    # Team arena

    def FatalFurySet(self, queue_status, queue_question_status, queue_question_time):
        if not self.wndFatalFury:
            self.wndFatalFury = iface.uiFatalFury.Window()
        self.wndFatalFury.SetMain(int(queue_status), int(queue_question_status), int(queue_question_time))

    def FatalFuryWar(self, team_index, stage, stage_time, cmd, vid_cmd):
        if int(stage) == iface.player.FATAL_FURY_STAGE_NONE:
            if self.wndFatalFuryWar:
                self.wndFatalFuryWar.Temizle()
            return
        if not self.wndFatalFuryWar:
            self.wndFatalFuryWar = iface.uiFatalFury.War()
        # A refused state leaves the panel as it was: a hidden one stays hidden.
        if not self.wndFatalFuryWar.Set(int(team_index), int(stage), int(stage_time), cmd, vid_cmd):
            return
        if not self.wndFatalFuryWar.IsShow():
            self.wndFatalFuryWar.Open()

    def FatalFuryBackWar(self, id):
        if not self.wndFatalFuryBackWar:
            self.wndFatalFuryBackWar = iface.uiFatalFury.BackWarQuestion()
        self.wndFatalFuryBackWar.Open(int(id))

    def FatalFuryRank(self, rank_idx, cmd, level, empire, value):
        if self.wndFatalFury:
            self.wndFatalFury.SetRank(int(rank_idx), cmd, int(level), int(empire), int(value))

    def FatalFuryMark(self, vid_cmd):
        iface.dbg.TraceError("FF_MARK geldi: [%s]" % vid_cmd)
        iface.player.ClearFFMarked()
        if vid_cmd != "-":
            for piece in vid_cmd.split("?"):
                # A piece the engine cannot take (no number, an id out of range) is skipped alone.
                try:
                    iface.player.SetFFMarked(int(piece), 1)
                except (ValueError, OverflowError, TypeError):
                    continue
        iface.dbg.TraceError("FF_MARK uygulandi, tazeleniyor")
        iface.player.SetFFRefreshTextailPC()

    def OpenFatalFury(self):
        if not self.wndFatalFury:
            self.wndFatalFury = iface.uiFatalFury.Window()
        if self.wndFatalFury.IsShow():
            self.wndFatalFury.Close()
        else:
            self.wndFatalFury.Open()

    # Battle pass, item shop and ranking

    if iface.app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
        def ReloadExtBattlePass(self, *args):
            if not self.wndBattlePassExtended:
                return
            wasShown = self.wndBattlePassExtended.IsShow()
            self.wndBattlePassExtended.Close()
            self.wndBattlePassExtended.Destroy()
            self.wndBattlePassExtended = iface.uiBattlePassExtended.BattlePassWindow()
            self.isFirstOpeningExtBattlePass = False
            if wasShown:
                import net
                net.SendExtBattlePassAction(1)

        def ReciveOpenExtBattlePass(self):
            if not self.isFirstOpeningExtBattlePass:
                self.isFirstOpeningExtBattlePass = True
            if not self.wndBattlePassExtended.IsShow():
                self.ToggleBattlePassExtended()
            self.wndBattlePassExtended.RefreshBattlePass()

        def ToggleBattlePassExtended(self):
            if not self.isFirstOpeningExtBattlePass:
                import net
                net.SendExtBattlePassAction(1)
            if not self.wndBattlePassExtended.IsShow():
                self.wndBattlePassExtended.Show()
                self.wndBattlePassExtended.SetTop()
            else:
                self.wndBattlePassExtended.Close()

        def AddExtendedBattlePassMission(self, missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.AddMission(missionIndex, missionType, missionInfo1, missionInfo2,
                                                      missionInfo3)

        def UpdateExtendedBattlePassMission(self, missionIndex, missionType, newProgress):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.UpdateMission(missionIndex, missionType, newProgress)

        def AddExtendedBattlePassMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
            if self.wndBattlePassExtended:
                self.wndBattlePassExtended.AddMissionReward(missionIndex, missionType, rewardType, value1, value2)

    if iface.app.QEL_ENABLE_ITEMSHOP:
        def MakeItemShopWindow(self):
            if not self.wndItemShop:
                self.wndItemShop = iface.uiItemShopNew.ItemShopWindow()

        def OpenItemShopWindow(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.Close()
            else:
                self.wndItemShop.Open()

        def OpenItemShopMainWindow(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.LoadFirstOpening()

        def ItemShopHideLoading(self):
            self.MakeItemShopWindow()
            if self.wndItemShop.IsShow():
                self.wndItemShop.CloseLoading()

        def ItemShopPurchasesWindow(self):
            self.MakeItemShopWindow()
            self.wndItemShop.Open()
            self.wndItemShop.OpenPurchasesWindow()

        def ItemShopUpdateItem(self, itemID, itemMaxSellingCount):
            self.MakeItemShopWindow()
            self.wndItemShop.UpdateItem(itemID, itemMaxSellingCount)

        def ItemShopSetDragonCoin(self, dragonCoin, mpCoin):
            self.MakeItemShopWindow()
            self.wndItemShop.SetDragonCoin(dragonCoin, mpCoin)

        def ItemShopShowInfoMessage(self, message):
            self.MakeItemShopWindow()
            self.wndItemShop.ShowInfoMessage(message)

        def ItemShopForceClose(self):
            if not self.wndItemShop:
                return
            iface.uiItemShopNew.ItemShopClear(-1)
            try:
                self.wndItemShop.ClearItemList()
            except Exception:
                # A half-built list must not keep the shop from being reset and closed.
                pass
            for key in ("sendPacketData", "sendPacketDataLog"):
                if key in self.wndItemShop.children:
                    del self.wndItemShop.children[key]
            self.wndItemShop.lastOpenTime = 0
            if self.wndItemShop.IsShow():
                self.wndItemShop.Close()

    if iface.app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
        def OpenRank(self):
            if not self.wndRank:
                return
            if self.wndRank.IsShow():
                self.wndRank.Close()
            else:
                self.wndRank.Open()

    # Automatic hunting, tournaments, duels and rewards

    if iface.app.QEL_ENABLE_AUTO_HUNT:
        def __MakeAutoHunt(self):
            if not self.wndAutoHunt:
                self.wndAutoHunt = iface.uiautohunt.Window()

        def OpenAutoHunt(self):
            self.__MakeAutoHunt()
            if self.wndAutoHunt.IsShow():
                self.wndAutoHunt.Close()
            else:
                self.wndAutoHunt.Open()

        def AutoLoginOpenAutoHunt(self):
            self.__MakeAutoHunt()
            if self.wndAutoHunt:
                self.wndAutoHunt.Open()
                self.wndAutoHunt.RefreshAutoLogin()

        def AutoHuntStatus(self, status):
            if self.wndAutoHunt:
                self.wndAutoHunt.SetStatus(int(status) != 0)

        def AutoHuntLog(self, arg, value):
            if self.wndAutoHunt:
                self.wndAutoHunt.RefreshLog(arg, value)

    if iface.app.QEL_ENABLE_PVP_TOURNAMENT:
        def MakePvPDuel(self):
            if not self.wndPvPDuel:
                import uipvpduel
                self.wndPvPDuel = uipvpduel.DuelInfoWindow()

        def SetPvPTournamentClear(self, arenaIndex):
            self.MakePvPDuel()
            self.wndPvPDuel.ClearArena(arenaIndex)

        def SetPvPTournamentStartTime(self, arenaIndex, serverStartTime):
            self.MakePvPDuel()
            self.wndPvPDuel.SetStartTime(arenaIndex, serverStartTime)

        def SetPvPTournamentRace(self, arenaIndex, playerIndex, playerRace):
            self.MakePvPDuel()
            self.wndPvPDuel.SetRace(arenaIndex, playerIndex, playerRace)

        def SetPvPTournamentScore(self, arenaIndex, playerIndex, playerScore):
            self.MakePvPDuel()
            self.wndPvPDuel.SetScore(arenaIndex, playerIndex, playerScore)

        def SetPvPTournamentName(self, arenaIndex, playerIndex, playerName):
            self.MakePvPDuel()
            self.wndPvPDuel.SetName(arenaIndex, playerIndex, playerName)

        def SetPvPTournamentHP(self, arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned):
            self.MakePvPDuel()
            self.wndPvPDuel.SetHP(arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned)

        def MakePvPDuelPanel(self):
            if not self.wndPvPDuelPanel:
                import uipvpduel
                self.wndPvPDuelPanel = uipvpduel.PvPDuelAdminPanel()

        def OpenPvPDuelPanel(self):
            self.MakePvPDuelPanel()
            self.wndPvPDuelPanel.SetCenterPosition()
            self.wndPvPDuelPanel.SetTop()
            self.wndPvPDuelPanel.Show()

        def SetPvPDuelAffect(self, cmd):
            iface.constInfo.PvPAffect = int(cmd)

    if iface.app.QEL_ENABLE_REWARD_SYSTEM:
        def RewardClear(self):
            if self.wndReward:
                self.wndReward.ClearRewards()

        def RewardInsert(self, index, rewardType, playerName, iconName, value, count, vnum0, count0, vnum1, count1,
                         vnum2, count2):
            if not self.wndReward:
                return
            items = [[int(vnum0), int(count0)], [int(vnum1), int(count1)], [int(vnum2), int(count2)]]
            self.wndReward.AddReward(int(index), int(rewardType), str(playerName), str(iconName), int(value),
                                     int(count), items)

        def RewardUpdate(self):
            if self.wndReward:
                self.wndReward.RefreshRewards()

        def OpenRewardWindow(self):
            if not self.wndReward:
                self.wndReward = iface.uireward.RewardWindow()
            if self.wndReward.IsShow():
                self.wndReward.Close()
            else:
                self.wndReward.Open()

    def AddKillInfo(self, killer, victim, killer_race, victim_race, weapon_type):
        if self.wndMiniMap:
            self.wndMiniMap.AddKillInfo(killer, victim, killer_race, victim_race, weapon_type)

    def ShowGift(self):
        self.wndTaskBar.ShowGift()

    # Encyclopedia, web, render target and small feature windows

    def OpenWebWindow(self, url):
        self.wndWeb.Open(url)
        self.wndChat.CloseChat()

    def MakeWiki(self):
        if self.wndWiki == None and iface.uiwiki:  # noqa: E711
            self.wndWiki = iface.uiwiki.EncyclopediaofGame()

    def OpenWikiWindow(self):
        self.MakeWiki()
        if not self.wndWiki:
            return
        if self.wndWiki.IsShow():
            self.wndWiki.Close()
        else:
            self.wndWiki.Open()

    def OpenWikiByItem(self, itemVnum):
        self.MakeWiki()
        if not self.wndWiki:
            return
        if not self.wndWiki.IsShow():
            self.wndWiki.Open()
        self.wndWiki.searchItemWithName(itemVnum)

    if iface.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def MakeRenderTargetWindow(self):
            if self.wndRenderTarget == None:  # noqa: E711
                self.wndRenderTarget = iface.uirendertarget.RenderTargetWindow()

        def OpenRenderTargetWindow(self, renderType=0, renderVnum=11299):
            self.MakeRenderTargetWindow()
            self.wndRenderTarget.Open(renderType, renderVnum)

    if iface.app.QEL_ENABLE_CHEST_DROP_INFO:
        def OpenChestDropWindow(self, itemVnum, isMain, slotWindow=iface.player.INVENTORY, slotIndex=-1):
            if self.wndChestDropInfo and self.wndChestDropInfo.IsShow():
                self.wndChestDropInfo.Hide()
            if self.wndChestDropInfo:
                self.wndChestDropInfo.Open(itemVnum, isMain, slotWindow, slotIndex)

    if iface.app.QEL_ENABLE_PASSIVE_SKILL:
        def SetRefineProb(self, prob):
            iface.constInfo.REFINEPROB = prob

    if iface.app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
        def openSkillChoose(self, raceNum):
            self.wndSkillChoose.Open(raceNum)

    def __ToggleFeature(self, window, closeWith):
        if window.IsShow():
            getattr(window, closeWith)()
        else:
            window.Open()

    if iface.app.QEL_ENABLE_AUTO_CHAT:
        def OpenShoutWindow(self):
            self.__ToggleFeature(self.wndShout, "Hide")

    if iface.app.QEL_ENABLE_RANGE_NPC_SYSTEM:
        def OpenRangeShop(self):
            self.__ToggleFeature(self.wndRangeShop, "Hide")

    if getattr(iface.constInfo, "QEL_ENABLE_COLLECTIVE_MENU"):
        def OpenCollectiveMenu(self):
            self.__ToggleFeature(self.wndCollectiveMenu, "Close")

    if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def OpenDeleteItem(self):
            self.__ToggleFeature(self.wndDeleteItem, "Close")

    if iface.app.__KW_OFFICIAL_LOOT_FILTER__:
        def OpenLootingSystemWindow(self):
            if self.wndLootFilter:
                self.wndLootFilter.Open()

    # Exchange log, automatic selling, skill-book reader and wheel of fortune

    if iface.app.QEL_ENABLE_AUTO_SKILL_READER:
        def OpenAutoSkillReader(self, mode="normal", page=0):
            if not self.wndAutoSkillReader:
                self.wndAutoSkillReader = iface.uiAutoSkillReader.Window()
            if self.wndAutoSkillReader.IsShow():
                self.wndAutoSkillReader.Close()
            else:
                self.wndAutoSkillReader.Open(mode, page)

        def AutoSkillStatus(self, status):
            if self.wndAutoSkillReader:
                self.wndAutoSkillReader.ServerSetStatus(status)

    if iface.app.QEL_ENABLE_EXCHANGE_LOG:
        def MakeExchangeLogWindow(self):
            if not self.wndExchangeLog:
                self.wndExchangeLog = iface.uiExchangeLog.ExchangeLog()

        def OpenExchangeLog(self):
            self.MakeExchangeLogWindow()
            if self.wndExchangeLog.IsShow():
                self.wndExchangeLog.Close()
            else:
                self.wndExchangeLog.Open()

        def ExchangeLogClear(self, playerCode):
            if self.wndExchangeLog:
                self.wndExchangeLog.Clear(playerCode)

        def ExchangeLogAppend(self, logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date):
            if self.wndExchangeLog:
                self.wndExchangeLog.ExchangeLogAppend(logID, ownerName, ownerGold, ownerIP, targetName, targetGold,
                                                      targetIP, date)

        def ExchangeLogItemAppend(self, logID, itemPos, itemVnum, itemCount, varekSlot, attrType, attrValue,
                                  isOwnerItem):
            if self.wndExchangeLog:
                self.wndExchangeLog.ExchangeLogItemAppend(logID, itemPos, itemVnum, itemCount, varekSlot, attrType,
                                                          attrValue, isOwnerItem)

        def ExchangeLogRefresh(self, isLogItemRefresh):
            if not self.wndExchangeLog:
                return
            if isLogItemRefresh:
                self.wndExchangeLog.RefreshItems(isLogItemRefresh)
            else:
                self.wndExchangeLog.Refresh()

    if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def OpenAutoSellList(self):
            if not self.wndAutoSellList:
                return
            if self.wndAutoSellList.IsShow():
                self.wndAutoSellList.Close()
            else:
                self.wndAutoSellList.Open()

        def AutoSellListAddVnums(self, vnums):
            if self.wndAutoSellList:
                self.wndAutoSellList.AddVnums(vnums)

    if iface.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
        def MakeMultiWheelWindow(self):
            if not self.wndMultiWheel:
                self.wndMultiWheel = iface.uiwheeloffortune.WheelFortuneWindow()

        def SetMultiWheelWindow(self, arg=0):
            self.MakeMultiWheelWindow()
            if self.wndMultiWheel.IsShow() and arg == 0:
                self.wndMultiWheel.Close()
            else:
                self.wndMultiWheel.Open()

        def MultiWheelData(self, cmd):
            fields = cmd.split("#")
            action = fields[0]
            if action == "reload":
                if self.wndMultiWheel and self.wndMultiWheel.IsShow():
                    self.wndMultiWheel.Close()
                return
            self.MakeMultiWheelWindow()
            if not self.wndMultiWheel:
                return
            if action == "open":
                self.wndMultiWheel.SetOpenMultiWheelData(cmd)
            elif action == "gift":
                self.wndMultiWheel.GetWheelGiftData(fields[1], fields[2])
            elif action == "wheel":
                self.wndMultiWheel.OnSetWheel(fields[1])
            elif action == "data":
                self.wndMultiWheel.SetWheelItemData(cmd)
