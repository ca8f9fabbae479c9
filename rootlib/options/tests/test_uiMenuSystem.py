"""The shortcut menu: its layout, the centred toggle, the automatic-hunt button through the
interface object, and the closing ways."""
import unittest


import app
import wndMgr

# The real configuration and locale modules, loaded from the sample texts.
from configfixture import overridden
import sysdialogfixture as sx
from sysdialogfixture import ui, uiScriptLocale
import constInfo  # noqa: E402
from gamefixture import StandInInterface

import uiMenuSystem


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class MenuSystemDialogTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        # Without the show and hide animation, so that a hidden window reads hidden at once.
        with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0):
            self.menu = uiMenuSystem.MenuSystemDialog()
        self.interface = StandInInterface()
        self.registered = overridden(constInfo, _interface_instance=self.interface)
        self.registered.__enter__()

    def tearDown(self):
        self.registered.__exit__(None, None, None)
        self.menu.Close()
        self.menu.Destroy()
        self.menu = None
        self.pictures.__exit__(None, None, None)

    def buttons(self):
        return [getattr(self.menu, "MenuButton%d" % number) for number in range(1, 11)]

    def test_layout_and_bindings(self):
        self.assertFalse(self.menu.IsShow())
        self.assertEqual((self.menu.GetWidth(), self.menu.GetHeight()), (169, 320))
        self.assertEqual([button.GetLocalPosition() for button in self.buttons()],
                         [(10, 34 + 28 * index) for index in range(10)])
        self.assertEqual(self.buttons()[9].GetText(), uiScriptLocale.FAST_MENU_BUTTON_10)
        self.assertEqual(self.menu.TitleBar.GetWidth(), 153)

    def test_the_animated_window_switch(self):
        for switch in (1, 0):
            with self.subTest(switch=switch):
                added = []
                with overridden(app, QEL_ENABLE_ANIMATED_WINDOW=switch), \
                        overridden(uiMenuSystem.MenuSystemDialog, AddFlag=lambda window, flag: added.append(flag)):
                    uiMenuSystem.MenuSystemDialog().Destroy()
                self.assertEqual("animate_down" in added, bool(switch))

    def test_open_toggles_and_centres(self):
        for screen, expected in (((1024, 768), (427, 224)), ((1920, 1080), (875, 380))):
            with self.subTest(screen=screen), \
                    overridden(wndMgr, GetScreenWidth=lambda: screen[0], GetScreenHeight=lambda: screen[1]):
                self.menu.Open()
                self.assertTrue(self.menu.IsShow())
                self.assertEqual(tuple(self.menu.GetGlobalPosition()), expected)
                self.menu.SetPosition(3, 4)
                self.menu.Open()
                self.assertFalse(self.menu.IsShow())

    def test_the_first_button_toggles_the_automatic_hunt_and_the_others_do_nothing(self):
        self.menu.Open()
        for button in self.buttons():
            sx.clickAt(button)
        sx.clickAt(self.menu.MenuButton1)
        self.assertEqual(self.interface.calls, [("OpenAutoHunt",), ("OpenAutoHunt",)])
        self.assertTrue(self.menu.IsShow())
        with overridden(app, QEL_ENABLE_AUTO_HUNT=0):
            sx.clickAt(self.menu.MenuButton1)
        self.assertEqual(len(self.interface.calls), 2)
        self.menu.OnClickMenuButton(11)
        self.assertFalse(self.menu.IsShow())

    def test_without_an_interface_any_button_closes_the_menu(self):
        with overridden(constInfo, _interface_instance=None):
            for number in (1, 5):
                with self.subTest(number=number):
                    self.menu.Open()
                    self.menu.OnClickMenuButton(number)
                    self.assertFalse(self.menu.IsShow())
        self.assertEqual(self.interface.calls, [])

    def test_keys_and_the_close_button(self):
        for key in ("OnPressEscapeKey", "OnPressExitKey"):
            with self.subTest(key=key):
                self.menu.Open()
                self.assertIs(getattr(self.menu, key)(), True)
                self.assertFalse(self.menu.IsShow())
        self.menu.Open()
        self.assertIs(self.menu.Close(), True)
        self.assertFalse(self.menu.IsShow())

    def test_a_missing_child_ends_the_program(self):
        aborted = []
        with overridden(app, Abort=lambda: aborted.append(True)), \
                overridden(ui.ScriptWindow, GetChild=lambda self, name: self.ElementDictionary["missing"]):
            with self.assertRaises(SystemExit):
                uiMenuSystem.MenuSystemDialog()
        self.assertEqual(aborted, [True])


if __name__ == "__main__":
    unittest.main()
