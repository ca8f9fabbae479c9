"""The developer console window: its frame, output lines and drawing, the input line and the
resize handle driven through the window manager, the command object's life, the command table
with its help displays, and the processing of a confirmed line."""
import gc
import types
import unittest
import weakref

import grp
import imetest
import wndMgr
import wndMgrTest
import controlfixture as fx
import consolefixture as cx
from consolefixture import overridden
from gamefixture import recordedEngineModule, StandInGameWindow
from uifixture import isDestroyedHandle, SCREEN_WIDTH, SCREEN_HEIGHT

import consoleModule
from consoleModule import ConsoleWindow, Console

# The command table in the order of its registration: word, operation.
COMMANDS = (
    ("exit", "Exit"), ("mvol", "SetMusicVolume"), ("svol", "SetSoundVolume"), ("snds", "SetSoundScale"),
    ("asnds", "SetAmbienceSoundScale"), ("mspd", "SetMovingSpeed"), ("pwd", "ShowPath"), ("ls", "ShowList"),
    ("shadow", "SetShadowLevel"), ("splat", "SetSplatLimit"), ("distance", "SelectViewDistanceNum"),
    ("bgloading", "SetBGLoading"), ("terrainrender", "SetTerrainRenderSort"), ("transtree", "SetTransparentTree"),
    ("stune", "SetStunEffect"), ("duste", "SetDustEffect"), ("dustt", "SetDustGap"), ("hite", "SetHitEffect"),
    ("cd", "MoveChildPath"), ("up", "MoveParentPath"), ("lsd", "ShowDirList"), ("lsf", "ShowFileList"),
    ("lse", "ShowEffectList"), ("show", "ShowBackgroundPart"), ("hide", "HideBackgroundPart"),
    ("debuginfo", "ToggleDebugInfo"), ("collision", "SetCollision"), ("colli", "SetCollision"),
    ("wtt", "SetWeaponTraceTexture"), ("wtm", "SetWeaponTraceMode"), ("disconnect", "Disconnect"),
    ("autorot", "SetAutoCameraRotationSpeed"), ("dirline", "ToggleActorDirectionLine"),
    ("pickc", "ShowPickedCharacterInfo"), ("infoc", "ShowCharacterInfo"), ("regchre", "RegisterCharacterEffect"),
    ("setchra", "SetCharacterAffect"), ("emoticon", "SetCharacterEmoticon"), ("perfinfo", "ShowPerformanceInfo"),
    ("reload_locale", "ReloadLocale"), ("re", "ReloadDevel"), ("perftime", "EnablePerformanceTime"),
    ("cooltime", "SetCoolTime"), ("levellimit", "SetLevelLimit"), ("showcursor", "ShowCursor"),
    ("hidecursor", "HideCursor"), ("warp", "WarpTest"), ("web", "ShowWeb"), ("showui", "ShowUI"),
    ("hideui", "HideUI"), ("setcspd", "SetCameraSpeed"), ("savecmr", "SaveCameraSetting"),
    ("loadcmr", "LoadCameraSetting"), ("setdefcmr", "SetDefaultCamera"), ("showclock", "ShowClock"),
    ("hideclock", "HideClock"), ("setsight", "SetSight"), ("setcombotype", "SetComboType"),
    ("setsk_fake", "SetSkillGroupFake"), ("trans", "SetEmpireLanguageMode"), ("shownotice", "ShowNotice"),
    ("hidenotice", "HideNotice"), ("setrmadd", "SetCharacterRenderModeTypeAdd"),
    ("setrmmod", "SetCharacterRenderModeTypeMod"), ("setrmaddrgb", "SetCharacterRenderModeTypeAddRGB"),
    ("setrmmodrgb", "SetCharacterRenderModeTypeModRGB"), ("setspec", "SetCharacterRenderModeSpecular"),
    ("restorerm", "RestoreCharacterRenderModeType"),
)
NOT_COMMANDS = ("__init__", "Close", "BindGameClass", "Print", "RefreshPath", "SetPath", "GetPath", "GetDirName",
                "GetFileName", "GetFullPathName", "ShowNameList")
ALL_HELP_TAIL = ["? : All commands list", "h : Help for all commands", "h blah : Help for blah", ""]


def setUpModule():
    cx.startDevice()


def tearDownModule():
    cx.stopDevice()


def printed(window, count, prefix="line "):
    for number in range(1, count + 1):
        window.Print("%s%d" % (prefix, number))


