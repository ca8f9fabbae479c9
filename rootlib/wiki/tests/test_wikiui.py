"""The encyclopedia's widget library over the real toolkit: the position, rectangle, reference
word, refine number, category and banner helpers, the race and preview helpers over a small
item table, the three lists and their scrolling, the two scroll bars, the link text line and
the clipping of pieces against the visible band."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
import gamedatafixture as gd
from uifixture import overridden

import item
import ui
import wikiui

SWORD, STONE, PLAIN, ENDS, SPACED, TWICE = 19, 28230, 30, 31, 32, 33
WARRIOR_ONLY, WARRIOR_SURA, NO_MALE, WARRIOR_FEMALE_BANNED = 40, 41, 42, 43
BELL_COSTUME, SWORD_COSTUME, MOUNT_COSTUME, HAIR_NO_MALE, ARROW, HELMET, PET, WING = 50, 51, 52, 53, 54, 55, 56, 57
F, M, W, A, S, SH = 1, 2, 4, 8, 16, 32


def setUpModule():
    sx.startDevice()
    gd.loadItems([
        gd.itemRecord(SWORD, "Sword+9", item.ITEM_TYPE_WEAPON, item.WEAPON_SWORD),
        gd.itemRecord(STONE, "Stone+2", item.ITEM_TYPE_VAREK),
        gd.itemRecord(PLAIN, "Plain"), gd.itemRecord(ENDS, "Ends+"), gd.itemRecord(SPACED, "Odd+1 "),
        gd.itemRecord(TWICE, "Two+1+2"),
        gd.itemRecord(WARRIOR_ONLY, "Plate", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, antiFlags=A | S | SH),
        gd.itemRecord(WARRIOR_SURA, "Mail", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, antiFlags=A | SH),
        gd.itemRecord(NO_MALE, "Dress", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY, antiFlags=M),
        gd.itemRecord(WARRIOR_FEMALE_BANNED, "Helm", item.ITEM_TYPE_ARMOR, item.ARMOR_BODY,
                      antiFlags=A | S | SH | F),
        gd.itemRecord(BELL_COSTUME, "Bell skin", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_WEAPON,
                      antiFlags=A, values=(0, 0, 0, 4)),
        gd.itemRecord(SWORD_COSTUME, "Sword skin", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_WEAPON,
                      antiFlags=A, values=(0, 0, 0, 0)),
        gd.itemRecord(MOUNT_COSTUME, "Horse", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_MOUNT, values=(0, 20110)),
        gd.itemRecord(HAIR_NO_MALE, "Curls", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_HAIR, antiFlags=M),
        gd.itemRecord(ARROW, "Arrow", item.ITEM_TYPE_WEAPON, item.WEAPON_ARROW),
        gd.itemRecord(HELMET, "Cap", item.ITEM_TYPE_ARMOR, item.ARMOR_HEAD),
        gd.itemRecord(PET, "Monkey", item.ITEM_TYPE_PET, 0, values=(0, 34001)),
        gd.itemRecord(WING, "Wings", item.ITEM_TYPE_COSTUME, item.COSTUME_TYPE_WING),
    ])
    gd.loadMobs([gd.mobRecord(101, "Wild Wolf")])


def tearDownModule():
    sx.stopDevice()


class WidgetCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.windows = []

    def tearDown(self):
        self.windows = []
        gc.collect()
        self.stack.close()

    def keep(self, window):
        self.windows.append(window)
        return window


class HelperTest(unittest.TestCase):
    def test_grid_positions(self):
        for args, position in (((0, 10), (0, 0)), ((10, 10), (320, 0)), ((11, 10), (0, 32)), ((25, 10), (96, 64)),
                               ((-5, 10), (0, 0)), ((1000, 10), (0, 1600)), ((13, 11), (32, 32))):
            with self.subTest(args=args):
                self.assertEqual(wikiui.calculatePos(*args), position)

    def test_rendering_fractions(self):
        for args, value in (((50, 100), -0.5), ((100, 100), 0.0), ((0, 100), -1.0), ((5, 0), 0.0),
                            ((50, 40), 0.25), (("x", 3), 0.0)):
            with self.subTest(args=args):
                self.assertAlmostEqual(wikiui.calculateRect(*args), value)

    def test_reference_words(self):
        cases = (
            ("a M101 b", "a Wild Wolf b"),
            ("a M101. b", "a M101. b"),
            ("I19 is", "Sword+9 is"),
            ("I Ix stay", "I Ix stay"),
            ("AI all", "AI all"),
            ("MI5 x", "MI5 x"),
            ("two  M101", "two  Wild Wolf"),
            ("M4242 gone", "None gone"),
            ("pay Y1500", "pay " + configfixture.localeInfo.NumberToString(1500)),
            ("skill S1", "skill S1"),
            ("I1_9 x", "I1_9 x"),
            ("I1\u0669 x", "I1\u0669 x"),
            (5, 5),
        )
        for text, result in cases:
            with self.subTest(text=text):
                self.assertEqual(wikiui.GetArgToString(text), result)

    def test_refine_numbers(self):
        for vnum, result in ((SWORD, (10, True)), (STONE, (28030, True)), (PLAIN, (PLAIN, False)),
                             (ENDS, (ENDS, False)), (SPACED, (SPACED, False)), (TWICE, (TWICE, False))):
            with self.subTest(vnum=vnum):
                self.assertEqual(wikiui.getRealVnum(vnum), result)

    def test_categories_and_banners(self):
        self.assertTrue(wikiui.IsArticleCategory(("System", "0")))
        self.assertTrue(wikiui.IsArticleCategory(["Dungeon"]))
        self.assertFalse(wikiui.IsArticleCategory(["system", "0"]))
        directory = wikiui.IMG_DIR_CATEGORY
        cases = (
            (["Equipment", "3"], directory + "equipments.png"),
            (["Equipment", 3], directory + "equipments.png"),
            (["Costume", "5"], ""),
            (["Mount", "6"], directory + "pets.png"),
            (["Chests", "0"], ""),
            (["System", "0"], ""),
            (["Nothing"], ""),
        )
        for path, image in cases:
            with self.subTest(path=path):
                self.assertEqual(wikiui.GetResultPageImage(path), image)
        with self.assertRaises(IndexError):
            wikiui.GetResultPageImage(["Equipment"])

    def test_flag_store(self):
        store = wikiui.AutoLoad()
        self.assertEqual(store.GetFlag("maxSize"), 0)
        store.SetFlag("maxSize", None)
        self.assertIsNone(store.GetFlag("maxSize"))


class ModuleBodyTest(unittest.TestCase):
    def test_the_public_classes_and_functions_come_in_the_order_of_the_body(self):
        kinds = (type, type(lambda: None))
        names = [name for name, value in vars(wikiui).items()
                 if not name.startswith("_") and isinstance(value, kinds) and value.__module__ == "wikiui"]
        self.assertEqual(names, [
            "calculateRect", "ChildToList", "RenderWindow", "RenderWindowMultiple", "CategoryList", "CategoryItem",
            "CategorySubItem", "ScrollBarNew", "ListBox", "DefaultWikiWindow", "DefaultWikiImage", "ListBoxEx",
            "AutoLoad", "ListBoxGrid", "calculatePos", "TextlineLink", "HorizontalScrollBarNew", "CanEquipItem",
            "GetOtherSexRace", "GetValidRace", "IsCanModelPreview", "GetCharTypeHairCamera", "SetItemToModelPreview",
            "getRealVnum", "MakeStringToList", "GetArgToString", "GetResultPageImage", "IsArticleCategory"])


class RaceTest(unittest.TestCase):
    def test_who_may_wear_it(self):
        cases = ((WARRIOR_ONLY, 1, 1), (WARRIOR_ONLY, 0, 0), (NO_MALE, 0, 2), (NO_MALE, 1, 0),
                 (WARRIOR_FEMALE_BANNED, 4, 2), (WARRIOR_FEMALE_BANNED, 1, 1))
        for vnum, race, result in cases:
            with self.subTest(vnum=vnum, race=race):
                item.SelectItem(vnum)
                self.assertEqual(wikiui.CanEquipItem(race), result)

    def test_a_race_that_may_wear_it(self):
        cases = ((WARRIOR_ONLY, 1, 4), (WARRIOR_SURA, 1, 0), (NO_MALE, 2, 6), (WARRIOR_FEMALE_BANNED, 1, 0),
                 (WARRIOR_FEMALE_BANNED, 4, 0), (BELL_COSTUME, 1, 3), (SWORD_COSTUME, 1, 4), (PLAIN, 5, 5))
        for vnum, race, result in cases:
            with self.subTest(vnum=vnum, race=race):
                item.SelectItem(vnum)
                self.assertEqual(wikiui.GetValidRace(race), result)
        item.SelectItem(PLAIN)
        self.assertEqual(wikiui.GetValidRace(), 0)
        self.assertEqual(wikiui.GetOtherSexRace(7), 3)
        with self.assertRaises(KeyError):
            wikiui.GetOtherSexRace(8)

    def test_which_items_have_a_preview(self):
        for vnum, result in ((SWORD, True), (ARROW, False), (WARRIOR_ONLY, True), (HELMET, False), (PET, True),
                             (MOUNT_COSTUME, True), (HAIR_NO_MALE, True), (WING, False), (PLAIN, False)):
            with self.subTest(vnum=vnum):
                self.assertEqual(wikiui.IsCanModelPreview(vnum), result)

    def test_hair_cameras(self):
        self.assertEqual(wikiui.GetCharTypeHairCamera(8), ([], []))
        self.assertEqual(wikiui.GetCharTypeHairCamera(7), ([377.0492, -16.3934, 150.0], [0.0, 0.0, 163.7869]))
        self.assertEqual(len(wikiui.HAIRSTYLE_CAMERA_CFG), 8)


class Recorder(object):
    """Stands in for the render-target module and records the calls."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        def call(*args):
            self.calls.append((name,) + args)
        return call


