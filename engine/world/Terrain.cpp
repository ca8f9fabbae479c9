/*
 * Keeps one map cell's terrain and answers height, normal, attribute and water queries on it, and
 * turns its samples into patch vertex buffers. Terrains come from a shared pool: New hands one
 * out, Delete clears it and puts it back. The cell coordinates and map settings have to be in
 * place before the rest, because the height scale goes into the normals and the cell into vertex
 * positions and height lookups. Loading the height map fills the normal map, and the patch build
 * then reads heights, normals and water together, skipping patches not flagged for update.
 */
#include "world/Terrain.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"
#include "world/MapOutdoor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// 1/127, which takes a stored signed byte back to a unit component: 127 becomes 1.0.
constexpr float kNormalScale = 0.007874016f;
constexpr float kDefaultWaterDepth = 400.0f;

// Null when there is no resource manager, the lookup fails or the resource is of another type. The
// type test must come before the static_cast, which checks nothing itself.
CGraphicImage* ImageResource(const char* fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

IDirect3DTexture9* TextureOf(const CGraphicImageInstance& instance)
{
    const CGraphicTexture* texture = instance.GetTexture();
    if (!texture || texture->IsEmpty())
        return nullptr;
    return texture->GetD3DTexture();
}

// A coordinate outside [0, 25600] wrapped back into the cell.
int32_t WrapIntoCell(int32_t v)
{
    // Negative values count back from the far end: -1 gives 25599, -25600 gives 0 and -25601 gives
    // 25599 again. Values above the cell start again at 1, not 0, so 25601 gives 1 and 51200 gives
    // 25600. The 64-bit steps keep the negation of the lowest int32_t from overflowing.
    constexpr int32_t kCell = CTerrainImpl::kCellSize;
    if (v < 0)
        return kCell - 1 - int32_t((int64_t(-int64_t(v)) - 1) % kCell);
    if (v > kCell)
        return int32_t((int64_t(v) - (kCell + 1)) % kCell) + 1;
    return v;
}
} // namespace

CTerrain::CTerrain()
{
    CTerrain::Clear();
}

// Clear does not destroy the two image instances, so a pooled terrain can keep them between uses;
// they are released here.
CTerrain::~CTerrain()
{
    DeallocateMarkedSplats();
    DeallocateSplats();
    CTerrain::Clear();
    m_ShadowGraphicImageInstance.Destroy();
    m_MiniMapGraphicImageInstance.Destroy();
}

// The pool keeps ownership through ms_all, and the caller gets a plain pointer to give back with
// Delete. The most recently freed terrain is reused first.
CTerrain* CTerrain::New()
{
    if (!ms_free.empty())
    {
        CTerrain* terrain = ms_free.back();
        ms_free.pop_back();
        return terrain;
    }
    ms_all.push_back(std::make_unique<CTerrain>());
    return ms_all.back().get();
}

// Call once per New: a second call would list the terrain twice, and New would then hand it to two
// callers.
void CTerrain::Delete(CTerrain* terrain)
{
    if (!terrain)
        return;
    terrain->Clear();
    ms_free.push_back(terrain);
}

// Rebuilds the free list from scratch, so a terrain that was already free is not listed twice.
// Pointers handed out earlier must no longer be used, since New may give the same terrains out
// again.
void CTerrain::FreeAll()
{
    ms_free.clear();
    for (const std::unique_ptr<CTerrain>& terrain : ms_all)
        ms_free.push_back(terrain.get());
}

// Destroys the terrains themselves, so every pointer from New dangles afterwards. The free list
// holds plain pointers into ms_all and is emptied with it.
void CTerrain::DestroySystem()
{
    ms_free.clear();
    ms_all.clear();
}

void CTerrain::Clear()
{
    DeallocateMarkedSplats();
    CTerrainImpl::Clear();
    m_TerrainSplatPatch.Zero();
    m_strAreaName.clear();
    m_wX = kNoCell;
    m_wY = kNoCell;
    m_isReady = false;
    m_isMarked = false;
    m_lpMiniMapTexture = nullptr;
    for (CTerrainPatch& patch : m_TerrainPatchList)
        patch.Clear();
}

void CTerrain::SetCellCoordinates(uint16_t x, uint16_t y)
{
    m_wX = x;
    m_wY = y;
}

void CTerrain::GetCellCoordinates(uint16_t* x, uint16_t* y) const
{
    *x = m_wX;
    *y = m_wY;
}

