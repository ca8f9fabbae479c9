"""The loading phase window: its layout, picture and gauge, the character request, the five
registrations of LoadData, the step list run one step per frame with its gauge values, the short
list of a later loading phase, a failing step, the escape key and the clean-up of Close."""
import builtins
import contextlib
import gc
import io
import os
import unittest

import configfixture
import controlfixture as fx
import phasefixture as px
from bootstrapfixture import SAMPLE
from configfixture import freshModule
from uifixture import ui, overridden, phaseRegistrations, SCREEN_WIDTH, SCREEN_HEIGHT

import app
import background
import chrmgr
import constInfo
import dbg
import net

import introLoading
import uiScriptLocale

_LOADED_FOR_THEIR_BODIES = (configfixture,)
_REAL_IMPORT = introLoading._ImportGameModule

# What each frame of the full list runs: the race heights come within the NPC step.
FULL_FRAMES = [["INIT"], ["MAP"], ["SOUND"], ["EFFECT"], ["WARRIOR"], ["ASSASSIN"], ["SURA"], ["SHAMAN"], ["SKILL"],
               ["ENEMY"], ["NPC", "RACE_HEIGHT"], ["GUILD"], ["GAME", "START"]]
FULL_STEPS = [name for frame in FULL_FRAMES for name in frame]
FULL_GAUGE = [2, 2, 11, 31, 41, 51, 60, 70, 80, 90, 93, 97, 98, 100]


def setUpModule():
    global _contexts
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    pictures = dict(SAMPLE.sample_images.login_extra_pictures("locale/common"))
    pictures.update(SAMPLE.intro_pictures())
    pictures.update(SAMPLE.loading_data.files("locale/en"))
    for name, content in pictures.items():
        path = name.lower()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(content if isinstance(content, bytes) else content.encode("ascii"))
    _contexts = [overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1),
                 overridden(uiScriptLocale, LOCALE_UISCRIPT_PATH="locale/common/ui/")]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    gc.collect()
    fx.stopDevice()


class Stream(object):
    def __init__(self, slot=2):
        self.slot = slot
        self.calls = []

    def GetCharacterSlot(self):
        return self.slot

    def SetLoginPhase(self):
        self.calls.append("SetLoginPhase")


class Journal(object):
    """What the window asks of the registration module and the engine, in order."""

    def __init__(self, failing=None):
        self.calls = []
        self.gauge = []
        self.failing = failing

    def LoadGameData(self, name):
        self.calls.append(name)
        if name == self.failing:
            raise RuntimeError("no " + name)

    def RegisterSkill(self, race, group, empire):
        self.calls.append(("RegisterSkill", race, group, empire))

    def LoadGuildBuildingList(self, filename):
        self.calls.append("GUILD")
        if self.failing == "GUILD":
            raise ValueError(filename)

    def Warp(self, x, y):
        self.calls.append("MAP")
        self.warped = (x, y)

    def ImportGame(self):
        self.calls.append("GAME")

    def StartGame(self):
        self.calls.append("START")
        if self.failing == "START":
            raise RuntimeError("no start")


@contextlib.contextmanager
def loading(journal, **appValues):
    """The window's modules, with the registration module and the engine calls it drives recorded."""
    engine = px.Calls()
    with overridden(introLoading, playerSettingModule=journal, _ImportGameModule=journal.ImportGame), \
            overridden(net, Warp=journal.Warp, StartGame=journal.StartGame,
                       SendSelectCharacterPacket=engine.SendSelectCharacterPacket,
                       GetMainActorRace=lambda: 5, GetMainActorSkillGroup=lambda: 1, GetMainActorEmpire=lambda: 2), \
            overridden(app, SetFrameSkip=engine.SetFrameSkip, Exit=engine.Exit,
                       SetGlobalCenterPosition=engine.SetGlobalCenterPosition, **appValues), \
            overridden(background, SetViewDistanceSet=engine.SetViewDistanceSet,
                       SelectViewDistanceNum=engine.SelectViewDistanceNum,
                       RegisterDungeonMapName=engine.RegisterDungeon), \
            overridden(dbg, TraceError=engine.TraceError), \
            overridden(constInfo, bGameDataLoaded=False), \
            contextlib.redirect_stdout(io.StringIO()) as trace:
        engine.trace = trace
        yield engine


