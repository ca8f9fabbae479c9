// Reads arbitrary bytes as the interface status file ("interface.cfg": the saved position
// values of each game window) while the settings start, then reads every window's values back.
#include "FuzzScratch.h"
#include "config/PythonSystem.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    // The settings read their files from the working folder.
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzScratch::Write(CPythonSystem::kInterfaceFile, data, size);
    CPythonSystem settings;
    volatile int32_t sink = settings.IsInterfaceConfig() ? 1 : 0;
    for (int index = -1; index <= static_cast<int>(CPythonSystem::kWindowCount); ++index)
    {
        const CPythonSystem::TWindowStatus status = settings.GetWindowStatus(index);
        for (const int32_t value : status.value)
            sink = sink ^ value;
    }
    (void)sink;
    return 0;
}
