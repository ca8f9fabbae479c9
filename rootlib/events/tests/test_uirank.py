"""The ranking window over the real window manager, layout loader, list boxes and item table,
with the request and chat modules recorded: opening with its three-second throttle, the category
list with its groups, collapsing and scrolling, loading a category with its one-second throttle,
the ranking rows with their colours and hidden values, the weekly reward, winner-item and
winner-name records with the reward lines, the claim and the model preview."""
import contextlib
import gc
import sys
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn

import app  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import uiRank  # noqa: E402

L = localeInfo = configfixture.localeInfo
NOW = 200000
SWORD = 19


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword"), itemRecord(27001, "Red potion")])


def tearDownModule():
    sx.stopDevice()


class Net(sx.Net):
    def SendLoadRankingPacket(self, index):
        self.sent.append(("load", index))

    def SendRankingRewardPacket(self, index):
        self.sent.append(("claim", index))

    def GetEmpireID(self):
        return 2


class Preview(RecordingStandIn):
    """The model preview as the window drives it."""


@contextlib.contextmanager
def localeWithout(prefix):
    """The locale texts with every key that begins with `prefix` taken out."""
    module = configfixture.localeInfo
    saved = {key: value for key, value in vars(module).items() if key.startswith(prefix)}
    for key in saved:
        delattr(module, key)
    try:
        yield
    finally:
        for key, value in saved.items():
            setattr(module, key, value)


class ModuleTablesTest(unittest.TestCase):
    def test_a_locale_without_the_ranking_keys_gives_the_turkish_defaults(self):
        turkish = L.HarfDuzelt
        with localeWithout("S105_RANK_"), configfixture.freshModule("uiRank") as module:
            self.assertEqual(module.ODUL_YOK, turkish("Bu sıralamanın haftalık ödülü yok."))
            self.assertEqual(sorted(module.TAG_ADI), [i for i in range(23) if i not in (7, 8)])
            titles = [(0, "SEVİYE HAKİMİ"), (6, "BOSS HAKİMİ"), (16, "HİDRA HAKİMİ"), (22, "DADOZU TAŞI AVCISI")]
            for index, title in titles:
                self.assertEqual(module.TAG_ADI[index], turkish(title))
            names = [(6, "Kesilen Alan Bossu"), (19, "Barones Taşı"), (20, "Rezorev Taşı"), (21, "Hidra Taşı"),
                     (22, "Dadozu Taşı")]
            for index, name in names:
                self.assertEqual(module.CATEGORY_TEXT[index], [turkish(name)])
            self.assertEqual([title for title, categories in module.CATEGORY_GROUPS[2:]],
                             [turkish("Varek Adası"), turkish("Zindan Bossları")])

    def test_the_groups_list_every_category_but_seven_and_eight(self):
        self.assertEqual(len(uiRank.CATEGORY_TEXT), 23)
        self.assertEqual(uiRank.CATEGORY_TEXT[7], [L.NEW_RANKING_FISH])
        self.assertEqual([categories for title, categories in uiRank.CATEGORY_GROUPS],
                         [[0, 1], [2, 3, 4, 5, 6], [22, 20, 21, 19], list(range(9, 19))])
        self.assertEqual([title for title, categories in uiRank.CATEGORY_GROUPS[:2]],
                         [L.NEW_RANKING_CAT_FIXED, L.NEW_RANKING_CAT_GENERAL])
        self.assertEqual(sorted(uiRank.EP_KUPON), [80010, 80011, 80012, 80014, 80015, 80016, 80017])

    def test_the_preview_table_comes_only_with_its_switch(self):
        for switch in (0, 1):
            with self.subTest(switch=switch), \
                    configfixture.freshModule("uiRank", QEL_ENABLE_RENDER_TARGET_TOOLTIP=switch) as module:
                self.assertEqual("BOSS_VNUM_MAP" in vars(module), bool(switch))
                # The preview module is imported whatever the switch.
                self.assertIn("uirendertarget", vars(module))
                if switch:
                    self.assertEqual(list(module.BOSS_VNUM_MAP), list(range(9, 23)))
                    self.assertEqual((module.BOSS_VNUM_MAP[9], module.BOSS_VNUM_MAP[22]), (693, 8054))


