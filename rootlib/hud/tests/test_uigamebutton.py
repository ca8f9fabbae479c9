"""The game-button window over the real layout, window manager and player state: which
reminder buttons show, the owner's events, the leave-observer request and the failure paths."""
import builtins
import gc
import importlib
import unittest

import app
import player
import wndMgrTest

import configfixture
import controlfixture as fx
import gamefixture as gx
import phasefixture as px
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiGameButton = importlib.import_module("uiGameButton")

KEYS = ("STATUS", "SKILL", "QUEST", "HELP", "BUILD", "EXIT_OBSERVER")
CHILDREN = ("StatusPlusButton", "SkillPlusButton", "QuestButton", "HelpButton", "BuildGuildBuilding", "ExitObserver")


def setUpModule():
    global _layoutsBuiltIn
    _layoutsBuiltIn = overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)
    _layoutsBuiltIn.__enter__()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    for state, colour in (("up", fx.GREEN), ("over", fx.CYAN), ("down", fx.BLUE)):
        px.subPicture("d:/quor vuva/ui/game/windows/btn_bigplus_%s.sub" % state, 32, 32, colour, fx.WHITE)


def tearDownModule():
    gc.collect()
    fx.stopDevice()
    _layoutsBuiltIn.__exit__(None, None, None)


def shown(window):
    return {key for key, button in window.gameButtonDict.items() if button.IsShow()}


def centre(window):
    x, y = window.GetGlobalPosition()
    return x + window.GetWidth() // 2, y + window.GetHeight() // 2


class GameButtonWindowTest(unittest.TestCase):
    def setUp(self):
        self.seeded = gx.seededPlayer({player.STAT: 0, player.SKILL_ACTIVE: 0}, playTime=10)
        self.seeded.__enter__()

    def tearDown(self):
        self.seeded.__exit__(None, None, None)
        fx.moveAway()
        wndMgrTest.Update()
        gc.collect()

    def test_the_build_binds_every_button_and_hides_them(self):
        window = uiGameButton.GameButtonWindow()
        self.assertEqual(list(window.gameButtonDict), list(KEYS))
        for key, child in zip(KEYS, CHILDREN):
            self.assertIs(window.gameButtonDict[key], window.GetChild(child))
        self.assertEqual(shown(window), set())
        self.assertEqual((window.GetWidth(), window.GetHeight()), (SCREEN_WIDTH, SCREEN_HEIGHT))

    def test_an_observer_sees_the_leave_button_at_once(self):
        with overridden(player, IsObserverMode=lambda: 1):
            window = uiGameButton.GameButtonWindow()
        self.assertEqual(shown(window), {"EXIT_OBSERVER"})
        for mode, expected in ((0, set()), (None, set()), (1, {"EXIT_OBSERVER"}), ("yes", {"EXIT_OBSERVER"})):
            window.SetObserverMode(mode)
            self.assertEqual(shown(window), expected)

    def test_check_follows_the_player_points_and_play_time(self):
        window = uiGameButton.GameButtonWindow()
        window.Show()
        cases = [({player.STAT: 0, player.SKILL_ACTIVE: 0}, 10, set()),
                 ({player.STAT: 1, player.SKILL_ACTIVE: 0}, 10, {"STATUS"}),
                 ({player.STAT: 0, player.SKILL_ACTIVE: 7}, 10, {"SKILL"}),
                 ({player.STAT: 3, player.SKILL_ACTIVE: 2}, 0, {"STATUS", "SKILL", "HELP"}),
                 ({player.STAT: 0, player.SKILL_ACTIVE: 0}, 1, set())]
        for points, playTime, expected in cases:
            with self.subTest(points=points, playTime=playTime):
                with gx.seededPlayer(points, playTime):
                    window.CheckGameButton()
                    self.assertEqual(shown(window), expected)

    def test_a_hidden_window_checks_nothing(self):
        window = uiGameButton.GameButtonWindow()
        with gx.seededPlayer({player.STAT: 5}, 0):
            window.CheckGameButton()
        self.assertEqual(shown(window), set())

    def test_check_never_shows_quest_build_or_leave(self):
        window = uiGameButton.GameButtonWindow()
        window.Show()
        window.ShowBuildButton()
        with gx.seededPlayer({player.STAT: 5, player.SKILL_ACTIVE: 5}, 0):
            window.CheckGameButton()
        self.assertEqual(shown(window), {"STATUS", "SKILL", "HELP", "BUILD"})
        window.HideBuildButton()
        self.assertNotIn("BUILD", shown(window))

    def test_owner_events_and_the_leave_request(self):
        recorder = fx.Recorder()
        window = uiGameButton.GameButtonWindow()
        window.Show()
        for key in ("STATUS", "SKILL", "HELP"):
            window.SetButtonEvent(key, recorder.callback(key))
        with gx.seededPlayer({player.STAT: 1, player.SKILL_ACTIVE: 1}, 0):
            window.CheckGameButton()
        with gx.recordedEngineModule(uiGameButton, "net") as net:
            for key in ("STATUS", "SKILL", "HELP"):
                fx.click(*centre(window.gameButtonDict[key]))
            window.SetObserverMode(True)
            fx.click(*centre(window.gameButtonDict["EXIT_OBSERVER"]))
        self.assertEqual(recorder.names(), ["STATUS", "SKILL", "HELP"])
        self.assertEqual(net.called("SendChatPacket"), [("/observer_exit",)])

    def test_an_unknown_key_or_a_destroyed_window_ends_the_program(self):
        window = uiGameButton.GameButtonWindow()
        printed, aborted = [], []
        with overridden(builtins, print=printed.append), overridden(app, Abort=lambda: aborted.append(True)):
            window.SetButtonEvent("NOPE", lambda: None)
            window.Destroy()
            window.Destroy()
            window.SetButtonEvent("STATUS", lambda: None)
        self.assertEqual(printed, ["GameButtonWindow.LoadScript - 'NOPE'", "GameButtonWindow.LoadScript - 'STATUS'"])
        self.assertEqual(aborted, [True, True])
        self.assertEqual(window.gameButtonDict, {})

    def test_destroy_releases_the_button_events(self):
        window = uiGameButton.GameButtonWindow()
        buttons = list(window.gameButtonDict.values())
        window.SetButtonEvent("STATUS", lambda: None)
        window.Destroy()
        for button in buttons:
            self.assertEqual(button.eventFunc, 0)

    def test_a_failed_build_is_logged_and_ends_the_program(self):
        errors, aborted = [], []
        import dbg
        with overridden(dbg, TraceError=errors.append), overridden(app, Abort=lambda: aborted.append(True)):
            with overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
                window = uiGameButton.GameButtonWindow()
            with overridden(ui.PythonScriptLoader, LoadScriptFile=lambda *args: 1 // 0):
                uiGameButton.GameButtonWindow()
        self.assertEqual(errors, ["GameButtonWindow.LoadScript - 'missing'",
                                  "GameButtonWindow.LoadScript - integer division or modulo by zero"])
        self.assertEqual(aborted, [True, True])
        window.Destroy()


if __name__ == "__main__":
    unittest.main()
