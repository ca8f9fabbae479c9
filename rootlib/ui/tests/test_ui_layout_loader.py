"""The layout loader over the real window manager: the root window, the children and their
names, key checks, placement with alignment and right-to-left mirroring, every element loader,
built-in layout modules and layout files from the packs."""
import builtins
import contextlib
import gc
import io
import os
import shutil
import sys
import tempfile
import unittest

import app
import dbg
import wndMgr
import controlfixture as fx
from uifixture import ui, localeInfo, overridden, SCREEN_WIDTH, SCREEN_HEIGHT

import rootlib

# An engine module loaded before any layout file runs, as in the client.
__import__("net")
utils = rootlib.moduleImport("utils")
exception = rootlib.moduleImport("exception")

LOCALE_TEXTS = {"UI_CLOSE": "Close", "UI_DEF_FONT_MEDIUM": "Tahoma:14", "UI_DEF_FONT_LARGE": "Tahoma:16"}


def setUpModule():
    fx.startDevice(160, 120)
    global _locale
    _locale = overridden(localeInfo, **LOCALE_TEXTS)
    _locale.__enter__()


def tearDownModule():
    _locale.__exit__(None, None, None)
    # Windows that hold pictures must go before the device does.
    gc.collect()
    fx.stopDevice()


class Log:
    """Collects the error-log lines and the script output of a block."""

    def __init__(self):
        self.errors = []
        self.output = io.StringIO()

    def lines(self):
        return self.output.getvalue().splitlines()


@contextlib.contextmanager
def logged():
    log = Log()
    with overridden(dbg, TraceError=log.errors.append), contextlib.redirect_stdout(log.output):
        yield log


@contextlib.contextmanager
def arabic(on=True):
    with overridden(localeInfo, IsARABIC=lambda: on):
        yield


def rect(window):
    """The window's place on the screen and its size: left, top, width, height."""
    return tuple(wndMgr.GetWindowRect(window.hWnd))


def layout(children=(), **root):
    body = {"x": 0, "y": 0, "width": 300, "height": 200, "children": list(children)}
    body.update(root)
    return body


def window(name, x, y, width=100, height=20, **keys):
    element = {"name": name, "type": "window", "x": x, "y": y, "width": width, "height": height}
    element.update(keys)
    return element


class RecordingWindow(ui.ScriptWindow):
    """A root window that keeps the flags it is given."""

    def __init__(self):
        ui.ScriptWindow.__init__(self)
        self.flags = []

    def AddFlag(self, style):
        self.flags.append(style)
        ui.ScriptWindow.AddFlag(self, style)


class RootTest(unittest.TestCase):
    def test_root_is_placed_sized_and_flagged(self):
        root = RecordingWindow()
        ui.PythonScriptLoader().LoadScriptData(
            root, "window = {'x': 10.7, 'y': 20, 'width': 120.9, 'height': 80, 'style': ('movable', 'float')}")
        self.assertEqual(root.GetLocalPosition(), (10, 20))
        self.assertEqual((root.GetWidth(), root.GetHeight()), (120, 80))
        # Once by the size step and once by the children step, as the layout asks.
        self.assertEqual(root.flags, ["movable", "float", "movable", "float"])

    def test_layout_code_sees_the_screen_size(self):
        root = ui.ScriptWindow()
        ui.PythonScriptLoader().LoadScriptData(
            root, "window = {'x': 0, 'y': 0, 'width': SCREEN_WIDTH // 2, 'height': SCREEN_HEIGHT // 2}")
        self.assertEqual((root.GetWidth(), root.GetHeight()), (SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2))

    def test_clear_resets_the_namespace_and_the_registration(self):
        loader = ui.PythonScriptLoader()
        loader.ScriptDictionary["extra"] = 1
        loader.InsertFunction = len
        loader.Clear()
        self.assertEqual(loader.ScriptDictionary, {"SCREEN_WIDTH": SCREEN_WIDTH, "SCREEN_HEIGHT": SCREEN_HEIGHT})
        self.assertEqual(loader.InsertFunction, 0)

    def test_arabic_root_covers_the_screen_and_gets_rtl(self):
        root = RecordingWindow()
        with arabic():
            ui.PythonScriptLoader().LoadScriptData(root, "window = {'x': 0, 'y': 0, 'style': ('float',)}")
        self.assertEqual((root.GetWidth(), root.GetHeight()), (SCREEN_WIDTH, SCREEN_HEIGHT))
        self.assertEqual(root.flags, ["rtl", "float"])
        self.assertTrue(root.IsRTL())

    def test_missing_root_key_is_reported_then_raised(self):
        root = ui.ScriptWindow()
        with logged() as log, self.assertRaises(KeyError):
            ui.PythonScriptLoader().LoadScriptData(root, "window = {'x': 0, 'y': 0, 'width': 10}")
        self.assertEqual(log.lines(), ["('Failed to find data key', '[window/height]')"])

    def test_second_load_registers_with_the_second_root_only(self):
        loader = ui.PythonScriptLoader()
        first, second = ui.ScriptWindow(), ui.ScriptWindow()
        loader.LoadScriptData(first, "window = %r" % layout([window("a", 0, 0)]))
        loader.LoadScriptData(second, "window = %r" % layout([window("b", 0, 0)]))
        self.assertEqual(list(first.ElementDictionary), ["a"])
        self.assertEqual(list(second.ElementDictionary), ["b"])
        self.assertEqual(loader.InsertFunction, second.InsertChild)


def errorLog():
    """What the engine has written to the error log so far."""
    sys.stderr.flush()
    with open("Temp/syserr.txt", "rb") as log:
        return log.read()


def loadData(body, root=None):
    root = root or ui.ScriptWindow()
    ui.PythonScriptLoader().LoadScriptData(root, "window = %r" % (body,))
    return root


