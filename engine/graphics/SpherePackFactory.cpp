#include "graphics/SpherePackFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float kCoarseRootRadius = 6553600.0f;
constexpr float kFineRootRadius = 1638400.0f;

// Distance along a unit direction to where the ray enters the sphere; 0 when it starts inside;
// negative when it misses or the sphere lies behind.
float RayEnter(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, const D3DXVECTOR3& center, float radius)
{
    const D3DXVECTOR3 oc = center - origin;
    const float c = D3DXVec3LengthSq(&oc) - radius * radius;
    if (c <= 0.0f)
        return 0.0f;
    const float b = D3DXVec3Dot(&oc, &direction);
    const float disc = b * b - c;
    if (b <= 0.0f || disc < 0.0f)
        return -1.0f;
    return b - std::sqrt(disc);
}

uint64_t CellKey(int32_t x, int32_t y)
{
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

// The squares at Chebyshev distance ring around (cx, cy), always in the same order: it decides
// between equal choices.
template <typename TVisit>
void ForEachRingCell(int32_t cx, int32_t cy, int32_t ring, TVisit&& visit)
{
    if (ring == 0)
    {
        visit(CellKey(cx, cy));
        return;
    }
    for (int32_t d = -ring; d <= ring; ++d)
    {
        visit(CellKey(cx + d, cy - ring));
        visit(CellKey(cx + d, cy + ring));
        if (d != -ring && d != ring)
        {
            visit(CellKey(cx - ring, cy + d));
            visit(CellKey(cx + ring, cy + d));
        }
    }
}
} // namespace

SpherePackFactory::SpherePackFactory(uint32_t maxCount, float coarseSize, float fineSize, float slack)
    : m_capacity(maxCount * 4), m_integrate(maxCount * 4), m_recompute(maxCount * 4), m_maxCoarseSize(coarseSize),
      m_maxFineSize(fineSize), m_slack(slack)
{
    m_freeCount = m_capacity;
    m_coarseGrid.cellSize = coarseSize > 1.0f ? coarseSize : 1.0f;
    m_fineGrid.cellSize = fineSize > 1.0f ? fineSize : 1.0f;
    m_coarseRoot = TakeFree();
    m_fineRoot = TakeFree();
    if (m_coarseRoot)
    {
        m_coarseRoot->Init(this, D3DXVECTOR3(0, 0, 0), kCoarseRootRadius, nullptr, 0);
        m_coarseRoot->SetFlag(SPF_SUPERSPHERE | SPF_COARSE_TREE | SPF_ROOT_NODE);
    }
    if (m_fineRoot)
    {
        m_fineRoot->Init(this, D3DXVECTOR3(0, 0, 0), kFineRootRadius, nullptr, 0);
        m_fineRoot->SetFlag(SPF_SUPERSPHERE | SPF_FINE_TREE | SPF_ROOT_NODE);
    }
}

// The pool grows a chunk at a time up to its capacity, so a scene pays for the nodes it uses,
// not for the largest scene the tree allows. The chunks double from a small first one up to a
// large page's worth: a small scene stays small, a large one gets large pages. Nodes never
// move: the tree links them by address.
bool SpherePackFactory::GrowPool()
{
    if (m_allocated >= m_capacity)
        return false;
    const uint32_t count =
        std::min({SpherePackChunk::kFullNodes, std::max(kFirstChunkNodes, m_allocated), m_capacity - m_allocated});
    auto block = std::make_unique<SpherePackChunk>(count);
    SpherePack* const chunk = block->GetNodes();
    for (uint32_t i = 0; i < count; ++i)
    {
        chunk[i].m_next = i + 1 < count ? &chunk[i + 1] : m_freeHead;
        chunk[i].m_prev = i > 0 ? &chunk[i - 1] : nullptr;
    }
    if (m_freeHead)
        m_freeHead->m_prev = &chunk[count - 1];
    m_freeHead = &chunk[0];
    m_allocated += count;
    m_chunks.push_back(std::move(block));
    return true;
}

