"""Layout helpers: a sandbox that runs a layout file with a restricted set of importable
modules, and functions that find, insert, replace and extend elements of layout dictionaries.
"""
import itertools
import operator
import types

import pack
import rootlib

_py2compat = rootlib.moduleImport("_py2compat")


# The pre-import statement of each allowed module, compiled once: the loader runs the same seven
# for every layout file.
_IMPORT_STATEMENTS = {}


def _ImportStatement(name):
    code = _IMPORT_STATEMENTS.get(name)
    if code is None:
        code = _IMPORT_STATEMENTS[name] = compile("import {0}".format(name), "<string>", "exec")
    return code


# The code of each layout file run from the packs, by file name and text: the exchange log alone
# runs its row layout once for every row, and the same text always compiles to the same code.
_LAYOUT_CODE = {}


def _LayoutCode(data, filename):
    key = (filename, data)
    code = _LAYOUT_CODE.get(key)
    if code is None:
        code = _LAYOUT_CODE[key] = compile(data, filename, "exec")
    return code


def _HiddenModuleNames(modules, shown):
    """The names of the registry entries a layout file may not import: those holding a module
    whose name, in lower case, is not among the shown names. Walked by the built-in iterators
    instead of a loop of this module's own: every layout file from the packs walks the whole
    registry, several hundred names, and each step of a loop here would run under the script
    host's trace hook."""
    names = list(modules)
    isModule = map(operator.is_, map(type, modules.values()), itertools.repeat(types.ModuleType))
    notShown = map(operator.not_, map(shown.__contains__, map(str.lower, names)))
    return list(itertools.compress(names, map(operator.and_, isModule, notShown)))


class Sandbox(object):
    WHITE_LIST = ["__builtin__", "types", __name__.lower(), "__main__", "sys"]

    def __init__(self, prevent_imported_modules=False, allowed_modules=[]):
        self.prevent_imported_modules = prevent_imported_modules
        self.allowed_modules = [name.lower() for name in allowed_modules]

    def execfile(self, filename, dic):
        import sys
        import copy

        for name in self.allowed_modules:
            try:
                exec(_ImportStatement(name), globals(), dict(locals()))
            except:  # noqa: E722 - a module that cannot be loaded is reported and left out
                sys.modules["dbg"].TraceError(
                    "UISCRIPT_LOAD_ERROR: Could not import %s [filename %s]" %
                    (name, filename))

        old_modules = copy.copy(sys.modules)
        old_path = sys.path
        sys.path = []

        if self.prevent_imported_modules:
            shown = set(self.WHITE_LIST)
            shown.update(self.allowed_modules)
            sys.modules.update(dict.fromkeys(_HiddenModuleNames(old_modules, shown)))

        try:
            try:
                # Layout code runs from the packs only, never from a file on disk.
                data = pack.Get(filename) if pack.Exist(filename) else None
                if data is None:
                    raise IOError("No file or directory: %s" % filename)
                # Layout files are texts in the engine's code page, like every script data file.
                data = data.decode(_py2compat.codec_name(), "surrogateescape")
                code = _LayoutCode(data, filename)
                if dic is None:
                    dic = globals()
                exec(code, dic)
            except Exception as e:
                old_modules["dbg"].TraceError("UISCRIPT_LOAD_ERROR: %s [filename %s]" % (e, filename))
        finally:
            for key in sys.modules.keys() - old_modules.keys():
                del sys.modules[key]
            sys.modules.update(old_modules)
            sys.path = old_path


def GetElementDictByName(dct, name):
    if "children" not in dct:
        return None
    for child in dct["children"]:
        if "name" in child and child["name"] == name:
            return child
        if "children" in child:
            found = GetElementDictByName(child, name)
            if found is not None:
                return found
    return None


def FindElement(name, data):
    if "children" not in data:
        return None
    for child in data["children"]:
        if child.get("name", "") == name:
            return child
    for child in data["children"]:
        found = FindElement(name, child)
        if found:
            return found
    return None


def FindElementPos(parent, name):
    for i in range(len(parent)):
        if parent[i]["name"] == name:
            return i
    return -1


def FindElementRef(parent, name):
    for element in parent:
        if element["name"] == name:
            return element
    return None


def ElementAddBefore(parent, name, obj):
    pos = FindElementPos(parent, name)
    if pos != -1:
        parent.insert(pos, obj)


def ElementAddAfter(parent, name, obj):
    pos = FindElementPos(parent, name)
    if pos != -1:
        parent.insert(pos + 1, obj)


def ReplaceElement(name, nvalue, data):
    element = FindElement(name, data)
    for key in nvalue:
        element[key] = nvalue[key]
    for key in list(element.keys()):
        if key not in nvalue:
            del element[key]


def AppendChildren(name, children, data):
    element = FindElement(name, data)
    element["children"] = element.get("children", ()) + children


# The inventory stands at the right edge below the minimap in the top right corner (136 x 137),
# its bottom above the task bar; a screen too short to hold it there has it stand at the top,
# just left of the minimap, and the windows the layouts place beside it move in with it.
MINIMAP_WIDTH = 136
MINIMAP_HEIGHT = 137
_INVENTORY_HEIGHT = 565
_TASK_BAR_HEIGHT = 37


def InventoryMovedIn(screenHeight):
    """Whether the inventory stands left of the minimap on a screen of that height."""
    return screenHeight - _TASK_BAR_HEIGHT - _INVENTORY_HEIGHT < MINIMAP_HEIGHT


def InventoryMoveIn(screenHeight):
    """How far in from the right edge the inventory, and the windows beside it, move."""
    return MINIMAP_WIDTH if InventoryMovedIn(screenHeight) else 0
