"""The offline-shop module's frame over the real window manager and the real common dialogs:
the module body under its switches, the shared functions (dates, Roman page numbers, typed
prices and their 64-bit bound, filters, attribute labels, item hashes), the teardown of window
trees without deepening the stack, the window base class with its dialogs, the board frame in
both variants, the list board and the brown scroll bar."""
import contextlib
import datetime
import gc
import importlib
import sys
import time
import types
import unittest

import app
import ime
import player
import wndMgr
import zubshop

import checkoutfixture
import configfixture
import gamefixture as gx
import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, localeInfo

uizubshop = importlib.import_module("uizubshop")

# Imported for its body: the real locale module loads the sample data set's texts.
_LOADED_FOR_THEIR_BODIES = (configfixture,)


def setUpModule():
    global _pictures
    sx.startDevice()
    ime.Enable()
    _pictures = sx.pictures()
    _pictures.__enter__()


def tearDownModule():
    _pictures.__exit__(None, None, None)
    ime.Disable()
    sx.stopDevice()


@contextlib.contextmanager
def freshModule(appValues=None, **moduleValues):
    """The module body run anew under the given switches; the module imported before comes
    back afterwards. Module constants are patched into the source's namespace before the class
    definitions by running the body with them pre-set through the app module."""
    names = [name for name in sys.modules if name.lower() == "uizubshop"]
    saved = {name: sys.modules.pop(name) for name in names}
    try:
        with overridden(app, **(appValues or {})):
            module = importlib.import_module("uizubshop")
        yield module
    finally:
        for name in [name for name in sys.modules if name.lower() == "uizubshop"]:
            del sys.modules[name]
        sys.modules.update(saved)


class Tracer(object):
    def __init__(self):
        self.lines = []
        self.errors = []

    def Tracen(self, text):
        self.lines.append(text)

    def TraceError(self, text):
        self.errors.append(text)


class Typed(object):
    """What the player typed into a money input."""

    def __init__(self, zave, cheque=""):
        self.zave = zave
        self.cheque = cheque

    def GetText(self):
        return self.zave

    def GetCheque(self):
        return self.cheque


class Row(uizubshop.ZubrakShopWindow):
    def __init__(self):
        uizubshop.ZubrakShopWindow.__init__(self)
        self.SetSize(100, 20)
        self.shown = None

    def Setup(self, element):
        self.shown = element


class Board(uizubshop.ZubshopBoardWithTitleBar):
    def __init__(self):
        uizubshop.ZubshopBoardWithTitleBar.__init__(self)
        self.closed = 0
        self.opened = 0

    def Open(self):
        self.opened += 1
        self.Show()

    def Close(self):
        self.closed += 1
        self.Hide()


def makeBoard(boardClass=Board):
    """A board without the slide animation, so showing and hiding take effect at once."""
    with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0):
        return boardClass()


class MoneyInput(object):
    """Stands in for the money input with its cheque line, which the common dialogs have only
    when the engine's cheque switch is on."""

    def __init__(self):
        self.calls = []
        self.text = ""
        self.cheque = ""

    def __getattr__(self, name):
        return lambda *args: self.calls.append((name,) + args)

    def SetValue(self, value):
        self.text = str(value)

    def SetCheque(self, value):
        self.cheque = str(value)

    def GetText(self):
        return self.text

    def GetCheque(self):
        return self.cheque


