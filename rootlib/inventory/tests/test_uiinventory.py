"""The inventory window over its built-in layout, the real layout loader, window manager, item
table and player item data: its life with the side windows, the bag pages and slot addressing,
the bag and equipment refresh with its marks, picking up, using, dropping and placing items
with the requests they send through the real `net` module, selling, splitting a stack, sorting
and the costume toggles. The interface owner is a recording stand-in."""
import contextlib
import gc
import os
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule, seededPlayer
from bootstrapfixture import SAMPLE
from uifixture import workingFolder

import app  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import wndMgrTest  # noqa: E402
import uiInventory  # noqa: E402

L = localeInfo = configfixture.localeInfo
M = uiInventory
W = uiInventory.InventoryWindow

POTION, SWORD, SCROLL, STONE, KEY, CHEST, UNSELLABLE, CONFIRMED, ARMOUR = (
    27001,
    19,
    25040,
    28030,
    50008,
    50009,
    70001,
    70002,
    11200,
)
BELT = 18000


def writePictures():
    """The sample data set's pictures of these windows, in the sizes the layouts are drawn for."""
    for name, data in SAMPLE.sample_images.inventory_pictures().items():
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        if name.endswith(".sub"):
            data = data.decode("ascii").lower().encode("ascii")
        with open(name, "wb") as stream:
            stream.write(data)


def setUpModule():
    global _folder
    _folder = workingFolder()
    _folder.__enter__()
    writePictures()
    sx.startDevice()
    loadItems([
        itemRecord(POTION, "Potion", itemType=item.ITEM_TYPE_USE),
        itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3, wearFlags=16),
        itemRecord(SCROLL, "Blessing scroll", itemType=item.ITEM_TYPE_USE, subType=item.USE_TUNING),
        itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_VAREK),
        itemRecord(KEY, "Key", itemType=item.ITEM_TYPE_TREASURE_KEY),
        itemRecord(CHEST, "Chest", itemType=item.ITEM_TYPE_GIFTBOX),
        itemRecord(UNSELLABLE, "Bound", antiFlags=item.ANTIFLAG_SELL),
        itemRecord(CONFIRMED, "Confirmed", itemType=item.ITEM_TYPE_USE),
        itemRecord(ARMOUR, "Armour", itemType=item.ITEM_TYPE_ARMOR, size=2),
        itemRecord(71084, "Bonus changer", itemType=item.ITEM_TYPE_USE),
        itemRecord(39092, "Evolution stone", itemType=item.ITEM_TYPE_USE),
        itemRecord(88898, "Bonus item", itemType=item.ITEM_TYPE_USE),
        itemRecord(200059, "Socket remover", itemType=item.ITEM_TYPE_USE),
        itemRecord(BELT, "Belt", itemType=item.ITEM_TYPE_BELT, values=(2,)),
    ])


def tearDownModule():
    # Destroyed windows leave the window manager at its next frame; one frame before the device
    # goes lets the belt grid's cover buttons go while their pictures still exist.
    gc.collect()
    wndMgrTest.Update()
    sx.stopDevice()
    _folder.__exit__(None, None, None)


class Interface(object):
    """The interface owner as the inventory window and its side buttons reach it: every method
    is a real bound method that writes its call down."""
    RESULTS = {"SafeboxIsShow": False, "IsTreasureHuntAvailable": False, "SpecialInventoryPage": None}

    def __init__(self):
        self.calls = []
        self.results = dict(self.RESULTS)
        self.tooltipItem = Tooltip()
        self.wndInventory = None

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


def _recorder(name):
    def method(self, *args):
        self.calls.append((name,) + args)
        return self.results.get(name)
    return method


for _name in ("OpenAutoHunt", "ToggleZubshopSearchShopBoard", "ToggleSwitchbotWindow", "OpenExchangeLog",
              "OpenRewardWindow", "OpenFatalFury", "OpenAutoSellList", "OpenWikiWindow", "OpenRangeShop",
              "ToggleTreasureHunt", "IsTreasureHuntAvailable", "ToggleDragonSoulWindow",
              "ToggleZubshopBusinessBoard", "SafeboxIsShow", "AddToBonusChange", "SpecialInventoryPage",
              "AttachInvenItemToOtherWindowSlot", "OpenRenderTargetWindow", "InstantSearch", "OpenChestDropWindow",
              "OpenAutoSkillReader", "SetTopInventory"):
    setattr(Interface, _name, _recorder(_name))


class Tooltip(object):
    """The shared item tooltip: the calls the window makes on it."""
    NORMAL_COLOR = 0xFFFFFFFF

    def __init__(self):
        self.calls = []
        self.toolTipWidth = 100
        self.IsInventory = False
        self.IsRenderTarget = False

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)

        def call(*args):
            self.calls.append((name,) + args)
        return call


class ChatLines(RecordingStandIn):
    """The chat as the window writes to it: the lines it appends."""

    def called(self, name):
        return self.named(name)


class Mouse(object):
    """The mouse controller's carried object as the window asks for it."""

    def __init__(self):
        self.carried = None
        self.calls = []

    def carry(self, slotType, slot, vnum, count=1):
        self.carried = (slotType, slot, vnum, count)

    def isAttached(self):
        return self.carried is not None

    def GetAttachedType(self):
        return self.carried[0]

    def GetAttachedSlotNumber(self):
        return self.carried[1]

    def GetAttachedItemIndex(self):
        return self.carried[2] if self.carried else 0

    def GetAttachedItemCount(self):
        return self.carried[3]

    def AttachObject(self, owner, slotType, slot, vnum, count=0):
        self.calls.append(("AttachObject", slotType, slot, vnum, count))
        self.carried = (slotType, slot, vnum, count)

    def AttachMoney(self, owner, slotType, money, cheque=0):
        self.calls.append(("AttachMoney", slotType, money, cheque))

    def DeattachObject(self):
        self.calls.append(("DeattachObject",))
        self.carried = None

    def RunCallBack(self, name):
        self.calls.append(("RunCallBack", name))


