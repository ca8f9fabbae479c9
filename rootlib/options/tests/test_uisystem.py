"""The system menu: every button closes the menu and then acts (leaving, logging out, the
option windows, the item shop, the channel change, the patcher started without a shell from
the client folder), and the block and PvP notices reach the game options."""
import contextlib
import io
import os
import shutil
import stat
import tempfile
import types
import unittest

import sysdialogfixture as sx
from sysdialogfixture import overridden, ui

import app
import constInfo
import uiGameOption
import uiSystem


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


class Net(sx.Net):
    def ExitGame(self):
        self.sent.append(("/phase_select", 0))

    def LogOutGame(self):
        self.sent.append(("/logout", 0))

    def ExitApplication(self):
        self.sent.append(("/quit", 0))


class Characters(object):
    def __init__(self):
        self.gameMasters = set()

    def IsGameMaster(self, vid):
        return vid in self.gameMasters


class Player(object):
    def GetMainCharacterIndex(self):
        return 7


class Interface(object):
    def __init__(self):
        self.calls = []

    def ToggleMoveChannelWindow(self):
        self.calls.append("channel")

    def OpenItemShopWindow(self):
        self.calls.append("shop")

    def OpenHelpWindow(self):
        self.calls.append("help")


class OptionWindow(ui.Window):
    """Stands in for a game options window: records what the menu asks of it."""
    made = []

    def __init__(self):
        ui.Window.__init__(self)
        self.calls = []
        OptionWindow.made.append(self)

    def Show(self):
        self.calls.append("Show")
        ui.Window.Show(self)

    def Destroy(self):
        self.calls.append("Destroy")
        ui.Window.Destroy(self)

    def OnBlockMode(self, mode):
        self.calls.append(("OnBlockMode", mode))

    def OnChangePKMode(self):
        self.calls.append("OnChangePKMode")


class BindableOptionWindow(OptionWindow):
    def BindInterface(self, interface):
        self.calls.append(("BindInterface", interface.calls is not None))


