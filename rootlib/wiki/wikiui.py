"""The encyclopedia's widget library: the category tree and its rows, the pixel-scrolling result
list, the item-scrolling and grid lists, two scroll bars of its own, the link text line, the
flag store of the step loader, the entry base windows that clip their pieces to the result list
every frame, and the race, item, text and model-preview helpers the entries share."""
import ui
import grp
import chr
import playersettingmodule
import item
import nonplayer
import player
import app
import renderTarget
import constInfo

from _py2compat import py2_int

IMG_DIR = "d:/quor vuva/ui/game/wiki/"
IMG_DIR_CATEGORY = "d:/quor vuva/ui/game/wiki/category/"
HIDE_Y_DIFFERENCE = 250


def _NoneEvent(*args):
    return None


def calculateRect(curValue, maxValue):
    try:
        return float(curValue) / float(maxValue) - 1.0
    except (TypeError, ValueError, ZeroDivisionError):
        return 0.0


def _ImageClasses():
    renderTargetClass = getattr(ui, "RenderTarget", None)
    return (ui.ExpandedImageBox,) + ((renderTargetClass,) if renderTargetClass else ())


def _TextClasses():
    return (ui.TextLine, TextlineLink, ui.NumberLine, ScrollBarNew, CategorySubItem, HorizontalScrollBarNew,
            ui.SlimScrollBar)


def _Propagate(owner, piece):
    if owner.itsNeedDoubleRender and piece.itsNeedDoubleRender == False:  # noqa: E712
        piece.itsNeedDoubleRender = True
    return piece


def ChildToList(images, textLines, child):
    if isinstance(child, _ImageClasses()):
        images.append(child)
    elif isinstance(child, CategoryItem):
        images.append(child.children["directionIcon"])
        textLines.append(child.children["textLine"])
    elif isinstance(child, _TextClasses()):
        textLines.append(child)
    elif isinstance(child, (ui.ToggleButton, ui.RadioButton)):
        images.append(child)
        buttonText = getattr(child, "ButtonText", None)
        if buttonText is not None:
            textLines.append(_Propagate(child, buttonText))
    elif isinstance(child, ui.SliderBar):
        for piece in (child.backGroundImage, child.cursor):
            if piece is not None:
                images.append(_Propagate(child, piece))
    return (textLines, images)


def _ShowPiece(piece, visible):
    if visible:
        if not piece.IsShow():
            piece.Show()
    elif piece.IsShow():
        piece.Hide()


def _WheelStep(scrollBar, nLen):
    """One mouse wheel step on a scroll bar: up for a positive length, down otherwise."""
    if nLen > 0:
        scrollBar.OnUp()
    else:
        scrollBar.OnDown()
    return True


def _CutImage(piece, cut, topRender, bottomRender, bottomDivisor):
    height = piece.GetHeight()
    if cut:
        piece.SetRenderingRect(0, calculateRect(height - abs(topRender), height), 0,
                               calculateRect(height - abs(bottomRender), height + bottomDivisor))
    elif piece.itsRendered:
        piece.SetRenderingRect(0, 0, 0, 0)
    if piece.itsRendered != cut:
        piece.itsRendered = cut


def RenderWindow(child, _wx, _wy, _height, parent):
    (textLines, images) = ChildToList([], [], child)
    for piece in textLines:
        y = piece.GetGlobalPosition()[1]
        if y < _wy:
            _ShowPiece(piece, False)
            continue
        margin = 20 if isinstance(piece, ui.TextLine) else 25
        _ShowPiece(piece, y + piece.GetHeight() <= _wy + _height - margin)
    for piece in images:
        y = piece.GetGlobalPosition()[1]
        h = piece.GetHeight()
        if y + h < _wy - HIDE_Y_DIFFERENCE or y > _wy + _height + HIDE_Y_DIFFERENCE:
            piece.Hide()
            return
        topRender, bottomRender, cut = 0, 0, False
        if y < _wy:
            topRender, cut = y - _wy, True
        if y + h > _wy + _height - 15:
            bottomRender, cut = (_wy + _height - 15) - (y + h), True
        _CutImage(piece, cut, topRender, bottomRender, 0)
        if not piece.IsShow():
            piece.Show()


def _MultipleTextVisible(piece, y, h, _wy, _height, _zy, _zheight):
    if y < _wy or y < _zy:
        return False
    belowSecond = _zy != 0 and y + h > _zy + _zheight
    if isinstance(piece, ui.TextLine):
        return not (y + h > _wy + _height - 20 or belowSecond)
    if isinstance(piece, (HorizontalScrollBarNew, ui.SlimScrollBar)):
        return not (y + h > _wy + _height - 20)
    return not (y + h > _wy + _height or belowSecond)


def RenderWindowMultiple(child, _wx, _wy, _height, _zx=0, _zy=0, _zheight=0):
    (textLines, images) = ChildToList([], [], child)
    for piece in textLines:
        y = piece.GetGlobalPosition()[1]
        _ShowPiece(piece, _MultipleTextVisible(piece, y, piece.GetHeight(), _wy, _height, _zy, _zheight))
    firstBandOnly = isinstance(child, uiWiki.ListBoxItemSpecial)
    for piece in images:
        y = piece.GetGlobalPosition()[1]
        h = piece.GetHeight()
        topRender, bottomRender, cut = 0, 0, False
        if firstBandOnly:
            if y < _wy:
                topRender, cut = _wy - y, True
            if y + h > _wy + _height - 1:
                bottomRender, cut = (_wy + _height - 1) - (y + h), True
            _CutImage(piece, cut, topRender, bottomRender, 0)
            continue
        if y < _zy and _zy != 0:
            topRender, cut = topRender + (_zy - y), True
        if y < _wy:
            topRender, cut = topRender + (_wy - y), True
        (_realY, _realHeight) = (_wy, _height)
        if _zy != 0 and _wy + _height > _zy + _zheight:
            (_realY, _realHeight) = (_zy, _zheight)
        if y + h > _realY + _realHeight - 1:
            bottomRender, cut = (_realY + _realHeight - 1) - (y + h), True
        _CutImage(piece, cut, topRender, bottomRender, 5)


