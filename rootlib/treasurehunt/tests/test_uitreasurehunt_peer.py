"""The treasure-hunt windows in the game phase against the protocol peer: the account logs in,
picks its character and enters the game through the real network layer, over the sample data
set's race data, so the main character exists and can act. The windows' buttons send their
treasure-hunt requests, which reach the peer byte for byte; the peer's event answers with
treasure-hunt records, which the real network layer hands to the game window, and the windows
show them. The requests no window sends (the goblin's arrival, the ranking) are made through
the net module itself, so all nine reach the peer."""
import contextlib
import unittest

import configfixture
import sysdialogfixture as sx
import sampleracefixture as rx
from gamedatafixture import itemRecord, loadItems
from peerfixture import leaveGame, pumpUntil, startGame
from uifixture import overridden

import app
import constInfo
import net
import uiTreasureHunt
import uiTreasureHuntDungeon

_LOADED_FOR_THEIR_BODIES = (configfixture,)
POTION = 27001


class GameWindow(object):
    """Stands in for the game window and its interface owner: the treasure-hunt records go to the
    event object and the dungeon panel as the interface owner routes them; every other call of
    the engine is written down."""

    def __init__(self):
        self.calls = []
        self.event = None
        self.island = None

    def TreasureHuntProcess(self, packetType, data):
        self.calls.append(("TreasureHuntProcess", packetType))
        if packetType == uiTreasureHunt.GC_DUNGEON_STATE:
            if self.island:
                self.island.ProcessDungeonState(data[1], data[2], data[8], data[9], data[7])
        elif self.event and packetType != uiTreasureHunt.GC_MESSAGE:
            self.event.ProcessPacket(packetType, data)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


def request(code):
    return bytes((233, code))


def setUpModule():
    global _peer, _game, _contexts
    _contexts = contextlib.ExitStack()
    rx.enterSampleFolderWithDevice(_contexts)
    loadItems([itemRecord(POTION, "Red potion")])
    rx.registerRaceData()
    _contexts.enter_context(sx.pictures())
    _contexts.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
    _contexts.enter_context(overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=False))
    _game = GameWindow()
    _peer = startGame(_contexts, _game)


def tearDownModule():
    leaveGame()
    _contexts.close()


class TreasureHuntPeerTest(unittest.TestCase):
    # The peer's one event runs through the steps in order, so the whole walk is one test.
    def test_the_event_is_played_through_the_peer(self):
        event = uiTreasureHunt.TreasureHuntEvent()
        self.addCleanup(event.Destroy)
        _game.event = event
        window = event.window
        window.BindTooltip(uiTreasureHunt.uiToolTip.ItemToolTip())

        # Opening asks for the event state and shows the window once the event is on.
        event.Open()
        self.assertEqual(_peer.next(), request(0))
        self.assertTrue(pumpUntil(window.IsShow))
        self.assertEqual(window.goldCountText.GetText(), "200")
        self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, True)

        # Revealing the board: the new state comes back with the nine open cells.
        sx.clickAt(window.rewardSetButton)
        self.assertEqual(_peer.next(), request(3))
        self.assertTrue(pumpUntil(lambda: window.isRewardRevealed))
        self.assertEqual(window.goldCountText.GetText(), "110")
        self.assertTrue(window.rewardButton.IsShow())

        # Nine searches: each claim success asks for the state again and marks its cell.
        for claim in range(9):
            sx.clickAt(window.rewardButton)
            self.assertEqual(_peer.next(), request(5), claim)
            self.assertEqual(_peer.next(), request(0), claim)
            self.assertTrue(pumpUntil(lambda: window.claimCount == claim + 1), claim)
        self.assertEqual(window.claimedMask, 0x1CE7)
        self.assertTrue(window.claimMarks[12].IsShow())
        self.assertEqual(window.keyCountText.GetText(), "1")
        self.assertFalse(window.rewardButton.IsShow())

        # The round reward list asks for its rounds and offers the claim of the finished round.
        sx.clickAt(window.accumulateRewardListButton)
        listWindow = window.accumulatedWindow
        self.assertEqual(_peer.next(), request(6))
        self.assertTrue(pumpUntil(lambda: listWindow.roundList))
        self.assertTrue(listWindow.canClaimNow)
        listWindow.SetTop()
        sx.clickAt(listWindow.rewardButton)
        self.assertEqual(_peer.next(), request(7))
        self.assertTrue(pumpUntil(lambda: window.roundCount == 1))
        self.assertEqual(_peer.next(), request(6))
        self.assertEqual(window.accumulateCountText.GetText(), "1")
        listWindow.Close()

        # A new board, one search, then a reset after the question.
        sx.clickAt(window.rewardSetButton)
        self.assertEqual(_peer.next(), request(3))
        self.assertTrue(pumpUntil(lambda: window.isRewardRevealed))
        sx.clickAt(window.rewardButton)
        self.assertEqual(_peer.next(), request(5))
        self.assertEqual(_peer.next(), request(0))
        self.assertTrue(pumpUntil(lambda: window.claimCount == 1))
        window.goldCount = uiTreasureHunt.NEED_GOLD_FOR_SET_REWARD
        getattr(window, "_TreasureHuntWindow__RefreshAll")()
        sx.clickAt(window.resetButton)
        window.resetPopup.acceptButton.CallEvent()
        self.assertEqual(_peer.next(), request(4))
        self.assertTrue(pumpUntil(lambda: window.goldCount == 20))
        self.assertFalse(window.isRewardRevealed)

    def test_giving_up_the_dungeon_and_the_requests_no_window_sends(self):
        island = uiTreasureHuntDungeon.TreasureIsland()
        self.addCleanup(island.Destroy)
        _game.island = island
        island.ProcessDungeonState(1, 3, 500, 1000, 0)
        sx.clickAt(island.giveUpButton)
        island.giveUpDialog.acceptButton.CallEvent()
        self.assertEqual(_peer.next(), request(1))
        self.assertTrue(pumpUntil(lambda: ("TreasureHuntProcess", uiTreasureHunt.GC_DUNGEON_STATE) in _game.calls))
        self.assertFalse(island.boardWindow.IsShow())
        net.SendTreasureHuntGoblinArrived()
        net.SendTreasureHuntRequestRanking()
        self.assertEqual([_peer.next(), _peer.next()], [request(2), request(8)])

    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])


if __name__ == "__main__":
    unittest.main()
