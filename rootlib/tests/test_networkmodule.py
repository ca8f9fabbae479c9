"""The phase machine: phase switches behind the curtain with recorded phase windows and frames
stepped through the window manager, the phase setters, the connection data, the shared popup
dialog, and a picture of the curtain half down over a phase window with the popup above it.

To make the kept picture anew after a deliberate change of the drawing, run this test with
CLIENT_UPDATE_PICTURES=1; it then writes the picture instead of comparing."""
import builtins
import gc
import os
import sys
import types
import unittest

import app
import dbg
import grpTestDevice
import net
import wndMgrTest
import controlfixture as fx
import phasefixture as px
from uifixture import ui, overridden
from picturefixture import writePng, readPng

import networkModule
import localeInfo

WIDTH, HEIGHT = 800, 600
PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures", "phase_curtain_and_popup.png")
CHANNEL_TOLERANCE = 12
# Frames the curtain needs to go from clear to black at its fast speed (0.15 a frame).
FADE_FRAMES = 7


def setUpModule():
    global _contexts
    fx.startDevice(WIDTH, HEIGHT)
    px.drawDialogPictures()
    # The built-in layout modules serve the dialogs, as in the client.
    _contexts = [px.configured(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)]
    for context in _contexts:
        context.__enter__()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    gc.collect()
    fx.stopDevice()


def frames(count):
    for _ in range(count):
        wndMgrTest.Update()


class StreamTestCase(unittest.TestCase):
    def setUp(self):
        self.log = []
        self.exits = []
        self.aborts = []
        exitContext = overridden(app, Exit=lambda: self.exits.append("Exit"))
        exitContext.__enter__()
        self.addCleanup(exitContext.__exit__, None, None, None)
        self.stream = networkModule.MainStream()
        self.stream.Create()
        self.addCleanup(self.destroy)

    def destroy(self):
        if self.stream.popupWindow:
            self.stream.Destroy()
        net.SetHandler(0)
        gc.collect()

    def window(self, name, **failures):
        return px.PhaseWindow(name, self.log, **failures)


