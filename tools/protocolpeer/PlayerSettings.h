#pragma once

#include "ServerRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocolpeer
{
// The settings of the character that the server owns and the game options and the task bar
// ask for with chat commands: the fight mode ("/pkmode N" for peace 0, revenge 1, free 2 or
// guild 4, answered with the character's update record carrying it), the block mask
// ("/setblockmode N", a mask of the six block bits, answered with the server command
// "setblockmode N"), the experience lock ("/anti_exp", switched over and answered with
// "AntiExp 1" or "AntiExp 0") and the automatic pickup ("/a9pdxfoql2qs", switched over: the
// affect of the old state ends and that of the new one starts, 707 on, 708 off). Any other
// value is logged and ignored. Every setting starts off anew when the character enters the
// world.
class PlayerSettings
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint8_t kBlockMask = 0x3F;
    static constexpr uint32_t kPickupOn = 707;
    static constexpr uint32_t kPickupOff = 708;

    static bool Handles(const std::string& command);

    void Reset();
    uint8_t PkMode() const { return m_pkMode; }
    uint8_t BlockMode() const { return m_blockMode; }
    bool ExperienceLocked() const { return m_antiExp; }
    bool AutoPickup() const { return m_pickup; }

    // The answer to one of the commands Handles takes; hero: the character as its update record
    // shows it (its fight mode is set here).
    std::vector<Record> Answer(const std::string& command, records::Actor hero);

private:
    std::vector<Record> AnswerPkMode(const std::string& value, records::Actor hero);
    std::vector<Record> AnswerBlockMode(const std::string& value);
    std::vector<Record> SwitchPickup();

    uint8_t m_pkMode = 0;
    uint8_t m_blockMode = 0;
    bool m_antiExp = false;
    bool m_pickup = false;
    bool m_pickupShown = false; // an affect of the pickup has been sent
};
} // namespace protocolpeer
