"""The system options dialog: music and sound volumes, the field music, camera distance, fog and
terrain tiling. Everything but the tiling applies at once; a tiling choice is applied by going
back to the character selection, so that the next map loads with it."""
import sys

import _fragment
import _uioption_shared
import ui
import snd
import systemSetting
import net
import chat
import background
import localeInfo
import constInfo
import musicInfo
import uiSelectMusic
import exception

MUSIC_FILENAME_MAX_LEN = 25


class OptionDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.__Load()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" -------------------------------------- DELETE SYSTEM OPTION DIALOG")

    def __Initialize(self):
        self.tilingMode = 0
        self.titleBar = 0
        self.changeMusicButton = 0
        self.selectMusicFile = 0
        self.ctrlMusicVolume = 0
        self.ctrlSoundVolume = 0
        self.musicListDlg = 0
        self.tilingApplyButton = 0
        self.cameraModeButtonList = []
        self.fogModeButtonList = []
        self.tilingModeButtonList = []

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        print(" -------------------------------------- DESTROY SYSTEM OPTION DIALOG")

    def __Load_LoadScript(self, fileName):
        try:
            pyScriptLoader = ui.PythonScriptLoader()
            pyScriptLoader.LoadScriptFile(self, fileName)
        except BaseException:
            exception.Abort("System.OptionDialog.__Load_LoadScript")

    def __Load_BindObject(self):
        try:
            GetObject = self.GetChild
            self.titleBar = GetObject("titlebar")
            self.selectMusicFile = GetObject("bgm_file")
            self.changeMusicButton = GetObject("bgm_button")
            self.ctrlMusicVolume = GetObject("music_volume_controller")
            self.ctrlSoundVolume = GetObject("sound_volume_controller")
            self.cameraModeButtonList.append(GetObject("camera_short"))
            self.cameraModeButtonList.append(GetObject("camera_long"))
            self.fogModeButtonList.append(GetObject("fog_level0"))
            self.fogModeButtonList.append(GetObject("fog_level1"))
            self.fogModeButtonList.append(GetObject("fog_level2"))
            self.tilingModeButtonList.append(GetObject("tiling_cpu"))
            self.tilingModeButtonList.append(GetObject("tiling_gpu"))
            self.tilingApplyButton = GetObject("tiling_apply")
        except BaseException:
            exception.Abort("OptionDialog.__Load_BindObject")

    def __Load(self):
        self.__Load_LoadScript("uiscript/systemoptiondialog")
        self.__Load_BindObject()

        self.SetCenterPosition()

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

        self.ctrlMusicVolume.SetSliderPos(float(systemSetting.GetMusicVolume()))
        self.ctrlMusicVolume.SetEvent(ui.__mem_func__(self.OnChangeMusicVolume))

        self.ctrlSoundVolume.SetSliderPos(float(systemSetting.GetSoundVolume()) / 5.0)
        self.ctrlSoundVolume.SetEvent(ui.__mem_func__(self.OnChangeSoundVolume))

        self.changeMusicButton.SAFE_SetEvent(self.__OnClickChangeMusicButton)

        self.cameraModeButtonList[0].SAFE_SetEvent(self.__OnClickCameraModeShortButton)
        self.cameraModeButtonList[1].SAFE_SetEvent(self.__OnClickCameraModeLongButton)

        self.fogModeButtonList[0].SAFE_SetEvent(self.__OnClickFogModeLevel0Button)
        self.fogModeButtonList[1].SAFE_SetEvent(self.__OnClickFogModeLevel1Button)
        self.fogModeButtonList[2].SAFE_SetEvent(self.__OnClickFogModeLevel2Button)

        self.tilingModeButtonList[0].SAFE_SetEvent(self.__OnClickTilingModeCPUButton)
        self.tilingModeButtonList[1].SAFE_SetEvent(self.__OnClickTilingModeGPUButton)

        self.tilingApplyButton.SAFE_SetEvent(self.__OnClickTilingApplyButton)

        self.__SetCurTilingMode()

        self.__ClickRadioButton(self.fogModeButtonList, constInfo.GET_FOG_LEVEL_INDEX())
        self.__ClickRadioButton(self.cameraModeButtonList, constInfo.GET_CAMERA_MAX_DISTANCE_INDEX())

        if musicInfo.fieldMusic == musicInfo.VAREK2THEMA:
            self.selectMusicFile.SetText(uiSelectMusic.DEFAULT_THEMA)
        else:
            self.selectMusicFile.SetText(musicInfo.fieldMusic[:MUSIC_FILENAME_MAX_LEN])

    def __OnClickTilingModeCPUButton(self):
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_CPU_TILING_1)
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_CPU_TILING_2)
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_CPU_TILING_3)
        self.__SetTilingMode(0)

    def __OnClickTilingModeGPUButton(self):
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_GPU_TILING_1)
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_GPU_TILING_2)
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_GPU_TILING_3)
        self.__SetTilingMode(1)

    def __OnClickTilingApplyButton(self):
        self.__NotifyChatLine(localeInfo.SYSTEM_OPTION_TILING_EXIT)
        if 0 == self.tilingMode:
            background.EnableSoftwareTiling(1)
        else:
            background.EnableSoftwareTiling(0)

        net.ExitGame()

    def __OnClickChangeMusicButton(self):
        if not self.musicListDlg:
            self.musicListDlg = uiSelectMusic.FileListDialog()
            self.musicListDlg.SAFE_SetSelectEvent(self.__OnChangeMusic)

        self.musicListDlg.Open()

    def __ClickRadioButton(self, buttonList, buttonIndex):
        _uioption_shared.ClickRadioButton(buttonList, buttonIndex)

    def __SetTilingMode(self, index):
        self.__ClickRadioButton(self.tilingModeButtonList, index)
        self.tilingMode = index

    def __OnChangeMusic(self, fileName):
        self.selectMusicFile.SetText(fileName[:MUSIC_FILENAME_MAX_LEN])

        if musicInfo.fieldMusic != "":
            snd.FadeOutMusic("Data/BGM/" + musicInfo.fieldMusic)

        if fileName == uiSelectMusic.DEFAULT_THEMA:
            musicInfo.fieldMusic = musicInfo.VAREK2THEMA
        else:
            musicInfo.fieldMusic = fileName

        musicInfo.SaveLastPlayFieldMusic()

        if musicInfo.fieldMusic != "":
            snd.FadeInMusic("Data/BGM/" + musicInfo.fieldMusic)

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Show(self):
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.__SetCurTilingMode()
        self.Hide()

    def __SetCurTilingMode(self):
        if background.IsSoftwareTiling():
            self.__SetTilingMode(0)
        else:
            self.__SetTilingMode(1)

    def __NotifyChatLine(self, text):
        chat.AppendChat(chat.CHAT_TYPE_INFO, text)


# The settings this dialog shares with the other option dialogs.
_fragment.adopt(OptionDialog, _uioption_shared.SystemSettings(sys.modules[__name__]))
