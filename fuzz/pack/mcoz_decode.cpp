// Decodes arbitrary bytes as a compressed object, plain and enciphered: the first input byte
// picks the key (none, or one of two), the rest is the block. With a key, the block is taken
// in its deciphered form and enciphered here (the region its header declares, when that region
// fits), so the fuzzer writes the inner magic and the stream itself instead of having to find
// ciphertext that deciphers to them.
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/MappedFile.h"
#include "pack/Xtea.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr uint32_t kSeedKey[4] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
constexpr uint32_t kZeroKey[4] = {0, 0, 0, 0};
constexpr std::size_t kRegionOffset = 16;

uint32_t LoadLE(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
}

// Enciphers the declared region in place when the header declares one that fits.
void Encipher(std::vector<uint8_t>& block, const uint32_t* key)
{
    if (block.size() < LZObject::kHeaderSize)
        return;
    const uint32_t region = LoadLE(block.data() + 4);
    if (region == 0 || region % 8 != 0 || kRegionOffset + uint64_t(region) > block.size())
        return;
    uint8_t* start = block.data() + kRegionOffset;
    XteaEncryptBuffer(start, start, key, region);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLZO lzo;
    if (size < 1)
        return 0;
    const uint32_t* key = nullptr;
    if (data[0] % 3 == 1)
        key = kSeedKey;
    else if (data[0] % 3 == 2)
        key = kZeroKey;

    std::vector<uint8_t> block(data + 1, data + size);
    if (key)
        Encipher(block, key);
    auto object = std::make_unique<LZObject>();
    if (!lzo.Decompress(*object, block.data(), block.size(), key))
        return 0;
    CMappedFile file;
    file.BindLZObject(std::move(object));
    // Touch every decoded byte so a short buffer shows up.
    volatile uint8_t sink = 0;
    const auto* bytes = static_cast<const uint8_t*>(file.GetData());
    for (uint32_t i = 0; i < file.Size(); ++i)
        sink = sink ^ bytes[i];
    return 0;
}
