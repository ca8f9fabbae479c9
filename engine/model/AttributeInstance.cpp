/*
 * Places one model's height triangles in the world and answers height and picking queries on them.
 * SetObjectPointer comes first and SetMatrix second, because SetMatrix stores a transformed copy
 * of every vertex and the queries read only that copy. Until then they find nothing, and later
 * changes to the data show only after another SetMatrix. Instances come from one shared pool:
 * CreateSystem sets it up, New and Delete take and return instances, DestroySystem ends it.
 */
#include "model/AttributeInstance.h"

#include <algorithm>

namespace
{
float Cross2D(float ax, float ay, float bx, float by)
{
    return ax * by - ay * bx;
}

bool BeyondAll(float value, float a, float b, float c)
{
    // The comparisons are strict, so a value equal to one corner's is not beyond.
    return (value < a && value < b && value < c) || (value > a && value > b && value > c);
}

// Inside test in x-y that also takes points lying on the line of an edge, as long as they are
// not beyond all three corners on either axis.
bool IsInTriangle2D(const D3DXVECTOR3& k0, const D3DXVECTOR3& k1, const D3DXVECTOR3& k2, float x, float y)
{
    // Each cross product's sign tells on which side of one edge the point lies; o is already
    // multiplied by l. For corners (0,0), (4,0), (0,4) and point (1,1), l is 4, m is 4 and o is 8
    // * 4 = 32, so it is inside.
    const float l = Cross2D(k1.x - k0.x, k1.y - k0.y, x - k0.x, y - k0.y);
    const float m = Cross2D(k0.x - k2.x, k0.y - k2.y, x - k2.x, y - k2.y);
    const float o = Cross2D(k2.x - k1.x, k2.y - k1.y, x - k1.x, y - k1.y) * l;
    if (o > 0.0f && m * l > 0.0f)
        return true;
    // No product is zero but the signs differ: outside. A zero means the point is on an edge's
    // line, as (2,0) is above, and the corner ranges decide; (6,0) fails there.
    if (o * m != 0.0f)
        return false;
    return !BeyondAll(x, k0.x, k1.x, k2.x) && !BeyondAll(y, k0.y, k1.y, k2.y);
}

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 r;
    D3DXVec3Cross(&r, &a, &b);
    return r;
}

float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return D3DXVec3Dot(&a, &b);
}

// The point on or inside the triangle where the line meets its plane.
bool IntersectTrianglePlane(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, const D3DXVECTOR3& k0,
                            const D3DXVECTOR3& k1, const D3DXVECTOR3& k2, D3DXVECTOR3& point)
{
    const D3DXVECTOR3 normal = Cross(k1 - k0, k2 - k0);
    const float along = Dot(normal, direction);
    // Zero for a line parallel to the plane and for a triangle without area.
    if (along == 0.0f)
        return false;
    // The normal's length cancels out, so it needs no normalizing. From height 10 with direction
    // (0, 0, -2), a triangle at height 0 gives t = 5. Negative t is accepted too.
    const float t = Dot(normal, k0 - origin) / along;
    point = origin + direction * t;
    const D3DXVECTOR3* corners[3] = {&k0, &k1, &k2};
    for (int i = 0; i < 3; ++i)
    {
        const D3DXVECTOR3& a = *corners[i];
        const D3DXVECTOR3& b = *corners[(i + 1) % 3];
        // The normal comes from the same corner order as the edges, so either winding works; a
        // point on an edge gives 0 and passes.
        if (Dot(Cross(b - a, point - a), normal) < 0.0f)
            return false;
    }
    return true;
}
} // namespace

CAttributeInstance::CAttributeInstance()
{
    D3DXMatrixIdentity(&m_world);
}

CAttributeInstance* CAttributeInstance::New()
{
    return ms_pool.Alloc();
}

void CAttributeInstance::Delete(CAttributeInstance* instance)
{
    if (!instance)
        return;
    // Cleared before it goes back, so a pooled instance keeps no triangles and no data pointer.
    instance->Clear();
    ms_pool.Free(instance);
}

void CAttributeInstance::CreateSystem(uint32_t capacity)
{
    ms_pool.Create(capacity);
}

void CAttributeInstance::DestroySystem()
{
    ms_pool.Destroy();
}

