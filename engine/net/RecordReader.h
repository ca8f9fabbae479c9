#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Reads packed fields one after the other out of a received record's bytes, never beyond them:
// a read that does not fit fails and leaves the position where it was.
class CRecordReader
{
public:
    CRecordReader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <typename T>
    bool Read(T* out)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (Remaining() < sizeof(T))
            return false;
        std::memcpy(static_cast<void*>(out), m_data + m_position, sizeof(T));
        m_position += sizeof(T);
        return true;
    }

    std::size_t Remaining() const { return m_size - m_position; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};
