"""The encyclopedia window over the real toolkit and the sample encyclopedia tables: building it
(the guide article first), the category tree clicked with the mouse, category selection and the
step loader that fills the result page one entry per update (paused while the window is
closed), the result page's layouts and job buttons, the item, chest and monster pages, the item
and monster search typed through the input editor, and its teardown."""
import contextlib
import gc
import inspect
import unittest

import configfixture
import controlfixture as fx
import sysdialogfixture as sx
import wikifixture as wf
from uifixture import overridden

import app
import constInfo
import ime
import renderTarget
import wikipedia
import uiwiki
import wikiui

localeInfo = configfixture.localeInfo
IMG_DIR_CATEGORY = wikiui.IMG_DIR_CATEGORY


def setUpModule():
    sx.startDevice()
    ime.Enable()
    wf.loadTables()


def tearDownModule():
    ime.Disable()
    wf.unloadTables()
    sx.stopDevice()


class Clock(object):
    """The application module with a game time the test sets."""

    def __init__(self):
        self.now = 100.0

    def GetTime(self):
        return self.now

    def __getattr__(self, name):
        return getattr(app, name)


def kinds(window):
    """The entries in the order the loader made them, with their sort indexes."""
    return [(type(entry).__name__, entry.sortIndex) for entry in window.children["resultpageListbox"].itemList]


class WikiCase(unittest.TestCase):
    def setUp(self):
        self.clock = Clock()
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(overridden(uiwiki, app=self.clock))
        self.window = uiwiki.EncyclopediaofGame()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        ime.SetText("")
        fx.moveAway()
        gc.collect()
        self.stack.close()

    def entries(self):
        return self.window.children["resultpageListbox"].itemList

    def runLoader(self, steps=50):
        for _ in range(steps):
            if self.window.AIAppendAlgoritm is None:
                return
            self.clock.now += 1.0
            self.window.OnUpdate()


class ModuleBodyTest(unittest.TestCase):
    def test_the_classes_come_in_the_order_of_the_body(self):
        names = [name for name, value in vars(uiwiki).items()
                 if not name.startswith("_") and isinstance(value, type) and value.__module__ == "uiwiki"]
        self.assertEqual(names, ["EncyclopediaofGame", "EquipmentItem", "MonsterItemSpecial", "MonsterStatics",
                                 "ListBoxItemSpecial", "ListBoxCube", "ArticleGUI", "SpecialClass"])

    def test_the_list_row_takes_the_four_arguments_of_its_creators(self):
        parameters = list(inspect.signature(uiwiki.ListBoxItemSpecial).parameters.values())
        self.assertEqual([(p.name, p.default is p.empty) for p in parameters],
                         [("index", True), ("itemVnum", True), ("mobVnum", True), ("type", True)])

    def test_the_nested_refine_column_defines_no_class_attributes(self):
        values = [name for name, value in vars(uiwiki.EquipmentItem.RefineItem).items()
                  if not name.startswith("_") and not callable(value)]
        self.assertEqual(values, [])


class ConstructionTest(WikiCase):
    def test_a_new_window_shows_the_guide_and_registers_itself(self):
        window = self.window
        self.assertEqual((window.selectArg, window.children["characterIndex"], window.AIAppendAlgoritm),
                         ("System#0", 0, None))
        self.assertEqual((window.GetWidth(), window.GetHeight()), (750, 537))
        for key in ("BackgroundImage", "listBoxCube", "scrollBarListBoxCube", "searchSlot", "mobSlot",
                    "searchItemName", "searchMobName", "searchButton", "searchButtonMob", "searchConvertButton",
                    "searchConvertButton2", "resultpageListbox", "resultpageListboxScrollbar", "resultpagebtn",
                    "job_0_characterBtn", "job_3_characterBtn"):
            self.assertIn(key, window.children)
        self.assertEqual([type(entry).__name__ for entry in self.entries()], ["ArticleGUI"])
        self.assertIs(constInfo.GetMainParent(), window)
        self.assertIs(constInfo.GetListBox(), window.children["resultpageListbox"])
        self.assertFalse(window.children["resultpageListboxScrollbar"].IsShow())
        self.assertFalse(window.IsShow())

    def test_open_close_and_the_keys(self):
        window = self.window
        window.Open()
        self.assertTrue(window.IsShow())
        search = window.children["searchItemName"]
        search.SetFocus()
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())
        self.assertFalse(search.IsFocus())
        window.Open()
        self.assertTrue(window.OnPressExitKey())
        self.assertFalse(window.IsShow())

    def test_destroy_twice_clears_the_registrations(self):
        self.window.Destroy()
        self.assertEqual((self.window.children, self.window.selectArg, self.window.AIAppendAlgoritm), ({}, "", None))
        self.assertIsNone(constInfo.GetMainParent())
        self.assertIsNone(constInfo.GetListBox())
        constInfo.SetMainParent("another window")
        self.window.Destroy()
        self.assertEqual(constInfo.GetMainParent(), "another window")
        constInfo.SetMainParent(None)