# ---------------------------------------------------------------------------------------------
# Category tree


class CategoryList(ui.Window):
    class CategoryDefaultItem(ui.Window):
        def __init__(self):
            ui.Window.__init__(self)
            self.Destroy()
            self.id = -1
            self.parentId = -1

        def __del__(self):
            ui.Window.__del__(self)

        def Destroy(self):
            self.children = {}
            self.id = 0
            self.parentId = 0
            self.offset = 0
            self.expanded = False
            self.event = None
            self.onCollapseEvent = None
            self.onExpandEvent = None
            self.parent = 0
            self.overLine = False
            self.itemList = []

        def SetParent(self, parent):
            ui.Window.SetParent(self, parent)
            self.parent = ui.proxy(parent)

        def IsParent(self):
            return self.parentId == -1

        def IsExpanded(self):
            return self.expanded

        def Expand(self):
            self.expanded = True
            if self.onExpandEvent:
                self.onExpandEvent()

        def Collapse(self):
            self.expanded = False
            if self.onCollapseEvent:
                self.onCollapseEvent()

        def SetOnExpandEvent(self, event):
            self.onExpandEvent = event

        def SetOnCollapseEvent(self, event):
            self.onCollapseEvent = event

        def SetEvent(self, event):
            self.event = event

        def SetOffset(self, offset):
            self.offset = offset

        def GetOffset(self):
            return self.offset

        def OnSelect(self):
            if self.event:
                self.event()
            self.parent.SelectItem(self)

        def OnMouseLeftButtonDown(self):
            self.OnSelect()

    def __init__(self):
        ui.Window.__init__(self)
        self.Destroy()

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        self.scrollBar = None
        self.selectedItem = None
        self.itemList = []

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.RefreshList))
        self.scrollBar = scrollBar

    def OnRunMouseWheel(self, nLen):
        if not self.scrollBar:
            return False
        return _WheelStep(self.scrollBar, nLen)

    def GetSelectedItem(self):
        return self.selectedItem

    def SelectItem(self, selectedItem):
        self.selectedItem = selectedItem
        if selectedItem is not None:
            try:
                if selectedItem.IsExpanded():
                    selectedItem.Collapse()
                else:
                    selectedItem.Expand()
            except Exception:
                return
        self.RefreshList()

    def SetBasePos(self, basePos):
        self.basePos = basePos
        self.RefreshList()

    def ClearItem(self):
        self.selectedItem = None
        for row in self.itemList:
            for subRow in row.itemList:
                subRow.Hide()
                subRow.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)
        self.SetBasePos(0)

    def AppendItemList(self, categoryData):
        self.ClearItem()
        for entry in categoryData:
            if "item" not in entry:
                continue
            row = entry["item"]
            row.SetParent(self)
            for childEntry in entry.get("children", ()):
                subRow = childEntry["item"]
                subRow.SetParent(self)
                row.itemList.append(subRow)
                for thirdEntry in childEntry.get("children", ()):
                    thirdRow = thirdEntry["item"]
                    thirdRow.SetParent(self)
                    subRow.itemList.append(thirdRow)
            self.itemList.append(row)
        self.RefreshList()

    def __PlaceRow(self, row, y):
        row.SetPosition(row.GetOffset(), y, True)
        return y + row.GetHeight() + 1

    def RefreshDynamicPosition(self):
        y = 0
        for row in self.itemList:
            y = self.__PlaceRow(row, y)
            if not row.IsExpanded():
                continue
            for subRow in row.itemList:
                y = self.__PlaceRow(subRow, y)
                subRow.Show()
                if subRow.IsExpanded():
                    for thirdRow in subRow.itemList:
                        y = self.__PlaceRow(thirdRow, y)
                        thirdRow.Show()
        return y

    def __RenderRow(self, row, base, x, y, height):
        row.SetPosition(row.GetOffset(), row.exPos[1] - base)
        RenderWindow(row, x, y, height, self)
        row.Show()

    def RefreshList(self):
        contentHeight = self.RefreshDynamicPosition()
        height = self.GetHeight()
        base = 0
        if contentHeight > height and self.scrollBar:
            scrollRange = (contentHeight - height) + 10
            base = int(self.scrollBar.GetPos() * scrollRange)
            self.scrollBar.SetMiddleBarSize(float(height - 5) / float(contentHeight))
            self.scrollBar.Show()
            middleBar = self.scrollBar.middleBar
            if (middleBar.GetGlobalPosition()[1] + middleBar.GetHeight() - 15 >=
                    self.scrollBar.GetGlobalPosition()[1] + self.scrollBar.GetHeight()):
                self.scrollBar.SetPos(0)
                self.SetBasePos(0)
                return
        elif self.scrollBar:
            self.scrollBar.Hide()
        (x, y) = self.GetGlobalPosition()
        height = self.GetHeight()
        for row in self.itemList:
            self.__RenderRow(row, base, x, y, height)
            if row.IsExpanded():
                for subRow in row.itemList:
                    self.__RenderRow(subRow, base, x, y, height)
                    for thirdRow in subRow.itemList:
                        if subRow.IsExpanded():
                            self.__RenderRow(thirdRow, base, x, y, height)
                        else:
                            thirdRow.Hide()
            else:
                for subRow in row.itemList:
                    subRow.Hide()
                    for thirdRow in subRow.itemList:
                        thirdRow.Hide()


def _CategoryTitle(parent, text):
    textLine = ui.TextLine()
    textLine.SetParent(parent)
    textLine.AddFlag("not_pick")
    textLine.SetPosition(0, 0)
    textLine.SetHorizontalAlignCenter()
    textLine.SetVerticalAlignCenter()
    textLine.SetWindowHorizontalAlignCenter()
    textLine.SetWindowVerticalAlignCenter()
    textLine.SetFontName("Arial:14")
    textLine.SetText(text)
    textLine.Show()
    return textLine


def _NormalColor():
    return grp.GenerateColor(1.0, 1.0, 1.0, 0.7)


