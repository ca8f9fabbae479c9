// Feeds arbitrary text to the encyclopedia file readers (the first byte picks the reader), then
// builds the derived lists and looks up drop sources and refine records.
#include "FuzzTextFile.h"

#include "pack/LumoPackManager.h"
#include "tables/PythonWiki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    if (size < 1)
        return 0;
    CPythonWiki wiki;
    const std::string& path = FuzzTextFile(data + 1, size - 1);
    switch (data[0] % 5)
    {
    case 0: wiki.LoadRefineTable(path.c_str()); break;
    case 1: wiki.LoadSpecialItemGroups(path.c_str()); break;
    case 2: wiki.LoadMobDrops(path.c_str()); break;
    case 3: wiki.LoadCubeRecipes(path.c_str()); break;
    default: wiki.LoadWikiTables(path.c_str()); break;
    }
    wiki.FinishMonsterLoad();
    for (uint32_t vnum : {0u, 1u, 9u, 10u, 27001u, 4294967295u})
    {
        CPythonWiki::CollectDropSources(wiki.GetSpecialItemGroups(), vnum, true);
        CPythonWiki::CollectDropSources(wiki.GetMobDrops(), vnum, false);
        wiki.GetRefineRecord(vnum);
        wiki.IsShownItem(vnum);
    }
    return 0;
}
