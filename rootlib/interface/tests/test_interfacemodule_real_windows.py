"""The interface owner over the real window modules wherever they exist, with recording
stand-ins only for the modules that are not built yet (or not built far enough), under the real
layout loader and window manager and the sample data set's pack layouts: the build, the default
windows, the core toggles and the teardown reach the real windows with the calls those windows
offer."""
import collections
import gc
import os
import unittest
import weakref

import interfacefixture as fx
import sysdialogfixture as sx
import realwindowsfixture as real
from realwindowsfixture import STAND_INS, packFile
from uifixture import overridden

import pack
import ui
import uizubshop
import systemSetting


def setUpModule():
    real.setUpModule()


def tearDownModule():
    real.tearDownModule()


class RealWindowsTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.packs = overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=packFile)
        self.packs.__enter__()
        self.context = fx.interfaceModule(real=[name for name in fx.WINDOW_MODULES if name not in STAND_INS])
        self.loaded = self.context.__enter__()
        self.interface = fx.builtInterface(self.loaded)

    def tearDown(self):
        self.context.__exit__(None, None, None)
        self.packs.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)

    def test_the_build_uses_the_real_windows(self):
        interface = self.interface
        for name in ("wndChat", "wndMessenger", "wndParty", "wndCharacter", "wndMiniMap", "wndGameButton",
                     "wndHelp", "dlgSystem", "dlgRestart", "dlgPointReset", "dlgRefineNew", "tooltipItem",
                     "tooltipSkill", "wndItemSelect", "wndShout", "wndDeleteItem", "wndChangeLook", "wndBioWindow",
                     "wndMoveChannel", "wndChestDropInfo", "wndSkillChoose", "wndAcceCombine", "wndChangerWindow",
                     "wndInventory", "tipBoard", "bigBoard", "wndTaskBar", "wndEnergyBar", "wndSafebox", "wndMall",
                     "dlgExchange", "dlgShop", "dlgPassword", "privateShopBuilder", "wndRangeShop", "wndExchangeLog",
                     "wndWeb"):
            with self.subTest(name=name):
                self.assertIsInstance(getattr(interface, name), ui.Window)
        self.assertTrue(interface.wndChat.IsShow())
        self.assertTrue(interface.wndGameButton.IsShow())
        self.assertFalse(interface.wndParty.IsShow())
        self.assertFalse(interface.wndUICurtain.IsShow())

    def test_toggles_show_and_hide_the_real_windows(self):
        interface = self.interface
        # The messenger board hides with an animation, so only its opening is looked at here.
        interface.ToggleMessenger()
        self.assertTrue(interface.wndMessenger.IsShow())
        interface.ToggleSystemDialog()
        self.assertTrue(interface.dlgSystem.IsShow())
        interface.ToggleSystemDialog()
        self.assertFalse(interface.dlgSystem.IsShow())
        interface.OpenHelpWindow()
        self.assertTrue(interface.wndUICurtain.IsShow())
        self.assertTrue(interface.wndHelp.IsShow())
        interface.CloseHelpWindow()
        self.assertFalse(interface.wndHelp.IsShow())
        interface.OpenShoutWindow()
        self.assertTrue(interface.wndShout.IsShow())
        interface.ToggleChat()
        self.assertTrue(interface.IsOpenChat())
        interface.ToggleChat()
        self.assertFalse(interface.IsOpenChat())

    def test_guild_cube_dragon_soul_and_switchbot_windows(self):
        interface = self.interface
        for name in ("wndGuild", "wndCube", "wndCubeResult", "wndDragonSoul", "wndDragonSoulRefine", "wndCubeRenewal",
                     "wndSwitchbot"):
            with self.subTest(name=name):
                self.assertIsInstance(getattr(interface, name), ui.Window)
        # The switchbot slides in and out with animated windows; without them it shows and hides at once.
        animated = systemSetting.GetAnimatedWnd()
        systemSetting.SetAnimatedWnd(0)
        self.addCleanup(systemSetting.SetAnimatedWnd, animated)
        interface.ToggleSwitchbotWindow()
        self.assertTrue(interface.wndSwitchbot.IsShow())
        interface.RefreshSwitchbotItem(0)
        interface.ToggleSwitchbotWindow()
        self.assertFalse(interface.wndSwitchbot.IsShow())

        interface.OpenCubeWindow()
        self.assertTrue(interface.wndCube.IsShow())
        interface.UpdateCubeInfo(500, 11, 1)
        interface.SucceedCubeVuva(11, 1)
        interface.CloseCubeWindow()
        self.assertFalse(interface.wndCube.IsShow())

        interface.DragonSoulActivate(1)
        self.assertEqual((interface.wndDragonSoul.isActivated, interface.wndDragonSoul.deckPageIndex), (True, 1))
        interface.DragonSoulDeactivate()
        self.assertFalse(interface.wndDragonSoul.isActivated)

        interface.OnStartGuildWar(7, 9)
        board = interface.guildScoreBoardDict[7009]
        self.assertIsInstance(board, ui.Window)
        self.assertTrue(board.IsShow())
        interface.OnRecvGuildWarPoint(9, 7, 20)
        interface.OnEndGuildWar(9, 7)
        self.assertEqual(interface.guildScoreBoardDict, {})

    def test_hide_restore_and_teardown(self):
        interface = self.interface
        interface.ShowDefaultWindows()
        interface.ToggleMessenger()
        hidden = interface._Interface__HideWindows()
        self.assertIn(interface.wndMessenger, hidden)
        self.assertIn(interface.wndChat, hidden)
        self.assertFalse(interface.wndChat.IsShow())
        interface._Interface__ShowWindows(hidden)
        self.assertTrue(interface.wndMessenger.IsShow())
        self.assertTrue(interface.wndChat.IsShow())

        interface.OpenWhisperDialogWithoutTarget()
        chat = interface.wndChat
        interface.HideAllWindows()
        self.assertFalse(chat.IsShow())
        interface.Close()
        self.assertFalse(hasattr(interface, "wndChat"))
        self.assertFalse(hasattr(interface, "dlgWhisperWithoutTarget"))


