"""The shop dialog over the real window manager, item table, player items and shop module: the
tab arrangement of each kind of shop, the slot-to-item mapping, buying (question, right click,
pick-up, remote NPC shops), selling a dropped item, closing, the own private shop's close
question, the tooltip lines, and the mall's web page board."""
import contextlib
import gc
import os
import struct
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import CarryingMouse, Cursor, RecordingStandIn, recordedEngineModule
from bootstrapfixture import SAMPLE

import app  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import item  # noqa: E402
import pack  # noqa: E402
import player  # noqa: E402
import shop  # noqa: E402
import ui  # noqa: E402
import uiShop  # noqa: E402
import _py2compat  # noqa: E402

L = localeInfo = configfixture.localeInfo
POTION, SWORD, CHEST, BOUND, GOLDEN = 27001, 19, 50011, 72726, 80001
NPC_VID, PLAYER_VID, MAIN_VID = 9001, 9002, 9003


def priced(record, price, flags=0):
    """An item_proto record with its sale price and item flags."""
    record = bytearray(record)
    struct.pack_into("<q", record, 134, price)
    struct.pack_into("<I", record, 114, flags)
    return bytes(record)


def setUpModule():
    sx.startDevice()
    loadItems([priced(itemRecord(POTION, "Potion"), 7),
               priced(itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3), 9000),
               itemRecord(CHEST, "Chest", itemType=item.ITEM_TYPE_GIFTBOX),
               itemRecord(BOUND, "Bound", antiFlags=item.ANTIFLAG_SELL),
               priced(itemRecord(GOLDEN, "Golden"), 10, flags=8)])


def tearDownModule():
    sx.stopDevice()


class StockedShop(object):
    """The shop contents as the server's records leave them in the engine: tabs of
    (name, coin type) and items by shop item index."""

    def __init__(self, tabs=(("Tab", 0),), items=None):
        self.tabs = list(tabs)
        self.items = dict(items or {})

    def readers(self):
        def entry(index, field):
            return self.items.get(index, (0, 0, 0))[field]
        return dict(GetTabCount=lambda: len(self.tabs), GetTabName=lambda tab: self.tabs[tab][0],
                    GetTabCoinType=lambda tab: self.tabs[tab][1],
                    GetItemID=lambda index: entry(index, 0), GetItemCount=lambda index: entry(index, 1),
                    GetItemPrice=lambda index: entry(index, 2))


class ShopCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.cursor = Cursor()
        self.stack.enter_context(overridden(app, SetCursor=self.cursor.SetCursor, GetCursor=self.cursor.GetCursor))
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(constInfo, IS_RANGE_NPC_SHOP=False, isItemQuestionDialog=0))
        self.stock = StockedShop()
        self.stack.enter_context(overridden(shop, **self.stock.readers()))
        self.stack.enter_context(overridden(chr, IsNPC=lambda vid: vid == NPC_VID))
        self.stack.enter_context(overridden(player, IsMainCharacterIndex=lambda vid: vid == MAIN_VID))
        self.net = self.stack.enter_context(recordedEngineModule(uiShop, "net"))
        self.snd = self.stack.enter_context(recordedEngineModule(uiShop, "snd"))
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.stack.enter_context(overridden(uiShop, chat=self.chat))
        self.stack.enter_context(overridden(uiShop.mouseModule, mouseController=self.mouse))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.cells = set()
        self.tooltip = RecordingStandIn(NORMAL_COLOR=0xFFA7A7A7)
        self.dialog = uiShop.ShopDialog()
        self.dialog.LoadDialog()
        self.dialog.SetItemToolTip(self.tooltip)
        self.dialog.Hide()

    def tearDown(self):
        for dialog in (self.dialog.questionDialog, self.dialog.itemBuyQuestionDialog, self.dialog.popup):
            if dialog:
                dialog.Close()
        shop.Close()
        self.dialog.Destroy()
        self.dialog = None
        self.wnd = None
        for cell in self.cells:
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()

    def carried(self, cell, vnum, count, slotType=player.SLOT_TYPE_INVENTORY):
        player.SetItemData(cell, vnum, count)
        self.cells.add(cell)
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=cell)

    def drawn(self):
        """The slots the last refresh drew: slot -> (item number, count)."""
        hWnd, shown = self.dialog.itemSlotWindow.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {slot: tuple(value) for slot, value in shown.items()}

    def shown(self, *names):
        return tuple(bool(self.dialog.GetChild(name).IsShow()) for name in names)


TABS = ("MiddleTab1", "MiddleTab2", "SmallTab1", "SmallTab2", "SmallTab3")


