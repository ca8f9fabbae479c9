#!/usr/bin/env python3
"""Checks that the engine's script modules are bound and placed one way.

Every row of a method table names the script function and one of the shared binders of
engine/script/ over a plain C++ function:

    {"Name", BindOrNone<Function, Finder...>, METH_VARARGS, nullptr},

and a table ends with {nullptr, nullptr, 0, nullptr}. The window module's rows use its own
binder, BindWindow<Function, Finder...> (ui/script/WindowScriptBinding.h), never the shared
binder it stands for spelled out. A row in another form (a local alias, a macro, a lambda, a
hand-written method) is refused, and so is a hand-written PyCFunction: any function of the
(PyObject* self, PyObject* args) shape or use of the PyCFunction type outside engine/script/,
where the binders live.

A module lives beside its classes: its source is engine/<folder>/Python<Name>Module.cpp, which
defines its init function, and each further part of a split module is
Python<Name>Module<Aspect>.cpp beside it; no module source sits in a subfolder. Init functions
are declared in their folder's header (such as actor/ActorModules.h), never by hand in a
source. Tests, benchmarks and the script test host are exempt.

Usage: check_bindings.py [--engine DIR]. Prints one line per fault ("file:line: ...") and exits
1 when there is any.
"""

import argparse
import os
import re
import sys

EXEMPT_DIRS = {"tests", "bench", "testrunner"}
BINDER_HOME = "script"
BINDERS = ("Bind", "BindOrNone", "BindOrRaise", "BindExact", "BindWhenReady", "BindWithModule", "BindLeading",
           "BindWindow")
ROW = re.compile(r'\{"[A-Za-z_][A-Za-z0-9_]*", (?:%s)<(.+)>, METH_VARARGS, nullptr\}' % "|".join(BINDERS))
END = "{nullptr, nullptr, 0, nullptr}"
LAMBDA = re.compile(r"\[[^\[\]]*\]\s*[({]")
# A function or lambda of the (PyObject* self, PyObject* args) shape.
HAND_WRITTEN = re.compile(r"(?:\bPyObject\s*\*\s*[A-Za-z_]\w*|\])"
                          r"\s*\(\s*PyObject\s*\*\s*\w*\s*,\s*PyObject\s*\*\s*\w*\s*\)")
CFUNCTION = re.compile(r"\bPyCFunction\b")
SPELLED_WINDOW_BINDER = re.compile(r"\bBindWhenReady\s*<\s*HasWindowManager\s*,\s*NoneOnBadArgument\b")
WINDOW_BINDER_DEFINITION = re.compile(r"\bBindWindow\s*=")
INIT_DEFINITION = re.compile(r"^PyObject\s*\*\s*init\w+\s*\(\s*\)\s*$", re.M)
INIT_DECLARATION = re.compile(r"^\s*PyObject\s*\*\s*init\w+\s*\(\s*\)\s*;", re.M)
MODULE_SOURCE = re.compile(r"Python[A-Z][A-Za-z0-9]*Module(?:[A-Z][A-Za-z0-9]*)?\.cpp")
# A class that builds module objects of its own (the built-in script tables) is no module source.
MODULE_CLASS_SOURCE = re.compile(r"(?!Python)[A-Z][A-Za-z0-9]*Module\.cpp")


def source_files(engine):
    for root, dirs, files in os.walk(engine):
        dirs[:] = sorted(d for d in dirs if d not in EXEMPT_DIRS)
        for name in sorted(files):
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(root, name)