def _windows():
    # A weak proxy passes for a window in isinstance and cannot be weakly referenced itself.
    return [value for value in gc.get_objects()
            if type(value) not in weakref.ProxyTypes and isinstance(value, ui.Window)]


class RealTeardownTest(unittest.TestCase):
    """The game window's Close over the real windows: the offline shop's teardown passes plain
    values by without the tests a window, a proxy or a container needs, and still releases every
    window, proxy and callback held by each window it reaches."""

    def test_the_close_releases_what_every_torn_down_window_held(self):
        with sx.pictures(), overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=packFile), \
                fx.interfaceModule(real=[name for name in fx.WINDOW_MODULES if name not in STAND_INS]) as loaded:
            before = set(map(id, _windows()))
            interface = fx.builtInterface(loaded)
            made = [window for window in _windows() if id(window) not in before]
            interface.HideAllWindows()
            interface.Close()
            kept = collections.Counter()
            torn = [window for window in made if getattr(window, "_SelfDestroyed", False)]
            for window in torn:
                for name, value in vars(window).items():
                    if _HoldsAReference(value):
                        kept[(type(window).__name__, name)] += 1
            boards = sum(1 for window in made if isinstance(window, uizubshop.ZubrakShopWindow))
            widgets = len(torn)
            del interface, made, torn
        self.assertGreater(boards, 50)
        self.assertGreater(widgets, 1000)
        self.assertEqual(kept, collections.Counter())


def _HoldsAReference(value):
    """A window, a weak proxy or a bound method, also inside the plain containers, which the
    offline shop's teardown empties."""
    pending = [value]
    walked = set()
    while pending:
        member = pending.pop()
        if type(member) in weakref.ProxyTypes or isinstance(member, ui.Window):
            return True
        if id(member) in walked:
            continue
        walked.add(id(member))
        if type(member) in (list, tuple, set):
            pending.extend(member)
        elif type(member) is dict:
            pending.extend(member.values())
        elif callable(member) and hasattr(member, "__self__"):
            return True
    return False


if __name__ == "__main__":
    unittest.main()
