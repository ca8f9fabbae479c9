"""The item shop's rows: the item, its window, the banner, the category entries and the purchase
log.

A fragment of uiitemshopnew: uiitemshopnew imports it where these names stood and re-exports every one, so
scripts import them through uiitemshopnew; its classes keep uiitemshopnew as their module. Its code reaches the
engine modules and every name of uiitemshopnew through the alias shop, so that a test that replaces one there is
seen here too.
"""
import uiitemshopnew as shop


class ItemShopItem(shop.ui.ExpandedImageBox):
    """One catalogue entry: picture, name, badge, stock, countdown, quantity and the two buy
    buttons with their prices."""
    __module__ = "uiitemshopnew"

    def __init__(self):
        shop.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.buyCount = 1
        self.LoadImage(shop.IMG_DIR + "item_box.png")
        self.childrenImages["self"] = self

    def __del__(self):
        shop.ui.ExpandedImageBox.__del__(self)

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
        self.SetItem(itemData[shop.LIST_ITEM_VNUM])
        self.SetCount()
        self.SetItemName()
        self.SetBuyButton(itemData[shop.LIST_ITEM_TIME], itemData[shop.LIST_ITEM_MAX_SELLING_COUNT])
        self.SetPrice(itemData[shop.LIST_ITEM_PRICE], itemData[shop.LIST_ITEM_DISCOUNT])
        self.SetTime(itemData[shop.LIST_ITEM_TIME])
        if itemData[shop.LIST_ITEM_MAX_SELLING_COUNT] != shop._NO_STOCK_TEXT:
            self.SetLastSellCount(itemData[shop.LIST_ITEM_MAX_SELLING_COUNT])
        if 0 <= itemData[shop.LIST_ITEM_TOP_SELLING_INDEX] <= 10:
            self.SetItemType(shop.HOT_ITEM)
        elif itemData[shop.LIST_ITEM_TIME] > 0 or itemData[shop.LIST_ITEM_DISCOUNT] > 0:
            self.SetItemType(shop.OFFER_ITEM)
        elif shop._IsNew(itemData, shop.app.GetGlobalTimeStamp()):
            self.SetItemType(shop.NEW_ITEM)

    def SetItem(self, itemVnum):
        self.ClearChildren("itemImage")
        self.ClearChildren("chestPreviewBtn")
        shop.item.SelectItem(itemVnum)
        (width, height) = shop.item.GetItemSize()
        (x, y) = {1: (25, 38), 2: (25, 26), 3: (20, 13)}.get(height, (25, 45))

        image = shop.ui.ExpandedImageBox()
        image.SetParent(self)
        image.LoadImage(shop.item.GetIconImageFileName())
        image.SetPosition(x, y)
        image.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInItem, itemVnum)
        image.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutItem)
        if shop.app.QEL_ENABLE_CHEST_DROP_INFO or shop.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            image.OnMouseRightButtonDown = shop.ui.__mem_func__(self.__OnChestDropRightClick)
        image.OnMouseLeftButtonDown = shop.ui.__mem_func__(self.__OnGmDropClick)
        image.Show()
        self.childrenImages["itemImage"] = image

        if (shop.app.QEL_ENABLE_CHEST_DROP_INFO
                and shop.item.GetItemType() in (shop.item.ITEM_TYPE_GIFTBOX, shop.item.ITEM_TYPE_GACHA)
                and shop.item.HasDropInfo(itemVnum, True)):
            button = shop.ui.Button()
            button.SetParent(self)
            button.SetUpVisual("hidecostume/eye.png")
            button.SetOverVisual("hidecostume/button_show_1.tga")
            button.SetDownVisual("hidecostume/eye.png")
            button.SetPosition(x + image.GetWidth() - 13, y + image.GetHeight() - 13)
            button.SetEvent(shop.ui.__mem_func__(self.__OnChestPreviewClick))
            button.SetToolTipText(shop.localeInfo.PREVIEW, 34, -1)
            button.Show()
            self.childrenImages["chestPreviewBtn"] = button

    def SetItemName(self):
        self.ClearChildren("itemName")
        name = shop.ui.TextLine()
        name.SetParent(self)
        name.AddFlag("not_pick")
        name.SetFontName("Tahoma:12")
        name.SetPosition(0, 15)
        name.SetText("|cffF7BD48" + shop.item.GetItemName())
        name.SetWindowHorizontalAlignCenter()
        name.SetHorizontalAlignCenter()
        name.Show()
        self.childrenTextLine["itemName"] = name

    def SetItemType(self, itemType):
        self.ClearChildren("typeImage")
        pictures = {shop.HOT_ITEM: "hot.png", shop.NEW_ITEM: "new.png", shop.OFFER_ITEM: "offer.png"}
        if itemType not in pictures:
            return
        badge = shop.ui.ExpandedImageBox()
        badge.AddFlag("not_pick")
        badge.SetParent(self)
        badge.LoadImage(shop.IMG_DIR + pictures[itemType])
        badge.SetPosition(2, 2)
        badge.Show()
        self.childrenImages["typeImage"] = badge

    def SetLastSellCount(self, maxSellingCount):
        if maxSellingCount == -1:
            return
        self.ClearChildren("maxSelling")
        text = shop.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(20)
        text.SetTextType("horizontal#right")
        text.SetFontName("Tahoma:12")
        text.SetText(shop.localeInfo.ITEMSHOP_LAST_COUNT % maxSellingCount)
        text.SetPosition(self.GetWidth() - 5, 4)
        text.Show()
        self.childrenTextLine["maxSelling"] = text

    # Quantity and prices --------------------------------------------------------------------

    def __CountArrow(self, picture, x, btnType):
        arrow = shop.ui.ExpandedImageBox()
        arrow.SetParent(self)
        arrow.LoadImage(shop.IMG_DIR + picture)
        arrow.SetPosition(x, 92)
        arrow.SetEvent(shop.ui.__mem_func__(self.ClickCount), "mouse_click", btnType)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInCountBtn)
        arrow.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutCountBtn)
        arrow.Show()
        return arrow

    def SetCount(self):
        for key in ("CountBg", "CountText", "CountLeft", "CountRight"):
            self.ClearChildren(key)
        if not shop.item.IsFlag(shop.item.ITEM_FLAG_STACKABLE):
            return
        if self.buyCount <= 0:
            self.buyCount = 1
        left = self.__CountArrow("count_left.png", 10, 0)
        self.childrenImages["CountLeft"] = left

        back = shop.ui.ExpandedImageBox()
        back.SetParent(self)
        back.AddFlag("not_pick")
        back.LoadImage(shop.IMG_DIR + "count_back.png")
        back.SetPosition(10 + left.GetWidth(), 92)
        back.Show()
        self.childrenImages["CountBg"] = back

        text = shop.ui.TextLine()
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
        step = 5 if shop.app.IsPressed(shop.app.DIK_LCONTROL) else 1
        if btnType == 0:
            count = max(self.buyCount - step, 1)
        else:
            count = self.buyCount + step
            if count <= 0:
                count = 1
            elif count > shop._MAX_BUY_COUNT:
                count = shop._MAX_BUY_COUNT
        self.buyCount = count
        if "CountText" in self.childrenTextLine:
            self.childrenTextLine["CountText"].SetText("%d" % self.buyCount)
        self.SetPrice(self.data[shop.LIST_ITEM_PRICE], self.data[shop.LIST_ITEM_DISCOUNT])

    def OverInCountBtn(self):
        self.__ShowToolTip(shop.localeInfo.ITEMSHOP_COUNT_CTRL_TOOLTIP)

    def OverOutCountBtn(self):
        self.__HideToolTip()

    def SetPrice(self, price, discount):
        for key in ("lineImage", "lineImage2", "buyBtnText", "buyBtnText2"):
            self.ClearChildren(key)
        total = price * self.buyCount
        if "buyButton" in self.childrenImages:
            self.__CreatePriceText(self.childrenImages["buyButton"], "buyBtnText", total, discount, shop._PRICE_FORMAT)
        if "buyButton2" in self.childrenImages and shop._CashOnly(self.data) != 1:
            self.__CreatePriceText(
                self.childrenImages["buyButton2"],
                "buyBtnText2",
                total,
                discount,
                shop._PRICE_FORMAT)
        if discount > 0:
            self.SetItemType(shop.OFFER_ITEM)

    def __CreatePriceText(self, parent, key, price, discount, priceFormat):
        text = shop.MultiTextLine()
        text.AddFlag("not_pick")
        text.SetOutline(True)
        text.SetParent(parent)
        text.SetTextRange(20)
        text.SetFontName("Tahoma:13")
        if discount <= 0:
            text.SetPosition(0, 5)
            text.SetWindowHorizontalAlignCenter()
            text.SetTextType("horizontal#center")
            text.SetText(priceFormat % shop.NumberToMoneyFormat(price))
            text.Show()
            self.childrenTextLine[key] = text
            return

        oldText = "|cffFF7B7B" + shop.NumberToMoneyFormat(price) + "|r"
        measure = shop.ui.TextLine()
        measure.SetParent(self)
        measure.SetText(oldText)
        (xSize, ySize) = measure.GetTextSize()
        text.SetPosition(19, 5)
        text.SetTextType("horizontal#left")
        text.SetText(oldText + "/" + shop.NumberToMoneyFormat(shop._DiscountedPrice(price, discount)))
        text.Show()
        self.childrenTextLine[key] = text

        # The strike line is kept as the card's picture set has it: built, never shown.
        line = shop.ui.ExpandedImageBox()
        line.SetParent(text)
        line.AddFlag("not_pick")
        line.LoadImage(shop.IMG_DIR + "line.tga")
        line.SetScale(xSize * 0.1, 1.0)
        line.SetPosition(2, ySize // 2 + 1)
        line.Hide()
        self.childrenImages["lineImage" if key == "buyBtnText" else "lineImage2"] = line

    # Countdown and buy buttons --------------------------------------------------------------

    def __BuyButton(self, picture, x):
        button = shop.ui.ExpandedImageBox()
        button.SetParent(self)
        button.LoadImage(shop.IMG_DIR + picture)
        button.SetPosition(x, 82)
        return button

    def SetBuyButton(self, time, maxSellingCount=-1):
        for key in ("buyButton", "buyButton2", "buyBtnText", "buyBtnText2", "lineImage", "lineImage2"):
            self.ClearChildren(key)
        self.butButtonSet = False
        self.TooltipNew = shop.uiToolTip.ToolTip()
        isExpired = (time != 0 and shop.app.GetGlobalTimeStamp() > time) or maxSellingCount == 0
        cashOnly = shop._CashOnly(self.data)

        if isExpired:
            button = self.__BuyButton("button_buy_disabled2.png", 161)
            self.butButtonSet = True
        else:
            button = self.__BuyButton("buy_0.tga", 161)
            button.SAFE_SetStringEvent("MOUSE_OVER_IN", self.OverInBuyBtn)
            button.SAFE_SetStringEvent("MOUSE_OVER_OUT", self.OverOutBuyBtn)
            button.SetEvent(shop.ui.__mem_func__(self.ClickBuyBtn), "mouse_click")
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
            button.SetEvent(shop.ui.__mem_func__(self.ClickBuyBtn2), "mouse_click")
        button.Show()
        self.childrenImages["buyButton2"] = button

    def SetTime(self, time):
        self.ClearChildren("timeText")
        if time == 0:
            return
        self.butButtonSet = False
        text = shop.ui.TextLine()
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
                self.data[shop.LIST_ITEM_TIME] - shop.app.GetGlobalTimeStamp()))

    def FormatTime(self, seconds):
        if seconds <= 0:
            if not self.butButtonSet:
                self.SetBuyButton(self.data[shop.LIST_ITEM_TIME])
            return "|cffFF7B7B0 %s 0 %s 0 %s" % (shop.localeInfo.TIME_RED_INFO2,
                                                 shop.localeInfo.TIME_RED_INFO,
                                                 shop.localeInfo.TIME_RED_INFO4)
        (minutes, seconds) = divmod(seconds, 60)
        (hours, minutes) = divmod(minutes, 60)
        (days, hours) = divmod(hours, 24)
        if days > 0:
            return "|cffFF7B7B%d %s %d %s %d %s %d %s" % (days,
                                                          shop.localeInfo.TIME_RED_INFO3,
                                                          hours,
                                                          shop.localeInfo.TIME_RED_INFO2,
                                                          minutes,
                                                          shop.localeInfo.TIME_RED_INFO,
                                                          seconds,
                                                          shop.localeInfo.TIME_RED_INFO4)
        return "|cffFF7B7B%d %s %d %s %d %s" % (hours,
                                                shop.localeInfo.TIME_RED_INFO2,
                                                minutes,
                                                shop.localeInfo.TIME_RED_INFO,
                                                seconds,
                                                shop.localeInfo.TIME_RED_INFO4)

    def __SwapButton(self, key, picture):
        if key in self.childrenImages:
            self.childrenImages[key].LoadImage(shop.IMG_DIR + picture)

    def OverInBuyBtn(self):
        self.__ShowToolTip(shop.localeInfo.ITEMSHOP_TRADE, shop.grp.GenerateColor(0.5411, 0.7254, 0.5568, 1.0))
        self.__SwapButton("buyButton", "buy_1.tga")

    def OverOutBuyBtn(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton", "buy_0.tga")

    def OverInBuyBtn2(self):
        self.__ShowToolTip(shop.localeInfo.ITEMSHOP_NOT_TRADE, shop.grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0))
        self.__SwapButton("buyButton2", "buy_10.tga")

    def OverOutBuyBtn2(self):
        self.__HideToolTip()
        self.__SwapButton("buyButton2", "buy_00.tga")

    def OverInBuyBtnDisabled(self):
        self.__ShowToolTip(shop.localeInfo.ITEMSHOP_NOT_TRADE, shop.grp.GenerateColor(0.9, 0.4745, 0.4627, 1.0))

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
        endTime = self.data[shop.LIST_ITEM_TIME]
        if endTime != 0 and shop.app.GetGlobalTimeStamp() > endTime:
            return
        if shop.buyQuestionDialog is None:
            shop.buyQuestionDialog = shop.BuyWindow()
        price = self.data[shop.LIST_ITEM_PRICE] * self.buyCount
        discount = self.data[shop.LIST_ITEM_DISCOUNT]
        if discount > 0:
            price = shop._DiscountedPrice(price, discount)
        shop.item.SelectItem(self.data[shop.LIST_ITEM_VNUM])
        if self.buyCount > 1:
            text = shop.localeInfo.ITEMSHOP_BUY_TEXT_COUNT % (shop.item.GetItemName(), self.buyCount)
        else:
            text = shop.localeInfo.ITEMSHOP_BUY_TEXT % shop.item.GetItemName()
        text += "\n"
        if coinType == 1:
            text += shop.localeInfo.ITEMSHOP_PRICE_NEW % shop.NumberToMoneyFormat(price)
        else:
            text += shop.localeInfo.ITEMSHOP_PRICE_NEW_MP % shop.NumberToMoneyFormat(price)
        self.buyCoinType = coinType
        shop.buyQuestionDialog.SetText(text)
        shop.buyQuestionDialog.SetAcceptEvent(shop.ui.__mem_func__(self.AcceptBuy))
        shop.buyQuestionDialog.SetCancelEvent(shop.ui.__mem_func__(self.CloseQuestionDialog))
        shop.buyQuestionDialog.SetCenterPosition()
        shop.buyQuestionDialog.SetTop()
        shop.buyQuestionDialog.Show()

    def AcceptBuy(self):
        curTime = shop.app.GetGlobalTimeStamp()
        remaining = 1 - (curTime - shop.LAST_BUY_TIME)
        if remaining > 0:
            shop.chat.AppendChat(shop.chat.CHAT_TYPE_INFO, shop.localeInfo.COOLDOWN_TEXT % remaining)
            return
        shop.LAST_BUY_TIME = curTime
        coinType = getattr(self, "buyCoinType", 1)
        shop.net.SendChatPacket("/ishop buy %d %d %d" %
                                (self.data[shop.LIST_ITEM_ID], self.buyCount, coinType))
        self.CloseQuestionDialog()

    def CloseQuestionDialog(self):
        if shop.buyQuestionDialog is not None:
            shop.buyQuestionDialog.Hide()
            shop.buyQuestionDialog.Destroy()
            shop.buyQuestionDialog = None

    def EmptyFunction(self):
        pass

    # Item details ---------------------------------------------------------------------------

    def OverInItem(self, itemVnum):
        interface = shop.constInfo.GetInterfaceInstance()
        if not interface or not getattr(interface, "tooltipItem", None):
            return
        toolTip = interface.tooltipItem
        toolTip.IsInventory = True
        if shop.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
            toolTip.IsRenderTarget = True
        toolTip.SetToolTipPosition(-1, -1)
        toolTip.SetItemToolTip(itemVnum)
        if shop.app.QEL_ENABLE_CHEST_DROP_INFO:
            shop.item.SelectItem(itemVnum)
            if (shop.item.GetItemType() in (shop.item.ITEM_TYPE_GIFTBOX, shop.item.ITEM_TYPE_GACHA)
                    and shop.item.HasDropInfo(itemVnum, True)):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(shop.localeInfo.CHEST_DROP_INFO, toolTip.NORMAL_COLOR)
            if shop.item.HasDropInfo(itemVnum, False):
                toolTip.AppendSpace(10)
                toolTip.AppendTextLine(shop.localeInfo.CHEST_BASE_DROP_INFO, toolTip.NORMAL_COLOR)
        if shop.chr.IsGameMaster(shop.player.GetMainCharacterIndex()):
            shop.item.SelectItem(itemVnum)
            if shop.item.GetItemType() != shop.item.ITEM_TYPE_VAREK:
                toolTip.AppendSpace(5)
                toolTip.AppendTextLine(shop.localeInfo.GM_DROP_TOOLTIP)

    def OverOutItem(self):
        interface = shop.constInfo.GetInterfaceInstance()
        if interface and getattr(interface, "tooltipItem", None):
            interface.tooltipItem.HideToolTip()

    def __OnChestPreviewClick(self):
        if not self.data:
            return
        interface = shop.constInfo.GetInterfaceInstance()
        if not interface:
            return
        interface.OpenChestDropWindow(self.data[shop.LIST_ITEM_VNUM], True)

    if shop.app.QEL_ENABLE_CHEST_DROP_INFO or shop.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def __OnChestDropRightClick(self):
            if not self.data:
                return True
            vnum = self.data[shop.LIST_ITEM_VNUM]
            interface = shop.constInfo.GetInterfaceInstance()
            if not interface:
                return True
            ctrl = shop.app.IsPressed(shop.app.DIK_LCONTROL)
            alt = shop.app.IsPressed(shop.app.DIK_LALT)
            shift = shop.app.IsPressed(shop.app.DIK_LSHIFT)
            if shop.app.QEL_ENABLE_RENDER_TARGET_SYSTEM and ctrl and alt:
                if shop.uirendertarget.IsCanShowItems(vnum):
                    interface.OpenRenderTargetWindow(0, vnum)
            elif shop.app.QEL_ENABLE_CHEST_DROP_INFO and alt and not shift:
                if shop.item.HasDropInfo(vnum, True):
                    interface.OpenChestDropWindow(vnum, True)
            elif shop.app.QEL_ENABLE_CHEST_DROP_INFO and ctrl and shift:
                if shop.item.HasDropInfo(vnum, False):
                    interface.OpenChestDropWindow(vnum, False)
            elif shop.app.ENABLE_ZUBSHOP_RENEWAL and alt and shift:
                shop.item.SelectItem(vnum)
                interface.InstantSearch(shop.item.GetItemName())
            return True

    def __OnGmDropClick(self):
        if not shop.chr.IsGameMaster(shop.player.GetMainCharacterIndex()):
            return True
        if not self.data:
            return True
        vnum = self.data[shop.LIST_ITEM_VNUM]
        shop.item.SelectItem(vnum)
        if shop.item.GetItemType() != shop.item.ITEM_TYPE_VAREK:
            shop.net.SendChatPacket("/i {} {}".format(vnum, self.buyCount))
        return True

    # Clipping -------------------------------------------------------------------------------

    def OnRender(self, parent):
        if shop.app.__KW_CLIP_MASK__:
            return
        shop._ClipToList(
            parent, list(
                self.childrenTextLine.values()), list(
                self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        parent = getattr(self, "parentWindow", None)
        if parent not in (0, None) and hasattr(parent, "OnMouseWheel"):
            return parent.OnMouseWheel(nLen)
        return False


class ItemWindow(shop.ui.Window):
    """One row of the item list: up to three cards or banners side by side."""
    __module__ = "uiitemshopnew"

    def __init__(self, parent):
        shop.ui.Window.__init__(self)
        self.children = []
        self.Destroy()
        self.parent = shop.weakref.proxy(parent)
        self.SetSize(750, 122)

    def __del__(self):
        shop.ui.Window.__del__(self)

    def AppendWindow(self, window):
        self.children.append(window)
        if shop.app.__KW_CLIP_MASK__ and self.parent:
            try:
                shop._MaskChildren(window, self.parent)
            except Exception:
                pass
            return
        self.OnRender()

    def OnRender(self):
        if shop.app.__KW_CLIP_MASK__:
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


class ItemShopBanner(shop.ui.ExpandedImageBox):
    """A picture tile of the main page that leads to a category."""
    __module__ = "uiitemshopnew"

    def __init__(self):
        shop.ui.ExpandedImageBox.__init__(self)
        self.Destroy()

    def __del__(self):
        shop.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.bannerIndex = -1
        self.childrenImages = {}

    def LoadData(self, bannerIndex):
        self.bannerIndex = bannerIndex
        if bannerIndex >= len(shop.eventCategory):
            return
        self.LoadImage(shop.IMG_DIR + shop.eventCategory[bannerIndex][0][0])
        self.childrenImages["self"] = self

    def OnUpdate(self):
        pass

    def OnRender(self, parent):
        if shop.app.__KW_CLIP_MASK__:
            return
        shop._ClipToList(parent, [], list(self.childrenImages.values()), 25, 8)

    def OnMouseWheel(self, nLen):
        return False


class CategoryItem(shop.ui.ExpandedImageBox):
    """One entry of the category menu."""
    __module__ = "uiitemshopnew"

    def __init__(self):
        shop.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.categoryIndex = -1
        self.LoadImage(shop.IMG_DIR + "category_no_selected.png")

    def __del__(self):
        shop.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.parent = None
        self.categoryIndex = 0
        self.categoryText = None

    def SetData(self, categoryIndex, categoryName, categoryListBox):
        self.categoryIndex = categoryIndex
        self.parent = shop.weakref.proxy(categoryListBox)
        text = shop.MultiTextLine()
        text.SetParent(self)
        text.SetTextRange(15)
        text.SetPosition(self.GetWidth() // 2, 15)
        text.SetTextType("horizontal#center")
        text.SetFontName("Tahoma:13")
        text.SetText(categoryName)
        text.Show()
        self.categoryText = text
        if shop.app.__KW_CLIP_MASK__ and self.parent:
            try:
                text.SetClippingMaskWindow(self.parent)
            except Exception:
                pass

    def OnMouseWheel(self, nLen):
        if self.parent and hasattr(self.parent, "OnMouseWheel"):
            return self.parent.OnMouseWheel(nLen)
        return False

    def OnRender(self):
        if shop.app.__KW_CLIP_MASK__ or not self.parent:
            return
        texts = [self.categoryText] if self.categoryText else []
        shop._ClipToList(self.parent, texts, [self], 25, 4)


class PurchasesLog(shop.ui.ExpandedImageBox):
    """One row of the purchase log; the title row when loaded with -1."""
    __module__ = "uiitemshopnew"

    _COLUMNS = (75, 260, 400, 600, 800)

    def __init__(self, parent):
        shop.ui.ExpandedImageBox.__init__(self)
        self.Destroy()
        self.parent = shop.weakref.proxy(parent)

    def __del__(self):
        shop.ui.ExpandedImageBox.__del__(self)

    def Destroy(self):
        self.childrenImages = {}
        self.childrenTextLine = {}
        self.parent = None

    def LoadData(self, index):
        if index >= 0:
            self.childrenImages["self"] = self
            self.LoadImage(shop.IMG_DIR + "purch_img.png")
        try:
            entry = shop.playerLog[index]
        except IndexError:
            return
        if index < 0:
            texts = (
                shop.localeInfo.PURCHASES_DATE,
                shop.localeInfo.PURCHASES_ACCOUNTID,
                shop.localeInfo.PURCHASES_IP,
                shop.localeInfo.PURCHASES_ITEMBOUGHT,
                shop.localeInfo.PURCHASES_PRICE)
        else:
            shop.item.SelectItem(entry[shop.LOG_ITEM])
            name = shop.item.GetItemName()
            if entry[shop.LOG_COUNT] > 1:
                itemText = "|cffF7BD48%sx%d|r" % (name, entry[shop.LOG_COUNT])
            else:
                itemText = "|cffF7BD48%s|r" % name
            texts = (entry[shop.LOG_DATE_TEXT], entry[shop.LOG_ACCOUNT], entry[shop.LOG_IP],
                     itemText,
                     shop.localeInfo.PURCHASES_PRICE_TEXT
                     % shop.NumberToMoneyFormat(entry[shop.LOG_PRICE]))
        for (column, (x, text)) in enumerate(zip(self._COLUMNS, texts)):
            line = shop.ui.TextLine()
            line.SetParent(self)
            line.SetFontName("Tahoma:13")
            line.SetText(text)
            line.SetHorizontalAlignCenter()
            line.SetPosition(x, 6 if index >= 0 else 0)
            line.Show()
            self.childrenTextLine["text%d" % column] = line
        if shop.app.__KW_CLIP_MASK__ and self.parent:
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
        if shop.app.__KW_CLIP_MASK__ or not self.parent:
            return
        shop._ClipToList(
            self.parent, list(
                self.childrenTextLine.values()), list(
                self.childrenImages.values()), 25, 8)