class CategoryItem(CategoryList.CategoryDefaultItem):
    def __init__(self, text):
        CategoryList.CategoryDefaultItem.__init__(self)
        background = ui.ExpandedImageBox()
        background.SetParent(self)
        background.AddFlag("not_pick")
        background.SetPosition(1, 0)
        background.LoadImage(IMG_DIR + "kategori.png")
        background.Show()
        self.children["directionIcon"] = background
        self.children["textLine"] = _CategoryTitle(background, text)
        self.SetOnExpandEvent(ui.__mem_func__(self.ExpandEvent))
        self.SetOnCollapseEvent(ui.__mem_func__(self.CollapseEvent))
        self.SetSize(165, 29)

    def ExpandEvent(self):
        self.children["directionIcon"].Show()
        self.children["textLine"].SetPackedFontColor(0xFFFFB96D)

    def CollapseEvent(self):
        self.children["directionIcon"].LoadImage(IMG_DIR + "kategori.png")
        self.children["directionIcon"].Show()
        self.children["textLine"].SetPackedFontColor(_NormalColor())


class CategorySubItem(CategoryList.CategoryDefaultItem):
    def __init__(self, text):
        CategoryList.CategoryDefaultItem.__init__(self)
        image = ui.ExpandedImageBox()
        image.SetParent(self)
        image.SetPosition(2, 0)
        image.LoadImage(IMG_DIR + "altkategori.png")
        image.OnMouseOverIn = ui.__mem_func__(self.OnMouseOverIn)
        image.OnMouseOverOut = ui.__mem_func__(self.OnMouseOverOut)
        image.OnMouseLeftButtonDown = ui.__mem_func__(self.SelectCategory)
        image.Show()
        self.categoryImage = image
        self.children["textLine"] = _CategoryTitle(image, text)
        self.SetSize(160, 24)

    def OnMouseOverIn(self):
        self.overLine = True

    def OnMouseOverOut(self):
        self.overLine = False

    def SelectCategory(self):
        self.categoryImage.LoadImage(IMG_DIR + "altkategori.png")
        self.OnMouseLeftButtonDown()
        self.categoryImage.LoadImage(IMG_DIR + "altkategori3.png")

    def __SetLook(self, imageName, color):
        if getattr(self.categoryImage, "name", None) != imageName:
            self.categoryImage.LoadImage(imageName)
        if color is not None and "textLine" in self.children:
            self.children["textLine"].SetPackedFontColor(color)

    def OnRender(self):
        if not self.parent:
            return
        isSelected = self.parent.GetSelectedItem() == self
        if self.overLine and not isSelected:
            self.__SetLook(IMG_DIR + "altkategori2.png", None)
        elif isSelected:
            self.__SetLook(IMG_DIR + "altkategori3.png", 0xFFFFB96D)
        else:
            self.__SetLook(IMG_DIR + "altkategori.png", _NormalColor())
        (px, py) = self.parent.GetGlobalPosition()
        pw = self.parent.GetWidth()
        ph = self.parent.GetHeight()
        self.categoryImage.SetClipRect(px, py, px + pw, py + ph - 10)
        if "textLine" in self.children:
            title = self.children["textLine"]
            ty = title.GetGlobalPosition()[1]
            _ShowPiece(title, not (ty < py or ty > py + ph - 10))


# ---------------------------------------------------------------------------------------------
# Scroll bars


class ScrollBarNew(ui.Window):
    SCROLLBAR_WIDTH = 7
    SCROLL_BTN_XDIST = 0
    SCROLL_BTN_YDIST = 0

    class MiddleBar(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("scrollbar_middlebar")

        def MakeImage(self):
            ui._MakeFivePieceThumb(self, IMG_DIR + "scrollbar_ex/scrollbar_top.tga",
                                   IMG_DIR + "scrollbar_ex/scrollbar_scale.tga",
                                   IMG_DIR + "scrollbar_ex/scrollbar_bottom.tga",
                                   IMG_DIR + "scrollbar_ex/scrollbar_mid.tga", ui.ExpandedImageBox)

        def SetSize(self, height):
            ui._SizeFivePieceThumb(self, height)

    def __init__(self):
        ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.2
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        images = []
        for name in ("scroll_top.tga", "scroll_bottom.tga", "scroll_mid.tga"):
            image = ui.ExpandedImageBox()
            image.SetParent(self)
            image.AddFlag("not_pick")
            image.LoadImage(IMG_DIR + "scrollbar_ex/" + name)
            image.Show()
            images.append(image)
        (self.topImage, self.bottomImage, self.middleImage) = images
        self.middleImage.SetPosition(0, self.topImage.GetHeight())
        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)
        self.middleBar = middleBar

    # The slim scroll bar's position model, the same operations over this bar's own constants.
    Destroy = ui.SlimScrollBar.Destroy
    SetScrollEvent = ui.SlimScrollBar.SetScrollEvent
    SetMiddleBarSize = ui.SlimScrollBar.SetMiddleBarSize
    SetScrollStep = ui.SlimScrollBar.SetScrollStep
    GetScrollStep = ui.SlimScrollBar.GetScrollStep
    GetPos = ui.SlimScrollBar.GetPos
    OnUp = ui.SlimScrollBar.OnUp
    OnDown = ui.SlimScrollBar.OnDown
    SetPos = ui.SlimScrollBar.SetPos
    OnMove = ui.SlimScrollBar.OnMove
    OnMouseLeftButtonDown = ui.SlimScrollBar.OnMouseLeftButtonDown
    LockScroll = ui.SlimScrollBar.LockScroll
    UnlockScroll = ui.SlimScrollBar.UnlockScroll

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = height - self.SCROLL_BTN_YDIST * 2 - self.middleBar.GetHeight()
        ui._StretchTrack(self.middleImage, height - self.SCROLL_BTN_YDIST * 2)
        self.bottomImage.SetPosition(0, height - self.bottomImage.GetHeight())
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), height - self.SCROLL_BTN_YDIST * 2)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)


# ---------------------------------------------------------------------------------------------
# Lists


