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
                    ObjectItering(element)
            elif isinstance(value, dict):
                if id(value) in walked:
                    return
                walked.add(id(value))
                for element in list(value.values()):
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
            if type(value) in _WEAK_PROXY_TYPES:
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
            registerFile.write("window {} count {} name {}\n".format(key, count, _Registry("WocWindowNames").get(key, "NONAME")))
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


class NoWindow:
    @WindowDestroy
    def Destroy(self):
        pass

    def Hide(self):
        pass


class Window(object):
    def NoneMethod(cls):
        pass

    NoneMethod = classmethod(NoneMethod)

    def __init__(self, layer="UI"):
        self.hWnd = None
        self.parentWindow = 0
        self.onMouseLeftButtonUpEvent = None
        self.exPos = (0, 0)
        self.itsRendered = False
        self.itsNeedDoubleRender = False
        self.sortIndex = 0
        if app.ENABLE_MOUSEWHEEL_EVENT:
            self.onMouseWheelEvent = None

        self.RegisterWindow(layer)
        self.Hide()

        if _RegistryOn():
            key = _RegistryKey(self)
            try:
                _Registry("WocWindowRegister")[key] += 1
            except Exception:
                _Registry("WocWindowRegister")[key] = 1
                if WOC_ENABLE_PRINT_STACK and "WocWindowStack" in globals():
                    _Registry("WocWindowStack")[key] = _Registry("WocGetStackList")()

        if app.QEL_ENABLE_SEND_TARGET_INFO:
            self.mouseRightButtonUpEvent = None
            self.mouseRightButtonUpArgs = None
            self.mouseLeftButtonDownEvent = None
            self.mouseLeftButtonDownArgs = None
            self.mouseLeftButtonUpEvent = None
            self.mouseLeftButtonUpArgs = None
            self.mouseLeftButtonDoubleClickEvent = None
            self.mouseRightButtonDownEvent = None
            self.mouseRightButtonDownArgs = None
            self.moveWindowEvent = None
            self.renderEvent = None
            self.renderArgs = None
            self.mouseOverInEvent = None
            self.mouseOverInArgs = None
            self.mouseOverOutEvent = None
            self.mouseOverOutArgs = None
            self.overInEvent = None
            self.overInArgs = None
            self.overOutEvent = None
            self.overOutArgs = None
            self.baseX = 0
            self.baseY = 0
            self.SetWindowName("NONAME_Window")

    def __del__(self):
        if _IsShuttingDown():
            return
        # A constructor that failed before registering leaves no handle; 0 names no window.
        hWnd = getattr(self, "hWnd", None)
        if hWnd:
            wndMgr.Destroy(hWnd)
        self.hWnd = None
        if WOC_ENABLE_PRINT_DEL_DEBUG:
            dbg.TraceError("{} __del__ called".format(self.__class__.__name__))
        if _RegistryOn():
            key = _RegistryKey(self)
            try:
                _Registry("WocWindowRegister")[key] -= 1
            except Exception:
                _Registry("WocWindowRegister")[key] = -1

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.Register(self, layer)

    @WindowDestroy
    def Destroy(self):
        pass

    def GetWindowHandle(self):
        return self.hWnd

    def AddFlag(self, style):
        wndMgr.AddFlag(self.hWnd, style)

    def IsRTL(self):
        return wndMgr.IsRTL(self.hWnd)

    def SetWindowName(self, Name):
        wndMgr.SetName(self.hWnd, Name)
        if _RegistryOn():
            _Registry("WocWindowNames")[_RegistryKey(self)] = self.GetWindowName()

    def GetWindowName(self):
        return wndMgr.GetName(self.hWnd)

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetParent(self, parent):
            if parent:
                wndMgr.SetParent(self.hWnd, parent.hWnd)
            else:
                wndMgr.SetParent(self.hWnd, 0)

        def SetAttachParent(self, parent):
            # The window manager offers no attach operation; nothing calls this method.
            raise NotImplementedError("ui.Window.SetAttachParent: wndMgr has no attach operation")
    else:
        def SetParent(self, parent):
            wndMgr.SetParent(self.hWnd, parent.hWnd)

    def SetParentProxy(self, parent):
        self.parentWindow = proxy(parent)
        wndMgr.SetParent(self.hWnd, parent.hWnd)

    def GetParentProxy(self):
        return self.parentWindow

    def SetPickAlways(self):
        wndMgr.SetPickAlways(self.hWnd)

    def SetWindowHorizontalAlignLeft(self):
        wndMgr.SetWindowHorizontalAlign(self.hWnd, wndMgr.HORIZONTAL_ALIGN_LEFT)

    def SetWindowHorizontalAlignCenter(self):
        wndMgr.SetWindowHorizontalAlign(self.hWnd, wndMgr.HORIZONTAL_ALIGN_CENTER)

    def SetWindowHorizontalAlignRight(self):
        wndMgr.SetWindowHorizontalAlign(self.hWnd, wndMgr.HORIZONTAL_ALIGN_RIGHT)

    def SetWindowVerticalAlignTop(self):
        wndMgr.SetWindowVerticalAlign(self.hWnd, wndMgr.VERTICAL_ALIGN_TOP)

    def SetWindowVerticalAlignCenter(self):
        wndMgr.SetWindowVerticalAlign(self.hWnd, wndMgr.VERTICAL_ALIGN_CENTER)

    def SetWindowVerticalAlignBottom(self):
        wndMgr.SetWindowVerticalAlign(self.hWnd, wndMgr.VERTICAL_ALIGN_BOTTOM)

    def SetTop(self):
        wndMgr.SetTop(self.hWnd)

    def Show(self):
        wndMgr.Show(self.hWnd)

    def Hide(self):
        wndMgr.Hide(self.hWnd)

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetVisible(self, is_show):
            if is_show:
                self.Show()
            else:
                self.Hide()

    def Lock(self):
        wndMgr.Lock(self.hWnd)

    def Unlock(self):
        wndMgr.Unlock(self.hWnd)

    def IsShow(self):
        return wndMgr.IsShow(self.hWnd)

    def UpdateRect(self):
        wndMgr.UpdateRect(self.hWnd)

    def SetSize(self, width, height):
        wndMgr.SetWindowSize(self.hWnd, width, height)

    def GetWidth(self):
        return wndMgr.GetWindowWidth(self.hWnd)

    def GetHeight(self):
        return wndMgr.GetWindowHeight(self.hWnd)

    def GetLocalPosition(self):
        return wndMgr.GetWindowLocalPosition(self.hWnd)

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetMouseLeftButtonDoubleClickEvent(self, event):
            self.mouseLeftButtonDoubleClickEvent = event

        def OnMouseLeftButtonDoubleClick(self):
            if self.mouseLeftButtonDoubleClickEvent:
                self.mouseLeftButtonDoubleClickEvent()

        def SetMouseRightButtonDownEvent(self, event, *args):
            self.mouseRightButtonDownEvent = event
            self.mouseRightButtonDownArgs = args

        def OnMouseRightButtonDown(self):
            if self.mouseRightButtonDownEvent:
                self.mouseRightButtonDownEvent(*self.mouseRightButtonDownArgs)

        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            def SetMouseRightButtonUpEvent(self, event, *args):
                self.mouseRightButtonUpEvent = event
                self.mouseRightButtonUpArgs = args

            def OnMouseRightButtonUp(self):
                if self.mouseRightButtonUpEvent:
                    self.mouseRightButtonUpEvent(*self.mouseRightButtonUpArgs)

        def SetMoveWindowEvent(self, event):
            self.moveWindowEvent = event

        def OnMoveWindow(self, x, y):
            if self.moveWindowEvent:
                self.moveWindowEvent(x, y)

        def SAFE_SetOverInEvent(self, func, *args):
            self.overInEvent = __mem_func__(func)
            self.overInArgs = args

        def SetOverInEvent(self, func, *args):
            self.overInEvent = func
            self.overInArgs = args

        def SAFE_SetOverOutEvent(self, func, *args):
            self.overOutEvent = __mem_func__(func)
            self.overOutArgs = args

        def SetOverOutEvent(self, func, *args):
            self.overOutEvent = func
            self.overOutArgs = args

        def SetTextAlignLeft(self, text, height=4):
            if not self.ButtonText:
                textLine = TextLine()
                textLine.SetParent(self)
                textLine.SetPosition(27, self.GetHeight() // 2)
                textLine.SetVerticalAlignCenter()
                textLine.SetHorizontalAlignCenter()
                textLine.Show()
                self.ButtonText = textLine
            self.ButtonText.SetText(text)
            self.ButtonText.SetPosition(27, self.GetHeight() // 2)
            self.ButtonText.SetVerticalAlignCenter()
            self.ButtonText.SetHorizontalAlignLeft()

        def OnMouseOverIn(self):
            if self.overInEvent:
                self.overInEvent(*self.overInArgs)

        def OnMouseOverOut(self):
            if self.overOutEvent:
                self.overOutEvent(*self.overOutArgs)

        def SAFE_SetRenderEvent(self, event, *args):
            self.renderEvent = __mem_func__(event)
            self.renderArgs = args

        def ClearRenderEvent(self):
            self.renderEvent = None
            self.renderArgs = None

        def OnRender(self):
            if self.renderEvent:
                self.renderEvent(*self.renderArgs)

    def GetGlobalPosition(self):
        return wndMgr.GetWindowGlobalPosition(self.hWnd)

    def GetMouseLocalPosition(self):
        return wndMgr.GetMouseLocalPosition(self.hWnd)

    def GetRect(self):
        return wndMgr.GetWindowRect(self.hWnd)

    def SetLeft(self, x):
        wndMgr.SetWindowPosition(self.hWnd, x, self.GetTop())

    def GetLeft(self):
        x, y = self.GetLocalPosition()
        return x

    def GetGlobalLeft(self):
        x, y = self.GetGlobalPosition()
        return x

    def GetTop(self):
        x, y = self.GetLocalPosition()
        return y

    def GetGlobalTop(self):
        x, y = self.GetGlobalPosition()
        return y

    def GetRight(self):
        return self.GetLeft() + self.GetWidth()

    def GetBottom(self):
        return self.GetTop() + self.GetHeight()

    def SetPosition(self, x, y, flag=False):
        if flag == True:  # noqa: E712 - 1 counts as well as True
            self.exPos = (x, y)
        wndMgr.SetWindowPosition(self.hWnd, x, y)

    def SetCenterPosition(self, x=0, y=0):
        self.SetPosition((wndMgr.GetScreenWidth() - self.GetWidth()) // 2 + x,
                         (wndMgr.GetScreenHeight() - self.GetHeight()) // 2 + y)

    def IsFocus(self):
        return wndMgr.IsFocus(self.hWnd)

    def SetFocus(self):
        wndMgr.SetFocus(self.hWnd)

    def KillFocus(self):
        wndMgr.KillFocus(self.hWnd)

    def GetChildCount(self):
        return wndMgr.GetChildCount(self.hWnd)

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetMouseLeftButtonDownEvent(self, event, *args):
            self.mouseLeftButtonDownEvent = event
            self.mouseLeftButtonDownArgs = args

        def OnMouseLeftButtonDown(self):
            if self.mouseLeftButtonDownEvent:
                self.mouseLeftButtonDownEvent(*self.mouseLeftButtonDownArgs)

    def IsInPosition(self):
        xMouse, yMouse = wndMgr.GetMousePosition()
        x, y = self.GetGlobalPosition()
        return x <= xMouse < x + self.GetWidth() and y <= yMouse < y + self.GetHeight()

    def IsIn(self):
        return wndMgr.IsIn(self.hWnd)

    SetOnMouseLeftButtonUpEvent = _StoreMouseLeftButtonUpEvent

    def OnMouseLeftButtonUp(self):
        if self.onMouseLeftButtonUpEvent:
            self.onMouseLeftButtonUpEvent()

    if app.ENABLE_MOUSEWHEEL_EVENT:
        def SetMouseWheelEvent(self, event):
            self.onMouseWheelEvent = event

        def OnMouseWheel(self, delta):
            if self.onMouseWheelEvent:
                return self.onMouseWheelEvent(delta)
            return False

    if app.__KW_CLIP_MASK__:
        def SetClippingMaskRect(self, left, top, right, bottom):
            wndMgr.SetClippingMaskRect(self.hWnd, left, top, right, bottom)

        def SetClippingMaskWindow(self, clipping_mask_window):
            wndMgr.SetClippingMaskWindow(self.hWnd, clipping_mask_window.hWnd)

    def SetMouseOverInEvent(self, event, *args):
        self.mouseOverInEvent = event
        self.mouseOverInArgs = args

    def SetMouseOverOutEvent(self, event, *args):
        self.mouseOverOutEvent = event
        self.mouseOverOutArgs = args

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetMouseLeftButtonUpEvent(self, event, *args):
            self.mouseLeftButtonUpEvent = event
            self.mouseLeftButtonUpArgs = args
    else:
        SetOnMouseLeftButtonUpEvent = _StoreMouseLeftButtonUpEvent


class ListBoxExSwitchbot(Window):
    """The item list of the switchbot windows: ListBoxEx's list, always scrolled by whole rows."""

    class Item(Window):
        def __init__(self):
            Window.__init__(self)

        def __del__(self):
            Window.__del__(self)

        def SetParent(self, parent):
            Window.SetParent(self, parent)
            self.parent = proxy(parent)

        OnMouseLeftButtonDown = _ui_itemlist.OnMouseLeftButtonDown
        OnRender = _ui_itemlist.OnRender
        OnSelectedRender = _ui_itemlist.OnSelectedRender

    def __init__(self):
        Window.__init__(self)
        _ui_itemlist.InitItemList(self, _MakeNoneEvent())
        self.__UpdateSize()

    def __del__(self):
        Window.__del__(self)

    def __UpdateSize(self):
        _ui_itemlist.FitItemListSize(self, self.__GetViewItemCount())

    IsEmpty = _ui_itemlist.IsEmpty

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep
        self.__UpdateSize()

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight
        self.__UpdateSize()

    SetViewItemCount = _ui_itemlist.SetViewItemCount
    SetSelectEvent = _ui_itemlist.SetSelectEvent
    SetBasePos = _ui_itemlist.LayOutRows
    GetItemIndex = _ui_itemlist.GetItemIndex
    GetItemWithIndex = _ui_itemlist.GetItemWithIndex
    GetItems = _ui_itemlist.GetItems
    GetSelectedItem = _ui_itemlist.GetSelectedItem
    SelectIndex = _ui_itemlist.SelectIndex
    SelectItem = _ui_itemlist.SelectItem
    RemoveAllItems = _ui_itemlist.RemoveAllItems
    RemoveItem = _ui_itemlist.RemoveItem

    def AppendItem(self, newItem):
        _ui_itemlist.AppendListItem(self, newItem, self.__IsInViewRange)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def __OnScroll(self):
        self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        return _ui_itemlist.ScrollLen(self.__GetItemCount(), self.__GetViewItemCount())

    def __GetViewItemCount(self):
        return self.viewItemCount

    def __GetItemCount(self):
        return len(self.itemList)

    GetItemViewCoord = _ui_itemlist.GetItemViewCoord

    def __IsInViewRange(self, pos):
        return _ui_itemlist.IsInViewRange(self, pos)

    GetItemCount = _ui_itemlist.GetItemCount
    GetFirstItem = _ui_itemlist.GetFirstItem


class ListBoxEx(Window):
    """A column of owner-made item windows of one size, scrolled by an attached scroll bar; a
    click selects an item. With the clip mask on, the view scrolls by pixels."""

    class Item(Window):
        def __init__(self):
            Window.__init__(self)

        def __del__(self):
            Window.__del__(self)

        def SetParent(self, parent):
            Window.SetParent(self, parent)
            self.parent = proxy(parent)

        OnMouseLeftButtonDown = _ui_itemlist.OnMouseLeftButtonDown
        OnRender = _ui_itemlist.OnRender
        OnSelectedRender = _ui_itemlist.OnSelectedRender

    def __init__(self):
        Window.__init__(self)
        _ui_itemlist.InitItemList(self, _MakeNoneEvent())
        self.__UpdateSize()

    def __del__(self):
        Window.__del__(self)

    def __UpdateSize(self):
        _ui_itemlist.FitItemListSize(self, self.__GetViewItemCount())

    IsEmpty = _ui_itemlist.IsEmpty

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep
        self.__UpdateSize()

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight
        self.__UpdateSize()

    SetViewItemCount = _ui_itemlist.SetViewItemCount
    SetSelectEvent = _ui_itemlist.SetSelectEvent

    def SetBasePos(self, basePos):
        if app.__KW_CLIP_MASK__:
            _ui_itemlist.LayOutPixels(self, basePos)
        else:
            _ui_itemlist.LayOutRows(self, basePos)

    GetItemIndex = _ui_itemlist.GetItemIndex
    GetItemWithIndex = _ui_itemlist.GetItemWithIndex
    GetItems = _ui_itemlist.GetItems
    GetSelectedItem = _ui_itemlist.GetSelectedItem
    SelectIndex = _ui_itemlist.SelectIndex
    SelectItem = _ui_itemlist.SelectItem
    RemoveAllItems = _ui_itemlist.RemoveAllItems
    RemoveItem = _ui_itemlist.RemoveItem

    def AppendItem(self, newItem):
        _ui_itemlist.AppendListItem(self, newItem, self.__IsInViewRange)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def __OnScroll(self):
        if app.__KW_CLIP_MASK__:
            # The bar's bottom puts the last item at the top of the view.
            self.SetBasePos(int(self.scrollBar.GetPos() * (self.__GetItemCount() - 1) * self.itemStep))
        else:
            self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        return _ui_itemlist.ScrollLen(self.__GetItemCount(), self.__GetViewItemCount())

    def __GetViewItemCount(self):
        return self.viewItemCount

    def __GetItemCount(self):
        return len(self.itemList)

    GetItemViewCoord = _ui_itemlist.GetItemViewCoord

    def __IsInViewRange(self, pos):
        return _ui_itemlist.IsInViewRange(self, pos)

    GetItemCount = _ui_itemlist.GetItemCount
    GetFirstItem = _ui_itemlist.GetFirstItem


class ListBoxNew(Window):
    """Owner-placed child windows scrolled together by a pixel offset, vertically or
    horizontally. Each item keeps its layout position in exPos (SetPosition with the flag)."""

    def __del__(self):
        Window.__del__(self)

    def Destroy(self):
        for entry in self.itemList:
            entry.Destroy()
        self.itemList = []
        self.scrollBar = None
        self.basePos = 0
        self.scrollLen = 0
        self.scrollLenExtra = 0
        self.isHorizontal = 0

    def __init__(self, isHorizontal=False):
        Window.__init__(self)
        self.itemList = []
        self.Destroy()
        self.isHorizontal = isHorizontal

    def RemoveAllItems(self):
        for entry in self.itemList:
            entry.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)
        self.RefreshAll()

    def SetExtraScrollLen(self, extraLen):
        self.scrollLenExtra = extraLen

    def GetItems(self):
        return self.itemList

    def AppendItem(self, newItem):
        if app.__KW_CLIP_MASK__:
            try:
                newItem.SetClippingMaskWindow(self)
            except Exception:
                pass
        self.itemList.append(newItem)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def OnMouseWheel(self, nLen):
        if self.scrollBar and self.scrollBar.IsShow():
            if _compare(nLen, 0) > 0:
                self.scrollBar.OnUp()
            else:
                self.scrollBar.OnDown()
            return True
        return False

    def __OnScroll(self):
        self.SetBasePos(int(self.scrollBar.GetPos() * self.scrollLen))

    def RefreshAll(self):
        height = self.GetHeight()
        maxY = 0
        for entry in self.itemList:
            y = entry.exPos[1]
            if _compare(y, maxY) > 0:
                maxY = y

        if maxY > height:
            self.scrollLen = maxY - height + self.scrollLenExtra
            thumb = float(height - 5) / float(maxY)
        else:
            thumb = 1.0
        # A list scrolled by SetBasePos alone has no bar to size.
        if self.scrollBar:
            self.scrollBar.SetMiddleBarSize(thumb)

    def Render(self, basePos):
        for entry in self.itemList:
            (x, y) = entry.exPos
            if self.isHorizontal:
                entry.SetPosition(x - basePos, y)
            else:
                entry.SetPosition(x, y - basePos)
            entry.OnRender()

    def SetBasePos(self, basePos):
        if self.basePos == basePos:
            return
        self.Render(basePos)
        self.basePos = basePos

    def GetItemWithIndex(self, idx):
        if _compare(idx, len(self.itemList)) >= 0:
            return None
        return self.itemList[idx]


if app.QEL_ENABLE_SEND_TARGET_INFO:
    class ListBoxExNew(Window):
        """Item windows of different heights in a column, scrolled in steps of stepSize pixels,
        viewSteps steps at a time. An item across the top or bottom edge of the view is cut: the
        list tells it how many pixels (removeTop, removeBottom) and the item shrinks."""

        class Item(Window):
            def __init__(self):
                Window.__init__(self)
                self.realWidth = 0
                self.realHeight = 0
                self.removeTop = 0
                self.removeBottom = 0
                self.SetWindowName("NONAME_ListBoxExNew_Item")

            def __del__(self):
                Window.__del__(self)

            def SetParent(self, parent):
                Window.SetParent(self, parent)
                self.parent = proxy(parent)

            def SetSize(self, width, height):
                self.realWidth = width
                self.realHeight = height
                Window.SetSize(self, width, height)

            def SetRemoveTop(self, height):
                self.removeTop = height
                self.RefreshHeight()

            def SetRemoveBottom(self, height):
                self.removeBottom = height
                self.RefreshHeight()

            def SetCurrentHeight(self, height):
                Window.SetSize(self, self.GetWidth(), height)

            def GetCurrentHeight(self):
                return Window.GetHeight(self)

            def ResetCurrentHeight(self):
                self.removeTop = 0
                self.removeBottom = 0
                self.RefreshHeight()

            def RefreshHeight(self):
                self.SetCurrentHeight(self.GetHeight() - self.removeTop - self.removeBottom)

            def GetHeight(self):
                return self.realHeight

        def __init__(self, stepSize, viewSteps):
            Window.__init__(self)
            self.viewItemCount = 10
            self.basePos = 0
            self.baseIndex = 0
            self.maxSteps = 0
            self.viewSteps = viewSteps
            self.stepSize = stepSize
            self.itemList = []
            self.scrollBar = None
            # The list keeps no selection of its own; owners that keep one there find none yet.
            self.selItem = None
            self.selItemIdx = None
            self.SetWindowName("NONAME_ListBoxEx")

        def __del__(self):
            Window.__del__(self)

        def IsEmpty(self):
            if len(self.itemList) == 0:
                return 1
            return 0

        def __CheckBasePos(self, pos):
            self.viewItemCount = 0
            heightSum = 0
            index = pos
            while heightSum < self.GetHeight():
                if index >= len(self.itemList):
                    return pos == 0
                heightSum += self.itemList[index].GetHeight()
                index += 1
                self.viewItemCount += 1
            return heightSum == self.GetHeight()

        def SetBasePos(self, basePos, forceRefresh=1):
            if forceRefresh == 0 and self.basePos == basePos:
                return

            for entry in self.itemList[self.baseIndex:self.baseIndex + self.viewItemCount]:
                entry.ResetCurrentHeight()
                entry.Hide()

            self.basePos = basePos

            # The first item of the view. An item the view enters is cut at its top by its steps
            # at or below basePos; a basePos past the last step leaves the view empty.
            index = 0
            remainder = basePos
            while _compare(remainder, 0) > 0 and index < len(self.itemList):
                entry = self.itemList[index]
                remainder -= _div(entry.GetHeight(), self.stepSize)
                if remainder < 0:
                    entry.SetRemoveTop(self.stepSize * abs(remainder))
                    break
                index += 1
            self.baseIndex = index

            # The items that fill viewSteps; the last is cut at its bottom when it reaches past.
            self.viewItemCount = 0
            steps = 0
            for entry in self.itemList[self.baseIndex:]:
                steps += _div(entry.GetCurrentHeight(), self.stepSize)
                self.viewItemCount += 1
                if steps > self.viewSteps:
                    entry.SetRemoveBottom(self.stepSize * (steps - self.viewSteps))
                    break
                if steps == self.viewSteps:
                    break

            y = 0
            for entry in self.itemList[self.baseIndex:self.baseIndex + self.viewItemCount]:
                entry.SetPosition(0, y)
                entry.Show()
                y += entry.GetCurrentHeight()

        def GetItemIndex(self, argItem):
            return self.itemList.index(argItem)

        def GetSelectedItem(self):
            return self.selItem

        def GetSelectedItemIndex(self):
            return self.selItemIdx

        def RemoveAllItems(self):
            self.itemList = []
            self.maxSteps = 0
            if self.scrollBar:
                self.scrollBar.SetPos(0)

        def RemoveItem(self, delItem):
            self.maxSteps -= _div(delItem.GetHeight(), self.stepSize)
            self.itemList.remove(delItem)

        def AppendItem(self, newItem):
            if newItem.GetHeight() % self.stepSize != 0:
                dbg.TraceError("Invalid AppendItem height %d stepSize %d" % (newItem.GetHeight(), self.stepSize))
                return

            self.maxSteps += _div(newItem.GetHeight(), self.stepSize)
            newItem.SetParent(self)
            if app.__KW_CLIP_MASK__:
                try:
                    newItem.SetClippingMaskWindow(self)
                except Exception:
                    pass
            self.itemList.append(newItem)

        def SetScrollBar(self, scrollBar):
            scrollBar.SetScrollEvent(__mem_func__(self.__OnScroll))
            self.scrollBar = scrollBar

        def __OnScroll(self):
            self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()), 0)

        def __GetScrollLen(self):
            return max(self.maxSteps - self.viewSteps, 0)

        def __GetViewItemCount(self):
            return self.viewItemCount

        def GetViewItemCount(self):
            return self.viewItemCount

        def __GetItemCount(self):
            return len(self.itemList)

        def GetItemCount(self):
            return len(self.itemList)


