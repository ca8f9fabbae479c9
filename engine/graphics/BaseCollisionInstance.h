#pragma once

#include "base/MovingSphere.h"
#include "platform/gfx/D3DX.h"

#include <glm/vec3.hpp>

#include <cstdint>

enum ECollisionShapeType : uint32_t
{
    COLLISION_SHAPE_PLANE = 0,
    COLLISION_SHAPE_BOX = 1,
    COLLISION_SHAPE_SPHERE = 2,
    COLLISION_SHAPE_CYLINDER = 3,
    COLLISION_SHAPE_AABB = 4,
    COLLISION_SHAPE_OBB = 5,
};

// One collision shape in the owner's local space (from attribute files or built by the map).
struct SCollisionShapeRecord
{
    uint32_t type = 0;
    char name[32] = {};
    float position[3] = {};
    float dimensions[3] = {};
    float rotation[4] = {0, 0, 0, 1}; // quaternion x, y, z, w
};

// One placed collision shape in world space (z up), tested against moving character spheres.
// Instances come from per-class pools and go back with Destroy; DestroySystem frees the pools
// at shutdown. Main thread only.
class CBaseCollisionInstance
{
public:
    virtual void Render(uint32_t fillMode) = 0;
    virtual glm::vec3 GetAdjustVector(const SMovingSphere& sphere) const = 0;
    virtual bool TestApproachCollision(const SMovingSphere& sphere) const = 0;
    virtual bool TestCollision(const SMovingSphere& sphere) const = 0;
    virtual void Destroy() = 0;

    // Null for a record type above 5 (nothing is taken from a pool).
    static CBaseCollisionInstance* BuildCollisionInstance(const SCollisionShapeRecord& record, const D3DXMATRIX& world);
    static void DestroySystem();

protected:
    ~CBaseCollisionInstance() = default;
};
