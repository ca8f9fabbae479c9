/*
 * Checks the geometry helpers used for collision: closest points of two lines, rotation by a
 * quaternion, and angles to matrix and back. The closest points are compared with hand-computed
 * cases, the rotations with the D3DX functions. ExpectNear compares vectors by component, since
 * the results carry rounding.
 */
#include "graphics/CollisionGeometry.h"

#include "platform/gfx/D3DX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace
{
void ExpectNear(const glm::vec3& a, const glm::vec3& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(CollisionGeometry, ClosestPointsOfLinesAndSegments)
{
    struct Case
    {
        const char* name;
        glm::vec3 a0, a1, b0, b1;
        // True treats the inputs as endless lines; false keeps the points within the segments.
        bool unclamped;
        glm::vec3 onA, onB;
        bool touching;
    };
    // The second and third cases share their inputs: the lines meet at x = 5, but clamped, A stops
    // at x = 1 and they no longer touch. Parallel segments have many closest pairs, and the one at
    // the start of B is expected.
    const Case cases[] = {
        {"crossing segments", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, false, {0, 0, 0}, {0, 0, 1}, false},
        {"lines meeting beyond the segments",
         {0, 0, 0},
         {1, 0, 0},
         {5, -1, 0},
         {5, 1, 0},
         true,
         {5, 0, 0},
         {5, 0, 0},
         true},
        {"the same segments clamped", {0, 0, 0}, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, false, {1, 0, 0}, {5, 0, 0}, false},
        {"a segment shorter than the tolerance",
         {2, 3, 0},
         {2, 3, 0.001f},
         {0, 0, 0},
         {10, 0, 0},
         false,
         {2, 3, 0},
         {2, 0, 0},
         false},
        {"parallel segments", {0, 0, 0}, {10, 0, 0}, {2, 1, 0}, {4, 1, 0}, false, {2, 0, 0}, {2, 1, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SClosestPoints points = GetClosestPointsOfLines(c.a0, c.a1, c.b0, c.b1, c.unclamped, 0.01f);
        ExpectNear(points.onA, c.onA);
        ExpectNear(points.onB, c.onB);
        ExpectNear(points.middle, (c.onA + c.onB) * 0.5f);
        ExpectNear(points.aToB, c.onB - c.onA);
        EXPECT_EQ(points.isTouching, c.touching);
    }
}

TEST(CollisionGeometry, QuaternionTurnsLikeTheRotationMatrix)
{
    // A quaternion holds the half angle, so 0.35 turns by 0.7 radians. The axis must have unit
    // length before the sine scales it.
    const glm::vec3 axis = glm::normalize(glm::vec3(1, 2, 3)) * std::sin(0.35f);
    const D3DXQUATERNION q(axis.x, axis.y, axis.z, std::cos(0.35f));
    D3DXMATRIX rotation;
    D3DXMatrixRotationQuaternion(&rotation, &q);
    const D3DXVECTOR3 v(4, -5, 6);
    D3DXVECTOR3 expected;
    D3DXVec3TransformCoord(&expected, &v, &rotation);
    // glm::quat takes w first, D3DXQUATERNION takes it last.
    ExpectNear(RotateVectorByQuaternion({4, -5, 6}, glm::quat(q.w, q.x, q.y, q.z)),
               {expected.x, expected.y, expected.z});
}

TEST(CollisionGeometry, AnglesSurviveTheMatrix)
{
    const glm::vec3 angles(0.3f, -0.4f, 1.2f);
    float m[16];
    AnglesToMatrix(angles, {7, 8, 9}, m);
    ExpectNear(MatrixToAngles(m), angles);
    EXPECT_EQ(m[12], 7);
    EXPECT_EQ(m[14], 9);

    // The matrix is the product of the three axis rotations, x first.
    D3DXMATRIX rx, ry, rz;
    D3DXMatrixRotationX(&rx, angles.x);
    D3DXMatrixRotationY(&ry, angles.y);
    D3DXMatrixRotationZ(&rz, angles.z);
    const D3DXMATRIX product = rx * ry * rz;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(m[row * 4 + column], product.m[row][column], 1e-5f);

    // At the pole the last angle is given up.
    float pole[16];
    // With y at 90 degrees the x and z turns act about the same axis, so they cannot be told
    // apart. The whole turn is returned in x and z is set to exactly 0.
    AnglesToMatrix({0.5f, 1.5707964f, 0}, {0, 0, 0}, pole);
    const glm::vec3 back = MatrixToAngles(pole);
    EXPECT_NEAR(back.y, 1.5707964f, 1e-5f);
    EXPECT_EQ(back.z, 0.0f);
    EXPECT_NEAR(back.x, 0.5f, 1e-3f);
}
} // namespace
