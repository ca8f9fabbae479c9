"""The sample data set holds what the treasure-hunt windows read: every picture the event
window, the round reward list, the dungeon panel and the two treasure-hunt layouts load, built
over the sample pack's files with every state drawn (a revealed board with locked and claimed
slots, blessing icons, the goblin's tooltip), and the reward table and description files."""
import gc
import unittest

import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures
from gamedatafixture import itemRecord, loadItems
from uifixture import overridden
from bootstrapfixture import SAMPLE

import constInfo
import ui
import uiTreasureHunt
import uiTreasureHuntDungeon
import treasureHunt


def setUpModule():
    samples.setUpModule()
    loadItems([itemRecord(27001, "Red potion"), itemRecord(27004, "Blue potion"), itemRecord(19, "Sword")])


def tearDownModule():
    samples.tearDownModule()


class TreasureHuntSampleDataTest(unittest.TestCase):
    def test_the_event_window_and_its_list_find_every_picture(self):
        slots = [(27001, 5, 0, 1), (27004, 5, 0, 0)] + [(0, 0, 0, 1)] * 23
        rounds = [(index + 1, [(668, 20, 0, 1, 3), (669, 1, 0, 0, 0), (27001, 2, 0, 0, 0)]) for index in range(10)]
        with missingPictures() as missing, overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=True):
            window = uiTreasureHunt.TreasureHuntWindow()
            window.BindTooltip(uiTreasureHunt.uiToolTip.ItemToolTip())
            window.Open()
            window.ProcessPacket(uiTreasureHunt.GC_UI_INFO, (1, 500, 4, 2, 2, 1, 1, 1, 1, 0b11, slots))
            window.ProcessPacket(uiTreasureHunt.GC_OPEN_ACCUMULATED_REWARD_LIST, (0, 1, rounds))
            getattr(window, "_TreasureHuntWindow__ClickAccumulatedRewardButton")()
            window.goldIconPick.OnMouseOverIn()
            for _ in range(31):
                window.accumulatedWindow.OnUpdate()
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_dungeon_panel_finds_every_picture(self):
        with missingPictures() as missing:
            panel = uiTreasureHuntDungeon.TreasureIsland()
            panel.ProcessDungeonState(1, 3, 500, 1000, 15)
            panel.allianceTarget.hoverArea.OnMouseOverIn()
            getattr(panel, "_TreasureIsland__OnClickGiveUp")()
            panel.Hide()
            panel.Destroy()
            panel = None
            gc.collect()
        self.assertEqual(sorted(missing), [])

    def test_the_layouts_find_every_picture(self):
        for layout, children in (("uiscript/treasurehuntwindow.py", ("reward_slot", "key_count_text",
                                                                     "reset_off_button")),
                                 ("uiscript/treasurehuntrewardlistwindow.py", ("reward_slots", "desc_next_bt"))):
            with self.subTest(layout=layout), missingPictures() as missing:
                window = ui.ScriptWindow()
                ui.PythonScriptLoader().LoadScriptFile(window, layout)
                for name in children:
                    self.assertIn(name, window.ElementDictionary)
                window.ClearDictionary()
                window = None
                gc.collect()
                self.assertEqual(sorted(missing), [])

    def test_the_reward_table_and_the_description_are_read(self):
        with overridden(treasureHunt, REWARD_TABLE=[], _rewardTableLoaded=False):
            self.assertTrue(treasureHunt.ReloadRewardTable())
            self.assertEqual(treasureHunt.GetRewardItemList()[:5], [27001, 27004, 70618, 27001, 19])
        with overridden(uiTreasureHunt.uiScriptLocale,
                        TREASURE_HUNT_DESC_FILE="%s/treasure_hunt_desc.txt" % SAMPLE.LOCALE_FOLDER):
            lines = uiTreasureHunt._LoadTreasureHuntDescWrapped(uiTreasureHunt.DESC_WRAP_CHARS)
        self.assertGreater(len(lines), 2)
        self.assertTrue(all(len(line) <= uiTreasureHunt.DESC_WRAP_CHARS for line in lines))
        self.assertFalse(any("[" in line for line in lines))


if __name__ == "__main__":
    unittest.main()