def openedWindow(journal, stream=None):
    window = introLoading.LoadingWindow(stream or Stream())
    window.Open()
    gauge = window.loadingGage
    original = gauge.SetPercentage

    def record(value, maximum):
        journal.gauge.append(value)
        original(value, maximum)

    gauge.SetPercentage = record
    return window


def frames(window, count=20):
    for _ in range(count):
        window.OnUpdate()


class LoadingWindowTest(unittest.TestCase):
    def tearDown(self):
        gc.collect()

    def test_the_window_is_the_loading_phase_window_while_it_lives(self):
        with phaseRegistrations(net) as table, contextlib.redirect_stdout(io.StringIO()):
            window = introLoading.LoadingWindow(Stream())
            self.assertEqual(table, {net.PHASE_WINDOW_LOAD: id(window)})
            window.Close()
            del window
            gc.collect()
            self.assertEqual(table, {})

    def test_a_window_collected_after_the_next_one_leaves_that_one_registered(self):
        # A warp builds the next loading window while the last one may still wait for collection.
        with phaseRegistrations(net) as table, contextlib.redirect_stdout(io.StringIO()):
            last = introLoading.LoadingWindow(Stream())
            last.Close()
            following = introLoading.LoadingWindow(Stream())
            del last
            gc.collect()
            self.assertEqual(table, {net.PHASE_WINDOW_LOAD: id(following)})
            following.Close()

    def test_open_requests_the_character_and_binds_the_layout(self):
        journal = Journal()
        with loading(journal) as engine:
            window = openedWindow(journal, Stream(slot=3))
            self.assertEqual(engine.named("SendSelectCharacterPacket"), [(3,)])
            self.assertEqual(engine.named("SetFrameSkip"), [(0,)])
            self.assertTrue(window.IsShow())
            self.assertFalse(window.errMsg.IsShow())
            self.assertEqual((window.GetWidth(), window.GetHeight()), (SCREEN_WIDTH, SCREEN_HEIGHT))
            self.assertTrue(window.loadingImage.IsShow())
            frames(window, 3)
            self.assertEqual(journal.calls, [])
            window.Close()

    def test_the_loading_picture_is_stretched_over_the_screen(self):
        scales, names = [], []
        with loading(Journal()), overridden(ui.ExpandedImageBox, SetScale=lambda box, x, y: scales.append((x, y))):
            for _ in range(24):
                window = openedWindow(Journal())
                names.append(window.loadingImage.name)
                window.Close()
        width, height = SAMPLE.loading_data.LOADING_PICTURE_SIZE
        # The last scale of each opening is the window's own; the layout sets its placeholder's first.
        self.assertEqual(scales[1::2], [(SCREEN_WIDTH / float(width), SCREEN_HEIGHT / float(height))] * 24)
        self.assertEqual(set(names), {"locale/common/ui/loading/loading%d.png" % i for i in range(3)})

    def test_a_loading_picture_that_cannot_be_loaded_is_hidden_and_the_window_goes_on(self):
        journal = Journal()
        with loading(journal) as engine, overridden(uiScriptLocale, LOCALE_UISCRIPT_PATH="missing/"), \
                overridden(app, GetRandom=lambda low, high: 1):
            window = openedWindow(journal, Stream(slot=3))
            self.assertIn("LoadingWindow.Open.LoadImage - missing/loading/loading1.png File Load Error",
                          engine.trace.getvalue())
            self.assertFalse(window.loadingImage.IsShow())
            self.assertTrue(window.IsShow())
            self.assertEqual(engine.named("SendSelectCharacterPacket"), [(3,)])
            window.Close()

    def test_the_full_step_list_runs_one_step_a_frame(self):
        journal = Journal()
        with loading(journal) as engine:
            window = openedWindow(journal)
            window.LoadData(1200, 3400)
            registrations = list(journal.calls)
            del journal.calls[:]
            for frame in FULL_FRAMES:
                before = len(journal.calls)
                window.OnUpdate()
                self.assertEqual(journal.calls[before:], frame)
            frames(window)
            self.assertEqual(journal.calls, FULL_STEPS)
            self.assertEqual(journal.gauge, FULL_GAUGE)
            self.assertEqual(journal.warped, (1200, 3400))
            self.assertEqual(engine.named("SetGlobalCenterPosition"), [(1200, 3400)])
            self.assertEqual(engine.named("SetViewDistanceSet"), [(background.DISTANCE0, 25600)])
            self.assertTrue(constInfo.bGameDataLoaded)
            self.assertEqual(registrations, [("RegisterSkill", 5, 1, 2)])
            self.assertEqual(len(engine.named("RegisterDungeon")), 5)
            window.Close()

    def test_a_later_loading_phase_takes_the_short_list(self):
        journal = Journal()
        with loading(journal):
            constInfo.bGameDataLoaded = True
            window = openedWindow(journal)
            window.LoadData(1, 2)
            del journal.calls[:]
            frames(window)
            self.assertEqual(journal.calls, ["INIT", "MAP", "GAME", "START"])
            self.assertEqual(journal.gauge, [2, 2, 51, 100])
            window.Close()
        journal = Journal()
        with loading(journal, QEL_ENABLE_OPTIMIZATION=0):
            constInfo.bGameDataLoaded = True
            window = openedWindow(journal)
            window.LoadData(1, 2)
            frames(window)
            self.assertEqual(len(journal.gauge), len(FULL_GAUGE))
            window.Close()

    def test_a_failing_step_logs_its_progress_and_ends_the_program(self):
        for failing, progress, gauge in (("EFFECT", 40, 31), ("START", 100, 98)):
            with self.subTest(failing=failing):
                journal = Journal(failing=failing)
                with loading(journal) as engine:
                    window = openedWindow(journal)
                    window.LoadData(0, 0)
                    frames(window)
                    failures = [text for text, in engine.named("TraceError") if "game data" in text]
                    self.assertEqual(failures, [" !!! Failed to load game data : STEP [%d]" % progress])
                    self.assertEqual(engine.named("Exit"), [()])
                    self.assertTrue(window.errMsg.IsShow())
                    self.assertEqual(window.loadStepList, [])
                    self.assertEqual(journal.gauge[-1], gauge)
                    window.Close()

    def test_load_data_before_open_waits_for_the_window(self):
        journal = Journal()
        with loading(journal):
            window = introLoading.LoadingWindow(Stream())
            window.LoadData(5, 6)
            self.assertEqual(len(window.loadStepList), 13)
            window.Open()
            window.OnUpdate()
            self.assertEqual(journal.calls[-1], "INIT")
            window.Close()

    def test_a_second_load_data_starts_the_list_again(self):
        journal = Journal()
        with loading(journal):
            window = openedWindow(journal)
            window.LoadData(1, 1)
            frames(window, 4)
            window.LoadData(7, 8)
            self.assertEqual(journal.gauge[-1], 2)
            frames(window)
            self.assertEqual(journal.warped, (7, 8))
            self.assertEqual(journal.calls[-len(FULL_STEPS):], FULL_STEPS)
            window.Close()

    def test_escape_and_close(self):
        journal = Journal()
        stream = Stream()
        with loading(journal) as engine:
            window = openedWindow(journal, stream)
            window.LoadData(1, 1)
            self.assertIs(window.OnPressEscapeKey(), True)
            self.assertEqual(stream.calls, ["SetLoginPhase"])
            window.OnUpdate()
            window.Close()
            self.assertEqual(engine.named("SetFrameSkip"), [(0,), (1,), (1,)])
            self.assertEqual((window.loadStepList, window.loadingImage,
                             window.loadingGage, window.errMsg), ([], 0, 0, 0))
            self.assertFalse(window.IsShow())
            frames(window)
            self.assertEqual(journal.calls.count("INIT"), 1)
            self.assertIn("CLOSE LOADING WINDOW", engine.trace.getvalue())

    def test_switches_decide_the_methods_and_steps(self):
        with freshModule("introLoading", ENABLE_WOLFMAN_CHARACTER=1, ENABLE_RACE_HEIGHT=0) as module:
            self.assertTrue(hasattr(module.LoadingWindow, "_LoadingWindow__LoadWolfman"))
            self.assertFalse(hasattr(module.LoadingWindow, "_LoadingWindow__LoadRaceHeight"))
            journal = Journal()
            with loading(journal), \
                    overridden(module, playerSettingModule=journal, _ImportGameModule=journal.ImportGame), \
                    overridden(app, ENABLE_WOLFMAN_CHARACTER=1, ENABLE_RACE_HEIGHT=0):
                window = module.LoadingWindow(Stream())
                window.Open()
                window.LoadData(0, 0)
                frames(window)
                self.assertEqual(journal.calls[-4:], ["GUILD", "GAME", "START", "WOLFMAN"])
                self.assertNotIn("RACE_HEIGHT", journal.calls)
                window.Close()
                del window
                gc.collect()


