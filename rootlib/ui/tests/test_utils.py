"""The layout sandbox and the layout element helpers of utils."""
import sys
import unittest

from bootstrapfixture import GAME_TEXTS, bootstrapped, errors

# An engine module loaded before the sandbox runs, as in the client.
__import__("net")

# The layout loader's modules (player, the last of them, is no engine module yet).
LOADER_MODULES = ["uiScriptLocale", "localeInfo", "sys", "item", "app", "utils"]
FILES = {
    "locale/en/locale_game.txt": GAME_TEXTS,
    "locale/en/locale_interface.txt": b"OK\tOk\n",
    "uiscript/good.py": b"import uiScriptLocale\nwindow = {'name': 'board', 'text': uiScriptLocale.OK, 'w': "
                        b"SCREEN_WIDTH}\r\n",
    "uiscript/net.py": b"import net\nwindow = {}\n",
    "uiscript/fresh.py": b"import freshmodule\nwindow = {'value': freshmodule.VALUE}\n",
    "freshmodule.py": b"VALUE = 7\n",
    "uiscript/broken.py": b"window = {\n",
    "uiscript/row.py": b"window = {'name': 'row', 'children': [{'name': 'cell'}]}\n",
    "uiscript/spelled.py": b"import UISCRIPTLOCALE\nwindow = {'text': UISCRIPTLOCALE.OK}\n",
    "uiscript/plain.py": b"import plainentry\nwindow = {'value': plainentry.VALUE}\n",
}


def hybrid_import(system, name):
    return vars(system)["__hybrid_import"](name)


class SandboxTest(unittest.TestCase):
    def run_file(self, name, blocking=True, allowed=("uiScriptLocale", "sys", "app", "utils")):
        with bootstrapped(packs=FILES) as (system, engine):
            utils = hybrid_import(system, "utils")
            sandbox = utils.Sandbox(blocking, list(allowed))
            path = sys.path
            namespace = {"SCREEN_WIDTH": 800}
            self.assertIsNone(sandbox.execfile(name, namespace))
            self.assertIs(sys.path, path)
            self.assertFalse([name for name, module in sys.modules.items() if module is None])
            return namespace, errors(engine.dbg), sandbox

    def test_a_file_run_again_compiles_once_and_gives_fresh_dictionaries(self):
        import builtins

        compiled = []
        original = builtins.compile

        def counting(source, filename, *args, **kwargs):
            compiled.append(filename)
            return original(source, filename, *args, **kwargs)

        with bootstrapped(packs=FILES) as (system, engine):
            utils = hybrid_import(system, "utils")
            sandbox = utils.Sandbox(True, ["sys"])
            builtins.compile = counting
            try:
                first, second = {}, {}
                sandbox.execfile("uiscript/row.py", first)
                sandbox.execfile("uiscript/row.py", second)
                # The packs may hold another text under the same name: that text runs.
                engine.pack.files["uiscript/row.py"] = b"window = {'name': 'other'}\n"
                third = {}
                sandbox.execfile("uiscript/row.py", third)
            finally:
                builtins.compile = original
        self.assertEqual(compiled.count("uiscript/row.py"), 2)
        self.assertEqual(first["window"], second["window"])
        self.assertIsNot(first["window"], second["window"])
        self.assertIsNot(first["window"]["children"][0], second["window"]["children"][0])
        self.assertEqual(third["window"], {"name": "other"})

    def test_the_blocked_registry_hides_modules_only_and_ignores_case(self):
        plain = type("PlainEntry", (), {"VALUE": 3})()
        sys.modules["plainentry"] = plain
        try:
            cases = [
                # An allowed name in another spelling is the same module.
                ("uiscript/spelled.py", {"text": "Ok"}),
                # An entry that is no module is left as it is, so it stays importable.
                ("uiscript/plain.py", {"value": 3}),
            ]
            for name, window in cases:
                with self.subTest(name=name):
                    with bootstrapped(packs=FILES) as (system, engine):
                        hybrid_import(system, "uiScriptLocale")
                        sys.modules["UISCRIPTLOCALE"] = sys.modules["uiScriptLocale"]
                        try:
                            utils = hybrid_import(system, "utils")
                            namespace = {}
                            utils.Sandbox(True, ["uiScriptLocale"]).execfile(name, namespace)
                        finally:
                            del sys.modules["UISCRIPTLOCALE"]
                        self.assertEqual(namespace.get("window"), window, errors(engine.dbg))
                        self.assertIs(sys.modules["plainentry"], plain)
        finally:
            del sys.modules["plainentry"]

    def test_a_layout_file_builds_its_window_with_the_allowed_modules(self):
        namespace, logged, sandbox = self.run_file("uiscript/good.py", allowed=LOADER_MODULES)
        self.assertEqual(namespace["window"], {"name": "board", "text": "Ok", "w": 800})
        self.assertEqual(sandbox.allowed_modules, [name.lower() for name in LOADER_MODULES])
        self.assertEqual(sandbox.WHITE_LIST, ["__builtin__", "types", "utils", "__main__", "sys"])
        self.assertEqual([line for line in logged if "UISCRIPT" in line], [])

    def test_a_blocked_module_fails_the_file_with_one_line(self):
        namespace, logged, sandbox = self.run_file("uiscript/net.py")
        self.assertNotIn("window", namespace)
        self.assertEqual(len([line for line in logged if line.startswith("UISCRIPT_LOAD_ERROR: ")]), 1)
        self.assertTrue(any("[filename uiscript/net.py]" in line for line in logged))

    def test_without_blocking_loaded_modules_stay_importable(self):
        namespace, logged, sandbox = self.run_file("uiscript/net.py", blocking=False)
        self.assertEqual(namespace["window"], {})

    def test_modules_first_imported_by_the_file_are_unloaded(self):
        namespace, logged, sandbox = self.run_file("uiscript/fresh.py", blocking=False)
        self.assertEqual(namespace["window"], {"value": 7})
        self.assertNotIn("freshmodule", sys.modules)

    def test_failures_are_logged_not_raised(self):
        cases = [("uiscript/missing.py", "[filename uiscript/missing.py]"),
                 ("uiscript/broken.py", "[filename uiscript/broken.py]")]
        for name, mark in cases:
            with self.subTest(name=name):
                namespace, logged, sandbox = self.run_file(name)
                self.assertNotIn("window", namespace)
                self.assertTrue(any(line.startswith("UISCRIPT_LOAD_ERROR: ")
                                and mark in line for line in logged), logged)

    def test_layout_files_on_disk_are_never_run(self):
        import os

        os.makedirs("uiscript", exist_ok=True)
        try:
            with open("uiscript/disk.py", "w") as f:
                f.write("window = {}\n")
            namespace, logged, sandbox = self.run_file("uiscript/disk.py")
            self.assertNotIn("window", namespace)
            self.assertTrue(any("[filename uiscript/disk.py]" in line for line in logged), logged)
        finally:
            os.remove("uiscript/disk.py")
            os.rmdir("uiscript")

    def test_a_module_that_cannot_be_loaded_is_reported_and_the_file_still_runs(self):
        namespace, logged, sandbox = self.run_file("uiscript/good.py", allowed=["uiScriptLocale", "no_such_module"])
        self.assertIn("UISCRIPT_LOAD_ERROR: Could not import no_such_module [filename uiscript/good.py]", logged)
        self.assertEqual(namespace["window"]["text"], "Ok")


