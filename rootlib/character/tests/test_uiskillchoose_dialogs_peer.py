"""The small system dialogs against the protocol peer: the account logs in at the peer's game
server through the real network layer, and what the restart panel, the point reset question,
the maintenance admin panel, the skill group choice, the option dialog and the game buttons
send when clicked arrives at the peer byte for byte, in the order the dialogs sent it. Commands
go out in any phase, so the selection phase the peer leads the client to is enough."""
import contextlib
import io
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import chat, leaveSelection, startSelection

# The option dialog's stand-ins for what it reads (settings, player state); its requests go out
# through the real network layer here.
from optionfixture import Config, Player, Settings, Sound, packedOptionLayout

import uiGameButton
import uiMaintenance
import uiOption
import uiPointReset
import uiRestart
import uiSkillChoose


def setUpModule():
    global _peer, _contexts
    _contexts = contextlib.ExitStack()
    sx.startDevice()
    _contexts.enter_context(sx.pictures())
    _peer = startSelection(_contexts)


def tearDownModule():
    leaveSelection()
    _contexts.close()
    sx.stopDevice()


class DialogPeerTest(unittest.TestCase):
    def tearDown(self):
        self.assertEqual(_peer.nothingMore(), [])

    def test_the_restart_panel_sends_each_command_it_is_clicked_for(self):
        dialog = uiRestart.RestartDialog()
        self.addCleanup(dialog.Destroy)
        self.assertEqual(dialog.LoadDialog(), 1)
        dialog.OpenDialog()
        sx.clickAt(dialog.restartHereButton)
        sx.clickAt(dialog.restartTownButton)
        self.assertEqual(_peer.next(), chat("/restart_here"))
        self.assertEqual(_peer.next(), chat("/restart_town"))

    def test_the_point_reset_sends_once_both_questions_are_accepted(self):
        dialog = uiPointReset.PointResetDialog()
        self.addCleanup(dialog.Destroy)
        dialog.LoadDialog()
        dialog.Show()
        dialog.SetTop()
        sx.clickAt(dialog.GetChild("accept"))
        self.assertEqual(_peer.nothingMore(), [])
        sx.clickAt(dialog.ConfirmAcceptButton)
        self.assertEqual(_peer.next(), chat("/pointreset"))

    def test_the_maintenance_panel_starts_in_seconds_and_cancels(self):
        dialog = uiMaintenance.MaintenanceDialog()
        self.addCleanup(dialog.Destroy)
        dialog.Show()
        dialog.inputValue.SetText("10")
        dialog.inputValue2.SetText("45")
        sx.clickAt(dialog.startButton)
        dialog.Show()
        sx.clickAt(dialog.cancelButton)
        self.assertEqual(_peer.next(), chat("/start_maintenance 600 2700"))
        self.assertEqual(_peer.next(), chat("/cancel_maintenance"))

    def test_the_skill_group_choice_sends_the_clicked_group(self):
        with overridden(uiSkillChoose.app, QEL_ENABLE_ANIMATED_WINDOW=0):
            window = uiSkillChoose.SkillChoose()
        self.addCleanup(window.Destroy)
        window.Open(0)
        sx.clickAt(window.selectbutton2)
        self.assertEqual(_peer.next(), bytes((208,)) + (2).to_bytes(4, "little"))

    def test_the_option_dialog_asks_for_a_pvp_mode_and_a_flipped_block(self):
        with overridden(uiOption, chat=sx.Chat(), constInfo=Config(), player=Player(mode=0), systemSetting=Settings(),
                        snd=Sound(), blockMode=0), packedOptionLayout():
            dialog = uiOption.OptionDialog()
            try:
                dialog.Show()
                dialog.SetTop()
                sx.clickAt(dialog.GetChild("pvp_free"))
                dialog.OnBlockMode(33)
                sx.clickAt(dialog.GetChild("block_friend_button"))
            finally:
                with contextlib.redirect_stdout(io.StringIO()):
                    dialog.Destroy()
        self.assertEqual(_peer.next(), chat("/pkmode 2"))
        self.assertEqual(_peer.next(), chat("/setblockmode 49"))

    def test_the_observer_leaves_through_its_game_button(self):
        window = uiGameButton.GameButtonWindow()
        self.addCleanup(window.Destroy)
        window.Show()
        window.SetObserverMode(True)
        button = window.gameButtonDict["EXIT_OBSERVER"]
        sx.clickAt(button, button.GetWidth() // 2, button.GetHeight() // 2)
        self.assertEqual(_peer.next(), chat("/observer_exit"))


if __name__ == "__main__":
    unittest.main()
