/*
 * Draws the outdoor map's share of the shader effects: depth of objects, terrain and trees for the
 * shadow cascades, objects of the building pass, and the splatted ground with its fog and wetness.
 * The terrain passes rely on the map's patch list being sorted from near to far, both to stop
 * early and to move to coarser index buffers only once each. RenderShadedTerrain sets up states,
 * constants and stages, and RenderShadedPatch then draws the layers of one patch on top of that
 * setup. The two share the ms_ counters, which are reset for each terrain pass and handed to the
 * map at its end.
 */
#include "world/OutdoorShaderPasses.h"

#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/Area.h"
#include "world/EnvironmentData.h"
#include "world/MapOutdoor.h"
#include "world/SpeedTreeForest.h"
#include "world/Terrain.h"
#include "world/TerrainImpl.h"
#include "world/TerrainPatch.h"
#include "world/TerrainPatchProxy.h"
#include "world/TerrainShading.h"
#include "world/TextureSet.h"
#include "world/WetGround.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace
{
// Adds the time of one step to a slot of the shader effects' statistics when it ends.
class CStepTimer
{
public:
    // The clock starts when the object is made and the destructor reports, so every way out of the
    // scope is counted. The passes create it after their early returns, so a skipped pass adds no
    // time.
    explicit CStepTimer(int slot) : m_slot(slot) {}
    ~CStepTimer()
    {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - m_start;
        ShaderFx::AddTiming(m_slot, elapsed.count());
    }
    // A copy would report the same step a second time.
    CStepTimer(const CStepTimer&) = delete;
    CStepTimer& operator=(const CStepTimer&) = delete;

private:
    int m_slot;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

constexpr int kObjectsAndTerrainSlot = 2;
constexpr int kTreesSlot = 3;

// Leaves the identity as the world transform after a shadow pass; the transform set before that
// pass is not brought back.
void ResetWorld()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    CStateManager::Instance().SetTransform(D3DTS_WORLD, &identity);
}

// Tests the bounding sphere against a square around the shadow centre, on x and y only, so height
// never excludes an object. With a reach of 6000 and a radius of 200, a centre up to 6200 away on
// both axes still counts.
bool WithinCascade(CGraphicObjectInstance& object, float reach)
{
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    object.GetBoundingSphere(centre, radius);
    const D3DXVECTOR3& shadowCentre = ShaderFx::GetShadowCenter();
    return std::fabs(centre.x - shadowCentre.x) <= radius + reach &&
           std::fabs(centre.y - shadowCentre.y) <= radius + reach;
}
} // namespace

void COutdoorShaderPasses::RenderObjectShadowDepth(const CMapOutdoor& map, int cascade)
{
    if (!map.IsVisiblePart(CMapOutdoor::PART_OBJECT))
        return;
    const CStepTimer timer(kObjectsAndTerrainSlot);
    // One list for every frame, so the collection does not allocate each time.
    static std::vector<CGraphicObjectInstance*> objects;
    objects.clear();
    for (uint8_t slot = 0; slot < CMapOutdoor::kWindowSlotCount; ++slot)
    {
        CArea* area = nullptr;
        if (map.GetAreaPointer(slot, &area) && area)
            area->CollectRenderingObject(objects);
    }
    // The reach is taken from cascade 1 and matters only when the cascade is not 0, since cascade
    // 0 draws every object collected. A cascade size of 8000 gives a reach of 6000.
    const float reach = 0.75f * ShaderFx::GetCascadeSize(1);
    for (CGraphicObjectInstance* object : objects)
        if (object && (cascade == 0 || WithinCascade(*object, reach)))
            object->RenderToShadowMap();
}

