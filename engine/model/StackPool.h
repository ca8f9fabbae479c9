#pragma once

#include <cstddef>
#include <memory>

// A fixed array of records handed out in turn: the use count is reset before each round of
// use, and a round longer than the array wraps to the first record. Made at first use.
template <typename T>
class stl_stack_pool
{
public:
    explicit stl_stack_pool(size_t capacity) : m_capacity(capacity) {}

    void clear() { m_used = 0; }

    T* alloc()
    {
        if (!m_records)
            m_records = std::make_unique<T[]>(m_capacity);
        if (m_used >= m_capacity)
            m_used = 0;
        return &m_records[m_used++];
    }

    size_t size() const { return m_used; }
    size_t capacity() const { return m_capacity; }

private:
    std::unique_ptr<T[]> m_records;
    size_t m_capacity;
    size_t m_used = 0;
};