SpherePack* SpherePackFactory::TakeFree()
{
    if (!m_freeHead && !GrowPool())
        return nullptr;
    SpherePack* node = m_freeHead;
    m_freeHead = node->m_next;
    if (m_freeHead)
        m_freeHead->m_prev = nullptr;
    --m_freeCount;
    node->m_prev = m_usedTail;
    node->m_next = nullptr;
    if (m_usedTail)
        m_usedTail->m_next = node;
    else
        m_usedHead = node;
    m_usedTail = node;
    ++m_usedCount;
    return node;
}

SpherePack* SpherePackFactory::AddSphere(const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag,
                                         uint32_t treeFlags)
{
    SpherePack* node = TakeFree();
    if (!node)
        return nullptr;
    node->Init(this, center, radius, userData, tag);
    node->SetFlag((treeFlags & SPF_COARSE_TREE) ? SPF_COARSE_TREE : SPF_FINE_TREE);
    QueueIntegrate(node);
    return node;
}

void SpherePackFactory::Remove(SpherePack* node)
{
    if (!node || node->IsRoot())
        return;
    if (node->m_inGrid)
        GridErase(node);
    // A fine super-sphere takes its coarse mirror with it.
    if (node->IsSuperSphere() && !node->IsCoarse() && node->GetUserData())
    {
        SpherePack* mirror = static_cast<SpherePack*>(node->GetUserData());
        node->SetUserData(nullptr);
        Remove(mirror);
    }
    node->Unlink();
    // Children of a removed super-sphere would point at a free node: hand them back to the root.
    while (SpherePack* child = node->GetChildren())
    {
        node->RemoveChild(child);
        QueueIntegrate(child);
    }
    if (node->m_prev)
        node->m_prev->m_next = node->m_next;
    else
        m_usedHead = node->m_next;
    if (node->m_next)
        node->m_next->m_prev = node->m_prev;
    else
        m_usedTail = node->m_prev;
    --m_usedCount;
    node->Init(this, D3DXVECTOR3(0, 0, 0), 0.0f, nullptr, 0);
    node->m_prev = nullptr;
    node->m_next = m_freeHead;
    if (m_freeHead)
        m_freeHead->m_prev = node;
    m_freeHead = node;
    ++m_freeCount;
}

void SpherePackFactory::Detach(SpherePack* node)
{
    if (SpherePack* parent = node->GetParent())
        parent->RemoveChild(node);
}

void SpherePackFactory::QueueIntegrate(SpherePack* node)
{
    SpherePack* root = node->IsCoarse() ? m_coarseRoot : m_fineRoot;
    // A node is queued once: a second request replaces its earlier entry.
    if (node->m_integrateSlot)
        *node->m_integrateSlot = nullptr;
    Detach(node);
    root->AddChild(node);
    node->SetFlag(SPF_INTEGRATE);
    node->m_integrateSlot = m_integrate.Push(node);
}

void SpherePackFactory::QueueRecompute(SpherePack* node)
{
    if (node->HasFlag(SPF_RECOMPUTE) || node->IsRoot())
        return;
    if (node->GetChildCount() == 0)
    {
        Remove(node);
        return;
    }
    node->SetFlag(SPF_RECOMPUTE);
    node->m_recomputeSlot = m_recompute.Push(node);
}

void SpherePackFactory::Process()
{
    for (uint32_t n = m_recompute.GetCount(); n; --n)
    {
        SpherePack* node = m_recompute.Pop();
        if (!node)
            break;
        node->m_recomputeSlot = nullptr;
        if (node->Recompute(m_slack))
            Remove(node);
    }
    for (uint32_t n = m_integrate.GetCount(); n; --n)
    {
        SpherePack* node = m_integrate.Pop();
        if (!node)
            break;
        node->m_integrateSlot = nullptr;
        // In a large scene the nodes ahead in the queue, and the squares around the next
        // one, are rarely in the cache yet: asked for now, they are there when their turn
        // comes.
        if (const SpherePack* later = m_integrate.PeekRaw(kNodesAhead))
            for (size_t line = 0; line < sizeof(SpherePack); line += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(later) + line, 1);
        if (const SpherePack* following = m_integrate.PeekRaw())
            PrefetchPlacement(following);
        if (node->IsCoarse())
            Integrate(node, m_coarseRoot, m_maxCoarseSize);
        else
            Integrate(node, m_fineRoot, m_maxFineSize);
    }
}

