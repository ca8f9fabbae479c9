"""The renewed crafting cube: the recipe-category window, handler of the `cube_renewal` engine
module. The recipe list is drawn once the window's layout is loaded."""
import os
import weakref

import app
import cube_renewal
import dbg
import ui
import uiscriptlib

CUBE_RENEWAL_LAYOUT = "uiscript/cuberenewalwindow.py"


class CubeRenewalWindows(ui.ScriptWindow):
    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.isLoaded = 0
        self.tooltipItem = None
        self.interface = None
        self.LoadWindow()
        cube_renewal.SetCubeRenewalHandler(self)

    def __del__(self):
        ui.ScriptWindow.__del__(self)

    def LoadWindow(self):
        if self.isLoaded:
            return
        # Until the layout is part of the build the window stays empty rather than ending the client.
        if not uiscriptlib.isExist(os.path.splitext(os.path.basename(CUBE_RENEWAL_LAYOUT))[0]):
            dbg.TraceError("CubeRenewalWindows: the layout %s is not available" % CUBE_RENEWAL_LAYOUT)
            return
        ui.PythonScriptLoader().LoadScriptFile(self, CUBE_RENEWAL_LAYOUT)
        self.isLoaded = 1

    def BindToolTipItem(self, tooltipItem):
        self.tooltipItem = tooltipItem

    if app.QEL_ENABLE_CHEST_DROP_INFO:
        def BindInterface(self, interface):
            self.interface = weakref.ref(interface)

    def OnPressEscapeKey(self):
        self.Hide()
        return True
