"""The inventory window on an 800 x 600 screen, filled from the sample data set's item tables
and drawn by the real window manager on the test device from the sample data set's pictures: the
equipment page with worn armour, helmet, weapon, shield and shoes, the first bag page with single
items, two-cell weapons and armour and stacks with their counts, a new item's glow, the money
field, the page tabs, the collapsed belt inventory, the side-button column and the bravery cape
tab. The window's region is compared with the picture kept beside this test.

The tables load as the client loads them: the sample pack (its pictures, item icons, prototype
table and chest drops) and the root pack (the item list) are made with our pack tool and
mounted, and app.LoadLocaleData reads the locale's tables; the engine finds item icons only
inside packs.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import builtins
import gc
import os
import unittest

import configfixture
import controlfixture as fx
import gamefixture as gx
import packtest
import picturefixture as pf
import tabletest
from bootstrapfixture import SAMPLE
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT

import app
import item
import player
import wndMgrTest
import uiInventory

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

ITEM_DATA = SAMPLE.item_data
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "inventory.png")
# The window with the side-button column at its left: 38 pixels left of its left edge.
SIDE_BUTTONS_WIDTH = 38
REGION_WIDTH = 176 + SIDE_BUTTONS_WIDTH

# Cell: item number and count, from the sample item table.
CELLS = {0: (27001, 50), 1: (27004, 20), 2: (27002, 200), 3: (30010, 7), 4: (30011, 3), 5: (19, 1), 6: (1009, 1),
         7: (11209, 1), 8: (2009, 1), 9: (30012, 12), 15: (12209, 1), 16: (13009, 1), 17: (15009, 1),
         20: (27005, 1), 21: (27001, 1),
         item.EQUIPMENT_BODY: (11209, 1), item.EQUIPMENT_HEAD: (12209, 1), item.EQUIPMENT_WEAPON: (19, 1),
         item.EQUIPMENT_SHIELD: (13009, 1), item.EQUIPMENT_SHOES: (15009, 1)}


def writeFolder(folder, files):
    for name, data in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if isinstance(data, str):
            data = data.encode(SAMPLE.CODE_PAGE)
        with open(path, "wb") as stream:
            stream.write(data)


def mountSamplePacks():
    """The generator's two packs, the prototype table written by our table writer."""
    writeFolder("sample", SAMPLE.sample_pack_files())
    if not tabletest.WriteItemProto(os.path.join("sample", ITEM_DATA.proto_name(SAMPLE.LOCALE_FOLDER)),
                                    ITEM_DATA.records()):
        raise RuntimeError("could not write the item table")
    writeFolder("root", ITEM_DATA.root_files())
    os.makedirs("pack", exist_ok=True)
    for name in ("sample", "root"):
        if not packtest.CreatePack("pack/" + name, name):
            raise RuntimeError("could not make the %s pack" % name)
    if not packtest.RegisterPack("pack/sample", "*") or not packtest.RegisterRootPack("pack/root"):
        raise RuntimeError("could not mount the sample packs")


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1),
                 overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)]
    for context in _contexts:
        context.__enter__()
    mountSamplePacks()
    # The tables after the item tables (mobs, skills) are not in the sample set; the item
    # tables load before them.
    app.LoadLocaleData(SAMPLE.LOCALE_FOLDER)
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    # The item table holds its icons' images, which the device's resource manager owns: a load
    # of a locale without tables empties it while that manager is still there (the item list
    # comes back, its icons not yet loaded).
    app.LoadLocaleData("locale/none")
    fx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


class InventoryPictureTest(unittest.TestCase):
    def test_every_sample_item_carries_its_icon_from_the_pack(self):
        for vnum, name, _, _, size in (entry[:5] for entry in ITEM_DATA.ITEMS):
            item.SelectItem(vnum)
            self.assertEqual(item.GetItemName(), name)
            self.assertEqual(item.GetItemSize()[1], size)
            # The item data keeps its file names with back slashes.
            self.assertEqual(item.GetIconImageFileName().replace("\\", "/"), ITEM_DATA.icon_name(vnum))
            self.assertTrue(app.IsExistFile(ITEM_DATA.icon_name(vnum)))
        self.assertTrue(app.IsExistFile(ITEM_DATA.icon_name(ITEM_DATA.DEFAULT_ICON_VNUM)))

    def test_the_filled_inventory(self):
        for cell, (vnum, count) in CELLS.items():
            player.SetItemData(cell, vnum, count)
        try:
            with gx.seededPlayer({player.ELK: 1234567}):
                window = uiInventory.InventoryWindow()
                window.HighlightSlot(20)
                window.RefreshItemSlot()
                window.RefreshStatus()
                window.Show()
                fx.moveAway()
                fx.frame()
                left = window.GetGlobalPosition()[0] - SIDE_BUTTONS_WIDTH
                actual = pf.screenRows(REGION_WIDTH, SCREEN_HEIGHT, left, 0)
                window.Hide()
                window.Destroy()
                window = None
        finally:
            for cell in CELLS:
                player.SetItemData(cell, 0, 0)
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
