"""The offline shop's search: the search item row, the search board and its scroll bar.

A fragment of uizubshop: uizubshop imports it where these names stood and re-exports every one, so
scripts import them through uizubshop; its classes keep uizubshop as their module. Its code reaches the
engine modules and every name of uizubshop through the alias zub, so that a test that replaces one there is
seen here too.
"""
import uizubshop as zub


class ZubrakSearchShopItem(zub.ZubrakShopWindow):
    __module__ = "uizubshop"

    def __init__(self):
        zub.ZubrakShopWindow.__init__(self)
        self.data = {"id": -1}
        self._LoadZubrakSearchShopItem()

    def _Button(self, x, y, folder, show=True):
        button = self.CreateWidget(zub.ui.Button, x, y, show=show)
        button.SetUpVisual(folder + "default.png")
        button.SetDownVisual(folder + "default.png")
        button.SetOverVisual(folder + "hover.png")
        return button

    def _LoadZubrakSearchShopItem(self):
        self.background = self.CreateWidget(zub.ui.ExpandedImageBox)
        self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
        self.SetSize(self.background.GetWidth(), self.background.GetHeight())
        self.itemName = self.CreateWidget(zub.ui.TextLine, 100, 11)
        self.sellerName = self.CreateWidget(zub.ui.TextLine, 78, 35)
        self.duration = self.CreateWidget(zub.ui.TextLine, 239, 35)
        self.price = self.CreateWidget(zub.ui.TextLine, 78, 58)
        if zub.ENABLE_CHEQUE_SYSTEM:
            self.cheque = self.CreateWidget(zub.ui.TextLine, 198, 58)
            self.chequeIcon = self.CreateWidget(zub.ui.ImageBox, 180, 59)
            self.chequeIcon.LoadImage("d:/quor vuva/ui/game/windows/cheque_icon.sub")
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.priceAverage = self.CreateWidget(zub.ui.TextLine, 322, 58)
            self.priceAverage.SetHorizontalAlignRight()
        self.buyButton = self._Button(261, 84, "zubshop/lite/search_shop/buy_button/")
        self.buyButton.SetText(zub.locale.ZUBSHOP_SEARCH_SHOP_BUY_BUTTON_TEXT)
        self.buyButton.SAFE_SetEvent(self._OnClickBuyButton)
        self.offerButton = self._Button(189, 84, "zubshop/lite/search_shop/offer_button/")
        self.offerButton.SetText(zub.locale.ZUBSHOP_SEARCH_SHOP_OFFER_BUTTON_TEXT)
        self.offerButton.SAFE_SetEvent(self._OnClickOfferButton)
        self.openSellingBoard = self._Button(50, 84, "zubshop/lite/search_shop/offer_button/", show=False)
        self.openSellingBoard.SAFE_SetEvent(self._OnClickOpenSellingBoardButton)
        if zub.app.EXTEND_ZUBSHOP_PRO:
            self.messageSellerButton = self._Button(0, 0, "zubshop/ultimate/seller_message/")
            self.messageSellerButton.SAFE_SetEvent(self._OnClickMessageSeller)
        self.slot = self.CreateWidget(zub.ui.GridSlotWindow, 9, 7)
        self._ArrangeSlot(3)
        self.slot.SetOverInItemEvent(zub.ui.__mem_func__(self._OverInItem))
        self.slot.SetOverOutItemEvent(zub.ui.__mem_func__(self._OverOutItem))

    def _ArrangeSlot(self, rows):
        self.slot.ArrangeSlot(0, 1, rows, zub.SLOT_SIZE, zub.SLOT_SIZE, 0, 0)
        self.slot.SetSlotBaseImage("d:/quor vuva/ui/public/Slot_Base.sub", 1.0, 1.0, 1.0, 1.0)

    def SetSearchShopBoard(self, board):
        self.searchShopBoard = zub.proxy(board)

    def Setup(self, data):
        if data["is_auction"]:
            self.buyButton.Hide()
            self.offerButton.Hide()
            self.background.LoadImage("zubshop/lite/search_shop/result_item_auction_box.png")
            self.openSellingBoard.SetText(zub.locale.ZUBSHOP_SEARCH_SHOP_OPEN_AUCTION_BUTTON_TEXT)
            self.openSellingBoard.Show()
        else:
            self.buyButton.Show()
            self.offerButton.Show()
            self.background.LoadImage("zubshop/lite/search_shop/result_item_box.png")
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.openSellingBoard.SetText(zub.locale.ZUBSHOP_SEARCH_SHOP_OPEN_SHOP_BUTTON_TEXT)
                self.openSellingBoard.Show()
            else:
                self.openSellingBoard.Hide()
        zub.item.SelectItem(data["vnum"])
        name = zub.item.GetItemName()
        if data["is_auction"]:
            name += " " + zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_NAME_AUCTION
        self.itemName.SetText(name)
        self.sellerName.SetText(data["seller_name"])
        if zub.app.EXTEND_ZUBSHOP_PRO:
            (x, y) = self.sellerName.GetLocalPosition()
            self.messageSellerButton.SetPosition(x + self.sellerName.GetTextSize()[0] + 10, y)
        self.duration.SetText(zub.locale.SecondToDHM(data["duration"] * 60))
        self.price.SetText(zub.locale.NumberToString(data["price"]))
        if zub.ENABLE_CHEQUE_SYSTEM:
            # The engine's search record carries no cheque amount: none counts as 0.
            cheque = data.get("cheque", 0)
            if cheque != 0:
                self.cheque.Show()
                self.chequeIcon.Show()
            else:
                self.cheque.Hide()
                self.chequeIcon.Hide()
            self.cheque.SetText(zub.locale.NumberToString(cheque))
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            if data["priceavg"] == 0:
                self.priceAverage.SetText(zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_NOT_AVAILABLE_EMOJI)
            else:
                self.priceAverage.SetText(zub.locale.ZUBSHOP_ULTIMATE_PRICE_AVERAGE_EMOJI.format(
                    zub.locale.NumberToMoneyString(data["priceavg"])))
        self._ArrangeSlot(zub.item.GetItemSize()[1])
        self.slot.SetItemSlot(0, data["vnum"], zub._ShownCount(data["count"]))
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
        self.buyItemInfo = (data["owner"], data["id"], zub._TotalPrice(data))
        self.OpenQuestionDialog(zub.locale.ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION.format(
            zub._NameWithCount(data), zub._PriceText(data)), self._OnAcceptBuyItemQuestion)

    def _OnAcceptBuyItemQuestion(self):
        zub.zubshop.SendBuyItem(*self.buyItemInfo)
        self.questionDialog.Hide()

    def _OnClickOfferButton(self):
        data = self.data
        if zub._TotalPrice(data) < zub._MIN_OFFERED_PRICE:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_SHOP_GUEST_MAKE_OFFER_ITEM_PRICE_TOO_LOW)
            return
        self.offerInfo = (data["id"], data["price"], data.get("cheque", 0))
        self.OpenMoneyInputDialog(self._OnAcceptMakeOfferInput)
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.moneyInputDialog.SetPriceAverage(data["priceavg"])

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
        zub.zubshop.SendOfferCreate(self.data["owner"], itemId, zub._RequestAmount(price))
        return True

    def _OnClickOpenSellingBoardButton(self):
        data = self.data
        if data["is_auction"]:
            zub.zubshop.SendAuctionOpenAuction(data["owner"])
        elif zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.searchShopBoard.RequestOpenSellerShop(data["owner"], data["vnum"], data["count"], data["price"])

    if zub.app.EXTEND_ZUBSHOP_PRO:
        def _OnClickMessageSeller(self):
            self.searchShopBoard.OpenWhisper(self.sellerName.GetText())

    def _OverInItem(self, slot):
        data = self.data
        tooltip = self.GetToolTip()
        tooltip.ClearToolTip()
        tooltip.AddItemData(data["vnum"], data["sockets"], data["attrs"], transmutation=zub._Transmutation(data))
        tooltip.ShowToolTip()

    def _OverOutItem(self):
        self.GetToolTip().HideToolTip()


