"""The interface frame with the five windows players keep open (inventory, character, chat log,
help, messenger) over the frame with the default windows alone (task bar, chat, minimap), both
made by the interface owner from the real window modules and the sample data set's layouts, as
the game window builds them: each frame runs the windows' own script callbacks (OnUpdate,
OnRender) through the window manager, draws them and waits for the pixels.

    CLIENT_BENCH_ROUNDS=5 CLIENT_BENCH_FRAMES=30 app_script_tests --path rootlib/testsupport \\
        rootlib/interface/tests/bench_script_windows.py

Printed: the main thread's processor time per frame of each, measured in alternate rounds (the
best round of each), `cpu_over_task_bar`, and the share of the five-window frame spent inside
script callbacks (`script_share`, from a separate profiled round). Every picture a layout names
is the fixtures' placeholder."""
import os
import sys
import time
import unittest

import interfacefixture as fx
import sysdialogfixture as sx
import realwindowsfixture as real
from realwindowsfixture import STAND_INS, packFile
from uifixture import overridden

import grpTestDevice
import pack
import systemSetting
import wndMgrTest

ROUNDS = max(1, int(os.environ.get("CLIENT_BENCH_ROUNDS", "5")))
FRAMES = max(1, int(os.environ.get("CLIENT_BENCH_FRAMES", "30")))
WINDOWS = ("wndInventory", "wndCharacter", "wndChatLog", "wndHelp", "wndMessenger")


def setUpModule():
    real.setUpModule()


def tearDownModule():
    real.tearDownModule()


def frame():
    grpTestDevice.Clear()
    wndMgrTest.Update()
    wndMgrTest.Render()
    # Reading a pixel back waits for the rasteriser, as presenting does.
    grpTestDevice.ReadPixel(0, 0)


def cpuPerFrame():
    start = time.thread_time()
    for _ in range(FRAMES):
        frame()
    return (time.thread_time() - start) / FRAMES


def scriptShare():
    """The part of a round's processor time spent inside script functions the window manager
    called: time from each entry from the engine into a script until its return."""
    depth = [0]
    entered = [0.0]
    inside = [0.0]

    def profile(frameObject, event, arg):
        if event == "call":
            if depth[0] == 0:
                entered[0] = time.thread_time()
            depth[0] += 1
        elif event == "return":
            depth[0] -= 1
            if depth[0] == 0:
                inside[0] += time.thread_time() - entered[0]

    # The profiler starts inside frame() below: each window callback is then an outermost call.
    start = time.thread_time()
    for _ in range(FRAMES):
        grpTestDevice.Clear()
        sys.setprofile(profile)
        wndMgrTest.Update()
        wndMgrTest.Render()
        sys.setprofile(None)
        depth[0] = 0
        grpTestDevice.ReadPixel(0, 0)
    total = time.thread_time() - start
    return inside[0] / total if total > 0 else 0.0


class FiveScriptWindowsBesideTaskBar(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.packs = overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=packFile)
        self.packs.__enter__()
        self.context = fx.interfaceModule(real=[name for name in fx.WINDOW_MODULES if name not in STAND_INS])
        self.interface = fx.builtInterface(self.context.__enter__())
        # Without window animations the messenger and the others open and close at once.
        animated = systemSetting.GetAnimatedWnd()
        systemSetting.SetAnimatedWnd(0)
        self.addCleanup(systemSetting.SetAnimatedWnd, animated)
        self.interface.ShowDefaultWindows()
        self.interface.wndChat.Show()

    def tearDown(self):
        self.showFive(False)
        self.context.__exit__(None, None, None)
        self.packs.__exit__(None, None, None)
        self.pictures.__exit__(None, None, None)

    def showFive(self, show):
        interface = self.interface
        for name in WINDOWS:
            window = getattr(interface, name)
            if bool(window.IsShow()) == show:
                continue
            if name == "wndHelp":
                interface.OpenHelpWindow() if show else interface.CloseHelpWindow()
            elif name == "wndCharacter":
                interface.ToggleCharacterWindow("STATUS")
            elif name == "wndInventory":
                interface.ToggleInventoryWindow()
            elif name == "wndChatLog":
                interface.ToggleChatLogWindow()
            else:
                interface.ToggleMessenger()

    def rounds(self, show):
        self.showFive(show)
        frame()
        return cpuPerFrame()

    def test_five_script_windows_beside_task_bar(self):
        # The pictures, layouts and texts of both frames are loaded before anything is timed.
        for show in (True, False):
            self.showFive(show)
            for _ in range(3):
                frame()
        taskBar, windows = [], []
        for _ in range(ROUNDS):
            taskBar.append(self.rounds(False))
            windows.append(self.rounds(True))
        self.assertEqual([bool(getattr(self.interface, name).IsShow()) for name in WINDOWS], [True] * len(WINDOWS))
        share = scriptShare()
        best, bestWindows = min(taskBar), min(windows)
        print("BM_ScriptFiveWindowsBesideTaskBar rounds=%d frames=%d task_bar_ms=%.3f five_windows_ms=%.3f "
              "cpu_over_task_bar=%.3f script_share=%.3f"
              % (ROUNDS, FRAMES, best * 1e3, bestWindows * 1e3, bestWindows / best if best > 0 else 0.0, share))
        sys.stdout.flush()
        self.showFive(False)
        self.assertEqual([bool(getattr(self.interface, name).IsShow()) for name in WINDOWS], [False] * len(WINDOWS))


if __name__ == "__main__":
    unittest.main()
