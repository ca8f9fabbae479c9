// Reading entries through the pack manager, per storage type: N small and M large entries per
// iteration, in MB/s of decoded content, beside the speed of decoding the same stored bytes
// straight from memory (the decompressor or cipher alone).
#include "base/CRC32.h"
#include "base/LZO.h"
#include "base/LumoPack.h"
#include "base/LumoPackManager.h"
#include "base/MappedFile.h"
#include "base/PackBuildLog.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
// A pass decodes 64 * 2048 + 4 * 1048576 = 4325376 bytes, so the four large entries carry about
// 97% of the volume, while the small ones weigh in through their per-entry cost.
constexpr int kSmallCount = 64;
constexpr uint32_t kSmallSize = 2 * 1024;
constexpr int kLargeCount = 4;
constexpr uint32_t kLargeSize = 1024 * 1024;

// The seed alone fixes the bytes, so entry i has the same content in the pack of each storage type
// and their rates can be compared.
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
    // Bytes past the nine listed are zero. WritePack writes with this key and registers a masked
    // copy of it.
    static uint8_t key[kPackKeySize] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    return key;
}

// One pack per storage type, written once per process into the temporary folder.
struct SFixture
{
    std::filesystem::path folder;
    CLZO lzo;
    std::unique_ptr<CLumoPackManager> manager;
    // Indexed by storage type, 0 to 5; the constructor's loop and the ranges of both benchmarks
    // must stay within these six.
    std::vector<std::string> names[6];
    // Decoded bytes, not stored ones, so that both benchmarks report rates on the same scale.
    uint64_t bytesPerPass = 0;

    SFixture()
    {
        CPackBuildLog::Instance().SetConsoleEcho(false);
        folder = std::filesystem::temp_directory_path() / ("pack_bench_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        // The manager must exist before the loop below, because WritePack registers each pack with
        // it as soon as the pack is written.
        manager = std::make_unique<CLumoPackManager>();
        manager->SetSearchMode(true);
        for (int type = 0; type <= 5; ++type)
            WritePack(type);
        // Runs once all six packs are registered, with the same 0 that WritePack gives
        // ApplyKeyMask.
        manager->UnmaskPackKeys(0);
        bytesPerPass = uint64_t(kSmallCount) * kSmallSize + uint64_t(kLargeCount) * kLargeSize;
    }
    ~SFixture()
    {
        // The manager goes first, so that its packs are gone before their files are deleted.
        manager.reset();
        std::filesystem::remove_all(folder);
    }

    // Writes one pack through a temporary source file per entry, registers it with the manager
    // under a masked key, then copies the writer's key material into the registered pack. The copy
    // has to happen here, while the local writer still exists.
    void WritePack(int type)
    {
        const std::string packName = (folder / ("type" + std::to_string(type))).string();
        CLumoPack writer;
        writer.Create(nullptr, packName.c_str(), "", false, PackKey());
        for (int i = 0; i < kSmallCount + kLargeCount; ++i)
        {
            // Entries 0 to 63 are small and 64 to 67 large.
            const uint32_t size = i < kSmallCount ? kSmallSize : kLargeSize;
            // The type is part of the name, which keeps names unique across the packs: the first
            // large entry of type 2 is d:/t2/f64.txt.
            const std::string name = "d:/t" + std::to_string(type) + "/f" + std::to_string(i) + ".txt";
            const std::vector<uint8_t> bytes = Content(size, i);
            const std::string source = (folder / "source.bin").string();
            FILE* file = std::fopen(source.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            // Closing flushes the buffered bytes, so PutFromFile finds the whole entry on disk.
            // The next entry overwrites the same file.
            std::fclose(file);
            writer.PutFromFile(name.c_str(), source.c_str(), static_cast<uint8_t>(type), name.c_str());
            names[type].push_back(name);
        }
        // The mask is applied in place, so it works on a copy; the shared key must stay plain for
        // the next pack.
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
            // Only names for which the writer holds a block get one in the registered pack; the
            // others are passed over.
            if (writer.GetKeyStore().FindBlock(GetPackNameHash(name), &block, &size))
                pack->GetKeyStore().SetBlock(GetPackNameHash(name), std::vector<uint8_t>(block, block + size));
        }
    }
};

SFixture& Fixture()
{
    // Built on first use and shared by both benchmarks, which fetch it before their timed loops so
    // that writing the packs is not measured.
    static SFixture fixture;
    return fixture;
}

void ReadThroughManager(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    SFixture& fixture = Fixture();
    for (auto _ : state)
    {
        for (const std::string& name : fixture.names[type])
        {
            // A new mapping for each entry, so setting it up and releasing it count towards the
            // measured time.
            CMappedFile file;
            const void* data = nullptr;
            if (!fixture.manager->Get(file, name.c_str(), &data))
                state.SkipWithError("read failed");
            benchmark::DoNotOptimize(data);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fixture.bytesPerPass));
}

// The same stored bytes decoded from memory: no file mapping, no lookup.
void DecodeFromMemory(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    SFixture& fixture = Fixture();
    const std::string packName = (fixture.folder / ("type" + std::to_string(type))).string();
    CLumoPack* pack = fixture.manager->FindPack(packName.c_str());
    std::vector<std::pair<TLumoPackIndex, std::vector<uint8_t>>> entries;
    for (const std::string& name : fixture.names[type])
    {
        const TLumoPackIndex* record = pack->FindIndex(name);
        CMappedFile raw;
        const void* stored = nullptr;
        // Maps just this entry's stored bytes, found by offset and size in the pack's .qel file.
        raw.Create((packName + ".qel").c_str(), &stored, record->dataOffset, record->storedSize);
        const auto* bytes = static_cast<const uint8_t*>(stored);
        // Copies the record and the bytes, as the mapping ends with this pass of the loop and the
        // timed part should touch memory only.
        entries.emplace_back(*record, std::vector<uint8_t>(bytes, bytes + record->storedSize));
    }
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

// One run per storage type, the argument being the index into the fixture's names.
BENCHMARK(ReadThroughManager)->DenseRange(0, 5)->ArgName("type")->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeFromMemory)->DenseRange(0, 5)->ArgName("type")->Unit(benchmark::kMillisecond);
} // namespace
