// The skill script module: read access to the skill table and the values computed from its
// formulas, the registration of per-skill files and the skill icons as image handles. An
// unknown skill raises a runtime error with the function's message (the icon queries answer ""
// or 0 instead); a missing or ill-typed argument raises the bad-argument error.
#include "gamedata/GameDataModules.h"

#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "tables/PythonSkill.h"
#include "ui/GraphicScriptHandles.h"

#include <algorithm>
#include <string>

namespace
{
using scriptbind::NoEffect;

using scriptbind::BindOrRaise;

// Runs for each binding that names it in s_methods. It raises the error itself, so the null it
// returns already has a Python exception set.
CPythonSkill* Skills()
{
    CPythonSkill* skills = CPythonSkill::InstancePtr();
    if (!skills)
        Py_RaiseRuntimeError("skill: the skill table does not exist");
    return skills;
}

// The quiet lookup: it sets no Python error, which lets the icon queries answer a neutral value.
// Use Require where an unknown skill must raise.
const SSkillRecord* Find(const CPythonSkill& skills, int index)
{
    const SSkillRecord* record = nullptr;
    return skills.GetSkillData(static_cast<uint32_t>(index), &record) ? record : nullptr;
}

// The record of a skill, or null with the function's message raised.
const SSkillRecord* Require(const CPythonSkill& skills, int index, const char* message)
{
    // The message is used as a format string with the index as its one argument, so each caller's
    // text needs exactly one %d.
    const SSkillRecord* record = Find(skills, index);
    if (!record)
        Py_RaiseRuntimeError(message, index);
    return record;
}

// Pulls a grade into the valid indexes of a record's grade entries: -1 becomes 0 and 7 becomes 2.
// Only the icon queries use it; GetGradeData refuses such a grade and GetSkillName falls back to
// the plain name.
int ClampGrade(int grade)
{
    return std::clamp(grade, 0, 2);
}

// The main character's slot of a skill; false without a main character or a slot.
bool FindSlot(uint32_t skillIndex, uint32_t* slot)
{
    const CPythonPlayer* player = CPythonPlayer::InstancePtr();
    return player && player->FindSkillSlotIndex(skillIndex, slot);
}

// Without a main character each status reads as 0, so CanLevelUpSkill then refuses any skill with
// a stat requirement above 0.
int64_t MainCharacterStatus(uint32_t point)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    return player ? player->GetStatus(point) : 0;
}

// Answers false only when the prerequisite is known, the main character has a slot for it, and
// that slot falls short. A skill without a requirement, an unknown prerequisite name or a missing
// slot counts as met.
bool RequirementMet(const CPythonSkill& skills, const SSkillRecord& record)
{
    if (!record.hasRequirement)
        return true;
    const SSkillRecord* required = nullptr;
    uint32_t slot = 0;
    // The name lookup must come first, as it fills the pointer whose index FindSlot reads. The
    // short-circuit keeps a null pointer from being followed.
    if (!skills.GetSkillDataByName(record.requiredSkillName.c_str(), &required) || !FindSlot(required->index, &slot))
        return true;
    // Instance() can be used without a null test because FindSlot succeeds only when the player
    // object exists.
    const CPythonPlayer& player = CPythonPlayer::Instance();
    // Any grade above 0 satisfies the requirement whatever the level. With a required level of 10,
    // grade 0 at level 9 fails, grade 0 at level 10 passes, and grade 1 at level 1 passes.
    return !(player.GetSkillGrade(slot) <= 0 && player.GetSkillLevel(slot) < record.requiredSkillLevel);
}

// Sets the prefix that RegisterSkill puts before each file name, so scripts have to call it before
// registering skills.
void SetPathName(CPythonSkill& skills, std::string path)
{
    skills.SetPathName(path.c_str());
}

PyObject* RegisterSkill(CPythonSkill& skills, int index, std::string fileName)
{
    // The two parts are joined as they are, with no separator added: "a/" and "b" give "a/b", but
    // "a" and "b" give "ab". The path must therefore end with its own slash.
    const std::string fullName = std::string(skills.GetPathName()) + fileName;
    if (!skills.RegisterSkill(static_cast<uint32_t>(index), fullName.c_str()))
        return Py_RaiseRuntimeError("skill.RegisterSkill - Failed to find skill data file : %d, %s", index,
                                    fullName.c_str());
    return Py_BuildNone();
}

