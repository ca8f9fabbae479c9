"""The currency exchange window with typed input: its place, the gold worth shown as the player
types, the confirmation and the command sent for each page, page switching and closing."""
import contextlib
import gc
import unittest

import configfixture
import sysdialogfixture as sx
from sysdialogfixture import overridden
from gamefixture import recordedEngineModule

import ime  # noqa: E402
import imetest  # noqa: E402
import wndMgr  # noqa: E402
import uiWonExchange  # noqa: E402

L = localeInfo = configfixture.localeInfo
W = uiWonExchange.WonExchangeWindow


def setUpModule():
    sx.startDevice()
    ime.Enable()


def tearDownModule():
    ime.Disable()
    sx.stopDevice()


class WonExchangeTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.net = self.stack.enter_context(recordedEngineModule(uiWonExchange, "net"))
        self.window = W()
        self.window.Hide()
        self.window.Open()

    def tearDown(self):
        self.window.Close()
        for _ in range(8):
            wndMgr.KillFocus()
        ime.SetText("")
        self.window.Destroy()
        self.window = None
        gc.collect()
        self.stack.close()

    def typed(self, text):
        self.window.ClearCurrencyConverterPage(True)
        imetest.Type(text)

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def test_the_window_lies_above_the_lower_right_corner(self):
        self.assertEqual(self.window.GetGlobalPosition(), (sx.SCREEN_WIDTH - 216, sx.SCREEN_HEIGHT - 215))
        self.assertEqual(self.window.page, W.PAGE_SELL)
        self.assertTrue(self.window.titleBarDict[W.PAGE_SELL].IsShow())
        self.assertFalse(self.window.titleBarDict[W.PAGE_BUY].IsShow())

    def test_the_worth_follows_the_typed_count(self):
        for page in (W.PAGE_SELL, W.PAGE_BUY):
            self.window.SetPage(page)
            for text, shown in (("5", L.MoneyFormat(500000000)), ("999", L.MoneyFormat(99900000000)),
                                ("1234", L.MoneyFormat(12300000000))):
                with self.subTest(page=page, text=text):
                    self.typed(text)
                    self.assertEqual(self.window.resultGold.GetText(), shown)
        imetest.Key(8)
        imetest.Key(8)
        imetest.Key(8)
        self.assertEqual((self.window.inputWon.GetText(), self.window.resultGold.GetText()), ("", ""))
        self.typed("a")
        self.assertEqual(self.window.inputWon.GetText(), "")

    def test_the_buy_surcharge(self):
        with overridden(W, TAX_NAME_MUL=10):
            self.window.SetPage(W.PAGE_BUY)
            self.typed("3")
            self.assertEqual(self.window.resultGold.GetText(), L.MoneyFormat(330000000))
            self.window.SetPage(W.PAGE_SELL)
            self.typed("3")
            self.assertEqual(self.window.resultGold.GetText(), L.MoneyFormat(300000000))

    def test_confirm_and_send(self):
        dialog = self.window.dlgQuestion
        sx.clickAt(self.window.acceptButton)
        self.assertFalse(dialog.IsShow())
        cases = [(W.PAGE_SELL, "0", L.WONEXCHANGE_CONFIRM_QUESTION_1 % (0, L.MoneyFormat(0)), "/won_exchange sell 0"),
                 (W.PAGE_BUY, "007", L.WONEXCHANGE_CONFIRM_QUESTION_2 % (7, L.MoneyFormat(700000000)),
                  "/won_exchange buy 007")]
        for page, text, question, command in cases:
            with self.subTest(page=page):
                self.window.SetPage(page)
                self.typed(text)
                sx.clickAt(self.window.acceptButton)
                self.assertTrue(dialog.IsShow())
                self.assertEqual(dialog.textLine1.GetText(), question)
                self.assertEqual(dialog.textLine2.GetText(), L.WONEXCHANGE_CONFIRM_QUESTION_3)
                sx.clickAt(dialog.acceptButton)
                self.assertEqual(self.sent()[-1], command)
                self.assertFalse(dialog.IsShow())
                self.assertEqual(self.window.inputWon.GetText(), "")
                self.assertTrue(self.window.IsShow())

    def test_an_emptied_input_sends_nothing_and_tabs_start_over(self):
        dialog = self.window.dlgQuestion
        self.typed("4")
        self.window.acceptButton.CallEvent()
        self.window.inputWon.SetText("")
        sx.clickAt(dialog.acceptButton)
        self.assertTrue(dialog.IsShow())
        self.assertEqual(self.sent(), [])
        self.window.inputWon.SetText("4")
        sx.clickAt(self.window.tabButtonDict[W.PAGE_BUY])
        self.assertFalse(dialog.IsShow())
        self.assertEqual((self.window.page, self.window.inputWon.GetText()), (W.PAGE_BUY, ""))
        self.assertTrue(self.window.tabDict[W.PAGE_BUY].IsShow())
        self.assertFalse(self.window.tabDict[W.PAGE_SELL].IsShow())

    def test_closing(self):
        # Escape in the focused input (the question takes the keyboard when it opens), the title
        # bar's close button and Escape on the window, the last two with the question open
        for close, asked in ((lambda: self.window.inputWon.OnPressEscapeKey(), False),
                             (lambda: sx.clickAt(self.window.titleBarDict[W.PAGE_SELL].btnClose), True),
                             (self.window.OnPressEscapeKey, True)):
            self.window.Open()
            self.typed("2")
            if asked:
                self.window.acceptButton.CallEvent()
            close()
            self.assertFalse(self.window.IsShow() or self.window.dlgQuestion.IsShow())
        self.assertTrue(self.window.OnPressEscapeKey())
        self.window.Destroy()
        self.assertIsNone(self.window.IsDlgQuestionShow())
        self.assertEqual(self.sent(), [])


if __name__ == "__main__":
    unittest.main()