class ShopStructureTest(ShopCase):
    def test_the_layout_binds_and_hides_every_tab(self):
        # Left of the inventory, which an 800 x 600 screen has stand left of the minimap.
        self.assertEqual(self.dialog.GetLeft(), sx.SCREEN_WIDTH - 400 - 136)
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (184, 328))
        self.assertEqual(self.dialog.itemSlotWindow.GetSlotCount(), 40)
        self.dialog.Show()
        self.assertEqual(self.shown(*TABS), (False,) * 5)

    def test_the_tab_arrangement_of_npc_shops(self):
        # tab count -> buy and sell buttons, the five tab buttons, the named tabs
        cases = [(1, (True, True), (False,) * 5, {}),
                 (2, (False, False), (True, True, False, False, False), {"MiddleTab1": "A", "MiddleTab2": "B"}),
                 (3, (False, False), (False, False, True, True, True),
                  {"SmallTab1": "A", "SmallTab2": "B", "SmallTab3": "C"})]
        for count, buySell, tabs, names in cases:
            with self.subTest(tabs=count):
                self.stock.tabs[:] = [(name, 0) for name in "ABC"[:count]]
                self.dialog.Open(NPC_VID)
                self.assertEqual(self.shown("BuyButton", "SellButton", "CloseButton"), buySell + (False,))
                self.assertEqual(self.shown(*TABS), tabs)
                self.assertEqual({name: self.dialog.GetChild(name).GetText() for name in names}, names)
                self.assertEqual(self.dialog.tabIdx, 0)
                self.assertTrue(shop.IsOpen())
                self.assertFalse(shop.IsPrivateShop())

    def test_a_new_shop_starts_on_its_first_tab(self):
        self.stock.tabs[:] = [("A", 0), ("B", 0), ("C", 0)]
        self.stock.items.update({0: (POTION, 1, 10), 80: (SWORD, 1, 10)})
        self.dialog.Open(NPC_VID)
        sx.clickAt(self.dialog.GetChild("SmallTab3"))
        self.assertEqual(self.dialog.tabIdx, 2)
        self.assertEqual(self.drawn()[0], (SWORD, 0))
        self.dialog.Open(NPC_VID)
        self.assertEqual(self.dialog.tabIdx, 0)
        self.assertEqual(self.drawn()[0], (POTION, 0))
        self.assertTrue(self.dialog.GetChild("SmallTab1").IsDown())

    def test_a_tab_count_out_of_range_keeps_the_earlier_tabs(self):
        self.stock.tabs[:] = [("A", 0), ("B", 0)]
        self.dialog.Open(NPC_VID)
        self.stock.tabs[:] = []
        self.stock.items[3] = (POTION, 1, 10)
        self.dialog.Open(NPC_VID)
        self.assertEqual(self.shown("BuyButton", "SellButton", "MiddleTab1", "MiddleTab2"), (True,) * 4)
        self.assertEqual(self.drawn(), {3: (POTION, 0)})

    def test_private_shops(self):
        for vid, buttons in ((PLAYER_VID, (True, True, False)), (MAIN_VID, (False, False, True))):
            with self.subTest(vid=vid):
                self.stock.tabs[:] = [("A", 0), ("B", 0), ("C", 0)]
                self.dialog.Open(vid)
                self.assertEqual(self.shown("BuyButton", "SellButton", "CloseButton"), buttons)
                self.assertEqual(self.shown(*TABS), (False,) * 5)
                self.assertTrue(shop.IsPrivateShop())
                self.assertEqual(bool(shop.IsMainPlayerPrivateShop()), vid == MAIN_VID)

    def test_slots_show_the_items_of_the_shown_tab(self):
        self.stock.tabs[:] = [("A", 0), ("B", 0)]
        self.stock.items.update({5: (POTION, 1, 10), 45: (POTION, 7, 10), 46: (SWORD, 0, 10), 47: (SWORD, 1, 10)})
        self.dialog.Open(NPC_VID)
        self.assertEqual(self.drawn(), {5: (POTION, 0)})
        self.dialog.OnClickTabButton(1)
        self.assertEqual(self.drawn(), {5: (POTION, 7), 6: (SWORD, 0), 7: (SWORD, 0)})
        self.assertEqual(self.dialog.GetIndexFromSlotPos(5), 45)


