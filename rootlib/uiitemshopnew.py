"""The item shop: the catalogue, the purchase log and the coin balances the server sends, the
helpers that format and fold the shop's texts, and the shop's own widgets (frame board, text
block, cycling picture, list box, scroll bar) with the framed in-game web page window.

The server owns the catalogue, the balances and the purchase history; the shop asks for them
with slash commands in chat text, and the game window hands the answers to the feed functions
below. The stores live from the module's loading to the end of the program."""
import weakref
from collections import OrderedDict

import app
import dbg

import _py2compat
import constInfo
import localeInfo
import ui

IMG_DIR = "ishop/"

# The catalogue: category index -> 12 sub-category lists of catalogue entries.
itemshopData = {}
# The purchase log: purchase log entries in arrival order.
playerLog = []
# The catalogue version held; -1 means none.
UPDATE_TIME = -1
LAST_BUY_TIME = 0
# The buy confirmation dialog all item cards share, while one exists.
buyQuestionDialog = None

HOT_ITEM = 1
NEW_ITEM = 2
OFFER_ITEM = 3

SUB_CATEGORY_COUNT = 12

LIST_ITEM_ID = 0
LIST_ITEM_VNUM = 1
LIST_ITEM_PRICE = 2
LIST_ITEM_DISCOUNT = 3
LIST_ITEM_TIME = 4
LIST_ITEM_TOP_SELLING_INDEX = 5
LIST_ITEM_ADDED_TIME = 6
LIST_ITEM_SELLING_COUNT = 7
LIST_ITEM_MAX_SELLING_COUNT = 8
LIST_ITEM_CASH_ONLY = 9

LOG_DATE_TEXT = 0
LOG_DATE = 1
LOG_ACCOUNT = 2
LOG_IP = 3
LOG_ITEM = 4
LOG_COUNT = 5
LOG_PRICE = 6


def _category(name, subNames):
    return {"name": name, "subCategory": subNames}


def _categoryTable():
    # Sub-categories 6 and 7 of category 2 carry each other's labels, and category 7 shows the
    # first ten labels of category 4: the server's sub-category numbers are kept as they are.
    category4 = [
        localeInfo.CATEGORY_4_SUB_0_NAME, localeInfo.CATEGORY_4_SUB_1_NAME, localeInfo.CATEGORY_4_SUB_2_NAME,
        localeInfo.CATEGORY_4_SUB_3_NAME, localeInfo.CATEGORY_4_SUB_4_NAME, localeInfo.CATEGORY_4_SUB_5_NAME,
        localeInfo.CATEGORY_4_SUB_6_NAME, localeInfo.CATEGORY_4_SUB_7_NAME, localeInfo.CATEGORY_4_SUB_8_NAME,
        localeInfo.CATEGORY_4_SUB_9_NAME]
    return OrderedDict([
        (0, _category(localeInfo.CATEGORY_0_NAME, [])),
        (1, _category(localeInfo.CATEGORY_1_NAME, [
            localeInfo.CATEGORY_1_SUB_0_NAME, localeInfo.CATEGORY_1_SUB_1_NAME, localeInfo.CATEGORY_1_SUB_2_NAME,
            localeInfo.CATEGORY_1_SUB_3_NAME, localeInfo.CATEGORY_1_SUB_4_NAME, localeInfo.CATEGORY_1_SUB_5_NAME,
            localeInfo.CATEGORY_1_SUB_6_NAME, localeInfo.CATEGORY_1_SUB_7_NAME, localeInfo.CATEGORY_1_SUB_8_NAME])),
        (2, _category(localeInfo.CATEGORY_2_NAME, [
            localeInfo.CATEGORY_2_SUB_0_NAME, localeInfo.CATEGORY_2_SUB_1_NAME, localeInfo.CATEGORY_2_SUB_2_NAME,
            localeInfo.CATEGORY_2_SUB_3_NAME, localeInfo.CATEGORY_2_SUB_4_NAME, localeInfo.CATEGORY_2_SUB_5_NAME,
            localeInfo.CATEGORY_2_SUB_7_NAME, localeInfo.CATEGORY_2_SUB_6_NAME])),
        (3, _category(localeInfo.CATEGORY_3_NAME, [])),
        (4, _category(localeInfo.CATEGORY_4_NAME, category4 + [
            getattr(localeInfo, "CATEGORY_4_SUB_10_NAME", "Silah Pariltisi"),
            getattr(localeInfo, "CATEGORY_4_SUB_11_NAME", "Zirh Pariltisi")])),
        (7, _category(localeInfo.CATEGORY_7_NAME, list(category4))),
        (5, _category(localeInfo.CATEGORY_5_NAME, [])),
        (6, _category(localeInfo.CATEGORY_6_NAME, [])),
    ])


