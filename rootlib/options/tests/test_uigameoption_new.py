"""The categorised game options window: built from the sample data set's page layouts, fitted to
the screen, its categories re-bound on every visit, the text search, the scrolling of a page on
a low screen, the options applying at once and the three presets."""
import os
import sys
import unittest

import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden, ui, localeInfo, uiScriptLocale

import app
import constInfo
import systemSetting
import wndMgr
import utils
import uiGameOption_New

sys.path.insert(0, os.path.join(sx.sampletexts.CHECKOUT, "tools", "sampledata"))
import game_option_pages  # noqa: E402
sys.path.pop(0)

BACKGROUND = "new_game_options/bg.tga"


def setUpModule():
    sx.startDevice()
    os.makedirs("new_game_options", exist_ok=True)


class Packs(object):
    """The packed page layouts of the sample data set; layouts are read from the packs only."""

    def __init__(self):
        self.files = {name.lower(): text.encode() for name, text in game_option_pages.page_files().items()}

    def Exist(self, name):
        return 1 if name.lower() in self.files else 0

    def Get(self, name):
        return self.files.get(name.lower())


def tearDownModule():
    sx.stopDevice()


class Recorder(object):
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.isupper() or name.startswith(("PART_", "SHADOW_")):
            raise AttributeError(name)
        return lambda *args: self.calls.append((name,) + args)


class Background(Recorder):
    PART_TREE, PART_OBJECT = 1, 4
    SHADOW_NONE, SHADOW_ALL = 0, 3

    def __init__(self, mapName=""):
        Recorder.__init__(self)
        self.mapName = mapName

    def GetCurrentMapName(self):
        return self.mapName


class Log(object):
    def __init__(self):
        self.lines = []

    def TraceError(self, text):
        self.lines.append(text)


class Player(object):
    PK_MODE_PEACE, PK_MODE_REVENGE, PK_MODE_FREE, PK_MODE_PROTECT, PK_MODE_GUILD = 0, 1, 2, 3, 4
    BLOCK_EXCHANGE, BLOCK_PARTY, BLOCK_GUILD, BLOCK_WHISPER, BLOCK_FRIEND, BLOCK_PARTY_REQUEST = 1, 2, 4, 8, 16, 32
    LEVEL = 1

    def __init__(self):
        self.level, self.guild, self.mode = 30, 0, 0

    def GetStatus(self, type):
        return self.level

    def GetGuildID(self):
        return self.guild

    def GetPKMode(self):
        return self.mode


class WindowTestBase(unittest.TestCase):
    SCREEN = (1024, 1080)
    # Pictures are kept by name once loaded: every test uses the one background, 100 high.
    BACKGROUND_SIZE = (560, 100)

    def setUp(self):
        fx.framedPicture(BACKGROUND, self.BACKGROUND_SIZE[0], self.BACKGROUND_SIZE[1], fx.GREY, fx.WHITE)
        self.net, self.chat, self.log, self.player = sx.Net(), sx.Chat(), Log(), Player()
        self.background, self.cameraSteps, self.packs = Background(), [], Packs()
        self.contexts = [
            overridden(utils, pack=self.packs),
            overridden(
                uiGameOption_New,
                pack=self.packs,
                net=self.net,
                chat=self.chat,
                dbg=self.log,
                player=self.player,
                background=self.background,
                viewChatMode=0,
            ),
            overridden(
                constInfo,
                blockMode=0,
                auto_pickup_active=False,
                auto_pickup_refresh_callback=None,
                SET_CAMERA_MAX_DISTANCE_INDEX=self.cameraSteps.append,
                GET_CAMERA_MAX_DISTANCE_INDEX=lambda: 2,
            ),
            sx.pictures(),
        ]
        for context in self.contexts:
            context.__enter__()
        self.window = self.build()

    def build(self, screen=None):
        wndMgr.SetScreenSize(*(screen or self.SCREEN))
        try:
            window = uiGameOption_New.NewGameOptionsWindow()
        finally:
            wndMgr.SetScreenSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)
        self.addCleanup(window.Destroy)
        return window

    def tearDown(self):
        self.window.Destroy()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def child(self, page, name):
        return self.window.children["optionWindow%d" % page].GetChild(name)

    def click(self, button):
        self.window.Show()
        self.window.SetTop()
        sx.clickAt(button)

    def pressed(self, buttons):
        return [button.IsDown() for button in buttons]

    def openCategory(self, index):
        self.window.Show()
        self.window.ClickCategory(index)


