// The item tables come from the packs: the first byte picks the reader, the rest is the file.
#include "FuzzScratch.h"
#include "pack/LZO.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
struct SFuzzEnvironment
{
    // The pooled items live until the program ends, as they do in the client.
    ~SFuzzEnvironment() { CItemData::DestroySystem(); }

    CLZO lzo;
    CLumoPackManager packs;
    CResourceManager resources;
    std::string fileName = CFuzzScratch::Path("item_table").string();
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFuzzEnvironment environment;
    if (size < 1)
        return 0;
    FILE* file = std::fopen(environment.fileName.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    // A fresh manager each time: the chest drop table is otherwise read only once.
    CItemManager items;
    const char* name = environment.fileName.c_str();
    switch (data[0] % 7)
    {
    case 0: items.LoadItemTable(name); break;
    case 1: items.LoadItemList(name); break;
    case 2: items.LoadItemDesc(name); break;
    case 3: items.LoadItemScale(name); break;
    case 4: items.LoadItemScaleWing(name); break;
    case 5: items.LoadShiningTable(name); break;
    default:
        items.LoadChestDropInfo(name);
        for (uint32_t vnum = 0; vnum < 4; ++vnum)
            items.GetChestsDroppingItem(vnum);
        break;
    }
    CItemData* item = nullptr;
    if (items.GetItemDataPointer(1, &item))
        item->GetUseTypeString();
    return 0;
}
