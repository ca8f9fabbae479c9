"""The special storage window over the real window manager, layout loader and item table, its
stored items seeded through a stand-in of the player module's special-storage reads, and its
requests going out through the real network layer to the protocol peer, where they are read
back byte for byte: construction, categories and pages, slot numbering, the slot display with
its marks and highlights, hover tooltips and the usable mark, the item-to-item rules, the free
cell search for safebox items, placing, picking up, splitting and moving items in, drops on
stored items, selling, using a cell, stone detachment, the dragon soul warning and sorting. Item
packets leave only for a main character, which this host has none of: the window's item
requests are checked as calls of the real net module, whose bytes the engine's request tests
check at the peer."""
import contextlib
import gc
import struct
import types
import unittest

import net
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from peerfixture import Peer, Phases, chat, logIn

import app  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import ui  # noqa: E402
import uispecialinventory  # noqa: E402

# Imported for its body: the real locale module loads from its texts, as the game window module,
# which the storage module imports, needs it whole.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

ORE, SPEAR, SCROLL, DETACH, SWORD, ARMOUR, COSTUME, BELT, STONE, CLEAN, ADD_ATTR, BELT_GEM = (
    30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008, 30009, 30010, 30011, 30012)
UPGRADE, BOOK, STONES = player.UPGRADE_INVENTORY, player.BOOK_INVENTORY, player.STONE_INVENTORY


KEY, CONFIRMED, GIFTBOX, UNSELLABLE, PER_GOLD, PRICED = 30013, 30014, 30015, 30016, 30017, 30018
SASH, SASH_CLEANER, NOT_GIVEN, PET = 30019, 30020, 30021, 30022
WRIST, ORE_FIT, SOCKET_ADDER, CHANGER, DS_STONE, COSTUME_CHANGER = 30023, 30024, 30025, 30026, 30027, 30028


def use(subType):
    return dict(itemType=item.ITEM_TYPE_USE, subType=subType)


def flagged(record, flags):
    """An item_proto record with its item flags."""
    record = bytearray(record)
    struct.pack_into("<I", record, 114, flags)
    return bytes(record)


def priced(record, price):
    record = bytearray(record)
    struct.pack_into("<q", record, 134, price)
    return bytes(record)


def setUpModule():
    global _peer, _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()
    loadItems([itemRecord(ORE, "Ore"), itemRecord(SPEAR, "Spear", size=3),
               itemRecord(SCROLL, "Blessing scroll", **use(2)), itemRecord(DETACH, "Detach scroll", **use(14)),
               itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2),
               itemRecord(ARMOUR, "Armour", itemType=item.ITEM_TYPE_ARMOR, size=2),
               itemRecord(COSTUME, "Costume", itemType=item.ITEM_TYPE_COSTUME),
               itemRecord(BELT, "Belt", itemType=item.ITEM_TYPE_BELT),
               itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_VAREK),
               itemRecord(CLEAN, "Socket cleaner", **use(17)), itemRecord(ADD_ATTR, "Bonus adder", **use(19)),
               itemRecord(BELT_GEM, "Belt gem", **use(29)), itemRecord(71084, "Self-stacking scroll"),
               itemRecord(KEY, "Key", itemType=item.ITEM_TYPE_TREASURE_KEY),
               flagged(itemRecord(CONFIRMED, "Confirmed"), item.ITEM_FLAG_CONFIRM_WHEN_USE),
               itemRecord(GIFTBOX, "Gift box", itemType=item.ITEM_TYPE_GIFTBOX),
               itemRecord(UNSELLABLE, "Unsellable", antiFlags=item.ANTIFLAG_SELL),
               priced(flagged(itemRecord(PER_GOLD, "Per gold"), 8), 3), priced(itemRecord(PRICED, "Priced"), 200),
               itemRecord(50513, "Soul stone"),
               itemRecord(SASH, "Sash", itemType=item.ITEM_TYPE_COSTUME, subType=item.COSTUME_TYPE_ACCE),
               itemRecord(SASH_CLEANER, "Sash cleaner", values=(7,), **use(14)),
               itemRecord(NOT_GIVEN, "Not given", antiFlags=item.ANTIFLAG_GIVE),
               itemRecord(PET, "Pet", itemType=item.ITEM_TYPE_PET), itemRecord(88803, "Passive skill book"),
               itemRecord(WRIST, "Bracelet", itemType=item.ITEM_TYPE_ARMOR, subType=item.ARMOR_WRIST),
               itemRecord(ORE_FIT, "Fitting ore", **use(21)), itemRecord(SOCKET_ADDER, "Socket adder", **use(20)),
               itemRecord(CHANGER, "Bonus changer", **use(18)), itemRecord(71097, "Dragon soul changer", **use(18)),
               itemRecord(DS_STONE, "Dragon soul stone", itemType=item.ITEM_TYPE_DS),
               itemRecord(COSTUME_CHANGER, "Costume bonus changer", **use(31))])
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class StoredItems(types.ModuleType):
    """The player module as the window sees it, with the special storage's cells seeded:
    (window, position) -> (vnum, count, sockets, attribute types); other calls reach the real
    module."""

    def __init__(self):
        super().__init__("player")
        self.cells = {}
        self.answers = {}

    def __getattr__(self, name):
        if name in self.answers:
            return self.answers[name]
        return getattr(player, name)

    def put(self, window, position, vnum, count=1, sockets=(0, 0, 0, 0), attributes=(0, 0, 0, 0)):
        self.cells[(window, position)] = (vnum, count, tuple(sockets), tuple(attributes))

    def GetItemIndex(self, window, position):
        return self.cells.get((window, position), (0,))[0]

    def GetItemCount(self, window, position):
        return self.cells.get((window, position), (0, 0))[1]

    def GetItemVarekSocket(self, window, position, index):
        return self.cells.get((window, position), (0, 0, (0,) * 4))[2][index]

    def GetItemAttribute(self, window, position, index):
        return (self.cells.get((window, position), (0, 0, (), (0,) * 4))[3][index], 0)


class SpecialStorageCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stored = StoredItems()
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.chat = sx.Chat()
        self.tooltip = RecordingStandIn()
        self.interface = RecordingStandIn(tooltipItem=types.SimpleNamespace(IsSpecialInventory=None,
                                                                            IsRenderTarget=None))
        self.stack.enter_context(overridden(uispecialinventory, player=self.stored, chat=self.chat))
        self.stack.enter_context(overridden(uispecialinventory.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(constInfo, GetInterfaceInstance=lambda: self.interface,
                                            IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY=False))
        self.stack.enter_context(overridden(uispecialinventory.InventoryWindowNew, listHighlightedSlot=[]))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.net = self.stack.enter_context(recordedEngineModule(uispecialinventory, "net"))
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.window = None

    def tearDown(self):
        if self.window is not None:
            for name in ("questionDialog", "dlgQuestion", "question"):
                dialog = getattr(self.window, name, None)
                if dialog:
                    dialog.Close()
            self.window.Destroy()
        self.window = None
        # The recorded window manager calls name the window: they go before it can be released.
        self.wnd = None
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        gc.collect()
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def build(self):
        self.window = uispecialinventory.InventoryWindowNew()
        self.window.SetItemToolTip(self.tooltip)
        return self.window

    def drawn(self):
        """The slots drawn by the redraws so far: local slot -> (item number, count)."""
        hWnd, shown = self.window.wndItem.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {cell: tuple(value) for cell, value in shown.items()}

    def carry(self, slotType, position, vnum):
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position,
                                  GetAttachedItemIndex=vnum)


class ConstructionTest(SpecialStorageCase):
    def test_a_new_window_shows_the_first_page_of_the_first_category(self):
        window = self.build()
        self.assertFalse(window.IsShow())
        self.assertEqual((window.categoryPageIndex, window.inventoryPageIndex), (1, 0))
        self.assertEqual([button.IsDown() for button in window.inventory_special], [True] + [False] * 4)
        self.assertEqual([tab.IsDown() for tab in window.inventoryTab], [True, False, False, False])
        self.assertIs(window.inventory_special[2], window.GetChild("Inventory_Special_3"))
        self.assertEqual(window.wndItem.GetSlotCount(), 45)
        self.assertIsNotNone(window.attachBonusDialog)
        self.assertIsNotNone(window.ShortButton)
        self.assertFalse(hasattr(window, "dlgPickETC"))
        self.assertEqual(window.checkBoxOpenWithInventory.GetCheckStatus(), False)
        window.OnCheckOpenWithInventory("ON_CHECK", True)
        self.assertIs(constInfo.IS_SPECIAL_STORAGE_OPEN_WITH_INVENTORY, True)
        window.Destroy()
        window.Destroy()
        self.window = None

    def test_global_positions_and_category_switches(self):
        window = self.build()
        cases = [(2, 7, 97), (0, 44, 44), (3, 44, 179)]
        for page, local, position in cases:
            with self.subTest(page=page, local=local):
                window.SetInventoryPage(page)
                self.assertEqual(window.InventoryLocalSlotPosToGlobalSlotPos(local), position)
        window.SetInventoryPage(2)
        window.SetCategoryPage(3)
        self.assertEqual(window.GetInventoryPageIndex(), 2)
        self.assertEqual([button.IsDown() for button in window.inventory_special], [False, False, True, False, False])
        self.assertEqual([tab.IsDown() for tab in window.inventoryTab], [False, False, True, False])
        self.assertTrue(window.inven_type(STONES))
        self.assertFalse(window.inven_type(BOOK))
        window.categoryPageIndex = 0
        self.assertEqual([window.InventoryLocalSlotPosToGlobalSlotPos(local) for local in (3, 180, 200, 252)],
                         [2 * 45 + 3, 180, 200, 252])

    def test_the_wheel_turns_the_pages_round(self):
        window = self.build()
        for start, delta, page in ((0, 1, 3), (3, -1, 0), (1, 0, 2), (2, 120, 1)):
            with self.subTest(start=start, delta=delta):
                window.SetInventoryPage(start)
                self.assertIs(window.OnMouseWheel(delta), True)
                self.assertEqual(window.inventoryPageIndex, page)
        window.categoryPageIndex = 6
        self.assertIs(window.OnMouseWheel(1), True)
        self.assertEqual(window.inventoryPageIndex, page)


