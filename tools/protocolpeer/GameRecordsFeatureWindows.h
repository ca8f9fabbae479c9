#pragma once

#include "ByteWriter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Game server records of the feature windows: fishing, boss damage, sash, crafting cube,
// battle pass, ranking, kill feed, territory and PvP tournament boards, treasure hunt.
namespace protocolpeer::records
{
std::vector<uint8_t> Fishing(uint8_t subheader, uint32_t vidOrVnum, uint8_t direction); // header 89
struct BossDamageEntry
{
    uint32_t id = 0;
    std::string name;
    uint16_t value0 = 0;
    uint8_t value1 = 0;
    int64_t damage = 0;
    uint32_t special = 0;
};
// Header 210: always eight entries on the wire, unused ones zero.
std::vector<uint8_t> BossDamageTable(uint32_t bossVid, uint8_t count, const std::vector<BossDamageEntry>& entries);
std::vector<uint8_t> Acce(uint8_t subheader, uint8_t value, uint32_t price, uint8_t slot, uint8_t window, uint16_t cell,
                          const std::array<uint32_t, 3>& results = {});
// Header 216: the 257-byte recipe follows every sub-header.
std::vector<uint8_t> CubeRenewal(uint8_t subheader, const std::vector<uint8_t>& recipe = std::vector<uint8_t>(257, 0));
std::vector<uint8_t> BattlePassOpen();
struct BattlePassMission
{
    uint8_t value0 = 0, value1 = 0;
    int32_t value2 = 0, value3 = 0, value4 = 0;
    struct Reward
    {
        uint8_t type = 0;
        int32_t value0 = 0, value1 = 0;
    };
    std::array<Reward, 6> rewards{};
};
std::vector<uint8_t> BattlePassMissions(const std::vector<BattlePassMission>& missions);
std::vector<uint8_t> BattlePassUpdate(uint8_t value0, uint8_t value1, int32_t value2);
struct RankEntry
{
    std::string name;
    uint8_t value = 0;
    uint64_t points = 0;
};
// Header 225, sub-header 0: ten entries, then the player's position and points.
std::vector<uint8_t> RankList(const std::array<RankEntry, 10>& entries, uint32_t position, uint64_t points);
std::vector<uint8_t> RankListSub(uint8_t subheader, const std::vector<uint8_t>& body);
std::vector<uint8_t> KillInfo(uint8_t value0, uint8_t value1, uint8_t value2, const std::string& killer,
                              const std::string& victim);
struct RevadiEntry
{
    uint32_t value0 = 0;
    int64_t value1 = 0;
    uint32_t value2 = 0, value3 = 0;
    int64_t value4 = 0;
};
std::vector<uint8_t> Revadi(const std::vector<RevadiEntry>& entries);
struct TournamentFighter
{
    uint32_t id = 0;
    uint8_t race = 0;
    std::string name;
    uint8_t value0 = 0;
    int64_t hp = 0, maxHp = 0;
    uint8_t score = 0, value1 = 0;
};
std::vector<uint8_t> TournamentFighterBytes(const TournamentFighter& fighter);
// Header 237 with a sub-header and its body.
std::vector<uint8_t> PvPTournament(uint8_t subheader, const std::vector<uint8_t>& body);
// Header 247 with a sub-header and the body that follows it.
std::vector<uint8_t> TreasureHunt(uint8_t subheader, const std::vector<uint8_t>& body);
struct ItemShopEntry
{
    uint32_t id = 0, vnum = 0;
    int64_t price = 0;
    uint8_t discount = 0;
    uint32_t offerTime = 0, topSelling = 0, addedTime = 0;
    int64_t sellingCount = 0;
    uint32_t maxSellingCount = 0;
    uint8_t cashOnly = 0;
};
// Header 235, sub-header 0: the dragon coin balance, the catalogue version and the entries of
// one sub-category of one category; no entries at all mark the client's version as current.
std::vector<uint8_t> ItemShopCatalogue(int64_t dragonCoin, uint32_t version, uint8_t category, uint8_t subCategory,
                                       const std::vector<ItemShopEntry>& entries);
// Header 235, sub-header 3 without a purchase log entry: both coin balances.
std::vector<uint8_t> ItemShopCoins(int64_t dragonCoin, int64_t mpCoin);
} // namespace protocolpeer::records
