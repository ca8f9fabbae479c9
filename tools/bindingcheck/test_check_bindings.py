"""Tests of the binding check: a fixture tree with one planted fault at a time, and planted
faults in a copy of the real engine tree."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_bindings  # noqa: E402

ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine")

CLEAN_MODULE = """// A module.
#include "script/ScriptArguments.h"

namespace
{
using scriptbind::BindOrNone;

int Twice(int value)
{
    return value * 2;
}

PyMethodDef s_methods[] = {
    {"Twice", BindOrNone<Twice>, METH_VARARGS, nullptr},
    {"TwiceToo",
     BindWhenReady<Ready, NoneOnBadArgument, Twice>,
     METH_VARARGS, nullptr}, // a row may be wrapped
    {"TwiceInWindow", BindWindow<Twice>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};
} // namespace

PyObject* initgame()
{
    return nullptr;
}
"""

# A further part of the module above, with a table of its own and no init function.
MODULE_PART = """#include "script/ScriptArguments.h"

PyMethodDef s_partMethods[] = {
    {"Half", BindOrNone<Half>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};
"""


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(engine):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check_bindings.main(["--engine", engine])
    return status, out.getvalue()


class FixtureTreeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        write(self.root, "game/PythonGameModule.cpp", CLEAN_MODULE)
        # The binders' own folder writes PyCFunctions by hand.
        write(self.root, "script/PythonBinding.h",
              "template <auto Fn>\nPyObject* Bind(PyObject* self, PyObject* args) { return Fn(); }\n"
              "constexpr PyCFunction Alias = Bind<nullptr>;\n"
              'PyMethodDef s_gone = {"gone", Gone, METH_O, nullptr};\n')

    def test_a_clean_tree_passes(self):
        status, out = run(self.root)
        self.assertEqual(status, 0, out)

    def test_each_planted_fault_is_named_with_its_place(self):
        row = '    {"Twice", BindOrNone<Twice>, METH_VARARGS, nullptr},\n'
        cases = [
            ("a local alias", row, '    {"Twice", Method<Twice>, METH_VARARGS, nullptr},\n',
             "game/PythonGameModule.cpp:14: method table row in another form"),
            ("a qualified binder", row, '    {"Twice", scriptbind::BindOrNone<Twice>, METH_VARARGS, nullptr},\n',
             "game/PythonGameModule.cpp:14: method table row in another form"),
            ("a typed row", row, '    PyMethodDef{"Twice", BindOrNone<Twice>, METH_VARARGS, nullptr},\n',
             "game/PythonGameModule.cpp:14: method table row in another form"),
            ("a lambda", row, '    {"Twice", BindOrNone<+[](int v) { return v * 2; }>, METH_VARARGS, nullptr},\n',
             "game/PythonGameModule.cpp:14: method table row binds a lambda"),
            ("a macro", row,
             '#define FN(name, fn) {name, BindOrNone<fn>, METH_VARARGS, nullptr}\n    FN("Twice", Twice),\n',
             "game/PythonGameModule.cpp:14: macro writes method table rows"),
            ("a hand-written method", "int Twice(int value)\n",
             "PyObject* Raw(PyObject*, PyObject* args)\n{\n    return args;\n}\n\nint Twice(int value)\n",
             "game/PythonGameModule.cpp:8: hand-written script method outside engine/script/"),
            ("a PyCFunction alias", "int Twice(int value)\n",
             "template <auto Fn>\nconstexpr PyCFunction Method = BindOrNone<Fn>;\nint Twice(int value)\n",
             "game/PythonGameModule.cpp:9: PyCFunction used outside engine/script/"),
            ("a METH_O row", row, '    {"Twice", Twice, METH_O, nullptr},\n',
             "game/PythonGameModule.cpp:14: method table row in another form"),
            ("the window binder spelled out", row,
             '    {"Twice", BindWhenReady<HasWindowManager, NoneOnBadArgument, Twice>, METH_VARARGS, nullptr},\n',
             "game/PythonGameModule.cpp:14: window binder spelled out; bind wndMgr methods with BindWindow"),
        ]
        for what, old, new, expected in cases:
            with self.subTest(what):
                self.assertIn(old, CLEAN_MODULE)
                write(self.root, "game/PythonGameModule.cpp", CLEAN_MODULE.replace(old, new, 1))
                try:
                    status, out = run(self.root)
                finally:
                    write(self.root, "game/PythonGameModule.cpp", CLEAN_MODULE)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_module_sources_are_placed_one_way(self):
        main = "game/PythonGameModule.cpp"
        cases = [
            ("a module in a subfolder", {"game/script/PythonGameModule.cpp": CLEAN_MODULE},
             "game/script/PythonGameModule.cpp:1: script module source in a subfolder; it sits beside its classes "
             "in engine/game/"),
            ("a module source named otherwise", {"game/GameFunctions.cpp": MODULE_PART},
             "game/GameFunctions.cpp:1: script module source named other than Python<Name>Module[<Aspect>].cpp"),
            ("a part named with its aspect first", {main: CLEAN_MODULE, "game/PythonGameExtraModule.cpp": MODULE_PART},
             "game/PythonGameExtraModule.cpp:1: part of a split script module without its main source beside it"),
            ("a part beside no main source", {"game/PythonGameModuleExtra.cpp": MODULE_PART},
             "game/PythonGameModuleExtra.cpp:1: part of a split script module without its main source beside it"),
            ("an init function declared in a source", {main: CLEAN_MODULE, "app/Host.cpp": "PyObject* initgame();\n"},
             "app/Host.cpp:1: init function declared by hand; include the header of its folder's modules"),
        ]
        for what, files, expected in cases:
            with self.subTest(what):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                for path, text in files.items():
                    write(root, path, text)
                status, out = run(root)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_split_modules_and_module_headers_pass(self):
        write(self.root, "game/PythonGameModuleExtra.cpp", MODULE_PART)
        write(self.root, "game/GameModules.h", "PyObject* initgame();\n")
        # A class that builds module objects of its own keeps its class's name.
        write(self.root, "app/ScriptTableModule.cpp", MODULE_PART)
        status, out = run(self.root)
        self.assertEqual(status, 0, out)

    def test_comments_and_tests_are_not_read(self):
        write(self.root, "game/Notes.h", "// PyObject* Raw(PyObject*, PyObject* args) and PyCFunction\n"
                                         '/* {"X", Raw, METH_O, nullptr} */\n')
        write(self.root, "game/tests/GameModuleTest.cpp", "PyObject* Raw(PyObject*, PyObject* args);\n")
        write(self.root, "app/testrunner/Host.cpp", '{"X", Raw, METH_O, nullptr},\n')
        status, out = run(self.root)
        self.assertEqual(status, 0, out)


class RealEngineTest(unittest.TestCase):
    def test_the_engine_is_bound_one_way(self):
        status, out = run(ENGINE)
        self.assertEqual(status, 0, out)

    def test_faults_planted_in_the_engine_fail(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        copy = os.path.join(root, "engine")
        shutil.copytree(ENGINE, copy, ignore=shutil.ignore_patterns("tests", "bench", "testrunner", "*.py", "*.txt"))
        module = os.path.join(copy, "app", "PythonProfilerModule.cpp")
        with open(module, encoding="utf-8") as f:
            text = f.read()
        row = '{"Pop", BindOrNone<Scope>, METH_VARARGS, nullptr},'
        self.assertIn(row, text)
        text = text.replace(row,
                            '{"Pop", +[](PyObject*, PyObject*) { return Py_BuildNone(); }, METH_VARARGS, nullptr},')
        with open(module, "w", encoding="utf-8") as f:
            f.write(text)
        status, out = run(copy)
        self.assertEqual(status, 1, out)
        self.assertIn("app/PythonProfilerModule.cpp:", out)
        self.assertIn("method table row in another form", out)
        self.assertIn("hand-written script method outside engine/script/", out)

    def test_misplaced_modules_planted_in_the_engine_fail(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        copy = os.path.join(root, "engine")
        shutil.copytree(ENGINE, copy, ignore=shutil.ignore_patterns("tests", "bench", "testrunner", "*.py", "*.txt"))
        ui = os.path.join(copy, "ui")
        os.rename(os.path.join(ui, "PythonWindowManagerModuleSlot.cpp"),
                  os.path.join(ui, "script", "PythonWindowManagerModuleSlot.cpp"))
        os.rename(os.path.join(ui, "PythonWindowManagerModuleWidget.cpp"),
                  os.path.join(ui, "PythonWindowManagerWidgetModule.cpp"))
        module = os.path.join(ui, "PythonWindowManagerModule.cpp")
        with open(module, encoding="utf-8") as f:
            text = f.read()
        row = '{"Destroy", BindWindow<Destroy>, METH_VARARGS, nullptr},'
        spelled = '{"Destroy", BindWhenReady<HasWindowManager, NoneOnBadArgument, Destroy>, METH_VARARGS, nullptr},'
        self.assertIn(row, text)
        with open(module, "w", encoding="utf-8") as f:
            f.write(text.replace(row, spelled))
        host = os.path.join(copy, "app", "ScriptHostModules.cpp")
        with open(host, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("\nnamespace\n", text)
        with open(host, "w", encoding="utf-8") as f:
            f.write(text.replace("\nnamespace\n", "\nPyObject* initfly();\n\nnamespace\n", 1))
        status, out = run(copy)
        self.assertEqual(status, 1, out)
        self.assertIn("ui/script/PythonWindowManagerModuleSlot.cpp:1: script module source in a subfolder", out)
        self.assertIn("ui/PythonWindowManagerWidgetModule.cpp:1: part of a split script module", out)
        self.assertIn("ui/PythonWindowManagerModule.cpp:", out)
        self.assertIn("window binder spelled out", out)
        self.assertIn("app/ScriptHostModules.cpp:", out)
        self.assertIn("init function declared by hand", out)
        self.assertIn("binding check: 4 fault(s)", out)


if __name__ == "__main__":
    unittest.main()
