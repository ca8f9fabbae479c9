"""The first-achiever reward window over the real window manager, item and monster tables, with
the request and chat modules recorded: the placement grid, the goal texts of every reward kind,
an entry's items, placeholders, winner and tooltips, opening with its three-second throttle, a
list as the interface owner hands it on, scrolling by entries and the bound on the list."""
import types
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems, loadMobs, mobRecord
from gamefixture import RecordingStandIn, recordedEngineModule

import app  # noqa: E402
import constInfo  # noqa: E402
import ui  # noqa: E402
import uiReward  # noqa: E402
import wndMgr  # noqa: E402

L = localeInfo = configfixture.localeInfo
NOW = 300000
SWORD, POTION, ARMOUR, SPEAR = 19, 27001, 11299, 3009


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword", size=2), itemRecord(POTION, "Red potion"), itemRecord(ARMOUR, "Armour"),
               itemRecord(SPEAR, "Spear", size=3)])
    loadMobs([mobRecord(101, "Ogre king")])


def tearDownModule():
    sx.stopDevice()


class PacksWithout(types.ModuleType):
    """The window manager as the reward module sees it, with one picture missing from the packs."""

    def __init__(self, missing):
        super().__init__("wndMgr")
        self.missing = missing

    def __getattr__(self, name):
        return getattr(wndMgr, name)

    def LoadImage(self, hWnd, name):
        if name == self.missing:
            raise RuntimeError("Failed to load image (filename: %s)" % name)
        return wndMgr.LoadImage(hWnd, name)


class GridTest(unittest.TestCase):
    def test_items_take_the_first_free_place(self):
        grid = uiReward.Grid(3, 2)
        placed = []
        for width, height in ((2, 1), (1, 2), (1, 1), (1, 1), (1, 1)):
            pos = grid.find_blank(width, height)
            placed.append(pos)
            if pos >= 0:
                self.assertTrue(grid.put(pos, width, height))
        self.assertEqual(placed, [0, 2, 3, 4, -1])
        self.assertEqual(grid.grid, [True] * 6)

    def test_bounds_and_taken_cells(self):
        grid = uiReward.Grid(3, 2)
        grid.put(0, 1, 1)
        grid.put(1, 1, 2)
        self.assertEqual(grid.find_blank(2, 1), -1)
        cases = [(-1, 1, 1), (6, 1, 1), (2, 2, 1), (3, 1, 2), (4, 2, 1)]
        for pos, width, height in cases:
            with self.subTest(pos=pos, width=width, height=height):
                before = list(grid.grid)
                self.assertFalse(grid.is_empty(pos, width, height))
                self.assertFalse(grid.put(pos, width, height))
                self.assertEqual(grid.grid, before)
        self.assertEqual((grid.find_blank(4, 1), grid.find_blank(1, 3)), (-1, -1))
        grid.reset()
        self.assertEqual((grid.find_blank(1, 1), grid.get_size()), (0, 6))


class GoalTextTest(unittest.TestCase):
    def test_every_kind_names_its_goal(self):
        R = uiReward
        cases = [
            (R.REWARD_REFINE, SWORD, 0, L.REWARD_REFINE_NAME % "Sword"),
            (R.REWARD_BOSS_DEAD, 101, 1, L.REWARD_BOSS_DEAD_NAME % ("1", "Ogre king")),
            (R.REWARD_BOSS_DEAD, 0, 1500, L.REWARD_BOSS_DEAD_ALL_NAME % L.NumberToString(1500)),
            (R.REWARD_STONE_DEAD, 0, 20, L.REWARD_STONE_DEAD_ALL_NAME % "20"),
            (R.REWARD_ALIGNMENT, 12000, 0, L.REWARD_ALIGNMENT_NAME % L.NumberToString(12000)),
            (R.REWARD_LEVEL_SURA, 99, 0, L.REWARD_LEVEL_SURA_NAME % 99),
            (R.REWARD_LEVEL_SURA, 0, 0, L.REWARD_LEVEL_SURA_NAME),
            (R.REWARD_PASSIVE_SKILL, 5, 5, L.REWARD_PASSIVE_SKILL_NAME),
            (R.REWARD_NONE, 5, 5, ""),
            (13, 5, 5, ""),
        ]
        for kind, value, count, text in cases:
            with self.subTest(kind=kind, value=value):
                self.assertEqual(uiReward.GetRewardName(kind, value, count), text)

    def test_a_text_whose_placeholders_do_not_match_is_shown_as_it_is(self):
        R = uiReward
        cases = [
            (R.REWARD_ALIGNMENT, "Alignment %s and %s", 5),
            (R.REWARD_LEVEL_SURA, "Level %(level)d", 5),
            # A character code out of range fails with an overflow, not a type or value error.
            (R.REWARD_LEVEL_SURA, "Level %c", 2000000),
            (R.REWARD_LEVEL_SURA, "Level %y", 5),
        ]
        for kind, text, value in cases:
            with self.subTest(text=text), overridden(uiReward, reward_type_names={kind: text}):
                self.assertEqual(uiReward.GetRewardName(kind, value, 0), text)


