"""The later controls of ui: EditLineNew, ComboBoxImage, Grid, CoolRefreshTextLine and the
login board.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class EditLineNew(ui.EditLine):
    __module__ = "ui"

    def __init__(self):
        ui.EditLine.__init__(self)
        self.backText = ui.TextLine()
        self.backText.SetParent(self)
        self.backText.SetPosition(0, -1)
        self.backText.SetFontColor(128, 128, 128)

    def __del__(self):
        ui.EditLine.__del__(self)

    def SetInfoMessage(self, msg):
        self.backText.SetText(msg)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()

    def SetText(self, text):
        ui.EditLine.SetText(self, text)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()

    def OnIMEUpdate(self):
        ui.EditLine.OnIMEUpdate(self)
        if self.GetText():
            self.backText.Hide()
        else:
            self.backText.Show()


if ui.app.QEL_ENABLE_CHATTING_WINDOW_RENEWAL:
    class MouseReflector(ui.Window):
        __module__ = "ui"

        def __init__(self, parent):
            ui.Window.__init__(self)
            self.SetParent(parent)
            self.AddFlag("not_pick")
            self.width = 0
            self.height = 0
            self.isDown = False

        def __del__(self):
            ui.Window.__del__(self)

        def Down(self):
            self.isDown = True

        def Up(self):
            self.isDown = False

        def OnRender(self):
            if self.isDown:
                ui.grp.SetColor(ui.WHITE_COLOR)
            else:
                ui.grp.SetColor(ui.HALF_WHITE_COLOR)
            x, y = self.GetGlobalPosition()
            ui.grp.RenderBar(x + 2, y + 2, self.GetWidth() - 4, self.GetHeight() - 4)

    class CheckBoxNew(ui.ImageBox):
        __module__ = "ui"

        def __init__(self, parent, x, y, event, filename="d:/quor vuva/ui/chat/chattingoption_check_box_off.sub"):
            ui.ImageBox.__init__(self)
            self.SetParent(parent)
            self.SetPosition(x, y)
            self.LoadImage(filename)

            self.mouseReflector = ui.MouseReflector(self)
            self.mouseReflector.SetSize(self.GetWidth(), self.GetHeight())

            image = ui.MakeImageBox(self, "d:/quor vuva/ui/public/check_image.sub", 0, 0)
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
            ui.ImageBox.__del__(self)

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
        ui.EditLine.SetText(self, text)
        if str(text) != "":
            self.backText.Hide()
        else:
            self.backText.Show()


class ComboBoxImage(ui.Window):
    """The combo box laid over a picture: it takes its parent, picture and place when it is made,
    and its size from the picture."""
    __module__ = "ui"

    class ListBoxWithBoard(ui.ListBox):
        __module__ = "ui"

        def __init__(self, layer):
            ui.ListBox.__init__(self, layer)

        def OnRender(self):
            xRender, yRender = self.GetGlobalPosition()
            yRender -= self.TEMPORARY_PLACE
            widthRender = self.width
            heightRender = self.height + self.TEMPORARY_PLACE * 2
            ui._RenderSunkenPanel(xRender, yRender, widthRender, heightRender, brightEdges=False)
            ui.ListBox.OnRender(self)

    def __init__(self, parent, name, x, y):
        ui.Window.__init__(self)
        self.isSelected = False
        self.isOver = False
        self.isListOpened = False
        self.event = ui._MakeNoneEvent()
        self.enable = True
        self.imagebox = None

        # The picture is a sibling of the control, under the same parent.
        image = ui.ImageBox()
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

        ui._BuildComboBoxParts(self)

        ui.Window.SetPosition(self, self.x, self.y)
        ui.Window.SetSize(self, self.width, self.height)
        self.textLine.UpdateRect()
        self.__ArrangeListBox()

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        self.textLine = None
        self.listBox = None
        self.imagebox = None

    def SetPosition(self, x, y):
        ui.Window.SetPosition(self, x, y)
        self.imagebox.SetPosition(x, y)
        self.x = x
        self.y = y
        self.__ArrangeListBox()

    def SetSize(self, width, height):
        ui.Window.SetSize(self, width, height)
        self.width = width
        self.height = height
        self.textLine.UpdateRect()
        self.__ArrangeListBox()

    def __ArrangeListBox(self):
        ui._ui_combobox.ArrangeListBox(self)

    Enable = ui._ui_combobox.Enable
    Disable = ui._ui_combobox.Disable
    SetEvent = ui._ui_combobox.SetEvent
    ClearItem = ui._ui_combobox.ClearItem
    InsertItem = ui._ui_combobox.InsertItem
    SetCurrentItem = ui._ui_combobox.SetCurrentItem
    SelectItem = ui._ui_combobox.SelectItem
    OnSelectItem = ui._ui_combobox.OnSelectItem
    CloseListBox = ui._ui_combobox.CloseListBox
    OnMouseLeftButtonDown = ui._ui_combobox.OnMouseLeftButtonDown

    def OnMouseLeftButtonUp(self):
        ui._ui_combobox.ToggleListBox(self, self.__ArrangeListBox)

    OnUpdate = ui._ui_combobox.OnUpdate

    def OnRender(self):
        self.x, self.y = self.GetGlobalPosition()
        ui._RenderComboHover(self)


class Grid:
    """The cells of an item grid, numbered row by row: finds a free place for a block of cells
    and takes and frees blocks."""
    __module__ = "ui"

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

        row = ui._div(pos, self.width)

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


ui.RegisterToolTipWindow("TEXT", ui.TextLine)


class CoolRefreshTextLine(ui.TextLine):
    __module__ = "ui"

    MAX_LOOP_COUNT = 16

    def __init__(self):
        ui.TextLine.__init__(self)
        self.currentValue = 0
        self.newValue = 0
        self.valueRange = 0
        self.perSize = 0
        self.status = False
        self.Type = 0
        self.SplitText = []

    def __del__(self):
        ui.TextLine.__del__(self)

    def SetType(self, type):
        self.Type = int(type)

    def SetText(self, newValue):
        if int(self.Type) in (3, 4):
            try:
                self.SplitText = str(newValue).split(" ")
                if self.SplitText[0] == "":
                    ui.TextLine.SetText(self, str(newValue))
                    return
                digits = self.SplitText[0].replace(".", "")
                # Amounts inside texts come from the server: only ASCII digits make a number.
                if not ui._IsAsciiInteger(digits):
                    raise ValueError(digits)
                self.newValue = int(digits)
            except (ValueError, TypeError):
                ui.TextLine.SetText(self, str(newValue))
                return
        else:
            if not isinstance(newValue, int):
                ui.TextLine.SetText(self, str(newValue))
                return
            self.newValue = int(newValue)

        if self.currentValue == 0:
            self.currentValue = self.newValue
            self.status = False
        elif self.currentValue != self.newValue:
            self.valueRange = abs(self.currentValue - self.newValue)
            self.perSize = 0
            self.status = True
        ui._WriteCoolValue(self)

    def OnUpdateCool(self):
        if self.status is not True:
            return
        if not isinstance(self.newValue, int) or not isinstance(self.currentValue, int):
            self.status = False
            return
        step = int(ui.math.floor(float(self.valueRange) / float(self.MAX_LOOP_COUNT)))
        if self.newValue > self.currentValue:
            self.currentValue += step
        else:
            self.currentValue -= step
        self.perSize += 1
        if self.perSize > self.MAX_LOOP_COUNT:
            self.currentValue = self.newValue
            self.status = False
        ui._WriteCoolValue(self)


def _WriteCoolValue(line):
    """Writes the shown number of a counting text line in its display type's format."""
    kind = int(line.Type)
    value = line.currentValue
    if kind == 0:
        text = ui.localeInfo.MoneyFormat(value)
    elif kind == 1:
        text = ui.localeInfo.NumberToMoneyString(value)
    elif kind == 2:
        text = ui.localeInfo.NumberToMoneyStringNew2(value)
    elif kind in (3, 4):
        if kind == 3:
            text = ui.localeInfo.MoneyFormat(value)
        else:
            text = ui.localeInfo.NumberToMoneyStringNew2(value)
        if len(line.SplitText) > 1:
            text = "{} {}".format(text, " ".join(line.SplitText[1:]))
    else:
        return
    ui.TextLine.SetText(line, text)


class girisBoardINLogin(ui.Window):
    __module__ = "ui"

    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7
    BOARD_COLOR = ui.grp.GenerateColor(0.0, 0.0, 0.0, 0.51)
    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
        ui._BuildFlatFrame(
            self,
            "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_",
            "d:/quor vuva/ui/login_ui/gorunum_2/girisboard_",
            ".png",
        )
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def __del__(self):
        ui.Window.__del__(self)

    def SetSize(self, width, height):
        main_width = width
        main_height = height
        width = max(self.CORNER_WIDTH * 2, width)
        height = max(self.CORNER_HEIGHT * 2, height)
        ui.Window.SetSize(self, width, height)
        ui._LayOutFlatFrame(self, width, height)
        # The background follows the size asked for, not the raised one.
        self.Base.SetSize(main_width - self.CORNER_WIDTH * 2, main_height - self.CORNER_HEIGHT * 2)


def MakeNewScrollBar(parent, x, y, height):
    scrollBar = ui.NewScrollBar()
    scrollBar.SetParent(parent)
    scrollBar.SetPosition(x, y)
    scrollBar.SetScrollBarSize(height)
    scrollBar.Show()
    return scrollBar