class DisplayTest(SpecialStorageCase):
    def test_the_slots_show_the_items_of_the_shown_page(self):
        self.stored.put(UPGRADE, 0, ORE, 1)
        self.stored.put(UPGRADE, 1, ORE, 7)
        self.stored.put(UPGRADE, 47, SPEAR, 1)
        self.stored.put(BOOK, 0, SWORD, 2)
        window = self.build()
        self.assertEqual(self.drawn(), {0: (ORE, 0), 1: (ORE, 7)})
        self.assertFalse(window.grid.is_empty(47, 1, 3))
        self.assertFalse(window.grid.is_empty(57, 1, 1))
        window.SetInventoryPage(1)
        self.assertEqual(self.drawn(), {2: (SPEAR, 0)})
        window.SetCategoryPage(2)
        window.SetInventoryPage(0)
        self.assertEqual(self.drawn(), {0: (SWORD, 2)})

    def marks(self, name):
        """The slots of the item grid that the redraws so far gave this mark."""
        hWnd = self.window.wndItem.hWnd
        return [args[1:] for called, args in self.wnd.calls if called == name and args and args[0] == hWnd]

    def test_the_shop_board_disables_what_may_not_be_given(self):
        self.stored.put(UPGRADE, 0, ORE)
        self.stored.put(UPGRADE, 1, NOT_GIVEN)
        window = self.build()
        # (board, slots shown disabled)
        cases = [(None, []), (RecordingStandIn(results={"IsShow": 0, "IsCreatingAuction": 0}), []),
                 (RecordingStandIn(results={"IsShow": 1, "IsCreatingAuction": 0}), [(1,)]),
                 (RecordingStandIn(results={"IsShow": 0, "IsCreatingAuction": 1}), [(1,)])]
        for board, disabled in cases:
            with self.subTest(board=board and board.results), \
                    overridden(uispecialinventory.zubshop, GetBusinessBoard=lambda board=board: board):
                self.wnd.calls[:] = []
                window.RefreshBagSlotWindow()
                self.assertEqual(self.marks("EnableSlot"), [(0,), (1,)])
                self.assertEqual(self.marks("DisableSlot"), disabled)

    def test_a_sash_material_is_marked_until_it_is_taken_away(self):
        self.stored.put(UPGRADE, 0, ORE)
        self.stored.put(UPGRADE, 1, ORE)
        window = self.build()
        attached = {0: (0, 0), 1: (1, 1)}
        with overridden(uispecialinventory.acce, GetAttachedItem=lambda index: attached[index]):
            self.wnd.calls[:] = []
            window.RefreshBagSlotWindow()
            self.assertEqual(self.marks("ActivateSlot"), [(1, 36.0 / 255.0, 222.0 / 255.0, 3.0 / 255.0, 1.0)])
            self.assertEqual(window.listAttachedAcces, [1])
            attached[1] = (0, 0)
            self.wnd.calls[:] = []
            window.RefreshBagSlotWindow()
            self.assertEqual(self.marks("ActivateSlot"), [])
            self.assertEqual(window.listAttachedAcces, [])
            self.assertIn((1,), self.marks("DeactivateSlot"))

    def test_a_highlight_lasts_until_the_slot_is_hovered(self):
        self.stored.put(UPGRADE, 3, ORE, 1)
        window = self.build()
        window.HighlightSlot(UPGRADE, 3)
        window.HighlightSlot(UPGRADE, 3)
        window.HighlightSlot(BOOK, 4)
        self.assertEqual(window.listHighlightedSlot, [[UPGRADE, 3], [BOOK, 4]])
        activated = []
        with overridden(window.wndItem, ActivateSlot=lambda local, *colour: activated.append((local, colour))):
            window.RefreshItemSlot()
            self.assertEqual(activated, [(3, ())])
            window.OverInItem(3)
            activated[:] = []
            window.RefreshItemSlot()
            self.assertEqual(activated, [])
        self.assertEqual(window.listHighlightedSlot, [[BOOK, 4]])

    def test_a_pending_close_closes_at_the_next_frame(self):
        window = self.build()
        window.Show()
        window.pendingClose = True
        window.OnUpdate()
        self.assertFalse(window.IsShow())
        self.assertFalse(window.pendingClose)
        self.assertEqual(self.tooltip.named("HideToolTip"), [(), ()])
        window.OnUpdate()
        self.assertEqual(len(self.tooltip.named("HideToolTip")), 2)

    def test_hide_closes_an_open_item_question_first(self):
        window = self.build()
        window.Show()
        window.questionDialog = RecordingStandIn()
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        window.Hide()
        self.assertTrue(window.IsShow())
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)
        window.Hide()
        self.assertFalse(window.IsShow())


class HoverTest(SpecialStorageCase):
    def test_the_tooltip_names_the_global_position_of_the_shown_page(self):
        window = self.build()
        window.SetInventoryPage(2)
        window.OverInItem(4)
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(94, UPGRADE)])
        self.assertIs(self.interface.tooltipItem.IsSpecialInventory, True)
        self.assertIs(self.interface.tooltipItem.IsRenderTarget, True)
        window.OverOutItem()
        self.assertIs(self.interface.tooltipItem.IsSpecialInventory, False)
        self.assertEqual(self.tooltip.named("HideToolTip")[-1:], [()])

    def test_the_usable_mark_follows_the_carried_item(self):
        self.stored.put(UPGRADE, 6, SWORD, 1, sockets=(constInfo.ERROR_VAREK_STONE, 0, 0, 0))
        window = self.build()
        marks = []
        with overridden(window.wndItem, SetUsableItem=marks.append):
            cases = [(player.SLOT_TYPE_INVENTORY, 3, CLEAN, True), (player.SLOT_TYPE_STONE_INVENTORY, 3, CLEAN, True),
                     (player.SLOT_TYPE_UPGRADE_INVENTORY, 3, CLEAN, False),
                     (player.SLOT_TYPE_INVENTORY, 3, player.ITEM_MONEY, False)]
            for slotType, position, vnum, usable in cases:
                with self.subTest(slotType=slotType, vnum=vnum):
                    marks[:] = []
                    self.carry(slotType, position, vnum)
                    window.OverInItem(6)
                    self.assertEqual(marks, [False, True] if usable else [False])


