/*
 * Answers questions about a skill, mostly by evaluating formula strings stored in its record at a
 * given skill level. EvaluateFormula prepares a CPoly, and skillGetAffect gives each variable the
 * skill level or a character status value before evaluating it. The integer getters truncate that
 * result through EvaluateInteger, GetAffectDescription puts two results into a text template, and
 * GetNewAffectDataBounds evaluates one formula against two status tables. The weapon, range and
 * motion queries read fields of the record without any formula.
 */
#include "tables/SkillRecord.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "base/Poly.h"
#include "tables/PythonSkill.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace
{
constexpr uint32_t kArabicCodePage = 1256;
constexpr const char* kWholeNumber = "%.0f";

// strchr finds the terminator too; templates may hold zero bytes.
bool IsOneOf(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// A template's value conversions: "%%" and floating conversions (flags, a width and a
// precision of at most two digits each) take the values in order; every other "%" sequence
// is copied as written. The templates come from data files, so they are never handed to
// printf as a format of their own.
std::string FormatTemplate(const std::string& format, const double* values, int valueCount)
{
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
        {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() && IsOneOf(format[end], "-+ #0"))
            ++end;
        std::size_t digits = 0;
        // Scanning stops at a third digit, which is enough to see that the number is too long:
        // "%100f" is refused and copied as text.
        while (end < format.size() && format[end] >= '0' && format[end] <= '9' && digits < 3)
            ++end, ++digits;
        bool valid = digits <= 2;
        if (valid && end < format.size() && format[end] == '.')
        {
            ++end;
            digits = 0;
            while (end < format.size() && format[end] >= '0' && format[end] <= '9' && digits < 3)
                ++end, ++digits;
            valid = digits <= 2;
        }
        if (!valid || end >= format.size() || !IsOneOf(format[end], "fFeEgG") || used >= valueCount)
        {
            // Only the percent sign is copied; the loop then goes on with the next character, so
            // the rest of the sequence comes out as plain text. A third conversion with only two
            // values ends here as well.
            out += '%';
            continue;
        }
        const std::string spec = format.substr(i, end - i + 1);
        char piece[128];
        // The checks above leave exactly one floating conversion in spec, matching the single
        // double passed. Output longer than the buffer is cut to 127 characters.
        std::snprintf(piece, sizeof(piece), spec.c_str(), values[used++]);
        out += piece;
        i = end;
    }
    return out;
}

// Replaces the first "%.0f" at or after from; returns where the replacement ends (npos when
// there was none).
std::size_t ReplaceWholeNumber(std::string& text, std::size_t from, double value)
{
    const std::size_t found = text.find(kWholeNumber, from);
    if (found == std::string::npos)
        return std::string::npos;
    char number[64];
    std::snprintf(number, sizeof(number), "%.0f", value);
    // In "Damage %.0f-%.0f" with 12 the match is at 7 and the result is 9, so the next search
    // starts at the dash, behind the inserted number.
    text.replace(found, std::strlen(kWholeNumber), number);
    return found + std::strlen(number);
}

// Drops the fraction, so 3.7 gives 3 and -3.7 gives -3. NaN gives 0 and values beyond the range
// are clamped, because casting them to an integer is undefined in C++.
int32_t TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
} // namespace

bool SSkillRecord::IsNeedBow() const
{
    return HasAttribute(SKILL_ATTRIBUTE_WEAPON_LIMITATION) && (needWeaponBits & SKILL_NEED_WEAPON_BOW);
}

// A skill without the weapon limitation accepts every subtype. Otherwise subtype n needs bit n, so
// subtype 2 tests the mask 4; the check against 32 comes first because a wider shift is undefined.
bool SSkillRecord::CanUseWithWeapon(uint32_t weaponSubType) const
{
    if (!HasAttribute(SKILL_ATTRIBUTE_WEAPON_LIMITATION))
        return true;
    return weaponSubType < 32 && (needWeaponBits & (1u << weaponSubType));
}

// Fails only for an unknown table, leaving value untouched. A name missing from the table succeeds
// with 0, so the formula is still evaluated.
bool SSkillRecord::ResolveFormulaVariable(const std::string& varName, int64_t& value, int variableTable) const
{
    const CPythonSkill::TNameValueMap* table = nullptr;
    switch (variableTable)
    {
    case VARIABLE_TABLE_STATUS: table = &CPythonSkill::StatusPointByName(); break;
    case VARIABLE_TABLE_MIN: table = &CPythonSkill::MinStatusPointByName(); break;
    case VARIABLE_TABLE_MAX: table = &CPythonSkill::MaxStatusPointByName(); break;
    default: return false;
    }
    const auto found = table->find(varName);
    value = found == table->end() ? 0 : CPythonSkill::GetMainCharacterStatus(found->second);
    return true;
}

float SSkillRecord::skillGetAffect(CPoly& poly, float skillLevel, int variableTable) const
{
    // A formula that cannot be analyzed is logged with the skill's name and counts as 0.
    if (!poly.Analyze())
    {
        TraceError("skillGetAffect - Strange Formula [%s]", name.c_str());
        return 0.0f;
    }
    for (int i = 0; i < poly.GetVarCount(); ++i)
    {
        const std::string varName = poly.GetVarName(i);
        double value = skillLevel;
        // Both names stand for the skill level and bypass the status tables; all other names are
        // looked up.
        if (varName != "SkillPoint" && varName != "k")
        {
            int64_t point = 0;
            if (!ResolveFormulaVariable(varName, point, variableTable))
                return 0.0f;
            value = static_cast<double>(point);
            // This variable enters the formula as a hundredth of its status value: 150 becomes
            // 1.5. The division is done in double, so the fraction survives.
            if (varName == "ar")
                value /= 100.0;
        }
        poly.SetVar(varName, value);
    }
    return poly.Eval();
}