# Folding of item names for the name suggestions: the code-page-1254 capitals to their small
# forms, then ASCII to lower case; the names the engine gives are texts decoded from that page.
_NAME_FOLDING = {0xDD: 0x69, 0x49: 0xFD, 0xC7: 0xE7, 0xD0: 0xF0, 0xD6: 0xF6, 0xDE: 0xFE, 0xDC: 0xFC}


def _FoldName(name):
    data = zub._py2compat.text_bytes(name)
    folded = bytes(zub._NAME_FOLDING.get(byte, byte) for byte in data)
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


class ZubrakSearchShopBoard(zub.ZubshopBoardWithTitleBar):
    __module__ = "uizubshop"

    RESULT_ITEM_VIEW_COUNT = 4
    ITEM_TYPES = (
        zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_WEAPON,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_ARMOR,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_JEWEL,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_COSTUME,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_YUZUK,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_PET,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MOUNT,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_BOOK,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_STONE,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MINERALS,
        zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_FISH)
    SUBTYPE_WEAPON = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_SWORD,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_TWOHANDED,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BLADE,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_DAGGER,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BOW,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BELL,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_FAN)
    SUBTYPE_ARMOR = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WARRIOR,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SURA,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_ASSASSIN,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SHAMAN)
    if zub.app.ENABLE_WOLFMAN_CHARACTER:
        SUBTYPE_WEAPON = SUBTYPE_WEAPON + (zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_CLAW,)
        SUBTYPE_ARMOR = SUBTYPE_ARMOR + (zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WOLFMAN,)
    SUBTYPE_JEWEL = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_HELM,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHIELD,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_EAR,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_NECK,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_WRIST,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHOES,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_BELT)
    SUBTYPE_COSTUME = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                       zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_BODY,
                       zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_WEAPON,
                       zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_HAIR)
    SUBTYPE_YUZUK = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_PET = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_MOUNT = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_BOOKS = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_SUBTYPE_PASSIVE_SKILL_GUIDE)
    SUBTYPE_STONE = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW,
                     zub.locale.ZUBSHOP_SEARCH_SHOP_SUBTYPE_PLUS4)
    SUBTYPE_FISH = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUBTYPE_MINERAL = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,)
    SUB_TYPES = (
        (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO,
         ),
        SUBTYPE_WEAPON,
        SUBTYPE_ARMOR,
        SUBTYPE_JEWEL,
        SUBTYPE_COSTUME,
        SUBTYPE_YUZUK,
        SUBTYPE_PET,
        SUBTYPE_MOUNT,
        SUBTYPE_BOOKS,
        SUBTYPE_STONE,
        SUBTYPE_MINERAL,
        SUBTYPE_FISH)
    SASH_ABSORBS = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT,
                    zub.locale.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE1,
                    zub.locale.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE2,
                    zub.locale.ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE3)
    ALCHEMY_GRADES = (zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_NORMAL,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_BRILLIANT,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_RARE,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_ANCIENT,
                      zub.locale.ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_LEGENDARY)
    _FOLDER = "zubshop/lite/search_shop/"

    def __init__(self):
        zub.ZubshopBoardWithTitleBar.__init__(self)
        zub.zubshop.SetSearchShopBoard(self)
        self.items = []
        self.lastOpen = 0
        self.markItemInfo = None
        self._IsRandomFilling = False
        if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shuffleItem = None
        self._MakeItemNameContainers()
        self._SettingUpBoard()
        self._LoadSearchShopWindow()

    def __del__(self):
        zub.ZubshopBoardWithTitleBar.__del__(self)
        # The engine holds the board without keeping it alive: its slot is cleared here, unless
        # Destroy did it already (a board collected late must not clear its successor's slot).
        if not zub.ui._IsShuttingDown() and not self.__dict__.get("_unregistered"):
            zub.zubshop.SetSearchShopBoard(None)

    def Destroy(self):
        if not self.__dict__.get("_unregistered"):
            zub.zubshop.SetSearchShopBoard(None)
            self._unregistered = True
        zub.ZubshopBoardWithTitleBar.Destroy(self)

    def _SettingUpBoard(self):
        self.SetSize(580, 498)
        self.SetTitleName(zub.locale.ZUBSHOP_SEARCH_SHOP_BOARD_TITLE)
        self.SetCloseEvent(self.Close)
        self.SetCenterPosition()
        self.AddFlag("movable")
        self.AddFlag("float")

    def _LoadLinkedBoard(self):
        self.shopGuestBoard = zub.ZubrakShopGuestBoard()
        self.auctionGuestBoard = zub.ZubrakAuctionGuestBoard()
        self.auctionListBoard = zub.ZubrakAuctionListBoard()
        self.historyFilterBoard = zub.ZubrakHistoryFilterBoard()
        self.auctionListBoard.SetSearchShopBoard(self)
        self.historyFilterBoard.SetSearchShopBoard(self)
        self.historyFilterBoard.SetFilters(zub.zubshop.GetFilterHistory())

    # Building the window.

    def _Image(self, type, path, pos, parent=None):
        image = self.CreateWidget(type, pos=pos, parent=parent)
        image.LoadImage(path if path.startswith("zubshop/") else self._FOLDER + path)
        return image

    def _Button(self, folder, pos, parent=None, event=None, *args):
        button = self.CreateWidget(zub.ui.Button, pos=pos, parent=parent)
        button.SetUpVisual(self._FOLDER + folder + "/default.png")
        button.SetDownVisual(self._FOLDER + folder + "/default.png")
        button.SetOverVisual(self._FOLDER + folder + "/hover.png")
        if event:
            button.SAFE_SetEvent(event, *args)
        return button

    def _Text(self, text, pos, parent):
        line = self.CreateWidget(zub.ui.TextLine, pos=pos, parent=parent)
        line.SetText(text)
        return line

    def _Edit(self, box, maxLength):
        edit = self.CreateWidget(
            zub.ui.EditLine, pos=(
                6, 4), size=(
                box.GetWidth() - 12, box.GetHeight() - 8), parent=box)
        edit.SetMax(maxLength)
        edit.SetEscapeEvent(zub.ui.__mem_func__(edit.KillFocus))
        edit.SetNumberMode()
        box.SetOnMouseLeftButtonUpEvent(zub.ui.__mem_func__(edit.SetFocus))
        box.SetMouseLeftButtonDownEvent(zub.ui.__mem_func__(edit.SetFocus))
        return edit

    def _RangePanel(self, y, minHeader, maxHeader):
        panel = self._Image(zub.ui.ExpandedImageBox, "filter_box.png", (8, y))
        minText = self._Text(minHeader, (6, 10), panel)
        maxText = self._Text(maxHeader, (6, 36), panel)
        minBox = self._Image(zub.ui.ImageBox, "input_box.png", (64, 8), panel)
        maxBox = self._Image(zub.ui.ImageBox, "input_box.png", (64, 34), panel)
        minEdit = self._Edit(minBox, 22)
        maxEdit = self._Edit(maxBox, 22)
        return (panel, minText, maxText, minBox, maxBox, minEdit, maxEdit)

    def _LoadSearchShopWindow(self):
        def bottom(widget):
            return widget.GetLocalPosition()[1] + widget.GetHeight()

        def right(widget):
            return widget.GetLocalPosition()[0] + widget.GetWidth()

        self._LoadLinkedBoard()

        self.NewBackground = zub.ui.ImageBox()
        self.NewBackground.SetParent(self)
        self.NewBackground.AddFlag("not_pick")
        self.NewBackground.LoadImage("zubshop/bg.png")
        self.NewBackground.SetPosition(1, 29)
        self.NewBackground.SetWindowHorizontalAlignCenter()
        self.NewBackground.Hide()

        self.inputNameBox = self._Image(zub.ui.ExpandedImageBox, "input_name.png", (8, 28))
        self.inputNameBox.SetScale(154.0 / self.inputNameBox.GetWidth(), 1.0)
        self.searchButton = self._Button("mini_search_button", (15 + self.inputNameBox.GetWidth() + 2 - 6, 30),
                                         None, self._OnClickSearchButton)
        self.searchButton.SetToolTipText(zub.locale.ZUBSHOP_SEARCH_SHOP_SEARCH_BUTTON_TEXT)
        self.inputNameEdit = self.CreateWidget(zub.ui.EditLine, pos=(5, 7), parent=self.inputNameBox,
                                               size=(self.inputNameBox.GetWidth() - self.searchButton.GetWidth() - 6,
                                                     self.inputNameBox.GetHeight() - 6))
        self.inputNameEdit.SetMax(zub.zubshop.FILTER_NAME_MAX_LEN)
        self.inputNameEdit.SetEscapeEvent(zub.ui.__mem_func__(self.inputNameEdit.KillFocus))
        self.inputNameEdit.SetUpdateEvent(zub.ui.__mem_func__(self._OnUpdateInputName))
        self.inputNameBox.SetOnMouseLeftButtonUpEvent(zub.ui.__mem_func__(self.inputNameEdit.SetFocus))
        self.inputNameSuggestion = self.CreateWidget(
            zub.ZubrakShopComboBox, pos=(
                8, bottom(
                    self.inputNameBox) + 2))
        self.inputNameSuggestion.SetSelectItemEvent(zub.ui.__mem_func__(self._OnSelectSuggestedItemName))
        self.inputNameSuggestion.ChangeElementImages((self._FOLDER + "attribute_element/new/default.png",
                                                      self._FOLDER + "attribute_element/new/default.png",
                                                      self._FOLDER + "attribute_element/new/hover.png"))
        self.inputNameSuggestion.SetViewCount(10)
        self.inputNameSuggestion.SetItems([""])
        self.resetFilterButton = self._Button("reset_filter_button", (right(self.searchButton) + 3, 30), None,
                                              self._OnClickResetFilters)
        self.resetFilterButton.SetToolTipText(zub.locale.ZUBSHOP_SEARCH_SHOP_RESET_FILTER_BUTTON_TEXT)

        self.itemTypeFilterBox = self._Image(zub.ui.ExpandedImageBox, "filter_box.png", (8, 59))
        self.itemTypeHeader = self._Text(zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_HEADER, (6, 10),
                                         self.itemTypeFilterBox)
        self.itemTypeSelectButton = self._Button("combo_box_button", (85, 8), self.itemTypeFilterBox,
                                                 self._OnClickItemTypeSelectButton)
        self.itemTypeSelectComboBox = self.CreateWidget(zub.ZubrakShopComboBox, pos=(93, 88))
        self.itemTypeSelectComboBox.SetItems(list(self.ITEM_TYPES))
        self.itemTypeSelectComboBox.SetSelectItemEvent(zub.ui.__mem_func__(self._OnSelectItemType))
        self.itemTypeSelectComboBox.SetViewCount(12)
        self.itemSubTypeHeader = self._Text(zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_HEADER, (6, 36),
                                            self.itemTypeFilterBox)
        self.itemSubTypeSelectButton = self._Button("combo_box_button", (85, 34), self.itemTypeFilterBox,
                                                    self._OnClickItemSubTypeSelectButton)
        self.itemSubTypeSelectComboBox = self.CreateWidget(zub.ZubrakShopComboBox, pos=(93, 114))
        self.itemSubTypeSelectComboBox.SetSelectItemEvent(zub.ui.__mem_func__(self._OnSelectItemSubType))
        self.itemSubTypeSelectComboBox.SetItems([zub.locale.ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT])
        self.itemSubTypeSelectComboBox.SetViewCount(8)

        (self.itemPriceFilterBox, self.itemPriceMinHeader, self.itemPriceMaxHeader, self.itemPriceMinBox,
         self.itemPriceMaxBox, self.itemPriceMinEdit, self.itemPriceMaxEdit) = self._RangePanel(
            bottom(self.itemTypeFilterBox) + 5, zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER,
            zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER)
        (self.itemLevelFilterBox, self.itemLevelMinHeader, self.itemLevelMaxHeader, self.itemLevelMinBox,
         self.itemLevelMaxBox, self.itemLevelMinEdit, self.itemLevelMaxEdit) = self._RangePanel(
            bottom(self.itemPriceFilterBox) + 5, zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MIN_HEADER,
            zub.locale.ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MAX_HEADER)

        self.attributeSettings = zub.GetAttributeSettings()
        self.attributeBonusToItem = {}
        for (i, setting) in enumerate(self.attributeSettings):
            self.attributeBonusToItem[setting[0]] = i
        self.itemAttrsFilterBox = self._Image(zub.ui.ExpandedImageBox, "filter_box_2.png",
                                              (8, bottom(self.itemLevelFilterBox) + 5))
        panelY = self.itemAttrsFilterBox.GetLocalPosition()[1]
        self.attrSelectButtons = []
        self.attrComboBoxes = []
        self.attrValueBoxes = []
        self.attrValueEdits = []
        for r in range(zub.zubshop.FILTER_ATTRIBUTE_NUM):
            button = self._Button("attribute_select_button", (6, 6 + 23 * r), self.itemAttrsFilterBox,
                                  self._OnClickAttributeSelectButton, r)
            button.SetText("")
            (x, y) = button.ButtonText.GetLocalPosition()
            button.ButtonText.SetPosition(x - 10, y)
            self.attrSelectButtons.append(button)
            combo = self.CreateWidget(zub.ZubrakShopComboBox, pos=(14, panelY + 5 + 23 * r + 20 + 2))
            combo.SetSelectItemEvent(zub._AttributeRowEvent(self, r))
            combo.ChangeElementImages((self._FOLDER + "attribute_element/default.png",
                                       self._FOLDER + "attribute_element/default.png",
                                       self._FOLDER + "attribute_element/hover.png"))
            combo.SetViewCount(8)
            combo.SetItems([setting[1] for setting in self.attributeSettings])
            self.attrComboBoxes.append(combo)
            box = self._Image(zub.ui.ImageBox, "attribute_value_box.png",
                              (148, 6 + 23 * r), self.itemAttrsFilterBox)
            self.attrValueBoxes.append(box)
            edit = self.CreateWidget(zub.ui.EditLine, pos=(6, 4), size=(box.GetWidth() - 12, box.GetHeight() - 8),
                                     parent=box)
            edit.SetMax(4)
            edit.SetEscapeEvent(zub.ui.__mem_func__(edit.KillFocus))
            edit.SetNumberMode()
            box.SetOnMouseLeftButtonUpEvent(zub.ui.__mem_func__(edit.SetFocus))
            box.SetMouseLeftButtonDownEvent(zub.ui.__mem_func__(edit.SetFocus))
            self.attrValueEdits.append(edit)

        specialY = bottom(self.itemAttrsFilterBox) + 5
        self.itemSpecialFilterBox = self._Image(zub.ui.ExpandedImageBox, "filter_box.png", (8, specialY))
        self.itemSpecialFilterBox.Hide()
        self.itemAlchemyGradeHeader = self._Text(zub.locale.ZUBSHOP_SEARCH_SHOP_ALCHEMY_GRADE_HEADER, (6, 10),
                                                 self.itemSpecialFilterBox)
        self.itemAlchemyGradeHeader.Hide()
        self.itemAlchemyGradeSelectButton = self._Button("combo_box_button", (85, 8), self.itemSpecialFilterBox,
                                                         self._OnClickAlchemyGradeSelectButton)
        self.itemAlchemyGradeSelectButton.Hide()
        self.itemAlchemyGradeSelectComboBox = self.CreateWidget(
            zub.ZubrakShopComboBox, pos=(93, specialY + 8 + 20 + 1))
        self.itemAlchemyGradeSelectComboBox.SetSelectItemEvent(
            zub.ui.__mem_func__(self._OnSelectAlchemyGradeType))
        self.itemAlchemyGradeSelectComboBox.SetItems(list(self.ALCHEMY_GRADES))
        self.itemAlchemyGradeSelectComboBox.SetViewCount(6)
        self.itemAlchemyGradeSelectComboBox.Hide()
        self.itemSashAbsHeader = self._Text(zub.locale.ZUBSHOP_SEARCH_SHOP_SASH_ABSORB_HEADER, (6, 36),
                                            self.itemSpecialFilterBox)
        self.itemSashAbsHeader.Hide()
        self.itemSashAbsSelectButton = self._Button("combo_box_button", (85, 34), self.itemSpecialFilterBox,
                                                    self._OnClickSashGradeSelectButton)
        self.itemSashAbsSelectButton.Hide()
        self.itemSashAbsSelectComboBox = self.CreateWidget(
            zub.ZubrakShopComboBox, pos=(
                94, specialY + 8 + 26 + 20 + 1))
        self.itemSashAbsSelectComboBox.SetItems(list(self.SASH_ABSORBS))
        self.itemSashAbsSelectComboBox.SetSelectItemEvent(zub.ui.__mem_func__(self._OnSelectSashGrade))
        self.itemSashAbsSelectComboBox.SetViewCount(5)
        self.itemSashAbsSelectComboBox.Hide()

        self.auctionListButton = self._Button("auction_list_button", (8, specialY), None,
                                              self._OnClickAuctionListButton)
        self._ButtonCaption(self.auctionListButton, zub.locale.ZUBSHOP_SEARCH_SHOP_AUCTION_LIST_BUTTON_TEXT, 12)
        historyX = 8 + self.itemSpecialFilterBox.GetWidth() - self.auctionListButton.GetWidth()
        self.historyButton = self._Button("history_button", (historyX, specialY), None, self._OnClickHistoryButton)
        self._ButtonCaption(self.historyButton, zub.locale.ZUBSHOP_SEARCH_SHOP_HISTORY_BUTTON_TEXT, 13)

        self.resultBox = self._Image(zub.ui.ExpandedImageBox, "result_box.png", (216, 26))
        self.resultBox.SetMouseWheelEvent(zub.ui.__mem_func__(self._OnScrollMouseWheelResultItems))
        (w, h) = (self.resultBox.GetWidth(), self.resultBox.GetHeight())
        self.resultBox.SetScale(float(w - 10) / w, 469.0 / h)
        self.resultItems = []
        for i in range(self.RESULT_ITEM_VIEW_COUNT):
            row = self.CreateWidget(zub.ZubrakSearchShopItem, pos=(5, 4 + 116 * i), parent=self.resultBox)
            row.SetSearchShopBoard(self)
            self.resultItems.append(row)
        self.resultItemScrollBar = self.CreateWidget(zub.ScrollBarBrown, pos=(self.resultBox.GetWidth() - 21, 4),
                                                     parent=self.resultBox)
        self.resultItemScrollBar.SetScrollEvent(zub.ui.__mem_func__(self._OnScrollResultItems))
        self.resultItemScrollBar.SetScrollBarSize(self.resultBox.GetHeight() - 10)

        self.comboBoxes = []
        named = (self.inputNameSuggestion, self.itemTypeSelectComboBox, self.itemSubTypeSelectComboBox,
                 self.itemAlchemyGradeSelectComboBox, self.itemSashAbsSelectComboBox)
        for combo in named + tuple(self.attrComboBoxes):
            combo.AddFlag("float")
            combo.SetTop()
            combo.SelectItem(0)
            self._RegisterDialog(combo)
            self.comboBoxes.append(zub.proxy(combo))

        if zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM:
            if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
                self.sortByPriceCheckbox = self.CreateWidget(zub.ZubshopCheckBox)
                self.sortByPriceCheckbox.SetImages("zubshop/ultimate/sort_checkbox/base.png",
                                                   "zubshop/ultimate/sort_checkbox/checked.png")
                self.sortByPriceCheckbox.SetText(zub.locale.ZUBSHOP_ULTIMATE_SORT_BY_PRICE_CHECKBOX)
                self.sortByPriceCheckbox.SetPosition(self.GetWidth() - 40 - self.sortByPriceCheckbox.GetWidth(), 7)
                self.sortByPriceCheckbox.SetCheckEvent(zub.ui.__mem_func__(self._OnCheckSortByPriceCheckBox))
                self.sortByPriceCheckbox.Hide()
            if zub.constInfo.premiumTicaretCami == 0:
                self.NewBoardStyle()

    def _ButtonCaption(self, button, text, shift):
        button.SetText(text)
        (x, y) = button.ButtonText.GetLocalPosition()
        button.ButtonText.SetPosition(x + shift, y)
        button.ButtonText.SetPackedFontColor(0xFFFFFFFF)

    # Life cycle.

    def Open(self):
        if zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM and zub.constInfo.premiumTicaretCami == 0:
            self.NewBoardStyle()
            self._IsRandomFilling = True
        else:
            now = zub.app.GetTime()
            if self.lastOpen == 0 or now - self.lastOpen > 60 or not self.items:
                zub.zubshop.SendRandomSearchFillRequest()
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
        if zub.constInfo.premiumTicaretCami != 0 or not zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM:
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
        if not zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM or zub.constInfo.premiumTicaretCami != 1:
            return
        if not hasattr(self, "historyButton") or self.historyButton.IsShow():
            return
        interface = zub.constInfo.GetInterfaceInstance()
        if interface:
            interface.RefreshZubrakBoard()

    # Results.

    def SetSearchResultItems(self, items):
        zub.shuffle(items)
        self.items = items
        if zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM and zub.app.EXTEND_ZUBSHOP_ULTIMATE:
            self.shuffleItem = items
            if self.sortByPriceCheckbox.IsEnabled() and self.sortByPriceCheckbox.IsChecked():
                self._OnSortByPrice()
        self._UpdateScrollbarState()
        self._RefreshResultItem()
        if not self.IsShow():
            self.Show()
            self.SetTop()
            self.lastOpen = zub.app.GetTime()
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
        start = zub._py2compat.round_half_away(lastStart * pos)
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

    if zub.app.QEL_ZUBSHOP_SEARCH_PREMIUM and zub.app.EXTEND_ZUBSHOP_ULTIMATE:
        def _OnSortByPrice(self):
            if self.sortByPriceCheckbox.IsChecked():
                self.items = sorted(self.items, key=lambda record: record["price"] +
                                    record.get("cheque", 0) * zub.ZAVE_PER_CHEQUE)
            else:
                self.items = self.shuffleItem
            self._RefreshResultItem()

        def _OnCheckSortByPriceCheckBox(self):
            if not self.sortByPriceCheckbox.IsEnabled():
                self.OpenPopupDialog(zub.locale.ZUBSHOP_ULTIMATE_SORT_BY_PRICE_PREMIUM_FEATURE)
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

    if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
        def RequestOpenSellerShop(self, owner, vnum, count, price):
            self.markItemInfo = (vnum, count, price)
            zub.zubshop.SendOpenShop(owner)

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

    if zub.app.EXTEND_ZUBSHOP_PRO:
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
        return tuple(zub._DigitsValue(edit.GetText().lower().replace("k", "000"), zub._PRICE_MAX)
                     for edit in (self.itemPriceMinEdit, self.itemPriceMaxEdit))

    def _ExtractFilterLevel(self):
        return tuple(zub._DigitsValue(edit.GetText(), zub._LEVEL_MAX)
                     for edit in (self.itemLevelMinEdit, self.itemLevelMaxEdit))

    def _ExtractFilterAttributes(self):
        pairs = []
        for r in range(zub.zubshop.FILTER_ATTRIBUTE_NUM):
            chosen = self.attrComboBoxes[r].GetSelectedItem()
            if chosen == 0:
                pairs.append((0, 0))
            else:
                pairs.append((self.attributeSettings[chosen][0],
                              zub._DigitsValue(self.attrValueEdits[r].GetText(), zub._ATTRIBUTE_VALUE_MAX)))
        return tuple(pairs)

    def _ExtractFilterSpecial(self):
        return (self.itemSashAbsSelectComboBox.GetSelectedItem(), self.itemAlchemyGradeSelectComboBox.GetSelectedItem())

    def _ExtractFilterSettings(self):
        settings = (self.inputNameEdit.GetText(),) + self._ExtractFilterTypes() + (
            self._ExtractFilterPrice(), self._ExtractFilterLevel(), self._ExtractFilterAttributes(),
            self._ExtractFilterSpecial())
        return settings if zub.IsUsingFilter(settings) else None

    _ExtractFilterSettings2 = _ExtractFilterSettings

    def _Search(self, settings):
        if settings is None:
            self.OpenPopupDialog(zub.locale.ZUBSHOP_SEARCH_SHOP_NO_FILTER_USED)
            return
        zub.zubshop.SendFilterRequest(*settings)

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
        zub.net.SendChatPacket("/zubshop_target clear")
        zub.zubshop.SendRandomSearchFillRequest()
        self._IsRandomFilling = True

    def _MakeItemNameContainers(self):
        self.itemNames = set()
        self.originalNames = {}
        for name in zub.zubshop.GetItemNames():
            key = zub._FoldName(name)
            self.itemNames.add(key)
            self.originalNames[key] = name

    def _OnUpdateInputName(self, isFocus):
        text = self.inputNameEdit.GetText()
        if not isFocus or len(text) < 3:
            self.inputNameSuggestion.Close()
            return
        query = zub._py2compat.text_bytes(zub._AsciiLower(text))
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
        zub.zubshop.RegisterFilterHistory(len(self.items), *settings)
        self.historyFilterBoard.SetFilters(zub.zubshop.GetFilterHistory())

    def HistoryRedoSearch(self, settings):
        self._ApplySearchFilterSettings(settings)
        self._OnClickSearchButton()

    def _ApplySearchFilterSettings(self, settings):
        self.inputNameEdit.SetText(settings["name"])
        for (edit, key) in ((self.itemPriceMaxEdit, "price_max"), (self.itemPriceMinEdit, "price_min"),
                            (self.itemLevelMaxEdit, "level_max"), (self.itemLevelMinEdit, "level_min")):
            edit.SetText(str(settings[key]) if settings[key] != 0 else "")
        for (combo, key) in ((self.itemTypeSelectComboBox, "type"), (self.itemSubTypeSelectComboBox, "subtype"),
                             (self.itemSashAbsSelectComboBox, "sash"), (self.itemAlchemyGradeSelectComboBox,
                                                                        "alchemy")):
            combo.SelectItem(zub._ListIndex(settings[key], len(combo.items)))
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
    __module__ = "uizubshop"

    def __init__(self, board, row):
        self.board = zub.proxy(board)
        self.row = row

    def __call__(self, index, text):
        return self.board._OnSelectAttributeItem(self.row, index, text)