class InventoryTestCase(unittest.TestCase):
    ITEMS = {}

    def inventoryModule(self):
        """The module under test; a case may load it anew under other switches."""
        return M

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.addCleanup(self.stack.close)
        self.stack.enter_context(sx.pictures())
        M = self.module = self.inventoryModule()
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.mouse = Mouse()
        self.stack.enter_context(overridden(M.mouseModule, mouseController=self.mouse))
        self.keys = set()
        self.cursor = app.NORMAL
        self.stack.enter_context(overridden(M.app, IsPressed=lambda key: key in self.keys,
                                            GetCursor=lambda: self.cursor))
        self.net = self.stack.enter_context(recordedEngineModule(M, "net"))
        # Chat lines are only recorded: the engine's chat keeps its lines until the program ends.
        self.chat = ChatLines(CHAT_TYPE_INFO=M.chat.CHAT_TYPE_INFO)
        self.stack.enter_context(overridden(M, chat=self.chat))
        self.snd = self.stack.enter_context(recordedEngineModule(M, "snd"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.stack.enter_context(seededPlayer({player.ELK: 1234567}))
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        self.seeded = set()
        self.addCleanup(self.unseed)
        self.seed(self.ITEMS)
        self.interface = Interface()
        self.window = M.InventoryWindow()
        self.window.BindInterfaceClass(self.interface)
        self.window.SetItemToolTip(self.interface.tooltipItem)
        self.interface.wndInventory = self.window

    def tearDown(self):
        if self.window.questionDialog:
            self.window.OnCloseQuestionDialog()
        for question in ("question", "biologFinisherDialog", "titleConfirmDialog", "popup"):
            dialog = getattr(self.window, question, None)
            if dialog:
                dialog.Close()
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        self.wnd = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        gc.collect()

    def unseed(self):
        for cell in self.seeded:
            player.SetItemData(cell, 0, 0)

    def seed(self, items):
        for cell, (vnum, count) in items.items():
            player.SetItemData(cell, vnum, count)
            self.seeded.add(cell)

    def sent(self, *names):
        return [(name,) + args for name, args in self.net.calls if not names or name in names]

    def drawn(self, slotWindow):
        """The cells the slot window was last given: cell -> (item number, count)."""
        shown = {}
        for name, args in self.wnd.calls:
            if not args or args[0] != slotWindow.hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {cell: tuple(value) for cell, value in shown.items()}

    def marks(self, slotWindow, name):
        return [args[1:] for called, args in self.wnd.calls if called == name and args and
                args[0] == slotWindow.hWnd]

    def clearCalls(self):
        self.wnd.calls[:] = []
        self.net.calls[:] = []
        self.chat.calls[:] = []
        self.mouse.calls[:] = []


class InventoryLifeTest(InventoryTestCase):
    def test_construction_binds_the_layout_and_builds_the_side_windows_hidden(self):
        window = self.window
        self.assertEqual(window.isLoaded, 1)
        self.assertIsInstance(window.wndItem, ui.GridSlotWindow)
        self.assertIsInstance(window.wndEquip, ui.SlotWindow)
        self.assertEqual(len(window.inventoryTab), player.INVENTORY_PAGE_COUNT)
        self.assertEqual(len(window.equipmentTab), 2)
        self.assertFalse(any(tab.IsShow() for tab in window.equipmentTab))
        self.assertIsInstance(window.wndBelt, M.BeltInventoryWindow)
        self.assertIsInstance(window.wndSideButtons, M.InventorySideButtons)
        self.assertIsInstance(window.wndBraveCape, M.BraveCapeWindow)
        self.assertIsInstance(window.wndBraveCapeButton, M.BraveCapeButtonWindow)
        self.assertIsNone(window.wndCostume)
        self.assertEqual(len(window.visibleBtnList), 7)
        self.assertFalse(any(button.IsShow() for button in window.visibleBtnList))
        self.assertFalse(window.DSSButton.IsShow())
        self.assertTrue(window.costumeButton.IsShow())
        self.assertFalse(window.shopNotifyIcon.IsShow())
        for side in (window, window.wndBelt, window.wndSideButtons, window.wndBraveCape, window.wndBraveCapeButton):
            self.assertFalse(side.IsShow(), side)
        self.assertEqual((window.inventoryPageIndex, window.categoryPageIndex, window.equipmentPageIndex), (0, 0, 0))
        self.assertFalse(hasattr(M, "InventoryTabsWindow"))

    def test_a_brave_cape_slider_without_travel_ignores_a_drag(self):
        # Its cursor as wide as its track leaves nothing to measure the cursor against.
        slider = M.BraveCapeWindow.SliderBarNew()
        self.assertEqual(M.BraveCapeWindow.SliderBarNew.__bases__, (ui.Window,))
        slider.pageSize = 0
        slider._SliderBarNew__OnMove()
        self.assertEqual(slider.GetSliderPos(), 1.0)

    def test_show_opens_the_companions_and_hide_remembers_them(self):
        window = self.window
        dialogs = (window.dlgPickMoney, window.refineDialog, window.wndBelt)
        window.Show()
        self.assertTrue(window.IsShow())
        self.assertTrue(window.wndBelt.IsShow())
        self.assertFalse(window.wndBelt.IsOpeningInventory())
        self.assertTrue(window.wndSideButtons.IsShow())
        self.assertTrue(window.wndBraveCapeButton.IsShow())
        window.wndBelt.OpenInventory()
        window.ClickCostumeButton()
        self.assertTrue(window.wndCostume.IsShow())
        window.Hide()
        self.assertFalse(window.IsShow())
        self.assertEqual((window.isOpenedCostumeWindowWhenClosingInventory,
                          window.isOpenedBeltWindowWhenClosingInventory), (True, True))
        for side in (window.wndCostume, window.wndBelt, window.wndSideButtons, window.wndBraveCapeButton):
            self.assertFalse(side.IsShow(), side)
        window.Show()
        self.assertTrue(window.wndCostume.IsShow())
        self.assertTrue(window.wndBelt.IsOpeningInventory())
        self.assertEqual((window.dlgPickMoney, window.refineDialog, window.wndBelt), dialogs)

    def test_side_windows_follow_the_window(self):
        window = self.window
        window.SetPosition(200, 100)
        window.OnMoveWindow(200, 100)
        self.assertEqual(tuple(window.wndSideButtons.GetGlobalPosition()), (162, 100))
        self.assertEqual(tuple(window.wndBraveCapeButton.GetGlobalPosition()), (193, 510))
        self.assertEqual(tuple(window.wndBraveCape.GetGlobalPosition()), (51, 508))
        window.wndBelt.Show()
        self.assertEqual(tuple(window.wndBelt.GetGlobalPosition()), (200 - 148 + 138, 100 + 241))
        self.assertEqual(window.wndBelt.GetWidth(), 10)
        window.wndBelt.OpenInventory()
        self.assertEqual(tuple(window.wndBelt.GetGlobalPosition()), (52, 341))
        self.assertEqual(window.wndBelt.GetWidth(), 148)

    def test_escape_closes_the_window(self):
        self.window.Show()
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())

    def test_moves_out_of_the_special_storage_wait_half_a_second(self):
        self.seed({40: (POTION, 1)})
        now = [100.0]
        with overridden(M.app, GetTime=lambda: now[0]):
            self.assertTrue(self.window.AttachSpecialToInv(player.INVENTORY, 40))
            now[0] += 0.25
            self.assertIsNone(self.window.AttachSpecialToInv(player.INVENTORY, 40))
            now[0] += 0.25
            self.assertTrue(self.window.AttachSpecialToInv(player.INVENTORY, 40))
        self.assertEqual(len(self.sent("SendItemMovePacket")), 2)
        self.assertEqual(len(self.chat.called("AppendChat")), 1)

    def test_the_wiki_web_page_opens_only_after_the_players_answer(self):
        side = self.window.wndSideButtons
        pages = []
        with overridden(app, ENABLE_WIKI=0, ShowWebPage=lambda address, rect: pages.append(address),
                        HideWebPage=lambda: None):
            self.assertFalse(hasattr(constInfo, "WIKI_LINK"))
            side.OnClickWiki()
            self.assertIsNone(side.wikiLinkQuestion.dialog, "no setting, no question")
            with overridden(constInfo, WIKI_LINK="https://wiki.example/guide"):
                side.OnClickWiki()
                self.assertEqual(pages, [])
                self.assertTrue(side.wikiLinkQuestion.dialog.IsShow())
                side.wikiLinkQuestion.OnAccept()
        self.assertEqual(pages, ["https://wiki.example/guide"])

    def test_side_buttons_are_bound_to_the_interface(self):
        buttons = self.window.wndSideButtons.btnList
        self.assertEqual(len(buttons), 11)
        buttons[0].eventFunc()
        buttons[7].eventFunc()
        buttons[5].eventFunc()
        self.assertEqual([call[0] for call in self.interface.calls if call[0] != "IsTreasureHuntAvailable"],
                         ["OpenAutoHunt", "OpenWikiWindow", "OpenFatalFury"])
        # The treasure hunt is not available, so its button is hidden.
        self.window.wndSideButtons.Show()
        self.assertFalse(buttons[10].IsShow())
        self.assertTrue(buttons[5].IsShow())
        self.assertEqual(buttons[5].ToolTipText.GetText(), "Kaos Arenasi")

    # A word the tooltip of the button that runs the handler must hold.
    SIDE_BUTTON_WORDS = {
        "OpenAutoHunt": "hunt", "ToggleZubshopSearchShopBoard": "search", "ToggleSwitchbotWindow": "switch",
        "OpenExchangeLog": "trade", "OpenRewardWindow": "reward", "OpenFatalFury": "arena",
        "OpenAutoSellList": "sell", "OpenWikiWindow": "wiki", "OpenRangeShop": "market",
        "ToggleTreasureHunt": "treasure",
    }

    def test_each_side_button_tooltip_names_what_the_button_opens(self):
        self.interface.results["IsTreasureHuntAvailable"] = True
        with overridden(app, ENABLE_TREASURE_HUNT=1):
            self.window.wndSideButtons.BindInterface(self.interface)
        checked = []
        for number, button in enumerate(self.window.wndSideButtons.btnList, 1):
            # Button 10 toggles the world TV, which is no window of the interface.
            if not button.eventFunc or number == 10:
                continue
            del self.interface.calls[:]
            button.eventFunc()
            handler = self.interface.calls[-1][0]
            with self.subTest(button=number, handler=handler):
                self.assertIn(self.SIDE_BUTTON_WORDS[handler], button.ToolTipText.GetText().lower())
            checked.append(handler)
        self.assertEqual(sorted(checked), sorted(self.SIDE_BUTTON_WORDS))

    def test_buttons_send_their_commands(self):
        self.window.Show()
        sx.clickAt(self.window.mallButton)
        sx.clickAt(self.window.ShortButton)
        sx.clickAt(self.window.question.acceptButton)
        sx.clickAt(self.window.ShopButton)
        self.assertEqual(self.sent("SendChatPacket"),
                         [("SendChatPacket", "/click_safebox"), ("SendChatPacket", "/click_sort_items")])
        self.assertEqual(self.interface.named("ToggleZubshopBusinessBoard"), [()])

    def test_cancelling_the_sort_question_sends_nothing(self):
        self.window.ShortButtonClick()
        sx.clickAt(self.window.question.cancelButton)
        self.assertEqual(self.sent("SendChatPacket"), [])
        self.assertFalse(self.window.question.IsShow())

    def test_shop_notification_marker(self):
        for count, shown in ((3, True), (0, False), (-1, True)):
            self.window.SetShopNotification(count)
            self.assertEqual(self.window.shopNotifyIcon.IsShow(), shown, count)

    def test_destroy_releases_the_side_windows(self):
        window = self.window
        window.ClickCostumeButton()
        window.Destroy()
        self.assertEqual((window.wndItem, window.wndEquip, window.dlgPickMoney), (0, 0, 0))
        for name in ("wndBelt", "wndCostume", "wndSideButtons", "wndBraveCape", "wndBraveCapeButton", "interface",
                     "tooltipItem"):
            self.assertIsNone(getattr(window, name), name)
        self.assertEqual((window.inventoryTab, window.equipmentTab), ([], []))


class InventoryPagesTest(InventoryTestCase):
    def test_local_to_global_positions(self):
        convert = self.window.InventoryLocalSlotPosToGlobalSlotPos
        for page, local, expected in ((2, 10, 100), (3, 44, 179), (1, 0, 45), (0, 7, 7), (3, 187, 187),
                                      (2, 252, 252), (1, 267, 267), (3, 199, 199)):
            with self.subTest(page=page, local=local):
                self.window.SetInventoryPage(page)
                self.assertEqual(convert(local), expected)
        self.assertEqual(self.window._InventoryWindow__InventoryLocalSlotPosToGlobalSlotPosWithPage(3, 44), 179)

    def test_the_wheel_turns_the_pages(self):
        for start, delta, expected in ((3, -120, 3), (0, 120, 0), (2, 0, 1), (1, -120, 2)):
            with self.subTest(start=start, delta=delta):
                self.window.SetInventoryPage(start)
                self.assertTrue(self.window.OnMouseWheel(delta))
                self.assertEqual(self.window.inventoryPageIndex, expected)
                self.assertTrue(self.window.inventoryTab[expected].IsDown())

    def test_a_page_tab_shows_its_page(self):
        self.seed({50: (POTION, 4)})
        self.window.inventoryTab[1].Down()
        self.clearCalls()
        self.window.inventoryTab[1].eventFunc(*self.window.inventoryTab[1].eventArgs)
        self.assertEqual(self.window.inventoryPageIndex, 1)
        self.assertEqual(self.drawn(self.window.wndItem).get(5), (POTION, 4))
        self.assertFalse(any(self.window.inventoryTab[page].IsDown() for page in (0, 2, 3)))

    def test_page_size_and_category(self):
        self.assertEqual(self.window.GetPageSizeCategory(), 45)
        self.assertFalse(self.window.GetIsCategorySpecial())
        self.window.categoryPageIndex = 2
        self.assertTrue(self.window.GetIsCategorySpecial())
        self.assertEqual(self.window.GetPageSizeCategory(), 45)


class InventoryRefreshTest(InventoryTestCase):
    ITEMS = {0: (POTION, 1), 1: (POTION, 2), 7: (SWORD, 1), 50: (ARMOUR, 1), 180: (ARMOUR, 1), 184: (SWORD, 1),
             189: (POTION, 200), 199: (ARMOUR, 1), 252: (POTION, 3)}

    def test_the_bag_page_shows_icons_and_counts(self):
        self.clearCalls()
        self.window.RefreshItemSlot()
        bag = self.drawn(self.window.wndItem)
        self.assertEqual((bag[0], bag[1], bag[7]), ((POTION, 0), (POTION, 2), (SWORD, 0)))
        self.assertNotIn(5, bag)
        self.assertIn((3,), self.marks(self.window.wndItem, "ClearSlot"))

    def test_the_equipment_shows_worn_items(self):
        self.clearCalls()
        self.window.RefreshEquipSlotWindow()
        equipment = self.drawn(self.window.wndEquip)
        self.assertEqual((equipment[180], equipment[184], equipment[189]), ((ARMOUR, 0), (SWORD, 0), (POTION, 200)))
        self.assertNotIn(219, equipment)

    def test_the_occupancy_grid_holds_every_page(self):
        self.window.RefreshBagSlotWindow()
        grid = self.window.grid
        self.assertFalse(grid.is_empty(7, 1, 1))
        self.assertFalse(grid.is_empty(17, 1, 1))
        self.assertFalse(grid.is_empty(50, 1, 1))
        self.assertTrue(grid.is_empty(3, 1, 1))

    def test_new_items_glow_until_the_pointer_passes(self):
        self.window.HighlightSlot(50)
        self.window.HighlightSlot(50)
        self.window.HighlightSlot(3)
        self.assertEqual(self.window.listHighlightedSlot, [50, 3])
        self.window.SetInventoryPage(1)
        self.clearCalls()
        self.window.RefreshBagSlotWindow()
        self.assertIn((5, 1.0, 1.0, 1.0, 1.0), self.marks(self.window.wndItem, "ActivateSlot"))
        self.window.OverInItem(5)
        self.assertEqual(self.window.listHighlightedSlot, [3])
        self.assertIn((5,), self.marks(self.window.wndItem, "DeactivateSlot"))

    def test_the_belt_and_costume_windows_show_their_cells(self):
        self.clearCalls()
        self.window.RefreshItemSlot()
        self.assertEqual(self.drawn(self.window.wndBelt.wndBeltInventorySlot).get(252), (POTION, 3))
        self.window.ClickCostumeButton()
        self.assertEqual(self.drawn(self.window.wndCostume.wndEquip).get(199), (ARMOUR, 0))

    def test_money_is_shown(self):
        self.window.RefreshStatus()
        self.assertEqual((self.window.wndMoney.Type, self.window.wndMoney.newValue), (2, 1234567))


class InventoryItemActionsTest(InventoryTestCase):
    ITEMS = {3: (POTION, 5), 4: (POTION, 2), 5: (SCROLL, 1), 6: (SCROLL, 1), 8: (SWORD, 1), 20: (STONE, 1),
             21: (STONE, 1), 30: (KEY, 1), 31: (CHEST, 1), 40: (UNSELLABLE, 1), 184: (SWORD, 1)}

    def test_a_plain_click_picks_the_item_up(self):
        self.window.SelectItemSlot(3)
        self.assertEqual(self.mouse.calls, [("AttachObject", player.SLOT_TYPE_INVENTORY, 3, POTION, 5)])
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/pick.wav",)])
        self.assertEqual(self.marks(self.window.wndItem, "SetUseMode")[-1], (False,))

    def test_a_refine_scroll_switches_the_use_mode_on(self):
        self.window.SelectItemSlot(5)
        self.assertEqual(self.marks(self.window.wndItem, "SetUseMode")[-1], (True,))

    def test_dropping_an_item_moves_it(self):
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 3, POTION, 5)
        self.window.SelectItemSlot(8)
        self.assertEqual(self.sent("SendItemMovePacket"), [("SendItemMovePacket", 1, 3, 1, 8, 0)])
        self.assertIsNone(self.mouse.carried)

    def test_dropping_an_item_on_its_own_slot_does_nothing(self):
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 8, SWORD, 1)
        self.window.SelectItemSlot(8)
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.mouse.carried)

    def test_item_on_item_requests(self):
        cases = [(5, SCROLL, 6, ("SendItemMovePacket", 1, 5, 1, 6, 0)),
                 (20, STONE, 21, ("SendItemMovePacket", 1, 20, 1, 21, 0)),
                 (30, KEY, 31, ("SendItemUseToItemPacket", 1, 30, 1, 31))]
        for source, vnum, target, request in cases:
            with self.subTest(source=source):
                self.net.calls[:] = []
                self.mouse.carry(player.SLOT_TYPE_INVENTORY, source, vnum)
                self.window.SelectItemSlot(target)
                self.assertEqual(self.sent(), [request])

    def test_an_item_from_another_window_on_an_occupied_slot_sends_nothing(self):
        self.mouse.carry(player.SLOT_TYPE_GIFTBOX_INVENTORY, 3, POTION, 1)
        self.window.SelectItemSlot(8)
        self.assertEqual(self.sent(), [])

    def test_moves_are_refused_while_a_private_shop_is_open(self):
        with overridden(M, _IsBuildingPrivateShop=lambda: True):
            self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5, SCROLL, 1)
            self.window.SelectItemSlot(6)
            self.window.UseItemSlot(3)
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.chat.called("AppendChat"),
                         [(M.chat.CHAT_TYPE_INFO, L.MOVE_ITEM_FAILURE_PRIVATE_SHOP),
                          (M.chat.CHAT_TYPE_INFO, L.USE_ITEM_FAILURE_PRIVATE_SHOP)])

    def test_using_an_item_sends_the_use_request(self):
        self.window.UseItemSlot(3)
        self.window.SetInventoryPage(1)
        self.window.UseItemSlot(184)
        self.assertEqual(self.sent(), [("SendItemUsePacket", 1, 3), ("SendItemUsePacket", 1, 184)])
        self.assertIn(("HideToolTip",), self.interface.tooltipItem.calls)

    def test_using_in_sell_mode_or_with_a_question_open_does_nothing(self):
        self.cursor = app.SELL
        self.window.UseItemSlot(3)
        self.cursor = app.NORMAL
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        self.window.UseItemSlot(3)
        self.window.SelectItemSlot(3)
        self.window.SelectEmptySlot(10)
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        self.assertEqual((self.sent(), self.mouse.calls), ([], []))

    def test_using_during_a_trade_offers_the_item(self):
        with overridden(M.exchange, isTrading=lambda: True):
            self.window.UseItemSlot(3)
            self.window.UseItemSlot(184)
        self.assertEqual(self.sent(), [("SendExchangeItemAddPacket", 1, 3, -1), ("SendItemUsePacket", 1, 184)])

    def test_using_with_the_safebox_open_checks_the_item_in(self):
        self.interface.results["SafeboxIsShow"] = True
        self.window.UseItemSlot(3)
        self.assertEqual(self.sent(), [("SendSafeboxCheckinPacket", 1, 3, -1)])

    def test_ctrl_on_a_chest_opens_it_at_once(self):
        self.keys.add(app.DIK_LCONTROL)
        with overridden(M.constInfo, SpecialInventoryItem=lambda vnum: False):
            self.window.UseItemSlot(31)
        self.keys.clear()
        self.assertEqual(self.sent(), [("SendInstantChestOpenPacket", 1, 31)])

    def test_a_use_that_asks_first(self):
        with overridden(M.item, IsFlag=lambda flag: flag == item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.window.UseItemSlot(3)
        self.assertEqual(self.sent(), [])
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
        self.window.UseItemSlot(4)
        self.assertEqual(self.sent(), [])
        sx.clickAt(self.window.questionDialog.acceptButton)
        self.assertEqual(self.sent(), [("SendItemUsePacket", 1, 3)])
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)
        self.assertIsNone(self.window.questionDialog)

    def test_hide_with_a_question_open_only_closes_the_question(self):
        self.window.Show()
        with overridden(M.item, IsFlag=lambda flag: flag == item.ITEM_FLAG_CONFIRM_WHEN_USE):
            self.window.UseItemSlot(3)
        self.window.Hide()
        self.assertTrue(self.window.IsShow())
        self.assertIsNone(self.window.questionDialog)
        self.window.Hide()
        self.assertFalse(self.window.IsShow())

    def test_placing_carried_items_on_an_empty_slot(self):
        cases = [((player.SLOT_TYPE_INVENTORY, 3, POTION, 2), ("SendItemMovePacket", 1, 3, 1, 10, 2)),
                 ((player.SLOT_TYPE_SHOP, 4, SWORD, 1), ("SendShopBuyPacket", 4)),
                 ((player.SLOT_TYPE_SAFEBOX, 2, SWORD, 1), ("SendSafeboxCheckoutPacket", 2, 1, 10)),
                 ((player.SLOT_TYPE_SAFEBOX, -1, player.ITEM_MONEY, 500), ("SendSafeboxWithdrawMoneyPacket", 500)),
                 ((player.SLOT_TYPE_MALL, 6, SWORD, 1), ("SendMallCheckoutPacket", 6, 10)),
                 ((player.SLOT_TYPE_UPGRADE_INVENTORY, 12, POTION, 3), ("SendItemMovePacket", 7, 12, 1, 10, 3))]
        for carried, request in cases:
            with self.subTest(carried=carried):
                self.net.calls[:] = []
                self.mouse.carry(*carried)
                self.window.SelectEmptySlot(10)
                self.assertEqual(self.sent(), [request])
                self.assertIsNone(self.mouse.carried)

    def test_an_item_from_storage_needs_room(self):
        self.window.RefreshBagSlotWindow()
        # Cell 8 holds the three-cell sword, so a two-cell item put on cell 3 reaches into it.
        with overridden(M.item, GetItemSize=lambda: (1, 2)):
            self.mouse.carry(player.SLOT_TYPE_UPGRADE_INVENTORY, 12, ARMOUR, 1)
            self.window.SelectEmptySlot(3)
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.mouse.carried)

    def test_dragon_soul_equipment_is_only_released(self):
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 222, SWORD, 1)
        with overridden(M.player, IsDSEquipmentSlot=lambda window, slot: slot >= 222):
            self.window.SelectEmptySlot(10)
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.mouse.carried)

    def test_a_split_stack_with_split_all_ticked(self):
        self.keys.add(app.DIK_LSHIFT)
        self.window.SelectItemSlot(3)
        self.keys.clear()
        dialog = self.window.dlgPickSplitItem
        self.assertTrue(dialog.IsShow())
        self.assertEqual(dialog.itemGlobalSlotIndex, 3)
        self.window.OnPickSplitItem(2)
        self.assertEqual(self.mouse.carried, (player.SLOT_TYPE_INVENTORY, 3, POTION, 2))
        with overridden(dialog, IsSplitAll=lambda: True, SplitClear=lambda: None):
            self.window.SelectEmptySlot(10)
        self.assertEqual(self.sent(), [("SendChatPacket", "/split_items 3 1 2 10")])

    def test_a_shift_click_on_a_single_item_opens_nothing(self):
        self.keys.add(app.DIK_LSHIFT)
        self.window.SelectItemSlot(8)
        self.assertFalse(self.window.dlgPickSplitItem.IsShow())

    def test_money_is_taken_onto_the_mouse(self):
        self.window.OpenPickMoneyDialog()
        self.assertTrue(self.window.dlgPickMoney.IsShow())
        self.window.OnPickMoney(1000)
        self.assertEqual(self.mouse.calls, [("AttachMoney", player.SLOT_TYPE_INVENTORY, 1000, 0)])

    def test_safebox_money_put_on_the_money_field_is_withdrawn(self):
        self.mouse.carry(player.SLOT_TYPE_SAFEBOX, -1, player.ITEM_MONEY, 300)
        self.window.OpenPickMoneyDialog()
        self.assertEqual(self.sent(), [("SendSafeboxWithdrawMoneyPacket", 300)])
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/money.wav",)])
        self.assertFalse(self.window.dlgPickMoney.IsShow())


