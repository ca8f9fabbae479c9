// Where the ground is: terrain and object heights, the height cache, attributes, normals,
// water, shadow colour and the picking ray's hit.
#include "world/MapOutdoor.h"

#include "graphics/CullingManager.h"
#include "graphics/Screen.h"
#include "model/GraphicThingInstance.h"
#include "world/RangeTester.h"
#include "world/Terrain.h"
#include "world/WholeUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// The floor of the last object (in the tree's visiting order) that has height data under (x, y).
struct FGetObjectHeight
{
    // Kept apart from the height, because 0 is a valid height.
    bool found = false;
    float height = 0.0f;
    float x = 0.0f;
    float y = 0.0f;

    void operator()(CGraphicObjectInstance* object)
    {
        float objectHeight = 0.0f;
        if (object->GetObjectHeight(x, y, &objectHeight))
        {
            found = true;
            height = objectHeight;
        }
    }
};

// The hit of the ray on the height surface of the last model or dungeon block (in the tree's
// visiting order) that has one.
struct FGetPickingPoint
{
    D3DXVECTOR3 origin;
    D3DXVECTOR3 direction;
    D3DXVECTOR3 hit;
    bool found = false;

    void operator()(CGraphicObjectInstance* object)
    {
        // Dungeon blocks report the model instances' type too.
        if (object->GetType() != CGraphicThingInstance::kType)
            return;
        // The ray gives the place on the height surface and GetObjectHeight the height there; an
        // object that fails either test leaves an earlier hit as it was.
        float x = 0.0f;
        float y = 0.0f;
        if (!object->IntersectHeightData(origin, direction, &x, &y))
            return;
        float z = 0.0f;
        // The ray works with the world's y, while GetObjectHeight expects it with the sign turned.
        // The stored hit keeps the world's y.
        if (!object->GetObjectHeight(x, -y, &z))
            return;
        hit = D3DXVECTOR3(x, y, z);
        found = true;
    }
};
} // namespace

bool CMapOutdoor::GetTerrainNum(int32_t cellX, int32_t cellY, uint8_t* index) const
{
    // A cell outside the 3 x 3 window has no slot: formed without this test, the cell two
    // columns east and one row north of the centre would land on the west neighbour's slot
    // and answer with that terrain's data.
    const int32_t dx = cellX - m_sTerrainCenterX;
    const int32_t dy = cellY - m_sTerrainCenterY;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return false;
    *index = static_cast<uint8_t>(dx + 3 * dy + kCentreSlot);
    return true;
}

// World positions may carry a negative y while cells count upward, so the sign is dropped before
// the division.
bool CMapOutdoor::GetTerrainNum(float x, float y, uint8_t* index) const
{
    return GetTerrainNum(FloorToWholeUnits(x) / kCellSize, FloorToWholeUnits(std::fabs(y)) / kCellSize, index);
}

// Null covers both a cell outside the window and a slot without a terrain.
CTerrain* CMapOutdoor::GetTerrainOfCell(int32_t cellX, int32_t cellY) const
{
    uint8_t slot = 0;
    CTerrain* terrain = nullptr;
    if (!GetTerrainNum(cellX, cellY, &slot) || !GetTerrainPointer(slot, &terrain))
        return nullptr;
    return terrain;
}

// Accepts y with either sign. Without a terrain the answer is 0, which a caller cannot tell from
// ground at height 0.
float CMapOutdoor::GetTerrainHeight(float x, float y)
{
    const int32_t ix = FloorToWholeUnits(x);
    const int32_t iy = FloorToWholeUnits(std::fabs(y));
    const CTerrain* terrain = GetTerrainOfCell(ix / kCellSize, iy / kCellSize);
    return terrain ? terrain->GetHeight(ix, iy) : 0.0f;
}

// The culling tree is asked with y turned negative, the objects with y as given. The height is not
// written when nothing is found.
bool CMapOutdoor::GetObjectHeight(float x, float y, float* height) const
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return false;
    FGetObjectHeight functor;
    functor.x = x;
    functor.y = y;
    RangeTester<FGetObjectHeight> tester(&functor);
    culling->GetFactory().PointTest2d(x, -y, &tester);
    if (!functor.found)
        return false;
    *height = functor.height;
    return true;
}

