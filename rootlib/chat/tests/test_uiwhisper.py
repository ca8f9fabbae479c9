"""Whisper conversations over the real chat state and window manager: the dialog's layout,
sizes, target and name-entry states, sending with its echo and hyperlink, the requests about
the partner, the whisper button's label, and the game master's bulk whisper window."""
import builtins
import unittest

import configfixture
import controlfixture as fx
from uifixture import ui, overridden

import app  # noqa: E402
import chat  # noqa: E402
import chr  # noqa: E402
import ime  # noqa: E402
import messenger  # noqa: E402
import net  # noqa: E402
import player  # noqa: E402
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402
import uiwhisper  # noqa: E402
import uiwhisperadmin  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

_contexts = []


def setUpModule():
    fx.startDevice(640, 480)
    ime.Enable()
    # Layouts come from the built-in layout modules, as the client runs them.
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts[-1].__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    ime.Disable()
    chat.Clear()
    fx.stopDevice()


class Requests:
    """Records the requests the windows hand to the net module and passes each one on."""
    NAMES = ("SendWhisperPacket", "SendChatPacket", "SendMessengerAddByNamePacket",
             "SendMessengerAddBlockByNamePacket", "SendMessengerRemoveBlockPacket", "SendBulkWhisperPacket")

    def __init__(self):
        self.calls = []
        self.patches = [overridden(net, **{name: self.recorder(name) for name in self.NAMES})]

    def recorder(self, name):
        real = getattr(net, name)

        def record(*args):
            self.calls.append((name,) + args)
            return real(*args)
        return record


class Owner:
    """A recording stand-in for the interface owner's side of the dialog."""

    def __init__(self):
        self.events = []

    def MinimizeWhisperDialog(self, name):
        self.events.append(("minimize", name))

    def CloseWhisperDialog(self, name):
        self.events.append(("close", name))

    def RegisterTemporaryWhisperDialog(self, name):
        self.events.append(("accept", name))

    def MakeHyperlinkTooltip(self, hyperlink):
        self.events.append(("tooltip", hyperlink))


class WhisperTestCase(unittest.TestCase):
    def setUp(self):
        chat.Clear()
        self.requests = Requests()
        self.owner = Owner()
        self.patches = self.requests.patches + [overridden(chr, IsGameMaster=lambda vid: False),
                                                overridden(player, GetName=lambda: "Hero")]
        for patch in self.patches:
            patch.__enter__()

    def tearDown(self):
        for patch in reversed(self.patches):
            patch.__exit__(None, None, None)
        for _ in range(8):
            wndMgr.KillFocus()
        wndMgrTest.Update()

    def dialog(self, target=None):
        dialog = uiwhisper.WhisperDialog(self.owner.MinimizeWhisperDialog, self.owner.CloseWhisperDialog)
        dialog.BindInterface(self.owner)
        dialog.LoadDialog()
        self.addCleanup(dialog.Destroy)
        if target is not None:
            dialog.OpenWithTarget(target)
            dialog.Show()
        return dialog