class CandidateListBox(ListBoxEx):
    HORIZONTAL_MODE = 0
    VERTICAL_MODE = 1

    class Item(ListBoxEx.Item):
        def __init__(self, text):
            ListBoxEx.Item.__init__(self)
            self.textBox = TextLine()
            self.textBox.SetParent(self)
            self.textBox.SetText(text)
            self.textBox.Show()

        def __del__(self):
            ListBoxEx.Item.__del__(self)

        if app.QEL_ENABLE_SEND_TARGET_INFO:
            # A caller that frames its candidates sets Corners and Lines itself.
            def ShowCorner(self, corner):
                self.Corners[corner].Show()
                self.SetSize(self.GetWidth(), self.GetHeight())

            def HideCorners(self, corner):
                self.Corners[corner].Hide()
                self.SetSize(self.GetWidth(), self.GetHeight())

            def ShowLine(self, line):
                self.Lines[line].Show()
                self.SetSize(self.GetWidth(), self.GetHeight())

            def HideLine(self, line):
                self.Lines[line].Hide()
                self.SetSize(self.GetWidth(), self.GetHeight())

    def __init__(self, mode=HORIZONTAL_MODE):
        ListBoxEx.__init__(self)
        self.itemWidth = 32
        self.itemHeight = 32
        self.mode = mode

    def __del__(self):
        ListBoxEx.__del__(self)

    def SetMode(self, mode):
        self.mode = mode

    def AppendItem(self, newItem):
        ListBoxEx.AppendItem(self, newItem)

    # The list box passes the item width when it places an item; the candidates do not use it.
    def GetItemViewCoord(self, pos, itemWidth=None):
        if self.mode == self.HORIZONTAL_MODE:
            return ((pos - self.basePos) * self.itemStep, 0)
        elif self.mode == self.VERTICAL_MODE:
            return (0, (pos - self.basePos) * self.itemStep)
        return None


class TextLine(Window):
    def __init__(self):
        Window.__init__(self)
        self.max = 0
        self.SetFontName(localeInfo.UI_DEF_FONT)
        self.eventDict = {}
        self.argDict = {}

    def __del__(self):
        Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterTextLine(self, layer)

    def SetMax(self, max):
        wndMgr.SetMax(self.hWnd, max)

    def SetLimitWidth(self, width):
        wndMgr.SetLimitWidth(self.hWnd, width)

    def SetMultiLine(self):
        wndMgr.SetMultiLine(self.hWnd, True)

    def SetHorizontalAlignArabic(self):
        # The engine knows no right-to-left alignment of its own: right-to-left text is set
        # against the right edge.
        wndMgr.SetHorizontalAlign(self.hWnd, wndMgr.TEXT_HORIZONTAL_ALIGN_RIGHT)

    def SetHorizontalAlignLeft(self):
        wndMgr.SetHorizontalAlign(self.hWnd, wndMgr.TEXT_HORIZONTAL_ALIGN_LEFT)

    def SetHorizontalAlignRight(self):
        wndMgr.SetHorizontalAlign(self.hWnd, wndMgr.TEXT_HORIZONTAL_ALIGN_RIGHT)

    def SetHorizontalAlignCenter(self):
        wndMgr.SetHorizontalAlign(self.hWnd, wndMgr.TEXT_HORIZONTAL_ALIGN_CENTER)

    def SetVerticalAlignTop(self):
        wndMgr.SetVerticalAlign(self.hWnd, wndMgr.TEXT_VERTICAL_ALIGN_TOP)

    def SetVerticalAlignBottom(self):
        wndMgr.SetVerticalAlign(self.hWnd, wndMgr.TEXT_VERTICAL_ALIGN_BOTTOM)

    def SetVerticalAlignCenter(self):
        wndMgr.SetVerticalAlign(self.hWnd, wndMgr.TEXT_VERTICAL_ALIGN_CENTER)

    def SetSecret(self, Value=True):
        wndMgr.SetSecret(self.hWnd, Value)

    def SetOutline(self, Value=True):
        wndMgr.SetOutline(self.hWnd, Value)

    def SetFeather(self, value=True):
        wndMgr.SetFeather(self.hWnd, value)

    def SetFontName(self, fontName):
        wndMgr.SetFontName(self.hWnd, fontName)

    def SetDefaultFontName(self):
        wndMgr.SetFontName(self.hWnd, localeInfo.UI_DEF_FONT)

    def SetFontColor(self, red, green, blue):
        wndMgr.SetFontColor(self.hWnd, red, green, blue)

    def SetPackedFontColor(self, color):
        wndMgr.SetFontColor(self.hWnd, color)

    def SetText(self, text):
        wndMgr.SetText(self.hWnd, text)

    def GetText(self):
        return wndMgr.GetText(self.hWnd)

    def GetTextSize(self):
        return wndMgr.GetTextSize(self.hWnd)

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def FitText(self):
            self.SetSize(*self.GetTextSize())

    def SetStringEvent(self, event, func, *args):
        self.eventDict[event] = func
        self.argDict[event] = args

    def SAFE_SetStringEvent(self, event, func, *args):
        self.eventDict[event] = __mem_func__(func)
        self.argDict[event] = args

    def DelStringEvent(self, event):
        self.eventDict.pop(event, None)
        self.argDict.pop(event, None)

    def __FireStringEvent(self, event):
        # An event nobody registered is no error; a missing key inside the callback ends the
        # handler the same way.
        try:
            self.eventDict[event](*self.argDict[event])
        except KeyError:
            pass

    def OnMouseOverIn(self):
        self.__FireStringEvent("MOUSE_OVER_IN")

    def OnMouseOverOut(self):
        self.__FireStringEvent("MOUSE_OVER_OUT")

    def OnMouseLeftButtonUp(self):
        self.__FireStringEvent("MOUSE_LEFT_BUTTON_UP")


class EmptyCandidateWindow(Window):
    def __init__(self):
        Window.__init__(self)

    def __del__(self):
        Window.__del__(self)

    def Load(self):
        pass

    def SetCandidatePosition(self, x, y, textCount):
        pass

    def Clear(self):
        pass

    def Append(self, text):
        pass

    def Refresh(self):
        pass

    def Select(self):
        pass


# Python 3's int() also takes digits of other scripts and "_" between digits; the number fields
# take what the Python 2 scripts took: blanks, an optional sign and ASCII digits.
def _IsAsciiInteger(text):
    digits = text.strip(" \t\n\r\f\v")
    if digits[:1] in ("+", "-"):
        digits = digits[1:]
    return digits != "" and all("0" <= character <= "9" for character in digits)

# Keys that pass through a focused edit line to the other windows.
_EDIT_LINE_PASS_KEYS = ("DIK_F1", "DIK_F2", "DIK_F3", "DIK_F4", "DIK_LALT", "DIK_SYSRQ", "DIK_LCONTROL", "DIK_LSHIFT")


def _IsPassKey(key):
    for name in _EDIT_LINE_PASS_KEYS:
        if key == getattr(app, name):
            return True
    return False


class EditLine(TextLine):
    candidateWindowClassDict = {}

    def __init__(self):
        TextLine.__init__(self)
        self.eventReturn = Window.NoneMethod
        self.eventEscape = Window.NoneMethod
        self.eventTab = None
        self.numberMode = False
        self.useIME = True
        self.bCodePage = False
        if app.ENABLE_ZUBSHOP_RENEWAL:
            self.updateEvent = None
        # Lines built outside a layout may take the focus before any limit is set; 0 is "no
        # second limit" to the editor.
        self.userMax = 0
        self.candidateWindowClass = None
        self.candidateWindow = None
        self.SetCodePage(app.GetDefaultCodePage())
        self.readingWnd = ReadingWnd()
        self.readingWnd.Hide()

    def __del__(self):
        TextLine.__del__(self)
        self.eventReturn = Window.NoneMethod
        self.eventEscape = Window.NoneMethod
        self.eventTab = None

    def SetCodePage(self, codePage):
        candidateWindowClass = EditLine.candidateWindowClassDict.get(codePage, EmptyCandidateWindow)
        self.__SetCandidateClass(candidateWindowClass)

    def __SetCandidateClass(self, candidateWindowClass):
        if self.candidateWindowClass == candidateWindowClass:
            return
        self.candidateWindowClass = candidateWindowClass
        self.candidateWindow = self.candidateWindowClass()
        self.candidateWindow.Load()
        self.candidateWindow.Hide()

    def SetReturnEvent(self, event):
        self.eventReturn = event

    def SAFE_SetReturnEvent(self, event):
        self.eventReturn = __mem_func__(event)

    def SetEscapeEvent(self, event):
        self.eventEscape = event

    def SetTabEvent(self, event):
        self.eventTab = event

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def SetUpdateEvent(self, event):
            self.updateEvent = event

    def SetOnIMEUpdateEvent(self, event):
        self.eventIMEUpdate = event

    def SetMax(self, max):
        self.max = max
        wndMgr.SetMax(self.hWnd, self.max)
        ime.SetMax(self.max)
        self.SetUserMax(self.max)

    def SetUserMax(self, max):
        self.userMax = max
        ime.SetUserMax(self.userMax)

    def SetNumberMode(self):
        self.numberMode = True

    def SetIMEFlag(self, flag):
        self.useIME = flag

    def CanEdit(self, flag):
        self.CanClick = flag

    def SetText(self, text):
        wndMgr.SetText(self.hWnd, text)
        if self.IsFocus():
            ime.SetText(text)

    def SetSecret(self, Value=True):
        TextLine.SetSecret(self, Value)
        self.__secret = bool(Value)

    def Enable(self):
        wndMgr.ShowCursor(self.hWnd)

    def Disable(self):
        wndMgr.HideCursor(self.hWnd)

    def SetEndPosition(self):
        ime.MoveEnd()

    def OnSetFocus(self):
        Text = self.GetText()
        ime.SetText(Text)
        ime.SetMax(self.max)
        ime.SetUserMax(self.userMax)
        ime.SetCursorPosition(-1)
        if self.numberMode:
            ime.SetNumberMode()
        else:
            ime.SetStringMode()
        ime.EnableCaptureInput()
        if self.useIME:
            ime.EnableIME()
        else:
            ime.DisableIME()
        wndMgr.ShowCursor(self.hWnd, True)
        if app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(True)

    def OnKillFocus(self):
        self.SetText(ime.GetText(self.bCodePage))
        self.OnIMECloseCandidateList()
        self.OnIMECloseReadingWnd()
        ime.DisableIME()
        ime.DisableCaptureInput()
        wndMgr.HideCursor(self.hWnd)
        if getattr(self, "_EditLine__secret", False):
            # The one editor outlives the window: a password must not wait in it for the next
            # line that takes the focus.
            ime.SetText("")
        if app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(False)

    def OnIMEChangeCodePage(self):
        self.SetCodePage(ime.GetCodePage())

    def OnIMEOpenCandidateList(self):
        self.candidateWindow.Show()
        self.candidateWindow.Clear()
        self.candidateWindow.Refresh()
        gx, gy = self.GetGlobalPosition()
        self.candidateWindow.SetCandidatePosition(gx, gy, len(self.GetText()))
        return True

    def OnIMECloseCandidateList(self):
        self.candidateWindow.Hide()
        return True

    def OnIMEOpenReadingWnd(self):
        gx, gy = self.GetGlobalPosition()
        textlen = len(self.GetText()) - 2
        reading = ime.GetReading()
        readinglen = len(reading)
        self.readingWnd.SetReadingPosition(gx + textlen * 6 - 24 - readinglen * 6, gy)
        self.readingWnd.SetText(reading)
        if ime.GetReadingError() == 0:
            self.readingWnd.SetTextColor(0xffffffff)
        else:
            self.readingWnd.SetTextColor(0xffff0000)
        self.readingWnd.SetSize(readinglen * 6 + 4, 19)
        self.readingWnd.Show()
        return True

    def OnIMECloseReadingWnd(self):
        self.readingWnd.Hide()
        return True

    def OnIMEUpdate(self):
        snd.PlaySound("sound/ui/type.wav")
        TextLine.SetText(self, ime.GetText(self.bCodePage))
        if app.ENABLE_ZUBSHOP_RENEWAL and self.updateEvent:
            self.updateEvent(self.IsFocus())
        if hasattr(self, "eventIMEUpdate"):
            self.eventIMEUpdate()

    def OnIMETab(self):
        if self.eventTab:
            self.eventTab()
            return True
        return False

    def OnIMEReturn(self):
        snd.PlaySound("sound/ui/click.wav")
        self.eventReturn()
        return True

    def OnPressEscapeKey(self):
        if not self.IsFocus():
            return False
        self.eventEscape()
        return True

    def OnKeyDown(self, key):
        if _IsPassKey(key):
            return False
        if key == app.DIK_V and app.IsPressed(app.DIK_LCONTROL):
            ime.PasteTextFromClipBoard()
        return True

    def OnKeyUp(self, key):
        if _IsPassKey(key):
            return False
        return True

    def OnIMEKeyDown(self, key):
        if key == app.VK_LEFT:
            ime.MoveLeft()
        elif key == app.VK_RIGHT:
            ime.MoveRight()
        elif key == app.VK_HOME:
            ime.MoveHome()
        elif key == app.VK_END:
            ime.MoveEnd()
        elif key == app.VK_DELETE:
            ime.Delete()
            TextLine.SetText(self, ime.GetText(self.bCodePage))
        return True

    def OnMouseLeftButtonDown(self):
        if not self.IsIn():
            return False
        self.SetFocus()
        ime.SetCursorPosition(wndMgr.GetCursorPosition(self.hWnd))

    def IsNumber(self, text):
        if isinstance(text, str):
            return _IsAsciiInteger(text)
        try:
            int(text)
        except ValueError:
            return False
        return True

    def IsIncludeCodePage(self, text):
        n = len(text)
        i = 0
        while i < n:
            p = text.find("@", i)
            if p < 0:
                break
            if p + 4 < n and self.IsNumber(text[p + 1:p + 4]):
                return True
            i = p + 1
        return False


_NOTED = set()


def _NoteOnce(text):
    """Writes a note about a call that cannot work here to the error log once per run."""
    if text in _NOTED:
        return
    _NOTED.add(text)
    dbg.TraceError(text)


class MarkBox(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)

    def __del__(self):
        Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterMarkBox(self, layer)

    def Load(self):
        wndMgr.MarkBox_Load(self.hWnd)

    def SetScale(self, scale):
        wndMgr.MarkBox_SetScale(self.hWnd, scale)

    def SetIndex(self, guildID):
        markID = guild.GuildIDToMarkID(guildID)
        if not isinstance(markID, int) or markID < 0:
            # A guild without a mark shows none: an empty file name drops the mark the box
            # held, rather than selecting cell -1 of the first mark image.
            wndMgr.MarkBox_SetImageFilename(self.hWnd, "")
            return
        wndMgr.MarkBox_SetImageFilename(self.hWnd, guild.GetMarkImageFilenameByMarkID(markID))
        wndMgr.MarkBox_SetIndex(self.hWnd, guild.GetMarkIndexByMarkID(markID))

    def SetAlpha(self, alpha):
        wndMgr.MarkBox_SetDiffuseColor(self.hWnd, 1.0, 1.0, 1.0, alpha)


_IMAGE_EVENTS = ("mouse_click", "mouse_over_in", "mouse_over_out")