class ModuleBodyTest(unittest.TestCase):
    def test_constants_as_shipped(self):
        m = uizubshop
        self.assertEqual((m.AUCTION_MIN_RAISE_PERCENTAGE, m.RESTORE_DURATION_COST, m.MOVE_SHOP_ENTITY_COST,
                          m.SLOT_SIZE, m.MIN_OFFER_PCT, m.ZAVE_PER_CHEQUE, m.ENABLE_DEFAULT_UI_BOARD),
                         (10, 100000, 1000000, 32, 30, 100000000, 1))
        self.assertEqual(m.ENABLE_CHEQUE_SYSTEM, app.ENABLE_CHEQUE_SYSTEM)
        self.assertIs(m.locale, localeInfo)
        self.assertFalse(hasattr(m.ZubshopBoardWithTitleBar, "SIDE_MARGIN"))
        self.assertEqual(m.ZubrakShopWindow.HALIGN_SETTER,
                         {"center": ui.Window.SetWindowHorizontalAlignCenter,
                          "right": ui.Window.SetWindowHorizontalAlignRight})
        self.assertEqual(m.ZubrakShopWindow.VALIGN_SETTER,
                         {"center": ui.Window.SetWindowVerticalAlignCenter,
                          "bottom": ui.Window.SetWindowVerticalAlignBottom})
        self.assertEqual(m.ScrollBarBrown.MiddleBar.ADRESS_GUI, "scrollbar_ex/")

    def test_a_missing_cheque_switch_reads_as_off(self):
        saved = app.ENABLE_CHEQUE_SYSTEM
        del app.ENABLE_CHEQUE_SYSTEM
        try:
            with freshModule() as module:
                self.assertEqual(module.ENABLE_CHEQUE_SYSTEM, 0)
        finally:
            app.ENABLE_CHEQUE_SYSTEM = saved

    def test_the_import_registers_no_board_and_makes_no_window(self):
        before = zubshop.GetBusinessBoard()
        with freshModule():
            self.assertIs(zubshop.GetBusinessBoard(), before)

    def test_classes_and_methods_follow_their_switches(self):
        with freshModule({"EXTEND_ZUBSHOP_PRO": 0}) as module:
            self.assertFalse(hasattr(module, "ZubrakShopNotificationView"))
            self.assertFalse(hasattr(module, "ZubrakShopNotificationBoard"))
            for name in ("_OnClickMoveShopButton", "_OnAcceptMoveShopQuestion", "_RefreshMarkedSlots",
                         "AppendRemovingItemSlot", "SetEditedMarkedSlotInfo", "OnUpdate", "SetNotificationCounter",
                         "SetNotifications"):
                self.assertFalse(hasattr(module.ZubrakShopBusinessBoard, name), name)
            self.assertFalse(hasattr(module.ZubrakShopGuestBoard, "_OnAcceptBuyAllQuestion"))
            # Only its caller, the control and right click, needs the switch; the accept event is always there.
            self.assertTrue(hasattr(module.ZubrakShopBusinessBoard, "_OnAcceptRemoveAllSimilarItems"))
            self.assertFalse(hasattr(module.ZubrakSearchShopBoard, "SetOpenWhisper"))
        with freshModule({"EXTEND_ZUBSHOP_ULTIMATE": 0}) as module:
            self.assertEqual(module.ZubrakShopBusinessBoard.PAGE_SIZE, 150)
            self.assertFalse(hasattr(module.ZubrakShopBusinessBoard, "PAGE_COUNT"))
            self.assertFalse(hasattr(module.ZubrakShopGuestBoard, "PAGE_SIZE"))
            for name in ("ZubshopCheckBox", "ZubrakShopSkinListView", "ZubrakShopSkinBoard"):
                self.assertFalse(hasattr(module, name), name)
            self.assertFalse(hasattr(module.ZubrakSearchShopBoard, "RequestOpenSellerShop"))
        with freshModule({"QEL_ZUBSHOP_SEARCH_PREMIUM": 1, "EXTEND_ZUBSHOP_ULTIMATE": 0}) as module:
            self.assertFalse(hasattr(module.ZubrakSearchShopBoard, "_OnSortByPrice"))
        with freshModule({"QEL_ZUBSHOP_SEARCH_PREMIUM": 1}) as module:
            self.assertTrue(hasattr(module.ZubrakSearchShopBoard, "ActiveSortByPriceFeature"))
        with freshModule({"ENABLE_WOLFMAN_CHARACTER": 1}) as module:
            board = module.ZubrakSearchShopBoard
            self.assertEqual((len(board.SUBTYPE_WEAPON), len(board.SUBTYPE_ARMOR)), (9, 6))
            self.assertIs(board.SUB_TYPES[1], board.SUBTYPE_WEAPON)
        board = uizubshop.ZubrakSearchShopBoard
        self.assertEqual((len(board.SUBTYPE_WEAPON), len(board.SUBTYPE_ARMOR)), (8, 5))
        self.assertEqual(len(board.SUB_TYPES), 12)
        self.assertIsInstance(board.SUB_TYPES[0], tuple)
        self.assertEqual(uizubshop.ZubrakShopSafeboxBoard.GRID_COLUMNS, 9)

    def test_the_mouse_wheel_method_follows_its_switch(self):
        with freshModule({"ENABLE_MOUSEWHEEL_EVENT": 0}) as module:
            self.assertNotIn("OnMouseWheel", vars(module.ScrollBarBrown))
        self.assertIn("OnMouseWheel", vars(uizubshop.ScrollBarBrown))


