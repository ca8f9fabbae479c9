#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "model/AttributeData.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <vector>

// One placement of attribute data in the world: the height triangles moved into world space,
// answering how high this object's ground is at a point and where the pick ray meets it.
// Pooled: New and Delete; Delete clears the instance (dropping its reference on the data)
// before it goes back. DestroySystem deletes every pooled instance, in use or free, and runs
// once at shutdown. Main thread only.
class CAttributeInstance
{
public:
    CAttributeInstance();
    virtual ~CAttributeInstance() = default;

    CAttributeInstance(const CAttributeInstance&) = delete;
    CAttributeInstance& operator=(const CAttributeInstance&) = delete;

    static CAttributeInstance* New();
    static void Delete(CAttributeInstance* instance);
    static void CreateSystem(uint32_t capacity);
    static void DestroySystem();

    void Clear();
    // Clears, then holds one reference on data (null leaves the instance empty).
    void SetObjectPointer(CAttributeData* data);
    CAttributeData* GetObjectPointer() const { return m_data.GetPointer(); }
    // Stores the world matrix and rebuilds the world-space height triangles from the data.
    void SetMatrix(const D3DXMATRIX& world);
    const D3DXMATRIX& GetMatrix() const { return m_world; }
    float GetRadius() const { return m_radius; }

    // y is in the map's convention (the negated world y). z is raised to the highest height
    // triangle containing the point; false when none does (z untouched).
    bool GetHeight(float x, float y, float* z) const;
    // The point of the height surface hit by the line origin + t * direction nearest to the
    // origin in x-y; false (outputs untouched) when none.
    bool GetPickingPoint(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x, float* y) const;
    // Empty without data.
    const char* GetDataFileName() const;

private:
    static inline CDynamicPool<CAttributeInstance> ms_pool;

    float m_radius = 0.0f;
    D3DXMATRIX m_world;
    std::vector<std::vector<D3DXVECTOR3>> m_worldHeightData;
    CReferencePointer<CAttributeData> m_data;
};
