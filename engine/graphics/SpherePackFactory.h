#pragma once

#include "graphics/SpherePack.h"
#include "graphics/SpherePackCallback.h"
#include "graphics/SpherePackFifo.h"

#include <memory>
#include <vector>

// The spatial index of culled scene objects: leaves grouped into super-spheres of bounded size
// (the fine tree), whose mirrors are grouped again (the coarse tree). Insertion and regrouping
// are deferred to Process, run once per frame; queries walk the coarse tree, then the fine one.
// All nodes come from one pool of at most 4 x maxCount nodes, allocated in chunks as they are
// first needed. Main thread only.
class SpherePackFactory : public SpherePackCallback
{
public:
    SpherePackFactory(uint32_t maxCount, float coarseSize, float fineSize, float slack);
    ~SpherePackFactory() override = default;

    SpherePackFactory(const SpherePackFactory&) = delete;
    SpherePackFactory& operator=(const SpherePackFactory&) = delete;

    // Null when the pool is empty. treeFlags with SPF_COARSE_TREE adds to the coarse tree.
    SpherePack* AddSphere(const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag = 0, uint32_t treeFlags = SPF_FINE_TREE);
    void Remove(SpherePack* node);
    void QueueIntegrate(SpherePack* node);
    void QueueRecompute(SpherePack* node);
    void Process();

    void FrustumTest(const Frustum& frustum, SpherePackCallback* callback);
    void RangeTest(const D3DXVECTOR3& center, float radius, SpherePackCallback* callback);
    void RayTrace(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, SpherePackCallback* callback);
    void PointTest2d(float x, float y, SpherePackCallback* callback);
    void ResetFlags();

    uint32_t GetUsedCount() const { return m_usedCount; }
    uint32_t GetFreeCount() const { return m_freeCount; }
    SpherePack* GetCoarseRoot() const { return m_coarseRoot; }
    SpherePack* GetFineRoot() const { return m_fineRoot; }
    float GetSlack() const { return m_slack; }

    // Coarse leaves continue the walks into the fine super-sphere they mirror.
    void VisibilityCallback(const Frustum& frustum, SpherePack* node, Frustum::EState state) override;
    void RayTraceCallback(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float distance, const D3DXVECTOR3& hit,
                          SpherePack* node) override;
    void RangeTestCallback(const D3DXVECTOR3& center, float radius, SpherePack* node, Frustum::EState state) override;
    void PointTest2dCallback(const D3DXVECTOR3& point, SpherePack* node, Frustum::EState state) override;

private:
    static constexpr uint32_t kChunkNodes = 2048;

    bool GrowPool();
    SpherePack* TakeFree();
    static void Detach(SpherePack* node);
    void Integrate(SpherePack* node, SpherePack* root, float maxSize);
    void UpdateMirror(SpherePack* superSphere);
    void VisibilityWalk(SpherePack* node, const Frustum& frustum, Frustum::EState state);
    void RangeWalk(SpherePack* node, const D3DXVECTOR3& center, float radius, Frustum::EState state);
    void RayWalk(SpherePack* node, const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float length);
    void PointWalk(SpherePack* node, const D3DXVECTOR3& point, Frustum::EState state);

    SpherePack* m_coarseRoot = nullptr;
    SpherePack* m_fineRoot = nullptr;
    SpherePackCallback* m_callback = nullptr;
    SpherePack* m_usedHead = nullptr;
    std::vector<std::unique_ptr<SpherePack[]>> m_chunks;
    uint32_t m_capacity = 0;
    uint32_t m_allocated = 0;
    SpherePack* m_freeHead = nullptr;
    SpherePack* m_usedTail = nullptr;
    uint32_t m_usedCount = 0;
    uint32_t m_freeCount = 0;
    SpherePackFifo m_integrate;
    SpherePackFifo m_recompute;
    float m_maxCoarseSize;
    float m_maxFineSize;
    float m_slack;
};
