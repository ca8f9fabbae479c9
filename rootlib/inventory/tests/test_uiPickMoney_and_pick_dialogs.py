"""The amount dialogs: money (plain and cheque shapes), item count and stack split. Placement at
the mouse, the maximum text, what reaches the accept callable, the split-all flag, and the end of
the program on a broken layout."""
import importlib
import unittest

import configfixture

import app
import wndMgr
import wndMgrTest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden, uiScriptLocale
import gamedatafixture

import uiPickMoney
import uiPickETC
import uiPickSplitItem

# The real locale module, loaded from the sample texts: the money shorthand is its own.
localeInfo = configfixture.localeInfo


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Recorder(object):
    def __init__(self):
        self.values = []

    def __call__(self, *values):
        self.values.append(values)


def placed(dialog, mouse, screenWidth=1024):
    with overridden(wndMgr, GetMousePosition=lambda: mouse, GetScreenWidth=lambda: screenWidth):
        dialog.Open(*dialog.openArgs)
    return tuple(dialog.GetGlobalPosition())


class AmountDialogCase(unittest.TestCase):
    module = None
    cls = None
    openArgs = ()

    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.dialog = getattr(self.module, self.cls)()
        self.dialog.LoadDialog()
        self.dialog.Hide()
        self.dialog.openArgs = self.openArgs
        self.accepted = Recorder()
        self.dialog.SetAcceptEvent(self.accepted)

    def tearDown(self):
        self.dialog.Close()
        self.dialog.Destroy()
        self.dialog = None
        self.pictures.__exit__(None, None, None)

    def accept(self, text, viaReturn=False):
        self.dialog.Open(*self.openArgs)
        self.dialog.pickValueEditLine.SetText(text)
        if viaReturn:
            self.assertTrue(wndMgrTest.IMEReturn())
        else:
            # Below the split-all box, which the placeholder pictures make taller than the real one.
            sx.clickAt(self.dialog.acceptButton, dy=12)
        return self.accepted.values


class PlacementMixin(object):
    def test_the_dialog_stands_above_the_mouse_and_inside_the_screen(self):
        (width, height) = (self.dialog.GetWidth(), self.dialog.GetHeight())
        half = width // 2
        cases = [((1000, 500), (1024 - width, 500 - height - 20)),
                 ((50, 10), (0, 10 - height - 20)),
                 ((1024 - half, 300), (1024 - half - half, 300 - height - 20)),
                 ((500, 400), (500 - half, 400 - height - 20))]
        for mouse, expected in cases:
            with self.subTest(mouse=mouse):
                self.assertEqual(placed(self.dialog, mouse), expected)
                self.assertTrue(self.dialog.IsShow())


