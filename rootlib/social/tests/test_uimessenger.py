"""The messenger window over the real messenger and guild state and window manager: rows and
groups, the list built from the engine's callbacks, placing and scrolling, selection and the
actions with their dialogs (the common dialogs and the tooltip are recording stand-ins)."""
import builtins
import sys
import types
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden

import guild  # noqa: E402
import messenger  # noqa: E402
import net  # noqa: E402
import uimessenger  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

_contexts = []


class Dialog:
    """A recording stand-in for the common question and input dialogs."""
    made = []

    def __init__(self):
        self.calls = []
        self.text = ""
        Dialog.made.append(self)

    def __getattr__(self, name):
        def call(*args):
            self.calls.append((name,) + args)
        return call

    def GetText(self):
        return self.text

    def accept(self):
        return [call for call in self.calls if call[0] == "SetAcceptEvent"][0][1]()

    def cancel(self):
        return [call for call in self.calls if call[0] == "SetCancelEvent"][0][1]()


class ToolTip:
    def __init__(self, width):
        self.lines = []
        self.shown = False

    def SetTitle(self, text):
        self.lines.append(text)

    def AppendTextLine(self, text):
        self.lines.append(text)

    def ResizeToolTip(self):
        pass

    def ShowToolTip(self):
        self.shown = True

    def HideToolTip(self):
        self.shown = False


def setUpModule():
    fx.startDevice(640, 480)
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    standIns = {"uiCommon": types.SimpleNamespace(QuestionDialog=Dialog, InputDialog=Dialog),
                "uiToolTip": types.SimpleNamespace(ToolTip=ToolTip)}
    _contexts.append(_ModulesOverride(standIns))
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    messenger.SetMessengerHandler(None)
    fx.stopDevice()


class _ModulesOverride:
    def __init__(self, modules):
        self.modules = modules
        self.saved = {}

    def __enter__(self):
        for name, module in self.modules.items():
            self.saved[name] = sys.modules.get(name)
            sys.modules[name] = module

    def __exit__(self, *exc):
        for name, module in self.saved.items():
            if module is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = module


class Requests:
    NAMES = ("SendMessengerAddByNamePacket", "SendMessengerAddBlockByNamePacket", "SendMessengerRemovePacket",
             "SendMessengerRemoveBlockPacket", "SendGuildRemoveMemberPacket")

    def __init__(self):
        self.calls = []
        self.patch = overridden(net, **{name: self.recorder(name) for name in self.NAMES})

    def recorder(self, name):
        real = getattr(net, name)

        def record(*args):
            self.calls.append((name,) + args)
            return real(*args)
        return record


class MessengerTestCase(unittest.TestCase):
    def setUp(self):
        Dialog.made.clear()
        self.requests = Requests()
        self.requests.patch.__enter__()
        self.addCleanup(self.requests.patch.__exit__, None, None, None)
        self.whispers = []

    def window(self, show=True):
        window = uimessenger.MessengerWindow()
        window.SetWhisperButtonEvent(self.whispers.append)
        if show:
            window.Show()
        self.addCleanup(window.Destroy)
        return window

    def names(self, window):
        return [item.GetName() for item in window.showingItemList]


