/*
 * Tests a ray against triangles, meshes, boxes, spheres and cylinders. The mesh, triangle list and
 * box forms transform their vertices by the world matrix and end in IntersectTriangle, which
 * writes the hit position and distance; the box form goes through the indexed mesh test. Spheres
 * and cylinders are solved as quadratics and give only a yes or no. The overloads without a ray
 * pass on the shared pick ray, so that ray must have been set beforehand.
 */
#include "graphics/GraphicCollisionObject.h"

#include "base/LogFile.h"

#include <cmath>
#include <cstring>

namespace
{
// Twelve triangles, two for each face. The corner numbers follow the bit scheme in IntersectCube,
// so the two have to change together.
const uint16_t kCubeIndices[36] = {0, 1, 2, 1, 3, 2, 2, 0, 6, 0, 4, 6, 0, 1, 4, 1, 5, 4,
                                   1, 3, 5, 3, 7, 5, 3, 2, 7, 2, 6, 7, 4, 5, 6, 5, 7, 6};

D3DXVECTOR3 ReadPosition(const void* vertices, uint32_t stride, uint32_t index)
{
    float p[3];
    // Copying the bytes avoids any alignment demand on the vertex data; the position must be the
    // first three floats of each vertex.
    std::memcpy(p, static_cast<const uint8_t*>(vertices) + size_t(index) * stride, sizeof(p));
    return {p[0], p[1], p[2]};
}

float Dot(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return D3DXVec3Dot(&a, &b);
}
D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 r;
    D3DXVec3Cross(&r, &a, &b);
    return r;
}

// The pick ray lives on the screen; the collision object reads it from the shared state.
struct PickRay : CGraphicBase
{
    // Deriving from CGraphicBase is what gives access to its protected ray members.
    static const D3DXVECTOR3& Origin() { return ms_pickRayOrigin; }
    static const D3DXVECTOR3& Direction() { return ms_pickRayDirection; }
};
} // namespace

// Solves for the hit with barycentric coordinates u and w, both kept scaled by det so that misses
// are rejected before the division. With corners (0,0,0), (1,0,0), (0,1,0), origin (0.25,0.25,1)
// and direction (0,0,-1), det is 1, u and w are 0.25 and the distance is 1. The outputs are
// written only on a hit.
bool CGraphicCollisionObject::IntersectTriangle(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction,
                                                const D3DXVECTOR3& k0, const D3DXVECTOR3& k1, const D3DXVECTOR3& k2,
                                                float* hitX, float* hitY, float* distance)
{
    const D3DXVECTOR3 e1 = k1 - k0, e2 = k2 - k0;
    const D3DXVECTOR3 pv = Cross(direction, e2);
    float det = Dot(e1, pv);
    D3DXVECTOR3 tv;
    if (det > 0.0f)
        tv = origin - k0;
    else
    {
        // Flipping tv together with det keeps the signs of u, w and the distance right for a
        // triangle seen from its other side.
        tv = k0 - origin;
        det = -det;
    }
    // Rejects rays nearly parallel to the triangle. As det also grows with the triangle's size and
    // the direction's length, very small triangles can fail here too.
    if (det < 0.0001f)
        return false;
    const float u = Dot(tv, pv);
    if (u < 0.0f || u > det)
        return false;
    const D3DXVECTOR3 qv = Cross(tv, e1);
    const float w = Dot(direction, qv);
    if (w < 0.0f || u + w > det)
        return false;
    const float f = 1.0f / det;
    *hitX = k0.x + (u * f) * e1.x + (w * f) * e2.x;
    *hitY = k0.y + (u * f) * e1.y + (w * f) * e2.y;
    *distance = Dot(e2, qv) * f;
    return true;
}

bool CGraphicCollisionObject::IntersectIndexedMesh(const D3DXMATRIX& world, const void* vertices, uint32_t stride,
                                                   uint32_t vertexCount, const void* indices, uint32_t indexCount,
                                                   const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* hitX,
                                                   float* hitY, float* distance)
{
    if (vertexCount > kMaxMeshVertices)
    {
        Tracef("The vertex count of mesh which is worked collision detection is too much : %d / %d", int(vertexCount),
               int(kMaxMeshVertices));
        return false;
    }
    // Vertices are transformed once up front, because several triangles may share one.
    for (uint32_t i = 0; i < vertexCount; ++i)
    {
        const D3DXVECTOR3 p = ReadPosition(vertices, stride, i);
        D3DXVec3TransformCoord(&ms_scratch[i], &p, &world);
    }
    ms_scratchCount = vertexCount;
    const auto* idx = static_cast<const uint16_t*>(indices);
    for (uint32_t t = 0; t < indexCount / 3; ++t)
    {
        const uint16_t a = idx[t * 3], b = idx[t * 3 + 1], c = idx[t * 3 + 2];
        // An index past the vertices would read outside the scratch array: such a triangle is skipped.
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        if (IntersectTriangle(origin, direction, ms_scratch[a], ms_scratch[b], ms_scratch[c], hitX, hitY, distance))
            return true;
    }
    return false;
}

