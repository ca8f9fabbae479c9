#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Game server records of the quests: dialog scripts, questions, the quest list, the event
// calendar and the reward table.
namespace protocolpeer::records
{
std::vector<uint8_t> Script(uint8_t skin, const std::string& text); // header 45
std::vector<uint8_t> QuestConfirm(const std::string& message, int32_t timeout, uint32_t requestPid);

// Header 81: the optional fields are written for the bits set in flags (bit 0 begin flag,
// 1 title, 2 clock name, 3 clock value, 4 counter name, 5 counter value, 6 icon file).
struct QuestInfoFields
{
    uint8_t begin = 0;
    std::string title;
    std::string clockName;
    int32_t clockValue = 0;
    std::string counterName;
    int32_t counterValue = 0;
    std::string iconFileName;
};
std::vector<uint8_t> QuestInfo(uint16_t index, uint8_t flags, const QuestInfoFields& fields = {});

struct CalendarEvent
{
    uint16_t id = 0;
    uint8_t type = 0;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    uint32_t values[4] = {0, 0, 0, 0};
    uint8_t value4 = 0;
    std::string name;
    std::string description;
};
struct CalendarDay
{
    uint8_t dayIndex = 0;
    std::vector<CalendarEvent> events;
};
// Header 221, sub-header 0; the day count may be given beyond the days written.
std::vector<uint8_t> EventCalendar(uint32_t serverTime, const std::vector<CalendarDay>& days, int dayCount = -1);
std::vector<uint8_t> EventStatus(uint16_t id, uint8_t value, uint32_t endTime, const std::string& name,
                                 uint32_t serverTime);
std::vector<uint8_t> EventManager(uint8_t subheader, const std::vector<uint8_t>& body);

struct RewardEntry
{
    uint8_t value0 = 0;
    uint8_t value1 = 0;
    std::string text0;
    std::string text1;
    int32_t numbers[8] = {0, 0, 0, 0, 0, 0, 0, 0}; // at +77, +81, ... +105
};
std::vector<uint8_t> Reward(const std::vector<RewardEntry>& entries, const std::vector<uint8_t>& trailing = {});
} // namespace protocolpeer::records