void SpherePackFactory::UpdateMirror(SpherePack* superSphere)
{
    if (superSphere->IsCoarse() || !superSphere->GetUserData())
        return;
    static_cast<SpherePack*>(superSphere->GetUserData())->NewPosRadius(superSphere->GetPos(), superSphere->GetRadius());
}

struct SpherePackFactory::SPlacement
{
    SpherePack* enclosing = nullptr;
    float enclosingDistance2 = 0.0f;
    SpherePack* nearest = nullptr;
    float nearestExcess = std::numeric_limits<float>::max();
    float nearestDistance = 0.0f;
};

uint64_t SpherePackFactory::CellOf(const SGroupGrid& grid, const D3DXVECTOR3& center) const
{
    const auto axis = [&grid](float value) {
        const float cell = std::floor(value / grid.cellSize);
        const float limit = float(1 << 30);
        return int32_t(std::fmax(-limit, std::fmin(limit, cell)));
    };
    return CellKey(axis(center.x), axis(center.y));
}

// What a placement asks of a group before choosing it.
bool SpherePackFactory::CanTakeChildren(const SpherePack* group) const
{
    return group->IsSuperSphere() && group->GetChildCount() > 0 && !group->IsRoot() &&
           group->GetParent() == RootOf(group);
}

const void* SpherePackFactory::CandidateBlock(const SpherePack* group) const
{
    return CanTakeChildren(group) ? group->GetChildBlock() : nullptr;
}

void SpherePackFactory::GridInsert(SpherePack* superSphere)
{
    SGroupGrid& grid = GridOf(superSphere);
    superSphere->m_gridCell = CellOf(grid, superSphere->GetPos());
    superSphere->m_inGrid = true;
    grid.cells.Insert(superSphere->m_gridCell,
                      {superSphere, superSphere->GetPos(), superSphere->GetRadius(), CandidateBlock(superSphere)});
    const int32_t x = int32_t(uint32_t(superSphere->m_gridCell >> 32)), y = int32_t(uint32_t(superSphere->m_gridCell));
    grid.minX = grid.used ? std::min(grid.minX, x) : x;
    grid.maxX = grid.used ? std::max(grid.maxX, x) : x;
    grid.minY = grid.used ? std::min(grid.minY, y) : y;
    grid.maxY = grid.used ? std::max(grid.maxY, y) : y;
    grid.used = true;
    grid.maxRadius = std::fmax(grid.maxRadius, superSphere->GetRadius());
}

void SpherePackFactory::GridErase(SpherePack* superSphere)
{
    superSphere->m_inGrid = false;
    // Erased in place, not swapped: the order within a square decides between equal choices.
    GridOf(superSphere).cells.Erase(superSphere->m_gridCell, superSphere);
}

void SpherePackFactory::OnSuperSphereMoved(SpherePack* superSphere)
{
    SGroupGrid& grid = GridOf(superSphere);
    grid.maxRadius = std::fmax(grid.maxRadius, superSphere->GetRadius());
    if (CellOf(grid, superSphere->GetPos()) == superSphere->m_gridCell)
    {
        if (SpherePackGridTable::SEntry* entry = grid.cells.FindEntry(superSphere->m_gridCell, superSphere))
        {
            entry->center = superSphere->GetPos();
            entry->radius = superSphere->GetRadius();
        }
        return;
    }
    GridErase(superSphere);
    GridInsert(superSphere);
}

void SpherePackFactory::OnSuperSphereRelinked(SpherePack* superSphere)
{
    if (SpherePackGridTable::SEntry* entry = GridOf(superSphere).cells.FindEntry(superSphere->m_gridCell, superSphere))
        entry->childBlock = CandidateBlock(superSphere);
}

