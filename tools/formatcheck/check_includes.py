#!/usr/bin/env python3
"""Checks that the includes of every C++ source are in the order clang-format gives them
(.clang-format): each block of includes sorted, the file's own header leading its block.

    check_includes.py [--style FILE] [PATH...]

With no PATH it reads the sources git lists under engine/, tools/ and fuzz/, the files
scripts/format.sh lays out. Only the includes are compared, so a file whose layout alone
differs is left to scripts/format.sh. Prints "path:line: ..." for the first include out of
place in each file and exits 1 when there is any.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
INCLUDE = re.compile(r"^[ \t]*#[ \t]*include\b.*$", re.M)
SOURCES = ("engine/*.cpp", "engine/*.h", "tools/*.cpp", "tools/*.h", "fuzz/*.cpp", "fuzz/*.h")


def includes(text):
    """(line number, include as written with its spacing evened out) of each include of text."""
    return [(text.count("\n", 0, match.start()) + 1, " ".join(match.group(0).split()))
            for match in INCLUDE.finditer(text)]


def check_file(path, style):
    with open(path, encoding="utf-8", errors="surrogateescape") as source:
        text = source.read()
    sorted_text = subprocess.run(["clang-format", "--style=file:" + style, path], check=True, stdout=subprocess.PIPE,
                                 encoding="utf-8", errors="surrogateescape").stdout
    written, wanted = includes(text), includes(sorted_text)
    for (line, include), (_, expected) in zip(written, wanted):
        if include != expected:
            return "%s:%d: include out of order: %s (clang-format puts %s here)" % (path, line, include, expected)
    if len(written) != len(wanted):
        return "%s: clang-format changes the number of includes (%d to %d)" % (path, len(written), len(wanted))
    return None


def tree_sources():
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "--"] + list(SOURCES), check=True,
                            stdout=subprocess.PIPE, encoding="utf-8").stdout
    # A file deleted but not yet staged is still listed; there is nothing of it to check.
    paths = (os.path.join(ROOT, name) for name in listed.splitlines())
    return [path for path in paths if os.path.exists(path)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--style", default=os.path.join(ROOT, ".clang-format"))
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args(argv)
    if not shutil.which("clang-format"):
        print("include check: clang-format is missing: run scripts/install-deps.sh")
        return 1
    paths = args.paths or tree_sources()
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        faults = [fault for fault in pool.map(lambda path: check_file(path, args.style), paths) if fault]
    for fault in faults:
        print(fault)
    if faults:
        print("include check: %d of %d files have includes out of order; scripts/format.sh sorts them"
              % (len(faults), len(paths)))
        return 1
    print("include check: %d files, every include in order" % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
