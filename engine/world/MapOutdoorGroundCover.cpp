// The ground cover pass: grass, wheat and flower tufts around the camera on the few maps that
// have them. The cover keeps its cells and device resources; the map answers its terrain
// questions and hands it the camera, the frustum and the environment's light.
#include "world/MapOutdoor.h"

#include "graphics/CameraManager.h"
#include "graphics/GraphicBase.h"
#include "graphics/GroundCover.h"
#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "world/EnvironmentData.h"

#include <vector>

namespace
{
GroundCover::TCellTerrain CellTerrain(CMapOutdoor& map)
{
    GroundCover::TCellTerrain terrain;
    terrain.isLoaded = [&map](float originX, float originY) {
        uint8_t index = 0;
        CTerrain* cell = nullptr;
        return map.GetTerrainNum(originX, originY, &index) && map.GetTerrainPointer(index, &cell) && cell;
    };
    terrain.attribute = [&map](float x, float y, uint8_t& flags) { return map.GetAttr(x, y, &flags); };
    terrain.height = [&map](float x, float y) { return map.GetTerrainHeight(x, y); };
    return terrain;
}

// The terrain's light: the current environment's background light; the environment file has no
// multipliers of its own, so they stay 1.
GroundCover::TDrawLight TerrainLight(const EnvironmentData* environment)
{
    GroundCover::TDrawLight light;
    if (!environment)
        return light;
    const D3DLIGHT9& source = environment->DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND];
    light.present = true;
    light.diffuse = source.Diffuse;
    light.ambient = source.Ambient;
    light.direction = D3DXVECTOR3(source.Direction.x, source.Direction.y, source.Direction.z);
    return light;
}
} // namespace

void CMapOutdoor::RenderGroundCover()
{
    const int style = ShaderFx::Settings().grass;
    IDirect3DDevice9Ex* device = CGraphicBase::GetDevice();
    if (style < 1 || style > 3 || GroundCover::IsDisabled() || !device || !IsVisiblePart(PART_TERRAIN) || !IsReady())
        return;
    if (!GroundCover::SelectMap(this, GetName(), style))
        return;
    D3DCAPS9 caps{};
    if (FAILED(device->GetDeviceCaps(&caps)) || !GroundCover::CreateResources(device, caps))
        return;
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return;
    const D3DXVECTOR3& target = camera->GetTarget();
    std::vector<const GroundCover::TCell*> visible;
    GroundCover::UpdateCells(target.x, -target.y, CellTerrain(*this), &CScreen::GetFrustum(), visible);
    GroundCover::DrawCells(device, visible, TerrainLight(GetEnvironmentDataPtr()));
}
