/*
 * Checks the ray tests of CGraphicCollisionObject against shapes whose hits can be worked out by
 * hand. Each call takes a ray as origin and direction; the triangle, mesh and cube tests also
 * return x, y and a distance t. The triangle, sphere and cylinder cases show that the whole line
 * counts, including the part behind the origin.
 */
#include "graphics/GraphicCollisionObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr float kEps = 1e-4f;

TEST(CollisionObject, TriangleIsTwoSidedAndReportsDistanceBehind)
{
    // A right triangle in the plane z = 0 with legs of 10, bounded by the line x + y = 10. The
    // point (1, 2) lies inside, while (8, 8) sums to 16 and lies outside.
    const D3DXVECTOR3 k0(0, 0, 0), k1(10, 0, 0), k2(0, 10, 0);
    float x, y, t;
    // From above and from below (the back face) the ray hits.
    ASSERT_TRUE(CGraphicCollisionObject::IntersectTriangle(D3DXVECTOR3(1, 2, 5), D3DXVECTOR3(0, 0, -1), k0, k1, k2, &x,
                                                           &y, &t));
    // The outputs are the hit position itself, not fractions along the edges, which would be 0.1
    // and 0.2 here.
    EXPECT_NEAR(x, 1.0f, kEps);
    EXPECT_NEAR(y, 2.0f, kEps);
    EXPECT_NEAR(t, 5.0f, kEps);
    ASSERT_TRUE(CGraphicCollisionObject::IntersectTriangle(D3DXVECTOR3(1, 2, -5), D3DXVECTOR3(0, 0, 1), k0, k1, k2, &x,
                                                           &y, &t));
    EXPECT_NEAR(t, 5.0f, kEps);
    // Behind the origin: still a hit, with a negative distance.
    ASSERT_TRUE(
        CGraphicCollisionObject::IntersectTriangle(D3DXVECTOR3(1, 2, 5), D3DXVECTOR3(0, 0, 1), k0, k1, k2, &x, &y, &t));
    EXPECT_NEAR(t, -5.0f, kEps);
    // Parallel to the plane: never.
    EXPECT_FALSE(
        CGraphicCollisionObject::IntersectTriangle(D3DXVECTOR3(1, 2, 5), D3DXVECTOR3(1, 0, 0), k0, k1, k2, &x, &y, &t));
    // Outside the triangle.
    EXPECT_FALSE(CGraphicCollisionObject::IntersectTriangle(D3DXVECTOR3(8, 8, 5), D3DXVECTOR3(0, 0, -1), k0, k1, k2, &x,
                                                            &y, &t));
}

TEST(CollisionObject, MeshLimitIs1024Vertices)
{
    // Storage for 1025 vertices keeps both calls below within the array, so only the count passed
    // in differs. The first three form the triangle that the ray at (1, 1) hits.
    std::vector<float> vertices(1025 * 3, 0.0f);
    const float tri[9] = {0, 0, 0, 10, 0, 0, 0, 10, 0};
    std::copy(tri, tri + 9, vertices.begin());
    const uint16_t indices[3] = {0, 1, 2};
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    float x, y, t;
    const D3DXVECTOR3 o(1, 1, 5), d(0, 0, -1);
    EXPECT_FALSE(
        CGraphicCollisionObject::IntersectIndexedMesh(world, vertices.data(), 12, 1025, indices, 3, o, d, &x, &y, &t));
    EXPECT_TRUE(
        CGraphicCollisionObject::IntersectIndexedMesh(world, vertices.data(), 12, 1024, indices, 3, o, d, &x, &y, &t));
    // An index past the vertices is skipped instead of read.
    const uint16_t bad[3] = {0, 1, 4000};
    EXPECT_FALSE(
        CGraphicCollisionObject::IntersectIndexedMesh(world, vertices.data(), 12, 3, bad, 3, o, d, &x, &y, &t));
}

TEST(CollisionObject, CubeUsesTheWorldMatrix)
{
    D3DXMATRIX world;
    // Moves the cube to x from 99 to 101. The ray at x = 0 would hit if the matrix were ignored.
    D3DXMatrixTranslation(&world, 100, 0, 0);
    float x, y, t;
    EXPECT_TRUE(CGraphicCollisionObject::IntersectCube(world, -1, -1, -1, 1, 1, 1, D3DXVECTOR3(100, 0, 10),
                                                       D3DXVECTOR3(0, 0, -1), &x, &y, &t));
    EXPECT_FALSE(CGraphicCollisionObject::IntersectCube(world, -1, -1, -1, 1, 1, 1, D3DXVECTOR3(0, 0, 10),
                                                        D3DXVECTOR3(0, 0, -1), &x, &y, &t));
}

TEST(CollisionObject, SphereAndCylinderTestTheWholeLine)
{
    // The sphere is centred 10 units behind the origin and still counts, as the ray is treated as
    // an endless line. The second sphere's centre is 5 from that line, beyond its radius of 1.
    EXPECT_TRUE(CGraphicCollisionObject::IntersectSphere(D3DXVECTOR3(0, 0, -10), 1, D3DXVECTOR3(0, 0, 0),
                                                         D3DXVECTOR3(0, 0, 1)));
    EXPECT_FALSE(CGraphicCollisionObject::IntersectSphere(D3DXVECTOR3(5, 0, -10), 1, D3DXVECTOR3(0, 0, 0),
                                                          D3DXVECTOR3(0, 0, 1)));
    // The cylinder stands on this point with radius 1 and height 5, so z = 2 is within it and z =
    // 7 is above. The vertical ray at the end runs along the axis and still returns false.
    const D3DXVECTOR3 bottom(0, 0, 0);
    // A horizontal ray through the cylinder's height, and one above it.
    EXPECT_TRUE(CGraphicCollisionObject::IntersectCylinder(bottom, 1, 5, D3DXVECTOR3(-10, 0, 2), D3DXVECTOR3(1, 0, 0)));
    EXPECT_FALSE(
        CGraphicCollisionObject::IntersectCylinder(bottom, 1, 5, D3DXVECTOR3(-10, 0, 7), D3DXVECTOR3(1, 0, 0)));
    // Behind the origin counts.
    EXPECT_TRUE(CGraphicCollisionObject::IntersectCylinder(bottom, 1, 5, D3DXVECTOR3(10, 0, 2), D3DXVECTOR3(1, 0, 0)));
    // A vertical ray has no horizontal part: no hit.
    EXPECT_FALSE(
        CGraphicCollisionObject::IntersectCylinder(bottom, 1, 5, D3DXVECTOR3(0, 0, 10), D3DXVECTOR3(0, 0, -1)));
}

} // namespace