class CategoryTreeTest(WikiCase):
    def rows(self):
        return self.window.children["listBoxCube"].itemList

    def clickRow(self, row):
        (x, y) = row.GetGlobalPosition()
        fx.click(x + 20, y + 10)

    def test_eight_closed_heads_then_a_click_opens_one(self):
        self.window.Show()
        fx.frame()
        heads = self.rows()
        self.assertEqual([head.children["textLine"].GetText() for head in heads],
                         [localeInfo.WIKI_EQUIPMENT, localeInfo.WIKI_COSTUMES, localeInfo.WIKI_MOUNT,
                          localeInfo.WIKI_CHESTS, localeInfo.WIKI_VAREKSTONE, localeInfo.WIKI_BOSSES,
                          localeInfo.WIKI_DUNGEON, "Cube"])
        self.assertEqual([head.exPos[1] for head in heads], [30 * index for index in range(8)])
        self.assertFalse(any(sub.IsShow() for head in heads for sub in head.itemList))
        self.clickRow(heads[0])
        subRows = heads[0].itemList
        self.assertEqual(len(subRows), 11)
        self.assertTrue(all(sub.IsShow() for sub in subRows))
        self.assertEqual(heads[1].exPos[1], 30 + 11 * 25)
        self.assertEqual(self.window.selectArg, "System#0", "a head's key never reaches the selection")
        fx.frame()
        self.clickRow(subRows[7])
        self.assertEqual(self.window.selectArg, "Equipment#7")
        self.assertIs(self.window.children["listBoxCube"].GetSelectedItem(), subRows[7])
        self.clickRow(heads[0])
        self.assertFalse(any(sub.IsShow() for sub in subRows))

    def test_the_rows_pass_their_keys(self):
        heads = self.rows()
        cases = ((1, 5, "Costume#7"), (2, 1, "Mount#6"), (4, 0, "Varekstone#0"), (5, 0, "Bosses#0"),
                 (6, 1, "Monster#1"), (7, 8, "Cube#8"))
        for head, sub, key in cases:
            with self.subTest(key=key):
                self.selected = []
                heads[head].itemList[sub].event.method = self.record
                heads[head].itemList[sub].OnSelect()
                self.assertEqual(self.selected, [key])
        self.assertEqual(heads[7].itemList[0].children["textLine"].GetText(), "Baker Rose")
        self.assertEqual(heads[7].itemList[1].children["textLine"].GetText(), "", "a mob the table lacks")

    def record(self, key):
        self.selected.append(key)