// The grade is optional, and one that cannot be read counts as -1.
PyObject* GetSkillName(CPythonSkill& skills, scriptbind::TArgs args)
{
    // Reads the raw tuple itself because the two arguments follow different rules: an unreadable
    // index raises, an unreadable grade does not.
    int index = 0;
    if (!PyTuple_GetInteger(args.tuple, 0, &index))
        return Py_BadArgument();
    int grade = -1;
    if (!PyTuple_GetInteger(args.tuple, 1, &grade))
        grade = -1;
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillName - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // A grade from 0 to 2 picks that grade's own name. Any other value, including the -1 of an
    // omitted grade, falls through to the skill's general name.
    if (grade >= 0 && grade <= 2)
        return Py_BuildText(record->grades[grade].name);
    return Py_BuildText(record->name);
}

// The null returned for an unknown skill is Python's failure signal, with the error already raised
// by Require. The other getters of this shape work alike.
PyObject* GetSkillDescription(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillDescription - Failed to find skill by %d");
    return record ? Py_BuildText(record->description) : nullptr;
}

PyObject* GetSkillType(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillType - Failed to find skill by %d");
    return record ? PyLong_FromLong(record->type) : nullptr;
}

PyObject* GetSkillConditionDescriptionCount(CPythonSkill& skills, int index)
{
    const SSkillRecord* record =
        Require(skills, index, "skill.GetSkillConditionDescriptionCount - Failed to find skill by %d");
    return record ? PyLong_FromSize_t(record->conditions.size()) : nullptr;
}

PyObject* GetSkillConditionDescription(CPythonSkill& skills, int index, int line)
{
    const SSkillRecord* record =
        Require(skills, index, "skill.GetSkillConditionDescription() - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // A line outside the list is no error and answers None. The size is cast to int so that the
    // comparison is signed.
    if (line < 0 || line >= int(record->conditions.size()))
        return Py_BuildNone();
    return Py_BuildText(record->conditions[line]);
}

// Counts the entries of the affects list. GetNewAffectDataCount counts a separate list, so the two
// counts must not be swapped when looping.
PyObject* GetSkillAffectDescriptionCount(CPythonSkill& skills, int index)
{
    const SSkillRecord* record =
        Require(skills, index, "skill.GetSkillAffectDescriptionCount - Failed to find skill by %d");
    return record ? PyLong_FromSize_t(record->affects.size()) : nullptr;
}

PyObject* GetSkillAffectDescription(CPythonSkill& skills, int index, int affect, float level)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillAffectDescription - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // A negative index is caught before the cast would turn it into a large unsigned one. The
    // upper bound is left to the record, and a null text from it becomes None.
    const char* text = affect < 0 ? nullptr : record->GetAffectDescription(static_cast<uint32_t>(affect), level);
    return text ? Py_BuildText(text) : Py_BuildNone();
}

// Shared body of the formula getters. The member function is a template argument, so each getter
// supplies only its method and its error text; the method must take the level as a float and
// return a 32-bit integer.
template <int32_t (SSkillRecord::*Value)(float) const>
PyObject* FormulaValue(const CPythonSkill& skills, int index, float level, const char* message)
{
    const SSkillRecord* record = Require(skills, index, message);
    return record ? PyLong_FromLong((record->*Value)(level)) : nullptr;
}

PyObject* GetSkillCoolTime(CPythonSkill& skills, int index, float level)
{
    return FormulaValue<&SSkillRecord::GetSkillCoolTime>(skills, index, level,
                                                         "skill.GetSkillCoolTime - Failed to find skill by %d");
}

PyObject* GetSkillNeedSP(CPythonSkill& skills, int index, float level)
{
    return FormulaValue<&SSkillRecord::GetNeedSP>(skills, index, level,
                                                  "skill.GetSkillNeedSP Failed to find skill by %d");
}

// Each of these getters passes the level on unchanged. No clamping to the skill's maximum level
// happens on this path.
PyObject* GetSkillContinuationSP(CPythonSkill& skills, int index, float level)
{
    return FormulaValue<&SSkillRecord::GetContinuationSP>(skills, index, level,
                                                          "skill.GetSkillContinuationSP - Failed to find skill by %d");
}

PyObject* GetDuration(CPythonSkill& skills, int index, float level)
{
    return FormulaValue<&SSkillRecord::GetDuration>(skills, index, level,
                                                    "skill.GetDuration - Failed to find skill by %d");
}

