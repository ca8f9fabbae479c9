"""The common dialogs over the real window manager, input editor and layouts: the message box
with its keys and auto close, the question dialogs and their countdown, the text inputs and their
widths, and the money input with its amount display, average-price line and cheque field."""
import builtins
import contextlib
import gc
import importlib
import unittest

import app
import ime
import imetest
import wndMgr
import wndMgrTest

import configfixture as cx
import controlfixture as fx
import phasefixture as px
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT

uiCommon = importlib.import_module("uiCommon")
uiScriptLocale = importlib.import_module("uiScriptLocale")
localeInfo = uiCommon.localeInfo


def setUpModule():
    global _layoutsBuiltIn
    # The bootstrap's switch that makes the loader take layouts from the built-in modules.
    _layoutsBuiltIn = overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)
    _layoutsBuiltIn.__enter__()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()
    for state in (1, 2, 3):
        px.subPicture(px.PUBLIC + "close_button_0%d.sub" % state, 17, 17, fx.RED, fx.WHITE)
    ime.Enable()


def tearDownModule():
    ime.Disable()
    gc.collect()
    fx.stopDevice()
    _layoutsBuiltIn.__exit__(None, None, None)


class Clock(object):
    """Stands in for the application clock."""

    def __init__(self, now=100.0):
        self.now = now

    def __call__(self):
        return self.now


def centre(window):
    x, y = window.GetGlobalPosition()
    return x + window.GetWidth() // 2, y + window.GetHeight() // 2


def size(window):
    return window.GetWidth(), window.GetHeight()


class DialogTestCase(unittest.TestCase):
    def setUp(self):
        self.recorder = fx.Recorder()
        self.sounds = fx.SoundRecorder()
        self.clock = Clock()
        self.patches = [overridden(ui.snd, PlaySound=self.sounds.PlaySound), overridden(app, GetTime=self.clock)]
        for patch in self.patches:
            patch.__enter__()
        ime.SetText("")

    def tearDown(self):
        for _ in range(8):
            wndMgr.KillFocus()
        wndMgrTest.Update()
        for patch in reversed(self.patches):
            patch.__exit__(None, None, None)
        fx.moveAway()
        gc.collect()


def members(cls):
    return [name.replace("_%s__" % cls.__name__, "__") for name, value in vars(cls).items() if callable(value)]


class ModuleTest(unittest.TestCase):
    def test_classes_and_their_members_under_the_shipped_switches(self):
        self.assertEqual(members(uiCommon.PopupDialog),
                         ["__init__", "__del__", "__LoadDialog", "Open", "Close", "Destroy", "SetWidth", "SetText",
                          "SetAcceptEvent", "SetButtonName", "OnPressEscapeKey", "OnIMEReturn", "SetAutoClose",
                          "OnUpdate"])
        self.assertEqual(members(uiCommon.QuestionDialogWithTimeLimit),
                         ["__init__", "__del__", "__CreateDialog", "Open", "OnUpdate"])
        self.assertEqual(members(uiCommon.MoneyInputDialog),
                         ["__init__", "__del__", "__CreateDialog", "Open", "Close", "SetTitle", "SetFocus",
                          "SetMaxLength", "SetMoneyHeaderText", "SetAcceptEvent", "SetCancelEvent", "SetValue",
                          "SetPriceAverage", "SoftClose", "GetText", "__OnValueUpdate"])
        self.assertIs(importlib.import_module("uicommon"), uiCommon)

    def test_switched_members(self):
        with cx.freshModule("uicommon", ENABLE_ZUBSHOP_RENEWAL=0, ENABLE_CHEQUE_SYSTEM=1) as module:
            self.assertEqual(members(module.PopupDialog)[-2:], ["OnPressEscapeKey", "OnIMEReturn"])
            self.assertEqual(members(module.MoneyInputDialog)[-9:],
                             ["GetText", "HideCheque", "ShowCheque", "SetCheque", "GetTextCheque",
                              "__ClickChequeEditLine", "__ClickValueEditLine", "GetCheque", "__OnValueUpdate"])
            self.assertNotIn("SoftClose", members(module.MoneyInputDialog))
        with cx.freshModule("uicommon", EXTEND_ZUBSHOP_ULTIMATE=0) as module:
            self.assertNotIn("SetPriceAverage", members(module.MoneyInputDialog))
            self.assertIn("SoftClose", members(module.MoneyInputDialog))