class InventorySellingTest(InventoryTestCase):
    ITEMS = {3: (POTION, 3), 40: (UNSELLABLE, 1), 180: (SWORD, 1)}

    def setUp(self):
        InventoryTestCase.setUp(self)
        self.cursor = app.SELL

    def test_selling_asks_and_sends_once(self):
        with overridden(M.item, GetISellItemPrice=lambda: 100):
            self.window.SelectItemSlot(3)
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
        self.assertEqual(self.window.questionDialog.count, 3)
        self.window.SellItem()
        self.assertEqual(self.sent(), [("SendShopSellPacketNew", 1, 3, 3)])
        self.assertEqual(self.snd.called("PlaySound")[-1], ("sound/ui/money.wav",))
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)

    def test_a_changed_stack_is_not_sold(self):
        self.window.SelectItemSlot(3)
        self.seed({3: (POTION, 2)})
        self.window.SellItem()
        self.assertEqual(self.sent(), [])
        self.assertIsNone(self.window.questionDialog)

    def test_prices(self):
        for oneGold, field, count, expected in ((False, 100, 3, 300), (True, 5, 12, 2), (True, 5, 4, 0),
                                                (True, 0, 4, 0)):
            with self.subTest(oneGold=oneGold, field=field, count=count):
                texts = []
                self.seed({3: (POTION, count)})
                with overridden(M.item, GetISellItemPrice=lambda: field, Is1GoldItem=lambda: oneGold), \
                        overridden(M.localeInfo, DO_YOU_SELL_ITEM=lambda *args: texts.append(args) or "?"):
                    self.window.SelectItemSlot(3)
                self.assertEqual(texts, [("Potion", count, expected)])
                self.window.OnCloseQuestionDialog()

    def test_an_unsellable_item_gets_the_refusal(self):
        self.window.SelectItemSlot(40)
        self.assertIsNotNone(self.window.popup)
        self.assertIsNone(self.window.questionDialog)
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)

    def test_worn_items_are_never_offered(self):
        self.window.SelectItemSlot(180)
        self.assertIsNone(self.window.questionDialog)
        self.assertEqual(self.window.sellingSlotNumber, -1)


