#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

// Numbers handed out once across every handle table, so that a handle names one object of one
// kind: a text handle given where an image is expected finds no image.
class CScriptHandleNumbers
{
protected:
    // 0 when the numbers have run out.
    static int32_t Next()
    {
        if (ms_next == std::numeric_limits<int32_t>::max())
            return 0;
        return ms_next++;
    }

private:
    static inline int32_t ms_next = 1;
};

// The integers by which scripts name engine objects they create (images, text instances, text
// bars): a handle is given out once and never reused, 0 never names an object, and an object
// is reached only through a handle the table still holds, so a stale, made-up or other kind's
// number finds nothing instead of a freed or foreign object. Main thread only.
template <typename T>
class CScriptHandleTable : private CScriptHandleNumbers
{
public:
    // 0 when the handles have run out.
    int32_t Add(T* object)
    {
        const int32_t handle = object ? Next() : 0;
        if (handle != 0)
            m_objects.emplace(handle, object);
        return handle;
    }

    T* Find(int32_t handle) const
    {
        const auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : it->second;
    }

    // The object the handle named (now forgotten), or null.
    T* Remove(int32_t handle)
    {
        const auto it = m_objects.find(handle);
        if (it == m_objects.end())
            return nullptr;
        T* object = it->second;
        m_objects.erase(it);
        return object;
    }

    // Forgets every handle and returns the objects, for their owner to free.
    std::vector<T*> TakeAll()
    {
        std::vector<T*> objects;
        objects.reserve(m_objects.size());
        for (const auto& [handle, object] : m_objects)
            objects.push_back(object);
        m_objects.clear();
        return objects;
    }

    size_t Size() const { return m_objects.size(); }

private:
    std::unordered_map<int32_t, T*> m_objects;
};
