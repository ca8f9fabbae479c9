// Feeds arbitrary bytes to the mob table readers. The first byte picks the reader: a whole
// mob prototype file; a decoded body (4 bytes of element count, then records) that the target
// packs and enciphers with the table key so the records themselves are explored; or one of the
// three text tables. Every answer of the filled tables is then read.
#include "FuzzTextFile.h"

#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/LumoPackManager.h"
#include "tables/MobProtoKey.h"
#include "tables/PythonNonPlayer.h"
#include "tables/PythonWiki.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<uint8_t> PackBody(const uint8_t* data, std::size_t size)
{
    uint32_t count = 0;
    if (size >= 4)
        std::memcpy(&count, data, 4);
    const uint8_t* body = size >= 4 ? data + 4 : data;
    const uint32_t bodySize = static_cast<uint32_t>(size >= 4 ? size - 4 : 0);
    LZObject object;
    if (!CLZO::Instance().CompressEncryptedMemory(object, body, bodySize, CMobProtoKey::Get().data()))
        return {};
    const uint32_t packedSize = object.GetSize();
    std::vector<uint8_t> file(12 + packedSize);
    std::memcpy(file.data(), "MMPT", 4);
    std::memcpy(file.data() + 4, &count, 4);
    std::memcpy(file.data() + 8, &packedSize, 4);
    std::memcpy(file.data() + 12, object.GetBuffer(), packedSize);
    return file;
}

void ReadEverything(const CPythonNonPlayer& nonPlayer)
{
    std::string name;
    uint8_t type = 0;
    float value = 0;
    for (const auto& [vnum, mob] : nonPlayer.GetMobTable())
    {
        nonPlayer.GetName(vnum, name);
        nonPlayer.GetInstanceType(vnum, type);
        nonPlayer.GetMonsterDamageMultiply(vnum);
        for (uint32_t index = 0; index < 12; ++index)
            nonPlayer.GetResist(vnum, index);
        nonPlayer.GetSpecularValue(vnum, value);
        for (uint32_t part = 0; part < 8; ++part)
            nonPlayer.GetNPCWear(vnum, part, "map_a");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLZO lzo;
    static CLumoPackManager packs;
    if (size < 1)
        return 0;
    CPythonWiki wiki;
    CPythonNonPlayer nonPlayer;
    const uint8_t* rest = data + 1;
    const std::size_t restSize = size - 1;
    switch (data[0] % 5)
    {
    case 0: nonPlayer.LoadNonPlayerDataFromMemory("fuzz", rest, restSize); break;
    case 1: {
        const std::vector<uint8_t> file = PackBody(rest, restSize);
        nonPlayer.LoadNonPlayerDataFromMemory("fuzz", file.data(), file.size());
        break;
    }
    case 2: nonPlayer.LoadMobScale(FuzzTextFile(rest, restSize).c_str()); break;
    case 3: nonPlayer.LoadMobSpecular(FuzzTextFile(rest, restSize).c_str()); break;
    default:
        nonPlayer.LoadNPCWear(FuzzTextFile(rest, restSize).c_str());
        for (uint32_t vnum = 0; vnum < 64; ++vnum)
            nonPlayer.GetNPCWear(vnum, vnum % 8, "all");
        break;
    }
    ReadEverything(nonPlayer);
    return 0;
}
