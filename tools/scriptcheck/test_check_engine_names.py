"""Tests of the engine-name check of the scripts (run with the build's interpreter)."""
import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_engine_names  # noqa: E402

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_engine_names.py")
NAMES = {"app": {"GetTime", "Exit"}, "net": {"SendChatPacket"}}


def problems(source):
    return check_engine_names.check_source("s.py", textwrap.dedent(source), NAMES)


class CheckSourceTest(unittest.TestCase):
    def test_uses_of_engine_names(self):
        cases = [
            ("import app\napp.GetTime()\n", []),
            ("import app\napp.NoTime()\n", ["s.py:2: app.NoTime is not defined by the engine module app"]),
            ("import app as a\na.Nope\n", ["s.py:2: a.Nope is not defined by the engine module app"]),
            ("from app import GetTime, Nope\n", ["s.py:1: app.Nope is not defined by the engine module app"]),
            ("from app import Nope as N\n", ["s.py:1: app.Nope is not defined by the engine module app"]),
            ("from app import *\n", []),
            ("import app, net\nnet.SendChatPacket(app.Exit, app.Bad)\n",
             ["s.py:2: app.Bad is not defined by the engine module app"]),
            # Assignments to an engine module are not uses.
            ("import app\napp.Flag = 1\n", []),
            # A use before the import in the file still reads the module the scope binds.
            ("def f():\n    return app.Later\nimport app\n",
             ["s.py:2: app.Later is not defined by the engine module app"]),
            ("import app\nclass C:\n    def m(self):\n        return app.Missing\n",
             ["s.py:4: app.Missing is not defined by the engine module app"]),
            ("import os\nos.nothing_checked\n", []),
            ("import ui\nui.Anything\n", []),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(problems(source), expected)

    def test_other_bindings_of_the_name_are_not_engine_modules(self):
        cases = [
            "import app\ndef f(app):\n    return app.Whatever\n",
            "import app\n[app.X for app in range(3)]\n",
            "import app\nlambda app: app.X\n",
            "import app\ndef f():\n    app = object()\n    return app.X\n",
            "import app\ntry:\n    pass\nexcept Exception as app:\n    app.args2\n",
            "import app\nif 0:\n    import os as app\napp.X\n",
            "import app\nclass C:\n    app = 1\n    x = app.real\n",
        ]
        for source in cases:
            with self.subTest(source=source):
                self.assertEqual(problems(source), [])

    def test_global_declaration_reads_the_module_scope(self):
        source = "import app\ndef f():\n    global app\n    return app.Nope\n"
        self.assertEqual(problems(source), ["s.py:4: app.Nope is not defined by the engine module app"])

    def test_names_reached_through_a_script_module(self):
        scripts = {"ui": check_engine_names.engine_bindings("import app\nimport os\nimport net as n\n", NAMES)}
        cases = [
            ("import ui\nui.app.GetTime()\n", []),
            ("import ui\nui.app.NoTime()\n", ["s.py:2: ui.app.NoTime is not defined by the engine module app"]),
            ("import UI\nUI.n.Gone\n", ["s.py:2: UI.n.Gone is not defined by the engine module net"]),
            ("import ui\nui.os.anything\n", []),
            ("import ui\nui.Window.Nothing\n", []),
            ("import other\nother.app.NoTime\n", []),
            ("import ui\ndef f(ui):\n    return ui.app.NoTime\n", []),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(check_engine_names.check_source("s.py", source, NAMES, scripts), expected)

    def test_syntax_error_is_a_problem(self):
        self.assertEqual(problems("def (:\n"), ["s.py:1: syntax error: invalid syntax"])


class CommandTest(unittest.TestCase):
    def test_unknown_names_fail_with_file_and_line(self):
        with tempfile.TemporaryDirectory() as folder:
            names = os.path.join(folder, "names.json")
            with open(names, "w", encoding="utf-8") as f:
                json.dump({module: sorted(defined) for module, defined in NAMES.items()}, f)
            scripts = os.path.join(folder, "scripts")
            os.makedirs(os.path.join(scripts, "tests"))
            with open(os.path.join(scripts, "good.py"), "w", encoding="utf-8") as f:
                f.write("import app\napp.Exit()\n")
            with open(os.path.join(scripts, "tests", "bad.py"), "w", encoding="utf-8") as f:
                f.write("import net\n\nnet.Gone()\n")
            result = subprocess.run([sys.executable, "-I", TOOL, "--names", names, scripts],
                                    capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stderr)
        bad = os.path.join(scripts, "tests", "bad.py")
        self.assertIn(bad + ":3: net.Gone is not defined by the engine module net", result.stdout)
        self.assertIn("2 scripts checked", result.stdout)


if __name__ == "__main__":
    unittest.main()
