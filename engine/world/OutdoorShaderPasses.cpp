#include "world/OutdoorShaderPasses.h"

#include "graphics/CameraManager.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "world/Area.h"
#include "world/MapOutdoor.h"
#include "world/SpeedTreeForest.h"
#include "world/TerrainPatch.h"
#include "world/TerrainPatchProxy.h"
#include "world/TerrainShading.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace
{
// Adds the time of one step to a slot of the shader effects' statistics when it ends.
class CStepTimer
{
public:
    explicit CStepTimer(int slot) : m_slot(slot) {}
    ~CStepTimer()
    {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - m_start;
        ShaderFx::AddTiming(m_slot, elapsed.count());
    }
    CStepTimer(const CStepTimer&) = delete;
    CStepTimer& operator=(const CStepTimer&) = delete;

private:
    int m_slot;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

constexpr int kObjectsAndTerrainSlot = 2;
constexpr int kTreesSlot = 3;

void ResetWorld()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    CStateManager::Instance().SetTransform(D3DTS_WORLD, &identity);
}

bool WithinCascade(CGraphicObjectInstance& object, float reach)
{
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    object.GetBoundingSphere(centre, radius);
    const D3DXVECTOR3& shadowCentre = ShaderFx::GetShadowCenter();
    return std::fabs(centre.x - shadowCentre.x) <= radius + reach && std::fabs(centre.y - shadowCentre.y) <= radius + reach;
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
    const float reach = 0.75f * ShaderFx::GetCascadeSize(1);
    for (CGraphicObjectInstance* object : objects)
        if (object && (cascade == 0 || WithinCascade(*object, reach)))
            object->RenderToShadowMap();
}

void COutdoorShaderPasses::RenderTerrainShadowDepth(CMapOutdoor& map, int cascade)
{
    const auto& patches = map.GetPatchRenderList();
    if (!map.IsVisiblePart(CMapOutdoor::PART_TERRAIN) || patches.empty() || cascade < 0 || cascade > 1)
        return;
    const CStepTimer timer(kObjectsAndTerrainSlot);
    CStateManager& states = CStateManager::Instance();

    // Pushing the terrain away from the light keeps it from shadowing itself.
    D3DXVECTOR3 direction = ShaderFx::GetSmoothedLightDirection();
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
        if (distance >= kTerrainShadowRange[cascade])
            break;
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
    forest->SetViewProjection(ShaderFx::GetLightPosition(), ShaderFx::GetCascadeView(cascade), ShaderFx::GetCascadeProjection(cascade));
    // Leaves are cut out of their cards by the clipping shader.
    ShaderFx::BindShadowPixelShader(true);
    const D3DXVECTOR3& centre = ShaderFx::GetShadowCenter();
    forest->RenderTreesInRange(centre.x, centre.y, kTreeShadowRange[cascade]);
    ShaderFx::BindShadowPixelShader(false);
    ResetWorld();
}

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

bool COutdoorShaderPasses::RenderBuildingPassObject(CGraphicObjectInstance& instance)
{
    if (ShaderFx::GetPassType() != 1)
        return false;
    // Flag models keep the fixed-function look inside the pass.
    ShaderFx::SetPassShaders(!TerrainShading::IsFlagModel(instance));
    instance.Render();
    return true;
}
