/*
 * Keeps a two-way link between a target and the object it aims at: joining stores the pointer and
 * registers the target with the object, leaving undoes both. While linked, each position query
 * refreshes a cached position, and that cache is what remains once the object lets go.
 */
#include "actor/FlyTarget.h"

#include <vector>

IFlyTargetableObject::~IFlyTargetableObject()
{
    ClearFlyTargeter();
}

void IFlyTargetableObject::ClearFlyTargeter()
{
    // Each holder leaves the set while it forgets the object, so walk a copy.
    const std::vector<CFlyTarget*> holders(m_kSet_pkFlyTarget.begin(), m_kSet_pkFlyTarget.end());
    // The object empties the set itself, because ClearFlyTargetHolder only drops the pointer and
    // does not call back.
    m_kSet_pkFlyTarget.clear();
    for (CFlyTarget* holder : holders)
        holder->ClearFlyTargetHolder();
}

CFlyTarget::CFlyTarget() = default;

CFlyTarget::CFlyTarget(IFlyTargetableObject* object)
{
    if (!object)
        return;
    m_eType = TYPE_OBJECT;
    Join(object);
}

CFlyTarget::CFlyTarget(const D3DXVECTOR3& position) : m_v3FlyTargetPosition(position), m_eType(TYPE_POSITION) {}

CFlyTarget::CFlyTarget(const CFlyTarget& other)
    : m_v3FlyTargetPosition(other.m_v3FlyTargetPosition), m_eType(other.m_eType)
{
    // The copy registers under its own address, so the object can release it independently of the
    // original.
    Join(other.m_pFlyTarget);
}

CFlyTarget::~CFlyTarget()
{
    Leave();
}

CFlyTarget& CFlyTarget::operator=(const CFlyTarget& other)
{
    // Without this check Leave would null the pointer that Join is about to read, and
    // self-assignment would lose the object.
    if (this == &other)
        return *this;
    Leave();
    m_eType = other.m_eType;
    m_v3FlyTargetPosition = other.m_v3FlyTargetPosition;
    Join(other.m_pFlyTarget);
    return *this;
}

void CFlyTarget::Clear()
{
    Leave();
    m_eType = TYPE_NONE;
}

void CFlyTarget::ClearFlyTargetHolder()
{
    m_pFlyTarget = nullptr;
    m_eType = TYPE_POSITION;
}

const D3DXVECTOR3& CFlyTarget::GetFlyTargetPosition()
{
    if (m_eType == TYPE_OBJECT && m_pFlyTarget)
        m_v3FlyTargetPosition = m_pFlyTarget->OnGetFlyTargetPosition();
    return m_v3FlyTargetPosition;
}

void CFlyTarget::Join(IFlyTargetableObject* object)
{
    m_pFlyTarget = object;
    if (object)
        object->AddFlyTargeter(this);
}

void CFlyTarget::Leave()
{
    if (m_pFlyTarget)
        m_pFlyTarget->RemoveFlyTargeter(this);
    m_pFlyTarget = nullptr;
}