class ModuleTest(unittest.TestCase):
    def test_two_classes_at_module_level(self):
        classes = sorted(name for name, value in vars(consoleModule).items()
                         if isinstance(value, type) and value.__module__ == consoleModule.__name__)
        self.assertEqual(classes, ["Console", "ConsoleWindow"])
        self.assertFalse(hasattr(consoleModule, "ConsoleEditLine"))
        self.assertTrue(issubclass(ConsoleWindow.ConsoleEditLine, consoleModule.ui.EditLine))
        self.assertTrue(issubclass(ConsoleWindow.ResizingButton, consoleModule.ui.DragButton))

    def test_module_globals(self):
        # The engine and standard modules the commands use are module globals; besides them the
        # module holds its two classes and helper functions, no constant, table or switch.
        for name in ("app", "grp", "wndMgr", "ui", "os", "sys", "stat", "chrmgr", "chr", "net", "background",
                     "snd", "player", "localeInfo", "uiScriptLocale"):
            with self.subTest(name=name):
                self.assertIsInstance(vars(consoleModule).get(name), types.ModuleType)
        values = sorted(name for name, value in vars(consoleModule).items()
                        if not name.startswith("__") and not isinstance(value, (types.ModuleType, type))
                        and not callable(value))
        self.assertEqual(values, [])

    def test_class_constants(self):
        self.assertEqual((ConsoleWindow.BACK_GROUND_COLOR, ConsoleWindow.EDIT_LINE_COLOR, ConsoleWindow.BUTTON_COLOR),
                         (grp.GenerateColor(0.0, 0.0, 0.0, 0.5), grp.GenerateColor(0.0, 0.0, 0.0, 1.0),
                          grp.GenerateColor(1.0, 1.0, 1.0, 1.0)))
        self.assertEqual((ConsoleWindow.LINE_STEP, ConsoleWindow.MAX_LINE_COUNT), (15, 50))


class CommandObjectTest(unittest.TestCase):
    def test_new_command_object(self):
        output = cx.Output()
        console = Console(output)
        self.assertEqual((console.dirNameList, console.fileNameList, console.output, console.curPathName,
                          console.collision, console.game), ([], [], output, "D:\\Quor Vuva\\", 0, 0))
        self.assertEqual(list(console.bgPartDict.items()),
                         [("terrain", 0), ("object", 1), ("cloud", 2), ("tree", 4), ("water", 3), ("sky", 5)])
        self.assertEqual(console.bgSortDict, {"distance": 0, "texture": 1})

    def test_argument_counts(self):
        for arguments in ((), (1, 2)):
            with self.subTest(arguments=arguments), self.assertRaises(TypeError):
                Console(*arguments)
        console = Console(cx.Output())
        with self.assertRaises(TypeError):
            console.BindGameClass()
        with self.assertRaises(TypeError):
            console.Close(1)

    def test_binding_and_closing(self):
        output = cx.Output()
        console = Console(output)
        first, second = StandInGameWindow(), StandInGameWindow()
        console.BindGameClass(first)
        console.BindGameClass(second)
        self.assertIs(console.game, second)
        console.BindGameClass(0)
        self.assertEqual(console.game, 0)
        console.BindGameClass(second)
        console.Close()
        console.Close()
        self.assertEqual((console.output, console.game, console.curPathName), (0, second, "D:\\Quor Vuva\\"))
        with self.assertRaises(AttributeError):
            console.Print("after the close")
        self.assertEqual(output.lines, [])