class ShopBuyingTest(ShopCase):
    def setUp(self):
        super().setUp()
        self.stock.tabs[:] = [("A", 0), ("B", 0), ("C", 0)]
        self.stock.items.update({83: (SWORD, 1, 1500), 40: (POTION, 5, 20), 3: (POTION, 1, 20)})

    def test_buy_mode_asks_and_sends_the_shop_item_index(self):
        self.dialog.Open(NPC_VID)
        self.dialog.OnClickTabButton(2)
        self.dialog.btnBuy.Down()
        self.dialog.OnBuy()
        self.assertEqual(app.GetCursor(), app.BUY)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.SHOP_BUY_INFO)])
        self.dialog.SelectItemSlot(3)
        question = self.dialog.itemBuyQuestionDialog
        self.assertEqual(question.pos, 83)
        self.assertEqual(question.textLine.GetText(), L.DO_YOU_BUY_ITEM("Sword", 1, L.NumberToMoneyString(1500)))
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
        self.dialog.SelectItemSlot(4)
        self.dialog.UnselectItemSlot(3)
        self.assertIs(self.dialog.itemBuyQuestionDialog, question)
        sx.clickAt(question.acceptButton)
        self.assertEqual(self.net.called("SendShopBuyPacket"), [(83,)])
        self.assertIsNone(self.dialog.itemBuyQuestionDialog)
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)

    def test_cancel_sends_nothing_and_a_count_names_the_stack(self):
        self.dialog.Open(NPC_VID)
        self.dialog.AskBuyItem(40)
        question = self.dialog.itemBuyQuestionDialog
        self.assertEqual(question.textLine.GetText(), L.DO_YOU_BUY_ITEM("Potion", 5, L.NumberToMoneyString(20)))
        sx.clickAt(question.cancelButton)
        self.assertEqual(self.net.called("SendShopBuyPacket"), [])
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)

    def test_picking_up_and_dropping_on_the_inventory_asks(self):
        self.dialog.Open(NPC_VID)
        self.dialog.OnClickTabButton(1)
        self.dialog.SelectItemSlot(0)
        (owner, slotType, index, vnum, count), = self.mouse.named("AttachObject")
        self.assertEqual((owner, slotType, index, vnum, count), (self.dialog, player.SLOT_TYPE_SHOP, 40, POTION, 5))
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/pick.wav",)])
        (kind, callback), = self.mouse.named("SetCallBack")
        self.assertEqual(kind, "INVENTORY")
        self.mouse.results["GetAttachedSlotNumber"] = 40
        callback()
        self.assertEqual(self.dialog.itemBuyQuestionDialog.pos, 40)

    def test_right_clicks(self):
        # shop kind -> what a right click on slot 3 of the second tab does
        self.dialog.Open(NPC_VID)
        self.dialog.OnClickTabButton(1)
        self.dialog.UnselectItemSlot(3)
        self.assertEqual(self.net.called("SendShopBuyPacket"), [(43,)])
        self.assertIsNone(self.dialog.itemBuyQuestionDialog)
        self.dialog.Open(PLAYER_VID)
        self.dialog.UnselectItemSlot(3)
        self.assertEqual(self.dialog.itemBuyQuestionDialog.pos, 3)
        self.assertEqual(len(self.net.called("SendShopBuyPacket")), 1)

    def test_right_clicks_with_keys_held_look_up_instead_of_buying(self):
        # keys held, question open -> what the interface is asked for slot 1 of the second tab
        cases = (
            ((app.DIK_LALT,), 0, [("OpenChestDropWindow", CHEST, True)]),
            ((app.DIK_LCONTROL, app.DIK_LSHIFT), 0, [("OpenChestDropWindow", CHEST, False)]),
            ((app.DIK_LALT, app.DIK_LSHIFT), 0, [("InstantSearch", "Chest")]),
            ((), 1, []),
        )
        self.stock.tabs[:] = [("A", 0), ("B", 0)]
        self.stock.items[41] = (CHEST, 1, 5)
        interface = RecordingStandIn()
        self.dialog.BindInterface(interface)
        self.dialog.Open(NPC_VID)
        self.dialog.OnClickTabButton(1)
        for held, status, expected in cases:
            with self.subTest(held=held, status=status):
                interface.calls[:] = []
                constInfo.isItemQuestionDialog = status
                with overridden(app, IsPressed=lambda key: key in held), \
                        overridden(item, HasDropInfo=lambda vnum, main: vnum == CHEST):
                    self.dialog.UnselectItemSlot(1)
                self.assertEqual(interface.calls, expected)
                self.assertEqual(self.net.called("SendShopBuyPacket"), [])
        constInfo.isItemQuestionDialog = 0
        with overridden(app, IsPressed=lambda key: key == app.DIK_LALT), \
                overridden(item, HasDropInfo=lambda vnum, main: False):
            self.dialog.UnselectItemSlot(1)
        self.assertEqual(self.net.called("SendShopBuyPacket"), [])

    def test_remote_npc_shops_buy_without_asking(self):
        self.dialog.Open(PLAYER_VID)
        constInfo.IS_RANGE_NPC_SHOP = True
        self.dialog.UnselectItemSlot(3)
        self.dialog.AskBuyItem(40)
        self.assertEqual(self.net.called("SendShopBuyPacket"), [(3,), (40,)])
        self.assertIsNone(self.dialog.itemBuyQuestionDialog)
        self.dialog.Close()
        self.assertFalse(constInfo.IS_RANGE_NPC_SHOP)

    def test_the_own_private_shop_and_the_sell_mode_do_not_buy(self):
        self.dialog.Open(MAIN_VID)
        self.dialog.SelectItemSlot(3)
        self.dialog.Open(NPC_VID)
        self.dialog.OnSell()
        self.dialog.SelectItemSlot(3)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.SHOP_SELL_INFO), (1, L.SHOP_SELL_INFO)])
        self.assertEqual((self.mouse.named("AttachObject"), self.dialog.itemBuyQuestionDialog), ([], None))

    def test_tooltips_by_coin_type_with_drop_and_search_lines(self):
        self.stock.tabs[:] = [("A", 0), ("B", 1)]
        self.stock.items[41] = (CHEST, 1, 5)
        with overridden(item, HasDropInfo=lambda vnum, main: vnum == CHEST):
            self.dialog.Open(NPC_VID)
            self.dialog.OverInItem(3)
            self.dialog.OnClickTabButton(1)
            self.dialog.OverInItem(1)
        calls = [call for call in self.tooltip.calls if call[0] != "AppendSpace"]
        self.assertEqual(calls, [("SetShopItem", 3), ("AppendTextLine", L.ZUBRAK_INFO),
                                 ("SetShopItemBySecondaryCoin", 41),
                                 ("AppendTextLine", L.CHEST_DROP_INFO, 0xFFA7A7A7),
                                 ("AppendTextLine", L.CHEST_BASE_DROP_INFO, 0xFFA7A7A7),
                                 ("AppendTextLine", L.ZUBRAK_INFO)])
        self.tooltip.calls[:] = []
        self.mouse.results["isAttached"] = 1
        self.dialog.OverInItem(1)
        self.dialog.OverOutItem()
        self.assertEqual(self.tooltip.calls, [("HideToolTip",)])


