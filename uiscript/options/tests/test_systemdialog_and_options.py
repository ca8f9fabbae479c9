"""The system menu, system options and earlier game option layouts: each loads through the
layout loader from its built-in module with every element its window binds, placed for the
screen size, and the feature switches add their rows."""
import unittest


import app  # noqa: E402
import wndMgr  # noqa: E402
import sysdialogfixture as sx  # noqa: E402
from sysdialogfixture import ui, overridden  # noqa: E402

MENU = ("help_button", "patcher_button", "mall_button", "game_option_button", "movechannel_button", "change_button",
        "logout_button", "exit_button", "cancel_button")
PORTAL_MENU = ("help_button", "patcher_button", "system_option_button", "game_option_button", "change_button",
               "exit_button", "cancel_button")
SYSTEM_OPTIONS = ("titlebar", "bgm_file", "bgm_button", "music_volume_controller", "sound_volume_controller",
                  "camera_short", "camera_long", "fog_level0", "fog_level1", "fog_level2", "tiling_cpu",
                  "tiling_gpu", "tiling_apply")
ENVIRONMENT_ROWS = ("night_mode", "night_mode_on", "night_mode_off", "snow_mode", "snow_mode_on", "snow_mode_off",
                    "snow_texture_mode", "snow_texture_mode_on", "snow_texture_mode_off")
GAME_OPTIONS = ("titlebar", "name_color_normal", "name_color_empire", "target_board_no_view", "target_board_view",
                "pvp_peace", "pvp_revenge", "pvp_guild", "pvp_free", "block_exchange_button", "block_party_button",
                "block_guild_button", "block_whisper_button", "block_friend_button", "block_party_request_button",
                "view_chat_on_button", "view_chat_off_button", "always_show_name_on_button",
                "always_show_name_off_button", "show_damage_on_button", "show_damage_off_button",
                "salestext_on_button", "salestext_off_button")


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def load(path, size=(800, 600), **switches):
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        with sx.pictures(), overridden(app, **switches):
            ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT)


class SystemMenuLayoutTest(unittest.TestCase):
    def test_the_menus_are_centred_with_every_button(self):
        cases = [("uiscript/systemdialog", MENU, (800, 600), (300, 156)),
                 ("uiscript/systemdialog", MENU, (1024, 768), (412, 240)),
                 ("uiscript/systemdialog_forportal", PORTAL_MENU, (800, 600), (300, 186)),
                 ("uiscript/systemdialog_forportal", PORTAL_MENU, (1024, 768), (412, 270))]
        for path, names, size, place in cases:
            with self.subTest(layout=path, size=size):
                window = load(path, size)
                # The board holds exactly the buttons the menu binds, in their order.
                board = window.GetChild("board")
                self.assertEqual(tuple(child.GetWindowName() for child in board.Children), names)
                self.assertEqual(tuple(window.GetLocalPosition()), place)
                # The patcher takes the help button's place.
                self.assertEqual(window.GetChild("help_button").GetLocalPosition(),
                                 window.GetChild("patcher_button").GetLocalPosition())

    def test_the_portal_menu_has_no_log_out_shop_or_channel_button(self):
        window = load("uiscript/systemdialog_forportal")
        for name in ("logout_button", "mall_button", "movechannel_button"):
            with self.subTest(name=name):
                self.assertNotIn(name, window.ElementDictionary)

    def test_the_system_options_rows_and_the_environment_switch(self):
        for switch, height in ((0, 255), (1, 300)):
            with self.subTest(switch=switch):
                window = load("uiscript/systemoptiondialog", ENABLE_ENVIRONMENT_EFFECT_OPTION=switch)
                for name in SYSTEM_OPTIONS:
                    self.assertIsNotNone(window.GetChild(name))
                for name in ENVIRONMENT_ROWS:
                    self.assertEqual(name in window.ElementDictionary, bool(switch))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (305, height))
                # The sound row stands above the music row.
                self.assertEqual(tuple(window.GetChild("sound_volume_controller").GetLocalPosition()), (110, 50))
                self.assertEqual(tuple(window.GetChild("camera_mode").GetLocalPosition()), (30, 137))

    def test_the_game_option_rows_and_their_switches(self):
        cases = [(0, 0, 283, None, None), (1, 0, 308, 265, None), (0, 1, 308, None, 265), (1, 1, 333, 265, 290)]
        for mobInfo, lootFilter, height, mobY, lootY in cases:
            with self.subTest(mobInfo=mobInfo, lootFilter=lootFilter):
                window = load("uiscript/gameoptiondialog.py", WJ_SHOW_MOB_INFO=mobInfo,
                              __KW_OFFICIAL_LOOT_FILTER__=lootFilter)
                for name in GAME_OPTIONS:
                    self.assertIsNotNone(window.GetChild(name))
                self.assertEqual((window.GetWidth(), window.GetHeight()), (300, height))
                if mobY is None:
                    self.assertNotIn("show_mob_level_button", window.ElementDictionary)
                else:
                    self.assertEqual(tuple(window.GetChild("show_mob_AI_flag_button").GetLocalPosition()), (155, mobY))
                    self.assertEqual(tuple(window.GetChild("show_mob_info").GetLocalPosition()), (30, mobY + 2))
                if lootY is None:
                    self.assertNotIn("looting_system_button", window.ElementDictionary)
                else:
                    self.assertEqual(tuple(window.GetChild("looting_system_button").GetLocalPosition()), (90, lootY))
                    self.assertEqual(tuple(window.GetChild("looting_system_text").GetLocalPosition()), (30, lootY))


if __name__ == "__main__":
    unittest.main()