class FunctionsTest(unittest.TestCase):
    def setUp(self):
        self.tracer = Tracer()
        patch = overridden(uizubshop, dbg=self.tracer)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def test_debug_fills_placeholders_only_with_values(self):
        uizubshop.debug("{}-{}", 1, 2)
        uizubshop.debug("{}-{}")
        self.assertEqual(self.tracer.lines, ["1-2", "{}-{}"])

    def test_debug_stack_leaves_itself_out(self):
        uizubshop.debugStack()
        self.assertTrue(self.tracer.lines)
        self.assertIn("test_debug_stack_leaves_itself_out", self.tracer.lines[-1])
        self.assertFalse(any("in debugStack" in line for line in self.tracer.lines))

    def test_rome_numbers(self):
        for number, text in ((1, "I"), (4, "IV"), (9, "IX"), (10, "X"), (0, "X"), (11, "X"), (-1, "X")):
            self.assertEqual(uizubshop.RomeNumber(number), text)

    def test_dates_near_today_read_as_words_others_as_numbers(self):
        today = datetime.datetime.now().replace(hour=23, minute=59, second=0, microsecond=0)
        cases = (
            (today, localeInfo.ZUBSHOP_DATETIME_TODAY.format(23, 59)),
            (today - datetime.timedelta(days=1), localeInfo.ZUBSHOP_DATETIME_YESTERDAY.format(23, 59)),
            (today + datetime.timedelta(days=1), localeInfo.ZUBSHOP_DATETIME_TOMORROW.format(23, 59)),
            (datetime.datetime(2005, 3, 5, 9, 7), "05/03/05 09:07"),
        )
        for moment, text in cases:
            with self.subTest(moment=moment):
                self.assertEqual(uizubshop.DatetimeFormat(time.mktime(moment.timetuple())), text)
        self.assertNotEqual(localeInfo.ZUBSHOP_DATETIME_TODAY.format(1, 2), localeInfo.ZUBSHOP_DATETIME_TODAY)

    def test_a_date_out_of_range_is_logged_and_gives_no_value(self):
        self.assertIsNone(uizubshop.DatetimeFormat(10 ** 20))
        self.assertEqual(len(self.tracer.errors), 1)
        self.assertTrue(self.tracer.errors[0].endswith(": %d" % 10 ** 20))

    def test_screen_size(self):
        self.assertEqual(uizubshop.GetScreenSize(), (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight()))

    def test_typed_prices(self):
        cases = (("10K", (True, (10000,))), ("5k", (True, (5000,))), ("2kk", (True, (2000000,))),
                 ("1k5", (True, (10005,))), ("", (False, None)), ("abc", (False, None)), ("-5", (False, None)),
                 ("1 000", (False, None)), ("0", (False, None)), ("1.5", (False, None)))
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=0):
            for text, result in cases:
                with self.subTest(text=text):
                    self.assertEqual(uizubshop.ExtractInputPrice(Typed(text)), result)
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1):
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("", "1")), (True, (0, 1)))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("7", "x")), (True, (7, 0)))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("0", "0")), (False, None))

    def test_a_price_beyond_the_signed_64_bit_range_is_refused(self):
        top = str(2 ** 63 - 1)
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=0):
            self.assertEqual(uizubshop.ExtractInputPrice(Typed(top)), (True, (2 ** 63 - 1,)))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed(str(2 ** 63))), (False, None))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("9" * 40 + "k")), (False, None))
        # The requests carry zave and cheques as one amount: their worth must fit too.
        cheques, zave = divmod(2 ** 63 - 1, uizubshop.ZAVE_PER_CHEQUE)
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1):
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("1", str(2 ** 63))), (False, None))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed(str(zave), str(cheques))), (True, (zave, cheques)))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed(str(zave + 1), str(cheques))), (False, None))
            self.assertEqual(uizubshop.ExtractInputPrice(Typed("", str(cheques + 1))), (False, None))
        self.assertEqual(len(self.tracer.errors), 5)

    def test_an_engine_without_cheques_leaves_the_player_none(self):
        self.assertFalse(hasattr(player, "GetCheque"))
        rich = type("Player", (), {"GetElk": staticmethod(lambda: 10 ** 9)})
        with overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1, player=rich):
            self.assertEqual(uizubshop._OfferRefusal(3500, 1, 10000, 1),
                             localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_NOT_ENOUGH_MONEY)
            self.assertIsNone(uizubshop._OfferRefusal(3500, 0, 10000, 0))

    def test_filters_in_use(self):
        cases = ((((0, 0), (0, 0)), False), (((0, 0), (5, 0)), True), (("",), False), (([0],), True),
                 ((0, ((0, (0, 3)),)), True), ((), False))
        for value, result in cases:
            with self.subTest(value=value):
                self.assertIs(uizubshop.IsUsingFilter(value), result)

    def test_a_deeply_nested_filter_needs_no_deep_stack(self):
        value = (0,)
        for _ in range(sys.getrecursionlimit() * 2):
            value = (value,)
        self.assertFalse(uizubshop.IsUsingFilter(value))

    def test_attribute_labels_keep_the_allowed_types_cleaned(self):
        table = {1: lambda value: "Max HP +%d" % value, 26: "Left out", 3: "Vit: 10%d", 200: "Unknown"}
        with overridden(uizubshop.uitooltip.ItemToolTip, AFFECT_DICT=table):
            settings = uizubshop.GetAttributeSettings()
        self.assertEqual(settings, [(0, localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_ATTR), (1, "Max HP"),
                                    (3, "Vit 1d")])

    def test_the_real_attribute_table_gives_only_allowed_types(self):
        types = [entry[0] for entry in uizubshop.GetAttributeSettings()]
        self.assertEqual(types[0], 0)
        self.assertEqual(types[1:], sorted(types[1:]))
        self.assertTrue(set(types[1:]) <= uizubshop._FILTER_ATTRIBUTE_TYPES)
        self.assertNotIn(26, types)

    def test_ctrl_and_shift_on_either_side(self):
        for held, ctrl, shift in (((), False, False), ((app.DIK_RCONTROL,), True, False),
                                  ((app.DIK_LCONTROL,), True, False), ((app.DIK_LSHIFT,), False, True),
                                  ((app.DIK_RSHIFT,), False, True)):
            with overridden(app, IsPressed=lambda key: 1 if key in held else 0):
                self.assertEqual(bool(uizubshop.IsPressingCTRL()), ctrl)
                self.assertEqual(bool(uizubshop.IsPressingSHIFT()), shift)

    def test_the_inventory_hash_equals_the_engine_hash_of_the_same_item(self):
        sockets = (1, 2, 3, 4)
        attrs = ((1, 100), (2, -5), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0))
        standIn = type("Player", (), {
            "VAREK_SOCKET_MAX_NUM": 4, "ATTRIBUTE_SLOT_MAX_NUM": 7,
            "GetItemIndex": staticmethod(lambda window, position: 19),
            "GetItemCount": staticmethod(lambda window, position: 3),
            "GetItemVarekSocket": staticmethod(lambda window, position, index: sockets[index]),
            "GetItemAttribute": staticmethod(lambda window, position, index: attrs[index]),
        })
        with overridden(uizubshop, player=standIn):
            self.assertEqual(uizubshop.GetInventoryItemHash(1, 5), zubshop.GetItemHash(19, 3, sockets, attrs))
        self.assertEqual(player.VAREK_SOCKET_MAX_NUM, 4)


