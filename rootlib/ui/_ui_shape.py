"""The drawn shapes of ui: Box, Bar, Line, SlotBar and Bar3D.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class Box(ui.Window):
    __module__ = "ui"

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterBox(self, layer)

    def SetColor(self, color):
        ui.wndMgr.SetColor(self.hWnd, color)


class Bar(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)

    def __del__(self):
        ui.Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterBar(self, layer)

    def SetColor(self, color):
        ui.wndMgr.SetColor(self.hWnd, color)


class Line(ui.Window):
    __module__ = "ui"

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterLine(self, layer)

    def SetColor(self, color):
        ui.wndMgr.SetColor(self.hWnd, color)


class SlotBar(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterBar3D(self, layer)


class Bar3D(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterBar3D(self, layer)

    def SetColor(self, left, right, center):
        ui.wndMgr.SetColor(self.hWnd, left, right, center)
