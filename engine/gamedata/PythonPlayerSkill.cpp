// The main character's skill slots: bindings, grades and levels, cool times and toggles.
#include "gamedata/PythonPlayer.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "tables/PythonSkill.h"
#include "tables/SkillRecord.h"

#include <array>
#include <iterator>

namespace
{
// Percent by raw skill level 0-49.
constexpr std::array<uint32_t, 50> kSkillPowerByLevel = {
    0,  5,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24,  26,  28,  30,  32,  34,  36, 38, 40, 50, 52, 54, 56, 58,
    60, 63, 66, 69, 72, 82, 85, 88, 91, 94, 98, 102, 106, 110, 115, 125, 125, 0,  0,  0,  0,  0,  0,  0,  0,
};

// Highest raw level SetSkillLevel accepts. The power table has a filled entry one past it, so
// looking up the next level at 40 gives 125 and not 0.
constexpr uint32_t kMaxSkillRawLevel = 40;

} // namespace

// Returns nullptr both when the skill table does not exist and when it has no such skill, so
// callers need a single null check.
const SSkillRecord* CPythonPlayer::__FindSkillDefinition(uint32_t skillIndex)
{
    const CPythonSkill* skills = CPythonSkill::InstancePtr();
    const SSkillRecord* record = nullptr;
    if (!skills || !skills->GetSkillData(skillIndex, &record))
        return nullptr;
    return record;
}

uint32_t CPythonPlayer::GetGameMilliseconds()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : TimerGetMSec();
}

// Takes a raw level, not the level within a grade, and returns whole percent. Levels past the
// table give 0.
uint32_t CPythonPlayer::GetSkillPower(uint32_t rawLevel)
{
    return rawLevel < kSkillPowerByLevel.size() ? kSkillPowerByLevel[rawLevel] : 0;
}

