// The software-tiling patch renderer: patches transformed and lit on the processor.
#include "world/MapOutdoor.h"

#include "graphics/StateManager.h"
#include "world/Terrain.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint32_t kTransformedFVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2;
// The struct has to match the vertex format byte for byte: 16 for the position with its reciprocal
// w, 4 each for diffuse and specular, and 16 for two coordinate pairs. A field added to one
// without the other would shift everything the device reads after it.
static_assert(sizeof(CMapOutdoor::STransformedVertex) == 40);
constexpr uint32_t kTransformedPositionFVF = D3DFVF_XYZRHW;
// The far group needs no colour or coordinates, so its vertices are the four position floats
// alone, 16 bytes.
static_assert(sizeof(CMapOutdoor::STransformedPosition) == 16);

// The patch vertex's position on the screen: x and y in pixels, z and the reciprocal w.
CMapOutdoor::STransformedPosition ToScreen(const D3DXVECTOR3& p, const D3DXMATRIX& m, float halfWidth,
                                           float minusHalfHeight)
{
    // A row vector times the matrix, written out, with the translation in the fourth row. The
    // matrix must therefore be built in the order world, view, projection.
    const float X = p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41;
    const float Y = p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42;
    const float Z = p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43;
    const float W = p.x * m._14 + p.y * m._24 + p.z * m._34 + m._44;
    // A point with W of zero gets a reciprocal of zero in place of a division by zero, which puts
    // it at the centre of the screen.
    const float rhw = W != 0.0f ? 1.0f / W : 0.0f;
    // The negative half height flips y, since pixels count downwards. On an 800 x 600 viewport the
    // factors are 400 and -300, so projected (-1, 1) becomes pixel (0, 0) and (1, -1) becomes
    // (800, 600).
    return {(X * rhw + 1.0f) * halfWidth, (Y * rhw - 1.0f) * minusHalfHeight, Z * rhw, rhw};
}
// One texture repeat per 640 units.
constexpr float kTileTexCoordScale = 0.0015625f;
// Scaled by m_fTerrainTexCoordBase wherever it is used. The splat alpha and the static shadow
// coordinates both add it, so the two stay aligned on the ground.
constexpr float kCoordinateShift = 12.30769f;
} // namespace

// Runs at the start of every pass, but buffers that already exist are kept, so the cost falls on
// the first pass and on the one after a release.
void CMapOutdoor::CreateSoftwareTilingVertexBuffers()
{
    const auto create = [](std::unique_ptr<CGraphicVertexBuffer>& buffer, uint32_t fvf) {
        // Asking IsCreated as well as the pointer means a buffer object whose creation did not
        // succeed is replaced and tried again on the next pass.
        if (buffer && buffer->IsCreated())
            return;
        buffer = std::make_unique<CGraphicVertexBuffer>();
        buffer->Create(CTerrainPatch::kVertexCount, fvf, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DPOOL_SYSTEMMEM);
    };
    for (std::unique_ptr<CGraphicVertexBuffer>& buffer : m_softwareTilingBuffers)
        create(buffer, kTransformedFVF);
    for (std::unique_ptr<CGraphicVertexBuffer>& buffer : m_softwareTilingFarBuffers)
        create(buffer, kTransformedPositionFVF);
}

// Drops both rings. The ring positions stay as they are, which does no harm because
// RenderTerrainSoftwareTiling recreates every slot before drawing.
void CMapOutdoor::ReleaseSoftwareTilingVertexBuffers()
{
    for (std::unique_ptr<CGraphicVertexBuffer>& buffer : m_softwareTilingBuffers)
        buffer.reset();
    for (std::unique_ptr<CGraphicVertexBuffer>& buffer : m_softwareTilingFarBuffers)
        buffer.reset();
}

