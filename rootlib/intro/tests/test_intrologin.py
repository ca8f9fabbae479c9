"""The login phase window on the sample data set's layout file, driven through the real phase
machine and its popup: the server and channel boards with channel states and the channel memory
file, the login request with every answer of the account and game servers, the saved-account
board, the login-information file (never a password from it, a locale only from the language
list), the automatic re-login and the countdown dialog."""
import builtins
import contextlib
import gc
import os
import unittest

import app
import dbg
import ime
import net
import pack
import ServerStateChecker
import snd
from configfixture import overridden  # the real locale texts, before the modules that read them
import controlfixture as fx
import phasefixture as px
from bootstrapfixture import SAMPLE
from uifixture import ui, MISSING

import constInfo
import localeInfo
import networkModule
import serverInfo
import uiScriptLocale

import introLogin

WIDTH, HEIGHT = 800, 600

# The texts the window reads, each its own key name, so that a popup names what it shows.
GAME_KEYS = (
    "LOGIN_INPUT_ID", "LOGIN_INPUT_PASSWORD", "LOGIN_CONNETING", "LOGIN_CONNECT_SUCCESS", "LOGIN_PROCESSING",
    "LOGIN_CONNECT_FAILURE", "LOGIN_FAILURE_UNKNOWN", "LOGIN_FAILURE_TIMEOUT", "LOGIN_FAILURE_ALREAY",
    "LOGIN_FAILURE_NOT_EXIST_ID", "LOGIN_FAILURE_WRONG_PASSWORD", "LOGIN_FAILURE_TOO_MANY_USER",
    "LOGIN_FAILURE_SHUTDOWN", "LOGIN_FAILURE_REPAIR_ID", "LOGIN_FAILURE_BLOCK_ID",
    "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER", "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE",
    "LOGIN_FAILURE_BE_SAME_KEY", "LOGIN_FAILURE_NOT_AVAIL", "LOGIN_FAILURE_NOBILL", "LOGIN_FAILURE_BLOCK_LOGIN",
    "LOGIN_FAILURE_WEB_BLOCK", "LOGIN_FAILURE_WRONG_SOCIALID", "LOGIN_FAILURE_SHUTDOWN_TIME", "LOGIN_FAILURE_SERVER",
    "LOGIN_FAILURE_CLIENT_VERSION", "LOGIN_FAILURE_HWID", "LOGIN_FAILURE_PIN", "CHANNEL_SELECT_REGION",
    "CHANNEL_SELECT_SERVER", "CHANNEL_SELECT_CHANNEL", "CHANNEL_NOTIFY_FULL", "CHANNEL_EMPTY_SERVER",
    "CHANNEL_PVP", "CHANNEL_NOT_FIND_INFO", "SECOND", "LOGIN_SAVED_ACCOUNT_UNREADABLE",
)
INTERFACE_KEYS = ("LOGIN_SELECT_SERVER", "LOGIN_EXIT", "LOGIN_SELECT_BUTTON", "LOGIN_ID", "LOGIN_PASSWORD",
                  "LOGIN_PIN", "LOGIN_CONNECT", "OK", "SAVE_ACCOUNT_TITLE", "SAVE_ACCOUNT_SAVE")

# Status, text, follow-up (None: back to the password field) and the re-login delay (None: never).
FAILURES = (
    ("ALREADY", "LOGIN_FAILURE_ALREAY", None, 1),
    ("NOID", "LOGIN_FAILURE_NOT_EXIST_ID", None, 10),
    ("WRONGPWD", "LOGIN_FAILURE_WRONG_PASSWORD", "disconnect", 5),
    ("FULL", "LOGIN_FAILURE_TOO_MANY_USER", None, 60),
    ("SHUTDOWN", "LOGIN_FAILURE_SHUTDOWN", None, 60),
    ("REPAIR", "LOGIN_FAILURE_REPAIR_ID", None, 10),
    ("BLOCK", "LOGIN_FAILURE_BLOCK_ID", None, 10),
    ("WRONGMAT", "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER", None, 10),
    ("QUIT", "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE", "exit", 10),
    ("BESAMEKEY", "LOGIN_FAILURE_BE_SAME_KEY", None, 10),
    ("NOTAVAIL", "LOGIN_FAILURE_NOT_AVAIL", None, 10),
    ("NOBILL", "LOGIN_FAILURE_NOBILL", None, 10),
    ("BLKLOGIN", "LOGIN_FAILURE_BLOCK_LOGIN", None, 10),
    ("WEBBLK", "LOGIN_FAILURE_WEB_BLOCK", None, 10),
    ("BADSCLID", "LOGIN_FAILURE_WRONG_SOCIALID", None, 10),
    ("AGELIMIT", "LOGIN_FAILURE_SHUTDOWN_TIME", None, 10),
    ("NOSERVER", "LOGIN_FAILURE_SERVER", None, 60),
    ("NOCLIENT", "LOGIN_FAILURE_CLIENT_VERSION", None, 10),
    ("BLOCK_RO", "LOGIN_FAILURE_HWID", None, None),
    ("NOPIN", "LOGIN_FAILURE_PIN", None, 10),
    ("ABC", "LOGIN_FAILURE_UNKNOWNABC", None, 10),
)

NOW = 1000000

LANGUAGES = ("tr", "en", "ro", "de", "pl", "cz", "es", "fr", "hu", "it", "pt")
FLAG_COLOURS = {"n": 0xFF20A020, "h": 0xFF2020C0, "d": 0xFFC02020}
SERVER = serverInfo.REGION_DICT[0][1]


class Aborted(Exception):
    pass


def setUpModule():
    global _contexts
    # The working folder is the test's own client folder, which also stands for the packs.
    fx.startDevice(WIDTH, HEIGHT)
    px.drawDialogPictures()
    # The packs: the sample data set's layout file and button pictures, as its generator writes
    # them (names in lower case, as the pack index keeps them).
    for name, content in SAMPLE.login_layout.files().items():
        path = name.lower()
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "wb") as stream:
            stream.write(content if isinstance(content, bytes) else content.encode("cp1252"))
    os.makedirs("Data", exist_ok=True)
    # The language bar's flags, before any window asks for them (the engine remembers a picture
    # it could not find).
    os.makedirs("locale/common/ui/bayrak", exist_ok=True)
    for code in LANGUAGES:
        for state, colour in FLAG_COLOURS.items():
            with open("locale/common/ui/bayrak/%s_%s.png" % (code, state), "wb") as stream:
                stream.write(SAMPLE.sample_images.png(38, 26, colour))
    _contexts = [
        # Layout files come from the packs only; here the folder stands for them.
        overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_PackFile),
        px.configured(), overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1),
        overridden(localeInfo, **{key: key for key in GAME_KEYS}, CHANNEL_NORMAL="CHANNEL_NORMAL %d"),
        overridden(uiScriptLocale, **{key: key for key in INTERFACE_KEYS}, SAVE_ACCOUNT_CONNECT="Slot %s",
                   SAVE_ACCOUNT_CONNECT2="Account %s"),
    ]
    for context in _contexts:
        context.__enter__()


def _PackFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def tearDownModule():
    for context in reversed(_contexts):
        context.__exit__(None, None, None)
    gc.collect()
    fx.stopDevice()


def popupText(stream):
    return stream.popupWindow.GetChild("message").GetText() if stream.popupWindow.IsShow() else None


