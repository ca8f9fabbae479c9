"""The item shop: the catalogue, the purchase log and the coin balances the server sends, the
helpers that format and fold the shop's texts, and the shop's own widgets (frame board, text
block, cycling picture, list box, scroll bar) with the framed in-game web page window.

The server owns the catalogue, the balances and the purchase history; the shop asks for them
with slash commands in chat text, and the game window hands the answers to the feed functions
below. The stores live from the module's loading to the end of the program."""
import weakref
from collections import OrderedDict

import app
import chat
import chr
import dbg
import grp
import item
import net
import player

import _py2compat
import constInfo
import localeInfo
import ui
import uiToolTip

if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    import uirendertarget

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
    # The sub-category comes from the server: one outside the twelve lists is refused rather
    # than raised, or filed under another list by a negative index.
    if not 0 <= categorySubIndex < SUB_CATEGORY_COUNT:
        dbg.TraceError("ItemShopAppendItem: refused sub-category %d of item %d" % (categorySubIndex, itemID))
        return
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


class ItemShopBoard(ui.Board):
    """The nine-part frame behind the shop's dialogs, laid out for any size of at least twice
    the corner: ui.Board's layout over the shop's own pictures."""

    CORNER_WIDTH = 7
    CORNER_HEIGHT = 7
    LINE_WIDTH = 7
    LINE_HEIGHT = 7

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


# ---------------------------------------------------------------------------------------------
# Clipping of list children

def _ClipToList(listBox, textChildren, imageChildren, textMargin, imageMargin):
    """Keeps a list child's drawing inside its list box when the engine does not clip: texts
    show or hide whole by their top edge, pictures are cut at one edge."""
    height = listBox.GetHeight()
    (px, py) = listBox.GetGlobalPosition()
    for text in textChildren:
        (x, y) = text.GetGlobalPosition()
        if y < py or y > py + height - textMargin:
            text.Hide()
        else:
            text.Show()
    for image in imageChildren:
        (x, y) = image.GetGlobalPosition()
        imageHeight = image.GetHeight()
        if y < py:
            image.SetRenderingRect(0, calculateRect(imageHeight - abs(y - py), imageHeight), 0, 0)
        elif y + imageHeight > py + height - imageMargin:
            over = (py + height - imageMargin) - (y + imageHeight)
            image.SetRenderingRect(0.0, 0.0, 0.0, calculateRect(imageHeight - abs(over), imageHeight))
        else:
            image.SetRenderingRect(0, 0, 0, 0)


def _MaskChildren(window, listBox):
    """In mask mode the list box clips a child and the texts and pictures it holds."""
    window.SetClippingMaskWindow(listBox)
    for child in getattr(window, "childrenTextLine", {}).values():
        child.SetClippingMaskWindow(listBox)
    for child in getattr(window, "childrenImages", {}).values():
        child.SetClippingMaskWindow(listBox)


# ---------------------------------------------------------------------------------------------
# Ordering

NEW_ITEM_AGE = 259200
ITEMS_PER_ROW = 3
CARD_STEP = 250
ROW_STEP = 132
MAX_BANNERS = 3


def _IsNew(entry, currentTime):
    return entry[LIST_ITEM_ADDED_TIME] > currentTime - NEW_ITEM_AGE


class SortClass(object):
    """The shop's order of catalogue entries (best sellers, offers by their end, discounts, new
    entries, identifiers), and newest first for purchase log entries."""

    def __init__(self, arg, isLog=False):
        self.arg = arg
        self.isLog = isLog

    def __del__(self):
        self.arg = []

    def __lt__(self, other):
        a = self.arg
        b = other.arg
        if self.isLog:
            return a[LOG_DATE] > b[LOG_DATE]
        currentTime = app.GetGlobalTimeStamp()
        selfHot = 1 <= a[LIST_ITEM_TOP_SELLING_INDEX] <= 10
        otherHot = 1 <= b[LIST_ITEM_TOP_SELLING_INDEX] <= 10
        if selfHot and otherHot:
            return a[LIST_ITEM_TOP_SELLING_INDEX] < b[LIST_ITEM_TOP_SELLING_INDEX]
        if selfHot != otherHot:
            return selfHot
        if a[LIST_ITEM_TIME] != 0 or b[LIST_ITEM_TIME] != 0:
            if a[LIST_ITEM_TIME] > 0 and b[LIST_ITEM_TIME] > 0:
                return (a[LIST_ITEM_TIME] - currentTime) < (b[LIST_ITEM_TIME] - currentTime)
            return a[LIST_ITEM_TIME] > b[LIST_ITEM_TIME]
        if a[LIST_ITEM_DISCOUNT] != 0 or b[LIST_ITEM_DISCOUNT] != 0:
            return a[LIST_ITEM_DISCOUNT] > b[LIST_ITEM_DISCOUNT]
        if _IsNew(a, currentTime) or _IsNew(b, currentTime):
            return a[LIST_ITEM_ADDED_TIME] > b[LIST_ITEM_ADDED_TIME]
        return a[LIST_ITEM_ID] < b[LIST_ITEM_ID]


# ---------------------------------------------------------------------------------------------
# Item cards

PRICE_FORMAT = "|Eishop/mini_coin|e %s"
MAX_BUY_COUNT = 20
NO_STOCK_TEXT = 5000


def _DiscountedPrice(price, discount):
    # The division comes first, in double precision, and the fraction is dropped.
    return int(float(price) / 100.0 * float(100 - discount))


def _CashOnly(data):
    return data[LIST_ITEM_CASH_ONLY] if len(data) > LIST_ITEM_CASH_ONLY else 0


