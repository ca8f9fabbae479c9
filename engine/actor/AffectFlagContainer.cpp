/*
 * Reads and writes single flags in a fixed 12-byte set, where position / 8 picks the byte and
 * position % 8 the bit. Copying from a packed buffer stores whole bytes where it can and otherwise
 * goes through the single-flag setter, so both routes give the same layout. Equality compares the
 * raw bytes.
 */
#include "actor/AffectFlagContainer.h"

#include "base/LogFile.h"

#include <cstring>

void CAffectFlagContainer::Clear()
{
    std::memset(m_bytes, 0, sizeof(m_bytes));
}

void CAffectFlagContainer::Set(uint32_t position, bool value)
{
    if (position >= kFlagCount)
    {
        TraceError("CAffectFlagContainer::Set(uPos=%d>%d, isSet=%d", position, kFlagCount, value ? 1 : 0);
        return;
    }
    // Position 13 gives byte 1 and mask 1 << 5 = 32; the other seven flags of the byte keep their
    // values.
    const uint8_t mask = static_cast<uint8_t>(1u << (position % 8));
    if (value)
        m_bytes[position / 8] |= mask;
    else
        m_bytes[position / 8] &= static_cast<uint8_t>(~mask);
}

bool CAffectFlagContainer::IsSet(uint32_t position) const
{
    if (position >= kFlagCount)
    {
        TraceError("CAffectFlagContainer::IsSet(uPos=%d>%d", position, kFlagCount);
        return false;
    }
    return (m_bytes[position / 8] >> (position % 8)) & 1u;
}

void CAffectFlagContainer::CopyBits(uint32_t firstPosition, uint32_t byteCount, const uint8_t* bytes)
{
    for (uint32_t i = 0; i < byteCount; ++i)
    {
        // Every character record carries the whole set: whole bytes in place are copied as bytes.
        const uint32_t position = firstPosition + i * 8;
        if (position % 8 == 0 && position < kFlagCount)
        {
            m_bytes[position / 8] = bytes[i];
            continue;
        }
        // Taken for an unaligned start: from position 4, bits 4 to 7 of the first source byte land
        // in byte 1 of the set.
        for (uint32_t bit = 0; bit < 8; ++bit)
            Set(position + bit, (bytes[i] >> bit) & 1u);
    }
}

uint32_t CAffectFlagContainer::GetWord(uint32_t index) const
{
    if (index >= kByteCount / 4)
        return 0;
    const uint8_t* p = m_bytes + index * 4;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool CAffectFlagContainer::operator==(const CAffectFlagContainer& other) const
{
    return std::memcmp(m_bytes, other.m_bytes, sizeof(m_bytes)) == 0;
}
