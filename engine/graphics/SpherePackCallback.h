/*
 * Declares the receiver of query results, with empty default bodies so a subclass overrides just
 * what it needs.
 */
#pragma once

#include "graphics/Frustum.h"

class SpherePack;

// Receives the results of the sphere-pack queries. State: 0 inside, 1 partial, 2 outside.
class SpherePackCallback
{
public:
    virtual ~SpherePackCallback() = default;
    // A leaf already marked inside or hidden is not reported again while it stays so; a partial
    // one is.
    virtual void VisibilityCallback(const Frustum& frustum, SpherePack* node, Frustum::EState state) {}
    virtual void RayTraceCallback(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float distance,
                                  const D3DXVECTOR3& hit, SpherePack* node)
    {
    }
    virtual void RangeTestCallback(const D3DXVECTOR3& center, float radius, SpherePack* node, Frustum::EState state) {}
    virtual void PointTest2dCallback(const D3DXVECTOR3& point, SpherePack* node, Frustum::EState state) {}
};
