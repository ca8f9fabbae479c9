/*
 * Deciphers runs of XTEA blocks from round keys that MakeDecipherRoundKeys must fill first. The
 * scalar form takes any count, while the vector forms take whole groups of four or eight and
 * return how many blocks they finished. Each form loads a full group before storing it, which is
 * what permits the same buffer for both ends. DecipherBlocksAvx2 may be called only when
 * ProcessorHasAvx2 is true, since it is compiled for AVX2 whatever the processor.
 */
#include "pack/XteaLanes.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace xtea
{
namespace
{
constexpr uint32_t kDelta = 2654435769u;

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

#if defined(__x86_64__)
// Four blocks side by side: the y words of four blocks in one register, their z words in another.
inline void Decipher4(__m128i& y, __m128i& z, const TRoundKeys& keys)
{
    // No operation crosses lanes, so each lane runs the scalar rounds for its own block. The right
    // shift has to be the logical one (srli) to match uint32_t.
    for (uint32_t r = 0; r < kCycles; ++r)
    {
        const __m128i fy = _mm_add_epi32(_mm_xor_si128(_mm_slli_epi32(y, 4), _mm_srli_epi32(y, 5)), y);
        // z is restored first because the y step below needs the restored z; swapping them would
        // not undo the cipher.
        z = _mm_sub_epi32(z, _mm_xor_si128(fy, _mm_set1_epi32(static_cast<int>(keys.z[r]))));
        const __m128i fz = _mm_add_epi32(_mm_xor_si128(_mm_slli_epi32(z, 4), _mm_srli_epi32(z, 5)), z);
        y = _mm_sub_epi32(y, _mm_xor_si128(fz, _mm_set1_epi32(static_cast<int>(keys.y[r]))));
    }
}

// The target attribute enables AVX2 per function, so the file can be built for processors without
// it.
__attribute__((target("avx2"))) inline void Decipher8(__m256i& y, __m256i& z, const TRoundKeys& keys)
{
    for (uint32_t r = 0; r < kCycles; ++r)
    {
        const __m256i fy = _mm256_add_epi32(_mm256_xor_si256(_mm256_slli_epi32(y, 4), _mm256_srli_epi32(y, 5)), y);
        z = _mm256_sub_epi32(z, _mm256_xor_si256(fy, _mm256_set1_epi32(static_cast<int>(keys.z[r]))));
        const __m256i fz = _mm256_add_epi32(_mm256_xor_si256(_mm256_slli_epi32(z, 4), _mm256_srli_epi32(z, 5)), z);
        y = _mm256_sub_epi32(y, _mm256_xor_si256(fz, _mm256_set1_epi32(static_cast<int>(keys.y[r]))));
    }
}
#endif
} // namespace

void MakeDecipherRoundKeys(const uint32_t key[4], TRoundKeys* keys)
{
    // The product wraps modulo 2^32 to 3337565984, the sum that enciphering ends with after 32
    // cycles.
    uint32_t sum = kDelta * kCycles;
    for (uint32_t r = 0; r < kCycles; ++r)
    {
        keys->z[r] = sum + key[(sum >> 11) & 3];
        // The step down sits between the two terms because enciphering used the smaller sum for y
        // and the larger for z. In the last round sum reaches 0, so y[31] is simply key[0].
        sum -= kDelta;
        keys->y[r] = sum + key[sum & 3];
    }
}

std::size_t DecipherBlocksScalar(uint8_t* destination, const uint8_t* source, std::size_t blocks,
                                 const TRoundKeys& keys)
{
    for (std::size_t b = 0; b < blocks; ++b)
    {
        const uint8_t* in = source + 8 * b;
        uint32_t y = LoadLE(in), z = LoadLE(in + 4);
        for (uint32_t r = 0; r < kCycles; ++r)
        {
            z -= (((y << 4) ^ (y >> 5)) + y) ^ keys.z[r];
            y -= (((z << 4) ^ (z >> 5)) + z) ^ keys.y[r];
        }
        StoreLE(destination + 8 * b, y);
        StoreLE(destination + 8 * b + 4, z);
    }
    return blocks;
}

#if defined(__x86_64__)
// x86 is little-endian: the words of a block load straight into the lanes.
std::size_t DecipherBlocksSse2(uint8_t* destination, const uint8_t* source, std::size_t blocks, const TRoundKeys& keys)
{
    // Rounds down to a multiple of four: 15 blocks give 12, and 3 give 0.
    const std::size_t done = blocks & ~std::size_t{3};
    for (std::size_t b = 0; b < done; b += 4)
    {
        // [y0 z0 y1 z1] and [y2 z2 y3 z3] become [y0 y1 y2 y3] and [z0 z1 z2 z3].
        const __m128i a = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 8 * b)), 0xD8);
        // The shuffle takes words 0, 2, 1, 3, putting both y words in the low half and both z
        // words in the high half, ready for the 64-bit unpacks.
        const __m128i c =
            _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 8 * b + 16)), 0xD8);
        __m128i y = _mm_unpacklo_epi64(a, c);
        __m128i z = _mm_unpackhi_epi64(a, c);
        Decipher4(y, z, keys);
        // Interleaving y and z restores the stored order: the low unpack gives y0 z0 y1 z1, the
        // high one y2 z2 y3 z3.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 8 * b), _mm_unpacklo_epi32(y, z));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 8 * b + 16), _mm_unpackhi_epi32(y, z));
    }
    return done;
}

__attribute__((target("avx2"))) std::size_t DecipherBlocksAvx2(uint8_t* destination, const uint8_t* source,
                                                               std::size_t blocks, const TRoundKeys& keys)
{
    const std::size_t done = blocks & ~std::size_t{7};
    for (std::size_t b = 0; b < done; b += 8)
    {
        // Within each 128-bit half, as in the four-lane form; the halves go back where they came from.
        const __m256i a =
            _mm256_shuffle_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 8 * b)), 0xD8);
        const __m256i c =
            _mm256_shuffle_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + 8 * b + 32)), 0xD8);
        // Unpacks stay inside each 128-bit half, so the lanes hold blocks 0 1 4 5 2 3 6 7. The
        // order does not matter to the rounds, and the 32-bit unpacks below bring back blocks 0 to
        // 3 and 4 to 7.
        __m256i y = _mm256_unpacklo_epi64(a, c);
        __m256i z = _mm256_unpackhi_epi64(a, c);
        Decipher8(y, z, keys);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + 8 * b), _mm256_unpacklo_epi32(y, z));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(destination + 8 * b + 32), _mm256_unpackhi_epi32(y, z));
    }
    return done;
}

bool ProcessorHasAvx2()
{
    // The processor is asked once; later calls read the stored answer.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
// Elsewhere the one-block form does all the work.
std::size_t DecipherBlocksSse2(uint8_t*, const uint8_t*, std::size_t, const TRoundKeys&)
{
    // Zero finished blocks makes XteaDecryptBuffer start the scalar form at block 0.
    return 0;
}

std::size_t DecipherBlocksAvx2(uint8_t*, const uint8_t*, std::size_t, const TRoundKeys&)
{
    return 0;
}

bool ProcessorHasAvx2()
{
    return false;
}
#endif
} // namespace xtea
