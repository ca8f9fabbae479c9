// The terrain pass: visible patches through the quadtree and the hardware-tiling patch renderer.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "graphics/CameraManager.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/Area.h"
#include "world/EnvironmentData.h"
#include "world/MapManager.h"
#include "world/OutdoorShaderPasses.h"
#include "world/Terrain.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace
{
// With no environment set, these two distances also decide how the terrain pass splits its
// patches. The clear band then ends at 5000 - 3200 = 1800 and the flat far band starts at 10000 +
// 1600 = 11600.
constexpr float kDefaultFogNear = 5000.0f;
constexpr float kDefaultFogFar = 10000.0f;
// The wire frame is drawn black, which neither a ground texture nor the fog colour is likely to
// hide.
constexpr uint32_t kWireFrameColor = 0xFF000000;

// Values outside 0 to 1 are clamped before scaling, so the result fits one byte and can be shifted
// into a packed colour without spilling into its neighbour. The product is rounded: 0.5 gives
// 127.5 and so 128, and 1.7 gives 255.
uint32_t ColorByte(float value)
{
    return uint32_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The states a patch layer draws with: stage 0 the texture (opaque), stage 1 the alpha texture,
// whose alpha is used from the second layer of a patch on.
void SetLayerStages(bool firstLayer)
{
    CStateManager& states = CStateManager::Instance();
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    // Stage 1 passes the colour of stage 0 on unchanged and contributes nothing but alpha. With
    // its alpha operation disabled, the first layer keeps the diffuse alpha of stage 0; later
    // layers take the alpha texture's value and blend over what is already drawn.
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, firstLayer ? D3DTOP_DISABLE : D3DTOP_SELECTARG1);
}
} // namespace

// The environment is kept as a pointer, not copied, so it has to stay alive for as long as this
// map may read it.
void CMapOutdoor::ApplyLight(const EnvironmentData* environment, const D3DLIGHT9& light)
{
    mc_pLightEnvironment = environment;
    CStateManager::Instance().SetLight(0, &light);
}

void CMapOutdoor::OnRender()
{
    // This has to run before the terrain is drawn, because the shadow layer of each patch binds
    // the matrix computed here. It follows the current view matrix and camera target, so it is
    // rebuilt on every render.
    CalculateShadowTextureMatrix();
    CScreen::SetDefaultTextureStages();
    RenderArea(true);
    RenderTree();
    if (!m_bDungeonMap)
        RenderTerrain();
    RenderBlendedObjects();
}

void CMapOutdoor::RenderEffect()
{
    if (!IsVisiblePart(PART_OBJECT))
        return;
    for (CArea* area : m_pArea)
        if (area)
            area->DrawEffects();
}

void CMapOutdoor::RenderCollision()
{
    for (CArea* area : m_pArea)
        if (area)
            area->DrawCollisionShapes();
}

float CMapOutdoor::GetFogNear() const
{
    return mc_pEnvironmentData ? mc_pEnvironmentData->GetFogNearDistance() : kDefaultFogNear;
}

float CMapOutdoor::GetFogFar() const
{
    return mc_pEnvironmentData ? mc_pEnvironmentData->GetFogFarDistance() : kDefaultFogFar;
}

// Packs the colour as alpha, red, green, blue from the high byte down, the layout of a D3DCOLOR.
// An environment colour of a = 1, r = 0.5, g = 0, b = 0 becomes 0xFF800000; without an environment
// the result is opaque white.
uint32_t CMapOutdoor::GetFogColor() const
{
    if (!mc_pEnvironmentData)
        return 0xFFFFFFFF;
    const D3DCOLORVALUE& fog = mc_pEnvironmentData->FogColor;
    return (ColorByte(fog.a) << 24) | (ColorByte(fog.r) << 16) | (ColorByte(fog.g) << 8) | ColorByte(fog.b);
}

