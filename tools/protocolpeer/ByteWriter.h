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
    ByteWriter& U8(uint32_t value)
    {
        *Grow(1) = static_cast<uint8_t>(value);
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
        if (size == 0)
            return *this;
        const std::size_t used = text.size() < size ? text.size() : size - 1;
        uint8_t* field = Grow(size);
        if (used != 0)
            std::memcpy(field, text.data(), used);
        return *this;
    }
    // The bytes as given (no terminator, no padding).
    ByteWriter& Raw(std::string_view bytes) { return Append(bytes.data(), bytes.size()); }
    ByteWriter& Raw(const std::vector<uint8_t>& bytes) { return Append(bytes.data(), bytes.size()); }
    ByteWriter& Zeros(std::size_t count)
    {
        Grow(count);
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
        uint8_t* bytes = Grow(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }
    ByteWriter& Append(const void* bytes, std::size_t count)
    {
        if (count != 0)
            std::memcpy(Grow(count), bytes, count);
        return *this;
    }
    // Adds count zero bytes and gives where they start. Kept out of line: inlined into a chain of
    // writes, GCC 12 at -O3 follows the vector's growth with the sizes it knows there and warns
    // of overflows that cannot happen.
    [[gnu::noinline]] uint8_t* Grow(std::size_t count)
    {
        const std::size_t old = m_bytes.size();
        m_bytes.resize(old + count);
        return m_bytes.data() + old;
    }

    std::vector<uint8_t> m_bytes;
};
} // namespace protocolpeer
