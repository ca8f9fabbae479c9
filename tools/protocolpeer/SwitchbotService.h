#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace protocolpeer
{
// The game server's switchbot (requests of header 120, answered with the state record 163/0):
// a start request runs its slot with the wanted bonuses it names, a stop request stops it. Each
// answer is the whole state, which the client's window redraws its start and stop buttons from,
// and a line in the chat that says what changed. Nothing is rerolled: only the state the window
// shows is kept.
class SwitchbotService
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint8_t kSlots = 6;
    static constexpr std::size_t kTableSize = 220;

    // The answer to one switchbot request; nothing for a request of another form or slot.
    std::vector<Record> Answer(const Record& request);
    bool Active(uint8_t slot) const { return slot < kSlots && m_table[kActiveAt + slot] != 0; }
    // Ends every slot, as a new entry into the world does.
    void Reset() { m_table.fill(0); }

private:
    static constexpr std::size_t kActiveAt = 4;
    static constexpr std::size_t kFinishedAt = 10;
    static constexpr std::size_t kWantedAt = 40;
    static constexpr std::size_t kSlotWantedSize = 30; // two alternatives of five (type, value) pairs

    std::array<uint8_t, kTableSize> m_table{};
};
} // namespace protocolpeer
