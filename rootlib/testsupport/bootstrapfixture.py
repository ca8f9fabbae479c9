"""Fixtures of the bootstrap tests: recording stand-ins for the engine modules dbg, app and
pack, and a run of the bootstrap's module body that is undone afterwards (builtins, search
path, output streams and module registry as they were)."""
import builtins
import contextlib
import os
import sys
import types

import rootlib

# Loaded with the real engine modules before any stand-in is put in their place.
rootlib.moduleImport("_py2compat")

CHECKOUT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def _sample_data_tool():
    path = os.path.join(CHECKOUT, "tools", "sampledata")
    sys.path.insert(0, path)
    try:
        import make_sample_data
    finally:
        sys.path.remove(path)
    return make_sample_data


# The sample data set's locale texts, as its generator writes them.
SAMPLE = _sample_data_tool()
GAME_TEXTS = SAMPLE.locale_game_text().encode(SAMPLE.CODE_PAGE)
INTERFACE_TEXTS = SAMPLE.locale_interface_text().encode(SAMPLE.CODE_PAGE)


class Recorder(types.ModuleType):
    """An engine module stand-in whose functions record their calls as (name, args)."""

    def __init__(self, name, results=None):
        super().__init__(name)
        self.calls = []
        self.results = dict(results or {})

    def __getattr__(self, attribute):
        if attribute.startswith("__"):
            raise AttributeError(attribute)

        def call(*args):
            self.calls.append((attribute, args))
            result = self.results.get(attribute)
            return result(*args) if callable(result) else result

        return call

    def called(self, attribute):
        return [args for name, args in self.calls if name == attribute]


class PackStandIn(types.ModuleType):
    """The packed file system: a dict from file name to bytes (None: held but not readable)."""

    def __init__(self, files=None):
        super().__init__("pack")
        # The packs find names without regard to case.
        self.files = {name.lower(): data for name, data in (files or {}).items()}

    def Exist(self, name):
        return 1 if name.lower() in self.files else 0

    def Get(self, name):
        return self.files.get(name.lower())


def traced_lines(dbg):
    return [args[0] for name, args in dbg.calls if name == "Tracen"]


def errors(dbg):
    return [args[0] for name, args in dbg.calls if name == "TraceError"]


# The engine's values of the switches the locale modules read.
APP_SWITCHES = {
    "ENABLE_LOCALE_COMMON": 1, "ENABLE_WOLFMAN_CHARACTER": 0, "ENABLE_CHEQUE_SYSTEM": 0,
    "QEL_ENABLE_NPC_ITEM_EXCHANGE": 1, "QEL_ENABLE_ALIGNMENT_SYSTEM": 1, "QEL_ENABLE_OPTIMIZATION": 1,
}
APP_RESULTS = {"GetDefaultCodePage": 1252, "GetLocalePath": "locale/en", "GetLocaleServiceName": "EUROPE"}


@contextlib.contextmanager
def engine_stand_ins(packs=None, app_results=None, app_switches=None):
    """dbg, app and pack stand-ins in the module registry; what imports them gets these."""
    app = Recorder("app", dict(APP_RESULTS, **(app_results or {})))
    for name, value in dict(APP_SWITCHES, **(app_switches or {})).items():
        setattr(app, name, value)
    stand_ins = {"dbg": Recorder("dbg"), "app": app, "pack": PackStandIn(packs)}
    saved = {name: sys.modules.get(name) for name in stand_ins}
    sys.modules.update(stand_ins)
    # The shared helpers read the code page from app too.
    compat = rootlib.moduleImport("_py2compat")
    compat_app = compat.app
    compat.app = app
    try:
        yield types.SimpleNamespace(**stand_ins)
    finally:
        compat.app = compat_app
        for name, module in saved.items():
            if module is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = module


@contextlib.contextmanager
def preserved_runtime():
    """Puts the builtins, the search path, the streams and the registry back afterwards."""
    saved_builtins = dict(builtins.__dict__)
    saved_path = sys.path
    saved_meta_path = list(sys.meta_path)
    saved_streams = (sys.stdout, sys.stderr)
    saved_modules = dict(sys.modules)
    main_keys = set(sys.modules["__main__"].__dict__)
    try:
        yield
    finally:
        for name in [name for name in builtins.__dict__ if name not in saved_builtins]:
            del builtins.__dict__[name]
        builtins.__dict__.update(saved_builtins)
        sys.path = saved_path
        sys.meta_path[:] = saved_meta_path
        sys.stdout, sys.stderr = saved_streams
        for name in [name for name in sys.modules if name not in saved_modules]:
            del sys.modules[name]
        sys.modules.update(saved_modules)
        main = sys.modules["__main__"].__dict__
        for name in [name for name in main if name not in main_keys]:
            del main[name]


# Modules whose bodies read the engine modules: each run loads them anew.
FRESH_MODULES = ("debuginfo", "prototype", "localeinfo", "uiscriptlocale", "utils", "exception", "uiphasecurtain")


# The main script runs this pack entry, when there is one, in place of the game.
TEST_MAIN_SCRIPT = "standin_main.py"


@contextlib.contextmanager
def bootstrapped(packs=None, builtin_scripts=1, debug=0, command_line="", app_results=None, app_switches=None):
    """Runs the bootstrap's module body with the given engine switches; yields the module and
    the stand-ins. With builtin_scripts true the built-in main script runs: the stand-in packs
    hold a test main script, which it hands to the recording app in place of the game."""
    packs = dict({TEST_MAIN_SCRIPT: b""}, **(packs or {}))
    with preserved_runtime(), engine_stand_ins(packs, app_results, app_switches) as engine:
        builtins.QEL_ENABLE_CYTHON = builtin_scripts
        builtins.__DEBUG__ = debug
        builtins.__COMMAND_LINE__ = command_line
        # Modules the body loads must load anew, under the stand-ins.
        for name in [name for name in sys.modules if name.lower() in FRESH_MODULES]:
            del sys.modules[name]
        module = types.ModuleType("system")
        sys.modules["system"] = module
        exec(rootlib.getCode("system"), module.__dict__)
        yield module, engine
