"""The pages, the bag slots, their marks and the window's moves of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through the alias inv, so that a test that
replaces one there is seen here too.
"""
import uiinventory as inv

# The bag tabs of the basic layout: its window shows the first two bag pages.
_BASIC_BAG_TABS = 2


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    def Show(self):
        self.__LoadWindow()
        inv.ui.ScriptWindow.Show(self)
        if self.isOpenedCostumeWindowWhenClosingInventory and self.wndCostume:
            self.wndCostume.Show()
        if self.wndBelt:
            self.wndBelt.Show(self.isOpenedBeltWindowWhenClosingInventory)
        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE and self.wndBraveCapeButton:
            self.wndBraveCapeButton.Open()
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.Show()
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Show()

    def BindInterfaceClass(self, interface):
        self.interface = interface
        if inv.app.ENABLE_WON_EXCHANGE_WINDOW and self.interface and getattr(self, "wndChequeSlot", None):
            self.wndChequeSlot.SetEvent(inv.ui.__mem_func__(self.interface.ToggleWonExchangeWindow))
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.BindInterface(interface)

    def __LayoutFile(self):
        if not inv.app.ENABLE_EXTEND_INVEN_SYSTEM:
            return "UIScript/InventoryWindow"
        if inv.localeInfo.IsARABIC():
            return inv.uiScriptLocale.LOCALE_UISCRIPT_PATH + "InventoryWindow"
        return "UIScript/InventoryWindowEx"

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            inv.ui.PythonScriptLoader().LoadScriptFile(self, self.__LayoutFile())
        except Exception:
            import exception
            exception.Abort("InventoryWindow.LoadWindow.LoadObject")
            return
        try:
            wndItem, wndEquip, mask1 = self.__BindChildren()
        except Exception:
            import exception
            exception.Abort("InventoryWindow.LoadWindow.BindObject")
            return

        inv._BindSlotEvents(wndItem, self)
        inv._BindSlotEvents(wndEquip, self, bool(inv.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP))
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            for wndUnique in self.__uniqueSlots:
                inv._BindSlotEvents(wndUnique, self)

        dlgPickMoney = inv.uiPickMoney.PickMoneyDialog()
        dlgPickMoney.LoadDialog()
        dlgPickMoney.Hide()
        if inv.app.QEL_ENABLE_SPLIT_ITEMS:
            dlgPickSplitItem = inv.uiPickSplitItem.PickSplitItemDialog()
            dlgPickSplitItem.LoadDialog()
            dlgPickSplitItem.Hide()
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            dlgPickETC = inv.uiPickETC.PickETCDialog()
            dlgPickETC.LoadDialog()
            dlgPickETC.Hide()
        self.refineDialog = inv.uiRefine.RefineDialog()
        self.refineDialog.Hide()
        self.attachVarekDialog = inv.uiAttachVarek.AttachVarekDialog()
        self.attachVarekDialog.Hide()
        self.attachEvolutionDialog = None
        if inv.app.QEL_ENABLE_EVOLUTION_SYSTEM:
            self.attachEvolutionDialog = inv.uiattachevolution.AttachEvolutionDialog()
            self.attachEvolutionDialog.Hide()
        self.attachBonusDialog = None
        if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            self.attachBonusDialog = inv.uiAttachBonus.AttachBonusDialog()
            self.attachBonusDialog.Hide()

        if inv.app.ENABLE_CHEQUE_SYSTEM:
            self.wndChequeSlot.SetEvent(inv.ui.__mem_func__(self.OpenPickMoneyDialog), 1)
            self.wndMoneySlot.SetEvent(inv.ui.__mem_func__(self.OpenPickMoneyDialog), 0)
        else:
            self.wndMoneySlot.SetEvent(inv.ui.__mem_func__(self.OpenPickMoneyDialog))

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
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0, self.wndUnique1, self.wndUnique2, self.wndUnique3 = self.__uniqueSlots
            self.mask1, self.mask2, self.mask3, self.mask4, self.mask5 = self.__masks
        self.dlgPickMoney = dlgPickMoney
        if inv.app.QEL_ENABLE_SPLIT_ITEMS:
            self.dlgPickSplitItem = dlgPickSplitItem
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            self.dlgPickETC = dlgPickETC

        for button, handler in ((self.mallButton, self.ClickMallButton), (self.DSSButton, self.ClickDSSButton),
                                (self.costumeButton, self.ClickCostumeButton)):
            if button:
                button.SetEvent(inv.ui.__mem_func__(handler))
        if inv.app.ENABLE_ZUBSHOP_RENEWAL and self.ShopButton:
            self.ShopButton.SetEvent(inv.ui.__mem_func__(self.ClickShopButton))
        self.wndCostume = None

        if inv.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.__BindVisibleButtons()

        if inv.app.ENABLE_HIGHLIGHT_NEW_ITEM:
            self.listHighlightedSlot = []
        if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.listHighlightedAcceSlot = []

        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            self.wndBraveCape = inv.BraveCapeWindow()
            self.wndBraveCapeButton = inv.BraveCapeButtonWindow(self, self.wndBraveCape)
            self.wndBraveCapeButton.AdjustPosition()
            self.wndBraveCapeButton.SetTop()
            self.wndBraveCapeButton.Hide()
            self.OnMoveWindow(*self.GetGlobalPosition())

        self.SetInventoryPage(0)
        self.SetEquipmentPage(0)
        self.RefreshItemSlot()
        self.RefreshStatus()

        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and not self.wndSideButtons:
            self.wndSideButtons = inv.InventorySideButtons()
            self.wndSideButtons.SetInventoryWindow(self)
            self.wndSideButtons.Hide()
            interface = getattr(self, "interface", None)
            if interface:
                self.wndSideButtons.BindInterface(interface)
            self.__UpdateSideButtonsPosition()

    def __BindChildren(self):
        # The basic layout, loaded with the extended inventory switched off, keeps its own names: its
        # equipment grid is "EquipmentSlot", it has two bag tabs and no panel frames, and the sort,
        # shop and dragon-soul buttons of the extended form are not in it.
        basic = not inv.app.ENABLE_EXTEND_INVEN_SYSTEM
        wndItem = self.GetChild("ItemSlot")
        wndEquip = self.GetChild("EquipmentSlot" if basic else "Equipment_Slot")
        self.GetChild("TitleBar").SetCloseEvent(inv.ui.__mem_func__(self.Close))
        self.wndMoney = self.GetChild("Money")
        # The basic layout's money line is a plain text line, without the counting money format.
        self.__moneyCounts = not basic
        self.wndMoneySlot = self.GetChild("Money_Slot")
        self.mallButton = self.GetChild2("MallButton")
        self.DSSButton = self.GetChild2("DSSButton")
        self.costumeButton = self.GetChild2("CostumeButton")
        self.ShopButton = self.GetChild2("ShopButton")
        if inv.app.EXTEND_ZUBSHOP_PRO and self.ShopButton:
            self.shopNotifyIcon = inv.ui.ImageBox()
            self.shopNotifyIcon.SetParent(self.ShopButton)
            self.shopNotifyIcon.LoadImage("zubshop/lite/offer.tga")
            self.shopNotifyIcon.SetPosition(self.ShopButton.GetWidth() - 18, -2)
            self.shopNotifyIcon.AddFlag("not_pick")
            self.shopNotifyIcon.Hide()
            inv.zubshop.SetInventoryWindow(self)
        if self.DSSButton:
            self.DSSButton.Hide()
        if not inv.app.ENABLE_ZUBSHOP_RENEWAL and self.ShopButton:
            self.ShopButton.Hide()
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.__uniqueSlots = [self.GetChild("Unique%d_Slot" % page) for page in range(4)]
        mask1 = self.GetChild("Equipment_Base")
        masks = [] if basic else [self.GetChild("Unique%d_Base" % page) for page in range(4)]
        self.__masks = [mask1] + masks
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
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
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            self.__BindCurrencies()
        tabCount = _BASIC_BAG_TABS if basic else inv.player.INVENTORY_PAGE_COUNT
        self.inventoryTab = [self.GetChild("Inventory_Tab_%02d" % (page + 1)) for page in range(tabCount)]
        self.equipmentTab = [self.GetChild("Equipment_Tab_01"), self.GetChild("Equipment_Tab_02")]
        if self.DSSButton and not inv.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.DSSButton.Hide()
            self.DSSButton.Destroy()
            self.DSSButton = None
        if self.costumeButton and not inv.app.ENABLE_COSTUME_SYSTEM:
            self.costumeButton.Hide()
            self.costumeButton.Destroy()
            self.costumeButton = None
        if inv.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = self.GetChild2("ShortButton") if basic else self.GetChild("ShortButton")
            if self.ShortButton:
                self.ShortButton.SetEvent(self.ShortButtonClick)
        self.wndBelt = None
        if inv.app.ENABLE_NEW_EQUIPMENT_SYSTEM:
            self.wndBelt = inv.BeltInventoryWindow(self)
        return wndItem, wndEquip, mask1

    def __BindCurrencies(self):
        self.wndCheque = self.GetChild("Cheque")
        self.wndChequeSlot = self.GetChild("Cheque_Slot")
        self.wndMoneyIcon = self.GetChild("Money_Icon")
        self.wndChequeIcon = self.GetChild("Cheque_Icon")
        progress = inv.ui.__mem_func__(self.EventProgress)
        self.wndMoneyIcon.SetEvent(progress, "mouse_over_in", 0)
        self.wndChequeIcon.SetEvent(progress, "mouse_over_in", 1)
        self.wndMoneyIcon.SetEvent(progress, "mouse_over_out", 0)
        self.wndChequeIcon.SetEvent(progress, "mouse_over_out", 1)
        self.toolTip = inv.uiToolTip.ToolTip()
        self.toolTip.ClearToolTip()

    def __BindVisibleButtons(self):
        self.visibleBtnList = []
        try:
            for name in ("BodyToolTipButton", "HairToolTipButton", "AcceToolTipButton", "WeaponToolTipButton",
                         "PetToolTipButton", "WingToolTipButton", "MountToolTipButton"):
                self.visibleBtnList.append(self.GetChild(name))
            self.__BindToggle(0, 1)
            self.__BindToggle(1, 2)
            if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__BindToggle(2, 3)
            else:
                self.visibleBtnList[2].Hide()
            if inv.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__BindToggle(3, 4)
            self.visibleBtnList[4].Hide()
            if inv.app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.__BindToggle(5, 5)
            else:
                self.visibleBtnList[5].Hide()
            self.visibleBtnList[6].Hide()
            if inv.constInfo.QEL_ENABLE_HIDE_COSTUME_WINDOW == 0:
                for button in self.visibleBtnList:
                    button.Hide()
            self.RefreshVisibleCostume()
        except Exception:
            self.visibleBtnList = []

    def __BindToggle(self, index, part):
        button = self.visibleBtnList[index]
        button.SetToggleUpEvent(inv.ui.__mem_func__(self.__VisibleCostume), part, 0)
        button.SetToggleDownEvent(inv.ui.__mem_func__(self.__VisibleCostume), part, 1)

    if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def OnMouseWheel(self, nLen):
            if not self.IsShow():
                return False
            if self.wndItem and self.wndItem.IsIn():
                count = inv.player.INVENTORY_PAGE_COUNT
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
                page = min(len(self.inventoryTab) - 1, self.inventoryPageIndex + 1)
            else:
                page = max(0, self.inventoryPageIndex - 1)
            self.SetInventoryPage(page)
            self.inventoryTab[page].Down()
            return True

    @inv.ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE and getattr(self, "grid", None):
            self.grid.reset()
            self.grid = None
        dialogs = ["dlgPickMoney"]
        if inv.app.QEL_ENABLE_SPLIT_ITEMS:
            dialogs.append("dlgPickSplitItem")
        dialogs.append("refineDialog")
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            dialogs.append("dlgPickETC")
        dialogs += ["attachVarekDialog", "attachEvolutionDialog"]
        if inv.app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            dialogs.append("attachBonusDialog")
        for name in dialogs:
            dialog = getattr(self, name, None)
            if dialog:
                dialog.Destroy()
                setattr(self, name, 0)
        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape:
                self.wndBraveCape.Destroy()
                self.wndBraveCape = None
            if self.wndBraveCapeButton:
                self.wndBraveCapeButton.Destroy()
                self.wndBraveCapeButton = None
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and getattr(self, "wndSideButtons", None):
            self.wndSideButtons.BindInterface(None)
            self.wndSideButtons.Destroy()
            self.wndSideButtons = None
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Destroy()
            self.wndInventoryTabs = None
        self.tooltipItem = None
        self.wndItem = 0
        self.wndEquip = 0
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0 = self.wndUnique1 = self.wndUnique2 = self.wndUnique3 = 0
        self.dlgPickMoney = 0
        self.wndMoney = 0
        self.wndMoneySlot = 0
        if inv.app.ENABLE_CHEQUE_SYSTEM:
            self.wndCheque = 0
            self.wndChequeSlot = 0
            self.dlgPickETC = 0
        self.questionDialog = None
        self.mallButton = None
        self.DSSButton = None
        self.costumeButton = None
        if inv.app.ENABLE_ZUBSHOP_RENEWAL:
            self.ShopButton = None
        self.wndDragonSoulRefine = None
        self.interface = None
        if self.wndCostume:
            self.wndCostume.Destroy()
            self.wndCostume = None
        if self.wndBelt:
            self.wndBelt.Destroy()
            self.wndBelt = None
        if inv.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = None
            self.question = None
        if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine = None
            self.wndAcceAbsorption = None
        self.inventoryTab = []
        self.equipmentTab = []

    def Hide(self):
        if inv.constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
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
        if inv.app.QEL_ENABLE_SPLIT_ITEMS and self.dlgPickSplitItem:
            self.dlgPickSplitItem.Close()
        if inv.app.ENABLE_CHEQUE_SYSTEM and self.dlgPickETC:
            self.dlgPickETC.Close()
        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape and self.wndBraveCape.IsShow():
                self.wndBraveCape.Close()
            if self.wndBraveCapeButton and self.wndBraveCapeButton.IsShow():
                self.wndBraveCapeButton.Close()
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
            sideButtons = getattr(self, "wndSideButtons", None)
            if sideButtons and sideButtons.IsShow():
                sideButtons.Hide()
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            tabs = getattr(self, "wndInventoryTabs", None)
            if tabs and tabs.IsShow():
                tabs.Hide()
        inv.wndMgr.Hide(self.hWnd)

    def Close(self):
        self.Hide()
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE and inv.constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY:
            interface = getattr(self, "interface", None)
            special = getattr(interface, "wndInventoryNew", None) if interface else None
            if special and special.IsShow():
                special.pendingClose = True

    def SetInventoryPage(self, page):
        self.inventoryPageIndex = page
        for index, tab in enumerate(self.inventoryTab):
            if index != page:
                tab.SetUp()
        self.RefreshBagSlotWindow()

    if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def SetEquipmentPage(self, page):
            tabs = self.wndInventoryTabs.InventoryTabs
            tabs[self.InventoryPagesIndex].SetUp()
            self.InventoryPagesIndex = page
            tabs[page].Down()
            masks = (self.mask1, self.mask2, self.mask3, self.mask4, self.mask5)
            for mask in masks:
                mask.Hide()
            titles = (inv.uiScriptLocale.INVENTORY_MENU_1, inv.uiScriptLocale.INVENTORY_MENU_2,
                      inv.uiScriptLocale.INVENTORY_MENU_3, inv.uiScriptLocale.INVENTORY_MENU_4,
                      inv.uiScriptLocale.INVENTORY_MENU_5)
            if 0 <= page < len(masks):
                masks[page].Show()
                self.GetChild("TitleName").SetText(titles[page])
            else:
                self.GetChild("TitleName").SetText(inv.uiScriptLocale.INVENTORY_MENU_1)
            self.RefreshEquipSlotWindow()
    else:
        def SetEquipmentPage(self, page):
            self.equipmentPageIndex = page
            self.equipmentTab[1 - page].SetUp()
            self.RefreshEquipSlotWindow()

    def ClickMallButton(self):
        inv.net.SendChatPacket("/click_safebox")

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
        self.wndCostume = inv.CostumeWindow(self)
        self.wndCostume.Show()
        self.wndCostume.SetTop()
