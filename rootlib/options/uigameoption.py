"""The earlier game option dialog: name colours, the other-empire target board, the PvP mode and
block requests, chat over characters, names, damage numbers and shop texts; with the features,
monster information and the loot filter. The PvP and block rows show only what the server
confirmed."""
import sys

import _fragment
import _uioption_shared
import app
import ui
import net
import chat
import player
import systemSetting
import localeInfo
import constInfo
import exception

blockMode = 0
viewChatMode = 0


class OptionDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()
        self.__Load()

        self.RefreshViewChat()
        self.RefreshAlwaysShowName()
        self.RefreshShowDamage()
        self.RefreshShowSalesText()
        if app.WJ_SHOW_MOB_INFO:
            self.RefreshShowMobInfo()

    def __del__(self):
        ui.ScriptWindow.__del__(self)
        print(" -------------------------------------- DELETE GAME OPTION DIALOG")

    def __Initialize(self):
        self.titleBar = 0
        self.nameColorModeButtonList = []
        self.viewTargetBoardButtonList = []
        self.pvpModeButtonDict = {}
        self.blockButtonList = []
        self.viewChatButtonList = []
        self.alwaysShowNameButtonList = []
        self.showDamageButtonList = []
        self.showsalesTextButtonList = []
        self.interface = None
        if app.WJ_SHOW_MOB_INFO:
            self.showMobInfoButtonList = []
        if app.__KW_OFFICIAL_LOOT_FILTER__:
            self.looting_system_button = None

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.__Initialize()
        print(" -------------------------------------- DESTROY GAME OPTION DIALOG")

    def BindInterface(self, interface):
        self.interface = interface

    def __Load_LoadScript(self, fileName):
        try:
            pyScriptLoader = ui.PythonScriptLoader()
            pyScriptLoader.LoadScriptFile(self, fileName)
        except BaseException:
            exception.Abort("OptionDialog.__Load_LoadScript")

    def __Load_BindObject(self):
        try:
            GetObject = self.GetChild
            self.titleBar = GetObject("titlebar")
            self.nameColorModeButtonList.append(GetObject("name_color_normal"))
            self.nameColorModeButtonList.append(GetObject("name_color_empire"))
            self.viewTargetBoardButtonList.append(GetObject("target_board_no_view"))
            self.viewTargetBoardButtonList.append(GetObject("target_board_view"))
            self.pvpModeButtonDict[player.PK_MODE_PEACE] = GetObject("pvp_peace")
            self.pvpModeButtonDict[player.PK_MODE_REVENGE] = GetObject("pvp_revenge")
            self.pvpModeButtonDict[player.PK_MODE_GUILD] = GetObject("pvp_guild")
            self.pvpModeButtonDict[player.PK_MODE_FREE] = GetObject("pvp_free")
            self.blockButtonList.append(GetObject("block_exchange_button"))
            self.blockButtonList.append(GetObject("block_party_button"))
            self.blockButtonList.append(GetObject("block_guild_button"))
            self.blockButtonList.append(GetObject("block_whisper_button"))
            self.blockButtonList.append(GetObject("block_friend_button"))
            self.blockButtonList.append(GetObject("block_party_request_button"))
            self.viewChatButtonList.append(GetObject("view_chat_on_button"))
            self.viewChatButtonList.append(GetObject("view_chat_off_button"))
            self.alwaysShowNameButtonList.append(GetObject("always_show_name_on_button"))
            self.alwaysShowNameButtonList.append(GetObject("always_show_name_off_button"))
            self.showDamageButtonList.append(GetObject("show_damage_on_button"))
            self.showDamageButtonList.append(GetObject("show_damage_off_button"))
            self.showsalesTextButtonList.append(GetObject("salestext_on_button"))
            self.showsalesTextButtonList.append(GetObject("salestext_off_button"))
            if app.WJ_SHOW_MOB_INFO:
                self.showMobInfoButtonList.append(GetObject("show_mob_level_button"))
                self.showMobInfoButtonList.append(GetObject("show_mob_AI_flag_button"))
            if app.__KW_OFFICIAL_LOOT_FILTER__:
                self.looting_system_button = GetObject("looting_system_button")
        except BaseException:
            exception.Abort("OptionDialog.__Load_BindObject")

    def __Load(self):
        self.__Load_LoadScript("uiscript/gameoptiondialog.py")
        self.__Load_BindObject()

        self.SetCenterPosition()

        self.titleBar.SetCloseEvent(ui.__mem_func__(self.Close))

        self.nameColorModeButtonList[0].SAFE_SetEvent(self.__OnClickNameColorModeNormalButton)
        self.nameColorModeButtonList[1].SAFE_SetEvent(self.__OnClickNameColorModeEmpireButton)

        self.viewTargetBoardButtonList[0].SAFE_SetEvent(self.__OnClickTargetBoardViewButton)
        self.viewTargetBoardButtonList[1].SAFE_SetEvent(self.__OnClickTargetBoardNoViewButton)

        self.pvpModeButtonDict[player.PK_MODE_PEACE].SAFE_SetEvent(self.__OnClickPvPModePeaceButton)
        self.pvpModeButtonDict[player.PK_MODE_REVENGE].SAFE_SetEvent(self.__OnClickPvPModeRevengeButton)
        self.pvpModeButtonDict[player.PK_MODE_GUILD].SAFE_SetEvent(self.__OnClickPvPModeGuildButton)
        self.pvpModeButtonDict[player.PK_MODE_FREE].SAFE_SetEvent(self.__OnClickPvPModeFreeButton)

        self.viewChatButtonList[0].SAFE_SetEvent(self.__OnClickViewChatOnButton)
        self.viewChatButtonList[1].SAFE_SetEvent(self.__OnClickViewChatOffButton)
        self.alwaysShowNameButtonList[0].SAFE_SetEvent(self.__OnClickAlwaysShowNameOnButton)
        self.alwaysShowNameButtonList[1].SAFE_SetEvent(self.__OnClickAlwaysShowNameOffButton)
        self.showDamageButtonList[0].SAFE_SetEvent(self.__OnClickShowDamageOnButton)
        self.showDamageButtonList[1].SAFE_SetEvent(self.__OnClickShowDamageOffButton)
        self.showsalesTextButtonList[0].SAFE_SetEvent(self.__OnClickSalesTextOnButton)
        self.showsalesTextButtonList[1].SAFE_SetEvent(self.__OnClickSalesTextOffButton)

        blockHandlers = (self.__OnClickBlockExchangeButton, self.__OnClickBlockPartyButton,
                         self.__OnClickBlockGuildButton, self.__OnClickBlockWhisperButton,
                         self.__OnClickBlockFriendButton, self.__OnClickBlockPartyRequest)
        for button, handler in zip(self.blockButtonList, blockHandlers):
            button.SetToggleUpEvent(handler)
            button.SetToggleDownEvent(handler)

        if app.WJ_SHOW_MOB_INFO:
            mobHandlers = (self.__OnClickShowMobLevelButton, self.__OnClickShowMobAIFlagButton)
            for button, handler in zip(self.showMobInfoButtonList, mobHandlers):
                button.SetToggleUpEvent(handler)
                button.SetToggleDownEvent(handler)

        self.__ClickRadioButton(self.nameColorModeButtonList, constInfo.GET_CHRNAME_COLOR_INDEX())
        self.__ClickRadioButton(self.viewTargetBoardButtonList, constInfo.GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD())
        self.__SetPeacePKMode()

        if app.__KW_OFFICIAL_LOOT_FILTER__:
            self.looting_system_button.SetEvent(ui.__mem_func__(self.__OnClickLootingSystemButton))

    def __OnClickBlockPartyRequest(self):
        self.__RequestBlockFlip(player.BLOCK_PARTY_REQUEST)

    def __OnClickViewChatOnButton(self):
        global viewChatMode
        viewChatMode = 1
        systemSetting.SetViewChatFlag(viewChatMode)
        self.RefreshViewChat()

    def __OnClickViewChatOffButton(self):
        global viewChatMode
        viewChatMode = 0
        systemSetting.SetViewChatFlag(viewChatMode)
        self.RefreshViewChat()

    def __OnClickAlwaysShowNameOnButton(self):
        systemSetting.SetAlwaysShowNameFlag(True)
        self.RefreshAlwaysShowName()

    def __OnClickAlwaysShowNameOffButton(self):
        systemSetting.SetAlwaysShowNameFlag(False)
        self.RefreshAlwaysShowName()

    def __OnClickShowDamageOnButton(self):
        systemSetting.SetShowDamageFlag(True)
        self.RefreshShowDamage()

    def __OnClickShowDamageOffButton(self):
        systemSetting.SetShowDamageFlag(False)
        self.RefreshShowDamage()

    def __OnClickSalesTextOnButton(self):
        systemSetting.SetShowSalesTextFlag(True)
        self.RefreshShowSalesText()
        # The shop boards belong to the game phase; the dialog reaches them only when asked to.
        import uiPrivateShopBuilder
        uiPrivateShopBuilder.UpdateADBoard()

    def __OnClickSalesTextOffButton(self):
        systemSetting.SetShowSalesTextFlag(False)
        self.RefreshShowSalesText()

    if app.WJ_SHOW_MOB_INFO:
        def __OnClickShowMobLevelButton(self):
            systemSetting.SetShowMobLevel(not systemSetting.IsShowMobLevel())
            self.RefreshShowMobInfo()

        def __OnClickShowMobAIFlagButton(self):
            systemSetting.SetShowMobAIFlag(not systemSetting.IsShowMobAIFlag())
            self.RefreshShowMobInfo()

        def RefreshShowMobInfo(self):
            self.__ShowToggle(self.showMobInfoButtonList[0], systemSetting.IsShowMobLevel())
            self.__ShowToggle(self.showMobInfoButtonList[1], systemSetting.IsShowMobAIFlag())

    @staticmethod
    def __ShowToggle(button, on):
        if on:
            button.Down()
        else:
            button.SetUp()

    @staticmethod
    def __ShowPair(buttonList, on):
        if on:
            buttonList[0].Down()
            buttonList[1].SetUp()
        else:
            buttonList[0].SetUp()
            buttonList[1].Down()

    def RefreshViewChat(self):
        self.__ShowPair(self.viewChatButtonList, systemSetting.IsViewChat())

    def RefreshAlwaysShowName(self):
        self.__ShowPair(self.alwaysShowNameButtonList, systemSetting.IsAlwaysShowName())

    def RefreshShowDamage(self):
        self.__ShowPair(self.showDamageButtonList, systemSetting.IsShowDamage())

    def RefreshShowSalesText(self):
        self.__ShowPair(self.showsalesTextButtonList, systemSetting.IsShowSalesText())

    if app.__KW_OFFICIAL_LOOT_FILTER__:
        def __OnClickLootingSystemButton(self):
            if self.interface:
                self.interface.OpenLootingSystemWindow()


# The settings this dialog shares with the other option dialogs; they reach these names through
# this module, where tests replace them.
_SHARED_NAMES = (net, chat, localeInfo)
_fragment.adopt(OptionDialog, _uioption_shared.GameSettings(sys.modules[__name__]))