// Takes the six clip planes straight from the columns of the combined matrix, which works because
// Direct3D transforms row vectors. A point is inside when 0 <= z <= w, -w <= x <= w and -w <= y <=
// w, and each row of the table is one of these conditions written as "value >= 0". The normals
// therefore point into the frustum.
void CMapOutdoor::BuildViewFrustum(const D3DXMATRIX& m)
{
    const float planes[6][4] = {
        {m._13, m._23, m._33, m._43},
        {m._14 - m._13, m._24 - m._23, m._34 - m._33, m._44 - m._43},
        {m._14 + m._11, m._24 + m._21, m._34 + m._31, m._44 + m._41},
        {m._14 - m._11, m._24 - m._21, m._34 - m._31, m._44 - m._41},
        {m._14 + m._12, m._24 + m._22, m._34 + m._32, m._44 + m._42},
        {m._14 - m._12, m._24 - m._22, m._34 - m._32, m._44 - m._42},
    };
    for (int i = 0; i < 6; ++i)
    {
        // Dividing by the length of the normal turns the plane equation into a distance in world
        // units, which the sphere test compares directly with a radius. A plane without a normal
        // becomes all zeros instead of dividing by zero; a sphere of positive radius then counts
        // as crossing it and is not rejected by it.
        const float length =
            std::sqrt(planes[i][0] * planes[i][0] + planes[i][1] * planes[i][1] + planes[i][2] * planes[i][2]);
        const float inverse = length > 0.0f ? 1.0f / length : 0.0f;
        for (int j = 0; j < 4; ++j)
            m_plane[i][j] = planes[i][j] * inverse;
    }
}

// Returns 0 for a sphere outside, 1 for one that crosses a plane and 2 for one wholly inside. With
// a radius of 100, a plane distance of -100 already means outside, 100 still counts as crossing
// and 101 as inside. One plane is enough to reject, but inside needs all six.
int CMapOutdoor::FrustumTestSphere(const D3DXVECTOR3& centre, float radius) const
{
    bool intersecting = false;
    for (const auto& plane : m_plane)
    {
        // The y term is subtracted because node centres have positive y, while the planes are in
        // the world space where y is negated.
        const float s = plane[0] * centre.x - plane[1] * centre.y + plane[2] * centre.z + plane[3];
        if (s <= -radius)
            return 0;
        intersecting = intersecting || s <= radius;
    }
    return intersecting ? 1 : 2;
}

// Walks the quadtree depth first and appends the visible leaves to m_PatchVector, which the caller
// must have cleared. The order is that of the tree, so the list has to be sorted before it is
// drawn.
void CMapOutdoor::CollectVisiblePatches(CTerrainQuadtreeNode* node, bool test)
{
    if (!node)
        return;
    if (test)
    {
        const int result = FrustumTestSphere(node->center, node->radius);
        if (result == 0)
            return;
        // Once a node lies wholly inside the frustum, so does everything below it, and its
        // children are visited without further sphere tests. A node that crosses a plane keeps
        // testing its children.
        test = result == 1;
    }
    const bool leaf =
        std::none_of(node->children.begin(), node->children.end(), [](const auto& child) { return child != nullptr; });
    if (!leaf)
    {
        for (std::unique_ptr<CTerrainQuadtreeNode>& child : node->children)
            CollectVisiblePatches(child.get(), test);
        return;
    }
    // The node centre keeps the map's positive y; the camera's y is negated.
    const float distance = std::max(std::fabs(node->center.x - m_v3Eye.x), std::fabs(node->center.y + m_v3Eye.y));
    CTerrainPatchProxy* proxy = GetPatchProxy(node->PatchNum);
    if (!proxy || !proxy->isUsed())
        return;
    proxy->SetCenterPosition(node->center);
    // The distance comes first in the pair so that the default comparison sorts by distance and
    // falls back to the patch number for equal distances.
    m_PatchVector.emplace_back(distance, node->PatchNum);
}

// Prepares what both tiling paths read: the frustum planes, the inverse view matrix, the eye and
// the sorted patch list. The planes and the eye must be set before the tree is walked, since
// culling uses the first and the distances use the second.
void CMapOutdoor::RenderTerrain()
{
    if (!IsVisiblePart(PART_TERRAIN) || !m_bTerrainVisible || !m_pTerrainPatchProxyList)
        return;
    CCameraManager* cameras = CCameraManager::InstancePtr();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return;

    BuildViewFrustum(ms_matView * ms_matProj);
    // The fixed pipeline generates texture coordinates from camera-space positions here, so each
    // texture matrix starts with this inverse to get back to world space.
    D3DXMatrixInverse(&m_matViewInverse, nullptr, &ms_matView);
    m_v3Eye = camera->GetEye();
    m_fEyeX = -m_v3Eye.x;
    m_fEyeY = -m_v3Eye.y;

    m_PatchVector.clear();
    CollectVisiblePatches(m_pRootNode.get(), true);
    // Nearest first is a requirement, not just a saving of overdraw: the band limits are found by
    // binary search, and the detail level moves in one direction while the list is drawn.
    std::sort(m_PatchVector.begin(), m_PatchVector.end());

    if (CMapManager::IsSoftwareTiling())
        RenderTerrainSoftwareTiling();
    else
        RenderTerrainHardwareTiling();
}

