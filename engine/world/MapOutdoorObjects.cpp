// The placed objects of the nine areas: dungeon blocks, the opaque objects nearest first, the
// trees, and the blended objects over the terrain.
#include "world/MapOutdoor.h"

#include "graphics/CameraManager.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/Area.h"
#include "world/OutdoorShaderPasses.h"
#include "world/SpeedTreeDirectX.h"
#include "world/SpeedTreeForest.h"

#include <algorithm>
#include <chrono>

namespace
{
// Nearest first from the eye; the standard sort of the pass.
void SortNearestFirst(std::vector<CGraphicObjectInstance*>& objects, const D3DXVECTOR3& eye)
{
    // Squared distances sort in the same order as true ones, so no square root is needed. They are
    // measured to the object's position, not to its nearest surface.
    const auto distance = [&eye](const CGraphicObjectInstance* object) {
        const D3DXVECTOR3 d = object->GetPosition() - eye;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    std::sort(objects.begin(), objects.end(),
              [&distance](const CGraphicObjectInstance* a, const CGraphicObjectInstance* b) {
                  return distance(a) < distance(b);
              });
}

// Falls back to the world origin when there is no camera manager or no current camera, so callers
// can sort without a test of their own.
D3DXVECTOR3 CameraEye()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    return camera ? camera->GetEye() : D3DXVECTOR3(0.0f, 0.0f, 0.0f);
}
} // namespace

std::vector<int32_t> CMapOutdoor::ms_renderedObjectList;

// Reports the counts left by the last RenderArea that got as far as resetting them. Both pointers
// are written without a test and must be valid. The order is crossed: first gets counter 1, second
// gets counter 0.
std::vector<int32_t> CMapOutdoor::GetRenderedGraphicThingInstanceNum(int32_t* first, int32_t* second) const
{
    *first = m_renderedObjectCounters[1];
    *second = m_renderedObjectCounters[0];
    return ms_renderedObjectList;
}

