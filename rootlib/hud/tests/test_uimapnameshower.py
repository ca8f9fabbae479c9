"""The map name banner: its picture tables per locale, the trace line for an unknown map, its
place, and the fade in, display and fade out counted in frames against the game clock."""
import contextlib
import io
import unittest

import app
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import uiMapNameShower


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Clock(object):
    def __init__(self, now=50.0):
        self.now = now

    def GetTime(self):
        return self.now

    def __getattr__(self, name):
        return getattr(app, name)


class MapNameShowerTest(unittest.TestCase):
    def setUp(self):
        self.clock = Clock()
        self.alphas = []
        self.contexts = [overridden(uiMapNameShower, app=self.clock), sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.banner = uiMapNameShower.MapNameShower()
        setAlpha = self.banner.SetAlpha
        self.banner.SetAlpha = lambda alpha: (self.alphas.append(alpha), setAlpha(alpha))

    def tearDown(self):
        self.banner = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def frames(self, count):
        for _ in range(count):
            self.banner.Update()

    def test_each_locale_has_its_own_table(self):
        path = uiMapNameShower.LOCALE_PATH
        self.assertTrue(path.endswith("/ui/mapname/"))
        self.assertEqual(len(self.banner.MAP_NAME_IMAGE), 42)
        self.assertEqual(self.banner.MAP_NAME_IMAGE["varek2_map_spiderdungeon"], path + "sd01.tga")
        self.assertEqual(self.banner.MAP_NAME_IMAGE["season2/varek2_map_milgyo_a"], path + "milgyo2.TGA")
        with overridden(localeInfo, IsARABIC=lambda: True):
            arabic = uiMapNameShower.MapNameShower()
        self.assertEqual(len(arabic.MAP_NAME_IMAGE), 36)
        self.assertEqual(arabic.MAP_NAME_IMAGE["varek2_map_spiderdungeon"], path + "spider1.tga")
        self.assertEqual(arabic.MAP_NAME_IMAGE["varek2_map_dd"], path + "devil_basement.tga")
        self.assertNotIn("Varek2_map_CapeDragonHead", arabic.MAP_NAME_IMAGE)
        self.assertEqual(uiMapNameShower.MapNameShower.MAP_NAME_IMAGE, {})

    def test_a_new_banner_is_hidden_centred_and_never_picked(self):
        banner = self.banner
        self.assertFalse(banner.IsShow())
        self.assertEqual((banner.state, banner.curAlpha, banner.fadeStartTime), (banner.STATE_HIDE, 0.0, 0))
        banner.ShowMapName("map_a2", 1, 2)
        fx.frame()
        (x, y) = banner.GetGlobalPosition()
        self.assertEqual((x + banner.GetWidth() // 2, y), (sx.SCREEN_WIDTH // 2, 80))
        fx.move(x + 2, y + 2)
        self.assertFalse(banner.IsIn())
        fx.moveAway()

    def test_unknown_maps_write_one_trace_line_and_change_nothing(self):
        for mapName in ("varek2_map_dd", "season1/varek2_map_WL_01", "MAP_A2"):
            with self.subTest(mapName=mapName):
                output = io.StringIO()
                with contextlib.redirect_stdout(output):
                    self.banner.ShowMapName(mapName, 0, 0)
                self.assertEqual(output.getvalue(), "(' [ERROR] - There is no map name image', %r)\n" % mapName)
                self.assertEqual(self.banner.state, self.banner.STATE_HIDE)
                self.assertFalse(self.banner.IsShow())

    def test_an_unknown_map_leaves_a_running_banner_alone(self):
        self.banner.ShowMapName("map_a2", 0, 0)
        self.clock.now += 1.5
        self.frames(3)
        with contextlib.redirect_stdout(io.StringIO()):
            self.banner.ShowMapName("varek2_map_dd", 0, 0)
        self.assertEqual(self.banner.state, self.banner.STATE_FADE_IN)
        self.assertAlmostEqual(self.banner.curAlpha, 0.15)

    def test_the_banner_waits_fades_in_shows_and_fades_out(self):
        banner = self.banner
        banner.ShowMapName("varek2_map_devilsCatacomb", 10, 20)
        self.assertTrue(banner.IsShow())
        self.assertEqual((banner.state, banner.fadeStartTime), (banner.STATE_FADE_IN, 51.0))
        self.assertTrue(banner.name.endswith("/ui/mapname/devil_basement.tga"))
        self.clock.now = 51.0
        self.frames(5)
        self.assertEqual(banner.curAlpha, 0.0)
        self.clock.now = 51.01
        self.frames(17)
        self.assertEqual(banner.state, banner.STATE_FADE_IN)
        self.frames(1)
        self.assertEqual(banner.state, banner.STATE_SHOW)
        self.assertGreater(banner.curAlpha, 0.9)
        self.assertLess(banner.curAlpha, 0.91)
        self.assertAlmostEqual(banner.fadeStartTime, 56.01)
        self.assertAlmostEqual(self.alphas[-1], 0.85)
        self.frames(1)
        self.assertEqual(self.alphas[-1], banner.curAlpha)
        self.clock.now = 56.0
        self.frames(3)
        self.assertEqual(banner.state, banner.STATE_SHOW)
        self.clock.now = 56.02
        self.frames(1)
        self.assertEqual(banner.state, banner.STATE_FADE_OUT)
        self.frames(17)
        self.assertTrue(banner.IsShow())
        self.frames(1)
        self.assertFalse(banner.IsShow())
        self.assertEqual(banner.state, banner.STATE_FADE_OUT)

    def test_under_a_frame_rate_limit_the_fade_steps_scale_by_the_engine_ratio(self):
        for limit, expected in ((0, 0.15), (1, 0.3)):
            with self.subTest(limit=limit), overridden(app, QEL_ENABLE_FPS_LIMIT=limit, GetFPSRatio=lambda: 2.0):
                self.banner.ShowMapName("map_a2", 0, 0)
                self.clock.now += 1.5
                self.frames(3)
                self.assertAlmostEqual(self.banner.curAlpha, expected)

    def test_a_new_map_restarts_the_banner(self):
        banner = self.banner
        banner.ShowMapName("map_a2", 0, 0)
        self.clock.now = 52.0
        self.frames(10)
        banner.ShowMapName("map_b2", 0, 0)
        self.assertEqual((banner.state, banner.curAlpha, banner.fadeStartTime), (banner.STATE_FADE_IN, 0.0, 53.0))
        self.assertEqual(self.alphas[-1], 0.0)
        self.assertTrue(banner.name.endswith("b2.tga"))

    def test_a_picture_that_does_not_load_leaves_the_banner_without_one(self):
        # Only the one name is missing, so the test's own placeholder pictures stand aside.
        self.contexts.pop().__exit__(None, None, None)
        self.contexts.append(sx.pictures(missing=[uiMapNameShower.LOCALE_PATH + "a2.tga"]))
        self.contexts[-1].__enter__()
        self.banner.ShowMapName("map_a2", 0, 0)
        # The loader reports the picture and leaves the box empty: the cycle runs without one.
        self.assertEqual(self.banner.GetWidth(), 0)
        self.assertEqual(self.banner.state, self.banner.STATE_FADE_IN)


if __name__ == "__main__":
    unittest.main()
