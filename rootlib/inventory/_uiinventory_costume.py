"""The inventory's side windows: the costume and belt windows and the side menu.

A fragment of uiinventory: uiinventory imports it where these names stood and re-exports every one, so
scripts import them through uiinventory; its classes keep uiinventory as their module. Its code reaches the
engine modules and every name of uiinventory through the alias inv, so that a test that replaces one there is
seen here too.
"""
import uiinventory as inv


class CostumeWindow(inv.ui.ScriptWindow):
    __module__ = "uiinventory"

    def __init__(self, wndInventory):
        if not inv.app.ENABLE_COSTUME_SYSTEM:
            import exception
            exception.Abort("What do you do?")
            return
        if not wndInventory:
            import exception
            exception.Abort("wndInventory parameter must be set to InventoryWindow")
            return
        inv.ui.ScriptWindow.__init__(self)
        if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isLoaded = 0
        self.wndInventory = wndInventory
        self.wndEquip = None
        self.wndGlow = None
        self.visibleBtnList = []
        self.__LoadWindow()

    def __del__(self):
        inv.ui.ScriptWindow.__del__(self)

    @inv.ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        self.wndInventory = None

    def Show(self):
        self.__LoadWindow()
        self.RefreshCostumeSlot()
        inv.ui.ScriptWindow.Show(self)

    def Close(self):
        self.Hide()

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            inv.ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/CostumeWindow.py")
        except Exception:
            import exception
            exception.Abort("CostumeWindow.LoadWindow.LoadObject")
            return
        try:
            wndEquip = self.GetChild("CostumeSlot")
            self.GetChild("TitleBar").SetCloseEvent(inv.ui.__mem_func__(self.Close))
        except Exception:
            import exception
            exception.Abort("CostumeWindow.LoadWindow.BindObject")
            return
        emptySlotTooltip = bool(inv.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP)
        inv._BindSlotEvents(wndEquip, self.wndInventory, emptySlotTooltip)
        self.wndEquip = wndEquip
        self.wndGlow = None
        if hasattr(inv.item, "EQUIPMENT_GLOW_WEAPON") and "GlowSlot" in self.ElementDictionary:
            wndGlow = self.GetChild("GlowSlot")
            inv._BindSlotEvents(wndGlow, self.wndInventory, emptySlotTooltip)
            self.wndGlow = wndGlow
        if not inv.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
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
            if inv.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__BindToggle(3, 4)
            for index in (4, 5, 6):
                self.visibleBtnList[index].Hide()
            if inv.constInfo.QEL_ENABLE_HIDE_COSTUME_WINDOW == 1:
                for button in self.visibleBtnList:
                    button.Hide()
            self.RefreshVisibleCostume()
        except Exception:
            self.visibleBtnList = []

    def __BindToggle(self, index, part):
        button = self.visibleBtnList[index]
        button.SetToggleUpEvent(inv.ui.__mem_func__(self.__VisibleCostume), part, 0)
        button.SetToggleDownEvent(inv.ui.__mem_func__(self.__VisibleCostume), part, 1)

    if inv.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
        def RefreshVisibleCostume(self):
            if not self.visibleBtnList:
                return
            self.__SetHideEvent(0, inv.constInfo.HIDDEN_BODY_COSTUME)
            self.__SetHideEvent(1, inv.constInfo.HIDDEN_HAIR_COSTUME)
            if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__SetHideEvent(2, inv.constInfo.HIDDEN_ACCE_COSTUME)
            if inv.app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.__SetHideEvent(5, inv.constInfo.HIDDEN_WING_COSTUME)
            if inv.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__SetHideEvent(3, inv.constInfo.HIDDEN_WEAPON_COSTUME)

        def __SetHideEvent(self, slot, hide=False):
            if slot >= len(self.visibleBtnList):
                return
            inv._SetHideLook(self.visibleBtnList[slot], hide)

        def __VisibleCostume(self, part, hidden):
            inv._SendHideCostume(part)

    def __KostumBosYuva(self, slotIndex):
        try:
            interface = inv.constInfo.GetInterfaceInstance()
            if interface and interface.tooltipItem:
                interface.tooltipItem.HideToolTip()
        except Exception:
            pass

    def RefreshCostumeSlot(self):
        setItemSlot = self.wndEquip.SetItemSlot
        positions = [inv.item.COSTUME_SLOT_START + i for i in range(inv.item.COSTUME_SLOT_COUNT)]
        if inv.app.ENABLE_WEAPON_COSTUME_SYSTEM:
            positions.append(inv.item.COSTUME_SLOT_WEAPON)
        if inv.app.QEL_ENABLE_COSTUME_PET_SYSTEM:
            positions.append(inv.item.COSTUME_SLOT_PET)
        if inv.app.ENABLE_PVM_SHIELD:
            positions.append(inv.item.EQUIPMENT_PVM_SHIELD)
        positions.extend(inv.item.EQUIPMENT_RING_1 + i for i in range(9))
        for position in positions:
            setItemSlot(position, inv.player.GetItemIndex(position), 0)
        self.wndEquip.RefreshSlot()
        wndGlow = getattr(self, "wndGlow", None)
        if wndGlow:
            for position in (inv.item.EQUIPMENT_GLOW_WEAPON, inv.item.EQUIPMENT_GLOW_ARMOR):
                wndGlow.SetItemSlot(position, inv.player.GetItemIndex(position), 0)
            wndGlow.RefreshSlot()


