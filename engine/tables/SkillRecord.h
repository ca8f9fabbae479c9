#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGraphicImage;
class CPoly;

// One effect line of a skill: a description template and the formulas of its lowest and
// highest value.
struct SSkillAffectEntry
{
    std::string description;
    std::string minFormula;
    std::string maxFormula;
};

// One line of the second effect list: a description and a single formula.
struct SSkillAffectFormula
{
    std::string description;
    std::string formula;
};

struct SSkillStatRequirement
{
    uint8_t statPoint = 0;
    uint8_t requiredValue = 0;
};

struct SSkillGradeEntry
{
    std::string name;
    CGraphicImage* iconImage = nullptr; // owned by the resource cache
    uint16_t motionIndex = 0;
};

// What the client knows of one skill: texts, icons, flags, levels, motions and the formula
// texts its numbers are computed from. Records are plain values; the images belong to the
// resource cache, which keeps them for the rest of the process. Main thread only.
struct SSkillRecord
{
    enum EType : uint8_t
    {
        SKILL_TYPE_NONE = 0,
        SKILL_TYPE_ACTIVE = 1,
        SKILL_TYPE_SUPPORT = 2,
        SKILL_TYPE_GUILD = 3,
        SKILL_TYPE_HORSE = 4,
    };

    enum EAttribute : uint32_t
    {
        SKILL_ATTRIBUTE_NEED_TARGET = 0x1,
        SKILL_ATTRIBUTE_TOGGLE = 0x2,
        SKILL_ATTRIBUTE_WEAPON_LIMITATION = 0x4,
        SKILL_ATTRIBUTE_MELEE_ATTACK = 0x8,
        SKILL_ATTRIBUTE_USE_HP = 0x10,
        SKILL_ATTRIBUTE_CAN_CHANGE_DIRECTION = 0x20,
        SKILL_ATTRIBUTE_STANDING_SKILL = 0x40,
        SKILL_ATTRIBUTE_ONLY_FOR_ALLIANCE = 0x80,
        SKILL_ATTRIBUTE_CAN_USE_FOR_ME = 0x100,
        SKILL_ATTRIBUTE_NEED_CORPSE = 0x200,
        SKILL_ATTRIBUTE_FAN_RANGE = 0x400,
        SKILL_ATTRIBUTE_CAN_USE_IF_NOT_ENOUGH = 0x800,
        SKILL_ATTRIBUTE_NEED_EMPTY_BOTTLE = 0x1000,
        SKILL_ATTRIBUTE_NEED_POISON_BOTTLE = 0x2000,
        SKILL_ATTRIBUTE_ATTACK_SKILL = 0x4000,
        SKILL_ATTRIBUTE_TIME_INCREASE_SKILL = 0x8000,
        SKILL_ATTRIBUTE_CHARGE_ATTACK = 0x10000,
        SKILL_ATTRIBUTE_PASSIVE = 0x20000,
        SKILL_ATTRIBUTE_CANNOT_LEVEL_UP = 0x40000,
        SKILL_ATTRIBUTE_ONLY_FOR_GUILD_WAR = 0x80000,
        SKILL_ATTRIBUTE_MOVING_SKILL = 0x100000,
        SKILL_ATTRIBUTE_HORSE_SKILL = 0x200000,
        SKILL_ATTRIBUTE_CIRCLE_RANGE = 0x400000,
        SKILL_ATTRIBUTE_SEARCH_TARGET = 0x800000,
        SKILL_ATTRIBUTE_IGNORE_BLOCK = 0x1000000,
    };

    // Need-weapon bits: bit n stands for weapon sub-type n.
    enum ENeedWeapon : uint32_t
    {
        SKILL_NEED_WEAPON_SWORD = 0x1,
        SKILL_NEED_WEAPON_DAGGER = 0x2,
        SKILL_NEED_WEAPON_BOW = 0x4,
        SKILL_NEED_WEAPON_TWO_HANDED = 0x8,
        SKILL_NEED_WEAPON_DOUBLE_SWORD = 0x2,
        SKILL_NEED_WEAPON_BELL = 0x10,
        SKILL_NEED_WEAPON_FAN = 0x20,
        SKILL_NEED_WEAPON_ARROW = 0x40,
        SKILL_NEED_WEAPON_MOUNT_SPEAR = 0x80,
        SKILL_NEED_WEAPON_EMPTY_HAND = 0x800,
    };

    // The formula variable tables: 0 for every value but the second effect list, 1 and 2 for
    // that list's lower and upper bound.
    enum EVariableTable
    {
        VARIABLE_TABLE_STATUS = 0,
        VARIABLE_TABLE_MIN = 1,
        VARIABLE_TABLE_MAX = 2,
    };

    enum
    {
        GRADE_COUNT = 4,
        MELEE_TARGET_RANGE = 170,
        AFFECT_DESCRIPTION_LENGTH = 64,
    };

    uint8_t type = SKILL_TYPE_ACTIVE;
    uint32_t index = 0;
    uint8_t maxLevel = 20;
    uint8_t levelUpPoint = 1;
    uint8_t levelLimit = 0;
    bool noMotion = false;
    std::string name;
    std::string iconFileName;
    std::string description;
    std::vector<std::string> conditions;
    std::vector<SSkillAffectEntry> affects;
    std::vector<SSkillAffectFormula> newAffects;
    std::vector<SSkillStatRequirement> statRequirements;
    std::string coolTimeFormula;
    std::string targetCountFormula;
    std::string motionLoopCountFormula;
    std::string needSPFormula;
    std::string continuationSPFormula;
    std::string durationFormula;
    uint32_t attributeFlags = 0;
    uint32_t needWeaponBits = 0;
    uint32_t targetRange = 0;
    uint16_t motionIndex = 0;
    uint16_t motionIndexForMe = 0;
    bool hasRequirement = false;
    std::string requiredSkillName;
    uint8_t requiredSkillLevel = 0;
    std::array<SSkillGradeEntry, GRADE_COUNT> grades;
    CGraphicImage* iconImage = nullptr; // owned by the resource cache

