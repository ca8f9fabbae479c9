"""The game phase window: it owns the in-game interface, drives the world every frame, turns keys
and mouse buttons into game actions and answers the game server's text commands and the engine's
named callbacks by forwarding them to the window that shows the event."""
import os

import app
import dbg
import grp
import item
import background
import chr
import chrmgr
import player
import snd
import chat
import textTail
import net
import wndMgr
import systemSetting
import quest
import guild
import skill
import messenger
import nonplayer

import localeInfo
import constInfo
import exchange
import ui
import uiCommon
import uimaintenance
import uietkinlikpaneli
import uiPhaseCurtain
import uiMapNameShower
import uiAffectShower
import uiPlayerGauge
import uiTarget
import mouseModule
import consoleModule
import interfaceModule
import musicInfo
import debugInfo
import stringCommander

import uiPrivateShopBuilder
if app.QEL_ENABLE_ITEMSHOP:
    import uiItemShopNew
if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
    import uiWhisperAdmin

# The camera survives every re-creation of the game window within one run.
cameraDistance = 1550.0
cameraPitch = 27.0
cameraRotation = 0.0
cameraHeight = 100.0

SCREENSHOT_CWDSAVE = True
SCREENSHOT_DIR = None

# The user's dynamic field of view while a map that cannot use it is shown.
_EMEK_DFV = None

# Character names that may open the maintenance dialog without the event panel's index.
MAINTENANCE_ADMIN_NAMES = []

MUSIC_FOLDER = "Data/BGM/"
MOUNT_ITEM_VNUMS = (71114, 71116, 71118, 71120)
ITEM_DROP_LIMIT = 1000
MONEY_SOUND = "sound/ui/money.wav"
AUDIO_EXTENSIONS = (".mp3", ".wav", ".ogg")

TEXTURE_SET_BY_MAP = {
    "varek2_map_a1": "textureset\\varek2_a1_old.txt",
    "varek2_map_b1": "textureset\\varek2_b1_old.txt",
    "varek2_map_c1": "textureset\\varek2_c1_old.txt",
}
NO_DYNAMIC_FIELD_OF_VIEW_MAPS = ("varek2_map_t3", "varek2_map_sungzi", "season1/varek2_map_sungzi")
NO_XMAS_MAPS = ("varek2_map_n_flame_01", "varek2_map_n_desert_01", "varek2_map_spiderdungeon",
                "varek2_map_deviltower1")
BOOM_DATA_LIST = ((2, 5), (5, 2), (7, 3), (10, 3), (20, 5))
SALUTE_SOUND = "sound/common/etc/salute.mp3"
XMAS_MUSIC = "xmas.mp3"

REJOIN_KEY_MIN = 0
REJOIN_KEY_MAX = 100
REJOIN_NAME_COLOR = "|cffF8BE47"


def _IsControlPressed():
    return app.IsPressed(app.DIK_LCONTROL) or app.IsPressed(app.DIK_RCONTROL)


def _IsBuildingPrivateShop():
    return uiPrivateShopBuilder is not None and uiPrivateShopBuilder.IsBuildingPrivateShop()


def IsBareAudioName(name):
    """True for a plain audio file name without any folder: the server names a piece of music,
    the client decides where music lives."""
    if not isinstance(name, str) or not name or "\0" in name:
        return False
    if "/" in name or "\\" in name or ":" in name or name.startswith("."):
        return False
    if any(char.isspace() and char != " " or ord(char) < 32 for char in name):
        return False
    return name.lower().endswith(AUDIO_EXTENSIONS)