// The higher of ground and object floor: a floor at 350 over ground at 200 gives 350, one at 150
// gives 200. On dungeon maps the objects are not asked and the terrain alone decides. The two
// optional flags tell whether an object was found and whether areas are still unfinished, in which
// case the answer may change later.
float CMapOutdoor::GetHeight(float x, float y, bool* onObject, bool* areasUnfinished)
{
    const float terrainHeight = GetTerrainHeight(x, y);
    if (m_bDungeonMap)
    {
        if (onObject)
            *onObject = false;
        if (areasUnfinished)
            *areasUnfinished = false;
        return terrainHeight;
    }
    float objectHeight = kNoObjectHeight;
    const bool found = GetObjectHeight(x, y, &objectHeight);
    // Set again in case the failed search wrote to it; the value must lie below real terrain
    // heights for the maximum to pick the ground.
    if (!found)
        objectHeight = kNoObjectHeight;
    if (onObject)
        *onObject = found;
    if (areasUnfinished)
        *areasUnfinished = m_bAreasUnfinished;
    return std::max(objectHeight, terrainHeight);
}

float CMapOutdoor::GetHeight(float x, float y)
{
    return GetHeight(x, y, nullptr, nullptr);
}

// One height serves a whole square of 16 x 16 units, namely that of the first point asked for in
// it. Positions from x = 96 to just under 112 share an entry, so the result can differ slightly
// from GetHeight.
float CMapOutdoor::GetCacheHeight(float x, float y)
{
    // Whole units only of finite positions inside the cache's range: another float has no int64 value.
    const bool inRange = std::isfinite(x) && std::isfinite(y) && x > -1.0f && y > -1.0f &&
                         x < float(kHeightCacheRange) && y < float(kHeightCacheRange);
    const auto ix = inRange ? static_cast<int64_t>(x) : -1;
    const auto iy = inRange ? static_cast<int64_t>(y) : -1;
    // Checked once more as whole numbers, since the range may have been rounded when it was turned
    // into a float.
    const bool cacheable = m_bHeightCacheEnable && inRange && ix < kHeightCacheRange && iy < kHeightCacheRange;
    uint32_t key = 0;
    THeightCacheBucket* bucket = nullptr;
    if (cacheable)
    {
        // Row and column share one number: x = 100, y = 40 gives 2 * 65536 + 6 = 131078. The
        // column has to stay below 65536, or two squares would get the same key.
        key = uint32_t(iy / 16) * 65536u + uint32_t(ix / 16);
        bucket = &m_heightCache[key % kHeightCacheBucketCount];
        for (const auto& [storedKey, height] : *bucket)
            if (storedKey == key)
                return height;
    }

    const float terrainHeight = GetTerrainHeight(x, y);
    float objectHeight = kNoObjectHeight;
    if (!GetObjectHeight(x, y, &objectHeight))
        objectHeight = kNoObjectHeight;
    const float height = std::max(objectHeight, terrainHeight);

    // The pointer is null when the position cannot be cached; the height is then worked out afresh
    // on each call.
    if (bucket)
    {
        // A full bucket is emptied, not aged: it keeps every search short.
        if (bucket->size() >= kHeightCacheBucketLimit)
            bucket->clear();
        bucket->emplace_back(key, height);
    }
    return height;
}

void CMapOutdoor::EnableHeightCache()
{
    m_bHeightCacheEnable = true;
}

// The buckets are emptied as well, so heights from before the pause do not come back when the
// cache is enabled again.
void CMapOutdoor::DisableHeightCache()
{
    m_bHeightCacheEnable = false;
    for (THeightCacheBucket& bucket : m_heightCache)
        bucket.clear();
}

// Walks along the ray until a point is at or below the ground and returns that point itself,
// without refining it. The distance t belongs to the caller and keeps its value on failure, so a
// following call goes on from there. The length must be above zero because it is a divisor.
bool CMapOutdoor::MarchTerrainRay(float* t, const SRay& ray, float step, float limit, D3DXVECTOR3* hit)
{
    while (*t < ray.length && *t < limit)
    {
        const float f = *t / ray.length;
        const D3DXVECTOR3 p = ray.origin + (ray.end - ray.origin) * f;
        // Stays at one where there is no terrain. At 500 units above the ground it becomes 5, so a
        // step of 5 moves 25 units; high up there is little to miss.
        float scale = 1.0f;
        uint8_t slot = 0;
        CTerrain* terrain = nullptr;
        if (GetTerrainNum(p.x, p.y, &slot) && GetTerrainPointer(slot, &terrain))
        {
            const float height = GetTerrainHeight(std::floor(p.x), std::floor(std::fabs(p.y)));
            if (p.z <= height)
            {
                *hit = p;
                return true;
            }
            // One extra step length per 100 units above the ground.
            scale = std::max(1.0f, (p.z - height) * 0.01f);
        }
        *t += step * scale;
    }
    return false;
}

