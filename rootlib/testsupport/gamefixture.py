"""Fixtures of the in-game window tests: the main character's state seeded through the real
player module (and put back afterwards), a recorder of the engine calls a window module makes
that still reaches the real module, and recording stand-ins for the interface owner and the
game window, for windows built before those exist, and the cursor shape the test host cannot
set."""
import contextlib
import sys
import types

import app
import player

from uifixture import overridden


@contextlib.contextmanager
def seededPlayer(points=None, playTime=None):
    """The main character's points (point number -> value) and play time, as the real player
    module holds them; the earlier values come back afterwards."""
    points = dict(points or {})
    savedPoints = {point: player.GetStatus(point) for point in points}
    savedPlayTime = player.GetPlayTime()
    try:
        for point, value in points.items():
            player.SetStatus(point, value)
        if playTime is not None:
            player.SetPlayTime(playTime)
        yield player
    finally:
        for point, value in savedPoints.items():
            player.SetStatus(point, value)
        player.SetPlayTime(savedPlayTime)


class EngineCalls(types.ModuleType):
    """Stands in a window module's view of an engine module: every function call is written
    down as (name, args) and then made on the real module, so the engine still does its part."""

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


@contextlib.contextmanager
def recordedEngineModule(windowModule, name):
    """The engine module `name` as the window module sees it, with its calls recorded."""
    recorder = EngineCalls(getattr(windowModule, name))
    with overridden(windowModule, **{name: recorder}):
        yield recorder


class RecordingStandIn(object):
    """Answers every method call and writes it down as (name, args) in one shared list;
    `results` gives the answers by method name (a callable is called with the arguments).
    Attributes set on it are kept as set."""

    def __init__(self, log=None, results=None, **attributes):
        self.__dict__["calls"] = log if log is not None else []
        self.__dict__["results"] = dict(results or {})
        self.__dict__.update(attributes)

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)

        def call(*args):
            self.calls.append((name,) + args)
            result = self.results.get(name)
            return result(*args) if callable(result) else result

        return call

    def named(self, name):
        return [call[1:] for call in self.calls if call[0] == name]


class CarryingMouse(RecordingStandIn):
    """The mouse controller of the item windows: carry puts an item on the cursor (slot type,
    position, count), DeattachObject takes it off and is written down."""

    def carry(self, slotType, position, count=1):
        self.results.update(isAttached=1, GetAttachedType=slotType, GetAttachedSlotNumber=position,
                            GetAttachedItemCount=count)

    def DeattachObject(self):
        self.calls.append(("DeattachObject",))
        self.results["isAttached"] = 0


class StandInInterface(RecordingStandIn):
    """Stands in for interfacemodule.Interface: windows reach it through the game window's
    `interface` and call its toggles and refresh forwarders."""


class StandInGameWindow(RecordingStandIn):
    """Stands in for game.GameWindow, with its interface owner in `interface`; the calls of
    both go to the same list, in order."""

    def __init__(self, log=None, results=None, **attributes):
        log = log if log is not None else []
        attributes.setdefault("interface", StandInInterface(log, results))
        RecordingStandIn.__init__(self, log, results, **attributes)


@contextlib.contextmanager
def standInInterfaceModule():
    """Within it, `import interfaceModule` gives a module whose Interface is the recording
    stand-in, for windows tested without the whole interface owner; the module imported before
    (if any) comes back afterwards."""
    module = types.ModuleType("interfacemodule")
    module.Interface = StandInInterface
    names = ("interfacemodule", "interfaceModule")
    saved = {name: sys.modules[name] for name in names if name in sys.modules}
    sys.modules.update({name: module for name in names})
    try:
        yield module
    finally:
        for name in names:
            sys.modules.pop(name, None)
        sys.modules.update(saved)


class Cursor(object):
    """The cursor shape as the mouse controller keeps it (the test host registers no shapes)."""

    def __init__(self):
        self.shape = app.NORMAL

    def SetCursor(self, shape):
        self.shape = shape

    def GetCursor(self):
        return self.shape