class RulesTest(SpecialStorageCase):
    def can(self, vnum, source, target):
        return self.window._InventoryWindowNew__CanUseSrcItemToDstItem(vnum, player.INVENTORY, source, target)

    def test_the_item_to_item_rules(self):
        self.stored.put(UPGRADE, 1, SWORD, sockets=(constInfo.ERROR_VAREK_STONE, 0, 0, 0))
        self.stored.put(UPGRADE, 2, SWORD, attributes=(1, 1, 1, 1))
        self.stored.put(UPGRADE, 3, ARMOUR, attributes=(1, 1, 0, 1))
        self.stored.put(UPGRADE, 4, COSTUME, attributes=(0, 0, 0, 0))
        self.stored.put(UPGRADE, 5, BELT)
        self.stored.put(UPGRADE, 6, SCROLL)
        self.build()
        self.stored.answers.update(CanRefine=lambda *args: 0, CanDetach=lambda *args: player.DETACH_VAREK_OK,
                                   GetItemFlags=lambda position: 0)
        cases = [("a stone anywhere, even its own place", STONE, 0, 0, True),
                 ("a scroll over its own place", SCROLL, 6, 6, False),
                 ("a scroll onto a stack of its kind", SCROLL, 9, 6, True),
                 ("a refused scroll elsewhere", SCROLL, 9, 2, False),
                 ("a detach scroll the engine accepts", DETACH, 9, 2, True),
                 ("a socket cleaner on a broken stone", CLEAN, 9, 1, True),
                 ("a socket cleaner on a whole sword", CLEAN, 9, 2, False),
                 ("a bonus adder on four bonuses", ADD_ATTR, 9, 2, False),
                 ("a bonus adder on three", ADD_ATTR, 9, 3, True),
                 ("a bonus adder on nothing", ADD_ATTR, 9, 40, False),
                 ("a belt gem on a belt", BELT_GEM, 9, 5, True),
                 ("a belt gem on a costume", BELT_GEM, 9, 4, False),
                 ("a self-stacking scroll on anything", 71084, 9, 40, True),
                 ("a plain item", ORE, 9, 2, False)]
        for name, vnum, source, target, expected in cases:
            with self.subTest(name):
                self.assertIs(self.can(vnum, source, target), expected)
        self.stored.answers["GetItemFlags"] = lambda position: uispecialinventory.ITEM_FLAG_APPLICABLE
        self.assertIs(self.can(ORE, 9, 40), True)

    def test_the_accessory_and_bonus_change_rules(self):
        self.stored.put(UPGRADE, 1, WRIST, sockets=(3, 3, 0, 0))
        self.stored.put(UPGRADE, 2, WRIST, sockets=(1, 3, 0, 0))
        self.stored.put(UPGRADE, 3, WRIST, sockets=(0, 4, 0, 0))
        self.stored.put(UPGRADE, 4, SWORD, attributes=(1, 0, 0, 0))
        self.stored.put(UPGRADE, 5, DS_STONE, attributes=(1, 0, 0, 0))
        self.stored.put(UPGRADE, 6, COSTUME, attributes=(0, 2, 0, 0))
        self.stored.put(UPGRADE, 7, SWORD)
        self.build()
        self.stored.answers.update(GetItemFlags=lambda position: 0)
        # (case, source, target, the material the target takes, whether it is usable)
        cases = [("a fitting ore on a full bracelet", ORE_FIT, 1, ORE_FIT, False),
                 ("a fitting ore on a bracelet with room", ORE_FIT, 2, ORE_FIT, True),
                 ("an ore the bracelet does not take", ORE_FIT, 2, ORE_FIT + 100, False),
                 ("a socket adder at the limit of three", SOCKET_ADDER, 2, ORE_FIT, True),
                 ("a socket adder past the limit", SOCKET_ADDER, 3, ORE_FIT, False),
                 ("a socket adder on a sword", SOCKET_ADDER, 4, ORE_FIT, False),
                 ("a bonus changer on a sword with a bonus", CHANGER, 4, ORE_FIT, True),
                 ("a bonus changer on a sword without", CHANGER, 7, ORE_FIT, False),
                 ("a bonus changer on a dragon soul stone", CHANGER, 5, ORE_FIT, False),
                 ("the dragon soul changer on a sword", 71097, 4, ORE_FIT, False),
                 ("the dragon soul changer on a dragon soul stone", 71097, 5, ORE_FIT, False),
                 ("a costume bonus changer on a costume with a bonus", COSTUME_CHANGER, 6, ORE_FIT, True),
                 ("a costume bonus changer on a sword", COSTUME_CHANGER, 4, ORE_FIT, False)]
        for name, vnum, target, material, expected in cases:
            with self.subTest(name), overridden(constInfo, GET_ACCESSORY_MATERIAL_VNUM=lambda vnum, subType,
                                                material=material: material):
                self.assertIs(self.can(vnum, 9, target), expected)

    def test_bonus_attach_opens_for_weapons_and_armour_only(self):
        self.stored.put(UPGRADE, 1, COSTUME)
        self.stored.put(UPGRADE, 2, ARMOUR)
        window = self.build()
        dialog = RecordingStandIn()
        window.attachBonusDialog = dialog
        self.assertIs(window.AttachBonusToItem(player.SLOT_TYPE_INVENTORY, 7, 1), False)
        self.assertIsNone(window.AttachBonusToItem(player.SLOT_TYPE_INVENTORY, 7, 2))
        self.assertEqual(dialog.named("Open"), [(7, 2, player.INVENTORY, UPGRADE)])
        self.assertIs(dialog.inventoryRef, window)
        window.attachBonusDialog = None


class RequestsTest(SpecialStorageCase):
    def test_a_safebox_item_goes_to_the_first_cell_it_fits(self):
        window = self.build()
        # Page 0 full but for its last two rows: a three-row spear goes to page 1.
        for cell in range(35):
            self.stored.put(UPGRADE, cell, ORE)
        self.assertIs(window.AttachItemFromSafebox(4, UPGRADE, SPEAR), True)
        self.assertEqual(_peer.next(), struct.pack("<BBBHB", 71, 4, UPGRADE, 45, 0))
        self.assertIs(window.AttachItemFromSafebox(5, UPGRADE, ORE), True)
        self.assertEqual(_peer.next(), struct.pack("<BBBHB", 71, 5, UPGRADE, 35, 0))
        for cell in range(180):
            self.stored.put(UPGRADE, cell, ORE)
        self.assertIs(window.AttachItemFromSafebox(5, UPGRADE, ORE), True)

    def test_sorting_asks_first(self):
        window = self.build()
        window.SetCategoryPage(3)
        window.ShortButtonClick()
        window.question.cancelButton.CallEvent()
        self.assertEqual(_peer.nothingMore(), [])
        window.ShortButtonClick()
        window.question.acceptButton.CallEvent()
        self.assertFalse(window.question.IsShow())
        self.assertEqual(_peer.next(), chat("/click_sort_special_storage 3"))

    def test_stone_detachment(self):
        self.stored.put(UPGRADE, 1, DETACH)
        self.stored.put(UPGRADE, 2, SWORD)
        window = self.build()
        self.stored.answers["CanDetach"] = lambda *args: 0
        window.DetachVarekFromItem(1, 2)
        self.assertEqual(self.chat.lines, [(1, sx.localeInfo.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM)])
        self.assertIsNone(window.questionDialog)
        self.stored.answers["CanDetach"] = lambda *args: 1
        window.DetachVarekFromItem(1, 2)
        self.assertEqual(window.questionDialog.textLine.GetText(), sx.localeInfo.REFINE_DO_YOU_SEPARATE_VAREK)
        window.questionDialog.acceptButton.CallEvent()
        self.assertIsNone(window.questionDialog)
        self.assertEqual(self.net.called("SendItemUseToItemPacket"), [(UPGRADE, 1, UPGRADE, 2)])

    def test_the_detach_texts_follow_the_scroll_and_the_target(self):
        L = sx.localeInfo
        self.stored.put(UPGRADE, 1, DETACH)
        self.stored.put(UPGRADE, 2, SASH_CLEANER)
        self.stored.put(UPGRADE, 3, SASH)
        self.stored.put(UPGRADE, 4, SWORD)
        window = self.build()
        # (scroll slot, target slot, whether the engine accepts, chat line, question text)
        cases = [(2, 3, 0, L.ACCE_FAILURE_CLEAN, None), (2, 3, 1, None, L.ACCE_DO_YOU_CLEAN),
                 (2, 4, 1, None, L.REFINE_DO_YOU_SEPARATE_VAREK), (1, 3, 1, None, L.REFINE_DO_YOU_SEPARATE_VAREK),
                 (1, 4, 0, L.REFINE_FAILURE_VAREK_INSEPARABLE_ITEM, None)]
        for scroll, target, accepted, line, question in cases:
            with self.subTest(scroll=scroll, target=target, accepted=accepted):
                self.chat.lines[:] = []
                self.stored.answers["CanDetach"] = lambda *args, answer=accepted: answer
                window.DetachVarekFromItem(scroll, target)
                self.assertEqual(self.chat.lines, [(1, line)] if line else [])
                if question is None:
                    self.assertIsNone(window.questionDialog)
                    continue
                self.assertEqual(window.questionDialog.textLine.GetText(), question)
                window.questionDialog.cancelButton.CallEvent()
                self.assertIsNone(window.questionDialog)
        self.assertEqual(self.net.called("SendItemUseToItemPacket"), [])

    def test_a_refine_the_engine_refuses_sends_nothing(self):
        self.stored.put(UPGRADE, 1, SCROLL)
        window = self.build()
        for answer, sent in ((0, []), (player.REFINE_OK, [(UPGRADE, 1, UPGRADE, 2)])):
            with self.subTest(answer=answer):
                self.stored.answers["CanRefine"] = lambda *args, answer=answer: answer
                window.RefineItem(1, 2)
                self.assertEqual(self.net.called("SendItemUseToItemPacket"), sent)
        self.assertEqual(self.chat.lines, [])

    def test_the_dragon_soul_warning_moves_only_when_accepted(self):
        window = self.build()
        window._InventoryWindowNew__OpenQuestionDialog((player.INVENTORY, 223), (UPGRADE, 5, 1))
        window.dlgQuestion.cancelButton.CallEvent()
        self.assertEqual(self.net.called("SendItemMovePacket"), [])
        window._InventoryWindowNew__OpenQuestionDialog((player.INVENTORY, 224), (UPGRADE, 6, 1))
        window.dlgQuestion.acceptButton.CallEvent()
        self.assertEqual(self.net.called("SendItemMovePacket"), [(player.INVENTORY, 224, UPGRADE, 6, 1)])


