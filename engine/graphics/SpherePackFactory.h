#pragma once

#include "graphics/SpherePack.h"
#include "graphics/SpherePackCallback.h"
#include "graphics/SpherePackChildArena.h"
#include "graphics/SpherePackChunk.h"
#include "graphics/SpherePackFifo.h"
#include "graphics/SpherePackGridTable.h"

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
    SpherePack* AddSphere(const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag = 0,
                          uint32_t treeFlags = SPF_FINE_TREE);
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
    // Nodes whose storage exists (for tests of the memory a pool takes).
    uint32_t GetAllocatedNodes() const { return m_allocated; }
    SpherePack* GetCoarseRoot() const { return m_coarseRoot; }
    SpherePack* GetFineRoot() const { return m_fineRoot; }
    float GetSlack() const { return m_slack; }
    SpherePackChildArena& GetChildArena() { return m_childArena; }

    // Keep the grid of groups under a root in step with a group's new centre, and with a change
    // of its children or parent that may decide whether it can take new children.
    void OnSuperSphereMoved(SpherePack* superSphere);
    void OnSuperSphereRelinked(SpherePack* superSphere);

    // Coarse leaves continue the walks into the fine super-sphere they mirror.
    void VisibilityCallback(const Frustum& frustum, SpherePack* node, Frustum::EState state) override;
    void RayTraceCallback(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float distance,
                          const D3DXVECTOR3& hit, SpherePack* node) override;
    void RangeTestCallback(const D3DXVECTOR3& center, float radius, SpherePack* node, Frustum::EState state) override;
    void PointTest2dCallback(const D3DXVECTOR3& point, SpherePack* node, Frustum::EState state) override;

private:
    static constexpr uint32_t kFirstChunkNodes = 2048;
    static constexpr int32_t kMaxGridRings = 64;
    // How far ahead of the integrate pass the queued nodes are loaded.
    static constexpr uint32_t kNodesAhead = 4;
    // How much of a chosen group's child arrays the placement walk loads: the shapes of a
    // group of up to 32 children, which most groups of a dense map are.
    static constexpr size_t kBlockLinesAhead = 8;

    // The groups directly under one root, by the square of the map (x, y) their centre lies
    // in: placing a node looks at the squares around it, not at every group of the map. Each
    // entry holds a copy of its group's centre, radius and, while it may take children, where
    // its arrays lie, kept in step by every change, so a placement measures and checks the
    // groups around it without reading their nodes.
    struct SGroupGrid
    {
        float cellSize = 1.0f;
        float maxRadius = 0.0f;                         // never lowered: a bound, not the exact largest radius
        int32_t minX = 0, maxX = 0, minY = 0, maxY = 0; // squares ever used, likewise
        bool used = false;
        SpherePackGridTable cells;
    };
    struct SPlacement;

    SGroupGrid& GridOf(const SpherePack* node) { return node->IsCoarse() ? m_coarseGrid : m_fineGrid; }
    SpherePack* RootOf(const SpherePack* node) const { return node->IsCoarse() ? m_coarseRoot : m_fineRoot; }
    bool CanTakeChildren(const SpherePack* group) const;
    // What the group's grid entry holds as its arrays: null when it cannot take children.
    const void* CandidateBlock(const SpherePack* group) const;
    uint64_t CellOf(const SGroupGrid& grid, const D3DXVECTOR3& center) const;
    void GridInsert(SpherePack* superSphere);
    void GridErase(SpherePack* superSphere);
    void ConsiderGroup(const SpherePackGridTable::SEntry& entry, const SpherePack* node, SPlacement* placement) const;
    void FindPlacement(SpherePack* node, SpherePack* root, float maxSize, SPlacement* placement);
    void PrefetchPlacement(const SpherePack* node) const;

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
    // Before the pool: the nodes' arrays live in it.
    SpherePackChildArena m_childArena{SpherePack::kChildEntryBytes};
    std::vector<std::unique_ptr<SpherePackChunk>> m_chunks;
    uint32_t m_capacity = 0;
    uint32_t m_allocated = 0;
    SpherePack* m_freeHead = nullptr;
    SpherePack* m_usedTail = nullptr;
    uint32_t m_usedCount = 0;
    uint32_t m_freeCount = 0;
    SGroupGrid m_coarseGrid;
    SGroupGrid m_fineGrid;
    SpherePackFifo m_integrate;
    SpherePackFifo m_recompute;
    float m_maxCoarseSize;
    float m_maxFineSize;
    float m_slack;
};
