"""The offline shops and auctions on the player's side: the window base class, the board frame,
the scroll bar, the list board and the module functions every board shares. The module keeps
no game state: every action is a request through the zubshop engine module, and the engine
calls the registered boards back by method name."""
import app
import player
import item
import net
import dbg
import wndMgr
import zubshop
import localeInfo as locale
import mouseModule as mouse
import ui
import uicommon
import uitooltip
import constInfo
import datetime
from _weakref import proxy
from random import shuffle
import _py2compat
import _fragment

# The fragments reach these names through this module, where tests replace them.
_FRAGMENT_NAMES = (item, net, mouse, constInfo, _py2compat, shuffle)

AUCTION_MIN_RAISE_PERCENTAGE = 10
RESTORE_DURATION_COST = 100000
MOVE_SHOP_ENTITY_COST = 1000000
SLOT_SIZE = 32
MIN_OFFER_PCT = 30
ZAVE_PER_CHEQUE = 100000000
ENABLE_DEFAULT_UI_BOARD = 1
ENABLE_CHEQUE_SYSTEM = getattr(app, "ENABLE_CHEQUE_SYSTEM", 0)

# Every price the requests carry is a signed 64-bit amount: a larger one would wrap at the
# engine into a different (even negative) price, so it is refused where it is typed.
_PRICE_MAX = (1 << 63) - 1


def debug(format, *values):
    if values:
        format = format.format(*values)
    dbg.Tracen(format)


def debugStack():
    # Only this trace aid reads the stack, so its module is imported here, not bound with the
    # modules every board uses.
    import traceback
    for entry in traceback.format_stack()[:-1]:
        debug(entry.rstrip("\n"))


_ROME_NUMBERS = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI", 7: "VII", 8: "VIII", 9: "IX"}


def RomeNumber(n):
    return _ROME_NUMBERS.get(n, "X")


def DatetimeFormat(timestamp):
    try:
        dt = datetime.datetime.fromtimestamp(timestamp)
        now = datetime.datetime.now()
        if dt.date() == now.date():
            return locale.ZUBSHOP_DATETIME_TODAY.format(int(dt.hour), int(dt.minute))
        if (now - datetime.timedelta(days=1)).date() == dt.date():
            return locale.ZUBSHOP_DATETIME_YESTERDAY.format(int(dt.hour), int(dt.minute))
        if (now + datetime.timedelta(days=1)).date() == dt.date():
            return locale.ZUBSHOP_DATETIME_TOMORROW.format(int(dt.hour), int(dt.minute))
        return "{:02d}/{:02d}/{:02d} {:02d}:{:02d}".format(dt.day, dt.month, dt.year % 100, dt.hour, dt.minute)
    except Exception as error:
        dbg.TraceError("{}: {}".format(error, timestamp))
        return None


def GetScreenSize():
    return (wndMgr.GetScreenWidth(), wndMgr.GetScreenHeight())


class ProxyPrototype(object):
    pass


def IsProxy(value):
    if not hasattr(IsProxy, "test"):
        IsProxy.test = proxy(ProxyPrototype())
    return type(value) == type(IsProxy.test)


_CONTAINER_TYPES = (list, tuple, dict, set)

# Windows waiting for their teardown while one is running: a nested teardown (a child's own
# Destroy tears the child down) only queues, so a deep window tree never deepens the stack.
_teardownQueue = []
_teardownRunning = []


