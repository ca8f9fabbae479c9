"""The small system dialogs end the client with their own title when their layout cannot be
loaded or a child they bind is missing."""
import contextlib
import io
import unittest

import sysdialogfixture as sx
from optionfixture import packedOptionLayout
from sysdialogfixture import ui, overridden

import exception
import uiPointReset
import uiHelp
import uiOption
import uiMoveChannel
import uiMaintenance
import uiSkillChoose
import uiSelectMusic


def setUpModule():
    sx.startDevice()


def tearDownModule():
    sx.stopDevice()


def build(cls, *steps):
    def make():
        window = cls()
        for step in steps:
            getattr(window, step[0])(*step[1:])
        return window
    return make


def openMusic():
    dialog = uiSelectMusic.FileListDialog()
    dialog.Open()
    return dialog


# The window, the child whose absence ends it, and the titles of the bind and load failures.
CASES = [
    ("point reset", build(uiPointReset.PointResetDialog, ("LoadDialog",)), "accept",
     "PointResetDialog.LoadWindow.BindObject", "PointResetDialog.LoadDialog.LoadObject"),
    ("help", build(uiHelp.HelpWindow, ("LoadDialog",)), "close_button",
     "DialogWindow.LoadDialogSinglePage.BindObject", "HelpWindow.LoadDialogSinglePage.LoadScript"),
    ("option", uiOption.OptionDialog, "block_friend_button",
     "OptionDialog.__LoadDialog.BindObject", "OptionDialog.__LoadDialog.LoadObject"),
    ("channel", uiMoveChannel.MoveChannelWindow, "AcceptButton",
     "MoveChannelWindow.__LoadWindow.BindObject", "MoveChannelWindow.__LoadWindow.LoadScript"),
    ("countdown", uiMaintenance.MaintenanceWindow, "message2",
     "MaintenanceWindow.LoadWindow.BindObject", "MaintenanceWindow.LoadWindow.LoadObject"),
    ("admin panel", uiMaintenance.MaintenanceDialog, "InputValue2",
     "MaintenanceDialog.__LoadDialog.BindObject", "MaintenanceDialog.__LoadDialog.LoadObject"),
    ("skill choice", build(uiSkillChoose.SkillChoose, ("Open", 0)), "Board",
     "SkillChoose.LoadWindow.BindObjects", "SkillChoose.LoadWindow.LoadScript"),
    ("music list", openMusic, "refresh", "MusicListBox.__Bind", "PopupDialog.__Load"),
    ("music message box", openMusic, "accept", "PopupDialog.__Bind", "PopupDialog.__Load"),
]


class SystemDialogFailureTest(unittest.TestCase):
    def aborted(self, make, **loaderChanges):
        titles = []

        def abort(title):
            titles.append(title)
            raise SystemExit()
        with sx.pictures(), packedOptionLayout(), overridden(exception, Abort=abort), \
                contextlib.redirect_stdout(io.StringIO()), \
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
                self.assertEqual(self.aborted(make, window={"GetChild": getChild}), [bindTitle])

    def test_a_layout_that_cannot_be_built_ends_the_client_with_the_load_title(self):
        def loadScriptFile(loader, window, fileName):
            raise RuntimeError("cannot build " + fileName)
        for name, make, child, bindTitle, loadTitle in CASES:
            with self.subTest(window=name):
                titles = self.aborted(make, loader={"LoadScriptFile": loadScriptFile})
                self.assertEqual(titles[:1], [loadTitle])


if __name__ == "__main__":
    unittest.main()