class Plain(ui.Window):
    destroyed = 0

    def Destroy(self):
        Plain.destroyed += 1


class Holder(uizubshop.ZubrakShopWindow):
    pass


class TeardownTest(unittest.TestCase):
    def test_values_that_are_no_windows_are_left_alone(self):
        bag = types.SimpleNamespace()
        child = Holder()
        bag.child = child
        for value in (None, 3, "text", bag):
            uizubshop.SelfDestroyObject(value)
        self.assertIs(bag.child, child)
        self.assertFalse(hasattr(bag, "_SelfDestroyed"))
        self.assertFalse(getattr(child, "_SelfDestroyed", False))
        self.assertEqual(uizubshop._teardownQueue, [])

    def test_each_kind_of_reference_is_cleared_and_plain_data_kept(self):
        board = Holder()
        child = Holder()
        other = Plain()
        plain = Plain()
        board.child = child
        board.pair = (child, 3)
        board.numbers = {"a": 1}
        board.named = {"x": Holder(), "y": plain}
        board.parentProxy = uizubshop.proxy(other)
        board.event = board.Toggle
        board.function = makeBoard
        board.anonymous = lambda: 1
        board.record = {"id": 4, "items": [1, 2]}
        board.count = 0
        before = Plain.destroyed
        uizubshop.SelfDestroyObject(board)
        self.assertTrue(board._SelfDestroyed)
        self.assertIsNone(board.child)
        self.assertEqual(board.pair, ())
        self.assertEqual(board.numbers, {"a": 1})
        self.assertEqual(board.named, {})
        self.assertIsNone(board.parentProxy)
        self.assertIsNone(board.event)
        self.assertIs(board.function, makeBoard)
        self.assertEqual(board.anonymous(), 1)
        self.assertEqual(board.record, {"id": 4, "items": [1, 2]})
        self.assertTrue(child._SelfDestroyed)
        # The plain window is walked, not destroyed through its own Destroy.
        self.assertTrue(plain._SelfDestroyed)
        self.assertEqual(Plain.destroyed, before)
        self.assertFalse(getattr(other, "_SelfDestroyed", False))

    def test_two_boards_holding_each_other_are_torn_down_once(self):
        first, second = Holder(), Holder()
        first.other, second.other = second, first
        calls = []
        for board in (first, second):
            board.Destroy = (lambda original, board: lambda: (calls.append(board), original()))(board.Destroy, board)
        uizubshop.SelfDestroyObject(first)
        self.assertTrue(first._SelfDestroyed and second._SelfDestroyed)
        self.assertIsNone(first.other)
        self.assertIsNone(second.other)

    def test_a_deep_window_tree_needs_no_deep_stack(self):
        top = Holder()
        window = top
        chain = [top]
        for _ in range(sys.getrecursionlimit() * 2):
            window.child = Holder()
            window = window.child
            chain.append(window)
        uizubshop.SelfDestroyObject(top)
        self.assertTrue(all(window._SelfDestroyed for window in chain))
        self.assertTrue(all(getattr(window, "child", None) is None for window in chain))

    def test_a_container_holding_itself_is_walked_once(self):
        board = Holder()
        loop = []
        loop.append(loop)
        loop.append(Holder())
        board.loop = loop
        uizubshop.SelfDestroyObject(board)
        self.assertEqual(board.loop, [])

    def test_a_failing_child_ends_the_walk_and_a_second_call_does_not_retry(self):
        class Failing(uizubshop.ZubrakShopWindow):
            def Destroy(self):
                raise RuntimeError("child")
        board = Holder()
        board.child = Failing()
        with self.assertRaises(RuntimeError):
            uizubshop.SelfDestroyObject(board)
        uizubshop.SelfDestroyObject(board)
        self.assertIsNotNone(board.child)
        # The queue is empty again: another window tears down normally.
        other = Holder()
        other.child = Holder()
        uizubshop.SelfDestroyObject(other)
        self.assertIsNone(other.child)

    def test_a_proxy_whose_target_is_gone_is_dropped(self):
        board = Holder()
        target = Holder()
        board.parentProxy = uizubshop.proxy(target)
        board.kept = [uizubshop.proxy(target), 3]
        del target
        gc.collect()
        uizubshop.SelfDestroyObject(board)
        self.assertIsNone(board.parentProxy)
        self.assertEqual(board.kept, [])

    def test_proxies(self):
        board = Holder()
        self.assertFalse(uizubshop.IsProxy(board))
        self.assertTrue(uizubshop.IsProxy(uizubshop.proxy(board)))
        self.assertTrue(hasattr(uizubshop.IsProxy, "test"))


