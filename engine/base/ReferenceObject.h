#pragma once

#include <cstdint>

// Intrusive reference count for objects shared by several owners. The first reference calls
// OnConstruct; releasing the last one calls OnSelfDestruct, which by default deletes the
// object (so such objects must come from new). One thread at a time.
class CReferenceObject
{
public:
    CReferenceObject() = default;
    virtual ~CReferenceObject() = default;

    CReferenceObject(const CReferenceObject&) = delete;
    CReferenceObject& operator=(const CReferenceObject&) = delete;

    void AddReference();
    // Counts a reference without OnConstruct (the owner loaded the object itself).
    void AddReferenceOnly();
    // Releasing the last reference calls OnSelfDestruct once; a release with no reference left
    // does nothing.
    void Release();
    bool CanDestroy() const { return m_refCount <= 0; }
    int32_t GetReferenceCount() const { return m_refCount; }
    bool IsDestroyed() const { return m_isDestroyed; }

protected:
    virtual void OnConstruct();
    virtual void OnSelfDestruct();

private:
    int32_t m_refCount = 0;
    bool m_isDestroyed = false;
};
