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

import player
import wndMgrTest

import configfixture
import controlfixture as fx
import gamefixture as gx
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT
import picturefixture as pf
from test_uitaskbar import Packs, writeSamplePictures, taskbar_layouts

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
        return pf.screenRows(SCREEN_WIDTH, STRIP_HEIGHT, 0, SCREEN_HEIGHT - STRIP_HEIGHT)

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
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
