"""The built-in importer: module names without regard to case, one module object for every
spelling, one run of a module's body, importlib.reload.

The runner's own table "scripttest" (tests/script/scripttable) holds two probes: uiCaseProbe,
spelled in mixed case, whose body imports "probelog" and records each of its runs in
probeLog.RUNS."""
import importlib
import importlib.machinery
import sys
import unittest

import rootlib
import scripttest

_importorder = rootlib.moduleImport("_importorder")


class CountingTable:
    """The test table, counting the lookups the finder makes."""

    def __init__(self, table):
        self.table = table
        self.lookups = []

    def getName(self, name):
        self.lookups.append(name)
        return self.table.getName(name)

    def getCode(self, name):
        return self.table.getCode(name)


def forget_probes():
    for name in list(sys.modules):
        if name.lower() in ("uicaseprobe", "probelog"):
            del sys.modules[name]


class CaseInsensitiveImportTest(unittest.TestCase):
    def setUp(self):
        forget_probes()
        self.table = CountingTable(scripttest)
        self.finder = _importorder.BuiltinScriptFinder(self.table)
        sys.meta_path.insert(sys.meta_path.index(importlib.machinery.PathFinder), self.finder)

    def tearDown(self):
        sys.meta_path.remove(self.finder)
        forget_probes()

    def runs(self):
        return sys.modules["probeLog"].RUNS

    def test_every_spelling_is_one_module_whose_body_runs_once(self):
        spellings = ["uiCaseProbe", "uicaseprobe", "UICASEPROBE", "UiCaSePrObE"]
        modules = [importlib.import_module(name) for name in spellings]
        for name, module in zip(spellings, modules):
            with self.subTest(spelling=name):
                self.assertIs(module, modules[0])
                self.assertIs(sys.modules[name], module)
                self.assertEqual(module.__name__, "uiCaseProbe")
                self.assertEqual(module.__spec__.name, "uiCaseProbe")
        self.assertEqual(self.runs(), ["uiCaseProbe"])
        # The probe's own import spelled its helper in lower case: one helper module as well.
        self.assertIs(sys.modules["probelog"], sys.modules["probeLog"])

    def test_another_spelling_first_registers_the_table_spelling_too(self):
        import UICASEPROBE
        self.assertIs(sys.modules["uiCaseProbe"], UICASEPROBE)
        self.assertEqual(UICASEPROBE.__name__, "uiCaseProbe")
        self.assertEqual(UICASEPROBE.__file__, "scripttable/uiCaseProbe.py")
        self.assertEqual(self.runs(), ["uiCaseProbe"])

    def test_a_spelling_imported_once_is_a_plain_lookup(self):
        import uicaseprobe
        lookups = len(self.table.lookups)
        import uicaseprobe as again
        self.assertIs(again, uicaseprobe)
        self.assertEqual(len(self.table.lookups), lookups)

    def test_table_module_import_serves_the_same_module(self):
        imported = importlib.import_module("uiCaseProbe")
        for name in ("uiCaseProbe", "UICASEPROBE", "uicaseprobe"):
            with self.subTest(spelling=name):
                self.assertIs(scripttest.moduleImport(name), imported)
        self.assertIs(sys.modules["UICASEPROBE"], imported)
        self.assertEqual(self.runs(), ["uiCaseProbe"])

    def test_table_module_import_first_then_import_statement(self):
        module = scripttest.moduleImport("UICASEPROBE")
        self.assertIs(sys.modules["uiCaseProbe"], module)
        self.assertIs(importlib.import_module("uiCaseProbe"), module)
        self.assertIs(importlib.import_module("uicaseprobe"), module)
        self.assertEqual(self.runs(), ["uiCaseProbe"])

    def test_reload_runs_the_body_again_into_the_same_module(self):
        module = importlib.import_module("uiCaseProbe")
        alias = importlib.import_module("uicaseprobe")
        module.VALUE = "changed"
        self.assertIs(importlib.reload(alias), module)
        self.assertEqual(module.VALUE, "fresh")
        self.assertEqual(module.__name__, "uiCaseProbe")
        self.assertEqual(self.runs(), ["uiCaseProbe", "uiCaseProbe"])
        self.assertIs(importlib.import_module("UICASEPROBE"), module)
        self.assertEqual(len(self.runs()), 2)

    def test_a_module_dropped_and_imported_again_runs_its_kept_code_anew(self):
        # As the layout loader does: every spelling of the module leaves the registry.
        first = scripttest.moduleImport("uiCaseProbe")
        for name in [name for name in sys.modules if name.lower() == "uicaseprobe"]:
            del sys.modules[name]
        second = scripttest.moduleImport("uicaseprobe")
        self.assertIsNot(second, first)
        self.assertEqual(self.runs(), ["uiCaseProbe", "uiCaseProbe"])
        self.assertIsNot(second.ITEMS, first.ITEMS)
        self.assertEqual(second.ITEMS, {"fresh": []})
        self.assertIs(second.describe.__code__, first.describe.__code__)

    def test_unknown_names(self):
        with self.assertRaises(ModuleNotFoundError):
            importlib.import_module("noSuchProbe")
        self.assertIsNone(scripttest.getName("noSuchProbe"))
        self.assertIsNone(scripttest.getName(""))
        self.assertIsNone(scripttest.getName("uiCaseProbe\0x"))
        self.assertEqual(scripttest.isExist("UICASEPROBE"), 1)
        with self.assertRaises(ImportError):
            scripttest.getCode("noSuchProbe")
        with self.assertRaises(SystemError):
            scripttest.moduleImport("noSuchProbe")

    def test_arguments_that_are_no_name(self):
        # A missing argument or one that is no str: isExist 0, getName and moduleImport None,
        # getCode the bad-argument error; nothing stays pending.
        for args in [(), (None,), (5,), (b"uiCaseProbe",)]:
            with self.subTest(args=args):
                self.assertEqual(scripttest.isExist(*args), 0)
                self.assertIsNone(scripttest.getName(*args))
                self.assertIsNone(scripttest.moduleImport(*args))
                with self.assertRaises(TypeError):
                    scripttest.getCode(*args)

    def test_names_and_code_of_the_table(self):
        self.assertEqual(scripttest.getList(), ("probeLog", "uiCaseProbe"))
        self.assertEqual(scripttest.getName("PROBELOG"), "probeLog")
        code = scripttest.getCode("uicaseprobe")
        self.assertEqual(code.co_filename, "scripttable/uiCaseProbe.py")
        self.assertIsNot(code, scripttest.getCode("uicaseprobe"))


class BuiltinTablesTest(unittest.TestCase):
    def test_root_modules_answer_to_every_spelling(self):
        _importorder.install()
        self.assertIs(importlib.import_module("_importorder"), _importorder)
        self.assertIs(importlib.import_module("_IMPORTORDER"), _importorder)
        self.assertIs(sys.modules["_IMPORTORDER"], _importorder)
        self.assertEqual(rootlib.getName("_ImportOrder"), "_importorder")

    def test_install_twice_adds_the_finders_once(self):
        _importorder.install()
        _importorder.install()
        finders = [type(f).__name__ for f in sys.meta_path]
        self.assertEqual(finders.count("BuiltinScriptFinder"), 2)  # rootlib and uiscriptlib
        self.assertEqual(finders.count("PackScriptFinder"), 1)


if __name__ == "__main__":
    unittest.main()