class ImageBox(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        self.eventDict = {}
        self.argDict = {}
        self.eventFunc = dict.fromkeys(_IMAGE_EVENTS)
        self.eventArgs = dict.fromkeys(_IMAGE_EVENTS)

    def __del__(self):
        Window.__del__(self)
        self.eventFunc = None
        self.eventArgs = None

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterImageBox(self, layer)

    def LoadImage(self, imageName):
        self.name = imageName
        try:
            wndMgr.LoadImage(self.hWnd, imageName)
        except RuntimeError as error:
            # A picture that cannot be loaded leaves the box without it; the window that
            # asked for it goes on.
            dbg.TraceError(str(error))
        if len(self.eventDict) != 0:
            print(("LOAD IMAGE", self, self.eventDict))

    def SetAlpha(self, alpha):
        wndMgr.SetDiffuseColor(self.hWnd, 1.0, 1.0, 1.0, alpha)

    def GetWidth(self):
        return wndMgr.GetWidth(self.hWnd)

    def GetHeight(self):
        return wndMgr.GetHeight(self.hWnd)

    def SAFE_SetStringEvent(self, event, func, *args):
        self.eventDict[event] = __mem_func__(func)
        self.argDict[event] = args

    def SetStringEvent(self, event, func, *args):
        self.eventDict[event] = func
        self.argDict[event] = args

    def DelStringEvent(self, event):
        self.eventDict.pop(event, None)
        self.argDict.pop(event, None)

    def SetEvent(self, func, *args):
        event = args[0]
        if event in self.eventFunc:
            self.eventFunc[event] = func
            self.eventArgs[event] = args
        else:
            print("[ERROR] ui SetEvent, Can`t Find has_key : %s" % (event,))

    def OnMouseLeftButtonUp(self):
        if self.eventFunc["mouse_click"]:
            self.eventFunc["mouse_click"](*self.eventArgs["mouse_click"])

    def __FireMoveEvent(self, event, stringEvent):
        if self.eventFunc[event]:
            self.eventFunc[event](*self.eventArgs[event])
            return
        try:
            self.eventDict[stringEvent](*self.argDict[stringEvent])
        except KeyError:
            pass

    def OnMouseOverIn(self):
        self.__FireMoveEvent("mouse_over_in", "MOUSE_OVER_IN")

    def OnMouseOverOut(self):
        self.__FireMoveEvent("mouse_over_out", "MOUSE_OVER_OUT")

    if app.ENABLE_AUTO_L2R:
        def LeftRightReverse(self):
            wndMgr.LeftRightReverseImageBox(self.hWnd)


class ExpandedImageBox(ImageBox):
    def __init__(self, layer="UI"):
        ImageBox.__init__(self, layer)

    def __del__(self):
        ImageBox.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterExpandedImageBox(self, layer)

    def SetScale(self, xScale, yScale):
        wndMgr.SetScale(self.hWnd, xScale, yScale)

    def SetOrigin(self, x, y):
        wndMgr.SetOrigin(self.hWnd, x, y)

    def SetRotation(self, rotation):
        wndMgr.SetRotation(self.hWnd, rotation)

    def SetRenderingMode(self, mode):
        wndMgr.SetRenderingMode(self.hWnd, mode)

    def SetRenderingRect(self, left, top, right, bottom):
        wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

    def SetPercentage(self, curValue, maxValue):
        if maxValue:
            self.SetRenderingRect(0.0, 0.0, -1.0 + float(curValue) / float(maxValue), 0.0)
        else:
            self.SetRenderingRect(0.0, 0.0, 0.0, 0.0)

    def GetWidth(self):
        return wndMgr.GetWindowWidth(self.hWnd)

    def GetHeight(self):
        return wndMgr.GetWindowHeight(self.hWnd)

    def SetClipRect(self, left, top, right, bottom, isVertical=False):
        wndMgr.SetClipRect(self.hWnd, left, top, right, bottom, isVertical)


def _FillFraction(curValue, maxValue):
    """The part of a frame that stays, as the rendering rectangle's edge fraction: 0.0 keeps
    the whole frame. Nothing to measure against shows it whole rather than dividing by zero."""
    curValue = float(curValue)
    maxValue = float(maxValue)
    if maxValue == 0.0:
        return 0.0
    return curValue / maxValue - 1.0


class AniImageBox(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)

    def __del__(self):
        Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterAniImageBox(self, layer)

    def SetDelay(self, delay):
        wndMgr.SetDelay(self.hWnd, delay)

    def AppendImage(self, filename):
        wndMgr.AppendImage(self.hWnd, filename)

    def SetPercentage(self, curValue, maxValue):
        wndMgr.SetRenderingRect(self.hWnd, 0.0, 0.0, _FillFraction(curValue, maxValue), 0.0)

    if app.QEL_ENABLE_PVP_TOURNAMENT:
        def SetPercentageReverse(self, curValue, maxValue):
            wndMgr.SetRenderingRect(self.hWnd, _FillFraction(curValue, maxValue), 0.0, 0.0, 0.0)

    def OnEndFrame(self):
        pass


_CHECK_EVENTS = ("ON_CHECK", "ON_UNCHECK")


def _SizeCheckBox(box):
    """The box image beside its label: the refine box is as high as the higher of the two, the
    biolog box stacks their heights."""
    textWidth, textHeight = box.textInfo.GetTextSize()
    imageHeight = box.backgroundImage.GetHeight()
    if isinstance(box, CheckBoxBiolog):
        height = imageHeight + textHeight
    else:
        height = max(textHeight, imageHeight)
    box.SetSize(box.backgroundImage.GetWidth() + textWidth, height)


class checkBoxRefine(Window):
    def __init__(self):
        Window.__init__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(_CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(_CHECK_EVENTS)
        self.CreateElements()

    def __del__(self):
        Window.__del__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(_CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(_CHECK_EVENTS)

    def CreateElements(self):
        self.backgroundImage = ImageBox()
        self.backgroundImage.SetParent(self)
        self.backgroundImage.AddFlag("not_pick")
        self.backgroundImage.LoadImage("d:/quor vuva/ui/game/refine/checkbox.png")
        self.backgroundImage.Show()

        self.checkImage = ImageBox()
        self.checkImage.SetParent(self)
        self.checkImage.AddFlag("not_pick")
        self.checkImage.SetPosition(0, 0)
        self.checkImage.LoadImage("d:/quor vuva/ui/game/refine/checked.png")
        self.checkImage.Hide()

        self.textInfo = TextLine()
        self.textInfo.SetParent(self)
        self.textInfo.SetPosition(17, -1)
        self.textInfo.Show()

        _SizeCheckBox(self)


    def SetTextInfo(self, info):
        self.textInfo.SetText(info)
        _SizeCheckBox(self)

    def SetCheckStatus(self, flag):
        if flag:
            self.checkImage.Show()
        else:
            self.checkImage.Hide()

    def GetCheckStatus(self):
        if self.checkImage:
            return self.checkImage.IsShow()
        return False

    def SetEvent(self, func, *args):
        key = args[0]
        if key in self.eventFunc:
            self.eventFunc[key] = func
            self.eventArgs[key] = args
        else:
            print("[ERROR] ui SetEvent, Can`t Find has_key : %s" % (key,))

    def OnMouseLeftButtonUp(self):
        if not self.checkImage:
            return
        if self.checkImage.IsShow():
            self.checkImage.Hide()
            if self.eventFunc["ON_UNCHECK"]:
                self.eventFunc["ON_UNCHECK"](*self.eventArgs["ON_UNCHECK"])
        else:
            self.checkImage.Show()
            if self.eventFunc["ON_CHECK"]:
                self.eventFunc["ON_CHECK"](*self.eventArgs["ON_CHECK"])

    def SetBaseCheckImage(self, image):
        if not self.backgroundImage:
            return
        self.backgroundImage.LoadImage(image)


class Button(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        self.eventFunc = None
        self.eventArgs = None
        self.ButtonText = None
        self.ToolTipText = None
        self.TextChild = []
        self.overFunc = None
        self.overArgs = None
        self.overOutFunc = None
        self.overOutArgs = None
        self.showtooltipevent = None
        self.showtooltiparg = None
        self.hidetooltipevent = None
        self.hidetooltiparg = None

    def __del__(self):
        Window.__del__(self)
        self.eventFunc = None
        self.eventArgs = None
        self.overFunc = None
        self.overArgs = None
        self.overOutFunc = None
        self.overOutArgs = None
        self.showtooltipevent = None
        self.showtooltiparg = None
        self.hidetooltipevent = None
        self.hidetooltiparg = None

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterButton(self, layer)

    def SetUpVisual(self, filename):
        wndMgr.SetUpVisual(self.hWnd, filename)

    def SetOverVisual(self, filename):
        wndMgr.SetOverVisual(self.hWnd, filename)

    def SetDownVisual(self, filename):
        wndMgr.SetDownVisual(self.hWnd, filename)

    def SetDisableVisual(self, filename):
        wndMgr.SetDisableVisual(self.hWnd, filename)

    def GetUpVisualFileName(self):
        return wndMgr.GetUpVisualFileName(self.hWnd)

    def GetOverVisualFileName(self):
        return wndMgr.GetOverVisualFileName(self.hWnd)

    def GetDownVisualFileName(self):
        return wndMgr.GetDownVisualFileName(self.hWnd)

    def Flash(self):
        wndMgr.Flash(self.hWnd)

    def Enable(self):
        wndMgr.Enable(self.hWnd)

    def Disable(self):
        wndMgr.Disable(self.hWnd)

    def Down(self):
        wndMgr.Down(self.hWnd)

    def SetUp(self):
        wndMgr.SetUp(self.hWnd)

    def IsDown(self):
        return wndMgr.IsDown(self.hWnd)

    def SetRenderingRect(self, left, top, right, bottom):
        wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

    if app.ENABLE_AUTO_L2R:
        def LeftRightReverse(self):
            wndMgr.LeftRightReverse(self.hWnd)

    def SetAlpha(self, alpha):
        setButtonColor = getattr(self, "SetButtonColor", None)
        if setButtonColor is None:
            # The engine button takes no colour; a subclass may give one.
            _NoteOnce("ui.Button.SetAlpha is not available: the engine button takes no colour")
            return
        setButtonColor(1.0, 1.0, 1.0, alpha)

    def SetEvent(self, func, *args):
        self.eventFunc = func
        self.eventArgs = args

    def SAFE_SetEvent(self, func, *args):
        self.eventFunc = __mem_func__(func)
        self.eventArgs = args

    def SetOverEvent(self, func, *args):
        self.overFunc = func
        self.overArgs = args

    def SetOverOutEvent(self, func, *args):
        self.overOutFunc = func
        self.overOutArgs = args

    def SetShowToolTipEvent(self, func, *args):
        self.showtooltipevent = func
        self.showtooltiparg = args

    def SetHideToolTipEvent(self, func, *args):
        self.hidetooltipevent = func
        self.hidetooltiparg = args

    def CallEvent(self):
        snd.PlaySound("sound/ui/click.wav")
        if self.eventFunc:
            self.eventFunc(*self.eventArgs)

    def OnMouseOverIn(self):
        if self.overFunc:
            self.overFunc(*self.overArgs)

    def OnMouseOverOut(self):
        if self.overOutFunc:
            self.overOutFunc(*self.overOutArgs)

    def __MakeCaption(self, x, y, alignments):
        textLine = TextLine()
        textLine.SetParent(self)
        textLine.SetPosition(x, y)
        for alignment in alignments:
            getattr(textLine, alignment)()
        textLine.Show()
        self.ButtonText = textLine

    def SetText(self, text, height=4):
        if not self.ButtonText:
            self.__MakeCaption(self.GetWidth() // 2, self.GetHeight() // 2 - 1,
                               ("SetVerticalAlignCenter", "SetHorizontalAlignCenter"))
        self.ButtonText.SetText(text)

    def SetListText(self, text, x=8, y=None):
        if not self.ButtonText:
            self.__MakeCaption(x, y if y is not None else self.GetHeight() // 2,
                               ("SetVerticalAlignCenter", "SetHorizontalAlignLeft"))
        self.ButtonText.SetText(text)

    def SetListTextY(self, text, y=0):
        if not self.ButtonText:
            self.__MakeCaption(0, y, ("SetHorizontalAlignCenter", "SetWindowHorizontalAlignCenter"))
        self.ButtonText.SetText(text)

    def SetTextAddPos(self, text, x_add=0, y_add=0):
        if not self.ButtonText:
            self.__MakeCaption(self.GetWidth() // 2 + x_add, self.GetHeight() // 2 + y_add,
                               ("SetVerticalAlignCenter", "SetHorizontalAlignCenter"))
        self.ButtonText.SetText(text)

    def SetTextColor(self, color):
        if not self.ButtonText:
            return
        self.ButtonText.SetPackedFontColor(color)

    if constInfo.EXTRA_UI_FEATURE:
        def GetText(self):
            if not self.ButtonText:
                return ""
            return self.ButtonText.GetText()

    def AppendTextLine(self, text, font_size=localeInfo.UI_DEF_FONT, font_color=grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0),
                       text_sort="center", pos_x=None, pos_y=None):
        textLine = TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(font_size)
        textLine.SetPackedFontColor(font_color)
        textLine.SetText(text)
        textLine.Show()
        if not pos_x and not pos_y:
            textLine.SetPosition(self.GetWidth() // 2, self.GetHeight() // 2)
        else:
            textLine.SetPosition(pos_x, pos_y)
        textLine.SetVerticalAlignCenter()
        if text_sort == "center":
            textLine.SetHorizontalAlignCenter()
        elif text_sort == "right":
            textLine.SetHorizontalAlignRight()
        elif text_sort == "left":
            textLine.SetHorizontalAlignLeft()
        self.TextChild.append(textLine)

    def AppendTextLineAllClear(self):
        self.TextChild = []

    def SetAppendTextChangeText(self, idx, text):
        if not len(self.TextChild):
            return
        self.TextChild[idx].SetText(text)

    def SetAppendTextColor(self, idx, color):
        if not len(self.TextChild):
            return
        self.TextChild[idx].SetPackedFontColor(color)

    def SetFormToolTipText(self, type, text, x, y):
        if not self.ToolTipText:
            toolTip = createToolTipWindowDict[type]()
            toolTip.SetParent(self)
            toolTip.SetSize(0, 0)
            toolTip.SetHorizontalAlignCenter()
            toolTip.SetOutline()
            toolTip.Hide()
            toolTip.SetPosition(x + self.GetWidth() // 2, y)
            self.ToolTipText = toolTip
        self.ToolTipText.SetText(text)

    def SetToolTipText(self, text, x=0, y=-19):
        self.SetFormToolTipText("TEXT", text, x, y)

    def SetToolTipWindow(self, toolTip):
        self.ToolTipText = toolTip
        self.ToolTipText.SetParentProxy(self)

    def ShowToolTip(self):
        if self.ToolTipText:
            self.ToolTipText.Show()
        if self.showtooltipevent:
            self.showtooltipevent(*self.showtooltiparg)

    def HideToolTip(self):
        if self.ToolTipText:
            self.ToolTipText.Hide()
        if self.hidetooltipevent:
            self.hidetooltipevent(*self.hidetooltiparg)


class RadioButton(Button):
    def __init__(self):
        Button.__init__(self)

    def __del__(self):
        Button.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterRadioButton(self, layer)


class RadioButtonGroup(NoWindow):
    def __init__(self):
        self.buttonGroup = []
        self.selectedBtnIdx = -1

    def __del__(self):
        for button, selectEvent, unselectEvent in getattr(self, "buttonGroup", ()):
            button.__del__()

    def Show(self):
        for button, selectEvent, unselectEvent in self.buttonGroup:
            button.Show()

    def Hide(self):
        for button, selectEvent, unselectEvent in self.buttonGroup:
            button.Hide()

    def SetText(self, idx, text):
        if idx >= len(self.buttonGroup):
            return
        button, selectEvent, unselectEvent = self.buttonGroup[idx]
        button.SetText(text)

    def __IsMember(self, index):
        return isinstance(index, int) and 0 <= index < len(self.buttonGroup)

    def OnClick(self, btnIdx):
        if btnIdx == self.selectedBtnIdx:
            return
        # A bad index is refused before anything changes: recorded, it would wedge every later
        # selection.
        if not self.__IsMember(btnIdx):
            raise IndexError("radio button index %r is outside the group of %d" % (btnIdx, len(self.buttonGroup)))
        # Before the first selection nothing is selected, so nothing is put up.
        if self.__IsMember(self.selectedBtnIdx):
            button, selectEvent, unselectEvent = self.buttonGroup[self.selectedBtnIdx]
            if unselectEvent:
                unselectEvent()
            button.SetUp()
        self.selectedBtnIdx = btnIdx
        button, selectEvent, unselectEvent = self.buttonGroup[btnIdx]
        if selectEvent:
            selectEvent()
        button.Down()

    def AddButton(self, button, selectEvent, unselectEvent):
        index = len(self.buttonGroup)

        def select():
            return self.OnClick(index)

        button.SetEvent(select)
        self.buttonGroup.append([button, selectEvent, unselectEvent])
        button.SetUp()

    def Create(rawButtonGroup):
        radioGroup = RadioButtonGroup()
        for button, selectEvent, unselectEvent in rawButtonGroup:
            radioGroup.AddButton(button, selectEvent, unselectEvent)
        radioGroup.OnClick(0)
        return radioGroup

    Create = staticmethod(Create)


class ToggleButton(Button):
    def __init__(self):
        Button.__init__(self)
        self.eventUp = None
        self.eventDown = None
        self.eventUpArgs = None
        self.eventDownArgs = None

    def __del__(self):
        Button.__del__(self)
        self.eventUp = None
        self.eventDown = None
        self.eventUpArgs = None
        self.eventDownArgs = None

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterToggleButton(self, layer)

    def SetToggleUpEvent(self, event, *args):
        self.eventUp = event
        self.eventUpArgs = args

    def SetToggleDownEvent(self, event, *args):
        self.eventDown = event
        self.eventDownArgs = args

    def OnToggleUp(self):
        if not self.eventUp:
            return
        if self.eventUpArgs:
            self.eventUp(*self.eventUpArgs)
        else:
            self.eventUp()

    def OnToggleDown(self):
        if not self.eventDown:
            return
        if self.eventDownArgs:
            self.eventDown(*self.eventDownArgs)
        else:
            self.eventDown()


class DragButton(Button):
    def __init__(self):
        Button.__init__(self)
        self.AddFlag("movable")
        self.callbackEnable = True
        self.eventMove = _MakeNoneEvent()

    def __del__(self):
        Button.__del__(self)
        self.eventMove = _MakeNoneEvent()

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterDragButton(self, layer)

    def SetMoveEvent(self, event):
        self.eventMove = event

    def SetRestrictMovementArea(self, x, y, width, height):
        wndMgr.SetRestrictMovementArea(self.hWnd, x, y, width, height)

    def TurnOnCallBack(self):
        self.callbackEnable = True

    def TurnOffCallBack(self):
        self.callbackEnable = False

    def OnMove(self):
        if self.callbackEnable:
            self.eventMove()


class NumberLine(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)

    def __del__(self):
        Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterNumberLine(self, layer)

    def SetHorizontalAlignCenter(self):
        wndMgr.SetNumberHorizontalAlignCenter(self.hWnd)

    def SetHorizontalAlignRight(self):
        wndMgr.SetNumberHorizontalAlignRight(self.hWnd)

    def SetPath(self, path):
        wndMgr.SetPath(self.hWnd, path)

    def SetNumber(self, number):
        wndMgr.SetNumber(self.hWnd, number)


class Box(Window):
    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterBox(self, layer)

    def SetColor(self, color):
        wndMgr.SetColor(self.hWnd, color)


class Bar(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)

    def __del__(self):
        Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterBar(self, layer)

    def SetColor(self, color):
        wndMgr.SetColor(self.hWnd, color)


class Line(Window):
    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterLine(self, layer)

    def SetColor(self, color):
        wndMgr.SetColor(self.hWnd, color)


class SlotBar(Window):
    def __init__(self):
        Window.__init__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterBar3D(self, layer)


class Bar3D(Window):
    def __init__(self):
        Window.__init__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterBar3D(self, layer)

    def SetColor(self, left, right, center):
        wndMgr.SetColor(self.hWnd, left, right, center)


# ---------------------------------------------------------------------------------------------
# Class table, second half

_COVER = "d:/quor vuva/ui/public/slot_cover_button_0%d.sub"


def _EmotionIconImage(emotionIndex):
    """The icon handle the emotion module registered for the emotion; 0 for none, and the slot
    is then cleared rather than left stale."""
    import player
    return player.GetEmotionIconImage(emotionIndex)


class SlotWindow(Window):
    def __init__(self):
        Window.__init__(self)
        self.StartIndex = 0
        self.eventSelectEmptySlot = None
        self.eventSelectItemSlot = None
        self.eventUnselectEmptySlot = None
        self.eventUnselectItemSlot = None
        self.eventUseSlot = None
        self.eventOverInItem = None
        self.eventOverOutItem = None
        if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
            self.eventOverEmptySlot = None
        self.eventPressedSlotButton = None

    def __del__(self):
        Window.__del__(self)
        self.eventSelectEmptySlot = None
        self.eventSelectItemSlot = None
        self.eventUnselectEmptySlot = None
        self.eventUnselectItemSlot = None
        self.eventUseSlot = None
        self.eventOverInItem = None
        self.eventOverOutItem = None
        if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
            self.eventOverEmptySlot = None
        self.eventPressedSlotButton = None

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterSlotWindow(self, layer)

    def SetSlotStyle(self, style):
        wndMgr.SetSlotStyle(self.hWnd, style)

    def HasSlot(self, slotIndex):
        return wndMgr.HasSlot(self.hWnd, slotIndex)

    def SetSlotBaseImage(self, imageFileName, r, g, b, a):
        wndMgr.SetSlotBaseImage(self.hWnd, imageFileName, r, g, b, a)

    def SetCoverButton(self, slotIndex, upName=_COVER % 1, overName=_COVER % 2, downName=_COVER % 3,
                       disableName=_COVER % 4, LeftButtonEnable=False, RightButtonEnable=True):
        wndMgr.SetCoverButton(self.hWnd, slotIndex, upName, overName, downName, disableName, LeftButtonEnable,
                              RightButtonEnable)

    def EnableCoverButton(self, slotIndex):
        wndMgr.EnableCoverButton(self.hWnd, slotIndex)

    def DisableCoverButton(self, slotIndex):
        wndMgr.DisableCoverButton(self.hWnd, slotIndex)

    def SetAlwaysRenderCoverButton(self, slotIndex, bAlwaysRender=True):
        wndMgr.SetAlwaysRenderCoverButton(self.hWnd, slotIndex, bAlwaysRender)

    def AppendSlotButton(self, upName, overName, downName):
        wndMgr.AppendSlotButton(self.hWnd, upName, overName, downName)

    def ShowSlotButton(self, slotNumber):
        wndMgr.ShowSlotButton(self.hWnd, slotNumber)

    def HideAllSlotButton(self):
        wndMgr.HideAllSlotButton(self.hWnd)

    def AppendRequirementSignImage(self, filename):
        wndMgr.AppendRequirementSignImage(self.hWnd, filename)

    def ShowRequirementSign(self, slotNumber):
        wndMgr.ShowRequirementSign(self.hWnd, slotNumber)

    def HideRequirementSign(self, slotNumber):
        wndMgr.HideRequirementSign(self.hWnd, slotNumber)

    def ActivateSlot(self, slotNumber, r=1.0, g=1.0, b=1.0, a=1.0):
        wndMgr.ActivateSlot(self.hWnd, slotNumber, r, g, b, a)

    def DeactivateSlot(self, slotNumber):
        wndMgr.DeactivateSlot(self.hWnd, slotNumber)

    if app.ENABLE_HIGHLIGHT_NEW_ITEM:
        def SetSlotDiffuseColor(self, slotindex, colortype):
            wndMgr.SetSlotDiffuseColor(self.hWnd, slotindex, colortype)

    def ShowSlotBaseImage(self, slotNumber):
        wndMgr.ShowSlotBaseImage(self.hWnd, slotNumber)

    def HideSlotBaseImage(self, slotNumber):
        wndMgr.HideSlotBaseImage(self.hWnd, slotNumber)

    def SAFE_SetButtonEvent(self, button, state, event):
        if "LEFT" == button:
            if "EMPTY" == state:
                self.eventSelectEmptySlot = __mem_func__(event)
            elif "EXIST" == state:
                self.eventSelectItemSlot = __mem_func__(event)
            elif "ALWAYS" == state:
                self.eventSelectEmptySlot = __mem_func__(event)
                self.eventSelectItemSlot = __mem_func__(event)
        elif "RIGHT" == button:
            if "EMPTY" == state:
                self.eventUnselectEmptySlot = __mem_func__(event)
            elif "EXIST" == state:
                self.eventUnselectItemSlot = __mem_func__(event)
            elif "ALWAYS" == state:
                self.eventUnselectEmptySlot = __mem_func__(event)
                self.eventUnselectItemSlot = __mem_func__(event)

    def SetSelectEmptySlotEvent(self, empty):
        self.eventSelectEmptySlot = empty

    def SetSelectItemSlotEvent(self, item):
        self.eventSelectItemSlot = item

    def SetUnselectEmptySlotEvent(self, empty):
        self.eventUnselectEmptySlot = empty

    def SetUnselectItemSlotEvent(self, item):
        self.eventUnselectItemSlot = item

    def SetUseSlotEvent(self, use):
        self.eventUseSlot = use

    def SetOverInItemEvent(self, event):
        self.eventOverInItem = event

    def SetOverOutItemEvent(self, event):
        self.eventOverOutItem = event

    def SetPressedSlotButtonEvent(self, event):
        self.eventPressedSlotButton = event

    def GetSlotCount(self):
        return wndMgr.GetSlotCount(self.hWnd)

    def SetUseMode(self, flag):
        wndMgr.SetUseMode(self.hWnd, flag)

    def SetUsableItem(self, flag):
        wndMgr.SetUsableItem(self.hWnd, flag)

    if app.ENABLE_SLOT_WINDOW_EX:
        def IsActivatedSlot(self, slotNumber):
            return wndMgr.IsActivatedSlot(self.hWnd, slotNumber)

        def GetSlotCoolTime(self, slotIndex):
            return wndMgr.GetSlotCoolTime(self.hWnd, slotIndex)

    def SetSlotCoolTime(self, slotIndex, coolTime, elapsedTime=0.0):
        wndMgr.SetSlotCoolTime(self.hWnd, slotIndex, coolTime, elapsedTime)

    def DisableSlot(self, slotIndex):
        wndMgr.DisableSlot(self.hWnd, slotIndex)

    def EnableSlot(self, slotIndex):
        wndMgr.EnableSlot(self.hWnd, slotIndex)

    def LockSlot(self, slotIndex):
        wndMgr.LockSlot(self.hWnd, slotIndex)

    def UnlockSlot(self, slotIndex):
        wndMgr.UnlockSlot(self.hWnd, slotIndex)

    def RefreshSlot(self):
        wndMgr.RefreshSlot(self.hWnd)

    def ClearSlot(self, slotNumber):
        wndMgr.ClearSlot(self.hWnd, slotNumber)

    def ClearAllSlot(self):
        wndMgr.ClearAllSlot(self.hWnd)

    def AppendSlot(self, index, x, y, width, height):
        wndMgr.AppendSlot(self.hWnd, index, x, y, width, height)

    def SetSlot(self, slotIndex, itemIndex, width, height, icon, diffuseColor=(1.0, 1.0, 1.0, 1.0)):
        wndMgr.SetSlot(self.hWnd, slotIndex, itemIndex, width, height, icon, diffuseColor)

    def SetSlotCount(self, slotNumber, count):
        wndMgr.SetSlotCount(self.hWnd, slotNumber, count)

    def SetSlotCountNew(self, slotNumber, grade, count):
        wndMgr.SetSlotCountNew(self.hWnd, slotNumber, grade, count)

    def SetItemSlot(self, renderingSlotNumber, ItemIndex, ItemCount=0, diffuseColor=(1.0, 1.0, 1.0, 1.0)):
        if 0 == ItemIndex or None == ItemIndex:  # noqa: E711 - any value equal to None clears too
            wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        try:
            item.SelectItem(ItemIndex)
            itemIcon = item.GetIconImage()

            item.SelectItem(ItemIndex)
            (width, height) = item.GetItemSize()
        except RuntimeError as error:
            # Item numbers come from the server: one the item data cannot answer for leaves
            # the slot empty instead of ending the window's refresh.
            dbg.TraceError("ui.SlotWindow.SetItemSlot(slot=%s, item=%s) - %s" % (renderingSlotNumber, ItemIndex, error))
            wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        wndMgr.SetSlot(self.hWnd, renderingSlotNumber, ItemIndex, width, height, itemIcon, diffuseColor)
        wndMgr.SetSlotCount(self.hWnd, renderingSlotNumber, ItemCount)

    def SetSkillSlot(self, renderingSlotNumber, skillIndex, skillLevel):
        skillIcon = skill.GetIconImage(skillIndex)
        if 0 == skillIcon:
            wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        wndMgr.SetSlot(self.hWnd, renderingSlotNumber, skillIndex, 1, 1, skillIcon)
        wndMgr.SetSlotCount(self.hWnd, renderingSlotNumber, skillLevel)

    def SetSkillSlotNew(self, renderingSlotNumber, skillIndex, skillGrade, skillLevel):
        skillIcon = skill.GetIconImageNew(skillIndex, skillGrade)
        if 0 == skillIcon:
            wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        wndMgr.SetSlot(self.hWnd, renderingSlotNumber, skillIndex, 1, 1, skillIcon)

    def SetEmotionSlot(self, renderingSlotNumber, emotionIndex):
        icon = _EmotionIconImage(emotionIndex)
        if 0 == icon:
            wndMgr.ClearSlot(self.hWnd, renderingSlotNumber)
            return

        wndMgr.SetSlot(self.hWnd, renderingSlotNumber, emotionIndex, 1, 1, icon)

    def OnSelectEmptySlot(self, slotNumber):
        if self.eventSelectEmptySlot:
            self.eventSelectEmptySlot(slotNumber)

    def OnSelectItemSlot(self, slotNumber):
        if self.eventSelectItemSlot:
            self.eventSelectItemSlot(slotNumber)

    def OnUnselectEmptySlot(self, slotNumber):
        if self.eventUnselectEmptySlot:
            self.eventUnselectEmptySlot(slotNumber)

    def OnUnselectItemSlot(self, slotNumber):
        if self.eventUnselectItemSlot:
            self.eventUnselectItemSlot(slotNumber)

    def OnUseSlot(self, slotNumber):
        if self.eventUseSlot:
            self.eventUseSlot(slotNumber)

    if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        def SetOverEmptySlotEvent(self, event):
            self.eventOverEmptySlot = event

    def OnOverInItem(self, slotNumber):
        if self.eventOverInItem:
            self.eventOverInItem(slotNumber)

    if app.QEL_ENABLE_INVENTORY_SLOT_TOOLTIP:
        def OnOverEmptySlot(self, slotNumber):
            if self.eventOverEmptySlot:
                self.eventOverEmptySlot(slotNumber)

    def OnOverOutItem(self):
        if self.eventOverOutItem:
            self.eventOverOutItem()

    def OnPressedSlotButton(self, slotNumber):
        if self.eventPressedSlotButton:
            self.eventPressedSlotButton(slotNumber)

    def GetStartIndex(self):
        return 0


class GridSlotWindow(SlotWindow):
    def __init__(self):
        SlotWindow.__init__(self)
        self.startIndex = 0

    def __del__(self):
        SlotWindow.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = wndMgr.RegisterGridSlotWindow(self, layer)

    def ArrangeSlot(self, StartIndex, xCount, yCount, xSize, ySize, xBlank, yBlank):
        self.startIndex = StartIndex
        wndMgr.ArrangeSlot(self.hWnd, StartIndex, xCount, yCount, xSize, ySize, xBlank, yBlank)

    def GetStartIndex(self):
        return self.startIndex


class TitleBar(Window):
    BLOCK_WIDTH = 32
    BLOCK_HEIGHT = 23

    def __init__(self):
        Window.__init__(self)
        self.AddFlag("attach")

    def __del__(self):
        Window.__del__(self)

    def MakeTitleBar(self, width, color):
        # The colour is part of the layout format but every title bar looks the same.
        width = max(64, width)

        imgLeft = ImageBox()
        imgCenter = ExpandedImageBox()
        imgRight = ImageBox()
        imgLeft.AddFlag("not_pick")
        imgCenter.AddFlag("not_pick")
        imgRight.AddFlag("not_pick")
        imgLeft.SetParent(self)
        imgCenter.SetParent(self)
        imgRight.SetParent(self)

        if localeInfo.IsARABIC():
            imgLeft.LoadImage("locale/ae/ui/pattern/titlebar_left.tga")
            imgCenter.LoadImage("locale/ae/ui/pattern/titlebar_center.tga")
            imgRight.LoadImage("locale/ae/ui/pattern/titlebar_right.tga")
        else:
            imgLeft.LoadImage("d:/quor vuva/ui/pattern/titlebar_left.tga")
            imgCenter.LoadImage("d:/quor vuva/ui/pattern/titlebar_center.tga")
            imgRight.LoadImage("d:/quor vuva/ui/pattern/titlebar_right.tga")

        imgLeft.Show()
        imgCenter.Show()
        imgRight.Show()

        btnClose = Button()
        btnClose.SetParent(self)
        btnClose.SetUpVisual("d:/quor vuva/ui/public/close_button_01.sub")
        btnClose.SetOverVisual("d:/quor vuva/ui/public/close_button_02.sub")
        btnClose.SetDownVisual("d:/quor vuva/ui/public/close_button_03.sub")
        btnClose.SetToolTipText(localeInfo.UI_CLOSE, 0, -23)
        btnClose.Show()

        self.imgLeft = imgLeft
        self.imgCenter = imgCenter
        self.imgRight = imgRight
        self.btnClose = btnClose

        self.SetWidth(width)

    def SetWidth(self, width):
        self.imgCenter.SetRenderingRect(0.0, 0.0, float(width - self.BLOCK_WIDTH * 2 - self.BLOCK_WIDTH) / self.BLOCK_WIDTH, 0.0)
        self.imgCenter.SetPosition(self.BLOCK_WIDTH, 0)
        self.imgRight.SetPosition(width - self.BLOCK_WIDTH, 0)

        if localeInfo.IsARABIC():
            self.btnClose.SetPosition(3, 3)
        else:
            self.btnClose.SetPosition(width - self.btnClose.GetWidth() - 3, 3)

        self.SetSize(width, self.BLOCK_HEIGHT)

    def SetCloseEvent(self, event):
        self.btnClose.SetEvent(event)

    def CloseButtonHide(self):
        if localeInfo.IsARABIC():
            self.imgLeft.LoadImage("d:/quor vuva/ui/pattern/titlebar_left.tga")
        else:
            self.imgRight.LoadImage("d:/quor vuva/ui/pattern/titlebar_right_02.tga")
        self.btnClose.Hide()


class HorizontalBar(Window):
    BLOCK_WIDTH = 32
    BLOCK_HEIGHT = 17

    def __init__(self):
        Window.__init__(self)
        self.AddFlag("attach")

    def __del__(self):
        Window.__del__(self)

    def Create(self, width):
        width = max(96, width)

        imgLeft = ImageBox()
        imgLeft.SetParent(self)
        imgLeft.AddFlag("not_pick")
        imgLeft.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_left.tga")
        imgLeft.Show()

        imgCenter = ExpandedImageBox()
        imgCenter.SetParent(self)
        imgCenter.AddFlag("not_pick")
        imgCenter.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_center.tga")
        imgCenter.Show()

        imgRight = ImageBox()
        imgRight.SetParent(self)
        imgRight.AddFlag("not_pick")
        imgRight.LoadImage("d:/quor vuva/ui/pattern/horizontalbar_right.tga")
        imgRight.Show()

        self.imgLeft = imgLeft
        self.imgCenter = imgCenter
        self.imgRight = imgRight
        self.SetWidth(width)

    def SetWidth(self, width):
        self.imgCenter.SetRenderingRect(0.0, 0.0, float(width - self.BLOCK_WIDTH * 3) / self.BLOCK_WIDTH, 0.0)
        self.imgCenter.SetPosition(self.BLOCK_WIDTH, 0)
        self.imgRight.SetPosition(width - self.BLOCK_WIDTH, 0)
        self.SetSize(width, self.BLOCK_HEIGHT)


class Gauge(Window):
    SLOT_WIDTH = 16
    SLOT_HEIGHT = 7

    GAUGE_TEMPORARY_PLACE = 12
    GAUGE_WIDTH = 16

    def __init__(self):
        Window.__init__(self)
        self.width = 0
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.minValue = 0
            self.curValue = 0
            self.preVaule = 0
            self.targetID = 0

    def __del__(self):
        Window.__del__(self)

    def MakeGauge(self, width, color):
        self.width = max(48, width)

        imgSlotLeft = ImageBox()
        imgSlotLeft.SetParent(self)
        imgSlotLeft.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_left.tga")
        imgSlotLeft.Show()

        imgSlotRight = ImageBox()
        imgSlotRight.SetParent(self)
        imgSlotRight.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_right.tga")
        imgSlotRight.Show()
        imgSlotRight.SetPosition(width - self.SLOT_WIDTH, 0)

        imgSlotCenter = ExpandedImageBox()
        imgSlotCenter.SetParent(self)
        imgSlotCenter.LoadImage("d:/quor vuva/ui/pattern/gauge_slot_center.tga")
        imgSlotCenter.Show()
        imgSlotCenter.SetRenderingRect(0.0, 0.0, float((width - self.SLOT_WIDTH * 2) - self.SLOT_WIDTH) / self.SLOT_WIDTH, 0.0)
        imgSlotCenter.SetPosition(self.SLOT_WIDTH, 0)

        poison = constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT
        if poison:
            aniGauge = Bar()
            aniGauge.SetParent(self)
            aniGauge.SetPosition(self.GAUGE_TEMPORARY_PLACE, 0)
            aniGauge.Hide()

        imgGauge = ExpandedImageBox()
        imgGauge.SetParent(self)
        imgGauge.LoadImage("d:/quor vuva/ui/pattern/gauge_" + color + ".tga")
        imgGauge.Show()
        imgGauge.SetRenderingRect(0.0, 0.0, 0.0, 0.0)
        imgGauge.SetPosition(self.GAUGE_TEMPORARY_PLACE, 0)

        imgSlotLeft.AddFlag("attach")
        imgSlotCenter.AddFlag("attach")
        imgSlotRight.AddFlag("attach")

        self.imgLeft = imgSlotLeft
        self.imgCenter = imgSlotCenter
        self.imgRight = imgSlotRight
        if poison:
            self.aniGauge = aniGauge
        self.imgGauge = imgGauge

        self.SetSize(width, self.SLOT_HEIGHT)

    def SetPercentage(self, curValue, maxValue):
        if maxValue > 0.0:
            percentage = min(1.0, float(curValue) / float(maxValue))
        else:
            percentage = 0.0

        gaugeSize = -1.0 + float(self.width - self.GAUGE_TEMPORARY_PLACE * 2) * percentage / self.GAUGE_WIDTH
        if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
            self.preVaule = curValue
        self.imgGauge.SetRenderingRect(0.0, 0.0, gaugeSize, 0.0)

    if constInfo.QEL_ENABLE_POISON_GAUGE_EFFECT:
        def SetGaugeColor(self, color):
            if self.imgGauge:
                self.imgGauge.LoadImage("d:/quor vuva/ui/pattern/gauge_" + color + ".tga")

        def SetDMGPercentage(self, targetID, minValue, curValue, maxValue, color=0x55ff0000):
            if self.curValue < self.minValue:
                self.curValue = self.minValue

            if not self.targetID or self.targetID != targetID:
                self.targetID = targetID
                self.aniGauge.Hide()
                return

            span = float(maxValue - self.GAUGE_TEMPORARY_PLACE * 2)
            minPx = span * minValue / 100
            curPx = curValue * span / 100
            self.minValue = minPx
            self.curValue = (curPx - minPx) + minPx

            self.aniGauge.SetColor(color)
            self.aniGauge.SetSize(self.curValue, 7)
            self.aniGauge.Show()
            if self.curValue <= 0.0:
                self.aniGauge.Hide()

        def OnUpdate(self):
            if not self.curValue or not self.aniGauge.IsShow():
                return
            if self.curValue <= self.minValue:
                return
            if self.curValue > self.minValue * 2:
                self.curValue -= 1.5
            else:
                self.curValue -= 0.3
            self.aniGauge.SetSize(self.curValue, 7)

        def GetPrevalue(self):
            return self.preVaule


class Board(Window):
    CORNER_WIDTH = 32
    CORNER_HEIGHT = 32
    LINE_WIDTH = 128
    LINE_HEIGHT = 128
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self):
        Window.__init__(self)
        self.MakeBoard("d:/quor vuva/ui/pattern/Board_Corner_", "d:/quor vuva/ui/pattern/Board_Line_")
        self.MakeBase()

    def MakeBoard(self, cornerPath, linePath):
        CornerFileNames = [cornerPath + dir + ".tga" for dir in ("LeftTop", "LeftBottom", "RightTop", "RightBottom")]
        LineFileNames = [linePath + dir + ".tga" for dir in ("Left", "Right", "Top", "Bottom")]

        self.Corners = []
        for fileName in CornerFileNames:
            Corner = ExpandedImageBox()
            Corner.AddFlag("not_pick")
            Corner.LoadImage(fileName)
            Corner.SetParent(self)
            Corner.SetPosition(0, 0)
            Corner.Show()
            self.Corners.append(Corner)

        self.Lines = []
        for fileName in LineFileNames:
            Line = ExpandedImageBox()
            Line.AddFlag("not_pick")
            Line.LoadImage(fileName)
            Line.SetParent(self)
            Line.SetPosition(0, 0)
            Line.Show()
            self.Lines.append(Line)

        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def MakeBase(self):
        self.Base = ExpandedImageBox()
        self.Base.AddFlag("not_pick")
        self.Base.LoadImage("d:/quor vuva/ui/pattern/Board_Base.tga")
        self.Base.SetParent(self)
        self.Base.SetPosition(self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Base.Show()

    def __del__(self):
        Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        Window.SetSize(self, width, height)

        self.Corners[self.LB].SetPosition(0, height - self.CORNER_HEIGHT)
        self.Corners[self.RT].SetPosition(width - self.CORNER_WIDTH, 0)
        self.Corners[self.RB].SetPosition(width - self.CORNER_WIDTH, height - self.CORNER_HEIGHT)
        self.Lines[self.R].SetPosition(width - self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Lines[self.B].SetPosition(self.CORNER_WIDTH, height - self.CORNER_HEIGHT)

        verticalShowingPercentage = float(height - self.CORNER_HEIGHT * 2 - self.LINE_HEIGHT) / self.LINE_HEIGHT
        horizontalShowingPercentage = float(width - self.CORNER_WIDTH * 2 - self.LINE_WIDTH) / self.LINE_WIDTH
        self.Lines[self.L].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.R].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
        self.Lines[self.T].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
        self.Lines[self.B].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)

        if self.Base:
            self.Base.SetRenderingRect(0, 0, horizontalShowingPercentage, verticalShowingPercentage)


class BoardWithTitleBar(Board):
    def __init__(self):
        Board.__init__(self)

        titleBar = TitleBar()
        titleBar.SetParent(self)
        titleBar.MakeTitleBar(0, "red")
        titleBar.SetPosition(8, 8)
        titleBar.Show()

        titleName = TextLine()
        titleName.SetParent(titleBar)
        titleName.SetPosition(0, 3)
        titleName.SetWindowHorizontalAlignCenter()
        titleName.SetHorizontalAlignCenter()
        titleName.Show()

        self.titleBar = titleBar
        self.titleName = titleName

        self.SetCloseEvent(self.Hide)

    def __del__(self):
        Board.__del__(self)
        self.titleBar = None
        self.titleName = None

    def SetSize(self, width, height):
        self.titleBar.SetWidth(width - 16)
        Board.SetSize(self, width, height)
        self.titleName.UpdateRect()

    def SetTitleColor(self, color):
        self.titleName.SetPackedFontColor(color)

    def SetTitleName(self, name):
        self.titleName.SetText(name)

    def SetCloseEvent(self, event):
        self.titleBar.SetCloseEvent(event)


def _CerceveStiliOku():
    try:
        styleFile = _DiskOpen("Data/cerceve_stili.cfg", "r")
        try:
            style = styleFile.read().strip().lower()
        finally:
            styleFile.close()
        return style != "eski"
    except Exception:
        return True


CERCEVE_YENI = _CerceveStiliOku()


def _BuildFlatFrame(board, cornerPrefix, linePrefix, suffix):
    """Corner and edge images around a translucent bar, as the small flat boards draw them."""
    board.Corners = []
    for dir in ("LeftTop", "LeftBottom", "RightTop", "RightBottom"):
        Corner = ExpandedImageBox()
        Corner.AddFlag("attach")
        Corner.AddFlag("not_pick")
        Corner.LoadImage(cornerPrefix + dir + suffix)
        Corner.SetParent(board)
        Corner.SetPosition(0, 0)
        Corner.Show()
        board.Corners.append(Corner)

    board.Lines = []
    for dir in ("Left", "Right", "Top", "Bottom"):
        Line = ExpandedImageBox()
        Line.AddFlag("attach")
        Line.AddFlag("not_pick")
        Line.LoadImage(linePrefix + dir + suffix)
        Line.SetParent(board)
        Line.SetPosition(0, 0)
        Line.Show()
        board.Lines.append(Line)

    Base = Bar()
    Base.SetParent(board)
    Base.AddFlag("attach")
    Base.AddFlag("not_pick")
    Base.SetPosition(board.CORNER_WIDTH, board.CORNER_HEIGHT)
    Base.SetColor(board.BOARD_COLOR)
    Base.Show()
    board.Base = Base


def _LayOutFlatFrame(board, width, height):
    board.Corners[board.LB].SetPosition(0, height - board.CORNER_HEIGHT)
    board.Corners[board.RT].SetPosition(width - board.CORNER_WIDTH, 0)
    board.Corners[board.RB].SetPosition(width - board.CORNER_WIDTH, height - board.CORNER_HEIGHT)
    board.Lines[board.R].SetPosition(width - board.CORNER_WIDTH, board.CORNER_HEIGHT)
    board.Lines[board.B].SetPosition(board.CORNER_WIDTH, height - board.CORNER_HEIGHT)

    verticalShowingPercentage = float(height - board.CORNER_HEIGHT * 2 - board.LINE_HEIGHT) / board.LINE_HEIGHT
    horizontalShowingPercentage = float(width - board.CORNER_WIDTH * 2 - board.LINE_WIDTH) / board.LINE_WIDTH
    board.Lines[board.L].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
    board.Lines[board.R].SetRenderingRect(0, 0, 0, verticalShowingPercentage)
    board.Lines[board.T].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)
    board.Lines[board.B].SetRenderingRect(0, 0, horizontalShowingPercentage, 0)


class ThinBoard(Window):
    CORNER_WIDTH = 16
    CORNER_HEIGHT = 16
    LINE_WIDTH = 16
    LINE_HEIGHT = 16
    BOARD_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.45)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        Window.__init__(self, layer)

        _BuildFlatFrame(self, "d:/quor vuva/ui/pattern/ThinBoard_Corner_", "d:/quor vuva/ui/pattern/ThinBoard_Line_", ".tga")
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

        self.Deco = []
        if CERCEVE_YENI:
            for fileName in ("d:/quor vuva/ui/ingame/deco_l_top.png", "d:/quor vuva/ui/ingame/deco_b_left.png",
                             "d:/quor vuva/ui/ingame/deco_b_right.png", "d:/quor vuva/ui/ingame/deco_r_top.png"):
                deco = ExpandedImageBox()
                deco.AddFlag("not_pick")
                deco.LoadImage(fileName)
                deco.SetParent(self)
                deco.SetPosition(0, 0)
                deco.Show()
                self.Deco.append(deco)

    def __del__(self):
        Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        Window.SetSize(self, width, height)

        _LayOutFlatFrame(self, width, height)
        self.Base.SetSize(width - self.CORNER_WIDTH * 2, height - self.CORNER_HEIGHT * 2)

        if self.Deco:
            # The decorations hang on their corners, so they follow them on every resize.
            for index, corner, x, y in ((0, self.LT, -7, -7), (1, self.LB, -7, -5),
                                        (2, self.RB, -7, -5), (3, self.RT, -7, -7)):
                self.Deco[index].SetParent(self.Corners[corner])
                self.Deco[index].SetPosition(x, y)

    if app.QEL_ENABLE_SEND_TARGET_INFO:
        def ShowCorner(self, corner):
            self.Corners[corner].Show()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def HideCorners(self, corner):
            self.Corners[corner].Hide()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def ShowLine(self, line):
            self.Lines[line].Show()
            self.SetSize(self.GetWidth(), self.GetHeight())

        def HideLine(self, line):
            self.Lines[line].Hide()
            self.SetSize(self.GetWidth(), self.GetHeight())

    def SetAlpha(self, alpha):
        color = grp.GenerateColor(0.0, 0.0, 0.0, alpha)
        self.Base.SetColor(color)

    def ShowInternal(self):
        for deco in self.Deco:
            deco.Show()
        self.Base.Show()
        for wnd in self.Lines:
            wnd.Show()
        for wnd in self.Corners:
            wnd.Show()

    def HideInternal(self):
        for deco in self.Deco:
            deco.Hide()
        self.Base.Hide()
        for wnd in self.Lines:
            wnd.Hide()
        for wnd in self.Corners:
            wnd.Hide()


class ThinBoardCircle(Window):
    CORNER_WIDTH = 4
    CORNER_HEIGHT = 4
    LINE_WIDTH = 4
    LINE_HEIGHT = 4
    BOARD_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.45)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        _BuildFlatFrame(self, "d:/quor vuva/ui/pattern/thinboardcircle/ThinBoard_Corner_",
                        "d:/quor vuva/ui/pattern/thinboardcircle/ThinBoard_Line_", "_Circle.tga")
        self.ButtonText = None
        self.BonusId = 0
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def __del__(self):
        Window.__del__(self)

    def SetSize(self, width, height):
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        Window.SetSize(self, width, height)
        _LayOutFlatFrame(self, width, height)
        self.Base.SetSize(width - self.CORNER_WIDTH * 2, height - self.CORNER_HEIGHT * 2)

    def SetText(self, text):
        if not self.ButtonText:
            textLine = TextLine()
            textLine.SetParent(self)
            textLine.SetPosition(self.GetWidth() // 2, self.GetHeight() // 2)
            textLine.SetVerticalAlignCenter()
            textLine.SetHorizontalAlignCenter()
            textLine.Show()
            self.ButtonText = textLine
        self.ButtonText.SetText(text)

    def GetText(self):
        if not self.ButtonText:
            return ""
        return self.ButtonText.GetText()

    def SetBonusId(self, bnsId):
        self.BonusId = bnsId

    def GetBonusId(self):
        if self.BonusId != 0:
            return self.BonusId
        return None

    def ShowInternal(self):
        self.Base.Show()
        for wnd in self.Lines:
            wnd.Show()
        for wnd in self.Corners:
            wnd.Show()

    def HideInternal(self):
        self.Base.Hide()
        for wnd in self.Lines:
            wnd.Hide()
        for wnd in self.Corners:
            wnd.Hide()


_RENDER_TARGET_EVENTS = ("mouse_click", "mouse_rclick", "mouse_over_in", "mouse_over_out")

if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    class RenderTarget(Window):
        def __init__(self, layer="UI"):
            Window.__init__(self, layer)
            self.eventDict = {}
            self.eventFunc = dict.fromkeys(_RENDER_TARGET_EVENTS)
            self.eventArgs = dict.fromkeys(_RENDER_TARGET_EVENTS)

        def Destroy(self):
            self.eventDict = {}
            self.eventFunc = 0
            self.eventArgs = 0

        def __del__(self):
            Window.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterRenderTarget(self, layer)

        def SetRenderTarget(self, number):
            wndMgr.SetRenderTarget(self.hWnd, number)

        def SetRenderingRect(self, left, top, right, bottom):
            wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

        def OnMouseRightButtonDown(self):
            if self.eventFunc["mouse_rclick"]:
                self.eventFunc["mouse_rclick"](*self.eventArgs["mouse_rclick"])

        def SetEvent(self, func, *args):
            result = args[0] in self.eventFunc
            if result:
                self.eventFunc[args[0]] = func
                self.eventArgs[args[0]] = args

        def OnMouseLeftButtonUp(self):
            if self.eventFunc["mouse_click"]:
                self.eventFunc["mouse_click"](*self.eventArgs["mouse_click"])

        def OnMouseOverIn(self):
            try:
                event = self.eventFunc["mouse_over_in"]
                if event:
                    if self.eventArgs:
                        event(*self.eventArgs["mouse_over_in"])
                    else:
                        event()
            except KeyError:
                pass

        def OnMouseOverOut(self):
            try:
                event = self.eventFunc["mouse_over_out"]
                if event:
                    if self.eventArgs:
                        event(*self.eventArgs["mouse_over_out"])
                    else:
                        event()
            except KeyError:
                pass


def _ClampPos(pos):
    pos = max(0.0, pos)
    return min(1.0, pos)


def _MakeFivePieceThumb(thumb, topName, scaleName, bottomName, middleName):
    top = ImageBox()
    top.SetParent(thumb)
    top.LoadImage(topName)
    top.AddFlag("not_pick")
    top.SetPosition(0, 0)
    top.Show()

    topScale = ExpandedImageBox()
    topScale.SetParent(thumb)
    topScale.SetPosition(0, top.GetHeight())
    topScale.LoadImage(scaleName)
    topScale.AddFlag("not_pick")
    topScale.Show()

    bottom = ImageBox()
    bottom.SetParent(thumb)
    bottom.LoadImage(bottomName)
    bottom.AddFlag("not_pick")
    bottom.Show()

    bottomScale = ExpandedImageBox()
    bottomScale.SetParent(thumb)
    bottomScale.LoadImage(scaleName)
    bottomScale.AddFlag("not_pick")
    bottomScale.Show()

    middle = ExpandedImageBox()
    middle.SetParent(thumb)
    middle.LoadImage(middleName)
    middle.AddFlag("not_pick")
    middle.Show()

    thumb.top = top
    thumb.topScale = topScale
    thumb.bottom = bottom
    thumb.bottomScale = bottomScale
    thumb.middle = middle


def _SizeFivePieceThumb(thumb, height):
    minHeight = thumb.top.GetHeight() + thumb.bottom.GetHeight() + thumb.middle.GetHeight()
    height = max(minHeight, height)
    DragButton.SetSize(thumb, 10, height)

    # The free height goes to the two stretched strips around the middle piece, the odd
    # pixel to the lower one.
    scale = _div(height - minHeight, 2)
    extraScale = 1 if (height - minHeight) % 2 else 0

    thumb.topScale.SetRenderingRect(0, 0, 0, scale - 1)
    thumb.middle.SetPosition(0, thumb.top.GetHeight() + scale)
    thumb.bottomScale.SetPosition(0, thumb.middle.GetBottom())
    thumb.bottomScale.SetRenderingRect(0, 0, 0, scale - 1 + extraScale)
    thumb.bottom.SetPosition(0, height - thumb.bottom.GetHeight())


def _StretchTrack(image, height):
    """Draws the track picture height pixels high. A picture that did not load measures 0 and
    is left as it is: the bar still works without its track."""
    imageHeight = image.GetHeight()
    if not imageHeight:
        return
    image.SetRenderingRect(0, 0, 0, float(height - imageHeight) / float(imageHeight))


class SlimScrollBar(Window):
    SCROLLBAR_WIDTH = 13
    SCROLLBAR_MIDDLE_HEIGHT = 1
    SCROLLBAR_BUTTON_WIDTH = 17
    SCROLLBAR_BUTTON_HEIGHT = 17
    SCROLL_BTN_XDIST = 1
    SCROLL_BTN_YDIST = 2

    class MiddleBar(DragButton):
        def __init__(self):
            DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("NONAME_ScrollBar_MiddleBar")

        def MakeImage(self):
            _MakeFivePieceThumb(self, "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Top_bottom.tga",
                                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_TopScale.tga",
                                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Top_bottom.tga",
                                "d:/quor vuva/ui/pattern/slimscroll/ScrollBar_Middle_Middle.tga")

        def SetSize(self, height):
            _SizeFivePieceThumb(self, height)

    def __init__(self):
        Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.20
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        Window.__del__(self)

    def CreateScrollBar(self):
        middleImage = ExpandedImageBox()
        middleImage.SetParent(self)
        middleImage.AddFlag("not_pick")
        middleImage.SetPosition(0, 1)
        middleImage.LoadImage("d:/quor vuva/ui/pattern/slimscroll/SlimScrollBar_Middle.tga")
        middleImage.Show()
        self.middleImage = middleImage

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(0)
        self.middleBar = middleBar

    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def GetParent(self):
        return self.GetParentProxy()

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLL_BTN_YDIST * 2
        self.middleBar.SetSize(int(pageScale * float(realHeight)))
        self.pageSize = realHeight - self.middleBar.GetHeight()

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = height - self.SCROLL_BTN_YDIST * 2 - self.middleBar.GetHeight()
        _StretchTrack(self.middleImage, height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def SetPos(self, pos, moveEvent=True):
        pos = _ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(newPos) + self.SCROLL_BTN_YDIST)
        if moveEvent == True:  # noqa: E712 - 1 counts as well as True
            self.OnMove()

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLL_BTN_YDIST) / float(self.pageSize)

        if self.eventScroll:
            self.eventScroll(*self.eventArgs)

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        height = self.GetHeight()
        if not height:
            # A bar not sized yet has no track to click on.
            return
        self.SetPos(float(yMouseLocalPosition) / float(height))

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False


class ScrollBar(Window):
    SCROLLBAR_WIDTH = 17
    SCROLLBAR_MIDDLE_HEIGHT = 9
    SCROLLBAR_BUTTON_WIDTH = 17
    SCROLLBAR_BUTTON_HEIGHT = 17
    MIDDLE_BAR_POS = 5
    MIDDLE_BAR_UPPER_PLACE = 3
    MIDDLE_BAR_DOWNER_PLACE = 4
    TEMP_SPACE = MIDDLE_BAR_UPPER_PLACE + MIDDLE_BAR_DOWNER_PLACE

    class MiddleBar(DragButton):
        def __init__(self):
            DragButton.__init__(self)
            self.AddFlag("movable")

        def MakeImage(self):
            top = ImageBox()
            top.SetParent(self)
            top.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Top.tga")
            top.SetPosition(0, 0)
            top.AddFlag("not_pick")
            top.Show()
            bottom = ImageBox()
            bottom.SetParent(self)
            bottom.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Bottom.tga")
            bottom.AddFlag("not_pick")
            bottom.Show()
            middle = ExpandedImageBox()
            middle.SetParent(self)
            middle.LoadImage("d:/quor vuva/ui/pattern/ScrollBar_Middle.tga")
            middle.SetPosition(0, 4)
            middle.AddFlag("not_pick")
            middle.Show()
            self.top = top
            self.bottom = bottom
            self.middle = middle

        def SetSize(self, height):
            height = max(12, height)
            DragButton.SetSize(self, 10, height)
            self.bottom.SetPosition(0, height - 4)
            height -= 12
            self.middle.SetRenderingRect(0, 0, 0, height / 4.0)

    def __init__(self):
        Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = _MakeNoneEvent()
        self.lockFlag = False
        self.scrollStep = 0.20
        self.CreateScrollBar()

    def __del__(self):
        Window.__del__(self)

    def CreateScrollBar(self):
        barSlot = Bar3D()
        barSlot.SetParent(self)
        barSlot.AddFlag("not_pick")
        barSlot.Show()

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)

        upButton = Button()
        upButton.SetParent(self)
        upButton.SetEvent(__mem_func__(self.OnUp))
        upButton.SetUpVisual("d:/quor vuva/ui/public/scrollbar_up_button_01.sub")
        upButton.SetOverVisual("d:/quor vuva/ui/public/scrollbar_up_button_02.sub")
        upButton.SetDownVisual("d:/quor vuva/ui/public/scrollbar_up_button_03.sub")
        upButton.Show()

        downButton = Button()
        downButton.SetParent(self)
        downButton.SetEvent(__mem_func__(self.OnDown))
        downButton.SetUpVisual("d:/quor vuva/ui/public/scrollbar_down_button_01.sub")
        downButton.SetOverVisual("d:/quor vuva/ui/public/scrollbar_down_button_02.sub")
        downButton.SetDownVisual("d:/quor vuva/ui/public/scrollbar_down_button_03.sub")
        downButton.Show()

        self.upButton = upButton
        self.downButton = downButton
        self.middleBar = middleBar
        self.barSlot = barSlot

        self.SCROLLBAR_WIDTH = self.upButton.GetWidth()
        self.SCROLLBAR_MIDDLE_HEIGHT = self.middleBar.GetHeight()
        self.SCROLLBAR_BUTTON_WIDTH = self.upButton.GetWidth()
        self.SCROLLBAR_BUTTON_HEIGHT = self.upButton.GetHeight()

    if app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.SetPos(self.curPos - _div(self.scrollStep, 4))
                return True
            elif delta < 0:
                self.SetPos(self.curPos + _div(self.scrollStep, 4))
                return True
            return False

    @WindowDestroy
    def Destroy(self):
        self.middleBar = None
        self.upButton = None
        self.downButton = None
        self.eventScroll = _MakeNoneEvent()

    def SetScrollEvent(self, event):
        self.eventScroll = event

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2
        self.SCROLLBAR_MIDDLE_HEIGHT = max(12, int(pageScale * float(realHeight)))
        self.middleBar.SetSize(self.SCROLLBAR_MIDDLE_HEIGHT)
        self.pageSize = (self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.SCROLLBAR_MIDDLE_HEIGHT -
                         self.TEMP_SPACE)

    def SetScrollBarSize(self, height):
        self.pageSize = height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.SCROLLBAR_MIDDLE_HEIGHT - self.TEMP_SPACE
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.upButton.SetPosition(0, 0)
        self.downButton.SetPosition(0, height - self.SCROLLBAR_BUTTON_HEIGHT)
        self.middleBar.SetRestrictMovementArea(self.MIDDLE_BAR_POS,
                                               self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE,
                                               self.MIDDLE_BAR_POS + 2,
                                               height - self.SCROLLBAR_BUTTON_HEIGHT * 2 - self.TEMP_SPACE)
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS, 0)
        self.UpdateBarSlot()

    def UpdateBarSlot(self):
        self.barSlot.SetPosition(0, self.SCROLLBAR_BUTTON_HEIGHT)
        self.barSlot.SetSize(self.GetWidth() - 2, self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2 - 2)

    if app.ENABLE_ZUBSHOP_RENEWAL:
        def UpdateScrollbarLenght(self, scrollableSpace):
            scrollHeight = self.GetHeight() - self.SCROLLBAR_BUTTON_HEIGHT * 2
            contentHeight = max(scrollableSpace, scrollHeight)
            ratio = float(contentHeight) / max(scrollHeight, 1)
            pageScale = max(1.0 / max(ratio, 1.0), 0.08)
            self.SetMiddleBarSize(pageScale)
            if scrollHeight > 80:
                self.SetScrollStep(pageScale / 3.0)
            else:
                self.SetScrollStep(0.5)

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos):
        pos = _ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.MIDDLE_BAR_POS,
                                   int(newPos) + self.SCROLLBAR_BUTTON_HEIGHT + self.MIDDLE_BAR_UPPER_PLACE)
        self.OnMove()

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLLBAR_BUTTON_HEIGHT - self.MIDDLE_BAR_UPPER_PLACE) / float(self.pageSize)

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