itemShopCategoryData = _categoryTable()

# Banners of the main page: [[normal image, image under the mouse], [category, sub-category]].
eventCategory = [
    [["slider1.png", "slider1.png"], [0, 0]],
]


# ---------------------------------------------------------------------------------------------
# The server feed


def ItemShopAppendItem(categoryIndex, categorySubIndex, itemID, itemVnum, itemPrice, itemDiscount, itemOffertime,
                       itemTopSelling, itemAddedTime, itemSellingCount, itemMaxSellingCount, itemCashOnly=0):
    if categoryIndex not in itemshopData:
        itemshopData[categoryIndex] = [[] for _ in range(SUB_CATEGORY_COUNT)]
    itemshopData[categoryIndex][categorySubIndex].append([
        itemID, itemVnum, itemPrice, itemDiscount, itemOffertime, itemTopSelling, itemAddedTime,
        itemSellingCount, itemMaxSellingCount, itemCashOnly])


def ItemShopUpdateItem(itemID, itemVnum, itemPrice, itemDiscount, itemOffertime, itemTopSelling, itemAddedTime,
                       itemSellingCount, itemMaxSellingCount):
    values = (itemVnum, itemPrice, itemDiscount, itemOffertime, itemTopSelling, itemAddedTime, itemSellingCount,
              itemMaxSellingCount)
    for categoryIndex in sorted(itemshopData):
        for subCategory in itemshopData[categoryIndex]:
            for entry in subCategory:
                if entry[LIST_ITEM_ID] == itemID:
                    entry[LIST_ITEM_VNUM:LIST_ITEM_MAX_SELLING_COUNT + 1] = values
                    return


def _LogDateText(dateText):
    """The server's "Y-M-D h:m:s" as "D/M/Y h:m"; "None" when the date part is malformed."""
    pieces = dateText.split(" ")
    if len(pieces) < 2:
        return "None"
    date = pieces[0].split("-")
    if len(date) != 3:
        return "None"
    text = date[2] + "/" + date[1] + "/" + date[0] + " "
    clock = pieces[1].split(":")
    if len(clock) == 3:
        text += clock[0] + ":" + clock[1]
    return text


def ItemShopAppendLog(dateText, dateTime, playerName, ipAdress, itemVnum, itemCount, itemPrice):
    playerLog.append([_LogDateText(dateText), dateTime, playerName, ipAdress, itemVnum, itemCount, itemPrice])


def ItemShopLogClear():
    global playerLog
    playerLog = []


def ItemShopClear(time):
    global UPDATE_TIME
    itemshopData.clear()
    UPDATE_TIME = time


# ---------------------------------------------------------------------------------------------
# Text and geometry helpers


def NumberToMoneyFormat(n):
    if n <= 0:
        return "0"
    digits = "%d" % n
    groups = []
    while digits:
        groups.insert(0, digits[-3:])
        digits = digits[:-3]
    return ".".join(groups)


