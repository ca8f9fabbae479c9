#!/usr/bin/env python3
"""Checks that the engine's folders depend on each other one way only.

The layer order is engine/layers.txt (lowest first). A folder's sources may include headers of
their own folder and of the folders listed before it; its library may link only those. Lines of
the form "forbid: <folder> -> <folder>" forbid a pair that the order alone would allow. Only the
platform folder includes the system libraries it wraps. Tests and benchmarks are exempt: they
may stand a lower folder on the upper ones.

The upward interfaces live in the folder "interface": engine/README.md's table of upward
interfaces names each one's header and the folder that implements it. Each interface is declared
where the table says, named IAbstract<Name> in interface/Abstract<Name>.h, implemented (outside
tests) in that folder alone, and that folder calls its own class directly: it never names the
interface other than to derive from it.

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


INTERFACE_FOLDER = "interface"
README = "README.md"
INTERFACE_ROW = re.compile(r"^\|\s*`(I[A-Za-z0-9_]+)`\s*\|\s*`([^`]+)`\s*\|\s*`([a-z][a-z0-9_]*)`\s*\|")
INTERFACE_CLASS = re.compile(r"\bclass\s+(I[A-Z][A-Za-z0-9_]*)\b(?!\s*;)")
IMPLEMENTS = re.compile(r"\b(?:public|protected|private)\s+(?:virtual\s+)?(I[A-Z][A-Za-z0-9_]*)\b")
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def code_of(path):
    """The file's text with comments and literals blanked, lines kept in place."""
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        text = f.read()
    return COMMENT_OR_TEXT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def read_interface_table(engine):
    """{interface: (header, folder, README line)} from the README's table of upward interfaces."""
    path = os.path.join(engine, README)
    table = {}
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            match = INTERFACE_ROW.match(line)
            if match:
                name, header, folder = match.groups()
                table[name] = (header, folder, number)
    return table


def check_interfaces(engine, order):
    if INTERFACE_FOLDER not in order:
        return []
    table = read_interface_table(engine)
    if table is None:
        return ["%s: missing; it names the folder that implements each upward interface" % README]
    faults = []
    rank = {name: i for i, name in enumerate(order)}
    declared = {}
    for path in source_files(os.path.join(engine, INTERFACE_FOLDER)):
        relative = os.path.relpath(path, engine)
        text = code_of(path)
        for match in INTERFACE_CLASS.finditer(text):
            name = match.group(1)
            where = "%s:%d" % (relative, line_of(text, match.start()))
            declared[name] = relative
            if not name.startswith("IAbstract") or relative != "%s/%s.h" % (INTERFACE_FOLDER, name[1:]):
                faults.append("%s: interface %s is named one way only: IAbstract<Name> in %s/Abstract<Name>.h"
                              % (where, name, INTERFACE_FOLDER))
            if name not in table:
                faults.append("%s: interface %s is not in %s's table of upward interfaces" % (where, name, README))
    for name, (header, folder, number) in sorted(table.items()):
        where = "%s:%d" % (README, number)
        if declared.get(name) != header:
            faults.append("%s: %s is not declared in %s" % (where, name, header))
        if folder not in rank or rank[folder] <= rank[INTERFACE_FOLDER]:
            faults.append("%s: %s is implemented in %s, which is not a folder above %s"
                          % (where, name, folder, INTERFACE_FOLDER))

    implemented = set()
    for folder in order:
        if folder == INTERFACE_FOLDER:
            continue
        for path in source_files(os.path.join(engine, folder)):
            relative = os.path.relpath(path, engine)
            text = code_of(path)
            for match in IMPLEMENTS.finditer(text):
                name = match.group(1)
                if name not in table:
                    continue
                where = "%s:%d" % (relative, line_of(text, match.start()))
                if folder == table[name][1]:
                    implemented.add(name)
                else:
                    faults.append("%s: %s implements %s, which %s says %s implements"
                                  % (where, folder, name, README, table[name][1]))
    for name, (header, folder, number) in sorted(table.items()):
        if name not in implemented:
            faults.append("%s:%d: %s has no implementation in %s" % (README, number, name, folder))
    faults += check_own_reach(engine, table)
    return faults


def check_own_reach(engine, table):
    """The implementing folder names its interface only where a class derives from it."""
    faults = []
    by_folder = {}
    for name, (header, folder, number) in table.items():
        by_folder.setdefault(folder, []).append(name)
    for folder, names in sorted(by_folder.items()):
        if not os.path.isdir(os.path.join(engine, folder)):
            continue
        use = re.compile(r"\b(%s)\b" % "|".join(sorted(names)))
        for path in source_files(os.path.join(engine, folder)):
            relative = os.path.relpath(path, engine)
            text = code_of(path)
            derived = {m.start(1) for m in IMPLEMENTS.finditer(text)}
            seen = set()
            for match in use.finditer(text):
                number = line_of(text, match.start())
                if match.start() in derived or (number, match.group(1)) in seen:
                    continue
                seen.add((number, match.group(1)))
                faults.append("%s:%d: %s reaches its own classes through %s; it calls them directly"
                              % (relative, number, folder, match.group(1)))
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
    faults += check_interfaces(engine, order)
    for fault in faults:
        print(fault)
    if faults:
        print("layer check: %d fault(s)" % len(faults))
        return 1
    print("layer check: %d folders, one way" % len(order))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
