/*
 * Builds fixed-size byte records from plain values, each starting with its header byte and
 * returned whole as a vector. No record carries a length field, so field widths and order alone
 * define the layout. The two skill tables are allocated zeroed and then patched by index, while
 * the others are written front to back.
 */
#include "GameRecordsPoints.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
std::vector<uint8_t> PointChange(uint32_t vid, uint8_t type, int64_t amount, int64_t value)
{
    return ByteWriter().U8(17).Zeros(3).U32(vid).U8(type).I64(amount).I64(value).Bytes();
}

std::vector<uint8_t> SkillLevel(const std::vector<std::pair<uint8_t, uint8_t>>& levels)
{
    std::vector<uint8_t> bytes = ByteWriter().U8(72).Zeros(255).Bytes();
    // Place 0 sits at byte 1, behind the header; an index given twice keeps its last level.
    for (const auto& [index, level] : levels)
        bytes[1 + index] = level;
    return bytes;
}

std::vector<uint8_t> SkillLevelNew(const std::vector<SkillEntry>& skills)
{
    // Six bytes per skill, of which only the first two are filled: index 2 puts its grade at byte
    // 13 and its level at byte 14.
    std::vector<uint8_t> bytes = ByteWriter().U8(76).Zeros(255 * 6).Bytes();
    for (const SkillEntry& skill : skills)
    {
        bytes[1 + skill.index * 6] = skill.grade;
        bytes[2 + skill.index * 6] = skill.level;
    }
    return bytes;
}

std::vector<uint8_t> ChangeSkillGroup(uint8_t group)
{
    return ByteWriter().U8(112).U8(group).Bytes();
}

std::vector<uint8_t> AffectAdd(const Affect& affect)
{
    return ByteWriter()
        .U8(126)
        .U32(affect.type)
        .U8(affect.applyOn)
        .I32(affect.applyValue)
        .U32(affect.flag)
        .I32(affect.duration)
        .I32(affect.cost)
        .Bytes();
}

std::vector<uint8_t> AffectRemove(uint32_t type, uint8_t applyOn)
{
    return ByteWriter().U8(127).U32(type).U8(applyOn).Bytes();
}

std::vector<uint8_t> SkillChoose(uint16_t value)
{
    return ByteWriter().U8(155).U16(value).Bytes();
}

// Both arrays are written at full length, which keeps b24 at byte 24 and v25 at byte 25.
std::vector<uint8_t> Biolog(const BiologAction& action)
{
    ByteWriter w;
    w.U8(211).U32(action.first).U32(action.second).U8(action.b9).U8(action.b10).U8(action.b11);
    for (uint8_t point : action.applyOn)
        w.U8(point);
    for (uint16_t value : action.applyValue)
        w.U16(value);
    return w.U8(action.b24).U32(action.v25).Bytes();
}
} // namespace protocolpeer::records
