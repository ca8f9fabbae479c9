"""The list boxes of ui: ListBox, ListBox2 and ComboBox.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class ListBox(ui.Window):
    """Numbered text lines, one selection, scrolled by whole lines: basePos is the first line
    shown. The line under the mouse gets a light bar, the selected line a blue one."""
    __module__ = "ui"

    TEMPORARY_PLACE = 3

    def __init__(self, layer="UI"):
        ui.Window.__init__(self, layer)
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
        self.event = ui._MakeNoneEvent()

    def __del__(self):
        ui.Window.__del__(self)

    def SetWidth(self, width):
        self.SetSize(width, self.height)

    def SetSize(self, width, height):
        ui.Window.SetSize(self, width, height)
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

        textLine = ui.TextLine()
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
            if ui._compare(skipCount, 0) > 0:
                skipCount -= 1
                continue

            if ui.localeInfo.IsARABIC():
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
        return int(ui._div(self.GetHeight(), self.stepSize))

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
        xMouse, yMouse = ui.wndMgr.GetMousePosition()

        if yMouse - y < height - 1:
            self.overLine = ui._div(yMouse - y, self.stepSize)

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
        skipUnnumbered = ui.localeInfo.IsDORV10()

        if -1 != self.overLine and not (skipUnnumbered and self.keyDict[self.overLine] == -1):
            ui.grp.SetColor(ui.HALF_WHITE_COLOR)
            ui.grp.RenderBar(xRender + 2, yRender + self.overLine * self.stepSize + 4, widthRender - 3, heightRender)

        if -1 != self.selectedLine and not (skipUnnumbered and self.keyDict[self.selectedLine] == -1):
            if ui._compare(self.selectedLine, self.basePos) >= 0 and \
                    self.selectedLine - self.basePos < self.showLineCount:
                ui.grp.SetColor(ui.SELECT_COLOR)
                ui.grp.RenderBar(
                    xRender + 2,
                    yRender + (self.selectedLine - self.basePos) * self.stepSize + 4,
                    widthRender - 3,
                    heightRender,
                )


class ListBox2(ListBox):
    """The text list laid out in columns of rowCount lines, every line shown at once; the
    columns share the list's width."""
    __module__ = "ui"

    def __init__(self, *args, **kwargs):
        ui.ListBox.__init__(self, *args, **kwargs)
        self.rowCount = 10
        self.barWidth = 0
        self.colCount = 0

    def SetRowCount(self, rowCount):
        self.rowCount = rowCount

    def SetSize(self, width, height):
        ui.ListBox.SetSize(self, width, height)
        self._RefreshForm()

    def ClearItem(self):
        ui.ListBox.ClearItem(self)
        self._RefreshForm()

    def InsertItem(self, *args, **kwargs):
        ui.ListBox.InsertItem(self, *args, **kwargs)
        self._RefreshForm()

    def OnUpdate(self):
        self.overLine = self._CalcPointIndex(ui.wndMgr.GetMousePosition())

    def OnRender(self):
        x, y = self.GetGlobalPosition()
        pos = (x + 2, y + 2)

        if -1 != self.overLine:
            ui.grp.SetColor(ui.HALF_WHITE_COLOR)
            self._RenderBar(pos, self.overLine)

        if -1 != self.selectedLine:
            if ui._compare(self.selectedLine, self.basePos) >= 0 and \
                    self.selectedLine - self.basePos < self.showLineCount:
                ui.grp.SetColor(ui.SELECT_COLOR)
                self._RenderBar(pos, self.selectedLine - self.basePos)

    def _CalcPointIndex(self, mpos):
        if self.IsIn():
            px, py = mpos
            gx, gy = self.GetGlobalPosition()
            lx, ly = px - gx, py - gy

            col = ui._div(lx, self.barWidth)
            row = ui._div(ly, self.stepSize)
            idx = col * self.rowCount + row
            if 0 <= col < self.colCount and 0 <= row < self.rowCount and 0 <= idx < len(self.itemList):
                return idx

        return -1

    def _CalcRenderPos(self, pos, idx):
        x, y = pos
        row = idx % self.rowCount
        col = ui._div(idx, self.rowCount)
        return (x + col * self.barWidth, y + row * self.stepSize)

    def _RenderBar(self, basePos, idx):
        x, y = self._CalcRenderPos(basePos, idx)
        ui.grp.RenderBar(x, y, self.barWidth - 3, self.stepSize)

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
            self.colCount = ui._div(len(self.itemList), self.rowCount) + 1
        else:
            self.colCount = ui._div(len(self.itemList), self.rowCount)

        if self.colCount:
            self.barWidth = ui._div(self.width, self.colCount)
        else:
            self.barWidth = self.width


