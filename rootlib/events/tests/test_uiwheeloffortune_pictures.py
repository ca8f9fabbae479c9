"""The sample data set holds every picture that the wheel of fortune loads: the wheel window of
both modules on every wheel with its contents, spin items, spin and prize message, the paid
wheel's confirmation, and the screen icon, built over the sample pack's files. Item icons are
the item data's (the item list the client loads at start), not the wheel's: the names the item
module gives are left out."""
import gc
import unittest

from gamedatafixture import itemRecord, loadItems
import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures
from uifixture import overridden

import app  # noqa: E402
import item  # noqa: E402
import uiwheeloffortune  # noqa: E402
import uiwheeloffortune_old  # noqa: E402

POTION, SWORD = 27001, 19


def setUpModule():
    samples.setUpModule()
    loadItems([itemRecord(POTION, "Red potion"), itemRecord(SWORD, "Sword")])


def tearDownModule():
    samples.tearDownModule()


class WheelSamplePicturesTest(unittest.TestCase):
    def test_both_wheel_windows_find_every_picture(self):
        for module in (uiwheeloffortune, uiwheeloffortune_old):
            with self.subTest(module=module.__name__), missingPictures() as missing, \
                    overridden(app, GetTime=lambda: 10.0):
                window = module.WheelFortuneWindow()
                window.Open()
                for wheel in range(module.WHEEL_COUNT):
                    window.ClickWheelChange(wheel)
                    window.SetOpenMultiWheelData("open#%d#1#%d#2#%d#1#" % (POTION, SWORD, POTION))
                    window.OnUpdate()
                window.StartWheel()
                window.SetWheelItemData("data#%d|1#%d|3#" % (SWORD, POTION))
                window.SetSpinAnimation(True)
                window.OnSetWheel("2")
                window.GetWheelGiftData(str(SWORD), "3")
                window.Close()
                window.Destroy()
                window = None
                gc.collect()
            self.assertEqual(sorted(missing - self.itemIcons()), [])

    @staticmethod
    def itemIcons():
        icons = set()
        for vnum in (1, POTION, SWORD):
            item.SelectItem(vnum)
            icons.add(item.GetIconImageFileName())
        return icons

    def test_the_wheel_icon_finds_every_picture(self):
        with missingPictures() as missing:
            icon = uiwheeloffortune.WheelFortuneIcon()
            icon.Show()
            icon.Destroy()
            icon = None
            gc.collect()
        self.assertEqual(sorted(missing), [])


if __name__ == "__main__":
    unittest.main()
