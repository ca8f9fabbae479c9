"""The attributes, affects, wear and anti-flag lines and the prices of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them into ItemToolTip
right
after defining it (so they are ItemToolTip's own, and private names are mangled as there). Its
code reaches the engine modules and every name of _uitooltip_item through _uitooltip_item, so that a test that
replaces one there is seen here too.
"""
import _uitooltip_item


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    def __AppendAttributeInformation(self, attrSlot, itemAbsChance=0):
        if 0 == attrSlot:
            return
        for i in range(_uitooltip_item.player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if 0 == affectValue:
                continue
            if _uitooltip_item.app.QEL_ENABLE_EVOLUTION_SYSTEM and _uitooltip_item.item.APPLY_EVOLUTION == affectType:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if (_uitooltip_item.app.ENABLE_ACCE_COSTUME_SYSTEM
                    and _uitooltip_item.item.GetItemType() == _uitooltip_item.item.ITEM_TYPE_COSTUME
                    and _uitooltip_item.item.GetItemSubType() == _uitooltip_item.item.COSTUME_TYPE_ACCE
                    and itemAbsChance):
                affectValue = self.CalcAcceValue(affectValue, itemAbsChance)
                affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.__GetAttributeColor(i, affectValue, affectType))

    def __GetAttributeColor(self, index, value, type=-1):
        if value > 0:
            if _uitooltip_item.app.QEL_ENABLE_BONUS_SYSTEM and _uitooltip_item.item.APPLY_PVM_DAMAGE == type:
                return self.PVM_DAMAGE_COLOR
            if (_uitooltip_item.player.ATTRIBUTE_SLOT_RARE_START <= index
                    < _uitooltip_item.player.ATTRIBUTE_SLOT_RARE_END):
                return self.SPECIAL_POSITIVE_COLOR2
            return self.SPECIAL_POSITIVE_COLOR
        if 0 == value:
            return self.NORMAL_COLOR
        return self.NEGATIVE_COLOR

    def __IsAttr(self, attrSlot):
        if not attrSlot:
            return False
        return any(attrSlot[i][0] != 0 for i in range(_uitooltip_item.player.ATTRIBUTE_SLOT_MAX_NUM))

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
        for i in range(_uitooltip_item.player.ATTRIBUTE_SLOT_MAX_NUM):
            (affectType, affectValue) = (attrSlot[i][0], attrSlot[i][1])
            if affectType in self.ATTRIBUTE_NEED_WIDTH and affectValue > 0:
                width = max(width, self.ATTRIBUTE_NEED_WIDTH[affectType])
        return width

    def __AdjustDescMaxWidth(self, desc):
        if len(desc) < _uitooltip_item.uitooltip.DESC_DEFAULT_MAX_COLS:
            return self.toolTipWidth
        return _uitooltip_item.uitooltip.DESC_WESTERN_MAX_WIDTH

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
        for i in range(_uitooltip_item.item.ITEM_APPLY_MAX_NUM):
            (affectType, affectValue) = _uitooltip_item.item.GetAffect(i)
            if (_uitooltip_item.app.ENABLE_ACCE_COSTUME_SYSTEM and _uitooltip_item.item.APPLY_ACCEDRAIN_RATE
                    == affectType):
                continue
            if _uitooltip_item.app.ENABLE_MOUNT_COSTUME_SYSTEM and _uitooltip_item.item.APPLY_MOUNT == affectType:
                continue
            if 0 != affectType and 0 == affectValue:
                continue
            affectString = self.__GetAffectString(affectType, affectValue)
            if affectString:
                self.AppendTextLine(affectString, self.GetChangeTextLineColor(affectValue))

    # -----------------------------------------------------------------------------------------
    # Who may wear the item and what may not be done with it

    def AppendWearableInformation(self):
        if _uitooltip_item.item.IsAntiFlag(_uitooltip_item.item.ITEM_ANTIFLAG_MALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/female|e")
            self.AppendSpace(3)
            line.SetFeather()
        if _uitooltip_item.item.IsAntiFlag(_uitooltip_item.item.ITEM_ANTIFLAG_FEMALE):
            self.AppendSpace(5)
            line = self.AppendTextLine("|Eemoji/male|e")
            self.AppendSpace(3)
            line.SetFeather()

        self.AppendSpace(5)
        self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_ITEM_WEARABLE_JOB, self.NORMAL_COLOR)
        self.AppendSpace(5)

        flags = [
            _uitooltip_item.item.ITEM_ANTIFLAG_WARRIOR,
            _uitooltip_item.item.ITEM_ANTIFLAG_ASSASSIN,
            _uitooltip_item.item.ITEM_ANTIFLAG_SURA,
            _uitooltip_item.item.ITEM_ANTIFLAG_SHAMAN]
        if _uitooltip_item.app.ENABLE_WOLFMAN_CHARACTER:
            flags.append(getattr(_uitooltip_item.item, "ITEM_ANTIFLAG_WOLFMAN"))

        characterNames = ""
        for i in range(self.CHARACTER_COUNT):
            if not _uitooltip_item.item.IsAntiFlag(flags[i]):
                characterNames += " " + self.CHARACTER_NAMES[i]

        line = self.AppendTextLine(characterNames, self.NORMAL_COLOR, True)
        line.SetFeather()

    def AppendAntiFlagInformation(self, srv_antiflag=0):
        antiFlagDict = {
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_DROP: _uitooltip_item.item.ITEM_ANTIFLAG_DROP,
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_SELL: _uitooltip_item.item.ITEM_ANTIFLAG_SELL,
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_GIVE: _uitooltip_item.item.ITEM_ANTIFLAG_GIVE,
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_STACK: _uitooltip_item.item.ITEM_ANTIFLAG_STACK,
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_MYSHOP: _uitooltip_item.item.ITEM_ANTIFLAG_MYSHOP,
            _uitooltip_item.localeInfo.TOOLTIP_ANTIFLAG_SAFEBOX: _uitooltip_item.item.ITEM_ANTIFLAG_SAFEBOX,
        }
        antiFlagNames = [name for name, flag in antiFlagDict.items(
        ) if _uitooltip_item.item.IsAntiFlag(flag) or srv_antiflag & flag]
        if not antiFlagNames:
            return

        self.AppendSpace(5)
        line = self.AppendTextLine(_uitooltip_item.localeInfo.NOT_POSSIBLE, self.DISABLE_COLOR)
        line.SetFeather()
        self.AppendSpace(5)
        line = self.AppendTextLine(" ".join(antiFlagNames), self.DISABLE_COLOR)
        line.SetFeather()

    # -----------------------------------------------------------------------------------------
    # Prices

    def GetPriceColor(self, price):
        if price >= _uitooltip_item.constInfo.HIGH_PRICE:
            return self.HIGH_PRICE_COLOR
        if price >= _uitooltip_item.constInfo.MIDDLE_PRICE:
            return self.MIDDLE_PRICE_COLOR
        return self.LOW_PRICE_COLOR

    def __HasExchangeGoods(self):
        if not _uitooltip_item.app.QEL_ENABLE_NPC_ITEM_EXCHANGE or self.lastSlotIndex < 0:
            return False
        for i in range(10):
            (priceVnum, count) = _uitooltip_item.shop.GetBuyWithItem(self.lastSlotIndex, i)
            if priceVnum > 0:
                return True
        return False

    def AppendPrice(self, price):
        if price < 1 and self.__HasExchangeGoods():
            return

        if price < 1:
            self.AppendSpace(5)
            self.AppendTextLine(_uitooltip_item.localeInfo.UCRETSIZ)
        elif _uitooltip_item.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(
                _uitooltip_item.localeInfo.CHEQUE_SYSTEM_ZAVE %
                _uitooltip_item.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))
            self.AppendSpace(5)
        else:
            self.AppendSpace(5)
            self.AppendTextLine(
                _uitooltip_item.localeInfo.TOOLTIP_BUYPRICE %
                _uitooltip_item.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))

    def AppendPriceBySecondaryCoin(self, price):
        self.AppendSpace(5)
        self.AppendTextLine(
            _uitooltip_item.localeInfo.TOOLTIP_BUYPRICE %
            _uitooltip_item.localeInfo.NumberToSecondaryCoinString(price),
            self.GetPriceColor(price))

    def AppendSellingPrice(self, price):
        if _uitooltip_item.item.IsAntiFlag(_uitooltip_item.item.ITEM_ANTIFLAG_SELL):
            self.AppendTextLine(_uitooltip_item.localeInfo.TOOLTIP_ANTI_SELL, self.DISABLE_COLOR)
        elif _uitooltip_item.app.ENABLE_CHEQUE_SYSTEM:
            self.AppendTextLine(_uitooltip_item.localeInfo.CHEQUE_SYSTEM_ZAVE %
                                _uitooltip_item.localeInfo.NumberToGold(price), self.GetPriceColor(price))
        else:
            self.AppendTextLine(
                _uitooltip_item.localeInfo.TOOLTIP_SELLPRICE %
                _uitooltip_item.localeInfo.NumberToMoneyString(price),
                self.GetPriceColor(price))
        self.AppendSpace(5)

    if _uitooltip_item.app.ENABLE_CHEQUE_SYSTEM:
        def AppendCheque(self, price):
            if price <= 0:
                return
            self.AppendTextLine(
                _uitooltip_item.localeInfo.CHEQUE_SYSTEM_WON %
                _uitooltip_item.localeInfo.NumberToCheque(price),
                _uitooltip_item.grp.GenerateColor(
                    0.0,
                    0.847,
                    1.0,
                    1.0))

        def AppendSellingCheque(self, price):
            self.AppendCheque(price)

        def AppendSellingCheque2(self, price):
            if price <= 0:
                return
            self.AppendTextLine(_uitooltip_item.localeInfo.CHEQUE_SYSTEM_SELL_PRICE,
                                _uitooltip_item.grp.GenerateColor(1.0, 0.9686, 0.3098, 1.0))
            self.AppendCheque(price)
