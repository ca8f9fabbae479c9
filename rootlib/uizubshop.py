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
import _py2compat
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
_BOUND_FOR_THE_BOARDS = (locale,)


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
        # A proxy whose target is gone cannot even be tested for truth; it is dropped first.
        if IsProxy(value):
            setattr(window, name, None)
        elif value and DestroyValue(value):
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


class ZubrakShopSafeboxBoard(ZubshopBoardWithTitleBar):
    GRID_COLUMNS = zubshop.SAFEBOX_GRID_WIDTH
    GRID_ROWS = zubshop.SAFEBOX_GRID_HEIGHT
    PAGE_COUNT = zubshop.SAFEBOX_PAGE_COUNT
    # One confirmation claims the items numbered 0 to this one; the rest need another.
    _CLAIM_ALL_LAST = 150

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        self.items = {}
        self._SettingUpBoard()
        self._LoadZubrakShopSafeboxBoard()

    def _SettingUpBoard(self):
        (width, height) = GetScreenSize()
        self.SetSize(317, 463)
        self.SetTitleName(localeInfo.ZUBSHOP_SAFEBOX_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 - self.GetWidth(), height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopSafeboxBoard(self):
        self.slotBox = self.CreateWidget(ui.ImageBox, 8, 30)
        self.slotBox.LoadImage("zubshop/lite/safebox/slot_box.png")
        self.slotWindow = self.CreateWidget(ui.GridSlotWindow, 7, 7, parent=self.slotBox)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.SetOverInItemEvent(ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(self._OnClickItemSlot))
        self.moneyBox = self.CreateWidget(ui.ImageBox, 8, 400)
        self.moneyBox.LoadImage("zubshop/lite/safebox/money_box.png")
        self.moneyText = self.CreateWidget(ui.TextLine, 40, 6, parent=self.moneyBox)
        self.moneyText.SetFontName("Tahoma:12")
        self.moneyText.SetPackedFontColor(0xFFFFFFFF)
        self.moneyText.SetText(localeInfo.NumberToString(2147483648))
        (x, _) = self.moneyBox.GetLocalPosition()
        self.moneyClaimButton = self.CreateWidget(ui.Button, x + self.moneyBox.GetWidth() - 214, 429)
        self.moneyClaimButton.SetUpVisual("zubshop/lite/safebox/buttons/claim_money/default.png")
        self.moneyClaimButton.SetDownVisual("zubshop/lite/safebox/buttons/claim_money/default.png")
        self.moneyClaimButton.SetOverVisual("zubshop/lite/safebox/buttons/claim_money/hover.png")
        self.moneyClaimButton.SetToolTipText(localeInfo.ZUBSHOP_SAFEBOX_CLAIM_MONEY_BUTTON_TEXT)
        self.moneyClaimButton.SetEvent(ui.__mem_func__(self._OnClickClaimMoneyButton))
        self.selectPageButtons = []
        for i in range(self.PAGE_COUNT):
            self.selectPageButtons.append(_PageButton(self, 184 + 43 * i, 429, i))
        self.itemsClaimButton = self.CreateWidget(ui.Button, 2 * self.PAGE_COUNT + 2, 429)
        self.itemsClaimButton.SetUpVisual("zubshop/lite/safebox/buttons/claim_items/default.png")
        self.itemsClaimButton.SetDownVisual("zubshop/lite/safebox/buttons/claim_items/default.png")
        self.itemsClaimButton.SetOverVisual("zubshop/lite/safebox/buttons/claim_items/hover.png")
        self.itemsClaimButton.SetToolTipText(localeInfo.ZUBSHOP_SAFEBOX_CLAIM_ITEMS_BUTTON_TEXT)
        self.itemsClaimButton.SAFE_SetEvent(self._OnClickClaimAllItemsButton)
        self._OnSelectPage(0)

    def _PageSize(self):
        return self.GRID_COLUMNS * self.GRID_ROWS

    def Open(self):
        self.SetTop()
        if self.IsShow():
            return
        zubshop.SendSafeboxOpen()

    def Setup(self, zave, items):
        if not self.IsShow():
            self.Show()
            self.SetTop()
        self.moneyText.SetText(localeInfo.NumberToString(zave))
        self._RefreshItems(items)

    def AddItem(self, item):
        self._RefreshItems(list(self.items.values()) + [item])

    def RemoveItem(self, itemid):
        self._RefreshItems([record for record in self.items.values() if record["id"] != itemid])

    def Close(self):
        zubshop.SendSafeboxClose()
        self.Hide()

    def _OnSelectPage(self, num):
        for button in self.selectPageButtons:
            button.Enable()
        self.selectPageButtons[num].Disable()
        self.currentPage = num
        self._RefreshPage()

    def _RefreshItems(self, items):
        self.items = {record["cell"]: record for record in items}
        self._RefreshPage()

    def _RefreshPage(self):
        n = self._PageSize()
        start = n * self.currentPage
        for cell in range(start, start + n):
            record = self.items.get(cell)
            if record:
                self.slotWindow.SetItemSlot(cell - start, record["vnum"], _ShownCount(record["count"]))
            else:
                self.slotWindow.ClearSlot(cell - start)
        self.slotWindow.RefreshSlot()

    def _ShowToolTipOnItemSlot(self, slot):
        record = self.items.get(slot + self.currentPage * self._PageSize())
        if not record:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(record["vnum"], record["sockets"], record["attrs"], transmutation=_Transmutation(record))
        tooltip.AppendTextLine(localeInfo.ZUBSHOP_SAFEBOX_CLAIM_ITEM_TOOLTIP)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickItemSlot(self, cell):
        record = self.items.get(cell + self.currentPage * self._PageSize())
        if record:
            zubshop.SendSafeboxGetItem(record["id"])

    def _OnClickClaimAllItemsButton(self):
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_SAFEBOX_CLAIM_ALL_ITEMS_QUESTION, self._OnAcceptClaimAllItemsQuestion)

    def _OnAcceptClaimAllItemsQuestion(self):
        self.questionDialog.Hide()
        for (number, record) in enumerate(list(self.items.values())):
            zubshop.SendSafeboxGetItem(record["id"])
            if number >= self._CLAIM_ALL_LAST:
                break

    def _OnClickClaimMoneyButton(self):
        zubshop.SendSafeboxGetValutes()


def _PageButton(board, x, y, page):
    """A page button of the safebox or a shop: its number as a Roman caption, the chosen page's
    button shown disabled."""
    button = board.CreateWidget(ui.Button, x, y)
    button.SetUpVisual("zubshop/new/number_d.png")
    button.SetDownVisual("zubshop/new/number_n.png")
    button.SetOverVisual("zubshop/new/number_h.png")
    button.SetDisableVisual("zubshop/new/number_n.png")
    button.SetText(RomeNumber(page + 1))
    button.SAFE_SetEvent(board._OnSelectPage, page)
    return button