class LoginTestCase(unittest.TestCase):
    def setUp(self):
        self.calls = px.Calls({"GetGlobalTimeStamp": lambda: self.now})
        self.now = NOW
        self.errors = []
        self.aborts = []
        for channel in SERVER["channel"].values():
            channel["state"] = serverInfo.STATE_NONE
        if os.path.exists("Data/channel.inf"):
            os.remove("Data/channel.inf")
        if os.path.exists("loginInfo.xml"):
            os.remove("loginInfo.xml")

        def abort(title):
            self.aborts.append(title)
            raise Aborted(title)
        calls = self.calls
        contexts = [
            overridden(app, Exit=calls.Exit, GetGlobalTimeStamp=calls.GetGlobalTimeStamp, ShowCursor=calls.ShowCursor,
                       HideCursor=calls.HideCursor, ForceSetLocale=calls.ForceSetLocale,
                       SetGuildMarkPath=calls.SetGuildMarkPath, SetGuildSymbolPath=calls.SetGuildSymbolPath),
            overridden(net, SetLoginInfo=calls.SetLoginInfo, ConnectToAccountServer=calls.ConnectToAccountServer,
                       ConnectTCP=calls.ConnectTCP, Disconnect=calls.Disconnect,
                       SetPacketSequenceMode=calls.SetPacketSequenceMode, SetMarkServer=calls.SetMarkServer),
            overridden(ServerStateChecker, Create=calls.CheckerCreate, Initialize=calls.CheckerInitialize,
                       AddChannel=calls.AddChannel, Request=calls.Request, Update=calls.CheckerUpdate),
            overridden(snd, PlaySound=calls.PlaySound, FadeInMusic=calls.FadeInMusic, FadeOutMusic=calls.FadeOutMusic),
            overridden(dbg, TraceError=self.errors.append),
            overridden(__import__("exception"), Abort=abort),
            overridden(constInfo, AUTO_LOGIN=False, AUTO_LOGIN_DATA=[0, 0, "", "", 0, 0, 0, "", 0, 0, 0, -1, -1, -1]),
            overridden(constInfo.SAB, storeType=constInfo.SAB.ST_CACHE, accData={}),
            # The pace of automatic logins outlives the windows: each test starts with none.
            overridden(introLogin._AutoLoginPace, attempts=0, last=0),
        ]
        for context in contexts:
            context.__enter__()
            self.addCleanup(context.__exit__, None, None, None)
        self.stream = networkModule.MainStream()
        self.stream.Create()
        self.stream.SetPhaseWindow = calls.SetPhaseWindow
        self.addCleanup(self.destroy)
        self.window = None

    def destroy(self):
        if self.window is not None:
            self.window.Close()
            self.window = None
        # The engine holds the last login window registered until another takes its place.
        net.SetPhaseWindow(net.PHASE_WINDOW_LOGIN, 0)
        net.SetAccountConnectorHandler(0)
        self.stream.Destroy()
        net.SetHandler(0)
        # The records hold the windows they were given; the windows go with the test.
        self.calls.calls.clear()
        self.stream = None
        gc.collect()

    def openWindow(self):
        self.window = introLogin.LoginWindow(self.stream)
        self.window.Open()
        return self.window

    def child(self, name):
        return self.window.GetChild(name)

    def pickChannel(self, channelID=1, state=None):
        """Selects the server row and the channel row, with the channel state the checker gave."""
        window = self.window
        window.serverList.SelectItem(0)
        if state is not None:
            window.NotifyChannelState(10 + channelID, state)
        for index in range(window.channelList.GetItemCount()):
            if window.channelList.keyDict[index] == channelID:
                window.channelList.SelectItem(index)

    def confirm(self, channelID=1, state=None):
        self.pickChannel(channelID, state)
        self.window._LoginWindow__OnClickSelectServerButton()

    def login(self, id="hero", pwd="secret", pin="1234"):
        # The typed texts live in the input editor while a field has the focus; the test's
        # editor stand-in keeps none, so the texts are set on unfocused fields.
        self.window.KillInputFocus()
        self.window.idEditLine.SetText(id)
        self.window.pwdEditLine.SetText(pwd)
        self.window.pinEditLine.SetText(pin)
        self.window._LoginWindow__OnClickLoginButton()


class OpenTest(LoginTestCase):
    def test_open_binds_the_layout_and_shows_the_server_board(self):
        window = self.openWindow()
        self.assertEqual((window.GetWidth(), window.GetHeight(), window.GetWindowName()),
                         (WIDTH, HEIGHT, "LoginWindow"))
        for attribute, kind in (("serverBoard", ui.ThinBoard), ("serverList", ui.ListBox), ("channelList", ui.ListBox),
                                ("serverSelectButton", ui.Button), ("serverExitButton", ui.Button),
                                ("connectBoard", ui.ThinBoard), ("loginBoard", ui.ThinBoard),
                                ("idEditLine", ui.EditLine), ("pwdEditLine", ui.EditLine), ("pinEditLine", ui.EditLine),
                                ("serverInfo", ui.TextLine), ("selectConnectButton", ui.Button),
                                ("loginButton", ui.Button), ("loginExitButton", ui.Button),
                                ("saveAccountBoard", ui.ThinBoard)):
            self.assertIsInstance(getattr(window, attribute), kind, attribute)
        self.assertIsNone(window.virtualKeyboard)
        self.assertTrue(window.IsShow())
        self.assertTrue(window.serverBoard.IsShow())
        for hidden in (window.connectBoard, window.loginBoard, window.background_th1, window.background_th2,
                       window.saveAccountBoard):
            self.assertFalse(hidden.IsShow())
        self.assertEqual(window.serverList.textDict, {0: "  01. " + SERVER["name"]})
        # Nothing remembered: no server row selected, no state query, no channel rows.
        self.assertEqual((window.serverList.selectedLine, window.channelList.GetItemCount()), (-1, 0))
        self.assertEqual(self.calls.named("Request"), [])
        self.assertEqual(self.calls.named("CheckerCreate"), [(window,)])
        self.assertEqual(self.calls.named("FadeInMusic"), [("Data/BGM/login_window.mp3",)])
        self.assertEqual(self.calls.named("ShowCursor"), [()])
        self.assertEqual(window.autoConnector, NOW)
        self.assertEqual(set(window.loginFailureMsgDict), {status for status, _, _, _ in FAILURES} - {"ABC"})

    def test_the_brackets_are_kept_out_of_the_fields_while_the_window_is_open(self):
        excepted = []
        with overridden(ime, AddExceptKey=excepted.append, ClearExceptKey=lambda: excepted.append("clear")):
            window = self.openWindow()
            self.assertEqual(excepted, [91, 93])
            window.Close()
            self.window = None
        self.assertEqual(excepted, [91, 93, "clear"])

    def test_close_releases_the_elements_and_the_state_query(self):
        window = self.openWindow()
        window.Close()
        self.window = None
        self.assertFalse(window.IsShow())
        for attribute in ("connectBoard", "loginBoard", "idEditLine", "pwdEditLine", "pinEditLine", "serverBoard",
                          "serverList", "channelList", "saveAccountBoard", "loginFailureFuncDict"):
            self.assertIsNone(getattr(window, attribute), attribute)
        self.assertEqual(len(self.calls.named("CheckerInitialize")), 1)
        self.assertEqual(self.calls.named("FadeOutMusic"), [("Data/BGM/login_window.mp3",)])
        self.assertEqual(self.calls.named("HideCursor"), [()])

    def test_a_layout_without_the_pin_field_ends_the_client(self):
        layout = "locale/common/ui/loginwindow.py"
        with open(layout) as stream:
            original = stream.read()
        self.addCleanup(lambda: open(layout, "w").write(original))
        with open(layout, "w") as stream:
            stream.write(original.replace('"Pin_EditLine"', '"Pin_Missing"'))
        with self.assertRaises(Aborted):
            self.openWindow()
        self.window = None
        self.assertEqual(self.aborts, ["LoginWindow.__LoadScript.BindObject"])

    def test_exit_buttons_and_the_exit_key_end_the_phase(self):
        window = self.openWindow()
        window.serverExitButton.eventFunc()
        self.stream.popupWindow.Open("notice", self.calls.Closed)
        self.assertTrue(window.OnPressExitKey())
        self.assertEqual(self.calls.named("SetPhaseWindow"), [(0,), (0,)])
        self.assertEqual(self.calls.named("Closed"), [()])

    def test_the_account_server_closing_shows_a_notice_that_ends_the_client(self):
        self.openWindow().OnExit()
        self.assertEqual(popupText(self.stream), "LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE")
        self.stream.popupWindow.Close()
        self.assertEqual(self.calls.named("Exit"), [()])


