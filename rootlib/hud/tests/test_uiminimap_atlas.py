"""The map text tooltips and the atlas window: tooltip places and board sizes, the atlas size,
the hover texts for characters, guild areas and bosses, a game master's click-to-move, the
title in the Korean code page, centring, Escape and Destroy."""
import importlib
import unittest

import app
import miniMap
import controlfixture as fx
import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo
from gamefixture import EngineCalls

import uiMiniMap


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class AppStandIn(object):
    def __init__(self, codePage=1252):
        self.codePage = codePage

    def GetDefaultCodePage(self):
        return self.codePage

    def __getattr__(self, name):
        return getattr(app, name)


class AtlasEngine(EngineCalls):
    """The engine minimap, recorded; the atlas size and the atlas query answer as set."""

    def __init__(self, size=(1, 200, 150)):
        EngineCalls.__init__(self, miniMap)
        self.__dict__.update(size=size, info=(0, "", 7, 8, 0, 0, 0, 0))

    def GetAtlasSize(self):
        return self.size

    def GetAtlasInfo(self, x, y):
        self.calls.append(("GetAtlasInfo", (x, y)))
        return self.info


class Character(object):
    def __init__(self, gameMaster=False):
        self.gameMaster = gameMaster

    def GetMainCharacterIndex(self):
        return 5

    def IsGameMaster(self, vid):
        return 1 if (vid, self.gameMaster) == (5, True) else 0


def reloaded():
    """The module body run again under the switches of the moment, without the names an
    earlier run defined."""
    for name in [name for name in vars(uiMiniMap) if not name.startswith("__")]:
        delattr(uiMiniMap, name)
    importlib.reload(uiMiniMap)


class MapTextToolTipTest(unittest.TestCase):
    def test_the_text_ends_five_pixels_left_of_the_point(self):
        toolTip = uiMiniMap.MapTextToolTip()
        toolTip.SetText("Wolf")
        (width, height) = toolTip.GetTextSize()
        self.assertGreater(width, 0)
        for isArabic, x in ((False, 195), (True, 195 - width)):
            with overridden(localeInfo, IsARABIC=lambda: isArabic):
                toolTip.SetTooltipPosition(200, 40)
            self.assertEqual(tuple(toolTip.textLine.GetLocalPosition()), (x, 40))
        toolTip.SetText("")
        with overridden(localeInfo, IsARABIC=lambda: True):
            toolTip.SetTooltipPosition(200, 40)
        self.assertEqual(tuple(toolTip.textLine.GetLocalPosition()), (195, 40))

    def test_the_colour_goes_to_the_text(self):
        toolTip = uiMiniMap.MapTextToolTip()
        toolTip.SetTextColor(0xFF20C040)
        self.assertEqual(toolTip.textLine.GetText(), "")
        self.assertFalse(toolTip.IsShow())


class MapTextToolTip2Test(unittest.TestCase):
    def setUp(self):
        self.context = sx.pictures()
        self.context.__enter__()
        self.board = uiMiniMap.MapTextToolTip2()
        # The thin board draws at least its corners; the size asked for is what fits the text.
        self.requested = [(self.board.GetWidth(), self.board.GetHeight())]
        setSize = self.board.SetSize
        self.board.SetSize = lambda width, height: (self.requested.append((width, height)), setSize(width, height))

    def tearDown(self):
        self.board = None
        self.context.__exit__(None, None, None)

    def size(self):
        return self.requested[-1]

    def test_a_new_board_keeps_its_first_size(self):
        self.assertEqual(self.size(), (150, 45))
        self.board.SetTextColor(0xFFFF0000)
        self.board.SetTextColor2(0xFFFF0000)
        self.assertEqual(self.size(), (150, 45))
        self.assertFalse(self.board.IsShow())

    def test_the_board_fits_the_wider_line_and_the_line_count(self):
        long, short = "A rather long boss name (123, 456)", "1m"
        self.board.SetText(long)
        (w1, h1) = self.board.textLine.GetTextSize()
        self.assertEqual(self.size(), (max(w1 + 32, 60), 28))
        self.board.SetText2(short)
        self.assertEqual(self.size(), (max(w1 + 32, 60), 45))
        self.board.SetText("")
        (w2, h2) = self.board.textLine2.GetTextSize()
        self.assertEqual(self.size(), (max(w2 + 32, 60), 45))
        self.board.SetText2("")
        self.assertEqual(self.size(), (60, 28))
        self.board.SetTextColor(0xFF00FF00)
        self.assertEqual(self.size(), (60, 28))

    def test_the_lines_are_centred_at_fixed_heights(self):
        self.assertEqual([tuple(line.GetLocalPosition())[1] for line in (self.board.textLine, self.board.textLine2)],
                         [5, 25])