class InventoryCostumeTest(InventoryTestCase):
    def test_the_toggles_ask_for_the_opposite_of_the_stored_state(self):
        with overridden(constInfo, HIDDEN_BODY_COSTUME=0, HIDDEN_HAIR_COSTUME=1):
            self.window._InventoryWindow__VisibleCostume(1, 1)
            self.window._InventoryWindow__VisibleCostume(2, 1)
            self.window.ClickCostumeButton()
            self.window.wndCostume._CostumeWindow__VisibleCostume(1, 0)
        self.assertEqual(self.sent("SendChatPacket"),
                         [("SendChatPacket", "/hide_costume 1 1"), ("SendChatPacket", "/hide_costume 2 0"),
                          ("SendChatPacket", "/hide_costume 1 1")])

    def test_the_costume_window_toggles_follow_the_reported_state(self):
        self.window.ClickCostumeButton()
        costume = self.window.wndCostume
        self.assertEqual([button.IsShow() for button in costume.visibleBtnList],
                         [True, True, False, True, False, False, False])
        with overridden(constInfo, HIDDEN_BODY_COSTUME=1):
            self.window.RefreshVisibleCostume()
        self.assertTrue(costume.visibleBtnList[0].IsDown())
        self.assertFalse(costume.visibleBtnList[1].IsDown())

    def test_the_costume_button_toggles_the_window(self):
        self.window.ClickCostumeButton()
        costume = self.window.wndCostume
        self.assertTrue(costume.IsShow())
        self.window.ClickCostumeButton()
        self.assertFalse(costume.IsShow())
        self.assertIs(self.window.wndCostume, costume)

    def test_empty_equipment_slots_are_named(self):
        tooltip = self.interface.tooltipItem
        self.window.OnOverEmptySlot(item.EQUIPMENT_HEAD)
        self.assertIn(("AutoAppendNewTextLineResize", M.uiScriptLocale.SLOT_EQUIPMENT_HEAD,
                       tooltip.NORMAL_COLOR), tooltip.calls)
        tooltip.calls[:] = []
        self.window.OnOverEmptySlot(item.EQUIPMENT_BELT)
        self.assertEqual(tooltip.calls, [("HideToolTip",)])