class ScrollBarBrown(Window):
    SCROLLBAR_WIDTH = 10
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2

    class MiddleBar(DragButton):
        def __init__(self):
            DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("NONAME_ScrollBar_MiddleBar")

        def MakeImage(self):
            _MakeFivePieceThumb(self, "scrollbar_ex/scrollbar_top.tga", "scrollbar_ex/scrollbar_scale.tga",
                                "scrollbar_ex/scrollbar_bottom.tga", "scrollbar_ex/scrollbar_mid.tga")

        def SetSize(self, height):
            _SizeFivePieceThumb(self, height)

    def __init__(self):
        Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.20
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        Window.__del__(self)

    def CreateScrollBar(self):
        topImage = ExpandedImageBox()
        topImage.SetParent(self)
        topImage.AddFlag("not_pick")
        topImage.LoadImage("scrollbar_ex/scroll_top.tga")
        topImage.Show()

        bottomImage = ExpandedImageBox()
        bottomImage.SetParent(self)
        bottomImage.AddFlag("not_pick")
        bottomImage.LoadImage("scrollbar_ex/scroll_bottom.tga")
        bottomImage.Show()

        middleImage = ExpandedImageBox()
        middleImage.SetParent(self)
        middleImage.AddFlag("not_pick")
        middleImage.SetPosition(0, topImage.GetHeight())
        middleImage.LoadImage("scrollbar_ex/scroll_mid.tga")
        middleImage.Show()

        self.topImage = topImage
        self.bottomImage = bottomImage
        self.middleImage = middleImage

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)
        self.middleBar = middleBar

    @WindowDestroy
    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def SetMiddleBarSize(self, pageScale):
        realHeight = self.GetHeight() - self.SCROLL_BTN_YDIST * 2
        self.middleBar.SetSize(int(pageScale * float(realHeight)))
        self.pageSize = realHeight - self.middleBar.GetHeight()

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = height - self.SCROLL_BTN_YDIST * 2 - self.middleBar.GetHeight()
        _StretchTrack(self.middleImage, height - self.SCROLL_BTN_YDIST * 2)
        self.bottomImage.SetPosition(0, height - self.bottomImage.GetHeight())
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos, moveEvent=True):
        pos = _ClampPos(pos)
        newPos = float(self.pageSize) * pos
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(newPos) + self.SCROLL_BTN_YDIST)
        if moveEvent == True:  # noqa: E712 - 1 counts as well as True
            self.OnMove()

    def OnMove(self):
        if self.lockFlag:
            return
        if 0 == self.pageSize:
            return

        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(yLocal - self.SCROLL_BTN_YDIST) / float(self.pageSize)

        if self.eventScroll:
            self.eventScroll(*self.eventArgs)

    def OnMouseLeftButtonDown(self):
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        height = self.GetHeight()
        if not height:
            # A bar not sized yet has no track to click on.
            return
        self.SetPos(float(yMouseLocalPosition) / float(height))

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False

    if app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.SetPos(self.curPos - _div(self.scrollStep, 4))
                return True
            elif delta < 0:
                self.SetPos(self.curPos + _div(self.scrollStep, 4))
                return True
            return False