class AtlasCase(unittest.TestCase):
    CODE_PAGE = 1252

    def setUp(self):
        self.engine = AtlasEngine()
        self.net = sx.Net()
        self.character = Character()
        self.contexts = [overridden(uiMiniMap, miniMap=self.engine, net=self.net, chr=self.character,
                                    player=self.character, app=AppStandIn(self.CODE_PAGE)),
                         overridden(localeInfo, SecondToDHMS=lambda seconds: "%d seconds" % seconds),
                         sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.atlas = uiMiniMap.AtlasWindow()
        self.atlas.LoadWindow()

    def tearDown(self):
        if self.atlas.board:
            self.atlas.Destroy()
        self.atlas = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        fx.moveAway()

    def pointAt(self, dx=100, dy=100):
        """The mouse over the picture, away from the title bar."""
        (x, y) = self.atlas.GetGlobalPosition()
        fx.move(x + dx, y + dy)
        return (x + dx, y + dy)


class AtlasWindowTest(AtlasCase):
    def test_loading_places_hides_and_registers_the_window(self):
        self.assertEqual(tuple(self.atlas.GetGlobalPosition()), (sx.SCREEN_WIDTH - 136 - 256 - 10, 0))
        self.assertFalse(self.atlas.IsShow())
        self.assertEqual(self.engine.called("RegisterAtlasWindow"), [(self.atlas,)])
        self.assertEqual(tuple(self.atlas.AtlasMainWindow.GetLocalPosition()), (7, 30))
        self.assertIs(self.atlas.board, self.atlas.GetChild("board"))

    def test_show_takes_the_atlas_size_and_starts_the_picture(self):
        self.atlas.Show()
        self.assertEqual((self.atlas.GetWidth(), self.atlas.GetHeight()), (215, 188))
        self.assertEqual((self.atlas.board.GetWidth(), self.atlas.board.GetHeight()), (215, 188))
        self.assertEqual(self.engine.called("ShowAtlas"), [()])
        self.assertTrue(self.atlas.AtlasMainWindow.IsShow())
        self.atlas.Hide()
        self.assertEqual(self.engine.called("HideAtlas")[-1:], [()])
        self.assertFalse(self.atlas.AtlasMainWindow.IsShow())

    def test_without_a_map_show_keeps_the_size_and_starts_nothing(self):
        self.engine.size = (0, 0, 0)
        self.atlas.Show()
        self.assertTrue(self.atlas.IsShow())
        self.assertEqual((self.atlas.GetWidth(), self.atlas.GetHeight()), (271, 294))
        self.assertEqual(self.engine.called("ShowAtlas"), [])

    def test_arabic_places_the_board_right_of_the_atlas(self):
        with overridden(localeInfo, IsARABIC=lambda: True):
            self.atlas.Show()
        self.assertEqual(tuple(self.atlas.board.GetLocalPosition()), (215, 0))

    def test_the_renderer_draws_at_its_place_and_is_never_picked(self):
        self.atlas.Show()
        self.atlas.AtlasMainWindow.OnRender()
        (x, y) = self.atlas.AtlasMainWindow.GetGlobalPosition()
        self.assertEqual(self.engine.called("RenderAtlas"), [(float(x), float(y))])
        self.pointAt()
        self.assertFalse(self.atlas.AtlasMainWindow.IsIn())
        self.assertTrue(self.atlas.board.IsIn())

    def test_centring_rounds_down(self):
        self.atlas.SetSize(215, 189)
        for adjust, expected in (((0, 0), ((sx.SCREEN_WIDTH - 215) // 2, (sx.SCREEN_HEIGHT - 189) // 2)),
                                 ((10, -20), ((sx.SCREEN_WIDTH - 215) // 2 + 10, (sx.SCREEN_HEIGHT - 189) // 2 - 20))):
            self.atlas.SetCenterPositionAdjust(*adjust)
            self.assertEqual(tuple(self.atlas.GetGlobalPosition()), expected)

    def test_escape_hides_and_is_handled(self):
        self.atlas.Show()
        self.assertIs(self.atlas.OnPressEscapeKey(), True)
        self.assertFalse(self.atlas.IsShow())

    def test_the_close_button_hides(self):
        self.atlas.Show()
        closeButton = self.atlas.board.titleBar.btnClose
        sx.clickAt(closeButton, 2, 2)
        self.assertFalse(self.atlas.IsShow())

    def test_destroy_unregisters_and_stops_the_hover(self):
        self.atlas.Show()
        self.atlas.Destroy()
        self.assertEqual(self.engine.called("UnregisterAtlasWindow"), [()])
        self.atlas.OnUpdate()
        self.assertEqual(self.engine.called("GetAtlasInfo"), [])


class AtlasTitleTest(AtlasCase):
    CODE_PAGE = 949

    def title(self):
        return self.atlas.board.titleName.GetText()

    def test_korean_titles_follow_the_zone_table(self):
        with overridden(localeInfo, MINIMAP_ZONE_NAME_DICT={"map_a2": "Zone A2"}):
            self.atlas.SetMapName("map_a2")
            self.assertEqual(self.title(), "Zone A2")
            self.atlas.SetMapName("no_such_map")
            self.assertEqual(self.title(), "Zone A2")

    def test_other_code_pages_keep_the_layout_title(self):
        layoutTitle = self.title()
        with overridden(uiMiniMap, app=AppStandIn(1252)), \
                overridden(localeInfo, MINIMAP_ZONE_NAME_DICT={"map_a2": "Zone A2"}):
            self.atlas.SetMapName("map_a2")
        self.assertEqual(self.title(), layoutTitle)


class AtlasHoverTest(AtlasCase):
    def setUp(self):
        AtlasCase.setUp(self)
        self.atlas.Show()

    def hover(self, info, dx=100, dy=100):
        self.engine.info = info
        mouse = self.pointAt(dx, dy)
        self.atlas.OnUpdate()
        return mouse

    def test_a_character_shows_its_name_and_position_left_of_the_pointer(self):
        (mx, my) = self.hover((1, "Wolf", 12, 34, 0xFFFF0000, 0, 0, 0))
        (wx, wy) = self.atlas.GetGlobalPosition()
        tip = self.atlas.tooltipInfo
        self.assertTrue(tip.IsShow())
        self.assertEqual(tip.textLine.GetText(), "Wolf(12, 34)")
        self.assertEqual(tuple(tip.textLine.GetLocalPosition()), (mx - wx - 5, my - wy))
        self.assertFalse(self.atlas.infoGuildMark.IsShow())
        self.assertEqual(self.engine.called("GetAtlasInfo"), [(mx, my)])

    def test_names_in_the_arabic_locale(self):
        for name, text in (("Wolf", "(Wolf)12, 34"), ("Wolf!", "Wolf!(12, 34)"), ("", "(12, 34)")):
            with self.subTest(name=name), overridden(localeInfo, IsARABIC=lambda: True):
                self.hover((1, name, 12, 34, 0, 0, 0, 0))
                self.assertEqual(self.atlas.tooltipInfo.textLine.GetText(), text)

    def test_nothing_under_the_pointer_hides_the_tooltip_and_the_mark(self):
        self.hover((1, "Wolf", 12, 34, 0, 0, 0, 0))
        self.hover((0, "", 12, 34, 0, 0, 0, 0))
        self.assertFalse(self.atlas.tooltipInfo.IsShow())
        self.assertFalse(self.atlas.infoGuildMark.IsShow())

    def test_guild_areas_show_the_empty_text_or_the_owner_mark(self):
        self.hover((1, "empty_guild_area", 40, 50, 0, 0, 0, 0))
        self.assertEqual(self.atlas.tooltipInfo.textLine.GetText(), localeInfo.GUILD_EMPTY_AREA + "(40, 50)")
        self.assertFalse(self.atlas.infoGuildMark.IsShow())
        (mx, my) = self.hover((1, "Dragons", 40, 50, 0, 77, 0, 0))
        (wx, wy) = self.atlas.GetGlobalPosition()
        (width, height) = self.atlas.tooltipInfo.GetTextSize()
        self.assertTrue(self.atlas.infoGuildMark.IsShow())
        self.assertEqual(tuple(self.atlas.infoGuildMark.GetLocalPosition()), (mx - wx - width - 23, my - wy))

    def test_a_boss_shows_the_two_line_panel_above_left_of_the_pointer(self):
        (mx, my) = self.hover((1, "Queen", 60, 70, 0xFFFFFF00, 0, 90, 1))
        panel = self.atlas.tooltipInfoEx
        (wx, wy) = self.atlas.GetGlobalPosition()
        self.assertTrue(panel.IsShow())
        self.assertFalse(self.atlas.tooltipInfo.IsShow())
        self.assertEqual(panel.textLine.GetText(), "Queen (60, 70)")
        self.assertEqual(panel.textLine2.GetText(), localeInfo.MINIMAP_BOSS_RESPAWN % localeInfo.SecondToDHMS(90))
        self.assertEqual(tuple(panel.GetLocalPosition()),
                         (mx - wx - 5 - panel.GetWidth(), my - wy - 5 - panel.GetHeight()))
        self.assertEqual(self.atlas.lastMousePosition, (mx, my))

    def test_a_boss_without_a_pending_respawn_has_one_line(self):
        self.hover((1, "Queen", 60, 70, 0, 0, 0, 1))
        self.assertEqual(self.atlas.tooltipInfoEx.textLine2.GetText(), "")
        self.assertEqual(self.atlas.tooltipInfoEx.textLine2.GetTextSize()[0], 0)

    def test_the_boss_panel_stays_while_the_pointer_rests_and_goes_when_it_moves(self):
        self.hover((1, "Queen", 60, 70, 0, 0, 30, 1))
        self.engine.info = (0, "", 0, 0, 0, 0, 0, 0)
        self.atlas.OnUpdate()
        self.assertTrue(self.atlas.tooltipInfoEx.IsShow())
        self.hover((0, "", 0, 0, 0, 0, 0, 0), 110, 110)
        self.assertFalse(self.atlas.tooltipInfoEx.IsShow())
        self.assertIsNone(self.atlas.lastMousePosition)

    def test_with_the_boss_switch_off_a_boss_is_a_plain_item(self):
        try:
            with overridden(app, QEL_ENABLE_BOSS_ICON_IN_MAP=0):
                reloaded()
            with overridden(uiMiniMap, miniMap=self.engine, net=self.net, chr=self.character,
                            player=self.character):
                with overridden(app, QEL_ENABLE_BOSS_ICON_IN_MAP=0):
                    atlas = uiMiniMap.AtlasWindow()
                    self.assertFalse(hasattr(uiMiniMap, "MapTextToolTip2"))
                    self.assertFalse(hasattr(atlas, "tooltipInfoEx"))
                    atlas.LoadWindow()
                    atlas.Show()
                    self.engine.info = (1, "Queen", 60, 70, 0, 0, 30, 1)
                    (x, y) = atlas.GetGlobalPosition()
                    fx.move(x + 100, y + 100)
                    atlas.OnUpdate()
                    self.assertEqual(atlas.tooltipInfo.textLine.GetText(), "Queen(60, 70)")
                    atlas.Destroy()
        finally:
            reloaded()


class AtlasClickTest(AtlasCase):
    def setUp(self):
        AtlasCase.setUp(self)
        self.atlas.Show()

    def test_a_game_master_click_asks_to_move_there(self):
        self.character.gameMaster = True
        for info, command in (((1, "Wolf", 12, 34, 0, 0, 0, 0), "/goto 12 34"),
                              ((0, "", 7, 8, 0, 0, 0, 0), "/goto 7 8")):
            self.engine.info = info
            sx.clickAt(self.atlas, 100, 100)
            self.assertEqual(self.net.texts()[-1], command)

    def test_other_players_send_nothing(self):
        self.engine.info = (1, "Wolf", 12, 34, 0, 0, 0, 0)
        sx.clickAt(self.atlas, 100, 100)
        self.assertEqual(self.net.sent, [])

    def test_without_the_click_switch_a_game_master_click_sends_nothing(self):
        self.character.gameMaster = True
        self.engine.info = (1, "Wolf", 12, 34, 0, 0, 0, 0)
        self.atlas.Hide()
        try:
            with overridden(app, ENABLE_MINIMAP_TELEPORT_CLICK=0):
                reloaded()
            with overridden(uiMiniMap, miniMap=self.engine, net=self.net, chr=self.character,
                            player=self.character):
                with overridden(app, ENABLE_MINIMAP_TELEPORT_CLICK=0):
                    self.assertFalse(hasattr(uiMiniMap.AtlasWindow, "OnMouseLeftButtonUpEvent"))
                    atlas = uiMiniMap.AtlasWindow()
                    atlas.LoadWindow()
                    atlas.Show()
                    atlas.SetTop()
                    sx.clickAt(atlas, 100, 100)
                    self.assertEqual(self.net.sent, [])
                    atlas.Destroy()
        finally:
            reloaded()


if __name__ == "__main__":
    unittest.main()
