"""The offline shop's safebox board, the auction dialog and the offer boards.

A fragment of uizubshop: uizubshop imports it where these names stood and re-exports every one, so
scripts import them through uizubshop; its classes keep uizubshop as their module. Its code reaches the
engine modules and every name of uizubshop through the alias zub, so that a test that replaces one there is
seen here too.
"""
import uizubshop as zub


class ZubrakShopSafeboxBoard(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    GRID_COLUMNS = zub.zubshop.SAFEBOX_GRID_WIDTH
    GRID_ROWS = zub.zubshop.SAFEBOX_GRID_HEIGHT
    PAGE_COUNT = zub.zubshop.SAFEBOX_PAGE_COUNT
    # One confirmation claims the items numbered 0 to this one; the rest need another.
    _CLAIM_ALL_LAST = 150

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        self.items = {}
        self._SettingUpBoard()
        self._LoadZubrakShopSafeboxBoard()

    def _SettingUpBoard(self):
        (width, height) = zub.GetScreenSize()
        self.SetSize(317, 463)
        self.SetTitleName(zub.locale.ZUBSHOP_SAFEBOX_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 - self.GetWidth(), height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopSafeboxBoard(self):
        self.slotBox = self.CreateWidget(zub.ui.ImageBox, 8, 30)
        self.slotBox.LoadImage("zubshop/lite/safebox/slot_box.png")
        self.slotWindow = self.CreateWidget(zub.ui.GridSlotWindow, 7, 7, parent=self.slotBox)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.SetOverInItemEvent(zub.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(zub.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.slotWindow.SetSelectItemSlotEvent(zub.ui.__mem_func__(self._OnClickItemSlot))
        self.moneyBox = self.CreateWidget(zub.ui.ImageBox, 8, 400)
        self.moneyBox.LoadImage("zubshop/lite/safebox/money_box.png")
        self.moneyText = self.CreateWidget(zub.ui.TextLine, 40, 6, parent=self.moneyBox)
        self.moneyText.SetFontName("Tahoma:12")
        self.moneyText.SetPackedFontColor(0xFFFFFFFF)
        self.moneyText.SetText(zub.locale.NumberToString(2147483648))
        (x, _) = self.moneyBox.GetLocalPosition()
        self.moneyClaimButton = self.CreateWidget(zub.ui.Button, x + self.moneyBox.GetWidth() - 214, 429)
        self.moneyClaimButton.SetUpVisual("zubshop/lite/safebox/buttons/claim_money/default.png")
        self.moneyClaimButton.SetDownVisual("zubshop/lite/safebox/buttons/claim_money/default.png")
        self.moneyClaimButton.SetOverVisual("zubshop/lite/safebox/buttons/claim_money/hover.png")
        self.moneyClaimButton.SetToolTipText(zub.locale.ZUBSHOP_SAFEBOX_CLAIM_MONEY_BUTTON_TEXT)
        self.moneyClaimButton.SetEvent(zub.ui.__mem_func__(self._OnClickClaimMoneyButton))
        self.selectPageButtons = []
        for i in range(self.PAGE_COUNT):
            self.selectPageButtons.append(zub._PageButton(self, 184 + 43 * i, 429, i))
        self.itemsClaimButton = self.CreateWidget(zub.ui.Button, 2 * self.PAGE_COUNT + 2, 429)
        self.itemsClaimButton.SetUpVisual("zubshop/lite/safebox/buttons/claim_items/default.png")
        self.itemsClaimButton.SetDownVisual("zubshop/lite/safebox/buttons/claim_items/default.png")
        self.itemsClaimButton.SetOverVisual("zubshop/lite/safebox/buttons/claim_items/hover.png")
        self.itemsClaimButton.SetToolTipText(zub.locale.ZUBSHOP_SAFEBOX_CLAIM_ITEMS_BUTTON_TEXT)
        self.itemsClaimButton.SAFE_SetEvent(self._OnClickClaimAllItemsButton)
        self._OnSelectPage(0)

    def _PageSize(self):
        return self.GRID_COLUMNS * self.GRID_ROWS

    def Open(self):
        self.SetTop()
        if self.IsShow():
            return
        zub.zubshop.SendSafeboxOpen()

    def Setup(self, zave, items):
        if not self.IsShow():
            self.Show()
            self.SetTop()
        self.moneyText.SetText(zub.locale.NumberToString(zave))
        self._RefreshItems(items)

    def AddItem(self, item):
        self._RefreshItems(list(self.items.values()) + [item])

    def RemoveItem(self, itemid):
        self._RefreshItems([record for record in self.items.values() if record["id"] != itemid])

    def Close(self):
        zub.zubshop.SendSafeboxClose()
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
                self.slotWindow.SetItemSlot(cell - start, record["vnum"], zub._ShownCount(record["count"]))
            else:
                self.slotWindow.ClearSlot(cell - start)
        self.slotWindow.RefreshSlot()

    def _ShowToolTipOnItemSlot(self, slot):
        record = self.items.get(slot + self.currentPage * self._PageSize())
        if not record:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(record["vnum"], record["sockets"], record["attrs"],
                            transmutation=zub._Transmutation(record))
        tooltip.AppendTextLine(zub.locale.ZUBSHOP_SAFEBOX_CLAIM_ITEM_TOOLTIP)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickItemSlot(self, cell):
        record = self.items.get(cell + self.currentPage * self._PageSize())
        if record:
            zub.zubshop.SendSafeboxGetItem(record["id"])

    def _OnClickClaimAllItemsButton(self):
        self.OpenQuestionDialog(
            zub.locale.ZUBSHOP_SAFEBOX_CLAIM_ALL_ITEMS_QUESTION,
            self._OnAcceptClaimAllItemsQuestion)

    def _OnAcceptClaimAllItemsQuestion(self):
        self.questionDialog.Hide()
        for (number, record) in enumerate(list(self.items.values())):
            zub.zubshop.SendSafeboxGetItem(record["id"])
            if number >= self._CLAIM_ALL_LAST:
                break

    def _OnClickClaimMoneyButton(self):
        zub.zubshop.SendSafeboxGetValutes()


def _PageButton(board, x, y, page):
    """A page button of the safebox or a shop: its number as a Roman caption, the chosen page's
    button shown disabled."""
    button = board.CreateWidget(zub.ui.Button, x, y)
    button.SetUpVisual("zubshop/new/number_d.png")
    button.SetDownVisual("zubshop/new/number_n.png")
    button.SetOverVisual("zubshop/new/number_h.png")
    button.SetDisableVisual("zubshop/new/number_n.png")
    button.SetText(zub.RomeNumber(page + 1))
    button.SAFE_SetEvent(board._OnSelectPage, page)
    return button


class ZubrakCreateAuctionDialog(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        self._LoadZubrakCreateAuctionDialog()
        self._InsertedItem = None
        self._ItemInfo = None

    def _LoadZubrakCreateAuctionDialog(self):
        self._SettingUpBoard()
        width = self.GetWidth()
        height = self.GetHeight()
        self.slot = self.CreateWidget(zub.ui.GridSlotWindow, width // 2 - 15, 42)
        self.slot.ArrangeSlot(0, 1, 3, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetSelectEmptySlotEvent(zub.ui.__mem_func__(self._OnClickEmptySlot))
        self.slot.SetSelectItemSlotEvent(zub.ui.__mem_func__(self._OnClickItemSlot))
        self.slot.SetOverInItemEvent(zub.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slot.SetOverOutItemEvent(zub.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.proceedButton = self.CreateWidget(zub.ui.Button, width // 2 - 51, height - 40)
        self.proceedButton.SetUpVisual("zubshop/lite/auction/raise_button/default.png")
        self.proceedButton.SetDownVisual("zubshop/lite/auction/raise_button/default.png")
        self.proceedButton.SetOverVisual("zubshop/lite/auction/raise_button/hover.png")
        self.proceedButton.SetText(zub.locale.ZUBSHOP_ACUTION_CREATE_CREATE_BUTTON)
        self.proceedButton.ButtonText.SetPosition(self.proceedButton.GetWidth() // 2,
                                                  self.proceedButton.GetHeight() // 2 - 1)
        self.proceedButton.SAFE_SetEvent(self._OnClickCreateAuction)

    def _SettingUpBoard(self):
        self.SetSize(145, 191)
        self.SetTitleName(zub.locale.ZUBSHOP_AUCTION_CREATE_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        (width, height) = zub.GetScreenSize()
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
        controller = zub.mouse.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        itemIndex = controller.GetAttachedItemIndex()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if slotType not in zub._InventorySlotTypes():
            return
        window = zub.player.SlotTypeToInvenType(slotType)
        if itemIndex != zub.player.ITEM_MONEY:
            self.InsertItemInSlot(window, slotNumber)

    def _OnClickItemSlot(self, slot):
        if zub.mouse.mouseController.isAttached():
            return
        self._Reset()

    def _ShowToolTipOnItemSlot(self, slot):
        if self._InsertedItem is None:
            return
        (win, pos) = self._InsertedItem
        tooltip = self.GetToolTip()
        tooltip.SetInventoryItem(pos, win)
        tooltip.AppendTextLine(zub.locale.ZUBSHOP_AUCTION_CREATE_REMOVE_ITEM)

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickCreateAuction(self):
        self.OpenMoneyInputDialog(self._OnAcceptStartingPriceInput, nocheque=1)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and self._ItemInfo is not None:
            (vnum, count, _) = self._ItemInfo
            zub.zubshop.SendPriceAverageRequest(vnum, count)
            self.moneyInputDialog.SetPriceAverage(-1)

    def _OnAcceptStartingPriceInput(self):
        text = self.moneyInputDialog.GetText().lower().replace("k", "000")
        self.moneyInputDialog.SoftClose()
        if not text or not all("0" <= letter <= "9" for letter in text) or int(text) > zub._PRICE_MAX:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        if self._InsertedItem is None:
            return None
        (win, pos) = self._InsertedItem
        self.Close()
        zub.zubshop.SendAuctionCreate(win, pos, int(text))
        return True

    def InsertItemInSlot(self, win, pos):
        vnum = zub.player.GetItemIndex(win, pos)
        count = zub.player.GetItemCount(win, pos)
        zub.item.SelectItem(vnum)
        if zub.item.IsAntiFlag(zub.item.ANTIFLAG_GIVE) or zub.item.IsAntiFlag(zub.item.ANTIFLAG_MYSHOP):
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
            return
        self._InsertedItem = (win, pos)
        self._ItemInfo = (vnum, count, zub.GetInventoryItemHash(win, pos))
        self.slot.SetItemSlot(0, vnum, zub._ShownCount(count))
        self.slot.RefreshSlot()

    def Open(self):
        self._Reset()
        self.Show()
        self.SetTop()
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.player.RefreshInventory()

    def Close(self):
        self.Hide()
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.player.RefreshInventory()

    def OnUpdate(self):
        if self._ItemInfo is None:
            return
        (win, pos) = self._InsertedItem
        (vnum, count, hash) = self._ItemInfo
        if vnum != zub.player.GetItemIndex(win, pos):
            self._Reset()
        elif count != zub.player.GetItemCount(win, pos):
            self._Reset()
        elif hash != zub.GetInventoryItemHash(win, pos):
            self._Reset()


def _InventorySlotTypes():
    if zub.app.QEL_ENABLE_SPECIAL_STORAGE:
        return (
            zub.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY,
            zub.player.SLOT_TYPE_INVENTORY,
            zub.player.SLOT_TYPE_UPGRADE_INVENTORY,
            zub.player.SLOT_TYPE_BOOK_INVENTORY,
            zub.player.SLOT_TYPE_STONE_INVENTORY,
            zub.player.SLOT_TYPE_CHANGE_INVENTORY,
            zub.player.SLOT_TYPE_GIFTBOX_INVENTORY)
    return (zub.player.SLOT_TYPE_DRAGON_SOUL_INVENTORY, zub.player.SLOT_TYPE_INVENTORY)


def _TotalPrice(data):
    return data["price"] + data.get("cheque", 0) * zub.ZAVE_PER_CHEQUE


def _PriceText(data):
    if zub.ENABLE_CHEQUE_SYSTEM:
        text = ""
        if data["price"] != 0:
            text += zub.locale.NumberToMoneyString(data["price"])
        if data.get("cheque", 0) != 0:
            if text:
                text += ", "
            text += zub.locale.NumberToCheque(data["cheque"])
        return text
    return zub.locale.NumberToMoneyString(data["price"])


def _NameWithCount(data):
    zub.item.SelectItem(data["vnum"])
    name = zub.item.GetItemName()
    if data["count"] > 1:
        name += "({})".format(data["count"])
    return name


def _Transmutation(data):
    return data.get("transmutation", 0) if zub.app.QEL_ENABLE_CHANGELOOK_SYSTEM else 0


def _ShownCount(count):
    return count if count > 1 else 0


def _PriceAverageLine(priceAverage):
    if priceAverage == 0:
        return zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE
    # The common money dialog fills this same text with "%s"; a locale may write it either way.
    text = zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_VALUE
    amount = zub.locale.NumberToMoneyString(priceAverage)
    if "{}" in text:
        return text.format(amount)
    if "%s" in text:
        return text % (amount,)
    return text


def _PlayerCheques():
    # The engine has no second currency (its switch is off and it keeps no cheque points), so it
    # offers no player.GetCheque: a player then holds no cheques.
    return getattr(zub.player, "GetCheque", lambda: 0)()


def _OfferRefusal(gold, cheque, price, cheques):
    """The popup text of an offer the client refuses, or None for an offer it sends."""
    if zub.ENABLE_CHEQUE_SYSTEM:
        offer = gold + cheque * zub.ZAVE_PER_CHEQUE
        total = price + cheques * zub.ZAVE_PER_CHEQUE
    else:
        offer = gold
        total = price
    if offer >= total:
        return zub.locale.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_LOWER_THAN_PRICE
    if offer < total * zub.MIN_OFFER_PCT // 100:
        return zub.locale.ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_HIGHER_THAN_PCT_OF_PRICE.format(
            zub.MIN_OFFER_PCT)
    if gold > zub.player.GetElk() or (zub.ENABLE_CHEQUE_SYSTEM and cheque > zub._PlayerCheques()):
        return zub.locale.ZUBSHOP_SHOP_GUEST_OFFER_NOT_ENOUGH_MONEY
    return None


def _RequestAmount(price):
    """The amount a price or offer request carries: the engine's item and offer requests and
    its price cache take one amount, so with the second currency the cheques go as their worth
    in zave."""
    if zub.ENABLE_CHEQUE_SYSTEM and len(price) > 1:
        return price[0] + price[1] * zub.ZAVE_PER_CHEQUE
    return price[0]


# Offers below this total take no offers at all.
_MIN_OFFERED_PRICE = 10000


class ZubrakShopAuctionOfferView(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopAuctionOfferView()

    def _LoadZubrakShopAuctionOfferView(self):
        self.background = self.CreateWidget(zub.ui.ImageBox)
        self.background.LoadImage("zubshop/lite/auction/offer_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.nameText = self.CreateWidget(zub.ui.TextLine, 28, 5)
        self.nameText.SetPackedFontColor(0xFFFFFFFF)
        self.nameText.SetFontName("Tahoma:12")
        self.datetimeText = self.CreateWidget(zub.ui.TextLine, 181, 5)
        self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
        self.datetimeText.SetHorizontalAlignCenter()
        self.moneyText = self.CreateWidget(zub.ui.TextLine, 269, 5)
        self.moneyText.SetPackedFontColor(0xFFFFFFFF)

    def Setup(self, pos, data):
        (name, moment, price) = (data["buyername"], data["datetime"], data["price"])
        self.nameText.SetText("{}. {}".format(pos, name))
        self.datetimeText.SetText(zub.DatetimeFormat(moment) or "")
        self.moneyText.SetText(zub.locale.NumberToString(price))
        self.Show()


class _AuctionOfferList(object):
    """What the owner's and the guest's auction boards share: the item slot, the offers list of
    six rows newest first, the time left and the smallest acceptable next offer."""
    __module__ = "uizubshop"

    def _LoadAuctionInfo(self, scrollbarX):
        self.infoBox = self.CreateWidget(zub.ui.ImageBox, 8, 30)
        self.infoBox.LoadImage("zubshop/lite/auction/info_box.png")
        self.infoBox.SetMouseWheelEvent(zub.ui.__mem_func__(self._MouseWheelScrollOffers))
        self.minRaiseText = self.CreateWidget(zub.ui.TextLine, 471, 185, parent=self.infoBox)
        self.minRaiseText.SetPackedFontColor(0xFFFFFFFF)
        self.minRaiseText.SetHorizontalAlignRight()
        self.durationText = self.CreateWidget(zub.ui.TextLine, 141, 185, parent=self.infoBox)
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        self.slot = self.CreateWidget(zub.ui.GridSlotWindow, 36, 43, size=(32, 98), parent=self.infoBox)
        self.slot.ArrangeSlot(0, 1, 3, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetOverInItemEvent(zub.ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(zub.ui.__mem_func__(self._OverOutItem))
        self.offerScrollbar = self.CreateWidget(zub.ui.ScrollBar, scrollbarX, 4, parent=self.infoBox)
        self.offerScrollbar.SetScrollBarSize(self.infoBox.GetHeight() - 35)
        self.offerScrollbar.SetScrollEvent(zub.ui.__mem_func__(self._ScrollOffers))

    def _LoadOfferViews(self):
        self.offerViews = []
        for i in range(self.OFFER_VIEW_COUNT):
            self.offerViews.append(
                self.CreateWidget(
                    zub.ZubrakShopAuctionOfferView,
                    115,
                    6 + self.OFFER_VIEW_HEIGHT * i,
                    parent=self.infoBox))

    def _ShowAuctionItem(self, data):
        vnum = data["vnum"]
        count = zub._ShownCount(data["count"])
        zub.item.SelectItem(vnum)
        rows = zub.item.GetItemSize()[1]
        self.slot.ArrangeSlot(0, 1, rows, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetItemSlot(0, vnum, count)

    def SetOffers(self, offers):
        self.offers = sorted(offers, key=lambda offer: offer["datetime"], reverse=True)
        self._UpdateScrollbarState()
        self._RefreshOffers()
        self.RefreshMinRaise()

    def SetDuration(self, duration):
        self.durationText.SetText(zub.locale.SecondToDHM(duration * 60))

    def _GetMinRaise(self):
        if not self.offers:
            return self.auctionInfo["price"]
        best = max(offer["price"] for offer in self.offers)
        if best < 1000:
            return best + 1000
        return best * (100 + zub.AUCTION_MIN_RAISE_PERCENTAGE) // 100

    def RefreshMinRaise(self):
        self.minRaise = self._GetMinRaise()
        self.minRaiseText.SetText(zub.locale.ZUBSHOP_AUCTION_MIN_BID + "  "
                                  + zub.locale.NumberToString(self.minRaise))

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
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=zub._Transmutation(data))
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(zub._PriceAverageLine(data["priceavg"]))
        tooltip.ShowToolTip()

    def _OverOutItem(self, slot=0):
        self.GetToolTip().HideToolTip()


class ZubrakShopAuctionOwnerBoard(_AuctionOfferList, zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    OFFER_VIEW_COUNT = 6
    OFFER_VIEW_HEIGHT = 28

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopAuctionOwnerBoard()

    def _SettingUpBoard(self):
        (width, height) = zub.GetScreenSize()
        self.SetSize(517, 243)
        self.SetTitleName(zub.locale.ZUBSHOP_AUCTION_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetPosition(width // 2 + self.GetWidth() - 775, height // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadZubrakShopAuctionOwnerBoard(self):
        self._LoadAuctionInfo(483)
        self.cancelAuctionButton = self.CreateWidget(zub.ui.Button, 8, self.GetHeight() - 33)
        self.cancelAuctionButton.SetUpVisual("zubshop/lite/auction/cancel_button/default.png")
        self.cancelAuctionButton.SetDownVisual("zubshop/lite/auction/cancel_button/default.png")
        self.cancelAuctionButton.SetOverVisual("zubshop/lite/auction/cancel_button/hover.png")
        self.cancelAuctionButton.SetText(zub.locale.ZUBSHOP_ACUTION_CANCEL_AUCTION_BUTTON)
        self.cancelAuctionButton.SAFE_SetEvent(self._OnClickCancelAuction)
        self._LoadOfferViews()

    def Setup(self, data):
        self.auctionInfo = data
        self.SetDuration(data["duration"])
        self._ShowAuctionItem(data)
        self.SetOffers(data["offers"])
        if not self.IsShow():
            self.Show()
            self.SetTop()

    def _OnClickCancelAuction(self):
        if self.auctionInfo["offers"]:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_AUCTION_CANNOT_CANCEL)
            return
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_AUCTION_CANCEL_AUCTION_QUESTION, self._OnAcceptCancelAuction)

    def _OnAcceptCancelAuction(self):
        zub.zubshop.SendMyAuctionCancel()
        self.questionDialog.Close()
        self.Close()

    def Open(self):
        zub.zubshop.SendMyAuctionOpen()

    def Close(self):
        self.Hide()
        zub.zubshop.SendMyAuctionClose()


class ZubrakShopListBoard(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    def _SettingUpBoard(self):
        self.SetCloseEvent(self.Close if hasattr(self, "Close") else self.Hide)
        (screenWidth, screenHeight) = zub.GetScreenSize()
        self.SetPosition(screenWidth // 2 + 20 - (self.GetWidth() - 200), screenHeight // 2 - self.GetHeight() // 2)
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadListBox(self, boxWidth, scrollbarX):
        width = self.GetWidth()
        height = self.GetHeight()
        self.boardBox = self.CreateWidget(zub.ui.ExpandedImageBox, 8, 31)
        self.boardBox.LoadImage("zubshop/lite/list_box.png")
        self.boardBox.SetScale(
            float(boxWidth) /
            self.boardBox.GetWidth(),
            float(
                height -
                40) /
            self.boardBox.GetHeight())
        self.boardBox.SetMouseWheelEvent(zub.ui.__mem_func__(self._MouseWheelScrollElements))
        self.elementScrollbar = self.CreateWidget(zub.ui.ScrollBar, scrollbarX, 32)
        self.elementScrollbar.SetScrollBarSize(self.boardBox.GetHeight())
        self.elementScrollbar.SetScrollEvent(zub.ui.__mem_func__(self._ScrollElements))
        self.emptyHeader = self.CreateWidget(zub.ui.TextLine, width // 2, height // 2 - 10)
        self.emptyHeader.SetFontName("Tahoma:12")
        self.emptyHeader.SetPackedFontColor(0xFFFFFFFF)
        self.emptyHeader.SetHorizontalAlignCenter()
        self.emptyHeader.SetVerticalAlignCenter()
        self.emptyHeader.SetText(zub.locale.ZUBSHOP_GENERIC_LIST_EMPTY_HEADER)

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


class ZubrakShopOfferView(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopOfferView()

    def _LoadZubrakShopOfferView(self):
        self.background = self.CreateWidget(zub.ui.ExpandedImageBox)
        self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.itemName = self.CreateWidget(zub.ui.TextLine, 60, 11)
        self.itemName.SetPackedFontColor(0xFFFFFFFF)
        self.sellerName = self.CreateWidget(zub.ui.TextLine, 78, 35)
        self.duration = self.CreateWidget(zub.ui.TextLine, 226, 35)
        self.price = self.CreateWidget(zub.ui.TextLine, 78, 58)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.priceAverage = self.CreateWidget(zub.ui.TextLine, 322, 58)
            self.priceAverage.SetHorizontalAlignRight()
        self.acceptOfferButton = self.CreateWidget(zub.ui.Button, 261, 84)
        self.acceptOfferButton.SetUpVisual("zubshop/lite/search_shop/buy_button/default.png")
        self.acceptOfferButton.SetDownVisual("zubshop/lite/search_shop/buy_button/default.png")
        self.acceptOfferButton.SetOverVisual("zubshop/lite/search_shop/buy_button/hover.png")
        self.acceptOfferButton.SAFE_SetEvent(self._OnClickAcceptOffer)
        self.acceptOfferButton.SetText(zub.locale.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_BUTTON_TEXT)
        self.cancelOfferButton = self.CreateWidget(zub.ui.Button, 189, 84)
        self.cancelOfferButton.SetUpVisual("zubshop/lite/search_shop/offer_button/default.png")
        self.cancelOfferButton.SetDownVisual("zubshop/lite/search_shop/offer_button/default.png")
        self.cancelOfferButton.SetOverVisual("zubshop/lite/search_shop/offer_button/hover.png")
        self.cancelOfferButton.SAFE_SetEvent(self._OnClickCancelButton)
        self.cancelOfferButton.SetText(zub.locale.ZUBSHOP_SEARCH_SHOP_OFFER_BUTTON_TEXT)
        self.slot = self.CreateWidget(zub.ui.GridSlotWindow, 9, 7)
        self.slot.ArrangeSlot(0, 1, 3, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetOverInItemEvent(zub.ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(zub.ui.__mem_func__(self._OverOutItem))

    def Setup(self, data):
        self.HideExclamationMark()
        if data["incoming"]:
            self.acceptOfferButton.Show()
            self.cancelOfferButton.SetText(zub.locale.ZUBSHOP_OFFER_LIST_DENY_OFFER_BUTTON_TEXT)
            self.cancelOfferButton.SetPosition(189, 84)
            self.background.LoadImage("zubshop/lite/offer_list/incoming_offer.png")
        else:
            self.acceptOfferButton.Hide()
            self.cancelOfferButton.SetText(zub.locale.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_BUTTON_TEXT)
            self.cancelOfferButton.SetPosition(261, 84)
            self.background.LoadImage("zubshop/lite/offer_list/outcoming_offer.png")
        itemData = data["item"]
        zub.item.SelectItem(itemData["vnum"])
        self.itemName.SetText(zub.item.GetItemName())
        self.sellerName.SetText(data["buyer_name"] if data["incoming"] else data["name"])
        self.duration.SetText(zub.DatetimeFormat(data["datetime"]) or "")
        self.price.SetText(zub.locale.NumberToString(data["price"]))
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            if itemData["priceavg"] == 0:
                self.priceAverage.SetText(zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE_EMOJI)
            else:
                self.priceAverage.SetText(zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_EMOJI.format(
                    zub.locale.NumberToMoneyString(itemData["priceavg"])))
        count = zub._ShownCount(itemData["count"])
        self.slot.ArrangeSlot(0, 1, zub.item.GetItemSize()[1], zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slot.SetItemSlot(0, itemData["vnum"], count)
        self.data = data
        self.itemData = itemData

    def _OverInItem(self, slot):
        data = self.itemData
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=zub._Transmutation(data))
        tooltip.ShowToolTip()

    def _OverOutItem(self):
        self.GetToolTip().HideToolTip()

    def _OnClickAcceptOffer(self):
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_QUESTION, self._OnAcceptOffer)

    def _OnClickCancelButton(self):
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_QUESTION, self._OnCancelOffer)

    def _OnAcceptOffer(self):
        self.questionDialog.Hide()
        zub.zubshop.SendOfferAccept(self.data["id"])

    def _OnCancelOffer(self):
        self.questionDialog.Hide()
        zub.zubshop.SendOfferCancel(self.data["id"], self.data["ownerid"])


class ZubrakShopOffersBoard(ZubrakShopListBoard):
    __module__ = "uizubshop"

    OFFER_VIEW_COUNT = 3

    def __init__(self):
        zub.ZubrakShopListBoard.__init__(self)
        self._SettingUpBoard()
        self._LoadZubrakShopOffersBoard()

    def _SettingUpBoard(self):
        self.SetSize(385, 393)
        self.SetTitleName(zub.locale.ZUBSHOP_OFFER_LIST_BOARD_TITLE)
        zub.ZubrakShopListBoard._SettingUpBoard(self)

    def _LoadZubrakShopOffersBoard(self):
        self._LoadZubrakShopListBoard()
        self._MakeListElements2(zub.ZubrakShopOfferView, self.OFFER_VIEW_COUNT)

    def Open(self):
        zub.zubshop.SendOfferListRequest()

    def SetOffers(self, offers):
        self.offers = sorted(offers, key=lambda offer: offer["datetime"], reverse=True)
        self.SetElements(self.offers)
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        zub.zubshop.SendOffersListClose()
