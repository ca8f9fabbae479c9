"""What fits the screen: the interface owner over the real window modules and the sample data
set's pack layouts, built at 1024 x 768 and at 800 x 600, opens the windows a player opens
most (the inventory, each page of the character window, the messenger, the system menu, the
game options and the chat line) and each stands wholly on the screen; the task bar's buttons
stand apart and the inventory leaves the minimap in view."""
import os
import unittest

import interfacefixture as fx
import realwindowsfixture as real
import samplepicturesfixture
from realwindowsfixture import STAND_INS, packFile
from uifixture import overridden

import pack
import wndMgr
import systemSetting
from uifixture import SCREEN_WIDTH, SCREEN_HEIGHT

SIZES = ((1024, 768), (800, 600))
CHARACTER_PAGES = ("STATUS", "SKILL", "EMOTICON", "QUEST")
TASK_BAR_BUTTONS = ("LeftMouseButton", "quickslot_board", "RightMouseButton", "CalendarButton", "CharacterButton",
                    "InventoryButton", "MessengerButton", "SystemButton")


# The windows take the sizes of the sample set's pictures, as in the client.
def setUpModule():
    samplepicturesfixture.setUpModule()
    real.writePackLayouts()


def tearDownModule():
    samplepicturesfixture.tearDownModule()


def rect(window):
    left, top = window.GetGlobalPosition()
    return left, top, left + window.GetWidth(), top + window.GetHeight()


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class WindowFitTest(unittest.TestCase):
    def build(self, size):
        """The interface as the game window builds it on a screen of that size."""
        wndMgr.SetScreenSize(*size)
        self.addCleanup(wndMgr.SetScreenSize, SCREEN_WIDTH, SCREEN_HEIGHT)
        # The messenger and the option windows slide in with animated windows; without them they
        # stand where they open at once.
        animated = systemSetting.GetAnimatedWnd()
        systemSetting.SetAnimatedWnd(0)
        self.addCleanup(systemSetting.SetAnimatedWnd, animated)
        packs = overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=packFile)
        packs.__enter__()
        self.addCleanup(packs.__exit__, None, None, None)
        context = fx.interfaceModule(real=[name for name in fx.WINDOW_MODULES if name not in STAND_INS])
        interface = fx.builtInterface(context.__enter__())
        self.addCleanup(context.__exit__, None, None, None)
        self.addCleanup(interface.Close)
        return interface

    def assertOnTheScreen(self, window, what, size):
        left, top, right, bottom = rect(window)
        self.assertTrue(window.IsShow(), what)
        self.assertGreaterEqual(left, 0, what)
        self.assertGreaterEqual(top, 0, what)
        self.assertLessEqual(right, size[0], what)
        self.assertLessEqual(bottom, size[1], what)

    def test_the_windows_a_player_opens_fit_the_screen(self):
        for size in SIZES:
            with self.subTest(size=size):
                interface = self.build(size)
                interface.ShowDefaultWindows()
                for name in ("wndTaskBar", "wndMiniMap", "wndChat"):
                    self.assertOnTheScreen(getattr(interface, name), name, size)

                interface.ToggleInventoryWindow()
                self.assertOnTheScreen(interface.wndInventory, "inventory", size)
                self.assertFalse(overlap(rect(interface.wndInventory), rect(interface.wndMiniMap)),
                                 "the inventory leaves the minimap in view")
                for page in CHARACTER_PAGES:
                    interface.OpenCharacterWindowWithState(page)
                    self.assertOnTheScreen(interface.wndCharacter, page, size)
                interface.ToggleMessenger()
                self.assertOnTheScreen(interface.wndMessenger, "messenger", size)
                interface.ToggleSystemDialog()
                self.assertOnTheScreen(interface.dlgSystem, "system menu", size)
                interface.dlgSystem._SystemDialog__ClickGameOptionButton()
                self.assertOnTheScreen(interface.dlgSystem.gameOptionDlg, "game options", size)
                interface.dlgSystem.gameOptionDlg.Hide()
                interface.ToggleChat()
                self.assertOnTheScreen(interface.wndChat, "chat line", size)

    def test_the_task_bar_buttons_stand_apart(self):
        for size in SIZES:
            with self.subTest(size=size):
                taskBar = self.build(size).wndTaskBar
                rects = [rect(taskBar.GetChild(name)) for name in TASK_BAR_BUTTONS]
                for (name, a), b in zip(zip(TASK_BAR_BUTTONS, rects), rects[1:]):
                    self.assertLessEqual(a[2], b[0], name)


if __name__ == "__main__":
    unittest.main()
