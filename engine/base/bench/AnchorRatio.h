#pragma once

// Benchmarks measure a path beside its anchor (the same work done the simplest fast way) in the
// same run, and print the ratio of the two rates, so a noisy machine moves both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace bench
{
// One timed step with its untimed preparation (a fresh input, an emptied buffer).
struct TTimedStep
{
    std::function<void()> prepare;
    std::function<void()> run;
};

inline double SecondsFor(const TTimedStep& step, int repeats)
{
    double seconds = 0.0;
    for (int i = 0; i < repeats; ++i)
    {
        if (step.prepare)
            step.prepare();
        const auto start = std::chrono::steady_clock::now();
        step.run();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}

// Times ours and the anchor alternately, best of five rounds, and records the anchor's time
// over ours as "ratio_to_anchor" (1.0: as fast as the anchor).
inline void RecordRatio(benchmark::State& state, const TTimedStep& ours, const TTimedStep& anchor, int repeats = 20)
{
    double bestOurs = 1e30;
    double bestAnchor = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        bestOurs = std::min(bestOurs, SecondsFor(ours, repeats));
        bestAnchor = std::min(bestAnchor, SecondsFor(anchor, repeats));
    }
    state.counters["ratio_to_anchor"] = bestAnchor / bestOurs;
}

inline void RecordRatio(benchmark::State& state, const std::function<void()>& ours, const std::function<void()>& anchor,
                        int repeats = 20)
{
    RecordRatio(state, TTimedStep{{}, ours}, TTimedStep{{}, anchor}, repeats);
}
} // namespace bench