class WhisperDialogTest(WhisperTestCase):
    def test_loaded_dialog(self):
        dialog = self.dialog()
        self.assertEqual((dialog.GetWidth(), dialog.GetHeight()), (300, 200))
        self.assertEqual(dialog.chatLine.max, 99)
        self.assertFalse(dialog.gamemasterMark.IsShow())
        self.assertEqual(dialog.resizeButton.GetLocalPosition(), (280, 180))
        for name in ("titleName", "titleNameEdit", "closeButton", "scrollBar", "chatLine", "minimizeButton",
                     "reportViolentWhisperButton", "acceptButton", "sendButton", "board", "editBar",
                     "gamemasterMark", "blockButton"):
            self.assertIsNotNone(getattr(dialog, name), name)

    def test_resizing(self):
        dialog = self.dialog("Kara")
        cases = [((250, 180), (280, 180), (300, 200)), ((380, 120), (380, 150), (300, 200)),
                 ((380, 230), (380, 230), (400, 250))]
        for handle, settled, size in cases:
            dialog.resizeButton.SetPosition(*handle)
            dialog.ResizeWhisperDialog()
            self.assertEqual(dialog.resizeButton.GetLocalPosition(), settled)
            self.assertEqual((dialog.GetWidth(), dialog.GetHeight()), size)
        self.assertEqual(dialog.chatLine.max, 147)
        self.assertEqual(dialog.closeButton.GetLocalPosition(), (376, 12))

    def test_target_state(self):
        with overridden(messenger, IsFriendByName=lambda name: 0):
            dialog = self.dialog("Kara")
        self.assertEqual((dialog.targetName, dialog.titleName.GetText()), ("Kara", "Kara"))
        self.assertFalse(dialog.titleNameEdit.IsShow() or dialog.acceptButton.IsShow())
        self.assertFalse(dialog.reportViolentWhisperButton.IsShow())
        self.assertTrue(dialog.minimizeButton.IsShow() and dialog.blockButton.IsShow())
        self.assertTrue(dialog.friendButton.IsShow())
        dialog.AddFrind()
        self.assertEqual(self.requests.calls, [("SendMessengerAddByNamePacket", "Kara")])
        self.assertFalse(dialog.friendButton.IsShow())
        with overridden(messenger, IsFriendByName=lambda name: 1):
            friendDialog = self.dialog("Mira")
        self.assertIsNone(friendDialog.friendButton)

    def test_sending_echoes_with_a_hyperlink(self):
        dialog = self.dialog("Kara")
        echoes = []
        with overridden(chat, AppendWhisper=lambda kind, name, text: echoes.append((kind, name, text))):
            dialog.chatLine.SetText("look at http://a.example now")
            dialog.SendWhisper()
            dialog.SendWhisper()
        self.assertEqual(self.requests.calls, [("SendWhisperPacket", "Kara", "look at http://a.example now")])
        self.assertEqual(echoes, [(chat.WHISPER_TYPE_CHAT, "Kara",
                                   "Hero : look at |cFF00C0FC|h|Hweb:httpXxXa.example|hhttp://a.example|h|r now")])
        self.assertEqual(dialog.chatLine.GetText(), "")

    def test_insulting_message_stays_and_is_not_sent(self):
        dialog = self.dialog("Kara")
        dialog.chatLine.SetText("bad")
        with overridden(net, IsInsultIn=lambda text: True):
            dialog.SendWhisper()
        self.assertEqual(self.requests.calls, [])
        self.assertEqual(dialog.chatLine.GetText(), "bad")
        self.assertEqual(chat.GetLineCount(chat.CHAT_SET_CHAT_WINDOW), 1)

    def test_name_entry_state(self):
        dialog = self.dialog()
        dialog.OpenWithoutTarget(self.owner.RegisterTemporaryWhisperDialog)
        self.assertEqual(dialog.targetName, 0)
        self.assertTrue(dialog.titleNameEdit.IsShow() and dialog.acceptButton.IsShow())
        self.assertFalse(dialog.minimizeButton.IsShow() or dialog.blockButton.IsShow())
        dialog.chatLine.SetText("typed before a name")
        dialog.SendWhisper()
        dialog.titleNameEdit.SetText("Kara")
        dialog.AcceptTarget()
        self.assertEqual(self.owner.events, [("accept", "Kara")])
        dialog.titleNameEdit.SetText("")
        dialog.AcceptTarget()
        self.assertEqual(self.owner.events[-1], ("close", 0))
        self.assertFalse(dialog.IsShow())

    def test_minimize_keeps_and_close_drops_the_conversation(self):
        dialog = self.dialog("Kara")
        chat.AppendWhisper(chat.WHISPER_TYPE_CHAT, "Kara", "Kara : hello")
        self.assertTrue(dialog.OnPressEscapeKey())
        self.assertEqual(self.owner.events, [("minimize", "Kara")])
        cleared = []
        with overridden(chat, ClearWhisper=cleared.append):
            dialog.Close()
        self.assertEqual((self.owner.events[-1], cleared), (("close", "Kara"), ["Kara"]))

    def test_requests_about_the_partner(self):
        dialog = self.dialog("Kara")
        removed = []
        with overridden(messenger, RemoveBlock=removed.append):
            dialog.blockTarget()
            dialog.unblockTarget()
        dialog.ReportViolentWhisper()
        dialog.IgnoreTarget()
        self.assertEqual(removed, ["Kara"])
        self.assertEqual(self.requests.calls, [
            ("SendMessengerAddBlockByNamePacket", "Kara"), ("SendMessengerRemoveBlockPacket", "Kara", "Kara"),
            ("SendChatPacket", "/reportviolentwhisper Kara"), ("SendChatPacket", "/ignore Kara")])
        system = self.dialog(localeInfo.SYSTEM)
        self.requests.calls.clear()
        system.blockTarget()
        system.AddFrind()
        self.assertEqual(self.requests.calls, [])

    def test_hyperlink_clicks_and_game_master_look(self):
        dialog = self.dialog("Kara")
        pasted = []
        with overridden(ui, GetHyperlink=lambda: "item:19"), overridden(ime, PasteString=pasted.append):
            with overridden(app, IsPressed=lambda key: key == app.DIK_LALT):
                dialog.OnMouseLeftButtonDown()
            with overridden(app, IsPressed=lambda key: False):
                dialog.OnMouseLeftButtonDown()
        self.assertEqual((len(pasted), self.owner.events), (1, [("tooltip", "item:19")]))
        dialog.SetGameMasterLook()
        self.assertTrue(dialog.gamemasterMark.IsShow())

    def test_destroy_drops_the_events(self):
        dialog = self.dialog("Kara")
        dialog.Destroy()
        self.assertIsNone(dialog.eventMinimize)
        self.assertIsNone(dialog.chatLine)