class BeltInventoryWindow(inv.ui.ScriptWindow):
    __module__ = "uiinventory"

    def __init__(self, wndInventory):
        if not inv.app.ENABLE_NEW_EQUIPMENT_SYSTEM:
            import exception
            exception.Abort("What do you do?")
            return
        if not wndInventory:
            import exception
            exception.Abort("wndInventory parameter must be set to InventoryWindow")
            return
        inv.ui.ScriptWindow.__init__(self)
        if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isLoaded = 0
        self.wndInventory = wndInventory
        self.wndBeltInventoryLayer = None
        self.wndBeltInventorySlot = None
        self.expandBtn = None
        self.minBtn = None
        self.__LoadWindow()

    def __del__(self):
        inv.ui.ScriptWindow.__del__(self)

    @inv.ui.WindowDestroy
    def Destroy(self):
        self.wndInventory = None

    def Show(self, openBeltSlot=False):
        self.__LoadWindow()
        self.RefreshSlot()
        inv.ui.ScriptWindow.Show(self)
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
        if not inv.localeInfo.IsARABIC():
            self.AdjustPositionAndSize()

    def CloseInventory(self):
        self.wndBeltInventoryLayer.Hide()
        self.expandBtn.Show()
        if not inv.localeInfo.IsARABIC():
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
            inv.ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/BeltInventoryWindow.py")
        except Exception:
            import exception
            exception.Abort("BeltInventoryWindow.LoadWindow.LoadObject")
            return
        try:
            self.ORIGINAL_WIDTH = self.GetWidth()
            wndBeltInventorySlot = self.GetChild("BeltInventorySlot")
            self.wndBeltInventoryLayer = self.GetChild("BeltInventoryLayer")
            self.expandBtn = self.GetChild("ExpandBtn")
            self.minBtn = self.GetChild("MinimizeBtn")
            self.expandBtn.SetEvent(inv.ui.__mem_func__(self.OpenInventory))
            self.minBtn.SetEvent(inv.ui.__mem_func__(self.CloseInventory))
            if inv.localeInfo.IsARABIC():
                self.expandBtn.SetPosition(self.expandBtn.GetWidth() - 2, 15)
                self.wndBeltInventoryLayer.SetPosition(self.wndBeltInventoryLayer.GetWidth() - 5, 0)
                self.minBtn.SetPosition(self.minBtn.GetWidth() + 3, 15)
            cover = "d:/quor vuva/ui/game/quest/slot_button_01.sub"
            for i in range(inv.item.BELT_INVENTORY_SLOT_COUNT):
                wndBeltInventorySlot.SetCoverButton(inv.item.BELT_INVENTORY_SLOT_START + i, cover, cover, cover,
                                                    "d:/quor vuva/ui/game/belt_inventory/slot_disabled.tga",
                                                    False, False)
        except Exception:
            import exception
            exception.Abort("BeltInventoryWindow.LoadWindow.BindObject")
            return
        owner = self.wndInventory
        wndBeltInventorySlot.SetOverInItemEvent(inv.ui.__mem_func__(owner.OverInItem))
        wndBeltInventorySlot.SetOverOutItemEvent(inv.ui.__mem_func__(owner.OverOutItem))
        wndBeltInventorySlot.SetUnselectItemSlotEvent(inv.ui.__mem_func__(owner.UseItemSlot))
        wndBeltInventorySlot.SetUseSlotEvent(inv.ui.__mem_func__(owner.UseItemSlot))
        wndBeltInventorySlot.SetSelectEmptySlotEvent(inv.ui.__mem_func__(owner.SelectEmptySlot))
        wndBeltInventorySlot.SetSelectItemSlotEvent(inv.ui.__mem_func__(owner.SelectItemSlot))
        self.wndBeltInventorySlot = wndBeltInventorySlot

    def RefreshSlot(self):
        slot = self.wndBeltInventorySlot
        for i in range(inv.item.BELT_INVENTORY_SLOT_COUNT):
            position = inv.item.BELT_INVENTORY_SLOT_START + i
            slot.SetItemSlot(position, inv.player.GetItemIndex(
                position), inv.player.GetItemCount(position))
            slot.SetAlwaysRenderCoverButton(position, True)
            if inv.player.IsAvailableBeltInventoryCell(position):
                slot.EnableCoverButton(position)
            else:
                slot.DisableCoverButton(position)
        slot.RefreshSlot()


