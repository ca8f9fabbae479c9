"""The table of built-in layout modules: it holds every layout module of uiscript/table.txt
whose file exists, in table order; each of them imports, and each loads through the layout
loader at both reference screen sizes with every element it names bound."""
import builtins
import gc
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
import checkoutfixture
import configfixture  # noqa: E402
import phasefixture  # noqa: E402

INTERFACE_TEXTS = phasefixture.INTERFACE_TEXTS
LOCALE_MODULE = configfixture.localeInfo


def listed_layouts():
    with open(os.path.join(FOLDER, "table.txt"), encoding="utf-8") as f:
        names = [line.strip() for line in f]
    return [name for name in names if name and not name.startswith("#")]


def present_layouts():
    return [name for name in listed_layouts() if name in checkoutfixture.scriptSources("uiscript")]


def table_file(name):
    """The file name a built-in layout module carries: its table path, or the checkout's source
    when a development run serves the modules from a checkout."""
    checkout = os.environ.get("CLIENT_SCRIPT_SOURCE_DIR")
    if checkout:
        return os.path.join(checkout, "uiscript", name + ".py")
    return "uiscript/%s.py" % name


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
                        self.assertEqual(module.__file__, table_file(name))
                        self.assertIsInstance(module.window, dict)
            finally:
                del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT, builtins.PLAYER_NAME_MAX_LEN


def named_elements(element):
    for child in element.get("children", ()):
        if "name" in child:
            yield child["name"]
        yield from named_elements(child)


class LayoutLoadTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import controlfixture
        from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT
        cls.fx, cls.ui, cls.size = controlfixture, ui, (SCREEN_WIDTH, SCREEN_HEIGHT)
        controlfixture.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
        # The bootstrap's switch that makes the loader take layouts from the built-in modules.
        cls.builtIn = overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)
        cls.builtIn.__enter__()

    @classmethod
    def tearDownClass(cls):
        import wndMgr
        cls.builtIn.__exit__(None, None, None)
        wndMgr.SetScreenSize(*cls.size)
        gc.collect()
        cls.fx.stopDevice()

    def test_every_layout_loads_with_its_named_elements_at_both_reference_sizes(self):
        import wndMgr
        for width, height in ((800, 600), (1024, 768)):
            for name in present_layouts():
                with self.subTest(layout=name, width=width):
                    wndMgr.SetScreenSize(width, height)
                    builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT = width, height
                    try:
                        sys.modules.pop(name, None)
                        description = importlib.import_module(name).window
                    finally:
                        del builtins.SCREEN_WIDTH, builtins.SCREEN_HEIGHT
                    window = self.ui.ScriptWindow()
                    self.ui.PythonScriptLoader().LoadScriptFile(window, "uiscript/%s.py" % name)
                    self.assertEqual((window.GetWidth(), window.GetHeight()),
                                     (description["width"], description["height"]))
                    for element in named_elements(description):
                        self.assertIsInstance(window.GetChild(element), self.ui.Window, element)
        wndMgr.SetScreenSize(*self.size)

    def test_every_layout_of_the_sample_data_set_loads_from_the_packs_with_its_named_elements(self):
        import utils
        import wndMgr
        from uifixture import overridden
        files = sample_data_layouts()
        self.assertTrue(files)
        with overridden(utils, pack=PackedFiles(files)):
            for width, height in ((800, 600), (1024, 768)):
                for name, text in sorted(files.items()):
                    with self.subTest(layout=name, width=width):
                        wndMgr.SetScreenSize(width, height)
                        values = {"SCREEN_WIDTH": width, "SCREEN_HEIGHT": height,
                                  "PLAYER_NAME_MAX_LEN": chr.PLAYER_NAME_MAX_LEN}
                        exec(text, values)
                        description = values["window"]
                        window = self.ui.ScriptWindow()
                        self.ui.PythonScriptLoader().LoadScriptFile(window, name)
                        self.assertEqual((window.GetWidth(), window.GetHeight()),
                                         (description["width"], description["height"]))
                        for element in named_elements(description):
                            self.assertIsInstance(window.GetChild(element), self.ui.Window, element)
        wndMgr.SetScreenSize(*self.size)


def sample_data_layouts():
    """The layout files the sample data set's packs hold, which the windows read by file name:
    the layout modules, and the game option pages, which carry no extension."""
    from bootstrapfixture import SAMPLE
    sys.path.insert(0, os.path.dirname(SAMPLE.__file__))
    import game_option_pages
    files = {name: text for name, text in SAMPLE.sample_pack_files().items() if name.lower().endswith(".py")}
    files.update(game_option_pages.page_files())
    return files


class PackedFiles(object):
    """The packs as the layout loader reads them, holding the given files."""

    def __init__(self, files):
        self.files = {name.lower(): text if isinstance(text, bytes) else text.encode() for name, text in files.items()}

    def Exist(self, name):
        return 1 if name.lower() in self.files else 0

    def Get(self, name):
        return self.files.get(name.lower())


if __name__ == "__main__":
    unittest.main()
