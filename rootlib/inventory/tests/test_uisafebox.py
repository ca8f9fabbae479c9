"""The storage windows over the real window manager, item table, player items and safebox module:
the safebox's pages, check-in, moves, money, pick-up and take-out with their shortcuts and the
distance watch; the mall's grid, take-out and refusals; the password dialog and the password
change dialog, whose typed passwords go out once and are not kept."""
import contextlib
import gc
import os
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamedatafixture import itemRecord, loadItems
from gamefixture import RecordingStandIn, recordedEngineModule
from bootstrapfixture import SAMPLE

import app  # noqa: E402
import ime  # noqa: E402
import imetest  # noqa: E402
import item  # noqa: E402
import pack  # noqa: E402
import player  # noqa: E402
import safebox  # noqa: E402
import ui  # noqa: E402
import wndMgr  # noqa: E402
import uiSafebox  # noqa: E402

L = localeInfo = configfixture.localeInfo
POTION, SWORD, CHEST = 27001, 19, 50011


def setUpModule():
    sx.startDevice()
    ime.Enable()
    loadItems([itemRecord(POTION, "Potion"), itemRecord(SWORD, "Sword", itemType=item.ITEM_TYPE_WEAPON, size=3),
               itemRecord(CHEST, "Chest", itemType=item.ITEM_TYPE_GIFTBOX)])
    # The packs: the sample data set's password dialog layout, here in the test's own folder.
    name = SAMPLE.shop_layouts.PASSWORD_LAYOUT_NAME
    os.makedirs(os.path.dirname(name), exist_ok=True)
    with open(name, "w", encoding="cp1252") as stream:
        stream.write(SAMPLE.shop_layouts.password_layout())


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


class Storage(object):
    """The storage contents as the server's records leave them in the engine."""

    def __init__(self, size=27):
        self.size = size
        self.items = {}
        self.mall = {}
        self.mallSize = 45
        self.money = 0

    def readers(self):
        def entry(table, position, field, limit):
            if position >= limit:
                return None
            return table.get(position, (0, 0))[field]
        return dict(GetItemID=lambda pos: entry(self.items, pos, 0, self.size * 5),
                    GetItemCount=lambda pos: entry(self.items, pos, 1, self.size * 5),
                    GetMallItemID=lambda slot: entry(self.mall, slot, 0, self.mallSize),
                    GetMallItemCount=lambda slot: entry(self.mall, slot, 1, self.mallSize),
                    GetMallSize=lambda: self.mallSize, GetMoney=lambda: self.money)


class Keys(object):
    def __init__(self):
        self.held = set()

    def IsPressed(self, key):
        return key in self.held


class Cursor(object):
    def __init__(self):
        self.shape = app.NORMAL

    def GetCursor(self):
        return self.shape


class StorageCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.stack.enter_context(overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0))
        self.storage = Storage()
        self.keys = Keys()
        self.cursor = Cursor()
        self.position = [100.0, 200.0, 0.0]
        self.stack.enter_context(overridden(safebox, **self.storage.readers()))
        self.stack.enter_context(overridden(app, IsPressed=self.keys.IsPressed, GetCursor=self.cursor.GetCursor))
        self.stack.enter_context(overridden(player, GetMainCharacterPosition=lambda: tuple(self.position)))
        self.stack.enter_context(overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile))
        self.net = self.stack.enter_context(recordedEngineModule(uiSafebox, "net"))
        self.snd = self.stack.enter_context(recordedEngineModule(uiSafebox, "snd"))
        self.wnd = self.stack.enter_context(recordedEngineModule(ui, "wndMgr"))
        self.chat = RecordingStandIn(CHAT_TYPE_INFO=1)
        self.mouse = RecordingStandIn(results={"isAttached": 0, "GetAttachedItemIndex": 0})
        self.stack.enter_context(overridden(uiSafebox, chat=self.chat))
        self.stack.enter_context(overridden(uiSafebox.mouseModule, mouseController=self.mouse))
        self.tooltip = RecordingStandIn()
        self.interface = RecordingStandIn()
        self.cells = set()

    def tearDown(self):
        # The window manager hands the focus back to the window that held it before.
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.window = None
        self.wnd = None
        for cell in self.cells:
            player.SetItemData(cell, 0, 0)
        gc.collect()
        self.stack.close()

    def carry(self, slotType, position, vnum=POTION, count=1):
        self.mouse.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position,
                                  GetAttachedItemIndex=vnum, GetAttachedItemCount=count)

    def drawn(self, grid):
        hWnd, shown = grid.hWnd, {}
        for name, args in self.wnd.calls:
            if not args or args[0] != hWnd:
                continue
            if name == "SetSlot":
                shown[args[1]] = [args[2], 0]
            elif name == "SetSlotCount" and args[1] in shown:
                shown[args[1]][1] = args[2]
            elif name == "ClearSlot":
                shown.pop(args[1], None)
        return {slot: tuple(value) for slot, value in shown.items()}

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]


