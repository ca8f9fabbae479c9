"""The duel tournament windows over the real window manager, with the request, chat and
character-switch calls recorded: the eight arena rows and their children, the setters the
tournament messages reach, the start countdown and vs image, the HP tooltip, a game master's
removal question, the spectator camera, the text tooltip and the admin panel's checks and start
command."""
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn

import app  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import uiPvPDuel  # noqa: E402

L = localeInfo = configfixture.localeInfo
NOW = 400000


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class WindowCase(unittest.TestCase):
    gameMaster = 0

    def setUp(self):
        self.stamp = NOW
        self.use(overridden(app, GetGlobalTimeStamp=lambda: self.stamp, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.use(sx.pictures())
        self.net = sx.Net()
        self.chat = sx.Chat()
        self.switches = []
        self.near = {"Alpha", "Beta"}
        self.use(overridden(uiPvPDuel, net=self.net, chat=self.chat))
        self.use(overridden(chr, IsGameMaster=lambda vid: self.gameMaster, SetMainInstance=self.switch))
        self.use(overridden(player, GetName=lambda: "Myself"))
        self.interface = RecordingStandIn(wndGameButton=RecordingStandIn())
        self.use(overridden(constInfo, GetInterfaceInstance=lambda: self.interface))

    def switch(self, name, own, flag):
        self.switches.append((name, own, flag))
        return name in self.near or name == own

    def use(self, context):
        value = context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        return value

    def window(self):
        window = uiPvPDuel.DuelInfoWindow()
        self.addCleanup(window.Destroy)
        self.addCleanup(window.Hide)
        return window

    def fill(self, window, arena, names=("Alpha", "Beta")):
        window.SetStartTime(arena, NOW + 12)
        for playerIndex, name in enumerate(names):
            window.SetRace(arena, playerIndex, 2)
            window.SetScore(arena, playerIndex, 0)
            window.SetName(arena, playerIndex, name)
            window.SetHP(arena, playerIndex, 40, 400, 1000, 0)


class DuelInfoWindowTest(WindowCase):
    def test_eight_empty_rows_at_the_lower_left(self):
        window = self.window()
        self.assertTrue(window.IsShow())
        self.assertEqual((tuple(window.GetLocalPosition()), window.GetWidth(), window.GetHeight()),
                         ((5, wndMgr.GetScreenHeight() - 558), 402, 408))
        children = window.children
        for i in range(8):
            self.assertEqual(children["arenaBar%d" % i].GetLocalPosition()[1], 51 * i)
            for playerIndex in (0, 1):
                for stem in ("avatar", "name", "gauge", "score"):
                    self.assertFalse(children["%s%d%d" % (stem, playerIndex, i)].IsShow())
        self.assertFalse(any(key.startswith("removeBtn") for key in children))

    def test_the_setters_fill_and_empty_a_row(self):
        window = self.window()
        self.fill(window, 3)
        children = window.children
        self.assertEqual(children["avatar03"].name, "icon/face/sura_m.tga")
        self.assertEqual((children["score03"].GetText(), children["score03"].IsShow()), ("0", True))
        self.assertEqual(children["name13"].GetText(), "Beta")
        gauge = children["gauge13"]
        self.assertEqual((gauge.isPoisoned, gauge.curPoint, gauge.maxPoint, tuple(gauge.GetLocalPosition())),
                         (0, 400, 1000, (226, 26)))
        self.assertEqual(tuple(children["gauge03"].GetLocalPosition()), (53, 26))
        window.SetHP(3, 1, 40, 400, 1000, 1)
        self.assertIsNot(children["gauge13"], gauge)
        self.assertEqual(children["gauge13"].isPoisoned, 1)
        window.SetHP(3, 1, 0, 500, 1000, 1)
        self.assertFalse(children["gauge13"].IsShow())
        self.assertEqual(children["gauge13"].curPoint, 500)
        window.SetRace(3, 0, 8)
        self.assertFalse(children["avatar03"].IsShow())
        window.ClearArena(3)
        for stem in ("avatar", "name", "gauge", "score"):
            self.assertFalse(children["%s03" % stem].IsShow())
        self.assertEqual(children["loadingSecond3"].second, NOW + 12)
        # Indices outside the arenas make no key and change nothing.
        window.SetName(9, 0, "Ghost")
        window.SetScore(2, 2, 5)

    def test_the_countdown_turns_to_the_vs_image(self):
        window = self.window()
        self.fill(window, 0)
        children = window.children
        for stamp, text in ((NOW, "12"), (NOW + 12, "0")):
            self.stamp = stamp
            window.OnUpdate()
            self.assertEqual(children["loadingSecond0"].GetText(), text)
            self.assertTrue(children["loadingImage0"].IsShow())
            self.assertFalse(children["vsImage0"].IsShow())
        self.assertEqual(children["loadingImage0"].rotation, 10)
        self.stamp = NOW + 13
        window.OnUpdate()
        self.assertTrue(children["vsImage0"].IsShow())
        self.assertFalse(children["loadingImage0"].IsShow())
        # An arena without a start time shows the vs image.
        self.assertTrue(children["vsImage5"].IsShow())
        children["loadingImage0"].rotation = 358
        self.stamp = NOW
        window.OnUpdate()
        self.assertEqual(children["loadingImage0"].rotation, 0)

    def test_the_hp_tooltip_names_the_gauges_points(self):
        window = self.window()
        self.fill(window, 1)
        window.SetHPTooltip(True, 1, 0)
        tooltip = window.children["tooltipHP"]
        self.assertTrue(tooltip.IsShow())
        self.assertEqual(tooltip.textLine.GetText(), "%s : %s / %s" % (L.TASKBAR_HP, L.DottedNumber(400),
                                                                       L.DottedNumber(1000)))
        window.OnUpdate()
        self.assertFalse(tooltip.IsShow())

    def test_the_camera_follows_a_duellist_and_comes_back(self):
        window = self.window()
        self.fill(window, 2)
        self.fill(window, 4, names=("Gamma", "Myself"))
        window.SetCameraMode(4, 1)
        window.SetCameraMode(4, 0)
        window.SetCameraMode(2, 0)
        window.SetCameraMode(2, 1)
        window.SetCameraMode(2, 1)
        self.assertEqual(self.chat.lines, [(1, L.PVP_TOURNAMENT_CAMERA_TRY_NEAR % "Gamma")])
        self.assertEqual(self.net.texts(), ["/camera_mode camera_on Alpha", "/camera_mode camera_on Beta",
                                            "/camera_mode camera_off"])
        self.assertEqual(self.switches[-1], ("Myself", "Myself", False))
        self.assertEqual(len(self.interface.wndGameButton.named("UpdateCameraMode")), 3)
        window.SetCameraMode(2, 0)
        window.ClearArena(5)
        window.ClearArena(2)
        self.assertEqual(self.net.texts()[-2:], ["/camera_mode camera_on Alpha", "/camera_mode camera_off"])
        self.assertEqual(self.chat.lines[-1], (1, L.PVP_TOURNAMENT_CAMERA_CLOSE_AUTO))
        self.assertEqual(window.children["CURRENT_CAMERA_MODE"], "")

    def test_the_camera_switches_without_an_interface_or_game_buttons(self):
        for interface in (None, RecordingStandIn(wndGameButton=None)):
            with self.subTest(interface=interface):
                self.interface = interface
                del self.net.sent[:]
                window = self.window()
                self.fill(window, 1)
                window.SetCameraMode(1, 0)
                window.SetCameraMode(1, 0)
                self.assertEqual(self.net.texts(), ["/camera_mode camera_on Alpha", "/camera_mode camera_off"])
                self.assertEqual(self.switches[-2:], [("Alpha", "Myself", True), ("Myself", "Myself", False)])

    def test_after_destroy_the_setters_find_nothing(self):
        window = self.window()
        self.fill(window, 2)
        gauge = window.children["gauge02"]
        window.Destroy()
        window.ClearArena(2)
        self.fill(window, 2)
        window.SetHPTooltip(False, 0, 0)
        self.assertEqual(sorted(window.children), ["tooltipHP"])
        self.assertEqual((gauge.curPoint, gauge.isPoisoned), (400, 0))

    def test_the_text_tooltip_follows_the_mouse(self):
        tooltip = uiPvPDuel.TextToolTip()
        self.addCleanup(tooltip.Hide)
        tooltip.SetText("HP")
        for mouse, place in (((400, 300), (400, 285)), ((50, 10), (50, -5))):
            with overridden(wndMgr, GetMousePosition=lambda: mouse):
                tooltip.OnRender()
            self.assertEqual(tuple(tooltip.textLine.GetLocalPosition()), place)


class GameMasterTest(WindowCase):
    gameMaster = 1

    def test_a_game_master_removes_a_duellist_after_the_question(self):
        window = self.window()
        self.assertIn("removeBtn07", window.children)
        self.fill(window, 0)
        self.assertTrue(window.children["removeBtn10"].IsShow())
        window.RemovePlayer(3, 0)
        self.assertNotIn("removePlayerQuestionDialog", window.children)
        window.RemovePlayer(0, 1)
        window.AnswerRemovePlayer(False)
        window.RemovePlayer(0, 1)
        self.assertEqual(window.children["removePlayerQuestionDialog"].clickPlayerName, "Beta")
        window.AnswerRemovePlayer(True)
        self.assertEqual(self.net.texts(), ["/pvp_duel remove Beta"])
        self.assertNotIn("removePlayerQuestionDialog", window.children)


class AdminPanelTest(WindowCase):
    def panel(self):
        panel = uiPvPDuel.PvPDuelAdminPanel()
        self.addCleanup(panel.Destroy)
        self.addCleanup(panel.Hide)
        panel.Show()
        return panel

    def start(self, panel, **values):
        for key, text in values.items():
            panel.children[key].SetText(text)
        panel._PvPDuelAdminPanel__Baslat()

    def test_the_defaults_start_a_tournament(self):
        panel = self.panel()
        self.assertEqual(tuple(panel.children["baslatDugme"].GetLocalPosition()), (144, 80))
        self.start(panel)
        self.assertEqual(self.net.texts(), ["/pvp_duel start 0 1 105 100 15"])
        self.assertFalse(panel.IsShow())
        panel.Show()
        panel._PvPDuelAdminPanel__SetPvPType(4)
        self.start(panel)
        self.assertEqual(self.net.texts()[-1], "/pvp_duel start 4 1 105 100 15")

    def test_the_first_failed_check_is_reported(self):
        cases = [
            (dict(minSv="50", maxSv="50"), L.PVP_TOURNAMENT_PROBLEM_LEVEL_ORDER),
            (dict(minSv="0"), L.PVP_TOURNAMENT_PROBLEM_LEVEL_RANGE),
            (dict(maxSv="121"), L.PVP_TOURNAMENT_PROBLEM_LEVEL_RANGE),
            (dict(minSv="", maxSv="121"), L.PVP_TOURNAMENT_PROBLEM_MIN_LEVEL),
            (dict(maxSv=""), L.PVP_TOURNAMENT_PROBLEM_MAX_LEVEL),
            (dict(kayit="301"), L.PVP_TOURNAMENT_PROBLEM_REGISTER_COUNT),
            (dict(kayit="0"), L.PVP_TOURNAMENT_PROBLEM_REGISTER_COUNT),
            (dict(sure="301"), L.PVP_TOURNAMENT_PROBLEM_REGISTER_TIME),
        ]
        for values, message in cases:
            with self.subTest(values=values):
                panel = self.panel()
                self.start(panel, **values)
                self.assertEqual(self.chat.lines[-1], (1, message))
                self.assertTrue(panel.IsShow())
        self.assertEqual(self.net.texts(), [])

    def test_escape_hides_and_destroy_forgets(self):
        panel = self.panel()
        self.assertTrue(panel.OnPressEscapeKey())
        self.assertFalse(panel.IsShow())
        panel.Destroy()
        self.assertEqual(panel.children, {})


if __name__ == "__main__":
    unittest.main()
