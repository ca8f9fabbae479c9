"""The settings the option dialogs share: the game settings of uioption and uigameoption (the
player-versus-player mode, the name colours, the target board and the blocks) and the system
settings of uioption and uisystemoption (camera, fog and volumes).

Each dialog binds the holders it shares into its OptionDialog right after defining it, with its
own module as owner (so the methods are OptionDialog's own, and private names are mangled as
there). The code reaches the engine modules and the block flags through the owner module, so
that a test that replaces one there is seen here too.
"""


def ClickRadioButton(buttonList, buttonIndex):
    """Shows the button at buttonIndex pressed and the others of its row released; an index past
    the row changes nothing."""
    try:
        selButton = buttonList[buttonIndex]
    except IndexError:
        return
    for eachButton in buttonList:
        eachButton.SetUp()
    selButton.Down()


def GameSettings(owner):
    """The game settings' methods of an OptionDialog whose module is owner."""
    class OptionDialog(object):
        def __ClickRadioButton(self, buttonList, buttonIndex):
            ClickRadioButton(buttonList, buttonIndex)

        def __SetNameColorMode(self, index):
            owner.constInfo.SET_CHRNAME_COLOR_INDEX(index)
            self.__ClickRadioButton(self.nameColorModeButtonList, index)

        def __SetTargetBoardViewMode(self, flag):
            owner.constInfo.SET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(flag)
            self.__ClickRadioButton(self.viewTargetBoardButtonList, flag)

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

        def __OnClickBlockExchangeButton(self):
            self.__RequestBlockFlip(owner.player.BLOCK_EXCHANGE)

        def __OnClickBlockPartyButton(self):
            self.__RequestBlockFlip(owner.player.BLOCK_PARTY)

        def __OnClickBlockGuildButton(self):
            self.__RequestBlockFlip(owner.player.BLOCK_GUILD)

        def __OnClickBlockWhisperButton(self):
            self.__RequestBlockFlip(owner.player.BLOCK_WHISPER)

        def __OnClickBlockFriendButton(self):
            self.__RequestBlockFlip(owner.player.BLOCK_FRIEND)

        def __RequestBlockFlip(self, flag):
            # The toggles show only what the server last reported; its answer moves them.
            self.RefreshBlock()
            owner.net.SendChatPacket("/setblockmode " + str(owner.blockMode ^ flag))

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

            if 0 == owner.player.GetGuildID():
                owner.chat.AppendChat(owner.chat.CHAT_TYPE_INFO, owner.localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE)
                return

            self.__SendPKMode("/pkmode 4")

        def __RequestPKMode(self, command):
            if self.__CheckPvPProtectedLevelPlayer():
                return

            self.__RefreshPVPButtonList()
            self.__SendPKMode(command)

        def __SendPKMode(self, command):
            if owner.constInfo.PVPMODE_ENABLE:
                owner.net.SendChatPacket(command, owner.chat.CHAT_TYPE_TALKING)
            else:
                owner.chat.AppendChat(owner.chat.CHAT_TYPE_INFO, owner.localeInfo.OPTION_PVPMODE_NOT_SUPPORT)

        def __CheckPvPProtectedLevelPlayer(self):
            if owner.player.GetStatus(owner.player.LEVEL) < owner.constInfo.PVPMODE_PROTECTED_LEVEL:
                self.__SetPeacePKMode()
                owner.chat.AppendChat(
                    owner.chat.CHAT_TYPE_INFO,
                    owner.localeInfo.OPTION_PVPMODE_PROTECT %
                    (owner.constInfo.PVPMODE_PROTECTED_LEVEL))
                return 1

            return 0

        def __SetPKMode(self, mode):
            for btn in self.pvpModeButtonDict.values():
                btn.SetUp()
            if mode in self.pvpModeButtonDict:
                self.pvpModeButtonDict[mode].Down()

        def __SetPeacePKMode(self):
            self.__SetPKMode(owner.player.PK_MODE_PEACE)

        def __RefreshPVPButtonList(self):
            self.__SetPKMode(owner.player.GetPKMode())

        def RefreshBlock(self):
            for i in range(len(self.blockButtonList)):
                if 0 != (owner.blockMode & (1 << i)):
                    self.blockButtonList[i].Down()
                else:
                    self.blockButtonList[i].SetUp()

        def OnBlockMode(self, mode):
            owner.blockMode = mode
            self.RefreshBlock()

        def OnChangePKMode(self):
            self.__RefreshPVPButtonList()

        def Show(self):
            self.RefreshBlock()
            owner.ui.ScriptWindow.Show(self)

        def Close(self):
            self.Hide()

        def OnPressEscapeKey(self):
            self.Close()
            return True

    return OptionDialog


def SystemSettings(owner):
    """The system settings' methods of an OptionDialog whose module is owner."""
    class OptionDialog(object):
        def __SetCameraMode(self, index):
            owner.constInfo.SET_CAMERA_MAX_DISTANCE_INDEX(index)
            self.__ClickRadioButton(self.cameraModeButtonList, index)

        def __SetFogLevel(self, index):
            owner.constInfo.SET_FOG_LEVEL_INDEX(index)
            self.__ClickRadioButton(self.fogModeButtonList, index)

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

        def OnChangeMusicVolume(self):
            pos = self.ctrlMusicVolume.GetSliderPos()
            owner.snd.SetMusicVolume(pos * owner.net.GetFieldMusicVolume())
            owner.systemSetting.SetMusicVolume(pos)

        def OnChangeSoundVolume(self):
            pos = self.ctrlSoundVolume.GetSliderPos()
            owner.snd.SetSoundVolumef(pos)
            owner.systemSetting.SetSoundVolumef(pos)

    return OptionDialog
