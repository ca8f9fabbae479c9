"""The battle pass window's opening request at the protocol peer in the game phase: the account
logs in, picks its character and enters the game through the real network layer, over the sample
data set's race data, so the main character exists and can act (the request waits for one). The
interface owner's toggle shows the real battle pass window and asks the server for its missions
through the real net module, and the peer takes the request byte for byte; once the server has
opened the battle pass, toggling the window asks nothing more."""
import contextlib
import unittest

import configfixture
import interfacefixture as fx
import sysdialogfixture as sx
import sampleracefixture as rx
from gamefixture import RecordingStandIn
from peerfixture import leaveGame, startGame
from uifixture import overridden

import app
import systemSetting

_LOADED_FOR_THEIR_BODIES = (configfixture,)
# The battle pass action record: header, action (1: open).
OPEN_REQUEST = bytes((209, 1))


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    # The race data gives the main character its actor, without which the request is not sent.
    rx.registerRaceData()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(rx.packsFromFolder())
    _peer = startGame(_contexts, RecordingStandIn())


def tearDownModule():
    leaveGame()
    _contexts.close()


class BattlePassGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        # Window animations off, so a toggle shows and hides at once.
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        animated = systemSetting.GetAnimatedWnd()
        systemSetting.SetAnimatedWnd(0)
        self.stack.callback(systemSetting.SetAnimatedWnd, animated)
        loaded = self.stack.enter_context(fx.interfaceModule(real=["uiBattlePassExtended"]))
        self.interface = fx.builtInterface(loaded)
        self.stack.callback(self.interface.Close)
        self.stack.callback(self.interface.HideAllWindows)

    def tearDown(self):
        self.stack.close()
        self.interface = None
        self.assertEqual(_peer.nothingMore(), [])

    def test_opening_the_window_asks_the_server_until_it_opened_the_battle_pass(self):
        window = self.interface.wndBattlePassExtended
        self.interface.ToggleBattlePassExtended()
        self.assertEqual(_peer.next(), OPEN_REQUEST)
        self.assertTrue(window.IsShow())
        # The server's answer opens the battle pass; from then on the toggle only shows and hides.
        self.interface.ReciveOpenExtBattlePass()
        self.assertTrue(window.IsShow())
        self.interface.ToggleBattlePassExtended()
        self.assertFalse(window.IsShow())
        self.interface.ToggleBattlePassExtended()
        self.assertTrue(window.IsShow())


if __name__ == "__main__":
    unittest.main()