class RewardWindowTest(unittest.TestCase):
    def setUp(self):
        self.stamp = NOW
        self.use(overridden(app, GetGlobalTimeStamp=lambda: self.stamp, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.use(sx.pictures())
        self.net = sx.Net()
        self.chat = sx.Chat()
        self.use(overridden(uiReward, net=self.net, chat=self.chat))
        self.interface = RecordingStandIn(tooltipItem=RecordingStandIn())
        self.use(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.window = uiReward.RewardWindow()
        self.addCleanup(self.close)

    def use(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def close(self):
        self.window.Hide()
        self.window.Destroy()

    def feed(self, count, name="", icon=""):
        """A list as the interface owner hands it on: a clear, one insert a reward, an update."""
        window = self.window
        window.ClearRewards()
        for index in range(count):
            window.AddReward(index, uiReward.REWARD_LEVEL_WARRIOR, name, icon, 90, 0,
                             [[POTION, 1], [0, 0], [SWORD, 2]])
        window.RefreshRewards()

    def shown(self):
        return [i for i, entry in enumerate(self.window.itemList) if entry.IsShow()]

    def test_opening_asks_for_the_list_once_in_three_seconds(self):
        window = self.window
        window.Open()
        self.assertTrue(window.IsShow())
        for seconds, remaining in ((0, 3), (1, 2), (1, 1)):
            self.stamp += seconds
            window.Close()
            window.Open()
            self.assertEqual(self.chat.lines[-1], (1, L.COOLDOWN_TEXT % remaining))
            self.assertFalse(window.IsShow())
        self.stamp += 1
        window.Open()
        self.assertEqual(self.net.texts(), ["/update_reward_system"] * 2)
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_an_entry_places_its_items_and_names_its_winner(self):
        self.feed(1, name="Hero", icon="lvl")
        entry = self.window.itemList[0]
        shownPlaceholders = [i for i, image in enumerate(entry.children["placeholders"]) if image.IsShow()]
        # The potion takes slot 0, the two-cell sword slot 1 and the cell below it.
        self.assertEqual(shownPlaceholders, [2, 3, 4, 5])
        self.assertEqual(entry.children["rewardName"].GetText(), L.REWARD_LEVEL_WARRIOR_NAME % 90)
        self.assertEqual(entry.children["rewardPlayer"].GetText(), "Hero")
        self.assertEqual(entry.children["rewardImage"].name, "reward_info/icons/lvl.png")
        self.assertEqual(tuple(entry.GetLocalPosition()), (8, 37))
        entry.OverInItem(2)
        entry.OverInItem(1)
        entry.OverInItem(7)
        entry.OverOutItem()
        self.assertEqual(self.interface.tooltipItem.calls, [("SetItemToolTip", SWORD), ("HideToolTip",)])

    def test_items_take_the_first_free_cells_and_uncover_their_first_placeholder(self):
        # (the pairs, the slot each shown item went to, the placeholders left shown)
        cases = [
            ([[POTION, 1], [POTION, 2], [POTION, 3]], [(0, POTION), (1, POTION), (2, POTION)], [3, 4, 5]),
            ([[SWORD, 1], [POTION, 1], [POTION, 1]], [(0, SWORD), (1, POTION), (2, POTION)], [3, 4, 5]),
            ([[POTION, 1], [0, 0], [ARMOUR, 1]], [(0, POTION), (1, ARMOUR)], [2, 3, 4, 5]),
            ([[SPEAR, 1], [POTION, 1], [0, 0]], [(0, POTION)], [1, 2, 3, 4, 5]),
        ]
        for pairs, slots, placeholders in cases:
            with self.subTest(pairs=pairs), recordedEngineModule(ui, "wndMgr") as wnd:
                entry = uiReward.RewardWindow.RewardItem()
                entry.LoadReward(0, uiReward.REWARD_NONE, 0, 0, pairs)
                hWnd = entry.children["rewardItems"].hWnd
                self.assertEqual([(args[1], args[2]) for args in wnd.called("SetSlot") if args[0] == hWnd], slots)
                self.assertEqual([i for i, image in enumerate(entry.children["placeholders"]) if image.IsShow()],
                                 placeholders)
                self.assertIs(entry.rewardItems, pairs)
                entry.Destroy()

    def test_a_blank_winner_keeps_the_dash_and_a_missing_icon_falls_back(self):
        with overridden(uiReward, wndMgr=PacksWithout("reward_info/icons/gone.png")):
            self.feed(1, name="   ", icon="gone")
        entry = self.window.itemList[0]
        self.assertEqual(entry.children["rewardPlayer"].GetText(), "-")
        self.assertEqual(entry.children["rewardImage"].name, "reward_info/icons/bos.png")

    def test_the_list_scrolls_by_whole_entries(self):
        self.feed(5)
        window = self.window
        self.assertEqual(self.shown(), [0, 1, 2, 3])
        self.assertEqual([entry.GetLocalPosition()[1] for entry in window.itemList[:4]], [37, 119, 201, 283])
        self.assertTrue(window.OnMouseWheel(0))
        self.assertEqual(self.shown(), [1, 2, 3, 4])
        # The bar is moved to its bottom without firing its scroll event.
        bar = window.scrollBar
        self.assertEqual(bar.middleBar.GetLocalPosition()[1], bar.pageSize + bar.SCROLL_BTN_YDIST)
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertEqual(window.scrollIndex, 1)
        self.assertTrue(window.OnMouseWheel(120))
        self.assertEqual(self.shown(), [0, 1, 2, 3])
        self.feed(10)
        window.scrollBar.GetPos = lambda: 0.25
        window.OnScroll()
        self.assertEqual(window.scrollIndex, 2)
        self.feed(2)
        self.assertEqual((window.scrollIndex, self.shown()), (0, [0, 1]))
        self.assertTrue(window.OnMouseWheel(-1))
        self.assertEqual(window.scrollIndex, 0)

    def test_the_list_is_bounded(self):
        window = self.window
        for index in range(uiReward._MAX_REWARDS + 2):
            window.AddReward(index % 256, uiReward.REWARD_NONE, "", "", 0, 0, [])
        self.assertEqual(len(window.itemList), uiReward._MAX_REWARDS)


if __name__ == "__main__":
    unittest.main()
