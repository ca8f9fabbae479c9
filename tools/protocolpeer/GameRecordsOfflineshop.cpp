/*
 * Builds offline shop and auction data in layers. OfflineItemBytes gives the item block that
 * PricedItemBytes and AuctionBytes extend, and the functions ending in Bytes return bare data
 * without a header. Offlineshop then puts header, length and sub-header in front of a finished
 * body, so the body must be complete before that call.
 */
#include "GameRecordsOfflineshop.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Offlineshop(uint8_t subheader, const std::vector<uint8_t>& body)
{
    // The length is 32 bits wide and counts the whole record: 1 header byte, 4 for the length
    // itself and 1 for the sub-header make the 6. A body of 10 bytes gives 16.
    return ByteWriter().U8(214).U32(static_cast<uint32_t>(6 + body.size())).U8(subheader).Raw(body).Bytes();
}

std::vector<uint8_t> OfflineItemBytes(const OfflineItem& item)
{
    // The block is 72 bytes long. The zero runs hold the places of fields that OfflineItem does
    // not supply, so filling one in means shortening its run by the same number of bytes.
    return ByteWriter()
        .U32(item.id)
        .U8(item.window)
        .U16(item.cell)
        .U32(item.count)
        .U32(item.vnum)
        .I32(item.socket0)
        .Zeros(12)
        .U8(item.attrType0)
        .U16(static_cast<uint16_t>(item.attrValue0))
        .Zeros(18)
        .U32(item.owner)
        .Zeros(8)
        .U32(item.transmutation)
        .Zeros(4)
        .Bytes();
}

std::vector<uint8_t> PricedItemBytes(const OfflineItem& item, int64_t price, int64_t average)
{
    // Adds two 8-byte amounts to the item block, 88 bytes in all.
    return ByteWriter().Raw(OfflineItemBytes(item)).I64(price).I64(average).Bytes();
}

std::vector<uint8_t> ShopInfoBytes(uint32_t id, uint32_t duration, const std::string& name, uint32_t itemCount,
                                   int32_t decoration, int32_t decorationTime, int32_t lock)
{
    return ByteWriter()
        .U32(id)
        .U32(duration)
        .Text(name, 40)
        .U32(itemCount)
        .Zeros(12)
        .I32(decoration)
        .I32(decorationTime)
        .I32(lock)
        .Bytes();
}

std::vector<uint8_t> AuctionBytes(const OfflineItem& item, int64_t price, const std::string& owner, uint32_t duration)
{
    return ByteWriter().Raw(OfflineItemBytes(item)).I64(price).Text(owner, 25).U32(duration).Zeros(12).Bytes();
}

std::vector<uint8_t> AuctionOfferBytes(int64_t price, uint32_t offerId, uint32_t buyerId, const std::string& buyer,
                                       int64_t datetime)
{
    // The buyer's name field is 26 wide, not 25 like the owner's in AuctionBytes; using one width
    // for both would shift the datetime after it.
    return ByteWriter().I64(price).U32(offerId).U32(buyerId).Text(buyer, 26).I64(datetime).Bytes();
}

std::vector<uint8_t> ShopEntityBytes(uint32_t vid, const std::string& name, uint32_t kind, int32_t x, int32_t y,
                                     uint32_t skin)
{
    return ByteWriter().U32(vid).Text(name, 40).U32(kind).I32(x).I32(y).U32(skin).Bytes();
}

std::vector<uint8_t> NotificationBytes(uint32_t id, uint8_t type, uint32_t what, const std::string& who,
                                       const std::string& format, int64_t datetime, bool seen)
{
    return ByteWriter()
        .U32(id)
        .U8(type)
        .U32(what)
        .Text(who, 40)
        .Text(format, 40)
        .I64(datetime)
        .U8(seen ? 1 : 0)
        .Bytes();
}
} // namespace protocolpeer::records