class SamplePicturesTest(SpecialStorageCase):
    def test_the_sample_data_holds_every_picture_the_window_loads(self):
        import samplepicturesfixture
        from uifixture import workingFolder
        self.stack.enter_context(workingFolder())
        samplepicturesfixture.writeSamplePack()
        with _unmappedPictures(), samplepicturesfixture.missingPictures() as missing:
            window = self.build()
            window.Show()
            window.ShortButtonClick()
            window.question.Close()
        self.assertEqual(sorted(missing), [])


@contextlib.contextmanager
def _unmappedPictures():
    """The module's placeholder mapping is left for the sample pack's own files."""
    global _pictures
    _pictures.__exit__(None, None, None)
    try:
        yield
    finally:
        _pictures = sx.pictures()
        _pictures.__enter__()


class HandlingCase(SpecialStorageCase):
    def setUp(self):
        SpecialStorageCase.setUp(self)
        self.keys = set()
        self.cursor = 0
        self.stack.enter_context(overridden(app, IsPressed=lambda key: key in self.keys,
                                            GetCursor=lambda: self.cursor))
        self.exchange = RecordingStandIn(results={"isTrading": 0})
        self.stack.enter_context(overridden(uispecialinventory, exchange=self.exchange))
        self.split = RecordingStandIn(results={"IsSplitAll": 0})
        self.owner = RecordingStandIn(wndInventory=types.SimpleNamespace(dlgPickSplitItem=self.split),
                                      results={"AttachSpecialToInv": True, "SafeboxIsShow": 0})
        self.stack.enter_context(overridden(uispecialinventory.zubshop, GetBusinessBoard=lambda: None))
        self.build().BindInterfaceClass(self.owner)

    def sent(self, *names):
        return [(name,) + args for name, args in self.net.calls if name in names]


