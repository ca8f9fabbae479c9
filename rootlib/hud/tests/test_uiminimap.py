"""The minimap window: its layout and children, collapse and open, the blocked maps, the server
and observer lines, the shortcut buttons, the per-frame coordinate, clock and map tooltip, and
the kill bar's slide, push, overflow and expiry."""
import contextlib
import gc
import importlib
import unittest
import weakref

import app
import net
import miniMap
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo
from gamefixture import EngineCalls, StandInInterface, RecordingStandIn

import constInfo
import uiMiniMap


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Clock(object):
    """The app module as the window sees it, with a game clock the test sets."""

    def __init__(self, now=100.0):
        self.now = now

    def GetTime(self):
        return self.now

    def __getattr__(self, name):
        return getattr(app, name)


class Player(object):
    def __init__(self, position=(0.0, 0.0, 0.0)):
        self.position = position

    def GetMainCharacterPosition(self):
        return self.position


class MiniMapEngine(EngineCalls):
    """The engine minimap, recorded; the character query and the atlas flag answer as set."""

    def __init__(self, atlas=False, info=(0, "", 0, 0, 0)):
        EngineCalls.__init__(self, miniMap)
        self.__dict__.update(atlas=atlas, info=info)

    def IsAtlas(self):
        return self.atlas

    def GetInfo(self, x, y):
        self.calls.append(("GetInfo", (x, y)))
        return self.info

    def GetAtlasSize(self):
        return (1, 200, 150) if self.atlas else (0, 0, 0)


@contextlib.contextmanager
def arabic(on=True):
    with overridden(localeInfo, IsARABIC=lambda: on):
        yield


