/*
 * Builds records about the player's surroundings, such as warps, the clock and map marks. Most
 * have a fixed size; Compass and NPCPositions vary, so they reserve a length and patch it after
 * the last field.
 */
#include "GameRecordsMap.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Warp(int32_t x, int32_t y, uint32_t addressNetOrder, uint16_t port)
{
    // The address must already be in network byte order; it is passed on without conversion here.
    return ByteWriter().U8(65).I32(x).I32(y).U32(addressNetOrder).U16(port).Bytes();
}

std::vector<uint8_t> Time(uint32_t serverTime)
{
    return ByteWriter().U8(106).U32(serverTime).Bytes();
}

std::vector<uint8_t> Compass(uint8_t type, uint32_t x, uint32_t y)
{
    ByteWriter record;
    record.U8(110).U16(0).U8(type);
    // Type 1 gives 4 + 8 = 12 bytes; for another type x and y are ignored and the record stops at
    // 4.
    if (type == 1)
        record.U32(x).U32(y);
    return record.PatchLength16().Bytes();
}

std::vector<uint8_t> NPCPositions(const std::vector<NPCPosition>& marks, int count)
{
    ByteWriter record;
    // With three marks, a count of -1 writes 3, while 0 or 500 is written as given and the three
    // marks still follow.
    record.U8(115).U16(0).U16(count < 0 ? static_cast<uint32_t>(marks.size()) : static_cast<uint32_t>(count));
    for (const NPCPosition& mark : marks)
        record.U8(mark.type).Text(mark.name, 25).I32(mark.x).I32(mark.y);
    return record.PatchLength16().Bytes();
}

std::vector<uint8_t> CurrentChannel(uint8_t channel)
{
    return ByteWriter().U8(121).U8(channel).Bytes();
}

std::vector<uint8_t> TargetUpdate(uint32_t id, int32_t x, int32_t y)
{
    return ByteWriter().U8(123).U32(id).I32(x).I32(y).Bytes();
}

std::vector<uint8_t> TargetDelete(uint32_t id)
{
    return ByteWriter().U8(124).U32(id).Bytes();
}

std::vector<uint8_t> TargetCreate(uint32_t id, const std::string& name, uint32_t vid, uint8_t type)
{
    return ByteWriter().U8(125).U32(id).Text(name, 33).U32(vid).U8(type).Bytes();
}

std::vector<uint8_t> MarkUploadValues(uint32_t low, uint32_t high)
{
    return ByteWriter().U8(161).U32(low).U32(high).Bytes();
}
} // namespace protocolpeer::records
