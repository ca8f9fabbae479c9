// Reads arbitrary bytes as an atlas point file from the packs ("<map>_point.txt": numbered
// lines of mob marks or typed NPC and warp marks), then looks under each mark as the atlas
// window does when the cursor moves over it.
#include "FuzzScratch.h"
#include "gamedata/PythonMiniMap.h"
#include "pack/LumoPackManager.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    CFuzzScratch::Write("map_point.txt", data, size);
    CPythonMiniMap minimap;
    if (!minimap.LoadAtlasMarkFile("map_point.txt"))
        return 0;
    CPythonMiniMap::SAtlasInfo info;
    for (const auto* marks : {&minimap.GetAtlasNPCMarks(), &minimap.GetAtlasWarpMarks()})
        for (const CPythonMiniMap::TAtlasMarkInfo& mark : *marks)
            minimap.GetAtlasInfo(mark.m_fScreenX, mark.m_fScreenY, info);
    return 0;
}
