"""A shortcut menu of ten buttons that reach other game windows through the interface object;
only the first button has an action so far (the automatic hunt)."""
import ui
import app
import constInfo

_BUTTON_COUNT = 10


class MenuSystemDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.LoadDialog()
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadDialog(self):
        try:
            pyScrLoader = ui.PythonScriptLoader()
            pyScrLoader.LoadScriptFile(self, "UIScript/menusystemdialog.py")
        except BaseException:
            import exception
            exception.Abort("MenuSystemDialog.LoadDialog.LoadScript")

        try:
            self.TitleBar = self.GetChild("titlebar")
            for number in range(1, _BUTTON_COUNT + 1):
                name = "MenuButton%d" % number
                setattr(self, name, self.GetChild(name))
        except BaseException:
            import exception
            exception.Abort("MenuSystemDialog.LoadDialog.GetChild")

        self.TitleBar.SetCloseEvent(ui.__mem_func__(self.Close))
        for number in range(1, _BUTTON_COUNT + 1):
            button = getattr(self, "MenuButton%d" % number)
            button.SetEvent(ui.__mem_func__(self.OnClickMenuButton), number)

    def Open(self):
        if self.IsShow():
            self.Close()
            return
        self.SetCenterPosition()
        self.Show()

    def OnClickMenuButton(self, type):
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            self.Close()
            return

        if type == 1:
            if app.QEL_ENABLE_AUTO_HUNT:
                interface.OpenAutoHunt()
        elif 2 <= type <= _BUTTON_COUNT:
            pass
        else:
            self.Close()

    def Close(self):
        self.Hide()
        return True

    def OnPressExitKey(self):
        self.Close()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def Destroy(self):
        self.ClearDictionary()