# Capital letters of code page 1254 that the item search folds to their small forms; plain
# "I" becomes the dotless small i and the dotted capital the plain small i.
_SEARCH_FOLDS = (("\u0130", "i"), ("I", "\u0131"), ("\u00c7", "\u00e7"), ("\u011e", "\u011f"),
                 ("\u00d6", "\u00f6"), ("\u015e", "\u015f"), ("\u00dc", "\u00fc"))


def NormalizeSearchText(text):
    for capital, small in _SEARCH_FOLDS:
        text = text.replace(capital, small)
    return _py2compat.lower_ascii(text)


def calculateRect(curValue, maxValue):
    try:
        return float(curValue) / float(maxValue) - 1.0
    except (TypeError, ValueError, ZeroDivisionError):
        return 0.0


# ---------------------------------------------------------------------------------------------
# Widgets


def _Picture(parent, fileName, x=0, y=0):
    image = ui.ExpandedImageBox()
    image.AddFlag("not_pick")
    image.LoadImage(fileName)
    image.SetParent(parent)
    image.SetPosition(x, y)
    image.Show()
    return image


class ItemShopBoard(ui.Window):
    """The nine-part frame behind the shop's dialogs, laid out for any size of at least twice
    the corner."""

    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7

    LT = 0
    LB = 1
    RT = 2
    RB = 3
    L = 0
    R = 1
    T = 2
    B = 3

    def __init__(self):
        ui.Window.__init__(self)
        self.MakeBoard()
        self.MakeBase()

    def __del__(self):
        ui.Window.__del__(self)

    def MakeBoard(self):
        cornerNames = ("left_top", "left_bottom", "right_top", "right_bottom")
        lineNames = ("left", "right", "top", "bottom")
        self.Corners = [_Picture(self, IMG_DIR + "board/corner_" + name + ".tga") for name in cornerNames]
        self.Lines = [_Picture(self, IMG_DIR + "board/" + name + ".tga") for name in lineNames]
        self.Lines[self.L].SetPosition(0, self.CORNER_HEIGHT)
        self.Lines[self.T].SetPosition(self.CORNER_WIDTH, 0)

    def MakeBase(self):
        self.Base = _Picture(self, IMG_DIR + "board/base.tga", self.CORNER_WIDTH, self.CORNER_HEIGHT)

    def SetSize(self, width, height):
        width = max(width, self.CORNER_WIDTH * 2)
        height = max(height, self.CORNER_HEIGHT * 2)
        ui.Window.SetSize(self, width, height)

        self.Corners[self.LB].SetPosition(0, height - self.CORNER_HEIGHT)
        self.Corners[self.RT].SetPosition(width - self.CORNER_WIDTH, 0)
        self.Corners[self.RB].SetPosition(width - self.CORNER_WIDTH, height - self.CORNER_HEIGHT)
        self.Lines[self.R].SetPosition(width - self.CORNER_WIDTH, self.CORNER_HEIGHT)
        self.Lines[self.B].SetPosition(self.CORNER_HEIGHT, height - self.CORNER_HEIGHT)

        vertical = float(height - self.CORNER_HEIGHT * 2 - self.LINE_HEIGHT) / self.LINE_HEIGHT
        horizontal = float(width - self.CORNER_WIDTH * 2 - self.LINE_WIDTH) / self.LINE_WIDTH
        self.Lines[self.L].SetRenderingRect(0, 0, 0, vertical)
        self.Lines[self.R].SetRenderingRect(0, 0, 0, vertical)
        self.Lines[self.T].SetRenderingRect(0, 0, horizontal, 0)
        self.Lines[self.B].SetRenderingRect(0, 0, horizontal, 0)
        if self.Base:
            self.Base.SetRenderingRect(0, 0, horizontal, vertical)

    def Destroy(self):
        for name in ("Base", "Corners", "Lines", "CORNER_WIDTH", "CORNER_HEIGHT", "LINE_WIDTH", "LINE_HEIGHT",
                     "LT", "LB", "RT", "RB", "L", "R", "T", "B"):
            setattr(self, name, 0)


