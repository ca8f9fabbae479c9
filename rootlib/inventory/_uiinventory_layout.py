"""The loading, binding, showing and closing of the window of uiinventory.InventoryWindow.

A fragment of uiinventory: the class below holds these methods, and uiinventory binds them into InventoryWindow right
after defining it (so they are InventoryWindow's own, and private names are mangled as there). Its
code reaches the engine modules and every name of uiinventory through the alias inv, so that a test that
replaces one there is seen here too.
"""
import uiinventory as inv


class InventoryWindow(object):
    """Holds methods of uiinventory.InventoryWindow; not a class of its own."""

    ESYA_KILIT_VNUMS = (50263, 50264)
    USE_TYPE_TUPLE = ("USE_CLEAN_SOCKET", "USE_CHANGE_ATTRIBUTE", "USE_ADD_ATTRIBUTE", "USE_ADD_ATTRIBUTE2",
                      "USE_ADD_ACCESSORY_SOCKET", "USE_PUT_INTO_ACCESSORY_SOCKET", "USE_PUT_INTO_BELT_SOCKET",
                      "USE_PUT_INTO_RING_SOCKET")
    if inv.app.ENABLE_USE_COSTUME_ATTR:
        USE_TYPE_TUPLE = tuple(list(USE_TYPE_TUPLE) + ["USE_CHANGE_COSTUME_ATTR", "USE_RESET_COSTUME_ATTR"])

    if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
        NORMAL_TYPE, UPGRADE_TYPE, BOOK_TYPE, STONE_TYPE, CHANGE_TYPE, GIFTBOX_TYPE = 0, 1, 2, 3, 4, 5
        SLOT_WINDOW_TYPE = {
            NORMAL_TYPE: {"name": "Normal", "window": inv.player.INVENTORY, "slot": inv.player.SLOT_TYPE_INVENTORY},
            UPGRADE_TYPE: {
                "name": "Upgrade",
                "window": inv.player.UPGRADE_INVENTORY,
                "slot": inv.player.SLOT_TYPE_UPGRADE_INVENTORY,
            },
            BOOK_TYPE: {
                "name": "Book",
                "window": inv.player.BOOK_INVENTORY,
                "slot": inv.player.SLOT_TYPE_BOOK_INVENTORY,
            },
            STONE_TYPE: {
                "name": "Stone",
                "window": inv.player.STONE_INVENTORY,
                "slot": inv.player.SLOT_TYPE_STONE_INVENTORY,
            },
            CHANGE_TYPE: {
                "name": "Change",
                "window": inv.player.CHANGE_INVENTORY,
                "slot": inv.player.SLOT_TYPE_CHANGE_INVENTORY,
            },
            GIFTBOX_TYPE: {
                "name": "GiftBox",
                "window": inv.player.GIFTBOX_INVENTORY,
                "slot": inv.player.SLOT_TYPE_GIFTBOX_INVENTORY,
            },
        }

    questionDialog = None
    tooltipItem = None
    wndCostume = None
    wndBelt = None
    dlgPickMoney = None
    if inv.app.ENABLE_CHEQUE_SYSTEM:
        dlgPickETC = None
    if inv.app.QEL_ENABLE_SPLIT_ITEMS:
        dlgPickSplitItem = None
    if inv.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        wndDeleteItem = None
    if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
        wndBraveCape = None
        wndBraveCapeButton = None
    if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
        wndInventoryTabs = None
    sellingSlotNumber = -1
    isLoaded = 0
    isOpenedCostumeWindowWhenClosingInventory = 0
    isOpenedBeltWindowWhenClosingInventory = 0

    def __init__(self):
        inv.ui.ScriptWindow.__init__(self)
        if inv.app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_right")
        self.isOpenedBeltWindowWhenClosingInventory = 0
        self.inventoryPageIndex = 0
        if inv.app.QEL_ENABLE_SPECIAL_STORAGE:
            self.categoryPageIndex = 0
            self.grid = inv.ui.Grid(width=5, height=36)
            self.MoveTime = 0.0
        if inv.app.QEL_ENABLE_INVENTORY_SORT_ITEMS:
            self.ShortButton = None
            self.question = None
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.InventoryPagesIndex = 0
        if inv.app.ENABLE_ACCE_COSTUME_SYSTEM:
            self.wndAcceCombine = None
            self.wndAcceAbsorption = None
        if inv.constInfo.QEL_ENABLE_INVENTORY_SIDE_MENU:
            self.wndSideButtons = None
        if inv.app.QEL_ENABLE_NEW_BRAVE_CAPE:
            self.wndBraveCape = None
            self.wndBraveCapeButton = None
        if inv.constInfo.QEL_ENABLE_INVENTORY_PAGES:
            self.wndInventoryTabs = inv.InventoryTabsWindow(self)
        self.__LoadWindow()