// Without an owner map the present values stay. The height scale has to be set before
// LoadHeightMap, which bakes it into the normals.
void CTerrain::CopyMapSettings()
{
    if (!m_pOwnerOutdoorMap)
        return;
    m_lViewRadius = m_pOwnerOutdoorMap->GetViewRadius();
    m_fHeightScale = m_pOwnerOutdoorMap->GetHeightScale();
}

float CTerrain::GetWaterDepth() const
{
    return m_pOwnerOutdoorMap ? m_pOwnerOutdoorMap->GetWaterDepthScale() : kDefaultWaterDepth;
}

bool CTerrain::LoadHeightMap(const char* fileName)
{
    CTerrainImpl::LoadHeightMap(fileName);
    const uint32_t start = TimerGetMSec();
    // Runs after the heights are in, since each normal is taken from the neighbouring samples.
    for (int32_t sy = 0; sy < NORMALMAP_YSIZE; ++sy)
        for (int32_t sx = 0; sx < NORMALMAP_XSIZE; ++sx)
            CalculateNormal(sx, sy);
    Tracef("LoadHeightMap::CalculateNormal %u ms\n", TimerGetMSec() - start);
    return true;
}

// Central difference: the samples on either side lie 400 units apart, so the unscaled normal is
// (dx, dy, 400), and 160000 is 400 squared. It is stored at length 127 in signed bytes, rounded
// down. The signs of dx and dy are stored as they are; readers negate x only, because world y runs
// opposite to the sample rows.
void CTerrain::CalculateNormal(int32_t sx, int32_t sy)
{
    if (sx < 0 || sy < 0 || sx >= NORMALMAP_XSIZE || sy >= NORMALMAP_YSIZE)
        return;
    // The raw height map has a border of one sample, hence the +1; it lets edge samples reach
    // index -1 without a neighbouring cell.
    auto raw = [&](int32_t a, int32_t b) { return float(GetRawHeight(a + 1, b + 1)); };
    const float dx = (raw(sx + 1, sy) - raw(sx - 1, sy)) * m_fHeightScale;
    const float dy = (raw(sx, sy + 1) - raw(sx, sy - 1)) * m_fHeightScale;
    const float length = std::sqrt(dx * dx + dy * dy + 160000.0f);
    const float k = 127.0f / length;
    TNormal& normal = m_acNormalMap[std::size_t(sy) * NORMALMAP_XSIZE + std::size_t(sx)];
    normal[0] = int8_t(std::floor(k * dx));
    normal[1] = int8_t(std::floor(k * dy));
    normal[2] = int8_t(std::floor(k * 400.0f));
}

bool CTerrain::LoadShadowMap(const char* fileName)
{
    const uint32_t start = TimerGetMSec();
    Tracef("LoadShadowMap %s ", fileName);
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, fileName, &data))
    {
        TraceError(" CTerrain::LoadShadowMap - %s OPEN ERROR", fileName);
        return false;
    }
    if (!LoadShadowMapFromMemory(fileName, data, file.Size()))
        return false;
    Tracef("%u ms\n", TimerGetMSec() - start);
    return true;
}

bool CTerrain::LoadShadowMapFromMemory(const char* fileName, const void* data, uint32_t size)
{
    // The size must match exactly, as the copy takes kShadowMapBytes whatever was passed. On
    // failure the shadow map held so far stays unchanged.
    if (!data || size != kShadowMapBytes)
    {
        TraceError(" CTerrain::LoadShadowMap - %s SIZE ERROR", fileName);
        return false;
    }
    std::memcpy(m_awShadowMap.data(), data, kShadowMapBytes);
    return true;
}

void CTerrain::LoadShadowTexture(const char* fileName)
{
    const uint32_t start = TimerGetMSec();
    m_ShadowGraphicImageInstance.SetImage(ImageResource(fileName));
    // Null when the image is missing, of another type or empty; this is logged and loading goes
    // on.
    m_lpShadowTexture = TextureOf(m_ShadowGraphicImageInstance);
    if (!m_lpShadowTexture)
        TraceError(" CTerrain::LoadShadowTexture - ShadowTexture is Empty %s", fileName);
    Tracef("CTerrain::LoadShadowTexture %u ms\n", TimerGetMSec() - start);
}