class ChildrenTest(unittest.TestCase):
    def test_every_name_at_any_depth_is_registered_with_the_root(self):
        inner = window("inner", 5, 5, 10, 10)
        outer = window("outer", 10, 10, children=[inner])
        root = loadData(layout([outer]))
        self.assertEqual(sorted(root.ElementDictionary), ["inner", "outer"])
        self.assertIs(root.GetChild("outer").Children[0], root.GetChild("inner"))
        self.assertEqual(rect(root.GetChild("inner"))[:2], (15, 15))
        self.assertEqual(wndMgr.GetName(root.GetChild("inner").hWnd), "inner")

    def test_defaults_are_written_into_the_layout(self):
        unnamed = {"x": 0, "y": 0, "width": 10, "height": 10}
        body = layout([unnamed, dict(unnamed)])
        root = loadData(body)
        self.assertEqual(list(root.ElementDictionary), ["NONAME"])
        self.assertIs(root.GetChild("NONAME"), root.Children[1])
        self.assertIsInstance(root.Children[0], ui.ScriptWindow)

    def test_dropped_and_unhandled_elements(self):
        cases = [
            ("missing x", {"name": "bad", "type": "window", "y": 0, "width": 1, "height": 1},
             ["('Failed to find data key', '[bad/x]')"], [], 2),
            ("unknown type", {"name": "bad", "type": "combobox", "x": 0, "y": 0},
             [], ["Window Type combobox not handled. Skipped."], 3),
            ("type case", {"name": "bad", "type": "Window", "x": 0, "y": 0},
             [], ["Window Type Window not handled. Skipped."], 3),
            # Combo boxes and tables are built by their windows in code, never from a layout.
            ("table", {"name": "bad", "type": "table", "x": 0, "y": 0, "width": 10, "height": 10},
             [], ["Window Type table not handled. Skipped."], 3),
            ("combo box image", {"name": "bad", "type": "combobox_image", "x": 0, "y": 0},
             [], ["Window Type combobox_image not handled. Skipped."], 3),
            ("type that is no word", {"name": "bad", "type": ["window"], "x": 0, "y": 0},
             [], ["Window Type ['window'] not handled. Skipped."], 3),
        ]
        for label, middle, lines, errors, length in cases:
            with self.subTest(label):
                with logged() as log:
                    root = loadData(layout([window("first", 0, 0), middle, window("third", 0, 30)]))
                self.assertEqual(log.lines(), lines)
                self.assertEqual(log.errors, errors)
                self.assertEqual(len(root.Children), length)
                self.assertIs(root.Children[-1], root.GetChild("third"))
                self.assertNotIn("bad", root.ElementDictionary)
                if length == 3:
                    self.assertEqual(root.Children[1], 1)

    def test_switched_type_words(self):
        circle = {
            "name": "c",
            "type": "circle",
            "x": 0,
            "y": 0,
            "radius": 5,
            "color": fx.RED,
            "width": 10,
            "height": 10}
        for on in (1, 0):
            with self.subTest(switch=on), overridden(app, ENABLE_UI_CIRCLE=on), logged() as log:
                root = loadData(layout([circle]))
                self.assertEqual("c" in root.ElementDictionary, bool(on))
                self.assertEqual(log.errors, [] if on else ["Window Type circle not handled. Skipped."])
        for word in ("checkboxbiolog", "checkboxbiologmessage"):
            with self.subTest(word=word), overridden(app, QEL_ENABLE_BIOLOG_SYSTEM=0), logged() as log:
                loadData(layout([{"name": "x", "type": word, "x": 0, "y": 0}]))
                self.assertEqual(log.errors, ["Window Type %s not handled. Skipped." % word])

    def test_children_are_loaded_even_when_the_element_loader_fails(self):
        board = {"name": "board", "type": "board", "x": 0, "y": 0, "width": 100, "children": [window("inside", 0, 0)]}
        with logged() as log:
            root = loadData(layout([board]))
        self.assertEqual(log.lines(), ["('Failed to find data key', '[board/height]')"])
        self.assertFalse(root.GetChild("board").IsShow())
        self.assertTrue(root.GetChild("inside").IsShow())

    def test_every_style_word_is_known_to_the_window_manager(self):
        words = ("movable", "limit", "dragable", "attach", "restrict_x", "restrict_y", "float", "not_pick",
                 "ignore_size", "rtl", "ltr", "animate", "animate_popup", "animate_right", "animate_left",
                 "animate_down", "animate_up")
        # Style words are compared without regard to case.
        elements = [window("w%d" % index, 0, 0, 10, 10, style=(word.upper() if index % 2 else word,))
                    for index, word in enumerate(words)]
        before = errorLog()
        root = loadData(layout(elements, style=("float", "Not_Pick")))
        self.assertEqual(len(root.ElementDictionary), len(words))
        self.assertNotIn(b"Unknown window flag", errorLog()[len(before):])

    def test_style_words_act_on_the_loaded_windows(self):
        body = layout([
            window("moved", 10, 10, 20, 20, style=("movable",)),
            window("restricted", 10, 40, 20, 20, style=("movable", "restrict_x")),
            window("unpicked", 10, 70, 20, 20, style=("movable", "not_pick")),
            window("rtl", 60, 10, 20, 20, style=("rtl",)),
            window("back", 60, 40, 20, 20, style=("rtl", "ltr")),
        ])
        root = loadData(body)
        root.Show()
        cases = [("moved", (30, 15)), ("restricted", (10, 45)), ("unpicked", (10, 70))]
        for name, place in cases:
            with self.subTest(name=name):
                left, top = rect(root.GetChild(name))[:2]
                fx.press(left + 5, top + 5)
                fx.move(left + 25, top + 10)
                fx.release(left + 25, top + 10)
                self.assertEqual(root.GetChild(name).GetLocalPosition(), place)
        fx.moveAway()
        self.assertEqual((wndMgr.IsRTL(root.GetChild("rtl").hWnd), wndMgr.IsRTL(root.GetChild("back").hWnd)), (1, 0))

    def test_a_style_text_is_walked_letter_by_letter(self):
        root = RecordingWindow()
        loadData(layout(style="ab"), root)
        self.assertEqual(root.flags[-2:], ["a", "b"])

    def test_a_dictionary_without_children(self):
        loader = ui.PythonScriptLoader()
        parent = RecordingWindow()
        with arabic():
            self.assertIs(loader.LoadChildren(parent, {"style": ("float",)}), False)
        self.assertEqual(parent.flags, ["rtl", "float"])
        self.assertFalse(hasattr(parent, "Children") and parent.Children)

    def test_a_loader_without_a_root_registers_nothing(self):
        loader = ui.PythonScriptLoader()
        parent = ui.ScriptWindow()
        loader.LoadChildren(parent, layout([window("w", 0, 0)]))
        self.assertEqual(parent.ElementDictionary, {})
        self.assertIsInstance(parent.Children[0], ui.ScriptWindow)

    def test_compiled_layout_code(self):
        root = ui.ScriptWindow()
        code = compile("window = %r" % layout([window("w", 0, 0)]), "layout", "exec")
        ui.PythonScriptLoader().LoadScriptData(root, code)
        self.assertTrue(root.IsChild("w"))

    def test_check_key_list_reports_the_first_missing_key(self):
        loader = ui.PythonScriptLoader()
        with logged() as log:
            self.assertFalse(loader.CheckKeyList("e", {"b": 1}, ("a", "b", "c")))
            self.assertTrue(loader.CheckKeyList("e", {"a": 1}, ("a",)))
        self.assertEqual(log.lines(), ["('Failed to find data key', '[e/a]')"])