def _ContentBottom(itemList):
    bottom = 0
    for entry in itemList:
        bottom = max(bottom, entry.exPos[1] + entry.GetHeight())
    return bottom


def _MiddleBarOverflows(scrollBar):
    middleBar = scrollBar.middleBar
    return (middleBar.GetGlobalPosition()[1] + middleBar.GetHeight() - 15 >=
            scrollBar.GetGlobalPosition()[1] + scrollBar.GetHeight())


def _Place(entry, offset, isHorizontal):
    (x, y) = entry.exPos
    if isHorizontal:
        entry.SetPosition(x - offset, y)
    else:
        entry.SetPosition(x, y - offset)


class ListBox(ui.Window):
    def __init__(self, isHorizontal=False):
        ui.Window.__init__(self)
        self.itemList = []
        self.scrollBar = None
        self.Destroy()

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        self.basePos = 0
        self.itemList = []
        self.scrollBar = None
        self.scrollLen = 500
        self.isHorizontal = False

    def AppendItem(self, newItem, setPosition=True):
        newItem.SetParent(self)
        if setPosition:
            newItem.SetPosition(0, _ContentBottom(self.itemList), True)
        self.itemList.append(newItem)
        self.CalculateScroll()

    def RemoveAllItems(self):
        for entry in self.itemList:
            entry.Hide()
            entry.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)
        self.Render(0)

    def GetItems(self):
        return self.itemList

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def CalculateScroll(self):
        if not self.itemList:
            return
        scrollBar = self.scrollBar
        if not scrollBar:
            self.scrollLen = 0
            return
        contentHeight = _ContentBottom(self.itemList)
        if contentHeight != 0:
            contentHeight += 30
        height = self.GetHeight()
        # An empty list in a box of no height has nothing to scroll (and nothing to divide by).
        if contentHeight > max(height, 0):
            scrollLen = contentHeight - height
            scrollBar.SetMiddleBarSize(float(height - 5) / float(contentHeight))
            scrollBar.SetScrollStep(0.01)
            if _MiddleBarOverflows(scrollBar):
                scrollBar.SetPos(0)
            scrollBar.Show()
        else:
            scrollLen = 0
            scrollBar.Hide()
        self.scrollLen = scrollLen

    def __OnScroll(self):
        if self.scrollBar:
            self.SetBasePos(int(self.scrollBar.GetPos() * self.scrollLen))

    def SetBasePos(self, basePos):
        if basePos == self.basePos:
            return
        self.Render(basePos)

    def Render(self, basePos):
        for entry in self.itemList:
            _Place(entry, basePos, self.isHorizontal)
            entry.OnRender()
        self.basePos = basePos

    def OnRunMouseWheel(self, nLen):
        if not self.scrollBar or not self.scrollBar.IsShow():
            return False
        return _WheelStep(self.scrollBar, nLen)


class _EntryBase(object):
    """The state, item handlers and clipping pass both entry base windows share."""

    def Destroy(self):
        self.children = []
        self.isType = 0
        self.itsRendered = False
        self.sortIndex = 0
        self.renderIndex = 0
        self.IsLoaded = False
        self.renderTarget = None
        if self.Listbox:
            self.Listbox.RemoveAllItems()
            self.Listbox.Destroy()
            self.Listbox = None

    def OnClickItem(self, arg, type, vnum):
        self.OverOutItem()
        parent = constInfo.GetMainParent()
        if parent is not None:
            parent.ShowItemInfo(vnum, type)

    def OverOutItem(self):
        tooltip = _ItemToolTip()
        if tooltip:
            tooltip.HideToolTip()

    def OverInItem(self, index):
        tooltip = _ItemToolTip()
        if tooltip:
            tooltip.SetItemToolTip(index)
            tooltip.ShowToolTip()

    def OnRender(self):
        listbox = constInfo.GetListBox()
        if listbox is None:
            return
        _height = listbox.GetHeight()
        (_x, _y) = listbox.GetGlobalPosition()
        if self.Listbox is None:
            for child in self.children:
                RenderWindow(child, _x, _y, _height, self)
            return
        (__x, __y) = self.Listbox.GetGlobalPosition()
        __height = self.Listbox.GetHeight()
        for child in self.children:
            if child.itsNeedDoubleRender:
                RenderWindowMultiple(child, _x, _y, _height, __x, __y, __height)
            else:
                RenderWindow(child, _x, _y, _height, self)


def _ItemToolTip():
    interface = constInfo.GetInterfaceInstance()
    if not interface:
        return None
    return getattr(interface, "tooltipItem", None) or None


class DefaultWikiWindow(_EntryBase, ui.Window):
    Listbox = None
    renderTarget = None
    itsRendered = False

    def __init__(self):
        ui.Window.__init__(self)
        self.Destroy()

    def __del__(self):
        ui.Window.__del__(self)


class DefaultWikiImage(_EntryBase, ui.ExpandedImageBox):
    Listbox = None
    renderTarget = None
    itsRendered = False
    isType = 0
    sortIndex = 0
    renderIndex = 0

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.Destroy()

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)