_ALIGNMENTS = {
    ("vertical", "top"): "SetVerticalAlignTop",
    ("vertical", "bottom"): "SetVerticalAlignBottom",
    ("vertical", "center"): "SetVerticalAlignCenter",
    ("horizontal", "left"): "SetHorizontalAlignLeft",
    ("horizontal", "right"): "SetHorizontalAlignRight",
    ("horizontal", "center"): "SetHorizontalAlignCenter",
}


class MultiTextLine(ui.Window):
    """A text split at its line breaks into stacked text lines that share one style."""

    def __init__(self):
        ui.Window.__init__(self)
        self.children = []
        self.rangeText = 15
        self.textType = ""
        self.fontName = ""
        self.outline = False
        self.rgb = (0, 0, 0)

    def __del__(self):
        ui.Window.__del__(self)

    def SetText(self, cmd):
        if self.children:
            self.children = []
        y = 0
        for piece in cmd.split("\n"):
            line = ui.TextLine()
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
        method = _ALIGNMENTS.get((typeArg[0], typeArg[1]))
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


class ImageBoxSpecial(ui.Window):
    """Item pictures shown by turns in one place, each faded in, held and faded out, with its
    count over it and the item's tooltip under the mouse."""

    def __init__(self):
        ui.Window.__init__(self)
        self.Destroy()
        self.waitingTime = 2.0
        self.alphaValue = 0.3
        # The engine runs without a frame-rate limit, so the fade step needs no rate factor.
        self.increaseValue = 0.05
        self.minAlpha = 0.3
        self.maxAlpha = 1.0

    def __del__(self):
        ui.Window.__del__(self)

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
            self.img = ui.ImageBox()
            self.img.SetParent(self)
            self.img.SetEvent(ui.__mem_func__(self.OverInItem), "mouse_over_in")
            self.img.SetEvent(ui.__mem_func__(self.OverOutItem), "mouse_over_out")
            self.numberText = ui.NumberLine()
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
        if self.sleepTime > app.GetTime():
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
            if self.alphaValue > self.maxAlpha:
                self.alphaValue = self.maxAlpha
                self.alphaStatus = True
                self.sleepTime = app.GetTime() + self.waitingTime
        if self.img:
            self.img.SetAlpha(self.alphaValue)

    def __ToolTip(self):
        interface = constInfo.GetInterfaceInstance()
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


class ListBox(ui.Window):
    """Entries laid out by their recorded positions and scrolled by an offset; entries are drawn
    clipped to the list box."""

    def __init__(self, isHorizontal=False):
        ui.Window.__init__(self)
        self.viewItemCount = 10
        self.basePos = 0
        self.itemHeight = 16
        self.itemStep = 20
        self.itemList = []
        self.itemWidth = 100
        self.scrollBar = None
        self.isHorizontal = isHorizontal

    def __del__(self):
        ui.Window.__del__(self)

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
        for item in self.itemList:
            item.Destroy()
        self.itemList = []
        if self.scrollBar:
            self.scrollBar.SetPos(0)

    def GetItems(self):
        return self.itemList

    def __GetItemCount(self):
        return len(self.itemList)

    def SetScrollBar(self, scrollBar):
        scrollBar.SetScrollEvent(ui.__mem_func__(self.__OnScroll))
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
        for item in self.itemList:
            (ex, ey) = item.exPos
            if self.isHorizontal:
                item.SetPosition(ex - basePos, ey)
            else:
                item.SetPosition(ex, ey - basePos)
            item.OnRender()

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


