"""The developer console's commands, typed as lines: file browsing inside the client folder,
effect and character commands, render modes, camera, world, sound, diagnostic and display
commands, each through the real engine modules (calls recorded) or, where the engine would end
the program or open a browser, through recording stand-ins."""
import contextlib
import os
import sys
import types
import unittest

import app
import chrmgr
import player
import consolefixture as cx
import sampletexts
from consolefixture import overridden
from gamefixture import recordedEngineModule, RecordingStandIn, StandInGameWindow

import consoleModule

FOLDER = "Quor Vuva"


def setUpModule():
    cx.startDevice()


def tearDownModule():
    cx.stopDevice()


@contextlib.contextmanager
def loadedModules(modules):
    """The modules as if imported already; whatever was imported under their names comes back."""
    saved = {name: sys.modules[name] for name in modules if name in sys.modules}
    sys.modules.update(modules)
    try:
        yield
    finally:
        for name in modules:
            sys.modules.pop(name, None)
        sys.modules.update(saved)


class Dbg(object):
    def __init__(self):
        self.errors = []

    def TraceError(self, text):
        self.errors.append(text)


class FileBrowsingTest(cx.ConsoleCase, unittest.TestCase):
    def setUp(self):
        cx.ConsoleCase.setUp(self)
        self.root = os.getcwd()
        self.dbg = Dbg()
        self.dbgPatch = overridden(consoleModule, dbg=self.dbg)
        self.dbgPatch.__enter__()

    def tearDown(self):
        self.dbgPatch.__exit__(None, None, None)
        cx.ConsoleCase.tearDown(self)
        for name in os.listdir(self.root):
            if name != "Temp":
                _remove(os.path.join(self.root, name))

    def tree(self, folders=(), files=()):
        cx.makeTree(os.path.join(self.root, FOLDER), folders, files)

    def test_a_missing_start_folder(self):
        self.console.RefreshPath()
        self.assertEqual(self.output.lines, ["D:\\Quor Vuva\\ Cannot find path"])
        self.assertEqual(self.runQuietly("ls"), ["D:\\Quor Vuva\\ directories:", "None", "",
                                                 "D:\\Quor Vuva\\ files:", "None", ""])

    def test_listing_and_entering_folders(self):
        self.tree(["effect"], ["effect/hit.mse", "readme.txt"])
        self.window.Console.output = self.output
        self.window.OpenWindow()
        self.assertEqual(self.output.lines, ["Current path is D:\\Quor Vuva\\"])
        self.assertEqual((self.console.dirNameList, self.console.fileNameList), (["effect"], ["readme.txt"]))
        self.assertEqual(self.runQuietly("lsd"), ["D:\\Quor Vuva\\ directories:", "  0 effect          ", ""])
        self.assertEqual(self.runQuietly("cd 0"), ["Current path is D:\\Quor Vuva\\effect\\"])
        self.assertEqual(self.console.fileNameList, ["hit.mse"])
        self.assertEqual(self.runQuietly("up"), ["Current path is D:\\Quor Vuva\\"])
        self.assertEqual(self.runQuietly("cd EFFECT"), ["Current path is D:\\Quor Vuva\\EFFECT\\"])
        self.assertEqual(self.runQuietly("pwd"), ["Current path is D:\\Quor Vuva\\EFFECT\\"])

    def test_up_to_the_drive(self):
        self.tree(["effect"])
        self.console.RefreshPath()
        self.assertEqual(self.runQuietly("up"), ["Current path is D:\\"])
        self.assertIn(FOLDER, self.console.dirNameList)
        self.assertEqual(self.runQuietly("up"), ["Here is root"])
        self.assertEqual(self.console.GetPath(), "D:\\")

    def test_entering_a_folder_by_a_number_past_the_list(self):
        self.tree(files=["a.txt"])
        self.console.RefreshPath()
        with cx.tracedLines() as traced:
            self.assertEqual(self.runQuietly("cd 3"), ["Current path is D:\\Quor Vuva\\"])
        self.assertEqual(traced, ["0"])

    def test_a_digit_name_is_a_number(self):
        self.tree(["2019", "other"])
        self.console.RefreshPath()
        self.console.dirNameList = ["other", "2019"]
        self.assertEqual(self.runQuietly("cd 2019"), ["Current path is D:\\Quor Vuva\\"])

    def test_what_cannot_be_entered_changes_nothing(self):
        self.tree(["effect"], ["notes.txt"])
        self.console.RefreshPath()
        before = (self.console.curPathName, self.console.dirNameList, self.console.fileNameList)
        cases = [
            ("cd notes.txt", ["D:\\Quor Vuva\\notes.txt\\ Cannot find path"]),
            ("cd missing", ["D:\\Quor Vuva\\missing\\ Cannot find path"]),
            ("cd ..", ["D:\\Quor Vuva\\..\\ is outside the client folder"]),
            ("cd C:\\Windows", ["D:\\Quor Vuva\\C:\\Windows\\ Cannot find path"]),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(self.runQuietly(line), expected)
                self.assertEqual((self.console.curPathName, self.console.dirNameList, self.console.fileNameList),
                                 before)
        self.assertEqual(len(self.dbg.errors), 1)

    def test_links_out_of_the_client_folder_are_refused(self):
        self.tree(["effect"])
        outside = os.path.dirname(self.root)
        os.symlink(outside, os.path.join(self.root, FOLDER, "away"))
        self.console.RefreshPath()
        self.assertIn("away", self.console.dirNameList)
        self.assertEqual(self.runQuietly("cd away"), ["D:\\Quor Vuva\\away\\ is outside the client folder"])
        self.assertEqual(self.console.GetPath(), "D:\\Quor Vuva\\")
        self.console.SetPath("C:\\")
        self.console.SetPath("D:\\..\\")
        self.assertEqual(self.output.lines[-2:], ["C:\\ is outside the client folder",
                                                  "D:\\..\\ is outside the client folder"])

    def test_the_lists_are_a_snapshot(self):
        self.tree(files=["a.txt"])
        self.console.RefreshPath()
        self.tree(files=["b.txt"])
        self.assertEqual(self.runQuietly("lsf"), ["D:\\Quor Vuva\\ files:", "  0 a.txt           ", ""])
        self.console.RefreshPath()
        self.assertEqual(sorted(self.console.fileNameList), ["a.txt", "b.txt"])

    def test_file_lists_with_an_extension_filter(self):
        self.console.fileNameList = ["a.mse", "b.msa", "readme", "d."]
        self.assertEqual(self.runQuietly("lsf mse"), ["D:\\Quor Vuva\\ files:", "  0 a.mse           ", ""])
        self.assertEqual(self.runQuietly("lse"), ["D:\\Quor Vuva\\ effects:", "  0 a.mse           ", ""])
        self.console.fileNameList = ["x.msa"]
        self.assertEqual(self.runQuietly("lse"), ["D:\\Quor Vuva\\ effects:", ""])
        self.console.fileNameList = []
        self.assertEqual(self.runQuietly("lse"), ["D:\\Quor Vuva\\ effects:", "None", ""])

    def test_name_lists(self):
        seven = ["n%d" % number for number in range(7)]
        cases = [
            (seven, None, ["".join("%3d %-15s " % (number, name) for number, name in enumerate(seven[:6])),
                           "  6 n6              "]),
            (["a.gr2", "b.msa", "notes"], ["gr2"], ["  0 a.gr2           "]),
            (["a.gr2", "b.msa", "notes"], ["msa"], ["  1 b.msa           "]),
            (["d.", ".gr2"], ["gr2"], ["  1 .gr2            "]),
            (["a.gr2"], ["GR2"], []),
            (["a.gr2"], [], ["  0 a.gr2           "]),
            (["a_name_longer_than_fifteen.txt"], None, ["  0 a_name_longer_than_fifteen.txt "]),
            ([], ["gr2"], ["None"]),
        ]
        for names, filterList, expected in cases:
            with self.subTest(names=names, filterList=filterList):
                del self.output.lines[:]
                self.console.ShowNameList(names, filterList)
                self.assertEqual(self.output.lines, expected)
        del self.output.lines[:]
        self.console.ShowNameList(["n%d" % number for number in range(16)])
        self.assertEqual([line.count(" n") for line in self.output.lines], [6, 5, 5])

    def test_full_path_names(self):
        self.assertEqual(self.console.GetFullPathName("hit.mse"), "D:\\Quor Vuva\\hit.mse")
        self.assertEqual(self.console.GetFullPathName(""), "D:\\Quor Vuva\\")
        self.console.curPathName = "D:\\Quor Vuva"
        self.assertEqual(self.console.GetFullPathName("x"), "D:\\Quor Vuva\\x")


def _remove(path):
    if os.path.islink(path) or not os.path.isdir(path):
        os.remove(path)
        return
    for name in os.listdir(path):
        _remove(os.path.join(path, name))
    os.rmdir(path)


class EffectCommandTest(cx.ConsoleCase, unittest.TestCase):
    def setUp(self):
        cx.ConsoleCase.setUp(self)
        self.console.fileNameList = ["first.mse", "second.mse"]

    def test_effect_files_by_number_and_name(self):
        cases = [
            ("hite 0", (chrmgr.EFFECT_HIT, "", "D:\\Quor Vuva\\first.mse"), "Hit effect: D:\\Quor Vuva\\first.mse"),
            ("stune test.mse", (chrmgr.EFFECT_STUN, "Bip01 Head", "D:\\Quor Vuva\\test.mse"),
             "Stun effect: D:\\Quor Vuva\\test.mse"),
            ("duste 01", (chrmgr.EFFECT_DUST, "", "D:\\Quor Vuva\\second.mse"),
             "Dirt effect: D:\\Quor Vuva\\second.mse"),
            ("hite 9", (chrmgr.EFFECT_HIT, "", "D:\\Quor Vuva\\"), "Hit effect: D:\\Quor Vuva\\"),
        ]
        for line, call, message in cases:
            with self.subTest(line=line), recordedEngineModule(consoleModule, "chrmgr") as engine:
                self.assertEqual(self.runQuietly(line), [message])
                self.assertEqual(engine.called("RegisterEffect"), [call])

    def test_dust_gap(self):
        cases = [("dustt 300", [(300,)], "Dirt effect gap: 300"), ("dustt 007", [(7,)], "Dirt effect gap: 7")]
        cases += [("dustt " + word, [], "Dirt effect gap argument must be a number") for word in ("-5", "1.5", "abc")]
        for line, calls, message in cases:
            with self.subTest(line=line), recordedEngineModule(consoleModule, "chrmgr") as engine:
                self.assertEqual(self.runQuietly(line), [message])
                self.assertEqual(engine.called("SetDustGap"), calls)
        chrmgr.SetDustGap(250)


class CharacterCommandTest(cx.ConsoleCase, unittest.TestCase):
    def engine(self, name):
        return recordedEngineModule(consoleModule, name)

    def test_affect_emoticon_and_state_effects(self):
        self.console.fileNameList = ["f%d.mse" % number for number in range(8)]
        with self.engine("chrmgr") as engine:
            self.assertEqual(self.runQuietly("setchra 5 1"), ["affect set 5: 1"])
            self.assertEqual(self.runQuietly("setchra 5 x"), ["invalid literal for int() with base 10: 'x'"])
            self.assertEqual(self.runQuietly("emoticon 3"), ["Emoticon 3"])
            self.assertEqual(self.runQuietly("regchre 3 7"), ["effect state 3: D:\\Quor Vuva\\f7.mse"])
            self.assertEqual(self.runQuietly("regchre x name.mse"), ["invalid literal for int() with base 10: 'x'"])
            self.assertEqual(self.runQuietly("mspd 150"), [])
        self.assertEqual(engine.calls, [
            ("SetAffect", (-1, 5, 1)), ("SetEmoticon", (-1, 3)),
            ("RegisterEffect", (chrmgr.EFFECT_STATE + 3, "", "D:\\Quor Vuva\\f7.mse")), ("SetMovingSpeed", (150,)),
        ])

    def test_character_information(self):
        cases = [("infoc abc", 0), ("infoc -5", 0), ("infoc 0012", 12), ("pickc", -1)]
        for line, vid in cases:
            with self.subTest(line=line):
                self.assertEqual(self.runQuietly(line), ["VID %d (isRegistered=0, isAlive=0, isDead=0) " % vid])

    def test_weapon_trace(self):
        self.console.fileNameList = ["trace.dds"]
        cases = [("wtm", "WeaponTraceUseAlpha"), ("wtm 0", "WeaponTraceUseAlpha"), ("wtm 1", "WeaponTraceUseTexture"),
                 ("wtm 07", "WeaponTraceUseTexture"), ("wtm 1x", "WeaponTraceUseAlpha"),
                 ("wtm 1 0", "WeaponTraceUseTexture")]
        for line, function in cases:
            with self.subTest(line=line), self.engine("chr") as engine:
                self.runQuietly(line)
                self.assertEqual(engine.calls, [(function, ())])
        with self.engine("chr") as engine:
            self.runQuietly("wtt 0")
            self.runQuietly("wtt d:/effect/trace.dds")
        self.assertEqual(engine.called("WeaponTraceSetTexture"), [("trace.dds",), ("d:/effect/trace.dds",)])

    def test_weapon_trace_names_outside_the_client_folder_are_refused(self):
        dbg = Dbg()
        for name in ("/etc/passwd", "..\\x.dds", "C:\\x.dds", "D:\\..\\x.dds"):
            with self.subTest(name=name), self.engine("chr") as engine, overridden(consoleModule, dbg=dbg):
                self.assertEqual(self.runQuietly("wtt " + name),
                                 ['Refused file name "%s": not inside the client folder' % name])
                self.assertEqual(engine.calls, [])
        self.assertEqual(len(dbg.errors), 4)

    def test_collision_switch(self):
        cases = [("collision", True), ("collision", False), ("collision 2", 2), ("collision 0", 0),
                 ("colli x", True), ("colli 0 1", 0)]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(self.runQuietly(line), [])
                self.assertEqual(self.console.collision, expected)

    def test_combo_skill_group_and_language_mode(self):
        with self.engine("chr") as characters, self.engine("net") as net:
            self.assertEqual(self.runQuietly("setcombotype 2"), [])
            self.assertEqual(self.runQuietly("setsk_fake 2"), [" SetSkillGroupFake : 2"])
            self.assertEqual(self.runQuietly("trans 1"), [" SetEmpireLanguageMode : 1"])
            self.assertEqual(self.runQuietly("trans 0"), [" SetEmpireLanguageMode : 0"])
        self.assertEqual(characters.calls, [("testSetComboType", (2,))])
        self.assertEqual(net.calls, [("SetSkillGroupFake", (2,)), ("SetEmpireLanguageMode", (1,)),
                                     ("SetEmpireLanguageMode", (0,))])


class RenderModeCommandTest(cx.ConsoleCase, unittest.TestCase):
    def setUp(self):
        cx.ConsoleCase.setUp(self)
        self.player = RecordingStandIn(results={"GetTargetVID": 1234})
        self.playerPatch = overridden(consoleModule, player=self.player)
        self.playerPatch.__enter__()

    def tearDown(self):
        self.playerPatch.__exit__(None, None, None)
        cx.ConsoleCase.tearDown(self)

    def test_render_modes_of_the_target(self):
        cases = [
            ("setrmadd ff0000", ("testSetAddRenderMode", (1234, 0xFF0000)),
             "(' -> SetCharacterRenderModeTypeAdd', 1234, 'ff0000')"),
            ("setrmadd 0xFF0000", ("testSetAddRenderMode", (1234, 0xFF0000)),
             "(' -> SetCharacterRenderModeTypeAdd', 1234, '0xFF0000')"),
            ("setrmmod 00ff00", ("testSetModulateRenderMode", (1234, 65280)),
             "(' -> SetCharacterRenderModeTypeMod', 1234, '00ff00', 65280)"),
            ("setrmaddrgb 255 128 0", ("testSetAddRenderModeRGB", (1234, 1.0, 128 / 255.0, 0.0)),
             "(' -> SetCharacterRenderModeTypeAddRGB', 1234, '255', '128', '0')"),
            ("setrmmodrgb 510 0 0", ("testSetModulateRenderModeRGB", (1234, 2.0, 0.0, 0.0)),
             "(' -> SetCharacterRenderModeTypeModRGB', 1234, '510', '0', '0')"),
            ("setspec 2.5", ("testSetSpecularRenderMode", (1234, 0, 2.5)),
             "(' -> SetCharacterRenderModeSpecular', 1234, '2.5')"),
        ]
        for line, call, trace in cases:
            with self.subTest(line=line), recordedEngineModule(consoleModule, "chr") as engine:
                with cx.tracedLines() as traced:
                    self.assertEqual(self.runQuietly(line), [])
                self.assertEqual(traced, [trace])
                self.assertEqual(engine.calls, [call])

    def test_restore_writes_no_trace(self):
        with recordedEngineModule(consoleModule, "chr") as engine, cx.tracedLines() as traced:
            self.assertEqual(self.runQuietly("restorerm"), [])
        self.assertEqual((traced, engine.calls), ([], [("testRestoreRenderMode", (1234,))]))

    def test_words_that_do_not_convert(self):
        message = "invalid literal for int() with base 16: 'xyz'"
        for line, traceCount in (("setrmmod xyz", 0), ("setrmadd xyz", 1)):
            with self.subTest(line=line), recordedEngineModule(consoleModule, "chr") as engine:
                with cx.tracedLines() as traced:
                    self.assertEqual(self.runQuietly(line), [message])
                self.assertEqual((len(traced), engine.calls), (traceCount, []))


class CameraCommandTest(cx.ConsoleCase, unittest.TestCase):
    def test_speed_sight_and_rotation(self):
        with recordedEngineModule(consoleModule, "app") as engine, \
                recordedEngineModule(consoleModule, "player") as playerModule:
            self.assertEqual(self.runQuietly("setcspd 50"), [])
            self.assertEqual(self.runQuietly("setcspd 100"), [])
            self.assertEqual(self.runQuietly("setcspd 1.5"), ["invalid literal for int() with base 10: '1.5'"])
            self.assertEqual(self.runQuietly("setsight 5000"), [])
            self.assertEqual(self.runQuietly("setsight -1"), [])
            self.assertEqual(self.runQuietly("setdefcmr"), [])
            self.assertEqual(self.runQuietly("autorot 45"), ["Auto camera rotation speed: 45.000000"])
            self.assertEqual(self.runQuietly("autorot 1e1"), ["Auto camera rotation speed: 10.000000"])
        self.assertEqual(engine.calls, [("SetCameraSpeed", (50,)), ("SetCameraSpeed", (100,)),
                                        ("SetSightRange", (5000,)), ("SetSightRange", (-1,)),
                                        ("SetDefaultCamera", ())])
        self.assertEqual(playerModule.called("SetAutoCameraRotationSpeed"), [(45.0,), (10.0,)])

    def test_saved_camera_loads_back(self):
        self.assertEqual(self.runQuietly("savecmr camera.txt"), [])
        with open("camera.txt") as stream:
            self.assertTrue(stream.readline().startswith("CenterPos "))
        self.assertEqual(self.runQuietly("loadcmr camera.txt"), [])
        self.assertEqual(self.runQuietly("loadcmr missing.txt"), ["Could not load camera attribute"])
        app.SetDefaultCamera()
        os.remove("camera.txt")

    def test_camera_files_outside_the_client_folder_are_refused(self):
        dbg = Dbg()
        with recordedEngineModule(consoleModule, "app") as engine, overridden(consoleModule, dbg=dbg):
            for line in ("savecmr ../camera.txt", "savecmr /tmp/camera.txt", "loadcmr C:\\camera.txt",
                         "loadcmr ..\\..\\etc\\passwd"):
                with self.subTest(line=line):
                    name = line.split()[1]
                    self.assertEqual(self.runQuietly(line),
                                     ['Refused file name "%s": not inside the client folder' % name])
        self.assertEqual((engine.calls, len(dbg.errors)), ([], 4))
        self.assertFalse(os.path.exists("../camera.txt"))


class WorldCommandTest(cx.ConsoleCase, unittest.TestCase):
    def test_checked_world_commands(self):
        cases = [
            ("show Terrain", ["Unknown part: Terrain"], []),
            ("show terrain", [], [("SetVisiblePart", (0, 1))]),
            ("hide tree", [], [("SetVisiblePart", (4, 0))]),
            ("hide water", [], [("SetVisiblePart", (3, 0))]),
            ("shadow -1", ["Shadow setting must be a number"], []),
            ("shadow 6", ["Shadow level range is 0~5"], []),
            ("shadow 3", ["Shadow level: 3"], [("SetShadowLevel", (3,))]),
            ("splat 0", ["Splat number limit: 0"], [("SetSplatLimit", (0,))]),
            ("splat x", ["Splat number limit must be a number"], []),
            ("distance x", ["Enter between 0 to 4"], []),
            ("distance 5", ["View distance range is 0 to 4"], []),
            ("distance 4", ["View distance: 4"], [("SelectViewDistanceNum", (4,))]),
            ("bgloading 2", ["Enter 0 or 1"], []),
            ("bgloading -0", ["Background loading: 0"], [("SetBGLoading", (0,))]),
            ("bgloading 1", ["Background loading: 1"], [("SetBGLoading", (1,))]),
            ("bgloading on", ["invalid literal for int() with base 10: 'on'"], []),
            ("terrainrender texture", [], [("SetRenderSort", (1,))]),
            ("terrainrender Texture", ["Unknown part: Texture"], []),
            ("transtree 7", [], [("SetTransparentTree", (7,))]),
        ]
        for line, lines, calls in cases:
            with self.subTest(line=line), recordedEngineModule(consoleModule, "background") as engine:
                self.assertEqual(self.runQuietly(line), lines)
                self.assertEqual(engine.calls, calls)

    def test_warp_reloads_the_world(self):
        world = RecordingStandIn(SHADOW_ALL=3)
        with overridden(consoleModule, background=world):
            self.assertEqual(self.runQuietly("warp 1000 2000"), [])
            self.assertEqual(self.runQuietly("warp 1 x"), ["invalid literal for int() with base 10: 'x'"])
        self.assertEqual(world.calls, [("Destroy",), ("Initialize",), ("WarpTest", 1000, 2000),
                                       ("RegisterEnvironmentData", 0, "d:/quor vuva/environment/b3.msenv"),
                                       ("SetEnvironmentData", 0), ("SetShadowLevel", 3)])

    def test_a_failed_warp_ends_the_program(self):
        def fail(*args):
            raise RuntimeError("no map")

        world = RecordingStandIn(results={"WarpTest": fail}, SHADOW_ALL=3)
        aborts = RecordingStandIn()
        with overridden(consoleModule, background=world, exception=aborts):
            self.assertEqual(self.runQuietly("warp 1 2"), [])
        self.assertEqual([call[0] for call in world.calls], ["Destroy", "Initialize", "WarpTest"])
        self.assertEqual(aborts.calls, [("Abort", "consoleModule.Console.WarpTest")])


class SoundCommandTest(cx.ConsoleCase, unittest.TestCase):
    def test_sound_levels(self):
        cases = [
            ("mvol 0.5", [], [("SetMusicVolume", (0.5,))]),
            ("mvol 3", [], [("SetMusicVolume", (3.0,))]),
            ("mvol abc", ["could not convert string to float: 'abc'"], []),
            ("svol 3", [], [("SetSoundVolume", (3,))]),
            ("svol 2.5", ["invalid literal for int() with base 10: '2.5'"], []),
            ("snds 2.5", ["invalid literal for int() with base 10: '2.5'"], []),
            ("snds 200", [], [("SetSoundScale", (200,))]),
            ("asnds 200", [], [("SetAmbienceSoundScale", (200,))]),
        ]
        for line, lines, calls in cases:
            with self.subTest(line=line), recordedEngineModule(consoleModule, "snd") as engine:
                self.assertEqual(self.runQuietly(line), lines)
                self.assertEqual(engine.calls, calls)
        consoleModule.snd.SetMusicVolume(1.0)
        consoleModule.snd.SetSoundVolume(5)
        consoleModule.snd.SetSoundScale(200.0)
        consoleModule.snd.SetAmbienceSoundScale(1000.0)


class DiagnosticCommandTest(cx.ConsoleCase, unittest.TestCase):
    def test_exit_and_disconnect(self):
        application = RecordingStandIn()
        with overridden(consoleModule, app=application):
            self.assertEqual(self.runQuietly("exit"), [])
        self.assertEqual(application.calls, [("Exit",)])
        self.assertEqual(self.runQuietly("disconnect"), ["module 'net' has no attribute 'SendStrangePacket'"])

    def test_performance_information(self):
        lines = self.runQuietly("perfinfo")
        self.assertEqual([line.split(" ")[0] for line in lines], ["Actor:", "Item:", "Effect:", "TextTail:"])
        with recordedEngineModule(consoleModule, "app") as engine:
            self.assertEqual(self.runQuietly("perftime RENDER_GAME 1"), [])
            self.assertEqual(self.runQuietly("perftime RENDER_GAME 0"), [])
            self.assertEqual(self.runQuietly("perftime render_game 1"), [])
            self.assertEqual(
                self.runQuietly("perftime RENDER_GAME on"),
                ["invalid literal for int() with base 10: 'on'"])
            self.assertEqual(self.runQuietly("perftime RENDER_GAME"),
                             ["EnablePerformanceTime() takes exactly 3 positional arguments (2 given)"])
        self.assertEqual(engine.called("EnablePerformanceTime"), [("RENDER_GAME", 1), ("RENDER_GAME", 0),
                                                                  ("render_game", 1)])

    def test_switches(self):
        with recordedEngineModule(consoleModule, "chrmgr") as characters, \
                recordedEngineModule(consoleModule, "net") as net:
            self.assertEqual(self.runQuietly("dirline"), [])
            self.assertEqual(self.runQuietly("dirline"), [])
            self.assertEqual(self.runQuietly("debuginfo"), [])
        self.assertEqual(characters.calls, [("ToggleDirectionLine", ())] * 2)
        self.assertEqual(net.calls, [("ToggleGameDebugInfo", ())])
        first = "Cooltime will be applied" if player.ToggleCoolTime() else "Cooltime disabled"
        player.ToggleCoolTime()
        self.assertEqual(self.runQuietly("cooltime"), [first])
        self.assertNotEqual(self.runQuietly("cooltime"), [first])
        first = "Level limit will be applied" if player.ToggleLevelLimit() else "Level limit disabled"
        player.ToggleLevelLimit()
        self.assertEqual(self.runQuietly("levellimit"), [first])
        self.assertNotEqual(self.runQuietly("levellimit"), [first])

    def test_notices_and_cursor(self):
        self.assertEqual(self.runQuietly("hidenotice"), ["Hide Notice"])
        self.assertEqual(app.IsVisibleNotice(), 0)
        self.assertEqual(self.runQuietly("shownotice"), ["Show Notice"])
        self.assertEqual(self.runQuietly("shownotice"), ["Show Notice"])
        self.assertEqual(app.IsVisibleNotice(), 1)
        with recordedEngineModule(consoleModule, "app") as engine:
            self.assertEqual(self.runQuietly("showcursor"), [])
            self.assertEqual(self.runQuietly("hidecursor"), [])
        self.assertEqual(engine.calls, [("ShowCursor", ()), ("HideCursor", ())])

    def test_the_help_page_toggles(self):
        shown = []
        application = RecordingStandIn(results={"IsWebPageMode": lambda: bool(shown),
                                                "ShowWebPage": lambda *args: shown.append(args),
                                                "HideWebPage": lambda: shown.clear()})
        with overridden(consoleModule, app=application):
            self.runQuietly("web")
            self.runQuietly("web")
            with overridden(os, environ=dict(os.environ, CLIENT_CONSOLE_HELP_PAGE="https://help.example/console")):
                self.runQuietly("web")
            with overridden(os, environ=dict(os.environ, CLIENT_CONSOLE_HELP_PAGE="file:///etc/passwd")):
                shown.clear()
                self.runQuietly("web")
        self.assertEqual([call[:2] for call in application.calls if call[0] != "IsWebPageMode"], [
            ("ShowWebPage", "https://localhost/web/help/"), ("HideWebPage",),
            ("ShowWebPage", "https://help.example/console"), ("ShowWebPage", "https://localhost/web/help/"),
        ])
        self.assertEqual(application.named("ShowWebPage")[0][1], (0, 0, 320, 600))

    def test_interface_commands(self):
        game = StandInGameWindow()
        game.interface.wndChat = RecordingStandIn(game.calls)
        self.window.BindGameClass(game)
        self.assertEqual(self.runQuietly("showui"), [])
        self.assertEqual(self.runQuietly("hideui"), [])
        self.assertEqual(self.runQuietly("showclock 30"), [])
        self.assertEqual(self.runQuietly("showclock x"), ["invalid literal for int() with base 10: 'x'"])
        self.assertEqual(self.runQuietly("hideclock"), [])
        self.assertEqual(game.calls, [("CheckGameButton",), ("ShowDefaultWindows",), ("Show",), ("HideAllWindows",),
                                      ("Hide",), ("ShowClock", 30), ("HideClock",)])

    def test_interface_commands_need_a_game_window(self):
        for line in ("showui", "hideui", "showclock 1", "hideclock"):
            with self.subTest(line=line):
                lines = self.runQuietly(line)
                self.assertEqual(len(lines), 1)
                self.assertIn("'int' object has no attribute", lines[0])

    def test_reloading_the_locale_texts(self):
        reloads = RecordingStandIn()
        with overridden(consoleModule, importlib=reloads):
            self.assertEqual(self.runQuietly("reload_locale"), ["RELOAD LOCALE"])
        self.assertEqual(reloads.calls, [("reload", consoleModule.localeInfo),
                                         ("reload", consoleModule.uiScriptLocale)])

    def test_the_built_in_locale_modules_reload(self):
        folder = app.GetLocalePath()
        os.makedirs(folder, exist_ok=True)
        texts = sampletexts.SAMPLE_TEXTS
        with open(folder + "/locale_game.txt", "w") as stream:
            stream.write("".join("%s\t%s\t%s\n" % entry for entry in texts.LOCALE_GAME))
        with open(folder + "/locale_interface.txt", "w") as stream:
            stream.write("".join("%s\t%s\n" % entry for entry in texts.LOCALE_INTERFACE))
        localeInfo, uiScriptLocale = consoleModule.localeInfo, consoleModule.uiScriptLocale
        localeInfo.UI_DEF_FONT = uiScriptLocale.OK = "changed"
        self.assertEqual(self.runQuietly("reload_locale"), ["RELOAD LOCALE"])
        self.assertIs(consoleModule.localeInfo, localeInfo)
        self.assertEqual((localeInfo.UI_DEF_FONT, uiScriptLocale.OK),
                         (sampletexts.GAME_TEXTS["UI_DEF_FONT"], sampletexts.INTERFACE_TEXTS["OK"]))

    def test_reloading_the_guild_and_inventory_windows(self):
        modules = {name: types.ModuleType(name) for name in ("uiGuild", "uiInventory")}
        reloads = RecordingStandIn()
        with loadedModules(modules), overridden(consoleModule, importlib=reloads):
            self.assertEqual(self.runQuietly("re"), ["ReloadGuild", "ReloadInventory"])
        self.assertEqual(reloads.calls, [("reload", modules["uiGuild"]), ("reload", modules["uiInventory"])])

    def test_a_failed_reload_ends_the_command(self):
        def fail(module):
            raise ImportError("spec not found for the module %r" % module.__name__)

        modules = {name: types.ModuleType(name) for name in ("uiGuild", "uiInventory")}
        with loadedModules(modules), overridden(consoleModule, importlib=RecordingStandIn(results={"reload": fail})):
            self.assertEqual(self.runQuietly("re"), ["spec not found for the module 'uiGuild'"])


if __name__ == "__main__":
    unittest.main()