// Saves the device state that the pass changes and sets its common values. Each save here is
// undone in FinishTerrainPass, so a state added to one has to be added to the other, or the saved
// value would stay behind after the pass.
void CMapOutdoor::PrepareSoftwareTilingFrame()
{
    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states.SaveRenderState(D3DRS_ALPHATESTENABLE, 1);
    states.SaveRenderState(D3DRS_ALPHAREF, 0);
    states.SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    // The texture factor carries the fog colour for the whole pass. Fogged patches blend towards
    // it, and the far group is filled with it.
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, GetFogColor());
    // The device's own fog and lighting are off because the vertices arrive already transformed
    // and lit, with the fog amount in their alpha.
    states.SaveRenderState(D3DRS_FOGENABLE, 0);
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    const D3DTEXTURESTAGESTATETYPE stageStates[] = {D3DTSS_COLORARG1,    D3DTSS_COLORARG2, D3DTSS_COLOROP,
                                                    D3DTSS_ALPHAARG1,    D3DTSS_ALPHAARG2, D3DTSS_ALPHAOP,
                                                    D3DTSS_TEXCOORDINDEX};
    for (uint32_t stage = 0; stage < 2; ++stage)
    {
        for (D3DTEXTURESTAGESTATETYPE type : stageStates)
        {
            // These states are saved with their present value, so nothing changes yet. The point
            // is to have them on record, since each patch sets them to suit its own layers.
            uint32_t value = 0;
            states.GetTextureStageState(stage, type, &value);
            states.SaveTextureStageState(stage, type, value);
        }
        // Each stage reads its own coordinate pair: stage 0 the repeating ground texture, stage 1
        // the splat alpha map.
        states.SetTextureStageState(stage, D3DTSS_TEXCOORDINDEX, stage);
    }
    // The ground texture repeats, so stage 0 wraps. The alpha map covers its area once, so stage 1
    // clamps, and filtering at its edge does not pull in texels from the opposite side.
    states.SaveSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    states.SaveSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    states.SetDefaultFiltering(0);
    states.SetDefaultFiltering(1);
    states.SaveTransform(D3DTS_WORLD, &m_matWorldForCommonUse);
    states.SaveFVF(kTransformedFVF);

    m_iRenderedSplatNum = 0;
    m_iRenderedPatchNum = 0;
    m_iRenderedSplatNumSqSum = 0;
    m_RenderedTextureNumVector.clear();
}

// Gathers everything that is the same for all patches of the pass, so that it is read and
// multiplied once and not per patch.
void CMapOutdoor::BuildSoftwareTilingMatrices(SSoftwareTilingFrame* frame) const
{
    frame->matView = ms_matView;
    frame->matProjection = ms_matProj;
    frame->matWorldViewProjection = m_matWorldForCommonUse * ms_matView * ms_matProj;
    CStateManager& states = CStateManager::Instance();
    states.GetLight(0, &frame->light);
    states.GetMaterial(&frame->material);
    frame->fogColor = GetFogColor();
    frame->fogNear = GetFogNear();
    frame->fogFar = GetFogFar();
    frame->halfWidth = float(ms_viewport.Width) * 0.5f;
    frame->minusHalfHeight = -float(ms_viewport.Height) * 0.5f;

    // The fog distances on the view axis as projected depths.
    auto depthAt = [&](float distance) {
        // The view looks down the negative z axis, hence the minus sign. Projecting the distances
        // puts them on the same scale as the z of a transformed vertex, so the fog can be worked
        // out from that z directly.
        const D3DXVECTOR3 viewPoint(0.0f, 0.0f, -distance);
        D3DXVECTOR3 projected;
        D3DXVec3TransformCoord(&projected, &viewPoint, &ms_matProj);
        return projected.z;
    };
    frame->fogStart = depthAt(frame->fogNear);
    frame->fogEnd = depthAt(frame->fogFar);
    const float range = frame->fogEnd - frame->fogStart;
    // If both distances project to the same depth, the inverse is zero. The fog factor then comes
    // out as zero too, and fogged patches are drawn wholly in the fog colour.
    frame->inverseFogRange = range != 0.0f ? 1.0f / range : 0.0f;
}

