#pragma once

#include <array>
#include <cstdint>
#include <string>

// The locale-address file (read by app.LoadLocaleAddr from the packs): whole 8-byte blocks
// enciphered with XTEA under the locale-address key; deciphered, a little-endian 32-bit length
// and then that many bytes. The key is a build setting: 32 hex digits in the environment
// variable CLIENT_LOCALE_ADDR_KEY (little-endian words, as the pack keys), else a test value.
// It is never logged.
class CLocaleAddressFile
{
public:
    enum class EResult
    {
        Ok,
        NotWholeBlocks, // shorter than one block, or not a multiple of 8 bytes
        LengthTooLarge, // the stated length runs past the deciphered bytes
    };

    static const std::array<uint32_t, 4>& Key();

    // Deciphers size bytes of the file with the key; on Ok, text holds the stated bytes.
    static EResult Decode(const void* data, uint32_t size, std::string& text);
};
