"""Checks that every name a script takes from an engine script module exists there.

Usage: check_engine_names.py (--host PROGRAM | --names FILE) PATH...

The names of the engine modules come from the embedded host itself: --host runs the script
test runner (PROGRAM --engine-module-names OUT.json), which registers every engine module;
--names reads such a file. PATH is a script file or a folder searched for "*.py".

Each script's syntax tree is walked: "import app", "import app as a", "from app import X" and
attribute uses "app.X" where the name app is bound to an engine module (and to nothing else in
the scope it is read from). A fragment module reaches the engine modules through its public
module ("import ui" then "ui.wndMgr.X"): such a use is checked against the engine module that
the checked script of that name imports at its top level. Every unknown name is reported as
FILE:LINE and the exit code is 1.
"""
import argparse
import ast
import json
import os
import subprocess
import sys
import tempfile

# The fields of each scope-making node that belong to the new scope; its other fields
# (decorators, bases, the return annotation) belong to the enclosing one.
_SCOPE_FIELDS = {
    ast.Module: ("body",),
    ast.FunctionDef: ("args", "body"),
    ast.AsyncFunctionDef: ("args", "body"),
    ast.Lambda: ("args", "body"),
    ast.ClassDef: ("body",),
    ast.ListComp: ("elt", "generators"),
    ast.SetComp: ("elt", "generators"),
    ast.GeneratorExp: ("elt", "generators"),
    ast.DictComp: ("key", "value", "generators"),
}

_OTHER = None  # a binding to anything but an engine module


class _Script(str):
    """A binding to a module that is not an engine module, by its name."""


class _ScopeWalker(ast.NodeVisitor):
    """Visits a scope-making node's own fields in the enclosing scope and the rest in its scope."""

    def __init__(self):
        self.scopes = {}
        self.scope = None

    def visit(self, node):
        fields = _SCOPE_FIELDS.get(type(node))
        if fields is None:
            return super().visit(node)
        outer = self.scope
        self.enter_scope(node)
        for field, value in ast.iter_fields(node):
            if field not in fields:
                self.visit_field(value)
        self.scope = self.scopes.setdefault(node, Scope(node, outer))
        for field in fields:
            self.visit_field(getattr(node, field))
        self.scope = outer
        return None

    def enter_scope(self, node):
        pass

    def visit_field(self, value):
        for item in value if isinstance(value, list) else [value]:
            if isinstance(item, ast.AST):
                self.visit(item)


class Scope:
    def __init__(self, node, parent):
        self.is_class = isinstance(node, ast.ClassDef)
        self.parent = parent
        self.bindings = {}  # name -> set of engine module names and _OTHER
        self.declared_global = set()

    def bind(self, name, module=_OTHER):
        self.bindings.setdefault(name, set()).add(module)

    def module_scope(self):
        scope = self
        while scope.parent is not None:
            scope = scope.parent
        return scope


class _Binder(_ScopeWalker):
    """First pass: what each scope binds, wherever in the scope the binding stands."""

    def __init__(self, engine_modules):
        super().__init__()
        self.engine_modules = engine_modules

    def enter_scope(self, node):
        if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            self.scope.bind(node.name)

    def visit_arguments(self, node):
        for arg in node.posonlyargs + node.args + node.kwonlyargs + [node.vararg, node.kwarg]:
            if arg is not None:
                self.scope.bind(arg.arg)

    def visit_Import(self, node):
        for alias in node.names:
            top = alias.name.split(".")[0]
            module = alias.name if alias.asname else top
            if module in self.engine_modules:
                self.scope.bind(alias.asname or top, module)
            else:
                self.scope.bind(alias.asname or top, _Script(module))

    def visit_ImportFrom(self, node):
        for alias in node.names:
            if alias.name != "*":
                self.scope.bind(alias.asname or alias.name)

    def visit_Name(self, node):
        if not isinstance(node.ctx, ast.Load):
            self.scope.bind(node.id)

    def visit_ExceptHandler(self, node):
        if node.name:
            self.scope.bind(node.name)
        self.generic_visit(node)

    def visit_Global(self, node):
        self.scope.declared_global.update(node.names)

    visit_Nonlocal = visit_Global


