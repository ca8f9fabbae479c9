/*
 * Keeps the quest entries in a vector and works out the time left on their clocks. Entries are
 * found by quest number for changes and by position for reading. Making or registering a quest
 * removes the old entry, appends the new one and stamps it with the current second; setting the
 * clock value stamps it again. GetLeftTime later compares that stamp with the same clock, which
 * SetClock can replace.
 */
#include "gamedata/PythonQuest.h"

#include "base/Timer.h"

#include <algorithm>

namespace
{
float GameSeconds()
{
    CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}
} // namespace

CPythonQuest::CPythonQuest() : m_clock(GameSeconds) {}

void CPythonQuest::SetClock(TSecondClock clock)
{
    // A null clock restores the default one, so m_clock can be called without a check.
    m_clock = clock ? clock : GameSeconds;
}

int32_t CPythonQuest::NowSeconds() const
{
    // Fractions are cut off, so the times advance in whole seconds.
    return static_cast<int32_t>(m_clock());
}

CPythonQuest::SQuestInstance* CPythonQuest::Find(uint32_t index)
{
    const auto found = std::find_if(m_questList.begin(), m_questList.end(),
                                    [index](const SQuestInstance& quest) { return quest.dwIndex == index; });
    return found == m_questList.end() ? nullptr : &*found;
}

bool CPythonQuest::IsQuest(uint32_t index) const
{
    return std::any_of(m_questList.begin(), m_questList.end(),
                       [index](const SQuestInstance& quest) { return quest.dwIndex == index; });
}

void CPythonQuest::MakeQuest(uint32_t index)
{
    SQuestInstance quest;
    quest.dwIndex = index;
    RegisterQuestInstance(quest);
}

// The start time in the argument is overwritten. The argument must not refer to an entry inside
// m_questList, since that entry is erased before the copy is made.
void CPythonQuest::RegisterQuestInstance(const SQuestInstance& instance)
{
    DeleteQuestInstance(instance.dwIndex);
    m_questList.push_back(instance);
    m_questList.back().iStartTime = NowSeconds();
}

void CPythonQuest::DeleteQuestInstance(uint32_t index)
{
    const auto found = std::find_if(m_questList.begin(), m_questList.end(),
                                    [index](const SQuestInstance& quest) { return quest.dwIndex == index; });
    if (found != m_questList.end())
        m_questList.erase(found);
}

void CPythonQuest::SetQuestTitle(uint32_t index, const char* title)
{
    if (SQuestInstance* quest = Find(index))
        quest->strTitle = title ? title : "";
}

void CPythonQuest::SetQuestClockName(uint32_t index, const char* name)
{
    if (SQuestInstance* quest = Find(index))
        quest->strClockName = name ? name : "";
}

void CPythonQuest::SetQuestCounterName(uint32_t index, const char* name)
{
    if (SQuestInstance* quest = Find(index))
        quest->strCounterName = name ? name : "";
}

void CPythonQuest::SetQuestIconFileName(uint32_t index, const char* name)
{
    if (SQuestInstance* quest = Find(index))
        quest->strIconFileName = name ? name : "";
}

void CPythonQuest::SetQuestClockValue(uint32_t index, int32_t seconds)
{
    if (SQuestInstance* quest = Find(index))
    {
        quest->iClockValue = seconds;
        // A new value restarts the countdown from now.
        quest->iStartTime = NowSeconds();
    }
}

void CPythonQuest::SetQuestCounterValue(uint32_t index, int32_t value)
{
    if (SQuestInstance* quest = Find(index))
        quest->iCounterValue = value;
}

int CPythonQuest::GetQuestCount() const
{
    return static_cast<int>(m_questList.size());
}

// The pointer leads into the vector, so use it before entries are added or removed; a removal also
// shifts later positions.
bool CPythonQuest::GetQuestInstancePtr(uint32_t position, SQuestInstance** instance)
{
    if (position >= m_questList.size())
        return false;
    *instance = &m_questList[position];
    return true;
}

int32_t CPythonQuest::GetLeftTime(const SQuestInstance& instance) const
{
    if (instance.iClockValue < 0)
        return 0;
    // 64 bits: a clock value from the server may be any 32-bit number.
    const int64_t left = int64_t(instance.iStartTime) + instance.iClockValue - NowSeconds();
    // A start of 100 with a clock of 60 gives 30 at second 130 and -10 at second 170. Clamping
    // keeps extreme values from wrapping round in the cast.
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

void CPythonQuest::Clear()
{
    m_questList.clear();
}