// Binds the index buffer of a detail level and derives its triangle count. The finest level is a
// strip, where n indices make n - 2 triangles; the others are lists with three indices a triangle.
// So 10 strip indices give 8 triangles and 30 list indices give 10. A level out of range leaves
// the outputs and the bound buffer as they were.
void CMapOutdoor::SelectIndexBuffer(uint8_t lod, uint16_t* primitiveCount, D3DPRIMITIVETYPE* primitiveType)
{
    if (lod >= LOD_COUNT)
        return;
    m_IndexBuffer[lod].SetIndices(0);
    if (lod == LOD_0)
    {
        *primitiveCount = uint16_t(m_wNumIndices[lod] >= 2 ? m_wNumIndices[lod] - 2 : 0);
        *primitiveType = D3DPT_TRIANGLESTRIP;
        return;
    }
    *primitiveCount = uint16_t(m_wNumIndices[lod] / 3);
    *primitiveType = D3DPT_TRIANGLELIST;
}

// Draws the patches from begin up to, but not including, end. The level and its primitive settings
// are passed in and out, so the next band continues where this one stopped. The result is false
// once the frame's layer limit is reached, which tells the caller to draw no further band.
bool CMapOutdoor::DrawPatchGroup(std::size_t begin, std::size_t end, uint8_t* lod, uint16_t* primitiveCount,
                                 D3DPRIMITIVETYPE* primitiveType, const TPatchDraw& draw)
{
    for (std::size_t i = begin; i < end; ++i)
    {
        if (m_iRenderedSplatNum >= m_iSplatLimit)
            return false;
        const float distance = m_PatchVector[i].first;
        // These are two separate tests rather than an else chain, so a patch beyond three quarters
        // of the view radius can go from LOD_0 through LOD_1 to LOD_2 at once. There is no way
        // back to a finer level, which is right only for distances in ascending order.
        if (*lod == LOD_0 && distance >= GetViewRadiusHalf())
            SelectIndexBuffer(*lod = LOD_1, primitiveCount, primitiveType);
        if (*lod == LOD_1 && distance >= GetViewRadiusThreeQuarters())
            SelectIndexBuffer(*lod = LOD_2, primitiveCount, primitiveType);
        draw(m_PatchVector[i].second, *primitiveCount, *primitiveType);
    }
    return m_iRenderedSplatNum < m_iSplatLimit;
}

