"""Reads a ctest JUnit report and sorts its failed tests for the test command.

The only failure worth running again is the leak checker's tracer crashing at the exit of a test
that passed: the test printed GoogleTest's "[  PASSED  ]" line, then LeakSanitizer's tracer died
in its stop-the-world before it could report anything. Every other failure (a failed assertion,
a leak report, a sanitizer error, a crash before the end, a timeout) is real and is not retried.

    ctest_results.py REPORT        one line per failed test: "retry NAME" or "fail NAME",
                                   then "total N" (the number of tests the report ran)
    ctest_results.py --regex NAME  the ctest -R expression that selects exactly that test
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

PASSED = "[  PASSED  ]"
TRACER_CRASH = ("Tracer caught signal", "LeakSanitizer has encountered a fatal error")
# What no exit-time tracer crash prints: a real fault of the test or of our code.
FAULTS = (
    "[  FAILED  ]",
    "ERROR: LeakSanitizer: detected memory leaks",
    "ERROR: AddressSanitizer",
    "runtime error:",
)


def is_tracer_crash_at_exit(output):
    """True when the output is that of a passed test whose exit the tracer crash spoiled."""
    passed_at = output.rfind(PASSED)
    if passed_at < 0:
        return False
    if not any(marker in output[passed_at:] for marker in TRACER_CRASH):
        return False
    return not any(fault in output for fault in FAULTS)


def failed_tests(report_path):
    """The (name, output) of each failed test of the report, and the number of tests it ran."""
    root = ElementTree.parse(report_path).getroot()
    failed = []
    total = 0
    for case in root.iter("testcase"):
        if case.get("status") in ("disabled", "notrun"):
            continue
        total += 1
        if case.get("status") == "fail" or case.find("failure") is not None:
            out = case.find("system-out")
            failed.append((case.get("name"), out.text if out is not None and out.text else ""))
    return failed, total


def verdicts(report_path):
    failed, total = failed_tests(report_path)
    lines = [("retry " if is_tracer_crash_at_exit(output) else "fail ") + name for name, output in failed]
    return lines, total


def exact_regex(name):
    return "^" + re.escape(name) + "$"


def main(argv):
    if len(argv) == 2 and argv[0] == "--regex":
        print(exact_regex(argv[1]))
        return 0
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        lines, total = verdicts(argv[0])
    except (OSError, ElementTree.ParseError) as error:
        print(f"cannot read the test report {argv[0]}: {error}", file=sys.stderr)
        return 1
    for line in lines:
        print(line)
    print(f"total {total}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
