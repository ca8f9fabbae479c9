"""The trade, shop, storage, private shop, remote NPC, currency exchange and trade log windows end
the client with their own titles when their layout cannot be loaded or a child they bind is
missing."""
import contextlib
import io
import os
import unittest

import sysdialogfixture as sx
from sysdialogfixture import ui, overridden
from bootstrapfixture import SAMPLE

import exception
import pack
import uiShop
import uiSafebox
import uiPrivateShopBuilder
import uiRangeNPC
import uiWonExchange
import uiExchangeLog


def setUpModule():
    sx.startDevice()
    # The packs: the sample data set's layouts that these windows read from them.
    for name, text in SAMPLE.shop_layouts.layout_files().items():
        os.makedirs(os.path.dirname(name), exist_ok=True)
        with open(name, "w", encoding="cp1252") as stream:
            stream.write(text)


def tearDownModule():
    sx.stopDevice()


def _packFile(name):
    with open(name.lower(), "rb") as stream:
        return stream.read()


def build(cls, *steps):
    def make():
        window = cls()
        for step in steps:
            getattr(window, step[0])(*step[1:])
        return window
    return make


LOG = "ExchangeLogWindow.Initialize.__LoadWindow"
WON = "WonExchangeWindow.__LoadWindow.%s.UIScript/WonExchangeWindow.py"

# The window, the child whose absence ends it, and the titles of the bind and load failures.
CASES = [
    ("shop", build(uiShop.ShopDialog, ("LoadDialog",)), "SellButton",
     "ShopDialog.LoadDialog.BindObject", "ShopDialog.LoadDialog.LoadObject"),
    ("password", uiSafebox.PasswordDialog, "cancel_button",
     "PasswordDialog.__LoadDialog.BindObject", "PasswordDialog.__LoadDialog.LoadObject"),
    ("password change", build(uiSafebox.ChangePasswordDialog, ("LoadDialog",)), "new_password_value",
     "ChangePasswordDialog.LoadDialog.BindObject", "ChangePasswordDialog.__LoadDialog.LoadMessageDialog"),
    ("password change message", uiSafebox.ChangePasswordDialog, "accept",
     "ChangePasswordDialog.__LoadDialog.LoadMessageDialog", "ChangePasswordDialog.__LoadDialog.LoadMessageDialog"),
    ("private shop builder", uiPrivateShopBuilder.PrivateShopBuilder, "OkButton",
     "PrivateShopBuilderWindow.LoadWindow.BindObject", "PrivateShopBuilderWindow.LoadWindow.LoadObject"),
    ("remote NPC", uiRangeNPC.RangeNPC, "btn7", "RangeNPC.__Load_BindObject", "RangeNPC.__Load_LoadScript"),
    ("currency "
     "exchange", uiWonExchange.WonExchangeWindow, "AcceptButton", WON % "__BindObject", WON % "LoadScriptFile"),
    ("trade log", uiExchangeLog.ExchangeLog, "delete_all", LOG, LOG),
    ("trade log detail", uiExchangeLog.ExchangeLog, "target_slot", "ExchangeLog.ExchangeWindow.Initialize.__LoadWindow",
     LOG),
    ("trade log row", uiExchangeLog.ExchangeLog, "ip", "ExchangeLog.LogItem.Initialize.__LoadLog", LOG),
]


class TradeAndStorageFailureTest(unittest.TestCase):
    def aborted(self, make, **loaderChanges):
        titles = []

        def abort(title):
            titles.append(title)
            raise SystemExit()
        with sx.pictures(), overridden(exception, Abort=abort), contextlib.redirect_stdout(io.StringIO()), \
                overridden(pack, Exist=lambda name: int(os.path.isfile(name.lower())), Get=_packFile), \
                overridden(ui.ScriptWindow, **loaderChanges.get("window", {})), \
                overridden(ui.PythonScriptLoader, **loaderChanges.get("loader", {})):
            with self.assertRaises(SystemExit):
                make()
        return titles

    def test_a_missing_child_ends_the_client_with_the_bind_title(self):
        realGetChild = ui.ScriptWindow.GetChild
        for name, make, child, bindTitle, loadTitle in CASES:
            with self.subTest(window=name):
                def getChild(window, wanted):
                    if wanted == child:
                        raise KeyError(wanted)
                    return realGetChild(window, wanted)
                self.assertEqual(self.aborted(make, window={"GetChild": getChild})[:1], [bindTitle])

    def test_a_layout_that_cannot_be_built_ends_the_client_with_the_load_title(self):
        def loadScriptFile(loader, window, fileName):
            raise RuntimeError("cannot build " + fileName)
        for name, make, child, bindTitle, loadTitle in CASES:
            with self.subTest(window=name):
                titles = self.aborted(make, loader={"LoadScriptFile": loadScriptFile})
                self.assertEqual(titles[:1], [loadTitle])


if __name__ == "__main__":
    unittest.main()
