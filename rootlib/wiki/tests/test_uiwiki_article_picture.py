"""The encyclopedia window as a new player first sees it: the category tree, the search bar and
the guide article of the sample data set, with its banner, title picture, coloured text, links
and the model preview of the wild wolf (a race over the sample set's wolf model), drawn by the
real window manager on the test device over the mounted sample packs and compared with the
picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

import controlfixture as fx
import sysdialogfixture as sx
import picturefixture as pf
import wikifixture as wf
from uifixture import workingFolder

import chr
import chrmgr
import grpTestDevice
import renderTarget
import wndMgrTest
import uiwiki

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "wiki_article.png")
WOLF_RACE = "wild_wolf.msm"
WOLF_MOTION = "wild_wolf_wait.msa"
# A new character fades in over half a second and the test host's clock steps 16 or 17 ms a
# frame: after these frames the preview shows the wolf whole.
FADE_IN_FRAMES = 32

_contexts = []


def setUpModule():
    context = workingFolder()
    context.__enter__()
    _contexts.append(context)
    wf.loadTables()
    sx.startDevice()
    npcs = wf.SAMPLE.npc_data
    wolf = npcs.folder("wolf", npcs.MONSTER_FOLDER)
    with open(WOLF_RACE, "w") as race:
        race.write('ScriptType RaceDataScript\nBaseModelFileName "%swolf.gr2"\n' % wolf)
    with open(WOLF_MOTION, "w") as motion:
        motion.write('ScriptType MotionData\nMotionFileName "%swait.gr2"\nMotionDuration 1.0\n' % wolf)
    chrmgr.CreateRace(wf.WOLF)
    chrmgr.SelectRace(wf.WOLF)
    chrmgr.LoadLocalRaceData(WOLF_RACE)
    chrmgr.RegisterMotionMode(chr.MOTION_MODE_GENERAL)
    chrmgr.RegisterMotionData(chr.MOTION_MODE_GENERAL, chr.MOTION_WAIT, WOLF_MOTION)


def tearDownModule():
    renderTarget.Destroy()
    gc.collect()
    wndMgrTest.Update()
    wf.unloadTables()
    sx.stopDevice()
    _contexts.pop().__exit__(None, None, None)


class ArticlePictureTest(unittest.TestCase):
    def setUp(self):
        self.window = uiwiki.EncyclopediaofGame()

    def tearDown(self):
        self.window.Close()
        self.window.Destroy()
        self.window = None
        fx.moveAway()
        gc.collect()

    def test_the_guide_with_a_model_preview(self):
        window = self.window
        window.Open()
        article = window.children["resultpageListbox"].itemList[0]
        models = [piece for piece in article.Listbox.itemList if type(piece).__name__ == "RenderTarget"]
        self.assertEqual(len(models), 1)
        fx.moveAway()
        for _ in range(FADE_IN_FRAMES):
            window.OnUpdate()
            wndMgrTest.Update()
            grpTestDevice.RenderTargets()
            fx.frame()
        (x, y) = window.GetGlobalPosition()
        pf.assertPicture(self, PICTURE, pf.screenRows(window.GetWidth(), window.GetHeight(), x, y))


if __name__ == "__main__":
    unittest.main()
