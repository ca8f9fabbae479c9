"""The sample data set holds every picture that the dungeon list window, the boss damage table,
the ranking window, the reward window and the duel tournament windows load: the dungeon window
with a dungeon row and both boss pages with a boss row, a damage table of every race and
empire, the ranking window with a category loaded and an answer of every empire, the reward
window with one entry, and the duel window with two duellists and the admin panel, built over
the sample pack's files."""
import gc
import unittest

import player
from gamedatafixture import itemRecord, loadItems
import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures
from uifixture import overridden

import app  # noqa: E402
import uiBossManager  # noqa: E402
import uiDungeon  # noqa: E402
import uiRank  # noqa: E402
import uiReward  # noqa: E402
import uiPvPDuel  # noqa: E402


def setUpModule():
    samples.setUpModule()
    loadItems([itemRecord(27001, "Red potion")])


def tearDownModule():
    samples.tearDownModule()


class DungeonSamplePicturesTest(unittest.TestCase):
    def test_the_dungeon_window_finds_every_picture(self):
        stamp = [1000]
        with missingPictures() as missing, overridden(app, GetGlobalTimeStamp=lambda: stamp[0]):
            window = uiDungeon.DungeonListWindow()
            window.Open()
            window.HandleDungeonListCommand("5", "41", "0", "0", "1", "0", "0", "0", "1", "update")
            window.HandleDungeonListCommand("loadList")
            for page in (uiDungeon.PAGE_FIELD_BOSS, uiDungeon.PAGE_WORLD_BOSS):
                stamp[0] += 2
                window.children["page_btn_%d" % page].OnMouseLeftButtonUp()
                window.HandleMobTimerCommand("7", "101", "0", "1", "350", "620", "120", str(page - 1), "0", "1",
                                             "update")
                window.HandleMobTimerCommand("loadList")
                window.OnUpdate()
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_damage_table_finds_every_picture(self):
        races = [player.MAIN_RACE_WARRIOR_M, player.MAIN_RACE_ASSASSIN_W, player.MAIN_RACE_SURA_M,
                 player.MAIN_RACE_SHAMAN_W, player.MAIN_RACE_WARRIOR_W, player.MAIN_RACE_ASSASSIN_M,
                 player.MAIN_RACE_SURA_W, 99]
        with missingPictures() as missing:
            table = uiBossManager.DamageTable()
            table.UpdateTable("Ogre", [("P%d" % i, 10, race, i % 3 + 1, 0) for i, race in enumerate(races)])
            table.Hide()
            table.Destroy()
            table = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_ranking_window_finds_every_picture(self):
        with missingPictures() as missing, overridden(app, GetGlobalTimeStamp=lambda: 1000):
            window = uiRank.RankingGUI()
            window.Open()
            for idx in range(3):
                window.AppendInfo(idx, "Hero", idx + 1, 10)
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_reward_window_finds_every_picture(self):
        with missingPictures() as missing:
            window = uiReward.RewardWindow()
            window.AddReward(0, uiReward.REWARD_LEVEL_WARRIOR, "", "", 90, 0, [[27001, 1], [0, 0], [0, 0]])
            window.RefreshRewards()
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_duel_windows_find_every_picture(self):
        with missingPictures() as missing, overridden(uiPvPDuel.chr, IsGameMaster=lambda vid: 1):
            window = uiPvPDuel.DuelInfoWindow()
            for playerIndex, poisoned in ((0, 0), (1, 1)):
                window.SetRace(0, playerIndex, playerIndex)
                window.SetHP(0, playerIndex, 50, 5, 10, poisoned)
            panel = uiPvPDuel.PvPDuelAdminPanel()
            for board in (window, panel):
                board.Hide()
                board.Destroy()
            window = panel = None
            gc.collect()
        self.assertEqual(sorted(missing), [])


if __name__ == "__main__":
    unittest.main()