void CMapOutdoor::RenderTerrainHardwareTiling()
{
    // The counters are cleared before the choice of path, so a frame drawn by the shaders does not
    // start from the previous frame's numbers.
    m_iRenderedSplatNum = 0;
    m_iRenderedPatchNum = 0;
    m_iRenderedSplatNumSqSum = 0;
    m_RenderedTextureNumVector.clear();
    // With this frame's shadow maps the terrain shaders draw the terrain instead.
    if (ShaderFx::Settings().graphicsLevel > 0 && ShaderFx::AreShadersLoaded() && ShaderFx::FrameHasShadowMaps())
    {
        COutdoorShaderPasses::RenderShadedTerrain(*this);
        return;
    }
    CStateManager& states = CStateManager::Instance();
    const uint32_t fogColor = GetFogColor();
    // Read before the states below are changed, because the pass turns fog off for the near band
    // and needs to know whether to turn it on again for the middle one.
    const bool fogOn = states.GetRenderState(D3DRS_FOGENABLE) != 0;
    const D3DRENDERSTATETYPE savedRenderStates[] = {
        D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,      D3DRS_DESTBLEND, D3DRS_ALPHATESTENABLE, D3DRS_ALPHAREF,
        D3DRS_ALPHAFUNC,        D3DRS_TEXTUREFACTOR, D3DRS_LIGHTING,  D3DRS_FOGENABLE,       D3DRS_FOGCOLOR};
    // Each value belongs to the state at the same position in savedRenderStates, so both arrays
    // must change together. The alpha test with reference 0 and GREATER drops pixels whose alpha
    // is zero. Fog and its colour are saved with their current values, simply to have something to
    // restore after the pass alters them.
    const uint32_t renderValues[] = {1,
                                     D3DBLEND_SRCALPHA,
                                     D3DBLEND_INVSRCALPHA,
                                     1,
                                     0,
                                     D3DCMP_GREATER,
                                     fogColor,
                                     0,
                                     fogOn ? 1u : 0u,
                                     states.GetRenderState(D3DRS_FOGCOLOR)};
    for (std::size_t i = 0; i < std::size(savedRenderStates); ++i)
        states.SaveRenderState(savedRenderStates[i], renderValues[i]);
    const D3DTEXTURESTAGESTATETYPE savedStageStates[] = {D3DTSS_COLORARG1, D3DTSS_COLORARG2, D3DTSS_COLOROP,
                                                         D3DTSS_ALPHAARG1, D3DTSS_ALPHAOP};
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        // Both stages take the camera-space position as their texture coordinate and run it
        // through the stage's texture matrix, keeping two components. The vertices thus need no
        // texture coordinates of their own for any layer.
        states.SaveTextureStageState(stage, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION | stage);
        states.SaveTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
        for (D3DTEXTURESTAGESTATETYPE type : savedStageStates)
        {
            uint32_t value = 0;
            states.GetTextureStageState(stage, type, &value);
            // Saving a state with its own current value changes nothing yet; it records what the
            // restore loop at the end puts back after the layers have overwritten it.
            states.SaveTextureStageState(stage, type, value);
        }
    }
    states.SetDefaultFiltering(0);
    states.SetDefaultFiltering(1);
    states.SaveTransform(D3DTS_WORLD, &m_matWorldForCommonUse);
    // The matrix given for the two texture transforms is a placeholder that lets them be saved.
    // The real ones are set for each patch and layer before a texture is drawn with them.
    states.SaveTransform(D3DTS_TEXTURE0, &m_matWorldForCommonUse);
    states.SaveTransform(D3DTS_TEXTURE1, &m_matWorldForCommonUse);
    states.SaveFVF(D3DFVF_TERRAINVERTEX);

    // Gives the index of the first patch whose distance is not below the bound, or the list size
    // if there is none. It relies on the list being sorted.
    const auto firstAtLeast = [&](float bound) {
        return std::size_t(
            std::lower_bound(m_PatchVector.begin(), m_PatchVector.end(), bound,
                             [](const std::pair<float, int32_t>& entry, float value) { return entry.first < value; }) -
            m_PatchVector.begin());
    };
    // These indices split the list into a near band without fog, a middle band with the fog
    // setting found on entry, and a far band in plain fog colour. A fog start below 3200 makes the
    // first bound negative, which leaves the near band empty. The max keeps the second index from
    // falling before the first, so the middle band may be empty but not reversed.
    const std::size_t fogBegin = firstAtLeast(GetFogNear() - 3200.0f);
    const std::size_t farBegin = std::max(fogBegin, firstAtLeast(GetFogFar() + 1600.0f));

    uint8_t lod = LOD_0;
    uint16_t primitiveCount = 0;
    D3DPRIMITIVETYPE primitiveType = D3DPT_TRIANGLESTRIP;
    SelectIndexBuffer(lod, &primitiveCount, &primitiveType);
    // A patch that brought the frame's layers to the limit gets no wire frame.
    const auto drawWireFrame = [this](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
        if (m_bDrawWireFrame && m_iRenderedSplatNum < m_iSplatLimit)
            DrawWireFramePatch(index, count, type);
    };
    auto drawTiled = [&](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
        DrawPatchHardwareTiling(index, count, type);
        drawWireFrame(index, count, type);
    };

    states.SetRenderState(D3DRS_FOGENABLE, 0);
    bool open = DrawPatchGroup(0, fogBegin, &lod, &primitiveCount, &primitiveType, drawTiled);
    // The fog state is set back even if the near band ended the drawing, and the middle band
    // relies on it.
    states.SetRenderState(D3DRS_FOGENABLE, fogOn ? 1 : 0);
    if (open)
        open = DrawPatchGroup(fogBegin, farBegin, &lod, &primitiveCount, &primitiveType, drawTiled);

    if (open && farBegin < m_PatchVector.size())
    {
        // Far patches are flat fog-coloured ground: no texture, the colour of the texture factor.
        states.SetRenderState(D3DRS_FOGENABLE, 0);
        states.SetRenderState(D3DRS_LIGHTING, 0);
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states.SetTexture(0, nullptr);
        states.SetTexture(1, nullptr);
        // The texture factor still holds the fog colour at this point: it was set when the states
        // were saved, and the shadow layer puts it back whenever it borrows it for white. The far
        // patches add nothing to the layer count, so they cannot use up the limit themselves.
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        DrawPatchGroup(farBegin, m_PatchVector.size(), &lod, &primitiveCount, &primitiveType,
                       [&](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
                           DrawPatchLOD(index, count, type);
                           drawWireFrame(index, count, type);
                       });
    }

    // The textures are unbound rather than restored. Everything saved above is restored below, and
    // the state lists are the same arrays that were used for saving, so a state added there is
    // covered here too.
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.RestoreFVF();
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreTransform(D3DTS_TEXTURE0);
    states.RestoreTransform(D3DTS_WORLD);
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        for (D3DTEXTURESTAGESTATETYPE type : savedStageStates)
            states.RestoreTextureStageState(stage, type);
        states.RestoreTextureStageState(stage, D3DTSS_TEXTURETRANSFORMFLAGS);
        states.RestoreTextureStageState(stage, D3DTSS_TEXCOORDINDEX);
    }
    for (D3DRENDERSTATETYPE state : savedRenderStates)
        states.RestoreRenderState(state);
    std::sort(m_RenderedTextureNumVector.begin(), m_RenderedTextureNumVector.end());
}