class RankingWindowTest(unittest.TestCase):
    def setUp(self):
        self.stamp = NOW
        self.use(overridden(app, GetGlobalTimeStamp=lambda: self.stamp, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.use(sx.pictures())
        self.net = Net()
        self.chat = sx.Chat()
        self.use(overridden(uiRank, net=self.net, chat=self.chat, RANK_ODUL={}, RANK_KAZANAN={}, WINNER_ITEM={},
                            WINNER_NAME={}))
        self.interface = RecordingStandIn(tooltipItem=RecordingStandIn())
        self.use(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))
        self.window = uiRank.RankingGUI()
        self.addCleanup(self.close)

    def use(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def close(self):
        self.window.Hide()
        self.window.Destroy()

    def later(self, seconds=5):
        self.stamp += seconds

    def rows(self):
        return [(row.childs["rankText"].GetText(), row.childs["NameText"].GetText(), row.childs["ValueText"].GetText())
                for row in self.window.ListBoxNew.GetItems()]

    def answer(self, count=10):
        for idx in range(count):
            self.window.AppendInfo(idx, "Hero%d" % idx, 1, 1234567 * idx)

    def test_the_window_binds_its_layout_and_lists_every_group(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (830, 385))
        self.assertEqual(window.ListBox.GetItemCount(), 25)
        listed = [entry for entry in window.ListBox.GetItems() if isinstance(entry, uiRank.Item)]
        self.assertEqual([entry.Index for entry in listed],
                         [0, 1, 2, 3, 4, 5, 6, 22, 20, 21, 19, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18])
        self.assertEqual(sorted(window.allItems), list(range(23)))
        self.assertEqual(tuple(window.ScrollBar.GetLocalPosition()), (219, 39))
        self.assertEqual([tuple(line.GetLocalPosition())
                         for line in window.odulYazi], [(25, 358), (340, 358), (590, 358)])

    def test_the_window_lies_wholly_on_the_default_1024_by_768_screen(self):
        import wndMgr
        size = (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        wndMgr.SetScreenSize(1024, 768)
        try:
            self.window.SetCenterPosition()
            x, y = self.window.GetLocalPosition()
            self.assertGreaterEqual(min(x, y), 0)
            self.assertLessEqual(x + self.window.GetWidth(), 1024)
            self.assertLessEqual(y + self.window.GetHeight(), 768)
        finally:
            wndMgr.SetScreenSize(*size)

    def test_opening_is_throttled_and_reloads_the_selected_category(self):
        window = self.window
        window.Open()
        self.assertTrue(window.IsShow())
        for seconds, remaining in ((0, 3), (1, 2), (1, 1)):
            self.later(seconds)
            window.Close()
            window.Open()
            self.assertFalse(window.IsShow())
            self.assertEqual(self.chat.lines[-1], (1, L.COOLDOWN_TEXT % remaining))
        self.later(1)
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual(self.net.sent, [("/rewardupdate", 0), ("load", 0), ("/rewardupdate", 0), ("load", 0)])
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())

    def test_opening_after_destroy_or_without_a_known_category(self):
        window = self.window
        window.Open()
        self.later()
        window.allItems[9].ButtonAction()
        window.Close()
        window.Destroy()
        # Destroy puts the selection and both cooldowns back, so the next opening loads category 0.
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual(self.net.sent[-2:], [("/rewardupdate", 0), ("load", 0)])
        window.Close()
        self.later()
        window.Index = 30
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertEqual(self.net.sent[-1], ("/rewardupdate", 0))

    def test_the_countdown_shows_the_time_to_the_weekly_reset(self):
        window = self.window
        asked = []

        def days(weekday, hour, minute):
            asked.append((weekday, hour, minute))
            return self.left

        with overridden(app, GetGlobalDays=days):
            for self.left in (604800, 90061):
                window.OnUpdate()
                self.assertEqual(window.TimeText.GetText(), L.SecondToDHMS(self.left))
        self.assertEqual(asked, [(0, 23, 59)] * 2)

    def test_the_info_button_sits_beside_the_title_and_shows_its_tooltip(self):
        window = self.window
        title = window.titleText
        x = title.GetLeft() - window.EventBoardTitleBar.GetLeft() + title.GetTextSize()[0] // 2 + 7
        self.assertEqual(tuple(window.InfoButton.GetLocalPosition()), (x, 2))
        window.OnInfoButtonOverIn()
        self.assertTrue(window.infoToolTip.IsShow())
        window.OnInfoButtonOverOut()
        self.assertFalse(window.infoToolTip.IsShow())

    def test_without_the_preview_switch_the_layout_picture_stays(self):
        failures = []
        with overridden(app, QEL_ENABLE_RENDER_TARGET_TOOLTIP=0), \
                overridden(sys, unraisablehook=lambda failure: failures.append(failure.exc_value)):
            window = uiRank.RankingGUI()
            self.assertFalse(hasattr(window, "RenderTargetPreview"))
            self.assertTrue(window.GetChild("RenderImg").IsShow())
            del window
            gc.collect()
        self.assertEqual(failures, [])

    def test_a_second_load_in_the_same_second_is_refused(self):
        window = self.window
        window.allItems[4].ButtonAction()
        window.allItems[9].ButtonAction()
        self.assertEqual(window.Index, 4)
        self.assertEqual(self.chat.lines, [(1, L.COOLDOWN_TEXT % 1)])
        self.assertEqual(self.net.sent, [("load", 4)])
        self.later(1)
        self.assertIsNone(window.LoadInfo(9))
        self.assertEqual(window.Index, 9)

    def test_an_answer_shows_ten_rows_and_the_players_own(self):
        window = self.window
        self.later()
        window.LoadInfo(4)
        self.answer()
        with overridden(uiRank.player, GetName=lambda: "Myself"):
            window.UpdatePlayerInfo(57, 99)
        rows = self.rows()
        self.assertEqual(len(rows), 11)
        self.assertEqual(rows[0], ("|cffffcc001", "|cffffcc00Hero0", "|cffffcc000"))
        self.assertEqual(rows[1], ("|cFFB0C4DE2", "|cFFB0C4DEHero1", "|cFFB0C4DE" + L.NumberToStringDotted(1234567)))
        self.assertEqual(rows[2][0], "|cFF8B45133")
        self.assertEqual(rows[3][0], "|cFFACACAC4")
        self.assertEqual(rows[10], ("|cffffcc0057", "|cffffcc00Myself", "|cffffcc0099"))
        self.assertEqual(window.ListBoxNew.GetItems()[10].childs["EmpireImage"].name, "ranking/flag/2.png")
        # A new answer starts at row 0.
        self.answer(2)
        self.assertEqual(len(self.rows()), 2)
        self.assertIsNone(window.playerInfo)

    def test_rows_without_a_new_answer_are_bounded(self):
        window = self.window
        for n in range(uiRank._MAX_RANK_ROWS + 5):
            window.AppendInfo(1 + n % 9, "Hero", 1, n)
        window.UpdatePlayerInfo(3, 3)
        self.assertEqual(window.ListBoxNew.GetItemCount(), uiRank._MAX_RANK_ROWS)
        self.assertIsNone(window.playerInfo)
        window.AppendInfo(0, "Hero", 1, 1)
        self.assertEqual(window.ListBoxNew.GetItemCount(), 1)

    def test_damage_rankings_hide_other_players_values_from_players(self):
        window = self.window
        for isGM, hidden in ((0, True), (1, False)):
            with self.subTest(gameMaster=isGM), overridden(chr, IsGameMaster=lambda vid: isGM):
                self.later()
                window.LoadInfo(3)
                self.answer(2)
                window.UpdatePlayerInfo(5, 42)
                values = [row[2] for row in self.rows()]
                expected = "|cFFB0C4DE" + (L.NEW_RANKING_HIDDEN_VALUE if hidden else L.NumberToStringDotted(1234567))
                self.assertEqual(values[1], expected)
                self.assertEqual(values[2], "|cffffcc0042")

    def test_collapsing_a_group_and_scrolling_the_list(self):
        window = self.window
        self.later()
        window.allItems[3].ButtonAction()
        window.categoryHeaders[1].ToggleCategory()
        self.assertFalse(window.categoryHeaders[1].isExpanded)
        self.assertEqual(window.ListBox.GetItemCount(), 20)
        self.assertNotIn(window.allItems[3], window.ListBox.GetItems())
        window.ToggleCategory(1)
        self.assertIn(window.allItems[3], window.ListBox.GetItems())
        for group in range(4):
            window.ToggleCategory(group)
        self.assertEqual(window.ListBox.GetItemCount(), 4)
        self.assertTrue(window.OnMouseWheel(0))

    def test_the_list_scrolls_by_rows_or_by_pixels_and_rebuilds_at_the_top(self):
        window = self.window
        sizes = []
        window.ScrollBar.SetMiddleBarSize = lambda size: sizes.append(size)
        window.BuildListBox()
        self.assertAlmostEqual(sizes[-1], 14.0 / 25)
        for clipMask, bottom in ((0, 11), (1, 213)):
            with self.subTest(clipMask=clipMask), overridden(app, __KW_CLIP_MASK__=clipMask):
                window.ScrollBar.SetPos(1.0)
                window.OnListScroll()
                self.assertEqual(window.ListBox.basePos, bottom)
                window.ToggleCategory(3)
                self.assertEqual(window.ListBox.basePos, 0)
                window.ToggleCategory(3)
        for group in range(4):
            window.ToggleCategory(group)
        self.assertEqual(sizes[-1], 1.0)
        window.ScrollBar.SetPos(1.0)
        window.OnListScroll()
        self.assertEqual(window.ListBox.basePos, 0)

    def test_the_selected_entry_is_pressed_again_when_its_group_comes_back(self):
        window = self.window
        self.later()
        window.allItems[3].ButtonAction()
        window.ToggleCategory(1)
        # While its group is collapsed the entry is not listed, and nothing presses it.
        window.allItems[3].UpButton()
        window.RestoreSelection(3)
        self.assertFalse(window.allItems[3].Image.IsDown())
        window.ToggleCategory(1)
        self.assertTrue(window.allItems[3].Image.IsDown())
        self.assertFalse(window.allItems[2].Image.IsDown())

    def test_winner_and_reward_slot_follow_the_records(self):
        window = self.window
        window.UpdateWinnerName("5|Alpha|Beta")
        window.UpdateRewardItem("5|%d|1" % SWORD)
        window.UpdateRewardItem("6|%d|5" % SWORD)
        self.assertEqual(uiRank.WINNER_ITEM, {5: [[SWORD, 0]], 6: [[SWORD, 5]]})
        self.later()
        window.LoadInfo(5)
        self.assertEqual(window.WinnerText.GetText(), L.NEW_RANKING_WINNER)
        self.assertEqual(window.WinnerNameText.GetText(), "Alpha|Beta")
        self.assertTrue(window.RewardButton.IsShow())
        window.SendRewardRequest()
        self.later()
        window.LoadInfo(10)
        self.assertEqual(window.WinnerNameText.GetText(), L.NEW_RANKING_NO_WINNER)
        self.assertFalse(window.RewardButton.IsShow())
        self.assertTrue(window.childs["HideSlot0"].IsShow())
        self.later()
        window.LoadInfo(1)
        self.assertEqual((window.WinnerText.GetText(), window.WinnerNameText.GetText()), ("", ""))
        window.SendRewardRequest()
        self.assertEqual([entry for entry in self.net.sent if entry[0] == "claim"], [("claim", 5)])

    def test_reward_lines_name_places_rewards_and_titles(self):
        window = self.window
        self.later()
        window.LoadInfo(5)
        window.UpdateRewardItem("R|5|%d|1|0|0|80015|2|Alpha|-|Gamma" % SWORD)
        title = uiRank.TAG_ADI[5]
        self.assertEqual([line.GetText() for line in window.odulYazi],
                         ["1. Alpha  -  Sword + " + title, "", "3. Gamma  -  1000 EP"])
        window.UpdateRewardItem("R|5|0|0|0|0|0|0|-|-|-")
        self.assertEqual(window.odulYazi[0].GetText(), "1. %s  -  TAG: %s" % (L.NEW_RANKING_NO_WINNER, title))
        window.UpdateRewardItem("R|5|x|1|0|0|0|0|A|B|C")
        window.UpdateRewardItem("R|5|1|1")
        self.assertEqual(window.odulYazi[0].GetText(), "1. %s  -  TAG: %s" % (L.NEW_RANKING_NO_WINNER, title))
        window.UpdateRewardItem("R|7|0|0|0|0|0|0|-|-|-")
        self.later()
        window.LoadInfo(7)
        # The line holds the text as the text layer keeps it in the client's code page.
        shown = sx.ui.TextLine()
        shown.SetText(uiRank.ODUL_YOK)
        self.assertEqual(window.odulYazi[0].GetText(), shown.GetText())

    def test_reward_texts(self):
        cases = [(80016, 2, "2000 EP"), (80016, 1, "1000 EP"), (80016, 0, "1000 EP"), (SWORD, 1, "Sword"),
                 (SWORD, 3, "Sword x3")]
        for vnum, count, text in cases:
            self.assertEqual(uiRank.OdulMetni(vnum, count), text)

    def test_malformed_winner_records_are_refused(self):
        window = self.window
        # Digit groups ("1_9") and other scripts' digits are no decimal integers, although Python
        # 3's int reads them.
        for cmd in ("x|19|1", "5|19", "5|19|1|2", "5|1_9|1", "5_0|19|1", "R|5|1_9|1|0|0|0|0|A|B|C",
                    "R|5_0|19|1|0|0|0|0|A|B|C", "5|\u0661\u0669|1"):
            window.UpdateRewardItem(cmd)
        for cmd in ("x|Alpha", "Alpha", "1_0|Alpha", "\u0661|Alpha"):
            window.UpdateWinnerName(cmd)
        self.assertEqual((uiRank.WINNER_ITEM, uiRank.WINNER_NAME, uiRank.RANK_ODUL, uiRank.RANK_KAZANAN),
                         ({}, {}, {}, {}))

    def test_the_preview_shows_the_categorys_boss_or_the_player(self):
        preview = Preview()
        self.window.RenderTargetPreview = preview
        with overridden(uiRank.player, GetRace=lambda: 3):
            for index in (9, 3):
                self.later()
                self.window.LoadInfo(index)
        self.assertEqual(preview.named("SetModel"), [(693,), (3,)])

    def test_the_reward_slot_tooltip_shows_the_winner_item(self):
        uiRank.WINNER_ITEM[5] = [[SWORD, 0]]
        self.later()
        self.window.LoadInfo(5)
        self.window.OverInItem(0)
        self.window.OverInItem(1)
        self.window.OverOutItem()
        self.assertEqual(self.interface.tooltipItem.calls, [("SetItemToolTip", SWORD), ("HideToolTip",)])


if __name__ == "__main__":
    unittest.main()
