"""The encyclopedia's result entries over the sample encyclopedia tables: the equipment entry with
its refine columns, the chest and monster rows with their grids, the monster and item page
entries, the monster statistics, the cube recipes and the costume rows; their tooltips and the
pages their clicks open."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
import wikifixture as wf
from uifixture import overridden

import constInfo
import renderTarget
import wikipedia
import uiToolTip
import uiwiki

localeInfo = configfixture.localeInfo


def setUpModule():
    sx.startDevice()
    wf.loadTables()


def tearDownModule():
    wf.unloadTables()
    sx.stopDevice()


class MainWindow(object):
    """Stands in for the encyclopedia window the entries reach through constInfo."""

    def __init__(self):
        self.pages = []

    def ShowItemInfo(self, vnum, arg):
        self.pages.append((vnum, arg))


class ToolTip(object):
    def __init__(self):
        self.calls = []

    def SetItemToolTip(self, vnum):
        self.calls.append(("item", vnum))

    def ShowToolTip(self):
        self.calls.append("show")

    def HideToolTip(self):
        self.calls.append("hide")


class Interface(object):
    def __init__(self):
        self.tooltipItem = ToolTip()


def texts(entry):
    return [child.GetText() for child in entry.children if hasattr(child, "GetText") and child is not entry]


def listLines(entry):
    return [(line.GetText(), line.exPos[1]) for line in entry.Listbox.itemList]


class EntryCase(unittest.TestCase):
    def setUp(self):
        self.main = MainWindow()
        self.interface = Interface()
        self.stack = contextlib.ExitStack()
        self.listBox = uiwiki.WikiUI.ListBox()
        self.listBox.SetSize(540, 380)
        constInfo.SetMainParent(self.main)
        constInfo.SetListBox(self.listBox)
        constInfo.SetInterfaceInstance(self.interface)
        self.entries = []

    def tearDown(self):
        for entry in self.entries:
            entry.Destroy()
        self.entries = []
        constInfo.SetMainParent(None)
        constInfo.SetListBox(None)
        constInfo.SetInterfaceInstance(None)
        self.listBox = None
        gc.collect()
        self.stack.close()

    def load(self, entry):
        entry.LoadItemInfos()
        self.listBox.AppendItem(entry)
        self.entries.append(entry)
        return entry


class MoneyTextTest(unittest.TestCase):
    def test_thousands_become_k(self):
        for value, text in ((500, "500"), (0, "0"), (10500, "10.500"), (1500000, "1.500k"), (1000000, "1kk"),
                            (1000200, "1k.200"), (5000000, "5kk"), (12000, "12k")):
            with self.subTest(value=value):
                self.assertEqual(uiwiki._MoneyText(value), text)

    def test_names_are_cut_at_sixteen_bytes(self):
        for name, shown in (("A" * 15, "A" * 15), ("A" * 16, "A" * 13 + "..."), ("", "")):
            with self.subTest(name=name):
                self.assertEqual(uiwiki._ShortName(name), shown)


class EquipmentEntryTest(EntryCase):
    def test_the_ladder_with_its_refine_columns(self):
        entry = self.load(uiwiki.EquipmentItem(0, wf.SWORD_TOP))
        self.assertEqual((entry.refineLevel, entry.refineCount, len(entry.refineItems)), (9, 3, 10))
        self.assertEqual(entry.name.lower(), uiwiki.IMG_DIR + "slot/slot_3.tga")
        self.assertEqual(texts(entry)[:2], ["Sword", localeInfo.WIKI_LEVEL_TEXT % (1, 0, 9)])
        columns = entry.Listbox.itemList
        self.assertEqual((len(columns), entry.Listbox.GetWidth(), entry.Listbox.GetHeight()), (10, 410, 180))
        self.assertEqual([column.GetLocalPosition()[0] for column in columns], [41 * index for index in range(10)])
        self.assertEqual([texts(columns[k])[:2] for k in (0, 1, 9)], [["+0", "1k"], ["+1", "8k"], ["+9", "1kk"]])
        counts = [child.GetText() for child in columns[6].children if type(child).__name__ == "TextLine"][2:]
        self.assertEqual([text for text in counts if text], ["7", "2", "1"], "three materials at level 6")
        columns[4].children[0].OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.calls, [("item", wf.SWORD_TOP - 9 + 4), "show"])

    def test_clicks_open_the_item_page(self):
        entry = self.load(uiwiki.EquipmentItem(0, wf.SWORD_TOP))
        icon = entry.children[3]
        icon.OnMouseLeftButtonUp()
        self.assertEqual(self.main.pages, [(wf.SWORD_TOP, 0)])
        page = self.load(uiwiki.EquipmentItem(99, wf.SWORD_TOP))
        self.assertIsNone(page.children[3].eventFunc["mouse_click"], "the item page's own icon opens nothing")
        page.children[3].OnMouseOverIn()
        self.assertEqual(self.interface.tooltipItem.calls[-2:], [("item", wf.SWORD_TOP - 9), "show"])
        constInfo.SetMainParent(None)
        icon.OnMouseLeftButtonUp()
        self.assertEqual(self.interface.tooltipItem.calls[-1], "hide")

    def test_a_second_load_builds_nothing(self):
        entry = self.load(uiwiki.EquipmentItem(0, wf.SWORD_TOP))
        count = len(entry.children)
        entry.LoadItemInfos()
        self.assertEqual(len(entry.children), count)


class ChestAndMonsterRowTest(EntryCase):
    def test_a_chest_row_lists_its_contents_in_the_grid(self):
        row = self.load(uiwiki.ListBoxItemSpecial(0, wf.CHEST, wf.KING, 0))
        self.assertEqual(
            texts(row)[:3], [localeInfo.WIKI_CONTENT_INFO % "Silver Chest", localeInfo.WIKI_ORIGIN, "Wolf King"]
        )
        grid = row.Listbox
        icons = [piece for piece in grid.itemList if type(piece).__name__ == "ExpandedImageBox"]
        self.assertEqual([icon.exPos for icon in icons], [(0, 0), (32, 0), (64, 0), (96, 0)])
        labels = [(piece.GetText(), piece.exPos) for piece in grid.itemList if type(piece).__name__ == "TextLine"]
        self.assertEqual(labels, [("5", (22, 22)), ("5", (54, 22)), ("12", (84, 22))])
        self.assertTrue(all(piece.itsNeedDoubleRender for piece in grid.itemList))
        icons[1].OnMouseLeftButtonUp()
        self.assertEqual(self.main.pages, [(27004, 0)])

    def test_a_monster_row_shows_its_model_and_opens_its_page(self):
        row = self.load(uiwiki.ListBoxItemSpecial(3, wf.WOLF, 0, 1))
        self.assertEqual(
            texts(row)[:3], [localeInfo.WIKI_DROPLIST_INFO % "Wild Wolf" + " - Level 5", localeInfo.WIKI_ORIGIN, ""]
        )
        self.assertEqual(row.renderTargetMob.GetWidth(), 47)
        self.assertEqual(renderTarget.IsShow(23), 1)
        row.renderTargetMob.eventFunc["mouse_click"](*row.renderTargetMob.eventArgs["mouse_click"])
        self.assertEqual(self.main.pages, [(wf.WOLF, 1)])

    def test_the_grid_scrolls_only_when_it_must(self):
        cases = (((30010, 1),), False), (((wf.SWORD_TOP, 1), (30010, 1)), False), (((11209, 1), (19, 1)), False)
        tall = ((wf.CHEST, 1),)
        for drops, needed in cases + ((tall, False),):
            with self.subTest(drops=drops):
                row = self.gridRow(drops)
                self.assertEqual(row.Listbox.scrollBar is not None, needed)
        row = self.gridRow(((30010, 1),) * 25)
        self.assertIsNotNone(row.Listbox.scrollBar, "a third row of cells reaches below the grid")
        self.assertIn(row.Listbox.scrollBar, row.children)
        self.assertEqual(row.Listbox.itemList[24].exPos, (0, 64))

    def gridRow(self, drops):
        with overridden(wikipedia, GetMobInfoSize=lambda vnum: len(drops),
                        GetMobInfoData=lambda vnum, index: drops[index] if index < len(drops) else (0, 0)):
            return self.load(uiwiki.ListBoxItemSpecial(len(self.entries), wf.WOLF, 0, 1))

    def test_a_monster_without_drops_has_no_grid(self):
        row = self.load(uiwiki.ListBoxItemSpecial(0, wf.BEAR, 0, 1))
        self.assertIsNone(row.Listbox)


class PageEntryTest(EntryCase):
    def test_monster_page_drops(self):
        entry = self.load(uiwiki.MonsterItemSpecial(wf.KING, 0))
        self.assertGreaterEqual(entry.renderIndex, 500)
        icons = [piece for piece in entry.Listbox.itemList if type(piece).__name__ == "ExpandedImageBox"]
        self.assertEqual([icon.exPos for icon in icons], [(0, 0), (32, 0), (64, 0)])
        counts = [piece for piece in entry.Listbox.itemList if type(piece).__name__ == "NumberLine"]
        self.assertEqual([piece.exPos for piece in counts], [(64 + 22, 22)])
        self.assertEqual(texts(entry)[:2], [localeInfo.WIKI_DROPLIST_INFO % "Wolf King",
                                            localeInfo.WIKI_STATICS_INFO % "Wolf King"])

    def test_item_page_lists_where_the_item_comes_from(self):
        entry = self.load(uiwiki.MonsterItemSpecial(wf.SWORD_TOP, 1))
        self.assertEqual(listLines(entry), [("|cFF0080FF" + localeInfo.WIKI_CHESTS + ":", 5),
                                            ("|Eothers/e_wiki|e Silver Chest", 19),
                                            ("|cFF0080FF" + localeInfo.WIKI_MONSTER + ":", 33 + 28)])
        view = entry.children[1]
        self.assertEqual((type(view).__name__, view.GetWidth(), view.GetHeight()), ("RenderTarget", 187, 163))

    def test_an_item_from_nowhere_shows_only_its_icon(self):
        entry = self.load(uiwiki.MonsterItemSpecial(27005, 1))
        self.assertIsNone(entry.Listbox)
        self.assertEqual(texts(entry), [localeInfo.WIKI_AVAIBLE_AT])

    def test_a_chest_page_lists_its_content(self):
        entry = self.load(uiwiki.MonsterItemSpecial(wf.CHEST, 3))
        self.assertEqual(len([piece for piece in entry.Listbox.itemList
                              if type(piece).__name__ == "ExpandedImageBox"]), 4)
        self.assertEqual(texts(entry)[:2], [localeInfo.WIKI_CONTENT_INFO % "Silver Chest", localeInfo.WIKI_AVAIBLE_AT])

    def test_destroy_before_loading_is_safe(self):
        entry = uiwiki.MonsterItemSpecial(wf.WOLF, 0)
        entry.Destroy()
        entry.Destroy()
        self.assertEqual((entry.children, entry.IsLoaded, entry.vnum), ([], False, 0))


class StatisticsTest(EntryCase):
    def test_monster_statistics(self):
        panel = self.load(uiwiki.MonsterStatics(wf.BEAR, 0))
        lines = listLines(panel)
        prefix = "|Eothers/e_wiki|e "
        self.assertEqual(lines[:5], [
            (prefix + localeInfo.WIKI_LEVEL_MOB_TEXT % 12, 3),
            (prefix + localeInfo.WIKI_STATICS_INFO_TYPE % (localeInfo.TARGET_INFO_RACE_ANIMAL,
                                                           localeInfo.TARGET_INFO_RACE_FIRE), 21),
            (prefix + localeInfo.WIKI_STATICS_INFO_DMG % (20, 28, 900), 42),
            (prefix + localeInfo.WIKI_STATICS_INFO_YNG % (30, 60, 140), 63),
            (prefix + localeInfo.WIKI_STATICS_INFO_DEFENSES, 84)])
        self.assertEqual([y for (text, y) in lines[5:]], [105 + 21 * row for row in range(11)])
        self.assertEqual(lines[5][0], prefix + localeInfo.TARGET_INFO_RESIST_SWORD % 10)

    def test_race_texts(self):
        cases = ((wf.WOLF, (localeInfo.TARGET_INFO_RACE_ANIMAL, localeInfo.TARGET_INFO_NO_RACE)),
                 (wf.STONE, (localeInfo.TARGET_INFO_RACE_VAREK, localeInfo.TARGET_INFO_NO_RACE)))
        for vnum, expected in cases:
            with self.subTest(vnum=vnum):
                self.assertEqual(uiwiki._RaceTexts(uiwiki.nonplayer.GetMonsterRaceFlag(vnum),
                                                   uiwiki.nonplayer.IsMonsterStone(vnum)), expected)
        self.assertEqual(uiwiki._RaceTexts(64, False), (localeInfo.TARGET_INFO_NO_RACE,) * 2)
        self.assertEqual(uiwiki._RaceTexts(1, True)[0],
                         localeInfo.TARGET_INFO_RACE_ANIMAL + ", " + localeInfo.TARGET_INFO_RACE_VAREK)

    def test_sources_of_a_gift_box(self):
        panel = self.load(uiwiki.MonsterStatics(wf.CHEST, 3))
        prefix = "|Eothers/e_wiki|e "
        lines = listLines(panel)
        self.assertEqual(lines[0], ("|cFF0080FF" + localeInfo.WIKI_MONSTER + ":", 5))
        self.assertEqual(sorted(text for (text, y) in lines[1:]), [prefix + "Wild Wolf - Lv.5",
                                                                   prefix + "Wolf King - Lv.40"])
        self.assertEqual([y for (text, y) in lines], [5, 19, 33])
        with overridden(wikipedia, GetItemDropFromMonster=lambda vnum, refine: [4242]):
            unknown = self.load(uiwiki.MonsterStatics(wf.CHEST, 3))
        self.assertEqual(listLines(unknown)[1][0], prefix + localeInfo.WIKI_UNKOWN_MOB % 4242)

    def test_other_kinds_are_empty(self):
        panel = self.load(uiwiki.MonsterStatics(wf.WOLF, 7))
        self.assertEqual(panel.Listbox.itemList, [])


class CubeEntryTest(EntryCase):
    def test_a_recipe(self):
        values = wikipedia.GetCubeData(0, 0)
        entry = self.load(uiwiki.ListBoxCube(0, *values))
        self.assertEqual(texts(entry)[:6], ["Red Potion (M)", localeInfo.WIKI_ORIGIN, "Baker Rose", "5kk", "1.500",
                                            localeInfo.WIKI_CUBE_PERCENT.format("80")])
        materials = [(piece.GetText() if hasattr(piece, "GetText") else "icon", piece.exPos)
                     for piece in entry.Listbox.itemList]
        self.assertEqual(materials, [("icon", (-4, 1)), ("10", (4, 107)), ("icon", (43, 1)), ("5", (53, 107))])

    def test_an_npc_of_zero_and_long_names(self):
        with overridden(uiwiki.item, GetItemName=lambda: "Q" * 16):
            entry = self.load(uiwiki.ListBoxCube(0, 27002, 0, 250, 12000, 100))
        self.assertEqual(texts(entry)[:5], ["Q" * 15 + "...", localeInfo.WIKI_ORIGIN, "Error NPC Name", "250", "12k"])
        self.assertEqual(entry.children[1].GetLocalPosition(), (49, 3))


class CostumeRowTest(EntryCase):
    def test_four_slots_a_row(self):
        row = uiwiki.SpecialClass(0, 0)
        self.entries.append(row)
        for count in range(4):
            self.assertTrue(row.CanAddNewItem())
            row.LoadItemInfos(wf.COSTUME)
        self.assertFalse(row.CanAddNewItem())
        slots = [child for child in row.children if type(child).__name__ == "ExpandedImageBox" and
                 child.name.lower().endswith("special_single.tga")]
        self.assertEqual([slot.GetLocalPosition()[0] for slot in slots], [0, 136, 272, 408])
        row.LoadItemInfos()
        self.assertEqual(len(row.vnumList), 4)

    def test_pointing_at_a_costume_previews_it_in_the_tooltip(self):
        tooltip = uiToolTip.ItemToolTip()
        self.interface.tooltipItem = tooltip
        row = uiwiki.SpecialClass(0, 0)
        self.entries.append(row)
        row.LoadItemInfos(wf.COSTUME)
        width = tooltip.toolTipWidth
        row.children[1].OnMouseOverIn()
        self.assertGreaterEqual(row.renderIndex, 1000)
        previews = [child for child in tooltip.childrenList if type(child).__name__ == "RenderTarget"]
        self.assertEqual([(preview.GetWidth(), preview.GetHeight()) for preview in previews], [(width - 35 - 20, 150)])
        self.assertTrue(tooltip.IsShow())
        self.assertEqual(renderTarget.IsShow(row.renderIndex), 1)
        row.children[1].OnMouseOverOut()
        self.assertEqual(renderTarget.IsShow(row.renderIndex), 0)
        self.assertFalse(tooltip.IsShow())
        tooltip.Destroy()

    def test_a_long_name_is_cut_to_fit(self):
        row = uiwiki.SpecialClass(0, 0)
        self.entries.append(row)
        with overridden(uiwiki.item, GetItemName=lambda: "Wide" * 20):
            row.LoadItemInfos(wf.COSTUME)
        name = row.children[-1]
        self.assertTrue(name.GetText().endswith("..."))
        self.assertLessEqual(name.GetTextSize()[0], 132 - 15 + 20)


if __name__ == "__main__":
    unittest.main()