class InventoryDropRulesTest(InventoryTestCase):
    """What a carried item dropped on an occupied cell turns into."""
    ITEMS = {3: (POTION, 5), 4: (POTION, 2), 8: (SWORD, 1), 9: (ARMOUR, 1), 30: (KEY, 1), 31: (CHEST, 1),
             184: (SWORD, 1)}

    def drop(self, slotType, source, vnum, target):
        self.mouse.carry(slotType, source, vnum)
        self.window.SelectItemSlot(target)
        self.assertIsNone(self.mouse.carried)

    def test_a_bonus_changer_goes_to_the_bonus_changer(self):
        self.drop(player.SLOT_TYPE_INVENTORY, 3, 71084, 8)
        self.assertEqual(self.interface.named("AddToBonusChange"), [(1, 3, 1, 8, 71084)])
        self.assertEqual(self.sent(), [])
        self.assertTrue(self.window.IsChanger(88908, 0, 0))
        self.assertFalse(self.window.IsChanger(88898, 1, 2))

    def test_the_evolution_item_is_released_before_its_question(self):
        questions = []
        with overridden(self.window.attachEvolutionDialog,
                        EvolutionQuestion=lambda *args: questions.append((self.mouse.carried,) + args)):
            self.drop(player.SLOT_TYPE_INVENTORY, 3, 39092, 8)
            self.drop(player.SLOT_TYPE_INVENTORY, 3, 39092, 9)
        self.assertEqual(questions, [(None, 1, 8)])
        self.assertEqual(self.chat.called("AppendChat"), [(M.chat.CHAT_TYPE_INFO, L.EVOLUTION_WEAPON_ONLY)])

    def test_the_bonus_item_opens_the_bonus_dialog_for_weapons_and_armour(self):
        opened = []
        with overridden(self.window.attachBonusDialog, Open=lambda *args: opened.append(args)):
            self.drop(player.SLOT_TYPE_INVENTORY, 3, 88898, 9)
            self.drop(player.SLOT_TYPE_INVENTORY, 3, 88898, 4)
        self.assertEqual(opened, [(3, 9, 1, 1)])
        self.assertIs(self.window.attachBonusDialog.inventoryRef, self.window)

    def test_a_use_item_from_the_change_storage_is_always_used(self):
        with overridden(M.item, GetUseType=lambda vnum: "USE_CHANGE_ATTRIBUTE"):
            self.drop(player.SLOT_TYPE_CHANGE_INVENTORY, 3, POTION, 3)
        self.assertEqual(self.sent(), [("SendItemUseToItemPacket", player.CHANGE_INVENTORY, 3, player.INVENTORY, 3)])

    def test_a_use_item_on_its_own_kind_is_stacked(self):
        with overridden(M.item, GetUseType=lambda vnum: "USE_CHANGE_ATTRIBUTE"):
            self.drop(player.SLOT_TYPE_INVENTORY, 4, POTION, 3)
        self.assertEqual(self.sent(), [("SendItemMovePacket", 1, 4, 1, 3, 0)])

    def test_equipment_dropped_on_worn_equipment_is_put_on(self):
        self.drop(player.SLOT_TYPE_INVENTORY, 8, SWORD, 184)
        self.drop(player.SLOT_TYPE_INVENTORY, 3, POTION, 184)
        self.assertEqual(self.sent(), [("SendItemUsePacket", 1, 8)])

    def test_a_seal_scroll_is_used_on_the_item_only_with_soul_binding(self):
        for switch, requests in ((0, [("SendItemMovePacket", 1, 3, 1, 8, 0)]),
                                 (1, [("SendItemUseToItemPacket", 1, 3, 1, 8)])):
            with self.subTest(switch=switch), overridden(M.app, ENABLE_SOULBIND_SYSTEM=switch), \
                    overridden(M.item, IsSealScroll=lambda vnum: vnum == POTION, IsRefineScroll=lambda vnum: False,
                               GetUseType=lambda vnum: "USE_NONE"):
                self.clearCalls()
                self.drop(player.SLOT_TYPE_INVENTORY, 3, POTION, 8)
                self.assertEqual(self.sent(), requests)

    def test_socket_removal_items_ask_first(self):
        with overridden(M.item, GetUseType=lambda vnum: "USE_CLEAN_SOCKET"):
            self.drop(player.SLOT_TYPE_INVENTORY, 3, 200059, 8)
        self.assertEqual(self.sent(), [])
        self.assertEqual((self.window.removeSocketSrcInv, self.window.removeSocketSrcSlot,
                          self.window.removeSocketDstSlot), (1, 3, 8))
        sx.clickAt(self.window.removeSocketDialog.acceptButton)
        self.assertEqual(self.sent(), [("SendItemUseToItemPacket", 1, 3, 1, 8)])
        self.assertIsNone(self.window.removeSocketDialog)


class InventoryHoverTest(InventoryTestCase):
    ITEMS = {3: (POTION, 5), 5: (SCROLL, 1), 8: (SWORD, 1), 9: (ARMOUR, 1)}

    def test_hovering_shows_the_item_tooltip_with_the_inventory_flags(self):
        with overridden(constInfo, GetInterfaceInstance=lambda: self.interface):
            self.window.OverInItem(3)
            tooltip = self.interface.tooltipItem
            self.assertEqual((tooltip.IsInventory, tooltip.IsRenderTarget), (True, True))
            self.assertEqual(tooltip.calls[-1], ("SetInventoryItem", 3, player.INVENTORY))
            self.window.OverOutItem()
            self.assertEqual((tooltip.IsInventory, tooltip.IsRenderTarget), (False, False))
            self.assertEqual(tooltip.calls[-1], ("HideToolTip",))

    def test_an_applicable_carried_item_marks_the_target(self):
        cases = [((player.SLOT_TYPE_INVENTORY, 5, SCROLL), 8, {"CanRefine": lambda *args: player.REFINE_OK}, True),
                 ((player.SLOT_TYPE_INVENTORY, 5, SCROLL), 9, {"CanRefine": lambda *args: 0}, False),
                 ((player.SLOT_TYPE_INVENTORY, 3, 88898), 9, {}, True),
                 ((player.SLOT_TYPE_INVENTORY, 3, 88898), 5, {}, False),
                 ((player.SLOT_TYPE_INVENTORY, -1, player.ITEM_MONEY), 8, {}, False),
                 ((player.SLOT_TYPE_SAFEBOX, 2, SCROLL), 8, {"CanRefine": lambda *args: player.REFINE_OK}, False)]
        for carried, target, answers, usable in cases:
            with self.subTest(carried=carried, target=target):
                self.clearCalls()
                self.mouse.carry(*carried)
                with overridden(M.player, **answers):
                    self.window.OverInItem(target)
                self.assertEqual((True,) in self.marks(self.window.wndItem, "SetUsableItem"), usable)
                self.assertEqual(self.interface.tooltipItem.calls[-1], ("SetInventoryItem", target, 1))

    def test_hovering_without_a_tooltip_shows_nothing_and_still_clears_the_use_mark(self):
        self.window.SetItemToolTip(None)
        self.clearCalls()
        shownBefore = list(self.interface.tooltipItem.calls)
        self.window.OverInItem(3)
        self.window.OnOverEmptySlot(item.EQUIPMENT_HEAD)
        self.window.OverOutItem()
        self.assertEqual(self.interface.tooltipItem.calls, shownBefore)
        self.assertEqual(self.marks(self.window.wndItem, "SetUsableItem"), [(False,), (False,)])


