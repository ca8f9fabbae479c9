/*
 * Answers the setting commands sent as chat text and keeps the state behind them. Handles tells
 * whether a command belongs here, and Answer then matches the same prefixes and words again to
 * pick the branch. A value is checked before it is stored, so a refused one is logged, changes
 * nothing and yields an empty answer. The two switches take no value and flip what is stored, so
 * their answer depends on the commands before.
 */
#include "PlayerSettings.h"

#include "GameRecordsChat.h"
#include "GameRecordsPoints.h"

#include <cstdio>

namespace protocolpeer
{
namespace
{
constexpr uint8_t kChatTypeCommand = 5;
const std::string kPkModeCommand = "/pkmode ";
const std::string kBlockModeCommand = "/setblockmode ";
const std::string kAntiExpCommand = "/anti_exp";
const std::string kPickupCommand = "/a9pdxfoql2qs";

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.rfind(head, 0) == 0;
}

// A decimal number of at most three digits; -1 for anything else.
int SmallNumber(const std::string& text)
{
    // Three digits cap the result at 999, so the sum below can't overflow; "042" gives 42, while
    // an empty text or "-1" gives -1.
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void Ignored(const std::string& command)
{
    std::fprintf(stderr, "protocolpeer: setting command ignored: %s\n", command.c_str());
}
} // namespace

bool PlayerSettings::Handles(const std::string& command)
{
    return StartsWith(command, kPkModeCommand) || StartsWith(command, kBlockModeCommand) ||
           command == kAntiExpCommand || command == kPickupCommand;
}

void PlayerSettings::Reset()
{
    *this = PlayerSettings();
}

std::vector<PlayerSettings::Record> PlayerSettings::Answer(const std::string& command, records::Actor hero)
{
    if (StartsWith(command, kPkModeCommand))
        return AnswerPkMode(command.substr(kPkModeCommand.size()), hero);
    if (StartsWith(command, kBlockModeCommand))
        return AnswerBlockMode(command.substr(kBlockModeCommand.size()));
    if (command == kAntiExpCommand)
    {
        m_antiExp = !m_antiExp;
        return {records::Chat(kChatTypeCommand, 0, m_antiExp ? "AntiExp 1" : "AntiExp 0")};
    }
    if (command == kPickupCommand)
        return SwitchPickup();
    return {};
}

std::vector<PlayerSettings::Record> PlayerSettings::AnswerPkMode(const std::string& value, records::Actor hero)
{
    // Peace, revenge, free and guild; the protected mode (3) is the server's own, not asked for.
    const int mode = SmallNumber(value);
    if (mode != 0 && mode != 1 && mode != 2 && mode != 4)
    {
        Ignored(kPkModeCommand + value);
        return {};
    }
    m_pkMode = uint8_t(mode);
    // hero is a copy, so the new mode reaches the update record without changing the caller's
    // actor.
    hero.pkMode = m_pkMode;
    return {records::CharacterUpdate(hero)};
}

std::vector<PlayerSettings::Record> PlayerSettings::AnswerBlockMode(const std::string& value)
{
    const int mask = SmallNumber(value);
    // Bits outside the mask refuse the whole value rather than being cut off: 63 passes, 64 does
    // not.
    if (mask < 0 || (mask & ~kBlockMask) != 0)
    {
        Ignored(kBlockModeCommand + value);
        return {};
    }
    m_blockMode = uint8_t(mask);
    return {records::Chat(kChatTypeCommand, 0, "setblockmode " + std::to_string(mask))};
}

std::vector<PlayerSettings::Record> PlayerSettings::SwitchPickup()
{
    std::vector<Record> out;
    // The affect to remove is named by the old state, so this must come before the flip. The first
    // switch after a reset sends only the add of 707; the second removes 707 and adds 708.
    if (m_pickupShown)
        out.push_back(records::AffectRemove(m_pickup ? kPickupOn : kPickupOff, 0));
    m_pickup = !m_pickup;
    m_pickupShown = true;
    records::Affect affect;
    affect.type = m_pickup ? kPickupOn : kPickupOff;
    // It lasts as long as the character plays.
    affect.duration = 0;
    out.push_back(records::AffectAdd(affect));
    return out;
}
} // namespace protocolpeer
