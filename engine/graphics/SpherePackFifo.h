#pragma once

#include <cstdint>
#include <vector>

class SpherePack;

// A fixed ring of node pointers. Push returns the entry's address so that a node can clear its
// entry when it leaves the queue early; Pop skips cleared entries.
class SpherePackFifo
{
public:
    explicit SpherePackFifo(uint32_t capacity) : m_entries(capacity, nullptr) {}

    SpherePack** Push(SpherePack* node)
    {
        SpherePack** slot = &m_entries[m_write];
        *slot = node;
        m_write = (m_write + 1) % m_entries.size();
        ++m_count;
        return slot;
    }

    // Null when the queue holds no live entry.
    SpherePack* Pop()
    {
        while (m_count)
        {
            SpherePack* node = m_entries[m_read];
            m_entries[m_read] = nullptr;
            m_read = (m_read + 1) % m_entries.size();
            --m_count;
            if (node)
                return node;
        }
        return nullptr;
    }

    uint32_t GetCount() const { return m_count; }

private:
    std::vector<SpherePack*> m_entries;
    uint32_t m_count = 0;
    uint32_t m_read = 0;
    uint32_t m_write = 0;
};
