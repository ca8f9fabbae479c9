/*
 * Builds collision shapes from records placed by a world matrix and tests a moving sphere against
 * them. BuildCollisionInstance takes an object from the pool of its class and fills it with
 * world-space data; the tests, the push-back vectors and the debug drawing then read that data. A
 * test gets the sphere's last and current position, so a step can hit a shape and can be judged as
 * moving closer or away. An instance goes back to its pool through its own Destroy().
 */
#include "graphics/CollisionInstances.h"

#include "base/DynamicPool.h"
#include "base/SegmentClosestPoints.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// One pool for each shape class, so Destroy() must free into the pool of its own type. Box and
// AABB records share g_aabbPool.
CDynamicPool<CSphereCollisionInstance> g_spherePool;
CDynamicPool<CCylinderCollisionInstance> g_cylinderPool;
CDynamicPool<CAABBCollisionInstance> g_aabbPool;
CDynamicPool<COBBCollisionInstance> g_obbPool;
CDynamicPool<CPlaneCollisionInstance> g_planePool;

// A long step is tested at intermediate positions; this bounds their number for absurd inputs.
constexpr int64_t kMaxApproachSteps = 100000;

glm::vec3 ToGlm(const D3DXVECTOR3& v)
{
    return {v.x, v.y, v.z};
}
D3DXVECTOR3 ToD3DX(const glm::vec3& v)
{
    return {v.x, v.y, v.z};
}

// Treats p as a point, so the matrix's translation applies too.
glm::vec3 Transform(const glm::vec3& p, const D3DXMATRIX& m)
{
    const D3DXVECTOR3 in = ToD3DX(p);
    D3DXVECTOR3 out;
    D3DXVec3TransformCoord(&out, &in, &m);
    return ToGlm(out);
}

// Leaves out z, so falling or climbing alone does not count as coming closer.
float HorizontalDistance2(const glm::vec3& a, const glm::vec3& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float Length2(const glm::vec3& v)
{
    return glm::dot(v, v);
}

// Push-back shared by spheres and cylinders (S the shape's radius; for the cylinder w.z is 0).
glm::vec3 RoundAdjust(glm::vec3 w, const SMovingSphere& s, float shapeRadius)
{
    const float reach = s.radius + shapeRadius;
    // The squares are compared to save a root; a sphere that does not overlap the shape needs no
    // push.
    if (Length2(w) >= reach * reach)
        return glm::vec3(0.0f);
    const glm::vec3 m = s.position - s.lastPosition;
    // The push runs along this horizontal vector at right angles to the step, so the sphere slides
    // sideways. A step without horizontal movement makes it zero, and the push with it.
    const glm::vec3 k(m.y, -m.x, 0.0f);
    const float b = -glm::dot(w, k);
    const float d = b * b - 4.0f * (reach * reach - Length2(w));
    if (d <= 0.0f)
        return glm::vec3(0.0f);
    const float e = std::sqrt(d);
    const float t1 = (-b - e) / 2.0f, t2 = (e - b) / 2.0f;
    // Takes the root of smaller magnitude, which is the shorter push.
    const float t = std::fabs(t2) >= std::fabs(t1) ? t1 : t2;
    return (t / 2.0f) * k;
}

// Circle against rectangle, with height ignored: the point is clamped to the rectangle and the gap
// compared with r. For a box from 0 to 10 in x and y, the point (12, 5) has a gap of 2, so it hits
// from radius 2 upwards.
bool HorizontalHit(const glm::vec3& p, const glm::vec3& min, const glm::vec3& max, float r)
{
    const float kx = std::clamp(p.x, min.x, max.x), ky = std::clamp(p.y, min.y, max.y);
    return r * r >= (kx - p.x) * (kx - p.x) + (ky - p.y) * (ky - p.y);
}

void SetWhiteTextureFactor()
{
    CStateManager::Instance().SetRenderState(D3DRS_TEXTUREFACTOR, 0xFFFFFFFFu);
}
} // namespace

