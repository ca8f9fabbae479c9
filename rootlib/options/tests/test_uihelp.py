"""The help page: the input lock while it is open, the keys it swallows, the close event it
hands its inputs to, and the two-page layout's page switch."""
import unittest

import app
import sysdialogfixture as sx
from sysdialogfixture import overridden

import uiHelp


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Owner(object):
    """The interface owner as far as the help window uses it."""

    def __init__(self, window):
        self.window = window
        self.closes = 0

    def CloseHelpWindow(self):
        self.closes += 1
        self.window.Close()


class HelpWindowTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.window = uiHelp.HelpWindow()
        self.window.LoadDialog()
        self.window.Hide()

    def tearDown(self):
        self.window.Destroy()
        self.pictures.__exit__(None, None, None)

    def withOwner(self):
        owner = Owner(self.window)
        self.window.SetCloseEvent(sx.ui.__mem_func__(owner.CloseHelpWindow))
        return owner

    def test_the_single_page_layout_covers_the_screen(self):
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (sx.SCREEN_WIDTH, sx.SCREEN_HEIGHT))
        self.assertEqual(tuple(self.window.btnClose.GetLocalPosition()), (55, 55))

    def test_h_escape_exit_and_the_close_button_run_the_close_event_once_each(self):
        owner = self.withOwner()
        inputs = {
            "H": lambda: self.assertIs(self.window.OnKeyDown(app.DIK_H), True),
            "escape": lambda: self.assertIs(self.window.OnPressEscapeKey(), True),
            "exit": lambda: self.assertIs(self.window.OnPressExitKey(), True),
            "button": lambda: sx.clickAt(self.window.btnClose),
        }
        for count, (name, press) in enumerate(inputs.items(), 1):
            with self.subTest(input=name):
                self.window.Open()
                self.window.SetTop()
                press()
                self.assertEqual(owner.closes, count)
                self.assertFalse(self.window.IsShow())

    def test_other_keys_and_enter_are_swallowed(self):
        owner = self.withOwner()
        self.window.Open()
        self.assertIs(self.window.OnKeyDown(app.DIK_H + 1), True)
        self.assertIs(self.window.OnIMEReturn(), True)
        self.assertEqual(owner.closes, 0)
        self.assertTrue(self.window.IsShow())
        self.window.Close()

    def test_without_a_close_event_the_keys_are_swallowed_and_the_window_stays(self):
        self.window.Open()
        self.assertIs(self.window.OnPressEscapeKey(), True)
        self.assertIs(self.window.OnPressExitKey(), True)
        self.assertIs(self.window.OnKeyDown(app.DIK_H), True)
        self.assertTrue(self.window.IsShow())
        self.window.Close()

    def test_destroy_forgets_the_close_event(self):
        self.withOwner()
        self.window.Destroy()
        self.assertEqual((self.window.eventClose, self.window.btnClose), (0, 0))
        self.assertEqual((self.window.pages, self.window.btnPages), ({}, {}))


class ArabicHelpWindowTest(unittest.TestCase):
    def test_the_right_to_left_locale_reads_the_layout_from_its_own_folder(self):
        for arabic, expected in ((True, sx.uiScriptLocale.LOCALE_UISCRIPT_PATH + "HelpWindow.py"),
                                 (False, "UIScript/HelpWindow.py")):
            with self.subTest(arabic=arabic), sx.pictures(), \
                    sx.layoutsAsked(lambda name: "UIScript/HelpWindow.py") as names, \
                    overridden(uiHelp.localeInfo, IsARABIC=lambda: arabic):
                window = uiHelp.HelpWindow()
                window.LoadDialog()
                self.assertEqual(names, [expected])
                window.Destroy()


class MultiPageHelpWindowTest(unittest.TestCase):
    def test_page_one_first_then_the_page_buttons_switch(self):
        with sx.pictures(), overridden(uiHelp, ENABLE_HELP_MULTIPAGE=1):
            window = uiHelp.HelpWindow()
            window.LoadDialog()
            window.Show()
            window.SetTop()

            def state():
                return ([window.pages[i].IsShow() for i in (0, 1)], [window.btnPages[i].IsDown() for i in (0, 1)])

            self.assertEqual(state(), ([True, False], [True, False]))
            sx.clickAt(window.btnPages[1])
            self.assertEqual(state(), ([False, True], [False, True]))
            sx.clickAt(window.btnPages[0])
            self.assertEqual(state(), ([True, False], [True, False]))
            window.Destroy()


if __name__ == "__main__":
    unittest.main()