class SystemMenuTest(unittest.TestCase):
    def setUp(self):
        OptionWindow.made = []
        self.net, self.chr, self.interface = Net(), Characters(), Interface()
        self.exits = []
        self.contexts = [
            overridden(uiSystem, net=self.net, chr=self.chr, player=Player(),
                       uiGameOption_New=types.SimpleNamespace(NewGameOptionsWindow=OptionWindow)),
            overridden(app, Exit=lambda: self.exits.append(1), QEL_ENABLE_NEW_GAME_OPTIONS=1, QEL_ENABLE_ITEMSHOP=1),
            overridden(constInfo, GetInterfaceInstance=lambda: self.interface, IN_GAME_SHOP_ENABLE=1,
                       PATCHER_EXE_NAME="no such patcher"),
            overridden(uiGameOption, blockMode=0, OptionDialog=BindableOptionWindow),
            sx.pictures()]
        for context in self.contexts:
            context.__enter__()
        self.menu = self.newMenu()

    def tearDown(self):
        with contextlib.redirect_stdout(io.StringIO()):
            self.menu.Destroy()
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)

    def newMenu(self):
        menu = uiSystem.SystemDialog()
        menu.LoadDialog()
        menu.SetOpenHelpWindowEvent(self.interface.OpenHelpWindow)
        menu.BindInterface(self.interface)
        menu.Hide()
        return menu

    def openAndClick(self, name):
        self.menu.OpenDialog()
        self.menu.SetTop()
        self.assertTrue(self.menu.IsShow())
        sx.clickAt(self.menu.GetChild(name))
        self.assertFalse(self.menu.IsShow(), name)

    def test_each_button_closes_the_menu_then_acts(self):
        cases = [("change_button", ["/phase_select"], []), ("logout_button", ["/logout"], []),
                 ("exit_button", ["/quit"], []), ("movechannel_button", [], ["channel"]),
                 ("mall_button", [], ["shop"]), ("cancel_button", [], [])]
        for name, sent, calls in cases:
            with self.subTest(button=name):
                del self.net.sent[:]
                del self.interface.calls[:]
                self.openAndClick(name)
                self.assertEqual(self.net.texts(), sent)
                self.assertEqual(self.interface.calls, calls)
        self.assertEqual(self.exits, [])

    def test_the_help_button_is_hidden_and_the_top_row_shows_the_patcher_when_there_is_one(self):
        self.assertFalse(self.menu.GetChild("help_button").IsShow())
        # Without a patcher program in the client folder its button goes as well.
        self.assertFalse(self.menu.GetChild("patcher_button").IsShow())

    def test_a_game_master_leaves_at_once_and_sends_nothing(self):
        self.chr.gameMasters.add(7)
        self.openAndClick("exit_button")
        self.assertEqual((self.exits, self.net.sent), ([1], []))

    def test_the_game_options_window_is_made_once_and_shown_on_every_click(self):
        self.openAndClick("game_option_button")
        self.openAndClick("game_option_button")
        self.assertEqual(len(OptionWindow.made), 1)
        # The categorised window has no BindInterface: it is only shown.
        self.assertEqual(OptionWindow.made[0].calls, ["Show", "Show"])
        self.assertIs(self.menu.gameOptionDlg, OptionWindow.made[0])

    def test_the_earlier_dialog_is_bound_to_the_interface_when_made(self):
        with overridden(app, QEL_ENABLE_NEW_GAME_OPTIONS=0):
            self.openAndClick("game_option_button")
            self.openAndClick("game_option_button")
        (window,) = OptionWindow.made
        self.assertIsInstance(window, BindableOptionWindow)
        self.assertEqual(window.calls, [("BindInterface", True), "Show", "Show"])

    def test_the_notices_reach_the_game_options_and_the_block_mode_is_kept_without_one(self):
        self.menu.OnBlockMode(9)
        self.menu.OnChangePKMode()
        self.assertEqual(uiGameOption.blockMode, 9)
        self.openAndClick("game_option_button")
        self.menu.OnBlockMode(12)
        self.menu.OnChangePKMode()
        self.assertEqual(uiGameOption.blockMode, 12)
        self.assertEqual(OptionWindow.made[0].calls, ["Show", ("OnBlockMode", 12), "OnChangePKMode"])

    def test_destroy_destroys_each_option_window_once_and_forgets_everything(self):
        self.openAndClick("game_option_button")
        window = OptionWindow.made[0]
        with contextlib.redirect_stdout(io.StringIO()):
            self.menu.Destroy()
            self.menu.Destroy()
        self.assertEqual(window.calls.count("Destroy"), 1)
        for name in ("eventOpenHelpWindow", "systemOptionDlg", "gameOptionDlg", "interface"):
            self.assertIsNone(getattr(self.menu, name))

    def test_the_keys_close_the_menu_and_are_handled(self):
        for key in ("OnPressEscapeKey", "OnPressExitKey"):
            with self.subTest(key=key):
                self.menu.OpenDialog()
                self.assertIs(getattr(self.menu, key)(), True)
                self.assertFalse(self.menu.IsShow())

    def test_without_interface_help_or_shop_the_buttons_only_close(self):
        self.menu.Destroy()
        self.menu = uiSystem.SystemDialog()
        self.menu.LoadDialog()
        self.interface = None
        for name in ("movechannel_button", "mall_button"):
            with self.subTest(button=name):
                self.openAndClick(name)
        self.menu._SystemDialog__ClickHelpButton()
        self.assertEqual(self.net.sent, [])

    def test_the_shop_switches(self):
        with overridden(app, QEL_ENABLE_ITEMSHOP=0):
            self.openAndClick("mall_button")
        self.assertEqual(self.net.texts(), ["/in_game_mall"])
        self.menu.Destroy()
        with overridden(constInfo, IN_GAME_SHOP_ENABLE=0):
            self.menu = self.newMenu()
        # Without the shop the button stays, with no action at all.
        self.menu.OpenDialog()
        self.menu.SetTop()
        sx.clickAt(self.menu.GetChild("mall_button"))
        self.assertTrue(self.menu.IsShow())
        self.assertEqual(self.net.texts(), ["/in_game_mall"])
        self.assertEqual(self.interface.calls, [])

    def test_the_portal_menu_offers_the_system_options(self):
        self.menu.Destroy()
        with overridden(uiSystem, SYSTEM_MENU_FOR_PORTAL=True):
            self.menu = self.newMenu()
        self.assertNotIn("logout_button", self.menu.ElementDictionary)
        self.openAndClick("system_option_button")
        dialog = self.menu.systemOptionDlg
        self.assertTrue(dialog.IsShow())
        self.openAndClick("system_option_button")
        self.assertIs(self.menu.systemOptionDlg, dialog)