class BoardPlacementTest(LoginTestCase):
    def test_the_login_board_stays_just_above_the_saved_account_board_at_every_screen_size(self):
        import wndMgr
        for width, height in ((800, 600), (1024, 768), (1280, 1024)):
            with self.subTest(size=(width, height)), \
                    overridden(wndMgr, GetScreenWidth=lambda: width, GetScreenHeight=lambda: height):
                window = self.openWindow()
                login = window.GetChild("LoginBoard")
                connect = window.GetChild("ConnectBoard")
                loginBottom = login.GetLocalPosition()[1] + login.GetHeight()
                self.assertEqual(window.saveAccountBoard.GetLocalPosition()[1] - loginBottom, 13)
                self.assertEqual(login.GetLocalPosition()[1] - connect.GetLocalPosition()[1], 40)
                self.window.Close()
                self.window = None


class ServerBoardTest(LoginTestCase):
    def test_selecting_the_server_queries_every_channel_and_lists_them(self):
        window = self.openWindow()
        window.serverList.SelectItem(0)
        self.assertEqual(self.calls.named("AddChannel"),
                         [(10 + index, SERVER["channel"][index]["ip"], SERVER["channel"][index]["tcp_port"])
                          for index in range(4)])
        self.assertEqual(len(self.calls.named("Request")), 1)
        self.assertEqual(window.channelList.textDict[2], " %s %s" %
                         (SERVER["channel"][2]["name"], serverInfo.STATE_NONE))

    def test_channel_states_show_their_texts_and_keep_the_selection(self):
        window = self.openWindow()
        self.pickChannel(2)
        for code, text in ((1, serverInfo.STATE_DICT[1]), (3, serverInfo.STATE_DICT[3]), (7, serverInfo.STATE_NONE)):
            window.NotifyChannelState(12, code)
            self.assertEqual(SERVER["channel"][2]["state"], text)
            self.assertEqual(window.channelList.textDict[2], " %s %s" % (SERVER["channel"][2]["name"], text))
            self.assertEqual(window.channelList.GetSelectedItem(), 2)

    def test_a_state_for_an_unknown_channel_is_logged_and_dropped(self):
        window = self.openWindow()
        self.pickChannel(2)
        rows = dict(window.channelList.textDict)
        for key in (1042, 19, 991):
            with self.subTest(key=key):
                del self.errors[:]
                window.NotifyChannelState(key, 1)
                self.assertEqual(self.errors, ["LoginWindow.NotifyChannelState - %s (key %d)"
                                               % (localeInfo.CHANNEL_NOT_FIND_INFO, key)])
        self.assertEqual(self.aborts, [])
        self.assertEqual(window.channelList.textDict, rows)
        self.assertEqual(window.channelList.GetSelectedItem(), 2)

    def test_confirming_a_channel_sets_the_target_and_remembers_it(self):
        window = self.openWindow()
        self.confirm(channelID=3, state=1)
        with open("Data/channel.inf") as stream:
            self.assertEqual(stream.read(), "1 3 0")
        channel = SERVER["channel"][3]
        auth = serverInfo.REGION_AUTH_SERVER_DICT[0][1]
        self.assertEqual((self.stream.addr, self.stream.port, self.stream.account_addr, self.stream.account_port),
                         (channel["ip"], channel["tcp_port"], auth["ip"], auth["port"]))
        caption = "%s, %s " % (SERVER["name"], channel["name"])
        self.assertEqual(window.serverInfo.GetText(), caption)
        self.assertEqual(net.GetServerInfo(), caption.strip())
        self.assertEqual(self.calls.named("SetMarkServer"), [(serverInfo.MARKADDR_DICT[10]["ip"],
                                                              serverInfo.MARKADDR_DICT[10]["tcp_port"])])
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[11:14], [0, 1, 3])
        self.assertFalse(window.serverBoard.IsShow())
        for shown in (window.connectBoard, window.loginBoard, window.background_th1, window.background_th2,
                      window.saveAccountBoard):
            self.assertTrue(shown.IsShow())
        self.assertTrue(window.idEditLine.IsFocus())

    def test_refusals_of_the_choice(self):
        window = self.openWindow()
        window._LoginWindow__OnClickSelectServerButton()
        self.assertEqual(popupText(self.stream), "CHANNEL_SELECT_SERVER")
        self.stream.popupWindow.Close()
        self.confirm(channelID=2, state=3)
        self.assertEqual(popupText(self.stream), "CHANNEL_NOTIFY_FULL")
        self.assertFalse(os.path.exists("Data/channel.inf"))
        self.assertEqual(self.stream.GetConnectAddr(), "")
        self.assertTrue(window.serverBoard.IsShow())

    def test_an_offline_channel_can_be_confirmed(self):
        window = self.openWindow()
        self.confirm(channelID=0, state=0)
        self.assertTrue(window.loginBoard.IsShow())

    def test_return_on_the_server_board_confirms(self):
        window = self.openWindow()
        self.pickChannel(1)
        self.assertTrue(window.serverBoard.OnKeyUp(app.DIK_F1))
        self.assertTrue(window.serverBoard.IsShow())
        self.assertTrue(window.serverBoard.OnKeyUp(app.DIK_RETURN))
        self.assertTrue(window.loginBoard.IsShow())
        self.assertTrue(window.serverBoard.OnKeyUp(app.DIK_RETURN))

    def test_boards_switch_back_and_forth(self):
        window = self.openWindow()
        self.confirm(1)
        window.selectConnectButton.eventFunc()
        self.assertTrue(window.serverBoard.IsShow())
        self.assertFalse(window.loginBoard.IsShow())
        self.assertEqual(window.channelList.GetSelectedItem(), 1)
        window.serverExitButton.eventFunc()
        self.assertTrue(window.loginBoard.IsShow())
        self.assertEqual(self.calls.named("SetPhaseWindow"), [])

    def test_channel_memory_survives_a_restart(self):
        window = self.openWindow()
        self.confirm(2)
        window.Close()
        self.window = None
        # A new run: the auto-login record starts empty, the file is all that is left.
        constInfo.AUTO_LOGIN_DATA[11:14] = [-1, -1, -1]
        stream = self.stream
        self.stream = networkModule.MainStream()
        self.stream.Create()
        self.stream.SetPhaseWindow = self.calls.SetPhaseWindow
        stream.Destroy()
        window = self.openWindow()
        self.assertEqual(window.serverList.GetSelectedItem(), 1)
        self.assertEqual(window.channelList.GetItemCount(), 4)
        self.assertEqual(window._LoginWindow__LoadChannelInfo(), (0, 1, 2))

    def test_the_channel_memory_file(self):
        window = self.openWindow()
        for content, expected in (("1 2 0", (0, 1, 2)), ("1 2", (-1, -1, -1)), ("a b c", (-1, -1, -1)),
                                  ("1 2 0 4", (-1, -1, -1)), ("", (-1, -1, -1)), (None, (-1, -1, -1))):
            if content is None:
                os.remove("Data/channel.inf")
            else:
                with open("Data/channel.inf", "w") as stream:
                    stream.write(content)
            self.assertEqual(window._LoginWindow__LoadChannelInfo(), expected, content)