class SafeboxWindowTest(StorageCase):
    def setUp(self):
        super().setUp()
        self.window = uiSafebox.SafeboxWindow()
        self.window.BindInterface(self.interface)
        self.window.SetItemToolTip(self.tooltip)
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        super().tearDown()

    def test_page_tabs_by_size(self):
        # rows -> tab labels and their offsets from the centred place
        cases = [(0, ["I"], [0]), (17, ["I"], [0]), (18, ["I", "II"], [-26, 26]),
                 (27, ["I", "II", "III"], [-52, 0, 52]), (90, ["I", "II", "III"], [-52, 0, 52])]
        for size, labels, offsets in cases:
            with self.subTest(size=size):
                self.window.ShowWindow(size)
                tabs = self.window.pageButtonList
                self.assertEqual([tab.GetText() for tab in tabs], labels)
                self.assertEqual([tab.GetLocalPosition() for tab in tabs], [(x, 85) for x in offsets])
                self.assertTrue(tabs[0].IsDown())
                self.assertEqual(self.window.curPageIndex, 0)
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (176, 418))
        self.assertEqual(self.window.wndItem.GetSlotCount(), 45)

    def test_pages_show_their_global_positions(self):
        self.storage.items.update({0: (SWORD, 1), 45: (POTION, 2), 46: (POTION, 1), 89: (SWORD, 3)})
        self.window.ShowWindow(27)
        self.window.RefreshSafebox()
        self.assertEqual(self.drawn(self.window.wndItem), {0: (SWORD, 0)})
        sx.clickAt(self.window.pageButtonList[1])
        self.assertEqual(self.window.curPageIndex, 1)
        self.assertEqual(self.drawn(self.window.wndItem), {0: (POTION, 2), 1: (POTION, 0), 44: (SWORD, 3)})
        self.window.SelectPage(2)
        self.assertEqual(self.drawn(self.window.wndItem), {})
        self.window.OverInItem(4)
        self.assertEqual(self.tooltip.named("SetSafeBoxItem"), [(94,)])

    def test_drops_on_an_empty_slot(self):
        self.window.ShowWindow(27)
        self.window.SelectPage(1)
        self.carry(player.SLOT_TYPE_SAFEBOX, 3)
        self.window.SelectEmptySlot(10)
        self.carry(player.SLOT_TYPE_INVENTORY, 7)
        self.window.SelectEmptySlot(11)
        self.carry(player.SLOT_TYPE_INVENTORY, 0, vnum=player.ITEM_MONEY, count=5000)
        self.window.SelectEmptySlot(12)
        self.assertEqual(self.net.called("SendSafeboxItemMovePacket"), [(3, 55, 0)])
        self.assertEqual(self.net.called("SendSafeboxCheckinPacket"), [(player.INVENTORY, 7, 56)])
        self.assertEqual(self.net.called("SendSafeboxSaveMoneyPacket"), [(5000,)])
        self.assertEqual(self.snd.called("PlaySound"), [("sound/ui/money.wav",)])
        self.assertEqual(len(self.mouse.named("DeattachObject")), 3)

    def test_refused_drops(self):
        self.window.ShowWindow(9)
        with overridden(player, IsAntiFlagBySlot=lambda cell, flag: cell == 7 and flag == item.ANTIFLAG_SAFEBOX):
            self.carry(player.SLOT_TYPE_INVENTORY, 7)
            self.window.SelectEmptySlot(0)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.SAFEBOX_ANTIFLAG)])
        self.assertEqual(len(self.mouse.named("DeattachObject")), 1)
        self.carry(player.SLOT_TYPE_SKILL, 7)
        self.window.SelectEmptySlot(0)
        self.assertEqual(len(self.mouse.named("DeattachObject")), 1)
        self.mouse.results["isAttached"] = 0
        self.window.SelectEmptySlot(0)
        self.assertEqual([call for call in self.net.calls if call[0].startswith("SendSafebox")], [])

    def test_clicks_on_a_filled_slot(self):
        self.storage.items[50] = (SWORD, 1)
        self.window.ShowWindow(27)
        self.window.SelectPage(1)
        self.carry(player.SLOT_TYPE_INVENTORY, 7)
        self.window.SelectItemSlot(5)
        self.carry(player.SLOT_TYPE_INVENTORY, 0, vnum=player.ITEM_MONEY, count=70)
        self.window.SelectItemSlot(5)
        self.assertEqual(self.net.called("SendSafeboxSaveMoneyPacket"), [(70,)])
        self.assertEqual(self.net.called("SendSafeboxCheckinPacket"), [])
        self.assertEqual(len(self.mouse.named("DeattachObject")), 2)
        self.mouse.results["isAttached"] = 0
        for shape, line in ((app.SELL, L.SAFEBOX_SELL_DISABLE_SAFEITEM), (app.BUY, L.SHOP_BUY_INFO)):
            self.cursor.shape = shape
            self.window.SelectItemSlot(5)
            self.assertEqual(self.chat.named("AppendChat")[-1], (1, line))
        self.assertEqual(self.mouse.named("AttachObject"), [])
        self.cursor.shape = app.NORMAL
        self.window.SelectItemSlot(5)
        self.assertEqual(self.mouse.named("AttachObject"), [(self.window, player.SLOT_TYPE_SAFEBOX, 50, SWORD)])
        self.assertEqual(self.snd.called("PlaySound")[-1], ("sound/ui/pick.wav",))

    def test_using_a_slot(self):
        self.storage.items.update({46: (CHEST, 1)})
        self.window.ShowWindow(27)
        self.window.SelectPage(1)
        # keys held -> what a right click on local slot 1 does
        with overridden(item, HasDropInfo=lambda vnum, main: True):
            for held in ({app.DIK_LALT}, {app.DIK_LCONTROL, app.DIK_LSHIFT}, {app.DIK_LALT, app.DIK_LSHIFT}, set()):
                self.keys.held = held
                self.window.UseItemSlot(1)
        self.assertEqual(self.interface.calls, [("OpenChestDropWindow", CHEST, True),
                         ("OpenChestDropWindow", CHEST, False), ("InstantSearch", "Chest")])
        self.assertEqual(self.net.called("SendSafeboxCheckoutPacket"), [(46,)])
        self.assertEqual(len(self.mouse.named("DeattachObject")), 4)

    def test_money_from_the_safebox(self):
        self.window.OpenPickMoneyDialog()
        self.assertFalse(self.window.dlgPickMoney.IsShow())
        self.storage.money = 900
        self.window.OpenPickMoneyDialog()
        self.assertTrue(self.window.dlgPickMoney.IsShow())
        self.window.OnPickMoney(300)
        self.assertEqual(self.mouse.named("AttachMoney"), [(self.window, player.SLOT_TYPE_SAFEBOX, 300)])
        self.carry(player.SLOT_TYPE_INVENTORY, 0, vnum=player.ITEM_MONEY, count=40)
        self.window.OpenPickMoneyDialog()
        self.assertEqual(self.net.called("SendSafeboxSaveMoneyPacket"), [(40,)])

    def test_closing(self):
        self.window.ShowWindow(9)
        # (dx, dy) -> shown afterwards
        for (dx, dy), shown in (((1000, 0), True), ((0, -1000), True), ((1001, 0), False)):
            with self.subTest(move=(dx, dy)):
                self.position[:] = [100.0 + dx, 200.0 + dy, 9000.0]
                self.window.OnUpdate()
                self.assertEqual(bool(self.window.IsShow()), shown)
        self.assertEqual(self.sent(), ["/safebox_close"])
        self.window.ShowWindow(9)
        self.window.OnChangePassword()
        sx.clickAt(self.window.GetChild("ExitButton"))
        self.assertTrue(self.window.dlgChangePassword.IsShow())
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertEqual(self.sent(), ["/safebox_close"] * 3)
        self.window.ShowWindow(9)
        self.window.CommandCloseSafebox()
        self.assertFalse(self.window.IsShow() or self.window.dlgChangePassword.IsShow())
        self.assertEqual(self.tooltip.named("HideToolTip"), [()])
        self.assertEqual(len(self.sent()), 3)


