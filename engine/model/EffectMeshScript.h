#pragma once

#include "base/DynamicPool.h"
#include "model/EffectElementBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A "mesh" group of an effect script: which mesh effect file, how its geometry frames play,
// and per sub-mesh its orientation, blending, texture animation and fading. Pooled.
class CEffectMeshScript : public CEffectElementBase
{
public:
    enum EBillboardType
    {
        MESH_BILLBOARD_TYPE_NONE = 0,
        MESH_BILLBOARD_TYPE_ALL = 1,
        MESH_BILLBOARD_TYPE_Y = 2,
        MESH_BILLBOARD_TYPE_MOVE = 3,
    };

    struct SMeshElementData
    {
        uint8_t byBillboardType = 0;
        uint32_t bBlendingEnable = 0;
        uint8_t byBlendingSrcType = 0;
        uint8_t byBlendingDestType = 0;
        uint8_t byColorOperationType = 4;
        float fColorFactor[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        uint32_t bTextureLoop = 0;
        float fTextureFrameDelay = 0.0f;
        uint32_t dwTextureStartFrame = 0;
        TTimeEventTableFloat TimeEventAlpha;
    };

    CEffectMeshScript() = default;
    ~CEffectMeshScript() override = default;

    static CEffectMeshScript* New();
    static void Delete(CEffectMeshScript* script);
    static void DestroySystem();
    static uint32_t GetCreatedCount();

    const char* GetMeshFileName() const { return m_strMeshFileName.c_str(); }
    float GetMeshAnimationFrameDelay() const { return m_fMeshAnimationFrameDelay; }
    int32_t GetMeshAnimationLoopCount() const { return m_iMeshAnimationLoopCount; }
    bool isMeshAnimationLoop() const { return m_isMeshAnimationLoop != 0; }
    uint32_t GetMeshElementCount() const { return uint32_t(m_MeshDataVector.size()); }

    // Each accessor first tests the element index (false or 0 when it is not below the count).
    uint8_t GetBillboardType(uint32_t index) const;
    bool isBlendingEnable(uint32_t index) const;
    uint8_t GetBlendingSrcType(uint32_t index) const;
    uint8_t GetBlendingDestType(uint32_t index) const;
    bool GetColorFactor(uint32_t index, float color[4]) const;
    bool GetColorOperationType(uint32_t index, uint8_t* type) const;
    float GetTextureFrameDelay(uint32_t index) const;
    uint32_t GetTextureStartFrame(uint32_t index) const;
    bool GetTimeTableAlphaPointer(uint32_t index, const TTimeEventTableFloat** table) const;
    bool GetMeshDataPointer(uint32_t index, const SMeshElementData** data) const;

    // Sets the element count with every element at the editor's defaults.
    void ReserveMeshData(uint32_t count);

protected:
    void OnClear() override;
    bool OnIsData() const override { return !m_strMeshFileName.empty(); }
    bool OnLoadScript(CTextFileLoader& loader) override;

private:
    bool LoadElement(CTextFileLoader& loader, SMeshElementData& element);

    int32_t m_isMeshAnimationLoop = 0;
    int32_t m_iMeshAnimationLoopCount = 0;
    float m_fMeshAnimationFrameDelay = 0.02f;
    std::vector<SMeshElementData> m_MeshDataVector;
    std::string m_strMeshFileName;

    static CDynamicPool<CEffectMeshScript>& Pool();
};
