"""The earlier game option dialog: the PvP and block rows ask the server and show only what it
confirmed, the two-state rows write the settings and show them read back, and the feature
rows (monster information, loot filter) come with their switches."""
import contextlib
import io
import sys
import types
import unittest
from unittest import mock

import app
import player
import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import uiGameOption


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Config(object):
    PVPMODE_PROTECTED_LEVEL = 15

    def __init__(self):
        self.PVPMODE_ENABLE = 1
        self.nameColor, self.targetBoard, self.calls = 0, 1, []

    def GET_CHRNAME_COLOR_INDEX(self):
        return self.nameColor

    def GET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(self):
        return self.targetBoard

    def SET_CHRNAME_COLOR_INDEX(self, index):
        self.calls.append(("name", index))

    def SET_VIEW_OTHER_EMPIRE_PLAYER_TARGET_BOARD(self, flag):
        self.calls.append(("target", flag))


class Player(object):
    def __init__(self, level=20, guild=0, mode=0):
        self.level, self.guild, self.mode = level, guild, mode
        for name in dir(player):
            if name.startswith(("PK_MODE_", "BLOCK_")) or name == "LEVEL":
                setattr(self, name, getattr(player, name))

    def GetStatus(self, type):
        return self.level

    def GetGuildID(self):
        return self.guild

    def GetPKMode(self):
        return self.mode


class Settings(object):
    """The flags of the client settings the dialog reads and writes, stored as the engine does."""
    NAMES = {"ViewChat": ("IsViewChat", "SetViewChatFlag"), "Name": ("IsAlwaysShowName", "SetAlwaysShowNameFlag"),
             "Damage": ("IsShowDamage", "SetShowDamageFlag"), "Sales": ("IsShowSalesText", "SetShowSalesTextFlag"),
             "MobLevel": ("IsShowMobLevel", "SetShowMobLevel"), "MobAI": ("IsShowMobAIFlag", "SetShowMobAIFlag")}

    def __init__(self, **values):
        self.values = {key: 0 for key in self.NAMES}
        self.values.update(values)
        for key, (getter, setter) in self.NAMES.items():
            setattr(self, getter, lambda key=key: self.values[key])
            setattr(self, setter, lambda value, key=key: self.values.__setitem__(key, 1 if value == 1 else 0))


