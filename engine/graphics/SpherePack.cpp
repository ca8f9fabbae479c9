/*
 * Links the nodes of a sphere tree and keeps the bounds that decide when a child must leave its
 * group. A group below the root stores its children twice, as a sibling list and as packed arrays;
 * AddChild and RemoveChild change both together and report to the factory's grid. SetPos and
 * SetRadius also write through to the parent's arrays, which Recompute reads to shrink the group.
 * NewPosRadius ties this together: it moves a node, queues its parent for recomputing, and sends
 * the node back for placement once it crosses its binding distance.
 */
#include "graphics/SpherePack.h"

#include "graphics/SpherePackFactory.h"

#include <algorithm>
#include <cmath>

void SpherePack::Init(SpherePackFactory* factory, const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag)
{
    // Must come before m_factory is replaced, as a block goes back to the arena it came from.
    ReleaseChildArrays();
    m_factory = factory;
    // The parent is cleared before SetRadius below, which would otherwise write into the former
    // parent's arrays at a stale slot.
    m_parent = m_children = m_nextSibling = m_prevSibling = nullptr;
    m_center = center;
    SetRadius(radius);
    m_userData = userData;
    m_tag = tag;
    m_childSlot = 0;
    m_recomputeSlot = m_integrateSlot = nullptr;
    m_inGrid = false;
    m_gridCell = 0;
    m_flags = 0;
    m_childCount = 0;
    m_bindingDistance = 0.0f;
}

SpherePack::SChildLink* SpherePack::Links() const
{
    // Links begin after the full capacity of shapes, not after those in use: with class 2 that is
    // 4 shapes of 16 bytes, so byte 64.
    return reinterpret_cast<SChildLink*>(static_cast<char*>(m_childBlock) + ChildCapacity() * sizeof(SChildShape));
}

// The arrays double, as a vector's would; the block they leave goes back to the arena.
void SpherePack::GrowChildArrays()
{
    SpherePackChildArena& arena = m_factory->GetChildArena();
    const uint8_t grownClass = m_childBlock ? uint8_t(m_childClass + 1) : kFirstChildClass;
    void* const grown = arena.Allocate(grownClass);
    auto* const shapes = static_cast<SChildShape*>(grown);
    auto* const links =
        reinterpret_cast<SChildLink*>(static_cast<char*>(grown) + (size_t(1) << grownClass) * sizeof(SChildShape));
    // Shapes() and Links() still resolve through the old block and class here, so both members
    // change only after the copy.
    if (m_childBlock)
    {
        std::copy(Shapes(), Shapes() + m_childArraySize, shapes);
        std::copy(Links(), Links() + m_childArraySize, links);
        arena.Free(m_childBlock, m_childClass);
    }
    m_childBlock = grown;
    m_childClass = grownClass;
}

void SpherePack::ReleaseChildArrays()
{
    if (m_childBlock)
        m_factory->GetChildArena().Free(m_childBlock, m_childClass);
    m_childBlock = nullptr;
    m_childArraySize = 0;
    m_childClass = 0;
}

void SpherePack::SetPos(const D3DXVECTOR3& center)
{
    m_center = center;
    SyncParentEntry();
}

// Leaves binding distances alone, both this node's and its children's; callers refresh them with
// ComputeBindingDistance or Recompute.
void SpherePack::SetRadius(float radius)
{
    m_radius = radius;
    m_radius2 = radius * radius;
    SyncParentEntry();
}

bool SpherePack::IsUnderGroup() const
{
    return m_parent && !m_parent->IsRoot();
}

void SpherePack::SyncParentEntry()
{
    if (!IsUnderGroup())
        return;
    SChildShape& shape = m_parent->Shapes()[m_childSlot];
    shape.center = m_center;
    shape.radius = m_radius;
}

float SpherePack::GetBindingDistance() const
{
    return IsUnderGroup() ? m_parent->Links()[m_childSlot].bindingDistance : m_bindingDistance;
}

float SpherePack::DistanceSquared(const SpherePack& other) const
{
    const D3DXVECTOR3 d = m_center - other.m_center;
    return D3DXVec3LengthSq(&d);
}

float SpherePack::BindingDistance(float parentRadius, float radius)
{
    // A parent of radius 10 and a child of radius 4 give 36: the child stays inside while its
    // centre is less than 6 away. A child as large as its parent gets 0, which any distance
    // reaches.
    const float room = parentRadius - radius;
    return room > 0.0f ? room * room : 0.0f;
}

void SpherePack::ComputeBindingDistance()
{
    const float binding = m_parent ? BindingDistance(m_parent->m_radius, m_radius) : 0.0f;
    if (IsUnderGroup())
        m_parent->Links()[m_childSlot].bindingDistance = binding;
    else
        m_bindingDistance = binding;
}

// Under a group the sibling list is the group's array in reverse.
SpherePack* SpherePack::NewerSibling(const SpherePack* child) const
{
    if (IsRoot())
        return child->m_prevSibling;
    const uint32_t newer = child->m_childSlot + 1;
    return newer < m_childArraySize ? Links()[newer].node : nullptr;
}

