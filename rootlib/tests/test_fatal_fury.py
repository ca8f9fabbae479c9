"""The team arena windows over the real toolkit: the main window's queue and ranking pages, the
queue question it opens, the fight display and the return question, with the arena commands
they send."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import recordedEngineModule

import app
import player
import uiFatalFury

localeInfo = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class FatalFuryCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.now = 1000
        self.stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: self.now))
        self.net = self.stack.enter_context(recordedEngineModule(uiFatalFury, "net"))
        self.windows = []

    def tearDown(self):
        for window in self.windows:
            window.Destroy()
        self.windows = []
        gc.collect()
        self.stack.close()

    def make(self, cls):
        window = cls()
        self.windows.append(window)
        return window

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def test_main_window_opens_closes_and_queues(self):
        window = self.make(uiFatalFury.Window)
        self.assertFalse(window.IsShow())
        window.Open()
        self.assertTrue(window.IsShow())
        window.queueButton.CallEvent()
        window.SetMain(1, 0, 0)
        window.queueButton.CallEvent()
        self.assertEqual(self.sent(), ["/ff j", "/ff e"])
        window.Close()
        self.assertFalse(window.IsShow())

    def test_queue_question_follows_the_question_status(self):
        window = self.make(uiFatalFury.Window)
        window.SetMain(1, 1, 20)
        question = window.children["queue_question"]
        self.assertTrue(question.IsShow())
        self.assertEqual(question.text.GetText(), localeInfo.FATAL_FURY_QUEUE_TEXT)
        # The remaining time is given to the text as seconds.
        self.assertEqual(question.timeText.GetText(), localeInfo.UI_LEFT_TIME % 20)
        window.SetMain(1, 1, 5)
        self.assertIs(window.children["queue_question"], question)
        self.assertEqual(question.timeText.GetText(), localeInfo.UI_LEFT_TIME % 5)
        sx.clickAt(question.acceptButton, 5, 5)
        self.assertFalse(question.IsShow())
        window.SetMain(1, 1, -3)
        self.assertEqual(question.timeText.GetText(), localeInfo.UI_LEFT_TIME % 0)
        question.OnPressEscapeKey()
        window.SetMain(0, 0, 0)
        self.assertFalse(question.IsShow())
        self.assertEqual(self.sent(), ["/ff a", "/ff c"])

    def test_ranking_rows_are_parsed_and_kept_thirty_seconds(self):
        window = self.make(uiFatalFury.Window)
        cases = (
            ("-", []),
            ("1#2#3?4#5#6", [(1, 2, 3), (4, 5, 6)]),
            ("1#x#3?7#8", [(7, 8)]),
            ("", []),
        )
        for cmd, rows in cases:
            with self.subTest(cmd=cmd):
                window.SetRank(2, cmd, 10, 1, 99)
                self.assertEqual(window.RankRows(), rows)
        window.SetRank(2, "5#6", 10, 1, 99)
        self.assertEqual(window.rankLines[0].GetText(), "1. 5  6")
        self.now += 30
        self.assertEqual(window.RankRows(), [(5, 6)])
        self.now += 1
        window.RefreshRank()
        self.assertEqual(window.RankRows(), [])
        self.assertEqual(window.rankLines[0].GetText(), "")

    def test_fight_display_sets_counts_down_and_clears(self):
        war = self.make(uiFatalFury.War)
        war.Set(2, player.FATAL_FURY_STAGE_MAP_FIGHT, 90, "1?2#3?4", "100?200")
        war.Open()
        self.assertTrue(war.IsShow())
        self.assertEqual(war.entries, [(1, 2), (3, 4)])
        self.assertEqual(war.vids, [(100, 200)])
        self.assertEqual(war.stageEnd, 1090)
        self.assertEqual(war.timeText.GetText(), "01:30")
        self.now += 60
        war.OnUpdate()
        self.assertEqual(war.timeText.GetText(), "00:30")
        war.Set(2, 77, 10, "bad?", "-")
        self.assertEqual(war.entries, [])
        war.Temizle()
        self.assertFalse(war.IsShow())
        self.assertEqual((war.entries, war.vids, war.stage), ([], [], player.FATAL_FURY_STAGE_NONE))

    def test_back_war_question_returns_to_the_fight(self):
        question = self.make(uiFatalFury.BackWarQuestion)
        question.Open(42)
        self.assertTrue(question.IsShow())
        self.assertEqual(question.text.GetText(), localeInfo.FATAL_FURY_REJOIN_TEXT)
        sx.clickAt(question.acceptButton, 5, 5)
        self.assertFalse(question.IsShow())
        question.Open(43)
        sx.clickAt(question.cancelButton, 5, 5)
        self.assertFalse(question.IsShow())
        self.assertEqual(self.sent(), ["/ff b 42"])


if __name__ == "__main__":
    unittest.main()
