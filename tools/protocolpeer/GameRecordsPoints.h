#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Game-server records of status points, skills, affects and the collection quest.
namespace protocolpeer::records
{
std::vector<uint8_t> PointChange(uint32_t vid, uint8_t type, int64_t amount, int64_t value); // header 17
// Header 72: (skill index, level) pairs, every other level 0.
std::vector<uint8_t> SkillLevel(const std::vector<std::pair<uint8_t, uint8_t>>& levels);
struct SkillEntry
{
    uint8_t index = 0, grade = 0, level = 0;
};
std::vector<uint8_t> SkillLevelNew(const std::vector<SkillEntry>& skills); // header 76
std::vector<uint8_t> ChangeSkillGroup(uint8_t group);                      // header 112
struct Affect
{
    uint32_t type = 0;
    uint8_t applyOn = 0;
    int32_t applyValue = 0;
    uint32_t flag = 0;
    int32_t duration = 0;
    int32_t cost = 0;
};
std::vector<uint8_t> AffectAdd(const Affect& affect);              // header 126
std::vector<uint8_t> AffectRemove(uint32_t type, uint8_t applyOn); // header 127
std::vector<uint8_t> SkillChoose(uint16_t value);                  // header 155
struct BiologAction
{
    uint32_t first = 0, second = 0;
    uint8_t b9 = 0, b10 = 0, b11 = 0;
    std::array<uint8_t, 4> applyOn{};
    std::array<uint16_t, 4> applyValue{};
    uint8_t b24 = 0;
    uint32_t v25 = 0;
};
std::vector<uint8_t> Biolog(const BiologAction& action); // header 211
} // namespace protocolpeer::records
