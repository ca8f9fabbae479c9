/*
 * Checks the stored block that CLZO writes and reads through LZObject, both plain and enciphered.
 * Blocks are packed from generated data, their header fields are compared with the expected
 * layout, and they are decoded again from a separate copy. Damaged copies must be refused, and the
 * log line captured from stderr shows which check refused them. The last tests cover reuse of the
 * buffer pool and decoding on two threads through one shared CLZO.
 */
#include "pack/LZObject.h"

#include "base/Random.h"
#include "pack/LZO.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr uint32_t kKey[4] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
constexpr uint32_t kOtherKey[4] = {1, 2, 3, 4};

std::vector<uint8_t> Text(std::size_t size)
{
    // Stepping by 3 through 45 characters repeats after 15 bytes, and i / 97 shifts the pattern
    // now and then. At i = 97 the index is 292 % 45 = 22. The result compresses, but not as
    // trivially as zeros.
    static const std::string words = "the quick brown fox jumps over the lazy dog; ";
    std::vector<uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = static_cast<uint8_t>(words[(i * 3 + i / 97) % words.size()]);
    return out;
}

std::vector<uint8_t> Noise(std::size_t size)
{
    std::vector<uint8_t> out(size);
    // A xorshift generator with a fixed start gives the same bytes on each run. The start must not
    // be zero, because the shifts and XORs would then yield nothing but zeros.
    uint32_t x = 2463534242u;
    for (auto& b : out)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return out;
}

uint32_t ReadU32(const uint8_t* p)
{
    // Copying avoids an unaligned read; the value is taken in the byte order of the machine.
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void WriteU32(std::vector<uint8_t>& block, std::size_t offset, uint32_t v)
{
    std::memcpy(block.data() + offset, &v, 4);
}

uint32_t RoundUp8(uint32_t v)
{
    // Rounds up to whole 8-byte cipher blocks: 25 becomes 32, while 24 stays 24.
    return (v + 7) & ~7u;
}

class LZObjectTest : public testing::Test
{
protected:
    // The stored block, as a writer would store it: GetSize() bytes of the buffer.
    std::vector<uint8_t> Pack(const std::vector<uint8_t>& data, const uint32_t* key)
    {
        LZObject object;
        const bool ok = key ? m_lzo.CompressEncryptedMemory(object, data.data(), uint32_t(data.size()), key)
                            : m_lzo.CompressMemory(object, data.data(), uint32_t(data.size()));
        // An ASSERT can't be used in a function that returns a value, so a failure is recorded
        // here and the test goes on.
        EXPECT_TRUE(ok);
        // The bytes are copied out before the object, which owns the buffer, is destroyed.
        return {object.GetBuffer(), object.GetBuffer() + object.GetSize()};
    }

    // Decodes and returns the log lines written meanwhile.
    std::string DecodeLog(const std::vector<uint8_t>& block, const uint32_t* key, bool expectOk)
    {
        LZObject object;
        // Googletest allows one stderr capture at a time, so it must be ended before the next one
        // starts. The captured text no longer reaches the console, which is why the check below
        // prints it on failure.
        testing::internal::CaptureStderr();
        const bool ok = m_lzo.Decompress(object, block.data(), block.size(), key);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, expectOk) << log;
        return log;
    }

    CLZO m_lzo;
};

