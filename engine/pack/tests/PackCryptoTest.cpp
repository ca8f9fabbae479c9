#include "pack/PackCrypto.h"

#include "base/Random.h"
#include "pack/HybridCryptKeyStore.h"
#include "pack/LZObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
std::vector<uint8_t> Pattern(std::size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(PackNameHash, IsFnv1FromZero)
{
    EXPECT_EQ(GetPackNameHash(""), 0u);
    EXPECT_EQ(GetPackNameHash("a"), 0x61u);
    EXPECT_EQ(GetPackNameHash("ab"), (0x61u * 16777619u) ^ 0x62u);
}

TEST(PackNameExtension, StopsAtTheLastPathPart)
{
    const struct
    {
        const char* name;
        const char* extension;
    } cases[] = {
        {"d:/x/file.dds", "dds"}, {"a.tar.gz", "gz"}, {"d:/v.2/noext", ""}, {".hidden", ""}, {"file.", ""},
        {"x/y.TXT", "TXT"},       {"plain", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPackNameExtension(c.name), c.extension) << c.name;
}

TEST(PanamaCrypt, CiphersOnlyTheFirst2048Bytes)
{
    uint8_t packKey[kPackKeySize] = {};
    for (std::size_t i = 0; i < kPackKeySize; ++i)
        packKey[i] = static_cast<uint8_t>(i * 3);
    for (const std::size_t size : {std::size_t(1), std::size_t(1000), std::size_t(2048), std::size_t(5000)})
    {
        const std::vector<uint8_t> plain = Pattern(size);
        std::vector<uint8_t> stored(size);
        ASSERT_TRUE(PanamaCrypt("d:/a/b.txt", packKey, plain.data(), stored.data(), static_cast<uint32_t>(size)));
        const std::size_t ciphered = std::min<std::size_t>(size, kPanamaCryptSize);
        if (size >= 16)
        {
            EXPECT_NE(std::memcmp(stored.data(), plain.data(), 16), 0) << size;
        }
        EXPECT_TRUE(std::equal(stored.begin() + ciphered, stored.end(), plain.begin() + ciphered)) << size;
        std::vector<uint8_t> back(size);
        ASSERT_TRUE(PanamaCrypt("d:/a/b.txt", packKey, stored.data(), back.data(), static_cast<uint32_t>(size)));
        EXPECT_EQ(back, plain);
        // Another name derives another key.
        ASSERT_TRUE(PanamaCrypt("d:/a/c.txt", packKey, stored.data(), back.data(), static_cast<uint32_t>(size)));
        if (size >= 16)
        {
            EXPECT_NE(back, plain);
        }
    }
}

TEST(HybridCrypt, EveryCipherRoundTrips)
{
    uint8_t key[16];
    uint8_t iv[16];
    for (int i = 0; i < 16; ++i)
    {
        key[i] = static_cast<uint8_t>(i);
        iv[i] = static_cast<uint8_t>(255 - i);
    }
    const std::vector<uint8_t> plain = Pattern(1001);
    for (const int cipher : {HYBRID_CIPHER_CAMELLIA, HYBRID_CIPHER_TWOFISH, HYBRID_CIPHER_XTEA})
    {
        std::vector<uint8_t> stored(plain.size());
        ASSERT_TRUE(HybridCrypt(cipher, key, iv, plain.data(), stored.data(), plain.size()));
        EXPECT_NE(stored, plain);
        std::vector<uint8_t> back(plain.size());
        ASSERT_TRUE(HybridCrypt(cipher, key, iv, stored.data(), back.data(), stored.size()));
        EXPECT_EQ(back, plain) << cipher;
    }
    std::vector<uint8_t> out(plain.size());
    EXPECT_FALSE(HybridCrypt(3, key, iv, plain.data(), out.data(), plain.size()));
}

std::vector<uint8_t> KeyBlock(const std::vector<uint32_t>& extensionHashes)
{
    std::vector<uint8_t> block;
    auto put = [&block](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<uint8_t>(v >> (i * 8)));
    };
    put(static_cast<uint32_t>(extensionHashes.size()));
    for (const uint32_t hash : extensionHashes)
    {
        put(hash);
        for (int i = 0; i < 32; ++i)
            block.push_back(static_cast<uint8_t>(hash + i));
    }
    return block;
}

TEST(HybridCryptKeyStore, ReadKeysReplacesAndIsBounded)
{
    CHybridCryptKeyStore store;
    const std::vector<uint8_t> two = KeyBlock({GetPackNameHash("dds"), GetPackNameHash("txt")});
    EXPECT_EQ(store.ReadKeys(two.data(), two.size()), 4u + 2 * 36);
    EXPECT_EQ(store.GetKeyCount(), 2u);

    // A count that does not fit leaves the keys as they were.
    std::vector<uint8_t> lying = two;
    lying[0] = 3;
    EXPECT_EQ(store.ReadKeys(lying.data(), lying.size()), 0u);
    EXPECT_EQ(store.GetKeyCount(), 2u);
    EXPECT_EQ(store.ReadKeys(two.data(), 3), 0u);

    const std::vector<uint8_t> none = KeyBlock({});
    EXPECT_EQ(store.ReadKeys(none.data(), none.size()), 4u);
    EXPECT_TRUE(store.IsKeysEmpty());
}

TEST(HybridCryptKeyStore, ReadBlockIsBoundedAndReplaces)
{
    CHybridCryptKeyStore store;
    std::vector<uint8_t> record = {0x78, 0x56, 0x34, 0x12, 3, 'a', 'b', 'c'};
    EXPECT_EQ(store.ReadBlock(record.data(), record.size()), 8u);
    const uint8_t* bytes = nullptr;
    uint32_t size = 0;
    ASSERT_TRUE(store.FindBlock(0x12345678, &bytes, &size));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "abc");
    record[4] = 1;
    record[5] = 'z';
    EXPECT_EQ(store.ReadBlock(record.data(), 6), 6u);
    ASSERT_TRUE(store.FindBlock(0x12345678, &bytes, &size));
    EXPECT_EQ(size, 1u);
    // Length byte beyond the record: refused.
    record[4] = 200;
    EXPECT_EQ(store.ReadBlock(record.data(), record.size()), 0u);
    EXPECT_EQ(store.ReadBlock(record.data(), 4), 0u);
    record[4] = 0;
    EXPECT_EQ(store.ReadBlock(record.data(), 5), 5u);
    EXPECT_FALSE(store.FindBlock(0x12345678, &bytes, &size)); // empty block counts as none
}