class PhaseSwitchTest(StreamTestCase):
    def test_construction(self):
        stream = networkModule.MainStream()
        self.assertEqual((stream.id, stream.pwd, stream.addr, stream.port, stream.account_addr, stream.account_port,
                          stream.slot, stream.isAutoSelect, stream.isAutoLogin, stream.curtain, stream.curPhaseWindow,
                          stream.newPhaseWindow), ("", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0))
        self.assertEqual((stream.GetCharacterSlot(), stream.GetConnectAddr()), (0, ""))
        self.assertIsInstance(self.stream.popupWindow, networkModule.PopupDialog)
        self.assertFalse(self.stream.popupWindow.IsShow())

    def test_the_first_window_opens_at_once(self):
        logo = self.window("logo")
        self.stream.SetPhaseWindow(logo)
        self.assertEqual(self.log, [("Open", "logo")])
        self.assertIs(self.stream.curPhaseWindow, logo)
        self.assertTrue(self.stream.curtain.FadeInFlag)

    def test_a_switch_waits_for_the_curtain_to_be_black(self):
        self.stream.SetPhaseWindow(self.window("logo"))
        frames(FADE_FRAMES + 1)
        login = self.window("login")
        self.stream.SetPhaseWindow(login)
        frames(FADE_FRAMES - 1)
        self.assertEqual(self.log, [("Open", "logo")])
        self.assertTrue(self.stream.curtain.IsShow())
        frames(1)
        self.assertEqual(self.log, [("Open", "logo"), ("Close", "logo"), ("Open", "login")])
        self.assertIs(self.stream.curPhaseWindow, login)
        frames(FADE_FRAMES)
        self.assertFalse(self.stream.curtain.IsShow())
        self.assertEqual(self.exits, [])

    def test_no_window_ends_the_program(self):
        self.stream.SetPhaseWindow(0)
        self.assertEqual(self.exits, ["Exit"])
        self.stream.SetPhaseWindow(self.window("login"))
        self.stream.SetPhaseWindow(0)
        self.assertEqual(self.exits, ["Exit"])
        frames(FADE_FRAMES)
        self.assertEqual(self.log, [("Open", "login"), ("Close", "login")])
        self.assertEqual(self.exits, ["Exit", "Exit"])
        self.assertEqual((self.stream.curPhaseWindow, self.stream.newPhaseWindow), (0, 0))

    def test_two_switches_in_one_fade(self):
        self.stream.SetPhaseWindow(self.window("a"))
        self.stream.SetPhaseWindow(self.window("b"))
        frames(3)
        self.stream.SetPhaseWindow(self.window("c"))
        self.assertEqual(self.log, [("Open", "a"), ("Close", "a"), ("Open", "b")])
        frames(FADE_FRAMES)
        self.assertEqual(self.log[3:], [("Close", "b"), ("Open", "c")])
        self.assertEqual(self.stream.curPhaseWindow.name, "c")

    def test_a_window_in_place_of_an_exit_request(self):
        self.stream.SetPhaseWindow(self.window("a"))
        self.stream.SetPhaseWindow(0)
        frames(3)
        self.stream.SetPhaseWindow(self.window("b"))
        self.assertEqual(self.log, [("Open", "a")])
        frames(FADE_FRAMES)
        self.assertEqual(self.log, [("Open", "a"), ("Close", "a"), ("Open", "b")])
        self.assertEqual(self.exits, [])

    def test_a_failing_close_leaves_no_window(self):
        self.stream.SetPhaseWindow(self.window("a", failClose=True))
        self.stream.SetPhaseWindow(self.window("b"))
        with self.assertRaises(RuntimeError):
            self.stream.curtain.event()
        self.assertEqual(self.log, [("Open", "a"), ("Close", "a")])
        self.assertEqual((self.stream.curPhaseWindow, self.stream.newPhaseWindow), (0, 0))

    def test_destroy_closes_the_current_then_the_pending_window(self):
        self.stream.SetPhaseWindow(self.window("a"))
        self.stream.SetPhaseWindow(self.window("b"))
        popup = self.stream.popupWindow
        self.stream.Destroy()
        self.assertEqual(self.log, [("Open", "a"), ("Close", "a"), ("Close", "b")])
        self.assertEqual((self.stream.popupWindow, self.stream.curtain), (None, 0))
        self.assertFalse(popup.IsShow())
        self.assertEqual(self.exits, [])