class PreviewTest(unittest.TestCase):
    def preview(self, vnum, start=0):
        recorder = Recorder()
        with overridden(wikiui, renderTarget=recorder), overridden(wikiui.app, GetRandom=lambda low, high: start):
            wikiui.SetItemToModelPreview(7, vnum)
        return [call for call in recorder.calls if call[0] not in ("SetBackground", "SetVisibility", "ResetModel")]

    def test_own_models_and_dressed_characters(self):
        self.assertEqual(self.preview(MOUNT_COSTUME), [("SelectModel", 7, 20110)])
        self.assertEqual(self.preview(PET), [("SelectModel", 7, 34001)])
        self.assertEqual(self.preview(HELMET), [("SelectModel", 7, 0), ("SetHair", 7, 1), ("SetArmor", 7, HELMET)])
        self.assertEqual(self.preview(SWORD, 1)[:1], [("SelectModel", 7, 1)])
        self.assertEqual(self.preview(WING)[-2:], [("SetArmor", 7, 0), ("SetAcce", 7, WING)])
        hair = self.preview(HAIR_NO_MALE)
        self.assertEqual(hair[0], ("SelectModel", 7, 4))
        self.assertEqual(hair[-2:], [("SetModelV3Eye", 7, 344.2622, -16.3934, 150.0),
                                     ("SetModelV3Target", 7, 0.0, 0.0, 147.3934)])


