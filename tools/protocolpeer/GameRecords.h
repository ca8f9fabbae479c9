#pragma once

#include "ByteWriter.h"
#include "GameRecordsChat.h"
#include "GameRecordsItem.h"

#include <cstdint>
#include <string>
#include <vector>

// Game-phase server records of the NPC shop and quests, built from the protocol's layouts for
// the peer's playable session (items and chat come from their own groups' builders).
namespace protocolpeer::records
{
struct ShopItem
{
    uint32_t vnum = 0;
    uint32_t count = 1;
    int64_t price = 0;
};

constexpr std::size_t kShopItemSize = 137;
constexpr std::size_t kShopSlots = 40;

// The NPC shop opens (38/0: the owner and 40 slots, empty beyond the items given) and closes.
std::vector<uint8_t> ShopStart(uint32_t ownerVid, const std::vector<ShopItem>& items); // 38/0
std::vector<uint8_t> ShopEnd();                                                        // 38/1
// A refusal of the shop: 5 not enough money, 6 sold out, 7 inventory full, 8 invalid position.
std::vector<uint8_t> ShopError(uint8_t subheader); // 38/N
// A new quest in the quest list (the letter): begin flag, title and icon.
std::vector<uint8_t> QuestBegin(uint16_t index, const std::string& title, const std::string& icon); // 81
} // namespace protocolpeer::records
