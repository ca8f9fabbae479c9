#pragma once

#include <cstdint>
#include <vector>

namespace protocolpeer
{
// The channel-state server's answer, served on its own port and on the game ports (where a real
// game server answers it too).

// The answer to a state query: the channels on the game ports given are all up (state 1); a
// port given twice is listed once.
std::vector<uint8_t> ChannelStateAnswer(const std::vector<uint16_t>& gamePorts);
} // namespace protocolpeer
