"""The main script's module body, run against stand-ins of the engine and script modules that
write every call into one journal: start-up order, the failures of the window's creation, the
early end when the cursors cannot be made, and the orderly teardown after the loop."""
import builtins
import sys
import types
import unittest

import rootlib

CREATE_DEVICE_TEXT = ("Sorry, Your system does not support 3D graphics,\r\nplease check your hardware and system "
                      "configeration\r\nthen try again.")


class Journal(list):
    def module(self, name, results=None, **attributes):
        journal = self
        results = dict(results or {})

        class StandIn(types.ModuleType):
            def __getattr__(self, attribute):
                if attribute.startswith("__"):
                    raise AttributeError(attribute)

                def call(*args):
                    journal.append((name + "." + attribute,) + args)
                    result = results.get(attribute)
                    return result(*args) if callable(result) else result
                return call

        module = StandIn(name)
        module.__dict__.update(attributes)
        return module


class Controller(object):
    def __init__(self, journal, creates=True):
        self.journal = journal
        self.creates = creates
        journal.append(("CMouseController",))

    def Create(self):
        self.journal.append(("controller.Create",))
        return self.creates

    def Destroy(self):
        self.journal.append(("controller.Destroy",))


class Stream(object):
    def __init__(self, journal):
        self.journal = journal
        journal.append(("MainStream",))

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        return lambda *args: self.journal.append(("stream." + name,) + args)


def runMainScript(journal, packs=(), paste=True, create=None, controllerCreates=True):
    mouse = journal.module("mouseModule", mouseController=None)
    mouse.CMouseController = lambda: Controller(journal, controllerCreates)
    modules = {
        "app": journal.module("app", {"Create": create}),
        "pack": journal.module("pack", {"Exist": lambda name: 1 if name in packs else 0}),
        "dbg": journal.module("dbg"),
        "localeInfo": journal.module("localeInfo", APP_TITLE="Title"),
        "wndMgr": journal.module("wndMgr"),
        "systemSetting": journal.module("systemSetting", {"GetWidth": 1024, "GetHeight": 768}),
        "mouseModule": mouse,
        "networkModule": journal.module("networkModule", MainStream=lambda: Stream(journal)),
        "uiCandidate": journal.module("uiCandidate"),
        "constInfo": journal.module("constInfo", ENABLE_PASTE_FEATURE=paste, HAIR_COLOR_ENABLE=1,
                                    ARMOR_SPECULAR_ENABLE=1, WEAPON_SPECULAR_ENABLE=1),
        "musicInfo": journal.module("musicInfo"),
        "stringCommander": journal.module("stringCommander"),
        "ui": journal.module("ui"),
    }
    saved = {name: sys.modules.get(name) for name in modules}
    sys.modules.update(modules)

    def recordingImport(name, *args, **kwargs):
        journal.imports.append(name)
        return builtins.__import__(name, *args, **kwargs)
    journal.imports = []
    try:
        module = types.ModuleType("prototype")
        module.__dict__["__builtins__"] = dict(builtins.__dict__, __import__=recordingImport)
        exec(rootlib.getCode("prototype"), module.__dict__)
    finally:
        for name, previous in saved.items():
            if previous is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = previous
    # The stand-ins' own queries are not part of the story.
    calls = [entry for entry in journal if entry[0] not in ("pack.Exist", "systemSetting.GetWidth",
                                                            "systemSetting.GetHeight")]
    return module, mouse, calls


class MainScriptTest(unittest.TestCase):
    def test_start_loop_and_teardown_in_order(self):
        journal = Journal()
        module, mouse, calls = runMainScript(journal)
        self.assertEqual(calls, [
            ("ui.EnablePaste", True),
            ("CMouseController",),
            ("musicInfo.LoadLastPlayFieldMusic",),
            ("app.SetHairColorEnable", 1), ("app.SetArmorSpecularEnable", 1), ("app.SetWeaponSpecularEnable", 1),
            ("app.SetMouseHandler", calls[6][1]), ("wndMgr.SetMouseHandler", calls[6][1]),
            ("wndMgr.SetScreenSize", 1024, 768),
            ("app.Create", "Title", 1024, 768, 1),
            ("app.SetCamera", 1500.0, 30.0, 0.0, 180.0),
            ("controller.Create",),
            ("MainStream",), ("stream.Create",), ("stream.SetLogoPhase",),
            ("app.Loop",),
            ("stream.Destroy",), ("controller.Destroy",),
        ])
        self.assertIsInstance(calls[6][1], Controller)
        self.assertIsNone(mouse.mouseController)
        self.assertTrue(callable(module.RunApp))

    def test_modules_are_imported_in_order(self):
        # The pack module only serves the check for a test main script.
        journal = Journal()
        runMainScript(journal)
        self.assertEqual(journal.imports, [
            "dbg", "app", "pack", "localeInfo", "wndMgr", "systemSetting", "mouseModule", "networkModule",
            "uiCandidate", "constInfo", "musicInfo", "stringCommander", "ui"])

    def test_paste_stays_off_when_the_switch_is(self):
        module, mouse, calls = runMainScript(Journal(), paste=False)
        self.assertNotIn(("ui.EnablePaste", True), calls)

    def test_a_failed_window_creation_shows_its_message_and_ends(self):
        cases = [("CREATE_DEVICE", CREATE_DEVICE_TEXT), ("CREATE_NO_DIRECTX", "Varek2.CREATE_NO_DIRECTX"),
                 ("CREATE_NO_APPROPRIATE_DEVICE", "Varek2.CREATE_NO_APPROPRIATE_DEVICE"),
                 ("CREATE_FORMAT", "Varek2.CREATE_FORMAT"), ("UNKNOWN_ERROR", "Varek2.UNKNOWN_ERROR"),
                 ("create_device", "Varek2.create_device"), ("CREATE_DEVICE ", "Varek2.CREATE_DEVICE ")]
        for code, message in cases:
            with self.subTest(code=code):
                def create(*args):
                    raise RuntimeError(code)
                module, mouse, calls = runMainScript(Journal(), create=create)
                self.assertEqual(calls[-1], ("dbg.LogBox", message))
                names = [call[0] for call in calls]
                self.assertNotIn("MainStream", names)
                self.assertNotIn("app.Loop", names)
                # The controller stays registered: nothing is torn down.
                self.assertIsInstance(mouse.mouseController, Controller)

    def test_another_failure_of_the_window_creation_reaches_the_bootstrap(self):
        def create(*args):
            raise ValueError("broken")
        with self.assertRaises(ValueError):
            runMainScript(Journal(), create=create)

    def test_cursors_that_cannot_be_made_end_the_start_quietly(self):
        module, mouse, calls = runMainScript(Journal(), controllerCreates=False)
        self.assertEqual(calls[-1], ("controller.Create",))
        self.assertIsInstance(mouse.mouseController, Controller)

    def test_a_test_main_script_in_the_packs_runs_instead(self):
        module, mouse, calls = runMainScript(Journal(), packs=("standin_main.py",))
        self.assertEqual(calls, [("app.RunPythonFile", "standin_main.py")])
        self.assertFalse(hasattr(module, "RunApp"))


if __name__ == "__main__":
    unittest.main()