void CAttributeInstance::Clear()
{
    m_radius = 0.0f;
    D3DXMatrixIdentity(&m_world);
    m_worldHeightData.clear();
    m_data.Clear();
}

void CAttributeInstance::SetObjectPointer(CAttributeData* data)
{
    // This also resets the matrix, so one set earlier is lost and SetMatrix has to follow.
    Clear();
    m_data.SetPointer(data);
}

void CAttributeInstance::SetMatrix(const D3DXMATRIX& world)
{
    m_world = world;
    // Emptied before the data check, so an instance without data cannot answer from old triangles.
    m_worldHeightData.clear();
    if (!m_data)
        return;
    m_radius = m_data->GetMaximizeRadius();
    const uint32_t count = m_data->GetHeightDataCount();
    m_worldHeightData.resize(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const CAttributeData::THeightData* height = nullptr;
        m_data->GetHeightDataPointer(i, &height);
        std::vector<D3DXVECTOR3>& out = m_worldHeightData[i];
        out.resize(height->vertices.size());
        for (std::size_t v = 0; v < out.size(); ++v)
            D3DXVec3TransformCoord(&out[v], &height->vertices[v], &m_world);
    }
}

// z is input and output: the result is the highest of the passed value and the floors found, so it
// must be set before the call. With z = 100, floors at 80 and 150 give 150; a floor at 80 alone
// leaves 100 and still returns true.
bool CAttributeInstance::GetHeight(float x, float y, float* z) const
{
    if (m_worldHeightData.empty())
        return false;
    // The caller's y is in map convention, while the triangles are in world space.
    const float worldY = -y;
    const float dx = x - m_world._41;
    const float dy = worldY - m_world._42;
    if (dx * dx + dy * dy > m_radius * m_radius)
        return false;

    bool found = false;
    for (const std::vector<D3DXVECTOR3>& triangles : m_worldHeightData)
    {
        // Written as i + 2 because size() - 2 would wrap for short lists. One or two leftover
        // vertices are skipped.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        {
            const D3DXVECTOR3& k0 = triangles[i];
            const D3DXVECTOR3& k1 = triangles[i + 1];
            const D3DXVECTOR3& k2 = triangles[i + 2];
            if (BeyondAll(x, k0.x, k1.x, k2.x) || BeyondAll(worldY, k0.y, k1.y, k2.y))
                continue;
            if (!IsInTriangle2D(k0, k1, k2, x, worldY))
                continue;
            D3DXVECTOR3 normal = Cross(k1 - k0, k2 - k0);
            D3DXVec3Normalize(&normal, &normal);
            // A vertical triangle has no single height at a point and would divide by zero below.
            if (normal.z == 0.0f)
                continue;
            // Solves the plane equation for z. Corners (0,0,0), (4,0,4), (0,4,0) rise with x, so
            // (1,1) gives 1.
            const float height = (Dot(normal, k0) - (normal.x * x + normal.y * worldY)) / normal.z;
            *z = std::max(*z, height);
            found = true;
        }
    }
    return found;
}

bool CAttributeInstance::GetPickingPoint(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x,
                                         float* y) const
{
    bool found = false;
    float nearest = 0.0f;
    D3DXVECTOR3 best;
    for (const std::vector<D3DXVECTOR3>& triangles : m_worldHeightData)
    {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        {
            D3DXVECTOR3 point;
            if (!IntersectTrianglePlane(origin, direction, triangles[i], triangles[i + 1], triangles[i + 2], point))
                continue;
            const float dx = point.x - origin.x;
            const float dy = point.y - origin.y;
            const float distance = dx * dx + dy * dy;
            // Nearest is measured in x-y only, as a squared distance. On a tie the earlier
            // triangle stays, so for a vertical line the first one hit wins, whatever its height.
            if (found && distance >= nearest)
                continue;
            found = true;
            nearest = distance;
            best = point;
        }
    }
    // A miss leaves x and y untouched. A hit gives y in world convention, without GetHeight's sign
    // change.
    if (!found)
        return false;
    *x = best.x;
    *y = best.y;
    return true;
}

const char* CAttributeInstance::GetDataFileName() const
{
    return m_data ? m_data->GetFileName() : "";
}
