"""The names the layout loader gives a layout while it runs: the screen size, the longest
character name, the first dragon soul equipment slot and the locale folder.

Built-in layouts import them from here (`from uiScriptNames import SCREEN_WIDTH`), so a static
check sees where each name comes from. While ui.PythonScriptLoader loads a layout the names are
that load's (the loader still puts them in the layout's namespace too, which layouts from the
packs read); outside a load they are the built-in names of the same spelling, which the loader
sets for the built-in layout modules it imports. A name neither gives (the dragon soul slot
before the player module exists) cannot be imported, and the layout fails to load with the
loader's log line, as one reading it unset did."""
import builtins

NAMES = ("SCREEN_WIDTH", "SCREEN_HEIGHT", "PLAYER_NAME_MAX_LEN", "DRAGON_SOUL_EQUIPMENT_SLOT_START", "LOCALE_PATH")

_loading = {}


def publish(names):
    """The loader's values for the load that starts; names it lacks are left out."""
    _loading.clear()
    _loading.update((name, names[name]) for name in NAMES if name in names)


def withdraw():
    """The load has ended."""
    _loading.clear()


def __getattr__(name):
    if name in _loading:
        return _loading[name]
    if name in NAMES and hasattr(builtins, name):
        return getattr(builtins, name)
    raise AttributeError("module uiScriptNames has no name %s" % name)
