"""Fixtures of the configuration module tests: the sample data set's locale texts on disk where
the locale module looks for them (so the real localeInfo loads), a private configuration folder
for the user's registry and saved accounts, fresh runs of a module body under chosen engine
switches, and a recorder of the engine calls a module makes."""
import atexit
import contextlib
import importlib
import os
import shutil
import sys
import tempfile
import types

import app
import rootlib

from bootstrapfixture import GAME_TEXTS, INTERFACE_TEXTS

# The user's folders of this test run: nothing reaches the real ones.
USER_FOLDER = tempfile.mkdtemp(prefix="config-test-")
atexit.register(shutil.rmtree, USER_FOLDER, True)
os.environ["HOME"] = USER_FOLDER
os.environ["XDG_CONFIG_HOME"] = os.path.join(USER_FOLDER, "config")
for _name in [name for name in os.environ if name.lower() == "appdata"]:
    del os.environ[_name]

# The locale module reads its texts from the locale folder in the working folder.
_LOCALE_FILE = os.path.join(app.GetLocalePath(), "locale_game.txt")
os.makedirs(os.path.dirname(_LOCALE_FILE), exist_ok=True)
with open(_LOCALE_FILE, "wb") as _file:
    _file.write(GAME_TEXTS)
with open(os.path.join(app.GetLocalePath(), "locale_interface.txt"), "wb") as _file:
    _file.write(INTERFACE_TEXTS)

rootlib.moduleImport("_importorder").install()
import localeInfo  # noqa: E402

from uifixture import overridden  # noqa: E402

localeInfo = getattr(localeInfo, "wrapped", localeInfo)


def registryFile():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "sorel105", "registry")


def registryText():
    try:
        with open(registryFile(), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


@contextlib.contextmanager
def freshModule(name, **appValues):
    """Runs the module body anew under the given engine switches; the module imported before
    is put back afterwards."""
    saved = {key: module for key, module in sys.modules.items() if key.lower() == name.lower()}
    for key in saved:
        del sys.modules[key]
    try:
        with overridden(app, **appValues):
            yield importlib.import_module(name)
    finally:
        for key in [key for key in sys.modules if key.lower() == name.lower()]:
            del sys.modules[key]
        sys.modules.update(saved)


class CallRecorder(types.ModuleType):
    """Forwards every function of an engine module and records the call as (name, args)."""

    def __init__(self, module):
        super().__init__(module.__name__)
        self.module = module
        self.calls = []

    def __getattr__(self, name):
        value = getattr(self.module, name)
        if not callable(value):
            return value

        def call(*args):
            self.calls.append((name, args))
            return value(*args)

        return call

    def called(self, name):
        return [args for called, args in self.calls if called == name]
