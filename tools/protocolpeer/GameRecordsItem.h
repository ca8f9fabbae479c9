#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Game-server records of item and quick slots, ground items, the safebox, the mall,
// dragon-soul refining and the effects played on characters.
namespace protocolpeer::records
{
struct Item
{
    uint8_t window = 1;
    uint16_t cell = 0;
    uint32_t vnum = 0, count = 0, flags = 0, antiFlags = 0;
    std::array<int32_t, 4> sockets{};
    std::array<std::pair<uint8_t, int16_t>, 7> attrs{};
    uint32_t transmutation = 0;
    uint8_t highlight = 0;
};
// A stack of count pieces of vnum at a window's cell, with nothing else set.
inline Item ItemAt(uint8_t window, uint16_t cell, uint32_t vnum, uint32_t count)
{
    Item item;
    item.window = window;
    item.cell = cell;
    item.vnum = vnum;
    item.count = count;
    return item;
}
std::vector<uint8_t> ItemSet(const Item& item); // header 20
// Header 21; the same layout serves the safebox (85) and the mall (128).
std::vector<uint8_t> ItemSetNew(const Item& item, uint8_t header = 21);
std::vector<uint8_t> ItemUpdate(const Item& item);           // header 25
std::vector<uint8_t> ItemUse(uint8_t window, uint16_t cell); // header 22
struct GroundItem
{
    int32_t x = 0, y = 0, z = 0;
    uint32_t vid = 0, vnum = 0, count = 0;
    std::array<int32_t, 4> valuesA{}, valuesB{};
    int32_t value = 0;
    uint8_t byteValue = 0;
};
std::vector<uint8_t> ItemGroundAdd(const GroundItem& item);                       // header 26
std::vector<uint8_t> ItemGroundDel(uint32_t vid);                                 // header 27
std::vector<uint8_t> ItemOwnership(uint32_t vid, const std::string& name);        // header 31
std::vector<uint8_t> QuickSlotAdd(uint8_t index, uint8_t type, uint8_t position); // header 28
std::vector<uint8_t> QuickSlotDel(uint8_t index);                                 // header 29
std::vector<uint8_t> QuickSlotSwap(uint8_t index, uint8_t other);                 // header 30
std::vector<uint8_t> SafeboxMoney(int64_t money);                                 // header 84
// Headers 86, 88, 122, 129: one byte after the header; 87 has none.
std::vector<uint8_t> ByteRecord(uint8_t header, uint8_t value);
std::vector<uint8_t> SpecialEffect(uint8_t type, uint32_t vid);                          // header 114
std::vector<uint8_t> SpecialEffectFile(uint32_t vid, const std::string& file);           // header 208
std::vector<uint8_t> DragonSoulRefine(uint8_t subheader, uint8_t window, uint16_t cell); // header 209
} // namespace protocolpeer::records