if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
    class InventorySideButtons(inv.ui.ScriptWindow):
        # Index, interface method and the switch that keeps the button.
        __module__ = "uiinventory"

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
            inv.ui.ScriptWindow.__init__(self)
            if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self.isLoaded = 0
            self.btnList = []
            self.interface = None
            self.inventoryWindow = None
            self.__LoadWindow()

        def __del__(self):
            inv.ui.ScriptWindow.__del__(self)

        @inv.ui.WindowDestroy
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
                inv.ui.PythonScriptLoader().LoadScriptFile(self, "UIScript/inventorysidebuttons.py")
            except Exception:
                import exception
                exception.Abort("inventorysidebuttons.__LoadWindow.LoadObject")
                return
            try:
                for i in range(11):
                    self.btnList.append(self.GetChild("SideButton_%02d" % (i + 1)))
            except Exception:
                import exception
                exception.Abort("inventorysidebuttons.__LoadWindow.BindObject")

        def BindInterface(self, interface):
            self.interface = interface
            if not self.interface:
                return
            if not self.btnList:
                return
            for index, method, switch in self._SWITCHED_BUTTONS:
                if getattr(inv.app, switch):
                    self.btnList[index].SetEvent(inv.ui.__mem_func__(getattr(interface, method)))
                else:
                    self.btnList[index].Hide()
                if index == 4:
                    self.__BindArenaButton(interface)
                elif index == 6:
                    self.btnList[7].SetEvent(inv.ui.__mem_func__(interface.OpenWikiWindow))
            self.btnList[9].SetEvent(inv.ui.__mem_func__(self.OnClickTV))
            if getattr(inv.app, "ENABLE_TREASURE_HUNT", 0) and interface.IsTreasureHuntAvailable():
                self.btnList[10].SetEvent(inv.ui.__mem_func__(interface.ToggleTreasureHunt))
            else:
                self.btnList[10].Hide()

        def __BindArenaButton(self, interface):
            button = self.btnList[5]
            button.SetEvent(inv.ui.__mem_func__(interface.OpenFatalFury))
            button.Show()
            try:
                button.SetToolTipText("Kaos Arenasi")
            except Exception:
                pass

        def OnClickTV(self):
            import sorel_world_tv
            sorel_world_tv.toggle()

        def OnClickWiki(self):
            if getattr(inv.app, "ENABLE_WIKI", 0) and self.interface:
                try:
                    self.interface.OpenWikiWindow()
                    if self.interface.wndWiki:
                        return
                except Exception:
                    inv.dbg.TraceError("OnClickWiki: oyun ici wiki acilamadi, web sitesi aciliyor")
            # The encyclopedia's web page opens after the player's answer, as every web link does.
            try:
                self.wikiLinkQuestion = inv._chatlink.WebLinkQuestion()
                self.wikiLinkQuestion.OpenAddress(getattr(inv.constInfo, "WIKI_LINK", None))
            except Exception:
                self.wikiLinkQuestion = None

        def OnClickDungeon(self):
            if not self.interface or not self.interface.wndDungeonInfo:
                return
            if self.interface.wndDungeonInfo.IsShow():
                self.interface.wndDungeonInfo.Close()
            else:
                self.interface.wndDungeonInfo.Open()

        def __Pass(self):
            return None
