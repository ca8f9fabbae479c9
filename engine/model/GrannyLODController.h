#pragma once

#include "graphics/GraphicBase.h"
#include "graphics/GraphicVertexBuffer.h"
#include "model/GrannyModelInstance.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CGraphicThing;

// Drives one model slot: one model instance per level of detail (index 0 the lowest, the last
// the first model added), the current one picked from the camera distance each frame with a
// lower animation rate for far objects. Motion, material and draw calls go to the current
// instance; other controllers' instances can hang from its bones. All levels deform into one
// shared buffer from the process-wide pool. Main thread only.
class CGrannyLODController : public CGraphicBase
{
public:
    struct TAttachingModelData
    {
        CGrannyLODController* pkLODController = nullptr;
        std::string strBoneName;
    };

    static constexpr int kDeformBufferClasses = 9;
    static constexpr uint32_t kDeformBufferStep = 500;

    CGrannyLODController() = default;
    ~CGrannyLODController() override;
    CGrannyLODController(const CGrannyLODController&) = delete;
    CGrannyLODController& operator=(const CGrannyLODController&) = delete;

    void AddModel(CGraphicThing* thing, int modelIndex, CGrannyLODController* skeletonController);
    void Clear();
    // As a controller made anew: no models, links or deform buffer, the default limits; its lists
    // keep their capacity, so a controller kept for the next body costs no allocation.
    void Reset();

    CGrannyModelInstance* GetModelInstance() const { return m_pCurrentModelInstance; }
    bool HasModelInstance() const { return m_pCurrentModelInstance != nullptr; }
    size_t GetLODLevelCount() const { return m_que_pkModelInst.size(); }
    CGrannyModelInstance* GetLODInstance(size_t level) const
    {
        return level < m_que_pkModelInst.size() ? m_que_pkModelInst[level] : nullptr;
    }
    uint8_t GetLODLevel() const { return m_bLODLevel; }
    float GetLODLimit() const { return m_fLODLimit; }
    uint32_t GetUpdateFrequency() const { return m_dwUpdateFrequency; }
    CGrannyLODController* GetParentController() const { return m_pParentLODController; }
    const std::vector<TAttachingModelData>& GetAttachedModelData() const { return m_AttachedModelDataVector; }
    CGraphicVertexBuffer* GetSharedDeformBuffer() const { return m_pkSharedDeformableVertexBuffer; }

    // Distances from the camera's view target (in x and y) and from its eye (in 3D).
    void UpdateLODLevel(float targetDistance, float eyeDistance);
    void SetLODLevel(uint32_t level);
    void SetLODLimit(float distance) { m_fLODLimit = distance; }
    static void SetMinLODMode(bool on) { ms_isMinLODMode = on; }
    static bool IsMinLODMode() { return ms_isMinLODMode; }

    void SetCurrentModelInstance(CGrannyModelInstance* instance);
    void RefreshAttachedModelInstance();
    void AttachModelInstance(CGrannyLODController* source, const char* boneName);
    void DetachModelInstance(CGrannyLODController* source);

    // Per frame and motion, on the current instance.
    void UpdateTime(float step);
    void PlayMotion(const CGrannyMotion* motion, int loopCount, float speed);
    void BlendMotion(const CGrannyMotion* motion, float blendSeconds, int loopCount, float speed);
    void SetMotionAtEnd();
    void SetLocalTime(float seconds);
    void ResetLocalTime();
    void Deform(const D3DXMATRIX& world);
    void UpdatePose(const D3DXMATRIX& world);
    void GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const;
    bool Intersect(const D3DXMATRIX& world, float* distance) const;

    // On every level.
    void DeformAllLevels(const D3DXMATRIX& world);
    void SetMaterialData(const char* textureFileName, const SModelMaterialData& data);
    void SetMaterialImagePointer(const char* textureFileName, CGraphicImage* image);
    void SetSpecularInfo(const char* textureFileName, bool enabled, float power);
    void CreateDeviceObjects();
    void DestroyDeviceObjects();

    // Draw passes of the current instance.
    void DrawOpaque();
    void DrawOpaqueTwoTextures();
    void DrawBlended();
    void DrawBlendedTwoTextures();
    void DrawUntextured();

    // The shared deform buffers: (k + 1) x 500 vertices for class k below 9; larger requests get
    // buffers of their own that are destroyed when released. A request of 0 gets an empty object.
    static CGraphicVertexBuffer* AcquireDeformBuffer(uint32_t vertexCount);
    static void ReleaseDeformBuffer(CGraphicVertexBuffer* buffer);
    // Start-up: the pool's usual buffers are made by the first request for deformable vertices,
    // so a client that shows no character model holds none.
    static void PreallocateDeformBuffers();
    static void DestroyDeformBufferPool();
    static size_t GetFreeDeformBufferCount(int bufferClass);
    void EnsureDeformBuffer(uint32_t vertexCount);

private:
    void RemoveAttached(CGrannyLODController* source);

    float m_fLODLimit = 0.0f;
    uint32_t m_dwUpdateFrequency = 120;
    std::vector<TAttachingModelData> m_AttachedModelDataVector;
    CGrannyLODController* m_pParentLODController = nullptr;
    uint8_t m_bLODLevel = 0;
    CGrannyModelInstance* m_pCurrentModelInstance = nullptr;
    // Front insertion into a short vector: a crowd holds one controller per body, and a deque
    // allocates a map and two blocks for the one or few levels it holds.
    std::vector<CGrannyModelInstance*> m_que_pkModelInst;
    CGraphicVertexBuffer* m_pkSharedDeformableVertexBuffer = nullptr;

    static inline bool ms_isMinLODMode = false;
    static inline std::vector<std::unique_ptr<CGraphicVertexBuffer>> ms_freeDeformBuffers[kDeformBufferClasses];
    static inline CGraphicVertexBuffer ms_emptyDeformBuffer;
    static inline uint32_t ms_firstBufferTime = 0;
    static inline bool ms_hasCreatedBuffer = false;
    static inline bool ms_preallocationPending = false;

    static void FillDeformBufferPool();
};
