"""The bootstrap: the first script module the engine imports.

Its body routes the script output streams into the engine's logs, installs the pack-aware
file functions and the import order (built-in modules, then the packs, then the "lib" folder),
sets the debug flag and runs the main script. The import of this module lasts as long as the
client runs.
"""
# The runtime's own import is still in force: built-in and engine modules only.
import sys
import app
import dbg
import rootlib

# Texts of packed files are decoded with the engine's code page; the helper's imports must be
# done before the search path below shrinks to "lib".
_py2compat = rootlib.moduleImport("_py2compat")
# The engine prints script errors with traceback, whose source reader binds the runtime's own
# open when it loads: it must never read through the pack-aware open installed below.
__import__("traceback")
# importlib.reload and importlib.import_module look modules up through the finders, not through
# __import__: the built-in table's finder serves them.
_importorder = rootlib.moduleImport("_importorder")

# Library modules come from the "lib" folder of the client alone.
sys.path = ["lib"]


# Script output goes to the trace, error output to the error log and the exception report.
class TraceFile:
    def write(self, msg):
        dbg.Trace(msg)

    # The runtime flushes its streams when it ends; nothing is buffered here.
    def flush(self):
        pass


class TraceErrorFile:
    def write(self, msg):
        dbg.TraceError(msg)
        dbg.RegisterExceptionString(msg)

    def flush(self):
        pass


class LogBoxFile:
    """An error stream that collects what is written and shows it in one message box."""

    def __init__(self):
        self.stderrSave = sys.stderr
        self.msg = ""

    def __del__(self):
        self.restore()

    def restore(self):
        sys.stderr = self.stderrSave

    def write(self, msg):
        self.msg = self.msg + msg

    def show(self):
        dbg.TraceError(self.msg)
        dbg.LogBox(self.msg, "Error")


sys.stdout = TraceFile()
sys.stderr = TraceErrorFile()

import builtins  # noqa: E402
import os  # noqa: E402
import pack  # noqa: E402

# Scripts written for the old runtime import the builtins under their old name.
sys.modules.setdefault("__builtin__", builtins)


class pack_file_iterator(object):
    def __init__(self, packfile):
        self.pack_file = packfile

    def __iter__(self):
        return self

    def __next__(self):
        line = self.pack_file.readline()
        if not line:
            raise StopIteration
        return line

    next = __next__


_chr = builtins.chr

builtins.NEW_PACK_FILE = True
builtins.old_len = builtins.len

# The working folder is the client's folder; files on disk are read and written below it only.
_CLIENT_FOLDER = os.path.realpath(os.getcwd())


def _clientDiskPath(filename):
    """The name when it lies inside the client's folder, else None (logged)."""
    try:
        path = os.fsdecode(filename)
    except TypeError:
        path = ""
    inside = False
    if path and "\0" not in path:
        inside = _py2compat.path_inside(_CLIENT_FOLDER, path) is not None
    if not inside:
        dbg.TraceError("open: %r is outside the client folder, refused" % (filename,))
        return None
    return filename


def _textOf(data):
    if isinstance(data, str):
        return data
    return data.decode(_py2compat.codec_name(), "surrogateescape")


def _emptyOf(data):
    return data[:0]


class pack_file(object):
    """A packed file read whole into memory; reading hands out text from the front. Mode "rb"
    gives bytes, mode "r" text in the engine's code page with "\\r\\n" read as "\\n"."""

    def __init__(self, filename, mode="rb"):
        assert mode in ("r", "rb")
        if not pack.Exist(filename):
            raise IOError("No file or directory")
        data = pack.Get(filename)
        if not data:
            # An entry the engine does not hand out, or an empty one: the copy on disk.
            path = _clientDiskPath(filename)
            if path is None:
                raise IOError("No file or directory")
            with old_open(path, "rb") as diskFile:
                data = diskFile.read()
        if mode == "r":
            data = _textOf(data)
            data = "\n".join(data.split("\r\n"))
        self.data = data
        self.mode = mode
        self.closed = False
        self.tell_size = 0

    def __iter__(self):
        return pack_file_iterator(self)

    def read(self, length=0):
        if not self.data:
            return _emptyOf(self.data)
        if length:
            result = self.data[:length]
            self.data = self.data[length:]
        else:
            result = self.data
            self.data = _emptyOf(self.data)
        self.tell_size += builtins.old_len(result)
        return result

    def readline(self):
        newline = "\n" if isinstance(self.data, str) else b"\n"
        return self.read(self.data.find(newline) + 1)

    def readlines(self):
        return [line for line in self]

    def tell(self):
        return self.tell_size

    def close(self):
        self.closed = True
        self.data = _emptyOf(self.data)

    def flush(self):
        pass

    def seek(self):
        pass

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