class MallWindowTest(StorageCase):
    def setUp(self):
        super().setUp()
        self.window = uiSafebox.MallWindow()
        self.window.interface = self.interface
        self.window.SetItemToolTip(self.tooltip)
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        super().tearDown()

    def test_one_page_of_45_whatever_the_size(self):
        for size in (0, 3, 45):
            with self.subTest(size=size):
                self.window.ShowWindow(size)
                self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (176, 373))
                self.assertEqual(self.window.wndBoard.GetHeight(), 370)
                self.assertEqual(self.window.wndItem.GetSlotCount(), 45)

    def test_refresh_pick_up_and_refusals(self):
        self.storage.mall.update({0: (POTION, 1), 1: (POTION, 0), 2: (SWORD, 2)})
        self.storage.mallSize = 3
        self.window.ShowWindow(3)
        self.window.RefreshMall()
        self.assertEqual(self.drawn(self.window.wndItem), {0: (POTION, 0), 1: (POTION, 0), 2: (SWORD, 2)})
        self.window.SelectEmptySlot(5)
        self.window.SelectItemSlot(2)
        self.assertEqual(self.mouse.named("AttachObject"), [(self.window, player.SLOT_TYPE_MALL, 2, SWORD)])
        self.carry(player.SLOT_TYPE_INVENTORY, 7)
        self.window.SelectEmptySlot(5)
        self.window.SelectItemSlot(2)
        self.assertEqual(self.chat.named("AppendChat"), [(1, L.MALL_CANNOT_INSERT)] * 2)
        self.assertEqual(len(self.mouse.named("AttachObject")), 1)
        self.window.OverInItem(2)
        self.assertEqual(self.tooltip.named("SetMallItem"), [(2,)])

    def test_taking_out(self):
        self.storage.mall[4] = (CHEST, 1)
        with overridden(item, HasDropInfo=lambda vnum, main: False):
            for held in ({app.DIK_LALT}, {app.DIK_LALT, app.DIK_LSHIFT}, {app.DIK_LCONTROL}):
                self.keys.held = held
                self.window.UseItemSlot(4)
        self.assertEqual(self.interface.calls, [("InstantSearch", "Chest")])
        self.assertEqual(self.net.called("SendMallCheckoutPacket"), [(4,)])

    def test_closing(self):
        self.window.ShowWindow(45)
        self.position[:] = [900.0, 1000.0, 0.0]
        self.window.OnUpdate()
        self.assertTrue(self.window.IsShow())
        self.position[:] = [1101.0, 200.0, 0.0]
        self.window.OnUpdate()
        self.assertFalse(self.window.IsShow())
        self.window.ShowWindow(45)
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertEqual(self.sent(), ["/mall_close", "/mall_close"])
        self.window.CommandCloseMall()
        self.assertEqual(len(self.sent()), 2)
        self.assertEqual(self.tooltip.named("HideToolTip"), [()])


