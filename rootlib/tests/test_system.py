"""The bootstrap: start-up order, output streams, the import order, packed files, execfile and
the exception reports, each run against recording stand-ins of dbg, app and pack."""
import builtins
import json.decoder as JSON_DECODER
import os
import shutil
import sys
import tempfile
import types
import unittest

from bootstrapfixture import bootstrapped, errors, traced_lines

ORIGINAL_OPEN = builtins.open
ORIGINAL_IMPORT = builtins.__import__

# A pack with the modules the start-up needs when the built-in table is switched off.
PACKED_START = {
    "debugInfo.py": b"g_isDebugMode = 0\ndef SetDebugMode(flag):\n    global g_isDebugMode\n    g_isDebugMode = flag\n",
    "prototype.py": b"import __main__\n__main__.BOOTSTRAP_MAIN_RAN = 1\n",
}


def hybrid_import(system, *args):
    return vars(system)["__hybrid_import"](*args)


class StartUpTest(unittest.TestCase):
    def test_the_first_imports_are_the_debug_flag_main_and_the_main_script(self):
        with bootstrapped() as (system, engine):
            lines = traced_lines(engine.dbg)
            self.assertEqual(lines[:3], ["importing from rootlib debugInfo", "importing from lib __main__",
                                         "importing from rootlib Prototype"])
            self.assertIs(sys.modules["debuginfo"], sys.modules["debugInfo"])
            # The stand-in packs hold a test main script: the built-in main script runs it.
            self.assertEqual(engine.app.called("RunPythonFile"), [("standin_main.py",)])

    def test_builtins_streams_and_search_path_are_installed(self):
        with bootstrapped(command_line="-cs 1 2") as (system, engine):
            self.assertIs(builtins.open, system.open)
            self.assertIs(builtins.new_open, system.open)
            self.assertIs(builtins.old_open, ORIGINAL_OPEN)
            self.assertIs(system.old_open, ORIGINAL_OPEN)
            self.assertIs(system.old_import, ORIGINAL_IMPORT)
            self.assertIs(builtins.execfile, system.execfile)
            self.assertIs(builtins.old_len, len)
            self.assertIs(builtins.NEW_PACK_FILE, True)
            self.assertEqual(builtins.__import__.__name__, "__hybrid_import")
            self.assertIs(sys.modules["__builtin__"], builtins)
            self.assertEqual(sys.path, ["lib"])
            self.assertEqual(engine.app.__COMMAND_LINE__, "-cs 1 2")
            self.assertEqual(sys.modules["debuginfo"].IsDebugMode(), 0)

    def test_printed_text_goes_to_the_trace_and_errors_to_the_error_log_and_report(self):
        with bootstrapped() as (system, engine):
            del engine.dbg.calls[:]
            print("hello")
            print("broken", file=sys.stderr)
            self.assertEqual(engine.dbg.calls, [
                ("Trace", ("hello",)), ("Trace", ("\n",)),
                ("TraceError", ("broken",)), ("RegisterExceptionString", ("broken",)),
                ("TraceError", ("\n",)), ("RegisterExceptionString", ("\n",)),
            ])
            # The runtime flushes its streams at its end; that is no error.
            sys.stdout.flush()
            sys.stderr.flush()

    def test_without_the_builtin_table_the_main_script_runs_from_the_packs(self):
        with bootstrapped(packs=PACKED_START, builtin_scripts=0, debug=1) as (system, engine):
            self.assertEqual(sys.modules["__main__"].BOOTSTRAP_MAIN_RAN, 1)
            self.assertEqual(traced_lines(engine.dbg)[0], "importing from pack debugInfo")
            self.assertEqual(sys.modules["debugInfo"].g_isDebugMode, 1)