// Resolves a patch number to its proxy and terrain, and fails for a patch that is unused, has no
// valid number or belongs to no terrain. The proxy output is written on success alone, so callers
// must check the result before using it.
bool CMapOutdoor::FindPatchTerrain(int32_t patchIndex, const CTerrainPatchProxy** proxy, CTerrain** terrain)
{
    const CTerrainPatchProxy* found = GetPatchProxy(patchIndex);
    if (!found || !found->isUsed() || found->GetPatchNum() < 0 ||
        found->GetTerrainNum() == CTerrainPatchProxy::kNoTerrain)
        return false;
    if (!GetTerrainPointer(found->GetTerrainNum(), terrain))
        return false;
    *proxy = found;
    return true;
}

// Draws one pass over the patch for each texture that is active and has tiles on it, and returns
// how many were drawn. The stream, index buffer and alpha matrix must be bound already;
// prepareLayer supplies the states that depend on the texture.
int32_t CMapOutdoor::DrawSplatLayers(const CTerrain& terrain, uint32_t patch, uint16_t primitiveCount,
                                     D3DPRIMITIVETYPE primitiveType, const SplatLayerSetup& prepareLayer)
{
    if (patch >= TTerrainSplatPatch::kPatchCount)
        return 0;
    CStateManager& states = CStateManager::Instance();
    const CTextureSet* textureSet = CTerrainImpl::GetTextureSet();
    const TTerrainSplatPatch& splats = terrain.GetSplatPatch();
    const uint32_t textureCount = std::min<uint32_t>(textureSet->GetTextureCount(), TTerrainSplatPatch::kTextureCount);
    int32_t layers = 0;
    // Index 0 is skipped and is not drawn as a layer.
    for (uint32_t i = 1; i < textureCount; ++i)
    {
        if (!splats.Splats[i].Active || splats.PatchTileCount[patch][i] == 0)
            continue;
        const TTerrainTexture& texture = textureSet->GetTexture(i);
        // First means the first layer really drawn, not texture 1. If a patch uses textures 3 and
        // 5, then 3 is laid down opaque and 5 is blended over it.
        prepareLayer(texture, layers == 0);
        states.SetTexture(0, texture.pd3dTexture);
        states.SetTexture(1, terrain.GetAlphaTexture(i));
        states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
        if (std::find(m_RenderedTextureNumVector.begin(), m_RenderedTextureNumVector.end(), int32_t(i)) ==
            m_RenderedTextureNumVector.end())
            m_RenderedTextureNumVector.push_back(int32_t(i));
        ++layers;
        // The check follows the draw, so the layer that reaches the limit is still shown. With a
        // limit of 100 and 99 layers so far, this layer makes it 100 and the remaining textures of
        // the patch are left out.
        if (++m_iRenderedSplatNum >= m_iSplatLimit)
            break;
    }
    return layers;
}