class PlacementTest(unittest.TestCase):
    def place(self, element, rtl=False):
        root = loadData(layout([element], style=("rtl",) if rtl else ()))
        return rect(root.GetChild(element["name"]))

    def test_left_to_right(self):
        cases = [({}, (10, 5)), ({"horizontal_align": "center"}, (110, 5)), ({"horizontal_align": "right"}, (290, 5)),
                 ({"horizontal_align": "middle"}, (10, 5)), ({"vertical_align": "center"}, (10, 100)),
                 ({"vertical_align": "bottom"}, (10, 195)), ({"all_align": 1}, (10, 5))]
        for keys, expected in cases:
            with self.subTest(keys=keys):
                self.assertEqual(self.place(window("w", 10, 5, 100, 10, **keys))[:2], expected)

    def test_right_to_left_mirrors_about_the_centre(self):
        cases = [({}, 190), ({"horizontal_align": "center"}, 90), ({"horizontal_align": "right"}, -90),
                 ({"horizontal_align": "middle"}, 110), ({"all_align": 1}, 90)]
        for keys, left in cases:
            with self.subTest(keys=keys):
                self.assertEqual(self.place(window("w", 10, 5, 100, 10, **keys), rtl=True)[0], left)

    def test_children_of_an_arabic_layout_are_mirrored(self):
        with arabic():
            root = loadData(layout([window("w", 10, 5, 100, 10, children=[window("c", 0, 0, 20, 5)])]))
        self.assertEqual(rect(root.GetChild("w"))[:2], (190, 5))
        self.assertEqual(rect(root.GetChild("c"))[:2], (270, 5))


class Recorder:
    """Stands in for a widget: records every call, in order; sizes and flags answer 0."""

    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)

        def call(*args):
            self.calls.append((name,) + args)
            return 0
        return call

    def widgetCalls(self):
        return [call for call in self.calls if call[0] not in ("GetWidth", "SetPosition", "Show")]


class StandInParent:
    def IsRTL(self):
        return False


BASE = {"name": "e", "x": 1, "y": 2}