class ImportOrderTest(unittest.TestCase):
    def test_pack_modules_are_found_in_any_case_and_run_once(self):
        packs = dict(PACKED_START, **{"probeModule.py": b"import probeCounter\nprobeCounter.RUNS += 1\n",
                                      "probeCounter.py": b"RUNS = 0\n"})
        with bootstrapped(packs=packs, builtin_scripts=0) as (system, engine):
            del engine.dbg.calls[:]
            first = hybrid_import(system, "probeModule")
            second = hybrid_import(system, "PROBEMODULE")
            self.assertIs(first, second)
            self.assertEqual(first.__name__, "probeModule")
            self.assertEqual(sys.modules["probeCounter"].RUNS, 1)
            self.assertEqual(traced_lines(engine.dbg),
                             ["importing from pack probeModule",
                              "importing from pack probeCounter",
                              "importing from sys.modules PROBEMODULE"])

    def test_builtin_modules_win_over_packs_and_keep_their_table_name(self):
        packs = dict(PACKED_START, **{"exception.py": b"PACKED = 1\n"})
        with bootstrapped(packs=packs) as (system, engine):
            module = hybrid_import(system, "Exception")
            self.assertFalse(hasattr(module, "PACKED"))
            self.assertEqual(module.__name__, "exception")
            self.assertIs(sys.modules["Exception"], sys.modules["exception"])

    def test_locale_modules_are_wrapped_and_a_missing_text_is_its_name(self):
        packs = dict(PACKED_START, **{"localeInfo.py": b"HELLO = 'Hello'\ndef own():\n    return HELLO\n"})
        with bootstrapped(packs=packs, builtin_scripts=0) as (system, engine):
            wrapper = hybrid_import(system, "localeInfo")
            self.assertIsInstance(wrapper, system.LocaleInfoWrapper)
            self.assertEqual(wrapper.HELLO, "Hello")
            self.assertEqual(wrapper.MISSING_TEXT, "MISSING_TEXT")
            self.assertEqual(wrapper.MISSING_FORMAT(5), "MISSING_FORMAT")
            wrapper.MISSING_TEXT
            self.assertEqual(errors(engine.dbg).count("LocaleInfoWrapper AttributeError localeInfo.MISSING_TEXT"), 1)
            self.assertTrue(hasattr(wrapper, "ANYTHING"))
            self.assertEqual(getattr(wrapper, "OTHER", "default"), "OTHER")
            wrapper.HELLO = "Changed"
            self.assertEqual(wrapper.HELLO, "Changed")
            self.assertEqual(wrapper.own(), "Hello")

    def test_a_loaded_module_is_the_first_entry_of_its_name_in_the_registry_as_it_stands(self):
        packs = dict(PACKED_START, **{"probeModule.py": b"PROBE = 1\n", "otherModule.py": b"OTHER = 1\n",
                                      "thirdModule.py": b"THIRD = 1\n"})
        with bootstrapped(packs=packs, builtin_scripts=0) as (system, engine):
            first = hybrid_import(system, "probeModule")
            later = types.ModuleType("later")
            # Each change to the registry, then the module that an import in another case gives.
            steps = (
                (lambda: sys.modules.__setitem__("PROBEMODULE", later), first),
                (lambda: sys.modules.pop("probeModule"), later),
                (lambda: sys.modules.__setitem__("probeModule", first), later),
                (lambda: hybrid_import(system, "otherModule"), later),
                (lambda: sys.modules.pop("PROBEMODULE"), first),
                (lambda: sys.modules.__setitem__("PROBEMODULE", later), first),
                # Dropped and entered again between two imports, behind the other spelling.
                (lambda: sys.modules.__setitem__("probeModule", sys.modules.pop("probeModule")), later),
                # Both dropped, another module entered, then both again in the other order.
                (lambda: [sys.modules.pop("PROBEMODULE"), sys.modules.pop("probeModule"),
                          hybrid_import(system, "thirdModule"), sys.modules.__setitem__("probeModule", first),
                          sys.modules.__setitem__("PROBEMODULE", later)], first),
            )
            for index, (change, expected) in enumerate(steps):
                change()
                self.assertIs(hybrid_import(system, "ProbeModule"), expected, index)
            sys.modules["probeModule"] = None
            with self.assertRaises(ImportError):
                hybrid_import(system, "ProbeModule")

    def test_the_index_follows_any_change_of_the_registry(self):
        # Names dropped, entered and entered again in every mix, against the first name in
        # the registry's order of each lower-case form.
        spellings = ["probe", "Probe", "PROBE", "other", "Other", "third", 7]
        random = __import__("random").Random(80)
        with bootstrapped(packs=PACKED_START, builtin_scripts=0) as (system, engine):
            index = system._RegistryNames()
            registry = {}
            for step in range(400):
                for _ in range(random.randint(1, 4)):
                    name = random.choice(spellings)
                    if name in registry and random.random() < 0.5:
                        del registry[name]
                    else:
                        registry[name] = step
                index.update(list(registry))
                expected = {}
                for name in registry:
                    if isinstance(name, str):
                        expected.setdefault(name.lower(), name)
                self.assertEqual(index.first, expected, step)

    def test_a_blocked_registry_entry_fails_the_import(self):
        with bootstrapped(packs=dict(PACKED_START, **{"blocked.py": b""}), builtin_scripts=0) as (system, engine):
            sys.modules["blocked"] = None
            with self.assertRaises(ImportError):
                hybrid_import(system, "Blocked")

    def test_a_failing_packed_module_stays_registered_half_initialised(self):
        packs = dict(PACKED_START, **{"halfway.py": b"BEFORE = 1\nraise ValueError('stop')\n"})
        with bootstrapped(packs=packs, builtin_scripts=0) as (system, engine):
            with self.assertRaises(ValueError):
                hybrid_import(system, "halfway")
            self.assertEqual(hybrid_import(system, "halfway").BEFORE, 1)

    def test_builtin_modules_can_be_reloaded_and_found_by_importlib(self):
        import importlib

        with bootstrapped() as (system, engine):
            module = hybrid_import(system, "Exception")
            module.Abort = None
            self.assertIs(importlib.reload(module), module)
            self.assertTrue(callable(module.Abort))
            self.assertIs(importlib.import_module("EXCEPTION"), module)

    def test_library_path_serves_dotted_relative_and_unknown_names(self):
        with bootstrapped() as (system, engine):
            del engine.dbg.calls[:]
            self.assertIs(hybrid_import(system, "os.path"), os)
            self.assertEqual(traced_lines(engine.dbg), ["importing from lib os.path"])
            with self.assertRaises(ImportError):
                hybrid_import(system, "no_such_module_anywhere")
            # A package's own relative imports keep their level.
            self.assertIs(hybrid_import(system, "decoder", vars(sys.modules["json"]), None, ("JSONDecoder",), 1),
                          JSON_DECODER)


