#pragma once

#include <utility>

// Holds one reference to a reference-counted object (a CReferenceObject or anything with
// AddReference and Release): setting it takes a reference to the new object and then drops
// the one to the old; clearing or destroying the holder drops its reference.
template <typename T>
class CReferencePointer
{
public:
    CReferencePointer() = default;
    explicit CReferencePointer(T* object) { SetPointer(object); }
    CReferencePointer(const CReferencePointer& other) { SetPointer(other.m_object); }
    // Hands the reference over: the count is not touched, the source is left empty.
    CReferencePointer(CReferencePointer&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    CReferencePointer& operator=(const CReferencePointer& other)
    {
        if (this != &other)
            SetPointer(other.m_object);
        return *this;
    }
    CReferencePointer& operator=(CReferencePointer&& other) noexcept
    {
        if (this != &other)
        {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            if (old)
                old->Release();
        }
        return *this;
    }
    CReferencePointer& operator=(T* object)
    {
        SetPointer(object);
        return *this;
    }
    ~CReferencePointer() { SetPointer(nullptr); }

    void SetPointer(T* object)
    {
        T* old = m_object;
        m_object = object;
        if (object)
            object->AddReference();
        if (old)
            old->Release();
    }
    void SetPointer(std::nullptr_t) { SetPointer(static_cast<T*>(nullptr)); }
    void Clear() { SetPointer(nullptr); }

    T* GetPointer() const { return m_object; }
    bool IsNull() const { return m_object == nullptr; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};