class PatcherTest(unittest.TestCase):
    """The patcher is a program in the client folder, started with an argument vector."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(dir=os.getcwd())
        self.name = os.path.relpath(self.folder) + "/patcher"
        self.spawned = []
        self.contexts = [overridden(constInfo, PATCHER_EXE_NAME=self.name), sx.pictures()]
        for context in self.contexts:
            context.__enter__()

    def tearDown(self):
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        shutil.rmtree(self.folder)

    def write(self, path, mode):
        with open(path, "w") as file:
            file.write("#!/bin/sh\necho started > \"$(dirname \"$0\")/ran\"\n")
        os.chmod(path, mode)

    def menu(self):
        menu = uiSystem.SystemDialog()
        menu.LoadDialog()
        self.addCleanup(menu.Destroy)
        return menu

    def spawn(self, path, argv, environment):
        pid = self.realSpawn(path, argv, environment)
        self.spawned.append((path, argv))
        os.waitpid(pid, 0)
        return pid

    def test_a_program_in_the_folder_is_started_by_its_absolute_path(self):
        path = os.path.join(self.folder, "patcher")
        self.write(path, stat.S_IRWXU)
        menu = self.menu()
        button = menu.GetChild("patcher_button")
        self.assertTrue(button.IsShow())
        self.realSpawn = os.posix_spawn
        menu.Show()
        menu.SetTop()
        with overridden(os, posix_spawn=self.spawn):
            sx.clickAt(button)
        self.assertFalse(menu.IsShow())
        real = os.path.realpath(path)
        self.assertEqual(self.spawned, [(real, [real])])
        with open(os.path.join(self.folder, "ran")) as file:
            self.assertEqual(file.read(), "started\n")

    def test_a_missing_unrunnable_or_outside_patcher_hides_the_button(self):
        outside = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, outside)
        self.write(os.path.join(outside, "patcher"), stat.S_IRWXU)
        cases = {"missing": lambda path: None,
                 "not runnable": lambda path: self.write(path, stat.S_IRUSR | stat.S_IWUSR),
                 "a folder": lambda path: os.mkdir(path),
                 "a link out of the folder": lambda path: os.symlink(os.path.join(outside, "patcher"), path)}
        for case, make in cases.items():
            with self.subTest(case=case):
                path = os.path.join(self.folder, "patcher")
                make(path)
                self.assertIsNone(uiSystem._PatcherPath())
                self.assertFalse(self.menu().GetChild("patcher_button").IsShow())
                if os.path.islink(path) or os.path.isfile(path):
                    os.remove(path)
                elif os.path.isdir(path):
                    os.rmdir(path)

    def test_a_patcher_gone_after_loading_is_logged_and_nothing_starts(self):
        path = os.path.join(self.folder, "patcher")
        self.write(path, stat.S_IRWXU)
        menu = self.menu()
        os.remove(path)
        with overridden(os, posix_spawn=lambda *args: self.spawned.append(args)):
            menu._SystemDialog__ClickPatcherButton()
        self.assertEqual(self.spawned, [])


if __name__ == "__main__":
    unittest.main()