class ElementLoaderTest(unittest.TestCase):
    """The calls each element loader makes on its widget, in order, for every type word, shown
    on a recording widget."""

    def run_loader(self, loaderName, keys):
        widget = Recorder()
        value = dict(BASE, **keys)
        with logged() as log:
            result = getattr(ui.PythonScriptLoader(), loaderName)(widget, value, StandInParent())
        return result, widget, log

    def test_calls_in_order(self):
        cases = [
            ("LoadElementWindow", {"width": 10.5, "height": "20"}, [("SetSize", 10, 20)]),
            ("LoadElementButton", {"width": 30, "default_image": "u", "over_image": "o", "down_image": "d",
                                   "disable_image": "x", "text": "t", "text_height": 4, "text_x": 9,
                                   "text_color": 5, "tooltip_text": "tip", "tooltip_x": "1", "tooltip_y": 2.5},
             [("SetUpVisual", "u"), ("SetOverVisual", "o"), ("SetDownVisual", "d"), ("SetDisableVisual", "x"),
              ("SetText", "t", 4), ("SetTextColor", 5), ("SetToolTipText", "tip", 1, 2)]),
            ("LoadElementButton", {"text": "t", "text_x": 9}, [("SetListText", "t", 9, None)]),
            ("LoadElementButton", {"text": "t", "text_y": 3}, [("SetListTextY", "t", 3)]),
            ("LoadElementButton", {"text_color": 5, "tooltip_x": 1, "tooltip_y": 2, "width": 3, "height": 4},
             [("SetSize", 3, 4)]),
            ("LoadElementButton", {"tooltip_text": "tip", "tooltip_x": 1}, [("SetToolTipText", "tip")]),
            ("LoadElementMark", {"image": "ignored"}, []),
            ("LoadElementImage", {"image": "i", "l2r": 0}, [("LoadImage", "i")]),
            ("LoadElementAniImage", {"images": ["a", "b"], "delay": 6, "width": 2.5, "height": 3},
             [("SetDelay", 6), ("AppendImage", "a"), ("AppendImage", "b"), ("SetSize", 2.5, 3)]),
            ("LoadElementAniImage", {"images": ()}, []),
            ("LoadElementExpandedImage", {"image": "i", "x_origin": 1, "y_origin": "2", "x_scale": 3, "y_scale": 4,
                                          "rect": (0.0, 0.5, 1.0, 1.5), "mode": "MODULATE"},
             [("LoadImage", "i"), ("SetOrigin", 1.0, 2.0), ("SetScale", 3.0, 4.0),
              ("SetRenderingRect", 0.0, 0.5, 1.0, 1.5), ("SetRenderingMode", wndMgr.RENDERING_MODE_MODULATE)]),
            ("LoadElementExpandedImage", {"image": "i", "x_origin": 1, "x_scale": 3, "mode": "ADD"},
             [("LoadImage", "i")]),
            ("LoadElementText", {"fontsize": "LARGE", "fontname": "f", "text_horizontal_align": "right",
                                 "text_vertical_align": "bottom", "all_align": 0, "r": 1, "g": 0, "b": "0.5",
                                 "color": 7, "outline": 1, "text": "hello"},
             [("SetFontName", "Tahoma:16"), ("SetHorizontalAlignRight",), ("SetVerticalAlignBottom",),
              ("SetHorizontalAlignCenter",), ("SetVerticalAlignCenter",), ("SetWindowHorizontalAlignCenter",),
              ("SetWindowVerticalAlignCenter",), ("SetFontColor", 1.0, 0.0, 0.5), ("SetOutline",),
              ("SetText", "hello")]),
            ("LoadElementText", {"fontsize": "HUGE", "fontname": "f", "r": 1, "g": 1, "color": 7, "outline": 0},
             [("SetPackedFontColor", 7)]),
            ("LoadElementText", {"fontname": "f", "text_horizontal_align": "middle"},
             [("SetFontName", "f"), ("SetFontColor", 0.8549, 0.8549, 0.8549)]),
            ("LoadElementEditLine", {"width": 50, "height": "12", "input_limit": 16.0, "secret_flag": 1,
                                     "only_number": 1, "enable_codepage": 0, "enable_ime": 1, "limit_width": 40,
                                     "info_msg": "hint", "multi_line": 1, "text": "abc"},
             [("SetSecret", 1), ("SetNumberMode",), ("SetIMEFlag", 0), ("SetIMEFlag", 1), ("SetLimitWidth", 40),
              ("SetInfoMessage", "hint"), ("SetMultiLine",), ("SetMax", 16), ("SetSize", 50, 12),
              ("SetFontColor", 0.8549, 0.8549, 0.8549), ("SetText", "abc")]),
            ("LoadElementTitleBar", {"width": 90.5}, [("MakeTitleBar", 90, "red")]),
            ("LoadElementTitleBar", {"width": 90, "color": "blue"}, [("MakeTitleBar", 90, "blue")]),
            ("LoadElementHorizontalBar", {"width": "120"}, [("Create", 120)]),
            ("LoadElementBoard", {"width": 200.9, "height": "80"}, [("SetSize", 200, 80)]),
            ("LoadElementBoardWithTitleBar", {"width": 200, "height": 80, "title": "T"},
             [("SetSize", 200, 80), ("SetTitleName", "T")]),
            ("LoadElementThinBoard", {"width": 20, "height": 30}, [("SetSize", 20, 30)]),
            ("LoadElementBox", {"width": 20, "height": 30, "color": 9}, [("SetColor", 9), ("SetSize", 20, 30)]),
            ("LoadElementBar", {"width": 20, "height": 30}, [("SetSize", 20, 30)]),
            ("LoadElementLine", {"width": 20, "height": 30, "color": 9}, [("SetColor", 9), ("SetSize", 20, 30)]),
            ("LoadElementSlotBar", {"width": 20, "height": 30}, [("SetSize", 20, 30)]),
            ("LoadElementGauge", {"width": "60", "color": "red"}, [("MakeGauge", "60", "red")]),
            ("LoadElementCircle", {"radius": 4, "color": 9, "width": 8, "height": 8},
             [("SetSize", 8, 8), ("SetColor", 9)]),
            ("LoadElementScrollBar", {"size": 100}, [("SetScrollBarSize", 100)]),
            ("LoadElementSliderBar", {"width": 500}, []),
            ("LoadElementListBox", {"width": 50, "height": 60, "item_align": 0},
             [("SetTextCenterAlign", 0), ("SetSize", 50, 60)]),
            ("LoadElementListBox2", {"width": 50, "height": 60, "item_align": 1},
             [("SetRowCount", 10), ("SetSize", 50, 60), ("SetTextCenterAlign", 1)]),
            ("LoadElementListBoxEx", {"width": 50, "height": 60, "itemsize_x": 40, "itemstep": "18", "viewcount": "5"},
             [("SetSize", 50, 60), ("SetItemStep", 18), ("SetViewItemCount", 5)]),
            ("LoadElementCheckBox", {"text": "label"}, [("SetTextInfo", "label")]),
            ("LoadElementCheckBox", {}, []),
        ]
        for loaderName, keys, expected in cases:
            with self.subTest(loader=loaderName, keys=keys):
                result, widget, log = self.run_loader(loaderName, keys)
                self.assertIs(result, True)
                self.assertEqual(widget.widgetCalls(), expected)
                self.assertEqual(widget.calls[-2:], [("SetPosition", 1, 2), ("Show",)] if loaderName not in (
                    "LoadElementCircle", "LoadElementListBox2", "LoadElementListBoxEx") else widget.calls[-2:])
                self.assertEqual(log.lines(), [])

    def test_code_page_flag_of_an_edit_line(self):
        result, widget, log = self.run_loader("LoadElementEditLine",
                                              {"width": 5, "height": 5, "input_limit": 5, "with_codepage": 1})
        self.assertIs(widget.__dict__.get("bCodePage"), True)

    def test_mirroring_switch_of_buttons_and_images(self):
        for loaderName in ("LoadElementButton", "LoadElementImage"):
            for switch, l2r, mirrored in ((1, 1, True), (0, 1, False), (1, 0, False)):
                with self.subTest(loader=loaderName, switch=switch, l2r=l2r), \
                        overridden(app, ENABLE_AUTO_L2R=switch):
                    result, widget, log = self.run_loader(loaderName, {"image": "i", "l2r": l2r})
                    self.assertEqual(("LeftRightReverse",) in widget.calls, mirrored)

    def test_a_missing_key_stops_the_loader_before_any_call(self):
        cases = [("LoadElementWindow", {"width": 1}, "height"), ("LoadElementImage", {}, "image"),
                 ("LoadElementAniImage", {}, "images"), ("LoadElementExpandedImage", {}, "image"),
                 ("LoadElementSlot", {"width": 1, "height": 1}, "slot"),
                 ("LoadElementGridTable", {"start_index": 0, "x_count": 1, "y_count": 1, "x_step": 1}, "y_step"),
                 ("LoadElementCandidateList", {"item_step": 1}, "item_xsize"),
                 ("LoadElementEditLine", {"width": 1, "height": 1}, "input_limit"),
                 ("LoadElementTitleBar", {}, "width"), ("LoadElementHorizontalBar", {}, "width"),
                 ("LoadElementBoard", {"width": 1}, "height"),
                 ("LoadElementBoardWithTitleBar", {"width": 1, "height": 1}, "title"),
                 ("LoadElementThinBoard", {"height": 1}, "width"), ("LoadElementBox", {}, "width"),
                 ("LoadElementBar", {"width": 1}, "height"), ("LoadElementLine", {}, "width"),
                 ("LoadElementSlotBar", {}, "width"), ("LoadElementGauge", {"width": 1}, "color"),
                 ("LoadElementCircle", {"color": 1}, "radius"), ("LoadElementScrollBar", {}, "size"),
                 ("LoadElementListBox", {"width": 1}, "height"), ("LoadElementListBox2", {}, "width"),
                 ("LoadElementListBoxEx", {"width": 1}, "height")]
        for loaderName, keys, missing in cases:
            with self.subTest(loader=loaderName):
                result, widget, log = self.run_loader(loaderName, keys)
                self.assertIs(result, False)
                self.assertEqual(widget.calls, [])
                self.assertEqual(log.lines(), ["('Failed to find data key', '[e/%s]')" % missing])

    def test_a_circle_without_a_size_fails_before_placement(self):
        with self.assertRaises(KeyError):
            self.run_loader("LoadElementCircle", {"radius": 4, "color": 9})

    def test_slot_windows_place_themselves(self):
        slots = [{"index": 0, "x": 1, "y": 2, "width": 32, "height": 32}, {"x": 0, "y": 0, "width": 1, "height": 1},
                 {"index": "2", "x": 40.0, "y": 0, "width": 32, "height": 32}]
        appended, images = [], []
        keys = {"width": 80, "height": 40, "slot": slots, "image": "base.tga", "image_r": 0.5, "image_g": 1,
                "image_b": 1, "image_a": "1", "horizontal_align": "center"}
        with overridden(wndMgr, AppendSlot=lambda *args: appended.append(args),
                        SetSlotBaseImage=lambda *args: images.append(args)):
            result, widget, log = self.run_loader("LoadElementSlot", keys)
        self.assertIs(result, True)
        self.assertEqual(widget.calls, [("SetPosition", 1, 2), ("SetSize", 80, 40), ("Show",)])
        self.assertEqual([args[1:] for args in appended], [(0, 1, 2, 32, 32), (2, 40, 0, 32, 32)])
        self.assertEqual([args[1:] for args in images], [("base.tga", 0.5, 1.0, 1.0, 1.0)])
        self.assertEqual(log.lines(), ["('Failed to find data key', '[e - one/index]')"])

    def test_grid_tables(self):
        keys = {"start_index": 0, "x_count": 5, "y_count": "2", "x_step": 32, "y_step": 32, "x_blank": 1,
                "image": "base.tga", "image_r": 0.5, "image_g": 1, "image_b": 1, "style": "select"}
        for isArabic in (False, True):
            images, styles = [], []
            with self.subTest(arabic=isArabic), arabic(isArabic), \
                    overridden(wndMgr, SetSlotBaseImage=lambda *args: images.append(args[1:]),
                               SetSlotStyle=lambda *args: styles.append(args[1:])):
                result, widget, log = self.run_loader("LoadElementGridTable", keys)
                self.assertEqual(widget.widgetCalls(), [("ArrangeSlot", 0, 5, 2, 32, 32, 1, 0)])
                self.assertEqual(widget.calls[0] == ("SetPosition", 1, 2), not isArabic)
                self.assertEqual(widget.calls[-1], ("Show",))
                self.assertEqual(images, [("base.tga", 1.0, 1.0, 1.0, 1.0)])
                self.assertEqual(styles, [(wndMgr.SLOT_STYLE_SELECT,)])

    def test_candidate_lists(self):
        result, widget, log = self.run_loader("LoadElementCandidateList",
                                              {"item_step": 18.0, "item_xsize": 60, "item_ysize": "16"})
        self.assertEqual(widget.calls, [("SetPosition", 1, 2), ("SetItemSize", 60, 16), ("SetItemStep", 18),
                                        ("Show",)])


