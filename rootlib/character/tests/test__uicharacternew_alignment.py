"""The alignment bonus board over its real layout, the layout loader, the window manager and the
constant tables: the blocks per grade with their titles and bonus lines, the scroll bar and the
wheel, the cut to the view, and opening beside the owner; and the biologist twin layout."""
import os
import unittest

import app
import wndMgrTest

import configfixture
import sysdialogfixture as sx
from bootstrapfixture import SAMPLE
from uifixture import ui, constInfo, overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT

import _uicharacternew_alignment as alignment

VIEW_HEIGHT = 335
TOTAL_HEIGHT = 4 * 81 + 15 * 104


# Imported first for its body: the real locale module loads the sample data set's texts.
_LOADED_FOR_ITS_BODY = (configfixture,)


def setUpModule():
    global _folder
    _folder = workingFolder()
    _folder.__enter__()
    sx.startDevice()
    for name, data in SAMPLE.sample_images.character_details_pictures().items():
        name = name.lower()
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "wb") as stream:
            stream.write(data)


def tearDownModule():
    sx.stopDevice()
    _folder.__exit__(None, None, None)


class BoardTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.owner = ui.Window()
        self.owner.SetPosition(100, 50)
        self.owner.SetSize(250, 400)
        self.owner.Show()
        self.board = alignment.AlignmentBonusBoard(self.owner)
        self.board.LoadWindow()
        self.board.Close()

    def tearDown(self):
        self.board.Destroy()
        self.owner.Hide()
        wndMgrTest.Update()
        self.pictures.__exit__(None, None, None)

    def titles(self):
        return [wnd for wnd in self.board.blockList if hasattr(wnd, "bonusTitleText")]


class LoadingTest(BoardTestCase):
    def test_layout_elements_are_bound_and_the_board_starts_empty(self):
        self.assertFalse(self.board.IsShow())
        self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (260, 379))
        self.assertEqual(self.board.contentArea.GetLocalPosition(), (10, 34))
        self.assertEqual((self.board.contentArea.GetWidth(), self.board.contentArea.GetHeight()), (225, VIEW_HEIGHT))
        self.assertEqual(self.board.scrollBar.GetLocalPosition(), (240, 34))
        self.assertEqual(self.board.scrollBar.GetHeight(), VIEW_HEIGHT)
        self.assertEqual(self.board.innerContent.GetLocalPosition(), (0, 0))
        self.assertEqual(self.board.innerContent.GetWidth(), 225)
        self.assertEqual((self.board.blockList, self.board.totalHeight), ([], 0))

    def test_point_format_groups_with_dots(self):
        for point, text in ((1000, "1.000"), (300000, "300.000"), (999, "999"), (1234567, "1.234.567")):
            self.assertEqual(alignment._FormatAlignmentPoint(point), text)

    def test_biologist_layout_is_the_shorter_twin(self):
        window = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptFile(window, "uiscript/biolog_level_bonus_board")
        self.assertEqual((window.GetWidth(), window.GetHeight()), (260, 314))
        content = window.GetChild("Content")
        self.assertEqual((content.GetLocalPosition(), content.GetHeight()), ((10, 34), 270))
        self.assertEqual(window.GetChild("ScrollBar").GetHeight(), 270)
        window.ClearDictionary()


