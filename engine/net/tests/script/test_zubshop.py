"""The zubshop module as the offline-shop boards use it, in a client without item tables."""
import unittest

import zubshop

FUNCTIONS = (
    "SendShopCreate SendForceCloseShop SendOpenShop SendOpenShopOwner SendBuyItem SendAddItem SendRemoveItem "
    "SendEditItem SendFilterRequest SendRandomSearchFillRequest SendOfferCreate SendOfferAccept SendOfferCancel "
    "SendOfferListRequest SendSafeboxOpen SendSafeboxGetItem SendSafeboxGetValutes SendSafeboxClose "
    "SendOffersListClose SendCloseMyShopBoard SendCloseShopGuestBoard SendAuctionListRequest "
    "SendAuctionOpenAuction SendAuctionAddOffer SendAuctionExitFrom SendAuctionCreate SendMyAuctionOpen "
    "SendMyAuctionClose SendMyAuctionCancel GetFilterHistory RegisterFilterHistory GetItemNames "
    "SetSearchShopBoard SetBusinessBoard GetBusinessBoard SetInventoryWindow SetShopSkinBoard GetShopSkinBoard "
    "AddItemOnShop AddItemOnAuction HideShopNames ShowShopNames SendMoveShopEntity GetFirstEmptyCell "
    "CheckShopSpace GetItemHash GetItemPriceCache RegisterItemPriceCache LoadNotifications "
    "SendNotificationListRequest SendNotificationListClose RegisterNotification GetNotifications "
    "SendPriceAverageRequest SendShopDecorationUse SendShopMoveItem SendOpenShopVID"
).split()

ATTRS = ((1, 2), (3, 4), (5, 6), (7, 8), (9, 10))


class Board:
    def __init__(self):
        self.calls = []

    def InsertItemInSlot(self, window, slot):
        self.calls.append(("InsertItemInSlot", window, slot))


class ZubshopModuleTest(unittest.TestCase):
    def tearDown(self):
        zubshop.SetBusinessBoard(None)
        zubshop.SetShopSkinBoard(None)

    def test_every_function_is_there(self):
        self.assertEqual(len(FUNCTIONS), 57)
        for name in FUNCTIONS:
            self.assertTrue(callable(getattr(zubshop, name)), name)

    def test_bad_arguments_raise_and_change_nothing(self):
        calls = (
            lambda: zubshop.SendOpenShop(),
            lambda: zubshop.SendOpenShop("1"),
            lambda: zubshop.SendFilterRequest(1, 1, 1, (1, 2), (1, 2), ATTRS, (1, 2)),
            lambda: zubshop.RegisterFilterHistory(1, "x", 1, 1, (1, 2), (1, 2), ATTRS),
            lambda: zubshop.RegisterItemPriceCache(1, 0, 1),
            lambda: zubshop.SetBusinessBoard(),
            lambda: zubshop.GetItemHash(1, 1, (0, 0, 0), ((0, 0),) * 7),
        )
        for call in calls:
            with self.assertRaises(TypeError):
                call()
        self.assertEqual(zubshop.GetFilterHistory(), [])
        self.assertIsNone(zubshop.GetItemPriceCache(1, 0, 1))

    def test_requests_answer_none(self):
        self.assertIsNone(zubshop.SendShopCreate())
        self.assertIsNone(zubshop.SendFilterRequest("name", 1, 2, (1, 2), (3, 4), ATTRS, (5, 6)))
        self.assertIsNone(zubshop.SendCloseMyShopBoard())
        self.assertIsNone(zubshop.SendOpenShopVID(5))

    def test_boards_are_registered_without_being_kept(self):
        board = Board()
        self.assertIsNone(zubshop.GetBusinessBoard())
        zubshop.SetBusinessBoard(board)
        self.assertIs(zubshop.GetBusinessBoard(), board)
        zubshop.AddItemOnShop(1, 7)
        zubshop.AddItemOnAuction(1, 8)  # the board has no such method: skipped
        self.assertEqual(board.calls, [("InsertItemInSlot", 1, 7)])
        zubshop.SetShopSkinBoard(board)
        self.assertIs(zubshop.GetShopSkinBoard(), board)
        zubshop.SetBusinessBoard(None)
        self.assertIsNone(zubshop.GetBusinessBoard())

    def test_the_search_history_keeps_what_was_searched(self):
        zubshop.RegisterFilterHistory(3, "Blade", 1, 2, (10, 20), (30, 40), ATTRS, (50, 60))
        history = zubshop.GetFilterHistory()
        self.assertEqual(len(history), 1)
        self.assertEqual((history[0]["name"], history[0]["count"], history[0]["sash"], history[0]["alchemy"]),
                         ("Blade", 3, 50, 60))
        self.assertEqual(history[0]["attrs"], list(ATTRS))

    def test_prices_are_proposed_for_the_same_item(self):
        zubshop.RegisterItemPriceCache(19, 0, 4, 400)
        self.assertEqual(zubshop.GetItemPriceCache(19, 0, 2), {"value": 200})
        self.assertEqual(zubshop.GetItemPriceCache(19, 77, 4), {"value": 400})
        self.assertIsNone(zubshop.GetItemPriceCache(20, 0, 4))

    def test_items_of_an_empty_table_hash_to_zero(self):
        self.assertEqual(zubshop.GetItemHash(19, 1, (0, 0, 0, 0), ((0, 0),) * 7), 0)
        self.assertEqual(zubshop.GetItemNames(), [])


if __name__ == "__main__":
    unittest.main()
