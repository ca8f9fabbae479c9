/*
 * Turns an enciphered locale-address file into plain bytes. Decode checks the size, deciphers the
 * whole buffer with the words from Key, reads the length in the first four bytes and copies out
 * that many of the bytes behind it.
 */
#include "app/LocaleAddressFile.h"

#include "base/StringUtil.h"
#include "pack/Xtea.h"

#include <cstdlib>
#include <cstring>
#include <vector>

const std::array<uint32_t, 4>& CLocaleAddressFile::Key()
{
    // Worked out on the first call and kept for the process, so a later change of the environment
    // variable has no effect.
    static const std::array<uint32_t, 4> key = [] {
        std::array<uint32_t, 4> value{0x61636F4Cu, 0x6441656Cu, 0x54207264u, 0x21747365u};
        const char* text = std::getenv("CLIENT_LOCALE_ADDR_KEY");
        uint8_t bytes[16];
        if (!text || !ParseHexBytes(text, bytes, sizeof(bytes)))
            return value;
        // Little-endian words, as the pack keys.
        for (std::size_t word = 0; word < value.size(); ++word)
            value[word] = uint32_t(bytes[word * 4]) | uint32_t(bytes[word * 4 + 1]) << 8 |
                          uint32_t(bytes[word * 4 + 2]) << 16 | uint32_t(bytes[word * 4 + 3]) << 24;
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
    const uint32_t length =
        uint32_t(plain[0]) | (uint32_t(plain[1]) << 8) | (uint32_t(plain[2]) << 16) | (uint32_t(plain[3]) << 24);
    // size is at least 8 here, so size - 4 cannot wrap; a 16-byte file may state at most 12 bytes.
    if (length > size - 4)
        return EResult::LengthTooLarge;
    text.assign(reinterpret_cast<const char*>(plain.data() + 4), length);
    return EResult::Ok;
}
