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
import _fragment

if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    import uirendertarget

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (chr, grp, player, uiToolTip)
if app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
    _FRAGMENT_NAMES += (uirendertarget,)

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

_SUB_CATEGORY_COUNT = 12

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
        itemshopData[categoryIndex] = [[] for _ in range(_SUB_CATEGORY_COUNT)]
    # The sub-category comes from the server: one outside the twelve lists is refused rather
    # than raised, or filed under another list by a negative index.
    if not 0 <= categorySubIndex < _SUB_CATEGORY_COUNT:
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
    except (TypeError, ValueError, ZeroDivisionError, OverflowError):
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


# The shop's own controls live in their own fragment.
_uiitemshopnew_controls = _fragment.load("_uiitemshopnew_controls")
MultiTextLine = _uiitemshopnew_controls.MultiTextLine
ImageBoxSpecial = _uiitemshopnew_controls.ImageBoxSpecial
ListBox = _uiitemshopnew_controls.ListBox
ScrollBar = _uiitemshopnew_controls.ScrollBar


# ---------------------------------------------------------------------------------------------
# The buy question and the information note

_DIALOG_MIN_WIDTH = 256


# The shop's dialogs live in their own fragment.
_uiitemshopnew_dialogs = _fragment.load("_uiitemshopnew_dialogs")
_TextDialog = _uiitemshopnew_dialogs._TextDialog
BuyWindow = _uiitemshopnew_dialogs.BuyWindow
InfoWindow = _uiitemshopnew_dialogs.InfoWindow
_WEB_WINDOW_WIDTH = _uiitemshopnew_dialogs._WEB_WINDOW_WIDTH
_WEB_WINDOW_HEIGHT = _uiitemshopnew_dialogs._WEB_WINDOW_HEIGHT
WebWindow = _uiitemshopnew_dialogs.WebWindow
_ClipToList = _uiitemshopnew_dialogs._ClipToList
_MaskChildren = _uiitemshopnew_dialogs._MaskChildren
_NEW_ITEM_AGE = _uiitemshopnew_dialogs._NEW_ITEM_AGE
_ITEMS_PER_ROW = _uiitemshopnew_dialogs._ITEMS_PER_ROW
_CARD_STEP = _uiitemshopnew_dialogs._CARD_STEP
_ROW_STEP = _uiitemshopnew_dialogs._ROW_STEP
_MAX_BANNERS = _uiitemshopnew_dialogs._MAX_BANNERS
_IsNew = _uiitemshopnew_dialogs._IsNew
SortClass = _uiitemshopnew_dialogs.SortClass
_PRICE_FORMAT = _uiitemshopnew_dialogs._PRICE_FORMAT
_MAX_BUY_COUNT = _uiitemshopnew_dialogs._MAX_BUY_COUNT
_NO_STOCK_TEXT = _uiitemshopnew_dialogs._NO_STOCK_TEXT
_DiscountedPrice = _uiitemshopnew_dialogs._DiscountedPrice
_CashOnly = _uiitemshopnew_dialogs._CashOnly


# The shop's item rows, banner, categories and log live in their own fragment.
_uiitemshopnew_items = _fragment.load("_uiitemshopnew_items")
ItemShopItem = _uiitemshopnew_items.ItemShopItem
ItemWindow = _uiitemshopnew_items.ItemWindow
ItemShopBanner = _uiitemshopnew_items.ItemShopBanner
CategoryItem = _uiitemshopnew_items.CategoryItem
PurchasesLog = _uiitemshopnew_items.PurchasesLog


# ---------------------------------------------------------------------------------------------
# The shop window

_REQUEST_INTERVAL = 2
_COIN_REFRESH_INTERVAL = 3
_MONEY_STEPS = 15
_SUB_BUTTON_HEIGHT = 39
_SUB_WINDOW_WIDTH = 115
_PURCHASE_ROW_STEP = 35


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
            remaining = _REQUEST_INTERVAL - (curTime - self.lastOpenTime)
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
            self.nextRefreshCoinTime = app.GetTime() + _COIN_REFRESH_INTERVAL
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
            step = 15
            if app.QEL_ENABLE_FPS_LIMIT:
                # This engine runs without the limit; a build that sets it supplies the ratio.
                ratio = getattr(app, "GetFPSRatio", None)
                step = 15 * ratio() if ratio else 15
            self.children["LoadingImageRotation"] += step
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
        if not self.MoneyFlag or not 0 <= self.moneySize <= _MONEY_STEPS:
            return
        self.RealMoney += self.MoneyRange // _MONEY_STEPS
        self.SetDragonCoinReal(self.RealMoney)
        self.moneySize += 1
        if self.moneySize == _MONEY_STEPS:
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
            subHeight = _SUB_BUTTON_HEIGHT * len(subWindow.children)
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
            button.SetPosition(0, _SUB_BUTTON_HEIGHT * index)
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
        subWindow.SetSize(_SUB_WINDOW_WIDTH, _SUB_BUTTON_HEIGHT * len(buttons))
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
        if sx <= x <= sx + _SUB_WINDOW_WIDTH and sy <= y <= sy + _SUB_BUTTON_HEIGHT * len(subWindow.children or ()):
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
        row.SetPosition(0, _ROW_STEP * len(listBox.GetItems()), True)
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
            card.SetPosition(_CARD_STEP * len(row.children), 0)
            card.LoadData(entry)
            card.Show()
            row.AppendWindow(card)
            if len(row.children) == _ITEMS_PER_ROW:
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
        if len(eventCategory) <= _MAX_BANNERS:
            listBox = self.children["itemListBox"]
            row = self.__NewRow()
            for (index, entry) in enumerate(eventCategory):
                banner = ItemShopBanner()
                banner.SetParent(row)
                banner.SetPosition(_CARD_STEP * len(row.children), 0)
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
        remaining = _REQUEST_INTERVAL - (curTime - self.lastLogTime)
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
            row.SetPosition(0, _PURCHASE_ROW_STEP * len(listBox.GetItems()), True)
            row.Show()
            listBox.AppendItem(row)
        listBox.Render(0)

    def ClosePurchasesWindow(self):
        self.__ShowItemView(True)
