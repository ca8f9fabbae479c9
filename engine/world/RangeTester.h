#pragma once

#include "graphics/GraphicObjectInstance.h"
#include "graphics/SpherePack.h"
#include "graphics/SpherePackCallback.h"

// A sphere-tree query callback that hands every object it is told about to a functor: range
// and ground-plane point visits skip nodes reported outside, ray visits respect a maximum
// distance (0 or less: no limit), frustum visits do nothing. The functor is called with the
// node's object (a CGraphicObjectInstance), never with a node that has none.
template <typename TFunctor>
class RangeTester : public SpherePackCallback
{
public:
    explicit RangeTester(TFunctor* functor, float maxDistance = -1.0f) : m_functor(functor), m_maxDistance(maxDistance)
    {
    }

    void VisibilityCallback(const Frustum&, SpherePack*, Frustum::EState) override {}

    void RayTraceCallback(const D3DXVECTOR3&, const D3DXVECTOR3&, float distance, const D3DXVECTOR3&,
                          SpherePack* node) override
    {
        if (m_maxDistance <= 0.0f || distance <= m_maxDistance)
            Visit(node);
    }

    void RangeTestCallback(const D3DXVECTOR3&, float, SpherePack* node, Frustum::EState state) override
    {
        if (state != Frustum::VS_OUTSIDE)
            Visit(node);
    }

    void PointTest2dCallback(const D3DXVECTOR3&, SpherePack* node, Frustum::EState state) override
    {
        if (state != Frustum::VS_OUTSIDE)
            Visit(node);
    }

private:
    void Visit(SpherePack* node)
    {
        if (!node)
            return;
        if (auto* object = static_cast<CGraphicObjectInstance*>(node->GetUserData()))
            (*m_functor)(object);
    }

    TFunctor* m_functor;
    float m_maxDistance;
};
