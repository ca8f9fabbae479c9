// Reads arbitrary bytes as one of a terrain cell's files: the first byte chooses the reader
// (attributes, water, heights, tiles or shadow samples), the rest is the file. The tile and
// height readers also run the work their data feeds (normals, tile counts, patch bounds).
// One terrain serves every input through the terrain pool, as the map reuses its terrains:
// making and destroying one per input (arrays of 64K entries filled at each end) was most of
// the run's time.
#include "world/Terrain.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > UINT32_MAX)
        return 0;
    static const bool poolReleasedAtExit = [] { return std::atexit(&CTerrain::DestroySystem) == 0; }();
    (void)poolReleasedAtExit;
    CTerrain* terrain = CTerrain::New();
    terrain->SetHeightScale(0.5f);
    const uint8_t* file = data + 1;
    const auto fileSize = static_cast<uint32_t>(size - 1);
    switch (data[0] % 5)
    {
    case 0: terrain->LoadAttrMapFromMemory("fuzz.atr", file, fileSize); break;
    case 1:
        if (terrain->LoadWaterMapFromMemory("fuzz.wtr", file, fileSize))
            terrain->BuildTerrainPatches();
        break;
    case 2:
        if (terrain->LoadHeightMapFromMemory("fuzz.raw", file, fileSize))
            for (int32_t sy = 0; sy < CTerrainImpl::NORMALMAP_YSIZE; ++sy)
                for (int32_t sx = 0; sx < CTerrainImpl::NORMALMAP_XSIZE; ++sx)
                    terrain->CalculateNormal(sx, sy);
        break;
    case 3:
        if (terrain->RAW_LoadTileMapFromMemory("fuzz.raw", file, fileSize))
            terrain->RAW_CountTiles();
        break;
    default: terrain->LoadShadowMapFromMemory("fuzz.raw", file, fileSize); break;
    }
    CTerrain::Delete(terrain);
    return 0;
}
