"""The game's own controls of ui: the biolog check boxes, ReadingWnd, EditLineCentered, the
circle, moving and wheel controls and MultiTextLine.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class CheckBoxBiolog(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)
        self.backgroundImage = None
        self.checkImage = None
        self.eventFunc = dict.fromkeys(ui._CHECK_EVENTS)
        self.eventArgs = dict.fromkeys(ui._CHECK_EVENTS)
        self.CreateElements()

    def __del__(self):
        ui.Window.__del__(self)
        self.backgroundImage = None
        self.checkImage = None

    def CreateElements(self):
        self.backgroundImage = ui.ImageBox()
        self.backgroundImage.SetParent(self)
        self.backgroundImage.AddFlag("not_pick")
        self.backgroundImage.LoadImage("biolog_manager/check_red.png")
        self.backgroundImage.Show()

        self.checkImage = ui.ImageBox()
        self.checkImage.SetParent(self)
        self.checkImage.AddFlag("not_pick")
        self.checkImage.LoadImage("biolog_manager/check_accept.png")
        self.checkImage.Hide()

        self.textInfo = ui.TextLine()
        self.textInfo.SetParent(self)
        self.textInfo.SetPosition(20, -2)
        self.textInfo.Show()

        ui._SizeCheckBox(self)

    def SetTextInfo(self, info):
        self.textInfo.SetText(info)
        ui._SizeCheckBox(self)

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
    up, over, down = ui._BIOLOG_CHECK_VISUALS[checked]
    button.SetUpVisual(up)
    button.SetOverVisual(over)
    button.SetDownVisual(down)


class CheckBoxBiologMessage(ui.Button):
    __module__ = "ui"

    def __init__(self):
        ui.Button.__init__(self)
        self.isChecked = False
        self.checkFunc = dict.fromkeys(ui._CHECK_EVENTS)
        self.checkArgs = dict.fromkeys(ui._CHECK_EVENTS)
        ui._SetBiologCheckVisuals(self, False)
        self.SetEvent(self.__OnClick)

    def __del__(self):
        ui.Button.__del__(self)

    def __OnClick(self):
        if self.isChecked:
            self.isChecked = False
            ui._SetBiologCheckVisuals(self, False)
            if self.checkFunc["ON_UNCHECK"]:
                self.checkFunc["ON_UNCHECK"](*self.checkArgs["ON_UNCHECK"])
        else:
            self.isChecked = True
            ui._SetBiologCheckVisuals(self, True)
            if self.checkFunc["ON_CHECK"]:
                self.checkFunc["ON_CHECK"](*self.checkArgs["ON_CHECK"])

    def SetCheckStatus(self, flag):
        self.isChecked = flag
        ui._SetBiologCheckVisuals(self, bool(flag))

    def GetCheckStatus(self):
        return self.isChecked

    def SetTextInfo(self, info):
        self.SetText(info)

    def SetCheckEvent(self, func, *args):
        key = args[0]
        if key in self.checkFunc:
            self.checkFunc[key] = func
            self.checkArgs[key] = args


class ReadingWnd(ui.Bar):
    __module__ = "ui"

    def __init__(self):
        ui.Bar.__init__(self, "TOP_MOST")
        self.__BuildText()
        self.SetSize(80, 19)
        self.Show()

    def __del__(self):
        ui.Bar.__del__(self)

    def __BuildText(self):
        self.text = ui.TextLine()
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


class EditLineCentered(ui.EditLine):
    __module__ = "ui"

    def __init__(self):
        ui.EditLine.__init__(self)
        self.basePos = (0, 0)

    def __del__(self):
        ui.EditLine.__del__(self)
        # A finaliser may run a second time when a script called it itself.
        self.__dict__.pop("basePos", None)

    def SetPosition(self, x, y):
        ui.EditLine.SetPosition(self, x, y)
        self.basePos = (x, y)
        self.AdjustTextPosition()

    def SetText(self, text):
        ui.EditLine.SetText(self, text)
        self.AdjustTextPosition()

    def OnIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self)
        self.AdjustTextPosition()

    def SetFocus(self):
        ui.EditLine.SetFocus(self)
        self.AdjustTextPosition()

    def OnMouseLeftButtonDown(self):
        if self.IsIn():
            ui.EditLine.SetFocus(self)
            ui.ime.SetCursorPosition(ui.wndMgr.GetCursorPosition(self.hWnd))

    def AdjustTextPosition(self):
        textWidth = ui.EditLine.GetTextSize(self)[0]
        x, y = self.basePos
        ui.TextLine.SetPosition(self, x + self.GetWidth() // 2 - textWidth // 2, y)


if ui.app.ENABLE_UI_CIRCLE:
    class Circle(ui.Window):
        __module__ = "ui"

        def __init__(self):
            ui.Window.__init__(self)
            self.color = 4278190080

        def __del__(self):
            ui.Window.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterCircle(self, layer)

        def SetColor(self, color):
            self.color = color
            ui.wndMgr.SetColor(self.hWnd, self.color)

if ui.app.ENABLE_UI_MOVING:
    class MoveTextLine(ui.TextLine):
        __module__ = "ui"

        def __init__(self):
            ui.TextLine.__init__(self)
            self.end_move_event_func = None
            self.end_move_event_args = None

        def __del__(self):
            ui.TextLine.__del__(self)
            self.end_move_event_func = None
            self.end_move_event_args = None

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterMoveTextLine(self, layer)

        def SetMovePosition(self, dst_x, dst_y):
            ui.wndMgr.SetMovePosition(self.hWnd, dst_x, dst_y)

        def SetMoveSpeed(self, speed):
            ui.wndMgr.SetMoveSpeed(self.hWnd, speed)

        def MoveStart(self):
            ui.wndMgr.MoveStart(self.hWnd)

        def MoveStop(self):
            ui.wndMgr.MoveStop(self.hWnd)

        def GetMove(self):
            return ui.wndMgr.GetMove(self.hWnd)

        def OnEndMove(self):
            if self.end_move_event_func:
                self.end_move_event_func(*self.end_move_event_args)

        def SetEndMoveEvent(self, event, *args):
            self.end_move_event_func = event
            self.end_move_event_args = args

    class MoveImageBox(ui.ImageBox):
        __module__ = "ui"

        def __init__(self, layer="UI"):
            ui.ImageBox.__init__(self, layer)
            self.end_move_event = None

        def __del__(self):
            ui.ImageBox.__del__(self)
            self.end_move_event = None

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterMoveImageBox(self, layer)

        def MoveStart(self):
            ui.wndMgr.MoveStart(self.hWnd)

        def MoveStop(self):
            ui.wndMgr.MoveStop(self.hWnd)

        def GetMove(self):
            return ui.wndMgr.GetMove(self.hWnd)

        def SetMovePosition(self, dst_x, dst_y):
            ui.wndMgr.SetMovePosition(self.hWnd, dst_x, dst_y)

        def SetMoveSpeed(self, speed):
            ui.wndMgr.SetMoveSpeed(self.hWnd, speed)

        def OnEndMove(self):
            if self.end_move_event:
                self.end_move_event()

        def SetEndMoveEvent(self, event):
            self.end_move_event = event

    class MoveScaleImageBox(MoveImageBox):
        __module__ = "ui"

        def __init__(self, layer="UI"):
            ui.MoveImageBox.__init__(self, layer)

        def __del__(self):
            ui.MoveImageBox.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterMoveScaleImageBox(self, layer)

        def SetMaxScale(self, scale):
            ui.wndMgr.SetMaxScale(self.hWnd, scale)

        def SetMaxScaleRate(self, pivot):
            ui.wndMgr.SetMaxScaleRate(self.hWnd, pivot)

        def SetScalePivotCenter(self, flag):
            ui.wndMgr.SetScalePivotCenter(self.hWnd, flag)

if ui.app.QEL_ENABLE_WHEEL_OF_FORTUNE:
    class MiniIcon(ui.ImageBox):
        __module__ = "ui"

        def __init__(self, layer="UI"):
            ui.ImageBox.__init__(self, layer)
            self.AddFlag("movable")

        def __del__(self):
            ui.ImageBox.__del__(self)

        def RegisterWindow(self, layer):
            self.hWnd = ui.wndMgr.RegisterExpandedImageBox(self, layer)


class MultiTextLine(ui.Window):
    __module__ = "ui"

    def __init__(self):
        ui.Window.__init__(self)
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
        ui.Window.__del__(self)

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
            textLine = ui.TextLine()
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
