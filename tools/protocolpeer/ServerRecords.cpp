/*
 * Encodes server records as byte vectors, one function for each kind, by chaining ByteWriter calls
 * in wire order. The order and width of the calls are the layout, so moving or resizing one shifts
 * the fields after it. The functions hold no state and mostly write their arguments unchecked.
 * Records with a variable part carry a length or a count, which is passed in, computed beforehand
 * or patched in at the end. SimplePlayer is the exception without a header byte, being a block
 * inside other records.
 */
#include "ServerRecords.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Phase(uint8_t phase)
{
    return ByteWriter().U8(253).U8(phase).Bytes();
}

// Gives 44 bytes. Name, empire, equipment, guild and level are not in it; CharacterAdditionalInfo
// carries those under the same vid. The third coordinate is written as 0, since Actor holds x and
// y only.
std::vector<uint8_t> CharacterAdd(const Actor& a)
{
    return ByteWriter()
        .U8(1)
        .U32(a.vid)
        .F32(a.angle)
        .I32(a.x)
        .I32(a.y)
        .I32(0)
        .U8(a.type)
        .U32(a.race)
        .U16(a.movingSpeed)
        .U16(a.attackSpeed)
        .U8(a.stateFlags)
        .U32(a.affects[0])
        .U32(a.affects[1])
        .U32(a.affects[2])
        .U8(0)
        .Bytes();
}

// Carries in one record of 120 bytes what CharacterAdd and CharacterAdditionalInfo split between
// them, apart from pkMode, which is not written here. The constant zeros hold the place of fields
// that Actor has no value for.
std::vector<uint8_t> CharacterAdd2(const Actor& a)
{
    return ByteWriter()
        .U8(120)
        .U32(a.vid)
        .Text(a.name, 25)
        .F32(a.angle)
        .I32(a.x)
        .I32(a.y)
        .I32(0)
        .U8(a.type)
        .U32(a.race)
        .U32(a.armor)
        .U32(a.weapon)
        .U32(0)
        .U32(a.hair)
        .U32(a.acce)
        .U32(a.wing)
        .U16(a.movingSpeed)
        .U16(a.attackSpeed)
        .U8(a.stateFlags)
        .U32(a.affects[0])
        .U32(a.affects[1])
        .U32(a.affects[2])
        .U8(a.empire)
        .U32(a.guild)
        .U32(a.level)
        .U32(0)
        .U8(0)
        .U32(a.mount)
        .U32(0)
        .U8(0)
        .U8(0)
        .Zeros(4)
        .Bytes();
}

// The short form is 118 bytes under header 136. The long form has the same fields under header 241
// and one more zero byte, 119 in all.
std::vector<uint8_t> CharacterAdditionalInfo(const Actor& a, bool longForm)
{
    ByteWriter writer;
    writer.U8(longForm ? 241 : 136)
        .U32(a.vid)
        .Text(a.name, 25)
        .Zeros(24)
        .U32(a.armor)
        .U32(a.weapon)
        .U32(0)
        .U32(a.hair)
        .U32(a.acce)
        .U32(a.wing)
        .U8(a.empire)
        .U32(a.guild)
        .U32(a.level)
        .U32(0)
        .U32(0)
        .U8(a.pkMode)
        .U32(a.mount)
        .U32(0)
        .U8(0)
        .U8(0)
        .U32(0)
        .U32(0)
        .U32(0);
    if (longForm)
        writer.U8(0);
    return writer.Bytes();
}

std::vector<uint8_t> CharacterDelete(uint32_t vid)
{
    return ByteWriter().U8(2).U32(vid).Bytes();
}

// The three single bytes come before the vid, unlike in the add records, where the vid follows the
// header. The record has 24 bytes.
std::vector<uint8_t> CharacterMove(uint32_t vid, uint8_t func, uint8_t arg, uint8_t rotation, int32_t x, int32_t y,
                                   uint32_t time, uint32_t duration)
{
    return ByteWriter().U8(3).U8(func).U8(arg).U8(rotation).U32(vid).I32(x).I32(y).U32(time).U32(duration).Bytes();
}

// The result has 3 bytes and 4 for each value, whatever size says: two elements of five values
// give 43 bytes. Elements may differ in length, as nothing marks where one ends.
std::vector<uint8_t> MoveActors(uint16_t size, const std::vector<std::vector<int32_t>>& elements)
{
    ByteWriter writer;
    writer.U8(5).U16(size);
    for (const std::vector<int32_t>& element : elements)
        for (int32_t value : element)
            writer.I32(value);
    return writer.Bytes();
}

