"""The script widget module: every script window of the game is built from its classes.

The body runs once, top to bottom, and each statement sees only what earlier statements bound:
class bodies read the feature switches and the destroy decorator while the class is created,
the module functions read the WOC_ switches each time they run.
"""
import app
import ime
import grp
import snd
import wndMgr
import item
import skill
import localeInfo
import math
import dbg
import guild
import constInfo
import sys
from constInfo import ENABLE_RECURSIVE_UI_DESTROY
from _weakref import proxy
import uiScriptNames
import _weakref
# Python 2's division and its ordering of values of different types, as the scripts relied on.
from _py2compat import compare as _compare, div as _div, py2_str as _py2str
import _ui_itemlist
import _ui_combobox
import _fragment

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (constInfo, uiScriptNames, _compare, _ui_itemlist, _ui_combobox)

# The engine modules the controls use; imported with the module body so that their absence
# stops the import at once, as it did for the scripts.
_CONTROL_MODULES = (ime, snd, item, skill, math, guild)


def _MakeNoneEvent():
    """A new do-nothing callback: any positional arguments, no keyword arguments."""
    def noneEvent(*args):
        return None
    return noneEvent


def _IsShuttingDown():
    # During interpreter finalisation the engine modules may already be gone: a finaliser that
    # ran then would call into a half-torn-down engine.
    return sys is None or wndMgr is None or sys.is_finalizing()


def _DiskOpen(fileName, mode="r"):
    """The plain disk-file open the bootstrap keeps as old_open, not the pack-aware open."""
    import builtins
    return getattr(builtins, "old_open", builtins.open)(fileName, mode)


# ---------------------------------------------------------------------------------------------
# Window lifetime switches and tear-down

if ENABLE_RECURSIVE_UI_DESTROY:
    WOC_WHITELIST = {"hWnd", "parentWindow", "Children", "ElementDictionary", "windowName",
                     "WocIsDestroyed", "WocIsCleaned"}
    WOC_ENABLE_RECURSIVE_CLEANER = False
    WOC_ENABLE_PRINT_DEBUG = False
    WOC_ENABLE_PRINT_DEL_DEBUG = False
    WOC_ENABLE_FORCE_HIDE = True
    WOC_ENABLE_PRINT_REGISTERS = False
    WOC_ENABLE_PRINT_STACK = False

    def IsIterable(obj):
        return isinstance(obj, (list, tuple, set, dict))

    def WindowDestroy(func):
        def Destroy(self, *args, **kwargs):
            if WOC_ENABLE_PRINT_DEL_DEBUG:
                dbg.TraceError("WindowDestroy decorator called for {}".format(self.__class__.__name__))
            if WOC_ENABLE_FORCE_HIDE:
                self.Hide()
            WindowObjectCleaner(self)
            func(self, *args, **kwargs)
        Destroy.__name__ = func.__name__
        Destroy.__qualname__ = func.__qualname__
        Destroy.__doc__ = func.__doc__
        Destroy.__wrapped__ = func
        return Destroy

    # A weak proxy (a list item's parent, a window's parentWindow) names a window it does not
    # own: the cleaner lets it go without destroying that window, dead or alive.
    _WEAK_PROXY_TYPES = (_weakref.ProxyType, _weakref.CallableProxyType)
    # Values of these exact types are neither windows nor containers: the cleaner clears them
    # (None stays None) without the tests a window or a container needs. Most attributes of a
    # window hold one of them, and the game window's teardown walks thousands of windows.
    _PLAIN_TYPES = frozenset((type(None), bool, int, float, str, bytes))

    def WindowObjectCleaner(obj):
        # Containers already walked in this call: a container that holds itself, directly or
        # through others, is walked once instead of until the recursion limit.
        walked = set()

        def WindowDestroyer(window):
            if WOC_ENABLE_RECURSIVE_CLEANER:
                WindowObjectCleaner(window)
            destroy = getattr(window, "Destroy", None)
            if not destroy or getattr(window, "WocIsDestroyed", False):
                return
            window.WocIsDestroyed = True
            if WOC_ENABLE_FORCE_HIDE:
                window.Hide()
            destroy()

        def ObjectItering(value):
            if type(value) in _WEAK_PROXY_TYPES:
                return
            if isinstance(value, (list, tuple, set)):
                if id(value) in walked:
                    return
                walked.add(id(value))
                # A snapshot: a destroyed window may change the container it sits in.
                for element in list(value):
                    if type(element) not in _PLAIN_TYPES:
                        ObjectItering(element)
            elif isinstance(value, dict):
                if id(value) in walked:
                    return
                walked.add(id(value))
                for element in list(value.values()):
                    if type(element) not in _PLAIN_TYPES:
                        ObjectItering(element)
            elif isinstance(value, (Window, NoWindow)):
                WindowDestroyer(value)

        if WOC_ENABLE_RECURSIVE_CLEANER:
            if getattr(obj, "WocIsCleaned", False):
                if WOC_ENABLE_PRINT_DEBUG:
                    dbg.TraceError("WocIsCleaned already True")
                return None
            obj.WocIsCleaned = True

        names = list(vars(obj).keys())
        if WOC_ENABLE_PRINT_DEBUG:
            dbg.TraceError("WindowObjectCleaner vars: {}".format(names))

        for elemName in names:
            value = getattr(obj, elemName)
            if elemName in WOC_WHITELIST:
                continue
            if WOC_ENABLE_PRINT_DEBUG:
                dbg.TraceError("WindowObjectCleaner elemName {}".format(elemName))
            if type(value) in _PLAIN_TYPES:
                if value is not None:
                    setattr(obj, elemName, None)
            elif type(value) in _WEAK_PROXY_TYPES:
                setattr(obj, elemName, None)
            elif isinstance(value, (Window, NoWindow)):
                if WOC_ENABLE_PRINT_DEBUG:
                    dbg.TraceError("WindowDestroyer elemName {}".format(elemName))
                WindowDestroyer(value)
                setattr(obj, elemName, None)
            elif IsIterable(value):
                if WOC_ENABLE_PRINT_DEBUG:
                    dbg.TraceError("{} is iterable: {}".format(elemName, value))
                ObjectItering(value)
            else:
                setattr(obj, elemName, None)
        return None
