// Decodes arbitrary bytes as a compressed object, plain and enciphered: the first input byte
// picks the key (none, or one of two), the rest is the block.
#include "base/LZO.h"
#include "base/LZObject.h"
#include "base/MappedFile.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
constexpr uint32_t kSeedKey[4] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
constexpr uint32_t kZeroKey[4] = {0, 0, 0, 0};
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

    auto object = std::make_unique<LZObject>();
    if (!lzo.Decompress(*object, data + 1, size - 1, key))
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
