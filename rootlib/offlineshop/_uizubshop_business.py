"""The offline shop's business and guest boards: the counter, the owner's board and the board a
visitor sees.

A fragment of uizubshop: uizubshop imports it where these names stood and re-exports every one, so
scripts import them through uizubshop; its classes keep uizubshop as their module. Its code reaches the
engine modules and every name of uizubshop through uizubshop, so that a test that replaces one there is
seen here too.
"""
import uizubshop


if uizubshop.app.EXTEND_ZUBSHOP_PRO:
    class ZubrakShopNotificationView(uizubshop.ZubrakShopWindow):
        __module__ = "uizubshop"

        def __init__(self):
            uizubshop.ZubrakShopWindow.__init__(self)
            self._LoadZubrakShopNotificationView()

        def _LoadZubrakShopNotificationView(self):
            self.background = self.CreateWidget(uizubshop.ui.ImageBox, -1, 0)
            self.background.LoadImage("zubshop/pro/notification/notification_box.png")
            self.SetSize(self.background.GetWidth(), self.background.GetHeight())
            self.whatText = self.CreateWidget(uizubshop.ui.TextLine, 9, 5)
            self.whatText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText = self.CreateWidget(uizubshop.ui.TextLine, 394, 5)
            self.datetimeText.SetPackedFontColor(0xFFFFFFFF)
            self.datetimeText.SetHorizontalAlignCenter()

        def Setup(self, data):
            def GetItemName(vnum):
                if vnum == 0:
                    return ""
                uizubshop.item.SelectItem(vnum)
                return uizubshop.item.GetItemName()

            def money():
                return uizubshop.localeInfo.NumberToMoneyString(int(data["format"]))

            def extractPriceString(format):
                if not uizubshop.ENABLE_CHEQUE_SYSTEM:
                    return uizubshop.localeInfo.NumberToMoneyString(int(format))
                parts = format.split("|")
                zave = int(parts[0])
                cheque = int(parts[1]) if len(parts) > 1 else 0
                text = ""
                if zave != 0:
                    text += uizubshop.localeInfo.NumberToMoneyString(zave)
                if cheque != 0:
                    if text:
                        text += ", "
                    text += uizubshop.localeInfo.NumberToCheque(cheque)
                return text

            self.data = data
            name = GetItemName(data["what"])
            kind = data["type"]
            who = data["who"]
            text = None
            if kind == uizubshop.zubshop.NOTIFICATION_SELLER_SELLER_SOLD_ITEM:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM.format(
                    name, extractPriceString(data["format"]))
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM.format(name)
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_SHOP_EXPIRED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_ITEM_EXPIRED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_ITEM_EXPIRED.format(name)
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_AUCTION_NEW_OFFER:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_NEW_OFFER.format(name)
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_AUCTION_EXPIRED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_EXPIRED.format(name)
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_AUCTION_SOLD:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_SOLD.format(name, who, money())
            elif kind == uizubshop.zubshop.NOTIFICATION_SELLER_OFFER_CANCELLED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_SELLER_OFFER_CANCELLED.format(name)
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_OFFER_DENIED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_DENIED.format(money(), name)
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_OFFER_ACCEPTED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_ACCEPTED.format(money(), name)
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_OFFER_EXPIRED:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_EXPIRED.format(money(), name)
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_AUCTION_BUY:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_BUY.format(name, money())
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_AUCTION_RAISE:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_RAISE.format(who, name)
            elif kind == uizubshop.zubshop.NOTIFICATION_BUYER_AUCTION_LOST:
                text = uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_LOST.format(who, name, money())
            if text is not None:
                self.whatText.SetText(text)
            if (uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and kind
                    == uizubshop.zubshop.NOTIFICATION_SELLER_DECORATION_EXPIRED):
                self.whatText.SetText(uizubshop.localeInfo.ZUBSHOP_ULTIMATE_NOTIFICATION_SELLER_DECORATION_EXPIRED)
            self.datetimeText.SetText(uizubshop.DatetimeFormat(data["datetime"]) or "")
            if data["seen"]:
                self.HideExclamationMark()
            else:
                self.ShowExclamationMark()

    class ZubrakShopNotificationBoard(uizubshop.ZubrakShopListBoard):
        __module__ = "uizubshop"

        NOTIFICATION_VIEW_COUNT = 10

        def __init__(self):
            uizubshop.ZubrakShopListBoard.__init__(self)
            uizubshop.zubshop.LoadNotifications()
            self._SettingUpBoard()
            self._LoadZubrakShopNotificationBoard()

        def _SettingUpBoard(self):
            (width, height) = uizubshop.GetScreenSize()
            self.SetSize(484, 323)
            self.SetTitleName(uizubshop.localeInfo.ZUBSHOP_PRO_NOTIFICATION_BOARD_TITLE)
            uizubshop.ZubrakShopListBoard._SettingUpBoard(self)
            self.SetPosition((width - self.GetWidth()) // 2, (height - self.GetHeight()) // 2)

        def _LoadZubrakShopNotificationBoard(self):
            self._LoadZubrakShopListBoard2()
            self._MakeListElements(uizubshop.ZubrakShopNotificationView, self.NOTIFICATION_VIEW_COUNT)

        def SetNotifications(self, notifications):
            cached = uizubshop.zubshop.GetNotifications()
            last = len(notifications) - 1
            for (i, record) in enumerate(notifications):
                uizubshop.zubshop.RegisterNotification(record["type"], record["who"], record["what"], record["format"],
                                                       record["datetime"], i == last)
            self.notifications = sorted(cached + list(notifications), key=lambda record: record["datetime"],
                                        reverse=True)
            self.SetElements(self.notifications)
            self.Show()
            self.SetTop()

        def Open(self):
            uizubshop.zubshop.SendNotificationListRequest()

        def Close(self):
            self.Hide()
            uizubshop.zubshop.SendNotificationListClose()


class ZubrakShopCounter(uizubshop.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        uizubshop.ZubrakShopWindow.__init__(self)
        self._LoadZubrakShopCounter()

    def _LoadZubrakShopCounter(self):
        self.background = self.CreateWidget(uizubshop.ui.ImageBox, 2, 1)
        self.background.LoadImage("zubshop/lite/offer.tga")
        self.counter = self.CreateWidget(uizubshop.ui.TextLine, show=False)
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


class ZubrakShopBusinessBoard(uizubshop.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    GRID_COLUMNS = uizubshop.zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = uizubshop.zubshop.SHOP_GRID_HEIGHT
    PAGE_SIZE = GRID_COLUMNS * GRID_ROWS
    if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3

    def __init__(self):
        uizubshop.ZubshopBoardWithTitleBar.__init__(self)
        self.isBusinessOpen = False
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.selectedPage = 0
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            self.editedMarkedInfo = None
            self.editedMarkedTime = None
            self.editedMarkedColor = None
            self.removingItemList = []
        self._SettingUpBoard()
        self._LoadLinkedBoards()
        self._LoadShopBusinessWindow()
        uizubshop.zubshop.SetBusinessBoard(self)

    def __del__(self):
        uizubshop.ZubshopBoardWithTitleBar.__del__(self)
        # The engine holds the board without keeping it alive: its slot is cleared here, unless
        # Destroy did it already (a board collected late must not clear its successor's slot).
        if not uizubshop.ui._IsShuttingDown() and not self.__dict__.get("_unregistered"):
            uizubshop.zubshop.SetBusinessBoard(None)

    def Destroy(self):
        if not self.__dict__.get("_unregistered"):
            uizubshop.zubshop.SetBusinessBoard(None)
            self._unregistered = True
        uizubshop.ZubshopBoardWithTitleBar.Destroy(self)

    def _SettingUpBoard(self):
        self.SetSize(555, 402)
        self.SetTitleName(uizubshop.localeInfo.ZUBSHOP_BUSINESS_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetCenterPosition()
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadLinkedBoards(self):
        self.safeboxBoard = uizubshop.ZubrakShopSafeboxBoard()
        self.auctionBoard = uizubshop.ZubrakShopAuctionOwnerBoard()
        self.offersBoard = uizubshop.ZubrakShopOffersBoard()
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            self.notificationBoard = uizubshop.ZubrakShopNotificationBoard()

    def _SideButton(self, x, y, stem, tooltip, event, parent=None, over=None):
        button = self.CreateWidget(uizubshop.ui.Button, x, y, parent=parent)
        button.SetUpVisual("zubshop/new/%s_n.png" % stem)
        button.SetDownVisual("zubshop/new/%s_d.png" % stem)
        button.SetOverVisual("zubshop/new/%s_h.png" % (over or stem))
        button.SetToolTipText(tooltip)
        button.ToolTipText.SetOutline(1)
        button.SAFE_SetEvent(event)
        return button

    def _LoadShopBusinessWindow(self):
        self.slotBox = self.CreateWidget(uizubshop.ui.ImageBox, 58, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and uizubshop.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(uizubshop.ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(uizubshop.ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.ArrangeSlot(
            0,
            self.GRID_COLUMNS,
            self.GRID_ROWS,
            uizubshop.SLOT_SIZE,
            uizubshop.SLOT_SIZE,
            0,
            0)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.SetSelectEmptySlotEvent(uizubshop.ui.__mem_func__(self._OnClickEmptySlot))
        self.slotWindow.SetSelectItemSlotEvent(uizubshop.ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(uizubshop.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(uizubshop.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.slotWindow.SetUnselectItemSlotEvent(uizubshop.ui.__mem_func__(self._OnRightClickItemSlot))
        self.durationBox = self.CreateWidget(uizubshop.ui.ImageBox, 58, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(uizubshop.ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        self.durationText.SetText("11d 22h 18m")
        self.durationExpiredIcon = self.CreateWidget(uizubshop.ui.ImageBox, 144, 0, parent=self.durationBox)
        self.durationExpiredIcon.LoadImage("zubshop/new/expired.png")
        self.durationIncreaseButton = self.CreateWidget(uizubshop.ui.Button, 164, 0, parent=self.durationBox)
        self.durationIncreaseButton.SetUpVisual("zubshop/new/pazar_kur_n.png")
        self.durationIncreaseButton.SetDownVisual("zubshop/new/pazar_kur_d.png")
        self.durationIncreaseButton.SetOverVisual("zubshop/new/pazar_kur_h.png")
        self.durationIncreaseButton.SetToolTipText(uizubshop.localeInfo.ZUBSHOP_BUSINESS_DURATION_INCREASE_BUTTON_TEXT)
        self.durationIncreaseButton.ToolTipText.SetOutline(1)
        self.durationIncreaseButton.SetEvent(uizubshop.ui.__mem_func__(self._OnClickDurationIncreaseButton))
        self.cancelShopButton = self._SideButton(
            464,
            31,
            "kapat",
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_CANCEL_SHOP_BUTTON_TEXT,
            self._OnClickCancelShopButton)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            self.moveShopButton = self._SideButton(
                377,
                31,
                "map",
                uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_BUTTON_TEXT,
                self._OnClickMoveShopButton)
        self.safeboxOpenButton = self._SideButton(
            8,
            31,
            "depo",
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_SAFEBOX_OPEN_BUTTON_TEXT,
            self.safeboxBoard.Toggle)
        self.privateOfferOpenButton = self._SideButton(
            8,
            88,
            "teklif",
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_PRIVATE_OFFER_OPEN_BUTTON_TEXT,
            self.offersBoard.Toggle,
            over="tekli")
        self.auctionOpenButton = self._SideButton(
            8,
            145,
            "arttirma",
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_AUCTION_OPEN_BUTTON_TEXT,
            self.auctionBoard.Toggle)
        self.safeboxItemCounter = self.CreateWidget(uizubshop.ZubrakShopCounter, 25, 0, parent=self.safeboxOpenButton)
        self.privateOfferCounter = self.CreateWidget(
            uizubshop.ZubrakShopCounter, 25, 0, parent=self.privateOfferOpenButton)
        self.auctionOfferCounter = self.CreateWidget(uizubshop.ZubrakShopCounter, 25, 0, parent=self.auctionOpenButton)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            self.notificationOpenButton = self._SideButton(
                8,
                202,
                "bildirim",
                uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_NOTIFICATION_OPEN_BUTTON_TEXT,
                self.notificationBoard.Toggle)
            self.notificationCounter = self.CreateWidget(
                uizubshop.ZubrakShopCounter, 25, 0, parent=self.notificationOpenButton)
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox = self.CreateWidget(uizubshop.ui.ImageBox, 247, 31)
            self.decorationBox.LoadImage("zubshop/ultimate/decoration_box.png")
            self.decorationTime = self.CreateWidget(uizubshop.ui.TextLine, 28, 6, parent=self.decorationBox)
            self.decorationTime.SetPackedFontColor(0xFFFFFFFF)
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(uizubshop.ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if uizubshop.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(uizubshop._PageButton(self, 248 + 43 * i, 31, i))

    # Opening and closing.

    def Open(self):
        self.isBusinessOpen = True
        uizubshop.zubshop.SendOpenShopOwner()
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            uizubshop.player.RefreshInventory()

    def Close(self):
        self.isBusinessOpen = False
        self.Hide()
        uizubshop.zubshop.SendCloseMyShopBoard()
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            uizubshop.player.RefreshInventory()

    def IsCreatingAuction(self):
        dialog = getattr(self, "createAuctionDialog", None)
        return bool(dialog and dialog.IsShow())

    def _ShowOpened(self):
        if not self.IsShow():
            self.Show()
            self.SetTop()
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            uizubshop.player.RefreshInventory()

    def _ShowExpired(self):
        self.durationText.SetText(uizubshop.localeInfo.ZUBSHOP_BUSINESS_SHOP_EXPIRED_DURATION)
        self.durationExpiredIcon.Show()
        self.durationIncreaseButton.Show()

    def OpenShopOwner(self, data):
        if data["duration"] > 0:
            self.durationText.SetText(uizubshop.localeInfo.SecondToDHM(data["duration"] * 60))
            self.durationExpiredIcon.Hide()
            if not uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.durationIncreaseButton.Hide()
        else:
            self._ShowExpired()
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            if data["decoration"] != 0:
                self.decorationTime.SetText(uizubshop.localeInfo.SecondToDHM(data["decoration_time"] * 60))
            else:
                self.decorationTime.SetText(uizubshop.localeInfo.ZUBSHOP_NO_KASHMIR)
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        self._ShowOpened()

    def OpenShopOwnerEmpty(self):
        self._ShowExpired()
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.decorationBox.Show()
            self.decorationTime.SetText(uizubshop.localeInfo.ZUBSHOP_NO_KASHMIR)
        for slot in range(self.PAGE_SIZE):
            self.slotWindow.ClearSlot(slot)
        self.slotWindow.RefreshSlot()
        self.shopInfo = {"duration": 0, "items": {}}
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shopInfo["lock"] = uizubshop.zubshop.OFFSHOP_LOCK_INDEX_INIT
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

    if uizubshop.app.EXTEND_ZUBSHOP_PRO:
        def SetNotificationCounter(self, count):
            self.notificationCounter.SetCounter(count)

        def SetNotifications(self, notifications):
            self.notificationBoard.SetNotifications(notifications)

    if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
        def SetPriceAverage(self, price):
            if hasattr(self, "moneyInputDialog"):
                self.moneyInputDialog.SetPriceAverage(price)
            dialog = getattr(self, "createAuctionDialog", None)
            if dialog is not None and hasattr(dialog, "moneyInputDialog"):
                dialog.moneyInputDialog.SetPriceAverage(price)

    def ServerPopupMessage(self, message):
        # The name comes from the server: only a text of the locale module is shown, never
        # whatever else the module holds under that name.
        text = getattr(uizubshop.localeInfo, message, message) if isinstance(message, str) else message
        self.OpenPopupDialog(text if isinstance(text, str) else message)

    # Pages and marks.

    if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        return self._LocalToGlobalSlot(slot) if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE else slot

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            if uizubshop.app.EXTEND_ZUBSHOP_PRO:
                self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems() or {}
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            for lock in self.lockedCells:
                lock.Hide()
            start = self.PAGE_SIZE * self.selectedPage
            lockFrom = self.shopInfo.get("lock", uizubshop.zubshop.OFFSHOP_LOCK_INDEX_INIT)
            for cell in range(start, start + self.PAGE_SIZE):
                if cell >= lockFrom:
                    self.lockedCells[self._GlobalToLocalSlot(cell)].Show()
            for cell in range(start, start + self.PAGE_SIZE):
                if cell in items:
                    self.slotWindow.SetItemSlot(self._GlobalToLocalSlot(cell), items[cell]["vnum"],
                                                uizubshop._ShownCount(items[cell]["count"]))
        else:
            for record in items.values():
                self.slotWindow.SetItemSlot(record["cell"], record["vnum"], uizubshop._ShownCount(record["count"]))
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            self._RefreshMarkedSlots()
        self.slotWindow.RefreshSlot()

    if uizubshop.app.EXTEND_ZUBSHOP_PRO:
        def _RefreshMarkedSlots(self):
            now = uizubshop.app.GetTime()
            items = self._ShopItems() or {}
            if self.editedMarkedInfo and self.editedMarkedTime is not None and (
                    self.editedMarkedTime > now or self.editedMarkedTime == -1):
                (vnum, count, hash, price) = self.editedMarkedInfo
                for slot in range(self.PAGE_SIZE):
                    record = items.get(self._Cell(slot))
                    if not record or (record["vnum"], record["count"], record["hash"]) != (vnum, count, hash):
                        continue
                    if price is None or price == uizubshop._ItemPrice(record):
                        self.slotWindow.ActivateSlot(slot, *self.editedMarkedColor)
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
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
            self.editedMarkedTime = -1 if infinite else uizubshop.app.GetTime() + 20.0
            self.editedMarkedColor = color
            self._RefreshItems()

        def OnUpdate(self):
            if (self.editedMarkedTime is not None and self.editedMarkedTime != -1 and self.editedMarkedTime
                    < uizubshop.app.GetTime()):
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
                            transmutation=uizubshop._Transmutation(record))
        if record.get("price", 0) != 0:
            tooltip.AppendPrice(record["price"])
        if record.get("cheque", 0) != 0:
            tooltip.AppendCheque(record["cheque"])
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(uizubshop._PriceAverageLine(record["priceavg"]))
            tooltip.AppendSpace(1)
        hints = [uizubshop.localeInfo.ZUBSHOP_BUSINESS_EDIT_ITEM_TOOLTIP]
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            hints.append(uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_EDIT_ALL_SIMILAR_ITEM_TOOLTIP)
        hints.append(uizubshop.localeInfo.ZUBSHOP_BUSINESS_REMOVE_ITEM_TOOLTIP)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            hints.append(uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEM_TOOLTIP)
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
        controller = uizubshop.mouse.mouseController
        if not controller.isAttached():
            return
        slotType = controller.GetAttachedType()
        itemIndex = controller.GetAttachedItemIndex()
        slotNumber = controller.GetAttachedSlotNumber()
        controller.DeattachObject()
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and slotType == uizubshop.player.SLOT_TYPE_OFFLINESHOP:
            uizubshop.zubshop.SendShopMoveItem(slotNumber, cell)
            return
        if slotType not in uizubshop._InventorySlotTypes():
            return
        window = uizubshop.player.SlotTypeToInvenType(slotType)
        if itemIndex != uizubshop.player.ITEM_MONEY:
            self.InsertItemInSlot(window, slotNumber, cell)

    def InsertItemInSlot(self, win, pos, slot=None):
        if self.shopInfo["duration"] <= 0:
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_EXPIRED_SHOP)
            return
        vnum = uizubshop.player.GetItemIndex(win, pos)
        count = uizubshop.player.GetItemCount(win, pos)
        if vnum == 0:
            return
        uizubshop.item.SelectItem(vnum)
        if uizubshop.item.IsAntiFlag(
            uizubshop.item.ANTIFLAG_GIVE) or uizubshop.item.IsAntiFlag(
            uizubshop.item.ANTIFLAG_MYSHOP):
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM)
            return
        cached = None
        quick = slot is None
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            hash = uizubshop.GetInventoryItemHash(win, pos)
            cached = uizubshop.zubshop.GetItemPriceCache(vnum, hash, count)
        items = self._ItemList()
        if slot is None:
            slot = uizubshop.zubshop.GetFirstEmptyCell(uizubshop.item.GetItemSize()[1], items)
            if slot is None:
                self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_CANNOT_SELL_ITEM_NO_SPACE)
                return
        elif not uizubshop.zubshop.CheckShopSpace(items, vnum, slot,
                                                  self.shopInfo.get("lock", uizubshop.zubshop.OFFSHOP_LOCK_INDEX_INIT)):
            return
        self.insertingPriceInfo = (slot, win, pos)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            if quick and cached:
                price = (
                    cached["value"],
                    cached.get(
                        "cheque",
                        0)) if uizubshop.ENABLE_CHEQUE_SYSTEM else (
                    cached["value"],
                )
                uizubshop.zubshop.SendAddItem(win, pos, slot, *price)
                return
            self.priceCacheInfo = (vnum, hash, count)
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice, **uizubshop._StartValues(cached))
        else:
            self.OpenMoneyInputDialog(self._OnAcceptInsertingItemPrice)
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            uizubshop.zubshop.SendPriceAverageRequest(vnum, count)
            self.moneyInputDialog.SetPriceAverage(-1)

    def _OnAcceptInsertingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = uizubshop.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (cell, window, position) = self.insertingPriceInfo
        uizubshop.zubshop.SendAddItem(window, position, cell, *price)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            (vnum, hash, count) = self.priceCacheInfo
            uizubshop.zubshop.RegisterItemPriceCache(vnum, hash, count, *price)
        return True

    def _OnClickItemSlot(self, slot):
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and uizubshop.mouse.mouseController.isAttached():
            return
        cell = self._Cell(slot)
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if uizubshop.IsPressingSHIFT():
            self.insertingPriceInfo = record
            if uizubshop.app.EXTEND_ZUBSHOP_PRO:
                self.insertingPriceAllSimilar = False
                cached = uizubshop.zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **uizubshop._StartValues(cached))
            else:
                self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice)
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if uizubshop.app.EXTEND_ZUBSHOP_PRO and uizubshop.IsPressingCTRL():
            self.insertingPriceInfo = record
            self.insertingPriceAllSimilar = True
            cached = uizubshop.zubshop.GetItemPriceCache(record["vnum"], record["hash"], record["count"])
            self.OpenMoneyInputDialog(self._OnAcceptEditingItemPrice, **uizubshop._StartValues(cached))
            self.SetEditedMarkedSlotInfo(record["vnum"], record["count"], record["hash"], (0.7, 0.7, 0.7), infinite=1)
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(record["priceavg"])
            return
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            uizubshop.mouse.mouseController.AttachObject(
                uizubshop.proxy(self),
                uizubshop.player.SLOT_TYPE_OFFLINESHOP,
                cell,
                record["vnum"],
                record["count"])

    def _OnAcceptEditingItemPrice(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = uizubshop.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        info = self.insertingPriceInfo
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            uizubshop.zubshop.RegisterItemPriceCache(info["vnum"], info["hash"], info["count"], *price)
            if self.insertingPriceAllSimilar:
                for record in list((self._ShopItems() or {}).values()):
                    if (record["hash"], record["count"], record["vnum"]) != (info["hash"], info["count"], info["vnum"]):
                        continue
                    if uizubshop._ItemPrice(record) != price:
                        uizubshop.zubshop.SendEditItem(record["id"], *price)
                self.SetEditedMarkedSlotInfo(info["vnum"], info["count"], info["hash"], (0.5, 0.5, 0.1), price=price)
                return True
        uizubshop.zubshop.SendEditItem(info["id"], *price)
        return True

    def _OnRightClickItemSlot(self, slot):
        cell = self._Cell(slot)
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and uizubshop.mouse.mouseController.isAttached():
            return
        record = (self._ShopItems() or {}).get(cell)
        if not record:
            return
        if uizubshop.app.EXTEND_ZUBSHOP_PRO and uizubshop.IsPressingCTRL():
            self.removingVnum = record["vnum"]
            uizubshop.item.SelectItem(self.removingVnum)
            self.OpenQuestionDialog(uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEMS_QUESTION.format(
                uizubshop.item.GetItemName()), self._OnAcceptRemoveAllSimilarItems)
            for (itemCell, other) in self._ShopItems().items():
                if other["vnum"] == self.removingVnum:
                    self.AppendRemovingItemSlot(itemCell)
            self._RefreshItems()
            return
        uizubshop.zubshop.SendRemoveItem(record["id"])

    if uizubshop.app.EXTEND_ZUBSHOP_PRO:
        def _OnAcceptRemoveAllSimilarItems(self):
            self.questionDialog.Hide()
            for record in list(self._ShopItems().values()):
                if record["vnum"] == self.removingVnum:
                    uizubshop.zubshop.SendRemoveItem(record["id"])

    # The whole shop.

    def _OnClickDurationIncreaseButton(self):
        if uizubshop.player.GetElk() < uizubshop.RESTORE_DURATION_COST:
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_INCREASE_DURATION_NO_MONEY)
            return
        self.OpenQuestionDialog(
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_INCREASE_DURATION_QUESTION.format(
                uizubshop.localeInfo.NumberToMoneyString(
                    uizubshop.RESTORE_DURATION_COST)),
            self._OnIncreaseDurationQuestionAccept)

    def _OnIncreaseDurationQuestionAccept(self):
        uizubshop.zubshop.SendShopCreate()
        self.questionDialog.Hide()

    if uizubshop.app.EXTEND_ZUBSHOP_PRO:
        def _OnClickMoveShopButton(self):
            if uizubshop.player.GetElk() < uizubshop.MOVE_SHOP_ENTITY_COST:
                self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_NO_MONEY)
                return
            self.OpenQuestionDialog(
                uizubshop.localeInfo.ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_QUESTION.format(
                    uizubshop.localeInfo.NumberToMoneyString(
                        uizubshop.MOVE_SHOP_ENTITY_COST)),
                self._OnAcceptMoveShopQuestion)

        def _OnAcceptMoveShopQuestion(self):
            self.questionDialog.Hide()
            uizubshop.zubshop.SendMoveShopEntity()

    def _OnClickCancelShopButton(self):
        self.OpenQuestionDialog(
            uizubshop.localeInfo.ZUBSHOP_BUSINESS_CANCEL_SHOP_QUESTION,
            self._OnAcceptCancelShopQuestion)

    def _OnAcceptCancelShopQuestion(self):
        self.questionDialog.Hide()
        uizubshop.zubshop.SendForceCloseShop()

    def OpenCreateAuctionQuestion(self):
        self.OpenQuestionDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_NO_AUCTION_CREATE_AUCTION_QUESTION,
                                self._OnAcceptCreateAuctionQuestion)

    def _OnAcceptCreateAuctionQuestion(self):
        self.questionDialog.Hide()
        if not hasattr(self, "createAuctionDialog"):
            self.createAuctionDialog = uizubshop.ZubrakCreateAuctionDialog()
            self._RegisterDialog(self.createAuctionDialog)
        self.createAuctionDialog.Open()


def _ItemPrice(record):
    if uizubshop.ENABLE_CHEQUE_SYSTEM:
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



class ZubrakShopGuestBoard(uizubshop.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    GRID_COLUMNS = uizubshop.zubshop.SHOP_GRID_WIDTH
    GRID_ROWS = uizubshop.zubshop.SHOP_GRID_HEIGHT
    if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
        PAGE_COUNT = 3
        PAGE_SIZE = GRID_COLUMNS * GRID_ROWS

    def __init__(self):
        uizubshop.ZubshopBoardWithTitleBar.__init__(self)
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        self.slotBox = self.CreateWidget(uizubshop.ui.ImageBox, 8, 59)
        self.slotBox.LoadImage("zubshop/lite/business/slot_box.png")
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE and uizubshop.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
            self.slotBox.SetMouseWheelEvent(uizubshop.ui.__mem_func__(self._OnScrollMouseWheel))
        self.slotWindow = self.CreateWidget(uizubshop.ui.GridSlotWindow, 6, 7, parent=self.slotBox)
        self.slotWindow.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)
        self.slotWindow.ArrangeSlot(
            0,
            self.GRID_COLUMNS,
            self.GRID_ROWS,
            uizubshop.SLOT_SIZE,
            uizubshop.SLOT_SIZE,
            0,
            0)
        self.slotWindow.SetSelectItemSlotEvent(uizubshop.ui.__mem_func__(self._OnClickItemSlot))
        self.slotWindow.SetOverInItemEvent(uizubshop.ui.__mem_func__(self._ShowToolTipOnItemSlot))
        self.slotWindow.SetOverOutItemEvent(uizubshop.ui.__mem_func__(self._HideToolTipOnItemSlot))
        self.durationBox = self.CreateWidget(uizubshop.ui.ImageBox, 8, 31)
        self.durationBox.LoadImage("zubshop/new/duration.png")
        self.durationText = self.CreateWidget(uizubshop.ui.TextLine, 29, 6, parent=self.durationBox)
        self.durationText.SetText("11d 22h 18m")
        self.durationText.SetPackedFontColor(0xFFFFFFFF)
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.lockedCells = []
            for i in range(self.PAGE_SIZE):
                lock = self.CreateWidget(uizubshop.ui.ImageBox, 5 + 32 * (i % self.GRID_COLUMNS),
                                         7 + 32 * (i // self.GRID_COLUMNS), show=False, parent=self.slotBox)
                lock.LoadImage("zubshop/ultimate/lock_slot.png")
                self.lockedCells.append(lock)
            self.selectPageButtons = []
            if uizubshop.constInfo.QEL_ENABLE_ZUBSHOP_EXTRA_PAGES:
                for i in range(self.PAGE_COUNT):
                    self.selectPageButtons.append(uizubshop._PageButton(self, 372 + 43 * i, 31, i))

    def Open(self, data):
        self.durationText.SetText(uizubshop.localeInfo.SecondToDHM(data["duration"] * 60))
        self.SetTitleName(uizubshop.localeInfo.ZUBSHOP_SHOP_NAME_FORMAT.format(data["name"]))
        self.markedInfo = None
        data["items"] = {record["cell"]: record for record in data["items"]}
        self.shopInfo = data
        self._RefreshItems()
        if not self.IsShow():
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self._OnSelectPage(0)
            self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()
        uizubshop.zubshop.SendCloseShopGuestBoard()

    def MarkItems(self, vnum, count, price):
        self.markedInfo = (vnum, count, price)
        self._RefreshMarkedSlots()

    if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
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
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            return range(self.PAGE_SIZE * self.selectedPage, self.PAGE_SIZE * (self.selectedPage + 1))
        return None

    def _RefreshItems(self):
        for slot in range(self.GRID_COLUMNS * self.GRID_ROWS):
            self.slotWindow.ClearSlot(slot)
            self.slotWindow.DeactivateSlot(slot)
        items = self._ShopItems()
        if not uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            for (cell, record) in items.items():
                self.slotWindow.SetItemSlot(cell, record["vnum"], uizubshop._ShownCount(record["count"]))
        else:
            for lock in self.lockedCells:
                lock.Hide()
            lockFrom = self.shopInfo["lock"] if getattr(
                self, "shopInfo", None) else uizubshop.zubshop.OFFSHOP_LOCK_INDEX_INIT
            for cell in self._ShownCells():
                local = self._GlobalToLocalSlot(cell)
                if cell >= lockFrom:
                    self.lockedCells[local].Show()
                if cell in items:
                    self.slotWindow.SetItemSlot(local, items[cell]["vnum"], uizubshop._ShownCount(items[cell]["count"]))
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
                local = self._GlobalToLocalSlot(cell) if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE else cell
                self.slotWindow.ActivateSlot(local, 0.4, 0.4, 0.1)
        self.slotWindow.RefreshSlot()

    def _ItemAt(self, slot):
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            slot = self._LocalToGlobalSlot(slot)
        return self._ShopItems().get(slot)

    def _ShowToolTipOnItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=uizubshop._Transmutation(data))
        if data.get("price", 0) != 0:
            tooltip.AppendPrice(data["price"])
        if data.get("cheque", 0) != 0:
            tooltip.AppendCheque(data["cheque"])
        if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
            tooltip.AppendTextLine(uizubshop._PriceAverageLine(data["priceavg"]))
            tooltip.AppendSpace(1)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(uizubshop.localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_TOOLTIP)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO:
            tooltip.AppendSpace(8)
            tooltip.AppendTextLine(uizubshop.localeInfo.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEM_TOOLTIP)
        tooltip.AppendSpace(8)
        tooltip.AppendTextLine(uizubshop.localeInfo.ZUBSHOP_SHOP_GUEST_OFFER_ITEM_TOOLTIP)
        tooltip.ShowToolTip()

    def _HideToolTipOnItemSlot(self, slot=0):
        self.GetToolTip().HideToolTip()

    def _OnClickItemSlot(self, slot):
        data = self._ItemAt(slot)
        if not data:
            return
        name = uizubshop._NameWithCount(data)
        priceText = uizubshop._PriceText(data)
        if uizubshop.app.EXTEND_ZUBSHOP_PRO and uizubshop.IsPressingCTRL():
            self.buyAllInfo = (data["vnum"], data["count"], data["price"])
            self.OpenQuestionDialog(
                uizubshop.localeInfo.ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEMS_QUESTION.format(
                    name, priceText), self._OnAcceptBuyAllQuestion)
            return
        if uizubshop.IsPressingSHIFT():
            if uizubshop._TotalPrice(data) < uizubshop._MIN_OFFERED_PRICE:
                self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)
                return
            self.offerInfo = (data["id"], data["price"], data.get("cheque", 0))
            self.OpenMoneyInputDialog(self._OnAcceptMakeOfferInput)
            if uizubshop.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.moneyInputDialog.SetPriceAverage(data["priceavg"])
            return
        self.buyItemInfo = (self.shopInfo["id"], data["id"], uizubshop._TotalPrice(data))
        self.OpenQuestionDialog(uizubshop.localeInfo.ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION.format(name, priceText),
                                self._OnAcceptBuyItemQuestion)

    def _OnAcceptBuyItemQuestion(self):
        uizubshop.zubshop.SendBuyItem(*self.buyItemInfo)
        self.questionDialog.Hide()

    if uizubshop.app.EXTEND_ZUBSHOP_PRO:
        def _OnAcceptBuyAllQuestion(self):
            self.questionDialog.Hide()
            for record in list(self._ShopItems().values()):
                if (record["vnum"], record["count"], record["price"]) == self.buyAllInfo:
                    uizubshop.zubshop.SendBuyItem(self.shopInfo["id"], record["id"], uizubshop._TotalPrice(record))

    def _OnAcceptMakeOfferInput(self):
        self.moneyInputDialog.SoftClose()
        (valid, price) = uizubshop.ExtractInputPrice(self.moneyInputDialog)
        if not valid:
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_BUSINESS_INVALID_ITEM_PRICE)
            return None
        (itemId, itemPrice, itemCheques) = self.offerInfo
        refusal = uizubshop._OfferRefusal(price[0], price[1] if len(price) > 1 else 0, itemPrice, itemCheques)
        if refusal:
            self.OpenPopupDialog(refusal)
            return True
        uizubshop.zubshop.SendOfferCreate(self.shopInfo["id"], itemId, *price)
        return True

    def CheckExpiring(self, id):
        shop = getattr(self, "shopInfo", None)
        if shop and shop["id"] == id:
            self.Close()
            self.OpenPopupDialog(uizubshop.localeInfo.ZUBSHOP_SHOP_GUEST_EXPIRED)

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