class PopupDialogTest(DialogTestCase):
    def dialog(self):
        dialog = uiCommon.PopupDialog()
        dialog.SetText("Hello")
        dialog.SetAcceptEvent(self.recorder.callback("accept"))
        return dialog

    def test_a_new_dialog(self):
        dialog = uiCommon.PopupDialog()
        self.assertFalse(dialog.IsShow())
        self.assertIsNone(dialog.autocloseTime)
        self.assertIsNone(dialog.acceptEvent(1, 2, 3))
        self.assertEqual((dialog.board, dialog.message, dialog.accceptButton),
                         (dialog.GetChild("board"), dialog.GetChild("message"), dialog.GetChild("accept")))
        self.assertFalse(hasattr(dialog, "acceptButton"))

    def test_every_way_of_closing_hides_and_runs_the_accept_event_once(self):
        ways = {"button": lambda dialog: fx.click(*centre(dialog.accceptButton)),
                "escape": lambda dialog: self.assertIs(wndMgrTest.PressEscapeKey(), True),
                "enter": lambda dialog: self.assertIs(wndMgrTest.IMEReturn(), True)}
        for way, close in ways.items():
            with self.subTest(way=way):
                del self.recorder.calls[:]
                dialog = self.dialog()
                dialog.Open()
                self.assertTrue(dialog.IsShow())
                close(dialog)
                self.assertFalse(dialog.IsShow())
                self.assertEqual(self.recorder.calls, [("accept",)])
                dialog.Hide()

    def test_destroy_runs_the_accept_event_then_drops_the_children(self):
        dialog = self.dialog()
        dialog.Open()
        dialog.Destroy()
        self.assertFalse(dialog.IsShow())
        self.assertEqual(dialog.ElementDictionary, {})
        self.assertIsNone(dialog.accceptButton)
        self.assertIsNone(dialog.acceptEvent, "the cleaner lets go of the event once it has run")
        self.assertEqual(self.recorder.calls, [("accept",)])

    def test_open_centres_and_close_runs_the_event_again_when_hidden(self):
        dialog = self.dialog()
        dialog.Open()
        self.assertEqual(tuple(dialog.GetGlobalPosition()), ((SCREEN_WIDTH - 280) // 2, (SCREEN_HEIGHT - 105) // 2))
        dialog.Close()
        dialog.Close()
        self.assertEqual(self.recorder.names(), ["accept", "accept"])
        dialog.SetAcceptEvent(None)
        dialog.Open()
        dialog.Close()
        self.assertFalse(dialog.IsShow())
        self.assertEqual(len(self.recorder.calls), 2)

    def test_set_width_keeps_the_height_and_centres(self):
        dialog = self.dialog()
        dialog.SetWidth(400)
        self.assertEqual(size(dialog), (400, 105))
        self.assertEqual(size(dialog.board), (400, 105))
        self.assertEqual(tuple(dialog.GetGlobalPosition()), ((SCREEN_WIDTH - 400) // 2, (SCREEN_HEIGHT - 105) // 2))

    def test_texts(self):
        dialog = self.dialog()
        self.assertEqual(dialog.message.GetText(), "Hello")
        dialog.SetButtonName("Fine")
        self.assertEqual(dialog.accceptButton.GetText(), "Fine")

    def test_auto_close_counts_down_on_the_button_and_closes_once(self):
        dialog = self.dialog()
        dialog.SetButtonName("Fine")
        dialog.SetAutoClose(3)
        dialog.Open()
        labels = []
        for now in (100.0, 100.04, 101.54, 102.9, 103.0, 104.0):
            self.clock.now = now
            fx.frame()
            labels.append(dialog.accceptButton.GetText())
        ok = uiScriptLocale.OK
        self.assertEqual(labels, [ok + " (3.0 s)", ok + " (3.0 s)", ok + " (1.5 s)", ok + " (0.1 s)", ok, ok])
        self.assertFalse(dialog.IsShow())
        self.assertIsNone(dialog.autocloseTime)
        self.assertEqual(self.recorder.calls, [("accept",)])

    def test_a_deadline_passed_while_hidden_closes_at_the_next_open(self):
        for seconds in (0, -5, 2):
            with self.subTest(seconds=seconds):
                del self.recorder.calls[:]
                dialog = self.dialog()
                dialog.SetAutoClose(seconds)
                if seconds > 0:
                    dialog.Open()
                    fx.click(*centre(dialog.accceptButton))
                    self.assertEqual(len(self.recorder.calls), 1)
                    self.clock.now += seconds
                dialog.Open()
                fx.frame()
                self.assertFalse(dialog.IsShow())
                self.assertEqual(len(self.recorder.calls), 2 if seconds > 0 else 1)
                self.clock.now = 100.0

    def test_an_accept_event_that_raises_leaves_the_dialog_hidden(self):
        dialog = uiCommon.PopupDialog()

        def fail():
            raise ValueError("owner failed")

        dialog.SetAcceptEvent(fail)
        dialog.Open()
        with self.assertRaises(ValueError):
            dialog.Close()
        self.assertFalse(dialog.IsShow())

    def test_a_layout_without_its_children_ends_the_program(self):
        aborted = []
        with overridden(app, Abort=lambda: aborted.append(True)), \
                overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
            with self.assertRaises(SystemExit):
                uiCommon.PopupDialog()
        self.assertEqual(aborted, [True])


class QuestionDialogTest(DialogTestCase):
    def test_buttons_run_only_their_events_and_leave_the_dialog_open(self):
        for cls in (uiCommon.QuestionDialog, uiCommon.QuestionDialog2):
            with self.subTest(cls=cls.__name__):
                del self.recorder.calls[:]
                dialog = cls()
                dialog.Open()
                fx.click(*centre(dialog.acceptButton))
                self.assertTrue(dialog.IsShow())
                self.assertEqual(self.sounds.played[-1:], ["sound/ui/click.wav"])
                dialog.SetAcceptEvent(self.recorder.callback("accept"))
                dialog.SetCancelEvent(self.recorder.callback("cancel"))
                fx.click(*centre(dialog.acceptButton))
                fx.click(*centre(dialog.cancelButton))
                self.assertEqual(self.recorder.names(), ["accept", "cancel"])
                self.assertTrue(dialog.IsShow())
                dialog.Close()

    def test_escape_hides_without_events_and_enter_is_not_taken(self):
        dialog = uiCommon.QuestionDialog()
        dialog.SetAcceptEvent(self.recorder.callback("accept"))
        dialog.SetCancelEvent(self.recorder.callback("cancel"))
        dialog.Open()
        self.assertIs(wndMgrTest.IMEReturn(), False)
        self.assertTrue(dialog.IsShow())
        self.assertIs(wndMgrTest.PressEscapeKey(), True)
        self.assertFalse(dialog.IsShow())
        self.assertEqual(self.recorder.calls, [])
        dialog.Open()
        fx.click(*centre(dialog.acceptButton))
        self.assertEqual(self.recorder.names(), ["accept"])
        dialog.Close()

    def test_safe_events_are_weak_and_replace_the_strong_ones(self):
        owner = fx.Recorder()
        dialog = uiCommon.QuestionDialog()
        dialog.SetAcceptEvent(self.recorder.callback("strong"))
        dialog.SAFE_SetAcceptEvent(owner.NoArgument)
        dialog.Open()
        fx.click(*centre(dialog.acceptButton))
        self.assertEqual((self.recorder.calls, owner.calls), ([], [("NoArgument",)]))
        with self.assertRaises(AttributeError):
            dialog.SAFE_SetCancelEvent(lambda: None)
        dialog.Close()

    def test_texts_and_widths(self):
        dialog = uiCommon.QuestionDialog()
        dialog.SetText("Sure?")
        dialog.SetAcceptText("Yes!")
        dialog.SetCancelText("No!")
        self.assertEqual((dialog.textLine.GetText(), dialog.acceptButton.GetText(), dialog.cancelButton.GetText()),
                         ("Sure?", "Yes!", "No!"))
        second = uiCommon.QuestionDialog2()
        self.assertEqual(size(second), (280, 105))
        self.assertIs(second.board, second.GetChild("board"))
        second.SetText1("one")
        second.SetText2("two")
        self.assertEqual((second.textLine1.GetText(), second.textLine2.GetText()), ("one", "two"))
        second.SetWidth(320)
        self.assertEqual((size(second), size(second.board)), ((320, 105), (320, 105)))
        self.assertEqual(tuple(second.GetGlobalPosition()), ((SCREEN_WIDTH - 320) // 2, (SCREEN_HEIGHT - 105) // 2))

    def test_the_time_limit_counts_to_zero_and_stays_open(self):
        dialog = uiCommon.QuestionDialogWithTimeLimit()
        self.assertEqual(dialog.endTime, 0)
        self.assertFalse(hasattr(dialog, "textLine"))
        dialog.Open("Join?", 10)
        shown = []
        for now in (100.0, 104.5, 110.0, 200.0):
            self.clock.now = now
            fx.frame()
            shown.append(dialog.textLine2.GetText())
        self.assertEqual(dialog.textLine1.GetText(), "Join?")
        self.assertEqual(shown, [localeInfo.UI_LEFT_TIME % value for value in (10.0, 5.5, 0, 0)])
        self.assertTrue(dialog.IsShow())
        dialog.Open("Again?", -3)
        fx.frame()
        self.assertEqual(dialog.textLine2.GetText(), localeInfo.UI_LEFT_TIME % 0)
        dialog.Close()


class InputDialogTest(DialogTestCase):
    def test_layouts_and_bindings(self):
        cases = [(uiCommon.InputDialog, ()), (uiCommon.InputDialogWithDescription, ("description",)),
                 (uiCommon.InputDialogWithDescription2, ("description1", "description2"))]
        for cls, extra in cases:
            with self.subTest(cls=cls.__name__):
                dialog = cls()
                self.assertFalse(dialog.IsShow())
                for attribute, child in (("board", "Board"), ("acceptButton", "AcceptButton"),
                                         ("cancelButton", "CancelButton"), ("inputSlot", "InputSlot"),
                                         ("inputValue", "InputValue")):
                    self.assertIs(getattr(dialog, attribute), dialog.GetChild(child))
                for attribute in extra:
                    self.assertIsInstance(getattr(dialog, attribute), ui.TextLine)

    def test_the_arabic_locale_reads_its_own_layout_folder(self):
        paths = []
        original = ui.PythonScriptLoader.LoadScriptFile

        def record(loader, window, path):
            paths.append(path)
            return original(loader, window, "uiscript/" + path.rsplit("/", 1)[-1])

        with overridden(ui.PythonScriptLoader, LoadScriptFile=record), \
                overridden(localeInfo, IsARABIC=lambda: True):
            uiCommon.InputDialogWithDescription()
            uiCommon.InputDialogWithDescription2()
        self.assertEqual(paths, [uiScriptLocale.LOCALE_UISCRIPT_PATH + "inputdialogwithdescription.py",
                                 "uiscript/inputdialogwithdescription2.py"])

    def test_widths(self):
        cases = [("board", 100, 160, None), ("board", 110, 160, None), ("board", 111, 161, None),
                 ("length", 12, 210, 82), ("length", 16, 210, 106), ("length", 17, 212, 112),
                 ("length", 20, 230, 130), ("length", 30, 290, 190), ("length", 0, 210, 10)]
        for kind, value, boardWidth, slotWidth in cases:
            with self.subTest(kind=kind, value=value):
                dialog = uiCommon.InputDialog()
                height, slotHeight = dialog.GetHeight(), dialog.inputSlot.GetHeight()
                if kind == "board":
                    dialog.SetBoardWidth(value)
                else:
                    dialog.SetMaxLength(value)
                    self.assertEqual(size(dialog.inputSlot), (slotWidth, slotHeight))
                    self.assertEqual(dialog.inputValue.GetWidth(), slotWidth)
                    self.assertEqual(dialog.inputValue.max, value)
                self.assertEqual(size(dialog), (boardWidth, height))
                self.assertEqual(size(dialog.board), (boardWidth, height))
                self.assertEqual(tuple(dialog.board.GetLocalPosition()), (0, 0))

    def test_right_to_left_moves_the_board_and_the_edit_line(self):
        dialog = uiCommon.InputDialog()
        dialog.IsRTL = lambda: True
        dialog.SetBoardWidth(150)
        dialog.SetSlotWidth(70)
        self.assertEqual(tuple(dialog.board.GetLocalPosition()), (200, 0))
        self.assertEqual(tuple(dialog.inputValue.GetLocalPosition()), (70, 0))

    def test_keys_and_buttons_reach_the_owner_events(self):
        dialog = uiCommon.InputDialog()
        dialog.SetTitle("Name")
        dialog.Open()
        # Before the events are set the edit line handles the keys itself.
        self.assertIs(wndMgrTest.IMEReturn(), True)
        dialog.SetAcceptEvent(self.recorder.callback("accept", True))
        dialog.SetCancelEvent(self.recorder.callback("cancel", True))
        imetest.Type("abc")
        self.assertEqual(dialog.GetText(), "abc")
        self.assertIs(wndMgrTest.IMEReturn(), True)
        self.assertIs(wndMgrTest.PressEscapeKey(), True)
        fx.click(*centre(dialog.acceptButton))
        fx.click(*centre(dialog.cancelButton))
        fx.click(*centre(dialog.board.titleBar.btnClose))
        self.assertEqual(self.recorder.names(), ["accept", "cancel", "accept", "cancel", "cancel"])
        dialog.Close()
        self.assertIsNone(dialog.inputValue)
        self.assertFalse(dialog.IsShow())

    def test_secret_and_number_modes(self):
        dialog = uiCommon.InputDialog()
        dialog.SetNumberMode()
        self.assertTrue(dialog.inputValue.numberMode)
        dialog.SetSecretMode()
        dialog.Open()
        imetest.Type("1234")
        self.assertEqual(dialog.GetText(), "1234")
        dialog.Close()
        # The one input editor outlives the dialog: the secret must not wait in it.
        self.assertEqual(ime.GetText(), "")

    def test_a_variant_without_its_children_ends_the_program(self):
        for cls in (uiCommon.InputDialogWithDescription, uiCommon.InputDialogWithDescription2):
            with self.subTest(cls=cls.__name__):
                aborted = []
                with overridden(app, Abort=lambda: aborted.append(True)), \
                        overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
                    with self.assertRaises(SystemExit):
                        cls()
                self.assertEqual(aborted, [True])
        with overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
            with self.assertRaises(KeyError):
                uiCommon.InputDialog()


@contextlib.contextmanager
def chequeDialogs():
    """The dialog module run anew with the cheque currency on; the switch stays on while the
    dialogs are built (their layout reads it too)."""
    with cx.freshModule("uicommon", ENABLE_CHEQUE_SYSTEM=1) as module, overridden(app, ENABLE_CHEQUE_SYSTEM=1), \
            overridden(localeInfo, NumberToGoldNotText=lambda n: "%s " % localeInfo.MoneyFormat(n) if n > 0 else "0 "):
        yield module


def money(n):
    return localeInfo.NumberToMoneyString(n)


class MoneyInputDialogTest(DialogTestCase):
    def opened(self):
        dialog = uiCommon.MoneyInputDialog()
        dialog.SetTitle("Price")
        dialog.SetAcceptEvent(self.recorder.callback("accept", True))
        dialog.SetCancelEvent(self.recorder.callback("cancel", True))
        dialog.Open()
        return dialog

    def test_a_new_dialog(self):
        dialog = uiCommon.MoneyInputDialog()
        self.assertFalse(dialog.IsShow())
        self.assertEqual(size(dialog), (200, 110))
        self.assertEqual(dialog.moneyHeaderText, localeInfo.MONEY_INPUT_DIALOG_SELLPRICE)
        self.assertIsNone(dialog.priceAverage)
        self.assertEqual(dialog.inputValue.max, 16)
        self.assertFalse(dialog.inputValue.numberMode)
        self.assertIs(dialog.moneyText, dialog.GetChild("MoneyValue"))
        for name in ("HideCheque", "ShowCheque", "SetCheque", "GetCheque", "GetTextCheque"):
            self.assertFalse(hasattr(dialog, name), name)
        self.assertTrue(hasattr(dialog, "SoftClose") and hasattr(dialog, "SetPriceAverage"))

    def test_the_amount_line_follows_the_typed_text(self):
        header = localeInfo.MONEY_INPUT_DIALOG_SELLPRICE
        cases = [("", 0), ("007", 7), ("12a", 0), ("1500", 1500),
                 ("\xb2", 199999999), ("\uff11\uff12", 199999999), ("99999999999999", 99999999999999)]
        for typed, amount in cases:
            with self.subTest(typed=typed):
                dialog = self.opened()
                self.assertEqual(dialog.moneyText.GetText(), header + money(0))
                imetest.Type(typed)
                self.assertEqual(dialog.GetText(), typed)
                self.assertEqual(dialog.moneyText.GetText(), header + money(amount))
                dialog.Close()

    def test_length_limits(self):
        dialog = self.opened()
        for length, limit in ((100, 22), (22, 22), (5, 5)):
            dialog.SetMaxLength(length)
            self.assertEqual(dialog.inputValue.max, limit)
        imetest.Type("1234567")
        self.assertEqual(dialog.GetText(), "12345")
        dialog.Close()
        with overridden(app, QEL_ENABLE_MAX_ZAVE_LL=0):
            self.assertEqual(uiCommon.MoneyInputDialog().inputValue.max, 9)

    def test_the_header_shows_from_the_next_refresh(self):
        dialog = self.opened()
        dialog.SetMoneyHeaderText("Buy: ")
        self.assertEqual(dialog.moneyText.GetText(), localeInfo.MONEY_INPUT_DIALOG_SELLPRICE + money(0))
        imetest.Type("5")
        self.assertEqual(dialog.moneyText.GetText(), "Buy: " + money(5))
        dialog.Close()

    def test_set_value(self):
        dialog = self.opened()
        dialog.SetValue(1500)
        self.assertEqual(dialog.GetText(), "1500")
        self.assertEqual(dialog.moneyText.GetText(), localeInfo.MONEY_INPUT_DIALOG_SELLPRICE + money(1500))
        imetest.Type("9")
        self.assertEqual(dialog.GetText(), "15009")
        dialog.SetValue("")
        self.assertEqual(dialog.GetText(), "")
        self.assertEqual(dialog.moneyText.GetText(), localeInfo.MONEY_INPUT_DIALOG_SELLPRICE + money(0))
        dialog.Close()

    def test_keys_and_buttons_reach_the_owner_and_do_not_close(self):
        dialog = self.opened()
        self.assertIs(wndMgrTest.IMEReturn(), True)
        self.assertIs(wndMgrTest.PressEscapeKey(), True)
        fx.click(*centre(dialog.acceptButton))
        fx.click(*centre(dialog.cancelButton))
        self.assertEqual(self.recorder.names(), ["accept", "cancel", "accept", "cancel"])
        self.assertTrue(dialog.IsShow())
        dialog.Close()
        self.assertFalse(dialog.IsShow())
        self.assertEqual((dialog.board, dialog.acceptButton, dialog.cancelButton,
                         dialog.inputValue, dialog.priceAverage), (None,) * 5)
        self.assertEqual(dialog.ElementDictionary, {})

    def test_the_average_price_line_is_made_once(self):
        dialog = self.opened()
        before = {child: tuple(child.GetLocalPosition()) for child in dialog.board.Children}
        dialog.SetPriceAverage(-1)
        line = dialog.priceAverage
        self.assertEqual(line.GetText(), localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_REQUESTING)
        dialog.SetPriceAverage(250000)
        self.assertIs(dialog.priceAverage, line)
        self.assertEqual(line.GetText(), localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_VALUE % money(250000))
        self.assertEqual(tuple(line.GetLocalPosition()), (100, 30))
        self.assertEqual((size(dialog), size(dialog.board)), ((200, 125), (200, 125)))
        for child, (x, y) in before.items():
            self.assertEqual(tuple(child.GetLocalPosition()), (x, y + 15))
        for price, text in ((0, localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE),
                            (-5, localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_VALUE % money(-5))):
            dialog.SetPriceAverage(price)
            self.assertEqual(line.GetText(), text)
        dialog.Close()
        self.assertIsNone(dialog.priceAverage)

    def test_soft_close_keeps_everything_for_the_next_open(self):
        dialog = self.opened()
        dialog.SetPriceAverage(0)
        imetest.Type("42")
        dialog.SoftClose()
        self.assertFalse(dialog.IsShow())
        self.assertFalse(dialog.inputValue.IsFocus())
        dialog.Open()
        self.assertTrue(dialog.inputValue.IsFocus())
        self.assertEqual(dialog.GetText(), "")
        self.assertEqual(dialog.priceAverage.GetText(), localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE)
        self.assertEqual(size(dialog), (200, 125))
        dialog.Close()

    def test_a_layout_without_its_children_fails_the_construction(self):
        with overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
            with self.assertRaises(KeyError):
                uiCommon.MoneyInputDialog()


class ChequeFieldTest(DialogTestCase):
    def opened(self, module):
        dialog = module.MoneyInputDialog()
        dialog.Open()
        return dialog

    def shown(self, dialog):
        return (dialog.moneyText.GetText(), dialog.chequeText.GetText())

    def test_the_two_amount_lines(self):
        with chequeDialogs() as module:
            zave, won = " " + localeInfo.CHEQUE_SYSTEM_UNIT_ZAVE, " " + localeInfo.CHEQUE_SYSTEM_UNIT_WON
            cases = [("5k", "5.000 " + zave, "5k"), ("k", "0 " + zave, "k"), ("1.5k", "0 " + zave, "1.5k"),
                     ("2kk", "2.000.000 " + zave, "2kk"), ("", "0 " + zave, ""),
                     ("2000000000000000", "1.999.999.999.999.999 " + zave, "1999999999999999")]
            for typed, moneyLine, field in cases:
                with self.subTest(typed=typed):
                    dialog = self.opened(module)
                    self.assertEqual(size(dialog), (200, 150))
                    imetest.Type(typed)
                    self.assertEqual(self.shown(dialog), (moneyLine, "0" + won))
                    self.assertEqual(dialog.GetText(), field)
                    dialog.Close()

    def test_set_cheque_caps_the_field(self):
        with chequeDialogs() as module:
            won = " " + localeInfo.CHEQUE_SYSTEM_UNIT_WON
            dialog = self.opened(module)
            imetest.Type("12")
            for value, line, field in ((1000, "999" + won, "999"), (5, "5" + won, "5"), ("", "0" + won, "")):
                dialog.SetCheque(value)
                self.assertEqual((dialog.chequeText.GetText(), dialog.GetCheque(), dialog.GetTextCheque()),
                                 (line, field, field))
            self.assertEqual(dialog.GetText(), "12")
            dialog.Close()

    def test_clicking_a_field_fills_the_other_when_empty(self):
        with chequeDialogs() as module:
            dialog = self.opened(module)
            dialog.inputChequeValue.SetText("")
            fx.click(*centre(dialog.inputChequeValue))
            self.assertTrue(dialog.inputChequeValue.IsFocus())
            self.assertEqual(dialog.GetText(), "0")
            imetest.Type("7")
            self.assertEqual((dialog.GetCheque(), dialog.GetText()), ("7", "0"))
            dialog.inputValue.SetText("")
            fx.click(*centre(dialog.inputValue))
            self.assertTrue(dialog.inputValue.IsFocus())
            self.assertEqual(dialog.GetCheque(), "7")
            dialog.inputChequeValue.SetText("")
            dialog.inputValue.SetText("3")
            fx.click(*centre(dialog.inputValue))
            self.assertEqual((dialog.GetCheque(), dialog.GetText()), ("0", "3"))
            dialog.Close()

    def test_hiding_and_showing_the_cheque_field(self):
        with chequeDialogs() as module:
            for priceFirst in (False, True):
                with self.subTest(priceFirst=priceFirst):
                    dialog = self.opened(module)
                    if priceFirst:
                        dialog.SetPriceAverage(-1)
                    dialog.HideCheque()
                    dialog.HideCheque()
                    if not priceFirst:
                        self.assertEqual(size(dialog), (200, 110))
                        self.assertEqual(dialog.acceptButton.GetLocalPosition()[1], 78)
                        dialog.SetPriceAverage(-1)
                    self.assertEqual((size(dialog), size(dialog.board)), ((200, 125), (200, 125)))
                    self.assertEqual((dialog.acceptButton.GetLocalPosition()[1],
                                      dialog.cancelButton.GetLocalPosition()[1]), (93, 93))
                    self.assertFalse(dialog.GetChild("InputSlot_Cheque").IsShow())
                    self.assertFalse(dialog.chequeText.IsShow())
                    self.assertFalse(dialog.GetChild("SellInfoText").IsShow())
                    slot = dialog.GetChild("InputSlot")
                    self.assertEqual(placedIn(slot, dialog.board)[0], 55)
                    dialog.ShowCheque()
                    self.assertEqual(size(dialog), (200, 165))
                    self.assertEqual(dialog.moneyText.GetLocalPosition()[1], 115)
                    self.assertEqual(dialog.acceptButton.GetLocalPosition()[1], 133)
                    self.assertEqual(placedIn(slot, dialog.board)[0], 90)
                    self.assertTrue(dialog.chequeText.IsShow())
                    dialog.Close()


def placedIn(element, root):
    (x, y), (rootX, rootY) = element.GetGlobalPosition(), root.GetGlobalPosition()
    return (x - rootX, y - rootY)


if __name__ == "__main__":
    unittest.main()