class ZubrakCreateAuctionDialog(ZubshopBoardWithTitleBar):
    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        self._LoadZubrakCreateAuctionDialog()
        self._InsertedItem = None
        self._ItemInfo = None

    def _LoadZubrakCreateAuctionDialog(self):
        self._SettingUpBoard()
        width = self.GetWidth()
        height = self.GetHeight()
        self.slot = self.CreateWidget(ui.GridSlotWindow, width // 2 - 15, 42)
        self.slot.ArrangeSlot(0, 1, 3, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetSelectEmptySlotEvent(ui.__mem_func__(self._OnClickEmptySlot))
        self.slot.SetSelectItemSlotEvent(ui.__mem_func__(self._OnClickItemSlot))
        self.slot.SetOverInItemEvent(ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slot.SetOverOutItemEvent(ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.proceedButton = self.CreateWidget(ui.Button, width // 2 - 51, height - 40)
        self.proceedButton.SetUpVisual("zubshop/lite/auction/raise_button/default.png")
        self.proceedButton.SetDownVisual("zubshop/lite/auction/raise_button/default.png")
        self.proceedButton.SetOverVisual("zubshop/lite/auction/raise_button/hover.png")
        self.proceedButton.SetText(localeInfo.ZUBSHOP_ACUTION_CREATE_CREATE_BUTTON)
        self.proceedButton.ButtonText.SetPosition(self.proceedButton.GetWidth() // 2,
                                                  self.proceedButton.GetHeight() // 2 - 1)
        self.proceedButton.SAFE_SetEvent(self._OnClickCreateAuction)

    def _SettingUpBoard(self):
        self.SetSize(145, 191)
        self.SetTitleName(localeInfo.ZUBSHOP_AUCTION_CREATE_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        (width, height) = GetScreenSize()
        self.SetPosition(width // 2 - self.GetWidth() // 2, height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _Reset(self):
        for cell in range(3):
            self.slot.ClearSlot(cell)
        self.slot.RefreshSlot()
        if hasattr(self, "moneyInputDialog"):
            self.moneyInputDialog.SoftClose()
        self._InsertedItem = None
        self._ItemInfo = None

    def _OnClickEmptySlot(self, slot):
        if self._InsertedItem is not None:
            return
        controller = mouse.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        itemIndex = controller.GetAttachedItemIndex()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if slotType not in _InventorySlotTypes():
            return
        window = player.SlotTypeToInvenType(slotType)
        if itemIndex != player.ITEM_MONEY:
            self.InsertItemInSlot(window, slotNumber)

    def _OnClickItemSlot(self, slot):
        if mouse.mouseController.isAttached():
            return
        self._Reset()

    def _ShowToolTipOnItemSlot(self, slot):
        if self._InsertedItem is None:
            return
        (win, pos) = self._InsertedItem
        tooltip = self.GetToolTip()
        tooltip.SetInventoryItem(pos, win)
        tooltip.AppendTextLine(localeInfo.ZUBSHOP_AUCTION_CREATE_REMOVE_ITEM)

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickCreateAuction(self):
        self.OpenMoneyInputDialog(self._OnAcceptStartingPriceInput, nocheque=1)
        if app.EXTEND_ZUBSHOP_ULTIMATE and self._ItemInfo is not None:
            (vnum, count, _) = self._ItemInfo
            zubshop.SendPriceAverageRequest(vnum, count)
            self.moneyInputDialog.SetPriceAverage(-1)

    def _OnAcceptStartingPriceInput(self):
        text = self.moneyInputDialog.GetText().lower().replace("k", "000")
        self.moneyInputDialog.SoftClose()
        if not text or not all("0" <= letter <= "9" for letter in text) or int(text) > PRICE_MAX:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        if self._InsertedItem is None:
            return None
        (win, pos) = self._InsertedItem
        self.Close()
        zubshop.SendAuctionCreate(win, pos, int(text))
        return True

    def InsertItemInSlot(self, win, pos):
        vnum = player.GetItemIndex(win, pos)
        count = player.GetItemCount(win, pos)
        item.SelectItem(vnum)
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
            return
        self._InsertedItem = (win, pos)
        self._ItemInfo = (vnum, count, GetInventoryItemHash(win, pos))
        self.slot.SetItemSlot(0, vnum, _ShownCount(count))
        self.slot.RefreshSlot()

    def Open(self):
        self._Reset()
        self.Show()
        self.SetTop()
        if app.EXTEND_ZUBSHOP_PRO:
            player.RefreshInventory()

    def Close(self):
        self.Hide()
        if app.EXTEND_ZUBSHOP_PRO:
            player.RefreshInventory()

    def OnUpdate(self):
        if self._ItemInfo is None:
            return
        (win, pos) = self._InsertedItem
        (vnum, count, hash) = self._ItemInfo
        if vnum != player.GetItemIndex(win, pos):
            self._Reset()
        elif count != player.GetItemCount(win, pos):
            self._Reset()
        elif hash != GetInventoryItemHash(win, pos):
            self._Reset()


def _InventorySlotTypes():
    if app.QEL_ENABLE_SPECIAL_STORAGE:
        return (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, player.SLOT_TYPE_INVENTORY, player.SLOT_TYPE_UPGRADE_INVENTORY,
                player.SLOT_TYPE_BOOK_INVENTORY, player.SLOT_TYPE_STONE_INVENTORY, player.SLOT_TYPE_CHANGE_INVENTORY,
                player.SLOT_TYPE_GIFTBOX_INVENTORY)
    return (player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, player.SLOT_TYPE_INVENTORY)


def _TotalPrice(data):
    return data["price"] + data.get("cheque", 0) * ZAVE_PER_CHEQUE


def _PriceText(data):
    if ENABLE_CHEQUE_SYSTEM:
        text = ""
        if data["price"] != 0:
            text += localeInfo.NumberToMoneyString(data["price"])
        if data.get("cheque", 0) != 0:
            if text:
                text += ", "
            text += localeInfo.NumberToCheque(data["cheque"])
        return text
    return localeInfo.NumberToMoneyString(data["price"])


def _NameWithCount(data):
    item.SelectItem(data["vnum"])
    name = item.GetItemName()
    if data["count"] > 1:
        name += "({})".format(data["count"])
    return name


def _Transmutation(data):
    return data.get("transmutation", 0) if app.QEL_ENABLE_CHANGELOOK_SYSTEM else 0


def _ShownCount(count):
    return count if count > 1 else 0


def _PriceAverageLine(priceAverage):
    if priceAverage == 0:
        return localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE
    # The common money dialog fills this same text with "%s"; a locale may write it either way.
    text = localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_VALUE
    amount = localeInfo.NumberToMoneyString(priceAverage)
    if "{}" in text:
        return text.format(amount)
    if "%s" in text:
        return text % (amount,)
    return text


def _PlayerCheques():
    # The engine has no second currency (its switch is off and it keeps no cheque points), so it
    # offers no player.GetCheque: a player then holds no cheques.
    return getattr(player, "GetCheque", lambda: 0)()


def _OfferRefusal(gold, cheque, price, cheques):
    """The popup text of an offer the client refuses, or None for an offer it sends."""
    if ENABLE_CHEQUE_SYSTEM:
        offer = gold + cheque * ZAVE_PER_CHEQUE
        total = price + cheques * ZAVE_PER_CHEQUE
    else:
        offer = gold
        total = price
    if offer >= total:
        return localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_LOWER_THAN_PRICE
    if offer < total * MIN_OFFER_PCT // 100:
        return localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_HIGHER_THAN_PCT_OF_PRICE.format(MIN_OFFER_PCT)
    if gold > player.GetElk() or (ENABLE_CHEQUE_SYSTEM and cheque > _PlayerCheques()):
        return localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_NOT_ENOUGH_MONEY
    return None


# Offers below this total take no offers at all.
_MIN_OFFERED_PRICE = 10000


class ZubrakShopAuctionOfferView(ZubrakShopWindow):
    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopAuctionOfferView()

    def _LoadZubrakShopAuctionOfferView(self):
        self.background = self.CreateWidget(ui.ImageBox)
        self.background.LoadImage("zubshop/lite/auction/offer_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.nameText = self.CreateWidget(ui.TextLine, 28, 5)
        self.nameText.SetPackedFontColor(0xFFFFFFFF)
        self.nameText.SetFontName("Tahoma:12")
        self.datetimeText = self.CreateWidget(ui.TextLine, 181, 5)
        self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText.SetHorizontalAlignCenter()
        self.moneyText = self.CreateWidget(ui.TextLine, 269, 5)
        self.moneyText.SetPackedFontColor(0xFFFFFFFF)

    def Setup(self, pos, data):
        (name, moment, price) = (data["buyername"], data["datetime"], data["price"])
        self.nameText.SetText("{}. {}".format(pos, name))
        self.datetimeText.SetText(DatetimeFormat(moment) or "")
        self.moneyText.SetText(localeInfo.NumberToString(price))
        self.Show()


class _AuctionOfferList(object):
    """What the owner's and the guest's auction boards share: the item slot, the offers list of
    six rows newest first, the time left and the smallest acceptable next offer."""

    def _LoadAuctionInfo(self, scrollbarX):
        self.infoBox = self.CreateWidget(ui.ImageBox, 8, 30)
        self.infoBox.LoadImage("zubshop/lite/auction/info_box.png")
        self.infoBox.SetMouseWheelEvent(ui.__mem_func__(self._MouseWheelScrollOffers))
        self.minRaiseText = self.CreateWidget(ui.TextLine, 471, 185, parent=self.infoBox)
        self.minRaiseText.SetPackedFontColor(0xFFFFFFFF)
        self.minRaiseText.SetHorizontalAlignRight()
        self.durationText = self.CreateWidget(ui.TextLine, 141, 185, parent=self.infoBox)
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        self.slot = self.CreateWidget(ui.GridSlotWindow, 36, 43, size=(32, 98), parent=self.infoBox)
        self.slot.ArrangeSlot(0, 1, 3, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetOverInItemEvent(ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(ui.__mem_func__(self._OverOutItem))
        self.offerScrollbar = self.CreateWidget(ui.ScrollBar, scrollbarX, 4, parent=self.infoBox)
        self.offerScrollbar.SetScrollBarSize(self.infoBox.GetHeight() - 35)
        self.offerScrollbar.SetScrollEvent(ui.__mem_func__(self._ScrollOffers))

    def _LoadOfferViews(self):
        self.offerViews = []
        for i in range(self.OFFER_VIEW_COUNT):
            self.offerViews.append(self.CreateWidget(ZubrakShopAuctionOfferView, 115, 6 + self.OFFER_VIEW_HEIGHT * i,
                                                     parent=self.infoBox))

    def _ShowAuctionItem(self, data):
        self.durationText.SetText(localeInfo.SecondToDHM(data["duration"] * 60))
        vnum = data["vnum"]
        count = _ShownCount(data["count"])
        item.SelectItem(vnum)
        rows = item.GetItemSize()[1]
        self.slot.ArrangeSlot(0, 1, rows, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetItemSlot(0, vnum, count)

    def SetOffers(self, offers):
        self.offers = sorted(offers, key=lambda offer: offer["datetime"], reverse=True)
        self._UpdateScrollbarState()
        self._RefreshOffers()
        self.RefreshMinRaise()

    def SetDuration(self, duration):
        self.durationText.SetText(localeInfo.SecondToDHM(duration * 60))

    def _GetMinRaise(self):
        if not self.offers:
            return self.auctionInfo["price"]
        best = max(offer["price"] for offer in self.offers)
        if best < 1000:
            return best + 1000
        return best * (100 + AUCTION_MIN_RAISE_PERCENTAGE) // 100

    def RefreshMinRaise(self):
        self.minRaise = self._GetMinRaise()
        self.minRaiseText.SetText(localeInfo.ZUBSHOP_AUCTION_MIN_BID + "  " + localeInfo.NumberToString(self.minRaise))

    def _UpdateScrollbarState(self):
        self.offerScrollbar.SetPos(0)
        if len(self.offers) <= self.OFFER_VIEW_COUNT:
            self.offerScrollbar.Hide()
        else:
            self.offerScrollbar.Show()

    def _RefreshOffers(self):
        n = len(self.offers)
        start = int(max(n - self.OFFER_VIEW_COUNT, 0) * self.offerScrollbar.GetPos())
        end = start + min(n, self.OFFER_VIEW_COUNT)
        for (i, view) in enumerate(self.offerViews):
            k = start + i
            if k >= end:
                view.Hide()
            else:
                view.Setup(k + 1, self.offers[k])
        self.offerScrollbar.UpdateScrollbarLenght(self.OFFER_VIEW_HEIGHT * n)

    def _ScrollOffers(self):
        if self.offerScrollbar.IsShow():
            self._RefreshOffers()

    def _MouseWheelScrollOffers(self, delta):
        if self.offerScrollbar.IsShow():
            if delta < 0:
                self.offerScrollbar.OnDown()
            else:
                self.offerScrollbar.OnUp()
        return True

    def _OverInItem(self, slot):
        data = self.auctionInfo
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=_Transmutation(data))
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(_PriceAverageLine(data["priceavg"]))
        tooltip.ShowToolTip()

    def _OverOutItem(self, slot=0):
        self.GetToolTip().HideToolTip()


class ZubrakShopAuctionOwnerBoard(_AuctionOfferList, ZubshopBoardWithTitleBar):
    OFFER_VIEW_COUNT = 6
    OFFER_VIEW_HEIGHT = 28

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopAuctionOwnerBoard()

    def _SettingUpBoard(self):
        (width, height) = GetScreenSize()
        self.SetSize(517, 243)
        self.SetTitleName(localeInfo.ZUBSHOP_AUCTION_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 + self.GetWidth() - 775, height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopAuctionOwnerBoard(self):
        self._LoadAuctionInfo(483)
        self.cancelAuctionButton = self.CreateWidget(ui.Button, 8, self.GetHeight() - 33)
        self.cancelAuctionButton.SetUpVisual("zubshop/lite/auction/cancel_button/default.png")
        self.cancelAuctionButton.SetDownVisual("zubshop/lite/auction/cancel_button/default.png")
        self.cancelAuctionButton.SetOverVisual("zubshop/lite/auction/cancel_button/hover.png")
        self.cancelAuctionButton.SetText(localeInfo.ZUBSHOP_ACUTION_CANCEL_AUCTION_BUTTON)
        self.cancelAuctionButton.SAFE_SetEvent(self._OnClickCancelAuction)
        self._LoadOfferViews()

    def Setup(self, data):
        self.auctionInfo = data
        self._ShowAuctionItem(data)
        self.SetOffers(data["offers"])
        if not self.IsShow():
            self.Show()
            self.SetTop()

    def _OnClickCancelAuction(self):
        if self.auctionInfo["offers"]:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_AUCTION_CANNOT_CANCEL)
            return
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_AUCTION_CANCEL_AUCTION_QUESTION, self._OnAcceptCancelAuction)

    def _OnAcceptCancelAuction(self):
        zubshop.SendMyAuctionCancel()
        self.questionDialog.Close()
        self.Close()

    def Open(self):
        zubshop.SendMyAuctionOpen()

    def Close(self):
        self.Hide()
        zubshop.SendMyAuctionClose()


class ZubrakShopListBoard(ZubshopBoardWithTitleBar):
    def _SettingUpBoard(self):
        self.SetCloseEvent(self.Close if hasattr(self, "Close") else self.Hide)
        (screenWidth, screenHeight) = GetScreenSize()
        self.SetPosition(screenWidth // 2 + 20 - (self.GetWidth() - 200), screenHeight // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadListBox(self, boxWidth, scrollbarX):
        width = self.GetWidth()
        height = self.GetHeight()
        self.boardBox = self.CreateWidget(ui.ExpandedImageBox, 8, 31)
        self.boardBox.LoadImage("zubshop/lite/list_box.png")
        self.boardBox.SetScale(float(boxWidth) / self.boardBox.GetWidth(), float(height - 40) / self.boardBox.GetHeight())
        self.boardBox.SetMouseWheelEvent(ui.__mem_func__(self._MouseWheelScrollElements))
        self.elementScrollbar = self.CreateWidget(ui.ScrollBar, scrollbarX, 32)
        self.elementScrollbar.SetScrollBarSize(self.boardBox.GetHeight())
        self.elementScrollbar.SetScrollEvent(ui.__mem_func__(self._ScrollElements))
        self.emptyHeader = self.CreateWidget(ui.TextLine, width // 2, height // 2 - 10)
        self.emptyHeader.SetFontName("Tahoma:12")
        self.emptyHeader.SetPackedFontColor(0xFFFFFFFF)
        self.emptyHeader.SetHorizontalAlignCenter()
        self.emptyHeader.SetVerticalAlignCenter()
        self.emptyHeader.SetText(localeInfo.ZUBSHOP_GENERIC_LIST_EMPTY_HEADER)

    def _LoadZubrakShopListBoard(self):
        self._LoadListBox(self.GetWidth() - 32, self.GetWidth() - 21)

    def _LoadZubrakShopListBoard2(self):
        self._LoadListBox(self.GetWidth() - 30, self.GetWidth() - 20)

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
        self._UpdateScrollbarState()
        self._RefreshElements()
        if elements:
            self.emptyHeader.Hide()
        else:
            self.emptyHeader.Show()

    def _RefreshElements(self):
        elements = self.elements
        hidden = max(len(elements) - self.viewCount, 0)
        start = int(hidden * self.elementScrollbar.GetPos())
        end = start + min(len(elements), self.viewCount)
        for (i, row) in enumerate(self.views):
            if start + i >= end:
                row.Hide()
            else:
                row.Setup(elements[start + i])
                row.Show()
        self.elementScrollbar.UpdateScrollbarLenght((self.views[0].GetHeight() + 2) * len(elements))

    def _UpdateScrollbarState(self):
        if len(self.elements) <= self.viewCount:
            self.elementScrollbar.SetPos(0)
            self.elementScrollbar.Hide()
        else:
            self.elementScrollbar.Show()

    def _ScrollElements(self):
        if self.elementScrollbar.IsShow():
            self._RefreshElements()

    def _MouseWheelScrollElements(self, delta):
        if self.elementScrollbar.IsShow():
            if delta < 0:
                self.elementScrollbar.OnDown()
            else:
                self.elementScrollbar.OnUp()
        return True


class ZubrakShopOfferView(ZubrakShopWindow):
    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopOfferView()

    def _LoadZubrakShopOfferView(self):
        self.background = self.CreateWidget(ui.ExpandedImageBox)
        self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.itemName = self.CreateWidget(ui.TextLine, 60, 11)
        self.itemName.SetPackedFontColor(0xFFFFFFFF)
        self.sellerName = self.CreateWidget(ui.TextLine, 78, 35)
        self.duration = self.CreateWidget(ui.TextLine, 226, 35)
        self.price = self.CreateWidget(ui.TextLine, 78, 58)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.priceAverage = self.CreateWidget(ui.TextLine, 322, 58)
            self.priceAverage.SetHorizontalAlignRight()
        self.acceptOfferButton = self.CreateWidget(ui.Button, 261, 84)
        self.acceptOfferButton.SetUpVisual("zubshop/lite/search_shop/buy_button/default.png")
        self.acceptOfferButton.SetDownVisual("zubshop/lite/search_shop/buy_button/default.png")
        self.acceptOfferButton.SetOverVisual("zubshop/lite/search_shop/buy_button/hover.png")
        self.acceptOfferButton.SAFE_SetEvent(self._OnClickAcceptOffer)
        self.acceptOfferButton.SetText(localeInfo.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_BUTTON_TEXT)
        self.cancelOfferButton = self.CreateWidget(ui.Button, 189, 84)
        self.cancelOfferButton.SetUpVisual("zubshop/lite/search_shop/offer_button/default.png")
        self.cancelOfferButton.SetDownVisual("zubshop/lite/search_shop/offer_button/default.png")
        self.cancelOfferButton.SetOverVisual("zubshop/lite/search_shop/offer_button/hover.png")
        self.cancelOfferButton.SAFE_SetEvent(self._OnClickCancelButton)
        self.cancelOfferButton.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_OFFER_BUTTON_TEXT)
        self.slot = self.CreateWidget(ui.GridSlotWindow, 9, 7)
        self.slot.ArrangeSlot(0, 1, 3, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetOverInItemEvent(ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(ui.__mem_func__(self._OverOutItem))

    def Setup(self, data):
        self.HideExclamationMark()
        if data["incoming"]:
            self.acceptOfferButton.Show()
            self.cancelOfferButton.SetText(localeInfo.ZUBSHOP_OFFER_LIST_DENY_OFFER_BUTTON_TEXT)
            self.cancelOfferButton.SetPosition(189, 84)
            self.background.LoadImage("zubshop/lite/offer_list/incoming_offer.png")
        else:
            self.acceptOfferButton.Hide()
            self.cancelOfferButton.SetText(localeInfo.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_BUTTON_TEXT)
            self.cancelOfferButton.SetPosition(261, 84)
            self.background.LoadImage("zubshop/lite/offer_list/outcoming_offer.png")
        itemData = data["item"]
        item.SelectItem(itemData["vnum"])
        self.itemName.SetText(item.GetItemName())
        self.sellerName.SetText(data["buyer_name"] if data["incoming"] else data["name"])
        self.duration.SetText(DatetimeFormat(data["datetime"]) or "")
        self.price.SetText(localeInfo.NumberToString(data["price"]))
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            if itemData["priceavg"] == 0:
                self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE_EMOJI)
            else:
                self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_EMOJI.format(
                    localeInfo.NumberToMoneyString(itemData["priceavg"])))
        count = _ShownCount(itemData["count"])
        self.slot.ArrangeSlot(0, 1, item.GetItemSize()[1], SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetItemSlot(0, itemData["vnum"], count)
        self.data = data
        self.itemData = itemData

    def _OverInItem(self, slot):
        data = self.itemData
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=_Transmutation(data))
        tooltip.ShowToolTip()

    def _OverOutItem(self):
        self.GetToolTip().HideToolTip()

    def _OnClickAcceptOffer(self):
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_QUESTION, self._OnAcceptOffer)

    def _OnClickCancelButton(self):
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_QUESTION, self._OnCancelOffer)

    def _OnAcceptOffer(self):
        self.questionDialog.Hide()
        zubshop.SendOfferAccept(self.data["id"])

    def _OnCancelOffer(self):
        self.questionDialog.Hide()
        zubshop.SendOfferCancel(self.data["id"], self.data["ownerid"])


class ZubrakShopOffersBoard(ZubrakShopListBoard):
    OFFER_VIEW_COUNT = 3

    def __init__(self):
        ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopOffersBoard()

    def _SettingUpBoard(self):
        self.SetSize(385, 393)
        self.SetTitleName(localeInfo.ZUBSHOP_OFFER_LIST_BOARD_TITLE)
        ZubrakShopListBoard._SettingUpBoard(self)

    def _LoadZubrakShopOffersBoard(self):
        self._LoadZubrakShopListBoard()
        self._MakeListElements2(ZubrakShopOfferView, self.OFFER_VIEW_COUNT)

    def Open(self):
        zubshop.SendOfferListRequest()

    def SetOffers(self, offers):
        self.offers = sorted(offers, key=lambda offer: offer["datetime"], reverse=True)
        self.SetElements(self.offers)
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        zubshop.SendOffersListClose()


if app.EXTEND_ZUBSHOP_PRO:
    class ZubrakShopNotificationView(ZubrakShopWindow):
        def __init__(self):
            ZubrakShopWindow.__init__(self)
            self._LoadZubrakShopNotificationView()

        def _LoadZubrakShopNotificationView(self):
            self.background = self.CreateWidget(ui.ImageBox, -1, 0)
            self.background.LoadImage("zubshop/pro/notification/notification_box.png")
            self.SetSize(self.background.GetWidth(), self.background.GetHeight())
            self.whatText = self.CreateWidget(ui.TextLine, 9, 5)
            self.whatText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText = self.CreateWidget(ui.TextLine, 394, 5)
            self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText.SetHorizontalAlignCenter()

        def Setup(self, data):
            def GetItemName(vnum):
                if vnum == 0:
                    return ""
                item.SelectItem(vnum)
                return item.GetItemName()

            def money():
                return localeInfo.NumberToMoneyString(int(data["format"]))

            def extractPriceString(format):
                if not ENABLE_CHEQUE_SYSTEM:
                    return localeInfo.NumberToMoneyString(int(format))
                parts = format.split("|")
                zave = int(parts[0])
                cheque = int(parts[1]) if len(parts) > 1 else 0
                text = ""
                if zave != 0:
                    text += localeInfo.NumberToMoneyString(zave)
                if cheque != 0:
                    if text:
                        text += ", "
                    text += localeInfo.NumberToCheque(cheque)
                return text

            self.data = data
            name = GetItemName(data["what"])
            kind = data["type"]
            who = data["who"]
            text = None
            if kind == zubshop.NOTIFICATION_SELLER_SELLER_SOLD_ITEM:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM.format(name, extractPriceString(data["format"]))
            elif kind == zubshop.NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM.format(name)
            elif kind == zubshop.NOTIFICATION_SELLER_SHOP_EXPIRED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED
            elif kind == zubshop.NOTIFICATION_SELLER_ITEM_EXPIRED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_ITEM_EXPIRED.format(name)
            elif kind == zubshop.NOTIFICATION_SELLER_AUCTION_NEW_OFFER:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_NEW_OFFER.format(name)
            elif kind == zubshop.NOTIFICATION_SELLER_AUCTION_EXPIRED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_EXPIRED.format(name)
            elif kind == zubshop.NOTIFICATION_SELLER_AUCTION_SOLD:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_SOLD.format(name, who, money())
            elif kind == zubshop.NOTIFICATION_SELLER_OFFER_CANCELLED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_OFFER_CANCELLED.format(name)
            elif kind == zubshop.NOTIFICATION_BUYER_OFFER_DENIED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_DENIED.format(money(), name)
            elif kind == zubshop.NOTIFICATION_BUYER_OFFER_ACCEPTED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_ACCEPTED.format(money(), name)
            elif kind == zubshop.NOTIFICATION_BUYER_OFFER_EXPIRED:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_EXPIRED.format(money(), name)
            elif kind == zubshop.NOTIFICATION_BUYER_AUCTION_BUY:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_BUY.format(name, money())
            elif kind == zubshop.NOTIFICATION_BUYER_AUCTION_RAISE:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_RAISE.format(who, name)
            elif kind == zubshop.NOTIFICATION_BUYER_AUCTION_LOST:
                text = localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_LOST.format(who, name, money())
            if text is not None:
                self.whatText.SetText(text)
            if app.EXTEND_ZUBSHOP_ULTIMATE and kind == zubshop.NOTIFICATION_SELLER_DECORATION_EXPIRED:
                self.whatText.SetText(localeInfo.ZUBSHOP_ULTIMATE_NOTIFICATION_SELLER_DECORATION_EXPIRED)
            self.datetimeText.SetText(DatetimeFormat(data["datetime"]) or "")
            if data["seen"]:
                self.HideExclamationMark()
            else:
                self.ShowExclamationMark()

    class ZubrakShopNotificationBoard(ZubrakShopListBoard):
        NOTIFICATION_VIEW_COUNT = 10

        def __init__(self):
            ZubrakShopListBoard.__init__(self)
            zubshop.LoadNotifications()
            self._SettingUpBoard()
            self._LoadZubrakShopNotificationBoard()

        def _SettingUpBoard(self):
            (width, height) = GetScreenSize()
            self.SetSize(484, 323)
            self.SetTitleName(localeInfo.ZUBSHOP_PRO_NOTIFICATION_BOARD_TITLE)
            ZubrakShopListBoard._SettingUpBoard(self)
            self.SetPosition((width - self.GetWidth()) // 2, (height - self.GetHeight()) // 2)

        def _LoadZubrakShopNotificationBoard(self):
            self._LoadZubrakShopListBoard2()
            self._MakeListElements(ZubrakShopNotificationView, self.NOTIFICATION_VIEW_COUNT)

        def SetNotifications(self, notifications):
            cached = zubshop.GetNotifications()
            last = len(notifications) - 1
            for (i, record) in enumerate(notifications):
                zubshop.RegisterNotification(record["type"], record["who"], record["what"], record["format"],
                                             record["datetime"], i == last)
            self.notifications = sorted(cached + list(notifications), key=lambda record: record["datetime"],
                                        reverse=True)
            self.SetElements(self.notifications)
            self.Show()
            self.SetTop()

        def Open(self):
            zubshop.SendNotificationListRequest()

        def Close(self):
            self.Hide()
            zubshop.SendNotificationListClose()


class ZubrakShopCounter(ZubrakShopWindow):
    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopCounter()

    def _LoadZubrakShopCounter(self):
        self.background = self.CreateWidget(ui.ImageBox, 2, 1)
        self.background.LoadImage("zubshop/lite/offer.tga")
        self.counter = self.CreateWidget(ui.TextLine, show=False)
        self.counter.SetOutline(1)
        self.counter.SetPackedFontColor(0xFFFFFFFF)
        self.counter.SetPosition(self.background.GetWidth() // 2, self.background.GetHeight() // 2 - 1)
        self.counter.SetHorizontalAlignCenter()
        self.counter.SetVerticalAlignCenter()

    def SetCounter(self, count):
        if count == 0:
            self.Hide()
            return
        self.counter.SetText(str(count) if count <= 9 else "9+")
        self.counter.Show()
        self.Show()


class ZubrakShopBusinessBoard(ZubshopBoardWithTitleBar):
    GRID_COLUMNS = zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = zubshop.SHOP_GRID_HEIGHT
    PAGE_SIZE = GRID_COLUMNS * GRID_ROWS
    if app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        self.isBusinessOpen = False
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.selectedPage = 0
        if app.EXTEND_ZUBSHOP_PRO:
            self.editedMarkedInfo = None
            self.editedMarkedTime = None
            self.editedMarkedColor = None
            self.removingItemList = []
        self._SettingUpBoard()
        self._LoadLinkedBoards()
        self._LoadShopBusinessWindow()
        zubshop.SetBusinessBoard(self)

    def __del__(self):
        ZubshopBoardWithTitleBar.__del__(self)
        # The engine holds the board without keeping it alive: its slot is cleared here, unless
        # Destroy did it already (a board collected late must not clear its successor's slot).
        if not ui._IsShuttingDown() and not self.__dict__.get("_unregistered"):
            zubshop.SetBusinessBoard(None)

    def Destroy(self):
        if not self.__dict__.get("_unregistered"):
            zubshop.SetBusinessBoard(None)
            self._unregistered = True
        ZubshopBoardWithTitleBar.Destroy(self)

    def _SettingUpBoard(self):
        self.SetSize(555, 402)
        self.SetTitleName(localeInfo.ZUBSHOP_BUSINESS_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetCenterPosition()
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadLinkedBoards(self):
        self.safeboxBoard = ZubrakShopSafeboxBoard()
        self.auctionBoard = ZubrakShopAuctionOwnerBoard()
        self.offersBoard = ZubrakShopOffersBoard()
        if app.EXTEND_ZUBSHOP_PRO:
            self.notificationBoard = ZubrakShopNotificationBoard()

    def _SideButton(self, x, y, stem, tooltip, event, parent=None, over=None):
        button = self.CreateWidget(ui.Button, x, y, parent=parent)
        button.SetUpVisual("zubshop/new/%s_n.png" % stem)
        button.SetDownVisual("zubshop/new/%s_d.png" % stem)
        button.SetOverVisual("zubshop/new/%s_h.png" % (over or stem))
        button.SetToolTipText(tooltip)
        button.ToolTipText.SetOutline(1)
        button.SAFE_SetEvent(event)
        return button

    def _LoadShopBusinessWindow(self):
        self.slotBox = self.CreateWidget(ui.ImageBox, 58, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if app.EXTEND_ZUBSHOP_ULTIMATE and constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.SetSelectEmptySlotEvent(ui.__mem_func__(self._OnClickEmptySlot))
        self.slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.slotWindow.SetUnselectItemSlotEvent(ui.__mem_func__(self._OnRightClickItemSlot))
        self.durationBox = self.CreateWidget(ui.ImageBox, 58, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        self.durationText.SetText("11d 22h 18m")
        self.durationExpiredIcon = self.CreateWidget(ui.ImageBox, 144, 0, parent=self.durationBox)
        self.durationExpiredIcon.LoadImage("zubshop/new/expired.png")
        self.durationIncreaseButton = self.CreateWidget(ui.Button, 164, 0, parent=self.durationBox)
        self.durationIncreaseButton.SetUpVisual("zubshop/new/pazar_kur_n.png")
        self.durationIncreaseButton.SetDownVisual("zubshop/new/pazar_kur_d.png")
        self.durationIncreaseButton.SetOverVisual("zubshop/new/pazar_kur_h.png")
        self.durationIncreaseButton.SetToolTipText(localeInfo.ZUBSHOP_BUSINESS_DURATION_INCREASE_BUTTON_TEXT)
        self.durationIncreaseButton.ToolTipText.SetOutline(1)
        self.durationIncreaseButton.SetEvent(ui.__mem_func__(self._OnClickDurationIncreaseButton))
        self.cancelShopButton = self._SideButton(464, 31, "kapat", localeInfo.ZUBSHOP_BUSINESS_CANCEL_SHOP_BUTTON_TEXT,
                                                 self._OnClickCancelShopButton)
        if app.EXTEND_ZUBSHOP_PRO:
            self.moveShopButton = self._SideButton(377, 31, "map", localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_BUTTON_TEXT,
                                                   self._OnClickMoveShopButton)
        self.safeboxOpenButton = self._SideButton(8, 31, "depo", localeInfo.ZUBSHOP_BUSINESS_SAFEBOX_OPEN_BUTTON_TEXT,
                                                  self.safeboxBoard.Toggle)
        self.privateOfferOpenButton = self._SideButton(8, 88, "teklif",
                                                       localeInfo.ZUBSHOP_BUSINESS_PRIVATE_OFFER_OPEN_BUTTON_TEXT,
                                                       self.offersBoard.Toggle, over="tekli")
        self.auctionOpenButton = self._SideButton(8, 145, "arttirma", localeInfo.ZUBSHOP_BUSINESS_AUCTION_OPEN_BUTTON_TEXT,
                                                  self.auctionBoard.Toggle)
        self.safeboxItemCounter = self.CreateWidget(ZubrakShopCounter, 25, 0, parent=self.safeboxOpenButton)
        self.privateOfferCounter = self.CreateWidget(ZubrakShopCounter, 25, 0, parent=self.privateOfferOpenButton)
        self.auctionOfferCounter = self.CreateWidget(ZubrakShopCounter, 25, 0, parent=self.auctionOpenButton)
        if app.EXTEND_ZUBSHOP_PRO:
            self.notificationOpenButton = self._SideButton(8, 202, "bildirim",
                                                           localeInfo.ZUBSHOP_PRO_BUSINESS_NOTIFICATION_OPEN_BUTTON_TEXT,
                                                           self.notificationBoard.Toggle)
            self.notificationCounter = self.CreateWidget(ZubrakShopCounter, 25, 0, parent=self.notificationOpenButton)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox = self.CreateWidget(ui.ImageBox, 247, 31)
            self.decorationBox.LoadImage("zubshop/ultimate/decoration_box.png")
            self.decorationTime = self.CreateWidget(ui.TextLine, 28, 6, parent=self.decorationBox)
            self.decorationTime.SetPackedFontColor(0xFFFFFFFF)
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(_PageButton(self, 248 + 43 * i, 31, i))

    # Opening and closing.

    def Open(self):
        self.isBusinessOpen = True
        zubshop.SendOpenShopOwner()
        if app.EXTEND_ZUBSHOP_PRO:
            player.RefreshInventory()

    def Close(self):
        self.isBusinessOpen = False
        self.Hide()
        zubshop.SendCloseMyShopBoard()
        if app.EXTEND_ZUBSHOP_PRO:
            player.RefreshInventory()

    def IsCreatingAuction(self):
        dialog = getattr(self, "createAuctionDialog", None)
        return bool(dialog and dialog.IsShow())

    def _ShowOpened(self):
        if not self.IsShow():
            self.Show()
            self.SetTop()
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
        if app.EXTEND_ZUBSHOP_PRO:
            player.RefreshInventory()

    def _ShowExpired(self):
        self.durationText.SetText(localeInfo.ZUBSHOP_BUSINESS_SHOP_EXPIRED_DURATION)
        self.durationExpiredIcon.Show()
        self.durationIncreaseButton.Show()

    def OpenShopOwner(self, data):
        if data["duration"] > 0:
            self.durationText.SetText(localeInfo.SecondToDHM(data["duration"] * 60))
            self.durationExpiredIcon.Hide()
            if not app.EXTEND_ZUBSHOP_ULTIMATE:
                self.durationIncreaseButton.Hide()
        else:
            self._ShowExpired()
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            if data["decoration"] != 0:
                self.decorationTime.SetText(localeInfo.SecondToDHM(data["decoration_time"] * 60))
            else:
                self.decorationTime.SetText(localeInfo.ZUBSHOP_NO_KASHMIR)
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        self._ShowOpened()

    def OpenShopOwnerEmpty(self):
        self._ShowExpired()
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            self.decorationTime.SetText(localeInfo.ZUBSHOP_NO_KASHMIR)
        for slot in range(self.PAGE_SIZE):
            self.slotWindow.ClearSlot(slot)
        self.slotWindow.RefreshSlot()
        self.shopInfo = {"duration": 0, "items": {}}
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shopInfo["lock"] = zubshop.OFFSHOP_LOCK_INDEX_INIT
        self._ShowOpened()

    # Server answers.

    def _ShopItems(self):
        shop = getattr(self, "shopInfo", None)
        return shop["items"] if shop and "items" in shop else None

    def ShopOwnerRemoveItem(self, itemid):
        items = self._ShopItems()
        if items is None:
            return
        self.shopInfo["items"] = {cell: record for (cell, record) in items.items() if record["id"] != itemid}
        self._RefreshItems()

    def ShopOwnerEditItem(self, itemid, prices):
        items = self._ShopItems()
        if items is None:
            return
        for record in items.values():
            if record["id"] == itemid:
                record["price"] = prices["price"]
                if "cheque" in prices:
                    record["cheque"] = prices["cheque"]
                self._RefreshItems()
                return

    def SetupSafebox(self, zave, items):
        self.safeboxBoard.Setup(zave, items)

    def SafeboxRemoveItem(self, itemid):
        self.safeboxBoard.RemoveItem(itemid)

    def SafeboxAddItem(self, item):
        self.safeboxBoard.AddItem(item)

    def SetupAcutionOwner(self, data):
        self.auctionBoard.Setup(data)

    def AuctionInsertItemInSlot(self, win, pos):
        self.createAuctionDialog.InsertItemInSlot(win, pos)

    def SetOffers(self, offers):
        self.offersBoard.SetOffers(offers)

    def SetSafeboxCounter(self, count):
        self.safeboxItemCounter.SetCounter(count)

    def SetAuctionCounter(self, count):
        self.auctionOfferCounter.SetCounter(count)

    def SetOffersCounter(self, count):
        self.privateOfferCounter.SetCounter(count)

    if app.EXTEND_ZUBSHOP_PRO:
        def SetNotificationCounter(self, count):
            self.notificationCounter.SetCounter(count)

        def SetNotifications(self, notifications):
            self.notificationBoard.SetNotifications(notifications)

    if app.EXTEND_ZUBSHOP_ULTIMATE:
        def SetPriceAverage(self, price):
            if hasattr(self, "moneyInputDialog"):
                self.moneyInputDialog.SetPriceAverage(price)
            dialog = getattr(self, "createAuctionDialog", None)
            if dialog is not None and hasattr(dialog, "moneyInputDialog"):
                dialog.moneyInputDialog.SetPriceAverage(price)

    def ServerPopupMessage(self, message):
        # The name comes from the server: only a text of the locale module is shown, never
        # whatever else the module holds under that name.
        text = getattr(localeInfo, message, message) if isinstance(message, str) else message
        self.OpenPopupDialog(text if isinstance(text, str) else message)

    # Pages and marks.

    if app.EXTEND_ZUBSHOP_ULTIMATE:
        def _LocalToGlobalSlot(self, pos):
            return self.selectedPage * self.PAGE_SIZE + pos

        def _GlobalToLocalSlot(self, pos):
            return pos % self.PAGE_SIZE

        def _OnSelectPage(self, page):
            self.selectedPage = page
            for (i, button) in enumerate(self.selectPageButtons):
                if i == page:
                    button.Disable()
                else:
                    button.Enable()
            self._RefreshItems()

        def _OnScrollMouseWheel(self, delta):
            if delta > 0:
                if self.selectedPage > 0:
                    self._OnSelectPage(self.selectedPage - 1)
            elif self.selectedPage + 1 < self.PAGE_COUNT:
                self._OnSelectPage(self.selectedPage + 1)
            return True

    def _Cell(self, slot):
        return self._LocalToGlobalSlot(slot) if app.EXTEND_ZUBSHOP_ULTIMATE else slot

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            if app.EXTEND_ZUBSHOP_PRO:
                self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems() or {}
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            for lock in self.lockedCells:
                lock.Hide()
            start = self.PAGE_SIZE * self.selectedPage
            lockFrom = self.shopInfo.get("lock", zubshop.OFFSHOP_LOCK_INDEX_INIT)
            for cell in range(start, start + self.PAGE_SIZE):
                if cell >= lockFrom:
                    self.lockedCells[self._GlobalToLocalSlot(cell)].Show()
            for cell in range(start, start + self.PAGE_SIZE):
                if cell in items:
                    self.slotWindow.SetItemSlot(self._GlobalToLocalSlot(cell), items[cell]["vnum"],
                                                _ShownCount(items[cell]["count"]))
        else:
            for record in items.values():
                self.slotWindow.SetItemSlot(record["cell"], record["vnum"], _ShownCount(record["count"]))
        if app.EXTEND_ZUBSHOP_PRO:
            self._RefreshMarkedSlots()
        self.slotWindow.RefreshSlot()

    if app.EXTEND_ZUBSHOP_PRO:
        def _RefreshMarkedSlots(self):
            now = app.GetTime()
            items = self._ShopItems() or {}
            if self.editedMarkedInfo and self.editedMarkedTime is not None and (
                    self.editedMarkedTime > now or self.editedMarkedTime == -1):
                (vnum, count, hash, price) = self.editedMarkedInfo
                for slot in range(self.PAGE_SIZE):
                    record = items.get(self._Cell(slot))
                    if not record or (record["vnum"], record["count"], record["hash"]) != (vnum, count, hash):
                        continue
                    if price is None or price == _ItemPrice(record):
                        self.slotWindow.ActivateSlot(slot, *self.editedMarkedColor)
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                first = self.selectedPage * self.PAGE_SIZE
                for cell in self.removingItemList:
                    if first <= cell < first + self.PAGE_SIZE:
                        self.slotWindow.ActivateSlot(self._GlobalToLocalSlot(cell), 0.5, 0.1, 0.1)
            else:
                for cell in self.removingItemList:
                    self.slotWindow.ActivateSlot(cell, 0.5, 0.1, 0.1)

        def AppendRemovingItemSlot(self, slot):
            if slot not in self.removingItemList:
                self.removingItemList.append(slot)

        def SetEditedMarkedSlotInfo(self, vnum, count, hash, color, infinite=0, price=None):
            self.editedMarkedInfo = (vnum, count, hash, price)
            self.editedMarkedTime = -1 if infinite else app.GetTime() + 20.0
            self.editedMarkedColor = color
            self._RefreshItems()

        def OnUpdate(self):
            if self.editedMarkedTime is not None and self.editedMarkedTime != -1 and self.editedMarkedTime < app.GetTime():
                self.editedMarkedTime = None
                self.editedMarkedInfo = None
                self._RefreshItems()
            dialog = getattr(self, "moneyInputDialog", None)
            if self.editedMarkedInfo is not None and self.editedMarkedTime == -1 and not (dialog and dialog.IsShow()):
                self.editedMarkedTime = None
                self.editedMarkedInfo = None
                self._RefreshItems()
            question = getattr(self, "questionDialog", None)
            if self.removingItemList and not (question and question.IsShow()):
                self.removingItemList = []
                self._RefreshItems()

    def _ShowToolTipOnItemSlot(self, slot):
        record = (self._ShopItems() or {}).get(self._Cell(slot))
        if not record:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(record["vnum"], record["sockets"], record["attrs"], transmutation=_Transmutation(record))
        if record.get("price", 0) != 0:
            tooltip.AppendPrice(record["price"])
        if record.get("cheque", 0) != 0:
            tooltip.AppendCheque(record["cheque"])
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(_PriceAverageLine(record["priceavg"]))
            tooltip.AppendSpace(1)
        hints = [localeInfo.ZUBSHOP_BUSINESS_EDIT_ITEM_TOOLTIP]
        if app.EXTEND_ZUBSHOP_PRO:
            hints.append(localeInfo.ZUBSHOP_PRO_BUSINESS_EDIT_ALL_SIMILAR_ITEM_TOOLTIP)
        hints.append(localeInfo.ZUBSHOP_BUSINESS_REMOVE_ITEM_TOOLTIP)
        if app.EXTEND_ZUBSHOP_PRO:
            hints.append(localeInfo.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEM_TOOLTIP)
        for hint in hints:
            tooltip.AppendSpace(8)
            tooltip.AppendTextLine(hint)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    # Placing, pricing and removing items.

    def _ItemList(self):
        return [(record["vnum"], cell) for (cell, record) in (self._ShopItems() or {}).items()]

    def _OnClickEmptySlot(self, slot):
        cell = self._Cell(slot)
        controller = mouse.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        itemIndex = controller.GetAttachedItemIndex()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if app.EXTEND_ZUBSHOP_ULTIMATE and slotType == player.SLOT_TYPE_OFFLINESHOP:
            zubshop.SendShopMoveItem(slotNumber, cell)
            return
        if slotType not in _InventorySlotTypes():
            return
        window = player.SlotTypeToInvenType(slotType)
        if itemIndex != player.ITEM_MONEY:
            self.InsertItemInSlot(window, slotNumber, cell)

    def InsertItemInSlot(self, win, pos, slot=None):
        if self.shopInfo["duration"] <= 0:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_EXPIRED_SHOP)
            return
        vnum = player.GetItemIndex(win, pos)
        count = player.GetItemCount(win, pos)
        if vnum == 0:
            return
        item.SelectItem(vnum)
        if item.IsAntiFlag(item.ANTIFLAG_GIVE) or item.IsAntiFlag(item.ANTIFLAG_MYSHOP):
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
            return
        cached = None
        quick = slot is None
        if app.EXTEND_ZUBSHOP_PRO:
            hash = GetInventoryItemHash(win, pos)
            cached = zubshop.GetItemPriceCache(vnum, hash, count)
        items = self._ItemList()
        if slot is None:
            slot = zubshop.GetFirstEmptyCell(item.GetItemSize()[1], items)
            if slot is None:
                self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_NO_SPACE)
                return
        elif not zubshop.CheckShopSpace(items, vnum, slot,
                                        self.shopInfo.get("lock", zubshop.OFFSHOP_LOCK_INDEX_INIT)):
            return
        self.insertingPriceInfo = (slot, win, pos)
        if app.EXTEND_ZUBSHOP_PRO:
            if quick and cached:
                price = (cached["value"], cached.get("cheque", 0)) if ENABLE_CHEQUE_SYSTEM else (cached["value"],)
                zubshop.SendAddItem(win, pos, slot, *price)
                return
            self.priceCacheInfo = (vnum, hash, count)
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice, **_StartValues(cached))
        else:
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            zubshop.SendPriceAverageRequest(vnum, count)
            self.moneyInputDialog.SetPriceAverage(-1)

    def _OnAcceptInsertingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (cell, window, position) = self.insertingPriceInfo
        zubshop.SendAddItem(window, position, cell, *price)
        if app.EXTEND_ZUBSHOP_PRO:
            (vnum, hash, count) = self.priceCacheInfo
            zubshop.RegisterItemPriceCache(vnum, hash, count, *price)
        return True

    def _OnClickItemSlot(self, slot):
        if app.EXTEND_ZUBSHOP_ULTIMATE and mouse.mouseController.isAttached():
            return
        cell = self._Cell(slot)
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if IsPressingSHIFT():
            self.insertingPriceInfo = record
            if app.EXTEND_ZUBSHOP_PRO:
                self.insertingPriceAllSimilar = False
                cached = zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **_StartValues(cached))
            else:
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice)
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if app.EXTEND_ZUBSHOP_PRO and IsPressingCTRL():
            self.insertingPriceInfo = record
            self.insertingPriceAllSimilar = True
            cached = zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
            self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **_StartValues(cached))
            self.SetEditedMarkedSlotInfo(record["vnum"], record["count"], record["hash"], (0.7, 0.7, 0.7), infinite=1)
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            mouse.mouseController.AttachObject(proxy(self), player.SLOT_TYPE_OFFLINESHOP, cell, record["vnum"],
                                               record["count"])

    def _OnAcceptEditingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        info = self.insertingPriceInfo
        if app.EXTEND_ZUBSHOP_PRO:
            zubshop.RegisterItemPriceCache(info["vnum"], info["hash"], info["count"], *price)
            if self.insertingPriceAllSimilar:
                for record in list((self._ShopItems() or {}).values()):
                    if (record["hash"], record["count"], record["vnum"]) != (info["hash"], info["count"], info["vnum"]):
                        continue
                    if _ItemPrice(record) != price:
                        zubshop.SendEditItem(record["id"], *price)
                self.SetEditedMarkedSlotInfo(info["vnum"], info["count"], info["hash"], (0.5, 0.5, 0.1), price=price)
                return True
        zubshop.SendEditItem(info["id"], *price)
        return True

    def _OnRightClickItemSlot(self, slot):
        cell = self._Cell(slot)
        if app.EXTEND_ZUBSHOP_ULTIMATE and mouse.mouseController.isAttached():
            return
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if app.EXTEND_ZUBSHOP_PRO and IsPressingCTRL():
            self.removingVnum = record["vnum"]
            item.SelectItem(self.removingVnum)
            self.OpenQuestionDialog(localeInfo.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEMS_QUESTION.format(
                item.GetItemName()), self._OnAcceptRemoveAllSimilarItems)
            for (itemCell, other) in self._ShopItems().items():
                if other["vnum"] == self.removingVnum:
                    self.AppendRemovingItemSlot(itemCell)
            self._RefreshItems()
            return
        zubshop.SendRemoveItem(record["id"])

    if app.EXTEND_ZUBSHOP_PRO:
        def _OnAcceptRemoveAllSimilarItems(self):
            self.questionDialog.Hide()
            for record in list(self._ShopItems().values()):
                if record["vnum"] == self.removingVnum:
                    zubshop.SendRemoveItem(record["id"])

    # The whole shop.

    def _OnClickDurationIncreaseButton(self):
        if player.GetElk() < RESTORE_DURATION_COST:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INCREASE_DURATION_NO_MONEY)
            return
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_BUSINESS_INCREASE_DURATION_QUESTION.format(
            localeInfo.NumberToMoneyString(RESTORE_DURATION_COST)), self._OnIncreaseDurationQuestionAccept)

    def _OnIncreaseDurationQuestionAccept(self):
        zubshop.SendShopCreate()
        self.questionDialog.Hide()

    if app.EXTEND_ZUBSHOP_PRO:
        def _OnClickMoveShopButton(self):
            if player.GetElk() < MOVE_SHOP_ENTITY_COST:
                self.OpenPopupDialog(localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_NO_MONEY)
                return
            self.OpenQuestionDialog(localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_QUESTION.format(
                localeInfo.NumberToMoneyString(MOVE_SHOP_ENTITY_COST)), self._OnAcceptMoveShopQuestion)

        def _OnAcceptMoveShopQuestion(self):
            self.questionDialog.Hide()
            zubshop.SendMoveShopEntity()

    def _OnClickCancelShopButton(self):
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_BUSINESS_CANCEL_SHOP_QUESTION, self._OnAcceptCancelShopQuestion)

    def _OnAcceptCancelShopQuestion(self):
        self.questionDialog.Hide()
        zubshop.SendForceCloseShop()

    def OpenCreateAuctionQuestion(self):
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_BUSINESS_NO_AUCTION_CREATE_AUCTION_QUESTION,
                                self._OnAcceptCreateAuctionQuestion)

    def _OnAcceptCreateAuctionQuestion(self):
        self.questionDialog.Hide()
        if not hasattr(self, "createAuctionDialog"):
            self.createAuctionDialog = ZubrakCreateAuctionDialog()
            self._RegisterDialog(self.createAuctionDialog)
        self.createAuctionDialog.Open()


def _ItemPrice(record):
    if ENABLE_CHEQUE_SYSTEM:
        return (record["price"], record.get("cheque", 0))
    return (record["price"],)


def _StartValues(cached):
    """The money input's start values from a price cache entry (none when there is no entry)."""
    if not cached:
        return {}
    values = {"value": cached["value"]}
    if "cheque" in cached:
        values["cheque"] = cached["cheque"]
    return values



class ZubrakShopGuestBoard(ZubshopBoardWithTitleBar):
    GRID_COLUMNS = zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = zubshop.SHOP_GRID_HEIGHT
    if app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3
        PAGE_SIZE = GRID_COLUMNS * GRID_ROWS

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.selectedPage = 0
        self.markedInfo = None
        self._SettingUpBoard()
        self._LoadZubrakShopGuestBoard()

    def _SettingUpBoard(self):
        self.SetSize(505, 402)
        self.SetCloseEvent(self.Close)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetCenterPosition()
        (x, y) = self.GetLocalPosition()
        self.SetPosition(x, y)

    def _LoadZubrakShopGuestBoard(self):
        self.slotBox = self.CreateWidget(ui.ImageBox, 8, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if app.EXTEND_ZUBSHOP_ULTIMATE and constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slotWindow.SetSelectItemSlotEvent(ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.durationBox = self.CreateWidget(ui.ImageBox, 8, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetText("11d 22h 18m")
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(_PageButton(self, 372 + 43 * i, 31, i))

    def Open(self, data):
        self.durationText.SetText(localeInfo.SecondToDHM(data["duration"] * 60))
        self.SetTitleName(localeInfo.ZUBSHOP_SHOP_NAME_FORMAT.format(data["name"]))
        self.markedInfo = None
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        if not self.IsShow():
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
            self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        zubshop.SendCloseShopGuestBoard()

    def MarkItems(self, vnum, count, price):
        self.markedInfo = (vnum, count, price)
        self._RefreshMarkedSlots()

    if app.EXTEND_ZUBSHOP_ULTIMATE:
        def _OnSelectPage(self, page):
            self.selectedPage = page
            for (i, button) in enumerate(self.selectPageButtons):
                if i == page:
                    button.Disable()
                else:
                    button.Enable()
            self._RefreshItems()

        def _LocalToGlobalSlot(self, pos):
            return self.selectedPage * self.PAGE_SIZE + pos

        def _GlobalToLocalSlot(self, pos):
            return pos % self.PAGE_SIZE

        def _OnScrollMouseWheel(self, delta):
            if delta > 0:
                if self.selectedPage > 0:
                    self._OnSelectPage(self.selectedPage - 1)
            elif self.selectedPage + 1 < self.PAGE_COUNT:
                self._OnSelectPage(self.selectedPage + 1)
            return True

    def _ShopItems(self):
        shop = getattr(self, "shopInfo", None)
        return shop["items"] if shop else {}

    def _ShownCells(self):
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            return range(self.PAGE_SIZE * self.selectedPage, self.PAGE_SIZE * (self.selectedPage + 1))
        return None

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems()
        if not app.EXTEND_ZUBSHOP_ULTIMATE:
            for (cell, record) in items.items():
                self.slotWindow.SetItemSlot(cell, record["vnum"], _ShownCount(record["count"]))
        else:
            for lock in self.lockedCells:
                lock.Hide()
            lockFrom = self.shopInfo["lock"] if getattr(self, "shopInfo", None) else zubshop.OFFSHOP_LOCK_INDEX_INIT
            for cell in self._ShownCells():
                local = self._GlobalToLocalSlot(cell)
                if cell >= lockFrom:
                    self.lockedCells[local].Show()
                if cell in items:
                    self.slotWindow.SetItemSlot(local, items[cell]["vnum"], _ShownCount(items[cell]["count"]))
        self.slotWindow.RefreshSlot()
        self._RefreshMarkedSlots()

    def _RefreshMarkedSlots(self):
        if self.markedInfo is None:
            return
        shown = self._ShownCells()
        for (cell, record) in self._ShopItems().items():
            if shown is not None and cell not in shown:
                continue
            if (record["vnum"], record["count"], record["price"]) == self.markedInfo:
                local = self._GlobalToLocalSlot(cell) if app.EXTEND_ZUBSHOP_ULTIMATE else cell
                self.slotWindow.ActivateSlot(local, 0.4, 0.4, 0.1)
        self.slotWindow.RefreshSlot()

    def _ItemAt(self, slot):
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            slot = self._LocalToGlobalSlot(slot)
        return self._ShopItems().get(slot)

    def _ShowToolTipOnItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=_Transmutation(data))
        if data.get("price", 0) != 0:
            tooltip.AppendPrice(data["price"])
        if data.get("cheque", 0) != 0:
            tooltip.AppendCheque(data["cheque"])
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(_PriceAverageLine(data["priceavg"]))
            tooltip.AppendSpace(1)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_TOOLTIP)
        if app.EXTEND_ZUBSHOP_PRO:
            tooltip.AppendSpace(8)
            tooltip.AppendTextLine(localeInfo.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEM_TOOLTIP)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_ITEM_TOOLTIP)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        name = _NameWithCount(data)
        priceText = _PriceText(data)
        if app.EXTEND_ZUBSHOP_PRO and IsPressingCTRL():
            self.buyAllInfo = (data["vnum"], data["count"], data["price"])
            self.OpenQuestionDialog(localeInfo.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEMS_QUESTION.format(name, priceText),
                                    self._OnAcceptBuyAllQuestion)
            return
        if IsPressingSHIFT():
            if _TotalPrice(data) < _MIN_OFFERED_PRICE:
                self.OpenPopupDialog(localeInfo.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)
                return
            self.offerInfo = (data["id"], data["price"], data.get("cheque", 0))
            self.OpenMoneyInputDialog(self._OnAcceptMakeOfferInput)
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(data["priceavg"])
            return
        self.buyItemInfo = (self.shopInfo["id"], data["id"], _TotalPrice(data))
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION.format(name, priceText),
                                self._OnAcceptBuyItemQuestion)

    def _OnAcceptBuyItemQuestion(self):
        zubshop.SendBuyItem(*self.buyItemInfo)
        self.questionDialog.Hide()

    if app.EXTEND_ZUBSHOP_PRO:
        def _OnAcceptBuyAllQuestion(self):
            self.questionDialog.Hide()
            for record in list(self._ShopItems().values()):
                if (record["vnum"], record["count"], record["price"]) == self.buyAllInfo:
                    zubshop.SendBuyItem(self.shopInfo["id"], record["id"], _TotalPrice(record))

    def _OnAcceptMakeOfferInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (itemId, itemPrice, itemCheques) = self.offerInfo
        refusal = _OfferRefusal(price[0], price[1] if len(price) > 1 else 0, itemPrice, itemCheques)
        if refusal:
            self.OpenPopupDialog(refusal)
            return True
        zubshop.SendOfferCreate(self.shopInfo["id"], itemId, *price)
        return True

    def CheckExpiring(self, id):
        shop = getattr(self, "shopInfo", None)
        if shop and shop["id"] == id:
            self.Close()
            self.OpenPopupDialog(localeInfo.ZUBSHOP_SHOP_GUEST_EXPIRED)

    def ShopGuestRemoveItem(self, itemid):
        shop = getattr(self, "shopInfo", None)
        if not shop or "items" not in shop:
            return
        shop["items"] = {cell: record for (cell, record) in shop["items"].items() if record["id"] != itemid}
        self._RefreshItems()

    def EditItem(self, itemid, prices):
        shop = getattr(self, "shopInfo", None)
        if not shop or "items" not in shop:
            return
        for record in shop["items"].values():
            if record["id"] == itemid:
                record["price"] = prices["price"]
                if "cheque" in prices:
                    record["cheque"] = prices["cheque"]
                break
        self._RefreshItems()


class ZubrakAuctionGuestBoard(_AuctionOfferList, ZubshopBoardWithTitleBar):
    OFFER_VIEW_COUNT = 6
    OFFER_VIEW_HEIGHT = 28

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopAuctionGuestBoard()

    def _SettingUpBoard(self):
        (width, height) = GetScreenSize()
        self.SetSize(517, 243)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 + self.GetWidth() - 775, height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopAuctionGuestBoard(self):
        self._LoadAuctionInfo(484)
        self.raiseButton = self.CreateWidget(ui.Button, 8, self.GetHeight() - 33)
        self.raiseButton.SetUpVisual("zubshop/lite/auction/raise_button/default.png")
        self.raiseButton.SetDownVisual("zubshop/lite/auction/raise_button/default.png")
        self.raiseButton.SetOverVisual("zubshop/lite/auction/raise_button/hover.png")
        self.raiseButton.SetText(localeInfo.ZUBSHOP_ACUTION_GUEST_RAISE_AUCTION_BUTTON)
        self.raiseButton.SAFE_SetEvent(self._OnClickRaiseAuction)
        self._LoadOfferViews()

    def Open(self, data):
        self.auctionInfo = data
        self.SetTitleName(localeInfo.ZUBSHOP_AUCTION_GUEST_NAME_FORMAT.format(data["ownername"]))
        self._ShowAuctionItem(data)
        self.SetOffers(data["offers"])
        if not self.IsShow():
            self.Show()
            self.SetTop()

    def _OnClickRaiseAuction(self):
        self.OpenMoneyInputDialog(self._OnAcceptRaiseAuctionInput, value=self.minRaise)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.moneyInputDialog.SetPriceAverage(self.auctionInfo["priceavg"])

    def _OnAcceptRaiseAuctionInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return
        zave = price[0]
        cheque = price[1] if ENABLE_CHEQUE_SYSTEM else 0
        total = zave + cheque * ZAVE_PER_CHEQUE
        if self.minRaise > total:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_AUCTION_GUEST_MIN_RAISE_REQUIRED)
            return
        if zave > player.GetElk() or (ENABLE_CHEQUE_SYSTEM and cheque > _PlayerCheques()):
            self.OpenPopupDialog(localeInfo.ZUBSHOP_AUCTION_GUEST_NOT_ENOUGH_MONEY)
            return
        zubshop.SendAuctionAddOffer(self.auctionInfo["owner"], *price)

    def Close(self):
        self.Hide()
        zubshop.SendAuctionExitFrom(self.auctionInfo["owner"])


class ZubrakAuctionListBoard(ZubrakShopListBoard):
    AUCTION_VIEW_COUNT = 4

    def __init__(self):
        ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakAuctionListBoard()

    def _SettingUpBoard(self):
        self.SetSize(385, 507)
        self.SetTitleName(localeInfo.ZUBSHOP_AUCTION_LIST_BOARD_TITLE)
        ZubrakShopListBoard._SettingUpBoard(self)

    def _LoadZubrakAuctionListBoard(self):
        self._LoadZubrakShopListBoard()
        self._MakeListElements2(ZubrakSearchShopItem, self.AUCTION_VIEW_COUNT)

    def Open(self):
        zubshop.SendAuctionListRequest()

    def Close(self):
        self.Hide()

    def SetAuctions(self, auctions):
        shuffle(auctions)
        self.auctions = auctions
        self.SetElements(auctions)
        self.Show()
        self.SetTop()

    def SetSearchShopBoard(self, board):
        for view in self.views:
            view.SetSearchShopBoard(board)


class ZubrakShopHistoryFilterView(ZubrakShopWindow):
    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopHistoryFilterView()

    def _LoadZubrakShopHistoryFilterView(self):
        self.background = self.CreateWidget(ui.ImageBox)
        self.background.LoadImage("zubshop/lite/history_search/box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.background.SetPosition(-1, 0)
        self.whatText = self.CreateWidget(ui.TextLine, 9, 5)
        self.whatText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText = self.CreateWidget(ui.TextLine, 394, 5)
        self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText.SetHorizontalAlignCenter()
        self.infoButton = self.CreateWidget(ui.Button, 294, 1)
        self.infoButton.SetUpVisual("zubshop/lite/history_search/info_button/default.png")
        self.infoButton.SetDownVisual("zubshop/lite/history_search/info_button/default.png")
        self.infoButton.SetOverVisual("zubshop/lite/history_search/info_button/hover.png")
        self.searchButton = self.CreateWidget(ui.Button, 321, 1)
        self.searchButton.SetUpVisual("zubshop/lite/search_shop/mini_search_button/default.png")
        self.searchButton.SetDownVisual("zubshop/lite/search_shop/mini_search_button/default.png")
        self.searchButton.SetOverVisual("zubshop/lite/search_shop/mini_search_button/hover.png")
        self.searchButton.SetToolTipText(localeInfo.ZUBSHOP_SEARCH_SHOP_SEARCH_BUTTON_TEXT)

    def Setup(self, data):
        self.data = data
        self.datetimeText.SetText(DatetimeFormat(data["datetime"]) or "")
        self.whatText.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format(data["name"], data["count"]))

    def SetSearchEvent(self, event):
        self.searchButton.SAFE_SetEvent(event, proxy(self))

    def OnUpdate(self):
        self._RefreshToolTip()

    def _RefreshToolTip(self):
        tooltip = self.GetToolTip()
        if tooltip.IsShow():
            if not self.infoButton.IsIn():
                tooltip.HideToolTip()
        elif self.infoButton.IsIn():
            self._ShowToolTip()

    def _ShowToolTip(self):
        data = self.data
        board = ZubrakSearchShopBoard
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()

        def line(header, value):
            tooltip.AutoAppendTextLine(header + ": " + value)

        tooltip.AutoAppendTextLine(localeInfo.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format(data["name"], data["count"]))
        if data["type"] != 0:
            line(localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_HEADER, _TableText(board.ITEM_TYPES, data["type"]))
            if data["subtype"] != 0:
                subTypes = _TableEntry(board.SUB_TYPES, data["type"]) or ()
                line(localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_HEADER, _TableText(subTypes, data["subtype"]))
        for (key, header) in (("price_min", localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER),
                              ("price_max", localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER),
                              ("level_min", localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MIN_HEADER),
                              ("level_max", localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MAX_HEADER)):
            if data[key] != 0:
                line(header, localeInfo.NumberToString(data[key]))
        tooltip.AppendAttributes(data["attrs"])
        if data["sash"] != 0:
            line(localeInfo.ZUBSHOP_SEARCH_SHOP_SASH_ABSORB_HEADER, _TableText(board.SASH_ABSORBS, data["sash"]))
        if data["alchemy"] != 0:
            line(localeInfo.ZUBSHOP_SEARCH_SHOP_ALCHEMY_GRADE_HEADER, _TableText(board.ALCHEMY_GRADES, data["alchemy"]))
        tooltip.ResizeToolTip()
        tooltip.ShowToolTip()


def _TableEntry(table, index):
    if 0 <= index < len(table):
        return table[index]
    return None


def _TableText(table, index):
    # A stored history record is data from the client's cache file: an index outside the
    # table shows as its number rather than ending the tooltip.
    text = _TableEntry(table, index)
    return text if isinstance(text, str) else str(index)


class ZubrakHistoryFilterBoard(ZubrakShopListBoard):
    HISTORY_FILTER_VIEW_COUNT = 10

    def __init__(self):
        ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakHistoryFilterBoard()

    def _SettingUpBoard(self):
        (sw, sh) = GetScreenSize()
        self.SetSize(484, 323)
        self.SetTitleName(localeInfo.ZUBSHOP_HISTORY_FILTER_LIST_BOARD_TITLE)
        ZubrakShopListBoard._SettingUpBoard(self)
        self.SetPosition((sw - self.GetWidth()) // 2, (sh - self.GetHeight()) // 2)

    def _LoadZubrakHistoryFilterBoard(self):
        self._LoadZubrakShopListBoard2()
        self._MakeListElements(ZubrakShopHistoryFilterView, self.HISTORY_FILTER_VIEW_COUNT)
        for view in self.views:
            view.SetSearchEvent(self._OnClickSearchOnHistoryElement)

    def SetSearchShopBoard(self, board):
        self.searchShopBoard = proxy(board)

    def SetFilters(self, filters):
        self.filters = sorted(filters, key=lambda record: record["datetime"], reverse=True)
        self.SetElements(self.filters)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def _OnClickSearchOnHistoryElement(self, view):
        self.searchShopBoard.HistoryRedoSearch(view.data)
        self.Close()


class ZubrakShopComboBox(ZubrakShopWindow):
    DEFAULT_VIEW_COUNT = 5
    ELEMENT_HEIGHT = 15

    class ComboBoxView(ui.Button):
        def Destroy(self):
            SelfDestroyObject(self)

    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self.viewCount = self.DEFAULT_VIEW_COUNT
        self.elementWidth = 0
        self.selectItemEvent = None
        self.views = []
        self.items = []
        self.elementImages = ("zubshop/lite/search_shop/combo_box_element/default.png",
                              "zubshop/lite/search_shop/combo_box_element/default.png",
                              "zubshop/lite/search_shop/combo_box_element/hover.png")
        self.selectedItem = 0
        self.scrollIndex = 0
        self._LoadZubrakShopComboBox()

    def _LoadZubrakShopComboBox(self):
        self.SetMouseWheelEvent(ui.__mem_func__(self._MouseWheelScrollView))
        self.background = self.CreateWidget(ui.Bar3D)
        self.background.SetColor(0xFF999999, 0xFF000000, 0xFF777777)
        self.scrollbar = self.CreateWidget(ui.ScrollBar, show=False, parent=self.background)
        self.scrollbar.SetScrollEvent(ui.__mem_func__(self._ScrollView))

    def Open(self):
        self.Show()

    def Close(self):
        self.Hide()

    def GetSelectedItem(self):
        return self.selectedItem

    def SelectItem(self, index):
        self.selectedItem = index
        self._RefreshView()
        self.Close()
        if self.selectItemEvent:
            self.selectItemEvent(index, self.items[index])

    def SetSelectItemEvent(self, event):
        self.selectItemEvent = event

    def SetItems(self, items):
        self.items = items
        self.scrollIndex = 0
        if not self.views:
            self._MakeViews()
        self._UpdateSize()
        self._UpdateScrollbar()
        self._RefreshView()

    def SetViewCount(self, count):
        self.viewCount = count
        # The scroll bar's reset redraws at once; the pool is rebuilt first so that redraw
        # only meets buttons that exist.
        self._MakeViews()
        self._UpdateSize()
        self._UpdateScrollbar()
        self._RefreshView()

    def ChangeElementImages(self, images):
        self.elementImages = images
        self._MakeViews()
        self._UpdateSize()
        self._UpdateScrollbar()
        self._RefreshView()

    def IsMe(self, combobox):
        return combobox is self or (IsProxy(combobox) and combobox == self)

    def _MakeViews(self):
        for view in self.views:
            SelfDestroyObject(view)
        self.views = []
        for k in range(self.viewCount):
            view = self.CreateWidget(self.ComboBoxView, 0, k * self.ELEMENT_HEIGHT, parent=self.background)
            view.SetUpVisual(self.elementImages[0])
            view.SetDownVisual(self.elementImages[1])
            view.SetOverVisual(self.elementImages[2])
            view.SetWindowName("cacca")
            self.elementWidth = max(view.GetWidth(), self.elementWidth)
            self.views.append(view)

    def _LastScrollIndex(self):
        return max(0, len(self.items) - self.viewCount)

    def _MouseWheelScrollView(self, delta):
        if self.scrollbar.IsShow():
            self._ScrollByItem(1 if delta < 0 else -1)
        return True

    def _ScrollByItem(self, direction):
        last = self._LastScrollIndex()
        if last == 0:
            return
        self.scrollIndex = max(0, min(last, self.scrollIndex + direction))
        self.scrollLock = True
        try:
            self.scrollbar.SetPos(float(self.scrollIndex) / last)
        finally:
            self.scrollLock = False
        self._RefreshView()

    def _ScrollView(self):
        if getattr(self, "scrollLock", False) or not self.scrollbar.IsShow():
            return
        last = self._LastScrollIndex()
        self.scrollIndex = max(0, min(last, _py2compat.round_half_away(last * self.scrollbar.GetPos())))
        self._RefreshView()

    def _RefreshView(self):
        if not self.views:
            self._MakeViews()
        start = max(0, min(self._LastScrollIndex(), self.scrollIndex))
        end = min(len(self.items), start + self.viewCount)
        for view in self.views:
            view.Hide()
        for i in range(start, end):
            view = self.views[i - start]
            view.SetText(self.items[i])
            view.ButtonText.SetPosition(view.GetWidth() // 2, view.GetHeight() // 2 - 1)
            view.SAFE_SetEvent(self.SelectItem, i)
            view.Show()
            view.ButtonText.SetPackedFontColor(0xFFFFFF88 if i == self.selectedItem else 0xFFFFFFFF)
        self.scrollbar.UpdateScrollbarLenght(len(self.items) * self.ELEMENT_HEIGHT)

    def _UpdateSize(self):
        height = self.ELEMENT_HEIGHT * min(self.viewCount, len(self.items))
        self.SetSize(self.GetWidth(), height)
        self.scrollbar.SetScrollBarSize(height)
        self.background.SetSize(self.GetWidth(), self.GetHeight())

    def _UpdateScrollbar(self):
        if len(self.items) > self.viewCount:
            self.scrollbar.Show()
            self.scrollbar.SetPos(0)
            self.scrollbar.SetPosition(self.elementWidth + 1, 0)
            self.SetSize(self.elementWidth + 1 + self.scrollbar.GetWidth(), self.GetHeight())
            self.background.SetSize(self.GetWidth(), self.GetHeight())
        else:
            self.scrollbar.Hide()
            self.SetSize(self.elementWidth, self.GetHeight())
            self.background.SetSize(self.GetWidth(), self.GetHeight())
            self.scrollbar.UpdateScrollbarLenght(len(self.items) * self.ELEMENT_HEIGHT)


if app.EXTEND_ZUBSHOP_ULTIMATE:
    class ZubshopCheckBox(ZubrakShopWindow):
        def __init__(self):
            ZubrakShopWindow.__init__(self)
            self.checkEvent = None
            self.isEnabled = False
            self._LoadZubshopCheckBox()

        def _LoadZubshopCheckBox(self):
            self.text = self.CreateWidget(ui.TextLine)
            self.text.SetPackedFontColor(0xFFFFFFFF)
            self.base = self.CreateWidget(ui.ImageBox)
            self.base.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.Check))
            self.checked = self.CreateWidget(ui.ImageBox, show=False)
            self.checked.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.Uncheck))

        def _Resize(self):
            (tw, th) = (self.text.GetWidth(), self.text.GetHeight())
            (bw, bh) = (self.base.GetWidth(), self.base.GetHeight())
            (cw, ch) = (self.checked.GetWidth(), self.checked.GetHeight())
            width = tw + 5 + (cw if cw > bw else bw)
            height = max(th, bh, ch)
            self.base.SetPosition(tw + 5, 0)
            self.checked.SetPosition(tw + 5, 0)
            self.SetSize(width, height)

        def SetImages(self, base, checked):
            self.base.LoadImage(base)
            self.checked.LoadImage(checked)
            self._Resize()

        def SetText(self, text):
            self.text.SetText(text)
            self.text.FitText()
            self._Resize()

        def SetCheckEvent(self, event):
            self.checkEvent = event

        def Check(self, callback=1):
            if self.isEnabled:
                self.base.Hide()
                self.checked.Show()
            if callback and self.checkEvent:
                self.checkEvent()

        def Uncheck(self, callback=1):
            self.base.Show()
            self.checked.Hide()
            if callback and self.checkEvent:
                self.checkEvent()

        def IsChecked(self):
            return bool(self.checked.IsShow())

        def Enable(self):
            self.isEnabled = True

        def Disable(self):
            self.isEnabled = False

        def IsEnabled(self):
            return self.isEnabled