class GameModuleImportTest(unittest.TestCase):
    """The start step imports the game module ahead of the game phase through the importer the
    import statement uses; a module that fails there does not stop the step, the game phase's
    own import reports it."""

    def test_the_start_step_imports_the_game_module_and_goes_on_when_it_fails(self):
        realImport = builtins.__import__
        for failure in (None, ValueError("no interface")):
            with self.subTest(failure=failure):
                journal = Journal()
                asked = []

                def importing(name, *args, **kwargs):
                    if name != "game":
                        return realImport(name, *args, **kwargs)
                    asked.append(journal.calls[-1])
                    if failure is not None:
                        raise failure
                    return object()

                with loading(journal) as engine, overridden(introLoading, _ImportGameModule=_REAL_IMPORT), \
                        overridden(builtins, __import__=importing):
                    window = openedWindow(journal)
                    window.LoadData(0, 0)
                    frames(window)
                    self.assertEqual(asked, ["GUILD"])
                    self.assertEqual(journal.calls[-1], "START")
                    self.assertEqual([text for text, in engine.named("TraceError") if "game data" in text], [])
                    self.assertEqual(engine.named("Exit"), [])
                    window.Close()


class RegistrationTest(unittest.TestCase):
    def registered(self, **appValues):
        calls = px.Calls()
        with overridden(chrmgr, RegisterNameColor=calls.RegisterNameColor, RegisterTitleColor=calls.RegisterTitleColor,
                        RegisterTitleName=calls.RegisterTitleName), overridden(app, **appValues):
            window = introLoading.LoadingWindow(Stream())
            window._LoadingWindow__RegisterColor()
            window._LoadingWindow__RegisterTitleName()
            del window
            gc.collect()
        return calls

    def test_name_and_title_colours(self):
        calls = self.registered()
        names = dict((index, rgb) for index, *rgb in calls.named("RegisterNameColor"))
        self.assertEqual(sorted(names), [7, 8, 9, 14, 15, 17, 18, 19, 22, 23, 24, 25, 26, 27])
        self.assertEqual(names[18], [222, 160, 47])
        titles = calls.named("RegisterTitleColor")
        self.assertEqual([t[0] for t in titles], list(range(24)))
        self.assertEqual(titles[15], (15, 0, 204, 255))
        self.assertEqual(titles[16], (16, 0, 144, 255))
        import localeInfo
        self.assertEqual(len(calls.named("RegisterTitleName")), len(localeInfo.TITLE_NAME_LIST))

    def test_without_the_alignment_system_nine_titles(self):
        titles = self.registered(QEL_ENABLE_ALIGNMENT_SYSTEM=0).named("RegisterTitleColor")
        self.assertEqual([t[0] for t in titles], list(range(9)))
        self.assertEqual(titles[8], (8, 255, 0, 0))

    def test_without_the_skill_scroll_colour_thirteen_names(self):
        saved = chrmgr.NAMECOLOR_SKILL_SCROLL
        del chrmgr.NAMECOLOR_SKILL_SCROLL
        try:
            names = self.registered().named("RegisterNameColor")
        finally:
            chrmgr.NAMECOLOR_SKILL_SCROLL = saved
        self.assertEqual(len(names), 13)
        self.assertNotIn(27, [n[0] for n in names])
