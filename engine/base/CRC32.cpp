/*
 * Computes the reflected CRC-32 of memory blocks and mapped files, and reads file sizes. The
 * public functions share Update, which works on the raw register: callers start it at all ones and
 * invert the final value. The tables it reads are built at compile time.
 */
#include "base/CRC32.h"

#include "base/MappedFile.h"
#include "platform/file/File.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{
// Four tables: the first is the standard one; the others let the loop take four bytes a step.
using Tables = std::array<std::array<uint32_t, 256>, 4>;

constexpr Tables MakeTables()
{
    // Table 0 holds the effect of one byte, worked out bit by bit: 128 shifts down to 1 in seven
    // steps, and the eighth gives 0xEDB88320. Table s holds the same byte followed by s zero
    // bytes.
    Tables t{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
        for (int s = 1; s < 4; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

constexpr Tables kTables = MakeTables();

uint32_t Update(uint32_t crc, const uint8_t* p, std::size_t n)
{
    while (n >= 4)
    {
        // Assembled byte by byte, so neither the alignment of p nor the host's byte order matters.
        crc ^= uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        // The lowest byte came first and has three bytes after it, hence table 3; the highest has
        // none, hence table 0.
        crc = kTables[3][crc & 0xFF] ^ kTables[2][(crc >> 8) & 0xFF] ^ kTables[1][(crc >> 16) & 0xFF] ^
              kTables[0][crc >> 24];
        p += 4;
        n -= 4;
    }
    while (n--)
        crc = kTables[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return crc;
}
} // namespace

uint32_t GetCRC32(const void* bytes, std::size_t length)
{
    if (length == 0)
        return 0;
    return ~Update(0xFFFFFFFFu, static_cast<const uint8_t*>(bytes), length);
}

uint32_t GetCaseCRC32(const void* bytes, std::size_t length)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t crc = 0xFFFFFFFFu;
    // Upper-casing goes through a small buffer so the input stays untouched; the register carries
    // over between chunks, so their size does not affect the result.
    uint8_t chunk[256];
    while (length > 0)
    {
        const std::size_t n = std::min(length, sizeof(chunk));
        for (std::size_t i = 0; i < n; ++i)
            chunk[i] = (p[i] >= 'a' && p[i] <= 'z') ? uint8_t(p[i] - 'a' + 'A') : p[i];
        crc = Update(crc, chunk, n);
        p += n;
        length -= n;
    }
    return ~crc;
}

uint32_t GetFileCRC32(const char* fileName)
{
    CMappedFile file;
    const void* data = nullptr;
    // A file that cannot be mapped gives 0, the same value as empty data.
    if (!file.Create(fileName, &data, 0, 0))
        return 0;
    return GetCRC32(data, file.Size());
}

uint32_t GetFileSizeByName(const char* fileName)
{
    const platform::NativeFile handle = platform::OpenFile(fileName, platform::FileOpenMode::ReadExisting);
    if (handle == platform::kNoFile)
        return 0;
    const int64_t size = platform::GetFileSize(handle);
    platform::CloseFile(handle);
    if (size <= 0)
        return 0;
    // Sizes beyond 32 bits are reported as 0xFFFFFFFF instead of wrapping.
    return static_cast<uint32_t>(std::min<int64_t>(size, std::numeric_limits<uint32_t>::max()));
}
