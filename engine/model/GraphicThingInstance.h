#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "graphics/GraphicObjectInstance.h"
#include "model/GrannyLODController.h"
#include "model/GraphicThing.h"
#include "model/MotionThings.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The scene object that shows models: numbered model slots, each a LOD controller with its
// registered model files (the first the full-detail level, the others lower levels), motions
// registered by 32-bit key, its own clock, and bound, bone and picking queries. Instances come
// from a process-wide pool. Main thread only.
class CGraphicThingInstance : public CGraphicObjectInstance
{
public:
    static constexpr uint32_t kType = 0xADF21F13;

    // Slots 5 and 6 are drawn with a matrix of their own, scaled about the "Bip01 Spine2" bone
    // of slot 0: the slot's scale, whether it keeps the bone's position, and an extra matrix.
    struct SBackSlot
    {
        bool keepPosition = false;
        D3DXVECTOR3 scale = D3DXVECTOR3(1.0f, 1.0f, 1.0f);
        D3DXMATRIX extra = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        D3DXMATRIX local = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
        D3DXMATRIX result = D3DXMATRIX(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    };

    CGraphicThingInstance();
    ~CGraphicThingInstance() override;

    static CGraphicThingInstance* New();
    static void Delete(CGraphicThingInstance* instance);
    static void DestroySystem();

    // The base's reset followed by this instance's own.
    void Initialize();
    void OnInitialize();

    uint32_t GetType() const override { return kType; }
    // A character body of the building kind (guild buildings stand as characters); plain
    // models are no characters.
    virtual bool IsBuildingCharacter() const { return false; }
    void GetBoundingSphere(D3DXVECTOR3& centre, float& radius) override;
    void OnRender() override;
    void OnBlendRender() override;
    // The shadow-map pass draws untextured; the two other passes draw every slot opaque,
    // deformed or not.
    void OnRenderToShadowMap() override { OnRenderUntextured(); }
    void OnRenderShadow() override { OnRenderAnyState(); }
    void OnRenderPCBlocker() override { OnRenderAnyStateSecond(); }
    void OnRenderUntextured();
    void OnRenderAnyState();
    void OnRenderAnyStateSecond();
    void OnClear() override;
    void OnUpdate() override;
    void OnDeform() override;
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records) override;
    // Height instances are made by their owner and handed over with SetHeightInstance.
    void OnUpdateHeightInstance(CAttributeData* data) override {}
    bool OnGetObjectHeight(float x, float y, float* height) override;
    bool IntersectHeightData(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float* x,
                             float* y) const override;
    void OnUpdateWorldBoundBox();
    bool GetBoundBoxAndCentre(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum);

    // Set-up.
    void ReserveModelInstance(int count);
    void ReserveModelThing(int count);
    bool RegisterModelThing(int slot, CGraphicThing* thing);
    bool RegisterLODThing(int slot, CGraphicThing* thing);
    bool RegisterMotionThing(uint32_t key, CGraphicThing* thing);
    // Adds the motions of a list many instances share (a race's) beside those registered one by
    // one, replacing the list shared before. A key is looked for among the own motions first;
    // RegisterMotionThing keeps the thing a key has in either. OnClear lets the list go.
    void ShareMotionThings(TSharedMotionThings things) { m_sharedMotionThings = std::move(things); }
    bool SetModelInstance(int targetSlot, int thingSlot, int modelIndex, int skeletonSlot = -1);
    void AttachModelInstance(int targetSlot, const char* boneName, CGraphicThingInstance& other, int sourceSlot);
    void AttachModelInstance(int targetSlot, const char* boneName, int sourceSlot);
    void DetachModelInstance(int targetSlot, CGraphicThingInstance& other, int sourceSlot);
    void SetMaterialData(int slot, const char* textureFileName, const SModelMaterialData& data);
    void SetMaterialImagePointer(int slot, const char* textureFileName, CGraphicImage* image);
    void SetSpecularInfo(int slot, const char* textureFileName, bool enabled, float power);
    void SetBackSlot(int slot, const D3DXVECTOR3& scale, bool keepPosition);
    const SBackSlot* GetBackSlot(int slot) const;

    // Asks the blocks of the instance's own lists (its controllers, its slots' thing lists) into
    // the cache, for a pooled instance about to be made into a body again.
    void PrefetchOwnedLists() const;

    bool CheckModelInstanceIndex(int slot) const;
    bool CheckModelThingIndex(int slot) const;
    bool CheckMotionThingIndex(uint32_t key) const;
    bool HasMotionThing() const
    {
        return !m_motionThings.empty() || (m_sharedMotionThings && !m_sharedMotionThings->empty());
    }

