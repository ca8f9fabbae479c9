"""The pages, the bag slots, their marks and the window's moves of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through uiinventory, so that a test that
replaces one there is seen here too.
"""
import uiinventory


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    def Show(self):
        self.__LoadWindow()
        uiinventory.ui.ScriptWindow.Show(self)
        if self.isOpenedCostumeWindowWhenClosingInventory and self.wndCostume:
            self.wndCostume.Show()
        if self.wndBelt:
            self.wndBelt.Show(self.isOpenedBeltWindowWhenClosingInventory)
        if uiinventory.app.QEL_ENABLE_NEW_BRAVE_CAPE and self.wndBraveCapeButton:
            self.wndBraveCapeButton.Open()
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.Show()
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Show()

    def BindInterfaceClass(self, interface):
        self.interface = interface
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and self.wndSideButtons:
            self.wndSideButtons.BindInterface(interface)

    def __LayoutFile(self):
        if not uiinventory.app.ENABLE_EXTEND_INVEN_SYSTEM:
            return "UIScript/InventoryWindow"
        if uiinventory.localeInfo.IsARABIC():
            return uiinventory.uiScriptLocale.LOCALE_UISCRIPT_PATH + "InventoryWindow"
        return "UIScript/InventoryWindowEx"

    def __LoadWindow(self):
        if self.isLoaded == 1:
            return
        self.isLoaded = 1
        try:
            uiinventory.ui.PythonScriptLoader().LoadScriptFile(self, self.__LayoutFile())
        except Exception:
            uiinventory.exception.Abort("InventoryWindow.LoadWindow.LoadObject")
            return
        try:
            wndItem, wndEquip, mask1 = self.__BindChildren()
        except Exception:
            uiinventory.exception.Abort("InventoryWindow.LoadWindow.BindObject")
            return

        uiinventory._BindSlotEvents(wndItem, self)
        uiinventory._BindSlotEvents(wndEquip, self, bool(uiinventory.app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP))
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            for wndUnique in self.__uniqueSlots:
                uiinventory._BindSlotEvents(wndUnique, self)

        dlgPickMoney = uiinventory.uiPickMoney.PickMoneyDialog()
        dlgPickMoney.LoadDialog()
        dlgPickMoney.Hide()
        if uiinventory.app.QEL_ENABLE_SPLIT_ITEMS:
            dlgPickSplitItem = uiinventory.uiPickSplitItem.PickSplitItemDialog()
            dlgPickSplitItem.LoadDialog()
            dlgPickSplitItem.Hide()
        self.refineDialog = uiinventory.uiRefine.RefineDialog()
        self.refineDialog.Hide()
        self.attachVarekDialog = uiinventory.uiAttachVarek.AttachVarekDialog()
        self.attachVarekDialog.Hide()
        self.attachEvolutionDialog = None
        if uiinventory.app.QEL_ENABLE_EVOLUTION_SYSTEM:
            self.attachEvolutionDialog = uiinventory.uiattachevolution.AttachEvolutionDialog()
            self.attachEvolutionDialog.Hide()
        self.attachBonusDialog = None
        if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            self.attachBonusDialog = uiinventory.uiAttachBonus.AttachBonusDialog()
            self.attachBonusDialog.Hide()

        self.wndMoneySlot.SetEvent(uiinventory.ui.__mem_func__(self.OpenPickMoneyDialog))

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
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0, self.wndUnique1, self.wndUnique2, self.wndUnique3 = self.__uniqueSlots
            self.mask1, self.mask2, self.mask3, self.mask4, self.mask5 = self.__masks
        self.dlgPickMoney = dlgPickMoney
        if uiinventory.app.QEL_ENABLE_SPLIT_ITEMS:
            self.dlgPickSplitItem = dlgPickSplitItem

        for button, handler in ((self.mallButton, self.ClickMallButton), (self.DSSButton, self.ClickDSSButton),
                                (self.costumeButton, self.ClickCostumeButton)):
            if button:
                button.SetEvent(uiinventory.ui.__mem_func__(handler))
        if uiinventory.app.ENABLE_ZUBSHOP_RENEWAL and self.ShopButton:
            self.ShopButton.SetEvent(uiinventory.ui.__mem_func__(self.ClickShopButton))
        self.wndCostume = None

        if uiinventory.app.QEL_ENABLE_HIDE_COSTUME_SYSTEM:
            self.__BindVisibleButtons()

        if uiinventory.app.ENABLE_HIGHLIGHT_NEW_ITEM:
            self.listHighlightedSlot = []
        if uiinventory.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.listHighlightedAcceSlot = []

        if uiinventory.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            self.wndBraveCape = uiinventory.BraveCapeWindow()
            self.wndBraveCapeButton = uiinventory.BraveCapeButtonWindow(self, self.wndBraveCape)
            self.wndBraveCapeButton.AdjustPosition()
            self.wndBraveCapeButton.SetTop()
            self.wndBraveCapeButton.Hide()
            self.OnMoveWindow(*self.GetGlobalPosition())

        self.SetInventoryPage(0)
        self.SetEquipmentPage(0)
        self.RefreshItemSlot()
        self.RefreshStatus()

        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and not self.wndSideButtons:
            self.wndSideButtons = uiinventory.InventorySideButtons()
            self.wndSideButtons.SetInventoryWindow(self)
            self.wndSideButtons.Hide()
            interface = getattr(self, "interface", None)
            if interface:
                self.wndSideButtons.BindInterface(interface)
            self.__UpdateSideButtonsPosition()

    def __BindChildren(self):
        wndItem = self.GetChild("ItemSlot")
        wndEquip = self.GetChild("Equipment_Slot")
        self.GetChild("TitleBar").SetCloseEvent(uiinventory.ui.__mem_func__(self.Close))
        self.wndMoney = self.GetChild("Money")
        self.wndMoneySlot = self.GetChild("Money_Slot")
        self.mallButton = self.GetChild2("MallButton")
        self.DSSButton = self.GetChild2("DSSButton")
        self.costumeButton = self.GetChild2("CostumeButton")
        self.ShopButton = self.GetChild2("ShopButton")
        if uiinventory.app.EXTEND_ZUBSHOP_PRO:
            self.shopNotifyIcon = uiinventory.ui.ImageBox()
            self.shopNotifyIcon.SetParent(self.ShopButton)
            self.shopNotifyIcon.LoadImage("zubshop/lite/offer.tga")
            self.shopNotifyIcon.SetPosition(self.ShopButton.GetWidth() - 18, -2)
            self.shopNotifyIcon.AddFlag("not_pick")
            self.shopNotifyIcon.Hide()
            uiinventory.zubshop.SetInventoryWindow(self)
        self.DSSButton.Hide()
        if not uiinventory.app.ENABLE_ZUBSHOP_RENEWAL:
            self.ShopButton.Hide()
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.__uniqueSlots = [self.GetChild("Unique%d_Slot" % page) for page in range(4)]
        mask1 = self.GetChild("Equipment_Base")
        masks = [self.GetChild("Unique%d_Base" % page) for page in range(4)]
        self.__masks = [mask1] + masks
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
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
                             for page in range(uiinventory.player.INVENTORY_PAGE_COUNT)]
        self.equipmentTab = [self.GetChild("Equipment_Tab_01"), self.GetChild("Equipment_Tab_02")]
        if self.DSSButton and not uiinventory.app.ENABLE_DRAGON_SOUL_SYSTEM:
            self.DSSButton.Hide()
            self.DSSButton.Destroy()
            self.DSSButton = None
        if self.costumeButton and not uiinventory.app.ENABLE_COSTUME_SYSTEM:
            self.costumeButton.Hide()
            self.costumeButton.Destroy()
            self.costumeButton = None
        if uiinventory.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = self.GetChild("ShortButton")
            self.ShortButton.SetEvent(self.ShortButtonClick)
        self.wndBelt = None
        if uiinventory.app.ENABLE_NEW_EQUIPMENT_SYSTEM:
            self.wndBelt = uiinventory.BeltInventoryWindow(self)
        return wndItem, wndEquip, mask1

    def __BindVisibleButtons(self):
        self.visibleBtnList = []
        try:
            for name in ("BodyToolTipButton", "HairToolTipButton", "AcceToolTipButton", "WeaponToolTipButton",
                         "PetToolTipButton", "WingToolTipButton", "MountToolTipButton"):
                self.visibleBtnList.append(self.GetChild(name))
            self.__BindToggle(0, 1)
            self.__BindToggle(1, 2)
            if uiinventory.app.ENABLE_ACCE_COSTUME_SYSTEM:
                self.__BindToggle(2, 3)
            else:
                self.visibleBtnList[2].Hide()
            if uiinventory.app.ENABLE_WEAPON_COSTUME_SYSTEM:
                self.__BindToggle(3, 4)
            self.visibleBtnList[4].Hide()
            if uiinventory.app.QEL_ENABLE_WING_COSTUME_SYSTEM:
                self.__BindToggle(5, 5)
            else:
                self.visibleBtnList[5].Hide()
            self.visibleBtnList[6].Hide()
            if uiinventory.constInfo.QEL_ENABLE_HIDE_COSTUME_WINDOW == 0:
                for button in self.visibleBtnList:
                    button.Hide()
            self.RefreshVisibleCostume()
        except Exception:
            self.visibleBtnList = []

    def __BindToggle(self, index, part):
        button = self.visibleBtnList[index]
        button.SetToggleUpEvent(uiinventory.ui.__mem_func__(self.__VisibleCostume), part, 0)
        button.SetToggleDownEvent(uiinventory.ui.__mem_func__(self.__VisibleCostume), part, 1)

    if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def OnMouseWheel(self, nLen):
            if not self.IsShow():
                return False
            if self.wndItem and self.wndItem.IsIn():
                count = uiinventory.player.INVENTORY_PAGE_COUNT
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
                page = min(uiinventory.player.INVENTORY_PAGE_COUNT - 1, self.inventoryPageIndex + 1)
            else:
                page = max(0, self.inventoryPageIndex - 1)
            self.SetInventoryPage(page)
            self.inventoryTab[page].Down()
            return True

    @uiinventory.ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()
        if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE and getattr(self, "grid", None):
            self.grid.reset()
            self.grid = None
        dialogs = ["dlgPickMoney"]
        if uiinventory.app.QEL_ENABLE_SPLIT_ITEMS:
            dialogs.append("dlgPickSplitItem")
        dialogs += ["refineDialog", "attachVarekDialog", "attachEvolutionDialog"]
        if uiinventory.app.QEL_ENABLE_ATTRIBUTE_SYSTEM:
            dialogs.append("attachBonusDialog")
        for name in dialogs:
            dialog = getattr(self, name, None)
            if dialog:
                dialog.Destroy()
                setattr(self, name, 0)
        if uiinventory.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape:
                self.wndBraveCape.Destroy()
                self.wndBraveCape = None
            if self.wndBraveCapeButton:
                self.wndBraveCapeButton.Destroy()
                self.wndBraveCapeButton = None
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU and getattr(self, "wndSideButtons", None):
            self.wndSideButtons.BindInterface(None)
            self.wndSideButtons.Destroy()
            self.wndSideButtons = None
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES and self.wndInventoryTabs:
            self.wndInventoryTabs.Destroy()
            self.wndInventoryTabs = None
        self.tooltipItem = None
        self.wndItem = 0
        self.wndEquip = 0
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndUnique0 = self.wndUnique1 = self.wndUnique2 = self.wndUnique3 = 0
        self.dlgPickMoney = 0
        self.wndMoney = 0
        self.wndMoneySlot = 0
        self.questionDialog = None
        self.mallButton = None
        self.DSSButton = None
        self.costumeButton = None
        if uiinventory.app.ENABLE_ZUBSHOP_RENEWAL:
            self.ShopButton = None
        self.wndDragonSoulRefine = None
        self.interface = None
        if self.wndCostume:
            self.wndCostume.Destroy()
            self.wndCostume = None
        if self.wndBelt:
            self.wndBelt.Destroy()
            self.wndBelt = None
        if uiinventory.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = None
            self.question = None
        if uiinventory.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine = None
            self.wndAcceAbsorption = None
        self.inventoryTab = []
        self.equipmentTab = []

    def Hide(self):
        if uiinventory.constInfo.GET_ITEM_QUESTION_DIALOG_STATUS():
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
        if uiinventory.app.QEL_ENABLE_SPLIT_ITEMS and self.dlgPickSplitItem:
            self.dlgPickSplitItem.Close()
        if uiinventory.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            if self.wndBraveCape and self.wndBraveCape.IsShow():
                self.wndBraveCape.Close()
            if self.wndBraveCapeButton and self.wndBraveCapeButton.IsShow():
                self.wndBraveCapeButton.Close()
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
            sideButtons = getattr(self, "wndSideButtons", None)
            if sideButtons and sideButtons.IsShow():
                sideButtons.Hide()
        if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            tabs = getattr(self, "wndInventoryTabs", None)
            if tabs and tabs.IsShow():
                tabs.Hide()
        uiinventory.wndMgr.Hide(self.hWnd)

    def Close(self):
        self.Hide()
        if uiinventory.app.QEL_ENABLE_SPECIAL_STORAGE and uiinventory.constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY:
            interface = getattr(self, "interface", None)
            special = getattr(interface, "wndInventoryNew", None) if interface else None
            if special and special.IsShow():
                special.pendingClose = True

    def SetInventoryPage(self, page):
        self.inventoryPageIndex = page
        for index in range(uiinventory.player.INVENTORY_PAGE_COUNT):
            if index != page:
                self.inventoryTab[index].SetUp()
        self.RefreshBagSlotWindow()

    if uiinventory.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        def SetEquipmentPage(self, page):
            tabs = self.wndInventoryTabs.InventoryTabs
            tabs[self.InventoryPagesIndex].SetUp()
            self.InventoryPagesIndex = page
            tabs[page].Down()
            masks = (self.mask1, self.mask2, self.mask3, self.mask4, self.mask5)
            for mask in masks:
                mask.Hide()
            titles = (uiinventory.uiScriptLocale.INVENTORY_MENU_1, uiinventory.uiScriptLocale.INVENTORY_MENU_2,
                      uiinventory.uiScriptLocale.INVENTORY_MENU_3, uiinventory.uiScriptLocale.INVENTORY_MENU_4,
                      uiinventory.uiScriptLocale.INVENTORY_MENU_5)
            if 0 <= page < len(masks):
                masks[page].Show()
                self.GetChild("TitleName").SetText(titles[page])
            else:
                self.GetChild("TitleName").SetText(uiinventory.uiScriptLocale.INVENTORY_MENU_1)
            self.RefreshEquipSlotWindow()
    else:
        def SetEquipmentPage(self, page):
            self.equipmentPageIndex = page
            self.equipmentTab[1 - page].SetUp()
            self.RefreshEquipSlotWindow()

    def ClickMallButton(self):
        uiinventory.net.SendChatPacket("/click_safebox")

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
        self.wndCostume = uiinventory.CostumeWindow(self)
        self.wndCostume.Show()
        self.wndCostume.SetTop()