void CTerrain::LoadMiniMapTexture(const char* fileName)
{
    const uint32_t start = TimerGetMSec();
    m_MiniMapGraphicImageInstance.SetImage(ImageResource(fileName));
    m_lpMiniMapTexture = TextureOf(m_MiniMapGraphicImageInstance);
    if (!m_lpMiniMapTexture)
        Tracef(" CTerrain::LoadMiniMapTexture - MiniMapTexture Error");
    Tracef("CTerrain::LoadMiniMapTexture %u ms\n", TimerGetMSec() - start);
}

float CTerrain::GetHeight(int32_t x, int32_t y) const
{
    // x and y are map coordinates with y growing downward, not the negated y of the vertices. Both
    // cell edges are accepted; outside them the height is 0.
    const int32_t lx = x - int32_t(m_wX) * kCellSize;
    const int32_t ly = y - int32_t(m_wY) * kCellSize;
    if (lx < 0 || ly < 0 || lx > kCellSize || ly > kCellSize)
        return 0.0f;

    const int32_t ix = lx / kSampleSpacing;
    const int32_t iy = ly / kSampleSpacing;
    const int32_t fx = lx % kSampleSpacing;
    const int32_t fy = ly % kSampleSpacing;
    const float h00 = ScaledHeight(ix, iy);
    const float h10 = ScaledHeight(ix + 1, iy);
    const float h01 = ScaledHeight(ix, iy + 1);
    const float h11 = ScaledHeight(ix + 1, iy + 1);
    // Each square is split along the diagonal from h00 to h11, and the height is interpolated in
    // the triangle that holds the point. With fx 50 and fy 150 it is h00 + 0.75 * (h01 - h00) +
    // 0.25 * (h11 - h01). On the diagonal both formulas agree, so there is no step.
    if (fx <= fy)
        return h00 + (h01 - h00) * 0.005f * float(fy) + (h11 - h01) * 0.005f * float(fx);
    return h00 + (h10 - h00) * 0.005f * float(fx) + (h11 - h10) * 0.005f * float(fy);
}

bool CTerrain::GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal) const
{
    // The cell position is not subtracted; wrapping does that job, so any map coordinate works.
    // The division picks the sample at or before the point, without interpolation.
    const int32_t sx = WrapIntoCell(x) / kSampleSpacing;
    const int32_t sy = WrapIntoCell(y) / kSampleSpacing;
    const TNormal& raw = GetRawNormal(sx, sy);
    *normal = D3DXVECTOR3(-float(raw[0]) * kNormalScale, float(raw[1]) * kNormalScale, float(raw[2]) * kNormalScale);
    return true;
}

uint8_t CTerrain::GetAttr(uint16_t x, uint16_t y) const
{
    if (x < ATTRMAP_XSIZE && y < ATTRMAP_YSIZE)
        return m_abyAttrMap[std::size_t(y) * ATTRMAP_XSIZE + x];
    Tracef("CTerrain::GetAttr Coordiante Error! Return 0... Input Coord - X : %d, Y : %d ( Limit X : %d, Y : %d)", x, y,
           ATTRMAP_XSIZE, ATTRMAP_YSIZE);
    return 0;
}

// With flag 0x20, an attribute of 0x25 matches because the upper halves are equal, while 0x35 does
// not, although it contains that bit. A flag of 0 never matches.
bool CTerrain::isAttrOn(uint16_t x, uint16_t y, uint8_t flag) const
{
    if (x >= ATTRMAP_XSIZE || y >= ATTRMAP_YSIZE)
    {
        Tracef(
            "CTerrain::isAttrOn Coordiante Error! Return false... Input Coord - X : %d, Y : %d ( Limit X : %d, Y : %d)",
            x, y, ATTRMAP_XSIZE, ATTRMAP_YSIZE);
        return false;
    }
    const uint8_t attr = m_abyAttrMap[std::size_t(y) * ATTRMAP_XSIZE + x];
    // Values of 16 and up name the upper four bits as a whole; below, the lower four are flags.
    if (flag >= 16)
        return ((flag ^ attr) & 0xF0) == 0;
    return (flag & attr) != 0;
}

// Gives the stored height as it is, while the overload by position gives half of it. Both leave
// the output untouched when they fail.
bool CTerrain::GetWaterHeight(uint8_t index, int32_t* height) const
{
    if (index < m_byNumWater)
    {
        *height = m_lWaterHeight[index];
        return true;
    }
    Tracef("CTerrain::GetWaterHeight WaterNum %d(Total Num %d) ERROR!", index, m_byNumWater);
    return false;
}

