"""The special storage window over the real window manager, layout loader and item table, its
stored items seeded through a stand-in of the player module's special-storage reads, and its
requests going out through the real network layer to the protocol peer, where they are read
back byte for byte: construction, categories and pages, slot numbering, the slot display with
its marks and highlights, hover tooltips and the usable mark, the item-to-item rules, the free
cell search for safebox items, stone detachment, the dragon soul warning and sorting. Item
packets leave only for a main character, which this host has none of: the window's item
requests are checked as calls of the real net module, whose bytes the engine's request tests
check at the peer."""
import contextlib
import gc
import struct
import types
import unittest

import net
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

ORE, SPEAR, SCROLL, DETACH, SWORD, ARMOUR, COSTUME, BELT, STONE, CLEAN, ADD_ATTR, BELT_GEM = (
    30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008, 30009, 30010, 30011, 30012)
UPGRADE, BOOK, STONES = player.UPGRADE_INVENTORY, player.BOOK_INVENTORY, player.STONE_INVENTORY


def use(subType):
    return dict(itemType=item.ITEM_TYPE_USE, subType=subType)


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
               itemRecord(BELT_GEM, "Belt gem", **use(29)), itemRecord(71084, "Self-stacking scroll")])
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
        self.assertEqual([button.IsDown() for button in window.inventory_special],
                         [False, False, True, False, False])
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
        import test_sample_pictures
        from uifixture import workingFolder
        self.stack.enter_context(workingFolder())
        test_sample_pictures.writeSamplePack()
        with _unmappedPictures(), test_sample_pictures.missingPictures() as missing:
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


class ShapeTest(unittest.TestCase):
    def test_the_sort_switch_shapes_the_class(self):
        self.assertTrue(app.QEL_ENABLE_INVENTORY_SORT_ITEMS)
        self.assertTrue(hasattr(uispecialinventory.InventoryWindowNew, "ClickSort"))
        self.assertEqual(uispecialinventory.ITEM_FLAG_APPLICABLE, 16384)
        self.assertEqual(len(uispecialinventory.SELF_STACK_SCROLLS), 18)


if __name__ == "__main__":
    unittest.main()