bool CMapOutdoor::PickTerrain(const SRay& ray, D3DXVECTOR3* hit)
{
    // Written this way round so that a length that is not a number is refused too.
    if (!(ray.length > 0.0f))
        return false;
    // The three marches share t: steps of 5 up to 5000 units, then 10 up to 10000, then 100 up to
    // 100000. Precision is spent near the eye, where an error shows most, and the first hit ends
    // the chain.
    float t = 0.0f;
    return MarchTerrainRay(&t, ray, 5.0f, 5000.0f, hit) || MarchTerrainRay(&t, ray, 10.0f, 10000.0f, hit) ||
           MarchTerrainRay(&t, ray, 100.0f, 100000.0f, hit);
}

bool CMapOutdoor::PickObject(const SRay& ray, D3DXVECTOR3* hit) const
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    // On dungeon maps the objects are left out of picking, as GetHeight leaves them out of the
    // heights.
    if (m_bDungeonMap || !culling)
        return false;
    FGetPickingPoint functor;
    functor.origin = ray.origin;
    functor.direction = ray.direction;
    RangeTester<FGetPickingPoint> tester(&functor);
    culling->GetFactory().PointTest2d(ray.origin.x, ray.origin.y, &tester);
    if (!functor.found)
        return false;
    *hit = functor.hit;
    return true;
}

bool CMapOutdoor::GetPickingPointWithRay(const SRay& ray, D3DXVECTOR3* point)
{
    D3DXVECTOR3 objectHit;
    D3DXVECTOR3 terrainHit;
    // Both searches run, because one hit alone does not tell whether the other is nearer.
    const bool onObject = PickObject(ray, &objectHit);
    const bool onTerrain = PickTerrain(ray, &terrainHit);
    if (!onObject && !onTerrain)
        return false;
    if (onObject && onTerrain)
    {
        // A bridge or a floor above the ground wins when it is nearer; at equal distance the
        // ground does.
        const D3DXVECTOR3 toTerrain = terrainHit - ray.origin;
        // Squared lengths are enough to compare the two distances.
        const D3DXVECTOR3 toObject = objectHit - ray.origin;
        *point = D3DXVec3LengthSq(&toTerrain) <= D3DXVec3LengthSq(&toObject) ? terrainHit : objectHit;
        return true;
    }
    *point = onObject ? objectHit : terrainHit;
    return true;
}

bool CMapOutdoor::GetPickingPoint(D3DXVECTOR3* point)
{
    // The pick segment runs from the eye into the scene; the pick ray's direction points back
    // toward the eye and would march away from the ground.
    const CScreen::SPickSegment& segment = CScreen::GetPickSegment();
    return GetPickingPointWithRay(SRay(segment.origin, segment.direction, kPickRayLength), point);
}

// Ignores the objects, so a point under a bridge can be picked; the output stays untouched on a
// miss.
bool CMapOutdoor::GetTerrainPickingPoint(const SRay& ray, D3DXVECTOR3* point)
{
    D3DXVECTOR3 hit;
    if (!PickTerrain(ray, &hit))
        return false;
    *point = hit;
    return true;
}

// Unlike the height queries this takes y as positive and refuses negative values. Attributes lie
// in squares of 100 units counted from the corner of the terrain: with cells of 25600 units, x =
// 30050 is in cell 1, 4450 units in, which is column 44.
bool CMapOutdoor::GetAttr(int32_t x, int32_t y, uint8_t* attr)
{
    if (x < 0 || y < 0 || x > int32_t(m_sTerrainCountX) * kCellSize || y > int32_t(m_sTerrainCountY) * kCellSize)
        return false;
    const int32_t cellX = x / kCellSize;
    const int32_t cellY = y / kCellSize;
    const CTerrain* terrain = GetTerrainOfCell(cellX, cellY);
    if (!terrain)
        return false;
    *attr = terrain->GetAttr(uint16_t((x - cellX * kCellSize) / 100), uint16_t((y - cellY * kCellSize) / 100));
    return true;
}

bool CMapOutdoor::GetAttr(float x, float y, uint8_t* attr)
{
    // Keeps the conversion to 32 bits valid; their limit is about 2.147e9.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 2.0e9f || std::fabs(y) > 2.0e9f)
        return false;
    return GetAttr(FloorToWholeUnits(x), FloorToWholeUnits(y), attr);
}

