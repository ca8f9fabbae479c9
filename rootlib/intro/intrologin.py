"""The login phase window: the server and channel boards with live channel states, the account
fields with their saved-account board, the login request through the account and game servers
and every answer they give, up to the hand-over to the next phase; and the countdown dialog of a
delayed login."""
import builtins
import os
import time

import _py2compat
import app
import constInfo
import dbg
import ime
import localeInfo
import musicInfo
import net
import serverInfo
import ServerStateChecker
import snd
import systemSetting
import ui
import uiScriptLocale
import wndMgr

# Imported for its body: it registers the parser that keeps the server's early commands for the
# game window.
import serverCommandParser
_REGISTERED_ON_IMPORT = (serverCommandParser,)

LOGIN_DELAY_SEC = 0.0
SKIP_LOGIN_PHASE = False
SKIP_LOGIN_PHASE_SUPPORT_CHANNEL = False
FULL_BACK_IMAGE = False

VIRTUAL_KEYBOARD_NUM_KEYS = 46
VIRTUAL_KEYBOARD_RAND_KEY = True

CHANNEL_INFO_FILE = "Data/channel.inf"

# The engine keeps a forced locale name and folder in buffers of this many characters.
_LOCALE_TEXT_LIMIT = 255


class _AutoLoginPace:
    """Automatic logins in a row against a server that keeps closing the connection (at the
    handshake, say) wait longer each time: 1, 2, 4 ... up to 60 seconds. A server that answers
    the login sets its own wait, and a pause longer than twice the longest wait starts afresh.
    Kept by the module: every return to the login phase builds a new window."""
    LONGEST = 60
    attempts = 0
    last = 0

    @classmethod
    def NextTime(cls, now):
        if cls.attempts and now - cls.last > 2 * cls.LONGEST:
            cls.attempts = 0
        if not cls.attempts:
            return now
        return cls.last + min(cls.LONGEST, 2 ** (cls.attempts - 1))

    @classmethod
    def Note(cls, now):
        cls.attempts += 1
        cls.last = now

    @classmethod
    def Answered(cls):
        cls.attempts = 0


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


def _DiskOpen(path, mode):
    # The bootstrap keeps the real file system's open as old_open; these files are never in
    # the packs.
    return getattr(builtins, "old_open", builtins.open)(path, mode)


def _Clock():
    return time.perf_counter()


def _WriteFileAtomically(path, text):
    # A crash or a full disk half-way must never leave a cut locale file that the next start
    # cannot read: the new text goes to a file beside it that then takes its place.
    _py2compat.replace_file(path, text, path + ".tmp")


def _StartProgram(name):
    # The program file is started by its absolute path, under the name it was found by.
    _py2compat.start_program(os.path.abspath(name), [name])


app.SetGuildMarkPath("test")


class ConnectingDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__LoadDialog()
        self.eventTimeOver = lambda *arg: None
        self.eventExit = lambda *arg: None

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        try:
            PythonScriptLoader = ui.PythonScriptLoader()
            PythonScriptLoader.LoadScriptFile(self, "UIScript/ConnectingDialog.py")

            self.board = self.GetChild("board")
            self.message = self.GetChild("message")
            self.countdownMessage = self.GetChild("countdown_message")
        except:  # noqa: E722 - any failure of the layout ends the client with its report
            import exception
            exception.Abort("ConnectingDialog.LoadDialog.BindObject")

    def Open(self, waitTime):
        self.endTime = _Clock() + waitTime

        self.Lock()
        self.SetCenterPosition()
        self.SetTop()
        self.Show()

    def Close(self):
        self.Unlock()
        self.Hide()

    @ui.WindowDestroy
    def Destroy(self):
        self.Hide()
        self.ClearDictionary()

    def SetText(self, text):
        self.message.SetText(text)

    def SetCountDownMessage(self, waitTime):
        self.countdownMessage.SetText("%.0f%s" % (waitTime, localeInfo.SECOND))

    def SAFE_SetTimeOverEvent(self, event):
        self.eventTimeOver = ui.__mem_func__(event)

    def SAFE_SetExitEvent(self, event):
        self.eventExit = ui.__mem_func__(event)

    def OnUpdate(self):
        lastTime = max(0, self.endTime - _Clock())

        if 0 == lastTime:
            self.Close()
            self.eventTimeOver()
        else:
            self.SetCountDownMessage(self.endTime - _Clock())

    def OnPressExitKey(self):
        return True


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
        ServerStateChecker.Create(self)

        print("LOGIN WINDOW OPEN " + "-" * 76)

        self.loginFailureMsgDict = {
            "ALREADY": localeInfo.LOGIN_FAILURE_ALREAY,
            "NOID": localeInfo.LOGIN_FAILURE_NOT_EXIST_ID,
            "WRONGPWD": localeInfo.LOGIN_FAILURE_WRONG_PASSWORD,
            "FULL": localeInfo.LOGIN_FAILURE_TOO_MANY_USER,
            "SHUTDOWN": localeInfo.LOGIN_FAILURE_SHUTDOWN,
            "REPAIR": localeInfo.LOGIN_FAILURE_REPAIR_ID,
            "BLOCK": localeInfo.LOGIN_FAILURE_BLOCK_ID,
            "WRONGMAT": localeInfo.LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER,
            "QUIT": localeInfo.LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE,
            "BESAMEKEY": localeInfo.LOGIN_FAILURE_BE_SAME_KEY,
            "NOTAVAIL": localeInfo.LOGIN_FAILURE_NOT_AVAIL,
            "NOBILL": localeInfo.LOGIN_FAILURE_NOBILL,
            "BLKLOGIN": localeInfo.LOGIN_FAILURE_BLOCK_LOGIN,
            "WEBBLK": localeInfo.LOGIN_FAILURE_WEB_BLOCK,
            "BADSCLID": localeInfo.LOGIN_FAILURE_WRONG_SOCIALID,
            "AGELIMIT": localeInfo.LOGIN_FAILURE_SHUTDOWN_TIME,
            "NOSERVER": localeInfo.LOGIN_FAILURE_SERVER,
            "NOCLIENT": localeInfo.LOGIN_FAILURE_CLIENT_VERSION,
            "BLOCK_RO": localeInfo.LOGIN_FAILURE_HWID,
        }
        if app.QEL_ENABLE_PIN_SYSTEM:
            self.loginFailureMsgDict["NOPIN"] = localeInfo.LOGIN_FAILURE_PIN

        self.loginFailureFuncDict = {
            "WRONGPWD": self.__DisconnectAndInputPassword,
            "QUIT": app.Exit,
        }

        self.SetSize(wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())
        self.SetWindowName("LoginWindow")

        if not self.__LoadScript(uiScriptLocale.LOCALE_UISCRIPT_PATH + "LoginWindow.py"):
            dbg.TraceError("LoginWindow.Open - __LoadScript Error")
            return

        self.loginInfoNotice = None
        self.__LoadLoginInfo("loginInfo.xml")

        if self.__IsLoggined():
            self.loginFailureFuncDict = {
                "WRONGPWD": app.Exit,
                "WRONGMAT": app.Exit,
                "QUIT": app.Exit,
            }

        if musicInfo.loginMusic != "":
            snd.SetMusicVolume(systemSetting.GetMusicVolume())
            snd.FadeInMusic("Data/BGM/" + musicInfo.loginMusic)

        snd.SetSoundVolume(systemSetting.GetSoundVolume())

        # "[" and "]" are kept out of the account fields while the window is open.
        ime.AddExceptKey(91)
        ime.AddExceptKey(93)

        self.Show()

        if SKIP_LOGIN_PHASE:
            if self.isStartError:
                self.connectBoard.Hide()
                self.loginBoard.Hide()
                self.background_th1.Hide()
                self.background_th2.Hide()
                if constInfo.ENABLE_SAVE_ACCOUNT:
                    self.saveAccountBoard.Hide()
                self.serverBoard.Hide()
                self.PopupNotifyMessage(localeInfo.LOGIN_CONNECT_FAILURE, self.__ExitGame)
                return

            if self.loginInfo:
                self.serverBoard.Hide()
            else:
                self.__RefreshServerList()
                self.__OpenServerBoard()
        else:
            connectingIP = self.stream.GetConnectAddr()
            if connectingIP:
                self.__RefreshServerList()
                self.__OpenServerBoard()
                self.__OnClickSelectServerButton()
                if IsFullBackImage():
                    self.GetChild("bg1").Hide()
                    self.GetChild("bg2").Show()
            else:
                self.__RefreshServerList()
                self.__OpenServerBoard()

        if self.loginInfoNotice:
            self.PopupNotifyMessage(self.loginInfoNotice)
            self.loginInfoNotice = None

        app.ShowCursor()

    def Close(self):
        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        ServerStateChecker.Initialize(self)

        print("-" * 76 + " CLOSE LOGIN WINDOW ")

        if musicInfo.loginMusic != "" and musicInfo.selectMusic != "":
            snd.FadeOutMusic("Data/BGM/" + musicInfo.loginMusic)

        # A window whose layout never loaded has no fields to release.
        if getattr(self, "idEditLine", None):
            self.idEditLine.SetTabEvent(0)
            self.idEditLine.SetReturnEvent(0)
        if getattr(self, "pwdEditLine", None):
            self.pwdEditLine.SetReturnEvent(0)
            self.pwdEditLine.SetTabEvent(0)
        if app.QEL_ENABLE_PIN_SYSTEM and getattr(self, "pinEditLine", None):
            self.pinEditLine.SetReturnEvent(0)
            self.pinEditLine.SetTabEvent(0)

        self.connectBoard = None
        self.loginBoard = None
        self.background_th1 = None
        self.background_th2 = None
        if constInfo.ENABLE_SAVE_ACCOUNT:
            self.saveAccountBoard = None
        self.idEditLine = None
        self.pwdEditLine = None
        if app.QEL_ENABLE_PIN_SYSTEM:
            self.pinEditLine = None
        self.inputDialog = None
        self.connectingDialog = None
        self.loadingImage = None

        if self.dilSoru:
            self.dilSoru.Close()
        self.dilSoru = None
        self.dilBayraklari = []
        self.dilCubugu = None

        self.serverBoard = None
        self.serverList = None
        self.channelList = None

        self.VIRTUAL_KEY_ALPHABET_LOWERS = None
        self.VIRTUAL_KEY_ALPHABET_UPPERS = None
        self.VIRTUAL_KEY_SYMBOLS = None
        self.VIRTUAL_KEY_NUMBERS = None

        if self.virtualKeyboard:
            for keyIndex in range(0, VIRTUAL_KEYBOARD_NUM_KEYS + 1):
                key = self.GetChild2("key_%d" % keyIndex)
                if key:
                    key.SetEvent(None)

            self.GetChild("key_space").SetEvent(None)
            self.GetChild("key_backspace").SetEvent(None)
            self.GetChild("key_enter").SetEvent(None)
            self.GetChild("key_shift").SetToggleDownEvent(None)
            self.GetChild("key_shift").SetToggleUpEvent(None)
            self.GetChild("key_at").SetToggleDownEvent(None)
            self.GetChild("key_at").SetToggleUpEvent(None)

            self.virtualKeyboard = None

        self.KillFocus()
        self.Hide()

        self.stream.popupWindow.Close()
        self.loginFailureFuncDict = None

        ime.ClearExceptKey()

        app.HideCursor()

    # -----------------------------------------------------------------------------------------
    # Channel memory, exit and focus

    def __SaveChannelInfo(self):
        try:
            with _DiskOpen(CHANNEL_INFO_FILE, "w") as file:
                file.write("%d %d %d" % (self.__GetServerID(), self.__GetChannelID(), self.__GetRegionID()))
        except Exception:
            print("LoginWindow.__SaveChannelInfo - SaveError")

    def __LoadChannelInfo(self):
        try:
            with _DiskOpen(CHANNEL_INFO_FILE, "r") as file:
                lines = file.readlines()

            if len(lines) > 0:
                tokens = lines[0].split()

                selServerID = int(tokens[0])
                selChannelID = int(tokens[1])

                if len(tokens) == 3:
                    regionID = int(tokens[2])
                    return regionID, selServerID, selChannelID
                raise ValueError("the channel memory needs three numbers")

            # An empty file is no memory at all.
            return -1, -1, -1
        except Exception:
            print("LoginWindow.__LoadChannelInfo - OpenError")
            return -1, -1, -1

    def __ExitGame(self):
        app.Exit()

    def __IsLoggined(self):
        return bool(getattr(app, "loggined", False))

    def SetIDEditLineFocus(self):
        if self.idEditLine is not None:
            self.idEditLine.SetFocus()

    def SetPasswordEditLineFocus(self):
        if constInfo.ENABLE_CLEAN_DATA_IF_FAIL_LOGIN:
            if self.idEditLine is not None:
                self.idEditLine.SetText("")
                self.idEditLine.SetFocus()

            if self.pwdEditLine is not None:
                self.pwdEditLine.SetText("")
        else:
            if self.pwdEditLine is not None:
                self.pwdEditLine.SetFocus()

    if app.QEL_ENABLE_PIN_SYSTEM:
        def SetPinEditLineFocus(self):
            if self.pinEditLine is not None:
                self.pinEditLine.SetFocus()

    # -----------------------------------------------------------------------------------------
    # Answers of the account and game servers

    def OnEndCountDown(self):
        self.isNowCountDown = False
        self.timeOutMsg = False
        self.OnConnectFailure()

    def OnConnectFailure(self):
        if self.isNowCountDown:
            return

        snd.PlaySound("sound/ui/loginfail.wav")

        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        if self.__IsLoggined():
            self.PopupNotifyMessage(localeInfo.LOGIN_CONNECT_FAILURE, self.__ExitGame)
        elif self.timeOutMsg:
            self.PopupNotifyMessage(localeInfo.LOGIN_FAILURE_TIMEOUT, self.SetPasswordEditLineFocus)
        else:
            self.PopupNotifyMessage(localeInfo.LOGIN_CONNECT_FAILURE, self.SetPasswordEditLineFocus)

        if app.QEL_ENABLE_AUTO_HUNT:
            self.autoConnector = _AutoLoginPace.NextTime(app.GetGlobalTimeStamp())

    def OnHandShake(self):
        if not IsLoginDelay():
            snd.PlaySound("sound/ui/loginok.wav")
            self.PopupDisplayMessage(localeInfo.LOGIN_CONNECT_SUCCESS)

    def OnLoginStart(self):
        if not IsLoginDelay():
            self.PopupDisplayMessage(localeInfo.LOGIN_PROCESSING)

    def OnLoginFailure(self, error):
        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        try:
            loginFailureMsg = self.loginFailureMsgDict[error]
        except KeyError:
            loginFailureMsg = localeInfo.LOGIN_FAILURE_UNKNOWN + error

        loginFailureFunc = (self.loginFailureFuncDict or {}).get(error, self.SetPasswordEditLineFocus)

        if self.__IsLoggined():
            self.PopupNotifyMessage(loginFailureMsg, self.__ExitGame)
        else:
            self.PopupNotifyMessage(loginFailureMsg, loginFailureFunc)

        if app.QEL_ENABLE_AUTO_HUNT:
            _AutoLoginPace.Answered()
            now = app.GetGlobalTimeStamp()
            if error == "ALREADY":
                self.autoConnector = now + 1
            elif error == "WRONGPWD":
                self.autoConnector = now + 5
            elif error in ("FULL", "SHUTDOWN", "NOSERVER"):
                self.autoConnector = now + 60
            elif error == "BLOCK_RO":
                self.autoConnector = -1
            else:
                self.autoConnector = now + 10

        snd.PlaySound("sound/ui/loginfail.wav")

    def __DisconnectAndInputID(self):
        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        self.SetIDEditLineFocus()
        net.Disconnect()

    def __DisconnectAndInputPassword(self):
        if self.connectingDialog:
            self.connectingDialog.Close()
        self.connectingDialog = None

        self.SetPasswordEditLineFocus()
        net.Disconnect()

    # -----------------------------------------------------------------------------------------
    # Saved accounts

    if constInfo.ENABLE_SAVE_ACCOUNT:
        def SAB_LoadAccountData(self):
            if constInfo.SAB.storeType == constInfo.SAB.ST_CACHE:
                return

            for slot in range(constInfo.SAB.slotCount):
                if constInfo.SAB.storeType == constInfo.SAB.ST_REGISTRY:
                    fields = tuple(
                        constInfo.GetWinRegKeyValue(
                            constInfo.SAB.regPath, self.__SAB_ValueName(
                                slot, suffix)) for suffix in self.__SAB_FieldSuffixes())
                elif constInfo.SAB.storeType == constInfo.SAB.ST_FILE:
                    fields = tuple(constInfo.GetJsonSABData(slot))
                else:
                    continue

                if all(fields):
                    self.SAB_SetAccountData(slot, fields)
                elif fields[0] and None not in fields:
                    # Every field is stored but a secret did not open (changed, or protected
                    # under another key): the slot keeps its account and asks for the rest.
                    self.SAB_SetAccountData(slot, (fields[0],) + ("",) * (len(fields) - 1))

        def SAB_SaveAccountData(self):
            if constInfo.SAB.storeType == constInfo.SAB.ST_CACHE:
                return

            for slot in range(constInfo.SAB.slotCount):
                record = self.SAB_GetAccountData(slot)
                if constInfo.SAB.storeType == constInfo.SAB.ST_REGISTRY:
                    for index, suffix in enumerate(self.__SAB_FieldSuffixes()):
                        name = self.__SAB_ValueName(slot, suffix)
                        if record:
                            constInfo.SetWinRegKeyValue(constInfo.SAB.regPath, name, record[index])
                        else:
                            constInfo.DelWinRegKeyValue(constInfo.SAB.regPath, name)
                elif constInfo.SAB.storeType == constInfo.SAB.ST_FILE:
                    if record:
                        constInfo.SetJsonSABData(slot, record)
                    else:
                        constInfo.DelJsonSABData(slot)

        def __SAB_FieldSuffixes(self):
            if app.QEL_ENABLE_PIN_SYSTEM:
                return (constInfo.SAB.regValueId, constInfo.SAB.regValuePwd, constInfo.SAB.regValuePin)
            return (constInfo.SAB.regValueId, constInfo.SAB.regValuePwd)

        def __SAB_ValueName(self, slot, suffix):
            return constInfo.SAB.regName % (slot, suffix)

        def SAB_DelAccountData(self, slot):
            if self.SAB_GetAccountData(slot):
                del constInfo.SAB.accData[slot]

        def SAB_GetAccountData(self, slot):
            return constInfo.SAB.accData.get(slot)

        def SAB_SetAccountData(self, slot, data):
            constInfo.SAB.accData[slot] = data

        def SAB_BtnRearrange(self):
            for slot in range(constInfo.SAB.slotCount):
                record = self.SAB_GetAccountData(slot)
                saveButton = self.GetChild(constInfo.SAB.btnName["Save"] % slot)
                accessButton = self.GetChild(constInfo.SAB.btnName["Access"] % slot)
                removeButton = self.GetChild(constInfo.SAB.btnName["Remove"] % slot)

                if record:
                    saveButton.Hide()
                    accessButton.Show()
                    removeButton.Show()
                    accessButton.SetText(uiScriptLocale.SAVE_ACCOUNT_CONNECT2 % record[0])
                else:
                    saveButton.Show()
                    accessButton.Hide()
                    removeButton.Hide()

        def SAB_Click_Save(self, slot):
            if slot >= constInfo.SAB.slotCount:
                return

            try:
                id = self.idEditLine.GetText()
                pwd = self.pwdEditLine.GetText()
                if app.QEL_ENABLE_PIN_SYSTEM:
                    pin = self.pinEditLine.GetText()

                if not id:
                    self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_ID, self.SetIDEditLineFocus)
                    return

                if not pwd:
                    self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_PASSWORD, self.SetPasswordEditLineFocus)
                    return

                if app.QEL_ENABLE_PIN_SYSTEM and not pin:
                    self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_PASSWORD, self.SetPinEditLineFocus)
                    return
            except Exception:
                return

            if app.QEL_ENABLE_PIN_SYSTEM:
                self.SAB_SetAccountData(slot, (id, pwd, pin))
            else:
                self.SAB_SetAccountData(slot, (id, pwd))
            self.SAB_SaveAccountData()
            self.SAB_BtnRearrange()

        def SAB_Click_Access(self, slot):
            if app.QEL_ENABLE_AUTO_HUNT:
                constInfo.AUTO_LOGIN_DATA[0] = slot

            if slot >= constInfo.SAB.slotCount:
                return

            record = self.SAB_GetAccountData(slot)
            if not record:
                return
            if not all(record):
                record = self.__SAB_CompleteRecord(slot, record)
                if not record:
                    return

            self.idEditLine.SetText(record[0])
            self.pwdEditLine.SetText(record[1])
            if app.QEL_ENABLE_PIN_SYSTEM:
                self.pinEditLine.SetText(record[2])

            self._skipClearLoginFields = True
            try:
                self.__OnClickSelectServerButton()
            finally:
                self._skipClearLoginFields = False

            if app.QEL_ENABLE_PIN_SYSTEM:
                self.Connect(record[0], record[1], record[2])
            else:
                self.Connect(record[0], record[1])

        def __SAB_CompleteRecord(self, slot, record):
            """A slot whose secrets did not open: the first click fills its account and asks
            for the password; a click with the secrets typed for that account saves them."""
            typed = (self.pwdEditLine.GetText(),)
            if app.QEL_ENABLE_PIN_SYSTEM:
                typed += (self.pinEditLine.GetText(),)
            if self.idEditLine.GetText() == record[0] and all(typed):
                record = (record[0],) + typed
                self.SAB_SetAccountData(slot, record)
                self.SAB_SaveAccountData()
                return record
            self.idEditLine.SetText(record[0])
            self.pwdEditLine.SetText("")
            if app.QEL_ENABLE_PIN_SYSTEM:
                self.pinEditLine.SetText("")
            self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_PASSWORD, self.SetPasswordEditLineFocus)
            return None

        def SAB_Click_Remove(self, slot):
            if slot >= constInfo.SAB.slotCount:
                return

            self.SAB_DelAccountData(slot)
            self.SAB_SaveAccountData()
            self.SAB_BtnRearrange()

        def __CreateSaveAccountBoard(self):
            self.SAB_LoadAccountData()

            SCREEN_WIDTH = wndMgr.GetScreenWidth()
            SCREEN_HEIGHT = wndMgr.GetScreenHeight()
            SPACE_FOR_BUTTON = 21
            BOARD_SIZE = (253, 186)
            BOARD_POS = ((SCREEN_WIDTH - 251) // 2, SCREEN_HEIGHT - 277 - 40)
            saveName = constInfo.SAB.btnName["Save"]
            accessName = constInfo.SAB.btnName["Access"]
            removeName = constInfo.SAB.btnName["Remove"]
            btnImage = {"default": 1, "over": 2, "down": 3}

            try:
                self.InsertChild("SaveAccountBoard", ui.ThinBoard())
                board = self.GetChild("SaveAccountBoard")
                board.SetParent(self)
                board.SetSize(*BOARD_SIZE)
                board.SetPosition(*BOARD_POS)
                board.Hide()
                self.saveAccountBoard = board
            except:  # noqa: E722 - any failure of the board ends the client with its report
                import exception
                exception.Abort("__CreateSaveAccountBoard SAB BOARD")

            try:
                self.InsertChild("SaveAccountTitle", ui.TextLine())
                title = self.GetChild("SaveAccountTitle")
                title.SetParent(self.saveAccountBoard)
                title.SetHorizontalAlignCenter()
                title.SetPackedFontColor(0xFFFFBF00)
                title.SetOutline()
                title.SetText(uiScriptLocale.SAVE_ACCOUNT_TITLE)
                title.SetPosition(BOARD_SIZE[0] // 2, 5)
                title.Hide()
            except:  # noqa: E722
                import exception
                exception.Abort("__CreateSaveAccountBoard SAB TITLE")

            try:
                self.InsertChild("SaveAccountLine", ui.Line())
                line = self.GetChild("SaveAccountLine")
                line.SetParent(self.saveAccountBoard)
                line.SetColor(0xFF777777)
                line.SetSize(BOARD_SIZE[0] - 10, 0)
                line.SetPosition(5, 20)
                line.Hide()
            except:  # noqa: E722
                import exception
                exception.Abort("__CreateSaveAccountBoard SAB LINE")

            for idx in range(constInfo.SAB.slotCount):
                column = idx % 2
                row = idx // 2
                x_pos = 28 if column == 0 else 128
                y_pos = 10 + row * SPACE_FOR_BUTTON
                remove_x_pos = x_pos - 19 if column == 0 else x_pos + 101

                try:
                    button = self.__SAB_NewButton(saveName % idx, "locale/common/ui/button/%02d.png", btnImage)
                    button.SetText(uiScriptLocale.SAVE_ACCOUNT_SAVE)
                    button.SAFE_SetEvent(self.SAB_Click_Save, idx)
                    button.SetPosition(x_pos, y_pos)
                    button.Hide()
                except:  # noqa: E722
                    import exception
                    exception.Abort("__CreateSaveAccountBoard SAB SAVE")

                try:
                    button = self.__SAB_NewButton(accessName % idx, "locale/common/ui/button/%02d.png", btnImage)
                    button.SetText(uiScriptLocale.SAVE_ACCOUNT_CONNECT % (idx + 1))
                    button.SAFE_SetEvent(self.SAB_Click_Access, idx)
                    button.SetPosition(x_pos, y_pos)
                    button.Show()
                except:  # noqa: E722
                    import exception
                    exception.Abort("__CreateSaveAccountBoard SAB ACCESS")

                try:
                    button = self.__SAB_NewButton(removeName % idx, "d:/quor vuva/ui/public/close_button_%02d.sub",
                                                  btnImage)
                    button.SAFE_SetEvent(self.SAB_Click_Remove, idx)
                    button.SetPosition(remove_x_pos, y_pos + 2)
                    button.Show()
                except:  # noqa: E722
                    import exception
                    exception.Abort("__CreateSaveAccountBoard SAB REMOVE")

            self.SAB_BtnRearrange()

        def __SAB_NewButton(self, name, imagePattern, btnImage):
            self.InsertChild(name, ui.Button())
            button = self.GetChild(name)
            button.SetParent(self.saveAccountBoard)
            button.SetUpVisual(imagePattern % btnImage["default"])
            button.SetOverVisual(imagePattern % btnImage["over"])
            button.SetDownVisual(imagePattern % btnImage["down"])
            return button

    # -----------------------------------------------------------------------------------------
    # The languages the client offers, in the language bar's order, each with its code page; the
    # login-information file may force only these.

    DIL_LISTESI = (
        ("tr", 1254), ("en", 1252), ("ro", 1250), ("de", 1252), ("pl", 1250), ("cz", 1250),
        ("es", 1252), ("fr", 1252), ("hu", 1250), ("it", 1252), ("pt", 1252),
    )

    # The deployment's launcher programs, tried in this order in the working folder after a
    # language change; with none of them the client just ends and is started again by hand.
    LAUNCHER_ADAYLARI = ("SOREL105_Giris.exe", "SOREL105_Giris_LOCA.exe")

    # -----------------------------------------------------------------------------------------
    # Layout

    def __LoadScript(self, fileName):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, fileName)
        except:  # noqa: E722 - any failure of the layout ends the client with its report
            import exception
            exception.Abort("LoginWindow.__LoadScript.LoadObject")

        try:
            GetObject = self.GetChild
            self.serverBoard = GetObject("ServerBoard")
            self.serverList = GetObject("ServerList")
            self.channelList = GetObject("ChannelList")
            self.serverSelectButton = GetObject("ServerSelectButton")
            self.serverExitButton = GetObject("ServerExitButton")
            self.connectBoard = GetObject("ConnectBoard")
            self.loginBoard = GetObject("LoginBoard")
            self.background_th1 = GetObject("background_th1")
            self.background_th2 = GetObject("background_th2")
            self.idEditLine = GetObject("ID_EditLine")
            self.pwdEditLine = GetObject("Password_EditLine")
            if app.QEL_ENABLE_PIN_SYSTEM:
                self.pinEditLine = GetObject("Pin_EditLine")
            else:
                GetObject("Pin_EditLine").Hide()
            self.serverInfo = GetObject("ConnectName")
            self.selectConnectButton = GetObject("SelectConnectButton")
            self.loginButton = GetObject("LoginButton")
            self.loginExitButton = GetObject("LoginExitButton")

            if constInfo.ENABLE_SAVE_ACCOUNT:
                self.__CreateSaveAccountBoard()

            self.__DilCubuguOlustur()

            self.virtualKeyboard = self.GetChild2("VirtualKeyboard")

            if self.virtualKeyboard:
                self.VIRTUAL_KEY_ALPHABET_UPPERS = Suffle(localeInfo.VIRTUAL_KEY_ALPHABET_UPPERS)
                self.VIRTUAL_KEY_ALPHABET_LOWERS = "".join(
                    [localeInfo.VIRTUAL_KEY_ALPHABET_LOWERS[localeInfo.VIRTUAL_KEY_ALPHABET_UPPERS.index(e)]
                     for e in self.VIRTUAL_KEY_ALPHABET_UPPERS])
                if localeInfo.IsBRAZIL():
                    self.VIRTUAL_KEY_SYMBOLS_BR = Suffle(localeInfo.VIRTUAL_KEY_SYMBOLS_BR)
                else:
                    self.VIRTUAL_KEY_SYMBOLS = Suffle(localeInfo.VIRTUAL_KEY_SYMBOLS)
                self.VIRTUAL_KEY_NUMBERS = Suffle(localeInfo.VIRTUAL_KEY_NUMBERS)
                self.__VirtualKeyboard_SetAlphabetMode()

                # These handlers hold the window; Close takes them away again.
                self.GetChild("key_space").SetEvent(lambda: self.__VirtualKeyboard_PressKey(" "))
                self.GetChild("key_backspace").SetEvent(lambda: self.__VirtualKeyboard_PressBackspace())
                self.GetChild("key_enter").SetEvent(lambda: self.__VirtualKeyboard_PressReturn())
                self.GetChild("key_shift").SetToggleDownEvent(lambda: self.__VirtualKeyboard_SetUpperMode())
                self.GetChild("key_shift").SetToggleUpEvent(lambda: self.__VirtualKeyboard_SetLowerMode())
                self.GetChild("key_at").SetToggleDownEvent(lambda: self.__VirtualKeyboard_SetSymbolMode())
                self.GetChild("key_at").SetToggleUpEvent(lambda: self.__VirtualKeyboard_SetAlphabetMode())
        except:  # noqa: E722
            import exception
            exception.Abort("LoginWindow.__LoadScript.BindObject")

        if self.IS_TEST:
            self.selectConnectButton.Hide()
        else:
            self.selectConnectButton.SetEvent(ui.__mem_func__(self.__OnClickSelectConnectButton))

        self.serverBoard.OnKeyUp = ui.__mem_func__(self.__ServerBoard_OnKeyUp)
        self.xServerBoard, self.yServerBoard = self.serverBoard.GetLocalPosition()

        self.serverSelectButton.SetEvent(ui.__mem_func__(self.__OnClickSelectServerButton))
        self.serverExitButton.SetEvent(ui.__mem_func__(self.__OnClickExitButton))
        self.loginButton.SetEvent(ui.__mem_func__(self.__OnClickLoginButton))
        self.loginExitButton.SetEvent(ui.__mem_func__(self.__OnClickExitButton))

        self.serverList.SetEvent(ui.__mem_func__(self.__OnSelectServer))

        self.idEditLine.SetReturnEvent(ui.__mem_func__(self.pwdEditLine.SetFocus))
        self.idEditLine.SetTabEvent(ui.__mem_func__(self.pwdEditLine.SetFocus))

        if app.QEL_ENABLE_PIN_SYSTEM:
            self.pwdEditLine.SetReturnEvent(ui.__mem_func__(self.pinEditLine.SetFocus))
            self.pwdEditLine.SetTabEvent(ui.__mem_func__(self.pinEditLine.SetFocus))
            self.pinEditLine.SetReturnEvent(ui.__mem_func__(self.__OnClickLoginButton))
            self.pinEditLine.SetTabEvent(ui.__mem_func__(self.idEditLine.SetFocus))
        else:
            self.pwdEditLine.SetReturnEvent(ui.__mem_func__(self.__OnClickLoginButton))
            self.pwdEditLine.SetTabEvent(ui.__mem_func__(self.idEditLine.SetFocus))

        if app.QEL_ENABLE_AUTO_HUNT:
            if constInfo.AUTO_LOGIN:
                constInfo.AUTO_LOGIN_DATA[5] = 0
            self.autoConnector = _AutoLoginPace.NextTime(app.GetGlobalTimeStamp())

        if IsFullBackImage():
            self.GetChild("bg1").Show()
            self.GetChild("bg2").Hide()
        return 1

    # -----------------------------------------------------------------------------------------
    # On-screen keyboard

    def __VirtualKeyboard_SetKeys(self, keyCodes):
        uiDefFontBackup = localeInfo.UI_DEF_FONT
        localeInfo.UI_DEF_FONT = localeInfo.UI_DEF_FONT_LARGE
        try:
            keyIndex = 1
            for keyCode in keyCodes:
                key = self.GetChild2("key_%d" % keyIndex)
                if key:
                    key.SetEvent(lambda x=keyCode: self.__VirtualKeyboard_PressKey(x))
                    key.SetText(keyCode)
                    key.ButtonText.SetFontColor(0, 0, 0)
                    keyIndex += 1

            for keyIndex in range(keyIndex, VIRTUAL_KEYBOARD_NUM_KEYS + 1):
                key = self.GetChild2("key_%d" % keyIndex)
                if key:
                    key.SetEvent(lambda x=" ": self.__VirtualKeyboard_PressKey(x))
                    key.SetText(" ")
        finally:
            localeInfo.UI_DEF_FONT = uiDefFontBackup

    def __VirtualKeyboard_PressKey(self, code):
        ime.PasteString(code)

    def __VirtualKeyboard_PressBackspace(self):
        ime.PasteBackspace()

    def __VirtualKeyboard_PressReturn(self):
        ime.PasteReturn()

    def __VirtualKeyboard_Symbols(self):
        if localeInfo.IsBRAZIL():
            return self.VIRTUAL_KEY_SYMBOLS_BR
        return self.VIRTUAL_KEY_SYMBOLS

    def __VirtualKeyboard_SetUpperMode(self):
        self.virtualKeyboardIsUpper = True

        if self.virtualKeyboardMode == "ALPHABET":
            self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_ALPHABET_UPPERS)
        elif self.virtualKeyboardMode == "NUMBER":
            self.__VirtualKeyboard_SetKeys(self.__VirtualKeyboard_Symbols())
        else:
            self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_NUMBERS)

    def __VirtualKeyboard_SetLowerMode(self):
        self.virtualKeyboardIsUpper = False

        if self.virtualKeyboardMode == "ALPHABET":
            self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_ALPHABET_LOWERS)
        elif self.virtualKeyboardMode == "NUMBER":
            self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_NUMBERS)
        else:
            self.__VirtualKeyboard_SetKeys(self.__VirtualKeyboard_Symbols())

    def __VirtualKeyboard_SetAlphabetMode(self):
        self.virtualKeyboardIsUpper = False
        self.virtualKeyboardMode = "ALPHABET"
        self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_ALPHABET_LOWERS)

    def __VirtualKeyboard_SetNumberMode(self):
        self.virtualKeyboardIsUpper = False
        self.virtualKeyboardMode = "NUMBER"
        self.__VirtualKeyboard_SetKeys(self.VIRTUAL_KEY_NUMBERS)

    def __VirtualKeyboard_SetSymbolMode(self):
        self.virtualKeyboardIsUpper = False
        self.virtualKeyboardMode = "SYMBOL"
        self.__VirtualKeyboard_SetKeys(self.__VirtualKeyboard_Symbols())

    # -----------------------------------------------------------------------------------------
    # Language bar

    DIL_BAYRAK_GENISLIK = 38
    DIL_BAYRAK_ARALIK = 8
    DIL_CUBUGU_ALT_BOSLUK = 62

    # Under the code page 1250 locales the Romanian and Czech names carry their own letters
    # and the Spanish and Portuguese ones none; elsewhere the reverse. Each column is written in
    # the code page of the locales that show it.
    DIL_ADLARI_1250_LOCALES = ("ro", "pl", "cz", "hu")
    DIL_ADLARI_1250 = {
        kod: name.decode("cp1250") for kod, name in (
            ("tr", b"T\xfcrk\xe7e"), ("en", b"English"), ("ro", b"Rom\xe2n\xe3"), ("de", b"Deutsch"),
            ("pl", b"Polski"), ("cz", b"\xc8e\x9atina"), ("es", b"Espanol"), ("fr", b"Fran\xe7ais"),
            ("hu", b"Magyar"), ("it", b"Italiano"), ("pt", b"Portugues"))
    }
    DIL_ADLARI = {
        kod: name.decode("cp1252") for kod, name in (
            ("tr", b"T\xfcrk\xe7e"), ("en", b"English"), ("ro", b"Romana"), ("de", b"Deutsch"),
            ("pl", b"Polski"), ("cz", b"Ce\x9atina"), ("es", b"Espa\xf1ol"), ("fr", b"Fran\xe7ais"),
            ("hu", b"Magyar"), ("it", b"Italiano"), ("pt", b"Portugu\xeas"))
    }

    LOCALE_CFG_FILE = "Settings/locale.cfg"

    def __DilAdi(self, kod):
        names = self.DIL_ADLARI_1250 if app.GetLocaleName() in self.DIL_ADLARI_1250_LOCALES else self.DIL_ADLARI
        return names.get(kod, kod)

    def __DilBayrakResmi(self, kod, state):
        return "locale/common/ui/bayrak/" + kod + "_%s.png" % state

    def __DilCubuguOlustur(self):
        try:
            screenWidth = wndMgr.GetScreenWidth()
            screenHeight = wndMgr.GetScreenHeight()
            count = len(self.DIL_LISTESI)
            width = self.DIL_BAYRAK_GENISLIK * count + self.DIL_BAYRAK_ARALIK * (count - 1)

            bar = ui.Window()
            bar.SetParent(self)
            bar.SetSize(width, self.DIL_BAYRAK_GENISLIK)
            bar.SetPosition((screenWidth - width) // 2, screenHeight - self.DIL_CUBUGU_ALT_BOSLUK)
            bar.Show()
            self.dilCubugu = bar
            self.dilBayraklari = []

            current = app.GetLocaleName()
            for index, (kod, codePage) in enumerate(self.DIL_LISTESI):
                button = ui.Button()
                button.SetParent(bar)
                pressed = self.__DilBayrakResmi(kod, "d")
                if kod == current:
                    button.SetUpVisual(pressed)
                    button.SetOverVisual(pressed)
                else:
                    button.SetUpVisual(self.__DilBayrakResmi(kod, "n"))
                    button.SetOverVisual(self.__DilBayrakResmi(kod, "h"))
                button.SetDownVisual(pressed)
                button.SetPosition(index * (self.DIL_BAYRAK_GENISLIK + self.DIL_BAYRAK_ARALIK), 0)
                button.SetToolTipText(self.__DilAdi(kod))
                button.SAFE_SetEvent(self.__DilTiklandi, kod)
                button.Show()
                self.dilBayraklari.append(button)
        except Exception:
            dbg.TraceError("LoginWindow.__DilCubuguOlustur")

    def __DilTiklandi(self, kod):
        if kod == app.GetLocaleName():
            return

        if self.dilSoru:
            self.dilSoru.Close()

        self.dilSecilen = kod
        name = self.__DilAdi(kod)

        import uiCommon
        dialog = uiCommon.QuestionDialog2()
        try:
            text1 = getattr(localeInfo, "SOREL2_DIL_SORU1", "Language: %s").strip() % name
        except (TypeError, ValueError):
            text1 = name
        dialog.SetText1(text1)
        dialog.SetText2(getattr(localeInfo, "SOREL2_DIL_SORU2", "").strip())
        dialog.SAFE_SetAcceptEvent(self.__DilUygula)
        dialog.SAFE_SetCancelEvent(self.__DilSoruKapat)
        dialog.Open()
        self.dilSoru = dialog

    def __DilSoruKapat(self):
        if self.dilSoru:
            self.dilSoru.Close()
        self.dilSoru = None

    def __DilUygula(self):
        codePage = 0
        for kod, page in self.DIL_LISTESI:
            if kod == self.dilSecilen:
                codePage = page

        if codePage == 0:
            self.__DilSoruKapat()
            return

        try:
            _WriteFileAtomically(self.LOCALE_CFG_FILE, "10002 %d %s" % (codePage, self.dilSecilen))
        except Exception:
            dbg.TraceError("LoginWindow.__DilUygula: Settings/locale.cfg yazilamadi")
            self.__DilSoruKapat()
            return

        self.__DilSoruKapat()
        self.__LauncherAc()
        app.Exit()

    def __LauncherAc(self):
        try:
            for name in self.LAUNCHER_ADAYLARI:
                if os.path.exists(name):
                    _StartProgram(name)
                    return
        except Exception:
            dbg.TraceError("LoginWindow.__LauncherAc")

    # -----------------------------------------------------------------------------------------
    # The login request

    if app.QEL_ENABLE_PIN_SYSTEM:
        def Connect(self, id, pwd, pin):
            self.__Connect(id, pwd, pin)
    else:
        def Connect(self, id, pwd):
            self.__Connect(id, pwd)

    def __Connect(self, id, pwd, *pin):
        if constInfo.SEQUENCE_PACKET_ENABLE:
            net.SetPacketSequenceMode()

        if IsLoginDelay():
            loginDelay = GetLoginDelay()
            self.connectingDialog = ConnectingDialog()
            self.connectingDialog.Open(loginDelay)
            self.connectingDialog.SAFE_SetTimeOverEvent(self.OnEndCountDown)
            self.connectingDialog.SAFE_SetExitEvent(self.OnPressExitKey)
            self.isNowCountDown = True
        else:
            self.stream.popupWindow.Close()
            self.stream.popupWindow.Open(
                localeInfo.LOGIN_CONNETING,
                self.SetPasswordEditLineFocus,
                localeInfo.UI_CANCEL)
            if app.QEL_ENABLE_AUTO_HUNT and constInfo.AUTO_LOGIN:
                self.autoConnector = app.GetGlobalTimeStamp() + 30

        if app.QEL_ENABLE_AUTO_HUNT:
            constInfo.AUTO_LOGIN_DATA[2] = id
            constInfo.AUTO_LOGIN_DATA[3] = pwd
            if pin:
                constInfo.AUTO_LOGIN_DATA[7] = pin[0]

        if app.QEL_ENABLE_VERSION_AND_LOGIN_STATUS:
            self.stream.SetLoginInfo(id, pwd, serverInfo.CLIENT_VERSION, *pin)
        else:
            self.stream.SetLoginInfo(id, pwd, *pin)
        self.stream.Connect()

    def __OnClickExitButton(self):
        self.stream.SetPhaseWindow(0)

    def __SetServerInfo(self, name):
        net.SetServerInfo(name.strip())
        self.serverInfo.SetText(name)

    # -----------------------------------------------------------------------------------------
    # The login-information file

    def __LoadLoginInfo(self, loginInfoFileName):
        def getValue(element, name, default):
            if [] != element.getElementsByTagName(name):
                node = element.getElementsByTagName(name).item(0).firstChild
                # An empty tag has no text: it counts as absent.
                return node.nodeValue if node is not None and node.nodeValue is not None else default
            else:
                return default

        self.id = None
        self.pwd = None
        if app.QEL_ENABLE_PIN_SYSTEM:
            self.pin = None
        self.loginnedServer = None
        self.loginnedChannel = None
        app.loggined = False

        self.loginInfo = True

        try:
            import xml.dom.minidom
            with _DiskOpen(loginInfoFileName, "rb") as file:
                tree = xml.dom.minidom.parse(file)
        except Exception:
            return

        elements = tree.getElementsByTagName("logininfo")
        if not elements:
            return
        loginInfo = elements.item(0)

        try:
            server_name = loginInfo.getAttribute("name")
            channel_idx = int(loginInfo.getAttribute("channel_idx"))
        except Exception:
            return

        try:
            matched = False
            for serverKey, server in serverInfo.REGION_DICT[0].items():
                if server["name"] == server_name:
                    account_addr = serverInfo.REGION_AUTH_SERVER_DICT[0][serverKey]["ip"]
                    account_port = serverInfo.REGION_AUTH_SERVER_DICT[0][serverKey]["port"]

                    channel_info = server["channel"][channel_idx]
                    channel_name = channel_info["name"]
                    addr = channel_info["ip"]
                    port = channel_info["tcp_port"]

                    net.SetMarkServer(addr, port)
                    self.stream.SetConnectInfo(addr, port, account_addr, account_port)

                    matched = True
                    break
            if not matched:
                return
        except Exception:
            return

        self.__SetServerInfo("%s, %s " % (server_name, channel_name))

        # Passwords and PINs are never read from this file: they would lie on disk in plain
        # text. An automatic login takes them from a saved-account slot instead.
        if loginInfo.getElementsByTagName("pwd") or loginInfo.getElementsByTagName("pin"):
            dbg.TraceError("LoginWindow.__LoadLoginInfo - %s: password and PIN are not read from this file; "
                           "name a saved account with account_slot" % loginInfoFileName)

        id = getValue(loginInfo, "id", "")
        pwd = ""
        pin = ""
        slot = self.__LoginInfoInteger(getValue(loginInfo, "slot", "0"), "slot")
        locale = getValue(loginInfo, "locale", "")
        locale_dir = getValue(loginInfo, "locale_dir", "")
        is_auto_login = self.__LoginInfoInteger(getValue(loginInfo, "auto_login", "0"), "auto_login")

        unreadableAccount = False
        if is_auto_login:
            accountSlot = getValue(loginInfo, "account_slot", "")
            record = self.__LoginInfoSavedAccount(accountSlot)
            if record and not all(record):
                dbg.TraceError("LoginWindow.__LoadLoginInfo - %s: the saved account's password did not open; the "
                               "login waits for the player" % loginInfoFileName)
                id = record[0]
                is_auto_login = 0
                unreadableAccount = True
            elif record:
                id = record[0]
                pwd = record[1]
                if app.QEL_ENABLE_PIN_SYSTEM:
                    pin = record[2]
            else:
                dbg.TraceError("LoginWindow.__LoadLoginInfo - %s: auto_login needs account_slot naming a saved "
                               "account; the login waits for the player" % loginInfoFileName)
                is_auto_login = 0
                # A slot was named, so a saved account was meant: it is missing or damaged.
                unreadableAccount = accountSlot != ""

        if app.QEL_ENABLE_PIN_SYSTEM:
            self.pinEditLine.SetText(pin)
        self.idEditLine.SetText(id)
        self.pwdEditLine.SetText(pwd)

        self.stream.SetCharacterSlot(slot)
        self.stream.isAutoLogin = is_auto_login
        self.stream.isAutoSelect = is_auto_login

        if locale and locale_dir:
            if self.__IsListedLocale(locale, locale_dir):
                app.ForceSetLocale(locale, locale_dir)
            else:
                dbg.TraceError("LoginWindow.__LoadLoginInfo - %s: locale %r in %r is not one of the client's "
                               "languages; it is not set" % (loginInfoFileName, locale[:32], locale_dir[:64]))

        if unreadableAccount:
            # Shown once the boards are open, over what opening them may have said.
            self.loginInfoNotice = localeInfo.LOGIN_SAVED_ACCOUNT_UNREADABLE

        if is_auto_login:
            self.id = id
            self.pwd = pwd
            if app.QEL_ENABLE_PIN_SYSTEM:
                self.pin = pin
                self.Connect(id, pwd, pin)
            else:
                self.Connect(id, pwd)

    def __LoginInfoInteger(self, text, name):
        try:
            return int(text)
        except ValueError:
            dbg.TraceError("LoginWindow.__LoadLoginInfo - %s is not a number; 0 is used" % name)
            return 0

    def __LoginInfoSavedAccount(self, text):
        if not constInfo.ENABLE_SAVE_ACCOUNT:
            return None
        try:
            slot = int(text)
        except ValueError:
            return None
        if not 0 <= slot < constInfo.SAB.slotCount:
            return None
        if not constInfo.SAB.accData:
            self.SAB_LoadAccountData()
        return self.SAB_GetAccountData(slot)

    def __IsListedLocale(self, locale, locale_dir):
        """A locale from the file is taken only when it is one of the language bar's languages,
        in its own folder "locale/<code>"."""
        if len(locale) > _LOCALE_TEXT_LIMIT or len(locale_dir) > _LOCALE_TEXT_LIMIT:
            return False
        codes = [code for code, codePage in self.DIL_LISTESI]
        return locale in codes and locale_dir.rstrip("/") == "locale/" + locale

    # -----------------------------------------------------------------------------------------
    # Notices

    def PopupDisplayMessage(self, msg):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg)

    def PopupNotifyMessage(self, msg, func=0):
        if not func:
            func = self.EmptyFunc

        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(msg, func, localeInfo.UI_OK)

    def __OnCloseInputDialog(self):
        if self.inputDialog:
            self.inputDialog.Close()
        self.inputDialog = None
        return True

    def OnPressExitKey(self):
        self.stream.popupWindow.Close()
        self.stream.SetPhaseWindow(0)
        return True

    def OnExit(self):
        self.stream.popupWindow.Close()
        self.stream.popupWindow.Open(
            localeInfo.LOGIN_FAILURE_WRONG_MATRIX_CARD_NUMBER_TRIPLE,
            app.Exit,
            localeInfo.UI_OK)

    if app.QEL_ENABLE_AUTO_HUNT:
        def __AutoLoginRestoreServer(self):
            regionID = constInfo.AUTO_LOGIN_DATA[11]
            serverID = constInfo.AUTO_LOGIN_DATA[12]
            channelID = constInfo.AUTO_LOGIN_DATA[13]
            if regionID < 0 or serverID < 0 or channelID < 0:
                return False

            try:
                channelDict = serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]
                addr = channelDict["ip"]
                port = channelDict["tcp_port"]
            except KeyError:
                return False

            try:
                account_addr = serverInfo.REGION_AUTH_SERVER_DICT[regionID][serverID]["ip"]
                account_port = serverInfo.REGION_AUTH_SERVER_DICT[regionID][serverID]["port"]
            except KeyError:
                account_addr = 0
                account_port = 0

            try:
                markKey = regionID * 1000 + serverID * 10
                markAddrValue = serverInfo.MARKADDR_DICT[markKey]
                net.SetMarkServer(markAddrValue["ip"], markAddrValue["tcp_port"])
                app.SetGuildMarkPath(markAddrValue["mark"])
                app.SetGuildSymbolPath(markAddrValue["symbol_path"])
            except KeyError:
                pass

            self.stream.SetConnectInfo(addr, port, account_addr, account_port)
            return True

    # -----------------------------------------------------------------------------------------
    # Frame update and keys

    def OnUpdate(self):
        ServerStateChecker.Update()

        if not app.QEL_ENABLE_AUTO_HUNT or not constInfo.AUTO_LOGIN:
            return
        autoConnector = getattr(self, "autoConnector", -1)
        if autoConnector == -1 or app.GetGlobalTimeStamp() <= autoConnector:
            return

        net.Disconnect()
        if self.stream.popupWindow.IsShow():
            self.stream.popupWindow.Close()

        _AutoLoginPace.Note(app.GetGlobalTimeStamp())
        data = constInfo.AUTO_LOGIN_DATA
        if self.__AutoLoginRestoreServer() and data[2] != "":
            self.__ConnectAutoLoginData()
            self.autoConnector = -1
            return

        slot = data[0]
        if constInfo.ENABLE_SAVE_ACCOUNT and slot < constInfo.SAB.slotCount and self.SAB_GetAccountData(slot):
            self.SAB_Click_Access(slot)
            self.autoConnector = -1
            return

        if data[2] != "":
            self.__ConnectAutoLoginData()
            self.autoConnector = -1

    def __ConnectAutoLoginData(self):
        data = constInfo.AUTO_LOGIN_DATA
        if app.QEL_ENABLE_PIN_SYSTEM:
            self.Connect(data[2], data[3], data[7])
        else:
            self.Connect(data[2], data[3])

    def EmptyFunc(self):
        pass

    def __ServerBoard_OnKeyUp(self, key):
        if self.serverBoard.IsShow():
            if app.DIK_RETURN == key:
                self.__OnClickSelectServerButton()
        return True

    def __GetRegionID(self):
        return 0

    def __GetServerID(self):
        return self.serverList.GetSelectedItem()

    def __GetChannelID(self):
        return self.channelList.GetSelectedItem()

    def __ServerIDToServerIndex(self, regionID, targetServerID):
        try:
            regionDict = serverInfo.REGION_DICT[regionID]
        except KeyError:
            return -1

        for retServerIndex, eachServerID in enumerate(sorted(regionDict.keys())):
            if eachServerID == targetServerID:
                return retServerIndex

        return -1

    def __ChannelIDToChannelIndex(self, channelID):
        return channelID - 1

    # -----------------------------------------------------------------------------------------
    # Server board and login board

    def __OpenServerBoard(self):
        loadRegionID, loadServerID, loadChannelID = self.__LoadChannelInfo()

        if app.QEL_ENABLE_AUTO_HUNT:
            data = constInfo.AUTO_LOGIN_DATA
            if data[11] >= 0:
                loadRegionID = data[11]
            if data[12] >= 0:
                loadServerID = data[12]
            loadChannelID = data[13] if data[13] >= 0 else -1

        serverIndex = self.__ServerIDToServerIndex(loadRegionID, loadServerID)
        if not app.QEL_ENABLE_AUTO_HUNT:
            channelIndex = self.__ChannelIDToChannelIndex(loadChannelID)

        self.serverList.SelectItem(serverIndex)

        if constInfo.ENABLE_RANDOM_CHANNEL_SEL:
            self.channelList.SelectItem(app.GetRandom(0, self.channelList.GetItemCount() - 1))
        elif app.QEL_ENABLE_AUTO_HUNT:
            for index in range(self.channelList.GetItemCount()):
                if self.channelList.keyDict[index] == loadChannelID:
                    self.channelList.SelectItem(index)
                    break
        elif channelIndex >= 0:
            self.channelList.SelectItem(channelIndex)

        self.serverBoard.SetPosition(self.xServerBoard, self.yServerBoard)
        self.serverBoard.Show()
        self.connectBoard.Hide()
        self.loginBoard.Hide()
        self.background_th1.Hide()
        self.background_th2.Hide()
        if constInfo.ENABLE_SAVE_ACCOUNT:
            self.saveAccountBoard.Hide()
        self.KillInputFocus()

        if self.virtualKeyboard:
            self.virtualKeyboard.Hide()

    def KillInputFocus(self):
        fields = [self.idEditLine, self.pwdEditLine]
        if app.QEL_ENABLE_PIN_SYSTEM:
            fields.append(self.pinEditLine)
        for field in fields:
            if field and field.IsFocus():
                field.KillFocus()

    def __OpenLoginBoard(self):
        self.serverExitButton.SetEvent(ui.__mem_func__(self.__OnClickExitServerButton))
        self.serverExitButton.SetText(localeInfo.UI_CLOSE)

        self.serverBoard.SetPosition(self.xServerBoard, wndMgr.GetScreenHeight())
        self.serverBoard.Hide()

        if self.virtualKeyboard:
            self.virtualKeyboard.Hide()

        if self.__IsLoggined():
            if app.QEL_ENABLE_PIN_SYSTEM:
                self.Connect(self.id, self.pwd, self.pin)
            else:
                self.Connect(self.id, self.pwd)
            self.__ShowLoginSide(False)
        elif not self.stream.isAutoLogin:
            self.__ShowLoginSide(True)

        if not getattr(self, "_skipClearLoginFields", False):
            if self.idEditLine is not None:
                self.idEditLine.SetText("")
            if self.pwdEditLine is not None:
                self.pwdEditLine.SetText("")
            if app.QEL_ENABLE_PIN_SYSTEM and self.pinEditLine is not None:
                self.pinEditLine.SetText("")

        self.idEditLine.SetFocus()

        if SKIP_LOGIN_PHASE and not getattr(self, "loginInfo", None):
            self.connectBoard.Hide()

    def __ShowLoginSide(self, show):
        windows = [self.connectBoard, self.loginBoard, self.background_th1, self.background_th2]
        if constInfo.ENABLE_SAVE_ACCOUNT:
            windows.append(self.saveAccountBoard)
        for window in windows:
            if show:
                window.Show()
            else:
                window.Hide()

    def __OnSelectRegionGroup(self):
        self.__RefreshServerList()

    def __OnSelectSettlementArea(self):
        selServerID = self.serverListOnRegionBoard.GetSelectedItem()
        serverIndex = self.__ServerIDToServerIndex(self.__GetRegionID(), selServerID)
        self.serverList.SelectItem(serverIndex)
        self.__OnSelectServer()

    def __RefreshServerList(self):
        regionID = self.__GetRegionID()

        if regionID not in serverInfo.REGION_DICT:
            return

        self.serverList.ClearItem()

        regionDict = serverInfo.REGION_DICT[regionID]
        visible_index = 1
        for id in sorted(regionDict.keys()):
            regionDataDict = regionDict[id]
            name = regionDataDict.get("name", "noname")
            try:
                server_id = serverInfo.SERVER_ID_DICT[id]
            except Exception:
                server_id = visible_index

            self.serverList.InsertItem(id, "  %02d. %s" % (int(server_id), name))
            visible_index += 1

    def __OnSelectServer(self):
        self.__OnCloseInputDialog()
        self.__RequestServerStateList()
        self.__RefreshServerStateList()

    def __ServerChannels(self, regionID, serverID):
        try:
            return serverInfo.REGION_DICT[regionID][serverID]["channel"]
        except Exception:
            print(" __RequestServerStateList - serverInfo.REGION_DICT(%d, %d)" % (regionID, serverID))
            return None

    def __RequestServerStateList(self):
        regionID = self.__GetRegionID()
        serverID = self.__GetServerID()

        channelDict = self.__ServerChannels(regionID, serverID)
        if channelDict is None:
            return

        ServerStateChecker.Initialize()
        for id in sorted(channelDict.keys()):
            channelDataDict = channelDict[id]
            ServerStateChecker.AddChannel(channelDataDict["key"], channelDataDict["ip"], channelDataDict["tcp_port"])

        ServerStateChecker.Request()

    def __RefreshServerStateList(self):
        regionID = self.__GetRegionID()
        serverID = self.__GetServerID()
        bakChannelID = self.channelList.GetSelectedItem()

        self.channelList.ClearItem()

        channelDict = self.__ServerChannels(regionID, serverID)
        if channelDict is None:
            return

        for channelID in sorted(channelDict.keys()):
            channelDataDict = channelDict[channelID]
            self.channelList.InsertItem(channelID, " %s %s" % (channelDataDict["name"], channelDataDict["state"]))

        if app.QEL_ENABLE_AUTO_HUNT:
            for index in range(self.channelList.GetItemCount()):
                if self.channelList.keyDict[index] == bakChannelID:
                    self.channelList.SelectItem(index)
                    break
        else:
            self.channelList.SelectItem(bakChannelID - 1)

    def __GetChannelName(self, regionID, selServerID, selChannelID):
        try:
            return serverInfo.REGION_DICT[regionID][selServerID]["channel"][selChannelID]["name"]
        except KeyError:
            if 9 == selChannelID:
                return localeInfo.CHANNEL_PVP
            else:
                return localeInfo.CHANNEL_NORMAL % (selChannelID)

    def NotifyChannelState(self, addrKey, state):
        try:
            stateName = serverInfo.STATE_DICT[state]
        except Exception:
            stateName = serverInfo.STATE_NONE

        regionID = int(addrKey // 1000)
        serverID = int((addrKey // 10) % 100)
        channelID = addrKey % 10

        # The key comes from the channel-state server's answer: one that names no channel of the
        # server list is logged and dropped, where ending the client would let any such answer
        # close it at the login screen.
        try:
            channel = serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]
        except (KeyError, TypeError):
            dbg.TraceError("LoginWindow.NotifyChannelState - %s (key %d)" % (localeInfo.CHANNEL_NOT_FIND_INFO, addrKey))
            return
        channel["state"] = stateName
        self.__RefreshServerStateList()

    def __OnClickExitServerButton(self):
        print("exit server")
        self.__OpenLoginBoard()

        if IsFullBackImage():
            self.GetChild("bg1").Hide()
            self.GetChild("bg2").Show()

    def __OnClickSelectRegionButton(self):
        regionID = self.__GetRegionID()
        serverID = self.__GetServerID()

        if regionID not in serverInfo.REGION_DICT:
            self.PopupNotifyMessage(localeInfo.CHANNEL_SELECT_REGION)
            return

        if serverID not in serverInfo.REGION_DICT[regionID]:
            self.PopupNotifyMessage(localeInfo.CHANNEL_SELECT_SERVER)
            return

        self.__SaveChannelInfo()

        self.serverExitButton.SetEvent(ui.__mem_func__(self.__OnClickExitServerButton))
        self.serverExitButton.SetText(localeInfo.UI_CLOSE)

        self.__RefreshServerList()
        self.__OpenServerBoard()

    def __OnClickSelectServerButton(self):
        if IsFullBackImage():
            self.GetChild("bg1").Hide()
            self.GetChild("bg2").Show()

        regionID = self.__GetRegionID()
        serverID = self.__GetServerID()
        channelID = self.__GetChannelID()

        if regionID not in serverInfo.REGION_DICT:
            self.PopupNotifyMessage(localeInfo.CHANNEL_SELECT_REGION)
            return

        if serverID not in serverInfo.REGION_DICT[regionID]:
            self.PopupNotifyMessage(localeInfo.CHANNEL_SELECT_SERVER)
            return

        try:
            channelDict = serverInfo.REGION_DICT[regionID][serverID]["channel"]
        except KeyError:
            return

        try:
            state = channelDict[channelID]["state"]
        except KeyError:
            self.PopupNotifyMessage(localeInfo.CHANNEL_SELECT_CHANNEL)
            return

        if state == serverInfo.STATE_DICT[3]:
            self.PopupNotifyMessage(localeInfo.CHANNEL_NOTIFY_FULL)
            return

        self.__SaveChannelInfo()

        try:
            serverName = serverInfo.REGION_DICT[regionID][serverID]["name"]
            channelName = serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]["name"]
            serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]["key"]
        except Exception:
            print(" ERROR __OnClickSelectServerButton(%d, %d, %d)" % (regionID, serverID, channelID))
            serverName = localeInfo.CHANNEL_EMPTY_SERVER
            channelName = localeInfo.CHANNEL_NORMAL % channelID

        self.__SetServerInfo("%s, %s " % (serverName, channelName))

        try:
            ip = serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]["ip"]
            tcp_port = serverInfo.REGION_DICT[regionID][serverID]["channel"][channelID]["tcp_port"]
        except Exception:
            import exception
            exception.Abort("LoginWindow.__OnClickSelectServerButton")

        try:
            account_ip = serverInfo.REGION_AUTH_SERVER_DICT[regionID][serverID]["ip"]
            account_port = serverInfo.REGION_AUTH_SERVER_DICT[regionID][serverID]["port"]
        except Exception:
            account_ip = 0
            account_port = 0

        try:
            markKey = regionID * 1000 + serverID * 10
            markAddrValue = serverInfo.MARKADDR_DICT[markKey]
            net.SetMarkServer(markAddrValue["ip"], markAddrValue["tcp_port"])
            app.SetGuildMarkPath(markAddrValue["mark"])
            app.SetGuildSymbolPath(markAddrValue["symbol_path"])
        except Exception:
            import exception
            exception.Abort("LoginWindow.__OnClickSelectServerButton")

        if app.QEL_ENABLE_AUTO_HUNT:
            constInfo.AUTO_LOGIN_DATA[11] = regionID
            constInfo.AUTO_LOGIN_DATA[12] = serverID
            constInfo.AUTO_LOGIN_DATA[13] = channelID

        self.stream.SetConnectInfo(ip, tcp_port, account_ip, account_port)

        self.__OpenLoginBoard()

    def __OnClickSelectConnectButton(self):
        if IsFullBackImage():
            self.GetChild("bg1").Show()
            self.GetChild("bg2").Hide()
        self.__RefreshServerList()
        self.__OpenServerBoard()

    def __OnClickLoginButton(self):
        id = self.idEditLine.GetText()
        pwd = self.pwdEditLine.GetText()

        if len(id) == 0:
            self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_ID, self.SetIDEditLineFocus)
            return

        if len(pwd) == 0:
            self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_PASSWORD, self.SetPasswordEditLineFocus)
            return

        if app.QEL_ENABLE_PIN_SYSTEM:
            pin = self.pinEditLine.GetText()
            if len(pin) == 0:
                self.PopupNotifyMessage(localeInfo.LOGIN_INPUT_PASSWORD, self.SetPinEditLineFocus)
                return
            self.Connect(id, pwd, pin)
        else:
            self.Connect(id, pwd)

    def OnKeyDown(self, key):
        if constInfo.ENABLE_SAVE_ACCOUNT:
            for i in range(constInfo.SAB.slotCount):
                if key == app.DIK_F1 + i and self.SAB_GetAccountData(i):
                    self.SAB_Click_Access(i)
        return True
