"""The sockets, the varek stones and the potions of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them
into ItemToolTip right after defining it (so they are ItemToolTip's own, and private names are
mangled as there). Its code reaches the engine modules and every name of _uitooltip_item through the
alias tip, so that a test that replaces one there is seen here too.
"""
import _uitooltip_item as tip


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Socket stones and sockets

    def AppendVarekInformation(self):
        if not tip.constInfo.ENABLE_FULLSTONE_DETAILS:
            return
        for i in range(tip.item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = tip.item.GetAffect(i)
            affectString = self.__GetAffectString(affectType, affectValue)
            if not affectString:
                continue
            self.AppendSpace(5)
            self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))

    def AppendVarekWearInformation(self):
        self.AppendSpace(5)
        self.AppendTextLine(tip.localeInfo.TOOLTIP_SOCKET_REFINABLE_ITEM, self.NORMAL_COLOR)

        flagList = (
            tip.item.WEARABLE_BODY,
            tip.item.WEARABLE_HEAD,
            tip.item.WEARABLE_FOOTS,
            tip.item.WEARABLE_WRIST,
            tip.item.WEARABLE_WEAPON,
            tip.item.WEARABLE_NECK,
            tip.item.WEARABLE_EAR,
            tip.item.WEARABLE_UNIQUE,
            tip.item.WEARABLE_SHIELD,
            tip.item.WEARABLE_ARROW)
        wearNames = ""
        for i in range(self.WEAR_COUNT):
            if tip.item.IsWearableFlag(flagList[i]):
                wearNames += "  " + self.WEAR_NAMES[i]

        textLine = tip.ui.TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(self.defFontName)
        textLine.SetPosition(self.toolTipWidth // 2, self.toolTipHeight)
        textLine.SetHorizontalAlignCenter()
        textLine.SetPackedFontColor(self.NORMAL_COLOR)
        textLine.SetText(wearNames)
        textLine.Show()
        self.childrenList.append(textLine)

        self.toolTipHeight += self.TEXT_LINE_HEIGHT
        self.ResizeToolTip()

    def GetVarekSocketType(self, number):
        if number in (
            tip.player.VAREK_SOCKET_TYPE_NONE,
            tip.player.VAREK_SOCKET_TYPE_SILVER,
            tip.player.VAREK_SOCKET_TYPE_GOLD,
        ):
            return number

        tip.item.SelectItem(number)
        subType = tip.item.GetItemSubType()
        if tip.item.VAREK_NORMAL == subType:
            return tip.player.VAREK_SOCKET_TYPE_SILVER
        if tip.item.VAREK_GOLD == subType:
            return tip.player.VAREK_SOCKET_TYPE_GOLD

        useType = tip.item.GetUseType(number)
        if useType in ("USE_PUT_INTO_ACCESSORY_SOCKET", "USE_PUT_INTO_RING_SOCKET", "USE_PUT_INTO_BELT_SOCKET"):
            return tip.player.VAREK_SOCKET_TYPE_SILVER
        return tip.player.VAREK_SOCKET_TYPE_NONE

    def GetVarekItemIndex(self, number):
        if number in (tip.player.VAREK_SOCKET_TYPE_SILVER, tip.player.VAREK_SOCKET_TYPE_GOLD):
            return 0
        return number

    def __AppendVarekSlotInfo(self, varekSlot):
        if self.__AppendVarekSlotInfo_IsEmptySlotList(varekSlot):
            return
        for i in range(tip.player.VAREK_SOCKET_MAX_NUM):
            self.__AppendVarekSlotInfo_AppendVarekSocketData(i, varekSlot[i])

    def __AppendVarekSlotInfo_IsEmptySlotList(self, varekSlot):
        if 0 == varekSlot:
            return 1
        for i in range(tip.player.VAREK_SOCKET_MAX_NUM):
            varekSlotData = varekSlot[i]
            if 0 != self.GetVarekSocketType(varekSlotData) and 0 != self.GetVarekItemIndex(varekSlotData):
                return 0
        return 1

    def __NewSocketTextLine(self, color):
        textLine = tip.ui.TextLine()
        textLine.SetParent(self)
        textLine.SetFontName(self.defFontName)
        textLine.SetPackedFontColor(color)
        textLine.SetOutline()
        textLine.SetFeather()
        textLine.Show()
        return textLine

    def __AppendSocketExtraLine(self, text, color, yOffset):
        textLine = self.__NewSocketTextLine(color)
        textLine.SetPosition(50, self.toolTipHeight + yOffset)
        textLine.SetText(text)
        self.childrenList.append(textLine)
        self.toolTipHeight += 18

    def __AppendVarekSlotInfo_AppendVarekSocketData(self, index, varekSlotData, custumAffectString="",
                                                    custumAffectString2="", custumAffectString3="", leftTime=0,
                                                    accessoryMtrlVnum=0):
        slotType = self.GetVarekSocketType(varekSlotData)
        itemIndex = self.GetVarekItemIndex(varekSlotData)
        if 0 == slotType:
            return

        self.AppendSpace(5)
        arabic = tip.localeInfo.IsARABIC()

        slotImage = tip.ui.ImageBox()
        slotImage.SetParent(self)
        slotImage.Show()

        nameTextLine = self.__NewSocketTextLine(self.NORMAL_COLOR)
        self.childrenList.append(nameTextLine)

        if tip.player.VAREK_SOCKET_TYPE_SILVER == slotType:
            slotImage.LoadImage(tip.VAREK_SLOT_SILVER_IMAGE)
        elif tip.player.VAREK_SOCKET_TYPE_GOLD == slotType:
            slotImage.LoadImage(tip.VAREK_SLOT_GOLD_IMAGE)
        self.childrenList.append(slotImage)

        if arabic:
            slotImage.SetPosition(self.toolTipWidth - slotImage.GetWidth() - 9, self.toolTipHeight - 1)
            nameTextLine.SetPosition(self.toolTipWidth - 50, self.toolTipHeight + 2)
        else:
            slotImage.SetPosition(9, self.toolTipHeight - 1)
            nameTextLine.SetPosition(50, self.toolTipHeight + 2)

        varekImage = tip.ui.ImageBox()
        varekImage.SetParent(self)
        varekImage.Show()
        self.childrenList.append(varekImage)

        if itemIndex:
            self.__AppendFilledSocket(itemIndex, varekImage, nameTextLine, arabic,
                                      (custumAffectString, custumAffectString2, custumAffectString3), leftTime)
        else:
            nameTextLine.SetText(tip.localeInfo.TOOLTIP_SOCKET_EMPTY)
            if tip.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE and accessoryMtrlVnum > 0:
                tip.item.SelectItem(accessoryMtrlVnum)
                gemName = tip.item.GetItemName()
                if gemName:
                    self.__AppendSocketExtraLine(
                        "|cffFFC800" +
                        gemName +
                        "|r " +
                        tip.localeInfo.ACCESSORY_SOCKET_AVAILABLE,
                        self.NORMAL_COLOR,
                        17)

        self.toolTipHeight += 35
        self.ResizeToolTip()

    def __AppendFilledSocket(self, itemIndex, varekImage, nameTextLine, arabic, customTexts, leftTime):
        tip.item.SelectItem(itemIndex)
        try:
            varekImage.LoadImage(tip.item.GetIconImageFileName())
        except Exception:
            tip.dbg.TraceError("ItemToolTip.__AppendVarekSocketData() - Failed to find image file %d:%s"
                               % (itemIndex, tip.item.GetIconImageFileName()))

        nameTextLine.SetText(tip.item.GetItemName())

        affectTextLine = self.__NewSocketTextLine(self.POSITIVE_COLOR)
        if arabic:
            varekImage.SetPosition(self.toolTipWidth - varekImage.GetWidth() - 10, self.toolTipHeight)
            affectTextLine.SetPosition(self.toolTipWidth - 50, self.toolTipHeight + 18)
        else:
            varekImage.SetPosition(10, self.toolTipHeight)
            affectTextLine.SetPosition(50, self.toolTipHeight + 18)

        isErrorStone = itemIndex == tip.constInfo.ERROR_VAREK_STONE
        if customTexts[0]:
            affectTextLine.SetText(customTexts[0])
        elif not isErrorStone:
            affectString = self.__GetAffectString(*tip.item.GetAffect(0))
            if affectString:
                affectTextLine.SetText(affectString)
        else:
            affectTextLine.SetText(tip.localeInfo.TOOLTIP_APPLY_NOAFFECT)
        self.childrenList.append(affectTextLine)

        for position in (1, 2):
            text = customTexts[position]
            if tip.constInfo.ENABLE_FULLSTONE_DETAILS and not text and not isErrorStone:
                text = self.__GetAffectString(*tip.item.GetAffect(position))
            if text:
                self.__AppendSocketExtraLine(text, self.POSITIVE_COLOR, 36)

        if leftTime:
            self.__AppendSocketExtraLine(
                tip.localeInfo.LEFT_TIME +
                ": " +
                tip.localeInfo.SecondToDHM(leftTime),
                self.POSITIVE_COLOR,
                36)

    def __AppendAccessoryVarekSlotInfo(self, varekSlot, mtrlVnum):
        oreUpdate = tip.app.QEL_ENABLE_ACCESSORY_ORE_UPDATE
        ACCESSORY_SOCKET_MAX_SIZE = 4 if oreUpdate else 3

        cur = min(varekSlot[0], ACCESSORY_SOCKET_MAX_SIZE)
        end = min(varekSlot[1], ACCESSORY_SOCKET_MAX_SIZE)

        affects = [tip.item.GetAffect(i) for i in range(3)]
        affectLists = [self.__AccessoryAffectList(affectValue, oreUpdate) for (affectType, affectValue) in affects]

        noTime = oreUpdate and len(varekSlot) > 3 and 1 == varekSlot[3]
        mtrlList = [mtrlVnum] * max(cur, 0) + [tip.player.VAREK_SOCKET_TYPE_SILVER] * max(end - cur, 0)
        for mtrlPos, mtrl in enumerate(mtrlList):
            affectStrings = []
            for (affectType, affectValue), affectList in zip(affects, affectLists):
                increment = affectList[mtrlPos + 1] - affectList[mtrlPos]
                affectStrings.append(self.__GetAffectString(affectType, increment))

            leftTime = 0
            if cur == mtrlPos + 1 and not noTime:
                leftTime = varekSlot[2]

            self.__AppendVarekSlotInfo_AppendVarekSocketData(mtrlPos, mtrl, affectStrings[0], affectStrings[1],
                                                             affectStrings[2], leftTime, mtrlVnum)

    @staticmethod
    def __AccessoryAffectList(value, oreUpdate):
        shares = (10, 20, 30, 50) if oreUpdate else (10, 20, 40)
        return [0] + [max(tip.div(value * share, 100), minimum) for minimum, share in enumerate(shares, 1)]

    # -----------------------------------------------------------------------------------------
    # Potions and affect items

    def __AppendPotionInformation(self):
        self.AppendSpace(5)
        (healHP, healSP, cure, healHPPercent, healSPPercent) = [tip.item.GetValue(i) for i in range(5)]
        if healHP > 0:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_POTION_PLUS_HP_POINT %
                healHP, self.GetChangeTextLineColor(healHP))
        if healSP > 0:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_POTION_PLUS_SP_POINT %
                healSP, self.GetChangeTextLineColor(healSP))
        if cure != 0:
            self.AppendTextLine(tip.localeInfo.TOOLTIP_POTION_CURE)
        if healHPPercent > 0:
            self.AppendTextLine(tip.localeInfo.TOOLTIP_POTION_PLUS_HP_PERCENT % healHPPercent,
                                self.GetChangeTextLineColor(healHPPercent))
        if healSPPercent > 0:
            self.AppendTextLine(tip.localeInfo.TOOLTIP_POTION_PLUS_SP_PERCENT % healSPPercent,
                                self.GetChangeTextLineColor(healSPPercent))

    def __AppendAbilityPotionInformation(self):
        self.AppendSpace(5)
        abilityType = tip.item.GetValue(0)
        time = tip.item.GetValue(1)
        point = tip.item.GetValue(2)

        if tip.item.APPLY_ATT_SPEED == abilityType:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_POTION_PLUS_ATTACK_SPEED %
                point, self.GetChangeTextLineColor(point))
        elif tip.item.APPLY_MOV_SPEED == abilityType:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_POTION_PLUS_MOVING_SPEED %
                point, self.GetChangeTextLineColor(point))

        if time > 0:
            self.AppendTextLine(tip._DurationText(time))

    if tip.app.QEL_ENABLE_AFFECT_POTION:
        def __AppendAbilityPotionInformation_USE(self):
            self.AppendSpace(5)
            affectType = tip.item.GetValue(1)
            time = tip.item.GetValue(3)
            affectValue = tip.item.GetValue(2)

            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendSpace(5)
                self.AppendTextLine(affectString, self.POSITIVE_COLOR)

            for (extraType, extraValue) in tip.uitooltip.QEL_AFFECT_EXTRA_BONUSES_TOOLTIP.get(tip.item.GetValue(0), ()):
                extraString = self.__GetAffectString(extraType, extraValue)
                if extraString:
                    self.AppendTextLine(extraString, self.POSITIVE_COLOR)

            if time > 0:
                if time > tip.UNLIMITED_SECONDS:
                    self.AppendTextLine(tip.localeInfo.UNLIMITED_AFFECT)
                else:
                    self.AppendTextLine(tip._DurationText(time))
