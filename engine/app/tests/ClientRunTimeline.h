#pragma once

// Where a client run's time goes, written into the test's output: a line for every step (the
// time since the run began and since the step before) and one for every wait that took a second
// or more (where the test waited, how long, how many captures it looked at and how much of the
// time went to capturing, to judging the captures and to pausing between them). A run that comes
// near its limit on a busy machine shows which step held it.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <source_location>
#include <string>

namespace clientrun
{
class ClientRunTimeline
{
public:
    using Clock = std::chrono::steady_clock;

    // The timeline of the test process (one run at a time).
    static ClientRunTimeline& Get()
    {
        static ClientRunTimeline timeline;
        return timeline;
    }

    void Begin(const std::string& run)
    {
        m_begun = m_lastStep = Clock::now();
        std::printf("[run      0.0 s] %s begins\n", run.c_str());
        std::fflush(stdout);
    }

    void Step(const std::string& name)
    {
        const Clock::time_point now = Clock::now();
        std::printf("[run %8.1f s] step %s (+%.1f s)\n", Seconds(now - m_begun), name.c_str(),
                    Seconds(now - m_lastStep));
        std::fflush(stdout);
        m_lastStep = now;
    }

    // What the innermost wait spent its time on. A capture that shows the same pixels as the one
    // before is of no new frame: the longest time the client showed none within a wait tells a
    // client that stood still (a frame that takes minutes) from a screen that never held still.
    void Captured(Clock::duration time, std::size_t pixelsHash)
    {
        ++m_captures;
        m_capturing += time;
        const Clock::time_point now = Clock::now();
        if (pixelsHash != m_lastFrame)
        {
            m_lastFrame = pixelsHash;
            m_lastNewFrame = now;
        }
        m_longestWithoutAFrame = std::max(m_longestWithoutAFrame, now - std::max(m_lastNewFrame, m_waitStarted));
    }
    void Judged(Clock::duration time) { m_judging += time; }
    void Paused(Clock::duration time) { m_pausing += time; }
    // All that was counted so far (a judging that waits within subtracts it).
    Clock::duration Spent() const { return m_capturing + m_judging + m_pausing; }

    // One wait of the test, from its construction to its end; only the outermost of nested waits
    // (a still screen waited for within a hover, say) writes its line, with everything below it.
    class Wait
    {
    public:
        explicit Wait(const std::source_location& where) : m_where(where), m_outermost(Get().m_depth++ == 0)
        {
            if (m_outermost)
                Get().Reset();
        }
        ~Wait()
        {
            ClientRunTimeline& timeline = Get();
            --timeline.m_depth;
            if (m_outermost)
                timeline.Report(m_where, Clock::now() - m_started);
        }
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        std::source_location m_where;
        bool m_outermost;
        Clock::time_point m_started = Clock::now();
    };

private:
    static double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

    void Reset()
    {
        m_captures = 0;
        m_capturing = m_judging = m_pausing = m_longestWithoutAFrame = {};
        m_waitStarted = Clock::now();
    }

    void Report(const std::source_location& where, Clock::duration took) const
    {
        if (took < std::chrono::seconds(1))
            return;
        std::printf("[run %8.1f s]   wait at line %u: %.1f s, %u captures (capturing %.1f s, judging %.1f s, "
                    "pausing %.1f s; no new frame for %.1f s at most)\n",
                    Seconds(Clock::now() - m_begun), unsigned(where.line()), Seconds(took), m_captures,
                    Seconds(m_capturing), Seconds(m_judging), Seconds(m_pausing), Seconds(m_longestWithoutAFrame));
        std::fflush(stdout);
    }

    Clock::time_point m_begun = Clock::now();
    Clock::time_point m_lastStep = m_begun;
    int m_depth = 0;
    unsigned m_captures = 0;
    Clock::duration m_capturing{}, m_judging{}, m_pausing{}, m_longestWithoutAFrame{};
    Clock::time_point m_waitStarted = m_begun, m_lastNewFrame = m_begun;
    std::size_t m_lastFrame = 0;
};
} // namespace clientrun