class ThinScrollBar(ScrollBar):
    def CreateScrollBar(self):
        _MakeThinParts(self, ("d:/quor vuva/ui/public/scrollbar_thin_middle_button_01.sub",
                              "d:/quor vuva/ui/public/scrollbar_thin_middle_button_02.sub",
                              "d:/quor vuva/ui/public/scrollbar_thin_middle_button_03.sub"),
                       ("d:/quor vuva/ui/public/scrollbar_thin_up_button_01.sub",
                        "d:/quor vuva/ui/public/scrollbar_thin_up_button_02.sub",
                        "d:/quor vuva/ui/public/scrollbar_thin_up_button_03.sub"),
                       ("d:/quor vuva/ui/public/scrollbar_thin_down_button_01.sub",
                        "d:/quor vuva/ui/public/scrollbar_thin_down_button_02.sub",
                        "d:/quor vuva/ui/public/scrollbar_thin_down_button_03.sub"))

    def UpdateBarSlot(self):
        pass


class SmallThinScrollBar(ScrollBar):
    def CreateScrollBar(self):
        _MakeThinParts(self, ("d:/quor vuva/ui/public/scrollbar_small_thin_middle_button_01.sub",) * 3,
                       ("d:/quor vuva/ui/public/scrollbar_small_thin_up_button_01.sub",
                        "d:/quor vuva/ui/public/scrollbar_small_thin_up_button_02.sub",
                        "d:/quor vuva/ui/public/scrollbar_small_thin_up_button_03.sub"),
                       ("d:/quor vuva/ui/public/scrollbar_small_thin_down_button_01.sub",
                        "d:/quor vuva/ui/public/scrollbar_small_thin_down_button_02.sub",
                        "d:/quor vuva/ui/public/scrollbar_small_thin_down_button_03.sub"))

    def UpdateBarSlot(self):
        pass