old_open = builtins.open


def open(filename, mode="rb"):
    if mode in ("r", "rb") and isinstance(filename, str) and pack.Exist(filename):
        return pack_file(filename, mode)
    path = _clientDiskPath(filename)
    if path is None:
        raise IOError("No file or directory: %r" % (filename,))
    if "b" in mode:
        return old_open(path, mode)
    # Text on disk is in the engine's code page, as in the packs.
    return old_open(path, mode, encoding=_py2compat.codec_name(), errors="surrogateescape")


builtins.open = open
builtins.old_open = old_open
builtins.new_open = open

_ModuleType = type(sys)
old_import = builtins.__import__


def _process_result(code, fqname):
    is_module = isinstance(code, _ModuleType)
    if is_module:
        module = code
    else:
        module = _ModuleType(fqname)
    sys.modules[fqname] = module
    if not is_module:
        exec(code, module.__dict__)
    module = sys.modules[fqname]
    module.__name__ = fqname
    return module


def module_do(module):
    pass


def _flag(name):
    """A switch the engine sets among the builtins, read anew each time; a module global of
    the same name wins."""
    if name in globals():
        return globals()[name]
    return getattr(builtins, name, 0)


_LOCALE_MODULE_NAMES = ("localeinfo", "uiscriptlocale")


class MissingText(str):
    """The text of a locale key that no file defines: the key's name, also when a window calls
    it as a formatter."""

    def __call__(self, *args):
        return str(self)


class LocaleInfoWrapper(object):
    # A missing key is logged once, not at every frame that reads it.
    reported = set()

    def __init__(self, wrapped, module_name):
        self.wrapped = wrapped
        self.module_name = module_name

    def __getattr__(self, name):
        try:
            return getattr(self.wrapped, name)
        except AttributeError:
            if (self.module_name, name) not in LocaleInfoWrapper.reported:
                LocaleInfoWrapper.reported.add((self.module_name, name))
                dbg.TraceError("LocaleInfoWrapper AttributeError {}.{}".format(self.module_name, name))
            return MissingText(name)


class _RegistryNames(object):
    """The registry's names by their lower-case form, each form giving the first name in the
    registry's order that has it, so that an import finds a loaded module without lowering
    every name of the registry (the layout loader imports its allowed modules for every
    layout). The index is checked against the registry's names at each lookup, a comparison
    the runtime makes at far less cost than that walk, and brought up to date when they
    changed. The registry keeps its names in the order they were entered, so between two
    lookups the names that stayed keep their order and come first, and the names entered since
    (a name dropped and entered again among them) follow: only the names dropped and entered
    are indexed anew (each built-in layout load drops and enters its own)."""

    def __init__(self):
        self.names = []
        self.first = {}
        # Every name of each lower-case form, in the registry's order.
        self.spellings = {}

    def find(self, lowered):
        """The first registry name whose lower-case form is `lowered`, or None."""
        names = list(sys.modules)
        if names != self.names:
            self.update(names)
        return self.first.get(lowered)

    def update(self, names):
        dropped, entered = self.__changes(names)
        for key in dropped:
            if isinstance(key, str):
                self.__drop(key)
        for key in entered:
            if isinstance(key, str):
                self.spellings.setdefault(key.lower(), []).append(key)
                self.first.setdefault(key.lower(), key)
        self.names = names

    def __changes(self, names):
        """The indexed names no longer where they were, and the registry's names entered
        after those that stayed."""
        known = self.names
        count = len(known)
        dropped = []
        index = 0
        for position, key in enumerate(names):
            while index < count and known[index] is not key and known[index] != key:
                dropped.append(known[index])
                index += 1
            if index == count:
                return dropped, names[position:]
            index += 1
        dropped.extend(known[index:])
        return dropped, []

    def __drop(self, key):
        lowered = key.lower()
        spellings = self.spellings[lowered]
        spellings.remove(key)
        if spellings:
            self.first[lowered] = spellings[0]
        else:
            del self.spellings[lowered]
            del self.first[lowered]


_registry_names = _RegistryNames()


def _registered(name):
    """The first registry entry whose name matches without regard to case, or None."""
    key = _registry_names.find(name.lower())
    if key is None:
        return None
    module = sys.modules[key]
    dbg.Tracen("importing from sys.modules %s" % name)
    if module is None:
        # A blocked entry (the layout sandbox's) stands for a missing module.
        raise ImportError("import of %s halted; None in sys.modules" % name, name=name)
    return (module,)


