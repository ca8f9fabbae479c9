/*
 * Writes records for items in windows, items on the ground, quick slots and effects, all of fixed
 * size and without a length field. The three records for an item in a window share one block of
 * sockets and attributes, appended by SocketsAndAttributes, but differ in the fields around it. A
 * change to that helper therefore alters ItemSet, ItemSetNew and ItemUpdate together.
 */
#include "GameRecordsItem.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
namespace
{
// Appends 4 sockets of 4 bytes and 7 attributes of 3, 37 bytes in all, and returns the same writer
// so that the caller can chain further fields. It takes a non-const reference, which is why
// callers use a named writer and not a temporary.
ByteWriter& SocketsAndAttributes(ByteWriter& w, const Item& item)
{
    for (int32_t socket : item.sockets)
        w.I32(socket);
    // The cast keeps the bit pattern of a negative value: -5 is written as 65531.
    for (const auto& [type, value] : item.attrs)
        w.U8(type).U16(static_cast<uint16_t>(value));
    return w;
}
} // namespace

std::vector<uint8_t> ItemSet(const Item& item)
{
    ByteWriter w;
    // Flags, highlight and transmutation have no place in this record; ItemSetNew carries them.
    w.U8(20).U8(item.window).U16(item.cell).U32(item.vnum).U32(item.count);
    return SocketsAndAttributes(w, item).Bytes();
}

std::vector<uint8_t> ItemSetNew(const Item& item, uint8_t header)
{
    ByteWriter w;
    w.U8(header)
        .U8(item.window)
        .U16(item.cell)
        .U32(item.vnum)
        .U32(item.count)
        .U32(item.flags)
        .U32(item.antiFlags)
        .U8(item.highlight);
    return SocketsAndAttributes(w, item).U32(item.transmutation).Bytes();
}

std::vector<uint8_t> ItemUpdate(const Item& item)
{
    ByteWriter w;
    w.U8(25).U8(item.window).U16(item.cell).U32(item.count);
    // The vnum is not sent, and antiFlags goes before flags, the reverse of ItemSetNew.
    return SocketsAndAttributes(w, item).U32(item.antiFlags).U32(item.flags).U32(item.transmutation).Bytes();
}

std::vector<uint8_t> ItemUse(uint8_t window, uint16_t cell)
{
    return ByteWriter().U8(22).U8(window).U16(cell).Zeros(12).Bytes();
}

std::vector<uint8_t> ItemGroundAdd(const GroundItem& item)
{
    ByteWriter w;
    w.U8(26).I32(item.x).I32(item.y).I32(item.z).U32(item.vid).U32(item.vnum).U32(item.count);
    for (int32_t value : item.valuesA)
        w.I32(value);
    for (int32_t value : item.valuesB)
        w.I32(value);
    return w.I32(item.value).U8(item.byteValue).Bytes();
}

std::vector<uint8_t> ItemGroundDel(uint32_t vid)
{
    return ByteWriter().U8(27).U32(vid).Bytes();
}

std::vector<uint8_t> ItemOwnership(uint32_t vid, const std::string& name)
{
    return ByteWriter().U8(31).U32(vid).Text(name, 25).Bytes();
}

std::vector<uint8_t> QuickSlotAdd(uint8_t index, uint8_t type, uint8_t position)
{
    return ByteWriter().U8(28).U8(index).U8(type).U8(position).Bytes();
}

std::vector<uint8_t> QuickSlotDel(uint8_t index)
{
    return ByteWriter().U8(29).U8(index).Bytes();
}

std::vector<uint8_t> QuickSlotSwap(uint8_t index, uint8_t other)
{
    return ByteWriter().U8(30).U8(index).U8(other).Bytes();
}

std::vector<uint8_t> SafeboxMoney(int64_t money)
{
    return ByteWriter().U8(84).I64(money).Bytes();
}

std::vector<uint8_t> ByteRecord(uint8_t header, uint8_t value)
{
    // This header stands alone, so the value passed with it is ignored.
    if (header == 87)
        return ByteWriter().U8(87).Bytes();
    return ByteWriter().U8(header).U8(value).Bytes();
}

std::vector<uint8_t> SpecialEffect(uint8_t type, uint32_t vid)
{
    return ByteWriter().U8(114).U8(type).U32(vid).Bytes();
}

std::vector<uint8_t> SpecialEffectFile(uint32_t vid, const std::string& file)
{
    return ByteWriter().U8(208).U32(vid).Text(file, 128).Bytes();
}

std::vector<uint8_t> DragonSoulRefine(uint8_t subheader, uint8_t window, uint16_t cell)
{
    return ByteWriter().U8(209).U8(subheader).U8(window).U16(cell).Bytes();
}
} // namespace protocolpeer::records
