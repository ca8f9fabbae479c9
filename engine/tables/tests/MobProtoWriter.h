#pragma once

#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "tables/MobProtoKey.h"
#include "tables/MobTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

// Writes mob prototype tables as the table tool does: "MMPT", element count, packed size, then
// the records compressed and enciphered into one compressed object.
namespace MobProtoWriter
{
inline TMobTable MakeMob(uint32_t vnum, const char* localeName, uint8_t type = TMobTable::TYPE_MONSTER,
                         uint8_t rank = TMobTable::RANK_PAWN, uint8_t level = 1)
{
    TMobTable mob;
    std::memset(&mob, 0, sizeof(mob));
    mob.vnum = vnum;
    std::strncpy(mob.name, localeName, sizeof(mob.name) - 1);
    std::strncpy(mob.localeName, localeName, sizeof(mob.localeName) - 1);
    mob.type = type;
    mob.rank = rank;
    mob.level = level;
    return mob;
}

inline std::vector<uint8_t> Records(const std::vector<TMobTable>& mobs)
{
    std::vector<uint8_t> bytes(mobs.size() * sizeof(TMobTable));
    if (!mobs.empty())
        std::memcpy(bytes.data(), mobs.data(), bytes.size());
    return bytes;
}

// The whole file around a decoded body; elementCount defaults to the whole records in it.
inline std::vector<uint8_t> File(const std::vector<uint8_t>& body, std::optional<uint32_t> elementCount = {},
                                 const CMobProtoKey::TKey& key = CMobProtoKey::Get())
{
    LZObject object;
    EXPECT_TRUE(
        CLZO::Instance().CompressEncryptedMemory(object, body.data(), static_cast<uint32_t>(body.size()), key.data()));
    const uint32_t count = elementCount.value_or(static_cast<uint32_t>(body.size() / sizeof(TMobTable)));
    const uint32_t packedSize = object.GetSize();
    std::vector<uint8_t> file(12 + packedSize);
    std::memcpy(file.data(), "MMPT", 4);
    std::memcpy(file.data() + 4, &count, 4);
    std::memcpy(file.data() + 8, &packedSize, 4);
    std::memcpy(file.data() + 12, object.GetBuffer(), packedSize);
    return file;
}

inline std::vector<uint8_t> File(const std::vector<TMobTable>& mobs)
{
    return File(Records(mobs));
}
} // namespace MobProtoWriter