class PackFileTest(unittest.TestCase):
    FILES = {"t/crlf.txt": b"one\r\ntwo\rthree\r\nlast", "t/empty.txt": b"", "t/image.tga": None}

    def test_read_modes_lines_and_tell(self):
        with bootstrapped(packs=self.FILES) as (system, engine):
            binary = builtins.open("t/crlf.txt")
            self.assertIsInstance(binary, system.pack_file)
            self.assertEqual(binary.readlines(), [b"one\r\n", b"two\rthree\r\n", b"last"])
            text = builtins.open("t/crlf.txt", "r")
            self.assertEqual(text.readline(), "one\n")
            self.assertEqual(text.tell(), 4)
            self.assertEqual(list(text), ["two\rthree\n", "last"])
            self.assertEqual(text.readline(), "")
            text.close()
            self.assertTrue(text.closed)
            self.assertEqual(text.read(), "")
            self.assertEqual(text.tell(), 18)

    def test_read_lengths(self):
        with bootstrapped(packs={"t/a.txt": b"abcdef"}) as (system, engine):
            cases = [(2, b"ab", b"cdef"), (-2, b"abcd", b"ef"), (0, b"abcdef", b"")]
            for length, result, rest in cases:
                with self.subTest(length=length):
                    packed = system.pack_file("t/a.txt")
                    self.assertEqual(packed.read(length), result)
                    self.assertEqual(packed.data, rest)

    def test_errors_and_interface(self):
        with bootstrapped(packs=self.FILES) as (system, engine):
            with self.assertRaises(AssertionError):
                system.pack_file("t/crlf.txt", "w")
            with self.assertRaises(IOError):
                system.pack_file("t/none.txt")
            packed = system.pack_file("t/crlf.txt")
            self.assertIsNone(packed.flush())
            with self.assertRaises(TypeError):
                packed.seek(0)

    def test_unreadable_or_empty_entries_are_read_from_the_disk_copy(self):
        with bootstrapped(packs=self.FILES) as (system, engine):
            with self.assertRaises(IOError):
                system.pack_file("t/image.tga")
            os.makedirs("t", exist_ok=True)
            try:
                with ORIGINAL_OPEN("t/image.tga", "wb") as f:
                    f.write(b"disk")
                self.assertEqual(system.pack_file("t/image.tga").read(), b"disk")
            finally:
                shutil.rmtree("t")

    def test_writing_and_unpacked_names_go_to_the_disk_inside_the_client_folder(self):
        with bootstrapped(packs=self.FILES) as (system, engine):
            try:
                with builtins.open("written.txt", "w") as f:
                    f.write("on disk")
                with builtins.open("written.txt", "r") as f:
                    self.assertEqual(f.read(), "on disk")
            finally:
                os.remove("written.txt")

    def test_open_refuses_paths_outside_the_client_folder(self):
        outside = tempfile.NamedTemporaryFile(delete=False)
        outside.close()
        try:
            with bootstrapped() as (system, engine):
                for name in (outside.name, "../" + os.path.basename(os.getcwd()) + "/../x.txt", "/etc/passwd"):
                    with self.subTest(name=name):
                        with self.assertRaises(IOError):
                            builtins.open(name)
                        with self.assertRaises(IOError):
                            builtins.open(name, "w")
                self.assertTrue(any("is outside the client folder, refused" in line for line in errors(engine.dbg)))
        finally:
            os.remove(outside.name)

    def test_splitext(self):
        cases = [("a.b/c", ("a.b/c", "")), ("a/b.c.d", ("a/b.c", ".d")), (".hidden", ("", ".hidden")),
                 ("name.", ("name", ".")), ("a\\b.py", ("a\\b", ".py")), ("Dir/File.PY", ("Dir/File", ".PY"))]
        with bootstrapped() as (system, engine):
            for path, expected in cases:
                with self.subTest(path=path):
                    self.assertEqual(system.splitext(path), expected)

    def test_compiled_file_names(self):
        cases = [("a.pyc", 1), ("A.PYO", 1), ("a.py", 0), ("a", 0), ("x.pyc/a", 0)]
        with bootstrapped() as (system, engine):
            for name, expected in cases:
                with self.subTest(name=name):
                    self.assertEqual(system.__IsCompiledFile__(name), expected)


