#pragma once

#include <cstdint>

// The 96 affect flags the server reports for a character, packed into 12 bytes: flag n is bit
// (n mod 8) of byte (n div 8). The network side builds it from the character packets; the
// character instance turns every change into an effect. Positions of 96 or more are logged and
// ignored.
class CAffectFlagContainer
{
public:
    static constexpr uint32_t kFlagCount = 96;
    static constexpr uint32_t kByteCount = kFlagCount / 8;

    CAffectFlagContainer() { Clear(); }

    void Clear();
    void Set(uint32_t position, bool value);
    bool IsSet(uint32_t position) const;
    // Sets eight flags per byte from the first position on, bit 0 of each byte first; flags past
    // the end are logged and dropped.
    void CopyBits(uint32_t firstPosition, uint32_t byteCount, const uint8_t* bytes);

    const uint8_t* GetBytes() const { return m_bytes; }
    // The first and second little-endian 32-bit words of the set (the special races of the
    // character instance carry a map point there).
    uint32_t GetWord(uint32_t index) const;

    bool operator==(const CAffectFlagContainer& other) const;

private:
    uint8_t m_bytes[kByteCount];
};