TEST(HybridCryptKeyStore, PerFileKeysDependOnTheName)
{
    CHybridCryptKeyStore store;
    EXPECT_TRUE(store.GenerateKey("d:/x/A.TXT"));
    EXPECT_FALSE(store.GenerateKey("d:/y/b.txt")); // same extension: key exists
    int cipherA = -1;
    int cipherB = -1;
    uint8_t keyA[16], ivA[16], keyB[16], ivB[16];
    ASSERT_TRUE(store.GetKeyInfo("d:/x/a.txt", cipherA, keyA, ivA));
    ASSERT_TRUE(store.GetKeyInfo("d:/y/b.txt", cipherB, keyB, ivB));
    EXPECT_NE(std::memcmp(keyA, keyB, 16), 0);
    EXPECT_FALSE(store.GetKeyInfo("d:/y/b.dds", cipherB, keyB, ivB));

    // A name whose last part has no dot uses extension hash 0, even with a dot in a folder.
    EXPECT_TRUE(store.GenerateKey("d:/v.2/noext"));
    EXPECT_TRUE(store.GetKeyInfo("d:/other/plain", cipherB, keyB, ivB));

    const std::vector<uint8_t> plain = Pattern(333);
    LZObject stored;
    ASSERT_TRUE(store.Encrypt("d:/x/a.txt", plain.data(), 333, stored));
    LZObject back;
    ASSERT_TRUE(store.Decrypt("d:/x/a.txt", stored.GetBuffer(), 333, back));
    EXPECT_EQ(std::vector<uint8_t>(back.GetBuffer(), back.GetBuffer() + 333), plain);
}

TEST(HybridCryptKeyStore, GenerateBlockHoldsBackTheTail)
{
    SetRandomSeed(1234);
    struct
    {
        uint32_t size;
        uint32_t minKept, maxKept;
        bool ok;
    } cases[] = {
        {1000, 1000 - 128, 1000 - 64, true},
        {100, 1, 100 - 64, true},
        {2, 1, 1, true},
        {1, 0, 0, false},
    };
    int n = 0;
    for (const auto& c : cases)
    {
        CHybridCryptKeyStore store;
        const std::vector<uint8_t> data = Pattern(c.size);
        const uint8_t* kept = nullptr;
        uint32_t keptSize = 0;
        const std::string name = "d:/f" + std::to_string(n++) + ".bin";
        ASSERT_EQ(store.GenerateBlock(name, name, data.data(), c.size, &kept, &keptSize), c.ok) << c.size;
        if (!c.ok)
            continue;
        EXPECT_GE(keptSize, c.minKept);
        EXPECT_LE(keptSize, c.maxKept);
        const uint8_t* block = nullptr;
        uint32_t blockSize = 0;
        ASSERT_TRUE(store.FindBlock(GetPackNameHash(name), &block, &blockSize));
        EXPECT_EQ(keptSize + blockSize, c.size);
        EXPECT_EQ(std::memcmp(block, data.data() + keptSize, blockSize), 0);
        EXPECT_FALSE(store.GenerateBlock(name, name, data.data(), c.size, &kept, &keptSize));
    }
}

TEST(HybridCryptKeyStore, WrittenStoresReadBack)
{
    CHybridCryptKeyStore store;
    store.GenerateKey("a.txt");
    store.GenerateKey("b.dds");
    std::vector<uint8_t> keys;
    store.AppendKeys(keys);
    CHybridCryptKeyStore copy;
    EXPECT_EQ(copy.ReadKeys(keys.data(), keys.size()), keys.size());
    int c1, c2;
    uint8_t k1[16], i1[16], k2[16], i2[16];
    ASSERT_TRUE(store.GetKeyInfo("x/a.txt", c1, k1, i1));
    ASSERT_TRUE(copy.GetKeyInfo("x/a.txt", c2, k2, i2));
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(std::memcmp(k1, k2, 16), 0);
    EXPECT_EQ(std::memcmp(i1, i2, 16), 0);
}
} // namespace
