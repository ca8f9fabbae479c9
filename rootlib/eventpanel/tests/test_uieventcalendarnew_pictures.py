"""The sample data set holds every picture that the event calendar with every kind of event, the
floating event icon, the team arena's main window on both pages, its two questions, the match
display with four teams and the battle pass window with a mission of every type load, built over
the sample pack's files."""
import gc
import unittest

import player
from gamedatafixture import itemRecord, loadItems
import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures
from uifixture import overridden

import app  # noqa: E402
import uiBattlePassExtended  # noqa: E402
import uiEventCalendarNew  # noqa: E402
import uiFatalFury  # noqa: E402

GEM = 27001
NOW = 10000


def setUpModule():
    samples.setUpModule()
    loadItems([itemRecord(GEM, "Gem")])


def tearDownModule():
    samples.tearDownModule()


def destroy(*windows):
    for window in windows:
        window.Hide()
        window.Destroy()
    gc.collect()


class EventSamplePicturesTest(unittest.TestCase):
    def setUp(self):
        self.contexts = [overridden(app, GetGlobalTimeStamp=lambda: NOW),
                         overridden(uiEventCalendarNew, server_event_data={})]
        for context in self.contexts:
            context.__enter__()

    def tearDown(self):
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def test_the_calendar_and_its_icon_find_every_picture(self):
        kinds = sorted(uiEventCalendarNew.events_default_data)
        for day, kind in enumerate(kinds, 1):
            for eventID in (day, 100 + day):
                uiEventCalendarNew.SetServerData(day, eventID, kind, "", "", GEM if eventID > 100 else 0, 0, 0, 0,
                                                 NOW - 10, NOW + 600, 1)
        with missingPictures() as missing:
            window = uiEventCalendarNew.EventCalendarWindow()
            window.Open()
            icon = uiEventCalendarNew.MovableImage()
            icon.Refresh()
            for _ in range(2 * len(kinds)):
                icon.NextEventWithKey()
                for _ in range(20):
                    icon.OnUpdate()
            destroy(window, icon)
        self.assertEqual(sorted(missing), [])

    def test_the_arena_windows_find_every_picture(self):
        with missingPictures() as missing:
            window = uiFatalFury.Window()
            window.Open()
            window.SetMain(1, 0, 0)
            window.SetMain(0, 1, 20)
            window.SetPage(1)
            window.SetRank(0, "A#1#1#1", 1, 1, 1)
            back = uiFatalFury.BackWarQuestion()
            back.Open(3)
            war = uiFatalFury.War()
            war.Set(0, player.FATAL_FURY_STAGE_MAP_FIGHT, 60, "1?1?1#2?2?2#3?3?3#4?4?4", "-")
            war.Open()
            destroy(window, back, war)
        self.assertEqual(sorted(missing), [])

    def test_the_battle_pass_finds_every_picture(self):
        with missingPictures() as missing:
            window = uiBattlePassExtended.BattlePassWindow()
            for missionType in range(1, 12):
                info = {1: 101, 2: GEM, 7: GEM}.get(missionType, 0)
                window.AddMission(missionType, missionType, info, 10, missionType % 3 * 5)
                window.AddMissionReward(missionType, missionType, uiBattlePassExtended.BATTLEPASS_REWARD_ITEM, GEM, 2)
                window.AddMissionReward(missionType, missionType, uiBattlePassExtended.BATTLEPASS_REWARD_AFFECT, 1, 5)
            window.Show()
            window.RefreshBattlePass()
            card = window.missionList.missions[0]
            card._Item__ShowApplyTooltip()
            card._Item__HideApplyTooltip()
            card.OnMouseLeftButtonUp()
            destroy(window)
        self.assertEqual(sorted(missing), [])


if __name__ == "__main__":
    unittest.main()
