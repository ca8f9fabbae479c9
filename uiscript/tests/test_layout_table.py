"""The table of built-in layout modules: it holds every layout module of uiscript/table.txt
whose file exists, in table order, and each of them imports."""
import importlib
import os
import unittest

import rootlib
import uiscriptlib

rootlib.moduleImport("_importorder").install()

FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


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

    def test_every_layout_module_imports(self):
        for name in present_layouts():
            with self.subTest(layout=name):
                module = importlib.import_module(name)
                self.assertEqual(module.__name__, name)
                self.assertEqual(module.__file__, "uiscript/%s.py" % name)


if __name__ == "__main__":
    unittest.main()