class ListBoxEx(ui.Window):
    def __init__(self, isHorizontal=False):
        ui.Window.__init__(self)
        self.viewItemCount = 10
        self.basePos = 0
        self.itemHeight = 16
        self.itemStep = 20
        self.selItem = 0
        self.itemList = []
        self.onSelectItemEvent = _NoneEvent
        self.itemWidth = 100
        self.mouseWhell = True
        self.isHorizontal = isHorizontal
        self.scrollBar = None
        self.__UpdateSize()

    def __del__(self):
        ui.Window.__del__(self)

    def SetOnMouseWhell(self, flag):
        self.mouseWhell = flag

    def __UpdateSize(self):
        viewItemCount = self.__GetViewItemCount()
        if self.isHorizontal:
            self.SetSize(self.itemStep * viewItemCount, self.itemHeight)
        else:
            self.SetSize(self.itemWidth, self.itemStep * viewItemCount)

    def IsEmpty(self):
        return 1 if not self.itemList else 0

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep
        self.__UpdateSize()

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight
        self.__UpdateSize()

    def SetViewItemCount(self, viewItemCount):
        self.viewItemCount = viewItemCount

    def SetSelectEvent(self, event):
        self.onSelectItemEvent = event

    def SAFE_SetSelectEvent(self, event):
        self.selectEvent = ui.__mem_func__(event)

    def SetBasePos(self, basePos):
        for entry in self.itemList[self.basePos:self.basePos + self.viewItemCount]:
            entry.Hide()
        self.basePos = basePos
        for pos, entry in enumerate(self.itemList[basePos:basePos + self.viewItemCount], basePos):
            (x, y) = self.GetItemViewCoord(pos, entry.GetWidth())
            entry.SetPosition(x, y)
            entry.Show()

    def GetItemIndex(self, argItem):
        return self.itemList.index(argItem)

    def GetSelectedItem(self):
        return self.selItem

    def SelectIndex(self, index):
        if index >= len(self.itemList) or index < 0:
            self.selItem = None
            return
        try:
            self.selItem = self.itemList[index]
        except Exception:
            pass

    def SelectItem(self, selItem):
        self.selItem = selItem
        self.onSelectItemEvent(selItem)

    def RemoveAllItems(self):
        self.selItem = None
        for entry in self.itemList:
            entry.Hide()
            entry.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)

    def GetItems(self):
        return self.itemList

    def RemoveItem(self, delItem):
        if delItem == self.selItem:
            self.selItem = None
        self.itemList.remove(delItem)

    def AppendItem(self, newItem):
        newItem.SetParent(self)
        newItem.SetSize(self.itemWidth, self.itemHeight)
        self.itemList.append(newItem)

    def AppendItemWithIndex(self, index, newItem):
        newItem.SetParent(self)
        newItem.SetSize(self.itemWidth, self.itemHeight)
        self.itemList.insert(index, newItem)
        self.__OnScroll()

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def OnRunMouseWheel(self, nLen):
        # The wheel works only while the flag equals True (1 does); any other value stops it.
        if not self.scrollBar or self.mouseWhell != True:
            return False
        return _WheelStep(self.scrollBar, nLen)

    def __OnScroll(self):
        self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        return max(0, self.__GetItemCount() - self.__GetViewItemCount())

    def __GetViewItemCount(self):
        return self.viewItemCount

    def __GetItemCount(self):
        return len(self.itemList)

    def GetItemViewCoord(self, pos, itemWidth):
        offset = (pos - self.basePos) * self.itemStep
        if self.isHorizontal:
            return (offset, 0)
        return (0, offset)


class AutoLoad(object):
    def __init__(self):
        self.flagDict = {}

    def __del__(self):
        self.flagDict = {}

    def SetFlag(self, flag, value):
        self.flagDict[flag] = value

    def GetFlag(self, flag):
        return self.flagDict.get(flag, 0)


class ListBoxGrid(ui.Window):
    def __init__(self, isHorizontal=False):
        ui.Window.__init__(self)
        self.scrollLen = 0
        self.basePos = 0
        self.itemList = []
        self.func = None
        self.scrollBar = None
        self.isHorizontal = isHorizontal

    def __del__(self):
        ui.Window.__del__(self)

    def AppendItem(self, newItem):
        self.itemList.append(newItem)
        self.CalculateScroll()

    def RemoveItem(self, delItem):
        self.itemList.remove(delItem)

    def RemoveAllItems(self):
        for entry in self.itemList:
            entry.Hide()
            entry.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)

    def GetItems(self):
        return self.itemList

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.OnScroll))
        self.scrollBar = scrollBar
        self.CalculateScroll()

    def OnScroll(self):
        if self.scrollBar:
            self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def AddRenderEvent(self, func):
        self.func = ui.__mem_func__(func)

    def OnRunMouseWheel(self, nLen):
        if not self.scrollBar or not self.scrollBar.IsShow():
            return False
        return _WheelStep(self.scrollBar, nLen)

    def isNeedScrollBar(self):
        if self.scrollBar:
            return False
        return _ContentBottom(self.itemList) > self.GetHeight()

    def CalculateScroll(self):
        scrollBar = self.scrollBar
        if not self.itemList:
            if scrollBar:
                scrollBar.Hide()
            return
        if not scrollBar:
            return
        contentHeight = _ContentBottom(self.itemList)
        if contentHeight != 0:
            contentHeight += 30
        height = self.GetHeight()
        # An empty list in a box of no height has nothing to scroll (and nothing to divide by).
        if contentHeight > max(height, 0):
            scrollLen = contentHeight - height
            scrollBar.SetMiddleBarSize(float(height - 5) / float(contentHeight))
            scrollBar.Show()
            scrollBar.SetScrollStep(0.01)
            if _MiddleBarOverflows(scrollBar):
                scrollBar.SetPos(0)
        else:
            scrollLen = 0
            scrollBar.Hide()
        self.scrollLen = scrollLen

    def __GetScrollLen(self):
        return self.scrollLen

    def SetBasePos(self, basePos, isAutomatic=True):
        if basePos == self.basePos and isAutomatic == True:  # noqa: E712
            return
        for entry in self.itemList:
            _Place(entry, basePos, self.isHorizontal)
        if self.func is not None:
            self.func()
        self.basePos = basePos


def calculatePos(pos, maxWidth):
    row, x, y = 0, 0, 0
    for _ in range(50):
        if pos <= maxWidth:
            pos = max(pos, 0)
            x = 32 * pos
            break
        pos -= maxWidth + 1
        row += 1
    if row > 0:
        y = 32 * row
    return (x, y)