TEST_F(LZObjectTest, RoundTrips)
{
    struct RoundTrip
    {
        const char* name;
        std::vector<uint8_t> data;
        // Null selects the plain form, for packing as well as for decoding.
        const uint32_t* key;
    };
    const RoundTrip cases[] = {
        {"zeros", std::vector<uint8_t>(100000, 0), nullptr},
        {"zeros enciphered", std::vector<uint8_t>(100000, 0), kKey},
        {"empty", {}, nullptr},
        {"empty enciphered", {}, kKey},
        {"one byte", {42}, nullptr},
        {"one byte enciphered", {42}, kKey},
        {"text", Text(5000), nullptr},
        {"text enciphered", Text(5000), kKey},
        {"noise (enciphered region above the scratch area)", Noise(20000), kKey},
        {"noise of a pool block's size", Noise(65535), nullptr},
        {"large text enciphered", Text(300000), kKey},
    };
    for (const RoundTrip& c : cases)
    {
        SCOPED_TRACE(c.name);
        LZObject packed;
        if (c.key)
            ASSERT_TRUE(m_lzo.CompressEncryptedMemory(packed, c.data.data(), uint32_t(c.data.size()), c.key));
        else
            ASSERT_TRUE(m_lzo.CompressMemory(packed, c.data.data(), uint32_t(c.data.size())));

        const uint8_t* block = packed.GetBuffer();
        // The 16-byte header stays readable without a key: magic, enciphered size, compressed size
        // and real size, four bytes each. What follows from offset 16 is the part that may be
        // enciphered.
        const uint32_t compressed = ReadU32(block + 8);
        EXPECT_EQ(ReadU32(block), LZObject::kFourCC);
        EXPECT_EQ(ReadU32(block + 12), c.data.size());
        if (c.key)
        {
            // A compressed stream of 5 bytes gives a region of 24 and a block of 44; one of 6
            // bytes gives 25, rounded up to 32, and a block of 52.
            EXPECT_EQ(ReadU32(block + 4), RoundUp8(compressed + 19));
            EXPECT_EQ(packed.GetSize(), 20 + RoundUp8(compressed + 19));
        }
        else
        {
            EXPECT_EQ(ReadU32(block + 4), 0u);
            // A plain block repeats the magic in front of the stream, so the stream starts at
            // offset 20. In an enciphered block these four bytes are the start of the region.
            EXPECT_EQ(ReadU32(block + 16), LZObject::kFourCC);
            EXPECT_EQ(packed.GetSize(), 20 + compressed);
        }

        const std::vector<uint8_t> stored(block, block + packed.GetSize());
        LZObject unpacked;
        ASSERT_TRUE(m_lzo.Decompress(unpacked, stored.data(), stored.size(), c.key));
        ASSERT_EQ(unpacked.GetSize(), c.data.size());
        // The data pointer of an empty vector may be null, and memcmp must not be given null even
        // for zero bytes.
        EXPECT_TRUE(c.data.empty() || std::memcmp(unpacked.GetBuffer(), c.data.data(), c.data.size()) == 0);
    }
}

TEST_F(LZObjectTest, ZerosCompressWell)
{
    const std::vector<uint8_t> zeros(100000, 0);
    LZObject packed;
    ASSERT_TRUE(m_lzo.CompressMemory(packed, zeros.data(), uint32_t(zeros.size())));
    EXPECT_LT(packed.GetSize(), 1000u);
}

TEST_F(LZObjectTest, BadBlocksAreRefusedWithALogLine)
{
    const std::vector<uint8_t> data = Text(4000);
    const std::vector<uint8_t> plain = Pack(data, nullptr);
    const std::vector<uint8_t> sealed = Pack(data, kKey);
    // Both sizes are read from intact blocks, so that the damage below can be placed exactly
    // inside or just beyond the limits.
    const uint32_t compressed = ReadU32(plain.data() + 8);
    const uint32_t enciphered = ReadU32(sealed.data() + 4);

    struct BadBlock
    {
        const char* name;
        std::vector<uint8_t> block;
        std::function<void(std::vector<uint8_t>&)> damage;
        const uint32_t* key;
        // A part of the expected log line; it ties the refusal to one particular check instead of
        // to any failure.
        const char* log;
    };
    // Each case breaks one thing and leaves the checks before it satisfied. Taking 4 from the
    // enciphered size breaks the multiple of 8, while adding 64 keeps it and runs past the block.
    // A compressed size equal to the region leaves no room for the 4 bytes before the stream. The
    // code -5 is LZO's output overrun.
    const BadBlock cases[] = {
        {"wrong magic", plain, [](auto& b) { b[0] = 'X'; }, nullptr, "LZObject: not a valid data"},
        {"shorter than a header", plain, [](auto& b) { b.resize(12); }, nullptr, "LZObject: not a valid data"},
        {"stream cut short", plain, [](auto& b) { b.resize(b.size() - 1); }, nullptr, "LZObject: compressed size"},
        {"compressed size beyond the block", plain, [](auto& b) { WriteU32(b, 8, 0xFFFFFFF0u); }, nullptr,
         "LZObject: compressed size"},
        {"real size over the limit", plain, [](auto& b) { WriteU32(b, 12, LZObject::kMaxRealSize + 1); }, nullptr,
         "LZObject: real size"},
        {"real size larger than the stream", plain, [&](auto& b) { WriteU32(b, 12, uint32_t(data.size()) + 1); },
         nullptr, "LZObject: Size differs"},
        {"real size smaller than the stream", plain, [&](auto& b) { WriteU32(b, 12, uint32_t(data.size()) - 1); },
         nullptr, "LZObject: Decompress failed : ret -5, CompressedSize"},
        {"stream damaged", plain,
         [&](auto& b) {
             // The stream starts at offset 20, so this hits its middle. How the decoder stumbles
             // depends on the data, so just the common prefix of the log line is expected.
             b[20 + compressed / 2] ^= 0xFF;
             b[21 + compressed / 2] ^= 0x5A;
         },
         nullptr, "LZObject: "},
        {"wrong key", sealed, [](auto&) {}, kOtherKey, "LZObject: key incorrect"},
        {"no key for an enciphered block", sealed, [](auto&) {}, nullptr, "LZObject: key incorrect"},
        {"enciphered size not whole blocks", sealed, [&](auto& b) { WriteU32(b, 4, enciphered - 4); }, kKey,
         "LZObject: enciphered size"},
        {"enciphered size beyond the block", sealed, [&](auto& b) { WriteU32(b, 4, enciphered + 64); }, kKey,
         "LZObject: enciphered size"},
        {"enciphered region too small for the stream", sealed, [&](auto& b) { WriteU32(b, 8, enciphered); }, kKey,
         "LZObject: enciphered size"},
        {"enciphered compressed size wrong", sealed, [&](auto& b) { WriteU32(b, 8, ReadU32(b.data() + 8) - 3); }, kKey,
         "LZObject: Decompress failed(decrypt) ret"},
    };
    for (const BadBlock& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The table is const, so the damage is done to a copy.
        std::vector<uint8_t> block = c.block;
        c.damage(block);
        EXPECT_NE(DecodeLog(block, c.key, false).find(c.log), std::string::npos);
    }
}

