/*
 * Works out closest points between two lines or segments and converts rotations between angles and
 * matrices. MatrixToAngles and AnglesToMatrix are a pair: the elements one reads are those the
 * other fills, so a change of axis order or sign has to be made in both.
 */
#include "graphics/CollisionGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace
{
constexpr float kPoleCosine = 0.00001f;
constexpr float kHalfPi = 1.57079632679f;

float Fraction(float value, bool unclamped)
{
    return unclamped ? value : std::clamp(value, 0.0f, 1.0f);
}

// Projects the point onto the line; the fraction is 0 at start and 1 at start + direction, and
// clamping it keeps the result on the segment. A zero direction would divide by zero, so start is
// returned.
glm::vec3 Nearest(const glm::vec3& start, const glm::vec3& direction, const glm::vec3& point, bool unclamped)
{
    const float length2 = glm::dot(direction, direction);
    if (length2 == 0.0f)
        return start;
    return start + Fraction(glm::dot(point - start, direction) / length2, unclamped) * direction;
}

// Row i, column j of a row-vector matrix stored row by row.
float At(const float m[16], int row, int column)
{
    return m[(row - 1) * 4 + (column - 1)];
}
} // namespace

SClosestPoints GetClosestPointsOfLines(const glm::vec3& a0, const glm::vec3& a1, const glm::vec3& b0,
                                       const glm::vec3& b1, bool unclamped, float tolerance)
{
    SClosestPoints result;
    const glm::vec3 dA = a1 - a0;
    const glm::vec3 dB = b1 - b0;
    const float aa = glm::dot(dA, dA);
    const float cc = glm::dot(dB, dB);
    const float point2 = tolerance * tolerance;
    const glm::vec3 w = b0 - a0;
    const float bb = glm::dot(dA, dB);
    const float det = aa * cc - bb * bb;
    // Point-like inputs are sorted out first, because the general case divides by aa and by det,
    // which vanish for them.
    if (aa < point2)
    {
        result.onA = a0;
        result.onB = cc < point2 ? b0 : Nearest(b0, dB, a0, unclamped);
    }
    else if (cc < point2)
    {
        result.onB = b0;
        result.onA = Nearest(a0, dA, b0, unclamped);
    }
    else if (std::fabs(det) < tolerance)
    {
        // Parallel: any pair across the gap will do; start from A's first point.
        result.onB = Nearest(b0, dB, a0, unclamped);
        result.onA = Nearest(a0, dA, result.onB, unclamped);
    }
    else
    {
        // Example: A from (0,0,0) to (2,0,0) and B from (1,-1,0) to (1,1,0) give aa 4, bb 0, det
        // 16, so t = 8 / 16 and s = 2 / 4, and both points are (1,0,0).
        const float t = (bb * glm::dot(w, dA) - aa * glm::dot(w, dB)) / det;
        const float s = (glm::dot(w, dA) + bb * t) / aa;
        result.onA = a0 + Fraction(s, unclamped) * dA;
        result.onB = b0 + Fraction(t, unclamped) * dB;
    }
    result.middle = (result.onA + result.onB) * 0.5f;
    result.aToB = result.onB - result.onA;
    result.isTouching = std::fabs(result.aToB.x) + std::fabs(result.aToB.y) + std::fabs(result.aToB.z) < tolerance;
    return result;
}

glm::vec3 RotateVectorByQuaternion(const glm::vec3& v, const glm::quat& rotation)
{
    // glm takes w first. The conjugate equals the inverse only for a unit quaternion, so rotation
    // has to be normalized.
    const glm::quat pure(0.0f, v.x, v.y, v.z);
    const glm::quat turned = rotation * pure * glm::conjugate(rotation);
    return {turned.x, turned.y, turned.z};
}

glm::vec3 MatrixToAngles(const float m[16])
{
    // Rounding can push the element slightly past 1, where asin would give NaN.
    const float sinY = std::clamp(-At(m, 1, 3), -1.0f, 1.0f);
    const float y = std::asin(sinY);
    if (std::cos(y) < kPoleCosine)
    {
        // Here the turns about x and z share one axis and cannot be told apart; with z set to 0
        // the remaining elements are the sine and cosine of x.
        const float x = std::atan2(-At(m, 3, 2), At(m, 2, 2));
        return {x, sinY >= 0.0f ? kHalfPi : -kHalfPi, 0.0f};
    }
    // The cosine of y is positive here and scales both arguments alike, so atan2 still finds the
    // right quadrant.
    return {std::atan2(At(m, 2, 3), At(m, 3, 3)), y, std::atan2(At(m, 1, 2), At(m, 1, 1))};
}

void AnglesToMatrix(const glm::vec3& angles, const glm::vec3& translation, float m[16])
{
    const float sa = std::sin(angles.x), ca = std::cos(angles.x);
    const float sb = std::sin(angles.y), cb = std::cos(angles.y);
    const float sg = std::sin(angles.z), cg = std::cos(angles.z);
    // Rx * Ry * Rz in row-vector form, then the translation row.
    const float rows[16] = {
        cb * cg,
        cb * sg,
        -sb,
        0.0f,
        sa * sb * cg - ca * sg,
        sa * sb * sg + ca * cg,
        sa * cb,
        0.0f,
        ca * sb * cg + sa * sg,
        ca * sb * sg - sa * cg,
        ca * cb,
        0.0f,
        translation.x,
        translation.y,
        translation.z,
        1.0f,
    };
    std::copy(rows, rows + 16, m);
}