class TextlineLink(ui.Window):
    def __init__(self):
        ui.Window.__init__(self)
        textLine = ui.TextLine()
        textLine.SetParent(self)
        textLine.SetPosition(0, 0)
        textLine.Show()
        self.TextLine = textLine
        linkIcon = ui.ExpandedImageBox()
        linkIcon.AddFlag("ltr")
        linkIcon.SetParent(self)
        linkIcon.SetPosition(0, 0)
        linkIcon.LoadImage("d:/quor vuva/ui/link_icon.tga")
        self.linkIcon = linkIcon

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        self.TextLine = None
        self.linkIcon = None

    def SetText(self, text, scale):
        self.TextLine.SetText(text)
        (width, height) = self.TextLine.GetTextSize()
        self.linkIcon.SetScale(scale, scale)
        self.linkIcon.SetPosition(width + 5, 7)
        self.linkIcon.Show()
        self.SetSize(width + 10 + self.linkIcon.GetWidth(), height)

    def GetText(self):
        return self.TextLine.GetText()

    def GetTextSize(self):
        return self.TextLine.GetTextSize()

    def SetPackedFontColor(self, hex):
        self.TextLine.SetPackedFontColor(hex)

    def SetColor(self, hex, r, g, b):
        if hasattr(self.linkIcon, "SetDiffuseColor"):
            self.linkIcon.SetDiffuseColor(r, g, b, 1.0)
        self.TextLine.SetPackedFontColor(hex)

    def SetFontName(self, fontname):
        self.TextLine.SetFontName(fontname)


class HorizontalScrollBarNew(ui.Window):
    WINDOW_HEIGHT = 10
    CORRECT_MIDDLE_BAR_Y = 0
    CORRECT_MIDDLE_BAR_WIDTH = 10
    CORRECT_Y_POS = 0

    class MiddleBar(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")

        def MakeImage(self):
            pieces = []
            for name in ("horizontal_scrollbar_left_new.tga", "horizontal_scrollbar_right_new.tga",
                         "horizontal_scrollbar_middle_new.tga"):
                image = ui.ExpandedImageBox()
                image.SetParent(self)
                image.LoadImage(IMG_DIR + "scrollbar_ex/" + name)
                image.AddFlag("not_pick")
                image.Show()
                pieces.append(image)
            (left, right, middle) = pieces
            left.SetPosition(0, 0)
            middle.SetPosition(left.GetWidth() - 1, 0)
            (self.left, self.right, self.middle) = pieces

        def SetSize(self, width):
            width = max(10, width)
            ui.DragButton.SetSize(self, width, 15)
            self.right.SetPosition(width, 0)
            width = width - self.right.GetWidth()
            self.middle.SetRenderingRect(0, 0, float(width) / 10.0, 0.0)

    def __init__(self):
        ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = _NoneEvent
        self.lockFlag = False
        self.scrollStep = 0.2
        self.CreateScrollBar()

    def __del__(self):
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        barSlot = ui.Bar3D()
        barSlot.SetParent(self)
        barSlot.AddFlag("not_pick")
        barSlot.Show()
        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)
        self.middleBar = middleBar
        self.barSlot = barSlot
        self.MID_SCROLLBAR_WIDTH = self.middleBar.GetWidth()

    def Destroy(self):
        self.barSlot = None
        self.middleBar = None
        self.eventScroll = _NoneEvent

    def SetScrollEvent(self, event):
        self.eventScroll = event

    def SetMiddleBarSize(self, pageScale):
        self.MID_SCROLLBAR_WIDTH = int(pageScale * float(self.GetWidth()))
        self.middleBar.SetSize(self.MID_SCROLLBAR_WIDTH)
        self.pageSize = self.GetWidth() - self.MID_SCROLLBAR_WIDTH - self.CORRECT_MIDDLE_BAR_WIDTH

    def SetScrollBarSize(self, width):
        self.pageSize = width - self.MID_SCROLLBAR_WIDTH - self.CORRECT_MIDDLE_BAR_WIDTH
        self.SetSize(width, self.WINDOW_HEIGHT)
        self.middleBar.SetRestrictMovementArea(0, self.CORRECT_Y_POS, width - self.CORRECT_MIDDLE_BAR_WIDTH,
                                               self.WINDOW_HEIGHT)
        self.middleBar.SetPosition(0, self.CORRECT_MIDDLE_BAR_Y)
        self.UpdateBarSlot()

    def UpdateBarSlot(self):
        self.barSlot.SetPosition(0, 0)
        self.barSlot.SetSize(self.GetWidth(), self.GetHeight())

    SetScrollStep = ui.SlimScrollBar.SetScrollStep
    GetScrollStep = ui.SlimScrollBar.GetScrollStep
    GetPos = ui.SlimScrollBar.GetPos
    OnUp = ui.SlimScrollBar.OnUp
    OnDown = ui.SlimScrollBar.OnDown
    LockScroll = ui.SlimScrollBar.LockScroll
    UnlockScroll = ui.SlimScrollBar.UnlockScroll

    def SetPos(self, pos):
        pos = ui._ClampPos(pos)
        self.middleBar.SetPosition(int(float(self.pageSize) * pos), self.CORRECT_Y_POS)
        self.OnMove()

    def OnMove(self):
        if self.lockFlag or self.pageSize == 0:
            return
        (xLocal, yLocal) = self.middleBar.GetLocalPosition()
        self.curPos = float(xLocal) / float(self.pageSize)
        self.eventScroll()

    def OnMouseLeftButtonDown(self):
        if self.pageSize == 0:
            # A bar not sized yet has no track to click on.
            return
        (xMouseLocalPosition, yMouseLocalPosition) = self.GetMouseLocalPosition()
        self.SetPos(float(xMouseLocalPosition - self.MID_SCROLLBAR_WIDTH // 2) / float(self.pageSize))


# ---------------------------------------------------------------------------------------------
# Races, items and model previews


def _AntiFlags():
    flags = {0: item.ITEM_ANTIFLAG_WARRIOR, 1: item.ITEM_ANTIFLAG_ASSASSIN, 2: item.ITEM_ANTIFLAG_SURA,
             3: item.ITEM_ANTIFLAG_SHAMAN}
    if app.WIKI_WOLFMAN:
        # The item module defines the wolfman's flag only where the switch is on.
        flags[4] = getattr(item, "ITEM_ANTIFLAG_WOLFMAN")
    return flags


def CanEquipItem(raceIndex):
    antiFlags = _AntiFlags()
    MALE, FEMALE = 1, 0
    job = chr.RaceToJob(raceIndex)
    sex = chr.RaceToSex(raceIndex)
    if item.IsAntiFlag(antiFlags[job]):
        return 1
    if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE) and sex == MALE:
        return 2
    if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE) and sex == FEMALE:
        return 2
    return 0


