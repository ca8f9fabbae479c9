"""The item shop's rows: the item, its window, the banner, the category entries and the purchase
log.

A fragment of uiitemshopnew: uiitemshopnew imports it where these names stood and re-exports every one, so
scripts import them through uiitemshopnew; its classes keep uiitemshopnew as their module. Its code reaches the
engine modules and every name of uiitemshopnew through uiitemshopnew, so that a test that replaces one there is
seen here too.
"""
import uiitemshopnew


class ItemShopItem(uiitemshopnew.ui.ExpandedImageBox):
    """One catalogue entry: picture, name, badge, stock, countdown, quantity and the two buy
    buttons with their prices."""
    __module__ = "uiitemshopnew"


    def __init__(self):
        uiitemshopnew.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.buyCount = 1
        self.LoadImage(uiitemshopnew.IMG_DIR + "item_box.png")
        self.childrenImages["self"] = self

    def __del__(self):
        uiitemshopnew.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.data = []
        self.buyCount = 0
        self.butButtonSet = False
        self.childrenImages = {}
        self.childrenTextLine = {}
        self.TooltipNew = None

    def ClearChildren(self, childrenName):
        for children in (self.childrenTextLine, self.childrenImages):
            child = children.pop(childrenName, None)
            if child is not None:
                child.Hide()
                child.Destroy()

    def LoadData(self, itemData):
        self.data = itemData
        self.SetItem(itemData[uiitemshopnew.LIST_ITEM_VNUM])
        self.SetCount()
        self.SetItemName()
        self.SetBuyButton(itemData[uiitemshopnew.LIST_ITEM_TIME], itemData[uiitemshopnew.LIST_ITEM_MAX_SELLING_COUNT])
        self.SetPrice(itemData[uiitemshopnew.LIST_ITEM_PRICE], itemData[uiitemshopnew.LIST_ITEM_DISCOUNT])
        self.SetTime(itemData[uiitemshopnew.LIST_ITEM_TIME])
        if itemData[uiitemshopnew.LIST_ITEM_MAX_SELLING_COUNT] != uiitemshopnew.NO_STOCK_TEXT:
            self.SetLastSellCount(itemData[uiitemshopnew.LIST_ITEM_MAX_SELLING_COUNT])
        if 0 <= itemData[uiitemshopnew.LIST_ITEM_TOP_SELLING_INDEX] <= 10:
            self.SetItemType(uiitemshopnew.HOT_ITEM)
        elif itemData[uiitemshopnew.LIST_ITEM_TIME] > 0 or itemData[uiitemshopnew.LIST_ITEM_DISCOUNT] > 0:
            self.SetItemType(uiitemshopnew.OFFER_ITEM)
        elif uiitemshopnew._IsNew(itemData, uiitemshopnew.app.GetGlobalTimeStamp()):
            self.SetItemType(uiitemshopnew.NEW_ITEM)

    def SetItem(self, itemVnum):
        self.ClearChildren("itemImage")
        self.ClearChildren("chestPreviewBtn")
        uiitemshopnew.item.SelectItem(itemVnum)
        (width, height) = uiitemshopnew.item.GetItemSize()
        (x, y) = {1: (25, 38), 2: (25, 26), 3: (20, 13)}.get(height, (25, 45))

        image = uiitemshopnew.ui.ExpandedImageBox()
        image.SetParent(self)
        image.LoadImage(uiitemshopnew.item.GetIconImageFileName())
        image.SetPosition(x, y)
        image.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem, itemVnum)
        image.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
        if uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO or uiitemshopnew.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            image.OnMouseRightButtonDown = uiitemshopnew.ui.__mem_func__(self.__OnChestDropRightClick)
        image.OnMouseLeftButtonDown = uiitemshopnew.ui.__mem_func__(self.__OnGmDropClick)
        image.Show()
        self.childrenImages["itemImage"] = image

        if uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO and uiitemshopnew.item.GetItemType() in (
            uiitemshopnew.item.ITEM_TYPE_GIFTBOX,
            uiitemshopnew.item.ITEM_TYPE_GACHA) and uiitemshopnew.item.HasDropInfo(
            itemVnum,
            True):
            button = uiitemshopnew.ui.Button()
            button.SetParent(self)
            button.SetUpVisual("hidecostume/eye.png")
            button.SetOverVisual("hidecostume/button_show_1.tga")
            button.SetDownVisual("hidecostume/eye.png")
            button.SetPosition(x + image.GetWidth() - 13, y + image.GetHeight() - 13)
            button.SetEvent(uiitemshopnew.ui.__mem_func__(self.__OnChestPreviewClick))
            button.SetToolTipText(uiitemshopnew.localeInfo.PREVIEW, 34, -1)
            button.Show()
            self.childrenImages["chestPreviewBtn"] = button

    def SetItemName(self):
        self.ClearChildren("itemName")
        name = uiitemshopnew.ui.TextLine()
        name.SetParent(self)
        name.AddFlag("not_pick")
        name.SetFontName("Tahoma:12")
        name.SetPosition(0, 15)
        name.SetText("|cffF7BD48" + uiitemshopnew.item.GetItemName())
        name.SetWindowHorizontalAlignCenter()
        name.SetHorizontalAlignCenter()
        name.Show()
        self.childrenTextLine["itemName"] = name

    def SetItemType(self, itemType):
        self.ClearChildren("typeImage")
        pictures = {
            uiitemshopnew.HOT_ITEM: "hot.png",
            uiitemshopnew.NEW_ITEM: "new.png",
            uiitemshopnew.OFFER_ITEM: "offer.png"}
        if itemType not in pictures:
            return
        badge = uiitemshopnew.ui.ExpandedImageBox()
        badge.AddFlag("not_pick")
        badge.SetParent(self)
        badge.LoadImage(uiitemshopnew.IMG_DIR + pictures[itemType])
        badge.SetPosition(2, 2)
        badge.Show()
        self.childrenImages["typeImage"] = badge

    def SetLastSellCount(self, maxSellingCount):
        if maxSellingCount == -1:
            return
        self.ClearChildren("maxSelling")
        text = uiitemshopnew.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(20)
        text.SetTextType("horizontal#right")
        text.SetFontName("Tahoma:12")
        text.SetText(uiitemshopnew.localeInfo.ITEMSHOP_LAST_COUNT % maxSellingCount)
        text.SetPosition(self.GetWidth() - 5, 4)
        text.Show()
        self.childrenTextLine["maxSelling"] = text

    # Quantity and prices --------------------------------------------------------------------

    def __CountArrow(self, picture, x, btnType):
        arrow = uiitemshopnew.ui.ExpandedImageBox()
        arrow.SetParent(self)
        arrow.LoadImage(uiitemshopnew.IMG_DIR + picture)
        arrow.SetPosition(x, 92)
        arrow.SetEvent(uiitemshopnew.ui.__mem_func__(self.ClickCount), "mouse_click", btnType)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInCountBtn)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutCountBtn)
        arrow.Show()
        return arrow

    def SetCount(self):
        for key in ("CountBg", "CountText", "CountLeft", "CountRight"):
            self.ClearChildren(key)
        if not uiitemshopnew.item.IsFlag(uiitemshopnew.item.ITEM_FLAG_STACKABLE):
            return
        if self.buyCount <= 0:
            self.buyCount = 1
        left = self.__CountArrow("count_left.png", 10, 0)
        self.childrenImages["CountLeft"] = left

        back = uiitemshopnew.ui.ExpandedImageBox()
        back.SetParent(self)
        back.AddFlag("not_pick")
        back.LoadImage(uiitemshopnew.IMG_DIR + "count_back.png")
        back.SetPosition(10 + left.GetWidth(), 92)
        back.Show()
        self.childrenImages["CountBg"] = back

        text = uiitemshopnew.ui.TextLine()
        text.SetParent(back)
        text.AddFlag("not_pick")
        text.SetHorizontalAlignCenter()
        text.SetVerticalAlignCenter()
        text.SetWindowHorizontalAlignCenter()
        text.SetWindowVerticalAlignCenter()
        text.SetPosition(0, -1)
        text.SetText("%d" % self.buyCount)
        text.Show()
        self.childrenTextLine["CountText"] = text

        self.childrenImages["CountRight"] = self.__CountArrow(
            "count_right.png", 10 + left.GetWidth() + back.GetWidth(), 1)

    def ClickCount(self, emptyArg, btnType):
        step = 5 if uiitemshopnew.app.IsPressed(uiitemshopnew.app.DIK_LCONTROL) else 1
        if btnType == 0:
            count = max(self.buyCount - step, 1)
        else:
            count = self.buyCount + step
            if count <= 0:
                count = 1
            elif count > uiitemshopnew.MAX_BUY_COUNT:
                count = uiitemshopnew.MAX_BUY_COUNT
        self.buyCount = count
        if "CountText" in self.childrenTextLine:
            self.childrenTextLine["CountText"].SetText("%d" % self.buyCount)
        self.SetPrice(self.data[uiitemshopnew.LIST_ITEM_PRICE], self.data[uiitemshopnew.LIST_ITEM_DISCOUNT])

    def OverInCountBtn(self):
        self.__ShowToolTip(uiitemshopnew.localeInfo.ITEMSHOP_COUNT_CTRL_TOOLTIP)

    def OverOutCountBtn(self):
        self.__HideToolTip()

    def SetPrice(self, price, discount):
        for key in ("lineImage", "lineImage2", "buyBtnText", "buyBtnText2"):
            self.ClearChildren(key)
        total = price * self.buyCount
        if "buyButton" in self.childrenImages:
            self.__CreatePriceText(
                self.childrenImages["buyButton"],
                "buyBtnText",
                total,
                discount,
                uiitemshopnew.PRICE_FORMAT)
        if "buyButton2" in self.childrenImages and uiitemshopnew._CashOnly(self.data) != 1:
            self.__CreatePriceText(
                self.childrenImages["buyButton2"],
                "buyBtnText2",
                total,
                discount,
                uiitemshopnew.PRICE_FORMAT)
        if discount > 0:
            self.SetItemType(uiitemshopnew.OFFER_ITEM)

    def __CreatePriceText(self, parent, key, price, discount, priceFormat):
        text = uiitemshopnew.MultiTextLine()
        text.AddFlag("not_pick")
        text.SetOutline(True)
        text.SetParent(parent)
        text.SetTextRange(20)
        text.SetFontName("Tahoma:13")
        if discount <= 0:
            text.SetPosition(0, 5)
            text.SetWindowHorizontalAlignCenter()
            text.SetTextType("horizontal#center")
            text.SetText(priceFormat % uiitemshopnew.NumberToMoneyFormat(price))
            text.Show()
            self.childrenTextLine[key] = text
            return

        oldText = "|cffFF7B7B" + uiitemshopnew.NumberToMoneyFormat(price) + "|r"
        measure = uiitemshopnew.ui.TextLine()
        measure.SetParent(self)
        measure.SetText(oldText)
        (xSize, ySize) = measure.GetTextSize()
        text.SetPosition(19, 5)
        text.SetTextType("horizontal#left")
        text.SetText(oldText + "/" + uiitemshopnew.NumberToMoneyFormat(uiitemshopnew._DiscountedPrice(price, discount)))
        text.Show()
        self.childrenTextLine[key] = text

        # The strike line is kept as the card's picture set has it: built, never shown.
        line = uiitemshopnew.ui.ExpandedImageBox()
        line.SetParent(text)
        line.AddFlag("not_pick")
        line.LoadImage(uiitemshopnew.IMG_DIR + "line.tga")
        line.SetScale(xSize * 0.1, 1.0)
        line.SetPosition(2, ySize // 2 + 1)
        line.Hide()
        self.childrenImages["lineImage" if key == "buyBtnText" else "lineImage2"] = line

    # Countdown and buy buttons --------------------------------------------------------------

    def __BuyButton(self, picture, x):
        button = uiitemshopnew.ui.ExpandedImageBox()
        button.SetParent(self)
        button.LoadImage(uiitemshopnew.IMG_DIR + picture)
        button.SetPosition(x, 82)
        return button

    def SetBuyButton(self, time, maxSellingCount=-1):
        for key in ("buyButton", "buyButton2", "buyBtnText", "buyBtnText2", "lineImage", "lineImage2"):
            self.ClearChildren(key)
        self.butButtonSet = False
        self.TooltipNew = uiitemshopnew.uiToolTip.ToolTip()
        isExpired = (time != 0 and uiitemshopnew.app.GetGlobalTimeStamp() > time) or maxSellingCount == 0
        cashOnly = uiitemshopnew._CashOnly(self.data)

        if isExpired:
            button = self.__BuyButton("button_buy_disabled2.png", 161)
            self.butButtonSet = True
        else:
            button = self.__BuyButton("buy_0.tga", 161)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtn)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtn)
            button.SetEvent(uiitemshopnew.ui.__mem_func__(self.ClickBuyBtn), "mouse_click")
        button.Show()
        self.childrenImages["buyButton"] = button

        if isExpired:
            button = self.__BuyButton("button_buy_disabled.png", 74)
        elif cashOnly == 1:
            button = self.__BuyButton("button_buy_disabled.png", 74)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtnDisabled)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtnDisabled)
        else:
            button = self.__BuyButton("buy_00.tga", 74)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtn2)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtn2)
            button.SetEvent(uiitemshopnew.ui.__mem_func__(self.ClickBuyBtn2), "mouse_click")
        button.Show()
        self.childrenImages["buyButton2"] = button

    def SetTime(self, time):
        self.ClearChildren("timeText")
        if time == 0:
            return
        self.butButtonSet = False
        text = uiitemshopnew.ui.TextLine()
        text.SetParent(self)
        text.AddFlag("not_pick")
        text.SetPosition(125, 57)
        text.SetHorizontalAlignCenter()
        text.SetFontName("Tahoma:13")
        text.Show()
        self.childrenTextLine["timeText"] = text

    def OnUpdate(self):
        if "timeText" in self.childrenTextLine:
            self.childrenTextLine["timeText"].SetText(self.FormatTime(
                self.data[uiitemshopnew.LIST_ITEM_TIME] - uiitemshopnew.app.GetGlobalTimeStamp()))

    def FormatTime(self, seconds):
        if seconds <= 0:
            if not self.butButtonSet:
                self.SetBuyButton(self.data[uiitemshopnew.LIST_ITEM_TIME])
            return "|cffFF7B7B0 %s 0 %s 0 %s" % (uiitemshopnew.localeInfo.TIME_RED_INFO2,
                                                 uiitemshopnew.localeInfo.TIME_RED_INFO,
                                                 uiitemshopnew.localeInfo.TIME_RED_INFO4)
        (minutes, seconds) = divmod(seconds, 60)
        (hours, minutes) = divmod(minutes, 60)
        (days, hours) = divmod(hours, 24)
        if days > 0:
            return "|cffFF7B7B%d %s %d %s %d %s %d %s" % (days,
                                                          uiitemshopnew.localeInfo.TIME_RED_INFO3,
                                                          hours,
                                                          uiitemshopnew.localeInfo.TIME_RED_INFO2,
                                                          minutes,
                                                          uiitemshopnew.localeInfo.TIME_RED_INFO,
                                                          seconds,
                                                          uiitemshopnew.localeInfo.TIME_RED_INFO4)
        return "|cffFF7B7B%d %s %d %s %d %s" % (hours,
                                                uiitemshopnew.localeInfo.TIME_RED_INFO2,
                                                minutes,
                                                uiitemshopnew.localeInfo.TIME_RED_INFO,
                                                seconds,
                                                uiitemshopnew.localeInfo.TIME_RED_INFO4)

    def __SwapButton(self, key, picture):
        if key in self.childrenImages:
            self.childrenImages[key].LoadImage(uiitemshopnew.IMG_DIR + picture)

    def OverInBuyBtn(self):
        self.__ShowToolTip(
            uiitemshopnew.localeInfo.ITEMSHOP_TRADE,
            uiitemshopnew.grp.GenerateColor(
                0.5411,
                0.7254,
                0.5568,
                1.0))
        self.__SwapButton("buyButton", "buy_1.tga")

    def OverOutBuyBtn(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton", "buy_0.tga")

    def OverInBuyBtn2(self):
        self.__ShowToolTip(
            uiitemshopnew.localeInfo.ITEMSHOP_NOT_TRADE,
            uiitemshopnew.grp.GenerateColor(
                0.9,
                0.4745,
                0.4627,
                1.0))
        self.__SwapButton("buyButton2", "buy_10.tga")

    def OverOutBuyBtn2(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton2", "buy_00.tga")

    def OverInBuyBtnDisabled(self):
        self.__ShowToolTip(
            uiitemshopnew.localeInfo.ITEMSHOP_NOT_TRADE,
            uiitemshopnew.grp.GenerateColor(
                0.9,
                0.4745,
                0.4627,
                1.0))

    def OverOutBuyBtnDisabled(self):
        self.__HideToolTip()

    def __ShowToolTip(self, text, color=None):
        if self.TooltipNew is None:
            return
        self.TooltipNew.ClearToolTip()
        if color:
            self.TooltipNew.AutoAppendNewTextLineResize(text, color, newWidth=True)
        else:
            self.TooltipNew.AutoAppendNewTextLineResize(text, newWidth=True)
        self.TooltipNew.AlignHorizonalCenter()
        self.TooltipNew.ShowToolTip()

    def __HideToolTip(self):
        if self.TooltipNew:
            self.TooltipNew.HideToolTip()

    # Purchase -------------------------------------------------------------------------------

    def ClickBuyBtn(self, emptyArg):
        self.__OpenBuyDialog(1)

    def ClickBuyBtn2(self, emptyArg):
        self.__OpenBuyDialog(2)

    def __OpenBuyDialog(self, coinType):
        endTime = self.data[uiitemshopnew.LIST_ITEM_TIME]
        if endTime != 0 and uiitemshopnew.app.GetGlobalTimeStamp() > endTime:
            return
        if uiitemshopnew.buyQuestionDialog is None:
            uiitemshopnew.buyQuestionDialog = uiitemshopnew.BuyWindow()
        price = self.data[uiitemshopnew.LIST_ITEM_PRICE] * self.buyCount
        discount = self.data[uiitemshopnew.LIST_ITEM_DISCOUNT]
        if discount > 0:
            price = uiitemshopnew._DiscountedPrice(price, discount)
        uiitemshopnew.item.SelectItem(self.data[uiitemshopnew.LIST_ITEM_VNUM])
        if self.buyCount > 1:
            text = uiitemshopnew.localeInfo.ITEMSHOP_BUY_TEXT_COUNT % (uiitemshopnew.item.GetItemName(), self.buyCount)
        else:
            text = uiitemshopnew.localeInfo.ITEMSHOP_BUY_TEXT % uiitemshopnew.item.GetItemName()
        text += "\n"
        if coinType == 1:
            text += uiitemshopnew.localeInfo.ITEMSHOP_PRICE_NEW % uiitemshopnew.NumberToMoneyFormat(price)
        else:
            text += uiitemshopnew.localeInfo.ITEMSHOP_PRICE_NEW_MP % uiitemshopnew.NumberToMoneyFormat(price)
        self.buyCoinType = coinType
        uiitemshopnew.buyQuestionDialog.SetText(text)
        uiitemshopnew.buyQuestionDialog.SetAcceptEvent(uiitemshopnew.ui.__mem_func__(self.AcceptBuy))
        uiitemshopnew.buyQuestionDialog.SetCancelEvent(uiitemshopnew.ui.__mem_func__(self.CloseQuestionDialog))
        uiitemshopnew.buyQuestionDialog.SetCenterPosition()
        uiitemshopnew.buyQuestionDialog.SetTop()
        uiitemshopnew.buyQuestionDialog.Show()

    def AcceptBuy(self):
        curTime = uiitemshopnew.app.GetGlobalTimeStamp()
        remaining = 1 - (curTime - uiitemshopnew.LAST_BUY_TIME)
        if remaining > 0:
            uiitemshopnew.chat.AppendChat(
                uiitemshopnew.chat.CHAT_TYPE_INFO,
                uiitemshopnew.localeInfo.COOLDOWN_TEXT %
                remaining)
            return
        uiitemshopnew.LAST_BUY_TIME = curTime
        coinType = getattr(self, "buyCoinType", 1)
        uiitemshopnew.net.SendChatPacket("/ishop buy %d %d %d" %
                                         (self.data[uiitemshopnew.LIST_ITEM_ID], self.buyCount, coinType))
        self.CloseQuestionDialog()

    def CloseQuestionDialog(self):
        if uiitemshopnew.buyQuestionDialog is not None:
            uiitemshopnew.buyQuestionDialog.Hide()
            uiitemshopnew.buyQuestionDialog.Destroy()
            uiitemshopnew.buyQuestionDialog = None

    def EmptyFunction(self):
        pass

    # Item details ---------------------------------------------------------------------------

    def OverInItem(self, itemVnum):
        interface = uiitemshopnew.constInfo.GetInterfaceInstance()
        if not interface or not getattr(interface, "tooltipItem", None):
            return
        toolTip = interface.tooltipItem
        toolTip.IsInventory = True
        if uiitemshopnew.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            toolTip.IsRenderTarget = True
        toolTip.SetToolTipPosition(-1, -1)
        toolTip.SetItemToolTip(itemVnum)
        if uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO:
            uiitemshopnew.item.SelectItem(itemVnum)
            if uiitemshopnew.item.GetItemType() in (
                uiitemshopnew.item.ITEM_TYPE_GIFTBOX,
                uiitemshopnew.item.ITEM_TYPE_GACHA) and uiitemshopnew.item.HasDropInfo(
                itemVnum,
                True):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(uiitemshopnew.localeInfo.CHEST_DROP_INFO, toolTip.NORMAL_COLOR)
            if uiitemshopnew.item.HasDropInfo(itemVnum, False):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(uiitemshopnew.localeInfo.CHEST_BASE_DROP_INFO, toolTip.NORMAL_COLOR)
        if uiitemshopnew.chr.IsGameMaster(uiitemshopnew.player.GetMainCharacterIndex()):
            uiitemshopnew.item.SelectItem(itemVnum)
            if uiitemshopnew.item.GetItemType() != uiitemshopnew.item.ITEM_TYPE_VAREK:
                toolTip.AppendSpace(5)
                toolTip.AppendTextLine(uiitemshopnew.localeInfo.GM_DROP_TOOLTIP)

    def OverOutItem(self):
        interface = uiitemshopnew.constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            interface.tooltipItem.HideToolTip()

    def __OnChestPreviewClick(self):
        if not self.data:
            return
        interface = uiitemshopnew.constInfo.GetInterfaceInstance()
        if not interface:
            return
        interface.OpenChestDropWindow(self.data[uiitemshopnew.LIST_ITEM_VNUM], True)

    if uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO or uiitemshopnew.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def __OnChestDropRightClick(self):
            if not self.data:
                return True
            vnum = self.data[uiitemshopnew.LIST_ITEM_VNUM]
            interface = uiitemshopnew.constInfo.GetInterfaceInstance()
            if not interface:
                return True
            ctrl = uiitemshopnew.app.IsPressed(uiitemshopnew.app.DIK_LCONTROL)
            alt = uiitemshopnew.app.IsPressed(uiitemshopnew.app.DIK_LALT)
            shift = uiitemshopnew.app.IsPressed(uiitemshopnew.app.DIK_LSHIFT)
            if uiitemshopnew.app.QEL_ENABLE_RENDER_TARGET_SYSTEM and ctrl and alt:
                if uiitemshopnew.uirendertarget.IsCanShowItems(vnum):
                    interface.OpenRenderTargetWindow(0, vnum)
            elif uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO and alt and not shift:
                if uiitemshopnew.item.HasDropInfo(vnum, True):
                    interface.OpenChestDropWindow(vnum, True)
            elif uiitemshopnew.app.QEL_ENABLE_CHEST_DROP_INFO and ctrl and shift:
                if uiitemshopnew.item.HasDropInfo(vnum, False):
                    interface.OpenChestDropWindow(vnum, False)
            elif uiitemshopnew.app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                uiitemshopnew.item.SelectItem(vnum)
                interface.InstantSearch(uiitemshopnew.item.GetItemName())
            return True

    def __OnGmDropClick(self):
        if not uiitemshopnew.chr.IsGameMaster(uiitemshopnew.player.GetMainCharacterIndex()):
            return True
        if not self.data:
            return True
        vnum = self.data[uiitemshopnew.LIST_ITEM_VNUM]
        uiitemshopnew.item.SelectItem(vnum)
        if uiitemshopnew.item.GetItemType() != uiitemshopnew.item.ITEM_TYPE_VAREK:
            uiitemshopnew.net.SendChatPacket("/i {} {}".format(vnum, self.buyCount))
        return True

    # Clipping -------------------------------------------------------------------------------

    def OnRender(self, parent):
        if uiitemshopnew.app.__KW_CLIP_MASK__:
            return
        uiitemshopnew._ClipToList(
            parent, list(
                self.childrenTextLine.values()), list(
                self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        parent = getattr(self, "parentWindow", None)
        if parent not in (0, None) and hasattr(parent, "OnMouseWheel"):
            return parent.OnMouseWheel(nLen)
        return False


class ItemWindow(uiitemshopnew.ui.Window):
    """One row of the item list: up to three cards or banners side by side."""
    __module__ = "uiitemshopnew"


    def __init__(self, parent):
        uiitemshopnew.ui.Window.__init__(self)
        self.children = []
        self.Destroy()
        self.parent = uiitemshopnew.weakref.proxy(parent)
        self.SetSize(750, 122)

    def __del__(self):
        uiitemshopnew.ui.Window.__del__(self)

    def AppendWindow(self, window):
        self.children.append(window)
        if uiitemshopnew.app.__KW_CLIP_MASK__ and self.parent:
            try:
                uiitemshopnew._MaskChildren(window, self.parent)
            except Exception:
                pass
            return
        self.OnRender()

    def OnRender(self):
        if uiitemshopnew.app.__KW_CLIP_MASK__:
            return
        for window in self.children:
            window.OnRender(self.parent)

    def OnUpdate(self):
        for window in self.children:
            window.OnUpdate()

    def OnMouseWheel(self, nLen):
        if self.parent and hasattr(self.parent, "OnMouseWheel"):
            return self.parent.OnMouseWheel(nLen)
        return False

    def Destroy(self):
        for window in self.children:
            window.Destroy()
        self.children = []
        self.parent = None


class ItemShopBanner(uiitemshopnew.ui.ExpandedImageBox):
    """A picture tile of the main page that leads to a category."""
    __module__ = "uiitemshopnew"


    def __init__(self):
        uiitemshopnew.ui.ExpandedImageBox.__init__(self)
        self.Destroy()

    def __del__(self):
        uiitemshopnew.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.bannerIndex = -1
        self.childrenImages = {}

    def LoadData(self, bannerIndex):
        self.bannerIndex = bannerIndex
        if bannerIndex >= len(uiitemshopnew.eventCategory):
            return
        self.LoadImage(uiitemshopnew.IMG_DIR + uiitemshopnew.eventCategory[bannerIndex][0][0])
        self.childrenImages["self"] = self

    def OnUpdate(self):
        pass

    def OnRender(self, parent):
        if uiitemshopnew.app.__KW_CLIP_MASK__:
            return
        uiitemshopnew._ClipToList(parent, [], list(self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        return False


class CategoryItem(uiitemshopnew.ui.ExpandedImageBox):
    """One entry of the category menu."""
    __module__ = "uiitemshopnew"


    def __init__(self):
        uiitemshopnew.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.categoryIndex = -1
        self.LoadImage(uiitemshopnew.IMG_DIR + "category_no_selected.png")

    def __del__(self):
        uiitemshopnew.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.parent = None
        self.categoryIndex = 0
        self.categoryText = None

    def SetData(self, categoryIndex, categoryName, categoryListBox):
        self.categoryIndex = categoryIndex
        self.parent = uiitemshopnew.weakref.proxy(categoryListBox)
        text = uiitemshopnew.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(15)
        text.SetPosition(self.GetWidth() // 2, 15)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.SetText(categoryName)
        text.Show()
        self.categoryText = text
        if uiitemshopnew.app.__KW_CLIP_MASK__ and self.parent:
            try:
                text.SetClippingMaskWindow(self.parent)
            except Exception:
                pass

    def OnMouseWheel(self, nLen):
        if self.parent and hasattr(self.parent, "OnMouseWheel"):
            return self.parent.OnMouseWheel(nLen)
        return False

    def OnRender(self):
        if uiitemshopnew.app.__KW_CLIP_MASK__ or not self.parent:
            return
        texts = [self.categoryText] if self.categoryText else []
        uiitemshopnew._ClipToList(self.parent, texts, [self], 25, 4)


class PurchasesLog(uiitemshopnew.ui.ExpandedImageBox):
    """One row of the purchase log; the title row when loaded with -1."""
    __module__ = "uiitemshopnew"


    COLUMNS = (75, 260, 400, 600, 800)

    def __init__(self, parent):
        uiitemshopnew.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.parent = uiitemshopnew.weakref.proxy(parent)

    def __del__(self):
        uiitemshopnew.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.childrenImages = {}
        self.childrenTextLine = {}
        self.parent = None

    def LoadData(self, index):
        if index >= 0:
            self.childrenImages["self"] = self
            self.LoadImage(uiitemshopnew.IMG_DIR + "purch_img.png")
        try:
            entry = uiitemshopnew.playerLog[index]
        except IndexError:
            return
        if index < 0:
            texts = (
                uiitemshopnew.localeInfo.PURCHASES_DATE,
                uiitemshopnew.localeInfo.PURCHASES_ACCOUNTID,
                uiitemshopnew.localeInfo.PURCHASES_IP,
                uiitemshopnew.localeInfo.PURCHASES_ITEMBOUGHT,
                uiitemshopnew.localeInfo.PURCHASES_PRICE)
        else:
            uiitemshopnew.item.SelectItem(entry[uiitemshopnew.LOG_ITEM])
            name = uiitemshopnew.item.GetItemName()
            if entry[uiitemshopnew.LOG_COUNT] > 1:
                itemText = "|cffF7BD48%sx%d|r" % (name, entry[uiitemshopnew.LOG_COUNT])
            else:
                itemText = "|cffF7BD48%s|r" % name
            texts = (entry[uiitemshopnew.LOG_DATE_TEXT], entry[uiitemshopnew.LOG_ACCOUNT], entry[uiitemshopnew.LOG_IP],
                     itemText,
                     uiitemshopnew.localeInfo.PURCHASES_PRICE_TEXT
                     % uiitemshopnew.NumberToMoneyFormat(entry[uiitemshopnew.LOG_PRICE]))
        for (column, (x, text)) in enumerate(zip(self.COLUMNS, texts)):
            line = uiitemshopnew.ui.TextLine()
            line.SetParent(self)
            line.SetFontName("Tahoma:13")
            line.SetText(text)
            line.SetHorizontalAlignCenter()
            line.SetPosition(x, 6 if index >= 0 else 0)
            line.Show()
            self.childrenTextLine["text%d" % column] = line
        if uiitemshopnew.app.__KW_CLIP_MASK__ and self.parent:
            try:
                for line in self.childrenTextLine.values():
                    line.SetClippingMaskWindow(self.parent)
            except Exception:
                pass

    def OnMouseWheel(self, nLen):
        if self.parent:
            return self.parent.OnMouseWheel(nLen)
        return False

    def OnRender(self):
        if uiitemshopnew.app.__KW_CLIP_MASK__ or not self.parent:
            return
        uiitemshopnew._ClipToList(
            self.parent, list(
                self.childrenTextLine.values()), list(
                self.childrenImages.values()), 25, 8)
