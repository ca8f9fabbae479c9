"""The private shops and the switch-gated windows of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too. The monster names of the boss board come from nonplayer,
which game itself does not import.
"""
import game
import nonplayer


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Private shops

    def __PrivateShop_PriceList(self, itemVNum, itemPrice):
        game.uiPrivateShopBuilder.SetPrivateShopItemPrice(itemVNum, itemPrice)

    def BINARY_PrivateShop_Appear(self, vid, text):
        self.interface.AppearPrivateShop(vid, text)

    def BINARY_PrivateShop_Disappear(self, vid):
        self.interface.DisappearPrivateShop(vid)

    def SetShopSellingPrice(self, Price):
        pass

    if game.app.QEL_ENABLE_RANGE_NPC_SYSTEM:
        def __SetRangeNPCShop(self):
            game.constInfo.IS_RANGE_NPC_SHOP = True

    # -----------------------------------------------------------------------------------------
    # Skill choice, switchbot, wheel of fortune and happy hour

    if game.app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
        def BINARY_SkillChoose(self, raceNum):
            if self.interface:
                self.interface.openSkillChoose(raceNum)

        def open_select_skill_window(self):
            game.net.SendChatPacket("/select_skill_group")

        def __OnSkillChooseComplete(self):
            if self.interface:
                self.interface.wndCharacter.RefreshCharacter()

    if game.app.QEL_ENABLE_SWITCHBOT:
        def OpenSwitchbotWindow(self):
            if self.interface:
                self.interface.ToggleSwitchbotWindow()

        def RefreshSwitchbotWindow(self):
            if self.interface:
                self.interface.RefreshSwitchbotWindow()

        def RefreshSwitchbotItem(self, slot):
            if self.interface:
                self.interface.RefreshSwitchbotItem(slot)

    if game.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
        def SetMultiWheelWindow(self):
            if self.interface:
                self.interface.SetMultiWheelWindow(1)

    def __WheelIcon_Toggle(self, mode):
        if not self.interface or not self.interface.wndMultiWheelIcon:
            return
        isOpen = str(mode) == "1"
        self.interface.wheelIconAllowed = 1 if isOpen else 0
        if isOpen:
            self.interface.wndMultiWheelIcon.Show()
        else:
            self.interface.wndMultiWheelIcon.Hide()

    def __HappyHour_Toggle(self, mode):
        if not self.happyHourButton:
            return
        if str(mode) == "1":
            self.happyHourButton.Show()
        else:
            self.happyHourButton.Hide()

    def ClickHappyHourButton(self):
        if game.app.QEL_ENABLE_ITEMSHOP:
            interface = game.constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenItemShopWindow()
        else:
            game.net.SendChatPacket("/in_game_mall")

    # -----------------------------------------------------------------------------------------
    # Item shop

    if game.app.QEL_ENABLE_ITEMSHOP:
        def ItemShopSetDragonCoin(self, dragonCoin, mpCoin):
            self.interface.ItemShopSetDragonCoin(int(dragonCoin), int(mpCoin))
            if game.app.QEL_ENABLE_WHEEL_OF_FORTUNE and self.interface and self.interface.wndMultiWheel:
                self.interface.wndMultiWheel.SetDragonCoin(int(dragonCoin))

        def ItemShopClear(self, updateTime):
            game.uiItemShopNew.ItemShopClear(int(updateTime))

        def ItemShopAppendItem(self, categoryIndex, categorySubIndex, itemID, itemVnum, itemPrice, itemDiscount,
                               itemOffertime, itemTopSelling, itemAddedTime, itemSellingCount, itemMaxSellingCount,
                               itemCashOnly=0):
            game.uiItemShopNew.ItemShopAppendItem(int(categoryIndex), int(categorySubIndex), int(itemID), int(itemVnum),
                                                  int(itemPrice), int(itemDiscount), int(itemOffertime),
                                                  int(itemTopSelling), int(itemAddedTime), int(itemSellingCount),
                                                  int(itemMaxSellingCount), int(itemCashOnly))

        def ItemShopUpdateItem(self, itemID, itemVnum, itemPrice, itemDiscount, itemOffertime, itemTopSelling,
                               itemAddedTime, itemSellingCount, itemMaxSellingCount):
            game.uiItemShopNew.ItemShopUpdateItem(int(itemID), int(itemVnum), int(itemPrice), int(itemDiscount),
                                                  int(itemOffertime), int(itemTopSelling), int(itemAddedTime),
                                                  int(itemSellingCount), int(itemMaxSellingCount))
            self.interface.ItemShopUpdateItem(int(itemID), int(itemMaxSellingCount))

        def ItemShopHideLoading(self):
            self.interface.ItemShopHideLoading()

        def ItemShopOpenMainPage(self):
            self.interface.OpenItemShopMainWindow()

        def ItemShopLogClear(self):
            game.uiItemShopNew.ItemShopLogClear()

        def ItemShopAppendLog(self, dateText, dateTime, playerName, ipAdress, itemVnum, itemCount, itemPrice):
            game.uiItemShopNew.ItemShopAppendLog(str(dateText), int(dateTime), str(playerName), str(ipAdress),
                                                 int(itemVnum), int(itemCount), int(itemPrice))

        def ItemShopPurchasesWindow(self):
            self.interface.ItemShopPurchasesWindow()

        def ItemShopAppendLogEx(
            self,
            dateText,
            dateText2,
            dateTime,
            playerName,
            ipAdress,
            itemVnum,
            itemCount,
            itemPrice,
        ):
            game.uiItemShopNew.ItemShopAppendLog(str(dateText) + " " + str(dateText2), int(dateTime), str(playerName),
                                                 str(ipAdress), int(itemVnum), int(itemCount), int(itemPrice))

        def ItemShopBuyFail(self, errorCode):
            errorCode = int(errorCode)
            keys = {
                0: "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_EP",
                1: "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_MP",
                2: "ITEMSHOP_BUY_FAIL_CASH_ONLY",
                3: "ITEMSHOP_BUY_FAIL_INVENTORY_FULL",
            }
            game.chat.AppendChat(
                game.chat.CHAT_TYPE_INFO, getattr(
                    game.localeInfo, keys.get(
                        errorCode, "ITEMSHOP_BUY_FAIL_UNKNOWN")))

    # -----------------------------------------------------------------------------------------
    # Dungeons and the rejoin-dungeon offers

    def __IsDungeonWindowAvailable(self):
        return bool(self.interface) and bool(self.interface.wndDungeonInfo)

    if game.app.QEL_ENABLE_TELEPORT_DUNGEON:
        def __DungeonStatus(self, data):
            if not self.__IsDungeonWindowAvailable():
                return
            parts = data.split("|")
            self.interface.wndDungeonInfo.UpdateDungeonStatus(int(parts[0]), int(parts[1]))

        def __DungeonCooldownEnd(self, data):
            if not self.__IsDungeonWindowAvailable():
                return
            parts = data.split("|")
            self.interface.wndDungeonInfo.UpdateDungeonCooldown(int(parts[0]), int(parts[1]))

        def __CmdDungeonList(self, *words):
            if self.__IsDungeonWindowAvailable():
                self.interface.wndDungeonInfo.HandleDungeonListCommand(*words)

        def __ReJoinDungeonDialog(self, channel, mapIdx, leftTime, bossVnum="0"):
            leftTime = int(leftTime)
            bossName = ""
            if int(bossVnum) > 0:
                bossName = nonplayer.GetMonsterName(int(bossVnum))
            dungeonNumber = int(mapIdx) // 10000
            if not bossName and self.__IsDungeonWindowAvailable():
                for (vnum, record) in self.interface.wndDungeonInfo.dungeon_data.items():
                    if record.get("map_index") == dungeonNumber:
                        bossName = nonplayer.GetMonsterName(vnum)
                        break
            if not bossName:
                bossName = "Dungeon #%d" % dungeonNumber

            if not hasattr(self, "questionReJoinDialogDict"):
                self.questionReJoinDialogDict = {}
            key = self.__FreeReJoinKey()
            if key is None:
                game.dbg.TraceError("GameWindow.__ReJoinDungeonDialog: every rejoin offer slot is taken")
                return

            dialog = game.uiCommon.QuestionDialog2()
            dialog.SetText1(game.localeInfo.BACK_DUNGEON_TEXT.format(game.REJOIN_NAME_COLOR + bossName + "|r"))
            dialog.endTime = game.app.GetTime() + leftTime
            dialog.mapIdx = mapIdx
            dialog.SetText2(game.localeInfo.BACK_DUNGEON_TIME % game.localeInfo.SecondToDHMS(leftTime))
            dialog.SetAcceptEvent(lambda key=key: self.__AcceptReJoinDungeon(key))
            dialog.SetCancelEvent(lambda key=key: self.__CancelReJoinDungeon(key))
            dialog.Open()
            self.questionReJoinDialogDict[key] = dialog

        def __FreeReJoinKey(self):
            # A random key as the offers always had, but never an endless search: after one
            # draw per possible key the first free key is taken, and none when all are taken.
            taken = self.questionReJoinDialogDict
            keyCount = game.REJOIN_KEY_MAX - game.REJOIN_KEY_MIN + 1
            if len(taken) >= keyCount:
                return None
            for draw in range(keyCount):
                key = game.app.GetRandom(game.REJOIN_KEY_MIN, game.REJOIN_KEY_MAX)
                if key not in taken:
                    return key
            return next(key for key in range(game.REJOIN_KEY_MIN, game.REJOIN_KEY_MAX + 1) if key not in taken)

        def __UpdateReJoinDialog(self):
            if not hasattr(self, "questionReJoinDialogDict"):
                return
            for (key, dialog) in list(self.questionReJoinDialogDict.items()):
                leftTime = max(0, int(dialog.endTime - game.app.GetTime()))
                if leftTime == 0:
                    self.__CancelReJoinDungeon(key)
                    return
                dialog.SetText2(game.localeInfo.BACK_DUNGEON_TIME % game.localeInfo.SecondToDHMS(leftTime))

        def __AcceptReJoinDungeon(self, listIdx):
            if not hasattr(self, "questionReJoinDialogDict"):
                return
            dialog = self.questionReJoinDialogDict.get(listIdx)
            if dialog:
                game.net.SendChatPacket("/back_dungeon warp %s" % dialog.mapIdx)
            self.__CancelReJoinDungeon()

        def __CancelReJoinDungeon(self, idx=-1):
            if not hasattr(self, "questionReJoinDialogDict"):
                return
            if idx == -1:
                for dialog in self.questionReJoinDialogDict.values():
                    dialog.SetAcceptEvent(None)
                    dialog.SetCancelEvent(None)
                    dialog.Close()
                self.questionReJoinDialogDict = {}
            elif idx in self.questionReJoinDialogDict:
                dialog = self.questionReJoinDialogDict.pop(idx)
                dialog.SetAcceptEvent(None)
                dialog.SetCancelEvent(None)
                dialog.Close()

    if game.app.QEL_ENABLE_MOB_TIMER:
        def __CmdMobTimer(self, *words):
            if self.__IsDungeonWindowAvailable():
                self.interface.wndDungeonInfo.HandleMobTimerCommand(*words)

    # -----------------------------------------------------------------------------------------
    # Anti experience, evolution, ranking rewards

    if game.app.QEL_ENABLE_ANTI_EXP:
        def AntiExp(self, idx):
            self.interface.wndTaskBar.AntiExpStatus(int(idx))

    if game.app.QEL_ENABLE_EVOLUTION_SYSTEM:
        def __OnEvolutionData(self, args):
            fields = args.split("#")
            if len(fields) < 6:
                return
            (level, cost, chance, attackBonus, skillBonus, materialCount) = [int(field) for field in fields[:6]]
            materials = []
            index = 6
            for i in range(materialCount):
                if not index + 1 < len(fields):
                    break
                materials.append((int(fields[index]), int(fields[index + 1])))
                index += 2
            game.constInfo.QEL_EVOLUTION_DATA[level] = {
                "cost": cost,
                "prob": chance,
                "atk_bonus": attackBonus,
                "skill_bonus": skillBonus,
                "materials": materials,
            }

    if game.app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
        def BINARY_UpdateRankList(self, idx, name, empire, value):
            if self.interface and self.interface.wndRank:
                self.interface.wndRank.AppendInfo(idx, name, empire, value)

        def BINARY_UpdatePlayerRank(self, rank, value):
            if self.interface and self.interface.wndRank:
                self.interface.wndRank.UpdatePlayerInfo(rank, value)

        def BINARY_UpdateRewardItem(self, cmd):
            if self.interface and self.interface.wndRank:
                self.interface.wndRank.UpdateRewardItem(cmd)

        def BINARY_UpdateWinnerName(self, cmd):
            if self.interface and self.interface.wndRank:
                self.interface.wndRank.UpdateWinnerName(cmd)

    if game.app.QEL_ENABLE_REWARD_SYSTEM:
        def reward_clear(self):
            if self.interface:
                self.interface.RewardClear()

        def reward_insert(self, index, rewardType, playerName, iconName, value, count, vnum0, count0, vnum1,
                          count1, vnum2, count2):
            if not self.interface:
                return
            self.interface.RewardInsert(int(index), int(rewardType), str(playerName), str(iconName), int(value),
                                        int(count), int(vnum0), int(count0), int(vnum1), int(count1), int(vnum2),
                                        int(count2))

        def reward_update(self):
            if self.interface:
                self.interface.RewardUpdate()

    # -----------------------------------------------------------------------------------------
    # Guild war statistics and spectators

    if game.app.QEL_ENABLE_GUILD_STATISTICS:
        def GuildWarRankUpdate(self, rank, name, race, kill, dead, asist, damage):
            isSelf = name == game.player.GetName()
            if not self.interface or not self.interface.wndGuildWarScoreRank:
                return
            table = self.interface.wndGuildWarScoreRank
            row = (int(rank), int(race), str(name), int(kill), int(dead), int(asist), int(damage))
            table.UpdateRankEntry(*(row + (False,)))
            if isSelf:
                table.UpdateRankEntry(*(row + (True,)))

        def GuildWarDamageUpdate(self, kill, dead, asist, damage):
            pass

    def BINARY_BettingGuildWar_SetObserverMode(self, isEnable):
        self.interface.BINARY_SetObserverMode(isEnable)

    def BINARY_BettingGuildWar_UpdateObserverCount(self, observerCount):
        self.interface.wndMiniMap.UpdateObserverCount(observerCount)

    # -----------------------------------------------------------------------------------------
    # Duel tournament, guild boss board and boss damage table

    if game.app.QEL_ENABLE_PVP_TOURNAMENT:
        # A tournament message that arrives while the game window has no interface owner is dropped.
        def SetPvPTournamentClear(self, arenaIndex):
            if self.interface:
                self.interface.SetPvPTournamentClear(int(arenaIndex))

        def SetPvPTournamentStartTime(self, arenaIndex, serverStartTime):
            if self.interface:
                self.interface.SetPvPTournamentStartTime(int(arenaIndex), int(serverStartTime))

        def SetPvPTournamentRace(self, arenaIndex, playerIndex, playerRace):
            if self.interface:
                self.interface.SetPvPTournamentRace(int(arenaIndex), int(playerIndex), int(playerRace))

        def SetPvPTournamentScore(self, arenaIndex, playerIndex, playerScore):
            if self.interface:
                self.interface.SetPvPTournamentScore(int(arenaIndex), int(playerIndex), int(playerScore))

        def SetPvPTournamentName(self, arenaIndex, playerIndex, playerName):
            if self.interface:
                self.interface.SetPvPTournamentName(int(arenaIndex), int(playerIndex), str(playerName))

        def SetPvPTournamentHP(self, arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned):
            if self.interface:
                self.interface.SetPvPTournamentHP(int(arenaIndex), int(playerIndex), int(playerHPPercent),
                                                  int(playerMinHP), int(playerMaxHP), int(isPoisoned))

    if game.app.QEL_ENABLE_REVADI_SYSTEM:
        def BINARY_RevadiUpdateClear(self):
            if self.interface and self.interface.wndRevadiRank:
                self.interface.wndRevadiRank.ClearTable()

        def BINARY_RevadiUpdateInfo(self, listIdx, guildID, damage, memberCount, memberLimit, bossMaxHP):
            if not (self.interface and self.interface.wndRevadiRank):
                return
            board = self.interface.wndRevadiRank
            if not board.IsShow():
                board.Show()
            board.UpdateInfo(int(listIdx), guildID, damage, memberCount, memberLimit, bossMaxHP)
            board.UpdateGauges()
            board.SetBoardSize(int(listIdx) + 1)

    if game.app.QEL_ENABLE_BOSS_MANAGER_AND_TRACKING:
        def BINARY_BOSS_DAMAGE_TABLE(self, boss_name, *args):
            if not (self.interface and self.interface.wndBossDamageRank):
                return
            # The engine passes the row list as the one value after the name; the last one counts.
            self.interface.wndBossDamageRank.UpdateTable(boss_name, args[-1])

    # -----------------------------------------------------------------------------------------
    # Biolog, sash and change look

    if game.app.QEL_ENABLE_BIOLOG_SYSTEM:
        def Binary_BioUpdate(self, needitem, soulvnum, givecount, reqcount, chance, time, state):
            if self.interface.wndBioWindow:
                self.interface.wndBioWindow.UpdateInfo(needitem, soulvnum, givecount, reqcount, chance, time, state)

        def Binary_BioAffUpdate(self, type, val):
            self.interface.wndBioWindow.UpdateAff(type, val)

        def Binary_BioAffReset(self):
            self.interface.wndBioWindow.ResetAff()

    if game.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def ActAcce(self, iAct, bWindow):
            if self.interface:
                self.interface.ActAcce(iAct, bWindow)

        def AlertAcce(self, bWindow):
            game.snd.PlaySound("sound/ui/make_soket.wav")
            if bWindow:
                self.PopupMessage(game.localeInfo.ACCE_DEL_SERVEITEM)
            else:
                self.PopupMessage(game.localeInfo.ACCE_DEL_ABSORDITEM)

    if game.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
        def ChangeLookOpen(self):
            if self.interface:
                self.interface.ChangeLookOpen()

        def ChangeLookClose(self):
            if self.interface:
                self.interface.ChangeLookClose()

        def ChangeLookAdd(self, bPos):
            if self.interface:
                self.interface.ChangeLookAdd(bPos)

        def ChangeLookRemove(self, bPos):
            if self.interface:
                self.interface.ChangeLookRemove(bPos)

        def ChangeLookRefine(self):
            if self.interface:
                self.interface.ChangeLookRefine()

    # -----------------------------------------------------------------------------------------
    # Event calendar, battle pass and trade log

    if game.app.QEL_ENABLE_EVENT_MANAGER:
        def ClearEventManager(self):
            self.interface.ClearEventManager()

        def RefreshEventManager(self):
            self.interface.RefreshEventManager()

        def RefreshEventStatus(self, eventID, eventStatus, eventendTime, eventEndTimeText):
            self.interface.RefreshEventStatus(int(eventID), int(eventStatus), int(eventendTime), str(eventEndTimeText))

        def AppendEvent(self, dayIndex, eventID, eventIndex, startTime, endTime, evType, evValue, levelRange, pct,
                        startRealTime, endRealTime, isAlreadyStart):
            self.interface.AppendEvent(int(dayIndex), int(eventID), int(eventIndex), str(startTime), str(endTime),
                                       int(evType), int(evValue), int(levelRange), int(pct), int(startRealTime),
                                       int(endRealTime), int(isAlreadyStart))

    if game.app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
        def BINARY_ExtOpenBattlePass(self):
            if not self.interface:
                return
            if game.player.IsObserverMode():
                return
            self.interface.ReciveOpenExtBattlePass()

        def BINARY_ExtBattlePassAddMission(self, missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3):
            if self.interface:
                self.interface.AddExtendedBattlePassMission(
                    missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3)

        def BINARY_ExtBattlePassAddMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
            if self.interface:
                self.interface.AddExtendedBattlePassMissionReward(missionIndex, missionType, rewardType, value1, value2)

        def BINARY_ExtBattlePassUpdate(self, missionIndex, missionType, newProgress):
            if self.interface:
                self.interface.UpdateExtendedBattlePassMission(missionIndex, missionType, newProgress)

    if game.app.QEL_ENABLE_EXCHANGE_LOG:
        def ExchangeLogClear(self, playerCode):
            self.interface.ExchangeLogClear(playerCode)

        def ExchangeLogAppend(self, logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date):
            self.interface.ExchangeLogAppend(logID, ownerName, ownerGold, ownerIP,
                                             targetName, targetGold, targetIP, date)

        def ExchangeLogItemAppend(
            self,
            logID,
            itemPos,
            itemVnum,
            itemCount,
            varekSlot,
            attrType,
            attrValue,
            isOwnerItem,
        ):
            self.interface.ExchangeLogItemAppend(
                logID,
                itemPos,
                itemVnum,
                itemCount,
                varekSlot,
                attrType,
                attrValue,
                isOwnerItem)

        def ExchangeLogRefresh(self, isLogItemRefresh):
            self.interface.ExchangeLogRefresh(isLogItemRefresh)

    # -----------------------------------------------------------------------------------------
    # Costume visibility, brave cape, mob damage control, multi-farm and auto-sell

    if game.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def SetBodyCostumeHidden(self, hidden):
            game.constInfo.HIDDEN_BODY_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetHairCostumeHidden(self, hidden):
            game.constInfo.HIDDEN_HAIR_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetAcceCostumeHidden(self, hidden):
            if not game.app.ENABLE_ACCE_COSTUME_SYSTEM:
                return
            game.constInfo.HIDDEN_ACCE_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetWingCostumeHidden(self, hidden):
            if not game.app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                return
            game.constInfo.HIDDEN_WING_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetWeaponCostumeHidden(self, hidden):
            if not game.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                return
            game.constInfo.HIDDEN_WEAPON_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetHideCostumeTargetBoard(self, vid, costumeHide):
            self.targetBoard.SetCostumeHide(costumeHide)

    if game.app.QEL_ENABLE_NEW_BRAVE_CAPE:
        def SetBraveCapeStatus(self, status):
            if not self.interface:
                return
            inventory = self.interface.wndInventory
            if not inventory or not inventory.wndBraveCape:
                return
            inventory.wndBraveCape.SetStatus(status)

    if game.app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
        def SetMobControl(self, arg, arg2):
            if arg == "set":
                fields = arg2.split("#")
                if len(fields) < 4:
                    return
                values = [int(field) for field in fields[:4]]
                game.constInfo.MobControlInfo[int(fields[0])] = values
            elif arg == "status":
                if arg2 == "1":
                    game.constInfo.MobControlStatus = True
                else:
                    game.constInfo.MobControlStatus = False
                    game.constInfo.MobControlInfo = {}

    if game.app.QEL_ENABLE_MULTI_FARM_BLOCK:
        def UpdateMultiFarmPlayer(self, multiFarmPlayer):
            self.affectShower.SetMultiFarmPlayer(str(multiFarmPlayer))

        def UpdateMultiFarmAffect(self, multiFarmStatus, isNewStatus):
            self.affectShower.SetMultiFarmInfo(int(multiFarmStatus))
            if int(isNewStatus) == 1:
                if int(multiFarmStatus) == 1:
                    game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.MULTI_FARM_ACTIVE_CHAT)
                else:
                    game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.MULTI_FARM_DEACTIVE_CHAT)

    def __AutoSellList_Update(self, vnumStr):
        vnums = []
        for piece in vnumStr.split(","):
            # Python 3's int also reads digit groups ("1_0") and other scripts' digits; the
            # server's numbers are plain decimal digits.
            if "_" in piece or not piece.isascii():
                continue
            try:
                vnum = int(piece)
            except ValueError:
                continue
            if vnum > 0:
                vnums.append(vnum)
        if self.interface:
            self.interface.AutoSellListAddVnums(vnums)
