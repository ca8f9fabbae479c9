/*
 * Judges one index record against its position and the data file's size, stopping at the first
 * broken rule and writing reason only on failure.
 */
#include "pack/PackIndex.h"

#include <cstring>

namespace PackIndexFormat
{
bool ValidateRecord(const TLumoPackIndex& record, uint32_t position, uint64_t dataFileSize, std::string& reason)
{
    if (record.id != position)
    {
        reason = "id does not match its position";
        return false;
    }
    if (record.IsFree())
    {
        // A free record is accepted on id and slot size alone; its name, offset and stored size
        // are not looked at.
        if (record.slotSize < 0)
        {
            reason = "free record with a negative slot size";
            return false;
        }
        return true;
    }
    const void* terminator = std::memchr(record.fileName, 0, sizeof(record.fileName));
    if (!terminator)
    {
        reason = "name without a zero byte";
        return false;
    }
    if (record.fileName[0] == 0)
    {
        reason = "empty name";
        return false;
    }
    if (record.slotSize < 0 || record.storedSize < 0 || record.dataOffset < 0)
    {
        reason = "negative size or offset";
        return false;
    }
    // Both values are known to be non-negative here, so the casts keep them. Adding in 64 bits
    // matters because two large int32_t values would overflow; offset 1000 with 24 stored bytes
    // just fits a 1024-byte file.
    if (static_cast<uint64_t>(record.dataOffset) + static_cast<uint64_t>(record.storedSize) > dataFileSize)
    {
        reason = "stored bytes beyond the end of the data file";
        return false;
    }
    return true;
}
} // namespace PackIndexFormat
