"""The team arena, event calendar and battle pass windows driven as the server drives them: the
game window's command table parses the arena and battle pass server commands and its engine
callbacks carry the schedule and the missions, all reaching the real interface owner and the
real windows."""
import gc
import os
import types

import interfacefixture as fx
import sysdialogfixture as sx
import gamewindowfixture as gw
import realwindowsfixture as real
from gamedatafixture import itemRecord, loadItems
from uifixture import overridden

import app
import dbg
import net
import pack
import player
import systemSetting

GEM = 27001


_folder = []


def setUpModule():
    real.setUpModule()
    # The sample layouts were written here; the game window's fixture works in a folder of its own.
    _folder.append(os.getcwd())
    loadItems([itemRecord(GEM, "Gem")])


def tearDownModule():
    real.tearDownModule()


class EventWindowsCommandTest(gw.GameWindowFixture):
    def setUp(self):
        super().setUp()
        stack = self.contexts
        stack.callback(os.chdir, os.getcwd())
        os.chdir(_folder[0])
        stack.enter_context(sx.pictures())
        stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=real.packFile))
        stack.enter_context(overridden(app, GetGlobalTimeStamp=lambda: 5000))
        animated = systemSetting.GetAnimatedWnd()
        systemSetting.SetAnimatedWnd(0)
        stack.callback(systemSetting.SetAnimatedWnd, animated)
        self.loaded = stack.enter_context(fx.interfaceModule(
            real=[name for name in fx.WINDOW_MODULES if name not in real.STAND_INS]))
        self.sentChat = []
        self.requests = []
        stack.enter_context(overridden(net, SendChatPacket=lambda text, *rest: self.sentChat.append(text),
                                       SendExtBattlePassAction=self.requests.append))
        self.windowErrors = []
        stack.enter_context(overridden(dbg, TraceError=self.windowErrors.append))
        interface = fx.builtInterface(self.loaded)
        # The game window builds its interface owner; here it gets the real one, already built.
        stack.enter_context(overridden(interface, MakeInterface=lambda: None, ShowDefaultWindows=lambda: None))
        stack.enter_context(overridden(gw.game, interfaceModule=types.SimpleNamespace(Interface=lambda: interface)))
        self.interface = interface
        self.makeWindow()

    def tearDown(self):
        self.interface.HideAllWindows()
        self.interface.Close()
        self.interface = None
        super().tearDown()
        gc.collect()

    def test_arena_commands_reach_the_arena_windows(self):
        run = self.command
        self.assertEqual(self.interface.wndFatalFury, None)
        run("FatalFuryRank 0 Ann#90#2#7 50 1 7")
        self.assertIsNone(self.interface.wndFatalFury)
        run("FatalFurySet 0 1 20")
        arena = self.interface.wndFatalFury
        children = arena._Window__children
        self.assertFalse(arena.IsShow())
        question = children["queue_question"]
        self.assertTrue(question.IsShow())
        self.assertEqual(question._QueueQuestion__children["endTime"], 5020)
        run("FatalFuryRank 0 Ann#90#2#7?Bob#x#1#1 50 1 7")
        self.assertNotIn(0, children["data"])
        run("FatalFuryRank 0 Ann#90#2#7?Bob#80#1#5 50 1 7")
        self.assertEqual(children["data"][0][1], [["Ann", 90, 2, 7], ["Bob", 80, 1, 5]])
        run("FatalFuryWar 1 %d 60 120?6?2#80?4?5 1000?1001#2000" % player.FATAL_FURY_STAGE_MAP_FIGHT)
        war = self.interface.wndFatalFuryWar
        self.assertTrue(war.IsShow())
        self.assertEqual(war._War__children["dataList"], [[120, 6, 2], [80, 4, 5]])
        run("FatalFuryWar 1 %d 0 - -" % player.FATAL_FURY_STAGE_NONE)
        self.assertFalse(war.IsShow())
        run("FatalFuryBackWar 9")
        backWar = self.interface.wndFatalFuryBackWar
        self.assertTrue(backWar.IsShow())
        backWar._BackWarQuestion__children["btn1"].CallEvent()
        self.assertEqual(self.sentChat, ["/ff b 9"])
        # A number that is not one is refused with a line; the windows keep what they had.
        self.windowErrors[:] = []
        run("FatalFurySet x 0 0")
        self.assertTrue(question.IsShow())
        self.assertEqual(len(self.windowErrors), 1)

    def test_the_schedule_callbacks_fill_the_calendar(self):
        calendar = self.loaded.module.uiEventCalendarNew
        with overridden(calendar, server_event_data={}):
            self.window.ClearEventManager()
            self.window.AppendEvent(2, 7, 15, "2024-05-10 18:00:00", "2024-05-10 20:00:00", 0, 0, 0, 0, -5, 600, 1)
            self.window.RefreshEventManager()
            self.assertEqual(calendar.GetEventIDData(7)[calendar.EVENT_END_TIME], 5600)
            self.assertTrue(calendar.IsEventIndexActive(15))
            icon = self.interface.wndEventIcon
            self.assertEqual(icon.eventList, [7])
            self.assertTrue(icon.IsShow())
            self.window.RefreshEventStatus(7, 0, 0, "")
            self.assertFalse(calendar.IsEventIndexActive(15))
            self.assertEqual(icon.eventList, [])
            # With the arena's event stopped, the start button opens the closed message.
            self.interface.OpenFatalFury()
            self.interface.wndFatalFury.StartQueue()
            self.assertEqual(self.sentChat, [])
            self.assertTrue(self.interface.wndFatalFury.kapaliKutu.IsShow())

    def test_battle_pass_callbacks_and_reload(self):
        window = self.window
        self.interface.ToggleBattlePassExtended()
        self.assertEqual(self.requests, [1])
        window.BINARY_ExtBattlePassAddMission(3, 2, 0, 10, 4)
        for slot in range(6):
            window.BINARY_ExtBattlePassAddMissionReward(3, 2, 1 if slot == 0 else 0, GEM if slot == 0 else 0, 2)
        window.BINARY_ExtOpenBattlePass()
        battlePass = self.interface.wndBattlePassExtended
        self.assertTrue(battlePass.IsShow())
        card, = battlePass.missionList.missions
        self.assertEqual((card.percentActual, card.percentTotal, card.rewardList[0]), (4, 10, [1, GEM, 2]))
        window.BINARY_ExtBattlePassUpdate(3, 2, 10)
        self.assertTrue(card.IsCompleted())
        self.command("ExtBattlePassReload")
        self.assertIsNot(self.interface.wndBattlePassExtended, battlePass)
        self.assertEqual(self.interface.wndBattlePassExtended.missionList.GetMissionCount(), 0)
        self.assertEqual(self.requests, [1, 1])


if __name__ == "__main__":
    import unittest
    unittest.main()
