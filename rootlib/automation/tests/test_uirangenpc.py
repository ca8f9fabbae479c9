"""The remote NPC window: its layout, the command each button sends, opening as a toggle and the
ways it closes."""
import contextlib
import gc
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import recordedEngineModule

import app  # noqa: E402
import uiRangeNPC  # noqa: E402

COMMANDS = [("btn1", "/open_range_npc 3"), ("btn2", "/open_range_npc 1"), ("btn3", "/open_range_npc 2"),
            ("btn4", "/open_range_npc 5"), ("btn5", "/open_range_npc 6"), ("btn7", "/open_range_npc 9"),
            ("btn6", "/cube distance 20016")]


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class RangeNPCTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.net = self.stack.enter_context(recordedEngineModule(uiRangeNPC, "net"))
        self.window = uiRangeNPC.RangeNPC()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def test_the_buttons_stand_in_their_column(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (262, 377))
        positions = [self.window.GetChild(name).GetLocalPosition() for name, command in COMMANDS]
        self.assertEqual(positions, [(10, 34 + 48 * index) for index in range(7)])
        self.assertEqual(sorted(self.window.child), ["board", "titleBar"])

    def test_each_button_sends_its_command_and_closes(self):
        for name, command in COMMANDS:
            with self.subTest(button=name):
                self.window.Open()
                self.assertTrue(self.window.IsShow())
                sx.clickAt(self.window.GetChild(name))
                self.assertEqual(self.net.called("SendChatPacket")[-1], (command,))
                self.assertFalse(self.window.IsShow())
        self.assertEqual(len(self.net.called("SendChatPacket")), 7)

    def test_open_toggles_and_escape_and_the_title_bar_close(self):
        self.window.Open()
        self.window.Open()
        self.assertFalse(self.window.IsShow())
        self.window.Open()
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.window.Open()
        sx.clickAt(self.window.child["titleBar"].btnClose)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.net.calls, [])


if __name__ == "__main__":
    unittest.main()
