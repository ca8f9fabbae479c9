"""The option dialog: name colours, the other-empire target board, camera distance, fog, the
PvP mode and blocking requests, and the music and sound volumes."""
import sys

import _fragment
import _uioption_shared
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

    def OnCloseInputDialog(self):
        self.inputDialog.Close()
        self.inputDialog = None
        return True

    def OnCloseQuestionDialog(self):
        self.questionDialog.Close()
        self.questionDialog = None
        return True


# The settings this dialog shares with the other option dialogs; they reach these names through
# this module, where tests replace them.
_SHARED_NAMES = (snd, net, chat, localeInfo)
_fragment.adopt(OptionDialog, _uioption_shared.GameSettings(sys.modules[__name__]))
_fragment.adopt(OptionDialog, _uioption_shared.SystemSettings(sys.modules[__name__]))