class ScrollBarBrown(zub.ui.Window):
    __module__ = "uizubshop"

    SCROLLBAR_WIDTH = 10
    SCROLL_BTN_XDIST = 2
    SCROLL_BTN_YDIST = 2
    ADRESS_GUI = "scrollbar_ex/"

    class MiddleBar(zub.ui.DragButton):
        __module__ = "uizubshop"

        ADRESS_GUI = "scrollbar_ex/"

        def __init__(self):
            zub.ui.DragButton.__init__(self)
            self.AddFlag("movable")
            self.SetWindowName("scrollbar_middlebar")

        def _Piece(self, name, x=0, y=0):
            piece = zub.ui.ExpandedImageBox()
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
            zub.ui.DragButton.SetSize(self, 10, height)
            a = (height - minimum) // 2
            e = 1 if (height - minimum) % 2 else 0
            self.topScale.SetRenderingRect(0, 0, 0, a - 1)
            self.middle.SetPosition(0, self.top.GetHeight() + a)
            self.bottomScale.SetPosition(0, self.middle.GetLocalPosition()[1] + self.middle.GetHeight())
            self.bottomScale.SetRenderingRect(0, 0, 0, a - 1 + e)
            self.bottom.SetPosition(0, height - self.bottom.GetHeight())

    def __init__(self):
        zub.ui.Window.__init__(self)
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
        image = zub.ui.ExpandedImageBox()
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
        middleBar.SetMoveEvent(zub.ui.__mem_func__(self.OnMove))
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
        self.middleBar.SetPosition(self.SCROLL_BTN_XDIST, int(
            float(self.pageSize) * float(pos)) + self.SCROLL_BTN_YDIST)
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

    if zub.app.ENABLE_MOUSEWHEEL_EVENT:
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