// The child must already be detached, since its old links are overwritten without being undone.
void SpherePack::AddChild(SpherePack* child)
{
    child->m_parent = this;
    child->m_prevSibling = nullptr;
    child->m_nextSibling = m_children;
    bool arraysMoved = false;
    if (IsRoot())
    {
        if (m_children)
            m_children->m_prevSibling = child;
    }
    else
    {
        // Capacity is 0 without a block, so the first child also lands here and gets room for 4.
        arraysMoved = m_childArraySize == ChildCapacity();
        if (arraysMoved)
            GrowChildArrays();
        child->m_childSlot = m_childArraySize;
        Shapes()[m_childArraySize] = {child->m_center, child->m_radius};
        // The distance carried over may belong to an earlier parent until ComputeBindingDistance
        // or Recompute replaces it.
        Links()[m_childArraySize] = {child, child->m_bindingDistance};
        ++m_childArraySize;
    }
    m_children = child;
    ++m_childCount;
    // A group's grid entry says whether it can take children (true only with a child, and
    // while it sits under its root) and where its arrays lie.
    if (m_inGrid && (m_childCount == 1 || arraysMoved))
        m_factory->OnSuperSphereRelinked(this);
    if (child->m_inGrid)
        m_factory->OnSuperSphereRelinked(child);
}

void SpherePack::RemoveChild(SpherePack* child)
{
    if (child->m_parent != this)
        return;
    // Under a group the newer sibling is found through the child's slot, so this must precede
    // closing the gap in the arrays.
    if (SpherePack* newer = NewerSibling(child))
        newer->m_nextSibling = child->m_nextSibling;
    else
        m_children = child->m_nextSibling;
    if (IsRoot() && child->m_nextSibling)
        child->m_nextSibling->m_prevSibling = child->m_prevSibling;
    if (!IsRoot())
    {
        const uint32_t slot = child->m_childSlot;
        SChildShape* const shapes = Shapes();
        SChildLink* const links = Links();
        // The entry is about to be overwritten, so the distance returns to the child's own field.
        child->m_bindingDistance = links[slot].bindingDistance;
        // Shifting keeps the arrays the exact reverse of the sibling list: removing slot 1 of 4
        // moves slots 2 and 3 to 1 and 2, and their nodes are renumbered to match.
        std::copy(shapes + slot + 1, shapes + m_childArraySize, shapes + slot);
        std::copy(links + slot + 1, links + m_childArraySize, links + slot);
        --m_childArraySize;
        for (uint32_t i = slot; i < m_childArraySize; ++i)
            links[i].node->m_childSlot = i;
    }
    child->m_parent = child->m_nextSibling = child->m_prevSibling = nullptr;
    --m_childCount;
    if (m_inGrid && m_childCount == 0)
        m_factory->OnSuperSphereRelinked(this);
    if (child->m_inGrid)
        m_factory->OnSuperSphereRelinked(child);
    // The factory resets this node and returns it to the pool, so nothing may touch it afterwards.
    if (m_childCount == 0 && IsSuperSphere() && !IsRoot())
        m_factory->Remove(this);
}

void SpherePack::Unlink()
{
    // The queue still holds this node's address; blanking the entry keeps a later pop from
    // returning a detached or reused node.
    if (m_recomputeSlot)
        *m_recomputeSlot = nullptr;
    if (m_integrateSlot)
        *m_integrateSlot = nullptr;
    m_recomputeSlot = m_integrateSlot = nullptr;
    if (m_parent)
        m_parent->RemoveChild(this);
}

// Takes the mean of the child centres and the farthest reach of any child from it. Children at x =
// 0 and 10 with radii 1 and 3 give centre 5 and reaches 6 and 8; with slack 2 the group becomes
// radius 10, but only if it was larger.
bool SpherePack::Recompute(float slack)
{
    if (!m_children)
        return true;
    if (IsRoot())
        return false;
    // Visited in sibling order (newest first), as the sums must come out the same every time.
    const SChildShape* const first = Shapes();
    const SChildShape* const end = first + m_childArraySize;
    D3DXVECTOR3 center(0, 0, 0);
    for (const SChildShape* c = end; c != first;)
        center += (--c)->center;
    center *= 1.0f / float(m_childArraySize);
    float needed = 0.0f;
    for (const SChildShape* c = end; c != first;)
    {
        --c;
        const D3DXVECTOR3 d = c->center - center;
        needed = std::fmax(needed, D3DXVec3Length(&d) + c->radius);
    }
    if (m_radius > needed + slack)
    {
        SetPos(center);
        SetRadius(needed + slack);
        // Each distance depends on the group's radius, so the shrink makes all of them stale.
        for (uint32_t i = 0; i < m_childArraySize; ++i)
            Links()[i].bindingDistance = BindingDistance(m_radius, first[i].radius);
        if (m_inGrid)
            m_factory->OnSuperSphereMoved(this);
    }
    ClearFlag(SPF_RECOMPUTE);
    return false;
}

// Addresses as numbers: the last line asked for may lie past the shapes' end.
void SpherePack::PrefetchForNewChild() const
{
    if (m_childArraySize == 0)
        return;
    const auto shapes = reinterpret_cast<uintptr_t>(Shapes());
    // Counts one entry more than is in use: the one AddChild would write next.
    const size_t shapeBytes = (m_childArraySize + 1) * sizeof(SChildShape);
    for (size_t offset = 0; offset < shapeBytes; offset += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(shapes + offset), 1);
    __builtin_prefetch(Links() + m_childArraySize, 1);
    if (m_userData && !IsCoarse())
        __builtin_prefetch(m_userData, 1);
}

void SpherePack::NewPosRadius(const D3DXVECTOR3& center, float radius)
{
    SetPos(center);
    if (!m_parent || HasFlag(SPF_INTEGRATE))
        return;
    if (radius != m_radius)
    {
        SetRadius(radius);
        ComputeBindingDistance();
    }
    SpherePack* parent = m_parent;
    // Queued before the detach below: if this was the last child, the parent removes itself and
    // its own Unlink blanks the new entry.
    m_factory->QueueRecompute(parent);
    if (DistanceSquared(*parent) >= GetBindingDistance())
    {
        Unlink();
        m_factory->QueueIntegrate(this);
    }
}
