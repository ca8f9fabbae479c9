"""Item tooltips of three kinds side by side: a weapon with a stone, an open socket, a bonus and
its wear lines; a socket stone with the equipment it fits; a potion with its shop price. Drawn
by the real window manager on the test device and compared with the picture kept beside this
test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import gc
import os
import unittest

# First: it puts the sample locale files where the locale module looks for them.
from test_item_tooltip import records, SWORD, STONE, POTION, NOW

import item
import controlfixture as fx
import sysdialogfixture as sx
import gamedatafixture as gd
import picturefixture as pf
from sysdialogfixture import overridden

import app
import uiToolTip

WIDTH, HEIGHT = 720, 330
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "item_tooltips.png")


PATTERN = "d:/quor vuva/ui/pattern/"
WINDOWS = "d:/quor vuva/ui/game/windows/"


def _subPicture(name, width, height, fill, frame):
    folder, base = os.path.split(name)
    image = base.rsplit(".", 1)[0] + ".tga"
    fx.framedPicture(os.path.join(folder, image), width, height, fill, frame)
    with open(name, "w") as stream:
        stream.write("title subimage\nversion 2.0\nimage %s\nleft 0\ntop 0\nright %d\nbottom %d\n"
                     % (image, width, height))


def _pictures():
    """The thin board's pieces and the socket frames; any other picture (item icons) is the
    fixture's placeholder."""
    os.makedirs(PATTERN, exist_ok=True)
    os.makedirs(WINDOWS, exist_ok=True)
    for name in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        fx.plainPicture((PATTERN + "ThinBoard_Corner_%s.tga" % name).lower(), 16, 16, 0xFF404040)
    for name in ("Left", "Right", "Top", "Bottom"):
        fx.plainPicture((PATTERN + "ThinBoard_Line_%s.tga" % name).lower(), 16, 16, 0xFF404040)
    _subPicture(WINDOWS + "varek_slot_silver.sub", 32, 32, fx.BLACK, 0xFFC0C0C8)
    _subPicture(WINDOWS + "varek_slot_gold.sub", 32, 32, fx.BLACK, 0xFFFFC800)


def setUpModule():
    sx.startDevice()
    _pictures()
    gd.loadItems(records())


def tearDownModule():
    sx.stopDevice()


class ItemToolTipPictureTest(unittest.TestCase):
    def setUp(self):
        self.pictures = sx.pictures()
        self.pictures.__enter__()
        self.tips = []
        with overridden(app, GetGlobalTimeStamp=lambda: NOW):
            weapon = self.tooltip(0)
            weapon.AddItemData(SWORD, [STONE, 1, 0, 0], [(item.APPLY_STEAL_HP, 5)] + [(0, 0)] * 6)
            stone = self.tooltip(240)
            stone.SetItemToolTip(STONE)
            potion = self.tooltip(480)
            potion.SetItemToolTip(POTION)
            potion.AppendPrice(1234567)

    def tooltip(self, x):
        tip = uiToolTip.ItemToolTip()
        tip.SetCannotUseItemForceSetDisableColor(False)
        tip.SetFollow(False)
        tip.ClearToolTip()
        tip.SetPosition(x, 0)
        self.tips.append(tip)
        return tip

    def tearDown(self):
        for tip in self.tips:
            tip.HideToolTip()
        self.tips = None
        self.pictures.__exit__(None, None, None)
        gc.collect()

    def picture(self):
        return pf.screenRows(WIDTH, HEIGHT)

    def test_three_item_kinds(self):
        fx.moveAway()
        fx.frame()
        actual = self.picture()
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
