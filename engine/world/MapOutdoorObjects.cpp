// The placed objects of the nine areas: dungeon blocks, the opaque objects nearest first, the
// trees, and the blended objects over the terrain.
#include "world/MapOutdoor.h"

#include "graphics/CameraManager.h"
#include "graphics/GraphicObjectInstance.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/Area.h"
#include "world/SpeedTreeDirectX.h"
#include "world/SpeedTreeForest.h"

#include <algorithm>

namespace
{
// Nearest first from the eye; the standard sort of the pass.
void SortNearestFirst(std::vector<CGraphicObjectInstance*>& objects, const D3DXVECTOR3& eye)
{
    const auto distance = [&eye](const CGraphicObjectInstance* object) {
        const D3DXVECTOR3 d = object->GetPosition() - eye;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    std::sort(objects.begin(), objects.end(),
              [&distance](const CGraphicObjectInstance* a, const CGraphicObjectInstance* b) { return distance(a) < distance(b); });
}

D3DXVECTOR3 CameraEye()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    return camera ? camera->GetEye() : D3DXVECTOR3(0.0f, 0.0f, 0.0f);
}
} // namespace

void CMapOutdoor::RenderArea(bool /*renderCharacterShadow*/)
{
    if (!IsVisiblePart(PART_OBJECT))
        return;
    CStateManager& states = CStateManager::Instance();

    // On maps whose terrain is hidden the dungeon light draws the blocks without fog.
    const bool fogless = ShaderFx::Settings().dungeonLight >= 1 && !m_bTerrainVisible;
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

    states.SaveRenderState(D3DRS_ZWRITEENABLE, 1);
    m_RenderingObjects.clear();
    for (CArea* area : m_pArea)
        if (area)
            area->CollectRenderingObject(m_RenderingObjects);
    SortNearestFirst(m_RenderingObjects, CameraEye());
    for (CGraphicObjectInstance* object : m_RenderingObjects)
        object->Render();
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
}

void CMapOutdoor::RenderTree()
{
    if (!IsVisiblePart(PART_TREE))
        return;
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
    if (m_BlendedObjects.empty())
        return;
    SortNearestFirst(m_BlendedObjects, CameraEye());

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 1);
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
