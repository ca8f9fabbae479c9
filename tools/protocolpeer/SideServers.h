#pragma once

#include <cstdint>
#include <vector>

namespace protocolpeer
{
// The channel-state and guild-mark servers' answers, served on their own ports and on the game
// port (where a real game server answers both).

// The answer to a state query: the channels on the game ports given are all up (state 1); a
// port given twice is listed once.
std::vector<uint8_t> ChannelStateAnswer(const std::vector<uint16_t>& gamePorts);

// The mark server's answers to one record of a mark connection: it knows no marks, sends no
// blocks and takes every upload. *close becomes true when the connection is done.
std::vector<std::vector<uint8_t>> AnswerMarkRecord(const std::vector<uint8_t>& record, bool* close);
} // namespace protocolpeer
