#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

// The quests the server reports as running for the main character, in the order they were
// made: number, title, icon, a named counter and a named clock. The quest-information receiver
// fills it; the quest window reads it by list position. Main thread only.
class CPythonQuest : public CSingleton<CPythonQuest>
{
public:
    static constexpr int QUEST_MAX_NUM = 5;

    struct SQuestInstance
    {
        uint32_t dwIndex = 0;
        std::string strIconFileName;
        std::string strTitle;
        std::string strClockName;
        std::string strCounterName;
        // Seconds; a negative value means the quest shows no clock.
        int32_t iClockValue = 0;
        int32_t iCounterValue = 0;
        // Whole seconds of the game clock when the entry was made or its clock last set.
        int32_t iStartTime = 0;
    };

    // The game clock in seconds (CTimer's unless a test sets another).
    using TSecondClock = float (*)();

    CPythonQuest();
    ~CPythonQuest() override = default;

    bool IsQuest(uint32_t index) const;
    // Replaces any entry of that index by an empty one at the end of the list.
    void MakeQuest(uint32_t index);
    void RegisterQuestInstance(const SQuestInstance& instance);
    void DeleteQuestInstance(uint32_t index);
    // Setters for an index without an entry do nothing.
    void SetQuestTitle(uint32_t index, const char* title);
    void SetQuestClockName(uint32_t index, const char* name);
    void SetQuestCounterName(uint32_t index, const char* name);
    void SetQuestIconFileName(uint32_t index, const char* name);
    void SetQuestClockValue(uint32_t index, int32_t seconds);
    void SetQuestCounterValue(uint32_t index, int32_t value);

    int GetQuestCount() const;
    // The entry at a list position; false when the position is not below the count.
    bool GetQuestInstancePtr(uint32_t position, SQuestInstance** instance);
    // Seconds left on the entry's clock: 0 without a clock, below 0 once it has run out.
    int32_t GetLeftTime(const SQuestInstance& instance) const;
    void Clear();

    void SetClock(TSecondClock clock);

private:
    SQuestInstance* Find(uint32_t index);
    int32_t NowSeconds() const;

    std::vector<SQuestInstance> m_questList;
    TSecondClock m_clock;
};
