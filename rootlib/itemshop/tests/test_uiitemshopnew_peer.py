"""The item shop against the protocol peer: the account logs in at the peer's game server
through the real network layer, and the catalogue and coin requests of the shop's opening, the
purchase log request, a confirmed purchase and a game master's item command arrive at the peer
byte for byte, in the order the shop sent them."""
import contextlib
import unittest

import configfixture
import sysdialogfixture as sx
from peerfixture import chat, leaveSelection, startSelection
from uifixture import overridden

import test_uiitemshopnew_window as tw
import uiItemShopNew as shop

_LOADED_FOR_ITS_BODY = (configfixture,)


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    tw.setUpModule()
    _contexts.enter_context(sx.pictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    tw.tearDownModule()


class ItemShopPeerTest(unittest.TestCase):
    def setUp(self):
        self.now = tw.NOW
        self.contexts = [overridden(shop.app, GetGlobalTimeStamp=lambda: self.now, QEL_ENABLE_ANIMATED_WINDOW=0)]
        for context in self.contexts:
            context.__enter__()
        shop.ItemShopClear(-1)
        shop.LAST_BUY_TIME = 0
        self.window = shop.ItemShopWindow()

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        shop.ItemShopClear(-1)
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        self.assertEqual(_peer.nothingMore(), [])

    def test_the_opening_asks_for_the_catalogue_and_the_coins(self):
        self.window.Open()
        self.assertEqual(_peer.next(), chat("/ishop data -1"))
        self.assertEqual(_peer.next(), chat("/do_refresh_coin"))

    def test_the_purchases_button_asks_for_the_log(self):
        self.window.Open()
        self.assertEqual(_peer.next(), chat("/ishop data -1"))
        self.assertEqual(_peer.next(), chat("/do_refresh_coin"))
        sx.clickAt(self.window.children["purchasesBtn"], 10, 10)
        self.assertEqual(_peer.next(), chat("/ishop log"))

    def test_a_confirmed_purchase_and_the_game_masters_item_command(self):
        shop.ItemShopClear(3)
        shop.ItemShopAppendItem(1, 0, *tw.entry(7, price=100))
        self.window.ClickCategory("mouse_click", 1)
        card = [window for row in self.window.children["itemListBox"].GetItems() for window in row.children][0]
        card.buyCount = 2
        tw.click(card.childrenImages["buyButton2"])
        tw.click(shop.buyQuestionDialog.children["yesBtn"])
        self.assertEqual(_peer.next(), chat("/ishop buy 7 2 2"))
        with overridden(shop.chr, IsGameMaster=lambda vid: True):
            card.childrenImages["itemImage"].OnMouseLeftButtonDown()
        self.assertEqual(_peer.next(), chat("/i %d 2" % tw.POTION))


if __name__ == "__main__":
    unittest.main()