if zub.app.EXTEND_ZUBSHOP_ULTIMATE:
    class ZubrakShopSkinListView(zub.ZubrakShopWindow):
        __module__ = "uizubshop"

        def __init__(self):
            zub.ZubrakShopWindow.__init__(self)
            self._LoadZubrakShopSkinListView()

        def _LoadZubrakShopSkinListView(self):
            self.button = self.CreateWidget(zub.ui.Button)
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
            self.button.SAFE_SetEvent(event, zub.proxy(self))

    class ZubrakShopSkinBoard(zub.ZubrakShopListBoard):
        __module__ = "uizubshop"

        SKIN_VIEW_COUNT = 7
        SHOP_SKIN_COUNT = 7
        _CHOSEN = "|cFFFFFF99|h{}|r"

        def __init__(self):
            self.selected = None
            zub.ZubrakShopListBoard.__init__(self)
            zub.zubshop.SetShopSkinBoard(self)
            self._SettingUpBoard()
            self._LoadZubrakShopSkinBoard()

        def _SettingUpBoard(self):
            self.SetSize(473, 253)
            zub.ZubrakShopListBoard._SettingUpBoard(self)
            self.SetTitleName(zub.locale.ZUBSHOP_ULTIMATE_SHOP_SKIN_BOARD_TITLE)

        def Destroy(self):
            zub.zubshop.SetShopSkinBoard(None)
            zub.ZubrakShopListBoard.Destroy(self)

        def _LoadZubrakShopSkinBoard(self):
            zub.ui.Window.SetSize(self, 500, 220)
            self._LoadZubrakShopListBoard()
            zub.ui.Window.SetSize(self, 500, 260)
            self.boardBox.SetPosition(9, 31)
            self.boardBox.LoadImage("zubshop/lite/test.png")
            self._MakeListElements(zub.ZubrakShopSkinListView, self.SKIN_VIEW_COUNT)
            for view in self.views:
                (x, y) = view.GetLocalPosition()
                view.SetPosition(195, y - 7)
                view.SetOnClick(self._OnClickView)
            self.skinImage = self.CreateWidget(zub.ui.ImageBox, 9, 31)
            self.acceptButton = self.CreateWidget(zub.ui.Button, 330, 222)
            self.acceptButton.SetUpVisual("zubshop/lite/search_shop/buy_button/default.png")
            self.acceptButton.SetDownVisual("zubshop/lite/search_shop/buy_button/default.png")
            self.acceptButton.SetOverVisual("zubshop/lite/search_shop/buy_button/hover.png")
            self.acceptButton.SAFE_SetEvent(self._OnClickAcceptButton)
            self.acceptButton.SetText(zub.locale.ZUBSHOP_OFFER_LIST_ACCEPT_OFFER_BUTTON_TEXT_2)
            self.cancelButton = self.CreateWidget(zub.ui.Button, 394 + self.acceptButton.GetWidth() - 65 + 5, 222)
            self.cancelButton.SetUpVisual("zubshop/lite/search_shop/offer_button/default.png")
            self.cancelButton.SetDownVisual("zubshop/lite/search_shop/offer_button/default.png")
            self.cancelButton.SetOverVisual("zubshop/lite/search_shop/offer_button/hover.png")
            self.cancelButton.SAFE_SetEvent(self._OnClickCancelButton)
            self.cancelButton.SetText(zub.locale.ZUBSHOP_OFFER_LIST_CANCEL_OFFER_BUTTON_TEXT)

        def Open(self):
            numbers = range(1, self.SHOP_SKIN_COUNT + 1)
            self.data = [{"name": zub.locale.ZUBSHOP_ULTIMATE_SHOP_SKIN_NAME.format(k),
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
            self.OpenQuestionDialog(
                zub.locale.ZUBSHOP_ULTIMATE_SHOP_SKIN_USAGE_QUESTION,
                self._OnAcceptSkinUsageQuestion)

        def _OnClickCancelButton(self):
            self.Close()

        def _OnAcceptSkinUsageQuestion(self):
            self.questionDialog.Hide()
            self.Close()
            zub.zubshop.SendShopDecorationUse(self.selected + 1)