float SSkillRecord::EvaluateFormula(const std::string& formula, float skillLevel, int variableTable,
                                    int boundMode) const
{
    // A skill without this formula gets 0 here, before any parsing and without a log line.
    if (formula.empty())
        return 0.0f;
    CPoly poly;
    poly.SetStr(formula);
    poly.SetRandomMode(boundMode);
    return skillGetAffect(poly, skillLevel, variableTable);
}

int32_t SSkillRecord::EvaluateInteger(const std::string& formula, float skillLevel) const
{
    return TruncateToInt(EvaluateFormula(formula, skillLevel, VARIABLE_TABLE_STATUS, CPoly::RANDOM_MODE_RANDOM));
}

int32_t SSkillRecord::GetSkillCoolTime(float skillLevel) const
{
    return EvaluateInteger(coolTimeFormula, skillLevel);
}

int32_t SSkillRecord::GetTargetCount(float skillLevel) const
{
    return EvaluateInteger(targetCountFormula, skillLevel);
}

int32_t SSkillRecord::GetMotionLoopCount(float skillLevel) const
{
    return EvaluateInteger(motionLoopCountFormula, skillLevel);
}

int32_t SSkillRecord::GetNeedSP(float skillLevel) const
{
    return EvaluateInteger(needSPFormula, skillLevel);
}

int32_t SSkillRecord::GetContinuationSP(float skillLevel) const
{
    return EvaluateInteger(continuationSPFormula, skillLevel);
}

int32_t SSkillRecord::GetDuration(float skillLevel) const
{
    return EvaluateInteger(durationFormula, skillLevel);
}

// Gives null for an index past the end. Otherwise the text lives in one static string shared by
// all skills, so the next call overwrites it and a caller that keeps it must copy it.
const char* SSkillRecord::GetAffectDescription(uint32_t affectIndex, float skillLevel) const
{
    if (affectIndex >= affects.size())
        return nullptr;
    const SSkillAffectEntry& affect = affects[affectIndex];
    // The sign is dropped, so a formula result of -15 appears as 15 in the text.
    double minValue =
        std::fabs(EvaluateFormula(affect.minFormula, skillLevel, VARIABLE_TABLE_STATUS, CPoly::RANDOM_MODE_RANDOM));
    double maxValue =
        std::fabs(EvaluateFormula(affect.maxFormula, skillLevel, VARIABLE_TABLE_STATUS, CPoly::RANDOM_MODE_RANDOM));

    static std::string s_text;
    if (GetDefaultCodePage() == kArabicCodePage)
    {
        // On this code page only the first two "%.0f" are replaced; other conversions and "%%"
        // stay as written, and the length limit below is not applied.
        s_text = affect.description;
        const std::size_t next = ReplaceWholeNumber(s_text, 0, std::floor(minValue));
        if (next != std::string::npos)
            ReplaceWholeNumber(s_text, next, std::floor(maxValue));
        return s_text.c_str();
    }
    // "%.0f" rounds to the nearest whole number, so 12.7 would print as 13; flooring first prints
    // 12. One such conversion floors both values, even if the other is printed with decimals.
    if (affect.description.find(kWholeNumber) != std::string::npos)
    {
        minValue = std::floor(minValue);
        maxValue = std::floor(maxValue);
    }
    const double values[2] = {minValue, maxValue};
    s_text = FormatTemplate(affect.description, values, 2);
    if (s_text.size() > AFFECT_DESCRIPTION_LENGTH - 1)
        s_text.resize(AFFECT_DESCRIPTION_LENGTH - 1);
    return s_text.c_str();
}

// Evaluates the same formula twice, with the minimum table and lower mode, then with the maximum
// table and upper mode. For an index past the end it gives false and leaves both outputs
// unchanged.
bool SSkillRecord::GetNewAffectDataBounds(uint32_t affectIndex, float skillLevel, float& minValue,
                                          float& maxValue) const
{
    if (affectIndex >= newAffects.size())
        return false;
    const std::string& formula = newAffects[affectIndex].formula;
    minValue = EvaluateFormula(formula, skillLevel, VARIABLE_TABLE_MIN, CPoly::RANDOM_MODE_LOWER);
    maxValue = EvaluateFormula(formula, skillLevel, VARIABLE_TABLE_MAX, CPoly::RANDOM_MODE_UPPER);
    return true;
}

// Melee and charge skills use the fixed melee range, whatever range the record holds.
uint32_t SSkillRecord::GetTargetRange() const
{
    if (HasAttribute(SKILL_ATTRIBUTE_MELEE_ATTACK) || HasAttribute(SKILL_ATTRIBUTE_CHARGE_ATTACK))
        return MELEE_TARGET_RANGE;
    return targetRange;
}

// The grade's own motion is used only while effect upgrades are enabled and the grade is a valid
// index; otherwise the skill's base motion applies.
uint16_t SSkillRecord::GetMotionIndex(int grade) const
{
    if (CPythonSkill::IsSkillEffectUpgradeEnable() && grade >= 0 && grade < GRADE_COUNT)
        return grades[grade].motionIndex;
    return motionIndex;
}