class FrameTest(WindowTestBase):
    def test_a_new_window_is_hidden_on_category_zero_with_every_page_bound(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual(len(window.categoryButtons), len(uiGameOption_New.option_data))
        self.assertEqual(len(uiGameOption_New.option_data), 8 if hasattr(systemSetting, "SetRainLevel") else 7)
        self.assertEqual((window.children["optionType"], window.children["filteringEnabled"]), (0, False))
        self.assertTrue(window.categoryButtons[0].IsDown())
        self.assertFalse(window.CancelSearchButton.IsShow())
        self.assertEqual(sorted(window.pvpModeButtonDict), [0, 1, 2, 4])
        self.assertEqual(len(window.blockButtonList), 6)
        self.assertEqual(len(window.grafikAnisoButtonList), 3)
        self.assertIsNotNone(window.ctrlMusicVolume)
        self.assertTrue(window.children["optionWindow0"].IsShow())
        self.assertFalse(window.children["optionWindow1"].IsShow())
        self.assertEqual(self.log.lines, [])
        self.assertIsNotNone(constInfo.auto_pickup_refresh_callback)

    def test_each_category_label_names_what_its_page_holds(self):
        # Page, a row the page holds, a word of the page's label.
        cases = ((0, "pvp_peace", "game"), (1, "animated_window", "interface"), (2, "name_outline_window", "view"),
                 (3, "mob_hit_effect_window", "effects"), (4, "grass_window", "screen"),
                 (5, "texture_classic", "world"), (6, "sound_volume_controller", "sound"),
                 (7, "glow_show_button", "advanced"))
        for page, row, word in cases[:len(uiGameOption_New.option_data)]:
            with self.subTest(page=page):
                self.assertIsNotNone(self.child(page, row))
                self.assertIn(word, self.window.categoryButtons[page].GetText().lower())

    def test_the_window_fits_the_screen(self):
        # Background 100 high: the free height decides the extra height and the short-screen mode.
        cases = [(1080, False, 467, 414), (507, False, 467, 414), (506, True, 466, 413), (181, True, 141, 88),
                 (100, True, 141, 88)]
        for height, short, windowHeight, visible in cases:
            with self.subTest(screen=height):
                window = self.build((1024, height))
                self.assertEqual((window.qelKucukEkran, window.GetHeight(), window.qelGorunurY),
                                 (short, windowHeight, visible))
                self.assertEqual("qelKaydirmaCubugu" in window.children, short)
                self.assertEqual(window.GetWidth(), 560 + 19)

    def test_the_window_ends_above_the_task_bar_at_both_screen_sizes(self):
        # The sample set's background is 400 high, this test's 100: the screens 300 rows lower
        # than 1024 x 768 and 800 x 600 are the same fit. The window is as high as the screen
        # above the 40-pixel task bar allows, and centring alone would put its foot under the bar.
        for width, height in ((1024, 768 - 300), (800, 600 - 300)):
            with self.subTest(screen=(width, height)):
                window = self.build((width, height))
                x, y = window.GetLocalPosition()
                self.assertGreaterEqual(y, 0)
                self.assertLessEqual(y + window.GetHeight(), height - 40)
                self.assertEqual(x, (width - window.GetWidth()) // 2)
        # A screen with room to spare keeps the window centred.
        window = self.build((1024, 1080))
        self.assertEqual(window.GetLocalPosition()[1], (1080 - window.GetHeight()) // 2)

    def test_a_background_without_height_is_logged_and_the_window_still_builds(self):
        load = wndMgr.LoadImage

        def failing(hWnd, name, *args):
            if name == BACKGROUND:
                raise RuntimeError("Failed to load image (filename: %s)" % name)
            return load(hWnd, name, *args)
        with overridden(wndMgr, LoadImage=failing):
            window = self.build()
        self.assertIn("NewGameOptions: the background new_game_options/bg.tga has no height", self.log.lines)
        self.assertEqual(window.GetHeight(), 326 + 41)

    def test_a_category_click_rebinds_its_page_and_shows_only_it(self):
        systemSetting.SetAnisotropy(8)
        self.openCategory(7)
        self.assertEqual(self.window.children["optionType"], 7)
        self.assertEqual([self.window.children["optionWindow%d" % index].IsShow() for index in range(8)],
                         [index == 7 for index in range(8)])
        self.assertEqual(self.pressed(self.window.grafikAnisoButtonList), [False, True, False])
        self.assertTrue(self.window.categoryButtons[7].IsDown())
        self.assertFalse(self.window.categoryButtons[0].IsDown())

    def test_escape_closes_and_destroy_can_run_twice(self):
        # Without the window animation a hidden window is hidden at once.
        with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0):
            self.window.Destroy()
            self.window = self.build()
        self.window.Show()
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.window.Destroy()
        self.window.Destroy()
        self.window.Close()
        self.assertEqual(self.window.children, {"filteringEnabled": False})

    def test_a_missing_page_or_child_is_logged_and_the_rest_goes_on(self):
        del self.packs.files["uiscript/new_game_options/game_option_3"]
        window = self.build()
        self.assertIn("[NewGameOptions]Can't find script window for index: 3", self.log.lines)
        self.assertFalse(window.children["optionWindow3"].IsShow())
        self.assertTrue(window.children["optionWindow4"].GetWidth() > 0)

        del self.log.lines[:]
        empty = ui.ScriptWindow()
        self.window.LoadCategoryOptions(empty, 0)
        self.assertEqual(self.log.lines, ["LoadCategoryOptions : 'pvp_peace'"])
        self.assertEqual(self.window.blockButtonList, [])

    def test_a_row_that_loses_a_later_button_keeps_a_new_list_of_those_found(self):
        page = ui.ScriptWindow()
        button = ui.Button()
        page.ElementDictionary["animated_on_button"] = button
        del self.log.lines[:]
        self.window.LoadCategoryOptions(page, 1)
        self.assertEqual(self.log.lines, ["LoadCategoryOptions : 'animated_off_button'"])
        self.assertEqual(self.window.AnimatedWndButtonList, [button])


class SearchTest(WindowTestBase):
    def search(self, text):
        self.window.searchEdit.SetText(text)
        self.window.ShowHideCancelSearchButton()
        self.window.StartSearch()

    def test_a_short_query_only_tells_the_player(self):
        self.search("  ab ")
        self.assertEqual(self.chat.lines, [(1, localeInfo.GAME_OPTIONS_SEARCH_ERROR_1)])
        self.assertFalse(self.window.children["filteringEnabled"])
        self.assertTrue(self.window.children["optionWindow0"].IsShow())

    def test_the_found_rows_are_stacked_on_the_search_page_and_bound(self):
        self.search("Whisper")
        self.assertTrue(self.window.CancelSearchButton.IsShow())
        filterWindow = self.window.children["filterWindow"]
        self.assertTrue(filterWindow.IsShow())
        shown = [row for row in filterWindow.Children if row.IsShow()]
        self.assertEqual([tuple(row.GetLocalPosition()) for row in shown], [(0, 0)])
        self.assertIs(shown[0], filterWindow.GetChild("block_more_window"))
        self.assertFalse(any(self.window.children["optionWindow%d" % index].IsShow() for index in range(8)))
        # The search page's rows are bound: a block click asks for the whisper bit.
        self.click(filterWindow.GetChild("block_whisper_button"))
        self.assertEqual(self.net.sent, [("/setblockmode 8", 0)])

    def test_nothing_found_hides_the_page_and_the_cancel_ends_the_search(self):
        self.search("no such option")
        self.assertFalse(self.window.children["filterWindow"].IsShow())
        self.assertEqual(self.chat.lines, [(1, localeInfo.GAME_OPTIONS_SEARCH_ERROR_3)])
        self.window.OnPressNameEscapeKey()
        self.assertEqual(self.window.searchEdit.GetText(), "")
        self.assertFalse(self.window.CancelSearchButton.IsShow())
        self.assertFalse(self.window.children["filteringEnabled"])
        self.assertTrue(self.window.children["optionWindow0"].IsShow())

    def test_close_during_a_search_empties_it(self):
        self.search("music")
        self.window.Close()
        self.assertEqual(self.window.searchEdit.GetText(), "")
        self.assertFalse(self.window.children["filterWindow"].IsShow())
        self.assertFalse(self.window.children["filteringEnabled"])


class ScrollTest(WindowTestBase):
    # A low screen: page 0 (seven rows of 28) overflows the 88 visible by 108, two steps and more.
    SCREEN = (1024, 181)

    def test_the_wheel_moves_the_page_in_steps_up_to_the_overflow(self):
        window = self.window
        self.assertTrue(window.qelKucukEkran)
        self.assertEqual((window.qelGorunurY, window.qelFazla), (88, 153))
        self.assertTrue(window.children["qelKaydirmaCubugu"].IsShow())
        page = window.children["optionWindow0"]
        first = page.GetChild("pvp_window")
        offsets = []
        for wheel in (-1, -1, -1, -1, 1):
            self.assertIs(window.OnMouseWheel(wheel), True)
            offsets.append(window.qelKaydirma[0])
        self.assertEqual(offsets, [51, 102, 153, 153, 102])
        self.assertEqual(tuple(first.GetLocalPosition()), (0, -102))
        self.assertFalse(first.IsShow())
        self.assertTrue(page.GetChild("camera_window").IsShow())

    def test_the_offset_of_each_category_is_kept(self):
        self.window.OnMouseWheel(-1)
        self.openCategory(6)
        self.assertIs(self.window.OnMouseWheel(-1), False)
        self.openCategory(0)
        self.assertEqual(self.window.qelKaydirma[0], 51)

    def test_the_scroll_bar_snaps_to_whole_steps(self):
        bar = self.window.children["qelKaydirmaCubugu"]
        bar.SetPos(0.4)
        self.assertEqual(self.window.qelKaydirma[0], 51)


class OptionsTest(WindowTestBase):
    def test_pvp_and_block_requests_wait_for_the_server(self):
        constInfo.blockMode = 5
        self.window.OnBlockMode(5)
        self.assertEqual(self.pressed(self.window.blockButtonList), [True, False, True, False, False, False])
        self.click(self.child(0, "block_whisper_button"))
        self.click(self.child(0, "block_exchange_button"))
        self.player.mode = 1
        self.click(self.child(0, "pvp_free"))
        self.click(self.child(0, "pvp_guild"))
        self.assertEqual(self.net.sent, [("/setblockmode 13", 0), ("/setblockmode 4", 0), ("/pkmode 2", 0)])
        self.assertEqual(self.window.pvpModeButtonDict[1].IsDown(), True)
        self.player.level = 14
        self.click(self.child(0, "pvp_free"))
        self.assertEqual(self.chat.lines[-1], (1, localeInfo.OPTION_PVPMODE_PROTECT % 15))
        self.assertTrue(self.window.pvpModeButtonDict[0].IsDown())

    def test_the_automatic_pickup_waits_for_its_cooldown(self):
        now = [100.0]
        with overridden(app, GetTime=lambda: now[0]):
            self.window.autoPickupCooldown = 0
            self.click(self.child(0, "auto_pickup_on"))
            self.assertEqual(self.net.sent, [("/a9pdxfoql2qs", 0)])
            # The affect display reports the pickup on: the row follows and the cooldown starts again.
            constInfo.auto_pickup_active = True
            constInfo.auto_pickup_refresh_callback()
            now[0] = 100.3
            self.click(self.child(0, "auto_pickup_off"))
            self.assertEqual(len(self.net.sent), 1)
            self.assertEqual(self.chat.lines[-1], (1, localeInfo.AUTO_PICKUP_COOLDOWN % 9))
            self.assertEqual(self.pressed(self.window.autoPickupBtnList), [True, False])

    def test_the_camera_buttons_store_their_step(self):
        for name, step in (("camera_short", 0), ("camera_middle", 1), ("camera_long", 2)):
            with self.subTest(button=name):
                self.click(self.child(0, name))
                self.assertEqual(self.cameraSteps[-1], step)
                self.assertEqual(self.pressed(self.window.cameraModeButtonList), [i == step for i in range(3)])

    def test_the_setting_rows_write_and_show_the_engine_value(self):
        cases = [(7, "aniso_16_button", systemSetting.GetAnisotropy, 16, "grafikAnisoButtonList", 2),
                 (7, "rain_2_button", systemSetting.GetRainLevel, 2, "grafikRainButtonList", 2),
                 (7, "glow_hide_button", systemSetting.GetHideOtherGlow, 1, "grafikGlowButtonList", 1),
                 (4, "grass_3_button", systemSetting.GetGrass, 3, "screenGrassButtonList", 3),
                 (3, "character_effect_only", systemSetting.GetEffectLevel, 2, "charEffectBtnList", 2),
                 (1, "view_chat_off_button", systemSetting.IsViewChat, 0, "viewChatButtonList", 1)]
        for page, name, getter, value, group, position in cases:
            with self.subTest(button=name):
                self.openCategory(page)
                self.click(self.child(page, name))
                self.assertEqual(getter(), value)
                buttons = getattr(self.window, group)
                self.assertEqual(self.pressed(buttons), [i == position for i in range(len(buttons))])

    def test_fog_and_textures_reach_the_world(self):
        self.openCategory(4)
        self.click(self.child(4, "fog_off"))
        self.assertEqual(systemSetting.GetFogMode(), 0)
        self.assertIn(("SetFogMode", False), self.background.calls)
        self.background.mapName = "varek2_map_b1"
        self.openCategory(5)
        self.click(self.child(5, "texture_green"))
        self.assertEqual(self.background.calls[-1], ("TextureChange", "textureset\\varek2_b1_old.txt"))
        self.assertEqual(self.pressed(self.window.texturesOptionButtonList), [False, True])

    def test_the_object_and_model_toggles_have_opposite_senses(self):
        systemSetting.SetTreeShow(1)
        systemSetting.SetPetShow(1)
        self.openCategory(2)
        tree, pet = self.child(2, "Tree_settings"), self.child(2, "Model_Pet_settings")
        self.assertEqual((tree.IsDown(), pet.IsDown()), (True, False))
        self.click(tree)
        self.click(pet)
        self.assertEqual((systemSetting.GetTreeShow(), systemSetting.GetPetShow()), (0, 0))
        self.assertEqual(self.background.calls[-1], ("SetVisiblePart", Background.PART_TREE, False))
        self.window.RefreshObjectSettings()
        self.window.RefreshModelSettings()
        self.assertEqual((tree.IsDown(), pet.IsDown()), (False, True))

    def test_the_sky_box_is_shown_by_its_images(self):
        self.openCategory(5)
        faces = {}
        setUp = wndMgr.SetUpVisual

        def recorded(hWnd, name):
            faces[hWnd] = name
            return setUp(hWnd, name)
        with overridden(wndMgr, SetUpVisual=recorded):
            self.click(self.child(5, "showNight_3_button"))
        self.assertEqual(systemSetting.GetSkyBoxMode(), 2)
        buttons = self.window.showNightButtonList
        self.assertEqual(len(buttons), 5)
        self.assertEqual([faces[button.hWnd] for button in buttons[1:3]],
                         ["new_game_options/skybox/sky2.png", "new_game_options/skybox/sky3_2.png"])
        self.assertFalse(any(button.IsDown() for button in buttons))

    def test_the_sliders_scale_their_settings(self):
        self.openCategory(4)
        self.window.ctrlDamageScale.SetSliderPos(1.0)
        self.window.OnChangeDamageScale()
        self.window.ctrlShopScale.SetSliderPos(0.5)
        self.window._OnSlideShopRangeView()
        self.assertAlmostEqual(systemSetting.GetDamageScale(), 1.5, places=2)
        self.assertAlmostEqual(systemSetting.GetShopRangeView(), 5000.0, delta=100.0)


class SystemMenuTest(WindowTestBase):
    def test_the_menu_builds_the_window_once_and_passes_the_notices_on(self):
        import uiSystem
        import uiGameOption
        menu = uiSystem.SystemDialog()
        menu.LoadDialog()
        self.addCleanup(menu.Destroy)
        for click in range(2):
            menu.OpenDialog()
            menu.SetTop()
            sx.clickAt(menu.GetChild("game_option_button"))
        window = menu.gameOptionDlg
        self.assertIsInstance(window, uiGameOption_New.NewGameOptionsWindow)
        self.assertTrue(window.IsShow())
        self.assertFalse(menu.IsShow())
        menu.OnBlockMode(9)
        self.assertEqual((uiGameOption.blockMode, constInfo.blockMode), (9, 9))
        self.assertEqual(self.pressed(window.blockButtonList), [True, False, False, True, False, False])
        self.player.mode = 2
        menu.OnChangePKMode()
        self.assertTrue(window.pvpModeButtonDict[2].IsDown())
        menu.Destroy()
        self.assertEqual(window.children, {})
        self.assertIsNone(menu.gameOptionDlg)


class PresetTest(WindowTestBase):
    def test_performance_sets_saves_reports_and_asks_for_the_pickup_once(self):
        systemSetting.SetAnisotropy(16)
        for run in range(2):
            self.window.ApplyPerformancePreset()
        self.assertEqual(systemSetting.GetAnisotropy(), 4)
        self.assertEqual(systemSetting.IsViewChat(), 0)
        self.assertAlmostEqual(systemSetting.GetShopRangeView(), 600.0)
        self.assertEqual(systemSetting.GetEffectLevel(), 1)
        self.assertEqual(self.net.texts(), ["/a9pdxfoql2qs"])
        self.assertEqual(self.chat.lines, [(1, uiScriptLocale.GAMEOPTION_PERFORMANCE_APPLIED)] * 2)
        self.assertEqual(self.cameraSteps, [0, 0])
        self.assertEqual(self.log.lines, [])

    def test_recommended_leaves_the_anisotropy_and_best_touches_only_graphics(self):
        systemSetting.SetAnisotropy(8)
        constInfo.auto_pickup_active = True
        self.window.ApplyRecommendedPreset()
        self.assertEqual((systemSetting.GetAnisotropy(), systemSetting.IsViewChat()), (8, 1))
        self.assertAlmostEqual(systemSetting.GetShopRangeView(), 2800.0)
        self.assertEqual(self.net.sent, [])
        systemSetting.SetViewChatFlag(0)
        self.window.ApplyBestPreset()
        self.assertEqual((systemSetting.GetAnisotropy(), systemSetting.IsViewChat()), (16, 0))
        self.assertEqual(self.chat.lines[-1], (1, uiScriptLocale.GAMEOPTION_BEST_APPLIED))

    def test_a_failing_step_ends_the_preset_with_a_log_line(self):
        with overridden(systemSetting, SetViewChatFlag=None):
            self.window.ApplyPerformancePreset()
        self.assertEqual(self.chat.lines, [])
        self.assertEqual(self.log.lines, ["ApplyPerformancePreset error: 'NoneType' object is not callable"])


if __name__ == "__main__":
    unittest.main()
