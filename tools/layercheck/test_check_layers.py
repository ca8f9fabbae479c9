"""Tests of the layer check: fixture trees with one planted fault each, and a planted upward
include in a copy of the real engine tree."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(engine):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = check_layers.main(["--engine", engine])
    return status, out.getvalue()


def expect_each_planted_fault(test, root, cases):
    """Plants each (path, text) in the tree in turn, expects the check to fail naming the fault,
    and puts the tree back as it was."""
    for path, text, expected in cases:
        with test.subTest(path=path):
            full = os.path.join(root, path)
            before = open(full).read() if os.path.exists(full) else None
            write(root, path, text)
            try:
                status, out = run(root)
            finally:
                if before is None:
                    os.remove(full)
                    if not os.listdir(os.path.dirname(full)):
                        os.rmdir(os.path.dirname(full))
                else:
                    write(root, path, before)
            test.assertEqual(status, 1, out)
            test.assertIn(expected, out)


class FixtureTreeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        write(self.root, "layers.txt", "# order\nplatform\nlow\nhigh\nforbid: high -> platform\n")
        write(self.root, "platform/CMakeLists.txt", "target_link_libraries(platform PRIVATE SDL2)\n")
        write(self.root, "platform/Window.cpp", "#include <SDL2/SDL.h>\n")
        write(self.root, "low/CMakeLists.txt", "target_link_libraries(low PUBLIC platform)\n")
        write(self.root, "low/Low.h", "#pragma once\n#include <vector>\n")
        write(self.root, "low/Low.cpp", '#include "low/Low.h"\n#include "platform/Window.h"\n')
        write(self.root, "high/CMakeLists.txt", "target_link_libraries(high PUBLIC low)\n")
        write(self.root, "high/High.cpp", '#include "low/Low.h"\n')

    def test_a_clean_tree_passes(self):
        status, out = run(self.root)
        self.assertEqual(status, 0, out)

    def test_each_planted_fault_is_named_with_its_place(self):
        cases = [
            ("low/Up.cpp", '#include "high/High.h"\n', "low/Up.cpp:1: low includes high/High.h"),
            ("high/Forbidden.cpp", '\n#include "platform/Window.h"\n',
             "high/Forbidden.cpp:2: high includes platform/Window.h"),
            ("low/Gl.cpp", "#include <GL/gl.h>\n", "low/Gl.cpp:1: low includes <GL/gl.h>"),
            ("low/sub/Deep.h", '#include "high/High.h"\n', "low/sub/Deep.h:1: low includes high/High.h"),
            ("low/CMakeLists.txt", "target_link_libraries(low PUBLIC platform\n  high)\n",
             "low/CMakeLists.txt:1: low links high"),
            ("other/Other.cpp", "\n", "folder other is not in the layer order"),
        ]
        expect_each_planted_fault(self, self.root, cases)

    def test_tests_and_benchmarks_may_use_upper_folders(self):
        write(self.root, "low/tests/LowTest.cpp", '#include "high/High.h"\n')
        write(self.root, "low/bench/LowBench.cpp", '#include "high/High.h"\n')
        status, out = run(self.root)
        self.assertEqual(status, 0, out)


INTERFACE_README = """# engine

## Upward interfaces