class LoadedControlsTest(unittest.TestCase):
    """Layouts of the built controls through the whole loader."""

    def test_every_built_control_loads(self):
        elements = [
            {"name": "button", "type": "button", "x": 0, "y": 0, "text": "Go", "tooltip_text": "tip"},
            {"name": "radio", "type": "radio_button", "x": 0, "y": 0},
            {"name": "toggle", "type": "toggle_button", "x": 0, "y": 0},
            {"name": "mark", "type": "mark", "x": 0, "y": 0},
            {"name": "image", "type": "image", "x": 0, "y": 0, "image": "none.tga"},
            {"name": "expanded", "type": "expanded_image", "x": 0, "y": 0, "image": "none.tga"},
            {"name": "ani", "type": "ani_image", "x": 0, "y": 0, "images": ()},
            {"name": "text", "type": "text", "x": 0, "y": 0, "text": "hello"},
            {"name": "titlebar", "type": "titlebar", "x": 0, "y": 0, "width": 100},
            {"name": "hbar", "type": "horizontalbar", "x": 0, "y": 0, "width": 100},
            {"name": "board", "type": "board", "x": 0, "y": 0, "width": 100, "height": 100},
            {"name": "bwt", "type": "board_with_titlebar", "x": 0, "y": 0, "width": 100, "height": 100, "title": "T"},
            {"name": "thin", "type": "thinboard", "x": 0, "y": 0, "width": 100, "height": 100},
            {"name": "circleboard", "type": "thinboard_circle", "x": 0, "y": 0, "width": 100, "height": 30},
            {"name": "box", "type": "box", "x": 0, "y": 0, "width": 10, "height": 10, "color": fx.RED},
            {"name": "bar", "type": "bar", "x": 0, "y": 0, "width": 10, "height": 10},
            {"name": "line", "type": "line", "x": 0, "y": 0, "width": 10, "height": 0},
            {"name": "circle", "type": "circle", "x": 0, "y": 0, "radius": 5, "color": fx.RED, "width": 10,
             "height": 10},
            {"name": "slot", "type": "slot", "x": 3, "y": 4, "width": 64, "height": 32, "horizontal_align": "center",
             "slot": ({"index": 0, "x": 0, "y": 0, "width": 32, "height": 32},)},
            {"name": "grid", "type": "grid_table", "x": 5, "y": 6, "start_index": 0, "x_count": 3, "y_count": 2,
             "x_step": 32, "y_step": 32, "x_blank": 2, "horizontal_align": "right"},
            {"name": "slotbar", "type": "slotbar", "x": 0, "y": 0, "width": 40, "height": 18},
            {"name": "scroll", "type": "scrollbar", "x": 0, "y": 0, "size": 120},
            {"name": "brown", "type": "scrollbar_brown", "x": 0, "y": 0, "size": 120},
            {"name": "thinscroll", "type": "thin_scrollbar", "x": 0, "y": 0, "size": 120},
            {"name": "smallscroll", "type": "small_thin_scrollbar", "x": 0, "y": 0, "size": 120},
            {"name": "edit", "type": "editline", "x": 0, "y": 0, "width": 80, "height": 16, "input_limit": 12,
             "text": "typed"},
            {"name": "editnew", "type": "editline_new", "x": 0, "y": 0, "width": 80, "height": 16, "input_limit": 12,
             "info_msg": "hint"},
            {"name": "editcentred", "type": "editline_centered", "x": 0, "y": 0, "width": 80, "height": 16,
             "input_limit": 12},
            {"name": "cool", "type": "cool_text", "x": 0, "y": 0, "text": "1000"},
            {"name": "gauge", "type": "gauge", "x": 0, "y": 0, "width": 100, "color": "red"},
            {"name": "slider", "type": "sliderbar", "x": 0, "y": 0},
            {"name": "optionslider", "type": "sliderbar_game_option", "x": 0, "y": 0},
            {"name": "biolog", "type": "checkboxbiolog", "x": 0, "y": 0, "text": "check"},
            {"name": "biologmessage", "type": "checkboxbiologmessage", "x": 0, "y": 0},
        ]
        classes = {"button": ui.Button, "radio": ui.RadioButton, "toggle": ui.ToggleButton, "mark": ui.MarkBox,
                   "image": ui.ImageBox, "expanded": ui.ExpandedImageBox, "ani": ui.AniImageBox, "text": ui.TextLine,
                   "titlebar": ui.TitleBar, "hbar": ui.HorizontalBar, "board": ui.Board,
                   "bwt": ui.BoardWithTitleBar, "thin": ui.ThinBoard, "circleboard": ui.ThinBoardCircle,
                   "box": ui.Box, "bar": ui.Bar, "line": ui.Line, "circle": ui.Circle, "slot": ui.SlotWindow,
                   "grid": ui.GridSlotWindow, "slotbar": ui.SlotBar, "scroll": ui.ScrollBar,
                   "brown": ui.ScrollBarBrown, "thinscroll": ui.ThinScrollBar, "smallscroll": ui.SmallThinScrollBar,
                   "edit": ui.EditLine, "editnew": ui.EditLineNew, "editcentred": ui.EditLineCentered,
                   "cool": ui.CoolRefreshTextLine, "gauge": ui.Gauge, "slider": ui.SliderBar,
                   "optionslider": ui.SliderBarGameOption, "biolog": ui.CheckBoxBiolog,
                   "biologmessage": ui.CheckBoxBiologMessage}
        with logged() as log:
            root = loadData(layout(elements))
        self.assertEqual(log.lines(), [])
        for name, cls in classes.items():
            with self.subTest(name=name):
                self.assertIs(type(root.GetChild(name)), cls)
                self.assertTrue(root.GetChild(name).IsShow())
        self.assertEqual(root.GetChild("text").GetText(), "hello")
        self.assertEqual(root.GetChild("bwt").titleName.GetText(), "T")
        self.assertEqual(root.GetChild("titlebar").GetWidth(), 100)
        self.assertEqual((root.GetChild("board").GetWidth(), root.GetChild("thin").GetHeight()), (100, 100))
        # Slot windows and grid tables place themselves at their raw position, whatever the alignment.
        self.assertEqual(rect(root.GetChild("slot")), (3, 4, 64, 32))
        self.assertEqual(rect(root.GetChild("grid")), (5, 6, 3 * 34, 2 * 32))
        for name in ("scroll", "brown", "thinscroll", "smallscroll"):
            self.assertEqual(root.GetChild(name).GetHeight(), 120, name)
        self.assertEqual((root.GetChild("edit").GetText(), root.GetChild("edit").max), ("typed", 12))
        self.assertEqual(root.GetChild("gauge").GetWidth(), 100)