// Fills out with one screen vertex for each patch vertex. It returns false before writing anything
// when the proxy has no software vertices, and the caller then skips the patch.
bool CMapOutdoor::TransformPatchVertices(const SSoftwareTilingFrame& frame, STransformedVertex* out,
                                         const CTerrainPatchProxy& proxy, int32_t cellX, int32_t cellY, bool fog) const
{
    const TSoftwareTilingVertex* vertices = proxy.GetSoftwareVertices();
    if (!vertices)
        return false;
    // The loop below reads dwDiffuse, so the lit colours have to be brought up to date for this
    // light and material first.
    proxy.CalculateVertexColors(m_iLightVersion, frame.light, frame.material);

    const float b = m_fTerrainTexCoordBase;
    const D3DXMATRIX& m = frame.matWorldViewProjection;
    for (uint32_t i = 0; i < CTerrainPatch::kVertexCount; ++i)
    {
        const D3DXVECTOR3& p = vertices[i].kPosition;
        const STransformedPosition screen = ToScreen(p, m, frame.halfWidth, frame.minusHalfHeight);
        STransformedVertex& v = out[i];
        v.x = screen.x;
        v.y = screen.y;
        v.z = screen.z;
        v.rhw = screen.rhw;
        // A point at x = 1600 gets u = 2.5, two and a half repeats. Map y runs negative, so the
        // scale is negated for v to keep it positive.
        v.u0 = p.x * kTileTexCoordScale;
        v.v0 = p.y * -kTileTexCoordScale;
        // The position is taken relative to the cell's own corner before the alpha matrix scales
        // it. Since y runs negative, the cell's offset is added there: in row 2 the y values start
        // at -2 * kCellSize, and adding 2 * kCellSize brings them back to zero.
        const float u = p.x + b * kCoordinateShift - float(cellX) * kCellSize;
        const float w = p.y + b * kCoordinateShift + float(cellY) * kCellSize;
        v.u1 = u * m_matSplatAlpha._11 + m_matSplatAlpha._41;
        v.v1 = w * m_matSplatAlpha._22 + m_matSplatAlpha._42;

        const uint32_t color = vertices[i].dwDiffuse;
        if (fog)
        {
            // The factor is 1 up to the fog start and 0 from the fog end on. With a start of 0.90
            // and an end of 0.98, a depth of 0.94 gives 0.5, stored as alpha 127.
            const float factor = std::clamp((frame.fogEnd - v.z) * frame.inverseFogRange, 0.0f, 1.0f);
            const uint32_t alpha = uint32_t(factor * 255.0f);
            // The alpha of the lit colour is replaced by the fog factor, which the stage 0 blend
            // reads. The light itself stays in the lower three bytes.
            v.diffuse = (alpha << 24) | (color & 0x00FFFFFF);
            v.specular = alpha << 24;
        }
        else
        {
            v.diffuse = color;
            v.specular = 0xFFFFFFFF;
        }
    }
    return true;
}

