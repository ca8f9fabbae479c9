"""The game window's item-shop callbacks over the real item shop module and a recording
stand-in for the interface owner: the calls of the item-shop packet by name, and the shop's
server commands through the real command parser, malformed ones included."""
import unittest

import configfixture
import gamefixture as gx
import gamewindowfixture as gw
from uifixture import overridden

import localeInfo
import uiItemShopNew as shop

game = gw.game

_LOADED_FOR_ITS_BODY = (configfixture,)


class GameItemShopTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.chat = self.contexts.enter_context(gx.recordedEngineModule(game, "chat"))
        shop.ItemShopClear(-1)
        shop.ItemShopLogClear()
        self.addCleanup(shop.ItemShopLogClear)
        self.addCleanup(shop.ItemShopClear, -1)
        self.window = self.makeWindow()
        self.window.Open()
        self.interface = self.standIns.interface()
        del self.standIns.log[:]

    def interfaceCalls(self):
        return [call for call in self.standIns.log if call[0].startswith(("ItemShop", "OpenItemShop"))]

    def test_the_shop_module_is_the_real_one(self):
        self.assertIs(game.uiItemShopNew, shop)

    def test_a_catalogue_answer_fills_the_catalogue_and_reaches_the_interface_in_order(self):
        window = self.window
        window.ItemShopSetDragonCoin(600, 0)
        window.ItemShopHideLoading()
        window.ItemShopClear(4)
        window.ItemShopAppendItem(2, 5, 77, 2, 3000000000, 5, 6, 4, 7, 8, 9, 10)
        window.ItemShopAppendItem(2, 5, 78, 3, 10, 0, 0, 0, 0, 0, 1)
        window.ItemShopOpenMainPage()
        self.assertEqual(shop.UPDATE_TIME, 4)
        self.assertEqual(shop.itemshopData[2][5], [[77, 2, 3000000000, 5, 6, 4, 7, 8, 9, 10],
                                                   [78, 3, 10, 0, 0, 0, 0, 0, 1, 0]])
        self.assertEqual(self.interfaceCalls(), [("ItemShopSetDragonCoin", 600, 0), ("ItemShopHideLoading",),
                                                 ("OpenItemShopMainWindow",)])

    def test_an_unchanged_catalogue_stays_and_the_main_page_still_opens(self):
        self.window.ItemShopClear(4)
        self.window.ItemShopAppendItem(1, 0, 5, 6, 7, 0, 0, 0, 0, 0, 1)
        before = [list(items) for items in shop.itemshopData[1]]
        self.window.ItemShopSetDragonCoin(1, 0)
        self.window.ItemShopHideLoading()
        self.window.ItemShopOpenMainPage()
        self.assertEqual(([list(items) for items in shop.itemshopData[1]], shop.UPDATE_TIME), (before, 4))

    def test_an_item_update_changes_the_entry_then_tells_the_interface(self):
        self.window.ItemShopAppendItem(1, 0, 88, 1, 100, 0, 0, 0, 0, 0, 5, 1)
        self.window.ItemShopUpdateItem(88, 2, 3000000000, 5, 6, 4, 7, 8, 9)
        self.assertEqual(shop.itemshopData[1][0][0], [88, 2, 3000000000, 5, 6, 4, 7, 8, 9, 1])
        self.assertEqual(self.interfaceCalls(), [("ItemShopUpdateItem", 88, 9)])

    def test_a_purchase_log_answer_rebuilds_the_log_and_opens_the_purchases_page(self):
        shop.ItemShopAppendLog("2020-01-01 00:00:00", 1, "old", "ip", 1, 1, 1)
        self.window.ItemShopHideLoading()
        self.window.ItemShopLogClear()
        self.window.ItemShopAppendLog("2024-03-07 12:34:56", 11, "buyer", "10.0.0.1", 12, 13, 5000000000)
        self.window.ItemShopPurchasesWindow()
        self.assertEqual(shop.playerLog, [["07/03/2024 12:34", 11, "buyer", "10.0.0.1", 12, 13, 5000000000]])
        self.assertEqual(self.interfaceCalls(), [("ItemShopHideLoading",), ("ItemShopPurchasesWindow",)])

    def test_the_coin_command_sets_the_shop_and_the_wheel_balance(self):
        wheel = gw.StandIn(self.standIns.log)
        for (switch, wheelWindow, wheelCalls) in ((1, wheel, [(3000000000,)]), (1, None, []), (0, wheel, [])):
            with self.subTest(switch=switch, wheel=wheelWindow is not None):
                del self.standIns.log[:]
                self.interface.wndMultiWheel = wheelWindow
                with overridden(game.app, QEL_ENABLE_WHEEL_OF_FORTUNE=switch):
                    self.assertEqual(self.command("SetDragonCoin 3000000000 5"), 1)
                self.assertEqual(self.interfaceCalls(), [("ItemShopSetDragonCoin", 3000000000, 5)])
                self.assertEqual(self.standIns.named("SetDragonCoin"), wheelCalls)

    def test_the_log_command_joins_its_date_and_time_words(self):
        self.assertEqual(self.command("ItemShopAppendLog 2024-03-07 12:34:56 1700000000 buyer 10.0.0.1 27001 3 "
                                      "5000000000"), 1)
        self.window.ItemShopAppendLog("2024-03-07 12:34:56", 1700000000, "buyer", "10.0.0.1", 27001, 3, 5000000000)
        self.assertEqual(shop.playerLog, [["07/03/2024 12:34", 1700000000, "buyer", "10.0.0.1", 27001, 3,
                                           5000000000]] * 2)

    def test_force_close_goes_to_the_interface(self):
        self.assertEqual(self.command("ItemShopForceClose"), 1)
        self.assertEqual(self.interfaceCalls(), [("ItemShopForceClose",)])

    def test_coin_refresh_reaches_only_a_shop_window_that_exists(self):
        self.interface.wndMultiWheel = None
        self.assertEqual(self.command("refresh_coins 10 20"), 1)
        self.assertEqual((self.interfaceCalls(), self.standIns.named("SetDragonCoin")), ([], []))
        self.interface.wndItemShop = gw.StandIn(self.standIns.log)
        self.assertEqual(self.command("refresh_coins 10 5000000000"), 1)
        self.assertEqual(self.standIns.named("SetDragonCoin"), [(10, 5000000000)])

    def test_a_refused_purchase_is_told_in_the_chat(self):
        for (code, key) in (("0", "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_EP"), ("1", "ITEMSHOP_BUY_FAIL_NOT_ENOUGH_MP"),
                            ("2", "ITEMSHOP_BUY_FAIL_CASH_ONLY"), ("3", "ITEMSHOP_BUY_FAIL_INVENTORY_FULL"),
                            ("7", "ITEMSHOP_BUY_FAIL_UNKNOWN"), ("-1", "ITEMSHOP_BUY_FAIL_UNKNOWN")):
            with self.subTest(code=code):
                del self.chat.calls[:]
                self.assertEqual(self.command("ishop_buy_fail " + code), 1)
                self.assertEqual(self.chat.called("AppendChat"), [(game.chat.CHAT_TYPE_INFO, getattr(localeInfo, key))])

    def test_malformed_shop_commands_are_refused_with_a_log_line(self):
        for line in ("SetDragonCoin many 5", "SetDragonCoin 5", "ishop_buy_fail x",
                     "ItemShopAppendLog 2024-03-07 12:34:56 then buyer ip 1 2 3", "refresh_coins 1"):
            with self.subTest(line=line):
                del self.errors[:]
                self.assertEqual(self.command(line), 0)
                self.assertEqual(len(self.errors), 1, self.errors)
        self.assertEqual(shop.playerLog, [])
        self.assertEqual(self.interfaceCalls(), [])


if __name__ == "__main__":
    unittest.main()