class GameOptionDialogTest(unittest.TestCase):
    def setUp(self):
        self.net, self.chat, self.config = sx.Net(), sx.Chat(), Config()
        self.player, self.settings = Player(), Settings(Name=1, Sales=1)
        self.boards = []
        self.contexts = [
            overridden(uiGameOption, net=self.net, chat=self.chat, constInfo=self.config, player=self.player,
                       systemSetting=self.settings, blockMode=0),
            overridden(app, WJ_SHOW_MOB_INFO=1, __KW_OFFICIAL_LOOT_FILTER__=0),
            mock.patch.dict(sys.modules, uiPrivateShopBuilder=types.SimpleNamespace(
                UpdateADBoard=lambda: self.boards.append(1))),
            sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.dialog = uiGameOption.OptionDialog()
        self.dialog.Show()
        self.dialog.SetTop()

    def tearDown(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.dialog.Destroy()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def pressed(self, buttons):
        return [button.IsDown() for button in buttons]

    def pvp(self):
        return {mode: button.IsDown() for mode, button in self.dialog.pvpModeButtonDict.items()}

    def test_construction_shows_the_settings_and_peace(self):
        self.assertEqual(self.pressed(self.dialog.nameColorModeButtonList), [True, False])
        self.assertEqual(self.pressed(self.dialog.viewTargetBoardButtonList), [False, True])
        self.assertEqual(self.pressed(self.dialog.viewChatButtonList), [False, True])
        self.assertEqual(self.pressed(self.dialog.alwaysShowNameButtonList), [True, False])
        self.assertEqual(self.pressed(self.dialog.showsalesTextButtonList), [True, False])
        self.assertEqual(self.pressed(self.dialog.showMobInfoButtonList), [False, False])
        self.assertEqual(self.pvp(), {0: True, 1: False, 4: False, 2: False})
        self.assertEqual((self.net.sent, self.config.calls), ([], []))

    def test_the_two_state_rows_write_and_show_the_setting(self):
        cases = [("view_chat_on_button", "ViewChat", 1, "viewChatButtonList"),
                 ("always_show_name_off_button", "Name", 0, "alwaysShowNameButtonList"),
                 ("show_damage_on_button", "Damage", 1, "showDamageButtonList"),
                 ("salestext_off_button", "Sales", 0, "showsalesTextButtonList")]
        for child, key, value, group in cases:
            with self.subTest(child=child):
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.settings.values[key], value)
                self.assertEqual(self.pressed(getattr(self.dialog, group)), [value == 1, value == 0])
        self.assertEqual(uiGameOption.viewChatMode, 1)

    def test_only_switching_the_sales_texts_on_shows_the_shop_boards(self):
        sx.clickAt(self.dialog.GetChild("salestext_off_button"))
        self.assertEqual(self.boards, [])
        sx.clickAt(self.dialog.GetChild("salestext_on_button"))
        self.assertEqual(self.boards, [1])

    def test_each_monster_information_click_flips_its_flag(self):
        for child, key, index in (("show_mob_level_button", "MobLevel", 0), ("show_mob_AI_flag_button", "MobAI", 1)):
            with self.subTest(child=child):
                for expected in (1, 0):
                    sx.clickAt(self.dialog.GetChild(child))
                    self.assertEqual(self.settings.values[key], expected)
                    self.assertEqual(self.dialog.showMobInfoButtonList[index].IsDown(), bool(expected))

    def test_the_pvp_buttons_ask_and_show_the_mode_in_force(self):
        cases = [("pvp_revenge", "/pkmode 1", 20, 0, 1), ("pvp_free", "/pkmode 2", 15, 0, 1),
                 ("pvp_guild", "/pkmode 4", 20, 3, 2)]
        for child, command, level, guild, current in cases:
            with self.subTest(child=child):
                self.player.level, self.player.guild, self.player.mode = level, guild, current
                del self.net.sent[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.net.sent, [(command, 0)])
                self.assertEqual(self.pvp(), {mode: mode == current for mode in (0, 1, 4, 2)})

    def test_the_pvp_refusals_send_nothing(self):
        cases = [("pvp_peace", 14, 5, 1, localeInfo.OPTION_PVPMODE_PROTECT % 15),
                 ("pvp_guild", 20, 0, 1, localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE),
                 ("pvp_free", 20, 5, 0, localeInfo.OPTION_PVPMODE_NOT_SUPPORT)]
        for child, level, guild, enabled, line in cases:
            with self.subTest(child=child):
                self.player.level, self.player.guild, self.player.mode = level, guild, 1
                self.config.PVPMODE_ENABLE = enabled
                self.dialog.OnChangePKMode()
                del self.chat.lines[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.net.sent, [])
                self.assertEqual(self.chat.lines, [(1, line)])

    def test_protect_mode_has_no_button(self):
        self.player.mode = 3
        self.dialog.OnChangePKMode()
        self.assertEqual(self.pvp(), {0: False, 1: False, 4: False, 2: False})

    def test_the_block_toggles_ask_for_the_flipped_bit_and_show_the_confirmed_mask(self):
        cases = [(0, "block_whisper_button", 8), (9, "block_exchange_button", 8),
                 (0, "block_party_request_button", 32)]
        for reported, child, requested in cases:
            with self.subTest(reported=reported, child=child):
                del self.net.sent[:]
                self.dialog.OnBlockMode(reported)
                shown = self.pressed(self.dialog.blockButtonList)
                self.assertEqual(shown, [bool(reported & (1 << index)) for index in range(6)])
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.net.sent, [("/setblockmode %d" % requested, 0)])
                self.assertEqual(self.pressed(self.dialog.blockButtonList), shown)
        self.dialog.OnBlockMode(63)
        self.assertEqual(self.pressed(self.dialog.blockButtonList), [True] * 6)

    def test_show_reads_a_block_mode_stored_while_hidden(self):
        self.dialog.Hide()
        uiGameOption.blockMode = 6
        self.dialog.Show()
        self.assertEqual(self.pressed(self.dialog.blockButtonList), [False, True, True, False, False, False])

    def test_name_colour_and_target_board_store_what_their_button_says(self):
        for child, call in (("name_color_empire", ("name", 1)), ("target_board_no_view", ("target", 0))):
            with self.subTest(child=child):
                del self.config.calls[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.config.calls, [call])

    def test_escape_closes_and_destroy_keeps_the_block_mode(self):
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow())
        self.dialog.OnBlockMode(5)
        with contextlib.redirect_stdout(io.StringIO()) as trace:
            self.dialog.Destroy()
        self.assertEqual(trace.getvalue(), " -------------------------------------- DESTROY GAME OPTION DIALOG\n")
        self.assertEqual((uiGameOption.blockMode, self.dialog.blockButtonList, self.dialog.interface), (5, [], None))


class LootFilterTest(unittest.TestCase):
    def test_the_loot_filter_button_opens_the_interface_window(self):
        calls = []
        interface = types.SimpleNamespace(OpenLootingSystemWindow=lambda: calls.append(1))
        with overridden(app, WJ_SHOW_MOB_INFO=0, __KW_OFFICIAL_LOOT_FILTER__=1), sx.pictures(), \
                overridden(uiGameOption, systemSetting=Settings(), constInfo=Config(), player=Player()):
            # The switches decide the class's methods when the module is imported.
            import importlib
            module = importlib.reload(uiGameOption)
            try:
                dialog = module.OptionDialog()
                self.assertFalse(hasattr(dialog, "showMobInfoButtonList"))
                dialog.BindInterface(interface)
                dialog.Show()
                dialog.SetTop()
                sx.clickAt(dialog.GetChild("looting_system_button"))
                self.assertEqual(calls, [1])
                with contextlib.redirect_stdout(io.StringIO()):
                    dialog.Destroy()
            finally:
                importlib.reload(uiGameOption)


if __name__ == "__main__":
    unittest.main()