class PickMoneyDialogTest(PlacementMixin, AmountDialogCase):
    module = uiPickMoney
    cls = "PickMoneyDialog"
    openArgs = (10000000,)

    def test_layout_and_members(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (170, 90))
        self.assertEqual((self.dialog.unitValue, self.dialog.maxValue, self.dialog.eventAccept), (1, 0, self.accepted))
        self.dialog.Open(10000000)
        self.assertEqual((self.dialog.unitValue, self.dialog.maxValue), (1, 10000000))
        self.assertFalse(hasattr(self.dialog, "SetMaxCheque"))
        self.assertIsNone(self.dialog.itemGlobalSlotIndex)

    def test_open_fills_the_texts_and_focuses_the_line(self):
        self.dialog.Open(1000)
        self.assertEqual(self.dialog.maxValueTextLine.GetText(), " / 1000")
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "1")
        self.assertTrue(self.dialog.pickValueEditLine.IsFocus())
        self.dialog.Open(500, 7)
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "7")
        with overridden(localeInfo, IsARABIC=lambda: True):
            self.dialog.Open(1000)
        self.assertEqual(self.dialog.maxValueTextLine.GetText(), "/1000")

    def test_accepted_amounts(self):
        cases = [("12", 5, [(5,)]), ("5m", 10000000, [(5000000,)]), ("5x", 10000000, []),
                 ("0", 100, []), ("", 100, []), ("9" * 40, 77, [(77,)]), ("2t", 10 ** 12, [(2000000000,)])]
        for text, maximum, expected in cases:
            with self.subTest(text=text):
                self.accepted.values.clear()
                self.openArgs = (maximum,)
                self.assertEqual(self.accept(text), expected)
                self.assertFalse(self.dialog.IsShow())
                self.assertFalse(self.dialog.pickValueEditLine.IsFocus())

    def test_return_in_the_line_accepts_and_escape_closes(self):
        self.assertEqual(self.accept("3", viaReturn=True), [(3,)])
        self.dialog.Open(100)
        self.assertTrue(self.dialog.pickValueEditLine.OnPressEscapeKey())
        self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.accepted.values, [(3,)])

    def test_without_an_accept_event_accepting_only_closes(self):
        self.dialog.SetAcceptEvent(0)
        self.dialog.Open(100)
        self.dialog.OnAccept()
        self.assertFalse(self.dialog.IsShow())

    def test_destroy_drops_the_children_and_the_event(self):
        self.dialog.Destroy()
        self.assertEqual((self.dialog.eventAccept, self.dialog.maxValue, self.dialog.pickValueEditLine), (0, 0, 0))
        self.assertIsNone(self.dialog.board)
        self.assertEqual(self.dialog.ElementDictionary, {})
        self.dialog = uiPickMoney.PickMoneyDialog()
        self.dialog.LoadDialog()


class ChequeShapeTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.switch = overridden(app, ENABLE_CHEQUE_SYSTEM=1)
        self.switch.__enter__()
        self.module = importlib.reload(uiPickMoney)
        self.dialog = self.module.PickMoneyDialog()
        self.dialog.LoadDialog()
        self.accepted = Recorder()
        self.dialog.SetAcceptEvent(self.accepted)

    def tearDown(self):
        self.dialog.Close()
        self.dialog.Destroy()
        self.dialog = None
        self.switch.__exit__(None, None, None)
        importlib.reload(uiPickMoney)
        self.pictures.__exit__(None, None, None)

    def test_layout_and_open(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (190, 112))
        self.dialog.Open(1000, 99)
        self.assertEqual(self.dialog.maxChequeValueTextLine.GetText(), " / 99")
        self.assertEqual(self.dialog.pickChequeValueEditLine.GetText(), "0")
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "")
        self.assertTrue(self.dialog.pickValueEditLine.IsFocus())
        self.assertEqual((self.dialog.maxValue, self.dialog.chequeMaxValue), (1000, 99))

    def test_accepted_pairs(self):
        cases = [("abc", "2", [(0, 2)]), ("", "", []), ("5000", "500", [(1000, 99)]), ("0", "0", [])]
        for money, cheque, expected in cases:
            with self.subTest(money=money, cheque=cheque):
                self.accepted.values.clear()
                self.dialog.Open(1000, 99)
                self.dialog.pickValueEditLine.SetText(money)
                self.dialog.pickChequeValueEditLine.SetText(cheque)
                self.dialog.OnAccept()
                self.assertEqual(self.accepted.values, expected)
                self.assertFalse(self.dialog.IsShow())

    def test_focus_switching(self):
        self.dialog.Open(1000, 99)
        self.dialog.SetFocus(0)
        self.assertTrue(self.dialog.pickValueEditLine.IsFocus())
        self.dialog.SetFocus(1)
        self.assertTrue(self.dialog.pickChequeValueEditLine.IsFocus())
        self.assertEqual(self.dialog.pickChequeValueEditLine.GetText(), "")
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "0")
        self.dialog.pickValueEditLine.SetText("")
        self.dialog.pickChequeValueEditLine.OnMouseLeftButtonDown()
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "0")
        self.dialog.pickChequeValueEditLine.SetText("")
        self.dialog.pickValueEditLine.OnMouseLeftButtonDown()
        self.assertTrue(self.dialog.pickValueEditLine.IsFocus())
        self.assertEqual(self.dialog.pickChequeValueEditLine.GetText(), "0")
        self.dialog.Close()
        self.assertFalse(self.dialog.pickValueEditLine.IsFocus() or self.dialog.pickChequeValueEditLine.IsFocus())


