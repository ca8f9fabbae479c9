"""The entry points of the windows that hold items and the item data they fill in of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them
into ItemToolTip right after defining it (so they are ItemToolTip's own, and private names are
mangled as there). Its code reaches the engine modules and every name of _uitooltip_item through the
alias tip, so that a test that replaces one there is seen here too.
"""
import _uitooltip_item as tip


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    def ClearToolTip(self):
        self.isShopItem = False
        self.toolTipWidth = self.TOOL_TIP_WIDTH
        tip.ToolTip.ClearToolTip(self)

    def SetCannotUseItemForceSetDisableColor(self, enable):
        self.bCannotUseItemForceSetDisableColor = enable

    def CanEquip(self):
        # Before the first item there is nothing to grey, and the item table knows no item 0:
        # asking it would fail every line a window appends ahead of the item data.
        if 0 == self.itemVnum:
            return True
        if not tip.item.IsEquipmentVID(self.itemVnum):
            return True

        race = tip.player.GetRace()
        job = tip.chr.RaceToJob(race)
        if job not in self.ANTI_FLAG_DICT:
            return False
        if tip.item.IsAntiFlag(self.ANTI_FLAG_DICT[job]):
            return False

        isMale = tip.chr.RaceToSex(race)
        if isMale and tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_MALE):
            return False
        if not isMale and tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_FEMALE):
            return False

        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_LEVEL == limitType and limitValue > tip.player.GetStatus(tip.player.LEVEL):
                return False
        return True

    def AppendTextLine(self, text, color=tip.ItemToolTip.FONT_COLOR, centerAlign=True):
        if not self.CanEquip() and self.bCannotUseItemForceSetDisableColor:
            color = self.DISABLE_COLOR
        return tip.ToolTip.AppendTextLine(self, text, color, centerAlign)

    # -----------------------------------------------------------------------------------------
    # Entry points of the windows that hold items

    def __ReadSlots(self, varekAt, attributeAt):
        varekSlot = [varekAt(i) for i in range(tip.player.VAREK_SOCKET_MAX_NUM)]
        attrSlot = [attributeAt(i) for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM)]
        return (varekSlot, attrSlot)

    def __ReadPlayerSlots(self, window_type, slotIndex):
        return self.__ReadSlots(lambda i: tip.player.GetItemVarekSocket(window_type, slotIndex, i),
                                lambda i: tip.player.GetItemAttribute(window_type, slotIndex, i))

    def SetInventoryItem(self, slotIndex, window_type=tip.player.INVENTORY):
        itemVnum = tip.player.GetItemIndex(window_type, slotIndex)
        if 0 == itemVnum:
            self.HideToolTip()
            return

        self.ClearToolTip()
        if tip.shop.IsOpen() and not tip.shop.IsPrivateShop():
            tip.item.SelectItem(itemVnum)
            if tip.app.ENABLE_CHEQUE_SYSTEM:
                self.AppendTextLine(tip.localeInfo.CHEQUE_SYSTEM_SELL_PRICE,
                                    tip.grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendSellingPrice(tip.player.GetISellItemPrice(window_type, slotIndex))

        (varekSlot, attrSlot) = self.__ReadPlayerSlots(window_type, slotIndex)
        if tip.app.QEL_ENABLE_ITEMSHOP_FLAG:
            flags = tip.player.GetItemFlags(window_type, slotIndex)
            antiFlags = tip.player.GetItemAntiFlags(window_type, slotIndex)
            self.AddItemData(itemVnum, varekSlot, attrSlot, 0, 0, window_type, slotIndex, flags, antiFlags)
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot, 0, 0, window_type, slotIndex)

    def SetShopItem(self, slotIndex):
        if tip.app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
            self.lastSlotIndex = slotIndex

        itemVnum = tip.shop.GetItemID(slotIndex)
        if itemVnum <= 0:
            return

        price = tip.shop.GetItemPrice(slotIndex)
        if tip.app.ENABLE_CHEQUE_SYSTEM:
            # The shop module prices slots in cheques only in builds with the cheque switch on.
            cheque = getattr(tip.shop, "GetItemCheque")(slotIndex)

        self.ClearToolTip()
        self.isShopItem = True

        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: tip.shop.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: tip.shop.GetItemAttribute(slotIndex, i))
        self.AddItemData(itemVnum, varekSlot, attrSlot)

        if tip.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.CHEQUE_SYSTEM_SELL_PRICE,
                                tip.grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendCheque(cheque)
            self.AppendPrice(price)
        else:
            self.AppendPrice(price)

        if tip.app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
            self.AppendSpace(5)
            for i in range(10):
                (priceVnum, count) = tip.shop.GetBuyWithItem(slotIndex, i)
                if priceVnum > 0:
                    self.AppendPriceTextLine(count, priceVnum)

    if tip.app.QEL_ENABLE_ITEM_BULK_DELETE_SELL:
        def SetDeleteItem(self, invenType, invenPos, index):
            itemVnum = tip.player.GetItemIndex(invenType, invenPos)
            if 0 == itemVnum:
                return

            self.ClearToolTip()
            (varekSlot, attrSlot) = self.__ReadPlayerSlots(invenType, invenPos)
            self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetShopItemBySecondaryCoin(self, slotIndex):
        itemVnum = tip.shop.GetItemID(slotIndex)
        if 0 == itemVnum:
            return

        price = tip.shop.GetItemPrice(slotIndex)
        self.ClearToolTip()
        self.isShopItem = True
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: tip.shop.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: tip.shop.GetItemAttribute(slotIndex, i))
        self.AddItemData(itemVnum, varekSlot, attrSlot)
        self.AppendPriceBySecondaryCoin(price)

    def __SetExchangeItem(self, slotIndex, vnumOf, varekOf, attributeOf, side):
        itemVnum = vnumOf(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: varekOf(slotIndex, i), lambda i: attributeOf(slotIndex, i))
        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot,
                             transmutation=tip.exchange.GetItemTransmutation(slotIndex, side))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetExchangeOwnerItem(self, slotIndex):
        self.__SetExchangeItem(
            slotIndex,
            tip.exchange.GetItemVnumFromSelf,
            tip.exchange.GetItemVarekSocketFromSelf,
            tip.exchange.GetItemAttributeFromSelf,
            1)

    def SetExchangeTargetItem(self, slotIndex):
        self.__SetExchangeItem(
            slotIndex,
            tip.exchange.GetItemVnumFromTarget,
            tip.exchange.GetItemVarekSocketFromTarget,
            tip.exchange.GetItemAttributeFromTarget,
            0)

    def SetPrivateShopBuilderItem(self, invenType, invenPos, privateShopSlotIndex):
        itemVnum = tip.player.GetItemIndex(invenType, invenPos)
        if 0 == itemVnum:
            return

        tip.item.SelectItem(itemVnum)
        self.ClearToolTip()
        if tip.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(tip.localeInfo.CHEQUE_SYSTEM_SELL_PRICE,
                                tip.grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            # The shop module keeps cheque amounts only in builds with the cheque switch on.
            self.AppendSellingCheque(getattr(tip.shop, "GetPrivateShopItemCheque")(invenType, invenPos))
        self.AppendSellingPrice(tip.shop.GetPrivateShopItemPrice(invenType, invenPos))

        (varekSlot, attrSlot) = self.__ReadPlayerSlots(invenType, invenPos)
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    def __AppendStorageNotes(self, checkoutText):
        if tip.app.QEL_ENABLE_CHECKINOUT:
            self.AppendSpace(8)
            self.AppendTextLine(checkoutText)
        if tip.app.ENABLE_ZUBSHOP_RENEWAL:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.ZUBRAK_INFO)

    def SetSafeBoxItem(self, slotIndex):
        itemVnum = tip.safebox.GetItemID(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: tip.safebox.GetItemVarekSocket(slotIndex, i),
                                                 lambda i: tip.safebox.GetItemAttribute(slotIndex, i))
        flags = tip.safebox.GetItemFlags(slotIndex)
        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot, flags,
                             transmutation=tip.safebox.GetItemTransmutation(slotIndex))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot, flags)
        self.__AppendStorageNotes(tip.localeInfo.TOOLTIP_SAFEBOX_CHECKOUT)

    def SetMallItem(self, slotIndex):
        itemVnum = tip.safebox.GetMallItemID(slotIndex)
        if 0 == itemVnum:
            return

        self.ClearToolTip()
        (varekSlot, attrSlot) = self.__ReadSlots(lambda i: tip.safebox.GetMallItemVarekSocket(slotIndex, i),
                                                 lambda i: tip.safebox.GetMallItemAttribute(slotIndex, i))
        if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
            self.AddItemData(itemVnum, varekSlot, attrSlot,
                             transmutation=tip.safebox.GetMallItemTransmutation(slotIndex))
        else:
            self.AddItemData(itemVnum, varekSlot, attrSlot)
        self.__AppendStorageNotes(tip.localeInfo.TOOLTIP_MALL_CHECKOUT)

    def SetItemToolTip(self, itemVnum):
        self.ClearToolTip()
        varekSlot = [0] * tip.player.VAREK_SOCKET_MAX_NUM
        attrSlot = [(0, 0)] * tip.player.ATTRIBUTE_SLOT_MAX_NUM
        self.AddItemData(itemVnum, varekSlot, attrSlot)

    def SetSwitchBotItem(self, vnum):
        """The prototype of the item the switchbot works on; the caller clears and shows the board."""
        self.itemVnum = vnum
        tip.item.SelectItem(vnum)
        itemName = tip.item.GetItemName()
        itemType = tip.item.GetItemType()
        itemSubType = tip.item.GetItemSubType()
        weaponData = None
        armorData = None
        if tip.item.ITEM_TYPE_WEAPON == itemType:
            weaponData = (
                tip.item.GetValue(3),
                tip.item.GetValue(4),
                tip.item.GetValue(5),
                tip.item.GetValue(1),
                tip.item.GetValue(2),
                itemSubType)
        elif tip.item.ITEM_TYPE_ARMOR == itemType:
            armorData = (tip.item.GetValue(1), tip.item.GetValue(5) * 2, tip.item.GetValue(0))
        applies = self.__SwitchBotApplies()

        self.AppendTextLine(itemName, self.SPECIAL_TITLE_COLOR)
        self.AppendSpace(5)
        if weaponData is not None:
            self.__AppendSwitchBotWeaponLines(*weaponData)
        elif armorData is not None:
            self.__AppendSwitchBotArmourLines(*armorData)
        for (affectString, color) in applies:
            self.AppendTextLine(affectString, color)
        self.AppendSpace(5)
        self.AppendDescription(tip.localeInfo.SWITCHBOT_ACTIVE, 26, self.POSITIVE_COLOR)

    def __SwitchBotApplies(self):
        applies = []
        for i in range(tip.item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = tip.item.GetAffect(i)
            if 0 == affectType or 0 == affectValue:
                continue
            if tip.app.ENABLE_ACCE_COSTUME_SYSTEM and tip.item.APPLY_ACCEDRAIN_RATE == affectType:
                continue
            if tip.app.ENABLE_MOUNT_COSTUME_SYSTEM and tip.item.APPLY_MOUNT == affectType:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                applies.append((affectString, self.GetChangeTextLineColor(affectValue)))
        return applies

    def __AppendSwitchBotWeaponLines(self, minPower, maxPower, addPower, minMagic, maxMagic, subType):
        attackLines = []
        if maxPower > minPower:
            attackLines.append(
                tip.localeInfo.TOOLTIP_ITEM_ATT_POWER %
                (minPower + addPower, maxPower + addPower))
        elif minPower > 0:
            attackLines.append(tip.localeInfo.TOOLTIP_ITEM_ATT_POWER_ONE_ARG % (minPower + addPower))
        magicLines = []
        if minMagic > 0 or maxMagic > 0:
            if maxMagic > minMagic:
                magicLines.append(
                    tip.localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER %
                    (minMagic + addPower, maxMagic + addPower))
            else:
                magicLines.append(
                    tip.localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER_ONE_ARG %
                    (minMagic + addPower))
        ordered = magicLines + attackLines if tip.item.WEAPON_FAN == subType else attackLines + magicLines
        for text in ordered:
            self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendSwitchBotArmourLines(self, defGrade, defBonus, magicDef):
        if defGrade > 0:
            self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                self.GetChangeTextLineColor(defGrade))
        if magicDef > 0:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER %
                magicDef, self.GetChangeTextLineColor(magicDef))

    def SetItemToolTipWiki(self, itemVnum):
        self.itemVnum = itemVnum
        tip.item.SelectItem(itemVnum)
        varekSlot = [0] * tip.player.VAREK_SOCKET_MAX_NUM
        attrSlot = [(0, 0)] * tip.player.ATTRIBUTE_SLOT_MAX_NUM

        # A fresh item of the encyclopedia: its time counted from now.
        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                varekSlot[0] = limitValue
            elif limitType in (tip.item.LIMIT_REAL_TIME, tip.item.LIMIT_REAL_TIME_START_FIRST_USE):
                varekSlot[0] = tip.app.GetGlobalTimeStamp() + limitValue

        self.SetTitle(tip.item.GetItemName())
        self.AppendDescription(tip.item.GetItemDescription(), 26)
        self.AppendDescription(tip.item.GetItemSummary(), 26, self.CONDITION_COLOR)
        self.__AppendAffectInformation()
        self.__AppendAttributeInformation(attrSlot)
        self.AppendWearableInformation()

        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_REAL_TIME == limitType:
                if varekSlot[0] > 0:
                    self.AppendMallItemLastTime(varekSlot[0])
                break
        self.ShowToolTip()

    if tip.app.QEL_ENABLE_SEND_TARGET_INFO:
        def SetItemToolTipStone(self, itemVnum, srvAntiFlag=0):
            self.itemVnum = itemVnum
            tip.item.SelectItem(itemVnum)
            itemType = tip.item.GetItemType()
            itemDesc = tip.item.GetItemDescription()
            itemSummary = tip.item.GetItemSummary()
            varekSlot = [0, 0]

            self.__AdjustMaxWidth(0, itemDesc)
            # Every grade of one stone kind gets the same title: the name before its grade.
            realName = tip.item.GetItemName().split("+", 1)[0]
            self.SetTitle(realName + " +0 - +4")
            self.AppendDescription(itemDesc, 26)
            self.AppendDescription(itemSummary, 26, self.CONDITION_COLOR)

            if tip.item.ITEM_TYPE_VAREK == itemType:
                self.AppendVarekInformation()
                self.AppendVarekWearInformation()

            for i in range(tip.item.LIMIT_MAX_NUM):
                (limitType, limitValue) = tip.item.GetLimit(i)
                if tip.item.LIMIT_REAL_TIME_START_FIRST_USE == limitType:
                    self.AppendRealTimeStartFirstUseLastTime(tip.item, varekSlot, i)
                elif tip.item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                    self.AppendTimerBasedOnWearLastTime(varekSlot)

            if tip.app.QEL_ENABLE_ITEMSHOP_FLAG:
                self.AppendAntiFlagInformation(srvAntiFlag)
            else:
                self.AppendAntiFlagInformation()
            self.ShowToolTip()

    if tip.app.QEL_ENABLE_NPC_ITEM_EXCHANGE:
        def AppendPriceTextLine(self, price, priceVnum):
            if priceVnum <= 0:
                return

            tip.item.SelectItem(priceVnum)
            heldCount = tip.player.GetItemCountByVnum(priceVnum)
            countText = "%sx " % tip.localeInfo.NumberToStringDotted(price)
            nameText = tip.item.GetItemName()
            heldText = " (%s)" % tip.localeInfo.NumberToStringDotted(heldCount)

            measure = tip.ui.TextLine()
            measure.SetFontName(self.defFontName)
            widths = []
            for text in (countText, nameText, heldText):
                measure.SetText(text)
                widths.append(measure.GetTextSize()[0])
            (w1, w2, w3) = widths
            totalWidth = w1 + 5 + 32 + 5 + w2 + w3

            row = tip.ui.Window()
            row.SetParent(self)
            row.SetPosition((self.toolTipWidth - totalWidth) // 2, self.toolTipHeight)
            row.SetSize(totalWidth, 40)
            row.Show()

            countLine = self.__NewPriceTextLine(row, countText, 0)
            countLine.SetPackedFontColor(self.FONT_COLOR)
            countLine.Show()

            icon = tip.ui.ImageBox()
            icon.SetParent(row)
            icon.LoadImage(tip.item.GetIconImageFileName())
            icon.SetPosition(w1 + 5, 4)
            icon.Show()

            nameLine = self.__NewPriceTextLine(row, nameText, w1 + 5 + 32 + 5)
            nameLine.SetPackedFontColor(self.FONT_COLOR)
            nameLine.Show()

            heldLine = self.__NewPriceTextLine(row, heldText, w1 + 5 + 32 + 5 + w2)
            heldLine.SetPackedFontColor(tip.PRICE_HELD_ENOUGH_COLOR if heldCount >=
                                        price else tip.PRICE_HELD_SHORT_COLOR)
            heldLine.Show()

            self.toolTipHeight += 35
            self.childrenList.extend((row, icon, countLine, nameLine, heldLine))
            self.ResizeToolTip()
            self.AppendSpace(2)

        def __NewPriceTextLine(self, row, text, x):
            textLine = tip.ui.TextLine()
            textLine.SetParent(row)
            textLine.SetFontName(self.defFontName)
            textLine.SetOutline()
            textLine.SetPosition(x, 10)
            textLine.SetText(text)
            return textLine

    if tip.app.ENABLE_ACCE_COSTUME_SYSTEM:
        def SetAcceResultItem(self, slotIndex, window_type=tip.player.INVENTORY):
            (itemVnum, minAbs, maxAbs) = tip.acce.GetResultItem()
            if not itemVnum:
                return

            self.ClearToolTip()
            (varekSlot, attrSlot) = self.__ReadPlayerSlots(window_type, slotIndex)

            tip.item.SelectItem(itemVnum)
            itemType = tip.item.GetItemType()
            itemSubType = tip.item.GetItemSubType()
            if itemType != tip.item.ITEM_TYPE_COSTUME and itemSubType != tip.item.COSTUME_TYPE_ACCE:
                return

            absChance = maxAbs
            itemDesc = tip.item.GetItemDescription()
            self.__AdjustMaxWidth(attrSlot, itemDesc)
            self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
            self.AppendDescription(itemDesc, 35)
            self.AppendDescription(tip.item.GetItemSummary(), 35, self.CONDITION_COLOR)
            self.__AppendLimitInformation()

            if minAbs == maxAbs:
                self.AppendTextLine(tip.localeInfo.ACCE_ABSORB_CHANCE % minAbs, self.CONDITION_COLOR)
            else:
                self.AppendTextLine(tip.localeInfo.ACCE_ABSORB_CHANCE2 % (minAbs, maxAbs), self.CONDITION_COLOR)

            absorbedVnum = int(varekSlot[tip.acce.ABSORBED_SOCKET])
            if absorbedVnum != 0:
                self.__AppendAbsorbedItem(absorbedVnum, absChance)

            tip.item.SelectItem(itemVnum)
            self.__AppendAttributeInformation(attrSlot, absChance)
            self.AppendWearableInformation()
            self.ShowToolTip()

        def __AppendAbsorbedItem(self, absorbedVnum, absChance):
            tip.item.SelectItem(absorbedVnum)
            absorbedType = tip.item.GetItemType()
            if tip.item.ITEM_TYPE_WEAPON == absorbedType:
                if tip.item.WEAPON_FAN == tip.item.GetItemSubType():
                    self.__AppendMagicAttackInfo(absChance)
                    tip.item.SelectItem(absorbedVnum)
                    self.__AppendAttackPowerInfo(absChance)
                else:
                    self.__AppendAttackPowerInfo(absChance)
                    tip.item.SelectItem(absorbedVnum)
                    self.__AppendMagicAttackInfo(absChance)
            elif tip.item.ITEM_TYPE_ARMOR == absorbedType:
                defGrade = self.CalcAcceValue(tip.item.GetValue(1), absChance)
                defBonus = self.CalcAcceValue(tip.item.GetValue(5) * 2, absChance)
                if defGrade > 0:
                    self.AppendSpace(5)
                    self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_DEF_GRADE % (defGrade + defBonus),
                                        self.GetChangeTextLineColor(defGrade))
                tip.item.SelectItem(absorbedVnum)
                self.__AppendMagicDefenceInfo(absChance)

            tip.item.SelectItem(absorbedVnum)
            for i in range(tip.item.ITEM_APPLY_MAX_NUM):
                (affectType, affectValue) = tip.item.GetAffect(i)
                affectValue = self.CalcAcceValue(affectValue, absChance)
                affectString = self.__GetAffectString(affectType, affectValue)
                if self.__AcceBonusShown(affectString, affectValue):
                    self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))
                tip.item.SelectItem(absorbedVnum)

        def SetAcceResultAbsItem(self, slotIndex1, slotIndex2, window_type=tip.player.INVENTORY):
            itemVnumAcce = tip.player.GetItemIndex(window_type, slotIndex1)
            itemVnumTarget = tip.player.GetItemIndex(window_type, slotIndex2)
            if not itemVnumAcce or not itemVnumTarget:
                return

            self.ClearToolTip()
            tip.item.SelectItem(itemVnumAcce)
            itemType = tip.item.GetItemType()
            itemSubType = tip.item.GetItemSubType()
            if itemType != tip.item.ITEM_TYPE_COSTUME and itemSubType != tip.item.COSTUME_TYPE_ACCE:
                return

            varekSlot = [tip.player.GetItemVarekSocket(window_type, slotIndex1, i)
                         for i in range(tip.player.VAREK_SOCKET_MAX_NUM)]
            attrSlot = [tip.player.GetItemAttribute(window_type, slotIndex2, i)
                        for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM)]

            itemDesc = tip.item.GetItemDescription()
            self.__AdjustMaxWidth(attrSlot, itemDesc)
            self.__SetItemTitle(itemVnumAcce, varekSlot, attrSlot)
            self.AppendDescription(itemDesc, 35)
            self.AppendDescription(tip.item.GetItemSummary(), 35, self.CONDITION_COLOR)
            tip.item.SelectItem(itemVnumAcce)
            self.__AppendLimitInformation()

            absChance = varekSlot[tip.acce.ABSORPTION_SOCKET]
            self.AppendTextLine(tip.localeInfo.ACCE_ABSORB_CHANCE % absChance, self.CONDITION_COLOR)

            self.__AppendAbsorbedItem(itemVnumTarget, absChance)

            tip.item.SelectItem(itemVnumTarget)
            for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM):
                (affectType, affectValue) = attrSlot[i]
                if 0 == affectValue:
                    continue
                affectValue = self.CalcAcceValue(affectValue, absChance)
                affectString = self.__GetAffectString(affectType, affectValue)
                if self.__AcceBonusShown(affectString, affectValue):
                    self.AppendTextLine(affectString, self.__GetAttributeColor(i, affectValue))
                tip.item.SelectItem(itemVnumTarget)

            tip.item.SelectItem(itemVnumAcce)
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.NORMAL_COLOR)

            tip.item.SelectItem(itemVnumAcce)
            flags = [
                tip.item.ITEM_ANTIFLAG_WARRIOR,
                tip.item.ITEM_ANTIFLAG_ASSASSIN,
                tip.item.ITEM_ANTIFLAG_SURA,
                tip.item.ITEM_ANTIFLAG_SHAMAN]
            if tip.app.ENABLE_WOLFMAN_CHARACTER:
                flags.append(getattr(tip.item, "ITEM_ANTIFLAG_WOLFMAN"))
            flagList = [not tip.item.IsAntiFlag(flag) for flag in flags]
            characterNames = ""
            for i in range(self.CHARACTER_COUNT):
                if flagList[i]:
                    characterNames += " " + self.CHARACTER_NAMES[i]
            self.AppendTextLine(characterNames, self.NORMAL_COLOR, True).SetFeather()

            tip.item.SelectItem(itemVnumAcce)
            if tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_MALE):
                self.AppendTextLine(tip.localeInfo.FOR_FEMALE, self.NORMAL_COLOR, True).SetFeather()
            if tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_FEMALE):
                self.AppendTextLine(tip.localeInfo.FOR_MALE, self.NORMAL_COLOR, True).SetFeather()
            self.ShowToolTip()

        def __AcceBonusShown(self, affectString, affectValue):
            if not affectString:
                return False
            if tip.app.USE_ACCE_ABSORB_WITH_NO_NEGATIVE_BONUS:
                return affectValue > 0
            return affectValue != 0

        def CalcAcceValue(self, value, abs):
            if not value:
                return 0
            share = tip.round_half_away(value * abs) / 100.0 - 0.5
            result = int(share) + 1 if share > 0 else int(share)
            if result <= 0 and value > 0:
                result = 1
            return result

    # -----------------------------------------------------------------------------------------
    # The item data of one item

    def AddItemData(
        self,
        itemVnum,
        varekSlot,
        attrSlot=0,
        flags=0,
        unbindTime=0,
        window_type=tip.player.INVENTORY,
        slotIndex=-1,
        srv_flag=0,
        srv_antiflag=0,
        transmutation=0,
    ):
        self.itemVnum = itemVnum
        self.itemTransmutation = transmutation
        if 0 == itemVnum:
            return

        tip.item.SelectItem(itemVnum)
        itemType = tip.item.GetItemType()
        itemSubType = tip.item.GetItemSubType()
        if self.__AppendSpecialItem(itemVnum, varekSlot, window_type, slotIndex, srv_flag, srv_antiflag):
            return
        itemDesc = tip.item.GetItemDescription()
        itemSummary = tip.item.GetItemSummary()

        isCostumeItem = bool(
            tip.app.ENABLE_COSTUME_SYSTEM and tip.item.ITEM_TYPE_COSTUME == itemType)
        self.__AdjustMaxWidth(attrSlot, itemDesc)
        self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
        showedRTPreview = False
        if (tip.app.QEL_ENABLE_RENDER_TARGET_TOOLTIP and self.followFlag
                and tip.systemSetting.GetRenderTargetPreview()
                and tip.uirendertarget.IsCanShowItems(itemVnum)):
            self.AppendRenderTargetPreview(itemVnum)
            # Also when the class may not use the item: the hair picture stays away either way.
            showedRTPreview = True
        if not showedRTPreview and self.__IsHair(itemVnum):
            self.__AppendHairIcon(itemVnum)
        self.AppendDescription(itemDesc, 35)
        self.AppendDescription(itemSummary, 35, self.CONDITION_COLOR)
        self.__AppendHeadHints(itemVnum, window_type, slotIndex)

        self.__AppendItemKind(itemVnum, itemType, itemSubType, varekSlot, attrSlot, isCostumeItem, window_type,
                              slotIndex)

        # The socket lines leave the last stone or material selected; the limit timers below
        # describe the item itself.
        tip.item.SelectItem(itemVnum)
        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_REAL_TIME_START_FIRST_USE == limitType:
                self.AppendRealTimeStartFirstUseLastTime(tip.item, varekSlot, i)
            elif tip.item.LIMIT_TIMER_BASED_ON_WEAR == limitType:
                self.AppendTimerBasedOnWearLastTime(varekSlot)

        self.__CloseItemData(window_type, itemVnum, varekSlot, slotIndex, srv_flag, srv_antiflag)

    def AddItemData_Offline(self, itemVnum, itemDesc, itemSummary, varekSlot, attrSlot):
        """The head of an item's tooltip from the caller's texts: its title, a hair item's picture,
        the given description and summary, on a board wide enough for them."""
        # The caller has selected the item; the tooltip keeps nothing of it.
        self.__AdjustMaxWidth(attrSlot, itemDesc)
        self.__SetItemTitle(itemVnum, varekSlot, attrSlot)
        if self.__IsHair(itemVnum):
            self.__AppendHairIcon(itemVnum)
        self.AppendDescription(itemDesc, 35)
        self.AppendDescription(itemSummary, 35, self.CONDITION_COLOR)