// Draws one patch: transform on the processor, upload to the next ring buffer, one draw per splat
// layer, then the static shadow on top. A patch without terrain, vertices or a filled buffer is
// left out and not counted.
void CMapOutdoor::DrawPatchSoftwareTiling(const SSoftwareTilingFrame& frame, int32_t patchIndex,
                                          uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType, bool fog)
{
    const CTerrainPatchProxy* proxy = nullptr;
    CTerrain* terrain = nullptr;
    if (!FindPatchTerrain(patchIndex, &proxy, &terrain))
        return;

    // The vertices are built in a local array and not in the buffer, because the shadow pass below
    // starts from a copy of them and the buffer is write-only.
    std::array<STransformedVertex, CTerrainPatch::kVertexCount> work;
    if (!TransformPatchVertices(frame, work.data(), *proxy, terrain->GetCellX(), terrain->GetCellY(), fog))
        return;
    CGraphicVertexBuffer* buffer = m_softwareTilingBuffers[m_nextSoftwareTilingBuffer].get();
    // Moving on after every upload means a buffer just drawn from is not refilled until the rest
    // of the ring has been used. A patch with a shadow takes two slots. The position advances even
    // if the copy fails.
    m_nextSoftwareTilingBuffer = (m_nextSoftwareTilingBuffer + 1) % kSoftwareTilingRingSize;
    if (!buffer || !buffer->Copy(uint32_t(sizeof(work)), work.data()))
        return;
    buffer->SetStream(sizeof(STransformedVertex));

    CStateManager& states = CStateManager::Instance();
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    // With fog, the diffuse alpha mixes the texture with the fog colour: 255 shows pure texture, 0
    // pure fog. Without fog the texture is taken as it is. The vertex light plays no part in this
    // stage and comes in with the shadow pass.
    states.SetTextureStageState(0, D3DTSS_COLOROP, fog ? D3DTOP_BLENDDIFFUSEALPHA : D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    // Stage 1 passes the colour through unchanged. Its texture supplies the alpha that blends one
    // layer over those below.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    // The first layer's second alpha argument is constant opaque (the complement of the empty
    // temporary register).
    states.SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_TEMP | D3DTA_COMPLEMENT);

    int32_t layers = DrawSplatLayers(*terrain, uint32_t(proxy->GetPatchNum()), primitiveCount, primitiveType,
                                     [&](const TTerrainTexture&, bool first) {
                                         // The first layer takes the constant opaque argument and
                                         // so covers the patch completely. Later layers take their
                                         // alpha from the splat map and blend over it.
                                         states.SetTextureStageState(1, D3DTSS_ALPHAOP,
                                                                     first ? D3DTOP_SELECTARG2 : D3DTOP_SELECTARG1);
                                     });

    if (m_bDrawShadow)
    {
        // The static shadow: its coordinates replace the texture pair, the diffuse colour
        // modulates it, and the result multiplies what is drawn.
        std::array<STransformedVertex, CTerrainPatch::kVertexCount> shadow = work;
        const float b = m_fTerrainTexCoordBase;
        // Not null here, because TransformPatchVertices has already succeeded with the same proxy.
        // The positions copied from work are left alone, so the shadow lands on exactly the same
        // pixels and depths as the ground.
        const TSoftwareTilingVertex* vertices = proxy->GetSoftwareVertices();
        for (uint32_t i = 0; i < CTerrainPatch::kVertexCount; ++i)
        {
            const D3DXVECTOR3& p = vertices[i].kPosition;
            shadow[i].u0 = (p.x + b * kCoordinateShift - float(terrain->GetCellX()) * kCellSize) * (b / 8.0f);
            shadow[i].v0 = (p.y + b * kCoordinateShift + float(terrain->GetCellY()) * kCellSize) * (-b / 8.0f);
        }
        CGraphicVertexBuffer* shadowBuffer = m_softwareTilingBuffers[m_nextSoftwareTilingBuffer].get();
        m_nextSoftwareTilingBuffer = (m_nextSoftwareTilingBuffer + 1) % kSoftwareTilingRingSize;
        if (shadowBuffer && shadowBuffer->Copy(uint32_t(sizeof(shadow)), shadow.data()))
        {
            shadowBuffer->SetStream(sizeof(STransformedVertex));
            // Zero and source colour multiply the picture by the shadow: where texture times
            // diffuse is 0.5, a ground value of 200 becomes 100.
            states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
            states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
            states.SetTexture(0, terrain->GetShadowTexture());
            states.SetTexture(1, nullptr);
            states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
            states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
            states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
            // The shadow texture must not repeat, unlike the ground texture that stage 0 otherwise
            // holds, so wrapping is switched off for this one draw.
            states.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
            states.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
            states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
            ++layers;
            ++m_iRenderedSplatNum;
            // The sampler and blend states must go back by hand, since the next patch relies on
            // the values from PrepareSoftwareTilingFrame. The stage operations need no such step,
            // because each patch sets them anew.
            states.SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
            states.SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
            states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
            states.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        }
    }

    ++m_iRenderedPatchNum;
    // The shadow counts as a layer, so a patch with a layer count of 3 plus its shadow adds 16.
    m_iRenderedSplatNumSqSum += layers * layers;
}

// Draws the visible patches in three runs by distance: plain, fogged, and flat in the fog colour.
// m_PatchVector must already be sorted by rising distance, because the borders between the runs
// are found by binary search.
void CMapOutdoor::RenderTerrainSoftwareTiling()
{
    CreateSoftwareTilingVertexBuffers();
    PrepareSoftwareTilingFrame();
    SSoftwareTilingFrame frame;
    BuildSoftwareTilingMatrices(&frame);

    const auto firstAtLeast = [&](float bound) {
        return std::size_t(
            std::lower_bound(m_PatchVector.begin(), m_PatchVector.end(), bound,
                             [](const std::pair<float, int32_t>& entry, float value) { return entry.first < value; }) -
            m_PatchVector.begin());
    };
    // The fogged run starts 3200 units before the fog and ends 800 beyond it, so patches reaching
    // across a border are still fogged. With fog from 10000 to 20000 it covers distances from 6800
    // up to 20800.
    const std::size_t fogBegin = firstAtLeast(frame.fogNear - 3200.0f);
    // The maximum keeps the borders in order. If the fog distances lie the wrong way round, the
    // fogged run is simply empty.
    const std::size_t farBegin = std::max(fogBegin, firstAtLeast(frame.fogFar + 800.0f));

    uint8_t lod = LOD_0;
    uint16_t primitiveCount = 0;
    D3DPRIMITIVETYPE primitiveType = D3DPT_TRIANGLESTRIP;
    // The detail level, primitive count and type are handed to each group by address, so a group
    // begins with whatever index buffer the one before left selected.
    SelectIndexBuffer(lod, &primitiveCount, &primitiveType);
    const bool open = DrawPatchGroup(0, fogBegin, &lod, &primitiveCount, &primitiveType,
                                     [&](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
                                         DrawPatchSoftwareTiling(frame, index, count, type, false);
                                     });
    // When the plain group returns false, the fogged group is skipped. The far group below does
    // not depend on that result.
    if (open)
        DrawPatchGroup(fogBegin, farBegin, &lod, &primitiveCount, &primitiveType,
                       [&](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
                           DrawPatchSoftwareTiling(frame, index, count, type, true);
                       });
    // The far group: flat ground in the fog colour (the texture factor), untextured and opaque,
    // at the coarsest detail; only where the device runs vertex shaders.
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetRenderState(D3DRS_FOGENABLE, 0);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    if (CGraphicBase::IsVertexShaderUsable() && farBegin < m_PatchVector.size())
    {
        if (lod != LOD_2)
            SelectIndexBuffer(lod = LOD_2, &primitiveCount, &primitiveType);
        // The far buffers hold bare 16-byte positions, so the vertex format has to change before
        // the first of them is drawn. FinishTerrainPass restores the format that was set before
        // the pass.
        states.SetFVF(kTransformedPositionFVF);
        DrawPatchGroup(farBegin, m_PatchVector.size(), &lod, &primitiveCount, &primitiveType,
                       [&](int32_t index, uint16_t count, D3DPRIMITIVETYPE type) {
                           DrawPatchFarSoftwareTiling(frame, index, count, type);
                       });
    }
    FinishTerrainPass();
}

