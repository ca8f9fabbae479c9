"""The small system dialogs against the protocol peer: the account logs in at the peer's game
server through the real network layer, and what the restart panel, the point reset question,
the maintenance admin panel and the skill group choice send when clicked arrives at the peer
byte for byte, in the order the dialogs sent it. Commands go out in any phase, so the
selection phase the peer leads the client to is enough."""
import unittest

import net
import sysdialogfixture as sx
from sysdialogfixture import overridden
from peerfixture import Peer, pumpUntil, text

import uiMaintenance
import uiPointReset
import uiRestart
import uiSkillChoose


def chat(line, type=0):
    """The chat record of a command: header, the whole record's length, the chat type, the
    text and its zero byte."""
    body = line.encode() + b"\0"
    return bytes((3,)) + (4 + len(body)).to_bytes(2, "little") + bytes((type,)) + body


class Phases(object):
    """The phase machine as the network layer sees it: records the phases asked for."""

    def __init__(self):
        self.phases = []

    def __getattr__(self, name):
        if name.startswith("Set") and name.endswith("Phase"):
            return lambda *args: self.phases.append(name)
        raise AttributeError(name)


def setUpModule():
    global _peer, _phases, _pictures
    sx.startDevice()
    _pictures = sx.pictures()
    _pictures.__enter__()
    _peer = Peer()
    _phases = Phases()
    net.SetHandler(_phases)
    net.SetTCPRecvBufferSize(128 * 1024)
    net.SetTCPSendBufferSize(4096)
    net.SetLoginInfo("hero", "secret", "t3", "1234")
    net.ConnectTCP("127.0.0.1", _peer.gamePort)
    if _peer.next()[0] != 255:
        raise AssertionError("the client did not answer the peer's hand-shake")
    if _peer.next() != bytes((1,)) + text("hero", 31) + text("secret", 17):
        raise AssertionError("the login record did not arrive")
    if not pumpUntil(lambda: "SetSelectCharacterPhase" in _phases.phases):
        raise AssertionError("the peer did not lead the client to the selection: %r" % _phases.phases)


def tearDownModule():
    net.Disconnect()
    net.SetHandler(0)
    _peer.close()
    _pictures.__exit__(None, None, None)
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


if __name__ == "__main__":
    unittest.main()