def __hybrid_import(name, globals=None, locals=None, fromlist=None, level=-1):
    # Relative imports only happen inside the library's own packages.
    if isinstance(name, str) and level <= 0:
        if _flag("QEL_ENABLE_CYTHON") and rootlib.isExist(name):
            found = _registered(name)
            if found:
                return found[0]
            dbg.Tracen("importing from rootlib %s" % name)
            newmodule = rootlib.moduleImport(name)
            module_do(newmodule)
            if name.lower() in _LOCALE_MODULE_NAMES:
                newmodule = LocaleInfoWrapper(newmodule, name)
            sys.modules[name] = newmodule
            return newmodule

        filename = name + ".py"
        if pack.Exist(filename):
            found = _registered(name)
            if found:
                return found[0]
            dbg.Tracen("importing from pack %s" % name)
            source = pack_file(filename, "r").read()
            newmodule = _process_result(compile(source, filename, "exec"), name)
            module_do(newmodule)
            if name.lower() in _LOCALE_MODULE_NAMES:
                newmodule = LocaleInfoWrapper(newmodule, name)
                sys.modules[name] = newmodule
            return newmodule

    dbg.Tracen("importing from lib %s" % name)
    if level > 0:
        return old_import(name, globals, locals, fromlist, level)
    return old_import(name, globals, locals, fromlist)


def splitext(p):
    root, ext = "", ""
    for c in p:
        if c in ["/"]:
            root, ext = root + ext + c, ""
        elif c == ".":
            if ext:
                root, ext = root + ext, c
            else:
                ext = c
        elif ext:
            ext = ext + c
        else:
            root = root + c
    return root, ext


def __IsCompiledFile__(sFileName):
    sBase, sExt = splitext(sFileName)
    sExt = sExt.lower()
    if sExt == ".pyc" or sExt == ".pyo":
        return 1
    return 0


def __LoadTextFile__(sFileName):
    sText = open(sFileName, "r").read()
    return compile(sText, sFileName, "exec")


def __LoadCompiledFile__(sFileName):
    # Compiled code from a file is never run: only sources and the built-in tables are.
    dbg.TraceError("execfile: the compiled script file %s is not loaded" % sFileName)
    raise RuntimeError("compiled script files are not loaded: %s" % sFileName)


def execfile(fileName, dict):
    if __IsCompiledFile__(fileName):
        code = __LoadCompiledFile__(fileName)
    else:
        code = __LoadTextFile__(fileName)
    if dict is None:
        dict = globals()
    if "__builtins__" not in dict:
        dict["__builtins__"] = builtins
    exec(code, dict)


if _flag("QEL_ENABLE_CYTHON"):
    import importlib.machinery  # noqa: E402 - loaded with _importorder above

    _pathFinder = sys.meta_path.index(importlib.machinery.PathFinder)
    sys.meta_path.insert(_pathFinder, _importorder.BuiltinScriptFinder(rootlib))
builtins.__import__ = __hybrid_import
builtins.old_execfile = getattr(builtins, "execfile", None)
builtins.execfile = execfile


def GetExceptionString(excTitle):
    import traceback

    (excType, excMsg, excTraceBack) = sys.exc_info()
    excText = ""
    excText += _chr(10)

    for (fileName, lineNo, functionName, lineText) in traceback.extract_tb(excTraceBack):
        if lineText:
            excText += "%s(line:%d) %s - %s" % (fileName, lineNo, functionName, lineText)
        else:
            excText += "%s(line:%d) %s" % (fileName, lineNo, functionName)
        excText += _chr(10)

    excText += _chr(10)
    excText += "%s - %s:%s" % (excTitle, excType, excMsg)
    excText += _chr(10)
    return excText


def ShowException(excTitle):
    excText = GetExceptionString(excTitle)
    dbg.TraceError(excText)
    app.Abort()
    return 0


def RunMainScript(name):
    try:
        execfile(name, sys.modules["__main__"].__dict__)
    except RuntimeError as msg:
        msg = str(msg)
        import localeInfo

        if localeInfo.error:
            msg = localeInfo.error.get(msg, msg)
        dbg.TraceError(msg)
        dbg.LogBox(msg)
        app.Abort()
    except:  # noqa: E722 - every other failure of the main script ends the client the same way
        msg = GetExceptionString("Run")
        dbg.TraceError(msg)
        dbg.LogBox(msg)
        app.Abort()


import debugInfo  # noqa: E402

debugInfo.SetDebugMode(_flag("__DEBUG__"))

app.__COMMAND_LINE__ = _flag("__COMMAND_LINE__")

if _flag("QEL_ENABLE_CYTHON"):
    import __main__  # noqa: E402

    __hybrid_import("Prototype", __main__.__dict__)
else:
    RunMainScript("prototype.py")