bool CGraphicCollisionObject::IntersectTriangleList(const D3DXMATRIX& world, const void* vertices, uint32_t stride,
                                                    uint32_t vertexCount, const D3DXVECTOR3& origin,
                                                    const D3DXVECTOR3& direction, float* hitX, float* hitY,
                                                    float* distance)
{
    // Leftover vertices are ignored: 7 vertices give two triangles. Nothing is cached here, so the
    // mesh vertex limit does not apply.
    for (uint32_t i = 0; i + 2 < vertexCount; i += 3)
    {
        D3DXVECTOR3 k[3];
        for (uint32_t j = 0; j < 3; ++j)
        {
            const D3DXVECTOR3 p = ReadPosition(vertices, stride, i + j);
            D3DXVec3TransformCoord(&k[j], &p, &world);
        }
        if (IntersectTriangle(origin, direction, k[0], k[1], k[2], hitX, hitY, distance))
            return true;
    }
    return false;
}

bool CGraphicCollisionObject::IntersectCube(const D3DXMATRIX& world, float minX, float minY, float minZ, float maxX,
                                            float maxY, float maxZ, const D3DXVECTOR3& origin,
                                            const D3DXVECTOR3& direction, float* hitX, float* hitY, float* distance)
{
    float corners[8][3];
    for (int i = 0; i < 8; ++i)
    {
        // Bits 0, 1 and 2 of the corner number choose max over min for x, y and z; corner 5 is
        // (maxX, minY, maxZ).
        corners[i][0] = (i & 1) ? maxX : minX;
        corners[i][1] = (i & 2) ? maxY : minY;
        corners[i][2] = (i & 4) ? maxZ : minZ;
    }
    // The first triangle hit in table order supplies the result, so the distance may belong to the
    // far side of the box.
    return IntersectIndexedMesh(world, corners, 12, 8, kCubeIndices, 36, origin, direction, hitX, hitY, distance);
}

bool CGraphicCollisionObject::IntersectCube(const D3DXMATRIX& world, const float bounds[6], float* hitX, float* hitY,
                                            float* distance)
{
    return IntersectCube(world, bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], PickRay::Origin(),
                         PickRay::Direction(), hitX, hitY, distance);
}

bool CGraphicCollisionObject::IntersectSphere(const D3DXVECTOR3& centre, float radius, const D3DXVECTOR3& origin,
                                              const D3DXVECTOR3& direction)
{
    const D3DXVECTOR3 w = origin - centre;
    const float b = 2.0f * Dot(direction, w);
    // This is the discriminant of the ray-sphere quadratic. Touching counts: radius 1 at the
    // origin, a ray from (0,1,-5) along (0,0,1) gives 100 - 4 * 25 = 0, a hit. The direction need
    // not be normalised.
    return b * b - 4.0f * Dot(direction, direction) * (Dot(w, w) - radius * radius) >= 0.0f;
}

bool CGraphicCollisionObject::IntersectSphere(const D3DXVECTOR3& centre, float radius)
{
    return IntersectSphere(centre, radius, PickRay::Origin(), PickRay::Direction());
}

// The cylinder stands along z, from bottom.z up to bottom.z + height. The quadratic uses x and y
// only, and the heights of its two solutions then decide.
bool CGraphicCollisionObject::IntersectCylinder(const D3DXVECTOR3& bottom, float radius, float height,
                                                const D3DXVECTOR3& origin, const D3DXVECTOR3& direction)
{
    const D3DXVECTOR3 d = origin - bottom;
    const float qa = direction.x * direction.x + direction.y * direction.y;
    const float qb = 2.0f * (direction.x * d.x + direction.y * d.y);
    const float qc = d.x * d.x + d.y * d.y - radius * radius;
    const float disc = qb * qb - 4.0f * qa * qc;
    // A ray that only touches the side is a miss, and so is one parallel to z, for which the
    // divisions below would be by zero.
    if (disc <= 0.0f || qa == 0.0f)
        return false;
    const float root = std::sqrt(disc);
    const float z1 = ((root - qb) / (2.0f * qa)) * direction.z + d.z;
    const float z2 = ((-qb - root) / (2.0f * qa)) * direction.z + d.z;
    if ((z1 > 0.0f && z1 <= height) || (z2 > 0.0f && z2 <= height))
        return true;
    // Neither crossing lies within the height here, so opposite signs mean the line enters below
    // the base and leaves above the top. With height 10, crossings at -3 and 12 hit, while 11 and
    // 12 miss.
    return z1 * z2 < 0.0f;
}

bool CGraphicCollisionObject::IntersectCylinder(const D3DXVECTOR3& bottom, float radius, float height)
{
    return IntersectCylinder(bottom, radius, height, PickRay::Origin(), PickRay::Direction());
}