// Finds the square as GetAttr does. False can mean that the flag is off or that there is no
// terrain to ask.
bool CMapOutdoor::isAttrOn(int32_t x, int32_t y, uint8_t flag)
{
    if (x < 0 || y < 0 || x > int32_t(m_sTerrainCountX) * kCellSize || y > int32_t(m_sTerrainCountY) * kCellSize)
        return false;
    const int32_t cellX = x / kCellSize;
    const int32_t cellY = y / kCellSize;
    const CTerrain* terrain = GetTerrainOfCell(cellX, cellY);
    if (!terrain)
        return false;
    return terrain->isAttrOn(uint16_t((x - cellX * kCellSize) / 100), uint16_t((y - cellY * kCellSize) / 100), flag);
}

bool CMapOutdoor::isAttrOn(float x, float y, uint8_t flag)
{
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 2.0e9f || std::fabs(y) > 2.0e9f)
        return false;
    return isAttrOn(FloorToWholeUnits(x), FloorToWholeUnits(y), flag);
}

// Positions outside the map are moved to its edge and not refused, unlike in the attribute and
// water queries. It still fails when the terrain there is not loaded.
bool CMapOutdoor::GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal)
{
    // With no terrain in a direction, the last cell index below would be -1.
    if (m_sTerrainCountX < 1 || m_sTerrainCountY < 1)
        return false;
    x = std::clamp(x, 0, int32_t(m_sTerrainCountX) * kCellSize);
    y = std::clamp(y, 0, int32_t(m_sTerrainCountY) * kCellSize);
    // The far edge of the map divides to one cell too many: with two terrains, 51200 / 25600 is 2,
    // and the minimum brings it back to 1.
    const int32_t cellX = std::min(x / kCellSize, int32_t(m_sTerrainCountX) - 1);
    const int32_t cellY = std::min(y / kCellSize, int32_t(m_sTerrainCountY) - 1);
    const CTerrain* terrain = GetTerrainOfCell(cellX, cellY);
    if (!terrain)
        return false;
    return terrain->GetNormal(x >= kCellSize ? x % kCellSize : x, y >= kCellSize ? y % kCellSize : y, normal);
}

bool CMapOutdoor::GetWaterHeight(int32_t x, int32_t y, int32_t* height)
{
    if (x < 0 || y < 0 || x > int32_t(m_sTerrainCountX) * kCellSize || y > int32_t(m_sTerrainCountY) * kCellSize)
        return false;
    const int32_t cellX = x / kCellSize;
    const int32_t cellY = y / kCellSize;
    const CTerrain* terrain = GetTerrainOfCell(cellX, cellY);
    if (!terrain)
        return false;
    // Water cells are 200 units (128 per cell side).
    constexpr int32_t kWaterCellSize = kCellSize / CTerrainImpl::WATERMAP_XSIZE;
    // A position 1000 units into the terrain falls in water column 5. The terrain decides whether
    // there is water, and its answer is passed on.
    return terrain->GetWaterHeight(uint16_t((x - cellX * kCellSize) / kWaterCellSize),
                                   uint16_t((y - cellY * kCellSize) / kWaterCellSize), height);
}

// Looks the position up in the 3 x 3 window, measured from the corner of the centre terrain.
// Outside the window, or without a terrain, the answer is white, which leaves a colour unchanged
// when multiplied.
uint32_t CMapOutdoor::GetShadowMapColor(float x, float y)
{
    y = std::fabs(y);
    float dx = x - float(m_lCurCoordStartX);
    float dy = y - float(m_lCurCoordStartY);
    // Gives the column or row and also shifts the value to be relative to that terrain: -600 gives
    // 0 and becomes 25000. A value that is not a number fails the comparisons and ends at -1.
    auto range = [](float* v) -> int {
        if (*v >= -float(kCellSize) && *v < 0.0f)
        {
            *v += float(kCellSize);
            return 0;
        }
        if (*v >= 0.0f && *v < float(kCellSize))
            return 1;
        if (*v >= float(kCellSize) && *v < 2.0f * float(kCellSize))
        {
            *v -= float(kCellSize);
            return 2;
        }
        return -1;
    };
    // Must run before the colour is read, since these calls bring dx and dy into the terrain's own
    // range.
    const int column = range(&dx);
    const int row = range(&dy);
    CTerrain* terrain = nullptr;
    if (column < 0 || row < 0 || !GetTerrainPointer(uint8_t(column + 3 * row), &terrain))
        return 0xFFFFFFFF;
    return terrain->GetShadowMapColor(dx, dy);
}