def _MakeThinParts(bar, thumbVisuals, upVisuals, downVisuals):
    """The thin bars: a picture-button thumb without track or gaps, and their own buttons."""
    middleBar = bar.MiddleBar()
    middleBar.SetParent(bar)
    middleBar.SetMoveEvent(__mem_func__(bar.OnMove))
    middleBar.Show()
    middleBar.SetUpVisual(thumbVisuals[0])
    middleBar.SetOverVisual(thumbVisuals[1])
    middleBar.SetDownVisual(thumbVisuals[2])

    upButton = Button()
    upButton.SetParent(bar)
    upButton.SetUpVisual(upVisuals[0])
    upButton.SetOverVisual(upVisuals[1])
    upButton.SetDownVisual(upVisuals[2])
    upButton.SetEvent(__mem_func__(bar.OnUp))
    upButton.Show()

    downButton = Button()
    downButton.SetParent(bar)
    downButton.SetUpVisual(downVisuals[0])
    downButton.SetOverVisual(downVisuals[1])
    downButton.SetDownVisual(downVisuals[2])
    downButton.SetEvent(__mem_func__(bar.OnDown))
    downButton.Show()

    bar.middleBar = middleBar
    bar.upButton = upButton
    bar.downButton = downButton

    bar.SCROLLBAR_WIDTH = upButton.GetWidth()
    bar.SCROLLBAR_MIDDLE_HEIGHT = middleBar.GetHeight()
    bar.SCROLLBAR_BUTTON_WIDTH = upButton.GetWidth()
    bar.SCROLLBAR_BUTTON_HEIGHT = upButton.GetHeight()
    bar.MIDDLE_BAR_POS = 0
    bar.MIDDLE_BAR_UPPER_PLACE = 0
    bar.MIDDLE_BAR_DOWNER_PLACE = 0
    bar.TEMP_SPACE = 0


class SliderBar(Window):
    def __init__(self):
        Window.__init__(self)
        self.curPos = 1.0
        self.pageSize = 1.0
        self.eventChange = None
        self.__CreateBackGroundImage()
        self.__CreateCursor()

    def __del__(self):
        Window.__del__(self)

    def __CreateBackGroundImage(self):
        img = ImageBox()
        img.SetParent(self)
        img.LoadImage("d:/quor vuva/ui/game/windows/sliderbar.sub")
        img.Show()
        self.backGroundImage = img
        self.SetSize(self.backGroundImage.GetWidth(), self.backGroundImage.GetHeight())

    def __CreateCursor(self):
        cursor = DragButton()
        cursor.AddFlag("movable")
        cursor.AddFlag("restrict_y")
        cursor.SetParent(self)
        cursor.SetMoveEvent(__mem_func__(self.__OnMove))
        cursor.SetUpVisual("d:/quor vuva/ui/game/windows/sliderbar_cursor.sub")
        cursor.SetOverVisual("d:/quor vuva/ui/game/windows/sliderbar_cursor.sub")
        cursor.SetDownVisual("d:/quor vuva/ui/game/windows/sliderbar_cursor.sub")
        cursor.Show()
        self.cursor = cursor

        self.cursor.SetRestrictMovementArea(0, 0, self.backGroundImage.GetWidth(), 0)
        self.pageSize = self.backGroundImage.GetWidth() - self.cursor.GetWidth()

    def __OnMove(self):
        if not self.pageSize:
            # The cursor is as wide as the track (its pictures did not load): there is no
            # travel to measure the cursor against.
            return
        (xLocal, yLocal) = self.cursor.GetLocalPosition()
        self.curPos = float(xLocal) / float(self.pageSize)
        if self.eventChange:
            self.eventChange()

    def SetSliderPos(self, pos):
        self.curPos = pos
        self.cursor.SetPosition(int(self.pageSize * pos), 0)

    def GetSliderPos(self):
        return self.curPos

    def SetEvent(self, event):
        self.eventChange = event

    def Enable(self):
        self.cursor.Show()

    def Disable(self):
        self.cursor.Hide()


class SliderBarGameOption(Window):
    def __init__(self):
        Window.__init__(self)
        self.curPos = 1.0
        self.pageSize = 1.0
        self.eventChange = None
        self.__CreateBackGroundImage()
        self.__CreateCursor()

    def __del__(self):
        Window.__del__(self)

    def __CreateBackGroundImage(self):
        img = ImageBox()
        img.SetParent(self)
        img.LoadImage("d:/quor vuva/ui/game/windows/slidebar01.png")
        img.Show()
        self.backGroundImage = img
        self.SetSize(self.backGroundImage.GetWidth(), self.backGroundImage.GetHeight())

    def __CreateCursor(self):
        cursor = DragButton()
        cursor.AddFlag("movable")
        cursor.AddFlag("restrict_y")
        cursor.SetParent(self)
        cursor.SetMoveEvent(__mem_func__(self.__OnMove))
        cursor.SetUpVisual("d:/quor vuva/ui/game/windows/slidebar_button01.tga")
        cursor.SetOverVisual("d:/quor vuva/ui/game/windows/slidebar_button01.tga")
        cursor.SetDownVisual("d:/quor vuva/ui/game/windows/slidebar_button02.tga")
        cursor.Show()
        self.cursor = cursor

        self.cursor.SetRestrictMovementArea(0, 0, self.backGroundImage.GetWidth(), 0)
        self.pageSize = self.backGroundImage.GetWidth() - self.cursor.GetWidth()

    def __OnMove(self):
        if not self.pageSize:
            # The cursor is as wide as the track (its pictures did not load): there is no
            # travel to measure the cursor against.
            return
        (xLocal, yLocal) = self.cursor.GetLocalPosition()
        self.curPos = float(xLocal) / float(self.pageSize)
        if self.eventChange:
            self.eventChange()

    def SetSliderPos(self, pos):
        self.curPos = pos
        self.cursor.SetPosition(int(self.pageSize * pos), 0)

    def GetSliderPos(self):
        return self.curPos

    def SetEvent(self, event):
        self.eventChange = event

    def Enable(self):
        self.cursor.Show()

    def Disable(self):
        self.cursor.Hide()


if app.QEL_ENABLE_AUTO_HUNT:
    class SliderBarHunt(Window):
        def __init__(self):
            Window.__init__(self)
            self.curPos = 1.0
            self.pageSize = 1.0
            self.eventChange = None
            self.__CreateBackGroundImage()
            self.__CreateCursor()

        def __del__(self):
            Window.__del__(self)

        def __CreateBackGroundImage(self):
            img = ImageBox()
            img.SetParent(self)
            img.LoadImage("auto_hunt/slider_bg.png")
            img.Show()
            self.backGroundImage = img
            self.SetSize(self.backGroundImage.GetWidth(), self.backGroundImage.GetHeight())

        def __CreateCursor(self):
            cursor = DragButton()
            cursor.AddFlag("movable")
            cursor.AddFlag("restrict_y")
            cursor.SetParent(self)
            cursor.SetMoveEvent(__mem_func__(self.__OnMove))
            cursor.SetUpVisual("auto_hunt/slider.png")
            cursor.SetOverVisual("auto_hunt/slider.png")
            cursor.SetDownVisual("auto_hunt/slider.png")
            cursor.Show()
            self.cursor = cursor

            backgroundWidth = self.backGroundImage.GetWidth()
            self.pageSize = backgroundWidth - self.cursor.GetWidth() - 4
            self.cursor.SetRestrictMovementArea(2, 0, backgroundWidth - 2 - 2, 10)

        def __OnMove(self):
            if not self.pageSize:
                return
            (xLocal, yLocal) = self.cursor.GetLocalPosition()
            self.curPos = float(xLocal - 2) / float(self.pageSize)
            if self.eventChange:
                self.eventChange()

        def SetSliderPos(self, pos):
            self.curPos = pos
            self.cursor.SetPosition(int(self.pageSize * pos) + 2, 3)

        def GetSliderPos(self):
            return self.curPos

        def SetEvent(self, event):
            self.eventChange = event

        def Enable(self):
            self.cursor.Show()

        def Disable(self):
            self.cursor.Hide()


class ListBox(Window):
    """Numbered text lines, one selection, scrolled by whole lines: basePos is the first line
    shown. The line under the mouse gets a light bar, the selected line a blue one."""

    TEMPORARY_PLACE = 3

    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        self.overLine = -1
        self.selectedLine = -1
        self.width = 0
        self.height = 0
        self.stepSize = 17
        self.basePos = 0
        self.showLineCount = 0
        self.itemCenterAlign = True
        self.itemList = []
        self.keyDict = {}
        self.textDict = {}
        self.event = _MakeNoneEvent()

    def __del__(self):
        Window.__del__(self)

    def SetWidth(self, width):
        self.SetSize(width, self.height)

    def SetSize(self, width, height):
        Window.SetSize(self, width, height)
        self.width = width
        self.height = height

    def SetTextCenterAlign(self, flag):
        self.itemCenterAlign = flag

    def SetBasePos(self, pos):
        self.basePos = pos
        self._LocateItem()

    def ClearItem(self):
        self.keyDict = {}
        self.textDict = {}
        self.itemList = []
        self.overLine = -1
        self.selectedLine = -1

    def InsertItem(self, number, text):
        self.keyDict[len(self.itemList)] = number
        self.textDict[len(self.itemList)] = text

        textLine = TextLine()
        textLine.SetParent(self)
        textLine.SetText(text)
        textLine.Show()

        if self.itemCenterAlign:
            textLine.SetWindowHorizontalAlignCenter()
            textLine.SetHorizontalAlignCenter()

        self.itemList.append(textLine)

        self._LocateItem()

    def ChangeItem(self, number, text):
        for key, value in self.keyDict.items():
            if value == number:
                self.textDict[key] = text
                self.itemList[key].SetText(text)
                return

    def LocateItem(self):
        self._LocateItem()

    def _LocateItem(self):
        skipCount = self.basePos
        yPos = 0
        self.showLineCount = 0

        for textLine in self.itemList:
            textLine.Hide()

            # The old runtime counted any basePos down against 0, numbers below everything else.
            if _compare(skipCount, 0) > 0:
                skipCount -= 1
                continue

            if localeInfo.IsARABIC():
                w, h = textLine.GetTextSize()
                textLine.SetPosition(w + 10, yPos + 3)
            else:
                textLine.SetPosition(0, yPos + 3)

            yPos += self.stepSize

            if yPos <= self.GetHeight():
                self.showLineCount += 1
                textLine.Show()

    def ArrangeItem(self):
        self.SetSize(self.width, len(self.itemList) * self.stepSize)
        self._LocateItem()

    def GetViewItemCount(self):
        return int(_div(self.GetHeight(), self.stepSize))

    def GetItemCount(self):
        return len(self.itemList)

    def SetEvent(self, event):
        self.event = event

    def SelectItem(self, line):
        if line not in self.keyDict:
            return

        if line == self.selectedLine:
            return

        self.selectedLine = line
        self.event(self.keyDict.get(line, 0), self.textDict.get(line, "None"))

    def GetSelectedItem(self):
        return self.keyDict.get(self.selectedLine, 0)

    def OnMouseLeftButtonDown(self):
        pass

    def OnMouseLeftButtonUp(self):
        if self.overLine >= 0:
            self.SelectItem(self.overLine + self.basePos)

    def OnUpdate(self):
        self.overLine = -1

        if not self.IsIn():
            return

        x, y = self.GetGlobalPosition()
        height = self.GetHeight()
        xMouse, yMouse = wndMgr.GetMousePosition()

        if yMouse - y < height - 1:
            self.overLine = _div(yMouse - y, self.stepSize)

            if self.overLine < 0:
                self.overLine = -1
            if self.overLine >= len(self.itemList):
                self.overLine = -1

    def OnRender(self):
        xRender, yRender = self.GetGlobalPosition()
        yRender -= self.TEMPORARY_PLACE
        widthRender = self.width
        heightRender = self.stepSize
        # One regional edition draws no bar over a line numbered -1.
        skipUnnumbered = localeInfo.IsDORV10()

        if -1 != self.overLine and not (skipUnnumbered and self.keyDict[self.overLine] == -1):
            grp.SetColor(HALF_WHITE_COLOR)
            grp.RenderBar(xRender + 2, yRender + self.overLine * self.stepSize + 4, widthRender - 3, heightRender)

        if -1 != self.selectedLine and not (skipUnnumbered and self.keyDict[self.selectedLine] == -1):
            if _compare(self.selectedLine, self.basePos) >= 0 and \
                    self.selectedLine - self.basePos < self.showLineCount:
                grp.SetColor(SELECT_COLOR)
                grp.RenderBar(xRender + 2, yRender + (self.selectedLine - self.basePos) * self.stepSize + 4,
                              widthRender - 3, heightRender)


class ListBox2(ListBox):
    """The text list laid out in columns of rowCount lines, every line shown at once; the
    columns share the list's width."""

    def __init__(self, *args, **kwargs):
        ListBox.__init__(self, *args, **kwargs)
        self.rowCount = 10
        self.barWidth = 0
        self.colCount = 0

    def SetRowCount(self, rowCount):
        self.rowCount = rowCount

    def SetSize(self, width, height):
        ListBox.SetSize(self, width, height)
        self._RefreshForm()

    def ClearItem(self):
        ListBox.ClearItem(self)
        self._RefreshForm()

    def InsertItem(self, *args, **kwargs):
        ListBox.InsertItem(self, *args, **kwargs)
        self._RefreshForm()

    def OnUpdate(self):
        self.overLine = self._CalcPointIndex(wndMgr.GetMousePosition())

    def OnRender(self):
        x, y = self.GetGlobalPosition()
        pos = (x + 2, y + 2)

        if -1 != self.overLine:
            grp.SetColor(HALF_WHITE_COLOR)
            self._RenderBar(pos, self.overLine)

        if -1 != self.selectedLine:
            if _compare(self.selectedLine, self.basePos) >= 0 and \
                    self.selectedLine - self.basePos < self.showLineCount:
                grp.SetColor(SELECT_COLOR)
                self._RenderBar(pos, self.selectedLine - self.basePos)

    def _CalcPointIndex(self, mpos):
        if self.IsIn():
            px, py = mpos
            gx, gy = self.GetGlobalPosition()
            lx, ly = px - gx, py - gy

            col = _div(lx, self.barWidth)
            row = _div(ly, self.stepSize)
            idx = col * self.rowCount + row
            if 0 <= col < self.colCount and 0 <= row < self.rowCount and 0 <= idx < len(self.itemList):
                return idx

        return -1

    def _CalcRenderPos(self, pos, idx):
        x, y = pos
        row = idx % self.rowCount
        col = _div(idx, self.rowCount)
        return (x + col * self.barWidth, y + row * self.stepSize)

    def _RenderBar(self, basePos, idx):
        x, y = self._CalcRenderPos(basePos, idx)
        grp.RenderBar(x, y, self.barWidth - 3, self.stepSize)

    def _LocateItem(self):
        pos = (0, self.TEMPORARY_PLACE)

        self.showLineCount = 0
        for textLine in self.itemList:
            x, y = self._CalcRenderPos(pos, self.showLineCount)
            textLine.SetPosition(x, y)
            textLine.Show()

            self.showLineCount += 1

    def _RefreshForm(self):
        if len(self.itemList) % self.rowCount:
            self.colCount = _div(len(self.itemList), self.rowCount) + 1
        else:
            self.colCount = _div(len(self.itemList), self.rowCount)

        if self.colCount:
            self.barWidth = _div(self.width, self.colCount)
        else:
            self.barWidth = self.width


def _RenderSunkenPanel(x, y, width, height, brightEdges=True):
    """A black panel with dark top and left edges and, unless told otherwise, bright bottom and
    right ones: it looks sunken."""
    grp.SetColor(BACKGROUND_COLOR)
    grp.RenderBar(x, y, width, height)
    grp.SetColor(DARK_COLOR)
    grp.RenderLine(x, y, width, 0)
    grp.RenderLine(x, y, 0, height)
    if not brightEdges:
        return
    grp.SetColor(BRIGHT_COLOR)
    grp.RenderLine(x, y + height, width, 0)
    grp.RenderLine(x + width, y, 0, height)


def _RenderComboHover(comboBox):
    """The light bar while the mouse is over a combo box, brighter while it is pressed."""
    if not comboBox.isOver:
        return
    grp.SetColor(HALF_WHITE_COLOR)
    grp.RenderBar(comboBox.x + 2, comboBox.y + 3, comboBox.width - 3, comboBox.height - 5)
    if comboBox.isSelected:
        grp.SetColor(WHITE_COLOR)
        grp.RenderBar(comboBox.x + 2, comboBox.y + 3, comboBox.width - 3, comboBox.height - 5)


def _BuildComboBoxParts(comboBox):
    """The shown text, the place-holder item text, and the hidden drop-down list."""
    comboBox.textLine = MakeTextLine(comboBox)
    comboBox.textLine.SetText(localeInfo.UI_ITEM)

    comboBox.listBox = comboBox.ListBoxWithBoard("TOP_MOST")
    comboBox.listBox.SetPickAlways()
    comboBox.listBox.SetParent(comboBox)
    comboBox.listBox.SetEvent(__mem_func__(comboBox.OnSelectItem))
    comboBox.listBox.Hide()


class ComboBox(Window):
    """A bar showing one line of text; a click opens a list of choices under it, and a choice
    closes the list and reports the chosen line's number."""

    class ListBoxWithBoard(ListBox):
        def __init__(self, layer):
            ListBox.__init__(self, layer)

        def OnRender(self):
            xRender, yRender = self.GetGlobalPosition()
            yRender -= self.TEMPORARY_PLACE
            widthRender = self.width
            heightRender = self.height + self.TEMPORARY_PLACE * 2
            _RenderSunkenPanel(xRender, yRender, widthRender, heightRender)
            ListBox.OnRender(self)

    def __init__(self):
        Window.__init__(self)
        self.x = 0
        self.y = 0
        self.width = 0
        self.height = 0
        self.isSelected = False
        self.isOver = False
        self.isListOpened = False
        self.event = _MakeNoneEvent()
        self.enable = True
        _BuildComboBoxParts(self)

    def __del__(self):
        Window.__del__(self)

    @WindowDestroy
    def Destroy(self):
        self.textLine = None
        self.listBox = None

    def SetPosition(self, x, y):
        Window.SetPosition(self, x, y)
        self.x = x
        self.y = y
        self.__ArrangeListBox()

    def SetSize(self, width, height):
        Window.SetSize(self, width, height)
        self.width = width
        self.height = height
        self.textLine.UpdateRect()
        self.__ArrangeListBox()

    def __ArrangeListBox(self):
        _ui_combobox.ArrangeListBox(self)

    Enable = _ui_combobox.Enable
    Disable = _ui_combobox.Disable
    SetEvent = _ui_combobox.SetEvent
    ClearItem = _ui_combobox.ClearItem
    InsertItem = _ui_combobox.InsertItem
    SetCurrentItem = _ui_combobox.SetCurrentItem
    SelectItem = _ui_combobox.SelectItem
    OnSelectItem = _ui_combobox.OnSelectItem
    CloseListBox = _ui_combobox.CloseListBox
    OnMouseLeftButtonDown = _ui_combobox.OnMouseLeftButtonDown

    def OnMouseLeftButtonUp(self):
        _ui_combobox.ToggleListBox(self, self.__ArrangeListBox)

    OnUpdate = _ui_combobox.OnUpdate

    def OnRender(self):
        self.x, self.y = self.GetGlobalPosition()
        _RenderSunkenPanel(self.x, self.y, self.width, self.height)
        _RenderComboHover(self)


class ScriptWindow(Window):
    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        self.Children = []
        self.ElementDictionary = {}

    def __del__(self):
        Window.__del__(self)

    def ClearDictionary(self):
        if ENABLE_RECURSIVE_UI_DESTROY and hasattr(self, "Children"):
            for child in list(self.Children):
                if hasattr(child, "Destroy"):
                    child.Destroy()
            self.Children = []
        self.Children = []
        self.ElementDictionary = {}

    def InsertChild(self, name, child):
        self.ElementDictionary[name] = child

    def IsChild(self, name):
        return name in self.ElementDictionary

    def GetChild(self, name):
        return self.ElementDictionary[name]

    def GetChild2(self, name):
        return self.ElementDictionary.get(name, None)


# The layout type words in the order they are tested: widget class, element loader, and the app
# switch that must be on for the word to count (None: always).
_LAYOUT_TYPES = (
    ("window", "ScriptWindow", "LoadElementWindow", None),
    ("button", "Button", "LoadElementButton", None),
    ("radio_button", "RadioButton", "LoadElementButton", None),
    ("toggle_button", "ToggleButton", "LoadElementButton", None),
    ("mark", "MarkBox", "LoadElementMark", None),
    ("image", "ImageBox", "LoadElementImage", None),
    ("expanded_image", "ExpandedImageBox", "LoadElementExpandedImage", None),
    ("ani_image", "AniImageBox", "LoadElementAniImage", None),
    ("slot", "SlotWindow", "LoadElementSlot", None),
    ("candidate_list", "CandidateListBox", "LoadElementCandidateList", None),
    ("grid_table", "GridSlotWindow", "LoadElementGridTable", None),
    ("text", "TextLine", "LoadElementText", None),
    ("editline", "EditLine", "LoadElementEditLine", None),
    ("editline_new", "EditLineNew", "LoadElementEditLine", None),
    ("titlebar", "TitleBar", "LoadElementTitleBar", None),
    ("horizontalbar", "HorizontalBar", "LoadElementHorizontalBar", None),
    ("board", "Board", "LoadElementBoard", None),
    ("board_with_titlebar", "BoardWithTitleBar", "LoadElementBoardWithTitleBar", None),
    ("thinboard", "ThinBoard", "LoadElementThinBoard", None),
    ("thinboard_circle", "ThinBoardCircle", "LoadElementThinBoard", None),
    ("box", "Box", "LoadElementBox", None),
    ("bar", "Bar", "LoadElementBar", None),
    ("line", "Line", "LoadElementLine", None),
    ("slotbar", "SlotBar", "LoadElementSlotBar", None),
    ("gauge", "Gauge", "LoadElementGauge", None),
    ("scrollbar", "ScrollBar", "LoadElementScrollBar", None),
    ("scrollbar_brown", "ScrollBarBrown", "LoadElementScrollBar", None),
    ("thin_scrollbar", "ThinScrollBar", "LoadElementScrollBar", None),
    ("small_thin_scrollbar", "SmallThinScrollBar", "LoadElementScrollBar", None),
    ("sliderbar", "SliderBar", "LoadElementSliderBar", None),
    ("sliderbar_game_option", "SliderBarGameOption", "LoadElementSliderBar", None),
    ("listbox", "ListBox", "LoadElementListBox", None),
    ("listbox_new", "ListBoxNew", "LoadElementListBox", None),
    ("checkboxbiolog", "CheckBoxBiolog", "LoadElementCheckBox", "QEL_ENABLE_BIOLOG_SYSTEM"),
    ("checkboxbiologmessage", "CheckBoxBiologMessage", "LoadElementCheckBox", "QEL_ENABLE_BIOLOG_SYSTEM"),
    ("listbox2", "ListBox2", "LoadElementListBox2", None),
    ("listboxex", "ListBoxEx", "LoadElementListBoxEx", None),
    ("circle", "Circle", "LoadElementCircle", "ENABLE_UI_CIRCLE"),
    ("editline_centered", "EditLineCentered", "LoadElementEditLine", None),
    ("cool_text", "CoolRefreshTextLine", "LoadElementText", None),
)