def SelfDestroyObject(window):
    def DestroyValue(value):
        """True when the attribute holding value must be cleared; every window found in it
        (containers walked with a stack of their own, each once) is destroyed on the way."""
        found = False
        pending = [value]
        walked = set()
        while pending:
            member = pending.pop()
            if IsProxy(member):
                found = True
            elif isinstance(member, ui.Window):
                if isinstance(member, ZubrakShopWindow):
                    member.Destroy()
                else:
                    SelfDestroyObject(member)
                found = True
            elif type(member) in _CONTAINER_TYPES:
                if id(member) in walked:
                    continue
                walked.add(id(member))
                members = list(member.values()) if type(member) is dict else list(member)
                pending.extend(reversed(members))
            elif callable(member) and hasattr(member, "__self__"):
                found = True
        return found

    def MakeEmptyValue(value):
        if type(value) in _CONTAINER_TYPES:
            return type(value)()
        return None

    if not isinstance(window, ui.Window):
        return
    _teardownQueue.append(window)
    if _teardownRunning:
        return
    _teardownRunning.append(True)
    try:
        while _teardownQueue:
            current = _teardownQueue.pop(0)
            if getattr(current, "_SelfDestroyed", False):
                continue
            current._SelfDestroyed = True
            for (name, value) in list(vars(current).items()):
                # A proxy whose target is gone cannot even be tested for truth; it is dropped first.
                if IsProxy(value):
                    setattr(current, name, None)
                elif value and DestroyValue(value):
                    setattr(current, name, MakeEmptyValue(value))
    finally:
        del _teardownQueue[:]
        del _teardownRunning[:]


def IsPressingCTRL():
    return app.IsPressed(app.DIK_LCONTROL) or app.IsPressed(app.DIK_RCONTROL)


def IsPressingSHIFT():
    return app.IsPressed(app.DIK_LSHIFT) or app.IsPressed(app.DIK_RSHIFT)


def GetInventoryItemHash(window, position):
    vnum = player.GetItemIndex(window, position)
    count = player.GetItemCount(window, position)
    sockets = tuple(player.GetItemVarekSocket(window, position, i) for i in range(player.VAREK_SOCKET_MAX_NUM))
    attributes = tuple(player.GetItemAttribute(window, position, i) for i in range(player.ATTRIBUTE_SLOT_MAX_NUM))
    return zubshop.GetItemHash(vnum, count, sockets, attributes)


_FILTER_ATTRIBUTE_TYPES = frozenset((
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31,
    32, 33, 34, 37, 39, 41, 43, 44, 45, 48, 49, 53, 71, 72, 126))


def GetAttributeSettings():
    def NoFormat(text):
        for mark in ("%", "0", "+", ":"):
            text = text.replace(mark, "")
        return text.strip()

    settings = []
    table = uitooltip.ItemToolTip.AFFECT_DICT
    for attributeType in sorted(table):
        if attributeType not in _FILTER_ATTRIBUTE_TYPES:
            continue
        label = table[attributeType]
        if not isinstance(label, str):
            label = label(0)
        settings.append((attributeType, NoFormat(label)))
    return [(0, locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_ATTR)] + settings


def IsUsingFilter(filter):
    pending = [iter(filter)]
    while pending:
        member = next(pending[-1], _END)
        if member is _END:
            pending.pop()
        elif isinstance(member, tuple):
            pending.append(iter(member))
        elif member:
            return True
    return False


_END = object()


def _ReadAmount(text):
    text = text.lower().replace("k", "000")
    if text and all("0" <= letter <= "9" for letter in text):
        return int(text)
    return 0


def ExtractInputPrice(dialog):
    cheque = 0
    if ENABLE_CHEQUE_SYSTEM:
        cheque = _ReadAmount(dialog.GetCheque())
    zave = _ReadAmount(dialog.GetText())
    # The requests carry both as one amount in zave, so their worth must fit as well.
    if zave + cheque * ZAVE_PER_CHEQUE > _PRICE_MAX:
        dbg.TraceError("offline shop: a price above {} is refused".format(_PRICE_MAX))
        return (False, None)
    if ENABLE_CHEQUE_SYSTEM:
        if cheque == 0 and zave == 0:
            return (False, None)
        return (True, (zave, cheque))
    if zave == 0:
        return (False, None)
    return (True, (zave,))


