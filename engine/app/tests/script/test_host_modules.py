"""The script host's own modules, seen from a script."""
import sys
import types
import unittest

import dbg
import rootlib
import uiscriptlib


def read_error_log():
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as f:
        return f.read()


class RegisteredModulesTest(unittest.TestCase):
    def test_every_engine_module_imports(self):
        for name in ("pack", "dbg", "rootlib", "uiscriptlib", "systemSetting"):
            with self.subTest(module=name):
                self.assertIn(name, sys.builtin_module_names)
                module = __import__(name)
                self.assertEqual(module.__name__, name)

    def test_interpreter_is_isolated(self):
        self.assertNotIn("site", sys.modules)
        self.assertTrue(sys.flags.isolated)
        self.assertTrue(sys.flags.no_user_site)

    def test_old_boolean_constants_are_builtins(self):
        import builtins
        self.assertEqual((builtins.TRUE, builtins.FALSE), (1, 0))


class DbgTest(unittest.TestCase):
    def test_trace_error_reaches_the_error_log(self):
        dbg.TraceError("script says: disk on fire")
        self.assertIn(b"script says: disk on fire", read_error_log())

    def test_text_is_written_in_the_code_page(self):
        # The default code page is 949: the Hangul syllable GA is the two bytes B0 A1.
        dbg.TraceError("hangul \uac00 end")
        self.assertIn(b"hangul \xb0\xa1 end", read_error_log())

    def test_missing_or_wrong_argument_returns_none_without_error(self):
        for call in (lambda: dbg.TraceError(), lambda: dbg.TraceError(5), lambda: dbg.Tracen(b"bytes"),
                     lambda: dbg.Trace(None), lambda: dbg.LogBox(), lambda: dbg.RegisterExceptionString(1.5)):
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_percent_signs_are_not_formats(self):
        dbg.TraceError("100%s %d %n")
        self.assertIn(b"100%s %d %n", read_error_log())


class ProfilerAndPackTest(unittest.TestCase):
    def test_profiler_scopes_take_a_name_and_answer_none(self):
        import profiler
        for call in (lambda: profiler.Push("scope"), lambda: profiler.Pop("scope"), lambda: profiler.Push(),
                     lambda: profiler.Pop(5)):
            with self.subTest(call=call):
                self.assertIsNone(call())

    def test_pack_answers(self):
        import pack
        cases = [
            (lambda: pack.Exist("no such file.py"), 0), (lambda: pack.Exist("../outside.py"), 0),
            (lambda: pack.Get("no such file.py"), None), (lambda: pack.Get("image.tga"), None),
            (lambda: pack.Exist(), None), (lambda: pack.Get(5), None),
        ]
        for call, answer in cases:
            with self.subTest(call=call):
                self.assertEqual(call(), answer)


class BuiltinTablesTest(unittest.TestCase):
    def test_tables_list_their_modules_in_order(self):
        names = rootlib.getList()
        self.assertIsInstance(names, tuple)
        self.assertIn("system", names)
        self.assertIn("prototype", names)
        self.assertLess(names.index("prototype"), names.index("system"))
        self.assertIsInstance(uiscriptlib.getList(), tuple)

    def test_is_exist_ignores_case(self):
        cases = [("system", 1), ("SYSTEM", 1), ("Prototype", 1), ("nosuchmodule", 0), ("", 0)]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(rootlib.isExist(name), expected)
                self.assertEqual(uiscriptlib.isExist(name), 0)

    def test_module_import_registers_under_the_table_name(self):
        # A module whose body needs nothing but itself: the main script's would run the game.
        module = rootlib.moduleImport("DEBUGINFO")
        self.assertIs(module, sys.modules["debuginfo"])
        self.assertEqual(module.__name__, "debuginfo")

    def test_module_import_of_unknown_name_fails(self):
        with self.assertRaises(SystemError):
            rootlib.moduleImport("nosuchmodule")
        with self.assertRaises(SystemError):
            uiscriptlib.moduleImport("system")

    def test_bootstrap_installs_the_import_order(self):
        import builtins

        saved = (dict(builtins.__dict__), sys.path, list(sys.meta_path), sys.stdout, sys.stderr, dict(sys.modules))
        try:
            # The switches the engine publishes before it imports the bootstrap.
            builtins.QEL_ENABLE_CYTHON = 1
            builtins.__DEBUG__ = 0
            builtins.__COMMAND_LINE__ = ""
            for name in ("system", "prototype", "debuginfo"):
                sys.modules.pop(name, None)
            # The packs hold a test main script, which the main script hands to the application
            # in place of the game (the host has no window to run it in).
            packs = types.ModuleType("pack")
            packs.Exist = lambda name: 1 if name == "standin_main.py" else 0
            packs.Get = lambda name: None
            sys.modules["pack"] = packs
            rootlib.moduleImport("system")
            self.assertEqual(builtins.__import__.__name__, "__hybrid_import")
            self.assertEqual(sys.path, ["lib"])
            self.assertIs(sys.modules["__builtin__"], builtins)
            finders = [f.__name__ if isinstance(f, type) else type(f).__name__ for f in sys.meta_path]
            self.assertLess(finders.index("BuiltinScriptFinder"), finders.index("PathFinder"))
            # The bootstrap ran the built-in main script.
            self.assertTrue(sys.modules["prototype"].__file__.endswith("prototype.py"))
            self.assertIs(sys.modules["debugInfo"], sys.modules["debuginfo"])
        finally:
            builtins_now, path, meta_path, stdout, stderr, modules = saved
            for name in [name for name in builtins.__dict__ if name not in builtins_now]:
                del builtins.__dict__[name]
            builtins.__dict__.update(builtins_now)
            sys.path, sys.stdout, sys.stderr = path, stdout, stderr
            sys.meta_path[:] = meta_path
            for name in [name for name in sys.modules if name not in modules]:
                del sys.modules[name]
            sys.modules.update(modules)


if __name__ == "__main__":
    unittest.main()
