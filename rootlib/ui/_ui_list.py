"""The item lists of ui: the ListBoxEx family, ListBoxNew, the render target list and the
candidate list.

A fragment of ui: ui imports it where these names stood and re-exports every one, so
scripts import them through ui; its classes keep ui as their module. Its code reaches the
engine modules and every name of ui through ui, so that a test that replaces one there is
seen here too.
"""
import ui


class ListBoxExSwitchbot(ui.Window):
    """The item list of the switchbot windows: ListBoxEx's list, always scrolled by whole rows."""
    __module__ = "ui"

    class Item(ui.Window):
        __module__ = "ui"

        def __init__(self):
            ui.Window.__init__(self)

        def __del__(self):
            ui.Window.__del__(self)

        def SetParent(self, parent):
            ui.Window.SetParent(self, parent)
            self.parent = ui.proxy(parent)

        OnMouseLeftButtonDown = ui._ui_itemlist.OnMouseLeftButtonDown
        OnRender = ui._ui_itemlist.OnRender
        OnSelectedRender = ui._ui_itemlist.OnSelectedRender

    def __init__(self):
        ui.Window.__init__(self)
        ui._ui_itemlist.InitItemList(self, ui._MakeNoneEvent())
        self.__UpdateSize()

    def __del__(self):
        ui.Window.__del__(self)

    def __UpdateSize(self):
        ui._ui_itemlist.FitItemListSize(self, self.__GetViewItemCount())

    IsEmpty = ui._ui_itemlist.IsEmpty

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep
        self.__UpdateSize()

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight
        self.__UpdateSize()

    SetViewItemCount = ui._ui_itemlist.SetViewItemCount
    SetSelectEvent = ui._ui_itemlist.SetSelectEvent
    SetBasePos = ui._ui_itemlist.LayOutRows
    GetItemIndex = ui._ui_itemlist.GetItemIndex
    GetItemWithIndex = ui._ui_itemlist.GetItemWithIndex
    GetItems = ui._ui_itemlist.GetItems
    GetSelectedItem = ui._ui_itemlist.GetSelectedItem
    SelectIndex = ui._ui_itemlist.SelectIndex
    SelectItem = ui._ui_itemlist.SelectItem
    RemoveAllItems = ui._ui_itemlist.RemoveAllItems
    RemoveItem = ui._ui_itemlist.RemoveItem

    def AppendItem(self, newItem):
        ui._ui_itemlist.AppendListItem(self, newItem, self.__IsInViewRange)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def __OnScroll(self):
        self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        return ui._ui_itemlist.ScrollLen(self.__GetItemCount(), self.__GetViewItemCount())

    def __GetViewItemCount(self):
        return self.viewItemCount

    def __GetItemCount(self):
        return len(self.itemList)

    GetItemViewCoord = ui._ui_itemlist.GetItemViewCoord

    def __IsInViewRange(self, pos):
        return ui._ui_itemlist.IsInViewRange(self, pos)

    GetItemCount = ui._ui_itemlist.GetItemCount
    GetFirstItem = ui._ui_itemlist.GetFirstItem


class ListBoxEx(ui.Window):
    """A column of owner-made item windows of one size, scrolled by an attached scroll bar; a
    click selects an item. With the clip mask on, the view scrolls by pixels."""
    __module__ = "ui"

    class Item(ui.Window):
        __module__ = "ui"

        def __init__(self):
            ui.Window.__init__(self)

        def __del__(self):
            ui.Window.__del__(self)

        def SetParent(self, parent):
            ui.Window.SetParent(self, parent)
            self.parent = ui.proxy(parent)

        OnMouseLeftButtonDown = ui._ui_itemlist.OnMouseLeftButtonDown
        OnRender = ui._ui_itemlist.OnRender
        OnSelectedRender = ui._ui_itemlist.OnSelectedRender

    def __init__(self):
        ui.Window.__init__(self)
        ui._ui_itemlist.InitItemList(self, ui._MakeNoneEvent())
        self.__UpdateSize()

    def __del__(self):
        ui.Window.__del__(self)

    def __UpdateSize(self):
        ui._ui_itemlist.FitItemListSize(self, self.__GetViewItemCount())

    IsEmpty = ui._ui_itemlist.IsEmpty

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep
        self.__UpdateSize()

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight
        self.__UpdateSize()

    SetViewItemCount = ui._ui_itemlist.SetViewItemCount
    SetSelectEvent = ui._ui_itemlist.SetSelectEvent

    def SetBasePos(self, basePos):
        if ui.app.__KW_CLIP_MASK__:
            ui._ui_itemlist.LayOutPixels(self, basePos)
        else:
            ui._ui_itemlist.LayOutRows(self, basePos)

    GetItemIndex = ui._ui_itemlist.GetItemIndex
    GetItemWithIndex = ui._ui_itemlist.GetItemWithIndex
    GetItems = ui._ui_itemlist.GetItems
    GetSelectedItem = ui._ui_itemlist.GetSelectedItem
    SelectIndex = ui._ui_itemlist.SelectIndex
    SelectItem = ui._ui_itemlist.SelectItem
    RemoveAllItems = ui._ui_itemlist.RemoveAllItems
    RemoveItem = ui._ui_itemlist.RemoveItem

    def AppendItem(self, newItem):
        ui._ui_itemlist.AppendListItem(self, newItem, self.__IsInViewRange)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def __OnScroll(self):
        if ui.app.__KW_CLIP_MASK__:
            # The bar's bottom puts the last item at the top of the view.
            self.SetBasePos(int(self.scrollBar.GetPos() * (self.__GetItemCount() - 1) * self.itemStep))
        else:
            self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        return ui._ui_itemlist.ScrollLen(self.__GetItemCount(), self.__GetViewItemCount())

    def __GetViewItemCount(self):
        return self.viewItemCount

    def __GetItemCount(self):
        return len(self.itemList)

    GetItemViewCoord = ui._ui_itemlist.GetItemViewCoord

    def __IsInViewRange(self, pos):
        return ui._ui_itemlist.IsInViewRange(self, pos)

    GetItemCount = ui._ui_itemlist.GetItemCount
    GetFirstItem = ui._ui_itemlist.GetFirstItem


