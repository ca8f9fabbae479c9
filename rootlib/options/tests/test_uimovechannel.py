"""The channel switch window: one button per channel of the connected server, the selection
the server's channel gives, the request accept sends, and its sizes."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import serverInfo
import constInfo
import uiMoveChannel

SERVER = "Test server"
REGION = {0: {
    7: {"name": "Other", "channel": {0: {"name": "O-1"}}},
    1: {"name": SERVER, "channel": {index: {"name": "CH-%d" % (index + 1)} for index in range(4)}},
}}


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class MoveChannelTest(unittest.TestCase):
    def setUp(self):
        self.net, self.chat = sx.Net(serverInfo=SERVER + ", CH-1"), sx.Chat()
        self.contexts = [overridden(uiMoveChannel, net=self.net, chat=self.chat),
                         overridden(serverInfo, REGION_DICT=REGION),
                         overridden(constInfo, AUTO_LOGIN_DATA=[0, 0, "", "", 0, 0, 0, "", 0, 0, 0, -1, -1, -1]),
                         sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        with overridden(uiMoveChannel.app, QEL_ENABLE_ANIMATED_WINDOW=0):
            self.window = uiMoveChannel.MoveChannelWindow()

    def tearDown(self):
        self.window.Destroy()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def pressed(self):
        return [button.IsDown() for button in self.window.channelButtonList]

    def test_the_server_id_is_found_by_the_name_before_the_comma(self):
        cases = [(SERVER + ", CH-2", 1), ("Other, CH-1", 7), (SERVER, 1), ("Nobody, CH-1", 0), ("", 0),
                 (" " + SERVER + ", CH-1", 0)]
        for text, serverID in cases:
            with self.subTest(text=text):
                self.net.serverInfo = text
                self.assertEqual(uiMoveChannel.GetServerID(), serverID)

    def test_four_channels_make_four_labelled_buttons_and_the_sizes(self):
        self.assertEqual([button.GetText() for button in self.window.channelButtonList],
                         ["CH-1", "CH-2", "CH-3", "CH-4"])
        self.assertEqual([tuple(button.GetLocalPosition()) for button in self.window.channelButtonList],
                         [(6, 6), (6, 34), (6, 62), (6, 90)])
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (181, 187))
        self.assertEqual((self.window.blackBoard.GetWidth(), self.window.blackBoard.GetHeight()), (160, 119))

    def test_open_presses_the_reported_channel_and_centres(self):
        self.window.ingameChannel = 3
        self.window.Open()
        self.assertEqual(self.pressed(), [False, False, True, False])
        self.assertEqual(tuple(self.window.GetGlobalPosition()), ((sx.SCREEN_WIDTH - 181) // 2,
                                                                  (sx.SCREEN_HEIGHT - 187) // 2))

    def test_a_report_of_99_keeps_the_previous_selection(self):
        self.window.ingameChannel = 99
        self.window.Open()
        self.assertEqual(self.pressed(), [True, False, False, False])
        self.window.SelectChannel(1)
        self.window.Close()
        self.window.Open()
        self.assertEqual(self.pressed(), [False, True, False, False])

    def test_a_report_of_0_selects_nothing_and_accept_only_writes_a_line(self):
        self.window.ingameChannel = 0
        self.window.Open()
        self.assertEqual(self.pressed(), [False] * 4)
        self.window.ChangeChannel()
        self.assertEqual(self.chat.lines, [(1, localeInfo.MOVE_CHANNEL_NOT_MOVE)])
        self.assertEqual(self.net.sent, [])
        self.assertTrue(self.window.IsShow())

    def test_a_report_past_the_list_sends_that_number(self):
        self.window.ingameChannel = 6
        self.window.Open()
        self.assertEqual(self.pressed(), [False] * 4)
        self.window.ChangeChannel()
        self.assertEqual(self.net.texts(), ["/change_channel 6"])

    def test_clicking_a_channel_then_accept_closes_and_sends_once(self):
        self.window.Open()
        self.window.SetTop()
        sx.clickAt(self.window.channelButtonList[1])
        self.assertEqual(self.pressed(), [False, True, False, False])
        sx.clickAt(self.window.acceptButton)
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.net.texts(), ["/change_channel 2"])
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[13], 1)

    def test_escape_and_the_title_close_hide(self):
        self.window.Open()
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertFalse(self.window.IsShow())
        self.window.Open()
        self.window.titleBar.SetTop()
        self.window.Close()
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_a_server_missing_from_the_configuration_offers_no_channel(self):
        self.net.serverInfo = "Nobody, CH-1"
        with overridden(uiMoveChannel.app, QEL_ENABLE_ANIMATED_WINDOW=0):
            window = uiMoveChannel.MoveChannelWindow()
        self.assertEqual(window.channelButtonList, [])
        self.assertEqual((window.GetWidth(), window.GetHeight()), (181, 75))
        window.Destroy()


if __name__ == "__main__":
    unittest.main()
