"""The offline-shop boards against the protocol peer: the account logs in at the peer's game
server through the real network layer, and what the search board, its result rows, the shop
guest board and the auction boards send when clicked arrives at the peer byte for byte: the
random fill, the search with its filters, opening a seller's shop, buying, an offer, opening
an auction, a bid and leaving it, and the auction list."""
import gc
import importlib
import os
import struct
import unittest

import app
import ime
import item
import net
import player

import configfixture
from bootstrapfixture import SAMPLE
import gamedatafixture as gd
import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import Peer, Phases, logIn
from uifixture import workingFolder

uizubshop = importlib.import_module("uizubshop")

# Imported for its body: the real locale module loads the sample data set's texts.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

SWORD = 19


def writeSamplePictures():
    """The sample data set's offline-shop pictures in the working folder, so the boards have the
    sizes they lay themselves out by."""
    for name, data in SAMPLE.zubshop_data.pictures().items():
        if name.startswith("d:"):
            continue
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)


def setUpModule():
    global _peer, _phases, _contexts
    _contexts = [workingFolder(), sx.pictures()]
    for context in _contexts:
        context.__enter__()
    writeSamplePictures()
    sx.startDevice()
    ime.Enable()
    gd.loadItems([gd.itemRecord(SWORD, "Sword", item.ITEM_TYPE_WEAPON, size=2)])
    _peer = Peer()
    _phases = Phases()
    logIn(_peer, _phases)


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    ime.Disable()
    gc.collect()
    sx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


def request(subheader, payload=b""):
    """An offline-shop request as the peer takes it: header, whole size, sub-header, body."""
    return bytes((119,)) + struct.pack("<HB", 4 + len(payload), subheader) + payload


def hit(**extra):
    data = {"id": 41, "owner": 7, "vnum": SWORD, "count": 1, "transmutation": 0, "attrs": [(0, 0)] * 7,
            "sockets": [0] * 4, "window": 1, "cell": 0, "hash": 0, "price": 50000, "priceavg": 0,
            "seller_name": "Seller", "duration": 90, "is_auction": False}
    data.update(extra)
    return data


def centre(window):
    return window.GetWidth() // 2, window.GetHeight() // 2


class ZubshopPeerTest(unittest.TestCase):
    def setUp(self):
        patch = overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)
        self.board = uizubshop.ZubrakSearchShopBoard()
        self.addCleanup(self.board.Destroy)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def click(self, window):
        sx.clickAt(window, *centre(window))

    def test_opening_asks_for_a_random_fill_and_the_search_sends_its_filters(self):
        self.board.Open()
        self.assertEqual(_peer.next(), request(10))
        self.board.SetSearchResultItems([hit()])
        self.board.inputNameEdit.SetText("Sword")
        self.board.itemPriceMinEdit.SetText("2k")
        self.board.itemLevelMaxEdit.SetText("40")
        self.click(self.board.searchButton)
        name = b"Sword" + bytes(48 - 5)
        body = bytes((0, 0)) + name + struct.pack("<qqii", 2000, 0, 0, 40) + bytes(15) + struct.pack("<ii", 0, 0)
        self.assertEqual(_peer.next(), request(9, body))

    def test_the_seller_shop_opens_and_an_item_is_bought(self):
        self.board.Open()
        self.assertEqual(_peer.next(), request(10))
        self.board.SetSearchResultItems([hit()])
        row = self.board.resultItems[0]
        self.click(row.openSellingBoard)
        self.assertEqual(_peer.next(), request(3, struct.pack("<I", 7)))
        self.board.OpenShopGuest({"id": 7, "duration": 60, "name": "Corner", "lock": 150,
                                  "items": [hit(cell=0)]})
        guest = self.board.shopGuestBoard
        with overridden(app, IsPressed=lambda key: 0):
            guest._OnClickItemSlot(0)
        self.click(guest.questionDialog.acceptButton)
        self.assertEqual(_peer.next(), request(5, struct.pack("<IIBq", 7, 41, 0, 50000)))

    def test_an_offer_from_a_result_row(self):
        self.board.Open()
        self.assertEqual(_peer.next(), request(10))
        self.board.SetSearchResultItems([hit()])
        row = self.board.resultItems[0]
        self.click(row.offerButton)
        row.moneyInputDialog.SetValue("20k")
        with overridden(player, GetElk=lambda: 10 ** 6):
            self.click(row.moneyInputDialog.acceptButton)
        self.assertEqual(_peer.next(), request(11, struct.pack("<IIIIq", 0, 7, 41, 0, 20000) + bytes(59 - 24)))

    def test_an_auction_opens_takes_a_bid_and_is_left(self):
        self.board.Open()
        self.assertEqual(_peer.next(), request(10))
        self.board.SetSearchResultItems([])
        self.click(self.board.auctionListButton)
        self.assertEqual(_peer.next(), request(19))
        self.board.SetAuctionList([hit(owner=9, is_auction=True)])
        listRow = self.board.auctionListBoard.views[0]
        self.click(listRow.openSellingBoard)
        self.assertEqual(_peer.next(), request(20, struct.pack("<I", 9)))
        self.board.OpenAuctionGuest(hit(owner=9, ownername="Owner", price=5000, offers=[]))
        guest = self.board.auctionGuestBoard
        self.click(guest.raiseButton)
        with overridden(player, GetElk=lambda: 10 ** 6):
            self.click(guest.moneyInputDialog.acceptButton)
        self.assertEqual(_peer.next(), request(25, struct.pack("<Iq", 9, 5000)))
        guest.OnPressEscapeKey()
        self.assertEqual(_peer.next(), request(26, struct.pack("<I", 9)))


