"""Tests of the test command's failure sorting: only a tracer crash after a passed test is
retried; each real failure is named for failing at once."""

import os
import shutil
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ctest_results  # noqa: E402

PASSED_RUN = "[==========] 1 test from 1 test suite ran. (12 ms total)\n[  PASSED  ] 1 test.\n"
TRACER = "Tracer caught signal 11: addr=0x7f0 pc=0x55 sp=0x7f1\n==42==LeakSanitizer has encountered a fatal error.\n"
LEAK = ("==42==ERROR: LeakSanitizer: detected memory leaks\n\nDirect leak of 24 byte(s) in 1 object(s)\n"
        "SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).\n")


def report(cases):
    body = "".join(
        f'<testcase name="{name}" classname="{name}" time="0.1" status="{status}">'
        + ('<failure message=""/>' if status == "fail" else "")
        + f"<system-out>{escape(output)}</system-out></testcase>"
        for name, status, output in cases)
    return f'<?xml version="1.0" encoding="UTF-8"?><testsuite name="t" tests="{len(cases)}">{body}</testsuite>'


class SortingTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def verdicts(self, cases):
        path = os.path.join(self.folder, "results.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write(report(cases))
        return ctest_results.verdicts(path)

    def test_each_kind_of_failure(self):
        cases = [
            ("Lens.Glare", "fail", PASSED_RUN + TRACER),
            ("Lens.Assert", "fail", "x.cpp:3: Failure\n[  FAILED  ] Lens.Assert (3 ms)\n"),
            ("Lens.Leak", "fail", PASSED_RUN + LEAK),
            ("Lens.LeakThenTracer", "fail", PASSED_RUN + LEAK + TRACER),
            ("Lens.TracerBeforeEnd", "fail", TRACER),
            ("Lens.Asan", "fail", "==1==ERROR: AddressSanitizer: heap-use-after-free\n" + PASSED_RUN + TRACER),
            ("Lens.Ubsan", "fail", "a.cpp:9:3: runtime error: signed integer overflow\n" + PASSED_RUN + TRACER),
            ("Lens.Timeout", "fail", "[ RUN      ] Lens.Timeout\n"),
            ("Lens.Passes", "run", PASSED_RUN),
            ("Lens.Off", "disabled", ""),
        ]
        lines, total = self.verdicts(cases)
        self.assertEqual(lines, ["retry Lens.Glare", "fail Lens.Assert", "fail Lens.Leak",
                                 "fail Lens.LeakThenTracer", "fail Lens.TracerBeforeEnd",
                                 "fail Lens.Asan", "fail Lens.Ubsan", "fail Lens.Timeout"])
        self.assertEqual(total, 9)

    def test_a_passing_run_has_nothing_to_sort(self):
        self.assertEqual(self.verdicts([("A.B", "run", PASSED_RUN)]), ([], 1))

    def test_either_tracer_line_alone_is_recognised(self):
        for marker in TRACER.splitlines():
            with self.subTest(marker=marker):
                self.assertTrue(ctest_results.is_tracer_crash_at_exit(PASSED_RUN + marker + "\n"))

    def test_an_unreadable_report_fails(self):
        path = os.path.join(self.folder, "broken.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write("<testsuite><testcase")
        self.assertEqual(ctest_results.main([path]), 1)
        self.assertEqual(ctest_results.main([os.path.join(self.folder, "missing.xml")]), 1)

    def test_the_rerun_expression_matches_the_name_only(self):
        import re
        expression = ctest_results.exact_regex("Suite/Case.Name/0")
        self.assertRegex("Suite/Case.Name/0", expression)
        self.assertIsNone(re.search(expression, "Suite/CaseXName/0"))
        self.assertIsNone(re.search(expression, "Suite/Case.Name/01"))


if __name__ == "__main__":
    unittest.main()