class Item(ui.Window):
    def __init__(self, height):
        ui.Window.__init__(self)
        self.SetSize(50, height)
        self.rendered = 0

    def OnRender(self):
        self.rendered += 1


class ListTest(WidgetCase):
    def bar(self, height):
        bar = self.keep(ui.SlimScrollBar())
        bar.SetScrollBarSize(height)
        return bar

    def test_result_list_scrolls_by_pixels(self):
        listBox = self.keep(wikiui.ListBox())
        listBox.SetSize(540, 200)
        listBox.SetScrollBar(self.bar(200))
        first = self.keep(Item(200))
        listBox.AppendItem(first)
        second = self.keep(Item(270))
        listBox.AppendItem(second)
        self.assertEqual((second.exPos, listBox.scrollLen, listBox.scrollBar.GetScrollStep()), ((0, 200), 300, 0.01))
        self.assertTrue(listBox.scrollBar.IsShow())
        listBox.scrollBar.SetPos(0.5)
        self.assertEqual((listBox.basePos, second.GetLocalPosition(), second.exPos), (150, (0, 50), (0, 200)))
        self.assertTrue(listBox.OnRunMouseWheel(1))
        rendered = second.rendered
        listBox.SetBasePos(listBox.basePos)
        self.assertEqual(second.rendered, rendered, "the same offset renders nothing")
        listBox.RemoveAllItems()
        self.assertEqual((listBox.itemList, listBox.basePos), ([], 0))
        short = self.keep(Item(140))
        listBox.AppendItem(short)
        self.assertEqual(listBox.scrollLen, 0, "content and margin exactly as high as the list")
        self.assertFalse(listBox.scrollBar.IsShow())
        self.assertFalse(listBox.OnRunMouseWheel(1))

    def test_grid_list_scrolls_by_recorded_positions(self):
        grid = self.keep(wikiui.ListBoxGrid())
        grid.SetSize(350, 128)
        owner = self.keep(Item(0))
        grid.AddRenderEvent(owner.OnRender)
        piece = self.keep(Item(30))
        piece.SetPosition(0, 100, True)
        grid.AppendItem(piece)
        self.assertEqual(grid.scrollLen, 0)
        self.assertTrue(grid.isNeedScrollBar())
        grid.SetScrollBar(self.bar(128))
        self.assertFalse(grid.isNeedScrollBar())
        self.assertEqual(grid.scrollLen, 32)
        grid.scrollBar.SetPos(0.5)
        offset = int(grid.scrollBar.GetPos() * 32)
        self.assertIn(offset, (15, 16), "half way, to the bar's pixel")
        self.assertEqual((grid.basePos, piece.GetLocalPosition()), (offset, (0, 100 - offset)))
        grid.SetBasePos(offset, False)
        self.assertEqual(owner.rendered, 2, "a forced move renders again")

    def test_item_list_shows_a_run_of_items(self):
        listBox = self.keep(wikiui.ListBoxEx(True))
        listBox.SetItemStep(41)
        listBox.SetItemSize(41, 136)
        self.assertEqual((listBox.GetWidth(), listBox.GetHeight()), (410, 136))
        items = [self.keep(Item(10)) for _ in range(12)]
        for entry in items:
            listBox.AppendItem(entry)
        listBox.SetBasePos(0)
        self.assertEqual(items[3].GetLocalPosition(), (123, 0))
        self.assertEqual([entry.IsShow() for entry in items], [True] * 10 + [False] * 2)
        bar = self.keep(wikiui.HorizontalScrollBarNew())
        bar.SetScrollBarSize(200)
        listBox.SetScrollBar(bar)
        bar.SetPos(1.0)
        self.assertEqual(listBox.basePos, 2, "the bar's end shows the last run")
        for flag, used in ((True, True), (1, True), (2, False), ("yes", False), (False, False), (None, False)):
            with self.subTest(flag=flag):
                listBox.SetOnMouseWhell(flag)
                self.assertIs(listBox.OnRunMouseWheel(1), used)
        self.assertEqual((listBox.IsEmpty(), wikiui.ListBoxEx().IsEmpty()), (0, 1))
        listBox.SelectIndex(12)
        self.assertIsNone(listBox.GetSelectedItem())