// Draws the texture layers of a patch and then, if shadows are on, one more pass that darkens
// them. It expects the states set up by RenderTerrainHardwareTiling and leaves blending, fog
// colour, texture factor and lighting ready for the next patch.
void CMapOutdoor::DrawPatchHardwareTiling(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)
{
    const CTerrainPatchProxy* proxy = nullptr;
    CTerrain* terrain = nullptr;
    if (!FindPatchTerrain(patchIndex, &proxy, &terrain))
        return;
    CGraphicVertexBuffer* vertices = proxy->GetTerrainVertexBuffer();
    if (!vertices || !vertices->IsCreated())
        return;

    CStateManager& states = CStateManager::Instance();
    D3DXMATRIX cell;
    // Moves world positions to coordinates relative to the terrain's own corner. Because world y
    // is negated, x is shifted by minus the cell offset and y by plus. The alpha and static shadow
    // matrices both build on it, while the ground textures skip it and so run on across terrain
    // borders.
    D3DXMatrixTranslation(&cell, -float(terrain->GetCellX()) * kCellSize, float(terrain->GetCellY()) * kCellSize, 0.0f);
    const D3DXMATRIX alphaMatrix = m_matViewInverse * cell * m_matSplatAlpha;
    states.SetTransform(D3DTS_TEXTURE1, &alphaMatrix);
    vertices->SetStream(sizeof(TTerrainVertex));
    states.SetRenderState(D3DRS_LIGHTING, 0);

    int32_t layers = DrawSplatLayers(*terrain, uint32_t(proxy->GetPatchNum()), primitiveCount, primitiveType,
                                     [&](const TTerrainTexture& texture, bool first) {
                                         const D3DXMATRIX textureMatrix = m_matViewInverse * texture.m_matTransform;
                                         states.SetTransform(D3DTS_TEXTURE0, &textureMatrix);
                                         SetLayerStages(first);
                                     });

    if (m_bDrawShadow)
    {
        // The static shadow multiplies what is drawn: destination x source colour.
        states.SetRenderState(D3DRS_LIGHTING, 1);
        // Under a multiplying blend, white means no change. White fog therefore fades the shadow
        // out with distance, where the real fog colour would tint ground that is already fogged.
        states.SetRenderState(D3DRS_FOGCOLOR, 0xFFFFFFFF);
        states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
        const D3DXMATRIX shadowMatrix = m_matViewInverse * cell * m_matStaticShadow;
        states.SetTransform(D3DTS_TEXTURE0, &shadowMatrix);
        // A terrain without a shadow map casts no static shadow: the layer multiplies by white
        // (a stage whose texture is missing would pass the lit colour on instead).
        IDirect3DTexture9* staticShadow = terrain->GetShadowTexture();
        states.SetTexture(0, staticShadow);
        if (!staticShadow)
            states.SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFF);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, staticShadow ? D3DTA_TEXTURE : D3DTA_TFACTOR);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        const bool characterShadow = m_bDrawChrShadow && m_lpCharacterShadowMapTexture;
        if (characterShadow)
        {
            // The characters' shadow texture modulates the ground; outside its square the white
            // border leaves the ground as it is.
            states.SetTransform(D3DTS_TEXTURE1, &m_matShadowTexture);
            states.SetTexture(1, m_lpCharacterShadowMapTexture);
            states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
            states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
            states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
            states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_BORDER);
            states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_BORDER);
            states.SaveSamplerState(1, D3DSAMP_BORDERCOLOR, 0xFFFFFFFF);
        }
        else
        {
            states.SetTexture(1, nullptr);
            states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        }
        // The shadow texture takes no part in the alpha test; the alpha of stage 0 is passed on.
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
        if (characterShadow)
        {
            states.RestoreSamplerState(1, D3DSAMP_BORDERCOLOR);
            states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
            states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
        }
        // The shadow pass counts as a layer as well, so it uses up part of the frame's limit and
        // shows up in the statistics.
        ++layers;
        ++m_iRenderedSplatNum;
        states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.SetRenderState(D3DRS_FOGCOLOR, GetFogColor());
        if (!staticShadow)
            states.SetRenderState(D3DRS_TEXTUREFACTOR, GetFogColor());
        states.SetRenderState(D3DRS_LIGHTING, 0);
    }

    ++m_iRenderedPatchNum;
    // A patch with 3 layers adds 9. Dividing the sum by the total number of layers gives an
    // average in which heavily layered patches weigh more.
    m_iRenderedSplatNumSqSum += layers * layers;
}

