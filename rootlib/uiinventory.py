"""The main character's inventory window and the side windows around it: the costume window,
the belt inventory, the side-button column, the bravery cape window with its tab and slider,
and the inventory tabs of the paged equipment panel."""
import ui
import player
import mouseModule
import net
import app
import snd
import item
import chat
import chr
import uiScriptLocale
import uiRefine
import uiAttachVarek
import uiPickMoney
import uiCommon
import localeInfo
import constInfo
import ime
import wndMgr
import dbg
import exception
import _py2compat
import weakref

if app.QEL_ENABLE_EVOLUTION_SYSTEM:
    import uiattachevolution
if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
    import changelook
if app.QEL_ENABLE_CHECKINOUT:
    import exchange
if app.QEL_ENABLE_SPLIT_ITEMS:
    import uiPickSplitItem
if app.ENABLE_ACCE_COSTUME_SYSTEM:
    import acce
if app.ENABLE_ZUBSHOP_RENEWAL:
    import zubshop
if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
    import uiAttachBonus

# The private shop builder is a window of the trade issue; until its module exists, a private
# shop can only be open, which the player state tells.
try:
    import uiPrivateShopBuilder
except ImportError:
    uiPrivateShopBuilder = None

# Imported for the modules' own set-up only.
_IMPORTED_ONLY = (uiScriptLocale, wndMgr)

ITEM_FLAG_APPLICABLE = 1 << 14

if app.QEL_ENABLE_NEW_BRAVE_CAPE:
    DISTANCE = 4000
    BRAVE_CAPE_ITEM_IDX = 199999
    BRAVE_CAPE_ENABLE_RANGE = True
    IMG_DIR = "bravery_cape/"

_PICK_SOUND = "sound/ui/pick.wav"
_MONEY_SOUND = "sound/ui/money.wav"

_HIDDEN_LOOK = ("hidecostume/button_hide_0.tga", "hidecostume/button_hide_1.tga", "hidecostume/button_hide_0.tga")
_SHOWN_LOOK = ("hidecostume/button_show_0.tga", "hidecostume/button_show_1.tga", "hidecostume/button_show_0.tga")

_SAFEBOX_PAGE = "SafeBox"
_SELF_STACK_SCROLLS = (71052, 71051, 71084, 71085)
_BONUS_ITEMS = (88898, 88899, 88900, 88901, 88902, 88903)
_BONUS_CHANGERS = (71151, 76023, 71084, 88899, 88900, 88901, 88902, 88903, 88904, 88905, 88906, 88907, 88908)
_EVOLUTION_ITEM = 39092
_BONUS_ITEM = 88898
_REMOVE_SOCKET_ITEMS = (200059, 200060)
_ACCESSORY_SOCKET_ITEM = 200058
_SASH_MATERIAL_COLOUR = (36.0 / 255.0, 222.0 / 255.0, 3.0 / 255.0, 1.0)


def _IsBuildingPrivateShop():
    if uiPrivateShopBuilder is None:
        return bool(player.IsOpenPrivateShop())
    return uiPrivateShopBuilder.IsBuildingPrivateShop()


def _HiddenCostumeState(part):
    """The stored hidden state of a costume part as the server last reported it."""
    if part == 1:
        return constInfo.HIDDEN_BODY_COSTUME
    if part == 2:
        return constInfo.HIDDEN_HAIR_COSTUME
    if part == 3:
        return constInfo.HIDDEN_ACCE_COSTUME if app.ENABLE_ACCE_COSTUME_SYSTEM else 0
    if part == 4:
        return constInfo.HIDDEN_WEAPON_COSTUME if app.ENABLE_WEAPON_COSTUME_SYSTEM else 0
    if part == 5:
        return constInfo.HIDDEN_WING_COSTUME if app.QEL_ENABLE_WING_COSTUME_SYSTEM else 0
    return 0


def _SendHideCostume(part):
    # The request always asks for the opposite of the stored state; the server's report sets it.
    net.SendChatPacket("/hide_costume %d %d" % (part, 0 if _HiddenCostumeState(part) else 1))


def _SetHideLook(button, hide):
    up, over, down = _HIDDEN_LOOK if hide else _SHOWN_LOOK
    button.SetUpVisual(up)
    button.SetOverVisual(over)
    button.SetDownVisual(down)
    if hide:
        button.Down()
    else:
        button.SetUp()


def _BindSlotEvents(slotWindow, owner, emptySlotTooltip=False):
    slotWindow.SetSelectEmptySlotEvent(ui.__mem_func__(owner.SelectEmptySlot))
    slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(owner.SelectItemSlot))
    slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    slotWindow.SetUseSlotEvent(ui.__mem_func__(owner.UseItemSlot))
    slotWindow.SetOverInItemEvent(ui.__mem_func__(owner.OverInItem))
    slotWindow.SetOverOutItemEvent(ui.__mem_func__(owner.OverOutItem))
    if emptySlotTooltip:
        slotWindow.SetOverEmptySlotEvent(ui.__mem_func__(owner.OnOverEmptySlot))


class CostumeWindow(ui.ScriptWindow):
    def __init__(self, wndInventory):
        if not app.ENABLE_COSTUME_SYSTEM:
            exception.Abort("What do you do?")
            return
        if not wndInventory:
            exception.Abort("wndInventory parameter must be set to InventoryWindow")
            return
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isLoaded = 0
        self.wndInventory = wndInventory
        self.wndEquip = None
        self.wndGlow = None
        self.visibleBtnList = []
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.wndInventory = None

    def Show(self):
        self.__LoadWindow()
        self.RefreshCostumeSlot()
        ui.ScriptWindow.Show(self)

    def Close(self):
        self.Hide()

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/CostumeWindow.py")
        except Exception:
            exception.Abort("CostumeWindow.LoadWindow.LoadObject")
            return
        try:
            wndEquip = self.GetChild("CostumeSlot")
            self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
        except Exception:
            exception.Abort("CostumeWindow.LoadWindow.BindObject")
            return
        emptySlotTooltip = bool(app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP)
        _BindSlotEvents(wndEquip, self.wndInventory, emptySlotTooltip)
        self.wndEquip = wndEquip
        self.wndGlow = None
        if hasattr(item, "EQUIPMENT_GLOW_WEAPON") and "GlowSlot" in self.ElementDictionary:
            wndGlow = self.GetChild("GlowSlot")
            _BindSlotEvents(wndGlow, self.wndInventory, emptySlotTooltip)
            self.wndGlow = wndGlow
        if not app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            return
        self.visibleBtnList = []
        try:
            for name in ("CostumeBodyToolTipButton", "CostumeHairToolTipButton", "CostumeAcceToolTipButton",
                         "CostumeWeaponToolTipButton", "CostumePetToolTipButton", "CostumeWingToolTipButton",
                         "CostumeMountToolTipButton"):
                self.visibleBtnList.append(self.GetChild(name))
            self.__BindToggle(0, 1)
            self.__BindToggle(1, 2)
            self.visibleBtnList[2].Hide()
            if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__BindToggle(3, 4)
            for index in (4, 5, 6):
                self.visibleBtnList[index].Hide()
            if constInfo.QEL_ENABLE_HIDE_COSTUME_WINDOW == 1:
                for button in self.visibleBtnList:
                    button.Hide()
            self.RefreshVisibleCostume()
        except Exception:
            self.visibleBtnList = []

    def __BindToggle(self, index, part):
        button = self.visibleBtnList[index]
        button.SetToggleUpEvent(ui.__mem_func__(self.__VisibleCostume), part, 0)
        button.SetToggleDownEvent(ui.__mem_func__(self.__VisibleCostume), part, 1)

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if not self.visibleBtnList:
                return
            self.__SetHideEvent(0, constInfo.HIDDEN_BODY_COSTUME)
            self.__SetHideEvent(1, constInfo.HIDDEN_HAIR_COSTUME)
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__SetHideEvent(2, constInfo.HIDDEN_ACCE_COSTUME)
            if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.__SetHideEvent(5, constInfo.HIDDEN_WING_COSTUME)
            if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__SetHideEvent(3, constInfo.HIDDEN_WEAPON_COSTUME)

        def __SetHideEvent(self, slot, hide=False):
            if slot >= len(self.visibleBtnList):
                return
            _SetHideLook(self.visibleBtnList[slot], hide)

        def __VisibleCostume(self, part, hidden):
            _SendHideCostume(part)

    def __KostumBosYuva(self, slotIndex):
        try:
            interface = constInfo.GetInterfaceInstance()
            if interface and interface.tooltipItem:
                interface.tooltipItem.HideToolTip()
        except Exception:
            pass

    def RefreshCostumeSlot(self):
        setItemSlot = self.wndEquip.SetItemSlot
        positions = [item.COSTUME_SLOT_START + i for i in range(item.COSTUME_SLOT_COUNT)]
        if app.ENABLE_WEAPON_COSTUME_SYSTEM:
            positions.append(item.COSTUME_SLOT_WEAPON)
        if app.QEL_ENABLE_COSTUME_PET_SYSTEM:
            positions.append(item.COSTUME_SLOT_PET)
        if app.ENABLE_PVM_SHIELD:
            positions.append(item.EQUIPMENT_PVM_SHIELD)
        positions.extend(item.EQUIPMENT_RING_1 + i for i in range(9))
        for position in positions:
            setItemSlot(position, player.GetItemIndex(position), 0)
        self.wndEquip.RefreshSlot()
        wndGlow = getattr(self, "wndGlow", None)
        if wndGlow:
            for position in (item.EQUIPMENT_GLOW_WEAPON, item.EQUIPMENT_GLOW_ARMOR):
                wndGlow.SetItemSlot(position, player.GetItemIndex(position), 0)
            wndGlow.RefreshSlot()


class BeltInventoryWindow(ui.ScriptWindow):
    def __init__(self, wndInventory):
        if not app.ENABLE_NEW_EQUIPMENT_SYSTEM:
            exception.Abort("What do you do?")
            return
        if not wndInventory:
            exception.Abort("wndInventory parameter must be set to InventoryWindow")
            return
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isLoaded = 0
        self.wndInventory = wndInventory
        self.wndBeltInventoryLayer = None
        self.wndBeltInventorySlot = None
        self.expandBtn = None
        self.minBtn = None
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.wndInventory = None

    def Show(self, openBeltSlot=False):
        self.__LoadWindow()
        self.RefreshSlot()
        ui.ScriptWindow.Show(self)
        if openBeltSlot:
            self.OpenInventory()
        else:
            self.CloseInventory()

    def Close(self):
        self.Hide()

    def IsOpeningInventory(self):
        return bool(self.wndBeltInventoryLayer and self.wndBeltInventoryLayer.IsShow())

    def OpenInventory(self):
        self.wndBeltInventoryLayer.Show()
        self.expandBtn.Hide()
        if not localeInfo.IsARABIC():
            self.AdjustPositionAndSize()

    def CloseInventory(self):
        self.wndBeltInventoryLayer.Hide()
        self.expandBtn.Show()
        if not localeInfo.IsARABIC():
            self.AdjustPositionAndSize()

    def GetBasePosition(self):
        x, y = self.wndInventory.GetGlobalPosition()
        return x - 148, y + 241

    def AdjustPositionAndSize(self):
        bx, by = self.GetBasePosition()
        if self.IsOpeningInventory():
            self.SetPosition(bx, by)
            self.SetSize(self.ORIGINAL_WIDTH, self.GetHeight())
        else:
            self.SetPosition(bx + 138, by)
            self.SetSize(10, self.GetHeight())

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/BeltInventoryWindow.py")
        except Exception:
            exception.Abort("BeltInventoryWindow.LoadWindow.LoadObject")
            return
        try:
            self.ORIGINAL_WIDTH = self.GetWidth()
            wndBeltInventorySlot = self.GetChild("BeltInventorySlot")
            self.wndBeltInventoryLayer = self.GetChild("BeltInventoryLayer")
            self.expandBtn = self.GetChild("ExpandBtn")
            self.minBtn = self.GetChild("MinimizeBtn")
            self.expandBtn.SetEvent(ui.__mem_func__(self.OpenInventory))
            self.minBtn.SetEvent(ui.__mem_func__(self.CloseInventory))
            if localeInfo.IsARABIC():
                self.expandBtn.SetPosition(self.expandBtn.GetWidth() - 2, 15)
                self.wndBeltInventoryLayer.SetPosition(self.wndBeltInventoryLayer.GetWidth() - 5, 0)
                self.minBtn.SetPosition(self.minBtn.GetWidth() + 3, 15)
            cover = "d:/quor vuva/ui/game/quest/slot_button_01.sub"
            for i in range(item.BELT_INVENTORY_SLOT_COUNT):
                wndBeltInventorySlot.SetCoverButton(item.BELT_INVENTORY_SLOT_START + i, cover, cover, cover,
                                                    "d:/quor vuva/ui/game/belt_inventory/slot_disabled.tga",
                                                    False, False)
        except Exception:
            exception.Abort("BeltInventoryWindow.LoadWindow.BindObject")
            return
        owner = self.wndInventory
        wndBeltInventorySlot.SetOverInItemEvent(ui.__mem_func__(owner.OverInItem))
        wndBeltInventorySlot.SetOverOutItemEvent(ui.__mem_func__(owner.OverOutItem))
        wndBeltInventorySlot.SetUnselectItemSlotEvent(ui.__mem_func__(owner.UseItemSlot))
        wndBeltInventorySlot.SetUseSlotEvent(ui.__mem_func__(owner.UseItemSlot))
        wndBeltInventorySlot.SetSelectEmptySlotEvent(ui.__mem_func__(owner.SelectEmptySlot))
        wndBeltInventorySlot.SetSelectItemSlotEvent(ui.__mem_func__(owner.SelectItemSlot))
        self.wndBeltInventorySlot = wndBeltInventorySlot

    def RefreshSlot(self):
        slot = self.wndBeltInventorySlot
        for i in range(item.BELT_INVENTORY_SLOT_COUNT):
            position = item.BELT_INVENTORY_SLOT_START + i
            slot.SetItemSlot(position, player.GetItemIndex(position), player.GetItemCount(position))
            slot.SetAlwaysRenderCoverButton(position, True)
            if player.IsAvailableBeltInventoryCell(position):
                slot.EnableCoverButton(position)
            else:
                slot.DisableCoverButton(position)
        slot.RefreshSlot()


