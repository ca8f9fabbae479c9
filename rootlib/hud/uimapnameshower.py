"""The banner with a map's name that fades in over the game view when the player arrives."""
import app
import ui
import uiScriptLocale
import localeInfo

LOCALE_PATH = uiScriptLocale.MAPNAME_PATH

_COMMON_IMAGES = {
    "varek2_map_a1": "a1.tga",
    "map_a2": "a2.tga",
    "varek2_map_a3": "a3.tga",
    "varek2_map_b1": "b1.tga",
    "map_b2": "b2.tga",
    "varek2_map_b3": "b3.tga",
    "varek2_map_c1": "c1.tga",
    "map_c2": "c2.tga",
    "varek2_map_c3": "c3.tga",
    "map_n_snowm_01": "snow1.tga",
    "varek2_map_deviltower1": "devil1_title.tga",
    "varek2_map_n_flame_01": "frame1.tga",
    "varek2_map_n_desert_01": "desert1.tga",
    "varek2_map_milgyo": "milgyo.tga",
    "varek2_map_monkeydungeon": "monkey1.tga",
    "varek2_map_monkeydungeon_02": "monkey2.tga",
    "varek2_map_monkeydungeon_03": "monkey3.tga",
    "varek2_map_guild_01": "guild1.tga",
    "varek2_map_guild_02": "guild2.tga",
    "varek2_map_guild_03": "guild3.tga",
    "varek2_map_trent": "trent.tga",
    "varek2_map_trent02": "trent02.tga",
    "season2/map_n_snowm_02": "snow2.tga",
    "season2/varek2_map_a2_1": "a2_2.tga",
    "season2/varek2_map_n_desert_02": "desert2.tga",
    "season2/varek2_map_n_flame_02": "frame2.tga",
    "season2/varek2_map_milgyo_a": "milgyo2.TGA",
    "season2/varek2_map_trent_a": "trent_a.tga",
    "season2/varek2_map_trent02_a": "trent02_a.tga",
    "season2/varek2_map_skipia_dungeon_01": "skipia.tga",
    "season2/varek2_map_skipia_dungeon_02": "skipia.tga",
    "varek2_map_devilsCatacomb": "devil_basement.tga",
}

_STANDARD_IMAGES = dict(_COMMON_IMAGES, **{
    "varek2_guild_village_01": "a4.tga",
    "varek2_guild_village_02": "b4.tga",
    "varek2_guild_village_03": "c4.tga",
    "varek2_map_BayBlackSand": "bay.tga",
    "varek2_map_Mt_Thunder": "thunder.tga",
    "varek2_map_dawnmistwood": "dawn.tga",
    "Varek2_map_CapeDragonHead": "cape.tga",
    "varek2_map_spiderdungeon": "sd01.tga",
    "varek2_map_spiderdungeon_02": "sd02.tga",
    "varek2_map_spiderdungeon_03": "sd03.tga",
})

_ARABIC_IMAGES = dict(_COMMON_IMAGES, **{
    "varek2_map_spiderdungeon": "spider1.tga",
    "varek2_map_dd": "devil_basement.tga",
    "season1/varek2_map_WL_01": "wl.tga",
    "season1/varek2_map_nusluck01": "nusluck.tga",
})


def _FrameStepFactor():
    """The factor of the per-frame easing steps: 1 unless the engine limits the frame rate, when
    the engine's app module, built with that limit, gives the ratio."""
    if not app.QEL_ENABLE_FPS_LIMIT:
        return 1.0
    return getattr(app, "GetFPSRatio")()


class MapNameShower(ui.ExpandedImageBox):
    MAP_NAME_IMAGE = {}

    STATE_HIDE = 0
    STATE_FADE_IN = 1
    STATE_SHOW = 2
    STATE_FADE_OUT = 3

    def __init__(self):
        images = _ARABIC_IMAGES if localeInfo.IsARABIC() else _STANDARD_IMAGES
        self.MAP_NAME_IMAGE = {mapName: LOCALE_PATH + fileName for mapName, fileName in images.items()}

        ui.ExpandedImageBox.__init__(self, "TOP_MOST")
        self.AddFlag("not_pick")
        self.__Initialize()

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def __Initialize(self):
        self.fadeStartTime = 0
        self.state = self.STATE_HIDE
        self.curAlpha = 0.0
        self.SetAlpha(0.0)
        self.SetWindowHorizontalAlignCenter()
        self.SetPosition(0, 80)
        self.Hide()

    def ShowMapName(self, mapName, x, y):
        if mapName not in self.MAP_NAME_IMAGE:
            print((" [ERROR] - There is no map name image", mapName))
            return

        try:
            self.LoadImage(self.MAP_NAME_IMAGE[mapName])
        except RuntimeError:
            return

        self.__Initialize()
        self.state = self.STATE_FADE_IN
        self.fadeStartTime = app.GetTime() + 1.0
        self.Show()

    def Update(self):
        self.SetAlpha(self.curAlpha)

        fAlphaStep = 0.05 * _FrameStepFactor()

        if self.state == self.STATE_FADE_IN:
            if app.GetTime() > self.fadeStartTime:
                self.curAlpha += fAlphaStep
                if self.curAlpha > 0.9:
                    self.state = self.STATE_SHOW
                    self.fadeStartTime = app.GetTime() + 5.0
        elif self.state == self.STATE_SHOW:
            if app.GetTime() > self.fadeStartTime:
                self.state = self.STATE_FADE_OUT
        elif self.state == self.STATE_FADE_OUT:
            self.curAlpha -= fAlphaStep
            if self.curAlpha < 0.0001:
                self.Hide()