void COutdoorShaderPasses::RenderTerrainShadowDepth(CMapOutdoor& map, int cascade)
{
    const auto& patches = map.GetPatchRenderList();
    // The cascade number indexes the push and range tables below, so anything but 0 and 1 is
    // turned away first.
    if (!map.IsVisiblePart(CMapOutdoor::PART_TERRAIN) || patches.empty() || cascade < 0 || cascade > 1)
        return;
    const CStepTimer timer(kObjectsAndTerrainSlot);
    CStateManager& states = CStateManager::Instance();

    // Pushing the terrain away from the light keeps it from shadowing itself.
    D3DXVECTOR3 direction = ShaderFx::GetSmoothedLightDirection();
    // Made unit length so that the table value alone decides how far the terrain is pushed.
    D3DXVec3Normalize(&direction, &direction);
    const D3DXVECTOR3 push = direction * kTerrainShadowPush[cascade];
    D3DXMATRIX world;
    D3DXMatrixTranslation(&world, push.x, push.y, push.z);
    states.SetTransform(D3DTS_WORLD, &world);
    states.SetFVF(D3DFVF_TERRAINVERTEX);

    uint8_t lod = CMapOutdoor::LOD_0;
    uint16_t primitiveCount = 0;
    D3DPRIMITIVETYPE primitiveType = D3DPT_TRIANGLESTRIP;
    map.SelectIndexBuffer(lod, &primitiveCount, &primitiveType);
    for (const auto& [distance, index] : patches)
    {
        // The list runs from near to far, so the first patch out of range ends the loop.
        if (distance >= kTerrainShadowRange[cascade])
            break;
        // Two separate tests rather than an else: with limits of 5000 and 7500, a patch at 8000
        // that follows one at 4000 passes through LOD_1 to LOD_2 in the same turn. The level never
        // goes back, which is right only for a list sorted by distance.
        if (lod == CMapOutdoor::LOD_0 && distance >= map.GetViewRadiusHalf())
            map.SelectIndexBuffer(lod = CMapOutdoor::LOD_1, &primitiveCount, &primitiveType);
        if (lod == CMapOutdoor::LOD_1 && distance >= map.GetViewRadiusThreeQuarters())
            map.SelectIndexBuffer(lod = CMapOutdoor::LOD_2, &primitiveCount, &primitiveType);
        const CTerrainPatchProxy* proxy = map.GetPatchProxy(index);
        CGraphicVertexBuffer* vertices = proxy && proxy->isUsed() ? proxy->GetTerrainVertexBuffer() : nullptr;
        if (!vertices || !vertices->IsCreated())
            continue;
        vertices->SetStream(sizeof(TTerrainVertex));
        states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
    }
    ResetWorld();
}

void COutdoorShaderPasses::RenderTreeShadowDepth(const CMapOutdoor& map, int cascade)
{
    CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    if (!forest || !map.IsVisiblePart(CMapOutdoor::PART_TREE) || cascade < 0 || cascade > 1)
        return;
    const CStepTimer timer(kTreesSlot);
    // The forest now looks from the light. RestoreTreeCamera has to run before trees are drawn for
    // the player's view again.
    forest->SetViewProjection(ShaderFx::GetLightPosition(), ShaderFx::GetCascadeView(cascade),
                              ShaderFx::GetCascadeProjection(cascade));
    // Leaves are cut out of their cards by the clipping shader.
    ShaderFx::BindShadowPixelShader(true);
    const D3DXVECTOR3& centre = ShaderFx::GetShadowCenter();
    forest->RenderTreesInRange(centre.x, centre.y, kTreeShadowRange[cascade]);
    ShaderFx::BindShadowPixelShader(false);
    ResetWorld();
}

// Gives the forest the player's view after the tree shadow passes. View and projection are read
// from the state manager, so both must already be the camera's when this is called. Without a
// forest or a current camera nothing changes.
void COutdoorShaderPasses::RestoreTreeCamera()
{
    CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!forest || !camera)
        return;
    D3DXMATRIX view, projection;
    const CStateManager& states = CStateManager::Instance();
    states.GetTransform(D3DTS_VIEW, &view);
    states.GetTransform(D3DTS_PROJECTION, &projection);
    forest->SetViewProjection(camera->GetEye(), view, projection);
}

// True means the object has been drawn here. False, for any pass type but 1, means nothing was
// drawn and the object is left to the caller.
bool COutdoorShaderPasses::RenderBuildingPassObject(CGraphicObjectInstance& instance)
{
    if (ShaderFx::GetPassType() != 1)
        return false;
    // Flag models keep the fixed-function look inside the pass.
    ShaderFx::SetPassShaders(!TerrainShading::IsFlagModel(instance));
    instance.Render();
    return true;
}

