"""The sections of each kind of item and the item titles of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them into ItemToolTip
right
after defining it (so they are ItemToolTip's own, and private names are mangled as there). Its
code reaches the engine modules and every name of _uitooltip_item through _uitooltip_item, so that a test that
replaces one there is seen here too.
"""
import _uitooltip_item


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    def __AppendHeadHints(self, itemVnum, window_type, slotIndex):
        if (_uitooltip_item.app.QEL_ENABLE_PASSIVE_SKILL and _uitooltip_item.PASSIVE_SKILL_ITEM_FIRST <= itemVnum
            <= _uitooltip_item.PASSIVE_SKILL_ITEM_LAST):
            self.AppendSpace(5)
            successChance = _uitooltip_item.item.GetValue(1)
            self.AppendTextLine(
    _uitooltip_item.localeInfo.TOOLTIP_PASSIVE_SUCCESS_CHANCE %
     successChance, self.CONDITION_COLOR)
        if _uitooltip_item.app.QEL_ENABLE_ALIGNMENT_SYSTEM and _uitooltip_item.constInfo.IsFastAlignmentItem(itemVnum) \
                and _uitooltip_item.player.INVENTORY == window_type and slotIndex >= 0:
            self.AppendSpace(8)
            self.AppendTextLine(_uitooltip_item.localeInfo.FAST_ALIGNMENT_TEXT)

    # -----------------------------------------------------------------------------------------
    # Hair styles

    def __IsOldHair(self, itemVnum):
        return 73000 < itemVnum < 74000

    def __IsNewHair(self, itemVnum):
        return 74000 < itemVnum < 75000

    def __IsNewHair2(self, itemVnum):
        return 75000 < itemVnum < 76000

    def __IsNewHair3(self, itemVnum):
        return any(low < itemVnum < high for (low, high) in _uitooltip_item.NEW_HAIR3_SPANS)

    def __IsHair(self, itemVnum):
        return self.__IsOldHair(itemVnum) or self.__IsNewHair(itemVnum) or self.__IsNewHair2(itemVnum) \
            or self.__IsNewHair3(itemVnum)

    def __HairIconFile(self, itemVnum):
        if self.__IsOldHair(itemVnum):
            return _uitooltip_item.HAIR_QUEST_IMAGE + str(itemVnum) + ".tga"
        if self.__IsNewHair3(itemVnum):
            return _uitooltip_item.HAIR_ICON_IMAGE % itemVnum
        # The first new hair styles reuse the pictures of the old ones, 1000 numbers lower.
        if self.__IsNewHair(itemVnum):
            return _uitooltip_item.HAIR_QUEST_IMAGE + str(itemVnum - 1000) + ".tga"
        if self.__IsNewHair2(itemVnum):
            return _uitooltip_item.HAIR_ICON_IMAGE % itemVnum
        return None

    def __AppendHairIcon(self, itemVnum):
        itemImage = _uitooltip_item.ui.ImageBox()
        itemImage.SetParent(self)
        itemImage.Show()
        fileName = self.__HairIconFile(itemVnum)
        if fileName is not None:
            itemImage.LoadImage(fileName)
        itemImage.SetPosition(itemImage.GetWidth() // 2, self.toolTipHeight)
        self.toolTipHeight += itemImage.GetHeight()
        self.childrenList.append(itemImage)
        self.ResizeToolTip()

    def __CloseItemData(self, window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag, sealed=True):
        if sealed:
            self.__AppendSealInformation(window_type, slotIndex)
        if _uitooltip_item.app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        else:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex)
        self.ShowToolTip()

    def __AppendSpecialItem(self, itemVnum, varekSlot, window_type, slotIndex, srv_flag, srv_antiflag):
        """The items whose tooltip is complete in itself; True once one has been shown."""
        firstSocket = varekSlot[0] if varekSlot else 0
        if (_uitooltip_item.app.QEL_ENABLE_AFFECT_POTION
                and _uitooltip_item.uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP.get(_uitooltip_item.item.GetValue(0))
                is not None):
            self.__AppendAffectPotion(
                _uitooltip_item.uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP[_uitooltip_item.item.GetValue(0)])
            self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag, sealed=False)
            return True

        if _uitooltip_item.MONEY_BAG_VNUM == itemVnum:
            name = _uitooltip_item.item.GetItemName()
            if firstSocket > 0:
                name += " " + _uitooltip_item.localeInfo.NumberToMoneyString(firstSocket)
            self.SetTitle(name)
        elif _uitooltip_item.SKILL_BOOK_VNUM == itemVnum:
            self.__SetSpecialBookTitle(firstSocket, _uitooltip_item.localeInfo.TOOLTIP_SKILLBOOK_NAME, 1)
        elif itemVnum in _uitooltip_item.SKILL_FORGET_BOOK_VNUMS:
            self.__SetSpecialBookTitle(firstSocket, _uitooltip_item.localeInfo.TOOLTIP_SKILL_FORGET_BOOK_NAME, 0)
            self.AppendDescription(_uitooltip_item.item.GetItemDescription(), 35)
            self.AppendDescription(_uitooltip_item.item.GetItemSummary(), 35, self.CONDITION_COLOR)
        else:
            return False
        self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        return True

    def __SetSpecialBookTitle(self, skillIndex, bookName, skillGrade):
        if 0 != skillIndex:
            self.__SetSkillBookToolTip(skillIndex, bookName, skillGrade)
        else:
            self.SetTitle(_uitooltip_item.item.GetItemName())

    def __AppendAffectPotion(self, extraBonuses):
        aff1 = _uitooltip_item.item.GetValue(1)
        aff_v1 = _uitooltip_item.item.GetValue(2)
        time = _uitooltip_item.item.GetValue(3)
        self.SetTitle(_uitooltip_item.item.GetItemName())
        self.AppendSpace(1)
        self.AppendDescription(_uitooltip_item.item.GetItemDescription(), 26)
        self.AppendDescription(_uitooltip_item.item.GetItemSummary(), 26)
        self.AppendSpace(5)
        # A bonus type 0 has no text: it gets no line rather than an empty one.
        for (affType, affVal) in ((aff1, aff_v1),) + tuple(extraBonuses):
            affectString = self.__GetAffectString(affType, affVal)
            if affectString is not None:
                self.AppendTextLine(affectString, self.POSITIVE_COLOR)
        if time > 0:
            if time > _uitooltip_item.UNLIMITED_SECONDS:
                self.AppendTextLine(_uitooltip_item.localeInfo.UNLIMITED_AFFECT)
            else:
                self.AppendTextLine(_uitooltip_item._DurationText(time))

    def AdditionalTips(self, window_type, itemVnum, varekSlot, slotIndex, srv_flag=0, srv_antiflag=0):
        if 0 == itemVnum:
            return

        _uitooltip_item.item.SelectItem(itemVnum)
        itemType = _uitooltip_item.item.GetItemType()
        itemSubType = _uitooltip_item.item.GetItemSubType()
        interface = _uitooltip_item.constInfo.GetInterfaceInstance()
        specialWindows = (
    _uitooltip_item.player.UPGRADE_INVENTORY,
    _uitooltip_item.player.BOOK_INVENTORY,
    _uitooltip_item.player.STONE_INVENTORY,
    _uitooltip_item.player.CHANGE_INVENTORY,
     _uitooltip_item.player.GIFTBOX_INVENTORY)
        inventoryWindows = (_uitooltip_item.player.INVENTORY,) + \
                            (specialWindows if _uitooltip_item.app.QEL_ENABLE_SPECIAL_STORAGE else ())
        playersItem = self.IsInventory or self.IsSpecialInventory
        ownSlot = not self.isShopItem and playersItem and slotIndex >= 0

        if (_uitooltip_item.app.ENABLE_EMOJI_SYSTEM
                and _uitooltip_item.item.IsFlag(_uitooltip_item.item.ITEM_FLAG_STACKABLE)
                and window_type in inventoryWindows
                and _uitooltip_item.player.GetItemCount(window_type, slotIndex) > 1):
            self.AppendSpace(8)
            self.AppendTextLine(
    _uitooltip_item.localeInfo.TOOLTIP_TIPS_SPLIT_ITEM.format(
        _uitooltip_item.constInfo.Emoji("icon\\emoji\\key_shift.png"),
         _uitooltip_item.constInfo.Emoji("icon\\emoji\\key_lclick.png")))
        if _uitooltip_item.app.QEL_ENABLE_CHEST_DROP_INFO and ownSlot:
            self.AppendChestDropInfo(itemVnum)
        if (_uitooltip_item.app.QEL_ENABLE_MULTI_CHEST and _uitooltip_item.item.ITEM_TYPE_GIFTBOX == itemType
            and ownSlot):
            self.AppendSpace(8)
            self.AppendTextLine(_uitooltip_item.localeInfo.MULTI_CHEST_HINT, self.NORMAL_COLOR)
        if _uitooltip_item.app.QEL_ENABLE_RENDER_TARGET_SYSTEM and playersItem:
            self.AppendRenderTargetInfo(itemVnum)
        if playersItem:
            self.__AppendInventoryHints(window_type, itemVnum, interface, specialWindows)

        if _uitooltip_item.app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AppendAntiFlagInformation(srv_antiflag)
        else:
            self.AppendAntiFlagInformation()

        if (_uitooltip_item.app.ENABLE_ZUBSHOP_RENEWAL and playersItem and not _uitooltip_item.exchange.isTrading()
            and self.__ZubshopSells(itemVnum)):
            self.AppendSpace(5)
            self.AppendTextLine(_uitooltip_item.localeInfo.ZUBSHOP_BUSINESS_SELL_ITEM_TOOLTIP)

        if _uitooltip_item.chr.IsGameMaster(_uitooltip_item.player.GetMainCharacterIndex()):
            self.AppendSpace(7)
            self.AppendTextLine("Vnum: {}".format(itemVnum), _uitooltip_item.GM_VNUM_COLOR)
            self.AppendSpace(2)
            self.AppendTextLine("Type: {} SubType: {}".format(itemType, itemSubType), _uitooltip_item.GM_DATA_COLOR)
            if varekSlot:
                self.AppendSpace(2)
                self.AppendTextLine(
    "Socket: {}".format(
        ",".join(
            str(value) for value in varekSlot)),
             _uitooltip_item.GM_DATA_COLOR)

    def __AppendInventoryHints(self, window_type, itemVnum, interface, specialWindows):
        if (_uitooltip_item.app.ENABLE_ZUBSHOP_RENEWAL and _uitooltip_item.app.EXTEND_ZUBSHOP_ULTIMATE
            and _uitooltip_item.ZUBSHOP_PRIVATE_KEY_VNUM == itemVnum):
            self.AppendSpace(8)
            self.AppendTextLine(_uitooltip_item.localeInfo.ZUBSHOP_ULTIMATE_SHOP_PRIVATE_KEY_MULTIUSE_TOOLTIP)
        if _uitooltip_item.app.ENABLE_ZUBSHOP_RENEWAL:
            self.AppendSpace(8)
            self.AppendTextLine(_uitooltip_item.localeInfo.ZUBRAK_INFO)
        if _uitooltip_item.app.QEL_ENABLE_SPECIAL_STORAGE and interface and interface.SpecialInventoryIsShow() \
                and not _uitooltip_item.exchange.isTrading():
            page = interface.SpecialInventoryPage()
            category = _uitooltip_item.constInfo.SpecialInventoryItem(itemVnum)
            if category is not False and window_type in specialWindows:
                self.AppendSpace(8)
                self.AppendTextLine(_uitooltip_item.localeInfo.MOVE_SPECIAL_STORAGE_TO_INVENTORY)
            elif category is not False and _uitooltip_item.player.INVENTORY == window_type and not page:
                self.AppendSpace(8)
                self.AppendTextLine(_uitooltip_item.localeInfo.MOVE_INVENTORY_TO_SPECIAL_STORAGE)
        if _uitooltip_item.app.QEL_ENABLE_CHECKINOUT:
            if _uitooltip_item.exchange.isTrading():
                if window_type == _uitooltip_item.player.INVENTORY or window_type in specialWindows:
                    self.AppendSpace(8)
                    self.AppendTextLine(_uitooltip_item.localeInfo.MOVE_EXCHANGE_WINDOW)
            elif interface and interface.SafeboxIsShow():
                self.AppendSpace(8)
                self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_SAFEBOX_CHECKIN)

    def __ZubshopSells(self, itemVnum):
        board = _uitooltip_item.zubshop.GetBusinessBoard()
        if not board or not (board.IsShow() or board.IsCreatingAuction()):
            return False
        _uitooltip_item.item.SelectItem(itemVnum)
        return not _uitooltip_item.item.IsAntiFlag(
    _uitooltip_item.item.ANTIFLAG_GIVE) and not _uitooltip_item.item.IsAntiFlag(
        _uitooltip_item.item.ANTIFLAG_MYSHOP)

    def AddRefineItemData(self, itemVnum, varekSlot, attrSlot=0):
        # The stone that carries no bonus shows as the open socket it leaves after refining.
        for i in range(_uitooltip_item.player.VAREK_SOCKET_MAX_NUM):
            if self.GetVarekItemIndex(varekSlot[i]) == _uitooltip_item.constInfo.ERROR_VAREK_STONE:
                varekSlot[i] = _uitooltip_item.player.VAREK_SOCKET_TYPE_SILVER
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    if _uitooltip_item.app.QEL_ENABLE_CHEST_DROP_INFO:
        def AppendChestDropInfo(self, itemVnum):
            if _uitooltip_item.item.HasDropInfo(itemVnum, True):
                self.AppendSpace(8)
                self.AppendTextLine(_uitooltip_item.localeInfo.CHEST_DROP_INFO, self.NORMAL_COLOR)
            if _uitooltip_item.item.HasDropInfo(itemVnum, False):
                self.AppendSpace(8)
                self.AppendTextLine(_uitooltip_item.localeInfo.CHEST_BASE_DROP_INFO, self.NORMAL_COLOR)

    if _uitooltip_item.app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
        PREVIEW_WIDTH = 160
        PREVIEW_HEIGHT = 205
        PREVIEW_PADDING = 6

        def AppendRenderTargetPreview(self, itemVnum):
            _uitooltip_item.item.SelectItem(itemVnum)
            itemType = _uitooltip_item.item.GetItemType()
            itemSubType = _uitooltip_item.item.GetItemSubType()
            kind = _uitooltip_item._PreviewKind(itemType, itemSubType)
            if not (kind.isMount or kind.isPet) and _uitooltip_item._IsBarredForRace(_uitooltip_item.player.GetRace()):
                return

            (uiRT, previewFrame) = self.__PreviewWidgets()
            if kind.isMount:
                uiRT.SetModel(_uitooltip_item.item.GetValue(4))
            elif kind.isPet:
                uiRT.SetModel(_uitooltip_item.item.GetValue(0))
            else:
                uiRT.SetModel(_uitooltip_item.player.GetRace())
                if kind.isWeapon:
                    uiRT.SetWeaponModel(itemVnum)
                elif kind.isArmor:
                    uiRT.SetModelForm(itemVnum)
                elif kind.isHair:
                    uiRT.SetModelHair(itemVnum)
                elif kind.isAcce:
                    uiRT.SetModelAcce(itemVnum)
                elif kind.isWing:
                    uiRT.SetModelWing(itemVnum)

            self.isRenderTargetShow = True
            uiRT.Show()
            previewFrame.Show()

        def __PreviewWidgets(self):
            """The framed model view left of the tooltip, made on the first preview and kept, with
            its render target, for every later one."""
            if self.renderTargetPreview is not None:
                return (self.renderTargetPreview, self.renderTargetPreviewFrame)
            frameWidth = self.PREVIEW_WIDTH + 2 * self.PREVIEW_PADDING
            frameHeight = self.PREVIEW_HEIGHT + 2 * self.PREVIEW_PADDING
            previewFrame = _uitooltip_item.ui.ThinBoard()
            previewFrame.SetParent(self)
            previewFrame.AddFlag("not_pick")
            previewFrame.SetSize(frameWidth, frameHeight)
            previewFrame.SetPosition(-(frameWidth + _uitooltip_item.uitooltip.PREVIEW_GAP), 0)

            uiRT = _uitooltip_item.uirendertarget.RenderTargetPreview(self.PREVIEW_WIDTH, self.PREVIEW_HEIGHT)
            uiRT.SetParent(previewFrame)
            uiRT.AddFlag("not_pick")
            uiRT.SetPosition(self.PREVIEW_PADDING, self.PREVIEW_PADDING)
            uiRT.SetAutoRotate(True)
            uiRT.SetBackground(_uitooltip_item.PREVIEW_BACKGROUND_IMAGE)

            self.renderTargetPreview = uiRT
            self.renderTargetPreviewFrame = previewFrame
            return (uiRT, previewFrame)

    if _uitooltip_item.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def AppendRenderTargetInfo(self, itemVnum):
            if not _uitooltip_item.uirendertarget.IsCanShowItems(itemVnum):
                return
            self.AppendSpace(8)
            if self.IsRenderTarget:
                self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_RENDER_TARGET, self.NORMAL_COLOR)

    def __AppendItemKind(self, itemVnum, itemType, itemSubType, varekSlot, attrSlot, isCostumeItem, window_type,
                         slotIndex):
        if _uitooltip_item.item.ITEM_TYPE_WEAPON == itemType:
            self.__AppendWeaponSection(itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif _uitooltip_item.item.ITEM_TYPE_ARMOR == itemType:
            self.__AppendArmourSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif _uitooltip_item.item.ITEM_TYPE_RING == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendLastTimeInformation(varekSlot)
        elif _uitooltip_item.item.ITEM_PVM_SHIELD == itemType and _uitooltip_item.app.ENABLE_PVM_SHIELD:
            self.AppendLastTimeInformation(varekSlot)
        elif _uitooltip_item.item.ITEM_TYPE_BELT == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.__AppendAccessoryVarekSlotInfo(varekSlot, _uitooltip_item.constInfo.GET_BELT_MATERIAL_VNUM(itemVnum))
        elif _uitooltip_item.app.ENABLE_PET_SYSTEM_EX and _uitooltip_item.item.ITEM_TYPE_PET == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendWearableInformation()
            self.AppendLastTimeInformation(varekSlot)
        elif isCostumeItem:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendCostumeSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif _uitooltip_item.item.ITEM_TYPE_ROD == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendRodInformation(
    _uitooltip_item.div(
        _uitooltip_item.item.GetValue(0),
        10),
        varekSlot[0],
         _uitooltip_item.item.GetValue(2))
        elif _uitooltip_item.item.ITEM_TYPE_PICK == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendPickInformation(
    _uitooltip_item.div(
        _uitooltip_item.item.GetValue(0),
        10),
        varekSlot[0],
         _uitooltip_item.item.GetValue(2))
        elif _uitooltip_item.item.ITEM_TYPE_LOTTERY == itemType:
            self.__AppendLotteryInformation(varekSlot)
        elif _uitooltip_item.item.ITEM_TYPE_VAREK == itemType:
            self.AppendVarekInformation()
            self.AppendVarekWearInformation()
        elif _uitooltip_item.item.ITEM_TYPE_FISH == itemType:
            if varekSlot != 0:
                self.__AppendFishInfo(varekSlot[0])
        elif _uitooltip_item.item.ITEM_TYPE_BLEND == itemType:
            self.__AppendBlendInformation(varekSlot)
        elif _uitooltip_item.item.ITEM_TYPE_UNIQUE == itemType:
            self.__AppendUniqueInformation(varekSlot, attrSlot)
        elif _uitooltip_item.item.ITEM_TYPE_USE == itemType:
            self.__AppendUseItem(itemVnum, itemSubType, varekSlot)
        elif _uitooltip_item.item.ITEM_TYPE_QUEST == itemType:
            self.__AppendQuestItem(itemVnum, varekSlot)
        elif _uitooltip_item.item.ITEM_TYPE_DS == itemType:
            self.AppendTextLine(self.__DragonSoulInfoString(itemVnum))
            self.__AppendAttributeInformation(attrSlot)
        else:
            self.__AppendLimitInformation()

    def __AppendLotteryInformation(self, varekSlot):
        if varekSlot == 0:
            return
        ticketNumber = int(varekSlot[0])
        stepNumber = int(varekSlot[1])
        self.AppendSpace(5)
        self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_LOTTERY_STEP_NUMBER % stepNumber, self.NORMAL_COLOR)
        self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_LOTTO_NUMBER % ticketNumber, self.NORMAL_COLOR)

    def __AppendBlendInformation(self, varekSlot):
        self.__AppendLimitInformation()
        if not varekSlot:
            self.AppendTextLine("BLEND_POTION_NO_INFO")
            return
        affectType = varekSlot[0]
        affectValue = varekSlot[1]
        time = varekSlot[2]
        self.AppendSpace(5)
        affectText = self.__GetAffectString(affectType, affectValue)
        if affectText is not None:
            self.AppendTextLine(affectText, self.NORMAL_COLOR)
        if time > 0:
            self.AppendTextLine(_uitooltip_item._DurationText(time))
        else:
            self.AppendTextLine(_uitooltip_item.localeInfo.BLEND_POTION_NO_TIME)

    def __AppendUniqueInformation(self, varekSlot, attrSlot):
        self.__AppendLimitInformation()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if varekSlot == 0:
            return
        if self.AppendLastTimeInformation(varekSlot):
            return
        time = varekSlot[_uitooltip_item.player.VAREK_SOCKET_MAX_NUM - 1]
        if 1 == _uitooltip_item.item.GetValue(2):
            self.AppendMallItemLastTime(time)
        else:
            self.AppendUniqueItemLastTime(time)

    def __AppendPowerLines(self, itemSubType, attrSlot):
        evolutionLevel = 0
        if (_uitooltip_item.app.QEL_ENABLE_EVOLUTION_SYSTEM and attrSlot != 0
                and _uitooltip_item.item.APPLY_EVOLUTION == attrSlot[6][0]):
            evolutionLevel = attrSlot[6][1]
        if _uitooltip_item.item.WEAPON_FAN == itemSubType:
            self.__AppendMagicAttackInfo(0, evolutionLevel)
            self.__AppendAttackPowerInfo(0, evolutionLevel)
        else:
            self.__AppendAttackPowerInfo(0, evolutionLevel)
            self.__AppendMagicAttackInfo(0, evolutionLevel)

    def __AppendWeaponSection(self, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        self.__AppendLimitInformation()
        self.AppendSpace(5)
        self.__AppendPowerLines(itemSubType, attrSlot)
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if _uitooltip_item.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if _uitooltip_item.app.ENABLE_QUIVER_SYSTEM and _uitooltip_item.item.WEAPON_QUIVER == itemSubType:
            self.AppendLastTimeInformation(varekSlot)
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendArmourSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        self.__AppendLimitInformation()
        defGrade = _uitooltip_item.item.GetValue(1)
        defBonus = _uitooltip_item.item.GetValue(5) * 2
        if defGrade > 0:
            self.AppendSpace(5)
            self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                self.GetChangeTextLineColor(defGrade))
        self.__AppendMagicDefenceInfo()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if _uitooltip_item.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if itemSubType in (
    _uitooltip_item.item.ARMOR_WRIST,
    _uitooltip_item.item.ARMOR_NECK,
     _uitooltip_item.item.ARMOR_EAR):
            self.__AppendAccessoryVarekSlotInfo(varekSlot, self.__AccessoryMaterial(itemVnum, itemSubType, varekSlot))
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendCostumeSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        if _uitooltip_item.app.ENABLE_ACCE_COSTUME_SYSTEM and _uitooltip_item.item.COSTUME_TYPE_ACCE == itemSubType:
            absChance = varekSlot[_uitooltip_item.acce.ABSORPTION_SOCKET]
            self.AppendTextLine(_uitooltip_item.localeInfo.ACCE_ABSORB_CHANCE % int(absChance), self.CONDITION_COLOR)
            itemAbsorbedVnum = int(varekSlot[_uitooltip_item.acce.ABSORBED_SOCKET])
            if 0 == itemAbsorbedVnum:
                self.__AppendAttributeInformation(attrSlot)
            else:
                self.__AppendAbsorbedItem(itemAbsorbedVnum, absChance)
                _uitooltip_item.item.SelectItem(itemVnum)
                self.__AppendAttributeInformation(attrSlot, absChance)
        else:
            self.__AppendAttributeInformation(attrSlot)

        if _uitooltip_item.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        self.AppendLastTimeInformation(varekSlot)

    def __AccessoryMaterial(self, itemVnum, itemSubType, varekSlot):
        mtrlVnum = _uitooltip_item.constInfo.GET_ACCESSORY_MATERIAL_VNUM(itemVnum, itemSubType)
        if _uitooltip_item.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and len(varekSlot) >= 4 and 1 == varekSlot[3]:
            mtrlVnum += 1000
        return mtrlVnum

    def __AppendUseItem(self, itemVnum, itemSubType, varekSlot):
        self.__AppendLimitInformation()
        if itemSubType in (_uitooltip_item.item.USE_POTION, _uitooltip_item.item.USE_POTION_NODELAY):
            self.__AppendPotionInformation()
        elif _uitooltip_item.item.USE_ABILITY_UP == itemSubType:
            self.__AppendAbilityPotionInformation()
        if _uitooltip_item.app.QEL_ENABLE_AFFECT_POTION and _uitooltip_item.item.USE_AFFECT == itemSubType \
                and itemVnum not in _uitooltip_item.AFFECT_ITEMS_WITHOUT_LINES:
            self.__AppendAbilityPotionInformation_USE()
        self.__AppendUseItemByNumber(itemVnum, varekSlot)
        self.__AppendUseItemTime(itemSubType, varekSlot)

    def __AppendUseItemByNumber(self, itemVnum, varekSlot):
        usableCount = _uitooltip_item.COUNTED_USE_ITEMS.get(itemVnum)
        if usableCount is not None:
            if varekSlot != 0:
                self.AppendSpace(5)
                self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_REST_USABLE_COUNT %
                                    (usableCount - int(varekSlot[0])), self.NORMAL_COLOR)
        elif _uitooltip_item.constInfo.IS_AUTO_POTION(itemVnum):
            if varekSlot != 0:
                self.AppendSpace(5)
                if 0 != int(varekSlot[0]):
                    self.AppendTextLine(
    "(%s)" %
    _uitooltip_item.localeInfo.TOOLTIP_AUTO_POTION_USING,
     self.SPECIAL_POSITIVE_COLOR)
        elif itemVnum in _uitooltip_item.uitooltip.WARP_SCROLLS:
            self.__AppendMemorizedPosition(varekSlot)

    def __AppendMemorizedPosition(self, varekSlot):
        if varekSlot == 0:
            return
        xPos = int(varekSlot[0])
        yPos = int(varekSlot[1])
        if 0 == xPos or 0 == yPos:
            return
        (mapName, xBase, yBase) = _uitooltip_item.background.GlobalPositionToMapInfo(xPos, yPos)
        localeMapName = _uitooltip_item.localeInfo.MINIMAP_ZONE_NAME_DICT.get(mapName, "")
        self.AppendSpace(5)
        if localeMapName:
            self.AppendTextLine(
    _uitooltip_item.localeInfo.TOOLTIP_MEMORIZED_POSITION %
    (localeMapName,
    _uitooltip_item.div(
        xPos -
        xBase,
        100),
        _uitooltip_item.div(
            yPos -
            yBase,
            100)),
             self.NORMAL_COLOR)
        else:
            self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_MEMORIZED_POSITION_ERROR %
     (_uitooltip_item.div(xPos, 100), _uitooltip_item.div(yPos, 100)), self.NORMAL_COLOR)
            _uitooltip_item.dbg.TraceError("NOT_EXIST_IN_MINIMAP_ZONE_NAME_DICT: %s" % mapName)
        if _uitooltip_item.app.ENABLE_ATLAS_MARK_ON_WARP_SCROLLS:
            self.AppendMapImage(mapName, (xPos, yPos), (xBase, yBase))

    def __AppendUseItemTime(self, itemSubType, varekSlot):
        if _uitooltip_item.item.USE_SPECIAL == itemSubType:
            if self.AppendLastTimeInformation(varekSlot):
                return
            if varekSlot != 0 and 1 == _uitooltip_item.item.GetValue(2):
                self.AppendMallItemLastTime(varekSlot[_uitooltip_item.player.VAREK_SOCKET_MAX_NUM - 1])
        elif itemSubType in (_uitooltip_item.item.USE_TIME_CHARGE_PER, _uitooltip_item.item.USE_TIME_CHARGE_FIX):
            charger = (_uitooltip_item.localeInfo.TOOLTIP_TIME_CHARGER_PER
                       if _uitooltip_item.item.USE_TIME_CHARGE_PER == itemSubType
                       else _uitooltip_item.localeInfo.TOOLTIP_TIME_CHARGER_FIX)
            charge = varekSlot[2] if 0 != varekSlot[2] else _uitooltip_item.item.GetValue(0)
            self.AppendTextLine(charger(charge))
            self.AppendLastTimeInformation(varekSlot)

    def __AppendQuestItem(self, itemVnum, varekSlot):
        if (_uitooltip_item.app.QEL_ENABLE_TITLE_SYSTEM and _uitooltip_item.TITLE_ITEM_FIRST <= itemVnum
            <= _uitooltip_item.TITLE_ITEM_LAST):
            self.__AppendTitleItem()
        for i in range(_uitooltip_item.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = _uitooltip_item.item.GetLimit(i)
            if _uitooltip_item.item.LIMIT_REAL_TIME == limitType:
                self.AppendMallItemLastTime(varekSlot[0])

    def __AppendTitleItem(self):
        bonuses = _uitooltip_item._TitleBonuses().get(_uitooltip_item.item.GetValue(0))
        if bonuses is not None:
            self.AppendSpace(5)
            for (affectType, affectValue) in bonuses:
                affectString = self.__GetAffectString(affectType, affectValue)
                if affectString:
                    self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))
        titleDays = _uitooltip_item.item.GetValue(3)
        self.AppendSpace(5)
        if 0 == titleDays:
            self.AppendTextLine(_uitooltip_item.localeInfo.UNLIMITED, self.NORMAL_COLOR)
        elif titleDays > 0:
            self.AppendTextLine(_uitooltip_item.localeInfo.TITLE_SYSTEM_DURATION % titleDays, self.NORMAL_COLOR)

    def AppendMapImage(self, mapName, pos, base):
        atlasFile = _uitooltip_item.ATLAS_IMAGE.format(mapName)
        if not _uitooltip_item.pack.Exist(atlasFile):
            return
        (x, y) = pos
        (xBase, yBase) = base
        localX = int(x - xBase) // 100
        localY = int(y - yBase) // 100
        (mapName, mapWidth, mapHeight) = _uitooltip_item.background.GlobalPositionToSizeInfo(x, y)

        atlas = _uitooltip_item.ui.ExpandedImageBox()
        atlas.SetParent(self)
        atlas.LoadImage(_uitooltip_item.ATLAS_IMAGE.format(mapName))
        imageWidth = atlas.GetWidth()
        imageHeight = atlas.GetHeight()
        scale = 1.0
        if imageWidth > self.toolTipWidth:
            scale = float(self.toolTipWidth) / imageWidth
            atlas.SetScale(scale, scale)
        atlas.SetWindowHorizontalAlignCenter()
        atlas.SetPosition(0, self.toolTipHeight)
        atlas.Show()
        self.toolTipHeight += imageHeight
        self.childrenList.append(atlas)

        # A position the world map does not know has no size to place the mark against.
        if mapWidth > 0 and mapHeight > 0 and imageWidth > 0 and imageHeight > 0:
            markX = float(localX) / (scale * mapWidth * _uitooltip_item.MAP_UNIT) * \
                          (scale * imageWidth) * 100 - _uitooltip_item.WAYPOINT_HOTSPOT
            markY = float(localY) / (scale * mapHeight * _uitooltip_item.MAP_UNIT) * \
                          (scale * imageHeight) * 100 - _uitooltip_item.WAYPOINT_HOTSPOT
            mark = _uitooltip_item.ui.AniImageBox()
            mark.SetParent(atlas)
            mark.SetDelay(6)
            for frame in range(1, 8):
                mark.AppendImage(_uitooltip_item.WAYPOINT_IMAGE % frame)
            mark.SetPosition(markX, markY)
            mark.Show()
            self.childrenList.append(mark)
        self.ResizeToolTip()

    def __DragonSoulInfoString(self, dwVnum):
        step = _uitooltip_item.div(dwVnum, 100) % 10
        strength = _uitooltip_item.div(dwVnum, 10) % 10
        if step >= len(_uitooltip_item.DRAGON_SOUL_STEP_KEYS):
            return ""
        return getattr(
    _uitooltip_item.localeInfo,
     _uitooltip_item.DRAGON_SOUL_STEP_KEYS[step]) + " " + _uitooltip_item.localeInfo.DRAGON_SOUL_STRENGTH(strength)

    def __SetItemTitle(self, itemVnum, varekSlot, attrSlot):
        if _uitooltip_item.localeInfo.IsCANADA() and itemVnum in (72726, 72730):
            self.AppendTextLine(
    _uitooltip_item.item.GetItemName(),
    _uitooltip_item.grp.GenerateColor(
        1.0,
        0.7843,
        0.0,
         1.0))
        elif self.__IsPolymorphItem(itemVnum):
            # Without socket data there is no monster to name: the item's own name stands.
            if varekSlot:
                self.__SetPolymorphItemTitle(varekSlot[0])
            else:
                self.__SetNormalItemTitle()
        elif _uitooltip_item.app.QEL_ENABLE_EVOLUTION_SYSTEM and not isinstance(attrSlot, int) \
                and _uitooltip_item.item.APPLY_EVOLUTION == attrSlot[6][0]:
            evo = attrSlot[6][1]
            EVOLUTION_RARITY_MAP = {
                1: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_1, self.LIGHT_BLUE_COLOR),
                2: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_2, self.ORANGE_COLOR),
                3: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_3, self.YELLOW_COLOR),
                4: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_4, self.GREEN_COLOR),
                5: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_5, self.BLUE_COLOR),
                6: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_6, self.PURPLE_COLOR),
                7: (_uitooltip_item.localeInfo.EVOLUTION_RARITY_7, self.RED_COLOR),
            }
            if evo in EVOLUTION_RARITY_MAP:
                (rarityName, rarityColor) = EVOLUTION_RARITY_MAP[evo]
                self.AppendTextLine(rarityName + " " + _uitooltip_item.item.GetItemName(), rarityColor)
        elif self.__IsAttr(attrSlot):
            self.__SetSpecialItemTitle()
        else:
            self.__SetNormalItemTitle()

    def __IsPolymorphItem(self, itemVnum):
        return 1 if 70103 <= itemVnum <= 70107 else 0

    def __SetPolymorphItemTitle(self, monsterVnum):
        if _uitooltip_item.localeInfo.IsVIETNAM():
            itemName = _uitooltip_item.item.GetItemName() + " " + _uitooltip_item.nonplayer.GetMonsterName(monsterVnum)
        else:
            itemName = _uitooltip_item.nonplayer.GetMonsterName(monsterVnum) + " " + _uitooltip_item.item.GetItemName()
        self.SetTitle(itemName)

    def __SetNormalItemTitle(self):
        if _uitooltip_item.app.QEL_ENABLE_SEND_TARGET_INFO and self.isStone:
            self.SetTitle(_uitooltip_item.item.GetItemName().split("+", 1)[0] + " +0 - +4")
        else:
            self.SetTitle(_uitooltip_item.item.GetItemName())

    def __SetSpecialItemTitle(self):
        self.AppendTextLine(_uitooltip_item.item.GetItemName(), self.SPECIAL_TITLE_COLOR)

    if _uitooltip_item.app.ENABLE_ZUBSHOP_RENEWAL:
        def AppendAttributes(self, attrs):
            attrSlot = list(attrs)
            while len(attrSlot) < _uitooltip_item.player.ATTRIBUTE_SLOT_MAX_NUM:
                attrSlot.append((0, 0))
            self.__AppendAttributeInformation(attrSlot)