std::vector<uint8_t> ActorPosition(uint32_t vid, uint32_t value)
{
    return ByteWriter().U8(62).U32(vid).U32(value).Bytes();
}

// Refreshes an actor by its vid in 81 bytes; name, position, angle, type and race are not
// repeated. The order differs from the add records: equipment comes directly after the vid.
std::vector<uint8_t> CharacterUpdate(const Actor& a)
{
    return ByteWriter()
        .U8(19)
        .U32(a.vid)
        .U32(a.armor)
        .U32(a.weapon)
        .U32(0)
        .U32(a.hair)
        .U32(a.acce)
        .U32(a.wing)
        .U16(a.movingSpeed)
        .U16(a.attackSpeed)
        .U8(a.stateFlags)
        .U32(a.affects[0])
        .U32(a.affects[1])
        .U32(a.affects[2])
        .U32(a.guild)
        .U32(a.level)
        .U32(0)
        .U8(a.pkMode)
        .U32(0)
        .U32(0)
        .U8(0)
        .U8(0)
        .U32(0)
        .U32(0)
        .U32(0)
        .Bytes();
}

std::vector<uint8_t> Ping()
{
    return ByteWriter().U8(44).Bytes();
}

std::vector<uint8_t> Handshake(uint32_t handshake, uint32_t time, int32_t delta)
{
    return ByteWriter().U8(255).U32(handshake).U32(time).I32(delta).Bytes();
}

std::vector<uint8_t> HandshakeOK()
{
    return ByteWriter().U8(252).Bytes();
}

std::vector<uint8_t> Empire(uint8_t empire)
{
    return ByteWriter().U8(90).U8(empire).Bytes();
}

std::vector<uint8_t> LoginKey(uint32_t key)
{
    return ByteWriter().U8(118).U32(key).Bytes();
}

// The status takes a fixed field of 9 bytes, so the record is 10 bytes long for a short status as
// well.
std::vector<uint8_t> LoginFailure(const std::string& status)
{
    return ByteWriter().U8(7).Text(status, 9).Bytes();
}

// One character slot of 75 bytes. LoginSuccess repeats it for each slot and PlayerCreateSuccess
// embeds it once, so a change of its width changes both records.
std::vector<uint8_t> SimplePlayer(const Character& c)
{
    ByteWriter w;
    w.U32(c.id).Text(c.name, 25).U8(c.race).U8(c.level).U32(c.playMinutes);
    w.U8(c.st).U8(c.ht).U8(c.dx).U8(c.iq).U32(c.mainPart).U8(c.changeName);
    w.U32(c.hairPart).U32(c.accePart).U32(c.wingPart).Zeros(12);
    w.U32(c.addressNetOrder).U16(c.port).Zeros(1);
    return w.Bytes();
}

std::vector<uint8_t> LoginSuccess(const std::vector<Character>& characters, bool fiveSlots,
                                  const std::vector<uint32_t>& guildIds, const std::vector<std::string>& guildNames,
                                  uint32_t handle, uint32_t randomKey)
{
    // The slot count fixes the record's size: 1 + 5 * (75 + 4 + 13) + 8 = 469 bytes with five
    // slots, 285 with three.
    const std::size_t slots = fiveSlots ? 5 : 3;
    ByteWriter w;
    w.U8(fiveSlots ? 32 : 6);
    // Missing characters become default ones, with id 0 and no name, and characters beyond the
    // last slot are dropped. The parts are stored by kind: all players, then all guild ids, then
    // all guild names.
    for (std::size_t i = 0; i < slots; ++i)
        w.Raw(SimplePlayer(i < characters.size() ? characters[i] : Character{}));
    for (std::size_t i = 0; i < slots; ++i)
        w.U32(i < guildIds.size() ? guildIds[i] : 0);
    for (std::size_t i = 0; i < slots; ++i)
        w.Text(i < guildNames.size() ? guildNames[i] : "", 13);
    w.U32(handle).U32(randomKey);
    return w.Bytes();
}

std::vector<uint8_t> PlayerCreateSuccess(uint8_t slot, const Character& character)
{
    return ByteWriter().U8(8).U8(slot).Raw(SimplePlayer(character)).Bytes();
}

std::vector<uint8_t> CreateFailure(uint8_t type)
{
    return ByteWriter().U8(9).U8(type).Bytes();
}

std::vector<uint8_t> DeleteSuccess(uint8_t slot)
{
    return ByteWriter().U8(10).U8(slot).Bytes();
}

std::vector<uint8_t> DeleteFailure()
{
    return ByteWriter().U8(11).Bytes();
}

std::vector<uint8_t> ChangeName(uint32_t playerId, const std::string& name)
{
    return ByteWriter().U8(107).U32(playerId).Text(name, 25).Bytes();
}

