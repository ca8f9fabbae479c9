"""The shop module seen from the shop windows: opening, the empty shop and the private-shop stock."""
import unittest

import shop


class ShopModuleTest(unittest.TestCase):
    def tearDown(self):
        shop.Close()
        shop.ClearPrivateShopStock()

    def test_constants(self):
        self.assertEqual(shop.SHOP_SLOT_COUNT, 40)
        self.assertEqual((shop.SHOP_COIN_TYPE_GOLD, shop.SHOP_COIN_TYPE_SECONDARY_COIN), (0, 1))

    def test_open_and_close(self):
        shop.Open()
        self.assertEqual((shop.IsOpen(), shop.IsPrivateShop(), shop.IsMainPlayerPrivateShop()), (1, 0, 0))
        shop.Open(1, 1)
        self.assertEqual((shop.IsOpen(), shop.IsPrivateShop(), shop.IsMainPlayerPrivateShop()), (1, 1, 1))
        shop.Close()
        self.assertEqual((shop.IsOpen(), shop.IsPrivateShop(), shop.IsMainPlayerPrivateShop()), (0, 0, 0))
        self.assertIsNone(shop.Open("yes"))
        self.assertEqual(shop.IsOpen(), 0)

    def test_the_empty_shop(self):
        self.assertEqual(shop.GetTabCount(), 1)
        self.assertEqual((shop.GetTabName(0), shop.GetTabCoinType(0)), ("", 0))
        self.assertEqual((shop.GetTabName(1), shop.GetTabCoinType(1)), (None, 255))
        self.assertEqual((shop.GetItemID(0), shop.GetItemCount(119), shop.GetItemPrice(45)), (0, 0, 0))
        self.assertEqual(shop.GetItemAttribute(0, 6), (0, 0))
        self.assertEqual(shop.GetBuyWithItem(0, 9), (0, 0))

    def test_positions_beyond_the_tabs_answer_nothing(self):
        self.assertEqual(shop.GetItemID(120), 0)
        self.assertEqual(shop.GetItemVarekSocket(-1, 0), 0)
        self.assertEqual(shop.GetItemAttribute(0, 7), (0, 0))
        self.assertEqual(shop.GetBuyWithItem(0, 10), (0, 0))

    def test_stock_prices_by_position(self):
        shop.AddPrivateShopItemStock(1, 4, 0, 2 ** 40)
        shop.AddPrivateShopItemStock(1, 5, 1, 10)
        shop.AddPrivateShopItemStock(1, 4, 2, 30)
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 4), 30)
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 5), 10)
        self.assertEqual(shop.GetPrivateShopItemPrice(2, 4), 0)
        shop.DelPrivateShopItemStock(1, 5)
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 5), 0)
        shop.AddPrivateShopItemStock(1, 6, 0, 2 ** 40)
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 6), 2 ** 40)
        shop.ClearPrivateShopStock()
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 4), 0)

    def test_building_keeps_the_stock(self):
        shop.AddPrivateShopItemStock(1, 8, 0, 99)
        self.assertIsNone(shop.BuildPrivateShop("My shop"))
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 8), 99)

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(shop.GetItemID("0"))
        self.assertIsNone(shop.GetTabName())
        self.assertIsNone(shop.AddPrivateShopItemStock(1, 4, 0))
        self.assertEqual(shop.GetPrivateShopItemPrice(1, 4), 0)
        self.assertIsNone(shop.BuildPrivateShop(5))


if __name__ == "__main__":
    unittest.main()
