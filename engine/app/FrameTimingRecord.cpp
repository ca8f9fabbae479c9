/*
 * Writes one tab-separated line per main-loop step from the differences between clock readings.
 * Open creates the file and takes the first start readings; after that EndStep and StartStep must
 * alternate, since EndStep measures from what StartStep stored. The open file doubles as the
 * on/off state, so EndStep does nothing without it.
 */
#include "app/FrameTimingRecord.h"

#include "base/LogFile.h"
#include "platform/time/Clock.h"

#include <algorithm>

#include <cinttypes>

namespace
{
long long Microseconds(std::chrono::nanoseconds time)
{
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(time).count());
}
} // namespace

CFrameTimingRecord::~CFrameTimingRecord()
{
    Close();
}

std::chrono::nanoseconds CFrameTimingRecord::WallNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::nanoseconds CFrameTimingRecord::ProcessCpuNow()
{
    return std::chrono::nanoseconds(platform::ProcessCpuNanoseconds());
}

void CFrameTimingRecord::Open(const char* fileName, SClocks clocks)
{
    // A second Open ends the earlier record, even when the new name is empty.
    Close();
    if (!fileName || !*fileName)
        return;
    m_file.reset(std::fopen(fileName, "w"));
    // fputs may only fill the buffer, so the flush shows at once whether the file can be written.
    if (!m_file || std::fputs(kHeader, m_file.get()) < 0 || std::fflush(m_file.get()) != 0)
    {
        TraceError("%s %s cannot be written: no frame timing is recorded", kVariable, fileName);
        m_file.reset();
        return;
    }
    m_clocks = clocks;
    // The shares are counted with the same processor clock as the step, so they can be compared
    // with its total.
    CFrameTimeShares::SetEnabled(true, m_clocks.processor);
    StartStep();
}

void CFrameTimingRecord::Close()
{
    if (!m_file)
        return;
    m_file.reset();
    CFrameTimeShares::SetEnabled(false);
}

void CFrameTimingRecord::StartStep()
{
    m_wallStart = m_clocks.wall();
    m_processorStart = m_clocks.processor();
    m_processStart = m_clocks.process();
}

void CFrameTimingRecord::EndStep(const SStep& step)
{
    if (!m_file)
        return;
    const std::chrono::nanoseconds wall = m_clocks.wall() - m_wallStart;
    const std::chrono::nanoseconds processor = m_clocks.processor() - m_processorStart;
    // The two processor clocks are read one after the other, so with the other threads idle the
    // difference can come out a little below zero.
    const std::chrono::nanoseconds others =
        std::max(std::chrono::nanoseconds(0), m_clocks.process() - m_processStart - processor);
    const CFrameTimeShares::SShares shares = CFrameTimeShares::Take();
    const int written = std::fprintf(m_file.get(), "%" PRIu32 "\t%s\t%d\t%d\t%lld\t%lld\t%lld\t%lld\t%lld\n",
                                     step.number, step.phase.c_str(), step.directEnter ? 1 : 0, step.presented ? 1 : 0,
                                     Microseconds(wall), Microseconds(processor), Microseconds(shares.script),
                                     Microseconds(shares.texture), Microseconds(others));
    if (written < 0 || std::fflush(m_file.get()) != 0)
    {
        TraceError("%s: a line could not be written: the frame timing record ends here", kVariable);
        // Closing empties m_file, so later steps return at once and the failure is logged only
        // once.
        Close();
    }
}