# What a layout file may import while it runs in the sandbox.
_LAYOUT_FILE_MODULES = ["uiScriptLocale", "uiScriptNames", "localeInfo", "sys", "item", "app", "player", "utils"]

# The names a layout reads: from uiScriptNames, or a layout from the packs from its namespace.
_LAYOUT_BUILTIN_NAMES = uiScriptNames.NAMES


def _FindLayoutType(Type):
    for word, className, loaderName, switch in _LAYOUT_TYPES:
        if switch is not None and not getattr(app, switch, 0):
            continue
        if word == Type:
            return globals()[className], loaderName
    return None


def _ExtraCythonEnabled():
    import builtins
    return getattr(builtins, "QEL_ENABLE_EXTRA_CYTHON", 0)


def _DragonSoulEquipmentSlotStart():
    """None while the player module is not there: the name is then left out of the layout
    namespace, with one note."""
    try:
        import player
    except ImportError:
        _NoteOnce("ui.PythonScriptLoader: the player module is not available yet: "
                  "DRAGON_SOUL_EQUIPMENT_SLOT_START is left out of the layout names")
        return None
    return player.DRAGON_SOUL_EQUIPMENT_SLOT_START


def _ImportLayoutModule(modname):
    """Runs a built-in layout module's body anew, so that each load gets fresh dictionaries."""
    import uiscriptlib
    for name in [name for name in sys.modules if name.lower() == modname.lower()]:
        del sys.modules[name]
    return uiscriptlib.moduleImport(modname)