// The group that encloses the node with the nearest centre; failing that, the group the node
// sticks out of least. Measured and checked on the square's copy. The group that becomes the
// choice, and the start of its arrays, are loaded while the walk goes on: the node is added to
// it next.
void SpherePackFactory::ConsiderGroup(const SpherePackGridTable::SEntry& entry, const SpherePack* node,
                                      SPlacement* placement) const
{
    const D3DXVECTOR3 offset = entry.center - node->GetPos();
    const float distance2 = D3DXVec3LengthSq(&offset);
    const float distance = std::sqrt(distance2);
    const float excess = distance + node->GetRadius() - entry.radius;
    const bool encloses = excess < 0.0f;
    if (encloses && placement->enclosing && distance2 >= placement->enclosingDistance2)
        return;
    if (!encloses && excess >= placement->nearestExcess)
        return;
    SpherePack* const c = entry.group;
    if (c == node || !entry.childBlock)
        return;
    __builtin_prefetch(c, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(c) + 64, 1);
    __builtin_prefetch(reinterpret_cast<const char*>(c) + 128, 1);
    for (size_t line = 0; line < kBlockLinesAhead; ++line)
        __builtin_prefetch(static_cast<const char*>(entry.childBlock) + line * 64, 1);
    if (encloses)
    {
        placement->enclosing = c;
        placement->enclosingDistance2 = distance2;
    }
    else
    {
        placement->nearest = c;
        placement->nearestExcess = excess;
        placement->nearestDistance = distance;
    }
}

// Walks the squares around the node ring by ring. Every group in a ring k + 1 or further lies
// at least k squares away, which bounds what it could offer: the walk stops once no enclosing
// group can remain, and no unseen group could stick out less than the best seen, or the best
// seen and all unseen are too far to grow into within the size limit (either way the result
// is a new group).
void SpherePackFactory::FindPlacement(SpherePack* node, SpherePack* root, float maxSize, SPlacement* placement)
{
    const SGroupGrid& grid = GridOf(root);
    if (grid.cells.IsEmpty())
        return;
    const uint64_t centre = CellOf(grid, node->GetPos());
    const int32_t cx = int32_t(uint32_t(centre >> 32)), cy = int32_t(uint32_t(centre));
    const float radius = node->GetRadius();
    const float growLimit = maxSize - radius - m_slack; // the farthest centre a grown group may have
    const SpherePackGridTable& cells = grid.cells;
    const auto visit = [&](uint64_t key) {
        for (const SpherePackGridTable::SEntry& entry : cells.Find(key))
            ConsiderGroup(entry, node, placement);
    };
    // Past this ring every square ever used has been seen.
    const int64_t lastRing = std::max({int64_t(cx) - grid.minX, int64_t(grid.maxX) - cx, int64_t(cy) - grid.minY,
                                       int64_t(grid.maxY) - cy, int64_t(0)});
    for (int32_t ring = 0;; ++ring)
    {
        // The bounds settle within a few rings; a radius that never lets them settle (one not
        // a number, or vast) has the grid read whole instead of walked square by square.
        if (ring > kMaxGridRings)
        {
            *placement = SPlacement();
            grid.cells.ForEachCell([&](std::span<const SpherePackGridTable::SEntry> groups) {
                for (const SpherePackGridTable::SEntry& entry : groups)
                    ConsiderGroup(entry, node, placement);
            });
            return;
        }
        ForEachRingCell(cx, cy, ring, visit);
        const float unseen = float(ring) * grid.cellSize; // nearest distance of anything unseen
        if (ring >= lastRing)
            return;
        const bool enclosingSettled = unseen >= grid.maxRadius - radius ||
                                      (placement->enclosing && unseen * unseen >= placement->enclosingDistance2);
        if (!enclosingSettled)
            continue;
        if (placement->enclosing)
            return;
        if (unseen + radius - grid.maxRadius > placement->nearestExcess)
            return;
        if (unseen > growLimit && (!placement->nearest || placement->nearestDistance > growLimit))
            return;
    }
}

// Read one after the other by the placement, the squares would arrive one after the other too;
// asked for together while the node before is placed, they arrive together.
void SpherePackFactory::PrefetchPlacement(const SpherePack* node) const
{
    const SGroupGrid& grid = node->IsCoarse() ? m_coarseGrid : m_fineGrid;
    const uint64_t centre = CellOf(grid, node->GetPos());
    const int32_t cx = int32_t(uint32_t(centre >> 32)), cy = int32_t(uint32_t(centre));
    for (int32_t ring = 0; ring <= 1; ++ring)
        ForEachRingCell(cx, cy, ring, [&grid](uint64_t key) { grid.cells.Prefetch(key); });
}

