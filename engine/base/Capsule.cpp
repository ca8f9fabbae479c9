/*
 * Tests whether two swept spheres meet. A cheap box test rejects distant pairs before the closest
 * points of the two centre paths are computed and compared with the summed radii. The ground-plane
 * test runs the same steps on flattened copies.
 */
#include "base/Capsule.h"

#include "base/SegmentClosestPoints.h"

#include <algorithm>

namespace
{
// Each capsule's end points widened by its radius: apart when the intervals miss on an axis.
bool BoxesOverlap(const SMovingSphere& a, const SMovingSphere& b)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        const float aMin = std::min(a.position[axis], a.lastPosition[axis]) - a.radius;
        const float aMax = std::max(a.position[axis], a.lastPosition[axis]) + a.radius;
        const float bMin = std::min(b.position[axis], b.lastPosition[axis]) - b.radius;
        const float bMax = std::max(b.position[axis], b.lastPosition[axis]) + b.radius;
        // Strict comparison: boxes that merely touch go on to the exact test, which counts
        // touching as a hit.
        if (aMax < bMin || bMax < aMin)
            return false;
    }
    return true;
}

SMovingSphere Flattened(const SMovingSphere& sphere)
{
    SMovingSphere flat = sphere;
    flat.position.z = 0.0f;
    flat.lastPosition.z = 0.0f;
    return flat;
}
} // namespace

bool IsCapsuleIntersect(const SMovingSphere& a, const SMovingSphere& b)
{
    if (!BoxesOverlap(a, b))
        return false;

    glm::vec3 onA;
    glm::vec3 onB;
    SegmentToSegmentClosestPoints(a.lastPosition, a.position, b.lastPosition, b.position, onA, onB);
    const float reach = a.radius + b.radius;
    // Comparing squares avoids a square root: radii 1 and 2 meet when the squared distance is at
    // most 9.
    return GetSquaredDistance(onA, onB) <= reach * reach;
}

bool IsCapsuleIntersect2D(const SMovingSphere& a, const SMovingSphere& b)
{
    return IsCapsuleIntersect(Flattened(a), Flattened(b));
}

float GetSquaredDistance(const glm::vec3& p, const glm::vec3& q)
{
    const glm::vec3 d = p - q;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
