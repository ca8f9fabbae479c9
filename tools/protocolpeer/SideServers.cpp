#include "SideServers.h"

#include "ServerRecords.h"

#include <algorithm>

namespace protocolpeer
{
std::vector<uint8_t> ChannelStateAnswer(const std::vector<uint16_t>& gamePorts)
{
    std::vector<std::pair<uint16_t, uint8_t>> states;
    for (const uint16_t port : gamePorts)
        if (std::find_if(states.begin(), states.end(), [port](const auto& state) { return state.first == port; }) ==
            states.end())
            states.emplace_back(port, 1);
    return records::ChannelStatus(states);
}

std::vector<std::vector<uint8_t>> AnswerMarkRecord(const std::vector<uint8_t>& record, bool* close)
{
    *close = false;
    if (record.empty())
        return {};
    switch (record[0])
    {
    case 100: // login
        return {records::Phase(2)};
    case 104: // mark index
        return {records::MarkIndex({})};
    case 101: // block checksums: every block is current
        return {records::MarkBlocks(record.size() > 1 ? record[1] : 0, {})};
    case 102: // uploads are taken and the session ends
    case 112: *close = true; return {};
    default: return {};
    }
}
} // namespace protocolpeer
