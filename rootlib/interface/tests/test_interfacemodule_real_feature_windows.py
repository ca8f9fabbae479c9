"""The interface owner over the real team arena, event calendar, wheel of fortune, encyclopedia
and battle pass windows: its operations build, open, feed and close them, and its teardown
destroys them."""
import contextlib
import gc
import os
import unittest

import interfacefixture as fx
import sysdialogfixture as sx
import realwindowsfixture as real
from gamedatafixture import itemRecord, loadItems
from uifixture import overridden

import app
import net
import pack
import player
import systemSetting
import ui

SWORD = 19
OWN_MODULES = ("uiFatalFury", "uiEventCalendarNew", "uiwheeloffortune", "uiwiki", "uiBattlePassExtended")


def setUpModule():
    real.setUpModule()
    loadItems([itemRecord(SWORD, "Sword")])


def tearDownModule():
    real.tearDownModule()


@contextlib.contextmanager
def animationsOff():
    animated = systemSetting.GetAnimatedWnd()
    systemSetting.SetAnimatedWnd(0)
    try:
        yield
    finally:
        systemSetting.SetAnimatedWnd(animated)


class RealFeatureWindowsTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())),
                                            Get=real.packFile))
        self.stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: 5000))
        self.loaded = self.stack.enter_context(fx.interfaceModule(
            real=[name for name in fx.WINDOW_MODULES if name not in real.STAND_INS]))
        self.modules = {name: getattr(self.loaded.module, name) for name in OWN_MODULES}
        self.sentChat = []
        self.stack.enter_context(overridden(net, SendChatPacket=lambda text, *rest: self.sentChat.append(text),
                                            SendExtBattlePassAction=lambda action: None))
        self.interface = fx.builtInterface(self.loaded)

    def tearDown(self):
        self.interface.HideAllWindows()
        self.interface.Close()
        self.interface = None
        gc.collect()
        self.stack.close()

    def test_the_modules_are_the_real_ones(self):
        for name, module in self.modules.items():
            with self.subTest(name=name):
                self.assertNotIsInstance(module, fx.StandInModule)
        for name in ("wndEventManager", "wndMultiWheel", "wndMultiWheelIcon", "wndBattlePassExtended"):
            with self.subTest(name=name):
                self.assertIsInstance(getattr(self.interface, name), ui.Window)

    def test_team_arena(self):
        interface = self.interface
        interface.OpenFatalFury()
        self.assertTrue(interface.wndFatalFury.IsShow())
        arena = interface.wndFatalFury._Window__children
        interface.FatalFurySet("1", "1", "15")
        self.assertTrue(arena["queue_question"].IsShow())
        interface.FatalFuryRank("0", "Ann#90#2#7?Bob#80#1#5", "50", "1", "7")
        self.assertEqual(arena["data"][0][1], [["Ann", 90, 2, 7], ["Bob", 80, 1, 5]])
        self.assertEqual(arena["self_data"][0][1:], [50, 1, 7])
        fight = str(player.FATAL_FURY_STAGE_MAP_FIGHT)
        # A refused state opens no panel, neither a new one nor one hidden since the last match.
        for _match in range(2):
            for cmd, vids in (("1?x?3", "-"), ("1?2?3", "5?1_0")):
                interface.FatalFuryWar("1", fight, "60", cmd, vids)
                self.assertFalse(interface.wndFatalFuryWar.IsShow())
            interface.FatalFuryWar("1", fight, "60", "1?2?3", "-")
            self.assertTrue(interface.wndFatalFuryWar.IsShow())
            interface.FatalFuryWar("1", str(player.FATAL_FURY_STAGE_NONE), "0", "-", "-")
            self.assertFalse(interface.wndFatalFuryWar.IsShow())
        interface.FatalFuryBackWar("9")
        interface.wndFatalFuryBackWar._BackWarQuestion__children["btn1"].CallEvent()
        self.assertEqual(self.sentChat, ["/ff b 9"])
        interface.OpenFatalFury()
        self.assertFalse(interface.wndFatalFury.IsShow())

    def test_event_calendar(self):
        # With window animations on, a hide during the show animation waits for it; the player's
        # setting turns them off.
        self.stack.enter_context(animationsOff())
        interface = self.interface
        calendar = self.modules["uiEventCalendarNew"]
        with overridden(calendar, server_event_data={}):
            interface.AppendEvent(15, 3, 1, "a", "b", 0, 0, 0, 0, -10, 60, 1)
            self.assertEqual(calendar.server_event_data[15][3][calendar.EVENT_END_TIME], 5060)
            self.assertEqual(calendar.server_event_data[15][3][calendar.EVENT_START_TIME], 4990)
            self.assertTrue(interface.wndEventIcon.IsShow())
            interface.RefreshEventManager()
            self.assertEqual(interface.wndEventIcon.eventList, [3])
            interface.OpenEventCalendar()
            self.assertTrue(interface.wndEventManager.IsShow())
            interface.RefreshEventStatus(3, 0, 0, "done")
            self.assertEqual(interface.wndEventIcon.eventList, [])
            self.assertFalse(interface.wndEventIcon.IsShow())
            interface.OpenEventCalendar()
            self.assertFalse(interface.wndEventManager.IsShow())
            # Closing the interface forgets the schedule of this game phase.
            interface.AppendEvent(16, 4, 1, "a", "b", 0, 0, 0, 0, 0, 0, 1)
            interface.HideAllWindows()
            interface.Close()
            self.assertEqual(calendar.server_event_data, {})
            self.interface = fx.builtInterface(self.loaded)

    def test_wheel_of_fortune(self):
        interface = self.interface
        interface.SetMultiWheelWindow()
        wheel = interface.wndMultiWheel
        self.assertTrue(wheel.IsShow())
        interface.MultiWheelData("open#50#1#19#2#")
        interface.MultiWheelData("data#19|2#end")
        interface.MultiWheelData("wheel#0")
        interface.MultiWheelData("gift#19#2")
        self.assertEqual(wheel.wheel_items, [[SWORD, 2]])
        children = wheel._WheelFortuneWindow__children
        self.assertEqual(children["wheelItem0"].currentVnum, SWORD)
        self.assertGreater(wheel.wheelStep, 0, "the wheel turns to segment 0")
        self.assertTrue(children["message_window"].IsShow())
        interface.MultiWheelData("reload")
        self.assertEqual(wheel.wheelStep, 0, "closing shows the spin's end at once")
        self.assertEqual(self.sentChat, ["/do_refresh_coin", "/multi_wheel wheel open 0", "/multi_wheel wheel done"])
        interface.HideWindows()

    def test_encyclopedia(self):
        interface = self.interface
        interface.OpenWikiWindow()
        self.assertTrue(interface.wndWiki.IsShow())
        interface.OpenWikiWindow()
        self.assertFalse(interface.wndWiki.IsShow())
        interface.OpenWikiByItem(SWORD)
        self.assertTrue(interface.wndWiki.IsShow())
        entries = interface.wndWiki.children["resultpageListbox"].itemList
        self.assertEqual([(type(entry).__name__, entry.vnum) for entry in entries], [("MonsterItemSpecial", SWORD)])

    def test_battle_pass(self):
        # With window animations on, a hide during the show animation waits for it; the player's
        # setting turns them off.
        self.stack.enter_context(animationsOff())
        interface = self.interface
        interface.AddExtendedBattlePassMission(0, 2, 0, 4, 1)
        interface.UpdateExtendedBattlePassMission(0, 2, 3)
        interface.AddExtendedBattlePassMissionReward(0, 2, 1, SWORD, 1)
        interface.ReciveOpenExtBattlePass()
        window = interface.wndBattlePassExtended
        self.assertTrue(window.IsShow())
        card, = window.missionList.missions
        self.assertEqual((card.GetMissionIndex(), card.percentActual, card.percentTotal, card.rewardList[0]),
                         (0, 3, 4, [1, SWORD, 1]))
        self.assertTrue(card.IsShow())
        interface.ToggleBattlePassExtended()
        self.assertFalse(window.IsShow())


if __name__ == "__main__":
    unittest.main()