class WindowFrameTest(unittest.TestCase):
    def setUp(self):
        self.window = ConsoleWindow()

    def tearDown(self):
        self.window.Close()
        self.window = None
        cx.dropFocus()

    def assertLayout(self, size, handle, editLine, editLineSize):
        window = self.window
        self.assertEqual((window.GetWidth(), window.GetHeight()), size)
        self.assertEqual((window.width, window.height), size)
        self.assertEqual(window.ResizingButton.GetLocalPosition(), handle)
        self.assertEqual((window.gxButton, window.gyButton), handle)
        self.assertEqual(window.EditLine.GetLocalPosition(), editLine)
        self.assertEqual((window.gxEditLine, window.gyEditLine), editLine)
        self.assertEqual((window.EditLine.GetWidth(), window.EditLine.GetHeight()), editLineSize)

    def visibleLines(self):
        return [(line.GetText(), line.GetLocalPosition()[1]) for line in self.window.TextList if line.IsShow()]

    def test_new_window(self):
        window = self.window
        self.assertFalse(window.IsShow())
        self.assertEqual(window.GetGlobalPosition(), (0, 0))
        self.assertLayout((120, 120), (100, 100), (7, 100), (90, 16))
        self.assertEqual((window.widthButton, window.heightButton, window.gx, window.gy), (15, 15, 0, 0))
        self.assertEqual(window.TextList, [])
        self.assertIs(window.Console.output, window)
        self.assertEqual(window.Console.game, 0)
        self.assertEqual((window.EditLine.max, window.EditLine.GetText()), (100, ""))
        self.assertTrue(window.EditLine.IsShow() and window.ResizingButton.IsShow())
        self.assertEqual(len(window.functionDict), 68)

    def test_the_game_window_size(self):
        self.window.SetConsoleSize(wndMgr.GetScreenWidth(), 200)
        self.assertLayout((SCREEN_WIDTH, 200), (SCREEN_WIDTH - 20, 180), (7, 180), (SCREEN_WIDTH - 30, 16))
        printed(self.window, 12)
        self.assertEqual(self.window.TextList[-1].GetLocalPosition(), (10, 165))
        self.assertEqual(self.visibleLines(), [("line %d" % number, 15 * (number - 1)) for number in range(2, 13)])

    def test_fifty_lines_are_kept(self):
        self.window.SetConsoleSize(SCREEN_WIDTH, 200)
        printed(self.window, 50)
        firstHandle = self.window.TextList[0].hWnd
        self.window.Print("line 51")
        self.assertEqual(cx.shownTexts(self.window), ["line %d" % number for number in range(2, 52)])
        self.assertTrue(isDestroyedHandle(firstHandle))
        self.assertEqual([text for text, y in self.visibleLines()], ["line %d" % number for number in range(41, 52)])

    def test_every_print_is_one_line(self):
        self.window.SetConsoleSize(SCREEN_WIDTH, 200)
        for text in ("", "two\nparts", "plain"):
            self.window.Print(text)
        self.assertEqual(self.visibleLines(), [("", 135), ("two\nparts", 150), ("plain", 165)])

    def test_a_value_that_is_not_a_text_prints_nothing(self):
        self.window.Print("kept")
        children = wndMgr.GetChildCount(self.window.hWnd)
        for value in (5, None, b"bytes"):
            with self.subTest(value=value), self.assertRaises(TypeError):
                self.window.Print(value)
        gc.collect()
        wndMgrTest.Update()
        self.assertEqual(cx.shownTexts(self.window), ["kept"])
        self.assertEqual(wndMgr.GetChildCount(self.window.hWnd), children)

    def test_sizes(self):
        # requested size, window size, visible output lines of five printed
        cases = [((300, 200), (300, 200), 5), ((10, 10), (20, 20), 0), ((200, 20), (200, 20), 0),
                 ((200, 35), (200, 35), 0), ((200, 50), (200, 50), 1), ((200, 65), (200, 65), 2)]
        printed(self.window, 5)
        for request, size, visible in cases:
            with self.subTest(request=request):
                self.window.SetConsoleSize(*request)
                self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), size)
                self.assertEqual(len(self.visibleLines()), visible)
        self.window.SetConsoleSize(10, 10)
        self.assertEqual(self.window.ResizingButton.GetLocalPosition(), (0, 0))
        self.assertEqual(self.window.EditLine.GetLocalPosition(), (7, 0))

    def test_drawing_uses_the_last_layout(self):
        self.window.SetConsoleSize(300, 100)
        with recordedEngineModule(consoleModule, "grp") as calls:
            self.window.OnRender()
        self.assertEqual(calls.calls, [
            ("SetColor", (ConsoleWindow.BACK_GROUND_COLOR,)), ("RenderBar", (0, 0, 300, 100)),
            ("SetColor", (ConsoleWindow.EDIT_LINE_COLOR,)), ("RenderBar", (5, 77, 260, 17)),
            ("SetColor", (ConsoleWindow.BUTTON_COLOR,)), ("RenderBar", (278, 77, 15, 15)),
        ])

    def test_the_frame_on_screen(self):
        white = cx.ui.Bar()
        white.SetSize(cx.DEVICE_WIDTH, cx.DEVICE_HEIGHT)
        white.SetColor(fx.WHITE)
        white.Show()
        window = ConsoleWindow()
        window.SetConsoleSize(150, 100)
        window.Show()
        fx.frame()
        # Over a white screen: the handle's white square, the black bar behind the input line,
        # the half-translucent black background, and the screen beside the console.
        self.assertTrue(fx.near(fx.pixel(135, 85), fx.WHITE))
        self.assertTrue(fx.near(fx.pixel(40, 90), fx.BLACK))
        self.assertTrue(fx.near(fx.pixel(40, 20), fx.GREY, 8))
        self.assertTrue(fx.near(fx.pixel(155, 20), fx.WHITE))
        window.Hide()
        window.Close()

    def test_open_and_close(self):
        window = self.window
        window.Console.output = cx.Output()
        window.OpenWindow()
        self.assertTrue(window.IsShow())
        self.assertTrue(window.EditLine.IsFocus())
        window.OpenWindow()
        self.assertEqual(window.Console.output.lines, ["D:\\Quor Vuva\\ Cannot find path"] * 2)
        window.Console.output = window
        window.Print("kept")
        window.CloseWindow()
        self.assertFalse(window.IsShow())
        self.assertEqual(cx.shownTexts(window), ["kept"])

    def test_close_releases_the_children(self):
        window = self.window
        handles = (window.EditLine.hWnd, window.ResizingButton.hWnd)
        window.Print("kept")
        window.Show()
        window.Close()
        self.assertEqual((window.EditLine, window.ResizingButton, window.Console.output), (0, 0, 0))
        self.assertTrue(all(isDestroyedHandle(handle) for handle in handles))
        self.assertTrue(window.IsShow())
        self.assertEqual(cx.shownTexts(window), ["kept"])
        with self.assertRaises(AttributeError):
            window.OpenWindow()
        window.Hide()

    def test_the_children_do_not_keep_the_window(self):
        window = ConsoleWindow()
        window.BindGameClass(StandInGameWindow())
        moveEvent, returnEvent = window.ResizingButton.eventMove, window.EditLine.eventReturn
        escapeEvent = window.EditLine.eventEscape
        handle = window.hWnd
        alive = weakref.ref(window)
        del window
        gc.collect()
        self.assertIsNone(alive())
        self.assertTrue(isDestroyedHandle(handle))
        for event, arguments in ((moveEvent, ()), (returnEvent, ("pwd",)), (escapeEvent, ())):
            with self.assertRaises(AttributeError):
                event(*arguments)

    def test_binding_reaches_the_command_object(self):
        game = StandInGameWindow()
        self.window.BindGameClass(game)
        self.assertIs(self.window.Console.game, game)
        self.window.BindGameClass(0)
        self.assertEqual(self.window.Console.game, 0)


