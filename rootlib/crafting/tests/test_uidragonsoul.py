"""The dragon soul window over the real window manager, layout loader and item table: its layout
and first state, kinds, pages and decks with their slot arithmetic, the grids drawn from the
player's cells (expired stones, highlights), the tooltips, the clicks and drops on both grids
with the requests and questions they lead to, selling, the delete/sell and refine hand-offs and
the deck activation."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from itemcellsfixture import ItemCells

import app
import constInfo
import item
import player
import ui
import uiScriptLocale
import uidragonsoul

L = configfixture.localeInfo
DS, INV = player.DRAGON_SOUL_INVENTORY, player.INVENTORY
START = player.DRAGON_SOUL_EQUIPMENT_SLOT_START
# Stones: the vnum carries type, grade, step and strength; the sub-type is the deck position.
STONE, STONE4, WORN_TIMER, REAL_TIME = 110000, 110010, 120000, 130000
EXTRACT, CHARGE, POTION, UNSELLABLE, PER_GOLD = 100700, 72500, 27001, 27002, 27003


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(STONE, "Stone", itemType=item.ITEM_TYPE_DS, subType=0),
               itemRecord(STONE4, "Stone four", itemType=item.ITEM_TYPE_DS, subType=4),
               itemRecord(WORN_TIMER, "Worn timer", itemType=item.ITEM_TYPE_DS, subType=2,
                          limits=((item.LIMIT_TIMER_BASED_ON_WEAR, 3600),)),
               itemRecord(REAL_TIME, "Real time", itemType=item.ITEM_TYPE_DS, subType=1,
                          limits=((item.LIMIT_REAL_TIME, 0),)),
               itemRecord(EXTRACT, "Extract", itemType=item.ITEM_TYPE_EXTRACT),
               itemRecord(CHARGE, "Charge", itemType=item.ITEM_TYPE_USE, subType=item.USE_TIME_CHARGE_PER),
               itemRecord(POTION, "Potion", itemType=item.ITEM_TYPE_USE),
               itemRecord(UNSELLABLE, "Unsellable", itemType=item.ITEM_TYPE_DS, antiFlags=item.ANTIFLAG_SELL),
               itemRecord(PER_GOLD, "Per gold", itemType=item.ITEM_TYPE_DS)])


def tearDownModule():
    sx.stopDevice()


class Mouse(RecordingStandIn):
    """The mouse controller with an item on the cursor: (slot type, position, vnum, count)."""

    def carry(self, slotType, position, vnum, count=1):
        self.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position,
                            GetAttachedItemIndex=vnum, GetAttachedItemCount=count)

    def DeattachObject(self):
        self.calls.append(("DeattachObject",))
        self.results["isAttached"] = 0


class RefineWindow(object):
    """The shown refine window, held weakly by the dragon soul window."""

    def __init__(self, log):
        self.log = log

    def IsShow(self):
        return True

    def AutoSetItem(self, *args):
        self.log.calls.append(("AutoSetItem",) + args)


class DragonSoulCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0, GetCursor=lambda: self.cursor,
                                            GetGlobalTimeStamp=lambda: 1000))
        self.cursor = app.NORMAL
        self.cells = ItemCells()
        self.mouse = Mouse(results={"isAttached": 0})
        self.chat = sx.Chat()
        self.building = False
        self.stack.enter_context(overridden(uidragonsoul, player=self.cells, chat=self.chat))
        self.stack.enter_context(overridden(uidragonsoul.mouseModule, mouseController=self.mouse))
        self.stack.enter_context(overridden(uidragonsoul.uiPrivateShopBuilder,
                                            IsBuildingPrivateShop=lambda: self.building))
        self.net = self.stack.enter_context(recordedEngineModule(uidragonsoul, "net"))
        self.snd = self.stack.enter_context(recordedEngineModule(uidragonsoul, "snd"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.tooltip = RecordingStandIn()
        self.window = uidragonsoul.DragonSoulWindow()
        self.window.SetItemToolTip(self.tooltip)

    def tearDown(self):
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(0)
        self.window.Destroy()
        self.window = None
        self.stack.close()
        gc.collect()

    def sent(self, *names):
        return [(name,) + args for name, args in self.net.calls if not names or name in names]

    def slotCalls(self, grid, name):
        return [args[1:] for called, args in self.wnd.calls if called == name and args and args[0] == grid.hWnd]

    def question(self):
        dialog = self.window.dlgQuestion
        return dialog.IsShow(), dialog.GetChild("message1").GetText(), dialog.GetChild("message2").GetText()


class LayoutTabsAndDecksTest(DragonSoulCase):
    def test_the_first_state_after_construction(self):
        window = self.window
        self.assertEqual((window.DSKindIndex, window.inventoryPageIndex, window.deckPageIndex, window.isLoaded),
                         (0, 0, 0, 1))
        self.assertEqual([image.IsShow() for image in window.tabDict.values()], [True] + [False] * 5)
        self.assertEqual(window.tabText.GetText(), uiScriptLocale.DRAGONSOUL_TAP_TITLE_1)
        self.assertTrue(window.inventoryTab[0].IsDown())
        self.assertTrue(window.deckTab[0].IsDown())
        self.assertFalse(window.activateButton.IsDown())
        self.assertFalse(window.isActivated)
        self.assertEqual(window.listHighlightedSlot, [])
        self.assertEqual(window.wndEquip.GetSlotCount(), 6)
        self.assertFalse(window.IsShow())
        window.Show()
        window.Show()
        self.assertTrue(window.IsShow())
        self.assertEqual(window.GetChild("ItemSlot").hWnd, window.wndItem.hWnd)

    def test_slot_arithmetic(self):
        convert = self.window._DragonSoulWindow__InventoryLocalSlotPosToGlobalSlotPos
        for kind, page, deck, window, local, expected in ((0, 0, 0, DS, 0, 0), (5, 5, 0, DS, 31, 1151),
                                                          (2, 3, 0, DS, 5, 485), (0, 0, 1, INV, 227, 233),
                                                          (0, 0, 0, INV, 222, 222)):
            with self.subTest(kind=kind, page=page, deck=deck, local=local):
                self.window.DSKindIndex, self.window.inventoryPageIndex = kind, page
                self.window.deckPageIndex = deck
                self.assertEqual(convert(window, local), expected)

    def test_pages_keep_the_kind_and_release_the_other_tabs(self):
        window = self.window
        window.SetInventoryPage(1)
        for tab in window.inventoryTab:
            tab.Down()
        window.SetInventoryPage(3)
        self.assertEqual([tab.IsDown() for tab in window.inventoryTab], [False, False, False, True, False, False])
        window.SetInventoryPage(4)
        window.SetDSKindIndex(1)
        self.assertEqual((window.DSKindIndex, window.inventoryPageIndex), (1, 4))
        self.assertEqual([image.IsShow() for image in window.tabDict.values()], [False, True] + [False] * 4)
        self.assertEqual(window.tabText.GetText(), uiScriptLocale.DRAGONSOUL_TAP_TITLE_2)

    def test_deck_switch_deactivates_an_active_deck_once(self):
        window = self.window
        window.SetDeckPage(0)
        self.assertEqual(self.sent(), [])
        window.SetDeckPage(1)
        self.assertEqual(self.sent(), [])
        self.assertEqual((window.deckTab[0].IsDown(), window.deckTab[1].IsDown()), (False, True))
        window.ActivateDragonSoulByExtern(1)
        window.SetDeckPage(0)
        self.assertEqual(self.sent(), [("SendChatPacket", "/dragon_soul deactivate")])
        self.assertFalse(window.isActivated)
        self.assertFalse(window.activateButton.IsDown())
        # Raising the shown deck's button presses it again.
        window.deckTab[0].OnToggleUp()
        self.assertEqual((window.deckPageIndex, window.deckTab[0].IsDown()), (0, True))

    def test_the_wheel_scrolls_pages_and_kinds_without_wrapping(self):
        window = self.window
        inside = {}
        for widget in window.inventoryTab + [window.wndItem, window.GetChild("TabControl")]:
            widget.IsInPosition = lambda widget=widget: inside.get(widget.hWnd, False)
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertEqual((window.inventoryPageIndex, window.DSKindIndex), (0, 0))
        inside[window.wndItem.hWnd] = True
        for delta, expected in ((-1, 1), (-1, 2), (0, 1), (1, 0), (1, 0)):
            self.assertTrue(window.OnMouseWheel(delta))
            self.assertEqual(window.inventoryPageIndex, expected)
            self.assertTrue(window.inventoryTab[expected].IsDown())
        inside.clear()
        inside[window.inventoryTab[5].hWnd] = True
        window.SetInventoryPage(5)
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertEqual(window.inventoryPageIndex, 5)
        inside.clear()
        inside[window.GetChild("TabControl").hWnd] = True
        for _ in range(7):
            window.OnMouseWheel(-1)
        self.assertEqual(window.DSKindIndex, 5)
        self.assertTrue(window.tabButtonDict[5].IsDown())

    def test_close_escape_and_top_reach_the_tooltip(self):
        self.window.Show()
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.window.OnTop()
        self.assertEqual([call[0] for call in self.tooltip.calls], ["HideToolTip", "SetTop"])


class GridTest(DragonSoulCase):
    def test_bag_grid_counts_and_expired_stones(self):
        cells = self.cells
        cells.put(DS, 0, STONE, 1)
        cells.put(DS, 1, STONE, 5)
        cells.put(DS, 2, STONE, 0)
        cells.put(DS, 3, WORN_TIMER, 1, sockets=(0,))
        cells.put(DS, 4, WORN_TIMER, 1, sockets=(120,))
        cells.put(DS, 5, REAL_TIME, 1, sockets=(500,))
        cells.put(DS, 6, REAL_TIME, 1, sockets=(0,))
        del self.wnd.calls[:]
        self.window.RefreshBagSlotWindow()
        grid = self.window.wndItem
        counts = dict((slot, count) for slot, count in self.slotCalls(grid, "SetSlotCount"))
        self.assertEqual((counts[0], counts[1]), (0, 5))
        self.assertIn((2,), self.slotCalls(grid, "ClearSlot"))
        self.assertEqual(sorted(slot for (slot,) in self.slotCalls(grid, "DisableSlot")), [3, 6])

    def test_equipment_grid_compares_real_time_with_the_clock(self):
        cells = self.cells
        cells.put(INV, 222, REAL_TIME, 1, sockets=(500,))
        cells.put(INV, 223, WORN_TIMER, 1, sockets=(120,))
        cells.put(INV, 224, WORN_TIMER, 1, sockets=(0,))
        cells.put(INV, 230, STONE, 1)
        del self.wnd.calls[:]
        self.window.RefreshEquipSlotWindow()
        grid = self.window.wndEquip
        self.assertEqual(sorted(slot for (slot,) in self.slotCalls(grid, "DisableSlot")), [222, 224])
        del self.wnd.calls[:]
        self.window.SetDeckPage(1)
        drawn = [args[:2] for args in self.slotCalls(grid, "SetSlot")]
        self.assertEqual(drawn, [(START + 2, STONE)])

    def test_highlights_show_on_their_page_and_go_when_seen_or_left(self):
        window = self.window
        self.cells.put(DS, 40, STONE, 1)
        window.HighlightSlot(40)
        window.HighlightSlot(40)
        self.assertEqual(window.listHighlightedSlot, [40])
        del self.wnd.calls[:]
        window.SetInventoryPage(1)
        self.assertIn(8, [args[0] for args in self.slotCalls(window.wndItem, "ActivateSlot")])
        window.OverInItem(8)
        self.assertEqual(window.listHighlightedSlot, [])
        self.assertEqual(self.tooltip.named("SetInventoryItem"), [(40, DS)])
        window.HighlightSlot(40)
        window.HighlightSlot(500)
        window.SetDSKindIndex(2)
        self.assertEqual(window.listHighlightedSlot, [500])

    def test_tooltips_of_both_grids(self):
        self.window.SetDeckPage(1)
        self.window.OverInEquipItem(222)
        self.window.OverOutEquipItem()
        self.window.ShowToolTip(7, 3)
        self.assertEqual(self.tooltip.calls, [("SetInventoryItem", 228), ("HideToolTip",),
                                              ("SetInventoryItem", 3, DS)])


class ActionsTest(DragonSoulCase):
    def test_question_flag_stops_clicks_and_drops(self):
        constInfo.SET_ITEM_QUESTION_DIALOG_STATUS(1)
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 3, STONE)
        self.cells.put(DS, 0, STONE)
        for handler in (self.window.SelectItemSlot, self.window.SelectEmptySlot, self.window.UseItemSlot,
                        self.window.SelectEmptyEquipSlot, self.window.UseEquipItemSlot):
            handler(0)
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.mouse.named("DeattachObject"), [])
        self.cursor = app.BUY
        self.window.SelectEquipItemSlot(START)
        self.assertEqual(self.chat.lines, [(1, L.SHOP_BUY_INFO)])

    def test_drops_on_bag_slots(self):
        cases = (
            # (slot type, attached position, vnum, count, filled target?) -> requests
            (player.SLOT_TYPE_INVENTORY, 5, POTION, 1, True, []),
            (player.SLOT_TYPE_INVENTORY, 5, EXTRACT, 1, True, [("SendItemUseToItemPacket", INV, 5, DS, 2)]),
            (player.SLOT_TYPE_INVENTORY, 5, CHARGE, 1, True, [("SendItemUseToItemPacket", INV, 5, DS, 2)]),
            (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7, STONE, 1, True, [("SendItemUseToItemPacket", DS, 7, DS, 2)]),
            (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7, STONE, 3, False, [("SendItemMovePacket", DS, 7, DS, 2, 3)]),
            (player.SLOT_TYPE_SHOP, 4, STONE, 1, False, [("SendShopBuyPacket", 4)]),
            (player.SLOT_TYPE_SAFEBOX, 6, STONE, 1, False, [("SendSafeboxCheckoutPacket", 6, DS, 2)]),
            (player.SLOT_TYPE_SAFEBOX, 0, player.ITEM_MONEY, 5000, False, [("SendSafeboxWithdrawMoneyPacket", 5000)]),
            (player.SLOT_TYPE_MALL, 9, STONE, 1, False, [("SendMallCheckoutPacket", 9, DS, 2)]),
        )
        for slotType, position, vnum, count, filled, expected in cases:
            with self.subTest(slotType=slotType, vnum=vnum, filled=filled):
                del self.net.calls[:]
                self.mouse.carry(slotType, position, vnum, count)
                (self.window.SelectItemSlot if filled else self.window.SelectEmptySlot)(2)
                self.assertEqual(self.sent(), expected)
                self.assertEqual(self.mouse.results["isAttached"], 0)
        self.assertIn(("sound/ui/money.wav",), self.snd.called("PlaySound"))
        self.mouse.carry(player.SLOT_TYPE_PRIVATE_SHOP, 1, STONE)
        self.window.SelectEmptySlot(2)
        self.assertEqual(self.mouse.named("RunCallBack"), [("INVENTORY",)])

    def test_worn_stones_go_back_behind_the_take_off_question(self):
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 223, STONE)
        self.window.SelectEmptySlot(4)
        self.assertEqual(self.question(), (True, L.DRAGON_SOUL_UNEQUIP_WARNING1, L.DRAGON_SOUL_UNEQUIP_WARNING2))
        self.assertEqual(self.sent(), [])
        self.window._DragonSoulWindow__Accept()
        self.assertEqual(self.sent(), [("SendItemMovePacket", INV, 223, DS, 4, 0)])
        self.assertFalse(self.window.dlgQuestion.IsShow())

    def test_using_a_bag_stone_asks_to_wear_it_on_its_deck_position(self):
        self.cells.put(DS, 2, STONE4, sockets=(50,))
        self.window.UseItemSlot(2)
        self.assertEqual(self.question(), (True, L.DRAGON_SOUL_EQUIP_WARNING1, L.DRAGON_SOUL_EQUIP_WARNING2))
        self.assertEqual(self.window.dstItemPos, (INV, 226))
        self.window._DragonSoulWindow__Cancel()
        self.assertEqual((self.window.srcItemPos, self.window.dstItemPos), ((0, 0), (0, 0)))
        self.assertEqual(self.sent(), [])
        self.window.SetDeckPage(1)
        self.window.UseItemSlot(2)
        self.window._DragonSoulWindow__Accept()
        self.assertEqual(self.sent(), [("SendItemMovePacket", DS, 2, INV, 232, 0)])

    def test_an_expired_stone_is_refused_with_a_popup(self):
        self.cells.put(DS, 3, WORN_TIMER, sockets=(0,))
        self.window.UseItemSlot(3)
        self.assertTrue(self.window.wndPopupDialog.IsShow())
        self.assertFalse(self.window.dlgQuestion.IsShow())
        self.window.wndPopupDialog.Close()
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 3, WORN_TIMER)
        self.window.SelectEmptyEquipSlot(START + 2)
        self.assertTrue(self.window.wndPopupDialog.IsShow())
        self.assertEqual(self.mouse.results["isAttached"], 1)

    def test_drops_on_equipment_slots_follow_the_sub_type(self):
        self.cells.put(DS, 8, STONE4, sockets=(50,))
        self.window.SetDeckPage(1)
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 8, STONE4)
        self.window.SelectEmptyEquipSlot(START + 2)
        self.assertTrue(self.window.wndPopupDialog.IsShow())
        self.assertFalse(self.window.dlgQuestion.IsShow())
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 8, STONE4)
        self.window.SelectEmptyEquipSlot(START + 4)
        self.assertEqual(self.window.dstItemPos, (INV, 232))
        self.assertEqual(self.mouse.results["isAttached"], 0)

    def test_filled_equipment_slots(self):
        self.cells.put(INV, 224, STONE, 1)
        self.window.SelectEquipItemSlot(START + 2)
        self.assertEqual(self.mouse.named("AttachObject"), [(self.window, player.SLOT_TYPE_INVENTORY, 224, STONE, 1)])
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 224, STONE)
        self.window.SelectEquipItemSlot(START + 2)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 225, STONE)
        self.window.SelectEquipItemSlot(START + 2)
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5, EXTRACT)
        self.window.SelectEquipItemSlot(START + 2)
        self.assertEqual(self.sent(), [("SendItemUseToItemPacket", INV, 5, INV, 224)])
        self.cursor = app.SELL
        self.mouse.carry(player.SLOT_TYPE_INVENTORY, 5, EXTRACT)
        self.window.SelectEquipItemSlot(START + 2)
        self.assertEqual(self.mouse.results["isAttached"], 1)
        self.cursor = app.NORMAL
        del self.net.calls[:]
        self.window.UseEquipItemSlot(START + 2)
        self.window._DragonSoulWindow__Accept()
        self.assertEqual(self.sent(), [("SendItemUsePacket", INV, 224)])
        self.building = True
        self.window.dlgQuestion.Close()
        self.window.UseEquipItemSlot(START + 2)
        self.assertFalse(self.window.dlgQuestion.IsShow())
        self.assertEqual(self.chat.lines, [(1, L.USE_ITEM_FAILURE_PRIVATE_SHOP)])

    def test_a_private_shop_stops_moves(self):
        self.building = True
        self.mouse.carry(player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 7, STONE)
        self.window.SelectEmptySlot(2)
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.chat.lines, [(1, L.MOVE_ITEM_FAILURE_PRIVATE_SHOP)])

    def test_picking_a_stone_up(self):
        self.cells.put(DS, 33, STONE, 2)
        self.window.SetInventoryPage(1)
        self.window.SelectItemSlot(1)
        self.assertEqual(self.mouse.named("AttachObject"),
                         [(self.window, player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, 33, STONE, 2)])
        self.assertIn(("sound/ui/pick.wav",), self.snd.called("PlaySound"))

    def test_refine_and_delete_hand_offs(self):
        refine = RecordingStandIn(results={"IsShow": True})
        deleteItem = RecordingStandIn(results={"IsShow": True})
        holder = RefineWindow(refine)
        self.window.SetDragonSoulRefineWindow(holder)
        self.window.SetDeleteItemDlg(deleteItem)
        self.cells.put(DS, 3, WORN_TIMER, sockets=(0,))
        self.window.UseItemSlot(3)
        self.assertEqual(refine.calls, [("AutoSetItem", (DS, 3), 1)])
        self.building = True
        self.window.UseItemSlot(3)
        self.assertEqual(self.chat.lines, [(1, L.MOVE_ITEM_FAILURE_PRIVATE_SHOP)])
        self.building = False
        # A refine window that is gone leaves the stone to the delete/sell window.
        holder = None
        gc.collect()
        self.window.UseItemSlot(3)
        self.assertEqual(deleteItem.named("AddItemWithoutMouse"), [(DS, 3)])
        self.assertFalse(self.window.wndPopupDialog.IsShow())


class SellingTest(DragonSoulCase):
    def sell(self, vnum, count, price, is1Gold=False, divided=1):
        self.cells.put(DS, 9, vnum, count)
        self.cursor = app.SELL
        with overridden(uidragonsoul.item, GetISellItemPrice=lambda: price, Is1GoldItem=lambda: int(is1Gold)), \
                overridden(app, ENABLE_NO_SELL_PRICE_DIVIDED_BY_5=divided):
            self.window.SelectItemSlot(9)
        return self.window.questionDialog

    def test_prices_and_texts(self):
        for vnum, count, price, is1Gold, divided, expected in ((STONE, 5, 1000, False, 1, 5000),
                                                               (STONE, 5, 1000, False, 0, 1000),
                                                               (PER_GOLD, 25, 10, True, 1, 2),
                                                               (PER_GOLD, 25, 10, True, 0, 0),
                                                               (PER_GOLD, 25, 0, True, 1, 0),
                                                               (STONE, 1, 300, False, 1, 300)):
            with self.subTest(count=count, price=price, is1Gold=is1Gold, divided=divided):
                dialog = self.sell(vnum, count, price, is1Gold, divided)
                item.SelectItem(vnum)
                self.assertEqual(dialog.textLine.GetText() if hasattr(dialog, "textLine") else
                                 dialog.GetChild("message").GetText(),
                                 L.DO_YOU_SELL_ITEM(item.GetItemName(), count, expected))
                self.assertEqual(dialog.count, count)
        self.assertEqual(self.sent(), [])

    def test_accepting_sells_the_recorded_stone(self):
        self.sell(STONE, 3, 100)
        self.sell(STONE4, 2, 100)
        self.window.SellItem()
        self.assertEqual(self.sent(), [("SendShopSellPacketNew", DS, 9, 2)])
        self.assertIn(("sound/ui/money.wav",), self.snd.called("PlaySound"))
        self.assertIsNone(self.window.questionDialog)

    def test_a_stone_the_sale_request_cannot_name_gets_a_popup(self):
        # The request holds the cell in one byte: a later kind's cell would sell another stone.
        errors = []
        self.stack.enter_context(overridden(uidragonsoul.dbg, TraceError=errors.append))
        perKind = player.DRAGON_SOUL_PAGE_COUNT * player.DRAGON_SOUL_PAGE_SIZE
        kind = 256 // perKind + 1
        cell = kind * perKind + 3
        self.cursor = app.SELL
        self.cells.put(DS, cell, STONE, 1)
        self.window.SetDSKindIndex(kind)
        self.window.SelectItemSlot(3)
        self.assertIsNone(self.window.questionDialog)
        self.assertTrue(self.window.popup.IsShow())
        self.assertEqual(self.window.popup.GetChild("message").GetText(), L.SHOP_CANNOT_SELL_ITEM)
        self.assertEqual(errors, ["DragonSoulWindow: the stone at cell %d (1 of them) cannot be named"
                                  " in a sale request" % cell])
        self.window.popup.Close()
        self.assertEqual(self.sent(), [])
        # The last cell the request can carry is offered, and a stack of any size with it (the
        # count goes in four bytes).
        del errors[:]
        self.cells.put(DS, 255, STONE, 300)
        self.window.SetDSKindIndex(255 // perKind)
        self.window.SetInventoryPage(255 % perKind // player.DRAGON_SOUL_PAGE_SIZE)
        self.window.SelectItemSlot(255 % player.DRAGON_SOUL_PAGE_SIZE)
        self.assertEqual(self.window.questionDialog.count, 300)
        self.assertEqual(errors, [])
        self.window.SellItem()
        self.assertEqual(self.sent("SendShopSellPacketNew"), [("SendShopSellPacketNew", DS, 255, 300)])

    def test_an_unsellable_stone_gets_a_popup(self):
        self.sell(UNSELLABLE, 1, 100)
        self.assertIsNone(self.window.questionDialog)
        self.assertTrue(self.window.popup.IsShow())
        self.window.popup.Close()
        self.assertIsNone(self.window.popup)


class ActivationTest(DragonSoulCase):
    def test_activation_test_and_commands(self):
        cases = (({}, False), ({224: (STONE, 0)}, True), ({224: (WORN_TIMER, 0)}, False),
                 ({224: (WORN_TIMER, 1)}, True))
        for worn, passes in cases:
            with self.subTest(worn=worn):
                self.cells.cells.clear()
                for cell, (vnum, socket) in worn.items():
                    self.cells.put(INV, cell, vnum, sockets=(socket,))
                del self.net.calls[:]
                self.window.activateButton.Down()
                self.window.ActivateButtonClick()
                self.assertEqual(self.window.isActivated, passes)
                self.assertEqual(self.window.activateButton.IsDown(), passes)
                self.assertEqual(self.sent(), [("SendChatPacket", "/dragon_soul activate 0")] if passes else [])
                self.window.DeactivateDragonSoul()
        self.cells.put(INV, 230, STONE)
        self.window.SetDeckPage(1)
        self.window.ActivateButtonClick()
        self.window.ActivateButtonClick()
        self.assertEqual(self.sent()[-2:], [("SendChatPacket", "/dragon_soul activate 1"),
                                            ("SendChatPacket", "/dragon_soul deactivate")])

    def test_the_server_state_switches_the_deck_without_a_request(self):
        self.window.ActivateDragonSoulByExtern(1)
        self.assertEqual((self.window.deckPageIndex, self.window.isActivated), (1, True))
        self.assertEqual((self.window.deckTab[0].IsDown(), self.window.deckTab[1].IsDown()), (False, True))
        self.assertTrue(self.window.activateButton.IsDown())
        self.window.DeactivateDragonSoul()
        self.assertFalse(self.window.activateButton.IsDown())
        self.assertEqual(self.sent(), [])
        with overridden(app, ENABLE_DRAGON_SOUL_SYSTEM=0):
            fresh = uidragonsoul.DragonSoulWindow()
            fresh.SetDragonSoulRefineWindow(self.window)
        self.assertFalse(hasattr(fresh, "wndDragonSoulRefine"))
        fresh.Destroy()


if __name__ == "__main__":
    unittest.main()