class PasswordDialogTest(StorageCase):
    def setUp(self):
        super().setUp()
        self.window = uiSafebox.PasswordDialog()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        super().tearDown()

    def test_the_password_goes_out_once_and_is_not_kept(self):
        # prefix set by the caller (None: never set) and typed text -> the chat line sent
        cases = [(None, "", "/safebox_password "), (None, "1234", "/safebox_password 1234"),
                 ("/mall_password ", "98", "/mall_password 98"), ("/safebox_password ", "x", "/safebox_password x")]
        for prefix, typed, line in cases:
            with self.subTest(prefix=prefix, typed=typed):
                if prefix is not None:
                    self.window.SetSendMessage(prefix)
                self.window.SetTitle(L.PASSWORD_TITLE)
                self.window.ShowDialog()
                self.assertEqual(self.window.passwordValue.GetText(), "")
                self.assertTrue(self.window.passwordValue.IsFocus())
                self.window.passwordValue.SetText(typed)
                self.assertTrue(self.window.passwordValue.OnIMEReturn())
                self.assertEqual(self.sent()[-1], line)
                self.assertFalse(self.window.IsShow())
                self.assertEqual(self.window.passwordValue.GetText(), "")
        self.assertEqual(self.window.titleName.GetText(), L.PASSWORD_TITLE)

    def test_cancel_and_close_send_nothing_and_forget_the_text(self):
        for close in (lambda: sx.clickAt(self.window.cancelButton), self.window.passwordValue.OnPressEscapeKey,
                      lambda: sx.clickAt(self.window.GetChild("titlebar").btnClose), self.window.CloseDialog):
            self.window.ShowDialog()
            self.window.passwordValue.SetText("secret")
            close()
            self.assertFalse(self.window.IsShow())
            self.assertEqual(self.window.passwordValue.GetText(), "")
        self.assertEqual(self.sent(), [])

    def test_typed_passwords_hold_six_characters_and_leave_the_editor_empty(self):
        self.window.ShowDialog()
        imetest.Type("1234567")
        self.assertEqual(self.window.passwordValue.GetText(), "123456")
        imetest.Key(13)
        self.assertEqual(self.sent(), ["/safebox_password 123456"])
        self.assertEqual((self.window.passwordValue.GetText(), ime.GetText()), ("", ""))


