"""The reward window and the duel tournament windows against the protocol peer: the account logs
in at the peer's game server through the real network layer, and what the reward window sends
when it opens, what the admin panel sends when a tournament is started, and what the duel window
sends for the spectator camera and a game master's removal arrives at the peer byte for byte, in
the order the windows sent it. Commands go out in any phase, so the selection phase the peer
leads the client to is enough."""
import contextlib
import unittest

# The real locale module over the sample data set's texts, loaded before the window modules.
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import chat, leaveSelection, startSelection

import app
import chr
import player
import uiPvPDuel
import uiReward

_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    _contexts.enter_context(sx.pictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


class DuelRewardPeerTest(unittest.TestCase):
    def setUp(self):
        contexts = [overridden(app, GetGlobalTimeStamp=lambda: 9000, QEL_ENABLE_ANIMATED_WINDOW=0),
                    # Chat lines stay with a recording chat; the requests go through the real net.
                    overridden(uiPvPDuel, chat=sx.Chat()), overridden(uiReward, chat=sx.Chat()),
                    overridden(chr, IsGameMaster=lambda vid: 1, SetMainInstance=lambda name, own, flag: True),
                    overridden(player, GetName=lambda: "Myself")]
        for context in contexts:
            context.__enter__()
            self.addCleanup(context.__exit__, None, None, None)

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_the_reward_window_asks_for_the_list(self):
        window = uiReward.RewardWindow()
        self.addCleanup(window.Destroy)
        self.addCleanup(window.Hide)
        window.Open()
        window.Open()
        self.assertEqual(_peer.next(), chat("/update_reward_system"))

    def test_the_admin_panel_starts_a_tournament(self):
        panel = uiPvPDuel.PvPDuelAdminPanel()
        self.addCleanup(panel.Destroy)
        self.addCleanup(panel.Hide)
        panel.Show()
        panel.SetTop()
        sx.clickAt(panel.children["baslatDugme"])
        self.assertEqual(_peer.next(), chat("/pvp_duel start 0 1 105 100 15"))

    def test_the_camera_and_the_removal_of_a_duellist(self):
        window = uiPvPDuel.DuelInfoWindow()
        self.addCleanup(window.Destroy)
        self.addCleanup(window.Hide)
        window.SetName(0, 0, "Alpha")
        window.SetCameraMode(0, 0)
        window.SetCameraMode(0, 0)
        window.RemovePlayer(0, 0)
        window.AnswerRemovePlayer(True)
        self.assertEqual(_peer.next(), chat("/camera_mode camera_on Alpha"))
        self.assertEqual(_peer.next(), chat("/camera_mode camera_off"))
        self.assertEqual(_peer.next(), chat("/pvp_duel remove Alpha"))


if __name__ == "__main__":
    unittest.main()
