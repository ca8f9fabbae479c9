"""The table of built-in layout modules: it holds every layout module of uiscript/table.txt
whose file exists, in table order, and each of them imports."""
import builtins
import importlib
import os
import sys
import unittest

import chr
import rootlib
import uiscriptlib

rootlib.moduleImport("_importorder").install()

FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The interface texts the layouts read: the configuration fixture loads the real locale modules
# over the sample data set's texts, the phase fixture adds its plain values.
sys.path.insert(0, os.path.join(os.path.dirname(FOLDER), "rootlib", "tests"))
import configfixture  # noqa: E402
import phasefixture  # noqa: E402

INTERFACE_TEXTS = phasefixture.INTERFACE_TEXTS
LOCALE_MODULE = configfixture.localeInfo


def listed_layouts():
    with open(os.path.join(FOLDER, "table.txt"), encoding="utf-8") as f:
        names = [line.strip() for line in f]
    return [name for name in names if name and not name.startswith("#")]


def present_layouts():
    return [name for name in listed_layouts() if os.path.isfile(os.path.join(FOLDER, name + ".py"))]


class LayoutTableTest(unittest.TestCase):
    def test_the_table_holds_the_listed_layouts_whose_files_exist(self):
        self.assertGreater(len(listed_layouts()), 0)
        self.assertEqual(list(uiscriptlib.getList()), present_layouts())

    def test_every_layout_module_imports_at_both_reference_sizes(self):
        # The loader makes the screen size and the name length built-in while a layout module runs.
        for width, height in ((800, 600), (1024, 768)):
            builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = width, height
            builtins.PLAYER_NAME_MAX_LEN = chr.PLAYER_NAME_MAX_LEN
            try:
                for name in present_layouts():
                    with self.subTest(layout=name, width=width):
                        sys.modules.pop(name, None)
                        module = importlib.import_module(name)
                        self.assertEqual(module.__name__, name)
                        self.assertEqual(module.__file__, "uiscript/%s.py" % name)
                        self.assertIsInstance(module.window, dict)
            finally:
                del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT, builtins.PLAYER_NAME_MAX_LEN


if __name__ == "__main__":
    unittest.main()