class PhaseSetterTest(StreamTestCase):
    def setUp(self):
        StreamTestCase.setUp(self)
        abort = overridden(sys.modules["exception"] if "exception" in sys.modules else __import__("exception"),
                           Abort=self.aborts.append)
        abort.__enter__()
        self.addCleanup(abort.__exit__, None, None, None)

    def module(self, name, **classes):
        module = types.ModuleType(name)
        module.__dict__.update(classes)
        saved = sys.modules.get(name)
        sys.modules[name] = module
        self.addCleanup(lambda: sys.modules.__setitem__(name, saved) if saved else sys.modules.pop(name, None))
        return module

    def recordingClass(self, name):
        log = self.log
        stream = self.stream

        class Window(px.PhaseWindow):
            def __init__(self, owner):
                assert owner is stream
                log.append(("New", name, stream.popupWindow.IsShow()))
                px.PhaseWindow.__init__(self, name, log)

            def LoadData(self, x, y):
                log.append(("LoadData", x, y))
        return Window

    def failingClass(self):
        class Window(object):
            def __init__(self, owner):
                raise ValueError("no window")
        return Window

    def test_each_setter_builds_its_window(self):
        self.module("introEmpire", SelectEmpireWindow=self.recordingClass("empire"),
                    ReselectEmpireWindow=self.recordingClass("reselect"))
        self.module("introSelect", SelectCharacterWindow=self.recordingClass("select"))
        self.module("introCreate", CreateCharacterWindow=self.recordingClass("create"))
        self.module("introLoading", LoadingWindow=self.recordingClass("loading"))
        self.module("game", GameWindow=self.recordingClass("game"))
        cases = [("SetSelectEmpirePhase", (), "empire", True), ("SetReselectEmpirePhase", (), "reselect", True),
                 ("SetSelectCharacterPhase", (), "select", False), ("SetCreateCharacterPhase", (), "create", True),
                 ("SetLoadingPhase", (), "loading", True), ("SetTestGamePhase", (3, 4), "loading", True),
                 ("SetGamePhase", (), "game", False)]
        for setter, args, name, popupStays in cases:
            with self.subTest(setter=setter), overridden(localeInfo, LoadLocaleData=lambda: None):
                del self.log[:]
                self.stream.popupWindow.Open("notice")
                getattr(self.stream, setter)(*args)
                self.assertEqual(self.log[0], ("New", name, popupStays))
                self.assertEqual(self.stream.newPhaseWindow.name if self.stream.newPhaseWindow else
                                 self.stream.curPhaseWindow.name, name)
                if args:
                    self.assertEqual(self.log[1], ("LoadData",) + args)
                self.stream.popupWindow.Close()
                frames(FADE_FRAMES)
        self.assertEqual(self.aborts, [])

    def test_guarded_setters_report_under_their_label(self):
        self.module("introEmpire", SelectEmpireWindow=self.failingClass(), ReselectEmpireWindow=self.failingClass())
        self.module("introSelect", SelectCharacterWindow=self.failingClass())
        self.module("introCreate", CreateCharacterWindow=self.failingClass())
        self.module("introLoading", LoadingWindow=self.failingClass())
        cases = [("SetSelectEmpirePhase", (), "networkModule.SetSelectEmpirePhase"),
                 ("SetReselectEmpirePhase", (), "networkModule.SetReselectEmpirePhase"),
                 ("SetSelectCharacterPhase", (), "networkModule.SetSelectCharacterPhase"),
                 ("SetCreateCharacterPhase", (), "networkModule.SetCreateCharacterPhase"),
                 ("SetLoadingPhase", (), "networkModule.SetLoadingPhase"),
                 ("SetTestGamePhase", (1, 2), "networkModule.SetLoadingPhase")]
        for setter, args, label in cases:
            with self.subTest(setter=setter), overridden(localeInfo, LoadLocaleData=lambda: None):
                del self.aborts[:]
                getattr(self.stream, setter)(*args)
                self.assertEqual(self.aborts, [label])

    def test_the_game_phase_lets_its_error_through(self):
        self.module("game", GameWindow=self.failingClass())
        with self.assertRaises(ValueError):
            self.stream.SetGamePhase()
        self.assertEqual(self.aborts, [])

    def test_the_game_window_is_built_while_the_collector_waits(self):
        seen = []

        class Window(px.PhaseWindow):
            def __init__(self, owner):
                seen.append(gc.isenabled())
                px.PhaseWindow.__init__(self, "game", [])

        class Failing(object):
            def __init__(self, owner):
                seen.append(gc.isenabled())
                raise ValueError("no window")

        for windowClass, enabled in ((Window, True), (Failing, True), (Window, False)):
            with self.subTest(window=windowClass.__name__, enabled=enabled):
                del seen[:]
                self.module("game", GameWindow=windowClass)
                (gc.enable if enabled else gc.disable)()
                try:
                    try:
                        self.stream.SetGamePhase()
                    except ValueError:
                        pass
                    self.assertEqual((seen, gc.isenabled()), ([False], enabled))
                finally:
                    gc.enable()
                frames(FADE_FRAMES)

    def test_the_login_phase_shows_the_workbench_when_switched_on(self):
        saved = {name: module for name, module in sys.modules.items() if name.lower() == "intrologin"}
        for name in saved:
            del sys.modules[name]
        self.addCleanup(sys.modules.update, saved)
        disconnects = []
        with px.configured(ENABLE_UI_DEBUG_WINDOW=True), overridden(net, Disconnect=lambda: disconnects.append(1)):
            self.stream.SetLoginPhase()
        self.assertIsInstance(self.stream.curPhaseWindow, networkModule.DebugWindow)
        self.assertEqual(disconnects, [1])
        self.assertFalse(any(name.lower() == "intrologin" for name in sys.modules))
        self.stream.curPhaseWindow.Close()
        self.stream.curPhaseWindow = 0

    def test_the_logo_and_login_phases(self):
        self.stream.SetLogoPhase()
        logo = self.stream.curPhaseWindow
        self.assertEqual(type(logo).__name__, "LogoWindow")
        # The login window itself (its layout, locale texts and servers) has tests of its own;
        # here a window of its name stands in the login module.
        saved = {name: module for name, module in sys.modules.items() if name.lower() == "intrologin"}
        for name in saved:
            del sys.modules[name]
        self.addCleanup(sys.modules.update, saved)
        sys.modules["introLogin"] = types.ModuleType("introLogin")
        self.addCleanup(sys.modules.pop, "introLogin", None)

        class LoginWindow(ui.ScriptWindow):
            def __init__(self, stream):
                ui.ScriptWindow.__init__(self)
                net.SetPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
                self.stream = stream

            def __del__(self):
                net.ClearPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
                ui.ScriptWindow.__del__(self)

            def Open(self):
                self.Show()

            def Close(self):
                self.Hide()

            def OnPressExitKey(self):
                self.stream.SetPhaseWindow(0)
                return True
        sys.modules["introLogin"].LoginWindow = LoginWindow
        self.stream.SetLoginPhase()
        frames(FADE_FRAMES)
        self.assertEqual(type(self.stream.curPhaseWindow).__name__, "LoginWindow")
        self.assertFalse(logo.IsShow())
        self.assertTrue(self.stream.curPhaseWindow.IsShow())
        self.stream.curPhaseWindow.OnPressExitKey()
        frames(FADE_FRAMES)
        self.assertEqual(self.exits, ["Exit"])


