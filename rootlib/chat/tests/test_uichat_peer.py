"""Chat and whispers against the protocol peer: the account logs in at the peer's game server
through the real network layer and enters the game; a line typed into the chat window's edit
line goes to the peer and comes back as the hero's talk into the chat window's lines, and a
whisper typed into the whisper dialog comes back from its partner to the game window, which
hands it to the whisper conversation."""
import builtins
import gc
import unittest

import chat
import chr
import chrmgr
import ime
import net
# Before any module reads a text: the real locale modules over the sample data set's texts.
import configfixture
import charselfixture as cx
import peerfixture
import controlfixture as fx
from uifixture import overridden, SCREEN_WIDTH, SCREEN_HEIGHT
from test_uiwhisper import Owner

import imetest  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402
import uichat  # noqa: E402
import uiwhisper  # noqa: E402

_LOADED_FOR_THEIR_BODIES = (configfixture,)
# The peer's hero: its character number and the race of its model.
HERO_VID = 1000
HERO_RACE = 0
ENTER = 13
# The server's type of a whisper between two players.
WHISPER_BETWEEN_PLAYERS = 0

_contexts = []


def setUpModule():
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    ime.Enable()
    # Layouts come from the built-in layout modules, as the client runs them.
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts[-1].__enter__()


def tearDownModule():
    while _contexts:
        _contexts.pop().__exit__(None, None, None)
    ime.Disable()
    uichat.DestroyChatInputSetWindow()
    chat.Clear()
    cx.releasePhaseWindows()
    gc.collect()
    fx.stopDevice()


class GameWindow(object):
    """The game phase window's whisper callback, as the game window and the interface owner
    pass it on: into the conversation with the partner."""

    def __init__(self):
        self.whispers = []

    def OnRecvWhisper(self, kind, name, line):
        self.whispers.append((kind, name, line))
        chat.AppendWhisper(kind, name, line)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: None


class ChatPeerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.peer = peerfixture.Peer()
        cls.game = GameWindow()
        net.SetPhaseWindow(net.PHASE_WINDOW_GAME, cls.game)
        peerfixture.logIn(cls.peer, peerfixture.Phases())
        # The hero's race has a (modelless) entry, so the world the peer sends makes him a
        # character the chat lines can name as their speaker.
        chrmgr.CreateRace(HERO_RACE)
        chrmgr.SelectRace(HERO_RACE)
        net.SendSelectCharacterPacket(0)
        assert peerfixture.pumpUntil(lambda: net.GetMainActorVID() == HERO_VID)
        net.SendEnterGamePacket()
        assert peerfixture.pumpUntil(lambda: chr.HasInstance(HERO_VID))

    @classmethod
    def tearDownClass(cls):
        net.Disconnect()
        net.ClearPhaseWindow(net.PHASE_WINDOW_GAME, cls.game)
        net.SetHandler(0)
        cls.peer.close()

    def setUp(self):
        chat.Clear()
        self.addCleanup(self.releaseFocus)

    def releaseFocus(self):
        for _ in range(8):
            wndMgr.KillFocus()
        wndMgrTest.Update()

    def chatLines(self):
        return chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW)

    def test_a_typed_chat_line_comes_back_into_the_chat_window(self):
        window = uichat.ChatWindow()
        self.addCleanup(window.Destroy)
        window.SetSize(window.CHAT_WINDOW_WIDTH, 0)
        window.SetPosition(100, 500)
        window.SetHeight(200)
        window.Refresh()
        window.Show()
        window.OpenChat()
        before = len(self.peer.lines())
        imetest.Type("hello all")
        imetest.Key(ENTER)
        self.assertTrue(peerfixture.pumpUntil(lambda: self.chatLines() == 1), self.peer.lines()[before:])
        chatRecord = peerfixture.chat("hello all", chat.CHAT_TYPE_TALKING)
        self.assertEqual(self.peer.lines()[before:], [chatRecord.hex()])
        # An empty return sends nothing and closes the edit line; no other line arrives.
        imetest.Key(ENTER)
        self.assertFalse(window.IsEditMode())
        self.peer.nothingMore()
        self.assertEqual(self.peer.lines()[before:], [chatRecord.hex()])
        self.assertEqual(self.chatLines(), 1)

    def test_a_whisper_comes_back_from_its_partner(self):
        owner = Owner()
        dialog = uiwhisper.WhisperDialog(owner.MinimizeWhisperDialog, owner.CloseWhisperDialog)
        self.addCleanup(dialog.Destroy)
        dialog.BindInterface(owner)
        dialog.LoadDialog()
        dialog.OpenWithTarget("Kara")
        dialog.Show()
        self.game.whispers.clear()
        with overridden(player, GetName=lambda: "Hero"):
            dialog.chatLine.SetFocus()
            imetest.Type("hi there")
            imetest.Key(ENTER)
        self.assertTrue(peerfixture.pumpUntil(lambda: self.game.whispers), self.peer.lines()[-1:])
        self.assertEqual(self.game.whispers, [(WHISPER_BETWEEN_PLAYERS, "Kara", "Kara : hi there")])
        self.assertEqual(dialog.chatLine.GetText(), "")
        self.assertEqual(self.chatLines(), 0, "a whisper is no chat line")


if __name__ == "__main__":
    unittest.main()