class ShopSellingTest(ShopCase):
    def setUp(self):
        super().setUp()
        self.dialog.Open(NPC_VID)

    def test_a_plain_item_is_sold_at_once_with_the_whole_stack(self):
        self.carried(7, POTION, 200)
        self.dialog.SelectEmptySlot(0)
        self.assertEqual(self.net.called("SendShopSellPacketNew"), [(player.INVENTORY, 7, 200)])
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/money.wav",)])
        self.assertEqual(self.mouse.named("DeattachObject"), [()])

    def test_a_valuable_item_asks_with_its_price(self):
        cases = [(SWORD, 3, 9000 * 3), (GOLDEN, 200, 20)]
        for vnum, count, price in cases:
            with self.subTest(vnum=vnum):
                self.carried(7, vnum, count)
                with overridden(player, IsValuableItem=lambda *args: True):
                    self.dialog.SelectEmptySlot(0)
                question = self.dialog.questionDialog
                name = item.GetItemName()
                self.assertEqual(question.textLine.GetText(), L.DO_YOU_SELL_ITEM(name, count, price))
                self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
                self.dialog.UnselectItemSlot(0)
                player.SetItemData(7, 0, 0)
                sx.clickAt(question.acceptButton)
                self.assertEqual(self.net.called("SendShopSellPacketNew")[-1], (player.INVENTORY, 7, count))
                self.assertEqual((self.dialog.questionDialog, constInfo.GET_ITEM_QUESTION_DIALOG_STATUS()), (None, 0))
        self.assertEqual(self.net.called("SendShopBuyPacket"), [])

    def test_refusals(self):
        # what is carried -> the sound played, whether the cursor is emptied, a popup
        self.carried(7, BOUND, 1)
        self.dialog.SelectEmptySlot(0)
        self.assertEqual(self.dialog.popup.message.GetText(), L.SHOP_CANNOT_SELL_ITEM)
        self.dialog.popup.Close()
        self.assertEqual((self.dialog.popup, constInfo.GET_ITEM_QUESTION_DIALOG_STATUS()), (None, 0))
        self.carried(7, POTION, 1, slotType=player.SLOT_TYPE_SKILL)
        self.dialog.SelectEmptySlot(0)
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/loginfail.wav",)])
        self.carried(8, 0, 0)
        self.dialog.SelectEmptySlot(0)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 2)
        self.carried(7, POTION, 1)
        self.dialog.Open(PLAYER_VID)
        self.dialog.SelectEmptySlot(0)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 3)
        self.assertEqual(self.net.called("SendShopSellPacketNew"), [])