class BaseClassTest(unittest.TestCase):
    def setUp(self):
        self.board = makeBoard()
        self.board.SetSize(300, 200)
        self.board.Show()

    def tearDown(self):
        self.board.Destroy()
        gc.collect()

    def test_create_widget(self):
        plain = self.board.CreateWidget(ui.Window)
        self.assertTrue(plain.IsShow())
        self.assertEqual(plain.GetLocalPosition(), (0, 0))
        hidden = self.board.CreateWidget(ui.Window, 5, 6, show=False, size=(30, 20))
        self.assertFalse(hidden.IsShow())
        self.assertEqual((hidden.GetWidth(), hidden.GetHeight(), hidden.GetLocalPosition()), (30, 20, (5, 6)))
        placed = self.board.CreateWidget(ui.Window, 1, 2, pos=(8, 59), parent=plain)
        self.assertEqual(placed.GetLocalPosition(), (8, 59))
        self.assertEqual(placed.GetGlobalPosition()[0] - plain.GetGlobalPosition()[0], 8)
        with self.assertRaises(ValueError):
            self.board.CreateWidget(ui.Window, pos=(1, 2, 3))

    def test_alignments(self):
        right = self.board.CreateWidget(ui.Window, 5, 5, size=(50, 10), halign="right", valign="bottom")
        twin = self.board.CreateWidget(ui.Window, size=(50, 10))
        twin.SetWindowHorizontalAlignRight()
        twin.SetWindowVerticalAlignBottom()
        twin.SetPosition(5, 5)
        self.assertEqual(right.GetGlobalPosition(), twin.GetGlobalPosition())
        self.assertNotEqual(right.GetGlobalPosition()[0] - self.board.GetGlobalPosition()[0], 5)
        left = self.board.CreateWidget(ui.Window, 5, 5, size=(50, 10), halign="left", valign="top")
        centred = self.board.CreateWidget(ui.Window, 0, 0, size=(50, 10), halign="center", valign="center")
        (bx, by) = self.board.GetGlobalPosition()
        self.assertEqual(left.GetGlobalPosition(), (bx + 5, by + 5))
        self.assertEqual(centred.GetGlobalPosition(), (bx + 125, by + 95))

    def test_the_question_dialog_is_made_once_and_reset_at_each_opening(self):
        accepted = []
        self.board.OpenQuestionDialog("first question", lambda: accepted.append(1))
        dialog = self.board.questionDialog
        self.assertTrue(dialog.IsShow())
        self.assertEqual(dialog.textLine.GetText(), "first question")
        self.assertEqual(dialog.GetWidth(), dialog.textLine.GetTextSize()[0] + 40)
        self.board.OpenQuestionDialog("a much longer second question than before", lambda: accepted.append(2))
        self.assertIs(self.board.questionDialog, dialog)
        self.assertEqual(self.board._dialogs, [dialog])
        self.assertEqual(dialog.GetWidth(), dialog.textLine.GetTextSize()[0] + 40)
        sx.clickAt(dialog.cancelButton)
        self.assertFalse(dialog.IsShow())
        self.assertEqual(accepted, [])

    def test_the_popup_closes_itself_after_six_seconds(self):
        now = [100.0]
        with overridden(app, GetTime=lambda: now[0]):
            self.board.OpenPopupDialog("refused")
            popup = self.board.popupDialog
            self.assertTrue(popup.IsShow())
            now[0] = 105.9
            popup.OnUpdate()
            self.assertTrue(popup.IsShow())
            now[0] = 106.1
            popup.OnUpdate()
            self.assertFalse(popup.IsShow())

    def test_the_money_input_shows_no_zero(self):
        self.board.OpenMoneyInputDialog(lambda: None)
        self.assertEqual(self.board.moneyInputDialog.GetText(), "")
        self.board.OpenMoneyInputDialog(lambda: None, value=1500)
        self.assertEqual(self.board.moneyInputDialog.GetText(), "1500")

    def test_the_real_money_input_without_cheques(self):
        self.board.OpenMoneyInputDialog(lambda: None)
        dialog = self.board.moneyInputDialog
        self.assertTrue(dialog.IsShow())
        self.assertEqual(dialog.GetText(), "")
        self.board.OpenMoneyInputDialog(lambda: None, value=1500)
        self.assertEqual(dialog.GetText(), "1500")

    def test_large_amounts_carry_into_cheques_only_with_the_switch(self):
        cases = ((2500000000, 0, (2100000000, 4)), (2147483648, 0, (2047483648, 1)), (2147483647, 0, (2147483647, 0)),
                 (2500000000, 1, (2500000000, 0)))
        for value, nocheque, (zave, cheques) in cases:
            with self.subTest(value=value, nocheque=nocheque), overridden(uizubshop, ENABLE_CHEQUE_SYSTEM=1), \
                    overridden(uizubshop.uicommon, MoneyInputDialog=MoneyInput):
                board = makeBoard()
                board.OpenMoneyInputDialog(lambda: None, value=value, nocheque=nocheque)
                dialog = board.moneyInputDialog
                self.assertEqual(dialog.GetText(), str(zave))
                self.assertEqual(dialog.GetCheque(), str(cheques) if cheques else "")
                self.assertEqual([call[0] for call in dialog.calls],
                                 ["SetTitle", "HideCheque" if nocheque else "ShowCheque", "Open", "SetAcceptEvent",
                                  "SetCancelEvent"])
                board.moneyInputDialog = None
                board.Destroy()

    def test_dialogs_follow_raising_and_hiding_but_not_showing(self):
        self.board.OpenQuestionDialog("question", lambda: None)
        tooltip = self.board.GetToolTip()
        self.assertIs(self.board.GetToolTip(), tooltip)
        self.assertEqual(tooltip.itemVnum, 1)
        tooltip.Show()
        self.board.Hide()
        self.assertFalse(self.board.questionDialog.IsShow())
        self.assertFalse(tooltip.IsShow())
        self.board.Show()
        self.assertFalse(self.board.questionDialog.IsShow())

    def test_openers_make_a_dialog_or_tooltip_whose_attribute_holds_no_value(self):
        opens = (("questionDialog", lambda board: board.OpenQuestionDialog("question", lambda: None)),
                 ("popupDialog", lambda board: board.OpenPopupDialog("popup")),
                 ("moneyInputDialog", lambda board: board.OpenMoneyInputDialog(lambda: None)),
                 ("itemToolTip", lambda board: board.GetToolTip()))
        for name, opener in opens:
            with self.subTest(name=name):
                board = makeBoard()
                self.addCleanup(board.Destroy)
                setattr(board, name, None)
                opener(board)
                self.assertIsNotNone(getattr(board, name))
                self.assertEqual(board._dialogs, [getattr(board, name)])

    def test_toggle(self):
        self.board.Toggle()
        self.assertEqual((self.board.closed, self.board.IsShow()), (1, False))
        self.board.Toggle()
        self.assertEqual((self.board.opened, self.board.IsShow()), (1, True))

    def test_the_exclamation_mark_keeps_its_first_place(self):
        self.board.HideExclamationMark()
        self.board.ShowExclamationMark((10, 4))
        self.board.ShowExclamationMark((50, 4))
        self.assertEqual(self.board._ExclamationMark.GetLocalPosition(), (10, 4))
        self.board.HideExclamationMark()
        self.assertFalse(self.board._ExclamationMark.IsShow())

    def test_destroy_releases_the_dialogs(self):
        board = makeBoard()
        board.OpenQuestionDialog("question", board.Toggle)
        board.OpenPopupDialog("popup")
        board.GetToolTip()
        board.Destroy()
        for name in ("questionDialog", "popupDialog", "itemToolTip"):
            self.assertFalse(hasattr(board, name))
        self.assertTrue(board._SelfDestroyed)