class PickETCDialogTest(PlacementMixin, AmountDialogCase):
    module = uiPickETC
    cls = "PickETCDialog"
    openArgs = (200,)

    def test_uipicketc_is_the_same_module_under_both_spellings(self):
        import uipicketc
        self.assertIs(uipicketc, uiPickETC)

    def test_accepted_counts(self):
        cases = [("12", 5, [(5,)]), ("007", 200, [(7,)]), ("0", 200, []), ("", 200, []),
                 ("9" * 30, 9, [(9,)])]
        for text, maximum, expected in cases:
            with self.subTest(text=text):
                self.accepted.values.clear()
                self.openArgs = (maximum,)
                self.assertEqual(self.accept(text), expected)
                self.assertFalse(self.dialog.IsShow())

    def test_the_line_takes_digits_only(self):
        self.dialog.Open(10)
        self.dialog.pickValueEditLine.SetText("5m")
        self.dialog.OnAccept()
        self.assertEqual(self.accepted.values, [])

    def test_locales_with_an_empty_start_value(self):
        names = ("IsQUOR", "IsRADEVIR", "IsHONGKONG")
        for name in names + (None,):
            answers = {other: (lambda answer=(other == name): answer) for other in names}
            with self.subTest(locale=name), overridden(localeInfo, **answers):
                self.accepted.values.clear()
                self.dialog.Open(10)
                self.dialog.OnAccept()
                if name:
                    self.assertEqual(self.dialog.unitValue, "")
                    self.assertEqual(self.accepted.values, [])
                else:
                    self.assertEqual(self.dialog.unitValue, 1)
                    self.assertEqual(self.accepted.values, [(1,)])

    def test_maximum_text_and_closing_ways(self):
        self.dialog.Open(1000)
        self.assertEqual(self.dialog.maxValueTextLine.GetText(), " / 1000")
        with overridden(localeInfo, IsARABIC=lambda: True):
            self.dialog.Open(1000)
        self.assertEqual(self.dialog.maxValueTextLine.GetText(), "/1000")
        sx.clickAt(self.dialog.cancelButton)
        self.assertFalse(self.dialog.IsShow())
        self.dialog.Open(1000)
        self.dialog.pickValueEditLine.KillFocus()
        self.assertFalse(self.dialog.pickValueEditLine.OnPressEscapeKey())
        self.assertTrue(self.dialog.IsShow())
        self.dialog.Close()
        self.assertEqual(self.accepted.values, [])