class ZubrakShopWindow(ui.Window):
    HALIGN_SETTER = {"center": ui.Window.SetWindowHorizontalAlignCenter,
                     "right": ui.Window.SetWindowHorizontalAlignRight}
    VALIGN_SETTER = {"center": ui.Window.SetWindowVerticalAlignCenter,
                     "bottom": ui.Window.SetWindowVerticalAlignBottom}

    def CreateWidget(self, type, x=0, y=0, show=True, pos=None, size=None, parent=None, halign=None, valign=None):
        widget = type()
        widget.SetParent(parent if parent else self)
        if show:
            widget.Show()
        if size:
            widget.SetSize(size[0], size[1])
        self._ApplyWidgetAlignments(widget, halign, valign)
        if pos:
            (x, y) = pos
        widget.SetPosition(x, y)
        return widget

    def _ApplyWidgetAlignments(self, child, halign, valign):
        if halign in self.HALIGN_SETTER:
            self.HALIGN_SETTER[halign](child)
        if valign in self.VALIGN_SETTER:
            self.VALIGN_SETTER[valign](child)

    def _RegisterDialog(self, dialog):
        if not hasattr(self, "_dialogs"):
            self._dialogs = []
        self._dialogs.append(dialog)

    def SetTop(self):
        ui.Window.SetTop(self)
        for dialog in getattr(self, "_dialogs", None) or ():
            dialog.SetTop()

    def Hide(self):
        ui.Window.Hide(self)
        for dialog in getattr(self, "_dialogs", None) or ():
            dialog.Hide()

    def Destroy(self):
        for name in ("questionDialog", "popupDialog", "moneyInputDialog", "itemToolTip"):
            if hasattr(self, name):
                SelfDestroyObject(getattr(self, name))
                delattr(self, name)
        # The ui module's own cleaner would walk the tree again by recursion (and drop plain
        # data too); the teardown below does its work without, so only the base body and the
        # hide it always did remain.
        ui.Window.Hide(self)
        getattr(ui.Window.Destroy, "__wrapped__", ui.Window.Destroy)(self)
        SelfDestroyObject(self)

    def OpenQuestionDialog(self, question, acceptEvent, denyEvent=None):
        if getattr(self, "questionDialog", None) is None:
            self.questionDialog = uicommon.QuestionDialog()
            self.questionDialog.SetAcceptText(locale.ZUBSHOP_QUESTION_DIALOG_CONTINUE_TEXT)
            self.questionDialog.SetCancelText(locale.ZUBSHOP_QUESTION_DIALOG_CANCEL_TEXT)
            self._RegisterDialog(self.questionDialog)
        dialog = self.questionDialog
        dialog.SetText(question)
        dialog.SetWidth(dialog.textLine.GetTextSize()[0] + 40)
        dialog.SetAcceptEvent(acceptEvent)
        dialog.SetCancelEvent(denyEvent if denyEvent else dialog.Hide)
        dialog.Open()

    def OpenPopupDialog(self, message, seconds=6):
        if getattr(self, "popupDialog", None) is None:
            self.popupDialog = uicommon.PopupDialog()
            self._RegisterDialog(self.popupDialog)
        dialog = self.popupDialog
        dialog.SetText(message)
        dialog.SetWidth(dialog.message.GetTextSize()[0] + 40)
        dialog.Open()
        dialog.SetAutoClose(seconds)

    def OpenMoneyInputDialog(self, acceptEvent, denyEvent=None, value=0, cheque=0, nocheque=0):
        if ENABLE_CHEQUE_SYSTEM and not nocheque:
            while value >= 2147483648:
                cheque += 1
                value -= ZAVE_PER_CHEQUE
        if getattr(self, "moneyInputDialog", None) is None:
            self.moneyInputDialog = uicommon.MoneyInputDialog()
            self.moneyInputDialog.SetTitle(locale.ZUBSHOP_MONEY_INPUT_DIALOG_TITLE)
            self._RegisterDialog(self.moneyInputDialog)
        dialog = self.moneyInputDialog
        if ENABLE_CHEQUE_SYSTEM:
            if nocheque:
                dialog.HideCheque()
            else:
                dialog.ShowCheque()
        dialog.Open()
        dialog.SetAcceptEvent(acceptEvent)
        dialog.SetCancelEvent(denyEvent if denyEvent else dialog.Hide)
        dialog.SetValue(value if value != 0 else "")
        if ENABLE_CHEQUE_SYSTEM:
            dialog.SetCheque(cheque if cheque != 0 else "")

    def GetToolTip(self):
        if getattr(self, "itemToolTip", None) is None:
            self.itemToolTip = uitooltip.ItemToolTip()
            self.itemToolTip.itemVnum = 1
            self._RegisterDialog(self.itemToolTip)
        return self.itemToolTip

    def Toggle(self):
        if self.IsShow():
            self.Close()
        else:
            self.Open()

    def ShowExclamationMark(self, pos=None):
        pos = pos if pos else (0, 0)
        if not hasattr(self, "_ExclamationMark"):
            self._ExclamationMark = self.CreateWidget(ui.ImageBox, pos=pos)
            self._ExclamationMark.LoadImage("zubshop/lite/mark.png")
        self._ExclamationMark.Show()

    def HideExclamationMark(self):
        if hasattr(self, "_ExclamationMark"):
            self._ExclamationMark.Hide()