class PlacementTest(HandlingCase):
    def test_placing_a_carried_item_in_an_empty_cell(self):
        window = self.window
        window.SetInventoryPage(1)
        cases = [("from the inventory", player.SLOT_TYPE_INVENTORY, 3, ORE, 5,
                  [("SendItemMovePacket", player.INVENTORY, 3, UPGRADE, 47, 5)]),
                 ("from another category", player.SLOT_TYPE_BOOK_INVENTORY, 9, ORE, 1,
                  [("SendItemMovePacket", BOOK, 9, UPGRADE, 47, 1)]),
                 ("from a dragon soul slot", player.SLOT_TYPE_INVENTORY, 223, ORE, 1, []),
                 ("from a shop", player.SLOT_TYPE_SHOP, 4, ORE, 1, [("SendShopBuyPacket", 4)]),
                 ("money from the safebox", player.SLOT_TYPE_SAFEBOX, 0, player.ITEM_MONEY, 900,
                  [("SendSafeboxWithdrawMoneyPacket", 900)]),
                 ("from the safebox", player.SLOT_TYPE_SAFEBOX, 6, ORE, 1,
                  [("SendSafeboxCheckoutPacket", 6, UPGRADE, 47)]),
                 ("from the mall", player.SLOT_TYPE_MALL, 2, ORE, 1, [("SendMallCheckoutPacket", 2, 47)]),
                 ("a skill", player.SLOT_TYPE_SKILL, 2, 0, 0, [])]
        for name, slotType, position, vnum, count, requests in cases:
            with self.subTest(name):
                self.net.calls[:] = []
                self.mouse.calls[:] = []
                self.carry(slotType, position, vnum)
                self.mouse.results["GetAttachedItemCount"] = count
                window.SelectEmptySlot(2)
                self.assertEqual(self.sent("SendItemMovePacket", "SendShopBuyPacket", "SendSafeboxWithdrawMoneyPacket",
                                           "SendSafeboxCheckoutPacket", "SendMallCheckoutPacket"), requests)
                self.assertEqual(self.mouse.named("DeattachObject"), [()])
        self.assertTrue(window.dlgQuestion.IsShow())
        # The safebox and mall check-outs reach the peer as records of their own.
        self.assertEqual(_peer.next(), struct.pack("<BBBHB", 71, 6, UPGRADE, 47, 0))
        self.assertEqual(_peer.next(), struct.pack("<BBBHB", 69, 2, player.INVENTORY, 47, 0))

    def test_split_all_sends_the_split_command_once(self):
        self.split.results["IsSplitAll"] = 1
        self.window.SetInventoryPage(1)
        self.carry(player.SLOT_TYPE_INVENTORY, 12, ORE)
        self.mouse.results["GetAttachedItemCount"] = 5
        self.window.SelectEmptySlot(2)
        self.assertEqual(_peer.next(), chat("/split_items 12 1 5 47"))
        self.assertEqual(self.split.named("SplitClear"), [()])
        self.assertEqual(self.sent("SendItemMovePacket"), [])

    def test_an_open_question_blocks_every_click(self):
        self.stored.put(UPGRADE, 0, ORE, 3)
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        self.carry(player.SLOT_TYPE_INVENTORY, 3, ORE)
        self.window.SelectEmptySlot(5)
        self.window.SelectItemSlot(0)
        self.window.UseItemSlot(0)
        self.assertEqual((self.net.calls, self.mouse.named("DeattachObject")), ([], []))

    def test_picking_up_splitting_and_sending_to_the_inventory(self):
        self.stored.put(UPGRADE, 1, SCROLL, 4)
        window = self.window
        modes = []
        with overridden(window.wndItem, SetUseMode=modes.append):
            window.SelectItemSlot(1)
        self.assertEqual(self.mouse.named("AttachObject"),
                         [(window, player.SLOT_TYPE_UPGRADE_INVENTORY, 1, SCROLL, 4)])
        self.assertEqual(modes, [True])

        self.keys = {app.DIK_LSHIFT}
        window.SelectItemSlot(1)
        self.assertEqual(self.split.named("Open"), [(SCROLL, 4)])
        self.assertEqual(self.split.itemGlobalSlotIndex, 1)
        window.OnPickSplitItem(3)
        self.assertEqual(self.mouse.named("AttachObject")[-1], (window, player.SLOT_TYPE_UPGRADE_INVENTORY, 1,
                                                                SCROLL, 3))

        self.keys = {app.DIK_LCONTROL}
        window.SelectItemSlot(1)
        self.assertEqual(self.owner.named("AttachSpecialToInv"), [(UPGRADE, 1)])
        self.exchange.results["isTrading"] = 1
        window.SelectItemSlot(1)
        self.assertEqual(len(self.owner.named("AttachSpecialToInv")), 1)
        self.assertEqual(len(self.mouse.named("AttachObject")), 2)

    def test_moving_in_from_the_inventory(self):
        window = self.window
        self.stored.put(player.INVENTORY, 3, SPEAR, 1)
        self.stored.put(player.INVENTORY, 4, ORE, 200)
        window.grid.put(0, 5, 6)
        self.assertIs(window.AttachItemFromInventoryToSpecial(player.INVENTORY, 3), False)
        self.assertIs(window.AttachItemFromInventoryToSpecial(player.INVENTORY, 4), True)
        self.assertEqual(self.sent("SendItemMovePacket"), [("SendItemMovePacket", player.INVENTORY, 4, UPGRADE, 30,
                                                            200)])
        self.assertIsNone(window.AttachItemFromInventoryToSpecial(player.INVENTORY, 4))
        self.assertEqual(self.chat.lines, [(1, sx.localeInfo.FAST_MOVE_TIME)])
        window.MoveTime = 0.0
        window.grid.reset()
        window.grid.put(0, 5, 5)
        self.assertIs(window.AttachItemFromInventoryToSpecial(player.INVENTORY, 3), True)
        self.assertEqual(self.sent("SendItemMovePacket")[-1][4], 25)
        window.MoveTime = 0.0
        window.grid.reset()
        window.grid.put(0, 5, 36)
        self.assertIs(window.AttachItemFromInventoryToSpecial(player.INVENTORY, 4), False)