class ScrollBar(ui.Window):
    """A vertical bar of track pictures with a draggable handle; its position runs from 0.0 at
    the top to 1.0 at the bottom and every change calls the scroll event."""

    SCROLLBAR_WIDTH = 13
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2

    class MiddleBar(ui.DragButton):
        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("scrollbar_middlebar")

        def MakeImage(self):
            pictures = []
            for name in ("scroll_top.png", "scroll_bottom.png", "scroll_mid.png"):
                image = ui.ExpandedImageBox()
                image.SetParent(self)
                image.LoadImage(IMG_DIR + name)
                image.AddFlag("not_pick")
                image.Show()
                pictures.append(image)
            (self.top, self.bottom, self.middle) = pictures

        def SetSize(self, height):
            minHeight = self.top.GetHeight() + self.bottom.GetHeight() + self.middle.GetHeight()
            height = max(height, minHeight)
            ui.DragButton.SetSize(self, 10, height)
            scale = (height - minHeight) // 2
            self.middle.SetPosition(0, self.top.GetHeight() + scale)
            self.bottom.SetPosition(0, height - self.bottom.GetHeight())

    def __init__(self):
        ui.Window.__init__(self)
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
        ui.Window.__del__(self)

    def CreateScrollBar(self):
        self.topImage = self.__TrackPicture("scrollbar_top.png")
        self.bottomImage = self.__TrackPicture("scrollbar_bottom.png")
        self.middleImage = self.__TrackPicture("scrollbar_mid.png", self.topImage.GetHeight())

        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(0)
        self.middleBar = middleBar

    def __TrackPicture(self, name, y=0):
        image = ui.ExpandedImageBox()
        image.SetParent(self)
        image.AddFlag("not_pick")
        image.SetPosition(0, y)
        image.LoadImage(IMG_DIR + name)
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
            dbg.TraceError("ItemShop ScrollBar: the track picture has no height")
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


# ---------------------------------------------------------------------------------------------
# The buy question and the information note

DIALOG_MIN_WIDTH = 256