class ItemShopItem(ui.ExpandedImageBox):
    """One catalogue entry: picture, name, badge, stock, countdown, quantity and the two buy
    buttons with their prices."""

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.buyCount = 1
        self.LoadImage(IMG_DIR + "item_box.png")
        self.childrenImages["self"] = self

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.data = []
        self.buyCount = 0
        self.butButtonSet = False
        self.childrenImages = {}
        self.childrenTextLine = {}
        self.TooltipNew = None

    def ClearChildren(self, childrenName):
        for children in (self.childrenTextLine, self.childrenImages):
            child = children.pop(childrenName, None)
            if child is not None:
                child.Hide()
                child.Destroy()

    def LoadData(self, itemData):
        self.data = itemData
        self.SetItem(itemData[LIST_ITEM_VNUM])
        self.SetCount()
        self.SetItemName()
        self.SetBuyButton(itemData[LIST_ITEM_TIME], itemData[LIST_ITEM_MAX_SELLING_COUNT])
        self.SetPrice(itemData[LIST_ITEM_PRICE], itemData[LIST_ITEM_DISCOUNT])
        self.SetTime(itemData[LIST_ITEM_TIME])
        if itemData[LIST_ITEM_MAX_SELLING_COUNT] != NO_STOCK_TEXT:
            self.SetLastSellCount(itemData[LIST_ITEM_MAX_SELLING_COUNT])
        if 0 <= itemData[LIST_ITEM_TOP_SELLING_INDEX] <= 10:
            self.SetItemType(HOT_ITEM)
        elif itemData[LIST_ITEM_TIME] > 0 or itemData[LIST_ITEM_DISCOUNT] > 0:
            self.SetItemType(OFFER_ITEM)
        elif _IsNew(itemData, app.GetGlobalTimeStamp()):
            self.SetItemType(NEW_ITEM)

    def SetItem(self, itemVnum):
        self.ClearChildren("itemImage")
        self.ClearChildren("chestPreviewBtn")
        item.SelectItem(itemVnum)
        (width, height) = item.GetItemSize()
        (x, y) = {1: (25, 38), 2: (25, 26), 3: (20, 13)}.get(height, (25, 45))

        image = ui.ExpandedImageBox()
        image.SetParent(self)
        image.LoadImage(item.GetIconImageFileName())
        image.SetPosition(x, y)
        image.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem, itemVnum)
        image.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
        if app.QEL_ENABLE_CHEST_DROP_INFO or app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            image.OnMouseRightButtonDown = ui.__mem_func__(self.__OnChestDropRightClick)
        image.OnMouseLeftButtonDown = ui.__mem_func__(self.__OnGmDropClick)
        image.Show()
        self.childrenImages["itemImage"] = image

        if app.QEL_ENABLE_CHEST_DROP_INFO and item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) \
                and item.HasDropInfo(itemVnum, True):
            button = ui.Button()
            button.SetParent(self)
            button.SetUpVisual("hidecostume/eye.png")
            button.SetOverVisual("hidecostume/button_show_1.tga")
            button.SetDownVisual("hidecostume/eye.png")
            button.SetPosition(x + image.GetWidth() - 13, y + image.GetHeight() - 13)
            button.SetEvent(ui.__mem_func__(self.__OnChestPreviewClick))
            button.SetToolTipText(localeInfo.PREVIEW, 34, -1)
            button.Show()
            self.childrenImages["chestPreviewBtn"] = button

    def SetItemName(self):
        self.ClearChildren("itemName")
        name = ui.TextLine()
        name.SetParent(self)
        name.AddFlag("not_pick")
        name.SetFontName("Tahoma:12")
        name.SetPosition(0, 15)
        name.SetText("|cffF7BD48" + item.GetItemName())
        name.SetWindowHorizontalAlignCenter()
        name.SetHorizontalAlignCenter()
        name.Show()
        self.childrenTextLine["itemName"] = name

    def SetItemType(self, itemType):
        self.ClearChildren("typeImage")
        pictures = {HOT_ITEM: "hot.png", NEW_ITEM: "new.png", OFFER_ITEM: "offer.png"}
        if itemType not in pictures:
            return
        badge = ui.ExpandedImageBox()
        badge.AddFlag("not_pick")
        badge.SetParent(self)
        badge.LoadImage(IMG_DIR + pictures[itemType])
        badge.SetPosition(2, 2)
        badge.Show()
        self.childrenImages["typeImage"] = badge

    def SetLastSellCount(self, maxSellingCount):
        if maxSellingCount == -1:
            return
        self.ClearChildren("maxSelling")
        text = MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(20)
        text.SetTextType("horizontal#right")
        text.SetFontName("Tahoma:12")
        text.SetText(localeInfo.ITEMSHOP_LAST_COUNT % maxSellingCount)
        text.SetPosition(self.GetWidth() - 5, 4)
        text.Show()
        self.childrenTextLine["maxSelling"] = text

    # Quantity and prices --------------------------------------------------------------------

    def __CountArrow(self, picture, x, btnType):
        arrow = ui.ExpandedImageBox()
        arrow.SetParent(self)
        arrow.LoadImage(IMG_DIR + picture)
        arrow.SetPosition(x, 92)
        arrow.SetEvent(ui.__mem_func__(self.ClickCount), "mouse_click", btnType)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInCountBtn)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutCountBtn)
        arrow.Show()
        return arrow

    def SetCount(self):
        for key in ("CountBg", "CountText", "CountLeft", "CountRight"):
            self.ClearChildren(key)
        if not item.IsFlag(item.ITEM_FLAG_STACKABLE):
            return
        if self.buyCount <= 0:
            self.buyCount = 1
        left = self.__CountArrow("count_left.png", 10, 0)
        self.childrenImages["CountLeft"] = left

        back = ui.ExpandedImageBox()
        back.SetParent(self)
        back.AddFlag("not_pick")
        back.LoadImage(IMG_DIR + "count_back.png")
        back.SetPosition(10 + left.GetWidth(), 92)
        back.Show()
        self.childrenImages["CountBg"] = back

        text = ui.TextLine()
        text.SetParent(back)
        text.AddFlag("not_pick")
        text.SetHorizontalAlignCenter()
        text.SetVerticalAlignCenter()
        text.SetWindowHorizontalAlignCenter()
        text.SetWindowVerticalAlignCenter()
        text.SetPosition(0, -1)
        text.SetText("%d" % self.buyCount)
        text.Show()
        self.childrenTextLine["CountText"] = text

        self.childrenImages["CountRight"] = self.__CountArrow("count_right.png", 10 + left.GetWidth() + back.GetWidth(), 1)

    def ClickCount(self, emptyArg, btnType):
        step = 5 if app.IsPressed(app.DIK_LCONTROL) else 1
        if btnType == 0:
            count = max(self.buyCount - step, 1)
        else:
            count = self.buyCount + step
            if count <= 0:
                count = 1
            elif count > MAX_BUY_COUNT:
                count = MAX_BUY_COUNT
        self.buyCount = count
        if "CountText" in self.childrenTextLine:
            self.childrenTextLine["CountText"].SetText("%d" % self.buyCount)
        self.SetPrice(self.data[LIST_ITEM_PRICE], self.data[LIST_ITEM_DISCOUNT])

    def OverInCountBtn(self):
        self.__ShowToolTip(localeInfo.ITEMSHOP_COUNT_CTRL_TOOLTIP)

    def OverOutCountBtn(self):
        self.__HideToolTip()

    def SetPrice(self, price, discount):
        for key in ("lineImage", "lineImage2", "buyBtnText", "buyBtnText2"):
            self.ClearChildren(key)
        total = price * self.buyCount
        if "buyButton" in self.childrenImages:
            self.__CreatePriceText(self.childrenImages["buyButton"], "buyBtnText", total, discount, PRICE_FORMAT)
        if "buyButton2" in self.childrenImages and _CashOnly(self.data) != 1:
            self.__CreatePriceText(self.childrenImages["buyButton2"], "buyBtnText2", total, discount, PRICE_FORMAT)
        if discount > 0:
            self.SetItemType(OFFER_ITEM)

    def __CreatePriceText(self, parent, key, price, discount, priceFormat):
        text = MultiTextLine()
        text.AddFlag("not_pick")
        text.SetOutline(True)
        text.SetParent(parent)
        text.SetTextRange(20)
        text.SetFontName("Tahoma:13")
        if discount <= 0:
            text.SetPosition(0, 5)
            text.SetWindowHorizontalAlignCenter()
            text.SetTextType("horizontal#center")
            text.SetText(priceFormat % NumberToMoneyFormat(price))
            text.Show()
            self.childrenTextLine[key] = text
            return

        oldText = "|cffFF7B7B" + NumberToMoneyFormat(price) + "|r"
        measure = ui.TextLine()
        measure.SetParent(self)
        measure.SetText(oldText)
        (xSize, ySize) = measure.GetTextSize()
        text.SetPosition(19, 5)
        text.SetTextType("horizontal#left")
        text.SetText(oldText + "/" + NumberToMoneyFormat(_DiscountedPrice(price, discount)))
        text.Show()
        self.childrenTextLine[key] = text

        # The strike line is kept as the card's picture set has it: built, never shown.
        line = ui.ExpandedImageBox()
        line.SetParent(text)
        line.AddFlag("not_pick")
        line.LoadImage(IMG_DIR + "line.tga")
        line.SetScale(xSize * 0.1, 1.0)
        line.SetPosition(2, ySize // 2 + 1)
        line.Hide()
        self.childrenImages["lineImage" if key == "buyBtnText" else "lineImage2"] = line

    # Countdown and buy buttons --------------------------------------------------------------

    def __BuyButton(self, picture, x):
        button = ui.ExpandedImageBox()
        button.SetParent(self)
        button.LoadImage(IMG_DIR + picture)
        button.SetPosition(x, 82)
        return button

    def SetBuyButton(self, time, maxSellingCount=-1):
        for key in ("buyButton", "buyButton2", "buyBtnText", "buyBtnText2", "lineImage", "lineImage2"):
            self.ClearChildren(key)
        self.butButtonSet = False
        self.TooltipNew = uiToolTip.ToolTip()
        isExpired = (time != 0 and app.GetGlobalTimeStamp() > time) or maxSellingCount == 0
        cashOnly = _CashOnly(self.data)

        if isExpired:
            button = self.__BuyButton("button_buy_disabled2.png", 161)
            self.butButtonSet = True
        else:
            button = self.__BuyButton("buy_0.tga", 161)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtn)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtn)
            button.SetEvent(ui.__mem_func__(self.ClickBuyBtn), "mouse_click")
        button.Show()
        self.childrenImages["buyButton"] = button

        if isExpired:
            button = self.__BuyButton("button_buy_disabled.png", 74)
        elif cashOnly == 1:
            button = self.__BuyButton("button_buy_disabled.png", 74)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtnDisabled)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtnDisabled)
        else:
            button = self.__BuyButton("buy_00.tga", 74)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtn2)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtn2)
            button.SetEvent(ui.__mem_func__(self.ClickBuyBtn2), "mouse_click")
        button.Show()
        self.childrenImages["buyButton2"] = button

    def SetTime(self, time):
        self.ClearChildren("timeText")
        if time == 0:
            return
        self.butButtonSet = False
        text = ui.TextLine()
        text.SetParent(self)
        text.AddFlag("not_pick")
        text.SetPosition(125, 57)
        text.SetHorizontalAlignCenter()
        text.SetFontName("Tahoma:13")
        text.Show()
        self.childrenTextLine["timeText"] = text

    def OnUpdate(self):
        if "timeText" in self.childrenTextLine:
            self.childrenTextLine["timeText"].SetText(self.FormatTime(self.data[LIST_ITEM_TIME] - app.GetGlobalTimeStamp()))

    def FormatTime(self, seconds):
        if seconds <= 0:
            if not self.butButtonSet:
                self.SetBuyButton(self.data[LIST_ITEM_TIME])
            return "|cffFF7B7B0 %s 0 %s 0 %s" % (localeInfo.TIME_RED_INFO2, localeInfo.TIME_RED_INFO, localeInfo.TIME_RED_INFO4)
        (minutes, seconds) = divmod(seconds, 60)
        (hours, minutes) = divmod(minutes, 60)
        (days, hours) = divmod(hours, 24)
        if days > 0:
            return "|cffFF7B7B%d %s %d %s %d %s %d %s" % (days, localeInfo.TIME_RED_INFO3, hours, localeInfo.TIME_RED_INFO2,
                                                        minutes, localeInfo.TIME_RED_INFO, seconds, localeInfo.TIME_RED_INFO4)
        return "|cffFF7B7B%d %s %d %s %d %s" % (hours, localeInfo.TIME_RED_INFO2, minutes, localeInfo.TIME_RED_INFO,
                                              seconds, localeInfo.TIME_RED_INFO4)

    def __SwapButton(self, key, picture):
        if key in self.childrenImages:
            self.childrenImages[key].LoadImage(IMG_DIR + picture)

    def OverInBuyBtn(self):
        self.__ShowToolTip(localeInfo.ITEMSHOP_TRADE, grp.GenerateColor(0.5411, 0.7254, 0.5568, 1.0))
        self.__SwapButton("buyButton", "buy_1.tga")

    def OverOutBuyBtn(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton", "buy_0.tga")

    def OverInBuyBtn2(self):
        self.__ShowToolTip(localeInfo.ITEMSHOP_NOT_TRADE, grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0))
        self.__SwapButton("buyButton2", "buy_10.tga")

    def OverOutBuyBtn2(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton2", "buy_00.tga")

    def OverInBuyBtnDisabled(self):
        self.__ShowToolTip(localeInfo.ITEMSHOP_NOT_TRADE, grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0))

    def OverOutBuyBtnDisabled(self):
        self.__HideToolTip()

    def __ShowToolTip(self, text, color=None):
        if self.TooltipNew is None:
            return
        self.TooltipNew.ClearToolTip()
        if color:
            self.TooltipNew.AutoAppendNewTextLineResize(text, color, newWidth=True)
        else:
            self.TooltipNew.AutoAppendNewTextLineResize(text, newWidth=True)
        self.TooltipNew.AlignHorizonalCenter()
        self.TooltipNew.ShowToolTip()

    def __HideToolTip(self):
        if self.TooltipNew:
            self.TooltipNew.HideToolTip()

    # Purchase -------------------------------------------------------------------------------

    def ClickBuyBtn(self, emptyArg):
        self.__OpenBuyDialog(1)

    def ClickBuyBtn2(self, emptyArg):
        self.__OpenBuyDialog(2)

    def __OpenBuyDialog(self, coinType):
        global buyQuestionDialog
        endTime = self.data[LIST_ITEM_TIME]
        if endTime != 0 and app.GetGlobalTimeStamp() > endTime:
            return
        if buyQuestionDialog is None:
            buyQuestionDialog = BuyWindow()
        price = self.data[LIST_ITEM_PRICE] * self.buyCount
        discount = self.data[LIST_ITEM_DISCOUNT]
        if discount > 0:
            price = _DiscountedPrice(price, discount)
        item.SelectItem(self.data[LIST_ITEM_VNUM])
        if self.buyCount > 1:
            text = localeInfo.ITEMSHOP_BUY_TEXT_COUNT % (item.GetItemName(), self.buyCount)
        else:
            text = localeInfo.ITEMSHOP_BUY_TEXT % item.GetItemName()
        text += "\n"
        if coinType == 1:
            text += localeInfo.ITEMSHOP_PRICE_NEW % NumberToMoneyFormat(price)
        else:
            text += localeInfo.ITEMSHOP_PRICE_NEW_MP % NumberToMoneyFormat(price)
        self.buyCoinType = coinType
        buyQuestionDialog.SetText(text)
        buyQuestionDialog.SetAcceptEvent(ui.__mem_func__(self.AcceptBuy))
        buyQuestionDialog.SetCancelEvent(ui.__mem_func__(self.CloseQuestionDialog))
        buyQuestionDialog.SetCenterPosition()
        buyQuestionDialog.SetTop()
        buyQuestionDialog.Show()

    def AcceptBuy(self):
        global LAST_BUY_TIME
        curTime = app.GetGlobalTimeStamp()
        remaining = 1 - (curTime - LAST_BUY_TIME)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        LAST_BUY_TIME = curTime
        coinType = getattr(self, "buyCoinType", 1)
        net.SendChatPacket("/ishop buy %d %d %d" % (self.data[LIST_ITEM_ID], self.buyCount, coinType))
        self.CloseQuestionDialog()

    def CloseQuestionDialog(self):
        global buyQuestionDialog
        if buyQuestionDialog is not None:
            buyQuestionDialog.Hide()
            buyQuestionDialog.Destroy()
            buyQuestionDialog = None

    def EmptyFunction(self):
        pass

    # Item details ---------------------------------------------------------------------------

    def OverInItem(self, itemVnum):
        interface = constInfo.GetInterfaceInstance()
        if not interface or not getattr(interface, "tooltipItem", None):
            return
        toolTip = interface.tooltipItem
        toolTip.IsInventory = True
        if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            toolTip.IsRenderTarget = True
        toolTip.SetToolTipPosition(-1, -1)
        toolTip.SetItemToolTip(itemVnum)
        if app.QEL_ENABLE_CHEST_DROP_INFO:
            item.SelectItem(itemVnum)
            if item.GetItemType() in (item.ITEM_TYPE_GIFTBOX, item.ITEM_TYPE_GACHA) and item.HasDropInfo(itemVnum, True):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(localeInfo.CHEST_DROP_INFO, toolTip.NORMAL_COLOR)
            if item.HasDropInfo(itemVnum, False):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(localeInfo.CHEST_BASE_DROP_INFO, toolTip.NORMAL_COLOR)
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            item.SelectItem(itemVnum)
            if item.GetItemType() != item.ITEM_TYPE_VAREK:
                toolTip.AppendSpace(5)
                toolTip.AppendTextLine(localeInfo.GM_DROP_TOOLTIP)

    def OverOutItem(self):
        interface = constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            interface.tooltipItem.HideToolTip()

    def __OnChestPreviewClick(self):
        if not self.data:
            return
        interface = constInfo.GetInterfaceInstance()
        if not interface:
            return
        interface.OpenChestDropWindow(self.data[LIST_ITEM_VNUM], True)

    if app.QEL_ENABLE_CHEST_DROP_INFO or app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def __OnChestDropRightClick(self):
            if not self.data:
                return True
            vnum = self.data[LIST_ITEM_VNUM]
            interface = constInfo.GetInterfaceInstance()
            if not interface:
                return True
            ctrl = app.IsPressed(app.DIK_LCONTROL)
            alt = app.IsPressed(app.DIK_LALT)
            shift = app.IsPressed(app.DIK_LSHIFT)
            if app.QEL_ENABLE_RENDER_TARGET_SYSTEM and ctrl and alt:
                if uirendertarget.IsCanShowItems(vnum):
                    interface.OpenRenderTargetWindow(0, vnum)
            elif app.QEL_ENABLE_CHEST_DROP_INFO and alt and not shift:
                if item.HasDropInfo(vnum, True):
                    interface.OpenChestDropWindow(vnum, True)
            elif app.QEL_ENABLE_CHEST_DROP_INFO and ctrl and shift:
                if item.HasDropInfo(vnum, False):
                    interface.OpenChestDropWindow(vnum, False)
            elif app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                item.SelectItem(vnum)
                interface.InstantSearch(item.GetItemName())
            return True

    def __OnGmDropClick(self):
        if not chr.IsGameMaster(player.GetMainCharacterIndex()):
            return True
        if not self.data:
            return True
        vnum = self.data[LIST_ITEM_VNUM]
        item.SelectItem(vnum)
        if item.GetItemType() != item.ITEM_TYPE_VAREK:
            net.SendChatPacket("/i {} {}".format(vnum, self.buyCount))
        return True

    # Clipping -------------------------------------------------------------------------------

    def OnRender(self, parent):
        if app.__KW_CLIP_MASK__:
            return
        _ClipToList(parent, list(self.childrenTextLine.values()), list(self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        parent = getattr(self, "parentWindow", None)
        if parent not in (0, None) and hasattr(parent, "OnMouseWheel"):
            return parent.OnMouseWheel(nLen)
        return False


class ItemWindow(ui.Window):
    """One row of the item list: up to three cards or banners side by side."""

    def __init__(self, parent):
        ui.Window.__init__(self)
        self.children = []
        self.Destroy()
        self.parent = weakref.proxy(parent)
        self.SetSize(750, 122)

    def __del__(self):
        ui.Window.__del__(self)

    def AppendWindow(self, window):
        self.children.append(window)
        if app.__KW_CLIP_MASK__ and self.parent:
            try:
                _MaskChildren(window, self.parent)
            except Exception:
                pass
            return
        self.OnRender()

    def OnRender(self):
        if app.__KW_CLIP_MASK__:
            return
        for window in self.children:
            window.OnRender(self.parent)

    def OnUpdate(self):
        for window in self.children:
            window.OnUpdate()

    def OnMouseWheel(self, nLen):
        if self.parent and hasattr(self.parent, "OnMouseWheel"):
            return self.parent.OnMouseWheel(nLen)
        return False

    def Destroy(self):
        for window in self.children:
            window.Destroy()
        self.children = []
        self.parent = None


class ItemShopBanner(ui.ExpandedImageBox):
    """A picture tile of the main page that leads to a category."""

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.Destroy()

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.bannerIndex = -1
        self.childrenImages = {}

    def LoadData(self, bannerIndex):
        self.bannerIndex = bannerIndex
        if bannerIndex >= len(eventCategory):
            return
        self.LoadImage(IMG_DIR + eventCategory[bannerIndex][0][0])
        self.childrenImages["self"] = self

    def OnUpdate(self):
        pass

    def OnRender(self, parent):
        if app.__KW_CLIP_MASK__:
            return
        _ClipToList(parent, [], list(self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        return False


class CategoryItem(ui.ExpandedImageBox):
    """One entry of the category menu."""

    def __init__(self):
        ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.categoryIndex = -1
        self.LoadImage(IMG_DIR + "category_no_selected.png")

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.parent = None
        self.categoryIndex = 0
        self.categoryText = None

    def SetData(self, categoryIndex, categoryName, categoryListBox):
        self.categoryIndex = categoryIndex
        self.parent = weakref.proxy(categoryListBox)
        text = MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(15)
        text.SetPosition(self.GetWidth() // 2, 15)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.SetText(categoryName)
        text.Show()
        self.categoryText = text
        if app.__KW_CLIP_MASK__ and self.parent:
            try:
                text.SetClippingMaskWindow(self.parent)
            except Exception:
                pass

    def OnMouseWheel(self, nLen):
        if self.parent and hasattr(self.parent, "OnMouseWheel"):
            return self.parent.OnMouseWheel(nLen)
        return False

    def OnRender(self):
        if app.__KW_CLIP_MASK__ or not self.parent:
            return
        texts = [self.categoryText] if self.categoryText else []
        _ClipToList(self.parent, texts, [self], 25, 4)


class PurchasesLog(ui.ExpandedImageBox):
    """One row of the purchase log; the title row when loaded with -1."""

    COLUMNS = (75, 260, 400, 600, 800)

    def __init__(self, parent):
        ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.parent = weakref.proxy(parent)

    def __del__(self):
        ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.childrenImages = {}
        self.childrenTextLine = {}
        self.parent = None

    def LoadData(self, index):
        if index >= 0:
            self.childrenImages["self"] = self
            self.LoadImage(IMG_DIR + "purch_img.png")
        try:
            entry = playerLog[index]
        except IndexError:
            return
        if index < 0:
            texts = (localeInfo.PURCHASES_DATE, localeInfo.PURCHASES_ACCOUNTID, localeInfo.PURCHASES_IP,
                     localeInfo.PURCHASES_ITEMBOUGHT, localeInfo.PURCHASES_PRICE)
        else:
            item.SelectItem(entry[LOG_ITEM])
            name = item.GetItemName()
            if entry[LOG_COUNT] > 1:
                itemText = "|cffF7BD48%sx%d|r" % (name, entry[LOG_COUNT])
            else:
                itemText = "|cffF7BD48%s|r" % name
            texts = (entry[LOG_DATE_TEXT], entry[LOG_ACCOUNT], entry[LOG_IP], itemText,
                     localeInfo.PURCHASES_PRICE_TEXT % NumberToMoneyFormat(entry[LOG_PRICE]))
        for (column, (x, text)) in enumerate(zip(self.COLUMNS, texts)):
            line = ui.TextLine()
            line.SetParent(self)
            line.SetFontName("Tahoma:13")
            line.SetText(text)
            line.SetHorizontalAlignCenter()
            line.SetPosition(x, 6 if index >= 0 else 0)
            line.Show()
            self.childrenTextLine["text%d" % column] = line
        if app.__KW_CLIP_MASK__ and self.parent:
            try:
                for line in self.childrenTextLine.values():
                    line.SetClippingMaskWindow(self.parent)
            except Exception:
                pass

    def OnMouseWheel(self, nLen):
        if self.parent:
            return self.parent.OnMouseWheel(nLen)
        return False

    def OnRender(self):
        if app.__KW_CLIP_MASK__ or not self.parent:
            return
        _ClipToList(self.parent, list(self.childrenTextLine.values()), list(self.childrenImages.values()), 25, 8)


# ---------------------------------------------------------------------------------------------
# The shop window

REQUEST_INTERVAL = 2
COIN_REFRESH_INTERVAL = 3
MONEY_STEPS = 15
SUB_BUTTON_HEIGHT = 39
SUB_WINDOW_WIDTH = 115
PURCHASE_ROW_STEP = 35


class ItemShopWindow(ui.Window):
    """The item shop: balances, header buttons, search, the category menu with its pop-outs,
    the item list of card rows, the purchase log and the loading indicator."""

    def __init__(self):
        ui.Window.__init__(self)
        self.children = {}
        self.nextRefreshCoinTime = 0
        self.lastOpenTime = 0
        self.lastLogTime = 0
        self.infoDialog = None
        self.categoryIndex = -1
        self.categorySubIndex = -1
        self.Destroy()
        self.LoadWindow()

    def __del__(self):
        ui.Window.__del__(self)

    def Destroy(self):
        global buyQuestionDialog
        ItemShopLogClear()
        for key in ("categoryListBox", "itemListBox", "PurchasesListBox"):
            if key in self.children:
                self.children[key].RemoveAllItems()
        self.CloseWeb()
        if buyQuestionDialog is not None:
            buyQuestionDialog.Hide()
            buyQuestionDialog.Destroy()
            buyQuestionDialog = None
        self.RealMoney = 0
        self.NewMoney = 0
        self.MoneyRange = 0
        self.MoneyFlag = False
        self.moneySize = 0
        self.children = {}
        self.nextRefreshCoinTime = 0
        if self.infoDialog is not None:
            self.infoDialog.Hide()
            self.infoDialog = None

    # Construction ---------------------------------------------------------------------------

    def __Button(self, parent, pictures, event, x, y, caption=None):
        button = ui.Button()
        button.SetParent(parent)
        button.SetUpVisual(IMG_DIR + pictures[0])
        button.SetOverVisual(IMG_DIR + pictures[1])
        button.SetDownVisual(IMG_DIR + pictures[2])
        button.SetEvent(event)
        button.SetPosition(x(button) if callable(x) else x, y)
        button.Show()
        if caption is not None:
            text = MultiTextLine()
            text.SetParent(button)
            text.SetTextRange(17)
            text.SetPosition(button.GetWidth() // 2, 10)
            text.SetTextType("horizontal#center")
            text.SetFontName("Tahoma:13")
            text.SetText(caption)
            text.Show()
            button.multiText = text
        return button

    def __Image(self, parent, picture, x, y):
        image = ui.ImageBox()
        image.SetParent(parent)
        image.LoadImage(IMG_DIR + picture)
        image.SetPosition(x, y)
        image.Show()
        return image

    def __CoinText(self, parent, x, y):
        text = ui.TextLine()
        text.SetParent(parent)
        text.SetPosition(x, y)
        text.SetHorizontalAlignLeft()
        text.SetFontName("Tahoma:13")
        text.SetOutline()
        text.Show()
        return text

    def __ScrollBar(self, parent, x, shown=True):
        bar = ScrollBar()
        bar.SetParent(parent)
        bar.SetPosition(x, 76)
        bar.SetScrollBarSize(435)
        bar.SetScrollStep(0.07)
        if shown:
            bar.Show()
        return bar

    def __ListBox(self, parent, x, y, size, step, itemSize, scrollBar, shown=True):
        listBox = ListBox()
        listBox.SetParent(parent)
        listBox.SetPosition(x, y)
        listBox.SetSize(*size)
        listBox.SetItemStep(step)
        listBox.SetItemSize(*itemSize)
        listBox.SetScrollBar(scrollBar)
        if shown:
            listBox.Show()
        return listBox

    def LoadWindow(self):
        self.AddFlag("movable")
        self.AddFlag("attach")
        self.AddFlag("float")
        if app.QEL_ENABLE_ANIMATED_WINDOW:
            self.AddFlag("animate_down")

        board = ui.ImageBox()
        board.SetParent(self)
        board.AddFlag("attach")
        board.LoadImage(IMG_DIR + "bg.png")
        self.SetSize(board.GetWidth(), board.GetHeight())
        board.SetPosition(0, 0)
        board.Show()
        self.children["boardImage"] = board
        (boardWidth, boardHeight) = (board.GetWidth(), board.GetHeight())

        children = self.children
        children["closeBtn"] = self.__Button(board, ("close_0.png", "close_1.png", "close_2.png"), self.Close,
                                             lambda button: boardWidth - button.GetWidth() - 5, 5)
        coin = self.__Image(board, "coin.tga", 25, 19)
        children["leftDragonCoinImage"] = coin
        children["dragonCoinText"] = self.__CoinText(board, 38 + coin.GetWidth(), 13)
        children["mpCoinText"] = self.__CoinText(board, 38 + coin.GetWidth(), 30)

        home = self.__Button(board, ("home_page_0.png", "home_page_1.png", "home_page_2.png"), self.CallBackHomePage,
                             180, 12, localeInfo.ITEMSHOP_HOME)
        children["homePage"] = home
        step = home.GetWidth() + 7
        plain = ("button2_0.png", "button2_1.png", "button2_2.png")
        children["purchasesBtn"] = self.__Button(board, plain, self.PurchaseBtn, 180 + step, 12,
                                                 localeInfo.ITEMSHOP_PURCHASES)
        children["hotItemsBtn"] = self.__Button(board, plain, self.HotItems, 180 + 2 * step, 12,
                                                localeInfo.ITEMSHOP_HOTITEMS)
        children["offersBtn"] = self.__Button(board, plain, self.OfferItems, 180 + 3 * step, 12,
                                              localeInfo.ITEMSHOP_OFFERS)
        children["buyCoinBtn"] = self.__Button(board, ("button1_0_ep.png", "button1_1_ep.png", "button1_2_ep.png"),
                                               self.BuyDragonCoin, 180 + 4 * step, 12, localeInfo.ITEMSHOP_BUY_COIN)

        searchBg = self.__Image(board, "search_box.png", 704, 12)
        children["itemSearchBg"] = searchBg
        search = ui.EditLine()
        search.SetParent(searchBg)
        search.SetMax(24)
        search.SetPosition(16, 10)
        search.SetSize(searchBg.GetWidth() - 16, searchBg.GetHeight() - 10)
        search.OnIMEUpdate = ui.__mem_func__(self.__OnValueUpdate)
        search.OnPressEscapeKey = ui.__mem_func__(self.Close)
        search.Show()
        children["itemSearch"] = search
        hint = MultiTextLine()
        hint.SetParent(search)
        hint.SetTextRange(15)
        hint.SetPosition(0, 0)
        hint.SetFontColor(128, 128, 128)
        hint.SetTextType("horizontal#left")
        hint.SetFontName("Tahoma:13")
        hint.SetText(localeInfo.ITEMSHOP_ITEMSEARCH_DEFAULT_TEXT)
        hint.Show()
        search.backText = hint
        children["itemSearchText"] = hint

        children["categoryScrollBar"] = self.__ScrollBar(board, 169)
        children["categoryListBox"] = self.__ListBox(board, 10, 76, (150, 440), 2, (150, 55),
                                                     children["categoryScrollBar"])
        children["itemScrollBar"] = self.__ScrollBar(board, 960)
        children["itemListBox"] = self.__ListBox(board, 200, 76, (750, 445), 8, (750, 122), children["itemScrollBar"])
        children["PurchasesScrollBar"] = self.__ScrollBar(board, 960, False)
        children["PurchasesListBox"] = self.__ListBox(board, 16, 75, (927, 440), 8, (927, 28),
                                                      children["PurchasesScrollBar"], False)

        loading = ui.ExpandedImageBox()
        loading.SetParent(board)
        loading.SetPosition(boardWidth // 2, boardHeight // 2)
        loading.LoadImage(IMG_DIR + "load_.png")
        children["LoadingImage"] = loading
        children["LoadingImageRotation"] = 0

        self.SetDragonCoin(0, 0)
        self.SetCenterPosition()
        self.LoadShopCategory()

    # Opening, updating and closing ----------------------------------------------------------

    def Open(self):
        curTime = app.GetGlobalTimeStamp()
        if "sendPacketData" not in self.children or not itemshopData:
            remaining = REQUEST_INTERVAL - (curTime - self.lastOpenTime)
            if remaining > 0:
                chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
                return
            self.lastOpenTime = curTime
            self.children["sendPacketData"] = 1
            if "LoadingImage" in self.children:
                self.children["LoadingImage"].Show()
            net.SendChatPacket("/ishop data %d" % UPDATE_TIME)
        self.LoadFirstOpening()
        if self.nextRefreshCoinTime < app.GetTime():
            net.SendChatPacket("/do_refresh_coin")
            self.nextRefreshCoinTime = app.GetTime() + COIN_REFRESH_INTERVAL
        self.Show()
        self.SetTop()

    def CloseLoading(self):
        if "LoadingImage" in self.children:
            self.children["LoadingImage"].Hide()

    def OnUpdate(self):
        if "itemListBox" in self.children:
            for row in self.children["itemListBox"].GetItems():
                row.OnUpdate()
        loading = self.children.get("LoadingImage")
        if loading is not None and loading.IsShow():
            # The engine runs without a frame-rate limit: one fixed step per update.
            self.children["LoadingImageRotation"] += 15
            loading.SetRotation(self.children["LoadingImageRotation"])
        self.__MoneyStep()

    def Close(self):
        global buyQuestionDialog
        self.CloseMessageWindow()
        self.CloseWeb()
        if buyQuestionDialog is not None:
            buyQuestionDialog.Hide()
            buyQuestionDialog.Destroy()
            buyQuestionDialog = None
        self.Hide()

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def ShowInfoMessage(self, message):
        if self.infoDialog is None:
            self.infoDialog = InfoWindow()
        self.infoDialog.SetText(message)
        self.infoDialog.SetCloseEvent(self.CloseInfoDialog)
        self.infoDialog.SetCenterPosition()
        self.infoDialog.SetTop()
        self.infoDialog.Show()

    def CloseInfoDialog(self):
        if self.infoDialog:
            self.infoDialog.Hide()

    def CloseMessageWindow(self):
        window = self.children.get("message_window")
        if window is not None:
            window.Hide()

    def __ClickRadioButton(self, buttonList, buttonIndex):
        if buttonIndex >= len(buttonList):
            return
        chosen = buttonList[buttonIndex]
        for button in buttonList:
            button.SetUp()
        chosen.Down()

    # Search, coins, links and refresh -------------------------------------------------------

    def __OnValueUpdate(self):
        search = self.children["itemSearch"]
        ui.EditLine.OnIMEUpdate(search)
        self.ClearItemList()
        searchItemList = []
        searchText = NormalizeSearchText(search.GetText())
        if searchText:
            for categoryIndex in sorted(itemshopData):
                for subCategory in itemshopData[categoryIndex]:
                    for entry in subCategory:
                        item.SelectItem(entry[LIST_ITEM_VNUM])
                        if searchText in NormalizeSearchText(item.GetItemName()):
                            searchItemList.append(entry)
            self.RefreshItemList(searchItemList)
            self.children["itemSearchText"].Hide()
        else:
            self.LoadFirstOpening()
            self.children["itemSearchText"].Show()

    def SetDragonCoinReal(self, dragonCoinValue):
        self.children["dragonCoinText"].SetText(NumberToMoneyFormat(dragonCoinValue) + " |cffF8BE47" +
                                                localeInfo.ITEMSHOP_PRICE_NEW_TEXT)

    def SetDragonCoin(self, dragonCoinValue, mpCoin):
        if self.RealMoney == 0:
            self.RealMoney = dragonCoinValue
            self.SetDragonCoinReal(self.RealMoney)
        else:
            self.NewMoney = dragonCoinValue
            if self.NewMoney == self.RealMoney:
                self.MoneyFlag = False
            else:
                self.MoneyFlag = True
                self.MoneyRange = self.NewMoney - self.RealMoney
                self.moneySize = 0
        self.children["mpCoinText"].SetText(NumberToMoneyFormat(mpCoin) + " |cffF8BE47" +
                                            localeInfo.ITEMSHOP_PRICE_NEW_TEXT_MP)

    def __MoneyStep(self):
        if not self.MoneyFlag or not 0 <= self.moneySize <= MONEY_STEPS:
            return
        self.RealMoney += self.MoneyRange // MONEY_STEPS
        self.SetDragonCoinReal(self.RealMoney)
        self.moneySize += 1
        if self.moneySize == MONEY_STEPS:
            self.RealMoney = self.NewMoney
            self.SetDragonCoinReal(self.RealMoney)
            self.MoneyFlag = False

    def CallBackHomePage(self):
        self.LoadFirstOpening()

    def PurchaseBtn(self):
        self.OpenPurchasesWindow()

    def BuyDragonCoin(self):
        link = getattr(constInfo, "ITEMSHOP_LINK", "")
        # The setting is checked when it is read; the check here keeps any later change of it
        # from reaching the browser unchecked.
        if not _py2compat.is_web_address(link):
            dbg.TraceError("ItemShopWindow.BuyDragonCoin: refused coin page address")
            return
        # The page layer hands the address to the system browser; no page stays in the game.
        app.ShowWebPage(link, (0, 0, 0, 0))
        app.HideWebPage()

    def OpenWeb(self, url):
        self.CloseWeb()
        web = WebWindow(self)
        web.Open(url)
        self.children["WebWindow"] = web

    def CloseWeb(self):
        web = self.children.pop("WebWindow", None)
        if web is not None:
            web.Close()
            web.Destroy()

    def UpdateItem(self, itemID, itemMaxSellingCount):
        listBox = self.children["itemListBox"]
        for row in listBox.GetItems():
            for window in row.children:
                if not isinstance(window, ItemShopItem) or window.data[LIST_ITEM_ID] != itemID:
                    continue
                window.data[LIST_ITEM_MAX_SELLING_COUNT] = itemMaxSellingCount
                window.LoadData(window.data)
                if app.__KW_CLIP_MASK__:
                    try:
                        for child in list(window.childrenTextLine.values()) + list(window.childrenImages.values()):
                            child.SetClippingMaskWindow(listBox)
                    except Exception:
                        pass

    # Categories -----------------------------------------------------------------------------

    def LoadShopCategory(self):
        self.categoryIndex = -1
        self.categorySubIndex = -1
        listBox = self.children["categoryListBox"]
        for (key, record) in itemShopCategoryData.items():
            entry = CategoryItem()
            entry.SetParent(listBox)
            entry.SetPosition(0, 57 * len(listBox.GetItems()), True)
            entry.SetData(key, record["name"], listBox)
            entry.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInCategory, key, weakref.proxy(entry))
            entry.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutCategory, key, weakref.proxy(entry))
            entry.SetEvent(ui.__mem_func__(self.ClickCategory), "mouse_click", key, -1)
            entry.Show()
            listBox.AppendItem(entry)
        listBox.SetBasePos(1)

    def ClickCategory(self, emptyArg, categoryIndex, categorySubIndex=-1):
        if categoryIndex == self.categoryIndex and categorySubIndex == self.categorySubIndex:
            return
        oldIndex = self.categoryIndex
        self.categoryIndex = categoryIndex
        self.categorySubIndex = categorySubIndex
        for entry in list(self.children["categoryListBox"].GetItems()):
            if entry.categoryIndex == oldIndex:
                self.OverOutCategory(oldIndex, entry)
            elif entry.categoryIndex == categoryIndex:
                self.OverInCategory(categoryIndex, entry)
        self.UpdateSubCategoryWindow()
        self.RefreshItem()

    def OverInCategory(self, categoryIndex, categoryItem):
        self.ClearSubCategoryWindow()
        subWindow = self.CreateSubCategoryWindow(categoryIndex)
        if subWindow is not None:
            subWindow.Show()
            (px, py) = categoryItem.parent.GetLocalPosition()
            (x, y) = categoryItem.GetLocalPosition()
            subY = py if y <= 0 else py + y
            subHeight = SUB_BUTTON_HEIGHT * len(subWindow.children)
            if subY + subHeight > self.GetHeight() - 15:
                subY = max(self.GetHeight() - 15 - subHeight, 0)
            subWindow.SetPosition(px + categoryItem.GetWidth() + 2, subY)
            # The pop-out a click came from is released only after that click's handling.
            self.__releasedSubWindow = self.children.get("subCategoryBtns")
            self.children["subCategoryBtns"] = subWindow
        categoryItem.LoadImage(IMG_DIR + "category_selected.png")
        categoryItem.OnRender()

    def OverOutCategory(self, categoryIndex, categoryItem):
        self.ClearSubCategoryWindow()
        if categoryIndex == self.categoryIndex:
            return
        categoryItem.LoadImage(IMG_DIR + "category_no_selected.png")
        categoryItem.OnRender()

    def CreateSubCategoryWindow(self, categoryIndex):
        record = itemShopCategoryData.get(categoryIndex)
        if not record or not record["subCategory"]:
            return None
        # A plain window: an image box without a picture cannot take the pop-out's size.
        subWindow = ui.Window()
        subWindow.SetParent(self)
        buttons = []
        for (index, name) in enumerate(record["subCategory"]):
            button = ui.RadioButton()
            button.SetParent(subWindow)
            button.SetUpVisual(IMG_DIR + "submenu_selected.png")
            button.SetOverVisual(IMG_DIR + "submenu_selected2.png")
            button.SetDownVisual(IMG_DIR + "submenu_selected2.png")
            button.SetHideToolTipEvent(ui.__mem_func__(self.ClearSubCategoryWindow))
            button.SetEvent(ui.__mem_func__(self.ClickCategory), "", categoryIndex, index)
            button.SetPosition(0, SUB_BUTTON_HEIGHT * index)
            button.Show()
            label = MultiTextLine()
            label.SetParent(button)
            label.SetTextRange(15)
            label.SetPosition(button.GetWidth() // 2, 13)
            label.SetTextType("horizontal#center")
            label.SetFontName("Tahoma:13")
            label.SetText(name)
            label.Show()
            button.backText = label
            buttons.append(button)
        subWindow.categoryIndex = categoryIndex
        subWindow.children = buttons
        if self.categoryIndex == categoryIndex and self.categorySubIndex != -1:
            self.__ClickRadioButton(buttons, self.categorySubIndex)
        subWindow.SetSize(SUB_WINDOW_WIDTH, SUB_BUTTON_HEIGHT * len(buttons))
        return subWindow

    def UpdateSubCategoryWindow(self):
        subWindow = self.children.get("subCategoryBtns")
        if subWindow is None or subWindow.categoryIndex != self.categoryIndex or self.categorySubIndex == -1:
            return
        self.__ClickRadioButton(subWindow.children, self.categorySubIndex)

    def ClearSubCategoryWindow(self):
        subWindow = self.children.get("subCategoryBtns")
        if subWindow is None:
            return
        (x, y) = app.GetCursorPosition()
        (sx, sy) = subWindow.GetGlobalPosition()
        if sx <= x <= sx + SUB_WINDOW_WIDTH and sy <= y <= sy + SUB_BUTTON_HEIGHT * len(subWindow.children or ()):
            return
        for button in subWindow.children or ():
            button.backText = None
        subWindow.children = None
        subWindow.Hide()
        self.__releasedSubWindow = subWindow
        self.children["subCategoryBtns"] = None

    # Item list ------------------------------------------------------------------------------

    def RefreshItem(self):
        self.ClearItemList()
        if self.categoryIndex not in itemshopData:
            return
        subLists = itemshopData[self.categoryIndex]
        if self.categorySubIndex == -1:
            self.RefreshItemList([entry for subList in subLists for entry in subList])
        elif self.categorySubIndex < len(subLists):
            self.RefreshItemList(subLists[self.categorySubIndex])

    def ClearItemList(self):
        self.children["itemListBox"].RemoveAllItems()

    def SortList(self, itemDataList):
        return [key.arg for key in sorted([SortClass(entry) for entry in itemDataList])]

    def __NewRow(self):
        listBox = self.children["itemListBox"]
        row = ItemWindow(listBox)
        row.SetParent(listBox)
        row.SetPosition(0, ROW_STEP * len(listBox.GetItems()), True)
        row.Show()
        return row

    def RefreshItemList(self, itemDataList):
        self.ClosePurchasesWindow()
        if not itemDataList:
            return
        listBox = self.children["itemListBox"]
        row = self.__NewRow()
        for entry in self.SortList(itemDataList):
            card = ItemShopItem()
            card.SetParent(row)
            card.SetPosition(CARD_STEP * len(row.children), 0)
            card.LoadData(entry)
            card.Show()
            row.AppendWindow(card)
            if len(row.children) == ITEMS_PER_ROW:
                listBox.AppendItem(row)
                row = self.__NewRow()
        if row.children:
            listBox.AppendItem(row)

    def InsertItemWithType(self, itemDataList, insertType):
        currentTime = app.GetGlobalTimeStamp()
        tests = {
            LIST_ITEM_DISCOUNT: lambda entry: entry[LIST_ITEM_DISCOUNT] > 0 or entry[LIST_ITEM_TIME] > 0,
            LIST_ITEM_TOP_SELLING_INDEX: lambda entry: 0 <= entry[LIST_ITEM_TOP_SELLING_INDEX] <= 10,
            LIST_ITEM_ADDED_TIME: lambda entry: _IsNew(entry, currentTime),
        }
        test = tests.get(insertType)
        for categoryIndex in sorted(itemshopData):
            for subCategory in itemshopData[categoryIndex]:
                for entry in subCategory:
                    if test is None:
                        itemDataList.append(entry)
                    elif test(entry) and entry not in itemDataList:
                        itemDataList.append(entry)
        return itemDataList

    def OfferItems(self):
        self.ClearItemList()
        self.RefreshItemList(self.InsertItemWithType([], LIST_ITEM_DISCOUNT))

    def HotItems(self):
        self.ClearItemList()
        self.RefreshItemList(self.InsertItemWithType([], LIST_ITEM_TOP_SELLING_INDEX))

    def LoadFirstOpening(self):
        self.categoryIndex = -1
        self.categorySubIndex = -1
        self.ClearItemList()
        if len(eventCategory) <= MAX_BANNERS:
            listBox = self.children["itemListBox"]
            row = self.__NewRow()
            for (index, entry) in enumerate(eventCategory):
                banner = ItemShopBanner()
                banner.SetParent(row)
                banner.SetPosition(CARD_STEP * len(row.children), 0)
                banner.LoadData(index)
                banner.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBanner, index, weakref.proxy(banner))
                banner.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBanner, index, weakref.proxy(banner))
                banner.SetEvent(ui.__mem_func__(self.ClickBanner), "mouse_click", entry[1][0], entry[1][1])
                banner.Show()
                row.AppendWindow(banner)
            if row.children:
                listBox.AppendItem(row)
        itemDataList = []
        for insertType in (LIST_ITEM_TOP_SELLING_INDEX, LIST_ITEM_DISCOUNT, LIST_ITEM_ADDED_TIME):
            self.InsertItemWithType(itemDataList, insertType)
        if not itemDataList:
            self.InsertItemWithType(itemDataList, 99)
        self.RefreshItemList(self.SortList(itemDataList))

    def ClickBanner(self, emptyArg, categoryIndex, categorySubIndex):
        self.categoryIndex = categoryIndex
        self.categorySubIndex = categorySubIndex
        self.RefreshItem()

    def OverInBanner(self, index, bannerItem):
        bannerItem.LoadImage(IMG_DIR + eventCategory[index][0][1])
        bannerItem.OnRender(self.children["itemListBox"])

    def OverOutBanner(self, index, bannerItem):
        bannerItem.LoadImage(IMG_DIR + eventCategory[index][0][0])
        bannerItem.OnRender(self.children["itemListBox"])

    # Purchase log ---------------------------------------------------------------------------

    def __ShowItemView(self, shown):
        for key in ("itemListBox", "itemScrollBar", "categoryListBox", "categoryScrollBar"):
            (self.children[key].Show if shown else self.children[key].Hide)()
        for key in ("PurchasesScrollBar", "PurchasesListBox"):
            (self.children[key].Hide if shown else self.children[key].Show)()

    def OpenPurchasesWindow(self):
        self.__ShowItemView(False)
        if "sendPacketDataLog" in self.children:
            self.RefreshPurchasesWindow()
            return
        curTime = app.GetGlobalTimeStamp()
        remaining = REQUEST_INTERVAL - (curTime - self.lastLogTime)
        if remaining > 0:
            chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.COOLDOWN_TEXT % remaining)
            return
        self.lastLogTime = curTime
        self.children["sendPacketDataLog"] = 1
        self.children["LoadingImage"].Show()
        net.SendChatPacket("/ishop log")

    def SortPurchasesWindow(self):
        return [key.arg for key in sorted([SortClass(entry, True) for entry in playerLog])]

    def RefreshPurchasesWindow(self):
        global playerLog
        listBox = self.children["PurchasesListBox"]
        listBox.Show()
        listBox.RemoveAllItems()
        playerLog = self.SortPurchasesWindow()
        for index in [-1] + list(range(len(playerLog))):
            row = PurchasesLog(listBox)
            row.SetParent(listBox)
            row.LoadData(index)
            row.SetPosition(0, PURCHASE_ROW_STEP * len(listBox.GetItems()), True)
            row.Show()
            listBox.AppendItem(row)
        listBox.Render(0)

    def ClosePurchasesWindow(self):
        self.__ShowItemView(True)