class ExecfileTest(unittest.TestCase):
    def test_runs_a_source_in_the_given_namespace(self):
        with bootstrapped(packs={"ui/layout.py": b"window = {'name': NAME}\r\n"}) as (system, engine):
            namespace = {"NAME": "board"}
            self.assertIsNone(builtins.execfile("ui/layout.py", namespace))
            self.assertEqual(namespace["window"], {"name": "board"})
            self.assertIn("__builtins__", namespace)

    def test_compiled_files_are_refused_and_nothing_of_them_runs(self):
        import importlib.util
        import marshal

        code = marshal.dumps(compile("import __main__\n__main__.COMPILED_RAN = 1\n", "c", "exec"))
        compiled = importlib.util.MAGIC_NUMBER + b"\0" * 12 + code
        with bootstrapped(packs={"c.pyc": compiled}) as (system, engine):
            with self.assertRaises(RuntimeError):
                builtins.execfile("c.pyc", {})
            self.assertFalse(hasattr(sys.modules["__main__"], "COMPILED_RAN"))
            self.assertIn("execfile: the compiled script file c.pyc is not loaded", errors(engine.dbg))


def _fail_in_a_function():
    {}["missing child"]


class ExceptionReportTest(unittest.TestCase):
    def report(self, module, title):
        try:
            _fail_in_a_function()
        except KeyError:
            return module.GetExceptionString(title)

    def test_report_lines(self):
        import rootlib

        with bootstrapped() as (system, engine):
            exception = rootlib.moduleImport("exception")
            for module in (system, exception):
                with self.subTest(module=module.__name__):
                    lines = self.report(module, "InventoryWindow.LoadWindow.BindObject").split("\n")
                    self.assertEqual(lines[0], "")
                    self.assertRegex(lines[1], r"test_system\.py\(line:\d+\) report - _fail_in_a_function\(\)")
                    self.assertRegex(lines[2], r"test_system\.py\(line:\d+\) _fail_in_a_function - \{\}\[")
                    self.assertEqual(lines[3], "")
                    self.assertEqual(
                        lines[4], "InventoryWindow.LoadWindow.BindObject - <class 'KeyError'>:'missing child'")
                    self.assertEqual(lines[5:], [""])

    def test_report_without_an_exception(self):
        with bootstrapped() as (system, engine):
            self.assertEqual(system.GetExceptionString("Run"), "\n\nRun - None:None\n")

    def test_abort_logs_asks_to_quit_and_stops_the_caller(self):
        import rootlib

        with bootstrapped() as (system, engine):
            exception = rootlib.moduleImport("exception")
            reached = []
            with self.assertRaises(SystemExit) as raised:
                try:
                    _fail_in_a_function()
                except KeyError:
                    exception.Abort("Window.LoadWindow.BindObject")
                    reached.append(True)
            self.assertEqual(raised.exception.code, None)
            self.assertEqual(reached, [])
            self.assertEqual(engine.app.called("Abort"), [()])
            self.assertTrue(errors(engine.dbg)
                            [-1].endswith("Window.LoadWindow.BindObject - <class 'KeyError'>:'missing child'\n"))

    def test_show_exception_returns_and_lets_the_caller_go_on(self):
        with bootstrapped() as (system, engine):
            try:
                _fail_in_a_function()
            except KeyError:
                self.assertEqual(system.ShowException("Title"), 0)
            self.assertEqual(engine.app.called("Abort"), [()])

    def test_log_box_file_collects_and_shows_one_box(self):
        with bootstrapped() as (system, engine):
            saved = sys.stderr
            collector = system.LogBoxFile()
            sys.stderr = collector
            sys.stderr.write("first ")
            sys.stderr.write("second")
            collector.show()
            self.assertEqual(engine.dbg.called("LogBox"), [("first second", "Error")])
            self.assertEqual(errors(engine.dbg)[-1], "first second")
            collector.restore()
            self.assertIs(sys.stderr, saved)
            # Dropping a collector puts the stream it found back.
            dropped = system.LogBoxFile()
            sys.stderr = system.LogBoxFile()
            del dropped
            self.assertIs(sys.stderr, saved)