class RowTest(MessengerTestCase):
    def test_rows_and_groups(self):
        window = self.window(show=False)
        group = window.groupList[uimessenger.FRIEND]
        first, second, third = (group.AppendMember(name, name) for name in ("ab", "Kara", "Mira"))
        self.assertEqual((first.GetWidth(), first.GetHeight(), first.GetStepWidth()), (36, 16, 15))
        self.assertFalse(first.IsOnline() or first.CanWhisper())
        second.Online()
        self.assertEqual(group.GetLoginMemberList(), [second])
        self.assertEqual(group.GetLogoutMemberList(), [first, third])
        group.RemoveMember(second)
        group.RemoveMember(second)
        self.assertEqual(group.memberList, [first, third])
        self.assertIsNone(group.FindMember("Kara"))
        first.SetName("")
        self.assertEqual((first.GetName(), first.text.GetText(), first.GetWidth()), ("", "ab", 36))
        self.assertEqual(group.GetStepWidth(), 0)

    def test_love_point_tooltip(self):
        window = self.window(show=False)
        row = window.groupList[uimessenger.FRIEND].AppendMember("Kara", "Kara")
        row.OnMouseOverIn()
        self.assertIsNone(row.lovePointToolTip)
        row.SetLovePoint(0)
        row.OnMouseOverIn()
        self.assertEqual(row.lovePointToolTip.lines, ["Kara", localeInfo.AFF_LOVE_POINT % 0])
        self.assertTrue(row.lovePointToolTip.shown)
        row.OnMouseOverOut()
        self.assertFalse(row.lovePointToolTip.shown)

    def test_guild_member_removal_rule(self):
        window = self.window(show=False)
        row = window.groupList[uimessenger.GUILD].AppendMember("Kara", "Kara")
        cases = [("", 1, 1, True), ("Rivals", 1, 1, False), ("", 0, 1, False), ("", 1, 0, False)]
        for enemy, authority, member, expected in cases:
            with self.subTest(enemy=enemy, authority=authority, member=member), \
                    overridden(guild, GetEnemyGuildName=lambda slot: enemy if slot == 5 else "",
                               MainPlayerHasAuthority=lambda bits: authority, IsMemberByName=lambda name: member):
                self.assertIs(row.CanRemove(), expected)


class ListTest(MessengerTestCase):
    def test_engine_callbacks_build_the_list(self):
        window = self.window()
        window.OnLogin(0, "Kara")
        window.OnLogin(0, "Mira")
        window.OnLogout(0, "Kara")
        friends = window.groupList[uimessenger.FRIEND]
        self.assertEqual([row.GetName() for row in friends.memberList], ["Kara", "Mira"])
        empty = localeInfo.MESSENGER_EMPTY_LIST
        self.assertEqual(self.names(window), [localeInfo.MESSENGER_FRIEND, "Mira", "Kara", localeInfo.MESSENGER_GUILD,
                                              empty, localeInfo.MESSENGER_BLOCK, empty])
        window.OnLogin(1, "Tarik")
        window.OnLogin(1, "Tarik", "Tarik the Second")
        self.assertEqual([row.GetName() for row in window.groupList[uimessenger.GUILD].memberList],
                         ["Tarik the Second"])
        window.OnRemoveList(0, "nobody")
        window.OnRemoveList(0, "Mira")
        self.assertEqual([row.GetName() for row in friends.memberList], ["Kara"])
        window.OnRemoveAllList(1)
        self.assertEqual(self.names(window)[2:4], [localeInfo.MESSENGER_GUILD, empty])
        with self.assertRaises(IndexError):
            window.OnLogin(7, "Kara")

    def test_the_engine_lists_call_the_window(self):
        window = self.window()
        window.OnLogin(uimessenger.BLOCK, "Troll")
        self.assertIn("Troll", self.names(window))
        messenger.RemoveBlock("Troll")
        self.assertNotIn("Troll", self.names(window))

    def test_placing_and_scrolling(self):
        window = self.window()
        self.assertEqual((window.GetHeight(), window.showingPageSize), (310, 234))
        for i in range(12):
            window.OnLogin(0, "friend%02d" % i)
        rows = window.showingItemList
        self.assertEqual(len(rows), 17)
        shown = [row for row in rows if row.IsShow()]
        self.assertEqual([row.GetLocalPosition()[1] for row in shown], list(range(40, 241, 20)))
        self.assertEqual(rows[1].GetLocalPosition()[0], 35)
        self.assertTrue(window.scrollBar.IsShow())
        with overridden(window.scrollBar, GetPos=lambda: 0.5):
            window.OnScroll()
        self.assertEqual(window.startLine, 3)
        window.resizeButton.SetPosition(0, 139)
        window.OnResizeDialog()
        self.assertEqual((window.resizeButton.GetLocalPosition()[1], window.GetHeight()), (140, 310))
        window.OnResizeDialog()
        self.assertEqual((window.GetHeight(), window.showingPageSize), (150, 74))

    def test_closed_group_shows_its_header_only(self):
        window = self.window()
        window.OnLogin(0, "Kara")
        friends = window.groupList[uimessenger.FRIEND]
        window.OnSelectItem(friends)
        self.assertFalse(friends.IsOpen())
        self.assertEqual(self.names(window)[:2], [localeInfo.MESSENGER_FRIEND, localeInfo.MESSENGER_GUILD])
        window.OnSelectItem(friends)
        self.assertTrue(friends.IsOpen())

    def test_lover(self):
        window = self.window()
        window.OnUpdateLovePoint(80)
        window.OnAddLover("Ayla", 50)
        lover = window.familyGroup.GetLover()
        self.assertEqual(self.names(window)[:2], [localeInfo.MESSENGER_FAMILY, "Ayla"])
        self.assertEqual((lover.lovePoint, lover.IsOnline()), (50, False))
        window.OnLoginLover()
        window.OnUpdateLovePoint(80)
        self.assertEqual((lover.lovePoint, lover.IsOnline()), (80, True))
        window.ClearLoverInfo()
        self.assertEqual(self.names(window)[0], localeInfo.MESSENGER_FRIEND)