// Positions are transformed without colour, coordinates or fog, since the texture factor gives the
// colour. The buffers form a ring of their own because the vertex size differs. These patches add
// to the face count but not to the patch and splat counters.
void CMapOutdoor::DrawPatchFarSoftwareTiling(const SSoftwareTilingFrame& frame, int32_t patchIndex,
                                             uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)
{
    const CTerrainPatchProxy* proxy = nullptr;
    CTerrain* terrain = nullptr;
    if (!FindPatchTerrain(patchIndex, &proxy, &terrain))
        return;
    const TSoftwareTilingVertex* vertices = proxy->GetSoftwareVertices();
    if (!vertices)
        return;
    std::array<STransformedPosition, CTerrainPatch::kVertexCount> work;
    for (uint32_t i = 0; i < CTerrainPatch::kVertexCount; ++i)
        work[i] = ToScreen(vertices[i].kPosition, frame.matWorldViewProjection, frame.halfWidth, frame.minusHalfHeight);
    CGraphicVertexBuffer* buffer = m_softwareTilingFarBuffers[m_nextSoftwareTilingFarBuffer].get();
    m_nextSoftwareTilingFarBuffer = (m_nextSoftwareTilingFarBuffer + 1) % kSoftwareTilingRingSize;
    if (!buffer || !buffer->Copy(uint32_t(sizeof(work)), work.data()))
        return;
    buffer->SetStream(sizeof(STransformedPosition));
    CStateManager::Instance().DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
    CGraphicBase::AddFaceCount(primitiveCount);
}

// Undoes PrepareSoftwareTilingFrame and unbinds both textures, so nothing drawn later picks up
// terrain state.
void CMapOutdoor::FinishTerrainPass()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.RestoreFVF();
    states.RestoreTransform(D3DTS_WORLD);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSU);
    // This list has to name the same states as the one in PrepareSoftwareTilingFrame, or saves and
    // restores would no longer pair up.
    const D3DTEXTURESTAGESTATETYPE stageStates[] = {D3DTSS_COLORARG1,    D3DTSS_COLORARG2, D3DTSS_COLOROP,
                                                    D3DTSS_ALPHAARG1,    D3DTSS_ALPHAARG2, D3DTSS_ALPHAOP,
                                                    D3DTSS_TEXCOORDINDEX};
    for (uint32_t stage = 0; stage < 2; ++stage)
        for (D3DTEXTURESTAGESTATETYPE type : stageStates)
            states.RestoreTextureStageState(stage, type);
    for (D3DRENDERSTATETYPE state :
         {D3DRS_LIGHTING, D3DRS_FOGENABLE, D3DRS_TEXTUREFACTOR, D3DRS_ALPHAFUNC, D3DRS_ALPHAREF, D3DRS_ALPHATESTENABLE,
          D3DRS_DESTBLEND, D3DRS_SRCBLEND, D3DRS_ALPHABLENDENABLE})
        states.RestoreRenderState(state);
    // The list was emptied at the start of the pass and is complete only now, so one sort at the
    // end is enough.
    std::sort(m_RenderedTextureNumVector.begin(), m_RenderedTextureNumVector.end());
}