class FrameTest(unittest.TestCase):
    def test_the_default_board_lies_slightly_larger_than_the_frame(self):
        board = makeBoard()
        self.addCleanup(board.Destroy)
        inner = board._internalBoard
        self.assertEqual(inner.GetLocalPosition(), (-2, -2))
        board.SetSize(400, 300)
        self.assertEqual(inner.GetLocalPosition(), (-2, -2))
        self.assertEqual((inner.GetWidth(), inner.GetHeight()), (406, 304))
        board.SetTitleName("Title")
        self.assertEqual(inner.titleName.GetText(), "Title")

    def test_escape_closes_only_a_shown_board(self):
        board = makeBoard()
        self.addCleanup(board.Destroy)
        self.assertFalse(board.OnPressEscapeKey())
        self.assertEqual(board.closed, 0)
        board.Show()
        self.assertTrue(board.OnPressEscapeKey())
        self.assertEqual(board.closed, 1)

    def test_the_close_button_calls_the_close_event_without_holding_the_board(self):
        board = makeBoard()
        board.SetSize(200, 100)
        board.SetCloseEvent(board.Close)
        board.Show()
        button = board._internalBoard.titleBar.btnClose
        sx.clickAt(button)
        self.assertEqual(board.closed, 1)
        board.Destroy()

    def test_the_image_piece_variant_lays_out_its_pieces(self):
        # The module constant is read once by the body: the body runs again with it off.
        with open(checkoutfixture.scriptSource("rootlib", "uizubshop"), encoding="utf-8") as stream:
            source = stream.read()
        self.assertIn("\nENABLE_DEFAULT_UI_BOARD = 1\n", source)
        namespace = {"__name__": "uizubshop_pieces"}
        exec(compile(source.replace("\nENABLE_DEFAULT_UI_BOARD = 1\n", "\nENABLE_DEFAULT_UI_BOARD = 0\n"),
                     "uizubshop", "exec"), namespace)
        frameClass = namespace["ZubshopBoardWithTitleBar"]
        self.assertEqual(frameClass.SIDE_MARGIN, 16)

        class Pieces(frameClass):
            def Close(self):
                self.Hide()
        board = Pieces()
        self.addCleanup(board.Destroy)
        board.SetSize(300, 200)
        (closeWidth, _) = (board.closeButton.GetWidth(), board.closeButton.GetHeight())
        self.assertEqual(board.closeButton.GetLocalPosition(), (300 - closeWidth - 6, 3))
        self.assertEqual(board.titleText.GetLocalPosition(), (150, 3))
        self.assertEqual(board.rightSide.GetLocalPosition(), (300 - board.rightSide.GetWidth(), 16))
        narrow = Pieces()
        self.addCleanup(narrow.Destroy)
        narrow.SetSize(10, 100)
        self.assertEqual(narrow.titleRight.GetLocalPosition()[0], 10 + narrow.titleLeft.GetWidth())