if ENABLE_DEFAULT_UI_BOARD:
    class ZubshopBoardWithTitleBar(ZubrakShopWindow):
        def __init__(self):
            ZubrakShopWindow.__init__(self)
            if app.QEL_ENABLE_ANIMATED_WINDOW:
                self.AddFlag("animate_right")
            self._LoadZubshopBoardWithTitleBar()

        def _LoadZubshopBoardWithTitleBar(self):
            self._internalBoard = self.CreateWidget(ui.BoardWithTitleBar, -2, -2,
                                                    size=(self.GetWidth() + 6, self.GetHeight() + 4))

        def _UpdateView(self):
            if not hasattr(self, "_internalBoard"):
                return
            self._internalBoard.SetSize(self.GetWidth() + 6, self.GetHeight() + 4)

        def SetSize(self, w, h):
            ZubrakShopWindow.SetSize(self, w, h)
            self._UpdateView()

        def SetTitleName(self, title):
            self._internalBoard.SetTitleName(title)

        def SetCloseEvent(self, event, *args):
            self._internalBoard.SetCloseEvent(ui.__mem_func__(event))

        def OnPressEscapeKey(self):
            if self.IsShow():
                self.Close()
                return True
            return False
else:
    class ZubshopBoardWithTitleBar(ZubrakShopWindow):
        SIDE_MARGIN = 16
        _FOLDER = "zubshop/lite/common/board/"

        def __init__(self):
            ZubrakShopWindow.__init__(self)
            self._LoadZubshopBoardWithTitleBar()

        def _Piece(self, type, path, x=0, y=0, pick=False):
            piece = self.CreateWidget(type, x, y)
            if not pick:
                piece.AddFlag("not_pick")
            piece.LoadImage(self._FOLDER + path)
            return piece

        def _LoadZubshopBoardWithTitleBar(self):
            margin = self.SIDE_MARGIN
            self.centerImage = self._Piece(ui.ExpandedImageBox, "center.png", 3, 30)
            self.leftSide = self._Piece(ui.ExpandedImageBox, "left.png", 0, margin)
            self.rightSide = self._Piece(ui.ExpandedImageBox, "right.png", 0, margin)
            self.bottomSide = self._Piece(ui.ExpandedImageBox, "bottom.png", margin, 0)
            self.leftBottomCorner = self._Piece(ui.ImageBox, "lb_corner.png")
            self.rightBottomCorner = self._Piece(ui.ImageBox, "rb_corner.png")
            self.titleLeft = self._Piece(ui.ImageBox, "titlebar/left.png")
            self.titleRight = self._Piece(ui.ImageBox, "titlebar/right.png")
            self.titleCenter = self._Piece(ui.ExpandedImageBox, "titlebar/center.png", self.titleLeft.GetWidth(), 0)
            self.closeButton = self.CreateWidget(ui.Button, 0, 3)
            self.closeButton.SetUpVisual(self._FOLDER + "titlebar/close/default.png")
            self.closeButton.SetDownVisual(self._FOLDER + "titlebar/close/default.png")
            self.closeButton.SetOverVisual(self._FOLDER + "titlebar/close/hover.png")
            self.titleText = self.CreateWidget(ui.TextLine)
            self.titleText.AddFlag("not_pick")
            self.titleText.SetHorizontalAlignCenter()
            self.titleText.SetFontName("Tahoma:20")
            self.titleText.SetPackedFontColor(0xFFFFFFFF)
            self.titleText.SetOutline(1)
            # Natural sizes, read before any stretch: the layout divides by them.
            self._natural = {name: (getattr(self, name).GetWidth(), getattr(self, name).GetHeight())
                             for name in ("centerImage", "leftSide", "rightSide", "bottomSide", "titleCenter")}

        def _UpdateView(self):
            if not getattr(self, "centerImage", None):
                return
            w = float(self.GetWidth())
            h = float(self.GetHeight())
            margin = self.SIDE_MARGIN
            natural = self._natural
            (cw, ch) = natural["centerImage"]
            self.centerImage.SetRenderingRect(0.0, 0.0, (w - 6) / cw - 1.0, (h - 33) / ch - 1.0)
            self.leftSide.SetRenderingRect(0.0, 0.0, 0.0, (h - 2 * margin) / natural["leftSide"][1] - 1.0)
            (rw, rh) = natural["rightSide"]
            self.rightSide.SetRenderingRect(0.0, 0.0, 0.0, (h - 2 * margin) / rh - 1.0)
            self.rightSide.SetPosition(int(w - rw), margin)
            (bw, bh) = natural["bottomSide"]
            self.bottomSide.SetRenderingRect(0.0, 0.0, (w - 2 * margin) / bw - 1.0, 0.0)
            self.bottomSide.SetPosition(margin, int(h - bh))
            self.leftBottomCorner.SetPosition(0, int(h - self.leftBottomCorner.GetHeight()))
            self.rightBottomCorner.SetPosition(int(w - self.rightBottomCorner.GetWidth()),
                                               int(h - self.rightBottomCorner.GetHeight()))
            k = w - self.titleLeft.GetWidth() - self.titleRight.GetWidth()
            if k <= 10:
                k = 10
            self.titleCenter.SetScale(float(k) / natural["titleCenter"][0], 1.0)
            self.titleRight.SetPosition(int(k + self.titleLeft.GetWidth()), 0)
            self.closeButton.SetPosition(int(w - self.closeButton.GetWidth() - 6),
                                         self.closeButton.GetLocalPosition()[1])
            self.titleText.SetPosition(int(w * 0.5), 3)

        def SetSize(self, w, h):
            ZubrakShopWindow.SetSize(self, w, h)
            self._UpdateView()

        def SetTitleName(self, title):
            self.titleText.SetText(title)

        def SetCloseEvent(self, event, *args):
            self.closeButton.SetEvent(event, *args)

        def OnPressEscapeKey(self):
            if self.IsShow():
                self.Close()
                return True
            return False


