#pragma once

// The calling thread's CPU time, for benchmarks of a frame whose other threads (a software
// rasteriser's) do work the frame does not own.

#include <time.h>

#include <algorithm>
#include <utility>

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

// Two measures taken alternately, the best of three rounds of each, so that a change in the
// machine's load falls on both.
template <typename A, typename B>
std::pair<double, double> BestOfAlternateRounds(A first, B second)
{
    double a = 1e30;
    double b = 1e30;
    for (int round = 0; round < 3; ++round)
    {
        a = std::min(a, first());
        b = std::min(b, second());
    }
    return {a, b};
}
} // namespace bench
