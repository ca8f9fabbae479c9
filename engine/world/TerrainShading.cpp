/*
 * Supplies the shaded terrain pass with relief textures and tiling factors per layer, and with
 * helpers for texture stages. The two refresh functions compare a key of the texture set with the
 * cached one and rebuild on a difference; the getters only read, so a refresh must come first in
 * order to see a new set. Stage access goes through the state manager, and a block has to be saved
 * before it is restored.
 */
#include "world/TerrainShading.h"

#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "model/GrannyModel.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "world/TextureSet.h"

#include <bit>
#include <strings.h>
#include <vector>

namespace TerrainShading
{
namespace
{
// Position k here is also position k in a saved stage's samplerStates, so saving and restoring
// must share this one order.
constexpr D3DSAMPLERSTATETYPE kSamplerStates[kSavedSamplerStateCount] = {
    D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV};

// Identifies what a cache was built from. The map pointer is only compared, not followed.
struct TSetKey
{
    const void* map = nullptr;
    uint32_t count = 0;
    uintptr_t hash = 0;
    int version = 0; // relief generation, or the level class of the factors

    bool operator==(const TSetKey&) const = default;
};

// Holds plain pointers and releases none of them itself. While valid is false the getters ignore
// the contents.
struct TReliefCache
{
    TSetKey key;
    bool valid = false;
    std::vector<IDirect3DTexture9*> layers;
    IDirect3DTexture9* shared = nullptr;
};

struct TFactorCache
{
    TSetKey key;
    bool valid = false;
    std::vector<float> factors;
};

// The static is built on the first call, and every later call returns the same object.
TReliefCache& Reliefs()
{
    static TReliefCache cache;
    return cache;
}

TFactorCache& Factors()
{
    static TFactorCache cache;
    return cache;
}

int GraphicsLevel()
{
    return ShaderFx::Settings().graphicsLevel;
}

// A fingerprint of the layers' texture objects: a different object in any layer changes it.
uintptr_t HashLayers(const CTextureSet& textureSet)
{
    const uint32_t count = textureSet.GetTextureCount();
    // Seeding with the count and rotating before each XOR makes the position of a layer matter, so
    // two layers that swap textures normally give another hash.
    uintptr_t hash = uintptr_t(count) * uintptr_t(0x9E3779B1u);
    for (uint32_t i = 0; i < count; ++i)
        hash = std::rotl(hash, 5) ^ reinterpret_cast<uintptr_t>(textureSet.GetTexture(i).pd3dTexture);
    return hash;
}

TSetKey KeyOf(const CTextureSet& textureSet, const void* map, int version)
{
    return TSetKey{map, textureSet.GetTextureCount(), HashLayers(textureSet), version};
}

// The level and the generation are checked again on each read, because either may have changed
// since the last refresh. The getters then fall back to the blank normal instead of using outdated
// pointers.
bool ReliefCacheUsable()
{
    const TReliefCache& cache = Reliefs();
    return cache.valid && GraphicsLevel() > 1 && cache.key.version == ShaderFx::GetReliefGeneration();
}
} // namespace

void RefreshReliefSet(const CTextureSet& textureSet, const void* map)
{
    TReliefCache& cache = Reliefs();
    if (GraphicsLevel() < 2)
    {
        // The old key stays, but since a hit also needs valid, returning to level 2 rebuilds even
        // for an unchanged set.
        cache.valid = false;
        return;
    }
    const TSetKey key = KeyOf(textureSet, map, ShaderFx::GetReliefGeneration());
    if (cache.valid && cache.key == key)
        return;

    ShaderFx::BeginReliefStats();
    // Null marks a layer without a relief. Layers with no texture or no file name keep it and
    // later get the blank normal.
    cache.layers.assign(key.count, nullptr);
    for (uint32_t layer = 1; layer < key.count; ++layer)
    {
        const TTerrainTexture& texture = textureSet.GetTexture(layer);
        if (texture.pd3dTexture && !texture.stFilename.empty())
            cache.layers[layer] = ShaderFx::LoadRelief(ShaderFx::FindReliefIndex(texture.stFilename.c_str()));
    }
    cache.shared = ShaderFx::LoadRelief(ShaderFx::GetSharedReliefIndex());
    // Comes after all loads, when every relief the new set wants has already been requested.
    ShaderFx::ReleaseUnusedRelief();
    // Loading may not change the generation, but read it again so that the key matches what the
    // textures were loaded under.
    cache.key = key;
    cache.key.version = ShaderFx::GetReliefGeneration();
    cache.valid = true;
}

IDirect3DTexture9* GetLayerRelief(uint32_t layer)
{
    const TReliefCache& cache = Reliefs();
    if (ReliefCacheUsable() && layer < cache.layers.size() && cache.layers[layer])
        return cache.layers[layer];
    return ShaderFx::GetBlankNormal();
}

IDirect3DTexture9* GetSharedRelief()
{
    const TReliefCache& cache = Reliefs();
    if (ReliefCacheUsable() && cache.shared)
        return cache.shared;
    return ShaderFx::GetBlankNormal();
}

void RefreshLayerFactors(const CTextureSet& textureSet, const void* map)
{
    TFactorCache& cache = Factors();
    const int level = GraphicsLevel();
    // The version only tells levels below 2 from the rest: moving from level 2 to 3 keeps the
    // factors, moving from 1 to 2 rebuilds them.
    const TSetKey key = KeyOf(textureSet, map, level < 2 ? 1 : 2);
    if (cache.valid && cache.key == key)
        return;
    const int beach = ShaderFx::FindBeachReliefIndex();
    cache.factors.assign(key.count, 1.0f);
    for (uint32_t layer = 1; layer < key.count; ++layer)
    {
        const TTerrainTexture& texture = textureSet.GetTexture(layer);
        // A U scale of 8 gives 2.0 and one of 2 gives 0.5. Scales of 0.01 or less, zero and
        // negatives included, give 1.0.
        cache.factors[layer] = texture.UScale > 0.01f ? texture.UScale * 0.25f : 1.0f;
        // A negative beach index means there is none; without that test, a layer whose own lookup
        // gave the same negative value would count as beach.
        if (level >= 2 && beach >= 0 && ShaderFx::FindReliefIndex(texture.stFilename.c_str()) == beach)
            cache.factors[layer] = 3.0f;
    }
    cache.key = key;
    cache.valid = true;
}

float GetLayerFactor(uint32_t layer)
{
    const TFactorCache& cache = Factors();
    return layer < cache.factors.size() ? cache.factors[layer] : 1.0f;
}

void InvalidateCaches()
{
    // Assigning empty caches drops the texture pointers without a Release and clears valid, so the
    // next refresh cannot hit an old key even if a new map has the same address.
    Reliefs() = TReliefCache();
    Factors() = TFactorCache();
}

void SaveStages(TStageBlock& block)
{
    const CStateManager& states = CStateManager::Instance();
    for (uint32_t i = 0; i < kSavedStageCount; ++i)
    {
        const uint32_t stage = kFirstSavedStage + i;
        TStageBlock::TStage& saved = block.stages[i];
        states.GetTexture(stage, &saved.texture);
        for (uint32_t k = 0; k < kSavedSamplerStateCount; ++k)
            states.GetSamplerState(stage, kSamplerStates[k], &saved.samplerStates[k]);
    }
}

// Writes back all five stages without checking that the block was filled. A default block would
// set null textures and sampler states of 0.
void RestoreStages(const TStageBlock& block)
{
    CStateManager& states = CStateManager::Instance();
    for (uint32_t i = 0; i < kSavedStageCount; ++i)
    {
        const uint32_t stage = kFirstSavedStage + i;
        const TStageBlock::TStage& saved = block.stages[i];
        states.SetTexture(stage, saved.texture);
        for (uint32_t k = 0; k < kSavedSamplerStateCount; ++k)
            states.SetSamplerState(stage, kSamplerStates[k], saved.samplerStates[k]);
    }
}

// Changes just the texture and the five sampler states a stage block holds, so saving before and
// restoring after undoes it for stages 2 to 6. Other stages are not covered.
void BindStage(uint32_t stage, IDirect3DBaseTexture9* texture, uint32_t filter, uint32_t mipFilter, uint32_t addressing)
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(stage, texture);
    states.SetSamplerState(stage, D3DSAMP_MAGFILTER, filter);
    states.SetSamplerState(stage, D3DSAMP_MINFILTER, filter);
    states.SetSamplerState(stage, D3DSAMP_MIPFILTER, mipFilter);
    states.SetSamplerState(stage, D3DSAMP_ADDRESSU, addressing);
    states.SetSamplerState(stage, D3DSAMP_ADDRESSV, addressing);
}

void SetPixelConstant(uint32_t index, float x, float y, float z, float w)
{
    const float value[4] = {x, y, z, w};
    CStateManager::Instance().SetPixelShaderConstant(index, value, 1);
}

// One matching model slot is enough. The whole name must match apart from case, so "FLAG_E" counts
// and "flag_east" does not.
bool IsFlagModel(const CGraphicObjectInstance& instance)
{
    // Dungeon blocks answer the model instances' type value too, so the kind is asked of the
    // object itself.
    const auto* thing = dynamic_cast<const CGraphicThingInstance*>(&instance);
    if (!thing)
        return false;
    for (int slot = 0; slot < thing->GetLODControllerCount(); ++slot)
    {
        const CGrannyModelInstance* model = thing->GetModelInstance(slot);
        // A slot may have no instance, an instance no model and a model no name; each case ends in
        // a null name and the slot is skipped.
        const CGrannyModel* source = model ? model->GetModel() : nullptr;
        const char* name = source ? source->GetName() : nullptr;
        if (name && (strcasecmp(name, "flag_e") == 0 || strcasecmp(name, "flag_w") == 0))
            return true;
    }
    return false;
}
} // namespace TerrainShading
