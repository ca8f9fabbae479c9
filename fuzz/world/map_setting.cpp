// Reads arbitrary bytes as a map's "Setting.txt" (no pack manager: the texture set it names
// cannot load), then builds the patch window and quadtree the setting sizes.
#include "resource/TextFileLoader.h"
#include "world/MapOutdoor.h"
#include "world/Terrain.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    {
        CMapOutdoor map;
        map.LoadSettingFromMemory("fuzz\\Setting.txt", data, static_cast<uint32_t>(size));
        map.BuildTerrainPatchProxyList();
        map.BuildQuadTree();
        if (map.GetPatchCount() > 0)
            map.RefreshTerrainPatchProxies(64, 64);
    }
    CTextFileLoader::DestroySystem();
    return 0;
}