    uint8_t GetType() const { return type; }
    uint8_t GetMaxLevel() const { return maxLevel; }
    uint8_t GetLevelUpPoint() const { return levelUpPoint; }
    const std::string& GetName() const { return name; }

    bool IsNoMotion() const { return noMotion; }
    bool IsNeedTarget() const { return HasAttribute(SKILL_ATTRIBUTE_NEED_TARGET); }
    bool IsToggleSkill() const { return HasAttribute(SKILL_ATTRIBUTE_TOGGLE); }
    bool IsMeleeSkill() const { return HasAttribute(SKILL_ATTRIBUTE_MELEE_ATTACK); }
    bool IsUseHPSkill() const { return HasAttribute(SKILL_ATTRIBUTE_USE_HP); }
    bool CanChangeDirection() const { return HasAttribute(SKILL_ATTRIBUTE_CAN_CHANGE_DIRECTION); }
    bool IsStandingSkill() const { return HasAttribute(SKILL_ATTRIBUTE_STANDING_SKILL); }
    bool IsOnlyForAlliance() const { return HasAttribute(SKILL_ATTRIBUTE_ONLY_FOR_ALLIANCE); }
    bool CanUseForMe() const { return HasAttribute(SKILL_ATTRIBUTE_CAN_USE_FOR_ME); }
    bool IsNeedCorpse() const { return HasAttribute(SKILL_ATTRIBUTE_NEED_CORPSE); }
    bool IsFanRange() const { return HasAttribute(SKILL_ATTRIBUTE_FAN_RANGE); }
    bool CanUseIfNotEnough() const { return HasAttribute(SKILL_ATTRIBUTE_CAN_USE_IF_NOT_ENOUGH); }
    bool IsNeedEmptyBottle() const { return HasAttribute(SKILL_ATTRIBUTE_NEED_EMPTY_BOTTLE); }
    bool IsNeedPoisonBottle() const { return HasAttribute(SKILL_ATTRIBUTE_NEED_POISON_BOTTLE); }
    bool IsAttackSkill() const { return HasAttribute(SKILL_ATTRIBUTE_ATTACK_SKILL); }
    bool IsTimeIncreaseSkill() const { return HasAttribute(SKILL_ATTRIBUTE_TIME_INCREASE_SKILL); }
    bool IsChargeSkill() const { return HasAttribute(SKILL_ATTRIBUTE_CHARGE_ATTACK); }
    bool IsOnlyForGuildWar() const { return HasAttribute(SKILL_ATTRIBUTE_ONLY_FOR_GUILD_WAR); }
    bool IsMovingSkill() const { return HasAttribute(SKILL_ATTRIBUTE_MOVING_SKILL); }
    bool IsHorseSkill() const { return HasAttribute(SKILL_ATTRIBUTE_HORSE_SKILL); }
    bool IsCircleRange() const { return HasAttribute(SKILL_ATTRIBUTE_CIRCLE_RANGE); }
    bool IsSearchTarget() const { return HasAttribute(SKILL_ATTRIBUTE_SEARCH_TARGET); }
    bool IsIgnoreBlock() const { return HasAttribute(SKILL_ATTRIBUTE_IGNORE_BLOCK); }
    bool CanUseSkill() const { return !HasAttribute(SKILL_ATTRIBUTE_PASSIVE); }
    bool IsNeedBow() const;
    bool CanUseWithWeapon(uint32_t weaponSubType) const;

    // Formula values for a skill level (the caller's efficiency or script value). Every call
    // parses its formula again; variables come from the main character's status points.
    float skillGetAffect(CPoly& poly, float skillLevel, int variableTable) const;
    // False only for a table number other than 0, 1 and 2; an unknown name gives 0.
    bool ResolveFormulaVariable(const std::string& varName, int64_t& value, int variableTable) const;
    int32_t GetSkillCoolTime(float skillLevel) const;
    int32_t GetTargetCount(float skillLevel) const;
    int32_t GetMotionLoopCount(float skillLevel) const;
    int32_t GetNeedSP(float skillLevel) const;
    int32_t GetContinuationSP(float skillLevel) const;
    int32_t GetDuration(float skillLevel) const;
    // The filled-in template of one effect line; null for an index past the list. The text
    // lives in one buffer shared by all records, valid until the next call.
    const char* GetAffectDescription(uint32_t affectIndex, float skillLevel) const;
    // The lower and upper bound of a second-list effect line; false for an index past the list.
    bool GetNewAffectDataBounds(uint32_t affectIndex, float skillLevel, float& minValue, float& maxValue) const;

    uint32_t GetTargetRange() const;
    uint16_t GetMotionIndex(int grade) const;

private:
    bool HasAttribute(uint32_t flag) const { return (attributeFlags & flag) != 0; }
    int32_t EvaluateInteger(const std::string& formula, float skillLevel) const;
    float EvaluateFormula(const std::string& formula, float skillLevel, int variableTable, int boundMode) const;
};
