/*
 * Serialises quest dialogs, quest list entries, event calendar data and reward tables into byte
 * records. Records of variable size start with a zero length that PatchLength16 fills in once
 * everything is appended, so it has to come last before Bytes. The calendar and status builders
 * make only a body and let EventManager frame it.
 */
#include "GameRecordsQuest.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Script(uint8_t skin, const std::string& text)
{
    return ByteWriter()
        .U8(45)
        .U16(0)
        .U8(skin)
        .U16(static_cast<uint16_t>(text.size()))
        .Raw(text)
        .PatchLength16()
        .Bytes();
}

std::vector<uint8_t> QuestConfirm(const std::string& message, int32_t timeout, uint32_t requestPid)
{
    return ByteWriter().U8(46).Text(message, 65).I32(timeout).U32(requestPid).Bytes();
}

// The reader can locate a field only through flags, so the order of the tests is the wire order.
// Flags 0x0C, for example, give the 6-byte head, a 17-byte clock name and a 4-byte value: 27
// bytes.
std::vector<uint8_t> QuestInfo(uint16_t index, uint8_t flags, const QuestInfoFields& fields)
{
    ByteWriter record;
    record.U8(81).U16(0).U16(index).U8(flags);
    if (flags & 0x01)
        record.U8(fields.begin);
    if (flags & 0x02)
        record.Text(fields.title, 31);
    if (flags & 0x04)
        record.Text(fields.clockName, 17);
    if (flags & 0x08)
        record.I32(fields.clockValue);
    if (flags & 0x10)
        record.Text(fields.counterName, 17);
    if (flags & 0x20)
        record.I32(fields.counterValue);
    if (flags & 0x40)
        record.Text(fields.iconFileName, 25);
    return record.PatchLength16().Bytes();
}

std::vector<uint8_t> EventManager(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(221).U16(0).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> EventCalendar(uint32_t serverTime, const std::vector<CalendarDay>& days, int dayCount)
{
    ByteWriter body;
    // A negative dayCount means the real number of days; any other value is sent as given, while
    // the loop still writes just the days present.
    body.U8(dayCount < 0 ? static_cast<uint32_t>(days.size()) : static_cast<uint32_t>(dayCount)).U32(serverTime);
    for (const CalendarDay& day : days)
    {
        body.U8(day.dayIndex).U8(static_cast<uint32_t>(day.events.size()));
        for (const CalendarEvent& event : day.events)
        {
            body.U16(event.id).U8(event.type).U32(event.startTime).U32(event.endTime);
            for (uint32_t value : event.values)
                body.U32(value);
            // The zero byte after value4 is part of the layout; an event takes 79 bytes in all.
            body.U8(event.value4).U8(0).Text(event.name, 25).Text(event.description, 25);
        }
    }
    return EventManager(0, body.Bytes());
}

std::vector<uint8_t> EventStatus(uint16_t id, uint8_t value, uint32_t endTime, const std::string& name,
                                 uint32_t serverTime)
{
    return EventManager(1, ByteWriter().U16(id).U8(value).U32(endTime).Text(name, 25).U32(serverTime).Bytes());
}

std::vector<uint8_t> Reward(const std::vector<RewardEntry>& entries, const std::vector<uint8_t>& trailing)
{
    ByteWriter record;
    record.U8(238).U16(0);
    // No entry count is sent. An entry is 109 bytes: 77 for the two bytes and two texts, then 32
    // for the numbers.
    for (const RewardEntry& entry : entries)
    {
        record.U8(entry.value0).U8(entry.value1).Text(entry.text0, 25).Text(entry.text1, 50);
        for (int32_t number : entry.numbers)
            record.I32(number);
    }
    return record.Raw(trailing).PatchLength16().Bytes();
}
} // namespace protocolpeer::records