else:
    WOC_ENABLE_PRINT_DEL_DEBUG = False
    WOC_ENABLE_PRINT_REGISTERS = False

    def WindowDestroy(func):
        def Destroy(self, *args, **kwargs):
            func(self, *args, **kwargs)
        Destroy.__name__ = func.__name__
        Destroy.__qualname__ = func.__qualname__
        Destroy.__doc__ = func.__doc__
        Destroy.__wrapped__ = func
        return Destroy

# ---------------------------------------------------------------------------------------------
# Colours and registries

BACKGROUND_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 1.0)
DARK_COLOR = grp.GenerateColor(0.2, 0.2, 0.2, 1.0)
BRIGHT_COLOR = grp.GenerateColor(0.7, 0.7, 0.7, 1.0)
SELECT_COLOR = grp.GenerateColor(0.0, 0.0, 0.5, 0.3)
WHITE_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 0.5)
HALF_WHITE_COLOR = grp.GenerateColor(1.0, 1.0, 1.0, 0.2)

createToolTipWindowDict = {}


def RegisterCandidateWindowClass(codePage, candidateWindowClass):
    EditLine.candidateWindowClassDict[codePage] = candidateWindowClass


def RegisterToolTipWindow(type, createToolTipWindow):
    createToolTipWindowDict[type] = createToolTipWindow


app.SetDefaultFontName(localeInfo.UI_DEF_FONT)


class __mem_func__:
    """A callback to a bound method that keeps neither the method's object nor its function
    alive."""

    class __noarg_call__:
        def __init__(self, cls, obj, func):
            self.cls = cls
            self.obj = proxy(obj)
            self.func = proxy(func)

        def __call__(self, *arg):
            return self.func(self.obj)

    class __arg_call__:
        def __init__(self, cls, obj, func):
            self.cls = cls
            self.obj = proxy(obj)
            self.func = proxy(func)

        def __call__(self, *arg):
            return self.func(self.obj, *arg)

    def __init__(self, mfunc):
        func = mfunc.__func__
        obj = mfunc.__self__
        cls = type(obj)
        if func.__code__.co_argcount > 1:
            self.call = __mem_func__.__arg_call__(cls, obj, func)
        else:
            self.call = __mem_func__.__noarg_call__(cls, obj, func)

    def __call__(self, *arg):
        return self.call(*arg)


def _WocGetStackList():
    stack = []
    for depth in range(10):
        try:
            frame = sys._getframe(depth)
        except ValueError:
            break
        stack.append((frame.f_code.co_filename, frame.f_lineno, frame.f_code.co_name))
    return stack


