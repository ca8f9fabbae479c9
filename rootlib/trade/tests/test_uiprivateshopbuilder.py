"""The private shop: the price registry and building flag, the builder window over the real
player items and the engine's private-shop stock (placing, moving, removing, pricing, building,
closing), and the advertisement boards above shop owners."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule

import app  # noqa: E402
import chr  # noqa: E402
import ime  # noqa: E402
import item  # noqa: E402
import player  # noqa: E402
import systemSetting  # noqa: E402
import ui  # noqa: E402
import wndMgr  # noqa: E402
import uiPrivateShopBuilder  # noqa: E402

L = localeInfo = configfixture.localeInfo
M = uiPrivateShopBuilder
POTION, SWORD, BOUND = 27001, 19, 72726


def setUpModule():
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(BOUND, "Bound", antiFlags=item.ANTIFLAG_MYSHOP)])


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


class RegistryTest(unittest.TestCase):
    def tearDown(self):
        M.Clear()

    def test_prices_are_remembered_by_item_number(self):
        M.Clear()
        self.assertFalse(M.IsPrivateShopItemPriceList())
        self.assertEqual(M.GetPrivateShopItemPrice(POTION), 0)
        M.SetPrivateShopItemPrice(str(POTION), "1500")
        M.SetPrivateShopItemPrice("x", "1")
        M.SetPrivateShopItemPrice(SWORD, "lots")
        self.assertTrue(M.IsPrivateShopItemPriceList())
        self.assertEqual(M.GetPrivateShopItemPrice(POTION), 1500)
        self.assertEqual(M.g_itemPriceDict, {POTION: 1500})

    def test_the_building_flag(self):
        for ownShopOpen, building, expected in ((0, False, False), (0, True, True), (1, False, True)):
            with self.subTest(ownShopOpen=ownShopOpen, building=building), \
                    overridden(player, IsOpenPrivateShop=lambda: ownShopOpen), \
                    overridden(M, g_isBuildingPrivateShop=building):
                self.assertEqual(M.IsBuildingPrivateShop(), expected)
        M.g_isBuildingPrivateShop = True
        M.Clear()
        self.assertFalse(M.g_isBuildingPrivateShop)


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.shop = self.stack.enter_context(recordedEngineModule(M, "shop"))
        self.snd = self.stack.enter_context(recordedEngineModule(M, "snd"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.mouse = RecordingStandIn(results={"isAttached": 0})
        self.stack.enter_context(overridden(M, chat=self.chat))
        self.stack.enter_context(overridden(M.mouseModule, mouseController=self.mouse))
        self.cells = {3: (POTION, 1), 4: (SWORD, 2), 5: (BOUND, 1)}
        for cell, (vnum, count) in self.cells.items():
            player.SetItemData(cell, vnum, count)
        self.tooltip = RecordingStandIn()
        self.window = M.PrivateShopBuilder()
        self.window.SetItemToolTip(self.tooltip)
        self.window.Hide()
        M.Clear()

    def tearDown(self):
        # The window manager hands the focus back to the window that held it before.
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.window.Close()
        self.window.Destroy()
        self.window = None
        self.wnd = None
        for cell in self.cells:
            player.SetItemData(cell, 0, 0)
        M.Clear()
        gc.collect()
        self.stack.close()

    def place(self, cell, shopSlot, price, slotType=player.SLOT_TYPE_INVENTORY):
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=cell)
        self.window.OnSelectEmptySlot(shopSlot)
        self.mouse.results["isAttached"] = 0
        board = self.window.priceInputBoard
        if board is not None and price is not None:
            board.inputValue.SetText(str(price))
            self.window.AcceptInputPrice()
        return board

    def drawn(self):
        hWnd, shown = self.window.itemSlot.hWnd, {}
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

    def test_titles(self):
        for title, shown in (("a" * 25, "a" * 25), ("b" * 26, "b" * 22 + "...")):
            with self.subTest(length=len(title)):
                self.window.Open(title)
                self.assertEqual(self.window.nameLine.GetText(), shown)
                self.assertTrue(M.g_isBuildingPrivateShop)
        self.place(3, 0, 100)
        sx.clickAt(self.window.btnOk)
        self.assertEqual(self.shop.called("BuildPrivateShop"), [("b" * 26,)])
        self.assertFalse(self.window.IsShow() or M.g_isBuildingPrivateShop)

    def test_placing_moving_and_removing(self):
        self.window.Open("Shop")
        self.place(3, 3, 100)
        self.place(4, 5, 250)
        self.assertEqual(self.window.itemStock, {3: (player.INVENTORY, 3), 5: (player.INVENTORY, 4)})
        self.assertEqual(self.drawn(), {3: (POTION, 0), 5: (SWORD, 2)})
        self.place(3, 7, 120)
        self.assertEqual(self.window.itemStock, {7: (player.INVENTORY, 3), 5: (player.INVENTORY, 4)})
        self.assertEqual(self.shop.called("DelPrivateShopItemStock"), [(player.INVENTORY, 3)])
        self.assertEqual(self.shop.called("AddPrivateShopItemStock"),
                         [(player.INVENTORY, 3, 3, 100), (player.INVENTORY, 4, 5, 250), (player.INVENTORY, 3, 7, 120)])
        self.mouse.results.update(isAttached=1, GetAttachedType=player.SLOT_TYPE_INVENTORY, GetAttachedSlotNumber=4)
        self.window.OnSelectItemSlot(7)
        self.assertEqual(self.snd.called("PlaySound")[-1], ("sound/ui/loginfail.wav",))
        self.assertIn(7, self.window.itemStock)
        self.mouse.results["isAttached"] = 0
        self.window.OnSelectItemSlot(7)
        self.assertEqual(self.window.itemStock, {5: (player.INVENTORY, 4)})
        self.assertEqual(self.drawn(), {5: (SWORD, 2)})
        self.window.OnOverInItem(5)
        self.window.OnOverInItem(6)
        self.assertEqual(self.tooltip.named("SetPrivateShopBuilderItem"), [(player.INVENTORY, 4, 5)])

    def test_refused_placements_and_prices(self):
        self.window.Open("Shop")
        self.place(5, 0, None)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.PRIVATE_SHOP_CANNOT_SELL_ITEM)])
        self.assertIsNone(self.window.priceInputBoard)
        self.place(3, 0, None, slotType=player.SLOT_TYPE_SKILL)
        self.assertIsNone(self.window.priceInputBoard)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 2)
        for price in ("", "0", "12a", "-5"):
            with self.subTest(price=price):
                board = self.place(3, 0, price)
                self.assertIs(self.window.priceInputBoard, board)
        self.window.CancelInputPrice()
        self.assertEqual((self.window.itemStock, self.shop.called("AddPrivateShopItemStock")), ({}, []))
        self.assertEqual(len(self.chat.calls), 1)

    def test_the_storages_that_may_sell(self):
        self.window.Open("Shop")
        storages = (player.SLOT_TYPE_UPGRADE_INVENTORY, player.SLOT_TYPE_GIFTBOX_INVENTORY,
                    player.SLOT_TYPE_BOOK_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                    player.SLOT_TYPE_STONE_INVENTORY)
        for special, slotTypes in ((1, storages + (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY,)),
                                   (0, (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY,))):
            with self.subTest(special=special), overridden(M.app, QEL_ENABLE_SPECIAL_STORAGE=special):
                for slotType in slotTypes:
                    self.window.CancelInputPrice()
                    self.assertIsNotNone(self.place(8, 0, None, slotType=slotType), slotType)
                if not special:
                    for slotType in storages:
                        self.window.CancelInputPrice()
                        self.assertIsNone(self.place(8, 0, None, slotType=slotType), slotType)
        self.assertEqual(self.shop.called("AddPrivateShopItemStock"), [])

    def test_remembered_prices_need_the_servers_list(self):
        self.window.Open("Shop")
        self.place(3, 0, 700)
        board = self.place(3, 1, None)
        self.assertEqual(board.inputValue.GetText(), "")
        self.window.CancelInputPrice()
        M.SetPrivateShopItemPrice(SWORD, "90")
        self.place(3, 1, 800)
        board = self.place(3, 2, None)
        self.assertEqual(board.inputValue.GetText(), "800")

    def test_ok_without_items_and_closing(self):
        self.window.Open("Shop")
        self.window.OnOk()
        self.assertTrue(self.window.IsShow())
        self.place(3, 0, 10)
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow() or M.g_isBuildingPrivateShop)
        self.assertEqual((self.window.itemStock, self.window.title), ({}, ""))
        self.assertEqual(self.shop.called("BuildPrivateShop"), [])
        self.assertGreaterEqual(len(self.shop.called("ClearPrivateShopStock")), 2)


class AdvertisementBoardTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = self.stack.enter_context(recordedEngineModule(M, "net"))
        self.showAll = [True]
        self.points = {1: (300, 200), 2: (500, 400)}
        self.stack.enter_context(overridden(systemSetting, IsShowSalesText=lambda: self.showAll[0]))
        self.stack.enter_context(overridden(chr, GetProjectPosition=lambda vid, height:
                                            self.points.get(vid, (-100, -100)) if height == 220 else None))
        self.stack.enter_context(overridden(player, GetMainCharacterIndex=lambda: 2))
        M.Clear()
        self.boards = {}

    def tearDown(self):
        self.boards = None
        M.Clear()
        gc.collect()
        self.stack.close()

    def open(self, vid, title):
        board = M.PrivateShopAdvertisementBoard()
        board.Open(vid, title)
        self.boards[vid] = board
        return board

    def test_size_place_and_click(self):
        board = self.open(1, "0123456789")
        # 20 pixels high as asked, or the thin board's smallest frame where that is taller
        height = max(20, 2 * ui.ThinBoard.CORNER_HEIGHT)
        self.assertEqual((board.GetWidth(), board.GetHeight()), (80, height))
        self.assertEqual(self.open(3, "").GetWidth(), max(20, 2 * ui.ThinBoard.CORNER_WIDTH))
        board.OnUpdate()
        self.assertEqual(board.GetGlobalPosition(), (300 - 40, 200 - height // 2))
        self.points[1] = (310, 210)
        board.OnUpdate()
        self.assertEqual(board.GetGlobalPosition(), (270, 210 - height // 2))
        self.assertTrue(board.OnMouseLeftButtonUp())
        self.assertEqual(self.net.called("SendOnClickPacket"), [(1,)])
        self.assertIs(M.g_privateShopAdvertisementBoardDict[1], board)

    def test_only_the_own_sign_while_the_option_is_off(self):
        other = self.open(1, "Other")
        own = self.open(2, "Mine, a longer title")
        self.showAll[0] = False
        other.OnUpdate()
        self.assertFalse(other.IsShow())
        self.assertTrue(own.IsShow())
        self.assertEqual(own.GetGlobalPosition(), (500 - own.GetWidth() // 2, 400 - own.GetHeight() // 2))
        self.showAll[0] = True
        M.UpdateADBoard()
        self.assertTrue(other.IsShow())
        M.DeleteADBoard(1)
        M.DeleteADBoard(9)
        self.assertEqual(list(M.g_privateShopAdvertisementBoardDict), [2])

    def test_a_board_without_an_owner_does_nothing(self):
        board = M.PrivateShopAdvertisementBoard()
        self.assertIsNone(board.OnMouseLeftButtonUp())
        board.OnUpdate()
        self.assertEqual(self.net.calls, [])


class ChequePriceTest(unittest.TestCase):
    """The builder with the cheque currency on: the price board's second amount."""

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.addCleanup(self.stack.close)
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(configfixture.freshModule("uiCommon", ENABLE_CHEQUE_SYSTEM=1))
        builder = self.stack.enter_context(configfixture.freshModule("uiPrivateShopBuilder", ENABLE_CHEQUE_SYSTEM=1))
        self.stack.enter_context(overridden(app, ENABLE_CHEQUE_SYSTEM=1))
        # The cheque locale's amount text, which the gold-only locale tables lack.
        self.stack.enter_context(overridden(L, NumberToGoldNotText=lambda n: "%s " % L.MoneyFormat(n)))
        self.shop = RecordingStandIn(SHOP_SLOT_COUNT=M.shop.SHOP_SLOT_COUNT)
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.stack.enter_context(overridden(builder, shop=self.shop, chat=self.chat))
        self.mouse = RecordingStandIn(results={"isAttached": 1, "GetAttachedType": player.SLOT_TYPE_INVENTORY,
                                               "GetAttachedSlotNumber": 3})
        self.stack.enter_context(overridden(builder.mouseModule, mouseController=self.mouse))
        player.SetItemData(3, POTION, 1)
        self.addCleanup(player.SetItemData, 3, 0, 0)
        self.builder = builder
        self.window = builder.PrivateShopBuilder()
        self.window.SetItemToolTip(RecordingStandIn())
        self.window.Open("Shop")

    def tearDown(self):
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.window.Close()
        self.window.Destroy()
        self.window = None
        self.builder.Clear()
        gc.collect()

    def test_either_amount_may_be_zero_but_not_both(self):
        self.window.OnSelectEmptySlot(0)
        board = self.window.priceInputBoard
        for gold, cheque in (("", "1"), ("1", ""), ("1a", "1"), ("0", "0")):
            with self.subTest(gold=gold, cheque=cheque):
                board.inputValue.SetText(gold)
                board.inputChequeValue.SetText(cheque)
                self.assertIsNone(self.window.AcceptInputPrice())
                self.assertIs(self.window.priceInputBoard, board)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.CHEQUE_NO_ADD_SALE_PRICE)])
        board.inputValue.SetText("0")
        board.inputChequeValue.SetText("5")
        self.assertTrue(self.window.AcceptInputPrice())
        self.assertEqual(self.shop.named("AddPrivateShopItemStock"), [(player.INVENTORY, 3, 0, 0, 5)])
        self.assertIsNone(self.window.priceInputBoard)


if __name__ == "__main__":
    unittest.main()
