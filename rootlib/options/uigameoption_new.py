"""The categorised game options window: a column of categories with a text search and three
graphics presets beside the page of the chosen category. Every option applies at once, through
the client settings or, for what the server owns, a slash command; a page scrolls when the screen
is too low for the whole window."""
import _uioption_shared
import ui
import constInfo
import localeInfo
import uiScriptLocale
import dbg
import player
import chat
import net
import systemSetting
import snd
import pack
import app
import background

IMG_DIR = "new_game_options/"

_SEARCH_MIN_LENGTH = 3
_SCROLL_STEP = 51
_EXTRA_HEIGHT = 326
# The task bar along the bottom of the screen, which the window's height already leaves free.
_TASKBAR_HEIGHT = 40
_AUTO_PICKUP_COOLDOWN = 10

viewChatMode = 0

option_data = [{"category": getattr(localeInfo, "GAME_OPTIONS_CATEGORY_%d" % number)} for number in range(1, 8)]
if hasattr(systemSetting, "SetRainLevel"):
    option_data.append({"category": getattr(localeInfo, "GAME_OPTIONS_CATEGORY_8", "Gelismis Grafik")})

# The terrain texture sets of the maps that have a classic and a green one.
_TEXTURE_SETS = {
    "varek2_map_a1": ("textureset\\varek2_a1.txt", "textureset\\varek2_a1_old.txt"),
    "varek2_map_b1": ("textureset\\varek2_b1.txt", "textureset\\varek2_b1_old.txt"),
    "varek2_map_c1": ("textureset\\varek2_c1.txt", "textureset\\varek2_c1_old.txt"),
}

# The advanced graphics rows: button list, values by position, getter (the first three always).
_GRAFIK_ROWS = (
    ("grafikRainButtonList", (0, 1, 2, 3), "GetRainLevel"),
    ("grafikAnisoButtonList", (4, 8, 16), "GetAnisotropy"),
    ("grafikGlowButtonList", (0, 1), "GetHideOtherGlow"),
    ("grafikWindButtonList", (0, 1, 2, 3), "GetWindLevel"),
    ("grafikShadowButtonList", (0, 1, 2), "GetGraphicsLevel"),
    ("grafikFarButtonList", (0, 1), "GetFarView"),
    ("grafikTreeLightButtonList", (0, 1), "GetTreeLight"),
    ("grafikTerrainSkyButtonList", (0, 1), "GetTerrainLightSky"),
    ("grafikNormalFullButtonList", (0, 1), "GetNormalMapFull"),
    ("grafikWetButtonList", (0, 1), "GetWetGround"),
    ("grafikTerrainTileButtonList", (0, 1), "GetTerrainTile"),
    ("grafikShadowFineButtonList", (0, 1), "GetShadowFine"),
)

_PERFORMANCE_GRAPHICS = (("SetWindLevel", 0), ("SetGraphicsLevel", 0), ("SetFarView", 0), ("SetTreeLight", 0),
                         ("SetTerrainLightSky", 0), ("SetNormalMapFull", 0), ("SetWetGround", 0),
                         ("SetTerrainTile", 0), ("SetShadowFine", 0))

_BEST_GRAPHICS = (("SetAnisotropy", 16), ("SetGraphicsLevel", 2), ("SetFarView", 1), ("SetTreeLight", 1),
                  ("SetTerrainLightSky", 1), ("SetNormalMapFull", 1), ("SetWetGround", 1), ("SetTerrainTile", 1),
                  ("SetShadowFine", 1), ("SetGrass", 1))


def _HasSetting(*names):
    return all(hasattr(systemSetting, name) for name in names)


def _Guarded(function, *args):
    """One preset step whose failure is skipped without a word."""
    try:
        function(*args)
    except BaseException:
        pass


def _ShowPosition(buttonList, value):
    for position, button in enumerate(buttonList):
        if position == value:
            button.Down()
        else:
            button.SetUp()


def _ShowPair(buttonList, on):
    if on:
        buttonList[0].Down()
        buttonList[1].SetUp()
    else:
        buttonList[0].SetUp()
        buttonList[1].Down()