class ZubrakSearchShopItem(ZubrakShopWindow):
    def __init__(self):
        ZubrakShopWindow.__init__(self)
        self.data = {"id": -1}
        self._LoadZubrakSearchShopItem()

    def _Button(self, x, y, folder, show=True):
        button = self.CreateWidget(ui.Button, x, y, show=show)
        button.SetUpVisual(folder + "default.png")
        button.SetDownVisual(folder + "default.png")
        button.SetOverVisual(folder + "hover.png")
        return button

    def _LoadZubrakSearchShopItem(self):
        self.background = self.CreateWidget(ui.ExpandedImageBox)
        self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.itemName = self.CreateWidget(ui.TextLine, 100, 11)
        self.sellerName = self.CreateWidget(ui.TextLine, 78, 35)
        self.duration = self.CreateWidget(ui.TextLine, 239, 35)
        self.price = self.CreateWidget(ui.TextLine, 78, 58)
        if ENABLE_CHEQUE_SYSTEM:
            self.cheque = self.CreateWidget(ui.TextLine, 198, 58)
            self.chequeIcon = self.CreateWidget(ui.ImageBox, 180, 59)
            self.chequeIcon.LoadImage("d:/quor vuva/ui/game/windows/cheque_icon.sub")
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.priceAverage = self.CreateWidget(ui.TextLine, 322, 58)
            self.priceAverage.SetHorizontalAlignRight()
        self.buyButton = self._Button(261, 84, "zubshop/lite/search_shop/buy_button/")
        self.buyButton.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_BUY_BUTTON_TEXT)
        self.buyButton.SAFE_SetEvent(self._OnClickBuyButton)
        self.offerButton = self._Button(189, 84, "zubshop/lite/search_shop/offer_button/")
        self.offerButton.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_OFFER_BUTTON_TEXT)
        self.offerButton.SAFE_SetEvent(self._OnClickOfferButton)
        self.openSellingBoard = self._Button(50, 84, "zubshop/lite/search_shop/offer_button/", show=False)
        self.openSellingBoard.SAFE_SetEvent(self._OnClickOpenSellingBoardButton)
        if app.EXTEND_ZUBSHOP_PRO:
            self.messageSellerButton = self._Button(0, 0, "zubshop/ultimate/seller_message/")
            self.messageSellerButton.SAFE_SetEvent(self._OnClickMessageSeller)
        self.slot = self.CreateWidget(ui.GridSlotWindow, 9, 7)
        self._ArrangeSlot(3)
        self.slot.SetOverInItemEvent(ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(ui.__mem_func__(self._OverOutItem))

    def _ArrangeSlot(self, rows):
        self.slot.ArrangeSlot(0, 1, rows, SLOT_SIZE, SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)

    def SetSearchShopBoard(self, board):
        self.searchShopBoard = proxy(board)

    def Setup(self, data):
        if data["is_auction"]:
            self.buyButton.Hide()
            self.offerButton.Hide()
            self.background.LoadImage("zubshop/lite/search_shop/result_item_auction_box.png")
            self.openSellingBoard.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_OPEN_AUCTION_BUTTON_TEXT)
            self.openSellingBoard.Show()
        else:
            self.buyButton.Show()
            self.offerButton.Show()
            self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.openSellingBoard.SetText(localeInfo.ZUBSHOP_SEARCH_SHOP_OPEN_SHOP_BUTTON_TEXT)
                self.openSellingBoard.Show()
            else:
                self.openSellingBoard.Hide()
        item.SelectItem(data["vnum"])
        name = item.GetItemName()
        if data["is_auction"]:
            name += " " + localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_NAME_AUCTION
        self.itemName.SetText(name)
        self.sellerName.SetText(data["seller_name"])
        if app.EXTEND_ZUBSHOP_PRO:
            (x, y) = self.sellerName.GetLocalPosition()
            self.messageSellerButton.SetPosition(x + self.sellerName.GetTextSize()[0] + 10, y)
        self.duration.SetText(localeInfo.SecondToDHM(data["duration"] * 60))
        self.price.SetText(localeInfo.NumberToString(data["price"]))
        if ENABLE_CHEQUE_SYSTEM:
            # The engine's search record carries no cheque amount: none counts as 0.
            cheque = data.get("cheque", 0)
            if cheque != 0:
                self.cheque.Show()
                self.chequeIcon.Show()
            else:
                self.cheque.Hide()
                self.chequeIcon.Hide()
            self.cheque.SetText(localeInfo.NumberToString(cheque))
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            if data["priceavg"] == 0:
                self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE_EMOJI)
            else:
                self.priceAverage.SetText(localeInfo.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_EMOJI.format(
                    localeInfo.NumberToMoneyString(data["priceavg"])))
        self._ArrangeSlot(item.GetItemSize()[1])
        self.slot.SetItemSlot(0, data["vnum"], _ShownCount(data["count"]))
        self.data = data

    def GetId(self):
        return self.data["id"]

    def SetAvailable(self):
        if self.data.get("is_auction"):
            return
        self.slot.EnableSlot(0)
        self.itemName.SetPackedFontColor(0xFFFFFFFF)
        self.buyButton.Show()
        self.offerButton.Show()

    def SetNotAvailable(self):
        if self.data.get("is_auction"):
            return
        self.slot.DisableSlot(0)
        self.itemName.SetPackedFontColor(0xFFFF8888)
        self.buyButton.Hide()
        self.offerButton.Hide()

    def _OnClickBuyButton(self):
        data = self.data
        self.buyItemInfo = (data["owner"], data["id"], _TotalPrice(data))
        self.OpenQuestionDialog(localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION.format(_NameWithCount(data),
                                                                                       _PriceText(data)),
                                self._OnAcceptBuyItemQuestion)

    def _OnAcceptBuyItemQuestion(self):
        zubshop.SendBuyItem(*self.buyItemInfo)
        self.questionDialog.Hide()

    def _OnClickOfferButton(self):
        data = self.data
        if _TotalPrice(data) < _MIN_OFFERED_PRICE:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)
            return
        self.offerInfo = (data["id"], data["price"], data.get("cheque", 0))
        self.OpenMoneyInputDialog(self._OnAcceptMakeOfferInput)
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.moneyInputDialog.SetPriceAverage(data["priceavg"])

    def _OnAcceptMakeOfferInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (itemId, itemPrice, itemCheques) = self.offerInfo
        refusal = _OfferRefusal(price[0], price[1] if len(price) > 1 else 0, itemPrice, itemCheques)
        if refusal:
            self.OpenPopupDialog(refusal)
            return True
        zubshop.SendOfferCreate(self.data["owner"], itemId, *price)
        return True

    def _OnClickOpenSellingBoardButton(self):
        data = self.data
        if data["is_auction"]:
            zubshop.SendAuctionOpenAuction(data["owner"])
        elif app.EXTEND_ZUBSHOP_ULTIMATE:
            self.searchShopBoard.RequestOpenSellerShop(data["owner"], data["vnum"], data["count"], data["price"])

    if app.EXTEND_ZUBSHOP_PRO:
        def _OnClickMessageSeller(self):
            self.searchShopBoard.OpenWhisper(self.sellerName.GetText())

    def _OverInItem(self, slot):
        data = self.data
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=_Transmutation(data))
        tooltip.ShowToolTip()

    def _OverOutItem(self):
        self.GetToolTip().HideToolTip()