class InputLineTest(unittest.TestCase):
    def setUp(self):
        self.window = ConsoleWindow()
        self.window.SetConsoleSize(SCREEN_WIDTH, 200)
        self.lines = []
        self.window.ProcessCommand = self.lines.append
        self.window.OpenWindow()

    def tearDown(self):
        self.window.Close()
        self.window = None
        cx.dropFocus()

    def test_a_confirmed_line_reaches_the_window_and_is_cleared(self):
        for text in ("pwd", "   "):
            imetest.Type(text)
            self.assertTrue(wndMgrTest.IMEReturn())
            self.assertEqual(self.window.EditLine.GetText(), "")
        self.assertEqual(self.lines, ["pwd", "   "])
        self.assertTrue(self.window.IsShow() and self.window.EditLine.IsFocus())

    def test_return_on_an_empty_line_hides_the_console(self):
        self.assertTrue(wndMgrTest.IMEReturn())
        self.assertEqual(self.lines, [])
        self.assertFalse(self.window.IsShow())
        self.assertFalse(self.window.EditLine.IsFocus())

    def test_escape_discards_the_text_and_hides_the_console(self):
        self.window.Print("kept")
        imetest.Type("half typed")
        self.assertTrue(wndMgrTest.PressEscapeKey())
        self.assertEqual(self.window.EditLine.GetText(), "")
        self.assertFalse(self.window.IsShow() or self.window.EditLine.IsFocus())
        self.assertEqual(cx.shownTexts(self.window)[-1], "kept")
        self.assertEqual(self.lines, [])

    def test_escape_reaches_the_line_without_the_focus(self):
        cx.dropFocus()
        self.assertTrue(self.window.IsShow())
        self.assertTrue(wndMgrTest.PressEscapeKey())
        self.assertFalse(self.window.IsShow())

    def test_the_line_takes_one_hundred_characters(self):
        imetest.Type("x" * 120)
        self.assertEqual(self.window.EditLine.GetText(), "x" * 100)

    def test_an_unset_event_fails_and_keeps_the_text(self):
        line = ConsoleWindow.ConsoleEditLine()
        self.assertEqual((line.eventReturn, line.eventEscape), (0, 0))
        line.SetText("typed")
        with self.assertRaises(TypeError):
            line.OnIMEReturn()
        self.assertEqual(line.GetText(), "typed")


