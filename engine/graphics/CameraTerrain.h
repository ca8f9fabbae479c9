#pragma once

#include "platform/gfx/D3DX.h"

// What the camera asks of the loaded map for its terrain collision. The map manager, which
// lives above the renderer, implements it and registers itself with CCamera::SetTerrain.
class ICameraTerrain
{
public:
    virtual ~ICameraTerrain() = default;
    // True when the segment from origin (unit direction, length) meets the terrain.
    virtual bool PickTerrainSegment(const D3DXVECTOR3& origin, const D3DXVECTOR3& end, const D3DXVECTOR3& direction,
                                    float length, D3DXVECTOR3* hit) = 0;
    virtual float GetHeight(float x, float y) = 0;
};