# Folding of item names for the name suggestions: the code-page-1254 capitals to their small
# forms, then ASCII to lower case; the names the engine gives are texts decoded from that page.
_NAME_FOLDING = {0xDD: 0x69, 0x49: 0xFD, 0xC7: 0xE7, 0xD0: 0xF0, 0xD6: 0xF6, 0xDE: 0xFE, 0xDC: 0xFC}


def _FoldName(name):
    data = _py2compat.text_bytes(name)
    folded = bytes(_NAME_FOLDING.get(byte, byte) for byte in data)
    folded = bytes(byte + 32 if 0x41 <= byte <= 0x5A else byte for byte in folded)
    return folded


def _AsciiLower(text):
    return "".join(letter.lower() if "A" <= letter <= "Z" else letter for letter in text)


def _DigitsValue(text, limit):
    """The number typed into a digits-only field; an unreadable text or one beyond what the
    request carries counts as no bound."""
    if text and all("0" <= letter <= "9" for letter in text):
        value = int(text)
        if value <= limit:
            return value
    return 0


class ZubrakSearchShopBoard(ZubshopBoardWithTitleBar):
    RESULT_ITEM_VIEW_COUNT = 4
    ITEM_TYPES = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_WEAPON, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_ARMOR, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_JEWEL, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_COSTUME, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_YUZUK, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_PET, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MOUNT, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_BOOK, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_STONE, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MINERALS, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_FISH)
    SUBTYPE_WEAPON = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_SWORD, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_TWOHANDED, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BLADE, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_DAGGER, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BOW, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BELL, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_FAN)
    SUBTYPE_ARMOR = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WARRIOR, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SURA, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_ASSASSIN, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SHAMAN)
    if app.ENABLE_WOLFMAN_CHARACTER:
        SUBTYPE_WEAPON = SUBTYPE_WEAPON + (localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_CLAW,)
        SUBTYPE_ARMOR = SUBTYPE_ARMOR + (localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WOLFMAN,)
    SUBTYPE_JEWEL = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_HELM, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHIELD, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_EAR, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_NECK, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_WRIST, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHOES, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_BELT)
    SUBTYPE_COSTUME = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_BODY, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_WEAPON, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_HAIR)
    SUBTYPE_YUZUK = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_PET = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_MOUNT = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_BOOKS = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_SUBTYPE_PASSIVE_SKILL_GUIDE)
    SUBTYPE_STONE = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW, localeInfo.ZUBSHOP_SEARCH_SHOP_SUBTYPE_PLUS4)
    SUBTYPE_FISH = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_MINERAL = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUB_TYPES = ((localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,), SUBTYPE_WEAPON, SUBTYPE_ARMOR, SUBTYPE_JEWEL, SUBTYPE_COSTUME,
                 SUBTYPE_YUZUK, SUBTYPE_PET, SUBTYPE_MOUNT, SUBTYPE_BOOKS, SUBTYPE_STONE, SUBTYPE_MINERAL,
                 SUBTYPE_FISH)
    SASH_ABSORBS = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT, localeInfo.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE1, localeInfo.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE2, localeInfo.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE3)
    ALCHEMY_GRADES = (localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT, localeInfo.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_NORMAL, localeInfo.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_BRILLIANT, localeInfo.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_RARE, localeInfo.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_ANCIENT, localeInfo.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_LEGENDARY)
    _FOLDER = "zubshop/lite/search_shop/"

    def __init__(self):
        ZubshopBoardWithTitleBar.__init__(self)
        zubshop.SetSearchShopBoard(self)
        self.items = []
        self.lastOpen = 0
        self.markItemInfo = None
        self._IsRandomFilling = False
        if app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shuffleItem = None
        self._MakeItemNameContainers()
        self._SettingUpBoard()
        self._LoadSearchShopWindow()

    def __del__(self):
        ZubshopBoardWithTitleBar.__del__(self)
        # The engine holds the board without keeping it alive: its slot is cleared here, unless
        # Destroy did it already (a board collected late must not clear its successor's slot).
        if not ui._IsShuttingDown() and not self.__dict__.get("_unregistered"):
            zubshop.SetSearchShopBoard(None)

    def Destroy(self):
        if not self.__dict__.get("_unregistered"):
            zubshop.SetSearchShopBoard(None)
            self._unregistered = True
        ZubshopBoardWithTitleBar.Destroy(self)

    def _SettingUpBoard(self):
        self.SetSize(580, 498)
        self.SetTitleName(localeInfo.ZUBSHOP_SEARCH_SHOP_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetCenterPosition()
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadLinkedBoard(self):
        self.shopGuestBoard = ZubrakShopGuestBoard()
        self.auctionGuestBoard = ZubrakAuctionGuestBoard()
        self.auctionListBoard = ZubrakAuctionListBoard()
        self.historyFilterBoard = ZubrakHistoryFilterBoard()
        self.auctionListBoard.SetSearchShopBoard(self)
        self.historyFilterBoard.SetSearchShopBoard(self)
        self.historyFilterBoard.SetFilters(zubshop.GetFilterHistory())

    # Building the window.

    def _Image(self, type, path, pos, parent=None):
        image = self.CreateWidget(type, pos=pos, parent=parent)
        image.LoadImage(path if path.startswith("zubshop/") else self._FOLDER + path)
        return image

    def _Button(self, folder, pos, parent=None, event=None, *args):
        button = self.CreateWidget(ui.Button, pos=pos, parent=parent)
        button.SetUpVisual(self._FOLDER + folder + "/default.png")
        button.SetDownVisual(self._FOLDER + folder + "/default.png")
        button.SetOverVisual(self._FOLDER + folder + "/hover.png")
        if event:
            button.SAFE_SetEvent(event, *args)
        return button

    def _Text(self, text, pos, parent):
        line = self.CreateWidget(ui.TextLine, pos=pos, parent=parent)
        line.SetText(text)
        return line

    def _Edit(self, box, maxLength):
        edit = self.CreateWidget(ui.EditLine, pos=(6, 4), size=(box.GetWidth() - 12, box.GetHeight() - 8), parent=box)
        edit.SetMax(maxLength)
        edit.SetEscapeEvent(ui.__mem_func__(edit.KillFocus))
        edit.SetNumberMode()
        box.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(edit.SetFocus))
        box.SetMouseLeftButtonDownEvent(ui.__mem_func__(edit.SetFocus))
        return edit

    def _RangePanel(self, y, minHeader, maxHeader):
        panel = self._Image(ui.ExpandedImageBox, "filter_box.png", (8, y))
        minText = self._Text(minHeader, (6, 10), panel)
        maxText = self._Text(maxHeader, (6, 36), panel)
        minBox = self._Image(ui.ImageBox, "input_box.png", (64, 8), panel)
        maxBox = self._Image(ui.ImageBox, "input_box.png", (64, 34), panel)
        minEdit = self._Edit(minBox, 22)
        maxEdit = self._Edit(maxBox, 22)
        return (panel, minText, maxText, minBox, maxBox, minEdit, maxEdit)

    def _LoadSearchShopWindow(self):
        def bottom(widget):
            return widget.GetLocalPosition()[1] + widget.GetHeight()

        def right(widget):
            return widget.GetLocalPosition()[0] + widget.GetWidth()

        self._LoadLinkedBoard()

        self.NewBackground = ui.ImageBox()
        self.NewBackground.SetParent(self)
        self.NewBackground.AddFlag("not_pick")
        self.NewBackground.LoadImage("zubshop/bg.png")
        self.NewBackground.SetPosition(1, 29)
        self.NewBackground.SetWindowHorizontalAlignCenter()
        self.NewBackground.Hide()

        self.inputNameBox = self._Image(ui.ExpandedImageBox, "input_name.png", (8, 28))
        self.inputNameBox.SetScale(154.0 / self.inputNameBox.GetWidth(), 1.0)
        self.searchButton = self._Button("mini_search_button", (15 + self.inputNameBox.GetWidth() + 2 - 6, 30),
                                         None, self._OnClickSearchButton)
        self.searchButton.SetToolTipText(localeInfo.ZUBSHOP_SEARCH_SHOP_SEARCH_BUTTON_TEXT)
        self.inputNameEdit = self.CreateWidget(ui.EditLine, pos=(5, 7), parent=self.inputNameBox,
                                               size=(self.inputNameBox.GetWidth() - self.searchButton.GetWidth() - 6,
                                                     self.inputNameBox.GetHeight() - 6))
        self.inputNameEdit.SetMax(zubshop.FILTER_NAME_MAX_LEN)
        self.inputNameEdit.SetEscapeEvent(ui.__mem_func__(self.inputNameEdit.KillFocus))
        self.inputNameEdit.SetUpdateEvent(ui.__mem_func__(self._OnUpdateInputName))
        self.inputNameBox.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(self.inputNameEdit.SetFocus))
        self.inputNameSuggestion = self.CreateWidget(ZubrakShopComboBox, pos=(8, bottom(self.inputNameBox) + 2))
        self.inputNameSuggestion.SetSelectItemEvent(ui.__mem_func__(self._OnSelectSuggestedItemName))
        self.inputNameSuggestion.ChangeElementImages((self._FOLDER + "attribute_element/new/default.png",
                                                      self._FOLDER + "attribute_element/new/default.png",
                                                      self._FOLDER + "attribute_element/new/hover.png"))
        self.inputNameSuggestion.SetViewCount(10)
        self.inputNameSuggestion.SetItems([""])
        self.resetFilterButton = self._Button("reset_filter_button", (right(self.searchButton) + 3, 30), None,
                                              self._OnClickResetFilters)
        self.resetFilterButton.SetToolTipText(localeInfo.ZUBSHOP_SEARCH_SHOP_RESET_FILTER_BUTTON_TEXT)

        self.itemTypeFilterBox = self._Image(ui.ExpandedImageBox, "filter_box.png", (8, 59))
        self.itemTypeHeader = self._Text(localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_HEADER, (6, 10),
                                         self.itemTypeFilterBox)
        self.itemTypeSelectButton = self._Button("combo_box_button", (85, 8), self.itemTypeFilterBox,
                                                 self._OnClickItemTypeSelectButton)
        self.itemTypeSelectComboBox = self.CreateWidget(ZubrakShopComboBox, pos=(93, 88))
        self.itemTypeSelectComboBox.SetItems(list(self.ITEM_TYPES))
        self.itemTypeSelectComboBox.SetSelectItemEvent(ui.__mem_func__(self._OnSelectItemType))
        self.itemTypeSelectComboBox.SetViewCount(12)
        self.itemSubTypeHeader = self._Text(localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_HEADER, (6, 36),
                                            self.itemTypeFilterBox)
        self.itemSubTypeSelectButton = self._Button("combo_box_button", (85, 34), self.itemTypeFilterBox,
                                                    self._OnClickItemSubTypeSelectButton)
        self.itemSubTypeSelectComboBox = self.CreateWidget(ZubrakShopComboBox, pos=(93, 114))
        self.itemSubTypeSelectComboBox.SetSelectItemEvent(ui.__mem_func__(self._OnSelectItemSubType))
        self.itemSubTypeSelectComboBox.SetItems([localeInfo.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT])
        self.itemSubTypeSelectComboBox.SetViewCount(8)

        (self.itemPriceFilterBox, self.itemPriceMinHeader, self.itemPriceMaxHeader, self.itemPriceMinBox,
         self.itemPriceMaxBox, self.itemPriceMinEdit, self.itemPriceMaxEdit) = self._RangePanel(
            bottom(self.itemTypeFilterBox) + 5, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER,
            localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER)
        (self.itemLevelFilterBox, self.itemLevelMinHeader, self.itemLevelMaxHeader, self.itemLevelMinBox,
         self.itemLevelMaxBox, self.itemLevelMinEdit, self.itemLevelMaxEdit) = self._RangePanel(
            bottom(self.itemPriceFilterBox) + 5, localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MIN_HEADER,
            localeInfo.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MAX_HEADER)

        self.attributeSettings = GetAttributeSettings()
        self.attributeBonusToItem = {}
        for (i, setting) in enumerate(self.attributeSettings):
            self.attributeBonusToItem[setting[0]] = i
        self.itemAttrsFilterBox = self._Image(ui.ExpandedImageBox, "filter_box_2.png",
                                              (8, bottom(self.itemLevelFilterBox) + 5))
        panelY = self.itemAttrsFilterBox.GetLocalPosition()[1]
        self.attrSelectButtons = []
        self.attrComboBoxes = []
        self.attrValueBoxes = []
        self.attrValueEdits = []
        for r in range(zubshop.FILTER_ATTRIBUTE_NUM):
            button = self._Button("attribute_select_button", (6, 6 + 23 * r), self.itemAttrsFilterBox,
                                  self._OnClickAttributeSelectButton, r)
            button.SetText("")
            (x, y) = button.ButtonText.GetLocalPosition()
            button.ButtonText.SetPosition(x - 10, y)
            self.attrSelectButtons.append(button)
            combo = self.CreateWidget(ZubrakShopComboBox, pos=(14, panelY + 5 + 23 * r + 20 + 2))
            combo.SetSelectItemEvent(_AttributeRowEvent(self, r))
            combo.ChangeElementImages((self._FOLDER + "attribute_element/default.png",
                                       self._FOLDER + "attribute_element/default.png",
                                       self._FOLDER + "attribute_element/hover.png"))
            combo.SetViewCount(8)
            combo.SetItems([setting[1] for setting in self.attributeSettings])
            self.attrComboBoxes.append(combo)
            box = self._Image(ui.ImageBox, "attribute_value_box.png", (148, 6 + 23 * r), self.itemAttrsFilterBox)
            self.attrValueBoxes.append(box)
            edit = self.CreateWidget(ui.EditLine, pos=(6, 4), size=(box.GetWidth() - 12, box.GetHeight() - 8),
                                     parent=box)
            edit.SetMax(4)
            edit.SetEscapeEvent(ui.__mem_func__(edit.KillFocus))
            edit.SetNumberMode()
            box.SetOnMouseLeftButtonUpEvent(ui.__mem_func__(edit.SetFocus))
            box.SetMouseLeftButtonDownEvent(ui.__mem_func__(edit.SetFocus))
            self.attrValueEdits.append(edit)

        specialY = bottom(self.itemAttrsFilterBox) + 5
        self.itemSpecialFilterBox = self._Image(ui.ExpandedImageBox, "filter_box.png", (8, specialY))
        self.itemSpecialFilterBox.Hide()
        self.itemAlchemyGradeHeader = self._Text(localeInfo.ZUBSHOP_SEARCH_SHOP_ALCHEMY_GRADE_HEADER, (6, 10),
                                                 self.itemSpecialFilterBox)
        self.itemAlchemyGradeHeader.Hide()
        self.itemAlchemyGradeSelectButton = self._Button("combo_box_button", (85, 8), self.itemSpecialFilterBox,
                                                         self._OnClickAlchemyGradeSelectButton)
        self.itemAlchemyGradeSelectButton.Hide()
        self.itemAlchemyGradeSelectComboBox = self.CreateWidget(ZubrakShopComboBox, pos=(93, specialY + 8 + 20 + 1))
        self.itemAlchemyGradeSelectComboBox.SetSelectItemEvent(ui.__mem_func__(self._OnSelectAlchemyGradeType))
        self.itemAlchemyGradeSelectComboBox.SetItems(list(self.ALCHEMY_GRADES))
        self.itemAlchemyGradeSelectComboBox.SetViewCount(6)
        self.itemAlchemyGradeSelectComboBox.Hide()
        self.itemSashAbsHeader = self._Text(localeInfo.ZUBSHOP_SEARCH_SHOP_SASH_ABSORB_HEADER, (6, 36),
                                            self.itemSpecialFilterBox)
        self.itemSashAbsHeader.Hide()
        self.itemSashAbsSelectButton = self._Button("combo_box_button", (85, 34), self.itemSpecialFilterBox,
                                                    self._OnClickSashGradeSelectButton)
        self.itemSashAbsSelectButton.Hide()
        self.itemSashAbsSelectComboBox = self.CreateWidget(ZubrakShopComboBox, pos=(94, specialY + 8 + 26 + 20 + 1))
        self.itemSashAbsSelectComboBox.SetItems(list(self.SASH_ABSORBS))
        self.itemSashAbsSelectComboBox.SetSelectItemEvent(ui.__mem_func__(self._OnSelectSashGrade))
        self.itemSashAbsSelectComboBox.SetViewCount(5)
        self.itemSashAbsSelectComboBox.Hide()

        self.auctionListButton = self._Button("auction_list_button", (8, specialY), None,
                                              self._OnClickAuctionListButton)
        self._ButtonCaption(self.auctionListButton, localeInfo.ZUBSHOP_SEARCH_SHOP_AUCTION_LIST_BUTTON_TEXT, 12)
        historyX = 8 + self.itemSpecialFilterBox.GetWidth() - self.auctionListButton.GetWidth()
        self.historyButton = self._Button("history_button", (historyX, specialY), None, self._OnClickHistoryButton)
        self._ButtonCaption(self.historyButton, localeInfo.ZUBSHOP_SEARCH_SHOP_HISTORY_BUTTON_TEXT, 13)

        self.resultBox = self._Image(ui.ExpandedImageBox, "result_box.png", (216, 26))
        self.resultBox.SetMouseWheelEvent(ui.__mem_func__(self._OnScrollMouseWheelResultItems))
        (w, h) = (self.resultBox.GetWidth(), self.resultBox.GetHeight())
        self.resultBox.SetScale(float(w - 10) / w, 469.0 / h)
        self.resultItems = []
        for i in range(self.RESULT_ITEM_VIEW_COUNT):
            row = self.CreateWidget(ZubrakSearchShopItem, pos=(5, 4 + 116 * i), parent=self.resultBox)
            row.SetSearchShopBoard(self)
            self.resultItems.append(row)
        self.resultItemScrollBar = self.CreateWidget(ScrollBarBrown, pos=(self.resultBox.GetWidth() - 21, 4),
                                                     parent=self.resultBox)
        self.resultItemScrollBar.SetScrollEvent(ui.__mem_func__(self._OnScrollResultItems))
        self.resultItemScrollBar.SetScrollBarSize(self.resultBox.GetHeight() - 10)

        self.comboBoxes = []
        named = (self.inputNameSuggestion, self.itemTypeSelectComboBox, self.itemSubTypeSelectComboBox,
                 self.itemAlchemyGradeSelectComboBox, self.itemSashAbsSelectComboBox)
        for combo in named + tuple(self.attrComboBoxes):
            combo.AddFlag("float")
            combo.SetTop()
            combo.SelectItem(0)
            self._RegisterDialog(combo)
            self.comboBoxes.append(proxy(combo))

        if app.QEL_ZUBSHOP_SEARCH_PREMIUM:
            if app.EXTEND_ZUBSHOP_ULTIMATE:
                self.sortByPriceCheckbox = self.CreateWidget(ZubshopCheckBox)
                self.sortByPriceCheckbox.SetImages("zubshop/ultimate/sort_checkbox/base.png",
                                                   "zubshop/ultimate/sort_checkbox/checked.png")
                self.sortByPriceCheckbox.SetText(localeInfo.ZUBSHOP_ULTIMATE_SORT_BY_PRICE_CHECKBOX)
                self.sortByPriceCheckbox.SetPosition(self.GetWidth() - 40 - self.sortByPriceCheckbox.GetWidth(), 7)
                self.sortByPriceCheckbox.SetCheckEvent(ui.__mem_func__(self._OnCheckSortByPriceCheckBox))
                self.sortByPriceCheckbox.Hide()
            if constInfo.premiumTicaretCami == 0:
                self.NewBoardStyle()

    def _ButtonCaption(self, button, text, shift):
        button.SetText(text)
        (x, y) = button.ButtonText.GetLocalPosition()
        button.ButtonText.SetPosition(x + shift, y)
        button.ButtonText.SetPackedFontColor(0xFFFFFFFF)

    # Life cycle.

    def Open(self):
        if app.QEL_ZUBSHOP_SEARCH_PREMIUM and constInfo.premiumTicaretCami == 0:
            self.NewBoardStyle()
            self._IsRandomFilling = True
        else:
            now = app.GetTime()
            if self.lastOpen == 0 or now - self.lastOpen > 60 or not self.items:
                zubshop.SendRandomSearchFillRequest()
                self._IsRandomFilling = True
                return
            self.lastOpen = now
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        if hasattr(self, "inputNameEdit"):
            self.inputNameEdit.KillFocus()

    def NewBoardStyle(self):
        if constInfo.premiumTicaretCami != 0 or not app.QEL_ZUBSHOP_SEARCH_PREMIUM:
            return
        for name in ("itemTypeFilterBox", "itemTypeHeader", "itemTypeSelectButton", "itemSubTypeHeader",
                     "itemSubTypeSelectButton", "itemSubTypeSelectComboBox", "itemPriceFilterBox",
                     "itemPriceMinHeader", "itemPriceMaxHeader", "itemPriceMinBox", "itemPriceMaxBox",
                     "itemPriceMinEdit", "itemPriceMaxEdit", "itemLevelFilterBox", "itemLevelMinHeader",
                     "itemLevelMaxHeader", "itemLevelMinBox", "itemLevelMinEdit", "itemLevelMaxEdit",
                     "itemAttrsFilterBox", "itemSpecialFilterBox", "itemAlchemyGradeHeader",
                     "itemAlchemyGradeSelectButton", "itemAlchemyGradeSelectComboBox", "itemSashAbsHeader",
                     "itemSashAbsSelectButton", "itemSashAbsSelectComboBox", "auctionListButton", "historyButton",
                     "resultBox", "resultItemScrollBar", "sortByPriceCheckbox"):
            widget = getattr(self, name, None)
            if widget is not None:
                widget.Hide()
        self.NewBackground.Show()
        self.SetSize(233, 246)
        self.inputNameBox.SetPosition(13, 33)
        self.searchButton.SetPosition(170, 35)
        self.inputNameEdit.SetPosition(5, 7)
        self.inputNameSuggestion.SetPosition(13, 61)
        self.resetFilterButton.SetPosition(197, 35)
        self.SetCenterPosition()
        self.inputNameEdit.SetFocus()

    def OnUpdate(self):
        if not app.QEL_ZUBSHOP_SEARCH_PREMIUM or constInfo.premiumTicaretCami != 1:
            return
        if not hasattr(self, "historyButton") or self.historyButton.IsShow():
            return
        interface = constInfo.GetInterfaceInstance()
        if interface:
            interface.RefreshZubrakBoard()

    # Results.

    def SetSearchResultItems(self, items):
        shuffle(items)
        self.items = items
        if app.QEL_ZUBSHOP_SEARCH_PREMIUM and app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shuffleItem = items
            if self.sortByPriceCheckbox.IsEnabled() and self.sortByPriceCheckbox.IsChecked():
                self._OnSortByPrice()
        self._UpdateScrollbarState()
        self._RefreshResultItem()
        if not self.IsShow():
            self.Show()
            self.SetTop()
            self.lastOpen = app.GetTime()
        if not self._IsRandomFilling:
            self.RegisterHistoryFilter()
        self._IsRandomFilling = False

    def _UpdateScrollbarState(self):
        if self.RESULT_ITEM_VIEW_COUNT < len(self.items):
            self.resultItemScrollBar.Show()
        else:
            self.resultItemScrollBar.Hide()
        self.resultItemScrollBar.SetPos(0)

    def _RefreshResultItem(self):
        n = len(self.items)
        count = self.RESULT_ITEM_VIEW_COUNT
        pos = self.resultItemScrollBar.GetPos() if self.resultItemScrollBar.IsShow() else 0.0
        lastStart = n - count if n - count > 0 else 0
        start = _py2compat.round_half_away(lastStart * pos)
        shown = count if count < n else n
        for row in self.resultItems:
            row.Hide()
        for i in range(start, start + shown):
            row = self.resultItems[i - start]
            row.Setup(self.items[i])
            row.Show()
            if self.items[i].get("deleted", 0) == 0:
                row.SetAvailable()
            else:
                row.SetNotAvailable()
        self.resultItemScrollBar.UpdateScrollbarLenght(n * 116 + 4)

    def _OnScrollResultItems(self):
        self._RefreshResultItem()

    def _OnScrollMouseWheelResultItems(self, delta):
        if delta < 0:
            self.resultItemScrollBar.OnDown()
        else:
            self.resultItemScrollBar.OnUp()
        return True

    def DeleteSearchResultItem(self, id):
        for record in self.items:
            if record["id"] == id:
                record["deleted"] = 1
        for row in self.resultItems:
            if row.GetId() == id:
                row.SetNotAvailable()

    if app.QEL_ZUBSHOP_SEARCH_PREMIUM and app.EXTEND_ZUBSHOP_ULTIMATE:
        def _OnSortByPrice(self):
            if self.sortByPriceCheckbox.IsChecked():
                self.items = sorted(self.items, key=lambda record: record["price"] +
                                    record.get("cheque", 0) * ZAVE_PER_CHEQUE)
            else:
                self.items = self.shuffleItem
            self._RefreshResultItem()

        def _OnCheckSortByPriceCheckBox(self):
            if not self.sortByPriceCheckbox.IsEnabled():
                self.OpenPopupDialog(localeInfo.ZUBSHOP_ULTIMATE_SORT_BY_PRICE_PREMIUM_FEATURE)
            else:
                self._OnSortByPrice()

        def ActiveSortByPriceFeature(self):
            if getattr(self, "sortByPriceCheckbox", None):
                self.sortByPriceCheckbox.Enable()
                self.sortByPriceCheckbox.Check(0)

        def DeactiveSortByPriceFeature(self):
            if getattr(self, "sortByPriceCheckbox", None):
                self.sortByPriceCheckbox.Disable()
                self.sortByPriceCheckbox.Uncheck(1)

    # Engine calls for the linked boards.

    if app.EXTEND_ZUBSHOP_ULTIMATE:
        def RequestOpenSellerShop(self, owner, vnum, count, price):
            self.markItemInfo = (vnum, count, price)
            zubshop.SendOpenShop(owner)

        def ResetShopGuestMarkedInfo(self):
            self.markItemInfo = None

    def OpenShopGuest(self, data):
        self.shopGuestBoard.Open(data)
        if self.markItemInfo:
            self.shopGuestBoard.MarkItems(*self.markItemInfo)

    def ShopExpiredGuesting(self, id):
        self.shopGuestBoard.CheckExpiring(id)

    def ShopGuestRemoveItem(self, itemid):
        self.shopGuestBoard.ShopGuestRemoveItem(itemid)

    def ShopGuestEditItem(self, itemid, price):
        self.shopGuestBoard.EditItem(itemid, price)

    def OpenAuctionGuest(self, data):
        self.auctionGuestBoard.Open(data)

    def SetAuctionList(self, auctions):
        self.auctionListBoard.SetAuctions(auctions)

    def _OnClickAuctionListButton(self):
        self.auctionListBoard.Toggle()

    def _OnClickHistoryButton(self):
        self.historyFilterBoard.Toggle()

    if app.EXTEND_ZUBSHOP_PRO:
        def SetOpenWhisper(self, event):
            self.openWhisperEvent = event

        def OpenWhisper(self, name):
            event = getattr(self, "openWhisperEvent", None)
            if event:
                event(name)

    # Filters and the request.

    def _ExtractFilterTypes(self):
        return (self.itemTypeSelectComboBox.GetSelectedItem(), self.itemSubTypeSelectComboBox.GetSelectedItem())

    def _ExtractFilterPrice(self):
        return tuple(_DigitsValue(edit.GetText().lower().replace("k", "000"), PRICE_MAX)
                     for edit in (self.itemPriceMinEdit, self.itemPriceMaxEdit))

    def _ExtractFilterLevel(self):
        return tuple(_DigitsValue(edit.GetText(), _LEVEL_MAX) for edit in (self.itemLevelMinEdit, self.itemLevelMaxEdit))

    def _ExtractFilterAttributes(self):
        pairs = []
        for r in range(zubshop.FILTER_ATTRIBUTE_NUM):
            chosen = self.attrComboBoxes[r].GetSelectedItem()
            if chosen == 0:
                pairs.append((0, 0))
            else:
                pairs.append((self.attributeSettings[chosen][0],
                              _DigitsValue(self.attrValueEdits[r].GetText(), _ATTRIBUTE_VALUE_MAX)))
        return tuple(pairs)

    def _ExtractFilterSpecial(self):
        return (self.itemSashAbsSelectComboBox.GetSelectedItem(), self.itemAlchemyGradeSelectComboBox.GetSelectedItem())

    def _ExtractFilterSettings(self):
        settings = (self.inputNameEdit.GetText(),) + self._ExtractFilterTypes() + (
            self._ExtractFilterPrice(), self._ExtractFilterLevel(), self._ExtractFilterAttributes(),
            self._ExtractFilterSpecial())
        return settings if IsUsingFilter(settings) else None

    _ExtractFilterSettings2 = _ExtractFilterSettings

    def _Search(self, settings):
        if settings is None:
            self.OpenPopupDialog(localeInfo.ZUBSHOP_SEARCH_SHOP_NO_FILTER_USED)
            return
        zubshop.SendFilterRequest(*settings)

    def _OnClickSearchButton(self):
        self.inputNameEdit.KillFocus()
        self._Search(self._ExtractFilterSettings())

    def _OnClickSearchButton2(self):
        self.inputNameEdit.KillFocus()
        self._Search(self._ExtractFilterSettings2())

    def InstantSearch(self, itemName):
        self._IsRandomFilling = True
        self.inputNameEdit.SetText(itemName)
        if not self.IsShow():
            self.Show()
        self.SetTop()
        self._OnClickSearchButton2()

    def _OnClickResetFilters(self):
        for combo in self.comboBoxes:
            if not combo.IsMe(self.inputNameSuggestion):
                combo.SelectItem(0)
        for edit in (self.itemPriceMinEdit, self.itemPriceMaxEdit, self.itemLevelMinEdit, self.itemLevelMaxEdit,
                     self.inputNameEdit):
            edit.SetText("")
        for edit in self.attrValueEdits:
            edit.SetText("")
        net.SendChatPacket("/zubshop_target clear")
        zubshop.SendRandomSearchFillRequest()
        self._IsRandomFilling = True

    def _MakeItemNameContainers(self):
        self.itemNames = set()
        self.originalNames = {}
        for name in zubshop.GetItemNames():
            key = _FoldName(name)
            self.itemNames.add(key)
            self.originalNames[key] = name

    def _OnUpdateInputName(self, isFocus):
        text = self.inputNameEdit.GetText()
        if not isFocus or len(text) < 3:
            self.inputNameSuggestion.Close()
            return
        query = _py2compat.text_bytes(_AsciiLower(text))
        starting = sorted(name for name in self.itemNames if name.startswith(query))
        containing = sorted(name for name in self.itemNames if not name.startswith(query) and query in name)
        suggestions = [self.originalNames[name] for name in starting + containing]
        self.inputNameSuggestion.SetItems(suggestions)
        if suggestions:
            self.inputNameSuggestion.Open()
        else:
            self.inputNameSuggestion.Close()

    def _OnSelectSuggestedItemName(self, index, name):
        self.inputNameEdit.SetText(name)
        self.inputNameEdit.KillFocus()

    def _ToggleOnly(self, combo):
        for other in self.comboBoxes:
            if not other.IsMe(combo) and other.IsShow():
                other.Close()
        combo.Toggle()

    def _OnClickItemTypeSelectButton(self):
        self._ToggleOnly(self.itemTypeSelectComboBox)

    def _OnClickItemSubTypeSelectButton(self):
        self._ToggleOnly(self.itemSubTypeSelectComboBox)

    def _OnClickAttributeSelectButton(self, num):
        self._ToggleOnly(self.attrComboBoxes[num])

    def _OnClickSashGradeSelectButton(self):
        self._ToggleOnly(self.itemSashAbsSelectComboBox)

    def _OnClickAlchemyGradeSelectButton(self):
        self._ToggleOnly(self.itemAlchemyGradeSelectComboBox)

    def _OnSelectItemType(self, index, text):
        self.itemTypeSelectButton.SetText(text)
        self.itemSubTypeSelectComboBox.SetItems(list(self.SUB_TYPES[index]))
        self.itemSubTypeSelectComboBox.SelectItem(0)

    def _OnSelectItemSubType(self, index, text):
        self.itemSubTypeSelectButton.SetText(text)

    def _OnSelectSashGrade(self, index, text):
        self.itemSashAbsSelectButton.SetText(text)

    def _OnSelectAlchemyGradeType(self, index, text):
        self.itemAlchemyGradeSelectButton.SetText(text)

    def _OnSelectAttributeItem(self, num, index, text):
        button = self.attrSelectButtons[num]
        for i in range(100):
            candidate = text if i == 0 else text[:max(len(text) - i, 0)] + ".."
            button.SetText(candidate)
            if button.ButtonText.GetTextSize()[0] + 35 < button.GetWidth():
                break

    def RegisterHistoryFilter(self):
        settings = self._ExtractFilterSettings()
        if settings is None:
            return
        zubshop.RegisterFilterHistory(len(self.items), *settings)
        self.historyFilterBoard.SetFilters(zubshop.GetFilterHistory())

    def HistoryRedoSearch(self, settings):
        self._ApplySearchFilterSettings(settings)
        self._OnClickSearchButton()

    def _ApplySearchFilterSettings(self, settings):
        self.inputNameEdit.SetText(settings["name"])
        for (edit, key) in ((self.itemPriceMaxEdit, "price_max"), (self.itemPriceMinEdit, "price_min"),
                            (self.itemLevelMaxEdit, "level_max"), (self.itemLevelMinEdit, "level_min")):
            edit.SetText(str(settings[key]) if settings[key] != 0 else "")
        for (combo, key) in ((self.itemTypeSelectComboBox, "type"), (self.itemSubTypeSelectComboBox, "subtype"),
                             (self.itemSashAbsSelectComboBox, "sash"), (self.itemAlchemyGradeSelectComboBox, "alchemy")):
            combo.SelectItem(_ListIndex(settings[key], len(combo.items)))
        for (combo, edit, pair) in zip(self.attrComboBoxes, self.attrValueEdits, settings["attrs"]):
            (bonusType, value) = pair
            edit.SetText(str(value) if value != 0 else "")
            combo.SelectItem(self.attributeBonusToItem.get(bonusType, 0))