class ResizeHandleTest(unittest.TestCase):
    def setUp(self):
        self.window = ConsoleWindow()
        self.window.SetConsoleSize(SCREEN_WIDTH, 200)
        self.window.Show()
        self.moves = []
        update = self.window.UpdatePosition
        self.window.UpdatePosition = lambda: (self.moves.append(1), update())

    def tearDown(self):
        fx.release(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1)
        fx.moveAway()
        self.window.Hide()
        self.window.Close()
        self.window = None

    def drag(self, end):
        x, y = self.window.ResizingButton.GetGlobalPosition()
        fx.press(x + 7, y + 7)
        wndMgrTest.MouseMove(*end)
        wndMgrTest.LeftButtonUp(*end)

    def test_dragging_changes_the_height_only(self):
        self.drag((300, 307))
        self.assertEqual(self.window.ResizingButton.GetLocalPosition(), (SCREEN_WIDTH - 20, 300))
        self.assertEqual((self.window.GetWidth(), self.window.GetHeight()), (SCREEN_WIDTH, 320))
        self.assertEqual(self.window.EditLine.GetLocalPosition(), (7, 300))
        self.assertTrue(self.moves)

    def test_the_handle_stays_on_the_screen(self):
        self.drag((SCREEN_WIDTH - 13, -50))
        self.assertEqual(self.window.GetHeight(), 20)
        self.drag((SCREEN_WIDTH - 13, 5))
        self.drag((SCREEN_WIDTH - 13, SCREEN_HEIGHT + 80))
        self.assertEqual(self.window.ResizingButton.GetLocalPosition()[1], SCREEN_HEIGHT - 15)
        self.assertEqual(self.window.GetHeight(), SCREEN_HEIGHT + 5)

    def test_a_position_set_by_code_raises_no_event(self):
        self.window.ResizingButton.SetPosition(50, 50)
        self.assertEqual(self.moves, [])


