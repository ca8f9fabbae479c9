#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Fields of a client record, little-endian; the caller has checked that the record holds them.
namespace protocolpeer::wire
{
inline uint32_t ReadU32(const std::vector<uint8_t>& record, std::size_t at)
{
    return uint32_t(record[at]) | uint32_t(record[at + 1]) << 8 | uint32_t(record[at + 2]) << 16 |
           uint32_t(record[at + 3]) << 24;
}

inline int32_t ReadI32(const std::vector<uint8_t>& record, std::size_t at)
{
    return static_cast<int32_t>(ReadU32(record, at));
}

// A fixed text field: up to its first zero byte, and never beyond the record's end.
inline std::string ReadText(const std::vector<uint8_t>& record, std::size_t at, std::size_t size)
{
    const auto begin = record.begin() + std::ptrdiff_t(std::min(record.size(), at));
    const auto end = record.begin() + std::ptrdiff_t(std::min(record.size(), at + size));
    return std::string(begin, std::find(begin, end, uint8_t(0)));
}
} // namespace protocolpeer::wire
