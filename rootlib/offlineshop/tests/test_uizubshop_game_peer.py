"""The offline-shop search and guest boards in the game phase against the protocol peer: the
account logs in, picks its character and enters the game through the real network layer; the
search board asks for a seller's shop, the peer answers with the shop's record, which the real
receiver and the engine's offline-shop client hand to the registered search board; buying the
marked item sends the purchase, and the peer's answer takes the item out of the open board; a
random fill shows the peer's search result; an auction opens with its offer and a bid comes back
as its newest offer."""
import contextlib
import importlib
import struct
import unittest

import app
import ime
import item

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from peerfixture import Peer, Phases, enterGame, leaveGame, logIn, pumpUntil

uizubshop = importlib.import_module("uizubshop")

_LOADED_FOR_THEIR_BODIES = (configfixture,)
SWORD = 19
SELLER = 7
# What the peer's sellers offer: one sword, this id, this price.
ITEM_ID, PRICE = 41, 15000


class GameWindow(object):
    """Stands in for the game window: takes the engine's calls and writes them down."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def request(subheader, payload=b""):
    return bytes((119,)) + struct.pack("<HB", 4 + len(payload), subheader) + payload


def setUpModule():
    global _peer, _game, _contexts
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=2)])
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = Peer()
    logIn(_peer, Phases())
    _game = GameWindow()
    enterGame(_peer, _game)


def tearDownModule():
    leaveGame()
    _peer.close()
    _contexts.close()
    ime.Disable()
    sx.stopDevice()


class ZubshopGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.board = uizubshop.ZubrakSearchShopBoard()
        self.addCleanup(self.board.Destroy)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_a_sellers_shop_opens_with_the_requested_item_marked_and_a_purchase_empties_it(self):
        guest = self.board.shopGuestBoard
        self.board.RequestOpenSellerShop(SELLER, SWORD, 1, PRICE)
        self.assertEqual(_peer.next(), request(3, struct.pack("<I", SELLER)))
        self.assertTrue(pumpUntil(lambda: guest.IsShow()))
        self.assertEqual(guest.shopInfo["id"], SELLER)
        self.assertEqual(guest.shopInfo["name"], "Corner")
        self.assertEqual([(cell, entry["id"], entry["vnum"], entry["price"]) for cell, entry in
                          guest.shopInfo["items"].items()], [(0, ITEM_ID, SWORD, PRICE)])
        self.assertEqual(guest.markedInfo, (SWORD, 1, PRICE))

        with overridden(app, IsPressed=lambda key: 0):
            guest._OnClickItemSlot(0)
        guest._OnAcceptBuyItemQuestion()
        self.assertEqual(_peer.next(), request(5, struct.pack("<IIBq", SELLER, ITEM_ID, 0, PRICE)))
        self.assertTrue(pumpUntil(lambda: not guest.shopInfo["items"]))

        guest.Close()
        self.assertEqual(_peer.next(), request(29))

    def test_a_random_fill_shows_the_peers_result(self):
        self.board.Open()
        self.assertEqual(_peer.next(), request(10))
        self.assertTrue(pumpUntil(lambda: self.board.IsShow()))
        self.assertEqual([(entry["id"], entry["owner"], entry["vnum"], entry["price"], entry["seller_name"])
                          for entry in self.board.items], [(ITEM_ID, SELLER, SWORD, PRICE, "Seller")])
        row = self.board.resultItems[0]
        self.assertEqual((row.GetId(), row.sellerName.GetText()), (ITEM_ID, "Seller"))

    def test_an_auction_opens_and_a_bid_comes_back_as_its_newest_offer(self):
        guest = self.board.auctionGuestBoard
        row = self.board.resultItems[0]
        row.Setup({"id": 1, "owner": 9, "vnum": SWORD, "count": 1, "price": 5000, "priceavg": 0,
                   "seller_name": "Owner", "duration": 90, "is_auction": True, "sockets": [0] * 4,
                   "attrs": [(0, 0)] * 7})
        row._OnClickOpenSellingBoardButton()
        self.assertEqual(_peer.next(), request(20, struct.pack("<I", 9)))
        self.assertTrue(pumpUntil(lambda: guest.IsShow()))
        self.assertEqual([offer["price"] for offer in guest.offers], [6000])
        self.assertEqual(guest.minRaise, 6600)
        guest._OnClickRaiseAuction()
        guest.moneyInputDialog.SetValue("7000")
        with overridden(uizubshop.player, GetElk=lambda: 10 ** 6):
            guest._OnAcceptRaiseAuctionInput()
        self.assertEqual(_peer.next(), request(25, struct.pack("<Iq", 9, 7000)))
        self.assertTrue(pumpUntil(lambda: len(guest.offers) == 2))
        self.assertEqual(guest.offers[0]["price"], 7000)
        self.assertEqual(guest.minRaise, 7700)
        guest.Close()
        self.assertEqual(_peer.next(), request(26, struct.pack("<I", 9)))


if __name__ == "__main__":
    unittest.main()
