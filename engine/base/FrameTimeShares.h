#pragma once

// Where the main thread's time went, for the per-frame timing record: the processor time spent
// in script calls and in texture creation, summed between two takes while the record is kept.
// Processor time, not wall time, so that other programs on a busy machine do not lengthen the
// figures. Off (the default) a scope costs one test of a flag and reads no clock. Only the
// thread that switched the sums on is counted.

#include <chrono>
#include <cstdint>

class CFrameTimeShares
{
public:
    enum class EShare
    {
        Script,
        Texture,
    };

    struct SShares
    {
        // Script calls without the texture creation they ran, which counts as texture time.
        std::chrono::nanoseconds script{0};
        std::chrono::nanoseconds texture{0};
    };

    // Time since an arbitrary start (the thread's processor time); tests hand in a clock they
    // move themselves.
    using ClockFunction = std::chrono::nanoseconds (*)();

    // Counts from now on, on the calling thread, or stops counting; the sums start at zero.
    static void SetEnabled(bool enabled, ClockFunction clock = &ThreadCpuNow);
    static bool IsEnabled();
    // The clock the sums are read with.
    static std::chrono::nanoseconds Now();
    static std::chrono::nanoseconds ThreadCpuNow();

    // The sums since the last take (or since they were switched on); resets them.
    static SShares Take();

    // Counts the time of its life towards one share. Nested scopes of the same share count once
    // (a script call the engine makes from inside a script call is part of the outer one).
    class CScope
    {
    public:
        explicit CScope(EShare share);
        ~CScope();
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        void Begin();
        void End();

        EShare m_share;
        bool m_counting = false;
    };
};