class LoadedListsTest(unittest.TestCase):
    """Layouts of the list type words through the whole loader, then used as their windows use
    them."""

    ELEMENTS = [
        {"name": "left", "type": "listbox", "x": 2, "y": 3, "width": 80, "height": 60, "item_align": 0},
        {"name": "centred", "type": "listbox", "x": 0, "y": 0, "width": 80, "height": 60},
        {"name": "columns", "type": "listbox2", "x": 4, "y": 5, "width": 90, "height": 51, "row_count": 3},
        {"name": "columns10", "type": "listbox2", "x": 0, "y": 0, "width": 90, "height": 51, "item_align": 0},
        {"name": "windows", "type": "listbox_new", "x": 6, "y": 7, "width": 70, "height": 40},
        {"name": "items", "type": "listboxex", "x": 8, "y": 9, "width": 50, "height": 60,
         "itemsize_x": "40", "itemsize_y": 18.7, "itemstep": 22, "viewcount": "5"},
        {"name": "plain", "type": "listboxex", "x": 0, "y": 0, "width": 50, "height": 60},
        {"name": "candidates", "type": "candidate_list", "x": 1, "y": 2, "item_step": 20, "item_xsize": 30,
         "item_ysize": 24},
    ]

    def setUp(self):
        with logged() as log:
            self.root = loadData(layout(self.ELEMENTS))
        self.assertEqual((log.lines(), log.errors), ([], []))

    def tearDown(self):
        self.root = None
        gc.collect()

    def test_every_list_is_built_placed_and_shown(self):
        classes = {"left": ui.ListBox, "centred": ui.ListBox, "columns": ui.ListBox2, "columns10": ui.ListBox2,
                   "windows": ui.ListBoxNew, "items": ui.ListBoxEx, "plain": ui.ListBoxEx,
                   "candidates": ui.CandidateListBox}
        for name, cls in classes.items():
            with self.subTest(name=name):
                self.assertIs(type(self.root.GetChild(name)), cls)
                self.assertTrue(self.root.GetChild(name).IsShow())
        self.assertEqual(rect(self.root.GetChild("left")), (2, 3, 80, 60))
        self.assertEqual(rect(self.root.GetChild("windows")), (6, 7, 70, 40))
        self.assertEqual(rect(self.root.GetChild("plain")), (0, 0, 50, 60))

    def test_text_lists(self):
        left, centred = self.root.GetChild("left"), self.root.GetChild("centred")
        self.assertEqual((left.itemCenterAlign, centred.itemCenterAlign), (0, True))
        self.assertEqual((left.width, left.height, left.GetViewItemCount()), (80, 60, 3))
        for box in (left, centred):
            box.InsertItem(1, "one")
        self.assertEqual(rect(left.itemList[0])[0], 2)
        self.assertEqual(rect(centred.itemList[0])[0], 40)

        columns, columns10 = self.root.GetChild("columns"), self.root.GetChild("columns10")
        self.assertEqual((columns.rowCount, columns.barWidth, columns10.rowCount, columns10.itemCenterAlign),
                         (3, 90, 10, 0))
        for index in range(4):
            columns.InsertItem(index, "cell")
        columns.LocateItem()
        self.assertEqual((columns.colCount, columns.barWidth), (2, 45))
        self.assertEqual(columns.itemList[3].GetLocalPosition(), (45, 3))

    def test_item_lists(self):
        items = self.root.GetChild("items")
        # The view count comes last and leaves the height the step made with the count before it.
        self.assertEqual((items.itemWidth, items.itemHeight, items.itemStep, items.viewItemCount), (40, 18, 22, 5))
        self.assertEqual(rect(items), (8, 9, 40, 220))
        entries = [ui.ListBoxEx.Item() for _ in range(3)]
        for entry in entries:
            items.AppendItem(entry)
        self.assertEqual([rect(entry) for entry in entries], [(8, 9, 40, 18), (8, 31, 40, 18), (8, 53, 40, 18)])

        candidates = self.root.GetChild("candidates")
        self.assertEqual((candidates.itemWidth, candidates.itemHeight, candidates.itemStep), (30, 24, 20))
        self.assertEqual(rect(candidates), (1, 2, 30, 200))
        texts = [ui.CandidateListBox.Item(text) for text in ("a", "b")]
        for entry in texts:
            candidates.AppendItem(entry)
        self.assertEqual([rect(entry) for entry in texts], [(1, 2, 30, 24), (21, 2, 30, 24)])

    def test_window_list(self):
        windows = self.root.GetChild("windows")
        entry = ui.Window()
        entry.SetParent(windows)
        entry.SetPosition(5, 60, True)
        entry.SetSize(10, 10)
        entry.Show()
        windows.AppendItem(entry)
        windows.SetBasePos(30)
        self.assertEqual(rect(entry)[:2], (6 + 5, 7 + 30))

    def test_a_window_list_takes_no_alignment(self):
        element = {"name": "bad", "type": "listbox_new", "x": 0, "y": 0, "width": 10, "height": 10, "item_align": 1}
        with self.assertRaises(AttributeError):
            loadData(layout([element]))