def _ListIndex(index, length):
    # History records come from the client's cache file: an index past the list chooses no
    # filter instead of ending the replay half done.
    return index if 0 <= index < length else 0


_LEVEL_MAX = (1 << 31) - 1
_ATTRIBUTE_VALUE_MAX = (1 << 15) - 1


class _AttributeRowEvent(object):
    """The select event of one attribute row's list: the board held weakly, the row fixed."""

    def __init__(self, board, row):
        self.board = proxy(board)
        self.row = row

    def __call__(self, index, text):
        return self.board._OnSelectAttributeItem(self.row, index, text)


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


if app.EXTEND_ZUBSHOP_ULTIMATE:
    class ZubrakShopSkinListView(ZubrakShopWindow):
        def __init__(self):
            ZubrakShopWindow.__init__(self)
            self._LoadZubrakShopSkinListView()

        def _LoadZubrakShopSkinListView(self):
            self.button = self.CreateWidget(ui.Button)
            self.button.SetUpVisual("zubshop/ultimate/skin_select_button/default.png")
            self.button.SetOverVisual("zubshop/ultimate/skin_select_button/hover.png")
            self.button.SetDownVisual("zubshop/ultimate/skin_select_button/default.png")
            self.button.SetText("")
            self.button.ButtonText.SetPackedFontColor(0xFFFFFFFF)
            self.button.ButtonText.SetHorizontalAlignLeft()
            self.button.ButtonText.SetPosition(8, self.button.GetHeight() // 2 - 1)
            self.SetSize(self.button.GetWidth(), self.button.GetHeight())

        def Setup(self, data):
            (index, text) = data
            self.button.SetText(text)
            self.index = index

        def SetOnClick(self, event):
            self.button.SAFE_SetEvent(event, proxy(self))

    class ZubrakShopSkinBoard(ZubrakShopListBoard):
        SKIN_VIEW_COUNT = 7
        SHOP_SKIN_COUNT = 7
        _CHOSEN = "|cFFFFFF99|h{}|r"

        def __init__(self):
            self.selected = None
            ZubrakShopListBoard.__init__(self)
            zubshop.SetShopSkinBoard(self)
            self._SettingUpBoard()
            self._LoadZubrakShopSkinBoard()

        def _SettingUpBoard(self):
            self.SetSize(473, 253)
            ZubrakShopListBoard._SettingUpBoard(self)
            self.SetTitleName(localeInfo.ZUBSHOP_ULTIMATE_SHOP_SKIN_BOARD_TITLE)

        def Destroy(self):
            zubshop.SetShopSkinBoard(None)
            ZubrakShopListBoard.Destroy(self)

        def _LoadZubrakShopSkinBoard(self):
            ui.Window.SetSize(self, 500, 220)
            self._LoadZubrakShopListBoard()
            ui.Window.SetSize(self, 500, 260)
            self.boardBox.SetPosition(9, 31)
            self.boardBox.LoadImage("zubshop/lite/test.png")
            self._MakeListElements(ZubrakShopSkinListView, self.SKIN_VIEW_COUNT)
            for view in self.views:
                (x, y) = view.GetLocalPosition()
                view.SetPosition(195, y - 7)
                view.SetOnClick(self._OnClickView)
            self.skinImage = self.CreateWidget(ui.ImageBox, 9, 31)
            self.acceptButton = self.CreateWidget(ui.Button, 330, 222)
            self.acceptButton.SetUpVisual("zubshop/lite/search_shop/buy_button/default.png")
            self.acceptButton.SetDownVisual("zubshop/lite/search_shop/buy_button/default.png")
            self.acceptButton.SetOverVisual("zubshop/lite/search_shop/buy_button/hover.png")
            self.acceptButton.SAFE_SetEvent(self._OnClickAcceptButton)
            self.acceptButton.SetText(localeInfo.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_BUTTON_TEXT_2)
            self.cancelButton = self.CreateWidget(ui.Button, 394 + self.acceptButton.GetWidth() - 65 + 5, 222)
            self.cancelButton.SetUpVisual("zubshop/lite/search_shop/offer_button/default.png")
            self.cancelButton.SetDownVisual("zubshop/lite/search_shop/offer_button/default.png")
            self.cancelButton.SetOverVisual("zubshop/lite/search_shop/offer_button/hover.png")
            self.cancelButton.SAFE_SetEvent(self._OnClickCancelButton)
            self.cancelButton.SetText(localeInfo.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_BUTTON_TEXT)

        def Open(self):
            numbers = range(1, self.SHOP_SKIN_COUNT + 1)
            self.data = [{"name": localeInfo.ZUBSHOP_ULTIMATE_SHOP_SKIN_NAME.format(k),
                          "image": "zubshop/ultimate/decoration/{}.png".format(k)} for k in numbers]
            self.Show()
            self.SetTop()
            self.SetElements([(index, entry["name"]) for (index, entry) in enumerate(self.data)])
            self._SelectElement(0)
            self._RefreshElements()
            self.elementScrollbar.SetPos(0)

        def Close(self):
            self.Hide()

        def _OnClickView(self, view):
            self._SelectElement(view.index)
            self._RefreshElements()

        def _SelectElement(self, index):
            image = self.data[index]["image"]
            text = self._CHOSEN.format(self.data[index]["name"])
            if self.selected is not None:
                self.elements[self.selected] = (self.selected, self.data[self.selected]["name"])
            self.skinImage.LoadImage(image)
            self.elements[index] = (index, text)
            self.selected = index

        def _OnClickAcceptButton(self):
            self.OpenQuestionDialog(localeInfo.ZUBSHOP_ULTIMATE_SHOP_SKIN_USAGE_QUESTION, self._OnAcceptSkinUsageQuestion)

        def _OnClickCancelButton(self):
            self.Close()

        def _OnAcceptSkinUsageQuestion(self):
            self.questionDialog.Hide()
            self.Close()
            zubshop.SendShopDecorationUse(self.selected + 1)