def _WocDumpRegisters():
    with _DiskOpen("windowRegisters.txt", "w") as registerFile:
        for key, count in _Registry("WocWindowRegister").items():
            registerFile.write(
                "window {} count {} name {}\n".format(
                    key, count, _Registry("WocWindowNames").get(
                        key, "NONAME")))
            if WOC_ENABLE_PRINT_STACK and count > 0:
                for fileName, line, name in _Registry("WocWindowStack")[key]:
                    registerFile.write("\tfile {} line {} name {}\n".format(fileName, line, name))


def _InstallLeakRegistry():
    """Binds the registry dictionaries and its two functions, as the module does at import when
    the registry switch is on."""
    names = globals()
    names["WocWindowRegister"] = {}
    names["WocWindowNames"] = {}
    if WOC_ENABLE_PRINT_STACK:
        names["WocWindowStack"] = {}
    names["WocGetStackList"] = _WocGetStackList
    names["WocDumpRegisters"] = _WocDumpRegisters


if WOC_ENABLE_PRINT_REGISTERS:
    _InstallLeakRegistry()


def _Registry(name):
    # The registry names exist only while the registry is installed.
    return globals()[name]


def _StoreMouseLeftButtonUpEvent(self, event):
    self.onMouseLeftButtonUpEvent = event


_StoreMouseLeftButtonUpEvent.__name__ = "SetOnMouseLeftButtonUpEvent"


def _RegistryKey(window):
    return "{}[{}]".format(window.__class__.__name__, id(window))


def _RegistryOn():
    # The switch may be turned on after import, when the registry was never made: nothing is
    # counted then, rather than every window construction failing.
    return WOC_ENABLE_PRINT_REGISTERS and "WocWindowRegister" in globals()


# ---------------------------------------------------------------------------------------------
# Class table, first half


# The window base classes live in their own fragment.
_ui_window = _fragment.load("_ui_window")
NoWindow = _ui_window.NoWindow
Window = _ui_window.Window


# The item lists live in their own fragment.
_ui_list = _fragment.load("_ui_list")
ListBoxExSwitchbot = _ui_list.ListBoxExSwitchbot
ListBoxEx = _ui_list.ListBoxEx
ListBoxNew = _ui_list.ListBoxNew
if app.QEL_ENABLE_SEND_TARGET_INFO:
    ListBoxExNew = _ui_list.ListBoxExNew
CandidateListBox = _ui_list.CandidateListBox


# The text lines and edit lines live in their own fragment.
_ui_text = _fragment.load("_ui_text")
TextLine = _ui_text.TextLine
EmptyCandidateWindow = _ui_text.EmptyCandidateWindow
_IsAsciiInteger = _ui_text._IsAsciiInteger
_EDIT_LINE_PASS_KEYS = _ui_text._EDIT_LINE_PASS_KEYS
_IsPassKey = _ui_text._IsPassKey
EditLine = _ui_text.EditLine
_NOTED = _ui_text._NOTED
_NoteOnce = _ui_text._NoteOnce


# The image boxes live in their own fragment.
_ui_image = _fragment.load("_ui_image")
MarkBox = _ui_image.MarkBox
_IMAGE_EVENTS = _ui_image._IMAGE_EVENTS
ImageBox = _ui_image.ImageBox
ExpandedImageBox = _ui_image.ExpandedImageBox
_FillFraction = _ui_image._FillFraction
AniImageBox = _ui_image.AniImageBox
_CHECK_EVENTS = _ui_image._CHECK_EVENTS
_SizeCheckBox = _ui_image._SizeCheckBox
checkBoxRefine = _ui_image.checkBoxRefine


# The buttons live in their own fragment.
_ui_button = _fragment.load("_ui_button")
Button = _ui_button.Button
RadioButton = _ui_button.RadioButton
RadioButtonGroup = _ui_button.RadioButtonGroup
ToggleButton = _ui_button.ToggleButton
DragButton = _ui_button.DragButton
NumberLine = _ui_button.NumberLine


# The plain drawn shapes live in their own fragment.
_ui_shape = _fragment.load("_ui_shape")
Box = _ui_shape.Box
Bar = _ui_shape.Bar
Line = _ui_shape.Line
SlotBar = _ui_shape.SlotBar
Bar3D = _ui_shape.Bar3D


# ---------------------------------------------------------------------------------------------
# Class table, second half

