"""The bonus details board over the real layout, layout loader, window manager, tooltip texts
and player state: the build with every element bound, the category folding, the search line
and its board, the scroll bar and wheel, the live values and the cut to the visible band."""
import app
import ime
import imetest
import os
import unittest
import wndMgr
import wndMgrTest

import configfixture
import sysdialogfixture as sx
import gamefixture as gx
from bootstrapfixture import SAMPLE
from uifixture import ui, overridden, workingFolder, SCREEN_HEIGHT

import uiCharacterDetails

CATEGORY_SIZES = [15, 17, 11, 5]
BAND_TOP = 44
BAND_HEIGHT = 291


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
    ime.Enable()


def tearDownModule():
    ime.Disable()
    sx.stopDevice()
    _folder.__exit__(None, None, None)


class Owner(ui.Window):
    """The character window, which only hands itself over."""


class DetailsTestCase(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        ime.SetText("")
        self.owner = Owner()
        self.window = uiCharacterDetails.CharacterDetailsUI(self.owner)
        self.window.Show()
        self.content = self.window.GetChild("bonus_window")
        self.scrollBar = self.window.ElementDictionary["scrollBar"]
        self.searchLine = self.window.ElementDictionary["itemSearch"]
        self.board = self.window.ElementDictionary["searchBoard"]

    def tearDown(self):
        for _ in range(8):
            wndMgr.KillFocus()
        self.window.Destroy()
        wndMgrTest.Update()
        self.pictures.__exit__(None, None, None)

    def element(self, name):
        return self.window.ElementDictionary[name]

    def localY(self, name):
        return self.element(name).GetLocalPosition()[1]

    def type(self, text):
        self.searchLine.SetFocus()
        imetest.Type(text)

    def clickSearch(self):
        sx.clickAt(self.element("searchBtn"))

    def shownRows(self):
        return [(i, j) for i, count in enumerate(CATEGORY_SIZES) for j in range(count)
                if self.element("%d_%d_image" % (i, j)).IsShow()]


class ConstructionTest(DetailsTestCase):
    def test_layout_root_and_content_window(self):
        self.assertEqual(self.window.GetLocalPosition(), (274, (SCREEN_HEIGHT - 379 - 18) // 2))
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (247, 379))
        self.assertEqual(self.content.GetLocalPosition(), (7, 31))
        self.assertEqual((self.content.GetWidth(), self.content.GetHeight()), (232, 340))
        for name in ("MainBoard", "Details_TitleBar", "TitleName", "LeftTop", "RightTop", "LeftBottom",
                     "RightBottom", "Top", "Left", "Right", "Bottom", "Center"):
            self.assertIn(name, self.window.ElementDictionary)
        self.assertEqual(self.window.GetChild("TitleName").GetText(), sx.localeInfo.DETAILS_TITLE)
        self.assertEqual(self.window.uiCharacterStatus.GetWindowName(), self.owner.GetWindowName())
        self.assertEqual(self.window.btnIndex, 0)

    def test_controls_built_around_the_list(self):
        self.assertEqual(self.board.GetLocalPosition(), (52, 12))
        self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (129, 23))
        self.assertEqual(self.searchLine.GetLocalPosition(), (5, 5))
        self.assertEqual(self.searchLine.max, 40)
        button = self.element("searchBtn")
        self.assertEqual(button.GetLocalPosition(), (129 - button.GetWidth() - 2, 2))
        self.assertEqual(self.scrollBar.GetLocalPosition(), (232 - self.scrollBar.GetWidth() - 3, 3))
        self.assertEqual(self.scrollBar.GetHeight(), 334)
        viewport = self.window.bonusViewport
        self.assertEqual(viewport.GetLocalPosition(), (0, 44))
        self.assertEqual((viewport.GetWidth(), viewport.GetHeight()), (232, 291))

    def test_every_row_has_its_label_without_numbers_or_signs(self):
        self.assertEqual([len(rows) for _title, rows in uiCharacterDetails.bonus_list], CATEGORY_SIZES)
        for i, count in enumerate(CATEGORY_SIZES):
            self.assertEqual(self.element("%d_categoryText" % i).GetText(), uiCharacterDetails.bonus_list[i][0])
            for j in range(count):
                label = self.element("%d_%d_name" % (i, j)).GetText()
                self.assertTrue(label)
                self.assertFalse(set(label) & set("%+0123456789"), label)
                self.assertLessEqual(self.element("%d_%d_name" % (i, j)).GetTextSize()[0], 134 + 12)

    def test_the_defence_rows_name_a_defence(self):
        # The player bonus of the defence category (the counterpart of the players' row among the
        # PvP attacks) and its neighbours read as what they guard against, not as a strength.
        defence = 3
        self.assertEqual(self.element("%d_categoryText" % defence).GetText(), "Defence bonuses")
        for j in range(CATEGORY_SIZES[defence]):
            label = self.element("%d_%d_name" % (defence, j)).GetText().lower()
            self.assertFalse({"power", "strong", "damage"} & set(label.replace(".", " ").split()), label)
        self.assertTrue(self.element("%d_0_name" % defence).GetText().startswith("Resistance"))

    def test_the_module_binds_the_modules_it_works_with(self):
        for name in ("ui", "player", "item", "net", "app", "localeInfo", "constInfo"):
            with self.subTest(name=name):
                self.assertEqual(getattr(uiCharacterDetails, name).__name__.lower(), name.lower())
        self.assertEqual(uiCharacterDetails.ItemToolTip.__name__, "ItemToolTip")

    def test_catalogue_points_follow_the_engine_apply_table(self):
        import item
        for _title, rows in uiCharacterDetails.bonus_list:
            for applyType, point in rows:
                self.assertEqual(item.GetApplyPoint(applyType), point, applyType)

    def test_without_clip_mask_no_viewport(self):
        with overridden(app, __KW_CLIP_MASK__=0):
            window = uiCharacterDetails.CharacterDetailsUI(Owner())
            window.Show()
            self.assertFalse(hasattr(window, "bonusViewport"))
            window.Refresh()
            window.Destroy()


class LabelTest(unittest.TestCase):
    def test_long_labels_are_cut_in_two_character_steps(self):
        class Line(object):
            def __init__(self, text):
                self.text = text

            def GetText(self):
                return self.text

            def SetText(self, text):
                self.text = text

            def GetTextSize(self):
                return (len(self.text) * 10, 12)
        for text, expected in (("a" * 13, "a" * 13), ("a" * 14, "a" * 12 + ".."), ("a" * 15, "a" * 13 + "..")):
            with self.subTest(text=text):
                line = Line(text)
                uiCharacterDetails._ShortenLabel(line)
                self.assertEqual(line.text, expected)


class ListTest(DetailsTestCase):
    def test_all_expanded_lays_out_and_scrolls(self):
        self.window.Refresh()
        self.assertEqual(self.localY("0_category"), 44)
        self.assertEqual([self.localY("0_%d_image" % j) for j in range(3)], [73, 97, 121])
        self.assertEqual(self.localY("1_category"), 73 + 15 * 24)
        self.assertTrue(self.scrollBar.IsShow())
        self.assertAlmostEqual(self.scrollBar.GetScrollStep(), 100.0 / 977)
        self.assertEqual(len(self.shownRows()), 48)

    def test_folding_categories(self):
        for i in range(4):
            self.window.SetBonusCategory("mouse_click", i)
        self.assertEqual([self.localY("%d_category" % i) for i in range(4)], [44, 69, 94, 119])
        self.assertEqual(self.shownRows(), [])
        self.assertFalse(self.scrollBar.IsShow())
        self.window.SetBonusCategory("mouse_click", 2)
        self.assertEqual([self.localY("%d_category" % i) for i in range(4)], [44, 69, 94, 94 + 29 + 11 * 24])
        self.assertEqual(self.shownRows(), [(2, j) for j in range(11)])
        self.assertEqual(self.element("2_categoryText").GetText(), uiCharacterDetails.bonus_list[2][0])

    def test_a_click_on_a_category_bar_folds_it(self):
        sx.clickAt(self.element("0_category"))
        self.assertFalse(self.element("0_category").buttonStatus)
        self.assertEqual(self.localY("1_category"), 69)

    def test_values_are_read_live(self):
        with gx.seededPlayer({53: 15, 43: -5, 167: 0}):
            self.window.Refresh()
            self.assertEqual(self.element("0_0_value").GetText(), "15")
            self.assertEqual(self.element("1_0_value").GetText(), "-5")
            self.assertEqual(self.element("3_0_value").GetText(), "0")
            gx.player.SetStatus(53, 27)
            self.window.OnUpdate()
            self.assertEqual(self.element("0_0_value").GetText(), "27")

    def test_scrolled_to_the_end_hides_texts_above_the_band(self):
        self.scrollBar.SetPos(1.0)
        self.assertEqual(self.localY("0_category"), 44 - 977)
        self.assertFalse(self.element("0_categoryText").IsShow())
        self.assertTrue(self.element("3_4_name").IsShow())
        self.assertTrue(self.element("3_4_value").IsShow())
        self.assertTrue(self.element("0_category").IsShow())

    def test_text_visibility_at_the_band_edges(self):
        # Row 0 of category 0 stands at 73; scrolling puts its texts (2 below it) at chosen places.
        _wy = self.content.GetGlobalPosition()[1] + BAND_TOP
        text = self.element("0_0_name")
        height = text.GetHeight() if text.GetHeight() > 0 else 20
        for offset, shown in ((-height, False), (-height + 1, True), (BAND_HEIGHT - 1, True), (BAND_HEIGHT, False)):
            with self.subTest(offset=offset):
                base = (73 + 2) - (BAND_TOP + offset)
                self.scrollBar.GetPos = lambda base=base: (base + (0.5 if base >= 0 else -0.5)) / 977.0
                self.window.Refresh()
                self.assertEqual(text.GetGlobalPosition()[1] - _wy, offset)
                self.assertEqual(text.IsShow(), shown)


class SearchTest(DetailsTestCase):
    def test_typing_filters_rows_case_insensitively(self):
        self.scrollBar.SetPos(0.5)
        label = self.element("1_16_name").GetText()
        self.type(label.upper())
        self.assertEqual(self.board.GetLocalPosition()[1], 11)
        self.assertEqual(self.scrollBar.GetPos(), 0.0)
        self.assertIn((1, 16), self.shownRows())
        for i in range(4):
            self.assertFalse(self.element("%d_category" % i).IsShow())
        first = self.shownRows()[0]
        self.assertEqual(self.localY("%d_%d_image" % first), 44)

    def test_no_match_hides_everything(self):
        self.type("zzqqxx")
        self.assertEqual(self.shownRows(), [])
        self.assertFalse(self.scrollBar.IsShow())

    def test_folded_categories_list_their_matches_and_stay_folded(self):
        self.window.SetBonusCategory("mouse_click", 1)
        label = self.element("1_0_name").GetText()
        self.type(label)
        self.assertIn((1, 0), self.shownRows())
        ime.SetText("")
        self.clickSearch()
        self.assertEqual(self.searchLine.GetText(), "")
        self.assertNotIn((1, 0), self.shownRows())
        self.assertEqual((self.board.GetWidth(), self.board.GetLocalPosition()[1]), (129, 11))

    def test_search_board_width_follows_the_text_width(self):
        self.type("a")
        for textWidth, boardWidth in ((10, 129), (104, 129), (105, 130), (150, 175), (192, 217), (400, 217)):
            with self.subTest(textWidth=textWidth):
                self.searchLine.GetTextSize = lambda w=textWidth: (w, 12)
                self.clickSearch()
                self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (boardWidth, 23))
                self.assertEqual(self.searchLine.GetWidth(), boardWidth)
                self.assertEqual(self.board.GetLocalPosition(), (116 - boardWidth // 2, 11))
                button = self.element("searchBtn")
                self.assertEqual(button.GetLocalPosition()[0], boardWidth - button.GetWidth() - 2)


class FrameTest(DetailsTestCase):
    def test_wheel_steps_the_bar(self):
        self.assertTrue(self.window.OnMouseWheel(0))
        down = self.scrollBar.GetPos()
        self.assertGreater(down, 0.0)
        self.assertTrue(self.window.OnMouseWheel(1))
        self.assertLess(self.scrollBar.GetPos(), down)

    def test_wheel_over_a_list_that_fits_keeps_the_bar_hidden(self):
        for i in range(4):
            self.window.SetBonusCategory("mouse_click", i)
        self.assertTrue(self.window.OnMouseWheel(-1))
        self.assertFalse(self.scrollBar.IsShow())

    def test_wheel_on_another_page_is_not_handled(self):
        self.window.btnIndex = 1
        self.assertFalse(self.window.OnMouseWheel(1))

    def test_destroy_leaves_the_owner_alone(self):
        self.window.Destroy()
        self.assertFalse(getattr(self.owner, "WocIsDestroyed", False))

    def test_escape_closes_and_position_follows_the_owner(self):
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.window.AdjustPosition(-40, 2000)
        self.assertEqual(self.window.GetLocalPosition(), (-40, 2000))

    def test_another_page_leaves_the_list_alone(self):
        self.window.btnIndex = 1
        self.window.SetBonusCategory("mouse_click", 0)
        self.assertEqual(self.localY("1_category"), 73 + 15 * 24)


class SearchBoardTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.board = uiCharacterDetails.SearchSlotBoard()

    def tearDown(self):
        self.board.Destroy()
        self.pictures.__exit__(None, None, None)

    def test_pieces_follow_the_size(self):
        B = uiCharacterDetails.SearchSlotBoard
        for (width, height), (right, bottom) in (((129, 23), (122, 16)), ((217, 23), (210, 16)),
                                                 ((5, 3), (7, 7)), ((21, 14), (14, 7))):
            with self.subTest(size=(width, height)):
                self.board.SetSize(width, height)
                self.assertEqual((self.board.GetWidth(), self.board.GetHeight()), (max(width, 14), max(height, 14)))
                self.assertEqual(self.board.Corners[B.RB].GetLocalPosition(), (right, bottom))
                self.assertEqual(self.board.Corners[B.LB].GetLocalPosition(), (0, bottom))
                self.assertEqual(self.board.Corners[B.RT].GetLocalPosition(), (right, 0))
                self.assertEqual(self.board.Lines[B.R].GetLocalPosition(), (right, 7))
                self.assertEqual(self.board.Lines[B.B].GetLocalPosition(), (7, bottom))

    def test_destroy_clears_pieces_and_constants(self):
        self.board.Destroy()
        self.assertEqual((self.board.Base, self.board.Corners, self.board.Lines,
                         self.board.RB, self.board.CORNER_WIDTH), (0, 0, 0, 0, 0))


if __name__ == "__main__":
    unittest.main()