// The meaning of dimensions depends on the type: full sizes for a plane, half sizes for AABB and
// OBB, radius first for a sphere and radius then height for a cylinder. An unknown type gives
// null, so callers have to check.
CBaseCollisionInstance* CBaseCollisionInstance::BuildCollisionInstance(const SCollisionShapeRecord& record,
                                                                       const D3DXMATRIX& world)
{
    const glm::vec3 p(record.position[0], record.position[1], record.position[2]);
    const glm::vec3 d(record.dimensions[0], record.dimensions[1], record.dimensions[2]);
    switch (record.type)
    {
    case COLLISION_SHAPE_PLANE: {
        CPlaneCollisionInstance* plane = g_planePool.Alloc();
        CPlaneCollisionInstance::TData& data = plane->GetData();
        data.position = Transform(p, world);
        D3DXMATRIX r, t;
        const D3DXQUATERNION q(record.rotation[0], record.rotation[1], record.rotation[2], record.rotation[3]);
        D3DXMatrixRotationQuaternion(&r, &q);
        D3DXMatrixTranslation(&t, p.x, p.y, p.z);
        // With row vectors the leftmost matrix acts first: the plane is turned about its own
        // centre, moved to its position, then placed in the world.
        const D3DXMATRIX rtw = r * t * world;
        const float hx = d.x * 0.5f, hy = d.y * 0.5f;
        // Corners 0 and 3 lie opposite each other. The edge normals below and TestCollision depend
        // on this order.
        const glm::vec3 local[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {-hx, hy, 0}, {hx, hy, 0}};
        for (int i = 0; i < 4; ++i)
            data.corners[i] = Transform(local[i], rtw);
        const glm::vec3* c = data.corners;
        // Edges are normalized, so both plane dimensions must be non-zero.
        const glm::vec3 e1 = glm::normalize(c[1] - c[0]), e2 = glm::normalize(c[2] - c[0]);
        const glm::vec3 e3 = glm::normalize(c[1] - c[3]), e4 = glm::normalize(c[2] - c[3]);
        data.normal = glm::normalize(glm::cross(e1, e2));
        // The cross products are ordered so that all four normals point into the rectangle. The
        // first two belong to the edges meeting at corner 0, the last two to those meeting at
        // corner 3.
        data.edgeNormals[0] = glm::cross(data.normal, e1);
        data.edgeNormals[1] = glm::cross(e2, data.normal);
        data.edgeNormals[2] = glm::cross(e3, data.normal);
        data.edgeNormals[3] = glm::cross(data.normal, e4);
        return plane;
    }
    case COLLISION_SHAPE_BOX: {
        CAABBCollisionInstance* box = g_aabbPool.Alloc();
        // The y extent comes from the third dimension and the z extent from the second, which is
        // not halved: dimensions 4, 3, 2 give a box of 4 by 2 by 6.
        const glm::vec3 half(d.x * 0.5f, d.z * 0.5f, d.y);
        box->GetData().min = Transform(p - half, world);
        box->GetData().max = Transform(p + half, world);
        return box;
    }
    case COLLISION_SHAPE_SPHERE: {
        CSphereCollisionInstance* sphere = g_spherePool.Alloc();
        sphere->GetData().center = Transform(p, world);
        sphere->GetData().radius = d.x;
        return sphere;
    }
    case COLLISION_SHAPE_CYLINDER: {
        CCylinderCollisionInstance* cylinder = g_cylinderPool.Alloc();
        cylinder->GetData().bottom = Transform(p, world);
        cylinder->GetData().radius = d.x;
        cylinder->GetData().height = d.y;
        return cylinder;
    }
    case COLLISION_SHAPE_AABB: {
        CAABBCollisionInstance* box = g_aabbPool.Alloc();
        box->GetData().min = Transform(p - d, world);
        box->GetData().max = Transform(p + d, world);
        return box;
    }
    case COLLISION_SHAPE_OBB: {
        COBBCollisionInstance* box = g_obbPool.Alloc();
        // Only the centre is carried into the world; min and max stay unrotated around it, and the
        // turn is kept apart in orientation.
        const glm::vec3 center = (Transform(p - d, world) + Transform(p + d, world)) * 0.5f;
        box->GetData().min = center - d;
        box->GetData().max = center + d;
        D3DXMATRIX orientation = world;
        // Without its translation the matrix only turns, as TestCollision applies it to offsets
        // from the box centre.
        orientation._41 = orientation._42 = orientation._43 = 0.0f;
        orientation._44 = 1.0f;
        // The raw copy makes D3DX rows into glm columns, so matrix times vector in glm gives the
        // same result as vector times matrix in D3DX.
        std::memcpy(&box->GetData().orientation[0][0], &orientation.m[0][0], sizeof(float) * 16);
        return box;
    }
    default: return nullptr;
    }
}

void CBaseCollisionInstance::DestroySystem()
{
    g_spherePool.Destroy();
    g_cylinderPool.Destroy();
    g_aabbPool.Destroy();
    g_obbPool.Destroy();
    g_planePool.Destroy();
}

// Sphere.

bool CSphereCollisionInstance::TestCollision(const SMovingSphere& s) const
{
    const glm::vec3 m = s.position - s.lastPosition;
    const glm::vec3 w = m_data.center - s.lastPosition;
    // Projection of the centre on the step, scaled by the step's squared length. Up to 0 the start
    // is nearest, from Length2(m) on the end, and in between the distance to the line counts. A
    // sphere at rest gives 0 and takes the first branch, so the division below never sees a zero
    // step.
    const float t = glm::dot(w, m);
    float distance2;
    if (t <= 0.0f)
        distance2 = Length2(w);
    else if (t >= Length2(m))
        distance2 = Length2(m_data.center - s.position);
    else
        distance2 = Length2(glm::cross(w, m)) / Length2(m);
    const float reach = s.radius + m_data.radius;
    return reach * reach > distance2;
}