class _Checker(_ScopeWalker):
    """Second pass: every use of a name taken from an engine module."""

    def __init__(self, path, names, scopes, scripts):
        super().__init__()
        self.path = path
        self.names = names
        self.scopes = scopes
        self.scripts = scripts
        self.problems = []

    def report(self, node, text):
        self.problems.append("%s:%d: %s" % (self.path, node.lineno, text))

    def engine_module(self, name):
        scope, innermost = self.scope, True
        while scope is not None:
            if name in scope.declared_global:
                scope, innermost = scope.module_scope(), False
            # A class body's names are not seen from the functions inside it.
            if innermost or not scope.is_class:
                bound = scope.bindings.get(name)
                if bound is not None:
                    return next(iter(bound)) if len(bound) == 1 else _OTHER
            scope, innermost = scope.parent, False
        return _OTHER

    def visit_ImportFrom(self, node):
        if node.level == 0 and node.module in self.names:
            for alias in node.names:
                if alias.name != "*" and alias.name not in self.names[node.module]:
                    self.report(node, "%s.%s is not defined by the engine module %s"
                                % (node.module, alias.name, node.module))

    def visit_Attribute(self, node):
        value = node.value
        if isinstance(value, ast.Name) and isinstance(node.ctx, ast.Load):
            module = self.engine_module(value.id)
            if module is not _OTHER and not isinstance(module, _Script) and node.attr not in self.names[module]:
                self.report(node, "%s.%s is not defined by the engine module %s" % (value.id, node.attr, module))
        elif isinstance(value, ast.Attribute) and isinstance(value.value, ast.Name) and isinstance(node.ctx, ast.Load):
            script = self.engine_module(value.value.id)
            if isinstance(script, _Script):
                module = self.scripts.get(script.lower(), {}).get(value.attr)
                if module is not None and node.attr not in self.names[module]:
                    self.report(node, "%s.%s.%s is not defined by the engine module %s"
                                % (value.value.id, value.attr, node.attr, module))
        self.generic_visit(node)


def check_source(path, source, names, scripts=None):
    """The problems of one script: a list of "FILE:LINE: text". scripts maps the lower-case
    name of each checked script to its engine_bindings."""
    try:
        tree = ast.parse(source, path)
    except SyntaxError as error:
        return ["%s:%s: syntax error: %s" % (path, error.lineno, error.msg)]
    binder = _Binder(set(names))
    binder.visit(tree)
    checker = _Checker(path, names, binder.scopes, scripts or {})
    checker.visit(tree)
    return checker.problems


def engine_bindings(source, names):
    """The names a script's top level binds to one engine module and nothing else."""
    try:
        tree = ast.parse(source)
    except SyntaxError:
        return {}
    binder = _Binder(set(names))
    binder.visit(tree)
    bindings = binder.scopes[tree].bindings
    return {name: next(iter(bound)) for name, bound in bindings.items()
            if len(bound) == 1 and next(iter(bound)) in names and not isinstance(next(iter(bound)), _Script)}


def script_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, subfolders, files in os.walk(path):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(".py"):
                    yield os.path.join(folder, name)


def names_from_host(program):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "names.json")
        result = subprocess.run([program, "--engine-module-names", out], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(out):
            sys.exit("%s could not list the engine modules:\n%s%s" % (program, result.stdout, result.stderr))
        with open(out, encoding="utf-8") as f:
            return json.load(f)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--host", help="the script test runner")
    source.add_argument("--names", help="a file the runner wrote")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()

    if args.host:
        names = names_from_host(args.host)
    else:
        with open(args.names, encoding="utf-8") as f:
            names = json.load(f)
    names = {module: set(defined) for module, defined in names.items()}

    problems = []
    files = list(script_files(args.paths))
    sources = {}
    for path in files:
        with open(path, "rb") as f:
            sources[path] = f.read()
    scripts = {os.path.basename(path)[:-3].lower(): engine_bindings(source, names) for path, source in sources.items()}
    for path in files:
        problems += check_source(path, sources[path], names, scripts)
    for problem in problems:
        print(problem)
    print("%d scripts checked against %d engine modules, %d unknown names" % (len(files), len(names), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
