"""The offline shop's business and guest boards: the counter, the owner's board and the board a
visitor sees.

A fragment of uizubshop: uizubshop imports it where these names stood and re-exports every one, so
scripts import them through uizubshop; its classes keep uizubshop as their module. Its code reaches the
engine modules and every name of uizubshop through the alias zub, so that a test that replaces one there is
seen here too.
"""
import uizubshop as zub


def _DecimalInteger(text):
    """A notification's amount as the decimal integer it holds; like the integer reading the
    notifications were written for, digit-group underscores make it no number."""
    if "_" in text:
        raise ValueError("invalid literal for int() with base 10: {!r}".format(text))
    return int(text)


if zub.app.EXTEND_ZUBSHOP_PRO:
    class ZubrakShopNotificationView(zub.ZubrakShopWindow):
        __module__ = "uizubshop"

        def __init__(self):
            zub.ZubrakShopWindow.__init__(self)
            self._LoadZubrakShopNotificationView()

        def _LoadZubrakShopNotificationView(self):
            self.background = self.CreateWidget(zub.ui.ImageBox, -1, 0)
            self.background.LoadImage("zubshop/pro/notification/notification_box.png")
            self.SetSize(self.background.GetWidth(), self.background.GetHeight())
            self.whatText = self.CreateWidget(zub.ui.TextLine, 9, 5)
            self.whatText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText = self.CreateWidget(zub.ui.TextLine, 394, 5)
            self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText.SetHorizontalAlignCenter()

        def Setup(self, data):
            def GetItemName(vnum):
                if vnum == 0:
                    return ""
                zub.item.SelectItem(vnum)
                return zub.item.GetItemName()

            def money():
                return zub.locale.NumberToMoneyString(_DecimalInteger(data["format"]))

            def extractPriceString(format):
                if not zub.ENABLE_CHEQUE_SYSTEM:
                    return zub.locale.NumberToMoneyString(_DecimalInteger(format))
                parts = format.split("|")
                zave = _DecimalInteger(parts[0])
                cheque = _DecimalInteger(parts[1]) if len(parts) > 1 else 0
                text = ""
                if zave != 0:
                    text += zub.locale.NumberToMoneyString(zave)
                if cheque != 0:
                    if text:
                        text += ", "
                    text += zub.locale.NumberToCheque(cheque)
                return text

            self.data = data
            name = GetItemName(data["what"])
            kind = data["type"]
            who = data["who"]
            text = None
            if kind == zub.zubshop.NOTIFICATION_SELLER_SELLER_SOLD_ITEM:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM.format(
                    name, extractPriceString(data["format"]))
            elif kind == zub.zubshop.NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM.format(name)
            elif kind == zub.zubshop.NOTIFICATION_SELLER_SHOP_EXPIRED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED
            elif kind == zub.zubshop.NOTIFICATION_SELLER_ITEM_EXPIRED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_ITEM_EXPIRED.format(name)
            elif kind == zub.zubshop.NOTIFICATION_SELLER_AUCTION_NEW_OFFER:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_NEW_OFFER.format(name)
            elif kind == zub.zubshop.NOTIFICATION_SELLER_AUCTION_EXPIRED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_EXPIRED.format(name)
            elif kind == zub.zubshop.NOTIFICATION_SELLER_AUCTION_SOLD:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_SOLD.format(name, who, money())
            elif kind == zub.zubshop.NOTIFICATION_SELLER_OFFER_CANCELLED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_SELLER_OFFER_CANCELLED.format(name)
            elif kind == zub.zubshop.NOTIFICATION_BUYER_OFFER_DENIED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_DENIED.format(money(), name)
            elif kind == zub.zubshop.NOTIFICATION_BUYER_OFFER_ACCEPTED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_ACCEPTED.format(money(), name)
            elif kind == zub.zubshop.NOTIFICATION_BUYER_OFFER_EXPIRED:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_EXPIRED.format(money(), name)
            elif kind == zub.zubshop.NOTIFICATION_BUYER_AUCTION_BUY:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_BUY.format(name, money())
            elif kind == zub.zubshop.NOTIFICATION_BUYER_AUCTION_RAISE:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_RAISE.format(who, name)
            elif kind == zub.zubshop.NOTIFICATION_BUYER_AUCTION_LOST:
                text = zub.locale.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_LOST.format(who, name, money())
            if text is not None:
                self.whatText.SetText(text)
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE and kind == zub.zubshop.NOTIFICATION_SELLER_DECORATION_EXPIRED:
                self.whatText.SetText(zub.locale.ZUBSHOP_ULTIMATE_NOTIFICATION_SELLER_DECORATION_EXPIRED)
            self.datetimeText.SetText(zub.DatetimeFormat(data["datetime"]) or "")
            if data["seen"]:
                self.HideExclamationMark()
            else:
                self.ShowExclamationMark()

    class ZubrakShopNotificationBoard(zub.ZubrakShopListBoard):
        __module__ = "uizubshop"

        NOTIFICATION_VIEW_COUNT = 10

        def __init__(self):
            zub.ZubrakShopListBoard.__init__(self)
            zub.zubshop.LoadNotifications()
            self._SettingUpBoard()
            self._LoadZubrakShopNotificationBoard()

        def _SettingUpBoard(self):
            (width, height) = zub.GetScreenSize()
            self.SetSize(484, 323)
            self.SetTitleName(zub.locale.ZUBSHOP_PRO_NOTIFICATION_BOARD_TITLE)
            zub.ZubrakShopListBoard._SettingUpBoard(self)
            self.SetPosition((width - self.GetWidth()) // 2, (height - self.GetHeight()) // 2)

        def _LoadZubrakShopNotificationBoard(self):
            self._LoadZubrakShopListBoard2()
            self._MakeListElements(zub.ZubrakShopNotificationView, self.NOTIFICATION_VIEW_COUNT)

        def SetNotifications(self, notifications):
            cached = zub.zubshop.GetNotifications()
            last = len(notifications) - 1
            for (i, record) in enumerate(notifications):
                zub.zubshop.RegisterNotification(record["type"], record["who"], record["what"], record["format"],
                                                 record["datetime"], i == last)
            self.notifications = sorted(cached + list(notifications), key=lambda record: record["datetime"],
                                        reverse=True)
            self.SetElements(self.notifications)
            self.Show()
            self.SetTop()

        def Open(self):
            zub.zubshop.SendNotificationListRequest()

        def Close(self):
            self.Hide()
            zub.zubshop.SendNotificationListClose()


class ZubrakShopCounter(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopCounter()

    def _LoadZubrakShopCounter(self):
        self.background = self.CreateWidget(zub.ui.ImageBox, 2, 1)
        self.background.LoadImage("zubshop/lite/offer.tga")
        self.counter = self.CreateWidget(zub.ui.TextLine, show=False)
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


class ZubrakShopBusinessBoard(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    GRID_COLUMNS = zub.zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = zub.zubshop.SHOP_GRID_HEIGHT
    PAGE_SIZE = GRID_COLUMNS * GRID_ROWS
    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        self.isBusinessOpen = False
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.selectedPage = 0
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self.editedMarkedInfo = None
            self.editedMarkedTime = None
            self.editedMarkedColor = None
            self.removingItemList = []
        self._SettingUpBoard()
        self._LoadLinkedBoards()
        self._LoadShopBusinessWindow()
        zub.zubshop.SetBusinessBoard(self)

    def __del__(self):
        zub.ZubshopBoardWithTitleBar.__del__(self)
        # The engine holds the board without keeping it alive: its slot is cleared here, unless
        # Destroy did it already (a board collected late must not clear its successor's slot).
        if not zub.ui._IsShuttingDown() and not self.__dict__.get("_unregistered"):
            zub.zubshop.SetBusinessBoard(None)

    def Destroy(self):
        if not self.__dict__.get("_unregistered"):
            zub.zubshop.SetBusinessBoard(None)
            self._unregistered = True
        zub.ZubshopBoardWithTitleBar.Destroy(self)

    def _SettingUpBoard(self):
        self.SetSize(555, 402)
        self.SetTitleName(zub.locale.ZUBSHOP_BUSINESS_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetCenterPosition()
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadLinkedBoards(self):
        self.safeboxBoard = zub.ZubrakShopSafeboxBoard()
        self.auctionBoard = zub.ZubrakShopAuctionOwnerBoard()
        self.offersBoard = zub.ZubrakShopOffersBoard()
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self.notificationBoard = zub.ZubrakShopNotificationBoard()

    def _SideButton(self, x, y, stem, tooltip, event, parent=None, over=None):
        button = self.CreateWidget(zub.ui.Button, x, y, parent=parent)
        button.SetUpVisual("zubshop/new/%s_n.png" % stem)
        button.SetDownVisual("zubshop/new/%s_d.png" % stem)
        button.SetOverVisual("zubshop/new/%s_h.png" % (over or stem))
        button.SetToolTipText(tooltip)
        button.ToolTipText.SetOutline(1)
        button.SAFE_SetEvent(event)
        return button

    def _LoadShopBusinessWindow(self):
        self.slotBox = self.CreateWidget(zub.ui.ImageBox, 58, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and zub.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(zub.ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(zub.ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.SetSelectEmptySlotEvent(zub.ui.__mem_func__(self._OnClickEmptySlot))
        self.slotWindow.SetSelectItemSlotEvent(zub.ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(zub.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(zub.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.slotWindow.SetUnselectItemSlotEvent(zub.ui.__mem_func__(self._OnRightClickItemSlot))
        self.durationBox = self.CreateWidget(zub.ui.ImageBox, 58, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(zub.ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        self.durationText.SetText("11d 22h 18m")
        self.durationExpiredIcon = self.CreateWidget(zub.ui.ImageBox, 144, 0, parent=self.durationBox)
        self.durationExpiredIcon.LoadImage("zubshop/new/expired.png")
        self.durationIncreaseButton = self.CreateWidget(zub.ui.Button, 164, 0, parent=self.durationBox)
        self.durationIncreaseButton.SetUpVisual("zubshop/new/pazar_kur_n.png")
        self.durationIncreaseButton.SetDownVisual("zubshop/new/pazar_kur_d.png")
        self.durationIncreaseButton.SetOverVisual("zubshop/new/pazar_kur_h.png")
        self.durationIncreaseButton.SetToolTipText(zub.locale.ZUBSHOP_BUSINESS_DURATION_INCREASE_BUTTON_TEXT)
        self.durationIncreaseButton.ToolTipText.SetOutline(1)
        self.durationIncreaseButton.SetEvent(zub.ui.__mem_func__(self._OnClickDurationIncreaseButton))
        self.cancelShopButton = self._SideButton(
            464,
            31,
            "kapat",
            zub.locale.ZUBSHOP_BUSINESS_CANCEL_SHOP_BUTTON_TEXT,
            self._OnClickCancelShopButton)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self.moveShopButton = self._SideButton(
                377,
                31,
                "map",
                zub.locale.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_BUTTON_TEXT,
                self._OnClickMoveShopButton)
        self.safeboxOpenButton = self._SideButton(
            8,
            31,
            "depo",
            zub.locale.ZUBSHOP_BUSINESS_SAFEBOX_OPEN_BUTTON_TEXT,
            self.safeboxBoard.Toggle)
        self.privateOfferOpenButton = self._SideButton(
            8,
            88,
            "teklif",
            zub.locale.ZUBSHOP_BUSINESS_PRIVATE_OFFER_OPEN_BUTTON_TEXT,
            self.offersBoard.Toggle,
            over="tekli")
        self.auctionOpenButton = self._SideButton(
            8,
            145,
            "arttirma",
            zub.locale.ZUBSHOP_BUSINESS_AUCTION_OPEN_BUTTON_TEXT,
            self.auctionBoard.Toggle)
        self.safeboxItemCounter = self.CreateWidget(zub.ZubrakShopCounter, 25, 0, parent=self.safeboxOpenButton)
        self.privateOfferCounter = self.CreateWidget(
            zub.ZubrakShopCounter, 25, 0, parent=self.privateOfferOpenButton)
        self.auctionOfferCounter = self.CreateWidget(zub.ZubrakShopCounter, 25, 0, parent=self.auctionOpenButton)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self.notificationOpenButton = self._SideButton(
                8,
                202,
                "bildirim",
                zub.locale.ZUBSHOP_PRO_BUSINESS_NOTIFICATION_OPEN_BUTTON_TEXT,
                self.notificationBoard.Toggle)
            self.notificationCounter = self.CreateWidget(
                zub.ZubrakShopCounter, 25, 0, parent=self.notificationOpenButton)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox = self.CreateWidget(zub.ui.ImageBox, 247, 31)
            self.decorationBox.LoadImage("zubshop/ultimate/decoration_box.png")
            self.decorationTime = self.CreateWidget(zub.ui.TextLine, 28, 6, parent=self.decorationBox)
            self.decorationTime.SetPackedFontColor(0xFFFFFFFF)
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(zub.ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if zub.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(zub._PageButton(self, 248 + 43 * i, 31, i))

    # Opening and closing.

    def Open(self):
        self.isBusinessOpen = True
        zub.zubshop.SendOpenShopOwner()
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.player.RefreshInventory()

    def Close(self):
        self.isBusinessOpen = False
        self.Hide()
        zub.zubshop.SendCloseMyShopBoard()
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.player.RefreshInventory()

    def IsCreatingAuction(self):
        dialog = getattr(self, "createAuctionDialog", None)
        return bool(dialog and dialog.IsShow())

    def _ShowOpened(self):
        if not self.IsShow():
            self.Show()
            self.SetTop()
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.player.RefreshInventory()

    def _ShowExpired(self):
        self.durationText.SetText(zub.locale.ZUBSHOP_BUSINESS_SHOP_EXPIRED_DURATION)
        self.durationExpiredIcon.Show()
        self.durationIncreaseButton.Show()

    def OpenShopOwner(self, data):
        if data["duration"] > 0:
            self.durationText.SetText(zub.locale.SecondToDHM(data["duration"] * 60))
            self.durationExpiredIcon.Hide()
            if not zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.durationIncreaseButton.Hide()
        else:
            self._ShowExpired()
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            if data["decoration"] != 0:
                self.decorationTime.SetText(zub.locale.SecondToDHM(data["decoration_time"] * 60))
            else:
                self.decorationTime.SetText(zub.locale.ZUBSHOP_NO_KASHMIR)
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        self._ShowOpened()

    def OpenShopOwnerEmpty(self):
        self._ShowExpired()
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            self.decorationTime.SetText(zub.locale.ZUBSHOP_NO_KASHMIR)
        for slot in range(self.PAGE_SIZE):
            self.slotWindow.ClearSlot(slot)
        self.slotWindow.RefreshSlot()
        self.shopInfo = {"duration": 0, "items": {}}
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shopInfo["lock"] = zub.zubshop.OFFSHOP_LOCK_INDEX_INIT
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

    if zub.app.EXTEND_ZUBSHOP_PRO:
        def SetNotificationCounter(self, count):
            self.notificationCounter.SetCounter(count)

        def SetNotifications(self, notifications):
            self.notificationBoard.SetNotifications(notifications)

    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
        def SetPriceAverage(self, price):
            if hasattr(self, "moneyInputDialog"):
                self.moneyInputDialog.SetPriceAverage(price)
            dialog = getattr(self, "createAuctionDialog", None)
            if dialog is not None and hasattr(dialog, "moneyInputDialog"):
                dialog.moneyInputDialog.SetPriceAverage(price)

    def ServerPopupMessage(self, message):
        # The name comes from the server: only a text of the locale module is shown, never
        # whatever else the module holds under that name.
        text = getattr(zub.locale, message, message) if isinstance(message, str) else message
        self.OpenPopupDialog(text if isinstance(text, str) else message)

    # Pages and marks.

    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        return self._LocalToGlobalSlot(slot) if zub.app.EXTEND_ZUBSHOP_ULTIMATE else slot

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            if zub.app.EXTEND_ZUBSHOP_PRO:
                self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems() or {}
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            for lock in self.lockedCells:
                lock.Hide()
            start = self.PAGE_SIZE * self.selectedPage
            lockFrom = self.shopInfo.get("lock", zub.zubshop.OFFSHOP_LOCK_INDEX_INIT)
            for cell in range(start, start + self.PAGE_SIZE):
                if cell >= lockFrom:
                    self.lockedCells[self._GlobalToLocalSlot(cell)].Show()
            for cell in range(start, start + self.PAGE_SIZE):
                if cell in items:
                    self.slotWindow.SetItemSlot(self._GlobalToLocalSlot(cell), items[cell]["vnum"],
                                                zub._ShownCount(items[cell]["count"]))
        else:
            for record in items.values():
                self.slotWindow.SetItemSlot(record["cell"], record["vnum"], zub._ShownCount(record["count"]))
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self._RefreshMarkedSlots()
        self.slotWindow.RefreshSlot()

    if zub.app.EXTEND_ZUBSHOP_PRO:
        def _RefreshMarkedSlots(self):
            now = zub.app.GetTime()
            items = self._ShopItems() or {}
            if self.editedMarkedInfo and self.editedMarkedTime is not None and (
                    self.editedMarkedTime > now or self.editedMarkedTime == -1):
                (vnum, count, hash, price) = self.editedMarkedInfo
                for slot in range(self.PAGE_SIZE):
                    record = items.get(self._Cell(slot))
                    if not record or (record["vnum"], record["count"], record["hash"]) != (vnum, count, hash):
                        continue
                    if price is None or price == zub._TotalPrice(record):
                        self.slotWindow.ActivateSlot(slot, *self.editedMarkedColor)
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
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
            self.editedMarkedTime = -1 if infinite else zub.app.GetTime() + 20.0
            self.editedMarkedColor = color
            self._RefreshItems()

        def OnUpdate(self):
            if (self.editedMarkedTime is not None and self.editedMarkedTime != -1 and self.editedMarkedTime
                    < zub.app.GetTime()):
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
        tooltip.AddItemData(record["vnum"], record["sockets"], record["attrs"],
                            transmutation=zub._Transmutation(record))
        if record.get("price", 0) != 0:
            tooltip.AppendPrice(record["price"])
        if record.get("cheque", 0) != 0:
            tooltip.AppendCheque(record["cheque"])
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(zub._PriceAverageLine(record["priceavg"]))
            tooltip.AppendSpace(1)
        hints = [zub.locale.ZUBSHOP_BUSINESS_EDIT_ITEM_TOOLTIP]
        if zub.app.EXTEND_ZUBSHOP_PRO:
            hints.append(zub.locale.ZUBSHOP_PRO_BUSINESS_EDIT_ALL_SIMILAR_ITEM_TOOLTIP)
        hints.append(zub.locale.ZUBSHOP_BUSINESS_REMOVE_ITEM_TOOLTIP)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            hints.append(zub.locale.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEM_TOOLTIP)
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
        controller = zub.mouse.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        itemIndex = controller.GetAttachedItemIndex()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and slotType == zub.player.SLOT_TYPE_OFFLINESHOP:
            zub.zubshop.SendShopMoveItem(slotNumber, cell)
            return
        if slotType not in zub._InventorySlotTypes():
            return
        window = zub.player.SlotTypeToInvenType(slotType)
        if itemIndex != zub.player.ITEM_MONEY:
            self.InsertItemInSlot(window, slotNumber, cell)

    def InsertItemInSlot(self, win, pos, slot=None):
        if self.shopInfo["duration"] <= 0:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_EXPIRED_SHOP)
            return
        vnum = zub.player.GetItemIndex(win, pos)
        count = zub.player.GetItemCount(win, pos)
        if vnum == 0:
            return
        zub.item.SelectItem(vnum)
        if zub.item.IsAntiFlag(zub.item.ANTIFLAG_GIVE) or zub.item.IsAntiFlag(zub.item.ANTIFLAG_MYSHOP):
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
            return
        cached = None
        quick = slot is None
        if zub.app.EXTEND_ZUBSHOP_PRO:
            hash = zub.GetInventoryItemHash(win, pos)
            cached = zub.zubshop.GetItemPriceCache(vnum, hash, count)
        items = self._ItemList()
        if slot is None:
            slot = zub.zubshop.GetFirstEmptyCell(zub.item.GetItemSize()[1], items)
            if slot is None:
                self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_NO_SPACE)
                return
        elif not zub.zubshop.CheckShopSpace(items, vnum, slot,
                                            self.shopInfo.get("lock", zub.zubshop.OFFSHOP_LOCK_INDEX_INIT)):
            return
        self.insertingPriceInfo = (slot, win, pos)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            if quick and cached:
                zub.zubshop.SendAddItem(win, pos, slot, cached["value"])
                return
            self.priceCacheInfo = (vnum, hash, count)
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice, **zub._StartValues(cached))
        else:
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            zub.zubshop.SendPriceAverageRequest(vnum, count)
            self.moneyInputDialog.SetPriceAverage(-1)

    def _OnAcceptInsertingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = zub.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        amount = zub._RequestAmount(price)
        (cell, window, position) = self.insertingPriceInfo
        zub.zubshop.SendAddItem(window, position, cell, amount)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            (vnum, hash, count) = self.priceCacheInfo
            zub.zubshop.RegisterItemPriceCache(vnum, hash, count, amount)
        return True

    def _OnClickItemSlot(self, slot):
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and zub.mouse.mouseController.isAttached():
            return
        cell = self._Cell(slot)
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if zub.IsPressingSHIFT():
            self.insertingPriceInfo = record
            if zub.app.EXTEND_ZUBSHOP_PRO:
                self.insertingPriceAllSimilar = False
                cached = zub.zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **zub._StartValues(cached))
            else:
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice)
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if zub.app.EXTEND_ZUBSHOP_PRO and zub.IsPressingCTRL():
            self.insertingPriceInfo = record
            self.insertingPriceAllSimilar = True
            cached = zub.zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
            self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **zub._StartValues(cached))
            self.SetEditedMarkedSlotInfo(record["vnum"], record["count"], record["hash"], (0.7, 0.7, 0.7), infinite=1)
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            zub.mouse.mouseController.AttachObject(
                zub.proxy(self),
                zub.player.SLOT_TYPE_OFFLINESHOP,
                cell,
                record["vnum"],
                record["count"])

    def _OnAcceptEditingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = zub.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        amount = zub._RequestAmount(price)
        info = self.insertingPriceInfo
        if zub.app.EXTEND_ZUBSHOP_PRO:
            zub.zubshop.RegisterItemPriceCache(info["vnum"], info["hash"], info["count"], amount)
            if self.insertingPriceAllSimilar:
                for record in list((self._ShopItems() or {}).values()):
                    if (record["hash"], record["count"], record["vnum"]) != (info["hash"], info["count"], info["vnum"]):
                        continue
                    if zub._TotalPrice(record) != amount:
                        zub.zubshop.SendEditItem(record["id"], amount)
                self.SetEditedMarkedSlotInfo(info["vnum"], info["count"], info["hash"], (0.5, 0.5, 0.1), price=amount)
                return True
        zub.zubshop.SendEditItem(info["id"], amount)
        return True

    def _OnRightClickItemSlot(self, slot):
        cell = self._Cell(slot)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and zub.mouse.mouseController.isAttached():
            return
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if zub.app.EXTEND_ZUBSHOP_PRO and zub.IsPressingCTRL():
            self.removingVnum = record["vnum"]
            zub.item.SelectItem(self.removingVnum)
            self.OpenQuestionDialog(zub.locale.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEMS_QUESTION.format(
                zub.item.GetItemName()), self._OnAcceptRemoveAllSimilarItems)
            for (itemCell, other) in self._ShopItems().items():
                if other["vnum"] == self.removingVnum:
                    self.AppendRemovingItemSlot(itemCell)
            self._RefreshItems()
            return
        zub.zubshop.SendRemoveItem(record["id"])

    def _OnAcceptRemoveAllSimilarItems(self):
        self.questionDialog.Hide()
        for record in list(self._ShopItems().values()):
            if record["vnum"] == self.removingVnum:
                zub.zubshop.SendRemoveItem(record["id"])

    # The whole shop.

    def _OnClickDurationIncreaseButton(self):
        if zub.player.GetElk() < zub.RESTORE_DURATION_COST:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INCREASE_DURATION_NO_MONEY)
            return
        self.OpenQuestionDialog(
            zub.locale.ZUBSHOP_BUSINESS_INCREASE_DURATION_QUESTION.format(
                zub.locale.NumberToMoneyString(
                    zub.RESTORE_DURATION_COST)),
            self._OnIncreaseDurationQuestionAccept)

    def _OnIncreaseDurationQuestionAccept(self):
        zub.zubshop.SendShopCreate()
        self.questionDialog.Hide()

    if zub.app.EXTEND_ZUBSHOP_PRO:
        def _OnClickMoveShopButton(self):
            if zub.player.GetElk() < zub.MOVE_SHOP_ENTITY_COST:
                self.OpenPopupDialog(zub.locale.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_NO_MONEY)
                return
            self.OpenQuestionDialog(
                zub.locale.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_QUESTION.format(
                    zub.locale.NumberToMoneyString(
                        zub.MOVE_SHOP_ENTITY_COST)),
                self._OnAcceptMoveShopQuestion)

        def _OnAcceptMoveShopQuestion(self):
            self.questionDialog.Hide()
            zub.zubshop.SendMoveShopEntity()

    def _OnClickCancelShopButton(self):
        self.OpenQuestionDialog(
            zub.locale.ZUBSHOP_BUSINESS_CANCEL_SHOP_QUESTION,
            self._OnAcceptCancelShopQuestion)

    def _OnAcceptCancelShopQuestion(self):
        self.questionDialog.Hide()
        zub.zubshop.SendForceCloseShop()

    def OpenCreateAuctionQuestion(self):
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_BUSINESS_NO_AUCTION_CREATE_AUCTION_QUESTION,
                                self._OnAcceptCreateAuctionQuestion)

    def _OnAcceptCreateAuctionQuestion(self):
        self.questionDialog.Hide()
        if not hasattr(self, "createAuctionDialog"):
            self.createAuctionDialog = zub.ZubrakCreateAuctionDialog()
            self._RegisterDialog(self.createAuctionDialog)
        self.createAuctionDialog.Open()


def _StartValues(cached):
    """The money input's start values from a price cache entry (none when there is no entry)."""
    if not cached:
        return {}
    values = {"value": cached["value"]}
    if "cheque" in cached:
        values["cheque"] = cached["cheque"]
    return values


class ZubrakShopGuestBoard(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    GRID_COLUMNS = zub.zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = zub.zubshop.SHOP_GRID_HEIGHT
    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3
        PAGE_SIZE = GRID_COLUMNS * GRID_ROWS

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        self.slotBox = self.CreateWidget(zub.ui.ImageBox, 8, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE and zub.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(zub.ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(zub.ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.ArrangeSlot(0, self.GRID_COLUMNS, self.GRID_ROWS, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slotWindow.SetSelectItemSlotEvent(zub.ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(zub.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(zub.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.durationBox = self.CreateWidget(zub.ui.ImageBox, 8, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(zub.ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetText("11d 22h 18m")
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(zub.ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if zub.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(zub._PageButton(self, 372 + 43 * i, 31, i))

    def Open(self, data):
        self.durationText.SetText(zub.locale.SecondToDHM(data["duration"] * 60))
        self.SetTitleName(zub.locale.ZUBSHOP_SHOP_NAME_FORMAT.format(data["name"]))
        self.markedInfo = None
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        if not self.IsShow():
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
            self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        zub.zubshop.SendCloseShopGuestBoard()

    def MarkItems(self, vnum, count, price):
        self.markedInfo = (vnum, count, price)
        self._RefreshMarkedSlots()

    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            return range(self.PAGE_SIZE * self.selectedPage, self.PAGE_SIZE * (self.selectedPage + 1))
        return None

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems()
        if not zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            for (cell, record) in items.items():
                self.slotWindow.SetItemSlot(cell, record["vnum"], zub._ShownCount(record["count"]))
        else:
            for lock in self.lockedCells:
                lock.Hide()
            lockFrom = self.shopInfo["lock"] if getattr(
                self, "shopInfo", None) else zub.zubshop.OFFSHOP_LOCK_INDEX_INIT
            for cell in self._ShownCells():
                local = self._GlobalToLocalSlot(cell)
                if cell >= lockFrom:
                    self.lockedCells[local].Show()
                if cell in items:
                    self.slotWindow.SetItemSlot(local, items[cell]["vnum"], zub._ShownCount(items[cell]["count"]))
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
                local = self._GlobalToLocalSlot(cell) if zub.app.EXTEND_ZUBSHOP_ULTIMATE else cell
                self.slotWindow.ActivateSlot(local, 0.4, 0.4, 0.1)
        self.slotWindow.RefreshSlot()

    def _ItemAt(self, slot):
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            slot = self._LocalToGlobalSlot(slot)
        return self._ShopItems().get(slot)

    def _ShowToolTipOnItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=zub._Transmutation(data))
        if data.get("price", 0) != 0:
            tooltip.AppendPrice(data["price"])
        if data.get("cheque", 0) != 0:
            tooltip.AppendCheque(data["cheque"])
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(zub._PriceAverageLine(data["priceavg"]))
            tooltip.AppendSpace(1)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(zub.locale.ZUBSHOP_SHOP_GUEST_BUY_ITEM_TOOLTIP)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            tooltip.AppendSpace(8)
            tooltip.AppendTextLine(zub.locale.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEM_TOOLTIP)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(zub.locale.ZUBSHOP_SHOP_GUEST_OFFER_ITEM_TOOLTIP)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        name = zub._NameWithCount(data)
        priceText = zub._PriceText(data)
        if zub.app.EXTEND_ZUBSHOP_PRO and zub.IsPressingCTRL():
            self.buyAllInfo = (data["vnum"], data["count"], data["price"])
            self.OpenQuestionDialog(
                zub.locale.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEMS_QUESTION.format(
                    name, priceText), self._OnAcceptBuyAllQuestion)
            return
        if zub.IsPressingSHIFT():
            if zub._TotalPrice(data) < zub._MIN_OFFERED_PRICE:
                self.OpenPopupDialog(zub.locale.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)
                return
            self.offerInfo = (data["id"], data["price"], data.get("cheque", 0))
            self.OpenMoneyInputDialog(self._OnAcceptMakeOfferInput)
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(data["priceavg"])
            return
        self.buyItemInfo = (self.shopInfo["id"], data["id"], zub._TotalPrice(data))
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION.format(name, priceText),
                                self._OnAcceptBuyItemQuestion)

    def _OnAcceptBuyItemQuestion(self):
        zub.zubshop.SendBuyItem(*self.buyItemInfo)
        self.questionDialog.Hide()

    if zub.app.EXTEND_ZUBSHOP_PRO:
        def _OnAcceptBuyAllQuestion(self):
            self.questionDialog.Hide()
            for record in list(self._ShopItems().values()):
                if (record["vnum"], record["count"], record["price"]) == self.buyAllInfo:
                    zub.zubshop.SendBuyItem(self.shopInfo["id"], record["id"], zub._TotalPrice(record))

    def _OnAcceptMakeOfferInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = zub.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (itemId, itemPrice, itemCheques) = self.offerInfo
        refusal = zub._OfferRefusal(price[0], price[1] if len(price) > 1 else 0, itemPrice, itemCheques)
        if refusal:
            self.OpenPopupDialog(refusal)
            return True
        zub.zubshop.SendOfferCreate(self.shopInfo["id"], itemId, zub._RequestAmount(price))
        return True

    def CheckExpiring(self, id):
        shop = getattr(self, "shopInfo", None)
        if shop and shop["id"] == id:
            self.Close()
            self.OpenPopupDialog(zub.locale.ZUBSHOP_SHOP_GUEST_EXPIRED)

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
