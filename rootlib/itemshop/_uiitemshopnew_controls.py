"""The item shop's own controls: MultiTextLine, ImageBoxSpecial, ListBox and ScrollBar.

A fragment of uiitemshopnew: uiitemshopnew imports it where these names stood and re-exports every one, so
scripts import them through uiitemshopnew; its classes keep uiitemshopnew as their module. Its code reaches the
engine modules and every name of uiitemshopnew through the alias shop, so that a test that replaces one there is
seen here too.
"""
import uiitemshopnew as shop


class MultiTextLine(shop.ui.Window):
    """A text split at its line breaks into stacked text lines that share one style."""
    __module__ = "uiitemshopnew"

    def __init__(self):
        shop.ui.Window.__init__(self)
        self.children = []
        self.rangeText = 15
        self.textType = ""
        self.fontName = ""
        self.outline = False
        self.rgb = (0, 0, 0)

    def __del__(self):
        shop.ui.Window.__del__(self)

    def SetText(self, cmd):
        if self.children:
            self.children = []
        y = 0
        for piece in cmd.split("\n"):
            line = shop.ui.TextLine()
            line.SetParent(self)
            line.SetPosition(0, y)
            if self.rgb[0] != 0:
                line.SetFontColor(*self.rgb)
            if self.textType:
                self.AddTextType(self.textType.split("#"), line)
            if self.fontName:
                line.SetFontName(self.fontName)
            if self.outline:
                line.SetOutline()
            line.SetText(str(piece))
            line.Show()
            self.children.append(line)
            y += self.rangeText

    def SetTextRange(self, range):
        self.rangeText = range
        for index, line in enumerate(self.children):
            line.SetPosition(0, index * range)

    def SetTextType(self, textType):
        self.textType = textType
        for line in self.children:
            self.AddTextType(textType.split("#"), line)

    def AddTextType(self, typeArg, text):
        if len(typeArg) < 2:
            return
        method = shop._ALIGNMENTS.get((typeArg[0], typeArg[1]))
        if method:
            getattr(text, method)()

    def SetFontName(self, fontName):
        self.fontName = fontName
        for line in self.children:
            line.SetFontName(fontName)

    def SetFontColor(self, r, g, b):
        self.rgb = (r, g, b)
        if r != 0:
            for line in self.children:
                line.SetFontColor(r, g, b)

    def SetOutline(self, flag):
        self.outline = flag
        if flag:
            for line in self.children:
                line.SetOutline()

    def GetTextSize(self, index=0):
        if not self.children or index >= len(self.children):
            return (0, 0)
        return self.children[index].GetTextSize()

    def Destroy(self):
        self.children = []
        self.rangeText = 0


