"""Planned server maintenance: the countdown box every player sees and the game master's panel
that announces or cancels a maintenance."""
import ui
import app
import net
import chat
import uiScriptLocale

_COLOR_NORMAL = 0xFFFFD38C
_COLOR_WARNING = 0xFFFF7766
_WARNING_SECONDS = 30

HAZIR_SURELER = (
    ("preset1", 5),
    ("preset2", 15),
    ("preset3", 30),
    ("preset4", 60),
    ("preset5", 120),
)


def SureYazisi(saniye):
    total = int(saniye)
    seconds = total % 60
    minutes = (total // 60) % 60
    hours = (total // 60 // 60) % 24
    days = total // 60 // 60 // 24

    if days > 0:
        return uiScriptLocale.MAINTENANCE_FMT_DHMS % (days, hours, minutes, seconds)
    if hours > 0:
        if total % 3600 == 0:
            return uiScriptLocale.MAINTENANCE_FMT_H % (hours,)
        if total % 60 == 0:
            return uiScriptLocale.MAINTENANCE_FMT_HM % (hours, minutes)
        return uiScriptLocale.MAINTENANCE_FMT_HMS % (hours, minutes, seconds)
    if total % 60 == 0:
        return uiScriptLocale.MAINTENANCE_FMT_M % (minutes,)
    return uiScriptLocale.MAINTENANCE_FMT_MS % (minutes, seconds)


def _Sayi(value):
    try:
        text = str(value).strip()
    except Exception:
        return 0
    if not text:
        return 0
    for char in text:
        if char < "0" or char > "9":
            return 0
    try:
        return int(text)
    except ValueError:
        return 0


class MaintenanceWindow(ui.ScriptWindow):
    """Oyuncunun gordugu geri sayim kutusu."""

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.maintime = 0
        self.LoadWindow()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/maintenance.py")
        except BaseException:
            import exception
            exception.Abort("MaintenanceWindow.LoadWindow.LoadObject")

        try:
            self.board = self.GetChild("Thinboard")
            self.textLine1 = self.GetChild("message1")
            self.textLine2 = self.GetChild("message2")
        except BaseException:
            import exception
            exception.Abort("MaintenanceWindow.LoadWindow.BindObject")

    def Open(self, zaman, sure):
        zaman = int(zaman)
        sure = int(sure)

        if zaman <= 0:
            self.maintime = 0
            self.Hide()
            return

        self.maintime = zaman
        self.textLine1.SetText(uiScriptLocale.MAINTENANCE_INFO_DURATION % SureYazisi(sure))
        self.textLine2.SetText("")
        self.textLine2.SetPackedFontColor(_COLOR_NORMAL)

        self.OnUpdate()
        if self.maintime <= 0:
            return

        self.SetTop()
        self.Show()

    def Close(self):
        self.maintime = 0
        self.Hide()

    def OnUpdate(self):
        if self.maintime <= 0:
            return

        left = self.maintime - app.GetGlobalTimeStamp()
        if left > 0:
            hours = left // 3600
            minutes = (left % 3600) // 60
            seconds = left % 60
            if hours:
                text = "%02d:%02d:%02d" % (hours, minutes, seconds)
            else:
                text = "%02d:%02d" % (minutes, seconds)
            self.textLine2.SetText(text)
            if left <= _WARNING_SECONDS:
                self.textLine2.SetPackedFontColor(_COLOR_WARNING)
            else:
                self.textLine2.SetPackedFontColor(_COLOR_NORMAL)
        else:
            self.maintime = 0
            self.Hide()

    def Destroy(self):
        self.ClearDictionary()
        self.board = None
        self.textLine1 = None
        self.textLine2 = None
        self.maintime = 0


class MaintenanceDialog(ui.ScriptWindow):
    """GM paneli - F12."""

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.inputValue = None
        self.inputValue2 = None
        self.presetButtons = []
        self.__LoadDialog()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "uiscript/maintenanceadmin.py")
        except BaseException:
            import exception
            exception.Abort("MaintenanceDialog.__LoadDialog.LoadObject")

        try:
            GetObject = self.GetChild
            self.titleName = GetObject("TitleName")
            GetObject("titlebar").SetCloseEvent(ui.__mem_func__(self.OnCancel))
            self.startButton = GetObject("start_maintenance")
            self.cancelButton = GetObject("cancel_maintenance")
            self.inputSlot = GetObject("InputSlot")
            self.inputValue = GetObject("InputValue")
            self.inputSlot2 = GetObject("InputSlot2")
            self.inputValue2 = GetObject("InputValue2")
        except BaseException:
            import exception
            exception.Abort("MaintenanceDialog.__LoadDialog.BindObject")

        self.startButton.SetEvent(ui.__mem_func__(self.StartMaintenance))
        self.cancelButton.SetEvent(ui.__mem_func__(self.CancelMaintenance))

        self.presetButtons = []
        for name, minutes in HAZIR_SURELER:
            try:
                button = self.GetChild(name)
            except KeyError:
                continue
            button.SetEvent(ui.__mem_func__(self.__HazirSure), minutes)
            self.presetButtons.append(button)

        self.inputValue2.SetText("30")
        self.inputValue.SetText("5")

        self.SetCenterPosition()
        self.SetTop()

    def __HazirSure(self, dakika):
        self.inputValue.SetText(str(dakika))
        try:
            self.inputValue.SetEndPosition()
        except Exception:
            pass

    def StartMaintenance(self):
        duration = _Sayi(self.inputValue2.GetText())
        delay = _Sayi(self.inputValue.GetText())

        if duration <= 0 or delay <= 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, uiScriptLocale.MAINTENANCE_ERR_NUMBER)
            return

        self.Hide()
        net.SendChatPacket("/start_maintenance %d %d" % (delay * 60, duration * 60))

    def CancelMaintenance(self):
        self.Hide()
        net.SendChatPacket("/cancel_maintenance")

    def OnCancel(self):
        self.Hide()
        return True

    def OnPressEscapeKey(self):
        self.Hide()
        return True

    def Destroy(self):
        self.ClearDictionary()
        self.titleName = None
        self.startButton = None
        self.cancelButton = None
        self.inputSlot = None
        self.inputValue = None
        self.inputSlot2 = None
        self.inputValue2 = None
        self.presetButtons = []
