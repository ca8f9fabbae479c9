"""The chat windows over the real chat state and window manager: the chat line's modes, sending
rules, history and tips; the input sets moving in step; the chat window's two board states and
background; the chat log window's filters, size and hyperlink clicks."""
import unittest

import configfixture
import controlfixture as fx
from uifixture import ui, overridden, workingFolder

import app  # noqa: E402
import chat  # noqa: E402
import chr  # noqa: E402
import constInfo  # noqa: E402
import ime  # noqa: E402
import imetest  # noqa: E402
import net  # noqa: E402
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402
import uichat  # noqa: E402

DEVICE_WIDTH, DEVICE_HEIGHT = 320, 240


# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo


def setUpModule():
    fx.startDevice(DEVICE_WIDTH, DEVICE_HEIGHT)
    ime.Enable()


def tearDownModule():
    ime.Disable()
    uichat.DestroyChatInputSetWindow()
    chat.Clear()
    fx.stopDevice()


class Clock:
    def __init__(self, now=100.0):
        self.now = now

    def GetTime(self):
        return self.now


class Sent:
    """Records what the chat line hands to the net module and still passes it on."""

    def __init__(self):
        self.packets = []
        self.realSend = net.SendChatPacket

    def SendChatPacket(self, text, type):
        self.packets.append((text, type))
        self.realSend(text, type)


class Interface:
    def __init__(self):
        self.hyperlinks = []

    def MakeHyperlinkTooltip(self, hyperlink):
        self.hyperlinks.append(hyperlink)


class ChatTestCase(unittest.TestCase):
    def setUp(self):
        chat.Clear()
        uichat.DestroyChatInputSetWindow()
        constInfo.lastSentenceStack = []
        constInfo.lastSentencePos = 0
        self.clock = Clock()
        self.sent = Sent()
        self.patches = [overridden(app, GetTime=self.clock.GetTime),
                        overridden(net, SendChatPacket=self.sent.SendChatPacket),
                        overridden(chr, IsGameMaster=lambda vid: False)]
        for patch in self.patches:
            patch.__enter__()

    def tearDown(self):
        for patch in reversed(self.patches):
            patch.__exit__(None, None, None)
        for _ in range(8):
            wndMgr.KillFocus()
        wndMgrTest.Update()

    def gameMaster(self, flag):
        patch = overridden(chr, IsGameMaster=lambda vid: flag)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def chatLines(self):
        return chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW)


class ModuleTest(ChatTestCase):
    def test_colours_and_tables(self):
        self.assertEqual(uichat.ChatModeButton.OVER_COLOR >> 24, 0x4C)
        self.assertEqual(uichat.ChatWindow.BOARD_MIDDLE_COLOR & 0xFFFFFFFF, 0x7F000000)
        self.assertEqual(uichat.ChatWindow.BOARD_END_COLOR & 0xFFFFFFFF, 0xCC000000)
        self.assertEqual(len(uichat.IPUCU_YAZILARI), 7)
        self.assertEqual(uichat.ChatLogWindow.CHAT_MODE_INDEX, [0, 6, 12, 1, 2, 4, 11, 13])
        self.assertTrue(uichat.ENABLE_LAST_SENTENCE_STACK)

    def test_chat_style_file(self):
        cases = [(None, True), ("ESKI\n", False), ("  eski  ", False), ("eski1", True), ("", True), ("yeni", True)]
        for content, expected in cases:
            files = {} if content is None else {"Data/cerceve_stili.cfg": content}
            with self.subTest(content=content), workingFolder(files):
                self.assertIs(uichat._SohbetStiliOku(), expected)

    def test_refresh_chat_mode_walks_the_registry(self):
        uichat.RefreshChatMode()
        first = uichat.ChatInputSet()
        second = uichat.ChatInputSet()
        uichat.RefreshChatMode()
        self.assertEqual([s.chatLine.GetChatMode() for s in (first, second)], [chat.CHAT_TYPE_PARTY] * 2)
        self.assertEqual(second.chatModeButton.buttonText.GetText(), localeInfo.CHAT_PARTY)
        uichat.InsertChatInputSetWindow(first)
        uichat.RefreshChatMode()
        self.assertEqual(first.chatLine.GetChatMode(), chat.CHAT_TYPE_SHOUT)
        uichat.DestroyChatInputSetWindow()
        third = uichat.ChatInputSet()
        uichat.RefreshChatMode()
        self.assertEqual(first.chatLine.GetChatMode(), chat.CHAT_TYPE_SHOUT)
        self.assertEqual(third.chatLine.GetChatMode(), chat.CHAT_TYPE_PARTY)


