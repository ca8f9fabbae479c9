"""The slot-based crafting cube in the game phase against the protocol peer: the account logs in,
picks its character and enters the game through the real network layer. Opening the cube of an
NPC that is not cached asks the peer for its results; the peer's answers come back as "cube"
server commands, which the real engine hands to the game window's cube callbacks, and so the
results and their materials reach the real cube window and the per-NPC cache; a second opening
is served from the cache without a request."""
import contextlib
import gc
import unittest

# The game window's test loads the game module with its stand-in interface module.
import gamewindowfixture as gw
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from peerfixture import Peer, Phases, chat, enterGame, leaveGame, logIn, pumpUntil

import app
import interfacemodule
import uicube

game = gw.game
NPC = 20018
CUBE_CALLBACKS = ("BINARY_Cube_Open", "BINARY_Cube_Close", "BINARY_Cube_UpdateInfo", "BINARY_Cube_Succeed",
                  "BINARY_Cube_Failed", "BINARY_Cube_ResultList", "BINARY_Cube_MaterialInfo")


class Owner(object):
    """The interface owner's share in the cube: the real window and the real opening."""
    OpenCubeWindow = interfacemodule.Interface.OpenCubeWindow
    CloseCubeWindow = interfacemodule.Interface.CloseCubeWindow

    def __init__(self, cube):
        self.wndCube = cube
        self.wndInventory = RecordingStandIn(results={"IsShow": True})


class GameWindow(object):
    """Stands in for the game window with its real cube callbacks and recipe cache; the engine's
    other calls are written down."""
    locals().update({name: getattr(game.GameWindow, name) for name in CUBE_CALLBACKS})
    _GameWindow__CubePair = staticmethod(game.GameWindow._GameWindow__CubePair)

    def __init__(self, owner):
        self.calls = []
        self.interface = owner
        self.cubeInformation = {}
        self.currentCubeNPC = 0

    def BINARY_ServerCommand_Run(self, line):
        # "cube" is no command of the game window's table: the engine's own handling takes it.
        self.calls.append(("BINARY_ServerCommand_Run", line))
        return 0

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def setUpModule():
    global _peer, _game, _cube, _contexts
    sx.startDevice()
    loadItems([itemRecord(vnum, "Item %d" % vnum) for vnum in (19, 11209, 27001, 27004)])
    _contexts = contextlib.ExitStack()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _cube = uicube.CubeWindow()
    _cube.LoadWindow()
    _cube.Hide()
    _cube.SetItemToolTip(RecordingStandIn())
    _peer = Peer()
    logIn(_peer, Phases())
    _game = GameWindow(Owner(_cube))
    enterGame(_peer, _game)


def tearDownModule():
    leaveGame()
    _peer.close()
    _cube.Destroy()
    gc.collect()
    _contexts.close()
    sx.stopDevice()


class CubePeerTest(unittest.TestCase):
    def test_the_recipes_come_as_server_commands_and_are_cached(self):
        _game.BINARY_Cube_Open(NPC)
        self.assertTrue(_cube.IsShow())
        self.assertEqual(_peer.next(), chat("/cube r_info"))
        self.assertEqual(_peer.next(), chat("/cube r_info 0 2"))
        self.assertTrue(pumpUntil(lambda: _cube.cubeMaterialInfos))
        self.assertEqual(_cube.cubeResultInfos, [(27004, 1), (11209, 1)])
        self.assertEqual(_cube.cubeMaterialInfos, {0: [[(27001, 5)], [(19, 1), (11209, 1)], [], [], []],
                                                   1: [[(27004, 3)], [], [], [], []]})
        self.assertEqual([entry["vnum"] for entry in _game.cubeInformation[NPC]], [27004, 11209])
        _cube.Close()
        _game.BINARY_Cube_Open(NPC)
        self.assertEqual(_cube.cubeResultInfos, [(27004, 1), (11209, 1)])
        self.assertEqual(_cube.cubeMaterialInfos[0][1], [(19, 1), (11209, 1)])
        self.assertEqual(_peer.nothingMore(), [])
        _cube._CubeWindow__OnCloseButtonClick()
        self.assertEqual(_peer.next(), chat("/cube close"))


if __name__ == "__main__":
    unittest.main()
