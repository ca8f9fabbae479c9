/*
 * Computes CRC-32 values of memory, of names with ASCII case folded and of mapped files, and reads
 * file sizes. The checksums all end in Update, which carries the running CRC from one piece to the
 * next, so a split run gives the same value as an unsplit one.
 */
#include "pack/CRC32.h"

#include "pack/MappedFile.h"
#include "platform/file/File.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace
{
// zlib takes lengths as unsigned int: longer runs go in pieces.
uint32_t Update(uint32_t crc, const uint8_t* p, std::size_t n)
{
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    while (n > 0)
    {
        const std::size_t piece = std::min(n, kPiece);
        crc = static_cast<uint32_t>(crc32(crc, p, static_cast<uInt>(piece)));
        p += piece;
        n -= piece;
    }
    return crc;
}
} // namespace

uint32_t GetCRC32(const void* bytes, std::size_t length)
{
    return Update(0, static_cast<const uint8_t*>(bytes), length);
}

uint32_t GetCaseCRC32(const void* bytes, std::size_t length)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t crc = 0;
    uint8_t chunk[256];
    while (length > 0)
    {
        const std::size_t n = std::min(length, sizeof(chunk));
        // Only ASCII a-z is folded, without the locale, so bytes from 0x80 up hash as they stand.
        for (std::size_t i = 0; i < n; ++i)
            chunk[i] = (p[i] >= 'a' && p[i] <= 'z') ? uint8_t(p[i] - 'a' + 'A') : p[i];
        crc = Update(crc, chunk, n);
        p += n;
        length -= n;
    }
    return crc;
}

uint32_t GetFileCRC32(const char* fileName)
{
    CMappedFile file;
    const void* data = nullptr;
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
    // Clamps instead of cutting off the high bits: a 5 GiB file reports 4294967295, not 1 GiB.
    return static_cast<uint32_t>(std::min<int64_t>(size, std::numeric_limits<uint32_t>::max()));
}
