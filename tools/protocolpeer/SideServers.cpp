/*
 * Turns game ports into a channel status record, in order of first appearance: 13000, 13001, 13000
 * gives two entries.
 */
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
} // namespace protocolpeer
