#pragma once

#include "graphics/GraphicVertexBuffer.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <memory>
#include <vector>

// The vertex of a terrain patch in the device buffer: position and normal (24 bytes).
struct TTerrainVertex
{
    D3DXVECTOR3 kPosition;
    D3DXVECTOR3 kNormal;
};
static_assert(sizeof(TTerrainVertex) == 24);
constexpr uint32_t D3DFVF_TERRAINVERTEX = D3DFVF_XYZ | D3DFVF_NORMAL;

// The vertex kept in system memory under software tiling: position, normal, lit colour.
struct TSoftwareTilingVertex
{
    D3DXVECTOR3 kPosition;
    D3DXVECTOR3 kNormal;
    uint32_t dwDiffuse = 0xFFFFFFFF;
};
static_assert(sizeof(TSoftwareTilingVertex) == 28);

// A water triangle corner: position and colour whose alpha is the water depth (16 bytes).
struct TWaterVertex
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
    uint32_t dwDiffuse = 0;
};
static_assert(sizeof(TWaterVertex) == 16);
constexpr uint32_t D3DFVF_WATERVERTEX = D3DFVF_XYZ | D3DFVF_DIFFUSE;

// One of the 64 drawing units of a terrain cell: 16 x 16 height quads (17 x 17 vertices, 3200
// units a side) with their vertex buffer, bounds and the water triangles over them. The terrain
// builds it (CTerrain::BuildTerrainPatch) while it needs an update. Main thread only.
class CTerrainPatch
{
public:
    static constexpr uint32_t kVertexCount = 289;
    static constexpr uint32_t kVerticesPerRow = 17;
    static constexpr uint32_t kMaxWaterVertexCount = 16 * 16 * 6;

    enum ESlope
    {
        TERRAIN_PATCHTYPE_FLAT = 0,
        TERRAIN_PATCHTYPE_MEDIUM = 1,
        TERRAIN_PATCHTYPE_STEEP = 2,
    };

    CTerrainPatch() { Clear(); }
    virtual ~CTerrainPatch() = default;

    CTerrainPatch(const CTerrainPatch&) = delete;
    CTerrainPatch& operator=(const CTerrainPatch&) = delete;

    // Releases both buffers and the system vertices; the patch then needs an update.
    void Clear();

    // Under software tiling the vertices stay in system memory (white), else a device buffer.
    void BuildTerrainVertexBuffer(const TTerrainVertex* vertices);
    void BuildWaterVertexBuffer(const TWaterVertex* vertices, uint32_t count);
    // Software tiling only: relights the system vertices when the light version changed.
    void CalculateVertexColors(int32_t lightVersion, const D3DLIGHT9& light, const D3DMATERIAL9& material);

    void SetBounds(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);
    float GetMinX() const { return m_minX; }
    float GetMaxX() const { return m_maxX; }
    float GetMinY() const { return m_minY; }
    float GetMaxY() const { return m_maxY; }
    float GetMinZ() const { return m_minZ; }
    float GetMaxZ() const { return m_maxZ; }

    bool IsWaterExist() const { return m_bWaterExist; }
    void SetWaterExist(bool exist) { m_bWaterExist = exist; }
    uint32_t GetWaterTriangleCount() const { return m_waterTriangleCount; }
    uint8_t GetSlopeType() const { return m_bySlopeType; }
    void SetSlopeType(uint8_t type) { m_bySlopeType = type; }
    bool NeedUpdate() const { return m_bNeedUpdate; }
    void NeedUpdate(bool needs) { m_bNeedUpdate = needs; }
    int32_t GetLightVersion() const { return m_lightVersion; }

    CGraphicVertexBuffer* GetTerrainVertexBufferPointer() { return &m_terrainVertexBuffer; }
    CGraphicVertexBuffer* GetWaterVertexBufferPointer() { return &m_waterVertexBuffer; }
    TSoftwareTilingVertex* GetSoftwareTilingVertices()
    {
        return m_softwareVertices.empty() ? nullptr : m_softwareVertices.data();
    }

private:
    float m_minX = 0.0f, m_maxX = 0.0f, m_minY = 0.0f, m_maxY = 0.0f, m_minZ = 0.0f, m_maxZ = 0.0f;
    bool m_bWaterExist = false;
    uint32_t m_waterTriangleCount = 0;
    CGraphicVertexBuffer m_waterVertexBuffer;
    uint8_t m_bySlopeType = TERRAIN_PATCHTYPE_FLAT;
    bool m_bNeedUpdate = true;
    int32_t m_lightVersion = 0;
    CGraphicVertexBuffer m_terrainVertexBuffer;
    std::vector<TSoftwareTilingVertex> m_softwareVertices;
};