class DropAndUseTest(HandlingCase):
    def drop(self, vnum, source, target, slotType=player.SLOT_TYPE_INVENTORY, count=1):
        self.carry(slotType, source, vnum)
        self.mouse.results["GetAttachedItemCount"] = count
        self.window.SelectItemSlot(target)

    def test_drop_rules(self):
        self.stored.put(UPGRADE, 1, ARMOUR)
        self.stored.put(UPGRADE, 2, ORE)
        self.stored.answers.update(GetItemFlags=lambda position: 0)
        bonus = RecordingStandIn()
        self.window.attachBonusDialog = bonus
        self.drop(88898, 7, 1)
        self.assertEqual(bonus.named("Open"), [(7, 1, player.INVENTORY, UPGRADE)])
        self.window.attachBonusDialog = None
        cases = [("onto its own position", ORE, 2, 2, []),
                 ("a refine scroll", SCROLL, 5, 2, []),
                 ("a key", KEY, 5, 2, [("SendItemUseToItemPacket", UPGRADE, 5, UPGRADE, 2)]),
                 ("a socket cleaner", CLEAN, 5, 2, [("SendItemUseToItemPacket", player.INVENTORY, 5, UPGRADE, 2)]),
                 ("a plain item", ORE, 5, 2, [("SendItemMovePacket", UPGRADE, 5, UPGRADE, 2, 0)])]
        for name, vnum, source, target, requests in cases:
            with self.subTest(name):
                self.net.calls[:] = []
                self.drop(vnum, source, target)
                self.assertEqual(self.sent("SendItemUseToItemPacket", "SendItemMovePacket"), requests)

    def test_stones_stack_onto_the_same_stone(self):
        self.window.SetCategoryPage(3)
        self.stored.put(STONES, 4, STONE, 3)
        self.stored.put(STONES, 8, STONE, 2)
        self.stored.put(STONES, 9, ORE, 1)
        self.drop(STONE, 4, 8, player.SLOT_TYPE_STONE_INVENTORY, 3)
        self.drop(STONE, 4, 9, player.SLOT_TYPE_STONE_INVENTORY, 3)
        self.assertEqual(self.sent("SendItemMovePacket", "SendItemUseToItemPacket"),
                         [("SendItemMovePacket", STONES, 4, STONES, 8, 3)])

    def test_selling_asks_with_the_price_and_checks_the_slot_again(self):
        self.stored.put(UPGRADE, 1, PRICED, 5)
        self.stored.put(UPGRADE, 2, PER_GOLD, 10)
        self.stored.put(UPGRADE, 3, UNSELLABLE, 1)
        self.stored.put(UPGRADE, 4, PER_GOLD, 2)
        self.cursor = app.SELL
        window = self.window
        for cell, price in ((1, 1000), (2, 3), (4, 0)):
            with self.subTest(cell=cell):
                texts = []
                with overridden(sx.localeInfo, DO_YOU_SELL_ITEM=lambda name, count, value: texts.append(
                        (count, value)) or "sell?"):
                    window.SelectItemSlot(cell)
                self.assertEqual(texts[0][1], price)
                self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
                window.SelectItemSlot(cell)
                self.assertEqual(len(texts), 1)
                window.questionDialog.cancelButton.CallEvent()
        with overridden(sx.localeInfo, DO_YOU_SELL_ITEM=lambda *args: "sell?"):
            window.SelectItemSlot(1)
        self.stored.put(UPGRADE, 1, PRICED, 4)
        window.questionDialog.acceptButton.CallEvent()
        self.assertEqual(self.sent("SendShopSellPacketNew"), [])
        with overridden(sx.localeInfo, DO_YOU_SELL_ITEM=lambda *args: "sell?"):
            window.SelectItemSlot(1)
        window.questionDialog.acceptButton.CallEvent()
        self.assertEqual(self.sent("SendShopSellPacketNew"), [("SendShopSellPacketNew", UPGRADE, 1, 4)])
        window.SelectItemSlot(3)
        self.assertTrue(window.popup.IsShow())
        self.assertIsNone(window.questionDialog)
        # The refused offer is still recorded.
        self.assertEqual((window.sellingSlotNumber, window.sellingSlotitemIndex, window.sellingSlotitemCount),
                         (3, UNSELLABLE, 1))
        window.popup.Close()
        self.assertIsNone(window.popup)

    def test_using_a_cell(self):
        window = self.window
        self.stored.put(UPGRADE, 1, ORE, 1)
        self.stored.put(UPGRADE, 2, CONFIRMED, 1)
        self.stored.put(UPGRADE, 3, GIFTBOX, 2)
        self.stored.put(UPGRADE, 4, 50513, 1)
        with overridden(uispecialinventory, _IsBuildingPrivateShop=lambda: False):
            window.UseItemSlot(1)
            self.assertEqual(self.sent("SendItemUsePacket"), [("SendItemUsePacket", UPGRADE, 1)])
            window.UseItemSlot(2)
            self.assertEqual(window.questionDialog.slotIndex, 2)
            window.questionDialog.acceptButton.CallEvent()
            self.assertEqual(self.sent("SendItemUsePacket")[-1], ("SendItemUsePacket", UPGRADE, 2))
            window.UseItemSlot(4)
            self.assertEqual(self.owner.named("OpenAutoSkillReader"), [("soul_stone", 0)])
            self.keys = {app.DIK_LCONTROL}
            item.SelectItem(GIFTBOX)
            window.UseItemSlot(3)
            self.assertEqual(self.sent("SendInstantChestOpenPacket"), [("SendInstantChestOpenPacket", UPGRADE, 3)])
            self.keys = set()
            self.exchange.results["isTrading"] = 1
            window.UseItemSlot(1)
            self.assertEqual(self.sent("SendExchangeItemAddPacket"), [("SendExchangeItemAddPacket", UPGRADE, 1, -1)])
            self.exchange.results["isTrading"] = 0
            self.owner.results["SafeboxIsShow"] = 1
            window.UseItemSlot(1)
            self.assertEqual(self.sent("SendSafeboxCheckinPacket"), [("SendSafeboxCheckinPacket", UPGRADE, 1, -1)])
            self.assertEqual(_peer.next(), struct.pack("<BBBHB", 70, 255, UPGRADE, 1, 1))
        self.cursor = app.SELL
        self.net.calls[:] = []
        window.UseItemSlot(1)
        self.assertEqual(self.net.calls, [])

    def test_the_key_combinations_of_a_use(self):
        window = self.window
        self.stored.put(UPGRADE, 1, ORE, 1)
        self.stored.put(UPGRADE, 3, GIFTBOX, 2)
        self.stored.put(UPGRADE, 5, 52000, 1)
        alt, shift, control = app.DIK_LALT, app.DIK_LSHIFT, app.DIK_LCONTROL
        # (keys, cell, switches, drop info answer, the owner's calls, the requests)
        cases = [({alt, shift}, 1, {}, False, [("InstantSearch", "Ore")], []),
                 ({alt}, 1, {}, False, [], []),
                 ({control, shift}, 3, {}, True, [("OpenChestDropWindow", GIFTBOX, False, UPGRADE, 3)], []),
                 ({control, alt}, 1, {}, False, [], []),
                 ({control, alt}, 1, {"QEL_ENABLE_CHEST_DROP_INFO": 0}, False,
                  [("OpenRenderTargetWindow", 0, ORE)], []),
                 ({control}, 3, {"QEL_ENABLE_SPECIAL_STORAGE": 0}, False, [], [("SendInstantChestOpenPacket", 3)]),
                 ({control}, 3, {"QEL_ENABLE_MULTI_CHEST": 0}, False, [],
                  [("SendChatPacket", "/chest_drop %d 3 2" % UPGRADE)]),
                 (set(), 5, {}, False, [], [])]
        for keys, cell, switches, dropInfo, calls, requests in cases:
            with self.subTest(keys=sorted(keys), cell=cell, switches=switches):
                self.keys = keys
                del self.owner.calls[:]
                requested = RecordingStandIn()
                item.SelectItem(self.stored.GetItemIndex(UPGRADE, cell))
                with overridden(app, **switches), overridden(uispecialinventory, net=requested), \
                        overridden(uispecialinventory.item, HasDropInfo=lambda vnum, first: dropInfo), \
                        overridden(uispecialinventory.zubshop, GetShopSkinBoard=lambda: None):
                    window.UseItemSlot(cell)
                self.assertEqual([call for call in self.owner.calls if call[0] != "SafeboxIsShow"], calls)
                self.assertEqual(requested.calls, requests)

    def test_using_an_item_by_its_switches(self):
        window = self.window
        self.stored.put(UPGRADE, 1, 50513, 1)
        self.stored.put(UPGRADE, 2, 88803, 1)
        self.stored.put(UPGRADE, 3, PET, 1)
        # (cell, switches, whether a private shop is being built, reader openings, use requests, chat lines)
        cases = [(1, {}, False, [("soul_stone", 0)], [], []),
                 (1, {"QEL_ENABLE_AUTO_SKILL_READER": 0}, False, [], [(UPGRADE, 1)], []),
                 (2, {}, False, [("normal", 1)], [], []),
                 (2, {"QEL_ENABLE_PASSIVE_SKILL": 0}, False, [], [(UPGRADE, 2)], []),
                 (3, {}, False, [], [(UPGRADE, 3)], []),
                 (3, {}, True, [], [], [(1, sx.localeInfo.USE_ITEM_FAILURE_PRIVATE_SHOP)])]
        for cell, switches, building, openings, uses, lines in cases:
            with self.subTest(cell=cell, switches=switches, building=building):
                del self.owner.calls[:]
                self.chat.lines[:] = []
                requested = RecordingStandIn()
                with overridden(app, **switches), overridden(uispecialinventory, net=requested,
                                                             _IsBuildingPrivateShop=lambda: building):
                    window.UseItemSlot(cell)
                self.assertEqual([call[1:] for call in self.owner.calls if call[0] == "OpenAutoSkillReader"], openings)
                self.assertEqual([call[1:] for call in requested.calls if call[0] == "SendItemUsePacket"], uses)
                self.assertEqual(self.chat.lines, lines)

    def test_a_use_on_an_item_names_the_open_category_as_its_target(self):
        window = self.window
        send = window._InventoryWindowNew__SendUseItemToItemPacket
        # (category, the source's slot type, the request)
        cases = [(2, -1, (BOOK, 3, BOOK, 17)), (3, player.SLOT_TYPE_INVENTORY, (player.INVENTORY, 3, STONES, 17))]
        for category, slotType, request in cases:
            with self.subTest(category=category, slotType=slotType):
                requested = RecordingStandIn()
                window.SetCategoryPage(category)
                with overridden(uispecialinventory, net=requested):
                    send(3, 17, -1, slotType)
                self.assertEqual(requested.calls, [("SendItemUseToItemPacket",) + request])

    def test_an_item_the_owner_board_may_not_take_is_used(self):
        window = self.window
        self.stored.put(UPGRADE, 1, ORE, 1)
        self.stored.put(UPGRADE, 2, NOT_GIVEN, 1)
        board = RecordingStandIn(results={"IsShow": 1, "IsCreatingAuction": 0})
        shop = RecordingStandIn(GetBusinessBoard=lambda: board)
        # (cell, the shop's calls, the requests)
        cases = [(1, [("AddItemOnShop", UPGRADE, 1)], []), (2, [], [("SendItemUsePacket", UPGRADE, 2)])]
        for cell, shopCalls, requests in cases:
            with self.subTest(cell=cell):
                del shop.calls[:]
                requested = RecordingStandIn()
                with overridden(uispecialinventory, zubshop=shop, net=requested, _IsBuildingPrivateShop=lambda: False):
                    window.UseItemSlot(cell)
                self.assertEqual(shop.calls, shopCalls)
                self.assertEqual([call for call in requested.calls if call[0] == "SendItemUsePacket"], requests)