class InventoryRealClicksTest(InventoryTestCase):
    """A drag between two cells with the real mouse controller and clicks through the window
    manager."""
    ITEMS = {3: (POTION, 5)}

    def setUp(self):
        InventoryTestCase.setUp(self)
        controller = M.mouseModule.CMouseController()
        self.stack.enter_context(overridden(M.mouseModule, mouseController=controller))
        self.stack.callback(controller.DeattachObject)
        self.window.Show()
        wndMgrTest.Update()

    def cell(self, local):
        x, y = self.window.wndItem.GetGlobalPosition()
        return x + 32 * (local % 5) + 16, y + 32 * (local // 5) + 16

    def test_dragging_an_item_to_an_empty_cell_moves_it(self):
        mouse = M.mouseModule.mouseController
        sx.fx.click(*self.cell(3))
        self.assertTrue(mouse.isAttached())
        self.assertEqual((mouse.GetAttachedType(), mouse.GetAttachedSlotNumber(), mouse.GetAttachedItemIndex()),
                         (player.SLOT_TYPE_INVENTORY, 3, POTION))
        sx.fx.click(*self.cell(12))
        self.assertFalse(mouse.isAttached())
        self.assertEqual(self.sent(), [("SendItemMovePacket", 1, 3, 1, 12, 5)])


class InventorySideWindowsTest(InventoryTestCase):
    ITEMS = {3: (POTION, 5)}

    def test_belt_cells_open_with_the_belt_grade(self):
        belt = self.window.wndBelt.wndBeltInventorySlot
        self.clearCalls()
        self.window.RefreshBagSlotWindow()
        self.assertEqual([args[0] for args in self.marks(belt, "EnableCoverButton")], [])
        self.assertEqual(len(self.marks(belt, "DisableCoverButton")), 16)
        self.seed({item.EQUIPMENT_BELT: (BELT, 1)})
        self.clearCalls()
        self.window.RefreshBagSlotWindow()
        self.assertEqual([args[0] for args in self.marks(belt, "EnableCoverButton")], [252, 253])

    def test_a_ctrl_click_hands_a_special_storage_item_over(self):
        self.keys.add(app.DIK_LCONTROL)
        with overridden(M.constInfo, SpecialInventoryItem=lambda vnum: 2 if vnum == POTION else False):
            self.window.SelectItemSlot(3)
        self.assertEqual(self.interface.named("AttachInvenItemToOtherWindowSlot"), [(1, 3, 2)])
        self.assertEqual(self.mouse.calls, [])

    def test_closing_asks_the_special_storage_window_to_close(self):
        special = ui.Window()
        special.Show()
        self.interface.wndInventoryNew = special
        with overridden(M.constInfo, IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY=True):
            self.window.Close()
        self.assertTrue(special.pendingClose)
        special.Hide()
        special.pendingClose = False
        with overridden(M.constInfo, IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY=True):
            self.window.Close()
        self.assertFalse(special.pendingClose)

    def test_a_switched_off_side_button_is_hidden(self):
        sideButtons = self.window.wndSideButtons
        with overridden(app, QEL_ENABLE_SWITCHBOT=0):
            sideButtons.BindInterface(self.interface)
        sideButtons.Show()
        self.assertFalse(sideButtons.btnList[2].IsShow())
        self.assertTrue(sideButtons.btnList[3].IsShow())

    def test_the_side_buttons_raise_the_inventory(self):
        self.window.Show()
        raised = []
        with overridden(self.window, SetTop=lambda: raised.append(True)):
            self.window.wndSideButtons.OnTop()
        self.assertEqual(raised, [True])


class BraveCapeTest(InventoryTestCase):
    def setUp(self):
        InventoryTestCase.setUp(self)
        self.cape = self.window.wndBraveCape
        self.children = self.cape._BraveCapeWindow__children
        self.stack.enter_context(overridden(constInfo, brave_cape_affect=False, brave_cape_attack_toggle=False,
                                            brave_cape_second=0, brave_cape_range=4000))
        self.player = self.stack.enter_context(recordedEngineModule(M, "player"))

    def test_refresh_keeps_the_settings_in_range(self):
        cases = [(900, 700, "10", "1000"), (0, 2600, "2", "2500"), (799, 2750, "9", "3000"), (150, 9000, "3", "4000")]
        for second, distance, shownTime, shownRange in cases:
            with self.subTest(second=second, distance=distance):
                self.children.update(second=second, range=distance)
                self.cape.Refresh()
                self.assertEqual((self.children["timeText"].GetText(), self.children["rangeText"].GetText()),
                                 (shownTime, shownRange))
                self.assertEqual(constInfo.brave_cape_range, int(shownRange))

    def test_the_sliders_set_the_settings(self):
        self.children["timeSlider"].curPos = 0.5
        self.cape.OnChangeTimeSlider()
        self.assertEqual((constInfo.brave_cape_second, self.children["timeText"].GetText()), (400, "6"))
        self.children["rangeSlider"].curPos = 0.4
        self.cape.OnChangeRangeSlider()
        self.assertEqual(constInfo.brave_cape_range, 2000)
        self.assertEqual(self.children["rangeSlider"].GetSliderPos(), 1000.0 / 3000.0)

    def enabled(self, button):
        states = [name == "Enable" for name, args in self.wnd.calls if name in ("Enable", "Disable") and
                  args[0] == button.hWnd]
        return states[-1]

    def test_the_status_decides_which_button_works(self):
        self.cape.SetStatus("1")
        self.assertEqual((self.enabled(self.children["startBtn"]), self.enabled(self.children["stopBtn"])),
                         (False, True))
        self.cape.SetStatus(0)
        self.assertEqual((self.enabled(self.children["startBtn"]), self.enabled(self.children["stopBtn"])),
                         (True, False))

    def test_starting_needs_the_cape_affect(self):
        self.cape._BraveCapeWindow__ClickStatusBtn("ACTIVE")
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.chat.called("AppendChat"), [(M.chat.CHAT_TYPE_INFO, L.BRAVE_CAPE_NO_AFFECT)])
        constInfo.brave_cape_affect = True
        self.children.update(second=250, range=3500)
        self.cape._BraveCapeWindow__ClickStatusBtn("ACTIVE")
        self.cape._BraveCapeWindow__ClickStatusBtn("DEACTIVE")
        self.cape._BraveCapeWindow__ClickStatusBtn("OTHER")
        self.assertEqual(self.sent(), [("SendChatPacket", "/brave_cape active 4 3500"),
                                       ("SendChatPacket", "/brave_cape deactive")])

    def test_continuous_attack_toggles_with_the_affect(self):
        self.cape._BraveCapeWindow__ToggleAttack()
        self.assertEqual(self.player.called("SetAttackKeyState"), [])
        constInfo.brave_cape_affect = True
        self.cape._BraveCapeWindow__ToggleAttack()
        self.cape._BraveCapeWindow__ToggleAttack()
        self.assertEqual(self.player.called("SetAttackKeyState"), [(True,), (False,)])
        self.assertFalse(constInfo.brave_cape_attack_toggle)

    def test_the_tab_and_the_window_fold_into_each_other(self):
        tab = self.window.wndBraveCapeButton
        self.window.Show()
        self.assertTrue(tab.IsShow())
        with overridden(constInfo, GetInterfaceInstance=lambda: self.interface):
            tab.Close2()
            self.assertEqual((tab.IsShow(), self.cape.IsShow()), (False, True))
            tab.Open()
            self.assertFalse(tab.IsShow())
            self.cape.Close2()
        self.assertEqual((tab.IsShow(), self.cape.IsShow()), (True, False))
        self.assertEqual(self.interface.named("SetTopInventory"), [(), ()])


class BasicLayoutTest(InventoryTestCase):
    """The window over the basic layout, loaded with the extended inventory switched off: it binds
    that layout's own names, pages through its two bag tabs and shows its money as plain text."""
    ITEMS = {50: (POTION, 4), 184: (SWORD, 1)}

    def inventoryModule(self):
        self.stack.enter_context(overridden(app, ENABLE_EXTEND_INVEN_SYSTEM=0))
        return M

    def test_the_basic_layout_is_bound_by_its_own_names(self):
        self.assertEqual(self.window.isLoaded, 1)
        self.assertIs(self.window.wndEquip, self.window.GetChild("EquipmentSlot"))
        self.assertEqual(len(self.window.inventoryTab), 2)
        self.assertEqual((self.window.ShortButton, self.window.ShopButton, self.window.DSSButton), (None, None, None))
        self.assertFalse(hasattr(self.window, "shopNotifyIcon"))
        self.window.SetShopNotification(3)
        self.assertEqual(self.drawn(self.window.wndEquip).get(184), (SWORD, 0))

    def test_the_two_tabs_page_the_bag(self):
        tab = self.window.inventoryTab[1]
        tab.Down()
        tab.eventFunc(*tab.eventArgs)
        self.assertEqual(self.window.inventoryPageIndex, 1)
        self.assertEqual(self.drawn(self.window.wndItem).get(5), (POTION, 4))
        self.assertFalse(self.window.inventoryTab[0].IsDown())
        # The wheel stops at the last tab the layout has.
        self.assertTrue(self.window.OnMouseWheel(-120))
        self.assertEqual(self.window.inventoryPageIndex, 1)

    def test_the_money_is_plain_text(self):
        self.assertEqual(self.window.wndMoney.GetText(), L.NumberToMoneyString(1234567))
        self.window.OnUpdate()


