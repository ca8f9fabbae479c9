#include "pack/Xtea.h"
#include "pack/XteaLanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace
{
// The one-block cipher as published, written out here as the reference the lanes must match.
void ReferenceDecipher(uint8_t* out, const uint8_t* in, const uint32_t k[4])
{
    uint32_t y, z;
    std::memcpy(&y, in, 4);
    std::memcpy(&z, in + 4, 4);
    uint32_t sum = 2654435769u * 32;
    for (int i = 0; i < 32; ++i)
    {
        z -= (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
        sum -= 2654435769u;
        y -= (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
    }
    std::memcpy(out, &y, 4);
    std::memcpy(out + 4, &z, 4);
}

std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// Every length from 0 to 4096 bytes, a new key each time: the buffer form (whatever width the
// processor gives it) and each lane form alone match the reference, out of place and in place.
TEST(XteaLanes, EveryFormMatchesTheOneBlockCipherForEveryLength)
{
    std::mt19937 random(20261218);
    using Form = std::size_t (*)(uint8_t*, const uint8_t*, std::size_t, const xtea::TRoundKeys&);
    std::vector<std::pair<const char*, Form>> forms = {{"scalar", xtea::DecipherBlocksScalar},
                                                       {"sse2", xtea::DecipherBlocksSse2}};
    if (xtea::ProcessorHasAvx2())
        forms.emplace_back("avx2", xtea::DecipherBlocksAvx2);
    for (uint32_t size = 0; size <= 4096; ++size)
    {
        const uint32_t key[4] = {static_cast<uint32_t>(random()), static_cast<uint32_t>(random()),
                                 static_cast<uint32_t>(random()), static_cast<uint32_t>(random())};
        const uint32_t rounded = (size + 7) & ~7u;
        const std::vector<uint8_t> cipher = RandomBytes(random, rounded);
        std::vector<uint8_t> expected(rounded);
        for (uint32_t off = 0; off < rounded; off += 8)
            ReferenceDecipher(expected.data() + off, cipher.data() + off, key);

        std::vector<uint8_t> out(rounded + 1, 0xEE);
        ASSERT_EQ(XteaDecryptBuffer(out.data(), cipher.data(), key, size), rounded);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), out.begin())) << "buffer, size " << size;
        ASSERT_EQ(out[rounded], 0xEE) << "written past the rounded size " << size;

        std::vector<uint8_t> inPlace = cipher;
        XteaDecryptBuffer(inPlace.data(), inPlace.data(), key, size);
        ASSERT_EQ(inPlace, expected) << "in place, size " << size;

        xtea::TRoundKeys keys;
        xtea::MakeDecipherRoundKeys(key, &keys);
        for (const auto& [name, form] : forms)
        {
            std::vector<uint8_t> part(rounded, 0);
            const size_t done = form(part.data(), cipher.data(), rounded / 8, keys);
            ASSERT_LE(done, rounded / 8u) << name;
            ASSERT_TRUE(std::equal(part.begin(), part.begin() + 8 * done, expected.begin()))
                << name << ", size " << size;
        }
    }
}

// Enciphering stays one block at a time; deciphering through the lanes undoes it.
TEST(XteaLanes, DecipheringUndoesEnciphering)
{
    std::mt19937 random(7);
    const uint32_t key[4] = {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    for (uint32_t size : {1u, 63u, 64u, 65u, 1000u, 65536u})
    {
        std::vector<uint8_t> plain = RandomBytes(random, (size + 7) & ~7u);
        std::vector<uint8_t> source = plain;
        std::vector<uint8_t> cipher(source.size());
        XteaEncryptBuffer(cipher.data(), source.data(), key, size);
        std::vector<uint8_t> back(cipher.size());
        XteaDecryptBuffer(back.data(), cipher.data(), key, size);
        EXPECT_EQ(back, source) << size;
    }
}
} // namespace
