"""Tests of the built-in script table generator (run with the build's interpreter)."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_script_table.py")


def run(folder, *tables):
    out = os.path.join(folder, "out.cpp")
    result = subprocess.run([sys.executable, "-I", TOOL, out, *tables], capture_output=True, text=True)
    text = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
    return result, text


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.folder = self.tmp.name
        self.scripts = os.path.join(self.folder, "scripts")
        os.makedirs(self.scripts)
        self.order = os.path.join(self.scripts, "table.txt")

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        path = os.path.join(self.scripts, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_listed_modules_that_exist_are_compiled_in_table_order(self):
        self.write("table.txt", "# order\nzeta\nmissing\nalpha\n")
        self.write("zeta.py", "Z = 1\n")
        self.write("alpha.py", "A = 'ş'\n")
        result, text = run(self.folder, f"lib:{self.scripts}:{self.order}")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertLess(text.index('{"zeta", k_lib_zeta'), text.index('{"alpha", k_lib_alpha'))
        self.assertNotIn("k_lib_missing", text)
        self.assertIn("return {k_lib, 2};", text)
        self.assertIn("uint32_t GetBuiltinScriptMagic()", text)

    def test_family_folders_are_read_and_test_folders_left_out(self):
        self.write("table.txt", "alpha\nbeta\n")
        self.write("shop/alpha.py", "A = 1\n")
        self.write("shop/deeper/beta.py", "B = 1\n")
        # Tests and their fixtures are no table modules, listed or not.
        self.write("shop/tests/test_alpha.py", "T = 1\n")
        self.write("testsupport/shopfixture.py", "F = 1\n")
        result, text = run(self.folder, f"lib:{self.scripts}:{self.order}")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("return {k_lib, 2};", text)
        self.assertNotIn("test_alpha", text)
        self.assertNotIn("shopfixture", text)

    def test_a_module_name_in_two_folders_stops_the_build(self):
        self.write("table.txt", "alpha\n")
        self.write("shop/alpha.py", "A = 1\n")
        self.write("guild/alpha.py", "A = 2\n")
        result, text = run(self.folder, f"lib:{self.scripts}:{self.order}")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("guild/alpha.py and shop/alpha.py are one module", result.stderr)
        self.assertEqual(text, "")

    def test_unlisted_module_stops_the_build(self):
        self.write("table.txt", "alpha\n")
        self.write("alpha.py", "A = 1\n")
        self.write("stray.py", "S = 1\n")
        result, _ = run(self.folder, f"lib:{self.scripts}:{self.order}")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("stray", result.stderr)

    def test_syntax_error_stops_the_build(self):
        self.write("table.txt", "alpha\n")
        self.write("alpha.py", "def (:\n")
        result, text = run(self.folder, f"lib:{self.scripts}:{self.order}")
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(text, "")

    def test_names_that_differ_only_in_case_stop_the_build(self):
        cases = [("uiToolTip\nuitooltip\n", "uiToolTip and uitooltip"), ("alpha\nalpha\n", "alpha is listed twice")]
        for order, message in cases:
            with self.subTest(order=order):
                self.write("table.txt", order)
                result, _ = run(self.folder, f"lib:{self.scripts}:{self.order}")
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_tables_only_leaves_the_magic_number_out(self):
        self.write("table.txt", "alpha\n")
        self.write("alpha.py", "A = 1\n")
        out = os.path.join(self.folder, "out.cpp")
        result = subprocess.run(
            [sys.executable, "-I", TOOL, "--tables-only", out, f"extra:{self.scripts}:{self.order}"],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        text = open(out, encoding="utf-8").read()
        self.assertIn("GetBuiltinScriptTable_extra()", text)
        self.assertNotIn("GetBuiltinScriptMagic", text)


if __name__ == "__main__":
    unittest.main()
