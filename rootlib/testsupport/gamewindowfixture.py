"""The game window built over the real engine modules, with recording stand-ins for the interface
owner and the heads-up windows it drives: the fixture of the game window's tests and of the
windows' tests that go through the real game window."""
import contextlib
import importlib
import sys
import types
import unittest

import net

import configfixture
import gamefixture as gx
import interfacefixture
from uifixture import overridden, workingFolder

_LOADED_FOR_THEIR_BODIES = (configfixture,)


def standInModule(name, **classes):
    module = types.ModuleType(name)
    for className, factory in classes.items():
        setattr(module, className, factory)
    return module


class StandIn(gx.RecordingStandIn):
    """A recording stand-in whose methods are bound methods kept alive by the stand-in, as the
    command table and the event setters hold a window's methods only weakly."""

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        functions = self.__dict__.setdefault("functions", {})
        if name not in functions:
            def call(this, *args):
                this.calls.append((name,) + args)
                result = this.results.get(name)
                return result(*args) if callable(result) else result
            functions[name] = call
        return types.MethodType(functions[name], self)


class ApplicationCalls(gx.EngineCalls):
    """The application module as the game window sees it: the calls that need a render device
    (the camera and the world's drawing) are written down and kept here; the rest reach the
    real module."""

    def __init__(self, module):
        gx.EngineCalls.__init__(self, module)
        self.camera = (1550.0, 27.0, 0.0, 100.0)

    def SetCamera(self, *camera):
        self.calls.append(("SetCamera", camera))
        self.camera = camera

    def GetCamera(self):
        return self.camera

    def RenderGame(self):
        self.calls.append(("RenderGame", ()))


class Collision(object):
    collision = False


class StandIns(object):
    """The interface owner and the heads-up windows, all writing to one call log."""

    def __init__(self):
        self.log = []
        self.made = {}
        self.bioWindow = StandIn(self.log)
        self.miniMap = StandIn(self.log)

    def make(self, kind, **attributes):
        def factory(*args):
            standIn = StandIn(self.log, **attributes)
            self.made.setdefault(kind, []).append(standIn)
            return standIn
        return factory

    def interface(self):
        return self.made["Interface"][-1]

    def named(self, name):
        return [call[1:] for call in self.log if call[0] == name]

    def interfaceModule(self):
        module = standInModule("interfacemodule", Interface=self.make(
            "Interface", wndParty=None, wndWeb=None, wndInventory=None, wndMessenger=None,
            wndBioWindow=self.bioWindow, wndDungeonInfo=None, wndMiniMap=self.miniMap,
            wndMultiWheelIcon=None, wndItemShop=None, wndMultiWheel=None, wndRank=None,
            wndZubshopSearchShop=None, wndGuildWarScoreRank=None, wndMoveChannel=None))
        module.IsQBHide = 0
        return module


@contextlib.contextmanager
def standInInterfaceModule(standIns):
    """`import interfaceModule` finds the stand-in, whether or not the real module exists."""
    module = standIns.interfaceModule()
    names = ("interfacemodule", "interfaceModule")
    saved = {name: sys.modules[name] for name in names if name in sys.modules}
    sys.modules.update({name: module for name in names})
    try:
        yield module
    finally:
        for name in names:
            sys.modules.pop(name, None)
        sys.modules.update(saved)


_standInsAtImport = StandIns()
with standInInterfaceModule(_standInsAtImport):
    game = importlib.import_module("game")
    serverCommandParser = importlib.import_module("serverCommandParser")


def automaticPlayOwner(standIns, windows):
    """An interface module whose owner is the recording stand-in with the real owner's four
    automatic-play forwarders, over the given windows (attribute name -> window)."""
    names = ("AutoHuntStatus", "AutoHuntLog", "AutoSellListAddVnums", "AutoSkillStatus")
    with interfacefixture.interfaceModule() as loaded:
        forwarders = {name: getattr(loaded.module.Interface, name) for name in names}
    owner = type("AutoPlayInterface", (StandIn,), forwarders)
    module = standIns.interfaceModule()
    standInOwner = module.Interface

    def makeOwner(*args):
        interface = standInOwner(*args)
        interface.__class__ = owner
        interface.__dict__.update(windows)
        return interface

    module.Interface = makeOwner
    return module


def drainPreservedCommands():
    while net.GetPreservedServerCommand():
        pass


class GameWindowFixture(unittest.TestCase):
    """A game window built over the stand-ins, with the engine calls it makes recorded."""

    def setUp(self):
        self.contexts = contextlib.ExitStack()
        self.contexts.enter_context(workingFolder())
        self.standIns = StandIns()
        s = self.standIns
        self.contexts.enter_context(overridden(
            game,
            interfaceModule=s.interfaceModule(),
            uiPhaseCurtain=standInModule("uiphasecurtain", PhaseCurtain=s.make("PhaseCurtain")),
            uiTarget=standInModule("uitarget", TargetBoard=s.make("TargetBoard", results={"GetTargetVID": 0})),
            consoleModule=standInModule("consolemodule", ConsoleWindow=s.make("ConsoleWindow", Console=Collision())),
            uiMapNameShower=standInModule("uimapnameshower", MapNameShower=s.make("MapNameShower")),
            uiAffectShower=standInModule("uiaffectshower", AffectShower=s.make("AffectShower"),
                                         AffectHideButton=s.make("AffectHideButton")),
            uiPlayerGauge=standInModule("uiplayergauge", PlayerGauge=s.make("PlayerGauge")),
            uiWhisperAdmin=standInModule("uiwhisperadmin", AdminWhisperManager=s.make("AdminWhisperManager")),
            uimaintenance=standInModule("uimaintenance", MaintenanceWindow=s.make("MaintenanceWindow"),
                                        MaintenanceDialog=s.make("MaintenanceDialog")),
            uiCommon=standInModule("uicommon", QuestionDialog=s.make("QuestionDialog"),
                                   QuestionDialog2=s.make("QuestionDialog2"),
                                   InputDialog=s.make("InputDialog")),
        ))
        self.mouse = StandIn(results={"isAttached": False})
        self.contexts.enter_context(overridden(game.mouseModule, mouseController=self.mouse))
        self.app = ApplicationCalls(game.app)
        self.contexts.enter_context(overridden(game, app=self.app))
        self.net = self.contexts.enter_context(gx.recordedEngineModule(game, "net"))
        self.snd = self.contexts.enter_context(gx.recordedEngineModule(game, "snd"))
        self.background = self.contexts.enter_context(gx.recordedEngineModule(game, "background"))
        self.player = self.contexts.enter_context(gx.recordedEngineModule(game, "player"))
        self.errors = []
        self.aborts = []
        exception = importlib.import_module("exception")
        self.contexts.enter_context(overridden(
            exception, Abort=lambda title: self.aborts.append((title, exception.GetExceptionString(title)))))
        self.contexts.enter_context(overridden(game.dbg, TraceError=self.errors.append))
        drainPreservedCommands()
        self.window = None

    def tearDown(self):
        self.assertEqual(self.aborts, [])
        if self.window is not None:
            net.SetPhaseWindow(net.PHASE_WINDOW_GAME, 0)
            self.window.Hide()
            self.window = None
        drainPreservedCommands()
        self.contexts.close()

    def makeWindow(self):
        self.popup = StandIn(self.standIns.log)
        self.window = game.GameWindow(StandIn(self.standIns.log, popupWindow=self.popup))
        return self.window

    def command(self, line):
        return self.window.BINARY_ServerCommand_Run(line)
