#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <vector>

class SpherePackFactory;

enum ESpherePackFlag : uint32_t
{
    SPF_SUPERSPHERE = 1,
    SPF_COARSE_TREE = 2,
    SPF_FINE_TREE = 4,
    SPF_ROOT_NODE = 8,
    SPF_RECOMPUTE = 16,
    SPF_INTEGRATE = 32,
    SPF_HIDDEN = 64,
    SPF_PARTIAL = 128,
    SPF_INSIDE = 256,
};

class Sphere
{
public:
    virtual ~Sphere() = default;

protected:
    // Written only through SpherePack, which keeps its parent's copy of them in step.
    D3DXVECTOR3 m_center;
    float m_radius = 0.0f;
    float m_radius2 = 0.0f;
};

// A node of the sphere-pack tree: a leaf (one object, or in the coarse tree the mirror of a
// fine super-sphere) or a super-sphere grouping children. Nodes live in the factory's pool.
class alignas(64) SpherePack : public Sphere
{
    // Read for every child added to a group and every group recomputed: declared first, so the
    // node's first two cache lines hold them together with the centre and radius.
    SpherePack* m_parent = nullptr;
    uint32_t m_flags = 0;
    int32_t m_childCount = 0;
    SpherePack* m_children = nullptr;
    SpherePack* m_nextSibling = nullptr;

public:
    SpherePack() = default;
    // A node's child arrays belong to it alone.
    SpherePack(const SpherePack&) = delete;
    SpherePack& operator=(const SpherePack&) = delete;

    void Init(SpherePackFactory* factory, const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag);

    bool HasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    void SetFlag(uint32_t flag) { m_flags |= flag; }
    void ClearFlag(uint32_t flag) { m_flags &= ~flag; }
    uint32_t GetFlags() const { return m_flags; }
    bool IsSuperSphere() const { return HasFlag(SPF_SUPERSPHERE); }
    bool IsRoot() const { return HasFlag(SPF_ROOT_NODE); }
    bool IsCoarse() const { return HasFlag(SPF_COARSE_TREE); }

    const D3DXVECTOR3& GetPos() const { return m_center; }
    void SetPos(const D3DXVECTOR3& center);
    float GetRadius() const { return m_radius; }
    float GetRadius2() const { return m_radius2; }
    void SetRadius(float radius);
    SpherePack* GetParent() const { return m_parent; }
    SpherePack* GetChildren() const { return m_children; }
    SpherePack* GetNextSibling() const { return m_nextSibling; }
    int32_t GetChildCount() const { return m_childCount; }
    float GetBindingDistance() const;
    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }
    uint8_t GetTag() const { return m_tag; }
    SpherePackFactory* GetFactory() const { return m_factory; }
    // Where the child arrays lie (null for none); they move as they grow.
    const void* GetChildBlock() const { return m_childBlock; }

    // Binding distance to the current parent: (parent radius - radius)^2, 0 when not positive.
    void ComputeBindingDistance();
    float DistanceSquared(const SpherePack& other) const;

    void AddChild(SpherePack* child);
    // Detaches a child; a super-sphere left without children removes itself.
    void RemoveChild(SpherePack* child);
    // Drops the node's queue entries and detaches it from its parent.
    void Unlink();
    // Shrinks a super-sphere to its children (plus slack). True when it has no children.
    bool Recompute(float slack);
    // Starts loading what adding a child and recomputing read: the children's shapes, the end
    // of their links and the mirror (a hint; changes nothing).
    void PrefetchForNewChild() const;
    // Moves a coarse mirror to its fine super-sphere's new centre and radius.
    void NewPosRadius(const D3DXVECTOR3& center, float radius);

private:
    // A child's copy of its centre and radius, kept in step by every change of either.
    struct SChildShape
    {
        D3DXVECTOR3 center;
        float radius;
    };
    // A child and its binding distance, which is kept here rather than in the child's node
    // while the child is under a group.
    struct SChildLink
    {
        SpherePack* node;
        float bindingDistance;
    };

    static float BindingDistance(float parentRadius, float radius);
    // Under a super-sphere that is not a root: then the parent's arrays hold this node.
    bool IsUnderGroup() const;
    // Updates the parent's copy of this node's centre and radius.
    void SyncParentEntry();
    SpherePack* NewerSibling(const SpherePack* child) const;

public:
    // Entries of the two child arrays, which share one block of the factory's arena.
    static constexpr size_t kChildEntryBytes = sizeof(SChildShape) + sizeof(SChildLink);

private:
    static constexpr uint8_t kFirstChildClass = 2;

    SChildShape* Shapes() const { return static_cast<SChildShape*>(m_childBlock); }
    SChildLink* Links() const;
    uint32_t ChildCapacity() const { return m_childBlock ? 1u << m_childClass : 0u; }
    void GrowChildArrays();
    void ReleaseChildArrays();

    // The children again, oldest first (the reverse of the sibling list), in two arrays of the
    // same order in one block: the shapes, then the links, each of ChildCapacity entries. A
    // super-sphere is recomputed at almost every insert, and with the copies a recompute reads
    // one dense array of shapes instead of every child's node, which in a large scene lie
    // scattered over the pool. None for a root, which is never recomputed and whose children
    // come and go by the thousand.
    void* m_childBlock = nullptr;
    uint32_t m_childArraySize = 0;
    uint8_t m_childClass = 0;
    // This node's place in its parent's array (unused under a root).
    uint32_t m_childSlot = 0;

public:
    // Whether the factory's grid holds this super-sphere (in square m_gridCell).
    bool m_inGrid = false;

private:
    uint8_t m_tag = 0;
    SpherePackFactory* m_factory = nullptr;
    void* m_userData = nullptr;
    // Meaningful while the node is under no group (then it is the node's own).
    float m_bindingDistance = 0.0f;
    // The newer sibling, kept only under a root: under a group the array gives it, so adding a
    // child to a group does not touch the group's previous first child, which in a large scene
    // lies anywhere in the pool.
    SpherePack* m_prevSibling = nullptr;

public:
    // Pool and queue bookkeeping, used by the factory.
    SpherePack* m_next = nullptr;
    SpherePack* m_prev = nullptr;
    SpherePack** m_recomputeSlot = nullptr;
    SpherePack** m_integrateSlot = nullptr;
    uint64_t m_gridCell = 0;
};