class ActionTest(MessengerTestCase):
    def test_selection_enables_the_buttons(self):
        window = self.window()
        window.OnLogin(0, "Kara")
        window.OnLogout(0, "Mira")
        friends = window.groupList[uimessenger.FRIEND]
        kara, mira = friends.memberList
        enabled = {}
        for name in ("whisperButton", "removeButton"):
            button = getattr(window, name)
            button.Enable = lambda name=name: enabled.__setitem__(name, True)
            button.Disable = lambda name=name: enabled.__setitem__(name, False)
        cases = [(kara, True, True), (mira, False, True), (friends, False, False)]
        for item, whisper, remove in cases:
            window.OnSelectItem(item)
            self.assertEqual((enabled["whisperButton"], enabled["removeButton"]), (whisper, remove))
        window.OnSelectItem(friends)
        window.OnSelectItem(mira)
        window.OnDoubleClickItem(mira)
        self.assertEqual(self.whispers, [])
        window.OnSelectItem(kara)
        window.OnDoubleClickItem(kara)
        self.assertFalse(mira.isSelected)
        self.assertEqual(self.whispers, ["Kara"])

    def test_removing_a_friend(self):
        window = self.window()
        window.OnLogin(0, "Kara")
        kara = window.groupList[uimessenger.FRIEND].memberList[0]
        window.OnSelectItem(window.groupList[uimessenger.FRIEND])
        window.OnPressRemoveButton()
        self.assertEqual(Dialog.made, [])
        window.OnSelectItem(window.groupList[uimessenger.FRIEND])
        window.OnSelectItem(kara)
        window.OnPressRemoveButton()
        dialog = Dialog.made[-1]
        self.assertIn(("SetText", localeInfo.MESSENGER_DO_YOU_DELETE), dialog.calls)
        dialog.accept()
        self.assertEqual(self.requests.calls, [("SendMessengerRemovePacket", "Kara", "Kara")])
        self.assertEqual(window.groupList[uimessenger.FRIEND].memberList, [])
        self.assertIsNone(window.selectedItem)
        self.assertIn(("Close",), dialog.calls)

    def test_adding_a_friend_and_a_block(self):
        window = self.window()
        for opener, accepted in ((window.OnPressAddFriendButton, "SendMessengerAddByNamePacket"),
                                 (window.OnPressAddBlockButton, "SendMessengerAddBlockByNamePacket")):
            opener()
            Dialog.made[-1].text = ""
            self.assertTrue(Dialog.made[-1].accept())
            opener()
            Dialog.made[-1].text = "Kara"
            Dialog.made[-1].accept()
            self.assertEqual(self.requests.calls[-1], (accepted, "Kara"))
            opener()
            self.assertTrue(Dialog.made[-1].cancel())
        self.assertEqual(len(self.requests.calls), 2)

    def test_guild_button_and_escape(self):
        window = self.window()
        calls = []
        window.SetGuildButtonEvent(lambda: calls.append(1))
        window.OnPressGuildButton()
        window.questionDialog = Dialog()
        window.Hide = lambda: calls.append("hidden")
        self.assertTrue(window.OnPressEscapeKey())
        self.assertEqual((calls, window.questionDialog), ([1, "hidden"], None))


if __name__ == "__main__":
    unittest.main()
