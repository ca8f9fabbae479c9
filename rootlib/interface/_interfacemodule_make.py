"""The construction of the windows, dialogs and bars of interfacemodule.Interface.

A fragment of interfacemodule: the class below holds these methods, and interfacemodule binds them into Interface right
after defining it (so they are Interface's own, and private names are mangled as there). Its
code reaches the engine modules and every name of interfacemodule through the alias iface, so that a test that
replaces one there is seen here too.
"""
import interfacemodule as iface

WHEEL_ICON_RIGHT_OFFSET = 196
WHEEL_ICON_Y = 24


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
        if getattr(iface.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
            self.__MakeChangerWindow()
        if iface.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.__MakeAcceWindow()
        if iface.app.QEL_ENABLE_CUBE_RENEWAL:
            self.__MakeCubeRenewal()
        self.__MakeItemSelectWindow()
        if iface.app.QEL_ENABLE_AUTO_CHAT:
            self.__MakeShoutWindow()

        self.questButtonList = []
        self.whisperButtonList = []
        self.whisperDialogDict = {}
        self.privateShopAdvertisementBoardDict = {}

        self.__BindToolTips()
        self.__InitWhisper()
        self.DRAGON_SOUL_IS_QUALIFIED = bool(iface.app.ENABLE_NO_DSS_QUALIFICATION)

    def __BindToolTips(self):
        item = self.tooltipItem
        self.wndInventory.SetItemToolTip(item)
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetItemToolTip(item)
            self.wndDragonSoulRefine.SetItemToolTip(item)
        self.wndSafebox.SetItemToolTip(item)
        self.wndCube.SetItemToolTip(item)
        self.wndCubeResult.SetItemToolTip(item)
        if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem.SetItemToolTip(item)
            self.wndAutoSellList.SetItemToolTip(item)
        if iface.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine.SetItemToolTip(item)
            self.wndAcceAbsorption.SetItemToolTip(item)
        if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew.SetItemToolTip(item)
        if iface.app.QEL_ENABLE_SWITCHBOT and self.wndSwitchbot:
            self.wndSwitchbot.SetItemToolTip(item)
            self.RecreateSwitchbotWindow()
        if iface.app.QEL_ENABLE_CHANGELOOK_SYSTEM and self.wndChangeLook:
            self.wndChangeLook.SetItemToolTip(item)
        if iface.app.QEL_ENABLE_BIOLOG_SYSTEM and self.wndBioWindow:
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
        wndCharacter = iface.uiCharacter.CharacterWindow()
        wndInventory = iface.uiInventory.InventoryWindow()
        wndInventory.BindInterfaceClass(self)
        if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            wndInventoryNew = iface.uiSpecialInventory.InventoryWindowNew()
            wndInventoryNew.BindInterfaceClass(self)
        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            wndDragonSoul = iface.uiDragonSoul.DragonSoulWindow()
            wndDragonSoulRefine = iface.uiDragonSoul.DragonSoulRefineWindow()
        else:
            wndDragonSoul = None
            wndDragonSoulRefine = None
        wndMiniMap = iface.uiMiniMap.MiniMap()
        wndSafebox = iface.uiSafebox.SafeboxWindow()
        if iface.app.QEL_ENABLE_CHEST_DROP_INFO:
            wndSafebox.BindInterface(self)
        self.wndMall = iface.uiSafebox.MallWindow()
        wndChatLog = iface.uiChat.ChatLogWindow()
        wndChatLog.BindInterface(self)

        self.wndCharacter = wndCharacter
        self.wndInventory = wndInventory
        self.wndDragonSoul = wndDragonSoul
        self.wndDragonSoulRefine = wndDragonSoulRefine
        self.wndMiniMap = wndMiniMap
        self.wndSafebox = wndSafebox
        self.wndChatLog = wndChatLog
        if iface.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.wndInventoryNew = wndInventoryNew

        for switch, name, make in self.__FeatureWindows():
            if not iface._IsOn(switch):
                continue
            setattr(self, name, make())
            if name == "wndMultiWheel":
                self.wndMultiWheelIcon = iface.uiwheeloffortune.WheelFortuneIcon()
                self.wndMultiWheelIcon.SetPosition(
                    iface.wndMgr.GetScreenWidth() -
                    WHEEL_ICON_RIGHT_OFFSET,
                    WHEEL_ICON_Y)
                self.wndMultiWheelIcon.Show()

        if iface.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
            self.wndDeleteItem = iface.uiDeleteItem.DeleteItem()
            self.wndDeleteItem.BindInterface(self)
            self.wndDeleteItem.Hide()
            self.wndAutoSellList = iface.uiAutoSellList.AutoSellListWindow()
            self.wndAutoSellList.Hide()
            if self.wndInventory:
                self.wndInventory.SetDeleteItemDlg(self.wndDeleteItem)
            if iface.app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetDeleteItemDlg(self.wndDeleteItem)
            if self.wndDragonSoul:
                self.wndDragonSoul.SetDeleteItemDlg(self.wndDeleteItem)

        if iface.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoul.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)
            self.wndDragonSoulRefine.SetInventoryWindows(self.wndInventory, self.wndDragonSoul)
            self.wndInventory.SetDragonSoulRefineWindow(self.wndDragonSoulRefine)

        if iface.app.ENABLE_MOVE_CHANNEL:
            self.wndMoveChannel = iface.uiMoveChannel.MoveChannelWindow()
        if iface.app.ENABLE_WON_EXCHANGE_WINDOW:
            self.wndWonExchange = iface.uiWonExchange.WonExchangeWindow()
            self.wndWonExchange.BindInterface(self)
        if iface.app.ENABLE_ZUBSHOP_RENEWAL:
            self.wndZubshopBusiness = iface.uizubshop.ZubrakShopBusinessBoard()
            self.wndZubshopSearchShop = iface.uizubshop.ZubrakSearchShopBoard()
            if iface.app.EXTEND_ZUBSHOP_PRO:
                self.wndZubshopSearchShop.SetOpenWhisper(self.__WeakWhisperOpener())
            if iface.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.wndZubshopShopSkin = iface.uizubshop.ZubrakShopSkinBoard()
        if iface.app.__KW_OFFICIAL_LOOT_FILTER__:
            self.wndLootFilter = iface.uilootingsystem.LootingSystem()

    @staticmethod
    def __FeatureWindows():
        """The feature windows the window builder makes, in order: (switch, attribute, maker)."""
        return (
            ("QEL_ENABLE_CHEST_DROP_INFO", "wndChestDropInfo",
             lambda: iface.uiChestDropInfo.ChestDropInfoWindow()),
            ("QEL_ENABLE_RANGE_NPC_SYSTEM", "wndRangeShop", lambda: iface.uirangenpc.RangeNPC()),
            ("QEL_ENABLE_AUTO_SKILL_READER", "wndAutoSkillReader", lambda: iface.uiAutoSkillReader.Window()),
            ("QEL_ENABLE_ITEMSHOP", "wndItemShop", lambda: iface.uiItemShopNew.ItemShopWindow()),
            ("QEL_ENABLE_BOSS_MANAGER_AND_TRACKING", "wndBossDamageRank",
             lambda: iface.uibossmanager.DamageTable()),
            ("QEL_ENABLE_REVADI_SYSTEM", "wndRevadiRank", lambda: iface.uirevadi.RevadiScoreBoard()),
            ("QEL_ENABLE_EXCHANGE_LOG", "wndExchangeLog", lambda: iface.uiExchangeLog.ExchangeLog()),
            ("QEL_ENABLE_EVENT_MANAGER", "wndEventManager",
             lambda: iface.uiEventCalendarNew.EventCalendarWindow()),
            ("QEL_ENABLE_WHEEL_OF_FORTUNE", "wndMultiWheel",
             lambda: iface.uiwheeloffortune.WheelFortuneWindow()),
            ("QEL_ENABLE_SKILL_SELECT_SYSTEM", "wndSkillChoose", lambda: iface.uiskillchoose.SkillChoose()),
            ("QEL_ENABLE_COLLECTIVE_MENU", "wndCollectiveMenu",
             lambda: iface.uiMenuSystem.MenuSystemDialog()),
            ("QEL_ENABLE_EXTENDED_BATTLE_PASS", "wndBattlePassExtended",
             lambda: iface.uiBattlePassExtended.BattlePassWindow()),
            ("QEL_ENABLE_TELEPORT_DUNGEON", "wndDungeonInfo", lambda: iface.uidungeon.DungeonListWindow()),
            ("QEL_ENABLE_SWITCHBOT", "wndSwitchbot", lambda: iface.uiSwitchbot.SwitchbotWindow()),
            ("QEL_ENABLE_CHANGELOOK_SYSTEM", "wndChangeLook", lambda: iface.uichangelook.ChangeLookWindow()),
            ("QEL_ENABLE_GLOBAL_RANK_SYSTEM", "wndRank", lambda: iface.uirank.RankingGUI()),
            ("QEL_ENABLE_REWARD_SYSTEM", "wndReward", lambda: iface.uireward.RewardWindow()),
            ("QEL_ENABLE_BIOLOG_SYSTEM", "wndBioWindow", lambda: iface.uinewbiolog.NewBiologWindow()),
        )

    def __WeakWhisperOpener(self):
        """A callback taking a character name that opens the whisper dialog to it, holding the
        interface only weakly so that no window keeps it alive."""
        def openWhisper(name, interface=iface.weakref.proxy(self)):
            return interface.OpenWhisperDialog(name)
        return openWhisper

    def __MakeDialogs(self):
        self.dlgExchange = iface.uiExchange.ExchangeDialog()
        self.dlgExchange.LoadDialog()
        self.dlgExchange.SetCenterPosition()
        self.dlgExchange.Hide()

        self.dlgPointReset = iface.uiPointReset.PointResetDialog()
        self.dlgPointReset.LoadDialog()
        self.dlgPointReset.Hide()

        self.dlgShop = iface.uiShop.ShopDialog()
        self.dlgShop.LoadDialog()
        if iface.app.QEL_ENABLE_CHEST_DROP_INFO:
            self.dlgShop.BindInterface(self)
        self.dlgShop.Hide()

        self.dlgRestart = iface.uiRestart.RestartDialog()
        self.dlgRestart.LoadDialog()
        self.dlgRestart.Hide()

        self.dlgSystem = iface.uiSystem.SystemDialog()
        self.dlgSystem.LoadDialog()
        self.dlgSystem.SetOpenHelpWindowEvent(iface.ui.__mem_func__(self.OpenHelpWindow))
        self.dlgSystem.BindInterface(self)
        self.dlgSystem.Hide()

        self.dlgPassword = iface.uiSafebox.PasswordDialog()
        self.dlgPassword.Hide()

        self.hyperlinkItemTooltip = iface.uiToolTip.HyperlinkItemToolTip()
        self.hyperlinkItemTooltip.Hide()

        self.tooltipItem = iface.uiToolTip.ItemToolTip()
        self.tooltipItem.Hide()

        self.tooltipSkill = iface.uiToolTip.SkillToolTip()
        self.tooltipSkill.Hide()

        self.privateShopBuilder = iface.uiPrivateShopBuilder.PrivateShopBuilder()
        self.privateShopBuilder.Hide()

        self.dlgRefineNew = iface.uiRefine.RefineDialogNew()
        self.dlgRefineNew.Hide()

    def __MakeUICurtain(self):
        wndUICurtain = iface.ui.Bar("TOP_MOST")
        wndUICurtain.SetSize(iface.wndMgr.GetScreenWidth(), iface.wndMgr.GetScreenHeight())
        wndUICurtain.SetColor(0x77000000)
        wndUICurtain.Hide()
        self.wndUICurtain = wndUICurtain

    def __MakeMessengerWindow(self):
        self.wndMessenger = iface.uiMessenger.MessengerWindow()
        self.wndMessenger.SetWhisperButtonEvent(self.__WeakWhisperOpener())
        self.wndMessenger.SetGuildButtonEvent(iface.ui.__mem_func__(self.ToggleGuildWindow))

    def __MakeGuildWindow(self):
        self.wndGuild = iface.uiGuild.GuildWindow()

    def __MakeChatWindow(self):
        wndChat = iface.uiChat.ChatWindow()
        wndChat.SetSize(wndChat.CHAT_WINDOW_WIDTH, 0)
        wndChat.SetPosition(iface.wndMgr.GetScreenWidth() // 2 - wndChat.CHAT_WINDOW_WIDTH // 2,
                            iface.wndMgr.GetScreenHeight() - wndChat.EDIT_LINE_HEIGHT - 37)
        wndChat.SetHeight(200)
        wndChat.Refresh()
        wndChat.Show()
        self.wndChat = wndChat
        self.wndChat.BindInterface(self)
        self.wndChat.SetSendWhisperEvent(iface.ui.__mem_func__(self.OpenWhisperDialogWithoutTarget))
        self.wndChat.SetOpenChatLogEvent(iface.ui.__mem_func__(self.ToggleChatLogWindow))
        if iface.app.QEL_ENABLE_CHAT_STOP:
            self.wndChat.SetChatStopEvent(iface.ui.__mem_func__(self.ToggleChatStopEvent))
        if iface.app.QEL_ENABLE_AUTO_CHAT:
            self.wndChat.SetAutoChatEvent(iface.ui.__mem_func__(self.OpenShoutWindow))

    def __MakeTaskBar(self):
        wndTaskBar = iface.uiTaskBar.TaskBar()
        wndTaskBar.LoadWindow()
        self.wndTaskBar = wndTaskBar
        TaskBar = iface.uiTaskBar.TaskBar
        wndTaskBar.SetToggleButtonEvent(
            TaskBar.BUTTON_CHARACTER,
            iface.ui.__mem_func__(
                self.ToggleCharacterWindowStatusPage))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_INVENTORY, iface.ui.__mem_func__(self.ToggleInventoryWindow))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_MESSENGER, iface.ui.__mem_func__(self.ToggleMessenger))
        wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_SYSTEM, iface.ui.__mem_func__(self.ToggleSystemDialog))
        if iface.app.QEL_ENABLE_EVENT_MANAGER:
            wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CALENDAR, iface.ui.__mem_func__(self.OpenEventCalendar))

        if iface.constInfo.QEL_ENABLE_TASKBAR_MENU:
            self.__MakeExpandedTaskBar()
        else:
            wndTaskBar.SetToggleButtonEvent(TaskBar.BUTTON_CHAT, iface.ui.__mem_func__(self.ToggleChat))

        self.wndEnergyBar = None
        if iface.app.ENABLE_ENERGY_SYSTEM:
            wndEnergyBar = iface.uiTaskBar.EnergyBar()
            wndEnergyBar.LoadWindow()
            self.wndEnergyBar = wndEnergyBar

    def __MakeExpandedTaskBar(self):
        self.wndTaskBar.SetToggleButtonEvent(iface.uiTaskBar.TaskBar.BUTTON_EXPAND,
                                             iface.ui.__mem_func__(self.ToggleExpandedButton))
        Expanded = iface.uiTaskBar.ExpandedTaskBar
        self.wndExpandedTaskBar = Expanded()
        bar = self.wndExpandedTaskBar
        bar.LoadWindow()
        bar.SetToggleButtonEvent(Expanded.BUTTON_DRAGON_SOUL, iface.ui.__mem_func__(self.ToggleDragonSoulWindow))
        bar.Show()
        features = ((Expanded.MENU_BUTTON_1, "QEL_ENABLE_AUTO_CHAT", "OpenShoutWindow"),
                    (Expanded.MENU_BUTTON_2, "QEL_ENABLE_EXCHANGE_LOG", "OpenExchangeLog"),
                    (Expanded.MENU_BUTTON_3, "QEL_ENABLE_SWITCHBOT", "ToggleSwitchbotWindow"))
        for button, switch, operation in features:
            handler = getattr(self, operation) if getattr(iface.app, switch) else self.__Pass
            bar.SetToggleButtonEvent(button, iface.ui.__mem_func__(handler))
        bar.SetToggleButtonEvent(Expanded.MENU_BUTTON_4, iface.ui.__mem_func__(self.OpenFatalFury))
        try:
            bar.SetToolTipText(Expanded.MENU_BUTTON_4, iface.localeInfo.S105("S105_KAOS_ARENASI", "Kaos Arenasi"))
        except Exception:
            # The tool tip is a nicety: a locale without the text leaves the button without one.
            pass
        for number in range(5, 11):
            bar.SetToggleButtonEvent(getattr(Expanded, "MENU_BUTTON_%d" % number), iface.ui.__mem_func__(self.__Pass))

    def __MakeParty(self):
        wndParty = iface.uiParty.PartyWindow()
        wndParty.Hide()
        self.wndParty = wndParty

    def __MakeGameButtonWindow(self):
        wndGameButton = iface.uiGameButton.GameButtonWindow()
        wndGameButton.SetTop()
        wndGameButton.Show()
        wndGameButton.SetButtonEvent("STATUS", iface.ui.__mem_func__(self.__OnClickStatusPlusButton))
        wndGameButton.SetButtonEvent("SKILL", iface.ui.__mem_func__(self.__OnClickSkillPlusButton))
        wndGameButton.SetButtonEvent("QUEST", iface.ui.__mem_func__(self.__OnClickQuestButton))
        wndGameButton.SetButtonEvent("HELP", iface.ui.__mem_func__(self.__OnClickHelpButton))
        wndGameButton.SetButtonEvent("BUILD", iface.ui.__mem_func__(self.__OnClickBuildButton))
        self.wndGameButton = wndGameButton

    def __MakeHelpWindow(self):
        self.wndHelp = iface.uiHelp.HelpWindow()
        self.wndHelp.LoadDialog()
        self.wndHelp.SetCloseEvent(iface.ui.__mem_func__(self.CloseHelpWindow))
        self.wndHelp.Hide()

    def __MakeTipBoard(self):
        if iface.app.QEL_ENABLE_RENEWAL_NOTICE:
            self.tipBoard = iface.uiTip.TipBoardNew()
        else:
            self.tipBoard = iface.uiTip.TipBoard()
        self.tipBoard.Hide()
        self.bigBoard = iface.uiTip.BigBoard()
        self.bigBoard.Hide()

    if iface.app.QEL_ENABLE_AUTO_CHAT:
        def __MakeShoutWindow(self):
            self.wndShout = iface.uishout.ShoutManager()
            self.wndShout.LoadWindow()
            self.wndShout.Hide()

    def __MakeWebWindow(self):
        if not iface.constInfo.IN_GAME_SHOP_ENABLE:
            return
        import uiWeb
        self.wndWeb = uiWeb.WebWindow()
        self.wndWeb.LoadWindow()
        self.wndWeb.Hide()

    def __MakeCubeWindow(self):
        self.wndCube = iface.uiCube.CubeWindow()
        self.wndCube.LoadWindow()
        self.wndCube.Hide()

    def __MakeCubeResultWindow(self):
        self.wndCubeResult = iface.uiCube.CubeResultWindow()
        self.wndCubeResult.LoadWindow()
        self.wndCubeResult.Hide()

    if getattr(iface.constInfo, "QEL_ENABLE_BONUS_CHANGER", False):
        def __MakeChangerWindow(self):
            self.wndChangerWindow = iface.uiBonusChanger.ChangerWindow()
            self.wndChangerWindow.LoadWindow()
            self.wndChangerWindow.Hide()

    if iface.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def __MakeAcceWindow(self):
            self.wndAcceCombine = iface.uiacce.CombineWindow()
            self.wndAcceCombine.LoadWindow()
            self.wndAcceCombine.Hide()
            self.wndAcceAbsorption = iface.uiacce.AbsorbWindow()
            self.wndAcceAbsorption.LoadWindow()
            self.wndAcceAbsorption.Hide()
            if self.wndInventory:
                self.wndInventory.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)
            # Without the special storage its attribute does not exist at all.
            if iface.app.QEL_ENABLE_SPECIAL_STORAGE and self.wndInventoryNew:
                self.wndInventoryNew.SetAcceWindow(self.wndAcceCombine, self.wndAcceAbsorption)

    if iface.app.QEL_ENABLE_CUBE_RENEWAL:
        def __MakeCubeRenewal(self):
            self.wndCubeRenewal = iface.uicuberenewal.CubeRenewalWindows()
            self.wndCubeRenewal.BindToolTipItem(self.tooltipItem)
            if iface.app.QEL_ENABLE_CHEST_DROP_INFO:
                self.wndCubeRenewal.BindInterface(self)
            self.wndCubeRenewal.Hide()

    def __MakeItemSelectWindow(self):
        self.wndItemSelect = iface.uiSelectItem.SelectItemWindow()
        self.wndItemSelect.Hide()
