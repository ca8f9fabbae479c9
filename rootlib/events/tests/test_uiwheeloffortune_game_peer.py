"""One whole spin of the wheel of fortune in the game phase against the protocol peer: the
account logs in, picks its character and enters the game through the real network layer; the
wheel's requests reach the peer byte for byte, and the peer's answers come back as server
commands, which the real command parser hands to the interface owner's wheel dispatcher and so
to the window: the contents fill the reward grid, the spin items go on the wheel, the wheel
stops on the peer's segment, reports the spin shown, and the prize is announced."""
import contextlib
import gc
import unittest

# The wheel's own test sets the locale texts up before anything reads them.
import test_uiwheeloffortune as tw
import sysdialogfixture as sx
from peerfixture import Peer, Phases, chat, enterGame, leaveGame, logIn, pumpUntil
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems

import app
import interfacemodule
import stringCommander
import uiwheeloffortune as wheel

# What the peer's wheels hold and where its spins stop.
REWARDS = [[27004, 3], [27001, 5], [11209, 1], [19, 1]]
SEGMENT, PRIZE_NAME = 2, "Blue potion"


class Owner(object):
    """The interface owner's share in the wheel: its window and its dispatcher of wheel texts."""
    MultiWheelData = interfacemodule.Interface.MultiWheelData

    def __init__(self):
        self.wndMultiWheel = None

    def MakeMultiWheelWindow(self):
        pass


class GameWindow(object):
    """Stands in for the game window: its server commands go through the real command parser to
    the owner's wheel dispatcher; the engine's other calls are written down."""

    def __init__(self, owner):
        self.calls = []
        self.commands = []
        self.commander = stringCommander.Analyzer()
        self.commander.SAFE_RegisterCallBack("MultiWheelData", owner.MultiWheelData)

    def BINARY_ServerCommand_Run(self, line):
        self.commands.append(line)
        return self.commander.Run(line)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _game, _owner, _contexts
    tw.setUpModule()
    loadItems([itemRecord(19, "Sword"), itemRecord(27001, "Red potion"), itemRecord(27004, PRIZE_NAME),
               itemRecord(11209, "Armour")])
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _peer = Peer()
    logIn(_peer, Phases())
    _owner = Owner()
    _game = GameWindow(_owner)
    enterGame(_peer, _game)


def tearDownModule():
    leaveGame()
    _peer.close()
    _contexts.close()
    tw.tearDownModule()


class WheelGamePeerTest(unittest.TestCase):
    def setUp(self):
        self.window = _owner.wndMultiWheel = wheel.WheelFortuneWindow()
        self.children = self.window._WheelFortuneWindow__children

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = _owner.wndMultiWheel = None
        gc.collect()
        self.assertEqual(_peer.nothingMore(), [])

    def answered(self, count):
        """Waits for the peer's first `count` wheel commands."""
        wheelCommands = lambda: [line for line in _game.commands if line.startswith("MultiWheelData ")]
        if not pumpUntil(lambda: len(wheelCommands()) >= count, 10.0):
            self.fail("the peer's answers did not arrive: %r" % _game.commands)

    def test_a_whole_spin(self):
        del _game.commands[:]
        self.window.Open()
        self.assertEqual((_peer.next(), _peer.next()), (chat("/do_refresh_coin"), chat("/multi_wheel wheel open 0")))
        self.answered(1)
        self.window.OnUpdate()
        self.assertEqual(self.window.wheel_items_vitrin, REWARDS)
        self.window.SetSpinAnimation(True)
        sx.clickAt(self.children["wheelStartBtn"], 20, 20)
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel start 0"))
        self.answered(3)
        self.assertEqual([self.children["wheelItem%d" % i].currentVnum for i in range(10)],
                         [19, 27001, 27004, 11209] * 2 + [19, 27001])
        self.assertEqual(self.window.GetRotationToIndex(self.window.circleRotation), SEGMENT)
        self.assertEqual(_peer.next(), chat("/multi_wheel wheel done"))
        self.answered(4)
        message = self.children["message_window"]
        self.assertTrue(message.IsShow())
        self.assertEqual(message._MessageWindow__children["itemIcon"].GetLocalPosition(), (89, 95))
        self.assertEqual(message._MessageWindow__children["multiText"].children[1].GetText(),
                         "x3 |cffffc700[%s]|r" % PRIZE_NAME)


if __name__ == "__main__":
    unittest.main()