class LoginRequestTest(LoginTestCase):
    def test_empty_fields_are_asked_for(self):
        window = self.openWindow()
        self.confirm(1)
        for fields, text, focused in ((("", "pw", "1"), "LOGIN_INPUT_ID", "idEditLine"),
                                      (("id", "", "1"), "LOGIN_INPUT_PASSWORD", "pwdEditLine"),
                                      (("id", "pw", ""), "LOGIN_INPUT_PASSWORD", "pinEditLine")):
            self.login(*fields)
            self.assertEqual(popupText(self.stream), text)
            self.stream.popupWindow.Close()
            self.assertTrue(getattr(window, focused).IsFocus(), focused)
        self.assertEqual(self.calls.named("ConnectToAccountServer"), [])

    def test_a_login_hands_the_account_to_the_stream_and_connects(self):
        window = self.openWindow()
        self.confirm(1)
        self.login()
        self.assertEqual(self.calls.named("SetPacketSequenceMode"), [()])
        self.assertEqual(self.calls.named("SetLoginInfo"), [("hero", "secret", serverInfo.CLIENT_VERSION, "1234")])
        channel = SERVER["channel"][1]
        auth = serverInfo.REGION_AUTH_SERVER_DICT[0][1]
        self.assertEqual(self.calls.named("ConnectToAccountServer"),
                         [(channel["ip"], channel["tcp_port"], auth["ip"], auth["port"])])
        self.assertEqual(popupText(self.stream), "LOGIN_CONNETING")
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[2:4] + constInfo.AUTO_LOGIN_DATA[7:8], ["hero", "secret", "1234"])
        # The password reaches no log.
        self.assertFalse([line for line in self.errors if "secret" in line])
        # The engine's progress reports replace the notice.
        window.OnHandShake()
        self.assertEqual(popupText(self.stream), "LOGIN_CONNECT_SUCCESS")
        window.OnLoginStart()
        self.assertEqual(popupText(self.stream), "LOGIN_PROCESSING")
        self.assertEqual(self.calls.named("PlaySound"), [("sound/ui/loginok.wav",)])

    def test_every_login_failure_shows_its_notice(self):
        window = self.openWindow()
        for status, text, followUp, delay in FAILURES:
            window.pwdEditLine.KillFocus()
            self.calls.calls.clear()
            window.OnLoginFailure(status)
            self.assertEqual(popupText(self.stream), text, status)
            self.assertEqual(window.autoConnector, -1 if delay is None else NOW + delay, status)
            self.assertEqual(self.calls.named("PlaySound"), [("sound/ui/loginfail.wav",)])
            self.stream.popupWindow.Close()
            self.assertEqual(self.calls.named("Disconnect"), [()] if followUp == "disconnect" else [], status)
            self.assertEqual(self.calls.named("Exit"), [()] if followUp == "exit" else [], status)
            if followUp != "exit":
                self.assertTrue(window.pwdEditLine.IsFocus(), status)

    def test_a_failed_connection_is_shown_and_arms_the_re_login(self):
        window = self.openWindow()
        window.OnConnectFailure()
        self.assertEqual(popupText(self.stream), "LOGIN_CONNECT_FAILURE")
        self.assertEqual(window.autoConnector, NOW)
        self.assertEqual(self.calls.named("PlaySound"), [("sound/ui/loginfail.wav",)])
        window.isNowCountDown = True
        self.stream.popupWindow.Close()
        window.OnConnectFailure()
        self.assertIsNone(popupText(self.stream))

    def test_with_the_client_logged_in_every_failure_ends_it(self):
        window = self.openWindow()
        with overridden(app, loggined=True):
            window.OnLoginFailure("NOID")
            self.stream.popupWindow.Close()
        self.assertEqual(self.calls.named("Exit"), [()])

    def test_a_notice_replacing_the_connecting_notice_runs_its_follow_up_first(self):
        window = self.openWindow()
        self.confirm(1)
        self.login()
        window.pwdEditLine.KillFocus()
        window.OnLoginFailure("NOID")
        self.assertTrue(window.pwdEditLine.IsFocus())


@contextlib.contextmanager
def registryStore(store):
    """The saved-account table kept in the registry, which the dictionary stands for."""
    with overridden(constInfo.SAB, storeType=constInfo.SAB.ST_REGISTRY), \
            overridden(constInfo, GetWinRegKeyValue=lambda path, name: store.get(name),
                       SetWinRegKeyValue=lambda path, name, value: store.__setitem__(name, value),
                       DelWinRegKeyValue=lambda path, name: store.pop(name, None) is not None):
        yield


