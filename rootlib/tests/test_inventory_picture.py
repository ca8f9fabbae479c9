"""The inventory window on an 800 x 600 screen, filled with items, drawn by the real window
manager on the test device from the sample data set's pictures: the equipment page with worn
armour, weapon and belt, the first bag page with single items and stacks, a new item's glow, the
money field, the page tabs, the collapsed belt inventory, the side-button column and the bravery
cape tab. The item table is the test's own; item icons resolve only inside packs, which the test
host does not mount, so the cells show their counts over the slot bases. The window's region is
compared with the picture kept beside this test.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import builtins
import gc
import os
import unittest

import configfixture
import controlfixture as fx
import gamefixture as gx
import picturefixture as pf
import tabletest
from bootstrapfixture import SAMPLE
from gamedatafixture import itemRecord
from uifixture import overridden, workingFolder, SCREEN_WIDTH, SCREEN_HEIGHT

import app
import item
import player
import wndMgrTest
import uiInventory

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "inventory.png")
LOCALE = "locale/inventorytest"
# The window with the side-button column at its left: 38 pixels left of its left edge.
REGION_X, REGION_WIDTH = SCREEN_WIDTH - 176 - 38, 176 + 38

# Item number, name, type and size in cells.
ITEMS = ((27001, "Red Potion", item.ITEM_TYPE_USE, 1), (27004, "Blue Potion", item.ITEM_TYPE_USE, 1),
         (19, "Sword", item.ITEM_TYPE_WEAPON, 3), (11200, "Armour", item.ITEM_TYPE_ARMOR, 2),
         (12200, "Helmet", item.ITEM_TYPE_ARMOR, 1), (18000, "Belt", item.ITEM_TYPE_BELT, 1),
         (25040, "Blessing Scroll", item.ITEM_TYPE_USE, 1))
CELLS = {0: (27001, 200), 1: (27004, 1), 2: (25040, 3), 5: (19, 1), 7: (11200, 1), 20: (27001, 1),
         item.EQUIPMENT_BODY: (11200, 1), item.EQUIPMENT_HEAD: (12200, 1), item.EQUIPMENT_WEAPON: (19, 1),
         item.EQUIPMENT_BELT: (18000, 1)}


def writeData():
    files = dict(SAMPLE.interface_pictures(), **SAMPLE.sample_images.common_dialog_pictures(),
                 **SAMPLE.sample_images.inventory_pictures())
    for name, data in files.items():
        name = name.lower()
        folder = os.path.dirname(name)
        if folder:
            os.makedirs(folder, exist_ok=True)
        if isinstance(data, str):
            data = data.encode("ascii")
        if name.endswith(".sub"):
            data = data.decode("ascii").lower().encode("ascii")
        with open(name, "wb") as stream:
            stream.write(data)
    os.makedirs(LOCALE, exist_ok=True)
    records = [itemRecord(vnum, name, itemType=itemType, size=size) for vnum, name, itemType, size in ITEMS]
    if not tabletest.WriteItemProto(LOCALE + "/item_proto", b"".join(records)):
        raise RuntimeError("could not write the item table")


def setUpModule():
    global _contexts
    _contexts = [workingFolder(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1),
                 overridden(app, QEL_ENABLE_ANIMATED_WINDOW=0)]
    for context in _contexts:
        context.__enter__()
    writeData()
    item.LoadItemTable(LOCALE + "/item_proto")
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)


def tearDownModule():
    gc.collect()
    wndMgrTest.Update()
    fx.stopDevice()
    for context in reversed(_contexts):
        context.__exit__(None, None, None)


class InventoryPictureTest(unittest.TestCase):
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
                actual = pf.screenRows(REGION_WIDTH, SCREEN_HEIGHT, REGION_X, 0)
                window.Hide()
                window.Destroy()
                window = None
        finally:
            for cell in CELLS:
                player.SetItemData(cell, 0, 0)
        pf.assertPicture(self, PICTURE, actual)


if __name__ == "__main__":
    unittest.main()
