"""The ui module body: switches, colours, registries, the class table and its feature gating,
the frame-style setting and the drawing helpers, run against the real engine modules."""
import unittest

import grp
import uifixture
from uifixture import ui, freshUi, overridden, workingFolder, MISSING

FIRST_HALF = [
    ("NoWindow", None), ("Window", "object"), ("ListBoxExSwitchbot", "Window"), ("ListBoxEx", "Window"),
    ("ListBoxNew", "Window"), ("ListBoxExNew", "Window"), ("CandidateListBox", "ListBoxEx"), ("TextLine", "Window"),
    ("EmptyCandidateWindow", "Window"), ("EditLine", "TextLine"), ("MarkBox", "Window"), ("ImageBox", "Window"),
    ("ExpandedImageBox", "ImageBox"), ("AniImageBox", "Window"), ("checkBoxRefine", "Window"), ("Button", "Window"),
    ("RadioButton", "Button"), ("RadioButtonGroup", "NoWindow"), ("ToggleButton", "Button"),
    ("DragButton", "Button"), ("NumberLine", "Window"), ("Box", "Window"), ("Bar", "Window"), ("Line", "Window"),
    ("SlotBar", "Window"), ("Bar3D", "Window"),
]
SECOND_HALF = [
    ("SlotWindow", "Window"), ("GridSlotWindow", "SlotWindow"), ("TitleBar", "Window"), ("HorizontalBar", "Window"),
    ("Gauge", "Window"), ("Board", "Window"), ("BoardWithTitleBar", "Board"), ("ThinBoard", "Window"),
    ("ThinBoardCircle", "Window"), ("RenderTarget", "Window"), ("SlimScrollBar", "Window"), ("ScrollBar", "Window"),
    ("ScrollBarBrown", "Window"), ("ThinScrollBar", "ScrollBar"), ("SmallThinScrollBar", "ScrollBar"),
    ("SliderBar", "Window"), ("SliderBarGameOption", "Window"), ("SliderBarHunt", "Window"), ("ListBox", "Window"),
    ("ListBox2", "ListBox"), ("ComboBox", "Window"), ("ScriptWindow", "Window"), ("PythonScriptLoader", "object"),
    ("CheckBoxBiolog", "Window"), ("CheckBoxBiologMessage", "Button"), ("ReadingWnd", "Bar"),
    ("EditLineCentered", "EditLine"), ("Circle", "Window"), ("MoveTextLine", "TextLine"),
    ("MoveImageBox", "ImageBox"), ("MoveScaleImageBox", "MoveImageBox"), ("MiniIcon", "ImageBox"),
    ("MultiTextLine", "Window"), ("EditLineNew", "EditLine"), ("MouseReflector", "Window"),
    ("CheckBoxNew", "ImageBox"), ("ComboBoxImage", "Window"), ("Grid", None), ("CoolRefreshTextLine", "TextLine"),
    ("girisBoardINLogin", "Window"), ("Table", "Window"), ("NewScrollBar", "Window"),
]


def argb(color):
    color &= 0xFFFFFFFF
    return (color >> 24, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)