class SavedAccountTest(LoginTestCase):
    def buttons(self, slot):
        return [
            self.child(
                pattern %
                slot) for pattern in (
                constInfo.SAB.btnName["Save"],
                constInfo.SAB.btnName["Access"],
                constInfo.SAB.btnName["Remove"])]

    def test_an_empty_table_shows_sixteen_save_buttons_in_two_columns(self):
        window = self.openWindow()
        board = window.saveAccountBoard
        self.assertEqual(board.GetLocalPosition(), ((WIDTH - 251) // 2, HEIGHT - 317))
        self.assertEqual((board.GetWidth(), board.GetHeight()), (253, 186))
        for slot in range(16):
            save, access, remove = self.buttons(slot)
            self.assertEqual((save.IsShow(), access.IsShow(), remove.IsShow()), (True, False, False))
            self.assertEqual(save.GetLocalPosition(), (28 if slot % 2 == 0 else 128, 10 + slot // 2 * 21))
        self.assertFalse(self.child("SaveAccountTitle").IsShow())

    def test_save_access_and_remove(self):
        window = self.openWindow()
        self.confirm(1)
        self.login("knight", "pw5", "55")
        self.stream.popupWindow.Close()
        self.buttons(5)[0].eventFunc(*self.buttons(5)[0].eventArgs)
        self.assertEqual(constInfo.SAB.accData, {5: ("knight", "pw5", "55")})
        save, access, remove = self.buttons(5)
        self.assertEqual((save.IsShow(), access.IsShow(), remove.IsShow()), (False, True, True))
        self.assertEqual((access.GetLocalPosition(), remove.GetLocalPosition()), ((128, 52), (229, 54)))
        self.assertEqual(access.GetText(), "Account knight")
        # F6 reaches slot 5: the fields are filled, the channel confirmed and the login started.
        self.calls.calls.clear()
        for field in (window.idEditLine, window.pwdEditLine, window.pinEditLine):
            field.SetText("")
        self.assertTrue(window.OnKeyDown(app.DIK_F1 + 5))
        self.assertEqual(self.calls.named("SetLoginInfo"), [("knight", "pw5", serverInfo.CLIENT_VERSION, "55")])
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[0], 5)
        # An empty slot's key does nothing.
        self.calls.calls.clear()
        self.assertTrue(window.OnKeyDown(app.DIK_F1 + 2))
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        remove.eventFunc(*remove.eventArgs)
        self.assertEqual(constInfo.SAB.accData, {})
        self.assertEqual((save.IsShow(), access.IsShow(), remove.IsShow()), (True, False, False))

    def test_saving_needs_every_field(self):
        window = self.openWindow()
        self.confirm(1)
        window.KillInputFocus()
        window.idEditLine.SetText("knight")
        window.pwdEditLine.SetText("pw")
        window.SAB_Click_Save(0)
        self.assertEqual(popupText(self.stream), "LOGIN_INPUT_PASSWORD")
        self.stream.popupWindow.Close()
        self.assertTrue(window.pinEditLine.IsFocus())
        self.assertEqual(constInfo.SAB.accData, {})
        window.SAB_Click_Access(20)
        self.assertEqual(constInfo.AUTO_LOGIN_DATA[0], 20)
        self.assertEqual(self.calls.named("SetLoginInfo"), [])

    def test_the_registry_store_mirrors_the_table(self):
        store = {"slot03_id": "a", "slot03_pwd": "b", "slot03_pin": "c", "slot04_id": "x", "slot04_pwd": "y"}
        with registryStore(store):
            window = self.openWindow()
            # Slot 4 has no PIN: it is not loaded.
            self.assertEqual(constInfo.SAB.accData, {3: ("a", "b", "c")})
            window.SAB_Click_Remove(3)
        self.assertEqual(store, {})

    def test_a_slot_whose_secrets_did_not_open_asks_for_them_again(self):
        # The store gives an empty text for a stored value that did not open.
        store = {"slot03_id": "knight", "slot03_pwd": "", "slot03_pin": ""}
        with registryStore(store):
            window = self.openWindow()
            self.assertEqual(constInfo.SAB.accData, {3: ("knight", "", "")})
            save, access, remove = self.buttons(3)
            self.assertEqual((save.IsShow(), access.IsShow(), access.GetText()), (False, True, "Account knight"))
            self.confirm(1)
            window.KillInputFocus()
            window.pwdEditLine.SetText("typed before")
            window.SAB_Click_Access(3)
            self.assertEqual(self.calls.named("SetLoginInfo"), [])
            self.assertEqual(popupText(self.stream), "LOGIN_INPUT_PASSWORD")
            self.stream.popupWindow.Close()
            self.assertTrue(window.pwdEditLine.IsFocus())
            self.assertEqual((window.idEditLine.GetText(), window.pwdEditLine.GetText()), ("knight", ""))
            # With the secrets typed, the same slot saves them and logs in.
            window.KillInputFocus()
            window.pwdEditLine.SetText("new pw")
            window.pinEditLine.SetText("77")
            window.SAB_Click_Access(3)
            self.assertEqual(self.calls.named("SetLoginInfo"), [("knight", "new pw", serverInfo.CLIENT_VERSION, "77")])
            self.assertEqual(store, {"slot03_id": "knight", "slot03_pwd": "new pw", "slot03_pin": "77"})

    def test_an_unopened_account_name_leaves_the_slot_empty(self):
        store = {"slot03_id": "", "slot03_pwd": "", "slot03_pin": "c"}
        with registryStore(store):
            self.openWindow()
            self.assertEqual(constInfo.SAB.accData, {})


class LoginInfoFileTest(LoginTestCase):
    def writeInfo(self, body, name=None, channel="1"):
        name = SERVER["name"] if name is None else name
        with open("loginInfo.xml", "w", encoding="cp1252") as stream:
            stream.write('<?xml version="1.0" encoding="windows-1252"?>\n<logininfo name="%s" channel_idx="%s">%s'
                         '</logininfo>' % (name, channel, body))

    def test_without_the_file_nothing_is_set(self):
        window = self.openWindow()
        self.assertEqual((window.id, window.pwd, window.pin, window.loginInfo,
                         getattr(app, "loggined")), (None, None, None, True, False))
        self.assertEqual(self.stream.GetConnectAddr(), "")

    def test_the_file_chooses_the_channel_but_never_carries_the_password(self):
        self.writeInfo("<id>hero</id><pwd>plain-secret</pwd><pin>9999</pin><slot>2</slot>")
        window = self.openWindow()
        channel = SERVER["channel"][1]
        self.assertEqual((self.stream.addr, self.stream.port), (channel["ip"], channel["tcp_port"]))
        self.assertEqual(self.stream.GetCharacterSlot(), 2)
        self.assertEqual(self.stream.isAutoLogin, 0)
        self.assertEqual(window.serverInfo.GetText(), "%s, %s " % (SERVER["name"], channel["name"]))
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        self.assertEqual((window.pwdEditLine.GetText(), window.pinEditLine.GetText()), ("", ""))
        self.assertTrue([line for line in self.errors if "not read from this file" in line])
        self.assertFalse([line for line in self.errors if "plain-secret" in line or "9999" in line])

    def test_auto_login_goes_through_a_saved_account(self):
        constInfo.SAB.accData[4] = ("saved", "sealed-pw", "4242")
        self.writeInfo("<account_slot>4</account_slot><auto_login>2</auto_login>")
        window = self.openWindow()
        self.assertEqual(self.calls.named("SetLoginInfo"), [("saved", "sealed-pw", serverInfo.CLIENT_VERSION, "4242")])
        self.assertEqual((self.stream.isAutoLogin, self.stream.isAutoSelect), (2, 2))
        self.assertFalse(window.loginBoard.IsShow())

    def test_auto_login_through_a_slot_whose_password_did_not_open_waits_for_the_player(self):
        constInfo.SAB.accData[4] = ("saved", "", "")
        self.writeInfo("<account_slot>4</account_slot><auto_login>1</auto_login>")
        window = self.openWindow()
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        self.assertEqual((self.stream.isAutoLogin, window.idEditLine.GetText()), (0, "saved"))
        self.assertTrue([line for line in self.errors if "password did not open" in line])
        self.assertEqual(popupText(self.stream), "LOGIN_SAVED_ACCOUNT_UNREADABLE")

    def test_auto_login_through_a_damaged_slot_tells_the_player(self):
        constInfo.SAB.accData.clear()
        self.writeInfo("<account_slot>4</account_slot><auto_login>1</auto_login>")
        self.openWindow()
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        self.assertEqual(self.stream.isAutoLogin, 0)
        self.assertEqual(popupText(self.stream), "LOGIN_SAVED_ACCOUNT_UNREADABLE")

    def test_auto_login_without_a_saved_account_waits_for_the_player(self):
        self.writeInfo("<id>hero</id><pwd>pw</pwd><auto_login>1</auto_login>")
        self.openWindow()
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        self.assertEqual(self.stream.isAutoLogin, 0)
        self.assertTrue([line for line in self.errors if "auto_login needs account_slot" in line])
        self.assertNotEqual(popupText(self.stream), "LOGIN_SAVED_ACCOUNT_UNREADABLE")

    def test_a_locale_is_taken_only_from_the_language_list(self):
        for locale, folder, forced in (("de", "locale/de", True), ("xx", "locale/xx", False),
                                       ("de", "../../etc", False), ("de", "", False), ("de" * 200, "locale/de", False)):
            self.calls.calls.clear()
            self.writeInfo("<locale>%s</locale><locale_dir>%s</locale_dir>" % (locale, folder) if folder else
                           "<locale>%s</locale>" % locale)
            self.openWindow()
            self.assertEqual(self.calls.named("ForceSetLocale"), [(locale, folder)] if forced else [], (locale, folder))
            self.window.Close()
            self.window = None

    def test_broken_files_end_the_reading_quietly(self):
        for content in ("<logininfo", "<other/>"):
            with open("loginInfo.xml", "w") as stream:
                stream.write(content)
            self.openWindow().Close()
            self.window = None
        for name, channel in (("nowhere", "1"), (None, "x"), (None, "9")):
            self.writeInfo("<id>hero</id>", name, channel)
            self.openWindow().Close()
            self.window = None
        self.assertEqual(self.stream.GetConnectAddr(), "")
        self.assertEqual(self.calls.named("SetLoginInfo"), [])


class AutoLoginTest(LoginTestCase):
    def test_the_re_login_restores_the_channel_and_logs_in_once(self):
        window = self.openWindow()
        self.confirm(2)
        self.login()
        self.calls.calls.clear()
        window.OnUpdate()
        self.assertEqual(self.calls.named("SetLoginInfo"), [])
        with overridden(constInfo, AUTO_LOGIN=True):
            window.OnUpdate()
            self.assertEqual(self.calls.named("SetLoginInfo"), [])
            self.now += 1
            window.OnUpdate()
            self.assertEqual(self.calls.named("Disconnect"), [()])
            self.assertEqual(self.calls.named("SetLoginInfo"), [("hero", "secret", serverInfo.CLIENT_VERSION, "1234")])
            self.assertEqual(window.autoConnector, -1)
            self.now += 100
            window.OnUpdate()
        self.assertEqual(len(self.calls.named("SetLoginInfo")), 1)
        self.assertEqual(len(self.calls.named("CheckerUpdate")), 4)

    def test_a_server_that_keeps_closing_is_tried_again_later_each_time(self):
        with overridden(constInfo, AUTO_LOGIN=True):
            window = self.openWindow()
            self.confirm(2)
            self.login()
            attempts = []
            # Each try ends as a server closing at the handshake ends it: a new login window.
            for _ in range(100):
                self.calls.calls.clear()
                window.OnUpdate()
                if self.calls.named("SetLoginInfo"):
                    attempts.append(self.now)
                    window.OnConnectFailure()
                    self.stream.popupWindow.Close()
                self.now += 1
            # The first try waits for the connecting notice's 30 seconds; then each wait doubles
            # (a frame's step after the time is up).
            self.assertEqual(attempts[0] - NOW, 31)
            gaps = [later - earlier for earlier, later in zip(attempts, attempts[1:])]
            self.assertEqual(gaps, [2, 3, 5, 9, 17])
            # A server that answers the login sets its own wait; the pace starts afresh.
            window.OnLoginFailure("WRONGPWD")
            self.assertEqual(introLogin._AutoLoginPace.attempts, 0)


# An on-screen keyboard for the layout: three character keys, the special keys and the two
# toggles, in a panel of its own.
KEYBOARD = """
def _key(name, x, kind="button"):
    return {"name": name, "type": kind, "x": x, "y": 0, "width": 20, "height": 20, "text": "",
            "default_image": BUTTON % 1, "over_image": BUTTON % 2, "down_image": BUTTON % 3}


window["children"] = window["children"] + ({
    "name": "VirtualKeyboard", "type": "window", "x": 0, "y": 500, "width": 400, "height": 30,
    "children": tuple(_key("key_%d" % index, index * 25, "button") for index in (1, 2, 3)) + (
        _key("key_space", 100), _key("key_backspace", 125), _key("key_enter", 150),
        _key("key_shift", 175, "toggle_button"), _key("key_at", 200, "toggle_button")),
},)
"""


class VirtualKeyboardTest(LoginTestCase):
    def setUp(self):
        LoginTestCase.setUp(self)
        layout = "locale/common/ui/loginwindow.py"
        with open(layout) as stream:
            original = stream.read()
        self.addCleanup(lambda: open(layout, "w").write(original))
        with open(layout, "w") as stream:
            stream.write(original + KEYBOARD)
        self.pasted = []
        for context in (overridden(ime, PasteString=self.pasted.append, PasteBackspace=lambda: self.pasted.append("BS"),
                                   PasteReturn=lambda: self.pasted.append("RET")),
                        overridden(localeInfo, VIRTUAL_KEY_ALPHABET_UPPERS="ABC", VIRTUAL_KEY_ALPHABET_LOWERS="abc",
                                   VIRTUAL_KEY_NUMBERS="123", VIRTUAL_KEY_SYMBOLS="!@#")):
            context.__enter__()
            self.addCleanup(context.__exit__, None, None, None)

    def keys(self):
        return "".join(self.child("key_%d" % index).GetText() for index in (1, 2, 3))

    def test_the_keys_type_the_shuffled_sets_and_let_go_of_the_window_on_close(self):
        window = self.openWindow()
        self.assertIsNotNone(window.virtualKeyboard)
        self.assertFalse(window.virtualKeyboard.IsShow())
        lowers = self.keys()
        self.assertEqual(sorted(lowers), ["a", "b", "c"])
        # The upper-case set keeps the lower-case order, key by key.
        self.assertEqual(window.VIRTUAL_KEY_ALPHABET_LOWERS, window.VIRTUAL_KEY_ALPHABET_UPPERS.lower())
        self.child("key_1").eventFunc()
        self.child("key_space").eventFunc()
        self.child("key_backspace").eventFunc()
        self.child("key_enter").eventFunc()
        self.assertEqual(self.pasted, [lowers[0], " ", "BS", "RET"])
        self.child("key_shift").eventDown()
        self.assertEqual(self.keys(), lowers.upper())
        self.child("key_shift").eventUp()
        self.assertEqual(self.keys(), lowers)
        self.child("key_at").eventDown()
        self.assertEqual(sorted(self.keys()), ["!", "#", "@"])
        keys = [self.child(name) for name in ("key_1", "key_space", "key_enter")]
        toggles = [self.child(name) for name in ("key_shift", "key_at")]
        window.Close()
        self.window = None
        self.assertIsNone(window.virtualKeyboard)
        self.assertEqual([key.eventFunc for key in keys], [None, None, None])
        self.assertEqual([(toggle.eventDown, toggle.eventUp) for toggle in toggles], [(None, None), (None, None)])


# The full keyboard: 46 character keys in a panel of their own, with the special keys.
FULL_KEYBOARD = """
def _key(name, x, kind="button"):
    return {"name": name, "type": kind, "x": x, "y": 0, "width": 16, "height": 16, "text": "",
            "default_image": BUTTON % 1, "over_image": BUTTON % 2, "down_image": BUTTON % 3}


window["children"] = window["children"] + ({
    "name": "VirtualKeyboard", "type": "window", "x": 0, "y": 500, "width": 800, "height": 30,
    "children": tuple(_key("key_%d" % index, index * 16) for index in range(1, 47) if index not in MISSING_KEYS) + (
        _key("key_space", 0), _key("key_backspace", 752), _key("key_enter", 768),
        _key("key_shift", 784, "toggle_button"), _key("key_at", 784, "toggle_button")),
},)
"""


class FullKeyboardTest(LoginTestCase):
    """The 46-key keyboard with the built-in key sets, shuffled from a seeded random source."""

    def setUp(self):
        LoginTestCase.setUp(self)
        self.pasted = []
        context = overridden(ime, PasteString=self.pasted.append)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)

    def useLayout(self, missingKeys=()):
        layout = "locale/common/ui/loginwindow.py"
        with open(layout) as stream:
            original = stream.read()
        self.addCleanup(lambda: open(layout, "w").write(original))
        with open(layout, "w") as stream:
            stream.write(original + "MISSING_KEYS = %r\n" % (tuple(missingKeys),) + FULL_KEYBOARD)

    def seeded(self, seed):
        import random
        source = random.Random(seed)
        return overridden(app, GetRandom=lambda low, high: source.randint(low, high))

    def keys(self, count=46):
        return "".join(self.child("key_%d" % index).GetText() for index in range(1, count + 1))

    def test_without_shuffling_the_keys_hold_the_stored_sets(self):
        self.useLayout()
        with overridden(introLogin, VIRTUAL_KEYBOARD_RAND_KEY=False):
            window = self.openWindow()
        self.assertEqual(self.keys(), localeInfo.VIRTUAL_KEY_ALPHABET_LOWERS)
        self.child("key_shift").eventDown()
        self.assertEqual(self.keys(), localeInfo.VIRTUAL_KEY_ALPHABET_UPPERS)
        self.assertTrue(window.virtualKeyboardIsUpper)
        self.child("key_shift").eventUp()
        # Symbol mode: 21 symbols, then blank keys that type a space.
        self.child("key_at").eventDown()
        self.assertEqual(window.virtualKeyboardMode, "SYMBOL")
        self.assertEqual(self.keys(), localeInfo.VIRTUAL_KEY_SYMBOLS + " " * 25)
        self.child("key_46").eventFunc()
        self.child("key_1").eventFunc()
        self.assertEqual(self.pasted, [" ", "!"])
        # Shift in symbol mode shows the digit row; released, the symbols again.
        self.child("key_shift").eventDown()
        self.assertEqual(self.keys(), localeInfo.VIRTUAL_KEY_NUMBERS + " " * 25)
        self.child("key_shift").eventUp()
        self.assertEqual(self.keys(), localeInfo.VIRTUAL_KEY_SYMBOLS + " " * 25)
        self.child("key_at").eventUp()
        self.assertEqual((window.virtualKeyboardMode, self.keys()),
                         ("ALPHABET", localeInfo.VIRTUAL_KEY_ALPHABET_LOWERS))
        # The number mode no control reaches: shift there shows the symbols.
        window._LoginWindow__VirtualKeyboard_SetNumberMode()
        self.assertEqual(self.keys(21), localeInfo.VIRTUAL_KEY_NUMBERS)
        window._LoginWindow__VirtualKeyboard_SetUpperMode()
        self.assertEqual(self.keys(21), localeInfo.VIRTUAL_KEY_SYMBOLS)
        window._LoginWindow__VirtualKeyboard_SetLowerMode()
        self.assertEqual(self.keys(21), localeInfo.VIRTUAL_KEY_NUMBERS)

    def test_the_same_seed_gives_the_same_keys_and_shift_keeps_each_key_in_place(self):
        self.useLayout()
        arrangements = []
        for seed in (11, 11, 12):
            with self.seeded(seed):
                window = self.openWindow()
            lowers = self.keys()
            self.assertEqual(sorted(lowers), sorted(localeInfo.VIRTUAL_KEY_ALPHABET_LOWERS))
            self.child("key_shift").eventDown()
            uppers = self.keys()
            for lower, upper in zip(lowers, uppers):
                index = localeInfo.VIRTUAL_KEY_ALPHABET_LOWERS.index(lower)
                self.assertEqual(localeInfo.VIRTUAL_KEY_ALPHABET_UPPERS[index], upper)
            self.child("key_at").eventDown()
            arrangements.append((lowers, window.VIRTUAL_KEY_SYMBOLS, window.VIRTUAL_KEY_NUMBERS))
            window.Close()
            self.window = None
        self.assertEqual(arrangements[0], arrangements[1])
        self.assertNotEqual(arrangements[0], arrangements[2])

    def test_enter_acts_as_the_return_key_of_the_focused_field(self):
        self.useLayout()
        window = self.openWindow()
        self.confirm(1)
        window.pwdEditLine.SetFocus()
        self.child("key_enter").eventFunc()
        nextField = window.pinEditLine if app.QEL_ENABLE_PIN_SYSTEM else window.idEditLine
        self.assertTrue(nextField.IsFocus())
        self.assertFalse(window.pwdEditLine.IsFocus())

    def test_brazil_shows_the_accented_letters_and_a_missing_key_is_passed_over(self):
        self.useLayout(missingKeys=(40,))
        with overridden(introLogin, VIRTUAL_KEYBOARD_RAND_KEY=False), overridden(localeInfo, IsBRAZIL=lambda: True):
            window = self.openWindow()
            self.child("key_at").eventDown()
            symbols = localeInfo.VIRTUAL_KEY_SYMBOLS_BR
            self.assertEqual(len(symbols), 37)
            # What each key types (the test host's code page shows no accented letter).
            for index in range(1, 47):
                if index != 40:
                    self.child("key_%d" % index).eventFunc()
            self.assertEqual("".join(self.pasted), symbols + " " * 8)
            self.child("key_shift").eventDown()
            self.assertEqual(self.keys(21), localeInfo.VIRTUAL_KEY_NUMBERS)
        self.assertIsNone(getattr(window, "VIRTUAL_KEY_SYMBOLS", None))


class ConnectingDialogTest(unittest.TestCase):
    def test_the_countdown_shows_the_seconds_and_ends_once(self):
        clock = [100.0]
        ended = []

        class Owner(object):
            def OnEndCountDown(self):
                ended.append(True)
        owner = Owner()
        with overridden(introLogin, _Clock=lambda: clock[0]), overridden(localeInfo, SECOND="s"):
            dialog = introLogin.ConnectingDialog()
            dialog.SAFE_SetTimeOverEvent(owner.OnEndCountDown)
            dialog.Open(3)
            self.assertTrue(dialog.IsShow())
            shown = []
            for now in (100.0, 100.5, 101.5, 102.6, 103.0):
                clock[0] = now
                dialog.OnUpdate()
                shown.append(dialog.countdownMessage.GetText())
            self.assertEqual(shown[:4], ["3s", "2s", "2s", "0s"])
            self.assertEqual(ended, [True])
            self.assertFalse(dialog.IsShow())
            self.assertTrue(dialog.OnPressExitKey())
            dialog.SetCountDownMessage(3.5)
            self.assertEqual(dialog.countdownMessage.GetText(), "4s")
            dialog.Destroy()

    def test_the_login_delay(self):
        self.assertFalse(introLogin.IsLoginDelay())
        with overridden(introLogin, LOGIN_DELAY_SEC=0.5):
            self.assertTrue(introLogin.IsLoginDelay())
            self.assertEqual(introLogin.GetLoginDelay(), 0.5)

    def test_shuffling_swaps_each_place_with_a_drawn_place_of_the_whole_range(self):
        draws = [3, 0, 0, 2]
        asked = []

        def draw(low, high):
            asked.append((low, high))
            return draws.pop(0)
        with overridden(app, GetRandom=draw):
            self.assertEqual(introLogin.Suffle("abcd"), "cdab")
        self.assertEqual(asked, [(0, 3)] * 4)

    def test_shuffling_keeps_every_character(self):
        self.assertEqual(introLogin.Suffle(""), "")
        self.assertEqual(introLogin.Suffle("a"), "a")
        self.assertEqual(sorted(introLogin.Suffle("abcdef")), list("abcdef"))
        with overridden(introLogin, VIRTUAL_KEYBOARD_RAND_KEY=False):
            self.assertEqual(introLogin.Suffle("abcdef"), "abcdef")


if __name__ == "__main__":
    unittest.main()


def upVisual(button):
    return button.GetUpVisualFileName().replace("\\", "/")


class LanguageBarTest(LoginTestCase):
    """The flag row under the login side: the confirmation, the locale file written whole and
    the first launcher program of the working folder started (recorded here, never run)."""

    def setUp(self):
        LoginTestCase.setUp(self)
        os.makedirs("Settings", exist_ok=True)
        if os.path.exists("Settings/locale.cfg"):
            os.remove("Settings/locale.cfg")
        self.locale = "tr"
        self.started = []
        self.visuals = []
        import wndMgr
        for context in (overridden(app, GetLocaleName=lambda: self.locale),
                        overridden(introLogin.os, posix_spawn=lambda *args: self.started.append(args)),
                        overridden(wndMgr, SetOverVisual=self.recordVisual("over", wndMgr.SetOverVisual),
                                   SetDownVisual=self.recordVisual("down", wndMgr.SetDownVisual))):
            context.__enter__()
            self.addCleanup(context.__exit__, None, None, None)

    def recordVisual(self, state, original):
        def record(hWnd, filename):
            if "bayrak" in filename:
                self.visuals.append((state, filename))
            return original(hWnd, filename)
        return record

    def click(self, code):
        flag = self.window.dilBayraklari[LANGUAGES.index(code)]
        flag.eventFunc(*flag.eventArgs)

    def localeFile(self):
        with open("Settings/locale.cfg") as stream:
            return stream.read()

    def test_the_bar_lies_centred_near_the_bottom_with_the_running_language_pressed(self):
        window = self.openWindow()
        bar = window.dilCubugu
        self.assertEqual(bar.GetLocalPosition(), (151, HEIGHT - 62))
        self.assertEqual((bar.GetWidth(), bar.GetHeight()), (498, 38))
        self.assertTrue(bar.IsShow())
        self.assertEqual([flag.GetLocalPosition() for flag in window.dilBayraklari],
                         [(index * 46, 0) for index in range(len(LANGUAGES))])
        pressed = "locale/common/ui/bayrak/tr_d.png"
        self.assertEqual(upVisual(window.dilBayraklari[0]), pressed)
        self.assertEqual(self.visuals[:2], [("over", pressed), ("down", pressed)])
        self.assertEqual(upVisual(window.dilBayraklari[1]), "locale/common/ui/bayrak/en_n.png")
        self.assertEqual(self.visuals[2:4], [("over", "locale/common/ui/bayrak/en_h.png"),
                                             ("down", "locale/common/ui/bayrak/en_d.png")])
        self.assertEqual(self.errors, [])
        # The running language's flag asks nothing.
        self.click("tr")
        self.assertIsNone(window.dilSoru)
        window.Close()
        self.window = None
        self.assertIsNone(window.dilCubugu)
        self.assertEqual(window.dilBayraklari, [])

    def test_the_flags_on_screen_and_a_click_with_the_mouse(self):
        window = self.openWindow()
        window.Show()
        centre = lambda index: (151 + index * 46 + 19, HEIGHT - 62 + 13)
        fx.moveAway()
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(*centre(0)), FLAG_COLOURS["d"]))
        self.assertTrue(fx.near(fx.pixel(*centre(3)), FLAG_COLOURS["n"]))
        # Between two flags the bar shows nothing of its own.
        self.assertFalse(fx.near(fx.pixel(151 + 38 + 4, HEIGHT - 62 + 13), FLAG_COLOURS["n"]))
        fx.move(*centre(3))
        fx.frame()
        self.assertTrue(fx.near(fx.pixel(*centre(3)), FLAG_COLOURS["h"]))
        fx.click(*centre(3))
        self.assertEqual(window.dilSecilen, "de")
        self.assertTrue(window.dilSoru.IsShow())

    def test_language_names_follow_the_running_code_page(self):
        window = self.openWindow()
        name = window._LoginWindow__DilAdi
        cases = (
            ("cz", "es", "Espanol"), ("cz", "cz", "\u010ce\u0161tina"), ("cz", "ro", "Rom\xe2n\u0103"),
            ("hu", "pt", "Portugues"), ("pl", "tr", "T\xfcrk\xe7e"), ("en", "es", "Espa\xf1ol"),
            ("en", "cz", "Ce\u0161tina"), ("en", "ro", "Romana"), ("tr", "pt", "Portugu\xeas"),
            ("tr", "tr", "T\xfcrk\xe7e"), ("de", "fr", "Fran\xe7ais"), ("en", "xx", "xx"),
        )
        for running, code, expected in cases:
            with self.subTest(running=running, code=code):
                self.locale = running
                self.assertEqual(name(code), expected)

    def test_a_second_flag_replaces_the_question_and_acceptance_ends_the_client(self):
        window = self.openWindow()
        with overridden(localeInfo, SOREL2_DIL_SORU1="  Switch to %s?  ", SOREL2_DIL_SORU2=" Restart. "):
            self.click("fr")
            first = window.dilSoru
            self.click("de")
        self.assertFalse(first.IsShow())
        dialog = window.dilSoru
        self.assertIsNot(dialog, first)
        self.assertTrue(dialog.IsShow())
        self.assertEqual(window.dilSecilen, "de")
        self.assertEqual(dialog.textLine1.GetText(), "Switch to Deutsch?")
        self.assertEqual(dialog.textLine2.GetText(), "Restart.")
        dialog.acceptButton.eventFunc()
        self.assertEqual(self.localeFile(), "10002 1252 de")
        self.assertFalse(os.path.exists("Settings/locale.cfg.tmp"))
        self.assertIsNone(window.dilSoru)
        self.assertFalse(dialog.IsShow())
        # No launcher in the working folder: nothing is started and the client ends.
        self.assertEqual(self.started, [])
        self.assertEqual(self.calls.named("Exit"), [()])

    def test_acceptance_starts_the_first_launcher_the_working_folder_holds(self):
        first, second = introLogin.LoginWindow.LAUNCHER_ADAYLARI
        self.assertEqual((first, second), ("SOREL105_Giris.exe", "SOREL105_Giris_LOCA.exe"))
        window = self.openWindow()
        for present in ((second,), (first, second), (first,)):
            with self.subTest(present=present):
                for name in present:
                    with open(name, "w"):
                        pass
                del self.started[:]
                self.click("de")
                window.dilSoru.acceptButton.eventFunc()
                # Started directly by its path, without a shell, in this folder's environment.
                self.assertEqual(self.started, [(os.path.abspath(present[0]), [present[0]], os.environ)])
                for name in present:
                    os.remove(name)

    def test_question_texts_without_a_place_for_the_name(self):
        window = self.openWindow()
        with overridden(localeInfo, SOREL2_DIL_SORU1=MISSING, SOREL2_DIL_SORU2=MISSING):
            self.click("de")
        self.assertEqual((window.dilSoru.textLine1.GetText(), window.dilSoru.textLine2.GetText()),
                         ("Language: Deutsch", ""))
        for text in ("Change language", "%d languages", "%s or %s"):
            with self.subTest(text=text), overridden(localeInfo, SOREL2_DIL_SORU1=text):
                self.click("de")
                self.assertEqual(window.dilSoru.textLine1.GetText(), "Deutsch")

    def test_cancel_and_failures_keep_the_client_running(self):
        window = self.openWindow()
        self.click("en")
        window.dilSoru.cancelButton.eventFunc()
        self.assertIsNone(window.dilSoru)
        self.assertFalse(os.path.exists("Settings/locale.cfg"))
        # A locale file that cannot be written: one log line, the old file left whole.
        with open("Settings/locale.cfg", "w") as stream:
            stream.write("10002 1254 tr")
        os.makedirs("Settings/locale.cfg.tmp", exist_ok=True)
        self.addCleanup(os.rmdir, "Settings/locale.cfg.tmp")
        self.click("en")
        window.dilSoru.acceptButton.eventFunc()
        self.assertEqual(self.errors, ["LoginWindow.__DilUygula: Settings/locale.cfg yazilamadi"])
        self.assertEqual(self.localeFile(), "10002 1254 tr")
        self.assertIsNone(window.dilSoru)
        self.assertEqual((self.started, self.calls.named("Exit")), ([], []))
        os.rmdir("Settings/locale.cfg.tmp")
        self.addCleanup(os.makedirs, "Settings/locale.cfg.tmp", exist_ok=True)
        # A launcher that fails to start is logged and the client still ends.
        del self.errors[:]

        def refuse(*args):
            raise OSError("not a program")
        with open("SOREL105_Giris.exe", "w"):
            pass
        self.addCleanup(os.remove, "SOREL105_Giris.exe")
        with overridden(introLogin.os, posix_spawn=refuse):
            self.click("it")
            window.dilSoru.acceptButton.eventFunc()
        self.assertEqual(self.localeFile(), "10002 1252 it")
        self.assertEqual(self.errors, ["LoginWindow.__LauncherAc"])
        self.assertEqual(self.calls.named("Exit"), [()])

    def test_a_write_failing_half_way_leaves_the_old_file_whole_and_no_stray_file(self):
        window = self.openWindow()
        with open("Settings/locale.cfg", "w") as stream:
            stream.write("10002 1254 tr")

        def diskFull(fd):
            raise OSError(28, "No space left on device")
        self.click("pl")
        with overridden(introLogin.os, fsync=diskFull):
            window.dilSoru.acceptButton.eventFunc()
        self.assertEqual(self.localeFile(), "10002 1254 tr")
        self.assertFalse(os.path.exists("Settings/locale.cfg.tmp"))
        self.assertEqual(self.errors, ["LoginWindow.__DilUygula: Settings/locale.cfg yazilamadi"])
        self.assertEqual((self.started, self.calls.named("Exit")), ([], []))
        # The next try goes through.
        self.click("pl")
        window.dilSoru.acceptButton.eventFunc()
        self.assertEqual(self.localeFile(), "10002 1250 pl")

    def test_an_unlisted_language_writes_nothing(self):
        window = self.openWindow()
        window.dilSecilen = "xx"
        window._LoginWindow__DilUygula()
        self.assertFalse(os.path.exists("Settings/locale.cfg"))
        self.assertEqual((self.started, self.calls.named("Exit")), ([], []))

    def test_a_failure_while_building_keeps_the_flags_so_far_and_the_window(self):
        import wndMgr
        original = wndMgr.SetUpVisual

        def refuseRomanian(hWnd, filename):
            if "ro_" in filename:
                raise RuntimeError("no picture")
            return original(hWnd, filename)
        with overridden(wndMgr, SetUpVisual=refuseRomanian):
            window = self.openWindow()
        self.assertEqual(self.errors, ["LoginWindow.__DilCubuguOlustur"])
        self.assertEqual(len(window.dilBayraklari), 2)
        self.assertTrue(window.serverBoard.IsShow())