class ChatLineTest(ChatTestCase):
    def line(self, text=""):
        line = uichat.ChatLine()
        line.SetMax(512)
        line.SetSize(200, 13)
        line.Show()
        self.escapes = []
        self.returns = []
        line.SetEscapeEvent(lambda: self.escapes.append(1))
        line.SetReturnEvent(lambda: self.returns.append(1))
        line.SetText(text)
        return line

    def send(self, line, text):
        line.SetText(text)
        self.assertTrue(line.OnIMEReturn())

    def test_mode_cycle(self):
        line = self.line("hello")
        seen = []
        for _ in range(4):
            line.ChangeChatMode()
            seen.append((line.GetText(), line.GetCurrentChatModeName(), line.overTextLine.IsShow()))
        L = localeInfo
        self.assertEqual(seen, [("#", L.CHAT_PARTY, True), ("%", L.CHAT_GUILD, True), ("!", L.CHAT_SHOUT, True),
                                ("", L.CHAT_NORMAL, False)])
        self.assertFalse(line.OnIMETab())

    def test_routing_by_first_character(self):
        cases = [
            (chat.CHAT_TYPE_TALKING, "hi all", ("hi all", chat.CHAT_TYPE_TALKING), ""),
            (chat.CHAT_TYPE_TALKING, "#team", ("team", chat.CHAT_TYPE_PARTY), ""),
            (chat.CHAT_TYPE_GUILD, "%guild news", ("guild news", chat.CHAT_TYPE_GUILD), "%"),
            (chat.CHAT_TYPE_PARTY, "plain", ("plain", chat.CHAT_TYPE_TALKING), "#"),
            (chat.CHAT_TYPE_TALKING, "!loud", ("loud", chat.CHAT_TYPE_SHOUT), ""),
        ]
        for mode, text, packet, after in cases:
            with self.subTest(text=text):
                line = self.line()
                line.SetChatMode(mode)
                self.sent.packets.clear()
                self.send(line, text)
                self.assertEqual(self.sent.packets, [packet])
                self.assertEqual(line.GetText(), after)

    def test_blank_lines_and_bare_marks(self):
        line = self.line()
        self.send(line, "")
        self.send(line, "   ")
        self.assertEqual((self.returns, self.escapes, self.sent.packets), ([1, 1], [], []))
        self.assertEqual(constInfo.lastSentenceStack, ["   "])
        for mark in "#%!":
            self.send(line, mark)
            self.assertEqual(line.GetText(), mark)
        self.assertEqual((len(self.escapes), self.sent.packets), (3, []))

    def test_shout_interval(self):
        line = self.line()
        self.send(line, "!first")
        self.clock.now += 5
        self.send(line, "!second")
        self.assertEqual(self.sent.packets, [("first", chat.CHAT_TYPE_SHOUT)])
        self.assertEqual(self.chatLines(), 1)
        self.clock.now += 3
        self.send(line, "!third")
        self.assertEqual(self.sent.packets[-1], ("third", chat.CHAT_TYPE_SHOUT))

    def test_slash_commands_only_for_game_masters(self):
        line = self.line()
        self.send(line, "/quit")
        self.send(line, "#/party command")
        self.assertEqual(self.sent.packets, [])
        self.gameMaster(True)
        self.send(line, "/quit")
        self.assertEqual(self.sent.packets, [("/quit", chat.CHAT_TYPE_TALKING)])

    def test_insulting_text_is_not_sent(self):
        line = self.line()
        with overridden(net, IsChatInsultIn=lambda text: True):
            self.send(line, "bad words")
        self.assertEqual(self.sent.packets, [])
        self.assertEqual(self.chatLines(), 1)
        self.assertEqual(constInfo.lastSentenceStack, ["bad words"])

    def test_links_become_hyperlinks(self):
        line = self.line()
        cases = [
            ("see https://a.example/x and http://b.example/y", "http://b.example/y", "web"),
            ("watch https://www.twitch.tv/some", None, "web"),
            ("www.example.com", "www.example.com", "web"),
        ]
        for text, display, kind in cases:
            with self.subTest(text=text):
                self.sent.packets.clear()
                self.send(line, text)
                sent = self.sent.packets[0][0]
                link = line.GetLink(text)
                if display is None:
                    hyperlink = "|cFF9146FF|h|Hweb:%s|h%s|h|r" % (link.replace("://", "XxX"), localeInfo.Twitch)
                else:
                    hyperlink = "|cFF00C0FC|h|H%s:%s|h%s|h|r" % (kind, link.replace("://", "XxX"), display)
                self.assertEqual(sent, text.replace(link, hyperlink))
        self.gameMaster(True)
        self.sent.packets.clear()
        self.send(line, "http://gm.example")
        self.assertIn("|Hsysweb:httpXxXgm.example|h", self.sent.packets[0][0])
        self.assertEqual(line.GetLink("no address here"), "")

    def test_history_keeps_33_and_walks_both_ways(self):
        line = self.line()
        for i in range(40):
            self.send(line, "s%d" % i)
        self.assertEqual(len(constInfo.lastSentenceStack), 33)
        for _ in range(40):
            self.assertTrue(line.OnIMEKeyDown(app.VK_UP))
        self.assertEqual(line.GetText(), "s7")
        for _ in range(40):
            line.OnIMEKeyDown(app.VK_DOWN)
        self.assertEqual(line.GetText(), "s39")
        self.assertFalse(line.OnIMEKeyDown(app.VK_LEFT))

    def test_tips_rotate_while_empty(self):
        line = self.line()
        shown = ui.TextLine()
        shown.SetText(uichat.IPUCU_YAZILARI[0])
        line.IpucuGuncelle()
        self.assertEqual((line.overLay.GetText(), bool(line.overLay.IsShow())), (shown.GetText(), True))
        self.clock.now += 8.0
        line.IpucuGuncelle()
        self.assertEqual(line.ipucuSira, 1)
        line.SetText("typing")
        line.IpucuGuncelle()
        self.assertFalse(line.overLay.IsShow())
        line.ipucuSira = 6
        self.clock.now += 8.0
        line.SetText("")
        line.IpucuGuncelle()
        self.assertEqual((line.ipucuSira, line.overLay.IsShow()), (0, True))

    def test_hyperlink_clicks(self):
        line = self.line()
        interface = Interface()
        line.BindInterface(interface)
        pasted = []
        with overridden(ui, GetHyperlink=lambda: "item:19"), overridden(ime, PasteString=pasted.append):
            with overridden(app, IsPressed=lambda key: key == app.DIK_LALT):
                line.OnMouseLeftButtonDown()
            with overridden(app, IsPressed=lambda key: False):
                line.OnMouseLeftButtonDown()
        self.assertEqual(len(pasted), 1)
        self.assertEqual(interface.hyperlinks, ["item:19"])

    def test_escape_clears_and_closes(self):
        line = self.line("text")
        constInfo.lastSentencePos = 3
        self.assertTrue(line.OnPressEscapeKey())
        self.assertEqual((line.GetText(), self.escapes, constInfo.lastSentencePos), ("", [1], 0))


