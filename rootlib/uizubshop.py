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
import localeInfo
import localeInfo as locale
import mouseModule as mouse
import ui
import uicommon
import uitooltip
import constInfo
import datetime
import traceback
from _weakref import proxy
from random import shuffle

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
PRICE_MAX = (1 << 63) - 1

# Bound for the boards that read them; named here so the static check sees them in use.
_BOUND_FOR_THE_BOARDS = (item, net, locale, mouse, constInfo, shuffle)


def debug(format, *values):
    if values:
        format = format.format(*values)
    dbg.Tracen(format)


def debugStack():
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
            return localeInfo.ZUBSHOP_DATETIME_TODAY.format(int(dt.hour), int(dt.minute))
        if (now - datetime.timedelta(days=1)).date() == dt.date():
            return localeInfo.ZUBSHOP_DATETIME_YESTERDAY.format(int(dt.hour), int(dt.minute))
        if (now + datetime.timedelta(days=1)).date() == dt.date():
            return localeInfo.ZUBSHOP_DATETIME_TOMORROW.format(int(dt.hour), int(dt.minute))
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
    if not isinstance(window, ui.Window):
        return
    _teardownQueue.append(window)
    if _teardownRunning:
        return
    _teardownRunning.append(True)
    try:
        while _teardownQueue:
            _TearDownOne(_teardownQueue.pop(0))
    finally:
        del _teardownQueue[:]
        del _teardownRunning[:]


def _TearDownOne(window):
    if getattr(window, "_SelfDestroyed", False):
        return
    window._SelfDestroyed = True
    for (name, value) in list(vars(window).items()):
        if value and DestroyValue(value):
            setattr(window, name, MakeEmptyValue(value))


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
    return [(0, localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_ATTR)] + settings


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
    if zave > PRICE_MAX or cheque > PRICE_MAX:
        dbg.TraceError("offline shop: a price above {} is refused".format(PRICE_MAX))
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
            self.questionDialog.SetAcceptText(localeInfo.ZUBSHOP_QUESTION_DIALOG_CONTINUE_TEXT)
            self.questionDialog.SetCancelText(localeInfo.ZUBSHOP_QUESTION_DIALOG_CANCEL_TEXT)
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
            self.moneyInputDialog.SetTitle(localeInfo.ZUBSHOP_MONEY_INPUT_DIALOG_TITLE)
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
        if not hasattr(self, "itemToolTip"):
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


