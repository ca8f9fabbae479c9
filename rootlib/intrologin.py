"""The login phase window: registered with the network layer for the login phase and the
account-server connection, it covers the screen and waits; its exit ends the client."""
import app
import ime
import localeInfo
import net
import ui
import wndMgr

LOGIN_DELAY_SEC = 0.0
SKIP_LOGIN_PHASE = False
SKIP_LOGIN_PHASE_SUPPORT_CHANNEL = False
FULL_BACK_IMAGE = False

VIRTUAL_KEYBOARD_NUM_KEYS = 46
VIRTUAL_KEYBOARD_RAND_KEY = True


def Suffle(src):
    if VIRTUAL_KEYBOARD_RAND_KEY:
        items = [item for item in src]

        itemCount = len(items)
        for oldPos in range(itemCount):
            newPos = app.GetRandom(0, itemCount - 1)
            items[newPos], items[oldPos] = items[oldPos], items[newPos]

        return "".join(items)
    else:
        return src


def IsFullBackImage():
    return FULL_BACK_IMAGE


def IsLoginDelay():
    return LOGIN_DELAY_SEC > 0.0


def GetLoginDelay():
    return LOGIN_DELAY_SEC


app.SetGuildMarkPath("test")


class LoginWindow(ui.ScriptWindow):
    IS_TEST = net.IsTest()

    def __init__(self, stream):
        print("NEW LOGIN WINDOW " + "-" * 76)
        ui.ScriptWindow.__init__(self)
        net.SetPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
        net.SetAccountConnectorHandler(self)

        self.lastLoginTime = 0
        self.inputDialog = None
        self.connectingDialog = None
        self.stream = stream
        self.isNowCountDown = False
        self.isStartError = False

        self.xServerBoard = 0
        self.yServerBoard = 0

        self.loadingImage = None

        self.virtualKeyboard = None
        self.virtualKeyboardMode = "ALPHABET"
        self.virtualKeyboardIsUpper = False

        self.dilCubugu = None
        self.dilBayraklari = []
        self.dilSoru = None
        self.dilSecilen = ""

        self.timeOutMsg = False
        self.timeOutOk = False

    def __del__(self):
        # During the runtime's shutdown the engine modules may be gone already.
        if net is not None:
            net.ClearPhaseWindow(net.PHASE_WINDOW_LOGIN, self)
            net.SetAccountConnectorHandler(0)
        ui.ScriptWindow.__del__(self)
        print("-" * 76 + " DELETE LOGIN WINDOW")

    def Open(self):
        print("LOGIN WINDOW OPEN " + "-" * 76)

        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetWindowName("LoginWindow")

        # "[" and "]" are kept out of the account fields while the window is open.
        ime.AddExceptKey(91)
        ime.AddExceptKey(93)

        self.Show()
        app.ShowCursor()

    def Close(self):
        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        print("-" * 76 + " CLOSE LOGIN WINDOW ")

        self.inputDialog = None
        self.loadingImage = None

        if self.dilSoru:
            self.dilSoru.Close()
        self.dilSoru = None
        self.dilBayraklari = []
        self.dilCubugu = None

        self.KillFocus()
        self.Hide()

        self.stream.popupWindow.Close()

        ime.ClearExceptKey()

        app.HideCursor()

    def OnPressExitKey(self):
        self.stream.popupWindow.Close()
        self.stream.SetPhaseWindow(0)
        return True

    def OnExit(self):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(localeInfo.LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE, app.Exit, localeInfo.UI_OK)

    def PopupDisplayMessage(self, msg):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg)

    def PopupNotifyMessage(self, msg, func=0):
        if not func:
            func = self.EmptyFunc

        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, func, localeInfo.UI_OK)

    def EmptyFunc(self):
        pass
