#include "base/ReferenceObject.h"

void CReferenceObject::AddReference()
{
    if (m_refCount == 0)
        OnConstruct();
    ++m_refCount;
}

void CReferenceObject::AddReferenceOnly()
{
    ++m_refCount;
}

void CReferenceObject::Release()
{
    if (m_refCount > 1)
    {
        --m_refCount;
        return;
    }
    // A release with nothing left to release must not destruct a second time.
    if (m_refCount <= 0)
        return;
    m_refCount = 0;
    OnSelfDestruct();
}

void CReferenceObject::OnConstruct()
{
    m_isDestroyed = false;
}

void CReferenceObject::OnSelfDestruct()
{
    m_isDestroyed = true;
    delete this;
}
