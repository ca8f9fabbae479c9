/*
 * Runs XTEA over whole buffers. Enciphering goes block by block in this file; deciphering expands
 * the key once and hands the blocks to the lane forms, widest first, each continuing where the
 * last one stopped.
 */
#include "pack/Xtea.h"

#include "pack/XteaLanes.h"

#include <cstring>

namespace
{
constexpr uint32_t kDelta = 2654435769u;
constexpr uint32_t kCycles = 32;

uint32_t LoadLE(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void StoreLE(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void LoadKey(const uint32_t* key, uint32_t k[4])
{
    // The key is four words "as stored": read them little-endian from memory.
    const auto* bytes = reinterpret_cast<const uint8_t*>(key);
    for (int i = 0; i < 4; ++i)
        k[i] = LoadLE(bytes + 4 * i);
}

void EncipherBlock(uint8_t* out, const uint8_t* in, const uint32_t k[4])
{
    uint32_t y = LoadLE(in), z = LoadLE(in + 4), sum = 0;
    for (uint32_t i = 0; i < kCycles; ++i)
    {
        // The y step uses sum before it advances and the z step uses it afterwards; the decipher
        // round keys mirror exactly this order.
        y += (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
        sum += kDelta;
        z += (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
    }
    StoreLE(out, y);
    StoreLE(out + 4, z);
}

uint32_t RoundUp8(uint32_t size)
{
    // 13 becomes 16 and 16 stays 16. Sizes above 4294967288 wrap to 0, which both callers treat as
    // nothing to do.
    return (size + 7u) & ~7u;
}
} // namespace

uint32_t XteaEncryptBuffer(void* destination, void* source, const uint32_t* key, uint32_t size)
{
    const uint32_t rounded = RoundUp8(size);
    if (rounded == 0)
        return 0;
    auto* src = static_cast<uint8_t*>(source);
    auto* dst = static_cast<uint8_t*>(destination);
    std::memset(src + size, 0, rounded - size);
    uint32_t k[4];
    LoadKey(key, k);
    // Working in place is possible because EncipherBlock loads both halves before it stores
    // either.
    for (uint32_t off = 0; off < rounded; off += 8)
        EncipherBlock(dst + off, src + off, k);
    return rounded;
}

uint32_t XteaDecryptBuffer(void* destination, const void* source, const uint32_t* key, uint32_t size)
{
    const uint32_t rounded = RoundUp8(size);
    const auto* src = static_cast<const uint8_t*>(source);
    auto* dst = static_cast<uint8_t*>(destination);
    uint32_t k[4];
    LoadKey(key, k);
    xtea::TRoundKeys keys;
    xtea::MakeDecipherRoundKeys(k, &keys);
    const std::size_t blocks = rounded / 8;
    // For 120 bytes, or 15 blocks, AVX2 does 8, SSE2 does 4 and the scalar form the last 3.
    // Without AVX2, SSE2 does 12.
    std::size_t done = xtea::ProcessorHasAvx2() ? xtea::DecipherBlocksAvx2(dst, src, blocks, keys) : 0;
    done += xtea::DecipherBlocksSse2(dst + 8 * done, src + 8 * done, blocks - done, keys);
    xtea::DecipherBlocksScalar(dst + 8 * done, src + 8 * done, blocks - done, keys);
    return rounded;
}
