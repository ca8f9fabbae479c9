"""The offline shop's auction guest and list boards, the history filter and its combo box.

A fragment of uizubshop: uizubshop imports it where these names stood and re-exports every one, so
scripts import them through uizubshop; its classes keep uizubshop as their module. Its code reaches the
engine modules and every name of uizubshop through the alias zub, so that a test that replaces one there is
seen here too.
"""
import uizubshop as zub


class ZubrakAuctionGuestBoard(zub._AuctionOfferList, zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    OFFER_VIEW_COUNT = 6
    OFFER_VIEW_HEIGHT = 28

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopAuctionGuestBoard()

    def _SettingUpBoard(self):
        (width, height) = zub.GetScreenSize()
        self.SetSize(517, 243)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 + self.GetWidth() - 775, height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopAuctionGuestBoard(self):
        self._LoadAuctionInfo(484)
        self.raiseButton = self.CreateWidget(zub.ui.Button, 8, self.GetHeight() - 33)
        self.raiseButton.SetUpVisual("zubshop/lite/auction/raise_button/default.png")
        self.raiseButton.SetDownVisual("zubshop/lite/auction/raise_button/default.png")
        self.raiseButton.SetOverVisual("zubshop/lite/auction/raise_button/hover.png")
        self.raiseButton.SetText(zub.locale.ZUBSHOP_ACUTION_GUEST_RAISE_AUCTION_BUTTON)
        self.raiseButton.SAFE_SetEvent(self._OnClickRaiseAuction)
        self._LoadOfferViews()

    def Open(self, data):
        self.auctionInfo = data
        self.SetDuration(data["duration"])
        self.SetTitleName(zub.locale.ZUBSHOP_AUCTION_GUEST_NAME_FORMAT.format(data["ownername"]))
        self._ShowAuctionItem(data)
        self.SetOffers(data["offers"])
        if not self.IsShow():
            self.Show()
            self.SetTop()

    def _OnClickRaiseAuction(self):
        self.OpenMoneyInputDialog(self._OnAcceptRaiseAuctionInput, value=self.minRaise)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.moneyInputDialog.SetPriceAverage(self.auctionInfo["priceavg"])

    def _OnAcceptRaiseAuctionInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = zub.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return
        zave = price[0]
        cheque = price[1] if zub.ENABLE_CHEQUE_SYSTEM else 0
        total = zave + cheque * zub.ZAVE_PER_CHEQUE
        if self.minRaise > total:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_AUCTION_GUEST_MIN_RAISE_REQUIRED)
            return
        if zave > zub.player.GetElk() or (zub.ENABLE_CHEQUE_SYSTEM and cheque > zub._PlayerCheques()):
            self.OpenPopupDialog(zub.locale.ZUBSHOP_AUCTION_GUEST_NOT_ENOUGH_MONEY)
            return
        zub.zubshop.SendAuctionAddOffer(self.auctionInfo["owner"], zub._RequestAmount(price))

    def Close(self):
        self.Hide()
        zub.zubshop.SendAuctionExitFrom(self.auctionInfo["owner"])


class ZubrakAuctionListBoard(zub.ZubrakShopListBoard):
    __module__ = "uizubshop"

    AUCTION_VIEW_COUNT = 4

    def __init__(self):
        zub.ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakAuctionListBoard()

    def _SettingUpBoard(self):
        self.SetSize(385, 507)
        self.SetTitleName(zub.locale.ZUBSHOP_AUCTION_LIST_BOARD_TITLE)
        zub.ZubrakShopListBoard._SettingUpBoard(self)

    def _LoadZubrakAuctionListBoard(self):
        self._LoadZubrakShopListBoard()
        self._MakeListElements2(zub.ZubrakSearchShopItem, self.AUCTION_VIEW_COUNT)

    def Open(self):
        zub.zubshop.SendAuctionListRequest()

    def Close(self):
        self.Hide()

    def SetAuctions(self, auctions):
        zub.shuffle(auctions)
        self.auctions = auctions
        self.SetElements(auctions)
        self.Show()
        self.SetTop()

    def SetSearchShopBoard(self, board):
        for view in self.views:
            view.SetSearchShopBoard(board)


