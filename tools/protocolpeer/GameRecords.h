#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Game-phase server records of items, chat, the NPC shop and quests, built from the protocol's
// layouts for the peer's playable session.
namespace protocolpeer::records
{
struct Item
{
    uint8_t window = 1;
    uint16_t cell = 0;
    uint32_t vnum = 0;
    uint32_t count = 1;
    uint32_t flags = 0;
    uint32_t antiFlags = 0;
    uint8_t highlight = 0;
    int32_t sockets[4] = {0, 0, 0, 0};
};

struct ShopItem
{
    uint32_t vnum = 0;
    uint32_t count = 1;
    int64_t price = 0;
};

constexpr std::size_t kShopItemSize = 137;
constexpr std::size_t kShopSlots = 40;

std::vector<uint8_t> ItemSetNew(const Item& item);                                        // 21
std::vector<uint8_t> Chat(uint8_t type, uint32_t vid, const std::string& text);           // 4
// The NPC shop opens (38/0: the owner and 40 slots, empty beyond the items given) and closes.
std::vector<uint8_t> ShopStart(uint32_t ownerVid, const std::vector<ShopItem>& items);    // 38/0
std::vector<uint8_t> ShopEnd();                                                           // 38/1
// A new quest in the quest list (the letter): begin flag, title and icon.
std::vector<uint8_t> QuestBegin(uint16_t index, const std::string& title, const std::string& icon); // 81
} // namespace protocolpeer::records