float CPythonPlayer::GetGameSeconds()
{
    const CTimer* timer = CTimer::InstancePtr();
    // Without a timer the clock reads 0, whereas GetGameMilliseconds falls back to TimerGetMSec.
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

// Records the binding in both directions: the slot holds the skill index, and the map leads from
// the skill index back to the slot. Only dwIndex changes in the slot; level, cool time and active
// state stay as they were.
void CPythonPlayer::SetSkill(uint32_t slot, uint32_t skillIndex)
{
    if (slot >= SKILL_SLOT_COUNT)
        return;
    m_state.skills[slot].dwIndex = skillIndex;
    m_skillSlotByIndex[skillIndex] = slot;
}

bool CPythonPlayer::GetSkillSlotIndex(uint32_t skillIndex, uint32_t* slot) const
{
    const auto it = m_skillSlotByIndex.find(skillIndex);
    if (it == m_skillSlotByIndex.end())
        return false;
    *slot = it->second;
    return true;
}

// Searches the slots themselves instead of the map. If a skill was set in two slots, this returns
// the lower one, while GetSkillSlotIndex returns the one set last.
bool CPythonPlayer::FindSkillSlotIndex(uint32_t skillIndex, uint32_t* slot) const
{
    for (uint32_t index = 0; index < SKILL_SLOT_COUNT; ++index)
    {
        if (m_state.skills[index].dwIndex == skillIndex)
        {
            *slot = index;
            return true;
        }
    }
    return false;
}

// The slot getters below go through this bounds check and turn nullptr into a neutral value, so
// they accept any slot number. A result of 0 from them can therefore mean a bad slot as well as a
// real zero.
const TSkillInstance* CPythonPlayer::GetSkillInstance(uint32_t slot) const
{
    if (slot >= SKILL_SLOT_COUNT)
        return nullptr;
    return &m_state.skills[slot];
}

uint32_t CPythonPlayer::GetSkillIndex(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->dwIndex : 0;
}

// The grade is held in iType. It is -1 after SetSkillRawLevel, so it must not be used as an array
// index unchecked.
int32_t CPythonPlayer::GetSkillGrade(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->iType : 0;
}

int32_t CPythonPlayer::GetSkillLevel(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->iLevel : 0;
}

float CPythonPlayer::GetSkillCurrentEfficientPercentage(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->fcurEfficientPercentage : 0.0f;
}

float CPythonPlayer::GetSkillNextEfficientPercentage(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->fnextEfficientPercentage : 0.0f;
}

float CPythonPlayer::GetSkillCoolTime(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? skill->fCoolTime : 0.0f;
}

// Seconds since the last use, not capped at the cool time, so the value keeps growing after the
// skill is ready again.
float CPythonPlayer::GetSkillElapsedCoolTime(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill ? GetGameSeconds() - skill->fLastUsedTime : 0.0f;
}

bool CPythonPlayer::IsSkillCoolTime(uint32_t slot) const
{
    if (!m_isCoolTimeCheck)
        return false;
    const TSkillInstance* skill = GetSkillInstance(slot);
    // Decided by the clock, not by the isCoolTime flag. A skill used at 100.0 with a cool time of
    // 8 is still cooling at 107.9 and ready at exactly 108.0.
    return skill && GetGameSeconds() - skill->fLastUsedTime < skill->fCoolTime;
}

bool CPythonPlayer::IsSkillActive(uint32_t slot) const
{
    const TSkillInstance* skill = GetSkillInstance(slot);
    return skill && skill->bActive != 0;
}

int32_t CPythonPlayer::GetSkillGradeNew(uint32_t skillIndex) const
{
    uint32_t slot = 0;
    return GetSkillSlotIndex(skillIndex, &slot) ? GetSkillGrade(slot) : 0;
}

int32_t CPythonPlayer::GetSkillLevelNew(uint32_t skillIndex) const
{
    uint32_t slot = 0;
    return GetSkillSlotIndex(skillIndex, &slot) ? GetSkillLevel(slot) : 0;
}

// Splits a raw level into grade and level within the grade, then derives the power now and at the
// next raw level as fractions. Grade 1 with raw level 25 gives level 25 - 19 = 6, current power
// 0.60 and next 0.63. The skill must already be bound by SetSkill, or the call does nothing.
void CPythonPlayer::SetSkillLevel(uint32_t skillIndex, uint32_t grade, uint32_t rawLevel)
{
    uint32_t slot = 0;
    if (!GetSkillSlotIndex(skillIndex, &slot) || slot >= SKILL_SLOT_COUNT)
        return;
    TSkillInstance& skill = m_state.skills[slot];
    // Level inside the grade: masters count from raw 20, grand masters from 30, perfect
    // masters from 40.
    constexpr int32_t kGradeBase[] = {0, 19, 29, 39};
    // A grade outside 0 to 3 leaves the old grade and level in place, but the percentages below
    // are still updated.
    if (grade < std::size(kGradeBase))
    {
        skill.iType = static_cast<int32_t>(grade);
        skill.iLevel = static_cast<int32_t>(rawLevel) - kGradeBase[grade];
    }
    // By this point grade and level may already be written; an excessive raw level zeroes only the
    // two percentages.
    if (rawLevel > kMaxSkillRawLevel)
    {
        skill.fcurEfficientPercentage = 0.0f;
        skill.fnextEfficientPercentage = 0.0f;
        TraceError("CPythonPlayer::SetSkillLevel(SlotIndex=%u, SkillLevel=%u)", slot, rawLevel);
        return;
    }
    skill.fcurEfficientPercentage = static_cast<float>(GetSkillPower(rawLevel)) / 100.0f;
    // At the top raw level of 40, current and next are both 1.25, so no further gain is reported.
    skill.fnextEfficientPercentage = static_cast<float>(GetSkillPower(rawLevel + 1)) / 100.0f;
}

void CPythonPlayer::SetSkillRawLevel(uint32_t slot, uint32_t level)
{
    if (slot >= SKILL_SLOT_COUNT)
        return;
    // The level is stored as given, with -1 marking that it is not split into a grade. The
    // efficiency percentages are not recalculated.
    m_state.skills[slot].iType = -1;
    m_state.skills[slot].iLevel = static_cast<int32_t>(level);
}

void CPythonPlayer::SetSkillCoolTime(uint32_t skillIndex)
{
    uint32_t slot = 0;
    if (!GetSkillSlotIndex(skillIndex, &slot))
    {
        TraceError("CPythonPlayer::SetSkillCoolTime(dwSkillIndex=%u) - FIND SLOT ERROR", skillIndex);
        return;
    }
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::SetSkillCoolTime(dwSkillIndex=%u) - dwSlotIndex=%u/%u OUT OF RANGE", skillIndex,
                   slot, uint32_t{SKILL_SLOT_COUNT});
        return;
    }
    // Sets only the flag. The start time and duration that IsSkillCoolTime compares are not
    // touched here.
    m_state.skills[slot].isCoolTime = 1;
}