class CommandTableTest(cx.ConsoleCase, unittest.TestCase):
    def test_the_table(self):
        self.assertEqual([(word, function.__name__) for word, function in self.window.functionDict.items()],
                         list(COMMANDS))
        self.assertIs(self.window.functionDict["colli"], self.window.functionDict["collision"])
        for word, function in self.window.functionDict.items():
            self.assertIs(function, getattr(Console, function.__name__), word)
        methods = {name for name, value in vars(Console).items() if callable(value)}
        self.assertEqual(methods - {name for word, name in COMMANDS}, set(NOT_COMMANDS))

    def test_add_function_replaces_a_word(self):
        self.window.AddFunction("pwd", Console.ShowList)
        self.assertIs(self.window.functionDict["pwd"], Console.ShowList)
        self.assertEqual(len(self.window.functionDict), 68)
        with self.assertRaises(TypeError):
            self.window.AddFunction("pwd")

    def test_help_for_one_command(self):
        cases = [
            ("h mvol", ["mvol(1) : Set BGM volumn (0 ~ 1.0)", "   arg : arg", ""]),
            ("help exit", ["exit : Exit Program", ""]),
            ("h wtm", ["wtm : Sword afterimage mode (0 = Use alpha, 1 = Use texture)", ""]),
            ("h showcursor", ["showcursor : None", ""]),
            ("h lsf", ["lsf(1) : Show current path's files (extension filter)", "   arg : Filter", ""]),
            ("h regchre", ["regchre(2) : Set character's effect state (state number, bone name, effect "
                           "filename/number)", "   arg : effectType, effectFileName", ""]),
            ("h setrmaddrgb", ["setrmaddrgb(3) : None", "   arg : r, g, b", ""]),
            ("h mvol extra words", ["mvol(1) : Set BGM volumn (0 ~ 1.0)", "   arg : arg", ""]),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(self.runQuietly(line), expected)

    def test_help_for_all_commands(self):
        for line in ("h", "help", "h nosuch", "h MVOL"):
            with self.subTest(line=line):
                lines = self.runQuietly(line)
                self.assertEqual(len(lines), 68 + 4)
                self.assertEqual(lines[-4:], ALL_HELP_TAIL)
                self.assertEqual(lines[:3], ["exit : Exit Program", "mvol(1) : Set BGM volumn (0 ~ 1.0)",
                                             "svol(1) : Set Effect sound volumn (0 ~ 5)"])
                self.assertIn("colli : Show collison objects (0 | 1)", lines)
                self.assertIn("collision : Show collison objects (0 | 1)", lines)
                self.assertIn("perftime(2) : None", lines)

    def test_the_names_list(self):
        names = []
        with overridden(self.console, ShowNameList=names.append):
            self.assertEqual(self.runQuietly("? extra"), [])
        self.assertEqual(names, [sorted(word for word, name in COMMANDS)])
        self.assertEqual((names[0][0], names[0][-1]), ("asnds", "wtt"))
        self.assertLess(names[0].index("colli"), names[0].index("collision"))
        lines = self.runQuietly("?")
        self.assertEqual(len(lines), 14)  # 6 names, then 5 a line
        self.assertTrue(lines[0].startswith("  0 asnds           "))


class LineProcessingTest(cx.ConsoleCase, unittest.TestCase):
    def test_slash_lines_go_to_the_server_unchanged(self):
        with recordedEngineModule(consoleModule, "net") as net:
            self.assertEqual(self.runLine("/cube make"), [])
            self.assertEqual(self.runLine("/"), [])
            self.assertEqual(self.runLine(" /cube make"), [">>  /cube make"])
        self.assertEqual(net.called("SendChatPacket"), [("/cube make",), ("/",)])

    def test_lines_that_run_nothing(self):
        for line in ("   ", "MVOL 0.5", "H", "Help", "nosuch 1 2"):
            with self.subTest(line=line):
                self.assertEqual(self.runLine(line), [">> " + line])

    def test_words_reach_the_operation_as_texts(self):
        calls = []

        def record(console, *words):
            calls.append((console, words))

        self.window.AddFunction("rec", record)
        self.runLine("rec    1\t2.5\x0b-x  ")
        self.runLine("rec a\xa0b")
        self.assertEqual(calls, [(self.console, ("1", "2.5", "-x")), (self.console, ("a\xa0b",))])

    def test_count_mismatch_messages(self):
        cases = [
            ("mvol", "SetMusicVolume() takes exactly 2 positional arguments (1 given)"),
            ("mvol 0.5 1", "SetMusicVolume() takes exactly 2 positional arguments (3 given)"),
            ("exit now", "Exit() takes exactly 1 positional argument (2 given)"),
            ("lsf a b", "ShowFileList() takes at most 2 positional arguments (3 given)"),
            ("regchre 1", "RegisterCharacterEffect() takes exactly 3 positional arguments (2 given)"),
            ("setrmaddrgb 1 2", "SetCharacterRenderModeTypeAddRGB() takes exactly 4 positional arguments (3 given)"),
        ]
        with recordedEngineModule(consoleModule, "snd") as snd, recordedEngineModule(consoleModule, "app") as app:
            for line, message in cases:
                with self.subTest(line=line):
                    self.assertEqual(self.runQuietly(line), [message])
        self.assertEqual(snd.calls + app.calls, [])

    def test_errors_are_printed_and_the_console_goes_on(self):
        self.assertEqual(self.runQuietly("mvol abc"), ["could not convert string to float: 'abc'"])
        self.assertEqual(self.runQuietly("pwd"), ["Current path is D:\\Quor Vuva\\"])

    def test_collecting_and_optional_words(self):
        self.assertEqual(self.runQuietly("collision 1 2 3"), [])
        self.assertEqual(self.console.collision, 1)
        self.assertEqual(self.runQuietly("lsf"), ["D:\\Quor Vuva\\ files:", "None", ""])

    def test_exit_signals_are_not_caught(self):
        for signal in (SystemExit, KeyboardInterrupt):
            def stop(console, signal=signal):
                raise signal()

            self.window.AddFunction("stop", stop)
            with self.subTest(signal=signal.__name__), self.assertRaises(signal):
                self.runLine("stop")

    def test_a_typed_line_runs_its_command(self):
        self.window.OpenWindow()
        imetest.Type("pwd")
        wndMgrTest.IMEReturn()
        self.assertEqual(self.output.lines[-2:], [">> pwd", "Current path is D:\\Quor Vuva\\"])


if __name__ == "__main__":
    unittest.main()
