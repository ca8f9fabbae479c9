#pragma once

// Support of the outdoor map's shaded terrain pass: the relief texture of every layer of the
// current terrain texture set (cached per map and set, rebuilt only when the layers' textures or
// the relief generation change), the per-layer tiling factors of the terrain-tile setting, a
// block that saves and restores texture stages 2..6, stage binding, and the flag-model test of
// the building pass. Main thread only; the caches are process-wide.

#include "platform/gfx/D3DX.h"

#include <cstdint>

class CTextureSet;
class CGraphicObjectInstance;

namespace TerrainShading
{
constexpr uint32_t kFirstSavedStage = 2;
constexpr uint32_t kSavedStageCount = 5; // stages 2..6
constexpr uint32_t kSavedSamplerStateCount = 5;

// The texture and the MAGFILTER, MINFILTER, MIPFILTER, ADDRESSU and ADDRESSV sampler states of
// stages 2..6.
struct TStageBlock
{
    struct TStage
    {
        IDirect3DBaseTexture9* texture = nullptr;
        uint32_t samplerStates[kSavedSamplerStateCount] = {};
    };
    TStage stages[kSavedStageCount];
};

// Loads the reliefs of layers 1..count-1 (layer 0 stays empty) and the shared relief for the set
// of a map, releasing reliefs no longer used. Below graphics level 2 it only marks the cache
// invalid. map only identifies the owner of the set.
void RefreshReliefSet(const CTextureSet& textureSet, const void* map);
// The cached relief, or the flat normal texture when the cache is invalid, the level is below 2,
// the relief generation moved on or the layer has none.
IDirect3DTexture9* GetLayerRelief(uint32_t layer);
IDirect3DTexture9* GetSharedRelief();

// Per layer: a quarter of the layer's U scale (1.0 when it is not above 0.01); at graphics level
// 2 and above 3.0 for beach layers. Layer 0 and layers out of range: 1.0.
void RefreshLayerFactors(const CTextureSet& textureSet, const void* map);
float GetLayerFactor(uint32_t layer);
// Forgets both caches (the map was destroyed).
void InvalidateCaches();

void SaveStages(TStageBlock& block);
void RestoreStages(const TStageBlock& block);
// filter goes to MAGFILTER and MINFILTER, addressing to ADDRESSU and ADDRESSV.
void BindStage(uint32_t stage, IDirect3DBaseTexture9* texture, uint32_t filter, uint32_t mipFilter,
               uint32_t addressing);
void SetPixelConstant(uint32_t index, float x, float y, float z, float w);

// A model instance with a part named "flag_e" or "flag_w" (any case): drawn without the building
// shaders.
bool IsFlagModel(const CGraphicObjectInstance& instance);
} // namespace TerrainShading
