#pragma once

#include "graphics/GraphicBase.h"

// Ray tests shared by every drawable scene class (mouse picking). Several forms use the
// screen's current pick ray. Main thread only: the indexed-mesh test shares one scratch array.
class CGraphicCollisionObject : public CGraphicBase
{
public:
    static constexpr uint32_t kMaxMeshVertices = 1024;

    ~CGraphicCollisionObject() override = default;

    // Two-sided; t is in units of |direction| and may be negative.
    static bool IntersectTriangle(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, const D3DXVECTOR3& k0,
                                  const D3DXVECTOR3& k1, const D3DXVECTOR3& k2, float* hitX, float* hitY,
                                  float* distance);
    // The first hit in index order; meshes above 1024 vertices are refused.
    static bool IntersectIndexedMesh(const D3DXMATRIX& world, const void* vertices, uint32_t stride,
                                     uint32_t vertexCount, const void* indices, uint32_t indexCount,
                                     const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* hitX, float* hitY,
                                     float* distance);
    static bool IntersectTriangleList(const D3DXMATRIX& world, const void* vertices, uint32_t stride,
                                      uint32_t vertexCount, const D3DXVECTOR3& origin, const D3DXVECTOR3& direction,
                                      float* hitX, float* hitY, float* distance);
    static bool IntersectCube(const D3DXMATRIX& world, float minX, float minY, float minZ, float maxX, float maxY,
                              float maxZ, const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* hitX,
                              float* hitY, float* distance);
    static bool IntersectCube(const D3DXMATRIX& world, const float bounds[6], float* hitX, float* hitY,
                              float* distance);
    // Only the ray's line is tested: a sphere or cylinder behind the origin counts.
    static bool IntersectSphere(const D3DXVECTOR3& centre, float radius, const D3DXVECTOR3& origin,
                                const D3DXVECTOR3& direction);
    static bool IntersectSphere(const D3DXVECTOR3& centre, float radius);
    static bool IntersectCylinder(const D3DXVECTOR3& bottom, float radius, float height, const D3DXVECTOR3& origin,
                                  const D3DXVECTOR3& direction);
    static bool IntersectCylinder(const D3DXVECTOR3& bottom, float radius, float height);

private:
    static inline D3DXVECTOR3 ms_scratch[kMaxMeshVertices];
    static inline uint32_t ms_scratchCount = 0;
};