class _TextDialog(ItemShopBoard):
    """A frame board with a centred text and buttons that sizes itself to its first line."""

    TEXT_KEY = ""
    MIN_HEIGHT = 0
    TEXT_Y = 28

    def __init__(self, buttons):
        ItemShopBoard.__init__(self)
        self.AddFlag("attach")
        self.AddFlag("float")
        self.Destroy()

        text = MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(25)
        text.SetPosition(self.GetWidth() // 2, 28)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.Show()
        self.children[self.TEXT_KEY] = text

        for (key, caption) in buttons:
            button = ui.Button()
            button.SetParent(self)
            button.SetUpVisual(IMG_DIR + "buy_0.png")
            button.SetOverVisual(IMG_DIR + "buy_1.png")
            button.SetDownVisual(IMG_DIR + "buy_2.png")
            button.SetText(caption)
            button.Show()
            self.children[key] = button

    def __del__(self):
        ItemShopBoard.__del__(self)

    def Destroy(self):
        self.children = {}

    def SetText(self, text):
        self.children[self.TEXT_KEY].SetText(text)
        (lineWidth, lineHeight) = self.children[self.TEXT_KEY].GetTextSize()
        width = max(DIALOG_MIN_WIDTH, lineWidth + 40)
        if width % 2:
            width += 1
        self.SetSize(width, self.MIN_HEIGHT)
        self.children[self.TEXT_KEY].SetPosition(width // 2, self.TEXT_Y)
        self.PlaceButtons(width)


class BuyWindow(_TextDialog):
    """The purchase question: its text with yes and cancel."""

    TEXT_KEY = "buyText"
    MIN_HEIGHT = 115
    TEXT_Y = 17

    def __init__(self):
        _TextDialog.__init__(self, (("yesBtn", localeInfo.ITEMSHOP_YES), ("cancelBtn", localeInfo.UI_CANCEL)))

    def PlaceButtons(self, width):
        cancel = self.children["cancelBtn"]
        cancel.SetPosition(width // 2 + 15, 73)
        self.children["yesBtn"].SetPosition(width // 2 - cancel.GetWidth() - 15, 73)

    def SetAcceptEvent(self, func):
        self.children["yesBtn"].SetEvent(func)

    def SetCancelEvent(self, func):
        self.children["cancelBtn"].SetEvent(func)

    def OnPressEscapeKey(self):
        self.children["cancelBtn"].CallEvent()
        return True


class InfoWindow(_TextDialog):
    """An information note: its text with a close button."""

    TEXT_KEY = "infoText"
    MIN_HEIGHT = 120

    def __init__(self):
        _TextDialog.__init__(self, (("closeBtn", localeInfo.UI_CLOSE),))

    def PlaceButtons(self, width):
        close = self.children["closeBtn"]
        close.SetPosition(width // 2 - close.GetWidth() // 2, 80)

    def SetCloseEvent(self, func):
        self.children["closeBtn"].SetEvent(func)

    def OnPressEscapeKey(self):
        self.children["closeBtn"].CallEvent()
        return True


# ---------------------------------------------------------------------------------------------
# The in-game web page window

WEB_WINDOW_WIDTH = 900
WEB_WINDOW_HEIGHT = 450


class WebWindow(ItemShopBoard):
    """A framed window over whose inside the engine shows a web page that follows the window.
    The address may come from outside: the page opens only for a checked web address and only
    after the player agrees."""

    def __init__(self, parent):
        ItemShopBoard.__init__(self)
        self.Destroy()
        self.parent = weakref.proxy(parent)
        self.LoadWindow()

    def __del__(self):
        ItemShopBoard.__del__(self)

    def Destroy(self):
        self.oldPos = (0, 0)
        self.closeBtn = None
        self.parent = None
        self.__CloseQuestion()

    def LoadWindow(self):
        self.AddFlag("attach")
        self.AddFlag("float")
        self.SetSize(WEB_WINDOW_WIDTH, WEB_WINDOW_HEIGHT)
        closeBtn = ui.Button()
        closeBtn.SetParent(self)
        closeBtn.SetUpVisual(IMG_DIR + "close_0.png")
        closeBtn.SetOverVisual(IMG_DIR + "close_1.png")
        closeBtn.SetDownVisual(IMG_DIR + "close_2.png")
        closeBtn.SetPosition(self.GetWidth() - closeBtn.GetWidth(), 0)
        closeBtn.SetEvent(ui.__mem_func__(self.parent.CloseWeb))
        closeBtn.Show()
        self.closeBtn = closeBtn

    def __PageRect(self, position):
        (x, y) = position
        left = x + 10
        top = y + 30
        return (left, top, left + self.GetWidth() - 20, top + self.GetHeight() - 40)

    def Open(self, url):
        if not _py2compat.is_web_address(url):
            dbg.TraceError("ItemShop WebWindow.Open: refused page address")
            return
        import uiCommon
        self.__CloseQuestion()
        self.pendingUrl = url
        self.question = uiCommon.QuestionDialog()
        self.question.SetText(localeInfo.WEB_WINDOW_OPEN_PAGE_QUESTION)
        self.question.SetAcceptEvent(ui.__mem_func__(self.__OnAcceptPage))
        self.question.SetCancelEvent(ui.__mem_func__(self.__CloseQuestion))
        self.question.Open()

    def __OnAcceptPage(self):
        url = self.pendingUrl
        self.__CloseQuestion()
        if url is None:
            return
        self.SetSize(WEB_WINDOW_WIDTH, WEB_WINDOW_HEIGHT)
        self.Show()
        self.SetTop()
        self.SetCenterPosition()
        app.ShowWebPage(url, self.__PageRect(self.GetGlobalPosition()))

    def __CloseQuestion(self):
        question = getattr(self, "question", None)
        if question:
            question.Close()
        self.question = None
        self.pendingUrl = None

    def OnUpdate(self):
        position = self.GetGlobalPosition()
        if position == self.oldPos:
            return
        self.oldPos = position
        app.MoveWebPage(self.__PageRect(position))

    def Close(self):
        self.__CloseQuestion()
        app.HideWebPage()
        self.Hide()