class ConnectionDataTest(StreamTestCase):
    def test_connect_uses_the_account_server_when_the_connection_is_kept(self):
        calls = px.Calls()
        self.stream.SetConnectInfo("10.0.0.1", 30005, "10.0.0.2", 30001)
        for keep, expected in ((1, [("ConnectToAccountServer", "10.0.0.1", 30005, "10.0.0.2", 30001)]),
                               (0, [("ConnectTCP", "10.0.0.1", 30005)])):
            with self.subTest(keep=keep), px.configured(KEEP_ACCOUNT_CONNETION_ENABLE=keep), \
                    overridden(net, ConnectToAccountServer=calls.ConnectToAccountServer, ConnectTCP=calls.ConnectTCP):
                del calls.calls[:]
                self.stream.Connect()
                self.assertEqual(calls.calls, expected)
        self.stream.SetConnectInfo("10.0.0.3", 1)
        self.assertEqual((self.stream.GetConnectAddr(), self.stream.account_addr, self.stream.account_port),
                         ("10.0.0.3", 0, 0))

    def test_login_info_keeps_the_client_version_and_not_the_password(self):
        calls = px.Calls()
        serverInfo = types.ModuleType("serverInfo")
        serverInfo.CLIENT_VERSION = "1.0"
        saved = sys.modules.get("serverInfo")
        sys.modules["serverInfo"] = serverInfo
        try:
            with overridden(net, SetLoginInfo=calls.SetLoginInfo):
                self.stream.SetLoginInfo("id", "pw", "passed", "1234")
        finally:
            if saved:
                sys.modules["serverInfo"] = saved
            else:
                del sys.modules["serverInfo"]
        self.assertEqual(calls.calls, [("SetLoginInfo", "id", "pw", "passed", "1234")])
        self.assertEqual((self.stream.id, self.stream.pwd, self.stream.cv), ("id", "", "1.0"))
        with self.assertRaises(TypeError):
            self.stream.SetLoginInfo("id", "pw")
        self.stream.SetCharacterSlot(3)
        self.assertEqual(self.stream.GetCharacterSlot(), 3)