    // Motion and time.
    bool SetMotion(uint32_t key, float blendSeconds = 0.0f, int loopCount = 0, float speed = 1.0f);
    bool SetMotionImmediately(uint32_t key, int loopCount = 0, float speed = 1.0f);
    void SetMotionAtEnd();
    bool GetMotionThingPointer(uint32_t key, CGraphicThing** thing) const;
    float GetLocalTime() const { return m_fLocalTime; }
    float GetLastLocalTime() const { return m_fLastLocalTime; }
    float GetFrameStep() const { return m_fSecondElapsed; }
    float GetSmoothedFrameStep() const { return m_fAverageSecondElapsed; }
    void SetStartDelay(float seconds) { m_fDelay = seconds; }
    void SetLocalTime(float seconds);
    void ResetLocalTime();
    // The slot's runtime moves the matrix by its root motion over the seconds.
    void UpdateTransform(int slot, D3DXMATRIX* matrix, float seconds);
    using CGraphicObjectInstance::UpdateTransform;
    void UpdateLODLevel();
    // Pose only: mesh matrices for every slot, slot 6 still deforming all its levels.
    void Deform();
    void DeformAllLevels();
    bool IsDeformed() const { return m_bDeformed; }

    // Queries.
    void GetBoundBox(D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const;
    bool GetModelBoundBox(int slot, D3DXVECTOR3* minimum, D3DXVECTOR3* maximum) const;
    float GetHeight() const;
    // Sphere around slot 0's box (half its diagonal plus 50).
    void UpdateBoundingSphere();
    bool FindBoneIndex(int slot, const char* boneName, int* boneIndex) const;
    bool GetBoneMatrixPointer(int slot, int bone, const D3DXMATRIX** matrix) const;
    bool GetCompositeBoneMatrixPointer(int slot, int bone, const D3DXMATRIX** matrix) const;
    bool Intersect(float* distance) const;
    bool HaveBlendThing() const;
    int GetLODControllerCount() const { return static_cast<int>(m_LODControllerVector.size()); }
    CGrannyLODController* GetLODControllerPointer(int slot) const;
    CGrannyModelInstance* GetModelInstance(int slot) const;
    void CreateDeviceObjects();
    void DestroyDeviceObjects();

    const D3DXVECTOR3& GetLocalBoundBoxMinimum() const { return m_localBoxMin; }
    const D3DXVECTOR3& GetLocalBoundBoxMaximum() const { return m_localBoxMax; }
    const D3DXVECTOR4* GetBoundBoxCorners() const { return m_boxCorners; }
    const D3DXVECTOR3& GetWorldBoundBoxMinimum() const { return m_worldBoxMin; }
    const D3DXVECTOR3& GetWorldBoundBoxMaximum() const { return m_worldBoxMax; }

private:
    using TThingHolder = CReferencePointer<CGraphicThing>;

    const TThingHolder* FindMotionThing(uint32_t key) const;

    const D3DXMATRIX& UpdateBackMatrix(int slot);
    void DeformSlot(int slot, bool allLevels);

    bool m_bDeformed = false;
    float m_fLastLocalTime = 0.0f;
    float m_fLocalTime = 0.0f;
    float m_fDelay = 0.0f;
    float m_fSecondElapsed = 0.0f;
    float m_fAverageSecondElapsed = 0.03f;
    float m_fRadius = -1.0f;
    D3DXVECTOR3 m_v3Center = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 m_v3Min = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 m_v3Max = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    std::vector<std::unique_ptr<CGrannyLODController>> m_LODControllerVector;
    std::vector<std::vector<TThingHolder>> m_modelThingSetVector;
    std::vector<std::vector<TThingHolder>> m_spareThingLists;
    // Motions registered one by one, by key in key order: a flat list the instance keeps
    // through its reuse. A race's motions are in the shared list instead.
    TMotionThings m_motionThings;
    TSharedMotionThings m_sharedMotionThings;
    SBackSlot m_backSlots[2];
    D3DXVECTOR3 m_localBoxMin = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 m_localBoxMax = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    D3DXVECTOR4 m_boxCorners[8];
    D3DXVECTOR3 m_worldBoxMin = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 m_worldBoxMax = D3DXVECTOR3(0.0f, 0.0f, 0.0f);

    static inline CDynamicPool<CGraphicThingInstance> ms_pool;
};