# The safebox, auction and offer boards live in their own fragment.
_uizubshop_shop = _fragment.load("_uizubshop_shop")
ZubrakShopSafeboxBoard = _uizubshop_shop.ZubrakShopSafeboxBoard
_PageButton = _uizubshop_shop._PageButton
ZubrakCreateAuctionDialog = _uizubshop_shop.ZubrakCreateAuctionDialog
_InventorySlotTypes = _uizubshop_shop._InventorySlotTypes
_TotalPrice = _uizubshop_shop._TotalPrice
_PriceText = _uizubshop_shop._PriceText
_NameWithCount = _uizubshop_shop._NameWithCount
_Transmutation = _uizubshop_shop._Transmutation
_ShownCount = _uizubshop_shop._ShownCount
_PriceAverageLine = _uizubshop_shop._PriceAverageLine
_PlayerCheques = _uizubshop_shop._PlayerCheques
_OfferRefusal = _uizubshop_shop._OfferRefusal
_RequestAmount = _uizubshop_shop._RequestAmount
_MIN_OFFERED_PRICE = _uizubshop_shop._MIN_OFFERED_PRICE
ZubrakShopAuctionOfferView = _uizubshop_shop.ZubrakShopAuctionOfferView
_AuctionOfferList = _uizubshop_shop._AuctionOfferList
ZubrakShopAuctionOwnerBoard = _uizubshop_shop.ZubrakShopAuctionOwnerBoard
ZubrakShopListBoard = _uizubshop_shop.ZubrakShopListBoard
ZubrakShopOfferView = _uizubshop_shop.ZubrakShopOfferView
ZubrakShopOffersBoard = _uizubshop_shop.ZubrakShopOffersBoard