PyObject* GetSkillMaxLevel(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillMaxLevel - Failed to find skill by %d");
    return record ? PyLong_FromLong(record->maxLevel) : nullptr;
}

// This value is also the step by which GetSkillRequirementData divides a required level.
PyObject* GetSkillLevelUpPoint(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillLevelUpPoint - Failed to find skill by %d");
    return record ? PyLong_FromLong(record->levelUpPoint) : nullptr;
}

PyObject* GetSkillLevelLimit(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillLevelLimit - Failed to find skill by %d");
    return record ? PyLong_FromLong(record->levelLimit) : nullptr;
}

// Answers 1 only if the skill names a prerequisite, that prerequisite is in the table, and the
// main character has a slot for it. A 0 therefore does not prove that the skill has no
// requirement.
PyObject* IsSkillRequirement(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.IsSkillRequirement - Failed to find skill by %d");
    if (!record)
        return nullptr;
    if (!record->hasRequirement)
        return PyLong_FromLong(0);
    const SSkillRecord* required = nullptr;
    if (!skills.GetSkillDataByName(record->requiredSkillName.c_str(), &required))
    {
        // An unknown prerequisite is logged and answered with 0, not raised, so the script carries
        // on. RequirementMet treats the same case as met and logs nothing.
        TraceError("skill.IsSkillRequirement - Failed to find skill : [%d/%s] can't find [%s]\n", index,
                   record->name.c_str(), record->requiredSkillName.c_str());
        return PyLong_FromLong(0);
    }
    uint32_t slot = 0;
    return PyLong_FromLong(FindSlot(required->index, &slot) ? 1 : 0);
}

PyObject* GetSkillRequirementData(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillRequirementData - Failed to find skill by %d");
    if (!record)
        return nullptr;
    const SSkillRecord* required = nullptr;
    // Taken when the prerequisite's name is not in the table. The "O" format adds its own
    // reference to None, so the borrowed Py_None can be passed directly.
    if (!skills.GetSkillDataByName(record->requiredSkillName.c_str(), &required))
        return Py_BuildValue("(Oi)", Py_None, 0);
    // A level-up point of 0 is replaced by 1, as it is the divisor on the next line.
    const int step = required->levelUpPoint ? required->levelUpPoint : 1;
    // Integer division rounded up: a required level of 10 with a step of 3 gives (10 + 3 - 1) / 3
    // = 4, while 9 gives 11 / 3 = 3. With a step of 1 the level is unchanged.
    const int level = (record->requiredSkillLevel + step - 1) / step;
    PyObject* name = Py_BuildText(record->requiredSkillName);
    // The "N" format takes over the reference to the name, so it must not be released here
    // afterwards.
    return name ? Py_BuildValue("(Ni)", name, level) : nullptr;
}

PyObject* GetSkillRequireStatCount(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillRequireStatCount - Failed to find skill by %d");
    return record ? PyLong_FromSize_t(record->statRequirements.size()) : nullptr;
}

PyObject* GetSkillRequireStatData(CPythonSkill& skills, int index, int entry)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetSkillRequireStatData - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // An entry outside the list answers a zero pair, so a script can ask for a fixed number of
    // entries without first reading the count.
    if (entry < 0 || entry >= int(record->statRequirements.size()))
        return Py_BuildValue("(ii)", 0, 0);
    const SSkillStatRequirement& requirement = record->statRequirements[entry];
    return Py_BuildValue("(ii)", int(requirement.statPoint), int(requirement.requiredValue));
}

