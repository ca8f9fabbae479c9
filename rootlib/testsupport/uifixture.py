"""Fixtures of the ui tests: stand-ins for the configuration and locale modules until those
exist, switch overrides, and a fresh run of the ui module body under chosen switches."""
import contextlib
import importlib
import os
import sys
import tempfile
import types

import app
import rootlib

rootlib.moduleImport("_importorder").install()

_MISSING = object()

# The names ui reads from the configuration and locale modules, with their standard values.
CONFIG_VALUES = {"ENABLE_RECURSIVE_UI_DESTROY": True, "EXTRA_UI_FEATURE": True, "QEL_ENABLE_POISON_GAUGE_EFFECT": True}
LOCALE_VALUES = {"UI_DEF_FONT": "Tahoma:12", "IsARABIC": lambda: False, "IsDORV10": lambda: False}
# The emotion names that the emotion table reads when the game data registration module, which
# the phase machine and the model previews import, loads.
EMOTION_NAMES = ("ANGRY", "ATTRACTIVE", "BANTER", "CHEERS_1", "CHEERS_2", "CHEERUP", "CLAP", "CLAP_KISS",
                 "CONGRATULATION", "DANCE_1", "DANCE_2", "DANCE_3", "DANCE_4", "DANCE_5", "DANCE_6", "FORGIVE",
                 "FRENCH_KISS", "JOY", "SAD", "SHY", "SLAP")
LOCALE_VALUES.update(("EMOTION_" + name, name.replace("_", " ").capitalize()) for name in EMOTION_NAMES)


def _ensureModule(name, values):
    try:
        importlib.import_module(name)
    except ImportError:
        standIn = types.ModuleType(name)
        standIn.__dict__.update(values)
        sys.modules[name] = standIn
    return sys.modules[name]


constInfo = _ensureModule("constInfo", CONFIG_VALUES)
localeInfo = _ensureModule("localeInfo", LOCALE_VALUES)

# Every switch the ui module body tests, with the module it is read from.
APP_SWITCHES = (
    "QEL_ENABLE_SEND_TARGET_INFO", "QEL_ENABLE_RENDER_TARGET_SYSTEM", "ENABLE_MOUSEWHEEL_EVENT", "__KW_CLIP_MASK__",
    "ENABLE_ZUBSHOP_RENEWAL", "ENABLE_AUTO_L2R", "QEL_ENABLE_PVP_TOURNAMENT", "ENABLE_HIGHLIGHT_NEW_ITEM",
    "ENABLE_SLOT_WINDOW_EX", "QEL_ENABLE_INVENTORY_SLOT_TOOLTIP", "QEL_ENABLE_AUTO_HUNT", "ENABLE_UI_CIRCLE",
    "ENABLE_UI_MOVING", "QEL_ENABLE_WHEEL_OF_FORTUNE", "QEL_ENABLE_CHATTING_WINDOW_RENEWAL",
)
CONFIG_SWITCHES = ("ENABLE_RECURSIVE_UI_DESTROY", "EXTRA_UI_FEATURE", "QEL_ENABLE_POISON_GAUGE_EFFECT")

ui = importlib.import_module("ui")
import wndMgr  # noqa: E402
import wndMgrTest  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 800, 600
wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)
wndMgrTest.SetResolution(SCREEN_WIDTH, SCREEN_HEIGHT)


@contextlib.contextmanager
def overridden(module, **values):
    saved = {name: getattr(module, name, _MISSING) for name in values}
    try:
        for name, value in values.items():
            if value is _MISSING:
                delattr(module, name)
            else:
                setattr(module, name, value)
        yield module
    finally:
        for name, value in saved.items():
            if value is _MISSING:
                if hasattr(module, name):
                    delattr(module, name)
            else:
                setattr(module, name, value)


MISSING = _MISSING


@contextlib.contextmanager
def phaseRegistrations(net):
    """The network layer's phase-window table as `net` keeps it (kind -> id of the registered
    window, never the window, which must stay free to go): a set with 0 empties the entry, a
    clear empties it only when the window named is the one registered."""
    table = {}

    def register(kind, window):
        if window:
            table[kind] = id(window)
        else:
            table.pop(kind, None)

    def clear(kind, window):
        if table.get(kind) == id(window):
            del table[kind]

    with overridden(net, SetPhaseWindow=register, ClearPhaseWindow=clear):
        yield table


@contextlib.contextmanager
def freshUi(appValues=None, configValues=None):
    """Runs the ui module body anew into a new module object under the given switches; the
    module imported before is put back afterwards."""
    saved = {name: module for name, module in sys.modules.items() if name.lower() == "ui"}
    for name in saved:
        del sys.modules[name]
    try:
        with overridden(app, **(appValues or {})), overridden(constInfo, **(configValues or {})):
            module = importlib.import_module("ui")
            yield module
    finally:
        for name in [name for name in sys.modules if name.lower() == "ui"]:
            del sys.modules[name]
        sys.modules.update(saved)


@contextlib.contextmanager
def workingFolder(files=None):
    """A temporary working folder holding the given files (relative name -> text)."""
    previous = os.getcwd()
    with tempfile.TemporaryDirectory() as folder:
        for name, text in (files or {}).items():
            path = os.path.join(folder, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as stream:
                stream.write(text)
        os.chdir(folder)
        try:
            yield folder
        finally:
            os.chdir(previous)


def isDestroyedHandle(hWnd):
    """The window manager answers None for a handle that names no window any more."""
    return wndMgr.IsShow(hWnd) is None
