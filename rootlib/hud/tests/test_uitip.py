"""The notice boards over the real text bars and window manager: the scrolling tip strip, the
typing tip board with its queue, fades and click, and the big board's line split and passes;
the application clock is driven by the test."""
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden

import app  # noqa: E402
import uitip  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo


def setUpModule():
    fx.startDevice(640, 480)


def tearDownModule():
    fx.stopDevice()


class Clock:
    def __init__(self):
        self.now = 100.0

    def GetTime(self):
        return self.now


class BoardTestCase(unittest.TestCase):
    def setUp(self):
        self.clock = Clock()
        self.visible = True
        patch = overridden(app, GetTime=self.clock.GetTime, IsVisibleNotice=lambda: self.visible)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def frames(self, board, count, step=1.0 / 60):
        for _ in range(count):
            self.clock.now += step
            board.OnUpdate()


class TipBoardTest(BoardTestCase):
    def test_one_notice_scrolls_in_and_is_dropped(self):
        board = uitip.TipBoard()
        board.Hide()
        self.visible = False
        board.SetTip("lost")
        self.assertEqual(board.tipList, [])
        self.visible = True
        board.SetTip("server restarts soon")
        self.assertTrue(board.IsShow())
        self.assertEqual(board.textBar.GetLocalPosition(), (3, 22))
        self.frames(board, 60)
        self.frames(board, 17)
        self.assertEqual(board.curPos, 0)
        self.frames(board, 60 * 8)
        self.assertEqual(board.tipList, [])
        self.assertFalse(board.IsShow())


class TipBoardNewTest(BoardTestCase):
    def board(self):
        board = uitip.TipBoardNew()
        board.Hide()
        return board

    def text(self, board):
        return board._TipBoardNew__textBar.GetText()

    def test_notices_type_in_hold_and_queue(self):
        board = self.board()
        board.SetTip("")
        self.assertFalse(board.IsShow())
        board.SetTip("first")
        board.SetTip("second")
        self.assertTrue(board.IsShow())
        self.frames(board, 30)
        self.assertEqual(self.text(board), "")
        self.frames(board, 30)
        self.assertEqual(self.text(board), "first")
        self.assertEqual(board.GetWidth(), 40 + board._TipBoardNew__textBar.GetTextSize()[0])
        self.frames(board, 60 * 5)
        self.assertEqual(board._TipBoardNew__currentTip, "second")
        self.frames(board, 60 * 6)
        self.frames(board, 60)
        self.assertFalse(board.IsShow())
        self.assertEqual(board._TipBoardNew__process_duration, 0.0)

    def test_click_erases_at_once(self):
        board = self.board()
        board.SetTip("hello")
        self.frames(board, 60)
        board.OnMouseClick()
        self.assertFalse(board.processType)
        # One character a frame at most: five frames for "hello" once the due step comes.
        self.frames(board, 10)
        self.assertEqual(self.text(board), "")


class BigBoardTest(BoardTestCase):
    def test_long_notices_split_into_two_lines(self):
        board = uitip.BigBoard()
        board.Hide()
        words = ["word%02d" % i for i in range(40)]
        text = " ".join(words)
        board.SetTip(text)
        self.assertEqual(len(board.tipList), 2)
        first, second = board.tipList[0][1], board.tipList[1][1]
        self.assertEqual(first + second, text)
        self.assertTrue(first.endswith(" "))
        self.assertLessEqual(board.textBar.GetTextExtent(first.rstrip(" "))[0], 350)
        board.SetTip("short")
        self.assertEqual(board.tipList[2][1], "short")
        board.SetTip("nospaceatall" * 20)
        self.assertEqual(board.tipList[3][1], "nospaceatall" * 20)
        self.assertEqual(board.textBar.GetLocalPosition(), (3, 54))

    def test_a_notice_is_dropped_after_its_passes(self):
        board = uitip.BigBoard()
        board.Hide()
        board.SetTip("hello")
        self.assertTrue(board.IsShow())
        self.frames(board, 60 * 20)
        self.assertEqual(board.tipList, [])
        self.assertFalse(board.IsShow())

    def test_a_notice_lives_ten_seconds(self):
        # Old notices are dropped when a pass ends: one of exactly 10 s stays, an older one goes.
        board = uitip.BigBoard()
        board.Hide()
        board.SetTip("old")
        self.clock.now += 0.5
        board.SetTip("young")
        self.clock.now += 9.5
        board._BigBoard__CleanOldTip()
        self.assertEqual([text for made, text in board.tipList], ["old", "young"])
        self.clock.now += 0.25
        board._BigBoard__CleanOldTip()
        self.assertEqual([text for made, text in board.tipList], ["young"])
        self.assertTrue(board.IsShow())
        self.clock.now += 0.5
        board._BigBoard__CleanOldTip()
        self.assertEqual(board.tipList, [])
        self.assertFalse(board.IsShow())


if __name__ == "__main__":
    unittest.main()