class PackStandIn:
    """The packed files: a dict from name to bytes."""

    def __init__(self, files):
        self.files = {name.lower(): data for name, data in files.items()}

    def Exist(self, name):
        return 1 if name.lower() in self.files else 0

    def Get(self, name):
        return self.files.get(name.lower())


class AbortCalled(SystemExit):
    pass


@contextlib.contextmanager
def fileLoad(files=None, extraCython=0):
    aborts = []

    def abort(title):
        aborts.append(title)
        raise AbortCalled(title)
    saved = {name: getattr(builtins, name) for name in ui._LAYOUT_BUILTIN_NAMES if hasattr(builtins, name)}
    for name in ui._LAYOUT_BUILTIN_NAMES:
        if hasattr(builtins, name):
            delattr(builtins, name)
    try:
        with overridden(utils, pack=PackStandIn(files or {})), overridden(exception, Abort=abort), \
                overridden(builtins, QEL_ENABLE_EXTRA_CYTHON=extraCython), logged() as log:
            log.aborts = aborts
            yield log
    finally:
        for name in ui._LAYOUT_BUILTIN_NAMES:
            if hasattr(builtins, name):
                delattr(builtins, name)
        for name, value in saved.items():
            setattr(builtins, name, value)


LAYOUT_FILE = b"""import uiScriptLocale
window = {"x": 5, "y": 6, "width": 200, "height": SCREEN_HEIGHT // 6, "style": ("float",),
          "children": ({"name": "board", "type": "board", "x": 0, "y": 0, "width": 200, "height": 100,
                        "children": ({"name": "caption", "type": "text", "x": 10, "y": 10, "text": LOCALE_PATH},)},)}
"""