class SelectionAndLoaderTest(WikiCase):
    def test_equipment_loads_one_entry_per_step_and_sorts_them(self):
        window = self.window
        window.LoadData("Equipment#0")
        loader = window.AIAppendAlgoritm
        self.assertEqual({name: loader.GetFlag(name) for name in ("maxSize", "loadType", "loadTime", "itemType",
                                                                  "characterIndex")},
                         {"maxSize": 2, "loadType": "Equipment", "loadTime": 0.03, "itemType": 0,
                          "characterIndex": 0})
        window.OnUpdate()
        self.assertEqual(kinds(window), [("EquipmentItem", 2)])
        window.OnUpdate()
        self.assertEqual(len(self.entries()), 1, "the next step waits for its time")
        self.runLoader()
        self.assertEqual(kinds(window), [("EquipmentItem", 2), ("EquipmentItem", 1), ("EquipmentItem", 0)])
        self.assertEqual(sorted(entry.exPos[1] for entry in self.entries())[0], 0)
        self.assertEqual([wikipedia.GetCategoryData(0, 0, entry.sortIndex) for entry in self.entries()],
                         [entry.itemVnum for entry in self.entries()])
        self.assertIsNone(window.AIAppendAlgoritm)
        self.assertTrue(window.children["job_0_characterBtn"].IsShow())
        self.assertEqual(window.children["resultpagebtn"].name, IMG_DIR_CATEGORY + "equipments.png")

    def test_closing_pauses_and_opening_resumes_later(self):
        window = self.window
        window.Open()
        window.LoadData("Equipment#0")
        window.OnUpdate()
        window.Close()
        self.clock.now += 1000.0
        window.OnUpdate()
        self.assertEqual(len(self.entries()), 1)
        window.Open()
        self.clock.now += 0.1
        window.OnUpdate()
        self.assertEqual(len(self.entries()), 1)
        self.clock.now += 0.1
        window.OnUpdate()
        self.assertEqual([entry.sortIndex for entry in self.entries()], [2, 1])

    def test_selection_cases(self):
        window = self.window
        with overridden(wikipedia, GetCostumeSize=lambda n: 2 if n == 5 else 0):
            window.LoadData("Mount#5")
        self.assertEqual((window.AIAppendAlgoritm.GetFlag("loadType"), window.AIAppendAlgoritm.GetFlag("itemType")),
                         ("Costume", 5))
        window.LoadData("Chests#3")
        self.assertEqual((window.selectArg, window.AIAppendAlgoritm), ("Chests#3", None), "an empty category")
        window.LoadData("Nothing#1")
        self.assertEqual(window.AIAppendAlgoritm.GetFlag("loadType"), 0)
        window.OnUpdate()
        self.assertEqual((self.entries(), window.AIAppendAlgoritm), ([], None))
        window.LoadData("Monster#0")
        loader = window.AIAppendAlgoritm
        window.LoadData("Monster#0")
        self.assertIs(window.AIAppendAlgoritm, loader, "the key shown is not loaded again")

    def test_every_data_kind_fills_its_entries(self):
        cases = (("Chests#1", [("ListBoxItemSpecial", 0)]),
                 ("Monster#0", [("ListBoxItemSpecial", 1), ("ListBoxItemSpecial", 0)]),
                 ("Bosses#0", [("ListBoxItemSpecial", 0)]),
                 ("Varekstone#0", [("ListBoxItemSpecial", 0)]),
                 ("Cube#0", [("ListBoxCube", 1), ("ListBoxCube", 0)]),
                 ("Costume#1", [("SpecialClass", 0)]))
        for key, expected in cases:
            with self.subTest(key=key):
                self.window.LoadData(key)
                self.runLoader()
                self.assertEqual(kinds(self.window), expected)
        self.assertEqual(self.entries()[0].vnumList, [wf.COSTUME])

    def test_nine_costumes_make_three_rows(self):
        with overridden(wikipedia, GetCostumeSize=lambda n: 9, GetCostumeData=lambda n, index: wf.COSTUME):
            self.window.LoadData("Costume#1")
            self.runLoader()
        rows = self.entries()
        self.assertEqual([len(row.vnumList) for row in rows], [4, 4, 1])
        self.assertEqual([row.sortIndex for row in rows], [8, 4, 0])
        self.assertEqual([row.exPos[1] for row in rows], [0, 147, 294], "largest index first")

    def test_a_zero_value_is_skipped(self):
        with overridden(wikipedia, GetMonsterData=lambda band, index: 0 if index == 1 else wf.WOLF):
            self.window.LoadData("Monster#0")
            self.runLoader()
        self.assertEqual(kinds(self.window), [("ListBoxItemSpecial", 0)])

    def test_job_buttons_reload_the_category(self):
        window = self.window
        window.LoadData("Equipment#0")
        self.runLoader()
        window._EncyclopediaofGame__SelectCharacters(2)
        self.assertEqual(window.children["characterIndex"], 2)
        self.assertEqual([window.children["job_%d_characterBtn" % index].IsDown() for index in range(4)],
                         [False, False, True, False])
        self.assertEqual(window.AIAppendAlgoritm.GetFlag("characterIndex"), 2)
        self.assertEqual(self.entries(), [])
        window.LoadData("System#0")
        self.assertFalse(any(window.children["job_%d_characterBtn" % index].IsShow() for index in range(4)))

    def test_the_wheel_scrolls_the_list_under_the_pointer(self):
        window = self.window
        window.Show()
        with overridden(wikipedia, GetCostumeSize=lambda n: 9, GetCostumeData=lambda n, index: wf.COSTUME):
            window.LoadData("Costume#1")
            self.runLoader()
        tree = window.children["scrollBarListBoxCube"]
        result = window.children["resultpageListboxScrollbar"]
        tree.SetPos(0.5)
        result.SetPos(0.5)
        (x, y) = window.children["listBoxCube"].GetGlobalPosition()
        fx.move(x + 10, y + 10)
        window.OnRunMouseWheel(120)
        self.assertLess(tree.GetPos(), 0.5)
        self.assertAlmostEqual(result.GetPos(), 0.5, delta=0.01)
        fx.move(x + 400, y + 10)
        steps = []
        with overridden(result, OnDown=lambda: steps.append("down"), OnUp=lambda: steps.append("up")):
            window.OnRunMouseWheel(0)
            window.OnRunMouseWheel(1)
        self.assertEqual(steps, ["down", "up"])
        self.assertLess(tree.GetPos(), 0.5)

    def test_radio_group_ignores_an_index_out_of_range(self):
        buttons = [self.window.children["job_%d_characterBtn" % index] for index in range(4)]
        buttons[1].Down()
        self.window._EncyclopediaofGame__ClickRadioButton(buttons, 4)
        self.assertTrue(buttons[1].IsDown())
        self.window._EncyclopediaofGame__ClickRadioButton(buttons, 3)
        self.assertEqual([button.IsDown() for button in buttons], [False, False, False, True])