// Opens shader pass 1 and runs RenderArea inside it. RenderArea begins by calling this method
// again, and that inner call has to fail on the pass type test, or the two would recurse without
// end. BeginPass stands last in the condition because a pass that has begun must reach EndPass.
bool CMapOutdoor::RenderAreaWithShader(bool renderCharacterShadow)
{
    if (ShaderFx::GetPassType() != 0 || !IsVisiblePart(PART_OBJECT) || !ShaderFx::BeginPass(1))
        return false;
    const auto start = std::chrono::steady_clock::now();
    // The flag is off during the inner draw and then gets its old value back, so the caller's
    // setting survives.
    const bool characterShadow = m_bDrawChrShadow;
    m_bDrawChrShadow = false;
    RenderArea(renderCharacterShadow);
    m_bDrawChrShadow = characterShadow;
    ShaderFx::EndPass();
    ShaderFx::AddTiming(4, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return true;
}

void CMapOutdoor::RenderArea(bool renderCharacterShadow)
{
    // With this frame's shadow maps the building pass draws the objects (and calls back here).
    if (RenderAreaWithShader(renderCharacterShadow))
        return;
    // Asked again because RenderAreaWithShader also returns false when the object part is hidden.
    if (!IsVisiblePart(PART_OBJECT))
        return;
    CStateManager& states = CStateManager::Instance();
    m_renderedObjectCounters.fill(0);
    ms_renderedObjectList.clear();

    // On maps whose terrain is hidden the dungeon light draws the blocks without fog.
    const bool fogless = ShaderFx::Settings().dungeonLight >= 1 && !m_bTerrainVisible;
    // Read before the change, so the objects drawn after the blocks get back whatever fog state
    // was set.
    const uint32_t fog = ShaderFx::QueryRenderState(D3DRS_FOGENABLE);
    if (fogless)
        states.SetRenderState(D3DRS_FOGENABLE, 0);
    for (CArea* area : m_pArea)
        if (area)
            area->DrawDungeonBlocks();
    if (fogless)
        states.SetRenderState(D3DRS_FOGENABLE, fog);

    // The view blockers are drawn see-through later, not here.
    for (CGraphicObjectInstance* blocker : m_PCBlockerVector)
        blocker->Hide();
    // The receivers go before the normal pass because RenderShadowReceivers hides what it has
    // drawn. The blockers hidden above stay hidden until RenderPCBlocker shows them again.
    if (m_bDrawShadow && renderCharacterShadow)
        RenderShadowReceivers();

    states.SaveRenderState(D3DRS_ZWRITEENABLE, 1);
    m_RenderingObjects.clear();
    for (CArea* area : m_pArea)
        if (area)
            area->CollectRenderingObject(m_RenderingObjects);
    // With near objects first in the depth buffer, covered pixels of farther ones fail the depth
    // test and need no shading.
    SortNearestFirst(m_RenderingObjects, CameraEye());
    for (CGraphicObjectInstance* object : m_RenderingObjects)
    {
        // A hidden object is not counted, although the draw call below is still made for it.
        if (object->IsShow())
            ++m_renderedObjectCounters[kObjectsDrawn];
        if (!COutdoorShaderPasses::RenderBuildingPassObject(*object))
            object->Render();
    }
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
}

// The objects the character's shadow falls on are drawn once, with the shadow texture projected
// from the camera space onto them, and then left out of the normal pass.
void CMapOutdoor::RenderShadowReceivers()
{
    CStateManager& states = CStateManager::Instance();
    if (mc_pEnvironmentData)
        states.SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFF);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    // The texture coordinates come from the camera space position, turned into two shadow map
    // coordinates by m_matShadowTexture, so the models need no second set of their own.
    states.SaveTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
    states.SaveTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    states.SaveTransform(D3DTS_TEXTURE1, &m_matShadowTexture);
    states.SetTexture(1, m_lpCharacterShadowMapTexture);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    // The shadow texture multiplies the lit colour of stage 0: white leaves it as it is, darker
    // texels darken it.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    // Outside the shadow map the white border multiplies by one and changes nothing. With
    // clamping, the edge texels would be smeared over the rest of the object.
    states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_BORDER);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_BORDER);
    states.SaveSamplerState(1, D3DSAMP_BORDERCOLOR, 0xFFFFFFFF);

    for (CGraphicObjectInstance* receiver : m_ShadowReceiverVector)
    {
        // Counted before the object is hidden below, while IsShow still tells its state on entry.
        if (receiver->IsShow())
            ++m_renderedObjectCounters[kShadowReceiversDrawn];
        receiver->RenderShadow();
        receiver->Hide();
    }

    states.RestoreTextureStageState(1, D3DTSS_TEXCOORDINDEX);
    states.RestoreTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(1, D3DSAMP_BORDERCOLOR);
    states.RestoreTransform(D3DTS_TEXTURE1);
    // The texture factor was set to white above under the same condition; it goes back to the fog
    // colour, not to a saved value.
    if (mc_pEnvironmentData)
        states.SetRenderState(D3DRS_TEXTUREFACTOR, GetFogColor());
}

void CMapOutdoor::RenderTree()
{
    if (!IsVisiblePart(PART_TREE))
        return;
    // The cast gives null both for a missing forest and for one of another class, and then no
    // trees are drawn.
    if (auto* forest = dynamic_cast<CSpeedTreeDirectX*>(CSpeedTreeForest::InstancePtr()))
        forest->DrawForest(CSpeedTreeDirectX::kDrawAll);
}

void CMapOutdoor::RenderBlendedObjects()
{
    if (!IsVisiblePart(PART_OBJECT))
        return;
    m_BlendedObjects.clear();
    for (CArea* area : m_pArea)
        if (area)
            area->CollectBlendedThings(m_BlendedObjects);
    // Leaves before a render state is touched, so an empty list needs no restoring.
    if (m_BlendedObjects.empty())
        return;
    SortNearestFirst(m_BlendedObjects, CameraEye());

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 1);
    // Ordinary alpha blending: a texel with alpha 0.25 gives a quarter of its own colour and keeps
    // three quarters of what is behind it.
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    for (CGraphicObjectInstance* object : m_BlendedObjects)
        object->BlendRender();
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_SRCBLEND);
    states.RestoreRenderState(D3DRS_DESTBLEND);
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
}
