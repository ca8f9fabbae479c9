#pragma once

#include "base/MovingSphere.h"

#include <glm/vec3.hpp>

// True when the capsules swept by the two moving spheres overlap.
bool IsCapsuleIntersect(const SMovingSphere& a, const SMovingSphere& b);
// The same test on the ground plane: every height taken as 0.
bool IsCapsuleIntersect2D(const SMovingSphere& a, const SMovingSphere& b);
// The name the character code uses for the ground-plane test.
inline bool IsCapsuleIntersectXY(const SMovingSphere& a, const SMovingSphere& b)
{
    return IsCapsuleIntersect2D(a, b);
}

float GetSquaredDistance(const glm::vec3& p, const glm::vec3& q);