class ScrollBarTest(WidgetCase):
    def test_vertical_bar(self):
        bar = self.keep(wikiui.ScrollBarNew())
        bar.SetScrollBarSize(100)
        calls = []
        bar.SetScrollEvent(lambda *args: calls.append(args), 3, 4)
        bar.SetPos(-3.0)
        self.assertEqual(bar.GetPos(), 0.0)
        bar.SetPos(7.5)
        self.assertEqual(bar.GetPos(), 1.0)
        self.assertEqual(calls, [(3, 4), (3, 4)])
        bar.SetPos(0.5, False)
        self.assertEqual(bar.GetPos(), 1.0)
        bar.LockScroll()
        bar.OnUp()
        self.assertEqual((bar.GetPos(), len(calls)), (1.0, 2))
        bar.UnlockScroll()
        bar.OnUp()
        self.assertAlmostEqual(bar.GetPos(), 0.8, delta=0.02)
        self.assertEqual(bar.middleBar.GetWidth(), 10)
        # Every piece of the thumb is a stretchable image box, the caps included.
        for name in ("top", "topScale", "bottom", "bottomScale", "middle"):
            with self.subTest(piece=name):
                self.assertIsInstance(getattr(bar.middleBar, name), ui.ExpandedImageBox)

    def test_horizontal_bar(self):
        bar = self.keep(wikiui.HorizontalScrollBarNew())
        bar.SetScrollBarSize(200)
        bar.SetMiddleBarSize(0.03)
        self.assertEqual((bar.MID_SCROLLBAR_WIDTH, bar.middleBar.GetWidth(), bar.pageSize), (6, 10, 184))
        bar.SetPos(1.0)
        self.assertAlmostEqual(bar.GetPos(), 180 / 184.0)
        bar.SetMiddleBarSize(0.0)
        self.assertEqual((bar.MID_SCROLLBAR_WIDTH, bar.pageSize), (0, 190))