class WhisperButtonTest(WhisperTestCase):
    def test_the_name_stays_visible(self):
        button = uiwhisper.WhisperButton()
        button.ShowToolTip()
        button.HideToolTip()
        button.SetToolTipTextWithColor("Kara", 0xFFFFA200)
        self.assertTrue(button.ToolTipText.IsShow())
        button.HideToolTip()
        self.assertTrue(button.ToolTipText.IsShow())
        button.SetToolTipText("Mira")
        self.assertEqual(button.ToolTipText.GetText(), "Mira")


class AdminWhisperManagerTest(WhisperTestCase):
    def manager(self):
        manager = uiwhisperadmin.AdminWhisperManager()
        manager.Close()
        self.addCleanup(manager.Destroy)
        return manager

    def test_only_game_masters_open_it(self):
        manager = self.manager()
        board = manager.UI_Elements["MainBoard"]
        manager.OpenWindow()
        self.assertFalse(board.IsShow())
        with overridden(chr, IsGameMaster=lambda vid: True):
            manager.OpenWindow()
            self.assertTrue(board.IsShow())
            manager.OpenWindow()
            self.assertFalse(board.IsShow())

    def test_sending(self):
        manager = self.manager()
        line = manager.UI_Elements["Message_Editline"]
        info = manager.UI_Elements["Info_Text"]
        line.SetText("   ")
        manager._AdminWhisperManager__SendFunc()
        self.assertEqual(self.requests.calls, [])
        line.SetText("  hello  all ")
        manager._AdminWhisperManager__SendFunc()
        self.assertEqual(self.requests.calls, [("SendBulkWhisperPacket", "hello$$all")])
        self.assertEqual(info.GetText(), localeInfo.AUTO_MESSAGE_SEND_INFO_ADMIN)
        self.assertEqual(line.GetText(), "  hello  all ")
        manager._AdminWhisperManager__RefreshFunc()
        self.assertEqual((line.GetText(), info.GetText()), ("", localeInfo.AUTO_MESSAGE_INFO_ADMIN))
        self.assertTrue(manager.UI_Elements["MainBoard"].OnPressEscapeKey())


if __name__ == "__main__":
    unittest.main()