class GameWindow(ui.ScriptWindow):
    def __init__(self, stream):
        ui.ScriptWindow.__init__(self, "GAME")
        self.SetWindowName("game")
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, self)

        if app.QEL_ENABLE_AUTO_CHAT:
            self.shouttime = app.GetTime() + 8

        self.quickSlotPageIndex = 0
        self.lastPKModeSendedTime = 0
        self.pressNumber = None
        self.guildWarQuestionDialog = None
        self.interface = None
        self.targetBoard = None
        self.console = None
        self.mapNameShower = None
        self.affectShower = None
        self.affectHideButton = None
        self.playerGauge = None
        self.onPressKeyDict = None
        self.onClickKeyDict = None
        self.guildNameBoard = None
        self.guildInviteQuestionDialog = None
        self.messengerAddFriendQuestion = None
        self.confirmDialog = None
        self.whisperAdmin = None
        self.maintenance = None
        self.maintenanceDialog = None

        self.stream = stream

        self.interface = interfaceModule.Interface()
        self.interface.MakeInterface()
        self.interface.ShowDefaultWindows()

        constInfo.SetInterfaceInstance(self.interface)
        constInfo.SetGameInstance(self)
        player.SetGameWindow(self)

        self.curtain = uiPhaseCurtain.PhaseCurtain()
        self.curtain.speed = 0.05 if app.QEL_ENABLE_OPTIMIZATION else 0.03
        self.curtain.Hide()

        self.targetBoard = uiTarget.TargetBoard()
        self.targetBoard.SetWhisperEvent(ui.__mem_func__(self.interface.OpenWhisperDialog))
        self.targetBoard.Hide()

        self.console = consoleModule.ConsoleWindow()
        self.console.BindGameClass(self)
        self.console.SetConsoleSize(wndMgr.GetScreenWidth(), 200)
        self.console.Hide()

        self.mapNameShower = uiMapNameShower.MapNameShower()
        self.affectShower = uiAffectShower.AffectShower()
        if app.QEL_ENABLE_RENEWAL_AFFECT_SHOWER:
            self.affectShower.SetPartyWindow(self.interface.wndParty)
        if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
            self.affectHideButton = uiAffectShower.AffectHideButton()

        self.playerGauge = uiPlayerGauge.PlayerGauge(self)
        self.playerGauge.Hide()

        self.itemDropQuestionDialog = None

        self.happyHourButton = ui.Button()
        self.happyHourButton.SetParent(self)
        self.happyHourButton.SetPosition(5, wndMgr.GetScreenHeight() - 150)
        self.happyHourButton.SetUpVisual("happy_hour.tga")
        self.happyHourButton.SetOverVisual("happy_hour.tga")
        self.happyHourButton.SetDownVisual("happy_hour.tga")
        self.happyHourButton.Hide()
        self.happyHourButton.SetEvent(ui.__mem_func__(self.ClickHappyHourButton))

        if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
            self.whisperAdmin = uiWhisperAdmin.AdminWhisperManager()
            self.whisperAdmin.Close()

        self.__SetQuickSlotMode()

        self.__ServerCommand_Build()
        self.__ProcessPreservedServerCommand()

        self.maintenance = uimaintenance.MaintenanceWindow()
        self.maintenance.Hide()
        self.maintenanceDialog = None
        self.partyRequestQuestionDialog = None
        self.partyInviteQuestionDialog = None

        if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            self.WheelMiniIcon = None

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
        ui.ScriptWindow.__del__(self)
        if app is not None and app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            self.WheelMiniIcon = None

    # -----------------------------------------------------------------------------------------
    # Opening and closing the game phase

    def Open(self):
        global _EMEK_DFV

        app.SetFrameSkip(1)
        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())

        self.quickSlotPageIndex = 0
        self.PickingCharacterIndex = -1
        self.PickingItemIndex = -1
        self.consoleEnable = False
        self.isShowDebugInfo = False
        self.ShowNameFlag = False
        self.enableXMasBoom = False
        self.startTimeXMasBoom = 0.0
        self.indexXMasBoom = 0

        app.SetCamera(cameraDistance, cameraPitch, cameraRotation, cameraHeight)

        constInfo.SET_DEFAULT_CAMERA_MAX_DISTANCE()
        constInfo.SET_DEFAULT_CHRNAME_COLOR()
        constInfo.SET_DEFAULT_FOG_LEVEL()
        constInfo.SET_DEFAULT_CONVERT_EMPIRE_LANGUAGE_ENABLE()
        constInfo.SET_DEFAULT_USE_ITEM_WEAPON_TABLE_ATTACK_BONUS()
        constInfo.SET_DEFAULT_USE_SKILL_EFFECT_ENABLE()
        if app.QEL_ENABLE_NEW_GAME_OPTIONS:
            constInfo.blockMode = 0
        constInfo.SET_TWO_HANDED_WEAPON_ATT_SPEED_DECREASE_VALUE()

        import event
        event.SetLeftTimeString(localeInfo.UI_LEFT_TIME)

        textTail.EnablePKTitle(constInfo.PVPMODE_ENABLE)

        if constInfo.PVPMODE_TEST_ENABLE:
            self.testPKMode = self.__MakeTestLine(15)
            self.testAlignment = self.__MakeTestLine(35)

        self.__BuildKeyDict()
        self.__BuildDebugInfo()

        uiPrivateShopBuilder.Clear()
        exchange.InitTrading()

        snd.SetMusicVolume(systemSetting.GetMusicVolume() * net.GetFieldMusicVolume())
        snd.SetSoundVolume(systemSetting.GetSoundVolume())

        if app.QEL_ENABLE_FOG_FIX:
            background.SetFogMode(True if systemSetting.GetFogMode() else False)

        fieldMusic = net.GetFieldMusicFileName()
        if fieldMusic:
            snd.FadeInMusic(MUSIC_FOLDER + fieldMusic)
        elif musicInfo.fieldMusic != "":
            snd.FadeInMusic(MUSIC_FOLDER + musicInfo.fieldMusic)

        self.__SetQuickSlotMode()
        self.__SelectQuickPage(self.quickSlotPageIndex)

        self.SetFocus()
        self.Show()
        app.ShowCursor()

        net.SendEnterGamePacket()

        try:
            self.StartGame()
        except Exception:
            import exception
            exception.Abort("GameWindow.Open")

        self.cubeInformation = {}
        self.currentCubeNPC = 0

        if app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_ULTIMATE:
            self.affectShower.SetSearchShopBoard(self.interface.wndZubshopSearchShop)

        if constInfo.QEL_ENABLE_LAST_SENTENCE_STACK and len(constInfo.lastSentenceStack) > 0:
            constInfo.lastSentencePos = 0

        if app.QEL_ENABLE_SKYBOX_CHANGER:
            background.SetSkyboxMode(systemSetting.GetSkyBoxMode())

        mapName = str(background.GetCurrentMapName())
        if app.QEL_ENABLE_TEXTURE_CHANGER and systemSetting.IsGreenTexturesMode() and mapName:
            textureSet = TEXTURE_SET_BY_MAP.get(mapName)
            if textureSet:
                background.TextureChange(textureSet)

        if app.QEL_ENABLE_DYNAMIC_FIELD_OF_VIEW:
            if mapName in NO_DYNAMIC_FIELD_OF_VIEW_MAPS:
                if _EMEK_DFV is None:
                    _EMEK_DFV = systemSetting.GetDynamicFieldOfView()
                systemSetting.SetDynamicFieldOfView(False)
            elif _EMEK_DFV is not None:
                systemSetting.SetDynamicFieldOfView(_EMEK_DFV)
                _EMEK_DFV = None

    def __MakeTestLine(self, y):
        line = ui.TextLine()
        line.SetFontName(localeInfo.UI_DEF_FONT)
        line.SetPosition(0, y)
        line.SetWindowHorizontalAlignCenter()
        line.SetHorizontalAlignCenter()
        line.SetFeather()
        line.SetOutline()
        line.Show()
        return line

    def StartGame(self):
        self.RefreshInventory()
        self.RefreshEquipment()
        self.RefreshCharacter()
        self.RefreshSkill()

        if app.QEL_ENABLE_TELEPORT_DUNGEON and hasattr(self, "questionReJoinDialogDict"):
            for dialog in list(self.questionReJoinDialogDict.values()):
                dialog.Show()

        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            net.SendChatPacket("/mob_timer open")

        if app.QEL_ENABLE_PERSPECTIVE_VIEW:
            systemSetting.SetFieldPerspective(systemSetting.GetFieldPerspective())

    def Close(self):
        global cameraDistance, cameraPitch, cameraRotation, cameraHeight

        import sorel_world_tv
        sorel_world_tv.reset()

        if app.QEL_ENABLE_TELEPORT_DUNGEON:
            self.__CancelReJoinDungeon()

        self.Hide()

        (cameraDistance, cameraPitch, cameraRotation, cameraHeight) = app.GetCamera()

        if musicInfo.fieldMusic != "":
            snd.FadeOutMusic(MUSIC_FOLDER + musicInfo.fieldMusic)

        self.onPressKeyDict = None
        self.onClickKeyDict = None

        if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            self.WheelMiniIcon = None

        if self.happyHourButton:
            self.happyHourButton.Destroy()
            self.happyHourButton = None

        chat.Close()
        snd.StopAllSound()
        grp.InitScreenEffect()
        chr.Destroy()
        textTail.Clear()
        quest.Clear()
        background.Destroy()
        guild.Destroy()
        messenger.Destroy()
        skill.ClearSkillData()
        wndMgr.Unlock()
        mouseModule.mouseController.DeattachObject()

        if self.guildWarQuestionDialog:
            self.guildWarQuestionDialog.Close()

        self.guildNameBoard = None
        self.partyRequestQuestionDialog = None
        self.partyInviteQuestionDialog = None
        self.guildInviteQuestionDialog = None
        self.guildWarQuestionDialog = None
        self.messengerAddFriendQuestion = None
        self.itemDropQuestionDialog = None
        self.confirmDialog = None
        self.PrintCoord = None
        self.FrameRate = None
        self.Pitch = None
        self.Splat = None
        self.TextureNum = None
        self.ObjectNum = None
        self.ViewDistance = None
        self.PrintMousePos = None

        self.ClearDictionary()

        self.playerGauge = None
        self.mapNameShower = None
        self.affectShower = None
        self.affectHideButton = None

        if self.console:
            self.console.BindGameClass(0)
            self.console.Close()
            self.console = None

        if self.targetBoard:
            self.targetBoard.Destroy()
            self.targetBoard = None

        if self.interface:
            self.interface.HideAllWindows()
            self.interface.Close()
            self.interface = None

        if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM and self.whisperAdmin:
            self.whisperAdmin.Close()
            self.whisperAdmin.Destroy()
            self.whisperAdmin = None

        if self.maintenance:
            self.maintenance.Destroy()
            self.maintenance = None

        if self.maintenanceDialog:
            self.maintenanceDialog.Destroy()
            self.maintenanceDialog = None

        uietkinlikpaneli.Kapat()

        player.ClearSkillDict()
        player.ResetCameraRotation()

        self.KillFocus()
        app.HideCursor()

        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

        print("-" * 76 + " CLOSE GAME WINDOW")

    # -----------------------------------------------------------------------------------------
    # Key table

    def __BuildKeyDict(self):
        onPressKeyDict = {}
        for digit in range(1, 10):
            onPressKeyDict[app.DIK_1 + digit - 1] = lambda digit=digit: self.__PressNumKey(digit)
        onPressKeyDict[app.DIK_F1] = lambda: self.__PressQuickSlot(4)
        onPressKeyDict[app.DIK_F2] = lambda: self.__PressQuickSlot(5)
        onPressKeyDict[app.DIK_F3] = lambda: self.__PressQuickSlot(6)
        onPressKeyDict[app.DIK_F4] = lambda: self.__PressQuickSlot(7)

        onPressKeyDict[app.DIK_LALT] = lambda: self.ShowName()
        onPressKeyDict[app.DIK_LCONTROL] = lambda: self.ShowMouseImage()
        onPressKeyDict[app.DIK_SYSRQ] = lambda: self.SaveScreen()
        onPressKeyDict[app.DIK_LSHIFT] = lambda: self.__SetQuickPageMode()

        onPressKeyDict[app.DIK_J] = lambda: self.__PressJKey()
        onPressKeyDict[app.DIK_H] = lambda: self.__PressHKey()
        onPressKeyDict[app.DIK_B] = lambda: self.__PressBKey()
        onPressKeyDict[app.DIK_F] = lambda: self.__PressFKey()

        onPressKeyDict[app.DIK_UP] = lambda: self.MoveUp()
        onPressKeyDict[app.DIK_DOWN] = lambda: self.MoveDown()
        onPressKeyDict[app.DIK_LEFT] = lambda: self.MoveLeft()
        onPressKeyDict[app.DIK_RIGHT] = lambda: self.MoveRight()
        onPressKeyDict[app.DIK_SPACE] = lambda: self.StartAttack()

        onPressKeyDict[app.DIK_W] = lambda: self.MoveUp()
        onPressKeyDict[app.DIK_S] = lambda: self.MoveDown()
        onPressKeyDict[app.DIK_A] = lambda: self.MoveLeft()
        onPressKeyDict[app.DIK_D] = lambda: self.MoveRight()

        onPressKeyDict[app.DIK_E] = lambda: app.RotateCamera(app.CAMERA_TO_POSITIVE)
        onPressKeyDict[app.DIK_R] = lambda: app.ZoomCamera(app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[app.DIK_T] = lambda: app.PitchCamera(app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[app.DIK_G] = lambda: self.__PressGKey()
        onPressKeyDict[app.DIK_Q] = lambda: self.__PressQKey()

        onPressKeyDict[app.DIK_NUMPAD9] = lambda: app.MovieResetCamera()
        onPressKeyDict[app.DIK_NUMPAD4] = lambda: app.MovieRotateCamera(app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[app.DIK_NUMPAD6] = lambda: app.MovieRotateCamera(app.CAMERA_TO_POSITIVE)
        onPressKeyDict[app.DIK_PGUP] = lambda: app.MovieZoomCamera(app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[app.DIK_PGDN] = lambda: app.MovieZoomCamera(app.CAMERA_TO_POSITIVE)
        onPressKeyDict[app.DIK_NUMPAD8] = lambda: app.MoviePitchCamera(app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[app.DIK_NUMPAD2] = lambda: app.MoviePitchCamera(app.CAMERA_TO_POSITIVE)
        onPressKeyDict[app.DIK_GRAVE] = lambda: self.PickUpItem()
        onPressKeyDict[app.DIK_Z] = lambda: self.PickUpItem()
        onPressKeyDict[app.DIK_C] = lambda state="STATUS": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[app.DIK_V] = lambda state="SKILL": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[app.DIK_N] = lambda state="QUEST": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[app.DIK_I] = lambda: self.interface.ToggleInventoryWindow()
        onPressKeyDict[app.DIK_M] = lambda: self.interface.PressMKey()
        onPressKeyDict[app.DIK_ADD] = lambda: self.interface.MiniMapScaleUp()
        onPressKeyDict[app.DIK_SUBTRACT] = lambda: self.interface.MiniMapScaleDown()
        onPressKeyDict[app.DIK_L] = lambda: self.interface.ToggleChatLogWindow()

        onPressKeyDict[app.DIK_F9] = lambda: self.ToggleDebugInfo()
        onPressKeyDict[app.DIK_F10] = lambda: self.OpenGMPanel()
        onPressKeyDict[app.DIK_F12] = lambda: self.OpenMaintenanceAdmin()

        if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
            onPressKeyDict[app.DIK_F11] = lambda: self.whisperAdmin.OpenWindow()
        if app.QEL_ENABLE_AUTO_HUNT:
            onPressKeyDict[app.DIK_O] = lambda: self.interface.OpenAutoHunt()
        if app.ENABLE_MOVE_CHANNEL:
            onPressKeyDict[app.DIK_X] = lambda: self.interface.ToggleMoveChannelWindow()
        if app.QEL_ENABLE_SWITCHBOT:
            onPressKeyDict[app.DIK_Y] = lambda: self.interface.ToggleSwitchbotWindow()
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            onPressKeyDict[app.DIK_K] = lambda: self.interface.ToggleInventoryNewWindow()

        self.onPressKeyDict = onPressKeyDict

        onClickKeyDict = {}
        onClickKeyDict[app.DIK_UP] = lambda: self.StopUp()
        onClickKeyDict[app.DIK_DOWN] = lambda: self.StopDown()
        onClickKeyDict[app.DIK_LEFT] = lambda: self.StopLeft()
        onClickKeyDict[app.DIK_RIGHT] = lambda: self.StopRight()
        onClickKeyDict[app.DIK_SPACE] = lambda: self.EndAttack()

        onClickKeyDict[app.DIK_W] = lambda: self.StopUp()
        onClickKeyDict[app.DIK_S] = lambda: self.StopDown()
        onClickKeyDict[app.DIK_A] = lambda: self.StopLeft()
        onClickKeyDict[app.DIK_D] = lambda: self.StopRight()
        onClickKeyDict[app.DIK_Q] = lambda: app.RotateCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_E] = lambda: app.RotateCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_R] = lambda: app.ZoomCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_F] = lambda: app.ZoomCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_T] = lambda: app.PitchCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_G] = lambda: self.__ReleaseGKey()
        onClickKeyDict[app.DIK_NUMPAD4] = lambda: app.MovieRotateCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_NUMPAD6] = lambda: app.MovieRotateCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_PGUP] = lambda: app.MovieZoomCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_PGDN] = lambda: app.MovieZoomCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_NUMPAD8] = lambda: app.MoviePitchCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_NUMPAD2] = lambda: app.MoviePitchCamera(app.CAMERA_STOP)
        onClickKeyDict[app.DIK_LALT] = lambda: self.HideName()
        onClickKeyDict[app.DIK_LCONTROL] = lambda: self.HideMouseImage()
        onClickKeyDict[app.DIK_LSHIFT] = lambda: self.__SetQuickSlotMode()

        if app.QEL_ENABLE_TELEPORT_DUNGEON:
            self.onPressKeyDict[app.DIK_TAB] = lambda: self.__PressTABKey()

        self.onClickKeyDict = onClickKeyDict

    def OnKeyDown(self, key):
        if self.interface and self.interface.wndWeb and self.interface.wndWeb.IsShow():
            return None

        if key == app.DIK_ESC:
            self.RequestDropItem(False)
            constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

        if self.onPressKeyDict:
            try:
                self.onPressKeyDict[key]()
            except KeyError:
                pass
        return True

    def OnKeyUp(self, key):
        if self.onClickKeyDict:
            try:
                self.onClickKeyDict[key]()
            except KeyError:
                pass
        return True

    # -----------------------------------------------------------------------------------------
    # Key actions

    def __PressNumKey(self, num):
        if _IsControlPressed():
            if 1 <= num <= 9 and chrmgr.IsPossibleEmoticon(-1):
                chrmgr.SetEmoticon(-1, int(num) - 1)
                net.SendEmoticon(int(num) - 1)
            return
        if 1 <= num <= 4:
            self.pressNumber(num - 1)

    def __ClickBKey(self):
        if _IsControlPressed():
            return
        if constInfo.PVPMODE_ACCELKEY_ENABLE:
            self.ChangePKMode()

    def IsInDuelMap(self):
        return background.GetCurrentMapName() == "varek2_map_t3"

    def __PressTABKey(self):
        if not self.interface:
            return
        scoreRank = self.interface.wndGuildWarScoreRank
        if app.QEL_ENABLE_GUILD_STATISTICS and self.IsInDuelMap() and scoreRank:
            if scoreRank.IsShow():
                scoreRank.Close()
            else:
                scoreRank.Open()
            return
        dungeonInfo = self.interface.wndDungeonInfo
        if app.QEL_ENABLE_TELEPORT_DUNGEON and dungeonInfo:
            if dungeonInfo.IsShow():
                dungeonInfo.Close()
            else:
                dungeonInfo.Open()

    def __PressJKey(self):
        if not _IsControlPressed():
            return
        if player.IsMountingHorse():
            net.SendChatPacket("/unmount")
            return
        if _IsBuildingPrivateShop():
            return
        for cell in range(player.INVENTORY_PAGE_SIZE * player.INVENTORY_PAGE_COUNT):
            if player.GetItemIndex(cell) in MOUNT_ITEM_VNUMS:
                net.SendItemUsePacket(cell)
                return

    def __PressHKey(self):
        if _IsControlPressed():
            net.SendChatPacket("/user_horse_ride")
        else:
            self.interface.OpenHelpWindow()

    def __PressBKey(self):
        if _IsControlPressed():
            net.SendChatPacket("/user_horse_back")
        else:
            self.interface.ToggleCharacterWindow("EMOTICON")

    def __PressFKey(self):
        if _IsControlPressed():
            net.SendChatPacket("/user_horse_feed")
        else:
            app.ZoomCamera(app.CAMERA_TO_POSITIVE)

    def __PressGKey(self):
        if _IsControlPressed():
            net.SendChatPacket("/ride")
        elif self.ShowNameFlag:
            self.interface.ToggleGuildWindow()
        else:
            app.PitchCamera(app.CAMERA_TO_POSITIVE)

    def __ReleaseGKey(self):
        app.PitchCamera(app.CAMERA_STOP)

    def __PressQKey(self):
        if _IsControlPressed():
            if interfaceModule.IsQBHide == 0:
                interfaceModule.IsQBHide = 1
                self.interface.HideAllQuestButton()
            else:
                interfaceModule.IsQBHide = 0
                self.interface.ShowAllQuestButton()
        else:
            app.RotateCamera(app.CAMERA_TO_NEGATIVE)

    def __SetQuickSlotMode(self):
        self.pressNumber = ui.__mem_func__(self.__PressQuickSlot)

    def __SetQuickPageMode(self):
        self.pressNumber = ui.__mem_func__(self.__SelectQuickPage)

    def __PressQuickSlot(self, localSlotIndex):
        if localeInfo.IsARABIC():
            if 0 <= localSlotIndex < 4:
                localSlotIndex = 3 - localSlotIndex
            else:
                localSlotIndex = 11 - localSlotIndex
        player.RequestUseLocalQuickSlot(localSlotIndex)

    def __SelectQuickPage(self, pageIndex):
        self.quickSlotPageIndex = pageIndex
        player.SetQuickPage(pageIndex)

    def MoveUp(self):
        player.SetSingleDIKKeyState(app.DIK_UP, True)

    def MoveDown(self):
        player.SetSingleDIKKeyState(app.DIK_DOWN, True)

    def MoveLeft(self):
        player.SetSingleDIKKeyState(app.DIK_LEFT, True)

    def MoveRight(self):
        player.SetSingleDIKKeyState(app.DIK_RIGHT, True)

    def StopUp(self):
        player.SetSingleDIKKeyState(app.DIK_UP, False)

    def StopDown(self):
        player.SetSingleDIKKeyState(app.DIK_DOWN, False)

    def StopLeft(self):
        player.SetSingleDIKKeyState(app.DIK_LEFT, False)

    def StopRight(self):
        player.SetSingleDIKKeyState(app.DIK_RIGHT, False)

    def StartAttack(self):
        if not app.QEL_ENABLE_PVP_TOURNAMENT:
            player.SetAttackKeyState(True)
            return
        pvpAffect = constInfo.PvPAffect
        if pvpAffect == 0:
            player.SetAttackKeyState(True)
        elif pvpAffect == 1 and background.GetCurrentMapName() == "varek2_map_pvp_duel":
            player.SetAttackKeyState(False)

    def EndAttack(self):
        if app.QEL_ENABLE_NEW_BRAVE_CAPE and constInfo.brave_cape_attack_toggle:
            return
        player.SetAttackKeyState(False)

    def PickUpItem(self):
        player.PickCloseItem()

    def ShowName(self):
        self.ShowNameFlag = True
        self.playerGauge.EnableShowAlways()
        player.SetQuickPage(self.quickSlotPageIndex + 1)

    def __IsShowName(self):
        if systemSetting.IsAlwaysShowName():
            return True
        if self.ShowNameFlag:
            return True
        return False

    def HideName(self):
        self.ShowNameFlag = False
        self.playerGauge.DisableShowAlways()
        player.SetQuickPage(self.quickSlotPageIndex)

    def ShowMouseImage(self):
        self.interface.ShowMouseImage()

    def HideMouseImage(self):
        self.interface.HideMouseImage()

    def SaveScreen(self):
        print("save screen")
        if SCREENSHOT_CWDSAVE:
            folder = os.getcwd() + os.sep + "Data/screenshot"
            if not os.path.exists(folder):
                os.mkdir(folder)
            (succeeded, name) = grp.SaveScreenShotToPath(folder + os.sep)
        elif SCREENSHOT_DIR:
            (succeeded, name) = grp.SaveScreenShot(SCREENSHOT_DIR)
        else:
            (succeeded, name) = grp.SaveScreenShot()

        if succeeded:
            chat.AppendChat(chat.CHAT_TYPE_INFO,
                            "%s %s %s" % (name, localeInfo.SCREENSHOT_SAVE1, localeInfo.SCREENSHOT_SAVE2))
        else:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SCREENSHOT_SAVE_FAILURE)

    def ShowConsole(self):
        if debugInfo.IsDebugMode() or self.consoleEnable:
            player.EndKeyWalkingImmediately()
            self.console.OpenWindow()

    # -----------------------------------------------------------------------------------------
    # Debug overlay

    def __BuildDebugInfo(self):
        screenWidth = wndMgr.GetScreenWidth()
        self.PrintCoord = self.__MakeDebugLine(screenWidth - 270, 0)
        self.FrameRate = self.__MakeDebugLine(screenWidth - 270, 20)
        self.Pitch = self.__MakeDebugLine(screenWidth - 270, 40)
        self.Splat = self.__MakeDebugLine(screenWidth - 270, 60)
        self.PrintMousePos = self.__MakeDebugLine(screenWidth - 270, 80)
        self.TextureNum = self.__MakeDebugLine(screenWidth - 270, 100)
        self.ObjectNum = self.__MakeDebugLine(screenWidth - 270, 120)
        self.ViewDistance = self.__MakeDebugLine(0, 0)

    def __MakeDebugLine(self, x, y):
        line = ui.TextLine()
        line.SetFontName(localeInfo.UI_DEF_FONT)
        line.SetPosition(x, y)
        return line

    def ToggleDebugInfo(self):
        self.isShowDebugInfo = not self.isShowDebugInfo
        lines = (self.PrintCoord, self.FrameRate, self.Pitch, self.Splat, self.TextureNum, self.ObjectNum,
                 self.ViewDistance, self.PrintMousePos)
        for line in lines:
            if self.isShowDebugInfo:
                line.Show()
            else:
                line.Hide()

    def UpdateDebugInfo(self):
        (x, y, z) = player.GetMainCharacterPosition()
        nUpdateTime = app.GetUpdateTime()
        nUpdateFPS = app.GetUpdateFPS()
        nRenderFPS = app.GetRenderFPS()
        nFaceCount = app.GetFaceCount()
        fFaceSpeed = app.GetFaceSpeed()
        (fAveRT, nCurRT) = app.GetRenderTime()
        (iNum, fFogStart, fFogEnd, fFarClip) = background.GetDistanceSetInfo()
        (iPatch, iSplat, fSplatRatio, sTextureNum) = background.GetRenderedSplatNum()
        if iPatch == 0:
            iPatch = 1

        self.PrintCoord.SetText("Coordinate: %.2f %.2f %.2f ATM: %d" % (x, y, z, app.GetAvailableTextureMemory() // (1024 * 1024)))
        xMouse, yMouse = wndMgr.GetMousePosition()
        self.PrintMousePos.SetText("MousePosition: %d %d" % (xMouse, yMouse))
        self.FrameRate.SetText("UFPS: %3d UT: %3d FS %.2f" % (nUpdateFPS, nUpdateTime, fFaceSpeed))
        if fAveRT > 1.0:
            self.Pitch.SetText("RFPS: %3d RT:%.2f(%3d) FC: %d(%.2f) " % (nRenderFPS, fAveRT, nCurRT, nFaceCount, nFaceCount / fAveRT))
        self.Splat.SetText("PATCH: %d SPLAT: %d BAD(%.2f)" % (iPatch, iSplat, fSplatRatio))
        self.ViewDistance.SetText("Num : %d, FS : %f, FE : %f, FC : %f" % (iNum, fFogStart, fFogEnd, fFarClip))

    # -----------------------------------------------------------------------------------------
    # Frame update and rendering

    def OnUpdate(self):
        import sorel_world_tv
        sorel_world_tv.update()

        app.UpdateGame()

        if app.QEL_ENABLE_TELEPORT_DUNGEON:
            self.__UpdateReJoinDialog()

        if app.QEL_ENABLE_MOB_DAMAGE_CONTROL and not constInfo.MobControlStatus:
            net.SendChatPacket("/mob_damage_control set")
            constInfo.MobControlStatus = True

        if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE and self.affectShower:
            if systemSetting.IsEnablePremiumAffect():
                self.affectShower.Show()
            else:
                self.affectShower.Hide()

        if self.mapNameShower.IsShow():
            self.mapNameShower.Update()

        if self.isShowDebugInfo:
            self.UpdateDebugInfo()

        if self.enableXMasBoom:
            self.__XMasBoom_Update()

        self.interface.BUILD_OnUpdate()

        if app.QEL_ENABLE_AUTO_HUNT and constInfo.AUTO_LOGIN:
            data = constInfo.AUTO_LOGIN_DATA
            if data[4] == 1 and data[5] == 0 and self.interface and data[6] != 0 and data[6] <= app.GetTime():
                self.interface.AutoLoginOpenAutoHunt()
                data[6] = 0

        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and self.interface and self.interface.wndInventory:
            self.interface.wndInventory.OnUpdate()

        if app.QEL_ENABLE_AUTO_CHAT:
            if chr.IsGameMaster(player.GetMainCharacterIndex()):
                constInfo.auto_shout_status = 0
                constInfo.auto_shout_text = ""
            elif constInfo.auto_shout_status == 1 and self.shouttime <= app.GetTime():
                self.shouttime = app.GetTime() + 8
                net.SendChatPacket(str(constInfo.auto_shout_text), chat.CHAT_TYPE_SHOUT)

    def OnRender(self):
        app.RenderGame()

        if self.console.Console.collision:
            background.RenderCollision()
            chr.RenderCollision()

        (x, y) = app.GetCursorPosition()

        textTail.UpdateAllTextTail()

        if wndMgr.IsPickedWindow(self.hWnd) == True:
            self.PickingCharacterIndex = chr.Pick()
            if self.PickingCharacterIndex != -1:
                textTail.ShowCharacterTextTail(self.PickingCharacterIndex)
            if self.targetBoard.GetTargetVID() != 0:
                textTail.ShowCharacterTextTail(self.targetBoard.GetTargetVID())
            if not self.__IsShowName():
                self.PickingItemIndex = item.Pick()
                if self.PickingItemIndex != -1:
                    textTail.ShowItemTextTail(self.PickingItemIndex)

        if self.__IsShowName():
            textTail.ShowAllTextTail()
            self.PickingItemIndex = textTail.Pick(x, y)

        textTail.UpdateShowingTextTail()
        textTail.ArrangeTextTail()
        if self.PickingItemIndex != -1:
            textTail.SelectItemName(self.PickingItemIndex)

        grp.PopState()
        grp.SetInterfaceRenderState()

        textTail.Render()
        textTail.HideAllTextTail()

    # -----------------------------------------------------------------------------------------
    # System keys, focus and refresh forwarders

    def OnPressEscapeKey(self):
        if app.GetCursor() == app.TARGET:
            app.SetCursor(app.NORMAL)
        elif mouseModule.mouseController.isAttached() == True:
            mouseModule.mouseController.DeattachObject()
        else:
            self.interface.OpenSystemDialog()
        return True

    def OnPressExitKey(self):
        self.interface.ToggleSystemDialog()
        return True

    def OnIMEReturn(self):
        if app.IsPressed(app.DIK_LSHIFT):
            self.interface.OpenWhisperDialogWithoutTarget()
        else:
            self.interface.ToggleChat()
        return True

    def CheckFocus(self):
        if self.IsFocus() == False:
            if self.interface.IsOpenChat() == True:
                self.interface.ToggleChat()
            self.SetFocus()

    def CheckGameButton(self):
        if self.interface:
            self.interface.CheckGameButton()

    def RefreshAlignment(self):
        self.interface.RefreshAlignment()

    def RefreshStatus(self):
        self.CheckGameButton()
        if self.interface:
            self.interface.RefreshStatus()
        if self.playerGauge:
            self.playerGauge.RefreshGauge()

    def RefreshStamina(self):
        self.interface.RefreshStamina()

    def RefreshSkill(self):
        self.CheckGameButton()
        if self.interface:
            self.interface.RefreshSkill()

    def RefreshQuest(self):
        self.interface.RefreshQuest()

    def RefreshMessenger(self):
        self.interface.RefreshMessenger()

    def RefreshGuildInfoPage(self):
        self.interface.RefreshGuildInfoPage()

    def RefreshGuildBoardPage(self):
        self.interface.RefreshGuildBoardPage()

    def RefreshGuildMemberPage(self):
        self.interface.RefreshGuildMemberPage()

    def RefreshGuildMemberPageGradeComboBox(self):
        self.interface.RefreshGuildMemberPageGradeComboBox()

    def RefreshGuildSkillPage(self):
        self.interface.RefreshGuildSkillPage()

    def RefreshGuildGradePage(self):
        self.interface.RefreshGuildGradePage()

    def RefreshInventory(self):
        if self.interface:
            self.interface.RefreshInventory()

    def RefreshEquipment(self):
        # The interface owner has no equipment refresh of its own: the inventory shows it.
        if self.interface:
            self.interface.RefreshInventory()

    def RefreshCharacter(self):
        if self.interface:
            self.interface.RefreshCharacter()

    def RefreshShop(self):
        self.interface.RefreshShopDialog()

    def RefreshExchange(self):
        self.interface.RefreshExchange()

    def RefreshSafebox(self):
        self.interface.RefreshSafebox()

    def RefreshSafeboxMoney(self):
        self.interface.RefreshSafeboxMoney()

    if app.QEL_ENABLE_ITEMSHOP:
        def RefreshCoins(self, ep, mp):
            if not self.interface:
                return
            if self.interface.wndItemShop:
                self.interface.wndItemShop.SetDragonCoin(int(ep), int(mp))
            if app.QEL_ENABLE_WHEEL_OF_FORTUNE and self.interface.wndMultiWheel:
                self.interface.wndMultiWheel.SetDragonCoin(int(ep))

    if app.QEL_ENABLE_ANIMATED_WINDOW:
        def HideWindows(self):
            if self.interface:
                self.interface.HideWindows()
            if app.QEL_ENABLE_TELEPORT_DUNGEON and hasattr(self, "questionReJoinDialogDict"):
                for dialog in list(self.questionReJoinDialogDict.values()):
                    dialog.Hide()

    def ToggleChatSettings(self):
        if not self.interface.IsOpenChat():
            self.ShowMouseImage()
            return
        if systemSetting.GetChatStop():
            systemSetting.SetChatStop(0)
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_START)
        else:
            systemSetting.SetChatStop(1)
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.CHAT_STOP)

    # -----------------------------------------------------------------------------------------
    # Mouse buttons and putting carried items on characters

    def OnMouseLeftButtonDown(self):
        if not self.interface:
            return None
        if self.interface.BUILD_OnMouseLeftButtonDown():
            return None
        if mouseModule.mouseController.isAttached():
            self.CheckFocus()
            return True
        if ui.GetHyperlink():
            return None
        self.CheckFocus()
        player.SetMouseState(player.MBT_LEFT, player.MBS_PRESS)
        return True

    def OnMouseLeftButtonUp(self):
        if not self.interface:
            return None
        if self.interface.BUILD_OnMouseLeftButtonUp():
            return None

        controller = mouseModule.mouseController
        if controller.isAttached():
            attachedType = controller.GetAttachedType()
            attachedItemIndex = controller.GetAttachedItemIndex()
            attachedItemSlotPos = controller.GetAttachedSlotNumber()
            attachedItemCount = controller.GetAttachedItemCount()

            if attachedType == player.SLOT_TYPE_QUICK_SLOT:
                player.RequestDeleteGlobalQuickSlot(attachedItemSlotPos)
            elif attachedType == player.SLOT_TYPE_INVENTORY:
                if attachedItemIndex == player.ITEM_MONEY:
                    self.__PutMoney(attachedType, attachedItemCount, self.PickingCharacterIndex)
                else:
                    self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                                   self.PickingCharacterIndex)
            elif attachedType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
                self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                               self.PickingCharacterIndex)

            if app.QEL_ENABLE_SPECIAL_STORAGE and attachedType in self.__SpecialStorageSlotTypes():
                self.__PutItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount,
                               self.PickingCharacterIndex)

            controller.DeattachObject()
            return True

        hyperlink = ui.GetHyperlink()
        if hyperlink:
            if app.IsPressed(app.DIK_LALT):
                import ime
                ime.PasteString(chat.GetLinkFromHyperlink(hyperlink))
            else:
                self.interface.MakeHyperlinkTooltip(hyperlink)
            return None

        player.SetMouseState(player.MBT_LEFT, player.MBS_CLICK)
        return True

    @staticmethod
    def __SpecialStorageSlotTypes():
        return (player.SLOT_TYPE_UPGRADE_INVENTORY, player.SLOT_TYPE_BOOK_INVENTORY,
                player.SLOT_TYPE_STONE_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                player.SLOT_TYPE_GIFTBOX_INVENTORY)

    def __IsPutItemSource(self, attachedType):
        if attachedType in (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY):
            return True
        return bool(app.QEL_ENABLE_SPECIAL_STORAGE) and attachedType in self.__SpecialStorageSlotTypes()

    def __PutItem(self, attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount, dstChrID):
        if not self.__IsPutItemSource(attachedType):
            return
        attachedInvenType = player.SlotTypeToInvenType(attachedType)
        if chr.HasInstance(self.PickingCharacterIndex) and player.GetMainCharacterIndex() != dstChrID:
            if attachedType == player.SLOT_TYPE_INVENTORY and player.IsEquipmentSlot(attachedItemSlotPos):
                self.stream.popupWindow.Close()
                self.stream.popupWindow.Open(localeInfo.EXCHANGE_FAILURE_EQUIP_ITEM, 0, localeInfo.UI_OK)
            elif chr.IsNPC(dstChrID):
                net.SendGiveItemPacket(dstChrID, attachedInvenType, attachedItemSlotPos, attachedItemCount)
                if app.QEL_ENABLE_REFINE_RENEWAL:
                    constInfo.AUTO_REFINE_TYPE = 2
                    npcData = constInfo.AUTO_REFINE_DATA["NPC"]
                    npcData[0] = dstChrID
                    npcData[1] = attachedInvenType
                    npcData[2] = attachedItemSlotPos
                    npcData[3] = attachedItemCount
            else:
                net.SendExchangeStartPacket(dstChrID)
                net.SendExchangeItemAddPacket(attachedInvenType, attachedItemSlotPos, 0)
        else:
            self.__DropItem(attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount)

    def __PutMoney(self, attachedType, attachedMoney, dstChrID):
        # Cheques are no currency of this client: only money is traded or dropped.
        if chr.HasInstance(dstChrID) and player.GetMainCharacterIndex() != dstChrID:
            net.SendExchangeStartPacket(dstChrID)
            net.SendExchangeElkAddPacket(attachedMoney)
            return
        self.__DropMoney(attachedType, attachedMoney)

    def OnMouseRightButtonDown(self):
        self.CheckFocus()
        if mouseModule.mouseController.isAttached() == True:
            mouseModule.mouseController.DeattachObject()
        else:
            player.SetMouseState(player.MBT_RIGHT, player.MBS_PRESS)
        return True

    def OnMouseRightButtonUp(self):
        if mouseModule.mouseController.isAttached() == True:
            return True
        player.SetMouseState(player.MBT_RIGHT, player.MBS_CLICK)
        return True

    def OnMouseMiddleButtonDown(self):
        player.SetMouseMiddleButtonState(player.MBS_PRESS)

    def OnMouseMiddleButtonUp(self):
        player.SetMouseMiddleButtonState(player.MBS_CLICK)

    # -----------------------------------------------------------------------------------------
    # Dropping items and money

    def __RefusePrivateShopDrop(self):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.DROP_ITEM_FAILURE_PRIVATE_SHOP)
            return True
        return False

    def __RefusalPopup(self, text):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(text, 0, localeInfo.UI_OK)

    def __OpenDropQuestion(self, text, **attributes):
        dialog = uiCommon.QuestionDialog()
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
        if attachedMoney >= ITEM_DROP_LIMIT:
            self.__RefusalPopup(localeInfo.DROP_MONEY_FAILURE_1000_OVER)
            return
        self.__OpenDropQuestion(localeInfo.DO_YOU_DROP_MONEY % attachedMoney,
                                dropType=attachedType, dropCount=attachedMoney, dropNumber=player.ITEM_MONEY)

    def __DropItem(self, attachedType, attachedItemIndex, attachedItemSlotPos, attachedItemCount):
        if self.__RefusePrivateShopDrop():
            return
        if attachedType == player.SLOT_TYPE_INVENTORY and player.IsEquipmentSlot(attachedItemSlotPos):
            self.__RefusalPopup(localeInfo.DROP_ITEM_FAILURE_EQUIP_ITEM)
            return

        if attachedType == player.SLOT_TYPE_INVENTORY:
            dropItemIndex = player.GetItemIndex(attachedItemSlotPos)
            handOverType = player.SlotTypeToInvenType(attachedType)
        elif attachedType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
            dropItemIndex = player.GetItemIndex(player.DRAGON_SOUL_INVENTORY, attachedItemSlotPos)
            handOverType = player.DRAGON_SOUL_INVENTORY
        elif app.QEL_ENABLE_SPECIAL_STORAGE and attachedType in self.__SpecialStorageSlotTypes():
            handOverType = player.SlotTypeToInvenType(attachedType)
            dropItemIndex = player.GetItemIndex(handOverType, attachedItemSlotPos)
        else:
            return

        item.SelectItem(dropItemIndex)
        questionText = localeInfo.HOW_MANY_ITEM_DO_YOU_DROP(item.GetItemName(), attachedItemCount)

        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.interface:
            self.interface.AddNewItem(handOverType, attachedItemSlotPos)
            return

        self.__OpenDropQuestion(questionText, dropType=attachedType, dropNumber=attachedItemSlotPos,
                                dropCount=attachedItemCount)
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def RequestDropItem(self, answer):
        if not self.itemDropQuestionDialog:
            return
        if answer:
            dropType = self.itemDropQuestionDialog.dropType
            dropCount = self.itemDropQuestionDialog.dropCount
            dropNumber = self.itemDropQuestionDialog.dropNumber
            if dropType == player.SLOT_TYPE_INVENTORY:
                if dropNumber == player.ITEM_MONEY:
                    net.SendGoldDropPacketNew(dropCount)
                    snd.PlaySound(MONEY_SOUND)
                else:
                    self.__SendDropItemPacket(dropNumber, dropCount)
            elif dropType == player.SLOT_TYPE_DRAGON_SOUL_INVENTORY:
                self.__SendDropItemPacket(dropNumber, dropCount, player.DRAGON_SOUL_INVENTORY)
            if app.QEL_ENABLE_SPECIAL_STORAGE and dropType in self.__SpecialStorageSlotTypes():
                self.__SendDropItemPacket(dropNumber, dropCount, player.SlotTypeToInvenType(dropType))

        self.itemDropQuestionDialog.Close()
        self.itemDropQuestionDialog = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def __SendDropItemPacket(self, itemVNum, itemCount, itemInvenType=player.INVENTORY):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.DROP_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemDropPacketNew(itemInvenType, itemVNum, itemCount)

    # -----------------------------------------------------------------------------------------
    # Popups, refine results, guild name and party requests

    def PopupMessage(self, msg):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, 0, localeInfo.UI_OK)

    def RefineSuceededMessage(self):
        snd.PlaySound("sound/ui/make_soket.wav")
        self.PopupMessage(localeInfo.REFINE_SUCCESS)
        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.interface.CheckRefineDialog(False)

    def RefineFailedMessage(self):
        snd.PlaySound("sound/ui/jaeryun_fail.wav")
        self.PopupMessage(localeInfo.REFINE_FAILURE)
        if app.QEL_ENABLE_REFINE_RENEWAL:
            self.interface.CheckRefineDialog(True)

    def OpenRefineDialog(self, targetItemPos, nextGradeItemVnum, cost, prob, type=0):
        self.interface.OpenRefineDialog(targetItemPos, nextGradeItemVnum, cost, prob, type)

    def AskSafeboxPassword(self):
        self.interface.AskSafeboxPassword()

    def CommandCloseSafebox(self):
        self.interface.CommandCloseSafebox()

    def OnBlockMode(self, mode):
        self.interface.OnBlockMode(mode)

    def AskGuildName(self):
        guildNameBoard = uiCommon.InputDialog()
        guildNameBoard.SetTitle(localeInfo.GUILD_NAME)
        guildNameBoard.SetAcceptEvent(ui.__mem_func__(self.ConfirmGuildName))
        guildNameBoard.SetCancelEvent(ui.__mem_func__(self.CancelGuildName))
        guildNameBoard.Open()
        self.guildNameBoard = guildNameBoard

    def ConfirmGuildName(self):
        guildName = self.guildNameBoard.GetText()
        if not guildName:
            return
        if net.IsInsultIn(guildName):
            self.PopupMessage(localeInfo.GUILD_CREATE_ERROR_INSULT_NAME)
            return
        net.SendAnswerMakeGuildPacket(guildName)
        self.guildNameBoard.Close()
        self.guildNameBoard = None
        return True

    def CancelGuildName(self):
        self.guildNameBoard.Close()
        self.guildNameBoard = None
        return True

    def __PartyRequestQuestion(self, vid):
        vid = int(vid)
        partyRequestQuestionDialog = uiCommon.QuestionDialog()
        partyRequestQuestionDialog.SetText(chr.GetNameByVID(vid) + localeInfo.PARTY_DO_YOU_ACCEPT)
        partyRequestQuestionDialog.SetAcceptText(localeInfo.UI_ACCEPT)
        partyRequestQuestionDialog.SetCancelText(localeInfo.UI_DENY)
        partyRequestQuestionDialog.SetAcceptEvent(lambda arg=True: self.__AnswerPartyRequest(arg))
        partyRequestQuestionDialog.SetCancelEvent(lambda arg=False: self.__AnswerPartyRequest(arg))
        partyRequestQuestionDialog.Open()
        partyRequestQuestionDialog.vid = vid
        self.partyRequestQuestionDialog = partyRequestQuestionDialog

    def __AnswerPartyRequest(self, answer):
        if not self.partyRequestQuestionDialog:
            return
        vid = self.partyRequestQuestionDialog.vid
        if answer:
            net.SendChatPacket("/party_request_accept " + str(vid))
        else:
            net.SendChatPacket("/party_request_deny " + str(vid))
        self.partyRequestQuestionDialog.Close()
        self.partyRequestQuestionDialog = None

    def __PartyRequestDenied(self):
        self.PopupMessage(localeInfo.PARTY_REQUEST_DENIED)

    def PartyHealReady(self):
        self.interface.PartyHealReady()

    def RecvPartyInviteQuestion(self, leaderVID, leaderName):
        partyInviteQuestionDialog = uiCommon.QuestionDialog()
        partyInviteQuestionDialog.SetText(leaderName + localeInfo.PARTY_DO_YOU_JOIN)
        partyInviteQuestionDialog.SetAcceptEvent(lambda arg=True: self.AnswerPartyInvite(arg))
        partyInviteQuestionDialog.SetCancelEvent(lambda arg=False: self.AnswerPartyInvite(arg))
        partyInviteQuestionDialog.Open()
        partyInviteQuestionDialog.partyLeaderVID = leaderVID
        self.partyInviteQuestionDialog = partyInviteQuestionDialog

    def AnswerPartyInvite(self, answer):
        if not self.partyInviteQuestionDialog:
            return
        partyLeaderVID = self.partyInviteQuestionDialog.partyLeaderVID
        distance = player.GetCharacterDistance(partyLeaderVID)
        if distance < 0.0 or distance > 5000:
            answer = False
        net.SendPartyInviteAnswerPacket(partyLeaderVID, answer)
        self.partyInviteQuestionDialog.Close()
        self.partyInviteQuestionDialog = None

    def AddPartyMember(self, pid, name):
        self.interface.AddPartyMember(pid, name)

    def UpdatePartyMemberInfo(self, pid):
        self.interface.UpdatePartyMemberInfo(pid)

    def RemovePartyMember(self, pid):
        self.interface.RemovePartyMember(pid)
        self.__RefreshTargetBoard()

    def LinkPartyMember(self, pid, vid):
        self.interface.LinkPartyMember(pid, vid)

    def UnlinkPartyMember(self, pid):
        self.interface.UnlinkPartyMember(pid)

    def UnlinkAllPartyMember(self):
        self.interface.UnlinkAllPartyMember()

    def ExitParty(self):
        self.interface.ExitParty()
        self.RefreshTargetBoardByVID(self.targetBoard.GetTargetVID())

    def ChangePartyParameter(self, distributionMode):
        self.interface.ChangePartyParameter(distributionMode)

    def RecvGuildInviteQuestion(self, guildID, guildName):
        guildInviteQuestionDialog = uiCommon.QuestionDialog()
        guildInviteQuestionDialog.SetText(guildName + localeInfo.GUILD_DO_YOU_JOIN)
        guildInviteQuestionDialog.SetAcceptEvent(lambda arg=True: self.AnswerGuildInvite(arg))
        guildInviteQuestionDialog.SetCancelEvent(lambda arg=False: self.AnswerGuildInvite(arg))
        guildInviteQuestionDialog.Open()
        guildInviteQuestionDialog.guildID = guildID
        self.guildInviteQuestionDialog = guildInviteQuestionDialog

    def AnswerGuildInvite(self, answer):
        if not self.guildInviteQuestionDialog:
            return
        guildID = self.guildInviteQuestionDialog.guildID
        net.SendGuildInviteAnswerPacket(guildID, answer)
        self.guildInviteQuestionDialog.Close()
        self.guildInviteQuestionDialog = None

    def DeleteGuild(self):
        self.interface.DeleteGuild()

    def OnMessengerAddFriendQuestion(self, name):
        messengerAddFriendQuestion = uiCommon.QuestionDialog2()
        messengerAddFriendQuestion.SetText1(localeInfo.MESSENGER_DO_YOU_ACCEPT_ADD_FRIEND_1 % name)
        messengerAddFriendQuestion.SetText2(localeInfo.MESSENGER_DO_YOU_ACCEPT_ADD_FRIEND_2)
        messengerAddFriendQuestion.SetAcceptEvent(ui.__mem_func__(self.OnAcceptAddFriend))
        messengerAddFriendQuestion.SetCancelEvent(ui.__mem_func__(self.OnDenyAddFriend))
        messengerAddFriendQuestion.Open()
        messengerAddFriendQuestion.name = name
        self.messengerAddFriendQuestion = messengerAddFriendQuestion

    def OnAcceptAddFriend(self):
        name = self.messengerAddFriendQuestion.name
        net.SendChatPacket("/messenger_auth y " + name)
        self.OnCloseAddFriendQuestionDialog()
        return True

    def OnDenyAddFriend(self):
        name = self.messengerAddFriendQuestion.name
        net.SendChatPacket("/messenger_auth n " + name)
        self.OnCloseAddFriendQuestionDialog()
        return True

    def OnCloseAddFriendQuestionDialog(self):
        self.messengerAddFriendQuestion.Close()
        self.messengerAddFriendQuestion = None
        return True

    # -----------------------------------------------------------------------------------------
    # Target board

    if app.QEL_ENABLE_TARGET_HP_SYSTEM:
        def SetPCTargetBoard(self, vid, name, hpPercentage, actualHP, maxHP):
            self.targetBoard.Open(vid, name, hpPercentage, actualHP, maxHP)
            self.__WhisperToTargetOnControl(vid, name)

        def SetHPTargetBoard(self, vid, hpPercentage, actualHP, maxHP):
            self.__TakeTarget(vid)
            self.targetBoard.SetHP(hpPercentage, actualHP, maxHP)
            self.targetBoard.Show()
    else:
        def SetPCTargetBoard(self, vid, name):
            self.targetBoard.Open(vid, name)
            self.__WhisperToTargetOnControl(vid, name)

        def SetHPTargetBoard(self, vid, hpPercentage):
            self.__TakeTarget(vid)
            self.targetBoard.SetHP(hpPercentage)
            self.targetBoard.Show()

    def __WhisperToTargetOnControl(self, vid, name):
        if not app.IsPressed(app.DIK_LCONTROL):
            return
        if not player.IsSameEmpire(vid):
            return
        if player.IsMainCharacterIndex(vid):
            return
        if chr.GetInstanceType(vid) == chr.INSTANCE_TYPE_BUILDING:
            return
        self.interface.OpenWhisperDialog(name)

    def __TakeTarget(self, vid):
        if vid != self.targetBoard.GetTargetVID():
            self.targetBoard.ResetTargetBoard()
            self.targetBoard.SetEnemyVID(vid)

    def RefreshTargetBoardByVID(self, vid):
        self.targetBoard.RefreshByVID(vid)

    def RefreshTargetBoardByName(self, name):
        self.targetBoard.RefreshByName(name)

    def __RefreshTargetBoard(self):
        self.targetBoard.Refresh()

    def RefreshTargetBoard(self):
        self.targetBoard.Refresh()

    def CloseTargetBoardIfDifferent(self, vid):
        if vid != self.targetBoard.GetTargetVID():
            self.targetBoard.Close()

    def CloseTargetBoard(self):
        self.targetBoard.Close()

    # -----------------------------------------------------------------------------------------
    # Game event notices

    if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
        def OnPickMoney(self, money):
            if not systemSetting.IsShowZaveChat():
                return
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_PICK_MONEY % localeInfo.MoneyFormat(money))

        def OnPickExp(self, value):
            pass
    else:
        def OnPickMoney(self, money):
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_PICK_MONEY % localeInfo.MoneyFormat(money))

    def OnShopError(self, type):
        try:
            self.PopupMessage(localeInfo.SHOP_ERROR_DICT[type])
        except KeyError:
            self.PopupMessage(localeInfo.SHOP_ERROR_UNKNOWN % type)

    def OnSafeBoxError(self):
        self.PopupMessage(localeInfo.SAFEBOX_ERROR)

    def OnFishingSuccess(self, isFish, fishName):
        chat.AppendChatWithDelay(chat.CHAT_TYPE_INFO, localeInfo.FISHING_SUCCESS(isFish, fishName), 2000)

    def OnFishingNotify(self, isFish, fishName):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.FISHING_NOTIFY(isFish, fishName))

    def OnFishingNotifyUnknown(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.FISHING_UNKNOWN)

    def OnFishingWrongPlace(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.FISHING_WRONG_PLACE)

    def OnFishingFailure(self):
        chat.AppendChatWithDelay(chat.CHAT_TYPE_INFO, localeInfo.FISHING_FAILURE, 2000)

    def OnCannotPickItem(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_CANNOT_PICK_ITEM)

    def OnCannotMining(self):
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_CANNOT_MINING)

    def OnCannotUseSkill(self, vid, type):
        if type in localeInfo.USE_SKILL_ERROR_TAIL_DICT:
            textTail.RegisterInfoTail(vid, localeInfo.USE_SKILL_ERROR_TAIL_DICT[type])
        if type in localeInfo.USE_SKILL_ERROR_CHAT_DICT:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_SKILL_ERROR_CHAT_DICT[type])

    def OnCannotShotError(self, vid, type):
        textTail.RegisterInfoTail(vid, localeInfo.SHOT_ERROR_TAIL_DICT.get(type, localeInfo.SHOT_ERROR_UNKNOWN % type))

    def OnGameOver(self):
        self.CloseTargetBoard()
        self.OpenRestartDialog()

    def OpenRestartDialog(self):
        if app.QEL_ENABLE_PVP_TOURNAMENT and background.GetCurrentMapName() == "varek2_map_pvp_duel":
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
        if uietkinlikpaneli.PencereYut(idx):
            return
        self.interface.OpenQuestWindow(skin, idx)

    if app.QEL_ENABLE_SHOW_STROKE_INFO:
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
        if not app.IsPressed(app.DIK_LCONTROL):
            return
        if player.GetStatus(player.LEVEL) < constInfo.PVPMODE_PROTECTED_LEVEL:
            self.__NotifyError(localeInfo.OPTION_PVPMODE_PROTECT % constInfo.PVPMODE_PROTECTED_LEVEL)
            return
        curTime = app.GetTime()
        if curTime - self.lastPKModeSendedTime < constInfo.PVPMODE_ACCELKEY_DELAY:
            return
        self.lastPKModeSendedTime = curTime

        nextPKMode = player.GetPKMode() + 1
        if nextPKMode == player.PK_MODE_PROTECT:
            if 0 == player.GetGuildID():
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE)
                nextPKMode = 0
            else:
                nextPKMode = player.PK_MODE_GUILD
        elif nextPKMode == player.PK_MODE_MAX_NUM:
            nextPKMode = 0

        net.SendChatPacket("/PKMode " + str(nextPKMode))
        print("/PKMode " + str(nextPKMode))

    def OnChangePKMode(self):
        self.interface.OnChangePKMode()
        pkMode = player.GetPKMode()
        try:
            self.__NotifyError(localeInfo.OPTION_PVPMODE_MESSAGE_DICT[pkMode])
        except KeyError:
            print("UNKNOWN PVPMode[%d]" % pkMode)

        if constInfo.PVPMODE_TEST_ENABLE:
            curPKMode = player.GetPKMode()
            alignment, grade = chr.testGetPKData()
            self.pkModeNameDict = {0: "PEACE", 1: "REVENGE", 2: "FREE", 3: "PROTECT"}
            self.testPKMode.SetText("Current PK Mode : " + self.pkModeNameDict.get(curPKMode, "UNKNOWN"))
            self.testAlignment.SetText("Current Alignment : " + str(alignment) + " (" + localeInfo.TITLE_NAME_LIST[grade] + ")")

    def __NotifyError(self, msg):
        chat.AppendChat(chat.CHAT_TYPE_INFO, msg)

    # -----------------------------------------------------------------------------------------
    # Affects, channel and dragon soul

    def BINARY_NEW_AddAffect(self, type, pointIdx, value, duration):
        self.affectShower.BINARY_NEW_AddAffect(type, pointIdx, value, duration)
        if chr.NEW_AFFECT_DRAGON_SOUL_DECK1 == type or chr.NEW_AFFECT_DRAGON_SOUL_DECK2 == type:
            self.interface.DragonSoulActivate(type - chr.NEW_AFFECT_DRAGON_SOUL_DECK1)
        elif chr.NEW_AFFECT_DRAGON_SOUL_QUALIFIED == type:
            self.BINARY_DragonSoulGiveQuilification()

        if not app.QEL_ENABLE_NEW_BRAVE_CAPE or type != chr.NEW_AFFECT_BRAVE_CAPE:
            return
        constInfo.brave_cape_affect = True
        if self.interface and self.interface.wndInventory and self.interface.wndInventory.wndBraveCape:
            self.interface.wndInventory.wndBraveCape.Refresh()

    def BINARY_NEW_RemoveAffect(self, type, pointIdx):
        if app.QEL_ENABLE_NEW_BRAVE_CAPE and type == chr.NEW_AFFECT_BRAVE_CAPE:
            constInfo.brave_cape_affect = False
        if app.QEL_ENABLE_AUTO_HUNT and type == chr.NEW_AFFECT_AUTO_HUNT:
            net.SendChatPacket("/auto_hunt end")
        self.affectShower.BINARY_NEW_RemoveAffect(type, pointIdx)
        if chr.NEW_AFFECT_DRAGON_SOUL_DECK1 == type or chr.NEW_AFFECT_DRAGON_SOUL_DECK2 == type:
            self.interface.DragonSoulDeactivate()

    def BINARY_NEW_CurrentChannel(self, channelID):
        if app.QEL_ENABLE_BOSS_ICON_IN_MAP:
            constInfo.CURRENT_CHANNEL = int(channelID)
        if self.interface and self.interface.wndMiniMap:
            self.interface.wndMiniMap.UpdateCurrentChannel(channelID)
        if self.interface and self.interface.wndMoveChannel:
            self.interface.wndMoveChannel.ingameChannel = int(channelID)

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
        if type not in localeInfo.NOTIFY_MESSAGE:
            return
        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NOTIFY_MESSAGE[type])

    def BINARY_SetTipMessage(self, message):
        self.interface.tipBoard.SetTip(message)

    def BINARY_SetBigMessage(self, message):
        self.interface.bigBoard.SetTip(message)

    if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
        def BINARY_OnRecvBulkWhisper(self, content):
            content = content.replace("$", " ")
            self.interface.RegisterGameMasterName(localeInfo.SYSTEM)
            chat.AppendWhisper(chat.WHISPER_TYPE_CHAT, localeInfo.SYSTEM, content)
            self.interface.RecvWhisper(localeInfo.SYSTEM)

    def BINARY_OpenAtlasWindow(self):
        self.interface.BINARY_OpenAtlasWindow()

    def BINARY_OnQuestConfirm(self, msg, timeout, pid):
        confirmDialog = uiCommon.QuestionDialogWithTimeLimit()
        confirmDialog.Open(msg, timeout)
        confirmDialog.SetAcceptEvent(lambda answer=True: self.__AnswerQuestConfirm(answer, pid))
        confirmDialog.SetCancelEvent(lambda answer=False: self.__AnswerQuestConfirm(answer, pid))
        self.confirmDialog = confirmDialog

    def __AnswerQuestConfirm(self, answer, pid):
        net.SendQuestConfirmPacket(answer, pid)
        self.confirmDialog.Hide()

    def BINARY_ActEmotion(self, emotionIndex):
        if self.interface.wndCharacter:
            self.interface.wndCharacter.ActEmotion(emotionIndex)

    def BINARY_Highlight_Item(self, inven_type, inven_pos):
        if self.interface:
            self.interface.Highligt_Item(inven_type, inven_pos)

    # -----------------------------------------------------------------------------------------
    # Drops a monster may give, as the server reports them

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def BINARY_AddTargetMonsterDropInfo(self, raceNum, itemVnum, itemCount):
            if raceNum not in constInfo.MONSTER_INFO_DATA:
                constInfo.MONSTER_INFO_DATA[raceNum] = {}
                constInfo.MONSTER_INFO_DATA[raceNum]["items"] = []
            curList = constInfo.MONSTER_INFO_DATA[raceNum]["items"]

            item.SelectItem(itemVnum)
            isUpgradeable = item.GetItemType() in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR)
            isStone = not isUpgradeable and item.GetItemType() == item.ITEM_TYPE_VAREK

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
        if mode == chat.WHISPER_TYPE_GM:
            self.interface.RegisterGameMasterName(name)
        chat.AppendWhisper(mode, name, line)
        self.interface.RecvWhisper(name)

    def OnRecvWhisperSystemMessage(self, mode, name, line):
        chat.AppendWhisper(chat.WHISPER_TYPE_SYSTEM, name, line)
        self.interface.RecvWhisper(name)

    def OnRecvWhisperError(self, mode, name, line):
        if mode in localeInfo.WHISPER_ERROR:
            text = localeInfo.WHISPER_ERROR[mode](name)
        else:
            text = "Whisper Unknown Error(mode=%d, name=%s)" % (mode, name)
        chat.AppendWhisper(chat.WHISPER_TYPE_SYSTEM, name, text)
        self.interface.RecvWhisper(name)

    # -----------------------------------------------------------------------------------------
    # Interface calls the engine makes on every game window

    def ShowClock(self, second):
        # The interface owner has no clock display, so showing and hiding one does nothing.
        pass

    def HideClock(self):
        pass

    if app.QEL_ENABLE_BIOLOG_SYSTEM:
        def SendBiologRequest(self):
            # The interface owner has no administrator window to open first (a call that does
            # nothing), so only the request goes out.
            net.SendChatPacket("/open_biopnl")

    # -----------------------------------------------------------------------------------------
    # Game-master, maintenance and small command handlers

    def OpenGMPanel(self):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return
        uietkinlikpaneli.Kisayol()

    def OpenMaintenanceAdmin(self):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return
        if uietkinlikpaneli._idx is None and player.GetName() not in MAINTENANCE_ADMIN_NAMES:
            return
        if not self.maintenanceDialog:
            self.maintenanceDialog = uimaintenance.MaintenanceDialog()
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
        constInfo.CONSOLE_ENABLE = True
        self.consoleEnable = True
        app.EnableSpecialCameraMode()
        ui.EnablePaste(True)

    def __EnableTestServerFlag(self):
        app.EnableTestServerFlag()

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
        if player.GetMainCharacterName() != guild.GetGuildMasterName():
            return
        if app.QEL_ENABLE_GUILD_WAR_OPTION:
            self.__GuildWar_OpenAskDialog(guildID, warType, score, minLevel, maxPlayer, warrior, assassin, sura, shaman)
        else:
            self.__GuildWar_OpenAskDialog(guildID, warType)

    def __GuildWar_OpenAskDialog(self, guildID, warType, score=100, minLevel=1, maxPlayer=20,
                                 warrior=1, assassin=1, sura=1, shaman=1):
        guildName = guild.GetGuildName(guildID)
        if guildName == "Noname":
            return
        import uiGuild
        questionDialog = uiGuild.AcceptGuildWarDialog()
        questionDialog.SAFE_SetAcceptEvent(self.__GuildWar_OnAccept)
        questionDialog.SAFE_SetCancelEvent(self.__GuildWar_OnDecline)
        questionDialog.Open(guildName, warType)
        if app.QEL_ENABLE_GUILD_WAR_OPTION:
            questionDialog.SetWarOptionInfo(score, minLevel, maxPlayer, warrior, assassin, sura, shaman)
        self.guildWarQuestionDialog = questionDialog

    def __GuildWar_CloseAskDialog(self):
        self.guildWarQuestionDialog.Close()
        self.guildWarQuestionDialog = None

    def __GuildWar_OnAccept(self):
        guildName = self.guildWarQuestionDialog.GetGuildName()
        net.SendChatPacket("/war " + guildName)
        self.__GuildWar_CloseAskDialog()
        return 1

    def __GuildWar_OnDecline(self):
        guildName = self.guildWarQuestionDialog.GetGuildName()
        net.SendChatPacket("/nowar " + guildName)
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
        guildID1 = int(guildID1)
        guildID2 = int(guildID2)
        memberCount1 = int(memberCount1)
        memberCount2 = int(memberCount2)
        observerCount = int(observerCount)
        self.interface.UpdateMemberCount(guildID1, memberCount1, guildID2, memberCount2)
        self.interface.wndMiniMap.UpdateObserverCount(observerCount)

    # -----------------------------------------------------------------------------------------
    # Crafting cube

    # The recipe texts come from the server: a bad entry is skipped, the lists are capped.
    CUBE_RESULT_LIMIT = 256
    CUBE_MATERIAL_SLOTS = 5
    CUBE_ALTERNATIVE_LIMIT = 16
    CUBE_BLOCK = 7

    def BINARY_Cube_Open(self, npcVNUM):
        self.currentCubeNPC = npcVNUM
        self.interface.OpenCubeWindow()
        if npcVNUM not in self.cubeInformation:
            net.SendChatPacket("/cube r_info")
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
        return int(vnum), int(count)

    def BINARY_Cube_ResultList(self, npcVNUM, listText):
        if npcVNUM == 0:
            npcVNUM = self.currentCubeNPC
        results = []
        self.cubeInformation[npcVNUM] = results
        refused = 0
        pieces = listText.split("/")
        for piece in pieces[:self.CUBE_RESULT_LIMIT]:
            try:
                (vnum, count) = [int(value) for value in piece.split(",")[:2]]
            except ValueError:
                refused += 1
                continue
            results.append({"vnum": vnum, "count": count})
            self.interface.wndCube.AddCubeResultItem(vnum, count)
        dropped = max(len(pieces) - self.CUBE_RESULT_LIMIT, 0)
        if refused or dropped:
            dbg.TraceError("BINARY_Cube_ResultList: %d entries refused, %d past the limit of %d"
                           % (refused, dropped, self.CUBE_RESULT_LIMIT))
        (blocks, rest) = divmod(len(results), self.CUBE_BLOCK)
        for block in range(blocks):
            net.SendChatPacket("/cube r_info %d %d" % (block * self.CUBE_BLOCK, self.CUBE_BLOCK))
        if rest > 0:
            net.SendChatPacket("/cube r_info %d %d" % (blocks * self.CUBE_BLOCK, rest))

    def BINARY_Cube_MaterialInfo(self, startIndex, listCount, listText):
        if len(listText) < 3:
            dbg.TraceError("Wrong Cube Material Infomation")
            return
        results = self.cubeInformation.get(self.currentCubeNPC)
        if results is None:
            dbg.TraceError("BINARY_Cube_MaterialInfo: no result list of the cube %d" % self.currentCubeNPC)
            return
        cube = self.interface.wndCube
        refused = 0
        for offset, resultText in enumerate(listText.split("@")):
            index = startIndex + offset
            if not 0 <= index < len(results):
                refused += 1
                continue
            materialList = [[] for _ in range(self.CUBE_MATERIAL_SLOTS)]
            results[index]["materialList"] = materialList
            pieces = resultText.split("/")
            if len(pieces) > 1 and not pieces[1].strip().lstrip("-").isdigit():
                refused += 1
            slotTexts = pieces[0].split("&")
            refused += max(len(slotTexts) - self.CUBE_MATERIAL_SLOTS, 0)
            for slot, slotText in enumerate(slotTexts[:self.CUBE_MATERIAL_SLOTS]):
                alternatives = slotText.split("|")
                refused += max(len(alternatives) - self.CUBE_ALTERNATIVE_LIMIT, 0)
                for alternative in alternatives[:self.CUBE_ALTERNATIVE_LIMIT]:
                    try:
                        (vnum, count) = self.__CubePair(alternative)
                    except ValueError:
                        refused += 1
                        continue
                    cube.AddMaterialInfo(index, slot, vnum, count)
                    materialList[slot].append((vnum, count))
        if refused:
            dbg.TraceError("BINARY_Cube_MaterialInfo: %d entries refused" % refused)
        cube.Refresh()

    if app.QEL_ENABLE_CUBE_RENEWAL:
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
        if not constInfo.IN_GAME_SHOP_ENABLE:
            return
        # The address comes from the server: only a plain web address reaches the web window,
        # which still asks the player before it loads anything.
        import _py2compat
        if not _py2compat.is_web_address(url):
            dbg.TraceError("GameWindow.__InGameShop_Show: refused shop address")
            return
        self.interface.OpenWebWindow(url)

    def Gift_Show(self):
        self.interface.ShowGift()

    def AddKillInfo(self, killer, victim, killer_race, victim_race, weapon_type):
        if self.interface:
            self.interface.AddKillInfo(killer, victim, killer_race, victim_race, weapon_type)

    # -----------------------------------------------------------------------------------------
    # Game-master event panel: each command hands its words to the panel's function.

    def __EtkPan(self, functionName, *words):
        getattr(uietkinlikpaneli, functionName)(*words)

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

    def TreasureHuntProcess(self, packetType, data):
        try:
            if self.interface:
                self.interface.TreasureHuntProcess(packetType, data)
        except Exception as error:
            dbg.TraceError("GameWindow.TreasureHuntProcess hata type=%s err=%s" % (str(packetType), str(error)))

    def __TreasureHuntEvent(self, remain="0", *rest):
        try:
            n = int(float(remain))
        except (ValueError, OverflowError):
            n = 0
        try:
            if self.interface:
                self.interface.TreasureHuntEventState(n)
        except Exception as error:
            dbg.TraceError("GameWindow.__TreasureHuntEvent hata n=%s err=%s" % (str(remain), str(error)))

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

        if getattr(app, "ENABLE_TREASURE_HUNT", 0):
            serverCommandList["treasure_hunt_event"] = self.__TreasureHuntEvent
        if app.QEL_ENABLE_PVP_TOURNAMENT:
            serverCommandList["OpenPvPDuelPanel"] = self.interface.OpenPvPDuelPanel
        if app.QEL_ENABLE_AUTO_HUNT:
            serverCommandList["AutoHuntStatus"] = self.interface.AutoHuntStatus
            serverCommandList["autohuntlog"] = self.interface.AutoHuntLog
        if app.QEL_ENABLE_ITEMSHOP:
            serverCommandList["SetDragonCoin"] = self.ItemShopSetDragonCoin
            serverCommandList["ItemShopAppendLog"] = self.ItemShopAppendLogEx
            serverCommandList["ItemShopForceClose"] = self.interface.ItemShopForceClose
        if app.QEL_ENABLE_TELEPORT_DUNGEON:
            serverCommandList["dungeon_status"] = self.__DungeonStatus
            serverCommandList["dungeon_cooldown_end"] = self.__DungeonCooldownEnd
            serverCommandList["CmdDungeonList"] = self.__CmdDungeonList
            serverCommandList["ReJoinDungeonDialog"] = self.__ReJoinDungeonDialog
        if app.QEL_ENABLE_MOB_TIMER:
            serverCommandList["CmdMobTimer"] = self.__CmdMobTimer
        if app.QEL_ENABLE_ANTI_EXP:
            serverCommandList["AntiExp"] = self.AntiExp
        if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
            serverCommandList["SetRangeNPCShop"] = self.__SetRangeNPCShop
        if app.QEL_ENABLE_PVP_TOURNAMENT:
            serverCommandList["SetPvPDuelAffect"] = self.interface.SetPvPDuelAffect
        if app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
            serverCommandList["OpenBulkWhisperPanel"] = self.whisperAdmin.OpenWindow
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            serverCommandList["SetBraveCapeStatus"] = self.SetBraveCapeStatus
        if app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
            serverCommandList["open_select_skill_window"] = self.open_select_skill_window
            serverCommandList["SkillChooseComplete"] = self.__OnSkillChooseComplete
        if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            serverCommandList["MultiWheelData"] = self.interface.MultiWheelData
        if app.QEL_ENABLE_EVOLUTION_SYSTEM:
            serverCommandList["EvolutionData"] = self.__OnEvolutionData
        if app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
            serverCommandList["ExtBattlePassReload"] = self.interface.ReloadExtBattlePass
        if app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
            serverCommandList["mob_damage_control"] = self.SetMobControl
        if app.QEL_ENABLE_AUTO_SKILL_READER:
            serverCommandList["AutoSkillStatus"] = self.interface.AutoSkillStatus
        if app.QEL_ENABLE_PASSIVE_SKILL:
            serverCommandList["PassiveRefineProb"] = self.interface.SetRefineProb
        if app.QEL_ENABLE_BIOLOG_SYSTEM:
            bioWindow = self.interface.wndBioWindow
            serverCommandList["OpenBioSelect"] = bioWindow.OpenSelectDialog
            serverCommandList["ReminderStatus"] = bioWindow.UpdateReminder
            serverCommandList["OpenBioPanel"] = self.interface.OpenBiologWindow
            serverCommandList["CloseBiologWindow"] = self.interface.CloseBiologWindow
            serverCommandList["BiologListClear"] = bioWindow.BiologListClear
            serverCommandList["BiologListMission"] = bioWindow.BiologListMission
            serverCommandList["BiologListEnd"] = bioWindow.BiologListEnd
            serverCommandList["BiologCompleted"] = bioWindow.SetCompletedState
        if app.QEL_ENABLE_ITEMSHOP:
            serverCommandList["refresh_coins"] = self.RefreshCoins
            serverCommandList["ishop_buy_fail"] = self.ItemShopBuyFail
        if app.ENABLE_ZUBSHOP_RENEWAL:
            serverCommandList["RefreshZubrakBoard"] = self.interface.RefreshZubrakBoard
            if app.QEL_ZUBSHOP_SEARCH_PREMIUM:
                serverCommandList["search_shop"] = self.interface.RefreshSearchShopStat
        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            serverCommandList["SetBodyCostumeHidden"] = self.SetBodyCostumeHidden
            serverCommandList["SetHairCostumeHidden"] = self.SetHairCostumeHidden
            serverCommandList["SetAcceCostumeHidden"] = self.SetAcceCostumeHidden
            serverCommandList["SetWingCostumeHidden"] = self.SetWingCostumeHidden
            serverCommandList["SetWeaponCostumeHidden"] = self.SetWeaponCostumeHidden
        if app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
            serverCommandList["UpdateRewardItem"] = self.BINARY_UpdateRewardItem
            serverCommandList["UpdateWinnerName"] = self.BINARY_UpdateWinnerName
        if app.QEL_ENABLE_MULTI_FARM_BLOCK:
            serverCommandList["UpdateMultiFarmAffect"] = self.UpdateMultiFarmAffect
            serverCommandList["UpdateMultiFarmPlayer"] = self.UpdateMultiFarmPlayer
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            serverCommandList["autosell_list"] = self.__AutoSellList_Update

        self.serverCommander = stringCommander.Analyzer()
        for serverCommandItem in serverCommandList.items():
            try:
                self.serverCommander.SAFE_RegisterCallBack(serverCommandItem[0], serverCommandItem[1])
            except Exception:
                dbg.TraceError("ServerCommand kaydi basarisiz: %s" % serverCommandItem[0])

    def BINARY_ServerCommand_Run(self, line):
        try:
            return self.serverCommander.Run(line)
        except RuntimeError as msg:
            dbg.TraceError("ServerCommand hata: cmd=[%s] msg=[%s]" % (line, str(msg)))
            return 0

    def __ProcessPreservedServerCommand(self):
        try:
            command = net.GetPreservedServerCommand()
            while command:
                print(" __ProcessPreservedServerCommand", command)
                self.serverCommander.Run(command)
                command = net.GetPreservedServerCommand()
        except RuntimeError as msg:
            dbg.TraceError(str(msg))
            return 0

    # -----------------------------------------------------------------------------------------
    # Seasonal effects and day mode

    def __IsXMasMap(self):
        return background.GetCurrentMapName() not in NO_XMAS_MAPS

    def __XMasSnow_Enable(self, mode):
        self.__XMasSong_Enable(mode)
        if "1" == mode:
            if not self.__IsXMasMap():
                return
            print("XMAS_SNOW ON")
            background.EnableSnow(1)
        else:
            print("XMAS_SNOW OFF")
            background.EnableSnow(0)

    def __XMasBoom_Enable(self, mode):
        if "1" == mode:
            if not self.__IsXMasMap():
                return
            print("XMAS_BOOM ON")
            self.__DayMode_Update("dark")
            self.enableXMasBoom = True
            self.startTimeXMasBoom = app.GetTime()
        else:
            print("XMAS_BOOM OFF")
            self.__DayMode_Update("light")
            self.enableXMasBoom = False

    def __XMasTree_Enable(self, grade):
        print("XMAS_TREE ", grade)
        background.SetXMasTree(int(grade))

    def __XMasSong_Enable(self, mode):
        if "1" == mode:
            print("XMAS_SONG ON")
            if app.IsExistFile(MUSIC_FOLDER + XMAS_MUSIC) == 1:
                if musicInfo.fieldMusic != "":
                    snd.FadeOutMusic(MUSIC_FOLDER + musicInfo.fieldMusic)
                musicInfo.fieldMusic = XMAS_MUSIC
                snd.FadeInMusic(MUSIC_FOLDER + musicInfo.fieldMusic)
        else:
            print("XMAS_SONG OFF")
            if musicInfo.fieldMusic != "":
                snd.FadeOutMusic(MUSIC_FOLDER + musicInfo.fieldMusic)
            musicInfo.fieldMusic = musicInfo.VAREK2THEMA
            snd.FadeInMusic(MUSIC_FOLDER + musicInfo.fieldMusic)

    def __XMasBoom_Update(self):
        self.BOOM_DATA_LIST = BOOM_DATA_LIST
        if self.indexXMasBoom >= len(self.BOOM_DATA_LIST):
            return
        (boomTime, boomCount) = self.BOOM_DATA_LIST[self.indexXMasBoom]
        if app.GetTime() - self.startTimeXMasBoom > boomTime:
            self.indexXMasBoom += 1
            for i in range(boomCount):
                self.__XMasBoom_Boom()

    def __XMasBoom_Boom(self):
        x, y, z = player.GetMainCharacterPosition()
        randX = app.GetRandom(-150, 150)
        randY = app.GetRandom(-150, 150)
        snd.PlaySound3D(x + randX, -y + randY, z, SALUTE_SOUND)

    def __PRESERVE_DayMode_Update(self, mode):
        if "light" == mode:
            background.SetEnvironmentData(0)
        elif "dark" == mode:
            if not self.__IsXMasMap():
                return
            background.RegisterEnvironmentData(1, constInfo.ENVIRONMENT_NIGHT)
            background.SetEnvironmentData(1)

    def __DayMode_Update(self, mode):
        if "light" == mode:
            self.curtain.SAFE_FadeOut(self.__DayMode_OnCompleteChangeToLight)
        elif "dark" == mode:
            if not self.__IsXMasMap():
                return
            self.curtain.SAFE_FadeOut(self.__DayMode_OnCompleteChangeToDark)

    def __DayMode_OnCompleteChangeToLight(self):
        background.SetEnvironmentData(0)
        self.curtain.FadeIn()

    def __DayMode_OnCompleteChangeToDark(self):
        background.RegisterEnvironmentData(1, constInfo.ENVIRONMENT_NIGHT)
        background.SetEnvironmentData(1)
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
        flag = int(flag)
        if flag:
            # The server names a piece of music; it never chooses a folder.
            if not IsBareAudioName(filename):
                dbg.TraceError("GameWindow.__PlayMusic: refused music name")
                return
            snd.FadeOutAllMusic()
            musicInfo.SaveLastPlayFieldMusic()
            snd.FadeInMusic(MUSIC_FOLDER + filename)
        else:
            snd.FadeOutAllMusic()
            musicInfo.LoadLastPlayFieldMusic()
            snd.FadeInMusic(MUSIC_FOLDER + musicInfo.fieldMusic)

    def __Horse_HideState(self):
        self.affectShower.SetHorseState(0, 0, 0)

    def __Horse_UpdateState(self, level, health, battery):
        self.affectShower.SetHorseState(int(level), int(health), int(battery))

    # -----------------------------------------------------------------------------------------
    # Private shops

    def __PrivateShop_PriceList(self, itemVNum, itemPrice):
        uiPrivateShopBuilder.SetPrivateShopItemPrice(itemVNum, itemPrice)

    def BINARY_PrivateShop_Appear(self, vid, text):
        self.interface.AppearPrivateShop(vid, text)

    def BINARY_PrivateShop_Disappear(self, vid):
        self.interface.DisappearPrivateShop(vid)

    def SetShopSellingPrice(self, Price):
        pass

    if app.QEL_ENABLE_RANGE_NPC_SYSTEM:
        def __SetRangeNPCShop(self):
            constInfo.IS_RANGE_NPC_SHOP = True

    # -----------------------------------------------------------------------------------------
    # Skill choice, switchbot, wheel of fortune and happy hour

    if app.QEL_ENABLE_SKILL_SELECT_SYSTEM:
        def BINARY_SkillChoose(self, raceNum):
            if self.interface:
                self.interface.openSkillChoose(raceNum)

        def open_select_skill_window(self):
            net.SendChatPacket("/select_skill_group")

        def __OnSkillChooseComplete(self):
            if self.interface:
                self.interface.wndCharacter.RefreshCharacter()

    if app.QEL_ENABLE_SWITCHBOT:
        def OpenSwitchbotWindow(self):
            if self.interface:
                self.interface.ToggleSwitchbotWindow()

        def RefreshSwitchbotWindow(self):
            if self.interface:
                self.interface.RefreshSwitchbotWindow()

        def RefreshSwitchbotItem(self, slot):
            if self.interface:
                self.interface.RefreshSwitchbotItem(slot)

    if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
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
        if app.QEL_ENABLE_ITEMSHOP:
            interface = constInfo.GetInterfaceInstance()
            if interface:
                interface.OpenItemShopWindow()
        else:
            net.SendChatPacket("/in_game_mall")

    # -----------------------------------------------------------------------------------------
    # Item shop

    if app.QEL_ENABLE_ITEMSHOP:
        def ItemShopSetDragonCoin(self, dragonCoin, mpCoin):
            self.interface.ItemShopSetDragonCoin(int(dragonCoin), int(mpCoin))
            if app.QEL_ENABLE_WHEEL_OF_FORTUNE and self.interface and self.interface.wndMultiWheel:
                self.interface.wndMultiWheel.SetDragonCoin(int(dragonCoin))

        def ItemShopClear(self, updateTime):
            uiItemShopNew.ItemShopClear(int(updateTime))

        def ItemShopAppendItem(self, categoryIndex, categorySubIndex, itemID, itemVnum, itemPrice, itemDiscount,
                               itemOffertime, itemTopSelling, itemAddedTime, itemSellingCount, itemMaxSellingCount,
                               itemCashOnly=0):
            uiItemShopNew.ItemShopAppendItem(int(categoryIndex), int(categorySubIndex), int(itemID), int(itemVnum),
                                             int(itemPrice), int(itemDiscount), int(itemOffertime),
                                             int(itemTopSelling), int(itemAddedTime), int(itemSellingCount),
                                             int(itemMaxSellingCount), int(itemCashOnly))

        def ItemShopUpdateItem(self, itemID, itemVnum, itemPrice, itemDiscount, itemOffertime, itemTopSelling,
                               itemAddedTime, itemSellingCount, itemMaxSellingCount):
            uiItemShopNew.ItemShopUpdateItem(int(itemID), int(itemVnum), int(itemPrice), int(itemDiscount),
                                             int(itemOffertime), int(itemTopSelling), int(itemAddedTime),
                                             int(itemSellingCount), int(itemMaxSellingCount))
            self.interface.ItemShopUpdateItem(int(itemID), int(itemMaxSellingCount))

        def ItemShopHideLoading(self):
            self.interface.ItemShopHideLoading()

        def ItemShopOpenMainPage(self):
            self.interface.OpenItemShopMainWindow()

        def ItemShopLogClear(self):
            uiItemShopNew.ItemShopLogClear()

        def ItemShopAppendLog(self, dateText, dateTime, playerName, ipAdress, itemVnum, itemCount, itemPrice):
            uiItemShopNew.ItemShopAppendLog(str(dateText), int(dateTime), str(playerName), str(ipAdress),
                                            int(itemVnum), int(itemCount), int(itemPrice))

        def ItemShopPurchasesWindow(self):
            self.interface.ItemShopPurchasesWindow()

        def ItemShopAppendLogEx(self, dateText, dateText2, dateTime, playerName, ipAdress, itemVnum, itemCount, itemPrice):
            uiItemShopNew.ItemShopAppendLog(str(dateText) + " " + str(dateText2), int(dateTime), str(playerName),
                                            str(ipAdress), int(itemVnum), int(itemCount), int(itemPrice))

        def ItemShopBuyFail(self, errorCode):
            errorCode = int(errorCode)
            keys = {
                0: "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_EP",
                1: "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_MP",
                2: "ITEMSHOP_BUY_FAIL_CASH_ONLY",
                3: "ITEMSHOP_BUY_FAIL_INVENTORY_FULL",
            }
            chat.AppendChat(chat.CHAT_TYPE_INFO, getattr(localeInfo, keys.get(errorCode, "ITEMSHOP_BUY_FAIL_UNKNOWN")))

    # -----------------------------------------------------------------------------------------
    # Dungeons and the rejoin-dungeon offers

    def __IsDungeonWindowAvailable(self):
        return bool(self.interface) and bool(self.interface.wndDungeonInfo)

    if app.QEL_ENABLE_TELEPORT_DUNGEON:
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
                dbg.TraceError("GameWindow.__ReJoinDungeonDialog: every rejoin offer slot is taken")
                return

            dialog = uiCommon.QuestionDialog2()
            dialog.SetText1(localeInfo.BACK_DUNGEON_TEXT.format(REJOIN_NAME_COLOR + bossName + "|r"))
            dialog.endTime = app.GetTime() + leftTime
            dialog.mapIdx = mapIdx
            dialog.SetText2(localeInfo.BACK_DUNGEON_TIME % localeInfo.SecondToDHMS(leftTime))
            dialog.SetAcceptEvent(lambda key=key: self.__AcceptReJoinDungeon(key))
            dialog.SetCancelEvent(lambda key=key: self.__CancelReJoinDungeon(key))
            dialog.Open()
            self.questionReJoinDialogDict[key] = dialog

        def __FreeReJoinKey(self):
            # A random key as the offers always had, but never an endless search: after one
            # draw per possible key the first free key is taken, and none when all are taken.
            taken = self.questionReJoinDialogDict
            keyCount = REJOIN_KEY_MAX - REJOIN_KEY_MIN + 1
            if len(taken) >= keyCount:
                return None
            for draw in range(keyCount):
                key = app.GetRandom(REJOIN_KEY_MIN, REJOIN_KEY_MAX)
                if key not in taken:
                    return key
            return next(key for key in range(REJOIN_KEY_MIN, REJOIN_KEY_MAX + 1) if key not in taken)

        def __UpdateReJoinDialog(self):
            if not hasattr(self, "questionReJoinDialogDict"):
                return
            for (key, dialog) in list(self.questionReJoinDialogDict.items()):
                leftTime = max(0, int(dialog.endTime - app.GetTime()))
                if leftTime == 0:
                    self.__CancelReJoinDungeon(key)
                    return
                dialog.SetText2(localeInfo.BACK_DUNGEON_TIME % localeInfo.SecondToDHMS(leftTime))

        def __AcceptReJoinDungeon(self, listIdx):
            if not hasattr(self, "questionReJoinDialogDict"):
                return
            dialog = self.questionReJoinDialogDict.get(listIdx)
            if dialog:
                net.SendChatPacket("/back_dungeon warp %s" % dialog.mapIdx)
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

    if app.QEL_ENABLE_MOB_TIMER:
        def __CmdMobTimer(self, *words):
            if self.__IsDungeonWindowAvailable():
                self.interface.wndDungeonInfo.HandleMobTimerCommand(*words)

    # -----------------------------------------------------------------------------------------
    # Anti experience, evolution, ranking rewards

    if app.QEL_ENABLE_ANTI_EXP:
        def AntiExp(self, idx):
            self.interface.wndTaskBar.AntiExpStatus(int(idx))

    if app.QEL_ENABLE_EVOLUTION_SYSTEM:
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
            constInfo.QEL_EVOLUTION_DATA[level] = {
                "cost": cost,
                "prob": chance,
                "atk_bonus": attackBonus,
                "skill_bonus": skillBonus,
                "materials": materials,
            }

    if app.QEL_ENABLE_GLOBAL_RANK_SYSTEM:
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

    if app.QEL_ENABLE_REWARD_SYSTEM:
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

    if app.QEL_ENABLE_GUILD_STATISTICS:
        def GuildWarRankUpdate(self, rank, name, race, kill, dead, asist, damage):
            isSelf = name == player.GetName()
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

    if app.QEL_ENABLE_PVP_TOURNAMENT:
        def SetPvPTournamentClear(self, arenaIndex):
            self.interface.SetPvPTournamentClear(int(arenaIndex))

        def SetPvPTournamentStartTime(self, arenaIndex, serverStartTime):
            self.interface.SetPvPTournamentStartTime(int(arenaIndex), int(serverStartTime))

        def SetPvPTournamentRace(self, arenaIndex, playerIndex, playerRace):
            self.interface.SetPvPTournamentRace(int(arenaIndex), int(playerIndex), int(playerRace))

        def SetPvPTournamentScore(self, arenaIndex, playerIndex, playerScore):
            self.interface.SetPvPTournamentScore(int(arenaIndex), int(playerIndex), int(playerScore))

        def SetPvPTournamentName(self, arenaIndex, playerIndex, playerName):
            self.interface.SetPvPTournamentName(int(arenaIndex), int(playerIndex), str(playerName))

        def SetPvPTournamentHP(self, arenaIndex, playerIndex, playerHPPercent, playerMinHP, playerMaxHP, isPoisoned):
            self.interface.SetPvPTournamentHP(int(arenaIndex), int(playerIndex), int(playerHPPercent),
                                              int(playerMinHP), int(playerMaxHP), int(isPoisoned))

    if app.QEL_ENABLE_REVADI_SYSTEM:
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

    if app.QEL_ENABLE_BOSS_MANAGER_AND_TRACKING:
        def BINARY_BOSS_DAMAGE_TABLE(self, boss_name, *args):
            if not (self.interface and self.interface.wndBossDamageRank):
                return
            # The engine passes the row list as the one value after the name; the last one counts.
            self.interface.wndBossDamageRank.UpdateTable(boss_name, args[-1])

    # -----------------------------------------------------------------------------------------
    # Biolog, sash and change look

    if app.QEL_ENABLE_BIOLOG_SYSTEM:
        def Binary_BioUpdate(self, needitem, soulvnum, givecount, reqcount, chance, time, state):
            if self.interface.wndBioWindow:
                self.interface.wndBioWindow.UpdateInfo(needitem, soulvnum, givecount, reqcount, chance, time, state)

        def Binary_BioAffUpdate(self, type, val):
            self.interface.wndBioWindow.UpdateAff(type, val)

        def Binary_BioAffReset(self):
            self.interface.wndBioWindow.ResetAff()

    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        def ActAcce(self, iAct, bWindow):
            if self.interface:
                self.interface.ActAcce(iAct, bWindow)

        def AlertAcce(self, bWindow):
            snd.PlaySound("sound/ui/make_soket.wav")
            if bWindow:
                self.PopupMessage(localeInfo.ACCE_DEL_SERVEITEM)
            else:
                self.PopupMessage(localeInfo.ACCE_DEL_ABSORDITEM)

    if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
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

    if app.QEL_ENABLE_EVENT_MANAGER:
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

    if app.QEL_ENABLE_EXTENDED_BATTLE_PASS:
        def BINARY_ExtOpenBattlePass(self):
            if not self.interface:
                return
            if player.IsObserverMode():
                return
            self.interface.ReciveOpenExtBattlePass()

        def BINARY_ExtBattlePassAddMission(self, missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3):
            if self.interface:
                self.interface.AddExtendedBattlePassMission(missionIndex, missionType, missionInfo1, missionInfo2, missionInfo3)

        def BINARY_ExtBattlePassAddMissionReward(self, missionIndex, missionType, rewardType, value1, value2):
            if self.interface:
                self.interface.AddExtendedBattlePassMissionReward(missionIndex, missionType, rewardType, value1, value2)

        def BINARY_ExtBattlePassUpdate(self, missionIndex, missionType, newProgress):
            if self.interface:
                self.interface.UpdateExtendedBattlePassMission(missionIndex, missionType, newProgress)

    if app.QEL_ENABLE_EXCHANGE_LOG:
        def ExchangeLogClear(self, playerCode):
            self.interface.ExchangeLogClear(playerCode)

        def ExchangeLogAppend(self, logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date):
            self.interface.ExchangeLogAppend(logID, ownerName, ownerGold, ownerIP, targetName, targetGold, targetIP, date)

        def ExchangeLogItemAppend(self, logID, itemPos, itemVnum, itemCount, varekSlot, attrType, attrValue, isOwnerItem):
            self.interface.ExchangeLogItemAppend(logID, itemPos, itemVnum, itemCount, varekSlot, attrType, attrValue, isOwnerItem)

        def ExchangeLogRefresh(self, isLogItemRefresh):
            self.interface.ExchangeLogRefresh(isLogItemRefresh)

    # -----------------------------------------------------------------------------------------
    # Costume visibility, brave cape, mob damage control, multi-farm and auto-sell

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def SetBodyCostumeHidden(self, hidden):
            constInfo.HIDDEN_BODY_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetHairCostumeHidden(self, hidden):
            constInfo.HIDDEN_HAIR_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetAcceCostumeHidden(self, hidden):
            if not app.ENABLE_ACCE_COSTUME_SYSTEM:
                return
            constInfo.HIDDEN_ACCE_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetWingCostumeHidden(self, hidden):
            if not app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                return
            constInfo.HIDDEN_WING_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetWeaponCostumeHidden(self, hidden):
            if not app.ENABLE_WEAPON_COSTUME_SYSTEM:
                return
            constInfo.HIDDEN_WEAPON_COSTUME = int(hidden)
            self.interface.RefreshVisibleCostume()

        def SetHideCostumeTargetBoard(self, vid, costumeHide):
            self.targetBoard.SetCostumeHide(costumeHide)

    if app.QEL_ENABLE_NEW_BRAVE_CAPE:
        def SetBraveCapeStatus(self, status):
            if not self.interface:
                return
            inventory = self.interface.wndInventory
            if not inventory or not inventory.wndBraveCape:
                return
            inventory.wndBraveCape.SetStatus(status)

    if app.QEL_ENABLE_MOB_DAMAGE_CONTROL:
        def SetMobControl(self, arg, arg2):
            if arg == "set":
                fields = arg2.split("#")
                if len(fields) < 4:
                    return
                values = [int(field) for field in fields[:4]]
                constInfo.MobControlInfo[int(fields[0])] = values
            elif arg == "status":
                if arg2 == "1":
                    constInfo.MobControlStatus = True
                else:
                    constInfo.MobControlStatus = False
                    constInfo.MobControlInfo = {}

    if app.QEL_ENABLE_MULTI_FARM_BLOCK:
        def UpdateMultiFarmPlayer(self, multiFarmPlayer):
            self.affectShower.SetMultiFarmPlayer(str(multiFarmPlayer))

        def UpdateMultiFarmAffect(self, multiFarmStatus, isNewStatus):
            self.affectShower.SetMultiFarmInfo(int(multiFarmStatus))
            if int(isNewStatus) == 1:
                if int(multiFarmStatus) == 1:
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MULTI_FARM_ACTIVE_CHAT)
                else:
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MULTI_FARM_DEACTIVE_CHAT)

    def __AutoSellList_Update(self, vnumStr):
        vnums = []
        for piece in vnumStr.split(","):
            try:
                vnum = int(piece)
            except ValueError:
                continue
            if vnum > 0:
                vnums.append(vnum)
        if self.interface:
            self.interface.AutoSellListAddVnums(vnums)