| interface | header | implemented in | by |
|---|---|---|---|
| `IAbstractThing` | `interface/AbstractThing.h` | `high` | `CThing` |
"""


class InterfaceTreeTest(unittest.TestCase):
    """A tree with an interface folder: low reaches high's thing through IAbstractThing."""

    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        write(self.root, "layers.txt", "platform\nlow\ninterface\nmid\nhigh\n")
        write(self.root, "README.md", INTERFACE_README)
        for folder in ("platform", "low", "interface", "mid", "high"):
            write(self.root, folder + "/CMakeLists.txt", "\n")
        write(self.root, "interface/AbstractSingleton.h", "template <typename I>\nclass TAbstractSingleton\n{\n};\n")
        write(self.root, "interface/AbstractThing.h",
              '#include "interface/AbstractSingleton.h"\n'
              "// class IAbstractOther in a comment is no declaration\n"
              "class IAbstractThing : public TAbstractSingleton<IAbstractThing>\n{\n};\n")
        write(self.root, "mid/Mid.cpp", '#include "interface/AbstractThing.h"\n'
              "void Use() { IAbstractThing::GetSingletonPtr(); }\n")
        write(self.root, "high/Thing.h", '#include "interface/AbstractThing.h"\n'
              "class CThing : public CSingleton<CThing>,\n               public IAbstractThing\n{\n};\n")
        write(self.root, "high/Thing.cpp", '#include "high/Thing.h"\n'
              '// IAbstractThing::GetSingletonPtr() would be wrong here\n'
              'const char* kName = "IAbstractThing";\n'
              "void Use() { CThing::InstancePtr(); }\n")

    def test_a_clean_tree_passes(self):
        status, out = run(self.root)
        self.assertEqual(status, 0, out)

    def test_each_planted_fault_is_named_with_its_place(self):
        cases = [
            ("high/Own.cpp", '\nvoid Use() { IAbstractThing::GetSingletonPtr(); }\n',
             "high/Own.cpp:2: high reaches its own classes through IAbstractThing"),
            ("high/Own.h", "class CUser\n{\n    IAbstractThing* m_thing;\n};\n",
             "high/Own.h:3: high reaches its own classes through IAbstractThing"),
            ("mid/Fake.h", "class CFake : public IAbstractThing\n{\n};\n",
             "mid/Fake.h:1: mid implements IAbstractThing, which README.md says high implements"),
            ("interface/AbstractOther.h", "\nclass IAbstractOther\n{\n};\n",
             "interface/AbstractOther.h:2: interface IAbstractOther is not in README.md's table"),
            ("interface/Other.h", "class IOther\n{\n};\n",
             "interface/Other.h:1: interface IOther is named one way only"),
            ("interface/AbstractThing.h", "class IAbstractThing;\n",
             "README.md:7: IAbstractThing is not declared in interface/AbstractThing.h"),
            ("high/Thing.h", "class CThing\n{\n};\n", "README.md:7: IAbstractThing has no implementation in high"),
            ("README.md", INTERFACE_README.replace("`high`", "`low`"),
             "README.md:7: IAbstractThing is implemented in low, which is not a folder above interface"),
        ]
        expect_each_planted_fault(self, self.root, cases)

    def test_tests_may_fake_an_interface_in_any_folder(self):
        write(self.root, "high/tests/FakeThing.h", "class CFake : public IAbstractThing\n{\n};\n"
              "void Use() { IAbstractThing::GetSingletonPtr(); }\n")
        write(self.root, "low/tests/FakeThing.h", "class CFake : public IAbstractThing\n{\n};\n")
        status, out = run(self.root)
        self.assertEqual(status, 0, out)

    def test_an_interface_folder_needs_the_readme(self):
        os.remove(os.path.join(self.root, "README.md"))
        status, out = run(self.root)
        self.assertEqual(status, 1, out)
        self.assertIn("README.md: missing", out)


class RealEngineTest(unittest.TestCase):
    def test_the_engine_is_one_way(self):
        status, out = run(ENGINE)
        self.assertEqual(status, 0, out)

    def test_an_upward_include_planted_in_the_engine_fails(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        copy = os.path.join(root, "engine")
        shutil.copytree(ENGINE, copy, ignore=shutil.ignore_patterns("tests", "bench", "*.py", "*.txt.in"))
        path = os.path.join(copy, "base", "Timer.cpp")
        with open(path, "a", encoding="utf-8") as f:
            f.write('#include "app/PythonApplication.h"\n')
        status, out = run(copy)
        self.assertEqual(status, 1, out)
        self.assertIn("base/Timer.cpp:", out)
        self.assertIn("base includes app/PythonApplication.h, which is not below it", out)

    def test_an_interface_reached_in_its_own_folder_fails(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        copy = os.path.join(root, "engine")
        shutil.copytree(ENGINE, copy, ignore=shutil.ignore_patterns("tests", "bench", "*.py", "*.txt.in"))
        path = os.path.join(copy, "gamedata", "PythonGuild.cpp")
        with open(path, "a", encoding="utf-8") as f:
            f.write("static IAbstractPlayer* Player() { return IAbstractPlayer::GetSingletonPtr(); }\n")
        status, out = run(copy)
        self.assertEqual(status, 1, out)
        self.assertIn("gamedata/PythonGuild.cpp:", out)
        self.assertIn("gamedata reaches its own classes through IAbstractPlayer", out)


if __name__ == "__main__":
    unittest.main()
