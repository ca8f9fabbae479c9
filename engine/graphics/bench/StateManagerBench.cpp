// Render-state cache throughput: a frame's worth of state settings that repeat what the device
// already has (the cache swallows them) against settings that really change (all forwarded).

#include "graphics/StateManager.h"

#include "../tests/RecordingDevice.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr D3DRENDERSTATETYPE kStates[] = {D3DRS_ZENABLE,  D3DRS_CULLMODE,  D3DRS_LIGHTING,  D3DRS_ALPHABLENDENABLE,
                                          D3DRS_SRCBLEND, D3DRS_DESTBLEND, D3DRS_FOGENABLE, D3DRS_ALPHATESTENABLE};

void SetFrameOfStates(CStateManager& states, uint32_t salt)
{
    for (uint32_t i = 0; i < 64; ++i)
    {
        states.SetRenderState(kStates[i % std::size(kStates)], (i + salt) & 1);
        states.SetTextureStageState(i % 2, D3DTSS_COLOROP, D3DTOP_MODULATE + ((i + salt) & 1));
        states.SetSamplerState(i % 2, D3DSAMP_MINFILTER, D3DTEXF_POINT + ((i + salt) & 1));
    }
}

void RedundantStates(benchmark::State& state)
{
    RecordingDevice device;
    CStateManager states(&device);
    SetFrameOfStates(states, 0);
    for (auto _ : state)
    {
        SetFrameOfStates(states, 0);
        device.Clear();
    }
    state.SetItemsProcessed(state.iterations() * 64 * 3);
}
BENCHMARK(RedundantStates);

void ChangingStates(benchmark::State& state)
{
    RecordingDevice device;
    CStateManager states(&device);
    uint32_t salt = 0;
    for (auto _ : state)
    {
        // Each frame flips every value, so every setting reaches the device.
        SetFrameOfStates(states, ++salt);
        device.Clear();
    }
    state.SetItemsProcessed(state.iterations() * 64 * 3);
}
BENCHMARK(ChangingStates);

void SaveAndRestore(benchmark::State& state)
{
    RecordingDevice device;
    CStateManager states(&device);
    for (auto _ : state)
    {
        for (const D3DRENDERSTATETYPE s : kStates)
            states.SaveRenderState(s, 1);
        for (const D3DRENDERSTATETYPE s : kStates)
            states.RestoreRenderState(s);
        device.Clear();
    }
    state.SetItemsProcessed(state.iterations() * std::size(kStates) * 2);
}
BENCHMARK(SaveAndRestore);
} // namespace