class ShapeTest(unittest.TestCase):
    def test_the_methods_are_declared_in_their_order(self):
        order = """__init__ __del__ BindInterfaceClass __LoadWindow ShortButtonClick ClickSort CloseQuestion
            OnCheckOpenWithInventory GetPageSizeCategory GetPageCountCategory GetIsCategorySpecial Destroy Hide Close
            __InventoryLocalSlotPosToGlobalSlotPos InventoryLocalSlotPosToGlobalSlotPos
            __InventoryLocalSlotPosToGlobalSlotPosWithPage GetInventoryPageIndex GetCategoryIndex SetCategoryPage
            SetInventoryPage ClearSlot RefreshBagSlotWindow inven_type __HighlightSlot_RefreshCurrentPage HighlightSlot
            RefreshItemSlot RefreshStatus OnUpdate SetItemToolTip SellItem OnDetachVarekFromItem OnCloseQuestionDialog
            __OpenQuestionDialog __Accept __Cancel SelectEmptySlot AttachItemFromInventoryToSpecial SelectItemSlot
            OnPickItem OnPickSplitItem __DropSrcItemToDestItemInInventory __SellItem __OnClosePopupDialog RefineItem
            DetachVarekFromItem AttachVarekToItem OverOutItem OverInItem __IsUsableItemToItem __CanUseSrcItemToDstItem
            __CanCleanBrokenVarekStone __CanChangeItemAttrList AttachBonusToItem __CanChangeCostumeAttrList
            __CanResetCostumeAttr __CanPutAccessorySocket __CanAddAccessorySocket __CanAddItemAttr ShowToolTip OnTop
            OnPressEscapeKey UseItemSlot __GetCurrentItemGrid __FindEmptyCellForSize AttachItemFromSafebox __UseItem
            __UseItemQuestionDialog_OnCancel __UseItemQuestionDialog_OnAccept __SendUseItemToItemPacket
            __SendUseItemPacket __SendMoveItemPacket SetAcceWindow isShowAcceWindow SetDeleteItemDlg
            isShowDeleteItemDlg OnMouseWheel""".split()
        names = ["_InventoryWindowNew" + name if name.startswith("__") and not name.endswith("__") else name
                 for name in order]
        declared = [name for name in vars(uispecialinventory.InventoryWindowNew) if name in names]
        self.assertEqual(declared, names)

    def test_the_sort_switch_shapes_the_class(self):
        self.assertTrue(app.QEL_ENABLE_INVENTORY_SORT_ITEMS)
        self.assertTrue(hasattr(uispecialinventory.InventoryWindowNew, "ClickSort"))
        self.assertEqual(uispecialinventory.ITEM_FLAG_APPLICABLE, 16384)
        self.assertEqual(len(uispecialinventory._SELF_STACK_SCROLLS), 18)


if __name__ == "__main__":
    unittest.main()