void SpherePackFactory::Integrate(SpherePack* node, SpherePack* root, float maxSize)
{
    SPlacement placement;
    FindPlacement(node, root, maxSize, &placement);
    SpherePack* const enclosing = placement.enclosing;
    SpherePack* const nearest = placement.nearest;
    if (SpherePack* const chosen = enclosing ? enclosing : nearest)
        chosen->PrefetchForNewChild();
    const float nearestExcess = placement.nearestExcess;

    if (enclosing)
    {
        Detach(node);
        enclosing->AddChild(node);
        node->ComputeBindingDistance();
        enclosing->Recompute(m_slack);
        UpdateMirror(enclosing);
    }
    else if (nearest && nearestExcess + nearest->GetRadius() + m_slack <= maxSize)
    {
        nearest->SetRadius(nearestExcess + nearest->GetRadius() + m_slack);
        Detach(node);
        nearest->AddChild(node);
        nearest->Recompute(m_slack);
        OnSuperSphereMoved(nearest);
        node->ComputeBindingDistance();
        UpdateMirror(nearest);
    }
    else if (SpherePack* super = TakeFree())
    {
        const bool fine = !root->IsCoarse();
        super->Init(this, node->GetPos(), node->GetRadius() + m_slack, nullptr, fine ? 1 : 0);
        super->SetFlag(SPF_SUPERSPHERE | (root->IsCoarse() ? SPF_COARSE_TREE : SPF_FINE_TREE));
        Detach(node);
        super->AddChild(node);
        root->AddChild(super);
        super->Recompute(m_slack);
        GridInsert(super);
        node->ComputeBindingDistance();
        if (fine)
            super->SetUserData(AddSphere(super->GetPos(), super->GetRadius(), super, 1, SPF_COARSE_TREE));
    }
    else
    {
        // No node left for a new group: the node stays a direct child of the root.
        node->ComputeBindingDistance();
    }
    node->ClearFlag(SPF_INTEGRATE);
}

void SpherePackFactory::FrustumTest(const Frustum& frustum, SpherePackCallback* callback)
{
    m_callback = callback;
    VisibilityWalk(m_coarseRoot, frustum, Frustum::VS_PARTIAL);
}

void SpherePackFactory::VisibilityWalk(SpherePack* node, const Frustum& frustum, Frustum::EState state)
{
    if (state == Frustum::VS_PARTIAL)
        state = frustum.TestSphere(node->GetPos(), node->GetRadius());
    auto mark = [node](uint32_t flag) {
        node->ClearFlag(SPF_HIDDEN | SPF_PARTIAL | SPF_INSIDE);
        node->SetFlag(flag);
    };
    if (node->IsSuperSphere())
    {
        if (state == Frustum::VS_OUTSIDE)
        {
            if (node->HasFlag(SPF_HIDDEN))
                return;
            mark(SPF_HIDDEN);
        }
        else if (state == Frustum::VS_INSIDE)
        {
            if (node->HasFlag(SPF_INSIDE))
                return;
            mark(SPF_INSIDE);
        }
        else
            mark(SPF_PARTIAL);
        for (SpherePack* c = node->GetChildren(); c; c = c->GetNextSibling())
            VisibilityWalk(c, frustum, state);
        return;
    }
    if (state == Frustum::VS_OUTSIDE)
    {
        if (node->HasFlag(SPF_HIDDEN))
            return;
        mark(SPF_HIDDEN);
    }
    else if (state == Frustum::VS_INSIDE)
    {
        if (node->HasFlag(SPF_INSIDE))
            return;
        mark(SPF_INSIDE);
    }
    else
        mark(SPF_PARTIAL);
    if (node->IsCoarse())
        VisibilityCallback(frustum, node, state);
    else if (m_callback)
        m_callback->VisibilityCallback(frustum, node, state);
}

void SpherePackFactory::VisibilityCallback(const Frustum& frustum, SpherePack* node, Frustum::EState state)
{
    if (auto* fine = static_cast<SpherePack*>(node->GetUserData()))
        VisibilityWalk(fine, frustum, state);
}

