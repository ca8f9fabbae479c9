"""The affect row with icons in three of its rows (automatic hunt in the first; the wind shoes,
the automatic health potion and a mall bonus sorted by their order in the second; a skill buff in
the fourth), drawn by the real window manager on the test device and compared with the picture
kept beside this test: the rows present are packed from the top, each icon one step apart.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import builtins
import gc
import os
import unittest

import configfixture
import controlfixture as fx
from uifixture import overridden, workingFolder
import picturefixture as pf
from test_uiaffectshower import writeIcons

import chr  # noqa: E402
import uiaffectshower  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the windows.
localeInfo = configfixture.localeInfo

WIDTH, HEIGHT = 128, 104
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "affect_row.png")

_contexts = []


def setUpModule():
    _contexts.append(overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1))
    _contexts.append(workingFolder())
    for context in _contexts:
        context.__enter__()
    fx.startDevice(WIDTH, HEIGHT)
    writeIcons()


def tearDownModule():
    gc.collect()
    fx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


class AffectRowPictureTest(unittest.TestCase):
    def setUp(self):
        self.contexts = [overridden(chr, GetRace=lambda: 2)]
        for context in self.contexts:
            context.__enter__()
        self.shower = uiaffectshower.AffectShower()
        for affect, pointIdx in ((chr.NEW_AFFECT_MALL, 119), (726, 0), (534, 0), (2018, 0), (15, 0)):
            self.shower.BINARY_NEW_AddAffect(affect, pointIdx, 10, 600)

    def tearDown(self):
        self.shower = None
        for context in reversed(self.contexts):
            context.__exit__(None, None, None)
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_affect_row(self):
        self.assertEqual((self.shower.GetWidth(), self.shower.GetHeight()), (84, 84))
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
