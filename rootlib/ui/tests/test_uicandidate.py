"""The input editor's candidate windows: the registry by code page, the vertical board's size,
rows and place, and the Korean strip loaded from its layout."""
import builtins
import unittest

import configfixture
import controlfixture as fx
from uifixture import ui, overridden, workingFolder

import ime  # noqa: E402
import wndMgr  # noqa: E402
import uicandidate  # noqa: E402


_contexts = []


# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo


def setUpModule():
    fx.startDevice(320, 240)
    # Layouts come from the built-in layout modules, as the client runs them.
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts[-1].__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    fx.stopDevice()


def candidates(texts, selection=0):
    """The engine's candidate list as the input editor would hold it: at most 10 entries, and
    an empty text of length 0 past the end."""
    def GetCandidate(index):
        if 0 <= index < len(texts):
            return texts[index], len(texts[index])
        return "", 0
    return overridden(ime, GetCandidateCount=lambda: len(texts), GetCandidate=GetCandidate,
                      GetCandidateSelection=lambda: selection)


class RegistryTest(unittest.TestCase):
    def test_code_pages(self):
        registry = ui.EditLine.candidateWindowClassDict
        self.assertIs(registry[949], uicandidate.KORCandidateWindow)
        for codePage in (932, 936, 950):
            self.assertIs(registry[codePage], uicandidate.VerticalCandidateBoard)
        self.assertNotIn(1252, registry)


class VerticalCandidateBoardTest(unittest.TestCase):
    def board(self):
        board = uicandidate.VerticalCandidateBoard()
        board.Load()
        return board

    def test_three_candidates(self):
        board = self.board()
        with candidates(["ab", "abcd", "x"], selection=1):
            board.Clear()
            board.Refresh()
        self.assertEqual((board.GetWidth(), board.GetHeight()), (70, 49))
        self.assertEqual((board.BaseBar.GetWidth(), board.BaseBar.GetHeight()), (57, 43))
        self.assertEqual([slot.GetLocalPosition() for slot in board.slotList], [(1, 1), (1, 15), (1, 29)])
        self.assertEqual({(slot.GetWidth(), slot.GetHeight()) for slot in board.slotList}, {(55, 13)})
        self.assertEqual(len(board.numberList), 3)
        self.assertEqual(board.candidateListBox.GetItemCount(), 3)
        self.assertEqual(board.candidateListBox.GetSelectedItem().textBox.GetText(), "abcd")

    def test_empty_list_keeps_the_previous_size(self):
        board = self.board()
        with candidates(["abcd"] * 3):
            board.Refresh()
        with candidates([]):
            board.Clear()
            board.Refresh()
        self.assertEqual((board.GetWidth(), board.GetHeight(), len(board.slotList)), (70, 49, 3))
        self.assertEqual(board.candidateListBox.GetItemCount(), 0)

    def test_position_above_the_edit_line(self):
        board = self.board()
        with candidates(["abcd"] * 3):
            board.Refresh()
        cases = [((100, 600, 5), (102, 549)), ((100, 600, 0), (72, 549)), ((100, 600, 10), (132, 549))]
        for args, expected in cases:
            board.SetCandidatePosition(*args)
            self.assertEqual(board.GetGlobalPosition(), expected)


class KORCandidateWindowTest(unittest.TestCase):
    def window(self):
        window = uicandidate.KORCandidateWindow()
        window.Load()
        return window

    def test_layout_and_nine_slots(self):
        window = self.window()
        self.assertEqual((window.GetWidth(), window.GetHeight()), (155, 25))
        self.assertIsInstance(window.candidateListBox, ui.CandidateListBox)
        with candidates(["a", "b"], selection=1):
            window.Clear()
            window.Refresh()
        self.assertEqual(window.candidateListBox.GetItemCount(), 9)
        self.assertEqual(window.candidateListBox.GetSelectedItem().textBox.GetText(), "b")

    def test_a_missing_layout_ends_the_client(self):
        window = uicandidate.KORCandidateWindow()
        with overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=0), workingFolder():
            with self.assertRaises(SystemExit):
                window.Load()

    def test_position_below_the_edit_line(self):
        window = self.window()
        window.SetCandidatePosition(100, 300, 10)
        self.assertEqual(window.GetGlobalPosition(), (140, 320))
        screenWidth = wndMgr.GetScreenWidth()
        window.SetCandidatePosition(screenWidth, 300, 10)
        self.assertEqual(window.GetGlobalPosition(), (screenWidth - 155, 320))
        window.SetCandidatePosition(-100, 300, 0)
        self.assertEqual(window.GetGlobalPosition(), (-120, 320))


if __name__ == "__main__":
    unittest.main()
