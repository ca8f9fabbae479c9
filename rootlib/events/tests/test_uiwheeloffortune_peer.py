"""The wheel of fortune against the protocol peer: the account logs in at the peer's game server
through the real network layer, and the wheel's requests (its contents and the coin balance on
opening, a spin, the end of a spin, a change to the paid wheel with its confirmed spin and a
game master's ticket command) arrive at the peer byte for byte, in the order the window sent
them."""
import contextlib
import gc
import unittest

# The wheel's own test sets the locale texts up before anything reads them.
import test_uiwheeloffortune as tw
import net
import sysdialogfixture as sx
from peerfixture import Peer, Phases, chat, logIn
from sysdialogfixture import overridden

import app
import chr
import uiwheeloffortune as wheel


def setUpModule():
    global _peer
    tw.setUpModule()
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    tw.tearDownModule()


class WheelPeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.window = wheel.WheelFortuneWindow()
        self.children = self.window._WheelFortuneWindow__children

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def test_opening_asks_for_the_coins_and_the_contents(self):
        self.window.Open()
        self.assertEqual(_peer.next(), chat("/do_refresh_coin"))
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel open 0"))

    def test_the_start_button_asks_for_a_spin_and_its_end_is_reported(self):
        self.window.Open()
        _peer.next(), _peer.next()
        sx.clickAt(self.children["wheelStartBtn"], 20, 20)
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel start 0"))
        self.window.SetSpinAnimation(True)
        self.window.OnSetWheel("4")
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel done"))

    def test_the_paid_wheel_spins_after_its_confirmation(self):
        self.window.Open()
        _peer.next(), _peer.next()
        sx.clickAt(self.children["WheelChangeBtn5"], 5, 5)
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel open 5"))
        self.assertEqual(_peer.next(), chat("/do_refresh_coin"))
        self.window.StartWheel()
        self.assertEqual(_peer.nothingMore(), [])
        self.window.questionDialog.acceptButton.CallEvent()
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel start 5"))

    def test_a_game_masters_ticket_click(self):
        self.window.SetOpenMultiWheelData("open#%d#2#%d#1#" % (tw.TICKET, tw.SWORD))
        self.window.OnUpdate()
        with overridden(chr, IsGameMaster=lambda vid: True):
            self.children["TicketItemImages"].OnMouseLeftButtonUp()
        self.assertEqual(_peer.next(), chat("/i %d 2" % tw.TICKET))


if __name__ == "__main__":
    unittest.main()
