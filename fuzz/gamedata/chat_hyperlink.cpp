// Feeds arbitrary chat text to the hyperlink conversion, with one item (vnum 0x1f) in the item
// table so that item links reach the normalising and formatting steps.
#include "gamedata/PythonChatHyperlink.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <cstring>
#include <string>

namespace
{
struct SFuzzEnvironment
{
    SFuzzEnvironment()
    {
        SItemTable table{};
        table.vnum = 0x1f;
        std::strncpy(table.localeName, "Sword", sizeof(table.localeName) - 1);
        items.MakeItemData(0x1f)->SetItemTableData(table);
    }
    ~SFuzzEnvironment()
    {
        items.Destroy();
        CItemData::DestroySystem();
    }

    CItemManager items;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFuzzEnvironment environment;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string link = GetLinkFromHyperlink(text);
    if (link.size() > 1023)
        __builtin_trap();
    return 0;
}
