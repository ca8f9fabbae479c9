// Reading entries through the pack manager, per storage type: N small and M large entries per
// iteration, in MB/s of decoded content, beside the speed of decoding the same stored bytes
// straight from memory (the decompressor or cipher alone). Enciphered LZO entries (type 2) are
// also read beside their limit: the checksum, the widest XTEA lanes and LZO on the stored bytes
// into ready buffers, with the ratio printed; raw entries (type 0) beside a copy of their bytes.
#include "base/bench/AnchorRatio.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "pack/PackBuildLog.h"
#include "pack/PackCrypto.h"
#include "pack/PackSecrets.h"
#include "pack/XteaLanes.h"

#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kSmallCount = 64;
constexpr uint32_t kSmallSize = 2 * 1024;
constexpr int kLargeCount = 4;
constexpr uint32_t kLargeSize = 1024 * 1024;

std::vector<uint8_t> Content(uint32_t size, int seed)
{
    // Text-like bytes: compressible, as most game data is.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = "etaoin shrdlu\n0123"[random() % 18];
    return bytes;
}

const uint8_t* PackKey()
{
    static uint8_t key[kPackKeySize] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    return key;
}

// One pack per storage type, written once per process into the temporary folder.
struct SFixture
{
    std::filesystem::path folder;
    CLZO lzo;
    std::unique_ptr<CLumoPackManager> manager;
    std::vector<std::string> names[6];
    uint64_t bytesPerPass = 0;

    SFixture()
    {
        CPackBuildLog::Instance().SetConsoleEcho(false);
        folder = std::filesystem::temp_directory_path() / ("pack_bench_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        manager = std::make_unique<CLumoPackManager>();
        manager->SetSearchMode(true);
        for (int type = 0; type <= 5; ++type)
            WritePack(type);
        manager->UnmaskPackKeys(0);
        bytesPerPass = uint64_t(kSmallCount) * kSmallSize + uint64_t(kLargeCount) * kLargeSize;
    }
    ~SFixture()
    {
        manager.reset();
        std::filesystem::remove_all(folder);
    }

    void WritePack(int type)
    {
        const std::string packName = (folder / ("type" + std::to_string(type))).string();
        CLumoPack writer;
        writer.Create(nullptr, packName.c_str(), "", false, PackKey());
        for (int i = 0; i < kSmallCount + kLargeCount; ++i)
        {
            const uint32_t size = i < kSmallCount ? kSmallSize : kLargeSize;
            const std::string name = "d:/t" + std::to_string(type) + "/f" + std::to_string(i) + ".txt";
            const std::vector<uint8_t> bytes = Content(size, i);
            const std::string source = (folder / "source.bin").string();
            FILE* file = std::fopen(source.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            writer.PutFromFile(name.c_str(), source.c_str(), static_cast<uint8_t>(type), name.c_str());
            names[type].push_back(name);
        }
        std::vector<uint8_t> masked(PackKey(), PackKey() + kPackKeySize);
        CLumoPack::ApplyKeyMask(masked.data(), 0);
        manager->RegisterPack(packName.c_str(), "*", masked.data());
        CLumoPack* pack = manager->FindPack(packName.c_str());
        // The hybrid material the server would send.
        std::vector<uint8_t> keys;
        writer.GetKeyStore().AppendKeys(keys);
        pack->GetKeyStore().ReadKeys(keys.data(), keys.size());
        for (const std::string& name : names[type])
        {
            const uint8_t* block = nullptr;
            uint32_t size = 0;
            if (writer.GetKeyStore().FindBlock(GetPackNameHash(name), &block, &size))
                pack->GetKeyStore().SetBlock(GetPackNameHash(name), std::vector<uint8_t>(block, block + size));
        }
    }
};

SFixture& Fixture()
{
    static SFixture fixture;
    return fixture;
}

// The sum of the bytes handed out: a raw entry is a mapping whose pages are read only when its
// bytes are, so a read that never looked at them would cost nothing.
uint64_t ByteSum(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::accumulate(bytes, bytes + size, uint64_t(0));
}

// Every entry of a type through the manager, every byte handed out read once.
bool ReadAll(SFixture& fixture, int type)
{
    for (const std::string& name : fixture.names[type])
    {
        CMappedFile file;
        const void* data = nullptr;
        if (!fixture.manager->Get(file, name.c_str(), &data))
            return false;
        benchmark::DoNotOptimize(ByteSum(data, file.Size()));
    }
    return true;
}

void ReadThroughManager(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    SFixture& fixture = Fixture();
    for (auto _ : state)
    {
        if (!ReadAll(fixture, type))
            state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytesPerPass));
}

using TStoredEntries = std::vector<std::pair<TLumoPackIndex, std::vector<uint8_t>>>;

// The stored bytes of every entry of a type, read once from the data file.
TStoredEntries StoredEntries(SFixture& fixture, int type)
{
    const std::string packName = (fixture.folder / ("type" + std::to_string(type))).string();
    CLumoPack* pack = fixture.manager->FindPack(packName.c_str());
    TStoredEntries entries;
    for (const std::string& name : fixture.names[type])
    {
        const TLumoPackIndex* record = pack->FindIndex(name);
        CMappedFile raw;
        const void* stored = nullptr;
        raw.Create((packName + ".qel").c_str(), &stored, record->dataOffset, record->storedSize);
        const auto* bytes = static_cast<const uint8_t*>(stored);
        entries.emplace_back(*record, std::vector<uint8_t>(bytes, bytes + record->storedSize));
    }
    return entries;
}

// The same stored bytes decoded from memory: no file mapping, no lookup.
void DecodeFromMemory(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    SFixture& fixture = Fixture();
    const std::string packName = (fixture.folder / ("type" + std::to_string(type))).string();
    CLumoPack* pack = fixture.manager->FindPack(packName.c_str());
    const TStoredEntries entries = StoredEntries(fixture, type);
    for (auto _ : state)
    {
        for (const auto& [record, stored] : entries)
        {
            CMappedFile file;
            const void* data = nullptr;
            if (!pack->DecodeStoredBytes(file, record.fileName, record, stored.data(), &data))
                state.SkipWithError("decode failed");
            benchmark::DoNotOptimize(data);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytesPerPass));
}

// The limit of an enciphered LZO entry: the stored bytes' checksum (zlib), the region
// deciphered by the widest lane form (the odd blocks one at a time) into a ready buffer, and
// LZO into a ready buffer. No lookup, no mapping, no allocation.
class CType2Limit
{
public:
    explicit CType2Limit(const TStoredEntries& entries) : m_entries(entries)
    {
        xtea::MakeDecipherRoundKeys(CPackSecrets::GetEntryKey().data(), &m_keys);
        m_wide = xtea::ProcessorHasAvx2();
        for (const auto& entry : entries)
        {
            const std::vector<uint8_t>& stored = entry.second;
            uint32_t realSize = 0;
            if (stored.size() >= 16)
                std::memcpy(&realSize, stored.data() + 12, sizeof(realSize));
            m_region.resize(std::max<size_t>(m_region.size(), stored.size()));
            m_output.resize(std::max<size_t>(m_output.size(), realSize));
        }
    }

