"""The auto hunt window over the real window manager and layout loader, with its commands going
out through the real network layer to the protocol peer, where they are read back byte for byte:
construction, starting and stopping with the map, double-press and affect checks, the server's
state and hunt log, the range slider, the two switches, restoring the settings, the per-frame
texts and the restart after an automatic re-login."""
import contextlib
import gc
import unittest

import net
import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import RecordingStandIn
from peerfixture import Peer, Phases, chat, logIn

import app  # noqa: E402
import background  # noqa: E402
import constInfo  # noqa: E402
import uiautohunt  # noqa: E402

# The real locale module over the sample data set's texts, loaded before the window module.
L = configfixture.localeInfo


def setUpModule():
    global _peer, _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()
    _peer = Peer()
    logIn(_peer, Phases())


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _pictures.__exit__(None, None, None)
    sx.stopDevice()


class AutoHuntTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.now = 100.0
        self.affect = True
        self.mapName = "metin2_map_a1"
        self.chat = sx.Chat()
        self.miniMap = RecordingStandIn()
        self.player = RecordingStandIn(results={"CheckAffect": lambda kind, point: self.affect})
        self.stack.enter_context(overridden(uiautohunt, chat=self.chat, miniMap=self.miniMap, player=self.player))
        self.stack.enter_context(overridden(app, GetTime=lambda: self.now, GetGlobalTimeStamp=lambda: 1000,
                                            QEL_ENABLE_ANIMATED_WINDOW=0))
        self.stack.enter_context(overridden(background, GetCurrentMapName=lambda: self.mapName))
        self.stack.enter_context(overridden(constInfo, AUTO_LOGIN=False, OTO_AV_BITIS=0,
                                            AUTO_LOGIN_DATA=[0, 0, "", "", 0, 0, 0, "", 0, 0, 0, -1, -1, -1]))
        self.window = uiautohunt.Window()

    def tearDown(self):
        self.window.Hide()
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()
        self.assertEqual(_peer.nothingMore(), [])

    def data(self, item):
        return constInfo.AUTO_LOGIN_DATA[item]

    def lines(self):
        return [text for kind, text in self.chat.lines]

    def test_a_new_window(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual((window.autoLoginBtn.IsDown(), window.distanceBtn.IsDown()), (True, True))
        window.Open()
        self.assertEqual(_peer.next(), chat("/auto_hunt distance 0"))
        self.assertTrue(window.stopBtn.IsDown())
        self.assertFalse(window.startBtn.IsDown())
        self.assertEqual(window.sliderBar.GetSliderPos(), 1.0)
        window.OnUpdate()
        self.assertEqual(window.detailTextValue3.GetText(), "00:00:00")
        self.assertEqual(window.kalanBaslik.GetText(), L.S105("S105_OTOAV_SURE_YOK", ""))
        self.assertEqual(window.menzilYazi.GetText(), L.S105("S105_OTOAV_MENZIL_KAPALI", "") % 60)
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())
        self.assertEqual(self.miniMap.named("SetAutoHuntRangeStatus")[-1], (False,))

    def test_start_and_stop(self):
        window = self.window
        window.Open()
        _peer.next()
        window._Window__StartBtn2()
        self.assertEqual(_peer.next(), chat("/auto_hunt start empty empty 60"))
        self.assertEqual((self.data(4), self.data(9)), (1, 60))
        self.assertFalse(window.IsActive())
        window.SetStatus(True)
        self.assertTrue(window.startBtn.IsDown())
        self.assertEqual(self.miniMap.named("SetAutoHuntStatus"), [(True,)])
        self.now += 65
        window.OnUpdate()
        self.assertEqual(window.detailTextValue3.GetText(), "00:01:05")
        window._Window__StopBtn()
        self.assertEqual(_peer.next(), chat("/auto_hunt end"))
        self.assertEqual(self.data(4), 0)
        window.SetStatus(False)
        self.now += 100
        window.OnUpdate()
        self.assertEqual(window.detailTextValue3.GetText(), "00:01:05")
        window._Window__StopBtn()

    def test_refused_starts(self):
        window = self.window
        self.mapName = "Season1/Varek2_Map_Sungzi"
        window._Window__StartBtn2()
        self.mapName = "varek2_map_sungzi"
        self.affect = False
        window._Window__StartBtn2()
        self.assertEqual(self.lines(), [L.S105("S105_OTOAV_HARITA_YOK", ""), L.AUTO_HUNT_NO_AFFECT])
        self.now += 1
        window._Window__StartBtn2()
        self.assertEqual(self.lines()[-1], L.FAST_MOVE_TIME)
        self.assertEqual(_peer.next(), chat("/auto_hunt end"))
        self.assertEqual(self.data(4), 0)

    def test_a_start_while_active_sends_nothing(self):
        self.window.SetStatus(True)
        self.window._Window__StartBtn2()
        self.assertEqual(self.data(4), 1)

    def test_the_server_state_and_the_hunt_log(self):
        window = self.window
        constInfo.AUTO_LOGIN_DATA[8] = 1
        window.SetStatus(False)
        self.assertEqual(self.miniMap.named("SetAutoHuntRangeStatus")[-1], (True,))
        constInfo.AUTO_LOGIN_DATA[8] = 0
        window.SetStatus(0)
        self.assertEqual(self.miniMap.named("SetAutoHuntRangeStatus")[-1], (False,))
        window.RefreshLog("stone", "17")
        window.RefreshLog("metin", "3")
        self.assertEqual(window.detailTextValue1.GetText(), "17")

    def test_the_range_slider(self):
        window = self.window
        window.sliderBar.SetSliderPos(0.999983)
        window._Window__OnChangeRange()
        self.assertEqual(self.data(9), 59)
        window.OnUpdate()
        self.assertEqual(window.menzilYazi.GetText(), L.S105("S105_OTOAV_MENZIL_KAPALI", "") % 59)
        window._Window__StartBtn2()
        self.assertEqual(_peer.next(), chat("/auto_hunt start empty empty 59"))
        window.SetStatus(True)
        window._Window__OnChangeRange()
        self.assertEqual(_peer.next(), chat("/auto_hunt end"))
        self.assertEqual(self.lines(), [L.AUTO_TOOLTIP_LINE12])
        self.assertEqual(self.data(9), 59)

    def test_the_switches(self):
        window = self.window
        window.ClickDistanceTypeBtn(1)
        self.assertEqual(_peer.next(), chat("/auto_hunt distance 1"))
        self.assertEqual((self.data(8), window.distanceBtn2.IsDown(), window.distanceBtn.IsDown()), (1, True, False))
        self.assertEqual(self.miniMap.named("SetAutoHuntRange")[-1], (60.0,))
        window.OnUpdate()
        self.assertEqual(window.menzilYazi.GetText(), L.S105("S105_OTOAV_MENZIL", "") % 60)
        window.ClickAutoLoginBtn(1)
        self.assertIs(constInfo.AUTO_LOGIN, True)
        self.affect = False
        window.ClickAutoLoginBtn(1, True)
        self.assertEqual(self.lines(), [L.AUTO_HUNT_NO_AFFECT])
        self.assertTrue(window.autoLoginBtn.IsDown())
        self.assertIs(constInfo.AUTO_LOGIN, True)
        window.SetStatus(True)
        window.ClickDistanceTypeBtn(0)
        window.ClickAutoLoginBtn(0, True)
        self.assertEqual(self.lines()[1:], [L.AUTO_TOOLTIP_LINE12])
        self.assertEqual((self.data(8), window.distanceBtn2.IsDown()), (1, True))
        self.assertIs(constInfo.AUTO_LOGIN, True)

    def test_the_remaining_time(self):
        window = self.window
        cases = [(-1, L.S105("S105_OTOAV_SURESIZ", "")), (500, L.S105("S105_OTOAV_KALAN", "") % (0, 0, 0)),
                 (1000 + 90061, L.S105("S105_OTOAV_KALAN", "") % (1, 1, 1)), (0, L.S105("S105_OTOAV_SURE_YOK", ""))]
        for end, text in cases:
            with self.subTest(end=end), overridden(constInfo, OTO_AV_BITIS=end):
                window.OnUpdate()
                self.assertEqual(window.kalanBaslik.GetText(), text)

    def test_a_locale_text_that_takes_no_values_is_shown_as_it_stands(self):
        with overridden(L, S105=lambda key, text: "Range"):
            self.window.OnUpdate()
        self.assertEqual(self.window.menzilYazi.GetText(), "Range")

    def test_the_restart_after_an_automatic_re_login(self):
        window = self.window
        window.RefreshAutoLogin()
        self.assertEqual(self.miniMap.calls, [])
        constInfo.AUTO_LOGIN = True
        constInfo.AUTO_LOGIN_DATA[4] = 1
        constInfo.AUTO_LOGIN_DATA[8] = 1
        constInfo.AUTO_LOGIN_DATA[9] = 0
        window.RefreshAutoLogin()
        self.assertEqual([_peer.next() for _ in range(2)],
                         [chat("/auto_hunt distance 1"), chat("/auto_hunt start empty empty 0")])
        self.assertEqual(self.data(5), 1)
        window.Show()
        window.SetStatus(True)
        self.miniMap.calls[:] = []
        window.RefreshAutoLogin()
        self.assertEqual(self.miniMap.calls, [])

    def test_after_destroy_the_window_reads_idle(self):
        self.window.SetStatus(True)
        self.window.Destroy()
        self.assertFalse(self.window.IsActive())


if __name__ == "__main__":
    unittest.main()
