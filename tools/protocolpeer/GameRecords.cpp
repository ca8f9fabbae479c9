/*
 * Builds the shop and quest records field by field in the order the layout demands. Longer records
 * start with a zero length that PatchLength16 fills in once all fields are written; the short ones
 * carry a constant length.
 */
#include "GameRecords.h"

namespace protocolpeer::records
{
namespace
{
constexpr uint8_t kQuestBeginFlag = 1 << 0;
constexpr uint8_t kQuestTitleFlag = 1 << 1;
constexpr uint8_t kQuestIconFlag = 1 << 6;
} // namespace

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
    // The length counts the whole record: header 1, length 2, subheader 1.
    return ByteWriter().U8(38).U16(4).U8(1).Bytes();
}

std::vector<uint8_t> ShopError(uint8_t subheader)
{
    return ByteWriter().U8(38).U16(4).U8(subheader).Bytes();
}

std::vector<uint8_t> QuestBegin(uint16_t index, const std::string& title, const std::string& icon)
{
    return ByteWriter()
        .U8(81)
        .U16(0)
        .U16(index)
        .U8(kQuestBeginFlag | kQuestTitleFlag | kQuestIconFlag)
        .U8(1)
        .Text(title, 31)
        .Text(icon, 25)
        .PatchLength16()
        .Bytes();
}
} // namespace protocolpeer::records
