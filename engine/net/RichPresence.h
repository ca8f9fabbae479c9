#pragma once

#include "platform/presence/PresenceClient.h"

#include <cstdint>
#include <optional>
#include <string>

// What the desktop chat program shows about the player: the texts of the presence record and
// the settings it needs. The network stream gathers the game state and sends the record.
namespace RichPresence
{
// "Settings/presence.cfg", section "RICH_PRESENCE": "APPLICATION_ID" and "WEB_ADDRESS".
// Presence stays off while the application id is empty.
struct SSettings
{
    std::string applicationId;
    std::string webAddress;
};
SSettings LoadSettings(const char* fileName);

// The game state a full record is made of; texts in UTF-8.
struct SPlayerState
{
    std::string mapName;
    std::string playerName;
    int64_t level = 0;
    std::string guildName;
    // Race and empire of the player's own character, when it exists.
    std::optional<uint32_t> race;
    std::optional<uint32_t> empire;
};

// The map's display name: the table's text, or the name with its season and server prefixes
// removed, "_" as blanks and every word capitalised (looked up once more in the table).
std::string MapDisplayName(const std::string& mapName);
std::string DetailsLine(const std::string& playerName, int64_t level, const std::string& guildName);
std::string RaceKey(uint32_t race);
std::string RaceText(uint32_t race);
std::string EmpireKey(uint32_t empire);
std::string EmpireText(uint32_t empire);

// A short record holds only the start time and the button; a full one everything.
platform::presence::SActivity BuildActivity(bool full, const SPlayerState& state, int64_t startTime,
                                            const std::string& webAddress);
} // namespace RichPresence
