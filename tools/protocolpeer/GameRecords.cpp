#include "GameRecords.h"

namespace protocolpeer::records
{
namespace
{
constexpr uint8_t kQuestBeginFlag = 1 << 0;
constexpr uint8_t kQuestTitleFlag = 1 << 1;
constexpr uint8_t kQuestIconFlag = 1 << 6;
constexpr std::size_t kChatTextMax = 8192;
} // namespace

std::vector<uint8_t> ItemSetNew(const Item& item)
{
    ByteWriter w;
    w.U8(21).U8(item.window).U16(item.cell).U32(item.vnum).U32(item.count).U32(item.flags).U32(item.antiFlags);
    w.U8(item.highlight);
    for (int32_t socket : item.sockets)
        w.I32(socket);
    w.Zeros(7 * 3).U32(0);
    return w.Bytes();
}

std::vector<uint8_t> Chat(uint8_t type, uint32_t vid, const std::string& text)
{
    const std::string shown = text.substr(0, kChatTextMax);
    return ByteWriter().U8(4).U16(0).U8(type).U32(vid).U8(0).Raw(shown).PatchLength16().Bytes();
}

std::vector<uint8_t> ShopStart(uint32_t ownerVid, const std::vector<ShopItem>& items)
{
    ByteWriter w;
    w.U8(38).U16(0).U8(0).U32(ownerVid);
    for (std::size_t slot = 0; slot < kShopSlots; ++slot)
    {
        if (slot >= items.size())
        {
            w.Zeros(kShopItemSize);
            continue;
        }
        // vnum, count, price, ten price-in-items pairs, 4 unread bytes, sockets, attributes.
        w.U32(items[slot].vnum).U32(items[slot].count).I64(items[slot].price).Zeros(80 + 4 + 16 + 21);
    }
    return w.PatchLength16().Bytes();
}

std::vector<uint8_t> ShopEnd()
{
    return ByteWriter().U8(38).U16(4).U8(1).Bytes();
}

std::vector<uint8_t> QuestBegin(uint16_t index, const std::string& title, const std::string& icon)
{
    return ByteWriter()
        .U8(81).U16(0).U16(index).U8(kQuestBeginFlag | kQuestTitleFlag | kQuestIconFlag)
        .U8(1).Text(title, 31).Text(icon, 25)
        .PatchLength16()
        .Bytes();
}
} // namespace protocolpeer::records
