#pragma once

// The per-frame timing record of the loading measurement (tools/loading): with
// CLIENT_FRAME_TIMING_RECORD=<file> set, the main loop writes one line a step to that file,
// flushed at once so that a tool can follow the run: the step's wall time, the main thread's
// processor time in it and the parts of that spent in script calls and in texture creation, the
// processor time of the process's other threads in it (the software renderer's own threads
// chiefly, which can hold up a step while the main thread waits on them), and the network phase
// it ran in. Without the variable (the default) nothing is opened and nothing
// is counted.
//
// A step runs from the end of the previous step's wait for its frame time to the start of its
// own: the window messages handled between two steps count towards the second.

#include "base/FrameTimeShares.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class CFrameTimingRecord
{
public:
    static constexpr const char* kVariable = "CLIENT_FRAME_TIMING_RECORD";
    // The first line of the file: the columns of every line after it.
    static constexpr const char* kHeader =
        "step\tphase\tdirect_enter\tpresented\twall_us\tcpu_us\tscript_us\ttexture_us\tother_threads_us\n";

    struct SStep
    {
        uint32_t number = 0;
        std::string phase;
        bool directEnter = false;
        bool presented = false;
    };

    static std::chrono::nanoseconds WallNow();
    static std::chrono::nanoseconds ProcessCpuNow();

    // The clocks of the record: the main thread's processor time, the wall clock and the whole
    // process's processor time. Tests hand in clocks they move themselves.
    struct SClocks
    {
        CFrameTimeShares::ClockFunction processor;
        CFrameTimeShares::ClockFunction wall;
        CFrameTimeShares::ClockFunction process;
    };

    CFrameTimingRecord() = default;
    ~CFrameTimingRecord();
    CFrameTimingRecord(const CFrameTimingRecord&) = delete;
    CFrameTimingRecord& operator=(const CFrameTimingRecord&) = delete;

    // Opens the file the setting names (null or empty: the record stays off) and starts the
    // first step. A file that cannot be written is logged and the record stays off.
    void Open(const char* fileName) { Open(fileName, {&CFrameTimeShares::ThreadCpuNow, &WallNow, &ProcessCpuNow}); }
    void Open(const char* fileName, SClocks clocks);
    bool IsOpen() const { return m_file != nullptr; }

    // The step's work ends (before its wait): writes its line.
    void EndStep(const SStep& step);
    // The step's wait ends: the next step starts.
    void StartStep();

private:
    struct SFileCloser
    {
        void operator()(std::FILE* file) const { static_cast<void>(std::fclose(file)); }
    };

    void Close();

    std::unique_ptr<std::FILE, SFileCloser> m_file;
    SClocks m_clocks{&CFrameTimeShares::ThreadCpuNow, &WallNow, &ProcessCpuNow};
    std::chrono::nanoseconds m_wallStart{0};
    std::chrono::nanoseconds m_processorStart{0};
    std::chrono::nanoseconds m_processStart{0};
};
