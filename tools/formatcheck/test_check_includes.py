"""Tests of the include check: sources with one planted fault each, read with the tree's own
.clang-format."""

import contextlib
import io
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_includes  # noqa: E402

STYLE = os.path.join(check_includes.ROOT, ".clang-format")

SORTED = """// A source in order.
#include "game/Door.h"

#include "base/Log.h"
#include "game/Key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

int Open();
"""


class IncludeCheckTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def run_check(self, *paths):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_includes.main(["--style", STYLE] + list(paths))
        return status, out.getvalue()

    def test_sorted_blocks_pass(self):
        # Blocks keep their own order among themselves: "game/" before "base/" is no fault.
        status, out = self.run_check(self.write("Door.cpp", SORTED))
        self.assertEqual(status, 0, out)
        self.assertIn("1 files, every include in order", out)

    def test_planted_faults_are_named(self):
        cases = [
            ("an unsorted block", "Door.cpp", SORTED.replace('#include "base/Log.h"\n#include "game/Key.h"',
                                                             '#include "game/Key.h"\n#include "base/Log.h"'),
             'Door.cpp:4: include out of order: #include "game/Key.h" (clang-format puts #include "base/Log.h" here)'),
            ("standard headers unsorted", "Door.cpp", SORTED.replace("<string>\n#include <vector>",
                                                                     "<vector>\n#include <string>"),
             "Door.cpp:9: include out of order: #include <vector>"),
            # A split source leads with the header its name starts with, even after a name sorted before it.
            ("the own header after another", "DoorLock.cpp",
             '#include "game/Bolt.h"\n#include "game/Door.h"\n\nint Lock();\n',
             'DoorLock.cpp:1: include out of order: #include "game/Bolt.h" (clang-format puts #include "game/Door.h"'),
            ("sorting is case-sensitive", "Door.cpp",
             '#include "game/Door.h"\n\n#include "game/key.h"\n#include "game/Lock.h"\n',
             'Door.cpp:3: include out of order: #include "game/key.h"'),
        ]
        for what, name, text, expected in cases:
            with self.subTest(what):
                status, out = self.run_check(self.write(name, text))
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)
                self.assertIn("1 of 1 files have includes out of order", out)

    def test_layout_alone_is_left_to_the_formatter(self):
        status, out = self.run_check(self.write("Door.cpp", SORTED.replace("int Open();", "int    Open( ) ;")))
        self.assertEqual(status, 0, out)

    def test_every_faulty_file_is_listed(self):
        good = self.write("Door.cpp", SORTED)
        bad = self.write("Key.cpp", '#include "game/Key.h"\n\n#include <vector>\n#include <string>\n')
        status, out = self.run_check(good, bad)
        self.assertEqual(status, 1, out)
        self.assertIn("Key.cpp:3:", out)
        self.assertNotIn("Door.cpp", out)
        self.assertIn("1 of 2 files", out)


if __name__ == "__main__":
    unittest.main()
