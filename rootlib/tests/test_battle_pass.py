"""The battle pass window over the real toolkit: missions added, updated and rewarded, the
category buttons' filter, the unfinished-first order and the scroll bar past six missions."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from gamedatafixture import itemRecord, loadItems

import uiBattlePassExtended as bp
import uiScriptLocale

localeInfo = configfixture.localeInfo
SWORD = 19


def setUpModule():
    sx.startDevice()
    loadItems([itemRecord(SWORD, "Sword")])


def tearDownModule():
    sx.stopDevice()


class BattlePassCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.window = bp.BattlePassWindow()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def shown(self):
        return [mission.index for mission in self.window.VisibleMissions()]

    def test_built_hidden_without_missions(self):
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.window.missions, [])
        self.assertEqual(self.window.activeCategory, uiScriptLocale.BATTLE_PASS_CATEGORY_COMMON)

    def test_add_update_and_reward(self):
        self.window.AddMission(2, 4, 0, 1, 10)
        self.window.AddMission(2, 4, 0, 3, 10)
        self.assertEqual(len(self.window.missions), 1)
        mission = self.window.missions[0]
        self.assertEqual((mission.current, mission.total), (3, 10))
        self.assertEqual(mission.icon, "battlepass/icon/level.png")
        self.window.UpdateMission(2, 4, 7)
        self.window.UpdateMission(2, 5, 9)
        self.assertEqual(mission.current, 7)
        self.window.AddMissionReward(2, 4, bp.BATTLEPASS_REWARD_ITEM, SWORD, 1)
        self.window.AddMissionReward(9, 4, bp.BATTLEPASS_REWARD_ITEM, SWORD, 1)
        self.assertEqual(mission.rewards, [(bp.BATTLEPASS_REWARD_ITEM, SWORD, 1)])

    def test_names_and_icons_by_type(self):
        cases = (
            (7, SWORD, "battlepass/icon/delete.png"),
            (3, 0, "battlepass/icon/time.png"),
            (1, 101, "battlepass/icon/101.png"),
            (2, 0, "battlepass/icon/chat.png"),
            (11, 0, "battlepass/icon/chat.png"),
        )
        for index, (missionType, info, icon) in enumerate(cases):
            with self.subTest(missionType=missionType):
                self.window.AddMission(index, missionType, info, 0, 5)
                self.assertEqual(self.window.missions[-1].icon, icon)
        self.assertEqual(self.window.missions[-1].name, "Unknown")
        self.assertEqual(self.window.missions[1].name, uiScriptLocale.BATTLE_PASS_TYPENAME_3 % localeInfo.SecondToDHMS(0))
        self.assertEqual(self.window.missions[0].name, uiScriptLocale.BATTLE_PASS_TYPENAME_7 % "Sword")

    def test_categories_filter_order_and_scroll_bar(self):
        for index in (0, 1, 2, 3, 4, 5, 6, 14, 30, 60):
            self.window.AddMission(index, 2, 0, 0, 5)
        self.window.UpdateMission(1, 2, 5)
        self.window.Show()
        self.window.RefreshBattlePass()
        self.assertTrue(self.window.loaded)
        self.assertEqual(self.shown(), [0, 2, 3, 4, 1])
        self.assertFalse(self.window.scrollBar.IsShow())
        cases = ((1, [5, 6]), (2, [30]), (3, []), (0, [0, 2, 3, 4, 1]))
        for position, indices in cases:
            with self.subTest(position=position):
                category = bp.CATEGORY_ORDER[position]
                self.window.categoryButtons[category].CallEvent()
                self.assertEqual(self.shown(), indices)
        for index in range(7, 14):
            self.window.AddMission(index, 2, 0, 0, 5)
        self.window.categoryButtons[bp.CATEGORY_ORDER[1]].CallEvent()
        self.assertEqual(len(self.shown()), 9)
        self.assertTrue(self.window.scrollBar.IsShow())
        self.window.scrollBar.SetPos(1.0)
        self.assertEqual(self.window.scrollIndex, 3)

    def test_close_hides(self):
        self.window.Show()
        self.window.Close()
        self.assertFalse(self.window.IsShow())


if __name__ == "__main__":
    unittest.main()
