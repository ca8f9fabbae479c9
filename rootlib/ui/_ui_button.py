"""The buttons of ui: Button, the radio and toggle buttons, DragButton and NumberLine.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class Button(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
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
        self.toolTipPlace = None

    def __del__(self):
        ui.Window.__del__(self)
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
        self.hWnd = ui.wndMgr.RegisterButton(self, layer)

    def SetUpVisual(self, filename):
        ui.wndMgr.SetUpVisual(self.hWnd, filename)

    def SetOverVisual(self, filename):
        ui.wndMgr.SetOverVisual(self.hWnd, filename)

    def SetDownVisual(self, filename):
        ui.wndMgr.SetDownVisual(self.hWnd, filename)

    def SetDisableVisual(self, filename):
        ui.wndMgr.SetDisableVisual(self.hWnd, filename)

    def GetUpVisualFileName(self):
        return ui.wndMgr.GetUpVisualFileName(self.hWnd)

    def GetOverVisualFileName(self):
        return ui.wndMgr.GetOverVisualFileName(self.hWnd)

    def GetDownVisualFileName(self):
        return ui.wndMgr.GetDownVisualFileName(self.hWnd)

    def Flash(self):
        ui.wndMgr.Flash(self.hWnd)

    def Enable(self):
        ui.wndMgr.Enable(self.hWnd)

    def Disable(self):
        ui.wndMgr.Disable(self.hWnd)

    def Down(self):
        ui.wndMgr.Down(self.hWnd)

    def SetUp(self):
        ui.wndMgr.SetUp(self.hWnd)

    def IsDown(self):
        return ui.wndMgr.IsDown(self.hWnd)

    def SetRenderingRect(self, left, top, right, bottom):
        ui.wndMgr.SetRenderingRect(self.hWnd, left, top, right, bottom)

    if ui.app.ENABLE_AUTO_L2R:
        def LeftRightReverse(self):
            ui.wndMgr.LeftRightReverse(self.hWnd)

    def SetAlpha(self, alpha):
        setButtonColor = getattr(self, "SetButtonColor", None)
        if setButtonColor is None:
            # The engine button takes no colour; a subclass may give one.
            ui._NoteOnce("ui.Button.SetAlpha is not available: the engine button takes no colour")
            return
        setButtonColor(1.0, 1.0, 1.0, alpha)

    def SetEvent(self, func, *args):
        self.eventFunc = func
        self.eventArgs = args

    def SAFE_SetEvent(self, func, *args):
        self.eventFunc = ui.__mem_func__(func)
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
        ui.snd.PlaySound("sound/ui/click.wav")
        if self.eventFunc:
            self.eventFunc(*self.eventArgs)

    def OnMouseOverIn(self):
        if self.overFunc:
            self.overFunc(*self.overArgs)

    def OnMouseOverOut(self):
        if self.overOutFunc:
            self.overOutFunc(*self.overOutArgs)

    def __MakeCaption(self, x, y, alignments):
        textLine = ui.TextLine()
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

    if ui.constInfo.EXTRA_UI_FEATURE:
        def GetText(self):
            if not self.ButtonText:
                return ""
            return self.ButtonText.GetText()

    def AppendTextLine(
        self,
        text,
        font_size=ui.localeInfo.UI_DEF_FONT,
        font_color=ui.grp.GenerateColor(0.7607, 0.7607, 0.7607, 1.0),
        text_sort="center",
        pos_x=None,
        pos_y=None,
    ):
        textLine = ui.TextLine()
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
            toolTip = ui.createToolTipWindowDict[type]()
            toolTip.SetParent(self)
            toolTip.SetSize(0, 0)
            toolTip.SetHorizontalAlignCenter()
            toolTip.SetOutline()
            toolTip.Hide()
            toolTip.SetPosition(x + self.GetWidth() // 2, y)
            self.ToolTipText = toolTip
            self.toolTipPlace = (x + self.GetWidth() // 2, y)
        self.ToolTipText.SetText(text)

    def SetToolTipText(self, text, x=0, y=-19):
        self.SetFormToolTipText("TEXT", text, x, y)

    def SetToolTipWindow(self, toolTip):
        self.ToolTipText = toolTip
        self.toolTipPlace = None
        self.ToolTipText.SetParentProxy(self)

    def __KeepToolTipOnScreen(self):
        """Moves a text tool tip that the button made back onto the screen, the way tooltip
        boards are held at the screen's edges; where the whole text fits, it stays at its place.
        A window attached with SetToolTipWindow places itself."""
        if self.toolTipPlace is None or not hasattr(self.ToolTipText, "GetTextSize"):
            return
        (x, y) = self.toolTipPlace
        (buttonX, buttonY) = self.GetGlobalPosition()
        (width, height) = self.ToolTipText.GetTextSize()
        # The text is centred on its position and hangs from it.
        left = buttonX + x - width // 2
        top = buttonY + y
        newLeft = min(max(left, 0) + width, ui.wndMgr.GetScreenWidth()) - width
        newTop = min(max(top, 0) + height, ui.wndMgr.GetScreenHeight()) - height
        self.ToolTipText.SetPosition(x + newLeft - left, y + newTop - top)

    def ShowToolTip(self):
        if self.ToolTipText:
            self.__KeepToolTipOnScreen()
            self.ToolTipText.Show()
        if self.showtooltipevent:
            self.showtooltipevent(*self.showtooltiparg)

    def HideToolTip(self):
        if self.ToolTipText:
            self.ToolTipText.Hide()
        if self.hidetooltipevent:
            self.hidetooltipevent(*self.hidetooltiparg)


class RadioButton(Button):
    __module__ = "ui"

    def __init__(self):
        ui.Button.__init__(self)

    def __del__(self):
        ui.Button.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterRadioButton(self, layer)


class RadioButtonGroup(ui.NoWindow):
    __module__ = "ui"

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
        # Negative indexes count from the end, as every lookup of the group does.
        return isinstance(index, int) and -len(self.buttonGroup) <= index < len(self.buttonGroup)

    def OnClick(self, btnIdx):
        if btnIdx == self.selectedBtnIdx:
            return
        # A bad index is refused before anything changes: recorded, it would wedge every later
        # selection.
        if not self.__IsMember(btnIdx):
            raise IndexError("radio button index %r is outside the group of %d" % (btnIdx, len(self.buttonGroup)))
        # Before the first selection the index is -1, which names the last member: its unselect
        # callback runs and it is put up, as for any earlier selection.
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
        radioGroup = ui.RadioButtonGroup()
        for button, selectEvent, unselectEvent in rawButtonGroup:
            radioGroup.AddButton(button, selectEvent, unselectEvent)
        radioGroup.OnClick(0)
        return radioGroup

    Create = staticmethod(Create)


class ToggleButton(Button):
    __module__ = "ui"

    def __init__(self):
        ui.Button.__init__(self)
        self.eventUp = None
        self.eventDown = None
        self.eventUpArgs = None
        self.eventDownArgs = None

    def __del__(self):
        ui.Button.__del__(self)
        self.eventUp = None
        self.eventDown = None
        self.eventUpArgs = None
        self.eventDownArgs = None

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterToggleButton(self, layer)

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
    __module__ = "ui"

    def __init__(self):
        ui.Button.__init__(self)
        self.AddFlag("movable")
        self.callbackEnable = True
        self.eventMove = ui._MakeNoneEvent()

    def __del__(self):
        ui.Button.__del__(self)
        self.eventMove = ui._MakeNoneEvent()

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterDragButton(self, layer)

    def SetMoveEvent(self, event):
        self.eventMove = event

    def SetRestrictMovementArea(self, x, y, width, height):
        ui.wndMgr.SetRestrictMovementArea(self.hWnd, x, y, width, height)

    def TurnOnCallBack(self):
        self.callbackEnable = True

    def TurnOffCallBack(self):
        self.callbackEnable = False

    def OnMove(self):
        if self.callbackEnable:
            self.eventMove()


class NumberLine(ui.Window):
    __module__ = "ui"

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)

    def __del__(self):
        ui.Window.__del__(self)

    def RegisterWindow(self, layer):
        self.hWnd = ui.wndMgr.RegisterNumberLine(self, layer)

    def SetHorizontalAlignCenter(self):
        ui.wndMgr.SetNumberHorizontalAlignCenter(self.hWnd)

    def SetHorizontalAlignRight(self):
        ui.wndMgr.SetNumberHorizontalAlignRight(self.hWnd)

    def SetPath(self, path):
        ui.wndMgr.SetPath(self.hWnd, path)

    def SetNumber(self, number):
        ui.wndMgr.SetNumber(self.hWnd, number)
