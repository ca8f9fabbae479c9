/*
 * Turns party, marriage, messenger and guild state into byte records. Simple notices are one chain
 * of fixed-width writes. Messenger and guild messages are built in two steps: a specific builder
 * assembles the body, then Messenger or Guild puts the header, length and sub-header before it.
 * PatchLength16 runs after the body is appended, because the length isn't known earlier.
 */
#include "GameRecordsSocial.h"

namespace protocolpeer::records
{
std::vector<uint8_t> PartyInvite(uint32_t leaderVid)
{
    return ByteWriter().U8(77).U32(leaderVid).Bytes();
}

std::vector<uint8_t> PartyAdd(uint32_t pid, const std::string& name)
{
    return ByteWriter().U8(78).U32(pid).Text(name, 25).Bytes();
}

std::vector<uint8_t> PartyUpdate(uint32_t pid, uint8_t state, uint8_t percentHp, const std::array<int16_t, 7>& affects)
{
    ByteWriter record;
    record.U8(79).U32(pid).U8(state).U8(percentHp);
    // The cast keeps the bit pattern, so a negative affect travels as two's complement: -1 is sent
    // as 0xFFFF. With seven affects the record is 21 bytes.
    for (int16_t affect : affects)
        record.U16(static_cast<uint16_t>(affect));
    return record.Bytes();
}

std::vector<uint8_t> PartyRemove(uint32_t pid)
{
    return ByteWriter().U8(80).U32(pid).Bytes();
}

std::vector<uint8_t> RequestMakeGuild()
{
    return ByteWriter().U8(82).Bytes();
}

std::vector<uint8_t> PartyParameter(uint8_t value)
{
    return ByteWriter().U8(83).U8(value).Bytes();
}

std::vector<uint8_t> PartyLink(uint32_t pid, uint32_t vid)
{
    return ByteWriter().U8(91).U32(pid).U32(vid).Bytes();
}

std::vector<uint8_t> PartyUnlink(uint32_t pid, uint32_t vid)
{
    return ByteWriter().U8(92).U32(pid).U32(vid).Bytes();
}

std::vector<uint8_t> LoverInfo(const std::string& name, uint8_t lovePoint)
{
    return ByteWriter().U8(131).Text(name, 25).U8(lovePoint).Bytes();
}

std::vector<uint8_t> LovePointUpdate(uint8_t lovePoint)
{
    return ByteWriter().U8(132).U8(lovePoint).Bytes();
}

std::vector<uint8_t> GuildWarRank(uint8_t type, const std::string& name, int64_t value, uint8_t value0, uint16_t value1,
                                  uint8_t value2, uint8_t value3, uint8_t value4)
{
    return ByteWriter()
        .U8(240)
        .U8(type)
        .Text(name, 25)
        .I64(value)
        .U8(value0)
        .U16(value1)
        .U8(value2)
        .U8(value3)
        .U8(value4)
        .Bytes();
}

std::vector<uint8_t> Messenger(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(74).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

// Entries follow one another without a count, so the record length marks the end of the list. The
// entry (1, "Bob") becomes the bytes 1, 3, 'B', 'o', 'b'. The length byte has to match the raw
// name, or every later entry would be read from the wrong place.
std::vector<uint8_t> MessengerList(uint8_t subheader, const std::vector<std::pair<uint8_t, std::string>>& entries)
{
    ByteWriter body;
    for (const auto& [state, name] : entries)
        body.U8(state).U8(static_cast<uint32_t>(name.size())).Raw(name);
    return Messenger(subheader, body.Bytes());
}

// Same name form as in MessengerList but without a state byte; an empty name is a single zero
// byte.
std::vector<uint8_t> MessengerName(uint8_t subheader, const std::string& name)
{
    return Messenger(subheader, ByteWriter().U8(static_cast<uint32_t>(name.size())).Raw(name).Bytes());
}

std::vector<uint8_t> Guild(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(75).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> GuildMemberList(const std::vector<GuildMember>& members)
{
    ByteWriter body;
    for (const GuildMember& member : members)
    {
        body.U32(member.pid).U8(member.grade).U8(member.isGeneral).U8(member.job).U8(member.level).U32(member.offer);
        // This byte tells the reader whether a name follows, so entries differ in size: 13 bytes
        // without a name, 38 with one. Both kinds can be mixed in one list.
        body.U8(member.withName ? 1 : 0);
        if (member.withName)
            body.Text(member.name, 25);
    }
    return Guild(2, body.Bytes());
}

// The zero byte after the 12-byte name brings the body to 30 bytes, so value30, value34 and
// value38 start at the body offsets in their names. The body is 39 bytes long.
std::vector<uint8_t> GuildInfoRecord(const GuildInfo& info)
{
    return Guild(8, ByteWriter()
                        .U16(info.memberCount)
                        .U16(info.maxMemberCount)
                        .U32(info.guildId)
                        .U32(info.masterPid)
                        .U32(info.experience)
                        .U8(info.level)
                        .Text(info.name, 12)
                        .U8(0)
                        .U32(info.value30)
                        .U32(info.value34)
                        .U8(info.value38)
                        .Bytes());
}

// The body is always 26 bytes: ten for the ids, type and state, twelve for the values and four for
// the flags.
std::vector<uint8_t> GuildWar(uint32_t self, uint32_t opponent, uint8_t type, uint8_t state,
                              const std::array<int32_t, 3>& values, const std::array<uint8_t, 4>& flags)
{
    ByteWriter body;
    body.U32(self).U32(opponent).U8(type).U8(state);
    for (int32_t value : values)
        body.I32(value);
    for (uint8_t flag : flags)
        body.U8(flag);
    return Guild(15, body.Bytes());
}

std::vector<uint8_t> GuildAreaList(const std::vector<GuildArea>& areas)
{
    ByteWriter record;
    record.U8(130).U16(0);
    // Each area takes 24 bytes and no count is sent; two areas give a record of 3 + 48 = 51 bytes.
    for (const GuildArea& area : areas)
        record.U32(area.areaId).I32(area.x).I32(area.y).I32(area.width).I32(area.height).U32(area.guildId);
    return record.PatchLength16().Bytes();
}
} // namespace protocolpeer::records
