"""The option dialog: name colours, the other-empire target board, camera distance, fog, the
PvP mode and blocking requests, and the music and sound volumes."""
import ui
import snd
import systemSetting
import net
import chat
import player
import localeInfo
import constInfo
import exception

blockMode = 0


class OptionDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.__LoadDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" -------------------------------------- DELETE OPTION DIALOG")

    def __Initialize(self):
        self.titleBar = 0
        self.ctrlMusicVolume = 0
        self.ctrlSoundVolume = 0
        self.nameColorModeButtonList = []
        self.viewTargetBoardButtonList = []
        self.cameraModeButtonList = []
        self.pvpModeButtonDict = {}
        self.fogModeButtonList = []
        self.blockButtonList = []

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        print(" -------------------------------------- DESTROY OPTION DIALOG")

    def __LoadDialog(self):
        try:
            pyScriptLoader = ui.PythonScriptLoader()
            pyScriptLoader.LoadScriptFile(self, "uiscript/optiondialog.py")
        except BaseException:
            exception.Abort("OptionDialog.__LoadDialog.LoadObject")

        try:
            GetObject = self.GetChild
            self.titleBar = GetObject("titlebar")
            self.ctrlMusicVolume = GetObject("music_volume_controller")
            self.ctrlSoundVolume = GetObject("sound_volume_controller")
            self.nameColorModeButtonList.append(GetObject("name_color_normal"))
            self.nameColorModeButtonList.append(GetObject("name_color_empire"))
            self.viewTargetBoardButtonList.append(GetObject("target_board_no_view"))
            self.viewTargetBoardButtonList.append(GetObject("target_board_view"))
            self.cameraModeButtonList.append(GetObject("camera_short"))
            self.cameraModeButtonList.append(GetObject("camera_long"))
            self.fogModeButtonList.append(GetObject("fog_level0"))
            self.fogModeButtonList.append(GetObject("fog_level1"))
            self.fogModeButtonList.append(GetObject("fog_level2"))
            self.pvpModeButtonDict[player.PK_MODE_PEACE] = GetObject("pvp_peace")
            self.pvpModeButtonDict[player.PK_MODE_REVENGE] = GetObject("pvp_revenge")
            self.pvpModeButtonDict[player.PK_MODE_GUILD] = GetObject("pvp_guild")
            self.pvpModeButtonDict[player.PK_MODE_FREE] = GetObject("pvp_free")
            self.blockButtonList.append(GetObject("block_exchange_button"))
            self.blockButtonList.append(GetObject("block_party_button"))
            self.blockButtonList.append(GetObject("block_guild_button"))
            self.blockButtonList.append(GetObject("block_whisper_button"))
            self.blockButtonList.append(GetObject("block_friend_button"))
        except BaseException:
            exception.Abort("OptionDialog.__LoadDialog.BindObject")

        self.SetCenterPosition()

        self.ctrlMusicVolume.SetSliderPos(float(systemSetting.GetMusicVolume()))
        self.ctrlSoundVolume.SetSliderPos(float(systemSetting.GetSoundVolume()) / 5.0)

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        self.ctrlMusicVolume.SetEvent(ui.__mem_func__(self.OnChangeMusicVolume))
        self.ctrlSoundVolume.SetEvent(ui.__mem_func__(self.OnChangeSoundVolume))

        self.nameColorModeButtonList[0].SAFE_SetEvent(self.__OnClickNameColorModeNormalButton)
        self.nameColorModeButtonList[1].SAFE_SetEvent(self.__OnClickNameColorModeEmpireButton)

        self.viewTargetBoardButtonList[0].SAFE_SetEvent(self.__OnClickTargetBoardViewButton)
        self.viewTargetBoardButtonList[1].SAFE_SetEvent(self.__OnClickTargetBoardNoViewButton)

        self.cameraModeButtonList[0].SAFE_SetEvent(self.__OnClickCameraModeShortButton)
        self.cameraModeButtonList[1].SAFE_SetEvent(self.__OnClickCameraModeLongButton)

        self.pvpModeButtonDict[player.PK_MODE_PEACE].SAFE_SetEvent(self.__OnClickPvPModePeaceButton)
        self.pvpModeButtonDict[player.PK_MODE_REVENGE].SAFE_SetEvent(self.__OnClickPvPModeRevengeButton)
        self.pvpModeButtonDict[player.PK_MODE_GUILD].SAFE_SetEvent(self.__OnClickPvPModeGuildButton)
        self.pvpModeButtonDict[player.PK_MODE_FREE].SAFE_SetEvent(self.__OnClickPvPModeFreeButton)

        self.fogModeButtonList[0].SAFE_SetEvent(self.__OnClickFogModeLevel0Button)
        self.fogModeButtonList[1].SAFE_SetEvent(self.__OnClickFogModeLevel1Button)
        self.fogModeButtonList[2].SAFE_SetEvent(self.__OnClickFogModeLevel2Button)

        blockHandlers = (self.__OnClickBlockExchangeButton, self.__OnClickBlockPartyButton,
                         self.__OnClickBlockGuildButton, self.__OnClickBlockWhisperButton,
                         self.__OnClickBlockFriendButton)
        for button, handler in zip(self.blockButtonList, blockHandlers):
            button.SetToggleUpEvent(handler)
        for button, handler in zip(self.blockButtonList, blockHandlers):
            button.SetToggleDownEvent(handler)

        self.__ClickRadioButton(self.fogModeButtonList, constInfo.GET_FOG_LEVEL_INDEX())
        self.__ClickRadioButton(self.cameraModeButtonList, constInfo.GET_CAMERA_MAX_DISTANCE_INDEX())
        self.__ClickRadioButton(self.nameColorModeButtonList, constInfo.GET_CHRNAME_COLOR_INDEX())
        self.__ClickRadioButton(self.viewTargetBoardButtonList, constInfo.GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD())
        self.__SetPeacePKMode()

    def __ClickRadioButton(self, buttonList, buttonIndex):
        try:
            selButton = buttonList[buttonIndex]
        except IndexError:
            return

        for eachButton in buttonList:
            eachButton.SetUp()

        selButton.Down()

    def __SetNameColorMode(self, index):
        constInfo.SET_CHRNAME_COLOR_INDEX(index)
        self.__ClickRadioButton(self.nameColorModeButtonList, index)

    def __SetTargetBoardViewMode(self, flag):
        constInfo.SET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(flag)
        self.__ClickRadioButton(self.viewTargetBoardButtonList, flag)

    def __SetCameraMode(self, index):
        constInfo.SET_CAMERA_MAX_DISTANCE_INDEX(index)
        self.__ClickRadioButton(self.cameraModeButtonList, index)

    def __SetFogLevel(self, index):
        constInfo.SET_FOG_LEVEL_INDEX(index)
        self.__ClickRadioButton(self.fogModeButtonList, index)

    def __OnClickNameColorModeNormalButton(self):
        self.__SetNameColorMode(0)

    def __OnClickNameColorModeEmpireButton(self):
        self.__SetNameColorMode(1)

    # The handler names are crossed with the buttons they serve: each button still stores the
    # value its own name says.
    def __OnClickTargetBoardViewButton(self):
        self.__SetTargetBoardViewMode(0)

    def __OnClickTargetBoardNoViewButton(self):
        self.__SetTargetBoardViewMode(1)

    def __OnClickCameraModeShortButton(self):
        self.__SetCameraMode(0)

    def __OnClickCameraModeLongButton(self):
        self.__SetCameraMode(1)

    def __OnClickFogModeLevel0Button(self):
        self.__SetFogLevel(0)

    def __OnClickFogModeLevel1Button(self):
        self.__SetFogLevel(1)

    def __OnClickFogModeLevel2Button(self):
        self.__SetFogLevel(2)

    def __OnClickBlockExchangeButton(self):
        self.__RequestBlockFlip(player.BLOCK_EXCHANGE)

    def __OnClickBlockPartyButton(self):
        self.__RequestBlockFlip(player.BLOCK_PARTY)

    def __OnClickBlockGuildButton(self):
        self.__RequestBlockFlip(player.BLOCK_GUILD)

    def __OnClickBlockWhisperButton(self):
        self.__RequestBlockFlip(player.BLOCK_WHISPER)

    def __OnClickBlockFriendButton(self):
        self.__RequestBlockFlip(player.BLOCK_FRIEND)

    def __RequestBlockFlip(self, flag):
        # The toggles show only what the server last reported; its answer moves them.
        self.RefreshBlock()
        net.SendChatPacket("/setblockmode " + str(blockMode ^ flag))

    def __OnClickPvPModePeaceButton(self):
        self.__RequestPKMode("/pkmode 0")

    def __OnClickPvPModeRevengeButton(self):
        self.__RequestPKMode("/pkmode 1")

    def __OnClickPvPModeFreeButton(self):
        self.__RequestPKMode("/pkmode 2")

    def __OnClickPvPModeGuildButton(self):
        if self.__CheckPvPProtectedLevelPlayer():
            return

        self.__RefreshPVPButtonList()

        if 0 == player.GetGuildID():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE)
            return

        self.__SendPKMode("/pkmode 4")

    def __RequestPKMode(self, command):
        if self.__CheckPvPProtectedLevelPlayer():
            return

        self.__RefreshPVPButtonList()
        self.__SendPKMode(command)

    def __SendPKMode(self, command):
        if constInfo.PVPMODE_ENABLE:
            net.SendChatPacket(command, chat.CHAT_TYPE_TALKING)
        else:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.OPTION_PVPMODE_NOT_SUPPORT)

    def __CheckPvPProtectedLevelPlayer(self):
        if player.GetStatus(player.LEVEL) < constInfo.PVPMODE_PROTECTED_LEVEL:
            self.__SetPeacePKMode()
            chat.AppendChat(
                chat.CHAT_TYPE_INFO,
                localeInfo.OPTION_PVPMODE_PROTECT %
                (constInfo.PVPMODE_PROTECTED_LEVEL))
            return 1

        return 0

    def __SetPKMode(self, mode):
        for btn in self.pvpModeButtonDict.values():
            btn.SetUp()
        if mode in self.pvpModeButtonDict:
            self.pvpModeButtonDict[mode].Down()

    def __SetPeacePKMode(self):
        self.__SetPKMode(player.PK_MODE_PEACE)

    def __RefreshPVPButtonList(self):
        self.__SetPKMode(player.GetPKMode())

    def RefreshBlock(self):
        for i in range(len(self.blockButtonList)):
            if 0 != (blockMode & (1 << i)):
                self.blockButtonList[i].Down()
            else:
                self.blockButtonList[i].SetUp()

    def OnBlockMode(self, mode):
        global blockMode
        blockMode = mode
        self.RefreshBlock()

    def OnChangePKMode(self):
        self.__RefreshPVPButtonList()

    def OnChangeMusicVolume(self):
        pos = self.ctrlMusicVolume.GetSliderPos()
        snd.SetMusicVolume(pos * net.GetFieldMusicVolume())
        systemSetting.SetMusicVolume(pos)

    def OnChangeSoundVolume(self):
        pos = self.ctrlSoundVolume.GetSliderPos()
        snd.SetSoundVolumef(pos)
        systemSetting.SetSoundVolumef(pos)

    def Show(self):
        self.RefreshBlock()
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnCloseInputDialog(self):
        self.inputDialog.Close()
        self.inputDialog = None
        return True

    def OnCloseQuestionDialog(self):
        self.questionDialog.Close()
        self.questionDialog = None
        return True
