#include "app/LocaleAddressFile.h"

#include "base/Xtea.h"

#include <cstdlib>
#include <cstring>
#include <vector>

const std::array<uint32_t, 4>& CLocaleAddressFile::Key()
{
    static const std::array<uint32_t, 4> key = [] {
        std::array<uint32_t, 4> value{0x61636F4Cu, 0x6441656Cu, 0x54207264u, 0x21747365u};
        const char* text = std::getenv("CLIENT_LOCALE_ADDR_KEY");
        if (!text || std::strlen(text) != 32 || std::strspn(text, "0123456789abcdefABCDEF") != 32)
            return value;
        for (int word = 0; word < 4; ++word)
        {
            uint32_t w = 0;
            for (int byte = 0; byte < 4; ++byte)
            {
                const char pair[3] = {text[(word * 4 + byte) * 2], text[(word * 4 + byte) * 2 + 1], 0};
                w |= uint32_t(std::strtoul(pair, nullptr, 16)) << (8 * byte);
            }
            value[size_t(word)] = w;
        }
        return value;
    }();
    return key;
}

CLocaleAddressFile::EResult CLocaleAddressFile::Decode(const void* data, uint32_t size, std::string& text)
{
    if (!data || size < 8 || size % 8 != 0)
        return EResult::NotWholeBlocks;
    std::vector<uint8_t> plain(size);
    XteaDecryptBuffer(plain.data(), data, Key().data(), size);
    const uint32_t length = uint32_t(plain[0]) | (uint32_t(plain[1]) << 8) | (uint32_t(plain[2]) << 16) |
                            (uint32_t(plain[3]) << 24);
    if (length > size - 4)
        return EResult::LengthTooLarge;
    text.assign(reinterpret_cast<const char*>(plain.data() + 4), length);
    return EResult::Ok;
}
