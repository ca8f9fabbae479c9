// The model side of characters on the OpenGL device (llvmpipe under Xvfb): adding a character's
// body (a level-of-detail controller with a skinned model and its deform buffer from the pool,
// the pool started as the game starts it) for 100 and for 10,000 characters, and a frame of
// those characters (time step and deformation) for 100 and for 5,000. Each prints the cost per
// character of both sizes, measured alternately in one run, and their ratio
// (`per_character_ratio`; goals: at most 1.2 for adding, 1.3 for the frame). The network
// records that add characters and the character manager around the body are not part of it.

#include "graphics/CameraManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/bench/BenchDevice.h"
#include "model/GrannyLODController.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThing.h"
#include "pack/LumoPackManager.h"
#include "resource/ResourceManager.h"

#include "ModelWriter.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Loads the written model bytes without a file.
class CBenchThing : public CGraphicThing
{
public:
    using CGraphicThing::CGraphicThing;
    bool LoadBytes(const std::vector<uint8_t>& bytes) { return OnLoad(uint32_t(bytes.size()), bytes.data()); }
};

// The device, the managers the model code asks for, and one skinned body model.
class CWorld
{
public:
    CWorld()
    {
        m_ready = m_device.Ready();
        if (!m_ready)
            return;
        m_packs = std::make_unique<CLumoPackManager>();
        m_packs->SetSearchMode(false);
        m_resources = std::make_unique<CResourceManager>();
        m_resources->RegisterResourceNewFunctionPointer(
            "dds", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
        m_thing = std::make_unique<CBenchThing>("body.gr2");
        m_ready = m_thing->LoadBytes(modelwriter::WriteModel(modelwriter::MakeSkinnedModel("body", "body.dds")));
    }

    ~CWorld()
    {
        m_thing.reset();
        CGrannyLODController::DestroyDeformBufferPool();
        CGrannyModelInstance::DestroySystem();
        m_resources.reset();
        m_packs.reset();
    }

    bool Ready() const { return m_ready; }
    CGraphicThing* Body() const { return m_thing.get(); }

private:
    CCameraManager m_cameras;
    bench::CBenchDevice m_device{"character_bench", 64, 64};
    bool m_ready = false;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
    std::unique_ptr<CBenchThing> m_thing;
};

CWorld* World()
{
    static std::unique_ptr<CWorld> world = std::make_unique<CWorld>();
    return world->Ready() ? world.get() : nullptr;
}

using TBodies = std::vector<std::unique_ptr<CGrannyLODController>>;

void AddBodies(CWorld& world, TBodies& bodies, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        bodies.push_back(std::make_unique<CGrannyLODController>());
        bodies.back()->AddModel(world.Body(), 0, nullptr);
    }
}

// Main-thread seconds per character for adding count bodies to a pool as the game starts it.
double AddSecondsPerCharacter(CWorld& world, size_t count)
{
    CGrannyLODController::DestroyDeformBufferPool();
    CGrannyLODController::PreallocateDeformBuffers();
    // The pool fills at its first use, which the game makes while it starts.
    CGrannyLODController::ReleaseDeformBuffer(CGrannyLODController::AcquireDeformBuffer(1));
    TBodies bodies;
    bodies.reserve(count);
    const double start = ThreadSeconds();
    AddBodies(world, bodies, count);
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(bodies.back()->HasModelInstance());
    return seconds / double(count);
}

void BM_AddCharacterBodies(benchmark::State& state)
{
    CWorld* world = World();
    if (!world)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        return;
    }
    double few = 1e30;
    double many = 1e30;
    for (auto _ : state)
    {
        few = std::min(few, AddSecondsPerCharacter(*world, 100));
        many = std::min(many, AddSecondsPerCharacter(*world, 10000));
    }
    state.counters["per_character_100_us"] = few * 1e6;
    state.counters["per_character_10000_us"] = many * 1e6;
    state.counters["per_character_ratio"] = many / few;
}
BENCHMARK(BM_AddCharacterBodies)->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of every body: the time step and the deformation into each body's buffer.
[[gnu::noipa]] void FrameOfBodies(const TBodies& bodies, const D3DXMATRIX& world)
{
    for (const auto& body : bodies)
    {
        body->UpdateTime(1.0f / 60.0f);
        body->Deform(world);
    }
}

// The frames of the two sizes, out of line under names of their own, so that a profile tells
// them apart (tools/instructions/instructions_beside_anchor.py counts a body's instructions and
// cache misses in each).
[[gnu::noipa]] void FrameOfFewBodies(const TBodies& bodies, const D3DXMATRIX& world)
{
    FrameOfBodies(bodies, world);
}

[[gnu::noipa]] void FrameOfManyBodies(const TBodies& bodies, const D3DXMATRIX& world)
{
    FrameOfBodies(bodies, world);
}

using TFrame = void (*)(const TBodies&, const D3DXMATRIX&);

// Main-thread seconds per character for one frame of count bodies, the best of five rounds.
// Every round deforms 50,000 bodies (ten frames of 5,000, five hundred of 100), so both sizes
// are timed over spans of the same length and a busy machine's interruptions weigh on both
// alike.
double FrameSecondsPerCharacter(const TBodies& bodies, TFrame frameOf)
{
    constexpr size_t kBodyFramesPerRound = 50000;
    D3DXMATRIX world;
    D3DXMatrixIdentity(&world);
    const size_t frames = std::max<size_t>(1, kBodyFramesPerRound / bodies.size());
    double best = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        const double start = ThreadSeconds();
        for (size_t frame = 0; frame < frames; ++frame)
            frameOf(bodies, world);
        best = std::min(best, (ThreadSeconds() - start) / double(frames));
    }
    return best / double(bodies.size());
}

void BM_CharacterBodiesFrame(benchmark::State& state)
{
    CWorld* world = World();
    if (!world)
    {
        state.SkipWithError("no OpenGL device (run under Xvfb)");
        return;
    }
    TBodies few;
    TBodies many;
    AddBodies(*world, few, 100);
    AddBodies(*world, many, 5000);
    double fewSeconds = 1e30;
    double manySeconds = 1e30;
    for (auto _ : state)
    {
        fewSeconds = std::min(fewSeconds, FrameSecondsPerCharacter(few, FrameOfFewBodies));
        manySeconds = std::min(manySeconds, FrameSecondsPerCharacter(many, FrameOfManyBodies));
    }
    state.counters["per_character_100_us"] = fewSeconds * 1e6;
    state.counters["per_character_5000_us"] = manySeconds * 1e6;
    state.counters["per_character_ratio"] = manySeconds / fewSeconds;
    state.counters["few_bodies"] = double(few.size());
    state.counters["many_bodies"] = double(many.size());
}
BENCHMARK(BM_CharacterBodiesFrame)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
