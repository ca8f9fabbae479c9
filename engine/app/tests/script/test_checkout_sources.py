"""Development builds load root and layout modules from the checkout named by
CLIENT_SCRIPT_SOURCE_DIR (compiled from source at import); a name the checkout lacks still
comes from the built-in table. Registered only where the build has that path."""
import importlib
import importlib.util
import marshal
import os
import shutil
import sys
import tempfile
import unittest

import rootlib
import uiscriptlib

_importorder = rootlib.moduleImport("_importorder")
VARIABLE = "CLIENT_SCRIPT_SOURCE_DIR"


class CheckoutSourcesTest(unittest.TestCase):
    def setUp(self):
        self.checkout = os.path.abspath(tempfile.mkdtemp(dir="."))
        for folder in ("rootlib", "uiscript"):
            os.makedirs(os.path.join(self.checkout, folder))
        os.environ[VARIABLE] = self.checkout
        _importorder.install()

    def tearDown(self):
        os.environ.pop(VARIABLE, None)
        shutil.rmtree(self.checkout)
        for name in list(sys.modules):
            if name.lower() in ("checkoutonly", "editedmodule"):
                del sys.modules[name]

    def write(self, relative, data):
        path = os.path.join(self.checkout, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
        return path

    def run_code(self, table, name):
        namespace = {}
        exec(table.getCode(name), namespace)
        return namespace

    def test_checkout_source_wins_over_the_built_in_module(self):
        path = self.write("rootlib/prototype.py", "ORIGIN = 'checkout'\n")
        for spelling in ("prototype", "PROTOTYPE"):
            with self.subTest(spelling=spelling):
                self.assertEqual(rootlib.getCode(spelling).co_filename, path)
                self.assertEqual(self.run_code(rootlib, spelling)["ORIGIN"], "checkout")
                self.assertEqual(rootlib.getName(spelling), "prototype")

    def test_names_missing_from_the_checkout_come_from_the_table(self):
        self.write("rootlib/prototype.py", "ORIGIN = 'checkout'\n")
        cases = [(rootlib, "system", "rootlib/system.py"), (rootlib, "_PY2COMPAT", "rootlib/_py2compat.py")]
        for table, name, filename in cases:
            with self.subTest(name=name):
                self.assertEqual(table.getCode(name).co_filename, filename)
        self.assertIsNone(rootlib.getName("nosuchmodule"))

    def test_without_the_variable_the_table_serves_everything(self):
        self.write("rootlib/prototype.py", "ORIGIN = 'checkout'\n")
        for value in (None, ""):
            with self.subTest(value=value):
                os.environ.pop(VARIABLE, None)
                if value is not None:
                    os.environ[VARIABLE] = value
                self.assertEqual(rootlib.getCode("prototype").co_filename, "rootlib/prototype.py")

    def test_a_module_only_in_the_checkout_imports(self):
        path = self.write("rootlib/checkoutOnly.py", "VALUE = 7\n")
        self.assertEqual(rootlib.isExist("CHECKOUTONLY"), 1)
        module = importlib.import_module("checkoutonly")
        self.assertEqual(module.VALUE, 7)
        self.assertEqual(module.__name__, "checkoutOnly")
        self.assertEqual(module.__file__, path)

    def test_an_edited_source_is_read_again_on_reload(self):
        self.write("rootlib/editedmodule.py", "VALUE = 'before'\n")
        module = importlib.import_module("editedmodule")
        self.write("rootlib/editedmodule.py", "VALUE = 'after'\n")
        self.assertIs(importlib.reload(module), module)
        self.assertEqual(module.VALUE, "after")

    def test_layout_modules_come_from_the_layout_folder(self):
        self.write("uiscript/checkoutLayout.py", "window = {'name': 'CheckoutLayout'}\n")
        self.assertEqual(self.run_code(uiscriptlib, "checkoutlayout")["window"]["name"], "CheckoutLayout")
        self.assertEqual(rootlib.isExist("checkoutlayout"), 0)

    def test_family_folders_are_searched_and_test_folders_are_not(self):
        family = self.write("rootlib/shop/deeper/checkoutOnly.py", "VALUE = 'family'\n")
        self.write("rootlib/shop/tests/editedmodule.py", "VALUE = 'test'\n")
        self.write("rootlib/testsupport/editedModule.py", "VALUE = 'fixture'\n")
        self.assertEqual(rootlib.getCode("checkoutonly").co_filename, family)
        self.assertEqual(rootlib.getName("CHECKOUTONLY"), "checkoutOnly")
        self.assertEqual(rootlib.isExist("editedmodule"), 0)

    def test_the_exact_spelling_wins_in_any_folder(self):
        exact = self.write("rootlib/zz/checkoutOnly.py", "VALUE = 'exact'\n")
        self.write("rootlib/aa/checkoutonly.py", "VALUE = 'other case'\n")
        self.assertEqual(rootlib.getCode("checkoutOnly").co_filename, exact)

    def test_compiled_files_are_never_read(self):
        code = compile("VALUE = 'compiled'\n", "compiledonly.py", "exec")
        self.write("rootlib/compiledonly.pyc", importlib.util.MAGIC_NUMBER + bytes(12) + marshal.dumps(code))
        os.makedirs(os.path.join(self.checkout, "rootlib", "__pycache__"))
        self.write("rootlib/__pycache__/prototype.%s.pyc" % sys.implementation.cache_tag,
                   importlib.util.MAGIC_NUMBER + bytes(12) + marshal.dumps(code))
        self.assertEqual(rootlib.isExist("compiledonly"), 0)
        self.assertEqual(rootlib.getCode("prototype").co_filename, "rootlib/prototype.py")

    def test_broken_sources_fail_the_import(self):
        self.write("rootlib/syntaxbroken.py", "def (:\n")
        self.write("rootlib/zerobyte.py", b"VALUE = 1\0\n")
        with self.assertRaises(SyntaxError) as raised:
            rootlib.getCode("syntaxbroken")
        self.assertEqual(raised.exception.filename, os.path.join(self.checkout, "rootlib", "syntaxbroken.py"))
        with self.assertRaises(ImportError):
            rootlib.getCode("zerobyte")


if __name__ == "__main__":
    unittest.main()
