#include "pack/Xtea.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
struct BlockVector
{
    std::array<uint32_t, 4> key;
    std::array<uint32_t, 2> plain;
    std::array<uint32_t, 2> cipher;
};

// The published XTEA vectors, as words: the cipher reads each word little-endian from memory.
constexpr BlockVector kVectors[] = {
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41424344, 0x45464748}, {0x497DF3D0, 0x72612CB5}},
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41414141, 0x41414141}, {0xE78F2D13, 0x744341D8}},
    {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x5A5B6E27, 0x8948D77F}, {0x41414141, 0x41414141}},
    {{0, 0, 0, 0}, {0x41424344, 0x45464748}, {0xA0390589, 0xF8B8EFA5}},
    {{0, 0, 0, 0}, {0x41414141, 0x41414141}, {0xED23375A, 0x821A8C2D}},
    {{0, 0, 0, 0}, {0x70E1225D, 0x6E4E7655}, {0x41414141, 0x41414141}},
};

TEST(Xtea, PublishedBlockVectors)
{
    for (const BlockVector& v : kVectors)
    {
        std::array<uint32_t, 2> block = v.plain;
        EXPECT_EQ(XteaEncryptBuffer(block.data(), block.data(), v.key.data(), 8), 8u);
        EXPECT_EQ(block, v.cipher);

        std::array<uint32_t, 2> back{};
        EXPECT_EQ(XteaDecryptBuffer(back.data(), block.data(), v.key.data(), 8), 8u);
        EXPECT_EQ(back, v.plain);
    }
}

TEST(Xtea, OddSizeIsZeroFilledAndRoundedUp)
{
    const uint32_t key[4] = {1, 2, 3, 4};
    uint8_t source[16];
    std::memset(source, 0xAB, sizeof(source));
    for (int i = 0; i < 13; ++i)
        source[i] = static_cast<uint8_t>(i + 1);
    uint8_t cipher[16];

    EXPECT_EQ(XteaEncryptBuffer(cipher, source, key, 13), 16u);
    for (int i = 13; i < 16; ++i)
        EXPECT_EQ(source[i], 0) << "byte " << i;

    uint8_t plain[16];
    EXPECT_EQ(XteaDecryptBuffer(plain, cipher, key, 13), 16u);
    EXPECT_EQ(std::memcmp(plain, source, 16), 0);
}

TEST(Xtea, SizeZeroTouchesNothing)
{
    const uint32_t key[4] = {1, 2, 3, 4};
    uint8_t source[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    uint8_t dest[8] = {};
    EXPECT_EQ(XteaEncryptBuffer(dest, source, key, 0), 0u);
    EXPECT_EQ(XteaDecryptBuffer(dest, source, key, 0), 0u);
    EXPECT_EQ(source[0], 9);
    EXPECT_EQ(dest[0], 0);
}

TEST(Xtea, BlocksAreEnciphered)
{
    // Electronic code book: equal blocks give equal cipher blocks.
    const uint32_t key[4] = {0xDEADBEEF, 1, 2, 3};
    uint8_t data[16] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
    XteaEncryptBuffer(data, data, key, 16);
    EXPECT_EQ(std::memcmp(data, data + 8, 8), 0);
    EXPECT_NE(data[0], 1);
}
} // namespace
