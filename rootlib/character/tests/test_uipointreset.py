"""The stat point reset question: the confirmation above it, the one request it sends, and the
ways to close both windows."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, localeInfo

import uiPointReset


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class PointResetDialogTest(unittest.TestCase):
    def setUp(self):
        self.net = sx.Net()
        self.context = overridden(uiPointReset, net=self.net)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.dialog = uiPointReset.PointResetDialog()
        self.dialog.LoadDialog()
        self.dialog.Hide()
        self.confirm = self.dialog.ConfirmDialog

    def tearDown(self):
        self.dialog.Destroy()
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def open(self):
        self.dialog.Show()
        self.dialog.SetTop()

    def test_the_texts_of_both_windows(self):
        self.assertEqual(self.dialog.GetChild("message1").GetText(), localeInfo.POINT_RESET_QUESTION1)
        self.assertEqual(self.dialog.GetChild("message2").GetText(), localeInfo.POINT_RESET_QUESTION2)
        self.assertEqual(self.dialog.ConfirmText.GetText(), localeInfo.POINT_RESET_CONFIRM_INFO)
        self.assertEqual(self.dialog.ConfirmText2.GetText(), localeInfo.POINT_RESET_CONFIRM_QUESTION)

    def test_accept_on_the_question_shows_the_confirmation_above_it_and_sends_nothing(self):
        self.open()
        sx.clickAt(self.dialog.GetChild("accept"))
        self.assertTrue(self.confirm.IsShow())
        self.assertTrue(self.dialog.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_accept_on_the_confirmation_sends_one_request_and_closes_both(self):
        self.open()
        sx.clickAt(self.dialog.GetChild("accept"))
        sx.clickAt(self.dialog.ConfirmAcceptButton)
        self.assertEqual(self.net.sent, [("/pointreset", 0)])
        self.assertFalse(self.confirm.IsShow())
        self.assertFalse(self.dialog.IsShow())

    def test_every_way_out_closes_both_windows_and_sends_nothing(self):
        ways = {
            "confirmation cancel": lambda: sx.clickAt(self.dialog.ConfirmCancelButton),
            "escape": lambda: self.assertIs(self.dialog.OnPressEscapeKey(), True),
        }
        for name, way in ways.items():
            with self.subTest(way=name):
                self.open()
                self.dialog.OpenConfirmDialog()
                way()
                self.assertFalse(self.confirm.IsShow())
                self.assertFalse(self.dialog.IsShow())
        self.open()
        sx.clickAt(self.dialog.GetChild("cancel"))
        self.assertFalse(self.dialog.IsShow())
        self.assertEqual(self.net.sent, [])

    def test_opening_again_after_a_cancel_shows_only_the_question(self):
        self.open()
        self.dialog.OpenConfirmDialog()
        self.dialog.Close()
        self.open()
        self.assertTrue(self.dialog.IsShow())
        self.assertFalse(self.confirm.IsShow())

    def test_after_destroy_the_confirmation_buttons_no_longer_reach_the_dialog(self):
        accept = self.dialog.ConfirmAcceptButton
        self.dialog.Destroy()
        accept.Show()
        accept.SetTop()
        sx.clickAt(accept)
        self.assertEqual(self.net.sent, [])
        self.assertEqual(self.dialog.ConfirmDialog, 0)
        self.dialog.ConfirmDialog = self.confirm
        self.dialog.ConfirmAcceptButton = accept
        self.dialog.ConfirmCancelButton = accept


if __name__ == "__main__":
    unittest.main()
