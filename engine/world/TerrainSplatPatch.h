#pragma once

#include "platform/gfx/D3DInterfaces.h"

#include <array>
#include <cstdint>

// One texture index's splat of a terrain: whether its alpha texture exists and is in use, and
// that texture (the terrain's alpha texture array holds the same pointer and the reference).
struct TTerrainSplat
{
    bool Active = false;
    bool NeedsUpdate = false;
    IDirect3DTexture9* pd3dTexture = nullptr;
};

// The splat table of a terrain: tile counts per texture index over the whole tile map and per
// patch (each patch also counts the ring of tiles around it), and the splat of every index.
struct TTerrainSplatPatch
{
    static constexpr uint32_t kPatchCount = 64;
    static constexpr uint32_t kTextureCount = 256;

    std::array<uint32_t, kTextureCount> TileCount{};
    std::array<std::array<uint32_t, kTextureCount>, kPatchCount> PatchTileCount{};
    std::array<TTerrainSplat, kTextureCount> Splats{};
    bool m_bNeedsUpdate = false;

    void Zero() { *this = TTerrainSplatPatch(); }
};
