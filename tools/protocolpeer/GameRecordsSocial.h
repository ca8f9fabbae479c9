/*
 * Declares builders that each return one complete record as a byte vector, ready to be sent, along
 * with the plain structs that feed the larger ones. Messenger and Guild are the general forms that
 * take any sub-header and a finished body; the list, name, info and war builders go through them.
 * The structs default to zeros and empty names, so a caller sets only what matters.
 */
#pragma once

#include "ByteWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Game server records of the party, guild, messenger and marriage.
namespace protocolpeer::records
{
std::vector<uint8_t> PartyInvite(uint32_t leaderVid); // header 77
std::vector<uint8_t> PartyAdd(uint32_t pid, const std::string& name);
std::vector<uint8_t> PartyUpdate(uint32_t pid, uint8_t state, uint8_t percentHp, const std::array<int16_t, 7>& affects);
std::vector<uint8_t> PartyRemove(uint32_t pid);
std::vector<uint8_t> RequestMakeGuild();
std::vector<uint8_t> PartyParameter(uint8_t value);
std::vector<uint8_t> PartyLink(uint32_t pid, uint32_t vid);
std::vector<uint8_t> PartyUnlink(uint32_t pid, uint32_t vid);
std::vector<uint8_t> LoverInfo(const std::string& name, uint8_t lovePoint);
std::vector<uint8_t> LovePointUpdate(uint8_t lovePoint);
std::vector<uint8_t> GuildWarRank(uint8_t type, const std::string& name, int64_t value, uint8_t value0, uint16_t value1,
                                  uint8_t value2, uint8_t value3, uint8_t value4);

// Header 74: sub-headers 0 and 4 carry (state, name) entries, 1, 2, 5, 6 and 7 one name; a
// name is a length byte and the name's bytes.
std::vector<uint8_t> Messenger(uint8_t subheader, const std::vector<uint8_t>& body);
std::vector<uint8_t> MessengerList(uint8_t subheader, const std::vector<std::pair<uint8_t, std::string>>& entries);
// The sub-header isn't checked against the body form, so the caller must pick one that carries a
// single name.
std::vector<uint8_t> MessengerName(uint8_t subheader, const std::string& name);

// Header 75 with a sub-header and its body.
std::vector<uint8_t> Guild(uint8_t subheader, const std::vector<uint8_t>& body);
struct GuildMember
{
    uint32_t pid = 0;
    uint8_t grade = 0;
    // Sent as the given byte, not reduced to 0 or 1 as withName is.
    uint8_t isGeneral = 0;
    uint8_t job = 0;
    uint8_t level = 0;
    uint32_t offer = 0;
    // When false, name is left out of the record altogether rather than sent blank.
    bool withName = false;
    std::string name;
};
std::vector<uint8_t> GuildMemberList(const std::vector<GuildMember>& members);
struct GuildInfo
{
    uint16_t memberCount = 0, maxMemberCount = 0;
    uint32_t guildId = 0, masterPid = 0, experience = 0;
    uint8_t level = 0;
    // Goes into a 12-byte field here, not the 25 bytes used for member names.
    std::string name;
    uint32_t value30 = 0, value34 = 0;
    uint8_t value38 = 0;
};
std::vector<uint8_t> GuildInfoRecord(const GuildInfo& info);
std::vector<uint8_t> GuildWar(uint32_t self, uint32_t opponent, uint8_t type, uint8_t state,
                              const std::array<int32_t, 3>& values, const std::array<uint8_t, 4>& flags);

struct GuildArea
{
    uint32_t areaId = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;
    uint32_t guildId = 0;
};
// An empty list still gives a valid record, made of the header and length alone.
std::vector<uint8_t> GuildAreaList(const std::vector<GuildArea>& areas); // header 130
} // namespace protocolpeer::records
