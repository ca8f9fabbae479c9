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
import effect
import wndMgr
import fly
import systemSetting
import quest
import guild
import skill
import messenger

import localeInfo
import uiScriptLocale
import constInfo
import exchange
import ime
import ui
import uiCommon
import uimaintenance
import uietkinlikpaneli
import uiPhaseCurtain
import uiMapNameShower
import uiAffectShower
import uiPlayerGauge
import uiTarget
import uiPrivateShopBuilder
import mouseModule
import consoleModule
import playerSettingModule
import interfaceModule
import musicInfo
import debugInfo
import stringCommander

import _fragment
if app.QEL_ENABLE_ITEMSHOP:
    import uiItemShopNew

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (os, dbg, chrmgr, effect, fly, uiScriptLocale, ime, uiCommon, playerSettingModule, debugInfo,
                   stringCommander)
if app.QEL_ENABLE_ITEMSHOP:
    _FRAGMENT_NAMES += (uiItemShopNew,)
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

# The frame rate the game phase asks of the engine when the build limits it; the engine's own
# default rate, so the limit changes nothing until a build chooses another.
FPS_LIMIT = 60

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

        if app.QEL_ENABLE_FPS_LIMIT:
            app.SetFPS(FPS_LIMIT)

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
        # During the runtime's shutdown the engine modules may be gone already. A window of the
        # last visit can be collected after the next one registered: it takes back only its own.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_GAME, self)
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
        self.__ReleaseRegistrations()

        self.KillFocus()
        app.HideCursor()

        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

        print("-" * 76 + " CLOSE GAME WINDOW")

    def __ReleaseRegistrations(self):
        # The engine's player state and constInfo would keep this window and its interface
        # alive into the next visit, whose window would then be built beside them and lose its
        # phase registration when they are collected. A registration a newer window made stays.
        if constInfo.GetGameInstance() is not self:
            return
        constInfo.SetGameInstance(None)
        constInfo.SetInterfaceInstance(None)
        player.SetGameWindow(None)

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


# The key bindings, movement, names, screenshots and debug lines of GameWindow live in their own fragment.
_game_keys = _fragment.load("_game_keys")
_fragment.adopt(GameWindow, _game_keys.GameWindow)

# The mouse buttons and the item and money drops of GameWindow live in their own fragment.
_game_input = _fragment.load("_game_input")
_fragment.adopt(GameWindow, _game_input.GameWindow)

# The popups, refine results, party, guild, friend and target board callbacks of GameWindow live in their own fragment.
_game_social = _fragment.load("_game_social")
_fragment.adopt(GameWindow, _game_social.GameWindow)

# The engine's notices: errors, fishing, skills, affects, PK mode, whispers, the guild war, the
# crafting cube and the item mall of GameWindow live in their own fragment.
_game_notices = _fragment.load("_game_notices")
_fragment.adopt(GameWindow, _game_notices.GameWindow)

# The event panel bridge, the treasure hunt, the server commands, the Christmas and day modes
# and the lovers of GameWindow live in their own fragment.
_game_events = _fragment.load("_game_events")
_fragment.adopt(GameWindow, _game_events.GameWindow)

# The private shops and the switch-gated windows of GameWindow live in their own fragment.
_game_features = _fragment.load("_game_features")
_fragment.adopt(GameWindow, _game_features.GameWindow)
