/*
 * Turns a view-projection matrix into six inward-facing planes plus a centre and radius, then
 * classifies spheres against them. BuildViewFrustum has to run first, as TestSphere reads what it
 * stored. TestSphere tries the cheap centre-and-radius rejection before it visits the planes.
 */
#include "graphics/Frustum.h"

#include <cmath>

void Frustum::BuildViewFrustum(const D3DXMATRIX& m, float nearDistance, float farDistance, float fovDegrees,
                               float aspect, const D3DXVECTOR3& eye, const D3DXVECTOR3& viewDirection)
{
    const float length = farDistance - nearDistance;
    const float h = std::tan(fovDegrees * 0.017453292f * 0.5f) * length;
    // The centre lies midway between near and far, which holds only if viewDirection has unit
    // length.
    m_centre = eye + viewDirection * (nearDistance + length * 0.5f);
    const D3DXVECTOR3 extent(h * aspect, h, length * 0.5f);
    m_radius = D3DXVec3Length(&extent);

    // With row vectors, each clip coordinate is the point dotted with one matrix column, so 0 <= z
    // and z <= w become column 3 and column 4 minus column 3.
    auto column = [&m](int c) { return Plane{m.m[0][c], m.m[1][c], m.m[2][c], m.m[3][c]}; };
    const Plane c1 = column(0), c2 = column(1), c3 = column(2), c4 = column(3);
    auto add = [](const Plane& p, const Plane& q, float s) {
        return Plane{p.a + s * q.a, p.b + s * q.b, p.c + s * q.c, p.d + s * q.d};
    };
    m_planes[0] = c3;                 // near
    m_planes[1] = add(c4, c3, -1.0f); // far
    m_planes[2] = add(c4, c1, 1.0f);  // left
    m_planes[3] = add(c4, c1, -1.0f); // right
    m_planes[4] = add(c4, c2, 1.0f);  // bottom
    m_planes[5] = add(c4, c2, -1.0f); // top
    for (Plane& p : m_planes)
    {
        // Unit normals make Distance directly comparable with a sphere's radius.
        const float len = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
        if (len > 0.0f)
            p = {p.a / len, p.b / len, p.c / len, p.d / len};
    }
    m_valid = true;
}

Frustum::EState Frustum::TestSphere(const D3DXVECTOR3& centre, float radius) const
{
    if (m_valid)
    {
        const D3DXVECTOR3 d = centre - m_centre;
        const float reach = radius + m_radius;
        if (D3DXVec3LengthSq(&d) > reach * reach)
            return VS_OUTSIDE;
    }
    bool partial = false;
    for (const Plane& p : m_planes)
    {
        const float distance = p.Distance(centre);
        if (distance <= -radius)
            return VS_OUTSIDE;
        // A later plane may still reject the sphere, so the loop goes on.
        if (distance <= radius)
            partial = true;
    }
    return partial ? VS_PARTIAL : VS_INSIDE;
}