class ZubrakShopHistoryFilterView(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopHistoryFilterView()

    def _LoadZubrakShopHistoryFilterView(self):
        self.background = self.CreateWidget(zub.ui.ImageBox)
        self.background.LoadImage("zubshop/lite/history_search/box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.background.SetPosition(-1, 0)
        self.whatText = self.CreateWidget(zub.ui.TextLine, 9, 5)
        self.whatText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText = self.CreateWidget(zub.ui.TextLine, 394, 5)
        self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText.SetHorizontalAlignCenter()
        self.infoButton = self.CreateWidget(zub.ui.Button, 294, 1)
        self.infoButton.SetUpVisual("zubshop/lite/history_search/info_button/default.png")
        self.infoButton.SetDownVisual("zubshop/lite/history_search/info_button/default.png")
        self.infoButton.SetOverVisual("zubshop/lite/history_search/info_button/hover.png")
        self.searchButton = self.CreateWidget(zub.ui.Button, 321, 1)
        self.searchButton.SetUpVisual("zubshop/lite/search_shop/mini_search_button/default.png")
        self.searchButton.SetDownVisual("zubshop/lite/search_shop/mini_search_button/default.png")
        self.searchButton.SetOverVisual("zubshop/lite/search_shop/mini_search_button/hover.png")
        self.searchButton.SetToolTipText(zub.locale.ZUBSHOP_SEARCH_SHOP_SEARCH_BUTTON_TEXT)

    def Setup(self, data):
        self.data = data
        self.datetimeText.SetText(zub.DatetimeFormat(data["datetime"]) or "")
        self.whatText.SetText(
            zub.locale.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format(
                data["name"], data["count"]))

    def SetSearchEvent(self, event):
        self.searchButton.SAFE_SetEvent(event, zub.proxy(self))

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
        board = zub.ZubrakSearchShopBoard
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()

        def line(header, value):
            tooltip.AutoAppendTextLine(header + ": " + value)

        tooltip.AutoAppendTextLine(
            zub.locale.ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT.format(
                data["name"], data["count"]))
        if data["type"] != 0:
            line(zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_HEADER, zub._TableText(board.ITEM_TYPES, data["type"]))
            if data["subtype"] != 0:
                subTypes = zub._TableEntry(board.SUB_TYPES, data["type"]) or ()
                line(zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_HEADER,
                     zub._TableText(subTypes, data["subtype"]))
        for (key, header) in (("price_min", zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER),
                              ("price_max", zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER),
                              ("level_min", zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MIN_HEADER),
                              ("level_max", zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MAX_HEADER)):
            if data[key] != 0:
                line(header, zub.locale.NumberToString(data[key]))
        tooltip.AppendAttributes(data["attrs"])
        if data["sash"] != 0:
            line(zub.locale.ZUBSHOP_SEARCH_SHOP_SASH_ABSORB_HEADER,
                 zub._TableText(board.SASH_ABSORBS, data["sash"]))
        if data["alchemy"] != 0:
            line(zub.locale.ZUBSHOP_SEARCH_SHOP_ALCHEMY_GRADE_HEADER,
                 zub._TableText(board.ALCHEMY_GRADES, data["alchemy"]))
        tooltip.ResizeToolTip()
        tooltip.ShowToolTip()


def _TableEntry(table, index):
    if 0 <= index < len(table):
        return table[index]
    return None


def _TableText(table, index):
    # A stored history record is data from the client's cache file: an index outside the
    # table shows as its number rather than ending the tooltip.
    text = zub._TableEntry(table, index)
    return text if isinstance(text, str) else str(index)


class ZubrakHistoryFilterBoard(zub.ZubrakShopListBoard):
    __module__ = "uizubshop"

    HISTORY_FILTER_VIEW_COUNT = 10

    def __init__(self):
        zub.ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakHistoryFilterBoard()

    def _SettingUpBoard(self):
        (sw, sh) = zub.GetScreenSize()
        self.SetSize(484, 323)
        self.SetTitleName(zub.locale.ZUBSHOP_HISTORY_FILTER_LIST_BOARD_TITLE)
        zub.ZubrakShopListBoard._SettingUpBoard(self)
        self.SetPosition((sw - self.GetWidth()) // 2, (sh - self.GetHeight()) // 2)

    def _LoadZubrakHistoryFilterBoard(self):
        self._LoadZubrakShopListBoard2()
        self._MakeListElements(zub.ZubrakShopHistoryFilterView, self.HISTORY_FILTER_VIEW_COUNT)
        for view in self.views:
            view.SetSearchEvent(self._OnClickSearchOnHistoryElement)

    def SetSearchShopBoard(self, board):
        self.searchShopBoard = zub.proxy(board)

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


class ZubrakShopComboBox(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    DEFAULT_VIEW_COUNT = 5
    ELEMENT_HEIGHT = 15

    class ComboBoxView(zub.ui.Button):
        __module__ = "uizubshop"

        def Destroy(self):
            zub.SelfDestroyObject(self)

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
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
        self.SetMouseWheelEvent(zub.ui.__mem_func__(self._MouseWheelScrollView))
        self.background = self.CreateWidget(zub.ui.Bar3D)
        self.background.SetColor(0xFF999999, 0xFF000000, 0xFF777777)
        self.scrollbar = self.CreateWidget(zub.ui.ScrollBar, show=False, parent=self.background)
        self.scrollbar.SetScrollEvent(zub.ui.__mem_func__(self._ScrollView))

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
        return combobox is self or (zub.IsProxy(combobox) and combobox == self)

    def _MakeViews(self):
        for view in self.views:
            zub.SelfDestroyObject(view)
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
        self.scrollIndex = max(0, min(last, zub._py2compat.round_half_away(last * self.scrollbar.GetPos())))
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


if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
    class ZubshopCheckBox(zub.ZubrakShopWindow):
        __module__ = "uizubshop"

        def __init__(self):
            zub.ZubrakShopWindow.__init__(self)
            self.checkEvent = None
            self.isEnabled = False
            self._LoadZubshopCheckBox()

        def _LoadZubshopCheckBox(self):
            self.text = self.CreateWidget(zub.ui.TextLine)
            self.text.SetPackedFontColor(0xFFFFFFFF)
            self.base = self.CreateWidget(zub.ui.ImageBox)
            self.base.SetOnMouseLeftButtonUpEvent(zub.ui.__mem_func__(self.Check))
            self.checked = self.CreateWidget(zub.ui.ImageBox, show=False)
            self.checked.SetOnMouseLeftButtonUpEvent(zub.ui.__mem_func__(self.Uncheck))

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