if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
    class InventorySideButtons(ui.ScriptWindow):
        # Index, interface method and the switch that keeps the button.
        _SWITCHED_BUTTONS = (
            (0, "OpenAutoHunt", "QEL_ENABLE_AUTO_HUNT"),
            (1, "ToggleZubshopSearchShopBoard", "ENABLE_ZUBSHOP_RENEWAL"),
            (2, "ToggleSwitchbotWindow", "QEL_ENABLE_SWITCHBOT"),
            (3, "OpenExchangeLog", "QEL_ENABLE_EXCHANGE_LOG"),
            (4, "OpenRewardWindow", "QEL_ENABLE_REWARD_SYSTEM"),
            (6, "OpenAutoSellList", "QEL_ENABLE_ITEM_BULK_DELETE_SELL"),
            (8, "OpenRangeShop", "QEL_ENABLE_RANGE_NPC_SYSTEM"),
        )

        def __init__(self):
            ui.ScriptWindow.__init__(self)
            if app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.isLoaded = 0
            self.btnList = []
            self.interface = None
            self.inventoryWindow = None
            self.__LoadWindow()

        def __del__(self):
            ui.ScriptWindow.__del__(self)

        @ui.WindowDestroy
        def Destroy(self):
            self.ClearDictionary()
            self.btnList = []
            self.interface = None
            self.inventoryWindow = None

        def SetInventoryWindow(self, wnd):
            self.inventoryWindow = wnd

        def OnTop(self):
            if self.inventoryWindow and self.inventoryWindow.IsShow():
                self.inventoryWindow.SetTop()

        def __LoadWindow(self):
            if self.isLoaded:
                return
            self.isLoaded = 1
            try:
                ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/inventorysidebuttons.py")
            except Exception:
                exception.Abort("inventorysidebuttons.__LoadWindow.LoadObject")
                return
            try:
                for i in range(11):
                    self.btnList.append(self.GetChild("SideButton_%02d" % (i + 1)))
            except Exception:
                exception.Abort("inventorysidebuttons.__LoadWindow.BindObject")

        def BindInterface(self, interface):
            self.interface = interface
            if not self.interface:
                return
            if not self.btnList:
                return
            for index, method, switch in self._SWITCHED_BUTTONS:
                if getattr(app, switch):
                    self.btnList[index].SetEvent(ui.__mem_func__(getattr(interface, method)))
                else:
                    self.btnList[index].Hide()
                if index == 4:
                    self.__BindArenaButton(interface)
                elif index == 6:
                    self.btnList[7].SetEvent(ui.__mem_func__(interface.OpenWikiWindow))
            self.btnList[9].SetEvent(ui.__mem_func__(self.OnClickTV))
            if getattr(app, "ENABLE_TREASURE_HUNT", 0) and interface.IsTreasureHuntAvailable():
                self.btnList[10].SetEvent(ui.__mem_func__(interface.ToggleTreasureHunt))
            else:
                self.btnList[10].Hide()

        def __BindArenaButton(self, interface):
            button = self.btnList[5]
            button.SetEvent(ui.__mem_func__(interface.OpenFatalFury))
            button.Show()
            try:
                button.SetToolTipText("Kaos Arenasi")
            except Exception:
                pass

        def OnClickTV(self):
            import sorel_world_tv
            sorel_world_tv.toggle()

        def OnClickWiki(self):
            # The encyclopedia web page is left out: the script layer has no safe way to a web
            # page without the player's confirmation.
            if getattr(app, "ENABLE_WIKI", 0) and self.interface:
                try:
                    self.interface.OpenWikiWindow()
                    if self.interface.wndWiki:
                        return
                except Exception:
                    dbg.TraceError("OnClickWiki: oyun ici wiki acilamadi, web sitesi aciliyor")

        def OnClickDungeon(self):
            if not self.interface or not self.interface.wndDungeonInfo:
                return
            if self.interface.wndDungeonInfo.IsShow():
                self.interface.wndDungeonInfo.Close()
            else:
                self.interface.wndDungeonInfo.Open()

        def __Pass(self):
            return None