def blank_comments(text):
    """The text with comments replaced by spaces (newlines kept, so offsets and lines hold)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def rows(text):
    """(offset, row text) of each innermost brace group that holds a METH_ flag."""
    found, stack = [], []
    for i, c in enumerate(text):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            start = stack.pop()
            group = text[start:i + 1]
            inner = found and found[-1][0] > start
            if "METH_" in group and not inner:
                found.append((start, group))
    return found


def check_rows(text):
    faults = []
    for start, group in rows(text):
        row = " ".join(group.split()).replace("{ ", "{").replace(" }", "}")
        match = ROW.fullmatch(row)
        line = text.count("\n", 0, start) + 1
        typed = re.search(r"\w\s*$", text[max(0, start - 40):start])
        if not match or typed:
            faults.append((line, "method table row in another form than {\"Name\", <shared binder><Function, "
                                 "...>, METH_VARARGS, nullptr}: %s" % row[:100]))
        elif LAMBDA.search(match.group(1)):
            faults.append((line, "method table row binds a lambda; name the function: %s" % row[:100]))
    for match in SPELLED_WINDOW_BINDER.finditer(text):
        line_start = text.rfind("\n", 0, match.start()) + 1
        if WINDOW_BINDER_DEFINITION.search(text, line_start, match.start()):
            continue
        faults.append((text.count("\n", 0, match.start()) + 1,
                       "window binder spelled out; bind wndMgr methods with BindWindow<Function, ...>"))
    for match in re.finditer(r"^\s*#\s*define\b.*(?:\\\n.*)*", text, re.M):
        if "METH_" in match.group(0) or "PyMethodDef" in match.group(0):
            faults.append((text.count("\n", 0, match.start()) + 1, "macro writes method table rows"))
    return faults


def check_hand_written(text):
    faults = []
    for pattern, what in ((HAND_WRITTEN, "hand-written script method"), (CFUNCTION, "PyCFunction used")):
        for match in pattern.finditer(text):
            faults.append((text.count("\n", 0, match.start()) + 1,
                           "%s outside engine/script/; bind a typed function with a shared binder" % what))
    return faults


def defines_init(path):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        return INIT_DEFINITION.search(blank_comments(f.read())) is not None


def check_placement(path, relative, text):
    """Where a script module's source sits and how it is named; the fault is on line 1."""
    name = os.path.basename(path)
    holds_rows = bool(rows(text))
    if not holds_rows and not MODULE_SOURCE.fullmatch(name):
        return []
    if MODULE_CLASS_SOURCE.fullmatch(name):
        return []
    if relative.count(os.sep) != 1:
        return [(1, "script module source in a subfolder; it sits beside its classes in engine/%s/"
                 % relative.split(os.sep, 1)[0])]
    if not MODULE_SOURCE.fullmatch(name):
        return [(1, "script module source named other than Python<Name>Module[<Aspect>].cpp")]
    if INIT_DEFINITION.search(text):
        return []
    folder = os.path.dirname(path)
    stem = name[:-len(".cpp")]
    for other in sorted(os.listdir(folder)):
        main = other[:-len(".cpp")]
        if other != name and other.endswith("Module.cpp") and stem.startswith(main) and \
                stem[len(main)].isupper() and defines_init(os.path.join(folder, other)):
            return []
    return [(1, "part of a split script module without its main source beside it; name it "
                "Python<Name>Module<Aspect>.cpp beside Python<Name>Module.cpp, which defines the init function")]


def check_init_declarations(path, text):
    if not path.endswith((".cpp", ".cc")):
        return []
    return [(text.count("\n", 0, match.start()) + 1,
             "init function declared by hand; include the header of its folder's modules")
            for match in INIT_DECLARATION.finditer(text)]


def check_file(engine, path):
    with open(path, encoding="utf-8", errors="surrogateescape") as f:
        text = blank_comments(f.read())
    relative = os.path.relpath(path, engine)
    if relative.split(os.sep, 1)[0] == BINDER_HOME:
        return []
    faults = check_rows(text) + check_hand_written(text) + check_placement(path, relative, text)
    faults += check_init_declarations(path, text)
    return ["%s:%d: %s" % (relative, line, message) for line, message in sorted(faults)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_engine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "engine")
    parser.add_argument("--engine", default=default_engine)
    args = parser.parse_args(argv)
    engine = os.path.abspath(args.engine)
    faults = []
    count = 0
    for path in source_files(engine):
        faults += check_file(engine, path)
        count += 1
    for fault in faults:
        print(fault)
    if faults:
        print("binding check: %d fault(s)" % len(faults))
        return 1
    print("binding check: %d files, every method table row bound one way, every module placed one way" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
