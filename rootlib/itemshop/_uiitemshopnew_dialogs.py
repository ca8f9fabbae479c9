"""The item shop's dialogs: the buy and information windows, the web window and the sort list.

A fragment of uiitemshopnew: uiitemshopnew imports it where these names stood and re-exports every one, so
scripts import them through uiitemshopnew; its classes keep uiitemshopnew as their module. Its code reaches the
engine modules and every name of uiitemshopnew through the alias shop, so that a test that replaces one there is
seen here too.
"""
import uiitemshopnew as shop


class _TextDialog(shop.ItemShopBoard):
    """A frame board with a centred text and buttons that sizes itself to its first line."""
    __module__ = "uiitemshopnew"

    _TEXT_KEY = ""
    _MIN_HEIGHT = 0
    _TEXT_Y = 28

    def __init__(self, buttons):
        shop.ItemShopBoard.__init__(self)
        self.AddFlag("attach")
        self.AddFlag("float")
        self.Destroy()

        text = shop.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(25)
        text.SetPosition(self.GetWidth() // 2, 28)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.Show()
        self.children[self._TEXT_KEY] = text

        for (key, caption) in buttons:
            button = shop.ui.Button()
            button.SetParent(self)
            button.SetUpVisual(shop.IMG_DIR + "buy_0.png")
            button.SetOverVisual(shop.IMG_DIR + "buy_1.png")
            button.SetDownVisual(shop.IMG_DIR + "buy_2.png")
            button.SetText(caption)
            button.Show()
            self.children[key] = button

    def __del__(self):
        shop.ItemShopBoard.__del__(self)

    def Destroy(self):
        self.children = {}

    def SetText(self, text):
        self.children[self._TEXT_KEY].SetText(text)
        (lineWidth, lineHeight) = self.children[self._TEXT_KEY].GetTextSize()
        width = max(shop._DIALOG_MIN_WIDTH, lineWidth + 40)
        if width % 2:
            width += 1
        self.SetSize(width, self._MIN_HEIGHT)
        self.children[self._TEXT_KEY].SetPosition(width // 2, self._TEXT_Y)
        self._PlaceButtons(width)


class BuyWindow(_TextDialog):
    """The purchase question: its text with yes and cancel."""
    __module__ = "uiitemshopnew"

    _TEXT_KEY = "buyText"
    _MIN_HEIGHT = 115
    _TEXT_Y = 17

    def __init__(self):
        shop._TextDialog.__init__(
            self, (("yesBtn", shop.localeInfo.ITEMSHOP_YES), ("cancelBtn", shop.localeInfo.UI_CANCEL))
        )

    def _PlaceButtons(self, width):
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

    _TEXT_KEY = "infoText"
    _MIN_HEIGHT = 120

    def __init__(self):
        shop._TextDialog.__init__(self, (("closeBtn", shop.localeInfo.UI_CLOSE),))

    def _PlaceButtons(self, width):
        close = self.children["closeBtn"]
        close.SetPosition(width // 2 - close.GetWidth() // 2, 80)

    def SetCloseEvent(self, func):
        self.children["closeBtn"].SetEvent(func)

    def OnPressEscapeKey(self):
        self.children["closeBtn"].CallEvent()
        return True


# ---------------------------------------------------------------------------------------------
# The in-game web page window

_WEB_WINDOW_WIDTH = 900
_WEB_WINDOW_HEIGHT = 450


class WebWindow(shop.ItemShopBoard):
    """A framed window over whose inside the engine shows a web page that follows the window.
    The address may come from outside: the page opens only for a checked web address and only
    after the player agrees."""
    __module__ = "uiitemshopnew"

    def __init__(self, parent):
        shop.ItemShopBoard.__init__(self)
        self.Destroy()
        self.parent = shop.weakref.proxy(parent)
        self.LoadWindow()

    def __del__(self):
        shop.ItemShopBoard.__del__(self)

    def Destroy(self):
        self.oldPos = (0, 0)
        self.closeBtn = None
        self.parent = None
        self.__CloseQuestion()

    def LoadWindow(self):
        self.AddFlag("attach")
        self.AddFlag("float")
        self.SetSize(shop._WEB_WINDOW_WIDTH, shop._WEB_WINDOW_HEIGHT)
        closeBtn = shop.ui.Button()
        closeBtn.SetParent(self)
        closeBtn.SetUpVisual(shop.IMG_DIR + "close_0.png")
        closeBtn.SetOverVisual(shop.IMG_DIR + "close_1.png")
        closeBtn.SetDownVisual(shop.IMG_DIR + "close_2.png")
        closeBtn.SetPosition(self.GetWidth() - closeBtn.GetWidth(), 0)
        closeBtn.SetEvent(shop.ui.__mem_func__(self.parent.CloseWeb))
        closeBtn.Show()
        self.closeBtn = closeBtn

    def __PageRect(self, position):
        (x, y) = position
        left = x + 10
        top = y + 30
        return (left, top, left + self.GetWidth() - 20, top + self.GetHeight() - 40)

    def Open(self, url):
        if not shop._py2compat.is_web_address(url):
            shop.dbg.TraceError("ItemShop WebWindow.Open: refused page address")
            return
        import uiCommon
        self.__CloseQuestion()
        self.pendingUrl = url
        self.question = uiCommon.QuestionDialog()
        self.question.SetText(shop.localeInfo.WEB_WINDOW_OPEN_PAGE_QUESTION)
        self.question.SetAcceptEvent(shop.ui.__mem_func__(self.__OnAcceptPage))
        self.question.SetCancelEvent(shop.ui.__mem_func__(self.__CloseQuestion))
        self.question.Open()

    def __OnAcceptPage(self):
        url = self.pendingUrl
        self.__CloseQuestion()
        if url is None:
            return
        self.SetSize(shop._WEB_WINDOW_WIDTH, shop._WEB_WINDOW_HEIGHT)
        self.Show()
        self.SetTop()
        self.SetCenterPosition()
        shop.app.ShowWebPage(url, self.__PageRect(self.GetGlobalPosition()))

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
        shop.app.MoveWebPage(self.__PageRect(position))

    def Close(self):
        self.__CloseQuestion()
        shop.app.HideWebPage()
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
            image.SetRenderingRect(0, shop.calculateRect(imageHeight - abs(y - py), imageHeight), 0, 0)
        elif y + imageHeight > py + height - imageMargin:
            over = (py + height - imageMargin) - (y + imageHeight)
            image.SetRenderingRect(0.0, 0.0, 0.0, shop.calculateRect(imageHeight - abs(over), imageHeight))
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

_NEW_ITEM_AGE = 259200
_ITEMS_PER_ROW = 3
_CARD_STEP = 250
_ROW_STEP = 132
_MAX_BANNERS = 3


def _IsNew(entry, currentTime):
    return entry[shop.LIST_ITEM_ADDED_TIME] > currentTime - shop._NEW_ITEM_AGE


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
            return a[shop.LOG_DATE] > b[shop.LOG_DATE]
        currentTime = shop.app.GetGlobalTimeStamp()
        selfHot = 1 <= a[shop.LIST_ITEM_TOP_SELLING_INDEX] <= 10
        otherHot = 1 <= b[shop.LIST_ITEM_TOP_SELLING_INDEX] <= 10
        if selfHot and otherHot:
            return a[shop.LIST_ITEM_TOP_SELLING_INDEX] < b[shop.LIST_ITEM_TOP_SELLING_INDEX]
        if selfHot != otherHot:
            return selfHot
        if a[shop.LIST_ITEM_TIME] != 0 or b[shop.LIST_ITEM_TIME] != 0:
            if a[shop.LIST_ITEM_TIME] > 0 and b[shop.LIST_ITEM_TIME] > 0:
                return (a[shop.LIST_ITEM_TIME] - currentTime) < (b[shop.LIST_ITEM_TIME] - currentTime)
            return a[shop.LIST_ITEM_TIME] > b[shop.LIST_ITEM_TIME]
        if a[shop.LIST_ITEM_DISCOUNT] != 0 or b[shop.LIST_ITEM_DISCOUNT] != 0:
            return a[shop.LIST_ITEM_DISCOUNT] > b[shop.LIST_ITEM_DISCOUNT]
        if shop._IsNew(a, currentTime) or shop._IsNew(b, currentTime):
            return a[shop.LIST_ITEM_ADDED_TIME] > b[shop.LIST_ITEM_ADDED_TIME]
        return a[shop.LIST_ITEM_ID] < b[shop.LIST_ITEM_ID]


# ---------------------------------------------------------------------------------------------
# Item cards

_PRICE_FORMAT = "|Eishop/mini_coin|e %s"
_MAX_BUY_COUNT = 20
_NO_STOCK_TEXT = 5000


def _DiscountedPrice(price, discount):
    # The division comes first, in double precision, and the fraction is dropped.
    return int(float(price) / 100.0 * float(100 - discount))


def _CashOnly(data):
    return data[shop.LIST_ITEM_CASH_ONLY] if len(data) > shop.LIST_ITEM_CASH_ONLY else 0