class InventoryWindow(ui.ScriptWindow):
    ESYA_KILIT_VNUMS = (50263, 50264)
    USE_TYPE_TUPLE = ("USE_CLEAN_SOCKET", "USE_CHANGE_ATTRIBUTE", "USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2",
                      "USE_ADD_ACCESSORY_SOCKET", "USE_PUT_INTO_ACCESSORY_SOCKET", "USE_PUT_INTO_BELT_SOCKET",
                      "USE_PUT_INTO_RING_SOCKET")
    if app.ENABLE_USE_COSTUME_ATTR:
        USE_TYPE_TUPLE = tuple(list(USE_TYPE_TUPLE) + ["USE_CHANGE_COSTUME_ATTR", "USE_RESET_COSTUME_ATTR"])

    if app.QEL_ENABLE_SPECIAL_STORAGE:
        NORMAL_TYPE, UPGRADE_TYPE, BOOK_TYPE, STONE_TYPE, CHANGE_TYPE, GIFTBOX_TYPE = 0, 1, 2, 3, 4, 5
        SLOT_WINDOW_TYPE = {
            NORMAL_TYPE: {"name": "Normal", "window": player.INVENTORY, "slot": player.SLOT_TYPE_INVENTORY},
            UPGRADE_TYPE: {"name": "Upgrade", "window": player.UPGRADE_INVENTORY,
                           "slot": player.SLOT_TYPE_UPGRADE_INVENTORY},
            BOOK_TYPE: {"name": "Book", "window": player.BOOK_INVENTORY, "slot": player.SLOT_TYPE_BOOK_INVENTORY},
            STONE_TYPE: {"name": "Stone", "window": player.STONE_INVENTORY, "slot": player.SLOT_TYPE_STONE_INVENTORY},
            CHANGE_TYPE: {"name": "Change", "window": player.CHANGE_INVENTORY,
                          "slot": player.SLOT_TYPE_CHANGE_INVENTORY},
            GIFTBOX_TYPE: {"name": "GiftBox", "window": player.GIFTBOX_INVENTORY,
                           "slot": player.SLOT_TYPE_GIFTBOX_INVENTORY},
        }

    questionDialog = None
    tooltipItem = None
    wndCostume = None
    wndBelt = None
    dlgPickMoney = None
    if app.QEL_ENABLE_SPLIT_ITEMS:
        dlgPickSplitItem = None
    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        wndDeleteItem = None
    if app.QEL_ENABLE_NEW_BRAVE_CAPE:
        wndBraveCape = None
        wndBraveCapeButton = None
    if constInfo.QEL_ENABLE_INVENTORY_PAGES:
        wndInventoryTabs = None
    sellingSlotNumber = -1
    isLoaded = 0
    isOpenedCostumeWindowWhenClosingInventory = 0
    isOpenedBeltWindowWhenClosingInventory = 0

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isOpenedBeltWindowWhenClosingInventory = 0
        self.inventoryPageIndex = 0
        if app.QEL_ENABLE_SPECIAL_STORAGE:
            self.categoryPageIndex = 0
            self.grid = ui.Grid(width=5, height=36)
            self.MoveTime = 0.0
        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = None
            self.question = None
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.InventoryPagesIndex = 0
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine = None
            self.wndAcceAbsorption = None
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
            self.wndSideButtons = None
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            self.wndBraveCape = None
            self.wndBraveCapeButton = None
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndInventoryTabs = InventoryTabsWindow(self)
        self.__LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def Show(self):
        self.__LoadWindow()
        ui.ScriptWindow.Show(self)
        if self.isOpenedCostumeWindowWhenClosingInventory and self.wndCostume:
            self.wndCostume.Show()
        if self.wndBelt:
            self.wndBelt.Show(self.isOpenedBeltWindowWhenClosingInventory)
        if app.QEL_ENABLE_NEW_BRAVE_CAPE and self.wndBraveCapeButton:
            self.wndBraveCapeButton.Open()
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.Show()
        if constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Show()

    def BindInterfaceClass(self, interface):
        self.interface = interface
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.BindInterface(interface)

    def __LayoutFile(self):
        if not app.ENABLE_EXTEND_INVEN_SYSTEM:
            return "UIScript/InventoryWindow"
        if localeInfo.IsARABIC():
            return uiScriptLocale.LOCALE_UISCRIPT_PATH + "InventoryWindow"
        return "UIScript/InventoryWindowEx"

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            ui.PythonScriptLoader().LoadScriptFile(self, self.__LayoutFile())
        except Exception:
            exception.Abort("InventoryWindow.LoadWindow.LoadObject")
            return
        try:
            wndItem, wndEquip, mask1 = self.__BindChildren()
        except Exception:
            exception.Abort("InventoryWindow.LoadWindow.BindObject")
            return

        _BindSlotEvents(wndItem, self)
        _BindSlotEvents(wndEquip, self, bool(app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP))
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            for wndUnique in self.__uniqueSlots:
                _BindSlotEvents(wndUnique, self)

        dlgPickMoney = uiPickMoney.PickMoneyDialog()
        dlgPickMoney.LoadDialog()
        dlgPickMoney.Hide()
        if app.QEL_ENABLE_SPLIT_ITEMS:
            dlgPickSplitItem = uiPickSplitItem.PickSplitItemDialog()
            dlgPickSplitItem.LoadDialog()
            dlgPickSplitItem.Hide()
        self.refineDialog = uiRefine.RefineDialog()
        self.refineDialog.Hide()
        self.attachVarekDialog = uiAttachVarek.AttachVarekDialog()
        self.attachVarekDialog.Hide()
        self.attachEvolutionDialog = None
        if app.QEL_ENABLE_EVOLUTION_SYSTEM:
            self.attachEvolutionDialog = uiattachevolution.AttachEvolutionDialog()
            self.attachEvolutionDialog.Hide()
        self.attachBonusDialog = None
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            self.attachBonusDialog = uiAttachBonus.AttachBonusDialog()
            self.attachBonusDialog.Hide()

        self.wndMoneySlot.SetEvent(ui.__mem_func__(self.OpenPickMoneyDialog))

        for page, tab in enumerate(self.inventoryTab):
            tab.SAFE_SetEvent(self.SetInventoryPage, page)
        self.inventoryTab[0].Down()
        self.equipmentTab[0].SAFE_SetEvent(self.SetEquipmentPage, 0)
        self.equipmentTab[1].SAFE_SetEvent(self.SetEquipmentPage, 1)
        self.equipmentTab[0].Down()
        self.equipmentTab[0].Hide()
        self.equipmentTab[1].Hide()

        self.wndItem = wndItem
        self.wndEquip = wndEquip
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0, self.wndUnique1, self.wndUnique2, self.wndUnique3 = self.__uniqueSlots
            self.mask1, self.mask2, self.mask3, self.mask4, self.mask5 = self.__masks
        self.dlgPickMoney = dlgPickMoney
        if app.QEL_ENABLE_SPLIT_ITEMS:
            self.dlgPickSplitItem = dlgPickSplitItem

        for button, handler in ((self.mallButton, self.ClickMallButton), (self.DSSButton, self.ClickDSSButton),
                                (self.costumeButton, self.ClickCostumeButton)):
            if button:
                button.SetEvent(ui.__mem_func__(handler))
        if app.ENABLE_ZUBSHOP_RENEWAL and self.ShopButton:
            self.ShopButton.SetEvent(ui.__mem_func__(self.ClickShopButton))
        self.wndCostume = None

        if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.__BindVisibleButtons()

        if app.ENABLE_HIGHLIGHT_NEW_ITEM:
            self.listHighlightedSlot = []
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.listHighlightedAcceSlot = []

        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            self.wndBraveCape = BraveCapeWindow()
            self.wndBraveCapeButton = BraveCapeButtonWindow(self, self.wndBraveCape)
            self.wndBraveCapeButton.AdjustPosition()
            self.wndBraveCapeButton.SetTop()
            self.wndBraveCapeButton.Hide()
            self.OnMoveWindow(*self.GetGlobalPosition())

        self.SetInventoryPage(0)
        self.SetEquipmentPage(0)
        self.RefreshItemSlot()
        self.RefreshStatus()

        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and not self.wndSideButtons:
            self.wndSideButtons = InventorySideButtons()
            self.wndSideButtons.SetInventoryWindow(self)
            self.wndSideButtons.Hide()
            interface = getattr(self, "interface", None)
            if interface:
                self.wndSideButtons.BindInterface(interface)
            self.__UpdateSideButtonsPosition()

    def __BindChildren(self):
        wndItem = self.GetChild("ItemSlot")
        wndEquip = self.GetChild("Equipment_Slot")
        self.GetChild("TitleBar").SetCloseEvent(ui.__mem_func__(self.Close))
        self.wndMoney = self.GetChild("Money")
        self.wndMoneySlot = self.GetChild("Money_Slot")
        self.mallButton = self.GetChild2("MallButton")
        self.DSSButton = self.GetChild2("DSSButton")
        self.costumeButton = self.GetChild2("CostumeButton")
        self.ShopButton = self.GetChild2("ShopButton")
        if app.EXTEND_ZUBSHOP_PRO:
            self.shopNotifyIcon = ui.ImageBox()
            self.shopNotifyIcon.SetParent(self.ShopButton)
            self.shopNotifyIcon.LoadImage("zubshop/lite/offer.tga")
            self.shopNotifyIcon.SetPosition(self.ShopButton.GetWidth() - 18, -2)
            self.shopNotifyIcon.AddFlag("not_pick")
            self.shopNotifyIcon.Hide()
            zubshop.SetInventoryWindow(self)
        self.DSSButton.Hide()
        if not app.ENABLE_ZUBSHOP_RENEWAL:
            self.ShopButton.Hide()
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.__uniqueSlots = [self.GetChild("Unique%d_Slot" % page) for page in range(4)]
        mask1 = self.GetChild("Equipment_Base")
        masks = [self.GetChild("Unique%d_Base" % page) for page in range(4)]
        self.__masks = [mask1] + masks
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            for mask in self.__masks:
                mask.Show()
            if self.costumeButton:
                self.costumeButton.Hide()
        else:
            mask1.Show()
            for mask in masks:
                mask.Hide()
            if self.costumeButton:
                self.costumeButton.Show()
        self.inventoryTab = [self.GetChild("Inventory_Tab_%02d" % (page + 1))
                             for page in range(player.INVENTORY_PAGE_COUNT)]
        self.equipmentTab = [self.GetChild("Equipment_Tab_01"), self.GetChild("Equipment_Tab_02")]
        if self.DSSButton and not app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.DSSButton.Hide()
            self.DSSButton.Destroy()
            self.DSSButton = None
        if self.costumeButton and not app.ENABLE_COSTUME_SYSTEM:
            self.costumeButton.Hide()
            self.costumeButton.Destroy()
            self.costumeButton = None
        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = self.GetChild("ShortButton")
            self.ShortButton.SetEvent(self.ShortButtonClick)
        self.wndBelt = None
        if app.ENABLE_NEW_EQUIPMENT_SYSTEM:
            self.wndBelt = BeltInventoryWindow(self)
        return wndItem, wndEquip, mask1

    def __BindVisibleButtons(self):
        self.visibleBtnList = []
        try:
            for name in ("BodyToolTipButton", "HairToolTipButton", "AcceToolTipButton", "WeaponToolTipButton",
                         "PetToolTipButton", "WingToolTipButton", "MountToolTipButton"):
                self.visibleBtnList.append(self.GetChild(name))
            self.__BindToggle(0, 1)
            self.__BindToggle(1, 2)
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__BindToggle(2, 3)
            else:
                self.visibleBtnList[2].Hide()
            if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__BindToggle(3, 4)
            self.visibleBtnList[4].Hide()
            if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.__BindToggle(5, 5)
            else:
                self.visibleBtnList[5].Hide()
            self.visibleBtnList[6].Hide()
            if constInfo.QEL_ENABLE_HIDE_COSTUME_WINDOW == 0:
                for button in self.visibleBtnList:
                    button.Hide()
            self.RefreshVisibleCostume()
        except Exception:
            self.visibleBtnList = []

    def __BindToggle(self, index, part):
        button = self.visibleBtnList[index]
        button.SetToggleUpEvent(ui.__mem_func__(self.__VisibleCostume), part, 0)
        button.SetToggleDownEvent(ui.__mem_func__(self.__VisibleCostume), part, 1)

    if constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def OnMouseWheel(self, nLen):
            if not self.IsShow():
                return False
            if self.wndItem and self.wndItem.IsIn():
                count = player.INVENTORY_PAGE_COUNT
                if nLen > 0:
                    page = count - 1 if self.inventoryPageIndex == 0 else self.inventoryPageIndex - 1
                else:
                    page = 0 if self.inventoryPageIndex == count - 1 else self.inventoryPageIndex + 1
                if page != self.inventoryPageIndex:
                    self.inventoryTab[self.inventoryPageIndex].SetUp()
                    self.inventoryTab[page].Down()
                    self.inventoryPageIndex = page
                    self.RefreshBagSlotWindow()
                return True
            panels = [self.wndEquip] + [getattr(self, "wndUnique%d" % page, None) for page in range(4)]
            if any(panel and panel.IsIn() for panel in panels):
                pages = [0, 1, 2, 3, 4]
                if self.InventoryPagesIndex not in pages:
                    self.InventoryPagesIndex = 0
                place = pages.index(self.InventoryPagesIndex)
                page = pages[(place - 1 if nLen > 0 else place + 1) % len(pages)]
                if page != self.InventoryPagesIndex:
                    self.SetEquipmentPage(page)
            return True
    else:
        def OnMouseWheel(self, delta):
            if delta < 0:
                page = min(player.INVENTORY_PAGE_COUNT - 1, self.inventoryPageIndex + 1)
            else:
                page = max(0, self.inventoryPageIndex - 1)
            self.SetInventoryPage(page)
            self.inventoryTab[page].Down()
            return True

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        if app.QEL_ENABLE_SPECIAL_STORAGE and getattr(self, "grid", None):
            self.grid.reset()
            self.grid = None
        dialogs = ["dlgPickMoney"]
        if app.QEL_ENABLE_SPLIT_ITEMS:
            dialogs.append("dlgPickSplitItem")
        dialogs += ["refineDialog", "attachVarekDialog", "attachEvolutionDialog"]
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            dialogs.append("attachBonusDialog")
        for name in dialogs:
            dialog = getattr(self, name, None)
            if dialog:
                dialog.Destroy()
                setattr(self, name, 0)
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape:
                self.wndBraveCape.Destroy()
                self.wndBraveCape = None
            if self.wndBraveCapeButton:
                self.wndBraveCapeButton.Destroy()
                self.wndBraveCapeButton = None
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and getattr(self, "wndSideButtons", None):
            self.wndSideButtons.BindInterface(None)
            self.wndSideButtons.Destroy()
            self.wndSideButtons = None
        if constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Destroy()
            self.wndInventoryTabs = None
        self.tooltipItem = None
        self.wndItem = 0
        self.wndEquip = 0
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0 = self.wndUnique1 = self.wndUnique2 = self.wndUnique3 = 0
        self.dlgPickMoney = 0
        self.wndMoney = 0
        self.wndMoneySlot = 0
        self.questionDialog = None
        self.mallButton = None
        self.DSSButton = None
        self.costumeButton = None
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.ShopButton = None
        self.wndDragonSoulRefine = None
        self.interface = None
        if self.wndCostume:
            self.wndCostume.Destroy()
            self.wndCostume = None
        if self.wndBelt:
            self.wndBelt.Destroy()
            self.wndBelt = None
        if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = None
            self.question = None
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine = None
            self.wndAcceAbsorption = None
        self.inventoryTab = []
        self.equipmentTab = []

    def Hide(self):
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            self.OnCloseQuestionDialog()
            return
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()
        if self.wndCostume:
            self.isOpenedCostumeWindowWhenClosingInventory = self.wndCostume.IsShow()
            self.wndCostume.Close()
        if self.wndBelt:
            self.isOpenedBeltWindowWhenClosingInventory = self.wndBelt.IsOpeningInventory()
            self.wndBelt.Close()
        if self.dlgPickMoney:
            self.dlgPickMoney.Close()
        if app.QEL_ENABLE_SPLIT_ITEMS and self.dlgPickSplitItem:
            self.dlgPickSplitItem.Close()
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape and self.wndBraveCape.IsShow():
                self.wndBraveCape.Close()
            if self.wndBraveCapeButton and self.wndBraveCapeButton.IsShow():
                self.wndBraveCapeButton.Close()
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
            sideButtons = getattr(self, "wndSideButtons", None)
            if sideButtons and sideButtons.IsShow():
                sideButtons.Hide()
        if constInfo.QEL_ENABLE_INVENTORY_PAGES:
            tabs = getattr(self, "wndInventoryTabs", None)
            if tabs and tabs.IsShow():
                tabs.Hide()
        wndMgr.Hide(self.hWnd)

    def Close(self):
        self.Hide()
        if app.QEL_ENABLE_SPECIAL_STORAGE and constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY:
            interface = getattr(self, "interface", None)
            special = getattr(interface, "wndInventoryNew", None) if interface else None
            if special and special.IsShow():
                special.pendingClose = True

    def SetInventoryPage(self, page):
        self.inventoryPageIndex = page
        for index in range(player.INVENTORY_PAGE_COUNT):
            if index != page:
                self.inventoryTab[index].SetUp()
        self.RefreshBagSlotWindow()

    if constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def SetEquipmentPage(self, page):
            tabs = self.wndInventoryTabs.InventoryTabs
            tabs[self.InventoryPagesIndex].SetUp()
            self.InventoryPagesIndex = page
            tabs[page].Down()
            masks = (self.mask1, self.mask2, self.mask3, self.mask4, self.mask5)
            for mask in masks:
                mask.Hide()
            titles = (uiScriptLocale.INVENTORY_MENU_1, uiScriptLocale.INVENTORY_MENU_2,
                      uiScriptLocale.INVENTORY_MENU_3, uiScriptLocale.INVENTORY_MENU_4,
                      uiScriptLocale.INVENTORY_MENU_5)
            if 0 <= page < len(masks):
                masks[page].Show()
                self.GetChild("TitleName").SetText(titles[page])
            else:
                self.GetChild("TitleName").SetText(uiScriptLocale.INVENTORY_MENU_1)
            self.RefreshEquipSlotWindow()
    else:
        def SetEquipmentPage(self, page):
            self.equipmentPageIndex = page
            self.equipmentTab[1 - page].SetUp()
            self.RefreshEquipSlotWindow()

    def ClickMallButton(self):
        net.SendChatPacket("/click_safebox")

    def ClickDSSButton(self):
        print("click_dss_button")
        self.interface.ToggleDragonSoulWindow()

    def ClickCostumeButton(self):
        print("Click Costume Button")
        if self.wndCostume:
            if self.wndCostume.IsShow():
                self.wndCostume.Hide()
            else:
                self.wndCostume.Show()
            self.wndCostume.SetTop()
            return
        self.wndCostume = CostumeWindow(self)
        self.wndCostume.Show()
        self.wndCostume.SetTop()

    if app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if self.visibleBtnList:
                self.__SetHideEvent(0, constInfo.HIDDEN_BODY_COSTUME)
                self.__SetHideEvent(1, constInfo.HIDDEN_HAIR_COSTUME)
                if app.ENABLE_ACCE_COSTUME_SYSTEM:
                    self.__SetHideEvent(2, constInfo.HIDDEN_ACCE_COSTUME)
                if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                    self.__SetHideEvent(5, constInfo.HIDDEN_WING_COSTUME)
                if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                    self.__SetHideEvent(3, constInfo.HIDDEN_WEAPON_COSTUME)
            if self.wndCostume:
                self.wndCostume.RefreshVisibleCostume()

        def __SetHideEvent(self, slot, hide=False):
            if slot >= len(self.visibleBtnList):
                return
            _SetHideLook(self.visibleBtnList[slot], hide)

        def __VisibleCostume(self, part, hidden):
            _SendHideCostume(part)

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def ClickShopButton(self):
            self.interface.ToggleZubshopBusinessBoard()

    if app.EXTEND_ZUBSHOP_PRO:
        def SetShopNotification(self, count):
            if count == 0:
                self.shopNotifyIcon.Hide()
            else:
                self.shopNotifyIcon.Show()

    def OpenPickMoneyDialog(self, focus_idx=0):
        mouse = mouseModule.mouseController
        if mouse.isAttached():
            if mouse.GetAttachedType() == player.SLOT_TYPE_SAFEBOX and \
                    mouse.GetAttachedItemIndex() == player.ITEM_MONEY:
                net.SendSafeboxWithdrawMoneyPacket(mouse.GetAttachedItemCount())
                snd.PlaySound(_MONEY_SOUND)
            mouse.DeattachObject()
            return
        money = player.GetElk()
        if money <= 0:
            return
        self.dlgPickMoney.SetTitleName(localeInfo.PICK_MONEY_TITLE)
        self.dlgPickMoney.SetAcceptEvent(ui.__mem_func__(self.OnPickMoney))
        self.dlgPickMoney.Open(money, 1)
        self.dlgPickMoney.SetMax(16 if app.QEL_ENABLE_MAX_ZAVE_LL else 9)

    def OnPickMoney(self, money, cheque=0):
        mouseModule.mouseController.AttachMoney(self, player.SLOT_TYPE_INVENTORY, money, cheque)

    def OnPickItem(self, count):
        self.__AttachPickedPart(self.dlgPickMoney.itemGlobalSlotIndex, count)

    if app.QEL_ENABLE_SPLIT_ITEMS:
        def OnPickSplitItem(self, count):
            self.__AttachPickedPart(self.dlgPickSplitItem.itemGlobalSlotIndex, count)

    def __AttachPickedPart(self, slot, count):
        category = self.SLOT_WINDOW_TYPE[self.categoryPageIndex]
        itemIndex = player.GetItemIndex(category["window"], slot)
        mouseModule.mouseController.AttachObject(self, category["slot"], slot, itemIndex, count)

    def __ShownWindow(self):
        return self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["window"]

    def __ShownSlotType(self):
        return self.SLOT_WINDOW_TYPE[self.categoryPageIndex]["slot"]

    def __InventoryLocalSlotPosToGlobalSlotPos(self, local):
        if app.QEL_ENABLE_SPECIAL_STORAGE and self.GetIsCategorySpecial():
            return self.inventoryPageIndex * player.SPECIAL_PAGE_SIZE + local
        if player.IsEquipmentSlot(local) or player.IsCostumeSlot(local):
            return local
        if app.ENABLE_NEW_EQUIPMENT_SYSTEM and player.IsBeltInventorySlot(local):
            return local
        return self.inventoryPageIndex * player.INVENTORY_PAGE_SIZE + local

    def InventoryLocalSlotPosToGlobalSlotPos(self, local):
        return self.__InventoryLocalSlotPosToGlobalSlotPos(local)

    def __InventoryLocalSlotPosToGlobalSlotPosWithPage(self, page, local):
        if self.GetIsCategorySpecial():
            return page * player.SPECIAL_PAGE_SIZE + local
        return page * player.INVENTORY_PAGE_SIZE + local

    def GetPageSizeCategory(self):
        return player.SPECIAL_PAGE_SIZE if self.GetIsCategorySpecial() else player.INVENTORY_PAGE_SIZE

    def GetIsCategorySpecial(self):
        return self.categoryPageIndex > 0

    def GetInventoryPageIndex(self):
        return self.inventoryPageIndex

    def RefreshBagSlotWindow(self):
        getItemIndex = player.GetItemIndex
        getItemCount = player.GetItemCount
        setItemSlot = self.wndItem.SetItemSlot
        window = self.__ShownWindow()
        pageSize = self.GetPageSizeCategory()

        self.grid.reset()
        for page in range(4):
            for local in range(pageSize):
                slot = self.__InventoryLocalSlotPosToGlobalSlotPosWithPage(page, local)
                if getItemCount(window, slot) == 0:
                    continue
                vnum = getItemIndex(window, slot)
                if vnum == 0:
                    continue
                if vnum > 0:
                    item.SelectItem(vnum)
                width, height = item.GetItemSize()
                self.grid.put(slot, width, height)

        for local in range(pageSize):
            slot = self.__InventoryLocalSlotPosToGlobalSlotPos(local)
            count = getItemCount(window, slot)
            if count == 0:
                self.wndItem.ClearSlot(local)
                continue
            vnum = getItemIndex(window, slot)
            setItemSlot(local, vnum, 0 if count == 1 else count)
            self.__MarkShopSlot(local, vnum)
            isAutoPotion = constInfo.IS_AUTO_POTION(vnum)
            if isAutoPotion:
                self.__MarkAutoPotion(local, slot, vnum)
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__MarkSashMaterial(local, slot, isAutoPotion)
            elif app.ENABLE_HIGHLIGHT_NEW_ITEM and not isAutoPotion and slot not in self.listHighlightedSlot:
                self.wndItem.DeactivateSlot(local)
            if constInfo.ENABLE_ACTIVE_PET_SEAL_EFFECT and constInfo.IS_PET_SEAL(vnum):
                if self.__Sockets(slot)[2] != 0:
                    self.wndItem.ActivateSlot(local)
                else:
                    self.wndItem.DeactivateSlot(local)

        self.wndItem.RefreshSlot()
        if app.ENABLE_HIGHLIGHT_NEW_ITEM:
            self.__RefreshHighlights()
        if self.wndBelt:
            self.wndBelt.RefreshSlot()

    @staticmethod
    def __Sockets(slot):
        return [player.GetItemVarekSocket(slot, j) for j in range(player.VAREK_SOCKET_MAX_NUM)]

    def __MarkShopSlot(self, local, vnum):
        if not (app.ENABLE_ZUBSHOP_RENEWAL and app.EXTEND_ZUBSHOP_PRO):
            return
        self.wndItem.EnableSlot(local)
        board = zubshop.GetBusinessBoard()
        if board is None or not (board.isBusinessOpen or board.IsCreatingAuction()):
            return
        item.SelectItem(vnum)
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            self.wndItem.DisableSlot(local)

    def __MarkAutoPotion(self, local, slot, vnum):
        sockets = self.__Sockets(slot)
        if sockets[0] == 0:
            self.wndItem.DeactivateSlot(local)
            return
        self.wndItem.ActivateSlot(local)
        if constInfo.IS_AUTO_POTION_HP(vnum):
            potionType = player.AUTO_POTION_TYPE_HP
        elif constInfo.IS_AUTO_POTION_SP(vnum):
            potionType = player.AUTO_POTION_TYPE_SP
        else:
            potionType = 0
        used, total = int(sockets[1]), int(sockets[2])
        player.SetAutoPotionInfo(potionType, True, total - used, total,
                                 self.__InventoryLocalSlotPosToGlobalSlotPos(local))

    def __MarkSashMaterial(self, local, slot, isAutoPotion):
        if not isAutoPotion:
            if not (app.ENABLE_HIGHLIGHT_NEW_ITEM and slot in self.listHighlightedSlot):
                self.wndItem.DeactivateSlot(local)
        matched = False
        for material in range(acce.WINDOW_MAX_MATERIALS):
            held, cell = acce.GetAttachedItem(material)
            if held:
                if cell == slot:
                    self.wndItem.ActivateSlot(local, *_SASH_MATERIAL_COLOUR)
                    if slot not in self.listHighlightedAcceSlot:
                        self.listHighlightedAcceSlot.append(slot)
                    matched = True
            elif slot in self.listHighlightedAcceSlot and not matched:
                self.wndItem.DeactivateSlot(local)
                self.listHighlightedAcceSlot.remove(slot)

    if app.ENABLE_HIGHLIGHT_NEW_ITEM:
        def HighlightSlot(self, slot):
            if slot not in self.listHighlightedSlot:
                self.listHighlightedSlot.append(slot)

        def __RefreshHighlights(self):
            for local in range(player.INVENTORY_PAGE_SIZE):
                if self.__InventoryLocalSlotPosToGlobalSlotPos(local) in self.listHighlightedSlot:
                    self.wndItem.ActivateSlot(local)

    def SetItemSlotVnum(self, slotNumber):
        count = player.GetItemCount(slotNumber)
        self.wndEquip.SetItemSlot(slotNumber, player.GetItemIndex(slotNumber), 0 if count <= 1 else count)

    if constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def RefreshEquipSlotWindow(self):
            getItemIndex = player.GetItemIndex
            getItemCount = player.GetItemCount
            setItemSlot = self.wndEquip.SetItemSlot
            for cell in range(player.EQUIPMENT_SLOT_START, player.EQUIPMENT_SLOT_START + player.EQUIPMENT_PAGE_COUNT):
                count = getItemCount(cell)
                setItemSlot(cell, getItemIndex(cell), 0 if count <= 1 else count)
            cells = [item.EQUIPMENT_BELT]
            if app.ENABLE_PVM_SHIELD:
                cells.append(item.EQUIPMENT_PVM_SHIELD)
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                cells.append(item.COSTUME_SLOT_ACCE)
            cells += [item.EQUIPMENT_RING_10, item.EQUIPMENT_RING_11]
            for cell in cells:
                setItemSlot(cell, getItemIndex(cell), 0)
            costumes = list(range(item.COSTUME_SLOT_START, item.COSTUME_SLOT_START + item.COSTUME_SLOT_COUNT))
            if self.wndUnique0:
                cells = list(costumes)
                if app.ENABLE_WEAPON_COSTUME_SYSTEM:
                    cells.append(item.COSTUME_SLOT_WEAPON)
                if app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                    cells.append(item.COSTUME_SLOT_WING)
                if app.QEL_ENABLE_COSTUME_PET_SYSTEM:
                    cells.append(item.COSTUME_SLOT_PET)
                for cell in cells:
                    self.wndUnique0.SetItemSlot(cell, getItemIndex(cell), 0)
            if app.ENABLE_NEW_EQUIPMENT_SYSTEM:
                for cell in range(player.NEW_EQUIPMENT_SLOT_START,
                                  player.NEW_EQUIPMENT_SLOT_START + player.NEW_EQUIPMENT_SLOT_COUNT):
                    count = getItemCount(cell)
                    self.wndUnique1.SetItemSlot(cell, getItemIndex(cell), 0 if count <= 1 else count)
            for wndUnique in (self.wndUnique2, self.wndUnique3):
                if wndUnique:
                    for cell in costumes:
                        wndUnique.SetItemSlot(cell, getItemIndex(cell), 0)
            for slotWindow in (self.wndEquip, self.wndUnique0, self.wndUnique1, self.wndUnique2, self.wndUnique3):
                if slotWindow:
                    slotWindow.RefreshSlot()
    else:
        def RefreshEquipSlotWindow(self):
            for i in range(player.EQUIPMENT_PAGE_COUNT):
                self.SetItemSlotVnum(player.EQUIPMENT_SLOT_START + i)
            for switch, cell in ((app.ENABLE_NEW_EQUIPMENT_SYSTEM, item.EQUIPMENT_BELT),
                                 (app.ENABLE_PENDANT_SYSTEM, item.EQUIPMENT_PENDANT),
                                 (app.ENABLE_GLOVE_SYSTEM, item.EQUIPMENT_GLOVE),
                                 (app.ENABLE_PVM_SHIELD, item.EQUIPMENT_PVM_SHIELD)):
                if switch:
                    self.SetItemSlotVnum(cell)
            self.SetItemSlotVnum(item.EQUIPMENT_RING_10)
            self.SetItemSlotVnum(item.EQUIPMENT_RING_11)
            self.wndEquip.RefreshSlot()
            if self.wndCostume:
                self.wndCostume.RefreshCostumeSlot()

    def RefreshItemSlot(self):
        self.RefreshBagSlotWindow()
        self.RefreshEquipSlotWindow()

    def RefreshStatus(self):
        money = player.GetElk()
        if app.QEL_ENABLE_MAX_ZAVE_LL:
            self.wndMoney.SetType(2)
            self.wndMoney.SetText(money)
        else:
            self.wndMoney.SetText(localeInfo.NumberToMoneyString(money))
        self.__UpdateBonusDialog()

    def __UpdateBonusDialog(self):
        if not app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            return
        dialog = getattr(self, "attachBonusDialog", None)
        if dialog and dialog.IsShow():
            dialog.Update()

    def OnUpdate(self):
        if app.QEL_ENABLE_MAX_ZAVE_LL and self.wndMoney:
            self.wndMoney.OnUpdateCool()
        self.__UpdateBonusDialog()

    def SetItemToolTip(self, tooltipItem):
        self.tooltipItem = tooltipItem

    def OnTop(self):
        if self.tooltipItem is not None:
            self.tooltipItem.SetTop()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnMoveWindow(self, x, y):
        if self.wndBelt:
            self.wndBelt.AdjustPositionAndSize()
        if app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape:
                self.wndBraveCape.AdjustPosition(x, y)
            if self.wndBraveCapeButton:
                self.wndBraveCapeButton.AdjustPosition()
        if constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.SetPosition(x - 38, y)
        if constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.SetPosition(x - 26, y + 32)

    def __UpdateSideButtonsPosition(self):
        if getattr(self, "wndSideButtons", None) is None:
            return
        x, y = self.GetGlobalPosition()
        self.wndSideButtons.SetPosition(x - 38, y)

    def SetDragonSoulRefineWindow(self, wndDragonSoulRefine):
        if app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.wndDragonSoulRefine = wndDragonSoulRefine

    if app.ENABLE_ACCE_COSTUME_SYSTEM:
        def SetAcceWindow(self, wndAcceCombine, wndAcceAbsorption):
            self.wndAcceCombine = wndAcceCombine
            self.wndAcceAbsorption = wndAcceAbsorption

        def isShowAcceWindow(self):
            if self.wndAcceCombine and self.wndAcceCombine.IsShow():
                return 1
            if self.wndAcceAbsorption and self.wndAcceAbsorption.IsShow():
                return 1
            return 0

    if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def SetDeleteItemDlg(self, wndDeleteItem):
            self.wndDeleteItem = wndDeleteItem

        def isShowDeleteItemDlg(self):
            return 1 if self.wndDeleteItem and self.wndDeleteItem.IsShow() else 0

    if app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
        def ShortButtonClick(self):
            self.question = uiCommon.QuestionDialog()
            self.question.SetCenterPosition()
            self.question.SetText(localeInfo.SORT_QUESTION)
            self.question.SetAcceptEvent(ui.__mem_func__(self.ClickSort))
            self.question.SetCancelEvent(ui.__mem_func__(self.CloseSort))
            self.question.Open()

        def ClickSort(self):
            net.SendChatPacket("/click_sort_items")
            if self.question:
                self.question.Close()

        def CloseSort(self):
            if self.question:
                self.question.Close()

    @staticmethod
    def __IsClickBlocked():
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS() == 1:
            return True
        return bool(getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and
                    getattr(constInfo, "IS_BONUS_CHANGER", False))

    def SelectItemSlot(self, itemSlotIndex):
        if self.__IsClickBlocked():
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(itemSlotIndex)
        window = self.__ShownWindow()
        if self.__MoveToSpecialStorage(window, slot):
            return

        mouse = mouseModule.mouseController
        if mouse.isAttached():
            attachedType = mouse.GetAttachedType()
            attachedSlot = mouse.GetAttachedSlotNumber()
            attachedVnum = mouse.GetAttachedItemIndex()
            if attachedType in self.__BagSlotTypes():
                attachedWindow = player.SlotTypeToInvenType(attachedType)
                if player.IsDSEquipmentSlot(attachedWindow, attachedSlot):
                    mouse.DeattachObject()
                    return
                self.__DropSrcItemToDestItemInInventory(attachedVnum, attachedWindow, attachedSlot, slot,
                                                        attachedType)
            mouse.DeattachObject()
            return

        cursor = app.GetCursor()
        if cursor == app.SELL:
            self.__SellItem(slot)
        elif cursor == app.BUY:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.SHOP_BUY_INFO)
        elif app.IsPressed(app.DIK_LALT):
            ime.PasteString(player.GetItemLink(window, slot))
        elif app.IsPressed(app.DIK_LSHIFT):
            self.__OpenSplitDialog(window, slot)
        elif app.IsPressed(app.DIK_LCONTROL):
            vnum = player.GetItemIndex(window, slot)
            if self.GetIsCategorySpecial():
                return
            if item.CanAddToQuickSlotItem(vnum):
                player.RequestAddToEmptyLocalQuickSlot(player.SLOT_TYPE_INVENTORY, slot)
            else:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.QUICKSLOT_REGISTER_DISABLE_ITEM)
        else:
            vnum = player.GetItemIndex(window, slot)
            count = player.GetItemCount(window, slot)
            mouse.AttachObject(self, self.__ShownSlotType(), slot, vnum, count)
            self.wndItem.SetUseMode(bool(self.__IsUsableItemToItem(vnum, slot)))
            snd.PlaySound(_PICK_SOUND)

    @staticmethod
    def __BagSlotTypes():
        return (player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_UPGRADE_INVENTORY, player.SLOT_TYPE_BOOK_INVENTORY,
                player.SLOT_TYPE_STONE_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                player.SLOT_TYPE_GIFTBOX_INVENTORY)

    def __MoveToSpecialStorage(self, window, slot):
        """A Ctrl click hands an item of a special storage category to the special storage
        window; the click ends there whether the window took it or not."""
        vnum = player.GetItemIndex(window, slot)
        interface = getattr(self, "interface", None)
        if interface is None or not hasattr(interface, "SpecialInventoryPage") or \
                interface.SpecialInventoryPage() == _SAFEBOX_PAGE:
            movable = True
        else:
            movable = bool(constInfo.SpecialInventoryItem(vnum))
        if not (app.IsPressed(app.DIK_LCONTROL) and interface and movable and not player.IsEquipmentSlot(slot)):
            return False
        category = -1 if constInfo.SpecialInventoryItem(vnum) is False else constInfo.SpecialInventoryItem(vnum)
        if hasattr(interface, "AttachInvenItemToOtherWindowSlot"):
            interface.AttachInvenItemToOtherWindowSlot(window, slot, category)
        return True

    def __OpenSplitDialog(self, window, slot):
        vnum = player.GetItemIndex(window, slot)
        count = player.GetItemCount(window, slot)
        if count <= 1:
            return
        if app.QEL_ENABLE_SPLIT_ITEMS:
            dialog = self.dlgPickSplitItem
            dialog.SetTitleName(localeInfo.PICK_ITEM_TITLE)
            dialog.SetAcceptEvent(ui.__mem_func__(self.OnPickSplitItem))
            dialog.Open(vnum, count)
        else:
            dialog = self.dlgPickMoney
            dialog.SetTitleName(localeInfo.PICK_ITEM_TITLE)
            dialog.SetAcceptEvent(ui.__mem_func__(self.OnPickItem))
            dialog.Open(count)
        dialog.itemGlobalSlotIndex = slot

    def SelectEmptySlot(self, selectedSlotPos):
        if self.__IsClickBlocked():
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(selectedSlotPos)
        mouse = mouseModule.mouseController
        if not mouse.isAttached():
            return
        attachedType = mouse.GetAttachedType()
        attachedSlot = mouse.GetAttachedSlotNumber()
        attachedCount = mouse.GetAttachedItemCount()
        attachedVnum = mouse.GetAttachedItemIndex()
        if attachedType in self.__BagSlotTypes():
            if not self.__PlaceBagItem(attachedType, attachedSlot, attachedVnum, slot):
                mouse.DeattachObject()
                return
        elif attachedType == player.SLOT_TYPE_PRIVATE_SHOP:
            mouse.RunCallBack("INVENTORY")
        elif attachedType == player.SLOT_TYPE_SHOP:
            net.SendShopBuyPacket(attachedSlot)
        elif attachedType == player.SLOT_TYPE_SAFEBOX:
            if attachedVnum == player.ITEM_MONEY:
                net.SendSafeboxWithdrawMoneyPacket(attachedCount)
                snd.PlaySound(_MONEY_SOUND)
            else:
                net.SendSafeboxCheckoutPacket(attachedSlot, self.__ShownWindow(), slot)
        elif attachedType == player.SLOT_TYPE_MALL:
            net.SendMallCheckoutPacket(attachedSlot, slot)
        mouse.DeattachObject()

    def __PlaceBagItem(self, attachedType, attachedSlot, attachedVnum, slot):
        """Sends the request that puts a carried bag item down on the empty cell; False when
        nothing may be sent."""
        window = player.SlotTypeToInvenType(attachedType)
        if player.IsDSEquipmentSlot(window, attachedSlot):
            return False
        shownWindow = self.__ShownWindow()
        if window != shownWindow:
            item.SelectItem(attachedVnum)
            width, height = item.GetItemSize()
            grid = getattr(self, "grid", None)
            if grid and not grid.is_empty(slot, width, height):
                return False
        count = mouseModule.mouseController.GetAttachedItemCount()
        if app.QEL_ENABLE_SPLIT_ITEMS and self.dlgPickSplitItem and self.dlgPickSplitItem.IsSplitAll():
            net.SendChatPacket("/split_items %d %d %d %d" % (attachedSlot, window, count, slot))
            self.dlgPickSplitItem.SplitClear()
        else:
            self.__SendMoveItemPacket(window, attachedSlot, shownWindow, slot, count)
        if item.IsRefineScroll(attachedVnum):
            self.wndItem.SetUseMode(False)
        return True

    def UseItemSlot(self, slotIndex):
        if app.GetCursor() == app.SELL:
            return
        if constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
            return
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and getattr(constInfo, "IS_BONUS_CHANGER", False):
            return
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(slotIndex)
        if self.__OfferToOpenWindow(slot):
            return
        self.__UseItem(slot)
        mouseModule.mouseController.DeattachObject()
        self.OverOutItem()

    def __OfferToOpenWindow(self, slot):
        """The rows of the use chain that hand the item to an open window or answer a key
        combination instead of using it; True when one of them took the use."""
        window = self.__ShownWindow()
        interface = getattr(self, "interface", None)
        ctrl = app.IsPressed(app.DIK_LCONTROL)
        alt = app.IsPressed(app.DIK_LALT)
        shift = app.IsPressed(app.DIK_LSHIFT)
        if app.QEL_ENABLE_CHECKINOUT:
            if exchange.isTrading() and slot < player.EQUIPMENT_SLOT_START:
                net.SendExchangeItemAddPacket(window, slot, -1)
                return True
            if interface and interface.SafeboxIsShow() and slot < player.EQUIPMENT_SLOT_START:
                net.SendSafeboxCheckinPacket(window, slot, -1)
                return True
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and ctrl and alt:
            interface.OpenRenderTargetWindow(0, player.GetItemIndex(window, slot))
            return True
        if app.QEL_ENABLE_ALIGNMENT_SYSTEM and ctrl:
            vnum = player.GetItemIndex(window, slot)
            if constInfo.IsFastAlignmentItem(vnum):
                net.SendChatPacket("/fast_alignment %d %d %d %d" %
                                   (player.GetItemCount(window, slot), vnum, window, slot))
                return True
        if app.QEL_ENABLE_ITEM_BULK_DELETE_SELL and self.isShowDeleteItemDlg():
            self.wndDeleteItem.AddItemWithoutMouse(player.SlotTypeToInvenType(self.__ShownSlotType()), slot)
            return True
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM and interface and getattr(interface, "wndChangeLook", None) and \
                interface.wndChangeLook.isOpen:
            changelook.Add(player.INVENTORY, slot, 255)
            return True
        if app.ENABLE_ZUBSHOP_RENEWAL and self.__OfferToOfflineShop(window, slot, interface, ctrl, alt, shift):
            return True
        refine = getattr(self, "wndDragonSoulRefine", None)
        if app.ENABLE_DRAGON_SOUL_SYSTEM and refine and refine.IsShow():
            refine.AutoSetItem((window, slot), 1)
            return True
        if app.ENABLE_ACCE_COSTUME_SYSTEM and self.isShowAcceWindow():
            acce.Add(window, slot, 255)
            return True
        return False

    def __OfferToOfflineShop(self, window, slot, interface, ctrl, alt, shift):
        if alt and shift:
            vnum = player.GetItemIndex(window, slot)
            if vnum != 0:
                item.SelectItem(vnum)
                interface.InstantSearch(item.GetItemName())
            return True
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            vnum = player.GetItemIndex(window, slot)
            if vnum == 200026:
                board = zubshop.GetShopSkinBoard()
                if board:
                    board.Open()
                return True
            if vnum == 200025:
                if ctrl or app.IsPressed(app.DIK_RCONTROL):
                    for _ in range(min(player.GetItemCount(window, slot), 10)):
                        self.__UseItem(slot)
                    self.OverOutItem()
                    return True
            elif vnum == 50400:
                interface.ToggleZubshopBusinessBoard()
                return True
        board = zubshop.GetBusinessBoard()
        if board is None:
            return False
        item.SelectItem(player.GetItemIndex(window, slot))
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            return False
        if board.IsCreatingAuction():
            zubshop.AddItemOnAuction(window, slot)
            return True
        if board.IsShow():
            zubshop.AddItemOnShop(window, slot)
            return True
        return False

    def __UseItem(self, slotIndex):
        window = self.__ShownWindow()
        vnum = player.GetItemIndex(window, slotIndex)
        item.SelectItem(vnum)
        ctrl = app.IsPressed(app.DIK_LCONTROL)
        alt = app.IsPressed(app.DIK_LALT)
        shift = app.IsPressed(app.DIK_LSHIFT)
        if app.QEL_ENABLE_CHEST_DROP_INFO and (alt or (ctrl and shift)):
            interface = getattr(self, "interface", None)
            if item.HasDropInfo(vnum, bool(alt)) and interface:
                interface.OpenChestDropWindow(vnum, bool(alt), window, slotIndex)
            return
        if app.QEL_ENABLE_MULTI_CHEST and ctrl and not shift and not alt and \
                item.GetItemType() == item.ITEM_TYPE_GIFTBOX:
            net.SendInstantChestOpenPacket(window, slotIndex)
            return
        if app.QEL_ENABLE_TITLE_SYSTEM and 200116 <= vnum <= 200123 and \
                player.CheckAffect(chr.NEW_AFFECT_TITLE_SYSTEM, 0):
            self.__OpenTitleConfirm(slotIndex)
            return
        if app.QEL_ENABLE_AUTO_SKILL_READER:
            if vnum in (50300, 50513):
                self.interface.OpenAutoSkillReader("soul_stone" if vnum == 50513 else "normal", 0)
                return
            if vnum == 50525:
                self.interface.OpenAutoSkillReader("blue_soul_stone", 0)
                return
            if app.QEL_ENABLE_PASSIVE_SKILL and 88800 <= vnum <= 88807:
                self.interface.OpenAutoSkillReader("normal", 1)
                return
        if app.QEL_ENABLE_BIOLOG_SYSTEM and 71202 <= vnum <= 71214:
            self.__OpenBiologFinisherConfirm(slotIndex)
            return
        if item.IsFlag(item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.__OpenUseConfirm(slotIndex)
            return
        self.__SendUseItemPacket(slotIndex)

    def __OpenTitleConfirm(self, slotIndex):
        self.titleConfirmDialog = uiCommon.QuestionDialog2()
        self.titleConfirmDialog.SetText1(localeInfo.TITLE_SYSTEM_CONFIRM_1)
        self.titleConfirmDialog.SetText2(localeInfo.TITLE_SYSTEM_CONFIRM_2)
        self.titleConfirmDialog.SetAcceptEvent(ui.__mem_func__(self.__OnTitleConfirmAccept))
        self.titleConfirmDialog.SetCancelEvent(ui.__mem_func__(self.__OnTitleConfirmCancel))
        self.titleConfirmDialog.Open()
        self.titleConfirmDialog.slotIndex = slotIndex

    def __OpenBiologFinisherConfirm(self, slotIndex):
        name = item.GetItemName()
        self.biologFinisherDialog = uiCommon.QuestionDialog()
        self.biologFinisherDialog.SetText(localeInfo.BIOLOG_FINISHER_CONFIRM % name)
        self.biologFinisherDialog.SetWidth(380)
        self.biologFinisherDialog.SetAcceptEvent(ui.__mem_func__(self.__OnBiologFinisherAccept))
        self.biologFinisherDialog.SetCancelEvent(ui.__mem_func__(self.__OnBiologFinisherCancel))
        self.biologFinisherDialog.Open()
        self.biologFinisherDialog.slotIndex = slotIndex

    def __OpenUseConfirm(self, slotIndex):
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.INVENTORY_REALLY_USE_ITEM)
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.__UseItemQuestionDialog_OnAccept))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.__UseItemQuestionDialog_OnCancel))
        self.questionDialog.Open()
        self.questionDialog.slotIndex = slotIndex
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def __SendUseItemPacket(self, slotPos):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemUsePacket(self.__ShownWindow(), slotPos)

    def __UseItemQuestionDialog_OnAccept(self):
        self.__SendUseItemPacket(self.questionDialog.slotIndex)
        self.OnCloseQuestionDialog()

    def __UseItemQuestionDialog_OnCancel(self):
        self.OnCloseQuestionDialog()

    if app.QEL_ENABLE_BIOLOG_SYSTEM:
        def __OnBiologFinisherAccept(self):
            self.__SendUseItemPacket(self.biologFinisherDialog.slotIndex)
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

        def __OnBiologFinisherCancel(self):
            self.biologFinisherDialog.Close()
            self.biologFinisherDialog = None

    if app.QEL_ENABLE_TITLE_SYSTEM:
        def __OnTitleConfirmAccept(self):
            self.__SendUseItemPacket(self.titleConfirmDialog.slotIndex)
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

        def __OnTitleConfirmCancel(self):
            self.titleConfirmDialog.Close()
            self.titleConfirmDialog = None

    def IsChanger(self, itemVnum, destItemType, destItemSubType):
        return itemVnum in _BONUS_CHANGERS

    def __IsUseItem(self, vnum):
        return item.GetUseType(vnum) in self.USE_TYPE_TUPLE or vnum in self.ESYA_KILIT_VNUMS

    def __DropSrcItemToDestItemInInventory(self, srcItemVID, srcItemInv, srcItemSlotPos, dstItemSlotPos,
                                           attachedSlotType):
        dstWindow = self.__ShownWindow()
        destItemVnum = player.GetItemIndex(dstWindow, dstItemSlotPos)
        if destItemVnum > 0:
            item.SelectItem(destItemVnum)
        destItemType, destItemSubType = item.GetItemType(), item.GetItemSubType()

        if attachedSlotType == player.SLOT_TYPE_INVENTORY and self.__IsUseItem(srcItemVID) and \
                constInfo.ENABLE_SELF_STACK_SCROLLS and destItemVnum == srcItemVID:
            self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
            return
        if getattr(constInfo, "QEL_ENABLE_BONUS_CHANGER", False) and destItemVnum > 0 and \
                self.IsChanger(srcItemVID, destItemType, destItemSubType):
            self.interface.AddToBonusChange(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, srcItemVID)
            return
        if srcItemSlotPos == dstItemSlotPos:
            if attachedSlotType not in (player.SLOT_TYPE_STONE_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY):
                return
            if item.IsVarek(srcItemVID) and self.GetIsCategorySpecial() and \
                    attachedSlotType == player.SLOT_TYPE_STONE_INVENTORY:
                return
            if item.GetUseType(srcItemVID) == "USE_CHANGE_ATTRIBUTE" and self.GetIsCategorySpecial() and \
                    attachedSlotType == player.SLOT_TYPE_CHANGE_INVENTORY:
                return
        if app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVID == _EVOLUTION_ITEM:
            mouseModule.mouseController.DeattachObject()
            self.AttachEvolutionToItem(dstWindow, dstItemSlotPos)
            return
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVID == _BONUS_ITEM:
            self.AttachBonusToItem(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos)
            return
        if attachedSlotType == player.SLOT_TYPE_CHANGE_INVENTORY and self.__IsUseItem(srcItemVID):
            self.__SendUseItemToItemPacketAttr(srcItemSlotPos, dstItemSlotPos, srcItemVID)
            return
        self.__DropByItemKind(srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum)

    def __DropByItemKind(self, srcItemVID, srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, destItemVnum):
        selfStack = constInfo.ENABLE_SELF_STACK_SCROLLS
        if item.IsRefineScroll(srcItemVID):
            if selfStack and player.GetItemIndex(srcItemInv, srcItemSlotPos) == \
                    player.GetItemIndex(dstWindow, dstItemSlotPos):
                self.__SendMoveItemPacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)
            else:
                self.RefineItem(srcItemInv, srcItemSlotPos, dstItemSlotPos)
                self.wndItem.SetUseMode(False)
        elif item.IsVarek(srcItemVID):
            source = player.GetItemIndex(srcItemInv, srcItemSlotPos)
            target = player.GetItemIndex(dstWindow, dstItemSlotPos)
            if selfStack and source == target and item.IsVarek(source) and item.IsVarek(target):
                self.__SendMoveItemPacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)
            else:
                self.AttachVarekToItem(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif item.IsDetachScroll(srcItemVID):
            self.DetachVarekFromItem(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif item.IsKey(srcItemVID):
            self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif (player.GetItemFlags(srcItemSlotPos) & ITEM_FLAG_APPLICABLE) == ITEM_FLAG_APPLICABLE:
            self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif self.__IsUseItem(srcItemVID):
            if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and srcItemVID in _REMOVE_SOCKET_ITEMS:
                self.removeSocketSrcInv = srcItemInv
                self.removeSocketSrcSlot = srcItemSlotPos
                self.removeSocketDstSlot = dstItemSlotPos
                self.__OpenRemoveSocketDialog()
            else:
                self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif selfStack and srcItemVID in _SELF_STACK_SCROLLS:
            self.__SendUseItemToItemPacket(srcItemInv, srcItemSlotPos, dstItemSlotPos)
        elif player.IsEquipmentSlot(dstItemSlotPos):
            if item.IsEquipmentVID(srcItemVID):
                self.__UseItem(srcItemSlotPos)
        elif srcItemInv != dstWindow and destItemVnum > 0:
            return
        else:
            net.SendItemMovePacket(srcItemInv, srcItemSlotPos, dstWindow, dstItemSlotPos, 0)

    def __SendMoveItemPacket(self, srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.MOVE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemMovePacket(srcSlotWindow, srcSlotPos, dstSlotWindow, dstSlotPos, srcItemCount)

    def __IsUsableItemToItem(self, srcItemVNum, srcSlotPos):
        if item.IsRefineScroll(srcItemVNum) or item.IsVarek(srcItemVNum) or item.IsDetachScroll(srcItemVNum) or \
                item.IsKey(srcItemVNum):
            return True
        if (player.GetItemFlags(srcSlotPos) & ITEM_FLAG_APPLICABLE) == ITEM_FLAG_APPLICABLE:
            return True
        if constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in _SELF_STACK_SCROLLS:
            return True
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in _BONUS_ITEMS:
            return True
        if app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == _EVOLUTION_ITEM:
            return True
        return self.__IsUseItem(srcItemVNum)

    def __SendUseItemToItemPacket(self, srcInv, srcSlotPos, dstSlotPos, srcItemVID=-1):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        dstWindow = self.__ShownWindow()
        dstItemVNum = player.GetItemIndex(dstWindow, dstSlotPos)
        srcItemVNum = player.GetItemIndex(srcInv, srcSlotPos)
        if constInfo.ENABLE_SELF_STACK_SCROLLS and dstItemVNum == srcItemVNum:
            self.__SendMoveItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos, 0)
            return
        net.SendItemUseToItemPacket(srcInv, srcSlotPos, dstWindow, dstSlotPos)

    def __SendUseItemToItemPacketAttr(self, srcSlotPos, dstSlotPos, srcItemVID):
        if _IsBuildingPrivateShop():
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)
            return
        net.SendItemUseToItemPacket(player.CHANGE_INVENTORY, srcSlotPos, player.INVENTORY, dstSlotPos)

    def __TargetVnum(self, dstSlotPos):
        return player.GetItemIndex(self.__ShownWindow(), dstSlotPos)

    def __CanUseSrcItemToDstItem(self, srcItemVNum, srcSlotPos, dstSlotPos, srcSlotType=None):
        if srcSlotType is None:
            sameInventory = True
        else:
            sameInventory = player.SlotTypeToInvenType(srcSlotType) == self.__ShownWindow()
        if sameInventory and srcSlotPos == dstSlotPos and not item.IsVarek(srcItemVNum) and \
                item.GetUseType(srcItemVNum) != "USE_CHANGE_ATTRIBUTE":
            return False
        if item.IsVarek(srcItemVNum):
            return True
        if item.IsRefineScroll(srcItemVNum):
            if player.CanRefine(srcItemVNum, dstSlotPos) == player.REFINE_OK:
                return True
            return bool(constInfo.ENABLE_SELF_STACK_SCROLLS and self.__TargetVnum(dstSlotPos) == srcItemVNum)
        if item.IsDetachScroll(srcItemVNum):
            return player.CanDetach(srcItemVNum, dstSlotPos) == player.DETACH_VAREK_OK
        if item.IsKey(srcItemVNum):
            return bool(player.CanUnlock(srcItemVNum, dstSlotPos))
        if (player.GetItemFlags(srcSlotPos) & ITEM_FLAG_APPLICABLE) == ITEM_FLAG_APPLICABLE:
            return True
        if constInfo.ENABLE_SELF_STACK_SCROLLS and srcItemVNum in _SELF_STACK_SCROLLS:
            return True
        if app.QEL_ENABLE_ATTRIBUTE_SYSTEM and srcItemVNum in _BONUS_ITEMS:
            return self.__TargetType(dstSlotPos) in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR)
        if app.QEL_ENABLE_EVOLUTION_SYSTEM and srcItemVNum == _EVOLUTION_ITEM:
            return self.__TargetType(dstSlotPos) == item.ITEM_TYPE_WEAPON and \
                item.GetItemSubType() != item.WEAPON_ARROW
        if srcItemVNum in self.ESYA_KILIT_VNUMS:
            return True
        return self.__CanUseByUseType(srcItemVNum, dstSlotPos)

    def __TargetType(self, dstSlotPos):
        vnum = self.__TargetVnum(dstSlotPos)
        if vnum == 0:
            return None
        item.SelectItem(vnum)
        return item.GetItemType()

    def __CanUseByUseType(self, srcItemVNum, dstSlotPos):
        useType = item.GetUseType(srcItemVNum)
        if useType == "USE_CLEAN_SOCKET":
            return self.__CanCleanBrokenVarekStone(dstSlotPos)
        if useType == "USE_CHANGE_ATTRIBUTE":
            return self.__CanChangeItemAttrList(dstSlotPos)
        if useType in ("USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2"):
            return self.__CanAddItemAttr(dstSlotPos)
        if useType == "USE_ADD_ACCESSORY_SOCKET":
            return self.__CanAddAccessorySocket(dstSlotPos)
        if useType == "USE_PUT_INTO_ACCESSORY_SOCKET":
            return self.__CanPutAccessorySocket(dstSlotPos, srcItemVNum)
        if useType == "USE_PUT_INTO_BELT_SOCKET":
            print(("USE_PUT_INTO_BELT_SOCKET", srcItemVNum, self.__TargetVnum(dstSlotPos)))
            return self.__TargetType(dstSlotPos) == item.ITEM_TYPE_BELT
        if app.ENABLE_USE_COSTUME_ATTR and useType in ("USE_CHANGE_COSTUME_ATTR", "USE_RESET_COSTUME_ATTR"):
            return self.__CanChangeCostumeAttrList(dstSlotPos)
        return False

    def __SelectedTarget(self, dstSlotPos):
        """The target's item number with its prototype selected, or 0 for an empty cell."""
        vnum = self.__TargetVnum(dstSlotPos)
        if vnum != 0:
            item.SelectItem(vnum)
        return vnum

    @staticmethod
    def __AttributeTypes(dstSlotPos):
        return [player.GetItemAttribute(dstSlotPos, index)[0] for index in range(4)]

    def __CanCleanBrokenVarekStone(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_WEAPON:
            return False
        return any(player.GetItemVarekSocket(dstSlotPos, index) == constInfo.ERROR_VAREK_STONE for index in range(4))

    def __CanChangeItemAttrList(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos):
            return False
        if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return any(attrType != 0 for attrType in self.__AttributeTypes(dstSlotPos))

    def __CanAddItemAttr(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos):
            return False
        if item.GetItemType() not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
            return False
        return sum(1 for attrType in self.__AttributeTypes(dstSlotPos) if attrType != 0) < 4

    if app.ENABLE_USE_COSTUME_ATTR:
        def __CanChangeCostumeAttrList(self, dstSlotPos):
            if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_COSTUME:
                return False
            return any(attrType != 0 for attrType in self.__AttributeTypes(dstSlotPos))

        def __CanResetCostumeAttr(self, dstSlotPos):
            return self.__CanChangeCostumeAttrList(dstSlotPos)

    def __IsAccessoryTarget(self, dstSlotPos):
        if not self.__SelectedTarget(dstSlotPos) or item.GetItemType() != item.ITEM_TYPE_ARMOR:
            return False
        return item.GetItemSubType() in (item.ARMOR_WRIST, item.ARMOR_NECK, item.ARMOR_EAR)

    def __CanAddAccessorySocket(self, dstSlotPos):
        if not self.__IsAccessoryTarget(dstSlotPos):
            return False
        maxCount = player.GetItemVarekSocket(dstSlotPos, 1)
        limit = 3
        if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and \
                mouseModule.mouseController.GetAttachedItemIndex() == _ACCESSORY_SOCKET_ITEM:
            limit = 4
        return maxCount < limit

    def __CanPutAccessorySocket(self, dstSlotPos, mtrlVnum):
        if not self.__IsAccessoryTarget(dstSlotPos):
            return False
        curCount = player.GetItemVarekSocket(dstSlotPos, 0)
        maxCount = player.GetItemVarekSocket(dstSlotPos, 1)
        if mtrlVnum != constInfo.GET_ACCESSORY_MATERIAL_VNUM(self.__TargetVnum(dstSlotPos), item.GetItemSubType()):
            return False
        return curCount < maxCount

    def RefineItem(self, scrollInv, scrollSlotPos, targetSlotPos):
        scrollIndex = player.GetItemIndex(scrollInv, scrollSlotPos)
        if player.CanRefine(scrollIndex, targetSlotPos) != player.REFINE_OK:
            return
        if app.QEL_ENABLE_REFINE_RENEWAL:
            constInfo.AUTO_REFINE_TYPE = 1
            constInfo.AUTO_REFINE_DATA["ITEM"][0] = scrollSlotPos
            constInfo.AUTO_REFINE_DATA["ITEM"][1] = targetSlotPos
        self.__SendUseItemToItemPacket(scrollInv, scrollSlotPos, targetSlotPos)

    def AttachVarekToItem(self, varekInv, varekSlotPos, targetSlotPos):
        varekIndex = player.GetItemIndex(varekInv, varekSlotPos)
        if varekIndex > 0:
            item.SelectItem(varekIndex)
        itemName = item.GetItemName()
        result = player.CanAttachVarek(varekIndex, targetSlotPos)
        if result == player.ATTACH_VAREK_NOT_MATCHABLE_ITEM:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_CAN_NOT_ATTACH(itemName))
        if result == player.ATTACH_VAREK_NO_MATCHABLE_SOCKET:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_NO_SOCKET(itemName))
        elif result == player.ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_NO_GOLD_SOCKET(itemName))
        elif result == player.ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.REFINE_FAILURE_EQUIP_ITEM)
        if result != player.ATTACH_VAREK_OK:
            return
        self.attachVarekDialog.SetVarekInv(varekInv)
        self.attachVarekDialog.Open(varekSlotPos, targetSlotPos)

    def DetachVarekFromItem(self, scroolInv, scrollSlotPos, targetSlotPos):
        scrollIndex = player.GetItemIndex(scroolInv, scrollSlotPos)
        targetIndex = player.GetItemIndex(self.__ShownWindow(), targetSlotPos)
        if app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            if scrollIndex > 0:
                item.SelectItem(scrollIndex)
            if item.GetValue(0) == changelook.CLEAN_ATTR_VALUE0:
                self.__SendUseItemToItemPacket(scroolInv, scrollSlotPos, targetSlotPos)
                return
        if not player.CanDetach(scrollIndex, targetSlotPos):
            text = localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM
            if app.ENABLE_ACCE_COSTUME_SYSTEM:
                if scrollIndex > 0:
                    item.SelectItem(scrollIndex)
                if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                    text = localeInfo.ACCE_FAILURE_CLEAN
            chat.AppendChat(chat.CHAT_TYPE_INFO, text)
            return
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.REFINE_DO_YOU_SEPARATE_VAREK)
        if app.ENABLE_ACCE_COSTUME_SYSTEM:
            if targetIndex > 0:
                item.SelectItem(targetIndex)
            if item.GetItemType() == item.ITEM_TYPE_COSTUME and item.GetItemSubType() == item.COSTUME_TYPE_ACCE:
                if scrollIndex > 0:
                    item.SelectItem(scrollIndex)
                if item.GetValue(0) == acce.CLEAN_ATTR_VALUE0:
                    self.questionDialog.SetText(localeInfo.ACCE_DO_YOU_CLEAN)
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.OnDetachVarekFromItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()
        self.questionDialog.sourceInv = scroolInv
        self.questionDialog.sourcePos = scrollSlotPos
        self.questionDialog.targetPos = targetSlotPos

    def OnDetachVarekFromItem(self):
        if self.questionDialog is None:
            return
        self.__SendUseItemToItemPacket(self.questionDialog.sourceInv, self.questionDialog.sourcePos,
                                       self.questionDialog.targetPos)
        self.OnCloseQuestionDialog()

    if app.QEL_ENABLE_ACCESSORY_ORE_UPDATE:
        def __OpenRemoveSocketDialog(self):
            dlg = uiCommon.QuestionDialog2()
            dlg.SetText1(localeInfo.ACCESSORY_REMOVE_SOCKET_LINE1)
            dlg.SetText2(localeInfo.ACCESSORY_REMOVE_SOCKET_LINE2)
            dlg.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptRemoveSocket))
            dlg.SetCancelEvent(ui.__mem_func__(self.__OnCancelRemoveSocket))
            dlg.Open()
            self.removeSocketDialog = dlg

        def __OnAcceptRemoveSocket(self):
            self.__SendUseItemToItemPacket(self.removeSocketSrcInv, self.removeSocketSrcSlot, self.removeSocketDstSlot)
            self.removeSocketDialog.Close()
            self.removeSocketDialog = None

        def __OnCancelRemoveSocket(self):
            self.removeSocketDialog.Close()
            self.removeSocketDialog = None

    if app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
        def AttachBonusToItem(self, sourceWindowType, sourceSlotPos, targetWindowType, targetSlotPos):
            item.SelectItem(player.GetItemIndex(targetWindowType, targetSlotPos))
            itemType = item.GetItemType()
            if itemType not in (item.ITEM_TYPE_WEAPON, item.ITEM_TYPE_ARMOR):
                return False
            if itemType == item.ITEM_TYPE_WEAPON:
                refused = (item.APPLY_NORMAL_HIT_DAMAGE_BONUS, item.APPLY_SKILL_DAMAGE_BONUS)
                for index in (0, 1):
                    if player.GetItemAttribute(targetWindowType, targetSlotPos, index)[0] in refused:
                        chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.NEW_ATTRIBUTE_TEXT_6)
                        return False
            if self.attachBonusDialog is not None:
                self.attachBonusDialog.inventoryRef = self
                self.attachBonusDialog.Open(sourceSlotPos, targetSlotPos, sourceWindowType, targetWindowType)
            return None

    def AttachEvolutionToItem(self, targetWindowType, targetSlotPos):
        item.SelectItem(player.GetItemIndex(targetWindowType, targetSlotPos))
        if item.GetItemType() != item.ITEM_TYPE_WEAPON or item.GetItemSubType() == item.WEAPON_ARROW:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.EVOLUTION_WEAPON_ONLY)
            return False
        self.attachEvolutionDialog.EvolutionQuestion(targetWindowType, targetSlotPos)
        return None

    def AttachSpecialToInv(self, window, index):
        itemVnum = player.GetItemIndex(window, index)
        if itemVnum > 0:
            item.SelectItem(itemVnum)
        width, height = item.GetItemSize()
        pos = self.grid.find_blank(width, height)
        if pos == -1:
            return False
        if self.MoveTime > app.GetTime():
            chat.AppendChat(chat.CHAT_TYPE_INFO, getattr(localeInfo, "FAST_MOVE_TIME", "Too fast!"))
            return None
        self.MoveTime = app.GetTime() + 0.5
        self.__SendMoveItemPacket(window, index, self.__ShownWindow(), pos, player.GetItemCount(window, index))
        return True

    def __SellItem(self, itemSlotPos):
        if player.IsEquipmentSlot(itemSlotPos):
            return
        self.sellingSlotNumber = itemSlotPos
        window = self.__ShownWindow()
        itemIndex = player.GetItemIndex(window, itemSlotPos)
        itemCount = player.GetItemCount(window, itemSlotPos)
        self.sellingSlotitemIndex = itemIndex
        self.sellingSlotitemCount = itemCount
        item.SelectItem(itemIndex)
        if item.IsAntiFlag(item.ANTIFLAG_SELL):
            popup = uiCommon.PopupDialog()
            popup.SetText(localeInfo.SHOP_CANNOT_SELL_ITEM)
            popup.SetAcceptEvent(ui.__mem_func__(self.__OnClosePopupDialog))
            popup.Open()
            self.popup = popup
            return
        price = item.GetISellItemPrice()
        if item.Is1GoldItem():
            # A sale price of none per gold has no value: nothing is paid for it.
            price = itemCount // price if price > 0 else 0
        else:
            price = price * itemCount
        if not app.ENABLE_NO_SELL_PRICE_DIVIDED_BY_5:
            price //= 5
        itemName = item.GetItemName()
        self.questionDialog = uiCommon.QuestionDialog()
        self.questionDialog.SetText(localeInfo.DO_YOU_SELL_ITEM(itemName, itemCount, price))
        self.questionDialog.SetAcceptEvent(ui.__mem_func__(self.SellItem))
        self.questionDialog.SetCancelEvent(ui.__mem_func__(self.OnCloseQuestionDialog))
        self.questionDialog.Open()
        self.questionDialog.count = itemCount
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)

    def SellItem(self):
        window = self.__ShownWindow()
        if self.sellingSlotitemIndex == player.GetItemIndex(window, self.sellingSlotNumber) and \
                self.sellingSlotitemCount == player.GetItemCount(window, self.sellingSlotNumber):
            net.SendShopSellPacketNew(window, self.sellingSlotNumber, self.questionDialog.count)
            snd.PlaySound(_MONEY_SOUND)
        self.OnCloseQuestionDialog()

    def OnCloseQuestionDialog(self):
        if not self.questionDialog:
            return
        self.questionDialog.Close()
        self.questionDialog = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)

    def __OnClosePopupDialog(self):
        self.popup = None

    def OverInItem(self, overSlotPos):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.tooltipItem.IsInventory = True
            if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
                interface.tooltipItem.IsRenderTarget = True
        slot = self.__InventoryLocalSlotPosToGlobalSlotPos(overSlotPos)
        self.wndItem.SetUsableItem(False)
        if app.ENABLE_HIGHLIGHT_NEW_ITEM and slot in self.listHighlightedSlot:
            self.listHighlightedSlot.remove(slot)
            self.wndItem.DeactivateSlot(overSlotPos)
        mouse = mouseModule.mouseController
        if mouse.isAttached():
            attachedType = mouse.GetAttachedType()
            if attachedType in self.__BagSlotTypes():
                attachedSlot = mouse.GetAttachedSlotNumber()
                attachedVnum = mouse.GetAttachedItemIndex()
                if attachedVnum != player.ITEM_MONEY and \
                        self.__CanUseSrcItemToDstItem(attachedVnum, attachedSlot, slot, attachedType):
                    self.wndItem.SetUsableItem(True)
                    self.wndItem.SetUseMode(True)
                    self.ShowToolTip(slot)
                    return
        self.ShowToolTip(slot)

    def ShowToolTip(self, slotIndex):
        if self.tooltipItem is not None:
            self.tooltipItem.SetInventoryItem(slotIndex, self.__ShownWindow())

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.tooltipItem.IsInventory = False
            if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
                interface.tooltipItem.IsRenderTarget = False
            if app.QEL_ENABLE_AUTO_SKILL_READER:
                interface.tooltipItem.item_skillbooks = False
        self.wndItem.SetUsableItem(False)
        if self.tooltipItem is not None:
            self.tooltipItem.HideToolTip()

    if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        EQUIPMENT_SLOT_NAMES = {}

        def __BuildSlotNames(self):
            if self.EQUIPMENT_SLOT_NAMES:
                return
            names = {
                item.EQUIPMENT_BODY: uiScriptLocale.SLOT_EQUIPMENT_BODY,
                item.EQUIPMENT_HEAD: uiScriptLocale.SLOT_EQUIPMENT_HEAD,
                item.EQUIPMENT_SHOES: uiScriptLocale.SLOT_EQUIPMENT_SHOES,
                item.EQUIPMENT_WRIST: uiScriptLocale.SLOT_EQUIPMENT_WRIST,
                item.EQUIPMENT_WEAPON: uiScriptLocale.SLOT_EQUIPMENT_WEAPON,
                item.EQUIPMENT_NECK: uiScriptLocale.SLOT_EQUIPMENT_NECK,
                item.EQUIPMENT_EAR: uiScriptLocale.SLOT_EQUIPMENT_EAR,
                item.EQUIPMENT_ARROW: uiScriptLocale.SLOT_EQUIPMENT_ARROW,
                item.EQUIPMENT_SHIELD: uiScriptLocale.SLOT_EQUIPMENT_SHIELD,
                item.EQUIPMENT_UNIQUE1: uiScriptLocale.SLOT_EQUIPMENT_UNIQUE1,
                item.EQUIPMENT_UNIQUE2: uiScriptLocale.SLOT_EQUIPMENT_UNIQUE2,
                item.EQUIPMENT_BELT: uiScriptLocale.SLOT_EQUIPMENT_BELT,
                item.EQUIPMENT_PENDANT: uiScriptLocale.SLOT_EQUIPMENT_PENDANT,
                item.EQUIPMENT_GLOVE: uiScriptLocale.SLOT_EQUIPMENT_GLOVE,
                item.EQUIPMENT_PVM_SHIELD: uiScriptLocale.SLOT_EQUIPMENT_PVM_SHIELD,
                item.EQUIPMENT_RING_1: uiScriptLocale.SLOT_EQUIPMENT_RING_1,
                item.EQUIPMENT_RING_2: uiScriptLocale.SLOT_EQUIPMENT_RING_2,
                item.EQUIPMENT_RING_3: uiScriptLocale.SLOT_EQUIPMENT_RING_3,
                item.EQUIPMENT_RING_4: uiScriptLocale.SLOT_EQUIPMENT_RING_4,
                item.EQUIPMENT_RING_5: uiScriptLocale.SLOT_EQUIPMENT_RING_5,
                item.EQUIPMENT_RING_6: uiScriptLocale.SLOT_EQUIPMENT_RING_6,
                item.EQUIPMENT_RING_7: uiScriptLocale.SLOT_EQUIPMENT_RING_7,
                item.EQUIPMENT_RING_8: uiScriptLocale.SLOT_EQUIPMENT_RING_8,
                item.EQUIPMENT_RING_9: uiScriptLocale.SLOT_EQUIPMENT_RING_9,
                item.EQUIPMENT_RING_10: uiScriptLocale.SLOT_EQUIPMENT_RING_10,
                item.EQUIPMENT_RING_11: uiScriptLocale.SLOT_EQUIPMENT_RING_11,
                item.COSTUME_SLOT_BODY: uiScriptLocale.SLOT_COSTUME_BODY,
                item.COSTUME_SLOT_HAIR: uiScriptLocale.SLOT_COSTUME_HAIR,
                item.COSTUME_SLOT_MOUNT: uiScriptLocale.SLOT_COSTUME_MOUNT,
                item.COSTUME_SLOT_WEAPON: uiScriptLocale.SLOT_COSTUME_WEAPON,
                item.COSTUME_SLOT_ACCE: uiScriptLocale.SLOT_COSTUME_ACCE,
                item.COSTUME_SLOT_PET: uiScriptLocale.SLOT_COSTUME_PET,
            }
            if hasattr(item, "EQUIPMENT_GLOW_WEAPON"):
                names[item.EQUIPMENT_GLOW_WEAPON] = getattr(uiScriptLocale, "SLOT_GLOW_WEAPON", "")
                names[item.EQUIPMENT_GLOW_ARMOR] = getattr(uiScriptLocale, "SLOT_GLOW_ARMOR", "")
            self.EQUIPMENT_SLOT_NAMES = names

        def OnOverEmptySlot(self, slotIndex):
            self.__BuildSlotNames()
            tooltip = self.tooltipItem
            if slotIndex == item.EQUIPMENT_BELT:
                if tooltip:
                    tooltip.HideToolTip()
                return
            name = self.EQUIPMENT_SLOT_NAMES.get(slotIndex, "")
            if not tooltip:
                return
            if not name:
                tooltip.HideToolTip()
                return
            tooltip.ClearToolTip()
            tooltip.toolTipWidth = 0
            tooltip.AutoAppendNewTextLineResize(name, tooltip.NORMAL_COLOR)
            tooltip.AlignHorizonalCenter()
            tooltip.ShowToolTip()


