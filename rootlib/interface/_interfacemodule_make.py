"""The construction of the windows, dialogs and bars of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through interfacemodule, so that a test that
replaces one there is seen here too.
"""
import interfacemodule


class Interface(object):
    """Holds methods of interfacemodule.Interface; not a class of its own."""

    # Building

    def MakeInterface(self):
        self.__MakeMessengerWindow()
        self.__MakeGuildWindow()
        self.__MakeChatWindow()
        self.__MakeParty()
        self.__MakeWindows()
        self.__MakeDialogs()
        self.__MakeUICurtain()
        self.__MakeTaskBar()
        self.__MakeGameButtonWindow()
        self.__MakeHelpWindow()
        self.__MakeTipBoard()
        self.__MakeWebWindow()
        self.__MakeCubeWindow()
        self.__MakeCubeResultWindow()
        if getattr(interfacemodule.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
            self.__MakeChangerWindow()
        if interfacemodule.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.__MakeAcceWindow()
        if interfacemodule.app.QEL_ENABLE_CUBE_RENEWAL:
            self.__MakeCubeRenewal()
        self.__MakeItemSelectWindow()
        if interfacemodule.app.QEL_ENABLE_AUTO_CHAT:
            self.__MakeShoutWindow()

        self.questButtonList = []
        self.whisperButtonList = []
        self.whisperDialogDict = {}
        self.privateShopAdvertisementBoardDict = {}

        self.__BindToolTips()
        self.__InitWhisper()
        self.DRAGON_SOUL_IS_QUALIFIED = bool(interfacemodule.app.ENABLE_NO_DSS_QUALIFICATION)

    def __BindToolTips(self):
        item = self.tooltipItem
        self.wndInventory.SetItemToolTip(item)
        if interfacemodule.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetItemToolTip(item)
            self.wndDragonSoulRefine.SetItemToolTip(item)
        self.wndSafebox.SetItemToolTip(item)
        self.wndCube.SetItemToolTip(item)
        self.wndCubeResult.SetItemToolTip(item)
        if interfacemodule.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem.SetItemToolTip(item)
            self.wndAutoSellList.SetItemToolTip(item)
        if interfacemodule.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine.SetItemToolTip(item)
            self.wndAcceAbsorption.SetItemToolTip(item)
        if interfacemodule.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.SetItemToolTip(item)
        if interfacemodule.app.QEL_ENABLE_SWITCHBOT and self.wndSwitchbot:
            self.wndSwitchbot.SetItemToolTip(item)
            self.RecreateSwitchbotWindow()
        if interfacemodule.app.QEL_ENABLE_CHANGELOOK_SYSTEM and self.wndChangeLook:
            self.wndChangeLook.SetItemToolTip(item)
        if interfacemodule.app.QEL_ENABLE_BIOLOG_SYSTEM and self.wndBioWindow:
            self.wndBioWindow.SetItemToolTip(item)
        self.wndMall.SetItemToolTip(item)
        self.wndCharacter.SetSkillToolTip(self.tooltipSkill)
        self.wndTaskBar.SetItemToolTip(item)
        self.wndTaskBar.SetSkillToolTip(self.tooltipSkill)
        self.wndGuild.SetSkillToolTip(self.tooltipSkill)
        self.wndItemSelect.SetItemToolTip(item)
        self.dlgShop.SetItemToolTip(item)
        self.dlgExchange.SetItemToolTip(item)
        self.privateShopBuilder.SetItemToolTip(item)

    def __MakeWindows(self):
        wndCharacter = interfacemodule.uiCharacter.CharacterWindow()
        wndInventory = interfacemodule.uiInventory.InventoryWindow()
        wndInventory.BindInterfaceClass(self)
        if interfacemodule.app.QEL_ENABLE_SPECIAL_STORAGE:
            wndInventoryNew = interfacemodule.uiSpecialInventory.InventoryWindowNew()
            wndInventoryNew.BindInterfaceClass(self)
        if interfacemodule.app.ENABLE_DRAGON_SOUL_SYSTEM:
            wndDragonSoul = interfacemodule.uiDragonSoul.DragonSoulWindow()
            wndDragonSoulRefine = interfacemodule.uiDragonSoul.DragonSoulRefineWindow()
        else:
            wndDragonSoul = None
            wndDragonSoulRefine = None
        wndMiniMap = interfacemodule.uiMiniMap.MiniMap()
        wndSafebox = interfacemodule.uiSafebox.SafeboxWindow()
        if interfacemodule.app.QEL_ENABLE_CHEST_DROP_INFO:
            wndSafebox.BindInterface(self)
        self.wndMall = interfacemodule.uiSafebox.MallWindow()
        wndChatLog = interfacemodule.uiChat.ChatLogWindow()
        wndChatLog.BindInterface(self)

        self.wndCharacter = wndCharacter
        self.wndInventory = wndInventory
        self.wndDragonSoul = wndDragonSoul
        self.wndDragonSoulRefine = wndDragonSoulRefine
        self.wndMiniMap = wndMiniMap
        self.wndSafebox = wndSafebox
        self.wndChatLog = wndChatLog
        if interfacemodule.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew = wndInventoryNew

        for switch, name, make in self.__FeatureWindows():
            if not interfacemodule._IsOn(switch):
                continue
            setattr(self, name, make())
            if name == "wndMultiWheel":
                self.wndMultiWheelIcon = interfacemodule.uiwheeloffortune.WheelFortuneIcon()
                self.wndMultiWheelIcon.SetPosition(
                    interfacemodule.wndMgr.GetScreenWidth() -
                    interfacemodule.WHEEL_ICON_RIGHT_OFFSET,
                    interfacemodule.WHEEL_ICON_Y)
                self.wndMultiWheelIcon.Show()

        if interfacemodule.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem = interfacemodule.uiDeleteItem.DeleteItem()
            self.wndDeleteItem.BindInterface(self)
            self.wndDeleteItem.Hide()
            self.wndAutoSellList = interfacemodule.uiAutoSellList.AutoSellListWindow()
            self.wndAutoSellList.Hide()
            if self.wndInventory:
                self.wndInventory.SetDeleteItemDlg(self.wndDeleteItem)
            if interfacemodule.app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetDeleteItemDlg(self.wndDeleteItem)
            if self.wndDragonSoul:
                self.wndDragonSoul.SetDeleteItemDlg(self.wndDeleteItem)

        if interfacemodule.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)
            self.wndDragonSoulRefine.SetInventoryWindows(self.wndInventory, self.wndDragonSoul)
            self.wndInventory.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)

        if interfacemodule.app.ENABLE_MOVE_CHANNEL:
            self.wndMoveChannel = interfacemodule.uiMoveChannel.MoveChannelWindow()
        if interfacemodule.app.ENABLE_WON_EXCHANGE_WINDOW:
            self.wndWonExchange = interfacemodule.uiWonExchange.WonExchangeWindow()
            self.wndWonExchange.BindInterface(self)
        if interfacemodule.app.ENABLE_ZUBSHOP_RENEWAL:
            self.wndZubshopBusiness = interfacemodule.uizubshop.ZubrakShopBusinessBoard()
            self.wndZubshopSearchShop = interfacemodule.uizubshop.ZubrakSearchShopBoard()
            if interfacemodule.app.EXTEND_ZUBSHOP_PRO:
                self.wndZubshopSearchShop.SetOpenWhisper(self.__WeakWhisperOpener())
            if interfacemodule.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.wndZubshopShopSkin = interfacemodule.uizubshop.ZubrakShopSkinBoard()
        if interfacemodule.app.__KW_OFFICIAL_LOOT_FILTER__:
            self.wndLootFilter = interfacemodule.uilootingsystem.LootingSystem()

    @staticmethod
    def __FeatureWindows():
        """The feature windows the window builder makes, in order: (switch, attribute, maker)."""
        return (
            ("QEL_ENABLE_CHEST_DROP_INFO", "wndChestDropInfo",
             lambda: interfacemodule.uiChestDropInfo.ChestDropInfoWindow()),
            ("QEL_ENABLE_RANGE_NPC_SYSTEM", "wndRangeShop", lambda: interfacemodule.uirangenpc.RangeNPC()),
            ("QEL_ENABLE_AUTO_SKILL_READER", "wndAutoSkillReader", lambda: interfacemodule.uiAutoSkillReader.Window()),
            ("QEL_ENABLE_ITEMSHOP", "wndItemShop", lambda: interfacemodule.uiItemShopNew.ItemShopWindow()),
            ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING", "wndBossDamageRank",
             lambda: interfacemodule.uibossmanager.DamageTable()),
            ("QEL_ENABLE_REVADI_SYSTEM", "wndRevadiRank", lambda: interfacemodule.uirevadi.RevadiScoreBoard()),
            ("QEL_ENABLE_EXCHANGE_LOG", "wndExchangeLog", lambda: interfacemodule.uiExchangeLog.ExchangeLog()),
            ("QEL_ENABLE_EVENT_MANAGER", "wndEventManager",
             lambda: interfacemodule.uiEventCalendarNew.EventCalendarWindow()),
            ("QEL_ENABLE_WHEEL_OF_FORTUNE", "wndMultiWheel",
             lambda: interfacemodule.uiwheeloffortune.WheelFortuneWindow()),
            ("QEL_ENABLE_SKILL_SELECT_SYSTEM", "wndSkillChoose", lambda: interfacemodule.uiskillchoose.SkillChoose()),
            ("QEL_ENABLE_COLLECTIVE_MENU", "wndCollectiveMenu",
             lambda: interfacemodule.uiMenuSystem.MenuSystemDialog()),
            ("QEL_ENABLE_EXTENDED_BATTLE_PASS", "wndBattlePassExtended",
             lambda: interfacemodule.uiBattlePassExtended.BattlePassWindow()),
            ("QEL_ENABLE_TELEPORT_DUNGEON", "wndDungeonInfo", lambda: interfacemodule.uidungeon.DungeonListWindow()),
            ("QEL_ENABLE_SWITCHBOT", "wndSwitchbot", lambda: interfacemodule.uiSwitchbot.SwitchbotWindow()),
            ("QEL_ENABLE_CHANGELOOK_SYSTEM", "wndChangeLook", lambda: interfacemodule.uichangelook.ChangeLookWindow()),
            ("QEL_ENABLE_GLOBAL_RANK_SYSTEM", "wndRank", lambda: interfacemodule.uirank.RankingGUI()),
            ("QEL_ENABLE_REWARD_SYSTEM", "wndReward", lambda: interfacemodule.uireward.RewardWindow()),
            ("QEL_ENABLE_BIOLOG_SYSTEM", "wndBioWindow", lambda: interfacemodule.uinewbiolog.NewBiologWindow()),
        )

    def __WeakWhisperOpener(self):
        """A callback taking a character name that opens the whisper dialog to it, holding the
        interface only weakly so that no window keeps it alive."""
        def openWhisper(name, interface=interfacemodule.weakref.proxy(self)):
            return interface.OpenWhisperDialog(name)
        return openWhisper

    def __MakeDialogs(self):
        self.dlgExchange = interfacemodule.uiExchange.ExchangeDialog()
        self.dlgExchange.LoadDialog()
        self.dlgExchange.SetCenterPosition()
        self.dlgExchange.Hide()

        self.dlgPointReset = interfacemodule.uiPointReset.PointResetDialog()
        self.dlgPointReset.LoadDialog()
        self.dlgPointReset.Hide()

        self.dlgShop = interfacemodule.uiShop.ShopDialog()
        self.dlgShop.LoadDialog()
        if interfacemodule.app.QEL_ENABLE_CHEST_DROP_INFO:
            self.dlgShop.BindInterface(self)
        self.dlgShop.Hide()

        self.dlgRestart = interfacemodule.uiRestart.RestartDialog()
        self.dlgRestart.LoadDialog()
        self.dlgRestart.Hide()

        self.dlgSystem = interfacemodule.uiSystem.SystemDialog()
        self.dlgSystem.LoadDialog()
        self.dlgSystem.SetOpenHelpWindowEvent(interfacemodule.ui.__mem_func__(self.OpenHelpWindow))
        self.dlgSystem.BindInterface(self)
        self.dlgSystem.Hide()

        self.dlgPassword = interfacemodule.uiSafebox.PasswordDialog()
        self.dlgPassword.Hide()

        self.hyperlinkItemTooltip = interfacemodule.uiToolTip.HyperlinkItemToolTip()
        self.hyperlinkItemTooltip.Hide()

        self.tooltipItem = interfacemodule.uiToolTip.ItemToolTip()
        self.tooltipItem.Hide()

        self.tooltipSkill = interfacemodule.uiToolTip.SkillToolTip()
        self.tooltipSkill.Hide()

        self.privateShopBuilder = interfacemodule.uiPrivateShopBuilder.PrivateShopBuilder()
        self.privateShopBuilder.Hide()

        self.dlgRefineNew = interfacemodule.uiRefine.RefineDialogNew()
        self.dlgRefineNew.Hide()

    def __MakeUICurtain(self):
        wndUICurtain = interfacemodule.ui.Bar("TOP_MOST")
        wndUICurtain.SetSize(interfacemodule.wndMgr.GetScreenWidth(), interfacemodule.wndMgr.GetScreenHeight())
        wndUICurtain.SetColor(0x77000000)
        wndUICurtain.Hide()
        self.wndUICurtain = wndUICurtain

    def __MakeMessengerWindow(self):
        self.wndMessenger = interfacemodule.uiMessenger.MessengerWindow()
        self.wndMessenger.SetWhisperButtonEvent(self.__WeakWhisperOpener())
        self.wndMessenger.SetGuildButtonEvent(interfacemodule.ui.__mem_func__(self.ToggleGuildWindow))

    def __MakeGuildWindow(self):
        self.wndGuild = interfacemodule.uiGuild.GuildWindow()

    def __MakeChatWindow(self):
        wndChat = interfacemodule.uiChat.ChatWindow()
        wndChat.SetSize(wndChat.CHAT_WINDOW_WIDTH, 0)
        wndChat.SetPosition(interfacemodule.wndMgr.GetScreenWidth() // 2 - wndChat.CHAT_WINDOW_WIDTH // 2,
                            interfacemodule.wndMgr.GetScreenHeight() - wndChat.EDIT_LINE_HEIGHT - 37)
        wndChat.SetHeight(200)
        wndChat.Refresh()
        wndChat.Show()
        self.wndChat = wndChat
        self.wndChat.BindInterface(self)
        self.wndChat.SetSendWhisperEvent(interfacemodule.ui.__mem_func__(self.OpenWhisperDialogWithoutTarget))
        self.wndChat.SetOpenChatLogEvent(interfacemodule.ui.__mem_func__(self.ToggleChatLogWindow))
        if interfacemodule.app.QEL_ENABLE_CHAT_STOP:
            self.wndChat.SetChatStopEvent(interfacemodule.ui.__mem_func__(self.ToggleChatStopEvent))
        if interfacemodule.app.QEL_ENABLE_AUTO_CHAT:
            self.wndChat.SetAutoChatEvent(interfacemodule.ui.__mem_func__(self.OpenShoutWindow))

    def __MakeTaskBar(self):
        wndTaskBar = interfacemodule.uiTaskBar.TaskBar()
        wndTaskBar.LoadWindow()
        self.wndTaskBar = wndTaskBar
        TaskBar = interfacemodule.uiTaskBar.TaskBar
        wndTaskBar.SetToggleButtonEvent(
            TaskBar.BUTTON_CHARACTER,
            interfacemodule.ui.__mem_func__(
                self.ToggleCharacterWindowStatusPage))
        wndTaskBar.SetToggleButtonEvent(
            TaskBar.BUTTON_INVENTORY,
            interfacemodule.ui.__mem_func__(
                self.ToggleInventoryWindow))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_MESSENGER, interfacemodule.ui.__mem_func__(self.ToggleMessenger))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_SYSTEM, interfacemodule.ui.__mem_func__(self.ToggleSystemDialog))
        if interfacemodule.app.QEL_ENABLE_EVENT_MANAGER:
            wndTaskBar.SetToggleButtonEvent(
                TaskBar.BUTTON_CALENDAR,
                interfacemodule.ui.__mem_func__(
                    self.OpenEventCalendar))

        if interfacemodule.constInfo.QEL_ENABLE_TASKBAR_MENU:
            self.__MakeExpandedTaskBar()
        else:
            wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CHAT, interfacemodule.ui.__mem_func__(self.ToggleChat))

        self.wndEnergyBar = None
        if interfacemodule.app.ENABLE_ENERGY_SYSTEM:
            wndEnergyBar = interfacemodule.uiTaskBar.EnergyBar()
            wndEnergyBar.LoadWindow()
            self.wndEnergyBar = wndEnergyBar

    def __MakeExpandedTaskBar(self):
        self.wndTaskBar.SetToggleButtonEvent(interfacemodule.uiTaskBar.TaskBar.BUTTON_EXPAND,
                                             interfacemodule.ui.__mem_func__(self.ToggleExpandedButton))
        Expanded = interfacemodule.uiTaskBar.ExpandedTaskBar
        self.wndExpandedTaskBar = Expanded()
        bar = self.wndExpandedTaskBar
        bar.LoadWindow()
        bar.SetToggleButtonEvent(
            Expanded.BUTTON_DRAGON_SOUL,
            interfacemodule.ui.__mem_func__(
                self.ToggleDragonSoulWindow))
        bar.Show()
        features = ((Expanded.MENU_BUTTON_1, "QEL_ENABLE_AUTO_CHAT", "OpenShoutWindow"),
                    (Expanded.MENU_BUTTON_2, "QEL_ENABLE_EXCHANGE_LOG", "OpenExchangeLog"),
                    (Expanded.MENU_BUTTON_3, "QEL_ENABLE_SWITCHBOT", "ToggleSwitchbotWindow"))
        for button, switch, operation in features:
            handler = getattr(self, operation) if getattr(interfacemodule.app, switch) else self.__Pass
            bar.SetToggleButtonEvent(button, interfacemodule.ui.__mem_func__(handler))
        bar.SetToggleButtonEvent(Expanded.MENU_BUTTON_4, interfacemodule.ui.__mem_func__(self.OpenFatalFury))
        try:
            bar.SetToolTipText(
                Expanded.MENU_BUTTON_4,
                interfacemodule.localeInfo.S105(
                    "S105_KAOS_ARENASI",
                    "Kaos Arenasi"))
        except Exception:
            # The tool tip is a nicety: a locale without the text leaves the button without one.
            pass
        for number in range(5, 11):
            bar.SetToggleButtonEvent(
                getattr(
                    Expanded, "MENU_BUTTON_%d" %
                    number), interfacemodule.ui.__mem_func__(
                    self.__Pass))

    def __MakeParty(self):
        wndParty = interfacemodule.uiParty.PartyWindow()
        wndParty.Hide()
        self.wndParty = wndParty

    def __MakeGameButtonWindow(self):
        wndGameButton = interfacemodule.uiGameButton.GameButtonWindow()
        wndGameButton.SetTop()
        wndGameButton.Show()
        wndGameButton.SetButtonEvent("STATUS", interfacemodule.ui.__mem_func__(self.__OnClickStatusPlusButton))
        wndGameButton.SetButtonEvent("SKILL", interfacemodule.ui.__mem_func__(self.__OnClickSkillPlusButton))
        wndGameButton.SetButtonEvent("QUEST", interfacemodule.ui.__mem_func__(self.__OnClickQuestButton))
        wndGameButton.SetButtonEvent("HELP", interfacemodule.ui.__mem_func__(self.__OnClickHelpButton))
        wndGameButton.SetButtonEvent("BUILD", interfacemodule.ui.__mem_func__(self.__OnClickBuildButton))
        self.wndGameButton = wndGameButton

    def __MakeHelpWindow(self):
        self.wndHelp = interfacemodule.uiHelp.HelpWindow()
        self.wndHelp.LoadDialog()
        self.wndHelp.SetCloseEvent(interfacemodule.ui.__mem_func__(self.CloseHelpWindow))
        self.wndHelp.Hide()

    def __MakeTipBoard(self):
        if interfacemodule.app.QEL_ENABLE_RENEWAL_NOTICE:
            self.tipBoard = interfacemodule.uiTip.TipBoardNew()
        else:
            self.tipBoard = interfacemodule.uiTip.TipBoard()
        self.tipBoard.Hide()
        self.bigBoard = interfacemodule.uiTip.BigBoard()
        self.bigBoard.Hide()

    if interfacemodule.app.QEL_ENABLE_AUTO_CHAT:
        def __MakeShoutWindow(self):
            self.wndShout = interfacemodule.uishout.ShoutManager()
            self.wndShout.LoadWindow()
            self.wndShout.Hide()

    def __MakeWebWindow(self):
        if not interfacemodule.constInfo.IN_GAME_SHOP_ENABLE:
            return
        import uiWeb
        self.wndWeb = uiWeb.WebWindow()
        self.wndWeb.LoadWindow()
        self.wndWeb.Hide()

    def __MakeCubeWindow(self):
        self.wndCube = interfacemodule.uiCube.CubeWindow()
        self.wndCube.LoadWindow()
        self.wndCube.Hide()

    def __MakeCubeResultWindow(self):
        self.wndCubeResult = interfacemodule.uiCube.CubeResultWindow()
        self.wndCubeResult.LoadWindow()
        self.wndCubeResult.Hide()

    if getattr(interfacemodule.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def __MakeChangerWindow(self):
            self.wndChangerWindow = interfacemodule.uiBonusChanger.ChangerWindow()
            self.wndChangerWindow.LoadWindow()
            self.wndChangerWindow.Hide()

    if interfacemodule.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def __MakeAcceWindow(self):
            self.wndAcceCombine = interfacemodule.uiacce.CombineWindow()
            self.wndAcceCombine.LoadWindow()
            self.wndAcceCombine.Hide()
            self.wndAcceAbsorption = interfacemodule.uiacce.AbsorbWindow()
            self.wndAcceAbsorption.LoadWindow()
            self.wndAcceAbsorption.Hide()
            if self.wndInventory:
                self.wndInventory.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)
            # Without the special storage its attribute does not exist at all.
            if interfacemodule.app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)

    if interfacemodule.app.QEL_ENABLE_CUBE_RENEWAL:
        def __MakeCubeRenewal(self):
            self.wndCubeRenewal = interfacemodule.uicuberenewal.CubeRenewalWindows()
            self.wndCubeRenewal.BindToolTipItem(self.tooltipItem)
            if interfacemodule.app.QEL_ENABLE_CHEST_DROP_INFO:
                self.wndCubeRenewal.BindInterface(self)
            self.wndCubeRenewal.Hide()

    def __MakeItemSelectWindow(self):
        self.wndItemSelect = interfacemodule.uiSelectItem.SelectItemWindow()
        self.wndItemSelect.Hide()