def _RacePairs():
    p = playersettingmodule
    pairs = {0: [p.RACE_WARRIOR_W, p.RACE_WARRIOR_M], 1: [p.RACE_ASSASSIN_W, p.RACE_ASSASSIN_M],
             2: [p.RACE_SURA_W, p.RACE_SURA_M], 3: [p.RACE_SHAMAN_W, p.RACE_SHAMAN_M]}
    if app.WIKI_WOLFMAN:
        pairs[4] = [p.RACE_WOLFMAN_M, p.RACE_WOLFMAN_M]
    return pairs


def GetOtherSexRace(race):
    p = playersettingmodule
    otherSexMapping = {p.RACE_WARRIOR_M: p.RACE_WARRIOR_W, p.RACE_ASSASSIN_W: p.RACE_ASSASSIN_M,
                       p.RACE_SURA_M: p.RACE_SURA_W, p.RACE_SHAMAN_W: p.RACE_SHAMAN_M,
                       p.RACE_WARRIOR_W: p.RACE_WARRIOR_M, p.RACE_ASSASSIN_M: p.RACE_ASSASSIN_W,
                       p.RACE_SURA_W: p.RACE_SURA_M, p.RACE_SHAMAN_M: p.RACE_SHAMAN_W}
    if app.WIKI_WOLFMAN:
        otherSexMapping[p.RACE_WOLFMAN_M] = p.RACE_WOLFMAN_M
    return otherSexMapping[race]


def GetValidRace(raceIndex=0):
    can_equip = CanEquipItem(raceIndex)
    sex = chr.RaceToSex(raceIndex)
    if can_equip == 0:
        return raceIndex
    if can_equip == 2:
        return GetOtherSexRace(raceIndex)
    pairs = _RacePairs()
    if item.GetItemType() == item.ITEM_TYPE_COSTUME and item.GetItemSubType() == item.COSTUME_TYPE_WEAPON:
        p = playersettingmodule
        warrior, assassin, shaman = pairs[0], pairs[1], pairs[3]
        weapons = {0: warrior, 1: assassin, 2: assassin, 3: warrior, 4: shaman, 5: shaman}
        if app.WIKI_WOLFMAN:
            weapons[8] = [p.RACE_WOLFMAN_M, p.RACE_WOLFMAN_M]
        return weapons[item.GetValue(3)][sex]
    antiFlags = _AntiFlags()
    flags = [job for job in range(len(antiFlags)) if not item.IsAntiFlag(antiFlags[job])]
    if item.IsAntiFlag(item.ITEM_ANTIFLAG_MALE):
        sex = 0
    if item.IsAntiFlag(item.ITEM_ANTIFLAG_FEMALE):
        sex = 1
    if len(flags) == 1:
        return pairs[flags[0]][sex]
    return 0


def _ItemTypeConstant(name):
    """An item type the item module may define; None matches no item."""
    return getattr(item, name, None)


def IsCanModelPreview(itemVnum):
    item.SelectItem(itemVnum)
    itemType = item.GetItemType()
    itemSubType = item.GetItemSubType()
    if itemType == item.ITEM_TYPE_WEAPON:
        return itemSubType != item.WEAPON_ARROW
    if itemType == item.ITEM_TYPE_PET:
        return True
    if itemType == item.ITEM_TYPE_ARMOR:
        return itemSubType == item.ARMOR_BODY
    if itemType == item.ITEM_TYPE_COSTUME:
        return itemSubType in (item.COSTUME_TYPE_WEAPON, item.COSTUME_TYPE_BODY, item.COSTUME_TYPE_HAIR,
                               item.COSTUME_TYPE_MOUNT, item.COSTUME_TYPE_ACCE)
    skins = [_ItemTypeConstant(name) for name in ("ITEM_MOUNT_SKIN", "ITEM_PET_SKIN")]
    return itemType in [skin for skin in skins if skin is not None]


HAIRSTYLE_CAMERA_CFG = {
    playersettingmodule.RACE_WARRIOR_M: ([311.4753, -16.3934, 150.0], [0.0, 0.0, 152.3934]),
    playersettingmodule.RACE_ASSASSIN_W: ([344.2622, -16.3934, 150.0], [0.0, 0.0, 147.3934]),
    playersettingmodule.RACE_SURA_M: ([311.4753, -16.3934, 150.0], [0.0, 0.0, 172.1804]),
    playersettingmodule.RACE_SHAMAN_W: ([344.2622, -16.3934, 150.0], [0.0, 0.0, 147.3934]),
    playersettingmodule.RACE_WARRIOR_W: ([344.2622, -16.3934, 150.0], [0.0, 0.0, 147.3934]),
    playersettingmodule.RACE_ASSASSIN_M: ([344.2622, -16.3934, 150.0], [0.0, 0.0, 156.7869]),
    playersettingmodule.RACE_SURA_W: ([311.4753, -16.3934, 150.0], [0.0, 0.0, 156.7869]),
    playersettingmodule.RACE_SHAMAN_M: ([377.0492, -16.3934, 150.0], [0.0, 0.0, 163.7869]),
}

if app.WIKI_WOLFMAN:
    LYCAN_HAIRSTYLE_CAMERA_CFG = {
        playersettingmodule.RACE_WOLFMAN_M: ([311.4753, -16.3934, 150.0], [0.0, 0.0, 192.1804]),
    }
    HAIRSTYLE_CAMERA_CFG.update(LYCAN_HAIRSTYLE_CAMERA_CFG)


def GetCharTypeHairCamera(char_type):
    if char_type in HAIRSTYLE_CAMERA_CFG:
        return HAIRSTYLE_CAMERA_CFG[char_type]
    return ([], [])


