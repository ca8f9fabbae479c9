"""The option dialog: the view settings it shows and stores, the PvP mode and blocking
requests it sends without changing the player's state, and the live volume sliders."""
import contextlib
import io
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import uiOption
from optionfixture import OPTION_LAYOUT, Config, Player, Settings, Sound, packedOptionLayout


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class OptionDialogTest(unittest.TestCase):
    def setUp(self):
        self.net, self.chat, self.config = sx.Net(fieldMusicVolume=0.8), sx.Chat(), Config()
        self.player, self.settings, self.sound = Player(), Settings(), Sound()
        self.contexts = [overridden(uiOption, net=self.net, chat=self.chat, constInfo=self.config, player=self.player,
                                    systemSetting=self.settings, snd=self.sound, blockMode=0),
                         packedOptionLayout(), sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.dialog = uiOption.OptionDialog()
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

    def test_the_layout_comes_from_the_data_files(self):
        import uiscriptlib
        self.assertFalse(uiscriptlib.isExist("optiondialog"))
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (370, 285))
        wider = OPTION_LAYOUT.replace("WINDOW_WIDTH = 370", "WINDOW_WIDTH = 400")
        with packedOptionLayout(wider), contextlib.redirect_stdout(io.StringIO()):
            other = uiOption.OptionDialog()
            self.assertEqual(other.GetWidth(), 400)
            other.Destroy()

    def test_construction_shows_the_stored_settings_and_peace(self):
        self.assertEqual(self.pressed(self.dialog.fogModeButtonList), [True, False, False])
        self.assertEqual(self.pressed(self.dialog.cameraModeButtonList), [False, False])
        self.assertEqual(self.pressed(self.dialog.nameColorModeButtonList), [True, False])
        self.assertEqual(self.pressed(self.dialog.viewTargetBoardButtonList), [False, True])
        self.assertEqual(self.pvp(), {0: True, 1: False, 4: False, 2: False})
        self.assertEqual(self.config.calls, [])
        self.assertEqual(self.net.sent, [])

    def test_each_view_button_stores_its_value_and_presses_itself(self):
        cases = [("camera_long", "CAMERA", 1, "cameraModeButtonList"),
                 ("target_board_no_view", "TARGET", 0, "viewTargetBoardButtonList"),
                 ("target_board_view", "TARGET", 1, "viewTargetBoardButtonList"),
                 ("fog_level2", "FOG", 2, "fogModeButtonList"),
                 ("name_color_empire", "NAME", 1, "nameColorModeButtonList")]
        for child, key, value, group in cases:
            with self.subTest(child=child):
                del self.config.calls[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.config.calls, [(key, value)])
                buttons = getattr(self.dialog, group)
                self.assertEqual(self.pressed(buttons), [index == value for index in range(len(buttons))])

    def test_the_pvp_buttons_ask_and_go_back_to_the_current_mode(self):
        cases = [("pvp_peace", "/pkmode 0", 1), ("pvp_revenge", "/pkmode 1", 2), ("pvp_free", "/pkmode 2", 0)]
        for child, command, current in cases:
            with self.subTest(child=child):
                self.player.mode = current
                self.dialog.OnChangePKMode()
                del self.net.sent[:]
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.net.sent, [(command, 0)])
                self.assertEqual(self.pvp(), {mode: mode == current for mode in (0, 1, 4, 2)})

    def test_the_button_of_the_current_mode_is_a_pressed_radio_button_and_sends_nothing(self):
        sx.clickAt(self.dialog.GetChild("pvp_peace"))
        self.assertEqual(self.net.sent, [])

    def test_a_protected_level_resets_to_peace_and_sends_nothing(self):
        self.player.guild = 9
        buttons = (("pvp_peace", "/pkmode 0"), ("pvp_revenge", "/pkmode 1"), ("pvp_free", "/pkmode 2"),
                   ("pvp_guild", "/pkmode 4"))
        for child, command in buttons:
            for level, sent in ((14, []), (15, [(command, 0)])):
                with self.subTest(child=child, level=level):
                    # Protect has no button, so every button starts released and takes the click.
                    self.player.level, self.player.mode = level, 3
                    self.dialog.OnChangePKMode()
                    del self.net.sent[:]
                    del self.chat.lines[:]
                    sx.clickAt(self.dialog.GetChild(child))
                    self.assertEqual(self.net.sent, sent)
                    if not sent:
                        self.assertEqual(self.chat.lines, [(1, localeInfo.OPTION_PVPMODE_PROTECT % 15)])
                        self.assertEqual(self.pvp(), {0: True, 1: False, 4: False, 2: False})

    def test_switched_off_requests_write_the_not_supported_line(self):
        self.config.PVPMODE_ENABLE = 0
        sx.clickAt(self.dialog.GetChild("pvp_revenge"))
        self.assertEqual(self.net.sent, [])
        self.assertEqual(self.chat.lines, [(1, localeInfo.OPTION_PVPMODE_NOT_SUPPORT)])

    def test_guild_mode_needs_a_guild(self):
        for guild, sent, lines in ((0, [], [(1, localeInfo.OPTION_PVPMODE_CANNOT_SET_GUILD_MODE)]),
                                   (9, [("/pkmode 4", 0)], [])):
            with self.subTest(guild=guild):
                self.player.guild = guild
                del self.net.sent[:]
                del self.chat.lines[:]
                sx.clickAt(self.dialog.GetChild("pvp_guild"))
                self.assertEqual((self.net.sent, self.chat.lines), (sent, lines))
                self.assertEqual(self.pvp()[4], False)

    def test_the_mode_notice_follows_the_player_and_protect_has_no_button(self):
        self.player.mode = 4
        self.dialog.OnChangePKMode()
        self.assertEqual(self.pvp(), {0: False, 1: False, 4: True, 2: False})
        self.player.mode = 3
        self.dialog.OnChangePKMode()
        self.assertEqual(self.pvp(), {0: False, 1: False, 4: False, 2: False})

    def test_a_block_toggle_asks_for_the_flipped_flags_and_shows_the_reported_ones(self):
        cases = [(0, "block_party_button", 2), (10, "block_whisper_button", 2), (33, "block_friend_button", 49)]
        for reported, child, requested in cases:
            with self.subTest(reported=reported, child=child):
                del self.net.sent[:]
                self.dialog.OnBlockMode(reported)
                shown = self.pressed(self.dialog.blockButtonList)
                self.assertEqual(shown, [bool(reported & (1 << index)) for index in range(5)])
                sx.clickAt(self.dialog.GetChild(child))
                self.assertEqual(self.net.sent, [("/setblockmode %d" % requested, 0)])
                self.assertEqual(self.pressed(self.dialog.blockButtonList), shown)
                self.assertEqual(uiOption.blockMode, reported)

    def test_the_sliders_set_the_volumes_live(self):
        self.dialog.ctrlMusicVolume.SetSliderPos(0.5)
        self.dialog.OnChangeMusicVolume()
        self.assertAlmostEqual(self.sound.music, 0.4)
        self.assertEqual(self.settings.music, 0.5)
        self.dialog.ctrlSoundVolume.SetSliderPos(0.99)
        self.dialog.OnChangeSoundVolume()
        self.assertEqual((self.sound.effects, self.settings.sound), (0.99, 4))
        with contextlib.redirect_stdout(io.StringIO()):
            again = uiOption.OptionDialog()
        self.assertAlmostEqual(again.ctrlSoundVolume.GetSliderPos(), 0.8)
        with contextlib.redirect_stdout(io.StringIO()):
            again.Destroy()

    def test_escape_and_the_title_close_hide(self):
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertFalse(self.dialog.IsShow())

    def test_destroy_prints_and_keeps_the_block_flags(self):
        self.dialog.OnBlockMode(5)
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            self.dialog.Destroy()
        self.assertEqual(output.getvalue(), " -------------------------------------- DESTROY OPTION DIALOG\n")
        self.assertEqual(uiOption.blockMode, 5)
        self.assertEqual(self.dialog.blockButtonList, [])


if __name__ == "__main__":
    unittest.main()