class NewGameOptionsWindow(ui.BoardWithTitleBar):
    def __del__(self):
        ui.BoardWithTitleBar.__del__(self)

    def Destroy(self):
        self.pvpModeButtonDict = {}
        self.blockButtonList = []
        self.viewChatButtonList = []
        self.alwaysShowNameButtonList = []
        self.showDamageButtonList = []
        self.showsalesTextButtonList = []
        self.cameraModeButtonList = []
        self.zaveChatButtonList = []
        self.categoryButtons = []
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AnimatedWndButtonList = []
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self.RenderTargetPreviewButtonList = []
        if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
            self.premium = []
        if app.QEL_ENABLE_DYNAMIC_FIELD_OF_VIEW:
            self.DynamicBtnList = []
        if app.QEL_ENABLE_DOG_MODE:
            self.dogModeButtonList = []
        if app.QEL_ENABLE_TEXTURE_CHANGER:
            self.texturesOptionButtonList = []
        if app.QEL_ENABLE_SKYBOX_CHANGER:
            self.showNightButtonList = []
        if app.QEL_ENABLE_FOG_FIX:
            self.fogButtonList = []
        if app.QEL_ENABLE_LEVEL_TEXT_SHOW:
            self.ChLevelText = []
        if app.QEL_ENABLE_NAME_OUTLINE:
            self.nameOutlineMobNpcButtonList = []
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.ctrlShopScale = None
        if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT:
            self.autoPickupBtnList = []
            self.autoPickupCooldown = 0
        self.ctrlStoneScale = None
        self.cameraPerspective = None
        self.ctrlDamageScale = None
        self.ctrlSoundVolume = None
        self.ctrlMusicVolume = None
        self.searchEdit = None
        self.searchButton = None
        self.CancelSearchButton = None
        self.search_bg = None

        for value in list(self.children.values()):
            if not value:
                continue
            if hasattr(value, "Hide"):
                value.Hide()
            if hasattr(value, "ClearDictionary"):
                value.ClearDictionary()
        self.children = {}
        self.Hide()

    def __init__(self):
        ui.BoardWithTitleBar.__init__(self)
        self.children = {}
        self.Destroy()
        self.__LoadWindow()
        self.SetTitleName(uiScriptLocale.GAMEOPTION_TITLE)

    def __LoadWindow(self):
        self.AddFlag("movable")
        self.AddFlag("attach")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate")
        self.SetCloseEvent(self.Close)

        extraHeight = _EXTRA_HEIGHT

        bg = ui.ExpandedImageBox()
        bg.SetParent(self)
        bg.AddFlag("attach")
        bg.SetPosition(9, 31)
        bg.LoadImage(IMG_DIR + "bg.tga")
        baseHeight = bg.GetHeight()
        width = bg.GetWidth()

        self.qelKucukEkran = False
        self.qelKaydirma = {}
        self.qelFazla = 0

        try:
            import wndMgr
            freeHeight = wndMgr.GetScreenHeight() - 40 - 41 - baseHeight
            if freeHeight < _EXTRA_HEIGHT:
                extraHeight = max(freeHeight, 0)
                self.qelKucukEkran = True
        except BaseException:
            extraHeight = _EXTRA_HEIGHT
            self.qelKucukEkran = False

        contentHeight = baseHeight + extraHeight
        self.qelGorunurY = contentHeight - 4 - 8

        # A background without height cannot be stretched: it is drawn as it is.
        if baseHeight > 0:
            bg.SetScale(1.0, float(contentHeight) / baseHeight)
        else:
            dbg.TraceError("NewGameOptions: the background %sbg.tga has no height" % IMG_DIR)
        bg.Show()
        self.children["bg"] = bg

        categoryBoard = ui.Window()
        categoryBoard.SetParent(self)
        categoryBoard.SetPosition(10, 33)
        categoryBoard.SetSize(169, contentHeight)
        categoryBoard.Show()
        self.children["categoryBoard"] = categoryBoard

        searchBoard = ui.Window()
        searchBoard.SetParent(self)
        searchBoard.SetPosition(10, 33)
        searchBoard.SetSize(218, 36)
        searchBoard.Show()
        self.children["searchBoard"] = searchBoard

        self.search_bg = ui.ImageBox()
        self.search_bg.SetParent(searchBoard)
        self.search_bg.SetPosition(5, 4)
        self.search_bg.LoadImage(IMG_DIR + "search_bg.png")
        self.search_bg.Show()
        searchWidth = self.search_bg.GetWidth()
        searchHeight = self.search_bg.GetHeight()

        self.searchButton = ui.Button()
        self.searchButton.SetParent(self.search_bg)
        self.searchButton.SetUpVisual(IMG_DIR + "btn_search_1.png")
        self.searchButton.SetOverVisual(IMG_DIR + "btn_search_2.png")
        self.searchButton.SetDownVisual(IMG_DIR + "btn_search_3.png")
        self.searchButton.SetPosition(searchWidth - self.searchButton.GetWidth() + 2, -2)
        self.searchButton.SAFE_SetEvent(self.StartSearch)
        self.searchButton.Show()

        self.CancelSearchButton = ui.Button()
        self.CancelSearchButton.SetParent(self.search_bg)
        self.CancelSearchButton.SetUpVisual(IMG_DIR + "search_btn_x_0.png")
        self.CancelSearchButton.SetOverVisual(IMG_DIR + "search_btn_x_1.png")
        self.CancelSearchButton.SetDownVisual(IMG_DIR + "search_btn_x_2.png")
        self.CancelSearchButton.SetPosition(searchWidth - 56, 2)
        self.CancelSearchButton.SAFE_SetEvent(self.OnPressNameEscapeKey)
        self.CancelSearchButton.Hide()

        self.searchEdit = ui.EditLine()
        self.searchEdit.SetParent(self.search_bg)
        self.searchEdit.SetMax(10)
        self.searchEdit.SetSize(searchWidth - self.searchButton.GetWidth() - self.CancelSearchButton.GetWidth() - 10,
                                15)
        self.searchEdit.SetPosition(10, searchHeight // 2 - 7)
        self.searchEdit.SetLimitWidth(self.searchEdit.GetWidth())
        self.searchEdit.SetOnIMEUpdateEvent(ui.__mem_func__(self.ShowHideCancelSearchButton))
        self.searchEdit.SetEscapeEvent(ui.__mem_func__(self.OnPressNameEscapeKey))
        self.searchEdit.SetReturnEvent(ui.__mem_func__(self.StartSearch))
        self.searchEdit.SetOutline()
        self.searchEdit.Show()

        self.children["filteringEnabled"] = False
        self.categoryButtons = []

        for index, entry in enumerate(option_data):
            button = ui.Button()
            button.SetParent(categoryBoard)
            button.SetUpVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/game/myshop_deco/select_btn_03.sub")
            button.SetPosition(10, searchHeight + 9 + index * (button.GetHeight() + 5))
            button.SetText(entry["category"])
            button.SAFE_SetEvent(self.ClickCategory, index)
            button.Show()
            self.children["titleBtn%d" % index] = button
            self.categoryButtons.append(button)
            self.children["optionWindow%d" % index] = self.CreateOptionWindow(bg, index)

        boardWidth, boardHeight = categoryBoard.GetWidth(), categoryBoard.GetHeight()
        presets = (
            ("performansPresetBtn", uiScriptLocale.GAMEOPTION_PERFORMANCE_PRESET, self.ApplyPerformancePreset),
            ("onerilenPresetBtn", uiScriptLocale.GAMEOPTION_RECOMMENDED_PRESET, self.ApplyRecommendedPreset),
            ("enKalitePresetBtn", getattr(uiScriptLocale, "GAMEOPTION_BEST_PRESET", "En Kaliteli"),
             self.ApplyBestPreset),
        )
        presetHeight = 0
        for order, (name, text, event) in enumerate(presets):
            button = ui.Button()
            button.SetParent(categoryBoard)
            button.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
            button.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
            button.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
            button.SetText(text)
            if order == 0:
                presetHeight = button.GetHeight()
            y = boardHeight - (order + 1) * presetHeight - 14 - 8 * order
            button.SetPosition((boardWidth - button.GetWidth()) // 2, y)
            button.SAFE_SetEvent(event)
            button.Show()
            self.children[name] = button

        if self.qelKucukEkran:
            scrollBar = ui.ScrollBar()
            scrollBar.SetParent(bg)
            scrollBar.SetPosition(width - 19, 4)
            scrollBar.SetScrollBarSize(self.qelGorunurY)
            scrollBar.SetScrollEvent(ui.__mem_func__(self.__QelKaydirmaCubugu))
            scrollBar.Hide()
            self.children["qelKaydirmaCubugu"] = scrollBar

        self.ClickCategory(0)

        self.SetSize(width + 19, contentHeight + 41)
        self.SetCenterPosition()
        self.__KeepAboveTaskBar()

    def __KeepAboveTaskBar(self):
        # The window is as high as the screen above the task bar allows, but centring it on the
        # whole screen lowers it by half the bar: it is lifted to end where the bar begins.
        try:
            import wndMgr
            lowest = wndMgr.GetScreenHeight() - _TASKBAR_HEIGHT - self.GetHeight()
        except BaseException:
            return
        x, y = self.GetLocalPosition()
        if y > lowest:
            self.SetPosition(x, max(lowest, 0))

    # -----------------------------------------------------------------------------------------
    # Search

    def ShowHideCancelSearchButton(self):
        if not self.searchEdit:
            return
        if self.searchEdit.GetText() == "":
            self.CancelSearchButton.Hide()
        else:
            self.CancelSearchButton.Show()
            self.CancelSearchButton.SetPosition(self.search_bg.GetWidth() - 56, 2)

    def OnPressNameEscapeKey(self):
        if not self.searchEdit:
            return
        self.searchEdit.SetText("")
        self.searchEdit.SetFocus()
        self.ShowHideCancelSearchButton()
        self.ClickCategory(0)

    def StartSearch(self):
        text = self.searchEdit.GetText().strip().lower()
        if len(text) < _SEARCH_MIN_LENGTH:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_OPTIONS_SEARCH_ERROR_1)
            return

        self.children["filteringEnabled"] = True

        if "filterWindow" in self.children:
            previous = self.children["filterWindow"]
            previous.Hide()
            previous.ClearDictionary()
            del self.children["filterWindow"]

        filterWindow = ui.ScriptWindow()
        filterWindow.SetParent(self.children["bg"])
        ui.PythonScriptLoader().LoadScriptFile(filterWindow, "UIScript/New_game_options/game_option_filter")
        self.children["filterWindow"] = filterWindow

        for index in range(len(option_data)):
            page = self.children.get("optionWindow%d" % index)
            if page:
                page.Hide()

        self.LoadCategoryOptions(filterWindow, -1)

        available = self.children["bg"].GetHeight() - 40
        nextY = 0
        found = False
        for row in getattr(filterWindow, "Children", []):
            if nextY + row.GetHeight() > available:
                row.Hide()
            elif self.__RecursiveSearch(row, text):
                row.Show()
                row.SetPosition(0, nextY)
                nextY += row.GetHeight()
                found = True
            else:
                row.Hide()

        if found:
            filterWindow.Show()
        else:
            filterWindow.Hide()
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.GAME_OPTIONS_SEARCH_ERROR_3)

    def __RecursiveSearch(self, parent, text):
        if hasattr(parent, "GetText"):
            try:
                if text in parent.GetText().lower():
                    return True
            except Exception:
                pass
        for child in getattr(parent, "Children", None) or []:
            if self.__RecursiveSearch(child, text):
                return True
        return False

    def Open(self):
        self.RefreshBlock()
        self.Show()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    # -----------------------------------------------------------------------------------------
    # Categories and pages

    def ClickCategory(self, optionType):
        if "filteringEnabled" in self.children:
            self.children["filteringEnabled"] = False
            if "filterWindow" in self.children:
                self.children["filterWindow"].Hide()

        for index, button in enumerate(self.categoryButtons):
            if index == optionType:
                button.Down()
                button.Disable()
            else:
                button.SetUp()
                button.Enable()

        for index in range(len(option_data)):
            page = self.children.get("optionWindow%d" % index)
            if page:
                page.Hide()

        self.children["optionType"] = optionType

        page = self.children.get("optionWindow%d" % optionType)
        if page:
            self.LoadCategoryOptions(page, optionType)
            page.Show()

        self.__QelKaydirmaKur(optionType)

    def CreateOptionWindow(self, windowBG, optionIndex):
        window = ui.ScriptWindow()
        window.SetParent(windowBG)
        try:
            fileName = "UIScript/New_game_options/game_option_%d" % optionIndex
            loader = ui.PythonScriptLoader()
            if pack.Exist(fileName):
                loader.LoadScriptFile(window, fileName)
                self.LoadCategoryOptions(window, optionIndex)
            else:
                dbg.TraceError("[NewGameOptions]Can't find script window for index: %d" % optionIndex)
        except Exception as error:
            dbg.TraceError("NewGameOptions.LoadScript - %s" % error)

        if window.GetWidth() > 0:
            window.Show()
        else:
            window.Hide()
        return window

    def __Searching(self):
        return self.children.get("filteringEnabled")

    def LoadCategoryOptions(self, scriptWindow, optionIndex):
        try:
            GetObject = scriptWindow.GetChild
            if optionIndex == 0 or self.__Searching():
                self.__LoadPlayPage(GetObject)
            if optionIndex == 1 or self.__Searching():
                self.__LoadInterfacePage(GetObject)
            if optionIndex == 2 or self.__Searching():
                self.__LoadViewPage(GetObject)
            if optionIndex == 3 or self.__Searching():
                self.__LoadEffectPage(GetObject)
            if optionIndex == 4 or self.__Searching():
                self.__LoadScreenPage(GetObject)
            if optionIndex == 4:
                self.__LoadScreenFilters(GetObject)
            if optionIndex == 5 or self.__Searching():
                self.__LoadWorldPage(scriptWindow, GetObject)
            if optionIndex == 7 and hasattr(systemSetting, "SetRainLevel"):
                self.__LoadGrafikPage(GetObject)
            if optionIndex == 6 or self.__Searching():
                self.__LoadSoundPage(GetObject)
        except Exception as error:
            dbg.TraceError("LoadCategoryOptions : %s" % error)

    def __LoadPlayPage(self, GetObject):
        self.pvpModeButtonDict = {}
        self.blockButtonList = []

        pvpRows = ((player.PK_MODE_PEACE, "pvp_peace", self.__OnClickPvPModePeaceButton),
                   (player.PK_MODE_REVENGE, "pvp_revenge", self.__OnClickPvPModeRevengeButton),
                   (player.PK_MODE_GUILD, "pvp_guild", self.__OnClickPvPModeGuildButton),
                   (player.PK_MODE_FREE, "pvp_free", self.__OnClickPvPModeFreeButton))
        for mode, name, handler in pvpRows:
            self.pvpModeButtonDict[mode] = GetObject(name)
            self.pvpModeButtonDict[mode].SAFE_SetEvent(handler)
        self.__SetPeacePKMode()

        blockRows = (("block_exchange_button", self.__OnClickBlockExchangeButton),
                     ("block_party_button", self.__OnClickBlockPartyButton),
                     ("block_guild_button", self.__OnClickBlockGuildButton),
                     ("block_whisper_button", self.__OnClickBlockWhisperButton),
                     ("block_friend_button", self.__OnClickBlockFriendButton),
                     ("block_party_request_button", self.__OnClickBlockPartyRequest))
        for name, handler in blockRows:
            button = GetObject(name)
            button.SetToggleUpEvent(handler)
            button.SetToggleDownEvent(handler)
            self.blockButtonList.append(button)
        self.RefreshBlock()

        if app.QEL_ENABLE_LEVEL_TEXT_SHOW:
            self.ChLevelText = [GetObject("ChLevelText_0"), GetObject("ChLevelText_1")]
            self.ChLevelText[0].SetEvent(ui.__mem_func__(self.ToggleChLevelText), True)
            self.ChLevelText[1].SetEvent(ui.__mem_func__(self.ToggleChLevelText), False)
            self.RefreshChLevelText()

        self.cameraModeButtonList = []
        cameraRows = (("camera_short", self.__OnClickCameraModeShortButton),
                      ("camera_middle", self.__OnClickCameraModeMiddleButton),
                      ("camera_long", self.__OnClickCameraModeLongButton))
        for name, handler in cameraRows:
            self.cameraModeButtonList.append(GetObject(name))
            self.cameraModeButtonList[-1].SAFE_SetEvent(handler)
        self.__ClickRadioButton(self.cameraModeButtonList, constInfo.GET_CAMERA_MAX_DISTANCE_INDEX())

        if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT:
            self.autoPickupBtnList = []
            for name, enable in (("auto_pickup_on", True), ("auto_pickup_off", False)):
                self.autoPickupBtnList.append(GetObject(name))
                self.autoPickupBtnList[-1].SetEvent(ui.__mem_func__(self.__OnClickAutoPickup), enable)
            self.RefreshAutoPickup()
            constInfo.auto_pickup_refresh_callback = ui.__mem_func__(self.RefreshAutoPickup)
        else:
            GetObject("auto_pickup_window").Hide()

        self.zaveChatButtonList = []
        for name, flag in (("zave_chat_on", True), ("zave_chat_off", False)):
            self.zaveChatButtonList.append(GetObject(name))
            self.zaveChatButtonList[-1].SetEvent(ui.__mem_func__(self.__OnClickZaveChat), flag)
        self.RefreshZaveChat()

    def __BindPair(self, GetObject, attribute, names, handlers):
        # The row's list is replaced before its first lookup, so a page that lacks a later button
        # leaves the buttons found so far in it.
        buttons = []
        setattr(self, attribute, buttons)
        for name, handler in zip(names, handlers):
            buttons.append(GetObject(name))
            buttons[-1].SAFE_SetEvent(handler)

    def __LoadInterfacePage(self, GetObject):
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.__BindPair(GetObject, "AnimatedWndButtonList", ("animated_on_button", "animated_off_button"),
                            (self.__OnClickAnimatedWnd, self.__OnClickAnimatedWnd))
            self.RefreshAnimatedWnd()
        else:
            GetObject("animated_window").Hide()

        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            self.__BindPair(
                GetObject, "RenderTargetPreviewButtonList",
                ("render_target_preview_on_button", "render_target_preview_off_button"),
                (self.__OnClickRenderTargetPreview, self.__OnClickRenderTargetPreview))
            self.RefreshRenderTargetPreview()
        else:
            GetObject("render_target_preview_window").Hide()

        if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
            self.__BindPair(GetObject, "premium", ("premium_on", "premium_off"),
                            (self._premium_on, self._premium_off))
            self.RefreshPremium()

        self.__BindPair(GetObject, "viewChatButtonList", ("view_chat_on_button", "view_chat_off_button"),
                        (self.__OnClickViewChatOnButton, self.__OnClickViewChatOffButton))
        self.RefreshViewChat()

    def __LoadViewPage(self, GetObject):
        self.alwaysShowNameButtonList = []

        if app.QEL_ENABLE_GRAPHIC_ON_OFF:
            self.objeButtonList = []
            objectRows = (("Shadow_settings", self.__OnClickShadowOff, self.__OnClickShadowOn),
                          ("Tree_settings", self.__OnClickTreeOff, self.__OnClickTreeOn),
                          ("Structure_settings", self.__OnClickStructureOff, self.__OnClickStructureOn))
            for name, up, down in objectRows:
                self.objeButtonList.append(GetObject(name))
                self.objeButtonList[-1].SetToggleUpEvent(ui.__mem_func__(up))
                self.objeButtonList[-1].SetToggleDownEvent(ui.__mem_func__(down))
            self.RefreshObjectSettings()

            self.modelButtonList = []
            modelRows = (("Model_Pet_settings", self.__OnClickModelPetOff, self.__OnClickModelPetOn),
                         ("Model_Mount_settings", self.__OnClickModelMountOff, self.__OnClickModelMountOn))
            for name, up, down in modelRows:
                self.modelButtonList.append(GetObject(name))
                self.modelButtonList[-1].SetToggleUpEvent(ui.__mem_func__(up))
                self.modelButtonList[-1].SetToggleDownEvent(ui.__mem_func__(down))
            self.RefreshModelSettings()

        if app.QEL_ENABLE_DYNAMIC_FIELD_OF_VIEW:
            self.__BindPair(GetObject, "DynamicBtnList", ("Dynamic_0", "Dynamic_1"),
                            (self.__OnClickDynamicOff, self.__OnClickDynamicOn))
            self.RefreshDynamic()

        if app.QEL_ENABLE_DOG_MODE:
            self.__BindPair(GetObject, "dogModeButtonList", ("dog_mode_open", "dog_mode_close"),
                            (self.__OnClickDogButton, self.__OffClickDogButton))
            self.RefreshDogMode()

        for name in ("always_show_name_on_button", "always_show_name_off_button"):
            self.alwaysShowNameButtonList.append(GetObject(name))
            self.alwaysShowNameButtonList[-1].SAFE_SetEvent(self.__OnClickAlwaysShowName)
        self.RefreshAlwaysShowName()

        if app.QEL_ENABLE_NAME_OUTLINE:
            self.__BindPair(
                GetObject, "nameOutlineMobNpcButtonList", ("name_outline_show_button", "name_outline_hide_button"),
                (self.__OnClickNameOutlineMobNpc, self.__OnClickNameOutlineMobNpc))
            self.RefreshNameOutlineMobNpc()
        else:
            GetObject("name_outline_window").Hide()

    def __LoadEffectPage(self, GetObject):
        if not app.QEL_ENABLE_GRAPHIC_ON_OFF:
            return

        self.charEffectBtnList = []
        for level, name in enumerate(("character_effect_on", "character_effect_off", "character_effect_only")):
            self.charEffectBtnList.append(GetObject(name))
            self.charEffectBtnList[-1].SAFE_SetEvent(self.__OnClickCharacterEffect, level)

        self.__BindPair(GetObject, "mobEffectBtnList", ("mob_effect_effect_on", "mob_effect_effect_off"),
                        (self.__OnClickMobEffectOn, self.__OnClickMobEffectOff))
        self.RefreshEffectSettings()

        if hasattr(systemSetting, "GetMobHitEffect"):
            onButton, offButton = GetObject("mob_hit_effect_on"), GetObject("mob_hit_effect_off")
            self.mobHitEffectBtnList = [onButton, offButton]
            onButton.SAFE_SetEvent(self.__OnClickMobHitEffect, 1)
            offButton.SAFE_SetEvent(self.__OnClickMobHitEffect, 0)
            self.RefreshMobHitEffect()
        else:
            GetObject("mob_hit_effect_window").Hide()

        if hasattr(systemSetting, "GetHitEffectMob"):
            self.hitEffectBtnDict = {}
            for key in ("mob", "pc"):
                onButton, offButton = GetObject("hit_effect_%s_on" % key), GetObject("hit_effect_%s_off" % key)
                self.hitEffectBtnDict[key] = [onButton, offButton]
                onButton.SAFE_SetEvent(self.__OnClickHitEffect, key, 1)
                offButton.SAFE_SetEvent(self.__OnClickHitEffect, key, 0)
            self.RefreshHitEffect()
        else:
            GetObject("hit_effect_mob_window").Hide()
            GetObject("hit_effect_pc_window").Hide()

    def __LoadSlider(self, GetObject, attribute, name, position, handler):
        slider = GetObject(name)
        setattr(self, attribute, slider)
        slider.SetSliderPos(position)
        slider.SetEvent(ui.__mem_func__(handler))

    def __LoadScreenPage(self, GetObject):
        if app.QEL_ENABLE_FOG_FIX:
            self.fogButtonList = []
            for name, handler in (("fog_on", self.__OnClickFogModeOnButton),
                                  ("fog_off", self.__OnClickFogModeOffButton)):
                self.fogButtonList.append(GetObject(name))
                self.fogButtonList[-1].SAFE_SetEvent(handler)
            self.RefreshFogMode()

        if app.QEL_ENABLE_DAMAGE_SCALE_SYSTEM:
            position = (max(0.5, systemSetting.GetDamageScale()) - 0.5) / 1.0
            self.__LoadSlider(GetObject, "ctrlDamageScale", "damage_scale_controller", position,
                              self.OnChangeDamageScale)

        if app.QEL_ENABLE_STONE_SCALE_SYSTEM:
            self.__LoadSlider(GetObject, "ctrlStoneScale", "stone_scale_controller",
                              float(systemSetting.GetStoneScale()), self.OnChangeStoneScale)

        if app.QEL_ENABLE_PERSPECTIVE_VIEW:
            self.__LoadSlider(GetObject, "cameraPerspective", "camera_perspective_controller",
                              systemSetting.GetFieldPerspective() / 100.0, self.OnChangeFieldPerspective)

        if app.ENABLE_ZUBSHOP_RENEWAL:
            position = systemSetting.GetShopRangeView() / 10000.0
            self.__LoadSlider(GetObject, "ctrlShopScale", "shop_scale_controller", position,
                              self._OnSlideShopRangeView)

        self.showsalesTextButtonList = []
        for name, handler in (("salestext_on_button", self.__OnClickSalesTextOn),
                              ("salestext_off_button", self.__OnClickSalesTextOff)):
            self.showsalesTextButtonList.append(GetObject(name))
            self.showsalesTextButtonList[-1].SAFE_SetEvent(handler)
        self.RefreshShowSalesText()

    def __LoadPositionRow(self, GetObject, attribute, pattern, values, handler):
        buttons = []
        setattr(self, attribute, buttons)
        for value in values:
            button = GetObject(pattern % value)
            button.SAFE_SetEvent(handler, value)
            buttons.append(button)

    def __LoadScreenFilters(self, GetObject):
        self.screenSharpenButtonList = []
        self.screenDeathGrayButtonList = []
        if _HasSetting("SetSharpen", "SetDeathGray"):
            self.__LoadPositionRow(GetObject, "screenSharpenButtonList", "sharpen_%d_button", range(4),
                                   self.__OnClickScreenSharpen)
            self.__LoadPositionRow(GetObject, "screenDeathGrayButtonList", "deathgray_%d_button", range(2),
                                   self.__OnClickScreenDeathGray)
            self.RefreshScreenFilter()
        else:
            GetObject("sharpen_window").Hide()
            GetObject("deathgray_window").Hide()

        self.screenDungeonLightButtonList = []
        if _HasSetting("SetDungeonLight", "GetDungeonLight"):
            self.__LoadPositionRow(GetObject, "screenDungeonLightButtonList", "dungeonlight_%d_button", range(2),
                                   self.__OnClickScreenDungeonLight)
            self.RefreshDungeonLight()
        else:
            GetObject("dungeonlight_window").Hide()

        self.screenGrassButtonList = []
        if _HasSetting("SetGrass", "GetGrass"):
            self.__LoadPositionRow(GetObject, "screenGrassButtonList", "grass_%d_button", range(4),
                                   self.__OnClickScreenGrass)
            self.RefreshGrass()
        else:
            GetObject("grass_window").Hide()

    def __LoadWorldPage(self, scriptWindow, GetObject):
        if app.QEL_ENABLE_SKYBOX_CHANGER:
            self.showNightButtonList = []
            for number in range(1, 24):
                button = scriptWindow.GetChild2("showNight_%d_button" % number)
                if not button:
                    break
                button.SetEvent(self.__OnClickShowNight, number - 1)
                self.showNightButtonList.append(button)
            self.RefreshShowNight()

        if app.QEL_ENABLE_TEXTURE_CHANGER:
            self.__BindPair(
                GetObject, "texturesOptionButtonList", ("texture_classic", "texture_green"),
                (self.__OnClickChangeTextureClassic, self.__OnClickChangeTextureGreen))
            self.RefreshTextures()

    def __LoadGatedRow(self, GetObject, attribute, pattern, values, handler, function):
        buttons = []
        setattr(self, attribute, buttons)
        for value in values:
            button = GetObject(pattern % value)
            if hasattr(systemSetting, function):
                button.SAFE_SetEvent(handler, value)
                buttons.append(button)
            else:
                button.Hide()

    def __LoadGrafikPage(self, GetObject):
        self.__LoadPositionRow(GetObject, "grafikRainButtonList", "rain_%d_button", range(4),
                               self.__OnClickGrafikRain)
        self.__LoadPositionRow(GetObject, "grafikAnisoButtonList", "aniso_%d_button", (4, 8, 16),
                               self.__OnClickGrafikAniso)

        self.grafikGlowButtonList = [GetObject("glow_show_button"), GetObject("glow_hide_button")]
        self.grafikGlowButtonList[0].SAFE_SetEvent(self.__OnClickGrafikGlow, 0)
        self.grafikGlowButtonList[1].SAFE_SetEvent(self.__OnClickGrafikGlow, 1)

        gatedRows = (("grafikWindButtonList", "wind_%d_button", range(4), self.__OnClickGrafikWind, "SetWindLevel"),
                     ("grafikShadowButtonList", "shadow_%d_button", range(3), self.__OnClickGrafikShadow,
                      "SetGraphicsLevel"),
                     ("grafikFarButtonList", "far_%d_button", range(2), self.__OnClickGrafikFar, "SetFarView"),
                     ("grafikTreeLightButtonList", "treelight_%d_button", range(2), self.__OnClickGrafikTreeLight,
                      "SetTreeLight"),
                     ("grafikTerrainSkyButtonList", "terrainsky_%d_button", range(2),
                      self.__OnClickGrafikTerrainSky, "SetTerrainLightSky"),
                     ("grafikNormalFullButtonList", "normalfull_%d_button", range(2),
                      self.__OnClickGrafikNormalFull, "SetNormalMapFull"),
                     ("grafikWetButtonList", "wet_%d_button", range(2), self.__OnClickGrafikWet, "SetWetGround"))
        for attribute, pattern, values, handler, function in gatedRows:
            self.__LoadGatedRow(GetObject, attribute, pattern, values, handler, function)

        self.grafikTerrainTileButtonList = []
        if _HasSetting("SetTerrainTile", "GetTerrainTile"):
            self.__LoadPositionRow(GetObject, "grafikTerrainTileButtonList", "terraintile_%d_button", range(2),
                                   self.__OnClickGrafikTerrainTile)
        else:
            GetObject("terraintile_window").Hide()

        self.grafikShadowFineButtonList = []
        if _HasSetting("SetShadowFine", "GetShadowFine"):
            self.__LoadPositionRow(GetObject, "grafikShadowFineButtonList", "shadowfine_%d_button", range(2),
                                   self.__OnClickGrafikShadowFine)
        else:
            GetObject("shadowfine_window").Hide()

        self.RefreshGrafikPlus()

    def __LoadSoundPage(self, GetObject):
        self.__LoadSlider(GetObject, "ctrlSoundVolume", "sound_volume_controller",
                          systemSetting.GetSoundVolume() / 5.0, self.OnChangeSoundVolume)
        self.__LoadSlider(GetObject, "ctrlMusicVolume", "music_volume_controller",
                          float(systemSetting.GetMusicVolume()), self.OnChangeMusicVolume)

    # -----------------------------------------------------------------------------------------
    # Play and interface options

    def OnChangePKMode(self):
        self.__RefreshPVPButtonList()

    def __SetPeacePKMode(self):
        self.__SetPKMode(player.PK_MODE_PEACE)

    def __SetPKMode(self, mode):
        for button in self.pvpModeButtonDict.values():
            button.SetUp()
        if mode in self.pvpModeButtonDict:
            self.pvpModeButtonDict[mode].Down()

    def __CheckPvPProtectedLevelPlayer(self):
        if player.GetStatus(player.LEVEL) < constInfo.PVPMODE_PROTECTED_LEVEL:
            self.__SetPeacePKMode()
            chat.AppendChat(
                chat.CHAT_TYPE_INFO,
                localeInfo.OPTION_PVPMODE_PROTECT %
                (constInfo.PVPMODE_PROTECTED_LEVEL))
            return True
        return False

    def __RefreshPVPButtonList(self):
        self.__SetPKMode(player.GetPKMode())

    def __RequestPKMode(self, command, needsGuild=False):
        if self.__CheckPvPProtectedLevelPlayer():
            return
        self.__RefreshPVPButtonList()
        if needsGuild and 0 == player.GetGuildID():
            return
        if constInfo.PVPMODE_ENABLE:
            net.SendChatPacket(command, chat.CHAT_TYPE_TALKING)

    def __OnClickPvPModePeaceButton(self):
        self.__RequestPKMode("/pkmode 0")

    def __OnClickPvPModeRevengeButton(self):
        self.__RequestPKMode("/pkmode 1")

    def __OnClickPvPModeFreeButton(self):
        self.__RequestPKMode("/pkmode 2")

    def __OnClickPvPModeGuildButton(self):
        self.__RequestPKMode("/pkmode 4", needsGuild=True)

    def RefreshBlock(self):
        if not self.blockButtonList:
            return
        for index, button in enumerate(self.blockButtonList):
            if constInfo.blockMode & (1 << index):
                button.Down()
            else:
                button.SetUp()

    def OnBlockMode(self, mode):
        constInfo.blockMode = mode
        self.RefreshBlock()

    def __RequestBlockFlip(self, flag):
        # The buttons and the stored mask follow the server's answer, not the click.
        net.SendChatPacket("/setblockmode " + str(constInfo.blockMode ^ flag))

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

    def __OnClickBlockPartyRequest(self):
        self.__RequestBlockFlip(player.BLOCK_PARTY_REQUEST)

    def __OnClickAutoPickup(self, enable):
        if enable == constInfo.auto_pickup_active:
            self.__ClickRadioButton(self.autoPickupBtnList, 0 if enable else 1)
            return

        now = app.GetTime()
        if self.autoPickupCooldown != 0 and now < self.autoPickupCooldown:
            self.__ClickRadioButton(self.autoPickupBtnList, 0 if constInfo.auto_pickup_active else 1)
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.AUTO_PICKUP_COOLDOWN % int(self.autoPickupCooldown - now))
            return

        self.autoPickupCooldown = now + _AUTO_PICKUP_COOLDOWN
        self.__ClickRadioButton(self.autoPickupBtnList, 0 if enable else 1)
        net.SendChatPacket("/a9pdxfoql2qs")

    def RefreshZaveChat(self):
        if not self.zaveChatButtonList:
            return
        self.__ClickRadioButton(self.zaveChatButtonList, 0 if systemSetting.IsShowZaveChat() else 1)

    def __OnClickZaveChat(self, bOnOff):
        systemSetting.SetShowZaveChat(bOnOff)
        self.RefreshZaveChat()

    def RefreshShowSalesText(self):
        if not self.showsalesTextButtonList:
            return
        _ShowPair(self.showsalesTextButtonList, systemSetting.IsShowSalesText())

    def __UpdateShopBoards(self):
        try:
            import uiPrivateShopBuilder
            uiPrivateShopBuilder.UpdateADBoard()
        except BaseException:
            pass

    def __OnClickSalesTextOn(self):
        systemSetting.SetShowSalesTextFlag(1)
        self.RefreshShowSalesText()
        self.__UpdateShopBoards()

    def __OnClickSalesTextOff(self):
        systemSetting.SetShowSalesTextFlag(0)
        self.RefreshShowSalesText()
        self.__UpdateShopBoards()

    def RefreshAutoPickup(self):
        if not getattr(self, "autoPickupBtnList", None):
            return
        self.__ClickRadioButton(self.autoPickupBtnList, 0 if constInfo.auto_pickup_active else 1)
        self.autoPickupCooldown = app.GetTime() + _AUTO_PICKUP_COOLDOWN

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

    def RefreshViewChat(self):
        _ShowPair(self.viewChatButtonList, systemSetting.IsViewChat())

    def RefreshShowDamage(self):
        _ShowPair(self.showDamageButtonList, systemSetting.IsShowDamage())

    def __OnClickShowDamage(self):
        systemSetting.SetShowDamageFlag(not systemSetting.IsShowDamage())
        self.RefreshShowDamage()

    def OnChangeSoundVolume(self):
        pos = self.ctrlSoundVolume.GetSliderPos()
        snd.SetSoundVolumef(pos)
        systemSetting.SetSoundVolumef(pos)

    def OnChangeMusicVolume(self):
        pos = self.ctrlMusicVolume.GetSliderPos()
        snd.SetMusicVolume(pos * net.GetFieldMusicVolume())
        systemSetting.SetMusicVolume(pos)

    if app.QEL_ENABLE_LEVEL_TEXT_SHOW:
        def RefreshChLevelText(self):
            _ShowPair(self.ChLevelText, systemSetting.GetLevelTextIsShow())

        def ToggleChLevelText(self, bOnOff):
            systemSetting.SetLevelTextIsShow(bOnOff)
            self.RefreshChLevelText()

    def __ClickRadioButton(self, buttonList, buttonIndex):
        _uioption_shared.ClickRadioButton(buttonList, buttonIndex)

    def __SetCameraMode(self, index):
        constInfo.SET_CAMERA_MAX_DISTANCE_INDEX(index)
        self.__ClickRadioButton(self.cameraModeButtonList, index)

    def __OnClickCameraModeShortButton(self):
        self.__SetCameraMode(0)

    def __OnClickCameraModeMiddleButton(self):
        self.__SetCameraMode(1)

    def __OnClickCameraModeLongButton(self):
        self.__SetCameraMode(2)

    if app.QEL_ENABLE_ANIMATED_WINDOW:
        def RefreshAnimatedWnd(self):
            value = 1 if systemSetting.GetAnimatedWnd() else 0
            self.AnimatedWndButtonList[value].SetUp()
            self.AnimatedWndButtonList[1 - value].Down()

        def __OnClickAnimatedWnd(self):
            systemSetting.SetAnimatedWnd(not systemSetting.GetAnimatedWnd())
            self.RefreshAnimatedWnd()

    if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
        def RefreshRenderTargetPreview(self):
            value = 1 if systemSetting.GetRenderTargetPreview() else 0
            self.RenderTargetPreviewButtonList[value].SetUp()
            self.RenderTargetPreviewButtonList[1 - value].Down()

        def __OnClickRenderTargetPreview(self):
            systemSetting.SetRenderTargetPreview(not systemSetting.GetRenderTargetPreview())
            self.RefreshRenderTargetPreview()

    if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
        def _premium_on(self):
            systemSetting.SetPremiumAffect(True)
            self.RefreshPremium()

        def _premium_off(self):
            systemSetting.SetPremiumAffect(False)
            self.RefreshPremium()

        def RefreshPremium(self):
            _ShowPair(self.premium, systemSetting.IsEnablePremiumAffect())

    if app.QEL_ENABLE_DYNAMIC_FIELD_OF_VIEW:
        def RefreshDynamic(self):
            _ShowPosition(self.DynamicBtnList[:2], 1 if int(systemSetting.GetDynamicFieldOfView()) else 0)

        def __OnClickDynamicOn(self):
            # The dynamic field of view stays off on this map.
            if background.GetCurrentMapName() != "varek2_map_t3":
                systemSetting.SetDynamicFieldOfView(True)
            self.RefreshDynamic()

        def __OnClickDynamicOff(self):
            systemSetting.SetDynamicFieldOfView(False)
            self.RefreshDynamic()

    if app.QEL_ENABLE_DOG_MODE:
        def __OnClickDogButton(self):
            systemSetting.SetDogMode(True)
            self.RefreshDogMode()

        def __OffClickDogButton(self):
            systemSetting.SetDogMode(False)
            self.RefreshDogMode()

        def RefreshDogMode(self):
            _ShowPair(self.dogModeButtonList, systemSetting.GetDogMode())

    if app.QEL_ENABLE_DAMAGE_SCALE_SYSTEM:
        def OnChangeDamageScale(self):
            systemSetting.SetDamageScale(0.5 + self.ctrlDamageScale.GetSliderPos() * 1.0)

    if app.QEL_ENABLE_STONE_SCALE_SYSTEM:
        def OnChangeStoneScale(self):
            systemSetting.SetStoneScale(self.ctrlStoneScale.GetSliderPos())

    if app.QEL_ENABLE_PERSPECTIVE_VIEW:
        def OnChangeFieldPerspective(self):
            if not self.cameraPerspective:
                return
            systemSetting.SetFieldPerspective(float(self.cameraPerspective.GetSliderPos()) * 100)

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def _OnSlideShopRangeView(self):
            systemSetting.SetShopRangeView(self.ctrlShopScale.GetSliderPos() * 10000.0)

    # -----------------------------------------------------------------------------------------
    # Graphics, screen and effect options

    if app.QEL_ENABLE_FOG_FIX:
        def __OnClickFogModeOnButton(self):
            systemSetting.SetFogMode(True)
            background.SetFogMode(True)
            self.RefreshFogMode()

        def __OnClickFogModeOffButton(self):
            systemSetting.SetFogMode(False)
            background.SetFogMode(False)
            self.RefreshFogMode()

        def RefreshFogMode(self):
            _ShowPair(self.fogButtonList, systemSetting.GetFogMode())

    def __OnClickGrafikRain(self, seviye):
        systemSetting.SetRainLevel(seviye)
        self.RefreshGrafikPlus()

    def __OnClickGrafikAniso(self, deger):
        systemSetting.SetAnisotropy(deger)
        self.RefreshGrafikPlus()

    def __OnClickGrafikWind(self, seviye):
        systemSetting.SetWindLevel(seviye)
        self.RefreshGrafikPlus()

    def __OnClickGrafikShadow(self, seviye):
        systemSetting.SetGraphicsLevel(seviye)
        self.RefreshGrafikPlus()

    def __OnClickGrafikTreeLight(self, kip):
        systemSetting.SetTreeLight(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikTerrainSky(self, kip):
        systemSetting.SetTerrainLightSky(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikNormalFull(self, kip):
        systemSetting.SetNormalMapFull(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikWet(self, kip):
        systemSetting.SetWetGround(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikTerrainTile(self, kip):
        systemSetting.SetTerrainTile(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikShadowFine(self, kip):
        systemSetting.SetShadowFine(kip)
        self.RefreshGrafikPlus()

    def __OnClickScreenSharpen(self, seviye):
        systemSetting.SetSharpen(seviye)
        self.RefreshScreenFilter()

    def __OnClickScreenDeathGray(self, kip):
        systemSetting.SetDeathGray(kip)
        self.RefreshScreenFilter()

    def RefreshScreenFilter(self):
        if not _HasSetting("GetSharpen", "GetDeathGray"):
            return
        sharpenButtons, sharpen = getattr(self, "screenSharpenButtonList", []), systemSetting.GetSharpen()
        deathGrayButtons, deathGray = getattr(self, "screenDeathGrayButtonList", []), systemSetting.GetDeathGray()
        _ShowPosition(sharpenButtons, sharpen)
        _ShowPosition(deathGrayButtons, deathGray)

    def __OnClickScreenDungeonLight(self, kip):
        systemSetting.SetDungeonLight(kip)
        self.RefreshDungeonLight()

    def RefreshDungeonLight(self):
        if not _HasSetting("GetDungeonLight"):
            return
        _ShowPosition(getattr(self, "screenDungeonLightButtonList", []), systemSetting.GetDungeonLight())

    def __OnClickScreenGrass(self, kip):
        systemSetting.SetGrass(kip)
        self.RefreshGrass()

    def RefreshGrass(self):
        if not _HasSetting("GetGrass"):
            return
        _ShowPosition(getattr(self, "screenGrassButtonList", []), systemSetting.GetGrass())

    def __OnClickGrafikFar(self, kip):
        systemSetting.SetFarView(kip)
        self.RefreshGrafikPlus()

    def __OnClickGrafikGlow(self, gizle):
        systemSetting.SetHideOtherGlow(gizle)
        self.RefreshGrafikPlus()

    def RefreshGrafikPlus(self):
        if not _HasSetting("SetRainLevel"):
            return
        rows = []
        for order, (attribute, values, getter) in enumerate(_GRAFIK_ROWS):
            if order >= 3 and not _HasSetting(getter):
                continue
            rows.append((getattr(self, attribute, []), values, getattr(systemSetting, getter)()))
        for buttons, values, current in rows:
            for button, value in zip(buttons, values):
                if value == current:
                    button.Down()
                else:
                    button.SetUp()

    if app.QEL_ENABLE_SKYBOX_CHANGER:
        def __OnClickShowNight(self, index):
            systemSetting.SetSkyBoxMode(index)
            self.RefreshShowNight()

        def RefreshShowNight(self):
            mode = systemSetting.GetSkyBoxMode()
            for index, button in enumerate(self.showNightButtonList):
                base = "new_game_options/skybox/sky%d" % (index + 1)
                if index == mode:
                    button.SetUpVisual(base + "_2.png")
                    button.SetOverVisual(base + "_2.png")
                else:
                    button.SetUpVisual(base + ".png")
                    button.SetOverVisual(base + "_1.png")
                button.SetUp()

    if app.QEL_ENABLE_TEXTURE_CHANGER:
        def __ChangeTextures(self, green):
            systemSetting.SetGreenTexturesMode(green)
            self.RefreshTextures()
            if not background.GetCurrentMapName():
                return
            sets = _TEXTURE_SETS.get(str(background.GetCurrentMapName()))
            if sets is None:
                return
            background.TextureChange(sets[1] if green else sets[0])

        def __OnClickChangeTextureClassic(self):
            self.__ChangeTextures(False)

        def __OnClickChangeTextureGreen(self):
            self.__ChangeTextures(True)

        def RefreshTextures(self):
            _ShowPair(self.texturesOptionButtonList, not systemSetting.IsGreenTexturesMode())

    def RefreshAlwaysShowName(self):
        if not self.alwaysShowNameButtonList:
            return
        _ShowPair(self.alwaysShowNameButtonList, systemSetting.IsAlwaysShowName())

    def __OnClickAlwaysShowName(self):
        systemSetting.SetAlwaysShowNameFlag(not systemSetting.IsAlwaysShowName())
        self.RefreshAlwaysShowName()

    if app.QEL_ENABLE_NAME_OUTLINE:
        def RefreshNameOutlineMobNpc(self):
            if not app.QEL_ENABLE_NAME_OUTLINE or not self.nameOutlineMobNpcButtonList:
                return
            _ShowPair(self.nameOutlineMobNpcButtonList, systemSetting.IsShowNameOutlineMobNpc())

        def __OnClickNameOutlineMobNpc(self):
            systemSetting.SetShowNameOutlineMobNpcFlag(0 if systemSetting.IsShowNameOutlineMobNpc() else 1)
            self.RefreshNameOutlineMobNpc()
            import textTail
            textTail.UpdateNameOutlineForAll()

    if app.QEL_ENABLE_GRAPHIC_ON_OFF:
        def __OnClickShadowOn(self):
            systemSetting.SetShadowShow(1)
            background.SetShadowLevel(background.SHADOW_ALL)

        def __OnClickShadowOff(self):
            systemSetting.SetShadowShow(0)
            background.SetShadowLevel(background.SHADOW_NONE)

        def __OnClickTreeOn(self):
            systemSetting.SetTreeShow(1)
            background.SetVisiblePart(background.PART_TREE, True)

        def __OnClickTreeOff(self):
            systemSetting.SetTreeShow(0)
            background.SetVisiblePart(background.PART_TREE, False)

        def __OnClickStructureOn(self):
            systemSetting.SetStructureShow(1)
            background.SetVisiblePart(background.PART_OBJECT, True)

        def __OnClickStructureOff(self):
            systemSetting.SetStructureShow(0)
            background.SetVisiblePart(background.PART_OBJECT, False)

        def RefreshObjectSettings(self):
            getters = (systemSetting.GetShadowShow, systemSetting.GetTreeShow, systemSetting.GetStructureShow)
            for index, getter in enumerate(getters):
                if getter():
                    self.objeButtonList[index].Down()
                else:
                    self.objeButtonList[index].SetUp()

        def __OnClickModelPetOn(self):
            systemSetting.SetPetShow(0)

        def __OnClickModelPetOff(self):
            systemSetting.SetPetShow(1)

        def __OnClickModelMountOn(self):
            systemSetting.SetMountShow(0)

        def __OnClickModelMountOff(self):
            systemSetting.SetMountShow(1)

        def RefreshModelSettings(self):
            # Pressed while the model is hidden: the flag is 0.
            for index, getter in enumerate((systemSetting.GetPetShow, systemSetting.GetMountShow)):
                if getter():
                    self.modelButtonList[index].SetUp()
                else:
                    self.modelButtonList[index].Down()

        def __OnClickCharacterEffect(self, level):
            systemSetting.SetEffectLevel(level)
            self.RefreshEffectSettings()

        def __OnClickMobEffectOn(self):
            systemSetting.SetMobEffect(1)
            self.RefreshEffectSettings()

        def __OnClickMobEffectOff(self):
            systemSetting.SetMobEffect(0)
            self.RefreshEffectSettings()

        def __OnClickMobHitEffect(self, flag):
            systemSetting.SetMobHitEffect(flag)
            self.RefreshMobHitEffect()

        def RefreshMobHitEffect(self):
            _ShowPair(self.mobHitEffectBtnList, systemSetting.GetMobHitEffect())

        def __OnClickHitEffect(self, ad, flag):
            if ad == "mob":
                systemSetting.SetHitEffectMob(flag)
            else:
                systemSetting.SetHitEffectPC(flag)
            self.RefreshHitEffect()

        def RefreshHitEffect(self):
            values = {"mob": systemSetting.GetHitEffectMob(), "pc": systemSetting.GetHitEffectPC()}
            for key in ("mob", "pc"):
                _ShowPair(self.hitEffectBtnDict[key], values[key])

        def RefreshEffectSettings(self):
            _ShowPosition(self.charEffectBtnList, systemSetting.GetEffectLevel())
            _ShowPair(self.mobEffectBtnList, systemSetting.GetMobEffect())

    # -----------------------------------------------------------------------------------------
    # Presets

    def __ApplyPlayPreset(self, values):
        global viewChatMode
        viewChatMode = values["viewChat"]
        systemSetting.SetViewChatFlag(values["viewChat"])
        _Guarded(self.RefreshViewChat)
        _Guarded(systemSetting.SetShowDamageFlag, True)
        _Guarded(systemSetting.SetLevelTextIsShow, True)
        _Guarded(systemSetting.SetAlwaysShowNameFlag, values["alwaysShowName"])
        _Guarded(constInfo.SET_CAMERA_MAX_DISTANCE_INDEX, values["camera"])
        _Guarded(self.__ClickRadioButton, self.cameraModeButtonList, values["camera"])

        if app.QEL_ENABLE_ANIMATED_WINDOW:
            _Guarded(systemSetting.SetAnimatedWnd, False)
        if app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
            systemSetting.SetRenderTargetPreview(values["renderTarget"])
            _Guarded(self.RefreshRenderTargetPreview)
        if app.QEL_ENABLE_PREMIUM_AFFECT_HIDE:
            systemSetting.SetPremiumAffect(True)
            _Guarded(self.RefreshPremium)
        if app.QEL_ENABLE_DOG_MODE:
            systemSetting.SetDogMode(True)
            _Guarded(self.RefreshDogMode)
        if app.QEL_ENABLE_DAMAGE_SCALE_SYSTEM:
            _Guarded(systemSetting.SetDamageScale, 0.5)
            _Guarded(lambda: self.ctrlDamageScale.SetSliderPos(0.0))
        if app.QEL_ENABLE_STONE_SCALE_SYSTEM:
            _Guarded(systemSetting.SetStoneScale, 0.0)
            _Guarded(lambda: self.ctrlStoneScale.SetSliderPos(0.0))
        if app.QEL_ENABLE_PERSPECTIVE_VIEW:
            _Guarded(systemSetting.SetFieldPerspective, 0)
            _Guarded(lambda: self.cameraPerspective.SetSliderPos(0.0))
        if app.ENABLE_ZUBSHOP_RENEWAL:
            _Guarded(systemSetting.SetShopRangeView, values["shopRange"])
            _Guarded(lambda: self.ctrlShopScale.SetSliderPos(values["shopSlider"]))
        if app.QEL_ENABLE_FOG_FIX:
            systemSetting.SetFogMode(True)
            background.SetFogMode(True)
            _Guarded(self.RefreshFogMode)
        if app.QEL_ENABLE_SKYBOX_CHANGER:
            systemSetting.SetSkyBoxMode(0)
            _Guarded(self.RefreshShowNight)

    def __ApplyPerformanceGraphics(self):
        if _HasSetting("SetRainLevel"):
            systemSetting.SetRainLevel(0)
            systemSetting.SetAnisotropy(4)
            systemSetting.SetHideOtherGlow(1)
            for name, value in _PERFORMANCE_GRAPHICS:
                if _HasSetting(name):
                    getattr(systemSetting, name)(value)
            _Guarded(self.RefreshGrafikPlus)
        if _HasSetting("SetSharpen", "SetDeathGray"):
            systemSetting.SetSharpen(0)
            _Guarded(self.RefreshScreenFilter)
        if _HasSetting("SetDungeonLight"):
            systemSetting.SetDungeonLight(0)
            _Guarded(self.RefreshDungeonLight)
        if _HasSetting("SetGrass"):
            systemSetting.SetGrass(0)
            _Guarded(self.RefreshGrass)

    def __ApplyWorldPreset(self, values):
        if app.QEL_ENABLE_NAME_OUTLINE:
            systemSetting.SetShowNameOutlineMobNpcFlag(0)

            def refreshOutlines():
                self.RefreshNameOutlineMobNpc()
                import textTail
                textTail.UpdateNameOutlineForAll()
            _Guarded(refreshOutlines)

        if app.QEL_ENABLE_GRAPHIC_ON_OFF:
            shown = values["worldShown"]
            systemSetting.SetShadowShow(shown)
            background.SetShadowLevel(3 if shown else 0)
            systemSetting.SetTreeShow(shown)
            background.SetVisiblePart(background.PART_TREE, bool(shown))
            systemSetting.SetStructureShow(1)
            background.SetVisiblePart(background.PART_OBJECT, True)
            systemSetting.SetPetShow(1)
            systemSetting.SetMountShow(1)
            systemSetting.SetEffectLevel(values["effectLevel"])
            systemSetting.SetMobEffect(0)
            _Guarded(self.RefreshObjectSettings)
            _Guarded(self.RefreshModelSettings)
            _Guarded(self.RefreshEffectSettings)

        if app.QEL_ENABLE_RENEWAL_PICKUP_AFFECT and not constInfo.auto_pickup_active:
            constInfo.auto_pickup_active = True
            net.SendChatPacket("/a9pdxfoql2qs")
            _Guarded(self.RefreshAutoPickup)

        _Guarded(systemSetting.SaveConfig)

    def ApplyPerformancePreset(self):
        try:
            self.__ApplyPlayPreset({"viewChat": 0, "alwaysShowName": False, "camera": 0, "renderTarget": False,
                                    "shopRange": 600.0, "shopSlider": 0.0})
            self.__ApplyPerformanceGraphics()
            self.__ApplyWorldPreset({"worldShown": 0, "effectLevel": 1})
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiScriptLocale.GAMEOPTION_PERFORMANCE_APPLIED)
        except Exception as error:
            dbg.TraceError("ApplyPerformancePreset error: %s" % error)

    def ApplyRecommendedPreset(self):
        try:
            self.__ApplyPlayPreset({"viewChat": 1, "alwaysShowName": True, "camera": 1, "renderTarget": True,
                                    "shopRange": 2800.0, "shopSlider": 0.5})
            self.__ApplyWorldPreset({"worldShown": 1, "effectLevel": 2})
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiScriptLocale.GAMEOPTION_RECOMMENDED_APPLIED)
        except Exception as error:
            dbg.TraceError("ApplyRecommendedPreset error: %s" % error)

    def ApplyBestPreset(self):
        try:
            for name, value in _BEST_GRAPHICS:
                if _HasSetting(name):
                    _Guarded(getattr(systemSetting, name), value)
            _Guarded(self.RefreshGrafikPlus)
            _Guarded(self.RefreshGrass)

            if app.QEL_ENABLE_GRAPHIC_ON_OFF:
                def showWorld():
                    systemSetting.SetShadowShow(1)
                    background.SetShadowLevel(3)
                    systemSetting.SetTreeShow(1)
                    background.SetVisiblePart(background.PART_TREE, True)
                    systemSetting.SetStructureShow(1)
                    background.SetVisiblePart(background.PART_OBJECT, True)
                _Guarded(showWorld)
                _Guarded(self.RefreshObjectSettings)

            _Guarded(systemSetting.SaveConfig)
            chat.AppendChat(chat.CHAT_TYPE_INFO,
                            getattr(uiScriptLocale, "GAMEOPTION_BEST_APPLIED", "En kaliteli ayarlar uygulandi."))
        except Exception as error:
            dbg.TraceError("ApplyBestPreset error: %s" % error)

    # -----------------------------------------------------------------------------------------
    # Scrolling on a low screen

    def __QelKaydirmaKur(self, optionType):
        if not getattr(self, "qelKucukEkran", False):
            return
        page = self.children.get("optionWindow%d" % optionType)
        scrollBar = self.children.get("qelKaydirmaCubugu")
        if not page:
            return

        if not hasattr(page, "qelIlk"):
            page.qelIlk = []
            for row in getattr(page, "Children", None) or []:
                if row and hasattr(row, "GetLocalPosition") and hasattr(row, "IsShow"):
                    page.qelIlk.append((row, tuple(row.GetLocalPosition()), row.IsShow()))

        content = 0
        for row, (x, y), shown in page.qelIlk:
            if shown:
                content = max(content, y + row.GetHeight())

        overflow = max(content - self.qelGorunurY, 0)
        overflow = (overflow + _SCROLL_STEP - 1) // _SCROLL_STEP * _SCROLL_STEP
        offset = min(max(self.qelKaydirma.get(optionType, 0), 0), overflow)
        self.qelKaydirma[optionType] = offset
        self.qelFazla = overflow

        for row, (x, y), shown in page.qelIlk:
            if not shown:
                continue
            newY = y - offset
            row.SetPosition(x, newY)
            if newY < 0 or newY + row.GetHeight() > self.qelGorunurY:
                row.Hide()
            else:
                row.Show()

        if not scrollBar:
            return
        if overflow > 0:
            self.qelKurulum = True
            try:
                scrollBar.SetMiddleBarSize(float(self.qelGorunurY) / max(1, content))
                scrollBar.SetScrollStep(float(_SCROLL_STEP) / overflow)
                scrollBar.SetPos(float(offset) / overflow)
            except BaseException:
                pass
            self.qelKurulum = False
            scrollBar.Show()
            scrollBar.SetTop()
        else:
            scrollBar.Hide()

    def __QelKaydirmaCubugu(self):
        if getattr(self, "qelKurulum", False):
            return
        scrollBar = self.children.get("qelKaydirmaCubugu")
        overflow = getattr(self, "qelFazla", 0)
        if not scrollBar or not overflow > 0:
            return
        category = self.children.get("optionType", 0)
        steps = int(scrollBar.GetPos() * overflow / float(_SCROLL_STEP) + 0.5)
        self.qelKaydirma[category] = steps * _SCROLL_STEP
        self.__QelKaydirmaKur(category)

    def OnMouseWheel(self, nLen):
        if not getattr(self, "qelKucukEkran", False) or not getattr(self, "qelFazla", 0) > 0:
            return False
        category = self.children.get("optionType", 0)
        offset = self.qelKaydirma.get(category, 0)
        if nLen > 0:
            offset = max(offset - _SCROLL_STEP, 0)
        else:
            offset += _SCROLL_STEP
        self.qelKaydirma[category] = offset
        self.__QelKaydirmaKur(category)
        return True

    def Close(self):
        if self.searchEdit:
            self.searchEdit.SetText("")
        self.children["filteringEnabled"] = False
        if "filterWindow" in self.children:
            self.children["filterWindow"].Hide()
        self.Hide()
