#pragma once

// Geometry kept beside the collision tests: closest points of two lines or segments with a
// tolerance, and rotations between quaternions, matrices and three angles. Row vectors, as in
// the rest of the renderer. No state; any thread.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

struct SClosestPoints
{
    glm::vec3 onA{0.0f};
    glm::vec3 onB{0.0f};
    glm::vec3 middle{0.0f};
    glm::vec3 aToB{0.0f};
    // The two points are within the tolerance (sum of the absolute components of aToB).
    bool isTouching = false;
};

// With unclamped set the two are infinite lines, otherwise segments a0-a1 and b0-b1. A segment
// whose squared length is below tolerance^2 counts as its start point; lines whose determinant
// is below tolerance in magnitude count as parallel.
SClosestPoints GetClosestPointsOfLines(const glm::vec3& a0, const glm::vec3& a1, const glm::vec3& b0,
                                       const glm::vec3& b1, bool unclamped, float tolerance);

// The vector turned by the rotation the quaternion stands for.
glm::vec3 RotateVectorByQuaternion(const glm::vec3& v, const glm::quat& rotation);

// Angles (radians) of the rotation about x, then y, then z that the matrix's upper 3x3 holds
// (the matrix in the renderer's row-vector form, as raw 16 floats row by row). Near the poles
// (cosine of the y angle below 0.00001) the y angle is +-pi/2 and the z angle 0.
glm::vec3 MatrixToAngles(const float matrix[16]);
// The row-vector matrix rotating about x, then y, then z, then moving by translation.
void AnglesToMatrix(const glm::vec3& angles, const glm::vec3& translation, float matrix[16]);