# The slot windows live in their own fragment.
_ui_slot = _fragment.load("_ui_slot")
_COVER = _ui_slot._COVER
_EmotionIconImage = _ui_slot._EmotionIconImage
SlotWindow = _ui_slot.SlotWindow
GridSlotWindow = _ui_slot.GridSlotWindow


# The bars, gauges, boards and the render target view live in their own fragment.
_ui_board = _fragment.load("_ui_board")
TitleBar = _ui_board.TitleBar
HorizontalBar = _ui_board.HorizontalBar
Gauge = _ui_board.Gauge
Board = _ui_board.Board
BoardWithTitleBar = _ui_board.BoardWithTitleBar
_CerceveStiliOku = _ui_board._CerceveStiliOku
CERCEVE_YENI = _ui_board.CERCEVE_YENI
_BuildFlatFrame = _ui_board._BuildFlatFrame
_LayOutFlatFrame = _ui_board._LayOutFlatFrame
ThinBoard = _ui_board.ThinBoard
ThinBoardCircle = _ui_board.ThinBoardCircle
_RENDER_TARGET_EVENTS = _ui_board._RENDER_TARGET_EVENTS
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    RenderTarget = _ui_board.RenderTarget


# The scroll bars and slider bars live in their own fragment.
_ui_scrollbar = _fragment.load("_ui_scrollbar")
_ClampPos = _ui_scrollbar._ClampPos
_MakeFivePieceThumb = _ui_scrollbar._MakeFivePieceThumb
_SizeFivePieceThumb = _ui_scrollbar._SizeFivePieceThumb
_StretchTrack = _ui_scrollbar._StretchTrack
SlimScrollBar = _ui_scrollbar.SlimScrollBar
ScrollBar = _ui_scrollbar.ScrollBar
ScrollBarBrown = _ui_scrollbar.ScrollBarBrown
ThinScrollBar = _ui_scrollbar.ThinScrollBar
SmallThinScrollBar = _ui_scrollbar.SmallThinScrollBar
_MakeThinParts = _ui_scrollbar._MakeThinParts
SliderBar = _ui_scrollbar.SliderBar
_ShareSliderBody = _ui_scrollbar._ShareSliderBody
SliderBarGameOption = _ui_scrollbar.SliderBarGameOption
if app.QEL_ENABLE_AUTO_HUNT:
    SliderBarHunt = _ui_scrollbar.SliderBarHunt


# The list boxes and the combo box live in their own fragment.
_ui_listbox = _fragment.load("_ui_listbox")
ListBox = _ui_listbox.ListBox
ListBox2 = _ui_listbox.ListBox2
_RenderSunkenPanel = _ui_listbox._RenderSunkenPanel
_RenderComboHover = _ui_listbox._RenderComboHover
_BuildComboBoxParts = _ui_listbox._BuildComboBoxParts
ComboBox = _ui_listbox.ComboBox


# The script window and its layout loader live in their own fragment.
_ui_loader = _fragment.load("_ui_loader")
ScriptWindow = _ui_loader.ScriptWindow
_LAYOUT_TYPES = _ui_loader._LAYOUT_TYPES
_LAYOUT_FILE_MODULES = _ui_loader._LAYOUT_FILE_MODULES
_LAYOUT_BUILTIN_NAMES = _ui_loader._LAYOUT_BUILTIN_NAMES
_FindLayoutType = _ui_loader._FindLayoutType
_ExtraCythonEnabled = _ui_loader._ExtraCythonEnabled
_DragonSoulEquipmentSlotStart = _ui_loader._DragonSoulEquipmentSlotStart
_ImportLayoutModule = _ui_loader._ImportLayoutModule
PythonScriptLoader = _ui_loader.PythonScriptLoader


# The game's own check boxes, moving and circle controls live in their own fragment.
_ui_extra = _fragment.load("_ui_extra")
CheckBoxBiolog = _ui_extra.CheckBoxBiolog
_BIOLOG_CHECK_VISUALS = _ui_extra._BIOLOG_CHECK_VISUALS
_SetBiologCheckVisuals = _ui_extra._SetBiologCheckVisuals
CheckBoxBiologMessage = _ui_extra.CheckBoxBiologMessage
ReadingWnd = _ui_extra.ReadingWnd
EditLineCentered = _ui_extra.EditLineCentered
if app.ENABLE_UI_CIRCLE:
    Circle = _ui_extra.Circle