// The level comes from the caller and is not read from the player. The checks run in turn, and the
// first that fails answers 0: maximum level, prerequisite skill, stat requirements, then the
// record's own flag.
PyObject* CanLevelUpSkill(CPythonSkill& skills, int index, int level)
{
    const SSkillRecord* record = Require(skills, index, "skill.CanLevelUpSkill - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // With a maximum of 20, level 20 is refused and level 19 goes on to the next checks.
    if (level >= record->maxLevel || !RequirementMet(skills, *record))
        return PyLong_FromLong(0);
    for (const SSkillStatRequirement& requirement : record->statRequirements)
    {
        // A status equal to the required value is enough. One entry that falls short refuses the
        // skill, and an empty list passes.
        if (MainCharacterStatus(requirement.statPoint) < requirement.requiredValue)
            return PyLong_FromLong(0);
    }
    if (record->attributeFlags & SSkillRecord::SKILL_ATTRIBUTE_CANNOT_LEVEL_UP)
        return PyLong_FromLong(0);
    return PyLong_FromLong(1);
}

// Answers 1 for each skill found in the table, whatever its levels; an unknown one raises.
// CanLevelUpSkill is the function that tests the conditions.
PyObject* IsLevelUpSkill(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.IsLevelUpSkill - Failed to find skill by %d");
    return record ? PyLong_FromLong(1) : nullptr;
}

// Uses the same rule as CanLevelUpSkill, so a skill whose prerequisite has no slot on the main
// character answers 1 here. The spelling of the name is what scripts call, so it must stay in step
// with s_methods.
PyObject* CheckRequirementSueccess(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.CheckRequirementSueccess - Failed to find skill by %d");
    return record ? PyLong_FromLong(RequirementMet(skills, *record) ? 1 : 0) : nullptr;
}

PyObject* GetNeedCharacterLevel(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetNeedCharacterLevel - Failed to find skill by %d");
    if (!record)
        return nullptr;
    for (const SSkillStatRequirement& requirement : record->statRequirements)
    {
        // The first entry with stat point 1 gives the answer and later ones are ignored. Without
        // such an entry the result is 0.
        if (requirement.statPoint == 1)
            return PyLong_FromLong(requirement.requiredValue);
    }
    return PyLong_FromLong(0);
}

// The boolean counterpart of FormulaValue: the record's predicate is a template argument, and its
// result reaches the script as 1 or 0.
template <bool (SSkillRecord::*Flag)() const>
PyObject* FlagOf(const CPythonSkill& skills, int index, const char* message)
{
    const SSkillRecord* record = Require(skills, index, message);
    return record ? PyLong_FromLong((record->*Flag)() ? 1 : 0) : nullptr;
}

PyObject* IsToggleSkill(CPythonSkill& skills, int index)
{
    return FlagOf<&SSkillRecord::IsToggleSkill>(skills, index, "skill.IsToggleSkill - Failed to find skill by %d");
}

PyObject* IsUseHPSkill(CPythonSkill& skills, int index)
{
    return FlagOf<&SSkillRecord::IsUseHPSkill>(skills, index, "skill.IsUseHPSkill - Failed to find skill by %d");
}

PyObject* IsStandingSkill(CPythonSkill& skills, int index)
{
    return FlagOf<&SSkillRecord::IsStandingSkill>(skills, index, "skill.IsStandingSkill - Failed to find skill by %d");
}

// Asks the record alone. Neither the main character nor RequirementMet is consulted here.
PyObject* CanUseSkill(CPythonSkill& skills, int index)
{
    return FlagOf<&SSkillRecord::CanUseSkill>(skills, index, "skill.CanUseSkill - Failed to find skill by %d");
}

std::string GetIconName(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Find(skills, index);
    return record ? record->iconFileName : std::string();
}

// Registers the record's own image and returns its handle, whereas GetIconInstance creates a
// separate image instance for each call.
int GetIconImage(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Find(skills, index);
    return record ? CGraphicScriptHandles::RegisterImageResource(record->iconImage) : 0;
}

// An out-of-range grade still yields an icon, because it is clamped: grade 5 gives the icon of
// grade 2.
int GetIconImageNew(CPythonSkill& skills, int index, int grade)
{
    const SSkillRecord* record = Find(skills, index);
    return record ? CGraphicScriptHandles::RegisterImageResource(record->grades[ClampGrade(grade)].iconImage) : 0;
}

// Makes a new instance on each call and returns its handle. Without an image the instance stays
// empty but still gets a handle, so the script receives a number either way.
PyObject* NewIconInstance(CGraphicImage* image)
{
    CGraphicImageInstance* instance = CGraphicImageInstance::New();
    if (image)
        instance->SetImage(image);
    return PyLong_FromLong(CGraphicScriptHandles::AddImage(instance));
}

// Uses Require, so an unknown skill raises here, while GetIconImage answers 0 for it.
PyObject* GetIconInstance(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetIconInstance - Failed to find skill by %d");
    return record ? NewIconInstance(record->iconImage) : nullptr;
}

PyObject* GetIconInstanceNew(CPythonSkill& skills, int index, int grade)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetIconInstanceNew - Failed to find skill by %d");
    return record ? NewIconInstance(record->grades[ClampGrade(grade)].iconImage) : nullptr;
}