class RunMainScriptTest(unittest.TestCase):
    def run_main(self, source, error_table):
        import types

        locale = types.ModuleType("localeInfo")
        locale.error = error_table
        with bootstrapped(packs={"main.py": source}) as (system, engine):
            sys.modules["localeInfo"] = locale
            system.RunMainScript("main.py")
            return engine

    def test_runtime_errors_are_shown_with_their_locale_text(self):
        cases = [
            ({"CREATE_DEVICE": "No graphics device"}, "No graphics device"),
            ({"OTHER": "x"}, "CREATE_DEVICE"),
            ({}, "CREATE_DEVICE"),
        ]
        for table, shown in cases:
            with self.subTest(table=table):
                engine = self.run_main(b"raise RuntimeError('CREATE_DEVICE')\n", table)
                self.assertEqual(engine.dbg.called("LogBox"), [(shown,)])
                self.assertEqual(engine.app.called("Abort"), [()])

    def test_other_errors_are_shown_as_the_run_report(self):
        engine = self.run_main(b"{}['x']\n", {})
        (shown,), = engine.dbg.called("LogBox")
        self.assertTrue(shown.endswith("Run - <class 'KeyError'>:'x'\n"))
        self.assertEqual(engine.app.called("Abort"), [()])


class DebugInfoTest(unittest.TestCase):
    def test_debug_mode(self):
        import rootlib

        debuginfo = rootlib.moduleImport("debuginfo")
        saved = debuginfo.IsDebugMode()
        try:
            debuginfo.SetDebugMode(1)
            self.assertEqual(debuginfo.IsDebugMode(), 1)
        finally:
            debuginfo.SetDebugMode(saved)


if __name__ == "__main__":
    unittest.main()
