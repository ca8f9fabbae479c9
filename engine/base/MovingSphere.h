#pragma once

#include <glm/vec3.hpp>

// A sphere that moved during the last step: the capsule swept from lastPosition to position
// with radius. The query shape of every collision test between moving bodies.
struct SMovingSphere
{
    glm::vec3 position{0.0f};     // the centre now
    glm::vec3 lastPosition{0.0f}; // the centre at the previous step
    float radius = 0.0f;
};
