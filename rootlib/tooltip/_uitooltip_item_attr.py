"""The attributes, affects, wear and anti-flag lines and the prices of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them
into ItemToolTip right after defining it (so they are ItemToolTip's own, and private names are
mangled as there). Its code reaches the engine modules and every name of _uitooltip_item through the
alias tip, so that a test that replaces one there is seen here too.
"""
import _uitooltip_item as tip


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    def __AppendAttributeInformation(self, attrSlot, itemAbsChance=0):
        if 0 == attrSlot:
            return
        for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if 0 == affectValue:
                continue
            if tip.app.QEL_ENABLE_EVOLUTION_SYSTEM and tip.item.APPLY_EVOLUTION == affectType:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if (tip.app.ENABLE_ACCE_COSTUME_SYSTEM
                    and tip.item.GetItemType() == tip.item.ITEM_TYPE_COSTUME
                    and tip.item.GetItemSubType() == tip.item.COSTUME_TYPE_ACCE
                    and itemAbsChance):
                affectValue = self.CalcAcceValue(affectValue, itemAbsChance)
                affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.__GetAttributeColor(i, affectValue, affectType))

    def __GetAttributeColor(self, index, value, type=-1):
        if value > 0:
            if tip.app.QEL_ENABLE_BONUS_SYSTEM and tip.item.APPLY_PVM_DAMAGE == type:
                return self.PVM_DAMAGE_COLOR
            if tip.player.ATTRIBUTE_SLOT_RARE_START <= index < tip.player.ATTRIBUTE_SLOT_RARE_END:
                return self.SPECIAL_POSITIVE_COLOR2
            return self.SPECIAL_POSITIVE_COLOR
        if 0 == value:
            return self.NORMAL_COLOR
        return self.NEGATIVE_COLOR

    def __IsAttr(self, attrSlot):
        if not attrSlot:
            return False
        return any(attrSlot[i][0] != 0 for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM))

    # -----------------------------------------------------------------------------------------
    # Width fitting

    def __AdjustMaxWidth(self, attrSlot, desc):
        newToolTipWidth = max(self.toolTipWidth, self.__AdjustAttrMaxWidth(attrSlot), self.__AdjustDescMaxWidth(desc))
        if newToolTipWidth > self.toolTipWidth:
            self.toolTipWidth = newToolTipWidth
            self.ResizeToolTip()

    def __AdjustAttrMaxWidth(self, attrSlot):
        if 0 == attrSlot:
            return self.toolTipWidth

        width = self.toolTipWidth
        for i in range(tip.player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if affectType in self.ATTRIBUTE_NEED_WIDTH and affectValue > 0:
                width = max(width, self.ATTRIBUTE_NEED_WIDTH[affectType])
        return width

    def __AdjustDescMaxWidth(self, desc):
        if len(desc) < tip.uitooltip.DESC_DEFAULT_MAX_COLS:
            return self.toolTipWidth
        return tip.uitooltip.DESC_WESTERN_MAX_WIDTH

    # -----------------------------------------------------------------------------------------
    # Bonus texts

    def __GetAffectString(self, affectType, affectValue):
        if 0 == affectType:
            return None

        function = self.AFFECT_DICT.get(affectType)
        if function is None:
            return "UNKNOWN_TYPE[%s] %s" % (affectType, affectValue)
        try:
            return function(affectValue)
        except TypeError:
            return "UNKNOWN_VALUE[%s] %s" % (affectType, affectValue)

    def GetAffectString(self, affectType, affectValue):
        return self.__GetAffectString(affectType, affectValue)

    def __AppendAffectInformation(self):
        for i in range(tip.item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = tip.item.GetAffect(i)
            if tip.app.ENABLE_ACCE_COSTUME_SYSTEM and tip.item.APPLY_ACCEDRAIN_RATE == affectType:
                continue
            if tip.app.ENABLE_MOUNT_COSTUME_SYSTEM and tip.item.APPLY_MOUNT == affectType:
                continue
            if 0 != affectType and 0 == affectValue:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))

    # -----------------------------------------------------------------------------------------
    # Who may wear the item and what may not be done with it

    def AppendWearableInformation(self):
        if tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_MALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/female|e")
            self.AppendSpace(3)
            line.SetFeather()
        if tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_FEMALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/male|e")
            self.AppendSpace(3)
            line.SetFeather()

        self.AppendSpace(5)
        self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.NORMAL_COLOR)
        self.AppendSpace(5)

        flags = [
            tip.item.ITEM_ANTIFLAG_WARRIOR,
            tip.item.ITEM_ANTIFLAG_ASSASSIN,
            tip.item.ITEM_ANTIFLAG_SURA,
            tip.item.ITEM_ANTIFLAG_SHAMAN]
        if tip.app.ENABLE_WOLFMAN_CHARACTER:
            flags.append(getattr(tip.item, "ITEM_ANTIFLAG_WOLFMAN"))

        characterNames = ""
        for i in range(self.CHARACTER_COUNT):
            if not tip.item.IsAntiFlag(flags[i]):
                characterNames += " " + self.CHARACTER_NAMES[i]

        line = self.AppendTextLine(characterNames, self.NORMAL_COLOR, True)
        line.SetFeather()

    def AppendAntiFlagInformation(self, srv_antiflag=0):
        antiFlagDict = {
            tip.localeInfo.TOOLTIP_ANTIFLAG_DROP: tip.item.ITEM_ANTIFLAG_DROP,
            tip.localeInfo.TOOLTIP_ANTIFLAG_SELL: tip.item.ITEM_ANTIFLAG_SELL,
            tip.localeInfo.TOOLTIP_ANTIFLAG_GIVE: tip.item.ITEM_ANTIFLAG_GIVE,
            tip.localeInfo.TOOLTIP_ANTIFLAG_STACK: tip.item.ITEM_ANTIFLAG_STACK,
            tip.localeInfo.TOOLTIP_ANTIFLAG_MYSHOP: tip.item.ITEM_ANTIFLAG_MYSHOP,
            tip.localeInfo.TOOLTIP_ANTIFLAG_SAFEBOX: tip.item.ITEM_ANTIFLAG_SAFEBOX,
        }
        antiFlagNames = [name for name, flag in antiFlagDict.items(
        ) if tip.item.IsAntiFlag(flag) or srv_antiflag & flag]
        if not antiFlagNames:
            return

        self.AppendSpace(5)
        line = self.AppendTextLine(tip.localeInfo.NOT_POSSIBLE, self.DISABLE_COLOR)
        line.SetFeather()
        self.AppendSpace(5)
        line = self.AppendTextLine(" ".join(antiFlagNames), self.DISABLE_COLOR)
        line.SetFeather()

    # -----------------------------------------------------------------------------------------
    # Prices

    def GetPriceColor(self, price):
        if price >= tip.constInfo.HIGH_PRICE:
            return self.HIGH_PRICE_COLOR
        if price >= tip.constInfo.MIDDLE_PRICE:
            return self.MIDDLE_PRICE_COLOR
        return self.LOW_PRICE_COLOR

    def __HasExchangeGoods(self):
        if not tip.app.QEL_ENABLE_NPC_ITEM_EXCHANGE or self.lastSlotIndex < 0:
            return False
        for i in range(10):
            (priceVnum, count) = tip.shop.GetBuyWithItem(self.lastSlotIndex, i)
            if priceVnum > 0:
                return True
        return False

    def AppendPrice(self, price):
        if price < 1 and self.__HasExchangeGoods():
            return

        if price < 1:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.UCRETSIZ)
        elif tip.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(
                tip.localeInfo.CHEQUE_SYSTEM_ZAVE %
                tip.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))
            self.AppendSpace(5)
        else:
            self.AppendSpace(5)
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_BUYPRICE %
                tip.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))

    def AppendPriceBySecondaryCoin(self, price):
        self.AppendSpace(5)
        self.AppendTextLine(
            tip.localeInfo.TOOLTIP_BUYPRICE %
            tip.localeInfo.NumberToSecondaryCoinString(price),
            self.GetPriceColor(price))

    def AppendSellingPrice(self, price):
        if tip.item.IsAntiFlag(tip.item.ITEM_ANTIFLAG_SELL):
            self.AppendTextLine(tip.localeInfo.TOOLTIP_ANTI_SELL, self.DISABLE_COLOR)
        elif tip.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(tip.localeInfo.CHEQUE_SYSTEM_ZAVE %
                                tip.localeInfo.NumberToGold(price), self.GetPriceColor(price))
        else:
            self.AppendTextLine(
                tip.localeInfo.TOOLTIP_SELLPRICE %
                tip.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))
        self.AppendSpace(5)

    if tip.app.ENABLE_CHEQUE_SYSTEM:
        def AppendCheque(self, price):
            if price <= 0:
                return
            self.AppendTextLine(
                tip.localeInfo.CHEQUE_SYSTEM_WON % tip.localeInfo.NumberToCheque(price),
                tip.grp.GenerateColor(0.0, 0.847, 1.0, 1.0),
            )

        def AppendSellingCheque(self, price):
            self.AppendCheque(price)

        def AppendSellingCheque2(self, price):
            if price <= 0:
                return
            self.AppendTextLine(tip.localeInfo.CHEQUE_SYSTEM_SELL_PRICE,
                                tip.grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendCheque(price)