class LayoutFileTest(unittest.TestCase):
    def test_a_layout_file_from_the_packs(self):
        root = ui.ScriptWindow()
        with fileLoad({"LoginWindow.py": LAYOUT_FILE}) as log:
            ui.PythonScriptLoader().LoadScriptFile(root, "LoginWindow.py")
        self.assertEqual(log.lines()[0], "===== Load Script File : LoginWindow.py")
        self.assertEqual(rect(root), (5, 6, 200, 100))
        self.assertEqual(root.GetChild("caption").GetText(), app.GetLocalePath())
        self.assertIs(root.GetChild("board").Children[0], root.GetChild("caption"))
        self.assertEqual([line for line in log.errors if "UISCRIPT_LOAD_ERROR" in line and "player" not in line], [])

    def test_the_layout_namespace(self):
        loader = ui.PythonScriptLoader()
        with fileLoad({"names.py": b"window = {'x': 0, 'y': 0, 'width': 1, 'height': 1}\n"}):
            loader.LoadScriptFile(ui.ScriptWindow(), "names.py")
        import chr
        self.assertEqual(loader.ScriptDictionary["PLAYER_NAME_MAX_LEN"], chr.PLAYER_NAME_MAX_LEN)
        self.assertEqual(loader.ScriptDictionary["LOCALE_PATH"], app.GetLocalePath())
        self.assertEqual(loader.ScriptDictionary["SCREEN_WIDTH"], SCREEN_WIDTH)

    def test_a_layout_imports_the_names_of_its_load(self):
        import chr
        import uiScriptNames
        layout = (b"from uiScriptNames import SCREEN_WIDTH, SCREEN_HEIGHT, PLAYER_NAME_MAX_LEN, LOCALE_PATH\n"
                  b"window = {'x': 0, 'y': 0, 'width': SCREEN_WIDTH // 2, 'height': SCREEN_HEIGHT // 3,\n"
                  b"          'seen': (PLAYER_NAME_MAX_LEN, LOCALE_PATH)}\n")
        root = ui.ScriptWindow()
        loader = ui.PythonScriptLoader()
        with fileLoad({"imports.py": layout}) as log:
            loader.LoadScriptFile(root, "imports.py")
        self.assertEqual((root.GetWidth(), root.GetHeight()), (SCREEN_WIDTH // 2, SCREEN_HEIGHT // 3))
        self.assertEqual(loader.ScriptDictionary["window"]["seen"], (chr.PLAYER_NAME_MAX_LEN, app.GetLocalePath()))
        self.assertEqual([line for line in log.errors if "[filename imports.py]" in line], [])
        root2 = ui.ScriptWindow()
        code = "from uiScriptNames import SCREEN_WIDTH\nwindow = {'x': 0, 'y': 0, 'width': SCREEN_WIDTH, 'height': 1}"
        ui.PythonScriptLoader().LoadScriptData(root2, code)
        self.assertEqual(root2.GetWidth(), SCREEN_WIDTH)
        # Outside a load only the built-in names of a built-in layout's import are there.
        self.assertFalse(hasattr(uiScriptNames, "PLAYER_NAME_MAX_LEN"))

    def test_the_dragon_soul_slot_start_comes_from_the_player_module(self):
        import types
        player = types.ModuleType("player")
        player.DRAGON_SOUL_EQUIPMENT_SLOT_START = 222
        saved = sys.modules.get("player")
        for module, expected in ((player, 222), (None, None)):
            with self.subTest(player=module is not None):
                sys.modules["player"] = module
                try:
                    loader = ui.PythonScriptLoader()
                    with overridden(ui, _NOTED=set()), \
                            fileLoad({"names.py": b"window = {'x': 0, 'y': 0, 'width': 1, 'height': 1}\n"}, 1) as log:
                        loader.LoadScriptFile(ui.ScriptWindow(), "names.py")
                        loader.LoadScriptFile(ui.ScriptWindow(), "names.py")
                        self.assertEqual(getattr(builtins, "DRAGON_SOUL_EQUIPMENT_SLOT_START", None), expected)
                    # A layout importing the name loads only when the loader has it.
                    slotLayout = (b"from uiScriptNames import DRAGON_SOUL_EQUIPMENT_SLOT_START as start\n"
                                  b"window = {'x': 0, 'y': 0, 'width': start, 'height': 1}\n")
                    with overridden(ui, _NOTED=set()), fileLoad({"slot.py": slotLayout}) as slotLog:
                        root = ui.ScriptWindow()
                        if expected is None:
                            self.assertRaises(KeyError, ui.PythonScriptLoader().LoadScriptFile, root, "slot.py")
                        else:
                            ui.PythonScriptLoader().LoadScriptFile(root, "slot.py")
                            self.assertEqual(root.GetWidth(), expected)
                    failures = [line for line in slotLog.errors
                                if "[filename slot.py]" in line and "Could not import" not in line]
                    self.assertEqual(len(failures), 0 if module is not None else 1, failures)
                finally:
                    sys.modules.pop("player")
                    if saved is not None:
                        sys.modules["player"] = saved
                self.assertEqual(loader.ScriptDictionary.get("DRAGON_SOUL_EQUIPMENT_SLOT_START"), expected)
                notes = [line for line in log.errors if "the player module is not available yet" in line]
                self.assertEqual(len(notes), 0 if module is not None else 1)

    def test_a_failing_or_missing_file_is_logged_by_the_sandbox(self):
        cases = [("missing.py", {}), ("broken.py", {"broken.py": b"raise ValueError('inside')\n"}),
                 ("disk.py", {})]
        with open("disk.py", "w") as stream:
            stream.write("window = {'x': 0, 'y': 0, 'width': 1, 'height': 1}\n")
        try:
            for name, files in cases:
                with self.subTest(name=name), fileLoad(files) as log:
                    with self.assertRaises(KeyError) as raised:
                        ui.PythonScriptLoader().LoadScriptFile(ui.ScriptWindow(), name)
                    self.assertEqual(raised.exception.args, ("window",))
                    self.assertEqual(len([line for line in log.errors if line.startswith("UISCRIPT_LOAD_ERROR: ")
                                          and "Could not import" not in line and "[filename %s]" % name in line]), 1)
                    self.assertFalse([line for line in log.errors if line.startswith("Failed to load script file")])
                    self.assertEqual(log.aborts, [])
        finally:
            os.remove("disk.py")

    def test_a_layout_file_cannot_import_engine_modules_beyond_its_list(self):
        with fileLoad({"net.py": b"import net\nwindow = {'x': 0, 'y': 0, 'width': 1, 'height': 1}\n"}) as log:
            with self.assertRaises(KeyError):
                ui.PythonScriptLoader().LoadScriptFile(ui.ScriptWindow(), "net.py")
        self.assertTrue([line for line in log.errors if "[filename net.py]" in line])


class BuiltinLayoutTest(unittest.TestCase):
    """Built-in layout modules, served here from a checkout folder of the test's own."""

    PROBE = """import builtins
builtins.PROBE_RUNS = getattr(builtins, "PROBE_RUNS", 0) + 1
window = {"x": 1, "y": 2, "width": SCREEN_WIDTH // 4, "height": 50,
          "children": [{"x": 0, "y": 0, "width": 10, "height": 10}]}
"""

    def setUp(self):
        self.checkout = os.path.abspath(tempfile.mkdtemp(dir="."))
        os.makedirs(os.path.join(self.checkout, "uiscript"))
        source = os.environ.get("CLIENT_SCRIPT_SOURCE_DIR")
        if source:
            os.symlink(os.path.join(source, "rootlib"), os.path.join(self.checkout, "rootlib"))
        self.savedSource = source
        os.environ["CLIENT_SCRIPT_SOURCE_DIR"] = self.checkout
        self.write("layoutProbe", self.PROBE)
        builtins.PROBE_RUNS = 0
        import uiscriptlib
        if not uiscriptlib.isExist("layoutProbe"):
            self.tearDown()
            self.skipTest("this build serves no layout modules from a checkout folder")

    def tearDown(self):
        if self.savedSource is None:
            os.environ.pop("CLIENT_SCRIPT_SOURCE_DIR", None)
        else:
            os.environ["CLIENT_SCRIPT_SOURCE_DIR"] = self.savedSource
        shutil.rmtree(self.checkout)
        for name in [name for name in sys.modules if name.lower().startswith("layout")]:
            del sys.modules[name]
        del builtins.PROBE_RUNS

    def write(self, name, text):
        with open(os.path.join(self.checkout, "uiscript", name + ".py"), "w") as stream:
            stream.write(text)

    def test_the_built_in_module_is_run_afresh_for_each_load(self):
        for path in ("UIScript/LayoutProbe.py", "uiscript/layoutprobe.py"):
            with self.subTest(path=path):
                root = ui.ScriptWindow()
                with fileLoad(extraCython=1) as log:
                    before = builtins.PROBE_RUNS
                    ui.PythonScriptLoader().LoadScriptFile(root, path)
                    self.assertEqual(builtins.SCREEN_WIDTH, SCREEN_WIDTH)
                    self.assertEqual(builtins.LOCALE_PATH, app.GetLocalePath())
                self.assertEqual(builtins.PROBE_RUNS, before + 1)
                self.assertEqual(rect(root), (1, 2, SCREEN_WIDTH // 4, 50))
                self.assertEqual(list(root.ElementDictionary), ["NONAME"])
                self.assertEqual(
                    [line for line in log.errors if "UISCRIPT_LOAD_ERROR" in line and "player" not in line], [])

    def test_other_paths_and_the_switch_off_go_to_the_packs(self):
        cases = [("uiscript/sub/layoutprobe.py", 1), ("layoutprobe.py", 1), ("uiscript/layoutprobe.py", 0)]
        for path, switch in cases:
            with self.subTest(path=path, switch=switch), fileLoad(extraCython=switch) as log:
                with self.assertRaises(KeyError):
                    ui.PythonScriptLoader().LoadScriptFile(ui.ScriptWindow(), path)
                self.assertEqual(builtins.PROBE_RUNS, 0)
                self.assertTrue([line for line in log.errors if "[filename %s]" % path in line])
                self.assertEqual(hasattr(builtins, "SCREEN_WIDTH"), bool(switch))

    def test_errors_of_a_built_in_module_abort(self):
        cases = [("layoutIo", "raise OSError('gone')", "LoadScriptFile1", True),
                 ("layoutRuntime", "raise RuntimeError('stop')", "LoadScriptFile2", True),
                 ("layoutOther", "raise ValueError('odd')", "LoadScriptFile!!!!!!!!!!!!!!", False)]
        for name, body, title, withError in cases:
            self.write(name, body + "\n")
            path = "uiscript/%s.py" % name
            with self.subTest(name=name), fileLoad(extraCython=1) as log:
                with self.assertRaises(AbortCalled):
                    ui.PythonScriptLoader().LoadScriptFile(ui.ScriptWindow(), path)
                self.assertEqual(log.aborts, [title])
                failed = [line for line in log.errors if line.startswith(("Failed to load", "error: "))]
                self.assertEqual(failed[0], "Failed to load script file : %s" % path)
                self.assertEqual(len(failed), 2 if withError else 1)


if __name__ == "__main__":
    unittest.main()
