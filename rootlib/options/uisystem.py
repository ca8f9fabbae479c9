"""The system menu: back to the character selection, log out, leave, the game and system
options, the patcher, the item shop and the channel change. Every button closes the menu first
and then acts at once."""
import os
from weakref import proxy

import app
import chr
import dbg
import net
import player
import ui
import constInfo
import _py2compat
import uiGameOption
import uiSystemOption

if app.QEL_ENABLE_NEW_GAME_OPTIONS:
    import uiGameOption_New

SYSTEM_MENU_FOR_PORTAL = False


def _PatcherPath():
    """The patcher program in the client folder, as an absolute path, when it is there and may be
    run; None otherwise. The configured name is a plain name inside the folder (constInfo refuses
    any other), and a link that leads out of the folder is refused as well."""
    name = constInfo.PATCHER_EXE_NAME
    if not name:
        return None
    folder = os.path.realpath(os.getcwd())
    path = _py2compat.path_inside(folder, name)
    if path is None or path == folder:
        return None
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        return None
    return path


class SystemDialog(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.__Initialize()

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def __Initialize(self):
        self.eventOpenHelpWindow = None
        self.systemOptionDlg = None
        self.gameOptionDlg = None
        self.interface = None

    def LoadDialog(self):
        if SYSTEM_MENU_FOR_PORTAL:
            self.__LoadSystemMenu_ForPortal()
        else:
            self.__LoadSystemMenu_Default()

    def __LoadSystemMenu_Default(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/systemdialog")

        self.GetChild("game_option_button").SAFE_SetEvent(self.__ClickGameOptionButton)
        self.GetChild("change_button").SAFE_SetEvent(self.__ClickChangeCharacterButton)
        self.GetChild("logout_button").SAFE_SetEvent(self.__ClickLogOutButton)
        self.GetChild("exit_button").SAFE_SetEvent(self.__ClickExitButton)
        self.GetChild("help_button").SAFE_SetEvent(self.__ClickHelpButton)
        self.GetChild("help_button").Hide()
        self.__BindPatcherButton()
        self.GetChild("cancel_button").SAFE_SetEvent(self.Close)

        if constInfo.IN_GAME_SHOP_ENABLE:
            self.GetChild("mall_button").SAFE_SetEvent(self.__ClickInGameShopButton)

        if app.ENABLE_MOVE_CHANNEL:
            self.GetChild("movechannel_button").SAFE_SetEvent(self.__ClickMoveChannelButton)

    def __LoadSystemMenu_ForPortal(self):
        pyScrLoader = ui.PythonScriptLoader()
        pyScrLoader.LoadScriptFile(self, "uiscript/systemdialog_forportal")

        self.GetChild("game_option_button").SAFE_SetEvent(self.__ClickGameOptionButton)
        self.GetChild("change_button").SAFE_SetEvent(self.__ClickChangeCharacterButton)
        self.GetChild("exit_button").SAFE_SetEvent(self.__ClickExitButton)
        self.GetChild("help_button").SAFE_SetEvent(self.__ClickHelpButton)
        self.GetChild("help_button").Hide()
        self.__BindPatcherButton()
        self.GetChild("cancel_button").SAFE_SetEvent(self.Close)
        # The only way to the system options dialog.
        self.GetChild("system_option_button").SAFE_SetEvent(self.__ClickSystemOptionButton)

    def __BindPatcherButton(self):
        # Without a patcher program in the client folder the button would do nothing: it goes.
        button = self.GetChild("patcher_button")
        button.SAFE_SetEvent(self.__ClickPatcherButton)
        if _PatcherPath() is None:
            button.Hide()

    @ui.WindowDestroy
    def Destroy(self):
        self.ClearDictionary()

        if self.gameOptionDlg:
            self.gameOptionDlg.Destroy()

        if self.systemOptionDlg:
            self.systemOptionDlg.Destroy()

        self.__Initialize()

    def SetOpenHelpWindowEvent(self, event):
        self.eventOpenHelpWindow = event

    def OpenDialog(self):
        self.Show()

    def __ClickChangeCharacterButton(self):
        self.Close()
        net.ExitGame()

    def __ClickLogOutButton(self):
        self.Close()
        net.LogOutGame()

    def __ClickExitButton(self):
        self.Close()
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            app.Exit()
        else:
            net.ExitApplication()

    def __ClickSystemOptionButton(self):
        self.Close()

        if not self.systemOptionDlg:
            self.systemOptionDlg = uiSystemOption.OptionDialog()

        self.systemOptionDlg.Show()

    def __ClickGameOptionButton(self):
        self.Close()

        if not self.gameOptionDlg:
            if app.QEL_ENABLE_NEW_GAME_OPTIONS:
                self.gameOptionDlg = uiGameOption_New.NewGameOptionsWindow()
            else:
                self.gameOptionDlg = uiGameOption.OptionDialog()

            if self.interface is not None and hasattr(self.gameOptionDlg, "BindInterface"):
                self.gameOptionDlg.BindInterface(self.interface)

        self.gameOptionDlg.Show()

    if app.ENABLE_MOVE_CHANNEL:
        def __ClickMoveChannelButton(self):
            self.Close()
            if self.interface is not None:
                self.interface.ToggleMoveChannelWindow()

    def __ClickPatcherButton(self):
        self.Close()
        path = _PatcherPath()
        if path is None:
            dbg.TraceError("SystemDialog: no patcher program %s in the client folder" % (constInfo.PATCHER_EXE_NAME,))
            return
        try:
            _py2compat.start_program(path)
        except OSError as error:
            dbg.TraceError("SystemDialog: the patcher %s cannot be started: %s" % (path, error.strerror))

    def __ClickHelpButton(self):
        self.Close()
        if self.eventOpenHelpWindow is not None:
            self.eventOpenHelpWindow()

    def __ClickInGameShopButton(self):
        self.Close()
        if app.QEL_ENABLE_ITEMSHOP:
            interface = constInfo.GetInterfaceInstance()
            if interface is not None:
                interface.OpenItemShopWindow()
        else:
            net.SendChatPacket("/in_game_mall")

    def Close(self):
        self.Hide()
        return True

    def OnBlockMode(self, mode):
        uiGameOption.blockMode = mode
        if self.gameOptionDlg:
            self.gameOptionDlg.OnBlockMode(mode)

    def OnChangePKMode(self):
        if self.gameOptionDlg:
            self.gameOptionDlg.OnChangePKMode()

    def OnPressExitKey(self):
        self.Close()
        return True

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def BindInterface(self, interface):
        self.interface = proxy(interface)