class Inventory(object):
    """The player module with one sword in inventory cell 4."""

    def __getattr__(self, name):
        return getattr(player, name)

    def GetItemIndex(self, window, cell):
        return SWORD if cell == 4 else 0

    def GetItemCount(self, window, cell):
        return 1 if cell == 4 else 0

    def RefreshInventory(self):
        pass


class OwnerPeerTest(unittest.TestCase):
    def setUp(self):
        # The mouse controller the game makes, without its cursor pictures: nothing is carried.
        controller = uizubshop.mouse.CMouseController()
        patches = [overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0), overridden(uizubshop, player=Inventory()),
                   overridden(uizubshop.mouse, mouseController=controller)]
        for patch in patches:
            patch.__enter__()
            self.addCleanup(patch.__exit__, None, None, None)
        self.board = uizubshop.ZubrakShopBusinessBoard()
        self.addCleanup(self.board.Destroy)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_the_owner_opens_the_shop_places_prices_and_takes_out_an_item(self):
        board = self.board
        board.Open()
        self.assertEqual(_peer.next(), request(4))
        board.OpenShopOwner({"duration": 60, "lock": 150, "decoration": 0, "decoration_time": 0,
                             "items": [hit(id=51, cell=0, price=800)]})
        with overridden(uizubshop.zubshop, GetItemPriceCache=lambda *key: None):
            board.InsertItemInSlot(1, 4, 2)
        self.assertEqual(_peer.next(), request(34, struct.pack("<II", SWORD, 1)))
        board.moneyInputDialog.SetValue("15k")
        sx.clickAt(board.moneyInputDialog.acceptButton, *centre(board.moneyInputDialog.acceptButton))
        self.assertEqual(_peer.next(), request(6, struct.pack("<BHqi", 1, 4, 15000, 2)))
        with overridden(app, IsPressed=lambda key: 1 if key == app.DIK_LSHIFT else 0):
            board._OnClickItemSlot(0)
        board.moneyInputDialog.SetValue("900")
        board._OnAcceptEditingItemPrice()
        self.assertEqual(_peer.next(), request(8, struct.pack("<Iq", 51, 900)))
        board._OnRightClickItemSlot(0)
        self.assertEqual(_peer.next(), request(7, struct.pack("<I", 51)))
        # Closing the board is reported only in the game phase; the selection phase sends nothing.
        self.assertTrue(board.OnPressEscapeKey())
        self.assertFalse(board.IsShow())

    def test_the_safebox_is_asked_for_and_an_item_claimed(self):
        safebox = self.board.safeboxBoard
        safebox.Toggle()
        self.assertEqual(_peer.next(), request(15))
        safebox.Setup(100, [hit(id=61, cell=0)])
        safebox._OnClickItemSlot(0)
        self.assertEqual(_peer.next(), request(16, struct.pack("<I", 61)))
        safebox.Close()
        self.assertEqual(_peer.next(), request(18))


if __name__ == "__main__":
    unittest.main()
