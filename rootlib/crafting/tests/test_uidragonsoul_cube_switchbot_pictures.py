"""The sample data set holds every picture that the dragon soul window and its refine window, both
crafting cubes (the renewed one with a category, a reward and a recipe row shown) and the
switchbot with its search list and saved configurations load, built over the sample pack's
files."""
import gc
import os
import types
import unittest

import samplepicturesfixture as samples
from samplepicturesfixture import missingPictures
from gamedatafixture import itemRecord, loadItems
from uifixture import overridden

import pack  # noqa: E402
import uiCube  # noqa: E402
import uicuberenewal  # noqa: E402
import uiDragonSoul  # noqa: E402
import uiswitchbot  # noqa: E402

RING = 40001


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def setUpModule():
    samples.setUpModule()
    loadItems([itemRecord(RING, "Ring")])


def tearDownModule():
    samples.tearDownModule()


class Recipes(types.ModuleType):
    """One recipe of the category "OT" in the engine's crafting-cube list."""

    def __init__(self):
        super().__init__("cube_renewal")

    def CountDates(self):
        return 1

    def GetDates(self, index):
        return (RING, 1, 1) + (0,) * 20 + (0, 100, "OT")

    def SetCubeRenewalHandler(self, handler):
        pass


class SamplePicturesTest(unittest.TestCase):
    def built(self, make):
        with missingPictures() as missing, \
                overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile):
            window = make()
            window.Hide()
            window.Destroy()
            window = None
            gc.collect()
        return sorted(missing)

    def test_dragon_soul_windows(self):
        self.assertEqual(self.built(uiDragonSoul.DragonSoulWindow), [])
        self.assertEqual(self.built(uiDragonSoul.DragonSoulRefineWindow), [])

    def test_crafting_cubes(self):
        def cube(window):
            window.LoadWindow()
            return window
        self.assertEqual(self.built(lambda: cube(uiCube.CubeWindow())), [])
        self.assertEqual(self.built(lambda: cube(uiCube.CubeResultWindow())), [])

        def renewal():
            window = uicuberenewal.CubeRenewalWindows()
            window.BINARY_CUBE_RENEWAL_LOADING()
            window.categoria_list[0].Select()
            window.categoria_list[0].GetListSubCategorias()[0].Select()
            return window
        with overridden(uicuberenewal, cube_renewal=Recipes()):
            self.assertEqual(self.built(renewal), [])

    def test_switchbot(self):
        def window():
            switchbotWindow = uiswitchbot.SwitchbotWindow()
            search = uiswitchbot.SearchListWindow()
            search.MakeWindow(260, 260)
            search.AppendItem(1, "entry")
            search.Destroy()
            configurations = uiswitchbot.ConfigurationWindow(switchbotWindow)
            configurations.Destroy()
            return switchbotWindow
        self.assertEqual(self.built(window), [])


if __name__ == "__main__":
    unittest.main()