class ChangePasswordDialogTest(StorageCase):
    def setUp(self):
        super().setUp()
        self.window = uiSafebox.ChangePasswordDialog()
        self.window.LoadDialog()
        self.window.Hide()

    def tearDown(self):
        self.window.Close()
        self.window.dlgMessage.Hide()
        self.window.Destroy()
        super().tearDown()

    def fill(self, old, new, check):
        self.window.Open()
        self.window.oldPassword.SetText(old)
        self.window.newPassword.SetText(new)
        self.window.newPasswordCheck.SetText(check)

    def fields(self):
        return (self.window.oldPassword.GetText(), self.window.newPassword.GetText(),
                self.window.newPasswordCheck.GetText())

    def test_matching_entries_are_sent_and_forgotten(self):
        cases = [(("111", "222", "222"), "/safebox_change_password 111 222"),
                 (("111", "", ""), "/safebox_change_password 111 "), (("", "", ""), "/safebox_change_password  ")]
        for (old, new, check), line in cases:
            with self.subTest(line=line):
                self.fill(old, new, check)
                sx.clickAt(self.window.GetChild("accept_button"))
                self.assertEqual(self.sent()[-1], line)
                self.assertFalse(self.window.IsShow())
                self.assertEqual(self.fields(), ("", "", ""))

    def test_differing_entries_are_refused(self):
        self.fill("111", "abc", "ABC")
        self.window.OnAccept()
        self.assertEqual(self.sent(), [])
        self.assertTrue(self.window.dlgMessage.IsShow())
        self.assertEqual(self.window.dlgMessage.GetChild("message").GetText(), L.SAFEBOX_WRONG_PASSWORD)
        self.assertEqual(self.fields(), ("111", "abc", "ABC"))
        sx.clickAt(self.window.dlgMessage.GetChild("accept"))
        self.assertFalse(self.window.dlgMessage.IsShow())
        self.assertEqual(self.fields(), ("111", "", ""))
        self.assertTrue(self.window.newPassword.IsFocus())

    def test_the_focus_ring_and_the_keys(self):
        self.fill("1", "2", "2")
        self.assertTrue(self.window.oldPassword.IsFocus())
        self.window.oldPassword.OnIMEReturn()
        self.assertTrue(self.window.newPassword.IsFocus())
        self.window.newPassword.OnIMETab()
        self.assertTrue(self.window.newPasswordCheck.IsFocus())
        self.window.newPasswordCheck.OnIMETab()
        self.assertTrue(self.window.oldPassword.IsFocus())
        self.window.OnNextFocus(7)
        self.assertTrue(self.window.oldPassword.IsFocus())
        self.window.newPasswordCheck.OnIMEReturn()
        self.assertEqual(self.sent(), ["/safebox_change_password 1 2"])
        self.fill("1", "2", "2")
        self.assertTrue(self.window.newPassword.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        self.assertEqual(self.fields(), ("", "", ""))
        self.assertEqual(len(self.sent()), 1)


if __name__ == "__main__":
    unittest.main()