if app.QEL_ENABLE_NEW_BRAVE_CAPE:
    def _CreateWindow(classPtr, parent, pos):
        classPtr.SetParent(parent)
        classPtr.SetPosition(*pos)
        classPtr.Show()
        return classPtr

    def _RoundedRange(value):
        return int(_py2compat.round_half_away(float(value) / 500.0)) * 500

    class BraveCapeButtonWindow(ui.Window):
        def __init__(self, inv, wnd):
            ui.Window.__init__(self)
            self.Inventory = inv
            self.wnd = wnd
            self.__children = {}
            if app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.__LoadWindow()

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return _CreateWindow(classPtr, parent, pos)

        def __LoadWindow(self):
            self.Destroy()
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetSize(10, 140)
            self.SetTop()
            expandBtn = self.CreateWindow(ui.Button(), self, (0, 32))
            expandBtn.SetUpVisual(IMG_DIR + "btn_expand_normal.tga")
            expandBtn.SetOverVisual(IMG_DIR + "btn_expand_over.tga")
            expandBtn.SetDownVisual(IMG_DIR + "btn_expand_down.tga")
            expandBtn.SAFE_SetEvent(self.Close2)
            self.__children["expandBtn"] = expandBtn

        def Open(self):
            if self.wnd.IsShow():
                self.Hide()
            elif self.Inventory.IsShow():
                self.Show()

        def Close2(self):
            interface = constInfo.GetInterfaceInstance()
            if interface and getattr(interface, "wndInventory", None):
                interface.SetTopInventory()
                interface.wndInventory.wndBraveCape.Open()
            self.Hide()

        def Close(self):
            self.Hide()

        def GetBasePosition(self):
            x, y = self.Inventory.GetGlobalPosition()
            return x - 7, y + 410

        def AdjustPosition(self):
            self.SetPosition(*self.GetBasePosition())

    class BraveCapeWindow(ui.BoardWithTitleBar):
        # Each window keeps its children in a table of its own: a table shared by the class
        # would keep every window's widgets alive after Destroy, until the program ends.
        __children = {}

        class SliderBarNew(ui.Window):
            def __init__(self):
                ui.Window.__init__(self)
                self.curPos = 1.0
                self.pageSize = 1.0
                self.eventChange = None
                self.__Load()

            def __Load(self):
                image = ui.ImageBox()
                image.SetParent(self)
                image.LoadImage(IMG_DIR + "slider_bg.tga")
                image.Show()
                self.backGroundImage = image
                self.SetSize(image.GetWidth(), image.GetHeight())
                cursor = ui.DragButton()
                cursor.AddFlag("movable")
                cursor.AddFlag("restrict_y")
                cursor.SetParent(self)
                cursor.SetMoveEvent(ui.__mem_func__(self.__OnMove))
                cursor.SetUpVisual(IMG_DIR + "drag.tga")
                cursor.SetOverVisual(IMG_DIR + "drag.tga")
                cursor.SetDownVisual(IMG_DIR + "drag.tga")
                cursor.Show()
                self.cursor = cursor
                self.cursor.SetRestrictMovementArea(0, 0, self.backGroundImage.GetWidth(), 0)
                self.pageSize = self.backGroundImage.GetWidth() - self.cursor.GetWidth()

            def __OnMove(self):
                x, y = self.cursor.GetLocalPosition()
                self.curPos = float(x) / float(self.pageSize)
                if self.eventChange:
                    self.eventChange()

            def SetSliderPos(self, pos):
                self.curPos = pos
                self.cursor.SetPosition(int(self.pageSize * pos), 0)

            def GetSliderPos(self):
                return self.curPos

            def SetEvent(self, event):
                self.eventChange = event

            def Enable(self):
                self.cursor.Show()

            def Disable(self):
                self.cursor.Hide()

        def __init__(self):
            ui.BoardWithTitleBar.__init__(self)
            self.__children = {}
            self.SetSize(151, 167)
            self.AddFlag("attach")
            self.AddFlag("float")
            self.SetTitleName(localeInfo.BRAVE_CAPE_TITLE)
            self.titleBar.CloseButtonHide()
            if app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            item.SelectItem(BRAVE_CAPE_ITEM_IDX)
            self.__Build()
            self.__children["second"] = constInfo.brave_cape_second
            self.__children["range"] = constInfo.brave_cape_range
            self.SetStatus(0)
            self.Refresh()

        def __del__(self):
            ui.BoardWithTitleBar.__del__(self)
            self.__children = {}

        def Destroy(self):
            self.__children = {}

        def CreateWindow(self, classPtr, parent, pos):
            return _CreateWindow(classPtr, parent, pos)

        def __Image(self, parent, pos, name):
            image = self.CreateWindow(ui.ImageBox(), parent, pos)
            image.LoadImage(IMG_DIR + name)
            return image

        def __Text(self, parent, pos, text, centred=False):
            line = self.CreateWindow(ui.TextLine(), parent, pos)
            line.SetText(text)
            if centred:
                line.SetHorizontalAlignCenter()
                line.SetVerticalAlignCenter()
                line.SetWindowHorizontalAlignCenter()
                line.SetWindowVerticalAlignCenter()
            return line

        def __Button(self, parent, pos, images, caption=None):
            button = self.CreateWindow(ui.Button(), parent, pos)
            button.SetUpVisual(IMG_DIR + images[0])
            button.SetOverVisual(IMG_DIR + images[1])
            button.SetDownVisual(IMG_DIR + images[2])
            if len(images) > 3:
                button.SetDisableVisual(IMG_DIR + images[3])
            if caption is not None:
                button.SetText(caption)
            return button

        def __Build(self):
            children = self.__children
            withRange = BRAVE_CAPE_ENABLE_RANGE
            children["bgImg"] = bgImg = self.__Image(self, (8, 31), "bg.png")
            icon = self.CreateWindow(ui.ImageBox(), bgImg, (87, 19))
            try:
                icon.LoadImage(item.GetIconImageFileName())
            except RuntimeError:
                # An item table without the cape leaves the icon empty; the window still works.
                dbg.TraceError("BraveCapeWindow: item %d is not in the item table" % BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_IN", self.__OverInItem, BRAVE_CAPE_ITEM_IDX)
            icon.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.__OverOutItem)
            children["itemIcon"] = icon
            children["timeTextVisual"] = self.__Text(bgImg, (8, 5) if withRange else (22, 6),
                                                     localeInfo.BRAVE_CAPE_TEXT1)
            children["timeBg"] = self.__Image(bgImg, (42, 6) if withRange else (16, 39),
                                              "input_output.png" if withRange else "input_output.tga")
            children["timeText"] = self.__Text(children["timeBg"], (0, -1), "0", True)
            children["timeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 26) if withRange else (8, 25))
            children["timeSlider"].SetEvent(ui.__mem_func__(self.OnChangeTimeSlider))
            children["rangeTextVisual"] = self.__Text(bgImg, (8, 37), localeInfo.BRAVE_CAPE_TEXT2)
            children["rangeBg"] = self.__Image(bgImg, (42, 37), "input_output.png")
            children["rangeText"] = self.__Text(children["rangeBg"], (0, -1), "", True)
            children["rangeSlider"] = self.CreateWindow(self.SliderBarNew(), bgImg, (8, 57))
            children["rangeSlider"].SetEvent(ui.__mem_func__(self.OnChangeRangeSlider))
            if not withRange:
                for key in ("rangeTextVisual", "rangeBg", "rangeSlider"):
                    children[key].Hide()
            images = ("btn_0.png", "btn_1.png", "btn_2.png", "btn_2.png")
            children["startBtn"] = self.__Button(bgImg, (6, 73), images, localeInfo.BRAVE_CAPE_TEXT3)
            children["startBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "ACTIVE")
            children["stopBtn"] = self.__Button(bgImg, (69, 73), images, localeInfo.BRAVE_CAPE_TEXT4)
            children["stopBtn"].SAFE_SetEvent(self.__ClickStatusBtn, "DEACTIVE")
            children["attackToggleState"] = False
            children["attackBtn"] = self.__Button(bgImg, (6, 99), ("atak-n.png", "atak-h.png", "atak-d.png"),
                                                  localeInfo.BRAVE_CAPE_SPACE)
            children["attackBtn"].SAFE_SetEvent(self.__ToggleAttack)
            children["expandBtn"] = self.__Button(self, (-5, 32), ("btn_minimize_normal.tga",
                                                                    "btn_minimize_over.tga",
                                                                    "btn_minimize_down.tga"))
            children["expandBtn"].SAFE_SetEvent(self.Close2)

        def Open(self):
            self.Show()

        def Close(self):
            self.Hide()

        def Close2(self):
            interface = constInfo.GetInterfaceInstance()
            if interface and getattr(interface, "wndInventory", None):
                interface.wndInventory.wndBraveCapeButton.Show()
                interface.SetTopInventory()
            self.Hide()

        def AdjustPosition(self, x, y):
            self.SetPosition(x + 10 - self.GetWidth() - 8, y + 408)

        def Refresh(self):
            children = self.__children
            second = min(children["second"], 800)
            distance = children["range"]
            if distance < 1000:
                distance = 1000
            elif distance > DISTANCE:
                distance = DISTANCE
            distance = _RoundedRange(distance)
            children["timeText"].SetText(str(second // 100 + 2))
            children["rangeText"].SetText(str(distance))
            children["timeSlider"].SetSliderPos(0.00125 * second)
            children["rangeSlider"].SetSliderPos(float(distance - 1000) / float(DISTANCE - 1000))
            children["second"] = constInfo.brave_cape_second = second
            children["range"] = constInfo.brave_cape_range = distance

        def SetStatus(self, status):
            running = int(status) == 1
            self.__children["status"] = running
            if running:
                self.__children["startBtn"].Disable()
                self.__children["stopBtn"].Enable()
            else:
                self.__children["stopBtn"].Disable()
                self.__children["startBtn"].Enable()
            self.Refresh()

        def OnChangeTimeSlider(self):
            second = int(self.__children["timeSlider"].GetSliderPos() * 800)
            self.__children["second"] = constInfo.brave_cape_second = second
            self.Refresh()

        def OnChangeRangeSlider(self):
            distance = 1000 + int(self.__children["rangeSlider"].GetSliderPos() * (DISTANCE - 1000))
            distance = _RoundedRange(distance)
            if distance < 1000:
                distance = 1000
            elif distance > DISTANCE:
                distance = DISTANCE
            self.__children["range"] = constInfo.brave_cape_range = distance
            self.Refresh()

        def __ClickStatusBtn(self, type):
            if type == "ACTIVE":
                if not constInfo.brave_cape_affect:
                    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.BRAVE_CAPE_NO_AFFECT)
                    return
                net.SendChatPacket("/brave_cape active {} {}".format(self.__children["second"] // 100 + 2,
                                                                      self.__children["range"]))
            elif type == "DEACTIVE":
                net.SendChatPacket("/brave_cape deactive")

        def __ToggleAttack(self):
            if not constInfo.brave_cape_affect:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.BRAVE_CAPE_NO_AFFECT)
                return
            state = not self.__children["attackToggleState"]
            self.__children["attackToggleState"] = state
            button = self.__children["attackBtn"]
            if state:
                for setter in (button.SetUpVisual, button.SetOverVisual, button.SetDownVisual):
                    setter(IMG_DIR + "atak-d.png")
            else:
                button.SetUpVisual(IMG_DIR + "atak-n.png")
                button.SetOverVisual(IMG_DIR + "atak-h.png")
                button.SetDownVisual(IMG_DIR + "atak-d.png")
            constInfo.brave_cape_attack_toggle = state
            player.SetAttackKeyState(state)

        def __OverInItem(self, itemIdx):
            interface = constInfo.GetInterfaceInstance()
            if not interface or not interface.tooltipItem:
                return
            interface.tooltipItem.SetItemToolTip(itemIdx)
            if interface.tooltipItem.childrenList:
                interface.tooltipItem.childrenList[0].SetText(localeInfo.BRAVE_CAPE_ITEM_NAME)

        def __OverOutItem(self):
            interface = constInfo.GetInterfaceInstance()
            if interface and interface.tooltipItem:
                interface.tooltipItem.HideToolTip()


if constInfo.QEL_ENABLE_INVENTORY_PAGES:
    class InventoryTabsWindow(ui.ScriptWindow):
        def __init__(self, inventory):
            ui.ScriptWindow.__init__(self)
            if app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.inventory = inventory
            self.isLoaded = 0
            self.InventoryTabs = []
            self.__LoadWindow()
            self.__BindEvents()

        def __del__(self):
            ui.ScriptWindow.__del__(self)
            self.inventory = None

        def __LoadWindow(self):
            if self.isLoaded == 1:
                return
            self.isLoaded = 1
            try:
                ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/InventoryTabsWindow.py")
                self.SetTop()
                for page in range(5):
                    self.InventoryTabs.append(self.GetChild("Inventory_Tab_%02d" % (page + 1)))
            except Exception:
                exception.Abort("InventoryTabsWindow.__LoadWindow.LoadObject")

        def __BindEvents(self):
            for page, tab in enumerate(self.InventoryTabs):
                tab.SetEvent(self.__PageEvent(page))
            self.InventoryTabs[0].Down()

        def __PageEvent(self, page):
            # The owner is read at the click, so a destroyed strip reaches no window; the tab
            # holds the strip weakly, as every other event of the module does.
            strip = weakref.ref(self)

            def event(arg=page):
                owner = strip()
                if owner is not None and owner.inventory:
                    owner.inventory.SetEquipmentPage(arg)
            return event

        def Show(self):
            self.__LoadWindow()
            ui.ScriptWindow.Show(self)
            self.UpdatePosition()
            self.SetTop()

        def Close(self):
            self.Hide()

        def UpdatePosition(self):
            if self.inventory:
                x, y = self.inventory.GetGlobalPosition()
                self.SetPosition(x - 26, y + 32)

        def Destroy(self):
            self.ClearDictionary()
            self.inventory = None
            self.InventoryTabs = []
