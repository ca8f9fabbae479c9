"""The time left, the limits, the attack and defence lines and the tools of _uitooltip_item.ItemToolTip.

A fragment of _uitooltip_item: the class below holds these methods, and _uitooltip_item binds them
into ItemToolTip right after defining it (so they are ItemToolTip's own, and private names are
mangled as there). Its code reaches the engine modules and every name of _uitooltip_item through the
alias tip, so that a test that replaces one there is seen here too.
"""
import _uitooltip_item as tip


class ItemToolTip(object):
    """Holds methods of _uitooltip_item.ItemToolTip; not a class of its own."""

    # -----------------------------------------------------------------------------------------
    # Time limits

    def __AppendLeftTimeLine(self, seconds):
        self.AppendSpace(5)
        self.AppendTextLine(tip._LeftTimeText(seconds), self.NORMAL_COLOR)

    def AppendMallItemLastTime(self, endTime):
        if endTime > 0:
            now = tip.app.GetGlobalTimeStamp()
            if endTime >= now:
                self.__AppendLeftTimeLine(endTime - now)
            else:
                self.__AppendLeftTimeLine(endTime)
            return

        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_REAL_TIME != limitType or limitValue <= 0:
                continue
            self.AppendSpace(5)
            if 0 == limitValue % tip.SECONDS_PER_DAY:
                text = tip.localeInfo.TITLE_SYSTEM_DURATION % tip.div(
                    limitValue, tip.SECONDS_PER_DAY)
            else:
                text = tip.localeInfo.LEFT_TIME + ": " + tip.localeInfo.SecondToDHM(limitValue)
            self.AppendTextLine(text, self.NORMAL_COLOR)
            return

    def AppendUniqueItemLastTime(self, restMin):
        if restMin > 0:
            self.__AppendLeftTimeLine(restMin * 60)

    def AppendLastTimeInformation(self, varekSlot):
        bHasRealtimeFlag = False
        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if tip.item.LIMIT_REAL_TIME == limitType:
                bHasRealtimeFlag = True
        if bHasRealtimeFlag:
            self.AppendMallItemLastTime(varekSlot[0])
        return bHasRealtimeFlag

    def AppendTimerBasedOnWearLastTime(self, varekSlot):
        if 0 == varekSlot[0]:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.CANNOT_USE, self.DISABLE_COLOR)
        else:
            self.AppendMallItemLastTime(tip.app.GetGlobalTimeStamp() + varekSlot[0])

    def AppendRealTimeStartFirstUseLastTime(self, item, varekSlot, limitIndex):
        useCount = varekSlot[1]
        endTime = varekSlot[0]
        if 0 == useCount:
            if 0 == endTime:
                (limitType, limitValue) = item.GetLimit(limitIndex)
                endTime = limitValue
            endTime += tip.app.GetGlobalTimeStamp()
        self.AppendMallItemLastTime(endTime)

    def __AppendLimitInformation(self):
        appendSpace = False
        for i in range(tip.item.LIMIT_MAX_NUM):
            (limitType, limitValue) = tip.item.GetLimit(i)
            if limitValue <= 0:
                continue
            if not appendSpace:
                self.AppendSpace(5)
                appendSpace = True
            if tip.item.LIMIT_LEVEL == limitType:
                color = self.GetLimitTextLineColor(tip.player.GetStatus(tip.player.LEVEL), limitValue)
                self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % limitValue, color)

    # -----------------------------------------------------------------------------------------
    # Attack and defence lines

    def __AcceScaled(self, values, itemAbsChance):
        if tip.app.ENABLE_ACCE_COSTUME_SYSTEM and itemAbsChance:
            return [self.CalcAcceValue(value, itemAbsChance) for value in values]
        return values

    def __AppendAttackPowerInfo(self, itemAbsChance=0, evolutionLevel=0):
        (minPower, maxPower, addPower) = self.__AcceScaled([tip.item.GetValue(
            3), tip.item.GetValue(4), tip.item.GetValue(5)], itemAbsChance)
        if maxPower > minPower:
            text = tip.localeInfo.TOOLTIP_ITEM_ATT_POWER % (minPower + addPower, maxPower + addPower)
        else:
            text = tip.localeInfo.TOOLTIP_ITEM_ATT_POWER_ONE_ARG % (minPower + addPower)
        if evolutionLevel > 0:
            text += tip.EVOLUTION_SUFFIX % tip._EvolutionAttackBonus(evolutionLevel)
        self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendMagicAttackInfo(self, itemAbsChance=0, evolutionLevel=0):
        (minMagic, maxMagic, addPower) = self.__AcceScaled([tip.item.GetValue(
            1), tip.item.GetValue(2), tip.item.GetValue(5)], itemAbsChance)
        if not (minMagic > 0 or maxMagic > 0):
            return
        if maxMagic > minMagic:
            text = tip.localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER % (minMagic + addPower, maxMagic + addPower)
        else:
            text = tip.localeInfo.TOOLTIP_ITEM_MAGIC_ATT_POWER_ONE_ARG % (minMagic + addPower)
        if evolutionLevel > 0:
            text += tip.EVOLUTION_SUFFIX % tip._EvolutionAttackBonus(evolutionLevel)
        self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __AppendMagicDefenceInfo(self, itemAbsChance=0):
        (magicDefence,) = self.__AcceScaled([tip.item.GetValue(0)], itemAbsChance)
        if magicDefence > 0:
            self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_MAGIC_DEF_POWER % magicDefence,
                                self.GetChangeTextLineColor(magicDefence))

    def __AppendAttackSpeedInfo(self, item):
        speed = item.GetValue(0)
        if speed < 80:
            word = tip.localeInfo.TOOLTIP_ITEM_VERY_FAST
        elif speed <= 95:
            word = tip.localeInfo.TOOLTIP_ITEM_FAST
        elif speed <= 105:
            word = tip.localeInfo.TOOLTIP_ITEM_NORMAL
        elif speed <= 120:
            word = tip.localeInfo.TOOLTIP_ITEM_SLOW
        else:
            word = tip.localeInfo.TOOLTIP_ITEM_VERY_SLOW
        self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_ATT_SPEED % word, self.NORMAL_COLOR)

    def __AppendAttackGradeInfo(self):
        grade = tip.item.GetValue(1)
        self.AppendTextLine(tip.localeInfo.TOOLTIP_ITEM_ATT_GRADE % grade, self.GetChangeTextLineColor(grade))

    # -----------------------------------------------------------------------------------------
    # Tools, books, seals and looks

    def __SetSkillBookToolTip(self, skillIndex, bookName, skillGrade):
        if 0 == skillIndex:
            return
        skillName = tip.skill.GetSkillName(skillIndex)
        if not skillName:
            return
        if tip.localeInfo.IsVIETNAM():
            itemName = bookName + " " + skillName
        else:
            itemName = skillName + " " + bookName
        self.SetTitle(itemName)

    def __AppendToolInformation(self, keys, curLevel, curEXP, maxEXP):
        (levelKey, expKey, upgradeKeys) = keys
        self.AppendSpace(5)
        self.AppendTextLine(getattr(tip.localeInfo, levelKey) % curLevel, self.NORMAL_COLOR)
        self.AppendTextLine(getattr(tip.localeInfo, expKey) % (curEXP, maxEXP), self.NORMAL_COLOR)
        if curEXP == maxEXP:
            self.AppendSpace(5)
            for key in upgradeKeys:
                self.AppendTextLine(getattr(tip.localeInfo, key), self.NORMAL_COLOR)

    def __AppendPickInformation(self, curLevel, curEXP, maxEXP):
        self.__AppendToolInformation(("TOOLTIP_PICK_LEVEL", "TOOLTIP_PICK_EXP",
                                      ("TOOLTIP_PICK_UPGRADE1", "TOOLTIP_PICK_UPGRADE2", "TOOLTIP_PICK_UPGRADE3")),
                                     curLevel, curEXP, maxEXP)

    def __AppendRodInformation(self, curLevel, curEXP, maxEXP):
        self.__AppendToolInformation(("TOOLTIP_FISHINGROD_LEVEL", "TOOLTIP_FISHINGROD_EXP",
                                      ("TOOLTIP_FISHINGROD_UPGRADE1", "TOOLTIP_FISHINGROD_UPGRADE2",
                                       "TOOLTIP_FISHINGROD_UPGRADE3")),
                                     curLevel, curEXP, maxEXP)

    def __AppendFishInfo(self, size):
        if size > 0:
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_FISH_LEN % (float(size) / 100.0), self.NORMAL_COLOR)

    def __AppendSealInformation(self, window_type, slotIndex):
        if not tip.app.ENABLE_SOULBIND_SYSTEM:
            return
        # The seal queries exist only in builds that turn the seal switch on.
        itemSealDate = getattr(tip.player, "GetItemSealDate")(window_type, slotIndex)
        if itemSealDate == getattr(tip.item, "GetDefaultSealDate")():
            return
        if itemSealDate == getattr(tip.item, "GetUnlimitedSealDate")():
            self.AppendSpace(5)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_SEALED, self.NEGATIVE_COLOR)
        elif itemSealDate > 0:
            self.AppendSpace(5)
            (hours, minutes) = getattr(tip.player, "GetItemUnSealLeftTime")(window_type, slotIndex)
            self.AppendTextLine(tip.localeInfo.TOOLTIP_UNSEAL_LEFT_TIME % (hours, minutes), self.NEGATIVE_COLOR)

    if tip.app.QEL_ENABLE_CHANGELOOK_SYSTEM:
        def AppendTransmutation(self, window_type, slotIndex):
            itemVnum = self.itemTransmutation
            if 0 == itemVnum and tip.player.INVENTORY == window_type and slotIndex >= 0:
                itemVnum = tip.player.GetItemTransmutation(window_type, slotIndex)
            if 0 == itemVnum:
                return

            tip.item.SelectItem(itemVnum)
            itemName = tip.item.GetItemName()
            if not itemName:
                return

            self.AppendSpace(5)
            self.AppendTextLine("[ " + tip.uiScriptLocale.CHANGELOOK_TRANSMUTATION_TITLE + " ]",
                                self.CHANGELOOK_TITLE_COLOR)
            textLine = self.AppendTextLine(itemName, self.CHANGELOOK_ITEMNAME_COLOR, True)
            textLine.SetFeather()