class PopupDialogTest(StreamTestCase):
    def test_open_shows_the_message_and_the_button_text(self):
        popup = self.stream.popupWindow
        popup.Open("Connecting")
        self.assertTrue(popup.IsShow())
        self.assertEqual(popup.GetChild("message").GetText(), "Connecting")
        self.assertEqual(popup.GetChild("accept").GetText(), localeInfo.UI_CANCEL)
        popup.Open("Again", 0, "OK")
        self.assertEqual(popup.GetChild("accept").GetText(), "OK")
        popup.Close()
        self.assertFalse(popup.IsShow())

    def test_close_events(self):
        popup, runs = self.stream.popupWindow, []
        popup.Open("first", lambda: runs.append("first"))
        popup.Open("second", lambda: runs.append("second"))
        self.assertEqual(runs, ["first"])
        popup.Close()
        for close in (popup.Close, popup.OnPressEscapeKey, popup.OnIMEReturn):
            with self.subTest(close=close.__name__):
                del runs[:]
                popup.Open("message", lambda: runs.append("closed"))
                close()
                self.assertEqual(runs, ["closed"])
                self.assertFalse(popup.IsShow())
        popup.CloseEvent = lambda: runs.append("dropped")
        popup.Close()
        self.assertEqual((runs, popup.CloseEvent), (["closed"], 0))

    def test_a_close_event_that_opens_again_loses_its_own_event(self):
        popup, runs = self.stream.popupWindow, []

        def reopen():
            runs.append("reopen")
            popup.Open("next", lambda: runs.append("never"))
        popup.Open("first", reopen)
        popup.Close()
        self.assertTrue(popup.IsShow())
        self.assertEqual(popup.GetChild("message").GetText(), "next")
        popup.Close()
        self.assertEqual(runs, ["reopen"])

    def test_the_accept_button_closes_the_dialog(self):
        popup, runs = self.stream.popupWindow, []
        popup.Open("message", lambda: runs.append("closed"), "OK")
        x, y = popup.GetChild("accept").GetGlobalPosition()
        fx.click(x + 5, y + 5)
        self.assertEqual(runs, ["closed"])


class DebugWindowTest(StreamTestCase):
    def setUp(self):
        StreamTestCase.setUp(self)
        # The workbench as a development build has it, whatever build runs the tests.
        buildContext = overridden(app, DEVELOPMENT_BUILD=1)
        buildContext.__enter__()
        self.addCleanup(buildContext.__exit__, None, None, None)
        self.workbench = networkModule.DebugWindow(self.stream)
        self.errors = []
        traceContext = overridden(
            dbg,
            TraceError=self.errors.append,
            LogBox=lambda text,
            *caption: self.errors.append(text))
        traceContext.__enter__()
        self.addCleanup(traceContext.__exit__, None, None, None)
        self.workbench.Open()
        self.addCleanup(self.workbench.Close)

    def drag(self, start, end):
        fx.move(*start)
        self.workbench.OnMouseLeftButtonDown()
        fx.move(*end)
        self.workbench.OnMouseLeftButtonUp()

    def test_without_a_layout_file_the_workbench_says_so_and_keeps_working(self):
        self.assertEqual(len([line for line in self.errors if line.startswith("MakeWindow::LoadWindow Error: ")]), 1)
        self.assertTrue(self.workbench.blackboard.IsShow())
        self.assertEqual(self.workbench.debugtips.GetText(), "ScreenWidth {}, ScreenHeight {}, MouseX {}, MouseY {}")

    def test_selections(self):
        cases = [((120, 80), (300, 200), "Selected Box: Pos [120, 80] Des [300, 200] Size [180, 120]"),
                 ((300, 80), (120, 200), "Selected Box: Pos [120, 200] Des [300, 80] Size [180, -120]"),
                 ((50, 50), (50, 50), None), ((0, 0), (30, 30), None)]
        for start, end, text in cases:
            with self.subTest(start=start, end=end):
                self.drag(start, end)
                self.assertEqual(self.workbench.squaretips.IsShow(), text is not None)
                self.assertEqual(self.workbench.squarebox.IsShow(), text is not None)
                if text:
                    self.assertEqual(self.workbench.squaretips.GetText(), text)

    def test_keys(self):
        workbench = self.workbench
        self.assertTrue(workbench.OnKeyDown(app.DIK_F6))
        self.assertTrue(workbench.OnKeyDown(app.DIK_F6))
        self.assertEqual(self.errors[-2:], ["AutoUpdate disabled", "AutoUpdate activated"])
        self.assertEqual(workbench.updatetips.GetText(), "AUTOREFRESH STATUS: ON")
        workbench.OnKeyDown(app.DIK_F7)
        self.assertFalse(workbench.infotips.IsShow())
        self.drag((10, 10), (40, 40))
        self.assertTrue(workbench.squaretips.IsShow())
        workbench.OnKeyDown(app.DIK_F7)
        self.assertTrue(all(tip.IsShow() for tip in (workbench.infotips, workbench.updatetips, workbench.debugtips)))
        self.assertTrue(workbench.OnKeyDown(app.DIK_A))

    def test_a_layout_file_in_the_working_folder_is_loaded_and_bound(self):
        layout = ("window = {'x': 0, 'y': 0, 'width': 100, 'height': 100, 'children': ({'name': 'probe', 'type': 'bar',"
                  " 'x': 10, 'y': 10, 'width': 20, 'height': 20},)}\n")
        with open("DebugWindow.py", "w") as stream:
            stream.write(layout)
        self.addCleanup(os.remove, "DebugWindow.py")
        self.workbench.OnKeyDown(app.DIK_F5)
        probe = self.workbench.GetChild("probe")
        self.assertEqual(probe.OnMouseLeftButtonUp, self.workbench.OnMouseLeftButtonUp)
        with overridden(app, DEVELOPMENT_BUILD=0):
            self.workbench.Refresh()
        self.assertIn("MakeWindow::LoadWindow Error: layout files on disk are read by development builds only",
                      self.errors)
        self.assertFalse(self.workbench.IsChild("probe"))

    def test_the_first_frame_reloads_the_layout_and_binds_its_elements(self):
        with open("DebugWindow.py", "w") as stream:
            stream.write("window = {'x': 0, 'y': 0, 'width': 50, 'height': 50, 'children': "
                         "({'name': 'probe', 'type': 'bar', 'x': 1, 'y': 1, 'width': 5, 'height': 5},)}\n")
        self.addCleanup(os.remove, "DebugWindow.py")
        self.assertTrue(self.workbench.OnUpdate())
        probe = self.workbench.GetChild("probe")
        self.assertEqual(probe.OnMouseLeftButtonDown, self.workbench.OnMouseLeftButtonDown)
        self.assertGreater(self.workbench.lastUpdate, 1)
        self.assertTrue(self.workbench.debugtips.GetText().startswith("ScreenWidth 800, ScreenHeight 600, X "))

    def test_the_exit_key_ends_the_program(self):
        self.stream.SetPhaseWindow(self.workbench)
        self.stream.popupWindow.Open("message")
        self.assertTrue(self.workbench.OnPressExitKey())
        self.assertFalse(self.stream.popupWindow.IsShow())
        frames(FADE_FRAMES)
        self.assertEqual(self.exits, ["Exit"])


