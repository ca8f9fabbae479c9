"""Method bodies of the ui module's two item lists, ListBoxEx and ListBoxExSwitchbot.

The two are separate classes with the same attributes and methods; the second always scrolls
by whole rows. Each keeps its own base, constructor and private methods in ui; the methods they
have in common are the functions below, bound by name in both class bodies (and in both item
classes) or called from them. This module never imports ui.
"""
import app
import grp
import localeInfo
from _py2compat import compare


def InitItemList(self, selectEvent):
    """The attributes of a new item list, in their order."""
    self.viewItemCount = 10
    self.basePos = 0
    self.itemHeight = 16
    self.itemStep = 20
    self.selItem = 0
    self.itemList = []
    self.onSelectItemEvent = selectEvent
    if localeInfo.IsARABIC():
        self.itemWidth = 130
    else:
        self.itemWidth = 100
    self.scrollBar = None


def FitItemListSize(self, viewItemCount):
    """The box is as wide as its items and as high as its rows."""
    self.SetSize(self.itemWidth, self.itemStep * viewItemCount)


def IsEmpty(self):
    if len(self.itemList) == 0:
        return 1
    return 0


def SetViewItemCount(self, viewItemCount):
    self.viewItemCount = viewItemCount


def SetSelectEvent(self, event):
    self.onSelectItemEvent = event


def LayOutRows(self, basePos):
    """basePos is the index of the first item shown; the rows from there on are shown."""
    for item in self.itemList[self.basePos:self.basePos + self.viewItemCount]:
        item.Hide()

    self.basePos = basePos

    pos = basePos
    for item in self.itemList[self.basePos:self.basePos + self.viewItemCount]:
        (x, y) = self.GetItemViewCoord(pos, item.GetWidth())
        item.SetPosition(x, y)
        item.Show()
        pos += 1


def LayOutPixels(self, basePos):
    """basePos is the pixel offset of the view into the column; every item that touches the view
    is shown, and the clip mask cuts what lies outside the box."""
    self.basePos = basePos
    top = self.basePos
    height = self.GetHeight()
    # A column shorter than the box does not scroll.
    if self.itemStep * len(self.itemList) < height:
        top = 0
    bottom = top + height

    y = 0
    for item in self.itemList:
        if y + self.itemStep < top or y > bottom:
            item.Hide()
        else:
            item.Show()
        if localeInfo.IsARABIC():
            x = self.GetWidth() - item.GetWidth() - 10
        else:
            x = 0
        item.SetPosition(x, y - top)
        y += self.itemStep


def GetItemIndex(self, argItem):
    return self.itemList.index(argItem)


def GetItemWithIndex(self, idx):
    # The old runtime ordered any index against the count, numbers below everything else.
    if compare(idx, len(self.itemList)) >= 0:
        return None
    return self.itemList[idx]


def GetItems(self):
    return self.itemList


def GetSelectedItem(self):
    return self.selItem


def SelectIndex(self, index):
    if compare(index, len(self.itemList)) >= 0 or compare(index, 0) < 0:
        self.selItem = None
        return

    try:
        self.selItem = self.itemList[index]
    except Exception:
        # An index the list cannot take leaves the selection as it was.
        pass


def SelectItem(self, selItem):
    self.selItem = selItem
    self.onSelectItemEvent(selItem)


def RemoveAllItems(self):
    # The items stay children of the box; only the list lets them go.
    for item in self.itemList:
        item.Hide()

    self.selItem = None
    self.itemList = []

    if self.scrollBar:
        self.scrollBar.SetPos(0)


def RemoveItem(self, delItem):
    if delItem == self.selItem:
        self.selItem = None

    self.itemList.remove(delItem)


def AppendListItem(self, newItem, isInViewRange):
    """Makes newItem a child of the box in the box's item size and places it by the row rule,
    whatever the box's own layout rule: the next layout places every item again."""
    newItem.SetParent(self)
    newItem.SetSize(self.itemWidth, self.itemHeight)
    if app.__KW_CLIP_MASK__:
        newItem.SetClippingMaskWindow(self)

    pos = len(self.itemList)
    if isInViewRange(pos):
        (x, y) = self.GetItemViewCoord(pos, newItem.GetWidth())
        newItem.SetPosition(x, y)
        newItem.Show()
    else:
        newItem.Hide()

    self.itemList.append(newItem)


def ScrollLen(itemCount, viewItemCount):
    """The rows that do not fit the view."""
    return max(itemCount - viewItemCount, 0)


def GetItemViewCoord(self, pos, itemWidth):
    if localeInfo.IsARABIC():
        return (self.GetWidth() - itemWidth - 10, (pos - self.basePos) * self.itemStep)
    return (0, (pos - self.basePos) * self.itemStep)


def IsInViewRange(self, pos):
    if pos < self.basePos:
        return 0
    if pos >= self.basePos + self.viewItemCount:
        return 0
    return 1


def GetItemCount(self):
    return len(self.itemList)


def GetFirstItem(self):
    if self.itemList:
        return self.itemList[0]
    return False


# Items of the item lists. The parent is a weak proxy of the list box.

def OnMouseLeftButtonDown(self):
    self.parent.SelectItem(self)


def OnRender(self):
    if self.parent.GetSelectedItem() == self:
        self.OnSelectedRender()


def OnSelectedRender(self):
    x, y = self.GetGlobalPosition()
    grp.SetColor(grp.GenerateColor(0.0, 0.0, 0.7, 0.7))
    grp.RenderBar(x, y, self.GetWidth(), self.GetHeight())
