"""The task bar at the bottom of an 800 x 600 screen, drawn by the real window manager on the
test device from the sample data set's pictures: gauges with a health recovery bar, three and a
half experience bubbles, the mode buttons, the quick-slot grids with their key labels, the
menu buttons and the experience lock. The strip is compared with the picture kept beside this
test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import builtins
import gc
import importlib
import os
import unittest

import grpTestDevice
import player
import wndMgrTest

import configfixture
import controlfixture as fx
import gamefixture as gx
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT
from test_ui_controls_picture import readPng, writePng, CHANNEL_TOLERANCE
from test_taskbar import Packs, writeSamplePictures, taskbar_layouts

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiTaskBar = importlib.import_module("uiTaskBar")

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "taskbar.png")
# The gauge board reaches 10 pixels above the bar's 37.
STRIP_HEIGHT = 50


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()
    os.makedirs("Settings", exist_ok=True)
    writeSamplePictures()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    utils = importlib.import_module("utils")
    _contexts.append(overridden(utils, pack=Packs(taskbar_layouts.layout_files())))
    _contexts[-1].__enter__()


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    fx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


class TaskBarPictureTest(unittest.TestCase):
    def strip(self):
        width, height, argb = grpTestDevice.ReadPixels()
        self.assertEqual((width, height), (SCREEN_WIDTH, SCREEN_HEIGHT))
        # Little-endian ARGB words are B, G, R, A in memory; the picture keeps R, G, B.
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = argb[2::4], argb[1::4], argb[0::4]
        return [bytes(rgb[y * width * 3:(y + 1) * width * 3]) for y in range(height - STRIP_HEIGHT, height)]

    def test_the_task_bar(self):
        points = {player.HP: 40, player.MAX_HP: 100, player.HP_RECOVERY: 30, player.SP: 25, player.MAX_SP: 50,
                  player.SP_RECOVERY: 0, player.EXP: 870, player.NEXT_EXP: 1000, player.STAMINA: 80,
                  player.MAX_STAMINA: 100}
        with gx.seededPlayer(points):
            taskBar = uiTaskBar.TaskBar()
            taskBar.LoadWindow()
            taskBar.AntiExpStatus(0)
            taskBar.Show()
            fx.moveAway()
            fx.frame()
            actual = self.strip()
            taskBar.Destroy()
            taskBar.Hide()
            taskBar = None
        if os.environ.get("CLIENT_UPDATE_PICTURES"):
            writePng(PICTURE, SCREEN_WIDTH, STRIP_HEIGHT, actual)
            self.skipTest("picture written to %s" % PICTURE)
        width, height, expected = readPng(PICTURE)
        self.assertEqual((width, height), (SCREEN_WIDTH, STRIP_HEIGHT))
        differing = []
        for row in range(STRIP_HEIGHT):
            for column in range(SCREEN_WIDTH * 3):
                if abs(actual[row][column] - expected[row][column]) > CHANNEL_TOLERANCE:
                    differing.append((column // 3, row))
        self.assertEqual(sorted(set(differing))[:20], [], "%d channels differ" % len(differing))


if __name__ == "__main__":
    unittest.main()