// The counterpart of the two icon instance getters: scripts pass back the handle they received. It
// needs no skill table and is bound without one.
void DeleteIconInstance(int handle)
{
    CGraphicScriptHandles::DeleteImage(handle);
}

// The grade entry's motion index.
PyObject* GetGradeData(CPythonSkill& skills, int index, int grade)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetGradeData - Failed to find skill by %d");
    if (!record)
        return nullptr;
    // Refuses the grade instead of clamping it, so a wrong grade shows up as an error and not as
    // another grade's motion.
    if (grade < 0 || grade > 2)
        return Py_RaiseRuntimeError("Strange grade index [%d]", grade);
    return PyLong_FromLong(record->grades[grade].motionIndex);
}

PyObject* GetNewAffectDataCount(CPythonSkill& skills, int index)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetNewAffectDataCount - Failed to find skill by %d");
    return record ? PyLong_FromSize_t(record->newAffects.size()) : nullptr;
}

PyObject* GetNewAffectData(CPythonSkill& skills, int index, int entry, float level)
{
    const SSkillRecord* record = Require(skills, index, "skill.GetNewAffectData - Failed to find skill by %d");
    if (!record)
        return nullptr;
    float minimum = 0, maximum = 0;
    // The sign is tested before the cast. The bounds call fills minimum and maximum for the level
    // and also decides whether the entry exists; false raises an error naming the entry.
    if (entry < 0 || !record->GetNewAffectDataBounds(static_cast<uint32_t>(entry), level, minimum, maximum))
        return Py_RaiseRuntimeError(" skill.GetNewAffectData - Strange AffectIndex %d", entry);
    // Indexing without a further check relies on the bounds call above having accepted the entry,
    // so the two must stay in this order.
    PyObject* description = Py_BuildText(record->newAffects[entry].description);
    // The result is description, minimum, maximum. The "N" format hands over the description's
    // reference, and the floats arrive as doubles, which is what "f" reads.
    return description ? Py_BuildValue("(Nff)", description, minimum, maximum) : nullptr;
}

void Test(CPythonSkill& skills)
{
    skills.WriteTestDump();
}