class ShopClosingTest(ShopCase):
    def test_close_ends_the_visit(self):
        self.stock.items[3] = (POTION, 1, 10)
        self.dialog.Open(NPC_VID)
        self.dialog.OnBuy()
        self.dialog.AskBuyItem(3)
        question = self.dialog.itemBuyQuestionDialog
        self.assertTrue(self.dialog.OnPressEscapeKey())
        self.assertFalse(self.dialog.IsShow() or question.IsShow())
        self.assertFalse(shop.IsOpen())
        self.assertEqual(app.GetCursor(), app.NORMAL)
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 0)
        self.assertEqual(self.tooltip.named("HideToolTip"), [()])
        self.dialog.Close()
        self.assertEqual(self.net.called("SendShopEndPacket"), [(), ()])

    def test_closing_drops_an_item_taken_from_the_shop_from_the_cursor(self):
        cases = ((player.SLOT_TYPE_SHOP, True), (player.SLOT_TYPE_PRIVATE_SHOP, True),
                 (player.SLOT_TYPE_INVENTORY, False))
        for slotType, dropped in cases:
            with self.subTest(slotType=slotType):
                mouse = CarryingMouse()
                mouse.carry(slotType, 3)
                with overridden(uiShop.mouseModule, mouseController=mouse):
                    self.dialog.Open(NPC_VID)
                    self.assertTrue(self.dialog.OnPressEscapeKey())
                self.assertEqual(mouse.named("DeattachObject"), [()] if dropped else [])

    def test_closing_the_own_private_shop_asks_and_waits_for_the_server(self):
        self.dialog.Open(MAIN_VID)
        sx.clickAt(self.dialog.btnClose)
        question = self.dialog.questionDialog
        self.assertEqual(question.textLine.GetText(), L.PRIVATE_SHOP_CLOSE_QUESTION)
        self.assertEqual(constInfo.GET_ITEM_QUESTION_DIALOG_STATUS(), 1)
        sx.clickAt(question.acceptButton)
        self.assertEqual(self.net.called("SendChatPacket"), [("/close_shop",)])
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual((self.dialog.questionDialog, constInfo.GET_ITEM_QUESTION_DIALOG_STATUS()), (None, 0))
        self.assertEqual(self.net.called("SendShopEndPacket"), [])


class MallPageDialogTest(unittest.TestCase):
    def setUp(self):
        # The packs: the sample data set's layout file, here in the test's own client folder.
        name = SAMPLE.shop_layouts.MALL_PAGE_LAYOUT_NAME
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding="cp1252") as stream:
            stream.write(SAMPLE.shop_layouts.MALL_PAGE_LAYOUT)
        self.pages = RecordingStandIn()
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())),
                                            Get=_packFile))
        self.stack.enter_context(overridden(app, ShowWebPage=self.pages.ShowWebPage,
                                            HideWebPage=self.pages.HideWebPage))
        self.dialog = uiShop.MallPageDialog()

    def tearDown(self):
        self.dialog.Close()
        self.dialog.Destroy()
        self.dialog = None
        gc.collect()
        self.stack.close()

    def test_the_page_lies_over_the_board_and_closes_with_escape(self):
        self.dialog.Open()
        (x, y) = self.dialog.GetGlobalPosition()
        self.assertEqual(self.pages.named("ShowWebPage"),
                         [(uiShop._MALL_PAGE_ADDRESS, (x + 10, y + 30, x + 610, y + 510))])
        self.assertTrue(self.dialog.IsShow())
        self.assertTrue(self.dialog.OnPressEscapeKey())
        self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.pages.named("HideWebPage"), [()])
        self.dialog.Open()
        self.assertEqual(len(self.pages.named("ShowWebPage")), 2)
        sx.clickAt(self.dialog.GetChild("titlebar").btnClose)
        self.assertFalse(self.dialog.IsShow())

    def test_the_page_address_is_a_checked_setting(self):
        self.assertTrue(uiShop._MALL_PAGE_ADDRESS.endswith("/08_mall/game_mall/login_fail.htm"))
        self.assertTrue(_py2compat.is_web_address(uiShop._MALL_PAGE_ADDRESS))


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


if __name__ == "__main__":
    unittest.main()
