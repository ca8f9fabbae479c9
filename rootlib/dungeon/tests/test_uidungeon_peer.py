"""The dungeon list window against the protocol peer: the account logs in at the peer's game
server through the real network layer, and what the window sends when it opens, when the
teleport button, a boss page and the drop button are clicked and when it is closed arrives at
the peer byte for byte, in the order the window sent it. Commands go out in any phase, so the
selection phase the peer leads the client to is enough."""
import contextlib
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import chat, leaveSelection, startSelection
from test_uidungeon import framePictures, writeFramePictures

import app
import constInfo
import uiDungeon

_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    writeFramePictures()
    _contexts.enter_context(framePictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


def dropRequest(vnum):
    return bytes((123,)) + vnum.to_bytes(4, "little")


class DungeonPeerTest(unittest.TestCase):
    def setUp(self):
        self.stamp = 1000
        clock = overridden(app, GetGlobalTimeStamp=lambda: self.stamp, QEL_ENABLE_ANIMATED_WINDOW=0)
        clock.__enter__()
        self.addCleanup(clock.__exit__, None, None, None)
        cache = overridden(constInfo, MONSTER_INFO_DATA={})
        cache.__enter__()
        self.addCleanup(cache.__exit__, None, None, None)
        self.window = uiDungeon.DungeonListWindow()
        self.addCleanup(self.window.Destroy)
        self.addCleanup(self.window.Hide)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_the_dungeon_page_asks_for_its_list_a_teleport_and_the_drops_once(self):
        window = self.window
        window.Open()
        for words in (["5", "41", "0", "0", "1", "0", "0", "0", "1", "update"],
                      ["2493", "73", "0", "0", "1", "0", "0", "0", "1", "update"]):
            window.HandleDungeonListCommand(*words)
        window.HandleDungeonListCommand("loadList")
        window.buttons[2493].OnMouseLeftButtonUp()
        window.SetTop()
        sx.clickAt(window.children["teleport_button"])
        sx.clickAt(window.children["drop_button"])
        sx.clickAt(window.children["drop_button"])
        sx.clickAt(window.children["drop_button"])
        self.assertEqual(_peer.next(), chat("/dungeon_list"))
        self.assertEqual(_peer.next(), chat("/teleport_dungeon 2493"))
        self.assertEqual(_peer.next(), dropRequest(2493))

    def test_a_boss_page_asks_for_the_timers_and_its_boss_drops(self):
        window = self.window
        window.Open()
        self.stamp += 2
        window.children["page_btn_1"].OnMouseLeftButtonUp()
        window.HandleMobTimerCommand("7", "101", "0", "1", "350", "620", "120", "0", "3600", "1#2#0#0", "update")
        window.HandleMobTimerCommand("loadList")
        window.SetTop()
        button = window.children["boss_drop_button"]
        sx.clickAt(button)
        with overridden(app, QEL_ENABLE_BOSS_ICON_IN_MAP=0):
            window.OnPressEscapeKey()
        self.assertEqual(_peer.next(), chat("/dungeon_list"))
        self.assertEqual(_peer.next(), chat("/mob_timer open"))
        self.assertEqual(_peer.next(), dropRequest(101))
        self.assertEqual(_peer.next(), chat("/mob_timer close"))


if __name__ == "__main__":
    unittest.main()
