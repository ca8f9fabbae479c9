/*
 * Holds the geometry of one terrain patch and, under software tiling, lights it on the CPU.
 * Terrain vertices go either to a device buffer or to system memory, as the map manager's tiling
 * mode decides, while water always goes to a device buffer. Lighting works on the system vertices
 * alone and runs once per light version, so the stored version is the link between building and
 * relighting. Clear puts all of this back to the state of a new patch.
 */
#include "world/TerrainPatch.h"

#include "world/MapManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// Truncates and does not clamp: 0.5 gives 127 and 1.5 gives 382, so callers must cope with values
// above 255.
int32_t Channel(float value)
{
    return static_cast<int32_t>(value * 255.0f);
}
} // namespace

void CTerrainPatch::Clear()
{
    m_terrainVertexBuffer.Destroy();
    m_waterVertexBuffer.Destroy();
    m_softwareVertices.clear();
    m_softwareVertices.shrink_to_fit();
    SetBounds(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    m_bWaterExist = false;
    m_waterTriangleCount = 0;
    // Version 0 counts as already applied after this, so a first relight needs a light version
    // other than 0.
    m_lightVersion = 0;
    m_bySlopeType = TERRAIN_PATCHTYPE_FLAT;
    m_bNeedUpdate = true;
}

void CTerrainPatch::SetBounds(float minX, float maxX, float minY, float maxY, float minZ, float maxZ)
{
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
    m_minZ = minZ;
    m_maxZ = maxZ;
}

void CTerrainPatch::BuildTerrainVertexBuffer(const TTerrainVertex* vertices)
{
    if (CMapManager::IsSoftwareTiling())
    {
        // Every entry is recreated here, which also puts the colours back to white until the next
        // relight. The source must hold 289 vertices.
        m_softwareVertices.assign(kVertexCount, TSoftwareTilingVertex{});
        for (uint32_t i = 0; i < kVertexCount; ++i)
        {
            m_softwareVertices[i].kPosition = vertices[i].kPosition;
            m_softwareVertices[i].kNormal = vertices[i].kNormal;
        }
        return;
    }
    if (!m_terrainVertexBuffer.Create(kVertexCount, D3DFVF_TERRAINVERTEX, D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT))
        return;
    // A buffer whose copy failed is destroyed, so that no buffer with undefined vertices is left
    // to draw.
    if (!m_terrainVertexBuffer.Copy(kVertexCount * sizeof(TTerrainVertex), vertices))
        m_terrainVertexBuffer.Destroy();
}

void CTerrainPatch::BuildWaterVertexBuffer(const TWaterVertex* vertices, uint32_t count)
{
    if (count == 0)
        return;
    if (!m_waterVertexBuffer.Create(count, D3DFVF_WATERVERTEX, D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT))
        return;
    if (!m_waterVertexBuffer.Copy(count * sizeof(TWaterVertex), vertices))
    {
        m_waterVertexBuffer.Destroy();
        return;
    }
    // Set only once the buffer is filled, from three corners per triangle: 1536 vertices give 512
    // triangles. The water flag is not touched here and has its own setter.
    m_waterTriangleCount = count / 3;
}

void CTerrainPatch::CalculateVertexColors(int32_t lightVersion, const D3DLIGHT9& light, const D3DMATERIAL9& material)
{
    if (lightVersion == m_lightVersion)
        return;
    m_lightVersion = lightVersion;
    if (m_softwareVertices.empty())
        return;

    const int32_t ambient[3] = {Channel(light.Ambient.r * material.Ambient.r + material.Emissive.r),
                                Channel(light.Ambient.g * material.Ambient.g + material.Emissive.g),
                                Channel(light.Ambient.b * material.Ambient.b + material.Emissive.b)};
    const int32_t diffuse[3] = {Channel(light.Diffuse.r * material.Diffuse.r),
                                Channel(light.Diffuse.g * material.Diffuse.g),
                                Channel(light.Diffuse.b * material.Diffuse.b)};
    const D3DXVECTOR3 direction(light.Direction.x, light.Direction.y, light.Direction.z);

    for (TSoftwareTilingVertex& vertex : m_softwareVertices)
    {
        // Both faces are lit: the terrain is seen from above only, whatever the normal's sign.
        const float dot = std::fabs(D3DXVec3Dot(&vertex.kNormal, &direction));
        // Scales the cosine to 24-bit fixed point. The product with a channel can reach 255 *
        // 16777215, too large for int32_t, hence the 64-bit arithmetic.
        const auto t = static_cast<int64_t>(std::min(dot, 1.0f) * float(0xFFFFFF));
        uint32_t color = 0xFF000000u;
        for (int c = 0; c < 3; ++c)
        {
            // Diffuse light is limited to the room ambient leaves below 255. With ambient 100 and
            // diffuse 200 the room is 155, so a cosine of 0.5 adds 77 and gives 177.
            const int64_t lit = ambient[c] + ((int64_t(std::min(diffuse[c], 255 - ambient[c])) * t) >> 24);
            // Channels 0, 1 and 2 are shifted by 16, 8 and 0 bits, giving ARGB order under the
            // opaque alpha.
            color |= uint32_t(std::clamp<int64_t>(lit, 0, 255)) << (16 - 8 * c);
        }
        vertex.dwDiffuse = color;
    }
}