// Has 77 bytes. Beyond MainCharacter it carries the music name with its volume, placed before the
// coordinates, and the empire, placed before the skill group.
std::vector<uint8_t> MainCharacter4(uint32_t vid, uint32_t race, const std::string& name, const std::string& music,
                                    float volume, int32_t x, int32_t y, int32_t z, uint8_t empire, uint8_t skillGroup)
{
    return ByteWriter()
        .U8(138)
        .U32(vid)
        .U32(race)
        .Text(name, 25)
        .Text(music, 25)
        .F32(volume)
        .I32(x)
        .I32(y)
        .I32(z)
        .U8(empire)
        .U8(skillGroup)
        .Bytes();
}

std::vector<uint8_t> MainCharacter(uint32_t vid, uint32_t race, const std::string& name, int32_t x, int32_t y,
                                   int32_t z, uint8_t skillGroup)
{
    return ByteWriter().U8(15).U32(vid).U32(race).Text(name, 25).I32(x).I32(y).I32(z).U8(skillGroup).Bytes();
}

std::vector<uint8_t> Points(const std::vector<int64_t>& values)
{
    ByteWriter w;
    w.U8(16);
    // The table has a fixed 255 entries of 8 bytes, 2041 bytes with the header. Missing values are
    // sent as 0, and values past the 255th are left out.
    for (std::size_t i = 0; i < 255; ++i)
        w.I64(i < values.size() ? values[i] : 0);
    return w.Bytes();
}

std::vector<uint8_t> HybridCrypt(uint8_t header, const std::vector<uint8_t>& data)
{
    // The U16 is a placeholder that PatchLength16 fills in, so that call must come after the data.
    // Ten bytes of data give a record of 17 bytes.
    return ByteWriter().U8(header).U16(0).U32(0).Raw(data).PatchLength16().Bytes();
}

std::vector<uint8_t> AuthSuccess(uint32_t loginKey, uint8_t result)
{
    return ByteWriter().U8(150).U32(loginKey).U8(result).Bytes();
}

std::vector<uint8_t> PanamaPack(const std::string& name, const std::vector<uint8_t>& key32)
{
    ByteWriter w;
    w.U8(151).Text(name, 256).Raw(key32);
    // The test keeps the unsigned subtraction from wrapping. A key of up to 32 bytes gives a
    // record of 289 bytes.
    if (key32.size() < 32)
        w.Zeros(32 - key32.size());
    return w.Bytes();
}

std::vector<uint8_t> ChannelStatus(const std::vector<std::pair<uint16_t, uint8_t>>& channels)
{
    ByteWriter w;
    // The count comes first, then 3 bytes for each channel: two channels make 5 + 6 = 11 bytes.
    w.U8(210).I32(static_cast<int32_t>(channels.size()));
    for (const auto& [port, state] : channels)
        w.U16(port).U8(state);
    return w.Bytes();
}
std::vector<uint8_t> MarkIndex(const std::vector<std::pair<uint16_t, uint16_t>>& marks)
{
    ByteWriter writer;
    // The length covers the whole record: 7 bytes of header, length and count, then 4 for each
    // pair, so three marks give 19.
    writer.U8(102).U32(static_cast<uint32_t>(7 + 4 * marks.size())).U16(static_cast<uint32_t>(marks.size()));
    for (const auto& [guildId, markId] : marks)
        writer.U16(guildId).U16(markId);
    return writer.Bytes();
}

std::vector<uint8_t> MarkBlocks(uint8_t imageIndex, const std::vector<MarkBlock>& blocks)
{
    // Ten bytes stand before the blocks: header, length, image index and count. Each block adds 5
    // for its index and size, then its data; blocks of 100 and 40 bytes give 10 + 105 + 45 = 160.
    // The sum must follow the writes below.
    std::size_t length = 10;
    for (const MarkBlock& block : blocks)
        length += 5 + block.compressed.size();
    ByteWriter writer;
    writer.U8(100).U32(static_cast<uint32_t>(length)).U8(imageIndex).U32(static_cast<uint32_t>(blocks.size()));
    for (const MarkBlock& block : blocks)
        writer.U8(block.blockIndex).U32(static_cast<uint32_t>(block.compressed.size())).Raw(block.compressed);
    return writer.Bytes();
}

std::vector<uint8_t> GuildSymbol(uint32_t guildId, const std::vector<uint8_t>& file)
{
    // Uses the same placeholder and final patch as HybridCrypt, with the guild id between length
    // and data.
    return ByteWriter().U8(133).U16(0).U32(guildId).Raw(file).PatchLength16().Bytes();
}
} // namespace protocolpeer::records