class ChatInputSetTest(ChatTestCase):
    def test_open_close_and_geometry(self):
        inputSet = uichat.ChatInputSet()
        inputSet.SetSize(550, 25)
        self.assertFalse(inputSet.IsShow())
        inputSet.chatLine.SetText("abandoned")
        inputSet.Open()
        self.assertTrue(inputSet.IsShow() and inputSet.chatLine.IsFocus())
        self.assertEqual(inputSet.chatLine.GetText(), "")
        self.assertEqual(inputSet.chatLine.GetWidth(), 550 - 93)
        self.assertEqual(inputSet.btnSend.GetLocalPosition(), (525, 2))
        self.assertFalse(inputSet.btnSend.IsShow())
        inputSet.OnChangeChatMode()
        inputSet.Close()
        inputSet.Open()
        self.assertEqual(inputSet.chatLine.GetText(), "#")
        inputSet.SetChatMax(40)
        self.assertEqual((inputSet.chatLine.userMax, inputSet.chatLine.max), (40, 512))
        inputSet.Destroy()
        self.assertIsNone(inputSet.chatLine)


class ChatWindowTest(ChatTestCase):
    def window(self):
        window = uichat.ChatWindow()
        window.SetSize(window.CHAT_WINDOW_WIDTH, 0)
        window.SetPosition(100, 500)
        window.SetHeight(200)
        window.Refresh()
        window.Show()
        self.addCleanup(window.Destroy)
        return window

    def test_states(self):
        window = self.window()
        self.assertFalse(window.IsEditMode())
        self.assertEqual(window.btnChatSizing.GetGlobalPosition(), (100, 400))
        window.OpenChat()
        self.assertTrue(window.IsEditMode())
        self.assertTrue(window.btnChatSizing.IsShow() and window.chatInputSet.IsShow())
        self.assertEqual((window.heightBar, window.curHeightBar), (500 - 400 + 25, 125))
        self.assertEqual(window.btnSendWhisper.GetLocalPosition(), (524, 2))
        window.chatInputSet.chatLine.OnIMEReturn()
        self.assertFalse(window.IsEditMode())
        self.assertFalse(window.btnChatSizing.IsShow() or window.chatInputSet.IsShow())

    def test_typed_lines_go_out_and_an_empty_return_closes(self):
        window = self.window()
        window.OpenChat()
        imetest.Type("#team up")
        self.assertEqual(window.chatInputSet.chatLine.GetText(), "#team up")
        imetest.Key(13)
        self.assertEqual(self.sent.packets, [("team up", chat.CHAT_TYPE_PARTY)])
        self.assertTrue(window.IsEditMode())
        imetest.Key(13)
        self.assertFalse(window.IsEditMode())

    def test_sizing_bar_dragged_below_the_window_snaps_back(self):
        window = self.window()
        window.OpenChat()
        window.btnChatSizing.SetPosition(100, 560)
        window.Refresh()
        self.assertEqual(window.btnChatSizing.GetGlobalPosition(), (100, 500))
        self.assertEqual(window.heightBar, 25)

    def test_view_state_background_grows_and_shrinks(self):
        window = self.window()
        window.visibleLineCount = 5
        with overridden(chat, GetLineStep=lambda chatID: 15, GetVisibleLineCount=lambda chatID: 5):
            window.Refresh()
            self.assertEqual((window.heightBar, window.yBar), (95, 500 + 25 - 95))
            heights = []
            for _ in range(6):
                window.OnRender()
                heights.append(window.curHeightBar)
        self.assertEqual(heights, [9, 17, 24, 31, 37, 42])

    def test_sizing_bar_images_follow_the_style(self):
        for newStyle, left, right, middle in ((False, (-5, 8), (541, 8), (51, 8)), (True, (-6, 19), (578, 19), None)):
            with self.subTest(newStyle=newStyle), overridden(uichat, SOHBET_YENI=newStyle):
                window = self.window()
                window.SetSize(600, 0)
                self.assertEqual(window.imgChatBarLeft.GetLocalPosition(), left)
                self.assertEqual(window.imgChatBarRight.GetLocalPosition(), right)
                if middle:
                    self.assertEqual(window.imgChatBarMiddle.GetLocalPosition(), middle)

    def test_tabs(self):
        window = self.window()
        steps = [(3, {3}), (5, {3, 5}), (3, {5}), (5, {0}), (7, {7}), (0, {0})]
        for key, expected in steps:
            window.SelectLobyButton(0, key)
            self.assertEqual((window.selectedChatTabs, window.chatIndex), (expected, key))
            self.assertEqual(constInfo.CHAT_LAST_SELECTED_TABS, expected)
            self.assertIsNot(constInfo.CHAT_LAST_SELECTED_TABS, window.selectedChatTabs)
        window.SelectLobyButtonWithKey(7)
        self.assertEqual(window.chatIndex, 0)

    def test_auto_chat_pulse(self):
        window = self.window()
        window.OpenChat()
        fx.moveAway()
        alphas = []
        for _ in range(29):
            window.OnUpdate()
            alphas.append(window.autoChatAlpha)
        self.assertEqual(alphas[0], 0.3)
        self.assertAlmostEqual(alphas[-1], 1.0)
        self.assertTrue(window.autoChatFadingOut)
        window._ChatWindow__OnAutoChatOverIn()
        self.assertTrue(window.autoChatToolTip.IsShow())
        window._ChatWindow__OnAutoChatOverOut()
        self.assertFalse(window.autoChatToolTip.IsShow())

    def test_scroll_and_destroy(self):
        window = self.window()
        ends = []
        with overridden(chat, SetEndPos=lambda chatID, pos: ends.append(pos)):
            window.scrollBar.SetScrollBarSize(100)
            window.scrollBar.SetPos(0.25)
            window.OnScroll()
            self.assertAlmostEqual(ends[-1], 0.25, delta=0.01)
            self.assertEqual(window.scrollBarPos, ends[-1])
            window.scrollLock = True
            window.scrollBar.SetPos(0.75)
            window.OnScroll()
        self.assertEqual(ends[-1], window.scrollBarPos)
        self.assertLess(window.scrollBarPos, 0.5)
        window.Destroy()
        window.OnUpdate()
        window.Destroy()
        self.assertEqual((window.btnAutoChat, window.chatInputSet), (0, None))

    def test_input_sets_of_both_windows_advance_together(self):
        window = self.window()
        log = uichat.ChatLogWindow()
        self.addCleanup(log.Destroy)
        log.chatInputSet.chatModeButton.OnMouseLeftButtonUp()
        names = (window.chatInputSet.chatModeButton.buttonText.GetText(),
                 log.chatInputSet.chatModeButton.buttonText.GetText())
        self.assertEqual(names, (localeInfo.CHAT_PARTY,) * 2)