if app.ENABLE_UI_MOVING:
    MoveTextLine = _ui_extra.MoveTextLine
    MoveImageBox = _ui_extra.MoveImageBox
    MoveScaleImageBox = _ui_extra.MoveScaleImageBox
if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
    MiniIcon = _ui_extra.MiniIcon
MultiTextLine = _ui_extra.MultiTextLine


# ---------------------------------------------------------------------------------------------
# Window factories and drawing helpers


def MakeSlotBar(parent, x, y, width, height):
    slotBar = SlotBar()
    slotBar.SetParent(parent)
    slotBar.SetSize(width, height)
    slotBar.SetPosition(x, y)
    slotBar.Show()
    return slotBar


def MakeImageBox(parent, name, x, y):
    image = ImageBox()
    image.SetParent(parent)
    image.LoadImage(name)
    image.SetPosition(x, y)
    image.Show()
    return image


def MakeTextLine(parent):
    textLine = TextLine()
    textLine.SetParent(parent)
    textLine.SetWindowHorizontalAlignCenter()
    textLine.SetWindowVerticalAlignCenter()
    textLine.SetHorizontalAlignCenter()
    textLine.SetVerticalAlignCenter()
    textLine.Show()
    return textLine


def MakeTextLineNew(parent, x, y, text):
    textLine = TextLine()
    textLine.SetParent(parent)
    textLine.SetPosition(x, y)
    textLine.SetText(text)
    textLine.Show()
    return textLine


def AddTextLine(parent, x, y, text, outline=0):
    textLine = TextLine()
    textLine.SetParent(parent)
    textLine.SetPosition(x, y)
    if outline != 0:
        textLine.SetOutline()
    textLine.SetText(text)
    textLine.Show()
    return textLine


def MakeNewTextLine(parent, horizontalAlign=True, verticalAlgin=True, x=0, y=0):
    textLine = TextLine()
    textLine.SetParent(parent)
    if horizontalAlign == True:  # noqa: E712
        textLine.SetWindowHorizontalAlignCenter()
    if verticalAlgin == True:  # noqa: E712
        textLine.SetWindowVerticalAlignCenter()
    textLine.SetHorizontalAlignCenter()
    textLine.SetVerticalAlignCenter()
    # The app module defines no multi-line switch: a missing one counts as off, so the step runs
    # only where a build adds the switch and a text line that keeps Enter out of its text.
    if getattr(app, "RX_MULTI_TEXTLINE", False):
        textLine.DisableEnterToken()
    if x != 0 and y != 0:
        textLine.SetPosition(x, y)
    textLine.Show()
    return textLine


def MakeExpandedImageBox(parent, name, x, y, flag=""):
    image = ExpandedImageBox()
    image.SetParent(parent)
    image.LoadImage(name)
    image.SetPosition(x, y)
    if flag != "":
        image.AddFlag(flag)
    image.Show()
    return image


def MakeButton(parent, x, y, tooltipText, path, up, over, down):
    button = Button()
    button.SetParent(parent)
    button.SetPosition(x, y)
    button.SetUpVisual(path + up)
    button.SetOverVisual(path + over)
    button.SetDownVisual(path + down)
    button.SetToolTipText(tooltipText)
    button.Show()
    return button


def MakeText(parent, textlineText, x, y, color):
    textLine = TextLine()
    if parent:
        textLine.SetParent(parent)
    textLine.SetPosition(x, y)
    if color:
        textLine.SetFontColor(color[0], color[1], color[2])
    textLine.SetText(textlineText)
    textLine.Show()
    return textLine


def MakeThinBoardCircle(parent, x, y, width, heigh, text, bnsId=0):
    board = ThinBoardCircle()
    board.SetParent(parent)
    board.SetSize(width, heigh)
    board.SetPosition(x, y)
    board.SetText(text)
    board.SetBonusId(bnsId)
    board.Show()
    return board


def MakeRadioButton(parent, x, y, path, up, over, down):
    button = RadioButton()
    button.SetParent(parent)
    button.SetPosition(x, y)
    button.SetUpVisual(path + up)
    button.SetOverVisual(path + over)
    button.SetDownVisual(path + down)
    button.Show()
    return button


def RenderRoundBox(x, y, width, height, color):
    grp.SetColor(color)
    grp.RenderLine(x + 2, y, width - 3, 0)
    grp.RenderLine(x + 2, y + height, width - 3, 0)
    grp.RenderLine(x, y + 2, 0, height - 4)
    grp.RenderLine(x + width, y + 1, 0, height - 3)
    grp.RenderLine(x, y + 2, 2, -2)
    grp.RenderLine(x, y + height - 2, 2, 2)
    grp.RenderLine(x + width - 2, y, 2, 2)
    grp.RenderLine(x + width - 2, y + height, 2, -2)