bool CTerrain::GetWaterHeight(uint16_t x, uint16_t y, int32_t* height) const
{
    if (x >= WATERMAP_XSIZE || y >= WATERMAP_YSIZE)
    {
        Tracef("CTerrain::GetWaterHeight (X %d, Y %d) ERROR!", x, y);
        return false;
    }
    const uint8_t index = m_abyWaterMap[std::size_t(y) * WATERMAP_XSIZE + x];
    if (index < m_byNumWater)
    {
        *height = m_lWaterHeight[index] / 2;
        return true;
    }
    Tracef("CTerrain::GetWaterHeight (X %d, Y %d) ERROR!", x, y);
    return false;
}

// Samples -1 to 129 come from this cell's own bordered map. Beyond that the neighbour in the 3 by
// 3 block of loaded terrains is asked, and failing that the nearest own sample is used.
uint16_t CTerrain::WE_GetHeightMapValue(int16_t sx, int16_t sy) const
{
    constexpr int16_t kLow = -1;
    constexpr int16_t kHigh = 129;
    if (sx >= kLow && sx <= kHigh && sy >= kLow && sy <= kHigh)
        return GetRawHeight(sx + 1, sy + 1);

    uint8_t slot = 4;
    if (!m_pOwnerOutdoorMap || !m_pOwnerOutdoorMap->GetTerrainNum(m_wX, m_wY, &slot))
    {
        Tracef("CTerrain::WE_GetHeightMapValue : Can't Get TerrainNum from Coord %d, %d", m_wX, m_wY);
        slot = 4;
    }
    // Slots run row by row with 4 in the centre. Neighbouring cells share their edge samples, so
    // one cell is 128 samples: from slot 4, sample (130, 5) becomes (2, 5) in slot 5, and -2
    // becomes 126 in the slot to the left.
    const int dx = sx < kLow ? -1 : (sx > kHigh ? 1 : 0);
    const int dy = sy < kLow ? -1 : (sy > kHigh ? 1 : 0);
    const int column = slot % 3 + dx;
    const int row = slot / 3 + dy;
    const int nsx = sx - dx * 128;
    const int nsy = sy - dy * 128;
    CTerrain* neighbour = nullptr;
    if (m_pOwnerOutdoorMap && column >= 0 && column < 3 && row >= 0 && row < 3 && nsx >= kLow && nsx <= kHigh &&
        nsy >= kLow && nsy <= kHigh && m_pOwnerOutdoorMap->GetTerrainPointer(uint8_t(column + 3 * row), &neighbour) &&
        neighbour)
        return neighbour->GetRawHeight(nsx + 1, nsy + 1);
    return GetRawHeight(std::clamp<int>(sx, kLow, kHigh) + 1, std::clamp<int>(sy, kLow, kHigh) + 1);
}

CTerrainPatch* CTerrain::GetTerrainPatchPtr(uint8_t px, uint8_t py)
{
    if (px >= kPatchesPerSide || py >= kPatchesPerSide)
        return nullptr;
    return &m_TerrainPatchList[std::size_t(py) * kPatchesPerSide + px];
}

void CTerrain::BuildTerrainPatches()
{
    for (uint8_t py = 0; py < kPatchesPerSide; ++py)
        for (uint8_t px = 0; px < kPatchesPerSide; ++px)
            BuildTerrainPatch(px, py);
}

