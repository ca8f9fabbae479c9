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
        for path, text, expected in cases:
            with self.subTest(path=path):
                full = os.path.join(self.root, path)
                before = open(full).read() if os.path.exists(full) else None
                write(self.root, path, text)
                try:
                    status, out = run(self.root)
                finally:
                    if before is None:
                        os.remove(full)
                        if not os.listdir(os.path.dirname(full)):
                            os.rmdir(os.path.dirname(full))
                    else:
                        write(self.root, path, before)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)

    def test_tests_and_benchmarks_may_use_upper_folders(self):
        write(self.root, "low/tests/LowTest.cpp", '#include "high/High.h"\n')
        write(self.root, "low/bench/LowBench.cpp", '#include "high/High.h"\n')
        status, out = run(self.root)
        self.assertEqual(status, 0, out)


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


if __name__ == "__main__":
    unittest.main()