class PickSplitItemDialogTest(PlacementMixin, AmountDialogCase):
    module = uiPickSplitItem
    cls = "PickSplitItemDialog"

    vnum = 27001
    openArgs = (vnum, 20)

    @classmethod
    def setUpClass(cls):
        gamedatafixture.loadItems([gamedatafixture.itemRecord(cls.vnum, "Red potion")])

    def setUp(self):
        super().setUp()
        self.chat = sx.Chat()
        self.chatContext = overridden(uiPickSplitItem, chat=self.chat)
        self.chatContext.__enter__()

    def tearDown(self):
        self.chatContext.__exit__(None, None, None)
        super().tearDown()

    def test_layout_and_open(self):
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (170, 110))
        self.dialog.Open(self.vnum, 20)
        self.assertEqual(self.dialog.pickValueEditLine.GetText(), "1")
        self.assertTrue(self.dialog.pickValueEditLine.IsFocus())
        self.assertEqual((self.dialog.unitValue, self.dialog.maxValue), (self.vnum, 20))
        self.assertEqual(self.dialog.checkBox.GetLocalPosition()[1], 57)

    def test_accepted_counts(self):
        cases = [("5", [(5,)]), ("50", [(20,)]), ("007", [(7,)]), ("0", [])]
        for text, expected in cases:
            with self.subTest(text=text):
                self.accepted.values.clear()
                self.assertEqual(self.accept(text), expected)
                self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.chat.lines, [])

    def test_an_empty_field_is_reported_and_the_dialog_stays(self):
        for ticked in (False, True):
            with self.subTest(ticked=ticked):
                self.chat.lines.clear()
                self.dialog.SetSplitFunction("ON_CHECK", ticked)
                self.assertEqual(self.accept(""), [])
                self.assertTrue(self.dialog.IsShow())
                self.assertEqual(self.chat.lines, [(1, uiScriptLocale.SPLIT_ITEMS_ERR)])

    def test_zero_with_split_all_is_reported(self):
        self.dialog.Open(self.vnum, 20)
        self.dialog.checkBox.OnMouseLeftButtonUp()
        self.assertTrue(self.dialog.IsSplitAll())
        self.assertEqual(self.accept("0"), [])
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.chat.lines, [(1, uiScriptLocale.SPLIT_ITEMS_MAX % 1)])

    def test_the_split_all_flag_lives_until_cleared(self):
        self.dialog.Open(self.vnum, 20)
        self.dialog.checkBox.OnMouseLeftButtonUp()
        self.assertEqual(self.accept("3"), [(3,)])
        self.dialog.Open(self.vnum, 20)
        self.assertTrue(self.dialog.IsSplitAll())
        self.assertTrue(self.dialog.checkBox.GetCheckStatus())
        self.dialog.SplitClear()
        self.assertFalse(self.dialog.IsSplitAll())
        self.assertFalse(self.dialog.checkBox.GetCheckStatus())
        self.dialog.checkBox.OnMouseLeftButtonUp()
        self.dialog.checkBox.OnMouseLeftButtonUp()
        self.assertFalse(self.dialog.IsSplitAll())

    def test_the_slot_tooltip(self):
        self.dialog.Open(self.vnum, 20)
        self.dialog.OnOverInItem(0)
        self.assertTrue(self.dialog.tooltipItem.IsShow())
        self.dialog.OnOverOutItem()
        self.assertFalse(self.dialog.tooltipItem.IsShow())
        self.dialog.OnOverInItem(0)
        self.assertTrue(self.dialog.OnPressEscapeKey())
        self.assertFalse(self.dialog.tooltipItem.IsShow() or self.dialog.IsShow())
        self.dialog.unitValue = 0
        self.dialog.OnOverInItem(0)
        self.assertFalse(self.dialog.tooltipItem.IsShow())

    def test_destroy_clears_the_flag_and_the_event(self):
        self.dialog.SetSplitFunction("ON_CHECK", True)
        self.dialog.Destroy()
        self.assertFalse(self.dialog.IsSplitAll())
        self.assertEqual(self.dialog.eventAccept, 0)
        self.dialog = uiPickSplitItem.PickSplitItemDialog()
        self.dialog.LoadDialog()


class BrokenLayoutTest(unittest.TestCase):
    def test_a_missing_child_ends_the_program_with_the_dialogs_tag(self):
        cases = [(uiPickMoney.PickMoneyDialog, "MoneyDialog.LoadDialog.BindObject"),
                 (uiPickETC.PickETCDialog, "MoneyDialog.LoadDialog.BindObject"),
                 (uiPickSplitItem.PickSplitItemDialog, "PickSplitItemDialog.LoadDialog.BindObject")]
        for cls, tag in cases:
            with self.subTest(cls=cls.__name__):
                aborted, traced = [], []
                import dbg
                with sx.pictures(), overridden(app, Abort=lambda: aborted.append(True)), \
                        overridden(dbg, TraceError=traced.append), \
                        overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
                    with self.assertRaises(SystemExit):
                        cls().LoadDialog()
                self.assertEqual(aborted, [True])
                self.assertIn(tag, "".join(traced))


if __name__ == "__main__":
    unittest.main()