# The business and guest boards live in their own fragment.
_uizubshop_business = _fragment.load("_uizubshop_business")
_DecimalInteger = _uizubshop_business._DecimalInteger
if app.EXTEND_ZUBSHOP_PRO:
    ZubrakShopNotificationView = _uizubshop_business.ZubrakShopNotificationView
    ZubrakShopNotificationBoard = _uizubshop_business.ZubrakShopNotificationBoard
ZubrakShopCounter = _uizubshop_business.ZubrakShopCounter
ZubrakShopBusinessBoard = _uizubshop_business.ZubrakShopBusinessBoard
_StartValues = _uizubshop_business._StartValues
ZubrakShopGuestBoard = _uizubshop_business.ZubrakShopGuestBoard


# The auction lists and the history filter live in their own fragment.
_uizubshop_history = _fragment.load("_uizubshop_history")
ZubrakAuctionGuestBoard = _uizubshop_history.ZubrakAuctionGuestBoard
ZubrakAuctionListBoard = _uizubshop_history.ZubrakAuctionListBoard
ZubrakShopHistoryFilterView = _uizubshop_history.ZubrakShopHistoryFilterView
_TableEntry = _uizubshop_history._TableEntry
_TableText = _uizubshop_history._TableText
ZubrakHistoryFilterBoard = _uizubshop_history.ZubrakHistoryFilterBoard
ZubrakShopComboBox = _uizubshop_history.ZubrakShopComboBox
if app.EXTEND_ZUBSHOP_ULTIMATE:
    ZubshopCheckBox = _uizubshop_history.ZubshopCheckBox


# The search board lives in its own fragment.
_uizubshop_search = _fragment.load("_uizubshop_search")
ZubrakSearchShopItem = _uizubshop_search.ZubrakSearchShopItem
_NAME_FOLDING = _uizubshop_search._NAME_FOLDING
_FoldName = _uizubshop_search._FoldName
_AsciiLower = _uizubshop_search._AsciiLower
_DigitsValue = _uizubshop_search._DigitsValue
ZubrakSearchShopBoard = _uizubshop_search.ZubrakSearchShopBoard
_ListIndex = _uizubshop_search._ListIndex
_LEVEL_MAX = _uizubshop_search._LEVEL_MAX
_ATTRIBUTE_VALUE_MAX = _uizubshop_search._ATTRIBUTE_VALUE_MAX
_AttributeRowEvent = _uizubshop_search._AttributeRowEvent
ScrollBarBrown = _uizubshop_search.ScrollBarBrown
if app.EXTEND_ZUBSHOP_ULTIMATE:
    ZubrakShopSkinListView = _uizubshop_search.ZubrakShopSkinListView
    ZubrakShopSkinBoard = _uizubshop_search.ZubrakShopSkinBoard