class ChatLogWindowTest(ChatTestCase):
    def window(self):
        window = uichat.ChatLogWindow()
        self.addCleanup(window.Destroy)
        return window

    def test_construction(self):
        window = self.window()
        self.assertFalse(window.IsShow())
        self.assertEqual(window.GetLocalPosition(), (20, 20))
        self.assertEqual((window.GetWidth(), window.GetHeight()), (450, 122))
        self.assertTrue(window.btnAll.IsDown())
        self.assertEqual([b.GetLocalPosition() for b in window.modeButtonList],
                         [(13 + 47 * (i + 1), 24) for i in range(8)])
        self.assertFalse(any(b.IsDown() for b in window.modeButtonList))
        self.assertEqual((window.chatInputSet.GetWidth(), window.chatInputSet.chatLine.userMax), (430, 56))

    def test_filters(self):
        window = self.window()
        for chatType in (chat.CHAT_TYPE_TALKING, chat.CHAT_TYPE_SHOUT, chat.CHAT_TYPE_WHISPER):
            chat.AppendChat(chatType, "line")
        count = lambda: chat.GetLineCount(window.chatID)
        self.assertEqual(count(), 3)
        window.ToggleChatMode(chat.CHAT_TYPE_SHOUT)
        self.assertEqual((count(), window.allChatMode), (2, False))
        window.ToggleChatMode(chat.CHAT_TYPE_SHOUT)
        self.assertEqual(count(), 1)
        window.ToggleAllChatMode()
        self.assertEqual((count(), window.allChatMode), (3, True))

    def test_resize_keeps_the_minimum(self):
        window = self.window()
        window.btnSizing.SetPosition(100, 106)
        window.OnResize()
        self.assertEqual(window.btnSizing.GetLocalPosition(), (434, 106))
        window.btnSizing.SetPosition(441, 50)
        window.OnResize()
        self.assertEqual(window.btnSizing.GetLocalPosition(), (441, 104))
        window.OnResize()
        self.assertEqual((window.GetWidth(), window.GetHeight(), window.chatInputSet.chatLine.userMax), (457, 120, 57))

    def test_escape_and_hyperlinks(self):
        window = self.window()
        window.Open()
        self.assertTrue(window.IsShow())
        self.assertTrue(window.OnPressEscapeKey())
        self.assertFalse(window.IsShow())
        interface = Interface()
        window.BindInterface(interface)
        with overridden(ui, GetHyperlink=lambda: ""):
            window.OnMouseLeftButtonDown()
        with overridden(ui, GetHyperlink=lambda: "item:19"), overridden(app, IsPressed=lambda key: False):
            window.OnMouseLeftButtonDown()
        self.assertEqual(interface.hyperlinks, ["item:19"])
        window.Destroy()
        window.Close()


if __name__ == "__main__":
    unittest.main()
