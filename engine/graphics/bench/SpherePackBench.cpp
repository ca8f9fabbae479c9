// The sphere-pack tree with 40,000 objects spread over a 25,600-unit square map: building it,
// and the per-frame queries (view frustum, range and ray) the culling manager runs.

#include "graphics/SpherePackFactory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace
{
constexpr uint32_t kObjects = 40000;
constexpr float kMapSize = 25600.0f;

struct Counter : SpherePackCallback
{
    size_t visible = 0, ranged = 0, hits = 0;
    void VisibilityCallback(const Frustum&, SpherePack*, Frustum::EState state) override
    {
        visible += state != Frustum::VS_OUTSIDE;
    }
    void RangeTestCallback(const D3DXVECTOR3&, float, SpherePack*, Frustum::EState) override { ++ranged; }
    void RayTraceCallback(const D3DXVECTOR3&, const D3DXVECTOR3&, float, const D3DXVECTOR3&, SpherePack*) override
    {
        ++hits;
    }
};

std::unique_ptr<SpherePackFactory> BuildTree(uint32_t objects = kObjects)
{
    // The map grows with the count, so the objects stand as densely as on the game's maps.
    const float mapSize = kMapSize * std::sqrt(float(objects) / float(kObjects));
    auto tree = std::make_unique<SpherePackFactory>(objects * 3, 3200.0f, 800.0f, 100.0f);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (uint32_t i = 0; i < objects; ++i)
        tree->AddSphere(D3DXVECTOR3(next() * mapSize, next() * mapSize, next() * 200.0f), 20.0f + next() * 200.0f,
                        nullptr);
    tree->Process();
    return tree;
}

Frustum CameraFrustum(float x, float y)
{
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 eye(x, y, 1500.0f), at(x + 1000.0f, y + 1000.0f, 0.0f), up(0, 0, 1);
    D3DXMatrixLookAtRH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovRH(&projection, 60.0f * 0.017453292f, 4.0f / 3.0f, 100.0f, 10000.0f);
    Frustum frustum;
    D3DXVECTOR3 look = at - eye;
    D3DXVec3Normalize(&look, &look);
    frustum.BuildViewFrustum(view * projection, 100.0f, 10000.0f, 60.0f, 4.0f / 3.0f, eye, look);
    return frustum;
}

// Built for 40,000 and 400,000 objects: the cost per object must stay nearly flat (n log n at
// worst), which the items-per-second of the two runs show side by side. Both sizes are warmed
// up and timed over several builds: left alone, the larger one would be timed on a single,
// first build, paying for memory the process takes for the first time, which the smaller
// one's repeated builds reuse.
void Build(benchmark::State& state)
{
    const auto objects = static_cast<uint32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildTree(objects));
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(Build)->Arg(40000)->Arg(400000)->ArgName("objects")->MinWarmUpTime(1.0)->MinTime(2.0)->Unit(
    benchmark::kMillisecond);

// The tree reports only objects whose visibility changed, so the camera alternates between two
// nearby positions, as a moving camera does, and each frame reports what entered the view.
void FrustumQuery(benchmark::State& state)
{
    const auto tree = BuildTree();
    const Frustum frames[2] = {CameraFrustum(6000.0f, 6000.0f), CameraFrustum(6400.0f, 6100.0f)};
    Counter counter;
    size_t frame = 0;
    for (auto _ : state)
        tree->FrustumTest(frames[++frame & 1], &counter);
    state.counters["entering"] = double(counter.visible) / double(state.iterations());
}
BENCHMARK(FrustumQuery)->Unit(benchmark::kMicrosecond);

void RangeQuery(benchmark::State& state)
{
    const auto tree = BuildTree();
    Counter counter;
    for (auto _ : state)
        tree->RangeTest(D3DXVECTOR3(12800.0f, 12800.0f, 0.0f), 5000.0f, &counter);
    state.counters["found"] = double(counter.ranged) / double(state.iterations());
}
BENCHMARK(RangeQuery)->Unit(benchmark::kMicrosecond);

void RayQuery(benchmark::State& state)
{
    const auto tree = BuildTree();
    Counter counter;
    D3DXVECTOR3 direction(1.0f, 1.0f, -0.01f);
    D3DXVec3Normalize(&direction, &direction);
    for (auto _ : state)
        tree->RayTrace(D3DXVECTOR3(0.0f, 0.0f, 100.0f), direction, &counter);
    state.counters["hits"] = double(counter.hits) / double(state.iterations());
}
BENCHMARK(RayQuery)->Unit(benchmark::kMicrosecond);
} // namespace
