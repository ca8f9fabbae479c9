"""Closing, the treasure hunt windows and showing and hiding the windows of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    # Teardown

    def Close(self):
        if self.wndWiki:
            self.wndWiki.Close()
            self.wndWiki.Hide()
            self.wndWiki.Destroy()
            del self.wndWiki
            self.wndWiki = None

        if self.dlgWhisperWithoutTarget:
            self.dlgWhisperWithoutTarget.Destroy()
            del self.dlgWhisperWithoutTarget

        if iface.app.QEL_ENABLE_EVENT_MANAGER:
            # The event schedule belongs to this game phase; the next one starts without it.
            iface.uiEventCalendarNew.ClearServerData()

        # Closing the shared curtain runs its done events while every window still exists.
        if "QuestCurtain" in vars(iface.uiQuest.QuestDialog):
            iface.uiQuest.QuestDialog.QuestCurtain.Close()
            del iface.uiQuest.QuestDialog.QuestCurtain

        for dialog in list(self.wndQuestWindow.values()):
            dialog.nextCurtainMode = -1
            dialog.CloseSelf()
        self.wndQuestWindow = {}

        for name, switches, mustHold, calls, then in iface._CLOSE_ROWS:
            if switches and not iface._AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            for call in calls:
                getattr(window, call)()
            if then == "empty":
                setattr(self, name, None)

        self.__DestroyTreasureHuntWindows()

        if self.mallPageDlg:
            self.mallPageDlg.Destroy()
        if self.wndItemSelect:
            self.wndItemSelect.Destroy()
        self.wndChatLog.Destroy()

        for button in self.questButtonList:
            button.SetEvent(0)
        for button in self.whisperButtonList:
            button.SetEvent(0)
        for dialog in self.whisperDialogDict.values():
            dialog.Destroy()
        for board in self.guildScoreBoardDict.values():
            board.Destroy()
        if iface.app.QEL_ENABLE_GUILD_STATISTICS and self.wndGuildWarScoreRank:
            self.wndGuildWarScoreRank.Destroy()
            self.wndGuildWarScoreRank = None
        for dialog in self.equipmentDialogDict.values():
            dialog.Destroy()

        for names, switches, onlyHeld in iface._REMOVE_ROWS:
            if switches and not iface._AllOn(switches):
                continue
            for name in names:
                if onlyHeld and not getattr(self, name):
                    continue
                delattr(self, name)

        self.questButtonList = []
        self.whisperButtonList = []
        self.whisperDialogDict = {}
        self.privateShopAdvertisementBoardDict = {}
        self.guildScoreBoardDict = {}
        self.equipmentDialogDict = {}

        iface.uiChat.DestroyChatInputSetWindow()

    # Treasure hunt and treasure island

    def IsTreasureHuntAvailable(self):
        return iface.uiTreasureHunt is not None

    def __MakeTreasureHuntWindow(self):
        if iface.uiTreasureHunt is None:
            return None
        if not self.wndTreasureHunt:
            try:
                window = iface.uiTreasureHunt.TreasureHuntEvent()
                window.BindInterface(self)
                if self.tooltipItem:
                    window.BindTooltip(self.tooltipItem)
                self.wndTreasureHunt = window
            except Exception as error:
                iface.dbg.TraceError("DAZADA: Dazada Koyu penceresi kurulamadi: %s" % error)
                self.wndTreasureHunt = None
        return self.wndTreasureHunt

    def __MakeTreasureIslandWindow(self):
        if iface.uiTreasureHuntDungeon is None:
            return None
        if not self.wndTreasureIsland:
            try:
                window = iface.uiTreasureHuntDungeon.TreasureIsland()
                window.BindInterface(self)
                self.wndTreasureIsland = window
            except Exception as error:
                iface.dbg.TraceError("DAZADA: Dazada Koyu zindan gostergesi kurulamadi: %s" % error)
                self.wndTreasureIsland = None
        return self.wndTreasureIsland

    def OpenTreasureHunt(self):
        window = self.__MakeTreasureHuntWindow()
        if window:
            window.Open()

    def ToggleTreasureHunt(self):
        window = self.__MakeTreasureHuntWindow()
        if window:
            window.Toggle()

    def CloseTreasureHunt(self):
        if self.wndTreasureHunt:
            self.wndTreasureHunt.Close()

    def HideTreasureIslandUI(self):
        if self.wndTreasureIsland:
            self.wndTreasureIsland.Hide()

    def TreasureHuntEventState(self, remainSeconds):
        if iface.uiTreasureHunt is None:
            return
        iface.uiTreasureHunt.treasureHunt.SetEventRemainSeconds(remainSeconds)
        iface.constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = remainSeconds != 0
        if remainSeconds == 0:
            self.CloseTreasureHunt()

    def TreasureHuntProcess(self, packetType, data=None):
        if iface.uiTreasureHunt is None:
            return
        hunt = iface.uiTreasureHunt
        if packetType == hunt.GC_MESSAGE:
            if data is None or len(data) < 2:
                return
            value = data[2] if len(data) > 2 else 0
            hunt.TreasureHuntUtil.AppendChat(data[0], data[1], value, self)
            if data[1] in (hunt.MSG_DUNGEON_GIVEUP_1, hunt.MSG_DUNGEON_GIVEUP_2):
                self.HideTreasureIslandUI()
        elif packetType == hunt.GC_UI_INFO:
            if not data:
                return
            iface.constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = data[0] == 1
            window = self.__MakeTreasureHuntWindow()
            if window:
                window.ProcessPacket(packetType, data)
            if data[0] == 0:
                self.HideTreasureIslandUI()
        elif packetType in (hunt.GC_GET_REWARD_SUCCESS, hunt.GC_OPEN_ACCUMULATED_REWARD_LIST,
                            hunt.GC_REWARD_SETTING_SUCCESS, hunt.GC_RESET_REWARD_LIST_SUCCESS):
            if not data:
                return
            window = self.__MakeTreasureHuntWindow()
            if window:
                window.ProcessPacket(packetType, data)
        elif packetType == hunt.GC_DUNGEON_STATE:
            if data is None or len(data) < 10:
                return
            iface.constInfo.IS_ENABLE_TREASURE_HUNT_EVENT = data[0] == 1
            if data[0] == 0:
                self.CloseTreasureHunt()
                self.HideTreasureIslandUI()
                return
            inDungeon, phase, buffMask, goblinHP, goblinMaxHP = data[1], data[2], data[7], data[8], data[9]
            display = self.__MakeTreasureIslandWindow() if inDungeon else self.wndTreasureIsland
            if display:
                display.ProcessDungeonState(inDungeon, phase, goblinHP, goblinMaxHP, buffMask)

    def __DestroyTreasureHuntWindows(self):
        for name in ("wndTreasureHunt", "wndTreasureIsland"):
            window = getattr(self, name)
            if not window:
                continue
            try:
                window.Destroy()
            except Exception:
                # The game phase is ending: a treasure-hunt window that fails its own teardown
                # must not keep the rest of the interface alive.
                pass
            setattr(self, name, None)

    # Showing and hiding

    def ShowDefaultWindows(self):
        self.wndTaskBar.Show()
        self.wndMiniMap.Show()
        self.wndMiniMap.ShowMiniMap()
        if self.wndEnergyBar:
            self.wndEnergyBar.Show()
        if iface.constInfo.QEL_ENABLE_TASKBAR_MENU:
            if iface.constInfo.QEL_ENABLE_TASKBAR_MENU_WARP == 1:
                self.wndExpandedTaskBar.Show()
            else:
                self.wndExpandedTaskBar.Close()

    def ShowAllWindows(self):
        self.wndTaskBar.Show()
        self.wndCharacter.Show()
        self.wndInventory.Show()
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.Show()
            self.wndDragonSoulRefine.Show()
        self.wndChat.Show()
        self.wndMiniMap.Show()
        if self.wndEnergyBar:
            self.wndEnergyBar.Show()
        if self.wndExpandedTaskBar:
            self.wndExpandedTaskBar.Show()
            self.wndExpandedTaskBar.SetTop()

    def HideAllWindows(self):
        for name, switches, mustHold, call in iface._HIDE_ALL_ROWS:
            if switches and not iface._AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            getattr(window, call)()
        if not self.dlgSystem:
            return
        self.dlgSystem.Hide()
        if self.dlgSystem.gameOptionDlg:
            self.dlgSystem.gameOptionDlg.Hide()

    def __HideWindows(self):
        candidates = [getattr(self, name) for name in iface._HIDE_CORE]
        for name, switches, mustHold in iface._HIDE_CANDIDATE_ROWS:
            if switches and not iface._AllOn(switches):
                continue
            window = getattr(self, name)
            if mustHold and not window:
                continue
            candidates.append(window)

        hidden = tuple(window for window in candidates if window.IsShow())
        for window in hidden:
            window.Hide()

        if self.dlgSystem and self.dlgSystem.gameOptionDlg and self.dlgSystem.gameOptionDlg.IsShow():
            self.dlgSystem.gameOptionDlg.Hide()
        self.HideAllQuestButton()
        self.HideAllWhisperButton()
        if self.wndChat.IsEditMode():
            self.wndChat.CloseChat()
        return hidden

    def __ShowWindows(self, wnds):
        for window in wnds:
            window.Show()
        if not iface.IsQBHide:
            self.ShowAllQuestButton()
        else:
            self.HideAllQuestButton()
        self.ShowAllWhisperButton()

    def HideWindows(self):
        self.__HideWindows()
        if iface.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            wheel = getattr(self, "wndMultiWheel", None)
            if wheel and wheel.IsShow():
                wheel.Close()

    def __ShowOrHideMiniMapCompanions(self, call):
        if iface.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
            icon = getattr(self, "wndMultiWheelIcon", None)
            if icon:
                getattr(icon, call)()
        if iface.app.QEL_ENABLE_EVENT_MANAGER:
            icon = getattr(self, "wndEventIcon", None)
            if icon:
                getattr(icon, call)()

    def MiniMapHideWindow(self):
        self.__ShowOrHideMiniMapCompanions("Hide")

    def MiniMapShowWindow(self):
        self.__ShowOrHideMiniMapCompanions("Show")

    def SetTopInventory(self):
        if self.wndInventory and self.wndInventory.IsShow():
            self.wndInventory.SetTop()