namespace
{
constexpr int kShadedTerrainSlot = 1;
// The margins widen the fogged range on both sides, because a patch is sorted by a single distance
// although its ground reaches nearer and farther than that.
constexpr float kNearFogMargin = 3200.0f;
constexpr float kFarFogMargin = 1600.0f;

struct TShadedFog
{
    // These values stand when the map has no environment data: opaque white fog from 5000 to
    // 10000.
    uint32_t color = 0xFFFFFFFFu;
    float start = 5000.0f;
    float end = 10000.0f;
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps a value above 1 from
// spilling into the next channel when ReadFog packs the bytes.
uint32_t FogChannel(float value)
{
    return uint32_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

TShadedFog ReadFog(const CMapOutdoor& map)
{
    TShadedFog fog;
    const EnvironmentData* environment = map.GetEnvironmentDataPtr();
    if (!environment)
        return fog;
    const D3DCOLORVALUE& c = environment->FogColor;
    fog.color = (FogChannel(c.a) << 24) | (FogChannel(c.r) << 16) | (FogChannel(c.g) << 8) | FogChannel(c.b);
    fog.start = environment->GetFogNearDistance();
    fog.end = environment->GetFogFarDistance();
    return fog;
}

D3DXMATRIX Transposed(const D3DXMATRIX& matrix)
{
    D3DXMATRIX out;
    D3DXMatrixTranspose(&out, &matrix);
    return out;
}

// Transposing puts one matrix column in each register, so the vertex shader can get each output
// component as a dot product with the position. A matrix fills four registers from index on.
void SetVertexMatrix(uint32_t index, const D3DXMATRIX& matrix)
{
    const D3DXMATRIX transposed = Transposed(matrix);
    CStateManager::Instance().SetVertexShaderConstant(index, &transposed, 4);
}

void SetShadedConstants(const CMapOutdoor& map, const TShadedFog& fog, bool fogOn, bool wet, float wetness)
{
    CStateManager& states = CStateManager::Instance();
    D3DXMATRIX view, projection;
    states.GetTransform(D3DTS_VIEW, &view);
    states.GetTransform(D3DTS_PROJECTION, &projection);
    SetVertexMatrix(20, map.GetTerrainMatrix());
    SetVertexMatrix(4, view * projection);
    // The cascade matrices are passed as they come, without the transposing the others get. The
    // matrices set here fill registers 4 to 11 and 16 to 23; RenderShadedPatch uses 24 to 31 for
    // its own two.
    states.SetVertexShaderConstant(8, &ShaderFx::GetCascadeMatrix(0), 4);
    states.SetVertexShaderConstant(16, &ShaderFx::GetCascadeMatrix(1), 4);

    using TerrainShading::SetPixelConstant;
    const D3DXVECTOR3& light = ShaderFx::GetSmoothedLightDirection();
    SetPixelConstant(1, light.x, light.y, light.z, 0.0f);
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (camera)
        SetPixelConstant(4, camera->GetEye().x, camera->GetEye().y, camera->GetEye().z, 1.0f);
    else
        SetPixelConstant(4, 0.0f, 0.0f, 0.0f, 0.0f);
    // Unpacks the ARGB colour into red, green, blue and alpha from 0 to 1, the order of a shader
    // constant.
    SetPixelConstant(5, float((fog.color >> 16) & 0xFF) / 255.0f, float((fog.color >> 8) & 0xFF) / 255.0f,
                     float(fog.color & 0xFF) / 255.0f, float(fog.color >> 24) / 255.0f);
    // With fog off, the start and end distances are put far beyond the terrain instead of
    // switching to another shader.
    if (fogOn)
        SetPixelConstant(6, fog.start, fog.end, 0.0f, 0.0f);
    else
        SetPixelConstant(6, 100000000.0f, 200000000.0f, 0.0f, 0.0f);
    const ShaderFx::TSettings& settings = ShaderFx::Settings();
    const float sky = settings.skyLight ? settings.skyLightStrength : settings.fixedSkyLightStrength;
    SetPixelConstant(10, sky, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(13, 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(14, 0.4f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(17, 1.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(18, 1.5f, 0.0f, 0.0f, 0.0f);
    // The remainder keeps the time small enough for a float to hold each millisecond exactly, as
    // floats represent whole numbers only up to 16777216 without gaps. The value starts again from
    // 0 about every 33 minutes.
    SetPixelConstant(73, wet ? float(TimerGetMSec() % 2000000u) : 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(85, 0.0f, 0.0f, 0.0f, 0.0f);
    // Falls in a straight line from the dry value: wetness 0.4 gives 1.5 - 0.6 = 0.9 and wetness 1
    // gives 0.
    SetPixelConstant(87, wet ? 1.5f - 1.5f * wetness : 1.5f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(90, wet ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(95, 0.0f, 0.0f, 0.0f, 0.0f);
}

void BindShadedStages(bool wet)
{
    CStateManager& states = CStateManager::Instance();
    // Stages 2 and 4 start with the blank normal map; RenderShadedPatch replaces it with the
    // relief of each layer it draws.
    IDirect3DTexture9* blank = ShaderFx::GetBlankNormal();
    TerrainShading::BindStage(2, blank, D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTADDRESS_WRAP);
    states.SetDefaultFiltering(2);
    TerrainShading::BindStage(4, blank, D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTADDRESS_WRAP);
    TerrainShading::BindStage(5, TerrainShading::GetSharedRelief(), D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTADDRESS_WRAP);
    // Linear filtering of the shadow maps needs both the setting and a device that can filter R32F
    // textures; otherwise they are read by point.
    const uint32_t filter =
        (ShaderFx::Settings().shadowFine && ShaderFx::IsR32FFilterable()) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    // Clamping makes a lookup outside the cascade read its edge instead of wrapping round to the
    // opposite side.
    TerrainShading::BindStage(3, ShaderFx::GetCascadeTexture(0), filter, D3DTEXF_NONE, D3DTADDRESS_CLAMP);
    TerrainShading::BindStage(6, ShaderFx::GetCascadeTexture(1), filter, D3DTEXF_NONE, D3DTADDRESS_CLAMP);
    if (wet)
        ShaderFx::BindWetGround();
}
} // namespace

// Draws the same patch geometry once for each of its layers, blended over one another through the
// layers' alpha textures. It relies on the states, constants and stages that RenderShadedTerrain
// has set.
void COutdoorShaderPasses::RenderShadedPatch(CMapOutdoor& map, int32_t patchIndex, uint16_t primitiveCount,
                                             D3DPRIMITIVETYPE primitiveType)
{
    const CTerrainPatchProxy* proxy = map.GetPatchProxy(patchIndex);
    if (!proxy || !proxy->isUsed() || proxy->GetPatchNum() < 0 ||
        proxy->GetTerrainNum() == CTerrainPatchProxy::kNoTerrain)
        return;
    CTerrain* terrain = nullptr;
    CGraphicVertexBuffer* vertices = proxy->GetTerrainVertexBuffer();
    const CTextureSet* textureSet = CTerrainImpl::GetTextureSet();
    if (!map.GetTerrainPointer(proxy->GetTerrainNum(), &terrain) || !terrain || !vertices || !vertices->IsCreated() ||
        !textureSet)
        return;

    CStateManager& states = CStateManager::Instance();
    D3DXMATRIX cell;
    // Moves map coordinates to the terrain's own corner before the splat matrix turns them into
    // alpha texture coordinates. The y sign is opposite because terrains run towards negative y:
    // for cell (2, 1) the shift is (-51200, 25600), which takes (51300, -25700) to (100, -100).
    D3DXMatrixTranslation(&cell, -float(terrain->GetCellX()) * 25600.0f, float(terrain->GetCellY()) * 25600.0f, 0.0f);
    SetVertexMatrix(28, cell * map.GetSplatAlphaMatrix());
    vertices->SetStream(sizeof(TTerrainVertex));
    states.SetRenderState(D3DRS_LIGHTING, 0);
    ShaderFx::BindTerrainShaders(true);

    const bool tile = ShaderFx::Settings().terrainTile != 0;
    const TTerrainSplatPatch& splats = terrain->GetSplatPatch();
    const uint32_t patch = uint32_t(proxy->GetPatchNum());
    // The smaller of the two counts keeps the layer number valid for both the texture set and the
    // splat table.
    const uint32_t count = std::min<uint32_t>(textureSet->GetTextureCount(), TTerrainSplatPatch::kTextureCount);
    int32_t draws = 0;
    // Layer 0 is never drawn. The limit is tested before each layer, so it can end a patch with
    // only some of its layers drawn.
    for (uint32_t layer = 1; layer < count && patch < TTerrainSplatPatch::kPatchCount && ms_drawCount < ms_drawLimit;
         ++layer)
    {
        // A layer without a single tile in this patch would be masked out everywhere, so its draw
        // call is saved.
        if (!splats.Splats[layer].Active || splats.PatchTileCount[patch][layer] == 0)
            continue;
        const TTerrainTexture& texture = textureSet->GetTexture(layer);
        SetVertexMatrix(24, texture.m_matTransform);
        // Replaces the 1.0 that SetShadedConstants puts in this register with the layer's own
        // factor.
        if (tile)
            TerrainShading::SetPixelConstant(17, TerrainShading::GetLayerFactor(layer), 0.0f, 0.0f, 0.0f);
        states.SetTexture(0, texture.pd3dTexture);
        states.SetTexture(1, terrain->GetAlphaTexture(layer));
        IDirect3DTexture9* relief = TerrainShading::GetLayerRelief(layer);
        states.SetTexture(2, relief);
        states.SetTexture(4, relief);
        states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
        // Keeps each layer number once for the whole pass, in the order of first use.
        if (std::find(ms_drawnLayers.begin(), ms_drawnLayers.end(), int32_t(layer)) == ms_drawnLayers.end())
            ms_drawnLayers.push_back(int32_t(layer));
        ++draws;
        ++ms_drawCount;
    }
    // The shaders come off after each patch because the caller may draw a wire frame next, which
    // must not go through them.
    ShaderFx::BindTerrainShaders(false);
    // Patches with 3 and 5 layers add 9 + 25 = 34. Together with the draw and patch counts this
    // shows how unevenly the layers are spread.
    ms_drawSquareSum += draws * draws;
    ++ms_patchCount;
}

void COutdoorShaderPasses::RenderShadedTerrain(CMapOutdoor& map)
{
    // This return comes before the first saved state, so nothing is left to restore.
    const CTextureSet* textureSet = CTerrainImpl::GetTextureSet();
    if (!textureSet)
        return;
    const CStepTimer timer(kShadedTerrainSlot);
    CStateManager& states = CStateManager::Instance();
    const TShadedFog fog = ReadFog(map);

    // 2. States of the pass, put back at its end.
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        states.SaveTextureStageState(stage, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
        states.SaveTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    }
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_ALPHATESTENABLE, 1);
    states.SaveRenderState(D3DRS_ALPHAREF, 0);
    // With a reference of 0, pixels whose alpha is 0 are dropped, so a layer leaves no trace where
    // its mask is empty.
    states.SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    // The texture factor carries the fog colour to the far patches, which are drawn in that colour
    // alone.
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, fog.color);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetDefaultFiltering(0);
    states.SetDefaultFiltering(1);
    D3DXMATRIX terrainMatrix = map.GetTerrainMatrix();
    states.SaveTransform(D3DTS_WORLD, &terrainMatrix);
    states.SaveTransform(D3DTS_TEXTURE0, &terrainMatrix);
    states.SaveTransform(D3DTS_TEXTURE1, &terrainMatrix);
    states.SaveFVF(D3DFVF_TERRAINVERTEX);
    // Read before the pass changes it: the value decides the fog constants, is set again for the
    // middle range and is put back at the end.
    const uint32_t fogEnable = states.GetRenderState(D3DRS_FOGENABLE);

    // 3.-5. Wet ground, constants, reliefs and stages.
    const float wetness = GetWetGroundLevel();
    // The tests run from left to right, so the wet ground colour is set only when the effect is on
    // and the ground is wet. If that call fails, the whole pass is drawn dry.
    const bool wet = ShaderFx::Settings().wetGround != 0 && wetness > 0.0f && ShaderFx::SetWetGroundColor(fog.color);
    SetShadedConstants(map, fog, fogEnable != 0, wet, wetness);
    // RenderShadedPatch looks up reliefs and factors layer by layer, so both sets are brought up
    // to date before the first patch.
    TerrainShading::RefreshReliefSet(*textureSet, &map);
    if (ShaderFx::Settings().terrainTile)
        TerrainShading::RefreshLayerFactors(*textureSet, &map);
    TerrainShading::TStageBlock savedStages;
    // Must come before BindShadedStages, which rebinds stages 2 to 6.
    TerrainShading::SaveStages(savedStages);
    BindShadedStages(wet);

    // 6.-7. Near patches without fog, the middle range with it.
    ms_drawCount = 0;
    ms_drawLimit = map.GetSplatLimit();
    ms_drawSquareSum = 0;
    ms_patchCount = 0;
    ms_drawnLayers.clear();
    const auto& patches = map.GetPatchRenderList();
    // Index of the first patch at or beyond the bound, or the list's size if there is none.
    // Distances 1000, 4000 and 9000 with a bound of 4000 give 1. The binary search needs the list
    // in distance order.
    const auto firstAtLeast = [&](float bound) {
        return size_t(
            std::lower_bound(patches.begin(), patches.end(), bound,
                             [](const std::pair<float, int32_t>& entry, float value) { return entry.first < value; }) -
            patches.begin());
    };
    // With fog from 5000 to 10000, patches nearer than 1800 are drawn without fog, those from 1800
    // up to 11600 with it, and the rest as flat ground.
    const size_t middleBegin = firstAtLeast(fog.start - kNearFogMargin);
    // The maximum keeps the ranges from overlapping when the fog end lies well before its start,
    // so no patch is drawn twice.
    const size_t farBegin = std::max(middleBegin, firstAtLeast(fog.end + kFarFogMargin));
    uint8_t lod = CMapOutdoor::LOD_0;
    uint16_t primitiveCount = 0;
    D3DPRIMITIVETYPE primitiveType = D3DPT_TRIANGLESTRIP;
    map.SelectIndexBuffer(lod, &primitiveCount, &primitiveType);
    // Level, primitive count and type are held outside the lambda and carry over from call to
    // call, so the three ranges must be drawn from near to far.
    const auto drawRange = [&](size_t begin, size_t end, bool shaded) {
        for (size_t i = begin; i < end && ms_drawCount < ms_drawLimit; ++i)
        {
            const float distance = patches[i].first;
            if (lod == CMapOutdoor::LOD_0 && distance >= map.GetViewRadiusHalf())
                map.SelectIndexBuffer(lod = CMapOutdoor::LOD_1, &primitiveCount, &primitiveType);
            if (lod == CMapOutdoor::LOD_1 && distance >= map.GetViewRadiusThreeQuarters())
                map.SelectIndexBuffer(lod = CMapOutdoor::LOD_2, &primitiveCount, &primitiveType);
            if (shaded)
                RenderShadedPatch(map, patches[i].second, primitiveCount, primitiveType);
            else
            {
                map.DrawPatchLOD(patches[i].second, primitiveCount, primitiveType);
                ++ms_drawCount;
                ++ms_patchCount;
            }
            // As in the patch renderers: a patch that brought the frame to the limit gets none.
            if (map.GetDrawWireFrame() && ms_drawCount < ms_drawLimit)
                map.DrawWireFramePatch(patches[i].second, primitiveCount, primitiveType);
        }
    };
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    drawRange(0, middleBegin, true);
    // Brings back the fog state found at the start, so the middle range is fogged only if fog was
    // on before the pass.
    states.SetRenderState(D3DRS_FOGENABLE, fogEnable);
    drawRange(middleBegin, farBegin, true);

    // 8. The far patches: flat ground in the fog colour (the texture factor).
    ShaderFx::BindTerrainShaders(false);
    // The stages go back before the far patches, which are drawn without the terrain shaders and
    // need none of the relief or shadow textures.
    TerrainShading::RestoreStages(savedStages);
    if (wet)
        ShaderFx::UnbindWetGround();
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    states.SetTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    // Stage 0 passes on the texture factor alone, so neither texture nor light affects the far
    // ground and it merges with the full fog in front of it.
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    drawRange(farBegin, patches.size(), false);

    // 9. The ordinary stage operations, then everything saved.
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // The stage operations were set without saving, so the pass leaves these fixed values behind,
    // not the ones it found.
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetRenderState(D3DRS_FOGENABLE, fogEnable);
    states.SetRenderState(D3DRS_LIGHTING, 1);
    // Hands over the counts of this frame; the next terrain pass starts them again from zero.
    map.SetRenderedSplatNum(ms_drawCount, ms_patchCount, ms_drawSquareSum, ms_drawnLayers);
    // From here on each saved state is restored once, the most recently saved first.
    states.RestoreFVF();
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreTransform(D3DTS_TEXTURE0);
    states.RestoreTransform(D3DTS_WORLD);
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
    states.RestoreRenderState(D3DRS_ALPHAFUNC);
    states.RestoreRenderState(D3DRS_ALPHAREF);
    states.RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        states.RestoreTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS);
        states.RestoreTextureStageState(stage, D3DTSS_TEXCOORDINDEX);
    }
}
