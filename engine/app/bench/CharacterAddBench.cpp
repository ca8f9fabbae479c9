// Adding characters as the server reports them, on the OpenGL device (llvmpipe under Xvfb): the
// character-add records of monsters around the player, framed and dispatched by the game-phase
// stream, kept by its network actor manager and created by the character manager (a pooled
// character instance, its race, its actor with the race's skinned body and wait motion, and the
// body's deform buffer from the pool started as the game starts it). Run for 100 and for 10,000
// records alternately in one run: the cost per character of both and their ratio
// (`per_character_ratio`, goal at most 1.2), and beside it the decoding of the same 10,000
// records alone, each framed and copied into the network actor record the stream fills
// (`cost_over_decoding`, goal at most 5). Not part of it: a loaded map (no height is taken),
// the text tails above the characters and a script layer answering the records.

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "app/bench/OnlyScene.h"
#include "base/Timer.h"
#include "gamedata/PythonPlayer.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/bench/BenchDevice.h"
#include "model/EffectManager.h"
#include "model/GrannyLODController.h"
#include "model/GraphicThing.h"
#include "net/NetworkActorManager.h"
#include "net/Packet.h"
#include "net/PythonNetworkStream.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include "ModelWriter.h"
#include "ServerRecords.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kRace = 101;
constexpr uint16_t kGeneralMode = 1;
constexpr size_t kFew = 100;
constexpr size_t kMany = 10000;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void WriteText(const std::string& name, const std::string& text)
{
    WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// The device, the managers a character asks for and one monster race: a skinned body with the
// wait, walk, run and spawn motions of the general mode, loaded before the first record as the
// loading phase leaves it.
class CGame : public bench::CBenchScene
{
public:
    CGame()
    {
        if (!m_device.Ready())
            return;
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "gr2", [](const char* name) { return std::make_unique<CGraphicThing>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "dds", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_timer.UseFixedStep();
        m_timer.Advance();
        m_ready = MakeRace();
        CInstanceBase::CreateSystem(uint32_t(kMany + kFew));
        m_characters = std::make_unique<CPythonCharacterManager>();
    }

    ~CGame()
    {
        if (m_characters)
            m_characters->DeleteAllInstances();
        m_characters.reset();
        CInstanceBase::DestroySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        m_races.reset();
        CGrannyLODController::DestroyDeformBufferPool();
        CGrannyModelInstance::DestroySystem();
        CTextFileLoader::DestroySystem();
        m_resources.reset();
        m_packs.reset();
    }

    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    bool Ready() const { return m_ready; }
    CPythonCharacterManager& Characters() { return *m_characters; }

private:
    bool MakeRace()
    {
        WriteFile("body.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("body", "body.dds")));
        WriteText("shape.msm", "ScriptType RaceDataScript\nBaseModelFileName \"body.gr2\"\n");
        m_races = std::make_unique<CRaceManager>();
        m_races->CreateRace(kRace);
        m_races->SelectRace(kRace);
        CRaceData* race = m_races->GetSelectRaceDataPointer();
        if (!race || !race->LoadRaceData("shape.msm"))
            return false;
        race->RegisterMotionMode(kGeneralMode);
        for (uint16_t motion : {1, 2, 3, 25})
        {
            const std::string base = "motion_" + std::to_string(motion);
            WriteFile(base + ".gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("body", "body.dds")));
            WriteText(base + ".msa",
                      "ScriptType MotionData\nMotionFileName \"" + base + ".gr2\"\nMotionDuration 1.0\n");
            if (!race->RegisterMotionData(kGeneralMode, motion, (base + ".msa").c_str()))
                return false;
        }
        return true;
    }

    CCameraManager m_cameras;
    bench::CBenchDevice m_device{"character_add_bench", 64, 64};
    bool m_ready = false;
    CTimer m_timer;
    CPythonPlayer m_player;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<CRaceManager> m_races;
    std::unique_ptr<CEffectManager> m_effects = std::make_unique<CEffectManager>();
    std::unique_ptr<CPythonCharacterManager> m_characters;
};

CGame* Game()
{
    CGame& game = bench::OnlyScene<CGame>();
    return game.Ready() ? &game : nullptr;
}

// Character-add records of count monsters standing on a grid within the view range of (0, 0).
std::vector<uint8_t> AddRecords(size_t count)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i)
    {
        protocolpeer::records::Actor actor;
        actor.vid = uint32_t(1000 + i);
        actor.type = CInstanceBase::INSTANCE_TYPE_ENEMY;
        actor.race = kRace;
        actor.x = int32_t(i % 100) * 100 - 5000;
        actor.y = int32_t(i / 100) * 100 - 5000;
        actor.angle = float(i % 360);
        const std::vector<uint8_t> record = protocolpeer::records::CharacterAdd(actor);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

std::unique_ptr<CPythonNetworkStream> GameStream(const std::vector<uint8_t>& records)
{
    auto stream = std::make_unique<CPythonNetworkStream>();
    stream->SetRecvBufferSize(int(records.size()) + 4096);
    stream->SetSendBufferSize(1 << 16);
    stream->SetGamePhase();
    stream->RunPhaseProcess();
    stream->PushRecvBytes(records.data(), int(records.size()));
    return stream;
}

// Main-thread seconds per character for the records dispatched into an empty character manager,
// the deform pool as the game starts it.
double AddSecondsPerCharacter(CGame& game, const std::vector<uint8_t>& records, size_t count)
{
    game.Characters().DeleteAllInstances();
    CGrannyLODController::DestroyDeformBufferPool();
    CGrannyLODController::PreallocateDeformBuffers();
    // The pool fills at its first use, which the game makes while it starts.
    CGrannyLODController::ReleaseDeformBuffer(CGrannyLODController::AcquireDeformBuffer(1));
    std::unique_ptr<CPythonNetworkStream> stream = GameStream(records);
    const double start = ThreadSeconds();
    while (stream->GetRecvBufferSize() > 0)
        stream->RunPhaseProcess();
    const double seconds = ThreadSeconds() - start;
    if (game.Characters().GetInstancePtr(uint32_t(1000 + count - 1)) == nullptr)
        return -1.0;
    stream.reset();
    return seconds / double(count);
}

// The anchor: each record framed by its header's size, copied out and turned into the network
// actor record the stream keeps, the records stored in a list made ready beforehand.
double DecodeSecondsPerCharacter(const std::vector<uint8_t>& records, size_t count)
{
    std::vector<SNetworkActorData> decoded;
    decoded.reserve(count);
    const double start = ThreadSeconds();
    for (size_t at = 0; at + sizeof(TPacketGCCharacterAdd) <= records.size(); at += sizeof(TPacketGCCharacterAdd))
    {
        if (records[at] != HEADER_GC_CHARACTER_ADD)
            break;
        TPacketGCCharacterAdd record;
        std::memcpy(&record, records.data() + at, sizeof(record));
        SNetworkActorData& data = decoded.emplace_back();
        data.m_dwVID = record.dwVID;
        data.m_fRot = record.angle;
        data.m_lCurX = data.m_lSrcX = data.m_lDstX = record.x;
        data.m_lCurY = data.m_lSrcY = data.m_lDstY = record.y;
        data.m_bType = record.bType;
        data.m_dwRace = record.dwRace;
        data.m_dwMovSpd = record.bMovingSpeed;
        data.m_dwAtkSpd = record.bAttackSpeed;
        data.m_dwStateFlags = record.bStateFlag;
        uint8_t affects[sizeof(record.dwAffectFlag)];
        std::memcpy(affects, records.data() + at + offsetof(TPacketGCCharacterAdd, dwAffectFlag), sizeof(affects));
        data.m_kAffectFlags.Clear();
        data.m_kAffectFlags.CopyBits(0, sizeof(affects), affects);
        data.m_isExempt = record.bExempt;
    }
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(decoded.data());
    return decoded.size() == count ? seconds / double(count) : -1.0;
}

void BM_AddCharactersFromRecords(benchmark::State& state)
{
    CGame* game = Game();
    if (!game)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb) or no race");
        return;
    }
    const std::vector<uint8_t> few = AddRecords(kFew);
    const std::vector<uint8_t> many = AddRecords(kMany);
    double fewSeconds = 1e30;
    double manySeconds = 1e30;
    double decodeSeconds = 1e30;
    for (auto _ : state)
    {
        // The small run is repeated until it has added as many characters as the large one, so
        // both are timed over spans of the same length and a busy machine's interruptions weigh
        // on both alike.
        double a = 0.0;
        for (size_t repeat = 0; repeat < kMany / kFew && a >= 0.0; ++repeat)
        {
            const double once = AddSecondsPerCharacter(*game, few, kFew);
            a = once < 0.0 ? once : a + once / double(kMany / kFew);
        }
        const double b = AddSecondsPerCharacter(*game, many, kMany);
        const double d = DecodeSecondsPerCharacter(many, kMany);
        if (a < 0.0 || b < 0.0 || d < 0.0)
        {
            state.SkipWithError("a record did not become a character");
            return;
        }
        fewSeconds = std::min(fewSeconds, a);
        manySeconds = std::min(manySeconds, b);
        decodeSeconds = std::min(decodeSeconds, d);
    }
    game->Characters().DeleteAllInstances();
    state.counters["per_character_100_us"] = fewSeconds * 1e6;
    state.counters["per_character_10000_us"] = manySeconds * 1e6;
    state.counters["per_character_ratio"] = manySeconds / fewSeconds;
    state.counters["decoding_per_character_us"] = decodeSeconds * 1e6;
    state.counters["cost_over_decoding"] = manySeconds / decodeSeconds;
}
BENCHMARK(BM_AddCharactersFromRecords)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
