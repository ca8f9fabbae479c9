"""Finders for the built-in tables (rootlib, uiscriptlib) and the packs, for the import machinery
(importlib.import_module, importlib.reload). In the client the bootstrap module system decides
the order of import statements and puts the root table's finder on the meta path; install()
puts all of them there for hosts that run no bootstrap, such as the script tests.

Module names of the built-in tables are looked up without regard to case: every spelling of a
name yields the one module registered under the table's spelling, whose body runs once, and the
spelling asked for is registered beside it. importlib.reload runs a module's body again into
the same module object.
"""
import builtins
import importlib
import importlib.machinery
import importlib.util
import sys


# The finders and loaders below are plain classes: the import machinery asks only for the methods
# they define, and the abstract bases would import importlib.abc, whose compatibility names pull
# in importlib.resources, pathlib, tempfile and shutil at every start.
class _SpellingLoader(object):
    """Serves another spelling of a loaded module's name: the same module, not run again."""

    def __init__(self, module):
        self.module = module
        self.spec = getattr(module, "__spec__", None)

    def create_module(self, spec):
        return self.module

    def exec_module(self, module):
        # The import machinery has just given the module this spelling's spec; it keeps the one
        # of its own name, which a reload looks the module up by.
        module.__spec__ = self.spec


class BuiltinScriptFinder(object):
    """Serves the modules of a table compiled into the program."""

    def __init__(self, table):
        self.table = table

    def find_spec(self, fullname, path=None, target=None):
        if path is not None:
            return None
        name = self.table.getName(fullname)
        if name is None:
            return None
        if name != fullname:
            module = importlib.import_module(name)
            return importlib.util.spec_from_loader(fullname, _SpellingLoader(module))
        return importlib.util.spec_from_loader(name, self)

    def create_module(self, spec):
        return None

    def exec_module(self, module):
        code = self.table.getCode(module.__name__)
        module.__file__ = code.co_filename
        exec(code, module.__dict__)


class PackScriptFinder(object):
    """Serves "<name>.py" sources held in the mounted packs."""

    def __init__(self, pack):
        self.pack = pack

    def find_spec(self, fullname, path=None, target=None):
        if path is not None or not self.pack.Exist(fullname + ".py"):
            return None
        return importlib.util.spec_from_loader(fullname, self)

    def create_module(self, spec):
        return None

    def exec_module(self, module):
        source = self.pack.Get(module.__name__ + ".py")
        if source is None:
            raise ImportError("cannot read %s.py from the packs" % module.__name__, name=module.__name__)
        code = compile(source.replace(b"\r", b""), module.__name__ + ".py", "exec", dont_inherit=True)
        exec(code, module.__dict__)


def install():
    """Puts the finders before the interpreter's path finder; a second call changes nothing."""
    # Scripts written for the old runtime import the builtins under their old name.
    sys.modules.setdefault("__builtin__", builtins)
    if any(isinstance(finder, BuiltinScriptFinder) for finder in sys.meta_path):
        return
    import rootlib
    import uiscriptlib
    finders = [BuiltinScriptFinder(rootlib), BuiltinScriptFinder(uiscriptlib)]
    if "pack" in sys.builtin_module_names:
        import pack
        finders.append(PackScriptFinder(pack))
    at = sys.meta_path.index(importlib.machinery.PathFinder)
    sys.meta_path[at:at] = finders
    if "lib" not in sys.path:
        sys.path.append("lib")