bool CSphereCollisionInstance::TestApproachCollision(const SMovingSphere& s) const
{
    // Requires the step to end horizontally nearer to the centre than it began, so a sphere that
    // already overlaps can still move away.
    return TestCollision(s) &&
           HorizontalDistance2(s.lastPosition, m_data.center) > HorizontalDistance2(s.position, m_data.center);
}

glm::vec3 CSphereCollisionInstance::GetAdjustVector(const SMovingSphere& s) const
{
    return RoundAdjust(s.position - m_data.center, s, m_data.radius);
}

void CSphereCollisionInstance::Render(uint32_t fillMode)
{
    SetWhiteTextureFactor();
    CScreen::RenderSphere(nullptr, m_data.center.x, m_data.center.y, m_data.center.z, m_data.radius, fillMode);
}

void CSphereCollisionInstance::Destroy()
{
    g_spherePool.Free(this);
}

// Cylinder.

bool CCylinderCollisionInstance::TestAt(const glm::vec3& position, const glm::vec3& lastPosition, float r) const
{
    const glm::vec3& o = m_data.bottom;
    // Sorts out by height first, using the current position; a sphere wholly above or below the
    // cylinder cannot hit, wherever the step began.
    if (o.z > position.z + r || position.z - r > o.z + m_data.height)
        return false;
    glm::vec3 onAxis, onPath;
    // The cylinder's axis and the sphere's path are both segments, so their closest points decide
    // the hit for the whole step at once.
    SegmentToSegmentClosestPoints(o, o + glm::vec3(0, 0, m_data.height), lastPosition, position, onAxis, onPath);
    const float reach = m_data.radius + r;
    return reach * reach >= Length2(onAxis - onPath);
}

bool CCylinderCollisionInstance::TestCollision(const SMovingSphere& s) const
{
    return TestAt(s.position, s.lastPosition, s.radius);
}

bool CCylinderCollisionInstance::TestApproachCollision(const SMovingSphere& s) const
{
    if (TestCollision(s) &&
        HorizontalDistance2(s.lastPosition, m_data.bottom) > HorizontalDistance2(s.position, m_data.bottom))
        return true;
    // A long step can pass the axis and end farther away than it began, which the comparison above
    // rejects, so positions along the step are tested one by one.
    const glm::vec3 m = s.position - s.lastPosition;
    const float length = std::sqrt(Length2(m));
    // The radius is a divisor below, and steps shorter than the sphere's diameter need no
    // sampling.
    if (s.radius <= 0.0001f || length < 2.0f * s.radius)
        return false;
    // Spaces the samples half a radius apart: length 200 with radius 50 gives 8 samples, 25 apart,
    // the last one at the end of the step.
    const int64_t n = std::min<int64_t>(int64_t(2.0f * length / s.radius), kMaxApproachSteps);
    for (int64_t i = 1; i <= n; ++i)
    {
        const glm::vec3 at = s.lastPosition + m * (float(i) / float(n));
        if (TestAt(at, at, s.radius))
            return true;
    }
    return false;
}

glm::vec3 CCylinderCollisionInstance::GetAdjustVector(const SMovingSphere& s) const
{
    glm::vec3 w = s.position - m_data.bottom;
    w.z = 0.0f;
    return RoundAdjust(w, s, m_data.radius);
}

void CCylinderCollisionInstance::Render(uint32_t fillMode)
{
    SetWhiteTextureFactor();
    // The data keeps the bottom point, while the z passed here is the middle of the height.
    CScreen::RenderCylinder(nullptr, m_data.bottom.x, m_data.bottom.y, m_data.bottom.z + m_data.height / 2.0f,
                            m_data.radius, m_data.height, fillMode);
}

void CCylinderCollisionInstance::Destroy()
{
    g_cylinderPool.Free(this);
}

// Axis-aligned box.

bool CAABBCollisionInstance::TestCollision(const SMovingSphere& s) const
{
    auto test = [this, &s](const glm::vec3& p) {
        const bool inside = p.x > m_data.min.x && p.x < m_data.max.x && p.y > m_data.min.y && p.y < m_data.max.y &&
                            p.z > m_data.min.z && p.z < m_data.max.z;
        return inside || HorizontalHit(p, m_data.min, m_data.max, s.radius);
    };
    // Either end of the step is enough, so a sphere that starts at the box still hits when its new
    // position is clear of it.
    return test(s.position) || test(s.lastPosition);
}

