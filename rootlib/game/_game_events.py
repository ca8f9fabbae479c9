"""The event panel bridge, the treasure hunt, the server commands, the Christmas and day modes
and the lovers of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too.
"""
import game

from _py2compat import py2_int


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Game-master event panel: each command hands its words to the panel's function.

    def __EtkPan(self, functionName, *words):
        getattr(game.uietkinlikpaneli, functionName)(*words)

    def __EtkPanIdx(self, idx):
        self.__EtkPan("IndexAyarla", idx)

    def __EtkPanKomut(self):
        self.__EtkPan("KomutIstendi")

    def __EtkPanBitti(self):
        self.__EtkPan("KomutBitti")

    def __EtkPanSatir(self, kod, acik, kalan):
        self.__EtkPan("SatirAyarla", kod, acik, kalan)

    def __EtkPanGoster(self):
        self.__EtkPan("Goster")

    def __EtkPanMesaj(self, kod):
        self.__EtkPan("Mesaj", kod)

    def __EtkPanDBoss(self, vnum, aktif, zaman, can, yenileme):
        self.__EtkPan("DBossSatir", vnum, aktif, zaman, can, yenileme)

    def __EtkPanDBossSon(self):
        self.__EtkPan("DBossSon")

    def __EtkPanDBossOK(self, vnum, aktif):
        self.__EtkPan("DBossTamam", vnum, aktif)

    def __EtkPanKacak(self, aktif, pencere, onduyuru, omur, canli, harita="0", saat="0", adet="0", sahada="-1"):
        self.__EtkPan("KacakSatir", aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada)

    def __EtkPanKacakOK(self, aktif):
        self.__EtkPan("KacakTamam", aktif)

    def __EtkPanBereket(self, acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif):
        self.__EtkPan("BereketSatir", acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif)

    def __EtkPanBereketOK(self, acik):
        self.__EtkPan("BereketTamam", acik)

    def __EtkPanKacakYer(self, slot, harita, x, y, kalan):
        self.__EtkPan("KacakYerSatir", slot, harita, x, y, kalan)

    def __EtkPanKacakYerSon(self, n):
        self.__EtkPan("KacakYerSon", n)

    def __EtkPanTkSlot(self, *words):
        self.__EtkPan("TakvimSlot", *words)

    def __EtkPanTkSlotSon(self, *words):
        self.__EtkPan("TakvimSlotSon", *words)

    def __EtkPanTkOK(self, *words):
        self.__EtkPan("TakvimTamam", *words)

    def __EtkPanTkIptal(self, *words):
        self.__EtkPan("TakvimIptal", *words)

    def __EtkPanTkGun(self, *words):
        self.__EtkPan("TakvimGun", *words)

    def __EtkPanTkGunSon(self, *words):
        self.__EtkPan("TakvimGunSon", *words)

    def __EtkPanLeyla(self, *words):
        self.__EtkPan("LeylaDurum", *words)

    def __EtkPanLeylaTahta(self, *words):
        self.__EtkPan("LeylaTahta", *words)

    def __EtkPanLeylaTur(self, *words):
        self.__EtkPan("LeylaTur", *words)

    def __EtkPanLeylaSon(self, *words):
        self.__EtkPan("LeylaSon", *words)

    def __EtkPanLeylaOK(self, *words):
        self.__EtkPan("LeylaTamam", *words)

    def __EtkPanLeylaHata(self, *words):
        self.__EtkPan("LeylaHata", *words)

    def __EtkPanArena(self, *words):
        self.__EtkPan("ArenaDurum", *words)

    def __EtkPanArenaMac(self, *words):
        self.__EtkPan("ArenaMac", *words)

    def __EtkPanArenaBitir(self, *words):
        self.__EtkPan("ArenaBitir", *words)

    # -----------------------------------------------------------------------------------------
    # Treasure hunt

    def TreasureHuntProcess(self, packetType, data=None):
        try:
            if self.interface:
                self.interface.TreasureHuntProcess(packetType, data)
        except Exception as error:
            game.dbg.TraceError("GameWindow.TreasureHuntProcess hata type=%s err=%s" % (str(packetType), str(error)))

    def __TreasureHuntEvent(self, remain="0", *rest):
        try:
            n = int(float(remain))
        except (ValueError, OverflowError):
            n = 0
        try:
            if self.interface:
                self.interface.TreasureHuntEventState(n)
        except Exception as error:
            game.dbg.TraceError("GameWindow.__TreasureHuntEvent hata n=%s err=%s" % (str(remain), str(error)))

    # -----------------------------------------------------------------------------------------
    # Server-command table

    def __ServerCommand_Build(self):
        serverCommandList = {
            "ConsoleEnable": self.__Console_Enable,
            "DayMode": self.__DayMode_Update,
            "PRESERVE_DayMode": self.__PRESERVE_DayMode_Update,
            "CloseRestartWindow": self.__RestartDialog_Close,
            "OpenPrivateShop": self.__PrivateShop_Open,
            "PartyHealReady": self.PartyHealReady,
            "ShowMeSafeboxPassword": self.AskSafeboxPassword,
            "CloseSafebox": self.CommandCloseSafebox,
            "CloseMall": self.CommandCloseMall,
            "ShowMeMallPassword": self.AskMallPassword,
            "item_mall": self.__ItemMall_Open,
            "RefineSuceeded": self.RefineSuceededMessage,
            "RefineFailed": self.RefineFailedMessage,
            "xmas_snow": self.__XMasSnow_Enable,
            "xmas_boom": self.__XMasBoom_Enable,
            "xmas_song": self.__XMasSong_Enable,
            "xmas_tree": self.__XMasTree_Enable,
            "newyear_boom": self.__XMasBoom_Enable,
            "PartyRequest": self.__PartyRequestQuestion,
            "PartyRequestDenied": self.__PartyRequestDenied,
            "horse_state": self.__Horse_UpdateState,
            "hide_horse_state": self.__Horse_HideState,
            "WarUC": self.__GuildWar_UpdateMemberCount,
            "test_server": self.__EnableTestServerFlag,
            "mall": self.__InGameShop_Show,
            "lover_login": self.__LoginLover,
            "lover_logout": self.__LogoutLover,
            "lover_near": self.__LoverNear,
            "lover_far": self.__LoverFar,
            "lover_divorce": self.__LoverDivorce,
            "PlayMusic": self.__PlayMusic,
            "MyShopPriceList": self.__PrivateShop_PriceList,
            "HappyHour": self.__HappyHour_Toggle,
            "WheelIcon": self.__WheelIcon_Toggle,
            "FatalFurySet": self.interface.FatalFurySet,
            "FatalFuryWar": self.interface.FatalFuryWar,
            "FatalFuryBackWar": self.interface.FatalFuryBackWar,
            "FatalFuryRank": self.interface.FatalFuryRank,
            "FatalFuryMark": self.interface.FatalFuryMark,
            "Maintenancegui": self.Maintenancegui,
            "EtkPanIdx": self.__EtkPanIdx,
            "EtkPanKomut": self.__EtkPanKomut,
            "EtkPanBitti": self.__EtkPanBitti,
            "EtkPanSatir": self.__EtkPanSatir,
            "EtkPanGoster": self.__EtkPanGoster,
            "EtkPanMesaj": self.__EtkPanMesaj,
            "EtkPanDBoss": self.__EtkPanDBoss,
            "EtkPanDBossSon": self.__EtkPanDBossSon,
            "EtkPanDBossOK": self.__EtkPanDBossOK,
            "EtkPanKacak": self.__EtkPanKacak,
            "EtkPanKacakOK": self.__EtkPanKacakOK,
            "EtkPanBereket": self.__EtkPanBereket,
            "EtkPanBereketOK": self.__EtkPanBereketOK,
            "EtkPanKacakYer": self.__EtkPanKacakYer,
            "EtkPanKacakYerSon": self.__EtkPanKacakYerSon,
            "EtkPanTkSlot": self.__EtkPanTkSlot,
            "EtkPanTkSlotSon": self.__EtkPanTkSlotSon,
            "EtkPanTkOK": self.__EtkPanTkOK,
            "EtkPanTkIptal": self.__EtkPanTkIptal,
            "EtkPanTkGun": self.__EtkPanTkGun,
            "EtkPanTkGunSon": self.__EtkPanTkGunSon,
            "EtkPanLeyla": self.__EtkPanLeyla,
            "EtkPanLeylaTahta": self.__EtkPanLeylaTahta,
            "EtkPanLeylaTur": self.__EtkPanLeylaTur,
            "EtkPanLeylaSon": self.__EtkPanLeylaSon,
            "EtkPanLeylaOK": self.__EtkPanLeylaOK,
            "EtkPanLeylaHata": self.__EtkPanLeylaHata,
            "EtkPanArena": self.__EtkPanArena,
            "EtkPanArenaMac": self.__EtkPanArenaMac,
            "EtkPanArenaBitir": self.__EtkPanArenaBitir,
        }

        if getattr(game.app, "ENABLE_TREASURE_HUNT", 0):
            serverCommandList["treasure_hunt_event"] = self.__TreasureHuntEvent
        if game.app.QEL_ENABLE_PVP_TOURNAMENT:
            serverCommandList["OpenPvPDuelPanel"] = self.interface.OpenPvPDuelPanel
        if game.app.QEL_ENABLE_AUTO_HUNT:
            serverCommandList["AutoHuntStatus"] = self.interface.AutoHuntStatus
            serverCommandList["autohuntlog"] = self.interface.AutoHuntLog
        if game.app.QEL_ENABLE_ITEMSHOP:
            serverCommandList["SetDragonCoin"] = self.ItemShopSetDragonCoin
            serverCommandList["ItemShopAppendLog"] = self.ItemShopAppendLogEx
            serverCommandList["ItemShopForceClose"] = self.interface.ItemShopForceClose
        if game.app.QEL_ENABLE_TELEPORT_DUNGEON:
            serverCommandList["dungeon_status"] = self.__DungeonStatus
            serverCommandList["dungeon_cooldown_end"] = self.__DungeonCooldownEnd
            serverCommandList["CmdDungeonList"] = self.__CmdDungeonList
            serverCommandList["ReJoinDungeonDialog"] = self.__ReJoinDungeonDialog
        if game.app.QEL_ENABLE_MOB_TIMER:
            serverCommandList["CmdMobTimer"] = self.__CmdMobTimer
        if game.app.QEL_ENABLE_ANTI_EXP:
            serverCommandList["AntiExp"] = self.AntiExp
        if game.app.QEL_ENABLE_RANGE_NPC_SYSTEM:
            serverCommandList["SetRangeNPCShop"] = self.__SetRangeNPCShop
        if game.app.QEL_ENABLE_PVP_TOURNAMENT:
            serverCommandList["SetPvPDuelAffect"] = self.interface.SetPvPDuelAffect
        if game.app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
            serverCommandList["OpenBulkWhisperPanel"] = self.whisperAdmin.OpenWindow
        if game.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            serverCommandList["SetBraveCapeStatus"] = self.SetBraveCapeStatus
        if game.app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
            serverCommandList["open_select_skill_window"] = self.open_select_skill_window
            serverCommandList["SkillChooseComplete"] = self.__OnSkillChooseComplete
        if game.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            serverCommandList["MultiWheelData"] = self.interface.MultiWheelData
        if game.app.QEL_ENABLE_EVOLUTION_SYSTEM:
            serverCommandList["EvolutionData"] = self.__OnEvolutionData
        if game.app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
            serverCommandList["ExtBattlePassReload"] = self.interface.ReloadExtBattlePass
        if game.app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
            serverCommandList["mob_damage_control"] = self.SetMobControl
        if game.app.QEL_ENABLE_AUTO_SKILL_READER:
            serverCommandList["AutoSkillStatus"] = self.interface.AutoSkillStatus
        if game.app.QEL_ENABLE_PASSIVE_SKILL:
            serverCommandList["PassiveRefineProb"] = self.interface.SetRefineProb
        if game.app.QEL_ENABLE_BIOLOG_SYSTEM:
            bioWindow = self.interface.wndBioWindow
            serverCommandList["OpenBioSelect"] = bioWindow.OpenSelectDialog
            serverCommandList["ReminderStatus"] = bioWindow.UpdateReminder
            serverCommandList["OpenBioPanel"] = self.interface.OpenBiologWindow
            serverCommandList["CloseBiologWindow"] = self.interface.CloseBiologWindow
            serverCommandList["BiologListClear"] = bioWindow.BiologListClear
            serverCommandList["BiologListMission"] = bioWindow.BiologListMission
            serverCommandList["BiologListEnd"] = bioWindow.BiologListEnd
            serverCommandList["BiologCompleted"] = bioWindow.SetCompletedState
        if game.app.QEL_ENABLE_ITEMSHOP:
            serverCommandList["refresh_coins"] = self.RefreshCoins
            serverCommandList["ishop_buy_fail"] = self.ItemShopBuyFail
        if game.app.ENABLE_ZUBSHOP_RENEWAL:
            serverCommandList["RefreshZubrakBoard"] = self.interface.RefreshZubrakBoard
            if game.app.QEL_ZUBSHOP_SEARCH_PREMIUM:
                serverCommandList["search_shop"] = self.interface.RefreshSearchShopStat
        if game.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            serverCommandList["SetBodyCostumeHidden"] = self.SetBodyCostumeHidden
            serverCommandList["SetHairCostumeHidden"] = self.SetHairCostumeHidden
            serverCommandList["SetAcceCostumeHidden"] = self.SetAcceCostumeHidden
            serverCommandList["SetWingCostumeHidden"] = self.SetWingCostumeHidden
            serverCommandList["SetWeaponCostumeHidden"] = self.SetWeaponCostumeHidden
        if game.app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
            serverCommandList["UpdateRewardItem"] = self.BINARY_UpdateRewardItem
            serverCommandList["UpdateWinnerName"] = self.BINARY_UpdateWinnerName
        if game.app.QEL_ENABLE_MULTI_FARM_BLOCK:
            serverCommandList["UpdateMultiFarmAffect"] = self.UpdateMultiFarmAffect
            serverCommandList["UpdateMultiFarmPlayer"] = self.UpdateMultiFarmPlayer
        if game.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            serverCommandList["autosell_list"] = self.__AutoSellList_Update

        self.serverCommander = game.stringCommander.Analyzer()
        for serverCommandItem in serverCommandList.items():
            try:
                self.serverCommander.SAFE_RegisterCallBack(serverCommandItem[0], serverCommandItem[1])
            except Exception:
                game.dbg.TraceError("ServerCommand kaydi basarisiz: %s" % serverCommandItem[0])

    def BINARY_ServerCommand_Run(self, line):
        try:
            return self.serverCommander.Run(line)
        except RuntimeError as msg:
            game.dbg.TraceError("ServerCommand hata: cmd=[%s] msg=[%s]" % (line, str(msg)))
            return 0

    def __ProcessPreservedServerCommand(self):
        try:
            command = game.net.GetPreservedServerCommand()
            while command:
                print(" __ProcessPreservedServerCommand", command)
                self.serverCommander.Run(command)
                command = game.net.GetPreservedServerCommand()
        except RuntimeError as msg:
            game.dbg.TraceError(str(msg))
            return 0

    # -----------------------------------------------------------------------------------------
    # Seasonal effects and day mode

    def __IsXMasMap(self):
        return game.background.GetCurrentMapName() not in game.NO_XMAS_MAPS

    def __XMasSnow_Enable(self, mode):
        self.__XMasSong_Enable(mode)
        if "1" == mode:
            if not self.__IsXMasMap():
                return
            print("XMAS_SNOW ON")
            game.background.EnableSnow(1)
        else:
            print("XMAS_SNOW OFF")
            game.background.EnableSnow(0)

    def __XMasBoom_Enable(self, mode):
        if "1" == mode:
            if not self.__IsXMasMap():
                return
            print("XMAS_BOOM ON")
            self.__DayMode_Update("dark")
            self.enableXMasBoom = True
            self.startTimeXMasBoom = game.app.GetTime()
        else:
            print("XMAS_BOOM OFF")
            self.__DayMode_Update("light")
            self.enableXMasBoom = False

    def __XMasTree_Enable(self, grade):
        print("XMAS_TREE ", grade)
        game.background.SetXMasTree(py2_int(grade))

    def __XMasSong_Enable(self, mode):
        if "1" == mode:
            print("XMAS_SONG ON")
            if game.app.IsExistFile(game.MUSIC_FOLDER + game.XMAS_MUSIC) == 1:
                if game.musicInfo.fieldMusic != "":
                    game.snd.FadeOutMusic(game.MUSIC_FOLDER + game.musicInfo.fieldMusic)
                game.musicInfo.fieldMusic = game.XMAS_MUSIC
                game.snd.FadeInMusic(game.MUSIC_FOLDER + game.musicInfo.fieldMusic)
        else:
            print("XMAS_SONG OFF")
            if game.musicInfo.fieldMusic != "":
                game.snd.FadeOutMusic(game.MUSIC_FOLDER + game.musicInfo.fieldMusic)
            game.musicInfo.fieldMusic = game.musicInfo.VAREK2THEMA
            game.snd.FadeInMusic(game.MUSIC_FOLDER + game.musicInfo.fieldMusic)

    def __XMasBoom_Update(self):
        self.BOOM_DATA_LIST = game.BOOM_DATA_LIST
        if self.indexXMasBoom >= len(self.BOOM_DATA_LIST):
            return
        (boomTime, boomCount) = self.BOOM_DATA_LIST[self.indexXMasBoom]
        if game.app.GetTime() - self.startTimeXMasBoom > boomTime:
            self.indexXMasBoom += 1
            for i in range(boomCount):
                self.__XMasBoom_Boom()

    def __XMasBoom_Boom(self):
        x, y, z = game.player.GetMainCharacterPosition()
        randX = game.app.GetRandom(-150, 150)
        randY = game.app.GetRandom(-150, 150)
        game.snd.PlaySound3D(x + randX, -y + randY, z, game.SALUTE_SOUND)

    def __PRESERVE_DayMode_Update(self, mode):
        if "light" == mode:
            game.background.SetEnvironmentData(0)
        elif "dark" == mode:
            if not self.__IsXMasMap():
                return
            game.background.RegisterEnvironmentData(1, game.constInfo.ENVIRONMENT_NIGHT)
            game.background.SetEnvironmentData(1)

    def __DayMode_Update(self, mode):
        if "light" == mode:
            self.curtain.SAFE_FadeOut(self.__DayMode_OnCompleteChangeToLight)
        elif "dark" == mode:
            if not self.__IsXMasMap():
                return
            self.curtain.SAFE_FadeOut(self.__DayMode_OnCompleteChangeToDark)

    def __DayMode_OnCompleteChangeToLight(self):
        game.background.SetEnvironmentData(0)
        self.curtain.FadeIn()

    def __DayMode_OnCompleteChangeToDark(self):
        game.background.RegisterEnvironmentData(1, game.constInfo.ENVIRONMENT_NIGHT)
        game.background.SetEnvironmentData(1)
        self.curtain.FadeIn()

    # -----------------------------------------------------------------------------------------
    # Lover, field music and horse

    def BINARY_LoverInfo(self, name, lovePoint):
        if self.interface.wndMessenger:
            self.interface.wndMessenger.OnAddLover(name, lovePoint)
        if self.affectShower:
            self.affectShower.SetLoverInfo(name, lovePoint)

    def BINARY_UpdateLovePoint(self, lovePoint):
        if self.interface.wndMessenger:
            self.interface.wndMessenger.OnUpdateLovePoint(lovePoint)
        if self.affectShower:
            self.affectShower.OnUpdateLovePoint(lovePoint)

    def __LoginLover(self):
        if self.interface.wndMessenger:
            self.interface.wndMessenger.OnLoginLover()

    def __LogoutLover(self):
        if self.interface.wndMessenger:
            self.interface.wndMessenger.OnLogoutLover()
        if self.affectShower:
            self.affectShower.HideLoverState()

    def __LoverNear(self):
        if self.affectShower:
            self.affectShower.ShowLoverState()

    def __LoverFar(self):
        if self.affectShower:
            self.affectShower.HideLoverState()

    def __LoverDivorce(self):
        if self.interface.wndMessenger:
            self.interface.wndMessenger.ClearLoverInfo()
        if self.affectShower:
            self.affectShower.ClearLoverState()

    def __PlayMusic(self, flag, filename):
        flag = py2_int(flag)
        if flag:
            # The server names a piece of music; it never chooses a folder.
            if not game.IsBareAudioName(filename):
                game.dbg.TraceError("GameWindow.__PlayMusic: refused music name")
                return
            game.snd.FadeOutAllMusic()
            game.musicInfo.SaveLastPlayFieldMusic()
            game.snd.FadeInMusic(game.MUSIC_FOLDER + filename)
        else:
            game.snd.FadeOutAllMusic()
            game.musicInfo.LoadLastPlayFieldMusic()
            game.snd.FadeInMusic(game.MUSIC_FOLDER + game.musicInfo.fieldMusic)

    def __Horse_HideState(self):
        self.affectShower.SetHorseState(0, 0, 0)

    def __Horse_UpdateState(self, level, health, battery):
        self.affectShower.SetHorseState(py2_int(level), py2_int(health), py2_int(battery))
