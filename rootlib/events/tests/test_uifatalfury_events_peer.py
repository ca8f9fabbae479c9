"""The team arena and battle pass requests against the protocol peer: the account logs in at the
peer's game server through the real network layer, and the queue, rank, answer and return
commands of the arena windows and the completion and item commands of a mission card arrive at
the peer byte for byte."""
import unittest

import configfixture
import sysdialogfixture as sx
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn
from peerfixture import Peer, Phases, chat, enterGame, leaveGame, logIn
from uifixture import overridden

import app
import uiBattlePassExtended as bp
import uiEventCalendarNew
import uiFatalFury

GEM = 27001
_LOADED_FOR_ITS_BODY = (configfixture,)


def setUpModule():
    global _peer, _pictures
    sx.startDevice()
    loadItems([itemRecord(GEM, "Gem")])
    _pictures = sx.pictures()
    _pictures.__enter__()
    _peer = Peer()
    logIn(_peer, Phases())
    # The windows' commands are chat lines of a character in the game.
    enterGame(_peer, RecordingStandIn())


def tearDownModule():
    leaveGame()
    _peer.close()
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class PeerCase(unittest.TestCase):
    def setUp(self):
        self.contexts = [overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0, GetGlobalTimeStamp=lambda: 1000),
                         overridden(uiEventCalendarNew, server_event_data={})]
        for context in self.contexts:
            context.__enter__()
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Hide()
            window.Destroy()
        self.windows = []
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        self.assertEqual(_peer.nothingMore(), [])

    def make(self, cls):
        window = cls()
        self.windows.append(window)
        return window


class ArenaPeerTest(PeerCase):
    def test_joining_and_leaving_the_queue_while_the_arena_runs(self):
        uiEventCalendarNew.SetServerData(1, 5, 15, "", "", 0, 0, 0, 0, 0, 0, 1)
        window = self.make(uiFatalFury.Window)
        window.Open()
        button = window._Window__children["solo_btn"]
        sx.clickAt(button, 20, 10)
        self.assertEqual(_peer.next(), chat("/ff j"))
        window.SetMain(1, 0, 0)
        sx.clickAt(button, 20, 10)
        self.assertEqual(_peer.next(), chat("/ff e"))

    def test_a_closed_arena_sends_nothing(self):
        window = self.make(uiFatalFury.Window)
        window.Open()
        sx.clickAt(window._Window__children["solo_btn"], 20, 10)
        window.kapaliKutu.Close()

    def test_the_rank_page_asks_for_its_first_category(self):
        window = self.make(uiFatalFury.Window)
        window.Open()
        window.SetPage(1)
        self.assertEqual(_peer.next(), chat("/ff r 0"))
        window.SetRank(0, "-", 1, 1, 1)
        window.ClickRank(3)
        self.assertEqual(_peer.next(), chat("/ff r 3"))

    def test_the_match_question_answers(self):
        question = self.make(uiFatalFury.QueueQuestion)
        children = question._QueueQuestion__children
        for button, command in (("btn1", "/ff a"), ("btn2", "/ff c"), ("close_btn", "/ff c")):
            question.Set(1, 15)
            sx.clickAt(children[button], 8, 8)
            self.assertEqual(_peer.next(), chat(command))
            self.assertFalse(question.IsShow())

    def test_the_return_question_sends_its_match(self):
        question = self.make(uiFatalFury.BackWarQuestion)
        question.Open(9)
        sx.clickAt(question._BackWarQuestion__children["btn1"], 8, 8)
        self.assertEqual(_peer.next(), chat("/ff b 9"))


class BattlePassPeerTest(PeerCase):
    def card(self, actual, total):
        window = self.make(bp.BattlePassWindow)
        window.AddMission(4, 2, 0, total, actual)
        window.AddMissionReward(4, 2, bp.BATTLEPASS_REWARD_ITEM, GEM, 3)
        window.RefreshBattlePass()
        window.Show()
        return window.missionList.missions[0]

    def test_the_completion_button_asks_for_an_unfinished_mission(self):
        card = self.card(40, 50)
        sx.clickAt(card.completeButton, 8, 8)
        self.assertEqual(_peer.next(), chat("/complate_misson 4 50"))

    def test_a_game_master_creates_a_reward(self):
        card = self.card(0, 50)
        with overridden(bp.chr, IsGameMaster=lambda vid: 1):
            card.SelectItemSlot(0)
        self.assertEqual(_peer.next(), chat("/i 27001 3"))
        card.SelectItemSlot(0)


if __name__ == "__main__":
    unittest.main()