void CPythonPlayer::EndSkillCoolTime(uint32_t skillIndex)
{
    uint32_t slot = 0;
    if (!GetSkillSlotIndex(skillIndex, &slot))
    {
        TraceError("CPythonPlayer::EndSkillCoolTime(dwSkillIndex=%u) - FIND SLOT ERROR", skillIndex);
        return;
    }
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::EndSkillCoolTime(dwSkillIndex=%u) - dwSlotIndex=%u/%u OUT OF RANGE", skillIndex,
                   slot, uint32_t{SKILL_SLOT_COUNT});
        return;
    }
    // Clears the flag that SetSkillCoolTime sets, again without changing the last use time or the
    // duration.
    m_state.skills[slot].isCoolTime = 0;
}

void CPythonPlayer::ActivavteSkill(uint32_t slot)
{
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::ActivavteSkill(dwSlotIndex=%u/%u) - OUT OF RANGE", slot, uint32_t{SKILL_SLOT_COUNT});
        return;
    }
    // The state changes before the game window is told, so a handler that asks IsSkillActive gets
    // the new answer. DeactivavteSkill keeps the same order.
    m_state.skills[slot].bActive = 1;
    CallGameWindow("ActivateSkillSlot", slot);
}

void CPythonPlayer::DeactivavteSkill(uint32_t slot)
{
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::DeactivavteSkill(dwSlotIndex=%u/%u) - OUT OF RANGE", slot,
                   uint32_t{SKILL_SLOT_COUNT});
        return;
    }
    m_state.skills[slot].bActive = 0;
    CallGameWindow("DeactivateSkillSlot", slot);
}

// Resets the contents of every slot in both modes. The argument decides only which skill-to-slot
// mappings are dropped: all of them, or just those of active-type skills.
void CPythonPlayer::ClearSkillSlots(bool all)
{
    if (all)
    {
        m_skillSlotByIndex.clear();
    }
    else
    {
        // This has to run before the slots are reset, because the test reads each skill index from
        // its slot to find the type. Mappings whose skill has no definition are kept.
        std::erase_if(m_skillSlotByIndex, [this](const auto& entry) {
            const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(entry.second));
            return definition && definition->GetType() == SSkillRecord::SKILL_TYPE_ACTIVE;
        });
    }
    for (TSkillInstance& skill : m_state.skills)
    {
        skill = TSkillInstance{};
        skill.iType = SKILL_GRADE_NORMAL;
        skill.fcurEfficientPercentage = 0.0f;
        // Matches the power table for an unlearned skill: raw level 0 gives 0 percent and raw
        // level 1 gives 5.
        skill.fnextEfficientPercentage = 0.05f;
    }
    // Called last, so the window checks its buttons against the slots already reset.
    CallGameWindow("BINARY_CheckGameButton");
}
