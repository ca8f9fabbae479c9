"""The skill tooltip: a skill's title and grade, its level limit, description and conditions,
what it does at the current and the next level, what raising it requires, and the special
layouts of the party, riding, summon, guild and passive skills. Loaded by uitooltip, which
offers it as uitooltip.SkillToolTip."""
import app
import chr
import constInfo
import localeInfo
import player
import skill

import uitooltip
from uitooltip import ToolTip, chop

GUILD_SKILL_MAX_LEVEL = 7
SUPPORT_SKILL_TOP_LEVEL = 40
RIDING_SKILL_MAX_LEVEL = 30
PASSIVE_SKILL_MAX_LEVEL = 40
SUMMON_SKILL_MAX_LEVEL = 10
DESCRIPTION_LIMIT = 25
SECTION_GAP = 5

# Skills whose next level is announced without the grade's end level.
NEXT_LEVEL_ONLY_SKILLS = (141, 142)


def _GradeLevel(skillGrade, skillLevel):
    """The level a support or party skill shows: levels count on across the grades."""
    if 1 == skillGrade:
        return skillLevel + 19
    if 2 == skillGrade:
        return skillLevel + 29
    if 3 == skillGrade:
        return SUPPORT_SKILL_TOP_LEVEL
    return skillLevel


class SkillToolTip(ToolTip):
    POINT_NAME_DICT = {
        player.LEVEL: localeInfo.SKILL_TOOLTIP_LEVEL,
        player.IQ: localeInfo.SKILL_TOOLTIP_INT,
    }

    SKILL_TOOL_TIP_WIDTH = 205
    PARTY_SKILL_TOOL_TIP_WIDTH = 340

    PARTY_SKILL_EXPERIENCE_AFFECT_LIST = ((2, 2, 10), (8, 3, 20), (14, 4, 30), (22, 5, 35), (28, 6, 60),
                                          (34, 7, 80), (38, 8, 100))
    PARTY_SKILL_PLUS_GRADE_AFFECT_LIST = ((4, 2, 1, 0), (10, 3, 2, 0), (16, 4, 2, 1), (24, 5, 2, 2))
    PARTY_SKILL_ATTACKER_AFFECT_LIST = ((36, 3), (26, 1), (32, 2))

    SKILL_GRADE_NAME = {
        player.SKILL_GRADE_MASTER: localeInfo.SKILL_GRADE_NAME_MASTER,
        player.SKILL_GRADE_GRAND_MASTER: localeInfo.SKILL_GRADE_NAME_GRAND_MASTER,
        player.SKILL_GRADE_PERFECT_MASTER: localeInfo.SKILL_GRADE_NAME_PERFECT_MASTER,
    }

    AFFECT_NAME_DICT = {
        "HP": localeInfo.TOOLTIP_SKILL_AFFECT_ATT_POWER,
        "ATT_GRADE": localeInfo.TOOLTIP_SKILL_AFFECT_ATT_GRADE,
        "DEF_GRADE": localeInfo.TOOLTIP_SKILL_AFFECT_DEF_GRADE,
        "ATT_SPEED": localeInfo.TOOLTIP_SKILL_AFFECT_ATT_SPEED,
        "MOV_SPEED": localeInfo.TOOLTIP_SKILL_AFFECT_MOV_SPEED,
        "DODGE": localeInfo.TOOLTIP_SKILL_AFFECT_DODGE,
        "RESIST_NORMAL": localeInfo.TOOLTIP_SKILL_AFFECT_RESIST_NORMAL,
        "REFLECT_MELEE": localeInfo.TOOLTIP_SKILL_AFFECT_REFLECT_MELEE,
    }

    AFFECT_APPEND_TEXT_DICT = {
        "DODGE": "%",
        "RESIST_NORMAL": "%",
        "REFLECT_MELEE": "%",
    }

    def __init__(self):
        ToolTip.__init__(self, self.SKILL_TOOL_TIP_WIDTH)

    def __del__(self):
        ToolTip.__del__(self)

    def __ResetWidth(self):
        # A party skill's tooltip may have widened the board.
        if self.SKILL_TOOL_TIP_WIDTH != self.toolTipWidth:
            self.toolTipWidth = self.SKILL_TOOL_TIP_WIDTH
            self.ResizeToolTip()

    def SetSkill(self, skillIndex, skillLevel=-1):
        if 0 == skillIndex:
            return

        if skill.SKILL_TYPE_GUILD == skill.GetSkillType(skillIndex):
            self.__ResetWidth()
            self.AppendDefaultData(skillIndex)
            self.AppendSkillConditionData(skillIndex)
            self.AppendGuildSkillData(skillIndex, skillLevel)
        else:
            self.__ResetWidth()
            slotIndex = player.GetSkillSlotIndex(skillIndex)
            skillGrade = player.GetSkillGrade(slotIndex)
            skillLevel = player.GetSkillLevel(slotIndex)
            skillCurrentPercentage = player.GetSkillCurrentEfficientPercentage(slotIndex)
            skillNextPercentage = player.GetSkillNextEfficientPercentage(slotIndex)

            self.AppendDefaultData(skillIndex)
            self.AppendSkillConditionData(skillIndex)
            self.AppendSkillDataNew(slotIndex, skillIndex, skillGrade, skillLevel, skillCurrentPercentage,
                                    skillNextPercentage)
            self.AppendSkillRequirement(skillIndex, skillLevel)

        self.ShowToolTip()

    def SetSkillNew(self, slotIndex, skillIndex, skillGrade, skillLevel):
        if 0 == skillIndex:
            return

        if player.SKILL_INDEX_TONGSOL == skillIndex:
            slotIndex = player.GetSkillSlotIndex(skillIndex)
            skillLevel = player.GetSkillLevel(slotIndex)
            self.AppendDefaultData(skillIndex)
            self.AppendPartySkillData(skillGrade, skillLevel)

        elif player.SKILL_INDEX_RIDING == skillIndex:
            slotIndex = player.GetSkillSlotIndex(skillIndex)
            self.AppendSupportSkillDefaultData(skillIndex, skillGrade, skillLevel, RIDING_SKILL_MAX_LEVEL)

        elif player.SKILL_INDEX_SUMMON == skillIndex:
            self.__SetSummonSkill(skillIndex, skillGrade, skillLevel)

        elif skill.SKILL_TYPE_GUILD == skill.GetSkillType(skillIndex):
            self.__ResetWidth()
            self.AppendDefaultData(skillIndex)
            self.AppendSkillConditionData(skillIndex)
            self.AppendGuildSkillData(skillIndex, skillLevel)

        else:
            self.__ResetWidth()
            slotIndex = player.GetSkillSlotIndex(skillIndex)
            skillCurrentPercentage = player.GetSkillCurrentEfficientPercentage(slotIndex)
            skillNextPercentage = player.GetSkillNextEfficientPercentage(slotIndex)

            self.AppendDefaultData(skillIndex, skillGrade)
            self.AppendSkillConditionData(skillIndex)
            self.AppendSkillDataNew(slotIndex, skillIndex, skillGrade, skillLevel, skillCurrentPercentage,
                                    skillNextPercentage)
            self.AppendSkillRequirement(skillIndex, skillLevel)

            if app.QEL_ENABLE_PASSIVE_SKILL and \
                    player.SKILL_INDEX_PASSIVE_1 <= skillIndex <= player.SKILL_INDEX_PASSIVE_8:
                self.__SetPassiveSkill(skillIndex, skillGrade, skillLevel)

        self.ShowToolTip()

    def __SetSummonSkill(self, skillIndex, skillGrade, skillLevel):
        self.ClearToolTip()
        self.__SetSkillTitle(skillIndex, skillGrade)
        self.AppendDescription(skill.GetSkillDescription(skillIndex), DESCRIPTION_LIMIT)

        if SUMMON_SKILL_MAX_LEVEL == skillLevel:
            self.AppendSpace(SECTION_GAP)
            self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL_MASTER % skillLevel, self.NORMAL_COLOR)
            self.AppendTextLine(localeInfo.SKILL_SUMMON_DESCRIPTION % (skillLevel * 10), self.NORMAL_COLOR)
            return

        self.AppendSpace(SECTION_GAP)
        self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL % skillLevel, self.NORMAL_COLOR)
        self.__AppendSummonDescription(skillLevel, self.NORMAL_COLOR)

        self.AppendSpace(SECTION_GAP)
        self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL % (skillLevel + 1), self.NEGATIVE_COLOR)
        self.__AppendSummonDescription(skillLevel + 1, self.NEGATIVE_COLOR)

    def __SetPassiveSkill(self, skillIndex, skillGrade, skillLevel):
        self.AppendSupportSkillDefaultData(skillIndex, skillGrade, skillLevel, PASSIVE_SKILL_MAX_LEVEL)
        self.AppendSpace(SECTION_GAP)

        if player.SKILL_INDEX_PASSIVE_3 == skillIndex:
            text = "{} +%{}".format(localeInfo.TOOLTIP_PASSIVE_PROB, constInfo.REFINEPROB)
        else:
            (applyType, applyValue) = constInfo.GetSkillAttack(skillIndex, skillGrade)
            # The bonus reads exactly as it does under an item.
            affectString = uitooltip.ItemToolTip().GetAffectString(int(applyType), int(applyValue))
            text = "{}".format(affectString)

        self.AppendTextLine(text, self.POSITIVE_COLOR)

    def __SetSkillTitle(self, skillIndex, skillGrade):
        name = skill.GetSkillName(skillIndex, skillGrade)
        if chr.IsGameMaster(player.GetMainCharacterIndex()):
            name = name + " ({})".format(skillIndex)
        self.SetTitle(name)
        self.__AppendSkillGradeName(skillIndex, skillGrade)

    def __AppendSkillGradeName(self, skillIndex, skillGrade):
        if skillGrade not in self.SKILL_GRADE_NAME:
            return

        self.AppendSpace(SECTION_GAP)
        baseName = skill.GetSkillName(skillIndex, 0)
        self.AppendTextLine(self.SKILL_GRADE_NAME[skillGrade] % baseName, self.CAN_LEVEL_UP_COLOR)

    def SetSkillOnlyName(self, slotIndex, skillIndex, skillGrade):
        if 0 == skillIndex:
            return

        # Fails like every other look-up of a skill the character lacks.
        player.GetSkillSlotIndex(skillIndex)

        self.toolTipWidth = self.SKILL_TOOL_TIP_WIDTH
        self.ResizeToolTip()

        self.ClearToolTip()
        self.__SetSkillTitle(skillIndex, skillGrade)
        self.AppendDefaultData(skillIndex, skillGrade)
        self.AppendSkillConditionData(skillIndex)
        self.ShowToolTip()

    def AppendDefaultData(self, skillIndex, skillGrade=0):
        self.ClearToolTip()
        self.__SetSkillTitle(skillIndex, skillGrade)

        levelLimit = skill.GetSkillLevelLimit(skillIndex)
        if levelLimit > 0:
            color = self.NORMAL_COLOR
            if player.GetStatus(player.LEVEL) < levelLimit:
                color = self.NEGATIVE_COLOR

            self.AppendSpace(SECTION_GAP)
            self.AppendTextLine(localeInfo.TOOLTIP_ITEM_LIMIT_LEVEL % levelLimit, color)

        self.AppendDescription(skill.GetSkillDescription(skillIndex), DESCRIPTION_LIMIT)

    def AppendSupportSkillDefaultData(self, skillIndex, skillGrade, skillLevel, maxLevel):
        self.ClearToolTip()
        self.__SetSkillTitle(skillIndex, skillGrade)
        self.AppendDescription(skill.GetSkillDescription(skillIndex), DESCRIPTION_LIMIT)

        self.AppendSpace(SECTION_GAP)
        level = _GradeLevel(skillGrade, skillLevel)
        self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL_WITH_MAX % (level, maxLevel), self.NORMAL_COLOR)

    def AppendSkillConditionData(self, skillIndex):
        conditionDataCount = skill.GetSkillConditionDescriptionCount(skillIndex)
        if conditionDataCount <= 0:
            return

        self.AppendSpace(SECTION_GAP)
        for i in range(conditionDataCount):
            self.AppendTextLine(skill.GetSkillConditionDescription(skillIndex, i), self.CONDITION_COLOR)

    def AppendGuildSkillData(self, skillIndex, skillLevel):
        skillMaxLevel = GUILD_SKILL_MAX_LEVEL
        skillCurrentPercentage = float(skillLevel) / float(skillMaxLevel)
        skillNextPercentage = (float(skillLevel) + 1) / float(skillMaxLevel)

        if skillLevel > 0 and self.HasSkillLevelDescription(skillIndex, skillLevel):
            self.AppendSpace(SECTION_GAP)
            if skillLevel == skillMaxLevel:
                self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL_MASTER % skillLevel, self.NORMAL_COLOR)
            else:
                self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL % skillLevel, self.NORMAL_COLOR)
            self.__AppendGuildSkillLevelLines(skillIndex, skillCurrentPercentage, self.ENABLE_COLOR)

        if skillLevel < skillMaxLevel and self.HasSkillLevelDescription(skillIndex, skillLevel + 1):
            self.AppendSpace(SECTION_GAP)
            self.AppendTextLine(localeInfo.TOOLTIP_NEXT_SKILL_LEVEL_1 % (skillLevel + 1, skillMaxLevel),
                                self.DISABLE_COLOR)
            self.__AppendGuildSkillLevelLines(skillIndex, skillNextPercentage, self.DISABLE_COLOR)

    def __AppendGuildSkillLevelLines(self, skillIndex, skillPercentage, color):
        for i in range(skill.GetSkillAffectDescriptionCount(skillIndex)):
            self.AppendTextLine(skill.GetSkillAffectDescription(skillIndex, i, skillPercentage), color)

        coolTime = skill.GetSkillCoolTime(skillIndex, skillPercentage)
        if coolTime > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_SKILL_COOL_TIME + str(coolTime), color)

        needGSP = skill.GetSkillNeedSP(skillIndex, skillPercentage)
        if needGSP > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_NEED_GSP % needGSP, color)

    def AppendSkillDataNew(self, slotIndex, skillIndex, skillGrade, skillLevel, skillCurrentPercentage,
                           skillNextPercentage):
        skillMaxLevelEndDict = {0: 20, 1: 10, 2: 10, 3: 20}
        skillMaxLevelEnd = skillMaxLevelEndDict.get(player.GetSkillGrade(slotIndex), 20)
        isTopGrade = skill.SKILL_GRADE_COUNT == skillGrade

        if skillLevel > 0 and self.HasSkillLevelDescription(skillIndex, skillLevel):
            self.AppendSpace(SECTION_GAP)
            if not isTopGrade:
                if skillLevel == skillMaxLevelEnd:
                    self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL_MASTER % skillLevel, self.NORMAL_COLOR)
                else:
                    self.AppendTextLine(localeInfo.TOOLTIP_SKILL_LEVEL % skillLevel, self.NORMAL_COLOR)
            self.AppendSkillLevelDescriptionNew(skillIndex, skillCurrentPercentage, self.ENABLE_COLOR)

        if not isTopGrade and skillLevel < skillMaxLevelEnd and \
                self.HasSkillLevelDescription(skillIndex, skillLevel + 1):
            self.AppendSpace(SECTION_GAP)
            if skillIndex in NEXT_LEVEL_ONLY_SKILLS:
                self.AppendTextLine(localeInfo.TOOLTIP_NEXT_SKILL_LEVEL_3 % (skillLevel + 1), self.DISABLE_COLOR)
            else:
                self.AppendTextLine(localeInfo.TOOLTIP_NEXT_SKILL_LEVEL_1 % (skillLevel + 1, skillMaxLevelEnd),
                                    self.DISABLE_COLOR)
            self.AppendSkillLevelDescriptionNew(skillIndex, skillNextPercentage, self.DISABLE_COLOR)

    def AppendSkillLevelDescriptionNew(self, skillIndex, skillPercentage, color):
        affectDataCount = skill.GetNewAffectDataCount(skillIndex)
        if affectDataCount > 0:
            for i in range(affectDataCount):
                text = self.__NewAffectText(*skill.GetNewAffectData(skillIndex, i, skillPercentage))
                if text is not None:
                    self.AppendTextLine(text, color)
        else:
            for i in range(skill.GetSkillAffectDescriptionCount(skillIndex)):
                self.AppendTextLine(skill.GetSkillAffectDescription(skillIndex, i, skillPercentage), color)

        duration = skill.GetDuration(skillIndex, skillPercentage)
        if duration > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_SKILL_DURATION % duration, color)

        coolTime = skill.GetSkillCoolTime(skillIndex, skillPercentage)
        if coolTime > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_SKILL_COOL_TIME + str(coolTime), color)

        needSP = skill.GetSkillNeedSP(skillIndex, skillPercentage)
        if 0 != needSP:
            continuationSP = skill.GetSkillContinuationSP(skillIndex, skillPercentage)
            if skill.IsUseHPSkill(skillIndex):
                self.AppendNeedHP(needSP, continuationSP, color)
            else:
                self.AppendNeedSP(needSP, continuationSP, color)

    def __NewAffectText(self, affectType, minValue, maxValue):
        """One effect line from the second affect list, or None for a type the tooltip does not
        name."""
        if affectType not in self.AFFECT_NAME_DICT:
            return None

        minValue = int(minValue)
        maxValue = int(maxValue)
        text = self.AFFECT_NAME_DICT[affectType]
        if "HP" == affectType:
            # A negative HP change is damage: it reads as attack power.
            if minValue < 0 and maxValue < 0:
                minValue = -minValue
                maxValue = -maxValue
            else:
                text = localeInfo.TOOLTIP_SKILL_AFFECT_HEAL

        text += str(minValue)
        if minValue != maxValue:
            text += " - " + str(maxValue)
        text += self.AFFECT_APPEND_TEXT_DICT.get(affectType, "")
        return text

    def AppendSkillRequirement(self, skillIndex, skillLevel):
        if skillLevel >= skill.GetSkillMaxLevel(skillIndex):
            return

        isAppendHorizontalLine = False

        if skill.IsSkillRequirement(skillIndex):
            isAppendHorizontalLine = True
            self.AppendHorizontalLine()

            (requireSkillName, requireSkillLevel) = skill.GetSkillRequirementData(skillIndex)
            color = self.CANNOT_LEVEL_UP_COLOR
            if skill.CheckRequirementSueccess(skillIndex):
                color = self.CAN_LEVEL_UP_COLOR
            self.AppendTextLine(localeInfo.TOOLTIP_REQUIREMENT_SKILL_LEVEL % (requireSkillName, requireSkillLevel),
                                color)

        requireStatCount = skill.GetSkillRequireStatCount(skillIndex)
        if requireStatCount <= 0:
            return

        for i in range(requireStatCount):
            (pointType, requirePoint) = skill.GetSkillRequireStatData(skillIndex, i)
            if pointType not in self.POINT_NAME_DICT:
                continue

            if not isAppendHorizontalLine:
                isAppendHorizontalLine = True
                self.AppendHorizontalLine()

            pointName = self.POINT_NAME_DICT[pointType]
            color = self.CANNOT_LEVEL_UP_COLOR
            if player.GetStatus(pointType) >= requirePoint:
                color = self.CAN_LEVEL_UP_COLOR
            self.AppendTextLine(localeInfo.TOOLTIP_REQUIREMENT_STAT_LEVEL % (pointName, requirePoint), color)

    def HasSkillLevelDescription(self, skillIndex, skillLevel):
        if skill.GetSkillAffectDescriptionCount(skillIndex) > 0:
            return True
        if skill.GetSkillCoolTime(skillIndex, skillLevel) > 0:
            return True
        if skill.GetSkillNeedSP(skillIndex, skillLevel) > 0:
            return True
        return False

    def AppendMasterAffectDescription(self, index, desc, color):
        self.AppendTextLine(desc, color)

    def AppendNextAffectDescription(self, index, desc):
        self.AppendTextLine(desc, self.DISABLE_COLOR)

    def AppendNeedHP(self, needSP, continuationSP, color):
        self.AppendTextLine(localeInfo.TOOLTIP_NEED_HP % needSP, color)
        if continuationSP > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_NEED_HP_PER_SEC % continuationSP, color)

    def AppendNeedSP(self, needSP, continuationSP, color):
        if -1 == needSP:
            self.AppendTextLine(localeInfo.TOOLTIP_NEED_ALL_SP, color)
        else:
            self.AppendTextLine(localeInfo.TOOLTIP_NEED_SP % needSP, color)
        if continuationSP > 0:
            self.AppendTextLine(localeInfo.TOOLTIP_NEED_SP_PER_SEC % continuationSP, color)

    def AppendPartySkillData(self, skillGrade, skillLevel):
        def comma_fix(vl):
            return vl.replace("%,0f", "%.0f")

        partyLevel = _GradeLevel(skillGrade, skillLevel)
        if partyLevel <= 0:
            return

        slotIndex = player.GetSkillSlotIndex(player.SKILL_INDEX_TONGSOL)
        skillPower = player.GetSkillCurrentEfficientPercentage(slotIndex)

        self.AppendSpace(SECTION_GAP)
        self.AutoAppendTextLine(localeInfo.TOOLTIP_PARTY_SKILL_LEVEL % partyLevel, self.NORMAL_COLOR)

        # (party level at least, role text, base, factor of the skill power)
        roleLines = (
            (10, localeInfo.PARTY_SKILL_ATTACKER, 10, 60),
            (20, localeInfo.PARTY_SKILL_BERSERKER, 1, 5),
            (20, localeInfo.PARTY_SKILL_TANKER, 50, 1450),
            (25, localeInfo.PARTY_SKILL_BUFFER, 5, 45),
            (35, localeInfo.PARTY_SKILL_SKILL_MASTER, 25, 600),
            (40, localeInfo.PARTY_SKILL_DEFENDER, 5, 30),
        )
        for (threshold, roleText, base, factor) in roleLines:
            if partyLevel >= threshold:
                self.AutoAppendTextLine(comma_fix(roleText) % chop(base + factor * skillPower))

        self.AlignHorizonalCenter()

    def __AppendSummonDescription(self, skillLevel, color):
        if skillLevel > 1:
            value = skillLevel * 10
        elif 1 == skillLevel:
            value = 15
        elif 0 == skillLevel:
            value = 10
        else:
            return
        self.AppendTextLine(localeInfo.SKILL_SUMMON_DESCRIPTION % value, color)
