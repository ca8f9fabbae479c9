"""The interface owner over the real treasure-hunt windows: the packets it routes build the
event window and the dungeon panel on demand and feed them, the event time opens and closes the
event, the give-up notices hide the panel, and the interface's teardown destroys both."""
import contextlib
import gc
import os
import unittest

import interfacefixture as fx
from gamefixture import RecordingStandIn
import sysdialogfixture as sx
import realwindowsfixture as real
from uifixture import overridden

import constInfo
import pack


def setUpModule():
    real.setUpModule()


def tearDownModule():
    real.tearDownModule()


class InterfaceTreasureHuntTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())),
                                            Get=real.packFile))
        self.stack.enter_context(overridden(constInfo, IS_ENABLE_TREASURE_HUNT_EVENT=False))
        self.loaded = self.stack.enter_context(fx.interfaceModule(
            {"ENABLE_TREASURE_HUNT": 1}, real=[name for name in fx.WINDOW_MODULES if name not in real.STAND_INS]))
        self.hunt = self.loaded.module.uiTreasureHunt
        self.requests = []
        net = self.hunt.net
        self.stack.enter_context(overridden(self.hunt, net=RecordingStandIn(self.requests)))
        self.stack.enter_context(overridden(self.loaded.module.uiTreasureHuntDungeon, net=self.hunt.net))
        self.assertIsNotNone(net)
        self.chat = sx.Chat()
        self.chat.CHAT_TYPE_BIG_NOTICE = 8
        self.stack.enter_context(overridden(self.hunt, chat=self.chat))
        self.stack.enter_context(overridden(self.hunt.treasureHunt, _eventOpen=False, _eventEndTime=0.0))
        self.interface = fx.builtInterface(self.loaded)

    def tearDown(self):
        self.interface.HideAllWindows()
        self.interface.Close()
        self.interface = None
        gc.collect()
        self.stack.close()

    def test_the_modules_are_the_real_ones(self):
        for name in ("uiTreasureHunt", "uiTreasureHuntDungeon"):
            self.assertNotIsInstance(getattr(self.loaded.module, name), fx.StandInModule)

    def test_an_opening_waits_for_the_event_state_and_the_event_time_closes_it(self):
        interface = self.interface
        interface.ToggleTreasureHunt()
        event = interface.wndTreasureHunt
        self.assertIsInstance(event, self.hunt.TreasureHuntEvent)
        self.assertFalse(event.IsOpened())
        self.assertEqual(self.requests, [("SendTreasureHuntRequestInfo",)])
        interface.TreasureHuntProcess(self.hunt.GC_UI_INFO, (1, 120, 2, 1, 0, 0, 0, 0, 0, 0, []))
        self.assertTrue(event.IsOpened())
        self.assertEqual(event.window.goldCountText.GetText(), "120")
        interface.TreasureHuntEventState(90)
        self.assertEqual(self.hunt.treasureHunt.GetEventRemainSeconds(), 90)
        self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, True)
        interface.TreasureHuntEventState(0)
        self.assertFalse(event.IsOpened())
        self.assertIs(constInfo.IS_ENABLE_TREASURE_HUNT_EVENT, False)
        self.assertFalse(self.hunt.treasureHunt.IsEventOpen())

    def test_the_dungeon_state_builds_the_panel_and_a_give_up_notice_hides_it(self):
        interface = self.interface
        state = (1, 1, 3, 0, 0, 0, 0, 2, 700, 1000)
        interface.TreasureHuntProcess(self.hunt.GC_DUNGEON_STATE, (1, 0) + state[2:])
        self.assertIsNone(interface.wndTreasureIsland)
        interface.TreasureHuntProcess(self.hunt.GC_DUNGEON_STATE, state)
        island = interface.wndTreasureIsland
        self.assertTrue(island.boardWindow.IsShow())
        self.assertEqual((island.allianceTarget.curHP, island.allianceTarget.buffMask), (700, 2))
        interface.TreasureHuntProcess(self.hunt.GC_MESSAGE, (1, self.hunt.MSG_DUNGEON_GIVEUP_1))
        self.assertFalse(island.boardWindow.IsShow())
        self.assertEqual(self.chat.lines, [(1, fx.localeInfo.TREASURE_HUNT_DUNGEON_GIVEUP_1)])
        interface.Close()
        self.assertIsNone(interface.wndTreasureIsland)
        self.assertIsNone(island.boardWindow)
        self.interface = fx.builtInterface(self.loaded)

    def test_a_big_notice_goes_to_the_big_board(self):
        self.interface.bigBoard = RecordingStandIn(self.requests)
        self.interface.TreasureHuntProcess(self.hunt.GC_MESSAGE, (8, self.hunt.MSG_EVENT_ON, 0))
        self.assertEqual(self.requests, [("SetTip", fx.localeInfo.TREASURE_HUNT_EVENT_ON)])
        self.assertEqual(self.chat.lines, [])


if __name__ == "__main__":
    unittest.main()