class BlocksTest(BoardTestCase):
    def test_open_builds_one_block_per_grade_beside_the_owner(self):
        self.board.Open()
        self.assertTrue(self.board.IsShow())
        self.assertEqual(self.board.GetGlobalPosition(), (100 + 251, 50))
        titles = self.titles()
        self.assertEqual(len(titles), 19)
        self.assertEqual(self.board.totalHeight, TOTAL_HEIGHT)
        self.assertEqual(titles[0].bonusTitleText.GetText(), "%s (1.000)" % sx.localeInfo.TITLE_NAME_LIST[18])
        self.assertEqual(titles[18].bonusTitleText.GetText(), "%s (300.000)" % sx.localeInfo.TITLE_NAME_LIST[0])
        first = self.board.blockList[:4]
        self.assertEqual([wnd.GetLocalPosition()[1] for wnd in first], [0, 28, 33, 56])
        self.assertEqual([first[2].GetText(), first[3].GetText()],
                         [sx.localeInfo.ALIGNMENT_BONUS_1 % 1, sx.localeInfo.ALIGNMENT_BONUS_2 % 1])
        self.assertEqual(titles[1].GetLocalPosition()[1], 81)
        # Grade 4 and up add the fourth bonus: three lines.
        fifth = self.board.blockList[self.board.blockList.index(titles[4]):self.board.blockList.index(titles[5])]
        self.assertEqual([wnd.GetText() for wnd in fifth[2:]],
                         [sx.localeInfo.ALIGNMENT_BONUS_1 % 6, sx.localeInfo.ALIGNMENT_BONUS_2 % 6,
                          sx.localeInfo.ALIGNMENT_BONUS_4 % 500])

    def test_without_owner_the_board_is_centred(self):
        board = alignment.AlignmentBonusBoard(None)
        board.LoadWindow()
        board.Open()
        self.assertEqual(board.GetGlobalPosition(), ((SCREEN_WIDTH - 260) // 2, (SCREEN_HEIGHT - 379) // 2))
        board.Destroy()

    def test_bonus_line_counts_are_held_to_one_to_five(self):
        for lines, boxHeight, shown in (([], 28, 0), (["a"], 28, 1), (["a"] * 6, 120, 5)):
            with self.subTest(lines=len(lines)):
                self.board.ClearMissionBlocks()
                self.board.AppendMission("title", lines)
                box = self.board.blockList[1]
                self.assertEqual(box.GetHeight(), boxHeight)
                self.assertEqual(len(self.board.blockList), 2 + shown)
                self.assertEqual(self.board.totalHeight, 28 + boxHeight + 2)

    def test_zero_values_and_short_tuples_give_no_line(self):
        with overridden(constInfo, alignmentList={0: (0, 5), 2: (3,)}):
            self.board.RefreshFromAlignmentData()
        texts = [wnd.GetText() for wnd in self.board.blockList if isinstance(wnd, ui.TextLine)]
        self.assertEqual(texts, [sx.localeInfo.ALIGNMENT_BONUS_2 % 5, sx.localeInfo.ALIGNMENT_BONUS_1 % 3])
        self.assertEqual(len(self.titles()), 2)

    def test_an_empty_table_leaves_the_board_empty(self):
        with overridden(constInfo, alignmentList={}):
            self.board.Open()
        self.assertEqual((self.board.blockList, self.board.totalHeight), ([], 0))

    def test_close_keeps_the_blocks_and_reopening_returns_to_the_top(self):
        self.board.Open()
        self.board.scrollBar.SetPos(1.0)
        self.assertTrue(self.board.Close())
        self.assertFalse(self.board.IsShow())
        self.assertEqual(len(self.titles()), 19)
        self.board.Open()
        self.assertEqual(self.board.innerContent.GetLocalPosition(), (0, 0))
        self.assertEqual(self.board.scrollBar.GetPos(), 0.0)

    def test_escape_closes(self):
        self.board.Open()
        self.assertTrue(self.board.OnPressEscapeKey())
        self.assertFalse(self.board.IsShow())

    def test_destroy_leaves_the_owner_alone(self):
        self.board.Open()
        self.board.Destroy()
        self.assertFalse(getattr(self.owner, "WocIsDestroyed", False))
        self.assertTrue(self.owner.IsShow())

    def test_destroy_drops_the_elements(self):
        self.board.Open()
        self.board.Destroy()
        self.assertEqual((self.board.scrollBar, self.board.contentArea, self.board.innerContent, self.board.blockList),
                         (None, None, None, []))


class ScrollTest(BoardTestCase):
    def test_scroll_bar_moves_the_inner_content(self):
        self.board.Open()
        self.board.scrollBar.GetPos = lambda: 0.5
        self.board.scrollBar.OnMove()
        self.assertEqual(self.board.innerContent.GetLocalPosition(), (0, -774))

    def test_wheel_steps_down_on_zero_and_up_above_zero(self):
        self.board.Open()
        self.assertTrue(self.board.contentArea.OnMouseWheel(0))
        down = self.board.scrollBar.GetPos()
        self.assertGreater(down, 0.0)
        self.assertLess(self.board.innerContent.GetLocalPosition()[1], 0)
        self.assertTrue(self.board.board.OnMouseWheel(1))
        self.assertLess(self.board.scrollBar.GetPos(), down)

    def test_wheel_over_content_that_fits_is_not_handled(self):
        self.board.Open()
        self.board.ClearMissionBlocks()
        self.board.AppendMission("title", ["a"])
        self.assertFalse(self.board.contentArea.OnMouseWheel(-1))
        self.assertEqual(self.board.innerContent.GetLocalPosition(), (0, 0))

    def test_blocks_outside_the_view_are_hidden_with_their_titles(self):
        self.board.Open()
        self.board.scrollBar.SetPos(1.0)
        first = self.titles()[0]
        last = self.titles()[-1]
        self.assertFalse(first.IsShow())
        self.assertFalse(first.bonusTitleText.IsShow())
        self.assertTrue(last.IsShow())
        self.assertTrue(last.bonusTitleText.IsShow())
        self.board.scrollBar.SetPos(0.0)
        self.assertTrue(first.IsShow())
        self.assertFalse(last.IsShow())

    def test_text_lines_without_clip_masks_show_only_when_wholly_inside(self):
        self.board.Open()
        viewTop = self.board.board.GetGlobalPosition()[1] + 34
        with overridden(app, __KW_CLIP_MASK__=0):
            self.board.OnUpdate()
        for wnd in self.board.blockList:
            if isinstance(wnd, ui.TextLine):
                (_x, y) = wnd.GetGlobalPosition()
                inside = y >= viewTop and y + wnd.GetHeight() <= viewTop + VIEW_HEIGHT
                self.assertEqual(wnd.IsShow(), inside)


if __name__ == "__main__":
    unittest.main()