class InventoryWithoutSpecialStorageTest(InventoryTestCase):
    """The class built with the special-storage switch off: no storage categories, and every
    request in the main-inventory form."""
    ITEMS = {3: (POTION, 5), 4: (POTION, 2), 5: (SCROLL, 1), 6: (SCROLL, 1), 8: (SWORD, 1), 9: (ARMOUR, 1),
             20: (STONE, 1), 21: (STONE, 1), 30: (KEY, 1), 31: (CHEST, 1), 40: (UNSELLABLE, 1)}

    def inventoryModule(self):
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        return self.stack.enter_context(configfixture.freshModule("uiInventory", QEL_ENABLE_SPECIAL_STORAGE=0))

    def test_the_class_has_no_storage_categories(self):
        for name in ("SLOT_WINDOW_TYPE", "NORMAL_TYPE", "GIFTBOX_TYPE", "GetPageSizeCategory", "GetIsCategorySpecial",
                     "GetInventoryPageIndex", "AttachSpecialToInv", "_InventoryWindow__SendUseItemToItemPacketAttr",
                     "_InventoryWindow__InventoryLocalSlotPosToGlobalSlotPosWithPage"):
            with self.subTest(name=name):
                self.assertFalse(hasattr(self.module.InventoryWindow, name))
        for name in ("categoryPageIndex", "grid", "MoveTime"):
            with self.subTest(name=name):
                self.assertFalse(hasattr(self.window, name))
        forms = {"RefineItem": ["scrollSlotPos", "targetSlotPos"],
                 "AttachVarekToItem": ["varekSlotPos", "targetSlotPos"],
                 "DetachVarekFromItem": ["scrollSlotPos", "targetSlotPos"],
                 "_InventoryWindow__DropSrcItemToDestItemInInventory": ["srcItemVID", "srcItemSlotPos",
                                                                        "dstItemSlotPos"],
                 "_InventoryWindow__SendMoveItemPacket": ["srcSlotPos", "dstSlotPos", "srcItemCount"],
                 "_InventoryWindow__SendUseItemToItemPacket": ["srcSlotPos", "dstSlotPos"],
                 "SellItem": []}
        for name, arguments in forms.items():
            with self.subTest(name=name):
                code = getattr(self.module.InventoryWindow, name).__code__
                self.assertEqual(list(code.co_varnames[1:code.co_argcount]), arguments)

    def test_the_bag_page_shows_the_main_inventory(self):
        self.clearCalls()
        self.window.RefreshItemSlot()
        bag = self.drawn(self.window.wndItem)
        self.assertEqual((bag[3], bag[4], bag[8]), ((POTION, 5), (POTION, 2), (SWORD, 0)))

    def test_requests_name_the_main_inventory_alone(self):
        cases = [
            ("use", lambda: self.window.UseItemSlot(3), [("SendItemUsePacket", 3)]),
            ("move onto an item", lambda: self.drop((player.SLOT_TYPE_INVENTORY, 3, POTION, 5), 8),
             [("SendItemMovePacket", 3, 8, 0)]),
            ("scroll on its own kind", lambda: self.drop((player.SLOT_TYPE_INVENTORY, 5, SCROLL, 1), 6),
             [("SendItemMovePacket", 5, 6, 0)]),
            ("key on a chest", lambda: self.drop((player.SLOT_TYPE_INVENTORY, 30, KEY, 1), 31),
             [("SendItemUseToItemPacket", 30, 31)]),
            ("put down", lambda: self.putDown((player.SLOT_TYPE_INVENTORY, 3, POTION, 2), 10),
             [("SendItemMovePacket", 3, 10, 2)]),
            ("safebox take-out", lambda: self.putDown((player.SLOT_TYPE_SAFEBOX, 2, SWORD, 1), 10),
             [("SendSafeboxCheckoutPacket", 2, 10)]),
            ("from a storage window", lambda: self.putDown((player.SLOT_TYPE_UPGRADE_INVENTORY, 12, POTION, 3), 10),
             []),
            ("storage item on an item", lambda: self.drop((player.SLOT_TYPE_GIFTBOX_INVENTORY, 3, POTION, 1), 8),
             []),
            ("onto its own cell", lambda: self.drop((player.SLOT_TYPE_INVENTORY, 8, SWORD, 1), 8), []),
        ]
        for name, action, requests in cases:
            with self.subTest(name):
                self.clearCalls()
                action()
                self.assertEqual(self.sent(), requests)
                self.assertIsNone(self.mouse.carried)

    def test_a_seal_scroll_is_used_in_the_main_inventory_form(self):
        with overridden(self.module.app, ENABLE_SOULBIND_SYSTEM=1), \
                overridden(self.module.item, IsSealScroll=lambda vnum: vnum == POTION):
            self.drop((player.SLOT_TYPE_INVENTORY, 3, POTION, 5), 8)
        self.assertEqual(self.sent(), [("SendItemUseToItemPacket", 3, 8)])

    def drop(self, carried, target):
        self.mouse.carry(*carried)
        self.window.SelectItemSlot(target)

    def putDown(self, carried, target):
        self.mouse.carry(*carried)
        self.window.SelectEmptySlot(target)

    def test_a_stone_always_asks_the_engine_whether_it_fits(self):
        # No same-kind shortcut: a stone on a stone is an attach that the engine refuses.
        self.drop((player.SLOT_TYPE_INVENTORY, 20, STONE, 1), 21)
        self.assertEqual(self.sent(), [])
        with overridden(self.module.player, CanAttachVarek=lambda *args: player.ATTACH_VAREK_OK):
            self.drop((player.SLOT_TYPE_INVENTORY, 20, STONE, 1), 8)
        self.assertTrue(self.window.attachVarekDialog.IsShow())
        self.window.attachVarekDialog.Hide()

    def test_the_trade_the_safebox_and_chests_take_the_slot_alone(self):
        self.interface.results["SafeboxIsShow"] = True
        self.window.UseItemSlot(3)
        self.interface.results["SafeboxIsShow"] = False
        self.keys.add(app.DIK_LCONTROL)
        with overridden(self.module.constInfo, SpecialInventoryItem=lambda vnum: False):
            self.window.UseItemSlot(31)
        self.keys.clear()
        self.assertEqual(self.sent(), [("SendSafeboxCheckinPacket", 3), ("SendInstantChestOpenPacket", 31)])

    def test_a_refine_and_a_detach_go_out_as_main_inventory_uses(self):
        with overridden(self.module.player, CanRefine=lambda *args: player.REFINE_OK):
            self.window.RefineItem(5, 8)
        with overridden(self.module.player, CanDetach=lambda *args: 1):
            self.window.DetachVarekFromItem(5, 8)
        question = self.window.questionDialog
        self.assertEqual((question.sourcePos, question.targetPos), (5, 8))
        self.assertFalse(hasattr(question, "sourceInv"))
        self.window.OnDetachVarekFromItem()
        self.assertEqual(self.sent(), [("SendItemUseToItemPacket", 5, 8), ("SendItemUseToItemPacket", 5, 8)])
        self.assertIsNone(self.window.questionDialog)

    def test_selling_names_the_main_inventory(self):
        self.cursor = app.SELL
        with overridden(self.module.item, GetISellItemPrice=lambda: 100):
            self.window.SelectItemSlot(3)
        self.window.SellItem()
        self.assertEqual(self.sent(), [("SendShopSellPacketNew", player.INVENTORY, 3, 5)])

    def test_a_picked_part_of_a_stack_rides_as_an_inventory_item(self):
        self.window.dlgPickSplitItem.itemGlobalSlotIndex = 3
        self.window.OnPickSplitItem(2)
        self.assertEqual(self.mouse.calls, [("AttachObject", player.SLOT_TYPE_INVENTORY, 3, POTION, 2)])

    def test_an_applicable_hover_marks_the_slot_without_the_use_mode(self):
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5, SCROLL)
        with overridden(self.module.player, CanRefine=lambda *args: player.REFINE_OK):
            self.window.OverInItem(8)
        self.assertIn((True,), self.marks(self.window.wndItem, "SetUsableItem"))
        self.assertNotIn((True,), self.marks(self.window.wndItem, "SetUseMode"))
        self.assertEqual(self.interface.tooltipItem.calls[-1], ("SetInventoryItem", 8))


# The cheque field and its icon as a deployment with the second currency adds them to the
# window's layout, which has the money field and its icon alone.
CHEQUE_FIELD = (
    {"name": "Cheque_Icon", "type": "image", "vertical_align": "bottom", "x": 10, "y": 26,
     "image": "d:/quor vuva/ui/game/windows/cheque_icon.sub"},
    {"name": "Cheque_Slot", "type": "button", "x": 28, "y": 28, "vertical_align": "bottom",
     "default_image": "d:/quor vuva/ui/public/cheque_slot.sub", "over_image": "d:/quor vuva/ui/public/cheque_slot.sub",
     "down_image": "d:/quor vuva/ui/public/cheque_slot.sub",
     "children": ({"name": "Cheque", "type": "text", "x": 3, "y": 3, "horizontal_align": "right",
                   "text_horizontal_align": "right", "text": "99"},)},
)


def withChequeField(importLayout):
    def load(name):
        module = importLayout(name)
        if name.lower() == "inventorywindowex":
            import utils
            utils.AppendChildren("board", CHEQUE_FIELD, module.window)
        return module
    return load