// LoadSkillData and ClearSkillData are bound to NoEffect, so scripts may still call them but the
// skill table is not passed to them. Those two and DeleteIconInstance name no Skills source. The
// other rows go through Skills and raise when the table does not exist.
PyMethodDef s_methods[] = {
    {"SetPathName", BindOrRaise<SetPathName, Skills>, METH_VARARGS, nullptr},
    {"RegisterSkill", BindOrRaise<RegisterSkill, Skills>, METH_VARARGS, nullptr},
    {"LoadSkillData", BindOrRaise<NoEffect>, METH_VARARGS, nullptr},
    {"ClearSkillData", BindOrRaise<NoEffect>, METH_VARARGS, nullptr},
    {"GetSkillName", BindOrRaise<GetSkillName, Skills>, METH_VARARGS, nullptr},
    {"GetSkillDescription", BindOrRaise<GetSkillDescription, Skills>, METH_VARARGS, nullptr},
    {"GetSkillType", BindOrRaise<GetSkillType, Skills>, METH_VARARGS, nullptr},
    {"GetSkillConditionDescriptionCount", BindOrRaise<GetSkillConditionDescriptionCount, Skills>, METH_VARARGS,
     nullptr},
    {"GetSkillConditionDescription", BindOrRaise<GetSkillConditionDescription, Skills>, METH_VARARGS, nullptr},
    {"GetSkillAffectDescriptionCount", BindOrRaise<GetSkillAffectDescriptionCount, Skills>, METH_VARARGS, nullptr},
    {"GetSkillAffectDescription", BindOrRaise<GetSkillAffectDescription, Skills>, METH_VARARGS, nullptr},
    {"GetSkillCoolTime", BindOrRaise<GetSkillCoolTime, Skills>, METH_VARARGS, nullptr},
    {"GetSkillNeedSP", BindOrRaise<GetSkillNeedSP, Skills>, METH_VARARGS, nullptr},
    {"GetSkillContinuationSP", BindOrRaise<GetSkillContinuationSP, Skills>, METH_VARARGS, nullptr},
    {"GetSkillMaxLevel", BindOrRaise<GetSkillMaxLevel, Skills>, METH_VARARGS, nullptr},
    {"GetSkillLevelUpPoint", BindOrRaise<GetSkillLevelUpPoint, Skills>, METH_VARARGS, nullptr},
    {"GetSkillLevelLimit", BindOrRaise<GetSkillLevelLimit, Skills>, METH_VARARGS, nullptr},
    {"IsSkillRequirement", BindOrRaise<IsSkillRequirement, Skills>, METH_VARARGS, nullptr},
    {"GetSkillRequirementData", BindOrRaise<GetSkillRequirementData, Skills>, METH_VARARGS, nullptr},
    {"GetSkillRequireStatCount", BindOrRaise<GetSkillRequireStatCount, Skills>, METH_VARARGS, nullptr},
    {"GetSkillRequireStatData", BindOrRaise<GetSkillRequireStatData, Skills>, METH_VARARGS, nullptr},
    {"CanLevelUpSkill", BindOrRaise<CanLevelUpSkill, Skills>, METH_VARARGS, nullptr},
    {"IsLevelUpSkill", BindOrRaise<IsLevelUpSkill, Skills>, METH_VARARGS, nullptr},
    {"CheckRequirementSueccess", BindOrRaise<CheckRequirementSueccess, Skills>, METH_VARARGS, nullptr},
    {"GetNeedCharacterLevel", BindOrRaise<GetNeedCharacterLevel, Skills>, METH_VARARGS, nullptr},
    {"IsToggleSkill", BindOrRaise<IsToggleSkill, Skills>, METH_VARARGS, nullptr},
    {"IsUseHPSkill", BindOrRaise<IsUseHPSkill, Skills>, METH_VARARGS, nullptr},
    {"IsStandingSkill", BindOrRaise<IsStandingSkill, Skills>, METH_VARARGS, nullptr},
    {"CanUseSkill", BindOrRaise<CanUseSkill, Skills>, METH_VARARGS, nullptr},
    {"GetIconName", BindOrRaise<GetIconName, Skills>, METH_VARARGS, nullptr},
    {"GetIconImage", BindOrRaise<GetIconImage, Skills>, METH_VARARGS, nullptr},
    {"GetIconImageNew", BindOrRaise<GetIconImageNew, Skills>, METH_VARARGS, nullptr},
    {"GetIconInstance", BindOrRaise<GetIconInstance, Skills>, METH_VARARGS, nullptr},
    {"GetIconInstanceNew", BindOrRaise<GetIconInstanceNew, Skills>, METH_VARARGS, nullptr},
    {"DeleteIconInstance", BindOrRaise<DeleteIconInstance>, METH_VARARGS, nullptr},
    {"GetGradeData", BindOrRaise<GetGradeData, Skills>, METH_VARARGS, nullptr},
    {"GetNewAffectDataCount", BindOrRaise<GetNewAffectDataCount, Skills>, METH_VARARGS, nullptr},
    {"GetNewAffectData", BindOrRaise<GetNewAffectData, Skills>, METH_VARARGS, nullptr},
    {"GetDuration", BindOrRaise<GetDuration, Skills>, METH_VARARGS, nullptr},
    {"TEST", BindOrRaise<Test, Skills>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "skill", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// The type values come from the record, while the last five are plain numbers kept here.
// SKILL_GRADE_COUNT of 3 has to agree with the grade range 0 to 2 used in ClampGrade, GetSkillName
// and GetGradeData.
const SConstant kConstants[] = {
    {"SKILL_TYPE_NONE", SSkillRecord::SKILL_TYPE_NONE},
    {"SKILL_TYPE_ACTIVE", SSkillRecord::SKILL_TYPE_ACTIVE},
    {"SKILL_TYPE_SUPPORT", SSkillRecord::SKILL_TYPE_SUPPORT},
    {"SKILL_TYPE_GUILD", SSkillRecord::SKILL_TYPE_GUILD},
    {"SKILL_TYPE_HORSE", SSkillRecord::SKILL_TYPE_HORSE},
    {"SKILL_TYPE_MAX_NUM", 5},
    {"SKILL_GRADE_COUNT", 3},
    {"SKILL_GRADE_STEP_COUNT", 20},
    {"SKILL_GRADEGAP", 25},
    {"SKILL_EFFECT_COUNT", 4},
};
} // namespace

// Lies outside the unnamed namespace so that other sources can link to it; the rest of the module
// is local to this source and reached through the tables passed here.
PyObject* initskill()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
