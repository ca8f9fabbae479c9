/*
 * Passes requests for geometry and lighting from one place of the window on to the patch assigned
 * to it, and tests that place's distance from a point.
 */
#include "world/TerrainPatchProxy.h"

#include "world/TerrainPatch.h"

// The patch is only pointed at, so clearing forgets it without freeing it.
void CTerrainPatchProxy::Clear()
{
    m_isUsed = false;
    m_sPatchNum = 0;
    m_byTerrainNum = kNoTerrain;
    m_pTerrainPatch = nullptr;
    m_v3Center = D3DXVECTOR3();
}

bool CTerrainPatchProxy::isIn(const D3DXVECTOR3& point, float radius) const
{
    // Compares squares to avoid a root, and height is ignored. The limit is exclusive: offsets 300
    // and 400 with radius 500 give false.
    const float dx = m_v3Center.x - point.x;
    const float dy = m_v3Center.y - point.y;
    return dx * dx + dy * dy < radius * radius;
}

CGraphicVertexBuffer* CTerrainPatchProxy::GetTerrainVertexBuffer() const
{
    return m_pTerrainPatch ? m_pTerrainPatch->GetTerrainVertexBufferPointer() : nullptr;
}

uint32_t CTerrainPatchProxy::GetWaterTriangleCount() const
{
    return m_pTerrainPatch ? m_pTerrainPatch->GetWaterTriangleCount() : 0;
}

TSoftwareTilingVertex* CTerrainPatchProxy::GetSoftwareVertices() const
{
    return m_pTerrainPatch ? m_pTerrainPatch->GetSoftwareTilingVertices() : nullptr;
}

void CTerrainPatchProxy::CalculateVertexColors(int32_t lightVersion, const D3DLIGHT9& light,
                                               const D3DMATERIAL9& material) const
{
    if (m_pTerrainPatch)
        m_pTerrainPatch->CalculateVertexColors(lightVersion, light, material);
}
