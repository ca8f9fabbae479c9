#pragma once

#include "graphics/BaseCollisionInstance.h"
#include "platform/gfx/D3DX.h"
#include "resource/Resource.h"

#include <cstdint>
#include <vector>

// The collision shapes and walkable height triangles of a map model (an ".mdatr" file), in
// the model's local space. A resource of the cache: loaded on its first reference and cleared
// at once when its last reference goes. Main thread only.
class CAttributeData : public CResource
{
public:
    // Every three consecutive vertices form one triangle.
    struct THeightData
    {
        char name[32] = {};
        std::vector<D3DXVECTOR3> vertices;
    };

    explicit CAttributeData(const char* fileName);
    ~CAttributeData() override = default;

    static uint32_t Type();

    const std::vector<SCollisionShapeRecord>& GetCollisionDataVector() const { return m_collisionData; }
    uint32_t GetHeightDataCount() const { return static_cast<uint32_t>(m_heightData.size()); }
    // False (out untouched) when index is not below the count.
    bool GetHeightDataPointer(uint32_t index, const THeightData** data) const;
    // The largest |coordinate| + 50 over every height vertex ever read.
    float GetMaximizeRadius() const { return m_maxRadius; }
    // Appends a record and returns the new count (the map's box around a model without data).
    uint32_t AddCollisionData(const SCollisionShapeRecord& record);

protected:
    void OnSelfDestruct() override;
    // A wrong signature or a file that ends inside a record fails and changes nothing.
    bool OnLoad(uint32_t size, const void* data) override;
    // Empties both lists; the radius stays.
    void OnClear() override;
    bool OnIsEmpty() const override;
    bool OnIsType(uint32_t type) const override;

private:
    float m_maxRadius = 0.0f;
    std::vector<SCollisionShapeRecord> m_collisionData;
    std::vector<THeightData> m_heightData;
};