    bool DecodeAll()
    {
        for (const auto& [record, stored] : m_entries)
        {
            if (crc32(0, stored.data(), static_cast<uInt>(stored.size())) != record.dataCrc)
                return false;
            uint32_t header[4];
            if (stored.size() < sizeof(header))
                return false;
            std::memcpy(header, stored.data(), sizeof(header));
            const uint32_t encryptSize = header[1];
            const uint32_t compressedSize = header[2];
            if (16 + size_t(encryptSize) > stored.size() || size_t(compressedSize) + 4 > encryptSize)
                return false;
            const size_t blocks = encryptSize / 8;
            const size_t done = m_wide ? xtea::DecipherBlocksAvx2(m_region.data(), stored.data() + 16, blocks, m_keys)
                                       : xtea::DecipherBlocksSse2(m_region.data(), stored.data() + 16, blocks, m_keys);
            xtea::DecipherBlocksScalar(m_region.data() + done * 8, stored.data() + 16 + done * 8, blocks - done,
                                       m_keys);
            lzo_uint length = m_output.size();
            if (lzo1x_decompress_safe(m_region.data() + 4, compressedSize, m_output.data(), &length, nullptr) !=
                LZO_E_OK)
                return false;
            benchmark::DoNotOptimize(m_output.data());
        }
        return true;
    }

private:
    const TStoredEntries& m_entries;
    xtea::TRoundKeys m_keys{};
    bool m_wide = false;
    std::vector<uint8_t> m_region;
    std::vector<uint8_t> m_output;
};

void Type2ReadBesideItsLimit(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    const TStoredEntries entries = StoredEntries(fixture, PACK_STORAGE_LZO_ENCRYPTED);
    CType2Limit limit(entries);
    if (!limit.DecodeAll())
    {
        state.SkipWithError("the limit's decoding failed");
        return;
    }
    bool failed = false;
    const auto ours = [&] { failed |= !ReadAll(fixture, PACK_STORAGE_LZO_ENCRYPTED); };
    for (auto _ : state)
        ours();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytesPerPass));
    bench::RecordRatio(
        state, ours, [&] { failed |= !limit.DecodeAll(); }, 3);
    if (failed)
        state.SkipWithError("read failed");
}

// Every entry of a type through the manager, each entry's bytes copied into the ready buffer as
// they are handed out: a mapped entry costs its page faults only when its bytes are read.
bool ReadAllInto(SFixture& fixture, int type, std::vector<uint8_t>& copy)
{
    for (const std::string& name : fixture.names[type])
    {
        CMappedFile file;
        const void* data = nullptr;
        if (!fixture.manager->Get(file, name.c_str(), &data) || file.Size() > copy.size())
            return false;
        std::memcpy(copy.data(), data, file.Size());
        benchmark::DoNotOptimize(copy.data());
    }
    return true;
}

// Raw entries (type 0) through the manager, every byte handed out read once, beside a copy of
// the same stored bytes into a ready buffer: a raw read should cost no more than handing the
// bytes over once.
void RawReadBesideACopy(benchmark::State& state)
{
    SFixture& fixture = Fixture();
    const TStoredEntries entries = StoredEntries(fixture, PACK_STORAGE_RAW);
    size_t largest = 0;
    for (const auto& entry : entries)
        largest = std::max(largest, entry.second.size());
    std::vector<uint8_t> copy(largest);
    bool failed = false;
    const auto ours = [&] { failed |= !ReadAllInto(fixture, PACK_STORAGE_RAW, copy); };
    for (auto _ : state)
        ours();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytesPerPass));
    bench::RecordRatio(state, ours, [&] {
        for (const auto& entry : entries)
        {
            std::memcpy(copy.data(), entry.second.data(), entry.second.size());
            benchmark::DoNotOptimize(copy.data());
        }
    });
    if (failed)
        state.SkipWithError("read failed");
}

BENCHMARK(ReadThroughManager)->DenseRange(0, 5)->ArgName("type")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeFromMemory)->DenseRange(0, 5)->ArgName("type")->Unit(benchmark::kMillisecond);
BENCHMARK(Type2ReadBesideItsLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(RawReadBesideACopy)->Unit(benchmark::kMillisecond);
} // namespace
