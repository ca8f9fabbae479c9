#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>

class CGraphicVertexBuffer;
class CTerrainPatch;
struct TSoftwareTilingVertex;

// One place of the map's square window of patches around the centre patch: which patch of
// which of the nine loaded cells is shown there. Main thread only.
class CTerrainPatchProxy
{
public:
    static constexpr uint8_t kNoTerrain = 255;

    CTerrainPatchProxy() = default;
    virtual ~CTerrainPatchProxy() = default;

    void Clear();

    bool isUsed() const { return m_isUsed; }
    void SetUsed(bool used) { m_isUsed = used; }
    int16_t GetPatchNum() const { return m_sPatchNum; }
    void SetPatchNum(int16_t number) { m_sPatchNum = number; }
    uint8_t GetTerrainNum() const { return m_byTerrainNum; }
    void SetTerrainNum(uint8_t slot) { m_byTerrainNum = slot; }
    CTerrainPatch* GetTerrainPatchPtr() const { return m_pTerrainPatch; }
    void SetTerrainPatch(CTerrainPatch* patch) { m_pTerrainPatch = patch; }

    // True when the centre lies within radius of (x, y) on the ground plane.
    bool isIn(const D3DXVECTOR3& point, float radius) const;
    void SetCenterPosition(const D3DXVECTOR3& center) { m_v3Center = center; }
    const D3DXVECTOR3& GetCenter() const { return m_v3Center; }

    // Null, 0 or nothing without a patch.
    CGraphicVertexBuffer* GetTerrainVertexBuffer() const;
    uint32_t GetWaterTriangleCount() const;
    TSoftwareTilingVertex* GetSoftwareVertices() const;
    void CalculateVertexColors(int32_t lightVersion, const D3DLIGHT9& light, const D3DMATERIAL9& material) const;

private:
    bool m_isUsed = false;
    int16_t m_sPatchNum = 0;
    uint8_t m_byTerrainNum = kNoTerrain;
    CTerrainPatch* m_pTerrainPatch = nullptr;
    D3DXVECTOR3 m_v3Center{};
};