bool CAABBCollisionInstance::TestApproachCollision(const SMovingSphere& s) const
{
    // Unlike the round shapes and the plane, no distances are compared, so a step leading away
    // from the box also counts while one end touches it.
    return HorizontalHit(s.position, m_data.min, m_data.max, s.radius) ||
           HorizontalHit(s.lastPosition, m_data.min, m_data.max, s.radius);
}

void CAABBCollisionInstance::Render(uint32_t)
{
    SetWhiteTextureFactor();
    CScreen::RenderCube(m_data.min.x, m_data.min.y, m_data.min.z, m_data.max.x, m_data.max.y, m_data.max.z);
}

void CAABBCollisionInstance::Destroy()
{
    g_aabbPool.Free(this);
}

// Oriented box.

bool COBBCollisionInstance::TestCollision(const SMovingSphere& s) const
{
    const glm::vec3 o = (m_data.min + m_data.max) * 0.5f;
    auto test = [this, &o, &s](const glm::vec3& p) {
        // The offset from the centre is turned, not the position itself, because orientation holds
        // no translation; the centre is added back before the comparison with the unrotated min
        // and max.
        const glm::vec4 v = m_data.orientation * glm::vec4(p - o, 1.0f);
        const glm::vec3 turned = o + glm::vec3(v) / v.w;
        return HorizontalHit(turned, m_data.min, m_data.max, s.radius);
    };
    return test(s.position) || test(s.lastPosition);
}

void COBBCollisionInstance::Render(uint32_t)
{
    SetWhiteTextureFactor();
    D3DXMATRIX orientation;
    std::memcpy(&orientation.m[0][0], &m_data.orientation[0][0], sizeof(float) * 16);
    CScreen::RenderOrientedBox(ToD3DX(m_data.min), ToD3DX(m_data.max), orientation);
}

void COBBCollisionInstance::Destroy()
{
    g_obbPool.Free(this);
}

// Bounded plane.

bool CPlaneCollisionInstance::TestCollision(const SMovingSphere& s) const
{
    const float r = s.radius;
    // Signed distances of the new and the old position from the plane; opposite signs mean that
    // the step went through it.
    const float dp = glm::dot(s.position - m_data.position, m_data.normal);
    const float dq = glm::dot(s.lastPosition - m_data.position, m_data.normal);
    const bool crosses = (dp > 0.0f && dq < 0.0f) || (dp < 0.0f && dq > 0.0f);
    if (!crosses && !(dp >= -r && dp <= r))
        return false;
    const glm::vec3& p = s.position;
    const glm::vec3* c = m_data.corners;
    const glm::vec3* u = m_data.edgeNormals;
    // The normals point inwards, so a value above -r lets the sphere's centre lie up to one radius
    // outside an edge. The new position has to pass all four.
    return glm::dot(p - c[0], u[0]) > -r && glm::dot(p - c[0], u[1]) > -r && glm::dot(p - c[3], u[2]) > -r &&
           glm::dot(p - c[3], u[3]) > -r;
}

bool CPlaneCollisionInstance::TestApproachCollision(const SMovingSphere& s) const
{
    if (!TestCollision(s))
        return false;
    const float dp = glm::dot(s.position - m_data.position, m_data.normal);
    const float dq = glm::dot(s.lastPosition - m_data.position, m_data.normal);
    // Coming closer is measured along the normal, whichever side of the plane the sphere is on.
    return std::fabs(dq) > std::fabs(dp);
}

glm::vec3 CPlaneCollisionInstance::GetAdjustVector(const SMovingSphere& s) const
{
    const glm::vec3 m = s.position - s.lastPosition;
    const float along = glm::dot(m, m_data.normal);
    // A step almost parallel to the plane has no usable crossing point, and the division below
    // would blow up.
    if (along >= -0.0001f && along <= 0.0001f)
        return glm::vec3(0.0f);
    // t * m takes the sphere back along its step onto the plane, and the radius term lifts it off
    // on the side it came from. With the plane at z 0, normal (0,0,1), radius 5 and a step from z
    // 10 to -10, t is -0.5 and the push is 10 + 5 = 15, which leaves it at z 5.
    const float t = -glm::dot(s.position - m_data.position, m_data.normal) / along;
    return along >= 0.0f ? t * m - s.radius * m_data.normal : t * m + s.radius * m_data.normal;
}

void CPlaneCollisionInstance::Render(uint32_t)
{
    const D3DXVECTOR3 corners[4] = {ToD3DX(m_data.corners[0]), ToD3DX(m_data.corners[1]), ToD3DX(m_data.corners[2]),
                                    ToD3DX(m_data.corners[3])};
    CScreen::RenderQuad(corners);
}

void CPlaneCollisionInstance::Destroy()
{
    g_planePool.Free(this);
}