class ModuleStateTest(unittest.TestCase):
    def test_standard_switches_and_absent_registry(self):
        self.assertIs(ui.ENABLE_RECURSIVE_UI_DESTROY, True)
        self.assertIs(ui.WOC_ENABLE_FORCE_HIDE, True)
        for name in ("WOC_ENABLE_RECURSIVE_CLEANER", "WOC_ENABLE_PRINT_DEBUG", "WOC_ENABLE_PRINT_DEL_DEBUG",
                     "WOC_ENABLE_PRINT_REGISTERS", "WOC_ENABLE_PRINT_STACK"):
            self.assertIs(getattr(ui, name), False, name)
        for name in ("WocWindowRegister", "WocWindowNames", "WocWindowStack", "WocGetStackList", "WocDumpRegisters"):
            self.assertFalse(hasattr(ui, name), name)
        self.assertEqual(ui.WOC_WHITELIST, {"hWnd", "parentWindow", "Children", "ElementDictionary", "windowName",
                                            "WocIsDestroyed", "WocIsCleaned"})

    def test_colours_have_their_bytes(self):
        cases = [
            ("BACKGROUND_COLOR", (255, 0, 0, 0)), ("DARK_COLOR", (255, 51, 51, 51)),
            ("BRIGHT_COLOR", (255, 178, 178, 178)), ("SELECT_COLOR", (76, 0, 0, 127)),
            ("WHITE_COLOR", (127, 255, 255, 255)), ("HALF_WHITE_COLOR", (51, 255, 255, 255)),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(argb(getattr(ui, name)), expected)
        self.assertEqual(argb(ui.ThinBoard.BOARD_COLOR), (114, 0, 0, 0))
        self.assertEqual(argb(ui.ThinBoardCircle.BOARD_COLOR), (114, 0, 0, 0))
        self.assertEqual(argb(ui.girisBoardINLogin.BOARD_COLOR), (130, 0, 0, 0))

    def test_registries(self):
        self.assertIs(ui.createToolTipWindowDict["TEXT"], ui.TextLine)
        self.assertEqual(ui.EditLine.candidateWindowClassDict, {})
        try:
            ui.RegisterCandidateWindowClass(949, ui.EmptyCandidateWindow)
            ui.RegisterCandidateWindowClass(949, ui.Window)
            self.assertIs(ui.EditLine.candidateWindowClassDict[949], ui.Window)
        finally:
            ui.EditLine.candidateWindowClassDict.clear()
        with self.assertRaises(TypeError):
            ui.RegisterToolTipWindow([], ui.TextLine)
        with self.assertRaises(TypeError):
            ui.RegisterCandidateWindowClass({}, ui.TextLine)

    def test_is_iterable(self):
        class Mapping(dict):
            pass
        for value in ([], (), set(), {}, Mapping()):
            self.assertIs(ui.IsIterable(value), True, repr(value))
        for value in ("text", frozenset(), None, 3, ui.NoWindow()):
            self.assertIs(ui.IsIterable(value), False, repr(value))


class ClassTableTest(unittest.TestCase):
    def test_classes_in_order_with_their_bases(self):
        table = FIRST_HALF + SECOND_HALF
        classes = [name for name, value in vars(ui).items() if isinstance(value, type) and name != "__mem_func__"]
        self.assertEqual(classes, [name for name, _ in table])
        for name, base in table:
            with self.subTest(name=name):
                cls = getattr(ui, name)
                self.assertEqual(cls.__module__, "ui")
                expected = (object,) if base in (None, "object") else (getattr(ui, base),)
                self.assertEqual(cls.__bases__, expected)

    def test_nested_classes(self):
        items = [ui.ListBoxExSwitchbot.Item, ui.ListBoxEx.Item, ui.ListBoxExNew.Item, ui.CandidateListBox.Item]
        self.assertEqual(len(set(items)), 4)
        self.assertEqual(ui.CandidateListBox.Item.__bases__, (ui.ListBoxEx.Item,))
        self.assertEqual(ui.ListBoxEx.Item.__qualname__, "ListBoxEx.Item")
        self.assertIsNot(ui.ComboBox.ListBoxWithBoard, ui.ComboBoxImage.ListBoxWithBoard)
        for outer in (ui.SlimScrollBar, ui.ScrollBar, ui.ScrollBarBrown, ui.NewScrollBar):
            self.assertEqual(outer.MiddleBar.__bases__, (ui.DragButton,))
        self.assertIs(ui.ThinScrollBar.MiddleBar, ui.ScrollBar.MiddleBar)
        self.assertFalse(hasattr(ui, "Item"))
        self.assertFalse(hasattr(ui, "__noarg_call__"))

    def test_class_constants(self):
        cases = [
            (ui.CandidateListBox, {"HORIZONTAL_MODE": 0, "VERTICAL_MODE": 1}),
            (ui.TitleBar, {"BLOCK_WIDTH": 32, "BLOCK_HEIGHT": 23}),
            (ui.HorizontalBar, {"BLOCK_WIDTH": 32, "BLOCK_HEIGHT": 17}),
            (ui.BoardWithTitleBar, {"CORNER_WIDTH": 32, "LINE_HEIGHT": 128, "RB": 3, "B": 3}),
            (ui.ThinBoard, {"CORNER_WIDTH": 16, "LT": 0, "T": 2}),
            (ui.ThinBoardCircle, {"CORNER_WIDTH": 4}),
            (ui.ThinScrollBar, {"TEMP_SPACE": 7, "SCROLLBAR_WIDTH": 17, "MIDDLE_BAR_POS": 5}),
            (ui.NewScrollBar, {"MIDDLE_BAR_POS": 0, "TEMP_SPACE": 7}),
            (ui.ScrollBarBrown, {"SCROLLBAR_WIDTH": 10, "SCROLL_BTN_XDIST": 2}),
            (ui.SlimScrollBar, {"SCROLLBAR_WIDTH": 13, "SCROLLBAR_MIDDLE_HEIGHT": 1}),
            (ui.ListBox, {"TEMPORARY_PLACE": 3}),
            (ui.PythonScriptLoader, {"EXPANDED_IMAGE_KEY_LIST": ("image",), "TITLE_BAR_KEY_LIST": ("width",),
                                     "SCROLLBAR_KEY_LIST": ("size",), "CIRCLE_KEY_LIST": ("radius", "color")}),
        ]
        for cls, constants in cases:
            for name, value in constants.items():
                with self.subTest(cls=cls.__name__, name=name):
                    self.assertEqual(getattr(cls, name), value)
        self.assertFalse(hasattr(ui.ScrollBarBrown, "TEMP_SPACE"))

    def test_default_values(self):
        import inspect
        self.assertEqual(
            inspect.signature(ui.SlotWindow.SetSlot).parameters["diffuseColor"].default, (1.0, 1.0, 1.0, 1.0)
        )
        self.assertEqual(inspect.signature(ui.CandidateListBox.__init__).parameters["mode"].default, 0)
        font = inspect.signature(ui.Button.AppendTextLine).parameters
        self.assertEqual(font["font_size"].default, uifixture.localeInfo.UI_DEF_FONT)
        self.assertEqual(argb(font["font_color"].default), (255, 193, 193, 193))
        self.assertEqual(inspect.signature(ui.Window.SetPosition).parameters["flag"].default, False)
        self.assertEqual(inspect.signature(ui.MakeWindow).parameters["windowSize"].default, (-1, -1))

    def test_private_names_and_decorated_destroys(self):
        self.assertTrue(hasattr(ui.ListBoxEx, "_ListBoxEx__UpdateSize"))
        self.assertFalse(hasattr(ui.ListBoxEx, "__UpdateSize"))
        self.assertTrue(hasattr(ui.ComboBox, "_ComboBox__ArrangeListBox"))
        for cls in (ui.NoWindow, ui.Window, ui.ScrollBar, ui.ScrollBarBrown, ui.ComboBox):
            self.assertTrue(hasattr(cls.__dict__["Destroy"], "__wrapped__"), cls.__name__)
        for cls in (ui.ListBoxNew, ui.RenderTarget, ui.SlimScrollBar, ui.ComboBoxImage, ui.Table, ui.NewScrollBar):
            self.assertFalse(hasattr(cls.__dict__["Destroy"], "__wrapped__"), cls.__name__)

    def test_no_method_is_left_pending(self):
        pending = []
        for cls in [value for value in vars(ui).values() if isinstance(value, type)]:
            for owner in [cls] + [value for value in vars(cls).values() if isinstance(value, type)]:
                for name, value in vars(owner).items():
                    if getattr(getattr(value, "__code__", None), "co_name", None) == "pending":
                        pending.append("%s.%s" % (owner.__qualname__, name))
        self.assertEqual(pending, [])

    def test_window_none_method(self):
        self.assertIsNone(ui.Window.NoneMethod())
        self.assertIsNone(ui.Window().NoneMethod())


class SwitchTest(unittest.TestCase):
    def test_every_switch_off_still_imports(self):
        appOff = {name: 0 for name in uifixture.APP_SWITCHES}
        configOff = {name: False for name in uifixture.CONFIG_SWITCHES}
        with freshUi(appOff, configOff) as fresh:
            absent = ["ListBoxExNew", "RenderTarget", "SliderBarHunt", "Circle", "MoveTextLine", "MoveImageBox",
                      "MoveScaleImageBox", "MiniIcon", "MouseReflector", "CheckBoxNew", "SetText", "IsIterable",
                      "WindowObjectCleaner", "WOC_WHITELIST", "WOC_ENABLE_FORCE_HIDE"]
            for name in absent:
                self.assertFalse(hasattr(fresh, name), name)
            self.assertIs(fresh.WOC_ENABLE_PRINT_DEL_DEBUG, False)
            self.assertIs(fresh.WOC_ENABLE_PRINT_REGISTERS, False)
            names = [name for name, value in vars(fresh).items() if isinstance(value, type) and name != "__mem_func__"]
            self.assertEqual(names, [name for name, _ in FIRST_HALF + SECOND_HALF if name not in absent])

    def test_each_switch_gates_its_members(self):
        cases = [
            ("app", "QEL_ENABLE_SEND_TARGET_INFO", [("ListBoxExNew",), ("Window", "SetAttachParent"),
                                                    ("Window", "SetVisible"), ("Window", "OnRender"),
                                                    ("Window", "SetMouseLeftButtonUpEvent"),
                                                    ("ThinBoard", "ShowCorner"),
                                                    ("CandidateListBox.Item", "HideLine")]),
            ("app", "QEL_ENABLE_RENDER_TARGET_SYSTEM", [("RenderTarget",), ("Window", "OnMouseRightButtonUp")]),
            ("app", "ENABLE_MOUSEWHEEL_EVENT", [("Window", "OnMouseWheel"), ("ScrollBar", "OnMouseWheel"),
                                                ("ScrollBarBrown", "OnMouseWheel")]),
            ("app", "__KW_CLIP_MASK__", [("Window", "SetClippingMaskWindow")]),
            ("app", "ENABLE_ZUBSHOP_RENEWAL", [("TextLine", "FitText"), ("EditLine", "SetUpdateEvent"),
                                               ("ScrollBar", "UpdateScrollbarLenght")]),
            ("app", "ENABLE_AUTO_L2R", [("ImageBox", "LeftRightReverse"), ("Button", "LeftRightReverse")]),
            ("app", "QEL_ENABLE_PVP_TOURNAMENT", [("AniImageBox", "SetPercentageReverse")]),
            ("app", "ENABLE_HIGHLIGHT_NEW_ITEM", [("SlotWindow", "SetSlotDiffuseColor")]),
            ("app", "ENABLE_SLOT_WINDOW_EX", [("SlotWindow", "IsActivatedSlot"), ("SlotWindow", "GetSlotCoolTime")]),
            ("app", "QEL_ENABLE_INVENTORY_SLOT_TOOLTIP", [("SlotWindow", "OnOverEmptySlot")]),
            ("app", "QEL_ENABLE_AUTO_HUNT", [("SliderBarHunt",)]),
            ("app", "ENABLE_UI_CIRCLE", [("Circle",), ("PythonScriptLoader", "CIRCLE_KEY_LIST"),
                                         ("PythonScriptLoader", "LoadElementCircle")]),
            ("app", "ENABLE_UI_MOVING", [("MoveTextLine",), ("MoveScaleImageBox",)]),
            ("app", "QEL_ENABLE_WHEEL_OF_FORTUNE", [("MiniIcon",)]),
            ("app", "QEL_ENABLE_CHATTING_WINDOW_RENEWAL", [("MouseReflector",), ("CheckBoxNew",), ("SetText",)]),
            ("config", "EXTRA_UI_FEATURE", [("Button", "GetText")]),
            ("config", "QEL_ENABLE_POISON_GAUGE_EFFECT", [("Gauge", "SetDMGPercentage")]),
        ]

        def lookup(module, path):
            owner = module
            for part in path[0].split("."):
                owner = getattr(owner, part, None)
            if owner is None or len(path) == 1:
                return owner
            return owner.__dict__.get(path[1])

        for where, switch, members in cases:
            appValues = {switch: 0} if where == "app" else {}
            configValues = {switch: False} if where == "config" else {}
            with self.subTest(switch=switch), freshUi(appValues, configValues) as fresh:
                for path in members:
                    self.assertIsNotNone(lookup(ui, path), path)
                    self.assertIsNone(lookup(fresh, path), path)

    def test_send_target_info_off_binds_the_other_parent_setter(self):
        with freshUi({"QEL_ENABLE_SEND_TARGET_INFO": 0}) as fresh:
            parent = fresh.Window()
            child = fresh.Window()
            self.assertFalse(hasattr(child, "mouseLeftButtonDownEvent"))
            child.SetParent(parent)
            with self.assertRaises(AttributeError):
                child.SetParent(None)
            child.SetOnMouseLeftButtonUpEvent(len)
            self.assertIs(child.onMouseLeftButtonUpEvent, len)

    def test_a_missing_switch_stops_the_import(self):
        with self.assertRaises(AttributeError):
            with freshUi({"ENABLE_UI_MOVING": MISSING}):
                pass

    def test_recursive_destroy_off_only_runs_the_body(self):
        with freshUi(configValues={"ENABLE_RECURSIVE_UI_DESTROY": False}) as fresh:
            window = fresh.Window()
            window.Show()
            window.payload = 5
            self.assertIsNone(window.Destroy())
            self.assertTrue(window.IsShow())
            self.assertEqual(window.payload, 5)


class FrameStyleTest(unittest.TestCase):
    def test_file_contents(self):
        cases = [("eski", False), ("Eski", False), ("  ESKI\n", False), ("\teski \r\n", False), ("", True),
                 ("eski1", True), ("yeni", True), ("eski eski", True)]
        for text, expected in cases:
            with self.subTest(text=text), workingFolder({"Data/cerceve_stili.cfg": text}):
                self.assertIs(ui._CerceveStiliOku(), expected)

    def test_missing_or_unreadable_file_is_the_new_style(self):
        with workingFolder():
            self.assertIs(ui._CerceveStiliOku(), True)
        with workingFolder({"Data/cerceve_stili.cfg/inner": "eski"}):
            self.assertIs(ui._CerceveStiliOku(), True)

    def test_the_module_reads_it_once_at_import(self):
        with workingFolder({"Data/cerceve_stili.cfg": "eski\n"}), freshUi() as fresh:
            self.assertIs(fresh.CERCEVE_YENI, False)


class RecordingGrp:
    def __init__(self):
        self.calls = []

    def __getattr__(self, name):
        def record(*args):
            self.calls.append((name,) + args)
            return getattr(grp, name)(*args)
        return record


class DrawingTest(unittest.TestCase):
    def test_generate_color(self):
        cases = [((255, 255, 255), (255, 255, 255, 255)), ((0, 0, 0), (255, 0, 0, 0)),
                 ((128, 0, 0), (255, 128, 0, 0)), ((128.0, "64", 1), (255, 128, 64, 1))]
        for components, expected in cases:
            with self.subTest(components=components):
                self.assertEqual(argb(ui.GenerateColor(*components)), expected)
        self.assertEqual(ui.GenerateColor(10, 20, 30), ui.GenerateColor(10.0, 20.0, 30.0))
        with self.assertRaises(ValueError):
            ui.GenerateColor("red", 0, 0)

    def test_calculate_rect(self):
        cases = [((50, 200), -0.75), ((200, 200), 0.0), ((0, 200), -1.0), ((300, 200), 0.5), ((5, 0), 0.0),
                 (("abc", 10), 0.0), (("5", "10"), -0.5), ((None, 3), 0.0)]
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(ui.calculateRect(*arguments), expected)

    def test_render_round_box_draws_eight_lines(self):
        recorder = RecordingGrp()
        with overridden(ui, grp=recorder):
            ui.RenderRoundBox(x=10, y=20, width=30, height=40, color=ui.WHITE_COLOR)
        self.assertEqual(recorder.calls, [
            ("SetColor", ui.WHITE_COLOR),
            ("RenderLine", 12, 20, 27, 0), ("RenderLine", 12, 60, 27, 0), ("RenderLine", 10, 22, 0, 36),
            ("RenderLine", 40, 21, 0, 37), ("RenderLine", 10, 22, 2, -2), ("RenderLine", 10, 58, 2, 2),
            ("RenderLine", 38, 20, 2, 2), ("RenderLine", 38, 60, 2, -2),
        ])


if __name__ == "__main__":
    unittest.main()
