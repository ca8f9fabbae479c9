/*
 * Serialises the contents of several game windows into records. Those of fixed size are written
 * straight through, while those with lists or free bodies reserve a 16-bit length that
 * PatchLength16 fills after the last field. Some functions work in two steps: RankList builds a
 * body and has RankListSub frame it, and TournamentFighterBytes returns bare bytes without a
 * header, to be placed inside a body. Counts and body sizes passed in are not checked here.
 */
#include "GameRecordsFeatureWindows.h"

namespace protocolpeer::records
{
std::vector<uint8_t> Fishing(uint8_t subheader, uint32_t vidOrVnum, uint8_t direction)
{
    return ByteWriter().U8(89).U8(subheader).U32(vidOrVnum).U8(direction).Bytes();
}

std::vector<uint8_t> BossDamageTable(uint32_t bossVid, uint8_t count, const std::vector<BossDamageEntry>& entries)
{
    ByteWriter record;
    record.U8(210).U32(bossVid).U8(count);
    // Runs over the eight slots and not over the entries, since the record has no length field and
    // must keep its size. With three entries, slots 3 to 7 are written from a default entry; a
    // ninth entry would be left out. The count byte is the caller's and is not compared with the
    // list.
    for (std::size_t i = 0; i < 8; ++i)
    {
        const BossDamageEntry entry = i < entries.size() ? entries[i] : BossDamageEntry{};
        record.U32(entry.id)
            .Text(entry.name, 25)
            .U16(entry.value0)
            .U8(entry.value1)
            .I64(entry.damage)
            .U32(entry.special);
    }
    return record.Bytes();
}

std::vector<uint8_t> Acce(uint8_t subheader, uint8_t value, uint32_t price, uint8_t slot, uint8_t window, uint16_t cell,
                          const std::array<uint32_t, 3>& results)
{
    return ByteWriter()
        .U8(215)
        .U8(subheader)
        .U8(value)
        .U32(price)
        .U8(slot)
        .U8(window)
        .U16(cell)
        .U32(results[0])
        .U32(results[1])
        .U32(results[2])
        .Bytes();
}

std::vector<uint8_t> CubeRenewal(uint8_t subheader, const std::vector<uint8_t>& recipe)
{
    // Nothing here tells the reader how long the recipe is, so a caller passing its own must keep
    // to 257 bytes, which makes a record of 259.
    return ByteWriter().U8(216).U8(subheader).Raw(recipe).Bytes();
}

std::vector<uint8_t> BattlePassOpen()
{
    return ByteWriter().U8(222).Bytes();
}

std::vector<uint8_t> BattlePassMissions(const std::vector<BattlePassMission>& missions)
{
    ByteWriter record;
    record.U8(223).U16(0);
    // A mission takes 14 bytes plus six rewards of 9, so 68 in all; two missions make 3 + 136 =
    // 139 bytes. There is no count field, so the length has to tell how many follow.
    for (const BattlePassMission& mission : missions)
    {
        record.U8(mission.value0).U8(mission.value1).I32(mission.value2).I32(mission.value3).I32(mission.value4);
        for (const BattlePassMission::Reward& reward : mission.rewards)
            record.U8(reward.type).I32(reward.value0).I32(reward.value1);
    }
    return record.PatchLength16().Bytes();
}

std::vector<uint8_t> BattlePassUpdate(uint8_t value0, uint8_t value1, int32_t value2)
{
    return ByteWriter().U8(224).U8(value0).U8(value1).I32(value2).Bytes();
}

std::vector<uint8_t> RankListSub(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(225).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> RankList(const std::array<RankEntry, 10>& entries, uint32_t position, uint64_t points)
{
    ByteWriter body;
    for (const RankEntry& entry : entries)
        body.Text(entry.name, 25).U8(entry.value).U64(entry.points);
    body.U32(position).U64(points);
    return RankListSub(0, body.Bytes());
}

std::vector<uint8_t> KillInfo(uint8_t value0, uint8_t value1, uint8_t value2, const std::string& killer,
                              const std::string& victim)
{
    return ByteWriter().U8(227).U8(value0).U8(value1).U8(value2).Text(killer, 25).Text(victim, 25).Bytes();
}

std::vector<uint8_t> Revadi(const std::vector<RevadiEntry>& entries)
{
    ByteWriter record;
    record.U8(236).U16(0);
    // An entry takes 4 + 8 + 4 + 4 + 8 = 28 bytes, and an empty list leaves only the header and
    // length.
    for (const RevadiEntry& entry : entries)
        record.U32(entry.value0).I64(entry.value1).U32(entry.value2).U32(entry.value3).I64(entry.value4);
    return record.PatchLength16().Bytes();
}

std::vector<uint8_t> TournamentFighterBytes(const TournamentFighter& fighter)
{
    return ByteWriter()
        .U32(fighter.id)
        .U8(fighter.race)
        .Text(fighter.name, 25)
        .U8(fighter.value0)
        .I64(fighter.hp)
        .I64(fighter.maxHp)
        .U8(fighter.score)
        .U8(fighter.value1)
        .Bytes();
}

std::vector<uint8_t> PvPTournament(uint8_t subheader, const std::vector<uint8_t>& body)
{
    // A second 16-bit zero precedes the sub-header here, so the body starts at byte 6, not at byte
    // 4 as in RankListSub and TreasureHunt.
    return ByteWriter().U8(237).U16(0).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> TreasureHunt(uint8_t subheader, const std::vector<uint8_t>& body)
{
    return ByteWriter().U8(247).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> ItemShopCatalogue(int64_t dragonCoin, uint32_t version, uint8_t category, uint8_t subCategory,
                                       const std::vector<ItemShopEntry>& entries)
{
    // The client's catalogue count that means "what you hold is current".
    constexpr uint32_t kCatalogueUnchanged = 9999;
    ByteWriter writer;
    writer.U8(235).U16(0).U8(0).I64(dragonCoin).U32(version);
    // The special count takes the place of the category count and ends the record, so category and
    // subCategory are not sent in this case.
    if (entries.empty())
        return writer.U32(kCatalogueUnchanged).PatchLength16().Bytes();
    // The two ones are the counts of categories and of sub-categories. The number of entries goes
    // into one byte, so a call can describe at most 255.
    writer.U32(1).U8(category).U8(1).U8(subCategory).U8(static_cast<uint8_t>(entries.size()));
    for (const ItemShopEntry& entry : entries)
    {
        // The wire order is not the order of the struct's members: topSelling goes before
        // discount, and eight zero bytes stand between the two selling counts. An entry takes 50
        // bytes.
        writer.U32(entry.id)
            .U32(entry.vnum)
            .I64(entry.price)
            .U32(entry.topSelling)
            .U8(entry.discount)
            .U32(entry.offerTime)
            .U32(entry.addedTime)
            .I64(entry.sellingCount)
            .Zeros(8)
            .U32(entry.maxSellingCount)
            .U8(entry.cashOnly);
    }
    return writer.PatchLength16().Bytes();
}

std::vector<uint8_t> ItemShopCoins(int64_t dragonCoin, int64_t mpCoin)
{
    return ByteWriter().U8(235).U16(0).U8(3).I64(dragonCoin).I64(mpCoin).U8(0).PatchLength16().Bytes();
}
} // namespace protocolpeer::records