void SpherePackFactory::RangeTest(const D3DXVECTOR3& center, float radius, SpherePackCallback* callback)
{
    m_callback = callback;
    RangeWalk(m_coarseRoot, center, radius, Frustum::VS_PARTIAL);
}

void SpherePackFactory::RangeWalk(SpherePack* node, const D3DXVECTOR3& center, float radius, Frustum::EState state)
{
    if (state == Frustum::VS_PARTIAL)
    {
        const D3DXVECTOR3 d = node->GetPos() - center;
        const float distance = D3DXVec3Length(&d);
        if (distance - radius > node->GetRadius())
            return;
        if (radius > distance + node->GetRadius())
            state = Frustum::VS_INSIDE;
    }
    if (node->IsSuperSphere())
    {
        for (SpherePack* c = node->GetChildren(); c; c = c->GetNextSibling())
            RangeWalk(c, center, radius, state);
    }
    else if (node->IsCoarse())
        RangeTestCallback(center, radius, node, state);
    else if (m_callback)
        m_callback->RangeTestCallback(center, radius, node, state);
}

void SpherePackFactory::RangeTestCallback(const D3DXVECTOR3& center, float radius, SpherePack* node,
                                          Frustum::EState state)
{
    if (auto* fine = static_cast<SpherePack*>(node->GetUserData()))
        RangeWalk(fine, center, radius, state);
}

void SpherePackFactory::RayTrace(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, SpherePackCallback* callback)
{
    m_callback = callback;
    const float length = D3DXVec3Length(&direction);
    D3DXVECTOR3 unit(0, 0, 0);
    if (length > 0.0f)
        unit = direction / length;
    RayWalk(m_coarseRoot, origin, unit, length);
}

void SpherePackFactory::RayWalk(SpherePack* node, const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float length)
{
    const float enter = RayEnter(origin, direction, node->GetPos(), node->GetRadius());
    if (enter < 0.0f)
        return;
    if (node->IsSuperSphere())
    {
        for (SpherePack* c = node->GetChildren(); c; c = c->GetNextSibling())
            RayWalk(c, origin, direction, length);
        return;
    }
    if (node->IsCoarse())
    {
        if (auto* fine = static_cast<SpherePack*>(node->GetUserData()))
            RayWalk(fine, origin, direction, length);
        return;
    }
    if (enter > length)
        return;
    if (m_callback)
        m_callback->RayTraceCallback(origin, direction, enter, origin + direction * enter, node);
}

void SpherePackFactory::RayTraceCallback(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction, float distance,
                                         const D3DXVECTOR3&, SpherePack* node)
{
    if (auto* fine = static_cast<SpherePack*>(node->GetUserData()))
        RayWalk(fine, origin, direction, distance);
}

void SpherePackFactory::PointTest2d(float x, float y, SpherePackCallback* callback)
{
    m_callback = callback;
    PointWalk(m_coarseRoot, D3DXVECTOR3(x, y, 0), Frustum::VS_PARTIAL);
}

void SpherePackFactory::PointWalk(SpherePack* node, const D3DXVECTOR3& point, Frustum::EState state)
{
    if (state == Frustum::VS_PARTIAL)
    {
        const float dx = point.x - node->GetPos().x, dy = point.y - node->GetPos().y;
        if (dx * dx + dy * dy > node->GetRadius2())
            return;
    }
    if (node->IsSuperSphere())
    {
        for (SpherePack* c = node->GetChildren(); c; c = c->GetNextSibling())
            PointWalk(c, point, state);
    }
    else if (node->IsCoarse())
        PointTest2dCallback(point, node, state);
    else if (m_callback)
        m_callback->PointTest2dCallback(point, node, state);
}

void SpherePackFactory::PointTest2dCallback(const D3DXVECTOR3& point, SpherePack* node, Frustum::EState state)
{
    if (auto* fine = static_cast<SpherePack*>(node->GetUserData()))
        PointWalk(fine, point, state);
}

void SpherePackFactory::ResetFlags()
{
    for (SpherePack* node = m_usedHead; node; node = node->m_next)
        node->ClearFlag(SPF_HIDDEN | SPF_PARTIAL | SPF_INSIDE);
}
