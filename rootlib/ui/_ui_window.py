"""The window base classes of ui: NoWindow and Window.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class NoWindow:
    __module__ = "ui"

    @ui.WindowDestroy
    def Destroy(self):
        pass

    def Hide(self):
        pass


class Window(object):
    __module__ = "ui"

    def NoneMethod(cls):
        pass

    NoneMethod = classmethod(NoneMethod)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        # The event slots start empty on the class, not on each window: thousands of windows of
        # the game's interface never set them, and a window that does holds its own.
        mouseRightButtonUpEvent = None
        mouseRightButtonUpArgs = None
        mouseLeftButtonDownEvent = None
        mouseLeftButtonDownArgs = None
        mouseLeftButtonUpEvent = None
        mouseLeftButtonUpArgs = None
        mouseLeftButtonDoubleClickEvent = None
        mouseRightButtonDownEvent = None
        mouseRightButtonDownArgs = None
        moveWindowEvent = None
        renderEvent = None
        renderArgs = None
        mouseOverInEvent = None
        mouseOverInArgs = None
        mouseOverOutEvent = None
        mouseOverOutArgs = None
        overInEvent = None
        overInArgs = None
        overOutEvent = None
        overOutArgs = None
        baseX = 0
        baseY = 0

    def __init__(self, layer="UI"):
        self.hWnd = None
        self.parentWindow = 0
        self.onMouseLeftButtonUpEvent = None
        self.exPos = (0, 0)
        self.itsRendered = False
        self.itsNeedDoubleRender = False
        self.sortIndex = 0
        if ui.app.ENABLE_MOUSEWHEEL_EVENT:
            self.onMouseWheelEvent = None

        self.RegisterWindow(layer)
        self.Hide()

        # The leak registry's switch is read before its check is called: every window of the
        # game's interface passes here, and the switch is off in the client.
        if ui.WOC_ENABLE_PRINT_REGISTERS and ui._RegistryOn():
            key = ui._RegistryKey(self)
            try:
                ui._Registry("WocWindowRegister")[key] += 1
            except Exception:
                ui._Registry("WocWindowRegister")[key] = 1
                if ui.WOC_ENABLE_PRINT_STACK and "WocWindowStack" in vars(ui):
                    ui._Registry("WocWindowStack")[key] = ui._Registry("WocGetStackList")()

        if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
            self.SetWindowName("NONAME_Window")

    def __del__(self):
        if ui._IsShuttingDown():
            return
        # A constructor that failed before registering leaves no handle; 0 names no window.
        hWnd = getattr(self, "hWnd", None)
        if hWnd:
            ui.wndMgr.Destroy(hWnd)
        self.hWnd = None
        if ui.WOC_ENABLE_PRINT_DEL_DEBUG:
            ui.dbg.TraceError("{} __del__ called".format(self.__class__.__name__))
        if ui.WOC_ENABLE_PRINT_REGISTERS and ui._RegistryOn():
            key = ui._RegistryKey(self)
            try:
                ui._Registry("WocWindowRegister")[key] -= 1
            except Exception:
                ui._Registry("WocWindowRegister")[key] = -1

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.Register(self, layer)

    @ui.WindowDestroy
    def Destroy(self):
        pass

    def GetWindowHandle(self):
        return self.hWnd

    def AddFlag(self, style):
        ui.wndMgr.AddFlag(self.hWnd, style)

    def IsRTL(self):
        return ui.wndMgr.IsRTL(self.hWnd)

    def SetWindowName(self, Name):
        ui.wndMgr.SetName(self.hWnd, Name)
        if ui.WOC_ENABLE_PRINT_REGISTERS and ui._RegistryOn():
            ui._Registry("WocWindowNames")[ui._RegistryKey(self)] = self.GetWindowName()

    def GetWindowName(self):
        return ui.wndMgr.GetName(self.hWnd)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetParent(self, parent):
            if parent:
                ui.wndMgr.SetParent(self.hWnd, parent.hWnd)
            else:
                ui.wndMgr.SetParent(self.hWnd, 0)

        def SetAttachParent(self, parent):
            # The window manager offers no attach operation; nothing calls this method.
            raise NotImplementedError("ui.Window.SetAttachParent: wndMgr has no attach operation")
    else:
        def SetParent(self, parent):
            ui.wndMgr.SetParent(self.hWnd, parent.hWnd)

    def SetParentProxy(self, parent):
        self.parentWindow = ui.proxy(parent)
        ui.wndMgr.SetParent(self.hWnd, parent.hWnd)

    def GetParentProxy(self):
        return self.parentWindow

    def SetPickAlways(self):
        ui.wndMgr.SetPickAlways(self.hWnd)

    def SetWindowHorizontalAlignLeft(self):
        ui.wndMgr.SetWindowHorizontalAlign(self.hWnd, ui.wndMgr.HORIZONTAL_ALIGN_LEFT)

    def SetWindowHorizontalAlignCenter(self):
        ui.wndMgr.SetWindowHorizontalAlign(self.hWnd, ui.wndMgr.HORIZONTAL_ALIGN_CENTER)

    def SetWindowHorizontalAlignRight(self):
        ui.wndMgr.SetWindowHorizontalAlign(self.hWnd, ui.wndMgr.HORIZONTAL_ALIGN_RIGHT)

    def SetWindowVerticalAlignTop(self):
        ui.wndMgr.SetWindowVerticalAlign(self.hWnd, ui.wndMgr.VERTICAL_ALIGN_TOP)

    def SetWindowVerticalAlignCenter(self):
        ui.wndMgr.SetWindowVerticalAlign(self.hWnd, ui.wndMgr.VERTICAL_ALIGN_CENTER)

    def SetWindowVerticalAlignBottom(self):
        ui.wndMgr.SetWindowVerticalAlign(self.hWnd, ui.wndMgr.VERTICAL_ALIGN_BOTTOM)

    def SetTop(self):
        ui.wndMgr.SetTop(self.hWnd)

    def Show(self):
        ui.wndMgr.Show(self.hWnd)

    def Hide(self):
        ui.wndMgr.Hide(self.hWnd)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetVisible(self, is_show):
            if is_show:
                self.Show()
            else:
                self.Hide()

    def Lock(self):
        ui.wndMgr.Lock(self.hWnd)

    def Unlock(self):
        ui.wndMgr.Unlock(self.hWnd)

    def IsShow(self):
        return ui.wndMgr.IsShow(self.hWnd)

    def UpdateRect(self):
        ui.wndMgr.UpdateRect(self.hWnd)

    def SetSize(self, width, height):
        ui.wndMgr.SetWindowSize(self.hWnd, width, height)

    def GetWidth(self):
        return ui.wndMgr.GetWindowWidth(self.hWnd)

    def GetHeight(self):
        return ui.wndMgr.GetWindowHeight(self.hWnd)

    def GetLocalPosition(self):
        return ui.wndMgr.GetWindowLocalPosition(self.hWnd)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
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

        if ui.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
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
            self.overInEvent = ui.__mem_func__(func)
            self.overInArgs = args

        def SetOverInEvent(self, func, *args):
            self.overInEvent = func
            self.overInArgs = args

        def SAFE_SetOverOutEvent(self, func, *args):
            self.overOutEvent = ui.__mem_func__(func)
            self.overOutArgs = args

        def SetOverOutEvent(self, func, *args):
            self.overOutEvent = func
            self.overOutArgs = args

        def SetTextAlignLeft(self, text, height=4):
            if not self.ButtonText:
                textLine = ui.TextLine()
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
            self.renderEvent = ui.__mem_func__(event)
            self.renderArgs = args

        def ClearRenderEvent(self):
            self.renderEvent = None
            self.renderArgs = None

        def OnRender(self):
            if self.renderEvent:
                self.renderEvent(*self.renderArgs)

    def GetGlobalPosition(self):
        return ui.wndMgr.GetWindowGlobalPosition(self.hWnd)

    def GetMouseLocalPosition(self):
        return ui.wndMgr.GetMouseLocalPosition(self.hWnd)

    def GetRect(self):
        return ui.wndMgr.GetWindowRect(self.hWnd)

    def SetLeft(self, x):
        ui.wndMgr.SetWindowPosition(self.hWnd, x, self.GetTop())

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
        ui.wndMgr.SetWindowPosition(self.hWnd, x, y)

    def SetCenterPosition(self, x=0, y=0):
        self.SetPosition((ui.wndMgr.GetScreenWidth() - self.GetWidth()) // 2 + x,
                         (ui.wndMgr.GetScreenHeight() - self.GetHeight()) // 2 + y)

    def IsFocus(self):
        return ui.wndMgr.IsFocus(self.hWnd)

    def SetFocus(self):
        ui.wndMgr.SetFocus(self.hWnd)

    def KillFocus(self):
        ui.wndMgr.KillFocus(self.hWnd)

    def GetChildCount(self):
        return ui.wndMgr.GetChildCount(self.hWnd)

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetMouseLeftButtonDownEvent(self, event, *args):
            self.mouseLeftButtonDownEvent = event
            self.mouseLeftButtonDownArgs = args

        def OnMouseLeftButtonDown(self):
            if self.mouseLeftButtonDownEvent:
                self.mouseLeftButtonDownEvent(*self.mouseLeftButtonDownArgs)

    def IsInPosition(self):
        xMouse, yMouse = ui.wndMgr.GetMousePosition()
        x, y = self.GetGlobalPosition()
        return x <= xMouse < x + self.GetWidth() and y <= yMouse < y + self.GetHeight()

    def IsIn(self):
        return ui.wndMgr.IsIn(self.hWnd)

    SetOnMouseLeftButtonUpEvent = ui._StoreMouseLeftButtonUpEvent

    def OnMouseLeftButtonUp(self):
        if self.onMouseLeftButtonUpEvent:
            self.onMouseLeftButtonUpEvent()

    if ui.app.ENABLE_MOUSEWHEEL_EVENT:
        def SetMouseWheelEvent(self, event):
            self.onMouseWheelEvent = event

        def OnMouseWheel(self, delta):
            if self.onMouseWheelEvent:
                return self.onMouseWheelEvent(delta)
            return False

    if ui.app.__KW_CLIP_MASK__:
        def SetClippingMaskRect(self, left, top, right, bottom):
            ui.wndMgr.SetClippingMaskRect(self.hWnd, left, top, right, bottom)

        def SetClippingMaskWindow(self, clipping_mask_window):
            ui.wndMgr.SetClippingMaskWindow(self.hWnd, clipping_mask_window.hWnd)

    def SetMouseOverInEvent(self, event, *args):
        self.mouseOverInEvent = event
        self.mouseOverInArgs = args

    def SetMouseOverOutEvent(self, event, *args):
        self.mouseOverOutEvent = event
        self.mouseOverOutArgs = args

    if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetMouseLeftButtonUpEvent(self, event, *args):
            self.mouseLeftButtonUpEvent = event
            self.mouseLeftButtonUpArgs = args
    else:
        SetOnMouseLeftButtonUpEvent = ui._StoreMouseLeftButtonUpEvent