def GenerateColor(r, g, b):
    r = float(r) / 255.0
    g = float(g) / 255.0
    b = float(b) / 255.0
    return grp.GenerateColor(r, g, b, 1.0)


def EnablePaste(flag):
    ime.EnablePaste(flag)


def GetHyperlink():
    return wndMgr.GetHyperlink()


# The later edit line, combo box, grid and boards live in their own fragment.
_ui_newcontrols = _fragment.load("_ui_newcontrols")
EditLineNew = _ui_newcontrols.EditLineNew
if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
    MouseReflector = _ui_newcontrols.MouseReflector
    CheckBoxNew = _ui_newcontrols.CheckBoxNew
    SetText = _ui_newcontrols.SetText
ComboBoxImage = _ui_newcontrols.ComboBoxImage
Grid = _ui_newcontrols.Grid
calculateRect = _ui_newcontrols.calculateRect
CoolRefreshTextLine = _ui_newcontrols.CoolRefreshTextLine
_WriteCoolValue = _ui_newcontrols._WriteCoolValue
girisBoardINLogin = _ui_newcontrols.girisBoardINLogin
MakeNewScrollBar = _ui_newcontrols.MakeNewScrollBar


class Table(Window):
    """A read-only grid of text cells under a title row. Rows are added at the bottom; the table
    grows with them. Every piece is a child window kept under a fixed key."""

    def __init__(self, width, head_height, colors):
        Window.__init__(self, "UI")
        self.width = width
        self.head_height = head_height
        self.table_height = head_height
        self.colors = colors
        self.row_heights = []
        self.__children = {}
        self.SetSize(width, head_height)

    def __del__(self):
        Window.__del__(self)

    def Destroy(self):
        self.__children = {}

    def CreateTitleBar(self):
        base = MakeWindow(Bar(), self, ["not_pick"], (0, 0), self.colors[1], "", (self.width, self.head_height))
        top = MakeWindow(Line(), self, ["not_pick"], (0, 0), self.colors[0], "", (self.width, 0))
        bottom = MakeWindow(Line(), self, ["not_pick"], (0, self.head_height), self.colors[0], "", (self.width, 0))
        left = MakeWindow(Line(), self, ["not_pick"], (0, 0), self.colors[0], "", (0, self.head_height))
        right = MakeWindow(Line(), self, ["not_pick"], (self.width, 0), self.colors[0], "", (0, self.head_height))
        self.__children["title_base"] = base
        self.__children["title_tl"] = top
        self.__children["title_bl"] = bottom
        self.__children["title_ll"] = left
        self.__children["title_rl"] = right

    def set_columns(self, headers, widths):
        if len(headers) != len(widths):
            dbg.LogBox("set_columns len(headers) != len(widths)")
            return

        self.headers = headers
        self.widths = widths
        self.CreateTitleBar()

        titleBase = self.__children["title_base"]
        x = 0
        for i in range(len(headers)):
            column = MakeWindow(Window(), titleBase, ["not_pick"], (x, 0), "", "", (widths[i], titleBase.GetHeight()))
            self.__children["title_w%d" % i] = column
            self.__children["title_t%d" % i] = MakeWindow(TextLine(), column, ["not_pick"], (0, 0), headers[i],
                                                          "all:center")
            if i < len(headers) - 1:
                self.__children["title_s%d" % i] = MakeWindow(Line(), column, ["not_pick"], (widths[i], 0),
                                                              self.colors[0], "", (0, column.GetHeight()))
            x += widths[i]

    def add_row(self, data, height):
        if len(data) != len(self.widths):
            dbg.LogBox("add_row: Data length does not match column count")
            return

        row = len(self.row_heights)
        self.row_heights.append(height)

        x = 0
        y = self.head_height + sum(self.row_heights[:row])
        for i, value in enumerate(data):
            width = self.widths[i]
            cell = MakeWindow(Window(), self, [], (x, y), "", "", (width, height))
            self.__children["row_%d_b%d" % (row, i)] = MakeWindow(Bar(), cell, ["not_pick"], (0, 0), self.colors[2],
                                                                  "", (width, height))
            self.__children["row_%d_c%d" % (row, i)] = cell
            self.__children["row_%d_t%d" % (row, i)] = MakeWindow(TextLine(), cell, [], (0, 0), _py2str(value),
                                                                  "all:center")
            if i < len(self.widths) - 1:
                self.__children["row_%d_s%d" % (row, i)] = MakeWindow(Line(), cell, [], (width, 0), self.colors[0],
                                                                      "", (0, height))
            x += width

        bottom = self.head_height + sum(self.row_heights[:row + 1])
        self.__children["row_%d_hline" % row] = MakeWindow(Line(), self, [], (0, bottom), self.colors[0], "",
                                                           (self.width, 0))

        self.table_height = self.head_height + sum(self.row_heights)
        self.SetSize(self.width, self.table_height)
        self.__children["title_ll"].SetSize(0, self.table_height)
        self.__children["title_rl"].SetSize(0, self.table_height)