class ListBoardTest(unittest.TestCase):
    def makeBoard(self):
        class List(uizubshop.ZubrakShopListBoard):
            def __init__(self):
                uizubshop.ZubrakShopListBoard.__init__(self)
                self.SetSize(400, 300)
                self._SettingUpBoard()
                self._LoadZubrakShopListBoard()
                self._MakeListElements(Row, 3)

            def Close(self):
                self.Hide()
        board = makeBoard(List)
        board.Show()
        self.addCleanup(board.Destroy)
        return board

    def test_placing_and_rows(self):
        board = self.makeBoard()
        self.assertEqual(board.GetLocalPosition(), (800 // 2 + 20 - 200, 600 // 2 - 150))
        self.assertEqual([row.GetLocalPosition() for row in board.views], [(9, 7), (9, 29), (9, 51)])
        self.assertEqual(board.elementScrollbar.GetLocalPosition(), (379, 32))
        self.assertEqual(board.boardBox.GetWidth(), 400 - 32)

    def test_a_short_list_hides_the_bar_and_an_empty_one_shows_the_header(self):
        board = self.makeBoard()
        board.SetElements([])
        self.assertTrue(board.emptyHeader.IsShow())
        self.assertFalse(any(row.IsShow() for row in board.views))
        board.SetElements(["a", "b"])
        self.assertFalse(board.emptyHeader.IsShow())
        self.assertFalse(board.elementScrollbar.IsShow())
        self.assertEqual([row.shown for row in board.views[:2]], ["a", "b"])
        self.assertFalse(board.views[2].IsShow())

    def test_a_long_list_scrolls(self):
        board = self.makeBoard()
        board.SetElements(list("abcdef"))
        self.assertTrue(board.elementScrollbar.IsShow())
        self.assertEqual([row.shown for row in board.views], ["a", "b", "c"])
        board.elementScrollbar.SetPos(1.0)
        self.assertEqual([row.shown for row in board.views], ["d", "e", "f"])

    def test_the_wheel_moves_a_shown_bar_and_is_always_taken(self):
        board = self.makeBoard()
        for shown, delta, moves in ((True, -1, [("OnDown",)]), (True, 2, [("OnUp",)]), (True, 0, [("OnUp",)]),
                                    (False, -1, [])):
            bar = gx.RecordingStandIn(results={"IsShow": lambda: shown})
            with overridden(board, elementScrollbar=bar):
                self.assertTrue(board._MouseWheelScrollElements(delta))
            self.assertEqual([call for call in bar.calls if call[0] != "IsShow"], moves)


class ScrollBarBrownTest(unittest.TestCase):
    def makeBar(self, height=204, content=800):
        owner = ui.Window()
        owner.Show()
        bar = uizubshop.ScrollBarBrown()
        bar.SetParent(owner)
        bar.Show()
        bar.SetScrollBarSize(height)
        bar.UpdateScrollbarLenght(content)
        self.moves = []
        bar.SetScrollEvent(lambda *args: self.moves.append(args), "x")
        self.addCleanup(lambda: (bar.Destroy(), owner.Destroy()))
        self.owner = owner
        return bar

    def test_the_middle_bar_follows_the_visible_share(self):
        bar = self.makeBar()
        minimum = bar.middleBar.top.GetHeight() + bar.middleBar.bottom.GetHeight() + bar.middleBar.middle.GetHeight()
        expected = max(50, minimum)
        self.assertEqual(bar.middleBar.GetHeight(), expected)
        self.assertEqual(bar.pageSize, 200 - expected)
        bar.SetPos(1.0)
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, 200 - expected + 2))
        self.assertEqual(bar.GetPos(), 1.0)
        self.assertEqual(self.moves, [("x",)])

    def test_positions_are_clamped_and_a_silent_move_keeps_the_position(self):
        bar = self.makeBar()
        bar.SetPos(-0.5)
        self.assertEqual(bar.GetPos(), 0.0)
        bar.SetPos(7)
        self.assertEqual(bar.GetPos(), 1.0)
        bar.SetPos(0.5, False)
        self.assertEqual(bar.GetPos(), 1.0)
        self.assertEqual(len(self.moves), 2)

    def test_short_content_fills_the_travel_and_scrolls_nothing(self):
        bar = self.makeBar(content=100)
        self.assertEqual(bar.pageSize, 0)
        self.assertEqual(bar.middleBar.GetHeight(), 200)
        bar.SetPos(1.0)
        bar.OnMouseLeftButtonDown()
        self.assertEqual((bar.GetPos(), self.moves), (0.0, []))

    def test_the_wheel_moves_a_quarter_step(self):
        bar = self.makeBar()
        bar.SetPos(0.5)
        self.assertFalse(bar.OnMouseWheel(0))
        self.assertTrue(bar.OnMouseWheel(3))
        self.assertAlmostEqual(bar.GetPos(), 0.45, delta=2.0 / bar.pageSize)
        self.assertTrue(bar.OnMouseWheel(-1))
        self.assertAlmostEqual(bar.GetPos(), 0.5, delta=2.0 / bar.pageSize)

    def test_a_locked_bar_moves_but_keeps_its_position(self):
        bar = self.makeBar()
        bar.LockScroll()
        bar.SetPos(1.0)
        self.assertEqual((bar.GetPos(), self.moves), (0.0, []))
        bar.UnlockScroll()
        bar.OnDown()
        self.assertAlmostEqual(bar.GetPos(), 0.2, delta=1.0 / bar.pageSize)

    def test_resizing_puts_the_bar_on_top_and_keeps_the_position(self):
        bar = self.makeBar()
        bar.SetPos(1.0)
        bar.SetScrollBarSize(150)
        self.assertEqual(bar.middleBar.GetLocalPosition(), (2, 2))
        self.assertEqual(bar.GetPos(), 1.0)

    def test_the_owner_teardown_drops_the_scroll_event(self):
        board = makeBoard()
        board.bar = board.CreateWidget(uizubshop.ScrollBarBrown)
        board.bar.SetScrollEvent(board.Toggle)
        bar = board.bar
        board.Destroy()
        self.assertIsNone(bar.eventScroll)


if __name__ == "__main__":
    unittest.main()
