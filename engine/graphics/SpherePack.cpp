#include "graphics/SpherePack.h"

#include "graphics/SpherePackFactory.h"

#include <algorithm>
#include <cmath>
#include <iterator>

void SpherePack::Init(SpherePackFactory* factory, const D3DXVECTOR3& center, float radius, void* userData, uint8_t tag)
{
    m_factory = factory;
    m_center = center;
    SetRadius(radius);
    m_userData = userData;
    m_tag = tag;
    m_parent = m_children = m_nextSibling = m_prevSibling = nullptr;
    m_childArray.clear();
    m_recomputeSlot = m_integrateSlot = nullptr;
    m_inGrid = false;
    m_gridCell = 0;
    m_flags = 0;
    m_childCount = 0;
    m_bindingDistance = 0.0f;
}

float SpherePack::DistanceSquared(const SpherePack& other) const
{
    const D3DXVECTOR3 d = m_center - other.m_center;
    return D3DXVec3LengthSq(&d);
}

void SpherePack::ComputeBindingDistance()
{
    const float room = m_parent ? m_parent->m_radius - m_radius : 0.0f;
    m_bindingDistance = room > 0.0f ? room * room : 0.0f;
}

void SpherePack::AddChild(SpherePack* child)
{
    child->m_parent = this;
    child->m_prevSibling = nullptr;
    child->m_nextSibling = m_children;
    if (m_children)
        m_children->m_prevSibling = child;
    m_children = child;
    if (!IsRoot())
        m_childArray.push_back(child);
    ++m_childCount;
}

void SpherePack::RemoveChild(SpherePack* child)
{
    if (child->m_parent != this)
        return;
    if (child->m_prevSibling)
        child->m_prevSibling->m_nextSibling = child->m_nextSibling;
    else
        m_children = child->m_nextSibling;
    if (child->m_nextSibling)
        child->m_nextSibling->m_prevSibling = child->m_prevSibling;
    child->m_parent = child->m_nextSibling = child->m_prevSibling = nullptr;
    // Newer children are removed more often (regrouping); search from the newest end.
    if (!IsRoot())
    {
        const auto found = std::find(m_childArray.rbegin(), m_childArray.rend(), child);
        if (found != m_childArray.rend())
            m_childArray.erase(std::next(found).base());
    }
    --m_childCount;
    if (m_childCount == 0 && IsSuperSphere() && !IsRoot())
        m_factory->Remove(this);
}

void SpherePack::Unlink()
{
    if (m_recomputeSlot)
        *m_recomputeSlot = nullptr;
    if (m_integrateSlot)
        *m_integrateSlot = nullptr;
    m_recomputeSlot = m_integrateSlot = nullptr;
    if (m_parent)
        m_parent->RemoveChild(this);
}

bool SpherePack::Recompute(float slack)
{
    if (!m_children)
        return true;
    if (IsRoot())
        return false;
    // Visited in sibling order (newest first), as the sums must come out the same every time.
    D3DXVECTOR3 center(0, 0, 0);
    for (auto c = m_childArray.rbegin(); c != m_childArray.rend(); ++c)
        center += (*c)->m_center;
    center *= 1.0f / float(m_childArray.size());
    float needed = 0.0f;
    for (auto c = m_childArray.rbegin(); c != m_childArray.rend(); ++c)
    {
        const D3DXVECTOR3 d = (*c)->m_center - center;
        needed = std::fmax(needed, D3DXVec3Length(&d) + (*c)->m_radius);
    }
    if (m_radius > needed + slack)
    {
        m_center = center;
        SetRadius(needed + slack);
        for (SpherePack* c : m_childArray)
            c->ComputeBindingDistance();
        if (m_inGrid)
            m_factory->OnSuperSphereMoved(this);
    }
    ClearFlag(SPF_RECOMPUTE);
    return false;
}

void SpherePack::NewPosRadius(const D3DXVECTOR3& center, float radius)
{
    m_center = center;
    if (!m_parent || HasFlag(SPF_INTEGRATE))
        return;
    if (radius != m_radius)
    {
        SetRadius(radius);
        ComputeBindingDistance();
    }
    SpherePack* parent = m_parent;
    m_factory->QueueRecompute(parent);
    if (DistanceSquared(*parent) >= m_bindingDistance)
    {
        Unlink();
        m_factory->QueueIntegrate(this);
    }
}