class ZubrakShopListBoard(ZubshopBoardWithTitleBar):
    def _SettingUpBoard(self):
        self.SetCloseEvent(self.Close if hasattr(self, "Close") else self.Hide)
        (screenWidth, screenHeight) = GetScreenSize()
        self.SetPosition(screenWidth // 2 + 20 - (self.GetWidth() - 200), screenHeight // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopListBoard(self):
        width = self.GetWidth()
        height = self.GetHeight()
        self.boardBox = self.CreateWidget(ui.ExpandedImageBox, 8, 31)
        self.boardBox.LoadImage("zubshop/lite/list_box.png")
        boxWidth = self.boardBox.GetWidth()
        boxHeight = self.boardBox.GetHeight()
        if boxWidth > 0 and boxHeight > 0:
            self.boardBox.SetScale(float(width - 32) / boxWidth, float(height - 40) / boxHeight)
        self.boardBox.SetMouseWheelEvent(ui.__mem_func__(self._OnListMouseWheel))
        self.elementScrollbar = self.CreateWidget(ui.ScrollBar, width - 21, 32)
        self.elementScrollbar.SetScrollBarSize(height - 40)
        self.elementScrollbar.SetScrollEvent(ui.__mem_func__(self._RefreshElements))
        self.emptyHeader = self.CreateWidget(ui.TextLine, width // 2, height // 2 - 10)
        self.emptyHeader.SetFontName("Tahoma:12")
        self.emptyHeader.SetPackedFontColor(0xFFFFFFFF)
        self.emptyHeader.SetHorizontalAlignCenter()
        self.emptyHeader.SetVerticalAlignCenter()
        self.emptyHeader.SetText(localeInfo.ZUBSHOP_GENERIC_LIST_EMPTY_HEADER)
        self.views = []
        self.elements = []
        self.viewCount = 0

    _LoadZubrakShopListBoard2 = _LoadZubrakShopListBoard

    def _MakeRows(self, rowClass, count, x, gap):
        self.viewCount = count
        self.views = []
        for i in range(count):
            row = self.CreateWidget(rowClass, parent=self.boardBox)
            row.SetPosition(x, 7 + i * (row.GetHeight() + gap))
            self.views.append(row)

    def _MakeListElements(self, rowClass, count):
        self._MakeRows(rowClass, count, 9, 2)

    def _MakeListElements2(self, rowClass, count):
        self._MakeRows(rowClass, count, 7, 3)

    def SetElements(self, elements):
        self.elements = elements
        if len(elements) <= self.viewCount:
            self.elementScrollbar.SetPos(0)
            self.elementScrollbar.Hide()
        else:
            self.elementScrollbar.Show()
        self._RefreshElements()
        if self.views:
            self.elementScrollbar.UpdateScrollbarLenght((self.views[0].GetHeight() + 2) * len(elements))
        if elements:
            self.emptyHeader.Hide()
        else:
            self.emptyHeader.Show()

    def _RefreshElements(self):
        elements = getattr(self, "elements", None) or []
        start = int(max(len(elements) - self.viewCount, 0) * self.elementScrollbar.GetPos())
        for (i, row) in enumerate(self.views):
            if start + i < len(elements):
                row.Setup(elements[start + i])
                row.Show()
            else:
                row.Hide()

    def _OnListMouseWheel(self, delta):
        if self.elementScrollbar.IsShow():
            if delta < 0:
                self.elementScrollbar.OnDown()
            else:
                self.elementScrollbar.OnUp()
        return True


class ScrollBarBrown(ui.Window):
    SCROLLBAR_WIDTH = 10
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2
    ADRESS_GUI = "scrollbar_ex/"

    class MiddleBar(ui.DragButton):
        ADRESS_GUI = "scrollbar_ex/"

        def __init__(self):
            ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("scrollbar_middlebar")

        def _Piece(self, name, x=0, y=0):
            piece = ui.ExpandedImageBox()
            piece.SetParent(self)
            piece.AddFlag("not_pick")
            piece.LoadImage(self.ADRESS_GUI + name)
            piece.SetPosition(x, y)
            piece.Show()
            return piece

        def MakeImage(self):
            self.top = self._Piece("scrollbar_top.tga")
            self.topScale = self._Piece("scrollbar_scale.tga", 0, self.top.GetHeight())
            self.bottom = self._Piece("scrollbar_bottom.tga")
            self.bottomScale = self._Piece("scrollbar_scale.tga")
            self.middle = self._Piece("scrollbar_mid.tga")

        def SetSize(self, height):
            minimum = self.top.GetHeight() + self.bottom.GetHeight() + self.middle.GetHeight()
            if height <= minimum:
                height = minimum
            ui.DragButton.SetSize(self, 10, height)
            a = (height - minimum) // 2
            e = 1 if (height - minimum) % 2 else 0
            self.topScale.SetRenderingRect(0, 0, 0, a - 1)
            self.middle.SetPosition(0, self.top.GetHeight() + a)
            self.bottomScale.SetPosition(0, self.middle.GetLocalPosition()[1] + self.middle.GetHeight())
            self.bottomScale.SetRenderingRect(0, 0, 0, a - 1 + e)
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
        self.scrollStep = 0.2
        self.SetWindowName("NONAME_ScrollBar")

    def _TrackImage(self, name):
        image = ui.ExpandedImageBox()
        image.SetParent(self)
        image.AddFlag("not_pick")
        image.LoadImage(self.ADRESS_GUI + name)
        image.Show()
        return image

    def CreateScrollBar(self):
        self.topImage = self._TrackImage("scroll_top.tga")
        self.bottomImage = self._TrackImage("scroll_bottom.tga")
        self.middleImage = self._TrackImage("scroll_mid.tga")
        self.middleImage.SetPosition(0, self.topImage.GetHeight())
        self._middleNaturalHeight = self.middleImage.GetHeight()
        middleBar = self.MiddleBar()
        middleBar.SetParent(self)
        middleBar.SetMoveEvent(ui.__mem_func__(self.OnMove))
        middleBar.Show()
        middleBar.MakeImage()
        middleBar.SetSize(12)
        self.middleBar = middleBar

    def Destroy(self):
        self.eventScroll = None
        self.eventArgs = None

    def SetScrollEvent(self, event, *args):
        self.eventScroll = event
        self.eventArgs = args

    def _Travel(self):
        return self.GetHeight() - 2 * self.SCROLL_BTN_YDIST

    def SetMiddleBarSize(self, pageScale):
        self.middleBar.SetSize(int(pageScale * float(self._Travel())))
        self.pageSize = self._Travel() - self.middleBar.GetHeight()

    def SetScrollBarSize(self, height):
        self.SetSize(self.SCROLLBAR_WIDTH, height)
        travel = height - 2 * self.SCROLL_BTN_YDIST
        self.pageSize = travel - self.middleBar.GetHeight()
        natural = float(self._middleNaturalHeight)
        self.middleImage.SetRenderingRect(0, 0, 0, (travel - natural) / natural)
        self.bottomImage.SetPosition(0, height - self.bottomImage.GetHeight())
        self.middleBar.SetRestrictMovementArea(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST,
                                               self.middleBar.GetWidth(), travel)
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, self.SCROLL_BTN_YDIST)

    def SetScrollStep(self, step):
        self.scrollStep = step

    def GetScrollStep(self):
        return self.scrollStep

    def GetPos(self):
        return self.curPos

    def OnUp(self):
        self.SetPos(self.curPos - self.scrollStep)

    def OnDown(self):
        self.SetPos(self.curPos + self.scrollStep)

    def SetPos(self, pos, moveEvent=True):
        if not pos > 0.0:
            pos = 0.0
        if not pos < 1.0:
            pos = 1.0
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(float(self.pageSize) * float(pos)) + self.SCROLL_BTN_YDIST)
        if moveEvent == True:
            self.OnMove()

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
        (x, y) = self.GetMouseLocalPosition()
        self.SetPos(float(y) / float(self.GetHeight()), True)

    def LockScroll(self):
        self.lockFlag = True

    def UnlockScroll(self):
        self.lockFlag = False

    if app.ENABLE_MOUSEWHEEL_EVENT:
        def OnMouseWheel(self, delta):
            if delta > 0:
                self.SetPos(self.curPos - self.scrollStep / 4)
                return True
            if delta < 0:
                self.SetPos(self.curPos + self.scrollStep / 4)
                return True
            return False

    def UpdateScrollbarLenght(self, totalHeight):
        if totalHeight <= self.GetHeight():
            self.middleBar.SetSize(self._Travel())
            self.pageSize = 0
            return
        self.SetMiddleBarSize(float(self._Travel()) / float(totalHeight))