def tree():
    grandchild = {"name": "X", "tag": "grandchild"}
    first = {"name": "first", "children": (grandchild,)}
    second = {"name": "X", "tag": "second"}
    return {"name": "root", "children": (first, second)}, grandchild, second


class ElementHelpersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import rootlib

        cls.utils = rootlib.moduleImport("utils")

    def test_the_two_searches_differ_in_order(self):
        root, grandchild, second = tree()
        self.assertIs(self.utils.GetElementDictByName(root, "X"), grandchild)
        self.assertIs(self.utils.FindElement("X", root), second)
        self.assertIsNone(self.utils.GetElementDictByName({}, "X"))
        self.assertIsNone(self.utils.FindElement("none", root))

    def test_positions_and_insertion(self):
        u = self.utils
        items = [{"name": "a"}, {"name": "b"}]
        self.assertEqual(u.FindElementPos([], "a"), -1)
        self.assertEqual(u.FindElementPos(items, "b"), 1)
        self.assertIs(u.FindElementRef(items, "a"), items[0])
        self.assertIsNone(u.FindElementRef(items, "z"))
        u.ElementAddBefore(items, "z", {"name": "never"})
        self.assertEqual([item["name"] for item in items], ["a", "b"])
        u.ElementAddBefore(items, "a", {"name": "first"})
        u.ElementAddAfter(items, "b", {"name": "last"})
        self.assertEqual([item["name"] for item in items], ["first", "a", "b", "last"])
        with self.assertRaises(KeyError):
            u.FindElementPos([{}], "a")
        with self.assertRaises(AttributeError):
            u.ElementAddBefore(({"name": "a"},), "a", {})

    def test_replace_and_append(self):
        u = self.utils
        root, grandchild, second = tree()
        u.ReplaceElement("X", {"name": "X", "new": 1}, root)
        self.assertIs(root["children"][1], second)
        self.assertEqual(second, {"name": "X", "new": 1})
        with self.assertRaises(TypeError):
            u.ReplaceElement("none", {"a": 1}, root)
        u.AppendChildren("X", ({"name": "c"},), root)
        self.assertEqual(second["children"], ({"name": "c"},))
        u.AppendChildren("first", ({"name": "d"},), root)
        self.assertEqual([child["name"] for child in root["children"][0]["children"]], ["X", "d"])
        with self.assertRaises(TypeError):
            u.AppendChildren("X", [{"name": "e"}], {"children": ({"name": "X"},)})
        with self.assertRaises(AttributeError):
            u.AppendChildren("none", (), root)


if __name__ == "__main__":
    unittest.main()
