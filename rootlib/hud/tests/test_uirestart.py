"""The restart panel after death: its layout, the two restart commands, the keys it swallows,
and the failure of a layout without a button."""
import unittest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden

import uiRestart


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Dbg(object):
    def __init__(self):
        self.errors = []

    def TraceError(self, text):
        self.errors.append(text)


class App(object):
    def __init__(self):
        self.aborts = 0

    def Abort(self):
        self.aborts += 1


class RestartDialogTest(unittest.TestCase):
    def setUp(self):
        self.net = sx.Net()
        self.context = overridden(uiRestart, net=self.net)
        self.context.__enter__()
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.dialog = uiRestart.RestartDialog()
        self.assertEqual(self.dialog.LoadDialog(), 1)
        self.dialog.Hide()

    def tearDown(self):
        self.dialog.Destroy()
        self.pictures.__exit__(None, None, None)
        self.context.__exit__(None, None, None)

    def test_the_layout_places_the_panel_and_its_buttons(self):
        self.assertEqual(tuple(self.dialog.GetGlobalPosition()), (50, 50))
        self.assertEqual((self.dialog.GetWidth(), self.dialog.GetHeight()), (200, 88))
        self.assertEqual(tuple(self.dialog.restartHereButton.GetLocalPosition()), (10, 17))
        self.assertEqual(tuple(self.dialog.restartTownButton.GetLocalPosition()), (10, 47))

    def test_each_click_sends_its_command_and_leaves_the_panel_open(self):
        self.dialog.OpenDialog()
        for button, command in ((self.dialog.restartHereButton, "/restart_here"),
                                (self.dialog.restartTownButton, "/restart_town")):
            with self.subTest(command=command):
                del self.net.sent[:]
                sx.clickAt(button)
                sx.clickAt(button)
                self.assertEqual(self.net.texts(), [command, command])
                self.assertTrue(self.dialog.IsShow())

    def test_escape_and_the_exit_key_are_swallowed(self):
        self.dialog.OpenDialog()
        self.assertIs(self.dialog.OnPressEscapeKey(), True)
        self.assertIs(self.dialog.OnPressExitKey(), True)
        self.assertTrue(self.dialog.IsShow())

    def test_close_hides_and_a_second_close_changes_nothing(self):
        self.dialog.OpenDialog()
        self.assertIs(self.dialog.Close(), True)
        self.assertFalse(self.dialog.IsShow())
        self.assertIs(self.dialog.Close(), True)
        self.assertFalse(self.dialog.IsShow())

    def test_destroy_drops_the_buttons(self):
        self.dialog.Destroy()
        self.assertEqual((self.dialog.restartHereButton, self.dialog.restartTownButton), (0, 0))
        self.assertEqual(self.dialog.ElementDictionary, {})


class RestartDialogFailureTest(unittest.TestCase):
    def test_a_layout_without_the_town_button_logs_aborts_and_returns_0(self):
        dbg, app = Dbg(), App()
        realGetChild = ui.ScriptWindow.GetChild

        def getChild(window, name):
            if name == "restart_town_button":
                raise KeyError(name)
            return realGetChild(window, name)

        with sx.pictures(), overridden(uiRestart, dbg=dbg, app=app), overridden(ui.ScriptWindow, GetChild=getChild):
            dialog = uiRestart.RestartDialog()
            self.assertEqual(dialog.LoadDialog(), 0)
        self.assertEqual(app.aborts, 1)
        self.assertEqual(len(dbg.errors), 1)
        self.assertTrue(dbg.errors[0].startswith("RestartDialog.LoadDialog - "))
        self.assertIn("KeyError", dbg.errors[0])
        self.assertTrue(hasattr(dialog, "restartHereButton"))
        self.assertFalse(hasattr(dialog, "restartTownButton"))


if __name__ == "__main__":
    unittest.main()
