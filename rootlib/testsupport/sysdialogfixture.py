"""Fixtures of the small system dialog tests: the sample data set's locale texts on the text
modules, pictures for every asset name the layouts and widgets load (a placeholder unless a
test says a name is missing), and recording stand-ins for the request and chat modules."""
import builtins
import contextlib
import gc
import os

import wndMgr
import controlfixture as fx
from uifixture import ui, overridden, localeInfo, SCREEN_WIDTH, SCREEN_HEIGHT
import uiScriptLocale
import sampletexts

__all__ = ["ui", "overridden", "localeInfo", "uiScriptLocale", "startDevice", "stopDevice", "pictures",
           "Net", "Chat", "clickAt"]

sampletexts.install()

PLACEHOLDER = "placeholder.tga"
PICTURE_FUNCTIONS = ("LoadImage", "SetUpVisual", "SetOverVisual", "SetDownVisual", "SetDisableVisual")


_builtinLayouts = []


def startDevice():
    """The drawing device, the placeholder picture, and the loader's switch for the built-in
    layout modules (on in the client)."""
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    fx.framedPicture(PLACEHOLDER, 60, 21, fx.GREY, fx.WHITE)
    context = overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)
    context.__enter__()
    _builtinLayouts.append(context)


def stopDevice():
    while _builtinLayouts:
        _builtinLayouts.pop().__exit__(None, None, None)
    # Windows hold pictures: they go before the device does.
    gc.collect()
    fx.stopDevice()


@contextlib.contextmanager
def pictures(missing=()):
    """Every picture name a widget loads is found: names written by the test as they are, any
    other name as the placeholder, except the names in `missing`, which stay unloadable."""
    missing = {name.lower() for name in missing}

    def mapped(function):
        def load(hWnd, name, *args):
            if name.lower() in missing:
                return function(hWnd, "no such picture " + name, *args)
            if not os.path.exists(name.lower()):
                name = PLACEHOLDER
            return function(hWnd, name, *args)
        return load
    with overridden(wndMgr, **{name: mapped(getattr(wndMgr, name)) for name in PICTURE_FUNCTIONS}):
        yield


def loadLayout(path, size):
    """The layout at `path` loaded into a new script window on a screen of `size`, every picture
    found (see `pictures`); the screen is the fixture's again afterwards."""
    wndMgr.SetScreenSize(*size)
    try:
        window = ui.ScriptWindow()
        with pictures():
            ui.PythonScriptLoader().LoadScriptFile(window, path)
        return window
    finally:
        wndMgr.SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT)


@contextlib.contextmanager
def layoutsAsked(loaded):
    """Yields the list of the layout names windows ask the script loader for while it is open;
    the loader loads `loaded(name)` instead (a locale folder's copy is not in the test's packs)."""
    names = []
    builtIn = ui.PythonScriptLoader

    class Loader(builtIn):
        def LoadScriptFile(self, window, fileName):
            names.append(fileName)
            builtIn.LoadScriptFile(self, window, loaded(fileName))
    with overridden(ui, PythonScriptLoader=Loader):
        yield names


class Net(object):
    """Stands in for the request module: records the chat packets and skill choices sent."""

    def __init__(self, serverInfo="", fieldMusicVolume=1.0):
        self.sent = []
        self.serverInfo = serverInfo
        self.fieldMusicVolume = fieldMusicVolume

    def SendChatPacket(self, text, type=0):
        self.sent.append((text, type))

    def SendSkillChooseInfo(self, number):
        self.sent.append(("skill", number))

    def GetServerInfo(self):
        return self.serverInfo

    def GetFieldMusicVolume(self):
        return self.fieldMusicVolume

    def texts(self):
        return [entry[0] for entry in self.sent]


class Chat(object):
    """Stands in for the chat module: records the lines appended."""
    CHAT_TYPE_TALKING = 0
    CHAT_TYPE_INFO = 1

    def __init__(self):
        self.lines = []

    def AppendChat(self, type, text):
        self.lines.append((type, text))


def clickAt(window, dx=3, dy=3):
    """A left click through the window manager a few pixels inside the window."""
    (x, y) = window.GetGlobalPosition()
    fx.click(x + dx, y + dy)
    fx.moveAway()