class PythonScriptLoader(object):
    BODY_KEY_LIST = ("x", "y", "width", "height")
    if app.ENABLE_UI_CIRCLE:
        CIRCLE_KEY_LIST = ("radius", "color")
    DEFAULT_KEY_LIST = ("type", "x", "y")
    WINDOW_KEY_LIST = ("width", "height")
    IMAGE_KEY_LIST = ("image",)
    EXPANDED_IMAGE_KEY_LIST = ("image",)
    ANI_IMAGE_KEY_LIST = ("images",)
    SLOT_KEY_LIST = ("width", "height", "slot")
    CANDIDATE_LIST_KEY_LIST = ("item_step", "item_xsize", "item_ysize")
    GRID_TABLE_KEY_LIST = ("start_index", "x_count", "y_count", "x_step", "y_step")
    EDIT_LINE_KEY_LIST = ("width", "height", "input_limit")
    COMBO_BOX_KEY_LIST = ("width", "height", "item")
    TITLE_BAR_KEY_LIST = ("width",)
    HORIZONTAL_BAR_KEY_LIST = ("width",)
    BOARD_KEY_LIST = ("width", "height")
    BOARD_WITH_TITLEBAR_KEY_LIST = ("width", "height", "title")
    BOX_KEY_LIST = ("width", "height")
    BAR_KEY_LIST = ("width", "height")
    LINE_KEY_LIST = ("width", "height")
    SLOTBAR_KEY_LIST = ("width", "height")
    GAUGE_KEY_LIST = ("width", "color")
    SCROLLBAR_KEY_LIST = ("size",)
    LIST_BOX_KEY_LIST = ("width", "height")


    def __init__(self):
        self.Clear()

    def Clear(self):
        self.ScriptDictionary = {"SCREEN_WIDTH": wndMgr.GetScreenWidth(), "SCREEN_HEIGHT": wndMgr.GetScreenHeight()}
        self.InsertFunction = 0

    def LoadScriptFile(self, window, FileName):
        import exception
        import os
        import builtins
        import utils
        import chr

        self.Clear()

        print("===== Load Script File : %s" % FileName)

        sandbox = utils.Sandbox(True, list(_LAYOUT_FILE_MODULES))

        self.ScriptDictionary["PLAYER_NAME_MAX_LEN"] = chr.PLAYER_NAME_MAX_LEN
        dragonSoulStart = _DragonSoulEquipmentSlotStart()
        if dragonSoulStart is not None:
            self.ScriptDictionary["DRAGON_SOUL_EQUIPMENT_SLOT_START"] = dragonSoulStart
        self.ScriptDictionary["LOCALE_PATH"] = app.GetLocalePath()

        extraCython = _ExtraCythonEnabled()
        if extraCython:
            def GetModName(filename):
                return os.path.splitext(os.path.basename(filename))[0]

            def IsInUiPath(filename):
                def ICmp(s1, s2):
                    return s1.lower() == s2.lower()
                return ICmp(os.path.dirname(filename), "uiscript")

            modname = GetModName(FileName)

            for name in _LAYOUT_BUILTIN_NAMES:
                if name in self.ScriptDictionary:
                    setattr(builtins, name, self.ScriptDictionary[name])

        uiScriptNames.publish(self.ScriptDictionary)
        try:
            import uiscriptlib
            if extraCython and IsInUiPath(FileName) and uiscriptlib.isExist(modname):
                module = _ImportLayoutModule(modname)
                self.ScriptDictionary["window"] = module.window.copy()
            else:
                sandbox.execfile(FileName, self.ScriptDictionary)
        except IOError as err:
            dbg.TraceError("Failed to load script file : %s" % (FileName))
            dbg.TraceError("error: %s" % (err))
            exception.Abort("LoadScriptFile1")
        except RuntimeError as err:
            dbg.TraceError("Failed to load script file : %s" % (FileName))
            dbg.TraceError("error: %s" % (err))
            exception.Abort("LoadScriptFile2")
        except Exception:
            dbg.TraceError("Failed to load script file : %s" % (FileName))
            exception.Abort("LoadScriptFile!!!!!!!!!!!!!!")
        finally:
            uiScriptNames.withdraw()

        Body = self.ScriptDictionary["window"]
        self.CheckKeyList("window", Body, self.BODY_KEY_LIST)

        window.ClearDictionary()
        self.InsertFunction = window.InsertChild

        window.SetPosition(int(Body["x"]), int(Body["y"]))
        self.__SetRootSize(window, Body)
        self.LoadChildren(window, Body)

    def LoadScriptData(self, window, code):
        self.Clear()

        uiScriptNames.publish(self.ScriptDictionary)
        try:
            exec(code, self.ScriptDictionary)
        finally:
            uiScriptNames.withdraw()

        Body = self.ScriptDictionary["window"]
        self.CheckKeyList("window", Body, self.BODY_KEY_LIST)

        window.ClearDictionary()
        self.InsertFunction = window.InsertChild

        window.SetPosition(int(Body["x"]), int(Body["y"]))
        self.__SetRootSize(window, Body)
        self.LoadChildren(window, Body)

    def __SetRootSize(self, window, Body):
        if localeInfo.IsARABIC():
            w = wndMgr.GetScreenWidth()
            h = wndMgr.GetScreenHeight()
            if "width" in Body:
                w = int(Body["width"])
            if "height" in Body:
                h = int(Body["height"])
            window.SetSize(w, h)
        else:
            window.SetSize(int(Body["width"]), int(Body["height"]))
            if "style" in Body:
                for StyleList in Body["style"]:
                    window.AddFlag(StyleList)

    def LoadChildren(self, parent, dicChildren):
        if localeInfo.IsARABIC():
            parent.AddFlag("rtl")

        if "style" in dicChildren:
            for style in dicChildren["style"]:
                parent.AddFlag(style)

        if "children" not in dicChildren:
            return False

        Index = 0
        ChildrenList = dicChildren["children"]
        parent.Children = list(range(len(ChildrenList)))
        for ElementValue in ChildrenList:
            try:
                Name = ElementValue["name"]
            except KeyError:
                Name = ElementValue["name"] = "NONAME"

            try:
                Type = ElementValue["type"]
            except KeyError:
                Type = ElementValue["type"] = "window"

            if not self.CheckKeyList(Name, ElementValue, self.DEFAULT_KEY_LIST):
                del parent.Children[Index]
                continue

            found = _FindLayoutType(Type)
            if found is None:
                dbg.TraceError("Window Type {} not handled. Skipped.".format(Type))
                Index += 1
                continue

            windowClass, loaderName = found
            window = windowClass()
            parent.Children[Index] = window
            window.SetParent(parent)
            getattr(self, loaderName)(window, ElementValue, parent)

            window.SetWindowName(Name)
            if 0 != self.InsertFunction:
                self.InsertFunction(Name, window)

            self.LoadChildren(window, ElementValue)
            Index += 1

    def CheckKeyList(self, name, value, key_list):
        for DataKey in key_list:
            if DataKey not in value:
                print(("Failed to find data key", "[" + name + "/" + DataKey + "]"))
                return False
        return True

    def LoadDefaultData(self, window, value, parentWindow):
        loc_x = int(value["x"])
        loc_y = int(value["y"])
        if "vertical_align" in value:
            vertical_align = value["vertical_align"]
            if "center" == vertical_align:
                window.SetWindowVerticalAlignCenter()
            elif "bottom" == vertical_align:
                window.SetWindowVerticalAlignBottom()

        if parentWindow.IsRTL():
            loc_x = int(value["x"]) + window.GetWidth()
            if "horizontal_align" in value:
                horizontal_align = value["horizontal_align"]
                if "center" == horizontal_align:
                    window.SetWindowHorizontalAlignCenter()
                    loc_x = -int(value["x"])
                elif "right" == horizontal_align:
                    window.SetWindowHorizontalAlignLeft()
                    loc_x = int(value["x"]) - window.GetWidth()
            else:
                window.SetWindowHorizontalAlignRight()

            if "all_align" in value:
                window.SetWindowVerticalAlignCenter()
                window.SetWindowHorizontalAlignCenter()
                loc_x = -int(value["x"])
        else:
            if "horizontal_align" in value:
                horizontal_align = value["horizontal_align"]
                if "center" == horizontal_align:
                    window.SetWindowHorizontalAlignCenter()
                elif "right" == horizontal_align:
                    window.SetWindowHorizontalAlignRight()

        window.SetPosition(loc_x, loc_y)
        window.Show()

    # Windows, buttons and images.

    def LoadElementWindow(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.WINDOW_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementButton(self, window, value, parentWindow):
        if "width" in value and "height" in value:
            window.SetSize(int(value["width"]), int(value["height"]))

        if "default_image" in value:
            window.SetUpVisual(value["default_image"])
        if "over_image" in value:
            window.SetOverVisual(value["over_image"])
        if "down_image" in value:
            window.SetDownVisual(value["down_image"])
        if "disable_image" in value:
            window.SetDisableVisual(value["disable_image"])

        if "text" in value:
            if "text_height" in value:
                window.SetText(value["text"], value["text_height"])
            elif "text_x" in value:
                window.SetListText(value["text"], value["text_x"], value.get("text_y", None))
            elif "text_y" in value:
                window.SetListTextY(value["text"], value["text_y"])
            else:
                window.SetText(value["text"])

            if "text_color" in value:
                window.SetTextColor(value["text_color"])

        if "tooltip_text" in value:
            if "tooltip_x" in value and "tooltip_y" in value:
                window.SetToolTipText(value["tooltip_text"], int(value["tooltip_x"]), int(value["tooltip_y"]))
            else:
                window.SetToolTipText(value["tooltip_text"])

        if app.ENABLE_AUTO_L2R and "l2r" in value and value["l2r"]:
            window.LeftRightReverse()

        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementMark(self, window, value, parentWindow):
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.IMAGE_KEY_LIST):
            return False
        window.LoadImage(value["image"])
        if app.ENABLE_AUTO_L2R and "l2r" in value and value["l2r"]:
            window.LeftRightReverse()
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementAniImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.ANI_IMAGE_KEY_LIST):
            return False
        if "delay" in value:
            window.SetDelay(value["delay"])
        for image in value["images"]:
            window.AppendImage(image)
        if "width" in value and "height" in value:
            window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementExpandedImage(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.EXPANDED_IMAGE_KEY_LIST):
            return False
        window.LoadImage(value["image"])
        if "x_origin" in value and "y_origin" in value:
            window.SetOrigin(float(value["x_origin"]), float(value["y_origin"]))
        if "x_scale" in value and "y_scale" in value:
            window.SetScale(float(value["x_scale"]), float(value["y_scale"]))
        if "rect" in value:
            RenderingRect = value["rect"]
            window.SetRenderingRect(RenderingRect[0], RenderingRect[1], RenderingRect[2], RenderingRect[3])
        if "mode" in value:
            if "MODULATE" == value["mode"]:
                window.SetRenderingMode(wndMgr.RENDERING_MODE_MODULATE)
        self.LoadDefaultData(window, value, parentWindow)
        return True

    # Slot windows, grid tables and candidate lists place and show themselves.

    def __SlotBaseColour(self, value):
        if "image_r" in value and "image_g" in value and "image_b" in value and "image_a" in value:
            return (float(value["image_r"]), float(value["image_g"]), float(value["image_b"]),
                    float(value["image_a"]))
        return (1.0, 1.0, 1.0, 1.0)

    def LoadElementSlot(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.SLOT_KEY_LIST):
            return False

        global_x = int(value["x"])
        global_y = int(value["y"])
        global_width = int(value["width"])
        global_height = int(value["height"])
        window.SetPosition(global_x, global_y)
        window.SetSize(global_width, global_height)
        window.Show()

        r, g, b, a = self.__SlotBaseColour(value)

        SLOT_ONE_KEY_LIST = ("index", "x", "y", "width", "height")
        for slot in value["slot"]:
            if self.CheckKeyList(value["name"] + " - one", slot, SLOT_ONE_KEY_LIST):
                wndMgr.AppendSlot(window.hWnd, int(slot["index"]), int(slot["x"]), int(slot["y"]),
                                  int(slot["width"]), int(slot["height"]))

        if "image" in value:
            wndMgr.SetSlotBaseImage(window.hWnd, value["image"], r, g, b, a)
        return True

    def LoadElementCandidateList(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.CANDIDATE_LIST_KEY_LIST):
            return False
        window.SetPosition(int(value["x"]), int(value["y"]))
        window.SetItemSize(int(value["item_xsize"]), int(value["item_ysize"]))
        window.SetItemStep(int(value["item_step"]))
        window.Show()
        return True

    def LoadElementGridTable(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.GRID_TABLE_KEY_LIST):
            return False

        xBlank = 0
        yBlank = 0
        if "x_blank" in value:
            xBlank = int(value["x_blank"])
        if "y_blank" in value:
            yBlank = int(value["y_blank"])

        if not localeInfo.IsARABIC():
            window.SetPosition(int(value["x"]), int(value["y"]))

        window.ArrangeSlot(int(value["start_index"]), int(value["x_count"]), int(value["y_count"]),
                           int(value["x_step"]), int(value["y_step"]), xBlank, yBlank)

        if "image" in value:
            r, g, b, a = self.__SlotBaseColour(value)
            wndMgr.SetSlotBaseImage(window.hWnd, value["image"], r, g, b, a)

        if "style" in value:
            if "select" == value["style"]:
                wndMgr.SetSlotStyle(window.hWnd, wndMgr.SLOT_STYLE_SELECT)

        if localeInfo.IsARABIC():
            self.LoadDefaultData(window, value, parentWindow)
        else:
            window.Show()
        return True

    # Text lines and edit lines.

    def LoadElementText(self, window, value, parentWindow):
        if "fontsize" in value:
            fontSize = value["fontsize"]
            if "MEDIUM" == fontSize:
                window.SetFontName(localeInfo.UI_DEF_FONT_MEDIUM)
            elif "LARGE" == fontSize:
                window.SetFontName(localeInfo.UI_DEF_FONT_LARGE)
        elif "fontname" in value:
            window.SetFontName(value["fontname"])

        if "text_horizontal_align" in value:
            align = value["text_horizontal_align"]
            if "left" == align:
                window.SetHorizontalAlignLeft()
            elif "center" == align:
                window.SetHorizontalAlignCenter()
            elif "right" == align:
                window.SetHorizontalAlignRight()

        if "text_vertical_align" in value:
            align = value["text_vertical_align"]
            if "top" == align:
                window.SetVerticalAlignTop()
            elif "center" == align:
                window.SetVerticalAlignCenter()
            elif "bottom" == align:
                window.SetVerticalAlignBottom()

        if "all_align" in value:
            window.SetHorizontalAlignCenter()
            window.SetVerticalAlignCenter()
            window.SetWindowHorizontalAlignCenter()
            window.SetWindowVerticalAlignCenter()

        if "r" in value and "g" in value and "b" in value:
            window.SetFontColor(float(value["r"]), float(value["g"]), float(value["b"]))
        elif "color" in value:
            window.SetPackedFontColor(value["color"])
        else:
            window.SetFontColor(0.8549, 0.8549, 0.8549)

        if "outline" in value and value["outline"]:
            window.SetOutline()

        if "text" in value:
            window.SetText(value["text"])

        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementEditLine(self, window, value, parentWindow):
        if not self.CheckKeyList(value["name"], value, self.EDIT_LINE_KEY_LIST):
            return False

        if "secret_flag" in value:
            window.SetSecret(value["secret_flag"])
        if "with_codepage" in value and value["with_codepage"]:
            window.bCodePage = True
        if "only_number" in value and value["only_number"]:
            window.SetNumberMode()
        if "enable_codepage" in value:
            window.SetIMEFlag(value["enable_codepage"])
        if "enable_ime" in value:
            window.SetIMEFlag(value["enable_ime"])
        if "limit_width" in value:
            window.SetLimitWidth(value["limit_width"])
        if "info_msg" in value:
            window.SetInfoMessage(value["info_msg"])
        if "multi_line" in value and value["multi_line"]:
            window.SetMultiLine()

        window.SetMax(int(value["input_limit"]))
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadElementText(window, value, parentWindow)
        return True

    # Boards, bars and lines.

    def LoadElementTitleBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.TITLE_BAR_KEY_LIST):
            return False
        window.MakeTitleBar(int(value["width"]), value.get("color", "red"))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementHorizontalBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.HORIZONTAL_BAR_KEY_LIST):
            return False
        window.Create(int(value["width"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBoard(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBoardWithTitleBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_WITH_TITLEBAR_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        window.SetTitleName(value["title"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementThinBoard(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.BOARD_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def __LoadColouredShape(self, window, value, parentWindow, keyList):
        if False == self.CheckKeyList(value["name"], value, keyList):
            return False
        if "color" in value:
            window.SetColor(value["color"])
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementBox(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.BOX_KEY_LIST)

    def LoadElementBar(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.BAR_KEY_LIST)

    def LoadElementLine(self, window, value, parentWindow):
        return self.__LoadColouredShape(window, value, parentWindow, self.LINE_KEY_LIST)

    def LoadElementSlotBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.SLOTBAR_KEY_LIST):
            return False
        window.SetSize(int(value["width"]), int(value["height"]))
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementGauge(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.GAUGE_KEY_LIST):
            return False
        window.MakeGauge(value["width"], value["color"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    if app.ENABLE_UI_CIRCLE:
        def LoadElementCircle(self, window, value, parentWindow):
            if False == self.CheckKeyList(value["name"], value, self.CIRCLE_KEY_LIST):
                return False
            window.SetSize(value["width"], value["height"])
            self.LoadDefaultData(window, value, parentWindow)
            if "color" in value:
                window.SetColor(value["color"])
            return True

    # Scroll bars, sliders, list boxes and check boxes.

    def LoadElementScrollBar(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.SCROLLBAR_KEY_LIST):
            return False
        window.SetScrollBarSize(value["size"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementSliderBar(self, window, value, parentWindow):
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementListBox(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        if "item_align" in value:
            window.SetTextCenterAlign(value["item_align"])
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        return True

    def LoadElementListBox2(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        window.SetRowCount(value.get("row_count", 10))
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        if "item_align" in value:
            window.SetTextCenterAlign(value["item_align"])
        return True

    def LoadElementListBoxEx(self, window, value, parentWindow):
        if False == self.CheckKeyList(value["name"], value, self.LIST_BOX_KEY_LIST):
            return False
        window.SetSize(value["width"], value["height"])
        self.LoadDefaultData(window, value, parentWindow)
        if "itemsize_x" in value and "itemsize_y" in value:
            window.SetItemSize(int(value["itemsize_x"]), int(value["itemsize_y"]))
        if "itemstep" in value:
            window.SetItemStep(int(value["itemstep"]))
        if "viewcount" in value:
            window.SetViewItemCount(int(value["viewcount"]))
        return True

    def LoadElementCheckBox(self, window, value, parentWindow):
        if "text" in value:
            window.SetTextInfo(value["text"])
        self.LoadDefaultData(window, value, parentWindow)
        return True


class CheckBoxBiolog(Window):
    def __init__(self):
        Window.__init__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(_CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(_CHECK_EVENTS)
        self.CreateElements()

    def __del__(self):
        Window.__del__(self)
        self.backgroundImage = None
        self.checkImage = None

    def CreateElements(self):
        self.backgroundImage = ImageBox()
        self.backgroundImage.SetParent(self)
        self.backgroundImage.AddFlag("not_pick")
        self.backgroundImage.LoadImage("biolog_manager/check_red.png")
        self.backgroundImage.Show()

        self.checkImage = ImageBox()
        self.checkImage.SetParent(self)
        self.checkImage.AddFlag("not_pick")
        self.checkImage.LoadImage("biolog_manager/check_accept.png")
        self.checkImage.Hide()

        self.textInfo = TextLine()
        self.textInfo.SetParent(self)
        self.textInfo.SetPosition(20, -2)
        self.textInfo.Show()

        _SizeCheckBox(self)


    def SetTextInfo(self, info):
        self.textInfo.SetText(info)
        _SizeCheckBox(self)

    def SetCheckStatus(self, flag):
        if flag:
            self.checkImage.Show()
        else:
            self.checkImage.Hide()

    def GetCheckStatus(self):
        if self.checkImage:
            return self.checkImage.IsShow()
        return False

    def SetEvent(self, func, *args):
        key = args[0]
        if key in self.eventFunc:
            self.eventFunc[key] = func
            self.eventArgs[key] = args

    def OnMouseLeftButtonUp(self):
        if not self.checkImage:
            return
        if self.checkImage.IsShow():
            self.checkImage.Hide()
            if self.eventFunc["ON_UNCHECK"]:
                self.eventFunc["ON_UNCHECK"](*self.eventArgs["ON_UNCHECK"])
        else:
            self.checkImage.Show()
            if self.eventFunc["ON_CHECK"]:
                self.eventFunc["ON_CHECK"](*self.eventArgs["ON_CHECK"])


_BIOLOG_CHECK_VISUALS = {
    False: ("biolog_manager/norm.png", "biolog_manager/hover.png", "biolog_manager/down.png"),
    True: ("biolog_manager/down.png", "biolog_manager/down.png", "biolog_manager/down.png"),
}


def _SetBiologCheckVisuals(button, checked):
    up, over, down = _BIOLOG_CHECK_VISUALS[checked]
    button.SetUpVisual(up)
    button.SetOverVisual(over)
    button.SetDownVisual(down)


class CheckBoxBiologMessage(Button):
    def __init__(self):
        Button.__init__(self)
        self.isChecked = False
        self.checkFunc = dict.fromkeys(_CHECK_EVENTS)
        self.checkArgs = dict.fromkeys(_CHECK_EVENTS)
        _SetBiologCheckVisuals(self, False)
        self.SetEvent(self.__OnClick)

    def __del__(self):
        Button.__del__(self)

    def __OnClick(self):
        if self.isChecked:
            self.isChecked = False
            _SetBiologCheckVisuals(self, False)
            if self.checkFunc["ON_UNCHECK"]:
                self.checkFunc["ON_UNCHECK"](*self.checkArgs["ON_UNCHECK"])
        else:
            self.isChecked = True
            _SetBiologCheckVisuals(self, True)
            if self.checkFunc["ON_CHECK"]:
                self.checkFunc["ON_CHECK"](*self.checkArgs["ON_CHECK"])

    def SetCheckStatus(self, flag):
        self.isChecked = flag
        _SetBiologCheckVisuals(self, bool(flag))

    def GetCheckStatus(self):
        return self.isChecked

    def SetTextInfo(self, info):
        self.SetText(info)

    def SetCheckEvent(self, func, *args):
        key = args[0]
        if key in self.checkFunc:
            self.checkFunc[key] = func
            self.checkArgs[key] = args


class ReadingWnd(Bar):
    def __init__(self):
        Bar.__init__(self, "TOP_MOST")
        self.__BuildText()
        self.SetSize(80, 19)
        self.Show()

    def __del__(self):
        Bar.__del__(self)

    def __BuildText(self):
        self.text = TextLine()
        self.text.SetParent(self)
        self.text.SetPosition(4, 3)
        self.text.Show()

    def SetText(self, text):
        self.text.SetText(text)

    def SetReadingPosition(self, x, y):
        xPos = x + 2
        yPos = y - self.GetHeight() - 2
        self.SetPosition(xPos, yPos)

    def SetTextColor(self, color):
        self.text.SetPackedFontColor(color)


class EditLineCentered(EditLine):
    def __init__(self):
        EditLine.__init__(self)
        self.basePos = (0, 0)

    def __del__(self):
        EditLine.__del__(self)
        # A finaliser may run a second time when a script called it itself.
        self.__dict__.pop("basePos", None)

    def SetPosition(self, x, y):
        EditLine.SetPosition(self, x, y)
        self.basePos = (x, y)
        self.AdjustTextPosition()

    def SetText(self, text):
        EditLine.SetText(self, text)
        self.AdjustTextPosition()

    def OnIMEUpdate(self):
        EditLine.OnIMEUpdate(self)
        self.AdjustTextPosition()

    def SetFocus(self):
        EditLine.SetFocus(self)
        self.AdjustTextPosition()

    def OnMouseLeftButtonDown(self):
        if self.IsIn():
            EditLine.SetFocus(self)
            ime.SetCursorPosition(wndMgr.GetCursorPosition(self.hWnd))

    def AdjustTextPosition(self):
        textWidth = EditLine.GetTextSize(self)[0]
        x, y = self.basePos
        TextLine.SetPosition(self, x + self.GetWidth() // 2 - textWidth // 2, y)


if app.ENABLE_UI_CIRCLE:
    class Circle(Window):
        def __init__(self):
            Window.__init__(self)
            self.color = 4278190080

        def __del__(self):
            Window.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterCircle(self, layer)

        def SetColor(self, color):
            self.color = color
            wndMgr.SetColor(self.hWnd, self.color)

if app.ENABLE_UI_MOVING:
    class MoveTextLine(TextLine):
        def __init__(self):
            TextLine.__init__(self)
            self.end_move_event_func = None
            self.end_move_event_args = None

        def __del__(self):
            TextLine.__del__(self)
            self.end_move_event_func = None
            self.end_move_event_args = None

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterMoveTextLine(self, layer)

        def SetMovePosition(self, dst_x, dst_y):
            wndMgr.SetMovePosition(self.hWnd, dst_x, dst_y)

        def SetMoveSpeed(self, speed):
            wndMgr.SetMoveSpeed(self.hWnd, speed)

        def MoveStart(self):
            wndMgr.MoveStart(self.hWnd)

        def MoveStop(self):
            wndMgr.MoveStop(self.hWnd)

        def GetMove(self):
            return wndMgr.GetMove(self.hWnd)

        def OnEndMove(self):
            if self.end_move_event_func:
                self.end_move_event_func(*self.end_move_event_args)

        def SetEndMoveEvent(self, event, *args):
            self.end_move_event_func = event
            self.end_move_event_args = args

    class MoveImageBox(ImageBox):
        def __init__(self, layer="UI"):
            ImageBox.__init__(self, layer)
            self.end_move_event = None

        def __del__(self):
            ImageBox.__del__(self)
            self.end_move_event = None

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterMoveImageBox(self, layer)

        def MoveStart(self):
            wndMgr.MoveStart(self.hWnd)

        def MoveStop(self):
            wndMgr.MoveStop(self.hWnd)

        def GetMove(self):
            return wndMgr.GetMove(self.hWnd)

        def SetMovePosition(self, dst_x, dst_y):
            wndMgr.SetMovePosition(self.hWnd, dst_x, dst_y)

        def SetMoveSpeed(self, speed):
            wndMgr.SetMoveSpeed(self.hWnd, speed)

        def OnEndMove(self):
            if self.end_move_event:
                self.end_move_event()

        def SetEndMoveEvent(self, event):
            self.end_move_event = event

    class MoveScaleImageBox(MoveImageBox):
        def __init__(self, layer="UI"):
            MoveImageBox.__init__(self, layer)

        def __del__(self):
            MoveImageBox.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterMoveScaleImageBox(self, layer)

        def SetMaxScale(self, scale):
            wndMgr.SetMaxScale(self.hWnd, scale)

        def SetMaxScaleRate(self, pivot):
            wndMgr.SetMaxScaleRate(self.hWnd, pivot)

        def SetScalePivotCenter(self, flag):
            wndMgr.SetScalePivotCenter(self.hWnd, flag)

if app.QEL_ENABLE_WHEEL_OF_FORTUNE:
    class MiniIcon(ImageBox):
        def __init__(self, layer="UI"):
            ImageBox.__init__(self, layer)
            self.AddFlag("movable")

        def __del__(self):
            ImageBox.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = wndMgr.RegisterExpandedImageBox(self, layer)


class MultiTextLine(Window):
    def __init__(self):
        Window.__init__(self)
        self.Destroy()
        self.AddFlag("not_pick")
        self.textRules["textRange"] = 15
        self.textRules["text"] = ""
        self.textRules["textType"] = ""
        self.textRules["fontName"] = ""
        self.textRules["hexColor"] = 0
        self.textRules["fontColor"] = 0
        self.textRules["outline"] = 0

    def __del__(self):
        Window.__del__(self)

    def Destroy(self):
        self.textRules = {}

    def SetTextType(self, textType):
        self.textRules["textType"] = textType
        self.Refresh()

    def SetTextRange(self, textRange):
        self.textRules["textRange"] = textRange
        self.Refresh()

    def SetOutline(self, outline):
        self.textRules["outline"] = outline
        self.Refresh()

    def SetPackedFontColor(self, hexColor):
        self.textRules["hexColor"] = hexColor
        self.Refresh()

    def SetFontColor(self, r, g, b):
        self.textRules["fontColor"] = [r, g, b]
        self.Refresh()

    def SetFontName(self, fontName):
        self.textRules["fontName"] = fontName
        self.Refresh()

    def SetText(self, newText):
        self.textRules["text"] = newText
        self.Refresh()

    def Refresh(self):
        if self.textRules["text"] == "":
            return
        self.children = []

        outline = self.textRules["outline"]
        fontColor = self.textRules["fontColor"]
        hexColor = self.textRules["hexColor"]
        textRange = self.textRules["textRange"]
        fontName = self.textRules["fontName"]
        textTypes = self.textRules["textType"].split("?")
        lines = self.textRules["text"].split("#")

        y = 0
        for line in lines:
            textLine = TextLine()
            textLine.SetParent(self)
            textLine.AddFlag("not_pick")
            textLine.SetPosition(0, y)
            if fontName != "":
                textLine.SetFontName(fontName)
            if hexColor != 0:
                textLine.SetPackedFontColor(hexColor)
            if fontColor != 0:
                textLine.SetFontColor(fontColor[0], fontColor[1], fontColor[2])
            if outline:
                textLine.SetOutline()
            for textType in textTypes:
                self.AddTextType(textLine, textType.split("#"))
            textLine.SetText(str(line))
            textLine.Show()
            self.children.append(textLine)
            y += textRange

    def AddTextType(self, text, typeArg):
        if len(typeArg) != 2:
            return
        typeDict = {
            "vertical": {
                "top": text.SetVerticalAlignTop,
                "bottom": text.SetVerticalAlignBottom,
                "center": text.SetVerticalAlignCenter,
            },
            "horizontal": {
                "left": text.SetHorizontalAlignLeft,
                "right": text.SetHorizontalAlignRight,
                "center": text.SetHorizontalAlignCenter,
            },
            "all_align": {
                "1": [text.SetHorizontalAlignCenter, text.SetVerticalAlignCenter,
                      text.SetWindowHorizontalAlignCenter, text.SetWindowVerticalAlignCenter],
            },
        }
        kind, value = typeArg
        entry = typeDict.get(kind, {}).get(value)
        if entry is None:
            return
        if isinstance(entry, list):
            for method in entry:
                method()
        else:
            entry()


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
    if getattr(app, "WJ_MULTI_TEXTLINE", False):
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


class EditLineNew(EditLine):
    def __init__(self):
        EditLine.__init__(self)
        self.backText = TextLine()
        self.backText.SetParent(self)
        self.backText.SetPosition(0, -1)
        self.backText.SetFontColor(128, 128, 128)

    def __del__(self):
        EditLine.__del__(self)

    def SetInfoMessage(self, msg):
        self.backText.SetText(msg)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()

    def SetText(self, text):
        EditLine.SetText(self, text)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()

    def OnIMEUpdate(self):
        EditLine.OnIMEUpdate(self)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()


if app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
    class MouseReflector(Window):
        def __init__(self, parent):
            Window.__init__(self)
            self.SetParent(parent)
            self.AddFlag("not_pick")
            self.width = 0
            self.height = 0
            self.isDown = False

        def __del__(self):
            Window.__del__(self)

        def Down(self):
            self.isDown = True

        def Up(self):
            self.isDown = False

        def OnRender(self):
            if self.isDown:
                grp.SetColor(WHITE_COLOR)
            else:
                grp.SetColor(HALF_WHITE_COLOR)
            x, y = self.GetGlobalPosition()
            grp.RenderBar(x + 2, y + 2, self.GetWidth() - 4, self.GetHeight() - 4)

    class CheckBoxNew(ImageBox):
        def __init__(self, parent, x, y, event, filename="d:/quor vuva/ui/chat/chattingoption_check_box_off.sub"):
            ImageBox.__init__(self)
            self.SetParent(parent)
            self.SetPosition(x, y)
            self.LoadImage(filename)

            self.mouseReflector = MouseReflector(self)
            self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())

            image = MakeImageBox(self, "d:/quor vuva/ui/public/check_image.sub", 0, 0)
            image.AddFlag("not_pick")
            image.SetWindowHorizontalAlignCenter()
            image.SetWindowVerticalAlignCenter()
            image.Hide()
            self.check = False
            self.enable = True
            self.image = image
            self.event = event
            self.Show()

            self.mouseReflector.UpdateRect()

        def __del__(self):
            ImageBox.__del__(self)

        def GetCheck(self):
            return self.check

        def SetCheck(self, flag):
            if flag:
                self.check = True
                self.image.Show()
            else:
                self.check = False
                self.image.Hide()

        def Disable(self):
            self.enable = False

        def OnMouseOverIn(self):
            if not self.enable:
                return
            self.mouseReflector.Show()

        def OnMouseOverOut(self):
            if not self.enable:
                return
            self.mouseReflector.Hide()

        def OnMouseLeftButtonDown(self):
            if not self.enable:
                return
            self.mouseReflector.Down()

        def OnMouseLeftButtonUp(self):
            if not self.enable:
                return
            self.mouseReflector.Up()
            self.event()

    def SetText(self, text):
        EditLine.SetText(self, text)
        if str(text) != "":
            self.backText.Hide()
        else:
            self.backText.Show()


class ComboBoxImage(Window):
    """The combo box laid over a picture: it takes its parent, picture and place when it is made,
    and its size from the picture."""

    class ListBoxWithBoard(ListBox):
        def __init__(self, layer):
            ListBox.__init__(self, layer)

        def OnRender(self):
            xRender, yRender = self.GetGlobalPosition()
            yRender -= self.TEMPORARY_PLACE
            widthRender = self.width
            heightRender = self.height + self.TEMPORARY_PLACE * 2
            _RenderSunkenPanel(xRender, yRender, widthRender, heightRender, brightEdges=False)
            ListBox.OnRender(self)

    def __init__(self, parent, name, x, y):
        Window.__init__(self)
        self.isSelected = False
        self.isOver = False
        self.isListOpened = False
        self.event = _MakeNoneEvent()
        self.enable = True
        self.imagebox = None

        # The picture is a sibling of the control, under the same parent.
        image = ImageBox()
        image.SetParent(parent)
        image.LoadImage(name)
        image.SetPosition(x, y)
        image.Show()
        self.imagebox = image

        # The control lies inside the picture's frame.
        self.x = x + 1
        self.y = y + 1
        self.width = self.imagebox.GetWidth() - 3
        self.height = self.imagebox.GetHeight() - 3
        self.SetParent(parent)

        _BuildComboBoxParts(self)

        Window.SetPosition(self, self.x, self.y)
        Window.SetSize(self, self.width, self.height)
        self.textLine.UpdateRect()
        self.__ArrangeListBox()

    def __del__(self):
        Window.__del__(self)

    def Destroy(self):
        self.textLine = None
        self.listBox = None
        self.imagebox = None

    def SetPosition(self, x, y):
        Window.SetPosition(self, x, y)
        self.imagebox.SetPosition(x, y)
        self.x = x
        self.y = y
        self.__ArrangeListBox()

    def SetSize(self, width, height):
        Window.SetSize(self, width, height)
        self.width = width
        self.height = height
        self.textLine.UpdateRect()
        self.__ArrangeListBox()

    def __ArrangeListBox(self):
        _ui_combobox.ArrangeListBox(self)

    Enable = _ui_combobox.Enable
    Disable = _ui_combobox.Disable
    SetEvent = _ui_combobox.SetEvent
    ClearItem = _ui_combobox.ClearItem
    InsertItem = _ui_combobox.InsertItem
    SetCurrentItem = _ui_combobox.SetCurrentItem
    SelectItem = _ui_combobox.SelectItem
    OnSelectItem = _ui_combobox.OnSelectItem
    CloseListBox = _ui_combobox.CloseListBox
    OnMouseLeftButtonDown = _ui_combobox.OnMouseLeftButtonDown

    def OnMouseLeftButtonUp(self):
        _ui_combobox.ToggleListBox(self, self.__ArrangeListBox)

    OnUpdate = _ui_combobox.OnUpdate

    def OnRender(self):
        self.x, self.y = self.GetGlobalPosition()
        _RenderComboHover(self)


class Grid:
    """The cells of an item grid, numbered row by row: finds a free place for a block of cells
    and takes and frees blocks."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.reset()

    def find_blank(self, width, height):
        if width > self.width or height > self.height:
            return -1

        for row in range(self.height):
            for col in range(self.width):
                index = row * self.width + col
                if self.is_empty(index, width, height):
                    return index

        return -1

    def put(self, pos, width, height):
        if not self.is_empty(pos, width, height):
            return False

        for row in range(height):
            start = pos + (row * self.width)
            self.grid[start] = True
            col = 1
            while col < width:
                self.grid[start + col] = True
                col += 1

        return True

    def clear(self, pos, width, height):
        if pos < 0 or pos >= (self.width * self.height):
            return

        for row in range(height):
            start = pos + (row * self.width)
            # A block that runs past the last cell frees what lies inside the grid; the rest
            # names no cell.
            if start >= len(self.grid):
                return
            self.grid[start] = False
            col = 1
            while col < width:
                if start + col >= len(self.grid):
                    return
                self.grid[start + col] = False
                col += 1

    def is_empty(self, pos, width, height):
        if pos < 0:
            return False

        if self.width <= 0:
            # A grid without columns holds no block.
            return False

        row = _div(pos, self.width)

        if (row + height) > self.height:
            return False

        if pos + width > row * self.width + self.width:
            return False

        for row in range(height):
            start = pos + (row * self.width)

            if self.grid[start]:
                return False

            col = 1
            while col < width:
                if self.grid[start + col]:
                    return False
                col += 1

        return True

    def get_size(self):
        return self.width * self.height

    def reset(self):
        self.grid = [False] * (self.width * self.height)


def calculateRect(curValue, maxValue):
    try:
        return -1.0 + float(curValue) / float(maxValue)
    except Exception:
        return 0.0


RegisterToolTipWindow("TEXT", TextLine)


class CoolRefreshTextLine(TextLine):
    MAX_LOOP_COUNT = 16

    def __init__(self):
        TextLine.__init__(self)
        self.currentValue = 0
        self.newValue = 0
        self.valueRange = 0
        self.perSize = 0
        self.status = False
        self.Type = 0
        self.SplitText = []

    def __del__(self):
        TextLine.__del__(self)

    def SetType(self, type):
        self.Type = int(type)

    def SetText(self, newValue):
        if int(self.Type) in (3, 4):
            try:
                self.SplitText = str(newValue).split(" ")
                if self.SplitText[0] == "":
                    TextLine.SetText(self, str(newValue))
                    return
                digits = self.SplitText[0].replace(".", "")
                # Amounts inside texts come from the server: only ASCII digits make a number.
                if not _IsAsciiInteger(digits):
                    raise ValueError(digits)
                self.newValue = int(digits)
            except (ValueError, TypeError):
                TextLine.SetText(self, str(newValue))
                return
        else:
            if not isinstance(newValue, int):
                TextLine.SetText(self, str(newValue))
                return
            self.newValue = int(newValue)

        if self.currentValue == 0:
            self.currentValue = self.newValue
            self.status = False
        elif self.currentValue != self.newValue:
            self.valueRange = abs(self.currentValue - self.newValue)
            self.perSize = 0
            self.status = True
        _WriteCoolValue(self)

    def OnUpdateCool(self):
        if self.status is not True:
            return
        if not isinstance(self.newValue, int) or not isinstance(self.currentValue, int):
            self.status = False
            return
        step = int(math.floor(float(self.valueRange) / float(self.MAX_LOOP_COUNT)))
        if self.newValue > self.currentValue:
            self.currentValue += step
        else:
            self.currentValue -= step
        self.perSize += 1
        if self.perSize > self.MAX_LOOP_COUNT:
            self.currentValue = self.newValue
            self.status = False
        _WriteCoolValue(self)


def _WriteCoolValue(line):
    """Writes the shown number of a counting text line in its display type's format."""
    kind = int(line.Type)
    value = line.currentValue
    if kind == 0:
        text = localeInfo.MoneyFormat(value)
    elif kind == 1:
        text = localeInfo.NumberToMoneyString(value)
    elif kind == 2:
        text = localeInfo.NumberToMoneyStringNew2(value)
    elif kind in (3, 4):
        if kind == 3:
            text = localeInfo.MoneyFormat(value)
        else:
            text = localeInfo.NumberToMoneyStringNew2(value)
        if len(line.SplitText) > 1:
            text = "{} {}".format(text, " ".join(line.SplitText[1:]))
    else:
        return
    TextLine.SetText(line, text)


class girisBoardINLogin(Window):
    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7
    BOARD_COLOR = grp.GenerateColor(0.0, 0.0, 0.0, 0.51)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        Window.__init__(self, layer)
        _BuildFlatFrame(self, "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_",
                        "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_", ".png")
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def __del__(self):
        Window.__del__(self)

    def SetSize(self, width, height):
        main_width = width
        main_height = height
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        Window.SetSize(self, width, height)
        _LayOutFlatFrame(self, width, height)
        # The background follows the size asked for, not the raised one.
        self.Base.SetSize(main_width - self.CORNER_WIDTH * 2, main_height - self.CORNER_HEIGHT * 2)


def MakeNewScrollBar(parent, x, y, height):
    scrollBar = NewScrollBar()
    scrollBar.SetParent(parent)
    scrollBar.SetPosition(x, y)
    scrollBar.SetScrollBarSize(height)
    scrollBar.Show()
    return scrollBar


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
    ("horizontal", "center"): "SetWindowHorizontalAlignCenter", ("horizontal", "right"): "SetWindowHorizontalAlignRight",
    ("horizontal", "left"): "SetWindowHorizontalAlignLeft", ("vertical", "center"): "SetWindowVerticalAlignCenter",
    ("vertical", "top"): "SetWindowVerticalAlignTop", ("vertical", "bottom"): "SetWindowVerticalAlignBottom",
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
