#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace protocolpeer
{
// Builds a record byte by byte, little-endian, the way the protocol lays it out. Written
// independently of the client's record structures so that the peer checks them.
class ByteWriter
{
public:
    // Starts with room for a usual record: GCC 12 at -O3 follows the first growth of an empty
    // vector inside a range insert or a push_back and warns of overflows that cannot happen.
    ByteWriter() { m_bytes.reserve(kInitialCapacity); }

    ByteWriter& U8(uint32_t value)
    {
        m_bytes.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    ByteWriter& U16(uint32_t value) { return Little(value, 2); }
    ByteWriter& U32(uint32_t value) { return Little(value, 4); }
    ByteWriter& U64(uint64_t value) { return Little(value, 8); }
    ByteWriter& I32(int32_t value) { return Little(static_cast<uint32_t>(value), 4); }
    ByteWriter& I64(int64_t value) { return Little(static_cast<uint64_t>(value), 8); }
    ByteWriter& F32(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        return U32(bits);
    }
    // A fixed text field of size bytes: at most size - 1 characters, zero-padded.
    ByteWriter& Text(std::string_view text, std::size_t size)
    {
        const std::size_t used = text.size() < size ? text.size() : size - 1;
        m_bytes.insert(m_bytes.end(), text.begin(), text.begin() + used);
        m_bytes.insert(m_bytes.end(), size - used, 0);
        return *this;
    }
    // The bytes as given (no terminator, no padding).
    ByteWriter& Raw(std::string_view bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    ByteWriter& Raw(const std::vector<uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    ByteWriter& Zeros(std::size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, 0);
        return *this;
    }
    // Writes the total length into the 16-bit field after the header byte.
    ByteWriter& PatchLength16()
    {
        const auto size = static_cast<uint16_t>(m_bytes.size());
        m_bytes[1] = static_cast<uint8_t>(size);
        m_bytes[2] = static_cast<uint8_t>(size >> 8);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    template <typename T>
    ByteWriter& Little(T value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }

    static constexpr std::size_t kInitialCapacity = 256;

    std::vector<uint8_t> m_bytes;
};
} // namespace protocolpeer