class ResultPageTest(WikiCase):
    def layout(self):
        listBox = self.window.children["resultpageListbox"]
        bar = self.window.children["resultpageListboxScrollbar"]
        return (listBox.GetLocalPosition(), (listBox.GetWidth(), listBox.GetHeight()), bar.GetLocalPosition(),
                bar.GetHeight())

    def test_layouts(self):
        window = self.window
        equipment = ((190, 195), (540, 334), (734, 185), 328)
        general = ((193, 144), (540, 380), (735, 139), 375)
        window.ClearResultListbox(["Equipment", "3"])
        self.assertEqual(self.layout(), equipment)
        window.ClearResultListbox(["Equipment", "0"], True)
        self.assertEqual(self.layout(), general)
        window.ClearResultListbox(["Equipment", "3"])
        window.ClearResultListbox(["Equipment"])
        self.assertEqual(self.layout(), equipment, "a key without its index stops after emptying the page")
        window.ClearResultListbox([])
        self.assertEqual(self.layout(), equipment)

    def test_item_page_of_a_refined_item(self):
        window = self.window
        window.ShowItemInfo(wf.SWORD_TOP - 2, 0)
        self.assertEqual([(type(entry).__name__, getattr(entry, "itemVnum", getattr(entry, "vnum", None)))
                          for entry in self.entries()],
                         [("EquipmentItem", wf.SWORD_TOP), ("MonsterItemSpecial", wf.SWORD_TOP)])
        self.assertEqual(self.entries()[0].listIndex, 99)
        self.assertFalse(window.children["resultpageListboxScrollbar"].IsShow())
        self.assertEqual(window.selectArg, "")
        window.LoadData("Equipment#0")
        self.assertEqual(window.selectArg, "Equipment#0", "a category after a page is never a repeat")

    def test_chest_and_monster_pages(self):
        cases = ((wf.CHEST, 0, [("MonsterItemSpecial", 3), ("MonsterStatics", 3)]),
                 (wf.WOLF, 1, [("MonsterItemSpecial", 0), ("MonsterStatics", 0)]))
        for vnum, mode, expected in cases:
            with self.subTest(vnum=vnum):
                self.window.ShowItemInfo(vnum, mode)
                self.assertEqual([(type(entry).__name__, entry.isType) for entry in self.entries()], expected)
        self.assertTrue(self.window.children["resultpageListboxScrollbar"].IsShow())

    def test_other_modes_do_nothing(self):
        self.window.ShowItemInfo(wf.SWORD_TOP, 2)
        self.assertEqual([type(entry).__name__ for entry in self.entries()], ["ArticleGUI"])
        self.window.ShowItemInfo("System#0", 3)
        self.assertEqual(self.window.selectArg, "System#0")

    def test_render_targets_follow_the_window(self):
        self.window.ShowItemInfo(wf.WOLF, 1)
        calls = []
        with overridden(renderTarget, SetVisibility=lambda index, flag: calls.append((index, flag))):
            self.window.Close()
            self.window.Open()
        indexes = [entry.renderIndex for entry in self.entries()]
        self.assertEqual(calls, [(index, False) for index in indexes] + [(index, True) for index in indexes])
        self.assertGreaterEqual(indexes[0], 500)

    def test_sorting_stacks_by_sort_index(self):
        listBox = self.window.children["resultpageListbox"]
        listBox.RemoveAllItems()
        entries = []
        for sortIndex in (1, 3, 2):
            entry = uiwiki.ListBoxItemSpecial(sortIndex, wf.WOLF, 0, 1)
            entry.sortIndex = sortIndex
            listBox.AppendItem(entry, False)
            entries.append(entry)
        for loadType, order in (("Costume", [3, 2, 1]), ("Monster", [1, 2, 3])):
            with self.subTest(loadType=loadType):
                self.window.SetPositionToSort(listBox, loadType)
                placed = sorted(entries, key=lambda entry: entry.exPos[1])
                self.assertEqual([entry.sortIndex for entry in placed], order)
                self.assertEqual([entry.exPos[1] for entry in placed], [0, 90, 180])