class ImageBoxSpecial(shop.ui.Window):
    """Item pictures shown by turns in one place, each faded in, held and faded out, with its
    count over it and the item's tooltip under the mouse."""
    __module__ = "uiitemshopnew"

    def __init__(self):
        shop.ui.Window.__init__(self)
        self.Destroy()
        self.waitingTime = 2.0
        self.alphaValue = 0.3
        # The engine runs without a frame-rate limit, so the fade step needs no rate factor.
        self.increaseValue = 0.05
        self.minAlpha = 0.3
        self.maxAlpha = 1.0

    def __del__(self):
        shop.ui.Window.__del__(self)

    def Destroy(self):
        self.imageList = []
        self.waitingTime = 0.0
        self.sleepTime = 0.0
        self.alphaValue = 0.0
        self.increaseValue = 0.0
        self.minAlpha = 0.0
        self.maxAlpha = 0.0
        self.alphaStatus = False
        self.imageIndex = 0
        self.img = None
        self.numberText = None

    def Clear(self):
        self.img = None
        self.numberText = None
        self.imageList = []

    def LoadImage(self, imageFolder, itemVnum, itemCount):
        entry = [imageFolder, itemVnum, itemCount]
        if entry not in self.imageList:
            self.imageList.append(entry)
        if self.img is None:
            self.SetImage(imageFolder, itemVnum, itemCount)

    def SetImage(self, folder, itemVnum, itemCount):
        if self.img is None:
            self.img = shop.ui.ImageBox()
            self.img.SetParent(self)
            self.img.SetEvent(shop.ui.__mem_func__(self.OverInItem), "mouse_over_in")
            self.img.SetEvent(shop.ui.__mem_func__(self.OverOutItem), "mouse_over_out")
            self.numberText = shop.ui.NumberLine()
            self.numberText.SetParent(self.img)
            self.numberText.SetPosition(20, 20)
        self.numberText.SetNumber(str(itemCount))
        self.numberText.Show()
        (x, y) = self.img.GetLocalPosition()
        self.img.LoadImage(folder)
        self.img.SetPosition(x, y)
        self.img.Show()

    def GetNextImage(self, listIndex):
        if not self.imageList:
            return (0, "", 0, 0)
        if listIndex >= len(self.imageList):
            listIndex = 0
        (folder, vnum, count) = self.imageList[listIndex]
        return (listIndex, folder, vnum, count)

    def OnUpdate(self):
        if len(self.imageList) <= 1:
            self.imageIndex = 0
            return
        if self.sleepTime > shop.app.GetTime():
            return
        if self.alphaStatus:
            self.alphaValue -= self.increaseValue
            if self.alphaValue < self.minAlpha:
                self.alphaValue = self.minAlpha
                self.alphaStatus = False
                (index, folder, vnum, count) = self.GetNextImage(self.imageIndex + 1)
                if folder:
                    self.SetImage(folder, vnum, count)
                self.imageIndex = index
        else:
            self.alphaValue += self.increaseValue
            # The fade-in overshoots its top by one step: the hold starts from that value.
            if self.alphaValue > self.maxAlpha:
                self.alphaStatus = True
                self.sleepTime = shop.app.GetTime() + self.waitingTime
        if self.img:
            self.img.SetAlpha(self.alphaValue)

    def __ToolTip(self):
        interface = shop.constInfo.GetInterfaceInstance()
        if not interface:
            return None
        return getattr(interface, "tooltipItem", None)

    def OverInItem(self, *eventName):
        toolTip = self.__ToolTip()
        if not toolTip or not self.imageList:
            return
        toolTip.SetItemToolTip(self.imageList[min(self.imageIndex, len(self.imageList) - 1)][1])

    def OverOutItem(self, *eventName):
        toolTip = self.__ToolTip()
        if toolTip:
            toolTip.HideToolTip()


class ListBox(shop.ui.Window):
    """Entries laid out by their recorded positions and scrolled by an offset; entries are drawn
    clipped to the list box."""
    __module__ = "uiitemshopnew"

    def __init__(self, isHorizontal=False):
        shop.ui.Window.__init__(self)
        self.viewItemCount = 10
        self.basePos = 0
        self.itemHeight = 16
        self.itemStep = 20
        self.itemList = []
        self.itemWidth = 100
        self.scrollBar = None
        self.isHorizontal = isHorizontal

    def __del__(self):
        shop.ui.Window.__del__(self)

    def SetItemStep(self, itemStep):
        self.itemStep = itemStep

    def SetItemSize(self, itemWidth, itemHeight):
        self.itemWidth = itemWidth
        self.itemHeight = itemHeight

    def SetViewItemCount(self, viewItemCount):
        self.viewItemCount = viewItemCount

    def AppendItem(self, newItem):
        self.itemList.append(newItem)
        newItem.SetClippingMaskWindow(self)

    def RemoveItem(self, delItem):
        self.itemList.remove(delItem)

    def RemoveAllItems(self):
        for entry in self.itemList:
            entry.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)

    def GetItems(self):
        return self.itemList

    def __GetItemCount(self):
        return len(self.itemList)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(shop.ui.__mem_func__(self.__OnScroll))
        self.scrollBar = scrollBar

    def OnMouseWheel(self, nLen):
        if not self.scrollBar or not self.scrollBar.IsShow():
            return False
        if nLen > 0:
            self.scrollBar.OnUp()
        else:
            self.scrollBar.OnDown()
        return True

    def Render(self, basePos):
        for entry in self.itemList:
            (ex, ey) = entry.exPos
            if self.isHorizontal:
                entry.SetPosition(ex - basePos, ey)
            else:
                entry.SetPosition(ex, ey - basePos)
            entry.OnRender()

    def SetBasePos(self, basePos):
        if self.basePos == basePos:
            return
        self.Render(basePos)
        self.basePos = basePos

    def __OnScroll(self):
        self.SetBasePos(int(self.scrollBar.GetPos() * self.__GetScrollLen()))

    def __GetScrollLen(self):
        if self.__GetItemCount() == 0:
            return 0
        (x, y) = self.itemList[-1].exPos
        return x if self.isHorizontal else y


