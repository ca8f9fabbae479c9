/*
 * Serialises shop signs, trades, refine dialogs, equipment, trade history, item shop, switchbot
 * and change-look messages. Shared helpers append the parts that several layouts have in common to
 * the caller's ByteWriter and return it, so a chain can go on. The history and item shop builders
 * assemble a body first and hand it to ExchangeLog or ItemShop, which add the header, sub-header
 * and length. Counts are sometimes taken from the data and sometimes sent as the caller gives
 * them.
 */
#include "GameRecordsTrade.h"

#include "ByteWriter.h"

namespace protocolpeer::records
{
namespace
{
constexpr std::size_t kEquipmentSlots = 42;

// Appends 37 bytes: four 4-byte sockets, then seven attributes of a type byte and a 16-bit value.
// Unused places are written too, since the fields behind them rely on the fixed size.
ByteWriter& SocketsAndAttributes(ByteWriter& w, const std::array<int32_t, 4>& sockets,
                                 const std::array<std::pair<uint8_t, int16_t>, 7>& attrs)
{
    for (int32_t socket : sockets)
        w.I32(socket);
    for (const auto& [type, value] : attrs)
        w.U8(type).U16(static_cast<uint16_t>(value));
    return w;
}

// Part shared by both refine records, 101 bytes long. All ten material places are written whatever
// materialCount says, so the count never changes the record size.
ByteWriter& RefineBody(ByteWriter& w, const RefineDialog& dialog)
{
    w.Zeros(4).U32(dialog.resultVnum).U8(dialog.materialCount).I64(dialog.cost).I32(dialog.probability);
    for (const auto& [vnum, count] : dialog.materials)
        w.U32(vnum).U32(count);
    return w;
}
} // namespace

std::vector<uint8_t> ShopSign(uint32_t vid, const std::string& sign)
{
    return ByteWriter().U8(39).U32(vid).Text(sign, 33).Bytes();
}

// One layout serves every sub-header: the item part is written even when the default, all-zero
// item is passed, which keeps the record at 67 bytes.
std::vector<uint8_t> Exchange(uint8_t subheader, bool isMe, uint64_t argument, const Item& item)
{
    ByteWriter w;
    w.U8(42).U8(subheader).U8(isMe ? 1 : 0).U64(argument).U8(item.window).U16(item.cell).U32(item.count);
    return SocketsAndAttributes(w, item.sockets, item.attrs).Zeros(8).U32(item.transmutation).Bytes();
}

std::vector<uint8_t> RefineInformation(const RefineDialog& dialog)
{
    ByteWriter w;
    w.U8(95).U8(dialog.cell);
    return RefineBody(w, dialog).Bytes();
}

std::vector<uint8_t> RefineInformationNew(const RefineDialog& dialog)
{
    ByteWriter w;
    w.U8(119).U8(dialog.type).U8(dialog.cell);
    return RefineBody(w, dialog).Bytes();
}

std::vector<uint8_t> EquipmentView(uint32_t vid, const std::vector<Item>& slots)
{
    ByteWriter w;
    w.U8(99).U32(vid);
    for (std::size_t slot = 0; slot < kEquipmentSlots; ++slot)
    {
        // Missing slots are filled with a zeroed item and slots past the 42nd are ignored. At 45
        // bytes a slot the record is always 5 + 42 * 45 = 1895 bytes.
        const Item item = slot < slots.size() ? slots[slot] : Item{};
        w.U32(item.vnum).U32(item.count);
        SocketsAndAttributes(w, item.sockets, item.attrs);
    }
    return w.Bytes();
}

std::vector<uint8_t> ExchangeLog(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(234).U16(0).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> ExchangeLogList(const std::string& title, bool clear, const std::vector<ExchangeLogEntry>& entries)
{
    ByteWriter body;
    // The entry count comes from the vector here, unlike in ExchangeLogItems. Each entry takes 136
    // bytes after this 22-byte body head.
    body.Text(title, 19).U8(clear ? 1 : 0).U16(static_cast<uint16_t>(entries.size()));
    for (const ExchangeLogEntry& entry : entries)
        body.U32(entry.id)
            .Text(entry.text0, 29)
            .I64(entry.amount0)
            .Text(entry.text1, 16)
            .Text(entry.text2, 29)
            .I64(entry.amount1)
            .Text(entry.text3, 16)
            .Text(entry.text4, 26);
    return ExchangeLog(0, body.Bytes());
}

std::vector<uint8_t> ExchangeLogItems(uint32_t logId, uint16_t count, const std::vector<ExchangeLogItem>& items)
{
    ByteWriter body;
    // The announced count is independent of items, so a record can announce more or fewer than the
    // 47-byte entries it holds.
    body.U16(count).U32(logId);
    for (const ExchangeLogItem& item : items)
    {
        body.U8(item.value0).U32(item.value1).U32(item.value2);
        SocketsAndAttributes(body, item.sockets, item.attrs).U8(item.value3);
    }
    return ExchangeLog(1, body.Bytes());
}

std::vector<uint8_t> ItemShop(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(235).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

// The eight zero bytes fill offsets 37 to 44, placing value8 at 45 and value9 at 49.
// ItemShopMainPage and ItemShopItemUpdate both use this layout, so a change here alters both
// messages.
std::vector<uint8_t> ItemShopItemBytes(const ItemShopItem& item)
{
    return ByteWriter()
        .U32(item.value0)
        .U32(item.value1)
        .I64(item.value2)
        .U32(item.value3)
        .U8(item.value4)
        .U32(item.value5)
        .U32(item.value6)
        .I64(item.value7)
        .Zeros(8)
        .U32(item.value8)
        .U8(item.value9)
        .Bytes();
}

// Writes a depth-first tree in which each category and sub-category states its own number of
// children in one byte. Only the top-level count is the caller's. One category with one
// sub-category of two items adds 2 + 2 + 100 bytes to the 16-byte body head.
std::vector<uint8_t> ItemShopMainPage(int64_t amount, uint32_t value, const std::vector<ItemShopCategory>& categories,
                                      uint32_t count)
{
    ByteWriter body;
    body.I64(amount).U32(value).U32(count);
    for (const ItemShopCategory& category : categories)
    {
        body.U8(category.id).U8(static_cast<uint8_t>(category.subCategories.size()));
        for (const ItemShopSubCategory& sub : category.subCategories)
        {
            body.U8(sub.id).U8(static_cast<uint8_t>(sub.items.size()));
            for (const ItemShopItem& item : sub.items)
                body.Raw(ItemShopItemBytes(item));
        }
    }
    return ItemShop(0, body.Bytes());
}

// Starts with four zero bytes that no field of the entry fills.
std::vector<uint8_t> ItemShopLogEntryBytes(const ItemShopLogEntry& entry)
{
    return ByteWriter()
        .Zeros(4)
        .Text(entry.text0, 25)
        .Text(entry.text1, 21)
        .U32(entry.value0)
        .Text(entry.text2, 20)
        .U32(entry.value1)
        .U32(entry.value2)
        .I64(entry.value3)
        .Bytes();
}

std::vector<uint8_t> ItemShopLog(const std::vector<ItemShopLogEntry>& entries)
{
    ByteWriter body;
    body.U32(static_cast<uint32_t>(entries.size()));
    for (const ItemShopLogEntry& entry : entries)
        body.Raw(ItemShopLogEntryBytes(entry));
    return ItemShop(1, body.Bytes());
}

std::vector<uint8_t> ItemShopPurchase(int64_t amount0, int64_t amount1, const std::optional<ItemShopLogEntry>& entry)
{
    ByteWriter body;
    // The flag byte tells the reader whether a 90-byte log entry follows, so the body is 17 or 107
    // bytes.
    body.I64(amount0).I64(amount1).U8(entry ? 1 : 0);
    if (entry)
        body.Raw(ItemShopLogEntryBytes(*entry));
    return ItemShop(3, body.Bytes());
}

std::vector<uint8_t> ItemShopItemUpdate(const ItemShopItem& item)
{
    return ItemShop(6, ItemShopItemBytes(item));
}

std::vector<uint8_t> Switchbot(uint8_t subheader, const std::vector<uint8_t>& body)
{
    // A further zero byte sits between the sub-header and the body, so the body starts at byte 7,
    // not 6 as in ExchangeLog.
    return ByteWriter().U8(163).U16(0).U16(0).U8(subheader).U8(0).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> ChangeLook(uint8_t subheader, uint32_t cost, uint8_t slot, uint8_t window, uint16_t cell)
{
    return ByteWriter().U8(239).U8(subheader).U32(cost).U8(slot).U8(window).U16(cell).Bytes();
}
} // namespace protocolpeer::records
