#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One record of a pack index file (".eix"), 192 bytes, little-endian, as stored and in memory.
struct TLumoPackIndex
{
    static constexpr std::size_t kNameSize = 161; // at most 160 characters and a zero byte
    static constexpr std::size_t kMaxNameLength = kNameSize - 1;

    uint32_t id;              // the record's slot number in the index file
    char fileName[kNameSize]; // normalised: ASCII lower case, "/" separators; zero when free
    uint8_t reserved0[3];
    uint32_t fileNameCrc; // GetCRC32 of the name; 0 marks a free record
    int32_t slotSize;     // bytes reserved in the data file
    int32_t storedSize;   // bytes stored (after encoding)
    uint32_t dataCrc;     // GetCRC32 of the stored bytes
    int32_t dataOffset;   // where the stored bytes start in the data file
    uint8_t storageType;  // EPackStorageType
    uint8_t reserved1[3];

    bool IsFree() const { return fileNameCrc == 0; }
};
static_assert(sizeof(TLumoPackIndex) == 192, "pack index records are 192 bytes");

namespace PackIndexFormat
{
inline constexpr char kFourCC[4] = {'E', 'P', 'K', 'D'};
inline constexpr char kCompressedFourCC[4] = {'M', 'C', 'O', 'Z'};
inline constexpr uint32_t kVersion = 2;
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kRecordSize = sizeof(TLumoPackIndex);
inline constexpr int kFreeListCount = 513;
// A new slot: the size cut to a multiple of 256, plus 256.
inline constexpr int32_t kSlotGranularity = 256;

inline int32_t MakeSlotSize(int32_t size)
{
    return (size / kSlotGranularity) * kSlotGranularity + kSlotGranularity;
}

inline int GetFreeListClass(int32_t slotSize)
{
    const int32_t sizeClass = slotSize / 32768;
    return sizeClass < 512 ? static_cast<int>(sizeClass) : 512;
}

// Checks a record read from outside before anything trusts it: its id must equal its position;
// a used record needs a zero-terminated, non-empty name, non-negative sizes and offset, and
// stored bytes inside a data file of dataFileSize bytes; a free record needs a non-negative
// slot size. On failure reason says why.
bool ValidateRecord(const TLumoPackIndex& record, uint32_t position, uint64_t dataFileSize, std::string& reason);
} // namespace PackIndexFormat
