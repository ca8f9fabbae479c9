/*
 * Adds up the time spent in script and texture work through scope objects that read a clock when
 * they begin and end. The outermost scope of a share notes the start, and its end adds the elapsed
 * time to the sums that Take hands over and clears. SetEnabled resets all of this state and picks
 * the thread whose scopes count.
 */
#include "base/FrameTimeShares.h"

#include "platform/time/Clock.h"

#include <thread>

namespace
{
struct SShareState
{
    int depth = 0;
    std::chrono::nanoseconds start{0};
};

bool g_enabled = false;
CFrameTimeShares::ClockFunction g_clock = &CFrameTimeShares::ThreadCpuNow;
std::thread::id g_thread;
SShareState g_script;
SShareState g_texture;
// Texture time since the sums were switched on, never reset by a take: a script call subtracts
// what texture creation took while it ran.
std::chrono::nanoseconds g_textureTotal{0};
std::chrono::nanoseconds g_textureAtScriptStart{0};
CFrameTimeShares::SShares g_sums;

SShareState& StateOf(CFrameTimeShares::EShare share)
{
    return share == CFrameTimeShares::EShare::Script ? g_script : g_texture;
}
} // namespace

std::chrono::nanoseconds CFrameTimeShares::ThreadCpuNow()
{
    return std::chrono::nanoseconds(platform::ThreadCpuNanoseconds());
}

std::chrono::nanoseconds CFrameTimeShares::Now()
{
    return g_clock();
}

void CFrameTimeShares::SetEnabled(bool enabled, ClockFunction clock)
{
    g_enabled = enabled;
    g_clock = clock ? clock : &ThreadCpuNow;
    g_thread = std::this_thread::get_id();
    g_script = {};
    g_texture = {};
    g_textureTotal = {};
    g_textureAtScriptStart = {};
    g_sums = {};
}

bool CFrameTimeShares::IsEnabled()
{
    return g_enabled;
}

CFrameTimeShares::SShares CFrameTimeShares::Take()
{
    const SShares sums = g_sums;
    g_sums = {};
    return sums;
}

CFrameTimeShares::CScope::CScope(EShare share) : m_share(share)
{
    if (!g_enabled || std::this_thread::get_id() != g_thread)
        return;
    // Remembers the decision made here, so the destructor pairs with Begin even when counting is
    // switched off in between.
    m_counting = true;
    Begin();
}

CFrameTimeShares::CScope::~CScope()
{
    if (m_counting)
        End();
}

void CFrameTimeShares::CScope::Begin()
{
    SShareState& state = StateOf(m_share);
    // Only the step from depth 0 to 1 reads the clock; inner scopes just raise the depth, which
    // End lowers again.
    if (state.depth++ > 0)
        return;
    state.start = g_clock();
    if (m_share == EShare::Script)
        g_textureAtScriptStart = g_textureTotal;
}

void CFrameTimeShares::CScope::End()
{
    SShareState& state = StateOf(m_share);
    // Switched off and on again while this scope ran: the sums it would add to are gone.
    if (state.depth == 0 || --state.depth > 0)
        return;
    const std::chrono::nanoseconds elapsed = g_clock() - state.start;
    if (m_share == EShare::Texture)
    {
        g_textureTotal += elapsed;
        g_sums.texture += elapsed;
        return;
    }
    // Takes out the texture time that passed inside this script scope. If the script ran 10 ms
    // while g_textureTotal went from 5 to 8 ms, script gains 10 - (8 - 5) = 7 ms, and the other 3
    // ms are already in the texture sum.
    g_sums.script += elapsed - (g_textureTotal - g_textureAtScriptStart);
}
