/*
 * Turns a switchbot request into changes to one byte table and sends that table back whole. The
 * checks run before the first write, so a refused request leaves the table as it was. The table
 * outlives the call, and Active reads the same bytes.
 */
#include "SwitchbotService.h"

#include "GameRecordsChat.h"
#include "GameRecordsTrade.h"
#include "RecordReader.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace protocolpeer
{
namespace
{
using wire::ReadU32;

constexpr uint8_t kStart = 0;
constexpr uint8_t kStop = 1;
constexpr uint8_t kForcedStart = 2;
constexpr std::size_t kHeadSize = 7; // header, length, sub-header, slot
// The seven head bytes plus the 30 wanted bytes of one slot.
constexpr std::size_t kStartSize = 37;
constexpr uint8_t kStateRecord = 0;
constexpr uint8_t kChatTypeInfo = 1;
} // namespace

std::vector<SwitchbotService::Record> SwitchbotService::Answer(const Record& request)
{
    if (request.size() < kHeadSize || ReadU32(request, 1) != request.size())
    {
        std::fprintf(stderr, "protocolpeer: a switchbot request of %zu bytes is refused\n", request.size());
        return {};
    }
    const uint8_t subheader = request[5];
    const uint8_t slot = request[6];
    const bool start = subheader == kStart || subheader == kForcedStart;
    if (slot >= kSlots || (start && request.size() != kStartSize) || (!start && subheader != kStop))
    {
        std::fprintf(stderr, "protocolpeer: a switchbot request %u for slot %u is refused\n", subheader, slot);
        return {};
    }
    m_table[kActiveAt + slot] = start ? 1 : 0;
    m_table[kFinishedAt + slot] = 0;
    // The wanted bytes of slot 5 start at 40 + 30 * 5 = 190 and end at 219, the table's last byte.
    // A stop skips the copy, so the slot keeps its earlier bytes.
    if (start)
        std::copy(request.begin() + kHeadSize, request.end(),
                  m_table.begin() + long(kWantedAt + kSlotWantedSize * slot));
    const std::string line = "Switchbot slot " + std::to_string(slot + 1) + (start ? " started." : " stopped.");
    return {records::Switchbot(kStateRecord, Record(m_table.begin(), m_table.end())),
            records::Chat(kChatTypeInfo, 0, line)};
}
} // namespace protocolpeer