def SetItemToModelPreview(modelIndex, itemVnum):
    item.SelectItem(itemVnum)
    itemType = item.GetItemType()
    itemSubType = item.GetItemSubType()
    renderTarget.SetBackground(modelIndex, "d:/quor vuva/ui/game/render/preview_back.tga")
    renderTarget.SetVisibility(modelIndex, True)
    renderTarget.ResetModel(modelIndex)
    maxRace = 5 if app.WIKI_WOLFMAN else 4
    playerEquipment = player.GetItemIndex(player.EQUIPMENT_SLOT_START)
    ownModels = [_ItemTypeConstant(name) for name in ("ITEM_MOUNT_SKIN", "ITEM_PET_SKIN")]
    if ((itemType == item.ITEM_TYPE_COSTUME and itemSubType == item.COSTUME_TYPE_MOUNT) or
            itemType == item.ITEM_TYPE_PET or itemType in [kind for kind in ownModels if kind is not None]):
        renderTarget.SelectModel(modelIndex, item.GetValue(1))
        return
    raceIndex = GetValidRace(app.GetRandom(0, maxRace))
    renderTarget.SelectModel(modelIndex, raceIndex)
    renderTarget.SetHair(modelIndex, 1)
    if itemType == item.ITEM_TYPE_WEAPON:
        renderTarget.SetArmor(modelIndex, playerEquipment)
        renderTarget.SetWeapon(modelIndex, itemVnum)
    elif itemType == item.ITEM_TYPE_ARMOR:
        renderTarget.SetArmor(modelIndex, itemVnum)
    elif itemType == item.ITEM_TYPE_COSTUME:
        if itemSubType == item.COSTUME_TYPE_WEAPON:
            renderTarget.SetArmor(modelIndex, playerEquipment)
            renderTarget.SetWeapon(modelIndex, itemVnum)
        elif itemSubType == item.COSTUME_TYPE_BODY:
            renderTarget.SetArmor(modelIndex, itemVnum)
        elif itemSubType in (item.COSTUME_TYPE_ACCE, getattr(item, "COSTUME_TYPE_WING", None)):
            renderTarget.SetArmor(modelIndex, playerEquipment)
            renderTarget.SetAcce(modelIndex, itemVnum)
        if itemSubType == item.COSTUME_TYPE_HAIR:
            renderTarget.SetArmor(modelIndex, playerEquipment)
            renderTarget.SetHair(modelIndex, itemVnum)
            (V3Eye, V3Target) = GetCharTypeHairCamera(raceIndex)
            if V3Eye and V3Target:
                renderTarget.SetModelV3Eye(modelIndex, V3Eye[0], V3Eye[1], V3Eye[2])
                renderTarget.SetModelV3Target(modelIndex, V3Target[0], V3Target[1], V3Target[2])
    elif itemType is not None and itemType == _ItemTypeConstant("ITEM_AURA_SKIN"):
        renderTarget.SetArmor(modelIndex, playerEquipment)
        setAura = getattr(renderTarget, "SetAura", None)
        if setAura:
            setAura(modelIndex, itemVnum)
    return None


def getRealVnum(vnum):
    item.SelectItem(vnum)
    itemname = item.GetItemName()
    pos = itemname.find("+")
    if pos != -1 and pos + 1 < len(itemname):
        level = itemname[pos + 1:]
        if level and _IsDecimal(level):
            if item.GetItemType() == item.ITEM_TYPE_VAREK:
                return (vnum - 100 * int(level), True)
            return (vnum - int(level), True)
    return (vnum, False)


def _IsDecimal(text):
    return all("0" <= char <= "9" for char in text)


# ---------------------------------------------------------------------------------------------
# Text helpers


def _Replacement(marker, number):
    if marker == "I":
        item.SelectItem(number)
        return item.GetItemName()
    if marker == "M":
        return nonplayer.GetMonsterName(number) or "None"
    if marker == "S":
        return skill.GetSkillName(number) or "None"
    return localeInfo.NumberToString(number)


def MakeStringToList(args, buf):
    new_buf = buf
    for word in args.split("&"):
        if word in ("", " ") or len(word) < 2:
            continue
        for marker in ("I", "M", "S", "Y"):
            position = word.find(marker)
            if position == -1:
                continue
            # A marker that ends the word raises here, so that the whole text stays as written.
            if not "0" <= word[position + 1] <= "9":
                continue
            # Digit groups ("I1_0") make no number, as before Python 3: the text stays.
            new_buf = new_buf.replace(word, _Replacement(marker, py2_int(word[1:])))
            break
    return new_buf


def GetArgToString(buf):
    try:
        new_arg = "".join("%s&" % (word,) for word in buf.split(" "))
        return MakeStringToList(new_arg[:-1], buf)
    except Exception:
        return buf


def GetResultPageImage(argument):
    imgDict = {
        "Equipment": dict.fromkeys(range(11), "equipments.png"),
        "Costume": {0: "weapon_skins.png", 1: "body_costumes.png", 2: "hair_styles.png", 3: "acce_system.png",
                    4: "acce_costumes.png", 7: "aura.png"},
        "Mount": {5: "mounts.png", 6: "pets.png"},
        "Chests": dict.fromkeys(range(1, 5), "chests.png"),
        "Bosses": dict.fromkeys((0, 1), "bosses.png"),
        "Monster": {0: "varek_stones.png", 1: "bosses.png", 2: "bosses.png"},
        "Varekstone": dict.fromkeys(range(3), "varek_stones.png"),
        "Cube": dict.fromkeys(range(9), "crafting.png"),
    }
    if argument[0] not in imgDict:
        return ""
    files = imgDict[argument[0]]
    number = int(argument[1])
    if number not in files:
        return ""
    return IMG_DIR_CATEGORY + files[number]


def IsArticleCategory(argument):
    return argument[0] == "System" or argument[0] == "Dungeon"


# Last: uiwiki imports this module before its entry classes derive from the bases above, so
# the encyclopedia module is only reached here, once everything it needs of this one exists.
import skill  # noqa: E402
import localeInfo  # noqa: E402
import uiWiki  # noqa: E402
