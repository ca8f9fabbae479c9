// Decodes arbitrary bytes as the stored bytes of a pack entry. The first byte picks the storage
// type (0-5, others are raw), the rest is the entry; its CRC-32 is made to match so the decoders
// themselves are reached. The pack has a pack key, a hybrid key for ".txt" and a held-back block
// for the entry's name.
#include "base/CRC32.h"
#include "base/LZO.h"
#include "base/LumoPack.h"
#include "base/MappedFile.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <random>

namespace
{
constexpr const char* kEntryName = "d:/fuzz/entry.txt";

CLumoPack& FuzzPack()
{
    static CLumoPack pack;
    static bool created = false;
    if (!created)
    {
        uint8_t packKey[kPackKeySize];
        for (std::size_t i = 0; i < kPackKeySize; ++i)
            packKey[i] = static_cast<uint8_t>(i * 5 + 1);
        const std::string base =
            (std::filesystem::temp_directory_path() / ("pack_entry_fuzz_" + std::to_string(std::random_device{}()))).string();
        pack.Create(nullptr, base.c_str(), "", false, packKey);
        std::filesystem::remove(base + ".eix");
        std::filesystem::remove(base + ".qel");
        CHybridCryptKeyStore::TKeyInfo info;
        for (int i = 0; i < 16; ++i)
        {
            info.key[i] = static_cast<uint8_t>(i + 1);
            info.iv[i] = static_cast<uint8_t>(0xF0 - i);
        }
        pack.GetKeyStore().SetKey(GetPackNameHash("txt"), info);
        pack.GetKeyStore().SetBlock(GetPackNameHash(kEntryName), std::vector<uint8_t>(70, 0x5A));
        created = true;
    }
    return pack;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLZO lzo;
    if (size < 1 || size > (1u << 24))
        return 0;
    const uint8_t* stored = data + 1;
    TLumoPackIndex record{};
    std::strcpy(record.fileName, kEntryName);
    record.fileNameCrc = GetCRC32(kEntryName, std::strlen(kEntryName));
    record.storedSize = static_cast<int32_t>(size - 1);
    record.slotSize = record.storedSize;
    record.dataCrc = GetCRC32(stored, size - 1);
    record.storageType = data[0] % 8;

    CMappedFile file;
    const void* decoded = nullptr;
    if (!FuzzPack().DecodeStoredBytes(file, kEntryName, record, stored, &decoded))
        return 0;
    volatile uint8_t sink = 0;
    const auto* bytes = static_cast<const uint8_t*>(decoded);
    for (uint32_t i = 0; i < file.Size(); ++i)
        sink = sink ^ bytes[i];
    return 0;
}