class SearchTest(WikiCase):
    def type(self, key, text):
        ime.SetText(text)
        self.window.children[key].OnIMEUpdate()

    def test_item_search_picks_the_shortest_name_of_the_top_level(self):
        window = self.window
        field = window.children["searchItemName"]
        cases = (("swo", wf.SWORD_TOP, "sword"), ("SWO", wf.SWORD_TOP, "SWOrd"), ("ord", wf.SWORD_TOP, "ordrd"),
                 ("zzz", 0, ""))
        for text, vnum, display in cases:
            with self.subTest(text=text):
                self.type("searchItemName", text)
                self.assertEqual((window.children["selectedItem"], field.backText.GetText()), (vnum, display))
        self.type("searchItemName", "")
        self.assertEqual((window.children["selectedItem"], field.backText.GetText()), (0, localeInfo.WIKI_ITEM_NAME))

    def test_enter_opens_the_page_and_clears_the_field(self):
        window = self.window
        self.type("searchItemName", "chest")
        window.StartSearchItem()
        self.assertEqual([type(entry).__name__ for entry in self.entries()], ["MonsterItemSpecial", "MonsterStatics"])
        self.assertEqual((window.children["searchItemName"].GetText(), window.children["selectedItem"]), ("", 0))
        self.type("searchItemName", "zzz")
        window.StartSearchItem()
        self.assertEqual(window.children["searchItemName"].GetText(), "zzz")

    def test_monster_search_finds_monsters_and_stones_by_either_name(self):
        window = self.window
        window.ChangeSearchMode()
        self.assertEqual((window.children["mobSlot"].IsShow(), window.children["searchSlot"].IsShow()), (True, False))
        for text, vnum in (("wolf k", wf.KING), ("stone", wf.STONE), ("baker", 0)):
            with self.subTest(text=text):
                self.type("searchMobName", text)
                self.assertEqual(window.children["selectedMob"], vnum)
        self.type("searchMobName", "wild")
        window.StartSearchMob()
        self.assertEqual([(type(entry).__name__, entry.isType) for entry in self.entries()],
                         [("MonsterItemSpecial", 0), ("MonsterStatics", 0)])
        window.ChangeSearchMode()
        self.assertEqual(window.children["searchMode"], 0)

    def test_other_windows_open_pages_by_number(self):
        self.window.children["searchItemName"].SetText("abc")
        self.window.searchItemWithName(wf.CHEST)
        self.assertTrue(self.window.IsShow())
        self.assertEqual(self.window.children["searchItemName"].GetText(), "")
        self.window.searchBossWithVnum(wf.KING)
        self.assertEqual(self.entries()[0].vnum, wf.KING)


if __name__ == "__main__":
    unittest.main()
