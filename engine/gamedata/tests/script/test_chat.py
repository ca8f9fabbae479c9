"""The chat module as the chat windows and the whisper dialog use it: sets, lines, filters,
whispers, the ignore list, hyperlinks and the answers to bad arguments."""
import unittest

import app
import chat
import grp_fixture as fx

FONT = "DejaVu Sans:12"


def setUpModule():
    fx.start()
    app.SetDefaultFontName(FONT)


def tearDownModule():
    # The lines hold the font: they go before the device's resources.
    chat.Clear()
    fx.stop()


class ChatModuleTest(unittest.TestCase):
    def setUp(self):
        chat.Clear()

    def test_constants(self):
        types = ["TALKING", "INFO", "NOTICE", "PARTY", "GUILD", "COMMAND", "SHOUT", "WHISPER", "BIG_NOTICE",
                 "MONARCH_NOTICE", "DICE_INFO", "EXP_INFO", "ITEM_INFO", "MONEY_INFO"]
        self.assertEqual([getattr(chat, "CHAT_TYPE_" + name) for name in types], list(range(14)))
        self.assertEqual((chat.WHISPER_TYPE_CHAT, chat.WHISPER_TYPE_SYSTEM, chat.WHISPER_TYPE_GM), (0, 255, 5))
        self.assertEqual((chat.BOARD_STATE_VIEW, chat.BOARD_STATE_EDIT, chat.BOARD_STATE_LOG), (0, 1, 2))
        self.assertEqual((chat.CHAT_SET_CHAT_WINDOW, chat.CHAT_SET_LOG_WINDOW), (0, 1))

    def test_lines_reach_every_set_and_filters_are_per_set(self):
        chat.AppendChat(chat.CHAT_TYPE_TALKING, "hello")
        chat.AppendChat(chat.CHAT_TYPE_INFO, "you gained 10 points")
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW), 2)
        chat.DisableChatMode(chat.CHAT_SET_LOG_WINDOW, chat.CHAT_TYPE_INFO)
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_LOG_WINDOW), 1)
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW), 2)
        chat.ToggleChatMode(chat.CHAT_SET_LOG_WINDOW, chat.CHAT_TYPE_INFO)
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_LOG_WINDOW), 2)
        self.assertEqual(chat.GetVisibleLineCount(chat.CHAT_SET_CHAT_WINDOW), 1)

    def test_a_chat_window_lays_out_and_draws_its_set(self):
        chat_set = chat.CreateChatSet(3)
        self.assertEqual(chat_set, 3)
        chat.SetPosition(chat_set, 10, 90)
        chat.SetHeight(chat_set, 45)
        chat.SetStep(chat_set, 15)
        chat.ArrangeShowingChat(chat_set)
        for i in range(5):
            chat.AppendChat(chat.CHAT_TYPE_NOTICE, "line %d" % i)
        self.assertEqual(chat.GetVisibleLineCount(chat_set), 4)
        self.assertEqual(chat.GetLineStep(chat_set), 15)
        chat.SetEndPos(chat_set, 0.0)
        self.assertEqual(chat.GetVisibleLineCount(chat_set), 4)
        chat.SetBoardState(chat_set, chat.BOARD_STATE_LOG)
        chat.Update(chat_set)
        chat.Render(chat_set)
        self.assertIsNone(chat.Close())

    def test_an_existing_set_is_kept(self):
        chat.CreateChatSet(4)
        chat.SetHeight(4, 60)
        chat.AppendChat(0, "a")
        self.assertEqual(chat.CreateChatSet(4), 4)
        self.assertEqual(chat.GetLineCount(4), 1)

    def test_sets_that_do_not_exist_answer_zero(self):
        self.assertEqual(chat.GetLineCount(77), 0)
        self.assertEqual(chat.GetVisibleLineCount(77), 0)
        self.assertEqual(chat.GetLineStep(77), 0)
        self.assertIsNone(chat.Update(77))

    def test_ignore_list_toggles(self):
        self.assertEqual(chat.IsIgnoreCharacter("Kara"), 0)
        chat.IgnoreCharacter("Kara")
        self.assertEqual(chat.IsIgnoreCharacter("Kara"), 1)
        chat.Clear()
        self.assertEqual(chat.IsIgnoreCharacter("Kara"), 1, "a clear keeps the ignore list")
        chat.IgnoreCharacter("Kara")
        self.assertEqual(chat.IsIgnoreCharacter("Kara"), 0)

    def test_whispers_by_name(self):
        class Handler:
            def __init__(self):
                self.names = []

            def MakeWhisperButton(self, name):
                self.names.append(name)

        chat.AppendWhisper(chat.WHISPER_TYPE_CHAT, "b\uac00", "hi")
        chat.CreateWhisper("a")
        chat.SetWhisperBoxSize("a", 200.0, 60.0)
        chat.SetWhisperPosition("a", 0.5)
        chat.RenderWhisper("a", 10.0, 10.0)
        chat.RenderWhisper("nobody", 10.0, 10.0)
        handler = Handler()
        chat.InitWhisper(handler)
        self.assertEqual(handler.names, ["a", "b\uac00"])

        chat.ClearWhisper("a")
        handler = Handler()
        chat.InitWhisper(handler)
        self.assertEqual(handler.names, ["b\uac00"])
        self.assertIsNone(chat.InitWhisper(object()), "a handler without the method is skipped")

    def test_a_handler_may_close_whispers_while_it_is_called(self):
        class Closer:
            def MakeWhisperButton(self, name):
                chat.ClearWhisper("a" if name == "b" else "b")

        chat.CreateWhisper("a")
        chat.CreateWhisper("b")
        chat.InitWhisper(Closer())
        # Both names were called although each call closed the other whisper.
        remaining = []
        chat.InitWhisper(type("Recorder", (), {"MakeWhisperButton": lambda self, name: remaining.append(name)})())
        self.assertEqual(remaining, [])

    def test_hyperlinks(self):
        self.assertEqual(chat.GetLinkFromHyperlink("no link"), "")
        self.assertEqual(chat.GetLinkFromHyperlink("link:abc:def"), "|cffc9c0f1|H|habc|h|r")
        self.assertEqual(chat.GetLinkFromHyperlink("item:1:0:0:0:0:0:0:0"), "", "an item the table does not know")

    def test_bad_arguments_do_nothing_and_answer_none(self):
        self.assertIsNone(chat.AppendChat(0, 5))
        self.assertIsNone(chat.AppendChat("0", "text"))
        self.assertEqual(chat.GetLineCount(0), 0)
        for call in (lambda: chat.CreateChatSet("1"), lambda: chat.GetLineCount(), lambda: chat.GetLineStep(None),
                     lambda: chat.IsIgnoreCharacter(3), lambda: chat.GetLinkFromHyperlink(b"link:abc"),
                     lambda: chat.SetEndPos(0, "top"), lambda: chat.InitWhisper(),
                     lambda: chat.AppendWhisper(0, "Kara")):
            self.assertIsNone(call())
        self.assertEqual(chat.CreateChatSet(0), 0)


if __name__ == "__main__":
    unittest.main()
