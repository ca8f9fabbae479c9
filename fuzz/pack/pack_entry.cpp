// Decodes arbitrary bytes as a pack entry. The first byte picks the storage type (0-5, others
// are raw); the rest is the entry as the writer had it before enciphering: the harness
// enciphers it with the pack's own keys (the entry key over the region an LZO block's header
// declares, the name-keyed stream cipher, the hybrid key of ".txt"), then makes the CRC-32
// match, so the decoders see what a pack would hold and the fuzzer reaches past their checks.
// The pack has a held-back block for the entry's name.
#include "FuzzScratch.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/LumoPack.h"
#include "pack/MappedFile.h"
#include "pack/PackSecrets.h"
#include "pack/Xtea.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr const char* kEntryName = "d:/fuzz/entry.txt";
constexpr std::size_t kRegionOffset = 16;

CLumoPack& FuzzPack()
{
    static CLumoPack pack;
    static bool created = false;
    if (!created)
    {
        uint8_t packKey[kPackKeySize];
        for (std::size_t i = 0; i < kPackKeySize; ++i)
            packKey[i] = static_cast<uint8_t>(i * 5 + 1);
        const std::string base = CFuzzScratch::Path("entry_pack").string();
        pack.Create(nullptr, base.c_str(), "", false, packKey);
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

uint32_t LoadLE(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
}

// The LZO block's declared region under the entry key, when the header declares one that fits.
void EncipherBlock(std::vector<uint8_t>& block)
{
    if (block.size() < LZObject::kHeaderSize)
        return;
    const uint32_t region = LoadLE(block.data() + 4);
    if (region == 0 || region % 8 != 0 || kRegionOffset + uint64_t(region) > block.size())
        return;
    uint8_t* start = block.data() + kRegionOffset;
    XteaEncryptBuffer(start, start, CPackSecrets::GetEntryKey().data(), region);
}

// The stored bytes of the plain entry under the storage type; false when the pack's own
// encoder refuses it.
bool Encipher(CLumoPack& pack, uint8_t type, std::vector<uint8_t>& entry)
{
    LZObject enciphered;
    switch (type)
    {
    case PACK_STORAGE_LZO_ENCRYPTED: EncipherBlock(entry); return true;
    case PACK_STORAGE_PANAMA:
        if (entry.empty())
            return true;
        if (!pack.PanamaEncrypt(kEntryName, entry.data(), uint32_t(entry.size()), enciphered))
            return false;
        break;
    case PACK_STORAGE_HYBRID:
    case PACK_STORAGE_HYBRID_WITH_BLOCK:
        if (entry.empty())
            return true;
        if (!pack.GetKeyStore().Encrypt(kEntryName, entry.data(), uint32_t(entry.size()), enciphered))
            return false;
        break;
    default: return true;
    }
    if (!enciphered.GetBuffer() || enciphered.GetBufferSize() < entry.size())
        return false;
    std::memcpy(entry.data(), enciphered.GetBuffer(), entry.size());
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLZO lzo;
    if (size < 1 || size > (1u << 24))
        return 0;
    CLumoPack& pack = FuzzPack();
    const uint8_t type = data[0] % 8;
    std::vector<uint8_t> stored(data + 1, data + size);
    if (!Encipher(pack, type, stored))
        return 0;

    TLumoPackIndex record{};
    std::strcpy(record.fileName, kEntryName);
    record.fileNameCrc = GetCRC32(kEntryName, std::strlen(kEntryName));
    record.storedSize = static_cast<int32_t>(stored.size());
    record.slotSize = record.storedSize;
    record.dataCrc = GetCRC32(stored.data(), stored.size());
    record.storageType = type;

    CMappedFile file;
    const void* decoded = nullptr;
    if (!pack.DecodeStoredBytes(file, kEntryName, record, stored.data(), &decoded))
        return 0;
    volatile uint8_t sink = 0;
    const auto* bytes = static_cast<const uint8_t*>(decoded);
    for (uint32_t i = 0; i < file.Size(); ++i)
        sink = sink ^ bytes[i];
    return 0;
}