class ScrollBar(shop.ui.Window):
    """A vertical bar of track pictures with a draggable handle; its position runs from 0.0 at
    the top to 1.0 at the bottom and every change calls the scroll event."""
    __module__ = "uiitemshopnew"

    SCROLLBAR_WIDTH = 13
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2

    class MiddleBar(shop.ui.DragButton):
        __module__ = "uiitemshopnew"

        def __init__(self):
            shop.ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("scrollbar_middlebar")

        def MakeImage(self):
            pictures = []
            for name in ("scroll_top.png", "scroll_bottom.png", "scroll_mid.png"):
                image = shop.ui.ExpandedImageBox()
                image.SetParent(self)
                image.LoadImage(shop.IMG_DIR + name)
                image.AddFlag("not_pick")
                image.Show()
                pictures.append(image)
            (self.top, self.bottom, self.middle) = pictures

        def SetSize(self, height):
            minHeight = self.top.GetHeight() + self.bottom.GetHeight() + self.middle.GetHeight()
            height = max(height, minHeight)
            shop.ui.DragButton.SetSize(self, 10, height)
            scale = (height - minHeight) // 2
            self.middle.SetPosition(0, self.top.GetHeight() + scale)
            self.bottom.SetPosition(0, height - self.bottom.GetHeight())

    def __init__(self):
        shop.ui.Window.__init__(self)
        self.pageSize = 1
        self.curPos = 0.0
        self.eventScroll = None
        self.eventArgs = None
        self.lockFlag = False
        self.CreateScrollBar()
        self.SetScrollBarSize(0)
        self.scrollStep = 0.03
        self.SetWindowName("NONAME_ScrollBar")

    def __del__(self):
        shop.ui.Window.__del__(self)

    def CreateScrollBar(self):
        self.topImage = self.__TrackPicture("scrollbar_top.png")
        self.bottomImage = self.__TrackPicture("scrollbar_bottom.png")
        self.middleImage = self.__TrackPicture("scrollbar_mid.png", self.topImage.GetHeight())

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(shop.ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(0)
        self.middleBar = middleBar

    def __TrackPicture(self, name, y=0):
        image = shop.ui.ExpandedImageBox()
        image.SetParent(self)
        image.AddFlag("not_pick")
        image.SetPosition(0, y)
        image.LoadImage(shop.IMG_DIR + name)
        image.Show()
        return image

    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def SetScrollBarSize(self, height):
        travel = height - 2 * self.SCROLL_BTN_YDIST
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        self.pageSize = travel - self.middleBar.GetHeight()
        trackHeight = self.middleImage.GetHeight()
        # A track picture without height cannot be stretched to the bar; the track is then
        # drawn as it is rather than the bar failing.
        if trackHeight == 0:
            shop.dbg.TraceError("ItemShop ScrollBar: the track picture has no height")
        else:
            self.middleImage.SetRenderingRect(0, 0, 0, float(travel - trackHeight) / trackHeight)
        self.bottomImage.SetPosition(0, height - self.bottomImage.GetHeight())
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), travel)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetMiddleBarSize(self, pageScale):
        travel = self.GetHeight() - 2 * self.SCROLL_BTN_YDIST
        self.middleBar.SetSize(int(pageScale * float(travel)))
        self.pageSize = travel - self.middleBar.GetHeight()

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def SetPos(self, pos, moveEvent=True):
        pos = max(0.0, min(1.0, pos))
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(float(self.pageSize) * pos) + self.SCROLL_BTN_YDIST)
        if moveEvent:
            self.OnMove()

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def OnMouseWheel(self, nLen):
        if nLen > 0:
            self.OnUp()
        else:
            self.OnDown()
        return True

    def OnMove(self):
        if self.lockFlag:
            return
        if self.pageSize == 0:
            return
        (x, y) = self.middleBar.GetLocalPosition()
        self.curPos = float(y - self.SCROLL_BTN_YDIST) / float(self.pageSize)
        if self.eventScroll:
            self.eventScroll(*self.eventArgs)

    def OnMouseLeftButtonDown(self):
        height = self.GetHeight()
        # A bar without height has no place to jump to.
        if height == 0:
            return
        (x, y) = self.GetMouseLocalPosition()
        self.SetPos(float(y) / float(height))

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False