CGraphicVertexBuffer* CMapOutdoor::GetUsedPatchVertexBuffer(int32_t patchIndex)
{
    const CTerrainPatchProxy* proxy = GetPatchProxy(patchIndex);
    if (!proxy || !proxy->isUsed())
        return nullptr;
    CGraphicVertexBuffer* vertices = proxy->GetTerrainVertexBuffer();
    return vertices && vertices->IsCreated() ? vertices : nullptr;
}

// Draws the bare geometry and sets no texture, matrix or counter, so the look comes entirely from
// the states the caller has set. A patch without a usable vertex buffer is skipped.
void CMapOutdoor::DrawPatchLOD(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)
{
    CGraphicVertexBuffer* vertices = GetUsedPatchVertexBuffer(patchIndex);
    if (!vertices)
        return;
    vertices->SetStream(sizeof(TTerrainVertex));
    CStateManager::Instance().DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
}

void CMapOutdoor::DrawWireFramePatch(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)
{
    CGraphicVertexBuffer* vertices = GetUsedPatchVertexBuffer(patchIndex);
    if (!vertices)
        return;

    // The pass itself saved most of these states; the cache keeps one saved value a state, so
    // the wire frame puts back what it found by hand.
    CStateManager& states = CStateManager::Instance();
    std::pair<D3DRENDERSTATETYPE, uint32_t> renderStates[] = {{D3DRS_FILLMODE, D3DFILL_WIREFRAME},
                                                              {D3DRS_TEXTUREFACTOR, kWireFrameColor},
                                                              {D3DRS_FOGENABLE, 0},
                                                              {D3DRS_LIGHTING, 0},
                                                              {D3DRS_ALPHABLENDENABLE, 0}};
    // Each step swaps the table's value with the device's, so after the loop the table holds the
    // states to put back. The stage states below work the same way.
    for (auto& [state, value] : renderStates)
    {
        const uint32_t found = states.GetRenderState(state);
        states.SetRenderState(state, value);
        value = found;
    }
    std::tuple<uint32_t, D3DTEXTURESTAGESTATETYPE, uint32_t> stageStates[] = {
        {0, D3DTSS_COLORARG1, D3DTA_TFACTOR}, {0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
        {0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR}, {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1},
        {1, D3DTSS_COLOROP, D3DTOP_DISABLE},  {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE}};
    for (auto& [stage, state, value] : stageStates)
    {
        uint32_t found = 0;
        states.GetTextureStageState(stage, state, &found);
        states.SetTextureStageState(stage, state, value);
        value = found;
    }

    // The index buffer of the patch just drawn is still bound, so the lines follow exactly the
    // triangles of its current detail level.
    vertices->SetStream(sizeof(TTerrainVertex));
    states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);

    for (const auto& [stage, state, value] : stageStates)
        states.SetTextureStageState(stage, state, value);
    for (const auto& [state, value] : renderStates)
        states.SetRenderState(state, value);
}

// Lets a pass that counts for itself hand in its totals. The textures are sorted here so that
// readers get the same ascending order as after the hardware-tiling pass.
void CMapOutdoor::SetRenderedSplatNum(int32_t layers, int32_t patches, int32_t squareSum, std::vector<int32_t> textures)
{
    m_iRenderedSplatNum = layers;
    m_iRenderedPatchNum = patches;
    m_iRenderedSplatNumSqSum = squareSum;
    m_RenderedTextureNumVector = std::move(textures);
    std::sort(m_RenderedTextureNumVector.begin(), m_RenderedTextureNumVector.end());
}

// The ratio is the sum of squared layer counts over the total of layers. Two patches with 2 and 4
// layers give (4 + 16) / 6, about 3.33, and not the plain mean of 3. With no layers drawn it is 0
// instead of a division by zero.
std::vector<int32_t> CMapOutdoor::GetRenderedSplatNum(int32_t* layers, int32_t* patches, float* ratio) const
{
    *layers = m_iRenderedSplatNum;
    *patches = m_iRenderedPatchNum;
    *ratio = m_iRenderedSplatNum ? float(m_iRenderedSplatNumSqSum) / float(m_iRenderedSplatNum) : 0.0f;
    return m_RenderedTextureNumVector;
}