class ListBoxNew(ui.Window):
    """Owner-placed child windows scrolled together by a pixel offset, vertically or
    horizontally. Each item keeps its layout position in exPos (SetPosition with the flag)."""
    __module__ = "ui"

    def __del__(self):
        ui.Window.__del__(self)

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
        ui.Window.__init__(self)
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
        if ui.app.__KW_CLIP_MASK__:
            try:
                newItem.SetClippingMaskWindow(self)
            except Exception:
                pass
        self.itemList.append(newItem)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def OnMouseWheel(self, nLen):
        if self.scrollBar and self.scrollBar.IsShow():
            if ui._compare(nLen, 0) > 0:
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
            if ui._compare(y, maxY) > 0:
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
        if ui._compare(idx, len(self.itemList)) >= 0:
            return None
        return self.itemList[idx]


if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
    class ListBoxExNew(ui.Window):
        """Item windows of different heights in a column, scrolled in steps of stepSize pixels,
        viewSteps steps at a time. An item across the top or bottom edge of the view is cut: the
        list tells it how many pixels (removeTop, removeBottom) and the item shrinks."""
        __module__ = "ui"

        class Item(ui.Window):
            __module__ = "ui"

            def __init__(self):
                ui.Window.__init__(self)
                self.realWidth = 0
                self.realHeight = 0
                self.removeTop = 0
                self.removeBottom = 0
                self.SetWindowName("NONAME_ListBoxExNew_Item")

            def __del__(self):
                ui.Window.__del__(self)

            def SetParent(self, parent):
                ui.Window.SetParent(self, parent)
                self.parent = ui.proxy(parent)

            def SetSize(self, width, height):
                self.realWidth = width
                self.realHeight = height
                ui.Window.SetSize(self, width, height)

            def SetRemoveTop(self, height):
                self.removeTop = height
                self.RefreshHeight()

            def SetRemoveBottom(self, height):
                self.removeBottom = height
                self.RefreshHeight()

            def SetCurrentHeight(self, height):
                ui.Window.SetSize(self, self.GetWidth(), height)

            def GetCurrentHeight(self):
                return ui.Window.GetHeight(self)

            def ResetCurrentHeight(self):
                self.removeTop = 0
                self.removeBottom = 0
                self.RefreshHeight()

            def RefreshHeight(self):
                self.SetCurrentHeight(self.GetHeight() - self.removeTop - self.removeBottom)

            def GetHeight(self):
                return self.realHeight

        def __init__(self, stepSize, viewSteps):
            ui.Window.__init__(self)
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
            ui.Window.__del__(self)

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
            while ui._compare(remainder, 0) > 0 and index < len(self.itemList):
                entry = self.itemList[index]
                remainder -= ui._div(entry.GetHeight(), self.stepSize)
                if remainder < 0:
                    entry.SetRemoveTop(self.stepSize * abs(remainder))
                    break
                index += 1
            self.baseIndex = index

            # The items that fill viewSteps; the last is cut at its bottom when it reaches past.
            self.viewItemCount = 0
            steps = 0
            for entry in self.itemList[self.baseIndex:]:
                steps += ui._div(entry.GetCurrentHeight(), self.stepSize)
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
            self.maxSteps -= ui._div(delItem.GetHeight(), self.stepSize)
            self.itemList.remove(delItem)

        def AppendItem(self, newItem):
            if newItem.GetHeight() % self.stepSize != 0:
                ui.dbg.TraceError("Invalid AppendItem height %d stepSize %d" % (newItem.GetHeight(), self.stepSize))
                return

            self.maxSteps += ui._div(newItem.GetHeight(), self.stepSize)
            newItem.SetParent(self)
            if ui.app.__KW_CLIP_MASK__:
                try:
                    newItem.SetClippingMaskWindow(self)
                except Exception:
                    pass
            self.itemList.append(newItem)

        def SetScrollBar(self, scrollBar):
            scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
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
    __module__ = "ui"

    HORIZONTAL_MODE = 0
    VERTICAL_MODE = 1

    class Item(ListBoxEx.Item):
        __module__ = "ui"

        def __init__(self, text):
            ui.ListBoxEx.Item.__init__(self)
            self.textBox = ui.TextLine()
            self.textBox.SetParent(self)
            self.textBox.SetText(text)
            self.textBox.Show()

        def __del__(self):
            ui.ListBoxEx.Item.__del__(self)

        if ui.app.QEL_ENABLE_SEND_TARGET_INFO:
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
        ui.ListBoxEx.__init__(self)
        self.itemWidth = 32
        self.itemHeight = 32
        self.mode = mode

    def __del__(self):
        ui.ListBoxEx.__del__(self)

    def SetMode(self, mode):
        self.mode = mode

    def AppendItem(self, newItem):
        ui.ListBoxEx.AppendItem(self, newItem)

    # The list box passes the item width when it places an item; the candidates do not use it.
    def GetItemViewCoord(self, pos, itemWidth=None):
        if self.mode == self.HORIZONTAL_MODE:
            return ((pos - self.basePos) * self.itemStep, 0)
        elif self.mode == self.VERTICAL_MODE:
            return (0, (pos - self.basePos) * self.itemStep)
        return None