void CTerrain::BuildTerrainPatch(uint8_t px, uint8_t py)
{
    CTerrainPatch* patch = GetTerrainPatchPtr(px, py);
    if (!patch || !patch->NeedUpdate())
        return;

    const float depth = GetWaterDepth();
    // A depth of zero gives zero alpha at every corner, so no water is built instead of dividing
    // by zero.
    const float inverseDepth = depth != 0.0f ? 1.0f / depth : 0.0f;
    // Caps the water's opacity at about 0.8 of 255, however deep it is.
    const float depthLimit = 0.8f * depth;
    patch->Clear();

    const float minX = float(int32_t(m_wX) * kCellSize + px * 3200);
    const float minY = float(int32_t(m_wY) * kCellSize + py * 3200);
    float minZ = 999999.0f;
    float maxZ = -999999.0f;
    uint32_t steep = 0, medium = 0, flat = 0;

    std::array<TTerrainVertex, CTerrainPatch::kVertexCount> vertices{};
    std::vector<TWaterVertex> water;
    water.reserve(CTerrainPatch::kMaxWaterVertexCount);

    // Both loops include the last sample, so adjoining patches repeat their common edge and meet
    // without a gap.
    for (int32_t w = 0; w <= kPatchSamples; ++w)
    {
        for (int32_t u = 0; u <= kPatchSamples; ++u)
        {
            const int32_t sx = kPatchSamples * px + u;
            const int32_t sy = kPatchSamples * py + w;
            TTerrainVertex& vertex = vertices[std::size_t(w) * CTerrainPatch::kVerticesPerRow + u];
            const float x = minX + float(kSampleSpacing * u);
            // World y is the negated map y.
            const float y = -(minY + float(kSampleSpacing * w));
            vertex.kPosition = D3DXVECTOR3(x, y, ScaledHeight(sx, sy));
            const TNormal& normal = GetRawNormal(sx, sy);
            vertex.kNormal = D3DXVECTOR3(-float(normal[0]) * kNormalScale, float(normal[1]) * kNormalScale,
                                         float(normal[2]) * kNormalScale);
            minZ = std::min(minZ, vertex.kPosition.z);
            maxZ = std::max(maxZ, vertex.kPosition.z);
            if (vertex.kNormal.z < 0.5f)
                ++steep;
            else if (vertex.kNormal.z < 0.8660254f)
                ++medium;
            else
                ++flat;

            // Water is built per square, not per sample, so the closing row and column are left to
            // the next patch.
            if (sx >= WATERMAP_XSIZE || sy >= WATERMAP_YSIZE || u >= kPatchSamples || w >= kPatchSamples)
                continue;
            const uint8_t m = m_abyWaterMap[std::size_t(sy) * WATERMAP_XSIZE + sx];
            // kNoWater is tested first, so it is never used as an index.
            if (m == kNoWater || m_lWaterHeight[m] == -1)
                continue;
            const int32_t level = m_lWaterHeight[m];
            // Depth is measured in raw height units, before the height scale. With a water depth
            // of 400, a corner 100 below the surface gets 100 / 400 * 255, rounded down to 63;
            // ground at or above the surface gets 0.
            auto alpha = [&](int32_t cx, int32_t cy) {
                const float cornerDepth =
                    std::clamp(float(level) - float(GetRawHeight(cx + 1, cy + 1)), 0.0f, depthLimit);
                return uint32_t(std::floor(cornerDepth * inverseDepth * 255.0f)) & 0xFF;
            };
            const uint32_t a00 = alpha(sx, sy);
            const uint32_t a01 = alpha(sx, sy + 1);
            const uint32_t a10 = alpha(sx + 1, sy);
            const uint32_t a11 = alpha(sx + 1, sy + 1);
            // All four corners are dry or too shallow to show, so the square is dropped.
            if ((a00 | a01 | a10 | a11) == 0)
                continue;
            // Six unindexed vertices follow, two triangles sharing the edge between the a01 and
            // a10 corners. Alpha fits the top byte, so adding the colour cannot disturb it.
            const float z = float(level) * m_fHeightScale;
            water.push_back({x, y, z, (a00 << 24) + 0x0000FFu});
            water.push_back({x, y - 200.0f, z, (a01 << 24) + 0xFFFFFFu});
            water.push_back({x + 200.0f, y, z, (a10 << 24) + 0xFFFFFFu});
            water.push_back({x + 200.0f, y, z, (a10 << 24) + 0xFFFFFFu});
            water.push_back({x, y - 200.0f, z, (a01 << 24) + 0xFFFFFFu});
            water.push_back({x + 200.0f, y - 200.0f, z, (a11 << 24) + 0xFFFFFFu});
        }
    }

    // The normal limits 0.5 and 0.866 are the cosines of 60 and 30 degrees. Flat must outnumber
    // both others to keep the type left by Clear: flat 5, medium 5, steep 2 gives medium. A tie
    // between steep and medium also gives medium.
    if (flat <= std::max(steep, medium))
        patch->SetSlopeType(medium < steep ? CTerrainPatch::TERRAIN_PATCHTYPE_STEEP
                                           : CTerrainPatch::TERRAIN_PATCHTYPE_MEDIUM);
    patch->SetWaterExist(!water.empty());
    // The bounds use map y, not the negated y of the vertices.
    patch->SetBounds(minX, minX + 3200.0f, minY, minY + 3200.0f, minZ, maxZ);
    patch->BuildTerrainVertexBuffer(vertices.data());
    if (!water.empty())
        patch->BuildWaterVertexBuffer(water.data(), uint32_t(water.size()));
    // Lowered last; until it is raised again, further builds of this patch return at once.
    patch->NeedUpdate(false);
}
