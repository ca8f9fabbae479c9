#pragma once

// The calling thread's CPU time, for benchmarks of a frame whose other threads (a software
// rasteriser's) do work the frame does not own.

#include <time.h>

#include <algorithm>

namespace bench
{
inline double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Main-thread CPU seconds per frame, the best of five rounds of 20 frames.
template <typename F>
double CpuPerFrame(F frame)
{
    double best = 1e30;
    for (int round = 0; round < 5; ++round)
    {
        const double start = ThreadSeconds();
        for (int i = 0; i < 20; ++i)
            frame();
        best = std::min(best, (ThreadSeconds() - start) / 20.0);
    }
    return best;
}
} // namespace bench