def _RenderSunkenPanel(x, y, width, height, brightEdges=True):
    """A black panel with dark top and left edges and, unless told otherwise, bright bottom and
    right ones: it looks sunken."""
    ui.grp.SetColor(ui.BACKGROUND_COLOR)
    ui.grp.RenderBar(x, y, width, height)
    ui.grp.SetColor(ui.DARK_COLOR)
    ui.grp.RenderLine(x, y, width, 0)
    ui.grp.RenderLine(x, y, 0, height)
    if not brightEdges:
        return
    ui.grp.SetColor(ui.BRIGHT_COLOR)
    ui.grp.RenderLine(x, y + height, width, 0)
    ui.grp.RenderLine(x + width, y, 0, height)


def _RenderComboHover(comboBox):
    """The light bar while the mouse is over a combo box, brighter while it is pressed."""
    if not comboBox.isOver:
        return
    ui.grp.SetColor(ui.HALF_WHITE_COLOR)
    ui.grp.RenderBar(comboBox.x + 2, comboBox.y + 3, comboBox.width - 3, comboBox.height - 5)
    if comboBox.isSelected:
        ui.grp.SetColor(ui.WHITE_COLOR)
        ui.grp.RenderBar(comboBox.x + 2, comboBox.y + 3, comboBox.width - 3, comboBox.height - 5)


def _BuildComboBoxParts(comboBox):
    """The shown text, the place-holder item text, and the hidden drop-down list."""
    comboBox.textLine = ui.MakeTextLine(comboBox)
    comboBox.textLine.SetText(ui.localeInfo.UI_ITEM)

    comboBox.listBox = comboBox.ListBoxWithBoard("TOP_MOST")
    comboBox.listBox.SetPickAlways()
    comboBox.listBox.SetParent(comboBox)
    comboBox.listBox.SetEvent(ui.__mem_func__(comboBox.OnSelectItem))
    comboBox.listBox.Hide()


class ComboBox(ui.Window):
    """A bar showing one line of text; a click opens a list of choices under it, and a choice
    closes the list and reports the chosen line's number."""
    __module__ = "ui"

    class ListBoxWithBoard(ListBox):
        __module__ = "ui"

        def __init__(self, layer):
            ui.ListBox.__init__(self, layer)

        def OnRender(self):
            xRender, yRender = self.GetGlobalPosition()
            yRender -= self.TEMPORARY_PLACE
            widthRender = self.width
            heightRender = self.height + self.TEMPORARY_PLACE * 2
            ui._RenderSunkenPanel(xRender, yRender, widthRender, heightRender)
            ui.ListBox.OnRender(self)

    def __init__(self):
        ui.Window.__init__(self)
        self.x = 0
        self.y = 0
        self.width = 0
        self.height = 0
        self.isSelected = False
        self.isOver = False
        self.isListOpened = False
        self.event = ui._MakeNoneEvent()
        self.enable = True
        ui._BuildComboBoxParts(self)

    def __del__(self):
        ui.Window.__del__(self)

    @ui.WindowDestroy
    def Destroy(self):
        self.textLine = None
        self.listBox = None

    def SetPosition(self, x, y):
        ui.Window.SetPosition(self, x, y)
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
        ui._RenderSunkenPanel(self.x, self.y, self.width, self.height)
        ui._RenderComboHover(self)
