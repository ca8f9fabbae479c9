"""Bootstrap: installs the import order, then runs the main script.

Modules are found first in the built-in tables (rootlib, uiscriptlib), then in the packs
(when the pack module is present), then in the lib folder beside the client.
"""
import sys

import builtins
import importlib.abc
import importlib.machinery
import importlib.util

import rootlib
import uiscriptlib

# Scripts written for the old runtime import the builtins under their old name.
sys.modules.setdefault("__builtin__", builtins)


class BuiltinScriptFinder(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    """Serves the modules compiled into the program."""

    def __init__(self, table):
        self.table = table

    def find_spec(self, fullname, path=None, target=None):
        if path is not None or not self.table.isExist(fullname):
            return None
        return importlib.util.spec_from_loader(fullname, self)

    def create_module(self, spec):
        # The table runs the module's code and registers it under its own name.
        return self.table.moduleImport(spec.name)

    def exec_module(self, module):
        pass


class PackScriptFinder(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    """Serves "<name>.py" sources held in the mounted packs."""

    def __init__(self, pack):
        self.pack = pack

    def find_spec(self, fullname, path=None, target=None):
        if path is not None or not self.pack.Exist(fullname + ".py"):
            return None
        return importlib.util.spec_from_loader(fullname, self)

    def exec_module(self, module):
        source = self.pack.Get(module.__name__ + ".py")
        if source is None:
            raise ImportError("cannot read %s.py from the packs" % module.__name__, name=module.__name__)
        code = compile(source.replace(b"\r", b""), module.__name__ + ".py", "exec", dont_inherit=True)
        exec(code, module.__dict__)


def _install_import_order():
    finders = [BuiltinScriptFinder(rootlib), BuiltinScriptFinder(uiscriptlib)]
    if "pack" in sys.builtin_module_names:
        import pack
        finders.append(PackScriptFinder(pack))
    at = sys.meta_path.index(importlib.machinery.PathFinder)
    sys.meta_path[at:at] = finders
    if "lib" not in sys.path:
        sys.path.append("lib")


_install_import_order()

import prototype  # noqa: E402,F401  (runs the game)
