#!/usr/bin/env python3
"""Checks that the engine's folders depend on each other one way only.

The layer order is engine/layers.txt (lowest first). A folder's sources may include headers of
their own folder and of the folders listed before it; its library may link only those. Lines of
the form "forbid: <folder> -> <folder>" forbid a pair that the order alone would allow. Only the
platform folder includes the system libraries it wraps. Tests and benchmarks are exempt: they
may stand a lower folder on the upper ones.

Usage: check_layers.py [--engine DIR]. Prints one line per fault ("file:line: ...") and exits 1
when there is any.
"""

import argparse
import os
import re
import sys

EXEMPT_DIRS = {"tests", "bench", "testrunner"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINK = re.compile(r"target_link_libraries\(\s*([A-Za-z0-9_]+)\b([^)]*)\)", re.S)
# System libraries only the platform layer may include.
PLATFORM_ONLY = re.compile(
    r"^(SDL2?/|SDL\.h|epoxy/|GL/|AL/|al\.h|alc\.h|ft2build\.h|freetype/|fontconfig/|IL/|"
    r"libav|libsw|sndfile|mpg123|sys/socket\.h|netinet/|arpa/inet\.h|netdb\.h|ifaddrs\.h|X11/)"
)


def read_layers(path):
    order, forbidden = [], set()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            if line.startswith("forbid:"):
                pair = [p.strip() for p in line[len("forbid:"):].split("->")]
                if len(pair) != 2 or not all(pair):
                    raise SystemExit("%s:%d: bad forbid line" % (path, number))
                forbidden.add(tuple(pair))
                continue
            if not re.fullmatch(r"[a-z][a-z0-9_]*", line):
                raise SystemExit("%s:%d: bad folder name %r" % (path, number, line))
            order.append(line)
    return order, forbidden


def source_files(folder_path):
    for root, dirs, files in os.walk(folder_path):
        dirs[:] = sorted(d for d in dirs if d not in EXEMPT_DIRS)
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(root, name)


def allowed(folder, target, rank, forbidden):
    return rank[target] <= rank[folder] and (folder, target) not in forbidden


def check_includes(engine, order, forbidden):
    rank = {name: i for i, name in enumerate(order)}
    faults = []
    for folder in order:
        for path in source_files(os.path.join(engine, folder)):
            with open(path, encoding="utf-8", errors="surrogateescape") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, name = match.groups()
                    where = "%s:%d" % (os.path.relpath(path, engine), number)
                    if kind == "<":
                        if folder != "platform" and PLATFORM_ONLY.match(name):
                            faults.append("%s: %s includes <%s>, which only the platform layer may use"
                                          % (where, folder, name))
                        continue
                    target = name.split("/", 1)[0]
                    if target in rank and not allowed(folder, target, rank, forbidden):
                        faults.append("%s: %s includes %s, which is not below it" % (where, folder, name))
    return faults


def check_links(engine, order, forbidden):
    rank = {name: i for i, name in enumerate(order)}
    faults = []
    for folder in order:
        path = os.path.join(engine, folder, "CMakeLists.txt")
        if not os.path.exists(path):
            faults.append("%s: folder %s has no CMakeLists.txt" % (os.path.relpath(path, engine), folder))
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for match in LINK.finditer(text):
            if match.group(1) != folder:
                continue
            number = text.count("\n", 0, match.start()) + 1
            for word in match.group(2).split():
                if word in rank and not allowed(folder, word, rank, forbidden):
                    faults.append("%s:%d: %s links %s, which is not below it"
                                  % (os.path.relpath(path, engine), number, folder, word))
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_engine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine")
    parser.add_argument("--engine", default=default_engine)
    args = parser.parse_args(argv)
    engine = os.path.abspath(args.engine)
    order, forbidden = read_layers(os.path.join(engine, "layers.txt"))
    missing = [name for name in order if not os.path.isdir(os.path.join(engine, name))]
    unlisted = sorted(name for name in os.listdir(engine)
                      if os.path.isdir(os.path.join(engine, name)) and name not in order)
    faults = ["layers.txt: folder %s does not exist" % name for name in missing]
    faults += ["layers.txt: folder %s is not in the layer order" % name for name in unlisted]
    faults += check_includes(engine, order, forbidden)
    faults += check_links(engine, order, forbidden)
    for fault in faults:
        print(fault)
    if faults:
        print("layer check: %d fault(s)" % len(faults))
        return 1
    print("layer check: %d folders, one way" % len(order))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
