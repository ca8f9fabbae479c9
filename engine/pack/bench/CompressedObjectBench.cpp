// Decoding speed of compressed objects next to the bare LZO1X decoder on the same stream, and
// CRC-32 speed. Rates are of decoded (or hashed) bytes.
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"

#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// Seals the fixture and opens it again in BM_McozDecodeXtea; the two must agree, or that benchmark
// would not time a real decode.
constexpr uint32_t kKey[4] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};

// Text-like data with some noise: compresses to roughly a third, like typical pack entries.
std::vector<uint8_t> SampleData(std::size_t size)
{
    static const std::string words = "mob_proto item_proto d:/ymir work/pc/warrior/ 0.5 1024 ";
    std::vector<uint8_t> out(size);
    // The xorshift state must not be zero, or it would stay zero; a fixed start also makes the
    // data the same in every run.
    uint32_t x = 88172645u;
    for (std::size_t i = 0; i < size; ++i)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // About one byte in five is noise from bits 8 to 15 of x. The others come from words,
        // shifted by 0 to 6 places: at i = 10 with x % 7 = 3, character 13 is taken.
        out[i] = (x % 5 == 0) ? static_cast<uint8_t>(x >> 8) : static_cast<uint8_t>(words[(i + x % 7) % words.size()]);
    }
    return out;
}

struct Fixture
{
    explicit Fixture(std::size_t size) : data(SampleData(size))
    {
        LZObject packed;
        lzo.CompressMemory(packed, data.data(), uint32_t(data.size()));
        // The plain form is copied out before packed is used again for the enciphered one.
        plain.assign(packed.GetBuffer(), packed.GetBuffer() + packed.GetSize());
        lzo.CompressEncryptedMemory(packed, data.data(), uint32_t(data.size()), kKey);
        sealed.assign(packed.GetBuffer(), packed.GetBuffer() + packed.GetSize());
    }
    CLZO lzo;
    std::vector<uint8_t> data, plain, sealed;
};

Fixture& GetFixture(std::size_t size)
{
    // Both fixtures are built on the first call, whichever size was asked for. Benchmarks fetch
    // theirs before the timed loop, so compression is not measured.
    static Fixture small(16 * 1024), large(1024 * 1024);
    // Only two sizes exist: a request of 64 KiB would get the 1 MiB fixture. Rates stay right
    // because they use the fixture's own size.
    return size <= small.data.size() ? small : large;
}

void BM_McozDecode(benchmark::State& state)
{
    Fixture& f = GetFixture(std::size_t(state.range(0)));
    for (auto _ : state)
    {
        // A new object per pass puts its construction and destruction in the time; the bare
        // decoder below reuses one output buffer.
        LZObject object;
        benchmark::DoNotOptimize(f.lzo.Decompress(object, f.plain.data(), f.plain.size()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.data.size()));
}

void BM_McozDecodeXtea(benchmark::State& state)
{
    Fixture& f = GetFixture(std::size_t(state.range(0)));
    for (auto _ : state)
    {
        LZObject object;
        benchmark::DoNotOptimize(f.lzo.Decompress(object, f.sealed.data(), f.sealed.size(), kKey));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.data.size()));
}

void BM_RawLzoDecompressSafe(benchmark::State& state)
{
    Fixture& f = GetFixture(std::size_t(state.range(0)));
    uint32_t compressed;
    // The four bytes at offset 8 of the object supply the length of the LZO stream, which the bare
    // decoder needs without the header. memcpy avoids reading through a misaligned pointer.
    std::memcpy(&compressed, f.plain.data() + 8, 4);
    std::vector<uint8_t> out(f.data.size());
    for (auto _ : state)
    {
        // On entry this is the room in out and on return the decoded length, so it is set again
        // for each pass.
        lzo_uint length = out.size();
        benchmark::DoNotOptimize(
            lzo1x_decompress_safe(f.plain.data() + LZObject::kHeaderSize, compressed, out.data(), &length, nullptr));
        // Makes the compiler assume out is read, so the decoded bytes count as used.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.data.size()));
}

void BM_CRC32(benchmark::State& state)
{
    Fixture& f = GetFixture(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCRC32(f.data.data(), f.data.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.data.size()));
}

// The arguments here and below match the two fixture sizes exactly.
BENCHMARK(BM_McozDecode)->Arg(16 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_McozDecodeXtea)->Arg(16 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_RawLzoDecompressSafe)->Arg(16 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_CRC32)->Arg(16 * 1024)->Arg(1024 * 1024);
} // namespace
