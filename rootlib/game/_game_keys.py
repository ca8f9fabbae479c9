"""The key bindings, movement, names, screenshots and debug lines of game.GameWindow.

A fragment of game: the class below holds these methods, and game binds them into GameWindow right
after defining it (so they are GameWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of game through game, so that a test that
replaces one there is seen here too.
"""
import game


class GameWindow(object):
    """Holds methods of game.GameWindow; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Key table

    def __BuildKeyDict(self):
        onPressKeyDict = {}
        for digit in range(1, 10):
            onPressKeyDict[game.app.DIK_1 + digit - 1] = lambda digit=digit: self.__PressNumKey(digit)
        onPressKeyDict[game.app.DIK_F1] = lambda: self.__PressQuickSlot(4)
        onPressKeyDict[game.app.DIK_F2] = lambda: self.__PressQuickSlot(5)
        onPressKeyDict[game.app.DIK_F3] = lambda: self.__PressQuickSlot(6)
        onPressKeyDict[game.app.DIK_F4] = lambda: self.__PressQuickSlot(7)

        onPressKeyDict[game.app.DIK_LALT] = lambda: self.ShowName()
        onPressKeyDict[game.app.DIK_LCONTROL] = lambda: self.ShowMouseImage()
        onPressKeyDict[game.app.DIK_SYSRQ] = lambda: self.SaveScreen()
        onPressKeyDict[game.app.DIK_LSHIFT] = lambda: self.__SetQuickPageMode()

        onPressKeyDict[game.app.DIK_J] = lambda: self.__PressJKey()
        onPressKeyDict[game.app.DIK_H] = lambda: self.__PressHKey()
        onPressKeyDict[game.app.DIK_B] = lambda: self.__PressBKey()
        onPressKeyDict[game.app.DIK_F] = lambda: self.__PressFKey()

        onPressKeyDict[game.app.DIK_UP] = lambda: self.MoveUp()
        onPressKeyDict[game.app.DIK_DOWN] = lambda: self.MoveDown()
        onPressKeyDict[game.app.DIK_LEFT] = lambda: self.MoveLeft()
        onPressKeyDict[game.app.DIK_RIGHT] = lambda: self.MoveRight()
        onPressKeyDict[game.app.DIK_SPACE] = lambda: self.StartAttack()

        onPressKeyDict[game.app.DIK_W] = lambda: self.MoveUp()
        onPressKeyDict[game.app.DIK_S] = lambda: self.MoveDown()
        onPressKeyDict[game.app.DIK_A] = lambda: self.MoveLeft()
        onPressKeyDict[game.app.DIK_D] = lambda: self.MoveRight()

        onPressKeyDict[game.app.DIK_E] = lambda: game.app.RotateCamera(game.app.CAMERA_TO_POSITIVE)
        onPressKeyDict[game.app.DIK_R] = lambda: game.app.ZoomCamera(game.app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[game.app.DIK_T] = lambda: game.app.PitchCamera(game.app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[game.app.DIK_G] = lambda: self.__PressGKey()
        onPressKeyDict[game.app.DIK_Q] = lambda: self.__PressQKey()

        onPressKeyDict[game.app.DIK_NUMPAD9] = lambda: game.app.MovieResetCamera()
        onPressKeyDict[game.app.DIK_NUMPAD4] = lambda: game.app.MovieRotateCamera(game.app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[game.app.DIK_NUMPAD6] = lambda: game.app.MovieRotateCamera(game.app.CAMERA_TO_POSITIVE)
        onPressKeyDict[game.app.DIK_PGUP] = lambda: game.app.MovieZoomCamera(game.app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[game.app.DIK_PGDN] = lambda: game.app.MovieZoomCamera(game.app.CAMERA_TO_POSITIVE)
        onPressKeyDict[game.app.DIK_NUMPAD8] = lambda: game.app.MoviePitchCamera(game.app.CAMERA_TO_NEGATIVE)
        onPressKeyDict[game.app.DIK_NUMPAD2] = lambda: game.app.MoviePitchCamera(game.app.CAMERA_TO_POSITIVE)
        onPressKeyDict[game.app.DIK_GRAVE] = lambda: self.PickUpItem()
        onPressKeyDict[game.app.DIK_Z] = lambda: self.PickUpItem()
        onPressKeyDict[game.app.DIK_C] = lambda state="STATUS": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[game.app.DIK_V] = lambda state="SKILL": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[game.app.DIK_N] = lambda state="QUEST": self.interface.ToggleCharacterWindow(state)
        onPressKeyDict[game.app.DIK_I] = lambda: self.interface.ToggleInventoryWindow()
        onPressKeyDict[game.app.DIK_M] = lambda: self.interface.PressMKey()
        onPressKeyDict[game.app.DIK_ADD] = lambda: self.interface.MiniMapScaleUp()
        onPressKeyDict[game.app.DIK_SUBTRACT] = lambda: self.interface.MiniMapScaleDown()
        onPressKeyDict[game.app.DIK_L] = lambda: self.interface.ToggleChatLogWindow()

        onPressKeyDict[game.app.DIK_F9] = lambda: self.ToggleDebugInfo()
        onPressKeyDict[game.app.DIK_F10] = lambda: self.OpenGMPanel()
        onPressKeyDict[game.app.DIK_F12] = lambda: self.OpenMaintenanceAdmin()

        if game.app.QEL_ENABLE_PM_ALL_SEND_SYSTEM:
            onPressKeyDict[game.app.DIK_F11] = lambda: self.whisperAdmin.OpenWindow()
        if game.app.QEL_ENABLE_AUTO_HUNT:
            onPressKeyDict[game.app.DIK_O] = lambda: self.interface.OpenAutoHunt()
        if game.app.ENABLE_MOVE_CHANNEL:
            onPressKeyDict[game.app.DIK_X] = lambda: self.interface.ToggleMoveChannelWindow()
        if game.app.QEL_ENABLE_SWITCHBOT:
            onPressKeyDict[game.app.DIK_Y] = lambda: self.interface.ToggleSwitchbotWindow()
        if game.app.QEL_ENABLE_SPECIAL_STORAGE:
            onPressKeyDict[game.app.DIK_K] = lambda: self.interface.ToggleInventoryNewWindow()

        self.onPressKeyDict = onPressKeyDict

        onClickKeyDict = {}
        onClickKeyDict[game.app.DIK_UP] = lambda: self.StopUp()
        onClickKeyDict[game.app.DIK_DOWN] = lambda: self.StopDown()
        onClickKeyDict[game.app.DIK_LEFT] = lambda: self.StopLeft()
        onClickKeyDict[game.app.DIK_RIGHT] = lambda: self.StopRight()
        onClickKeyDict[game.app.DIK_SPACE] = lambda: self.EndAttack()

        onClickKeyDict[game.app.DIK_W] = lambda: self.StopUp()
        onClickKeyDict[game.app.DIK_S] = lambda: self.StopDown()
        onClickKeyDict[game.app.DIK_A] = lambda: self.StopLeft()
        onClickKeyDict[game.app.DIK_D] = lambda: self.StopRight()
        onClickKeyDict[game.app.DIK_Q] = lambda: game.app.RotateCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_E] = lambda: game.app.RotateCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_R] = lambda: game.app.ZoomCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_F] = lambda: game.app.ZoomCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_T] = lambda: game.app.PitchCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_G] = lambda: self.__ReleaseGKey()
        onClickKeyDict[game.app.DIK_NUMPAD4] = lambda: game.app.MovieRotateCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_NUMPAD6] = lambda: game.app.MovieRotateCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_PGUP] = lambda: game.app.MovieZoomCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_PGDN] = lambda: game.app.MovieZoomCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_NUMPAD8] = lambda: game.app.MoviePitchCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_NUMPAD2] = lambda: game.app.MoviePitchCamera(game.app.CAMERA_STOP)
        onClickKeyDict[game.app.DIK_LALT] = lambda: self.HideName()
        onClickKeyDict[game.app.DIK_LCONTROL] = lambda: self.HideMouseImage()
        onClickKeyDict[game.app.DIK_LSHIFT] = lambda: self.__SetQuickSlotMode()

        if game.app.QEL_ENABLE_TELEPORT_DUNGEON:
            self.onPressKeyDict[game.app.DIK_TAB] = lambda: self.__PressTABKey()

        self.onClickKeyDict = onClickKeyDict

    def OnKeyDown(self, key):
        if self.interface and self.interface.wndWeb and self.interface.wndWeb.IsShow():
            return None

        if key == game.app.DIK_ESC:
            self.RequestDropItem(False)
            game.constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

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
        if game._IsControlPressed():
            if 1 <= num <= 9 and game.chrmgr.IsPossibleEmoticon(-1):
                game.chrmgr.SetEmoticon(-1, int(num) - 1)
                game.net.SendEmoticon(int(num) - 1)
            return
        if 1 <= num <= 4:
            self.pressNumber(num - 1)

    def __ClickBKey(self):
        if game._IsControlPressed():
            return
        if game.constInfo.PVPMODE_ACCELKEY_ENABLE:
            self.ChangePKMode()

    def IsInDuelMap(self):
        return game.background.GetCurrentMapName() == "varek2_map_t3"

    def __PressTABKey(self):
        if not self.interface:
            return
        scoreRank = self.interface.wndGuildWarScoreRank
        if game.app.QEL_ENABLE_GUILD_STATISTICS and self.IsInDuelMap() and scoreRank:
            if scoreRank.IsShow():
                scoreRank.Close()
            else:
                scoreRank.Open()
            return
        dungeonInfo = self.interface.wndDungeonInfo
        if game.app.QEL_ENABLE_TELEPORT_DUNGEON and dungeonInfo:
            if dungeonInfo.IsShow():
                dungeonInfo.Close()
            else:
                dungeonInfo.Open()

    def __PressJKey(self):
        if not game._IsControlPressed():
            return
        if game.player.IsMountingHorse():
            game.net.SendChatPacket("/unmount")
            return
        if game._IsBuildingPrivateShop():
            return
        for cell in range(game.player.INVENTORY_PAGE_SIZE * game.player.INVENTORY_PAGE_COUNT):
            if game.player.GetItemIndex(cell) in game.MOUNT_ITEM_VNUMS:
                game.net.SendItemUsePacket(cell)
                return

    def __PressHKey(self):
        if game._IsControlPressed():
            game.net.SendChatPacket("/user_horse_ride")
        else:
            self.interface.OpenHelpWindow()

    def __PressBKey(self):
        if game._IsControlPressed():
            game.net.SendChatPacket("/user_horse_back")
        else:
            self.interface.ToggleCharacterWindow("EMOTICON")

    def __PressFKey(self):
        if game._IsControlPressed():
            game.net.SendChatPacket("/user_horse_feed")
        else:
            game.app.ZoomCamera(game.app.CAMERA_TO_POSITIVE)

    def __PressGKey(self):
        if game._IsControlPressed():
            game.net.SendChatPacket("/ride")
        elif self.ShowNameFlag:
            self.interface.ToggleGuildWindow()
        else:
            game.app.PitchCamera(game.app.CAMERA_TO_POSITIVE)

    def __ReleaseGKey(self):
        game.app.PitchCamera(game.app.CAMERA_STOP)

    def __PressQKey(self):
        if game._IsControlPressed():
            if game.interfaceModule.IsQBHide == 0:
                game.interfaceModule.IsQBHide = 1
                self.interface.HideAllQuestButton()
            else:
                game.interfaceModule.IsQBHide = 0
                self.interface.ShowAllQuestButton()
        else:
            game.app.RotateCamera(game.app.CAMERA_TO_NEGATIVE)

    def __SetQuickSlotMode(self):
        self.pressNumber = game.ui.__mem_func__(self.__PressQuickSlot)

    def __SetQuickPageMode(self):
        self.pressNumber = game.ui.__mem_func__(self.__SelectQuickPage)

    def __PressQuickSlot(self, localSlotIndex):
        if game.localeInfo.IsARABIC():
            if 0 <= localSlotIndex < 4:
                localSlotIndex = 3 - localSlotIndex
            else:
                localSlotIndex = 11 - localSlotIndex
        game.player.RequestUseLocalQuickSlot(localSlotIndex)

    def __SelectQuickPage(self, pageIndex):
        self.quickSlotPageIndex = pageIndex
        game.player.SetQuickPage(pageIndex)

    def MoveUp(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_UP, True)

    def MoveDown(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_DOWN, True)

    def MoveLeft(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_LEFT, True)

    def MoveRight(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_RIGHT, True)

    def StopUp(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_UP, False)

    def StopDown(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_DOWN, False)

    def StopLeft(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_LEFT, False)

    def StopRight(self):
        game.player.SetSingleDIKKeyState(game.app.DIK_RIGHT, False)

    def StartAttack(self):
        if not game.app.QEL_ENABLE_PVP_TOURNAMENT:
            game.player.SetAttackKeyState(True)
            return
        pvpAffect = game.constInfo.PvPAffect
        if pvpAffect == 0:
            game.player.SetAttackKeyState(True)
        elif pvpAffect == 1 and game.background.GetCurrentMapName() == "varek2_map_pvp_duel":
            game.player.SetAttackKeyState(False)

    def EndAttack(self):
        if game.app.QEL_ENABLE_NEW_BRAVE_CAPE and game.constInfo.brave_cape_attack_toggle:
            return
        game.player.SetAttackKeyState(False)

    def PickUpItem(self):
        game.player.PickCloseItem()

    def ShowName(self):
        self.ShowNameFlag = True
        self.playerGauge.EnableShowAlways()
        game.player.SetQuickPage(self.quickSlotPageIndex + 1)

    def __IsShowName(self):
        if game.systemSetting.IsAlwaysShowName():
            return True
        if self.ShowNameFlag:
            return True
        return False

    def HideName(self):
        self.ShowNameFlag = False
        self.playerGauge.DisableShowAlways()
        game.player.SetQuickPage(self.quickSlotPageIndex)

    def ShowMouseImage(self):
        self.interface.ShowMouseImage()

    def HideMouseImage(self):
        self.interface.HideMouseImage()

    def SaveScreen(self):
        print("save screen")
        if game.SCREENSHOT_CWDSAVE:
            folder = game.os.getcwd() + game.os.sep + "Data/screenshot"
            if not game.os.path.exists(folder):
                game.os.mkdir(folder)
            (succeeded, name) = game.grp.SaveScreenShotToPath(folder + game.os.sep)
        elif game.SCREENSHOT_DIR:
            (succeeded, name) = game.grp.SaveScreenShot(game.SCREENSHOT_DIR)
        else:
            (succeeded, name) = game.grp.SaveScreenShot()

        if succeeded:
            game.chat.AppendChat(
                game.chat.CHAT_TYPE_INFO,
                "%s %s %s" % (name, game.localeInfo.SCREENSHOT_SAVE1, game.localeInfo.SCREENSHOT_SAVE2),
            )
        else:
            game.chat.AppendChat(game.chat.CHAT_TYPE_INFO, game.localeInfo.SCREENSHOT_SAVE_FAILURE)

    def ShowConsole(self):
        if game.debugInfo.IsDebugMode() or self.consoleEnable:
            game.player.EndKeyWalkingImmediately()
            self.console.OpenWindow()

    # -----------------------------------------------------------------------------------------
    # Debug overlay

    def __BuildDebugInfo(self):
        screenWidth = game.wndMgr.GetScreenWidth()
        self.PrintCoord = self.__MakeDebugLine(screenWidth - 270, 0)
        self.FrameRate = self.__MakeDebugLine(screenWidth - 270, 20)
        self.Pitch = self.__MakeDebugLine(screenWidth - 270, 40)
        self.Splat = self.__MakeDebugLine(screenWidth - 270, 60)
        self.PrintMousePos = self.__MakeDebugLine(screenWidth - 270, 80)
        self.TextureNum = self.__MakeDebugLine(screenWidth - 270, 100)
        self.ObjectNum = self.__MakeDebugLine(screenWidth - 270, 120)
        self.ViewDistance = self.__MakeDebugLine(0, 0)

    def __MakeDebugLine(self, x, y):
        line = game.ui.TextLine()
        line.SetFontName(game.localeInfo.UI_DEF_FONT)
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
        (x, y, z) = game.player.GetMainCharacterPosition()
        nUpdateTime = game.app.GetUpdateTime()
        nUpdateFPS = game.app.GetUpdateFPS()
        nRenderFPS = game.app.GetRenderFPS()
        nFaceCount = game.app.GetFaceCount()
        fFaceSpeed = game.app.GetFaceSpeed()
        (fAveRT, nCurRT) = game.app.GetRenderTime()
        (iNum, fFogStart, fFogEnd, fFarClip) = game.background.GetDistanceSetInfo()
        (iPatch, iSplat, fSplatRatio, sTextureNum) = game.background.GetRenderedSplatNum()
        if iPatch == 0:
            iPatch = 1

        self.PrintCoord.SetText(
            "Coordinate: %.2f %.2f %.2f ATM: %d" % (x, y, z, game.app.GetAvailableTextureMemory() // (1024 * 1024))
        )
        xMouse, yMouse = game.wndMgr.GetMousePosition()
        self.PrintMousePos.SetText("MousePosition: %d %d" % (xMouse, yMouse))
        self.FrameRate.SetText("UFPS: %3d UT: %3d FS %.2f" % (nUpdateFPS, nUpdateTime, fFaceSpeed))
        if fAveRT > 1.0:
            self.Pitch.SetText(
                "RFPS: %3d RT:%.2f(%3d) FC: %d(%.2f) " % (nRenderFPS, fAveRT, nCurRT, nFaceCount, nFaceCount / fAveRT)
            )
        self.Splat.SetText("PATCH: %d SPLAT: %d BAD(%.2f)" % (iPatch, iSplat, fSplatRatio))
        self.ViewDistance.SetText("Num : %d, FS : %f, FE : %f, FC : %f" % (iNum, fFogStart, fFogEnd, fFarClip))
