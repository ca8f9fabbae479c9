"""The sections of each kind of item and the item titles of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them
into ItemToolTip right after defining it (so they are ItemToolTip's own, and private names are
mangled as there). Its code reaches the engine modules and every name of _uitooltip_item through the
alias tip, so that a test that replaces one there is seen here too.
"""
import _uitooltip_item as tip


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    def __AppendHeadHints(self, itemVnum, window_type, slotIndex):
        if tip.app.QEL_ENABLE_PASSIVE_SKILL and tip.PASSIVE_SKILL_ITEM_FIRST <= itemVnum <= tip.PASSIVE_SKILL_ITEM_LAST:
            self.AppendSpace(5)
            successChance = tip.item.GetValue(1)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_PASSIVE_SUCCESS_CHANCE % successChance, self.CONDITION_COLOR)
        if tip.app.QEL_ENABLE_ALIGNMENT_SYSTEM and tip.constInfo.IsFastAlignmentItem(itemVnum) \
                and tip.player.INVENTORY == window_type and slotIndex >= 0:
            self.AppendSpace(8)
            self.AppendTextLine(tip.localeInfo.FAST_ALIGNMENT_TEXT)

    # -----------------------------------------------------------------------------------------
    # Hair styles

    def __IsOldHair(self, itemVnum):
        return 73000 < itemVnum < 74000

    def __IsNewHair(self, itemVnum):
        return 74000 < itemVnum < 75000

    def __IsNewHair2(self, itemVnum):
        return 75000 < itemVnum < 76000

    def __IsNewHair3(self, itemVnum):
        return any(low < itemVnum < high for (low, high) in tip.NEW_HAIR3_SPANS)

    def __IsHair(self, itemVnum):
        return self.__IsOldHair(itemVnum) or self.__IsNewHair(itemVnum) or self.__IsNewHair2(itemVnum) \
            or self.__IsNewHair3(itemVnum)

    def __HairIconFile(self, itemVnum):
        if self.__IsOldHair(itemVnum):
            return tip.HAIR_QUEST_IMAGE + str(itemVnum) + ".tga"
        if self.__IsNewHair3(itemVnum):
            return tip.HAIR_ICON_IMAGE % itemVnum
        # The first new hair styles reuse the pictures of the old ones, 1000 numbers lower.
        if self.__IsNewHair(itemVnum):
            return tip.HAIR_QUEST_IMAGE + str(itemVnum - 1000) + ".tga"
        if self.__IsNewHair2(itemVnum):
            return tip.HAIR_ICON_IMAGE % itemVnum
        return None

    def __AppendHairIcon(self, itemVnum):
        itemImage = tip.ui.ImageBox()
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
        if tip.app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        else:
            self.AdditionalTips(window_type, itemVnum, varekSlot, slotIndex)
        self.ShowToolTip()

    def __AppendSpecialItem(self, itemVnum, varekSlot, window_type, slotIndex, srv_flag, srv_antiflag):
        """The items whose tooltip is complete in itself; True once one has been shown."""
        firstSocket = varekSlot[0] if varekSlot else 0
        if (tip.app.QEL_ENABLE_AFFECT_POTION
                and tip.uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP.get(tip.item.GetValue(0))
                is not None):
            self.__AppendAffectPotion(
                tip.uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP[tip.item.GetValue(0)])
            self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag, sealed=False)
            return True

        if tip.MONEY_BAG_VNUM == itemVnum:
            name = tip.item.GetItemName()
            if firstSocket > 0:
                name += " " + tip.localeInfo.NumberToMoneyString(firstSocket)
            self.SetTitle(name)
        elif tip.SKILL_BOOK_VNUM == itemVnum:
            self.__SetSpecialBookTitle(firstSocket, tip.localeInfo.TOOLTIP_SKILLBOOK_NAME, 1)
        elif itemVnum in tip.SKILL_FORGET_BOOK_VNUMS:
            self.__SetSpecialBookTitle(firstSocket, tip.localeInfo.TOOLTIP_SKILL_FORGET_BOOK_NAME, 0)
            self.AppendDescription(tip.item.GetItemDescription(), 35)
            self.AppendDescription(tip.item.GetItemSummary(), 35, self.CONDITION_COLOR)
        else:
            return False
        self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)
        return True

    def __SetSpecialBookTitle(self, skillIndex, bookName, skillGrade):
        if 0 != skillIndex:
            self.__SetSkillBookToolTip(skillIndex, bookName, skillGrade)
        else:
            self.SetTitle(tip.item.GetItemName())

    def __AppendAffectPotion(self, extraBonuses):
        aff1 = tip.item.GetValue(1)
        aff_v1 = tip.item.GetValue(2)
        time = tip.item.GetValue(3)
        self.SetTitle(tip.item.GetItemName())
        self.AppendSpace(1)
        self.AppendDescription(tip.item.GetItemDescription(), 26)
        self.AppendDescription(tip.item.GetItemSummary(), 26)
        self.AppendSpace(5)
        # A bonus type 0 has no text: it gets no line rather than an empty one.
        for (affType, affVal) in ((aff1, aff_v1),) + tuple(extraBonuses):
            affectString = self.__GetAffectString(affType, affVal)
            if affectString is not None:
                self.AppendTextLine(affectString, self.POSITIVE_COLOR)
        if time > 0:
            if time > tip.UNLIMITED_SECONDS:
                self.AppendTextLine(tip.localeInfo.UNLIMITED_AFFECT)
            else:
                self.AppendTextLine(tip._DurationText(time))

    def AdditionalTips(self, window_type, itemVnum, varekSlot, slotIndex, srv_flag=0, srv_antiflag=0):
        if 0 == itemVnum:
            return

        tip.item.SelectItem(itemVnum)
        itemType = tip.item.GetItemType()
        itemSubType = tip.item.GetItemSubType()
        interface = tip.constInfo.GetInterfaceInstance()
        specialWindows = (
            tip.player.UPGRADE_INVENTORY,
            tip.player.BOOK_INVENTORY,
            tip.player.STONE_INVENTORY,
            tip.player.CHANGE_INVENTORY,
            tip.player.GIFTBOX_INVENTORY,
        )
        inventoryWindows = (tip.player.INVENTORY,) + (specialWindows if tip.app.QEL_ENABLE_SPECIAL_STORAGE else ())
        playersItem = self.IsInventory or self.IsSpecialInventory
        ownSlot = not self.isShopItem and playersItem and slotIndex >= 0

        if (tip.app.ENABLE_EMOJI_SYSTEM
                and tip.item.IsFlag(tip.item.ITEM_FLAG_STACKABLE)
                and window_type in inventoryWindows
                and tip.player.GetItemCount(window_type, slotIndex) > 1):
            self.AppendSpace(8)
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_TIPS_SPLIT_ITEM.format(
                    tip.constInfo.Emoji("icon\\emoji\\key_shift.png"),
                    tip.constInfo.Emoji("icon\\emoji\\key_lclick.png"),
                ),
            )
        if tip.app.QEL_ENABLE_CHEST_DROP_INFO and ownSlot:
            self.AppendChestDropInfo(itemVnum)
        if tip.app.QEL_ENABLE_MULTI_CHEST and tip.item.ITEM_TYPE_GIFTBOX == itemType and ownSlot:
            self.AppendSpace(8)
            self.AppendTextLine(tip.localeInfo.MULTI_CHEST_HINT, self.NORMAL_COLOR)
        if tip.app.QEL_ENABLE_RENDER_TARGET_SYSTEM and playersItem:
            self.AppendRenderTargetInfo(itemVnum)
        if playersItem:
            self.__AppendInventoryHints(window_type, itemVnum, interface, specialWindows)

        if tip.app.QEL_ENABLE_ITEMSHOP_FLAG:
            self.AppendAntiFlagInformation(srv_antiflag)
        else:
            self.AppendAntiFlagInformation()

        if (tip.app.ENABLE_ZUBSHOP_RENEWAL and playersItem and not tip.exchange.isTrading()
                and self.__ZubshopSells(itemVnum)):
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.ZUBSHOP_BUSINESS_SELL_ITEM_TOOLTIP)

        if tip.chr.IsGameMaster(tip.player.GetMainCharacterIndex()):
            self.AppendSpace(7)
            self.AppendTextLine("Vnum: {}".format(itemVnum), tip.GM_VNUM_COLOR)
            self.AppendSpace(2)
            self.AppendTextLine("Type: {} SubType: {}".format(itemType, itemSubType), tip.GM_DATA_COLOR)
            if varekSlot:
                self.AppendSpace(2)
                self.AppendTextLine("Socket: {}".format(",".join(str(value) for value in varekSlot)), tip.GM_DATA_COLOR)

    def __AppendInventoryHints(self, window_type, itemVnum, interface, specialWindows):
        if (tip.app.ENABLE_ZUBSHOP_RENEWAL and tip.app.EXTEND_ZUBSHOP_ULTIMATE
                and tip.ZUBSHOP_PRIVATE_KEY_VNUM == itemVnum):
            self.AppendSpace(8)
            self.AppendTextLine(tip.localeInfo.ZUBSHOP_ULTIMATE_SHOP_PRIVATE_KEY_MULTIUSE_TOOLTIP)
        if tip.app.ENABLE_ZUBSHOP_RENEWAL:
            self.AppendSpace(8)
            self.AppendTextLine(tip.localeInfo.ZUBRAK_INFO)
        if tip.app.QEL_ENABLE_SPECIAL_STORAGE and interface and interface.SpecialInventoryIsShow() \
                and not tip.exchange.isTrading():
            page = interface.SpecialInventoryPage()
            category = tip.constInfo.SpecialInventoryItem(itemVnum)
            if category is not False and window_type in specialWindows:
                self.AppendSpace(8)
                self.AppendTextLine(tip.localeInfo.MOVE_SPECIAL_STORAGE_TO_INVENTORY)
            elif category is not False and tip.player.INVENTORY == window_type and not page:
                self.AppendSpace(8)
                self.AppendTextLine(tip.localeInfo.MOVE_INVENTORY_TO_SPECIAL_STORAGE)
        if tip.app.QEL_ENABLE_CHECKINOUT:
            if tip.exchange.isTrading():
                if window_type == tip.player.INVENTORY or window_type in specialWindows:
                    self.AppendSpace(8)
                    self.AppendTextLine(tip.localeInfo.MOVE_EXCHANGE_WINDOW)
            elif interface and interface.SafeboxIsShow():
                self.AppendSpace(8)
                self.AppendTextLine(tip.localeInfo.TOOLTIP_SAFEBOX_CHECKIN)

    def __ZubshopSells(self, itemVnum):
        board = tip.zubshop.GetBusinessBoard()
        if not board or not (board.IsShow() or board.IsCreatingAuction()):
            return False
        tip.item.SelectItem(itemVnum)
        return not tip.item.IsAntiFlag(tip.item.ANTIFLAG_GIVE) and not tip.item.IsAntiFlag(tip.item.ANTIFLAG_MYSHOP)

    def AddRefineItemData(self, itemVnum, varekSlot, attrSlot=0):
        # The stone that carries no bonus shows as the open socket it leaves after refining.
        for i in range(tip.player.VAREK_SOCKET_MAX_NUM):
            if self.GetVarekItemIndex(varekSlot[i]) == tip.constInfo.ERROR_VAREK_STONE:
                varekSlot[i] = tip.player.VAREK_SOCKET_TYPE_SILVER
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    if tip.app.QEL_ENABLE_CHEST_DROP_INFO:
        def AppendChestDropInfo(self, itemVnum):
            if tip.item.HasDropInfo(itemVnum, True):
                self.AppendSpace(8)
                self.AppendTextLine(tip.localeInfo.CHEST_DROP_INFO, self.NORMAL_COLOR)
            if tip.item.HasDropInfo(itemVnum, False):
                self.AppendSpace(8)
                self.AppendTextLine(tip.localeInfo.CHEST_BASE_DROP_INFO, self.NORMAL_COLOR)

    if tip.app.QEL_ENABLE_RENDER_TARGET_TOOLTIP:
        PREVIEW_WIDTH = 160
        PREVIEW_HEIGHT = 205
        PREVIEW_PADDING = 6

        def AppendRenderTargetPreview(self, itemVnum):
            tip.item.SelectItem(itemVnum)
            itemType = tip.item.GetItemType()
            itemSubType = tip.item.GetItemSubType()
            kind = tip._PreviewKind(itemType, itemSubType)
            if not (kind.isMount or kind.isPet) and tip._IsBarredForRace(tip.player.GetRace()):
                return

            (uiRT, previewFrame) = self.__PreviewWidgets()
            if kind.isMount:
                uiRT.SetModel(tip.item.GetValue(4))
            elif kind.isPet:
                uiRT.SetModel(tip.item.GetValue(0))
            else:
                uiRT.SetModel(tip.player.GetRace())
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
            previewFrame = tip.ui.ThinBoard()
            previewFrame.SetParent(self)
            previewFrame.AddFlag("not_pick")
            previewFrame.SetSize(frameWidth, frameHeight)
            previewFrame.SetPosition(-(frameWidth + tip.uitooltip._PREVIEW_GAP), 0)

            uiRT = tip.uirendertarget.RenderTargetPreview(self.PREVIEW_WIDTH, self.PREVIEW_HEIGHT)
            uiRT.SetParent(previewFrame)
            uiRT.AddFlag("not_pick")
            uiRT.SetPosition(self.PREVIEW_PADDING, self.PREVIEW_PADDING)
            uiRT.SetAutoRotate(True)
            uiRT.SetBackground(tip.PREVIEW_BACKGROUND_IMAGE)

            self.renderTargetPreview = uiRT
            self.renderTargetPreviewFrame = previewFrame
            return (uiRT, previewFrame)

    if tip.app.QEL_ENABLE_RENDER_TARGET_SYSTEM:
        def AppendRenderTargetInfo(self, itemVnum):
            if not tip.uirendertarget.IsCanShowItems(itemVnum):
                return
            self.AppendSpace(8)
            if self.IsRenderTarget:
                self.AppendTextLine(tip.localeInfo.TOOLTIP_RENDER_TARGET, self.NORMAL_COLOR)

    def __AppendItemKind(self, itemVnum, itemType, itemSubType, varekSlot, attrSlot, isCostumeItem, window_type,
                         slotIndex):
        if tip.item.ITEM_TYPE_WEAPON == itemType:
            self.__AppendWeaponSection(itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif tip.item.ITEM_TYPE_ARMOR == itemType:
            self.__AppendArmourSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif tip.item.ITEM_TYPE_RING == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendLastTimeInformation(varekSlot)
        elif tip.item.ITEM_PVM_SHIELD == itemType and tip.app.ENABLE_PVM_SHIELD:
            self.AppendLastTimeInformation(varekSlot)
        elif tip.item.ITEM_TYPE_BELT == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.__AppendAccessoryVarekSlotInfo(varekSlot, tip.constInfo.GET_BELT_MATERIAL_VNUM(itemVnum))
        elif tip.app.ENABLE_PET_SYSTEM_EX and tip.item.ITEM_TYPE_PET == itemType:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendAttributeInformation(attrSlot)
            self.AppendWearableInformation()
            self.AppendLastTimeInformation(varekSlot)
        elif isCostumeItem:
            self.__AppendLimitInformation()
            self.__AppendAffectInformation()
            self.__AppendCostumeSection(itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex)
        elif tip.item.ITEM_TYPE_ROD == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendRodInformation(tip.div(tip.item.GetValue(0), 10), varekSlot[0], tip.item.GetValue(2))
        elif tip.item.ITEM_TYPE_PICK == itemType:
            if varekSlot != 0:
                self.__AppendLimitInformation()
                self.__AppendPickInformation(tip.div(tip.item.GetValue(0), 10), varekSlot[0], tip.item.GetValue(2))
        elif tip.item.ITEM_TYPE_LOTTERY == itemType:
            self.__AppendLotteryInformation(varekSlot)
        elif tip.item.ITEM_TYPE_VAREK == itemType:
            self.AppendVarekInformation()
            self.AppendVarekWearInformation()
        elif tip.item.ITEM_TYPE_FISH == itemType:
            if varekSlot != 0:
                self.__AppendFishInfo(varekSlot[0])
        elif tip.item.ITEM_TYPE_BLEND == itemType:
            self.__AppendBlendInformation(varekSlot)
        elif tip.item.ITEM_TYPE_UNIQUE == itemType:
            self.__AppendUniqueInformation(varekSlot, attrSlot)
        elif tip.item.ITEM_TYPE_USE == itemType:
            self.__AppendUseItem(itemVnum, itemSubType, varekSlot)
        elif tip.item.ITEM_TYPE_QUEST == itemType:
            self.__AppendQuestItem(itemVnum, varekSlot)
        elif tip.item.ITEM_TYPE_DS == itemType:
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
        self.AppendTextLine(tip.localeInfo.TOOLTIP_LOTTERY_STEP_NUMBER % stepNumber, self.NORMAL_COLOR)
        self.AppendTextLine(tip.localeInfo.TOOLTIP_LOTTO_NUMBER % ticketNumber, self.NORMAL_COLOR)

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
        # An effect of type 0 has no text: it gets no line rather than a failing empty one.
        if affectText is not None:
            self.AppendTextLine(affectText, self.NORMAL_COLOR)
        if time > 0:
            self.AppendTextLine(tip._DurationText(time))
        else:
            self.AppendTextLine(tip.localeInfo.BLEND_POTION_NO_TIME)

    def __AppendUniqueInformation(self, varekSlot, attrSlot):
        self.__AppendLimitInformation()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if varekSlot == 0:
            return
        if self.AppendLastTimeInformation(varekSlot):
            return
        time = varekSlot[tip.player.VAREK_SOCKET_MAX_NUM - 1]
        if 1 == tip.item.GetValue(2):
            self.AppendMallItemLastTime(time)
        else:
            self.AppendUniqueItemLastTime(time)

    def __AppendPowerLines(self, itemSubType, attrSlot):
        evolutionLevel = 0
        if tip.app.QEL_ENABLE_EVOLUTION_SYSTEM and attrSlot != 0 and tip.item.APPLY_EVOLUTION == attrSlot[6][0]:
            evolutionLevel = attrSlot[6][1]
        if tip.item.WEAPON_FAN == itemSubType:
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
        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if tip.app.ENABLE_QUIVER_SYSTEM and tip.item.WEAPON_QUIVER == itemSubType:
            self.AppendLastTimeInformation(varekSlot)
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendArmourSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        self.__AppendLimitInformation()
        defGrade = tip.item.GetValue(1)
        defBonus = tip.item.GetValue(5) * 2
        if defGrade > 0:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                self.GetChangeTextLineColor(defGrade))
        self.__AppendMagicDefenceInfo()
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        if itemSubType in (tip.item.ARMOR_WRIST, tip.item.ARMOR_NECK, tip.item.ARMOR_EAR):
            self.__AppendAccessoryVarekSlotInfo(varekSlot, self.__AccessoryMaterial(itemVnum, itemSubType, varekSlot))
        else:
            self.__AppendVarekSlotInfo(varekSlot)

    def __AppendCostumeSection(self, itemVnum, itemSubType, varekSlot, attrSlot, window_type, slotIndex):
        if tip.app.ENABLE_ACCE_COSTUME_SYSTEM and tip.item.COSTUME_TYPE_ACCE == itemSubType:
            absChance = varekSlot[tip.acce.ABSORPTION_SOCKET]
            self.AppendTextLine(tip.localeInfo.ACCE_ABSORB_CHANCE % int(absChance), self.CONDITION_COLOR)
            itemAbsorbedVnum = int(varekSlot[tip.acce.ABSORBED_SOCKET])
            if 0 == itemAbsorbedVnum:
                self.__AppendAttributeInformation(attrSlot)
            else:
                self.__AppendAbsorbedItem(itemAbsorbedVnum, absChance)
                tip.item.SelectItem(itemVnum)
                self.__AppendAttributeInformation(attrSlot, absChance)
        else:
            self.__AppendAttributeInformation(attrSlot)

        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AppendTransmutation(window_type, slotIndex)
        self.AppendWearableInformation()
        self.AppendLastTimeInformation(varekSlot)

    def __AccessoryMaterial(self, itemVnum, itemSubType, varekSlot):
        mtrlVnum = tip.constInfo.GET_ACCESSORY_MATERIAL_VNUM(itemVnum, itemSubType)
        if tip.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and len(varekSlot) >= 4 and 1 == varekSlot[3]:
            mtrlVnum += 1000
        return mtrlVnum

    def __AppendUseItem(self, itemVnum, itemSubType, varekSlot):
        self.__AppendLimitInformation()
        if itemSubType in (tip.item.USE_POTION, tip.item.USE_POTION_NODELAY):
            self.__AppendPotionInformation()
        elif tip.item.USE_ABILITY_UP == itemSubType:
            self.__AppendAbilityPotionInformation()
        if tip.app.QEL_ENABLE_AFFECT_POTION and tip.item.USE_AFFECT == itemSubType \
                and itemVnum not in tip.AFFECT_ITEMS_WITHOUT_LINES:
            self.__AppendAbilityPotionInformation_USE()
        self.__AppendUseItemByNumber(itemVnum, varekSlot)
        self.__AppendUseItemTime(itemSubType, varekSlot)

    def __AppendUseItemByNumber(self, itemVnum, varekSlot):
        usableCount = tip.COUNTED_USE_ITEMS.get(itemVnum)
        if usableCount is not None:
            if varekSlot != 0:
                self.AppendSpace(5)
                self.AppendTextLine(tip.localeInfo.TOOLTIP_REST_USABLE_COUNT %
                                    (usableCount - int(varekSlot[0])), self.NORMAL_COLOR)
        elif tip.constInfo.IS_AUTO_POTION(itemVnum):
            if varekSlot != 0:
                self.AppendSpace(5)
                if 0 != int(varekSlot[0]):
                    self.AppendTextLine("(%s)" % tip.localeInfo.TOOLTIP_AUTO_POTION_USING, self.SPECIAL_POSITIVE_COLOR)
        elif itemVnum in tip.uitooltip.WARP_SCROLLS:
            self.__AppendMemorizedPosition(varekSlot)

    def __AppendMemorizedPosition(self, varekSlot):
        if varekSlot == 0:
            return
        xPos = int(varekSlot[0])
        yPos = int(varekSlot[1])
        if 0 == xPos or 0 == yPos:
            return
        (mapName, xBase, yBase) = tip.background.GlobalPositionToMapInfo(xPos, yPos)
        localeMapName = tip.localeInfo.MINIMAP_ZONE_NAME_DICT.get(mapName, "")
        self.AppendSpace(5)
        if localeMapName:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_MEMORIZED_POSITION % (
                    localeMapName,
                    tip.div(xPos - xBase, 100),
                    tip.div(yPos - yBase, 100),
                ),
                self.NORMAL_COLOR,
            )
        else:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_MEMORIZED_POSITION_ERROR % (tip.div(xPos, 100), tip.div(yPos, 100)),
                self.NORMAL_COLOR,
            )
            tip.dbg.TraceError("NOT_EXIST_IN_MINIMAP_ZONE_NAME_DICT: %s" % mapName)
        if tip.app.ENABLE_ATLAS_MARK_ON_WARP_SCROLLS:
            self.AppendMapImage(mapName, (xPos, yPos), (xBase, yBase))

    def __AppendUseItemTime(self, itemSubType, varekSlot):
        if tip.item.USE_SPECIAL == itemSubType:
            if self.AppendLastTimeInformation(varekSlot):
                return
            if varekSlot != 0 and 1 == tip.item.GetValue(2):
                self.AppendMallItemLastTime(varekSlot[tip.player.VAREK_SOCKET_MAX_NUM - 1])
        elif itemSubType in (tip.item.USE_TIME_CHARGE_PER, tip.item.USE_TIME_CHARGE_FIX):
            charger = (tip.localeInfo.TOOLTIP_TIME_CHARGER_PER
                       if tip.item.USE_TIME_CHARGE_PER == itemSubType
                       else tip.localeInfo.TOOLTIP_TIME_CHARGER_FIX)
            charge = varekSlot[2] if 0 != varekSlot[2] else tip.item.GetValue(0)
            self.AppendTextLine(charger(charge))
            self.AppendLastTimeInformation(varekSlot)

    def __AppendQuestItem(self, itemVnum, varekSlot):
        if tip.app.QEL_ENABLE_TITLE_SYSTEM and tip.TITLE_ITEM_FIRST <= itemVnum <= tip.TITLE_ITEM_LAST:
            self.__AppendTitleItem()
        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_REAL_TIME == limitType:
                self.AppendMallItemLastTime(varekSlot[0])

    def __AppendTitleItem(self):
        bonuses = tip._TitleBonuses().get(tip.item.GetValue(0))
        if bonuses is not None:
            self.AppendSpace(5)
            for (affectType, affectValue) in bonuses:
                affectString = self.__GetAffectString(affectType, affectValue)
                if affectString:
                    self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))
        titleDays = tip.item.GetValue(3)
        self.AppendSpace(5)
        if 0 == titleDays:
            self.AppendTextLine(tip.localeInfo.UNLIMITED, self.NORMAL_COLOR)
        elif titleDays > 0:
            self.AppendTextLine(tip.localeInfo.TITLE_SYSTEM_DURATION % titleDays, self.NORMAL_COLOR)

    def AppendMapImage(self, mapName, pos, base):
        atlasFile = tip.ATLAS_IMAGE.format(mapName)
        if not tip.pack.Exist(atlasFile):
            return
        (x, y) = pos
        (xBase, yBase) = base
        localX = int(x - xBase) // 100
        localY = int(y - yBase) // 100
        (mapName, mapWidth, mapHeight) = tip.background.GlobalPositionToSizeInfo(x, y)

        atlas = tip.ui.ExpandedImageBox()
        atlas.SetParent(self)
        atlas.LoadImage(tip.ATLAS_IMAGE.format(mapName))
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
            markX = (float(localX) / (scale * mapWidth * tip.MAP_UNIT) * (scale * imageWidth) * 100
                     - tip.WAYPOINT_HOTSPOT)
            markY = (float(localY) / (scale * mapHeight * tip.MAP_UNIT) * (scale * imageHeight) * 100
                     - tip.WAYPOINT_HOTSPOT)
            mark = tip.ui.AniImageBox()
            mark.SetParent(atlas)
            mark.SetDelay(6)
            for frame in range(1, 8):
                mark.AppendImage(tip.WAYPOINT_IMAGE % frame)
            mark.SetPosition(markX, markY)
            mark.Show()
            self.childrenList.append(mark)
        self.ResizeToolTip()

    def __DragonSoulInfoString(self, dwVnum):
        step = tip.div(dwVnum, 100) % 10
        strength = tip.div(dwVnum, 10) % 10
        if step >= len(tip.DRAGON_SOUL_STEP_KEYS):
            return ""
        stepName = getattr(tip.localeInfo, tip.DRAGON_SOUL_STEP_KEYS[step])
        return stepName + " " + tip.localeInfo.DRAGON_SOUL_STRENGTH(strength)

    def __SetItemTitle(self, itemVnum, varekSlot, attrSlot):
        if tip.localeInfo.IsCANADA() and itemVnum in (72726, 72730):
            self.AppendTextLine(tip.item.GetItemName(), tip.grp.GenerateColor(1.0, 0.7843, 0.0, 1.0))
        elif self.__IsPolymorphItem(itemVnum):
            # Without socket data there is no monster to name: the item's own name stands.
            if varekSlot:
                self.__SetPolymorphItemTitle(varekSlot[0])
            else:
                self.__SetNormalItemTitle()
        elif tip.app.QEL_ENABLE_EVOLUTION_SYSTEM and not isinstance(attrSlot, int) \
                and tip.item.APPLY_EVOLUTION == attrSlot[6][0]:
            evo = attrSlot[6][1]
            EVOLUTION_RARITY_MAP = {
                1: (tip.localeInfo.EVOLUTION_RARITY_1, self.LIGHT_BLUE_COLOR),
                2: (tip.localeInfo.EVOLUTION_RARITY_2, self.ORANGE_COLOR),
                3: (tip.localeInfo.EVOLUTION_RARITY_3, self.YELLOW_COLOR),
                4: (tip.localeInfo.EVOLUTION_RARITY_4, self.GREEN_COLOR),
                5: (tip.localeInfo.EVOLUTION_RARITY_5, self.BLUE_COLOR),
                6: (tip.localeInfo.EVOLUTION_RARITY_6, self.PURPLE_COLOR),
                7: (tip.localeInfo.EVOLUTION_RARITY_7, self.RED_COLOR),
            }
            if evo in EVOLUTION_RARITY_MAP:
                (rarityName, rarityColor) = EVOLUTION_RARITY_MAP[evo]
                self.AppendTextLine(rarityName + " " + tip.item.GetItemName(), rarityColor)
        elif self.__IsAttr(attrSlot):
            self.__SetSpecialItemTitle()
        else:
            self.__SetNormalItemTitle()

    def __IsPolymorphItem(self, itemVnum):
        return 1 if 70103 <= itemVnum <= 70107 else 0

    def __SetPolymorphItemTitle(self, monsterVnum):
        if tip.localeInfo.IsVIETNAM():
            itemName = tip.item.GetItemName() + " " + tip.nonplayer.GetMonsterName(monsterVnum)
        else:
            itemName = tip.nonplayer.GetMonsterName(monsterVnum) + " " + tip.item.GetItemName()
        self.SetTitle(itemName)

    def __SetNormalItemTitle(self):
        if tip.app.QEL_ENABLE_SEND_TARGET_INFO and self.isStone:
            self.SetTitle(tip.item.GetItemName().split("+", 1)[0] + " +0 - +4")
        else:
            self.SetTitle(tip.item.GetItemName())

    def __SetSpecialItemTitle(self):
        self.AppendTextLine(tip.item.GetItemName(), self.SPECIAL_TITLE_COLOR)

    if tip.app.ENABLE_ZUBSHOP_RENEWAL:
        def AppendAttributes(self, attrs):
            attrSlot = list(attrs)
            while len(attrSlot) < tip.player.ATTRIBUTE_SLOT_MAX_NUM:
                attrSlot.append((0, 0))
            self.__AppendAttributeInformation(attrSlot)
