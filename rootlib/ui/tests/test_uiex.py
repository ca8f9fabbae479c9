"""The window-toolkit test shell: its Window loads a layout into itself and keeps the elements
by name; its App starts the main window, mouse handling and loop in the engine's order."""
import builtins
import gc
import importlib
import unittest

import dbg

import configfixture
import controlfixture as fx
import phasefixture as px
from uifixture import ui, overridden, SCREEN_WIDTH, SCREEN_HEIGHT

# Imported for its body: it writes the sample data set's locale texts before they load.
_LOADED_FOR_THEIR_BODIES = (configfixture,)

uiex = importlib.import_module("uiex")


def setUpModule():
    global _layoutsBuiltIn
    _layoutsBuiltIn = overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=1)
    _layoutsBuiltIn.__enter__()
    fx.startDevice(SCREEN_WIDTH, SCREEN_HEIGHT)
    px.drawDialogPictures()


def tearDownModule():
    gc.collect()
    fx.stopDevice()
    _layoutsBuiltIn.__exit__(None, None, None)


class WindowTest(unittest.TestCase):
    def test_a_layout_fills_the_window_by_name(self):
        window = uiex.Window("UIScript/PopupDialog.py")
        self.assertTrue(window.IsShow())
        self.assertEqual(window.children, [])
        self.assertEqual((window.GetWidth(), window.GetHeight()), (280, 105))
        for name, cls in (("board", ui.Board), ("message", ui.TextLine), ("accept", ui.Button)):
            self.assertTrue(window.IsChild(name))
            self.assertIsInstance(window.GetChild(name), cls)

    def test_the_dictionary(self):
        window = uiex.Window("UIScript/PopupDialog.py")
        other = ui.Window()
        window.InsertChild("board", other)
        self.assertTrue(window.IsChild("board"))
        self.assertIs(window.GetChild("board"), other)
        self.assertFalse(window.IsChild("never"))
        with self.assertRaises(KeyError):
            window.GetChild("never")
        window.ClearDictionary()
        self.assertFalse(window.IsChild("board"))
        self.assertEqual((window.children, window.childDict), ([], {}))

    def test_no_layout_name_is_a_failed_load(self):
        # The loader logs the missing file and finds no window description in it.
        errors = []
        with overridden(dbg, TraceError=errors.append):
            with self.assertRaises(KeyError):
                uiex.Window()
        self.assertEqual(errors, ["UISCRIPT_LOAD_ERROR: No file or directory:  [filename ]"])


class AppTest(unittest.TestCase):
    def test_start_up_order_and_the_init_hook(self):
        log = []
        engine = {name: px.Calls({"GetWidth": 1024, "GetHeight": 768}) for name in ("app", "wndMgr", "systemSetting")}
        for calls in engine.values():
            calls.calls = log
        mouse = type("Mouse", (), {})()
        mouse.mouseController = px.Calls()
        mouse.mouseController.calls = log

        class TestApp(uiex.App):
            def OnInit(self):
                log.append(("OnInit",))

        with overridden(uiex, mouseModule=mouse, **engine):
            application = TestApp("Title")
            application.MainLoop()
            uiex.App()
        controller = mouse.mouseController
        self.assertEqual(log[:9], [("SetMouseHandler", controller), ("SetHairColorEnable", True),
                                   ("SetMouseHandler", controller), ("GetWidth",), ("GetHeight",),
                                   ("SetScreenSize", 1024, 768), ("Create", "Title", 1024, 768, 1), ("Create",),
                                   ("OnInit",)])
        self.assertEqual(log[9], ("Loop",))
        self.assertIn(("Create", "VAREK2 UI TEST", 1024, 768, 1), log[10:])
        self.assertNotIn(("OnInit",), log[10:])


if __name__ == "__main__":
    unittest.main()
