"""The item shop's dialogs: the buy and information windows, the web window and the sort list.

A fragment of uiitemshopnew: uiitemshopnew imports it where these names stood and re-exports every one, so
scripts import them through uiitemshopnew; its classes keep uiitemshopnew as their module. Its code reaches the
engine modules and every name of uiitemshopnew through uiitemshopnew, so that a test that replaces one there is
seen here too.
"""
import uiitemshopnew


class _TextDialog(uiitemshopnew.ItemShopBoard):
    """A frame board with a centred text and buttons that sizes itself to its first line."""
    __module__ = "uiitemshopnew"


    TEXT_KEY = ""
    MIN_HEIGHT = 0
    TEXT_Y = 28

    def __init__(self, buttons):
        uiitemshopnew.ItemShopBoard.__init__(self)
        self.AddFlag("attach")
        self.AddFlag("float")
        self.Destroy()

        text = uiitemshopnew.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(25)
        text.SetPosition(self.GetWidth() // 2, 28)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.Show()
        self.children[self.TEXT_KEY] = text

        for (key, caption) in buttons:
            button = uiitemshopnew.ui.Button()
            button.SetParent(self)
            button.SetUpVisual(uiitemshopnew.IMG_DIR + "buy_0.png")
            button.SetOverVisual(uiitemshopnew.IMG_DIR + "buy_1.png")
            button.SetDownVisual(uiitemshopnew.IMG_DIR + "buy_2.png")
            button.SetText(caption)
            button.Show()
            self.children[key] = button

    def __del__(self):
        uiitemshopnew.ItemShopBoard.__del__(self)

    def Destroy(self):
        self.children = {}

    def SetText(self, text):
        self.children[self.TEXT_KEY].SetText(text)
        (lineWidth, lineHeight) = self.children[self.TEXT_KEY].GetTextSize()
        width = max(uiitemshopnew.DIALOG_MIN_WIDTH, lineWidth + 40)
        if width % 2:
            width += 1
        self.SetSize(width, self.MIN_HEIGHT)
        self.children[self.TEXT_KEY].SetPosition(width // 2, self.TEXT_Y)
        self.PlaceButtons(width)


class BuyWindow(_TextDialog):
    """The purchase question: its text with yes and cancel."""
    __module__ = "uiitemshopnew"


    TEXT_KEY = "buyText"
    MIN_HEIGHT = 115
    TEXT_Y = 17

    def __init__(self):
        uiitemshopnew._TextDialog.__init__(
    self, (("yesBtn", uiitemshopnew.localeInfo.ITEMSHOP_YES), ("cancelBtn", uiitemshopnew.localeInfo.UI_CANCEL)))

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
    __module__ = "uiitemshopnew"


    TEXT_KEY = "infoText"
    MIN_HEIGHT = 120

    def __init__(self):
        uiitemshopnew._TextDialog.__init__(self, (("closeBtn", uiitemshopnew.localeInfo.UI_CLOSE),))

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


class WebWindow(uiitemshopnew.ItemShopBoard):
    """A framed window over whose inside the engine shows a web page that follows the window.
    The address may come from outside: the page opens only for a checked web address and only
    after the player agrees."""
    __module__ = "uiitemshopnew"


    def __init__(self, parent):
        uiitemshopnew.ItemShopBoard.__init__(self)
        self.Destroy()
        self.parent = uiitemshopnew.weakref.proxy(parent)
        self.LoadWindow()

    def __del__(self):
        uiitemshopnew.ItemShopBoard.__del__(self)

    def Destroy(self):
        self.oldPos = (0, 0)
        self.closeBtn = None
        self.parent = None
        self.__CloseQuestion()

    def LoadWindow(self):
        self.AddFlag("attach")
        self.AddFlag("float")
        self.SetSize(uiitemshopnew.WEB_WINDOW_WIDTH, uiitemshopnew.WEB_WINDOW_HEIGHT)
        closeBtn = uiitemshopnew.ui.Button()
        closeBtn.SetParent(self)
        closeBtn.SetUpVisual(uiitemshopnew.IMG_DIR + "close_0.png")
        closeBtn.SetOverVisual(uiitemshopnew.IMG_DIR + "close_1.png")
        closeBtn.SetDownVisual(uiitemshopnew.IMG_DIR + "close_2.png")
        closeBtn.SetPosition(self.GetWidth() - closeBtn.GetWidth(), 0)
        closeBtn.SetEvent(uiitemshopnew.ui.__mem_func__(self.parent.CloseWeb))
        closeBtn.Show()
        self.closeBtn = closeBtn

    def __PageRect(self, position):
        (x, y) = position
        left = x + 10
        top = y + 30
        return (left, top, left + self.GetWidth() - 20, top + self.GetHeight() - 40)

    def Open(self, url):
        if not uiitemshopnew._py2compat.is_web_address(url):
            uiitemshopnew.dbg.TraceError("ItemShop WebWindow.Open: refused page address")
            return
        import uiCommon
        self.__CloseQuestion()
        self.pendingUrl = url
        self.question = uiCommon.QuestionDialog()
        self.question.SetText(uiitemshopnew.localeInfo.WEB_WINDOW_OPEN_PAGE_QUESTION)
        self.question.SetAcceptEvent(uiitemshopnew.ui.__mem_func__(self.__OnAcceptPage))
        self.question.SetCancelEvent(uiitemshopnew.ui.__mem_func__(self.__CloseQuestion))
        self.question.Open()

    def __OnAcceptPage(self):
        url = self.pendingUrl
        self.__CloseQuestion()
        if url is None:
            return
        self.SetSize(uiitemshopnew.WEB_WINDOW_WIDTH, uiitemshopnew.WEB_WINDOW_HEIGHT)
        self.Show()
        self.SetTop()
        self.SetCenterPosition()
        uiitemshopnew.app.ShowWebPage(url, self.__PageRect(self.GetGlobalPosition()))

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
        uiitemshopnew.app.MoveWebPage(self.__PageRect(position))

    def Close(self):
        self.__CloseQuestion()
        uiitemshopnew.app.HideWebPage()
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
            image.SetRenderingRect(0, uiitemshopnew.calculateRect(imageHeight - abs(y - py), imageHeight), 0, 0)
        elif y + imageHeight > py + height - imageMargin:
            over = (py + height - imageMargin) - (y + imageHeight)
            image.SetRenderingRect(0.0, 0.0, 0.0, uiitemshopnew.calculateRect(imageHeight - abs(over), imageHeight))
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
    return entry[uiitemshopnew.LIST_ITEM_ADDED_TIME] > currentTime - uiitemshopnew.NEW_ITEM_AGE


class SortClass(object):
    """The shop's order of catalogue entries (best sellers, offers by their end, discounts, new
    entries, identifiers), and newest first for purchase log entries."""
    __module__ = "uiitemshopnew"


    def __init__(self, arg, isLog=False):
        self.arg = arg
        self.isLog = isLog

    def __del__(self):
        self.arg = []

    def __lt__(self, other):
        a = self.arg
        b = other.arg
        if self.isLog:
            return a[uiitemshopnew.LOG_DATE] > b[uiitemshopnew.LOG_DATE]
        currentTime = uiitemshopnew.app.GetGlobalTimeStamp()
        selfHot = 1 <= a[uiitemshopnew.LIST_ITEM_TOP_SELLING_INDEX] <= 10
        otherHot = 1 <= b[uiitemshopnew.LIST_ITEM_TOP_SELLING_INDEX] <= 10
        if selfHot and otherHot:
            return a[uiitemshopnew.LIST_ITEM_TOP_SELLING_INDEX] < b[uiitemshopnew.LIST_ITEM_TOP_SELLING_INDEX]
        if selfHot != otherHot:
            return selfHot
        if a[uiitemshopnew.LIST_ITEM_TIME] != 0 or b[uiitemshopnew.LIST_ITEM_TIME] != 0:
            if a[uiitemshopnew.LIST_ITEM_TIME] > 0 and b[uiitemshopnew.LIST_ITEM_TIME] > 0:
                return (a[uiitemshopnew.LIST_ITEM_TIME] - currentTime) < (b[uiitemshopnew.LIST_ITEM_TIME] - currentTime)
            return a[uiitemshopnew.LIST_ITEM_TIME] > b[uiitemshopnew.LIST_ITEM_TIME]
        if a[uiitemshopnew.LIST_ITEM_DISCOUNT] != 0 or b[uiitemshopnew.LIST_ITEM_DISCOUNT] != 0:
            return a[uiitemshopnew.LIST_ITEM_DISCOUNT] > b[uiitemshopnew.LIST_ITEM_DISCOUNT]
        if uiitemshopnew._IsNew(a, currentTime) or uiitemshopnew._IsNew(b, currentTime):
            return a[uiitemshopnew.LIST_ITEM_ADDED_TIME] > b[uiitemshopnew.LIST_ITEM_ADDED_TIME]
        return a[uiitemshopnew.LIST_ITEM_ID] < b[uiitemshopnew.LIST_ITEM_ID]


# ---------------------------------------------------------------------------------------------
# Item cards

PRICE_FORMAT = "|Eishop/mini_coin|e %s"
MAX_BUY_COUNT = 20
NO_STOCK_TEXT = 5000


def _DiscountedPrice(price, discount):
    # The division comes first, in double precision, and the fraction is dropped.
    return int(float(price) / 100.0 * float(100 - discount))


def _CashOnly(data):
    return data[uiitemshopnew.LIST_ITEM_CASH_ONLY] if len(data) > uiitemshopnew.LIST_ITEM_CASH_ONLY else 0
