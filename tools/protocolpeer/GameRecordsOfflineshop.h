#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Game-server records of the offline shops (header 214: 32-bit size, sub-header, body).
namespace protocolpeer::records
{
// Any sub-header with its body as given; the size covers the whole record.
std::vector<uint8_t> Offlineshop(uint8_t subheader, const std::vector<uint8_t>& body);

struct OfflineItem
{
    uint32_t id = 0;
    uint8_t window = 0;
    uint16_t cell = 0;
    uint32_t count = 0, vnum = 0;
    int32_t socket0 = 0;
    uint8_t attrType0 = 0;
    int16_t attrValue0 = 0;
    uint32_t owner = 0, transmutation = 0;
};
std::vector<uint8_t> OfflineItemBytes(const OfflineItem& item);                                // 72 bytes
std::vector<uint8_t> PricedItemBytes(const OfflineItem& item, int64_t price, int64_t average); // 88 bytes
// Shop head (76 bytes) with the item count given.
std::vector<uint8_t> ShopInfoBytes(uint32_t id, uint32_t duration, const std::string& name, uint32_t itemCount,
                                   int32_t decoration, int32_t decorationTime, int32_t lock);
// Auction (121 bytes).
std::vector<uint8_t> AuctionBytes(const OfflineItem& item, int64_t price, const std::string& owner, uint32_t duration);
std::vector<uint8_t> AuctionOfferBytes(int64_t price, uint32_t offerId, uint32_t buyerId, const std::string& buyer,
                                       int64_t datetime); // 50 bytes
std::vector<uint8_t> ShopEntityBytes(uint32_t vid, const std::string& name, uint32_t kind, int32_t x, int32_t y,
                                     uint32_t skin); // 60 bytes
std::vector<uint8_t> NotificationBytes(uint32_t id, uint8_t type, uint32_t what, const std::string& who,
                                       const std::string& format, int64_t datetime, bool seen); // 98 bytes
} // namespace protocolpeer::records