class NewScrollBar(Window):
    SCROLLBAR_WIDTH = 17
    SCROLLBAR_MIDDLE_HEIGHT = 9
    SCROLLBAR_BUTTON_WIDTH = 17
    SCROLLBAR_BUTTON_HEIGHT = 17
    MIDDLE_BAR_POS = 0
    MIDDLE_BAR_UPPER_PLACE = 3
    MIDDLE_BAR_DOWNER_PLACE = 4
    TEMP_SPACE = MIDDLE_BAR_UPPER_PLACE + MIDDLE_BAR_DOWNER_PLACE

    class MiddleBar(DragButton):
        def __init__(self):
            DragButton.__init__(self)
            self.AddFlag("movable")

        def MakeImage(self):
            middle = ExpandedImageBox()
            middle.SetParent(self)
            middle.LoadImage("d:/quor vuva/ui/pattern/new_scroll/scrollbar_middle.tga")
            middle.SetPosition(0, 0)
            middle.AddFlag("not_pick")
            middle.Show()
            self.middle = middle

        def SetSize(self, height):
            height = max(12, height)
            DragButton.SetSize(self, 10, height)
            height -= 12
            self.middle.SetRenderingRect(0, 0, 0, height / 4.0)

    def __init__(self):
        Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = _MakeNoneEvent()
        self.lockFlag = False
        self.scrollStep = 0.20
        self.eventFuncCall = True
        self.CreateScrollBar()

    def __del__(self):
        Window.__del__(self)

    def CreateScrollBar(self):
        barSlot = ExpandedImageBox()
        barSlot.SetParent(self)
        barSlot.LoadImage("d:/quor vuva/ui/pattern/new_scroll/base_scroll.tga")
        barSlot.AddFlag("not_pick")
        barSlot.Show()

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)

        self.middleBar = middleBar
        self.barSlot = barSlot

        self.SCROLLBAR_WIDTH = self.middleBar.GetWidth()
        self.SCROLLBAR_MIDDLE_HEIGHT = self.middleBar.GetHeight()
        self.SCROLLBAR_BUTTON_WIDTH = self.middleBar.GetWidth()
        self.SCROLLBAR_BUTTON_HEIGHT = self.middleBar.GetHeight()

    def Destroy(self):
        self.middleBar = None
        self.eventScroll = _MakeNoneEvent()
        self.eventFuncCall = True

    def SetEvnetFuncCall(self, callable):
        self.eventFuncCall = callable

    def SetScrollEvent(self, event):
        self.eventScroll = event

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2
        self.SCROLLBAR_MIDDLE_HEIGHT = int(pageScale * float(realHeight))
        self.middleBar.SetSize(self.SCROLLBAR_MIDDLE_HEIGHT)
        self.pageSize = realHeight - self.SCROLLBAR_MIDDLE_HEIGHT - self.TEMP_SPACE

    def SetScrollBarSize(self, height):
        self.pageSize = height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.SCROLLBAR_MIDDLE_HEIGHT - self.TEMP_SPACE
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.middleBar.SetRestrictMovementArea(self.MIDDLE_BAR_POS,
                                               self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE,
                                               self.MIDDLE_BAR_POS + 2,
                                               height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.TEMP_SPACE)
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS, 0)
        self.UpdateBarSlot()

    def UpdateBarSlot(self):
        self.barSlot.SetPosition(0, self.SCROLLBAR_BUTTON_HEIGHT)
        slotHeight = self.barSlot.GetHeight()
        if not slotHeight:
            # A track picture that did not load measures 0: the bar works without it.
            return
        scale = float(self.GetHeight()) / float(slotHeight)
        self.barSlot.SetRenderingRect(0.0, 0.0, 0.0, scale - 2.8)

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos, event_callable=True):
        pos = _ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS,
                                   int(newPos) + self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE)
        self.OnMove(event_callable)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep, self.eventFuncCall)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep, self.eventFuncCall)

    def OnMove(self, event_callable=True):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLLBAR_BUTTON_HEIGHT - self.MIDDLE_BAR_UPPER_PLACE) / float(self.pageSize)

        if event_callable:
            self.eventScroll()

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        if 0 == self.pageSize:
            # The thumb fills the track: there is no place to jump to.
            return
        pickedPos = yMouseLocalPosition - self.SCROLLBAR_BUTTON_HEIGHT - _div(self.SCROLLBAR_MIDDLE_HEIGHT, 2)
        newPos = float(pickedPos) / float(self.pageSize)
        self.SetPos(newPos)

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False

    def RunMouseWheel(self, nLen):
        if nLen > 0:
            self.OnUp()
        else:
            self.OnDown()