class MiniMapCase(unittest.TestCase):
    ATLAS = False

    def setUp(self):
        self.engine = MiniMapEngine(atlas=self.ATLAS)
        self.clock = Clock()
        self.player = Player()
        self.savedServerInfo = net.GetServerInfo()
        net.SetServerInfo("Alpha, CH1")
        self.contexts = [overridden(uiMiniMap, miniMap=self.engine, app=self.clock, player=self.player),
                         sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.interface = None
        constInfo.SetInterfaceInstance(None)
        self.window = uiMiniMap.MiniMap()

    def tearDown(self):
        constInfo.SetInterfaceInstance(None)
        self.window.Destroy()
        self.window = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        net.SetServerInfo(self.savedServerInfo)
        fx.moveAway()

    def useInterface(self, **attributes):
        self.interface = StandInInterface(**attributes)
        constInfo.SetInterfaceInstance(self.interface)
        return self.interface

    def shown(self):
        self.window.Show()
        return self.window


class MiniMapWindowTest(MiniMapCase):
    CHILDREN = ("OpenWindow", "MiniMapWindow", "ScaleUpButton", "ScaleDownButton", "MiniMapHideButton",
                "AtlasShowButton", "CloseWindow", "MiniMapShowButton", "positionInfo", "observerCount",
                "serverInfo", "Time", "Button1", "Button2", "Button3", "Button4", "Button5")

    def test_construction_makes_the_engine_minimap_and_loads_no_layout(self):
        self.assertEqual(self.engine.called("Create"), [()])
        self.assertEqual(self.engine.called("SetScale"), [(2.0,)])
        self.assertEqual((self.window.isLoaded, self.window.OpenWindow, self.window.IsShow()), (0, 0, False))
        self.assertFalse(self.window.AtlasWindow.IsShow())
        self.assertEqual(self.window.tooltipAtlasOpen.textLine.GetText(), localeInfo.MINIMAP_CAN_NOT_SHOW_AREAMAP)
        self.assertEqual(self.window.tooltipMiniMapClose.textLine.GetText(), localeInfo.UI_CLOSE)

    def test_show_binds_every_child_once_and_opens(self):
        window = self.shown()
        bound = [getattr(window, name) for name in self.CHILDREN]
        self.assertTrue(all(bound))
        self.assertEqual(tuple(window.GetGlobalPosition()), (sx.SCREEN_WIDTH - 136, 0))
        self.assertEqual((window.OpenWindow.IsShow(), window.CloseWindow.IsShow()), (True, False))
        self.assertEqual(window.serverInfo.GetText(), "Alpha, CH1")
        self.assertEqual(self.engine.called("Show"), [()])
        window.Show()
        self.assertEqual([getattr(window, name) for name in self.CHILDREN], bound)
        self.assertEqual(self.engine.called("Show"), [()])

    def test_the_right_to_left_locale_reads_the_layout_from_its_own_folder(self):
        for on, expected in ((True, sx.uiScriptLocale.LOCALE_UISCRIPT_PATH + "Minimap.py"),
                             (False, "UIScript/MiniMap.py")):
            window = uiMiniMap.MiniMap()
            with self.subTest(arabic=on), sx.layoutsAsked(lambda name: "UIScript/MiniMap.py") as names, \
                    arabic(on):
                window.Show()
                self.assertEqual(names, [expected])
            window.Destroy()

    def test_the_button_tooltips_sit_beside_their_buttons(self):
        window = self.shown()
        for button, toolTip in ((window.MiniMapHideButton, window.tooltipMiniMapClose),
                                (window.ScaleUpButton, window.tooltipScaleUp),
                                (window.AtlasShowButton, window.tooltipAtlasOpen)):
            (x, y) = button.GetGlobalPosition()
            self.assertEqual(tuple(toolTip.textLine.GetLocalPosition()), (x - 5, y))

    def test_collapse_and_open_switch_the_frames_the_engine_and_the_icon_windows(self):
        window = self.shown()
        interface = self.useInterface()
        window.HideMiniMap()
        self.assertEqual((window.OpenWindow.IsShow(), window.CloseWindow.IsShow()), (False, True))
        self.assertEqual(tuple(window.GetGlobalPosition()), (sx.SCREEN_WIDTH - 136, 0))
        window.ShowMiniMap()
        self.assertEqual((window.OpenWindow.IsShow(), window.CloseWindow.IsShow()), (True, False))
        self.assertEqual([call[0] for call in interface.calls], ["MiniMapHideWindow", "MiniMapShowWindow"])
        self.assertEqual([name for name, args in self.engine.calls if name in ("Hide", "Show")],
                         ["Show", "Hide", "Show"])

    def test_the_collapse_button_and_the_open_button_work_by_clicks(self):
        window = self.shown()
        sx.clickAt(window.MiniMapHideButton)
        self.assertTrue(window.CloseWindow.IsShow())
        sx.clickAt(window.MiniMapShowButton)
        self.assertTrue(window.OpenWindow.IsShow())

    def test_arabic_collapse_and_open_move_the_window(self):
        window = self.shown()
        with arabic():
            window.HideMiniMap()
            self.assertEqual(tuple(window.GetGlobalPosition()), (sx.SCREEN_WIDTH - 36, 0))
            window.ShowMiniMap()
            self.assertEqual(tuple(window.GetGlobalPosition()), (sx.SCREEN_WIDTH - 136, 0))

    def test_collapse_and_open_before_the_first_show_skip_the_absent_frames(self):
        interface = self.useInterface()
        self.window.HideMiniMap()
        self.window.SetMapName("map_a2")
        self.assertEqual([call[0] for call in interface.calls], ["MiniMapHideWindow", "MiniMapShowWindow"])
        self.assertEqual(self.window.mapName, "map_a2")

    def test_listed_maps_block_the_minimap_until_an_unlisted_map(self):
        window = self.shown()
        window.SetMapName("varek2_map_devilsCatacomb")
        self.assertFalse(window.canSeeInfo)
        self.assertTrue(window.CloseWindow.IsShow())
        self.assertEqual(window.tooltipMiniMapOpen.textLine.GetText(), localeInfo.MINIMAP_CANNOT_SEE)
        sx.clickAt(window.MiniMapShowButton)
        self.assertTrue(window.CloseWindow.IsShow())
        window.SetMapName("map_a2")
        self.assertTrue(window.OpenWindow.IsShow())
        self.assertEqual(window.tooltipMiniMapOpen.textLine.GetText(), localeInfo.MINIMAP)

    def test_an_unlisted_map_reopens_a_collapsed_minimap(self):
        window = self.shown()
        window.HideMiniMap()
        window.SetMapName("varek2_map_a1")
        self.assertEqual((window.OpenWindow.IsShow(), window.CloseWindow.IsShow()), (True, False))

    def test_the_channel_message_rewrites_the_server_line(self):
        window = self.shown()
        for channel, expected in ((3, "Alpha, |cffFFffFF|hCH-3|r"), (4, "Alpha, |cffFFffFF|hCH-4|r")):
            window.UpdateCurrentChannel(channel)
            self.assertEqual(net.GetServerInfo(), expected)
            self.assertEqual(window.serverInfo.GetText(), expected)

    def test_a_server_text_without_exactly_one_comma_is_left_alone(self):
        window = self.shown()
        for text in ("Alpha", "Alpha, CH1, extra", ""):
            with self.subTest(text=text):
                net.SetServerInfo(text)
                window.serverInfo.SetText(text)
                window.UpdateCurrentChannel(2)
                self.assertEqual(net.GetServerInfo(), text)
                self.assertEqual(window.serverInfo.GetText(), text)

    def test_the_observer_line_shows_only_a_positive_count(self):
        window = self.shown()
        for count, shown in ((12, True), (0, False), (-1, False)):
            window.UpdateObserverCount(count)
            self.assertEqual(window.observerCount.IsShow(), shown)
            self.assertEqual(window.observerCount.GetText(), localeInfo.MINIMAP_OBSERVER_COUNT % count)

    def test_zoom_buttons_ask_the_engine(self):
        window = self.shown()
        # The placeholder pictures are larger than the real ones: click where no neighbour lies.
        sx.clickAt(window.ScaleUpButton, 15, 10)
        sx.clickAt(window.ScaleDownButton, 2, 2)
        self.assertEqual([name for name, args in self.engine.calls if name.startswith("Scale")],
                         ["ScaleUp", "ScaleDown"])

    def test_without_an_atlas_the_atlas_calls_do_nothing(self):
        window = self.shown()
        window.ShowAtlas()
        window.ToggleAtlasWindow()
        sx.clickAt(window.AtlasShowButton, 2, 2)
        self.assertFalse(window.AtlasWindow.IsShow())
        # The button keeps no event even when a later map has an atlas.
        self.engine.atlas = True
        sx.clickAt(window.AtlasShowButton, 2, 2)
        self.assertFalse(window.AtlasWindow.IsShow())

    def test_destroy_collapses_and_drops_the_children_and_the_atlas(self):
        window = self.shown()
        window.AddKillInfo("a", "b", 0, 0, 0)
        window.Destroy()
        self.assertIsNone(window.AtlasWindow)
        self.assertEqual((window.OpenWindow, window.serverInfo,
                         window.tooltipInfo, window.KillList), (0, None, None, []))
        self.assertEqual(self.engine.called("UnregisterAtlasWindow"), [()])


class MiniMapAtlasTest(MiniMapCase):
    ATLAS = True

    def test_the_atlas_button_toggles_the_atlas_at_the_atlas_size(self):
        window = self.shown()
        self.assertEqual(window.tooltipAtlasOpen.textLine.GetText(), localeInfo.MINIMAP_SHOW_AREAMAP)
        sx.clickAt(window.AtlasShowButton, 2, 2)
        atlas = window.AtlasWindow
        self.assertTrue(atlas.IsShow())
        self.assertEqual((atlas.GetWidth(), atlas.GetHeight()), (215, 188))
        window.ShowAtlas()
        self.assertTrue(atlas.IsShow())
        window.ToggleAtlasWindow()
        self.assertFalse(atlas.IsShow())
        self.assertEqual([name for name, args in self.engine.calls if name.endswith("Atlas")][-2:],
                         ["ShowAtlas", "HideAtlas"])


class ShortcutButtonTest(MiniMapCase):
    SWITCHES = {"Button_1": "QEL_ENABLE_GLOBAL_RANK_SYSTEM", "Button_2": "QEL_ENABLE_EXTENDED_BATTLE_PASS",
                "Button_3": "QEL_ENABLE_BIOLOG_SYSTEM", "Button_4": "QEL_ENABLE_TELEPORT_DUNGEON",
                "Button_5": "QEL_ENABLE_RANGE_NPC_SYSTEM"}

    def press(self, method, switch=1):
        with overridden(app, **{self.SWITCHES[method]: switch}):
            getattr(self.window, method)()

    def test_with_an_interface_each_button_asks_its_window(self):
        self.shown()
        interface = self.useInterface()
        for method, call in (("Button_1", "OpenRank"), ("Button_2", "ToggleBattlePassExtended"),
                             ("Button_3", "OpenBiologWindow"), ("Button_5", "OpenRangeShop")):
            with self.subTest(method=method):
                del interface.calls[:]
                self.press(method)
                self.assertEqual(interface.calls, [(call,)])
                del interface.calls[:]
                self.press(method, switch=0)
                self.assertEqual(interface.calls, [])

    def test_each_shortcut_tooltip_names_the_window_its_button_opens(self):
        window = self.shown()
        log = []
        interface = self.useInterface(wndDungeonInfo=RecordingStandIn(log, {"IsShow": False}))
        words = {"OpenRank": "ranking", "ToggleBattlePassExtended": "pass", "OpenBiologWindow": "biologist",
                 "Open": "dungeon", "OpenRangeShop": "shop"}
        for number, method in enumerate(sorted(self.SWITCHES), 1):
            del interface.calls[:]
            del log[:]
            self.press(method)
            handler = (interface.calls + log)[-1][0]
            tooltip = getattr(window, "Button%d" % number).ToolTipText.GetText().lower()
            with self.subTest(method=method, handler=handler):
                self.assertIn(words[handler], tooltip)

    def test_without_an_interface_some_buttons_collapse_the_minimap(self):
        for method, collapses in (("Button_1", False), ("Button_2", True), ("Button_3", False),
                                  ("Button_4", True), ("Button_5", True)):
            with self.subTest(method=method):
                self.shown().ShowMiniMap()
                self.press(method)
                self.assertEqual(self.window.CloseWindow.IsShow(), collapses)

    def test_the_dungeon_button_toggles_the_dungeon_window(self):
        self.shown()
        log = []
        for isShown, call in ((True, "Close"), (False, "Open")):
            dungeonInfo = RecordingStandIn(log, {"IsShow": isShown})
            self.useInterface(wndDungeonInfo=dungeonInfo)
            self.press("Button_4")
            self.assertEqual(log[-1], (call,))
        self.useInterface(wndDungeonInfo=None)
        self.press("Button_4")
        self.assertTrue(self.window.OpenWindow.IsShow())

    def test_a_click_on_a_shortcut_button_reaches_its_method(self):
        window = self.shown()
        interface = self.useInterface()
        with overridden(app, QEL_ENABLE_GLOBAL_RANK_SYSTEM=1):
            sx.clickAt(window.Button1, 8, 4)
        self.assertEqual(interface.calls, [("OpenRank",)])


class ButtonSwitchOffTest(unittest.TestCase):
    def test_without_the_shortcut_switch_the_class_has_no_handlers_and_the_buttons_hide(self):
        try:
            with overridden(constInfo, QEL_ENABLE_MINI_MAP_BUTTONS=False), sx.pictures():
                importlib.reload(uiMiniMap)
                self.assertFalse(hasattr(uiMiniMap.MiniMap, "Button_1"))
                window = uiMiniMap.MiniMap()
                window.Show()
                self.assertEqual([button.IsShow() for button in (window.Button1, window.Button5)], [False, False])
                window.Destroy()
        finally:
            importlib.reload(uiMiniMap)
        self.assertTrue(hasattr(uiMiniMap.MiniMap, "Button_5"))


class PerFrameTest(MiniMapCase):
    def test_the_coordinate_line_reads_the_position_in_map_units(self):
        window = self.shown()
        self.player.position = (12345.0, 67890.0, 0.0)
        for isArabic, text in ((False, "(123, 679)"), (True, "123, 679")):
            with arabic(isArabic):
                window.OnUpdate()
            self.assertEqual(window.positionInfo.GetText(), text)
        self.assertEqual(self.engine.called("Update")[-1], (12345.0, 67890.0))

    def test_the_clock_line_shows_the_local_date_and_time(self):
        window = self.shown()
        window.OnUpdate()
        self.assertRegex(window.Time.GetText(), r"^\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d$")

    def test_the_map_tooltip_tells_what_lies_under_the_mouse(self):
        window = self.shown()
        (x, y) = window.MiniMapWindow.GetGlobalPosition()
        mouse = (x + 64, y + 64)
        cases = [
            ((1, "Wolf", 12, 34, 0xFFFF0000), True, False, "Wolf(12, 34)"),
            ((1, "Wolf", 12, 34, 0xFFFF0000), False, False, "Wolf(%s)" % localeInfo.UI_POS_UNKNOWN),
            ((1, "Wolf", 12, 34, 0xFFFF0000), True, True, "(Wolf)12, 34"),
            ((1, "Wolf!", 12, 34, 0xFFFF0000), True, True, "Wolf!(12, 34)"),
            ((1, "", 12, 34, 0xFFFF0000), True, True, "(12, 34)"),
        ]
        for info, canSee, isArabic, text in cases:
            with self.subTest(text=text, isArabic=isArabic):
                self.engine.info = info
                window.canSeeInfo = canSee
                fx.move(*mouse)
                with arabic(isArabic):
                    window.OnUpdate()
                self.assertEqual(self.engine.called("GetInfo")[-1], mouse)
                self.assertTrue(window.tooltipInfo.IsShow())
                self.assertEqual(window.tooltipInfo.textLine.GetText(), text)
                if not isArabic:
                    self.assertEqual(tuple(window.tooltipInfo.textLine.GetLocalPosition()), (mouse[0] - 10, mouse[1]))

    def test_the_map_tooltip_hides_over_nothing_and_outside_the_map(self):
        window = self.shown()
        (x, y) = window.MiniMapWindow.GetGlobalPosition()
        self.engine.info = (1, "Wolf", 1, 2, 0)
        fx.move(x + 64, y + 64)
        window.OnUpdate()
        self.assertTrue(window.tooltipInfo.IsShow())
        self.engine.info = (0, "", 0, 0, 0)
        window.OnUpdate()
        self.assertFalse(window.tooltipInfo.IsShow())
        self.engine.info = (1, "Wolf", 1, 2, 0)
        fx.moveAway()
        window.OnUpdate()
        self.assertFalse(window.tooltipInfo.IsShow())

    def test_a_button_over_the_map_shows_its_own_tooltip_instead(self):
        window = self.shown()
        self.engine.info = (1, "Wolf", 1, 2, 0)
        (x, y) = window.AtlasShowButton.GetGlobalPosition()
        fx.move(x + 2, y + 2)
        window.OnUpdate()
        self.assertFalse(window.tooltipInfo.IsShow())
        self.assertEqual([tip.IsShow() for tip in (window.tooltipAtlasOpen, window.tooltipScaleUp,
                                                   window.tooltipMiniMapClose)], [True, False, False])

    def test_render_draws_the_map_at_the_map_area(self):
        window = self.shown()
        window.OnRender()
        (x, y) = window.GetGlobalPosition()
        self.assertEqual(self.engine.called("Render"), [(x + 4.0, y + 5.0)])


class KillBarTest(MiniMapCase):
    def boards(self):
        return [tuple(entry["ThinBoard"].GetLocalPosition()) for entry in self.window.KillList]

    def frames(self, count):
        for _ in range(count):
            self.window.OnUpdate()

    def test_the_notice_text_carries_the_class_and_weapon_icons(self):
        window = self.shown()
        cases = [((0, 7, 1), "|Eemoji/warrior_m|e Killer |Ekill_bar/dagger|e Victim |Eemoji/shaman_m|e"),
                 ((9, 3, 7), " Killer |Ekill_bar/fist|e Victim |Eemoji/shaman_w|e"),
                 ((5, 99, 255), "|Eemoji/assassin_m|e Killer |Ekill_bar/fist|e Victim ")]
        for (killerRace, victimRace, weapon), text in cases:
            with self.subTest(text=text):
                window.AddKillInfo("Killer", "Victim", killerRace, victimRace, weapon)
                self.assertEqual(window.KillList[-1]["TextLine"].GetText(), text)

    def test_a_notice_slides_in_and_pushes_the_older_ones_down(self):
        window = self.shown()
        (gx, gy) = window.GetGlobalPosition()
        window.AddKillInfo("a", "b", 0, 0, 0)
        entry = window.KillList[0]
        self.assertEqual((entry["CoolTime"], entry["MOVE_X"], entry["MOVE_Y"]), (104.0, 33.0, 0.0))
        self.assertEqual(self.boards(), [(gx + 10, gy + 285)])
        self.assertEqual(entry["ThinBoard"].GetWidth(), 155)
        self.frames(5)
        window.AddKillInfo("c", "d", 0, 0, 0)
        window.AddKillInfo("e", "f", 0, 0, 0)
        self.assertEqual(entry["MOVE_Y"], 66.0)
        self.frames(30)
        self.assertEqual(self.boards(), [(gx - 23, gy + 351), (gx - 23, gy + 318), (gx - 23, gy + 285)])
        self.assertTrue(all(e["MOVE_X"] == 0.0 and e["MOVE_Y"] == 0.0 for e in window.KillList))

    def test_a_sixth_notice_drops_the_one_that_expires_first(self):
        window = self.shown()
        for index in range(5):
            self.clock.now = 100.0 + index * 0.1
            window.AddKillInfo("k%d" % index, "v", 0, 0, 0)
        first = weakref.ref(window.KillList[0]["ThinBoard"])
        window.AddKillInfo("k5", "v", 0, 0, 0)
        gc.collect()
        self.assertIsNone(first())
        self.assertEqual(len(window.KillList), 5)
        self.assertEqual([entry["TextLine"].GetText().split()[1] for entry in window.KillList],
                         ["k4", "k3", "k2", "k1", "k5"])

    def test_a_notice_goes_when_the_clock_reaches_its_time(self):
        window = self.shown()
        window.AddKillInfo("a", "b", 0, 0, 0)
        self.clock.now = 103.99
        window.OnUpdate()
        self.assertEqual(len(window.KillList), 1)
        self.clock.now = 104.0
        window.OnUpdate()
        self.assertEqual(window.KillList, [])

    def test_notices_do_not_move_or_expire_without_updates(self):
        window = self.shown()
        (gx, gy) = window.GetGlobalPosition()
        window.AddKillInfo("a", "b", 0, 0, 0)
        window.AddKillInfo("c", "d", 0, 0, 0)
        self.clock.now = 200.0
        self.assertEqual(self.boards(), [(gx + 10, gy + 285)] * 2)
        window.OnUpdate()
        self.assertEqual(window.KillList, [])


if __name__ == "__main__":
    unittest.main()
