"""The engine's notices: errors, fishing, skills, affects, PK mode, whispers, the guild war, the
crafting cube and the item mall of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too.
"""
import game

from _py2compat import py2_int

# The recipe texts come from the server: a bad entry is skipped, the lists are capped. The caps
# live here, not on the window class, which holds no data of its own.
CUBE_RESULT_LIMIT = 256
CUBE_MATERIAL_SLOTS = 5
CUBE_ALTERNATIVE_LIMIT = 16
CUBE_BLOCK = 7


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    def OnShopError(self, type):
        try:
            self.PopupMessage(game.localeInfo.SHOP_ERROR_DICT[type])
        except KeyError:
            self.PopupMessage(game.localeInfo.SHOP_ERROR_UNKNOWN % type)

    def OnSafeBoxError(self):
        self.PopupMessage(game.localeInfo.SAFEBOX_ERROR)

    def OnFishingSuccess(self, isFish, fishName):
        game.chat.AppendChatWithDelay(game.chat.CHAT_TYPE_INFO, game.localeInfo.FISHING_SUCCESS(isFish, fishName), 2000)

    def OnFishingNotify(self, isFish, fishName):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.FISHING_NOTIFY(isFish, fishName))

    def OnFishingNotifyUnknown(self):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.FISHING_UNKNOWN)

    def OnFishingWrongPlace(self):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.FISHING_WRONG_PLACE)

    def OnFishingFailure(self):
        game.chat.AppendChatWithDelay(game.chat.CHAT_TYPE_INFO, game.localeInfo.FISHING_FAILURE, 2000)

    def OnCannotPickItem(self):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.GAME_CANNOT_PICK_ITEM)

    def OnCannotMining(self):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.GAME_CANNOT_MINING)

    def OnCannotUseSkill(self, vid, type):
        if type in game.localeInfo.USE_SKILL_ERROR_TAIL_DICT:
            game.textTail.RegisterInfoTail(vid, game.localeInfo.USE_SKILL_ERROR_TAIL_DICT[type])
        if type in game.localeInfo.USE_SKILL_ERROR_CHAT_DICT:
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.USE_SKILL_ERROR_CHAT_DICT[type])

    def OnCannotShotError(self, vid, type):
        game.textTail.RegisterInfoTail(
            vid, game.localeInfo.SHOT_ERROR_TAIL_DICT.get(
                type, game.localeInfo.SHOT_ERROR_UNKNOWN %
                type))

    def OnGameOver(self):
        self.CloseTargetBoard()
        self.OpenRestartDialog()

    def OpenRestartDialog(self):
        if game.app.QEL_ENABLE_PVP_TOURNAMENT and game.background.GetCurrentMapName() == "varek2_map_pvp_duel":
            return
        self.interface.OpenRestartDialog()

    def StartPointReset(self):
        self.interface.OpenPointResetDialog()

    def StartShop(self, vid):
        self.interface.OpenShopDialog(vid)

    def EndShop(self):
        self.interface.CloseShopDialog()

    def StartExchange(self):
        self.interface.StartExchange()

    def EndExchange(self):
        self.interface.EndExchange()

    def OpenSafeboxWindow(self, size):
        self.interface.OpenSafeboxWindow(size)

    def ShowMapName(self, mapName, x, y):
        if self.mapNameShower:
            self.mapNameShower.ShowMapName(mapName, x, y)
        if self.interface:
            self.interface.SetMapName(mapName)

    def OpenQuestWindow(self, skin, idx):
        if game.uietkinlikpaneli.PencereYut(idx):
            return
        self.interface.OpenQuestWindow(skin, idx)

    if game.app.QEL_ENABLE_SHOW_STROKE_INFO:
        def RegisterStroke(self, targetVID):
            self.targetBoard.RegisterStroke(targetVID)

    # -----------------------------------------------------------------------------------------
    # Skills, affects and the equipment view

    def ActivateSkillSlot(self, slotIndex):
        if self.interface:
            self.interface.OnActivateSkill(slotIndex)

    def DeactivateSkillSlot(self, slotIndex):
        if self.interface:
            self.interface.OnDeactivateSkill(slotIndex)

    def ChangeCurrentSkill(self, skillSlotNumber):
        self.interface.OnChangeCurrentSkill(skillSlotNumber)

    def RunUseSkillEvent(self, slotIndex, coolTime):
        self.interface.OnUseSkill(slotIndex, coolTime)

    def SetAffect(self, affect):
        self.affectShower.SetAffect(affect)

    def ResetAffect(self, affect):
        self.affectShower.ResetAffect(affect)

    def ClearAffects(self):
        self.affectShower.ClearAffects()

    def AppendMaterialToRefineDialog(self, vnum, count):
        self.interface.AppendMaterialToRefineDialog(vnum, count)

    def OpenEquipmentDialog(self, vid):
        self.interface.OpenEquipmentDialog(vid)

    def SetEquipmentDialogItem(self, vid, slotIndex, vnum, count):
        self.interface.SetEquipmentDialogItem(vid, slotIndex, vnum, count)

    def SetEquipmentDialogSocket(self, vid, slotIndex, socketIndex, value):
        self.interface.SetEquipmentDialogSocket(vid, slotIndex, socketIndex, value)

    def SetEquipmentDialogAttr(self, vid, slotIndex, attrIndex, type, value):
        self.interface.SetEquipmentDialogAttr(vid, slotIndex, attrIndex, type, value)

    # -----------------------------------------------------------------------------------------
    # Player-kill mode

    def ChangePKMode(self):
        if not game.app.IsPressed(game.app.DIK_LCONTROL):
            return
        if game.player.GetStatus(game.player.LEVEL) < game.constInfo.PVPMODE_PROTECTED_LEVEL:
            self.__NotifyError(game.localeInfo.OPTION_PVPMODE_PROTECT % game.constInfo.PVPMODE_PROTECTED_LEVEL)
            return
        curTime = game.app.GetTime()
        if curTime - self.lastPKModeSendedTime < game.constInfo.PVPMODE_ACCELKEY_DELAY:
            return
        self.lastPKModeSendedTime = curTime

        nextPKMode = game.player.GetPKMode() + 1
        if nextPKMode == game.player.PK_MODE_PROTECT:
            if 0 == game.player.GetGuildID():
                game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE)
                nextPKMode = 0
            else:
                nextPKMode = game.player.PK_MODE_GUILD
        elif nextPKMode == game.player.PK_MODE_MAX_NUM:
            nextPKMode = 0

        game.net.SendChatPacket("/PKMode " + str(nextPKMode))
        print("/PKMode " + str(nextPKMode))

    def OnChangePKMode(self):
        self.interface.OnChangePKMode()
        pkMode = game.player.GetPKMode()
        try:
            self.__NotifyError(game.localeInfo.OPTION_PVPMODE_MESSAGE_DICT[pkMode])
        except KeyError:
            print("UNKNOWN PVPMode[%d]" % pkMode)

        if game.constInfo.PVPMODE_TEST_ENABLE:
            curPKMode = game.player.GetPKMode()
            alignment, grade = game.chr.testGetPKData()
            self.pkModeNameDict = {0: "PEACE", 1: "REVENGE", 2: "FREE", 3: "PROTECT"}
            self.testPKMode.SetText("Current PK Mode : " + self.pkModeNameDict.get(curPKMode, "UNKNOWN"))
            self.testAlignment.SetText("Current Alignment : " + str(alignment)
                                       + " (" + game.localeInfo.TITLE_NAME_LIST[grade] + ")")

    def __NotifyError(self, msg):
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, msg)

    # -----------------------------------------------------------------------------------------
    # Affects, channel and dragon soul

    def BINARY_NEW_AddAffect(self, type, pointIdx, value, duration):
        self.affectShower.BINARY_NEW_AddAffect(type, pointIdx, value, duration)
        if game.chr.NEW_AFFECT_DRAGON_SOUL_DECK1 == type or game.chr.NEW_AFFECT_DRAGON_SOUL_DECK2 == type:
            self.interface.DragonSoulActivate(type - game.chr.NEW_AFFECT_DRAGON_SOUL_DECK1)
        elif game.chr.NEW_AFFECT_DRAGON_SOUL_QUALIFIED == type:
            self.BINARY_DragonSoulGiveQuilification()

        if not game.app.QEL_ENABLE_NEW_BRAVE_CAPE or type != game.chr.NEW_AFFECT_BRAVE_CAPE:
            return
        game.constInfo.brave_cape_affect = True
        if self.interface and self.interface.wndInventory and self.interface.wndInventory.wndBraveCape:
            self.interface.wndInventory.wndBraveCape.Refresh()

    def BINARY_NEW_RemoveAffect(self, type, pointIdx):
        if game.app.QEL_ENABLE_NEW_BRAVE_CAPE and type == game.chr.NEW_AFFECT_BRAVE_CAPE:
            game.constInfo.brave_cape_affect = False
        if game.app.QEL_ENABLE_AUTO_HUNT and type == game.chr.NEW_AFFECT_AUTO_HUNT:
            game.net.SendChatPacket("/auto_hunt end")
        self.affectShower.BINARY_NEW_RemoveAffect(type, pointIdx)
        if game.chr.NEW_AFFECT_DRAGON_SOUL_DECK1 == type or game.chr.NEW_AFFECT_DRAGON_SOUL_DECK2 == type:
            self.interface.DragonSoulDeactivate()

    def BINARY_NEW_CurrentChannel(self, channelID):
        if game.app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            game.constInfo.CURRENT_CHANNEL = py2_int(channelID)
        if self.interface and self.interface.wndMiniMap:
            self.interface.wndMiniMap.UpdateCurrentChannel(channelID)
        if self.interface and self.interface.wndMoveChannel:
            self.interface.wndMoveChannel.ingameChannel = py2_int(channelID)

    def BINARY_DragonSoulGiveQuilification(self):
        self.interface.DragonSoulGiveQuilification()

    def BINARY_DragonSoulRefineWindow_Open(self):
        self.interface.OpenDragonSoulRefineWindow()

    def BINARY_DragonSoulRefineWindow_RefineFail(self, reason, inven_type, inven_pos):
        self.interface.FailDragonSoulRefine(reason, inven_type, inven_pos)

    def BINARY_DragonSoulRefineWindow_RefineSucceed(self, inven_type, inven_pos):
        self.interface.SucceedDragonSoulRefine(inven_type, inven_pos)

    # -----------------------------------------------------------------------------------------
    # Notices, atlas, quest confirmation, emotion and item highlight

    def BINARY_AppendNotifyMessage(self, type):
        if type not in game.localeInfo.NOTIFY_MESSAGE:
            return
        game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.NOTIFY_MESSAGE[type])

    def BINARY_SetTipMessage(self, message):
        self.interface.tipBoard.SetTip(message)

    def BINARY_SetBigMessage(self, message):
        self.interface.bigBoard.SetTip(message)

    if game.app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
        def BINARY_OnRecvBulkWhisper(self, content):
            content = content.replace("$", " ")
            self.interface.RegisterGameMasterName(game.localeInfo.SYSTEM)
            game.chat.AppendWhisper(game.chat.WHISPER_TYPE_CHAT, game.localeInfo.SYSTEM, content)
            self.interface.RecvWhisper(game.localeInfo.SYSTEM)

    def BINARY_OpenAtlasWindow(self):
        self.interface.BINARY_OpenAtlasWindow()

    def BINARY_OnQuestConfirm(self, msg, timeout, pid):
        confirmDialog = game.uiCommon.QuestionDialogWithTimeLimit()
        confirmDialog.Open(msg, timeout)
        confirmDialog.SetAcceptEvent(lambda answer=True: self.__AnswerQuestConfirm(answer, pid))
        confirmDialog.SetCancelEvent(lambda answer=False: self.__AnswerQuestConfirm(answer, pid))
        self.confirmDialog = confirmDialog

    def __AnswerQuestConfirm(self, answer, pid):
        game.net.SendQuestConfirmPacket(answer, pid)
        self.confirmDialog.Hide()

    def BINARY_ActEmotion(self, emotionIndex):
        if self.interface.wndCharacter:
            self.interface.wndCharacter.ActEmotion(emotionIndex)

    def BINARY_Highlight_Item(self, inven_type, inven_pos):
        if self.interface:
            self.interface.Highligt_Item(inven_type, inven_pos)

    # -----------------------------------------------------------------------------------------
    # Drops a monster may give, as the server reports them

    if game.app.QEL_ENABLE_SEND_TARGET_INFO:
        def BINARY_AddTargetMonsterDropInfo(self, raceNum, itemVnum, itemCount):
            if raceNum not in game.constInfo.MONSTER_INFO_DATA:
                game.constInfo.MONSTER_INFO_DATA[raceNum] = {}
                game.constInfo.MONSTER_INFO_DATA[raceNum]["items"] = []
            curList = game.constInfo.MONSTER_INFO_DATA[raceNum]["items"]

            game.item.SelectItem(itemVnum)
            isUpgradeable = game.item.GetItemType() in (game.item.ITEM_TYPE_WEAPON, game.item.ITEM_TYPE_ARMOR)
            isStone = not isUpgradeable and game.item.GetItemType() == game.item.ITEM_TYPE_VAREK

            for curItem in curList:
                if isUpgradeable or isStone:
                    if "vnum_list" not in curItem:
                        continue
                    group = 10 if isUpgradeable else 1000
                    if curItem["vnum_list"][0] // group != itemVnum // group:
                        continue
                    if itemVnum not in curItem["vnum_list"]:
                        curItem["vnum_list"].append(itemVnum)
                    return
                if "vnum" not in curItem:
                    continue
                if curItem["vnum"] == itemVnum and curItem["count"] == itemCount:
                    return

            if isUpgradeable or isStone:
                curList.append({"vnum_list": [itemVnum], "count": itemCount})
            else:
                curList.append({"vnum": itemVnum, "count": itemCount})

            if self.interface and self.interface.wndDungeonInfo:
                self.interface.wndDungeonInfo.OnDropInfoReceived(raceNum)

        def BINARY_RefreshTargetMonsterDropInfo(self, raceNum):
            self.targetBoard.RefreshMonsterInfoBoard()

    # -----------------------------------------------------------------------------------------
    # Whispers

    def RecvWhisper(self, name):
        self.interface.RecvWhisper(name)

    def OnRecvWhisper(self, mode, name, line):
        if mode == game.chat.WHISPER_TYPE_GM:
            self.interface.RegisterGameMasterName(name)
        game.chat.AppendWhisper(mode, name, line)
        self.interface.RecvWhisper(name)

    def OnRecvWhisperSystemMessage(self, mode, name, line):
        game.chat.AppendWhisper(game.chat.WHISPER_TYPE_SYSTEM, name, line)
        self.interface.RecvWhisper(name)

    def OnRecvWhisperError(self, mode, name, line):
        if mode in game.localeInfo.WHISPER_ERROR:
            text = game.localeInfo.WHISPER_ERROR[mode](name)
        else:
            text = "Whisper Unknown Error(mode=%d, name=%s)" % (mode, name)
        game.chat.AppendWhisper(game.chat.WHISPER_TYPE_SYSTEM, name, text)
        self.interface.RecvWhisper(name)

    # -----------------------------------------------------------------------------------------
    # Interface calls the engine makes on every game window

    def ShowClock(self, second):
        # The interface owner has no clock display, so showing and hiding one does nothing.
        pass

    def HideClock(self):
        pass

    if game.app.QEL_ENABLE_BIOLOG_SYSTEM:
        def SendBiologRequest(self):
            # The interface owner has no administrator window to open first (a call that does
            # nothing), so only the request goes out.
            game.net.SendChatPacket("/open_biopnl")

    # -----------------------------------------------------------------------------------------
    # Game-master, maintenance and small command handlers

    def OpenGMPanel(self):
        if not game.chr.IsGameMaster(game.player.GetMainCharacterIndex()):
            return
        game.uietkinlikpaneli.Kisayol()

    def OpenMaintenanceAdmin(self):
        if not game.chr.IsGameMaster(game.player.GetMainCharacterIndex()):
            return
        if game.uietkinlikpaneli._idx is None and game.player.GetName() not in game.MAINTENANCE_ADMIN_NAMES:
            return
        if not self.maintenanceDialog:
            self.maintenanceDialog = game.uimaintenance.MaintenanceDialog()
        if self.maintenanceDialog.IsShow():
            self.maintenanceDialog.Hide()
        else:
            self.maintenanceDialog.SetCenterPosition()
            self.maintenanceDialog.SetTop()
            self.maintenanceDialog.Show()

    def Maintenancegui(self, zaman, sure):
        if self.maintenance:
            self.maintenance.Open(zaman, sure)

    def __Console_Enable(self):
        game.constInfo.CONSOLE_ENABLE = True
        self.consoleEnable = True
        game.app.EnableSpecialCameraMode()
        game.ui.EnablePaste(True)

    def __EnableTestServerFlag(self):
        game.app.EnableTestServerFlag()

    def __RestartDialog_Close(self):
        self.interface.CloseRestartDialog()

    def __PrivateShop_Open(self):
        self.interface.OpenPrivateShopInputNameDialog()

    # -----------------------------------------------------------------------------------------
    # Guild war: member counts and the declaration question

    def BINARY_GuildWar_OnSendDeclare(self, guildID):
        pass

    def BINARY_GuildWar_OnRecvDeclare(self, guildID, warType, score=100, minLevel=1, maxPlayer=20,
                                      warrior=1, assassin=1, sura=1, shaman=1):
        if game.player.GetMainCharacterName() != game.guild.GetGuildMasterName():
            return
        if game.app.QEL_ENABLE_GUILD_WAR_OPTION:
            self.__GuildWar_OpenAskDialog(guildID, warType, score, minLevel, maxPlayer, warrior, assassin, sura, shaman)
        else:
            self.__GuildWar_OpenAskDialog(guildID, warType)

    def __GuildWar_OpenAskDialog(self, guildID, warType, score=100, minLevel=1, maxPlayer=20,
                                 warrior=1, assassin=1, sura=1, shaman=1):
        guildName = game.guild.GetGuildName(guildID)
        if guildName == "Noname":
            return
        import uiGuild
        questionDialog = uiGuild.AcceptGuildWarDialog()
        questionDialog.SAFE_SetAcceptEvent(self.__GuildWar_OnAccept)
        questionDialog.SAFE_SetCancelEvent(self.__GuildWar_OnDecline)
        questionDialog.Open(guildName, warType)
        if game.app.QEL_ENABLE_GUILD_WAR_OPTION:
            questionDialog.SetWarOptionInfo(score, minLevel, maxPlayer, warrior, assassin, sura, shaman)
        self.guildWarQuestionDialog = questionDialog

    def __GuildWar_CloseAskDialog(self):
        self.guildWarQuestionDialog.Close()
        self.guildWarQuestionDialog = None

    def __GuildWar_OnAccept(self):
        guildName = self.guildWarQuestionDialog.GetGuildName()
        game.net.SendChatPacket("/war " + guildName)
        self.__GuildWar_CloseAskDialog()
        return 1

    def __GuildWar_OnDecline(self):
        guildName = self.guildWarQuestionDialog.GetGuildName()
        game.net.SendChatPacket("/nowar " + guildName)
        self.__GuildWar_CloseAskDialog()
        return 1

    def BINARY_GuildWar_OnRecvPoint(self, gainGuildID, opponentGuildID, point):
        self.interface.OnRecvGuildWarPoint(gainGuildID, opponentGuildID, point)

    def BINARY_GuildWar_OnStart(self, guildSelf, guildOpp):
        self.interface.OnStartGuildWar(guildSelf, guildOpp)

    def BINARY_GuildWar_OnEnd(self, guildSelf, guildOpp):
        self.interface.OnEndGuildWar(guildSelf, guildOpp)

    def BINARY_Guild_EnterGuildArea(self, areaID):
        self.interface.BULID_EnterGuildArea(areaID)

    def BINARY_Guild_ExitGuildArea(self, areaID):
        self.interface.BULID_ExitGuildArea(areaID)

    def __GuildWar_UpdateMemberCount(self, guildID1, memberCount1, guildID2, memberCount2, observerCount):
        guildID1 = py2_int(guildID1)
        guildID2 = py2_int(guildID2)
        memberCount1 = py2_int(memberCount1)
        memberCount2 = py2_int(memberCount2)
        observerCount = py2_int(observerCount)
        self.interface.UpdateMemberCount(guildID1, memberCount1, guildID2, memberCount2)
        self.interface.wndMiniMap.UpdateObserverCount(observerCount)

    # -----------------------------------------------------------------------------------------
    # Crafting cube

    def BINARY_Cube_Open(self, npcVNUM):
        self.currentCubeNPC = npcVNUM
        self.interface.OpenCubeWindow()
        if npcVNUM not in self.cubeInformation:
            game.net.SendChatPacket("/cube r_info")
            return
        cube = self.interface.wndCube
        for i, entry in enumerate(self.cubeInformation[npcVNUM]):
            cube.AddCubeResultItem(entry["vnum"], entry["count"])
            # An entry whose materials have not arrived yet shows without them.
            for j, alternatives in enumerate(entry.get("materialList", ())):
                for (vnum, count) in alternatives:
                    cube.AddMaterialInfo(i, j, vnum, count)
        cube.Refresh()

    def BINARY_Cube_Close(self):
        self.interface.CloseCubeWindow()

    def BINARY_Cube_UpdateInfo(self, gold, itemVnum, count):
        self.interface.UpdateCubeInfo(gold, itemVnum, count)

    def BINARY_Cube_Succeed(self, itemVnum, count):
        self.interface.SucceedCubeVuva(itemVnum, count)

    def BINARY_Cube_Failed(self):
        self.interface.FailedCubeVuva()

    @staticmethod
    def __CubePair(text):
        (vnum, count) = text.split(",")
        return py2_int(vnum), py2_int(count)

    def BINARY_Cube_ResultList(self, npcVNUM, listText):
        if npcVNUM == 0:
            npcVNUM = self.currentCubeNPC
        results = []
        self.cubeInformation[npcVNUM] = results
        refused = 0
        pieces = listText.split("/")
        for piece in pieces[:CUBE_RESULT_LIMIT]:
            try:
                (vnum, count) = [py2_int(value) for value in piece.split(",")[:2]]
            except ValueError:
                refused += 1
                continue
            results.append({"vnum": vnum, "count": count})
            self.interface.wndCube.AddCubeResultItem(vnum, count)
        dropped = max(len(pieces) - CUBE_RESULT_LIMIT, 0)
        if refused or dropped:
            game.dbg.TraceError("BINARY_Cube_ResultList: %d entries refused, %d past the limit of %d"
                                % (refused, dropped, CUBE_RESULT_LIMIT))
        (blocks, rest) = divmod(len(results), CUBE_BLOCK)
        for block in range(blocks):
            game.net.SendChatPacket("/cube r_info %d %d" % (block * CUBE_BLOCK, CUBE_BLOCK))
        if rest > 0:
            game.net.SendChatPacket("/cube r_info %d %d" % (blocks * CUBE_BLOCK, rest))

    def BINARY_Cube_MaterialInfo(self, startIndex, listCount, listText):
        if len(listText) < 3:
            game.dbg.TraceError("Wrong Cube Material Infomation")
            return
        results = self.cubeInformation.get(self.currentCubeNPC)
        if results is None:
            game.dbg.TraceError("BINARY_Cube_MaterialInfo: no result list of the cube %d" % self.currentCubeNPC)
            return
        cube = self.interface.wndCube
        refused = 0
        for offset, resultText in enumerate(listText.split("@")):
            index = startIndex + offset
            if not 0 <= index < len(results):
                refused += 1
                continue
            materialList = [[] for _ in range(CUBE_MATERIAL_SLOTS)]
            results[index]["materialList"] = materialList
            pieces = resultText.split("/")
            if len(pieces) > 1 and not pieces[1].strip().lstrip("-").isdigit():
                refused += 1
            slotTexts = pieces[0].split("&")
            refused += max(len(slotTexts) - CUBE_MATERIAL_SLOTS, 0)
            for slot, slotText in enumerate(slotTexts[:CUBE_MATERIAL_SLOTS]):
                alternatives = slotText.split("|")
                refused += max(len(alternatives) - CUBE_ALTERNATIVE_LIMIT, 0)
                for alternative in alternatives[:CUBE_ALTERNATIVE_LIMIT]:
                    try:
                        (vnum, count) = self.__CubePair(alternative)
                    except ValueError:
                        refused += 1
                        continue
                    cube.AddMaterialInfo(index, slot, vnum, count)
                    materialList[slot].append((vnum, count))
        if refused:
            game.dbg.TraceError("BINARY_Cube_MaterialInfo: %d entries refused" % refused)
        cube.Refresh()

    if game.app.QEL_ENABLE_CUBE_RENEWAL:
        def BINARY_CUBE_RENEWAL_OPEN(self):
            if self.interface:
                self.interface.BINARY_CUBE_RENEWAL_OPEN()

    # -----------------------------------------------------------------------------------------
    # Mall, item mall, web shop and gift

    def OpenMallWindow(self, size):
        self.interface.OpenMallWindow(size)

    def RefreshMall(self):
        self.interface.RefreshMall()

    def AskMallPassword(self):
        self.interface.AskMallPassword()

    def CommandCloseMall(self):
        self.interface.CommandCloseMall()

    def __ItemMall_Open(self):
        self.interface.OpenItemMall()

    def __InGameShop_Show(self, url):
        if not game.constInfo.IN_GAME_SHOP_ENABLE:
            return
        # The address comes from the server: only a plain web address reaches the web window,
        # which still asks the player before it loads anything.
        import _py2compat
        if not _py2compat.is_web_address(url):
            game.dbg.TraceError("GameWindow.__InGameShop_Show: refused shop address")
            return
        self.interface.OpenWebWindow(url)

    def Gift_Show(self):
        self.interface.ShowGift()

    def AddKillInfo(self, killer, victim, killer_race, victim_race, weapon_type):
        if self.interface:
            self.interface.AddKillInfo(killer, victim, killer_race, victim_race, weapon_type)