TEST_F(LZObjectTest, NullBlockIsRefused)
{
    LZObject object;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(object.BeginDecompress(nullptr, 100));
    // After a refused BeginDecompress the object holds no block, and the next step must fail too
    // instead of reading through null.
    EXPECT_FALSE(object.Decompress(kKey));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("LZObject: pvIn is nullptr"), std::string::npos);
}

TEST_F(LZObjectTest, EncryptNeedsACompressedObject)
{
    LZObject object;
    EXPECT_FALSE(object.Encrypt(kKey));
}

TEST_F(LZObjectTest, TrailingBytesOfAnEncipheredBlockMayBeMissing)
{
    // The last four bytes of an enciphered block carry nothing; a block cut there still opens.
    const std::vector<uint8_t> data = Text(1000);
    std::vector<uint8_t> sealed = Pack(data, kKey);
    // The block is 20 bytes plus the region, but the region starts at 16. Cutting 4 bytes
    // therefore leaves the region whole.
    sealed.resize(sealed.size() - 4);
    DecodeLog(sealed, kKey, true);
}

TEST_F(LZObjectTest, SmallObjectsReuseOnePoolBlock)
{
    const std::vector<uint8_t> plain = Pack(Text(3000), nullptr);
    {
        LZObject warm; // make sure the pool holds a free block
        warm.AllocBuffer(10);
    }
    // The count is taken after the warm-up, so the 200 decodes must manage with blocks already in
    // the pool, each object giving its block back when it is destroyed.
    const std::size_t before = LZObject::GetPoolAllocationCount();
    for (int i = 0; i < 200; ++i)
    {
        LZObject object;
        ASSERT_TRUE(m_lzo.Decompress(object, plain.data(), plain.size()));
    }
    EXPECT_EQ(LZObject::GetPoolAllocationCount(), before);
}

TEST_F(LZObjectTest, DecodesOnTwoThreadsAtOnce)
{
    const std::vector<uint8_t> data = Text(30000);
    const std::vector<uint8_t> sealed = Pack(data, kKey);
    const std::vector<uint8_t> plain = Pack(data, nullptr);
    // Wrong results are counted instead of asserted, each thread in its own counter. The counters
    // need no lock because they are read after both joins.
    auto worker = [&](const std::vector<uint8_t>& block, const uint32_t* key, int& failures) {
        for (int i = 0; i < 100; ++i)
        {
            LZObject object;
            if (!m_lzo.Decompress(object, block.data(), block.size(), key) || object.GetSize() != data.size() ||
                std::memcmp(object.GetBuffer(), data.data(), data.size()) != 0)
                ++failures;
        }
    };
    int failuresA = 0, failuresB = 0;
    // std::thread copies its arguments, so the block and the counter are passed through cref and
    // ref to reach the originals.
    std::thread a(worker, std::cref(sealed), kKey, std::ref(failuresA));
    std::thread b(worker, std::cref(plain), nullptr, std::ref(failuresB));
    a.join();
    b.join();
    EXPECT_EQ(failuresA + failuresB, 0);
}
} // namespace
