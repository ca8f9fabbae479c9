// The pack reader's cipher and checksum beside their limits, measured in the same run: XTEA
// deciphering of whole buffers against the eight-lane form alone (the widest this processor
// has), and our CRC-32 against zlib's. Each prints its rate and the ratio to the anchor.
#include "base/bench/AnchorRatio.h"
#include "pack/CRC32.h"
#include "pack/Xtea.h"
#include "pack/XteaLanes.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace
{
// 1 MiB is 131072 blocks, a multiple of eight, so the vector forms leave no remainder and their
// return values can be ignored below.
constexpr size_t kBufferSize = 1 << 20;

std::vector<uint8_t> RandomBuffer()
{
    // The fixed seed gives the same bytes in every run, so results can be compared.
    std::mt19937 random(1);
    std::vector<uint8_t> bytes(kBufferSize);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

using bench::RecordRatio;

void XteaDecryptWholeBuffer(benchmark::State& state)
{
    const std::vector<uint8_t> cipher = RandomBuffer();
    std::vector<uint8_t> plain(kBufferSize);
    const uint32_t key[4] = {1, 2, 3, 4};
    // One lambda serves both the timed loop and RecordRatio, so the rate and the ratio describe
    // the same work.
    const auto ours = [&] {
        XteaDecryptBuffer(plain.data(), cipher.data(), key, kBufferSize);
        benchmark::DoNotOptimize(plain.data());
    };
    for (auto _ : state)
        ours();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
    // The round keys are made once, outside the anchor, while XteaDecryptBuffer expands the key on
    // each call; the ratio therefore includes that cost and the choice of lanes.
    xtea::TRoundKeys keys;
    xtea::MakeDecipherRoundKeys(key, &keys);
    // Running the AVX2 form on a processor without it would stop the program, so the anchor falls
    // back to four lanes.
    const bool wide = xtea::ProcessorHasAvx2();
    RecordRatio(state, ours, [&] {
        if (wide)
            xtea::DecipherBlocksAvx2(plain.data(), cipher.data(), kBufferSize / 8, keys);
        else
            xtea::DecipherBlocksSse2(plain.data(), cipher.data(), kBufferSize / 8, keys);
        benchmark::DoNotOptimize(plain.data());
    });
}

// Has no anchor: its rate, over the same buffer and key, is there to set beside
// XteaDecryptWholeBuffer and show what the lanes gain.
void XteaOneBlockAtATime(benchmark::State& state)
{
    const std::vector<uint8_t> cipher = RandomBuffer();
    std::vector<uint8_t> plain(kBufferSize);
    const uint32_t key[4] = {1, 2, 3, 4};
    xtea::TRoundKeys keys;
    xtea::MakeDecipherRoundKeys(key, &keys);
    for (auto _ : state)
    {
        xtea::DecipherBlocksScalar(plain.data(), cipher.data(), kBufferSize / 8, keys);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}

void Crc32(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = RandomBuffer();
    // Handing the checksum to DoNotOptimize keeps the compiler from dropping a call whose result
    // is otherwise unused.
    const auto ours = [&] { benchmark::DoNotOptimize(GetCRC32(bytes.data(), bytes.size())); };
    for (auto _ : state)
        ours();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
    // 0 is zlib's starting value for a new checksum, so each pass hashes the buffer afresh.
    RecordRatio(state, ours,
                [&] { benchmark::DoNotOptimize(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))); });
}

BENCHMARK(XteaDecryptWholeBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(XteaOneBlockAtATime)->Unit(benchmark::kMicrosecond);
BENCHMARK(Crc32)->Unit(benchmark::kMicrosecond);
} // namespace