def MakeWindow(window, parent, windowFlags, windowPos, windowArgument="", windowPositionRule="", windowSize=(-1, -1),
               windowFontName=-1, windowColor=0, windowIsOutline=False):
    if parent:
        window.SetParent(parent)
    for flag in windowFlags:
        window.AddFlag(flag)
    window.SetPosition(*windowPos)
    if windowSize != (-1, -1):
        window.SetSize(*windowSize)
    if isinstance(window, TextLine):
        if windowColor != 0:
            window.SetPackedFontColor(windowColor)
        if windowIsOutline:
            window.SetOutline()
    if windowArgument:
        _ApplyWindowArgument(window, windowArgument, windowFontName)
    if windowPositionRule:
        _ApplyPositionRule(window, windowPositionRule)
    window.Show()
    return window


def _ApplyWindowArgument(window, windowArgument, windowFontName):
    if isinstance(window, TextLine):
        if windowFontName != -1:
            window.SetFontName(windowFontName)
        window.SetText(windowArgument)
    elif isinstance(window, NumberLine):
        window.SetNumber(windowArgument)
    elif isinstance(window, (Button, RadioButton, ToggleButton)) and isinstance(windowArgument, list):
        count = len(windowArgument)
        window.SetUpVisual(windowArgument[0])
        window.SetOverVisual(windowArgument[1] if count > 1 else windowArgument[0])
        window.SetDownVisual(windowArgument[2] if count > 2 else windowArgument[0])
        if count == 4:
            window.SetDisableVisual(windowArgument[3])
    elif isinstance(window, (ExpandedImageBox, ImageBox)):
        if "gr2" in windowArgument:
            window.LoadImage("icon/item/27995.tga")
        else:
            window.LoadImage(windowArgument)
    elif isinstance(window, (Line, Bar, Box)):
        window.SetColor(windowArgument)


_TEXT_ALIGN = {
    ("horizontal", "center"): "SetHorizontalAlignCenter", ("horizontal", "right"): "SetHorizontalAlignRight",
    ("horizontal", "left"): "SetHorizontalAlignLeft", ("vertical", "center"): "SetVerticalAlignCenter",
    ("vertical", "top"): "SetVerticalAlignTop", ("vertical", "bottom"): "SetVerticalAlignBottom",
}
_WINDOW_ALIGN = {
    ("horizontal", "center"): "SetWindowHorizontalAlignCenter",
    ("horizontal", "right"): "SetWindowHorizontalAlignRight",
    ("horizontal", "left"): "SetWindowHorizontalAlignLeft",
    ("vertical", "center"): "SetWindowVerticalAlignCenter",
    ("vertical", "top"): "SetWindowVerticalAlignTop",
    ("vertical", "bottom"): "SetWindowVerticalAlignBottom",
}


def _ApplyPositionRule(window, windowPositionRule):
    parts = windowPositionRule.split(":")
    if len(parts) != 2:
        return
    axis, place = parts
    if axis == "all":
        window.SetHorizontalAlignCenter()
        window.SetVerticalAlignCenter()
        window.SetWindowHorizontalAlignCenter()
        window.SetWindowVerticalAlignCenter()
        return
    table = _TEXT_ALIGN if isinstance(window, TextLine) else _WINDOW_ALIGN
    methodName = table.get((axis, place))
    if methodName:
        getattr(window, methodName)()