class InventoryWithChequesTest(InventoryTestCase):
    """The class built with the second currency on (and the split dialog off, so that a Shift-click
    takes the cheque-aware stack dialog), over a layout that has the cheque field: the field, its
    button and icons, the two-currency amount dialog."""
    ITEMS = {3: (POTION, 5), 8: (SWORD, 1)}
    CHEQUES = 7

    def inventoryModule(self):
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        # The amount dialog takes its two-currency form from the same switch; the locale's cheque
        # amount text, which the locale module defines under it, stands in here.
        self.stack.enter_context(configfixture.freshModule("uiPickMoney", ENABLE_CHEQUE_SYSTEM=1))
        self.stack.enter_context(overridden(L, NumberToGoldNotText=lambda n: "%d Won" % n))
        module = self.stack.enter_context(configfixture.freshModule(
            "uiInventory", ENABLE_CHEQUE_SYSTEM=1, QEL_ENABLE_SPLIT_ITEMS=0))
        self.stack.enter_context(overridden(module.player, GetCheque=lambda: self.CHEQUES))
        self.stack.enter_context(overridden(ui, _ImportLayoutModule=withChequeField(ui._ImportLayoutModule)))
        return module

    def test_the_cheque_field_is_bound_and_shows_the_cheques(self):
        window = self.window
        for name in ("wndCheque", "wndChequeSlot", "wndMoneyIcon", "wndChequeIcon", "toolTip", "dlgPickETC"):
            with self.subTest(name=name):
                self.assertTrue(getattr(window, name))
        self.assertEqual(window.wndCheque.GetText(), "7 Won")
        self.assertFalse(window.dlgPickETC.IsShow())

    def test_each_currency_button_focuses_its_own_field(self):
        focused = []
        for (button, field) in ((self.window.wndMoneySlot, 0), (self.window.wndChequeSlot, 1)):
            with self.subTest(field=field), overridden(self.window.dlgPickMoney, SetFocus=focused.append):
                del focused[:]
                button.eventFunc(*button.eventArgs)
                self.assertTrue(self.window.dlgPickMoney.IsShow())
                self.assertEqual(focused, [field])
                self.window.dlgPickMoney.Close()

    def test_nothing_opens_without_money_and_cheques(self):
        cases = ((0, 0, False), (0, 3, True), (10, 0, True))
        for (money, cheques, opens) in cases:
            with self.subTest(money=money, cheques=cheques), overridden(self.module.player, GetElk=lambda: money,
                                                                        GetCheque=lambda: cheques):
                self.window.OpenPickMoneyDialog(0)
                self.assertEqual(self.window.dlgPickMoney.IsShow(), opens)
                self.window.dlgPickMoney.Close()

    def test_the_currency_icons_name_their_currency(self):
        shown = []
        with overridden(self.window, OverInToolTip=shown.append, OverOutToolTip=lambda: shown.append("out")):
            for icon in (self.window.wndMoneyIcon, self.window.wndChequeIcon):
                for event in ("mouse_over_in", "mouse_over_out"):
                    icon.eventFunc[event](*icon.eventArgs[event])
            self.window.EventProgress("mouse_over_in", 2)
        self.assertEqual(shown, [L.CHEQUE_SYSTEM_UNIT_ZAVE, "out", L.CHEQUE_SYSTEM_UNIT_WON, "out"])

    def test_the_hover_tooltip_is_one_yellow_line_at_the_pointer(self):
        tip = RecordingStandIn()
        self.window.toolTip = tip
        with overridden(self.module.wndMgr, GetMousePosition=lambda: (300, 200)):
            self.window.OverInToolTip("Zave")
        self.window.OverOutToolTip()
        self.assertEqual(tip.calls, [("ClearToolTip",), ("SetThinBoardSize", 44), ("SetToolTipPosition", 305, 195),
                                     ("AppendTextLine", "Zave", 0xFFFFFF00), ("Show",), ("Hide",)])

    def test_a_shift_click_takes_part_of_a_stack_through_the_cheque_dialog(self):
        self.keys.add(app.DIK_LSHIFT)
        self.window.SelectItemSlot(3)
        self.keys.clear()
        dialog = self.window.dlgPickETC
        self.assertTrue(dialog.IsShow())
        self.assertEqual(dialog.itemGlobalSlotIndex, 3)
        self.assertFalse(self.window.dlgPickMoney.IsShow())
        self.window.OnPickItem(2)
        self.assertEqual(self.mouse.carried, (player.SLOT_TYPE_INVENTORY, 3, POTION, 2))

    def test_with_the_won_exchange_the_cheque_button_opens_it(self):
        opened = []

        class Owner(Interface):
            def ToggleWonExchangeWindow(self):
                opened.append(True)
        owner = Owner()
        with overridden(self.module.app, ENABLE_WON_EXCHANGE_WINDOW=1):
            self.window.BindInterfaceClass(owner)
        button = self.window.wndChequeSlot
        button.eventFunc(*button.eventArgs)
        self.assertEqual(opened, [True])
        self.assertFalse(self.window.dlgPickMoney.IsShow())
        self.window.BindInterfaceClass(self.interface)

    def test_hiding_closes_and_destroying_drops_the_cheque_dialog(self):
        self.window.Show()
        self.window.OpenPickMoneyDialog(1)
        self.keys.add(app.DIK_LSHIFT)
        self.window.SelectItemSlot(3)
        self.keys.clear()
        dialog = self.window.dlgPickETC
        self.window.Hide()
        self.assertFalse(dialog.IsShow())
        self.window.Destroy()
        self.assertEqual((self.window.wndCheque, self.window.wndChequeSlot, self.window.dlgPickETC), (0, 0, 0))
        self.window = self.module.InventoryWindow()


class BonusChangerSwitchTest(unittest.TestCase):
    def test_the_changer_check_exists_only_with_the_bonus_changer(self):
        with overridden(constInfo, QEL_ENABLE_BONUS_CHANGER=False), configfixture.freshModule("uiInventory") as module:
            self.assertFalse(hasattr(module.InventoryWindow, "IsChanger"))
        self.assertTrue(hasattr(M.InventoryWindow, "IsChanger"))


class InventoryPagedPanelTest(unittest.TestCase):
    """The configuration with the paged equipment panel: the class built with its paged forms,
    the tab strip beside the window and the five panel pages."""

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.addCleanup(self.stack.close)
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(constInfo, QEL_ENABLE_INVENTORY_PAGES=True))
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.module = self.stack.enter_context(configfixture.freshModule("uiInventory"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        for cell, (vnum, count) in ((item.COSTUME_SLOT_BODY, (ARMOUR, 1)), (item.EQUIPMENT_BELT, (BELT, 1)),
                                    (184, (SWORD, 1))):
            player.SetItemData(cell, vnum, count)
            self.addCleanup(player.SetItemData, cell, 0, 0)
        self.window = self.module.InventoryWindow()
        self.tabs = self.window.wndInventoryTabs

    def tearDown(self):
        self.window.Hide()
        self.window.Destroy()
        self.window = self.tabs = self.wnd = None
        gc.collect()

    def drawn(self, slotWindow):
        return InventoryTestCase.drawn(self, slotWindow)

    def test_the_strip_and_the_pages(self):
        self.assertIsInstance(self.tabs, self.module.InventoryTabsWindow)
        self.assertEqual(len(self.tabs.InventoryTabs), 5)
        self.assertTrue(self.tabs.InventoryTabs[0].IsDown())
        self.assertFalse(self.window.costumeButton.IsShow())
        self.window.Show()
        self.assertTrue(self.tabs.IsShow())
        x, y = self.window.GetGlobalPosition()
        self.assertEqual(tuple(self.tabs.GetGlobalPosition()), (x - 26, y + 32))
        self.window.Hide()
        self.assertFalse(self.tabs.IsShow())

    def test_a_tab_switches_the_panel_page(self):
        self.window.Show()
        self.tabs.InventoryTabs[1].eventFunc()
        self.assertEqual(self.window.InventoryPagesIndex, 1)
        masks = (self.window.mask1, self.window.mask2, self.window.mask3, self.window.mask4, self.window.mask5)
        self.assertEqual([mask.IsShow() for mask in masks], [False, True, False, False, False])
        self.assertFalse(self.tabs.InventoryTabs[0].IsDown())
        self.assertEqual(self.window.GetChild("TitleName").GetText(), M.uiScriptLocale.INVENTORY_MENU_2)

    def test_the_paged_refresh_fills_the_panel_pages(self):
        self.window.RefreshEquipSlotWindow()
        self.assertEqual(self.drawn(self.window.wndUnique0).get(item.COSTUME_SLOT_BODY), (ARMOUR, 0))
        self.assertEqual(self.drawn(self.window.wndEquip).get(184), (SWORD, 0))
        # The belt goes to the new-equipment page as well, which has no cell for it in this layout.
        self.assertEqual(self.drawn(self.window.wndUnique1).get(item.EQUIPMENT_BELT), (BELT, 0))

    def test_the_wheel_over_the_panel_turns_its_pages(self):
        self.window.Show()
        with overridden(self.window.wndEquip, IsIn=lambda: True), overridden(self.window.wndItem, IsIn=lambda: False):
            self.assertTrue(self.window.OnMouseWheel(120))
            self.assertEqual(self.window.InventoryPagesIndex, 4)
            self.window.OnMouseWheel(-120)
            self.assertEqual(self.window.InventoryPagesIndex, 0)
        with overridden(self.window.wndItem, IsIn=lambda: True):
            self.window.OnMouseWheel(120)
        self.assertEqual(self.window.inventoryPageIndex, player.INVENTORY_PAGE_COUNT - 1)
        self.window.Hide()
        self.assertFalse(self.window.OnMouseWheel(120))


if __name__ == "__main__":
    unittest.main()
