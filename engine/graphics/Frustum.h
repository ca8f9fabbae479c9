#pragma once

#include "platform/gfx/D3DX.h"

// The view frustum: six planes and a bounding sphere for a quick outside test.
class Frustum
{
public:
    enum EState
    {
        VS_INSIDE = 0,
        VS_PARTIAL = 1,
        VS_OUTSIDE = 2,
    };

    // viewProjection = view x projection; fovDegrees as given to the perspective.
    void BuildViewFrustum(const D3DXMATRIX& viewProjection, float nearDistance, float farDistance, float fovDegrees,
                          float aspect, const D3DXVECTOR3& eye, const D3DXVECTOR3& viewDirection);
    EState TestSphere(const D3DXVECTOR3& centre, float radius) const;

    const D3DXVECTOR3& GetCentre() const { return m_centre; }
    float GetRadius() const { return m_radius; }

private:
    struct Plane
    {
        float a, b, c, d;
        float Distance(const D3DXVECTOR3& p) const { return a * p.x + b * p.y + c * p.z + d; }
    };

    D3DXVECTOR3 m_centre;
    float m_radius = 0.0f;
    Plane m_planes[6] = {};
    bool m_valid = false;
};