class LinkAndClippingTest(WidgetCase):
    def test_link_line_lays_out_its_icon(self):
        link = self.keep(wikiui.TextlineLink())
        self.assertFalse(link.linkIcon.IsShow())
        for text in ("", "see the sword"):
            with self.subTest(text=text):
                link.SetText(text, 1.2)
                (width, height) = link.GetTextSize()
                self.assertEqual(link.linkIcon.GetLocalPosition(), (width + 5, 7))
                self.assertEqual(link.GetWidth(), width + 10 + link.linkIcon.GetWidth())
        self.assertEqual(link.GetText(), "see the sword")

    def test_text_pieces_show_inside_the_band_only(self):
        parent = self.keep(ui.Window())
        parent.SetSize(500, 500)
        parent.Show()
        line = self.keep(ui.TextLine())
        line.SetParent(parent)
        line.SetText("text")
        line.Show()
        height = line.GetHeight()
        for y, shown in ((99, False), (100, True), (180 - height, True), (181 - height, False)):
            with self.subTest(y=y):
                line.SetPosition(0, y)
                wikiui.RenderWindow(line, 0, 100, 100, None)
                self.assertEqual(bool(line.IsShow()), shown)

    def test_images_are_cut_at_the_band(self):
        parent = self.keep(ui.Window())
        parent.SetSize(500, 500)
        parent.Show()
        image = self.keep(ui.ExpandedImageBox())
        image.SetParent(parent)
        image.LoadImage("any picture.tga")
        image.SetPosition(0, 90)
        wikiui.RenderWindow(image, 0, 100, 100, None)
        self.assertTrue(image.itsRendered and image.IsShow())
        image.SetPosition(0, 120)
        wikiui.RenderWindow(image, 0, 100, 100, None)
        self.assertFalse(image.itsRendered)
        image.SetPosition(0, 500)
        wikiui.RenderWindow(image, 0, 100, 100, None)
        self.assertFalse(image.IsShow(), "far below the band")


if __name__ == "__main__":
    unittest.main()