class PictureTest(StreamTestCase):
    def test_the_curtain_half_down_and_the_popup_above_it(self):
        background = ui.Bar()
        background.SetSize(WIDTH, HEIGHT)
        background.SetColor(0xFF2060A0)
        background.Show()
        self.stream.SetPhaseWindow(self.window("a"))
        frames(FADE_FRAMES + 1)
        self.stream.SetPhaseWindow(self.window("b"))
        frames(3)
        self.stream.popupWindow.Open("Connecting", 0, "OK")
        fx.moveAway()
        fx.frame()
        width, height, argb = grpTestDevice.ReadPixels()
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        # Little-endian ARGB words are B, G, R, A in memory; the picture keeps R, G, B.
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = argb[2::4], argb[1::4], argb[0::4]
        rows = [bytes(rgb[y * width * 3:(y + 1) * width * 3]) for y in range(height)]
        if os.environ.get("CLIENT_UPDATE_PICTURES"):
            writePng(PICTURE, WIDTH, HEIGHT, rows)
        width, height, kept = readPng(PICTURE)
        self.assertEqual((width, height), (WIDTH, HEIGHT))
        differing = sum(1 for row, keptRow in zip(rows, kept) for a, b in zip(row, keptRow)
                        if abs(a - b) > CHANNEL_TOLERANCE)
        self.assertEqual(differing, 0)
        # Four frames into the fade the curtain lets 40 % through, over the phase windows and the
        # popup alike: the blue background and the popup's grey button, both darkened.
        self.assertTrue(fx.near(fx.pixel(20, 20), 0xFF0D2640, 8))
        self.assertTrue(fx.near(fx.pixel(400, 314), 0xFF333333, 8))


if __name__ == "__main__":
    unittest.main()
